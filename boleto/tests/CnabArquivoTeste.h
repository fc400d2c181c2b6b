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
