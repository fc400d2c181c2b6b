#pragma once
#include <QString>
#include <QtGlobal>
#include <array>
#include <cstddef>
#include <string_view>

// Ordinals and names of the business enumerations. Their ordinals are kept in
// database columns, settings rows and files, so a value read back from storage
// goes through OrdinalToEnum, which refuses an ordinal past the last value
// instead of carrying an invalid enumerator into the program.

template <typename T>
struct TEnumTraits;  // specialised by ZELNAR_ENUM for each enumeration

namespace ZelnarEnumDetalhe {

// Splits the stringised enumerator list of ZELNAR_ENUM into one name per value.
template <std::size_t N>
constexpr std::array<std::string_view, N> SepararNomes(std::string_view pLista)
{
    std::array<std::string_view, N> lNomes{};
    std::size_t lIndice = 0;
    std::size_t lInicio = 0;
    for (std::size_t i = 0; i <= pLista.size(); ++i) {
        if (i == pLista.size() || pLista[i] == ',') {
            std::string_view lNome = pLista.substr(lInicio, i - lInicio);
            while (!lNome.empty() && (lNome.front() == ' ' || lNome.front() == '\n'))
                lNome.remove_prefix(1);
            while (!lNome.empty() && (lNome.back() == ' ' || lNome.back() == '\n'))
                lNome.remove_suffix(1);
            if (lIndice < N)
                lNomes[lIndice] = lNome;
            ++lIndice;
            lInicio = i + 1;
        }
    }
    return lNomes;
}

[[noreturn]] void RaiseOrdinalInvalido(const char *pEnumeracao, int pOrdinal, int pCount);
bool MesmoNomeIgnorandoCaixa(std::string_view pNome, const QString &pTexto);

}  // namespace ZelnarEnumDetalhe

// Declares a one-byte enumeration whose values run from 0 with no gaps, and its
// traits: type name, number of values and the name of each value.
#define ZELNAR_ENUM(Nome, ...) ZELNAR_ENUM_BASE(Nome, quint8, __VA_ARGS__)

// The same with two-byte ordinals, for the few lists longer than 256 values (bank
// occurrence kinds), as Delphi widens such an enumeration to a word.
#define ZELNAR_ENUM_WORD(Nome, ...) ZELNAR_ENUM_BASE(Nome, quint16, __VA_ARGS__)

#define ZELNAR_ENUM_BASE(Nome, TipoBase, ...)                                                    \
    enum Nome : TipoBase { __VA_ARGS__ };                                                        \
    template <>                                                                                  \
    struct TEnumTraits<Nome> {                                                                   \
        static constexpr const char *NomeTipo = #Nome;                                           \
        static constexpr Nome Valores[] = {__VA_ARGS__};                                         \
        static constexpr int Count = int(sizeof(Valores) / sizeof(Valores[0]));                  \
        static constexpr std::array<std::string_view, Count> Nomes =                             \
            ZelnarEnumDetalhe::SepararNomes<Count>(#__VA_ARGS__);                                \
        static_assert(Count <= (1 << (8 * sizeof(TipoBase))), #Nome " must fit its ordinal type"); \
    }

template <typename T>
concept ZelnarEnum = requires { TEnumTraits<T>::Count; };

template <ZelnarEnum T>
constexpr int EnumCount() noexcept
{
    return TEnumTraits<T>::Count;
}

template <ZelnarEnum T>
constexpr bool TryOrdinalToEnum(int pOrdinal, T &pValue) noexcept
{
    if (pOrdinal < 0 || pOrdinal >= TEnumTraits<T>::Count)
        return false;
    pValue = static_cast<T>(pOrdinal);
    return true;
}

// Raises ERangeError for an ordinal that no value of T has.
template <ZelnarEnum T>
T OrdinalToEnum(int pOrdinal)
{
    T lValue{};
    if (!TryOrdinalToEnum(pOrdinal, lValue))
        ZelnarEnumDetalhe::RaiseOrdinalInvalido(TEnumTraits<T>::NomeTipo, pOrdinal, TEnumTraits<T>::Count);
    return lValue;
}

template <ZelnarEnum T>
constexpr T OrdinalToEnumDef(int pOrdinal, T pDefault) noexcept
{
    T lValue = pDefault;
    return TryOrdinalToEnum(pOrdinal, lValue) ? lValue : pDefault;
}

// The identifier of the value, as written in the code; empty for a value
// outside the enumeration.
template <ZelnarEnum T>
QString EnumName(T pValue)
{
    const int lOrdinal = int(pValue);
    if (lOrdinal < 0 || lOrdinal >= TEnumTraits<T>::Count)
        return QString();
    const std::string_view lNome = TEnumTraits<T>::Nomes[lOrdinal];
    return QString::fromUtf8(lNome.data(), qsizetype(lNome.size()));
}

// Finds a value by its identifier, ignoring case.
template <ZelnarEnum T>
bool TryEnumFromName(const QString &pNome, T &pValue)
{
    for (int i = 0; i < TEnumTraits<T>::Count; ++i) {
        if (ZelnarEnumDetalhe::MesmoNomeIgnorandoCaixa(TEnumTraits<T>::Nomes[i], pNome)) {
            pValue = static_cast<T>(i);
            return true;
        }
    }
    return false;
}
