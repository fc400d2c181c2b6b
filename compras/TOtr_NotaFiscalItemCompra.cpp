/*
 * Carries the values of a written invoice item over to the product, the supplier's price and the
 * import declaration. Instalar hangs AposEnviarItem on TMov_NotaFiscalItem; from then on it
 * decides by invoice type, entry date and write status which of the steps apply. The steps read
 * the item through one function that gives 0 for a missing or null field, so they test for values
 * above zero instead of for presence. Nothing is kept between calls.
 */
#include "compras/TOtr_NotaFiscalItemCompra.h"

#include "Auxiliares.h"
#include "TDadosGerais.h"
#include "DateUtils.h"
#include "TAbsDataBase.h"
#include "produto/TOtr_UpdateProdutoSubsTrib.h"
#include "tributacao/T_ProdutoFiscal.h"
#include "TAbsDtSet.h"
#include "TDtSetTemp.h"
#include "uT_ConfiguracaoTipos.h"
#include "TPZ_Numeric.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "pedido/uT_Pedido.h"
#include "enums/TMercadoriaOrigem.h"

bool TOtr_NotaFiscalItemCompra::PrecoImportacao(const std::function<double(const char *)> &C,
                                                TOtr_AdicionaProdFornecedor &a)
{
    const double Q = C("QUANTIDADE");
    const double VU = C("VALOR_UNITARIO");
    // Both tests come before the first assignment, so a refused item leaves the target untouched.
    // They also cover the later divisions by Q and by VU.
    if (Q == 0 || VU <= 0)
        return false;
    a.PrecoCompraBruto = VU;
    // Discount and increase are both taken from the unit price, not one after the other: 100 with
    // 10% off and 5% on gives 95, not 94.50.
    double N = VU - VU * C("DESCONTO_PERCENTUAL") / 100 + VU * C("ACRESCIMO_PERCENTUAL") / 100;
    // IPI, ST and FCP ST enter the net cost already rounded to cents per unit, because the same
    // rounded amounts are taken out again below for the increase percentage. The other shares keep
    // their full precision.
    N += TPZ_Numeric::Arredondar(C("IPI_VALOR") / Q, 2);
    N += C("FRETE_VALOR") / Q + C("SEGURO_VALOR") / Q + TPZ_Numeric::Arredondar(C("SUBS_TRIB_VALOR") / Q, 2) + C("ACRESCIMO_VALOR") / Q +
         C("OUTRAS_IPI_VALOR") / Q + C("OUTRAS_ST_VALOR") / Q + TPZ_Numeric::Arredondar(C("FCP_ST_VALOR") / Q, 2) + C("IPI_VALOR_DEVOL") / Q +
         C("ICMS_VALOR") / Q + C("COFINS_VALOR") / Q + C("PIS_VALOR") / Q + C("OUTRAS_MARINHA_MERCANTE_VALOR") / Q +
         C("OUTRAS_ANTIDUMPING_VALOR") / Q + C("ICMS_DESONERADO_VALOR") / Q + C("II_VALOR") / Q +
         C("SISCOMEX_VALOR") / Q;
    a.PrecoCompraLiquido = N;
    const int lCasasIPI = DadosGerais ? DadosGerais->CasasDecimaisIPI() : 2;
    a.PercentualIPI = TPZ_Numeric::Arredondar(C("IPI_PERCENTUAL"), lCasasIPI, true);
    a.IPIValor = TPZ_Numeric::Arredondar(C("IPI_VALOR") / Q, 2);
    // Freight and insurance enter here as item totals, not per unit.
    const double E = N - TPZ_Numeric::Arredondar(C("FRETE_VALOR"), 2) - TPZ_Numeric::Arredondar(C("SEGURO_VALOR"), 2) - TPZ_Numeric::Arredondar(C("FCP_ST_VALOR") / Q, 2) -
                     TPZ_Numeric::Arredondar(C("SUBS_TRIB_VALOR") / Q, 2) - TPZ_Numeric::Arredondar(C("IPI_VALOR") / Q, 2) - VU;
    // A positive rest E is turned into a percentage of the unit price: 5 on a price of 50 adds 10
    // points. A negative rest adds nothing, so it never lowers the increase.
    a.PercentualAcresc = TPZ_Numeric::Arredondar(C("ACRESCIMO_PERCENTUAL"), 2) + (E > 0 ? E * 100 / VU : 0);
    a.PercentualDesc_1 = TPZ_Numeric::Arredondar(C("DESCONTO_PERCENTUAL"), 2);
    a.PercentualDesc_2 = 0;
    a.ICMSStUnitario = TPZ_Numeric::Arredondar(C("SUBS_TRIB_VALOR") / Q, 2);
    a.FCPStValor = TPZ_Numeric::Arredondar(C("FCP_ST_VALOR") / Q, 2);
    a.Frete = TPZ_Numeric::Arredondar(C("FRETE_VALOR"), 2);
    a.Seguro = TPZ_Numeric::Arredondar(C("SEGURO_VALOR"), 2);
    a.CBS = TPZ_Numeric::Arredondar(C("CBS_VALOR") / Q, 2);
    a.IBS_UF = TPZ_Numeric::Arredondar(C("IBS_UF_VALOR") / Q, 2);
    a.IBS_MUN = TPZ_Numeric::Arredondar(C("IBS_MUN_VALOR") / Q, 2);
    a.ISEL = TPZ_Numeric::Arredondar(C("IS_VALOR") / Q, 2);
    a.OrigemAlteracao = TCustoOrigem_ImpNotaFiscal;
    return true;
}

// A date of 0 counts as no date and fails. The year is compared too, or March of last year would
// pass as this March.
bool TOtr_NotaFiscalItemCompra::NoMesCorrente(TDateTime pData, TDateTime pAgora)
{
    return pData != 0 && YearOf(pData) == YearOf(pAgora) && MonthOf(pData) == MonthOf(pAgora);
}

void TOtr_NotaFiscalItemCompra::ValoresSubsTrib(TMov_NotaFiscalItem *pItem, const TProdutoFiscalDetalhe &pFiscal,
                                                const std::function<double(const char *)> &C)
{
    // Everything below is divided by the quantity, so an item without one leaves the product's
    // reference values as they are.
    const double Q = C("QUANTIDADE");
    if (Q == 0)
        return;
    // Pairs the fields that play the same part in the two kinds of ST, so that one loop serves
    // both. The order of the members must match the rows of the table.
    struct TOrigemST {
        const char *Valor, *Base, *Aliquota, *Reducao, *Icms, *FcpValor, *FcpBase;
    };
    // The ST charged on this purchase, then the ST retained earlier (the later write wins).
    static constexpr TOrigemST kOrigens[] = {
        {"SUBS_TRIB_VALOR", "SUBS_TRIB_BASE", "ICMS_PERCENTUAL_ALIQ_INTERNA", "SUBS_TRIB_BASE_PERC_RED", "ICMS_VALOR",
         "FCP_ST_VALOR", "FCP_ST_BASE"},
        {"SUBS_TRIB_RET_ANT_VALOR", "SUBS_TRIB_RET_ANT_BASE", "ICMS_ALIQ_CONS", "ICMS_EF_PERC_RED_BC",
         "VICMS_SUBSTITUTO", "FCP_ST_RET_VALOR", "FCP_ST_RET_BASE"},
    };
    for (const TOrigemST &o : kOrigens) {
        if (C(o.Valor) <= 0)
            continue;
        // A fresh object for each source, so no value of the first one can be left in the second.
        TOtr_UpdateProdutoSubsTrib u(pItem);
        u.FProdutoID = pFiscal.ID;
        u.FFiscalGrupoID = pFiscal.FK_ProdutoFiscalGrupo;
        // Rate and reduction are percentages and go over unchanged. The amounts after them are
        // item totals: ST of 30.00 on 12 units is stored as 2.50.
        u.FALIQ_ICMS_FCP = C(o.Aliquota);
        u.FPERC_RED_ICMS_ST = C(o.Reducao);
        u.FVALOR_ICMS = C(o.Icms) / Q;
        u.FValorSubTrib = C(o.Valor) / Q;
        u.FBaseCalcSubTrib = C(o.Base) / Q;
        u.FValorFCPSubTrib = C(o.FcpValor) / Q;
        u.FBaseCalcFCPSubTrib = C(o.FcpBase) / Q;
        u.Atualizar();
    }
}

// Writes the item's import declaration, as an update when its row exists and as an insert
// otherwise. A data set that lacks one of the four fields is left alone.
void TOtr_NotaFiscalItemCompra::DeclaracaoImportacao(TMov_NotaFiscalItem *pItem)
{
    TAbsDtSet *d = pItem->DtSet();
    TField *lId = d->FindField(S("IMP_ID"));
    TField *lSequencia = d->FindField(S("IMP_SEQUENCIA"));
    TField *lAdicao = d->FindField(S("IMP_ADICAO"));
    TField *lValor = d->FindField(S("IMP_VALOR_ADUANEIRO"));
    if (!lId || !lSequencia || !lAdicao || !lValor)
        return;
    // Sequence and addition are tested for null, so a typed 0 counts as filled in; the customs
    // value must be above zero to count.
    if (lSequencia->IsNull() && lAdicao->IsNull() && lValor->AsFloat() <= 0)
        return;
    TAbsDataBase *b = pItem->DefTabela().DataBase;
    const Variant lItem = pItem->Campo(S("ID"))->AsVariant();
    // The key comes last in the update and in the insert alike, so one list of values fits the
    // placeholders of both.
    const auto lValores = [&](const Variant &pChave) {
        return std::vector<Variant>{lItem, lSequencia->AsVariant(), lAdicao->AsVariant(), lValor->AsVariant(), pChave};
    };
    // A key in IMP_ID is not enough, the row must be found as well. The lookup runs in the item's
    // transaction, so it also sees a row written earlier in the same save.
    if (!lId->IsNull() && !b->GetLookup(lId->AsVariant(), S("ID"), S("NOTA_FISCAL_ITEM_IMPORTACAO"), S("ID"), {},
                                        pItem->Transaction(), false)
                               .IsNull()) {
        b->ExecuteSQL(pItem->Transaction(),
                      S("update NOTA_FISCAL_ITEM_IMPORTACAO set FK_NOTA_FISCAL_ITEM = ?, NRO_SEQUENCIA = ?, "
                        "NRO_ADICAO = ?, VALOR_ADUANEIRO = ? where ID = ?"),
                      lValores(lId->AsVariant()));
        return;
    }
    // The new key stays in the item's row in memory; the row itself is written already.
    const qint32 lNovo = b->GetAutoIncrement(S("GEN_NOTA_FISCAL_ITEM_IMPORTACAO"));
    pItem->Editar();
    lId->SetAsInteger(lNovo);
    pItem->Gravar();
    // Runs in the item's transaction, so the declaration is undone together with the item if the
    // save fails.
    b->ExecuteSQL(pItem->Transaction(),
                  S("insert into NOTA_FISCAL_ITEM_IMPORTACAO (FK_NOTA_FISCAL_ITEM, NRO_SEQUENCIA, NRO_ADICAO, "
                    "VALOR_ADUANEIRO, ID) values (?, ?, ?, ?, ?)"),
                  lValores(Variant(lNovo)));
}

void TOtr_NotaFiscalItemCompra::AposEnviarItem(TMov_NotaFiscalItem *pItem, int pRegStatus)
{
    const auto C = [pItem](const char *c) {
        TField *f = pItem->DtSet()->FindField(S(c));
        return f && !f->IsNull() ? f->AsFloat() : 0.0;
    };
    TMov_NotaFiscal *n = pItem->Nota();
    // The import branch below reads n behind the type test alone, so -1 must stay outside the
    // values of the invoice types.
    const int lTipo = n ? n->Campo(S("LKP_TP_TIPO"))->AsInteger() : -1;
    const qint32 lProduto = pItem->Campo(S("FK_PRODUTO"))->AsInteger();
    const bool lMesCorrente =
        n && NoMesCorrente(n->Campo(S("DATA_SAIDA_ENTRADA"))->AsDateTime(), pItem->DefTabela().DataBase->GetDateTime());
    // Looked up only by the steps that need tax data. Both test lMesCorrente first, which is false
    // without an invoice, so n is valid here.
    const auto Fiscal = [&] {
        return T_ProdutoFiscal::GetDadosProdutoFiscal(lProduto, n->Campo(S("FK_EMPRESA"))->AsInteger());
    };

    // A purchase of this month gives the product its ST reference values, also for a deleted item.
    if (lMesCorrente && lTipo == TpPedTp_Compra && lProduto != 0 &&
        (C("SUBS_TRIB_VALOR") > 0 || C("SUBS_TRIB_RET_ANT_VALOR") > 0))
        ValoresSubsTrib(pItem, Fiscal(), C);

    // An import item with a price becomes the supplier's purchase price and moves the cost.
    if ((pRegStatus == RegSt_Inserting || pRegStatus == RegSt_Editing) && lTipo == TpPedTp_Importacao) {
        // No month is tested here: an import item of any date sets the price, unlike the ST and
        // origin steps. A deleted item does not get this far.
        TOtr_AdicionaProdFornecedor a(pItem);
        a.FornecedorID = n->Campo(S("FK_CADASTRO"))->AsInteger();
        a.ProdutoID = lProduto;
        if (PrecoImportacao(C, a))
            a.Execute();
    }

    if (pRegStatus != RegSt_Deleting)
        DeclaracaoImportacao(pItem);

    // An imported product of this month is of foreign origin from now on.
    if (lMesCorrente && lTipo == TpPedTp_Importacao && pRegStatus != RegSt_Deleting && lProduto != 0) {
        // An origin that already is one of the two direct imports stays, so the CAMEX one is not
        // replaced by the plain one. Without a fiscal group there is no record to aim the update
        // at.
        const TProdutoFiscalDetalhe f = Fiscal();
        if (f.OrigemMercadoria != MercOr_ImportacaoDireta && f.OrigemMercadoria != MercOr_ImportacaoDiretaCAMEX &&
            f.FK_ProdutoFiscalGrupo != 0) {
            TOtr_UpdateProdutoOrigem o(pItem);
            o.FProdutoID = lProduto;
            o.FFiscalGrupoID = f.FK_ProdutoFiscalGrupo;
            o.FOrigem = MercOr_ImportacaoDireta;
            o.Atualizar();
        }
    }
}

void TOtr_NotaFiscalItemCompra::Instalar()
{
    // There is one slot, so this replaces whatever was installed before. Items written earlier
    // than this call do not get the step.
    TMov_NotaFiscalItem::AposEnviarItem() = &TOtr_NotaFiscalItemCompra::AposEnviarItem;
}
