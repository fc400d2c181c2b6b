/*
 * Turns the lines marked in DtSetItem into a purchase return invoice and, when GeraPedido is set,
 * a matching order. Gerar drives it: after its checks, one transaction verifies and locks, writes
 * header, items, batches and links, then builds the order. Once that is committed, the observation
 * text and the ICMS adjustment run in transactions of their own. FNotaID, FLinks and the tax
 * accumulators carry results from step to step, so the steps depend on Gerar's order. The caller
 * must have set DtSetNota, DtSetItem and TipoPedido, and Motivo if a reason is to be printed.
 */
#include "compras/uTOtr_GerarNotaFiscal.h"

#include <QMap>
#include <algorithm>
#include <memory>

#include "Auxiliares.h"
#include "DateUtils.h"
#include "SysUtils.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TDadosGerais.h"
#include "TDtSetTemp.h"
#include "TPZ_Numeric.h"
#include "TPortaMensagem.h"
#include "TTravaRegistro.h"
#include "compras/TMov_CompraDevolucao.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/TSysCfgGlobals.h"
#include "pedido/TMov_PedidoItem.h"
#include "pedido/uTMov_PedidoItemLote.h"
#include "pedido/uT_Pedido.h"
#include "uT_TipoComumException.h"

namespace {

// An amount counts when it is still positive after rounding to cents: 0.004 becomes 0.00 and is
// ignored, as is a negative value.
bool Conta(double x)
{
    return TPZ_Numeric::Arredondar(x, 2) > 0;
}

// Decides which column takes the returned IPI. Missing configuration, company or fiscal settings
// give false, which selects OUTRAS_IPI_VALOR rather than IPI_VALOR_DEVOL.
bool Layout400()
{
    if (!GSysCfg() || !DadosGerais)
        return false;
    TSysCfgEmpresa *e = GSysCfg()->Empresa(DadosGerais->EmpresaID());
    return e && e->Fiscal() && e->Fiscal()->NFe() && e->Fiscal()->NFe()->NFeVersao == TNfeLy_Versao400;
}

// The purchase line with the key of its NF-e (own, by others, SAT or CF-e issue).
const char *const kItemCompra =
    "select I.*, (select first 1 E.CHAVE_ACESSO from NOTA_FISCAL_NFE E where E.FK_NOTA_FISCAL = I.FK_NOTA_FISCAL "
    "and E.XML_TIPO in (0, 3, 12, 14)) CHAVE_ACESSO from NOTA_FISCAL_ITEM I where I.ID = :ID";

// One text for the three places that refuse a quantity: the check by summed line, the check by row
// and the check by batch.
QString TextoAcimaDoDisponivel()
{
    return S("Quantidade a devolver não pode ser maior que a quantidade disponível!");
}

}  // namespace

TOtr_GerarNotaFiscal::TOtr_GerarNotaFiscal(TBaseOwner AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase) {}

// Divides first and rounds once, at the end: 100.00 bought as 3 units gives 66.67 for 2, where a
// unit value rounded beforehand would give 66.66. A zero purchase quantity yields 0 instead of a
// division by zero.
double TOtr_GerarNotaFiscal::ValorProporcional(double pValor, double pQtdeCompra, double pQtde)
{
    if (pValor == 0 || pQtdeCompra == 0)
        return 0;
    return TPZ_Numeric::Arredondar(pValor / pQtdeCompra * pQtde, 2);
}

// Returns the ID of the new invoice. The validations before StartTransaction write nothing, so an
// exception there needs no rollback. The two unnamed parameters are not used.
qint32 TOtr_GerarNotaFiscal::Gerar(qint32, qint32 pTpPedido, const QString &, bool pSetObs)
{
    if (!DtSetNota)
        throw TExceptionErroInterno(S("FDtSetNota não instanciado em TOtr_GerarNotaFiscal!"));
    if (!DtSetItem)
        throw TExceptionErroInterno(S("FDtSetItem não instanciado em TOtr_GerarNotaFiscal!"));
    TAbsTransaction *t = Transaction();
    TAbsDataBase *b = t->AbsDataBase();
    // A type that is not found is refused just like one of another kind, since both would leave
    // the invoice without a valid return operation.
    const Variant lTipo = b->GetLookup(Variant(pTpPedido), S("ID"), S("TIPO_PEDIDO"), S("TIPO"));
    if (Vazio(lTipo) || lTipo.AsInteger() != TpPedTp_DevCompra)
        throw TExceptionValidacao(S("Tipo de pedido não informado ou não é do tipo devolucao de compra!!"));
    // The accumulators and links belong to one run. Left over from an earlier call on the same
    // object, they would inflate the amounts in the observation and link the new invoice to old
    // items.
    FIPIBase = FOutrasIPI = FBcST = FOutrasST = FVlrRetST = FBcFCPST = FOutrasFCPST = 0;
    FLinks.clear();
    FNotaID = FPedidoID = 0;
    // One row with a positive quantity is enough. The scan leaves the cursor at the end, which is
    // why the later loops over DtSetItem start with First().
    bool lAlgum = false;
    for (DtSetItem->First(); !DtSetItem->Eof(); DtSetItem->Next())
        lAlgum = lAlgum || DtSetItem->FieldByName(S("QTD_DEVOLUCAO"))->AsFloat() > 0;
    if (!lAlgum)
        throw TExceptionValidacao(S("Por favor, selecione pelo menos um item para continuar!!"));

    // Invoice, batches, links and order are saved together or not at all. ConferirDisponivel comes
    // first because its row locks last until this transaction ends and so cover the writes that
    // follow.
    t->StartTransaction();
    try {
        ConferirDisponivel();
        GerarNotaCabecalho();
        // The order is built from the saved invoice items, so it can only come after them; the
        // invoice receives its FK_PEDIDO in a second step for the same reason.
        if (GeraPedido) {
            FPedidoID = GerarPedidoDevolucao();
            if (FPedidoID > 0)
                b->ExecuteSQL(t, S("update NOTA_FISCAL set FK_PEDIDO = ? where ID = ?"),
                              {Variant(FPedidoID), Variant(FNotaID)});
        }
        // The invoice is final from here on. An exception in the steps below still reaches the
        // caller, but it no longer undoes the invoice or its order. They also start their own
        // transaction on the same object, so this one must be closed first.
        t->Commit();
    } catch (...) {
        t->Rollback();
        throw;
    }
    if (pSetObs)
        SetObservacaoDevolucao();
    // The purpose is read from the purchase invoice on the current row of DtSetNota, not from the
    // new return.
    const Variant lFinalidade = b->GetLookup(DtSetNota->FieldByName(S("ID"))->AsVariant(), S("ID"), S("NOTA_FISCAL"),
                                             S("OPERACAO_FINALIDADE"), {}, nullptr, false);
    if (!Vazio(lFinalidade) && lFinalidade.AsInteger() == 1)
        AtualizarICMSUsoConsumo();
    return FNotaID;
}

// Sums what is asked of a purchase line over its rows and compares it with what was bought less
// what was returned. With 10 bought and 4 returned, batch rows of 3 and 4 each fit into the
// remaining 6, but together they ask for 7 and are refused. The row checks made later do not see
// that.
void TOtr_GerarNotaFiscal::ConferirDisponivel()
{
    TAbsTransaction *t = Transaction();
    // What each purchase line gives back, summed over its batch rows.
    QMap<qint32, double> lADevolver;
    // Holds an invoice once however many of its lines are returned, so it is locked a single time.
    QList<qint32> lNotas;
    for (DtSetItem->First(); !DtSetItem->Eof(); DtSetItem->Next()) {
        const double lQ = DtSetItem->FieldByName(S("QTD_DEVOLUCAO"))->AsFloat();
        if (lQ <= 0)
            continue;
        // QMap creates a missing key with 0.0, so the first row of a line needs no special case.
        lADevolver[DtSetItem->FieldByName(S("ID"))->AsInteger()] += lQ;
        const qint32 lNota = DtSetItem->FieldByName(S("FK_NOTA_FISCAL"))->AsInteger();
        if (!lNotas.contains(lNota))
            lNotas << lNota;
    }
    // The purchase invoices are taken before their returns are counted again: two
    // workstations returning the same lines at once never give back more than was bought.
    std::sort(lNotas.begin(), lNotas.end());
    // Ascending IDs make two workstations lock shared invoices in the same order, so neither holds
    // one the other needs while waiting for the next. A negative result means the lock was not
    // obtained; the exception then makes Gerar roll back.
    for (const qint32 lNota : lNotas)
        if (TravarLinhas(t, S("select ID from NOTA_FISCAL where ID = ? with lock"), {Variant(lNota)}, 10000) < 0)
            throw TExceptionValidacao(S("Esta nota de compra está sendo devolvida em outra estação. Nada foi gravado: "
                                        "tente novamente."));
    TAbsQuery q(t);
    // Returned quantities come from the link rows that GravarNotaFiscalLote writes. The coalesce
    // turns the null sum of a line never returned into 0, leaving its full quantity available.
    q.SQL().SetText(S("select I.QUANTIDADE, (select coalesce(sum(L.QUANTIDADE_USADA), 0) from NOTA_FISCAL_ITEM_LOTE L\r"
                      "  inner join NOTA_FISCAL_ITEM IO on (IO.ID = L.FK_NF_ITEM_ORIGEM)\r"
                      "  inner join NOTA_FISCAL NFO on (NFO.ID = IO.FK_NOTA_FISCAL)\r"
                      "  where L.FK_NF_ITEM_ORIGEM = I.ID and coalesce(NFO.TPNFCREDITO, 0) <> 4)\r"
                      "from NOTA_FISCAL_ITEM I where I.ID = :ITEM"));
    for (auto i = lADevolver.cbegin(); i != lADevolver.cend(); ++i) {
        q.ParamByName(S("ITEM")).SetAsInteger(i.key());
        q.Open();
        // A purchase line that no longer exists has nothing available, so a positive quantity for
        // it is refused below.
        const double lDisponivel = q.Eof() ? 0 : q.Field(0).AsFloat() - q.Field(1).AsFloat();
        q.Close();
        // Both sides are rounded to 4 decimals because sums of doubles are inexact: batches of 0.1
        // and 0.2 add up to slightly more than 0.3 and would otherwise be refused against 0.3
        // available.
        if (TPZ_Numeric::Arredondar(i.value(), 4, true) > TPZ_Numeric::Arredondar(lDisponivel, 4, true))
            throw TExceptionValidacao(TextoAcimaDoDisponivel());
    }
    DtSetItem->First();
}

// Writes the header first, since the items refer to it by FNotaID. The ID is drawn from the
// generator beforehand so that items, links and order can use it without reading the row back.
void TOtr_GerarNotaFiscal::GerarNotaCabecalho()
{
    TAbsTransaction *t = Transaction();
    TAbsDataBase *b = t->AbsDataBase();
    const qint32 lEmpresa = DtSetNota->FieldByName(S("FK_EMPRESA"))->AsInteger();
    const qint32 lFornecedor = DtSetNota->FieldByName(S("FK_CADASTRO"))->AsInteger();
    FNotaID = b->GetAutoIncrement(S("GEN_NOTA_FISCAL_ID"), t);
    const Variant lFisica = b->GetLookup(Variant(lFornecedor), S("ID"), S("CADASTRO"), S("FISICA_JURIDICA"));
    // Only a supplier marked "F" gives 0; another value, or none found, gives 1.
    const int lEntrega = !Vazio(lFisica) && lFisica.AsString() == QLatin1String("F") ? 0 : 1;
    // The direction comes from the order type; when the type has none, the insert falls back to
    // "S".
    const Variant lSentido = b->GetLookup(Variant(TipoPedido), S("ID"), S("TIPO_PEDIDO"), S("ESTOQUE_ENTRADA_SAIDA"));
    // A single reading feeds the four date columns, so issue and exit cannot fall on different
    // days when the run crosses midnight.
    const TDateTime lAgora = b->GetDateTime();
    // CALCULO_TIPO 2: the database totals the item taxes written here, it does not recompute them.
    b->ExecuteSQL(t,
                  S("insert into NOTA_FISCAL (ID, FK_TIPO_PEDIDO, FK_EMPRESA, FK_CADASTRO, MODELO_DOC_FISCAL, "
                    "CALCULO_TIPO, STATUS, ENTRADA_SAIDA, DATA_EMISSAO, DATA_HORA_EMISSAO, DATA_SAIDA_ENTRADA, "
                    "DATA_HORA_SAIDA_ENTRADA, NOTA_FISCAL_ENDERECO_ENTREGA) "
                    "values (?, ?, ?, ?, 24, 2, 0, ?, ?, ?, ?, ?, ?)"),
                  {Variant(FNotaID), Variant(TipoPedido), Variant(lEmpresa), Variant(lFornecedor),
                   Vazio(lSentido) ? Variant(S("S")) : lSentido, Variant::FromDate(DateOf(lAgora)),
                   Variant::FromDate(lAgora), Variant::FromDate(DateOf(lAgora)), Variant::FromDate(lAgora),
                   Variant(lEntrega)});
    // GerarNotaItens fills FLinks and GravarNotaFiscalLote consumes it, so swapping the two would
    // save an invoice without links to its purchase.
    GerarNotaItens();
    GravarNotaFiscalLote();
}

// For each row with a quantity, rereads the purchase line, checks what is left, takes the
// proportional share of its taxes, inserts the return item and records the link. A line split into
// batches produces one return item per batch row.
void TOtr_GerarNotaFiscal::GerarNotaItens()
{
    TAbsTransaction *t = Transaction();
    TAbsDataBase *b = t->AbsDataBase();
    const qint32 lEmpresa = DtSetNota->FieldByName(S("FK_EMPRESA"))->AsInteger();
    const Variant lUFEmpresa =
        b->GetLookup(Variant(lEmpresa), S("FK_CADASTRO"), S("CADASTRO_ENDERECO"), S("UF"), S("TIPO_ENDERECO = 0"));
    // The state decides how ST and FCP are written further down. CRT is required only for a
    // company in RJ; without it the run stops before the first item.
    const bool lRJ = !Vazio(lUFEmpresa) && lUFEmpresa.AsString().trimmed().toUpper() == QLatin1String("RJ");
    if (lRJ && Vazio(b->GetLookup(Variant(lEmpresa), S("FK_CADASTRO"), S("CADASTRO_FISCAL"), S("CRT"))))
        throw TExceptionValidacao(S("A empresa não possui os dados fiscais (CRT) cadastrados: a devolução não pode "
                                    "ser gerada!"));
    const bool l400 = Layout400();
    // Inactive products are gathered and reported together after the loop, so the operator sees
    // the whole list at once. The items inserted by then disappear with Gerar's rollback.
    QStringList lInativos;
    int lSequencia = 0;
    TAbsQuery q(t);
    q.SQL().SetText(S(kItemCompra));
    for (DtSetItem->First(); !DtSetItem->Eof(); DtSetItem->Next()) {
        const double lQ = DtSetItem->FieldByName(S("QTD_DEVOLUCAO"))->AsFloat();
        if (lQ <= 0)
            continue;
        const qint32 lItemCompra = DtSetItem->FieldByName(S("ID"))->AsInteger();
        // FindField allows for a dataset without the NRO_LOTE column; a missing or blank number
        // means the row is not handled by batch.
        TField *lCampoLote = DtSetItem->FindField(S("NRO_LOTE"));
        const QString lNroLote = lCampoLote ? lCampoLote->AsString().trimmed() : QString();
        const bool lLote = !lNroLote.isEmpty();
        q.ParamByName(S("ID")).SetAsInteger(lItemCompra);
        q.Open();
        if (q.Eof())
            throw TExceptionValidacao(S("Item da nota de compra não encontrado: ") + QString::number(lItemCompra));
        // These helpers, and Parte below, read the current row of q. The query must therefore stay
        // open until the insert has taken its values and be closed before the next line's
        // parameter is used.
        const auto P = [&q](const char *c) { return q.FieldByName(S(c)).AsFloat(); };
        const auto PV = [&q](const char *c) { return q.FieldByName(S(c)).AsVariant(); };
        // The links of this run are written only after the loop, so the sum below covers earlier
        // returns but not sibling batch rows. Their joint total is what ConferirDisponivel has
        // already checked.
        const double lQCompra = P("QUANTIDADE");
        // What was returned of this line by now, read in the transaction: a return
        // saved by another workstation since the lines were loaded counts too.
        const Variant lDevolvido = b->GetLookup(Variant(lItemCompra), S("L.FK_NF_ITEM_ORIGEM"),
                                                S("NOTA_FISCAL_ITEM_LOTE L inner join NOTA_FISCAL_ITEM IO on (IO.ID = "
                                                  "L.FK_NF_ITEM_ORIGEM) inner join NOTA_FISCAL NFO on (NFO.ID = "
                                                  "IO.FK_NOTA_FISCAL and coalesce(NFO.TPNFCREDITO, 0) <> 4)"),
                                                S("sum(L.QUANTIDADE_USADA)"), {}, t, false);
        // The small margin absorbs floating point error: with 1 bought and 0.9 returned the
        // difference is 0.09999999999999998, and a return of 0.1 must still pass.
        if (lQ > lQCompra - (Vazio(lDevolvido) ? 0 : lDevolvido.AsDouble()) + 1e-9)
            throw TExceptionValidacao(TextoAcimaDoDisponivel());
        // The line's share of an amount: a purchase line without quantity has none.
        const auto Parte = [&](const char *c) { return lQCompra == 0 ? 0.0 : P(c) / lQCompra * lQ; };
        const qint32 lProduto = q.FieldByName(S("FK_PRODUTO")).AsInteger();
        const Variant lStatus = b->GetLookup(Variant(lProduto), S("ID"), S("PRODUTO"), S("STATUS"));
        if (!Vazio(lStatus) && lStatus.AsInteger() == 1)
            lInativos << S("Produto ID: ") + QString::number(lProduto);

        // Percentages are carried over as they are; amounts go through Parte. A discount of 5.00
        // on 10 units becomes 2.00 when 4 are returned.
        const double lIcms = Conta(P("ICMS_PERCENTUAL")) ? P("ICMS_PERCENTUAL") : 0;
        const double lReducao = Conta(P("ICMS_REDUCAO")) ? P("ICMS_REDUCAO") : 0;
        const bool lPis = Conta(P("PIS_ALIQUOTA"));
        const bool lCofins = Conta(P("COFINS_ALIQUOTA"));
        const double lDesconto = Conta(P("DESCONTO_VALOR")) ? Parte("DESCONTO_VALOR") : 0;
        const double lAcrescimo = Conta(P("ACRESCIMO_VALOR")) ? Parte("ACRESCIMO_VALOR") : 0;
        const double lIpiDevol = Conta(P("IPI_VALOR")) ? TPZ_Numeric::Arredondar(Parte("IPI_VALOR"), 2, false) : 0;
        // Both branches rely on these zeros: outside RJ the ST and FCP columns stay at 0, and in
        // RJ lOutrasST does, so the same ST is not counted twice on an item.
        double lOutrasST = 0, lST = 0, lSTBase = 0, lFcpST = 0, lFcpSTBase = 0, lFcp = 0;
        Variant lSituacao = PV("FK_SITUACAO_TRIB");
        if (!lRJ) {
            // Outside RJ the returned ST travels as other expenses.
            if (Conta(P("SUBS_TRIB_VALOR")))
                lOutrasST += Parte("SUBS_TRIB_VALOR");
            if (Conta(P("FCP_ST_VALOR")))
                lOutrasST += Parte("FCP_ST_VALOR");
        } else {
            if (Conta(P("SUBS_TRIB_VALOR"))) {
                lST = Parte("SUBS_TRIB_VALOR");
                const Variant lOrigem = b->GetLookup(Variant(lProduto), S("FK_PRODUTO"), S("PRODUTO_FISCAL"),
                                                     S("ORIGEM_MERCADORIA"));
                // The code is the product's origin followed by "90": origin 1 gives "190", and a
                // product without one gives "090". If SITUACAO_TRIB has no such code, the purchase
                // line's own is kept.
                const QString lCodigo = QString::number(Vazio(lOrigem) ? 0 : lOrigem.AsInteger()) + S("90");
                const Variant lSit = b->GetLookup(Variant(lCodigo), S("CODIGO"), S("SITUACAO_TRIB"), S("ID"));
                if (!Vazio(lSit))
                    lSituacao = lSit;
            }
            if (Conta(P("FCP_ST_VALOR")))
                lFcpST = Parte("FCP_ST_VALOR");
            if (Conta(P("FCP_VALOR")))
                lFcp = Parte("FCP_VALOR");
            if (Conta(P("SUBS_TRIB_BASE")))
                lSTBase = Parte("SUBS_TRIB_BASE");
            if (Conta(P("FCP_ST_BASE")))
                lFcpSTBase = Parte("FCP_ST_BASE");
        }
        // These sums feed the observation text and run for both state branches, because outside RJ
        // the item's ST columns are zero and the amounts would otherwise be lost to the text. Each
        // share is rounded before it is added, so the total is a sum of cents.
        if (Conta(P("IPI_BASE")))
            FIPIBase += TPZ_Numeric::Arredondar(Parte("IPI_BASE"), 2, false);
        if (Conta(P("SUBS_TRIB_BASE")))
            FBcST += TPZ_Numeric::Arredondar(Parte("SUBS_TRIB_BASE"), 2);
        if (Conta(P("FCP_ST_BASE")))
            FBcFCPST += TPZ_Numeric::Arredondar(Parte("FCP_ST_BASE"), 2);
        if (Conta(P("SUBS_TRIB_RET_ANT_VALOR")))
            FVlrRetST += TPZ_Numeric::Arredondar(Parte("SUBS_TRIB_RET_ANT_VALOR"), 2);
        if (Conta(P("SUBS_TRIB_VALOR")))
            FOutrasST += TPZ_Numeric::Arredondar(Parte("SUBS_TRIB_VALOR"), 2);
        if (Conta(P("FCP_ST_VALOR")))
            FOutrasFCPST += TPZ_Numeric::Arredondar(Parte("FCP_ST_VALOR"), 2);
        if (Conta(P("IPI_VALOR")))
            FOutrasIPI += TPZ_Numeric::Arredondar(Parte("IPI_VALOR"), 2, false);

        // The ID is needed before the insert returns anything: the link and the batch row both
        // refer to it.
        const qint32 lItem = b->GetAutoIncrement(S("GEN_NOTA_FISCAL_ITEM"), t);
        // The value list follows the column order, skipping the four columns written as literal 0
        // (IPI value and rate, and the two earlier retained ST ones); a new column must be placed
        // alike in all three lists. SEQUENCIA is numbered afresh, while the purchase line's own
        // number and key go to REF_NITEM and REF_CHAVEACESSO. A positive PIS or COFINS rate
        // switches its CST to "49"; otherwise the purchase's CST stays. The returned IPI goes to
        // exactly one of two columns, depending on the layout.
        b->ExecuteSQL(t,
                      S("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, SEQUENCIA, FK_PRODUTO, FK_CODIGO_BARRA, "
                        "FK_ITEM_DESCRICAO, FK_PRODUTO_UNIDADE, QUANTIDADE, VALOR_UNITARIO, FK_SITUACAO_TRIB, "
                        "REF_CHAVEACESSO, REF_NITEM, CSOSN, FK_CLASSIFICACAO_FISCAL, FK_CFOP, IPI_VALOR, "
                        "IPI_PERCENTUAL, SUBS_TRIB_VALOR, SUBS_TRIB_BASE, SUBS_TRIB_RET_ANT_BASE, "
                        "SUBS_TRIB_RET_ANT_VALOR, ICMS_PERCENTUAL, ICMS_REDUCAO, PIS_ALIQUOTA, PIS_CST, "
                        "COFINS_ALIQUOTA, COFINS_CST, DESCONTO_VALOR, ACRESCIMO_VALOR, IPI_VALOR_DEVOL, "
                        "OUTRAS_IPI_VALOR, OUTRAS_ST_VALOR, FCP_ST_VALOR, FCP_ST_BASE, FCP_ST_ALIQUOTA, FCP_VALOR, "
                        "FCP_ALIQUOTA, IVA_PERCENTUAL, ICMS_PERCENTUAL_ALIQ_INTERNA, TOTAL_ITEM) values (?, ?, ?, ?, "
                        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?, ?, 0, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                        "?, ?, ?, ?, ?)"),
                      {Variant(lItem), Variant(FNotaID), Variant(++lSequencia), Variant(lProduto), PV("FK_CODIGO_BARRA"),
                       PV("FK_ITEM_DESCRICAO"), PV("FK_PRODUTO_UNIDADE"), Variant(lQ), PV("VALOR_UNITARIO"),
                       lSituacao, PV("CHAVE_ACESSO"), PV("SEQUENCIA"), PV("CSOSN"), PV("FK_CLASSIFICACAO_FISCAL"),
                       PV("FK_CFOP"), Variant(lST), Variant(lSTBase), Variant(lIcms), Variant(lReducao),
                       Variant(lPis ? P("PIS_ALIQUOTA") : 0.0), lPis ? Variant(S("49")) : PV("PIS_CST"),
                       Variant(lCofins ? P("COFINS_ALIQUOTA") : 0.0), lCofins ? Variant(S("49")) : PV("COFINS_CST"),
                       Variant(lDesconto), Variant(lAcrescimo), Variant(l400 ? lIpiDevol : 0.0),
                       Variant(l400 ? 0.0 : lIpiDevol), Variant(lOutrasST), Variant(lFcpST), Variant(lFcpSTBase),
                       lFcpST > 0 ? PV("FCP_ST_ALIQUOTA") : Variant(0.0), Variant(lFcp),
                       lFcp > 0 ? PV("FCP_ALIQUOTA") : Variant(0.0),
                       Conta(P("SUBS_TRIB_VALOR")) ? PV("IVA_PERCENTUAL") : Variant(0.0),
                       Conta(P("SUBS_TRIB_VALOR")) ? PV("ICMS_PERCENTUAL_ALIQ_INTERNA") : Variant(0.0),
                       Variant(TPZ_Numeric::Arredondar(lQ * P("VALOR_UNITARIO"), 2))});
        // Kept in memory until all items are written. Two batch rows of the same purchase line add
        // two links with the same origin and different return items.
        FLinks.push_back({DtSetItem->FieldByName(S("FK_NOTA_FISCAL"))->AsInteger(), lItemCompra, lItem, lQ});
        q.Close();
        // Runs while DtSetItem is still on this row, because GravarLoteItem takes the batch dates
        // and codes from it.
        if (lLote)
            GravarLoteItem(lItemCompra, lItem, lQ, lNroLote);
    }
    if (!lInativos.isEmpty())
        throw TExceptionValidacao(S("Os seguintes produtos estão com status inativo: \r\r") + lInativos.join(S("\r")));
}

// Checks one batch against its own balance and writes it for the return item. The line as a whole
// may have enough left while this batch does not: with batches of 5 and 5 and all of the first
// returned, 1 more of the first is refused although 5 remain.
void TOtr_GerarNotaFiscal::GravarLoteItem(qint32 pItemCompra, qint32 pItem, double pQ, const QString &pNroLote)
{
    TAbsTransaction *t = Transaction();
    TAbsDataBase *b = t->AbsDataBase();
    // What is left of the batch, read in the transaction as the line's is; the number goes as a parameter.
    TAbsQuery q(t);
    // The first sum is what the purchase line received in this batch, the second what linked
    // return items gave back under the same batch number. RDB$DATABASE is Firebird's one-row
    // table, so there is one row to read even when neither sum finds anything.
    q.SQL().SetText(S("select coalesce((select sum(M.QUANTIDADE_LOTE) from NOTA_FISCAL_ITEM_MEDICAMENTO M\r"
                      "  where M.FK_NOTA_FISCAL_ITEM = :ITEM and M.NUMERO_LOTE = :LOTE), 0),\r"
                      "  coalesce((select sum(MD.QUANTIDADE_LOTE) from NOTA_FISCAL_ITEM_LOTE L\r"
                      "  inner join NOTA_FISCAL_ITEM IO on (IO.ID = L.FK_NF_ITEM_ORIGEM)\r"
                      "  inner join NOTA_FISCAL NFO on (NFO.ID = IO.FK_NOTA_FISCAL and coalesce(NFO.TPNFCREDITO, 0) <> 4)\r"
                      "  inner join NOTA_FISCAL_ITEM_MEDICAMENTO MD on (MD.FK_NOTA_FISCAL_ITEM = L.FK_NF_ITEM_DESTINO\r"
                      "    and MD.NUMERO_LOTE = :LOTE)\r"
                      "  where L.FK_NF_ITEM_ORIGEM = :ITEM), 0) from RDB$DATABASE"));
    q.ParamByName(S("ITEM")).SetAsInteger(pItemCompra);
    q.ParamByName(S("LOTE")).SetAsString(pNroLote);
    q.Open();
    const double lQuantidade = q.Field(0).AsFloat(), lDevolvido = q.Field(1).AsFloat();
    q.Close();
    if (pQ > lQuantidade - lDevolvido + 1e-9)
        throw TExceptionValidacao(TextoAcimaDoDisponivel());
    // A batch column that the dataset does not have is saved as null instead of stopping the
    // return.
    const auto V = [this](const char *c) {
        TField *f = DtSetItem->FindField(S(c));
        return f ? f->AsVariant() : Variant::Null();
    };
    b->ExecuteSQL(t,
                  S("insert into NOTA_FISCAL_ITEM_MEDICAMENTO (ID, FK_NOTA_FISCAL_ITEM, NUMERO_LOTE, QUANTIDADE_LOTE, "
                    "DATA_FABRICACAO, DATA_VALIDADE, ANVISA_CODIGO, PRECO_MAXIMO, TIPO) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {Variant(b->GetAutoIncrement(S("GEN_NOTA_FISCAL_ITEM_MEDCMNT"), t)), Variant(pItem), Variant(pNroLote),
                   Variant(pQ), V("DATA_FABRICACAO"), V("DATA_VALIDADE"), V("ANVISA_CODIGO"), V("PRECO_MAXIMO"),
                   V("TIPO_LOTE")});
}

// Saves the links that later availability checks add up. Three lines from one purchase invoice
// give three item links but a single invoice link. The direction differs between the tables: in
// NOTA_FISCAL_ITEM_LOTE the origin is the purchase item, while in NOTA_FISCAL_LOTE the origin is
// the new return and the destination is the purchase.
void TOtr_GerarNotaFiscal::GravarNotaFiscalLote()
{
    TAbsTransaction *t = Transaction();
    TAbsDataBase *b = t->AbsDataBase();
    for (const TLink &l : FLinks) {
        b->ExecuteSQL(t,
                      S("insert into NOTA_FISCAL_ITEM_LOTE (ID, TIPO, FK_NF_ITEM_ORIGEM, FK_NF_ITEM_DESTINO, "
                        "QUANTIDADE_USADA) values (?, 0, ?, ?, ?)"),
                      {Variant(b->GetAutoIncrement(S("GEN_NOTA_FISCAL_ITEM_LOTE"), t)), Variant(l.itemOrigem),
                       Variant(l.itemDestino), Variant(l.quantidade)});
        // The lookup runs in the same transaction, so it finds the pair inserted by an earlier
        // pass of this loop and does not add it again.
        const Variant lExiste = b->GetLookup(Variant(l.notaDestino), S("FK_NOTA_FISCAL_DESTINO"), S("NOTA_FISCAL_LOTE"),
                                             S("ID"), S("FK_NOTA_FISCAL_ORIGEM = %1").arg(FNotaID), t, false);
        if (Vazio(lExiste))
            b->ExecuteSQL(t,
                          S("insert into NOTA_FISCAL_LOTE (ID, FK_NOTA_FISCAL_ORIGEM, FK_NOTA_FISCAL_DESTINO) values "
                            "(?, ?, ?)"),
                          {Variant(b->GetAutoIncrement(S("GEN_NOTA_FISCAL_LOTE"), t)), Variant(FNotaID),
                           Variant(l.notaDestino)});
    }
}

// Copies the invoice just written into an order, reading the items back from the database instead
// of DtSetItem. It runs inside Gerar's transaction, so a failure here also undoes the invoice.
qint32 TOtr_GerarNotaFiscal::GerarPedidoDevolucao()
{
    TAbsTransaction *t = Transaction();
    TAbsDataBase *b = t->AbsDataBase();
    // The order is released when the method ends. The item and batch objects are created with the
    // order and the item as their owners and are held here through plain pointers.
    std::unique_ptr<TMov_CompraDevolucao> p(TBase::Create<TMov_CompraDevolucao>(this));
    auto *i = TBase::Create<TMov_PedidoItem>(p.get());
    auto *lLotes = TBase::Create<TMov_PedidoItemLote>(i);
    const bool l400 = Layout400();
    // The batches of each new invoice item go to its order item.
    TAbsQuery ql(t);
    ql.SQL().SetText(S("select NUMERO_LOTE, DATA_FABRICACAO, DATA_VALIDADE, QUANTIDADE_LOTE from "
                       "NOTA_FISCAL_ITEM_MEDICAMENTO where FK_NOTA_FISCAL_ITEM = :ITEM order by ID"));
    // The same generated ID also serves as the order number, and it is returned for the invoice's
    // FK_PEDIDO.
    const qint32 lId = b->GetAutoIncrement(S("GEN_PEDIDO_ID"), t);
    p->Incluir();
    const auto C = [&p](const char *c) { return p->Campo(S(c)); };
    C("ID")->SetAsInteger(lId);
    C("NRO_PEDIDO")->SetAsString(QString::number(lId));
    C("FK_EMPRESA")->SetAsInteger(DtSetNota->FieldByName(S("FK_EMPRESA"))->AsInteger());
    C("FK_TIPO_PEDIDO")->SetAsInteger(TipoPedido);
    C("FK_CADASTRO")->SetAsInteger(DtSetNota->FieldByName(S("FK_CADASTRO"))->AsInteger());
    // The order starts as PedSt_Faturado because its invoice already exists.
    C("STATUS")->SetAsInteger(PedSt_Faturado);
    TAbsQuery q(t);
    q.SQL().SetText(S("select I.*, P.DESCRICAO LKP_DESCRICAO, P.REFERENCIA LKP_REFERENCIA from NOTA_FISCAL_ITEM I "
                      "inner join PRODUTO P on (P.ID = I.FK_PRODUTO) where I.FK_NOTA_FISCAL = :NOTA order by I.SEQUENCIA"));
    q.ParamByName(S("NOTA")).SetAsInteger(FNotaID);
    q.Open();
    while (!q.Eof()) {
        const auto F = [&q](const char *c) { return q.FieldByName(S(c)).AsVariant(); };
        try {
            i->Incluir();
            i->Campo(S("FK_PRODUTO"))->SetAsVariant(F("FK_PRODUTO"));
            i->Campo(S("QUANTIDADE"))->SetAsVariant(F("QUANTIDADE"));
            i->Campo(S("VALOR_UNITARIO"))->SetAsVariant(F("VALOR_UNITARIO"));
            // With layout 4.00 the returned IPI enters the order as part of the surcharge: a
            // surcharge of 2.00 and a returned IPI of 1.50 give 3.50. With other layouts neither
            // the rate nor that amount is carried over.
            i->Campo(S("PERCENTUAL_IPI"))->SetAsFloat(l400 ? q.FieldByName(S("IPI_PERCENTUAL")).AsFloat() : 0);
            i->Campo(S("VALOR_DESCONTO"))->SetAsFloat(q.FieldByName(S("DESCONTO_VALOR")).AsFloat());
            i->Campo(S("VALOR_ACRESCIMO"))
                ->SetAsFloat(q.FieldByName(S("ACRESCIMO_VALOR")).AsFloat() +
                             (l400 ? q.FieldByName(S("IPI_VALOR_DEVOL")).AsFloat() : 0));
            i->Gravar();
            // Batches are found by the invoice item's ID; an item without any skips the loop. The
            // query is closed afterwards so that it can be opened for the next item.
            ql.ParamByName(S("ITEM")).SetAsInteger(q.FieldByName(S("ID")).AsInteger());
            ql.Open();
            while (!ql.Eof()) {
                lLotes->Incluir();
                lLotes->Campo(S("LOTE_NRO_LOTE"))->SetAsString(ql.Field(0).AsString());
                lLotes->Campo(S("LOTE_DATA_FABRICACAO"))->SetAsVariant(ql.Field(1).AsVariant());
                lLotes->Campo(S("LOTE_DATA_VALIDADE"))->SetAsVariant(ql.Field(2).AsVariant());
                lLotes->Campo(S("QUANTIDADE"))->SetAsFloat(ql.Field(3).AsFloat());
                lLotes->Gravar();
                ql.Next();
            }
            ql.Close();
        } catch (const Exception &E) {
            // The product is named here because the exception's own message may not tell which
            // item failed. The new exception keeps that message and leads Gerar to roll back.
            TPortaMensagem::Avisar(S("Erro ao Inserir Produto: ") + q.FieldByName(S("LKP_DESCRICAO")).AsString() +
                                   S(" - Referencia: ") + q.FieldByName(S("LKP_REFERENCIA")).AsString());
            throw TExceptionValidacao(E.Message());
        }
        q.Next();
    }
    q.Close();
    p->Gravar();
    // The return's own save: its checks, and the offer of a credit with the supplier.
    p->SendToDB();
    return lId;
}

// Builds the observation from the reason, the tax totals and the purchase documents, in that
// order. It needs the invoice and its links already saved, and the accumulators of the same run.
void TOtr_GerarNotaFiscal::SetObservacaoDevolucao()
{
    TAbsTransaction *t = Transaction();
    TAbsDataBase *b = t->AbsDataBase();
    // Two decimals with a comma and no thousands separator: 1234.5 becomes "1234,50".
    const auto F2 = [](double x) { return QString::number(x, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')); };
    QString lTexto;
    if (!Motivo.trimmed().isEmpty())
        lTexto = S("Motivo da devolução: ") + Motivo;
    // N below picks these totals by position, so changing the column order changes which amount is
    // printed under which label.
    const std::vector<Variant> n =
        b->GetLookup(Variant(FNotaID), S("ID"), S("NOTA_FISCAL"),
                     {S("TOTAL_IPI_BASE"), S("TOTAL_IPI_VALOR"), S("TOTAL_SUBS_TRIB_BASE"), S("TOTAL_SUBS_TRIB_VALOR"),
                      S("TOTAL_FCP_ST_BASE"), S("TOTAL_FCP_ST_VALOR"), S("TOTAL_SUBS_TRIB_RET_ANT_VALOR")},
                     {}, nullptr, false);
    // A missing row or a null total reads as 0, which sends the text to the accumulated amounts.
    const auto N = [&n](size_t i) { return i < n.size() && !Vazio(n[i]) ? n[i].AsDouble() : 0.0; };
    // The saved totals take precedence and the sums kept by GerarNotaItens step in when they are
    // zero. The IPI choice looks at the tax value, whereas ST and FCP look at the base. A tax with
    // neither source leaves no text.
    if (Conta(N(1)))
        lTexto += S(" Vl da Base de cálculo do IPI: ") + F2(TPZ_Numeric::Arredondar(N(0), 2, false)) + S(" Vl total do IPI devolvido: ") +
                  F2(TPZ_Numeric::Arredondar(N(1), 2, false));
    else if (Conta(FIPIBase))
        lTexto += S(" Vl da Base de cálculo do IPI: ") + F2(TPZ_Numeric::Arredondar(FIPIBase, 2, false)) + S(" Vl total do IPI devolvido: ") +
                  F2(TPZ_Numeric::Arredondar(FOutrasIPI, 2, false));
    if (Conta(N(2)))
        lTexto += S(" Vl da Base de cálculo de ICMS/ST: ") + F2(N(2)) + S(" Vl total do ST devolvido: ") + F2(N(3));
    else if (Conta(FBcST))
        lTexto += S(" Vl da Base de cálculo de ICMS/ST: ") + F2(FBcST) + S(" Vl total do ST devolvido: ") + F2(FOutrasST);
    if (Conta(N(4)))
        lTexto += S(" Vl da Base de cálculo de FCP/ST: ") + F2(N(4)) + S(" Vl total do FCP ST devolvido: ") + F2(N(5));
    else if (Conta(FBcFCPST))
        lTexto += S(" Vl da Base de cálculo de FCP/ST: ") + F2(FBcFCPST) + S(" Vl total do FCP ST devolvido: ") +
                  F2(FOutrasFCPST);
    if (Conta(N(6)))
        lTexto += S(" Vl total do ICMS/ST Retido: ") + F2(N(6));
    else if (Conta(FVlrRetST))
        lTexto += S(" Vl total do ICMS/ST Retido: ") + F2(FVlrRetST);
    t->StartTransaction();
    try {
        TAbsQuery q(t);
        // The return is the origin in NOTA_FISCAL_LOTE, so this lists the purchase invoices it
        // gives back, one row each.
        q.SQL().SetText(S("select N.MODELO_DOC_FISCAL, (select first 1 E.CHAVE_ACESSO from NOTA_FISCAL_NFE E where "
                          "E.FK_NOTA_FISCAL = N.ID and E.XML_TIPO in (0, 3, 12, 14)) from NOTA_FISCAL_LOTE L inner join "
                          "NOTA_FISCAL N on (N.ID = L.FK_NOTA_FISCAL_DESTINO) where L.FK_NOTA_FISCAL_ORIGEM = :NOTA"));
        q.ParamByName(S("NOTA")).SetAsInteger(FNotaID);
        q.Open();
        while (!q.Eof()) {
            // The model picks the label of the reference; a document of another model adds nothing
            // to the text.
            const int m = q.Field(0).AsInteger();
            const QString k = q.Field(1).AsString();
            if (m == 24)
                lTexto += S(" NF-e ref: ") + k;
            else if (m == 33)
                lTexto += S(" NFC-e ref: ") + k;
            else if (m == 32)
                lTexto += S(" SAT ref: ") + k;
            q.Next();
        }
        q.Close();
        // Without any text the update is skipped, so OBSERVACAO_1 keeps what it had.
        if (!lTexto.trimmed().isEmpty())
            b->ExecuteSQL(t, S("update NOTA_FISCAL set OBSERVACAO_1 = ? where ID = ?"),
                          {Variant(lTexto.trimmed()), Variant(FNotaID)});
        t->Commit();
    } catch (...) {
        t->Rollback();
        throw;
    }
}

void TOtr_GerarNotaFiscal::AtualizarICMSUsoConsumo()
{
    TAbsTransaction *t = Transaction();
    TAbsDataBase *b = t->AbsDataBase();
    t->StartTransaction();
    try {
        // Takes the invoice out of the mode in which the database totals the item taxes before the
        // item amounts change; the ICMS totals are written explicitly at the end.
        b->ExecuteSQL(t, S("update NOTA_FISCAL set CALCULO_TIPO = 1 where ID = ?"), {Variant(FNotaID)});
        TAbsQuery q(t);
        q.SQL().SetText(S("select ID, ICMS_BASE, IPI_VALOR_DEVOL, ICMS_PERCENTUAL from NOTA_FISCAL_ITEM where "
                          "FK_NOTA_FISCAL = :NOTA order by SEQUENCIA"));
        q.ParamByName(S("NOTA")).SetAsInteger(FNotaID);
        q.Open();
        // New amounts are collected first and saved after the query is closed, so the items are
        // not updated while they are still being read.
        struct TL { qint32 id; double base, valor; };
        std::vector<TL> l;
        double lBase = 0, lValor = 0;
        while (!q.Eof()) {
            // Under a layout other than 4.00 the items were written with IPI_VALOR_DEVOL 0, so the
            // base is then just rounded.
            const double base = TPZ_Numeric::Arredondar(q.Field(1).AsFloat() + q.Field(2).AsFloat(), 2, false);
            const double valor = TPZ_Numeric::Arredondar(base * q.Field(3).AsFloat() / 100, 2, false);
            l.push_back({q.Field(0).AsInteger(), base, valor});
            // The header adds up the rounded item amounts, so its totals match the sum of the
            // items to the cent.
            lBase += base;
            lValor += valor;
            q.Next();
        }
        q.Close();
        for (const TL &i : l)
            b->ExecuteSQL(t, S("update NOTA_FISCAL_ITEM set ICMS_BASE = ?, ICMS_VALOR = ? where ID = ?"),
                          {Variant(i.base), Variant(i.valor), Variant(i.id)});
        b->ExecuteSQL(t, S("update NOTA_FISCAL set TOTAL_ICMS_BASE = ?, TOTAL_ICMS_VALOR = ? where ID = ?"),
                      {Variant(lBase), Variant(lValor), Variant(FNotaID)});
        t->Commit();
    } catch (...) {
        t->Rollback();
        throw;
    }
}
