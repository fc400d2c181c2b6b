/*
 * Calls the entry points for Pedido, Nota and Conta and compares what each returns after scripted
 * clicks. Each case stores a customer, sets the type and permission of the current user and
 * registers the dialog script before the call, which blocks until the window closes. Messages
 * raised on the way are collected in Erros and compared as well.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include "BasePessoas.h"
#include "RespostasDialogos.h"
#include "login/bPZ_ControleUsuario.h"
#include "pessoas/forms/ifOtr_ClientePreCadastroValida.h"
#include "testkit/tela/RoteiroTela.h"
#include "uT_ModulosSistema.h"
#include "enums/TSysPermicao.h"
#include "enums/TUsuarioTipo.h"

// The verdict on a sale to a customer in pre-registration: the buttons, the
// window's close and the close key, with and without the permission.

namespace {

enum class Entrada { Pedido, Nota, Conta };
// Administrador is set up with the permission denied, so its success comes from the user type
// alone. Com and Sem are ordinary users who differ only in the permission.
enum class Direito { Administrador, Com, Sem };

struct CasoPreCadastro {
    const char *nome;
    Entrada entrada;
    Direito direito;
    std::vector<const char *> botoes;  // clicked in order; "Esc" the close key, "X" the window's close
    int resultado;                     // T_TipoResult, or 1/0 for the yes/no entry points
    QStringList erros;
    // Btn_CancelarPedido is expected only for Pedido; the Nota and Conta cases turn this off.
    bool cancelarVisivel = true;
};

void PrintTo(const CasoPreCadastro &c, std::ostream *os) { *os << c.nome; }

const QString kSemPermissao = QStringLiteral("Você não tem permissão para continuar!");

// A refused Btn_Continuar leaves the window open, so those cases need a second entry to close it,
// and that entry decides the result. Closing by "X" or "Esc" means cancel for Pedido, but for Nota
// "X" is simply a no, 0.
const CasoPreCadastro kCasos[] = {
    {"pedido_continuar_com_permissao", Entrada::Pedido, Direito::Com, {"Btn_Continuar"}, TTpRs_Continuar, {}},
    {"pedido_continuar_administrador", Entrada::Pedido, Direito::Administrador, {"Btn_Continuar"}, TTpRs_Continuar, {}},
    {"pedido_continuar_sem_permissao_fica", Entrada::Pedido, Direito::Sem, {"Btn_Continuar", "Btn_Fechar"},
     TTpRs_Voltar, {kSemPermissao}},
    {"pedido_voltar", Entrada::Pedido, Direito::Com, {"Btn_Fechar"}, TTpRs_Voltar, {}},
    {"pedido_cancelar", Entrada::Pedido, Direito::Com, {"Btn_CancelarPedido"}, TTpRs_Cancelar, {}},
    {"pedido_fechar_janela_cancela", Entrada::Pedido, Direito::Com, {"X"}, TTpRs_Cancelar, {}},
    {"pedido_tecla_fechar_cancela", Entrada::Pedido, Direito::Com, {"Esc"}, TTpRs_Cancelar, {}},
    {"nota_continuar", Entrada::Nota, Direito::Com, {"Btn_Continuar"}, 1, {}, false},
    {"nota_voltar", Entrada::Nota, Direito::Com, {"Btn_Fechar"}, 0, {}, false},
    {"nota_fechar", Entrada::Nota, Direito::Com, {"X"}, 0, {}, false},
    {"conta_sem_permissao", Entrada::Conta, Direito::Sem, {"Btn_Continuar", "Esc"}, 0, {kSemPermissao}, false},
};

class PreCadastro : public BasePessoas, public testing::WithParamInterface<CasoPreCadastro> {};

TEST_P(PreCadastro, Veredito)
{
    const CasoPreCadastro &c = GetParam();
    // The window shows FANTASIA and not RAZAO_SOCIAL, and STATUS_APROVACAO 2 appears as
    // "Pré-Cadastro"; both texts are checked at the end.
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_CLIENTE, STATUS, STATUS_APROVACAO, "
                            "LIMITE_VENDA_VALOR) values (40, 'MERCADO BOM PRECO LTDA', 'BOM PRECO', 'S', 1, 2, 1500)"));
    // The entry points take no user, so the current user's shared record is changed in place
    // before the call.
    TSysCfgUsuarios *u = GSysCfg()->Usuario(DadosGerais->UsuarioAtual()->ID);
    u->Loaded = true;
    u->UsuarioTipo = c.direito == Direito::Administrador ? UsTp_Administrador : UsTp_Usuario;
    TRecPermissoes p;
    p.Acesso = c.direito == Direito::Com ? SysPerc_Sim : SysPerc_Nao;
    u->PermissaoLista.insert(TPZ_ControleUsuario::Maiusculo(Modulo_FuncAprovacaoClienteIncluirClienteBloqueadoNoMovim.Modulo()), p);

    QString lCliente, lStatus;
    bool lCancelarVisivel = false;
    RespostasDialogos lDialogos({[&](QWidget *w) {
        auto *f = qobject_cast<TfOtr_ClientePreCadastroValida *>(w);
        ASSERT_NE(f, nullptr);
        lCliente = TextoDoControle(f->Controle(QStringLiteral("DBLbl_Cliente")));
        lStatus = TextoDoControle(f->Controle(QStringLiteral("DBLbl_Status")));
        // Visibility has to be read while the window is open, since a closed window reports its
        // controls as not visible.
        lCancelarVisivel = f->Controle(QStringLiteral("Btn_CancelarPedido"))->isVisible();
        if (c.nome == std::string("pedido_voltar"))
            SalvarTela(f, QStringLiteral("TfOtr_ClientePreCadastroValida_principal"));
        for (const char *b : c.botoes) {
            QApplication::setActiveWindow(f);
            // Turning one side into std::string compares the text; two char pointers would compare
            // addresses.
            if (b == std::string("Esc"))
                QTest::keyClick(f->focusWidget() ? f->focusWidget() : f, Qt::Key_Escape);
            else if (b == std::string("X"))
                f->close();
            else
                QTest::mouseClick(qobject_cast<QAbstractButton *>(f->Controle(QLatin1String(b))), Qt::LeftButton);
            QApplication::processEvents();
        }
    }});
    int lResultado = -1;
    // Each call returns only after the window has closed, so the variables captured by the script
    // are filled by then. 40 is the customer inserted above.
    switch (c.entrada) {
    case Entrada::Pedido:
        lResultado = T_ClientePreCadastroValida::ExecutePedido(40, 30);
        break;
    case Entrada::Nota:
        lResultado = T_ClientePreCadastroValida::ExecuteNota(40, 30) ? 1 : 0;
        break;
    case Entrada::Conta:
        lResultado = T_ClientePreCadastroValida::ExecuteConta(40, 30) ? 1 : 0;
        break;
    }
    // One dialog is expected even in the refused cases, as their message arrives in Erros and not
    // as a second window.
    EXPECT_EQ(lDialogos.Atendidos(), 1);
    EXPECT_EQ(lResultado, c.resultado);
    EXPECT_EQ(Erros, c.erros);
    EXPECT_EQ(lCliente, QStringLiteral("BOM PRECO"));
    EXPECT_EQ(lStatus, QStringLiteral("Pré-Cadastro"));
    EXPECT_EQ(lCancelarVisivel, c.cancelarVisivel);
}
INSTANTIATE_TEST_SUITE_P(Casos, PreCadastro, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
