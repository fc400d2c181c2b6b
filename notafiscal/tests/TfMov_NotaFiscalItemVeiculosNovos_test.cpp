/*
 * Opens the new-vehicle form modally on a billed invoice's item and works it in two rounds of
 * keys. The first round runs as soon as the dialog is up, and the test notes whether the form is
 * still open; the second runs from a zero timer and has to close it, or ShowModal would not
 * return. Errors raised on the way are collected by the fixture's handler. Row count, state and
 * stored values are checked on the entity after the dialog has closed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTimer>
#include <memory>

#include "BaseNotaFiscal.h"
#include "RespostasDialogos.h"
#include "TAbsDtSet.h"
#include "TComponent.h"
#include "TForm.h"
#include "TPortaMensagem.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "notafiscal/TMov_NotaFiscalItemDetalhes.h"
#include "notafiscal/TMov_NotaFiscalPagamento.h"
#include "notafiscal/TOtr_PedidoToNotaFiscal.h"
#include "notafiscal/forms/TfMov_NotaFiscalItemVeiculosNovos.h"
#include "testkit/tela/RoteiroTela.h"

// The new-vehicle record of a billed invoice's item, worked by keys only: a new
// row starts on the first entry of every code table, a year past its limit is
// refused and the form stays in edit, Cancelar drops the change, and an item
// that is not being edited shows the record read-only.

namespace {

// One step, filled by position, with any part left out: no foco keeps the current focus, no texto
// types nothing, and 0 presses no key. Text goes before the key. Qt::Key_Backspace stands for five
// presses, not one.
struct Tecla {
    const char *foco = nullptr;
    const char *texto = nullptr;
    int tecla = 0;
};

struct CasoVeiculo {
    const char *nome;
    bool itemEmEdicao;
    std::vector<Tecla> roteiro;
    QStringList erros;
    bool aberta;            // still open after the script (the form refuses to close in edit)
    // Has to end with the form closed, so even the read-only case, which has no first script,
    // presses Btn_Concluir here.
    std::vector<Tecla> depois;  // then, to leave it
    int linhas;             // vehicle rows of the item at the end
    const char *serie = nullptr;
};
void PrintTo(const CasoVeiculo &c, std::ostream *os)
{
    *os << c.nome;
}

// In the first case "10000" has five digits and is refused. The five backspaces empty the box,
// after which the same button succeeds and one row remains. The series typed as "ab12345" is
// expected in capitals. In the second, Esc leaves the form open and Btn_Cancelar drops the row,
// hence 0.
const CasoVeiculo kCasos[] = {
    {"ano_alem_do_limite_recusado_depois_concluido",
     true,
     {{"DBBtnEd_Serie", "ab12345"}, {"DBSpdEd_AnoMod", "10000"}, {"Btn_Concluir", nullptr, Qt::Key_Space}},
     {QStringLiteral("Campo Ano do Modelo excede o limite de caracteres")},
     true,
     {{"DBSpdEd_AnoMod", nullptr, Qt::Key_Backspace}, {"Btn_Concluir", nullptr, Qt::Key_Space}},
     1,
     "AB12345"},
    {"esc_em_edicao_nao_fecha_cancelar_descarta",
     true,
     {{"DBBtnEd_Serie", "X1"}, {nullptr, nullptr, Qt::Key_Escape}},
     {},
     true,
     {{"Btn_Cancelar", nullptr, Qt::Key_Space}},
     0},
    {"item_sem_edicao_so_consulta", false, {}, {}, true, {{"Btn_Concluir", nullptr, Qt::Key_Space}}, 0},
};

// Owns one invoice tree per test: header under FDono, item under the header, vehicle record under
// the item. The plain pointers are only borrowed from it.
class FormVeiculo : public BaseNotaFiscal, public testing::WithParamInterface<CasoVeiculo> {
protected:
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
        FDono = std::make_unique<TComponent>();
        n = TBase::Create<TMov_NotaFiscal>(FDono.get(), FBase.get());
        i = TBase::Create<TMov_NotaFiscalItem>(n);
        TBase::Create<TMov_NotaFiscalPagamento>(n);
        v = TBase::Create<TMov_NotaFiscalItemVeiculosNovos>(i);
        n->LoadFromDBChildrens({Variant(FNota)});
        // Keeps a refusal from ending the modal loop: its text goes into Erros and the script can
        // carry on with the correction.
        Application().OnException = [this](const std::exception &E) {
            const auto *e = dynamic_cast<const Exception *>(&E);
            Erros << (e ? e->Message() : QString::fromUtf8(E.what()));
        };
    }
    // The handler captures this fixture, so it is removed before the members it writes to can go
    // away.
    void TearDown() override
    {
        Application().OnException = {};
        FDono.reset();
        BaseNotaFiscal::TearDown();
    }

    int FNota = 0;
    QStringList Erros;
    std::unique_ptr<TComponent> FDono;
    TMov_NotaFiscal *n = nullptr;
    TMov_NotaFiscalItem *i = nullptr;
    TMov_NotaFiscalItemVeiculosNovos *v = nullptr;
};

TEST_P(FormVeiculo, PeloTeclado)
{
    const CasoVeiculo &c = GetParam();
    if (c.itemEmEdicao) {
        n->Editar();
        i->Editar();
    }
    std::unique_ptr<TfMov_NotaFiscalItemVeiculosNovos> f(TComponent::Create<TfMov_NotaFiscalItemVeiculosNovos>(nullptr, v));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Detalhamento de veículos novos"));
    // Plays one round of steps. A missing control fails the assertion and leaves only this lambda,
    // so the code that called it still goes on.
    const auto lTeclas = [&](const std::vector<Tecla> &pTeclas) {
        QApplication::setActiveWindow(f.get());
        for (const Tecla &t : pTeclas) {
            QWidget *lControle = t.foco ? f->Controle(QLatin1String(t.foco)) : nullptr;
            if (t.foco) {
                ASSERT_NE(lControle, nullptr) << t.foco;
                // Focus is given as if by Tab, for which Qt line edits select their whole content;
                // typing then replaces the old value.
                lControle->setFocus(Qt::TabFocusReason);
            }
            QApplication::processEvents();
            // Keys go straight to a widget: the named control, else whatever has the focus in the
            // form, else the form itself. The bare Esc step relies on the last two.
            QWidget *lFoco = lControle ? lControle : f->focusWidget() ? f->focusWidget() : f.get();
            if (t.texto)
                QTest::keyClicks(lFoco, QString::fromUtf8(t.texto));
            if (t.tecla == Qt::Key_Backspace)
                for (int k = 0; k < 5; ++k)
                    QTest::keyClick(lFoco, Qt::Key_Backspace);
            else if (t.tecla)
                QTest::keyClick(lFoco, Qt::Key(t.tecla));
            QApplication::processEvents();
        }
    };
    bool lAberta = false, lSerieHabilitada = false;
    QString lCombustivel;
    // Runs inside ShowModal. The first two readings come before any key, so they show how the form
    // opens and not what the script made of it.
    RespostasDialogos lDialogos({[&](QWidget *) {
        lSerieHabilitada = f->Controle(QStringLiteral("DBBtnEd_Serie"))->isEnabled();
        if (auto *k = qobject_cast<QComboBox *>(f->Controle(QStringLiteral("CmbBx_TipoCombustivel"))))
            lCombustivel = k->currentText();
        lTeclas(c.roteiro);
        // Taken right after the first round, before the timer starts the second. For the refused
        // year it proves that the form stayed open.
        lAberta = f->isVisible();
        if (c.nome == std::string("ano_alem_do_limite_recusado_depois_concluido"))
            SalvarTela(f.get(), QStringLiteral("TfMov_NotaFiscalItemVeiculosNovos_recusado"));
        // The loop decides on the close only once it runs again.
        QTimer::singleShot(0, f.get(), [&] { lTeclas(c.depois); });
    }});
    f->ShowModal();
    EXPECT_EQ(lDialogos.Atendidos(), 1);
    EXPECT_EQ(Erros, c.erros);
    EXPECT_EQ(lAberta, c.aberta);
    EXPECT_EQ(lSerieHabilitada, c.itemEmEdicao);
    // The list's first entry is labelled "01", yet the value stored for it is 0, as the check on
    // TIPO_COMBUSTIVEL below shows.
    if (c.itemEmEdicao)
        EXPECT_EQ(lCombustivel, QStringLiteral("01 - Álcool"));
    EXPECT_EQ(v->DtSet()->RecordCount(), c.linhas);
    // However the form was left, the new row must have been either posted or cancelled, not kept
    // pending.
    EXPECT_NE(v->DtSet()->State(), dsInsert);
    if (c.serie) {
        EXPECT_EQ(v->Campo(QStringLiteral("SERIE_VEICULO"))->AsString(), QString::fromUtf8(c.serie));
        EXPECT_EQ(v->Campo(QStringLiteral("TIPO_COMBUSTIVEL"))->AsInteger(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Veiculo, FormVeiculo, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
