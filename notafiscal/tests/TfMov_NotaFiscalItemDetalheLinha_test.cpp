/*
 * Tests the forms that edit a single detail record of an invoice item, and the serial-number
 * lookup of two related forms, by sending keys while each form runs modally. A shared fixture
 * bills and completes an order and creates the invoice and item entities, but leaves loading to
 * the tests, since each one first adds the detail entity it needs. One test replaces the product
 * lookup with a canned answer; the other lets the real picker open and answers it from a second
 * dialog callback. Screen state is copied into locals inside the callbacks and checked after
 * ShowModal returns, and posted fuel and paper records are then read back from the database.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "BaseNotaFiscal.h"
#include "RespostasDialogos.h"
#include "TAbsDtSet.h"
#include "TComponent.h"
#include "TForm.h"
#include "consulta/uT_ConsultaGenerica.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "notafiscal/TMov_NotaFiscalItemDetalhes.h"
#include "notafiscal/TMov_NotaFiscalPagamento.h"
#include "notafiscal/TOtr_PedidoToNotaFiscal.h"
#include "notafiscal/forms/TfMov_NotaFiscalItemArmamentos.h"
#include "notafiscal/forms/TfMov_NotaFiscalItemCombustiveis.h"
#include "notafiscal/forms/TfMov_NotaFiscalItemPapelImune.h"
#include "notafiscal/forms/TfMov_NotaFiscalItemVeiculosNovos.h"
#include "testkit/tela/RoteiroTela.h"

// The fuel and immune-paper records of a billed invoice's item, worked by keys
// only: the regulator's product picked with F5, letters kept out of the RECOPI,
// Esc refused while editing, Cancelar dropping the row, and an item not being
// edited shown read-only behind a lone "Fechar". Then the serial-number pick of
// the vehicle and weapons forms.

namespace {

// A step sets the focus, types the text and then presses the key; null or zero leaves that part
// out.
struct Tecla {
    const char *foco = nullptr;
    const char *texto = nullptr;
    int tecla = 0;
};

// Chooses the entity, the form class, the expected title and the database table together.
enum class TForma { Combustivel, Papel };

struct CasoLinha {
    const char *nome;
    TForma forma;
    bool itemEmEdicao;
    int anp;  // the key the regulator's table answers (0: left without a choice); -1 not opened
    std::vector<Tecla> roteiro;
    bool aberta;                // still open after the script
    std::vector<Tecla> depois;  // then, to leave it
    // When this is above zero, campo and valor must be set too, because campo is the column read
    // back from the database.
    int linhas;                 // rows of the item at the end
    const char *campo = nullptr;
    const char *valor = nullptr;
    // Null skips the check, while an empty string demands that the label be blank, as after a
    // lookup left without a choice.
    const char *rotuloAnp = nullptr;  // the product beside the ANP code
};
void PrintTo(const CasoLinha &c, std::ostream *os)
{
    *os << c.nome;
}

// In the paper case "12ab34x5" loses a, b and x while being typed and is stored as "12345". In the
// Esc case the form has to be still open after the key, and only Btn_Cancelar, pressed with Space,
// closes it and leaves 0 rows. The read-only cases leave through that same button, which then
// carries another caption.
const CasoLinha kCasos[] = {
    {"combustivel_pela_pesquisa_e_concluido",
     TForma::Combustivel,
     true,
     7,
     {{"DbBtnEd_CodigoANP", nullptr, Qt::Key_F5}, {"DbEd_AutorizacaoCODIF", "abc123"}},
     true,
     {{"Btn_Concluir", nullptr, Qt::Key_Space}},
     1,
     "CODIF_AUTORIZACAO",
     "abc123",
     "GLP"},
    {"combustivel_pesquisa_sem_escolha_nao_muda_nada",
     TForma::Combustivel,
     true,
     0,
     {{"DbBtnEd_CodigoANP", nullptr, Qt::Key_F5}, {nullptr, nullptr, Qt::Key_Escape}},
     true,
     {{"Btn_Cancelar", nullptr, Qt::Key_Space}},
     0,
     nullptr,
     nullptr,
     ""},
    {"combustivel_item_sem_edicao_so_fechar", TForma::Combustivel, false, -1, {}, true,
     {{"Btn_Cancelar", nullptr, Qt::Key_Space}}, 0},
    {"papel_letras_descartadas_e_concluido",
     TForma::Papel,
     true,
     -1,
     {{"DbEd_nRECOPI", "12ab34x5"}},
     true,
     {{"Btn_Concluir", nullptr, Qt::Key_Space}},
     1,
     "NRO_RECOPI",
     "12345"},
    {"papel_esc_em_edicao_nao_fecha_cancelar_descarta",
     TForma::Papel,
     true,
     -1,
     {{"DbEd_nRECOPI", "99"}, {nullptr, nullptr, Qt::Key_Escape}},
     true,
     {{"Btn_Cancelar", nullptr, Qt::Key_Space}},
     0},
    {"papel_item_sem_edicao_so_fechar", TForma::Papel, false, -1, {}, true, {{"Btn_Cancelar", nullptr, Qt::Key_Space}},
     0},
};

// Order 10 of one item of product 101 billed and loaded, as the invoice screen holds it.
class FormDetalhe : public BaseNotaFiscal {
protected:
    // Stops short of loading the invoice: the detail entity differs from test to test and has to
    // exist before LoadFromDBChildrens runs.
    void SetUp() override
    {
        BaseNotaFiscal::SetUp();
        if (HasFatalFailure())
            return;
        // ID 7 is the key the replaced lookup returns, and GLP is the text then expected beside
        // the code.
        Executar(QStringLiteral("insert into COMBUSTIVEL_TABELA_ANP (ID, CODIGO, PRODUTO) values (7, 210203001, 'GLP')"));
        Pedido(10, 100);
        Item(10, 1, 1, 100);
        std::unique_ptr<TOtr_PedidoToNotaFiscal> c(TBase::Create<TOtr_PedidoToNotaFiscal>(nullptr));
        c->SetPedidoID(10);
        FNota = c->Execute().first();
        // Billing leaves the tax situation to the operator, who gives it before editing.
        Executar(QStringLiteral("update NOTA_FISCAL_ITEM set FK_SITUACAO_TRIB = 1"));
        Executar(QStringLiteral("update NOTA_FISCAL set FK_CFOP = 1"));
        FDono = std::make_unique<TComponent>();
        n = TBase::Create<TMov_NotaFiscal>(FDono.get(), FBase.get());
        i = TBase::Create<TMov_NotaFiscalItem>(n);
        TBase::Create<TMov_NotaFiscalPagamento>(n);
        // Keeps the messages instead of letting them surface elsewhere; the tests of this fixture
        // expect the list to stay empty.
        Application().OnException = [this](const std::exception &E) {
            const auto *e = dynamic_cast<const Exception *>(&E);
            Erros << (e ? e->Message() : QString::fromUtf8(E.what()));
        };
    }
    void TearDown() override
    {
        // The interceptor is global and captures locals of the test body, so it must not outlive
        // the test.
        TConsultaGenerica::Interceptador() = nullptr;
        Application().OnException = {};
        // Releases the invoice together with the entities created below it, before the base class
        // tears down.
        FDono.reset();
        BaseNotaFiscal::TearDown();
    }
    // Plays a script on the given form. The ASSERT needs a void function and returns only from
    // here, so the caller carries on after a control that is not found.
    void Teclas(TForm *f, const std::vector<Tecla> &pTeclas)
    {
        QApplication::setActiveWindow(f);
        for (const Tecla &t : pTeclas) {
            QWidget *lControle = t.foco ? f->findChild<QWidget *>(QLatin1String(t.foco)) : nullptr;
            if (t.foco) {
                ASSERT_NE(lControle, nullptr) << t.foco;
                lControle->setFocus(Qt::TabFocusReason);
            }
            QApplication::processEvents();
            // A named control receives the keys directly. Without one they go to the child that
            // has the focus within this form, and failing that to the form, so another window's
            // focus cannot draw them away.
            QWidget *lFoco = lControle ? lControle : f->focusWidget() ? f->focusWidget() : f;
            if (t.texto)
                QTest::keyClicks(lFoco, QString::fromUtf8(t.texto));
            if (t.tecla)
                QTest::keyClick(lFoco, Qt::Key(t.tecla));
            QApplication::processEvents();
        }
    }

    int FNota = 0;
    QStringList Erros;
    std::unique_ptr<TComponent> FDono;
    TMov_NotaFiscal *n = nullptr;
    TMov_NotaFiscalItem *i = nullptr;
};

class FormLinha : public FormDetalhe, public testing::WithParamInterface<CasoLinha> {};

TEST_P(FormLinha, PeloTeclado)
{
    const CasoLinha &c = GetParam();
    TMov_NotaFiscalItemDetalhe *d = nullptr;
    if (c.forma == TForma::Combustivel)
        d = TBase::Create<TMov_NotaFiscalItemCombustiveis>(i);
    else
        d = TBase::Create<TMov_NotaFiscalItemPapelImune>(i);
    // Comes after d is created, so that the load covers it as well.
    n->LoadFromDBChildrens({Variant(FNota)});
    // The invoice goes into edit before the item. When both are skipped, the form has to come up
    // read-only.
    if (c.itemEmEdicao) {
        n->Editar();
        i->Editar();
    }
    int lPesquisas = 0;
    // Answers the lookup without opening its window, which is why a single dialog is still
    // expected. With anp 7 it returns key 7; with 0 it returns an empty Variant, meaning nothing
    // was chosen; with -1 it is not installed.
    if (c.anp >= 0)
        TConsultaGenerica::Interceptador() = [&](TConsultaGenerica &q) {
            ++lPesquisas;
            EXPECT_EQ(q.vDefinicao.FormCaption, QStringLiteral("Consulta Tabela de combustível ANP"));
            return c.anp ? Variant(c.anp) : Variant();
        };
    // Held through the common base so that both forms share the rest of the test. They are created
    // without an owner, which leaves deletion to this pointer.
    std::unique_ptr<TfMov_NotaFiscalItemDetalheLinha> f;
    const char *lTitulo = nullptr;
    if (c.forma == TForma::Combustivel) {
        // The cast is valid because the same c.forma decided above which entity d points to.
        f.reset(TComponent::Create<TfMov_NotaFiscalItemCombustiveis>(
            nullptr, static_cast<TMov_NotaFiscalItemCombustiveis *>(d)));
        lTitulo = "Detalhamento Especifico de Combustiveis";
    } else {
        f.reset(TComponent::Create<TfMov_NotaFiscalItemPapelImune>(nullptr, static_cast<TMov_NotaFiscalItemPapelImune *>(d)));
        lTitulo = "Detalhamento de Papel Imune";
    }
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8(lTitulo));
    bool lAberta = false, lConcluirVisivel = false;
    QString lCancelar, lRotulo;
    // Runs while the form is on screen. Visibility and captions have to be read here, since after
    // closing isVisible would be false for the form and its buttons alike.
    RespostasDialogos lDialogos({[&](QWidget *) {
        Teclas(f.get(), c.roteiro);
        lAberta = f->isVisible();
        lConcluirVisivel = f->Controle(QStringLiteral("Btn_Concluir"))->isVisible();
        // If the control were not a button, lCancelar would stay empty and the caption check below
        // would fail, without a null pointer being used.
        if (auto *b = qobject_cast<QAbstractButton *>(f->Controle(QStringLiteral("Btn_Cancelar"))))
            lCancelar = b->text();
        // Looked up with findChild and tested for null, so a form without this label just leaves
        // the text empty.
        if (auto *r = f->findChild<QLabel *>(QStringLiteral("DbLbl_ProdutoANP")))
            lRotulo = r->text();
        if (c.roteiro.size() > 0 || !c.itemEmEdicao)
            SalvarTela(f.get(), QString::fromUtf8(c.forma == TForma::Combustivel ? "TfMov_NotaFiscalItemCombustiveis_"
                                                                                 : "TfMov_NotaFiscalItemPapelImune_") +
                                    QString::fromUtf8(c.nome));
        // Queued so that this callback returns first and the button that closes the form is
        // pressed from the running modal loop.
        QTimer::singleShot(0, f.get(), [&] { Teclas(f.get(), c.depois); });
    }});
    f->ShowModal();
    EXPECT_EQ(lDialogos.Atendidos(), 1);
    EXPECT_TRUE(Erros.isEmpty()) << Erros.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lAberta, c.aberta);
    // Concluir is shown only while the item is being edited; the lone remaining button then reads
    // Cancelar, or Fechar when it is not.
    EXPECT_EQ(lConcluirVisivel, c.itemEmEdicao);
    EXPECT_EQ(lCancelar, c.itemEmEdicao ? QStringLiteral("Cancelar") : QStringLiteral("Fechar"));
    // F5 must open the lookup exactly once, also in the case that chooses nothing. This separates
    // "left without a choice" from "did not open".
    EXPECT_EQ(lPesquisas, c.anp >= 0 ? 1 : 0);
    if (c.rotuloAnp)
        EXPECT_EQ(lRotulo, QString::fromUtf8(c.rotuloAnp));
    EXPECT_EQ(d->DtSet()->RecordCount(), c.linhas);
    // Neither way out may leave a half-entered row: Concluir has to post it and Cancelar has to
    // drop it.
    EXPECT_NE(d->DtSet()->State(), dsInsert);
    if (c.campo)
        EXPECT_EQ(d->Campo(QLatin1String(c.campo))->AsString(), QString::fromUtf8(c.valor));
    // The chosen key must be in the record itself, not just shown through the label.
    if (c.anp > 0)
        EXPECT_EQ(d->Campo(QStringLiteral("FK_COMBUSTIVEL_TABELA_ANP"))->AsInteger(), c.anp);
    // What is posted reaches the database with the invoice.
    if (c.linhas > 0) {
        // Nothing is in the detail table until SendToDB, so the query after it proves the whole
        // path from keystroke to stored column.
        n->Gravar();
        n->SendToDB();
        const char *lTabela =
            c.forma == TForma::Combustivel ? "NOTA_FISCAL_ITEM_COMBUSTIVEL" : "NOTA_FISCAL_ITEM_PAPELIMUNE";
        EXPECT_EQ(Valor(QStringLiteral("select %1 from %2").arg(QLatin1String(c.campo), QLatin1String(lTabela))).AsString(),
                  QString::fromUtf8(c.valor));
    }
}

INSTANTIATE_TEST_SUITE_P(Linha, FormLinha, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// F5 in the serial field: the serials of the item's product in stock; Esc on
// the second takes it, and the focus moves on.
struct CasoSerie {
    const char *nome;
    // True selects the weapons form, false the one for new vehicles.
    bool armas;
    std::vector<Tecla> antes;  // to reach the serial field in edit
    const char *campo;
};
void PrintTo(const CasoSerie &c, std::ostream *os)
{
    *os << c.nome;
}
// The weapons form needs F2 to start a row before its serial field can be used; the vehicle form
// is tried without any key before F5.
const CasoSerie kSeries[] = {
    {"veiculo", false, {}, "SERIE_VEICULO"},
    {"arma", true, {{nullptr, nullptr, Qt::Key_F2}}, "NRO_SERIE_ARMA"},
};

class SerieDoProduto : public FormDetalhe, public testing::WithParamInterface<CasoSerie> {};

// Two dialogs are nested here: F5 in the first opens the picker, which the second callback answers
// while the first is still waiting inside its key press.
TEST_P(SerieDoProduto, F5TrazONumeroEscolhido)
{
    const CasoSerie &c = GetParam();
    // Two serials of product 101, the one on the billed item. The second is the one expected, so
    // the test also proves that Down moved the selection; with a single serial it would pass
    // without that.
    Executar(QStringLiteral("insert into PRODUTO_NRO_SERIE (ID, FK_PRODUTO, NRO_SERIE) values (11, 101, 'S1')"));
    Executar(QStringLiteral("insert into PRODUTO_NRO_SERIE (ID, FK_PRODUTO, NRO_SERIE) values (12, 101, 'S2')"));
    // Replaces the balance procedure with one that answers 1 for whatever serial it is given, so
    // both serials have stock without any movements being entered.
    Executar(QStringLiteral("create or alter procedure SP_GET_NRO_SERIE_SALDO (NRO_SERIE_ID integer) "
                            "returns (SALDO numeric(18,4)) as begin SALDO = 1; suspend; end"));
    // The cast gives the two branches a common pointer type, which the conditional operator needs,
    // as neither class converts to the other.
    TMov_NotaFiscalItemDetalhe *d = c.armas ? static_cast<TMov_NotaFiscalItemDetalhe *>(
                                                  TBase::Create<TMov_NotaFiscalItemArmamentos>(i))
                                            : TBase::Create<TMov_NotaFiscalItemVeiculosNovos>(i);
    n->LoadFromDBChildrens({Variant(FNota)});
    n->Editar();
    i->Editar();
    std::unique_ptr<TfMov_NotaFiscalItemDetalhe> f;
    if (c.armas)
        f.reset(TComponent::Create<TfMov_NotaFiscalItemArmamentos>(nullptr, static_cast<TMov_NotaFiscalItemArmamentos *>(d)));
    else
        f.reset(TComponent::Create<TfMov_NotaFiscalItemVeiculosNovos>(nullptr,
                                                                      static_cast<TMov_NotaFiscalItemVeiculosNovos *>(d)));
    QString lPicker, lValor;
    QWidget *lFocoDepois = nullptr;
    QWidget *lSerie = nullptr;
    RespostasDialogos lDialogos(
        {[&](QWidget *) {
             Teclas(f.get(), c.antes);
             lSerie = f->Controle(QStringLiteral("DBBtnEd_Serie"));
             // Returns once the picker has closed, so the lines after it already see the chosen
             // serial and the new focus.
             Teclas(f.get(), {{"DBBtnEd_Serie", nullptr, Qt::Key_F5}});
             lFocoDepois = QApplication::focusWidget();
             lValor = d->Campo(QLatin1String(c.campo))->AsString();
             // The pending row is cancelled before closing, so that Close does not meet an edit in
             // progress and get held up by it. Both are queued to run after this callback.
             QTimer::singleShot(0, f.get(), [&] {
                 d->Cancelar();
                 f->Close();
             });
         },
         [&](QWidget *w) {
             lPicker = w->windowTitle();
             QApplication::setActiveWindow(w);
             // Lets the activation take effect, so that the focused widget asked for below belongs
             // to the picker.
             QApplication::processEvents();
             // The keys go where an operator's would: the picker's grid has the focus.
             const auto lFoco = [w] { return QApplication::focusWidget() ? QApplication::focusWidget() : w; };
             // From S1 the selection moves to S2, and the Esc that follows closes the picker with
             // that row taken.
             QTest::keyClick(lFoco(), Qt::Key_Down);
             QApplication::processEvents();
             QTest::keyClick(lFoco(), Qt::Key_Escape);
             QApplication::processEvents();
             // Never left open, whatever the keys did.
             if (w->isVisible())
                 w->close();
         }});
    f->ShowModal();
    // Two means that both callbacks ran: if F5 had not opened the picker, the count would stop at
    // one.
    EXPECT_EQ(lDialogos.Atendidos(), 2);
    EXPECT_EQ(lPicker, QStringLiteral("Consulta de Número de Série [ESC Para Sair]"));
    EXPECT_EQ(lValor, QStringLiteral("S2"));
    // The form still exists at this point, closed but not deleted, so comparing its control by
    // pointer is valid.
    EXPECT_NE(lFocoDepois, lSerie);
    EXPECT_TRUE(Erros.isEmpty()) << Erros.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Serie, SerieDoProduto, testing::ValuesIn(kSeries),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
