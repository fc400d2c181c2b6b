/*
 * Turns one order, or several billed together, into stored invoices with items, item details,
 * delivery address and payments. Execute checks and locks the orders, reads them into FSel and a
 * list of item rows, calls GerarNota for the headers and GerarItem for the lines, then runs
 * recalculation, observations, the register and GerarPagamentos. The methods work through shared
 * state: FSel and FItem are the current rows, the two prepared inserts hold the values being
 * built, and the four difference fields carry what the items have not yet shared out. A failure
 * rolls the run back.
 */
#include "notafiscal/TOtr_PedidoToNotaFiscal.h"
#include "Auxiliares.h"
#include "tributacao/TUnidadeTributaria.h"
#include "notafiscal/uT_NotaFiscalItemDetalhe.h"
#include "notafiscal/uTOtr_PedidoToNotaFiscalDevolucaoDescontar.h"

#include <QHash>
#include <algorithm>
#include <cmath>

#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "TPZ_DataBase.h"
#include "TPZ_Numeric.h"
#include "TPortaMensagem.h"
#include "TStringList.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/settings/TSysCfgGeral.h"
#include "notafiscal/TOtr_NotaFiscalObservacaoSet.h"
#include "notafiscal/TOtr_NotaFiscalRedf.h"
#include "notafiscal/uT_NotaFiscal.h"
#include "notafiscal/T_TefDadosPendente.h"
#include "notafiscal/TOtr_FaturamentoFiscal.h"
#include "pedido/TOtr_PedidoFaturamento.h"
#include "tributacao/TOtr_NotaFiscalRecalculo.h"
#include "tributacao/T_ProdutoFiscal.h"
#include "uT_TipoComumException.h"
#include "enums/TCadRegimeApuracaoICMS.h"

namespace {

// Int, Num and Txt give an empty database value a neutral reading: 0, 0.0 or an empty text. Code
// that must tell "no value" from 0 has to test Vazio first, as GerarPagamentos does with the
// charge kind.
qint32 Int(const Variant &v)
{
    return Vazio(v) ? 0 : v.AsInteger();
}

double Num(const Variant &v)
{
    return Vazio(v) ? 0 : v.AsDouble();
}

QString Txt(const Variant &v)
{
    return Vazio(v) ? QString() : v.AsString();
}

using TLinha = QHash<QString, Variant>;

// Keys are stored in upper case, so each later lookup has to use the upper-case column name or
// alias. Should a select return the same name twice, the later column replaces the earlier one in
// the hash.
TLinha LerLinha(TAbsQuery *q)
{
    TLinha l;
    for (int i = 0; i < q->FieldCount(); ++i)
        l.insert(q->Field(i).FieldName().toUpper(), q->Field(i).AsVariant());
    return l;
}

// Reads from the query's current row to the end, so the query must be open and not yet advanced.
// The rows are copies: the caller can close the query and reuse it while still working through the
// list.
std::vector<TLinha> LerTudo(TAbsQuery *q)
{
    std::vector<TLinha> l;
    for (; !q->Eof(); q->Next())
        l.push_back(LerLinha(q));
    return l;
}

// A name the statement has no parameter for is skipped without an error. The inserts are built
// from the table itself, so a column a database lacks does not stop the conversion; the price is
// that a mistyped name shows up only as a value that is missing from the row.
void Definir(TAbsQuery *q, const QString &pNome, const Variant &pValor)
{
    if (TAbsParam *p = q->FindParam(pNome))
        p->SetValue(pValor);
}

// Only digits and letters; 14 of them as "99.999.999/9999-99", anything else empty.
QString CnpjComMascara(const QString &pTexto)
{
    QString l;
    for (const QChar c : pTexto)
        if (c.isLetterOrNumber())
            l.append(c);
    // Counted after the separators are dropped, so a text that already carries the mask also has
    // 14 characters here and comes out formatted the same way.
    if (l.size() != 14)
        return QString();
    // Cuts the 14 characters at 2, 5, 8 and 12: "ABCDEFGHIJKLMN" becomes "AB.CDE.FGH/IJKL-MN".
    return l.left(2) + '.' + l.mid(2, 3) + '.' + l.mid(5, 3) + '/' + l.mid(8, 4) + '-' + l.mid(12, 2);
}

// The fiscal payment type of a till payment type, 11 (other) by default; -1 for
// the card-terminal types and -2 for a bill, which need more.
int TipoFiscalDoCaixa(int pTipo)
{
    // The negative results are not payment types and must not reach the table. GerarPagamento
    // resolves -2 through the bill's charge kind and -1 through the card transaction, and replaces
    // both with a real type before it inserts.
    switch (pTipo) {
    case 0: return 0;
    case 1: return 1;
    case 2: return 2;
    case 3: return 3;
    case 4: case 5: return 6;
    case 6: return -2;
    case 7: case 9: case 18: return 4;
    case 8: return 18;
    case 13: return 13;
    case 20: return 7;
    case 21: return 16;
    case 35: return 17;
    case 16: case 29: case 30: case 31: return -1;
    case 32: return 14;
    default: return 11;
    }
}

// The fiscal payment type of a web-shop payment type; -1 refused (card terminal),
// -3 "other" with the type's description.
int TipoFiscalEcommerce(int pTipo)
{
    // Not interchangeable with the till's table: type 6 is 4 here but needs the bill there, and
    // type 8 is 4 here but 18 there. An unknown type returns -3 instead of 11, so that
    // GerarPagamentoEcommerce knows it has to add a description.
    switch (pTipo) {
    case 0: return 0;
    case 1: return 1;
    case 2: return 2;
    case 3: return 3;
    case 4: case 5: return 6;
    case 6: case 7: case 8: case 9: case 18: case 20: return 4;
    case 12: return 9;
    case 13: return 13;
    case 19: return 15;
    case 21: return 16;
    case 16: case 29: case 30: case 31: return -1;
    default: return -3;
    }
}

// The position in the list is the web-shop payment type, counted from 0, so an entry can only be
// appended, not inserted or removed in the middle. Code 35, for example, reads the last of the 36
// texts. The list is built on the first call and shared afterwards.
const QStringList &DescricaoPagamentos()
{
    static const QStringList l = [] {
        QStringList r;
        for (const char *s :
             {"Dinheiro", "Cheque", "Cartão de Crédito", "Cartão de Débito", "Cartão Refeição/Alimentação",
              "Vale Refeição/Alimentação", "Fatura", "Venda Funcionário", "Vale Troca/Crédito", "Convênio", "Pag Seguro",
              "Outros (Depósito Bancário e Assemelhados)", "Boleto", "Depósito", "Mercado Pago", "BCash", "TEF",
              "ItauShopLine", "Crédito de Encomenda", "PBM", "Vale Presente", "Fidelidade", "PayPal", "Yapay",
              "Wirecard", "AjatoPay", "Galeria Pagé", "Mercado Livre", "SkyHub", "Carteira Digital - TEF",
              "TEF - Débito", "TEF - Crédito", "PIX - (Integrado ao Sistema)", "GetNet", "PagarMe(Stone)",
              "Pix - Estático (Não integrado ao sistema)"})
            r << QString::fromUtf8(s);
        return r;
    }();
    return l;
}

}  // namespace

qint32 TOtr_PedidoToNotaFiscal::Proximo(const QString &pGerador)
{
    // In the conversion's transaction, one prepared statement per generator: a
    // generator is outside every transaction anyway, and a value taken is never
    // given back.
    std::unique_ptr<TAbsQuery> &q = FGeradores[pGerador];
    // Looking the generator up has already created an empty entry, which the first call fills with
    // a statement and later calls find ready. The name is pasted into the SQL because an
    // identifier cannot be a parameter; the callers here pass fixed names.
    if (!q) {
        q = std::make_unique<TAbsQuery>(Transaction());
        q->SQL().SetText(S("select gen_id(%1, 1) from RDB$DATABASE").arg(pGerador));
    }
    q->Open();
    const qint32 l = q->Field(0).AsInteger();
    q->Close();
    return l;
}

void TOtr_PedidoToNotaFiscal::Calculando(const Variant &pNotaId)
{
    TOtr_NotaFiscalRecalculo::MarcarEmCalculo(Transaction(), pNotaId);
}

// Statements and helper objects are all tied to this object, and so to its transaction: the
// recalculation and the observations must see invoice rows that are not committed yet. The selects
// stay without text here because it depends on options the caller sets later. The column lists of
// the two tables describe their structure, so reading them once per object is enough.
TOtr_PedidoToNotaFiscal::TOtr_PedidoToNotaFiscal(TBaseOwner AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase)
{
    for (auto *q : {&FQr_SelPedido, &FQr_SelPedidoItem, &FQr_SelNota, &FQr_SelNotaCupom, &FQr_InsNota,
                    &FQr_InsNotaItem, &FQr_SelProdutoDetalhamento, &FQr_SelPagamento, &FQr_Aux, &FQr_UnTrib, &FQr_Lotes})
        *q = std::make_unique<TAbsQuery>(Transaction());
    FNotaFiscalRecalculo = TBase::Create<TOtr_NotaFiscalRecalculo>(this);
    FNotaFiscalRedf = TBase::Create<TOtr_NotaFiscalRedf>(this);
    FNotaFiscalObservacao = TBase::Create<TOtr_NotaFiscalObservacaoSet>(this);
    FDevolucaoDescontar = TBase::Create<TOtr_PedidoToNotaFiscalDevolucaoDescontar>(this);
    LimpaVariavel();
    CarregarDadosImportacao(S("NOTA_FISCAL"), FNotaFiscal);
    CarregarDadosImportacao(S("NOTA_FISCAL_ITEM"), FNotaFiscalItem);
}

TOtr_PedidoToNotaFiscal::~TOtr_PedidoToNotaFiscal() = default;

TAbsDataBase *TOtr_PedidoToNotaFiscal::Base() const
{
    return Transaction()->AbsDataBase();
}

// Brings the caller's options for one run back to their defaults, including the list of orders.
// Options not named here, such as TipoPedidoID, CalculoTipo and OrdemProducao, keep their values
// for the next run of the same object.
void TOtr_PedidoToNotaFiscal::LimpaVariavel()
{
    EmitDest = 2;
    TranportadoraID = 0;
    Placa.clear();
    Especie.clear();
    Marca.clear();
    Observacao.clear();
    SerieNota.clear();
    QuantVolumes = 0;
    NroNota = 0;
    LoteTotalProdutos = LoteDescontoValor = LoteAcrescimoValor = FreteTotal = SeguroTotal = 0;
    IncluiServico = false;
    CupomConfirmado = false;
    FPedido.clear();
}

// Asks the database which columns of the table are numeric and which are of the yes/no domain.
// ZerarParametros uses the two lists to give a column nobody sets 0 or "N" in place of null.
void TOtr_PedidoToNotaFiscal::CarregarDadosImportacao(const QString &pTabela, TDadosImportacao &pDados)
{
    pDados.FTabela = pTabela;
    TStringList lNumericos, lSimNao;
    TPZ_DataBase::GetFieldsNumeric(Base(), pTabela, lNumericos, true, true);
    TPZ_DataBase::GetFieldsD_SIM_NAO(Base(), pTabela, lSimNao, true);
    pDados.FNumeric = lNumericos.ToStringList();
    pDados.FSimNao = lSimNao.ToStringList();
}

QString TOtr_PedidoToNotaFiscal::GetCCF()
{
    // The receipts of the orders billed together, as one text for the observation.
    QString lTexto;
    for (const qint32 lPedido : FPedido) {
        const std::vector<Variant> l = Base()->GetLookup(Variant(lPedido), S("ID"), S("PEDIDO"),
                                                         {S("FK_ECF_EQUIPAMENTO"), S("ECF_CCF")}, QString(), Transaction(),
                                                         false);
        // An order that did not go through a fiscal printer adds nothing to the text.
        if (Vazio(l.at(0)))
            continue;
        const QString lCaixa = Txt(Base()->GetLookup(l.at(0), S("ID"), S("ECF_EQUIPAMENTO"), S("NUMERO_CAIXA"), QString(),
                                                     Transaction(), false));
        if (!lCaixa.isEmpty())
            lTexto += S("CAIXA: ") + lCaixa + S(",  CCF: ") + Txt(l.at(1)) + S("; ");
    }
    // The 200 characters match the varchar(200) that RetornaSQL casts the CCF parameter to. One
    // order on register 2 with receipt 15 gives "CAIXA: 2,  CCF: 15; ".
    return lTexto.trimmed().isEmpty() ? QString() : lTexto.left(200);
}

// Builds names, not values: two orders give "(:PED0, :PED1)". AbrirQuery fills them by the same
// index, so FPedido must not change between RetornaSQL and the opening of the queries.
QString TOtr_PedidoToNotaFiscal::ListaPedidos() const
{
    QStringList l;
    for (int i = 0; i < FPedido.size(); ++i)
        l << S(":PED%1").arg(i);
    return QLatin1Char('(') + l.join(S(", ")) + QLatin1Char(')');
}

void TOtr_PedidoToNotaFiscal::AbrirQuery(TAbsQuery *pQuery)
{
    pQuery->Close();
    // Only these two selects cover the whole group of orders. The others take the single ID_PEDIDO
    // parameter, and with several orders that is the first of the list.
    if (Multi() && (pQuery == FQr_SelPedido.get() || pQuery == FQr_SelPedidoItem.get())) {
        for (int i = 0; i < FPedido.size(); ++i)
            pQuery->ParamByName(S("PED%1").arg(i)).SetAsInteger(FPedido.at(i));
    } else {
        pQuery->ParamByName(S("ID_PEDIDO")).SetAsInteger(FPedido.first());
    }
    // CCF exists only in the order select written for several orders, and TIPO_PEDIDO below only
    // when a type was forced. Both conditions have to mirror the ones in RetornaSQL, or a
    // parameter stays unset or is asked for where there is none.
    if (Multi() && pQuery == FQr_SelPedido.get()) {
        const QString lCcf = GetCCF();
        pQuery->ParamByName(S("CCF")).SetValue(lCcf.isEmpty() ? Variant::Null() : Variant(lCcf));
    }
    if (TipoPedidoID != 0 && (pQuery == FQr_SelPedido.get()))
        pQuery->ParamByName(S("TIPO_PEDIDO")).SetAsInteger(TipoPedidoID);
    pQuery->Open();
}

// Writes the texts again on each run, because they depend on the number of orders, the forced
// order type, whether services go along and the lot's totals. It has to run before AbrirQuery sets
// the first parameter.
void TOtr_PedidoToNotaFiscal::RetornaSQL()
{
    // A forced type replaces the order's own both in the selected column and in the join, so
    // FISCAL_CALCULO also comes from the forced type.
    const QString lTipo = TipoPedidoID != 0 ? S(":TIPO_PEDIDO") : S("Ped.FK_TIPO_PEDIDO");
    const QString lDescAcres =
        IncluiServico ? S("Ped.TOTAL_DESCONTO, Ped.TOTAL_ACRESCIMO, ")
                      : S("Srv.TOTAL_DESCONTO, Srv.TOTAL_ACRESCIMO, ");
    // When services stay off the invoice, their discounts and surcharges must stay off the header
    // too. The order's totals are then replaced by sums over the items whose product type is not
    // 1; an order with no such items yields null, which Num reads as 0.
    const QString lSemServico =
        IncluiServico ? QString()
                      : S("left join (select I.FK_PEDIDO, sum(I.VALOR_DESCONTO) TOTAL_DESCONTO, "
                          "sum(I.VALOR_ACRESCIMO) TOTAL_ACRESCIMO from PEDIDO_ITEM I "
                          "inner join PRODUTO P on (P.ID = I.FK_PRODUTO) where P.TIPO <> 1 group by I.FK_PEDIDO) Srv "
                          "on (Srv.FK_PEDIDO = Ped.ID) ");
    if (!Multi()) {
        FQr_SelPedido->SQL().SetText(
            S("select Ped.ID PEDIDOID, Ped.FK_EMPRESA, ") + lTipo +
            S(" FK_TIPO_PEDIDO, Ped.FK_CADASTRO, Ped.FK_VENDEDOR, Ped.FK_TRANSPORTADORA, Ped.DATA_EMISSAO, "
              "Ped.DATA_SAIDA_ENTRADA, Ped.FK_TERMINAL, Ped.TOTAL_PRODUTO, Ped.FK_TABELA_PRECO, Ped.TOTAL_PEDIDO, ") +
            lDescAcres +
            S("Ped.QUANTIDADE_VOLUME, Ped.ESPECIE, Ped.FRETE_POR_CONTA, Ped.TOTAL_FRETE, Ped.TOTAL_SEGURO, "
              "Tp.FISCAL_CALCULO, Ped.ECF_CCF, Ped.FK_ECF_EQUIPAMENTO, Ped.OBSERVACAO_FISCAL, Ped.ECF_COO, "
              "Ped.FK_CADASTRO_ENDERECO, Ped.FINALIDADE_NFE, Ped.ECM_TIPO_INTEGRACAO, Ped.ECM_TIPO_MARKETPLACE, "
              "Ped.ECM_INTEGRACAO_USER, Ped.ECM_TIPO_PAGAMENTO, Ped.ORIGEM, Eqp.NUMERO_CAIXA, Ped.SERVICO_TAXA_VALOR, "
              "Ped.COVER_VALOR_TOTAL, Ped.ENTREGA_TAXA_VALOR, Ped.GOURMET_TIPO, Ped.TOTAL_PESO_BRUTO, "
              "Ped.TOTAL_PESO_LIQUIDO "
              "from PEDIDO Ped inner join TIPO_PEDIDO Tp on (Tp.ID = ") +
            lTipo + S(") left join ECF_EQUIPAMENTO Eqp on (Eqp.ID = Ped.FK_ECF_EQUIPAMENTO) ") + lSemServico +
            S("where Ped.ID = :ID_PEDIDO"));
    } else {
        // For several orders, discount, surcharge, freight, insurance and product total are the
        // lot's figures written as constants, the same on each row, so it does not matter for them
        // which row Execute keeps. Columns that make sense for one order only are null; the null
        // PEDIDOID is what later stops GerarPagamentos.
        const QString lLote = S("cast(%1 as numeric(18,4)) ");
        FQr_SelPedido->SQL().SetText(
            S("select cast(null as integer) PEDIDOID, Ped.FK_EMPRESA, ") + lTipo +
            S(" FK_TIPO_PEDIDO, Ped.FK_CADASTRO, cast(null as integer) FK_VENDEDOR, cast(null as integer) "
              "FK_TRANSPORTADORA, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA, cast(null as integer) FK_TERMINAL, ") +
            lLote.arg(TPZ_DataBase::FloatToDBStr(LoteTotalProdutos)) +
            S("TOTAL_PRODUTO, Ped.FK_TABELA_PRECO, Ped.TOTAL_PEDIDO, ") +
            lLote.arg(TPZ_DataBase::FloatToDBStr(LoteDescontoValor)) + S("TOTAL_DESCONTO, ") +
            lLote.arg(TPZ_DataBase::FloatToDBStr(LoteAcrescimoValor)) +
            S("TOTAL_ACRESCIMO, 0 QUANTIDADE_VOLUME, cast(null as varchar(60)) ESPECIE, 2 FRETE_POR_CONTA, ") +
            lLote.arg(TPZ_DataBase::FloatToDBStr(FreteTotal)) + S("TOTAL_FRETE, ") +
            lLote.arg(TPZ_DataBase::FloatToDBStr(SeguroTotal)) +
            S("TOTAL_SEGURO, Tp.FISCAL_CALCULO, cast(:CCF as varchar(200)) ECF_CCF, cast(null as integer) FK_ECF_EQUIPAMENTO, "
              "cast(null as varchar(10)) OBSERVACAO_FISCAL, Ped.ECF_COO, Ped.FK_CADASTRO_ENDERECO, Ped.FINALIDADE_NFE, "
              "Ped.ECM_TIPO_INTEGRACAO, Ped.ECM_TIPO_MARKETPLACE, Ped.ECM_INTEGRACAO_USER, Ped.ECM_TIPO_PAGAMENTO, "
              "Ped.ORIGEM, '' NUMERO_CAIXA, Ped.SERVICO_TAXA_VALOR, Ped.COVER_VALOR_TOTAL, Ped.ENTREGA_TAXA_VALOR, "
              "Ped.GOURMET_TIPO, Ped.TOTAL_PESO_BRUTO, Ped.TOTAL_PESO_LIQUIDO "
              "from PEDIDO Ped inner join TIPO_PEDIDO Tp on (Tp.ID = ") +
            lTipo + S(") where Ped.ID in ") + ListaPedidos());
    }
    const QString lFiltroItens = Multi() ? S("PedIt.FK_PEDIDO in ") + ListaPedidos() : S("PedIt.FK_PEDIDO = :ID_PEDIDO");
    // PedIt.ID is among the grouped columns, so each order item stays a row of its own even when a
    // product repeats. The grouping goes by position: 11 plain columns for several orders and 12
    // when FK_PEDIDO is selected as well. A plain column added before the sums has to be counted
    // in both lists.
    FQr_SelPedidoItem->SQL().SetText(
        S("select Pr.TIPO LKP_PRODUTO_TIPO, Pr.FK_PRODUTO_UNIDADE, Pr.IND_ESCALA_TIPO, Pr.IND_ESCALA_CNPJ, ") +
        (Multi() ? QString() : S("PedIt.FK_PEDIDO, ")) +
        S("PedIt.FK_PRODUTO, PedIt.VALOR_UNITARIO, PedIt.FK_CODIGO_BARRA, PedIt.FK_ITEM_DESCRICAO, PedIt.ID LKP_PEDIDO_ITEM, "
          "PedIt.PERCENTUAL_IPI, PedIt.BRINDE, sum(PedIt.QUANTIDADE) QUANTIDADE, sum(PedIt.VALOR_DESCONTO) VALOR_DESCONTO, "
          "sum(PedIt.VALOR_ACRESCIMO) VALOR_ACRESCIMO, sum(PedIt.SEGURO_VALOR) SEGURO_VALOR, "
          "sum(PedIt.FRETE_VALOR) FRETE_VALOR, max(Ped.SEU_NRO_PEDIDO) SEU_NRO_PEDIDO, max(Ped.NRO_PEDIDO) NRO_PEDIDO, "
          "max(PedIt.SEQUENCIA) SEQUENCIA "
          "from PEDIDO_ITEM PedIt inner join PRODUTO Pr on (Pr.ID = PedIt.FK_PRODUTO) "
          "inner join PEDIDO Ped on (Ped.ID = PedIt.FK_PEDIDO) "
          "inner join TIPO_PEDIDO TpPed on (TpPed.ID = Ped.FK_TIPO_PEDIDO) where ") +
        lFiltroItens + (IncluiServico ? QString() : S(" and Pr.TIPO <> 1")) +
        (Multi() ? S(" group by 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11") : S(" group by 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12")) +
        S(" order by Pr.TIPO, 19"));
    // Model 01 or NF-e, neither cancelled nor denied.
    FQr_SelNota->SQL().SetText(S("select count(*) QtdeNota from NOTA_FISCAL where FK_PEDIDO = :ID_PEDIDO and "
                                 "STATUS not in (2, 4) and MODELO_DOC_FISCAL in (0, 24)"));
    // Same filter for model 26: these documents do not forbid the invoice, they only make Execute
    // ask the operator.
    FQr_SelNotaCupom->SQL().SetText(S("select count(*) QtdeNota from NOTA_FISCAL where FK_PEDIDO = :ID_PEDIDO and "
                                      "STATUS not in (2, 4) and MODELO_DOC_FISCAL = 26"));
    // Both inserts are generated from the table in the connected database, which is why the values
    // are set by name through Definir and the untouched ones are given defaults by
    // ZerarParametros.
    FQr_InsNota->SQL().SetText(TPZ_DataBase::GetSQLInsert(Base(), S("NOTA_FISCAL")));
    FQr_InsNotaItem->SQL().SetText(TPZ_DataBase::GetSQLInsert(Base(), S("NOTA_FISCAL_ITEM")));
    FQr_SelProdutoDetalhamento->SQL().SetText(S("select * from PRODUTO_DETALHAMENTO where FK_PRODUTO = :PRODUTO"));
    // One row per amount received, in the order entered. TROCO is a sum over the order's outgoing
    // entries and repeats on each row, so it must be taken once and not added up. For a Pix
    // payment the end-to-end id comes first and the transaction id is used only when there is
    // none.
    FQr_SelPagamento->SQL().SetText(
        S("select i.FK_PEDIDO PEDIDO_ID, Tp.TIPO, Tp.DESCRICAO, i.VALOR, coalesce(i.E2E_PIX, i.TXID_PIX) TXID_PIX, "
          "Ter.COD_TERMINAL TERMINAL, Bc.CNPJ PIX_INT_CNPJ, PixCad.CNPJ_CPF PIX_RECEB_CNPJ, "
          "(select coalesce(sum(t.VALOR), 0) from CAIXA_ITEM t where t.FK_PEDIDO = i.FK_PEDIDO and t.ENTRADA_SAIDA = 1) "
          "TROCO from CAIXA_ITEM i inner join TIPO_PAGAMENTO Tp on (Tp.ID = i.FK_TIPO_PAGAMENTO) "
          "left join CAIXA Cx on (Cx.ID = i.FK_CAIXA) left join TERMINAL Ter on (Ter.ID = Cx.FK_TERMINAL) "
          "left join SYS_CONFIG_PIX Pix on (Pix.ID = i.FK_SYS_CONFIG_PIX) left join BANCO Bc on (Bc.ID = Pix.FK_BANCO) "
          "left join CONTA_CORRENTE Cc on (Cc.ID = Pix.FK_CONTA_CORRENTE) "
          "left join CADASTRO PixCad on (PixCad.ID = Cc.FK_EMPRESA) "
          "where i.FK_PEDIDO = :PedidoId and i.ENTRADA_SAIDA = 0 order by i.ID"));
}

// Reads the order row Execute kept in FSel, so it has meaning only after that assignment. A column
// the select does not return gives an empty Variant, not an error.
Variant TOtr_PedidoToNotaFiscal::Pedido(const char *pCampo)
{
    return FSel.value(S(pCampo));
}

// Reads whatever row FItem points to. While items are generated that is an order item, and inside
// GerarPagamentos it is a payment, so the column names allowed depend on the phase. The pointer
// does not own the row; whoever sets it has to reset it before the list goes away.
Variant TOtr_PedidoToNotaFiscal::PedidoItem(const char *pCampo)
{
    return FItem ? FItem->value(S(pCampo)) : Variant::Null();
}

// One prepared insert serves all the rows, so without this a value set for one item would slip
// into the next. Everything is cleared to null first and the defaults come after; in the opposite
// order the clearing would wipe them.
void TOtr_PedidoToNotaFiscal::ZerarParametros(TAbsQuery *pQuery, const TDadosImportacao &pDados)
{
    for (int i = 0; i < pQuery->ParamCount(); ++i)
        pQuery->Params(i).Clear();
    for (const QString &c : pDados.FNumeric)
        Definir(pQuery, c, Variant(0));
    for (const QString &c : pDados.FSimNao)
        Definir(pQuery, c, Variant(S("N")));
}

// Checks and questions come first with nothing locked, then the writing in one transaction, then
// the message to the operator once the rows are free again. The list returned is the object's own
// and also holds the ids of earlier runs.
QList<qint32> TOtr_PedidoToNotaFiscal::Execute()
{
    // Resets the options on each way out, exceptions included, so a failed order leaves no freight
    // or volume behind for the next one. A caller that tries again has to set the orders and its
    // options anew.
    struct TLimpa {
        TOtr_PedidoToNotaFiscal *c;
        ~TLimpa() { c->LimpaVariavel(); }
    } lLimpa{this};
    if (FPedido.isEmpty() || FPedido.first() == 0)
        throw TExceptionValidacao(S("Erro ao gerar Nota Fiscal!\r\nPedido invalido!"));
    // Ids from earlier runs stay in FNotaIds, so this marks where the current run begins. The
    // loops over new invoices start here, and the error path cuts the list back to this size.
    const int lNotasAntes = int(FNotaIds.size());
    // Before any row is held: the refusals and the question read what is
    // committed now, and the operator answers with nothing locked.
    QVector<int> lNotasVistas;
    for (const qint32 p : FPedido)
        lNotasVistas << TOtr_PedidoFaturamento::ContarNotas(Transaction(), p);
    // Only the first order is refused for an invoice it already has. For the others the count is a
    // starting point: an order that had 1 and still has 1 under the lock goes on, while one that
    // now has 2 was billed by someone else in between and is refused.
    if (lNotasVistas.first() != 0)
        throw TExceptionValidacao(S("Já existe Nota Fiscal para este pedido!"));
    // ConfirmarCupom returns nothing that is looked at, so a refusal can only come as an
    // exception. The flag set after it keeps the second check, made with the orders locked, from
    // asking the same question again.
    if (VerificarCupom && !CupomConfirmado && TOtr_PedidoFaturamento::ContarCupons(Transaction(), FPedido.first()) > 0) {
        TOtr_PedidoFaturamento::ConfirmarCupom();
        CupomConfirmado = true;
    }
    Transaction()->StartTransaction();
    try {
        // The orders are taken before anything is counted again: a workstation
        // that billed one meanwhile is seen, and one that comes later waits here.
        TOtr_PedidoFaturamento::TravarPedidos(Transaction(), FPedido);
        for (int i = 0; i < FPedido.size(); ++i) {
            if (TOtr_PedidoFaturamento::ContarNotas(Transaction(), FPedido.at(i)) > lNotasVistas.at(i))
                throw TExceptionValidacao(TOtr_PedidoFaturamento::TextoFaturadoEmOutraEstacao());
            // Cancelled meanwhile (or before): a cancelled order is never billed.
            if (Int(Base()->GetLookup(Variant(FPedido.at(i)), S("ID"), S("PEDIDO"), S("STATUS"), QString(), Transaction(),
                                      false)) == 3)
                throw TExceptionValidacao(S("O pedido %1 está cancelado e não pode ser faturado.").arg(FPedido.at(i)));
        }
        // From here on the reads happen with the orders held. The texts have to be written first,
        // since AbrirQuery looks for parameters that exist only in them.
        RetornaSQL();
        AbrirQuery(FQr_SelPedido.get());
        if (FQr_SelPedido->Eof())
            throw TExceptionValidacao(S("Erro ao gerar Nota Fiscal!\r\nPedido não encontrado!"));
        AbrirQuery(FQr_SelNota.get());
        AbrirQuery(FQr_SelNotaCupom.get());
        // The order type's kind of the first row decides the recalculation; every
        // other value comes from the last row.
        const std::vector<TLinha> lPedidos = LerTudo(FQr_SelPedido.get());
        FQr_SelPedido->Close();
        // There is at least one row, as the Eof test above has passed. FSel is a copy and stays
        // valid to the end of the run, which GerarPagamentos relies on.
        FSel = lPedidos.back();
        FItem = nullptr;
        const qint32 lTipoPedido = TipoPedidoID != 0 ? TipoPedidoID : Int(lPedidos.front().value(S("FK_TIPO_PEDIDO")));
        const int lTipoKind = Int(Base()->GetLookup(Variant(lTipoPedido), S("ID"), S("TIPO_PEDIDO"), S("TIPO"),
                                                    QString(), Transaction(), false));
        if (FQr_SelNota->FieldByName(S("QTDENOTA")).AsInteger() != 0)
            throw TExceptionValidacao(S("Já existe Nota Fiscal para este pedido!"));
        // A receipt made while the operator was not asked: asked now, with the order held.
        if (VerificarCupom && !CupomConfirmado && FQr_SelNotaCupom->FieldByName(S("QTDENOTA")).AsInteger() > 0)
            TOtr_PedidoFaturamento::ConfirmarCupom();

        TSysCfgEmpresaFiscalNotaFiscal *lCfg =
            GSysCfg()->Empresa(Int(Pedido("FK_EMPRESA")))->Fiscal()->NotaFiscal();
        AbrirQuery(FQr_SelPedidoItem.get());
        // FItem will point into this vector, so it must not grow or be reordered while the
        // invoices are being generated.
        std::vector<TLinha> lItens = LerTudo(FQr_SelPedidoItem.get());
        FQr_SelPedidoItem->Close();
        // Nothing is billed from a fiscal registration that would leave the
        // invoice without a CFOP or its taxes at zero.
        {
            const qint32 lEmpresa = Int(Pedido("FK_EMPRESA"));
            TOtr_FaturamentoFiscal::ExigirGrupoFiscal(Base(), Transaction(), lEmpresa);
            QList<qint32> lProdutos;
            // Services are left out, as the check is about the fiscal registration of goods: an
            // order made up of services alone passes an empty list.
            for (const TLinha &i : lItens)
                if (Int(i.value(S("LKP_PRODUTO_TIPO"))) != 1)
                    lProdutos << Int(i.value(S("FK_PRODUTO")));
            TOtr_FaturamentoFiscal::ExigirFiscalDosProdutos(Base(), Transaction(), lEmpresa, lProdutos);
            // A production order leaves 0 here because GerarNota looks for its CFOP by another
            // route and comes back to this check only when that finds none.
            FCfopOperacao = OrdemProducao ? 0
                                          : TOtr_FaturamentoFiscal::ExigirCfop(Base(), Transaction(), lEmpresa,
                                                                               Int(Pedido("FK_CADASTRO")),
                                                                               Int(Pedido("FK_TIPO_PEDIDO")));
        }
        // State that must not survive from an earlier run: the totals to share are read again by
        // the first GerarNota, the item numbering starts over, and the products' fiscal data is
        // fetched afresh in case the registration or the company changed.
        FDiferencasLidas = false;
        FNotaItemSeq = 0;
        FFiscais.clear();
        // Several orders have no single one to refer to. When one order is split, only the first
        // invoice gets the reference and the later ones are stored with a null FK_PEDIDO.
        const Variant lReferencia = Multi() ? Variant::Null() : Pedido("PEDIDOID");
        // Starts a new invoice each time the counter returns to 0. With a maximum of 3 and 7 items
        // the invoices hold 3, 3 and 1, each numbered from 1 again. The header is created only
        // when an item is waiting, so 6 items give two invoices and no empty third. A maximum of 0
        // is not reached by the counter, which leaves all items on one invoice.
        if (lCfg->QuebraNotaAuto == ParImpQuebraNt_Sim) {
            int lContador = 0;
            for (size_t i = 0; i < lItens.size(); ++i) {
                if (lContador == 0)
                    GerarNota(FNotaIds.size() == lNotasAntes ? lReferencia : Variant::Null());
                ++lContador;
                FItem = &lItens[i];
                // The order's remainders go to the last item of the whole order:
                // the invoices of a split order add up to the order.
                GerarItem(FNotaIds.last(), i + 1 == lItens.size());
                if (lContador == lCfg->MercadoriaQtdeMax) {
                    lContador = 0;
                    FNotaItemSeq = 0;
                }
            }
        } else {
            GerarNota(lReferencia);
            for (size_t i = 0; i < lItens.size(); ++i) {
                FItem = &lItens[i];
                GerarItem(FNotaIds.last(), i + 1 == lItens.size());
            }
        }
        FItem = nullptr;
        // The last item is in, so the mark GerarItem set for the invoice being filled is passed on
        // as null before the recalculation starts.
        Calculando(Variant::Null());
        FNotaCalculando = 0;
        if (FNotaIds.size() == lNotasAntes)
            throw TExceptionValidacao(S("Erro ao gerar Nota Fiscal!\r\nO pedido não tem itens que possam ir para a nota."));
        // First invoice of this run, not of the list: the links to other invoices of the orders
        // are made from this one, even when the order was split.
        const qint32 lPrimeira = FNotaIds.at(lNotasAntes);

        QStringList lIn;
        std::vector<Variant> lIds;
        for (const qint32 p : FPedido) {
            lIn << S("?");
            lIds.push_back(Variant(p));
        }
        Base()->ExecuteSQL(Transaction(),
                           S("update PEDIDO set STATUS = 4, PROCESSO_ATUAL = 5, PROCESSO_STATUS = 0 where ID in (%1)")
                               .arg(lIn.join(S(", "))),
                           lIds);
        if (!Multi())
            GerarNotaReferenciada(lPrimeira, FPedido.first());
        else if (SetReferenciaMult)
            for (const qint32 p : FPedido)
                GerarNotaReferenciada(lPrimeira, p);

        // Read back from the insert, which still holds the last header. Both values come from
        // settings of the run, the calculation kind and the caller's number, so the answer holds
        // for each invoice just made. An invoice that came with a number has status 1 and skips
        // the stored procedure.
        const bool lProcedimento = (lTipoKind == 0 || lTipoKind == 10) &&
                                   Int(FQr_InsNota->ParamByName(S("CALCULO_TIPO")).Value()) == 0 &&
                                   Int(FQr_InsNota->ParamByName(S("STATUS")).Value()) == 0;
        for (int i = lNotasAntes; i < FNotaIds.size(); ++i) {
            FNotaFiscalRecalculo->NotaFiscalId = FNotaIds.at(i);
            if (lProcedimento)
                FNotaFiscalRecalculo->ExecuteStoredProcedure();
        }
        // Checked after the stored procedure has run for all the new invoices and before the first
        // recalculation, so an item without a CFOP stops the run before observations or register
        // rows are written.
        TOtr_FaturamentoFiscal::ExigirCfopNosItens(Base(), Transaction(), FNotaIds.mid(lNotasAntes));
        for (int i = lNotasAntes; i < FNotaIds.size(); ++i) {
            FNotaFiscalRecalculo->NotaFiscalId = FNotaIds.at(i);
            // The order matters: the observations are composed from the stored invoice, so they
            // have to follow the recalculation.
            FNotaFiscalRecalculo->Execute();
            FNotaFiscalObservacao->NotaFiscalId = FNotaIds.at(i);
            FNotaFiscalObservacao->SendToDB();
            FNotaFiscalRedf->Execute(FNotaIds.at(i));
        }
        // Comes after the recalculation because payments without a till entry copy TOTAL_NOTA from
        // the stored invoice.
        GerarPagamentos();
        Transaction()->Commit();
    } catch (...) {
        // The item list has already been destroyed at this point, so the pointer into it is
        // dropped first. The ids of this run go too: the rollback removes their rows, and a later
        // call must not return them.
        FItem = nullptr;
        while (FNotaIds.size() > lNotasAntes)
            FNotaIds.removeLast();
        Transaction()->Rollback();
        throw;
    }
    // Shown only after the commit, so the orders are not kept locked while the message is on the
    // screen.
    if (FNotaIds.size() - lNotasAntes > 1) {
        QString lTexto = S("Foram geradas mais de uma nota fiscal para o pedido:, sendo elas: ");
        for (int i = lNotasAntes; i < FNotaIds.size(); ++i)
            lTexto += S("\r\nID: ") + QString::number(FNotaIds.at(i));
        TPortaMensagem::Avisar(lTexto);
    }
    return FNotaIds;
}

// Registers this conversion as the function TOtr_PedidoFaturamento calls to bill an order, which
// spares that class from knowing this one. Each call builds a converter of its own under the
// caller's owner, so no option is carried from one order to the next.
void TOtr_PedidoToNotaFiscal::InstalarFaturamentoPedido()
{
    TOtr_PedidoFaturamento::SetFaturarPedido([](const TOtr_PedidoFaturamento::TPedido &p) {
        TOtr_PedidoToNotaFiscal c(p.Dono);
        c.SetPedidoID(p.PedidoID);
        // Makes the order's own freight modality count; without it the converter's EmitDest
        // default of 2 would be used for each order. An answer the operator already gave about a
        // receipt is handed over below, so the question is not repeated.
        c.UtilizaFretePorContaPedido = true;
        c.IncluiServico = p.IncluiServico;
        c.CupomConfirmado = p.CupomConfirmado;
        return c.Execute();
    });
}

// Columns, placeholders and values are built in the same order, which is what ties them together.
// The names go into the SQL as they are, so they must be real columns of the table and appear
// once: a repeated name makes the insert invalid, which is why GerarItemVeiculo filters its list.
void TOtr_PedidoToNotaFiscal::Inserir(const QString &pTabela, const std::vector<std::pair<QString, Variant>> &pValores)
{
    QStringList lColunas, lParametros;
    std::vector<Variant> lValores;
    for (const auto &[c, v] : pValores) {
        lColunas << c;
        lParametros << S("?");
        lValores.push_back(v);
    }
    Base()->ExecuteSQL(Transaction(),
                       S("insert into %1 (%2) values (%3)").arg(pTabela, lColunas.join(S(", ")), lParametros.join(S(", "))),
                       lValores);
}

// Fills the shared insert, stores one header and appends its id to FNotaIds, where GerarItem finds
// it through Execute. The parameters keep their values afterwards, and SetSituacaoTributariaPadrao
// and Execute read them back. The sequence inside matters as well, since later steps use
// parameters set by earlier ones.
void TOtr_PedidoToNotaFiscal::GerarNota(const Variant &pPedido)
{
    TAbsQuery *q = FQr_InsNota.get();
    ZerarParametros(q, FNotaFiscal);
    const qint32 lId = Proximo(S("GEN_NOTA_FISCAL_ID"));
    Definir(q, S("ID"), Variant(lId));
    const qint32 lEmpresaPedido = Int(Pedido("FK_EMPRESA"));
    TSysCfgEmpresa *lEmpresaCfg = GSysCfg()->Empresa(lEmpresaPedido);
    const qint32 lFatura = lEmpresaCfg->Fiscal()->EmpresaFatura;
    // The company that issues may differ from the one that sold. With an order of company 1 and
    // EmpresaFatura 3, the invoice belongs to 3 and takes the series of 3, while the presence
    // setting is still read from company 1. With 0 configured, the order's company issues.
    FEmpresa = lFatura > 0 ? lFatura : lEmpresaPedido;
    Definir(q, S("FK_EMPRESA"), Variant(FEmpresa));

    TSysCfgEmpresaFiscalNFe *lNFe = lEmpresaCfg->Fiscal()->NFe();
    // The -1 survives only when the setting matches none of the cases, for instance a value added
    // to the enumeration later. That is refused below instead of storing a presence code nobody
    // chose. "Nenhum" shares code 5 with "Outros".
    int lPresenca = -1;
    switch (lNFe->PresencaPadrao) {
    case TIPP_Nenhum: lPresenca = 5; break;
    case TIPP_NaoAplica: lPresenca = 0; break;
    case TIPP_OperacaoPresencial: lPresenca = 1; break;
    case TIPP_OperacaoNaoPresencialInternet: lPresenca = 2; break;
    case TIPP_OperacaoNaoPresencialTeleatendimento: lPresenca = 3; break;
    case TIPP_NFCEEntregaDomicilio: lPresenca = 4; break;
    case TIPP_OperacaoNaoPresencialOutros: lPresenca = 5; break;
    case TIPP_OperacaoPresencialForaEstabelecimento: lPresenca = 6; break;
    }
    if (lPresenca < 0)
        throw TExceptionRecursoNaoDisponivel(S("Indicação de presença não previsto"));
    Definir(q, S("INDICACAO_PRESENCA"), Variant(lPresenca));
    for (const char *c : {"FK_TIPO_PEDIDO", "FK_CADASTRO", "FK_TABELA_PRECO"})
        Definir(q, S(c), Pedido(c));
    Definir(q, S("FK_PEDIDO"), pPedido);
    const Variant lTipoPedido = Pedido("FK_TIPO_PEDIDO");
    // Has to stay below the lines that set company, customer and order type: SetCFOPOrdemProducao
    // reads the three back from the insert's parameters.
    if (OrdemProducao) {
        SetCFOPOrdemProducao();
        // A production order whose type has no industrial CFOP for the direction
        // takes the plain one, as any other sale: the invoice needs one.
        if (FCFOPID == 0)
            FCfopOperacao = TOtr_FaturamentoFiscal::ExigirCfop(Base(), Transaction(), Int(Pedido("FK_EMPRESA")),
                                                               Int(Pedido("FK_CADASTRO")), Int(lTipoPedido));
    }
    // 0 means that no CFOP was found and is stored as null, because 0 would be taken for a
    // reference to a CFOP record.
    Definir(q, S("FK_CFOP"), CfopDaNota() != 0 ? Variant(CfopDaNota()) : Variant::Null());
    const std::vector<Variant> lTipo =
        Base()->GetLookup(lTipoPedido, S("ID"), S("TIPO_PEDIDO"),
                          {S("TIPO"), S("REMESSA_POSSUI_RETORNO"), S("OBSERVACAO_NOTA_FISCAL"), S("NOTA_FISCAL_IMPRIME"),
                           S("SINTEGRA_MODELO")},
                          QString(), Transaction(), false);
    if (Int(lTipo.at(0)) == 11 || Int(lTipo.at(0)) == 23)
        Definir(q, S("REMESSA_POSSUI_RETORNO"), lTipo.at(1));
    int lCalculo = Int(Pedido("FISCAL_CALCULO"));
    // 255 is the "not set" value of CalculoTipo. It cannot be 0, since 0 is a calculation kind
    // Execute tests for.
    if (CalculoTipo != 255)
        lCalculo = CalculoTipo;
    Definir(q, S("CALCULO_TIPO"), Variant(lCalculo));
    Definir(q, S("ESPECIE"), !Especie.trimmed().isEmpty() ? Variant(Especie) : Pedido("ESPECIE"));
    Definir(q, S("QUANTIDADE"), QuantVolumes != 0 ? Variant(QuantVolumes) : Variant(Int(Pedido("QUANTIDADE_VOLUME"))));
    Definir(q, S("MARCA"), Variant(Marca));
    Definir(q, S("FK_TRANSPORTADORA"), TranportadoraID != 0 ? Variant(TranportadoraID) : Pedido("FK_TRANSPORTADORA"));
    Definir(q, S("NRO_NOTA"), NroNota != 0 ? Variant(NroNota) : Variant::Null());
    // Series.
    if (!SerieNota.trimmed().isEmpty()) {
        Definir(q, S("SERIE"), Variant(SerieNota));
    } else {
        // A series given by the caller skips both checks. Otherwise it comes from the issuing
        // company's printing parameters, and a blank one stops the conversion here instead of
        // leaving an invoice that has no series.
        if (GSysCfg()->Empresa(FEmpresa)->Fiscal()->NFe()->FormaEmissaoPadrao == NFEFrmEms_SCAN)
            throw TExceptionValidacao(S("Contingencia SCAN foi desativada pelo Sefaz Nacional!"));
        const Variant lSerie = Base()->GetLookup(Variant(FEmpresa), S("FK_EMPRESA"), S("PARAMETROS_IMPRESSO"),
                                                 S("NOTA_FISCAL_SERIE"), QString(), Transaction(), false);
        if (Txt(lSerie).trimmed().isEmpty())
            throw TExceptionValidacao(S("Campo Serie Inválido!"));
        Definir(q, S("SERIE"), lSerie);
    }
    // Freight: the order's or the caller's modality, FOB when neither is one.
    int lFrete = 0;
    const int lFretePedido = Int(Pedido("FRETE_POR_CONTA"));
    // The two sources are not combined: with the order's modality switched on, EmitDest is not
    // looked at. An order holding 0 or 9 therefore ends as 2 even if EmitDest is 1.
    if (UtilizaFretePorContaPedido) {
        if (lFretePedido >= 1 && lFretePedido <= 6)
            lFrete = lFretePedido;
    } else if (EmitDest >= 1 && EmitDest <= 6) {
        lFrete = EmitDest;
    }
    Definir(q, S("FRETE_POR_CONTA"), Variant(lFrete == 0 ? 2 : lFrete));
    Definir(q, S("DATA_HORA_EMISSAO"), Variant::FromDate(Base()->GetDateTime()));
    Definir(q, S("DATA_HORA_SAIDA_ENTRADA"), Variant::FromDate(Base()->GetDateTime()));
    // A number supplied by the caller makes the invoice already numbered, status 1. Without one it
    // waits with status 0 and a null number, the state in which TOtr_NotaFiscalSetNumero accepts
    // it.
    Definir(q, S("STATUS"), Variant(NroNota != 0 ? 1 : 0));
    Definir(q, S("ECM_TIPO_INTEGRACAO"), Variant(Int(Pedido("ECM_TIPO_INTEGRACAO"))));
    Definir(q, S("ECM_TIPO_MARKETPLACE"), Variant(Int(Pedido("ECM_TIPO_MARKETPLACE"))));
    Definir(q, S("ECM_INTEGRACAO_USER"), Variant(Txt(Pedido("ECM_INTEGRACAO_USER"))));
    // Starting values only. Each invoice of a split order receives the whole order's totals here,
    // and Execute runs the recalculation on each one after its items have been stored.
    for (const char *c : {"TOTAL_FRETE", "TOTAL_SEGURO", "TOTAL_DESCONTO", "TOTAL_ACRESCIMO", "TOTAL_PRODUTO"})
        Definir(q, S(c), Variant(Num(Pedido(c))));
    for (const char *c : {"TOTAL_ICMS_VALOR", "TOTAL_ICMS_BASE", "TOTAL_IPI_VALOR", "TOTAL_IPI_BASE", "TOTAL_ISS_VALOR",
                          "TOTAL_SERVICO", "TOTAL_SUBS_TRIB_BASE", "TOTAL_SUBS_TRIB_VALOR", "TOTAL_SUBS_TRIB_OP_BASE",
                          "TOTAL_SUBS_TRIB_OP_VALOR", "TOTAL_SUBS_TRIB_RET_ANT_BASE", "TOTAL_SUBS_TRIB_RET_ANT_VALOR",
                          "TOTAL_ICMS_SN_BASE", "TOTAL_ICMS_SN_VALOR", "TOTAL_OUTRAS", "TOTAL_ISENTAS",
                          "COD_ANTECIPACAO_SUBS_TRIB", "SUBS_TRIB_TIPO", "EMISSAO_TIPO", "NFE_EMISSAO_FINALIDADE",
                          "NFE_FORMA_EMISSAO_STATUS"})
        Definir(q, S(c), Variant(0));
    Definir(q, S("TOTAL_NOTA"), Variant(Num(Pedido("TOTAL_PEDIDO"))));
    Definir(q, S("DATA_HORA_COMPETENCIA"), Variant::Null());
    Definir(q, S("FK_TERMINAL"), Pedido("FK_TERMINAL"));
    Definir(q, S("NUMERO_COLETA"), Variant::Null());
    // Observation: the card receipts, the caller's prefix or the order type's text, the order's fiscal note.
    QStringList lComprovantes;
    auto &lPendentes = T_TefDadosPendente::GetInstance()->DadosPendente();
    // Card receipts still held in memory win over those stored with the order. The stored ones are
    // read only when this invoice carries the order's reference, so the later invoices of a split
    // order do not repeat them from the table.
    if (!lPendentes.empty()) {
        for (const auto &d : lPendentes)
            lComprovantes << d->ImagemComprovante1aVia.join(S("\r\n"));
    } else if (!Vazio(pPedido)) {
        FQr_Aux->Close();
        FQr_Aux->SQL().SetText(S("select COMPROVANTE1VIA from CONTA_TEF where FK_PEDIDO = :P order by ID"));
        FQr_Aux->ParamByName(S("P")).SetValue(pPedido);
        FQr_Aux->Open();
        QStringList l;
        for (; !FQr_Aux->Eof(); FQr_Aux->Next())
            l << FQr_Aux->Field(0).AsString();
        FQr_Aux->Close();
        if (!l.isEmpty())
            lComprovantes << l.join(S(" "));
    }
    for (QString c : lComprovantes) {
        // A carriage return becomes a space and a line feed disappears, so a Windows line break
        // leaves one space and not two: "A\r\nB" turns into "A B".
        c.replace(QLatin1Char('\r'), QLatin1Char(' '));
        c.remove(QLatin1Char('\n'));
        Observacao += c.trimmed();
    }
    // Receipts were added to Observacao above, so the order type's standard text is used only when
    // there is neither a text from the caller nor a receipt. The order's fiscal note follows in
    // both cases.
    QString lObs = !Observacao.trimmed().isEmpty() ? Observacao : Txt(lTipo.at(2));
    lObs += S(" ") + Txt(Pedido("OBSERVACAO_FISCAL"));
    const QString lCcf = Txt(Pedido("ECF_CCF"));
    if (!lCcf.isEmpty())
        lObs += S(" Conforme Cupom Fiscal :  CCF: ") + lCcf + S("; COO: ") + QString::number(Int(Pedido("ECF_COO"))) +
                S("\r; Nro E.C.F.: ") + Txt(Pedido("NUMERO_CAIXA")) + S(";");
    Definir(q, S("OBSERVACAO_1"), Variant(lObs));
    Definir(q, S("OBSERVACAO_2"), Variant(Observacao2));
    Definir(q, S("OBSERVACAO_3"), Variant::Null());
    Definir(q, S("FK_VENDEDOR"), Pedido("FK_VENDEDOR"));
    Definir(q, S("PLACA"), Placa.trimmed().isEmpty() ? Variant::Null() : Variant(Placa));
    // A weight typed into the order wins. One that is zero or missing is worked out from the
    // products' weights, separately for gross and net, so an order may supply one and have the
    // other calculated.
    Definir(q, S("TOTAL_PESO_BRUTO"),
            Variant(Num(Pedido("TOTAL_PESO_BRUTO")) > 0 ? Num(Pedido("TOTAL_PESO_BRUTO")) : GetPeso(true)));
    Definir(q, S("TOTAL_PESO_LIQUIDO"),
            Variant(Num(Pedido("TOTAL_PESO_LIQUIDO")) > 0 ? Num(Pedido("TOTAL_PESO_LIQUIDO")) : GetPeso(false)));
    Definir(q, S("NFCE_EMAIL"), Variant(QString()));
    Definir(q, S("NFCE_SOMENTE_EMAIL"), Variant(1));
    Definir(q, S("ENTRADA_SAIDA"), Variant(S("S")));
    Definir(q, S("NFE_FORMA_EMISSAO"), Variant(int(lNFe->FormaEmissaoPadrao)));
    Definir(q, S("OPERACAO_FINALIDADE"), Variant(Int(Pedido("FINALIDADE_NFE"))));
    // Model: NF-e or model 01 for an order type that prints invoices, else the type's own.
    const std::vector<Variant> lParametros =
        Base()->GetLookup(Variant(1), S("1"), S("PARAMETROS"), {S("DOC_FISCAL_NFE_MODELO55"), S("DOC_FISCAL_NF_MODELO1")},
                          QString(), Transaction(), false);
    const bool lImprime = Txt(lTipo.at(3)) == QLatin1String("S");
    // For an order type that prints invoices, 24 is tried first and so wins when both parameters
    // are "S". A type that does not print keeps its own model, whatever the parameters say.
    int lModelo = Int(lTipo.at(4));
    if (Txt(lParametros.at(0)) == QLatin1String("S") && lImprime)
        lModelo = 24;
    else if (Txt(lParametros.at(1)) == QLatin1String("S") && lImprime)
        lModelo = 0;
    Definir(q, S("MODELO_DOC_FISCAL"), Variant(lModelo));
    const Variant lPessoa = Base()->GetLookup(Pedido("FK_CADASTRO"), S("ID"), S("CADASTRO"), S("FISICA_JURIDICA"),
                                              QString(), Transaction(), false);
    Definir(q, S("NOTA_FISCAL_ENDERECO_ENTREGA"),
            Variant(Txt(lPessoa) == QLatin1String("F") ? int(lEmpresaCfg->Fiscal()->NotaFiscal()->EnderecoEntrega) : 1));

    // The four amounts the items share out, once per run: a split order's
    // invoices together carry the order's totals, not each of them.
    if (!FDiferencasLidas) {
        // The difference fields start as the full amounts, and Parte subtracts each item's share
        // from them. They are rounded to cents like the shares, so what is left at the end is a
        // whole number of cents.
        FSeguroDiferenca = Currency(TPZ_Numeric::Arredondar(Num(Pedido("TOTAL_SEGURO")), 2));
        FFreteDiferenca = Currency(TPZ_Numeric::Arredondar(Num(Pedido("TOTAL_FRETE")), 2));
        FDescDiferenca = Currency(TPZ_Numeric::Arredondar(Num(Pedido("TOTAL_DESCONTO")), 2));
        FAcresDiferenca = Currency(TPZ_Numeric::Arredondar(Num(Pedido("TOTAL_ACRESCIMO")), 2));
        FDiferencasLidas = true;
    }
    q->ExecSQL();
    // The id joins the list only after the insert has succeeded, so the list holds no header that
    // was not written.
    FNotaIds.append(lId);

    // Links the order's bill to the invoice. GerarPagamento depends on it: for a till payment by
    // bill it searches for the charge kind by FK_NOTA_FISCAL.
    if (!Multi())
        Base()->ExecuteSQL(Transaction(), S("update CONTA set FK_NOTA_FISCAL = ? where FK_PEDIDO = ?"),
                           {Variant(lId), Variant(FPedido.first())});
    // The order's delivery address, else the customer's first one when the setting copies it.
    const qint32 lEndereco = Int(Pedido("FK_CADASTRO_ENDERECO"));
    if (lEndereco > 0 || GSysCfg()->Geral()->CopiaAutomaticoEndNF) {
        // FQr_Aux is shared by several methods with different texts, so each use closes it before
        // setting its own, and the rows needed later are copied out before it is closed.
        FQr_Aux->Close();
        const QString lSelect =
            S("select first 1 Ed.CEP, Ed.TIPO, Ed.LOGRADOURO, Ed.NUMERO, Ed.COMPLEMENTO, Ed.BAIRRO, Ed.UF, "
              "Ed.FK_UF_MUNICIPIO_IBGE, Ed.FK_PAISES, Cad.CNPJ_CPF from CADASTRO_ENDERECO Ed "
              "inner join CADASTRO Cad on (Cad.ID = Ed.FK_CADASTRO) "
              "where Ed.FK_CADASTRO = :FK_CADASTRO and Ed.TIPO_ENDERECO = 2");
        // Both forms demand an address of type 2 that belongs to this customer. An address id on
        // the order that fails either condition finds no row, and the invoice then gets no
        // delivery address, not the customer's first one.
        FQr_Aux->SQL().SetText(lEndereco > 0 ? lSelect + S(" and Ed.ID = :ID") : lSelect + S(" order by Ed.ID"));
        FQr_Aux->ParamByName(S("FK_CADASTRO")).SetValue(Pedido("FK_CADASTRO"));
        if (lEndereco > 0)
            FQr_Aux->ParamByName(S("ID")).SetAsInteger(lEndereco);
        FQr_Aux->Open();
        if (!FQr_Aux->Eof()) {
            const TLinha e = LerLinha(FQr_Aux.get());
            FQr_Aux->Close();
            // An address without a street or a postal code is not copied: the invoice stays
            // without a delivery address row instead of holding an incomplete one.
            if (!Txt(e.value(S("LOGRADOURO"))).isEmpty() && !Txt(e.value(S("CEP"))).isEmpty()) {
                std::vector<std::pair<QString, Variant>> v{
                    {S("ID"), Variant(Proximo(S("GEN_NOTA_FISCA_ENDERECO")))}};
                for (const char *c : {"CEP", "TIPO", "LOGRADOURO", "NUMERO", "COMPLEMENTO", "BAIRRO", "UF", "FK_PAISES",
                                      "FK_UF_MUNICIPIO_IBGE", "CNPJ_CPF"})
                    v.emplace_back(S(c), e.value(S(c)));
                v.emplace_back(S("TIPO_ENDERECO"), Variant(1));
                v.emplace_back(S("FK_NOTA_FISCAL"), Variant(lId));
                Inserir(S("NOTA_FISCAL_ENDERECO"), v);
            }
        }
        FQr_Aux->Close();
    }
}

// Chooses among four CFOP columns of the order type by two questions: whether the issuing company
// is marked as industrial, and whether company and customer are in the same state. An industrial
// company in SP selling to SP reads FK_CFOP_IND_ESTADUAL; one not marked as industrial, selling
// from SP to RJ, reads FK_CFOP_INTERESTADUAL. The result goes to FCFOPID.
void TOtr_PedidoToNotaFiscal::SetCFOPOrdemProducao()
{
    TAbsQuery *q = FQr_InsNota.get();
    const Variant lEmpresa = q->ParamByName(S("FK_EMPRESA")).Value();
    const Variant lCliente = q->ParamByName(S("FK_CADASTRO")).Value();
    const Variant lTipo = q->ParamByName(S("FK_TIPO_PEDIDO")).Value();
    const bool lIndustrial = Txt(Base()->GetLookup(lEmpresa, S("FK_CADASTRO"), S("CADASTRO_FISCAL"), S("CHK_INDUSTRIAL"),
                                                   QString(), Transaction(), false)) == QLatin1String("S");
    const Variant lUfEmpresa = Base()->GetLookup(lEmpresa, S("FK_CADASTRO"), S("CADASTRO_ENDERECO"), S("UF"),
                                                 S("TIPO_ENDERECO = 0"), Transaction(), false);
    const Variant lUfCliente =
        Base()->GetLookup(lCliente, S("FK_CADASTRO"), S("CADASTRO_ENDERECO"), S("UF"), QString(), Transaction(), false);
    // Without both states the direction cannot be told. The 0 makes GerarNota fall back to the
    // CFOP of an ordinary sale.
    if (Vazio(lUfEmpresa) || Vazio(lUfCliente)) {
        FCFOPID = 0;
        return;
    }
    const bool lMesma = lUfEmpresa.AsString() == lUfCliente.AsString();
    const QString lColuna = lIndustrial ? (lMesma ? S("FK_CFOP_IND_ESTADUAL") : S("FK_CFOP_IND_INTERESTADUAL"))
                                        : (lMesma ? S("FK_CFOP_ESTADUAL") : S("FK_CFOP_INTERESTADUAL"));
    const qint32 lCfop = Int(Base()->GetLookup(lTipo, S("ID"), S("TIPO_PEDIDO"), lColuna, QString(), Transaction(), false));
    if (lCfop <= 0)
        FCFOPID = 0;
    else if (!Vazio(Base()->GetLookup(Variant(lCfop), S("ID"), S("CFOP"), S("ID"), QString(), Transaction(), false)))
        FCFOPID = lCfop;
}

// Adds up product weight times quantity over all the orders of the run. The statement is built on
// the spot because the number of placeholders follows the number of orders.
double TOtr_PedidoToNotaFiscal::GetPeso(bool pBruto)
{
    QStringList lIn;
    std::vector<Variant> lIds;
    for (const qint32 p : FPedido) {
        lIn << S("?");
        lIds.push_back(Variant(p));
    }
    TAbsQuery q(Transaction());
    // The "?" placeholders have no names, so the values are bound by position, in the order of
    // lIds.
    q.SetBindMode(TAbsStatement::TBindMode::PorPosicao);
    q.SQL().SetText(S("select sum(Pr.%1 * I.QUANTIDADE) PESO from PEDIDO_ITEM I inner join PRODUTO Pr on (Pr.ID = "
                      "I.FK_PRODUTO) where I.FK_PEDIDO in (%2)")
                        .arg(pBruto ? S("PESO_BRUTO") : S("PESO_LIQUIDO"), lIn.join(S(", "))));
    for (size_t i = 0; i < lIds.size(); ++i)
        q.Params(int(i)).SetValue(lIds[i]);
    q.Open();
    return q.Eof() ? 0 : q.Field(0).AsFloat();
}

// Returns an item's share of one amount and takes it off the remainder, so it must be called once
// per item and amount. A single order's item has its own figure; with several orders the lot's
// amount is divided by value. Three equal items sharing a freight of 100.00 get 33.33 each, which
// leaves 0.01 in pDiferenca for GerarItem to add to the last.
double TOtr_PedidoToNotaFiscal::Parte(const char *pCampo, double pLote, Currency &pDiferenca)
{
    double lParte;
    if (!Multi()) {
        lParte = Num(PedidoItem(pCampo));
    } else {
        // Weighs the item by unit price times whole units, so a quantity of 2.5 counts as 2. What
        // the shares then fail to cover stays in the remainder and reaches the last item.
        const double lPeso = Num(PedidoItem("VALOR_UNITARIO")) * std::trunc(Num(PedidoItem("QUANTIDADE")));
        const double lPerc = TPZ_Numeric::GetPerc(LoteTotalProdutos, lPeso);
        lParte = TPZ_Numeric::GetValor(pLote, lPerc);
    }
    lParte = TPZ_Numeric::Arredondar(lParte, 2);
    pDiferenca -= Currency(lParte);
    return lParte;
}

// Stores the item FItem points to and the detail rows its product calls for. pUltimo must be true
// for exactly one item of the run, the last, since that is where the remainders are added. The
// item row is written before the details, which refer to it through FNotaItemID.
void TOtr_PedidoToNotaFiscal::GerarItem(qint32 pNotaId, bool pUltimo)
{
    TAbsQuery *q = FQr_InsNotaItem.get();
    // Marks the invoice as being calculated when its first item arrives and not again for each
    // item. In a split order the mark moves on with the first item of the next invoice.
    if (FNotaCalculando != pNotaId) {
        Calculando(Variant(pNotaId));
        FNotaCalculando = pNotaId;
    }
    ++FNotaItemSeq;
    FNotaItemID = Proximo(S("GEN_NOTA_FISCAL_ITEM"));
    ZerarParametros(q, FNotaFiscalItem);
    const Variant lProduto = PedidoItem("FK_PRODUTO");
    // One read per product and run: an order repeats its products.
    auto lCache = FFiscais.find(Int(lProduto));
    if (lCache == FFiscais.end())
        lCache = FFiscais.emplace(Int(lProduto), T_ProdutoFiscal::GetDadosProdutoFiscal(Int(lProduto), Int(Pedido("FK_EMPRESA"))))
                     .first;
    const TProdutoFiscalDetalhe &lFiscal = lCache->second;
    const bool lServico = Int(PedidoItem("LKP_PRODUTO_TIPO")) == 1;
    Definir(q, S("FK_NOTA_FISCAL"), Variant(pNotaId));
    Definir(q, S("ID"), Variant(FNotaItemID));
    Definir(q, S("SEQUENCIA"), Variant(FNotaItemSeq));
    Definir(q, S("TIPO"), Variant(lServico ? 1 : 0));
    Definir(q, S("FK_SITUACAO_TRIB"), Variant::Null());
    // The tax engine replaces it with the item's own (one of substitution, say).
    Definir(q, S("FK_CFOP"), CfopDaNota() != 0 ? Variant(CfopDaNota()) : Variant::Null());
    Definir(q, S("FK_PRODUTO"), lProduto);
    Definir(q, S("IPI_PERCENTUAL"), Variant(Num(PedidoItem("PERCENTUAL_IPI"))));
    Definir(q, S("IPI_CST"), Variant(lFiscal.IPICST));
    Definir(q, S("PIS_CST"), Variant(lFiscal.PISCST));
    Definir(q, S("PIS_ALIQUOTA"), Variant(lFiscal.PISPercentual));
    Definir(q, S("COFINS_CST"), Variant(lFiscal.ConfisCST));
    Definir(q, S("COFINS_ALIQUOTA"), Variant(lFiscal.ConfisPercentual));
    Definir(q, S("BENEFICIO_CODIGO"), Variant(lFiscal.CodigoBeneficio));
    // The last argument allows the cache: product registration is not written by this conversion.
    // Lookups of rows that this transaction or another station may just have changed pass false.
    const std::vector<Variant> lProd = Base()->GetLookup(lProduto, S("ID"), S("PRODUTO"),
                                                         {S("FK_CLASSIFICACAO_FISCAL"), S("FK_CEST"), S("DESCRICAO")},
                                                         QString(), Transaction(), true);
    Definir(q, S("FK_CLASSIFICACAO_FISCAL"), lProd.at(0));
    Definir(q, S("FK_CEST"), lProd.at(1));
    // A product belongs to a fiscal group through PRODUTO_FISCAL, so the code is searched for by
    // product and group together. Without a group there is no row to look for, and the column
    // stays null.
    Definir(q, S("FK_CODIGO_ENQUADRAMENTO_IPI"),
            lFiscal.FK_ProdutoFiscalGrupo == 0
                ? Variant::Null()
                : Base()->GetLookup(lProduto, S("FK_PRODUTO"), S("PRODUTO_FISCAL"), S("FK_CODIGO_ENQUADRAMENTO_IPI"),
                                    S("FK_PRODUTO_FISCAL_GRUPO = %1").arg(lFiscal.FK_ProdutoFiscalGrupo), Transaction(),
                                    true));
    // Only a service carries the ISS rate, taken from the general parameters; goods are stored
    // with 0.
    double lIss = 0;
    if (lServico)
        lIss = Num(Base()->GetLookup(Variant(1), S("1"), S("PARAMETROS"), S("ISS_PERCENTUAL"), QString(), Transaction(), true));
    Definir(q, S("ISS_PERCENTUAL"), Variant(lIss));
    // Each call also reduces its difference field, so these four lines have to run for each item,
    // even when the amount is zero, and must not be repeated.
    const double lSeguro = Parte("SEGURO_VALOR", SeguroTotal, FSeguroDiferenca);
    const double lFrete = Parte("FRETE_VALOR", FreteTotal, FFreteDiferenca);
    const double lDesconto = Parte("VALOR_DESCONTO", LoteDescontoValor, FDescDiferenca);
    const double lAcrescimo = Parte("VALOR_ACRESCIMO", LoteAcrescimoValor, FAcresDiferenca);
    const double lBruto = Num(PedidoItem("QUANTIDADE")) * Num(PedidoItem("VALOR_UNITARIO"));
    Definir(q, S("BRINDE"), PedidoItem("BRINDE"));
    // The percentages are taken from the share before any remainder is added: a discount of 10 on
    // 4 units at 50 is 5 percent. The cents the last item receives further down change its amounts
    // but not these two columns.
    Definir(q, S("DESCONTO_PERCENTUAL"), Variant(TPZ_Numeric::Arredondar(TPZ_Numeric::GetPerc(lBruto, lDesconto), 2)));
    Definir(q, S("ACRESCIMO_PERCENTUAL"), Variant(TPZ_Numeric::Arredondar(TPZ_Numeric::GetPerc(lBruto, lAcrescimo), 2)));
    Definir(q, S("VALOR_UNITARIO"), Variant(Num(PedidoItem("VALOR_UNITARIO"))));
    Definir(q, S("QUANTIDADE"), Variant(Num(PedidoItem("QUANTIDADE"))));
    for (const char *c : {"FK_CODIGO_BARRA", "FK_ITEM_DESCRICAO", "FK_PRODUTO_UNIDADE", "IND_ESCALA_TIPO", "IND_ESCALA_CNPJ"})
        Definir(q, S(c), PedidoItem(c));
    // Sets the taxable-unit columns of the same insert, so it belongs between ZerarParametros and
    // ExecSQL.
    GerarUnidadeTributaria();
    // Invoices made from several orders carry no purchase-order reference on their items. For a
    // single order the setting chooses between our number and the customer's; the customer's is
    // cut to 15 characters.
    if (!Multi()) {
        switch (GSysCfg()->Geral()->Fiscal()->PreencheXPED) {
        case TpXPed_NroPedido:
            Definir(q, S("XPED"), PedidoItem("NRO_PEDIDO"));
            Definir(q, S("XPEDNITEM"), PedidoItem("SEQUENCIA"));
            break;
        case TpXPed_SeuNroPedido:
            Definir(q, S("XPED"), Vazio(PedidoItem("SEU_NRO_PEDIDO")) ? Variant::Null()
                                                                        : Variant(Txt(PedidoItem("SEU_NRO_PEDIDO")).left(15)));
            Definir(q, S("XPEDNITEM"), PedidoItem("SEQUENCIA"));
            break;
        default:
            break;
        }
    }
    double lDescontoFinal = lDesconto, lAcrescimoFinal = lAcrescimo, lFreteFinal = lFrete, lSeguroFinal = lSeguro;
    // Whatever rounding left over goes here, so the items add up to the totals. It can be
    // negative: 2.00 shared as three times 0.67 leaves -0.01, and the last item gets 0.66. Setting
    // the fields to zero afterwards prevents a remainder from being added twice.
    if (pUltimo) {
        lDescontoFinal += FDescDiferenca.ToDouble();
        lAcrescimoFinal += FAcresDiferenca.ToDouble();
        lFreteFinal += FFreteDiferenca.ToDouble();
        lSeguroFinal += FSeguroDiferenca.ToDouble();
        FDescDiferenca = FAcresDiferenca = FFreteDiferenca = FSeguroDiferenca = Currency();
    }
    Definir(q, S("DESCONTO_VALOR"), Variant(TPZ_Numeric::Arredondar(lDescontoFinal, 2)));
    Definir(q, S("ACRESCIMO_VALOR"), Variant(TPZ_Numeric::Arredondar(lAcrescimoFinal, 2)));
    Definir(q, S("FRETE_VALOR"), Variant(TPZ_Numeric::Arredondar(lFreteFinal, 2)));
    Definir(q, S("SEGURO_VALOR"), Variant(TPZ_Numeric::Arredondar(lSeguroFinal, 2)));
    // Left open on purpose until the next item: the vehicle, medicine, weapon, fuel and paper
    // methods read the current row of this query. Closing it at the end of this step would leave
    // them without data.
    FQr_SelProdutoDetalhamento->Close();
    FQr_SelProdutoDetalhamento->ParamByName(S("PRODUTO")).SetValue(lProduto);
    FQr_SelProdutoDetalhamento->Open();
    FTemDetalhe = !FQr_SelProdutoDetalhamento->Eof();
    const int lEspecificacao =
        FTemDetalhe ? FQr_SelProdutoDetalhamento->FieldByName(S("TIPO_ESPECIFICACAO")).AsInteger() : 0;
    Definir(q, S("TIPO_INFORMACAO_ADICIONAL"), Variant(lEspecificacao));
    // Overwrites the null tax situation set above, so it must come after that line and before the
    // insert is executed.
    if (OrdemProducao)
        SetSituacaoTributariaPadrao();
    try {
        q->ExecSQL();
    } catch (const Exception &) {
        // A failed insert is reported as a customer order number that is too long only when the
        // item really has one over 15 characters. Other failures go on unchanged, so their own
        // message is not hidden.
        if (Txt(PedidoItem("SEU_NRO_PEDIDO")).size() > 15)
            throw TExceptionValidacao(S("Campo Seu Nro. Pedido maior que o permitido. (15)\r\n\r\nSugestões: \r\n - "
                                        "Reconfigure em Parametros -> NFE -> 4 - Preencher campo XPed na nota"));
        throw;
    }
    const qint32 lPedidoItem = Int(PedidoItem("LKP_PEDIDO_ITEM"));
    // The layout version is read from the company the user is logged into, not from the one that
    // issues the invoice; with no login data the settings of company 0 are used.
    TSysCfgEmpresa *lLogada = GSysCfg()->Empresa(DadosGerais ? DadosGerais->EmpresaID() : 0);
    // The lots come before the details because GerarItemMedicamento looks for the rows made here
    // and completes them instead of adding one.
    if (lLogada->Fiscal()->NFe()->NFeVersao == TNfeLy_Versao400)
        GerarItemLotes(lPedidoItem);
    if (!FTemDetalhe)
        return;
    // Fractions are cut off, so 1.9 counts as one vehicle and passes. Weapons get a row per whole
    // unit: a quantity of 3 writes three rows, one of 0.5 writes none.
    const int lUnidades = int(std::trunc(Num(PedidoItem("QUANTIDADE"))));
    switch (lEspecificacao) {
    case TNfInfrmcAdcns_VeiculosNovos:
        if (lUnidades >= 2)
            throw TExceptionValidacao(S("Não é possível incluir dois ou mais Veiculos iguais na nota fiscal!"));
        GerarItemVeiculo(lPedidoItem);
        break;
    case TNfInfrmcAdcns_Medicamentos:
        GerarItemMedicamento(lPedidoItem);
        break;
    case TNfInfrmcAdcns_Armamentos:
        for (int i = 0; i < lUnidades; ++i)
            GerarItemArmamento();
        break;
    case TNfInfrmcAdcns_Combustiveis:
        GerarItemCombustivel();
        break;
    case TNfInfrmcAdcns_PapelImune:
        GerarItemPapelImune();
        break;
    default:
        break;
    }
}

void TOtr_PedidoToNotaFiscal::GerarUnidadeTributaria()
{
    TAbsQuery *q = FQr_InsNotaItem.get();
    FQr_UnTrib->Close();
    // The text is the same for each item, so it is set the first time only and later items just
    // change the parameter.
    if (FQr_UnTrib->SQL().Count() == 0)
        FQr_UnTrib->SQL().SetText(TUnidadeTributaria::Select());
    FQr_UnTrib->ParamByName(S("P")).SetValue(PedidoItem("FK_PRODUTO"));
    FQr_UnTrib->Open();
    // A product for which the select returns nothing gives an empty row, so the conversion below
    // is called with empty values instead of being skipped. That way the four columns are still
    // set for this item.
    const TLinha t = FQr_UnTrib->Eof() ? TLinha() : LerLinha(FQr_UnTrib.get());
    FQr_UnTrib->Close();
    // Handed over as a function, so the product's description is looked up only if the conversion
    // asks for the text that identifies the item.
    const auto lIdentificacao = [&] {
        const Variant lDescricao = Base()->GetLookup(PedidoItem("FK_PRODUTO"), S("ID"), S("PRODUTO"), S("DESCRICAO"),
                                                     QString(), Transaction(), true);
        return S("SEQUENCIA: ") + Txt(PedidoItem("SEQUENCIA")) + S(" - PRODUTO: ") + Txt(lDescricao) + S("\r\n ");
    };
    const TUnidadeTributaria::TValores v = TUnidadeTributaria::Converter(
        TUnidadeTributaria::Linha(t.value(S("ID")), t.value(S("UTILIZA")), t.value(S("EAN")),
                                  t.value(S("FATOR_CONVERSAO_TIPO")), t.value(S("FATOR_CONVERSAO")),
                                  t.value(S("UNIDADE"))),
        Num(PedidoItem("QUANTIDADE")), Num(PedidoItem("VALOR_UNITARIO")), lIdentificacao);
    // The statement serves every item: a kind that converts nothing writes 0, never the
    // values of the item before.
    Definir(q, S("FK_UNIDADE_TRIB"), v.Unidade);
    Definir(q, S("TRIB_QUANTIDADE"), Variant(v.Quantidade.value_or(0)));
    Definir(q, S("TRIB_VALOR_UNIT"), Variant(v.ValorUnitario.value_or(0)));
    Definir(q, S("TRIB_EAN"), Variant(v.Ean));
}

// Gives a production order's item the order type's default tax situation, with the origin digit
// replaced by the product's own. A default code of "041" leaves "41"; for a product of origin 1
// the situation stored is the one whose code is "141". Company and order type are read from the
// header insert, so GerarNota must have filled it.
void TOtr_PedidoToNotaFiscal::SetSituacaoTributariaPadrao()
{
    TAbsQuery *q = FQr_InsNotaItem.get();
    const Variant lTipo = FQr_InsNota->ParamByName(S("FK_TIPO_PEDIDO")).Value();
    const qint32 lPadrao = Int(Base()->GetLookup(lTipo, S("ID"), S("TIPO_PEDIDO"), S("FK_SITUACAO_TRIB_DEFAULT"),
                                                 QString(), Transaction(), false));
    // No default on the order type: the tax situation stays null and CSOSN keeps the value
    // ZerarParametros gave it.
    if (lPadrao == 0)
        return;
    const QString lCodigo = Txt(Base()->GetLookup(Variant(lPadrao), S("ID"), S("SITUACAO_TRIB"), S("CODIGO"), QString(),
                                                  Transaction(), true));
    const QString lCst = lCodigo.mid(1, 2);
    const qint32 lEmpresa = Int(FQr_InsNota->ParamByName(S("FK_EMPRESA")).Value());
    const TProdutoFiscalDetalhe lFiscal = T_ProdutoFiscal::GetDadosProdutoFiscal(Int(PedidoItem("FK_PRODUTO")), lEmpresa);
    const QString lComOrigem = QString::number(int(lFiscal.OrigemMercadoria)) + lCst;
    Definir(q, S("FK_SITUACAO_TRIB"),
            Base()->GetLookup(Variant(lComOrigem), S("CODIGO"), S("SITUACAO_TRIB"), S("ID"), QString(), Transaction(), true));
    const TCadRegimeApuracaoICMS lRegime = GSysCfg()->Empresa(lEmpresa)->RegimeApuracaoICMS;
    // 900 stands unless the company is in the Simples Nacional or MEI regime. For those, 41
    // becomes 102 and 60 becomes 500, while other codes stay at 900.
    QString lCsosn = S("900");
    if (lRegime == CadRegICMS_SIMPLES_NACIONAL || lRegime == CadRegICMS_Mei)
        lCsosn = lCst == QLatin1String("41") ? S("102") : lCst == QLatin1String("60") ? S("500") : S("900");
    Definir(q, S("CSOSN"), Variant(lCsosn));
}

// Writes one row per lot of the order item, with maximum price 0 and no ANVISA code. These are
// completed by GerarItemMedicamento when the product is a medicine; for other products they stay
// as written. An item without lots adds no rows.
void TOtr_PedidoToNotaFiscal::GerarItemLotes(qint32 pPedidoItem)
{
    FQr_Lotes->Close();
    if (FQr_Lotes->SQL().Count() == 0)
        FQr_Lotes->SQL().SetText(S("select distinct L.QUANTIDADE, P.DATA_FABRICACAO, P.DATA_VALIDADE, P.NRO_LOTE "
                                   "from PEDIDO_ITEM_LOTE L inner join PRODUTO_LOTE P on (P.ID = L.FK_PRODUTO_LOTE) "
                                   "where L.FK_PEDIDO_ITEM = :I"));
    FQr_Lotes->ParamByName(S("I")).SetAsInteger(pPedidoItem);
    FQr_Lotes->Open();
    const std::vector<TLinha> lLotes = LerTudo(FQr_Lotes.get());
    FQr_Lotes->Close();
    for (const TLinha &l : lLotes)
        Inserir(S("NOTA_FISCAL_ITEM_MEDICAMENTO"),
                {{S("ID"), Variant(Proximo(S("GEN_NOTA_FISCAL_ITEM_MEDCMNT")))},
                 {S("FK_NOTA_FISCAL_ITEM"), Variant(FNotaItemID)},
                 {S("NUMERO_LOTE"), l.value(S("NRO_LOTE"))},
                 {S("QUANTIDADE_LOTE"), l.value(S("QUANTIDADE"))},
                 {S("DATA_FABRICACAO"), l.value(S("DATA_FABRICACAO"))},
                 {S("DATA_VALIDADE"), l.value(S("DATA_VALIDADE"))},
                 {S("PRECO_MAXIMO"), Variant(0)},
                 {S("TIPO"), Variant(1)},
                 {S("ANVISA_CODIGO"), Variant(QString())}});
}

// Updates when GerarItemLotes has already made rows for the item, and then all of them: with two
// lots, both receive the price, the ANVISA code and the exemption reason. Without lots it inserts
// a single row with lot quantity 0. The order item's id is not needed, as FNotaItemID identifies
// the rows.
void TOtr_PedidoToNotaFiscal::GerarItemMedicamento(qint32)
{
    TAbsQuery *d = FQr_SelProdutoDetalhamento.get();
    const Variant lPmc = Variant(Num(d->FieldByName(S("MED_PMC")).AsVariant()));
    const Variant lAnvisa = Variant(d->FieldByName(S("MED_AVISA_CODIGO")).AsString().trimmed());
    const Variant lMotivo = Variant(d->FieldByName(S("MED_MOTIVO_INSENTO")).AsString().trimmed());
    const Variant lExiste = Base()->GetLookup(Variant(FNotaItemID), S("FK_NOTA_FISCAL_ITEM"),
                                              S("NOTA_FISCAL_ITEM_MEDICAMENTO"), S("ID"), QString(), Transaction(), false);
    if (Vazio(lExiste))
        Inserir(S("NOTA_FISCAL_ITEM_MEDICAMENTO"),
                {{S("ID"), Variant(Proximo(S("GEN_NOTA_FISCAL_ITEM_MEDCMNT")))},
                 {S("TIPO"), Variant(0)},
                 {S("FK_NOTA_FISCAL_ITEM"), Variant(FNotaItemID)},
                 {S("QUANTIDADE_LOTE"), Variant(0)},
                 {S("PRECO_MAXIMO"), lPmc},
                 {S("ANVISA_CODIGO"), lAnvisa},
                 {S("MOTIVO_INSENTO"), lMotivo}});
    else
        Base()->ExecuteSQL(Transaction(),
                           S("update NOTA_FISCAL_ITEM_MEDICAMENTO set TIPO = 0, PRECO_MAXIMO = ?, ANVISA_CODIGO = ?, "
                             "MOTIVO_INSENTO = ? where FK_NOTA_FISCAL_ITEM = ?"),
                           {lPmc, lAnvisa, lMotivo, Variant(FNotaItemID)});
}

// Recovers what an earlier invoice recorded about the same vehicle. The serial linked to the order
// item through its guarantee leads to a vehicle row on an invoice whose order type does not print.
// The result is a list of columns and values for a new row, and it is empty when there is no
// serial, the serial is too long or no such invoice exists.
std::vector<std::pair<QString, Variant>> TOtr_PedidoToNotaFiscal::CarregarVeiculoGarantia(qint32 pPedidoItem)
{
    std::vector<std::pair<QString, Variant>> v;
    TAbsQuery q(Transaction());
    q.SQL().SetText(S("select first 1 S.NRO_SERIE from PEDIDO_ITEM_GARANTIA G "
                      "inner join PRODUTO_NRO_SERIE S on (S.ID = G.FK_PRODUTO_NRO_SERIE) where G.FK_PEDIDO_ITEM = :ITEM"));
    q.ParamByName(S("ITEM")).SetAsInteger(pPedidoItem);
    q.Open();
    const QString lSerie = q.Eof() ? QString() : q.FieldByName(S("NRO_SERIE")).AsString().trimmed();
    q.Close();
    // The vehicle's serial on the invoice has nine characters at most: a longer one was never stored there.
    if (lSerie.isEmpty() || lSerie.size() > 9)
        return v;
    q.SQL().SetText(
        S("select first 1 NfItv.* from NOTA_FISCAL_ITEM_VEICULO NfItv "
          "inner join NOTA_FISCAL_ITEM NfIt on (NfIt.ID = NfItv.FK_NOTA_FISCAL_ITEM) "
          "inner join NOTA_FISCAL Nf on (Nf.ID = NfIt.FK_NOTA_FISCAL) "
          "inner join TIPO_PEDIDO TpPed on (TpPed.ID = Nf.FK_TIPO_PEDIDO) "
          "where TpPed.NOTA_FISCAL_IMPRIME = 'N' and NfItv.SERIE_VEICULO = :SERIE_VEICULO and NfItv.ID <> :ID_ATUAL"));
    q.ParamByName(S("SERIE_VEICULO")).SetAsString(lSerie);
    q.ParamByName(S("ID_ATUAL")).SetAsInteger(0);
    q.Open();
    if (!q.Eof()) {
        const TLinha l = LerLinha(&q);
        // The old row's own id and its item are left out, as GerarItemVeiculo supplies new ones
        // and a repeated column would break the insert.
        for (auto it = l.cbegin(); it != l.cend(); ++it)
            if (it.key() != S("ID") && it.key() != S("FK_NOTA_FISCAL_ITEM"))
                v.emplace_back(it.key(), it.value());
    }
    q.Close();
    return v;
}

// Combines two sources into one row. Each entry of kCampos pairs a column of the vehicle table
// with the product-detail column that feeds it. From the earlier record only columns outside that
// list are kept, because the loop at the end adds all the listed ones, even when the product's
// value is empty.
void TOtr_PedidoToNotaFiscal::GerarItemVeiculo(qint32 pPedidoItem)
{
    const auto &kCampos = NotaFiscalDetalhe::kVeiculoDoProduto;
    TAbsQuery *d = FQr_SelProdutoDetalhamento.get();
    std::vector<std::pair<QString, Variant>> v{
        {S("ID"), Variant(Proximo(S("GEN_NOTA_FISCAL_ITEM_VEICULO_ID")))},
        {S("FK_NOTA_FISCAL_ITEM"), Variant(FNotaItemID)}};
    // The product's columns win over what the earlier record of the vehicle says.
    for (auto &c : CarregarVeiculoGarantia(pPedidoItem))
        if (std::none_of(std::begin(kCampos), std::end(kCampos), [&](const auto &k) { return c.first == S(k[0]); }))
            v.push_back(std::move(c));
    for (const auto &c : kCampos)
        v.emplace_back(S(c[0]), d->FieldByName(S(c[1])).AsVariant());
    Inserir(S("NOTA_FISCAL_ITEM_VEICULO"), v);
}

// Writes a single row; GerarItem calls it once for each whole unit, so identical weapons become
// separate rows of the same item.
void TOtr_PedidoToNotaFiscal::GerarItemArmamento()
{
    TAbsQuery *d = FQr_SelProdutoDetalhamento.get();
    Inserir(S("NOTA_FISCAL_ITEM_ARMAMENTOS"),
            {{S("ID"), Variant(Proximo(S("GEN_NOTA_FISCAL_ITEM_ARMMNTS")))},
             {S("FK_NOTA_FISCAL_ITEM"), Variant(FNotaItemID)},
             {S("TIPO_ARMA"), Variant(Int(d->FieldByName(S("ARM_TIPO_ARMA")).AsVariant()))},
             {S("DESCRICAO"), Variant(d->FieldByName(S("ARM_DESCRICAO")).AsString())}});
}

// Copies the product's fuel data. The product has no figures for the quantities and amounts of the
// sale, which are written as 0, and an empty rate or percentage also becomes 0 through Num, not
// null.
void TOtr_PedidoToNotaFiscal::GerarItemCombustivel()
{
    TAbsQuery *d = FQr_SelProdutoDetalhamento.get();
    Inserir(S("NOTA_FISCAL_ITEM_COMBUSTIVEL"),
            {{S("ID"), Variant(Proximo(S("GEN_NOTA_FISCAL_ITEM_CMBSTVL")))},
             {S("FK_NOTA_FISCAL_ITEM"), Variant(FNotaItemID)},
             {S("FK_COMBUSTIVEL_TABELA_ANP"), d->FieldByName(S("COMB_FK_TABELA_ANP")).AsVariant()},
             {S("CODIF_AUTORIZACAO"), Variant(d->FieldByName(S("COMB_AUTORIZACAO_CODIF")).AsString())},
             {S("CIDE_VALOR_ALIQUOTA"), Variant(Num(d->FieldByName(S("COMB_ALIQ_CIDE")).AsVariant()))},
             {S("QUANTIDADE_FATURADO"), Variant(0)},
             {S("CIDE_QUANTIDADE_BC"), Variant(0)},
             {S("MIXGN_VALOR_ALIQUOTA"), Variant(0)},
             {S("CIDE_VALOR"), Variant(0)},
             {S("ANP_DESCRICAO"), Variant(d->FieldByName(S("ANP_DESCRICAO")).AsString())},
             {S("GLP_PERCENTUAL"), Variant(Num(d->FieldByName(S("GLP_PERCENTUAL")).AsVariant()))},
             {S("GNN_PERCENTUAL"), Variant(Num(d->FieldByName(S("GNN_PERCENTUAL")).AsVariant()))},
             {S("GNI_PERCENTUAL"), Variant(Num(d->FieldByName(S("GNI_PERCENTUAL")).AsVariant()))},
             {S("PARTIDA_VALOR"), Variant(Num(d->FieldByName(S("PARTIDA_VALOR")).AsVariant()))}});
}

void TOtr_PedidoToNotaFiscal::GerarItemPapelImune()
{
    Inserir(S("NOTA_FISCAL_ITEM_PAPELIMUNE"),
            {{S("ID"), Variant(Proximo(S("GEN_NOTA_FISCAL_ITEM_PPLIMN")))},
             {S("FK_NOTA_FISCAL_ITEM"), Variant(FNotaItemID)},
             {S("NRO_RECOPI"), Variant(FQr_SelProdutoDetalhamento->FieldByName(S("PAP_NRO_RECOPI")).AsString())}});
}

// Links the new invoice, as origin, to an invoice of the order that has status 1, as destination.
// An order without one gets no link, which is the usual way out and not an error.
void TOtr_PedidoToNotaFiscal::GerarNotaReferenciada(qint32 pNotaId, qint32 pPedido)
{
    const Variant lDestino = Base()->GetLookup(Variant(pPedido), S("FK_PEDIDO"), S("NOTA_FISCAL"), S("ID"),
                                               S("STATUS = 1"), Transaction(), false);
    if (Vazio(lDestino))
        return;
    Inserir(S("NOTA_FISCAL_LOTE"), {{S("ID"), Variant(Proximo(S("GEN_NOTA_FISCAL_LOTE")))},
                                    {S("FK_NOTA_FISCAL_ORIGEM"), Variant(pNotaId)},
                                    {S("FK_NOTA_FISCAL_DESTINO"), lDestino}});
}

// Copies the amount from the stored invoice within the insert itself, so the payment equals
// TOTAL_NOTA as it stands at that moment. Called before the recalculation it would record the old
// total. An id that matches no invoice inserts nothing.
void TOtr_PedidoToNotaFiscal::GerarPagamentoOutro(qint32 pNotaId, int pTipo)
{
    Base()->ExecuteSQL(Transaction(),
                       S("insert into NOTA_FISCAL_PAGAMENTO (ID, FK_NOTA_FISCAL, TIPO, VALOR, XPAG, TPINTEGRA, TBAND) "
                         "select (select RESULT from SP_GET_GENERATOR('GEN_NOTA_FISCAL_PAGAMENTO')), N.ID, ?, N.TOTAL_NOTA, "
                         "'Outro Pagamento', 0, 61 from NOTA_FISCAL N where N.ID = ?"),
                       {Variant(pTipo), Variant(pNotaId)});
}

// Tries the sources in a fixed order, and the first that applies ends the method: split invoices,
// several orders billed together, till entries, web-shop payment, and last the charge kind of the
// order's bill.
void TOtr_PedidoToNotaFiscal::GerarPagamentos()
{
    // Several invoices of one order: each is paid "other" by its own total.
    const bool lVarias = FNotaIds.size() > 1;
    if (lVarias) {
        for (const qint32 lNota : FNotaIds)
            GerarPagamentoOutro(lNota, 11);
        return;
    }
    // Only the select for several orders returns a null PEDIDOID, so one invoice that covers
    // several orders gets no payment rows here.
    if (Vazio(Pedido("PEDIDOID")))
        return;
    const qint32 lNota = FNotaIds.last();
    // These lists hold the card transactions already used, and start over for each run. They keep
    // two payments of the same amount from being matched to the same transaction.
    FNsuTef = QStringList{S(" ")};
    FUUIDTef.clear();
    FQr_SelPagamento->Close();
    FQr_SelPagamento->ParamByName(S("PedidoId")).SetValue(Pedido("PEDIDOID"));
    FQr_SelPagamento->Open();
    const std::vector<TLinha> lPagamentos = LerTudo(FQr_SelPagamento.get());
    FQr_SelPagamento->Close();
    if (!lPagamentos.empty()) {
        // The change is repeated on each payment row, so the first one is enough.
        Base()->ExecuteSQL(Transaction(), S("update NOTA_FISCAL set TOTAL_PAGAMENTO_TROCO = ? where ID = ?"),
                           {Variant(Num(lPagamentos.front().value(S("TROCO")))), Variant(lNota)});
        for (const TLinha &p : lPagamentos) {
            // Lends FItem to the payment rows so that PedidoItem can read them in GerarPagamento.
            // It is set back to null below, before the list it points into is destroyed.
            FItem = &p;
            GerarPagamento(lNota);
        }
        FItem = nullptr;
        return;
    }
    const int lOrigem = Int(Pedido("ORIGEM"));
    if (lOrigem == 2 || lOrigem == 8) {
        GerarPagamentoEcommerce();
        return;
    }
    const Variant lCobranca = Cobranca(S("FK_PEDIDO"), Pedido("PEDIDOID"));
    const int lCob = Int(lCobranca);
    // No instalment at all gives 11, and so does a kind outside the list, including 0. Kinds 1, 2
    // and 4 become 9, 13 and 1.
    GerarPagamentoOutro(lNota, Vazio(lCobranca) ? 11 : lCob == 1 ? 9 : lCob == 2 ? 13 : lCob == 4 ? 1 : 11);
}

// Returns the charge kind of one instalment of the bill, found by order or by invoice. The column
// is pasted into the SQL, so pColuna has to be a column name of CONTA. A null result means there
// is no instalment, which the caller can tell apart from kind 0.
Variant TOtr_PedidoToNotaFiscal::Cobranca(const QString &pColuna, const Variant &pValor)
{
    FQr_Aux->Close();
    FQr_Aux->SQL().SetText(S("select first 1 P.COBRANCA_TIPO from CONTA_PARCELA P inner join CONTA C on (C.ID = P.FK_CONTA) "
                             "where C.%1 = :V").arg(pColuna));
    FQr_Aux->ParamByName(S("V")).SetValue(pValor);
    FQr_Aux->Open();
    const Variant l = FQr_Aux->Eof() ? Variant::Null() : FQr_Aux->Field(0).AsVariant();
    FQr_Aux->Close();
    return l;
}

// Finds the stored card transaction of a payment by order and exact amount, passing over those
// whose NSU has been used. For two payments of 50.00 with NSU 10 and 11, the first takes 10,
// GerarPagamento adds it to FNsuTef, and the second then gets 11. The caller owns the result,
// which is null when nothing is left.
std::unique_ptr<TDadosPendente> TOtr_PedidoToNotaFiscal::GetDadosTefConta(qint32 pPedido, double pValor)
{
    FQr_Aux->Close();
    FQr_Aux->SQL().SetText(S("select T.* from CONTA_TEF T inner join PEDIDO P on (P.ID = T.FK_PEDIDO) "
                             "where T.FK_PEDIDO = :P and T.VALOR = :V order by T.ID"));
    FQr_Aux->ParamByName(S("P")).SetAsInteger(pPedido);
    FQr_Aux->ParamByName(S("V")).SetAsFloat(pValor);
    FQr_Aux->Open();
    std::unique_ptr<TDadosPendente> d;
    for (; !FQr_Aux->Eof(); FQr_Aux->Next()) {
        const TLinha l = LerLinha(FQr_Aux.get());
        if (FNsuTef.contains(Txt(l.value(S("NSU")))))
            continue;
        d = std::make_unique<TDadosPendente>();
        d->PedidoID = Int(l.value(S("FK_PEDIDO")));
        d->NSU = Txt(l.value(S("NSU")));
        d->Bandeira = Vazio(l.value(S("BANDEIRA"))) ? 61 : Int(l.value(S("BANDEIRA")));
        d->TipoCartao = Int(l.value(S("TIPO_CARTAO")));
        d->NroDocumento = Txt(l.value(S("NRO_DOCUMENTO")));
        d->Credenciadora_CNPJ = Txt(l.value(S("CNPJ_CREDENCIADORA")));
        d->CarteiraDigital_QRCode = Txt(l.value(S("CDIG_QRCODE")));
        d->CarteiraDigital_IdCarteiraDigital = Txt(l.value(S("CDIG_IDCARTEIRADIGITAL")));
        d->CarteiraDigital_NomeCarteiraDigital = Txt(l.value(S("CDIG_NOMECARTEIRADIGITAL")));
        d->CarteiraDigital_CodigoPSP = Txt(l.value(S("CDIG_CODIGOPSP")));
        d->CarteiraDigital_EndToEndID = Txt(l.value(S("CDIG_ENDTOENDID")));
        // Derived from the data: a wallet id or a wallet name is enough to treat the transaction
        // as a digital wallet, and GerarPagamento then takes another branch.
        d->CarteiraDigital = !d->CarteiraDigital_IdCarteiraDigital.trimmed().isEmpty() ||
                             !d->CarteiraDigital_NomeCarteiraDigital.trimmed().isEmpty();
        break;
    }
    FQr_Aux->Close();
    return d;
}

// Stores one till payment, read from the row FItem points to. The till type is turned into a
// fiscal type first, and only then are the integration mode, the CNPJs and the authorisation
// filled in, as far as that type has them. Texts left empty are stored as null.
void TOtr_PedidoToNotaFiscal::GerarPagamento(qint32 pNotaId)
{
    const int lTipoCaixa = Int(PedidoItem("TIPO"));
    int lTipo = TipoFiscalDoCaixa(lTipoCaixa);
    int lIntegra = 0, lBandeira = 61;
    QString lCnpj, lCaut, lTerminal, lReceb, lXPag;
    const QString lCnpjEmpresa = [&] {
        return Txt(Base()->GetLookup(Pedido("FK_EMPRESA"), S("ID"), S("CADASTRO"), S("CNPJ_CPF"), QString(), Transaction(), true));
    }();
    if (lTipo == -2) {
        const int lCob = Int(Cobranca(S("FK_NOTA_FISCAL"), Variant(pNotaId)));
        // Resolved through the link GerarNota wrote into CONTA. An unknown or missing charge kind
        // ends as 4 here, unlike the 11 that GerarPagamentos uses for an order with no till entry.
        lTipo = lCob == 1 ? 9 : lCob == 2 ? 13 : lCob == 4 ? 1 : 4;
    } else if (lTipo == -1) {
        // Card terminal: the pending transaction of this payment, else the one
        // stored with the order; without either an "other" payment.
        lTipo = 11;
        try {
            std::unique_ptr<TDadosPendente> lProprio;
            // d only borrows the transaction. One read from the order belongs to lProprio, which
            // is declared outside the inner block so that it outlives the use of d below.
            TDadosPendente *d = nullptr;
            try {
                d = T_TefDadosPendente::GetInstance()->GetDadosPendentes(Txt(PedidoItem("DESCRICAO")),
                                                                         Num(PedidoItem("VALOR")), FUUIDTef.join(S(";")));
            } catch (const TExceptionValidacao &) {
                lProprio = GetDadosTefConta(Int(PedidoItem("PEDIDO_ID")), Num(PedidoItem("VALOR")));
                d = lProprio.get();
            }
            if (d) {
                // Recorded as soon as the transaction is chosen, so the next payment of this
                // invoice looks for another one. Both lists are needed: the pending search
                // excludes by UUID, the stored one by NSU.
                FNsuTef << d->NSU;
                FUUIDTef << d->UUID;
                if (d->CarteiraDigital) {
                    lTipo = 14;
                    lIntegra = 2;
                    lCaut = d->CarteiraDigital_EndToEndID;
                    lCnpj = CnpjComMascara(d->Credenciadora_CNPJ);
                    lTerminal = Txt(PedidoItem("TERMINAL"));
                    lReceb = CnpjComMascara(lCnpjEmpresa);
                } else {
                    // The till type decides first: 31 gives 2 and 30 gives 3, whatever the card
                    // says. Only the other terminal types look at the card's kind, where 0, 1 and
                    // 2 become 3, 2 and 6. Anything else remains 11 and, by the test below, is
                    // stored without card data.
                    lTipo = lTipoCaixa == 31 ? 2 : lTipoCaixa == 30 ? 3
                            : d->TipoCartao == 0 ? 3 : d->TipoCartao == 1 ? 2 : d->TipoCartao == 2 ? 6 : 11;
                    if (lTipo != 11) {
                        lIntegra = 2;
                        lCaut = d->NSU;
                        lCnpj = CnpjComMascara(d->Credenciadora_CNPJ);
                        lBandeira = d->Bandeira;
                        lTerminal = Txt(PedidoItem("TERMINAL"));
                        lReceb = CnpjComMascara(lCnpjEmpresa);
                    }
                }
            }
        } catch (const Exception &) {
            // A failure while reading the card data does not cost the invoice: the payment is
            // stored as a plain "other". Each field is put back because the exception may come
            // when some of them are already filled.
            lTipo = 11;
            lIntegra = 0;
            lBandeira = 61;
            lCnpj.clear();
            lCaut.clear();
            lTerminal.clear();
            lReceb.clear();
        }
    } else if (lTipoCaixa == 32) {
        // This Pix type has its fiscal type from the table already. The receiving CNPJ comes from
        // the owner of the account configured for the Pix, not from the order's company as with
        // the card terminal.
        lIntegra = 2;
        lCaut = Txt(PedidoItem("TXID_PIX"));
        lCnpj = CnpjComMascara(Txt(PedidoItem("PIX_INT_CNPJ")));
        lTerminal = Txt(PedidoItem("TERMINAL"));
        lReceb = CnpjComMascara(Txt(PedidoItem("PIX_RECEB_CNPJ")));
    } else if (lTipoCaixa == 2 || lTipoCaixa == 3) {
        lIntegra = 1;
    }
    // Only till type 11 carries the text. A payment that ended as fiscal type 11 by another route
    // is stored with a null description.
    if (lTipoCaixa == 11)
        lXPag = S("Outro Pagamento");
    Inserir(S("NOTA_FISCAL_PAGAMENTO"),
            {{S("ID"), Variant(Proximo(S("GEN_NOTA_FISCAL_PAGAMENTO")))},
             {S("FK_NOTA_FISCAL"), Variant(pNotaId)},
             {S("TIPO"), Variant(lTipo)},
             {S("VALOR"), Variant(Num(PedidoItem("VALOR")))},
             {S("XPAG"), lXPag.isEmpty() ? Variant::Null() : Variant(lXPag)},
             {S("TPINTEGRA"), Variant(lIntegra)},
             {S("TBAND"), Variant(lBandeira)},
             {S("CNPJ"), lCnpj.isEmpty() ? Variant::Null() : Variant(lCnpj)},
             {S("CAUT"), lCaut.isEmpty() ? Variant::Null() : Variant(lCaut)},
             {S("IDTERMPAG"), lTerminal.isEmpty() ? Variant::Null() : Variant(lTerminal)},
             {S("CNPJRECEB"), lReceb.isEmpty() ? Variant::Null() : Variant(lReceb)}});
}

// Stores one payment for the whole invoice, from the payment type the web shop recorded on the
// order. GerarPagamentos comes here only when the order has no till entries. Without a recorded
// type it remains 11 with the general text set below.
void TOtr_PedidoToNotaFiscal::GerarPagamentoEcommerce()
{
    const Variant lEcm = Pedido("ECM_TIPO_PAGAMENTO");
    int lTipo = 11;
    QString lXPag = S("Outro pagamento online");
    int lIntegra = 0;
    QString lCnpj;
    if (!Vazio(lEcm)) {
        const int lCodigo = lEcm.AsInteger();
        lTipo = TipoFiscalEcommerce(lCodigo);
        lXPag.clear();
        // The exception leaves through Execute, which rolls back the invoice and the order's new
        // status along with it.
        if (lTipo == -1)
            throw TExceptionValidacao(S("Os tipos TEF, TEF - Débito e TEF - Crédito não estão compatíveis com pedidos "
                                        "vindos do e-commerce!"));
        if (lTipo == -3) {
            lTipo = 11;
            // The index is checked because the code comes from the order and may be outside the
            // list, in which case the description is null. Code 35 gives type 11 with the text of
            // position 35.
            lXPag = lCodigo >= 0 && lCodigo < DescricaoPagamentos().size() ? DescricaoPagamentos().at(lCodigo) : QString();
        }
        if (lTipo == 2 || lTipo == 3) {
            lIntegra = 1;
            // For types 2 and 3 the CNPJ is chosen by the order's integration. An integration that
            // is not listed keeps the payment and stores a null CNPJ.
            switch (Int(Pedido("ECM_TIPO_INTEGRACAO"))) {
            case 1: lCnpj = S("03361252000134"); break;
            case 2: lCnpj = S("00776574000660"); break;
            case 3: lCnpj = S("33270391000113"); break;
            case 5: lCnpj = S("14380200000121"); break;
            case 6: lCnpj = S("35635824000112"); break;
            default: break;
            }
        }
    }
    // The amount is read from the invoice inside the insert, so this single payment covers exactly
    // the recalculated total.
    Base()->ExecuteSQL(Transaction(),
                       S("insert into NOTA_FISCAL_PAGAMENTO (ID, FK_NOTA_FISCAL, TIPO, VALOR, XPAG, TPINTEGRA, CNPJ, TBAND) "
                         "select (select RESULT from SP_GET_GENERATOR('GEN_NOTA_FISCAL_PAGAMENTO')), N.ID, ?, N.TOTAL_NOTA, "
                         "?, ?, ?, 61 from NOTA_FISCAL N where N.ID = ?"),
                       {Variant(lTipo), lXPag.isEmpty() ? Variant::Null() : Variant(lXPag), Variant(lIntegra),
                        lCnpj.isEmpty() ? Variant::Null() : Variant(lCnpj), Variant(FNotaIds.last())});
}
