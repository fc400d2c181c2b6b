/*
 * Tells the operator the work is done through TPortaMensagem, opening no window.
 */
#include "uTOtr_AmostraSemTela.h"

#include "TPortaMensagem.h"

void TOtr_AmostraSemTela::Execute()
{
    TPortaMensagem::Avisar(QStringLiteral("Feito."));
}
