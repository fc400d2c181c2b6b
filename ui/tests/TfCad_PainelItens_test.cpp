/*
 * Builds a small registration screen from constant tables and checks its item panel through method
 * calls, key presses and simulated dialog answers. The tables feed a description, the screen's
 * constructor binds it to the entities, and the item set-up connects buttons, messages and hooks.
 * The fixture creates the sample tables, stores the options in a global and only then opens the
 * screen, because the constructor reads them. The hooks write what they see to a list, which lets
 * a test check the order of the steps as well as the final state.
 */
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "TAbsDtSet.h"
#include "uT_TipoComumException.h"
#include "RespostasDialogos.h"
#include "testkit/tela/BaseTela.h"
#include "testkit/tela/TCad_Amostra.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"

// The item panel of the registration base over the sample's items: what a screen
// gives it (messages for an empty grid, a check before a new item, hooks around
// the buttons) and what edit mode does to an item left open.

namespace {

// The grid shows the description alone; it is read-only, so items are changed through the panel's
// edits.
constexpr TColunaTela kColunas[] = {{.Campo = "DESCRICAO", .Titulo = "Descrição", .Largura = 220}};

// Controls are tied together by name: .Pagina = "Pn_Item" puts a control inside the panel, and
// .Fonte = "Itens" binds it to the source the constructor registers under that name. New, edit and
// delete stay outside the panel, while post and cancel are in it. A renamed control must also be
// renamed in DefinirItens and in the tests.
constexpr TControleTela kControles[] = {
    {.Nome = "DBEd_Nome", .Caption = "Nome", .Campo = "NOME", .Tamanho = 40},
    {.Nome = "Pn_Item", .Tipo = TTipoControle::PainelItens},
    {.Nome = "DBEd_Descricao", .Caption = "Descrição", .Campo = "DESCRICAO", .Tamanho = 40, .Fonte = "Itens",
     .Pagina = "Pn_Item"},
    {.Nome = "DBEd_Qtde", .Caption = "Qtde", .Campo = "QUANTIDADE", .Tipo = TTipoControle::Numero, .Tamanho = 6,
     .Fonte = "Itens", .Pagina = "Pn_Item", .MesmaLinha = true},
    {.Nome = "Btn_GravarItem", .Caption = "Gravar [Ctrl+G]", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Item",
     .Tecla = Qt::CTRL | Qt::Key_G},
    {.Nome = "Btn_CancelarItem", .Caption = "Cancelar [Ctrl+L]", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Item",
     .MesmaLinha = true, .Tecla = Qt::CTRL | Qt::Key_L},
    {.Nome = "Btn_NovoItem", .Caption = "Novo [Ctrl+N]", .Tipo = TTipoControle::Botao, .Tecla = Qt::CTRL | Qt::Key_N},
    {.Nome = "Btn_EditarItem", .Caption = "Editar", .Tipo = TTipoControle::Botao, .MesmaLinha = true},
    {.Nome = "Btn_ExcluirItem", .Caption = "Excluir", .Tipo = TTipoControle::Botao, .MesmaLinha = true},
    {.Nome = "DBGr_Itens", .Tipo = TTipoControle::GradeDetalhe, .Fonte = "Itens", .Colunas = kColunas,
     .SomenteLeitura = true},
};

// Built on the first call and kept until the program ends, so the reference handed to a screen
// stays valid.
const TDescricaoTela &Descricao()
{
    static const TDescricaoTela d{
        .Caption = QStringLiteral("Amostra com itens"),
        .NomeForm = QStringLiteral("fCad_AmostraItens"),
        .PerguntaCancelar = QStringLiteral("Cancelar?"),
        .Controles = kControles,
    };
    return d;
}

// What a test may switch on in the screen before opening it.
struct TConfig {
    bool Mensagens = false;  // the empty grid raises
    bool Recusar = false;    // the check before a new item refuses it
};
// Global because CreateForm is given only the pointer and the window state, leaving no way to pass
// options to the constructor. Mensagens is read while the screen is built, Recusar each time a new
// item is asked for.
TConfig gConfig;

class TfCad_AmostraItens : public TfCad_CadastroPadraoDe<TCad_Amostra, TCns_Amostra> {
public:
    explicit TfCad_AmostraItens(TComponent *AOwner)
        : TfCad_CadastroPadraoDe(AOwner, Descricao(), {.PorId = &TCns_Amostra::FId, .PorTexto = &TCns_Amostra::FTexto}),
          FItens(TBase::Create<TCad_AmostraItem>(FCadastro))
    {
        // The name must match the .Fonte of the item controls.
        AdicionarFonte(QStringLiteral("Itens"), FItens);
        // What a hook sees: the description's edit and the "Novo" button, on or off.
        const auto Estado = [this](const char *pGancho, bool pEditando) {
            // The flags are written as 1 or 0, for example "painel 1: descricao 1 novo 1".
            FGanchos << QStringLiteral("%1 %2: descricao %3 novo %4")
                            .arg(QLatin1String(pGancho))
                            .arg(pEditando)
                            .arg(Controle(QStringLiteral("DBEd_Descricao"))->isEnabled())
                            .arg(Botao(QStringLiteral("Btn_NovoItem"))->isEnabled());
        };
        // The buttons and edits are given by their names in kControles. A null message makes
        // editing or deleting on an empty grid do nothing, while a text is raised as an error. The
        // hooks hold their own copy of Estado, since the local one ends with the constructor.
        DefinirItens({
            .Entidade = FItens,
            .Novo = "Btn_NovoItem",
            .Editar = "Btn_EditarItem",
            .Excluir = "Btn_ExcluirItem",
            .Gravar = "Btn_GravarItem",
            .Cancelar = "Btn_CancelarItem",
            .Produto = "DBEd_Descricao",
            .FocoAoEditar = "DBEd_Qtde",
            .SemLinhaEditar = gConfig.Mensagens ? "Nada a alterar!" : nullptr,
            .SemLinhaExcluir = gConfig.Mensagens ? "Nada a excluir!" : nullptr,
            .AntesDeIncluir =
                [] {
                    // Throwing here stops the new item before a row is added.
                    if (gConfig.Recusar)
                        throw TExceptionValidacao(QStringLiteral("Escolha a tabela!"));
                },
            .AoHabilitarPainel = [Estado](bool p) { Estado("painel", p); },
            .AoHabilitarBotoes = [Estado](bool p) { Estado("botoes", p); },
        });
        // Comes last, once the item source and the panel's set-up are both in place.
        Vincular();
    }

    TCad_AmostraItem *FItens;
    // One entry for each hook call, in the order they ran.
    QStringList FGanchos;
};

// Owns the screen: tests open it with Abrir and must not delete it, because TearDown does.
class PainelItens : public BaseTela {
protected:
    void SetUp() override
    {
        BaseTela::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the tables would be created on a failed set-up.
        if (HasFatalFailure())
            return;
        for (const QString &lDDL : TCad_Amostra::Tabelas())
            Executar(lDDL);
    }
    void TearDown() override
    {
        // The screen goes before the base class tears down what it set up; if a test opened none,
        // the pointer is still null and the delete does nothing.
        delete FTela;
        // Keeps one test's options from reaching the next.
        gConfig = {};
        BaseTela::TearDown();
    }
    TfCad_AmostraItens *Abrir(TConfig pConfig = {})
    {
        // Must come before CreateForm, because the constructor picks the empty-grid messages from
        // it.
        gConfig = pConfig;
        TPZ_Interface::CreateForm(FTela, wsNormal);
        FTela->show();
        // Key tests send to QApplication::focusWidget(), which needs an active window and its
        // pending events handled.
        QApplication::setActiveWindow(FTela);
        QApplication::processEvents();
        return FTela;
    }
    // Qt also reports a control as disabled when its parent is, so this covers edits switched off
    // through their panel. The name must exist in kControles.
    bool Ligado(const char *pNome) const { return FTela->Controle(QString::fromLatin1(pNome))->isEnabled(); }

    TfCad_AmostraItens *FTela = nullptr;
};

// The action is a member pointer of the base screen, so one test body serves both editing and
// deleting.
struct CasoVazio {
    const char *nome;
    bool mensagens;
    void (TfCad_CadastroPadrao::*acao)();
    const char *erro;
};
// "<sem erro>" is what Mensagem returns when the action throws nothing.
const CasoVazio kVazios[] = {
    {"editar_quieto", false, &TfCad_CadastroPadrao::EditarItem, "<sem erro>"},
    {"editar_com_mensagem", true, &TfCad_CadastroPadrao::EditarItem, "Nada a alterar!"},
    {"excluir_quieto", false, &TfCad_CadastroPadrao::ExcluirItem, "<sem erro>"},
    {"excluir_com_mensagem", true, &TfCad_CadastroPadrao::ExcluirItem, "Nada a excluir!"},
};

// PainelItens is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class GradeVazia : public PainelItens, public testing::WithParamInterface<CasoVazio> {};

TEST_P(GradeVazia, MensagemDaTelaOuNada)
{
    const CasoVazio &c = GetParam();
    TfCad_AmostraItens *t = Abrir({.Mensagens = c.mensagens});
    t->Novo();
    EXPECT_EQ(Mensagem([&] { (t->*c.acao)(); }), QString::fromUtf8(c.erro));
    EXPECT_FALSE(t->EditandoItem());
    EXPECT_TRUE(Ligado("Btn_NovoItem"));
    EXPECT_FALSE(Ligado("DBEd_Descricao"));
    // Neither Novo() nor an action on the empty grid may run a hook.
    EXPECT_TRUE(t->FGanchos.isEmpty());
    // Cancels on the entity, since the screen's own Cancelar() opens a question.
    t->FCadastro->Cancelar();
}

INSTANTIATE_TEST_SUITE_P(TfCad_PainelItens, GradeVazia, testing::ValuesIn(kVazios),
                         [](const auto &info) { return std::string(info.param.nome); });

// The hook after the rows still sees the buttons as they were, the one after the buttons
// sees them switched; the keys open and post the item, the focus follows.
TEST_F(PainelItens, GanchosEmVoltaDosBotoesEPeloTeclado)
{
    TfCad_AmostraItens *t = Abrir();
    t->Novo();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
    // Fatal, because the keys that follow are meant for the item's edit.
    ASSERT_TRUE(t->EditandoItem());
    EXPECT_EQ(QApplication::focusWidget(), t->Controle(QStringLiteral("DBEd_Descricao")));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("parafuso"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
    EXPECT_FALSE(t->EditandoItem());
    EXPECT_EQ(t->FItens->DtSet()->RecordCount(), 1);
    EXPECT_EQ(t->FItens->Campo(QStringLiteral("DESCRICAO"))->AsString(), QStringLiteral("parafuso"));
    EXPECT_EQ(QApplication::focusWidget(), t->Controle(QStringLiteral("Btn_NovoItem")));
    // Opening enables the edit while "Novo" is still on, then turns "Novo" off; closing disables
    // the edit while "Novo" is still off, then turns it on again.
    EXPECT_EQ(t->FGanchos, QStringList({QStringLiteral("painel 1: descricao 1 novo 1"),
                                        QStringLiteral("botoes 1: descricao 1 novo 0"),
                                        QStringLiteral("painel 0: descricao 0 novo 0"),
                                        QStringLiteral("botoes 0: descricao 0 novo 1")}));
    // "Editar" reaches its own field after the product.
    t->EditarItem();
    // FocoAoEditar decides the focus here, whereas a new item starts at the Produto edit.
    EXPECT_EQ(QApplication::focusWidget(), t->Controle(QStringLiteral("DBEd_Qtde")));
    t->CancelarItem();
    t->FCadastro->Cancelar();
}

TEST_F(PainelItens, ChecagemAntesDoNovoRecusaSemAbrir)
{
    TfCad_AmostraItens *t = Abrir({.Recusar = true});
    t->Novo();
    // The exception reaches the caller, and the checks below show that no row or open panel is
    // left behind.
    EXPECT_EQ(Mensagem([t] { t->NovoItem(); }), QStringLiteral("Escolha a tabela!"));
    EXPECT_FALSE(t->EditandoItem());
    EXPECT_EQ(t->FItens->DtSet()->RecordCount(), 0);
    EXPECT_TRUE(Ligado("Btn_NovoItem"));
    t->FCadastro->Cancelar();
}

// Leaving edit mode with an item open shuts the panel and its buttons with the record.
TEST_F(PainelItens, CancelarORegistroFechaOPainelAberto)
{
    TfCad_AmostraItens *t = Abrir();
    t->Novo();
    t->NovoItem();
    t->FItens->Campo(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("arruela"));
    // Has to exist before Cancelar(), which waits for the answer to its question.
    RespostasDialogos lSim({[](QWidget *w) { TeclarSim(w); }});
    t->Cancelar();
    EXPECT_EQ(lSim.Atendidos(), 1);
    EXPECT_FALSE(t->ModoEdicao());
    EXPECT_FALSE(t->EditandoItem());
    // The unposted item is dropped with the record.
    EXPECT_EQ(t->FItens->DtSet()->RecordCount(), 0);
    // Unlike the empty-grid case, the record has left edit mode, so even "Novo" is off.
    EXPECT_FALSE(Ligado("Btn_NovoItem"));
    EXPECT_FALSE(Ligado("DBEd_Descricao"));
}

}  // namespace
