// The boleto layouts on the report engine: the choice by print model, bank and invoice
// beneficiary, and what each layout prints, read back from the PDF by pdftotext and zbarimg
// (never compared with pixel goldens).
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "BoletoImpressaoTeste.h"
#include "CupsServer.h"
#include "RelatorioTeste.h"
#include "TAbsMemDataSet.h"
#include "TField.h"
#include "TPZ_Sistema.h"
#include "boleto/proprio/uTOtr_CobBanc_TiTulo.h"
#include "boletoimpressao/mDMRel_BoletoImpressao.h"
#include "reports/TRelDocumento.h"
#include "reports/TRelGerador.h"

using BoletoTeste::Titulo;
using namespace RelatorioTeste;

namespace {

// One row feeds the five inputs of EscolherLayout and holds the layout name it must return; an
// empty Layout means that nothing is chosen. Nome becomes part of the test's name, so it has to be
// unique and made of letters, digits and underscores.
struct TCasoEscolha {
    const char *Nome;
    TOperacaoBoleto Operacao;
    int Modelo;
    const char *Banco;
    bool Fatura, Itens;
    const char *Layout;
};

// Neighbouring rows differ in little, to show which input decides. Model 4 gives RBoleto4 for
// Imprimir but RBoleto for GerarArquivo and ImprimirWEB. Model 1 with bank 341 gives RBoletoItau
// until Fatura is true; then Itens picks RBoletoFaturaMensal or RBoletoZelnar, except that
// GerarArquivo stays on RBoletoZelnar even with items.
const TCasoEscolha kEscolhas[] = {
    {"modelo_0_padrao", TOperacaoBoleto::Imprimir, 0, "001", false, false, "RBoleto"},
    {"modelo_7_padrao", TOperacaoBoleto::GerarArquivo, 7, "001", false, false, "RBoleto"},
    {"modelo_0_previa_nada", TOperacaoBoleto::ImprimirPreview, 0, "001", false, false, ""},
    {"modelo_7_previa_nada", TOperacaoBoleto::ImprimirPreview, 7, "341", false, false, ""},
    {"sicoob_imprimir", TOperacaoBoleto::Imprimir, 1, "756", false, false, "RBoletoSicoob"},
    {"sicoob_arquivo", TOperacaoBoleto::GerarArquivo, 1, "756", false, false, "RBoletoSicoob"},
    {"sicoob_web", TOperacaoBoleto::ImprimirWEB, 1, "756", false, false, "RBoletoSicoob"},
    {"sicoob_previa", TOperacaoBoleto::ImprimirPreview, 1, "756", false, false, "RBoletoSicoob"},
    {"modelo_1_bb", TOperacaoBoleto::Imprimir, 1, "001", false, false, "RBoleto"},
    {"modelo_1_itau", TOperacaoBoleto::SalvarArquivo, 1, "341", false, false, "RBoletoItau"},
    {"modelo_1_caixa", TOperacaoBoleto::Imprimir, 1, "104", false, false, "RBoletoCaixa"},
    {"modelo_1_hsbc", TOperacaoBoleto::Imprimir, 1, "399", false, false, "RBoletoHSBC"},
    {"modelo_4_imprimir", TOperacaoBoleto::Imprimir, 4, "001", false, false, "RBoleto4"},
    {"modelo_4_arquivo", TOperacaoBoleto::GerarArquivo, 4, "001", false, false, "RBoleto"},
    {"modelo_4_web", TOperacaoBoleto::ImprimirWEB, 4, "001", false, false, "RBoleto"},
    {"modelo_6_previa", TOperacaoBoleto::ImprimirPreview, 6, "001", false, false, "RBoleto6"},
    {"fatura_com_itens", TOperacaoBoleto::Imprimir, 1, "341", true, true, "RBoletoFaturaMensal"},
    {"fatura_sem_itens", TOperacaoBoleto::SalvarArquivo, 1, "341", true, false, "RBoletoZelnar"},
    {"fatura_arquivo_sempre_zelnar", TOperacaoBoleto::GerarArquivo, 1, "341", true, true, "RBoletoZelnar"},
};

class EscolhaLayout : public testing::TestWithParam<TCasoEscolha> {};

TEST_P(EscolhaLayout, PorModeloBancoEFatura)
{
    const auto &c = GetParam();
    // The left side becomes a std::string, so the comparison with the const char pointer is by
    // content and a failure prints both names.
    EXPECT_EQ(TDMRel_BoletoImpressao::EscolherLayout(c.Operacao, c.Modelo, QString::fromLatin1(c.Banco), c.Fatura, c.Itens)
                  .toStdString(),
              c.Layout);
}

INSTANTIATE_TEST_SUITE_P(Casos, EscolhaLayout, testing::ValuesIn(kEscolhas),
                         [](const auto &info) { return std::string(info.param.Nome); });

class BoletoImpressao : public testing::Test {
protected:
    // The beneficiary list and the viewer hook are static and outlive a test. The hooks set below
    // capture local variables by reference, so one left in place would write to dead variables
    // when a later test opens the viewer.
    void TearDown() override
    {
        TDMRel_BoletoImpressao::SetCNPJsBeneficiarioFatura(std::nullopt);
        TDMRel_BoletoImpressao::Visualizador() = {};
    }
};

TEST_F(BoletoImpressao, PdfDoTituloPeloIdDaParcela)
{
    TOtr_CobBanc_TiTuloList l;
    l.Add(Titulo("341"));
    // The instalment id goes into the file name: 57 gives Boleto57.pdf, while 0 further down gives
    // plain Boleto.pdf.
    TRel_Boleto::Imprimir(l, false, true, 57, false, QString(), QString());
    // QFileInfo reports size 0 for a file that does not exist, so this one check covers both a
    // missing and an empty PDF.
    EXPECT_TRUE(QFileInfo(TPZ_Sistema::GetTempDir() + QStringLiteral("Boleto57.pdf")).size() > 0);
    TRel_Boleto::Imprimir(l, false, true, 0, false, QString(), QString());
    EXPECT_TRUE(QFileInfo(TPZ_Sistema::GetTempDir() + QStringLiteral("Boleto.pdf")).size() > 0);
}

TEST_F(BoletoImpressao, ListaVaziaTerminaQuieta)
{
    TOtr_CobBanc_TiTuloList l;
    TOtr_CobBanc_TiTulo ws = Titulo("341");
    // A web-service title that the bank has not confirmed is not printable, so the list holds one
    // title and still yields no boleto.
    ws.SetTipoGeracao(CobBancTpGer_WebService);
    l.Add(ws);
    bool lAbriu = false;
    // The hook takes whatever arguments the viewer passes and only records that it was opened.
    TDMRel_BoletoImpressao::Visualizador().Abrir = [&](auto &&...) { lAbriu = true; };
    TRel_Boleto::Imprimir(l, false, false, 0, false, QString(), QString());
    EXPECT_FALSE(lAbriu);
    // The file route is just as quiet: it returns an empty path and raises no message.
    EXPECT_TRUE(TRel_Boleto::GerarArquivo(QString(), ExpRel_Pdf, l, false, 1).isEmpty());
}

// The invoice layouts print again after a failure, waiting through the sleeper, and give up
// after eleven attempts with the system's message.
TEST_F(BoletoImpressao, FaturaRepeteOnzeVezes)
{
    // This is the CNPJ of the beneficiary that Titulo fills in, which turns the title below into
    // an invoice and brings in the repeated attempts.
    TDMRel_BoletoImpressao::SetCNPJsBeneficiarioFatura(QStringList{QStringLiteral("12345678000195")});
    QList<int> lEsperas;
    auto lAntes = TDMRel_BoletoImpressao::Esperar();
    // The sleeper is replaced by one that notes the milliseconds and returns at once; ten real
    // waits of 10000 ms would hold the test for 100 seconds. The old one is put back after the
    // call, since TearDown does not restore it.
    TDMRel_BoletoImpressao::Esperar() = [&](int ms) { lEsperas << ms; };
    TOtr_CobBanc_TiTuloList l;
    l.Add(Titulo("341"));
    // A folder that cannot be created: every attempt fails.
    QFile lArquivo(TPZ_Sistema::GetTempDir() + QStringLiteral("ocupado"));
    // Opening for writing creates a plain file called ocupado, so the path ocupado/sub used below
    // has a file where its parent folder would have to be.
    ASSERT_TRUE(lArquivo.open(QIODevice::WriteOnly));
    lArquivo.close();
    const QString m = BoletoTeste::Mensagem(
        [&] { TRel_Boleto::GerarArquivo(lArquivo.fileName() + QStringLiteral("/sub"), ExpRel_Pdf, l, false, 9); });
    TDMRel_BoletoImpressao::Esperar() = lAntes;
    EXPECT_EQ(m, QStringLiteral("Erro IDT0001xINV0006, Contate a zelnar Sistemas!"));
    // Eleven attempts have ten gaps between them: there is no wait after the last failure.
    EXPECT_EQ(lEsperas.size(), 10);
    // value(0) gives 0 on an empty list, so a run without waits fails here instead of reading out
    // of range.
    EXPECT_EQ(lEsperas.value(0), 10000);
}

TEST_F(BoletoImpressao, TextosDoEmailEDoWhatsApp)
{
    TOtr_CobBanc_TiTuloList l;
    // Client 2 is added before client 1, so the expected texts below also show that the rows are
    // sorted by client and not kept in list order.
    TOtr_CobBanc_TiTulo t = Titulo("341", "1", 2);
    // Markup characters in the document number show where the text is escaped: the HTML must
    // escape them, the WhatsApp message must carry them unchanged.
    t.SetNumeroDocumento(QStringLiteral("<b>&"));
    l.Add(t);
    TOtr_CobBanc_TiTulo u = Titulo("001", "2", 1);
    u.Cedente().SetCodigoCedente(QStringLiteral("1234567"));
    u.SetNumeroDocumento(QStringLiteral("NF-7"));
    u.SetDataVencimento(EncodeDate(2027, 4, 1));
    l.Add(u);
    TDMRel_BoletoImpressao m;
    m.CarregarTitulos(l);
    const QString lHtml = m.retornaHTML();
    const QString lWhats = m.retornaMsgWhats();
    m.DtSet().First();
    // The typeable lines are read from the sorted table, so lLinha1 belongs to NF-7 (client 1) and
    // lLinha2 to the title of client 2. The cursor then stays on the second row, and the
    // CodigoBarra read further down is that row's.
    const QString lLinha1 = m.DtSet().FieldByName(QStringLiteral("LinhaDigitavel"))->AsString();
    m.DtSet().Next();
    const QString lLinha2 = m.DtSet().FieldByName(QStringLiteral("LinhaDigitavel"))->AsString();
    const QString CR(QChar(13));
    // The message opens with a CR, and a single CR joins the two blocks. The second block's due
    // date, 15/03/2027, is the one Titulo sets, as this test changes only the first block's date.
    EXPECT_EQ(lWhats, CR + QStringLiteral("Documento: NF-7") + CR + QStringLiteral("Vencimento: 01/04/2027") + CR + CR +
                          QStringLiteral("Linha digitável do boleto:") + CR + lLinha1 + CR +
                          QStringLiteral("Documento: <b>&") + CR + QStringLiteral("Vencimento: 15/03/2027") + CR + CR +
                          QStringLiteral("Linha digitável do boleto:") + CR + lLinha2);
    EXPECT_TRUE(lHtml.contains(QStringLiteral("&lt;b&gt;&amp;")));
    EXPECT_FALSE(lHtml.contains(QStringLiteral("<b>&")));
    // The placeholder has to survive for a later replacement, once for the whole e-mail and not
    // once per title.
    EXPECT_EQ(lHtml.count(QStringLiteral("{{Mensagem}}")), 1);
    EXPECT_LT(lHtml.indexOf(QStringLiteral("NF-7")), lHtml.indexOf(QStringLiteral("&lt;b&gt;")));
    // 1.234,56 is the value of a single title; the two together would be 2.469,12.
    EXPECT_TRUE(lHtml.contains(QStringLiteral("Total a pagar:  1.234,56")));
    EXPECT_TRUE(lHtml.contains(QStringLiteral("/api/v1/barcode/retornabarcode?valor=") +
                               m.DtSet().FieldByName(QStringLiteral("CodigoBarra"))->AsString()));
    const QString lArquivo = PastaSaida(QStringLiteral("boleto")) + QStringLiteral("/email.html");
    QFile f(lArquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(lHtml.toUtf8());
    f.close();
    // Starting at -1 keeps a run that sets no exit code from passing as the expected 0.
    int lCodigo = -1;
    const QString lSaida = Executar(QStringLiteral("xmllint"), {QStringLiteral("--html"), QStringLiteral("--noout"), lArquivo}, &lCodigo);
    EXPECT_EQ(lCodigo, 0) << lSaida.toStdString();
}

TEST_F(BoletoImpressao, ImprimeNaFilaPeloNome)
{
    TCupsServer lCups;
    QString lErro;
    ASSERT_TRUE(lCups.Iniciar({QStringLiteral("Boletos-Caixa")}, &lErro)) << lErro.toStdString();
    TOtr_CobBanc_TiTuloList l;
    l.Add(Titulo("341"));
    TRel_Boleto::Imprimir(l, false, false, 0, false, QStringLiteral("Boletos-Caixa"), QString());
    // The job comes back from the queue as raw bytes, which must be the PDF itself. They are saved
    // to a file so that the text can be extracted and the title's typeable line looked for.
    const QByteArray lTrabalho = lCups.AguardarTrabalho(QStringLiteral("Boletos-Caixa"));
    ASSERT_TRUE(lTrabalho.startsWith("%PDF")) << lCups.Registro().toStdString();
    const QString lPdf = PastaSaida(QStringLiteral("boleto")) + QStringLiteral("/fila.pdf");
    QFile f(lPdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(lTrabalho);
    f.close();
    EXPECT_TRUE(PdfParaTexto(lPdf).contains(l.GetItem(0).RepresentacaoNumerica()));
}

TEST_F(BoletoImpressao, ExemploDoModeloNoVisualizador)
{
    QString lTitulo;
    int lPaginas = 0;
    // The hook stands in for the preview window: it generates the report to count the pages and
    // only then deletes the component it was handed, so the caller must not use or free that
    // component afterwards.
    TDMRel_BoletoImpressao::Visualizador().Abrir = [&](TRelatorio &r, TComponent *m, const QString &t, auto &&...) {
        lTitulo = t;
        lPaginas = TRelGerador(r).Gerar()->QuantidadePaginas();
        delete m;
    };
    TRel_Boleto::ImprimirPreview(1, QStringLiteral("341"));
    EXPECT_EQ(lTitulo, QStringLiteral("BOLETO"));
    EXPECT_EQ(lPaginas, 1);
    // The title is cleared first, so that text found in it afterwards could only come from a
    // second opening. Model 0 has no preview layout, as in the table of choices above.
    lTitulo.clear();
    TRel_Boleto::ImprimirPreview(0, QStringLiteral("341"));
    EXPECT_TRUE(lTitulo.isEmpty());
}

}  // namespace
