#pragma once
#include <QString>

#include <cstring>
#include <initializer_list>
#include <span>
#include <type_traits>

#include "DOZuCodigoLista.h"
#include "enums/TNumericoFiltro.h"

// A bank code table: the rows of one layout (TCodigoTexto: code, kind, text) and the
// defaults its Part gives for what no row holds. Lookups never raise. A kind may be an
// enumeration member or a text (document kinds are texts, compared without regard to case).
template <typename E>
struct TTabelaCodigosCnab {
    std::span<const TCodigoTexto<E>> Linhas;
    // Code of a kind without a row; null: the kind itself, when the kind is a text.
    const char *CodigoPadrao = nullptr;
    // Kind of a code without a row.
    E MembroPadrao{};
    // Text of a code or kind without a row.
    const char *TextoPadrao = "";

    static bool Igual(E A, E B)
    {
        if constexpr (std::is_same_v<E, const char *>)
            return QString::fromUtf8(A).compare(QString::fromUtf8(B), Qt::CaseInsensitive) == 0;
        else
            return A == B;
    }

    const TCodigoTexto<E> *LinhaDoMembro(E AMembro) const
    {
        for (const TCodigoTexto<E> &l : Linhas)
            if (Igual(l.Membro, AMembro))
                return &l;
        return nullptr;
    }
    const TCodigoTexto<E> *LinhaDoCodigo(QStringView ACodigo) const
    {
        for (const TCodigoTexto<E> &l : Linhas)
            if (MesmoCodigo(ACodigo, l.Codigo))
                return &l;
        return nullptr;
    }
    // Codes are two or three ASCII characters: compared here, not through the general
    // string comparison, since a return looks one up for every title.
    static bool MesmoCodigo(QStringView ACodigo, const char *ALinha)
    {
        if (!ALinha)
            return ACodigo.isEmpty();
        qsizetype i = 0;
        for (; i < ACodigo.size(); ++i)
            if (ALinha[i] == '\0' || ACodigo[i].unicode() != char16_t(uchar(ALinha[i])))
                return false;
        return ALinha[i] == '\0';
    }

    // The first row's code of AMembro, or the default.
    QString Codigo(E AMembro) const
    {
        if (const TCodigoTexto<E> *l = LinhaDoMembro(AMembro))
            return QString::fromLatin1(l->Codigo);
        if (CodigoPadrao)
            return QString::fromLatin1(CodigoPadrao);
        if constexpr (std::is_same_v<E, const char *>)
            return QString::fromUtf8(AMembro);
        else
            return QString();
    }
    // Code of a kind held as text (document kinds), compared without regard to case.
    QString CodigoDoTexto(const QString &AMembro) const
        requires std::is_same_v<E, const char *>
    {
        for (const TCodigoTexto<E> &l : Linhas)
            if (AMembro.compare(QLatin1StringView(l.Membro), Qt::CaseInsensitive) == 0)
                return QString::fromLatin1(l.Codigo);
        return CodigoPadrao ? QString::fromLatin1(CodigoPadrao) : AMembro;
    }
    // The first row's kind of ACodigo, or the default.
    E Membro(QStringView ACodigo) const
    {
        const TCodigoTexto<E> *l = LinhaDoCodigo(ACodigo);
        return l ? l->Membro : MembroPadrao;
    }
    QString Texto(QStringView ACodigo) const
    {
        const TCodigoTexto<E> *l = LinhaDoCodigo(ACodigo);
        return QString::fromUtf8(l && l->Texto ? l->Texto : TextoPadrao);
    }
    QString TextoDoMembro(E AMembro) const
    {
        const TCodigoTexto<E> *l = LinhaDoMembro(AMembro);
        return QString::fromUtf8(l && l->Texto ? l->Texto : TextoPadrao);
    }
};

// The first row of a code, or of a kind, over several row sets read in order: a layout's own
// rows before the rows a bank's layouts share.
template <typename E>
using TConjuntoCodigosCnab = std::initializer_list<std::span<const TCodigoTexto<E>>>;

template <typename E>
const TCodigoTexto<E> *LinhaDoCodigoCnab(TConjuntoCodigosCnab<E> AConjunto, QStringView ACodigo)
{
    for (std::span<const TCodigoTexto<E>> s : AConjunto)
        for (const TCodigoTexto<E> &l : s)
            if (TTabelaCodigosCnab<E>::MesmoCodigo(ACodigo, l.Codigo))
                return &l;
    return nullptr;
}

template <typename E>
const TCodigoTexto<E> *LinhaDoMembroCnab(TConjuntoCodigosCnab<E> AConjunto, E AMembro)
{
    for (std::span<const TCodigoTexto<E>> s : AConjunto)
        for (const TCodigoTexto<E> &l : s)
            if (TTabelaCodigosCnab<E>::Igual(l.Membro, AMembro))
                return &l;
    return nullptr;
}
