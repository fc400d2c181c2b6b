#include "ListasComuns.h"

namespace {

// One column of a code list, in its order.
template <class L, std::size_t N>
QStringList Coluna(const L (&pLista)[N], const char *L::*pColuna)
{
    QStringList r;
    for (const L &l : pLista)
        r << QString::fromUtf8(l.*pColuna);
    return r;
}

}  // namespace

const QStringList &UFsDasListas()
{
    static const QStringList l = Coluna(kUFsDasListas, &TCodigoEnum<int>::Codigo);
    return l;
}

const QStringList &UFsEmOrdemAlfabetica()
{
    static const QStringList l = [] {
        QStringList r = UFsDasListas();
        r.sort();
        return r;
    }();
    return l;
}

bool UFDasListas(const QString &pUF, bool pComExterior)
{
    if (!pComExterior && pUF == QLatin1String("EX"))
        return false;
    for (const auto &u : kUFsDasListas)
        if (pUF == QLatin1String(u.Codigo))
            return true;
    return false;
}

const QStringList &TextosAtivoInativo()
{
    static const QStringList l{QStringLiteral("Ativo"), QStringLiteral("Inativo")};
    return l;
}

const QStringList &TextosAtivoInativoTodos()
{
    static const QStringList l = TextosAtivoInativo() + QStringList{QStringLiteral("Todos")};
    return l;
}

const QStringList &TextosSimNao()
{
    static const QStringList l = Coluna(kSimNao, &TCodigoTexto<bool>::Texto);
    return l;
}
