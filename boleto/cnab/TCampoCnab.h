#pragma once
#include <QString>

#include "boleto/cnab/TValorCnab.h"

// One field of a CNAB record as data: {de, ate, tipo, fonte, ajuste, condicao}. Positions
// are 1-based and inclusive; the kind says how a value is shaped into the width; the
// source names the value and reads it from the writer's context; the fit policy says what
// a value of another width does; the condition, when false, writes the field empty (zeros
// for numbers and dates, blanks for texts).

enum class TEspecieCampoCnab : quint8 {
    Num,          // digits right-aligned, zero-filled on the left
    Alfa,         // text left-aligned, blank-filled on the right
    AlfaDireita,  // text right-aligned, blank-filled on the left
    AlfaZeros,    // text left-aligned, zero-filled on the right
    Fixo,         // the source's literal, exactly the width
    Brancos,      // blanks
    Zeros,        // zeros
    Data,         // a date in a pattern ("ddmmyy", "ddmmyyyy", "hhnnss"); an unset date is zeros
    Valor,        // an amount times 10^Casas, halves to even, written as Num
    Formatado,    // the own layer's formatter: upper case, folded, filled with Preenchimento
};

struct TTipoCampoCnab {
    TEspecieCampoCnab Especie = TEspecieCampoCnab::Alfa;
    const char *Padrao = nullptr;     // Data
    int Casas = 0;                    // Valor
    bool AcrescentarADireita = true;  // Formatado: fill on the right (left-aligned)
    char Preenchimento = ' ';         // Formatado
};

// How a value that does not fill its width exactly is fitted.
enum class TAjusteCampoCnab : quint8 {
    // Texts keep their first characters; a number that does not fit is an error, never cut.
    Padrao,
    // The layout takes the last characters (a stated selection, for numbers too).
    ManterDireita,
    // Written as held: a value of another width is an error.
    ComoGuardado,
};

// The kinds of the field notations, for tables: `using namespace Cnab;` then
// {1, 3, Num, kBanco}, {95, 100, Data("ddmmyy"), kDataArquivo}, {30, 46, Valor(2), kTotal}.
namespace Cnab {
inline constexpr TTipoCampoCnab Num{TEspecieCampoCnab::Num};
inline constexpr TTipoCampoCnab Alfa{TEspecieCampoCnab::Alfa};
inline constexpr TTipoCampoCnab AlfaDireita{TEspecieCampoCnab::AlfaDireita};
inline constexpr TTipoCampoCnab AlfaZeros{TEspecieCampoCnab::AlfaZeros};
inline constexpr TTipoCampoCnab Fixo{TEspecieCampoCnab::Fixo};
inline constexpr TTipoCampoCnab Brancos{TEspecieCampoCnab::Brancos};
inline constexpr TTipoCampoCnab Zeros{TEspecieCampoCnab::Zeros};
constexpr TTipoCampoCnab Data(const char *APadrao) { return {TEspecieCampoCnab::Data, APadrao}; }
constexpr TTipoCampoCnab Valor(int ACasas) { return {TEspecieCampoCnab::Valor, nullptr, ACasas}; }
constexpr TTipoCampoCnab Formatado(bool AAcrescentarADireita, char APreenchimento)
{
    return {TEspecieCampoCnab::Formatado, nullptr, 0, AAcrescentarADireita, APreenchimento};
}
inline constexpr TAjusteCampoCnab ManterDireita = TAjusteCampoCnab::ManterDireita;
inline constexpr TAjusteCampoCnab ComoGuardado = TAjusteCampoCnab::ComoGuardado;
}  // namespace Cnab

// Where a field's value comes from: a named reader of the context C, or, without a reader,
// the literal Nome (the text of a constant).
template <typename C>
struct TFonteCnab {
    constexpr TFonteCnab() = default;
    constexpr TFonteCnab(const char *ALiteral) : Nome(ALiteral) {}
    constexpr TFonteCnab(const char *ANome, TValorCnab (*ALer)(const C &)) : Nome(ANome), Ler(ALer) {}

    const char *Nome = nullptr;
    TValorCnab (*Ler)(const C &) = nullptr;
};

template <typename C>
struct TCampoCnab {
    int De = 0;
    int Ate = 0;
    TTipoCampoCnab Tipo{};
    TFonteCnab<C> Fonte{};
    TAjusteCampoCnab Ajuste = TAjusteCampoCnab::Padrao;
    bool (*Condicao)(const C &) = nullptr;

    constexpr int Tamanho() const { return Ate - De + 1; }
};

// What the formatter needs of a field, whatever its context.
struct TDefinicaoCampoCnab {
    int De = 0;
    int Ate = 0;
    TTipoCampoCnab Tipo{};
    TAjusteCampoCnab Ajuste = TAjusteCampoCnab::Padrao;
    const char *Nome = nullptr;
    bool TemLeitor = false;
    bool Condicional = false;
    // The record upper-cases the letters a to z of its line: the field writes them so.
    bool Maiusculas = false;

    int Tamanho() const { return Ate - De + 1; }
    bool Numerico() const;
};

template <typename C>
TDefinicaoCampoCnab DefinicaoCampoCnab(const TCampoCnab<C> &ACampo)
{
    return {ACampo.De, ACampo.Ate, ACampo.Tipo, ACampo.Ajuste, ACampo.Fonte.Nome, ACampo.Fonte.Ler != nullptr,
            ACampo.Condicao != nullptr};
}

// Appends the field to ALinha, always exactly its width. A value that breaks the field's
// rules gives false, a Portuguese reason in AProblema and the width in "?" on the line.
// AValor null, or an empty value, writes the field empty (its condition is false); a
// constant (Fixo) writes Nome. With Maiusculas the letters a to z it writes are capitals.
bool FormatarCampoCnab(const TDefinicaoCampoCnab &ACampo, const TValorCnab *AValor, QString &ALinha,
                       QString &AProblema);

// FormatarCampoCnab's common cases written at ADestino, which has room for the field's width;
// false, and the field to be formatted by FormatarCampoCnab, for the others.
bool EscreverCampoCnab(const TDefinicaoCampoCnab &ACampo, const TValorCnab *AValor, char16_t *ADestino);

// The kind in the field notation, for messages and the layout listing ("9", "X", "date ddmmyy").
QString NotacaoCampoCnab(const TTipoCampoCnab &ATipo);
