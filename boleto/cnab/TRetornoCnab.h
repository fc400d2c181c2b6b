#pragma once
#include <QIODevice>
#include <QList>
#include <QStringList>
#include <QString>
#include <QStringView>

#include <span>

#include "Currency.h"
#include "DateUtils.h"

// The return side of the CNAB engine: a return spec names the file length, where the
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

enum class TSeletorDetalheCnab : quint8 {
    Tipo1,        // CNAB 400: a detail begins with "1"
    SegmentosTU,  // CNAB 240: record type "3" at 8, segment at 14; T opens a title, U completes it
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
    TSeletorDetalheCnab Seletor = TSeletorDetalheCnab::Tipo1;
    std::span<const TCampoRetornoCnab<C>> Header;
    std::span<const TCampoRetornoCnab<C>> Detalhe;    // a type-1 detail, or a segment T
    std::span<const TCampoRetornoCnab<C>> SegmentoU;

    TDescricaoRetornoCnab Descricao() const
    {
        TDescricaoRetornoCnab d{QString::fromUtf8(Nome), Tamanho, PosicaoBanco, {}};
        for (const auto lCampos : {Header, Detalhe, SegmentoU})
            for (const TCampoRetornoCnab<C> &c : lCampos)
                d.Campos.append({c.De, c.Ate, c.Leitura, QString::fromUtf8(c.Nome)});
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

TLidoCnab LerCampoCnab(QStringView ALinha, int ADe, int AAte, TLeituraCnab ALeitura, qint64 APadrao, int AJanela);

// Reads each row of ACampos from ALinha and hands it to its Gravar.
template <typename C>
void AplicarCamposRetornoCnab(std::span<const TCampoRetornoCnab<C>> ACampos, QStringView ALinha, C &AContexto,
                              int AJanela)
{
    for (const TCampoRetornoCnab<C> &c : ACampos)
        c.Gravar(AContexto, LerCampoCnab(ALinha, c.De, c.Ate, c.Leitura, c.Padrao, AJanela));
}
