/*
 * Lists the per-state rates of one legal-basis description, each with its adjusted IVA computed by
 * the database. The filter fields become conditions in the text, while the goods' origin and the
 * ICMS table go in as parameters, set by AtribuirParametros.
 */
#include "tributacao/TCns_BaseLegalAliquotas.h"

#include "TAbsMemDataSet.h"
#include "TAbsQuery.h"
#include "TPZ_DataBase.h"
#include "enums/TNumericoFiltro.h"

QString TCns_BaseLegalAliquotas::RetornaSQL()
{
    // The columns don't include the NCM, so with no NCM chosen, distinct merges rows whose state
    // and rates are the same.
    const QString lFiltro = RetornaFiltro();
    // The interstate rate comes from the one place the item routine reads it too.
    return QStringLiteral(
               "select distinct CF.UF, CF.IVA, CF.ALIQUOTA_INTERNA, CF.PAUTA, CF.NEW_IVA_ORIGINAL, "
               "CF.NEW_ALIQUOTA_INTERNA, CF.NEW_FCP_ST, CF.NEW_ESPECIFICACAO_CALCULO, "
               "(select A.RETURNPRODUTOIVAAJUSTADO from SP_CALCULO_NOTA_GET_IVA_AJUST_4(CF.NEW_IVA_ORIGINAL, "
               "FN_ICMS_ALIQUOTA_INTERESTADUAL(:ORIGEM, :FK_ICMS, CF.UF), CF.NEW_ALIQUOTA_INTERNA, CF.NEW_FCP_ST, "
               "CF.NEW_ESPECIFICACAO_CALCULO) A) IVA_AJUSTADO "
               "from BASE_LEGAL_DESCRICAO_CF CF") +
           (lFiltro.isEmpty() ? QString() : QStringLiteral("\nWhere ") + lFiltro) + QStringLiteral("\norder by CF.UF");
}

QString TCns_BaseLegalAliquotas::RetornaFiltro()
{
    QString lFiltro;
    // This condition has no test for 0: an unset description searches for key 0 and doesn't widen
    // the list to all descriptions.
    TPZ_DataBase::FiltraNro(lFiltro, QStringLiteral("CF.FK_BASE_LEGAL_DESCRICAO"), double(FBaseLegalDescricaoID), Igual);
    // In the date condition that follows, a null DATA_EFEITO counts as today and a null
    // DATA_REVOGADO as tomorrow, so a row with neither date is listed.
    if (FClassFiscalID != 0)
        TPZ_DataBase::FiltraNro(lFiltro, QStringLiteral("CF.FK_CLASSIFICACAO_FISCAL"), double(FClassFiscalID), Igual);
    // In force today, the day it is revoked included.
    TPZ_DataBase::Filtro(lFiltro, QStringLiteral("current_date between coalesce(CF.DATA_EFEITO, current_date) "
                                                 "and coalesce(CF.DATA_REVOGADO, current_date + 1)"));
    return lFiltro;
}

void TCns_BaseLegalAliquotas::LimpaFiltro()
{
    FBaseLegalDescricaoID = 0;
    FClassFiscalID = 0;
}

void TCns_BaseLegalAliquotas::AtribuirParametros(TAbsStatement &pStatement)
{
    // The names must match the markers in RetornaSQL, where they feed the interstate rate; a
    // parameter the statement lacks is skipped.
    if (TAbsParam *p = pStatement.FindParam(QStringLiteral("ORIGEM")))
        p->SetAsInteger(int(FOrigemMercadoria));
    if (TAbsParam *p = pStatement.FindParam(QStringLiteral("FK_ICMS")))
        p->SetAsInteger(FICMSID);
}

void TCns_BaseLegalAliquotas::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    if (TField *f = DtSet()->FindField(QStringLiteral("ALIQUOTA_INTERNA")))
        f->SetDisplayFormat(QStringLiteral(",0.00"));
}
