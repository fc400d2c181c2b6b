/*
 * Drives the invoice picker by keystrokes, first as a window of its own and then as the invoice
 * form raises it when a new return is given its party. Question boxes are answered by the
 * fixture's handler, which logs each text in Perguntas and returns Resposta, so a test sets the
 * answer before the key that asks. In the tests that go through the form, a RespostasDialogos
 * callback must be in place before the party is set, because the dialog opens and closes within
 * that assignment. What was ticked is then read from the form's reference rows.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

#include "BaseTelaNotaFiscal.h"
#include "RespostasDialogos.h"
#include "TAbsDtSet.h"
#include "TDtSetTemp.h"
#include "TPZ_Interface.h"
#include "TPortaMensagem.h"
#include "notafiscal/TSel_NotaFiscal.h"
#include "notafiscal/forms/TfMov_NotaFiscal.h"
#include "notafiscal/forms/TfSel_NotaFiscalLote.h"
#include "notafiscal/uTMov_NotaFiscalDocReferenciado.h"
#include "testkit/tela/RoteiroTela.h"
#include "uT_ConfiguracaoTipos.h"
#include "Auxiliares.h"

namespace {

const char *const kSairSemSelecionar = "Tem certeza que deseja sair sem selecionar as Notas para o Lote ?";

// The picker over the fixture's billed sale: company E1, customer C1, issued today.
class PickerLote : public BaseTelaNotaFiscal {
protected:
    void SetUp() override
    {
        BaseTelaNotaFiscal::SetUp();
        // A fatal assertion in the base only returns from the base's own SetUp, so it has to be
        // tested here before going on.
        if (HasFatalFailure())
            return;
        // Resposta is read when the question comes, not when the handler is set, so a test can
        // change the answer between two keys.
        TPortaMensagem::SetPerguntar([this](const QString &pTexto, bool) {
            Perguntas << pTexto;
            return Resposta;
        });
    }
    // Company, party and order type go in before show(), and the callers read the list without
    // pressing the query button, so it must be filled by the time the events are processed. The
    // caller owns the window.
    std::unique_ptr<TfSel_NotaFiscalLote> Abrir(int pTipo)
    {
        auto t = std::make_unique<TfSel_NotaFiscalLote>(nullptr);
        t->EmpresaID = 21;
        t->CadastroID = 31;
        t->SetTipoPedidoTipo(pTipo);
        t->show();
        // Qt gives keyboard focus only within the active window, and the keys sent later depend on
        // it.
        QApplication::setActiveWindow(t.get());
        QApplication::processEvents();
        return t;
    }
    QStringList Perguntas;
    // The default is no, so an unexpected question on leaving keeps the window open and is
    // noticed.
    bool Resposta = false;
};

TEST_F(PickerLote, EspacoMarcaANotaEEscSaiSemPerguntar)
{
    auto t = Abrir(TpPedTp_Venda);
    ASSERT_EQ(t->Selecao()->DtSet()->RecordCount(), 1);
    TocarPassos(t.get(), {{.foco = "DBGrid_Notas", .tecla = Qt::Key_Space}});
    EXPECT_EQ(t->Selecao()->SelecionadoCount(), 1);
    SalvarTela(t.get(), S("TfSel_NotaFiscalLote"));
    TocarPassos(t.get(), {{.tecla = Qt::Key_Escape}});
    EXPECT_FALSE(t->isVisible());
    EXPECT_TRUE(Perguntas.isEmpty());
    // The window is closed but t still owns it, so its current row can be read.
    EXPECT_EQ(t->Selecao()->DtSet()->FieldByName(S("ID"))->AsInteger(), Nota());
}

TEST_F(PickerLote, SairSemMarcarPerguntaENaoFica)
{
    auto t = Abrir(TpPedTp_Venda);
    TocarPassos(t.get(), {{.tecla = Qt::Key_Escape}});
    // Comparing the whole list checks the text and also that it was asked just once.
    EXPECT_EQ(Perguntas, QStringList{S(kSairSemSelecionar)});
    EXPECT_TRUE(t->isVisible()) << "no keeps the picker open";
    Resposta = true;
    TocarPassos(t.get(), {{.tecla = Qt::Key_Escape}});
    EXPECT_FALSE(t->isVisible());
}

TEST_F(PickerLote, SoOsTiposPedidosEOPeriodo)
{
    // Company and party are the same in both windows, so the empty list here comes from the order
    // type alone.
    auto t = Abrir(TpPedTp_Compra);
    EXPECT_EQ(t->Selecao()->DtSet()->RecordCount(), 0) << "a purchase return lists no sale";
    auto v = Abrir(TpPedTp_Venda);
    // Home puts the cursor at the start of the date so that the typed text replaces it from the
    // first position, and Tab leaves the field before the query. The sale is dated today, so a
    // period within 2020 takes the list from one row to none.
    TocarPassos(v.get(), {{.foco = "MskEd_DataIni", .tecla = Qt::Key_Home},
                          {.texto = "01/01/2020", .tecla = Qt::Key_Tab},
                          {.foco = "MskEd_DataFim", .tecla = Qt::Key_Home},
                          {.texto = "31/12/2020", .tecla = Qt::Key_Tab},
                          {.foco = "Btn_Consultar", .tecla = Qt::Key_Space}});
    EXPECT_EQ(v->Selecao()->DtSet()->RecordCount(), 0) << "issued outside the period";
}

// A new sale return refers, once its party is set, to the sales the operator ticks.
TEST_F(PickerLote, DevolucaoNovaReferenciaAsNotasMarcadas)
{
    // TIPO 2 makes order type 92 a return; the last test uses type 1 and gets no picker.
    Executar(S("insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (92, 2, 'DEVOLUCAO')"));
    // The ID is the constant 1 for whatever is selected, which suits a table with a single
    // invoice.
    Executar(S("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, AMBIENTE, XML_TIPO, CHAVE_ACESSO) select 1, ID, 0, 0, "
               "'35261221000000000121550010000001011000001010' from NOTA_FISCAL"));
    Resposta = true;  // a row the keys failed to tick must not hold the test
    RespostasDialogos lRespostas({[](QWidget *w) {
        QApplication::setActiveWindow(w);
        QWidget *g = w->findChild<QWidget *>(S("DBGrid_Notas"));
        ASSERT_NE(g, nullptr);
        g->setFocus();
        Tecla(g, Qt::Key_Space);
        Tecla(g, Qt::Key_Escape);
    }});
    TfMov_NotaFiscal *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    t->FMov_NtFiscal->Incluir();
    t->FMov_NtFiscal->Campo(S("FK_EMPRESA"))->SetAsInteger(21);
    t->FMov_NtFiscal->Campo(S("FK_TIPO_PEDIDO"))->SetAsInteger(92);
    // The party goes last: setting it raises the picker, and by then the company and the order
    // type are already in the row.
    t->FMov_NtFiscal->Campo(S("FK_CADASTRO"))->SetAsInteger(31);
    EXPECT_EQ(lRespostas.Atendidos(), 1);
    TAbsDtSet *r = t->FMov_NtFiscalDocReferenc->DtSet();
    ASSERT_EQ(r->RecordCount(), 1);
    EXPECT_EQ(t->FMov_NtFiscalDocReferenc->Campo(S("FK_NOTA_FISCAL_DESTINO"))->AsInteger(), Nota());
    // The party set again offers the same invoice, which is not referred twice.
    RespostasDialogos lDeNovo({[](QWidget *w) {
        QApplication::setActiveWindow(w);
        QWidget *g = w->findChild<QWidget *>(S("DBGrid_Notas"));
        g->setFocus();
        Tecla(g, Qt::Key_Space);
        Tecla(g, Qt::Key_Escape);
    }});
    t->FMov_NtFiscal->Campo(S("FK_CADASTRO"))->SetAsInteger(31);
    // r is still the data set of the same form, so a second reference would show here as 2.
    EXPECT_EQ(r->RecordCount(), 1);
    // The invoice was never saved; its insert is dropped before the form is deleted.
    t->FMov_NtFiscal->Cancelar();
    delete t;
}

// An invoice without its stored document is refused with the entity's message and
// leaves no row in insert.
TEST_F(PickerLote, NotaSemDocumentoRecusadaNaoDeixaLinhaAberta)
{
    Executar(S("insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (92, 2, 'DEVOLUCAO')"));
    Resposta = true;
    RespostasDialogos lRespostas({[](QWidget *w) {
        QApplication::setActiveWindow(w);
        QWidget *g = w->findChild<QWidget *>(S("DBGrid_Notas"));
        g->setFocus();
        Tecla(g, Qt::Key_Space);
        Tecla(g, Qt::Key_Escape);
    }});
    TfMov_NotaFiscal *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    t->FMov_NtFiscal->Incluir();
    t->FMov_NtFiscal->Campo(S("FK_EMPRESA"))->SetAsInteger(21);
    t->FMov_NtFiscal->Campo(S("FK_TIPO_PEDIDO"))->SetAsInteger(92);
    try {
        // The refusal comes out of the assignment of the party itself, after the picker has
        // closed.
        t->FMov_NtFiscal->Campo(S("FK_CADASTRO"))->SetAsInteger(31);
        // ADD_FAILURE lets the test go on to the checks and the delete below, where FAIL would
        // return at once.
        ADD_FAILURE() << "the invoice without a stored document was taken";
    } catch (const Exception &E) {
        EXPECT_EQ(E.Message(), S("A nota referenciada precisa possuir chave de acesso!"));
    }
    EXPECT_EQ(t->FMov_NtFiscalDocReferenc->DtSet()->State(), dsBrowse);
    EXPECT_EQ(t->FMov_NtFiscalDocReferenc->DtSet()->RecordCount(), 0);
    t->FMov_NtFiscal->Cancelar();
    delete t;
}

// A new sale offers no batch.
TEST_F(PickerLote, VendaNovaNaoAbreOSeletor)
{
    // Should a dialog come up after all, this closes and counts it, so the test fails at the count
    // instead of waiting for a key.
    RespostasDialogos lRespostas({[](QWidget *w) { Tecla(w, Qt::Key_Escape); }});
    TfMov_NotaFiscal *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    t->FMov_NtFiscal->Incluir();
    t->FMov_NtFiscal->Campo(S("FK_EMPRESA"))->SetAsInteger(21);
    t->FMov_NtFiscal->Campo(S("FK_TIPO_PEDIDO"))->SetAsInteger(1);
    t->FMov_NtFiscal->Campo(S("FK_CADASTRO"))->SetAsInteger(31);
    // Gives a dialog that was queued rather than opened at once the chance to appear before the
    // count.
    QApplication::processEvents();
    EXPECT_EQ(lRespostas.Atendidos(), 0);
    t->FMov_NtFiscal->Cancelar();
    delete t;
}

}  // namespace
