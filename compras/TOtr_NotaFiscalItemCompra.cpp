#include "compras/TOtr_NotaFiscalItemCompra.h"

#include "TDadosGerais.h"
#include "TAbsDtSet.h"
#include "TDtSetTemp.h"
#include "uT_ConfiguracaoTipos.h"
#include "TPZ_Numeric.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "pedido/uT_Pedido.h"

namespace {

QString S(const char *p)
{
    return QString::fromUtf8(p);
}

double R(double x)
{
    return TPZ_Numeric::Arredondar(x, 2, true);
}

}  // namespace

bool TOtr_NotaFiscalItemCompra::PrecoImportacao(const std::function<double(const char *)> &C,
                                                TOtr_AdicionaProdFornecedor &a)
{
    const double Q = C("QUANTIDADE");
    const double VU = C("VALOR_UNITARIO");
    if (Q == 0 || VU <= 0)
        return false;
    a.PrecoCompraBruto = VU;
    double N = VU - VU * C("DESCONTO_PERCENTUAL") / 100 + VU * C("ACRESCIMO_PERCENTUAL") / 100;
    N += R(C("IPI_VALOR") / Q);
    N += C("FRETE_VALOR") / Q + C("SEGURO_VALOR") / Q + R(C("SUBS_TRIB_VALOR") / Q) + C("ACRESCIMO_VALOR") / Q +
         C("OUTRAS_IPI_VALOR") / Q + C("OUTRAS_ST_VALOR") / Q + R(C("FCP_ST_VALOR") / Q) + C("IPI_VALOR_DEVOL") / Q +
         C("ICMS_VALOR") / Q + C("COFINS_VALOR") / Q + C("PIS_VALOR") / Q + C("OUTRAS_MARINHA_MERCANTE_VALOR") / Q +
         C("OUTRAS_ANTIDUMPING_VALOR") / Q + C("ICMS_DESONERADO_VALOR") / Q + C("II_VALOR") / Q +
         C("SISCOMEX_VALOR") / Q;
    a.PrecoCompraLiquido = N;
    const int lCasasIPI = DadosGerais ? DadosGerais->CasasDecimaisIPI() : 2;
    a.PercentualIPI = TPZ_Numeric::Arredondar(C("IPI_PERCENTUAL"), lCasasIPI, true);
    a.IPIValor = R(C("IPI_VALOR") / Q);
    // Freight and insurance enter here as item totals, not per unit.
    const double E = N - R(C("FRETE_VALOR")) - R(C("SEGURO_VALOR")) - R(C("FCP_ST_VALOR") / Q) -
                     R(C("SUBS_TRIB_VALOR") / Q) - R(C("IPI_VALOR") / Q) - VU;
    a.PercentualAcresc = R(C("ACRESCIMO_PERCENTUAL")) + (E > 0 ? E * 100 / VU : 0);
    a.PercentualDesc_1 = R(C("DESCONTO_PERCENTUAL"));
    a.PercentualDesc_2 = 0;
    a.ICMSStUnitario = R(C("SUBS_TRIB_VALOR") / Q);
    a.FCPStValor = R(C("FCP_ST_VALOR") / Q);
    a.Frete = R(C("FRETE_VALOR"));
    a.Seguro = R(C("SEGURO_VALOR"));
    a.CBS = R(C("CBS_VALOR") / Q);
    a.IBS_UF = R(C("IBS_UF_VALOR") / Q);
    a.IBS_MUN = R(C("IBS_MUN_VALOR") / Q);
    a.ISEL = R(C("IS_VALOR") / Q);
    a.OrigemAlteracao = TCustoOrigem_ImpNotaFiscal;
    return true;
}

void TOtr_NotaFiscalItemCompra::AposEnviarItem(TMov_NotaFiscalItem *pItem, int pRegStatus)
{
    if (pRegStatus != RegSt_Inserting && pRegStatus != RegSt_Editing)
        return;
    TMov_NotaFiscal *n = pItem->Nota();
    if (!n || n->Campo(S("LKP_TP_TIPO"))->AsInteger() != TpPedTp_Importacao)
        return;
    TOtr_AdicionaProdFornecedor a(pItem);
    a.FornecedorID = n->Campo(S("FK_CADASTRO"))->AsInteger();
    a.ProdutoID = pItem->Campo(S("FK_PRODUTO"))->AsInteger();
    const auto C = [pItem](const char *c) {
        TField *f = pItem->DtSet()->FindField(S(c));
        return f && !f->IsNull() ? f->AsFloat() : 0.0;
    };
    if (PrecoImportacao(C, a))
        a.Execute();
}

void TOtr_NotaFiscalItemCompra::Instalar()
{
    TMov_NotaFiscalItem::AposEnviarItem() = &TOtr_NotaFiscalItemCompra::AposEnviarItem;
}
