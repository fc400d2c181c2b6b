/*
 * Drives the customer screen and two of its dialogs by simulated keys and clicks. Small helpers
 * type into controls, set the rights of the logged user, open the form and start a new customer;
 * the tests build on them. Modal dialogs block the call that opens them, so their answers are
 * queued in RespostasDialogos before the key or click. Messages gather in Erros, whose exact
 * content and order show which actions were refused. What was written is then read from the form's
 * datasets or from the database.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QTest>

#include "BaseClienteTela.h"
#include "RespostasDialogos.h"
#include "TextoDialogo.h"
#include "login/bPZ_ControleUsuario.h"
#include "pessoas/forms/TfCad_Cliente.h"
#include "pessoas/forms/TfCad_ClienteSemValidacao.h"
#include "pessoas/forms/TfSel_GrupoVenda.h"
#include "testkit/tela/RoteiroTela.h"
#include "uT_ModulosSistema.h"
#include "enums/TSysPermicao.h"
#include "enums/TUsuarioTipo.h"

// What the customer screen adds to the registry: the documents without their
// checks (F12), the copy of an address and the sales-group picker after a
// seller's first save.

namespace {

void TeclaNoFoco(QWidget *w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QApplication::setActiveWindow(w->window());
    // The key goes to the focused widget only if that widget is in the same window as w; otherwise
    // w gets it, so a focus left in another window cannot swallow the key.
    QTest::keyClick(QApplication::focusWidget() && QApplication::focusWidget()->window() == w->window()
                        ? QApplication::focusWidget()
                        : w,
                    k, m);
    QApplication::processEvents();
}

void Digitar(QWidget *w, const QString &pTexto)
{
    w->setFocus(Qt::MouseFocusReason);
    // The old text of a line edit is selected, so typing replaces it. Other widgets, such as combo
    // boxes, just receive the keys.
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->selectAll();
    QTest::keyClicks(w, pTexto);
    QApplication::processEvents();
}

class AcoesCliente : public BaseClienteTela {
protected:
    // The logged user: an administrator, or a user holding (or not) these modules.
    void Usuario(bool pAdministrador, std::initializer_list<TSysModulo> pCom = {},
                 std::initializer_list<TSysModulo> pSem = {})
    {
        // Changes the entry of the logged user in the global configuration, where it is not tied
        // to the life of the fixture.
        TSysCfgUsuarios *u = GSysCfg()->Usuario(DadosGerais->UsuarioAtual()->ID);
        u->Loaded = true;
        u->UsuarioTipo = pAdministrador ? UsTp_Administrador : UsTp_Usuario;
        // The list is keyed by the module name in upper case, so the name goes through Maiusculo
        // here and in the loop below.
        for (const TSysModulo &m : pCom) {
            TRecPermissoes p;
            p.Acesso = SysPerc_Sim;
            u->PermissaoLista.insert(TPZ_ControleUsuario::Maiusculo(m.Modulo()), p);
        }
        // A denied module is not left out: it gets an entry with default permissions, in which
        // Acesso is never set.
        for (const TSysModulo &m : pSem)
            u->PermissaoLista.insert(TPZ_ControleUsuario::Maiusculo(m.Modulo()), TRecPermissoes{});
    }
    TfCad_Cliente *Abrir()
    {
        TfCad_Cliente *t = nullptr;
        // CreateForm sets the pointer through its argument. The tests delete the form themselves.
        TPZ_Interface::CreateForm(t, wsNormal);
        t->resize(1100, 760);
        // Key events depend on the focus, which needs an active window.
        QApplication::setActiveWindow(t);
        QApplication::processEvents();
        return t;
    }
    // F2 and the fields a new customer needs.
    void Novo(TfCad_Cliente *t, const char *pRazao)
    {
        // F2 starts the insert and must come first, since the fields below are typed into the new
        // record.
        TeclaNoFoco(t, Qt::Key_F2);
        Digitar(t->Controle(QStringLiteral("DBEd_Razao")), QString::fromUtf8(pRazao));
        Digitar(t->Controle(QStringLiteral("DBCmbBox_ContribuinteICMS")), QStringLiteral("9"));
        Digitar(t->Controle(QStringLiteral("DBCmbBox_RegimeApuracao")), QStringLiteral("N"));
        // The postal API fills the billing address.
        Digitar(t->Controle(QStringLiteral("DBEd_CEP")), QStringLiteral("80010000"));
        // Tab takes the focus out of the field and so ends the edit of the CEP.
        TeclaNoFoco(t->Controle(QStringLiteral("DBEd_CEP")), Qt::Key_Tab);
    }
};

// The defaults describe a new customer being edited and a dialog that opens. The last two values
// are compared only when emEdicao is true, so for the case outside edit mode they have no effect.
struct CasoSemValidacao {
    const char *nome;
    bool administrador;
    bool emEdicao = true;
    bool cancelar = false;  // leaves the dialog with Esc
    bool abre = true;
    const char *cnpj = "";       // CNPJ_CPF the customer holds afterwards
    const char *naoValidar = "";  // NAO_VALIDAR afterwards
};
void PrintTo(const CasoSemValidacao &c, std::ostream *os) { *os << c.nome; }

const CasoSemValidacao kSemValidacao[] = {
    // A CNPJ whose check digits are wrong is taken, and the customer is saved with it.
    {"gravar_aceita_cnpj_invalido", true, true, false, true, "12.345.678/0001-00", "S"},
    {"esc_devolve_o_documento_e_mantem_o_regime", true, true, true, true, "", "N"},
    {"sem_permissao_f12_nada_abre", false, true, false, false, "", "N"},
    {"fora_de_edicao_nada_abre", true, false, false, false, "", ""},
};
class SemValidacao : public AcoesCliente, public testing::WithParamInterface<CasoSemValidacao> {};

TEST_P(SemValidacao, F12)
{
    const CasoSemValidacao &c = GetParam();
    // The module is denied in all cases, so being an administrator is the only thing that lets the
    // dialog open.
    Usuario(c.administrador, {}, {Modulo_GFuncCadastroSemValidacao});
    bool lAbriu = false;
    // Runs inside the F12 key press further down. If no dialog appears it is never called, and
    // lAbriu stays false.
    RespostasDialogos lDialogos({[&](QWidget *w) {
        auto *f = qobject_cast<TfCad_ClienteSemValidacao *>(w);
        // A fatal assertion here leaves only the lambda, not the test.
        ASSERT_NE(f, nullptr) << TextoDialogo(w).toStdString();
        lAbriu = true;
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Cadastro sem Validacao"));
        // Typed as digits; the customer is expected to hold it with punctuation,
        // 12.345.678/0001-00.
        Digitar(f->Controle(QStringLiteral("DBEd_CnpjCpf")), QStringLiteral("12345678000100"));
        qobject_cast<QComboBox *>(f->Controle(QStringLiteral("DBCmbBox_RegimeApuracao")))->setCurrentIndex(2);
        TeclaNoFoco(f->Controle(QStringLiteral("DBEd_InscRG")), Qt::Key_Tab);
        // Compared as std::string, because == on two char pointers would compare addresses.
        if (c.nome == std::string("gravar_aceita_cnpj_invalido"))
            SalvarTela(f, QStringLiteral("TfCad_ClienteSemValidacao_principal"));
        if (c.cancelar)
            TeclaNoFoco(f, Qt::Key_Escape);
        else
            QTest::mouseClick(qobject_cast<QAbstractButton *>(f->Controle(QStringLiteral("Btn_Gravar"))), Qt::LeftButton);
    }});
    TfCad_Cliente *t = Abrir();
    if (c.emEdicao)
        Novo(t, "LOJA NOVA");
    TeclaNoFoco(t, Qt::Key_F12);
    // Comes after the key press has returned, by which time the dialog has been opened and closed,
    // or never appeared.
    EXPECT_EQ(lAbriu, c.abre);
    EXPECT_EQ(Erros, QStringList());
    if (c.emEdicao) {
        // After Esc the document must be empty again, although the dialog had typed one.
        EXPECT_EQ(t->Entidade()->Campo(QStringLiteral("CNPJ_CPF"))->AsString(), QLatin1String(c.cnpj));
        EXPECT_EQ(t->Entidade()->Campo(QStringLiteral("NAO_VALIDAR"))->AsString(), QLatin1String(c.naoValidar));
        if (c.abre) {
            // The tax regime keeps what was chosen in the dialog, whatever its ending.
            EXPECT_EQ(t->Entidade()->Campo(QStringLiteral("REGIME_APURACAO_ICMS"))->AsInteger(), 2);
            EXPECT_EQ(t->focusWidget(), t->Btn_Gravar);
        }
        if (c.nome == std::string("gravar_aceita_cnpj_invalido")) {
            // The ordinary save of the customer screen must accept the wrong check digits now that
            // NAO_VALIDAR is 'S'.
            TeclaNoFoco(t, Qt::Key_F10);
            EXPECT_EQ(Erros, QStringList());
            EXPECT_EQ(Valor(QStringLiteral("select count(*) from CADASTRO where CNPJ_CPF = '12.345.678/0001-00' "
                                           "and NAO_VALIDAR = 'S'"))
                          .AsInteger(),
                      1);
        } else {
            // The new record was not saved, so the insert is cancelled before the form is deleted.
            t->Entidade()->Cancelar();
        }
    }
    delete t;
}
INSTANTIATE_TEST_SUITE_P(Casos, SemValidacao, testing::ValuesIn(kSemValidacao),
                         [](const auto &info) { return std::string(info.param.nome); });

// Answers the address-kind list with pLinhas Downs then Enter (-1: Escape).
RespostasDialogos::TAcao Tipo(int pLinhas, QStringList *pVisto = nullptr)
{
    // Captured by value, because the action runs long after Tipo has returned. The list behind
    // pVisto must outlive the dialog.
    return [=](QWidget *w) {
        if (pVisto)
            *pVisto << w->windowTitle();
        if (pLinhas < 0) {
            TeclaNoFoco(w, Qt::Key_Escape);
            return;
        }
        // The list opens on its first line, so 0 takes "Fatura", 1 "Cobrança" and 2 "Entrega".
        for (int i = 0; i < pLinhas; ++i)
            TeclaNoFoco(w, Qt::Key_Down);
        TeclaNoFoco(w, Qt::Key_Return);
    };
}

TEST_F(AcoesCliente, CopiaDoFaturamentoParaEntregaEAsRecusas)
{
    Usuario(true);
    QStringList lVistos;
    // "Entrega" is the third line; "Cobrança" (the second) does nothing; onto itself is refused.
    RespostasDialogos lDialogos({Tipo(2, &lVistos), Tipo(1), Tipo(0)});
    TfCad_Cliente *t = Abrir();
    TeclaNoFoco(t, Qt::Key_F2);
    // Without a delivery address, copying from its page has no origin.
    QTest::mouseClick(t->Botao(QStringLiteral("Btn_CopiaEnderecoEnt")), Qt::LeftButton);
    // This click must end in a message alone: it opens no list and uses none of the queued
    // answers.
    QApplication::processEvents();
    Digitar(t->Controle(QStringLiteral("DBEd_CEP")), QStringLiteral("80010000"));
    TeclaNoFoco(t->Controle(QStringLiteral("DBEd_CEP")), Qt::Key_Tab);
    // Takes the first answer, two Downs, and so copies the billing address to a new delivery
    // address.
    QTest::mouseClick(t->Botao(QStringLiteral("Btn_CopiaEnderecoFat")), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(lVistos, QStringList{QStringLiteral("Tipo de Endereco")});
    // Fatal, since the next checks read the copied record; the collected errors are printed to
    // tell why the copy did not happen.
    ASSERT_EQ(t->FEntrega->DtSet()->State(), dsInsert) << Erros.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(t->FEntrega->Campo(QStringLiteral("LOGRADOURO"))->AsString(), QStringLiteral("QUINZE DE NOVEMBRO"));
    EXPECT_EQ(t->FEntrega->Campo(QStringLiteral("CEP"))->AsString(), t->FEndereco->Campo(QStringLiteral("CEP"))->AsString());
    // The copy is still being edited: another one must wait for it.
    QTest::mouseClick(t->Botao(QStringLiteral("Btn_CopiaEnderecoFat")), Qt::LeftButton);
    // Refused before the list opens, so the second answer is still waiting for a later click.
    QApplication::processEvents();
    t->FEntrega->Campo(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("DEPOSITO"));
    // Posting ends the edit of the delivery address, which lets the next copies get as far as the
    // list.
    t->FEntrega->DtSet()->Post();
    QTest::mouseClick(t->Botao(QStringLiteral("Btn_CopiaEnderecoFat")), Qt::LeftButton);  // "Cobrança"
    QApplication::processEvents();
    QTest::mouseClick(t->Botao(QStringLiteral("Btn_CopiaEnderecoFat")), Qt::LeftButton);  // "Fatura": itself
    QApplication::processEvents();
    // The messages come in the order of the clicks: no origin, copy still open, same address. The
    // choice of "Cobrança" adds none.
    EXPECT_EQ(Erros, (QStringList{QStringLiteral("Nenhum endereco foi selecionado para Ser Copiado !"),
                                  QStringLiteral("Finalize a edição do endereço de entrega antes de copiar."),
                                  QStringLiteral("O endereco de destino não pode ser igual ao endereço de origem")}));
    // A single delivery record shows that the later clicks added nothing to the first copy.
    EXPECT_EQ(t->FEntrega->DtSet()->RecordCount(), 1);
    // Five clicks but three lists: the one without an origin and the one during the edit were
    // stopped earlier.
    EXPECT_EQ(lDialogos.Atendidos(), 3);
    t->Entidade()->Cancelar();
    delete t;
}

// A seller in two sales groups saves a new customer: the picker offers them.
class PickerGrupos : public AcoesCliente {
protected:
    void SetUp() override
    {
        AcoesCliente::SetUp();
        if (HasFatalFailure())
            return;
        // The seller, ID 50, belongs to groups 1 and 2 by items of TIPO 1; group 3 is there to
        // show that it is not offered. The items have hand-given IDs 1 and 2, so the sequence is
        // moved to 10 to keep the ones created by the picker from colliding with them.
        for (const char *s : {"insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) values (50, 'JOAO VENDEDOR', 'S', 1)",
                              "insert into CADASTRO_GRUPO_VENDA (ID, DESCRICAO) values (1, 'NORTE')",
                              "insert into CADASTRO_GRUPO_VENDA (ID, DESCRICAO) values (2, 'SUL')",
                              "insert into CADASTRO_GRUPO_VENDA (ID, DESCRICAO) values (3, 'OUTRO')",
                              "insert into CADASTRO_GRUPO_VENDA_ITEM (ID, FK_CADASTRO_GRUPO_VENDA, FK_CADASTRO, TIPO) values (1, 1, 50, 1)",
                              "insert into CADASTRO_GRUPO_VENDA_ITEM (ID, FK_CADASTRO_GRUPO_VENDA, FK_CADASTRO, TIPO) values (2, 2, 50, 1)",
                              "alter sequence GEN_CADASTRO_GRUPO_VENDA_ITEM restart with 10"})
            Executar(QString::fromUtf8(s));
        // Makes the logged user the seller with ID 50, whose groups the picker lists.
        DadosGerais->UsuarioAtual()->FuncionarioInt = 50;
    }
    void TearDown() override
    {
        // Set back to 0 so that a later test does not run as this seller.
        DadosGerais->UsuarioAtual()->FuncionarioInt = 0;
        AcoesCliente::TearDown();
    }
};

TEST_F(PickerGrupos, ConcluirSemGrupoFicaEscRecusadaEOsMarcadosGravam)
{
    Usuario(false, {}, {Modulo_FuncVendedorPedido});
    QStringList lGrupos;
    auto *f = TComponent::Create<TfSel_GrupoVenda>(nullptr);
    // The customer must be known before the dialog is shown, because the chosen groups are stored
    // for this ID.
    f->SetClienteID(16);
    // The whole exchange happens inside ShowModal: two refused attempts to leave, then a valid
    // one.
    RespostasDialogos lDialogos({[&](QWidget *w) {
        auto *d = qobject_cast<TfSel_GrupoVenda *>(w);
        ASSERT_NE(d, nullptr);
        lGrupos << TextoDoControle(d->Controle(QStringLiteral("DBGrd_Selecao")));
        auto *lConcluir = qobject_cast<QAbstractButton *>(d->Controle(QStringLiteral("Btn_Importar")));
        QTest::mouseClick(lConcluir, Qt::LeftButton);  // nothing marked
        QApplication::processEvents();
        // Esc without a chosen group is refused as well, with a message of its own, and the dialog
        // must still be visible.
        TeclaNoFoco(d->Controle(QStringLiteral("DBGrd_Selecao")), Qt::Key_Escape);
        EXPECT_TRUE(d->isVisible());
        // Space marks "SUL", the second row.
        d->Controle(QStringLiteral("DBGrd_Selecao"))->setFocus();
        // From the first row, NORTE, one Down reaches SUL.
        TeclaNoFoco(d->Controle(QStringLiteral("DBGrd_Selecao")), Qt::Key_Down);
        TeclaNoFoco(d->Controle(QStringLiteral("DBGrd_Selecao")), Qt::Key_Space);
        SalvarTela(d, QStringLiteral("TfSel_GrupoVenda_principal"));
        // With a group marked, the same button that was refused before now ends the dialog, and
        // ShowModal returns.
        QTest::mouseClick(lConcluir, Qt::LeftButton);
    }});
    f->ShowModal();
    EXPECT_EQ(lGrupos, QStringList{QStringLiteral("1|NORTE;2|SUL")});
    // The first message comes from the button, the second from Esc.
    EXPECT_EQ(Erros, (QStringList{QStringLiteral("É necessário informar ao menos um grupo de venda para o cliente!"),
                                  QStringLiteral("É necessário inserir o grupo de venda do cliente!")}));
    // The customer's own items have TIPO 0, unlike the seller's. The list function joins the group
    // IDs, so exactly "2" means SUL was stored once and nothing else.
    EXPECT_EQ(Valor(QStringLiteral("select list(FK_CADASTRO_GRUPO_VENDA) from CADASTRO_GRUPO_VENDA_ITEM "
                                   "where FK_CADASTRO = 16 and TIPO = 0"))
                  .AsString(),
              QStringLiteral("2"));
    delete f;
}

}  // namespace
