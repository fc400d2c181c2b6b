#pragma once
#include <QLatin1StringView>
#include <QList>
#include <QPair>
#include <QString>
#include <cstddef>

// The one code-list mechanism of the program (fiscal codes, bank tables, pickers): a
// constexpr array of {code, member} or {code, member, text} rows and the lookups below.
// A member may have several rows and a code several members.
template <typename E>
struct TCodigoEnum {
    const char *Codigo;
    E Membro;
};

// The same row with a text (code, kind, text): the code a file carries, the member it stands
// for and its description (UTF-8; null when the table gives none). The lookups below read
// it as they read TCodigoEnum; bank tables add their defaults (boleto/cnab).
template <typename E>
struct TCodigoTexto {
    const char *Codigo;
    E Membro;
    const char *Texto = nullptr;
};

// True when row i holds the member of ordinal i, so the table can be read by ordinal.
template <typename L, std::size_t N>
constexpr bool TabelaEmOrdemDeMembro(const L (&ATabela)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<std::size_t>(ATabela[i].Membro) != i)
            return false;
    return true;
}

// Code of a member: the last row of the member wins; a member without a row gives "".
template <typename L, std::size_t N>
QString CodigoDoMembro(const L (&ATabela)[N], decltype(L::Membro) AMembro)
{
    QString Result;
    for (const auto &Linha : ATabela)
        if (Linha.Membro == AMembro)
            Result = QString::fromLatin1(Linha.Codigo);
    return Result;
}

// The document layer takes the first exact match; the text layer the last one, ignoring case.
enum class TBuscaCodigo { PrimeiroExato, UltimoSemCaixa };

// Member of a code: true and AMembro set on a match; AMembro untouched otherwise.
template <typename L, std::size_t N>
bool MembroDoCodigo(const L (&ATabela)[N], const QString &ACodigo, TBuscaCodigo ABusca,
                    decltype(L::Membro) &AMembro)
{
    bool Achou = false;
    for (const auto &Linha : ATabela) {
        const QLatin1StringView Codigo(Linha.Codigo);
        if (ABusca == TBuscaCodigo::PrimeiroExato) {
            if (ACodigo.compare(Codigo, Qt::CaseSensitive) == 0) {
                AMembro = Linha.Membro;
                return true;
            }
        } else if (ACodigo.compare(Codigo, Qt::CaseInsensitive) == 0) {
            AMembro = Linha.Membro;
            Achou = true;
        }
    }
    return Achou;
}

// Text of a member (its first row with a text), for pickers and messages; "" when none.
template <typename E, std::size_t N>
QString TextoDoMembro(const TCodigoTexto<E> (&ATabela)[N], E AMembro)
{
    for (const auto &Linha : ATabela)
        if (Linha.Membro == AMembro && Linha.Texto)
            return QString::fromUtf8(Linha.Texto);
    return QString();
}

// The rows as a picker shows them, in table order: code and text.
template <typename E, std::size_t N>
QList<QPair<QString, QString>> ItensDaLista(const TCodigoTexto<E> (&ATabela)[N])
{
    QList<QPair<QString, QString>> Result;
    Result.reserve(qsizetype(N));
    for (const auto &Linha : ATabela)
        Result.append({QString::fromLatin1(Linha.Codigo), Linha.Texto ? QString::fromUtf8(Linha.Texto) : QString()});
    return Result;
}
