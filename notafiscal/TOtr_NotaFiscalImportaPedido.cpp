/*
 * Turns one order into one or more invoices through the header and item entities the caller
 * assigns before Execute. The items are counted first to fix the number of invoices, then a single
 * cursor over them feeds all the invoices in turn. For each item the order's own tax values
 * compete with those of a shared calculator, which has to be given the company, customer and date
 * before the items of each invoice. Missing codes are asked of the operator, and giving up there
 * leaves by exception like any other failure.
 */
#include "notafiscal/TOtr_NotaFiscalImportaPedido.h"

#include <memory>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_Numeric.h"
#include "TPortaMensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "consulta/bPZ_Consulta.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "tributacao/TOtr_FiscalTributoCalculo.h"
#include "uT_TipoComumException.h"

namespace {

// An order item's column, 0 when the order has no such column or it is null.
double Valor(TAbsQuery &q, const char *pCampo)
{
    const TAbsField *f = q.FindField(S(pCampo));
    return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

}  // namespace

TOtr_NotaFiscalImportaPedido::TOtr_NotaFiscalImportaPedido(TComponent *AOwner) : TComponent(AOwner) {}

int TOtr_NotaFiscalImportaPedido::QuantidadeNotas(int pItens)
{
    // Integer division rounded up: 400 items give 799 / 400 = 1, 401 give 800 / 400 = 2. No items
    // give 399 / 400 = 0, which qMax lifts to 1, so an empty order still fills a header.
    return qMax(1, (pItens + kItensPorNota - 1) / kItensPorNota);
}

void TOtr_NotaFiscalImportaPedido::Execute()
{
    if (!Mov_NotaFiscal)
        throw TExceptionRecursoNaoDisponivel(S("Nota Fiscal não Instanciada !"));
    if (!Mov_NotaFiscalItem)
        throw TExceptionRecursoNaoDisponivel(S("Nota Fiscal Item não Instanciada !"));
    if (Pedido == 0)
        throw TExceptionValidacao(S("Numero do Pedido Invalido !"));
    // Runs after the three checks, so a refused call keeps the list of the previous run.
    FNotasGeradas.clear();
    TAbsDataBase *b = TBaseDadosPadrao::BD();
    auto t = std::make_unique<TAbsTransaction>(b);
    TMov_NotaFiscal *n = Mov_NotaFiscal;
    TMov_NotaFiscalItem *it = Mov_NotaFiscalItem;
    // Stays on during the whole import. Both the catch and the normal end switch it off, so an
    // early return added between them would have to do the same.
    n->SetImportandoDados(true);
    t->StartTransaction();
    try {
        TAbsQuery qPed(t.get());
        TAbsQuery qItens(t.get());
        qItens.SQL().SetText(S("select count(*) QUANTIDADE from PEDIDO_ITEM where FK_PEDIDO = :ID"));
        qItens.ParamByName(S("ID")).SetAsInteger(Pedido);
        qItens.Open();
        const int lTotalItens = qItens.FieldByName(S("QUANTIDADE")).AsInteger();
        qItens.Close();
        const int lNotas = QuantidadeNotas(lTotalItens);
        FMultiplasNotasGeradas = lNotas > 1;
        qPed.SQL().SetText(S("select * from PEDIDO where ID = :ID"));
        qPed.ParamByName(S("ID")).SetAsInteger(Pedido);
        qPed.Open();
        if (qPed.Eof())
            throw TExceptionValidacao(S("Numero do Pedido Invalido !"));
        // In key order, so a split order keeps its lines together.
        qItens.SQL().SetText(S("select * from PEDIDO_ITEM where FK_PEDIDO = :ID order by SEQUENCIA, ID"));
        qItens.ParamByName(S("ID")).SetAsInteger(Pedido);
        qItens.Open();
        const Variant lTipoPedido = qPed.FieldByName(S("FK_TIPO_PEDIDO")).Value();
        const std::vector<Variant> lTipo = b->GetLookup(lTipoPedido, S("ID"), S("TIPO_PEDIDO"),
                                                        QStringList{S("TIPO"), S("REMESSA_CALCULA_ST")}, QString(),
                                                        t.get(), false);
        // A null TIPO counts as kind 0. The kind decides below whether taxes are calculated and
        // which ST rules apply.
        const auto lKind = TTipoPedidoTipo(lTipo.at(0).IsNull() ? 0 : lTipo.at(0).AsInteger());
        const bool lRemessaST = !lTipo.at(1).IsNull() && lTipo.at(1).AsString() == S("S");
        TOtr_FiscalTributoCalculo *lCalc = TFiscalTributoCalculo::getIntance();
        QStringList lGeradas;
        Variant lCfop;
        // The item cursor is not reopened between passes. An order of 850 items makes three
        // invoices: items 1 to 400, 401 to 800 and the last 50.
        for (int lNota = 0; lNota < lNotas; ++lNota) {
            // An invoice already in insert or edit is filled as it stands; any other state starts
            // a new one. Further passes depend on this after the save that ends the pass before.
            const TDataSetState s = n->DtSet()->State();
            if (s != dsInsert && s != dsEdit)
                n->Incluir();
            const auto Cab = [n](const char *c) { return n->Campo(S(c)); };
            Cab("FK_TIPO_PEDIDO")->SetAsVariant(lTipoPedido);
            Cab("FK_EMPRESA")->SetAsVariant(qPed.FieldByName(S("FK_EMPRESA")).Value());
            Cab("FK_CADASTRO")->SetAsVariant(qPed.FieldByName(S("FK_CADASTRO")).Value());
            if (!qPed.FieldByName(S("FK_TRANSPORTADORA")).IsNull())
                Cab("FK_TRANSPORTADORA")->SetAsVariant(qPed.FieldByName(S("FK_TRANSPORTADORA")).Value());
            if (const TAbsField *v = qPed.FindField(S("QUANTIDADE_VOLUME")); v && !v->IsNull())
                Cab("QUANTIDADE")->SetAsVariant(v->Value());
            if (const TAbsField *e = qPed.FindField(S("ESPECIE")))
                Cab("ESPECIE")->SetAsString(e->AsString());
            Cab("FK_PEDIDO")->SetAsInteger(Pedido);
            // A missing column, a null and a 0 all become 2; any other code is copied unchanged.
            const TAbsField *lFrete = qPed.FindField(S("FRETE_POR_CONTA"));
            Cab("FRETE_POR_CONTA")->SetAsInteger(lFrete && !lFrete->IsNull() && lFrete->AsInteger() != 0
                                                     ? lFrete->AsInteger()
                                                     : 2);
            // The further invoices of a split order take the CFOP the first one got.
            if (Cab("FK_CFOP")->IsNull() && !lCfop.IsNull())
                Cab("FK_CFOP")->SetAsVariant(lCfop);
            while (Cab("FK_CFOP")->IsNull()) {
                TPortaMensagem::Avisar(S("A Nota está sem CFOP, selecione um para continuar !"));
                const qint32 c = TPZ_Consulta::CFOP();
                // Leaving the lookup gives the import up; nothing of it stays.
                if (c == 0)
                    throw EAbort(QString());
                Cab("FK_CFOP")->SetAsInteger(c);
            }
            // Read after the loop, so it cannot be null here. A CFOP picked by hand for the first
            // of three invoices is not asked for again.
            lCfop = Cab("FK_CFOP")->AsVariant();
            if ((lKind == TpPedTp_Venda || lKind == TpPedTp_DevVenda) && GSysCfg())
                Cab("FK_TABELA_PRECO")->SetAsInteger(GSysCfg()->Geral()->Venda()->TabelaPrecoId);
            // The calculator is obtained, not created here, so it may still hold another caller's
            // values. These are set from the header just filled, before the first item needs them.
            lCalc->SetEmpresaId(Cab("FK_EMPRESA")->AsInteger());
            lCalc->SetClienteId(Cab("FK_CADASTRO")->AsInteger());
            lCalc->SetDataCompetencia(b->GetDateTime());
            // Continues from the total the header already has: an invoice at 100.00 that receives
            // 2 x 50.00 ends at 200.00.
            double lTotalProduto = Cab("TOTAL_PRODUTO")->IsNull() ? 0.0 : Cab("TOTAL_PRODUTO")->AsFloat();
            // Next runs after the 400th item and the count then ends the loop, so the cursor rests
            // on item 401 for the next invoice.
            for (int lNaNota = 0; !qItens.Eof() && lNaNota < kItensPorNota; ++lNaNota, qItens.Next()) {
                it->Incluir();
                const auto Item = [it](const char *c) { return it->Campo(S(c)); };
                const Variant lProduto = qItens.FieldByName(S("FK_PRODUTO")).Value();
                const std::vector<Variant> p = b->GetLookup(lProduto, S("ID"), S("PRODUTO"),
                                                            QStringList{S("STATUS"), S("DESCRICAO")}, QString(),
                                                            t.get(), false);
                // One inactive product stops the whole import, not just its line. A null STATUS
                // passes as active.
                if (!p.at(0).IsNull() && p.at(0).AsInteger() == 1)
                    throw TExceptionValidacao(S("O Produto: ") + lProduto.AsString() + S(" - ") + p.at(1).AsString() +
                                              S(" está Inativo"));
                Item("FK_PRODUTO")->SetAsVariant(lProduto);
                if (const TAbsField *c = qItens.FindField(S("FK_CODIGO_BARRA")); c && !c->IsNull() && c->AsInteger() != 0)
                    Item("FK_CODIGO_BARRA")->SetAsVariant(c->Value());
                if (const TAbsField *d = qItens.FindField(S("FK_ITEM_DESCRICAO")); d && !d->IsNull())
                    Item("FK_ITEM_DESCRICAO")->SetAsVariant(d->Value());
                const double lQtde = Valor(qItens, "QUANTIDADE");
                const double lUnit = Valor(qItens, "VALOR_UNITARIO");
                Item("QUANTIDADE")->SetAsFloat(lQtde);
                Item("VALOR_UNITARIO")->SetAsFloat(lUnit);
                Item("DESCONTO_VALOR")->SetAsFloat(Valor(qItens, "VALOR_DESCONTO"));
                Item("ACRESCIMO_VALOR")->SetAsFloat(Valor(qItens, "VALOR_ACRESCIMO"));
                Item("IPI_VALOR")->SetAsFloat(Valor(qItens, "VALOR_IPI"));
                Item("IPI_PERCENTUAL")->SetAsFloat(Valor(qItens, "PERCENTUAL_IPI"));
                Item("FRETE_VALOR")->SetAsFloat(Valor(qItens, "FRETE_VALOR"));
                Item("SEGURO_VALOR")->SetAsFloat(Valor(qItens, "SEGURO_VALOR"));
                // Gross amount: 10 units at 5.00 with a discount of 3.00 add 50.00. Discount,
                // surcharge, IPI, freight and insurance stay out of this total.
                lTotalProduto += lQtde * lUnit;
                TFiscalItemRec r;
                // The kind's number is its bit position in the set: kind 3 tests 1 << 3 = 8. A
                // kind outside the set leaves a default record, and the choices below then fall
                // back on that.
                if ((TOtr_FiscalTributoCalculo::TiposCalculados & (TTipoPedidoTipos(1) << lKind)) != 0) {
                    r.ProdutoId = lProduto.AsInteger();
                    r.Qtde = lQtde;
                    r.ValorUnitario = lUnit;
                    r.AcrescimoValor = Item("ACRESCIMO_VALOR")->AsFloat();
                    r.DescontoValor = Item("DESCONTO_VALOR")->AsFloat();
                    r.IPIAliquota = Item("IPI_PERCENTUAL")->AsFloat();
                    r.IPIValor = Item("IPI_VALOR")->AsFloat();
                    // The unit comes from the invoice item being edited, not from the order's row.
                    if (const TField *u = it->DtSet()->FindField(S("FK_PRODUTO_UNIDADE")); u && !u->IsNull())
                        r.UnidadeID = u->AsInteger();
                    try {
                        lCalc->SetTipoPedido(lTipoPedido.AsInteger());
                        lCalc->GetFiscalItemTributo(r, lKind);
                    } catch (const Exception &E) {
                        // A failed calculation does not stop the import. The operator is told when
                        // there is a text, and the ST figures are zeroed so that partial results
                        // are not used; values the order brings can still fill them below.
                        if (!E.Message().trimmed().isEmpty())
                            TPortaMensagem::Avisar(E.Message());
                        r.IVAAliquota = 0;
                        r.SubstTribBase = 0;
                        r.SubstTribValor = 0;
                    }
                } else {
                    r = TFiscalItemRec{};
                }
                const bool lCompraRemessa = lKind == TpPedTp_Compra || lKind == TpPedTp_Remessa;
                // Calculated figures below zero are written as 0: -1.50 becomes 0.
                const auto Calc = [](double v) { return v > 0 ? v : 0.0; };
                const double lBaseST = Valor(qItens, "SUBS_TRIB_BASE");
                // The order's base wins only if it is still above zero at two decimals: 0.004
                // counts as none and gives way to the calculated base. The winner is stored
                // unrounded.
                Item("SUBS_TRIB_BASE")->SetAsFloat(TPZ_Numeric::Arredondar(lBaseST, 2, false) > 0 ? lBaseST : Calc(r.SubstTribBase));
                // The value follows the base: an order with base 100.00 and value 0 writes 0, not
                // the calculated value. Without a base, an order value of 12.00 is kept for a
                // purchase or a TpPedTp_Remessa, while other kinds take the calculated one.
                Item("SUBS_TRIB_VALOR")->SetAsFloat(
                    TPZ_Numeric::Arredondar(lBaseST, 2, false) > 0 || (lCompraRemessa && Valor(qItens, "SUBS_TRIB_VALOR") > 0)
                        ? Valor(qItens, "SUBS_TRIB_VALOR")
                        : Calc(r.SubstTribValor));
                const double lFcpBase = Valor(qItens, "FCP_ST_BASE");
                Item("FCP_ST_BASE")->SetAsFloat(TPZ_Numeric::Arredondar(lFcpBase, 2, false) > 0 ? lFcpBase : Calc(r.FCPSTBase));
                const double lFcpValor = Valor(qItens, "FCP_ST_VALOR");
                // Unlike the ST value, this one is judged by its own amount and not by its base.
                // Purchases and TpPedTp_Remessa keep even an amount that rounds to zero, such as
                // 0.004.
                Item("FCP_ST_VALOR")->SetAsFloat(TPZ_Numeric::Arredondar(lFcpValor, 2, false) > 0 || (lCompraRemessa && lFcpValor > 0)
                                                     ? lFcpValor
                                                     : Calc(r.FCPSTValor));
                const double lIva = Valor(qItens, "IVA_PERCENTUAL");
                Item("IVA_PERCENTUAL")->SetAsFloat(TPZ_Numeric::Arredondar(lIva, 2, false) > 0 ? lIva : Calc(r.IVAAliquota));
                // Has to follow the choices above, since it overrides both the order's values and
                // the calculated ones when the order type does not have REMESSA_CALCULA_ST at "S".
                if (lKind == TpPedTp_Remessa && !lRemessaST)
                    for (const char *c : {"SUBS_TRIB_BASE", "SUBS_TRIB_VALOR", "FCP_ST_BASE", "FCP_ST_VALOR",
                                          "IVA_PERCENTUAL"})
                        Item(c)->SetAsFloat(0);
                // Only for invoices with EMISSAO_TIPO 0. It comes before the loop below, which
                // asks the operator whenever the key is still null.
                if ((lKind == TpPedTp_Transferencia || (lKind == TpPedTp_Remessa && lRemessaST)) &&
                    Cab("EMISSAO_TIPO")->AsInteger() == 0)
                    Item("LKP_SITUACAO_TRIB")->SetAsString(S("000"));
                while (Item("FK_SITUACAO_TRIB")->IsNull()) {
                    TPortaMensagem::Avisar(S("O Item ") + Item("LKP_PRODUTO")->AsString() +
                                        S("\rEstá sem situação tributaria , selecione uma Sit. Tributaria para "
                                          "continuar !"));
                    const qint32 c = TPZ_Consulta::SituacaoTributaria();
                    // Giving up on one item abandons the entire import, as with the CFOP.
                    if (c == 0)
                        throw EAbort(QString());
                    Item("FK_SITUACAO_TRIB")->SetAsInteger(c);
                }
                it->Gravar();
            }
            // Summed in a local and written once after the last item, replacing whatever the
            // header holds by then.
            Cab("TOTAL_PRODUTO")->SetAsFloat(lTotalProduto);
            // The ID is read after the save. For a single invoice none of this runs, so
            // NotasGeradas stays empty and no message follows.
            if (FMultiplasNotasGeradas) {
                n->Gravar();
                n->SendToDB();
                const qint32 lId = n->Campo(S("ID"))->AsInteger();
                FNotasGeradas << lId;
                lGeradas << S("Código: ") + QString::number(lId);
            }
        }
        if (!lGeradas.isEmpty())
            TPortaMensagem::Avisar(S("Multiplas notas geradas devido ao limite de itens por nota.\r") +
                                lGeradas.join(QLatin1Char('\r')));
        qItens.Close();
        qPed.Close();
        t->Commit();
    } catch (...) {
        // The exception may arrive when the transaction has already ended, hence the test. It is
        // then rethrown, so the caller also receives the EAbort of an abandoned lookup.
        if (t->InTransaction())
            t->Rollback();
        n->SetImportandoDados(false);
        throw;
    }
    n->SetImportandoDados(false);
}
