#pragma once
#include <QString>

#include <algorithm>
#include <array>
#include <initializer_list>

#include "Currency.h"
#include "DateUtils.h"
#include "SysUtils.h"
#include "TPZ_String.h"
#include "boleto/cnab/TCampoCnab.h"
#include "boleto/cnab/TRetornoCnab.h"
#include "boleto/cnab/TTabelaCodigosCnab.h"
#include "boleto/cnab/TTextoCnab.h"

// The shorthands every bank table is written with: field sources read by one expression of
// the record's context, and the fixed-width fills of the own layer's banks. A bank's file
// names its context once (using TContextoFontes = ...) before its sources.

// A source named ANome read as AExpressao of the context c.
#define FONTE(ANome, AExpressao) \
    TFonteCnab<TContextoFontes>{ANome, [](const TContextoFontes &c) -> TValorCnab { return AExpressao; }}
// A value the title's preparation worked out (the bank's V(c) holds them).
#define VALOR(ACampo) FONTE("Valores." #ACampo, V(c).ACampo)
// A named constant source.
#define DEFINIR_FONTE(AVariavel, ANome, AExpressao) constexpr TFonteCnab<TContextoFontes> AVariavel = FONTE(ANome, AExpressao);
// The fields every CNAB 240 detail segment of lot "0001" opens with: the bank, the lot,
// record "3", the segment's sequence, its letter, a blank and the two-character movement code.
#define INICIO_SEGMENTO_CNAB240(ALetra, ABanco, ASequencia, AMovimento) \
    {1, 3, Cnab::Num, ABanco}, {4, 7, Cnab::Fixo, "0001"}, {8, 8, Cnab::Fixo, "3"}, {9, 13, Cnab::Num, ASequencia}, \
    {14, 14, Cnab::Fixo, ALetra}, {15, 15, Cnab::Brancos}, {16, 17, Cnab::Alfa, AMovimento, Cnab::ComoGuardado}
// The first seventeen positions of a CNAB 240 detail segment of batch 0001: bank, batch,
// record type 3, sequence, segment letter, a blank and the movement code, from the table's
// sources kBanco, kSequencia and kMovimento.
#define INICIO_SEGMENTO_LOTE_240(ALetra)                                                                          \
    {1, 3, Cnab::Num, kBanco}, {4, 7, Cnab::Fixo, "0001"}, {8, 8, Cnab::Fixo, "3"}, {9, 13, Cnab::Num, kSequencia}, \
        {14, 14, Cnab::Fixo, ALetra}, {15, 15, Cnab::Brancos}, {16, 17, Cnab::Num, kMovimento}

// Field tables joined in order into one, at compile time: a record that is another one with
// fields added (a detail and the invoice key after it).
template <typename C, std::size_t... N>
constexpr std::array<TCampoCnab<C>, (N + ...)> JuntarCamposCnab(const TCampoCnab<C> (&...APartes)[N])
{
    std::array<TCampoCnab<C>, (N + ...)> r{};
    std::size_t i = 0;
    ((std::copy(std::begin(APartes), std::end(APartes), r.begin() + i), i += N), ...);
    return r;
}

namespace PreenchimentoCnab {

// Right-aligned and zero-filled, its digits alone, or left-aligned and blank-filled, to ATamanho.
inline QString Z(const QString &AValor, int ATamanho) { return FormatarCnab(AValor, ATamanho, false, u'0'); }
inline QString ZD(const QString &AValor, int ATamanho) { return Z(TPZ_String::GetNumber(AValor), ATamanho); }
inline QString B(const QString &AValor, int ATamanho) { return FormatarCnab(AValor, ATamanho, true, u' '); }

// The own layer's field kinds: its formatter right-aligned with zeros or left-aligned with
// blanks, its two date shapes, and G for a code the writer computes at its exact width.
inline constexpr TTipoCampoCnab R = Cnab::Formatado(false, '0');
inline constexpr TTipoCampoCnab L = Cnab::Formatado(true, ' ');
inline constexpr TTipoCampoCnab D6 = Cnab::Data("ddmmyy");
inline constexpr TTipoCampoCnab D8 = Cnab::Data("ddmmyyyy");
inline constexpr TAjusteCampoCnab G = Cnab::ComoGuardado;

}  // namespace PreenchimentoCnab

// Small text and reading rules the bank classes share.
namespace UtilBancos {

// Most values a record writes hold only what is kept already: they are shared, not filtered.
inline QString SoDigitos(const QString &ATexto)
{
    const bool lJa = std::all_of(ATexto.begin(), ATexto.end(), [](QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; });
    return lJa ? ATexto : TPZ_String::GetNumber(ATexto);
}

// Letters and digits only, the letters in upper case (CNPJ and CPF, also alphanumeric ones).
inline QString LetrasEDigitos(const QString &ATexto)
{
    const bool lJa = std::all_of(ATexto.begin(), ATexto.end(), [](QChar c) {
        return (c.unicode() >= u'0' && c.unicode() <= u'9') || (c.unicode() >= u'A' && c.unicode() <= u'Z');
    });
    return lJa ? ATexto : TPZ_String::GetNumbersAndLetters(ATexto).toUpper();
}

// A text read as a 32-bit whole number, 0 when it is none.
inline int Inteiro(QStringView ATexto) { return int(LerInteiroCnab(ATexto, 0)); }

// An amount or a rate in hundredths, as the records write them: a half goes to the even
// hundredth (of the binary value for a double, of the exact value for a Currency).
inline qint64 Centavos(double AValor) { return qint64(Round(AValor * 100)); }
inline qint64 Centavos(const Currency &AValor)
{
    const qint64 lRaw = AValor.Raw();
    qint64 lCentavos = lRaw / 100;
    const qint64 lResto = lRaw % 100;
    if (lResto > 50 || (lResto == 50 && (lCentavos & 1)))
        ++lCentavos;
    return lCentavos;
}

// Filled on the left (or right) with AChar to ATamanho; a longer text keeps its first characters.
inline QString PadLeft(const QString &AValor, int ATamanho, QChar AChar)
{
    return AValor.size() >= ATamanho ? AValor.left(ATamanho) : AValor.rightJustified(ATamanho, AChar);
}
inline QString PadRight(const QString &AValor, int ATamanho, QChar AChar)
{
    return AValor.size() >= ATamanho ? AValor.left(ATamanho) : AValor.leftJustified(ATamanho, AChar);
}

// AUsar given the code's two digits, without building a text for 0 to 99 (every title of a
// return looks its occurrence up).
template <typename F>
auto ComDoisDigitos(int ACodigo, F AUsar)
{
    if (ACodigo >= 0 && ACodigo <= 99) {
        const char16_t lDigitos[2] = {char16_t(u'0' + ACodigo / 10), char16_t(u'0' + ACodigo % 10)};
        return AUsar(QStringView(lDigitos, 2));
    }
    const QString lCodigo = PadLeft(QString::number(ACodigo), 2, u'0');
    return AUsar(QStringView(lCodigo));
}

// The kind of a code in row sets read in order (a layout's own rows before the shared ones), or
// APadrao; and the code of a kind the same way.
template <typename E>
E MembroDoCodigo(int ACodigo, TConjuntoCodigosCnab<E> AConjunto, E APadrao)
{
    return ComDoisDigitos(ACodigo, [&](QStringView c) {
        const TCodigoTexto<E> *l = LinhaDoCodigoCnab<E>(AConjunto, c);
        return l ? l->Membro : APadrao;
    });
}
template <typename E>
QString CodigoDoMembro(E AMembro, TConjuntoCodigosCnab<E> AConjunto, const QString &APadrao)
{
    const TCodigoTexto<E> *l = LinhaDoMembroCnab<E>(AConjunto, AMembro);
    return l ? QString::fromLatin1(l->Codigo) : APadrao;
}

// AValor set back to what it held when the guard was made, on every path out of the scope:
// UtilBancos::TRestaurar lRestaurar{fpTamanhoMaximoNossoNum, fpTamanhoMaximoNossoNum};
template <typename T>
struct TRestaurar {
    T &Valor;
    T Anterior;
    ~TRestaurar() { Valor = Anterior; }
};
template <typename T>
TRestaurar(T &, T) -> TRestaurar<T>;

inline bool Um(int AValor, std::initializer_list<int> AValores)
{
    return std::find(AValores.begin(), AValores.end(), AValor) != AValores.end();
}

// The date in APadrao, or as many zeros when it is not set.
inline QString DataOuZeros(TDateTime AData, const char *APadrao)
{
    // The two day-first patterns of the files without the general formatter.
    const bool lQuatro = qstrcmp(APadrao, "ddmmyyyy") == 0;
    if (AData > 0 && (lQuatro || qstrcmp(APadrao, "ddmmyy") == 0)) {
        int a = 0, m = 0, d = 0;
        DecodeDate(AData, a, m, d);
        if (a >= 1 && a <= 9999) {
            char16_t lDigitos[8];
            int n = 0;
            const auto lDois = [&](int v) {
                lDigitos[n++] = char16_t(u'0' + v / 10 % 10);
                lDigitos[n++] = char16_t(u'0' + v % 10);
            };
            lDois(d);
            lDois(m);
            if (lQuatro)
                lDois(a / 100);
            lDois(a % 100);
            return QString(reinterpret_cast<const QChar *>(lDigitos), n);
        }
    }
    return AData > 0 ? FormatDateTime(QString::fromLatin1(APadrao), AData)
                     : QString(int(qstrlen(APadrao)), u'0');
}

// ATamanho digits of a CEP from digit ADe (0-based), zero-filled on the left: the 5 + 3 split of
// the CNAB 240 segments Q.
inline QString ParteCEP(const QString &ACEP, int ADe, int ATamanho)
{
    return PadLeft(SoDigitos(ACEP).mid(ADe, ATamanho), ATamanho, u'0');
}

inline QString Trecho(const QString &ALinha, int ADe, int AAte) { return TrechoCnab(ALinha, ADe, AAte).toString(); }

// Day, month and a year of AAnoDigitos digits from ADe.
inline TDateTime LerData(const QString &ALinha, int ADe, int AAnoDigitos, int AJanela)
{
    return LerDataCnab(TrechoCnab(ALinha, ADe, ADe + 1), TrechoCnab(ALinha, ADe + 2, ADe + 3),
                       TrechoCnab(ALinha, ADe + 4, ADe + 3 + AAnoDigitos), AJanela);
}

inline Currency LerValor(const QString &ALinha, int ADe, int AAte) { return LerValorCnab(TrechoCnab(ALinha, ADe, AAte)); }

}  // namespace UtilBancos
