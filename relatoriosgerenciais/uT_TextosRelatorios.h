#pragma once
#include <QString>
#include <QStringList>

// The texts the management reports print for coded columns, and what they print
// for a code outside their list: the code itself.
namespace TextosRelatorios {

// "1 - Contribuinte ICMS" for 1, 2 and 9; any other code as its number.
QString ContribuinteIcms(const QString &pValor);
// Regime 0 to 4; another code as its number.
QString RegimeApuracao(const QString &pValor);
// Freight terms 1 to 6; 0 or empty prints nothing, another code its number.
QString FretePorConta(const QString &pValor);
// The stock options of the product reports, 0 to 5.
const QStringList &ProdutoEstoque();
// What the product-tax subtitle says of each stock option.
const QStringList &ProdutoEstoqueSubTitulo();
// The web address the layouts print.
inline QString Site()
{
    return QStringLiteral("www.zelnar.com.br");
}

}  // namespace TextosRelatorios
