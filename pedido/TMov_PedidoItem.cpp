/*
 * Keeps the rows of an order's items: builds their query and lookups, recomputes dependent amounts
 * as the operator changes a field, checks a row before it is posted and carries its amounts into
 * the header's totals. The fields listed in kVigiados lead to FieldOnChange, where setting one
 * field often starts a nested run for another, such as QUANTIDADE, then VALOR_TOTAL, then taxes
 * and net total. Most rules act while the dataset is browsing and stay quiet while it loads. The
 * header is reached through the owner, and the ConcedendoDesconto flags are shared with the
 * discount rules called through RegrasVenda.
 */
#include "pedido/TMov_PedidoItem.h"

#include <cmath>

#include "Auxiliares.h"
#include "AuxiliaresCampo.h"
#include "DateUtils.h"
#include "Exception.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TCacheTBase.h"
#include "TFieldHelper.h"
#include "TDadosGerais.h"
#include "pedido/TMov_Pedido.h"
#include "produto/T_ProdutoCaixaUtil.h"
#include "TPZ_Geral.h"
#include "TPZ_Numeric.h"
#include "TPortaMensagem.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/TSysCfgGlobals.h"
#include "uT_TipoComumException.h"
#include "enums/TCopiaPedidoVenda.h"
#include "enums/TErroInternoMsg.h"
#include "enums/TProdutoGradeTipo.h"
#include "enums/TTipoLookup.h"
#include "enums/TVendaDescontoTipo.h"

namespace {

// Decimal places of the IPI percentage. Without DadosGerais it is 0, so the percentage is rounded
// to a whole number and its edit format has no decimal part.
int CDI()
{
    return DadosGerais ? DadosGerais->CasasDecimaisIPI() : 0;
}

// Compares the field with its OldValue, so a rule that writes the same value again does not count
// as a change. FieldOnChange relies on this before it drops the automatic discount of a row.
bool Mudou(const TField *f)
{
    return f->AsVariant() != f->OldValue();
}

// Null while the settings or their general section are missing, so every caller tests the pointer
// before it reads an option.
TSysCfgGeralVenda *Venda()
{
    return GSysCfg() && GSysCfg()->Geral() ? GSysCfg()->Geral()->Venda() : nullptr;
}

// The amount of a field at four decimals, as the currency arithmetic keeps it.
double Cur(const TField *f)
{
    return f->AsCurrency().ToDouble();
}

// Vigiar connects each of these fields to FieldOnChange. A rule added there for some other field
// needs that field's name here too, unless the field gets a handler of its own, as
// LKP_CODIGO_BARRA does in CreateAfter.
const char *const kVigiados[] = {
    "QUANT_POR_CAIXA", "FK_UNIDADE_CONVERSAO", "FK_PRODUTO", "QUANTIDADE", "VALOR_UNITARIO_CUSTO",
    "PERCENTUAL_ICMS", "PERCENTUAL_ACRESCIMO", "PERCENTUAL_DESCONTO", "PERCENTUAL_IPI", "PERCENTUAL_COMISSAO",
    "VALOR_UNITARIO", "VALOR_DESCONTO", "VALOR_ACRESCIMO", "VALOR_IPI", "FRETE_VALOR", "VALOR_SUBSIDIO",
    "SEGURO_VALOR", "VALOR_ICMS", "VALOR_TOTAL", "VALOR_UNITARIO_IPI", "SUBS_TRIB_VALOR", "FCP_ST_VALOR",
    "FK_TABELA_PRECO", "LKP_REFERENCIA", "OBSERVACAO"};

// The text list of a coded field, or null for a field that has none. FieldSetText stores the
// position of the text in its list, so reordering a list would change the meaning of codes already
// stored.
const QStringList *ListaDoCampo(const TField *f)
{
    if (EhCampo(f, "ICMS_ALIQUOTA"))
        return &PedidoTextos::IcmsAliquota();
    if (EhCampo(f, "SUBS_TRIB_TIPO"))
        return &PedidoTextos::SubsTribTipo();
    if (EhCampo(f, "DEVOLUCAO_TIPO"))
        return &PedidoTextos::DevolucaoTipo();
    return nullptr;
}

} // namespace

// True while changes come from the operator or from the rules that follow them. ReservarChaves
// switches the status to loading so that the handlers testing this return at once.
bool TMov_PedidoItem::Navegando() const
{
    return DtSet()->Status() == DtSetSt_Browsing;
}

// The const_cast is there because DefTabela is called on a non-const entity; nothing is changed
// through it. The pointer can be null, which CreateBefore tests before it asks for the decimals.
TAbsDataBase *TMov_PedidoItem::Base() const
{
    return const_cast<TMov_PedidoItem *>(this)->DefTabela().DataBase;
}

// Null when the owner is not an order, so an item entity can also live outside one. DtSetCalcReg
// then has no header to add to and returns.
TMov_Pedido *TMov_PedidoItem::Pedido() const
{
    return dynamic_cast<TMov_Pedido *>(Owner());
}

// Gives -1 when there is no order, when its dataset is closed or when the kind is still null. The
// rules meant for particular kinds compare against this result, so -1 stands for "not known yet".
int TMov_PedidoItem::TipoDoPedido() const
{
    TMov_Pedido *p = Pedido();
    if (!p || !p->DtSet()->Active())
        return -1;
    TField *f = p->Campo(S("LKP_TIPO_PEDIDO_TIPO"));
    return f->IsNull() ? -1 : f->AsInteger();
}

// Assigning OnChange replaces the handler the field had before. That is why FieldOnChange calls
// FieldOnChangeDefault itself where a lookup is still wanted. The grouped read lasts for the whole
// handler, nested changes included, and the captured pointer needs the entity to live as long as
// the field's handler.
void TMov_PedidoItem::Vigiar(const QString &pCampo)
{
    Campo(pCampo)->OnChange = [this](TField *f) {
        TLeituraAgrupada lLeitura(Base());
        FieldOnChange(f);
    };
}

void TMov_PedidoItem::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("FK_PEDIDO"), S("ID")});
    DefTabela().TableName = S("PEDIDO_ITEM");
    DefTabela().Generator = S("GEN_PEDIDO_ITEM_ID");
    DefTabela().GeneratorField = S("ID");
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_PEDIDO");
    // Decimals of the item total follow the header's TOTAL_PRODUTO column, so that items and
    // header are kept at the same precision. Two decimals are used when there is no database yet
    // or its cache cannot answer.
    int lCasas = 2;
    if (TAbsDataBase *b = Base()) {
        try {
            lCasas = TCacheTBase::DaBase(b)->GetCasaDecimais(S("PEDIDO"), S("TOTAL_PRODUTO"));
        } catch (...) {
            lCasas = 2;
        }
    }
    // The product is kept in two forms. The first is exact numeric arithmetic; the second casts
    // the quantity to double precision, so sums and divisions built on it are done in floating
    // point and do not take the limited scale of an exact numeric division.
    const QString lQxVU = S("(PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO)");
    const QString lQxVUd = S("(cast(PedIt.QUANTIDADE as double precision) * PedIt.VALOR_UNITARIO)");
    // These four amounts join the net total from 2027 on, by the date of the database server. Each
    // one is coalesced, because a single null would make the whole sum null.
    const QString lReforma =
        S("(case when extract(year from current_date) >= 2027 then coalesce(PedIt.CBS_VALOR, 0) + "
          "coalesce(PedIt.IBS_UF_VALOR, 0) + coalesce(PedIt.IBS_MUN_VALOR, 0) + coalesce(PedIt.ISEL_VALOR, 0) else 0 end)");
    // Net total of the item: 2 units at 10.00 with a surcharge of 1.00, IPI of 2.00 and a discount
    // of 3.00 give 20.00. AtualizaTotaisItem computes the same sum while the row is edited, so a
    // term added to one must be added to the other, or the value would change when the row is read
    // again.
    const QString lLiquido = lQxVUd +
                             S(" + coalesce(PedIt.VALOR_ACRESCIMO, 0) + coalesce(PedIt.VALOR_IPI, 0) - "
                               "coalesce(PedIt.VALOR_DESCONTO, 0) + coalesce(PedIt.SUBS_TRIB_VALOR, 0) + "
                               "coalesce(PedIt.FCP_ST_VALOR, 0) + coalesce(PedIt.FRETE_VALOR, 0) + "
                               "coalesce(PedIt.SEGURO_VALOR, 0) + ") +
                             lReforma;
    // The inner joins drop an item whose order or product is absent; the left joins keep an item
    // without barcode, description, unit, seller or price table. Percentages are derived from the
    // amounts: a discount of 5.00 on 2 x 50.00 gives 5.00 percent, and a gross total of 0 gives 0
    // instead of a division by zero. The arguments fill the lowest marker left, so their order
    // matters: with 2 decimals the total becomes numeric(18,2).
    DefTabela().SQL_Select =
        S("select PedIt.*, Pr.TIPO LKP_TIPO,\r"
          "  cast(case when %1 = 0 then 0 else PedIt.VALOR_DESCONTO * 100 / cast(%1 as D_PERCENTUAL) end as numeric(15,2)) "
          "PERCENTUAL_DESCONTO,\r"
          "  cast(case when %1 = 0 then 0 else PedIt.VALOR_ACRESCIMO * 100 / %2 end as numeric(15,2)) "
          "PERCENTUAL_ACRESCIMO,\r"
          "  cast(%1 as numeric(%3,%4)) VALOR_TOTAL,\r"
          "  PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO_CUSTO TOTAL_CUSTO_ITEM,\r"
          "  Pr.REFERENCIA LKP_REFERENCIA,\r"
          "  cast(%5 as D_MONETARIO) VALOR_TOTAL_LIQUIDO,\r"
          "  cast(case when PedIt.QUANTIDADE = 0 then 0 else (%5) / PedIt.QUANTIDADE end as D_MONETARIO) "
          "VALOR_UNITARIO_LIQUIDO,\r"
          "  cast(case when PedIt.QUANTIDADE = 0 then 0 else (%2 + coalesce(PedIt.VALOR_IPI, 0)) / PedIt.QUANTIDADE end "
          "as D_MONETARIO) VALOR_UNITARIO_IPI,\r"
          "  case when PedIt.FK_ITEM_DESCRICAO is null then Pr.DESCRICAO else ItDesc.DESCRICAO end LKP_PRODUTO,\r"
          "  PrCodBr.CODIGO_BARRA LKP_CODIGO_BARRA, Pr.ITENS_CAIXA LKP_PRODUTO_ITENS_CAIXA,\r"
          "  case when Pr.ITENS_CAIXA > 0 then cast(cast(PedIt.QUANTIDADE as double precision) / Pr.ITENS_CAIXA as "
          "D_QUANTIDADE) else 0 end QUANT_POR_CAIXA,\r"
          "  Pr.EMBALAGEM_QUANT_ITENS PRODUTO_EMBALAGEM, PrU1.SIGLA LKP_SIGLA_UNIDADE1, PrU2.SIGLA LKP_SIGLA_UNIDADE2,\r"
          "  PrU1.UTILIZA_CASADECIMAL LKP_UTILIZA_CASADECIMAL, PrU2.UTILIZA_CASADECIMAL LKP_UTILIZA_CASADECIMAL2,\r"
          "  Pr.FK_PRODUTO_UNIDADE_2 FK_UNIDADE_CONVERSAO, Cad.RAZAO_SOCIAL LKP_VENDEDOR, TBP.DESCRICAO LKP_TABELA_PRECO,\r"
          "  Pr.VALOR_MINIMO_VENDA LKP_VALOR_MINIMO_VENDA, Pr.QTDE_MINIMA_VENDA LKP_QTDE_MINIMA_VENDA,\r"
          "  PedIt.QUANTIDADE - PedIt.QUANTIDADE_CONF LKP_CONFERENCIA_DIF,\r"
          "  PedIt.QUANTIDADE - PedIt.QUANTIDADE_CONF_ENTREGA LKP_CONFERENCIA_ENTREGA_DIF,\r"
          "  coalesce(Pr.PESO_BRUTO, 0) PRODUTO_PESO_BRUTO, coalesce(Pr.PESO_LIQUIDO, 0) PRODUTO_PESO_LIQUIDO\r"
          "from PEDIDO_ITEM PedIt\r"
          "inner join PEDIDO Ped on (Ped.ID = PedIt.FK_PEDIDO)\r"
          "inner join PRODUTO Pr on (Pr.ID = PedIt.FK_PRODUTO)\r"
          "left join PRODUTO_CODIGO_BARRA PrCodBr on (PrCodBr.ID = PedIt.FK_CODIGO_BARRA)\r"
          "left join ITEM_DESCRICAO ItDesc on (ItDesc.ID = PedIt.FK_ITEM_DESCRICAO)\r"
          "left join PRODUTO_UNIDADE PrU1 on (PrU1.ID = Pr.FK_PRODUTO_UNIDADE)\r"
          "left join PRODUTO_UNIDADE PrU2 on (PrU2.ID = Pr.FK_PRODUTO_UNIDADE_2)\r"
          "left join CADASTRO Cad on (Cad.ID = PedIt.FK_VENDEDOR)\r"
          "left join TABELA_PRECO TBP on (TBP.ID = PedIt.FK_TABELA_PRECO)\r"
          "where PedIt.FK_PEDIDO = :FK_PEDIDO\r"
          "order by PedIt.ID")
            .arg(lQxVU, lQxVUd)
            .arg(20 - lCasas)
            .arg(lCasas)
            .arg(lLiquido);
    // Limits the product lookups to rows with STATUS 0, plus products named in either of the two
    // other tables whatever their STATUS. A product outside this filter is not found, and
    // FieldOnChange then tells the operator that it is not registered or is inactive.
    const QString P = S("((STATUS = 0) or (ID in (select r.FK_PRODUTO_IFOOD from PARAMETROS_IMPRESSO r )) or "
                        "(ID in (select i.FK_PRODUTO from IFOOD_PRODUTO_IMPORTADO i )))");
    AddLookup(S("PRODUTO"), S("ID"), S("REFERENCIA"), S("FK_PRODUTO"), S("LKP_REFERENCIA"), ftString, 50, P);
    // The reverse of the lookup above: a reference typed finds its product, while a product chosen
    // gives its reference. FieldOnChange breaks the circle by searching again only when the
    // reference differs from that of the current product.
    AddLookup(S("PRODUTO"), S("REFERENCIA"), S("ID"), S("LKP_REFERENCIA"), S("FK_PRODUTO"), ftInteger, 0, P, true);
    AddLookup(S("PRODUTO"), S("ID"), S("EMBALAGEM_QUANT_ITENS"), S("FK_PRODUTO"), S("PRODUTO_EMBALAGEM"), ftFloat, 0, P);
    AddLookup(S("PRODUTO"), S("ID"), S("DESCRICAO"), S("FK_PRODUTO"), S("LKP_PRODUTO"), ftString, 120, P, true);
    AddLookup(S("PRODUTO"), S("ID"), S("ITENS_CAIXA"), S("FK_PRODUTO"), S("LKP_PRODUTO_ITENS_CAIXA"), ftFloat, 0, P);
    AddLookup(S("PRODUTO"), S("ID"), S("TIPO"), S("FK_PRODUTO"), S("LKP_TIPO"), ftInteger, 0, P);
    // A product without weights is still a product: the weights are not required.
    AddLookup(S("PRODUTO"), S("ID"), S("coalesce(PESO_BRUTO, 0)"), S("FK_PRODUTO"), S("PRODUTO_PESO_BRUTO"), ftFloat, 0, P);
    AddLookup(S("PRODUTO"), S("ID"), S("coalesce(PESO_LIQUIDO, 0)"), S("FK_PRODUTO"), S("PRODUTO_PESO_LIQUIDO"), ftFloat,
              0, P);
    AddLookup(S("PRODUTO"), S("ID"), S("VALOR_MINIMO_VENDA"), S("FK_PRODUTO"), S("LKP_VALOR_MINIMO_VENDA"), ftFloat, 0);
    AddLookup(S("PRODUTO"), S("ID"), S("QTDE_MINIMA_VENDA"), S("FK_PRODUTO"), S("LKP_QTDE_MINIMA_VENDA"), ftFloat, 0);
    AddLookup(S("PRODUTO"), S("ID"), S("FK_PRODUTO_UNIDADE_2"), S("FK_PRODUTO"), S("FK_UNIDADE_CONVERSAO"), ftInteger, 0);
    // Two tables stand in the from list, and the filter is what joins them. Without it each
    // product would be paired with every unit. The same form serves both units of the product, and
    // the filter decides which of the two is read.
    AddLookup(S("PRODUTO_UNIDADE PU, PRODUTO P"), S("P.ID"), S("PU.SIGLA"), S("FK_PRODUTO"), S("LKP_SIGLA_UNIDADE1"),
              ftString, 6, S("(PU.ID = P.FK_PRODUTO_UNIDADE)"));
    AddLookup(S("PRODUTO_UNIDADE PU, PRODUTO P"), S("P.ID"), S("PU.SIGLA"), S("FK_PRODUTO"), S("LKP_SIGLA_UNIDADE2"),
              ftString, 6, S("(PU.ID = P.FK_PRODUTO_UNIDADE_2)"));
    AddLookup(S("PRODUTO_UNIDADE PU, PRODUTO P"), S("P.ID"), S("PU.UTILIZA_CASADECIMAL"), S("FK_PRODUTO"),
              S("LKP_UTILIZA_CASADECIMAL"), ftString, 1, S("(PU.ID = P.FK_PRODUTO_UNIDADE)"));
    AddLookup(S("PRODUTO_UNIDADE PU, PRODUTO P"), S("P.ID"), S("PU.UTILIZA_CASADECIMAL"), S("FK_PRODUTO"),
              S("LKP_UTILIZA_CASADECIMAL2"), ftString, 1, S("(PU.ID = P.FK_PRODUTO_UNIDADE_2)"));
    AddLookup(S("PRODUTO_CODIGO_BARRA"), S("ID"), S("CODIGO_BARRA"), S("FK_CODIGO_BARRA"), S("LKP_CODIGO_BARRA"),
              ftString, 50, {}, true);
    // A barcode typed or scanned picks its row, and the row its product.
    AddLookup(S("PRODUTO_CODIGO_BARRA"), S("CODIGO_BARRA"), S("ID"), S("LKP_CODIGO_BARRA"), S("FK_CODIGO_BARRA"),
              ftInteger, 0, {}, true);
    AddLookup(S("PRODUTO_CODIGO_BARRA"), S("ID"), S("FK_PRODUTO"), S("FK_CODIGO_BARRA"), S("FK_PRODUTO"), ftInteger, 0, {},
              true);
    // Only people marked with CHK_VENDEDOR can be found as the seller of an item.
    AddLookup(S("CADASTRO"), S("ID"), S("RAZAO_SOCIAL"), S("FK_VENDEDOR"), S("LKP_VENDEDOR"), ftString, 80,
              S("(CHK_VENDEDOR = 'S') "), true, TpLk_Vendedor);
    AddLookup(S("TABELA_PRECO"), S("ID"), S("DESCRICAO"), S("FK_TABELA_PRECO"), S("LKP_TABELA_PRECO"), ftString, 20, {},
              true);
}

void TMov_PedidoItem::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    // Adds fields that the rules write but the query may not bring, such as VALIDA_VALOR_UNIT and
    // OBSERVACAO_GRID. A field already defined keeps its definition, because the name is looked
    // for first. This has to happen before the fields are created, otherwise Campo would have
    // nothing to return for them.
    DtSet()->OnBeforeCreateFields = [](TAbsDtSet *d) {
        const auto lCampo = [d](const char *pNome, TFieldType pTipo, int pTamanho = 0) {
            if (!d->FieldDefs().Find(S(pNome)))
                d->FieldDefs().Add(S(pNome), pTipo, pTamanho, false);
        };
        lCampo("QUANT_POR_CAIXA", ftFloat);
        lCampo("VALOR_TOTAL", ftFloat);
        lCampo("VALOR_TOTAL_LIQUIDO", ftFloat);
        lCampo("VALOR_UNITARIO_LIQUIDO", ftFloat);
        lCampo("VALOR_UNITARIO_IPI", ftFloat);
        lCampo("TOTAL_CUSTO_ITEM", ftFloat);
        lCampo("PERCENTUAL_ACRESCIMO", ftFloat);
        lCampo("PERCENTUAL_DESCONTO", ftFloat);
        lCampo("QUANTIDADE_VOLUME", ftInteger);
        lCampo("LKP_TIPO_PBM", ftInteger);
        lCampo("VALIDA_VALOR_UNIT", ftBoolean);
        lCampo("OBSERVACAO_GRID", ftString, 1000);
        lCampo("PROMOCAO_TIPO", ftInteger);
        lCampo("LKP_CONFERENCIA_DIF", ftFloat);
        lCampo("LKP_CONFERENCIA_ENTREGA_DIF", ftFloat);
        lCampo("FK_UNIDADE_CONVERSAO", ftInteger);
        lCampo("LKP_PRODUTO_ITENS_CAIXA", ftFloat);
        lCampo("LKP_SIGLA_UNIDADE2", ftString, 1000);
    };
    // With this lock on, a discount typed by the operator is passed to ConcedeDescontoItem, when
    // that rule is installed. The flag below it, while false, lets DataSetBeforePost apply the
    // package barcode rule.
    FTravaDescontoMaximo = true;
    FImportandoXMLCompra = false;
}

// Connects the handlers once the base class has finished its own part. The order inside matters
// for the barcode field, whose earlier handler is saved and then called from the new one.
void TMov_PedidoItem::CreateAfter()
{
    TBaseSistema::CreateAfter();
    // An FPedidoID of 0 means that no order has been counted yet, so the first insert has to find
    // out where its sequence starts.
    FSequencia = 0;
    FPedidoID = 0;
    FIgnoraAgrupamento = false;
    DtSet()->OnCalcReg = [this](TOperadorMatematico o) { DtSetCalcReg(o); };
    // Each step of typing an item reads the product, its units, its fiscal row and
    // its taxes: one read-only transaction for the step, not one per read.
    DtSet()->BeforeInsert = [this](TDataSet *d) {
        TLeituraAgrupada lLeitura(Base());
        DataSetBeforeInsert(d);
    };
    DtSet()->OnNewRecord = [this](TDataSet *d) {
        TLeituraAgrupada lLeitura(Base());
        DataSetNewRecord(d);
    };
    DtSet()->BeforePost = [this](TDataSet *d) {
        TLeituraAgrupada lLeitura(Base());
        DataSetBeforePost(d);
    };
    DtSet()->AfterPost = [this](TDataSet *d) { DataSetAfterPost(d); };
    DtSet()->AfterEdit = [this](TDataSet *d) { DataSetAfterEdit(d); };
    OnBeforeSendDB = [this](TBaseSistema *) { BeforeSendDB(); };
    if (TSysCfgGeralVenda *v = Venda())
        FTravaVendaItemRepetido = v->TravaItemRepetido;
    for (const char *c : kVigiados)
        Vigiar(S(c));
    // A negative amount typed is refused before it is stored, so no rule computes
    // with it and the item keeps every other value.
    static const char *const kNaoNegativos[][2] = {
        {"VALOR_UNITARIO", "Valor Unitário"},        {"QUANTIDADE", "Quantidade"},
        {"PERCENTUAL_DESCONTO", "Percentual de Desconto"}, {"VALOR_DESCONTO", "Valor de Desconto"},
        {"PERCENTUAL_ACRESCIMO", "Percentual de Acréscimo"}, {"VALOR_ACRESCIMO", "Valor de Acréscimo"},
        {"FRETE_VALOR", "Valor do Frete"},          {"SEGURO_VALOR", "Valor do Seguro"},
        {"PERCENTUAL_IPI", "Percentual do IPI"},    {"VALOR_SUBSIDIO", "Subsidio"}};
    // Null and zero pass this check; DataSetBeforePost decides whether they are acceptable. Values
    // that arrive while rows are loading are not checked.
    for (const auto &c : kNaoNegativos) {
        const QString lRotulo = S(c[1]);
        Campo(S(c[0]))->OnValidate = [this, lRotulo](TField *f) {
            if (Navegando() && !f->IsNull() && f->AsFloat() < 0)
                throw TExceptionValidacao(lRotulo + S(" não pode ser negativo!"));
        };
    }
    // These fields store a number and show a text, so both directions go through the list that
    // ListaDoCampo returns.
    for (const char *c : {"ICMS_ALIQUOTA", "SUBS_TRIB_TIPO", "DEVOLUCAO_TIPO"}) {
        TField *f = Campo(S(c));
        f->OnGetText = [this](TField *Sender, QString &Text, bool DisplayText) { FieldGetText(Sender, Text, DisplayText); };
        f->OnSetText = [this](TField *Sender, const QString &Text) { FieldSetText(Sender, Text); };
    }
    // A barcode typed that no row has is said, not dropped with the product.
    TField *lCodigoBarra = Campo(S("LKP_CODIGO_BARRA"));
    // The lookup handler is copied before it is replaced, because it is still what searches for
    // the barcode.
    const TFieldNotifyEvent lPadrao = lCodigoBarra->OnChange;
    lCodigoBarra->OnChange = [this, lPadrao](TField *f) {
        // The text has to be read before the lookup runs, since the lookup empties the field when
        // it finds no row. A text that was filled before and a null field after it mean that the
        // barcode is unknown.
        const QString lDigitado = f->AsString();
        if (lPadrao)
            lPadrao(f);
        if (Navegando() && !lDigitado.isEmpty() && f->IsNull()) {
            // No product at all: the operator learns where products are registered.
            if (Vazio(Base()->GetLookup(Variant(1), S("1"), S("PRODUTO"), S("first 1 ID"), QString(), nullptr, false)))
                throw TExceptionCadastroAusente(S("Não há produto cadastrado!\rCadastre os produtos em Cadastro > "
                                                  "Estoque > Produto e digite o código de barras do produto no item."),
                                                S("TfCad_Produto"));
            throw TExceptionValidacao(S("Código de barras ") + lDigitado + S(" não cadastrado!"));
        }
    };
    TField *lIpi = Campo(S("PERCENTUAL_IPI"));
    // With 2 decimals the edit format becomes 0.00 and the display format ,0.00; with 0 decimals
    // they are 0 and ,0. AtualizaPercentualIPI rounds to the same number of places, so the screen
    // shows the whole stored value.
    const int d = CDI();
    lIpi->SetEditFormat(d != 0 ? S("0.") + QString(d, QLatin1Char('0')) : S("0"));
    lIpi->SetDisplayFormat(S(",") + lIpi->EditFormat());
    FTipoCopia = false;
}

// Forgetting the order makes the next insert start its sequence afresh from the rows just loaded,
// even when the same order was loaded again.
void TMov_PedidoItem::LoadFromDB(const std::vector<Variant> &pKeyValue)
{
    TBaseSistema::LoadFromDB(pKeyValue);
    FPedidoID = 0;
}

// Picks the SEQUENCIA that DataSetNewRecord writes. An empty list of another order, or of an order
// without ID, starts at 1. A further insert in the same order adds 1. Otherwise the highest stored
// number is read: an order loaded with items 1 to 4 gives 5, and the next insert gives 6 without
// asking the database.
void TMov_PedidoItem::DataSetBeforeInsert(TDataSet *)
{
    if (!Navegando())
        return;
    TMov_Pedido *p = Pedido();
    const qint32 O = p && p->DtSet()->Active() ? p->Campo(S("ID"))->AsInteger() : 0;
    const bool E = DtSet()->IsEmpty();
    if ((E && O != FPedidoID) || (E && O == 0)) {
        FSequencia = 1;
        FPedidoID = O;
    } else if (O == FPedidoID) {
        ++FSequencia;
    } else {
        FPedidoID = O;
        // Reads through the entity's own transaction, so items it has written but not yet
        // committed are counted. A null maximum means that the order has no stored item.
        const Variant lMaior = Base()->GetLookup(Variant(O), S("FK_PEDIDO"), S("PEDIDO_ITEM"), S("max(SEQUENCIA)"), {},
                                                 Transaction(), false);
        FSequencia = lMaior.IsNull() ? 1 : lMaior.AsInteger() + 1;
    }
}

// Runs after DataSetBeforeInsert, which has already worked out FSequencia. The time comes from the
// order when there is one, since the order carries the server's time forward locally; without an
// order each new row asks the database.
void TMov_PedidoItem::DataSetNewRecord(TDataSet *)
{
    if (!Navegando())
        return;
    Campo(S("FK_TABELA_PRECO"))->Clear();
    Campo(S("SEQUENCIA"))->SetAsInteger(FSequencia);
    Campo(S("VALIDA_VALOR_UNIT"))->SetAsBoolean(true);
    TMov_Pedido *lPedido = Pedido();
    Campo(S("DATA_HORA"))->SetAsDateTime(lPedido ? lPedido->HoraServidor() : Base()->GetDateTime());
    Campo(S("PROMOCAO_TIPO"))->SetAsInteger(-1);
}

// The flag belongs to the row in memory, so it is raised again on each edit. Code that needs to
// post a row without a unit price has to lower it after the edit has begun.
void TMov_PedidoItem::DataSetAfterEdit(TDataSet *)
{
    if (Navegando())
        Campo(S("VALIDA_VALOR_UNIT"))->SetAsBoolean(true);
}

// Last checks of a row, run on values the rules have already computed. Throwing leaves the row
// unposted, so its amounts do not reach the table. The product is tested first because the message
// about a missing quantity names it.
void TMov_PedidoItem::DataSetBeforePost(TDataSet *)
{
    if (!Navegando())
        return;
    TField *lProduto = Campo(S("FK_PRODUTO"));
    if (lProduto->IsNull())
        throw TExceptionValidacao(S("Informe o Produto!"));
    TField *lQuantidade = Campo(S("QUANTIDADE"));
    if (lQuantidade->IsNull() || lQuantidade->AsFloat() == 0) {
        const Variant lDescricao = Base()->GetLookup(lProduto->AsVariant(), S("ID"), S("PRODUTO"), S("DESCRICAO"));
        throw TExceptionValidacao(S("Informe a quantidade! Produto: ") + lProduto->AsString() + S(" - ") +
                                  (lDescricao.IsNull() ? QString() : lDescricao.AsString()));
    }
    // A discount equal to the gross total passes this comparison and is stopped by the percentage
    // below: 2 x 10.00 with a discount of 20.00 is not greater than 20.00, but it is 100 percent.
    const double lQxVU = Campo(S("VALOR_UNITARIO"))->AsFloat() * lQuantidade->AsFloat();
    TField *lDesconto = Campo(S("VALOR_DESCONTO"));
    if (lDesconto->AsFloat() > lQxVU)
        throw TExceptionValidacao(S("Desconto não pode ser maior que total do produto!"));
    if (lDesconto->AsFloat() < 0)
        throw TExceptionValidacao(S("Desconto não pode negativo!"));
    // A null discount is stored as 0, because the query divides the amount without a coalesce and
    // a null would come back as a null percentage.
    if (lDesconto->IsNull())
        lDesconto->SetAsFloat(0);
    const double lPercDesconto = Campo(S("PERCENTUAL_DESCONTO"))->AsFloat();
    // The operator has already seen the message when EAbort is thrown, so the exception serves to
    // stop the post and carries no text of its own.
    if (lPercDesconto >= 100) {
        TPortaMensagem::Avisar(S("Desconto não pode ser maior ou igual a 100%!"));
        throw EAbort(QString());
    }
    if (lPercDesconto < 0)
        throw TExceptionValidacao(S("Desconto não pode negativo!"));
    if (Campo(S("VALOR_ACRESCIMO"))->AsFloat() < 0)
        throw TExceptionValidacao(S("Acrescimo não pode negativo!"));
    for (const char *c : {"VALOR_ACRESCIMO", "FRETE_VALOR", "SEGURO_VALOR"})
        if (Campo(S(c))->IsNull())
            Campo(S(c))->SetAsFloat(0);
    TField *lUnitario = Campo(S("VALOR_UNITARIO"));
    if (Campo(S("VALIDA_VALOR_UNIT"))->AsBoolean() && (lUnitario->IsNull() || lUnitario->AsFloat() == 0))
        throw TExceptionValidacao(S("Informe o valor unitário!"));
    if (lUnitario->AsFloat() > 9999999.99)
        throw TExceptionValidacao(S("Valor Unitário não pode ser maior que R$9.999.999,99"));
    // The package rule may rewrite the quantity that was checked at the top, so the quantity is
    // tested once more after it. Imported purchase documents skip the rule and keep the quantity
    // they came with.
    if (Venda() && Venda()->UtilizaCodigoPacote && !FImportandoXMLCompra) {
        RegraCodigoPacote();
        if (lQuantidade->IsNull() || lQuantidade->AsFloat() == 0)
            throw TExceptionValidacao(S("Informe a quantidade!"));
    }
}

// Replaces a package barcode by the barcode it resolves to and the quantity by the one computed
// for that package. It leaves the row untouched when there is no barcode, when the barcode is not
// resolved, or when the resolved one has no row in PRODUTO_CODIGO_BARRA.
void TMov_PedidoItem::RegraCodigoPacote()
{
    const QString lPacote = Campo(S("LKP_CODIGO_BARRA"))->AsString();
    if (lPacote.isEmpty())
        return;
    const T_ProdutoCaixaResult lCaixa = T_ProdutoCaixaUtil::Execute(lPacote, Base());
    if (lCaixa.FCodigoBarra.isEmpty())
        return;
    const Variant lLinha = Base()->GetLookup(Variant(lCaixa.FCodigoBarra), S("CODIGO_BARRA"), S("PRODUTO_CODIGO_BARRA"),
                                             S("ID"), {}, nullptr, false);
    if (lLinha.IsNull())
        return;
    Campo(S("FK_CODIGO_BARRA"))->SetAsVariant(lLinha);
    TField *lQuantidade = Campo(S("QUANTIDADE"));
    const double lUnidades = T_ProdutoCaixaUtil::Quantidade(lCaixa, lQuantidade->AsFloat());
    // Writing the quantity starts the whole chain of FieldOnChange, so it is written only when the
    // number really differs.
    if (lUnidades != lQuantidade->AsFloat())
        lQuantidade->SetAsFloat(lUnidades);
}

// True when the setting asks for automatic discounts, the order is a sale or a sale quote, and the
// screen that owns the order is in the list. Screens are matched by class name, so renaming one
// without changing this list would silently turn the automatic discount off there.
bool TMov_PedidoItem::DescontoAutomaticoNaTela() const
{
    static const QStringList kTelasDeVenda = {S("TfMov_VendaPedido"), S("TOtr_PDVControle"), S("TfMov_GourmetVenda"),
                                              S("TfMov_OS"),          S("TfMov_OSAnalise"),  S("TfMov_Venda")};
    const int lTipo = TipoDoPedido();
    return Venda() && Venda()->VendaDesconto == TVendaDescTP_DescontoAutomatico &&
           (lTipo == TpPedTp_Venda || lTipo == TpPedTp_OrcamentoVenda) && Pedido() && Pedido()->Owner() &&
           kTelasDeVenda.contains(Pedido()->Owner()->ClassName());
}

void TMov_PedidoItem::DataSetAfterPost(TDataSet *)
{
    // The flag is shared with the discount rules. Left on after a post, it would make the next
    // change of a discount look like one being granted by a rule, and the row would keep its link
    // to the old automatic discount.
    ConcedendoDesconto().Concedendo = false;
    if (!Navegando() || !RegrasVenda().SetDescontoVariedades || !Venda() || !Venda()->DescontoGlobalQuantidadeAtivo ||
        !DescontoAutomaticoNaTela())
        return;
    // The variety rules post the order's items again: this handler stays out
    // of it, and the discount flag is reset whatever happens.
    TDataSetNotifyEvent lDepois = DtSet()->AfterPost;
    DtSet()->AfterPost = nullptr;
    try {
        RegrasVenda().SetDescontoVariedades(this);
    } catch (...) {
        // The handler and the flag are restored on the failing path as well as on the normal one.
        // Otherwise one error would leave later posts without this step.
        ConcedendoDesconto().Concedendo = false;
        DtSet()->AfterPost = lDepois;
        throw;
    }
    ConcedendoDesconto().Concedendo = false;
    DtSet()->AfterPost = lDepois;
}

// Gives the new rows their keys before the save. A single new row is left to the save itself,
// since reserving would spare no trip. The current position is remembered at the start and
// restored at the end, because the walk over the rows moves it.
void TMov_PedidoItem::ReservarChaves()
{
    TAbsDtSet *d = DtSet();
    TField *lId = Campo(S("ID"));
    std::vector<TBookmark> lNovas;
    const TBookmark lAtual = d->IsEmpty() ? TBookmark{} : d->GetBookmark();
    for (d->First(); !d->Eof(); d->Next())
        // A new row holds 0 or nothing in its key until the save gives it one.
        if (d->RegStatus() == RegSt_Inserting && (lId->IsNull() || lId->AsLargeInt() == 0))
            lNovas.push_back(d->GetBookmark());
    if (lNovas.size() > 1) {
        // One trip to the generator for every new row, instead of one per row.
        TAbsQuery q(Transaction());
        // The generator advances by the number of new rows and returns the last key of the block.
        // With 3 rows and the generator at 100 it returns 103; taking 3 away gives 100, and the
        // increment before each use hands out 101, 102 and 103.
        q.SQL().SetText(S("select gen_id(GEN_PEDIDO_ITEM_ID, %1) from RDB$DATABASE").arg(lNovas.size()));
        q.Open();
        qint64 lChave = q.Field(0).AsLargeInt() - qint64(lNovas.size());
        q.Close();
        // Loading: the keys are the database's, no rule of the operator's follows them.
        const TDtSetStatus lStatus = d->Status();
        // With this status Navegando is false, so posting a key runs neither the checks of
        // DataSetBeforePost nor the discount step that follows a post. The earlier status is put
        // back even when a row fails.
        d->SetStatus(DtSetSt_Loading);
        try {
            for (const TBookmark m : lNovas) {
                d->GotoBookmark(m);
                d->Edit();
                lId->SetAsInteger(qint32(++lChave));
                d->Post();
            }
        } catch (...) {
            d->SetStatus(lStatus);
            throw;
        }
        d->SetStatus(lStatus);
    }
    if (!d->IsEmpty() && d->BookmarkValid(lAtual))
        d->GotoBookmark(lAtual);
}

// Keys come first, and ReservarChaves returns to the row it started from, so the rest works on
// that same row. If its automatic discount rule is no longer in PEDIDO_DESCONTO, the link and its
// type are reset so that the row is not saved pointing to a rule that does not exist.
void TMov_PedidoItem::BeforeSendDB()
{
    ReservarChaves();
    TField *lRegra = Campo(S("FK_DESC_AUTO"));
    if (DtSet()->IsEmpty() || lRegra->IsNull())
        return;
    const Variant lExiste = Base()->GetLookup(lRegra->AsVariant(), S("ID"), S("PEDIDO_DESCONTO"), S("ID"), {},
                                              Transaction(), false);
    if (!lExiste.IsNull())
        return;
    if (DtSet()->State() != dsEdit && DtSet()->State() != dsInsert)
        DtSet()->Edit();
    Campo(S("DESC_AUTO_TIPO"))->SetAsInteger(0);
    lRegra->Clear();
}

// A null value, or a field without a list, shows as an empty text.
void TMov_PedidoItem::FieldGetText(TField *Sender, QString &Text, bool)
{
    Text.clear();
    if (Sender->IsNull())
        return;
    if (const QStringList *l = ListaDoCampo(Sender))
        Text = PedidoTextos::Texto(*l, Sender->AsInteger());
}

// Turns a chosen text back into its code, counted from 0: the third text of the list is stored as
// 2. A blank text clears the field, so "not informed" stays null and does not become the first
// code.
void TMov_PedidoItem::FieldSetText(TField *Sender, const QString &Text)
{
    if (Text.trimmed().isEmpty()) {
        Sender->Clear();
        return;
    }
    if (const QStringList *l = ListaDoCampo(Sender))
        Sender->SetAsInteger(int(l->indexOf(Text)));
}

// Net total and net unit value of the row on screen. A total of 100 with surcharge 5, IPI 10,
// freight 20 and discount 15 gives 120, or 30 for each of 4 units. A quantity of 0 gives a unit
// value of 0. The amounts of the 2027 phase are added when that phase is enabled, matching the sum
// in the query of CreateBefore.
void TMov_PedidoItem::AtualizaTotaisItem()
{
    const auto v = [this](const char *c) { return Campo(S(c))->AsFloat(); };
    double lTotal = v("VALOR_TOTAL") + v("VALOR_ACRESCIMO") + v("VALOR_IPI") + v("SUBS_TRIB_VALOR") + v("FCP_ST_VALOR") -
                    v("VALOR_DESCONTO") + v("FRETE_VALOR") + v("SEGURO_VALOR");
    const double lQuantidade = v("QUANTIDADE");
    double lUnitario = lQuantidade > 0 ? lTotal / lQuantidade : 0;
    if (TPZ_Geral::isEnabledRtc_fase2027()) {
        const double lReforma = v("CBS_VALOR") + v("IBS_UF_VALOR") + v("IBS_MUN_VALOR") + v("ISEL_VALOR");
        lTotal += lReforma;
        if (lQuantidade > 0)
            lUnitario += lReforma / lQuantidade;
    }
    Campo(S("VALOR_TOTAL_LIQUIDO"))->SetAsFloat(lTotal);
    Campo(S("VALOR_UNITARIO_LIQUIDO"))->SetAsFloat(lUnitario);
}

// Goes from an IPI amount back to its percentage: 20 on a base of 200 is 10 percent. The base has
// the same terms as the one FieldOnChange uses in the other direction. The percentage's own rules
// are held off, otherwise writing it would compute the amount again and replace what was typed.
void TMov_PedidoItem::AtualizaPercentualIPI()
{
    const auto v = [this](const char *c) { return Campo(S(c))->AsFloat(); };
    TCampoDesligado lDesligado(Campo(S("PERCENTUAL_IPI")));
    Campo(S("PERCENTUAL_IPI"))
        ->SetAsFloat(TPZ_Numeric::Arredondar(TPZ_Numeric::GetPerc(v("VALOR_TOTAL") + v("VALOR_ACRESCIMO") + v("FRETE_VALOR") +
                                                    v("SEGURO_VALOR") - v("VALOR_DESCONTO"),
                                                v("VALOR_IPI")),
                           CDI()));
}

// Refuses a quantity that is not a whole number of boxes. With 12 per box, 30 leaves a remainder
// of 6, so the quantity goes to 0 and the message suggests 24 or 36. A product without a second
// unit counts as a box of 1, so 2.5 is refused with 2 and 3 as suggestions.
void TMov_PedidoItem::RegraCaixaInteira()
{
    TField *lQuantidade = Campo(S("QUANTIDADE"));
    TCampoDesligado lDesligado(lQuantidade);
    const Variant lCaixa = Base()->GetLookup(Campo(S("FK_PRODUTO"))->AsVariant(), S("ID"), S("PRODUTO"),
                                             S("Cast(ITENS_CAIXA as Numeric(18,2))"), S("not(FK_PRODUTO_UNIDADE_2 is null)"));
    double B = lCaixa.IsNull() ? 0 : lCaixa.AsDouble();
    if (B == 0)
        B = 1;
    const double Q = lQuantidade->AsFloat();
    // The scale that makes both whole numbers.
    const auto lEscala = [](double x) {
        // The digits after the point in the rounded fraction give the power of ten: 2.25 leaves
        // 0.25, two digits, so the scale is 100. Rounding to 5 places first removes the noise that
        // the subtraction leaves in a double.
        const double f = TPZ_Numeric::Arredondar(x - std::trunc(x), 5);
        const QString t = QString::number(f, 'g', 15);
        const int lPonto = int(t.indexOf(QLatin1Char('.')));
        const int k = lPonto < 0 ? 0 : int(t.size()) - lPonto - 1;
        return std::pow(10.0, k);
    };
    // The larger scale serves both numbers, so the remainder can be taken on integers. For a
    // quantity of 2.5 and a box of 1.25 it is 100, and 250 % 125 is 0. Rounding to the nearest
    // integer avoids losing one unit to a product that falls just below it.
    const double lS = std::max(lEscala(Q), lEscala(B));
    const qint64 lQ = qint64(std::llround(Q * lS));
    const qint64 lB = qint64(std::llround(B * lS));
    if (B > 0 && lB != 0 && lQ % lB != 0) {
        // The quantity's rules are held off in this method, so the 0 is stored without running
        // them again before the exception reaches the operator.
        lQuantidade->SetAsFloat(0);
        const double lInteiras = std::trunc(Q / B);
        const auto lTexto = [](double x) { return QString::number(x, 'g', 15); };
        throw TExceptionValidacao(S("Para o produto \"") + Campo(S("FK_PRODUTO"))->AsString() + S(" - ") +
                                  Campo(S("LKP_PRODUTO"))->AsString() + S("\" a caixa contém: ") + lTexto(B) +
                                  (B == 1 ? S(" Item.") : S(" Itens.")) + QLatin1Char('\r') + S("Sugestão: ") +
                                  lTexto(lInteiras * B) + S(" ou ") + lTexto((lInteiras + 1) * B));
    }
}

// Takes the box factor and the unit's abbreviation for the unit chosen. The product's own second
// unit uses ITENS_CAIXA; another unit uses its conversion row. With a factor of 12, a quantity of
// 24 then gives 2 in QUANT_POR_CAIXA when the quantity is written back below.
void TMov_PedidoItem::RegraUnidadeConversao(qint32 pUnidade)
{
    const Variant lProduto = Campo(S("FK_PRODUTO"))->AsVariant();
    const Variant lDoProduto = Base()->GetLookup(lProduto, S("ID"), S("PRODUTO"), S("FK_PRODUTO_UNIDADE_2"));
    Variant lFator;
    Variant lSigla;
    if (lDoProduto.IsNull() || lDoProduto.AsInteger() != pUnidade) {
        // Another unit than the product's own second one: its factor is the product's conversion row.
        lFator = Base()->GetLookup(lProduto, S("FK_PRODUTO"), S("PRODUTO_CONVERSAO"), S("FATOR_CONVERSAO"),
                                   S("FK_PRODUTO_UNIDADE=%1").arg(pUnidade));
        lSigla = Base()->GetLookup(Variant(pUnidade), S("ID"), S("PRODUTO_UNIDADE"), S("COALESCE(SIGLA,'')"));
    } else {
        lFator = Base()->GetLookup(lProduto, S("ID"), S("PRODUTO"), S("ITENS_CAIXA"));
        lSigla = Base()->GetLookup(lProduto, S("P.ID"), S("PRODUTO P LEFT JOIN PRODUTO_UNIDADE PU ON P.FK_PRODUTO_UNIDADE_2 = PU.ID"),
                                   S("PU.SIGLA"));
    }
    Campo(S("LKP_PRODUTO_ITENS_CAIXA"))->SetAsVariant(lFator);
    Campo(S("LKP_SIGLA_UNIDADE2"))->SetAsVariant(lSigla);
    // The quantity's rules run again with the new factor.
    TField *lQuantidade = Campo(S("QUANTIDADE"));
    if (!lQuantidade->IsNull())
        lQuantidade->SetAsString(lQuantidade->AsString());
}

void TMov_PedidoItem::RegraUnidadeInteira()
{
    TField *lQuantidade = Campo(S("QUANTIDADE"));
    TCampoDesligado lDesligado(lQuantidade);
    const double lQ = lQuantidade->AsFloat();
    lQuantidade->SetAsFloat(lQ - TPZ_Numeric::Truncar(lQ, 0));
    if (lQuantidade->AsFloat() > 0) {
        lQuantidade->SetAsFloat(0);
        const Variant lDescricao =
            Base()->GetLookup(Campo(S("FK_PRODUTO"))->AsVariant(), S("ID"), S("PRODUTO"), S("DESCRICAO"));
        TFieldHelper::Recusar(lQuantidade, S("Produto: ") + Campo(S("FK_PRODUTO"))->AsString() + S(" - ") +
                                  (lDescricao.IsNull() ? QString() : lDescricao.AsString()) + S("\r\n") +
                                  S("Esta unidade não suporta casas decimais!"));
    }
    lQuantidade->SetAsFloat(lQ);
}

// The blocks depend on their order: product and price first, then the gross total, then surcharge
// and discount, then the taxes based on them, and the net total after those. A field set with its
// rules on starts a nested run that finishes before the next block. TCampoDesligado holds a
// field's rules off where two fields derive from each other, such as an amount and its percentage,
// which would otherwise keep calling one another.
void TMov_PedidoItem::FieldOnChange(TField *Sender)
{
    TBaseSistema::FieldOnChange(Sender);
    // Stands before the test of Navegando so that loaded rows fill their grid text too. The cut at
    // 1000 characters matches the size given to that field in CreateDtSet.
    if (EhCampo(Sender, "OBSERVACAO"))
        Campo(S("OBSERVACAO_GRID"))->SetAsString(Sender->AsString().left(1000));
    if (!Navegando())
        return;
    const auto F = [this](const char *c) { return Campo(S(c)); };
    const auto v = [this](const char *c) { return Campo(S(c))->AsFloat(); };
    T_ConcedendoDesconto &lDesc = ConcedendoDesconto();
    const int lTipo = TipoDoPedido();
    TSysCfgGeralVenda *lVenda = Venda();

    // Stock adjustments are exempt from this limit. An order whose kind is not known yet is held
    // to it.
    if (EhCampo(Sender, "QUANTIDADE") && Sender->AsFloat() > 99999999 && lTipo != TpPedTp_AjusteEstoque)
        throw TExceptionValidacao(S("Quantidade de itens superior ao limite! (99.999.999)"));
    // An automatic discount was granted for the earlier quantity or price, so a real change of
    // either removes it, unless discounts are blocked. The percentage is zeroed with its rules
    // off; the discount amount follows when VALOR_TOTAL is set further down.
    if (UmDe(Sender, {"QUANTIDADE", "VALOR_UNITARIO"}) && Mudou(Sender) && !lDesc.Bloqueado &&
        !F("FK_DESC_AUTO")->IsNull()) {
        F("DESC_AUTO_TIPO")->SetAsInteger(0);
        F("FK_DESC_AUTO")->Clear();
        TCampoDesligado lDesligado(F("PERCENTUAL_DESCONTO"));
        F("PERCENTUAL_DESCONTO")->SetAsFloat(0);
    }
    if (EhCampo(Sender, "QUANTIDADE") && Sender->AsFloat() > 0 && !(lVenda && lVenda->PermiteMeiaCaixa) &&
        (lTipo == TpPedTp_Venda || lTipo == TpPedTp_OrcamentoVenda))
        RegraCaixaInteira();
    if (EhCampo(Sender, "FK_PRODUTO")) {
        // Kept before the lookup runs, because the lookup empties the field when the product is
        // not found and the message still needs the number that was typed.
        const Variant lDigitado = Sender->AsVariant();
        F("FK_ITEM_DESCRICAO")->Clear();
        DtSet()->FieldOnChangeDefault(Sender);
        // The lookup empties a product it does not find; the operator is told.
        if (!lDigitado.IsNull() && Sender->IsNull())
            throw TExceptionValidacao(S("Produto ") + lDigitado.AsString() + S(" não cadastrado ou inativo!"));
        // The barcode stays when it is one of the new product's, else it becomes the product's unit barcode.
        TField *lBarra = F("FK_CODIGO_BARRA");
        // Asks whether the barcode already on the row belongs to the new product. This keeps a
        // scanned barcode, which itself chose the product, from being replaced by another barcode
        // of that product.
        const bool lDoProduto =
            !lBarra->IsNull() && !Sender->IsNull() &&
            !Base()->GetLookup(Sender->AsVariant(), S("FK_PRODUTO"), S("PRODUTO_CODIGO_BARRA"), S("ID"),
                               S("ID =%1").arg(lBarra->AsInteger()))
                 .IsNull();
        if (!lDoProduto && !Sender->IsNull()) {
            const Variant lCodigo = Base()->GetLookup(Sender->AsVariant(), S("FK_PRODUTO"), S("PRODUTO_CODIGO_BARRA"),
                                                      S("ID"), S("COD_BAR_CAIXA = 'N' "));
            if (!lCodigo.IsNull())
                lBarra->SetAsVariant(lCodigo);
        }
        if (lVenda && lVenda->PedidoRepresentacao && !Sender->IsNull()) {
            const Variant lCusto = Base()->GetLookup(Sender->AsVariant(), S("ID"), S("PRODUTO"), S("CUSTO"));
            if (!lCusto.IsNull())
                F("VALOR_UNITARIO_CUSTO")->SetAsVariant(lCusto);
        }
        // A different product ends the automatic discount of the one before it. The link stays
        // when a discount rule is making the change itself or when discounts are blocked.
        if (Mudou(Sender) && !lDesc.Concedendo && !lDesc.Bloqueado) {
            F("DESC_AUTO_TIPO")->SetAsInteger(0);
            F("FK_DESC_AUTO")->Clear();
        }
    }
    if (UmDe(Sender, {"QUANTIDADE", "VALOR_UNITARIO_CUSTO"}) && lVenda && lVenda->PedidoRepresentacao)
        F("TOTAL_CUSTO_ITEM")->SetAsFloat(v("QUANTIDADE") * v("VALOR_UNITARIO_CUSTO"));
    if (UmDe(Sender, {"VALOR_UNITARIO", "QUANTIDADE"})) {
        // A price that vanishes at the column's precision is refused, not stored as zero: with 2
        // decimals 0.004 rounds to 0 and raises the message, while 0.006 becomes 0.01. The rounded
        // price is written back first so that the total below is computed from the price that will
        // be stored.
        const int n = DtSet()->GetCasasDecimais(S("VALOR_UNITARIO"));
        const double lUnitario = v("VALOR_UNITARIO");
        if (lUnitario > 0 && TPZ_Numeric::Arredondar(lUnitario, n) == 0)
            throw TExceptionValidacao(S("Valor muito pequeno para ser arredondado!"));
        {
            TCampoDesligado lDesligado(F("VALOR_UNITARIO"));
            if (!F("VALOR_UNITARIO")->IsNull())
                F("VALOR_UNITARIO")->SetAsFloat(TPZ_Numeric::Arredondar(lUnitario, n));
        }
        {
            // QUANT_POR_CAIXA has a rule that sets QUANTIDADE, so its rules are held off here. A
            // quantity of 30 in boxes of 12 shows as 2.5.
            TCampoDesligado lDesligado(F("QUANT_POR_CAIXA"));
            if (v("LKP_PRODUTO_ITENS_CAIXA") > 0)
                F("QUANT_POR_CAIXA")->SetAsFloat(v("QUANTIDADE") / v("LKP_PRODUTO_ITENS_CAIXA"));
        }
        int lCasasTotal = 2;
        try {
            lCasasTotal = TCacheTBase::DaBase(Base())->GetCasaDecimais(S("PEDIDO"), S("TOTAL_PRODUTO"));
        } catch (...) {
        }
        // The total is written with its rules on, and this starts the nested run that renews
        // surcharge, discount, taxes and net total. It has the decimals used by the query, so the
        // row shows the same total after it is read again.
        F("VALOR_TOTAL")->SetAsFloat(TPZ_Numeric::ValorBruto(v("QUANTIDADE"), v("VALOR_UNITARIO"), lCasasTotal));
    }
    // The other direction: 2.5 boxes of 12 become a quantity of 30. The rules of QUANTIDADE stay
    // on, since the box, unit and total rules have to see the new quantity.
    if (EhCampo(Sender, "QUANT_POR_CAIXA") && v("LKP_PRODUTO_ITENS_CAIXA") > 0)
        F("QUANTIDADE")->SetAsFloat(v("QUANT_POR_CAIXA") * v("LKP_PRODUTO_ITENS_CAIXA"));
    // A surcharge of 5 percent on 200 gives 10. The amount is set with its rules off, so the
    // percentage typed is not recomputed from a rounded amount. For that reason the tax blocks
    // below list the percentage fields as well as the amounts.
    if (UmDe(Sender, {"PERCENTUAL_ACRESCIMO", "VALOR_TOTAL"})) {
        TCampoDesligado lDesligado(F("VALOR_ACRESCIMO"));
        F("VALOR_ACRESCIMO")->SetAsFloat(TPZ_Numeric::ArredondarValor(TPZ_Numeric::GetValor(Cur(F("VALOR_TOTAL")), v("PERCENTUAL_ACRESCIMO"))));
    }
    if (UmDe(Sender, {"PERCENTUAL_DESCONTO", "VALOR_TOTAL"})) {
        const double lPerc = v("PERCENTUAL_DESCONTO");
        if (lPerc >= 100) {
            TPortaMensagem::Avisar(S("Desconto não pode ser maior ou igual a 100%!"));
            throw EAbort(QString());
        }
        if (lPerc < 0)
            throw TExceptionValidacao(S("Desconto não pode negativo!"));
        if (!lDesc.Concedendo && !lDesc.Bloqueado && Mudou(F("PERCENTUAL_DESCONTO"))) {
            F("DESC_AUTO_TIPO")->SetAsInteger(0);
            F("FK_DESC_AUTO")->Clear();
        }
        // The maximum discount rule is consulted here only for a percentage that was typed. A
        // change of total reaches it through VALOR_DESCONTO, whose rules are left on in that case.
        if (!lDesc.Concedendo && !lDesc.Bloqueado && F("FK_DESC_AUTO")->IsNull() && EhCampo(Sender, "PERCENTUAL_DESCONTO") &&
            FTravaDescontoMaximo && RegrasVenda().ConcedeDescontoItem)
            RegrasVenda().ConcedeDescontoItem(this);
        if (!lDesc.Bloqueado) {
            const double lValor = TPZ_Numeric::ArredondarValor(TPZ_Numeric::GetValor(Cur(F("VALOR_TOTAL")), lPerc));
            // After a change of total the amount is set with its rules on, so it is compared with
            // the new gross value and its percentage renewed. After a typed percentage the rules
            // are off, which keeps the percentage as the operator entered it.
            if (EhCampo(Sender, "VALOR_TOTAL")) {
                F("VALOR_DESCONTO")->SetAsFloat(lValor);
            } else {
                TCampoDesligado lDesligado(F("VALOR_DESCONTO"));
                F("VALOR_DESCONTO")->SetAsFloat(lValor);
            }
        }
        // The flag covers one change of discount. Clearing it here makes the operator's next
        // change be judged as the operator's own.
        lDesc.Concedendo = false;
    }
    if (EhCampo(Sender, "VALOR_DESCONTO")) {
        const double lValor = v("VALOR_DESCONTO");
        if (lValor > v("VALOR_UNITARIO") * v("QUANTIDADE"))
            throw TExceptionValidacao(S("Desconto não pode ser maior que total do produto!"));
        if (lValor < 0)
            throw TExceptionValidacao(S("Desconto não pode negativo!"));
        // Called on both exits below, so the shared flag is cleared even when computing the
        // percentage fails. It first drops the automatic rule if the amount really changed, then
        // consults the maximum discount rule for a row without an automatic one.
        const auto lFinal = [&] {
            if (!lDesc.Concedendo && !lDesc.Bloqueado && Mudou(Sender)) {
                F("DESC_AUTO_TIPO")->SetAsInteger(0);
                F("FK_DESC_AUTO")->Clear();
            }
            if (!lDesc.Concedendo && !lDesc.Bloqueado && F("FK_DESC_AUTO")->IsNull() && FTravaDescontoMaximo &&
                RegrasVenda().ConcedeDescontoItem)
                RegrasVenda().ConcedeDescontoItem(this);
            lDesc.Concedendo = false;
        };
        try {
            TCampoDesligado lDesligado(F("PERCENTUAL_DESCONTO"));
            // Five decimals let the percentage lead back to the amount: 10 on 300 is stored as
            // 3.33333, which gives 9.99999 and rounds to 10.00. With two decimals it would give
            // 9.99.
            F("PERCENTUAL_DESCONTO")->SetAsFloat(TPZ_Numeric::Arredondar(TPZ_Numeric::GetPerc(v("VALOR_TOTAL"), lValor), 5));
        } catch (...) {
            lFinal();
            throw;
        }
        lFinal();
    }
    if (EhCampo(Sender, "VALOR_ACRESCIMO")) {
        TCampoDesligado lDesligado(F("PERCENTUAL_ACRESCIMO"));
        F("PERCENTUAL_ACRESCIMO")->SetAsFloat(TPZ_Numeric::ArredondarValor(TPZ_Numeric::GetPerc(v("VALOR_TOTAL"), v("VALOR_ACRESCIMO"))));
    }
    // The IPI base is total plus surcharge, freight and insurance, less the discount: 100 + 10 +
    // 20 + 0 - 30 = 100, so 5 percent is 5. The amount's rules are held off because its block
    // below would derive the percentage again.
    if (UmDe(Sender, {"PERCENTUAL_IPI", "VALOR_TOTAL", "VALOR_ACRESCIMO", "PERCENTUAL_ACRESCIMO", "FRETE_VALOR",
                      "SEGURO_VALOR", "VALOR_DESCONTO", "PERCENTUAL_DESCONTO"})) {
        const double lBase = Cur(F("VALOR_TOTAL")) + Cur(F("VALOR_ACRESCIMO")) + Cur(F("FRETE_VALOR")) +
                             Cur(F("SEGURO_VALOR")) - Cur(F("VALOR_DESCONTO"));
        TCampoDesligado lDesligado(F("VALOR_IPI"));
        F("VALOR_IPI")->SetAsCurrency(::Currency(TPZ_Numeric::ArredondarValor(TPZ_Numeric::GetValor(lBase, Cur(F("PERCENTUAL_IPI"))))));
    }
    if (EhCampo(Sender, "VALOR_IPI"))
        AtualizaPercentualIPI();
    // The field is inside its own change handler, so its rules must be off while it is rounded, or
    // the handler would call itself again.
    if (EhCampo(Sender, "PERCENTUAL_IPI")) {
        TCampoDesligado lDesligado(Sender);
        Sender->SetAsFloat(TPZ_Numeric::Arredondar(Sender->AsFloat(), CDI()));
    }
    // The ICMS amount is renewed from the percentage before the block below derives the percentage
    // from the amount. Swapping the two would compute the percentage with an amount that belongs
    // to the earlier base.
    if (UmDe(Sender, {"PERCENTUAL_ICMS", "VALOR_TOTAL", "VALOR_ACRESCIMO", "PERCENTUAL_ACRESCIMO", "VALOR_DESCONTO",
                      "PERCENTUAL_DESCONTO", "FRETE_VALOR", "SEGURO_VALOR"})) {
        const double lBase = Cur(F("VALOR_TOTAL")) + Cur(F("VALOR_ACRESCIMO")) - Cur(F("VALOR_DESCONTO")) +
                             Cur(F("FRETE_VALOR")) + Cur(F("SEGURO_VALOR"));
        TCampoDesligado lDesligado(F("VALOR_ICMS"));
        F("VALOR_ICMS")->SetAsFloat(TPZ_Numeric::ArredondarValor(TPZ_Numeric::GetValor(lBase, v("PERCENTUAL_ICMS"))));
    }
    if (UmDe(Sender, {"VALOR_ICMS", "VALOR_ACRESCIMO", "PERCENTUAL_ACRESCIMO", "VALOR_DESCONTO", "PERCENTUAL_DESCONTO",
                      "FRETE_VALOR", "SEGURO_VALOR"})) {
        const double lBase = v("VALOR_TOTAL") + v("VALOR_ACRESCIMO") - v("VALOR_DESCONTO") + v("FRETE_VALOR") +
                             v("SEGURO_VALOR");
        TCampoDesligado lDesligado(F("PERCENTUAL_ICMS"));
        F("PERCENTUAL_ICMS")->SetAsFloat(TPZ_Numeric::ArredondarValor(TPZ_Numeric::GetPerc(lBase, v("VALOR_ICMS"))));
    }
    // Comes after every block that writes an amount, so the net total adds the values as they
    // stand at the end of this change.
    if (UmDe(Sender, {"VALOR_TOTAL", "VALOR_ACRESCIMO", "VALOR_IPI", "PERCENTUAL_IPI", "FRETE_VALOR", "SEGURO_VALOR",
                      "PERCENTUAL_ACRESCIMO", "VALOR_DESCONTO", "PERCENTUAL_DESCONTO", "VALOR_ICMS", "PERCENTUAL_ICMS",
                      "SUBS_TRIB_VALOR", "FCP_ST_VALOR"}))
        AtualizaTotaisItem();
    if (EhCampo(Sender, "QUANTIDADE") && !F("LKP_UTILIZA_CASADECIMAL")->IsNull() &&
        F("LKP_UTILIZA_CASADECIMAL")->AsString() == QLatin1String("N"))
        RegraUnidadeInteira();
    if (UmDe(Sender, {"FK_PRODUTO", "QUANTIDADE", "FK_TABELA_PRECO"}) && RegrasVenda().DescontoAutomatico &&
        DescontoAutomaticoNaTela())
        RegrasVenda().DescontoAutomatico(this);
    // A reference equal to the current product's came from the product's own lookup, and searching
    // with it again would be a needless turn of the circle. The text is kept beforehand because a
    // failed search empties the field and the grade search still needs it.
    if (EhCampo(Sender, "LKP_REFERENCIA") && !Sender->IsNull()) {
        const QString lDigitada = Sender->AsString();
        const Variant lAtual = Base()->GetLookup(F("FK_PRODUTO")->AsVariant(), S("ID"), S("PRODUTO"), S("REFERENCIA"));
        if (lAtual.IsNull() || lAtual.AsString() != lDigitada)
            DtSet()->FieldOnChangeDefault(Sender);
        // No product has the reference: it may be a grade's, whose variants the screen offers.
        if (Sender->IsNull() && !lDigitada.isEmpty() && OnReferenciaGrade && GSysCfg() &&
            GSysCfg()->Geral()->ProdutoGradeTipo != TPrgTp_Dinamico) {
            const Variant lGrade = Base()->GetLookup(Variant(lDigitada), S("REFERENCIA"), S("PRODUTO_GRADE"), S("ID"), {},
                                                     nullptr, false);
            if (!lGrade.IsNull())
                OnReferenciaGrade(nullptr, lGrade.AsInteger());
        }
    }
    if (EhCampo(Sender, "FK_UNIDADE_CONVERSAO") && !Sender->IsNull() && Sender->AsInteger() != 0)
        RegraUnidadeConversao(Sender->AsInteger());
    // The flex rule receives the name of the field that changed. Its rules are held off meanwhile,
    // so the flex rule can write a corrected value into it without entering this method again.
    if (UmDe(Sender, {"VALOR_UNITARIO", "VALOR_ACRESCIMO", "PERCENTUAL_ACRESCIMO"}) && RegrasVenda().ValidaDescontoFlex &&
        GSysCfg() && GSysCfg()->Geral()->SistemaFlex()->UtilizaSistemaFlex) {
        TCampoDesligado lDesligado(Sender);
        RegrasVenda().ValidaDescontoFlex(this, Sender->FieldName());
    }
}

// Names an item field whose value stays out of the header's totals. Names are kept in upper case
// and added once. The list should not change between adding a row and subtracting it, or the
// header keeps an amount that no item accounts for.
void TMov_PedidoItem::DtSetCalcRegExcecao(const QString &pField, TOperadorLista pOperadorLista)
{
    const QString lNome = pField.toUpper();
    if (pOperadorLista == TOpAdd) {
        if (!FDtSetCalcRegExcecoes.contains(lNome, Qt::CaseInsensitive))
            FDtSetCalcRegExcecoes << lNome;
    } else if (pOperadorLista == TOpRmv) {
        FDtSetCalcRegExcecoes.removeAll(lNome);
    }
}

// Adds the item's amount to a header field, or takes it away when the sign is -1: 500 plus 120 is
// 620, and the subtraction leads back to exactly 500, because both sides are currency values. A
// zero amount does not touch the header field. The caller must have an order in edit.
void TMov_PedidoItem::Acumular(const char *pItem, const char *pPedido, int pSinal)
{
    if (FDtSetCalcRegExcecoes.contains(S(pItem), Qt::CaseInsensitive))
        return;
    const ::Currency lValor = Campo(S(pItem))->AsCurrency();
    if (lValor == ::Currency(0))
        return;
    TField *lCabecalho = Pedido()->Campo(S(pPedido));
    lCabecalho->SetAsCurrency(lCabecalho->AsCurrency() + lValor * pSinal);
}

void TMov_PedidoItem::DtSetCalcReg(TOperadorMatematico pOperador)
{
    TMov_Pedido *p = Pedido();
    if (!p)
        return;
    // Whatever happens below, the order spreads again as it did before.
    struct TRestaura {
        TMov_Pedido *P;
        bool Antes;
        ~TRestaura() { P->FPermitirRateio = Antes; }
    } lRestaura{p, p->FPermitirRateio};
    // The totals written below are header fields that can also be spread over the items. With
    // spreading off, adding an item's discount to TOTAL_DESCONTO does not send that discount back
    // to the items.
    p->FPermitirRateio = false;
    int f = 0;
    if (pOperador == Soma)
        f = 1;
    else if (pOperador == Subtrai)
        f = -1;
    else
        throw TExceptionErroInterno::CreateErroInterno(ErrIntMsg_RecursoNaoDisponivel);
    // The header must be in edit before the first total is written. An order already being edited
    // or inserted stays as it is.
    if (p->DtSet()->State() != dsEdit && p->DtSet()->State() != dsInsert)
        p->Editar();
    Acumular("QUANTIDADE", "TOTAL_QUANTIDADE", f);
    // On subtraction, surcharge and discount leave before the product total; on addition they
    // enter after it. The header then does not pass through a state with a discount larger than
    // its products: removing an item of 100 with a discount of 10 would otherwise leave 10 of
    // discount on a total of 0 for a moment.
    if (pOperador == Subtrai) {
        Acumular("VALOR_ACRESCIMO", "TOTAL_ACRESCIMO", f);
        Acumular("VALOR_DESCONTO", "TOTAL_DESCONTO", f);
    }
    Acumular("VALOR_TOTAL", "TOTAL_PRODUTO", f);
    if (pOperador == Soma) {
        Acumular("VALOR_ACRESCIMO", "TOTAL_ACRESCIMO", f);
        Acumular("VALOR_DESCONTO", "TOTAL_DESCONTO", f);
    }
    // Each pair names an item field and the header field that adds it up. Both directions use this
    // table, so an amount added here is also taken away when its row is subtracted.
    static const char *const kPares[][2] = {
        {"VALOR_IPI", "TOTAL_IPI"},       {"SUBS_TRIB_BASE", "TOTAL_SUBS_TRIB_BASE"},
        {"SUBS_TRIB_VALOR", "TOTAL_SUBS_TRIB_VALOR"}, {"FCP_ST_BASE", "TOTAL_FCP_ST_BASE"},
        {"FCP_ST_VALOR", "TOTAL_FCP_ST_VALOR"}, {"FCP_BASE", "TOTAL_FCP_BASE"},
        {"FCP_VALOR", "TOTAL_FCP_VALOR"}, {"VALOR_ICMS", "TOTAL_ICMS"},
        {"FRETE_VALOR", "TOTAL_FRETE"},   {"VALOR_SUBSIDIO", "TOTAL_SUBSIDIO"},
        {"SEGURO_VALOR", "TOTAL_SEGURO"}, {"RTC_BASE", "TOTAL_RTC_BASE"},
        {"CBS_VALOR", "TOTAL_CBS"},       {"IBS_UF_VALOR", "TOTAL_IBS_UF"},
        {"IBS_MUN_VALOR", "TOTAL_IBS_MUN"}, {"ISEL_VALOR", "TOTAL_ISEL"}};
    for (const auto &par : kPares)
        Acumular(par[0], par[1], f);
    TSysCfgGeralVenda *lVenda = Venda();
    // Copied items leave the header's weights alone unless the copy is set to update values. Each
    // weight is multiplied by the quantity and the sign: 2.5 x 3 taken from 10 leaves 2.5. A
    // result below zero is stored as 0.
    if (lVenda && lVenda->UtilizaCalculoPesoAutomatico &&
        (!FTipoCopia || lVenda->CopiaPedidoVenda == TCpPddVnd_AtualizaValor)) {
        const double q = Campo(S("QUANTIDADE"))->AsFloat() * f;
        for (const auto &par : {std::pair{"PRODUTO_PESO_BRUTO", "TOTAL_PESO_BRUTO"},
                                std::pair{"PRODUTO_PESO_LIQUIDO", "TOTAL_PESO_LIQUIDO"}}) {
            TField *h = p->Campo(S(par.second));
            const double lNovo = h->AsFloat() + Campo(S(par.first))->AsFloat() * q;
            h->SetAsFloat(lNovo < 0 ? 0 : lNovo);
        }
    }
    if (lVenda && lVenda->PedidoRepresentacao)
        Acumular("TOTAL_CUSTO_ITEM", "TOTAL_CUSTO", f);
    // Counts rows, not units: an item of any quantity moves the count by one.
    p->Campo(S("NRO_ITENS"))->SetAsInteger(p->Campo(S("NRO_ITENS"))->AsInteger() + f);
    // Items sold by the box count one volume for each unit of quantity. The others count full
    // boxes through integer division: 30 units in boxes of 12 add 2, and a quantity below one box
    // adds none. A box size of 0 is taken as 1, which also avoids a division by zero.
    if (lVenda && lVenda->CalculaVolumes) {
        const Variant u = Base()->GetLookup(Campo(S("FK_PRODUTO"))->AsVariant(), S("PR.ID"),
                                            S("PRODUTO PR INNER JOIN PRODUTO_UNIDADE UN ON (UN.ID = PR.FK_PRODUTO_UNIDADE)"),
                                            S("UN.SIGLA"));
        const qint64 q = qint64(Campo(S("QUANTIDADE"))->AsFloat());
        TField *lVolume = p->Campo(S("QUANTIDADE_VOLUME"));
        const QString lSigla = u.IsNull() ? QString() : u.AsString().trimmed();
        if (lSigla == QLatin1String("CX") || lSigla == QLatin1String("CAIXA")) {
            lVolume->SetAsInteger(lVolume->AsInteger() + int(q * f));
        } else {
            qint64 b = qint64(Campo(S("LKP_PRODUTO_ITENS_CAIXA"))->AsFloat());
            if (b == 0)
                b = 1;
            lVolume->SetAsInteger(lVolume->AsInteger() + int((q / b) * f));
        }
    }
    // Commission is added outside Acumular, as are weights, item count and volumes, so the
    // exceptions kept by DtSetCalcRegExcecao do not apply to it.
    TField *lComissao = p->Campo(S("TOTAL_COMISSAO"));
    lComissao->SetAsFloat(lComissao->AsFloat() + Campo(S("VALOR_COMISSAO"))->AsFloat() * f);
}
