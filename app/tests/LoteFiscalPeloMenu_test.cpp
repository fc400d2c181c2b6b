/*
 * Takes one program run through two batch updates and a cancelled product copy, then reads the
 * database file to see what was stored. The same answer serves the dialogs in turn and records
 * their texts in lDialogos, so their number and order can be checked later. The steps build on one
 * another: the product screen opened at the start is the one that has to come back for the copy,
 * and the row counts at the end hold for the state after the three actions.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include "AbrirPeloMenu.h"
#include "EntrarNoLogin.h"
#include "JanelaPrincipal.h"
#include "Menus.h"
#include "NovaPasta.h"
#include "PeloTeclado.h"
#include "TBaseDadosPadrao.h"
#include "TextoDialogo.h"
#include "ZelnarPrograma.h"
#include "principal/forms/if_Main.h"
#include "testkit/tela/RoteiroTela.h"

// The batch fiscal updates as the operator runs them: zelnar started on a new
// database, ADMIN logged in, "Produto" open, then from the menu and by keys:
// "Atualização em Lote de Informações Fiscais", tab "Tributações", the group,
// IPI ticked with "Todos" and 10,00, run and confirmed; "Atualização em Lote de
// Classificação Fiscal" moves the products of one NCM to another; back on
// "Produto", "Copiar Produto", F9 and Yes leave nothing stored.

namespace {

// Takes a single entry name and gives the screen that is active after it was triggered, or null
// when the entry is missing or disabled. An entry that opens nothing gives back the earlier
// screen, which is why the captions or the pointer are checked as well.
TForm *AbrirPeloMenu(TfMain *pMain, const char *pMenu)
{
    auto *e = dynamic_cast<TMenuItem *>(pMain->FindComponent(QLatin1String(pMenu)));
    if (!e || !e->Enabled())
        return nullptr;
    e->Action()->trigger();
    QApplication::processEvents();
    return pMain->TelaAtiva();
}

}  // namespace

TEST(LoteFiscalPeloMenu, IpiDoGrupoClassificacaoECopiaCancelada)
{
    TPeloOperador lOperador;
    lOperador.GuardarErros = false;
    QStringList lDialogos;
    // Every question and message, answered with "Sim" where there is one, else with Enter.
    const auto Responder = [&lDialogos](QWidget *w) {
        // The text is taken before the answer, while the dialog is still open.
        lDialogos << TextoDialogo(w);
        if (!TeclarSim(w))
            Tecla(w, Qt::Key_Return);
    };
    // Seven answers for five expected dialogs: an extra one is still answered and recorded, and
    // then shows up in the count with its text.
    const QList<RespostasDialogos::TAcao> lRespostas(7, Responder);
    QString lInfo, lClassificacao, lProduto;
    const int lSaida = lOperador.Executar(lRespostas, {}, [&](TfMain *lMain) {
        TAbsDataBase *bd = TBaseDadosPadrao::BD();
        // Products 101 and 102 and variant 201 share classification 901, but just 101 has a fiscal
        // row, with IPI 12. The first batch therefore has one row to change and two to make. The
        // sequences restart at 2000 so that the new rows stay clear of the ID 1001 used here.
        for (const char *s : {
                 "insert into PRODUTO_FISCAL_GRUPO (ID, DESCRICAO, STATUS) values (11, 'VAREJO', 0)",
                 "update CADASTRO_FISCAL set CHK_VAREJO = 'S', FK_PRODUTO_FISCAL_GRUPO = 11",
                 "insert into CLASSIFICACAO_FISCAL (ID, CLASSIFICACAO, DESCRICAO, STATUS) values (901, '84713012', 'NOTEBOOK', 0)",
                 "insert into CLASSIFICACAO_FISCAL (ID, CLASSIFICACAO, DESCRICAO, STATUS) values (902, '22030000', 'CERVEJA', 0)",
                 "insert into PRODUTO (ID, DESCRICAO, TIPO, FK_CLASSIFICACAO_FISCAL) values (101, 'NOTEBOOK A', 0, 901)",
                 "insert into PRODUTO (ID, DESCRICAO, TIPO, FK_CLASSIFICACAO_FISCAL) values (102, 'NOTEBOOK B', 0, 901)",
                 "insert into PRODUTO_GRADE (ID, DESCRICAO, FK_CLASSIFICACAO_FISCAL) values (201, 'GRADE NOTEBOOK', 901)",
                 "insert into PRODUTO_FISCAL (ID, FK_PRODUTO, FK_PRODUTO_FISCAL_GRUPO, IPI_PERCENTUAL) values (1001, 101, 11, 12)",
                 "insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (1, 'UN', 'UNIDADE')",
                 "update PRODUTO set FK_PRODUTO_UNIDADE = 1, STATUS = 0, REFERENCIA = ID",
                 "alter sequence GEN_PRODUTO_FISCAL restart with 2000",
                 "alter sequence GEN_PRODUTO_GRADE_FISCAL restart with 2000"})
            bd->ExecuteSQL(nullptr, QString::fromUtf8(s));
        lMain->resize(1280, 900);
        QApplication::processEvents();
        // Kept to prove later that the menu brings this same screen back and does not open a
        // second one.
        TForm *lProdutos = AbrirPeloMenu(lMain, "Mn_CadProduto");
        ASSERT_NE(lProdutos, nullptr);
        TForm *t = AbrirPeloMenu(lMain, "Mn_CadLoteInfoFiscal");
        ASSERT_NE(t, nullptr);
        lInfo = t->Caption();
        TocarPassos(t, {{.tecla = Qt::Key_2, .modificadores = Qt::ControlModifier},
                        {.foco = "BtnEd_GrupoFiscalTributos", .texto = "11", .tecla = Qt::Key_Tab},
                        {.foco = "ChkBx_PerIPI", .tecla = Qt::Key_Space},
                        {.foco = "CmbBox_AltTipoIPIPerc", .texto = "T"},
                        {.foco = "Ed_PerIPINovo", .texto = "10,00"},
                        {.foco = "Btn_ExecutarTributos", .tecla = Qt::Key_Return}});
        lMain->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_lote_info_fiscal.png"));
        t = AbrirPeloMenu(lMain, "Mn_CadLoteClassificacaoFiscal");
        ASSERT_NE(t, nullptr);
        lClassificacao = t->Caption();
        // The classifications are typed by code and not by ID: 84713012 is row 901, the one to
        // leave, and 22030000 is row 902, the one to move to. The group is typed by its ID.
        TocarPassos(t, {{.foco = "BtnEd_FiltroGrupoFiscal", .texto = "11", .tecla = Qt::Key_Tab},
                        {.foco = "BtnEd_FiltroClassificacaoFiscal", .texto = "84713012", .tecla = Qt::Key_Tab},
                        {.foco = "BtnEd_ClassificacaoFiscal", .texto = "22030000", .tecla = Qt::Key_Tab},
                        {.foco = "CmbBox_OrigemMercadoria", .texto = "0"},
                        {.foco = "CmbBox_VendasInternasCST", .texto = "0"},
                        {.foco = "CmbBox_VendasInterestadualCST", .texto = "0"},
                        {.foco = "Btn_Executar", .tecla = Qt::Key_Return}});
        lMain->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_lote_classificacao.png"));
        // Back on the products: product 101 opened by its code, its copy, then F9 and Yes.
        t = AbrirPeloMenu(lMain, "Mn_CadProduto");
        ASSERT_EQ(t, lProdutos);
        auto *lCadastro = dynamic_cast<TfCad_CadastroPadrao *>(t);
        ASSERT_NE(lCadastro, nullptr);
        // The seed made REFERENCIA equal to the ID, so 101 names the same product whether it is
        // read as one or the other.
        TocarPassos(t, {{.foco = "Ed_Consulta", .texto = "101", .tecla = Qt::Key_Return},
                        {.foco = "Btn_CopiarProduto", .tecla = Qt::Key_Space},
                        {.tecla = Qt::Key_F9}});
        lProduto = lCadastro->Entidade()->Campo(QStringLiteral("DESCRICAO"))->AsString();
        // If F9 did not end the edit, it is dropped here, so that the program does not close with
        // a record still open.
        if (lCadastro->EmEdicao())
            lCadastro->Entidade()->Cancelar();
    });
    EXPECT_EQ(lSaida, 0);
    // Compared as std::string so that a failure prints readable text.
    EXPECT_EQ(lInfo.toStdString(), "Atualização em lote de informações fiscais dos Produtos");
    EXPECT_EQ(lClassificacao.toStdString(), "Atualização em Lote de Classificação Fiscal");
    // Each batch brings a question and a result message, which makes four, and cancelling the copy
    // brings the fifth.
    EXPECT_EQ(lDialogos.size(), 5) << lDialogos.join(QStringLiteral(" | ")).toStdString();
    // EXPECT lets the test go on after a wrong count, so the size is tested again before the list
    // is indexed.
    if (lDialogos.size() >= 5) {
        EXPECT_EQ(lDialogos[1], QStringLiteral("Alteração executada com sucesso!"));
        EXPECT_EQ(lDialogos[3], QStringLiteral("Alteração executada com sucesso!"));
        EXPECT_EQ(lDialogos[4], QStringLiteral("Deseja cancelar a inclusão ou a edição do Produto?"));
    }
    // Opened after the program has ended, so the counts show what was really stored and not what a
    // screen still held.
    const QString lBase = lOperador.Pasta.filePath(QStringLiteral("dados/ZELNAR.FDB"));
    // Every product and variant row of the group holds 10.00, made where missing.
    EXPECT_EQ(Contar(lBase, QStringLiteral("select count(*) from PRODUTO_FISCAL where FK_PRODUTO_FISCAL_GRUPO = 11 "
                                           "and IPI_PERCENTUAL = 10")),
              2);
    // The seed gave variant 201 no fiscal row, so this one can only have been made by the batch.
    EXPECT_EQ(Contar(lBase, QStringLiteral("select count(*) from PRODUTO_GRADE_FISCAL where FK_PRODUTO_FISCAL_GRUPO = 11 "
                                           "and IPI_PERCENTUAL = 10")),
              1);
    // Products 101 and 102 moved together, and the variant below with them: the classification
    // batch covers both tables.
    EXPECT_EQ(Contar(lBase, QStringLiteral("select count(*) from PRODUTO where FK_CLASSIFICACAO_FISCAL = 902")), 2);
    EXPECT_EQ(Contar(lBase, QStringLiteral("select count(*) from PRODUTO_GRADE where FK_CLASSIFICACAO_FISCAL = 902")), 1);
    // The cancelled copy stored nothing.
    EXPECT_EQ(Contar(lBase, QStringLiteral("select count(*) from PRODUTO")), 2);
}
