/*
 * Hands the typed values to a statement by parameter name, with one routine shared by the plain
 * and the paged search.
 */
#include "consulta/uTCns_ConsultaGenerica.h"

#include "TAbsQuery.h"

void ConsultaGenericaParametros::Atribuir(TAbsStatement &pStatement, const TParametrosConsulta &pParametros)
{
    // A name the statement lacks is skipped, so the list may hold more than it uses.
    for (const auto &p : pParametros)
        if (TAbsParam *lParam = pStatement.FindParam(p.first))
            lParam->SetValue(p.second);
}

void TCns_ConsultaGenerica::LimpaFiltro()
{
    FSQL.clear();
    FFiltro.clear();
}

void TCns_ConsultaGenerica::AtribuirParametros(TAbsStatement &pStatement)
{
    ConsultaGenericaParametros::Atribuir(pStatement, FParametros);
}

void TCns_ConsultaGenericaPaginada::LimpaFiltro()
{
    FSQL.clear();
    FFiltro.clear();
}

void TCns_ConsultaGenericaPaginada::AtribuirParametros(TAbsStatement &pStatement)
{
    ConsultaGenericaParametros::Atribuir(pStatement, FParametros);
}
