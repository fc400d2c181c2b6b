#include "ListasComuns.h"

const QStringList &UFsDasListas()
{
    static const QStringList l = [] {
        QStringList r;
        for (const auto &u : kUFsDasListas)
            r << QString::fromLatin1(u.Codigo);
        return r;
    }();
    return l;
}

const QStringList &TextosSimNao()
{
    static const QStringList l = [] {
        QStringList r;
        for (const auto &c : kSimNao)
            r << QString::fromUtf8(c.Texto);
        return r;
    }();
    return l;
}
