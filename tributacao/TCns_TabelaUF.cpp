/*
 * Builds the select text for the per-state tax tables: a header search shared by three tables, and
 * one query for the state rows of each. The header classes differ in what Tabela() and CampoNome()
 * return, while the row queries bring their own joins. Each RetornaSQL hands its select, filter
 * and order to ComFiltro. LimpaFiltro sets the IDs back to 0, so an ICMS or FCP row query needs
 * its ID set again before its text is next built.
 */
#include "tributacao/TCns_TabelaUF.h"

#include "TPZ_DataBase.h"
#include "uT_TipoComumException.h"
#include "enums/TNumericoFiltro.h"
#include "enums/TStringFiltro.h"

namespace {

QString ComFiltro(const QString &pSQL, const QString &pFiltro, const QString &pOrdem)
{
    // pSQL must end before any where or order by of its own. With "select * from ICMS", no filter
    // and "ID" the result is the select followed directly by "order by ID".
    return pSQL + (pFiltro.isEmpty() ? QString() : QStringLiteral("\nwhere ") + pFiltro) +
           (pOrdem.isEmpty() ? QString() : QStringLiteral("\norder by ") + pOrdem);
}

// The per-state queries refuse to list every table's rows at once.
QString FiltroDaTabela(const QString &pCampo, qint32 pID, const QString &pMensagem)
{
    // Throwing here also stops RetornaSQL, which calls the filter while it builds its text, so no
    // unfiltered statement comes out.
    if (pID == 0)
        throw TExceptionValidacao(pMensagem);
    QString lFiltro;
    TPZ_DataBase::FiltraNro(lFiltro, pCampo, double(pID), Igual);
    return lFiltro;
}

}  // namespace

QString TCns_TabelaUF::RetornaSQL()
{
    return ComFiltro(QStringLiteral("select * from ") + Tabela(), RetornaFiltro(), QStringLiteral("ID"));
}

QString TCns_TabelaUF::RetornaFiltro()
{
    QString lFiltro;
    if (ID != 0)
        TPZ_DataBase::FiltraNro(lFiltro, QStringLiteral("ID"), double(ID), Igual);
    // CampoNome() is DESCRICAO unless a subclass overrides it; the ST reductions search NOME with
    // this same code.
    if (!Descricao.isEmpty())
        TPZ_DataBase::FiltraStr(lFiltro, CampoNome(), Descricao, Contem);
    if (!FiltroPadrao.isEmpty())
        TPZ_DataBase::FiltroGenerico(lFiltro, FiltroPadrao, {QStringLiteral("ID"), CampoNome()}, {IgualA, Contem});
    return lFiltro;
}

void TCns_TabelaUF::LimpaFiltro()
{
    ID = 0;
    Descricao.clear();
    FiltroPadrao.clear();
}

QString TCns_ICMS_UF::RetornaSQL()
{
    return ComFiltro(QStringLiteral("select I.DESCRICAO, IUF.UF, IUF.ICMS_PERCENTUAL, IUF.ICMS_REDUCAO "
                                    "from ICMS_UF IUF inner join ICMS I on (I.ID = IUF.FK_ICMS)"),
                     RetornaFiltro(), QStringLiteral("IUF.UF"));
}

QString TCns_ICMS_UF::RetornaFiltro()
{
    return FiltroDaTabela(QStringLiteral("I.ID"), FICMS_ID, QStringLiteral("Necessário digitar o ID do ICMS !"));
}

QString TCns_FCP_UF::RetornaSQL()
{
    return ComFiltro(QStringLiteral("select F.DESCRICAO, FUF.UF, FUF.FCP_PERCENTUAL "
                                    "from FCP_UF FUF inner join FCP F on (F.ID = FUF.FK_FCP)"),
                     RetornaFiltro(), QStringLiteral("FUF.UF"));
}

QString TCns_FCP_UF::RetornaFiltro()
{
    return FiltroDaTabela(QStringLiteral("F.ID"), FFCP_ID, QStringLiteral("Necessário digitar o ID do FCP !"));
}

QString TCns_ReducaoICMSSTUF::RetornaSQL()
{
    return ComFiltro(QStringLiteral("select stUf.*, st.NOME from ICMS_RED_ST_UF stUf "
                                    "inner join ICMS_RED_ST st on (st.ID = stUf.FK_ICMS_RED_ST)"),
                     RetornaFiltro(), QString());
}

QString TCns_ReducaoICMSSTUF::RetornaFiltro()
{
    QString lFiltro;
    // Unlike the ICMS and FCP rows, 0 is accepted here and simply leaves the condition out.
    if (FFK_ICMS_RED_ST != 0)
        TPZ_DataBase::FiltraNro(lFiltro, QStringLiteral("stUf.FK_ICMS_RED_ST"), double(FFK_ICMS_RED_ST), Igual);
    return lFiltro;
}
