/*
 * Implements purchase orders and their lines, from supplier defaults to the costs passed on to the
 * supplier's products. The header entity limits the lookups, translates the freight choice, checks
 * dates and minimum value on posting, and takes note of the stored status just before a save. Once
 * the save is done, that status and the new one decide whether the line costs are handed on, and
 * whether as a fresh invoicing. The line entity keeps the unit price and the box price in step,
 * warns of products on other open orders and fills the purchase suggestion when a callback allows
 * it.
 */
#include "compras/TMov_CompraPedido.h"

#include <cmath>
#include <memory>

#include "Auxiliares.h"
#include "AuxiliaresCampo.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TDadosGerais.h"
#include "TFieldHelper.h"
#include "TPZ_DataBase.h"
#include "TPZ_Numeric.h"
#include "TPortaMensagem.h"
#include "compras/TOtr_AdicionaProdFornecedor.h"
#include "compras/TOtr_CompraSugestao.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/TSysCfgGlobals.h"
#include "SysUtils.h"
#include "uT_TipoComumException.h"
#include "enums/TTipoLookup.h"

namespace {

// True only when the company's configuration can be reached down to its NFe part and names version
// 4.00. A missing step on the way counts as another layout.
bool Layout400(qint32 pEmpresa)
{
    if (!GSysCfg())
        return false;
    TSysCfgEmpresa *e = GSysCfg()->Empresa(pEmpresa);
    return e && e->Fiscal() && e->Fiscal()->NFe() && e->Fiscal()->NFe()->NFeVersao == TNfeLy_Versao400;
}

}  // namespace

// Both lists must keep the same order, because FRETE_POR_CONTA stores the position plus 1, not the
// digit at the start of the longer texts. "9 - Sem Ocorrência de Transporte" is at position 3, so
// it is stored as 4, the same as "S/ Transporte".
const QStringList &TMov_CompraPedido::TextosFrete(bool pNFe400)
{
    static const QStringList lCurtos{S("Remetente (CIF)"), S("Destinatário (FOB)"), S("Terceiros"),
                                     S("S/ Transporte"), S("Próprio p/ conta Remetente"),
                                     S("Próprio p/ conta Destinatário")};
    static const QStringList lNFe400{S("0 - Contratação do Frete por conta do Remetente (CIF)"),
                                     S("1 - Contratação do Frete por conta do Destinatário (FOB)"),
                                     S("2 - Contratação do Frete por conta de Terceiros"),
                                     S("9 - Sem Ocorrência de Transporte"),
                                     S("3 - Transporte Próprio por conta do Remetente"),
                                     S("4 - Transporte Próprio por conta do Destinatário")};
    return pNFe400 ? lNFe400 : lCurtos;
}

// The long texts need layout 4.00 in the current company and in the order's company too. While the
// order has no company yet, the current one decides alone. The const_cast is there because Campo
// is not callable on a const object.
bool TMov_CompraPedido::TextosFreteNFe400() const
{
    if (!DadosGerais || !Layout400(DadosGerais->EmpresaID()))
        return false;
    TField *e = const_cast<TMov_CompraPedido *>(this)->Campo(S("FK_EMPRESA"));
    return e->IsNull() || e->AsInteger() == 0 || Layout400(e->AsInteger());
}

void TMov_CompraPedido::CreateBefore()
{
    TMov_Pedido::CreateBefore();
    RemoveLookup(S("CADASTRO"), S("ID"), S("RAZAO_SOCIAL"), S("FK_CADASTRO"), S("LKP_CADASTRO"));
    // One filter serves both supplier lookups, so the minimum purchase value is found for the same
    // suppliers that can be chosen.
    const QString lFornecedor = S("(STATUS <> 2) and (CHK_FORNECEDOR = 'S')");
    AddLookup(S("CADASTRO"), S("ID"), S("RAZAO_SOCIAL"), S("FK_CADASTRO"), S("LKP_CADASTRO"), ftString, 80, lFornecedor,
              true, TpLk_Fornecedor);
    AddLookup(S("CADASTRO"), S("ID"), S("VALOR_MINIMO_COMPRA"), S("FK_CADASTRO"), S("LKP_VALOR_MINIMO_COMPRA"), ftFloat,
              0, lFornecedor, true);
    RemoveLookup(S("TIPO_PEDIDO"), S("ID"), S("DESCRICAO"), S("FK_TIPO_PEDIDO"), S("Lkp_Tipo_Pedido"));
    AddLookup(S("TIPO_PEDIDO"), S("ID"), S("DESCRICAO"), S("FK_TIPO_PEDIDO"), S("Lkp_Tipo_Pedido"), ftString, 30,
              S("TIPO in (1, 12)"), true);
    RemoveLookup(S("FATURA_PRAZO"), S("ID"), S("DESCRICAO"), S("FK_FATURA_PRAZO"), S("Lkp_FaturaPrazo"));
    // Payment terms are limited to account types 0 and 1; FieldOnChange applies the same limit to
    // the supplier's default term.
    AddLookup(S("FATURA_PRAZO"), S("ID"), S("DESCRICAO"), S("FK_FATURA_PRAZO"), S("Lkp_FaturaPrazo"), ftString, 30,
              S("(status = 0) and (TIPO_CONTA in (0, 1))"), true);
}

void TMov_CompraPedido::CreateAfter()
{
    TMov_Pedido::CreateAfter();
    FPermitirRateio = true;
    for (const char *c : {"PERCENTUAL_IPI_TOTAL", "PERCENTUAL_ACRESCIMO_TOTAL", "PERCENTUAL_DESCONTO_TOTAL"})
        Campo(S(c))->SetDisplayFormat(S(",0.00%"));
    // The supplier's defaults hang on the lookup field rather than on FK_CADASTRO, so
    // FieldOnChange tests for this name.
    Campo(S("LKP_CADASTRO"))->OnChange = [this](TField *f) { FieldOnChange(f); };
    for (const char *c : {"DATA_EMISSAO", "DATA_SAIDA_ENTRADA", "DATA_PREVISAO", "FRETE_POR_CONTA"})
        Campo(S(c))->OnSetText = [this](TField *Sender, const QString &Text) { FieldSetText(Sender, Text); };
    Campo(S("FRETE_POR_CONTA"))->OnGetText = [this](TField *Sender, QString &Text, bool DisplayText) {
        FieldGetText(Sender, Text, DisplayText);
    };
    // The stored status has to be read before the save, since afterwards the row already holds the
    // new one. An order without an id, or one not yet in the database, leaves it null or empty,
    // which AtualizaFornecedorCusto takes as not invoiced before.
    OnBeforeSendDB = [this](TBaseSistema *) {
        TField *lId = Campo(S("ID"));
        FStatusCarregado = lId->IsNull() ? Variant()
                                         : Base()->GetLookup(lId->AsVariant(), S("ID"), S("PEDIDO"), S("STATUS"), {},
                                                             Transaction(), false);
    };
    OnAfterSendDB = [this](TBaseSistema *) { AtualizaFornecedorCusto(); };
}

void TMov_CompraPedido::DataSetNewRecord(TDataSet *DataSet)
{
    TMov_Pedido::DataSetNewRecord(DataSet);
    if (!Navegando())
        return;
    // Its own transaction: an abandoned order leaves a gap, never a repeated number.
    Campo(S("NRO_PEDIDO"))->SetAsInteger(Base()->GetAutoIncrement(S("GEN_COMPRA_PEDIDO_NRO")));
    Campo(S("STATUS"))->SetAsInteger(PedSt_Aberto);
}

void TMov_CompraPedido::FieldOnChange(TField *Sender)
{
    TMov_Pedido::FieldOnChange(Sender);
    if (!EhCampo(Sender, "LKP_CADASTRO") || !Navegando())
        return;
    TField *lFornecedor = Campo(S("FK_CADASTRO"));
    if (lFornecedor->IsNull())
        return;
    // The join returns a term only if its account type is 0 or 1. A supplier without such a term
    // leaves the order's present term untouched.
    const Variant lPrazo = Base()->GetLookup(
        lFornecedor->AsVariant(), S("CAD.ID"),
        S("CADASTRO CAD inner join FATURA_PRAZO FP on (FP.ID = CAD.FK_FATURA_PRAZO and FP.TIPO_CONTA in (0, 1))"),
        S("CAD.FK_FATURA_PRAZO"));
    if (!lPrazo.IsNull() && !lPrazo.IsEmpty())
        Campo(S("FK_FATURA_PRAZO"))->SetAsVariant(lPrazo);
}

// Codes 1 to 6 show the text at the position one lower, so 4 gives "S/ Transporte" or its layout
// 4.00 wording. Null and 0 show blank, and another code shows as its number.
void TMov_CompraPedido::FieldGetText(TField *Sender, QString &Text, bool DisplayText)
{
    if (!EhCampo(Sender, "FRETE_POR_CONTA")) {
        TMov_Pedido::FieldGetText(Sender, Text, DisplayText);
        return;
    }
    Text.clear();
    if (Sender->IsNull())
        return;
    const int c = Sender->AsInteger();
    if (c >= 1 && c <= 6)
        Text = TextosFrete(TextosFreteNFe400()).at(c - 1);
    else if (c != 0)
        Text = QString::number(c);
}

void TMov_CompraPedido::FieldSetText(TField *Sender, const QString &Text)
{
    TMov_Pedido::FieldSetText(Sender, Text);
    if (EhCampo(Sender, "FRETE_POR_CONTA")) {
        const int i = int(TextosFrete(TextosFreteNFe400()).indexOf(Text));
        // A text that is not in the list in use leaves the stored code unchanged. The list is
        // picked by the same test as in FieldGetText, so a text shown there is found again here.
        if (i >= 0)
            Sender->SetAsInteger(i + 1);
        return;
    }
    // A date mask left unfilled arrives as separators and spaces, which trim to "/  /". It is
    // treated like an empty text and stored as null.
    if (Text.trimmed() == QLatin1String("/  /") || Text.trimmed().isEmpty())
        Sender->Clear();
    else
        Sender->SetAsString(Text);
}

void TMov_CompraPedido::DataSetBeforePost(TDataSet *DataSet)
{
    TMov_Pedido::DataSetBeforePost(DataSet);
    if (!Navegando())
        return;
    if (Campo(S("LKP_TIPO_PEDIDO_TIPO"))->AsInteger() == TpPedTp_Importacao) {
        // The supplier's address of type 0 must have the state "EX". A supplier with no such
        // address is refused as well.
        const Variant lUF = Base()->GetLookup(Campo(S("FK_CADASTRO"))->AsVariant(), S("FK_CADASTRO"),
                                              S("CADASTRO_ENDERECO"), S("UF"), S("TIPO_ENDERECO = 0"));
        ExigirCampo(!(lUF.IsNull() || lUF.AsString().trimmed().toUpper() != QLatin1String("EX")),
                    Campo(S("FK_CADASTRO")), S("No Pedido de Importação o fornecedor deve ser do exterior"));
    }
    TField *lPrevisao = Campo(S("DATA_PREVISAO"));
    // The floor drops the time of day, so a forecast at 08:00 passes for an order issued at 15:00
    // the same day. A forecast that FieldValid does not accept is left unchecked.
    ExigirCampo(!(TPZ_DataBase::FieldValid(lPrevisao, false) &&
                  std::floor(lPrevisao->AsDateTime()) < std::floor(Campo(S("DATA_EMISSAO"))->AsDateTime())),
                lPrevisao, S("A data de previsão de Entrada/Saida deve ser maior ou igual a data de emissão!"));
    TField *lPrazo = Campo(S("FK_FATURA_PRAZO"));
    if (!lPrazo->IsNull()) {
        // A term without a minimum, or with 0, accepts any total. Both amounts go through the same
        // two-place rounding, so a total equal to the minimum is not refused over a floating-point
        // tail.
        const Variant lMinimo = Base()->GetLookup(lPrazo->AsVariant(), S("ID"), S("FATURA_PRAZO"), S("VALOR_MINIMO"));
        const double lTotal = Campo(S("TOTAL_PEDIDO"))->AsFloat();
        // The message reads the minimum: it is built only for a refusal.
        if (!lMinimo.IsNull() && !lMinimo.IsEmpty() && lMinimo.AsDouble() > 0 &&
            TPZ_Numeric::Arredondar(lTotal, 2, true) < TPZ_Numeric::Arredondar(lMinimo.AsDouble(), 2, true))
            TFieldHelper::Recusar(
                lPrazo, S("O valor deste pedido não atingiu o valor mínimo para uso desta Forma de Pagamento.\r\r"
                          "Valor mínimo para uso da Forma de Pagamento: ") +
                            FormatFloat(S(",0.00"), lMinimo.AsDouble()) + S("\rValor do pedido: ") +
                            FormatFloat(S(",0.00"), lTotal));
    }
}

void TMov_CompraPedido::AtualizaFornecedorCusto()
{
    const int lStatus = Campo(S("STATUS"))->AsInteger();
    if (lStatus != PedSt_Baixado && lStatus != PedSt_Faturado)
        return;
    // True only for the save that moves the order into the invoiced status. Saving an invoiced
    // order again, or a settled one, still passes the costs on, but with false.
    const bool lFaturou = lStatus == PedSt_Faturado &&
                          (FStatusCarregado.IsNull() || FStatusCarregado.IsEmpty() ||
                           FStatusCarregado.AsInteger() != PedSt_Faturado);
    AtualizaFornecedorCusto(Transaction(), Campo(S("ID"))->AsInteger(), Campo(S("FK_CADASTRO"))->AsInteger(),
                            lFaturou, TCustoOrigem_PedidoCompra);
}

// Works from the saved lines of any given order, not from the entity's rows, so the lines must
// already be written in pTransaction. Each usable line becomes one Execute of the supplier product
// routine.
void TMov_CompraPedido::AtualizaFornecedorCusto(TAbsTransaction *pTransaction, qint32 pPedidoId, qint32 pFornecedor,
                                                bool pOrigemPedido, int pOrigem)
{
    std::unique_ptr<TOtr_AdicionaProdFornecedor> a(new TOtr_AdicionaProdFornecedor(pTransaction));
    TAbsQuery q(pTransaction);
    // The column order is part of the logic: column i lands in v[i - 1], from v[0] for the
    // quantity to v[13] for ISEL_VALOR. A column added or moved shifts the indexes used below, and
    // the array size and loop limit must follow.
    q.SQL().SetText(S("select FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO, VALOR_DESCONTO, VALOR_ACRESCIMO, FRETE_VALOR, "
                      "SEGURO_VALOR, VALOR_IPI, SUBS_TRIB_VALOR, FCP_ST_VALOR, PERCENTUAL_IPI, CBS_VALOR, "
                      "IBS_UF_VALOR, IBS_MUN_VALOR, ISEL_VALOR from PEDIDO_ITEM where FK_PEDIDO = :PEDIDO order by ID"));
    q.ParamByName(S("PEDIDO")).SetAsInteger(pPedidoId);
    struct TLinha {
        qint32 produto;
        double v[14];
    };
    std::vector<TLinha> lLinhas;
    q.Open();
    while (!q.Eof()) {
        TLinha l{q.Field(0).AsInteger(), {}};
        for (int i = 1; i < 15; ++i)
            l.v[i - 1] = q.Field(i).IsNull() ? 0 : q.Field(i).AsFloat();
        lLinhas.push_back(l);
        q.Next();
    }
    q.Close();
    // The lines are read in full and the query closed before the first Execute, so no cursor stays
    // open while that routine works in the same transaction.
    for (const TLinha &l : lLinhas) {
        const double lQtde = l.v[0];
        // A line without quantity has no unit cost to give: skipped, never divided by 0.
        if (l.produto == 0 || lQtde == 0)
            continue;
        const double lUnit = l.v[1];
        const auto lPorUnidade = [lQtde](double x) { return x / lQtde; };
        // One object serves all the lines, so each property is set again for every line; one left
        // out would keep the previous product's value.
        a->ProdutoID = l.produto;
        a->FornecedorID = pFornecedor;
        a->PrecoCompraBruto = TPZ_Numeric::Arredondar(lUnit, 6, true);
        // Line totals are divided by the quantity and added to the unit price, less the discount.
        // For 10 units at 5.00 with freight 20, IPI 5 and discount 10, the rest being 0, this is 5
        // + 2.5 - 1 = 6.5. The CBS, IBS and ISEL amounts are passed on separately below and are
        // not part of it.
        a->PrecoCompraLiquido = lUnit + lPorUnidade(l.v[4] + l.v[5] + l.v[6] + l.v[7] + l.v[8]) -
                                lPorUnidade(l.v[2]) + lPorUnidade(l.v[3]);
        a->PercentualIPI = l.v[9];
        const double lBruto = lUnit * lQtde;
        // A percentage of the gross line value: a discount of 10 on 10 units at 5.00 is 10 * 100 /
        // 50 = 20. A unit price of 0 would make the divisor 0, so both percentages are then 0.
        a->PercentualDesc_1 = lBruto != 0 ? l.v[2] * 100 / lBruto : 0;
        a->PercentualDesc_2 = 0;
        a->PercentualAcresc = lBruto != 0 ? l.v[3] * 100 / lBruto : 0;
        a->ICMSStUnitario = lPorUnidade(l.v[7]);
        a->Frete = lPorUnidade(l.v[4]);
        a->Seguro = lPorUnidade(l.v[5]);
        a->FCPStValor = lPorUnidade(l.v[8]);
        a->IPIValor = lPorUnidade(l.v[6]);
        a->CBS = lPorUnidade(l.v[10]);
        a->IBS_UF = lPorUnidade(l.v[11]);
        a->IBS_MUN = lPorUnidade(l.v[12]);
        a->ISEL = lPorUnidade(l.v[13]);
        a->OrigemAlteracao = static_cast<TProdCustoOrigem>(pOrigem);
        a->OrigemPedido = pOrigemPedido;
        a->Execute();
    }
}

namespace {

// Each name exists both in the set returned by the suggestion and as a field of the line, which
// lets CalcularSugestao copy them by name.
const char *const kSugestao[] = {"ESTOQUE_ATUAL", "GIRO_SUG", "SUGESTAO_SUG", "COMPRAS_SUG", "ESTOQUE_MINIMO_SUG"};

}  // namespace

void TMov_CompraPedidoItem::CreateDtSet()
{
    TMov_PedidoItem::CreateDtSet();
    auto lAnterior = DtSet()->OnBeforeCreateFields;
    // The handler already in place runs first, and each field is added only if missing, so
    // definitions it made are neither lost nor repeated.
    DtSet()->OnBeforeCreateFields = [lAnterior](TAbsDtSet *d) {
        if (lAnterior)
            lAnterior(d);
        for (const char *c : {"ESTOQUE_ATUAL", "ESTOQUE_POR_CAIXAS", "VALOR_CONVERSAO", "GIRO_SUG", "SUGESTAO_SUG",
                              "COMPRAS_SUG", "ESTOQUE_MINIMO_SUG"})
            if (!d->FieldDefs().Find(S(c)))
                d->FieldDefs().Add(S(c), ftFloat, 0, false);
        if (!d->FieldDefs().Find(S("SUGESTAO_CALCULADO")))
            d->FieldDefs().Add(S("SUGESTAO_CALCULADO"), ftBoolean, 0, false);
    };
    // The purchase modes start switched off with each dataset creation, so they have to be set
    // after it.
    FLiberaSugestao = false;
    FCompraInteligente = false;
    FPedidoLoteXML = false;
}

void TMov_CompraPedidoItem::CreateAfter()
{
    TMov_PedidoItem::CreateAfter();
    // The suggestion object is created once with the line entity as its owner and reused for each
    // calculation.
    FSugestao = new TOtr_CompraSugestao(this, Base());
    Vigiar(S("LKP_PRODUTO_ITENS_CAIXA"));
    Vigiar(S("VALOR_CONVERSAO"));
    Campo(S("VALOR_CONVERSAO"))->SetDisplayFormat(Campo(S("VALOR_UNITARIO"))->DisplayFormat());
    // A purchase refuses negative amounts with its own words.
    static const char *const kNaoNegativos[][2] = {
        {"VALOR_UNITARIO", "Valor Unitario não pode ser negativo para pedido de Compra!"},
        {"QUANTIDADE", "Quantidade não pode ser negativa para pedido de Compra!"},
        {"PERCENTUAL_DESCONTO", "Desconto não pode ser negativo para pedido de Compra!"},
        {"VALOR_DESCONTO", "Desconto não pode ser negativo para pedido de Compra!"},
        {"FRETE_VALOR", "Frete não pode ser negativo para pedido de Compra!"},
        {"SEGURO_VALOR", "Valor do Seguro não pode ser negativo para pedido de Compra!"},
        {"PERCENTUAL_IPI", "IPI não pode ser negativo para pedido de Compra!"}};
    for (const auto &c : kNaoNegativos) {
        // The message is copied into the handler, which goes on living after the loop ends. Null
        // and 0 pass; only values below 0 are refused.
        const QString lMensagem = S(c[1]);
        Campo(S(c[0]))->OnValidate = [lMensagem](TField *f) {
            if (!f->IsNull() && f->AsFloat() < 0)
                throw TExceptionValidacao(lMensagem);
        };
    }
    // A positive number of places replaces the price format: 3 gives "0.000". With 0 or no value
    // the inherited format remains.
    const Variant lCasas = Base()->GetLookup(Variant(1), S("1"), S("PARAMETROS"), S("QTDE_CASAS_DECIMAIS_CALC_COMPRA"));
    if (!lCasas.IsNull() && !lCasas.IsEmpty() && lCasas.AsInteger() > 0)
        Campo(S("VALOR_UNITARIO"))->SetDisplayFormat(S("0.") + QString(lCasas.AsInteger(), QLatin1Char('0')));
}

void TMov_CompraPedidoItem::DataSetNewRecord(TDataSet *DataSet)
{
    TMov_PedidoItem::DataSetNewRecord(DataSet);
    Campo(S("SUGESTAO_CALCULADO"))->SetAsBoolean(false);
}

// Unit price and box price follow each other through the product's units per box. With 12 per box,
// a unit price of 2.50 gives a box price of 30.00, and a box price typed as 36.00 gives a unit
// price of 3.00. Without a positive box size neither is derived.
void TMov_CompraPedidoItem::FieldOnChange(TField *Sender)
{
    TMov_PedidoItem::FieldOnChange(Sender);
    const double lCaixa = Campo(S("LKP_PRODUTO_ITENS_CAIXA"))->AsFloat();
    if ((EhCampo(Sender, "VALOR_UNITARIO") || EhCampo(Sender, "LKP_PRODUTO_ITENS_CAIXA")) && lCaixa > 0) {
        // Held during this write so that setting the box price does not come back through its own
        // branch and recalculate the unit price.
        TCampoDesligado lDesligado(Campo(S("VALOR_CONVERSAO")));
        Campo(S("VALOR_CONVERSAO"))->SetAsFloat(Campo(S("VALOR_UNITARIO"))->AsFloat() * lCaixa);
    }
    if (!Navegando())
        return;
    if (EhCampo(Sender, "VALOR_CONVERSAO") && lCaixa > 0) {
        Campo(S("VALOR_UNITARIO"))->SetAsFloat(Sender->AsFloat() / lCaixa);
        return;
    }
    if (EhCampo(Sender, "FK_PRODUTO") && !Sender->IsNull()) {
        TMov_Pedido *p = Pedido();
        // The search looks for the product on other orders of status 1 and type kind 1, leaving
        // out the present order. It only warns, and the line can still be kept. FCompraInteligente
        // and FPedidoLoteXML turn it off.
        if (dynamic_cast<TMov_CompraPedido *>(p) && !FCompraInteligente && !FPedidoLoteXML) {
            const Variant lOutro = Base()->GetLookup(
                Sender->AsVariant(), S("Pi.FK_PRODUTO"),
                S("PEDIDO_ITEM Pi inner join PEDIDO p on (Pi.FK_PEDIDO = p.ID and p.STATUS = 1) inner join TIPO_PEDIDO "
                  "TpPed on (p.FK_TIPO_PEDIDO = TpPed.ID and TpPed.TIPO = 1)"),
                S("Pi.ID"), S("Pi.FK_PEDIDO <> %1").arg(p->Campo(S("ID"))->AsInteger()));
            if (!lOutro.IsNull() && !lOutro.IsEmpty())
                TPortaMensagem::Avisar(S("O produto lançado já consta em outro pedido de compra em aberto!"));
        }
        // The mark belongs to the previous product; left true, it would make CalcularSugestao
        // return without reading the new one. False is passed because the row is already being
        // edited and should not be posted yet.
        Campo(S("SUGESTAO_CALCULADO"))->SetAsBoolean(false);
        CalcularSugestao(false);
        // Comes after the suggestion, which fills ESTOQUE_ATUAL. A stock of 30 with 12 per box
        // gives 2.5 boxes.
        if (lCaixa != 0)
            Campo(S("ESTOQUE_POR_CAIXAS"))->SetAsFloat(Campo(S("ESTOQUE_ATUAL"))->AsFloat() / lCaixa);
        const Variant lBruto =
            p ? Base()->GetLookup(Sender->AsVariant(), S("FK_PRODUTO"), S("PRODUTO_FORNECEDOR"), S("VALOR_BRUTO"),
                                  S("FK_FORNECEDOR = %1").arg(p->Campo(S("FK_CADASTRO"))->AsInteger()), nullptr, false)
              : Variant();
        // The supplier's gross price for the product becomes the unit price. Where there is none,
        // 0 is written so that the previous product's price does not remain.
        Campo(S("VALOR_UNITARIO"))->SetAsFloat(lBruto.IsNull() || lBruto.IsEmpty() ? 0 : lBruto.AsDouble());
    }
}

// Permission is asked afresh on each call: the flag is cleared and the callback has to set it
// again. With no callback installed nothing is calculated.
void TMov_CompraPedidoItem::CalcularSugestao(bool pEditar)
{
    FLiberaSugestao = false;
    if (FVerificaUsoSugestao)
        FVerificaUsoSugestao();
    if (!FLiberaSugestao)
        return;
    if (pEditar)
        Editar();
    TMov_Pedido *p = Pedido();
    const bool lEditando = DtSet()->State() == dsEdit || DtSet()->State() == dsInsert;
    // The fields can be written only on a row in edit or insert state, and the mark keeps a
    // product already calculated from being read again. Choosing another product or starting a new
    // row clears it.
    if (!p || !lEditando || Campo(S("FK_PRODUTO"))->AsInteger() == 0 || Campo(S("SUGESTAO_CALCULADO"))->AsBoolean())
        return;
    TAbsMemDataSet *r = FSugestao->Abrir(Campo(S("FK_PRODUTO"))->AsInteger(), p->Campo(S("FK_EMPRESA"))->AsInteger());
    Campo(S("SUGESTAO_CALCULADO"))->SetAsBoolean(true);
    for (const char *c : kSugestao)
        Campo(S(c))->SetAsFloat(r->FieldByName(S(c))->AsFloat());
    // Posts only the row this call opened for editing itself; otherwise the line stays open for
    // the user.
    if (pEditar)
        Gravar();
}

void TMov_CompraPedidoItem::Ordenar(const QString &pCampo)
{
    DtSet()->SetIndexFieldNames(pCampo);
}

void TMov_CompraPedidoItem::DataSetBeforePost(TDataSet *DataSet)
{
    TMov_PedidoItem::DataSetBeforePost(DataSet);
    // Done ahead of the Navegando test, so empty freight and insurance become 0 on every post.
    for (const char *c : {"FRETE_VALOR", "SEGURO_VALOR"})
        if (Campo(S(c))->IsNull())
            Campo(S(c))->SetAsFloat(0);
    if (!Navegando())
        return;
    const Variant lProducao =
        Base()->GetLookup(Campo(S("FK_PRODUTO"))->AsVariant(), S("ID"), S("PRODUTO"), S("PRODUCAO_STATUS"));
    // Status 1 marks a discontinued product and stops the line. A product with no status is
    // accepted.
    if (!lProducao.IsNull() && !lProducao.IsEmpty() && lProducao.AsInteger() == 1)
        throw TExceptionValidacao(S("O Produto ID: ") + Campo(S("FK_PRODUTO"))->AsString() + S(" está descontinuado"));
}
