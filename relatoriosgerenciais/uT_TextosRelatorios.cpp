/*
 * Turns codes that arrive as text into the wording the reports print, and holds the two lists of
 * stock option texts. The code lookups trim the text and read it as a number; text that is no
 * number comes back unchanged. Their wording comes from the lists of CadastroTextos and
 * PedidoTextos, while the stock lists are built here on the first call and handed out by
 * reference.
 */
#include "relatoriosgerenciais/uT_TextosRelatorios.h"

#include "pedido/uT_Pedido.h"
#include "pessoas/uT_CadastroTextos.h"

namespace {

// The entry pValor names in pLista (pPrimeiro the code of its first entry), else the code as typed.
QString Entrada(const QStringList &pLista, const QString &pValor, int pPrimeiro)
{
    bool lOk = false;
    const int n = pValor.trimmed().toInt(&lOk);
    if (!lOk)
        return pValor;
    // With pPrimeiro 1, "3" reads index 2, while "0" gives -1 and prints as "0". A number outside
    // the list is written afresh, so " 07 " prints as "7".
    const int i = n - pPrimeiro;
    return i >= 0 && i < pLista.size() ? pLista.at(i) : QString::number(n);
}

}  // namespace

namespace TextosRelatorios {

QString ContribuinteIcms(const QString &pValor)
{
    // The position here is the index in the ContribuinteICMS list, so code 9 reads entry 2; both
    // have to keep the same order.
    static const int kCodigos[] = {1, 2, 9};
    bool lOk = false;
    const int n = pValor.trimmed().toInt(&lOk);
    for (int i = 0; lOk && i < 3; ++i)
        if (kCodigos[i] == n)
            return CadastroTextos::ContribuinteICMS().at(i);
    return pValor;
}

QString RegimeApuracao(const QString &pValor)
{
    return Entrada(CadastroTextos::RegimeApuracao(), pValor, 0);
}

QString FretePorConta(const QString &pValor)
{
    // Zero has to be caught before the lookup, which starts at 1 and would print the "0" itself.
    if (pValor.trimmed().isEmpty() || pValor.trimmed() == QLatin1String("0"))
        return QString();
    return Entrada(PedidoTextos::FretePorContaCurto(), pValor, 1);
}

const QStringList &ProdutoEstoque()
{
    static const QStringList l{QStringLiteral("Todos"),
                               QStringLiteral("Somente Positivos"),
                               QStringLiteral("Somente Negativos"),
                               QStringLiteral("Todos - Calcular Estoque"),
                               QStringLiteral("Somente Positivos - Calcular Estoque"),
                               QStringLiteral("Somente Negativos - Calcular Estoque")};
    return l;
}

// Runs parallel to ProdutoEstoque: the same index is the same option, and 3 to 5 are the
// calculated forms of 0 to 2.
const QStringList &ProdutoEstoqueSubTitulo()
{
    static const QStringList l{QStringLiteral("Todos os produtos"),
                               QStringLiteral("Produtos com estoque positivo"),
                               QStringLiteral("Produtos com estoque negativo"),
                               QStringLiteral("Todos os produtos (estoque cálculado)"),
                               QStringLiteral("Produtos com estoque (cálculado) positivo"),
                               QStringLiteral("Produtos com estoque (cálculado) negativo")};
    return l;
}

}  // namespace TextosRelatorios
