/*
 * Drives the weapons form of an invoice item with simulated keystrokes and compares what the
 * operator would meet with a table of cases. The fixture bills an order, loads the resulting
 * invoice into entities and hands the weapons entity to the form. ShowModal blocks, so the keys
 * are sent from a dialog callback, and what they did is kept in locals that are checked once it
 * returns. Errors and questions arrive through application-wide hooks that are set for each test
 * and removed afterwards. A case that ends with a row is also saved and read back from the
 * database.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <memory>

#include "BaseNotaFiscal.h"
#include "RespostasDialogos.h"
#include "TAbsDtSet.h"
#include "TComponent.h"
#include "TForm.h"
#include "TPZ_Interface.h"
#include "TPortaMensagem.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "notafiscal/TMov_NotaFiscalItemDetalhes.h"
#include "notafiscal/TMov_NotaFiscalPagamento.h"
#include "notafiscal/TOtr_PedidoToNotaFiscal.h"
#include "notafiscal/forms/TfMov_NotaFiscalItemArmamentos.h"
#include "testkit/tela/RoteiroTela.h"

// The weapons of a billed invoice's item, worked by keys only: the toolbar
// keys, typing, the refusal of a weapon without barrel serial, the question on
// leaving an edit, and an item that is not being edited.

namespace {

// One step of a script, played in the order of the fields: focus, then text, then the key. A null
// or zero field skips that part, so a step without foco types wherever the previous one left the
// focus.
struct Tecla {
    const char *foco = nullptr;  // the control clicked first
    const char *texto = nullptr;
    int tecla = 0;
};

struct CasoArmas {
    const char *nome;
    bool itemEmEdicao;
    std::vector<Tecla> roteiro;
    // Questions beyond the end of this list are answered yes.
    std::vector<bool> respostas;  // to the questions, in order
    std::vector<Tecla> depois;    // keys pressed after the form kept itself open on a "no"
    QStringList erros;
    QStringList perguntas;
    int linhas;           // weapon rows of the item afterwards
    bool aberta = false;  // the form still shown when the script ends (before the closing Esc)
    // Compared as a whole string, so the letters have to stand in the order N, E, G; an empty
    // string means that none of the three is enabled.
    const char *botoes = "";  // enabled then among Novo, Editar, Gravar (N, E, G)
};
void PrintTo(const CasoArmas &c, std::ostream *os)
{
    *os << c.nome;
}

// Both texts are compared with the form's messages character by character, accents included.
const QString kSemCano = QStringLiteral("Preencher Número de serie do cano");
const QString kSairSemGravar = QStringLiteral("Existe um item sem concluir alteracao, deseja realmente sair sem gravar?");

// In the first case F10 without a barrel serial adds one error and keeps the edit; once C456 is
// typed, the second F10 posts the row. The error list still holds a single message, which proves
// that the second attempt was accepted. In the second case the closing Esc is answered no, then F9
// drops the edit and the next Esc leaves without another question, hence one question and 0 rows.
const CasoArmas kCasos[] = {
    {"sem_cano_recusada_depois_gravada",
     true,
     {{nullptr, nullptr, Qt::Key_F2},
      {"DBBtnEd_Serie", "A123"},
      {"DbMm_Descricao", "PISTOLA 380"},
      {nullptr, nullptr, Qt::Key_F10},
      {"DbEd_SerieCano", "C456"},
      {nullptr, nullptr, Qt::Key_F10}},
     {},
     {},
     {kSemCano},
     {},
     1,
     true,
     "NE"},
    {"fechar_editando_pergunta_e_fica_depois_cancela",
     true,
     {{nullptr, nullptr, Qt::Key_F2}, {"DBBtnEd_Serie", "A9"}},
     {false},
     {{nullptr, nullptr, Qt::Key_F9}, {nullptr, nullptr, Qt::Key_Escape}},
     {},
     {kSairSemGravar},
     0,
     true,
     "G"},
    {"item_sem_edicao_so_consulta", false, {{nullptr, nullptr, Qt::Key_F2}}, {}, {}, {}, {}, 0, true, ""},
};

class FormArmas : public BaseNotaFiscal, public testing::WithParamInterface<CasoArmas> {
protected:
    // The order matters: billing creates the invoice rows, the updates complete them, and only
    // then are they loaded, so the entities start with the tax situation and CFOP already filled.
    void SetUp() override
    {
        BaseNotaFiscal::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // tested here before the database is used.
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
        n = TBase::Create<TMov_NotaFiscal>(FDono.get(), FBase.get());
        i = TBase::Create<TMov_NotaFiscalItem>(n);
        TBase::Create<TMov_NotaFiscalPagamento>(n);
        // The child entities are created before LoadFromDBChildrens, which fills the ones already
        // hanging from the invoice.
        a = TBase::Create<TMov_NotaFiscalItemArmamentos>(i);
        n->LoadFromDBChildrens({Variant(FNota)});
        // Collects the messages of exceptions that reach the application, so a refusal becomes a
        // list entry to compare. Exceptions that are not of the Exception type fall back to
        // what().
        Application().OnException = [this](const std::exception &E) {
            const auto *e = dynamic_cast<const Exception *>(&E);
            Erros << (e ? e->Message() : QString::fromUtf8(E.what()));
        };
    }
    // The hooks go first because they capture this fixture and locals of the test body. The
    // entities are released before the base class tears down what they were created on.
    void TearDown() override
    {
        Application().OnException = {};
        TPortaMensagem::SetPerguntar({});
        FDono.reset();
        BaseNotaFiscal::TearDown();
    }

    int FNota = 0;
    QStringList Erros;
    // Root of the entity tree: n is created under it, and i and a below n, so the raw pointers are
    // not deleted one by one and must not be used after the reset.
    std::unique_ptr<TComponent> FDono;
    TMov_NotaFiscal *n = nullptr;
    TMov_NotaFiscalItem *i = nullptr;
    TMov_NotaFiscalItemArmamentos *a = nullptr;
};

TEST_P(FormArmas, PeloTeclado)
{
    const CasoArmas &c = GetParam();
    // The invoice enters edit before its item; saving further down runs the other way round.
    if (c.itemEmEdicao) {
        n->Editar();
        i->Editar();
    }
    std::unique_ptr<TfMov_NotaFiscalItemArmamentos> f(TComponent::Create<TfMov_NotaFiscalItemArmamentos>(nullptr, a));
    f->SetNotaFiscalID(FNota);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Detalhamento Especifico de Armamentos"));
    // The ASSERT inside leaves only this lambda, so a control that is not found ends the current
    // script while the test goes on to its later checks.
    const auto lTeclas = [&](const std::vector<Tecla> &pTeclas) {
        QApplication::setActiveWindow(f.get());
        for (const Tecla &t : pTeclas) {
            if (t.foco) {
                QWidget *lControle = f->Controle(QLatin1String(t.foco));
                ASSERT_NE(lControle, nullptr) << t.foco;
                lControle->setFocus(Qt::TabFocusReason);
            }
            QApplication::processEvents();
            // Read again for each step, after pending events, since the previous key may have
            // moved the focus. With no focused widget the form itself gets the keys, which is
            // enough for the toolbar keys.
            QWidget *lFoco = QApplication::focusWidget() ? QApplication::focusWidget() : f.get();
            if (t.texto)
                QTest::keyClicks(lFoco, QString::fromUtf8(t.texto));
            if (t.tecla)
                QTest::keyClick(lFoco, Qt::Key(t.tecla));
            QApplication::processEvents();
            // Captures the screen right after the first F10: one error so far and the row still
            // being inserted. After the second F10 the state is no longer dsInsert, so the picture
            // is not overwritten.
            if (c.nome == std::string("sem_cano_recusada_depois_gravada") && t.tecla == Qt::Key_F10 && Erros.size() == 1 &&
                a->DtSet()->State() == dsInsert)
                SalvarTela(f.get(), QStringLiteral("TfMov_NotaFiscalItemArmamentos_recusada"));
        }
    };
    QStringList lPerguntas;
    size_t lResposta = 0;
    // Stands in for the message box: records the text and hands out the case's answers in order.
    // With answers {false}, the first question gets no and a second one would get yes.
    TPortaMensagem::SetPerguntar([&](const QString &t, bool) {
        lPerguntas << t;
        const bool r = lResposta < c.respostas.size() ? c.respostas[lResposta++] : true;
        // Kept open: the operator goes on once the modal loop runs again.
        if (!r)
            QTimer::singleShot(0, f.get(), [&] { lTeclas(c.depois); });
        return r;
    });
    bool lAberta = false;
    QString lBotoes;
    RespostasDialogos lDialogos({[&](QWidget *) {
        lTeclas(c.roteiro);
        // Taken before the closing Esc below, because after ShowModal the form is gone from the
        // screen whatever the script did.
        lAberta = f->isVisible() && f->ModalResult() == mrNone;
        for (const auto &[b, l] : {std::pair{"Btn_Novo", 'N'}, std::pair{"Btn_Editar", 'E'}, std::pair{"Btn_Gravar", 'G'}})
            if (f->Controle(QLatin1String(b))->isEnabled())
                lBotoes += QLatin1Char(l);
        // Left open by the script: Esc, as the operator would.
        if (c.depois.empty())
            QTimer::singleShot(0, f.get(), [&] { lTeclas({{nullptr, nullptr, Qt::Key_Escape}}); });
        else
            lTeclas({{nullptr, nullptr, Qt::Key_Escape}});
    }});
    // Blocks until the form closes. The lambdas hold references to locals declared above, which
    // stay alive for the whole loop.
    f->ShowModal();
    EXPECT_EQ(lDialogos.Atendidos(), 1);
    EXPECT_EQ(Erros, c.erros);
    EXPECT_EQ(lPerguntas, c.perguntas);
    EXPECT_EQ(a->DtSet()->RecordCount(), c.linhas);
    EXPECT_EQ(lAberta, c.aberta);
    EXPECT_EQ(lBotoes, QString::fromUtf8(c.botoes));
    if (c.linhas == 1) {
        EXPECT_EQ(a->Campo(QStringLiteral("NRO_SERIE_ARMA"))->AsString(), QStringLiteral("A123"));
        EXPECT_EQ(a->Campo(QStringLiteral("NRO_SERIE_CANO"))->AsString(), QStringLiteral("C456"));
        // The row is stored with the invoice.
        i->Gravar();
        // The item is posted first, then the invoice that holds it, and SendToDB writes them last;
        // the query below reads the table, not the entities.
        n->Gravar();
        n->SendToDB();
        EXPECT_EQ(Valor(QStringLiteral("select NRO_SERIE_ARMA || '/' || NRO_SERIE_CANO || '/' || DESCRICAO from "
                                       "NOTA_FISCAL_ITEM_ARMAMENTOS"))
                      .AsString(),
                  QStringLiteral("A123/C456/PISTOLA 380"));
    }
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Armas, FormArmas, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
