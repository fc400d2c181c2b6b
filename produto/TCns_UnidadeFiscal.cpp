/*
 * Builds the search select over SYS_PRODUTO_UNIDADE from the filter fields that hold a value.
 * RetornaSQL takes the conditions from RetornaFiltro and writes the where clause only if there are
 * some, and LimpaFiltro puts the fields back to the values RetornaFiltro skips.
 */
#include "produto/TCns_UnidadeFiscal.h"

#include "TPZ_DataBase.h"
#include "enums/TNumericoFiltro.h"
#include "enums/TStringFiltro.h"

QString TCns_UnidadeFiscal::RetornaSQL()
{
    const QString lFiltro = RetornaFiltro();
    return QStringLiteral("SELECT SPU.ID, SPU.DESCRICAO, SPU.SIGLA, SPU.DATE_TIME FROM SYS_PRODUTO_UNIDADE SPU")
           + (lFiltro.isEmpty() ? QString() : QStringLiteral("\nWHERE ") + lFiltro) + QStringLiteral("\nORDER BY SPU.ID");
}

// The conditions name their columns through SPU, so they work only in a select that declares that
// alias, as RetornaSQL does.
QString TCns_UnidadeFiscal::RetornaFiltro()
{
    QString lFiltro;
    if (ID != 0)
        TPZ_DataBase::FiltraNro(lFiltro, QStringLiteral("SPU.ID"), double(ID), Igual);
    if (!Sigla.isEmpty())
        TPZ_DataBase::FiltraStr(lFiltro, QStringLiteral("SPU.SIGLA"), Sigla, Contem);
    if (!Descricao.isEmpty())
        TPZ_DataBase::FiltraStr(lFiltro, QStringLiteral("SPU.DESCRICAO"), Descricao, Contem);
    if (!FiltroPadrao.isEmpty())
        TPZ_DataBase::FiltroGenerico(lFiltro, FiltroPadrao,
                                     {QStringLiteral("SPU.ID"), QStringLiteral("SPU.DESCRICAO"), QStringLiteral("SPU.SIGLA")},
                                     {IgualA, Contem, Contem});
    return lFiltro;
}

void TCns_UnidadeFiscal::LimpaFiltro()
{
    ID = 0;
    Sigla.clear();
    Descricao.clear();
    FiltroPadrao.clear();
}
