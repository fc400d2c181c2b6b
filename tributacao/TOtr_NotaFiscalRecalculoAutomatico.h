#pragma once
#include <QString>
#include <QtGlobal>

#include "Variant.h"
#include "enums/TNotaFiscalOperacaoFinalidade.h"

class TAbsTransaction;
class TBaseSistema;

// The 126 values of an invoice item's tax answer, in the answer's order: each
// is the column R_<name> of GET_IMPOSTOS_NOTA_FISCAL and, in the item, the column
// <name> (TRIBREG_ ones go to TRIBREGULAR_).
#define ZELNAR_IMPOSTOS_ITEM(X) \
    X(FK_CFOP, Inteiro) \
    X(ICMS_PERCENTUAL, Real) \
    X(ICMS_REDUCAO, Real) \
    X(ICMS_BASE, Real) \
    X(ICMS_VALOR, Real) \
    X(ISENTAS_VALOR, Real) \
    X(OUTRAS_VALOR, Real) \
    X(IVA_PERCENTUAL, Real) \
    X(SUBS_TRIB_BASE, Real) \
    X(SUBS_TRIB_VALOR, Real) \
    X(SUBS_TRIB_RET_ANT_BASE, Real) \
    X(SUBS_TRIB_RET_ANT_VALOR, Real) \
    X(IPI_CST, Texto) \
    X(IPI_PERCENTUAL, Real) \
    X(IPI_VALOR, Real) \
    X(ICMS_SIMPLES_NACIONAL_PERC, Real) \
    X(ICMS_SIMPLES_NACIONAL_BASE, Real) \
    X(ICMS_SIMPLES_NACIONAL_VALOR, Real) \
    X(ICMS_PERCENTUAL_ALIQ_INTERNA, Real) \
    X(PIS_CST, Texto) \
    X(PIS_ALIQUOTA, Real) \
    X(PIS_VALOR, Real) \
    X(COFINS_CST, Texto) \
    X(COFINS_ALIQUOTA, Real) \
    X(COFINS_VALOR, Real) \
    X(SISCOMEX_ALIQUOTA, Real) \
    X(SISCOMEX_VALOR, Real) \
    X(ISS_PERCENTUAL, Real) \
    X(COFINS_BASE, Real) \
    X(PIS_BASE, Real) \
    X(IPI_BASE, Real) \
    X(II_BASE, Real) \
    X(II_VALOR, Real) \
    X(IOF_VALOR, Real) \
    X(II_PERCENTUAL, Real) \
    X(FRETE_VALOR, Real) \
    X(SEGURO_VALOR, Real) \
    X(CSOSN, Texto) \
    X(SUBS_TRIB_BASE_PERC_RED, Real) \
    X(ICMS_ALIQUOTA_DIFERIMENTO, Real) \
    X(ICMS_VALOR_DIFERIMENTO, Real) \
    X(ICMS_TIPO_DIFERIMENTO, Byte) \
    X(SUBS_TRIB_TIPO, Byte) \
    X(SUBS_TRIB_PAUTA_VALOR, Real) \
    X(FK_CODIGO_ENQUADRAMENTO_IPI, Inteiro) \
    X(PICMS_BC_UF_DEST, Real) \
    X(PICMS_CP_AL_UF_DEST, Real) \
    X(PICMS_CP_VL_UF_DEST, Real) \
    X(PICMS_ICMS_AL_UF_DEST, Real) \
    X(PICMS_ICMS_AL_INTEST, Real) \
    X(PICMS_ICMS_PAR_AL, Real) \
    X(PICMS_ICMS_VL_DEST, Real) \
    X(PICMS_ICMS_VL_REMT, Real) \
    X(PICMS_ICMS_VL_DIF, Real) \
    X(PICMS_ICMS_VL_PAR_DEST, Real) \
    X(PICMS_ICMS_VL_PAR_REMT, Real) \
    X(PICMS_BC_UF_REMT, Real) \
    X(ICMS_OR_BASE, Real) \
    X(ICMS_OR_CST, Texto) \
    X(ICMS_OR_PERCENTUAL, Real) \
    X(ICMS_OR_VALOR, Real) \
    X(FCP_BASE, Real) \
    X(FCP_ALIQUOTA, Real) \
    X(FCP_VALOR, Real) \
    X(FCP_ST_BASE, Real) \
    X(FCP_ST_ALIQUOTA, Real) \
    X(FCP_ST_VALOR, Real) \
    X(ICMS_ALIQ_CONS, Real) \
    X(FCP_ST_RET_BASE, Real) \
    X(FCP_ST_RET_ALIQUOTA, Real) \
    X(FCP_ST_RET_VALOR, Real) \
    X(ICMS_EF_PERC_RED_BC, Real) \
    X(ICMS_EF_BC, Real) \
    X(ICMS_EF_PERCENTUAL, Real) \
    X(ICMS_EF_VALOR, Real) \
    X(SUBS_TRIB_BASE_DEST, Real) \
    X(SUBS_TRIB_VALOR_DEST, Real) \
    X(VICMS_SUBSTITUTO, Real) \
    X(ICMS_DESONERADO_VALOR, Real) \
    X(ICMS_DESONERADO_TIPO, ByteSinal) \
    X(QBCMONORET, Real) \
    X(ADREMICMSRET, Real) \
    X(VICMSMONORET, Real) \
    X(FCP_ALIQUOTA_DIFERIMENTO, Real) \
    X(FCP_VALOR_DIFERIMENTO, Real) \
    X(FCP_EF_VALOR, Real) \
    X(CREDPRESUMIDO_TIPO, Byte) \
    X(CREDPRESUMIDO_CODIGO, Texto) \
    X(CREDPRESUMIDO_PERCENTUAL, Real) \
    X(CREDPRESUMIDO_VALOR, Real) \
    X(IS_CST, Texto) \
    X(IS_CCLASSTRIBIS, Texto) \
    X(IS_BC, Real) \
    X(IS_PERCENTUAL, Real) \
    X(IS_PERCENTUAL_ESPEC, Real) \
    X(IS_VALOR, Real) \
    X(TOTAL_ITEM_RTC, Real) \
    X(RTC_CST, Texto) \
    X(RTC_CCLASSTRIB, Texto) \
    X(RTC_BC, Real) \
    X(IBS_UF_PERCENTUAL, Real) \
    X(IBS_UF_DIF_PERCENTUAL, Real) \
    X(IBS_UF_DIF_VALOR, Real) \
    X(IBS_UF_RED_ALIQUOTA, Real) \
    X(IBS_UF_EFETIVA_ALIQUOTA, Real) \
    X(IBS_UF_VALOR, Real) \
    X(IBS_MUN_PERCENTUAL, Real) \
    X(IBS_MUN_DIF_PERCENTUAL, Real) \
    X(IBS_MUN_DIF_VALOR, Real) \
    X(IBS_MUN_RED_ALIQUOTA, Real) \
    X(IBS_MUN_EFETIVA_ALIQUOTA, Real) \
    X(IBS_MUN_VALOR, Real) \
    X(CBS_PERCENTUAL, Real) \
    X(CBS_DIF_PERCENTUAL, Real) \
    X(CBS_DIF_VALOR, Real) \
    X(CBS_RED_ALIQUOTA, Real) \
    X(CBS_EFETIVA_ALIQUOTA, Real) \
    X(CBS_VALOR, Real) \
    X(TRIBREG_CST, Texto) \
    X(TRIBREG_IBS_UF_PERCENTUAL, Real) \
    X(TRIBREG_IBS_UF_VALOR, Real) \
    X(TRIBREG_IBS_MUN_PERCENTUAL, Real) \
    X(TRIBREG_IBS_MUN_VALOR, Real) \
    X(TRIBREG_CBS_PERCENTUAL, Real) \
    X(TRIBREG_CBS_VALOR, Real) \
    X(TRIBREG_CCLASSTRIB, Texto)

// What goes to the procedure: the invoice header's and the item's values.
struct TDadosRequisicao {
    qint32 Empresa = 0;
    qint32 Cliente = 0;
    qint32 TipoPedido = 0;
    TNotaFiscalOperacaoFinalidade OpFinalidade = NtFsOp_OperacaoNormalSt;
    qint32 Produto = 0;
    double ValorUnitario = 0;
    double Quantidade = 0;
    double ValorAcrescimo = 0;
    double ValorDesconto = 0;
    double ValorFrete = 0;
    double ValorSeguro = 0;
    double IpiPercentual = 0;
    double IpiValor = 0;
};

namespace ImpostosItem {
using Real = double;
using Texto = QString;
using Inteiro = qint32;
using Byte = quint8;
using ByteSinal = qint8;
}  // namespace ImpostosItem

struct TImpostosItem {
    bool Erro = false;
#define ZELNAR_CAMPO(nome, tipo) ImpostosItem::tipo nome{};
    ZELNAR_IMPOSTOS_ITEM(ZELNAR_CAMPO)
#undef ZELNAR_CAMPO
};

// The taxes of invoice items from GET_IMPOSTOS_NOTA_FISCAL, copied into the
// item entity. The thirteen values are bound parameters, and a walk over an
// invoice's items prepares its statement once.
class TOtr_NotaFiscalRecalculoAutomatico {
public:
    TOtr_NotaFiscalRecalculoAutomatico() = delete;

    static TImpostosItem getImpostosItem(TAbsTransaction *pTransaction, const TDadosRequisicao &pDados);
    // Fills the current row of pItem (already in edit or insert); an answer in
    // error leaves it as it is. The item keeps its own IPI rate and amount.
    static void Execute(TBaseSistema *pNota, TBaseSistema *pItem);
    // Every row from the first: edited, filled and posted; the walk stops at the
    // first answer in error.
    static void ExecuteAll(TBaseSistema *pNota, TBaseSistema *pItem);

    // The conversions of the answer's columns: null or blank is 0 or empty; a
    // number delivered as text may carry a decimal comma; what does not parse is 0.
    static double ValorReal(const Variant &pValor);
    static qint32 ValorInteiro(const Variant &pValor);
    static QString ValorTexto(const Variant &pValor);
    // The request from the current rows of the invoice and item entities.
    static TDadosRequisicao Requisicao(TBaseSistema *pNota, TBaseSistema *pItem);
    // The answer into the item's 124 columns.
    static void Preencher(TBaseSistema *pItem, const TImpostosItem &pImpostos);
};
