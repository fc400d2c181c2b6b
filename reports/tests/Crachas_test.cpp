#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <map>

#include "RelatorioTeste.h"
#include "reports/TRelCodigoBarras.h"
#include "reports/TRelGerador.h"
#include "reports/TRelSaidaPDF.h"
#include "reports/TRelatorio.h"

using RelatorioTeste::Tabela;

namespace {

// The badge layouts printed, rasterised and read back by a barcode scanner, as
// a badge is read at the login screen.

QByteArray Foto()
{
    QImage lFoto(60, 80, QImage::Format_RGB32);
    lFoto.fill(QColor(70, 110, 140));
    QByteArray lBytes;
    QBuffer lBuffer(&lBytes);
    lBuffer.open(QIODevice::WriteOnly);
    lFoto.save(&lBuffer, "JPG");
    return lBytes;
}

// One page of the PDF at 300 dpi, and what the scanner reads on it.
QStringList LerPagina(const QString &pPdf, int pPagina)
{
    const QStringList lPngs = RelatorioTeste::PdfParaPng(pPdf, pPdf + QStringLiteral("-leitura"), 300, pPagina);
    if (lPngs.isEmpty())
        return {QStringLiteral("(pdftoppm não gerou a página)")};
    const QStringList lLidos = RelatorioTeste::Decodificar(lPngs.first());
    for (const QString &f : lPngs)
        QFile::remove(f);
    return lLidos;
}

void PorFoto(TAbsMemDataSet &t, int pLinha)
{
    t.GotoRow(pLinha);
    t.Edit();
    t.FieldByName(QStringLiteral("FOTO_FUNCIONARIO"))->SetAsBytes(Foto());
    t.Post();
    t.First();
}

QString Pdf(const TRelDocumento &pDocumento, const QString &pNome)
{
    const QString lPdf = RelatorioTeste::PastaSaida(QStringLiteral("crachas")) + QLatin1Char('/') + pNome;
    TRelSaidaPDF::Gravar(pDocumento, lPdf);
    return lPdf;
}

// The single badge: a sheet of its own size (105 x 55 mm, no margins), the
// barcode bound to the clear code.
TEST(Crachas, CrachaUnicoNoPapelDoCrachaComOCodigoLegivel)
{
    auto t = Tabela({{"LKP_CADASTRO", ftString, 60},
                     {"NEW_CODIGO_VALIDACAO", ftString, 40},
                     {"LKP_DEPARTAMENTO", ftString, 30},
                     {"FOTO_FUNCIONARIO", ftBlob}},
                    {{Variant(QStringLiteral("Maria Aparecida dos Santos Oliveira")), Variant(QStringLiteral("ZK4821937")),
                      Variant(QStringLiteral("Financeiro")), Variant::Null()}});
    PorFoto(*t, 0);
    TRelatorio r;
    r.LoadFromFile(RelatorioTeste::Dados(QStringLiteral("cracha.zrl")));
    r.PipelinePorNome(QStringLiteral("Usuario"))->SetDataSet(t.get());
    TRelGerador g(r);
    const auto d = g.Gerar();
    ASSERT_EQ(d->QuantidadePaginas(), 1);
    EXPECT_TRUE(d->Avisos().isEmpty()) << d->Avisos().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(d->Pagina(0)->Tamanho, QSizeF(105, 55));

    const QString lPdf = Pdf(*d, QStringLiteral("cracha.pdf"));
    const QString lInfo = RelatorioTeste::Executar(QStringLiteral("pdfinfo"), {lPdf});
    // PDF pages come in whole points: 105 x 55 mm is 297.6 x 155.9.
    EXPECT_TRUE(lInfo.contains(QStringLiteral("Page size:       298 x 156 pts"))) << lInfo.toStdString();
    const QString lTexto = RelatorioTeste::PdfParaTexto(lPdf);
    EXPECT_TRUE(lTexto.contains(QStringLiteral("Financeiro")));
    EXPECT_TRUE(lTexto.contains(QStringLiteral("Maria Aparecida")));
    // No human-readable text under the bars.
    EXPECT_FALSE(lTexto.contains(QStringLiteral("ZK4821937")));
    EXPECT_EQ(LerPagina(lPdf, 1), QStringList{QStringLiteral("CODE-128:ZK4821937")});
}

// The sheet: eleven active users on two A4 pages; the print handler sets each
// barcode from the codes the caller handed in, and a user without a code gets
// no barcode while the rest of the badge prints.
TEST(Crachas, FolhaDeCrachasComOsCodigosDeCadaUsuario)
{
    std::vector<std::vector<Variant>> lLinhas;
    for (int i = 1; i <= 11; ++i)
        lLinhas.push_back({Variant(i), Variant(QStringLiteral("Usuário %1").arg(i)), Variant(QStringLiteral("Expedição")),
                           Variant::Null()});
    auto t = Tabela({{"ID", ftInteger}, {"LKP_CADASTRO", ftString, 60}, {"LKP_DEPARTAMENTO", ftString, 30},
                     {"FOTO_FUNCIONARIO", ftBlob}},
                    lLinhas);
    PorFoto(*t, 3);
    TRelatorio r;
    r.LoadFromFile(RelatorioTeste::Dados(QStringLiteral("cracha-folha.zrl")));
    TRelPipeline *p = r.PipelinePorNome(QStringLiteral("Usuarios"));
    p->SetDataSet(t.get());
    std::map<int, QString> lCodigos;
    for (int i = 1; i <= 11; ++i)
        if (i != 7)
            lCodigos[i] = QStringLiteral("A%1").arg(4000 + i * 37);
    auto *lBarras = static_cast<TRelCodigoBarras *>(r.ItemPorNome(QStringLiteral("CodigoBarras")));
    lBarras->BeforePrint = [&](TRelItem *) {
        const auto it = lCodigos.find(p->Valor(QStringLiteral("ID")).AsInteger());
        lBarras->SetTexto(it == lCodigos.end() ? QString() : it->second);
    };
    TRelGerador g(r);
    const auto d = g.Gerar();
    ASSERT_EQ(d->QuantidadePaginas(), 2);
    const QString lPdf = Pdf(*d, QStringLiteral("cracha-folha.pdf"));
    QStringList lPrimeira;
    for (int i = 1; i <= 10; ++i)
        if (i != 7)
            lPrimeira << QStringLiteral("CODE-128:") + lCodigos[i];
    lPrimeira.sort();
    EXPECT_EQ(LerPagina(lPdf, 1), lPrimeira);
    EXPECT_EQ(LerPagina(lPdf, 2), QStringList{QStringLiteral("CODE-128:") + lCodigos[11]});
    const QString lTexto = RelatorioTeste::PdfParaTexto(lPdf);
    EXPECT_TRUE(lTexto.contains(QStringLiteral("Usuário 7")));
    EXPECT_EQ(lTexto.count(QStringLiteral("Expedição")), 11);
}

}  // namespace
