#pragma once
#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

#include <gtest/gtest.h>

#include "Exception.h"
#include "Windows1252.h"
#include "boleto/TDOZuBoleto.h"

// CNAB files of the tests: lines built field by field at their positions, always of their
// declared length, joined by CR LF (the last line too) in Windows-1252.
namespace CnabArquivoTeste {

// A line of ATamanho blanks, then Por(de, texto) for each field.
class TLinha {
public:
    explicit TLinha(int ATamanho) : FTexto(ATamanho, u' ') {}
    TLinha &Por(int ADe, const QString &ATexto)
    {
        FTexto.replace(ADe - 1, ATexto.size(), ATexto);
        return *this;
    }
    TLinha &Por(int ADe, const char *ATexto) { return Por(ADe, QString::fromUtf8(ATexto)); }
    operator QString() const { return FTexto; }
    const QString &Texto() const { return FTexto; }

private:
    QString FTexto;
};

inline QByteArray Arquivo(const QStringList &ALinhas)
{
    QByteArray lBytes;
    for (const QString &l : ALinhas)
        lBytes += ToWindows1252(l) + "\r\n";
    return lBytes;
}

// The lines of a written file, after checking that each ends with CR LF (the last one
// too) and has ATamanho characters.
inline QStringList LinhasConferidas(const QByteArray &ABytes, int ATamanho)
{
    EXPECT_TRUE(ABytes.endsWith("\r\n")) << "the last line ends with CR LF";
    QStringList lLinhas = FromWindows1252(ABytes).split(QStringLiteral("\r\n"));
    if (!lLinhas.isEmpty() && lLinhas.last().isEmpty())
        lLinhas.removeLast();
    for (int i = 0; i < lLinhas.size(); ++i) {
        EXPECT_EQ(lLinhas.at(i).size(), ATamanho) << "line " << i + 1;
        EXPECT_FALSE(lLinhas.at(i).contains(u'\n') || lLinhas.at(i).contains(u'\r')) << "line " << i + 1;
    }
    return lLinhas;
}

// Characters ADe to AAte (1-based, inclusive).
inline QString Trecho(const QString &ALinha, int ADe, int AAte) { return ALinha.mid(ADe - 1, AAte - ADe + 1); }

// What FEBRABAN's CNAB 240 frame asks of a whole file, as a bank's validator checks it: a file
// header, lots of a header, details numbered from 1 and a trailer counting the lot's records,
// then the file trailer counting the lots and all records. The problems, one a line.
inline QStringList ProblemasEstruturaCnab240(const QStringList &ALinhas)
{
    QStringList p;
    const auto Num = [](const QString &l, int de, int ate) {
        bool ok = false;
        const int n = Trecho(l, de, ate).toInt(&ok);
        return ok ? n : -1;
    };
    if (ALinhas.size() < 4)
        return {QStringLiteral("menos de quatro registros")};
    const QString lBanco = Trecho(ALinhas.first(), 1, 3);
    for (int i = 0; i < ALinhas.size(); ++i)
        if (Trecho(ALinhas[i], 1, 3) != lBanco)
            p << QStringLiteral("linha %1: banco %2, o arquivo é do %3").arg(i + 1).arg(Trecho(ALinhas[i], 1, 3), lBanco);
    if (Trecho(ALinhas.first(), 4, 8) != QLatin1String("00000"))
        p << QStringLiteral("linha 1: não é o header do arquivo (lote 0000, tipo 0)");
    const QString &lTrailer = ALinhas.last();
    if (Trecho(lTrailer, 4, 8) != QLatin1String("99999"))
        p << QStringLiteral("última linha: não é o trailer do arquivo (lote 9999, tipo 9)");
    int lLotes = 0;
    int i = 1;
    while (i < ALinhas.size() - 1) {
        const QString &h = ALinhas[i];
        const int lLote = Num(h, 4, 7);
        if (Trecho(h, 8, 8) != QLatin1String("1")) {
            p << QStringLiteral("linha %1: esperado o header de um lote (tipo 1)").arg(i + 1);
            break;
        }
        ++lLotes;
        if (lLote != lLotes)
            p << QStringLiteral("linha %1: lote %2, esperado %3").arg(i + 1).arg(lLote).arg(lLotes);
        const int lInicio = i++;
        int lSequencia = 0;
        while (i < ALinhas.size() - 1 && Trecho(ALinhas[i], 8, 8) == QLatin1String("3")) {
            if (Num(ALinhas[i], 4, 7) != lLote)
                p << QStringLiteral("linha %1: detalhe fora do lote %2").arg(i + 1).arg(lLote);
            if (Num(ALinhas[i], 9, 13) != ++lSequencia)
                p << QStringLiteral("linha %1: sequencial %2, esperado %3").arg(i + 1).arg(Trecho(ALinhas[i], 9, 13)).arg(lSequencia);
            ++i;
        }
        if (i >= ALinhas.size() - 1 || Trecho(ALinhas[i], 8, 8) != QLatin1String("5")) {
            p << QStringLiteral("linha %1: esperado o trailer do lote %2 (tipo 5)").arg(i + 1).arg(lLote);
            break;
        }
        if (Num(ALinhas[i], 4, 7) != lLote)
            p << QStringLiteral("linha %1: trailer do lote %2 com outro número").arg(i + 1).arg(lLote);
        if (Num(ALinhas[i], 18, 23) != i - lInicio + 1)
            p << QStringLiteral("linha %1: o trailer do lote conta %2 registros, o lote tem %3")
                     .arg(i + 1).arg(Trecho(ALinhas[i], 18, 23)).arg(i - lInicio + 1);
        ++i;
    }
    if (Num(lTrailer, 18, 23) != lLotes)
        p << QStringLiteral("trailer do arquivo: %1 lotes, o arquivo tem %2").arg(Trecho(lTrailer, 18, 23)).arg(lLotes);
    if (Num(lTrailer, 24, 29) != ALinhas.size())
        p << QStringLiteral("trailer do arquivo: %1 registros, o arquivo tem %2")
                 .arg(Trecho(lTrailer, 24, 29)).arg(ALinhas.size());
    return p;
}

// The component's remittance number ANumero as checked lines of ATamanho characters.
inline QStringList RemessaDoComponente(TDOZuBoleto &ABoleto, int ATamanho, int ANumero = 3)
{
    QBuffer lBuffer;
    lBuffer.open(QIODevice::WriteOnly);
    ABoleto.GerarRemessaStream(ANumero, &lBuffer);
    return LinhasConferidas(lBuffer.data(), ATamanho);
}

// The lines read by the component as a return file.
inline void LerRetornoDoComponente(TDOZuBoleto &ABoleto, const QStringList &ALinhas)
{
    QBuffer lBuffer;
    lBuffer.setData(Arquivo(ALinhas));
    lBuffer.open(QIODevice::ReadOnly);
    ABoleto.LerRetorno(&lBuffer);
}

// The message AAcao raises, or "(nada)".
inline QString MensagemDaExcecao(const std::function<void()> &AAcao)
{
    try {
        AAcao();
    } catch (const Exception &E) {
        return E.Message();
    }
    return QStringLiteral("(nada)");
}

}  // namespace CnabArquivoTeste
