#pragma once
#include <QIODevice>
#include <QList>
#include <QStringList>
#include <QString>
#include <QStringView>

#include <span>

#include "Currency.h"
#include "DateUtils.h"
#include "Exception.h"
#include "TStringList.h"

// The return side of the CNAB engine: a return table names the file length, where the
// header holds the bank number, how detail lines are told apart, and maps fields to the
// model, each with its parse kind. What is no field map (checks, motives, a bank's odd
// positions) stays in the reader's hooks.

enum class TLeituraCnab : quint8 {
    Inteiro,       // a whole number; the row's Padrao when it is none
    Valor,         // a number of cents: the amount, 0 when it is none
    DataDDMMYY,    // day, month, two-digit year; no date (0) when invalid
    DataDDMMYYYY,  // day, month, four-digit year; no date (0) when invalid
    ComoLido,      // the characters unchanged
    Aparado,       // the characters without surrounding blanks
    // StrToInt's reading (blanks before, a sign, digits), raising EConvertError when the
    // field holds no number or no date: the own layer's strict readers.
    InteiroEstrito,         // a 32-bit whole number
    InteiroAparadoEstrito,  // the same without trailing blanks
    ValorEstrito,           // cents
    ValorAparadoEstrito,    // the same without trailing blanks
    DataDDMMYYYYEstrita,
    DataDDMMYYEstrita,      // 19YY above 69, 20YY up to it
    DataDDMMYYYYOuVazia,    // no date (0) when the field holds none
    DataDDMMYYOuVazia,
    DataDDMMYYYYOuZeros,    // zeros or blanks are no date (0); anything else that is none raises
};

// One field read: the characters and, by kind, their number, amount or date.
struct TLidoCnab {
    QStringView Texto;
    qint64 Inteiro = 0;
    Currency Valor;
    TDateTime Data = 0;
};

template <typename C>
struct TCampoRetornoCnab {
    int De = 0;
    int Ate = 0;
    TLeituraCnab Leitura = TLeituraCnab::ComoLido;
    const char *Nome = nullptr;
    void (*Gravar)(C &, const TLidoCnab &) = nullptr;
    int Padrao = 0;
};

// How a detail line tells its record.
enum class TSeletorDetalheCnab : quint8 {
    Tipo,        // CNAB 400: the first character of the line
    Segmento,    // CNAB 240: the segment at 14 of a detail, record type "3" at 8
    SoSegmento,  // CNAB 240: the segment at 14, whatever the record type
};

// Which title a detail record fills.
enum class TTituloRetornoCnab : quint8 {
    Novo,            // opens a title
    Ultimo,          // completes the last one; skipped before the first
    UltimoOuNenhum,  // hands the last one, or none before the first, to its Ler (no fields)
    // completes the title of the line before when that line was a record listed before this
    // one (a group's segments come in their order: T, U, Y); else opens one
    UltimoOuNovo,
};

// One detail record of a return: the character that tells it, the title it fills, its fields,
// and what the bank computes from the line after them.
template <typename C>
struct TRegistroRetornoCnab {
    char16_t Tipo = u'1';
    TTituloRetornoCnab Titulo = TTituloRetornoCnab::Novo;
    std::span<const TCampoRetornoCnab<C>> Campos;
    void (*Ler)(C &, const QString &ALinha) = nullptr;
};

struct TDescricaoCampoRetornoCnab {
    int De = 0;
    int Ate = 0;
    TLeituraCnab Leitura = TLeituraCnab::ComoLido;
    QString Nome;
};
struct TDescricaoRetornoCnab {
    QString Nome;
    int Tamanho = 0;
    int PosicaoBanco = 0;
    QList<TDescricaoCampoRetornoCnab> Campos;
};

template <typename C>
struct TRetornoCnab {
    const char *Nome = nullptr;
    int Tamanho = 0;
    int PosicaoBanco = 0;  // the bank number is 3 characters from here in the header
    TSeletorDetalheCnab Seletor = TSeletorDetalheCnab::Tipo;
    std::span<const TCampoRetornoCnab<C>> Header;
    std::span<const TRegistroRetornoCnab<C>> Registros;
    // Read from the line after the header, where a CNAB 400 bank keeps the assignor's account.
    std::span<const TCampoRetornoCnab<C>> PrimeiroDetalhe = {};
    // After the header's fields: the checks of the file against the assignor, and the
    // assignor read from the file.
    void (*LerHeader)(C &, const QString &AHeader) = nullptr;
    // A new title starts as the one before it (the reader's working title), not as the
    // header's: what a detail does not set keeps the previous value.
    bool Carregar = false;

    // The record of a detail line, or none.
    const TRegistroRetornoCnab<C> *RegistroDe(QStringView ALinha) const
    {
        char16_t lTipo = 0;
        if (Seletor == TSeletorDetalheCnab::Tipo) {
            if (ALinha.isEmpty())
                return nullptr;
            lTipo = ALinha.at(0).unicode();
        } else {
            if (ALinha.size() < 14 || (Seletor == TSeletorDetalheCnab::Segmento && ALinha.at(7) != u'3'))
                return nullptr;
            lTipo = ALinha.at(13).unicode();
        }
        for (const TRegistroRetornoCnab<C> &r : Registros)
            if (r.Tipo == lTipo)
                return &r;
        return nullptr;
    }

    TDescricaoRetornoCnab Descricao() const
    {
        TDescricaoRetornoCnab d{QString::fromUtf8(Nome), Tamanho, PosicaoBanco, {}};
        const auto lJuntar = [&](std::span<const TCampoRetornoCnab<C>> ACampos) {
            for (const TCampoRetornoCnab<C> &c : ACampos)
                d.Campos.append({c.De, c.Ate, c.Leitura, QString::fromUtf8(c.Nome)});
        };
        lJuntar(Header);
        lJuntar(PrimeiroDetalhe);
        for (const TRegistroRetornoCnab<C> &r : Registros)
            lJuntar(r.Campos);
        return d;
    }
};

// The largest return file the readers take. Every title of a return is held at once (the
// readers hand back the whole list), with its lines while they are read: 64 MB, some 160,000
// titles, stays well under a gigabyte; a larger file is refused before it is read.
constexpr qint64 kMaiorArquivoRetornoCnab = 64LL * 1024 * 1024;
// "Arquivo de retorno com N MB: o limite é 64 MB. Peça ao banco arquivos menores."
QString MensagemRetornoCnabGrandeDemais(qint64 ATamanho);

// The lines of a return file in the ANSI code page (the usual one), each decoded alone as it
// is read, in blocks: the file's bytes are never held whole. CR LF, LF or a lone CR end a
// line, and a final line break starts none.
QStringList LinhasRetornoCnab(QIODevice &AArquivo);
// The lines of a return file's bytes, as TStringList::SetText of its text gives them: a
// byte-order mark chooses the encoding, otherwise the ANSI code page, decoded line by line
// without the whole text in between (returns run to tens of thousands of lines).
void CarregarLinhasRetornoCnab(const QByteArray &ABytes, TStringList &ALinhas);
// A UTF-8 file read as ANSI: decoded again when its bytes are valid UTF-8, then brought to
// what the ANSI code page holds; false, the lines unchanged, when they are not UTF-8.
bool RelerLinhasRetornoCnab(TStringList &ALinhas);

// Characters ADe to AAte of a line (1-based, inclusive); those past its end are absent.
inline QStringView TrechoCnab(QStringView ALinha, int ADe, int AAte)
{
    if (ADe < 1 || ADe > ALinha.size() || AAte < ADe)
        return {};
    return ALinha.mid(ADe - 1, qMin<qsizetype>(AAte - ADe + 1, ALinha.size() - ADe + 1));
}

// A whole number as Delphi's StrToIntDef reads it (blanks before it, a sign, digits, 32
// bits), else APadrao.
qint64 LerInteiroCnab(QStringView ATexto, qint64 APadrao);
// Cents to an amount: digits (blanks around them, a sign), else 0.
Currency LerValorCnab(QStringView ATexto);
// The first year of the 100-year window two-digit years fall in: AAgora's year minus 50.
int JanelaAnoCnab(TDateTime AAgora);
// Day, month and year characters as a date; 0 when they are no valid date. A two-digit
// year falls in the 100 years from AJanela.
TDateTime LerDataCnab(QStringView ADia, QStringView AMes, QStringView AAno, int AJanela);

// The strict readings of a field's characters: EConvertError "'<text>' is not a valid
// integer value" (or "... valid date") when they hold none.
qint32 LerInteiroEstritoCnab(QStringView ATexto);
Currency LerValorEstritoCnab(QStringView ATexto);
// A date at ADe of ALinha with a year of two or four digits (two: 19YY above 69); AEstrita
// raises for a field that holds none, else it reads as 0.
TDateTime LerDataEstritaCnab(QStringView ALinha, int ADe, int AAnoDigitos, bool AEstrita);

TLidoCnab LerCampoCnab(QStringView ALinha, int ADe, int AAte, TLeituraCnab ALeitura, qint64 APadrao, int AJanela);

// EConvertError in Portuguese for a field of line ANumeroLinha (1-based) of a return that
// holds no number, amount or date where its reading needs one: "Retorno, linha 3: o campo
// ValorPago (posições 78 a 92) não pôde ser lido: "   " não é um número."
[[noreturn]] void CampoRetornoCnabIlegivel(const char *ANome, int ADe, int AAte, TLeituraCnab ALeitura,
                                          QStringView ALinha, int ANumeroLinha);

// One field of line ANumeroLinha read as LerCampoCnab reads it, named in the message when it
// does not read.
TLidoCnab LerCampoRetornoCnab(QStringView ALinha, int ANumeroLinha, const char *ANome, int ADe, int AAte,
                              TLeituraCnab ALeitura);

// Reads each row of ACampos from ALinha, line ANumeroLinha (1-based) of the file, and hands it
// to its Gravar; a field that does not read is said naming the field and the line.
template <typename C>
void AplicarCamposRetornoCnab(std::span<const TCampoRetornoCnab<C>> ACampos, QStringView ALinha, C &AContexto,
                              int AJanela, int ANumeroLinha)
{
    for (const TCampoRetornoCnab<C> &c : ACampos) {
        try {
            c.Gravar(AContexto, LerCampoCnab(ALinha, c.De, c.Ate, c.Leitura, c.Padrao, AJanela));
        } catch (const EConvertError &) {
            CampoRetornoCnabIlegivel(c.Nome, c.De, c.Ate, c.Leitura, ALinha, ANumeroLinha);
        }
    }
}
