/*
 * Builds the search select over PRODUTO_UNIDADE from the filter fields that hold a value.
 * RetornaSQL takes the conditions from RetornaFiltro and writes the where clause only if there are
 * some, so with no filter the whole table comes back. LimpaFiltro puts the fields back to the
 * values RetornaFiltro skips.
 */
#include "produto/TCns_Unidade.h"

#include "TPZ_DataBase.h"
#include "enums/TNumericoFiltro.h"
#include "enums/TStringFiltro.h"

QString TCns_Unidade::RetornaSQL()
{
    const QString lFiltro = RetornaFiltro();
    return QStringLiteral("select * from PRODUTO_UNIDADE")
           + (lFiltro.isEmpty() ? QString() : QStringLiteral("\nwhere ") + lFiltro) + QStringLiteral("\norder by ID");
}

QString TCns_Unidade::RetornaFiltro()
{
    QString lFiltro;
    // Zero means no filter by ID.
    if (FId != 0)
        TPZ_DataBase::FiltraNro(lFiltro, QStringLiteral("ID"), double(FId), Igual);
    if (!FSigla.isEmpty())
        TPZ_DataBase::FiltraStr(lFiltro, QStringLiteral("SIGLA"), FSigla, Contem);
    if (!FDescricao.isEmpty())
        TPZ_DataBase::FiltraStr(lFiltro, QStringLiteral("DESCRICAO"), FDescricao, Contem);
    if (!FFiltroPadrao.isEmpty())
        TPZ_DataBase::FiltroGenerico(lFiltro, FFiltroPadrao,
                                     {QStringLiteral("ID"), QStringLiteral("DESCRICAO"), QStringLiteral("SIGLA")},
                                     {IgualA, Contem, Contem});
    return lFiltro;
}

void TCns_Unidade::LimpaFiltro()
{
    FId = 0;
    FDescricao.clear();
    FSigla.clear();
    FFiltroPadrao.clear();
}
