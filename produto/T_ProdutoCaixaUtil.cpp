/*
 * Turns a scanned box barcode into the unit's barcode and a factor, then converts the quantity
 * typed. Execute makes one joined lookup and Quantidade does the arithmetic on its result, which
 * can be passed on even when the code was no box.
 */
#include "produto/T_ProdutoCaixaUtil.h"

#include <QStringList>
#include <vector>

#include "Exception.h"
#include "TAbsDataBase.h"
#include "TBaseDadosPadrao.h"
#include "Variant.h"
#include "uT_TipoComumException.h"

T_ProdutoCaixaResult T_ProdutoCaixaUtil::Execute(const QString &pCodigoBarraPacote, TAbsDataBase *pBase)
{
    T_ProdutoCaixaResult r;
    TAbsDataBase *lBase = pBase ? pBase : TBaseDadosPadrao::BD();
    std::vector<Variant> l;
    try {
        l = lBase->GetLookup(Variant(pCodigoBarraPacote), QStringLiteral("PCB.CODIGO_BARRA"),
                             QStringLiteral("PRODUTO_CODIGO_CAIXA PCC\r"
                                            "inner join PRODUTO_CODIGO_BARRA PCB on (PCB.ID = PCC.FK_COD_BAR_CAIXA)\r"
                                            "inner join PRODUTO_CODIGO_BARRA PCB2 on (PCB2.ID = PCC.FK_COD_BAR_PRODUTO)"),
                             QStringList{QStringLiteral("PCB2.CODIGO_BARRA"), QStringLiteral("PCC.OPERACAO"),
                                         QStringLiteral("PCC.FATOR_CONVERSAO")},
                             {}, nullptr, false);
    } catch (const std::exception &E) {
        const auto *lE = dynamic_cast<const Exception *>(&E);
        throw TExceptionValidacao(lE ? lE->Message() : QString::fromUtf8(E.what()));
    }
    // Without a row, or with a null unit barcode, the result stays empty and Quantidade changes
    // nothing.
    if (l.size() < 3 || l[0].IsNull())
        return r;
    r.FCodigoBarra = VarToStr(l[0]);
    // Only 1 divides; null or another value multiplies.
    r.FOperacao = !l[1].IsNull() && l[1].AsInteger() == 1 ? TpFatorDivisao : TpFatorMultiplicacao;
    r.FFator = l[2].IsNull() ? 0 : l[2].AsDouble();
    return r;
}

double T_ProdutoCaixaUtil::Quantidade(const T_ProdutoCaixaResult &pCaixa, double pQuantidade)
{
    // 3 boxes with factor 12 give 36 when multiplied and 0.25 when divided; with factor 0 they
    // stay 3.
    if (pCaixa.FCodigoBarra.isEmpty() || pQuantidade <= 0 || pCaixa.FFator == 0)
        return pQuantidade;
    return pCaixa.FOperacao == TpFatorDivisao ? pQuantidade / pCaixa.FFator : pQuantidade * pCaixa.FFator;
}
