/*
 * Keeps the product record: it describes the PRODUTO query and its lookups, fills a new row,
 * reacts to field changes, checks the row before it is posted and finishes it after it is sent.
 * The Create methods set up the table and hook the field and dataset events, and from then on
 * those events drive the work. A change of fiscal classification sets off the IPI, no-similar and
 * CEST choices, while cost and IPI changes are passed on to the price and fiscal components of the
 * product. Coded fields hold numbers or letters, and one pair of methods turns them into texts and
 * back using the lists at the top. Much of the reaction and checking runs only while the dataset
 * status is browsing, and FValidar, FAdicionarInfo and the two CSV flags switch parts of it off.
 */
#include "produto/TCad_Produto.h"

#include "Auxiliares.h"
#include "AuxiliaresCampo.h"
#include "TFieldHelper.h"
#include "DateUtils.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TDadosGerais.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgGeral.h"
#include "produto/TCad_ProdutoCodigoBarra.h"
#include "produto/TCad_ProdutoConversao.h"
#include "produto/TCad_ProdutoFiscal.h"
#include "produto/TCad_ProdutoPreco.h"
#include "TPZ_Validacao.h"
#include "TPortaMensagem.h"
#include "consulta/bPZ_Consulta.h"
#include "consulta/bPZ_ConsultaComum.h"
#include "consulta/TTextosChave.h"
#include "uT_TipoComumException.h"
#include "ListasComuns.h"

namespace {

using TFieldHelper::Recusar;

// In these lists the position of a text is the integer stored in the field, so reordering or
// inserting in the middle would change the meaning of rows already saved. New texts can only go at
// the end.
const QStringList &kStatus = TextosAtivoInativo();
// A new product starts at position 2, "Não Enviar".
const QStringList kSiteMercado{S("Inativo"), S("Ativo"), S("Não Enviar")};
const QStringList kValidade{S("Garantia"), S("Validade"), S("Indeterminada")};
const QStringList kProducao{S("Em Produção/Revenda"), S("Descontinuado")};
const QStringList kFator{S("*"), S("/")};
const QStringList kEscala{S("S- Produzido em Escala Relevante"), S("N- Produzido em Escala NÃO Relevante")};

// The letters of the reference candidates after "_R": W is not among them.
const QString kLetrasReferencia = S("ABCDEFGHIJKLMNOPQRSTUVXYZ");
// What an unfilled CNPJ mask leaves once trimmed: the punctuation with the blanks between it. It
// has to stay in step with the edit mask set in CreateAfter, or an empty CNPJ would be taken for a
// typed one.
const QString kCnpjVazio = S(".   .   /    -");

// Null when there is no global configuration, so callers test the result before reading an option.
TSysCfgGeral *Geral()
{
    return GSysCfg() ? GSysCfg()->Geral() : nullptr;
}

}  // namespace

// The stored TIPO is the position in this list, not the number the text begins with: 1 is "09 -
// Serviço", 6 is "04 - Produto Acabado", 14 and 16 are the two "Grade" entries. Code in this class
// compares against these positions, so the order must not change.
const QStringList &TCad_Produto::TextosTipo()
{
    static const QStringList l{S("00 - Mercadoria para Revenda"),
                               S("09 - Serviço"),
                               S("07 - Material de Uso e Consumo"),
                               S("01 - Matéria Prima"),
                               S("02 - Embalagem"),
                               S("03 - Produto em Processo"),
                               S("04 - Produto Acabado"),
                               S("05 - Sub Produto"),
                               S("06 - Produto Intermediário"),
                               S("08 - Ativo Imobilizado"),
                               S("10 - Outros Insumos"),
                               S("99 - Documento Regular"),
                               S("00 - Mercadoria para Revenda - Medicamentos"),
                               S("00 - Mercadoria para Revenda - Refeição"),
                               S("00 - Mercadoria para Revenda - Grade"),
                               S("01 - Materia Prima - Ingredientes"),
                               S("04 - Produto Acabado - Grade"),
                               S("00 - Mercadoria para Revenda - Vale Presente")};
    return l;
}

// Here too the position is the stored code. Position 7, "Cortesia", is the one the check before
// posting exempts from the fiscal classification.
const QStringList &TCad_Produto::TextosTipoRefeicao()
{
    static const QStringList l{S("Outros"),        S("Refeição"),      S("Bebida"),        S("Sobremesa"),
                               S("Ingredientes"),  S("Pizza Salgada"), S("Porções"),       S("Cortesia"),
                               S("Combo"),         S("Montagem de Refeição"), S("Massa Salgada"), S("Borda Salgada"),
                               S("Pizza Doce"),    S("Massa Doce"),    S("Borda Doce")};
    return l;
}

void TCad_Produto::CreateBefore()
{
    // FValidar lets the checks of DataSetBeforePost run, and FAdicionarInfo lets an NCM change
    // choose the IPI, no-similar and CEST values.
    FValidar = true;
    FAdicionarInfo = true;
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("ID")});
    DefTabela().TableName = S("PRODUTO");
    DefTabela().Generator = S("GEN_PRODUTO");
    DefTabela().GeneratorField = S("ID");
    // The LKP_ columns arrive with the row, so a loaded product shows its texts without a query
    // per lookup. Left joins keep a product whose foreign keys are null. The casts to 200 and 1000
    // characters match the sizes given to the same lookups below.
    DefTabela().SQL_Select = S("select Pr.*,\r"
                               "  un.SIGLA LKP_UNIDADE, un2.SIGLA LKP_UNIDADE_2,\r"
                               "  ClsFsc.CODIGO LKP_CF_COD, ClsFsc.CLASSIFICACAO LKP_CF,\r"
                               "  Cest.CODIGO LKP_CEST_COD, cast(substring(Cest.DESCRICAO from 1 for 200) as varchar(200)) LKP_CEST,\r"
                               "  Mar.DESCRICAO LKP_PRODUTO_MARCA,\r"
                               "  cast(substring(CS.DESCRICAO from 1 for 1000) as varchar(1000)) LKP_CLASSIFICACAO_SEM_SIMILAR\r"
                               "from PRODUTO Pr\r"
                               "left join PRODUTO_UNIDADE UN on  (UN.ID = pr.FK_PRODUTO_UNIDADE)\r"
                               "left join PRODUTO_UNIDADE UN2 on (UN2.ID = pr.FK_PRODUTO_UNIDADE_2)\r"
                               "left join CLASSIFICACAO_FISCAL ClsFsc on (ClsFsc.ID  = PR.FK_CLASSIFICACAO_FISCAL)\r"
                               "left join CEST Cest on (Cest.ID = Pr.FK_CEST)\r"
                               "left join PRODUTO_MARCA Mar on (Mar.ID = PR.FK_PRODUTO_MARCA)\r"
                               "left join CLASSIFICACAO_SEM_SIMILAR CS on (CS.ID = Pr.FK_CLASSIFICACAO_SEM_SIMILAR)\r"
                               "where Pr.ID = :ID");
    // Only active classifications with a full 8-character code can be found by their text; shorter
    // entries of the table are left out.
    const QString lNcm = S("CHAR_LENGTH(CLASSIFICACAO)=8 and status = 0");
    // Most lookups come in pairs: one goes from the key to the text shown, the other from a typed
    // text back to the key. With the second, writing LKP_UNIDADE sets FK_PRODUTO_UNIDADE. Code
    // that writes a text column, as the CEST methods do, depends on that reverse half.
    AddLookup(S("PRODUTO_UNIDADE"), S("ID"), S("SIGLA"), S("FK_PRODUTO_UNIDADE"), S("LKP_UNIDADE"), ftString, 6, {}, true);
    AddLookup(S("PRODUTO_UNIDADE"), S("SIGLA"), S("ID"), S("LKP_UNIDADE"), S("FK_PRODUTO_UNIDADE"), ftInteger, 0, {}, true);
    AddLookup(S("PRODUTO_UNIDADE"), S("ID"), S("SIGLA"), S("FK_PRODUTO_UNIDADE_2"), S("LKP_UNIDADE_2"), ftString, 6, {},
              true);
    AddLookup(S("PRODUTO_UNIDADE"), S("SIGLA"), S("ID"), S("LKP_UNIDADE_2"), S("FK_PRODUTO_UNIDADE_2"), ftInteger, 0, {},
              true);
    AddLookup(S("CLASSIFICACAO_FISCAL"), S("ID"), S("CODIGO"), S("FK_CLASSIFICACAO_FISCAL"), S("LKP_CF_COD"), ftString, 1,
              S("status = 0"), false);
    AddLookup(S("CLASSIFICACAO_FISCAL"), S("ID"), S("CLASSIFICACAO"), S("FK_CLASSIFICACAO_FISCAL"), S("LKP_CF"), ftString,
              8, lNcm, true);
    AddLookup(S("CLASSIFICACAO_FISCAL"), S("CLASSIFICACAO"), S("ID"), S("LKP_CF"), S("FK_CLASSIFICACAO_FISCAL"), ftString,
              8, lNcm, true);
    AddLookup(S("CEST"), S("ID"), S("CODIGO"), S("FK_CEST"), S("LKP_CEST_COD"), ftString, 9, {}, true);
    AddLookup(S("CEST"), S("CODIGO"), S("ID"), S("LKP_CEST_COD"), S("FK_CEST"), ftInteger, 0, {}, true);
    AddLookup(S("CEST"), S("ID"), S("cast(substring(DESCRICAO from 1 for 200) as varchar(200))"), S("FK_CEST"),
              S("LKP_CEST"), ftString, 200);
    // Declared in one direction only, like the CEST description: the key gives the text, but the
    // text does not give the key.
    AddLookup(S("CLASSIFICACAO_SEM_SIMILAR"), S("ID"), S("cast(substring(DESCRICAO from 1 for 1000) as varchar(1000))"),
              S("FK_CLASSIFICACAO_SEM_SIMILAR"), S("LKP_CLASSIFICACAO_SEM_SIMILAR"), ftString, 1000);
    AddLookup(S("PRODUTO_MARCA"), S("ID"), S("DESCRICAO"), S("FK_PRODUTO_MARCA"), S("LKP_PRODUTO_MARCA"), ftString, 50, {},
              true);
    AddLookup(S("PRODUTO_MARCA"), S("DESCRICAO"), S("ID"), S("LKP_PRODUTO_MARCA"), S("FK_PRODUTO_MARCA"), ftInteger, 0,
              {}, true);
}

void TCad_Produto::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    // Adds fields the dataset needs beyond those of the query. Each is looked for first, so a
    // column that already came with the select is not defined twice.
    DtSet()->OnBeforeCreateFields = [](TAbsDtSet *d) {
        if (!d->FieldDefs().Find(S("FK_VASILHAME")))
            d->FieldDefs().Add(S("FK_VASILHAME"), ftInteger, 0, false);
        if (!d->FieldDefs().Find(S("LKP_VASILHAME")))
            d->FieldDefs().Add(S("LKP_VASILHAME"), ftString, 80, false);
        if (!d->FieldDefs().Find(S("DESCRICAO_TEMP")))
            d->FieldDefs().Add(S("DESCRICAO_TEMP"), ftWideString, 80, false);
    };
}

void TCad_Produto::CreateAfter()
{
    TBaseSistema::CreateAfter();
    // The base setup runs first, and these assignments then put the product's own handlers in
    // place. FieldOnChange therefore calls the dataset's default handler itself where a lookup
    // refresh is needed.
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    DtSet()->OnAfterSendReg = [this](TAbsDtSet *, TRegStatus) { DtSetAfterSendReg(); };
    OnChangeNCM = {};
    OnChangeCest = {};
    // These fields reach FieldOnChange; a new branch there has no effect until its field is listed
    // here.
    for (const char *c : {"FK_CLASSIFICACAO_FISCAL", "FK_CLASSIFICACAO_IPI", "LKP_CEST", "FATOR_CONVERSAO",
                          "IND_ESCALA_CNPJ", "TIPO", "ID", "CUSTO"})
        Campo(S(c))->OnChange = [this](TField *f) { FieldOnChange(f); };
    // The fields shown as text but stored as a code. A field added here also needs its list in
    // both TextoDoCodigo and CodigoDoTexto.
    for (const char *c : {"IND_ESCALA_TIPO", "VALIDADE_TIPO", "STATUS", "SITE_UTILIZA", "CONTROLA_LOTE_SERIE", "TIPO",
                          "TIPO_REFEICAO", "STATUS_MOBILE", "SITEMERCADO_STATUS", "PRODUCAO_STATUS",
                          "FATOR_CONVERSAO_TIPO"}) {
        TField *f = Campo(S(c));
        f->OnGetText = [this](TField *Sender, QString &Text, bool DisplayText) { FieldGetText(Sender, Text, DisplayText); };
        f->OnSetText = [this](TField *Sender, const QString &Text) { FieldSetText(Sender, Text); };
    }
    // The mask takes letters as well as digits and keeps its punctuation in the value, which is
    // why an unfilled CNPJ is not an empty string.
    Campo(S("IND_ESCALA_CNPJ"))->SetEditMask(S("!AA.AAA.AAA/AAAA-AA;1; "));
    Campo(S("TEMPO_PREPARO"))->SetEditMask(S("99:99"));
    FImportandoCSV = false;
    FUpdateProdutoCSV = false;
    // The lookups of the NCM and CEST edits of every screen over the product: they
    // answer what the fields hold, the NCM's code and the CEST's code.
    Pesquisas().Declarar(S("ProdutoNCM"), [this]() -> Variant {
        // The search gives an id, with 0 for no choice. The edit works with the code, so the id is
        // turned into the CLASSIFICACAO text before it is returned.
        const qint32 lId = TPZ_Consulta::ClassificacaoFiscal(S("STATUS = 0"));
        if (lId == 0)
            return Variant();
        return DefTabela().DataBase->GetLookup(Variant(lId), S("ID"), S("CLASSIFICACAO_FISCAL"), S("CLASSIFICACAO"),
                                               QString(), nullptr, false);
    });
    // PesquisarCest also writes the chosen code to the record, and raises when the product has no
    // NCM or the NCM has no CEST.
    Pesquisas().Declarar(S("ProdutoCEST"), [this]() -> Variant {
        const QString lCest = PesquisarCest();
        return lCest.isEmpty() ? Variant() : Variant(lCest);
    });
    // The suppliers, with a supplier's trade name beside its code.
    Pesquisas().Declarar(
        S("Fornecedor"),
        [] {
            // No choice becomes an empty Variant, so 0 is not returned as a supplier code.
            const qint32 lId = TPZ_Consulta::Fornecedor();
            return lId == 0 ? Variant() : Variant(lId);
        },
        TextosChave::Fantasia);
}

// A single factory shared by all products, kept in a function-local static so that it exists at
// first use. It is returned by reference so that other code can assign it.
TCad_Produto::TCriarDescontosAutomaticos &TCad_Produto::CriarDescontosAutomaticos()
{
    static TCriarDescontosAutomaticos f;
    return f;
}

TBaseSistema *TCad_Produto::DescontosAutomaticos()
{
    // Gives null while no factory has been assigned, so callers must allow for that.
    return CriarDescontosAutomaticos() ? CriarDescontosAutomaticos()(this) : nullptr;
}

// Tells whether the record is in ordinary use, as opposed to another dataset status. This is not
// the edit state: a row being inserted or edited can have this status, and DataSetBeforePost tests
// both separately.
bool TCad_Produto::Navegando() const
{
    return DtSet()->Status() == DtSetSt_Browsing;
}

// Gives a new row values that the check before posting accepts or that the operator must complete.
// The unit is left null on purpose here, as ExigirUnidade later asks for it.
void TCad_Produto::DataSetNewRecord(TDataSet *d)
{
    const auto Texto = [d](const char *c, const char *v) { d->FieldByName(S(c))->SetAsString(S(v)); };
    const auto Numero = [d](const char *c, int v) { d->FieldByName(S(c))->SetAsInteger(v); };
    const auto Nulo = [d](const char *c) { d->FieldByName(S(c))->Clear(); };
    Nulo("FK_PRODUTO_SUBGRUPO");
    Numero("PESO_BRUTO", 0);
    Numero("PESO_LIQUIDO", 0);
    Numero("STATUS", 0);
    for (const char *c : {"VALOR_MINIMO_VENDA", "QTDE_MINIMA_VENDA", "QTDE_MAXIMA_VENDA", "ESTOQUE_MAXIMO"})
        Numero(c, 0);
    // The conversion factor starts at 1, the same value FieldOnChange restores when it is emptied
    // or set to zero.
    Numero("FATOR_CONVERSAO", 1);
    Numero("CUSTO", 0);
    d->FieldByName(S("DATA_CADASTRO"))->SetAsDateTime(Now());
    Nulo("FK_PRODUTO_MARCA");
    Texto("SUBSTITUICAO_TRIB_RETIDO", "N");
    Nulo("FK_PRODUTO_UNIDADE");
    Nulo("FK_PRODUTO_UNIDADE_2");
    Texto("UTILIZA_BALANCA_PESO", "N");
    Nulo("CODIGO_PESO");
    Texto("SITE_UTILIZA", "N");
    Texto("CONTROLA_LOTE_SERIE", "S");
    // Position 2 is "Indeterminada", the one validity kind that allows the zero days set on the
    // next line.
    Numero("VALIDADE_TIPO", 2);
    Numero("VALIDADE_DIAS", 0);
    Numero("TIPO_REFEICAO", 0);
    Numero("PRODUCAO_STATUS", 0);
    Texto("IMPRIME_COZINHA", "S");
    // With no user logged in the column is simply not set.
    if (DadosGerais && DadosGerais->UsuarioAtual() && DadosGerais->UsuarioAtual()->ID > 0)
        Numero("FK_USUARIO_DIGITACAO", DadosGerais->UsuarioAtual()->ID);
    // The entry time comes from the database clock, while DATA_CADASTRO above comes from the local
    // machine.
    d->FieldByName(S("DATA_HORA_DIGITACAO"))->SetAsDateTime(DefTabela().DataBase->GetDateTime());
    Texto("REVISAO", "N");
    Numero("SITEMERCADO_STATUS", 2);
    // The columns the save requires never start null.
    for (const char *c : {"DESCONTO_MAXIMO", "DESCONTO_FLEX_MAXIMO", "IND_ESCALA_TIPO", "CUSTO_DOLAR"})
        Numero(c, 0);
    // The check before posting refuses a null here, so the package starts with one item.
    Numero("EMBALAGEM_QUANT_ITENS", 1);
    Texto("CHK_VASILHAME", "N");
    Numero("STATUS_MOBILE", 0);
    Numero("FATOR_CONVERSAO_TIPO", 0);
    // The product kind depends on the current company: with CHK_INDUSTRIAL equal to "S" it starts
    // at 6, "04 - Produto Acabado", otherwise at 0, "00 - Mercadoria para Revenda". Without a
    // company the default is 0.
    bool lIndustrial = false;
    if (DadosGerais && DadosGerais->EmpresaID() > 0)
        lIndustrial = VarToStr(DefTabela().DataBase->GetLookup(Variant(DadosGerais->EmpresaID()), S("FK_CADASTRO"),
                                                               S("CADASTRO_FISCAL"), S("CHK_INDUSTRIAL"), {},
                                                               Transaction(), false)) == S("S");
    Numero("TIPO", lIndustrial ? 6 : 0);
}

// One handler for all the fields hooked in CreateAfter, chosen by field name. Several branches
// write other hooked fields, so a change here can set off another pass through this method.
void TCad_Produto::FieldOnChange(TField *Sender)
{
    TBaseSistema::FieldOnChange(Sender);
    const QString lNome = Sender->FieldName().toUpper();
    // Handled before the status test below, so a reference is proposed for a new ID whatever the
    // dataset status is. Null and 0 are not taken as an ID.
    if (lNome == S("ID")) {
        if (!Sender->IsNull() && Sender->AsInteger() != 0)
            PropoeReferencia();
        return;
    }
    // Outside the browsing status a field change must not clear classifications, open searches or
    // recalculate prices.
    if (!Navegando())
        return;
    if (lNome == S("FK_CLASSIFICACAO_FISCAL")) {
        // The classifications of the old NCM do not belong to the new one; an import
        // keeps a CEST that still fits.
        const bool lResetaCest = !FImportandoCSV || !CestPertenceNCM();
        // Whether the CEST is to be reset has been decided before this point, while FK_CEST still
        // holds its value. After a clear CestPertenceNCM would answer false and an import would
        // lose a CEST that fits.
        Campo(S("FK_CLASSIFICACAO_IPI"))->Clear();
        Campo(S("FK_CLASSIFICACAO_SEM_SIMILAR"))->Clear();
        if (lResetaCest)
            Campo(S("FK_CEST"))->Clear();
        // The handler replaced the default one, which refreshes the NCM lookups.
        DtSet()->FieldOnChangeDefault(Sender);
        // Kinds 14 and 16, the two "Grade" entries, get no automatic classifications, and neither
        // does a cleared NCM. The three setters can open a search window, so FAdicionarInfo must
        // be false where nobody can answer one.
        const int lTipo = Campo(S("TIPO"))->AsInteger();
        if (lTipo != 14 && lTipo != 16 && FAdicionarInfo && !Sender->IsNull()) {
            SetClassificacaoIPI();
            SetClassificacaoSemSimilar();
            // A CEST kept by an import is not chosen again.
            if (lResetaCest)
                SetClassificacaoCest();
        }
        // This hook also runs when the NCM was cleared, whereas the next one needs a positive id.
        if (OnChangeNCM)
            OnChangeNCM(this);
        if (OnChangeClassFiscal && !Sender->IsNull() && Sender->AsInteger() > 0)
            OnChangeClassFiscal(this, Sender->AsVariant());
    } else if (lNome == S("LKP_CEST")) {
        // A CEST foreign to the NCM is removed with a warning instead of an exception, so the
        // operator can go on editing. Imports skip the test and show no message.
        if (!Sender->IsNull() && !FImportandoCSV && !CestPertenceNCM()) {
            Campo(S("FK_CEST"))->Clear();
            Campo(S("LKP_CEST_COD"))->FocusControl();
            TPortaMensagem::Avisar(S("Esse CEST não pertence à classificação fiscal selecionada!"));
        }
        if (OnChangeCest)
            OnChangeCest(this);
    } else if (lNome == S("FK_CLASSIFICACAO_IPI")) {
        DtSet()->FieldOnChangeDefault(Sender);
        // An import that updates existing products keeps their fiscal values; any other change of
        // IPI class reloads the defaults in each fiscal component.
        if (!(FImportandoCSV && FUpdateProdutoCSV))
            for (TCad_ProdutoFiscal *lFiscal : ComponentsOf<TCad_ProdutoFiscal>())
                lFiscal->LoadValoresDefault();
    } else if (lNome == S("CUSTO")) {
        // Prices depend on the cost, so each price component updates its values.
        for (TCad_ProdutoPreco *lPreco : ComponentsOf<TCad_ProdutoPreco>())
            lPreco->AtualizaValores();
    } else if (lNome == S("FATOR_CONVERSAO")) {
        // The factor can be neither null nor zero. The write does not repeat itself, because a
        // value of 1 no longer meets this condition.
        if (Sender->IsNull() || Sender->AsFloat() == 0)
            Sender->SetAsInteger(1);
    } else if (lNome == S("TIPO")) {
        // Null becomes -1, so that it is not mistaken for kind 0.
        const int lTipo = Sender->IsNull() ? -1 : Sender->AsInteger();
        // Only for a row being inserted, and only for "09 - Serviço" and "07 - Material de Uso e
        // Consumo", which use their own ID as bar code.
        if (DtSet()->State() == dsInsert && (lTipo == 1 || lTipo == 2)) {
            // The ID is drawn now instead of at save time because the bar code rows below copy it.
            // Setting it also proposes a reference through the ID branch.
            Campo(S("ID"))->SetAsInteger(DefTabela().DataBase->GetAutoIncrement(DefTabela().Generator));
            for (TCad_ProdutoCodigoBarra *b : ComponentsOf<TCad_ProdutoCodigoBarra>()) {
                b->Incluir();
                b->Campo(S("CODIGO_BARRA"))->SetAsString(Campo(S("ID"))->AsString());
            }
        }
    } else if (lNome == S("IND_ESCALA_CNPJ")) {
        // Only a filled CNPJ is checked here. Whether it may be left empty is decided in
        // DataSetBeforePost, which requires it when IND_ESCALA_TIPO is 1.
        const QString lCnpj = Sender->AsString();
        if (!Sender->IsNull() && !lCnpj.trimmed().isEmpty() && lCnpj.trimmed() != kCnpjVazio &&
            !TPZ_Validacao::CNPJ_CPF_Valido(lCnpj))
            Recusar(Sender, S("CNPJ Inválido"));
    }
}

// A reference is free when no other product has it and no PRODUTO_GRADE row has its first 15
// characters. An 18-character reference is thus compared whole with products but cut to 15 for the
// grade table. The product's own row is left out, so saving it again does not clash with itself.
bool TCad_Produto::ReferenciaLivre(const QString &pReferencia)
{
    TAbsDataBase *b = DefTabela().DataBase;
    const QString lOutro = S("ID <> %1").arg(Campo(S("ID"))->AsInteger());
    if (!b->GetLookup(Variant(pReferencia), S("REFERENCIA"), S("PRODUTO"), S("ID"), lOutro, Transaction(), false).IsNull())
        return false;
    return b->GetLookup(Variant(pReferencia.left(15).trimmed()), S("REFERENCIA"), S("PRODUTO_GRADE"), S("ID"), {},
                        Transaction(), false)
        .IsNull();
}

// Answers true unless the parameter holds "N", so a parameter that was never filled in counts as
// yes.
bool TCad_Produto::CodigoBarrasIgualId() const
{
    return Texto(DefTabela().DataBase->GetLookup(Variant(1), S("ID"), S("PARAMETROS"), S("CODBARRAS_IGUAL_ID"), {},
                                                 nullptr, false))
        != S("N");
}

// Finds the product that owns a bar code; a null answer means that none does. The search runs
// outside the record's transaction.
Variant TCad_Produto::ProdutoDoCodigoBarras(const QString &pCodigo) const
{
    // A blank code is answered without a query, so it cannot match a row whose bar code is blank.
    if (pCodigo.trimmed().isEmpty())
        return Variant::Null();
    return DefTabela().DataBase->GetLookup(Variant(pCodigo), S("CODIGO_BARRA"), S("PRODUTO_CODIGO_BARRA"),
                                           S("FK_PRODUTO"), {}, nullptr, false);
}

Variant TCad_Produto::StatusDoProduto(const Variant &pProduto) const
{
    return DefTabela().DataBase->GetLookup(pProduto, S("ID"), S("PRODUTO"), S("STATUS"), {}, nullptr, false);
}

Variant TCad_Produto::StatusDoCadastro(qint32 pCadastro) const
{
    return DefTabela().DataBase->GetLookup(Variant(pCadastro), S("ID"), S("CADASTRO"), S("STATUS"), QString(), nullptr,
                                           false);
}

// True for ICMS regimes 1 and 3. No company, or a company without a regime, gives false.
bool TCad_Produto::EmpresaMostraImpostos(qint32 pEmpresa) const
{
    if (pEmpresa == 0)
        return false;
    const Variant lRegime = DefTabela().DataBase->GetLookup(Variant(pEmpresa), S("ID"), S("CADASTRO"),
                                                            S("REGIME_APURACAO_ICMS"), QString(), nullptr, false);
    return !Vazio(lRegime) && (lRegime.AsInteger() == 1 || lRegime.AsInteger() == 3);
}

// True when the company is flagged industrial and has at least one of the other activity flags.
// Industrial plus CHK_VAREJO gives true; industrial alone, or retail alone, gives false.
bool TCad_Produto::IndustrialComOutraAtividade(qint32 pEmpresa) const
{
    if (pEmpresa <= 0)
        return false;
    const std::vector<Variant> lPerfil = DefTabela().DataBase->GetLookup(
        Variant(pEmpresa), S("FK_CADASTRO"), S("CADASTRO_FISCAL"),
        {S("CHK_INDUSTRIAL"), S("CHK_PRESTADOR_SERVICO"), S("CHK_VAREJO"), S("CHK_ATACADO"), S("CHK_IMPORTADOR"),
         S("CHK_EXPORTADOR"), S("CHK_DESPOSITO_FECHADO")},
        QString(), nullptr, false);
    // The first column is the industrial flag, so the loop below starts at 1. The empty test comes
    // first because a company without a fiscal row has nothing to index.
    if (lPerfil.empty() || Texto(lPerfil[0]) != S("S"))
        return false;
    for (size_t i = 1; i < lPerfil.size(); ++i)
        if (Texto(lPerfil[i]) == S("S"))
            return true;
    return false;
}

// Writes the first free reference from a list of candidates. For ID 120 with no reference typed
// these are 120, 120_R, 120A, 120B and so on to 120Z; a typed reference replaces the first one.
void TCad_Produto::PropoeReferencia()
{
    TField *lReferencia = Campo(S("REFERENCIA"));
    TSysCfgGeral *g = Geral();
    // With references switched off nothing is proposed; a reference made only of spaces just
    // becomes null.
    if (!g || !g->ProdutoReferenciaUtiliza) {
        if (!lReferencia->IsNull() && lReferencia->AsString().trimmed().isEmpty())
            lReferencia->Clear();
        return;
    }
    const QString lId = Campo(S("ID"))->AsString();
    QStringList lCandidatos;
    lCandidatos << (Vazio(lReferencia) ? lId : lReferencia->AsString().trimmed()) << lId + S("_R");
    for (const QChar c : kLetrasReferencia)
        lCandidatos << lId + c;
    for (const QString &c : lCandidatos) {
        if (ReferenciaLivre(c)) {
            lReferencia->SetAsString(c);
            return;
        }
    }
    // With every candidate taken the last one is written anyway, and the duplicate check in
    // DataSetBeforePost then refuses it.
    lReferencia->SetAsString(lCandidatos.last());
}

// Gives a product sold by weight its scale code and removes the code from one that is not. A code
// already present is kept, so repeated saves do not renumber the product.
void TCad_Produto::AtribuiCodigoPeso()
{
    TField *lBalanca = Campo(S("UTILIZA_BALANCA_PESO"));
    TField *lCodigo = Campo(S("CODIGO_PESO"));
    if (lBalanca->AsString() != S("S")) {
        lCodigo->Clear();
        return;
    }
    if (!lCodigo->IsNull())
        return;
    // Only reads happen in this separate transaction. It is rolled back on an error, which is then
    // passed on so the post does not continue.
    TAbsTransaction t(DefTabela().DataBase);
    t.StartTransaction();
    try {
        TAbsQuery q(&t);
        q.SQL().SetText(S("select Min(CODIGO_PESO)LKP_COD_PESO from PRODUTO"));
        q.Open();
        // The minimum is null when no product has a code, and the new code then stays at 99999.
        const Variant lMinimo = q.Eof() ? Variant() : q.Field(0).AsVariant();
        q.Close();
        int lNovo = 99999;
        if (!lMinimo.IsNull() && lMinimo.AsInteger() == 1) {
            // Codes go down from 99999; once 1 is taken, the gaps from 2 up are used.
            TAbsQuery lUsado(&t);
            lUsado.SQL().SetText(S("select first 1 1 from PRODUTO where CODIGO_PESO = :CODIGO"));
            // Looks for the lowest free code. With 1, 2, 3 and 5 in use, it stops at 4.
            for (lNovo = 2;; ++lNovo) {
                lUsado.ParamByName(S("CODIGO")).SetAsInteger(lNovo);
                lUsado.Open();
                const bool lOcupado = !lUsado.Eof();
                lUsado.Close();
                if (!lOcupado)
                    break;
            }
        } else if (!lMinimo.IsNull()) {
            // One below the lowest code in use: a minimum of 99990 gives 99989.
            lNovo = lMinimo.AsInteger() - 1;
        }
        t.Commit();
        lCodigo->SetAsInteger(lNovo);
    } catch (...) {
        t.Rollback();
        throw;
    }
}

// The last gate before a row is written: a refusal raises and stops the post. Refusals tied to a
// field go through Recusar with that field, the others raise TExceptionValidacao directly.
void TCad_Produto::DataSetBeforePost(TDataSet *d)
{
    const auto F = [d](const char *c) { return d->FieldByName(S(c)); };
    TAbsDataBase *b = DefTabela().DataBase;
    const Variant lId(F("ID")->AsInteger());
    // Status 1 is inactive. Such a product is checked only for iFood links and then returns, so an
    // incomplete product can still be deactivated, and none of the steps below run for it.
    if (F("STATUS")->AsInteger() == 1) {
        if (Navegando() && DtSet()->RegStatus() != RegSt_Deleting && FValidar &&
            (!b->GetLookup(lId, S("FK_PRODUTO"), S("IFOOD_PRODUTO_IMPORTADO"), S("ID"), {}, Transaction(), false)
                  .IsNull() ||
             !b->GetLookup(lId, S("FK_PRODUTO_IFOOD"), S("PARAMETROS_IMPRESSO"), S("FK_PRODUTO_IFOOD"), {},
                           Transaction(), false)
                  .IsNull()))
            throw TExceptionValidacao(S("Não é possível inativar produto que está vinculado com o Ifood!"));
        return;
    }
    // Tells the database where a cost change came from: the product registry.
    b->ExecuteSQL(nullptr, S("Execute procedure SP_SET_CONTEXT_INTEGER('USER_SESSION','ORIGEM_CUSTO',:ORIGCUSTO)"),
                  {Variant(2)});
    // Runs before the test that follows, so the scale code is also settled when the validations
    // are skipped.
    AtribuiCodigoPeso();
    // A row being deleted, or one saved with FValidar off, need not meet the rules below.
    if (!Navegando() || DtSet()->RegStatus() == RegSt_Deleting || !FValidar)
        return;
    if (F("SITE_UTILIZA")->AsString() == S("S") && F("PESO_BRUTO")->AsFloat() <= 0)
        Recusar(F("PESO_BRUTO"), S("Por favor, informe Peso Bruto maior que zero !"));
    TField *lReferencia = F("REFERENCIA");
    if (!Vazio(lReferencia)) {
        // Tested again at this point because the reference may have been typed by hand, or taken
        // by another product since it was proposed.
        if (!ReferenciaLivre(lReferencia->AsString()))
            Recusar(lReferencia, S("Referencia já cadastrada!"));
        // Combos share the same space of codes; the reference is cut to 20 characters for this
        // comparison.
        if (!b->GetLookup(Variant(lReferencia->AsString().left(20).trimmed()), S("CODIGO_COMBO"), S("PRODUTO_COMBO"),
                          S("ID"), {}, Transaction(), false)
                 .IsNull())
            Recusar(lReferencia, S("A referencia do produto não pode ser igual ao código de um Combo cadastrado!"));
    }
    if (Vazio(F("DESCRICAO")))
        Recusar(F("DESCRICAO"), S("O campo Descrição não pode estar em branco !"));
    const int lTipo = F("TIPO")->AsInteger();
    TSysCfgGeral *g = Geral();
    // True when any of the three invoice models is enabled, which is what makes a fiscal
    // classification mandatory.
    const bool lEmiteNota = g && g->Fiscal() &&
                            (g->Fiscal()->NotaFiscalModeloA1 || g->Fiscal()->NotaFiscalModelo55 ||
                             g->Fiscal()->NotaFiscalConsumidor65);
    // Services (kind 1) and courtesy meals (meal kind 7) may go without the classification.
    if (lEmiteNota && lTipo != 1 && F("LKP_CF")->IsNull() && F("TIPO_REFEICAO")->AsInteger() != 7)
        Recusar(F("LKP_CF"), S("A Classificação Fiscal não pode estar em branco!"));
    ExigirUnidade(F("LKP_UNIDADE")->AsString());
    // Kinds 0 and 1, "Garantia" and "Validade", need at least one day; "Indeterminada" needs none.
    if (F("VALIDADE_TIPO")->AsInteger() != 2 && F("VALIDADE_DIAS")->AsInteger() < 1)
        Recusar(F("VALIDADE_DIAS"), S("O campo \"Validade Dias\" deve ser maior do que zero quando o tipo\n"
                                      "de validade for Garantia ou Validade!"));
    if (F("CUSTO")->AsFloat() < 0)
        Recusar(F("CUSTO"), S("o campo \"Último valor de compra\" não pode ser negativo!"));
    if (F("CUSTO_DOLAR")->AsFloat() < 0)
        Recusar(F("CUSTO_DOLAR"), S("o campo \"Custo U$\" não pode ser negativo!"));
    // The flex discount is a percentage, and both limits, 0 and 100, are accepted.
    if (F("DESCONTO_FLEX_MAXIMO")->AsFloat() > 100)
        Recusar(F("DESCONTO_FLEX_MAXIMO"), S("O desconto flex não pode ser maior do que 100%"));
    if (F("DESCONTO_FLEX_MAXIMO")->AsFloat() < 0)
        Recusar(F("DESCONTO_FLEX_MAXIMO"), S("O desconto flex não pode ser menor do que 0"));
    if (F("EMBALAGEM_QUANT_ITENS")->IsNull())
        Recusar(F("EMBALAGEM_QUANT_ITENS"), S("Embalagem inválida!"));
    const Variant lUnidade2 = F("FK_PRODUTO_UNIDADE_2")->AsVariant();
    if (!lUnidade2.IsNull()) {
        // The second unit already converts through the product's own factor, so no conversion row
        // may use the same unit.
        for (TCad_ProdutoConversao *c : ComponentsOf<TCad_ProdutoConversao>())
            if (c->TemUnidade(lUnidade2.AsInteger()))
                throw TExceptionValidacao(S("Unidade do fator conversão não pode estar duplicada!"));
    }
    if (F("IND_ESCALA_TIPO")->AsInteger() == 1) {
        const QString lCnpj = F("IND_ESCALA_CNPJ")->AsString().trimmed();
        // An unfilled mask counts as empty, in the CNPJ layout and in a shorter one.
        if (lCnpj.isEmpty() || lCnpj == kCnpjVazio || lCnpj == S(".   .   -"))
            Recusar(F("IND_ESCALA_CNPJ"), S("Por favor preencha o CNPJ do fabricante!"));
    }
    struct TLimite {
        const char *Campo, *Nulo, *Negativo;
    };
    // Each of these columns must be present and not negative, and zero is allowed. Another limit
    // needs only a new row with its two messages.
    static const TLimite kLimites[] = {
        {"VALOR_MINIMO_VENDA", "Valor Mínimo de Venda não pode ser nulo !", "Valor Mínimo de Venda não pode ser negativo !"},
        {"QTDE_MINIMA_VENDA", "Quantidade Mínima de Venda não pode ser nula !",
         "Quantidade Mínima de Venda não pode ser negativa !"},
        {"QTDE_MAXIMA_VENDA", "Quantidade Máxima de Venda não pode ser nula !",
         "Quantidade Máxima de Venda não pode ser negativa !"},
        {"ESTOQUE_MAXIMO", "Estoque Máximo não pode ser nulo !", "Estoque Máximo não pode ser negativo !"},
    };
    for (const TLimite &l : kLimites) {
        if (F(l.Campo)->IsNull())
            throw TExceptionValidacao(S(l.Nulo));
        if (F(l.Campo)->AsFloat() < 0)
            Recusar(F(l.Campo), S(l.Negativo));
    }
    if (F("DESCONTO_MAXIMO")->IsNull())
        throw TExceptionValidacao(S("Desconto Máximo não pode ser nulo !"));
    // Rows of an existing product the operator never touched are checked too.
    if (DtSet()->State() == dsEdit)
        for (TCad_ProdutoFiscal *lFiscal : ComponentsOf<TCad_ProdutoFiscal>())
            lFiscal->ValidarLinhas();
}

// Finishes the row once it has been sent, by SQL in the record's transaction, so these updates are
// committed or undone with it.
void TCad_Produto::DtSetAfterSendReg()
{
    TAbsDataBase *b = DefTabela().DataBase;
    const Variant lId(Campo(S("ID"))->AsInteger());
    if (Vazio(Campo(S("OBSERVACAO"))))
        b->ExecuteSQL(Transaction(), S("update PRODUTO SET OBSERVACAO = NULL where  ID = :ID"), {lId});
    TSysCfgGeral *g = Geral();
    // With references in use PropoeReferencia has already handled this, and a filled reference is
    // left alone.
    if ((g && g->ProdutoReferenciaUtiliza) || !Vazio(Campo(S("REFERENCIA"))))
        return;
    // The ID, else the ID and "R", else "R" again until a reference no product holds.
    QString lReferencia = lId.AsString();
    // For ID 120 this tries 120, then 120R, then 120RR. It looks only at PRODUTO, unlike
    // ReferenciaLivre, which also searches the grade table.
    while (!b->GetLookup(Variant(lReferencia), S("REFERENCIA"), S("PRODUTO"), S("ID"), {}, Transaction(), false).IsNull())
        lReferencia += S("R");
    // The table is updated directly; the REFERENCIA field of the open dataset is not written here.
    b->ExecuteSQL(Transaction(), S("update PRODUTO SET REFERENCIA = :REFERENCIA where  ID = :ID"),
                  {Variant(lReferencia), lId});
}

void TCad_Produto::FieldGetText(TField *Sender, QString &Text, bool)
{
    TextoDoCodigo(Sender, Text);
}

// Turns a stored code into the text shown. For SITEMERCADO_STATUS, 2 gives "Não Enviar" and 5,
// which is outside the list, gives "5". Null gives an empty text.
void TCad_Produto::TextoDoCodigo(TField *Sender, QString &Text)
{
    if (Sender->IsNull()) {
        Text.clear();
        return;
    }
    const QString lNome = Sender->FieldName().toUpper();
    if (lNome == S("SITE_UTILIZA") || lNome == S("CONTROLA_LOTE_SERIE")) {
        // A letter other than S or N is shown as it is stored.
        Text = Sender->AsString() == S("S") ? S("Sim") : Sender->AsString() == S("N") ? S("Não") : Sender->AsString();
        return;
    }
    // Stays null for a field with no list, which then shows its stored value.
    const QStringList *l = nullptr;
    if (lNome == S("STATUS") || lNome == S("STATUS_MOBILE"))
        l = &kStatus;
    else if (lNome == S("SITEMERCADO_STATUS"))
        l = &kSiteMercado;
    else if (lNome == S("VALIDADE_TIPO"))
        l = &kValidade;
    else if (lNome == S("PRODUCAO_STATUS"))
        l = &kProducao;
    else if (lNome == S("TIPO"))
        l = &TextosTipo();
    else if (lNome == S("TIPO_REFEICAO"))
        l = &TextosTipoRefeicao();
    else if (lNome == S("FATOR_CONVERSAO_TIPO"))
        l = &kFator;
    else if (lNome == S("IND_ESCALA_TIPO"))
        l = &kEscala;
    const int i = Sender->AsInteger();
    // A code outside the list shows as stored.
    Text = l && i >= 0 && i < l->size() ? l->at(i) : Sender->AsString();
}

void TCad_Produto::FieldSetText(TField *Sender, const QString &Text)
{
    CodigoDoTexto(Sender, Text);
}

// The reverse of TextoDoCodigo: the position of the chosen text becomes the code, so "/" in
// FATOR_CONVERSAO_TIPO is stored as 1.
void TCad_Produto::CodigoDoTexto(TField *Sender, const QString &Text)
{
    // Leaving an empty edit over a null field must keep it null; otherwise the search below would
    // store -1.
    if (Sender->IsNull() && Text.isEmpty())
        return;
    const QString lNome = Sender->FieldName().toUpper();
    if (lNome == S("SITE_UTILIZA") || lNome == S("CONTROLA_LOTE_SERIE")) {
        // Any text other than these two leaves the field as it was.
        if (Text == S("Sim"))
            Sender->SetAsString(S("S"));
        else if (Text == S("Não"))
            Sender->SetAsString(S("N"));
        return;
    }
    QString lTexto;
    // The choice of list has to match the one in TextoDoCodigo, or a text picked on screen would
    // be saved under the code of another list.
    const QStringList *l = nullptr;
    if (lNome == S("STATUS") || lNome == S("STATUS_MOBILE"))
        l = &kStatus;
    else if (lNome == S("SITEMERCADO_STATUS"))
        l = &kSiteMercado;
    else if (lNome == S("VALIDADE_TIPO"))
        l = &kValidade;
    else if (lNome == S("PRODUCAO_STATUS"))
        l = &kProducao;
    else if (lNome == S("TIPO"))
        l = &TextosTipo();
    else if (lNome == S("TIPO_REFEICAO"))
        l = &TextosTipoRefeicao();
    else if (lNome == S("FATOR_CONVERSAO_TIPO"))
        l = &kFator;
    else if (lNome == S("IND_ESCALA_TIPO"))
        l = &kEscala;
    // A text that is not in the list is stored as -1, which no list position uses.
    Sender->SetAsInteger(l ? int(l->indexOf(Text)) : -1);
}

// "Sim" when the product has an imported iFood row, one of the two links that stop it from being
// made inactive.
QString TCad_Produto::VerificarStatusIfood()
{
    return DefTabela()
                   .DataBase
                   ->GetLookup(Variant(Campo(S("ID"))->AsInteger()), S("FK_PRODUTO"), S("IFOOD_PRODUTO_IMPORTADO"),
                               S("ID"), {}, Transaction(), false)
                   .IsNull()
               ? S("Não")
               : S("Sim");
}

// Removes every imported iFood row of the product, in the record's transaction. A link held in
// PARAMETROS_IMPRESSO is not touched and still prevents deactivation.
void TCad_Produto::DesvincularIfood(qint32 pProduto)
{
    DefTabela().DataBase->ExecuteSQL(Transaction(), S("DELETE FROM IFOOD_PRODUTO_IMPORTADO WHERE FK_PRODUTO = :ID"),
                                     {Variant(pProduto)});
}

// Checks a typed reference or prefix and returns 1; a refusal is raised as an exception, not
// returned. The UTILIZA_REFERENCIA parameter decides which rules apply.
int TCad_Produto::VerificaStrings(const QString &pParametro)
{
    TAbsDataBase *b = DefTabela().DataBase;
    // The text is searched in upper case, so "abc" is found as "ABC".
    const auto lUsada = [&] {
        return !b->GetLookup(Variant(pParametro.toUpper()), S("REFERENCIA"), S("PRODUTO"), S("ID"), {}, Transaction(),
                             false)
                    .IsNull();
    };
    const QString lUtiliza =
        VarToStr(b->GetLookup(Variant(1), S("ID"), S("PARAMETROS"), S("UTILIZA_REFERENCIA"), {}, Transaction(), false));
    // With the parameter at "N" the text is a full reference: any form is accepted and only a
    // duplicate is refused.
    if (lUtiliza == S("N")) {
        if (lUsada())
            throw TExceptionValidacao(S("Referencia já Cadastrada!"));
        return 1;
    }
    // Otherwise the text is a prefix of up to three unaccented letters: "ABC" passes, "AB1" and
    // "ABCD" are refused. An empty text passes this test too.
    bool lLetras = pParametro.size() <= 3;
    for (const QChar c : pParametro)
        lLetras = lLetras && ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')));
    if (!lLetras)
        throw TExceptionValidacao(S("A Sigla deve conter 3 ou menos letras. Exemplo: ABC"));
    // An empty prefix is allowed, so it is not searched for as a duplicate.
    if (!pParametro.trimmed().isEmpty() && lUsada())
        throw TExceptionValidacao(S("Referencia já Cadastrada!"));
    return 1;
}

// The id of the product's fiscal classification, with 0 for none; the CEST search relies on that 0
// to ask for an NCM first.
qint32 TCad_Produto::Ncm()
{
    TField *f = Campo(S("FK_CLASSIFICACAO_FISCAL"));
    return f->IsNull() ? 0 : f->AsInteger();
}

// True when CLASSIFICACAO_FISCAL_CEST links the current NCM to the current CEST. Without a CEST
// the answer is false, which callers treat as one to be chosen again.
bool TCad_Produto::CestPertenceNCM()
{
    TField *lCest = Campo(S("FK_CEST"));
    if (lCest->IsNull())
        return false;
    return !DefTabela()
                .DataBase
                ->GetLookup(Variant(Ncm()), S("FK_CLASSIFICACAO"), S("CLASSIFICACAO_FISCAL_CEST"), S("first 1 ID"),
                            S("FK_CEST = %1").arg(lCest->AsInteger()), Transaction(), false)
                .IsNull();
}

// Refuses a product without a unit, with a message that fits the cause: no unit registered at all,
// a typed unit that does not exist, or an empty field. The order matters, since neither of the
// last two can be solved while the unit table is empty.
void TCad_Produto::ExigirUnidade(const QString &pDigitada)
{
    // Kind 1, a service, needs no unit.
    if (!Campo(S("FK_PRODUTO_UNIDADE"))->IsNull() || Campo(S("TIPO"))->AsInteger() == 1)
        return;
    // Searching for 1 in the constant 1 matches any row, so this only asks whether the table has
    // one.
    if (Vazio(DefTabela().DataBase->GetLookup(Variant(1), S("1"), S("PRODUTO_UNIDADE"), S("first 1 ID"), QString(),
                                              Transaction(), false)))
        throw TExceptionCadastroAusente(S("Não há unidade cadastrada!\rCadastre as unidades em Cadastro > Estoque > "
                                          "Unidades (ou no + ao lado de Unidade) e escolha a do produto."),
                                        S("TfCad_Unidade"));
    // The text was typed but gave no key, so the message names it instead of calling the field
    // blank.
    const QString lDigitada = pDigitada.trimmed();
    if (!lDigitada.isEmpty())
        Recusar(Campo(S("LKP_UNIDADE")), S("A unidade %1 não está cadastrada!\rEscolha uma unidade cadastrada ou "
                                           "cadastre-a no + ao lado de Unidade.")
                                             .arg(lDigitada));
    Recusar(Campo(S("LKP_UNIDADE")), S("O campo Unidade não pode estar em branco !"));
}

// Chooses the IPI class from those of the NCM: none leaves the field alone, a single one is taken
// without asking, and several open a search.
void TCad_Produto::SetClassificacaoIPI()
{
    TAbsDataBase *b = DefTabela().DataBase;
    const Variant lNcm(Ncm());
    const int lQuantos =
        b->GetLookup(lNcm, S("FK_CLASSIFICACAO_FISCAL"), S("CLASSIFICACAO_FISCAL_IPI"), S("COUNT(*)"), {}, Transaction(), false)
            .AsInteger();
    qint32 lEscolhido = 0;
    if (lQuantos > 1)
        // One pick: a lookup left without a choice leaves the IPI class for the operator to pick later.
        lEscolhido = TPZ_Consulta::ClassificacaoFiscalIpi(Ncm());
    else if (lQuantos == 1)
        lEscolhido = b->GetLookup(lNcm, S("FK_CLASSIFICACAO_FISCAL"), S("CLASSIFICACAO_FISCAL_IPI"), S("first 1 ID"), {},
                                  Transaction(), false)
                         .AsInteger();
    else
        return;
    // Closing the search without a choice only warns; the NCM change goes on and the class stays
    // empty.
    if (lEscolhido == 0) {
        TPortaMensagem::Avisar(S("Selecione um IPI de classificação Fiscal!"));
        return;
    }
    // This write reaches the IPI branch of FieldOnChange, which reloads the defaults of the fiscal
    // components.
    Campo(S("FK_CLASSIFICACAO_IPI"))->SetAsInteger(lEscolhido);
}

// Offers the no-similar classifications of the NCM. The search opens only if an active one exists,
// so for other NCMs the operator is not interrupted.
void TCad_Produto::SetClassificacaoSemSimilar()
{
    const bool lExcecao = !DefTabela()
                               .DataBase
                               ->GetLookup(Variant(Ncm()), S("FK_CLASSIFICACAO"), S("CLASSIFICACAO_SEM_SIMILAR"),
                                           S("first 1 ID"), S("STATUS =0"), Transaction(), false)
                               .IsNull();
    TField *f = Campo(S("FK_CLASSIFICACAO_SEM_SIMILAR"));
    if (!lExcecao) {
        f->Clear();
        return;
    }
    // No choice clears the field, so a value from an earlier NCM cannot remain.
    const qint32 lEscolhido = TPZ_ConsultaComum::ClassificacaoFiscalSemSimilarNasc(Ncm());
    if (lEscolhido == 0)
        f->Clear();
    else
        f->SetAsInteger(lEscolhido);
}

// Offers the CESTs linked to the NCM after a change of classification. The code goes into
// LKP_CEST_COD, and the reverse lookup finds FK_CEST from it.
void TCad_Produto::SetClassificacaoCest()
{
    const int lCests = DefTabela()
                           .DataBase
                           ->GetLookup(Variant(Ncm()), S("FK_CLASSIFICACAO"), S("CLASSIFICACAO_FISCAL_CEST"), S("Count(ID)"),
                                       {}, Transaction(), false)
                           .AsInteger();
    TField *lCodigo = Campo(S("LKP_CEST_COD"));
    // Services, and an NCM with no CEST linked, get an empty CEST without a search.
    if (Campo(S("TIPO"))->AsInteger() == 1 || lCests == 0) {
        lCodigo->Clear();
        return;
    }
    // The title identifies the product in the search window, such as "120 - " followed by its
    // description.
    const QString lTitulo = Campo(S("ID"))->AsString() + S(" - ") + Campo(S("DESCRICAO"))->AsString();
    const QString lCest = TPZ_Consulta::CEST(Ncm(), lTitulo);
    if (lCest.trimmed().isEmpty())
        lCodigo->Clear();
    else
        lCodigo->SetAsString(lCest);
}

// The CEST search asked for by the operator. Unlike SetClassificacaoCest it raises when there is
// nothing to search, and leaves the current CEST as it is when the search ends without a choice.
QString TCad_Produto::PesquisarCest()
{
    if (Ncm() == 0)
        throw TExceptionValidacao(S("Selecione uma classificação Fiscal!"));
    const bool lTemCest = !DefTabela()
                               .DataBase
                               ->GetLookup(Variant(Ncm()), S("FK_CLASSIFICACAO"), S("CLASSIFICACAO_FISCAL_CEST"),
                                           S("first 1 ID"), {}, Transaction(), false)
                               .IsNull();
    if (!lTemCest)
        throw TExceptionValidacao(S("Essa classificação fiscal não possui registros de CEST!"));
    const QString lTitulo = Campo(S("ID"))->AsString() + S(" - ") + Campo(S("DESCRICAO"))->AsString();
    const QString lCest = TPZ_Consulta::CEST(Ncm(), lTitulo);
    if (lCest.trimmed().isEmpty())
        return QString();
    // The record enters edit only once a code has been chosen, so a cancelled search does not
    // leave it open for editing.
    if (DtSet()->State() != dsEdit && DtSet()->State() != dsInsert)
        Editar();
    Campo(S("LKP_CEST_COD"))->SetAsString(lCest);
    return lCest;
}
