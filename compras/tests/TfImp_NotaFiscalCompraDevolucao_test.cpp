/*
 * Drives the purchase-return form through its modal loop with scripted key presses and checks the
 * messages, the page, the invoice count and the stock afterwards. Each row of kCasos is one run:
 * SetUp seeds a purchase of 10 units, Roteiro turns the row's text into focus changes and keys,
 * and the test compares the outcome. Exceptions raised while the form handles events end up in
 * Erros through the application handler. The script has to close the form itself, since ShowModal
 * blocks until then.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "BaseCompras.h"
#include "RespostasDialogos.h"
#include "TDtSetTemp.h"
#include "TForm.h"
#include "TPZ_Interface.h"
#include "compras/forms/TfImp_NotaFiscalCompraDevolucao.h"
#include "compras/uTOtr_CompraDevolucaoItens.h"
#include "testkit/tela/RoteiroTela.h"

// The purchase-return screen worked by keys: search, tick, load the lines, type
// the quantity in the grid and execute; the refusals keep the screen where the
// operator can fix what he typed.

namespace {

// One scripted run and the state expected after it.
struct CasoDevolucaoTela {
    const char *nome;
    // Steps: "@Control" focuses it, "Space"/"Enter"/"Right"/"Down"/"Tab" press the key, "-" clears
    // the focused edit, anything else is typed.
    const char *teclas;
    // In the order raised; the test joins them with "|", so a missing, extra or swapped message
    // fails.
    QStringList erros;
    int pagina;            // the page shown afterwards
    int notas;             // NOTA_FISCAL rows afterwards (the purchase is one)
    double saldo;          // balance of product 101
    double devolucao;      // QTD_DEVOLUCAO of the first line, -1 unchecked
};

// The purchase has 10 units and nothing returned. Typing 11 exceeds the line's quantity, so the
// change handler puts 0 back and devolucao is 0. Typing 2 without a reason is refused later, when
// the invoice is generated, so the 2 stays in the line. The last case completes: a second invoice
// exists and the balance is 10 - 2 = 8. The first two cases never load lines, hence -1.
const CasoDevolucaoTela kCasos[] = {
    {"pesquisa_sem_empresa", "@BtnEd_Empresa - @Btn_Pesquisar Space", {QStringLiteral("Selecione a Empresa!")}, 0, 1,
     10, -1},
    {"gerar_sem_marcar", "@Btn_Pesquisar Space @Btn_Gerar Space", {QStringLiteral("Selecione uma Nota Fiscal!")}, 0, 1,
     10, -1},
    {"acima_do_disponivel_volta_a_zero",
     "@Btn_Pesquisar Space @DbGrd_Notas F6 @Btn_Gerar Space @DBGrd_NF_Level2 Right Right Right Right Right Right "
     "Right Right 11 Enter",
     {QStringLiteral("Quantidade a devolver não pode ser maior que a quantidade da nota!")}, 1, 1, 10, 0},
    {"sem_motivo",
     "@Btn_Pesquisar Space @DbGrd_Notas F6 @Btn_Gerar Space @BtnEd_TipoPedido 7 @DBGrd_NF_Level2 Right Right "
     "Right Right Right Right Right Right 2 Enter @Btn_GerarNota Space",
     {QStringLiteral("O motivo de devolução não pode estar em branco!")}, 1, 1, 10, 2},
    {"duas_de_dez_viram_nota_e_saem_do_estoque",
     "@Btn_Pesquisar Space @DbGrd_Notas F6 @Btn_Gerar Space @BtnEd_TipoPedido 7 @Ed_MotivoDevol avaria "
     "@ChkBox_GerarPedido Space @DBGrd_NF_Level2 Right Right Right Right Right Right Right Right 2 Enter "
     "@Btn_GerarNota Space",
     {}, 0, 2, 8, -1},
};

class TelaDevolucao : public BaseCompras, public testing::WithParamInterface<CasoDevolucaoTela> {
protected:
    void SetUp() override
    {
        BaseCompras::SetUp();
        if (HasFatalFailure())
            return;
        // The search lists only entry invoices with status 1 and model 0 or 24, of an order type
        // whose TIPO is 1 or 9. Changing these values can make the purchase vanish from the grid,
        // and the scripts would then find nothing to tick.
        Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, "
                                "ENTRADA_SAIDA, MODELO_DOC_FISCAL, NRO_NOTA, SERIE, TOTAL_NOTA, DATA_EMISSAO) values "
                                "(500, 21, 41, 3, 1, 'E', 24, 1234, '1', 500, current_date)"));
        Executar(QStringLiteral("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, FK_PRODUTO, QUANTIDADE, "
                                "VALOR_UNITARIO, SEQUENCIA) values (501, 500, 101, 10, 50, 1)"));
        Executar(QStringLiteral("insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS) values (9001, "
                                "21, 41, 3, 2)"));
        Executar(QStringLiteral("insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE) values (9001, 9001, "
                                "101, 10)"));
        TPZ_Interface::InstalarPortaMensagem();
        // Keeps the message instead of showing it, so a refusal does not stop the script. The
        // lambda holds this fixture's address.
        Application().OnException = [this](const std::exception &E) {
            // The library's own exceptions carry a QString message; others offer only what(), read
            // as UTF-8.
            const auto *e = dynamic_cast<const Exception *>(&E);
            Erros << (e ? e->Message() : QString::fromUtf8(E.what()));
        };
    }
    void TearDown() override
    {
        // The handler points into this fixture, so it must go before the fixture is destroyed.
        Application().OnException = {};
        TPortaMensagem::SetPerguntar({});
        BaseCompras::TearDown();
    }
    QStringList Erros;
};

// Plays the steps from left to right. They are split at spaces, so a typed text cannot contain
// one, and a word found in kTeclas is pressed as a key, not typed.
void Roteiro(QWidget *pForm, const QString &pTeclas)
{
    static const QHash<QString, Qt::Key> kTeclas = {
        {QStringLiteral("Space"), Qt::Key_Space}, {QStringLiteral("Enter"), Qt::Key_Return},
        {QStringLiteral("Right"), Qt::Key_Right}, {QStringLiteral("Down"), Qt::Key_Down},
        {QStringLiteral("Tab"), Qt::Key_Tab}, {QStringLiteral("F6"), Qt::Key_F6}};
    QApplication::setActiveWindow(pForm);
    QApplication::processEvents();
    for (const QString &p : pTeclas.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Focus only takes effect in the active window, and an earlier step may have changed which
        // window that is.
        QApplication::setActiveWindow(pForm);
        if (p.startsWith(QLatin1Char('@'))) {
            QWidget *w = pForm->findChild<QWidget *>(p.mid(1));
            // Leaves only this function when the control is missing; the caller goes on, reads the
            // page and closes the form.
            ASSERT_NE(w, nullptr) << p.toStdString();
            w->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            EXPECT_EQ(QApplication::focusWidget(), w) << p.toStdString();
        } else if (p == QLatin1String("-")) {
            QWidget *w = QApplication::focusWidget();
            // Select all, then delete, so the edit ends up empty whatever it held.
            QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(w, Qt::Key_Delete);
        } else if (kTeclas.contains(p)) {
            QTest::keyClick(QApplication::focusWidget(), kTeclas[p]);
        } else {
            // One key at a time: the first opens a grid cell's editor, which takes the rest.
            for (const QChar ch : p) {
                // The focus widget is asked for again for each character: with "11" the first 1
                // goes to the grid and the second to the editor it opened.
                QTest::keyClicks(QApplication::focusWidget(), QString(ch));
                QApplication::processEvents();
            }
        }
        QApplication::processEvents();
    }
}

// The script runs inside ShowModal, from the first answer of RespostasDialogos, so the results are
// copied to locals before the form closes and compared after it returns.
TEST_P(TelaDevolucao, PeloTeclado)
{
    const CasoDevolucaoTela &c = GetParam();
    // No case expects page -1, so a script that never ran fails the comparison.
    int lPagina = -1;
    double lDevolucao = -1;
    // The credit question, answered with Enter: its default, no.
    RespostasDialogos r({[&](QWidget *w) {
                             auto *f = qobject_cast<TfImp_NotaFiscalCompraDevolucao *>(w);
                             if (!f) {
                                 ADD_FAILURE() << "not the return screen: " << w->metaObject()->className();
                                 w->close();
                                 return;
                             }
                             f->resize(1100, 640);
                             Roteiro(f, QString::fromUtf8(c.teclas));
                             lPagina = f->findChild<QTabWidget *>(QStringLiteral("PgCtrl_Principal"))->currentIndex();
                             // Without loaded lines there is no current record to read, and
                             // lDevolucao keeps its -1.
                             if (!f->Itens()->DtSetItem()->IsEmpty()) {
                                 f->Itens()->DtSetItem()->First();
                                 lDevolucao = f->Itens()->DtSetItem()->FieldByName(QStringLiteral("QTD_DEVOLUCAO"))->AsFloat();
                             }
                             if (std::string(c.nome) == "sem_motivo")
                                 SalvarTela(f, QStringLiteral("TfImp_NotaFiscalCompraDevolucao"));
                             // Ends the modal loop; without it ShowModal would not return.
                             f->close();
                         },
                         [](QWidget *w) { QTest::keyClick(w, Qt::Key_Return); }});
    std::unique_ptr<TfImp_NotaFiscalCompraDevolucao> f(TComponent::Create<TfImp_NotaFiscalCompraDevolucao>(nullptr));
    f->ShowModal();
    EXPECT_EQ(Erros.join(QLatin1Char('|')).toStdString(), c.erros.join(QLatin1Char('|')).toStdString());
    EXPECT_EQ(lPagina, c.pagina);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from NOTA_FISCAL")).AsInteger(), c.notas);
    EXPECT_DOUBLE_EQ(Saldo(), c.saldo);
    if (c.devolucao >= 0)
        EXPECT_DOUBLE_EQ(lDevolucao, c.devolucao);
    // Only a finished return asks about credit, so two dialogs were answered. The default no must
    // leave CONTA_CREDITO empty.
    if (c.notas > 1) {
        EXPECT_EQ(r.Atendidos(), 2);
        EXPECT_EQ(Valor(QStringLiteral("select count(*) from CONTA_CREDITO")).AsInteger(), 0);
        EXPECT_GT(f->NotaGerada(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, TelaDevolucao, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
