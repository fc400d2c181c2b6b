#pragma once
#include <QWidget>

#include "bPZ_Mensagem.h"

// For screen tests: the text of a message dialog of any style.
inline QString TextoDialogo(QWidget *w)
{
    return TPZ_Mensagem::TextoDoDialogo(w);
}
