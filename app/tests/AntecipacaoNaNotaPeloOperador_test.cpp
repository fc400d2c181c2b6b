/*
 * Plants an interstate purchase with SQL, then works the real invoice screen by keystrokes until
 * the tax is calculated and a later save is refused. The callback given to Executar runs with the
 * main window open; the queued dialog actions answer whatever pops up meanwhile. What the screen
 * showed is copied into local variables, and after Executar returns these are compared with the
 * expected texts, while the stored rows are counted in the database named by Base.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "AbrirPeloMenu.h"
#include "EntrarNoLogin.h"
#include "FixtureImpostos.h"
#include "JanelaPrincipal.h"
#include "NovaPasta.h"
#include "PeloTeclado.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "TextoDialogo.h"
#include "ZelnarPrograma.h"
#include "notafiscal/forms/TfMov_NotaFiscal.h"
#include "principal/forms/if_Main.h"
#include "testkit/tela/RoteiroTela.h"
#include "ImpressaoListas.h"
#include "Auxiliares.h"

// zelnar started on a new database, ADMIN logged in: "Digitação de Nota Fiscal"
// opened from its menu row beside "Unidades" shows a purchase of E1 (SP) from C2
// (RJ); by keys only, "Gerar. Ant. Tributária" on "Entrada Ant. Tributária"
// works out the ST withheld on its item and saves it with the invoice; once the
// company's month is closed, a change of the invoice is refused on F10 and
// nothing of it is written.

namespace {

TEST(AntecipacaoNaNotaPeloOperador, CompraDeOutroEstadoGeraAAntecipacaoEOMesFechadoRecusaAGravacao)
{
    const QDir lBuild(QStringLiteral(ZELNAR_BUILD_DIR));
    TPeloOperador lOperador;
    QStringList lDialogos;
    QList<RespostasDialogos::TAcao> lAcoes;
    // Two dialogs are expected, and the other two actions are spares: an unforeseen dialog is
    // still answered and shows up as an extra entry in lDialogos.
    for (int i = 0; i < 4; ++i)
        lAcoes << [&](QWidget *w) {
            // The text is read before Enter, while the dialog is still open. The cut at 60
            // characters leaves the 57 of the expected question whole.
            lDialogos << TextoDialogo(w).left(60);
            Tecla(w, Qt::Key_Return);
        };
    QString lGrade;
    // Bound as a reference, so the counts at the end use the value Base has after Executar.
    const QString &lBase = lOperador.Base;
    const int lSaida = lOperador.Executar(lAcoes, {1366, 900}, [&](TfMain *lMain) {
        TAbsDataBase *b = TBaseDadosPadrao::BD();
        CarregarFixtureImpostos(b);
        // Order matters: the order type and the unit come before the rows that point to them, and
        // the invoice before its item. The item is 10 units at 100, so 1,000.00, with 12% ICMS.
        for (const char *c : {
                 "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, STATUS_TP_PEDIDO) values (3, 1, 'COMPRA', 0)",
                 "update or insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (1, 'UN', 'UNIDADE') matching (ID)",
                 "update PRODUTO set FK_PRODUTO_UNIDADE = 1",
                 "update PRODUTO_FISCAL set ICMS_CST_INTERNO = '60', FK_BL_DESC_INTERNO = 2 where ID = 1",
                 "insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, CALCULO_TIPO, "
                 "EMISSAO_TIPO, OPERACAO_FINALIDADE, NOTA_FISCAL_ENDERECO_ENTREGA, MODELO_DOC_FISCAL, NRO_NOTA, SERIE, "
                 "FK_CFOP, DATA_EMISSAO, DATA_SAIDA_ENTRADA, DATA_HORA_EMISSAO, DATA_HORA_SAIDA_ENTRADA, "
                 "DATA_COMPETENCIA) values (1, 21, 32, 3, 0, 0, 1, 0, 1, 24, 555, '1', 2, current_date, current_date, "
                 "current_timestamp, current_timestamp, current_date)",
                 "insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, SEQUENCIA, TIPO, FK_PRODUTO, FK_PRODUTO_UNIDADE, "
                 "FK_CFOP, QUANTIDADE, VALOR_UNITARIO, ICMS_PERCENTUAL, DESCONTO_VALOR, ACRESCIMO_VALOR, FRETE_VALOR, "
                 "SEGURO_VALOR) values (101, 1, 1, 0, 101, 1, 2, 10, 100, 12, 0, 0, 0, 0)",
             })
            b->ExecuteSQL(nullptr, S(c));
        // Company 21 is the one on the invoice and on the closing row inserted later, so it is
        // selected before the screen opens.
        DadosGerais->SetEmpresaID(21);
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadUnidade", "Mn_NotaFiscalDigitacao"}));
        auto *t = dynamic_cast<TfMov_NotaFiscal *>(lMain->TelaAtiva());
        // An ASSERT inside this lambda leaves only the lambda; the checks after Executar still
        // run.
        ASSERT_NE(t, nullptr);
        std::vector<Passo> lAba{{.foco = "Btn_Pesquisar", .tecla = Qt::Key_Space},
                                {.foco = "Grade", .tecla = Qt::Key_Home},
                                {.foco = "PgCtrl_Cadastro", .tecla = Qt::Key_Right}};
        for (int i = 0; i < 4; ++i)
            lAba.push_back({.foco = "PgCtrl_TabSht_Principal", .tecla = Qt::Key_Right});
        // Space presses the button, and the queued actions then confirm the question and the
        // closing message with Enter.
        lAba.push_back({.foco = "Btn_AntTribCalcular", .tecla = Qt::Key_Space});
        TocarPassos(t, lAba);
        lGrade = TextoDoControle(t->findChild<QWidget *>(S("DBGrid_NFItemAnt")));
        lMain->grab().save(lBuild.absoluteFilePath(S("operador_nota_fiscal_antecipacao.png")));
        // The month of the invoice closed: the change typed stays on the screen, unsaved.
        b->ExecuteSQL(nullptr, S("insert into FISCAL_FECHAMENTO (ID, FK_EMPRESA, PERIODO) values (1, 21, "
                                 "current_date - extract(day from current_date) + 1)"));
        // The closing row holds the first day of the month: on the 15th, the date minus 15 plus 1.
        // End puts the caret after the stored "1", so the "9" would make the series "19" if F10
        // saved it.
        TocarPassos(t, {{.tecla = Qt::Key_F3}, {.foco = "DBEd_Serie", .tecla = Qt::Key_End},
                        {.texto = "9", .tecla = Qt::Key_F10}});
        // The refused save must leave the screen in edit mode; Cancelar then drops the change so
        // that none is pending when the callback ends.
        EXPECT_TRUE(t->EmEdicao());
        if (t->EmEdicao())
            t->FMov_NtFiscal->Cancelar();
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lOperador.Erros, S("Não foi possivel gerar a nota!\rPeriodo bloqueado devido a geração do Fechamento Fiscal!|"));
    EXPECT_EQ(lDialogos, (QStringList{S("Deseja (re)calcular os valores de antecipação tributaria?"),
                                      S("Processo concluido!")}));
    // 1,000.00 raised by 50.2439% gives 1,502.44; 18% of that is 270.44, and less the item's own
    // 120.00 leaves 150.44.
    EXPECT_EQ(lGrade, S("1|NOTEBOOK|RICMS SP|50,2439|1.502,44|150,44"));
    EXPECT_EQ(Contar(lBase, S("select count(*) from NOTA_FISCAL_ITEM_RET_ST where FK_NOTA_FISCAL_ITEM = 101 and "
                              "VALOR_ST_RET = 150.44 and BASE_CALC_ST = 1502.44 and FK_BASE_LEGAL_DESCRICAO = 2")),
              1);
    EXPECT_EQ(Contar(lBase, S("select count(*) from NOTA_FISCAL_ANTECIPACAO_ST where VALOR_RECOLHIDO = 150.44")), 1);
    EXPECT_EQ(Contar(lBase, S("select count(*) from NOTA_FISCAL where SERIE = '1'")), 1);
}

}  // namespace
