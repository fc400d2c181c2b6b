/*
 * Opens the item's other-information dialog modally and checks which controls it enables for a
 * given edit mode, calculation kind and database state. Each case may first change the database by
 * SQL, so the entities are built in the test body and not in SetUp. ShowModal blocks, so a
 * callback queued beforehand plays the script, notes what it sees in locals and closes the dialog
 * with Esc. The assertions on those locals run after the dialog has returned.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <memory>

#include "BaseNotaFiscal.h"
#include "RespostasDialogos.h"
#include "TAbsDtSet.h"
#include "TComponent.h"
#include "TForm.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "notafiscal/TMov_NotaFiscalPagamento.h"
#include "notafiscal/TOtr_PedidoToNotaFiscal.h"
#include "notafiscal/forms/TfMov_NotaFiscalItemOutrasInfo.h"
#include "testkit/tela/RoteiroTela.h"

// The item's other-information dialog over a billed invoice's item: which
// controls take typing by edit mode, calculation kind, the order type's
// tax-reform kind, the Simples Nacional credit and the presumed-credit type;
// the observation panels; the tax-reform page; "X" of the taxable unit; a
// value typed then Esc staying in the item still in edit.

namespace {

// One control per rule: E edit, M manual, R tax reform, S Simples credit,
// C presumed-credit code, V presumed-credit value, N never.
const std::pair<char, const char *> kAmostras[] = {
    {'E', "DBEd_xPed"},           {'M', "DBEd_OutrasST"},       {'R', "DBEd_RTC_CBS_Efetiva"},
    {'S', "DBEd_PercICMSSN"},     {'C', "DBEd_CredPresCodigo"}, {'V', "DBEd_CredPresValor"},
    {'N', "DBBtnEd_CF"}};

// The inputs come first, then the script, then the expectations. The last two fields work as a
// pair and are left out when no item field is to be checked.
struct CasoItemOutras {
    const char *nome;
    bool edicao;
    int fiscalCalculo;
    bool reforma;
    const char *preparo;  // SQL run before the invoice is loaded (null: none)
    std::vector<Passo> roteiro;
    // Letters in the order of kAmostras, since the test walks that array: "EMR" is correct and
    // "ERM" would never match.
    const char *habilitados;  // the sample controls enabled afterwards
    // True in exactly those rows whose fiscalCalculo is 1, including the one where the item is not
    // in edit, so the panel follows the calculation kind and not the edit mode.
    bool manual;              // the manual observation panel shown (else the automatic one)
    const char *campo = nullptr;  // an item field afterwards ...
    const char *valor = nullptr;  // ... and its text ("" for null)
};
void PrintTo(const CasoItemOutras &c, std::ostream *os)
{
    *os << c.nome;
}

// R is enabled either by calculation kind 1 or, under kind 0, by RTC_TIPO = 2. It also appears in
// the last row, where reforma is false: the letters test whether a control is enabled, not whether
// its page is shown. For the presumed credit, choosing "M" gives "ECV", while choosing "C" on an
// item stored with type 2 takes the V away again and leaves "EC".
const CasoItemOutras kCasos[] = {
    {"item_sem_edicao_tudo_desabilitado", false, 1, true, nullptr, {}, "", true},
    {"automatico_so_edicao", true, 0, true, nullptr, {}, "E", false},
    {"manual_edicao_manual_e_reforma", true, 1, true, nullptr, {}, "EMR", true},
    {"automatico_com_tipo_rtc_2_libera_aliquotas", true, 0, true, "update TIPO_PEDIDO set RTC_TIPO = 2", {}, "ER",
     false},
    {"csosn_101_fora_da_venda_libera_credito_sn", true, 0, true,
     "update NOTA_FISCAL_ITEM set CSOSN = '101'; update TIPO_PEDIDO set TIPO = 1", {}, "ES", false},
    {"credito_presumido_manual_gravado", true, 0, true, "update NOTA_FISCAL_ITEM set CREDPRESUMIDO_TIPO = 2", {}, "ECV",
     false},
    {"credito_presumido_escolhido_manual",
     true,
     0,
     true,
     nullptr,
     {{.foco = "DBCmbBox_CredPreTipo", .texto = "M"}},
     "ECV",
     false},
    {"credito_presumido_escolhido_automatico",
     true,
     0,
     true,
     "update NOTA_FISCAL_ITEM set CREDPRESUMIDO_TIPO = 2",
     {{.foco = "DBCmbBox_CredPreTipo", .texto = "C"}},
     "EC",
     false},
    {"x_limpa_a_unidade_trib",
     true,
     1,
     true,
     "update NOTA_FISCAL_ITEM set FK_UNIDADE_TRIB = 1",
     {{.foco = "Btn_LimparInfoUnidTrib", .tecla = Qt::Key_Space}},
     "EMR",
     true,
     "FK_UNIDADE_TRIB",
     ""},
    {"digitado_e_esc_fica_no_item",
     true,
     1,
     false,
     nullptr,
     {{.foco = "DBEd_xPed", .texto = "PC123", .tecla = Qt::Key_Escape}},
     "EMR",
     true,
     "xPed",
     "PC123"},
};

// Holds only the billed invoice's number and the owner of the entities. Every test creates its own
// tree under FDono after running its SQL.
class DialogoItemOutrasInfo : public BaseNotaFiscal, public testing::WithParamInterface<CasoItemOutras> {
protected:
    // Stops once the invoice is in the database. Loading it here would be too early, because a
    // case's own SQL would then change rows the entities had already read.
    void SetUp() override
    {
        BaseNotaFiscal::SetUp();
        if (HasFatalFailure())
            return;
        Pedido(10, 100);
        Item(10, 1, 1, 100);
        std::unique_ptr<TOtr_PedidoToNotaFiscal> c(TBase::Create<TOtr_PedidoToNotaFiscal>(nullptr));
        c->SetPedidoID(10);
        FNota = c->Execute().first();
        Executar(QStringLiteral("update NOTA_FISCAL_ITEM set FK_SITUACAO_TRIB = 1"));
        Executar(QStringLiteral("update NOTA_FISCAL set FK_CFOP = 1"));
        FDono = std::make_unique<TComponent>();
    }
    // The entities were created on FBase, so they are destroyed before the base fixture is taken
    // down.
    void TearDown() override
    {
        FDono.reset();
        BaseNotaFiscal::TearDown();
    }

    int FNota = 0;
    std::unique_ptr<TComponent> FDono;
};

TEST_P(DialogoItemOutrasInfo, PeloTeclado)
{
    const CasoItemOutras &c = GetParam();
    // Statements are split at each semicolon and run one by one, with the blank after the
    // separator trimmed. The CSOSN case thus runs two updates. A semicolon inside a quoted value
    // would cut the statement in half, and one at the end would produce an empty statement.
    if (c.preparo)
        for (const QString &s : QString::fromUtf8(c.preparo).split(QLatin1Char(';')))
            Executar(s.trimmed());
    TMov_NotaFiscal *n = TBase::Create<TMov_NotaFiscal>(FDono.get(), FBase.get());
    TMov_NotaFiscalItem *i = TBase::Create<TMov_NotaFiscalItem>(n);
    TBase::Create<TMov_NotaFiscalPagamento>(n);
    n->LoadFromDBChildrens({Variant(FNota)});
    if (c.edicao) {
        n->Editar();
        i->Editar();
    }
    std::unique_ptr<TfMov_NotaFiscalItemOutrasInfo> f(TComponent::Create<TfMov_NotaFiscalItemOutrasInfo>(nullptr));
    // The dialog is created without data, so this call must come before ShowModal: it passes the
    // item together with the edit flag, the calculation kind and the tax-reform flag.
    f->SetDados(i, c.edicao, c.fiscalCalculo, c.reforma);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Outras informações do item - [ESC] para concluir"));
    auto *lPaginas = f->findChild<QTabWidget *>(QStringLiteral("PgCtrl_OutrasInfo"));
    ASSERT_NE(lPaginas, nullptr);
    EXPECT_EQ(lPaginas->currentWidget()->objectName(), QStringLiteral("TabSht_Impostos"));
    // The page exists in both cases; only its tab is hidden when the reform is off.
    EXPECT_EQ(lPaginas->isTabVisible(lPaginas->indexOf(f->Controle(QStringLiteral("TabSht_RTC")))), c.reforma);
    QString lHabilitados;
    bool lManualVisivel = false, lAutomaticoVisivel = false;
    bool lObservacaoEditavel = false, lGeralSomenteLeitura = false;
    bool lFechou = false;
    // Must be set up before ShowModal, since nothing after that call runs until the dialog closes.
    // The callback stores its findings by reference and leaves the comparing to the code below.
    RespostasDialogos lDialogos({[&](QWidget *) {
        SalvarTela(f.get(), QStringLiteral("TfMov_NotaFiscalItemOutrasInfo_") + QLatin1String(c.nome));
        // The control a step names sits on another page: the operator shows it first.
        for (const Passo &p : c.roteiro)
            if (p.foco)
                for (QWidget *w = f->Controle(QLatin1String(p.foco)); w; w = w->parentWidget())
                    if (lPaginas->indexOf(w) >= 0)
                        lPaginas->setCurrentWidget(w);
        // Runs after the loop above has walked from each named control up through its parents and
        // selected the tab page it found on the way; a control on a hidden page could not take the
        // focus.
        TocarPassos(f.get(), c.roteiro);
        for (const auto &[lLetra, lNome] : kAmostras)
            if (f->Controle(QLatin1String(lNome))->isEnabled())
                lHabilitados += QLatin1Char(lLetra);
        // Read while the dialog is still open: isVisible is false for any child of a closed
        // window, so the same lines after ShowModal would report both panels as hidden.
        lManualVisivel = f->Controle(QStringLiteral("Pn_Manual"))->isVisible();
        lAutomaticoVisivel = f->Controle(QStringLiteral("Pn_Automatico"))->isVisible();
        auto *lObs = qobject_cast<QPlainTextEdit *>(f->Controle(QStringLiteral("DBMm_Observacao")));
        auto *lGeral = qobject_cast<QPlainTextEdit *>(f->Controle(QStringLiteral("DBMm_InfoGeral")));
        lObservacaoEditavel = lObs && lObs->isEnabled() && !lObs->isReadOnly();
        lGeralSomenteLeitura = lGeral && lGeral->isReadOnly();
        // A dialog that has already been given a result may still be on screen until its loop
        // ends, so visibility alone does not tell whether it is open.
        const auto Aberto = [&] { return f->isVisible() && f->ModalResult() == mrNone; };
        // The typed-then-Esc case has already closed the dialog in its script and must not send
        // the key twice. The other cases are closed here, otherwise ShowModal would not return.
        if (Aberto())
            TocarPassos(f.get(), {{.tecla = Qt::Key_Escape}});
        lFechou = !Aberto();
    }});
    f->ShowModal();
    // Exactly one dialog was served, so neither the script nor the Esc brought up a second one,
    // such as a question about leaving.
    EXPECT_EQ(lDialogos.Atendidos(), 1);
    EXPECT_TRUE(lFechou);
    EXPECT_EQ(lHabilitados, QLatin1String(c.habilitados));
    EXPECT_EQ(lManualVisivel, c.manual);
    EXPECT_EQ(lAutomaticoVisivel, !c.manual);
    EXPECT_EQ(lObservacaoEditavel, c.edicao);
    EXPECT_TRUE(lGeralSomenteLeitura);
    // Nothing is posted nor cancelled here.
    EXPECT_EQ(i->DtSet()->State(), c.edicao ? dsEdit : dsBrowse);
    // A null field reads as "", which is what the case that clears FK_UNIDADE_TRIB expects.
    if (c.campo)
        EXPECT_EQ(i->Campo(QLatin1String(c.campo))->AsString(), QString::fromUtf8(c.valor));
    // Undone in the reverse order of Editar, item first and then header, so no edit is pending
    // when TearDown destroys them.
    if (c.edicao) {
        i->Cancelar();
        n->Cancelar();
    }
}

INSTANTIATE_TEST_SUITE_P(ItemOutras, DialogoItemOutrasInfo, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
