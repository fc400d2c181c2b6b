/*
 * Maintains the IBS/CBS tax classification of a product or grade, the pair CST and CCLASSTRIB, and
 * shows the rates that go with it. CreateBefore finds the company's state and municipality and
 * builds from them the rate joins, which the main select and DataSetNewRecord share. Changing
 * either code makes FieldOnChange read the pair's reductions again, and DataSetBeforePost refuses
 * a pair that RTC_CLASSTRIB does not hold. Failing to read rates never stops the editing, while a
 * failing check of the pair does stop the post. The grade class rewrites the finished select for
 * its own table.
 */
#include "produto/TCad_ProdutoRTC.h"

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TPZ_Geral.h"
#include "TAbsTransaction.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "uT_TipoComumException.h"
#include "ListasComuns.h"

namespace {

// FieldOnChange matches these names to its query's columns by position, so both lists must keep
// the same order.
const char *const kReducoes[] = {"IBS_RED_N_ALIQUOTA", "CBS_RED_N_ALIQUOTA", "IBS_DIF_N_ALIQUOTA",
                                 "CBS_DIF_N_ALIQUOTA"};

// The placeholder stands for a table alias, and one arg call fills all its occurrences. Both ends
// are inclusive: a row whose DATA_FIM is today still counts, and a null DATA_FIM means no end.
const QString kEmVigor = S("%1.DATA_INI <= current_date and (%1.DATA_FIM is null or %1.DATA_FIM >= current_date)");

}  // namespace

// The expression reads alias A, so it works only in a query that contains FJuncaoAliquotas. With
// FUF "SP" it takes IBS_UF_ALIQUOTA_SP when that is above 0; a zero or null there falls to the
// default rate.
QString TCad_ProdutoRTC::ExpressaoAliquotaUF() const
{
    // The state names a column, so only a known state does: each has a rate column in
    // RTC_ALIQUOTA, abroad has none.
    if (!UFDasListas(FUF, false))
        return S("A.IBS_UF_ALIQUOTA_PADRAO");
    return S("(case when A.IBS_UF_ALIQUOTA_%1 > 0 then A.IBS_UF_ALIQUOTA_%1 else A.IBS_UF_ALIQUOTA_PADRAO end)").arg(FUF);
}

void TCad_ProdutoRTC::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FCodMunicipio.clear();
    FUF.clear();
    TSysCfgGeralDefault *lPadrao = GSysCfg() && GSysCfg()->Geral() ? GSysCfg()->Geral()->CfgDefault() : nullptr;
    if (lPadrao && DefTabela().DataBase) {
        // Two levels of try: the inner one ends the transaction, the outer one keeps a failed
        // address query from stopping the creation of the object.
        try {
            // The attachment's read-only transaction on the main thread: a screen's burst shares it.
            TAbsDataBase *b = DefTabela().DataBase;
            TAbsTransactionReadOnly lPropria(b);
            TAbsTransaction *t =
                TPZ_Geral::IsMainThread() && b->TransactionReadOnly() ? b->TransactionReadOnly() : &lPropria;
            t->StartTransaction();
            try {
                TAbsQuery q(t);
                q.SQL().SetText(S("select first 1 M.UF, M.CODIGO_MUNICIPIO from CADASTRO_ENDERECO E\r"
                                  "left join UF_MUNICIPIO_IBGE M on (M.ID = E.FK_UF_MUNICIPIO_IBGE)\r"
                                  "where E.FK_CADASTRO = :EMPRESA and E.TIPO_ENDERECO = 0"));
                q.ParamByName(S("EMPRESA")).SetAsInteger(lPadrao->EmpresaId);
                q.Open();
                // The municipality is left joined, so an address without one still gives a row,
                // with nulls that are expected to read as empty texts and lead to the default
                // rates.
                if (!q.Eof()) {
                    FUF = q.Field(0).AsString().trimmed().toUpper();
                    FCodMunicipio = q.Field(1).AsString().trimmed();
                }
                q.Close();
            } catch (...) {
                t->Rollback();
                throw;
            }
            t->Commit();
        } catch (const std::exception &) {
            // Without the address the default rates are shown.
            FUF.clear();
            FCodMunicipio = S("0");
        }
    }
    bool lNumero = false;
    // An empty or non-numeric code sets lNumero to false and enters the join as 0.
    const qint64 lMunicipio = FCodMunicipio.toLongLong(&lNumero);
    // Each subquery yields at most one row with the constant K = 1, so joining on it adds the
    // rates without multiplying product rows, and the left join keeps the product when no rate is
    // in force. Municipal rates of 0 are filtered out so that coalesce falls to the default in A.
    // The text must not mention RTC, because DataSetNewRecord uses it without that table.
    FJuncaoAliquotas =
        S("left join (select first 1 1 K, A.* from RTC_ALIQUOTA A where %1) A on (A.K = 1)\r"
          "left join (select first 1 1 K, M.IBS_MUN_ALIQUOTA from RTC_IBS_MUNICIPAL M\r"
          "   where M.CODIGO_MUNICIPIO = %2 and M.IBS_MUN_ALIQUOTA > 0 and %3) M on (M.K = 1)\r")
            .arg(kEmVigor.arg(S("A")), QString::number(lNumero ? lMunicipio : 0), kEmVigor.arg(S("M")));
    SetPrimaryKeys({S("ID")});
    DefTabela().TableName = S("PRODUTO_RTC");
    DefTabela().Generator = S("GEN_PRODUTO_RTC");
    DefTabela().GeneratorField = S("ID");
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_PRODUTO");
    // The municipality comes from the company's stored address and enters as a number only.
    DefTabela().SQL_Select =
        S("select RTC.*,\r"
          "  (select first 1 C.CST_DESCRICAO from RTC_CLASSTRIB C where C.CST = RTC.CST and C.CCLASSTRIB = RTC.CCLASSTRIB) LKP_RTC_CST,\r"
          "  (select first 1 substring(C.CCLASSTRIB_DESCRICAO from 1 for 100) from RTC_CLASSTRIB C\r"
          "     where C.CCLASSTRIB = RTC.CCLASSTRIB) LKP_RTC_cClassTrib,\r"
          "  A.CBS_ALIQUOTA,\r"
          "  coalesce(CT.IBS_RED_N_ALIQUOTA, 0) IBS_RED_N_ALIQUOTA, coalesce(CT.CBS_RED_N_ALIQUOTA, 0) CBS_RED_N_ALIQUOTA,\r"
          "  coalesce(CT.IBS_DIF_N_ALIQUOTA, 0) IBS_DIF_N_ALIQUOTA, coalesce(CT.CBS_DIF_N_ALIQUOTA, 0) CBS_DIF_N_ALIQUOTA,\r"
          "  coalesce(M.IBS_MUN_ALIQUOTA, A.IBS_MUN_ALIQUOTA_PADRAO) IBS_MUN_ALIQUOTA,\r"
          "  %1 IBS_UF_ALIQUOTA\r"
          "from PRODUTO_RTC RTC\r"
          "%2"
          "left join RTC_CLASSTRIB CT on (CT.ID = (select first 1 C.ID from RTC_CLASSTRIB C\r"
          "   where C.CST = RTC.CST and C.CCLASSTRIB = RTC.CCLASSTRIB and %3))\r"
          "where (RTC.FK_PRODUTO = :FK_PRODUTO)\r"
          "order by RTC.ID")
            .arg(ExpressaoAliquotaUF(), FJuncaoAliquotas, kEmVigor.arg(S("C")));
    // One code can occur in several RTC_CLASSTRIB rows; "first 1", passed as part of the column
    // expression, keeps each lookup to a single result.
    AddLookup(S("RTC_CLASSTRIB"), S("CST"), S("first 1 CST_DESCRICAO"), S("CST"), S("LKP_RTC_CST"), ftString, 100);
    AddLookup(S("RTC_CLASSTRIB"), S("CCLASSTRIB"), S("first 1 SUBSTRING(CCLASSTRIB_DESCRICAO FROM 1 FOR 100)"),
              S("CCLASSTRIB"), S("LKP_RTC_cClassTrib"), ftString, 100);
}

void TCad_ProdutoRTC::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    DtSet()->OnBeforeCreateFields = [](TAbsDtSet *d) {
        // These rates come from joined tables, not from PRODUTO_RTC; defining the absent ones lets
        // the handlers below reach them by name.
        for (const char *c : {"CBS_ALIQUOTA", "IBS_MUN_ALIQUOTA", "IBS_UF_ALIQUOTA", "IBS_RED_N_ALIQUOTA",
                              "CBS_RED_N_ALIQUOTA", "IBS_DIF_N_ALIQUOTA", "CBS_DIF_N_ALIQUOTA"})
            if (!d->FieldDefs().Find(S(c)))
                d->FieldDefs().Add(S(c), ftFloat, 0, false);
    };
}

void TCad_ProdutoRTC::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    for (const char *c : {"CST", "CCLASSTRIB"})
        Campo(S(c))->OnChange = [this](TField *f) { FieldOnChange(f); };
}

void TCad_ProdutoRTC::LoadDefault()
{
    // Adds a row just when there is none and does not post it; DataSetNewRecord gives it its
    // starting values.
    if (DtSet()->IsEmpty())
        Incluir();
}

void TCad_ProdutoRTC::DataSetNewRecord(TDataSet *d)
{
    // The starting pair gets no exemption: DataSetBeforePost looks it up in RTC_CLASSTRIB like a
    // typed one.
    d->FieldByName(S("CST"))->SetAsString(S("000"));
    d->FieldByName(S("CCLASSTRIB"))->SetAsString(S("000001"));
    try {
        TAbsTransactionReadOnly t(DefTabela().DataBase);
        t.StartTransaction();
        TAbsQuery q(&t);
        // The rates in force without a product row: the same joins over the one-row parameter table.
        q.SQL().SetText(S("select A.CBS_ALIQUOTA, coalesce(M.IBS_MUN_ALIQUOTA, A.IBS_MUN_ALIQUOTA_PADRAO), %1\r"
                          "from PARAMETROS P\r")
                            .arg(ExpressaoAliquotaUF()) +
                        FJuncaoAliquotas);
        q.Open();
        if (!q.Eof()) {
            // Fields are taken by position, so this order must follow the select above. A rate
            // that is not in force arrives as null.
            d->FieldByName(S("CBS_ALIQUOTA"))->SetAsVariant(q.Field(0).AsVariant());
            d->FieldByName(S("IBS_MUN_ALIQUOTA"))->SetAsVariant(q.Field(1).AsVariant());
            d->FieldByName(S("IBS_UF_ALIQUOTA"))->SetAsVariant(q.Field(2).AsVariant());
        }
        q.Close();
        t.Commit();
    } catch (const std::exception &) {
        // The rates are only shown: without them the row is still edited.
    }
}

void TCad_ProdutoRTC::FieldOnChange(TField *Sender)
{
    if (DtSet()->Status() != DtSetSt_Browsing || Sender->IsNull())
        return;
    // Zeroing first decides what remains when no query result follows: an incomplete pair or a
    // failed query leaves 0, while a complete pair with no row in force ends up null.
    for (const char *c : kReducoes)
        Campo(S(c))->SetAsInteger(0);
    const QString lCst = Campo(S("CST"))->AsString().trimmed();
    const QString lClass = Campo(S("CCLASSTRIB"))->AsString().trimmed();
    if (!lCst.isEmpty() && !lClass.isEmpty()) {
        try {
            TAbsTransactionReadOnly t(DefTabela().DataBase);
            t.StartTransaction();
            TAbsQuery q(&t);
            q.SQL().SetText(S("select first 1 C.IBS_RED_N_ALIQUOTA, C.CBS_RED_N_ALIQUOTA, C.IBS_DIF_N_ALIQUOTA, "
                              "C.CBS_DIF_N_ALIQUOTA from RTC_CLASSTRIB C\r"
                              "where C.CST = :CST and C.CCLASSTRIB = :CCLASSTRIB and ") +
                            kEmVigor.arg(S("C")));
            q.ParamByName(S("CST")).SetAsString(lCst);
            q.ParamByName(S("CCLASSTRIB")).SetAsString(lClass);
            q.Open();
            // With no row found, all four fields are cleared, so reductions of the previous pair
            // do not stay on screen.
            for (int i = 0; i < 4; ++i)
                if (q.Eof())
                    Campo(S(kReducoes[i]))->Clear();
                else
                    Campo(S(kReducoes[i]))->SetAsVariant(q.Field(i).AsVariant());
            q.Close();
            t.Commit();
        } catch (const std::exception &) {
        }
    }
    TBaseSistema::FieldOnChange(Sender);
    // The handler replaced the default one, which refreshes the descriptions.
    DtSet()->FieldOnChangeDefault(Sender);
}

void TCad_ProdutoRTC::DataSetBeforePost(TDataSet *d)
{
    TField *lCst = d->FieldByName(S("CST"));
    TField *lClass = d->FieldByName(S("CCLASSTRIB"));
    // The condition passed is the one that must hold; a text of blanks counts as missing, just
    // like null.
    ExigirCampo(!(lCst->IsNull() || lCst->AsString().trimmed().isEmpty()), lCst, S("Informe o CST do IBS/CBS"));
    ExigirCampo(!(lClass->IsNull() || lClass->AsString().trimmed().isEmpty()), lClass,
                S("Informe o cClassTrib do IBS/CBS!"));
    TAbsTransactionReadOnly t(DefTabela().DataBase);
    t.StartTransaction();
    TAbsQuery q(&t);
    // This check has no date test, unlike the query in FieldOnChange: a pair whose validity has
    // ended can still be posted, though its reductions are not found.
    q.SQL().SetText(S("select first 1 1 from RTC_CLASSTRIB where CST = :CST and CCLASSTRIB = :CCLASSTRIB"));
    q.ParamByName(S("CST")).SetAsString(lCst->AsString());
    q.ParamByName(S("CCLASSTRIB")).SetAsString(lClass->AsString());
    q.Open();
    const bool lExiste = !q.Eof();
    q.Close();
    t.Commit();
    if (!lExiste)
        throw TExceptionValidacao(S("Combinação de CST e cClassTrib de IBS e CBS Inválida!"));
}

// The base call must come first, because the changes below edit the select it built. The generator
// field and master key set there stay in use.
void TCad_ProdutoGradeRTC::CreateBefore()
{
    TCad_ProdutoRTC::CreateBefore();
    SetPrimaryKeys({S("ID"), S("FK_PRODUTO_GRADE")});
    DefTabela().TableName = S("PRODUTO_GRADE_RTC");
    DefTabela().Generator = S("GEN_PRODUTO_GRADE_RTC");
    DefTabela().FieldKeyDetail = S("FK_PRODUTO_GRADE");
    // The same columns and rates, read from the grade's rows.
    QString &lSelect = DefTabela().SQL_Select;
    // Both replacements need the exact text of the base select. If that wording or spacing
    // changes, replace finds nothing and reports nothing, and the grade would go on reading
    // PRODUTO_RTC by FK_PRODUTO.
    lSelect.replace(S("from PRODUTO_RTC RTC"), S("from PRODUTO_GRADE_RTC RTC"));
    lSelect.replace(S("where (RTC.FK_PRODUTO = :FK_PRODUTO)"), S("where (RTC.FK_PRODUTO_GRADE = :FK_PRODUTO_GRADE)"));
}
