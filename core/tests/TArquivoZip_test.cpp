// The zip writer: an archive made on first use, later files appended, a file of the same name
// replacing its entry, entries by file name only, and a missing file leaving the archive as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "Exception.h"
#include "TArquivoZip.h"

namespace {

QString Criar(const QTemporaryDir &d, const QString &pNome, const QByteArray &pConteudo)
{
    const QString lCaminho = d.filePath(pNome);
    QFile f(lCaminho);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(pConteudo);
    return lCaminho;
}

TEST(ArquivoZip, CriaAcrescentaESubstitui)
{
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    const QString lZip = d.filePath(QStringLiteral("lote.zip"));
    TArquivoZip::Adicionar(lZip, {Criar(d, QStringLiteral("a.xml"), "<a/>"), Criar(d, QStringLiteral("b.pdf"), "%PDF")});
    EXPECT_EQ(TArquivoZip::Entradas(lZip), (QStringList{QStringLiteral("a.xml"), QStringLiteral("b.pdf")}));
    QDir().mkpath(d.filePath(QStringLiteral("sub")));
    TArquivoZip::Adicionar(lZip, {Criar(d, QStringLiteral("sub/a.xml"), "<a versao=\"2\"/>"),
                                  Criar(d, QStringLiteral("c.xml"), "<c/>")});
    EXPECT_EQ(TArquivoZip::Entradas(lZip),
              (QStringList{QStringLiteral("a.xml"), QStringLiteral("b.pdf"), QStringLiteral("c.xml")}));
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), lZip, QStringLiteral("a.xml")});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.readAllStandardOutput(), QByteArray("<a versao=\"2\"/>"));
}

TEST(ArquivoZip, ArquivoQueFaltaNaoAlteraOArquivo)
{
    QTemporaryDir d;
    const QString lZip = d.filePath(QStringLiteral("lote.zip"));
    TArquivoZip::Adicionar(lZip, {Criar(d, QStringLiteral("a.xml"), "<a/>")});
    EXPECT_THROW(TArquivoZip::Adicionar(lZip, {Criar(d, QStringLiteral("b.xml"), "<b/>"), d.filePath(QStringLiteral("nada.xml"))}),
                 Exception);
    EXPECT_EQ(TArquivoZip::Entradas(lZip), QStringList{QStringLiteral("a.xml")});
}

}  // namespace
