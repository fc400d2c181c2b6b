// The CF-e SAT receipts from the XML store on a real database, by rendering: "Extrato No."
// with the number and the SAT serial, the key's Code 128 and the QR code read back by zbar,
// the cancellation with both keys, the exported file, printing on a CUPS queue of the test's
// own, the viewer for a printer, and the refusals that leave nothing behind.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "Auxiliares.h"
#include "BaseTemporaria.h"
#include "CupsServer.h"
#include "DanfeTeste.h"
#include "TOtr_NotaFiscalNFEXML.h"
#include "danfe/TDMRel_NotaFiscalEletronicaDanfeXML.h"
#include "danfe/TDMRel_SatLayoutCupomFiscal.h"
#include "danfe/TReciboBobina.h"
#include "danfe/TReciboCFe.h"
#include "reports/TRelGerador.h"
#include "reports/TRelatorio.h"
#include "sat/TDOZuSAT.h"
#include "uT_TipoComumException.h"

namespace {

using namespace DanfeTeste;


QString Amostra(const char *ANome)
{
    return QDir::cleanPath(QStringLiteral(ZELNAR_TEST_DATA "/../../../dfe/sat/tests/data/") + QString::fromUtf8(ANome));
}

// A file that can't be opened gives empty bytes, not a failure at this point.
QByteArray Bytes(const QString &AArquivo)
{
    QFile f(AArquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Sets up invoice 80 without any XML; each test stores the sale, the cancellation or neither
// through Guardar.
class ExtratoSAT : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, NRO_NOTA) values (80, 1, 101)"));
    }
    void TearDown() override
    {
        // The SAT layout shows its previews through the DANFE module's hook, so that one is
        // cleared here. It must not outlive the test's local variables that the lambda refers to.
        TDMRel_NotaFiscalEletronicaDanfeXML::Visualizador() = {};
        BaseTemporaria::TearDown();
    }
    void Guardar(const QByteArray &AXml, TNFEXmlTipo ATipo, qint32 ANota = 80)
    {
        std::unique_ptr<TOtr_NotaFiscalNFEXML> x(TBase::Create<TOtr_NotaFiscalNFEXML>(nullptr, FBase.get()));
        x->NotaFiscalId = ANota;
        x->XMLTipo = ATipo;
        x->XMLText = QString::fromUtf8(AXml);
        // One fixed key for every row, the cancellation's included. Its digits contain 900004019
        // and 000101, the serial and receipt number the tests look for. The keys expected on paper
        // are taken from the XML itself, not from this column.
        x->ChaveDeAcesso = QStringLiteral("35240311222333000181599000040190001011234563");
        ASSERT_TRUE(x->FileToDB());
    }
    std::unique_ptr<TDMRel_SatLayoutCupomFiscal> Layout()
    {
        auto m = std::make_unique<TDMRel_SatLayoutCupomFiscal>(nullptr, FBase.get());
        m->FPathXML = FPasta.path();
        return m;
    }
    // Made with the fixture object and deleted with it, so each test has an empty folder of its
    // own and needs no cleanup of files.
    QTemporaryDir FPasta;
};

// Holds only what differs between the samples; the texts common to both are checked in the test
// body.
struct CasoCFe {
    const char *nome;
    const char *arquivo;
    QStringList textos;
};

// Both samples total 18,25. In the second, 10,00 in cash and 13,25 by card make 23,25, which
// leaves the 5,00 of change.
const CasoCFe kCasos[] = {
    {"consumidor_identificado", "cfe-consumidor-identificado.xml",
     {S("CPF/CNPJ do Consumidor: 123.456.789-09"), S("Dinheiro 18,25")}},
    {"anonimo_dois_pagamentos", "cfe-anonimo-dois-pagamentos.xml",
     {S("Dinheiro 10,00"), S("Cartão de Crédito 13,25"), S("Troco R$ 5,00")}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of CasoCFe.
// Without it a failing case is shown as raw bytes.
void PrintTo(const CasoCFe &c, std::ostream *os)
{
    *os << c.nome;
}

class ExtratoSATCaso : public ExtratoSAT, public testing::WithParamInterface<CasoCFe> {};

TEST_P(ExtratoSATCaso, ExtratoComNumeroSerieChaveEQRCode)
{
    const QString lAmostra = Amostra(GetParam().arquivo);
    // Loaded from the same file that is stored, to supply the expected number, key, items and QR
    // code without repeating them here.
    TCFe c;
    c.LoadFromFile(lAmostra);
    Guardar(Bytes(lAmostra), NfeXmlTp_SATEmissaoPropria);
    const QString lPdf = Layout()->GerarArquivoBob8(80, FPasta.path());
    EXPECT_EQ(lPdf, FPasta.filePath(S("CFe") + c.Chave() + S(".pdf")));
    // The receipt is for an 80 mm roll; half a millimetre is allowed for rounding of the page
    // size.
    EXPECT_NEAR(TamanhoMm(lPdf).width(), 80.0, 0.5);
    const QString lTexto = Simples(RelatorioTeste::PdfParaTexto(lPdf));
    // Padded with zeros to six digits: 101 becomes 000101.
    EXPECT_TRUE(lTexto.contains(S("Extrato No. %1").arg(c.Ide.nCFe, 6, 10, QLatin1Char('0')))) << lTexto.toStdString();
    EXPECT_TRUE(lTexto.contains(S("SAT No. 900004019"))) << lTexto.toStdString();
    EXPECT_TRUE(lTexto.contains(TDanfeNFe::ChaveFormatada(c.Chave())));
    EXPECT_TRUE(lTexto.contains(S("TOTAL R$ 18,25")));
    EXPECT_TRUE(lTexto.contains(S("05/03/2024 - 14:30:15")));
    for (int i = 0; i < c.Det.Count(); ++i)
        EXPECT_TRUE(lTexto.contains(c.Det.GetItem(i).Prod.xProd));
    for (const QString &t : GetParam().textos)
        EXPECT_TRUE(lTexto.contains(t)) << t.toStdString() << "\n" << lTexto.toStdString();
    const QStringList lBarras = Barras(lPdf);
    EXPECT_TRUE(lBarras.contains(S("CODE-128:") + c.Chave())) << lBarras.join(S("\n")).toStdString();
    EXPECT_TRUE(lBarras.contains(S("QR-Code:") + c.QRCode())) << lBarras.join(S("\n")).toStdString();
    // An image for looking at; no check reads it. The case name keeps the two samples from
    // overwriting each other.
    RelatorioTeste::PdfParaPng(lPdf, PastaSaida() + QStringLiteral("/cfe-") + QString::fromUtf8(GetParam().nome), 150);
}

INSTANTIATE_TEST_SUITE_P(Casos, ExtratoSATCaso, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// The cancellation receipt: both keys in groups with their barcodes, and both QR codes when
// the cancelled sale is stored.
TEST_F(ExtratoSAT, CancelamentoMostraAsDuasChaves)
{
    TCFe c;
    c.LoadFromFile(Amostra("cfe-consumidor-identificado.xml"));
    TCFeCanc k;
    k.LoadFromFile(Amostra("cfe-cancelamento.xml"));
    // Both rows belong to invoice 80 and differ by kind. The sale's row is needed for its QR code,
    // which is checked below against c.
    Guardar(Bytes(Amostra("cfe-consumidor-identificado.xml")), NfeXmlTp_SATEmissaoPropria);
    Guardar(Bytes(Amostra("cfe-cancelamento.xml")), NfeXmlTp_SATEmissaoPropriaCancelada);
    // The module from Layout() is gone after this statement, so the receipt it returns must not
    // depend on it.
    TReciboBobina lBobina(Layout()->ReciboCancelamento(80));
    const QString lPdf = FPasta.filePath(QStringLiteral("cancelamento.pdf"));
    TDanfeNFe::GravarPDF(*lBobina.Gerar(), lPdf);
    const QString lTexto = Simples(RelatorioTeste::PdfParaTexto(lPdf));
    EXPECT_TRUE(lTexto.contains(S("Extrato No. 000101"))) << lTexto.toStdString();
    EXPECT_TRUE(lTexto.contains(S("CANCELAMENTO")));
    // ChaveCancelada is the key of the sale being cancelled, and Chave is the cancellation's own.
    EXPECT_TRUE(lTexto.contains(TDanfeNFe::ChaveFormatada(k.ChaveCancelada())));
    EXPECT_TRUE(lTexto.contains(TDanfeNFe::ChaveFormatada(k.Chave())));
    const QStringList lBarras = Barras(lPdf);
    EXPECT_TRUE(lBarras.contains(S("CODE-128:") + k.Chave())) << lBarras.join(S("\n")).toStdString();
    EXPECT_TRUE(lBarras.contains(S("CODE-128:") + k.ChaveCancelada())) << lBarras.join(S("\n")).toStdString();
    EXPECT_TRUE(lBarras.contains(S("QR-Code:") + c.QRCode()));
    EXPECT_TRUE(lBarras.contains(S("QR-Code:") + k.QRCode()));
    RelatorioTeste::PdfParaPng(lPdf, PastaSaida() + QStringLiteral("/cfe-cancelamento"), 150);
}

struct CasoRecusa {
    const char *nome;
    const char *xml;  // nullptr: no row
    qint32 nota;
    const char *trecho;
};

// Invoice 80 exists but has no XML, while 999 has no invoice at all; both give the same message.
// The last case stores an NF-e under the SAT kind, so the refusal has to come from the content and
// not from the row's kind.
const CasoRecusa kRecusas[] = {
    {"sem_xml_armazenado", nullptr, 80, "Nenhum XML"},
    {"nota_desconhecida", nullptr, 999, "Nenhum XML"},
    {"xml_que_nao_e_cfe", "<NFe><infNFe/></NFe>", 80, "não é um CF-e"},
};

void PrintTo(const CasoRecusa &c, std::ostream *os)
{
    *os << c.nome;
}

class ExtratoSATRecusa : public ExtratoSAT, public testing::WithParamInterface<CasoRecusa> {};

TEST_P(ExtratoSATRecusa, MensagemNomeiaANotaENadaGerado)
{
    if (GetParam().xml)
        Guardar(GetParam().xml, NfeXmlTp_SATEmissaoPropria);
    // Only a path: the test does not create the folder.
    const QString lSaida = FPasta.filePath(QStringLiteral("saida"));
    for (const auto &lChamar : std::vector<std::function<void()>>{
             [&] { Layout()->GerarArquivoBob8(GetParam().nota, lSaida); },
             [&] { Layout()->GerarImpressaoBob8Cancelamento(GetParam().nota, QStringLiteral("Nenhuma")); }}) {
        try {
            lChamar();
            // ADD_FAILURE does not leave the test, so the second call is still tried when the
            // first one gives no refusal.
            ADD_FAILURE() << "no refusal";
        } catch (const TExceptionValidacao &e) {
            EXPECT_TRUE(e.Message().contains(S("nota fiscal ID %1").arg(GetParam().nota))) << e.Message().toStdString();
        }
    }
    // The wording is checked for the sale's export alone. In the last case the cancellation has no
    // row of its own kind, so its refusal may read differently. A missing exception needs no
    // report here, as the loop has already made it.
    try {
        Layout()->GerarArquivoBob8(GetParam().nota, lSaida);
    } catch (const TExceptionValidacao &e) {
        EXPECT_TRUE(e.Message().contains(QString::fromUtf8(GetParam().trecho))) << e.Message().toStdString();
    }
    // The list is empty both when the folder was never created and when it was created without
    // files, so either outcome passes.
    EXPECT_TRUE(QDir(lSaida).entryList(QDir::Files).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Casos, ExtratoSATRecusa, testing::ValuesIn(kRecusas),
                         [](const auto &info) { return std::string(info.param.nome); });

// The preview goes to the viewer for the printer it was asked for.
TEST_F(ExtratoSAT, VisualizadorParaAImpressora)
{
    Guardar(Bytes(Amostra("cfe-consumidor-identificado.xml")), NfeXmlTp_SATEmissaoPropria);
    Guardar(Bytes(Amostra("cfe-cancelamento.xml")), NfeXmlTp_SATEmissaoPropriaCancelada);
    // Filled in call order, so index 0 is the sale and index 1 the cancellation.
    QStringList lTitulos, lImpressoras, lTextos;
    TDMRel_NotaFiscalEletronicaDanfeXML::Visualizador() = [&](TRelatorio &r, TComponent *pModulo, const QString &pTitulo,
                                                              const QString &pImpressora, const QString &) {
        lTitulos << pTitulo;
        lImpressoras << pImpressora;
        lTextos << Simples(RelatorioTeste::Texto(*TRelGerador(r).Gerar()));
        delete pModulo;
    };
    Layout()->GerarVisualizadorBob8(80, QStringLiteral("Caixa-02"));
    Layout()->GerarVisualizadorBob8Cancelamento(80, QStringLiteral("."));
    // Stops the test here if a preview did not arrive, since the lines below index into the lists.
    ASSERT_EQ(lTitulos.size(), 2);
    EXPECT_EQ(lTitulos[0], S("Extrato CF-e SAT 000101"));
    // A printer name is passed on unchanged, while "." reaches the viewer as an empty name.
    EXPECT_EQ(lImpressoras, (QStringList{S("Caixa-02"), QString()}));
    EXPECT_TRUE(lTextos[0].contains(S("Extrato No. 000101")));
    EXPECT_TRUE(lTextos[1].contains(S("DADOS DO CUPOM FISCAL ELETRÔNICO DE CANCELAMENTO")));
}

// The sale and its cancellation on a queue by name: both arrive.
TEST_F(ExtratoSAT, ImprimeNaFilaDoCupsPeloNome)
{
    Guardar(Bytes(Amostra("cfe-consumidor-identificado.xml")), NfeXmlTp_SATEmissaoPropria);
    Guardar(Bytes(Amostra("cfe-cancelamento.xml")), NfeXmlTp_SATEmissaoPropriaCancelada);
    TCupsServer lCups;
    QString lErro;
    ASSERT_TRUE(lCups.Iniciar({QStringLiteral("Caixa-SAT")}, &lErro)) << lErro.toStdString();
    auto m = Layout();
    // Pairs each print with a text that only its own receipt is expected to show. The lambdas
    // refer to m, so it has to live until the loop ends.
    const std::pair<std::function<void()>, QString> lImpressoes[] = {
        {[&] { m->GerarImpressaoBob8(80, QStringLiteral("Caixa-SAT")); }, S("Extrato No. 000101")},
        {[&] { m->GerarImpressaoBob8Cancelamento(80, QStringLiteral("Caixa-SAT")); }, S("CANCELAMENTO")},
    };
    for (const auto &[lImprimir, lEsperado] : lImpressoes) {
        lImprimir();
        const QByteArray lTrabalho = lCups.AguardarTrabalho(QStringLiteral("Caixa-SAT"));
        ASSERT_TRUE(lTrabalho.startsWith("%PDF")) << lCups.Registro().toStdString();
        // Without this, the second wait could return the sale's job, still in the queue, as if it
        // were the cancellation.
        QFile::remove(lCups.ArquivoDaFila(QStringLiteral("Caixa-SAT")));
        const QString lPdf = FPasta.filePath(QStringLiteral("job.pdf"));
        QFile f(lPdf);
        // WriteOnly truncates, so the second job fully replaces the first in job.pdf.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lTrabalho);
        f.close();
        EXPECT_TRUE(Simples(RelatorioTeste::PdfParaTexto(lPdf)).contains(lEsperado)) << lEsperado.toStdString();
    }
}

}  // namespace
