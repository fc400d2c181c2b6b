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

const QStringList &TextosSimNao()
{
    static const QStringList l = Coluna(kSimNao, &TCodigoTexto<bool>::Texto);
    return l;
}
