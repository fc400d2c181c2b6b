#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "AbrirPeloMenu.h"
#include "EntrarNoLogin.h"
#include "FixtureImpostos.h"
#include "JanelaPrincipal.h"
#include "Menus.h"
#include "NovaPasta.h"
#include "PeloTeclado.h"
#include "TAbsDtSet.h"
#include "TBaseDadosPadrao.h"
#include "TBaseSistema.h"
#include "TextoDialogo.h"
#include "ZelnarPrograma.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "principal/forms/if_Main.h"
#include "testkit/tela/RoteiroTela.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"

// The operator's road through the product register: zelnar started on a new
// database, ADMIN logged in, the companies, customers and tax tables of the tax
// fixture registered (E1 in SP the default company, C1 in SP the default
// customer), "Produto" opened from the menu beside another screen, then keys: F2,
// description, unit, NCM, a price and a main supplier, F10; "$" shows the taxes
// for the customer in SP; F3, a change, F9, Yes. Pictures of both tabs and of the
// simulation are saved.

TEST(ProdutosPeloMenu, NovoComPrecoFornecedorEFiscalSimuladoECanceladoPorTeclas)
{
    QTemporaryDir lPasta;
    const QString lProgramas = NovaPasta(lPasta);
    QStringList lPerguntas;
    QString lIcms, lIcmsValor, lClienteSimulado;
    const auto Simulacao = [&](QWidget *w) {
        lPerguntas << (w->windowTitle() == QStringLiteral("Simular Impostos") ? w->windowTitle() : TextoDialogo(w));
        w->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_produtos_simulacao.png"));
        if (auto *e = w->findChild<QLineEdit *>(QStringLiteral("DBEd_ICMS")))
            lIcms = e->text();
        if (auto *e = w->findChild<QLineEdit *>(QStringLiteral("DBEd_ICMS_VALOR")))
            lIcmsValor = e->text();
        if (auto *e = w->findChild<QLineEdit *>(QStringLiteral("BtnEd_Cliente")))
            lClienteSimulado = e->text();
        // Escape from where the dialog's focus is: it closes.
        QApplication::setActiveWindow(w);
        if (auto *b = w->findChild<QWidget *>(QStringLiteral("Btn_Simular")))
            b->setFocus(Qt::TabFocusReason);
        Tecla(w, Qt::Key_Escape);
    };
    const auto Sim = SimOuEsc(lPerguntas);
    RespostasDialogos r({Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"), true), Simulacao, Sim, Sim, Sim, Sim});
    bool lAbriu = false;
    QString lPaginaDepoisDeGravar, lDescricaoDepoisDoCancelar, lFornecedores, lPrecos;
    FecharJanelaPrincipal lFechar([&](QWidget *w) {
        auto *lMain = qobject_cast<TfMain *>(w);
        ASSERT_NE(lMain, nullptr);
        // What the company registered before: its tax tables, customers and suppliers.
        TAbsDataBase *bd = TBaseDadosPadrao::BD();
        CarregarFixtureImpostos(bd);
        for (const char *s : {"insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (1, 'UN', 'UNIDADE')",
                              "insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (1, 'VAREJO', 0)",
                              "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_FORNECEDOR, STATUS) "
                              "values (50, 'FORNECE BEM LTDA', 'FORNECE BEM', 'S', 1)",
                              "update PARAMETROS set FK_CLIENTE = 31",
                              "alter sequence GEN_PRODUTO restart with 200",
                              "alter sequence GEN_PRODUTO_FISCAL restart with 100",
                              "alter sequence GEN_PRODUTO_RTC restart with 100"})
            bd->ExecuteSQL(nullptr, QString::fromUtf8(s));
        GSysCfg()->Geral()->CfgDefault()->EmpresaId = 21;
        GSysCfg()->Geral()->Fiscal()->NotaFiscalModelo55 = true;
        lMain->resize(1280, 860);
        QApplication::processEvents();
        // Another screen first, then the products beside it.
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadUnidade", "Mn_CadProduto"}));
        auto *t = dynamic_cast<TfCad_CadastroPadrao *>(lMain->TelaAtiva());
        ASSERT_NE(t, nullptr);
        lAbriu = t->Caption() == QStringLiteral("Cadastro de Produto");
        // F2, description, unit, NCM; the main supplier; the retail price; F10. In the main
        // window Alt opens its menus: the tabs are reached on their strips, with the arrows.
        TocarPassos(t, {{.tecla = Qt::Key_F2},
                            {.foco = "DBEd_Descricao", .texto = "CABO USB", .tecla = Qt::Key_Tab},
                            {.foco = "DBBtnEd_Unidade", .texto = "UN", .tecla = Qt::Key_Tab},
                            {.foco = "DBBtnEd_NCM", .texto = "84713012", .tecla = Qt::Key_Tab},
                            {.foco = "DBGrid_Fornecedor", .tecla = Qt::Key_Insert},
                            {.texto = "50", .tecla = Qt::Key_Return},
                            {.foco = "PgCtrl_TabSht_Principal", .tecla = Qt::Key_Right},
                            {.foco = "DBGrid_Preco", .tecla = Qt::Key_Right},
                            {.tecla = Qt::Key_Right},
                            {.texto = "100", .tecla = Qt::Key_Return}});
        lMain->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_produtos_principal.png"));
        lFornecedores = TextoDoControle(t->findChild<QWidget *>(QStringLiteral("DBGrid_Fornecedor")));
        lPrecos = TextoDoControle(t->findChild<QWidget *>(QStringLiteral("DBGrid_Preco")));
        TocarPassos(t, {{.foco = "PgCtrl_Cadastro", .tecla = Qt::Key_Right}});
        lMain->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_produtos_fiscal.png"));
        TocarPassos(t, {{.tecla = Qt::Key_F10}});
        lPaginaDepoisDeGravar = t->PgCtrl_Cadastro->currentWidget()->objectName();
        lMain->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_produtos_consulta.png"));
        // The product saved shows on the "Cadastro" tab; "$" on its prices.
        TocarPassos(t, {{.foco = "PgCtrl_Cadastro", .tecla = Qt::Key_Right},
                            {.foco = "PgCtrl_TabSht_Principal", .tecla = Qt::Key_Right}});
        lMain->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_produtos_precos.png"));
        TocarPassos(t, {{.foco = "Btn_SimularImpostos", .tecla = Qt::Key_Space}});
        // F3 on it, a change, F9, Yes.
        TocarPassos(t, {{.tecla = Qt::Key_F3},
                            {.foco = "DBEd_Descricao", .tecla = Qt::Key_End},
                            {.texto = " X", .tecla = Qt::Key_F9}});
        lDescricaoDepoisDoCancelar = t->Entidade()->Campo(QStringLiteral("DESCRICAO"))->AsString();
        if (t->EmEdicao())
            t->Entidade()->Cancelar();
    });
    testing::internal::CaptureStdout();
    EXPECT_EQ(ZelnarPrograma::Executar(lProgramas), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(lAbriu);
    EXPECT_TRUE(lFornecedores.startsWith(QStringLiteral("50|FORNECE BEM"))) << lFornecedores.toStdString();
    EXPECT_TRUE(lPrecos.startsWith(QStringLiteral("VAREJO|"))) << lPrecos.toStdString();
    EXPECT_EQ(lPaginaDepoisDeGravar.toStdString(), "TabSht_Consulta");
    EXPECT_EQ(lPerguntas, (QStringList{QStringLiteral("Simular Impostos"),
                                       QStringLiteral("Deseja cancelar a inclusão ou a edição do Produto?")}))
        << lPerguntas.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lClienteSimulado.toStdString(), "31");
    EXPECT_EQ(lIcms.toStdString(), "18,00");
    EXPECT_EQ(lIcmsValor.toStdString(), "18,00");
    EXPECT_EQ(lDescricaoDepoisDoCancelar.toStdString(), "CABO USB");
    const QString lBase = lPasta.filePath(QStringLiteral("dados/ZELNAR.FDB"));
    // Product, its barcode (its code), its price, its main supplier and one fiscal row per active group.
    EXPECT_EQ(Contar(lBase, QStringLiteral(
                                "select count(*) from PRODUTO P "
                                "join PRODUTO_PRECO PP on PP.FK_PRODUTO = P.ID and PP.FK_TABELA_PRECO = 1 and PP.VALOR = 100 "
                                "join PRODUTO_FORNECEDOR PF on PF.FK_PRODUTO = P.ID and PF.FK_FORNECEDOR = 50 "
                                "and PF.PRINCIPAL = 'S' "
                                "join PRODUTO_CODIGO_BARRA CB on CB.FK_PRODUTO = P.ID and CB.CODIGO_BARRA = P.ID "
                                "where P.DESCRICAO = 'CABO USB' and P.FK_PRODUTO_UNIDADE = 1 "
                                "and P.FK_CLASSIFICACAO_FISCAL = 1")),
              1);
    EXPECT_EQ(Contar(lBase, QStringLiteral("select count(*) from PRODUTO_FISCAL F join PRODUTO P on P.ID = F.FK_PRODUTO "
                                           "where P.DESCRICAO = 'CABO USB'")),
              Contar(lBase, QStringLiteral("select count(*) from PRODUTO_FISCAL_GRUPO where STATUS = 0")));
    EXPECT_EQ(Contar(lBase, QStringLiteral("select count(*) from PRODUTO_FISCAL_GRUPO where STATUS = 0")), 3);
}

// A unit the product needs and nobody registered yet: Insert on the unit field opens
// "Cadastro de Unidade", F10 stores it and the product shows it; F9, Yes leaves the
// product unsaved while the unit stays.
TEST(ProdutosPeloMenu, UnidadeCadastradaDoCampoPorTeclas)
{
    QTemporaryDir lPasta;
    const QString lProgramas = NovaPasta(lPasta);
    QString lTitulo, lUnidadeNaTela;
    QStringList lPerguntas;
    const auto Unidade = [&](QWidget *w) {
        lTitulo = w->windowTitle();
        QApplication::setActiveWindow(w);
        auto *e = w->findChild<QLineEdit *>(QStringLiteral("DBEd_Descricao"));
        ASSERT_NE(e, nullptr);
        e->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(e, QStringLiteral("CX"));
        QApplication::processEvents();
        w->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_produtos_cadastro_unidade.png"));
        QTest::keyClick(e, Qt::Key_F10);
    };
    const auto Sim = SimOuEsc(lPerguntas);
    RespostasDialogos r({Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"), true), Unidade, Sim, Sim});
    bool lAbriu = false;
    FecharJanelaPrincipal lFechar([&](QWidget *w) {
        auto *lMain = qobject_cast<TfMain *>(w);
        ASSERT_NE(lMain, nullptr);
        lMain->resize(1280, 860);
        QApplication::processEvents();
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadUnidade", "Mn_CadProduto"}));
        auto *t = dynamic_cast<TfCad_CadastroPadrao *>(lMain->TelaAtiva());
        ASSERT_NE(t, nullptr);
        lAbriu = t->Caption() == QStringLiteral("Cadastro de Produto");
        TocarPassos(t, {{.tecla = Qt::Key_F2},
                        {.foco = "DBEd_Descricao", .texto = "CABO HDMI", .tecla = Qt::Key_Tab},
                        {.foco = "DBBtnEd_Unidade", .tecla = Qt::Key_Insert}});
        lUnidadeNaTela = TextoDoControle(t->findChild<QWidget *>(QStringLiteral("DBBtnEd_Unidade")));
        lMain->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_produtos_unidade_nova.png"));
        TocarPassos(t, {{.tecla = Qt::Key_F9}});
        if (t->EmEdicao())
            t->Entidade()->Cancelar();
    });
    testing::internal::CaptureStdout();
    EXPECT_EQ(ZelnarPrograma::Executar(lProgramas), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(lAbriu);
    EXPECT_EQ(lTitulo.toStdString(), "Cadastro de Unidade");
    EXPECT_EQ(lUnidadeNaTela.toStdString(), "CX");
    EXPECT_EQ(lPerguntas, QStringList{QStringLiteral("Deseja cancelar a inclusão ou a edição do Produto?")})
        << lPerguntas.join(QLatin1Char('|')).toStdString();
    const QString lBase = lPasta.filePath(QStringLiteral("dados/ZELNAR.FDB"));
    EXPECT_EQ(Contar(lBase, QStringLiteral("select count(*) from PRODUTO_UNIDADE where SIGLA = 'CX'")), 1);
    EXPECT_EQ(Contar(lBase, QStringLiteral("select count(*) from PRODUTO where DESCRICAO = 'CABO HDMI'")), 0);
}
