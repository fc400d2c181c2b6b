#pragma once
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <vector>

#include "TAbsMemDataSet.h"
#include "reports/TRelDocumento.h"

// Shared helpers of the report tests: small record sets, the sample files and
// the poppler and zbar tools that read the outputs back.
namespace RelatorioTeste {

struct TCampo {
    const char *Nome;
    TFieldType Tipo;
    int Tamanho = 0;
};

inline std::unique_ptr<TAbsMemDataSet> Tabela(std::initializer_list<TCampo> pCampos,
                                               const std::vector<std::vector<Variant>> &pLinhas)
{
    auto t = std::make_unique<TAbsMemDataSet>();
    for (const TCampo &c : pCampos)
        t->FieldDefs().Add(QLatin1String(c.Nome), c.Tipo, c.Tamanho);
    t->CreateDataSet();
    for (const auto &l : pLinhas) {
        t->Append();
        for (size_t i = 0; i < l.size(); ++i)
            t->Fields()[int(i)]->SetAsVariant(l[i]);
        t->Post();
    }
    t->First();
    return t;
}

inline QString Dados(const QString &pNome)
{
    return QStringLiteral(ZELNAR_TEST_DATA "/") + pNome;
}

// Outputs that people look at stay in the build folder.
inline QString PastaSaida(const QString &pNome)
{
    const QString lPasta = QStringLiteral(ZELNAR_BUILD_DIR "/reports/tests/saida/") + pNome;
    QDir().mkpath(lPasta);
    return lPasta;
}

inline QString Executar(const QString &pPrograma, const QStringList &pArgumentos, int *pCodigo = nullptr)
{
    QProcess p;
    p.start(pPrograma, pArgumentos);
    p.waitForFinished(60000);
    if (pCodigo)
        *pCodigo = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString PdfParaTexto(const QString &pPdf)
{
    return Executar(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pPdf, QStringLiteral("-")});
}

// The PNG files of the pages, in page order.
inline QStringList PdfParaPng(const QString &pPdf, const QString &pPrefixo, int pDpi, int pSoPagina = 0)
{
    QStringList lArgumentos = {QStringLiteral("-r"), QString::number(pDpi), QStringLiteral("-png")};
    if (pSoPagina > 0)
        lArgumentos << QStringLiteral("-f") << QString::number(pSoPagina) << QStringLiteral("-l") << QString::number(pSoPagina);
    Executar(QStringLiteral("pdftoppm"), lArgumentos << pPdf << pPrefixo);
    const QFileInfo lInfo(pPrefixo);
    QStringList lArquivos;
    for (const QString &f : QDir(lInfo.path()).entryList({lInfo.fileName() + QStringLiteral("-*.png")}, QDir::Files, QDir::Name))
        lArquivos << lInfo.path() + QLatin1Char('/') + f;
    return lArquivos;
}

// "TYPE:data" for each symbol zbar finds, e.g. "CODE-128:ABC".
inline QStringList Decodificar(const QString &pImagem)
{
    QStringList lAchados =
        Executar(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), pImagem}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lAchados.sort();
    return lAchados;
}

// Every text of a page, as the document's search sees it.
inline QString Texto(const TRelDocumento &pDocumento)
{
    QStringList lPaginas;
    for (int i = 0; i < pDocumento.QuantidadePaginas(); ++i)
        lPaginas << pDocumento.TextoDaPagina(i);
    return lPaginas.join(QStringLiteral("\n\f\n"));
}

}  // namespace RelatorioTeste
