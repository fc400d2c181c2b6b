/*
 * Adds the company condition to the inherited filter, joined by "and" when needed.
 */
#include "pessoas/empresa/TCns_Empresa.h"

QString TCns_Empresa::RetornaFiltro()
{
    const QString f = TCns_Cadastro::RetornaFiltro();
    return (f.isEmpty() ? QString() : f + QStringLiteral("\nand ")) + QStringLiteral("Cad.CHK_EMPRESA = 'S'");
}
