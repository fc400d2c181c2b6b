/*
 * Builds the call to GET_IMPOSTOS from the fields the screen has set, and formats the numeric
 * columns once the result is open. RetornaSQL fills FParametros, which AtribuirParametros then
 * hands to the statement, so it must run first.
 */
#include "produto/TCns_ProdutoSimularImpostos.h"

#include "TAbsMemDataSet.h"
#include "TField.h"

QString TCns_ProdutoSimularImpostos::RetornaSQL()
{
    // Without this, a second simulation would add its values to those of the first.
    FParametros.Limpar();
    // The procedure takes its arguments by position. A braced list is evaluated left to right, so
    // the parameters are created in that same order.
    const QStringList lArgumentos{
        FParametros.Novo(Variant(FEmpresa)),    FParametros.Novo(Variant(FClinte)),
        FParametros.Novo(Variant(FTipoPedido)), FParametros.Novo(Variant(FFinalidade)),
        FParametros.Novo(Variant(FProdutoID)),  FParametros.Novo(Variant(FValor)),
        // quantity 1, then surcharge, discount, freight and insurance 0
        QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
        FParametros.Novo(Variant(FPercentualIPI)),
        QStringLiteral("0"),  // IPI value
    };
    return QStringLiteral("select * from GET_IMPOSTOS(") + lArgumentos.join(QStringLiteral(", ")) + QLatin1Char(')');
}

void TCns_ProdutoSimularImpostos::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    TFields &f = DtSet()->Fields();
    for (int i = 0; i < f.Count(); ++i) {
        const TFieldType t = f[i]->DataType();
        if (t == ftFloat || t == ftCurrency || t == ftBCD || t == ftFMTBcd || t == ftInteger || t == ftSmallint
            || t == ftLargeint || t == ftExtended || t == ftSingle)
            f[i]->SetDisplayFormat(QStringLiteral(",0.00"));
    }
}
