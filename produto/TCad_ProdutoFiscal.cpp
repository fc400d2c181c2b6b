/*
 * Keeps the tax settings of a product, or of a product grid item through a second table, with a
 * row for each fiscal group, and fills, completes and checks them. The group leads to a company,
 * and that company's regime and activity decide the defaults and which tax codes are accepted.
 * Changes to the company or to a legal base arrive in FieldOnChange, which loads defaults,
 * descriptions and rates; posting a row runs ValidarDaDos. Three switches are shared by these
 * paths: FChange silences the change handler, FValidar silences the check on post, and a data set
 * status other than browsing stops most of both. Code that turns one off must restore it on every
 * way out, which is what TFuncaoRestaura is for.
 */
#include "produto/TCad_ProdutoFiscal.h"

#include <algorithm>

#include "Auxiliares.h"
#include "AuxiliaresCampo.h"
#include "TFieldHelper.h"
#include "DateUtils.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TDadosGerais.h"
#include "TPZ_Fiscal.h"
#include "TPZ_Variant.h"
#include "produto/TCad_Produto.h"
#include "tributacao/TCns_BaseLegalAliquotas.h"
#include "uT_TipoComumException.h"
#include "enums/TMercadoriaOrigem.h"

namespace {

using TFieldHelper::Recusar;

// The types of an IPI framework code and the IPI CST each one demands (0: none).
const char *const kTiposEnquadramento[] = {"Imunidade", "Suspensão", "Isenção", "Redução", "Outros"};
// Indexed by the framework code's TIPO in step with the names above, so both arrays must keep the
// same length and order. Type 2 is "Isenção" and demands CST 52; types 3 and 4 demand nothing.
constexpr int kCstEnquadramento[] = {54, 55, 52, 0, 0};

// The same expression is the shown text, the key of the reverse lookup and the text
// EnquadramentosIpi lists. If one of them changed alone, a picked text would no longer find its
// code.
const QString kTextoEnquadramento =
    S("(CODIGO || ' - ' || cast(substring(descricao from 1 for 200) as varchar(200)))");

// The display fields the rows carry beside the table's columns.
struct TCampoExtra {
    const char *Nome;
    TFieldType Tipo;
    // Length for string fields; 0 for memo and float fields, which take none.
    int Tamanho;
};
// The names must match the aliases in the select of DefinirTabela. Most are also written in memory
// when a legal base changes, so the screen follows before anything is saved.
const TCampoExtra kExtras[] = {
    {"LKP_BsLglDescInt_Descricao", ftMemo, 0},     {"LKP_BsLglDescInt_IVAAntecip", ftFloat, 0},
    {"LKP_BsLglDescInt_OpDescricao", ftString, 80}, {"LKP_BsLglDescInt_IVA", ftFloat, 0},
    {"LKP_BsLglDescInt_AliqInterna", ftFloat, 0},  {"LKP_NwBsLglDescInt_AliqInterna", ftFloat, 0},
    {"LKP_NwBsLglDescInt_IVA", ftFloat, 0},        {"LKP_NEWFCPST", ftFloat, 0},
    {"LKP_DESC_INTERESTADUAL", ftMemo, 0},         {"LKP_OP_INTERESTADUAL", ftString, 80},
    {"LKP_PautaDescInt_Descricao", ftMemo, 0},     {"LKP_PautaDescInt_OpDescricao", ftString, 80},
    {"LKP_PautaDescInt_Pauta", ftFloat, 0},        {"LKP_PautaDescInt_AliqInterna", ftFloat, 0},
    {"LKP_PT_DESC_INTERESTADUAL", ftMemo, 0},      {"LKP_PT_OP_INTERESTADUAL", ftString, 80},
};

// A change to one of these fields reaches FieldOnChange. A name added here also needs a branch
// there, or the change has no effect of its own.
const char *const kCamposRegra[] = {"LKP_EMPRESA_ID", "FK_BL_DESC_INTERNO", "FK_BL_DESC_INTERESTADUAL",
                                    "FK_BL_PT_DESC_INTERNO", "FK_BL_PT_DESC_INTERESTADUAL"};
// These fields store a code but show a text: FieldGetText turns the code into text and
// FieldSetText turns it back.
const char *const kCamposTexto[] = {"ORIGEM_MERCADORIA", "ICMS_CST_INTERNO", "ICMS_CST_INTERESTADUAL", "IPI_CST",
                                    "PIS_CST", "COFINS_CST", "CSOSN_PADRAO", "TIPO_ST_RESTITUICAO"};

// Tells which tax's code table describes a field. The comparison is exact, so the name must come
// in upper case, and anything not listed counts as ICMS, which covers both ICMS CST fields.
TTributo TributoDoCampo(const QString &pNome)
{
    if (pNome == S("IPI_CST"))
        return Trbt_IPI;
    if (pNome == S("PIS_CST"))
        return Trbt_PIS;
    if (pNome == S("COFINS_CST"))
        return Trbt_COFINS;
    return Trbt_ICMS;
}

// Runs its function on every way out of a scope.
struct TFuncaoRestaura {
    std::function<void()> f;
    // The function runs during an exception too, so it must not be empty and must not throw: an
    // exception leaving a destructor ends the program.
    ~TFuncaoRestaura() { f(); }
};

// Walks over the rows end on the row they started from: the fiscal frame shows
// the tab of the current row, and the operator's tab must not jump to the last group.
void VoltarA(TAbsDtSet *pDtSet, bool pTinha, TBookmark pMarca)
{
    // With no rows at the start the bookmark is only a default value and is ignored. The validity
    // test covers a row that went away during the walk.
    if (pTinha && pDtSet->BookmarkValid(pMarca))
        pDtSet->GotoBookmark(pMarca);
}

}  // namespace

QString TCad_ProdutoFiscal::MascaraIPI(int pCasas)
{
    // Two places give "0.00". Zero or fewer give "0", which avoids a mask ending in a bare point.
    return pCasas <= 0 ? S("0") : S("0.") + QString(pCasas, QLatin1Char('0'));
}

void TCad_ProdutoFiscal::CreateBefore()
{
    TBaseSistema::CreateBefore();
    // The values are positional: table, generator, owner's table, key to the owner, and the field
    // that shows the owner's description.
    DefinirTabela({"PRODUTO_FISCAL", "GEN_PRODUTO_FISCAL", "PRODUTO", "FK_PRODUTO", "LKP_PRODUTO"});
}

// Sets up table, select and lookups for either side, product or grid item, from the names in
// pLado. The inner join hides rows whose fiscal group is not STATUS 0. A group used by several
// companies is represented by the lowest company key, so it does not multiply the rows. For each
// internal legal base the newest DATA_EFEITO for the product's NCM and the company's state is
// taken. It appends foreign keys and lookups, so it must run once per object.
void TCad_ProdutoFiscal::DefinirTabela(const TLadoFiscal &pLado)
{
    const QString lDetalhe = S(pLado.Detalhe);
    SetPrimaryKeys({S("ID"), lDetalhe});
    DefTabela().TableName = S(pLado.Tabela);
    DefTabela().Generator = S(pLado.Gerador);
    DefTabela().GeneratorField = S("ID");
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = lDetalhe;
    // Keys of other tables start empty, never 0: a legal base 0 would count as chosen.
    for (const char *c : {"FK_BL_DESC_INTERNO", "FK_BL_DESC_INTERESTADUAL", "FK_BL_PT_DESC_INTERNO",
                          "FK_BL_PT_DESC_INTERESTADUAL", "FK_PRODUTO_FISCAL_GRUPO"})
        DefTabela().ForeignKeys.append(S(c));
    // The NCM rows of the legal bases are one per state and period: the first in
    // force keeps one fiscal row per group. Names come from code, never from typing.
    DefTabela().SQL_Select = S(
        "select FS.*, Pr.DESCRICAO %3, Gr.DESCRICAO LKP_GRUPO_FISCAL,\r"
        "  CadFs.FK_CADASTRO LKP_EMPRESA_ID, CadFs.UF LKP_EMPRESA_UF,\r"
        "  ICMS.DESCRICAO LKP_ICMS, FCP.DESCRICAO LKP_FCP,\r"
        "  (ENQ_IPI.CODIGO || ' - ' || cast(substring(ENQ_IPI.DESCRICAO from 1 for 200) as varchar(200))) LKP_ENQUADRAMENTO_IPI,\r"
        "  DESC_I.DESCRICAO LKP_BsLglDescInt_Descricao, DESC_I.IVA_ANTECIPACAO_ALIQUOTA LKP_BsLglDescInt_IVAAntecip,\r"
        "  OP_I.DESCRICAO LKP_BsLglDescInt_OpDescricao,\r"
        "  BsLglDescCF.IVA LKP_BsLglDescInt_IVA, BsLglDescCF.ALIQUOTA_INTERNA LKP_BsLglDescInt_AliqInterna,\r"
        "  BsLglDescCF.NEW_IVA_ORIGINAL LKP_NwBsLglDescInt_IVA,\r"
        "  BsLglDescCF.NEW_ALIQUOTA_INTERNA LKP_NwBsLglDescInt_AliqInterna, BsLglDescCF.NEW_FCP_ST LKP_NEWFCPST,\r"
        "  DESC_IE.DESCRICAO LKP_DESC_INTERESTADUAL, OP_IE.DESCRICAO LKP_OP_INTERESTADUAL,\r"
        "  PT_DESC_I.DESCRICAO LKP_PautaDescInt_Descricao, PT_OP_I.DESCRICAO LKP_PautaDescInt_OpDescricao,\r"
        "  PT_DESC_CF.PAUTA LKP_PautaDescInt_Pauta, PT_DESC_CF.ALIQUOTA_INTERNA LKP_PautaDescInt_AliqInterna,\r"
        "  PT_DESC_IE.DESCRICAO LKP_PT_DESC_INTERESTADUAL, PT_OP_IE.DESCRICAO LKP_PT_OP_INTERESTADUAL,\r"
        "  RedSt.NOME LKP_REDUCAOST_NOME\r"
        "from %1 FS\r"
        "inner join %2 Pr on (Pr.ID = FS.%4)\r"
        "inner join PRODUTO_FISCAL_GRUPO Gr on (Gr.ID = FS.FK_PRODUTO_FISCAL_GRUPO and Gr.STATUS = 0)\r"
        "left join (select F.FK_PRODUTO_FISCAL_GRUPO, min(F.FK_CADASTRO) FK_CADASTRO, min(E.UF) UF\r"
        "   from CADASTRO_FISCAL F\r"
        "   left join CADASTRO_ENDERECO E on (E.FK_CADASTRO = F.FK_CADASTRO and E.TIPO_ENDERECO = 0)\r"
        "   where F.FK_PRODUTO_FISCAL_GRUPO is not null and F.FK_CADASTRO is not null\r"
        "   group by F.FK_PRODUTO_FISCAL_GRUPO) CadFs on (CadFs.FK_PRODUTO_FISCAL_GRUPO = FS.FK_PRODUTO_FISCAL_GRUPO)\r"
        "left join ICMS on (ICMS.ID = FS.FK_ICMS)\r"
        "left join FCP on (FCP.ID = FS.FK_FCP)\r"
        "left join CODIGO_ENQUADRAMENTO_IPI ENQ_IPI on (ENQ_IPI.ID = FS.FK_CODIGO_ENQUADRAMENTO_IPI)\r"
        "left join BASE_LEGAL_DESCRICAO DESC_I on (DESC_I.ID = FS.FK_BL_DESC_INTERNO)\r"
        "left join BASE_LEGAL BS_I on (BS_I.ID = DESC_I.FK_BASE_LEGAL)\r"
        "left join OPERACAO_ST OP_I on (OP_I.ID = BS_I.FK_OPERACAO)\r"
        "left join BASE_LEGAL_DESCRICAO_CF BsLglDescCF on (BsLglDescCF.ID = (select first 1 C.ID from BASE_LEGAL_DESCRICAO_CF C\r"
        "   where C.FK_BASE_LEGAL_DESCRICAO = FS.FK_BL_DESC_INTERNO and C.FK_CLASSIFICACAO_FISCAL = Pr.FK_CLASSIFICACAO_FISCAL\r"
        "   and C.UF = CadFs.UF order by C.DATA_EFEITO desc))\r"
        "left join BASE_LEGAL_DESCRICAO DESC_IE on (DESC_IE.ID = FS.FK_BL_DESC_INTERESTADUAL)\r"
        "left join BASE_LEGAL BS_IE on (BS_IE.ID = DESC_IE.FK_BASE_LEGAL)\r"
        "left join OPERACAO_ST OP_IE on (OP_IE.ID = BS_IE.FK_OPERACAO)\r"
        "left join BASE_LEGAL_DESCRICAO PT_DESC_I on (PT_DESC_I.ID = FS.FK_BL_PT_DESC_INTERNO)\r"
        "left join BASE_LEGAL PT_I on (PT_I.ID = PT_DESC_I.FK_BASE_LEGAL)\r"
        "left join OPERACAO_ST PT_OP_I on (PT_OP_I.ID = PT_I.FK_OPERACAO)\r"
        "left join BASE_LEGAL_DESCRICAO_CF PT_DESC_CF on (PT_DESC_CF.ID = (select first 1 C.ID from BASE_LEGAL_DESCRICAO_CF C\r"
        "   where C.FK_BASE_LEGAL_DESCRICAO = FS.FK_BL_PT_DESC_INTERNO and C.FK_CLASSIFICACAO_FISCAL = Pr.FK_CLASSIFICACAO_FISCAL\r"
        "   and C.UF = CadFs.UF order by C.DATA_EFEITO desc))\r"
        "left join BASE_LEGAL_DESCRICAO PT_DESC_IE on (PT_DESC_IE.ID = FS.FK_BL_PT_DESC_INTERESTADUAL)\r"
        "left join BASE_LEGAL PT_IE on (PT_IE.ID = PT_DESC_IE.FK_BASE_LEGAL)\r"
        "left join OPERACAO_ST PT_OP_IE on (PT_OP_IE.ID = PT_IE.FK_OPERACAO)\r"
        "left join ICMS_RED_ST RedSt on (RedSt.ID = FS.FK_ICMS_RED_ST)\r"
        "where (FS.%4 = :%4)\r"
        "order by FS.ID")
                                 .arg(S(pLado.Tabela), S(pLado.Dono), S(pLado.Descricao), lDetalhe);
    AddLookup(S(pLado.Dono), S("ID"), S("DESCRICAO"), lDetalhe, S(pLado.Descricao), ftString, 80);
    AddLookup(S("ICMS"), S("ID"), S("DESCRICAO"), S("FK_ICMS"), S("LKP_ICMS"), ftString, 80);
    AddLookup(S("FCP"), S("ID"), S("DESCRICAO"), S("FK_FCP"), S("LKP_FCP"), ftString, 80);
    AddLookup(S("PRODUTO_FISCAL_GRUPO"), S("ID"), S("DESCRICAO"), S("FK_PRODUTO_FISCAL_GRUPO"), S("LKP_GRUPO_FISCAL"),
              ftString, 80, S("STATUS = 0"));
    // First link of a chain: the fiscal group gives the company, by the same minimum key as the
    // select, so a row just changed in memory agrees with one read from the database.
    AddLookup(S("CADASTRO_FISCAL"), S("FK_PRODUTO_FISCAL_GRUPO"), S("Min(FK_CADASTRO)"), S("FK_PRODUTO_FISCAL_GRUPO"),
              S("LKP_EMPRESA_ID"), ftInteger, 0);
    // Second link: the company found above gives its state from the address of type 0. The legal
    // base searches filter on that state.
    AddLookup(S("CADASTRO_ENDERECO"), S("FK_CADASTRO"), S("UF"), S("LKP_EMPRESA_ID"), S("LKP_EMPRESA_UF"), ftString, 2,
              S("(TIPO_ENDERECO = 0)"));
    AddLookup(S("CODIGO_ENQUADRAMENTO_IPI"), S("ID"), kTextoEnquadramento, S("FK_CODIGO_ENQUADRAMENTO_IPI"),
              S("LKP_ENQUADRAMENTO_IPI"), ftString, 210);
    // The reverse of the lookup above: choosing a text fills in the key. The text must be
    // identical, including the cut at 200 characters.
    AddLookup(S("CODIGO_ENQUADRAMENTO_IPI"), kTextoEnquadramento, S("ID"), S("LKP_ENQUADRAMENTO_IPI"),
              S("FK_CODIGO_ENQUADRAMENTO_IPI"), ftInteger, 0);
    AddLookup(S("ICMS_RED_ST"), S("ID"), S("NOME"), S("FK_ICMS_RED_ST"), S("LKP_REDUCAOST_NOME"), ftString, 80);
}

void TCad_ProdutoFiscal::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    // The select returns these display values but the table has no such columns, so their
    // definitions are added before the fields are created. One already present is kept as it is.
    DtSet()->OnBeforeCreateFields = [](TAbsDtSet *d) {
        for (const TCampoExtra &e : kExtras)
            if (!d->FieldDefs().Find(S(e.Nome)))
                d->FieldDefs().Add(S(e.Nome), e.Tipo, e.Tamanho, false);
    };
}

void TCad_ProdutoFiscal::CreateAfter()
{
    TBaseSistema::CreateAfter();
    // Both switches are raised before the handlers below are attached, so the first change or post
    // already meets them in a known state.
    FValidar = true;
    FChange = true;
    // Left empty, the benefit code check is skipped; whoever needs it assigns a function, and
    // ValidarDaDos calls it last.
    ValidaCodigoBeneficio = {};
    // The rate lists are cursors that hold their transaction while they show: on the entity's
    // own one they kept it open, and a save (a copied product's) then reported success with
    // nothing committed. They read on a transaction of their own; the entity still frees them.
    const auto lPropria = [this] {
        auto *c = TBase::Create<TCns_BaseLegalAliquotas>(nullptr, DefTabela().DataBase);
        InsertComponent(c);
        return c;
    };
    FCns_BaseLegalInterEstadualAliq = lPropria();
    FCns_PautaFiscalInterEstadualAliq = lPropria();
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    for (const char *c : kCamposRegra)
        Campo(S(c))->OnChange = [this](TField *f) { FieldOnChange(f); };
    for (const char *c : kCamposTexto) {
        TField *f = Campo(S(c));
        f->OnGetText = [this](TField *Sender, QString &Text, bool DisplayText) { FieldGetText(Sender, Text, DisplayText); };
        f->OnSetText = [this](TField *Sender, const QString &Text) { FieldSetText(Sender, Text); };
    }
    for (const char *c : {"LKP_BsLglDescInt_AliqInterna", "LKP_PautaDescInt_AliqInterna", "LKP_NwBsLglDescInt_AliqInterna"})
        Campo(S(c))->SetDisplayFormat(S(",0.00"));
    // Without the general settings object the IPI percentage shows 2 decimal places.
    const QString lMascara = MascaraIPI(DadosGerais ? DadosGerais->CasasDecimaisIPI() : 2);
    // The thousands separator belongs to the display only. With 2 places a value is shown with
    // ",0.00" and edited with "0.00".
    Campo(S("IPI_PERCENTUAL"))->SetDisplayFormat(S(",") + lMascara);
    Campo(S("IPI_PERCENTUAL"))->SetEditFormat(lMascara);
}

// Returns null when the owner is not a TBaseSistema, has no data set or lacks the field, so a
// caller must test the pointer before use.
TField *TCad_ProdutoFiscal::CampoDono(const QString &pNome)
{
    auto *lDono = dynamic_cast<TBaseSistema *>(Owner());
    if (!lDono || !lDono->DtSet())
        return nullptr;
    return lDono->DtSet()->FindField(pNome);
}

// A missing owner, a missing field and an empty field all come back as null, so callers need a
// single test.
Variant TCad_ProdutoFiscal::ValorDono(const QString &pNome)
{
    TField *f = CampoDono(pNome);
    return f ? f->AsVariant() : Variant::Null();
}

TCad_ProdutoFiscal::TEmpresa TCad_ProdutoFiscal::Empresa()
{
    TEmpresa r;
    TField *lId = Campo(S("LKP_EMPRESA_ID"));
    // A group with no company returns the structure as it was created. Callers that depend on a
    // company test Existe before trusting the rest.
    if (lId->IsNull() || lId->AsInteger() <= 0)
        return r;
    TAbsDataBase *b = DefTabela().DataBase;
    const Variant lEmpresa(lId->AsInteger());
    r.Existe = true;
    const Variant lRegime = b->GetLookup(lEmpresa, S("ID"), S("CADASTRO"), S("REGIME_APURACAO_ICMS"), {}, Transaction(), false);
    r.Regime = lRegime.IsNull() ? 0 : lRegime.AsInteger();
    // The results come in the order of the requested columns: 0 industrial, 1 importer, 2 CRT.
    const std::vector<Variant> lFiscal =
        b->GetLookup(lEmpresa, S("FK_CADASTRO"), S("CADASTRO_FISCAL"),
                     QStringList{S("CHK_INDUSTRIAL"), S("CHK_IMPORTADOR"), S("CRT")}, {}, Transaction(), false);
    r.Importador = VarToStr(lFiscal[1]) == S("S");
    // An importer counts as industrial for the tax rules, so Importador has to be worked out
    // first. A company marked only as importer ends with both flags true.
    r.Industrial = VarToStr(lFiscal[0]) == S("S") || r.Importador;
    // A missing CRT becomes -1 and not 0, because ValidarDaDos compares with 0 as a real value.
    r.CRT = lFiscal[2].IsNull() ? -1 : lFiscal[2].AsInteger();
    return r;
}

// Gives the product a row for each STATUS 0 fiscal group that has a company and that it does not
// have yet. Groups already present are skipped, so a second call adds nothing.
void TCad_ProdutoFiscal::LoadsDefault()
{
    const bool lValidar = FValidar;
    // The new rows are still incomplete, and a row missing a required code would be refused on
    // Gravar. The check is off for the loop and goes back to its earlier value, even after an
    // exception.
    FValidar = false;
    TFuncaoRestaura lVolta{[this, lValidar] { FValidar = lValidar; }};
    TAbsTransactionReadOnly t(DefTabela().DataBase);
    t.StartTransaction();
    // All groups are read and the transaction closed before the first insert, so no reading cursor
    // is open while rows are added.
    std::vector<qint32> lGrupos;
    try {
        TAbsQuery q(&t);
        q.SQL().SetText(S("select CF.FK_PRODUTO_FISCAL_GRUPO, min(CF.FK_CADASTRO) from CADASTRO_FISCAL CF\r"
                          "left join PRODUTO_FISCAL_GRUPO G on (G.ID = CF.FK_PRODUTO_FISCAL_GRUPO)\r"
                          "where CF.FK_PRODUTO_FISCAL_GRUPO is not null and CF.FK_CADASTRO is not null and G.STATUS = 0\r"
                          "group by CF.FK_PRODUTO_FISCAL_GRUPO"));
        q.Open();
        for (; !q.Eof(); q.Next())
            lGrupos.push_back(q.Field(0).AsInteger());
        q.Close();
        t.Commit();
    } catch (...) {
        t.Rollback();
        throw;
    }
    // The bookmark is taken only when there is a row to return to; the Locate and the inserts
    // below move the current one.
    const bool lTinha = DtSet()->Active() && !DtSet()->IsEmpty();
    const TBookmark lMarca = lTinha ? DtSet()->GetBookmark() : TBookmark();
    for (qint32 lGrupo : lGrupos) {
        if (DtSet()->Locate(S("FK_PRODUTO_FISCAL_GRUPO"), Variant(lGrupo)))
            continue;
        Incluir();
        Campo(S("FK_PRODUTO_FISCAL_GRUPO"))->SetAsInteger(lGrupo);
        Gravar();
    }
    VoltarA(DtSet(), lTinha, lMarca);
}

// Overwrites the PIS, COFINS and IPI settings of every row with the defaults for its company, in
// contrast to DefaultsEmpresa, which respects a PIS or COFINS code already filled in.
void TCad_ProdutoFiscal::LoadValoresDefault()
{
    // In this status DataSetBeforePost does not check the rows, so one that is still incomplete
    // elsewhere can be posted. It ends in browsing on every way out.
    DtSet()->SetStatus(DtSetSt_Handling);
    TFuncaoRestaura lVolta{[this] { DtSet()->SetStatus(DtSetSt_Browsing); }};
    TAbsDataBase *b = DefTabela().DataBase;
    // The classifications belong to the owner and are the same for all rows, so they are read
    // once, before the walk.
    const Variant lNcm = ValorDono(S("FK_CLASSIFICACAO_FISCAL"));
    const Variant lClassIpi = ValorDono(S("FK_CLASSIFICACAO_IPI"));
    const bool lTinha = DtSet()->Active() && !DtSet()->IsEmpty();
    const TBookmark lMarca = lTinha ? DtSet()->GetBookmark() : TBookmark();
    for (DtSet()->First(); !DtSet()->Eof(); DtSet()->Next()) {
        Editar();
        // Asked again on each row, because the company depends on the row's fiscal group and the
        // regime may differ between them.
        const TEmpresa e = Empresa();
        // Under a simplified regime PIS and COFINS become 49 at 0 percent. IPI becomes 99 for an
        // industrial company and 53 for another, also at 0.
        if (e.Simplificada()) {
            Campo(S("PIS_CST"))->SetAsString(S("49"));
            Campo(S("PIS_PERCENTUAL"))->SetAsInteger(0);
            Campo(S("COFINS_CST"))->SetAsString(S("49"));
            Campo(S("COFINS_PERCENTUAL"))->SetAsInteger(0);
            Campo(S("IPI_CST"))->SetAsString(e.Industrial ? S("99") : S("53"));
            Campo(S("IPI_PERCENTUAL"))->SetAsInteger(0);
        } else {
            // Without an NCM, or when the query below finds nothing, the PIS and COFINS values
            // already on the row are kept.
            if (!lNcm.IsNull() && lNcm.AsInteger() > 0) {
                TAbsTransactionReadOnly t(b);
                t.StartTransaction();
                try {
                    TAbsQuery q(&t);
                    // Picks the classification already started and with no end date. TIPO
                    // separates industrial companies (0) from the others (1), so one NCM can give
                    // different codes to two groups.
                    q.SQL().SetText(S("select * from CLASSIFICACAO_PIS_COFINS\r"
                                      "where FK_CLASSIFICACAO_FISCAL = :FK_CLASSIFICACAO_FISCAL and TIPO = :TIPO\r"
                                      "and INICIO_ESCRITURACAO <= :DATA and TERMINO_ESCRITURACAO IS NULL"));
                    q.ParamByName(S("FK_CLASSIFICACAO_FISCAL")).SetAsInteger(lNcm.AsInteger());
                    q.ParamByName(S("TIPO")).SetAsInteger(e.Industrial ? 0 : 1);
                    q.ParamByName(S("DATA")).SetAsDateTime(Now());
                    q.Open();
                    if (!q.Eof()) {
                        Campo(S("PIS_CST"))->SetAsVariant(q.FieldByName(S("CST_PIS")).AsVariant());
                        Campo(S("PIS_PERCENTUAL"))->SetAsVariant(q.FieldByName(S("CST_PIS_PERCENTUAL")).AsVariant());
                        Campo(S("COFINS_CST"))->SetAsVariant(q.FieldByName(S("CST_COFINS")).AsVariant());
                        Campo(S("COFINS_PERCENTUAL"))->SetAsVariant(q.FieldByName(S("CST_COFINS_PERCENTUAL")).AsVariant());
                    }
                    q.Close();
                    t.Commit();
                } catch (...) {
                    t.Rollback();
                    throw;
                }
            }
            if (!lClassIpi.IsNull() && lClassIpi.AsInteger() > 0) {
                const std::vector<Variant> lIpi =
                    b->GetLookup(lClassIpi, S("ID"), S("CLASSIFICACAO_FISCAL_IPI"),
                                 QStringList{S("CST_IPI_SAIDA"), S("PERCENTUAL_IPI")}, {}, Transaction(), false);
                // Only an industrial company takes the code and percentage of the IPI
                // classification. The others get 53 with 0, a pair that ValidarDaDos accepts.
                if (e.Industrial) {
                    Campo(S("IPI_CST"))->SetAsVariant(lIpi[0]);
                    Campo(S("IPI_PERCENTUAL"))->SetAsVariant(lIpi[1]);
                } else {
                    Campo(S("IPI_CST"))->SetAsString(S("53"));
                    Campo(S("IPI_PERCENTUAL"))->SetAsInteger(0);
                }
            }
        }
        Gravar();
    }
    VoltarA(DtSet(), lTinha, lMarca);
}

// Checks every row, including those nobody edited, which do not pass through the before-post
// handler. The first row refused stops the walk, so later ones are checked only on the next
// attempt.
void TCad_ProdutoFiscal::ValidarLinhas()
{
    TAbsDtSet *d = DtSet();
    if (!d->Active() || d->IsEmpty())
        return;
    const TBookmark lMarca = d->GetBookmark();
    // A refusal leaves its row current, so the frame shows the group refused.
    for (d->First(); !d->Eof(); d->Next())
        ValidarDaDos();
    VoltarA(d, true, lMarca);
}

void TCad_ProdutoFiscal::DataSetNewRecord(TDataSet *d)
{
    // Clearing the legal base keys below would otherwise run FieldOnChange and search for data on
    // a row that is still being filled.
    FChange = false;
    TFuncaoRestaura lVolta{[this] { FChange = true; }};
    d->FieldByName(S("FK_BL_DESC_INTERNO"))->Clear();
    d->FieldByName(S("FK_BL_PT_DESC_INTERNO"))->Clear();
    d->FieldByName(S("ORIGEM_MERCADORIA"))->SetAsInteger(0);
    d->FieldByName(S("ICMS_CST_INTERNO"))->SetAsString(S("00"));
    d->FieldByName(S("ICMS_CST_INTERESTADUAL"))->SetAsString(S("00"));
    d->FieldByName(S("IPI_PERCENTUAL"))->SetAsInteger(0);
    d->FieldByName(S("FK_CODIGO_ENQUADRAMENTO_IPI"))->SetAsInteger(126);
    // The deferral percentage is required: a new row starts without deferral.
    d->FieldByName(S("ICMS_DIF_PERCENTUAL"))->SetAsInteger(0);
    // The rate lists still show the previous row's legal bases, so both are closed for a row that
    // has none.
    FCns_BaseLegalInterEstadualAliq->Fechar(true);
    FCns_PautaFiscalInterEstadualAliq->Fechar(true);
}

// Runs when the row's company changes. PIS and COFINS codes are filled only when empty, while the
// ICMS group is replaced whenever one is found, and a simplified regime also sets the IPI code and
// percentage.
void TCad_ProdutoFiscal::DefaultsEmpresa()
{
    const TEmpresa e = Empresa();
    TAbsDataBase *b = DefTabela().DataBase;
    // Fills a field only when it is empty and there is something to put in it, so the operator's
    // choice survives and null does not overwrite anything.
    const auto SeVazio = [this](const char *c, const Variant &v) {
        if (Vazio(Campo(S(c))) && !v.IsNull())
            Campo(S(c))->SetAsVariant(v);
    };
    // Returns the lowest ICMS key, or null when none fits. With pSemAliquota it accepts only a
    // group with no state rate above 0: one at 0 in one state and 12 in another is passed over.
    const auto PrimeiroICMS = [&](bool pSemAliquota) {
        TAbsTransactionReadOnly t(b);
        t.StartTransaction();
        TAbsQuery q(&t);
        q.SQL().SetText(pSemAliquota ? S("select first 1 I.ID from ICMS I where not exists(select 1 from ICMS_UF U\r"
                                         "where U.FK_ICMS = I.ID and U.ICMS_PERCENTUAL > 0) order by I.ID")
                                     : S("select first 1 I.ID from ICMS I order by I.ID"));
        q.Open();
        const Variant r = q.Eof() ? Variant::Null() : q.Field(0).AsVariant();
        q.Close();
        t.Commit();
        return r;
    };
    if (!e.Existe)
        return;
    if (e.Simplificada()) {
        SeVazio("PIS_CST", Variant(S("49")));
        SeVazio("COFINS_CST", Variant(S("49")));
        // A simplified company should start with a group that has no rate, since ValidarDaDos
        // refuses rates above 0 for certain regimes. Any group is better than none, so the second
        // search drops the condition.
        Variant lIcms = PrimeiroICMS(true);
        if (lIcms.IsNull())
            lIcms = PrimeiroICMS(false);
        if (!lIcms.IsNull())
            Campo(S("FK_ICMS"))->SetAsVariant(lIcms);
        Campo(S("IPI_CST"))->SetAsString(e.Industrial ? S("99") : S("53"));
        Campo(S("IPI_PERCENTUAL"))->SetAsInteger(0);
    } else {
        // The "first 1" is part of the first column's text, so it limits the whole lookup to one
        // order type with TIPO 0. The results stay in order: PIS, then COFINS.
        const std::vector<Variant> lTipo =
            b->GetLookup(Variant(0), S("TIPO"), S("TIPO_PEDIDO"), QStringList{S("first 1 PIS_CST"), S("COFINS_CST")},
                         {}, Transaction(), false);
        SeVazio("PIS_CST", lTipo[0]);
        SeVazio("COFINS_CST", lTipo[1]);
        const Variant lIcms = PrimeiroICMS(false);
        if (!lIcms.IsNull())
            Campo(S("FK_ICMS"))->SetAsVariant(lIcms);
    }
}

void TCad_ProdutoFiscal::AbrirAliquotas(TCns_BaseLegalAliquotas *pConsulta, qint32 pBaseLegalDescricaoID)
{
    // Closed first in every case, so key 0 leaves an empty list and not the rates of the previous
    // legal base.
    pConsulta->Fechar(true);
    if (pBaseLegalDescricaoID == 0)
        return;
    const Variant lNcm = ValorDono(S("FK_CLASSIFICACAO_FISCAL"));
    // The search reads these four values when it opens, so they are set before Abrir. A missing
    // classification or ICMS group is passed as 0.
    pConsulta->FBaseLegalDescricaoID = pBaseLegalDescricaoID;
    pConsulta->FClassFiscalID = lNcm.IsNull() ? 0 : lNcm.AsInteger();
    pConsulta->FICMSID = Campo(S("FK_ICMS"))->IsNull() ? 0 : Campo(S("FK_ICMS"))->AsInteger();
    pConsulta->FOrigemMercadoria = TMercadoriaOrigem(Campo(S("ORIGEM_MERCADORIA"))->AsInteger());
    pConsulta->Abrir();
}

void TCad_ProdutoFiscal::AbrirAliquotasBaseLegalInterEstadual(qint32 pBaseLegalDescricaoID)
{
    AbrirAliquotas(FCns_BaseLegalInterEstadualAliq, pBaseLegalDescricaoID);
}

void TCad_ProdutoFiscal::AbrirAliquotasPautaFiscalInterEstadual(qint32 pBaseLegalDescricaoID)
{
    AbrirAliquotas(FCns_PautaFiscalInterEstadualAliq, pBaseLegalDescricaoID);
}

// Reopens the list for the legal base of the current row without changing the row. An empty key is
// passed as 0, which just closes the list.
void TCad_ProdutoFiscal::CarregarPesquisaBaseLegalInterEstadual()
{
    TField *f = Campo(S("FK_BL_DESC_INTERESTADUAL"));
    AbrirAliquotasBaseLegalInterEstadual(f->IsNull() ? 0 : f->AsInteger());
}

void TCad_ProdutoFiscal::CarregarPesquisaPautaFiscalInterEstadual()
{
    TField *f = Campo(S("FK_BL_PT_DESC_INTERESTADUAL"));
    AbrirAliquotasPautaFiscalInterEstadual(f->IsNull() ? 0 : f->AsInteger());
}

// Brings the description and operation of an interstate legal base, or of a price table when
// pPauta is true, into the matching display fields. A key that does not suit the company is
// removed from the row.
void TCad_ProdutoFiscal::CarregarBaseLegalInterestadual(TField *Sender, bool pPauta)
{
    const char *lDesc = pPauta ? "LKP_PT_DESC_INTERESTADUAL" : "LKP_DESC_INTERESTADUAL";
    const char *lOp = pPauta ? "LKP_PT_OP_INTERESTADUAL" : "LKP_OP_INTERESTADUAL";
    Variant lTexto, lOperacao;
    bool lAchou = false;
    if (!Sender->IsNull()) {
        TAbsTransactionReadOnly t(DefTabela().DataBase);
        t.StartTransaction();
        TAbsQuery q(&t);
        // Two conditions decide whether the base fits: its origin must be the company's state, or
        // no row comes, and DESTINO must be 1, or the operation comes back null.
        q.SQL().SetText(S("select D.DESCRICAO, (case when B.DESTINO = 1 then O.DESCRICAO end)\r"
                          "from BASE_LEGAL_DESCRICAO D\r"
                          "inner join BASE_LEGAL B on (B.ID = D.FK_BASE_LEGAL)\r"
                          "left join OPERACAO_ST O on (O.ID = B.FK_OPERACAO)\r"
                          "where D.ID = :ID and B.UF_ORIGEM = :UF"));
        q.ParamByName(S("ID")).SetAsInteger(Sender->AsInteger());
        q.ParamByName(S("UF")).SetAsString(Campo(S("LKP_EMPRESA_UF"))->AsString());
        q.Open();
        if (!q.Eof()) {
            lAchou = true;
            lTexto = q.Field(0).AsVariant();
            lOperacao = q.Field(1).AsVariant();
        }
        q.Close();
        t.Commit();
    }
    // Both misfits end here. For a company in RJ, a base whose origin is SP finds no row, so the
    // key and the two display fields are cleared.
    if (!lAchou || lOperacao.IsNull()) {
        if (!Sender->IsNull()) {
            // Clear would call FieldOnChange for this same field and start the search again, so
            // the handler is silenced until the block ends.
            FChange = false;
            TFuncaoRestaura lVolta{[this] { FChange = true; }};
            Sender->Clear();
        }
        Campo(S(lDesc))->Clear();
        Campo(S(lOp))->Clear();
        return;
    }
    Campo(S(lDesc))->SetAsVariant(lTexto);
    Campo(S(lOp))->SetAsVariant(lOperacao);
}

void TCad_ProdutoFiscal::CarregarBaseLegalInterna(TField *Sender, bool pPauta)
{
    const QStringList lCampos =
        pPauta ? QStringList{S("LKP_PautaDescInt_Descricao"), S("LKP_PautaDescInt_OpDescricao"),
                             S("LKP_PautaDescInt_Pauta"), S("LKP_PautaDescInt_AliqInterna")}
               : QStringList{S("LKP_BsLglDescInt_Descricao"), S("LKP_BsLglDescInt_IVAAntecip"),
                             S("LKP_BsLglDescInt_OpDescricao"), S("LKP_BsLglDescInt_IVA"),
                             S("LKP_BsLglDescInt_AliqInterna"), S("LKP_NwBsLglDescInt_AliqInterna"),
                             S("LKP_NwBsLglDescInt_IVA"), S("LKP_NEWFCPST")};
    // The columns pair with lCampos by position, so the two lists must change together: in the
    // legal base list index 3 is CF.IVA and goes to LKP_BsLglDescInt_IVA.
    const QString lColunas = pPauta ? S("D.DESCRICAO, O.DESCRICAO, CF.PAUTA, CF.ALIQUOTA_INTERNA")
                                    : S("D.DESCRICAO, D.IVA_ANTECIPACAO_ALIQUOTA, O.DESCRICAO, CF.IVA, "
                                        "CF.ALIQUOTA_INTERNA, CF.NEW_ALIQUOTA_INTERNA, CF.NEW_IVA_ORIGINAL, CF.NEW_FCP_ST");
    std::vector<Variant> lValores;
    const Variant lNcm = ValorDono(S("FK_CLASSIFICACAO_FISCAL"));
    // The rates depend on the NCM, so without one nothing is searched and the key is cleared
    // below, just as when no match is found.
    if (!Sender->IsNull() && !lNcm.IsNull()) {
        // Only reads: a transaction of its own leaves the product's save alone.
        TAbsTransactionReadOnly t(DefTabela().DataBase);
        t.StartTransaction();
        try {
            TAbsQuery q(&t);
            // Several rows may exist for one NCM and state, one per effective date; the descending
            // order with "first 1" takes the newest. The base must also originate in that same
            // state.
            q.SQL().SetText(S("select first 1 %1\r"
                              "from BASE_LEGAL_DESCRICAO D\r"
                              "inner join BASE_LEGAL B on (B.ID = D.FK_BASE_LEGAL)\r"
                              "inner join OPERACAO_ST O on (O.ID = B.FK_OPERACAO)\r"
                              "inner join BASE_LEGAL_DESCRICAO_CF CF on (CF.FK_BASE_LEGAL_DESCRICAO = D.ID)\r"
                              "where D.ID = :ID and CF.FK_CLASSIFICACAO_FISCAL = :NCM and CF.UF = :UF and B.UF_ORIGEM = :UF\r"
                              "order by CF.DATA_EFEITO desc")
                                .arg(lColunas));
            q.ParamByName(S("ID")).SetAsInteger(Sender->AsInteger());
            q.ParamByName(S("NCM")).SetAsInteger(lNcm.AsInteger());
            q.ParamByName(S("UF")).SetAsString(Campo(S("LKP_EMPRESA_UF"))->AsString());
            q.Open();
            // lValores ends up either empty or as long as lCampos, which is what makes the
            // indexing in the last loop valid.
            if (!q.Eof())
                for (int i = 0; i < lCampos.size(); ++i)
                    lValores.push_back(q.Field(i).AsVariant());
            q.Close();
            t.Commit();
        } catch (...) {
            t.Rollback();
            throw;
        }
    }
    if (lValores.empty() && !Sender->IsNull()) {
        // The key is removed because it gave no data. The handler is silenced so that this Clear
        // does not start a new search.
        FChange = false;
        TFuncaoRestaura lVolta{[this] { FChange = true; }};
        Sender->Clear();
    }
    // The display fields are written in every case, so nothing from the previous base remains:
    // without data, rates become 0 and texts become empty.
    for (int i = 0; i < lCampos.size(); ++i) {
        TField *f = Campo(lCampos.at(i));
        if (!lValores.empty())
            f->SetAsVariant(lValores[size_t(i)]);
        else if (f->DataType() == ftFloat)
            f->SetAsInteger(0);
        else
            f->SetAsString(QString());
    }
}

void TCad_ProdutoFiscal::FieldOnChange(TField *Sender)
{
    // Code that changes these fields itself lowers FChange, so this stops a handler from calling
    // itself through its own Clear.
    if (!FChange)
        return;
    const QString lNome = Sender->FieldName().toUpper();
    const bool lEntidade = dynamic_cast<TBaseSistema *>(Owner()) != nullptr;
    // Placed before the status test on purpose in the order of things: the rate list follows the
    // key even when the data set is not browsing. It needs an owning entity, as the NCM comes from
    // there.
    if (lNome == S("FK_BL_DESC_INTERESTADUAL") || lNome == S("FK_BL_PT_DESC_INTERESTADUAL")) {
        if (lEntidade) {
            const qint32 lId = Sender->IsNull() ? 0 : Sender->AsInteger();
            if (lNome == S("FK_BL_DESC_INTERESTADUAL"))
                AbrirAliquotasBaseLegalInterEstadual(lId);
            else
                AbrirAliquotasPautaFiscalInterEstadual(lId);
        }
        DtSet()->FieldOnChangeDefault(Sender);
    }
    // From here on the row itself is changed, which must not happen while it is being loaded or
    // handled by LoadValoresDefault.
    if (DtSet()->Status() != DtSetSt_Browsing)
        return;
    if (lEntidade && FValidar) {
        TField *lNcm = CampoDono(S("FK_CLASSIFICACAO_FISCAL"));
        // The rules below search by the owner's NCM, so an empty one is refused on the owner's own
        // field. An owner without that field is not held to this.
        if (lNcm && lNcm->IsNull())
            TFieldHelper::Recusar(CampoDono(S("LKP_CF")), S("Class. fiscal não preenchida, ou com valor inválido!"));
    }
    if (lNome == S("LKP_EMPRESA_ID")) {
        DefaultsEmpresa();
        DtSet()->FieldOnChangeDefault(Sender);
    } else if (lNome == S("FK_BL_DESC_INTERESTADUAL")) {
        CarregarBaseLegalInterestadual(Sender, false);
    } else if (lNome == S("FK_BL_PT_DESC_INTERESTADUAL")) {
        CarregarBaseLegalInterestadual(Sender, true);
    } else if (lNome == S("FK_BL_DESC_INTERNO")) {
        CarregarBaseLegalInterna(Sender, false);
    } else if (lNome == S("FK_BL_PT_DESC_INTERNO")) {
        CarregarBaseLegalInterna(Sender, true);
    }
}

void TCad_ProdutoFiscal::FieldGetText(TField *Sender, QString &Text, bool)
{
    Text.clear();
    if (Sender->IsNull())
        return;
    const QString lNome = Sender->FieldName().toUpper();
    if (lNome == S("ORIGEM_MERCADORIA")) {
        const int i = Sender->AsInteger();
        // An index outside the list shows the stored number, so an unexpected value stays visible
        // and the list is not read out of bounds.
        Text = i >= 0 && i < TPZ_Fiscal::MercadoriaOrigemStr().size() ? TPZ_Fiscal::MercadoriaOrigemStr().at(i)
                                                                       : Sender->AsString();
    } else if (lNome == S("TIPO_ST_RESTITUICAO")) {
        const int i = Sender->AsInteger();
        Text = i >= 0 && i < TPZ_Fiscal::TipoSTRestituicaoStr().size() ? TPZ_Fiscal::TipoSTRestituicaoStr().at(i)
                                                                        : Sender->AsString();
    } else if (lNome == S("CSOSN_PADRAO")) {
        const QString lCodigo = Sender->AsString().trimmed();
        // Starts with the code itself, so one that matches no entry is still shown as stored.
        Text = lCodigo;
        for (int i = 0; i < TPZ_Fiscal::kSituacoesSimples; ++i)
            if (QString::number(TPZ_Fiscal::SitSOSNTCodigo(i)) == lCodigo)
                Text = TPZ_Fiscal::SitSOSNTStrGet(i);
    } else {
        const QString lCodigo = Sender->AsString().trimmed();
        // The tax has to be given along with the code, because the same two digits mean different
        // things for ICMS, IPI and PIS. A code without a text is shown bare.
        const QString t = TPZ_Fiscal::SituacaoTributariaStrGet(TributoDoCampo(lNome), lCodigo);
        Text = t.isEmpty() ? lCodigo : t;
    }
}

void TCad_ProdutoFiscal::FieldSetText(TField *Sender, const QString &Text)
{
    if (Text.isEmpty()) {
        // An empty text means null. A field that is already null is left alone, so no change is
        // raised for nothing.
        if (!Sender->IsNull())
            Sender->Clear();
        return;
    }
    const QString lNome = Sender->FieldName().toUpper();
    if (lNome == S("ORIGEM_MERCADORIA")) {
        const int i = int(TPZ_Fiscal::MercadoriaOrigemStr().indexOf(Text));
        Sender->SetAsInteger(i);
    } else if (lNome == S("TIPO_ST_RESTITUICAO")) {
        const int i = int(TPZ_Fiscal::TipoSTRestituicaoStr().indexOf(Text));
        // A text that is not in the list leaves the stored value unchanged.
        if (i >= 0)
            Sender->SetAsInteger(i);
    } else if (lNome == S("CSOSN_PADRAO")) {
        // Keeps the three leading characters, so the text must begin with the code: "102 - x"
        // stores "102".
        Sender->SetAsString(Text.left(3));
    } else {
        // CST codes have two digits, so "60 - x" stores "60". A text that did not start with its
        // code would store the wrong characters.
        Sender->SetAsString(Text.left(2));
    }
}

void TCad_ProdutoFiscal::DataSetBeforePost(TDataSet *)
{
    // Rows being loaded or deleted are not checked, nor are those posted by code that lowered
    // FValidar. ValidarLinhas calls the check directly and does not depend on this.
    if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting || !FValidar)
        return;
    ValidarDaDos();
}

void TCad_ProdutoFiscal::ZerarPercentuaisVazios()
{
    const char *const kPercentuais[] = {"IPI_PERCENTUAL", "COFINS_PERCENTUAL", "PIS_PERCENTUAL"};
    // With nothing to fill in the row is left untouched, so a check alone does not mark it as
    // edited.
    if (std::none_of(std::begin(kPercentuais), std::end(kPercentuais), [this](const char *c) { return Campo(S(c))->IsNull(); }))
        return;
    // A row at rest (an untouched row of an edited product) is put in edit and
    // posted here, without checking it again: the caller is checking it.
    const TDataSetState lEstado = DtSet()->State();
    const bool lEmRepouso = lEstado != dsEdit && lEstado != dsInsert;
    if (lEmRepouso)
        Editar();
    for (const char *c : kPercentuais)
        if (Campo(S(c))->IsNull())
            Campo(S(c))->SetAsInteger(0);
    if (lEmRepouso) {
        const bool lValidar = FValidar;
        // Gravar runs the before-post handler, which would call ValidarDaDos and come back here.
        // Lowering the switch breaks that circle.
        FValidar = false;
        TFuncaoRestaura lVolta{[this, lValidar] { FValidar = lValidar; }};
        Gravar();
    }
}

// Checks the current row and stops at the first rule broken. The order matters: the company comes
// first because the ICMS and origin rules depend on its activity and regime, and empty percentages
// become 0 before they are compared.
void TCad_ProdutoFiscal::ValidarDaDos()
{
    const auto F = [this](const char *c) { return Campo(S(c)); };
    const TEmpresa e = Empresa();
    if (!e.Existe)
        throw TExceptionValidacao(S("Não existe empresa anexado a este grupo fiscal, para executar a validação dos dados!"));
    if (Vazio(F("PIS_CST")))
        Recusar(F("PIS_CST"), S("Por favor coloque o PIS CST!"));
    if (Vazio(F("COFINS_CST")))
        Recusar(F("COFINS_CST"), S("Por favor coloque o CONFINS CST!"));
    ZerarPercentuaisVazios();
    const QString lIpiCst = F("IPI_CST")->AsString().trimmed();
    const double lIpi = F("IPI_PERCENTUAL")->AsFloat();
    // IPI code and percentage must agree both ways: 50 with 0 percent is refused, and so is 53
    // with 5. Codes outside 50 to 54, such as 99, pass with either.
    if (lIpi <= 0 && lIpiCst == S("50"))
        throw TExceptionValidacao(S("Para CST IPI 50 o percentual de IPI deve ser maior que 0 !"));
    for (const char *c : {"54", "53", "52", "51"})
        if (lIpi > 0 && lIpiCst == S(c))
            throw TExceptionValidacao(S("Para CST IPI %1 o percentual de IPI deve ser 0 !").arg(S(c)));
    if (F("PIS_PERCENTUAL")->AsFloat() <= 0 && F("PIS_CST")->AsString().trimmed() == S("01"))
        throw TExceptionValidacao(S("Para CST PIS 01 o percentual de PIS deve ser maior que 0 !"));
    if (F("COFINS_PERCENTUAL")->AsFloat() <= 0 && F("COFINS_CST")->AsString().trimmed() == S("01"))
        throw TExceptionValidacao(S("Para CST COFINS 01 o percentual de COFINS deve ser maior que 0 !"));
    if (Vazio(F("ORIGEM_MERCADORIA")))
        Recusar(F("ORIGEM_MERCADORIA"), S("O campo \"Origem da mercadoria\" não pode estar em branco!"));
    // Null is refused but 0 is accepted, and 0 is the value a new row starts with.
    if (F("ICMS_DIF_PERCENTUAL")->IsNull())
        Recusar(F("ICMS_DIF_PERCENTUAL"), S("Por favor coloque o Percentual de diferimento!"));
    const int lOrigem = F("ORIGEM_MERCADORIA")->AsInteger();
    // Applies only when the owner is a TCad_Produto, so rows owned by a grid item skip it. A
    // product with this classification filled in must have origin 6 or 7.
    if (dynamic_cast<TCad_Produto *>(Owner()) && !ValorDono(S("FK_CLASSIFICACAO_SEM_SIMILAR")).IsNull() &&
        lOrigem != 6 && lOrigem != 7)
        throw TExceptionValidacao(S("Quando o produto se encontrar na Lista de Sem Similar Nacional (CAMEX), a Origem da "
                                    "Mercadoria deve ser 6 ou 7"));
    if ((lOrigem == 1 || lOrigem == 6) && !e.Importador)
        Recusar(F("ORIGEM_MERCADORIA"),
                S("Para \"ORIGEM DA MERCADORIA\" 1 ou 6 o ramo de atividade da empresa deve ser importador"));
    const Variant lTipo = ValorDono(S("TIPO"));
    // An owner of TIPO 1 skips all the ICMS rules down to the end of this block. A missing type
    // does not: it is treated like any other product.
    if (lTipo.IsNull() || lTipo.AsInteger() != 1) {
        // No ICMS group at all: nothing to choose from, so the operator learns where rates are registered.
        if (F("FK_ICMS")->IsNull() &&
            TPZ_Variant::IsEmptyOrNull(DefTabela().DataBase->GetLookup(Variant(1), S("1"), S("ICMS"), S("first 1 ID"),
                                                                       QString(), Transaction(), false)))
            throw TExceptionCadastroAusente(S("Não há ICMS cadastrado!\rCadastre as alíquotas de ICMS em Cadastro > "
                                              "Fiscal > ICMS e escolha-as no ICMS do produto."),
                                            S("TfCad_ICMS"));
        // Reached when ICMS groups are registered but none was chosen on this row.
        if (F("FK_ICMS")->IsNull())
            Recusar(F("FK_ICMS"), S("O ICMS não pode ser nulo!"));
        // For these two pairs of regime and CRT a single state rate above 0 is enough to refuse
        // the group, even if its other states are at 0.
        if ((e.Regime == 2 && e.CRT == 0) || (e.Regime == 4 && e.CRT == 3)) {
            const Variant lAcima = DefTabela().DataBase->GetLookup(Variant(F("FK_ICMS")->AsInteger()), S("FK_ICMS"),
                                                                   S("ICMS_UF"), S("first 1 ID"), S("ICMS_PERCENTUAL > 0"),
                                                                   Transaction(), false);
            if (!lAcima.IsNull())
                Recusar(F("FK_ICMS"), S("Empresas que pertencem ao Simples Nacional, não podem possuir produtos com ICMS "
                                        "acima de zero! Por Favor Altere o ICMS!"));
        }
        if (Vazio(F("ICMS_CST_INTERNO")))
            Recusar(F("ICMS_CST_INTERNO"), S("O campo \"CTS, vendas no estado\" não pode estar em branco!"));
        const QString lInterno = F("ICMS_CST_INTERNO")->AsString().trimmed();
        // CST 61 relies on the fixed amount per unit already withheld, so ADREMICMSRET must be
        // above 0; an empty value counts as 0.
        if (lInterno == S("61") && F("ADREMICMSRET")->AsFloat() <= 0)
            Recusar(F("ICMS_CST_INTERNO"), S("Para tributação Monofásica, CST 61, a alíquota ad rem do imposto retido "
                                             "anteriormente, deve estar preenchida!"));
        // A legal base and a price table count the same: either one filled in means that the
        // internal sale falls under tax substitution.
        const bool lBaseInterna = !F("FK_BL_DESC_INTERNO")->IsNull() || !F("FK_BL_PT_DESC_INTERNO")->IsNull();
        const QStringList lComST{S("10"), S("30"), S("60"), S("70")};
        if (e.Industrial) {
            // An industrial company with an internal base needs 10, 30, 60 or 70. Without a base
            // no code is refused by this rule.
            if (lBaseInterna && !lComST.contains(lInterno))
                Recusar(F("ICMS_CST_INTERNO"),
                        S("Produtos que possuem Base Legal ou Pauta fiscal Interno, o CST ICMS deve ser 10,30,60 ou 70!"));
        } else {
            // A company that is not industrial cannot use 10, 30 or 70, base or not, and with a
            // base only 60 is left. So 00 passes without a base and is refused with one, while 60
            // passes in both cases.
            if (lInterno == S("10") || lInterno == S("30") || lInterno == S("70"))
                Recusar(F("ICMS_CST_INTERNO"), S("Para sua empresa, não é permitido os CST ICMS interno igual a 10,30,70!"));
            if (lBaseInterna && lInterno != S("60"))
                Recusar(F("ICMS_CST_INTERNO"), S("Para este produto, não é permitido os CST ICMS interno diferente de 60!"));
        }
        if (Vazio(F("ICMS_CST_INTERESTADUAL")))
            Recusar(F("ICMS_CST_INTERESTADUAL"), S("O campo \"CTS, vendas interestaduais\" não pode estar em branco!"));
        const QString lInter = F("ICMS_CST_INTERESTADUAL")->AsString().trimmed();
        const bool lBaseInter = !F("FK_BL_DESC_INTERESTADUAL")->IsNull() || !F("FK_BL_PT_DESC_INTERESTADUAL")->IsNull();
        // Unlike the internal rule, 60 is not in this set, and the same set serves industrial and
        // other companies.
        const bool lInterST = lInter == S("10") || lInter == S("30") || lInter == S("70");
        // This test and the next tie base and code together: base with 10, 30 or 70 passes, no
        // base with 00 passes, and either one without the other is refused.
        if (lBaseInter && !lInterST)
            Recusar(F("ICMS_CST_INTERESTADUAL"),
                    S("Para sua empresa, não é permitido os CST ICMS interestadual diferente de 10,30,70!"));
        if (!lBaseInter && lInterST)
            Recusar(F("ICMS_CST_INTERESTADUAL"),
                    S("CST interestadual igual a 10, 30 ou 70 é obrigatório selecionar a base legal ou a pauta fiscal!"));
    }
    if (!F("FK_CODIGO_ENQUADRAMENTO_IPI")->IsNull()) {
        const Variant lTipoEnq =
            DefTabela().DataBase->GetLookup(Variant(F("FK_CODIGO_ENQUADRAMENTO_IPI")->AsInteger()), S("ID"),
                                            S("CODIGO_ENQUADRAMENTO_IPI"), S("TIPO"), {}, Transaction(), false);
        // A framework code with no type becomes -1 and the range test below lets it through, as it
        // does a type beyond the table.
        const int t = lTipoEnq.IsNull() ? -1 : lTipoEnq.AsInteger();
        if (t >= 0 && t < int(std::size(kCstEnquadramento)) && kCstEnquadramento[t] != 0) {
            bool lNumero = false;
            // The codes are compared as numbers, and an empty or non-numeric CST becomes 0. For
            // type 1 the demand is 55, so both "53" and an empty code are refused.
            int lCst = lIpiCst.toInt(&lNumero);
            if (!lNumero)
                lCst = 0;
            if (lCst != kCstEnquadramento[t])
                Recusar(F("LKP_ENQUADRAMENTO_IPI"),
                        S("Para \"ENQUADRAMENTO IPI\" de \"GRUPO CST\" do tipo %1, o \"IPI CST\" deve ser %2.")
                            .arg(S(kTiposEnquadramento[t]))
                            .arg(kCstEnquadramento[t]));
        }
    }
    // Runs after every other rule has passed and receives the row's own key. Nothing happens when
    // no function was assigned.
    if (ValidaCodigoBeneficio)
        ValidaCodigoBeneficio(F("ID")->AsInteger());
}

void TCad_ProdutoGradeFiscal::CreateBefore()
{
    // Calls the base class and not the product version on purpose: that one would run
    // DefinirTabela for PRODUTO_FISCAL first, and its foreign keys and lookups would remain beside
    // the grid's.
    TBaseSistema::CreateBefore();
    DefinirTabela({"PRODUTO_GRADE_FISCAL", "GEN_PRODUTO_GRADE_FISCAL", "PRODUTO_GRADE", "FK_PRODUTO_GRADE",
                   "LKP_PRODUTO_GRADE"});
}

// Lists the IPI framework codes as texts to choose from. They are built like kTextoEnquadramento,
// so a chosen one can be turned back into its key by the reverse lookup. The query sets no order.
QStringList TCad_ProdutoFiscal::EnquadramentosIpi(TAbsDataBase *pBase)
{
    QStringList l;
    TAbsTransactionReadOnly t(pBase);
    t.StartTransaction();
    try {
        TAbsQuery q(&t);
        q.SQL().SetText(QStringLiteral("select (CODIGO || ' - ' || cast(substring(DESCRICAO from 1 for 200) as "
                                       "varchar(200))) from CODIGO_ENQUADRAMENTO_IPI"));
        // Null and blank texts are left out. The trim is only for the test: the text is added
        // untrimmed, so it still equals what the lookup compares.
        for (q.Open(); !q.Eof(); q.Next())
            if (!q.Field(0).AsString().trimmed().isEmpty())
                l << q.Field(0).AsString();
        q.Close();
        t.Commit();
    } catch (...) {
        t.Rollback();
        throw;
    }
    return l;
}
