/*
 * Drives the service-status form by keys against a fake SEFAZ and checks what the operator then
 * sees. SetUp points the process-wide settings, certificate, service catalogue and schemas at the
 * fake, and TearDown clears the hooks and globals. A case sets the fake's answer, opens the form,
 * plays its key script and compares edit, label, memo and request count. The form's timer is then
 * shortened to prove that a tick adds a report only when a company was chosen. A separate test
 * loads the generic edition and checks the link beside the company's name.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

#include "BaseEmissao.h"
#include "FakeSefaz.h"
#include "TPZ_Interface.h"
#include "TPesquisasNomeadas.h"
#include "TPortaMensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "emission/TOtr_NotaFiscalEletronicaConsultaServico.h"
#include "emission/TOtr_NotaFiscalEletronicaSetCfgDOZuNFe.h"
#include "emission/forms/TfOtr_NotaFiscalEletronicaConsultaServico.h"
#include "RzCtrls.h"
#include "links/forms/uT_LinkDynamicLabel.h"
#include "testkit/tela/RoteiroTela.h"
#include "enums/TRelDinamicoTipoLkp.h"

// "Consulta do Status do Servico da NFE" by keys: the company picked with F5 or typed, and
// each check of the fake SEFAZ appended to the memo.

namespace {

struct CasoStatusTela {
    const char *nome;
    std::vector<Passo> roteiro;
    int cStat;                 // what the fake answers
    const char *empresa;       // BtnEd_Empresa afterwards
    const char *razao;         // Lbl_Empresa afterwards
    const char *noMemo;        // a text the memo holds ("" : the memo is empty)
    QColor cor;                // of the memo's text, when it holds a report
    int chamadas;              // requests the fake got
};

// The memo's colour tells the two answers apart: blue for status 107, in operation, and maroon for
// 108, out of operation.
const QColor kAzul(Qt::blue);
const QColor kMarrom(128, 0, 0);

// The first three cases reach company 1, by lookup or by typing, and cost one request each. The
// last two type a code with no company behind it and a text that is no number; both must clear the
// edit and the name and send nothing, so their 107 is never asked for.
const CasoStatusTela kCasos[] = {
    {"F5EscolheAEmpresaEConsulta", {{.foco = "BtnEd_Empresa", .tecla = Qt::Key_F5}}, 107, "1", "EMPRESA",
     "Servico em Operacao", kAzul, 1},
    {"DigitadaETabConsulta", {{.foco = "BtnEd_Empresa", .texto = "1", .tecla = Qt::Key_Tab}}, 107, "1", "EMPRESA",
     "Status do Serviço em :", kAzul, 1},
    {"ForaDeOperacaoEmMarromComDica", {{.foco = "BtnEd_Empresa", .texto = "1", .tecla = Qt::Key_Tab}}, 108, "1",
     "EMPRESA", "Com o serviço fora do ar, voce pode utilizar a nota de Contingência para emitir NFEs", kMarrom, 1},
    {"EmpresaDesconhecidaLimpaSemConsultar", {{.foco = "BtnEd_Empresa", .texto = "99", .tecla = Qt::Key_Tab}}, 107, "",
     "", "", kAzul, 0},
    {"TextoQueNaoEEmpresaLimpa", {{.foco = "BtnEd_Empresa", .texto = "1A", .tecla = Qt::Key_Tab}}, 107, "", "", "",
     kAzul, 0},
};

void PrintTo(const CasoStatusTela &c, std::ostream *os) { *os << c.nome; }

class TelaStatusServico : public BaseEmissao, public testing::WithParamInterface<CasoStatusTela> {
protected:
    void SetUp() override
    {
        BaseEmissao::SetUp();
        if (HasFatalFailure())
            return;
        TPZ_Interface::InstalarPortaMensagem();
        // Errors raised inside event handlers are collected here, so the test can demand an empty
        // list after the keys. Exception carries its text as a QString; other standard exceptions
        // only have what(). The handler captures this fixture, which is why TearDown must clear
        // it.
        Application().OnException = [this](const std::exception &E) {
            const auto *e = dynamic_cast<const Exception *>(&E);
            Erros << (e ? e->Message() : QString::fromUtf8(E.what()));
        };
        // The globals are created first because the settings below are written into the object
        // GSysCfg() returns.
        TSysCfgGlobals::INICIALIZAR();
        GSysCfg()->Carregado = true;
        GSysCfg()->Geral()->MultiEmpresa = true;
        Certificado(1, 1, QString(), true, QString());
        // The catalogue file is written with the fake's own addresses before the installation is
        // pointed at it, so the form's requests end at the fake.
        Escrever(QStringLiteral("servicos.ini"), Fake.Catalogo(QStringLiteral("SP")).toUtf8());
        TInstalacaoSefaz::Atual().IniServicos = Pasta(QStringLiteral("servicos.ini"));
        TInstalacaoSefaz::Atual().ArquivoCAs = TTestCertificates::Padrao().CAArquivo();
        TInstalacaoSefaz::Atual().PathSchemas = QStringLiteral(ZELNAR_SHARED_DIR "/schemas/nfe/PL_009_V4/");
        // The company lookup answers company 1, as the operator's Enter on its row does.
        TPesquisasNomeadas::Catalogo().Declarar(QStringLiteral("Empresa"), [] { return Variant(1); });
    }
    void TearDown() override
    {
        // The lookup, the handlers and the globals outlive a single test, so whatever stays
        // registered here would leak into the next one.
        TPesquisasNomeadas::Catalogo().Remover(QStringLiteral("Empresa"));
        TOtr_NotaFiscalEletronicaSetCfgDOZuNFe::FINALIZAR();
        TSysCfgGlobals::FINALIZAR();
        Application().OnException = {};
        TPortaMensagem::SetPerguntar({});
        TPortaMensagem::SetAvisar({});
        BaseEmissao::TearDown();
    }

    // Sefaz must be declared before Fake, which is built on it. Members are destroyed in reverse
    // order, so Fake also goes first.
    TFakeSefaz Sefaz{TTestCertificates::Padrao()};
    TFakeSefazNFe Fake{Sefaz, {QStringLiteral(ZELNAR_SHARED_DIR "/schemas/nfe/PL_009_V4/"), QString()}};
    QStringList Erros;
};

} // namespace

TEST_P(TelaStatusServico, PeloTeclado)
{
    const CasoStatusTela &k = GetParam();
    // The answer is set before the form exists, so the first request already gets this case's
    // status.
    Fake.SetStatusServico(k.cStat);
    auto *t = TComponent::Create<TfOtr_NotaFiscalEletronicaConsultaServico>(nullptr);
    // Turns null if the form is destroyed while the keys are played. The ASSERT after the script
    // then stops the test before the raw pointer is used again.
    QPointer<TfOtr_NotaFiscalEletronicaConsultaServico> lTela(t);
    t->Show();
    // Focus is only given in an active window, and the events must be processed before
    // focusWidget() can be trusted to show it.
    QApplication::setActiveWindow(t);
    QApplication::processEvents();
    // The three-minute check runs on its own timer; the memo holds the focus at first.
    EXPECT_TRUE(t->FConsultaServico->Timer()->isActive());
    EXPECT_EQ(QApplication::focusWidget(), t->Mm_Status());
    EXPECT_TRUE(t->BtnEd_Empresa()->isEnabled());
    TocarPassos(t, k.roteiro);
    ASSERT_TRUE(lTela);
    EXPECT_EQ(Erros, QStringList());
    EXPECT_EQ(t->BtnEd_Empresa()->text(), QString::fromUtf8(k.empresa));
    EXPECT_EQ(t->Lbl_Empresa()->text(), QString::fromUtf8(k.razao));
    const QString lMemo = t->Mm_Status()->toPlainText();
    if (*k.noMemo) {
        EXPECT_TRUE(lMemo.contains(QString::fromUtf8(k.noMemo))) << lMemo.toStdString();
        EXPECT_EQ(t->Mm_Status()->palette().color(QPalette::Text), k.cor);
    } else {
        EXPECT_TRUE(lMemo.isEmpty()) << lMemo.toStdString();
    }
    EXPECT_EQ(Sefaz.Quantidade(), k.chamadas);
    EXPECT_EQ(Fake.Problemas(), QStringList());
    // Each tick of the three-minute timer appends another report once a company is chosen.
    const int lRelatorios = lMemo.count(QStringLiteral("Status do Serviço em :"));
    EXPECT_EQ(t->FConsultaServico->Timer()->interval(), 180000);
    // Starting with 5 ms also replaces the interval, so the 180000 check has to stand before this
    // line.
    t->FConsultaServico->Timer()->start(5);
    const auto lContagem = [t] { return t->Mm_Status()->toPlainText().count(QStringLiteral("Status do Serviço em :")); };
    // Waits in steps of 10 ms and leaves as soon as a new report appears. With a company the limit
    // is 200 steps, about 2 seconds; without one it is 20 steps, about 200 ms, enough for many 5
    // ms ticks to show a report that should not come.
    for (int i = 0; i < 200 && lContagem() == lRelatorios && (k.chamadas || i < 20); ++i)
        QTest::qWait(10);
    // Stopped before the comparison, so no further tick changes the memo while it is read.
    t->FConsultaServico->Timer()->stop();
    EXPECT_EQ(lContagem() > lRelatorios, k.chamadas > 0);
    if (!k.chamadas)
        EXPECT_EQ(Sefaz.Quantidade(), 0);
    EXPECT_NE(t->findChild<QLabel *>(QStringLiteral("Lbl_14")), nullptr);
    // One case is enough for the picture. It is taken after the checks, so the resize cannot
    // affect them.
    if (QString::fromLatin1(k.nome) == QLatin1String("F5EscolheAEmpresaEConsulta")) {
        t->resize(760, 420);
        QApplication::processEvents();
        SalvarTela(t, QStringLiteral("consulta_status_servico"));
    }
    delete t;
}

INSTANTIATE_TEST_SUITE_P(Roteiros, TelaStatusServico, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// In the generic edition the company's name is a link to its registry, beside the edit.
TEST_F(TelaStatusServico, NomeDaEmpresaLevaAoCadastroNaEdicaoGenerica)
{
    // The version source is process-wide: it is saved here and put back at the end, after the form
    // built under the generic edition is gone.
    const auto lFonte = TPZ_Interface::FonteVersao();
    TPZ_Interface::RecarregarVersaoAtual();
    TPZ_Interface::FonteVersao() = [] {
        TVersaoExtendido v;
        v.InternalName = QStringLiteral("9001");
        v.LegalCopyright = QStringLiteral("ZelnarGenerico");
        return v;
    };
    TPZ_Interface::CarregarVersaoAtual();
    std::unique_ptr<TfOtr_NotaFiscalEletronicaConsultaServico> t(
        TComponent::Create<TfOtr_NotaFiscalEletronicaConsultaServico>(nullptr));
    auto *lLink = t->findChild<T_DynamicLabel *>();
    ASSERT_NE(lLink, nullptr);
    EXPECT_EQ(lLink->TipoLookup, RelDinTpLkp_Empresa);
    // Compares addresses: the link must be attached to the very label that shows the company's
    // name, not to another with the same text.
    EXPECT_EQ(static_cast<QLabel *>(lLink->LLabel.data()), t->Lbl_Empresa());
    t.reset();
    TPZ_Interface::FonteVersao() = lFonte;
    TPZ_Interface::RecarregarVersaoAtual();
}
