#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "AbrirPeloMenu.h"
#include "BaseTemporaria.h"
#include "JanelaPrincipal.h"
#include "PeloTeclado.h"
#include "TAbsDtSet.h"
#include "TBaseDadosPadrao.h"
#include "TextoDialogo.h"
#include "consulta/forms/ifCns_Generica.h"
#include "principal/forms/if_Main.h"
#include "testkit/tela/RoteiroTela.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"
#include "Auxiliares.h"

// zelnar started on a new installation's database, ADMIN logged in: each road that needs a row
// the database lacks says, where the operator meets it, what is missing and where it is
// registered, and opens that screen once the message is read; nothing is spent on the way (an
// order given up takes no number). Where the row exists and only the default is missing, the
// road offers the rows to choose from.

namespace {

struct Beco {
    const char *nome;
    std::vector<const char *> sql;    // what the database lacks, made so after the login
    const char *menu;                 // the screen the road starts in
    std::vector<Passo> passos;        // the operator's keys there
    const char *aviso;                // the start of what the operator reads first
    const char *tela;                 // the screen in front afterwards
    const char *conferir;             // a count the database must answer with 1 afterwards
};

inline void PrintTo(const Beco &b, std::ostream *os)
{
    *os << b.nome;
}

const Beco kBecos[] = {
    {"pedido_sem_tipo_de_venda",
     {"update PARAMETROS set FK_PDV_TIPO_PEDIDO = null, FK_PDV_TIPO_ORCAMENTO = null", "delete from TIPO_PEDIDO"},
     "Mn_VendaPedido",
     {{.tecla = Qt::Key_F2}},
     "Não há tipo de pedido de venda cadastrado!",
     "TfCfg_TipoPedido",
     "select count(*) from RDB$DATABASE where gen_id(GEN_PEDIDO_NRO, 0) = 0"},
    {"pedido_sem_tipo_padrao_escolhe_entre_os_de_venda",
     {"update PARAMETROS set FK_PDV_TIPO_PEDIDO = null"},
     "Mn_VendaPedido",
     {{.tecla = Qt::Key_F2}},
     "Não está cadastrado um tipo de pedido padrão!",
     "TfMov_VendaPedido",
     "select count(*) from RDB$DATABASE where gen_id(GEN_PEDIDO_NRO, 0) = 1"},
    {"item_sem_tabela_de_preco",
     {"update PARAMETROS set FK_TABELA_PRECO = null", "delete from TABELA_PRECO"},
     "Mn_VendaPedido",
     {{.tecla = Qt::Key_F2}, {.tecla = Qt::Key_N, .modificadores = Qt::ControlModifier}},
     "Não há tabela de preço cadastrada!",
     "TfCad_TabelaPreco",
     "select count(*) from RDB$DATABASE where not exists(select 1 from PEDIDO)"},
    {"produto_sem_fornecedor",
     {"insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (1, 'UN', 'UNIDADE')",
      "update PARAMETROS set CODBARRAS_IGUAL_ID = 'S'"},
     "Mn_CadProduto",
     {{.tecla = Qt::Key_F2},
      {.foco = "DBEd_Descricao", .texto = "MESA", .tecla = Qt::Key_Tab},
      {.foco = "DBBtnEd_Unidade", .texto = "UN", .tecla = Qt::Key_Tab},
      {.foco = "DBBtnEd_NCM", .texto = "94032000", .tecla = Qt::Key_Tab},
      {.tecla = Qt::Key_F10}},
     "Não há fornecedor cadastrado!",
     "TfCad_Fornecedor",
     "select count(*) from RDB$DATABASE where not exists(select 1 from PRODUTO)"},
    // Every road starts beside the units' screen: here the screen to open is that one, and it
    // comes forward instead of being made twice.
    {"produto_sem_unidade",
     {"update PARAMETROS set CODBARRAS_IGUAL_ID = 'S'"},
     "Mn_CadProduto",
     {{.tecla = Qt::Key_F2},
      {.foco = "DBEd_Descricao", .texto = "MESA", .tecla = Qt::Key_Tab},
      {.foco = "DBBtnEd_Unidade", .texto = "UN", .tecla = Qt::Key_Tab},
      {.foco = "DBBtnEd_NCM", .texto = "94032000", .tecla = Qt::Key_Tab},
      {.tecla = Qt::Key_F10}},
     "Não há unidade cadastrada!",
     "TfCad_Unidade",
     "select count(*) from RDB$DATABASE where not exists(select 1 from PRODUTO)"},
    {"pedido_para_cliente_digitado_sem_clientes",
     {},
     "Mn_VendaPedido",
     {{.tecla = Qt::Key_F2}, {.foco = "DBEd_Cliente", .texto = "5", .tecla = Qt::Key_Tab}},
     "Não há cliente cadastrado!",
     "TfCad_Cliente",
     "select count(*) from RDB$DATABASE where not exists(select 1 from PEDIDO)"},
    {"pedido_gravado_sem_clientes",
     {},
     "Mn_VendaPedido",
     {{.tecla = Qt::Key_F2}, {.tecla = Qt::Key_F10}},
     "Não há cliente cadastrado!",
     "TfCad_Cliente",
     "select count(*) from RDB$DATABASE where not exists(select 1 from PEDIDO)"},
    {"item_sem_produtos",
     {},
     "Mn_VendaPedido",
     {{.tecla = Qt::Key_F2}, {.tecla = Qt::Key_N, .modificadores = Qt::ControlModifier}, {.texto = "1001", .tecla = Qt::Key_Tab}},
     "Não há produto cadastrado!",
     "TfCad_Produto",
     "select count(*) from RDB$DATABASE where not exists(select 1 from PEDIDO_ITEM)"},
};

class CadastroAusente : public testing::TestWithParam<Beco> {};

TEST_P(CadastroAusente, DizOQueFaltaEAbreOCadastro)
{
    const Beco &c = GetParam();
    CargaInicial lCarga;
    TPeloOperador lOperador;
    // The program shows what reaches it, as the operator sees it.
    lOperador.GuardarErros = false;
    QStringList lDialogos;
    QList<RespostasDialogos::TAcao> lAcoes;
    for (int i = 0; i < 6; ++i)
        lAcoes << [&lDialogos](QWidget *w) {
            if (auto *l = qobject_cast<TfCns_Generica *>(w)) {
                // A lookup: its first row is chosen.
                lDialogos << S("<consulta>");
                QApplication::setActiveWindow(l);
                QTest::keyClick(l->focusWidget() ? l->focusWidget() : l, Qt::Key_Return);
                l->DBGrid->setFocus();
                QTest::keyClick(l->DBGrid, Qt::Key_Return);
                return;
            }
            const QString t = TextoDialogo(w);
            lDialogos << (t.isEmpty() ? S(w->metaObject()->className()) + S(": ") + w->windowTitle() : t);
            Tecla(w, Qt::Key_Return);
        };
    QString lTela;
    const int lSaida = lOperador.Executar(lAcoes, {1280, 860}, [&](TfMain *lMain) {
        for (const char *s : c.sql)
            TBaseDadosPadrao::BD()->ExecuteSQL(nullptr, S(s));
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadUnidade", c.menu}));
        TocarPassos(lMain->TelaAtiva(), c.passos);
        QApplication::processEvents();
        lMain->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_cadastro_ausente_") + S(c.nome) +
                           QStringLiteral(".png"));
        if (QWidget *t = lMain->TelaAtiva())
            lTela = S(t->metaObject()->className());
        // What is still open in edit is given up, so the window closes.
        for (auto *t : lMain->findChildren<TfCad_CadastroPadrao *>())
            if (t->EmEdicao())
                t->Entidade()->Cancelar();
    });
    EXPECT_EQ(lSaida, 0);
    ASSERT_FALSE(lDialogos.isEmpty());
    EXPECT_TRUE(lDialogos.first().startsWith(S(c.aviso))) << lDialogos.join(S(" | ")).toStdString();
    EXPECT_EQ(lTela, S(c.tela)) << lDialogos.join(S(" | ")).toStdString();
    EXPECT_EQ(Contar(lOperador.Base, S(c.conferir)), 1) << c.conferir;
}

INSTANTIATE_TEST_SUITE_P(Becos, CadastroAusente, testing::ValuesIn(kBecos),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
