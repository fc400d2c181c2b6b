/*
 * Keeps the item rows of an invoice consistent while they are typed, posted and changed in bulk.
 * CreateBefore describes the table and its lookups, and CreateAfter hooks the dataset events to
 * the methods here. A field change enters FieldOnChange, which derives the dependent values and
 * writes them through Escrever so that they set off no further changes. A post passes through
 * DataSetBeforePost, and DtSetCalcReg carries the item's values into the header totals. Nota()
 * gives the owning invoice, whose kind, calculation type and company choose the rules. Outside
 * browsing status the defaults, change rules and post checks stand aside.
 */
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "notafiscal/TOtr_FaturamentoFiscal.h"

#include "Auxiliares.h"
#include "Currency.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TDadosGerais.h"
#include "TFieldHelper.h"
#include "TPZ_DataBase.h"
#include "TPZ_Numeric.h"
#include "TPZ_Validacao.h"
#include "TPortaMensagem.h"
#include "tributacao/TUnidadeTributaria.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "notafiscal/LeituraNota.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "pedido/uT_Pedido.h"
#include "tributacao/TOtr_NotaFiscalRecalculoAutomatico.h"
#include "tributacao/T_ProdutoFiscal.h"
#include "uT_TipoComumException.h"
#include "enums/TCadRegimeApuracaoICMS.h"

using namespace LeituraNota;

namespace {

// Decimal places for an IPI rate: the configured number, or 2 while there is no general data
// object.
int CasasIPI()
{
    return DadosGerais ? DadosGerais->CasasDecimaisIPI() : 2;
}

// Finds the list of texts of a coded field by its name, ignoring case. Null means the field has no
// list: FieldGetText then shows an empty text and FieldSetText leaves the field alone. The table
// holds functions, so a list is fetched only when its field is asked for.
const QStringList *ListaDoCampo(const TField *f)
{
    using namespace NotaFiscalTextos;
    static const struct {
        const char *Campo;
        const QStringList &(*Lista)();
    } kListas[] = {{"IND_ESCALA_TIPO", IndEscalaTipo},
                   {"ISS_TIPO", IssTipo},
                   {"SUBS_TRIB_TIPO", SubsTribTipo},
                   {"CREDPRESUMIDO_TIPO", CreditoPresumidoTipo},
                   {"ICMS_TIPO_DIFERIMENTO", IcmsTipoDiferimento}};
    for (const auto &l : kListas)
        if (f->FieldName().compare(QLatin1String(l.Campo), Qt::CaseInsensitive) == 0)
            return &l.Lista();
    return nullptr;
}

// The item fields whose change runs the item rules.
const char *const kRegras[] = {
    "SUBS_TRIB_VALOR", "FK_PRODUTO", "ICMS_EF_BC", "ICMS_EF_PERCENTUAL", "VALOR_UNITARIO", "QUANTIDADE",
    "DESCONTO_PERCENTUAL", "DESCONTO_VALOR", "TOTAL_ITEM", "TRIBUTOS_PERCENTUAL", "TRIBUTOS_VALOR",
    "ACRESCIMO_PERCENTUAL", "ACRESCIMO_VALOR", "IPI_BASE", "IPI_PERCENTUAL", "IPI_VALOR", "FRETE_VALOR",
    "SEGURO_VALOR", "ISS_PERCENTUAL", "ISS_VALOR", "COFINS_ALIQUOTA", "COFINS_VALOR", "COFINS_BASE",
    "PIS_ALIQUOTA", "PIS_VALOR", "PIS_BASE", "IND_ESCALA_CNPJ", "LKP_CF", "FK_CLASSIFICACAO_FISCAL"};

// Item field -> header total it feeds, in the order the running totals walk.
struct TParTotal {
    const char *Item, *Nota;
    bool Imposto;  // zeroed by the database on an invoice that totals without taxes
};
const TParTotal kRateados[] = {{"FRETE_VALOR", "TOTAL_FRETE", false},
                               {"SEGURO_VALOR", "TOTAL_SEGURO", false},
                               {"OUTRAS_MARINHA_MERCANTE_VALOR", "TOTAL_OUTRAS_MARINHA_MERCANTE", false}};
// Kept apart from the other pairs because their place in the walk depends on the sign: before
// TOTAL_ITEM when an item is subtracted, after it when one is added.
const TParTotal kAjustes[] = {{"ACRESCIMO_VALOR", "TOTAL_ACRESCIMO", false},
                              {"DESCONTO_VALOR", "TOTAL_DESCONTO", false}};
// SUBS_TRIB_PAUTA_VALOR stays out: the stored TOTAL_ICMS_VALOR sums ICMS_VALOR only,
// and the running figure must be the one the save stores.
const TParTotal kImpostos[] = {{"IPI_VALOR", "TOTAL_IPI_VALOR", true},
                               {"SUBS_TRIB_BASE", "TOTAL_SUBS_TRIB_BASE", true},
                               {"SUBS_TRIB_VALOR", "TOTAL_SUBS_TRIB_VALOR", true},
                               {"FCP_ST_BASE", "TOTAL_FCP_ST_BASE", true},
                               {"FCP_ST_VALOR", "TOTAL_FCP_ST_VALOR", true},
                               {"FCP_BASE", "TOTAL_FCP_BASE", true},
                               {"FCP_VALOR", "TOTAL_FCP_VALOR", true},
                               {"ICMS_VALOR", "TOTAL_ICMS_VALOR", true},
                               {"ISENTAS_VALOR", "TOTAL_ISENTAS", false},
                               {"ICMS_DESONERADO_VALOR", "TOTAL_ICMS_DESONERADO", true},
                               {"OUTRAS_IPI_VALOR", "TOTAL_OUTRAS_IPI", true},
                               {"OUTRAS_ST_VALOR", "TOTAL_OUTRAS_ST", true},
                               {"IPI_VALOR_DEVOL", "TOTAL_IPI_DEVOL", true},
                               {"ISS_VALOR", "TOTAL_ISS_VALOR", false},
                               {"OUTRAS_ANTIDUMPING_VALOR", "TOTAL_OUTRAS_ANTIDUMPING", false},
                               {"RTC_BC", "TOTAL_RTC_BS", false},
                               {"CBS_VALOR", "TOTAL_CBS", true},
                               {"IBS_UF_VALOR", "TOTAL_IBS_UF", true},
                               {"IBS_MUN_VALOR", "TOTAL_IBS_MUN", true},
                               {"IS_VALOR", "TOTAL_IS", true}};

}  // namespace

// The invoice that owns this entity, or null when the owner is of another type. Test the result
// before use; Acumular doesn't, and relies on DtSetCalcReg having done so.
TMov_NotaFiscal *TMov_NotaFiscalItem::Nota() const
{
    return dynamic_cast<TMov_NotaFiscal *>(Owner());
}

void TMov_NotaFiscalItem::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("FK_NOTA_FISCAL"), S("ID")});
    DefTabela().TableName = S("NOTA_FISCAL_ITEM");
    DefTabela().Generator = S("GEN_NOTA_FISCAL_ITEM");
    DefTabela().GeneratorField = S("ID");
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_NOTA_FISCAL");
    // Joined columns carry LKP_ or IMP_ aliases so they don't collide with the item's own columns
    // from NtIt.*. LKP_PRODUTO prefers the item's own description to the product's, and LKP_CF
    // stays null unless the classification has eight characters. The \r ending each piece is the
    // only space between it and the next, so a new piece needs one too.
    DefTabela().SQL_Select =
        S("select NtIt.*, coalesce(IDs.DESCRICAO, Pr.DESCRICAO) LKP_PRODUTO, Pr.TIPO LKP_PRODUTO_TIPO,\r"
          "  Un.SIGLA LKP_SIGLA, Cf.CFOP LKP_CFOP, St.CODIGO LKP_SITUACAO_TRIB, UnT.SIGLA LKP_UNIDADE_TRIB,\r"
          "  ClsFsc.CODIGO LKP_CF_COD,\r"
          "  case when char_length(ClsFsc.CLASSIFICACAO) = 8 then ClsFsc.CLASSIFICACAO end LKP_CF,\r"
          "  Imp.ID IMP_ID, Imp.NRO_SEQUENCIA IMP_SEQUENCIA, Imp.NRO_ADICAO IMP_ADICAO,\r"
          "  Imp.VALOR_ADUANEIRO IMP_VALOR_ADUANEIRO, Pr.REFERENCIA LKP_REFERENCIA, CdBr.CODIGO_BARRA LKP_CODIGO_BARRA\r"
          "from NOTA_FISCAL_ITEM NtIt\r"
          "left join PRODUTO Pr on (Pr.ID = NtIt.FK_PRODUTO)\r"
          "left join ITEM_DESCRICAO IDs on (IDs.ID = NtIt.FK_ITEM_DESCRICAO)\r"
          "left join PRODUTO_UNIDADE Un on (Un.ID = NtIt.FK_PRODUTO_UNIDADE)\r"
          "left join PRODUTO_UNIDADE UnT on (UnT.ID = NtIt.FK_UNIDADE_TRIB)\r"
          "left join CFOP Cf on (Cf.ID = NtIt.FK_CFOP)\r"
          "left join SITUACAO_TRIB St on (St.ID = NtIt.FK_SITUACAO_TRIB)\r"
          "left join CLASSIFICACAO_FISCAL ClsFsc on (ClsFsc.ID = NtIt.FK_CLASSIFICACAO_FISCAL)\r"
          "left join NOTA_FISCAL_ITEM_IMPORTACAO Imp on (Imp.FK_NOTA_FISCAL_ITEM = NtIt.ID)\r"
          "left join PRODUTO_CODIGO_BARRA CdBr on (CdBr.ID = NtIt.FK_CODIGO_BARRA)\r"
          "where NtIt.FK_NOTA_FISCAL = :FK_NOTA_FISCAL and NtIt.TIPO = 0\r"
          "order by NtIt.SEQUENCIA, NtIt.ID");
    AddLookup(S("PRODUTO"), S("ID"), S("DESCRICAO"), S("FK_PRODUTO"), S("LKP_PRODUTO"), ftString, 120, QString(), true);
    AddLookup(S("PRODUTO"), S("ID"), S("TIPO"), S("FK_PRODUTO"), S("LKP_PRODUTO_TIPO"), ftInteger, 0);
    // CFOP, tax situation and classification are declared in both directions, key to code and code
    // to key, so whichever side is set, FieldOnChangeDefault can fill in the other.
    AddLookup(S("CFOP"), S("ID"), S("CFOP"), S("FK_CFOP"), S("LKP_CFOP"), ftString, 4, QString(), true);
    AddLookup(S("CFOP"), S("CFOP"), S("ID"), S("LKP_CFOP"), S("FK_CFOP"), ftInteger, 0, QString(), true);
    AddLookup(S("SITUACAO_TRIB"), S("ID"), S("CODIGO"), S("FK_SITUACAO_TRIB"), S("LKP_SITUACAO_TRIB"), ftString, 3,
              QString(), true);
    AddLookup(S("SITUACAO_TRIB"), S("CODIGO"), S("ID"), S("LKP_SITUACAO_TRIB"), S("FK_SITUACAO_TRIB"), ftInteger, 0,
              QString(), true);
    AddLookup(S("PRODUTO_UNIDADE"), S("ID"), S("SIGLA"), S("FK_PRODUTO_UNIDADE"), S("LKP_SIGLA"), ftString, 6, QString(),
              true);
    AddLookup(S("PRODUTO_UNIDADE"), S("ID"), S("SIGLA"), S("FK_UNIDADE_TRIB"), S("LKP_UNIDADE_TRIB"), ftString, 6,
              QString(), true);
    AddLookup(S("CLASSIFICACAO_FISCAL"), S("ID"), S("CODIGO"), S("FK_CLASSIFICACAO_FISCAL"), S("LKP_CF_COD"), ftInteger, 0);
    // Carries the same eight-character condition as the select, so a freshly chosen classification
    // and a loaded one show the same LKP_CF.
    AddLookup(S("CLASSIFICACAO_FISCAL"), S("ID"), S("CLASSIFICACAO"), S("FK_CLASSIFICACAO_FISCAL"), S("LKP_CF"), ftString,
              8, S("CHAR_LENGTH(CLASSIFICACAO)=8"));
    AddLookup(S("CLASSIFICACAO_FISCAL"), S("CLASSIFICACAO"), S("ID"), S("LKP_CF"), S("FK_CLASSIFICACAO_FISCAL"), ftInteger,
              0, S("CHAR_LENGTH(CLASSIFICACAO)=8"));
    AddLookup(S("CEST"), S("ID"), S("CODIGO"), S("FK_CEST"), S("LKP_CEST_COD"), ftString, 7);
    // A barcode, a reference or a unit typed picks its key (ChavePeloTexto).
    AddLookup(S("PRODUTO_CODIGO_BARRA"), S("ID"), S("CODIGO_BARRA"), S("FK_CODIGO_BARRA"), S("LKP_CODIGO_BARRA"), ftString,
              50);
    // Optional: a product without a reference is still the item's product.
    AddLookup(S("PRODUTO"), S("ID"), S("REFERENCIA"), S("FK_PRODUTO"), S("LKP_REFERENCIA"), ftString, 50,
              S("(Trim(REFERENCIA)<>'')"));
}

// Texts the operator types that pick a key: a barcode or a reference its product,
// a unit's code the unit. A text that names nothing clears the key. An empty text
// (a product without a reference, a barcode cleared by the product's own change)
// leaves the key alone, which a plain reverse lookup would not.
namespace {
// Texto is the field typed into. Its text is searched in Coluna of Tabela under Condicao, and the
// Resultado column of the row found goes to the item's Chave field.
struct TChaveDoTexto {
    const char *Texto, *Tabela, *Coluna, *Resultado, *Condicao, *Chave;
};
// A barcode resolves to its product, not to the barcode's own ID. FK_CODIGO_BARRA is settled
// afterwards by ProdutoEscolhido, which keeps the typed barcode if it is one of the product's.
constexpr TChaveDoTexto kChavesDoTexto[] = {
    {"LKP_CODIGO_BARRA", "PRODUTO_CODIGO_BARRA", "CODIGO_BARRA", "FK_PRODUTO", "", "FK_PRODUTO"},
    {"LKP_REFERENCIA", "PRODUTO", "REFERENCIA", "ID", "(Trim(REFERENCIA)<>'')", "FK_PRODUTO"},
    {"LKP_SIGLA", "PRODUTO_UNIDADE", "SIGLA", "ID", "", "FK_PRODUTO_UNIDADE"},
};
}  // namespace

// Handles a change in one of the three typed texts: finds its entry in the table, looks up the key
// inside the current transaction and writes it. Writing FK_PRODUTO this way sets off the product
// rules, just as if the key itself had been chosen.
void TMov_NotaFiscalItem::ChavePeloTexto(TField *pTexto)
{
    if (DtSet()->Status() != DtSetSt_Browsing || pTexto->AsString().isEmpty())
        return;
    for (const TChaveDoTexto &c : kChavesDoTexto) {
        if (pTexto->FieldName().compare(S(c.Texto), Qt::CaseInsensitive) != 0)
            continue;
        const Variant lChave = DefTabela().DataBase->GetLookup(pTexto->AsVariant(), S(c.Coluna), S(c.Tabela),
                                                               S(c.Resultado), S(c.Condicao), Transaction());
        TField *f = Campo(S(c.Chave));
        // Writes the key only if it really changes: nothing found clears only a filled key, and
        // finding 7 where 7 already stands does nothing. Without this test, retyping the same
        // reference would run ProdutoEscolhido again and overwrite the price and taxes already on
        // the row.
        if (lChave.IsNull() ? !f->IsNull() : f->IsNull() || f->AsInteger() != lChave.AsInteger())
            f->SetAsVariant(lChave);
    }
}

// Loads the items and then hands the same key values to each entity this one owns. These are the
// values the item select takes, so an owned entity must be able to load by the invoice's key, not
// by the ID of a single item.
void TMov_NotaFiscalItem::LoadFromDB(const std::vector<Variant> &pKeyValue)
{
    TBaseSistema::LoadFromDB(pKeyValue);
    for (TBaseSistema *d : ComponentsOf<TBaseSistema>())
        d->LoadFromDB(pKeyValue);
}

void TMov_NotaFiscalItem::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    // On from the start, so NcmEscolhido accepts only classifications with STATUS 0 until this is
    // switched off.
    FFiltraStatusNCM = true;
    // The import-declaration numbers the select joins (their row is written after the item's).
    DtSet()->OnBeforeCreateFields = [](TAbsDtSet *d) {
        // Each definition is added only if it isn't there yet, so a field is never defined twice
        // when the dataset already brings it.
        for (const char *c : {"IMP_ID", "IMP_SEQUENCIA", "IMP_ADICAO"})
            if (!d->FieldDefs().Find(S(c)))
                d->FieldDefs().Add(S(c), ftInteger, 0, false);
        if (!d->FieldDefs().Find(S("IMP_VALOR_ADUANEIRO")))
            d->FieldDefs().Add(S("IMP_VALOR_ADUANEIRO"), ftFloat, 0, false);
    };
}

// One callback shared by all item entities. The function-local static exists from its first use,
// whatever the order in which other static objects are built. It is empty until assigned, so it
// must be tested before it is called.
TMov_NotaFiscalItem::TAposEnviarItem &TMov_NotaFiscalItem::AposEnviarItem()
{
    static TAposEnviarItem f;
    return f;
}

// Connects the dataset and field events. The base creation has to come first, since the dataset
// and the fields must exist before they can be given handlers.
void TMov_NotaFiscalItem::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnAfterSendReg = [this](TAbsDtSet *, TRegStatus s) {
        if (AposEnviarItem())
            AposEnviarItem()(this, int(s));
    };
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    DtSet()->OnCalcReg = [this](TOperadorMatematico o) { DtSetCalcReg(o); };
    for (const char *c : {"IND_ESCALA_TIPO", "ISS_TIPO", "SUBS_TRIB_TIPO", "CREDPRESUMIDO_TIPO", "ICMS_TIPO_DIFERIMENTO"}) {
        TField *f = Campo(S(c));
        f->OnGetText = [this](TField *Sender, QString &Text, bool DisplayText) { FieldGetText(Sender, Text, DisplayText); };
        f->OnSetText = [this](TField *Sender, const QString &Text) { FieldSetText(Sender, Text); };
    }
    // Rule fields that this dataset doesn't have are skipped. A field must be listed in kRegras to
    // reach FieldOnChange at all: a new rule there without its field in the list would never run.
    for (const char *c : kRegras)
        if (TField *f = DtSet()->FindField(S(c)))
            f->OnChange = [this](TField *Sender) { FieldOnChange(Sender); };
    // This assignment replaces whatever handler the three text fields had. None of them is in
    // kRegras, so no rule handler from the loop above is lost.
    for (const TChaveDoTexto &c : kChavesDoTexto)
        Campo(S(c.Texto))->OnChange = [this](TField *Sender) { ChavePeloTexto(Sender); };
    // The kind given to new rows. It matches the TIPO = 0 filter of the select; a row saved with
    // another kind would not come back on the next load.
    FNtItTipo = 0;
}

// Fills a new item in two parts: values that need no invoice (kind, sequence, zeros), then those
// taken from the invoice's kind, company and CFOP. An item without an invoice stops after the
// first part.
void TMov_NotaFiscalItem::DataSetNewRecord(TDataSet *)
{
    if (DtSet()->Status() != DtSetSt_Browsing)
        return;
    // Defaults, not changes: the rules must not run on a row nobody typed yet.
    FPadroes = true;
    // Clears the flag on every way out, including the early return without an invoice and an
    // exception. Left set, it would keep the change rules switched off for all later typing.
    struct TFim {
        bool &F;
        ~TFim() { F = false; }
    } lFim{FPadroes};
    Campo(S("TIPO"))->SetAsInteger(FNtItTipo);
    // The next sequence is the highest one present plus 1, not the number of rows: items 1, 2 and
    // 5 give 6. Null sequences count as 0, so a first item gets 1. ValueAt reads rows by index,
    // which leaves the row being inserted as the current one.
    int lMaior = 0;
    TAbsDtSet *d = DtSet();
    for (int i = 0; i < d->RecordCount(); ++i)
        lMaior = qMax(lMaior, d->ValueAt(i, d->FieldByName(S("SEQUENCIA"))->Index()).IsNull()
                                  ? 0
                                  : d->ValueAt(i, d->FieldByName(S("SEQUENCIA"))->Index()).AsInteger());
    Campo(S("SEQUENCIA"))->SetAsInteger(lMaior + 1);
    Campo(S("TIPO_INFORMACAO_ADICIONAL"))->SetAsInteger(TNfInfrmcAdcns_Nenhum);
    for (const char *c : {"QUANTIDADE", "VALOR_UNITARIO", "DESCONTO_PERCENTUAL", "DESCONTO_VALOR", "ACRESCIMO_PERCENTUAL",
                          "ACRESCIMO_VALOR", "FRETE_VALOR", "SEGURO_VALOR", "IPI_PERCENTUAL", "ICMS_PERCENTUAL",
                          "ICMS_REDUCAO", "SUBS_TRIB_TIPO", "ICMS_TIPO_DIFERIMENTO", "ICMS_DESONERADO_TIPO",
                          "CREDPRESUMIDO_TIPO", "ICMS_ALIQUOTA_DIFERIMENTO", "ISS_TIPO"})
        Campo(S(c))->SetAsFloat(0);
    TMov_NotaFiscal *n = Nota();
    if (!n)
        return;
    Campo(S("FK_CFOP"))->SetAsVariant(n->Campo(S("FK_CFOP"))->AsVariant());
    DtSet()->FieldOnChangeDefault(Campo(S("FK_CFOP")));
    const int lTipo = n->Campo(S("LKP_TP_TIPO"))->AsInteger();
    if (lTipo == 12)
        Campo(S("FK_SITUACAO_TRIB"))->SetAsVariant(
            DefTabela().DataBase->GetLookup(Variant(S("100")), S("CODIGO"), S("SITUACAO_TRIB"), S("ID")));
    // Without a loaded configuration the company counts as outside Simples Nacional, so an invoice
    // with EMISSAO_TIPO 0 still gets the two RTC defaults. In the other cases both fields are
    // cleared together, which the pair check before a post accepts.
    const bool lSimples = GSysCfg() && GSysCfg()->Empresa(n->Campo(S("FK_EMPRESA"))->AsInteger())->RegimeApuracaoICMS ==
                                           CadRegICMS_SIMPLES_NACIONAL;
    if (!lSimples && n->Campo(S("EMISSAO_TIPO"))->AsInteger() == 0) {
        Campo(S("RTC_CST"))->SetAsString(S("000"));
        Campo(S("RTC_CCLASSTRIB"))->SetAsString(S("000001"));
    } else {
        Campo(S("RTC_CST"))->Clear();
        Campo(S("RTC_CCLASSTRIB"))->Clear();
    }
    for (const char *c : {"PIS_CST", "COFINS_CST"})
        if (Campo(S(c))->AsString().trimmed().isEmpty())
            Campo(S(c))->SetAsString(S("08"));
    // Kinds 1 and 2 take 03, kinds 0 and 3 take 53 whatever the field held, and another kind takes
    // 53 only when the field is still null.
    if (lTipo == 1 || lTipo == 2)
        Campo(S("IPI_CST"))->SetAsString(S("03"));
    else if (lTipo == 0 || lTipo == 3 || Campo(S("IPI_CST"))->IsNull())
        Campo(S("IPI_CST"))->SetAsString(S("53"));
    if (Campo(S("CSOSN"))->AsString().trimmed().isEmpty())
        Campo(S("CSOSN"))->SetAsString(S("900"));
}

// Reads a missing or null field as 0, so the formulas can add optional values such as freight
// without testing each one.
double TMov_NotaFiscalItem::Valor(const char *pCampo)
{
    TField *f = DtSet()->FindField(S(pCampo));
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

// Writes a derived value with the field's change event switched off; a field the dataset lacks is
// ignored. Since the write runs no rules, whatever depends on the value has to be recomputed by
// the caller.
void TMov_NotaFiscalItem::Escrever(const char *pCampo, const Variant &pValor)
{
    TField *f = DtSet()->FindField(S(pCampo));
    if (!f)
        return;
    // The value and its percentage must not recompute each other.
    struct TReliga {
        // Keeps the handler and puts it back in the destructor, even if the assignment throws. It
        // must be built before the handler is set to null, or it would restore the null and the
        // field's rules would stop running.
        TField *F;
        TFieldNotifyEvent Evento;
        ~TReliga() { F->OnChange = Evento; }
    } lReliga{f, f->OnChange};
    f->OnChange = nullptr;
    f->SetAsVariant(pValor);
}

void TMov_NotaFiscalItem::Escrever(const char *pCampo, double pValor)
{
    Escrever(pCampo, Variant(pValor));
}

// Runs the rules of one changed field in a fixed order: substitution CFOP, product, taxable unit,
// item total, then the derived values. Fields written directly with SetAs re-enter here under
// their own name if they are in kRegras; those written through Escrever don't.
void TMov_NotaFiscalItem::FieldOnChange(TField *Sender)
{
    const bool lNcm = Sender->FieldName().compare(S("LKP_CF"), Qt::CaseInsensitive) == 0 ||
                      Sender->FieldName().compare(S("FK_CLASSIFICACAO_FISCAL"), Qt::CaseInsensitive) == 0;
    // Rows in bulk handling, cleared fields and the defaults of a new row run no rules. The rules
    // below can therefore count on Sender having a value.
    if (DtSet()->Status() != DtSetSt_Browsing || Sender->IsNull() || FPadroes) {
        // A cleared or loaded NCM still refreshes (or clears) its lookups.
        if (lNcm)
            DtSet()->FieldOnChangeDefault(Sender);
        return;
    }
    if (lNcm) {
        NcmEscolhido(Sender);
        return;
    }
    TMov_NotaFiscal *n = Nota();
    if (!n)
        throw TExceptionErroInterno(S("Falha na implementação Master/Detail"));
    const QString lCampo = Sender->FieldName().toUpper();
    const auto Em = [&](std::initializer_list<const char *> pLista) {
        for (const char *c : pLista)
            if (lCampo == QLatin1String(c))
                return true;
        return false;
    };
    const int lTipo = n->Campo(S("LKP_TP_TIPO"))->AsInteger();
    const bool lAutomatico = n->Campo(S("CALCULO_TIPO"))->AsInteger() == 0;
    TAbsDataBase *b = DefTabela().DataBase;

    // On kind 1, a positive substitution value moves the item to one of the order type's four
    // substitution CFOPs. Product kinds 6 and 16 take the IND columns, and equal states of company
    // and party take the in-state one. Product kind 6 with different states, for example, reads
    // FK_CFOP_IND_INTERESTADUAL_ST.
    if (lCampo == QLatin1String("SUBS_TRIB_VALOR") && Sender->AsFloat() > 0 && lTipo == 1) {
        const int lProduto = Campo(S("LKP_PRODUTO_TIPO"))->AsInteger();
        const bool lMesmoEstado = n->Campo(S("LKP_EMPRESA_UF"))->AsString() == n->Campo(S("LKP_UF"))->AsString();
        const char *lColuna = lProduto == 6 || lProduto == 16
                                  ? (lMesmoEstado ? "FK_CFOP_IND_ESTADUAL_ST" : "FK_CFOP_IND_INTERESTADUAL_ST")
                                  : (lMesmoEstado ? "FK_CFOP_ESTADUAL_SUB_TRIB" : "FK_CFOP_INTERESTADUAL_SUB_TRIB");
        Campo(S("FK_CFOP"))->SetAsVariant(b->GetLookup(n->Campo(S("FK_TIPO_PEDIDO"))->AsVariant(), S("ID"),
                                                       S("TIPO_PEDIDO"), S(lColuna), QString(), Transaction()));
    }
    if (lCampo == QLatin1String("FK_PRODUTO"))
        ProdutoEscolhido(n);
    // Computed in every calculation type, since it stands outside the automatic block: a base of
    // 200.00 at 18 percent gives 36.00.
    if (Em({"ICMS_EF_BC", "ICMS_EF_PERCENTUAL"}))
        Escrever("ICMS_EF_VALOR", TPZ_Numeric::Arredondar(Valor("ICMS_EF_BC") * (Valor("ICMS_EF_PERCENTUAL") / 100), 2));
    if (Em({"VALOR_UNITARIO", "QUANTIDADE"}) && lTipo != 12)
        UnidadeTributaria();
    // Written with the change event on, unlike the derived values: the write re-enters this method
    // as TOTAL_ITEM, and that inner call recomputes discount, surcharge, IPI, ISS, PIS and COFINS.
    // Through Escrever they would stay at the figures of the former total.
    if (Em({"VALOR_UNITARIO", "QUANTIDADE"}))
        Campo(S("TOTAL_ITEM"))->SetAsFloat(TPZ_Numeric::ValorBruto(Valor("QUANTIDADE"), Valor("VALOR_UNITARIO")));

    // With CALCULO_TIPO 0, a percentage and its value follow each other. A new percentage or total
    // recomputes the value, and a typed value recomputes the percentage: on a total of 200.00, 10
    // percent gives a discount of 20.00, and typing 30.00 gives 15 percent. In other calculation
    // types the typed figures stay as they are.
    if (lAutomatico) {
        const double lTotal = Valor("TOTAL_ITEM");
        if (Em({"DESCONTO_PERCENTUAL", "TOTAL_ITEM"}))
            Escrever("DESCONTO_VALOR", TPZ_Numeric::Arredondar(TPZ_Numeric::GetValor(lTotal, Valor("DESCONTO_PERCENTUAL")), 2));
        if (Em({"DESCONTO_VALOR"}))
            Escrever("DESCONTO_PERCENTUAL", TPZ_Numeric::Arredondar(TPZ_Numeric::GetPerc(lTotal, Valor("DESCONTO_VALOR")), 2));
        // Base of the TRIBUTOS pair: 2 units at 50.00 with a surcharge of 5.00 and a discount of
        // 10.00 give 95.00. Freight and insurance stay out.
        const auto lBaseTributos = [&] {
            return Valor("VALOR_UNITARIO") * Valor("QUANTIDADE") + Valor("ACRESCIMO_VALOR") - Valor("DESCONTO_VALOR");
        };
        if (Em({"TRIBUTOS_PERCENTUAL", "VALOR_UNITARIO", "QUANTIDADE", "ACRESCIMO_VALOR", "DESCONTO_VALOR"}))
            Escrever("TRIBUTOS_VALOR", TPZ_Numeric::Arredondar(TPZ_Numeric::GetValor(lBaseTributos(), Valor("TRIBUTOS_PERCENTUAL")), 2));
        if (Em({"TRIBUTOS_VALOR"}))
            Escrever("TRIBUTOS_PERCENTUAL", TPZ_Numeric::Arredondar(TPZ_Numeric::GetPerc(lBaseTributos(), Valor("TRIBUTOS_VALOR")), 2));
        if (Em({"ACRESCIMO_PERCENTUAL", "TOTAL_ITEM"}))
            Escrever("ACRESCIMO_VALOR", TPZ_Numeric::Arredondar(TPZ_Numeric::GetValor(lTotal, Valor("ACRESCIMO_PERCENTUAL")), 2));
        if (Em({"ACRESCIMO_VALOR"}))
            Escrever("ACRESCIMO_PERCENTUAL", TPZ_Numeric::Arredondar(TPZ_Numeric::GetPerc(lTotal, Valor("ACRESCIMO_VALOR")), 2));
        // Must come after the discount and surcharge steps, whose new values it adds up. A total
        // of 100.00 plus 5.00 surcharge, 10.00 freight and 2.00 insurance, less 7.00 discount,
        // gives a base of 110.00, and 10 percent gives an IPI of 11.00. A typed IPI_BASE is
        // replaced by this sum as well.
        if (Em({"IPI_BASE", "IPI_PERCENTUAL", "TOTAL_ITEM", "DESCONTO_VALOR", "DESCONTO_PERCENTUAL", "ACRESCIMO_VALOR",
                "ACRESCIMO_PERCENTUAL", "FRETE_VALOR", "SEGURO_VALOR"})) {
            const double lBase = lTotal + Valor("ACRESCIMO_VALOR") + Valor("FRETE_VALOR") + Valor("SEGURO_VALOR") -
                                 Valor("DESCONTO_VALOR");
            Escrever("IPI_BASE", lBase);
            Escrever("IPI_VALOR", TPZ_Numeric::Arredondar(TPZ_Numeric::GetValor(lBase, Valor("IPI_PERCENTUAL")), 2));
            // A zero rate also resets the CST: 53 on kinds 0 and 3, 03 on kinds 1 and 2. Other
            // kinds keep the one they have.
            if (Valor("IPI_PERCENTUAL") == 0) {
                if (lTipo == 0 || lTipo == 3)
                    Escrever("IPI_CST", Variant(S("53")));
                else if (lTipo == 1 || lTipo == 2)
                    Escrever("IPI_CST", Variant(S("03")));
            }
        }
        if (Em({"IPI_VALOR"})) {
            // The discount stays in this base: a rate typed from the document's figures.
            const double lBase = lTotal + Valor("ACRESCIMO_VALOR") + Valor("FRETE_VALOR") + Valor("SEGURO_VALOR");
            const double lPerc = TPZ_Numeric::GetPerc(lBase, Valor("IPI_VALOR"));
            // The rate is replaced only when it differs at one decimal place, so cents rounded in
            // the typed value don't disturb it. With a rate of 10 on a base of 100.00, typing
            // 10.02 keeps 10, while typing 10.30 changes it to 10.3.
            if (TPZ_Numeric::Arredondar(Valor("IPI_PERCENTUAL"), 1) != TPZ_Numeric::Arredondar(lPerc, 1))
                Escrever("IPI_PERCENTUAL", TPZ_Numeric::Arredondar(lPerc, CasasIPI()));
        }
        if (Em({"ISS_PERCENTUAL", "TOTAL_ITEM"}))
            Escrever("ISS_VALOR", TPZ_Numeric::Arredondar(TPZ_Numeric::GetValor(lTotal, Valor("ISS_PERCENTUAL")), 2));
        if (Em({"ISS_VALOR"}))
            Escrever("ISS_PERCENTUAL", TPZ_Numeric::Arredondar(TPZ_Numeric::GetPerc(lTotal, Valor("ISS_VALOR")), 2));
        // PIS and COFINS share one base: total plus surcharge less discount, without freight or
        // insurance. Typing a base or a value recomputes both from the rate, so in automatic
        // calculation the rate is the figure that decides.
        const double lBasePisCofins = TPZ_Numeric::Arredondar(lTotal + Valor("ACRESCIMO_VALOR") - Valor("DESCONTO_VALOR"), 2);
        if (Em({"COFINS_ALIQUOTA", "COFINS_VALOR", "COFINS_BASE", "TOTAL_ITEM"})) {
            Escrever("COFINS_BASE", lBasePisCofins);
            Escrever("COFINS_VALOR", TPZ_Numeric::Arredondar(TPZ_Numeric::GetValor(lBasePisCofins, Valor("COFINS_ALIQUOTA")), 2));
        }
        if (Em({"PIS_ALIQUOTA", "PIS_VALOR", "PIS_BASE", "TOTAL_ITEM"})) {
            Escrever("PIS_BASE", lBasePisCofins);
            Escrever("PIS_VALOR", TPZ_Numeric::Arredondar(TPZ_Numeric::GetValor(lBasePisCofins, Valor("PIS_ALIQUOTA")), 2));
        }
    }
    // ExigirCampo takes the condition that must hold, hence the outer negation: a filled
    // IND_ESCALA_CNPJ has to pass the validation. An empty one passes here and is left to the
    // check before the post.
    ExigirCampo(!(lCampo == QLatin1String("IND_ESCALA_CNPJ") && !Sender->AsString().trimmed().isEmpty() &&
                  !TPZ_Validacao::CNPJ_CPF_Valido(Sender->AsString())), Sender, S("CNPJ Inválido"));
}

// Checks a chosen NCM against CLASSIFICACAO_FISCAL, whether it came as text in LKP_CF or as a key,
// and clears the field when no row qualifies. Both ways meet the same conditions, so a key set by
// the product rules is held to the same standard as a typed code.
void TMov_NotaFiscalItem::NcmEscolhido(TField *Sender)
{
    // Only an eight-digit NCM, and with the filter on only an active one, is an item's.
    QString lCondicao = S("CHAR_LENGTH(CLASSIFICACAO) = 8");
    if (FFiltraStatusNCM)
        lCondicao += S(" and STATUS = 0");
    const bool lTexto = Sender->FieldName().compare(S("LKP_CF"), Qt::CaseInsensitive) == 0;
    // Searches and returns the same column, so a result proves that the row exists under the
    // condition; for a typed text it is also the value written back.
    const Variant lAchado = DefTabela().DataBase->GetLookup(
        Sender->AsVariant(), lTexto ? S("CLASSIFICACAO") : S("ID"), S("CLASSIFICACAO_FISCAL"),
        lTexto ? S("CLASSIFICACAO") : S("ID"), lCondicao, Transaction(), false);
    const bool lExiste = !lAchado.IsNull() && !lAchado.IsEmpty() && !lAchado.AsString().trimmed().isEmpty();
    {
        TCampoDesligado lDesligado(Sender);
        if (!lExiste)
            Sender->Clear();
        else if (lTexto)
            Sender->SetAsVariant(lAchado);
    }
    // Runs after the block has closed and the field holds its final value, so the counterpart
    // follows it: a refused text clears the key too.
    DtSet()->FieldOnChangeDefault(Sender);
}

// Fills the item from its newly chosen product: price, rates, tax situation, barcode,
// classification and unit. The invoice's kind decides the source, the supplier's record for 1 and
// 3 or the price table for 0 and 2. Fields are written with their events on, so a new
// VALOR_UNITARIO, for instance, recomputes the total and all that hangs on it.
void TMov_NotaFiscalItem::ProdutoEscolhido(TMov_NotaFiscal *n)
{
    TAbsDataBase *b = DefTabela().DataBase;
    TAbsTransaction *t = Transaction();
    const int lTipo = n->Campo(S("LKP_TP_TIPO"))->AsInteger();
    const Variant lProduto = Campo(S("FK_PRODUTO"))->AsVariant();
    const TProdutoFiscalDetalhe lFiscal =
        T_ProdutoFiscal::GetDadosProdutoFiscal(lProduto.AsInteger(), n->Campo(S("FK_EMPRESA"))->AsInteger());
    // The select prefers this description to the product's own name, so one left from the former
    // product would label the new one.
    Campo(S("FK_ITEM_DESCRICAO"))->Clear();
    const Variant lTipoPedido = n->Campo(S("FK_TIPO_PEDIDO"))->AsVariant();
    if (lTipo == 11)
        Campo(S("FK_SITUACAO_TRIB"))->SetAsVariant(
            b->GetLookup(lTipoPedido, S("ID"), S("TIPO_PEDIDO"), S("FK_SITUACAO_TRIB_DEFAULT"), QString(), t));
    Campo(S("BENEFICIO_CODIGO"))->SetAsString(lFiscal.CodigoBeneficio);
    // A type of 0 clears the CNPJ, so the manufacturer of a former product doesn't stay on the
    // row.
    const auto lEscala = [&] {
        Campo(S("IND_ESCALA_TIPO"))->SetAsInteger(int(lFiscal.IndEscalaTipo));
        if (int(lFiscal.IndEscalaTipo) != 0)
            Campo(S("IND_ESCALA_CNPJ"))->SetAsString(lFiscal.IndEscalaCNPJ);
        else
            Campo(S("IND_ESCALA_CNPJ"))->Clear();
    };
    const double lCasasIPI = CasasIPI();
    if (lTipo == 1 || lTipo == 3) {
        lEscala();
        const QString lUf = n->Campo(S("LKP_UF"))->AsString();
        // The state's ICMS rate applies unless the party's REGIME_APURACAO_ICMS is 2 or the
        // invoice has no state. If ICMS_UF has no row for the pair, the rate already on the item
        // stays.
        if (!n->Campo(S("LKP_UF"))->IsNull() &&
            Inteiro(b->GetLookup(n->Campo(S("FK_CADASTRO"))->AsVariant(), S("ID"), S("CADASTRO"),
                                 S("REGIME_APURACAO_ICMS"), QString(), t)) != 2) {
            const Variant lAliq = LeituraNota::Valor(b, t,
                                        S("select IUF.ICMS_PERCENTUAL from ICMS_UF IUF inner join ICMS I on (IUF.FK_ICMS = "
                                          "I.ID) where IUF.FK_ICMS = :P1 and IUF.UF = :P2"),
                                        {Variant(lFiscal.FK_ICMS), Variant(lUf)});
            if (!lAliq.IsNull())
                Campo(S("ICMS_PERCENTUAL"))->SetAsVariant(lAliq);
        }
        const std::vector<Variant> lForn =
            Linha(b, t, S("select PRECO_COMPRA, IPI_PERCENTUAL from PRODUTO_FORNECEDOR where FK_PRODUTO = :P1 and "
                          "FK_FORNECEDOR = :P2"),
                  {lProduto, n->Campo(S("FK_CADASTRO"))->AsVariant()});
        if (!n->CalculaIPI())
            Campo(S("IPI_PERCENTUAL"))->SetAsFloat(0);
        else if (!lForn.empty() && !lForn[1].IsNull())
            Campo(S("IPI_PERCENTUAL"))->SetAsFloat(TPZ_Numeric::Arredondar(lForn[1].AsDouble(), lCasasIPI));
        // Three outcomes: a supplier row with a price sets it, a row with a null price leaves the
        // unit value as it is, and no row at all sets 0 and warns, while the rest of the product
        // is still filled in.
        if (!lForn.empty() && !lForn[0].IsNull())
            Campo(S("VALOR_UNITARIO"))->SetAsVariant(lForn[0]);
        else if (lForn.empty()) {
            Campo(S("VALOR_UNITARIO"))->SetAsFloat(0);
            TPortaMensagem::Avisar(S("Este Produto não pertence ao Fornecedor selecionado !"));
        }
    }
    if (lTipo == 0 || lTipo == 2) {
        if (n->Campo(S("FK_TABELA_PRECO"))->IsNull()) {
            // The product is cleared before the refusal, so the row isn't left with a product that
            // got no price. This write re-enters FieldOnChange, which returns at once on a null
            // field.
            Campo(S("FK_PRODUTO"))->Clear();
            TFieldHelper::Recusar(
                n->Campo(S("FK_TABELA_PRECO")),
                S("Não é possivel lançar o valor unitario, pois o Campo Tabela de Preço está em branco!"));
        }
        const Variant lPreco = LeituraNota::Valor(b, t, S("select VALOR from PRODUTO_PRECO where FK_PRODUTO = :P1 and FK_TABELA_PRECO = :P2"),
                                     {lProduto, n->Campo(S("FK_TABELA_PRECO"))->AsVariant()});
        Campo(S("VALOR_UNITARIO"))->SetAsFloat(Real(lPreco));
        // A CST is replaced only when the product has one, so the new row's default survives; the
        // rates are written in either case, even when they are 0.
        if (!lFiscal.IPICST.trimmed().isEmpty())
            Campo(S("IPI_CST"))->SetAsString(lFiscal.IPICST);
        Campo(S("IPI_PERCENTUAL"))->SetAsFloat(n->CalculaIPI() ? TPZ_Numeric::Arredondar(lFiscal.IPIPercentual, lCasasIPI) : 0);
        if (!lFiscal.PISCST.trimmed().isEmpty())
            Campo(S("PIS_CST"))->SetAsString(lFiscal.PISCST);
        Campo(S("PIS_ALIQUOTA"))->SetAsFloat(lFiscal.PISPercentual);
        if (!lFiscal.ConfisCST.trimmed().isEmpty())
            Campo(S("COFINS_CST"))->SetAsString(lFiscal.ConfisCST);
        Campo(S("COFINS_ALIQUOTA"))->SetAsFloat(lFiscal.ConfisPercentual);
    }
    if (lTipo != 0) {
        // Kinds other than 0 take the tax situation of the order type. It is written as a code,
        // and FieldOnChangeDefault then finds its key; a blank code leaves the item's situation
        // alone.
        const QString lCodigo =
            Texto(LeituraNota::Valor(b, t, S("select S.CODIGO from TIPO_PEDIDO T left join SITUACAO_TRIB S on (S.ID = "
                                "T.FK_SITUACAO_TRIB_DEFAULT) where T.ID = :P1"),
                        {lTipoPedido}));
        if (!lCodigo.isEmpty()) {
            Campo(S("LKP_SITUACAO_TRIB"))->SetAsString(lCodigo);
            DtSet()->FieldOnChangeDefault(Campo(S("LKP_SITUACAO_TRIB")));
        }
    } else {
        // On kind 0 the states of company and party choose between the product's in-state and
        // interstate CST. The origin digit goes in front to form the three-digit code: origin 1
        // with CST 60 gives 160.
        const bool lInterestadual = n->Campo(S("LKP_EMPRESA_UF"))->AsString() != n->Campo(S("LKP_UF"))->AsString();
        const QString lCst = lInterestadual ? lFiscal.ICMSCSTInterEstadual : lFiscal.ICMSCSTInterno;
        if (!lCst.trimmed().isEmpty()) {
            Campo(S("LKP_SITUACAO_TRIB"))->SetAsString(QString::number(int(lFiscal.OrigemMercadoria)) + lCst.trimmed());
            DtSet()->FieldOnChangeDefault(Campo(S("LKP_SITUACAO_TRIB")));
        }
    }
    // The barcode typed or scanned, read before the former one gives way below.
    const QString lBarraDigitada = Campo(S("LKP_CODIGO_BARRA"))->AsString();
    // A barcode of the former product gives way to the new product's unit barcode.
    TField *lBarra = Campo(S("FK_CODIGO_BARRA"));
    if (!lBarra->IsNull() &&
        Inteiro(b->GetLookup(lBarra->AsVariant(), S("ID"), S("PRODUTO_CODIGO_BARRA"), S("FK_PRODUTO"), QString(), t)) !=
            lProduto.AsInteger())
        lBarra->SetAsVariant(LeituraNota::Valor(b, t, S("select first 1 ID from PRODUTO_CODIGO_BARRA where FK_PRODUTO = :P1 and "
                                           "COD_BAR_CAIXA = 'N' order by ID"),
                                   {lProduto}));
    // The barcode typed, when it is one of the new product's, is the one kept. The text
    // follows the key only while the operator works the row.
    if (DtSet()->Status() == DtSetSt_Browsing && !lBarraDigitada.isEmpty())
        lBarra->SetAsVariant(LeituraNota::Valor(b, t, S("select first 1 ID from PRODUTO_CODIGO_BARRA where FK_PRODUTO = :P1 and "
                                                    "CODIGO_BARRA = :P2"),
                                            {lProduto, Variant(lBarraDigitada)}));
    // Last resort when there is still no key: the product's highest code in descending text order,
    // box barcodes included. A product without barcodes leaves the field null.
    if (lBarra->IsNull())
        lBarra->SetAsVariant(LeituraNota::Valor(b, t, S("select first 1 ID from PRODUTO_CODIGO_BARRA where FK_PRODUTO = :P1 order by "
                                           "CODIGO_BARRA desc"),
                                   {lProduto}));
    const std::vector<Variant> lProdutoLinha =
        Linha(b, t, S("select FK_CLASSIFICACAO_FISCAL, FK_CEST, FK_PRODUTO_UNIDADE from PRODUTO where ID = :P1"), {lProduto});
    if (!lProdutoLinha.empty()) {
        // This write passes through NcmEscolhido when the item is in browsing status, so a product
        // whose classification isn't eight characters long, or is inactive while the filter is on,
        // leaves the item without an NCM.
        Campo(S("FK_CLASSIFICACAO_FISCAL"))->SetAsVariant(lProdutoLinha[0]);
        Campo(S("FK_CEST"))->SetAsVariant(lProdutoLinha[1]);
        // The product's unit, as billing takes it.
        Campo(S("FK_PRODUTO_UNIDADE"))->SetAsVariant(lProdutoLinha[2]);
    }
    Campo(S("FK_CODIGO_ENQUADRAMENTO_IPI"))
        ->SetAsVariant(LeituraNota::Valor(b, t, S("select first 1 FK_CODIGO_ENQUADRAMENTO_IPI from PRODUTO_FISCAL where FK_PRODUTO = "
                                     ":P1 and FK_PRODUTO_FISCAL_GRUPO = :P2"),
                             {lProduto, Variant(lFiscal.FK_ProdutoFiscalGrupo)}));
    // Repeated here for all kinds, since the earlier call runs only for 1 and 3.
    lEscala();
    // The callback is optional and comes this late so that it finds price, taxes, barcode and unit
    // already filled in.
    if (lTipo == 0 && OnInsereDetalhamento)
        OnInsereDetalhamento();
    DtSet()->FieldOnChangeDefault(Campo(S("FK_PRODUTO")));
}

// Derives the taxable unit, quantity, unit value and EAN from the commercial quantity and price.
// The results go through Escrever, so they run no rules and can't lead back here.
void TMov_NotaFiscalItem::UnidadeTributaria()
{
    TAbsDataBase *b = DefTabela().DataBase;
    const std::vector<Variant> l =
        Linha(b, Transaction(), TUnidadeTributaria::Select(), {Campo(S("FK_PRODUTO"))->AsVariant()});
    // Without a product row an empty TLinha is converted, so the fields are still refreshed and
    // nothing of a former product's unit remains in FK_UNIDADE_TRIB.
    const TUnidadeTributaria::TLinha lLinha =
        l.empty() ? TUnidadeTributaria::TLinha() : TUnidadeTributaria::Linha(l[0], l[1], l[2], l[3], l[4], l[5]);
    const TUnidadeTributaria::TValores v =
        TUnidadeTributaria::Converter(lLinha, Valor("QUANTIDADE"), Valor("VALOR_UNITARIO"), [this] {
            // Identifies the item to the converter as sequence, dash and product, such as
            // "3-PARAFUSO ", and is built only if the converter calls for it.
            return Campo(S("SEQUENCIA"))->AsString() + S("-") + Campo(S("LKP_PRODUTO"))->AsString() + S(" ");
        });
    Escrever("FK_UNIDADE_TRIB", v.Unidade);
    // A kind that converts nothing, and an EAN that is no GTIN, leave the typed values.
    if (v.Quantidade)
        Escrever("TRIB_QUANTIDADE", *v.Quantidade);
    if (v.ValorUnitario)
        Escrever("TRIB_VALOR_UNIT", *v.ValorUnitario);
    if (!v.Utiliza || v.EanValido)
        Escrever("TRIB_EAN", Variant(v.Ean));
}

// Last gate before an item is posted. The checks come first and throw on the first failure; then
// numbers are rounded, null decimals become 0 and, for the invoices that qualify, the taxes are
// recomputed from those final figures.
void TMov_NotaFiscalItem::DataSetBeforePost(TDataSet *)
{
    if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    TMov_NotaFiscal *n = Nota();
    const int lTipo = n ? n->Campo(S("LKP_TP_TIPO"))->AsInteger() : 0;
    // Kinds 6 and 15 post their items without checks, rounding, zero filling or tax recompute.
    if (n && (lTipo == 6 || lTipo == 15))
        return;
    const bool lImportando = n && n->ImportandoDados();
    ExigirCampo(S("FK_PRODUTO"), S("Informe o produto!"));
    TField *lChave = DtSet()->FindField(S("REF_CHAVEACESSO"));
    TField *lNItem = DtSet()->FindField(S("REF_NITEM"));
    if (lChave && lNItem && !lChave->AsString().trimmed().isEmpty() && lNItem->AsInteger() == 0)
        throw TExceptionValidacao(S("Quando houver referenciamento de itens de outro Documento Fiscal Eletrônico, o "
                                    "preenchimento da sequência é obrigatório."));
    if (!lImportando)
        ExigirCampo(S("QUANTIDADE"), S("Informe a quantidade!"));
    // An import may bring items without a quantity, and without a unit value unless the invoice is
    // of kind 12, where the value is demanded even then.
    if (lTipo == 12 || !lImportando)
        ExigirCampo(S("VALOR_UNITARIO"), S("Informe o valor unitario!"));
    if (lTipo == 12 && !lImportando) {
        if (TField *f = DtSet()->FindField(S("IMP_SEQUENCIA")))
            ExigirCampo(f, S("Preencher a Sequencia!"));
        if (TField *f = DtSet()->FindField(S("IMP_ADICAO")))
            ExigirCampo(f, S("Preencher a Adição!"));
    }
    ExigirCampo(S("FK_CFOP"), S("Preencher o CFOP!"));
    // A sale item takes its taxes from the product's frame in the company's group: none, no taxes.
    if (n && !lImportando && lTipo == TpPedTp_Venda)
        TOtr_FaturamentoFiscal::ExigirFiscalDosProdutos(DefTabela().DataBase, Transaction(), n->Campo(S("FK_EMPRESA"))->AsInteger(),
                                                        {Campo(S("FK_PRODUTO"))->AsInteger()});
    // Regimes 2 and 4 may leave the tax situation empty. Without an invoice or a loaded
    // configuration the regime is unknown and nothing is demanded.
    if (n && GSysCfg()) {
        const int lRegime = int(GSysCfg()->Empresa(n->Campo(S("FK_EMPRESA"))->AsInteger())->RegimeApuracaoICMS);
        if (lRegime != 2 && lRegime != 4)
            ExigirCampo(S("FK_SITUACAO_TRIB"), S("Preencher a Situação tributária!"));
    }
    ExigirCampo(S("FK_PRODUTO_UNIDADE"), S("Preencher a Unidade!"));
    // Choosing a taxable unit makes its quantity and unit value mandatory; without a unit neither
    // is asked for.
    if (!Campo(S("FK_UNIDADE_TRIB"))->IsNull()) {
        ExigirCampo(S("TRIB_QUANTIDADE"), S("Preencher a Quantidade Trib.!"));
        ExigirCampo(S("TRIB_VALOR_UNIT"), S("Preencher o Valor Unitário Trib.!"));
    }
    TField *lCst = Campo(S("RTC_CST"));
    TField *lClass = Campo(S("RTC_CCLASSTRIB"));
    // Only a complete pair is looked up in RTC_CLASSTRIB. The query yields 1 when the pair exists
    // and null when it doesn't; a row with either field null passes.
    if (!lCst->IsNull() && !lClass->IsNull() &&
        LeituraNota::Valor(DefTabela().DataBase, Transaction(), S("select first 1 1 from RTC_CLASSTRIB where CST = :P1 and CCLASSTRIB = :P2"),
              {lCst->AsVariant(), lClass->AsVariant()})
            .IsNull())
        throw TExceptionValidacao(S("Combinação de CST e cClassTrib de IBS e CBS Invalida!"));
    // A rate of 40 passes and 40.01 is refused, except on an invoice with NFE_EMISSAO_FINALIDADE
    // 2, where a higher rate is accepted.
    ExigirCampo(!(Valor("ICMS_PERCENTUAL") > 40 && !(n && n->Campo(S("NFE_EMISSAO_FINALIDADE"))->AsInteger() == 2)),
                Campo(S("ICMS_PERCENTUAL")), S("Aliquota de icms invalida!"));
    TField *lSt = Campo(S("SUBS_TRIB_TIPO"));
    // Null, 0 and 1 pass; any other code is refused.
    ExigirCampo(!(!lSt->IsNull() && lSt->AsInteger() != 0 && lSt->AsInteger() != 1), lSt,
                S("Tipo de ICMS ST inválido!"));
    if (!Campo(S("IND_ESCALA_TIPO"))->IsNull() && Campo(S("IND_ESCALA_TIPO"))->AsInteger() == 1) {
        // An unfilled input mask still holds its dots and dash, so it counts as blank along with
        // the empty text.
        const QString lCnpj = Campo(S("IND_ESCALA_CNPJ"))->AsString().trimmed();
        ExigirCampo(!(lCnpj.isEmpty() || lCnpj == QLatin1String(".   .   -")), Campo(S("IND_ESCALA_CNPJ")),
                    S("Preencher o CNPJ do Fabricante da Mercadoria!"));
    }
    // Money to 2 places, quantities to 4, unit values to 10.
    Campo(S("QUANTIDADE"))->SetAsFloat(TPZ_Numeric::Arredondar(Valor("QUANTIDADE"), 4));
    // Both values are written with their change events on, so the total and the figures derived
    // from it can follow the rounded numbers.
    Campo(S("VALOR_UNITARIO"))->SetAsFloat(TPZ_Numeric::Arredondar(Valor("VALOR_UNITARIO"), 10));
    // Null decimals become 0 so that arithmetic on them, in the tax recompute or in SQL, doesn't
    // turn null. This has to come after the checks, which would otherwise find zeros where the
    // operator left a field empty. Read-only fields are skipped because they can't be assigned.
    for (int i = 0; i < DtSet()->Fields().Count(); ++i) {
        TField *f = DtSet()->Fields()[i];
        if ((f->DataType() == ftBCD || f->DataType() == ftFMTBcd) && f->IsNull() && !f->ReadOnly())
            f->SetAsFloat(0);
    }
    // The automatic recompute is for invoices with CALCULO_TIPO, EMISSAO_TIPO and STATUS all 0 and
    // of kind 0, 10, 11 or 23. Kind 11 also needs REMESSA_CALCULA_ST set to S on its order type.
    // The other items post with the figures they already have.
    if (!n || n->Campo(S("CALCULO_TIPO"))->AsInteger() != 0 || n->Campo(S("EMISSAO_TIPO"))->AsInteger() != 0 ||
        n->Campo(S("STATUS"))->AsInteger() != 0 || !(lTipo == 0 || lTipo == 10 || lTipo == 11 || lTipo == 23))
        return;
    if (lTipo == 11 && Texto(DefTabela().DataBase->GetLookup(n->Campo(S("FK_TIPO_PEDIDO"))->AsVariant(), S("ID"),
                                                              S("TIPO_PEDIDO"), S("REMESSA_CALCULA_ST"), QString(),
                                                              Transaction())) != QLatin1String("S"))
        return;
    TOtr_NotaFiscalRecalculoAutomatico::Execute(n, this);
}

// A null field shows an empty text, so it can't be mistaken for one that holds code 0.
void TMov_NotaFiscalItem::FieldGetText(TField *Sender, QString &Text, bool)
{
    const QStringList *l = ListaDoCampo(Sender);
    Text = Sender->IsNull() || !l ? QString() : NotaFiscalTextos::Texto(*l, Sender->AsInteger());
}

// The reverse of FieldGetText: an empty text clears the field, a text from the list stores its
// code, and a text outside the list gives a negative code and leaves the field as it was.
void TMov_NotaFiscalItem::FieldSetText(TField *Sender, const QString &Text)
{
    if (Text.isEmpty()) {
        Sender->Clear();
        return;
    }
    if (const QStringList *l = ListaDoCampo(Sender)) {
        const int c = NotaFiscalTextos::Codigo(*l, Text);
        if (c >= 0)
            Sender->SetAsInteger(c);
    }
}

// Adds or removes an item field that Acumular must leave out of the header totals. Names are kept
// in upper case, to match the tables above, and without duplicates, so one removal undoes any
// number of additions.
void TMov_NotaFiscalItem::DtSetCalcRegExcecao(const QString &pField, TOperadorLista pOperadorLista)
{
    const QString lNome = pField.toUpper();
    if (pOperadorLista == TOpAdd) {
        if (!FDtSetCalcRegExcecoes.contains(lNome))
            FDtSetCalcRegExcecoes << lNome;
    } else if (pOperadorLista == TOpRmv) {
        FDtSetCalcRegExcecoes.removeAll(lNome);
    }
}

// Adds the item's value, times pSinal, to one header total. A missing, null or zero value causes
// no write to the header. Currency is fixed-point, so adding and later subtracting the same value
// brings the total back to exactly the same figure, which double wouldn't guarantee.
void TMov_NotaFiscalItem::Acumular(const char *pItem, const char *pNota, int pSinal)
{
    if (FDtSetCalcRegExcecoes.contains(S(pItem)))
        return;
    TField *lItem = DtSet()->FindField(S(pItem));
    if (!lItem || lItem->IsNull())
        return;
    const ::Currency lValor = lItem->AsCurrency();
    if (lValor == ::Currency(0))
        return;
    TField *lTotal = Nota()->Campo(S(pNota));
    lTotal->SetAsCurrency(lTotal->AsCurrency() + lValor * pSinal);
}

// Keeps the header totals running as item rows come and go: Soma puts the current row's values in,
// Subtrai takes them out. For an item that goes from 100.00 to 120.00 under a total of 500.00,
// subtracting the old row and adding the new one gives 400.00, then 520.00.
void TMov_NotaFiscalItem::DtSetCalcReg(TOperadorMatematico pOperador)
{
    TMov_NotaFiscal *n = Nota();
    if (!n)
        return;
    // PermitirRateio stays off while the totals are written and is set to true on every way out,
    // the throw below included, whatever it was before.
    struct TRestaura {
        TMov_NotaFiscal *N;
        ~TRestaura() { N->SetPermitirRateio(true); }
    } lRestaura{n};
    n->SetPermitirRateio(false);
    int lSinal = 0;
    if (pOperador == Soma)
        lSinal = 1;
    else if (pOperador == Subtrai)
        lSinal = -1;
    else
        throw TExceptionErroInterno(S("Recurso não disponível!"));
    // An invoice without an owner, or one that TOtr_CopiaNotaFiscal is building, keeps its totals
    // untouched.
    if (!n->Owner() || n->Owner()->ClassName() == QLatin1String("TOtr_CopiaNotaFiscal"))
        return;
    if (n->DtSet()->State() != dsEdit && n->DtSet()->State() != dsInsert)
        n->Editar();
    // An invoice that totals without taxes has them zeroed by the database.
    const bool lSemImpostos = n->Campo(S("CALCULO_TIPO"))->AsInteger() == 2;
    const auto lPares = [&](const auto &pLista) {
        for (const TParTotal &p : pLista)
            if (!(lSemImpostos && p.Imposto))
                Acumular(p.Item, p.Nota, lSinal);
    };
    lPares(kRateados);
    // Subtracting takes the adjustments out before the product total, and adding puts them in
    // after it. At no moment between the writes does the header hold an item's discount without
    // the product value it was given on.
    if (lSinal < 0)
        lPares(kAjustes);
    Acumular("TOTAL_ITEM", "TOTAL_PRODUTO", lSinal);
    if (lSinal > 0)
        lPares(kAjustes);
    lPares(kImpostos);
}

// Runs pPasso with the controls off and the dataset in handling status, where the item's change
// rules and post checks don't run. The step can therefore write plain values row by row. On an
// empty dataset pPasso isn't called.
void TMov_NotaFiscalItem::EmLote(const std::function<void()> &pPasso)
{
    TAbsDtSet *d = DtSet();
    if (d->IsEmpty())
        return;
    const TBookmark lMarca = d->GetBookmark();
    d->DisableControls();
    const TDtSetStatus lStatus = d->Status();
    d->SetStatus(DtSetSt_Handling);
    struct TVolta {
        TAbsDtSet *D;
        TBookmark Marca;
        TDtSetStatus Status;
        // Runs on an exception too. The cursor goes back while the dataset is still in handling
        // status and the controls are enabled last, so the screen sees only the final position. A
        // deleted row's bookmark is no longer valid and is skipped. A nested call ends in browsing
        // status, not in handling.
        ~TVolta()
        {
            if (D->BookmarkValid(Marca))
                D->GotoBookmark(Marca);
            D->SetStatus(Status == DtSetSt_Handling ? DtSetSt_Browsing : Status);
            D->EnableControls();
        }
    } lVolta{d, lMarca, lStatus};
    pPasso();
}

// Shares pValorTotal among the items in proportion to TOTAL_ITEM and stores each share in pField.
// One pass adds up the weights, a second writes the rounded shares, and the rounding difference is
// then settled from the last item backwards, so the shares add up to the amount.
void TMov_NotaFiscalItem::AtualizaRateio(double pValorTotal, const QString &pField)
{
    EmLote([&] {
        TAbsDtSet *d = DtSet();
        ::Currency T;
        for (d->First(); !d->Eof(); d->Next())
            T = T + Campo(S("TOTAL_ITEM"))->AsCurrency();
        // Nothing to weigh the shares by: they stay as they are.
        if (T == ::Currency(0))
            return;
        const double lTotalItens = T.ToDouble();
        double lSoma = 0;
        TField *f = Campo(pField);
        for (d->First(); !d->Eof(); d->Next()) {
            Editar();
            const double lParte = TPZ_Numeric::Arredondar(pValorTotal * Campo(S("TOTAL_ITEM"))->AsFloat() / lTotalItens, 2);
            f->SetAsCurrency(::Currency(TPZ_Numeric::Arredondar(lParte, 2)));
            lSoma += TPZ_Numeric::Arredondar(f->AsFloat(), 2);
            Gravar();
        }
        d->Last();
        // D is what was written less what was wanted. Sharing 10.00 among three items of 50.00
        // writes 3.33 three times, 9.99 in all, so D is -0.01 and the last item becomes 3.34.
        // Rounding the difference again removes binary residue that would otherwise pass for a
        // missing cent.
        double D = TPZ_Numeric::Arredondar(TPZ_Numeric::Arredondar(lSoma, 2) - TPZ_Numeric::Arredondar(pValorTotal, 2), 2);
        if (D < 0) {
            Editar();
            f->SetAsCurrency(::Currency(TPZ_Numeric::Arredondar(f->AsFloat() - D, 2)));
            Gravar();
        } else if (D > 0) {
            // The excess comes off the last shares, never below 0.
            for (;;) {
                // Sharing 0.03 among five equal items rounds each 0.006 up to 0.01, 0.05 in all,
                // so D is 0.02. The last share drops to 0 and leaves 0.01, then the one before it
                // drops to 0 and leaves nothing. Shares that are already 0 are passed over.
                const double lValor = TPZ_Numeric::Arredondar(f->AsFloat(), 2);
                if (lValor != 0) {
                    Editar();
                    if (lValor > D) {
                        f->SetAsCurrency(::Currency(TPZ_Numeric::Arredondar(lValor - D, 2)));
                        D = 0;
                    } else {
                        D = TPZ_Numeric::Arredondar(D - lValor, 2);
                        f->SetAsFloat(0);
                    }
                    Gravar();
                }
                // Ends when the excess is used up or the first row has been handled, so the loop
                // can't run past the start of the dataset.
                if (D <= 0 || d->RecNo() <= 1)
                    break;
                d->Prior();
            }
        }
    });
}

// Renumbers the items from 1 in their present order and tells whether any number changed. Only
// rows out of place are edited: 1, 2, 4, 5 rewrites the last two as 3 and 4, and a list already in
// order causes no writes.
bool TMov_NotaFiscalItem::AtualizaSequencia()
{
    bool lMudou = false;
    EmLote([&] {
        TAbsDtSet *d = DtSet();
        int n = 0;
        for (d->First(); !d->Eof(); d->Next()) {
            ++n;
            if (Campo(S("SEQUENCIA"))->AsInteger() != n) {
                Editar();
                Campo(S("SEQUENCIA"))->SetAsInteger(n);
                Gravar();
                lMudou = true;
            }
        }
    });
    return lMudou;
}

// Applies pPasso to each item and posts it. Unlike EmLote it leaves the dataset status alone, so
// in browsing status each write runs the change rules and each post the checks and tax recompute.
// A refused item throws and ends the pass, with the items before it already posted. The cursor
// finishes on the first row, not where it was.
void TMov_NotaFiscalItem::EmTodos(const std::function<void()> &pPasso)
{
    TAbsDtSet *d = DtSet();
    d->DisableControls();
    struct TVolta {
        TAbsDtSet *D;
        ~TVolta()
        {
            D->First();
            D->EnableControls();
        }
    } lVolta{d};
    for (d->First(); !d->Eof(); d->Next()) {
        Editar();
        pPasso();
        Gravar();
    }
}

// pCFOP is the ID of a CFOP row, not its four-digit code, because it goes straight into FK_CFOP.
void TMov_NotaFiscalItem::AtualizaCFOP(int pCFOP)
{
    EmTodos([&] { Campo(S("FK_CFOP"))->SetAsInteger(pCFOP); });
}

// pTipo selects what goes to all items: 0 applies everything, 1 the tax situation and CSOSN, 2 the
// rate, 3 the reduction and 4 the benefit code. Arguments outside the selection are ignored.
void TMov_NotaFiscalItem::AtualizaICMS(const QString &pCST, double pAliquota, double pReducao, int pTipo,
                                       const QString &pCSOSN, const QString &pcBenef)
{
    EmTodos([&] {
        // The situation arrives as a code, so it is written to the lookup field and
        // FieldOnChangeDefault sets FK_SITUACAO_TRIB, the column that is stored.
        const auto lCst = [&] {
            Campo(S("LKP_SITUACAO_TRIB"))->SetAsString(pCST);
            DtSet()->FieldOnChangeDefault(Campo(S("LKP_SITUACAO_TRIB")));
        };
        if (pTipo == 0 || pTipo == 1)
            lCst();
        if (pTipo == 0 || pTipo == 2)
            Campo(S("ICMS_PERCENTUAL"))->SetAsFloat(pAliquota);
        if (pTipo == 0 || pTipo == 3)
            Campo(S("ICMS_REDUCAO"))->SetAsFloat(pReducao);
        if (pTipo == 0 || pTipo == 1)
            Campo(S("CSOSN"))->SetAsString(pCSOSN);
        if (pTipo == 0 || pTipo == 4)
            Campo(S("BENEFICIO_CODIGO"))->SetAsString(pcBenef);
    });
}

// pTipo 0 applies CST and rate, 1 only the CST, 2 only the rate. In automatic calculation the rate
// is written after the CST and, when it changes to 0, the rules reset the CST: an invoice of kind
// 0 then ends with 53 whatever pCST holds.
void TMov_NotaFiscalItem::AtualizaIPI(const QString &pCST, double pAliquota, int pTipo)
{
    EmTodos([&] {
        if (pTipo == 0 || pTipo == 1)
            Campo(S("IPI_CST"))->SetAsString(pCST);
        if (pTipo == 0 || pTipo == 2)
            Campo(S("IPI_PERCENTUAL"))->SetAsFloat(TPZ_Numeric::Arredondar(pAliquota, CasasIPI()));
    });
}

// Selects by pTipo as AtualizaIPI does. A changed rate makes the rules recompute PIS_BASE and
// PIS_VALOR in automatic calculation; a changed CST recomputes nothing by itself.
void TMov_NotaFiscalItem::AtualizaPIS(const QString &pCST, double pAliquota, int pTipo)
{
    EmTodos([&] {
        if (pTipo == 0 || pTipo == 1)
            Campo(S("PIS_CST"))->SetAsString(pCST);
        if (pTipo == 0 || pTipo == 2)
            Campo(S("PIS_ALIQUOTA"))->SetAsFloat(pAliquota);
    });
}

// Works as AtualizaPIS does, on the COFINS fields. The rate is stored as given, without the
// rounding that an IPI rate gets.
void TMov_NotaFiscalItem::AtualizaCofins(const QString &pCST, double pAliquota, int pTipo)
{
    EmTodos([&] {
        if (pTipo == 0 || pTipo == 1)
            Campo(S("COFINS_CST"))->SetAsString(pCST);
        if (pTipo == 0 || pTipo == 2)
            Campo(S("COFINS_ALIQUOTA"))->SetAsFloat(pAliquota);
    });
}

// Writes all four fields to each item, with no choice of parts. None of them is in kRegras, so the
// value isn't derived from the rate: the caller must pass a pValor that fits pAliquota. The same
// pValor goes to each item and isn't shared out among them.
void TMov_NotaFiscalItem::AtualizaCreditoPresumido(TNotaFiscalItem_CreditoPresumido pTipo, const QString &pCodigo,
                                                   double pAliquota, double pValor)
{
    EmTodos([&] {
        Campo(S("CREDPRESUMIDO_TIPO"))->SetAsInteger(pTipo);
        Campo(S("CREDPRESUMIDO_CODIGO"))->SetAsString(pCodigo);
        Campo(S("CREDPRESUMIDO_PERCENTUAL"))->SetAsFloat(pAliquota);
        Campo(S("CREDPRESUMIDO_VALOR"))->SetAsFloat(pValor);
    });
}
