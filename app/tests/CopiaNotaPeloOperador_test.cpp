#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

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
#include "notafiscal/forms/TFOtr_CopiaNotaFiscal.h"
#include "notafiscal/forms/TfMov_NotaFiscal.h"
#include "principal/forms/if_Main.h"
#include "testkit/tela/RoteiroTela.h"
#include "ImpressaoListas.h"

// zelnar started on a new database, ADMIN logged in: "Copiar Nota" opened from
// the menu beside another screen copies a numbered NF-e without taxation into a
// new invoice for another customer, by keys only; the new invoice opens on the
// invoice screen, where "Dividir Nota" of "Mais Opções" splits it one item per invoice;
// the issued source invoice then gets its order by "Novo Pedido" of the same menu.

namespace {

TEST(CopiaNotaPeloOperador, NotaCopiadaSemTributacaoPeloMenuEDividida)
{
    const QDir lBuild(QStringLiteral(ZELNAR_BUILD_DIR));
    TPeloOperador lOperador;
    QStringList lDialogos;
    QList<RespostasDialogos::TAcao> lAcoes;
    // The confirmations answered yes, the notice closed, one item per invoice typed.
    for (int i = 0; i < 8; ++i)
        lAcoes << [&lDialogos](QWidget *w) {
            if (auto *e = w->findChild<QLineEdit *>()) {
                lDialogos << w->windowTitle();
                e->setFocus();
                QTest::keyClicks(e, QStringLiteral("1"));
                Tecla(w, Qt::Key_Return);
                return;
            }
            lDialogos << TextoDialogo(w);
            Tecla(w, Qt::Key_Return);
        };
    QString lTelaFinal;
    const QString &lBase = lOperador.Base;
    const int lSaida = lOperador.Executar(lAcoes, {1280, 860}, [&](TfMain *lMain) {
        TAbsDataBase *b = TBaseDadosPadrao::BD();
        CarregarFixtureImpostos(b);
        for (const char *c : {
                 "update TIPO_PEDIDO set NOTA_FISCAL_IMPRIME = 'S', FISCAL_CALCULO = 0 where ID = 1",
                 "insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, CALCULO_TIPO, "
                 "MODELO_DOC_FISCAL, NRO_NOTA, SERIE, FK_CFOP, DATA_HORA_EMISSAO) values (10, 21, 32, 1, 1, 1, 24, 10, "
                 "'1', 1, current_timestamp)",
                 "insert into CONTA (ID, FK_EMPRESA, FK_CADASTRO, ORIGEM, DOCUMENTO, FK_NOTA_FISCAL) values (70, 21, 32, "
                 "0, 'NT:10', 10)",
                 "insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, FK_PRODUTO, SEQUENCIA, QUANTIDADE, VALOR_UNITARIO, "
                 "FK_CFOP, ICMS_PERCENTUAL, ICMS_VALOR) values (1001, 10, 101, 1, 2, 100, 1, 18, 36)",
                 "insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, FK_PRODUTO, SEQUENCIA, QUANTIDADE, VALOR_UNITARIO, "
                 "FK_CFOP, ICMS_PERCENTUAL, ICMS_VALOR) values (1002, 10, 101, 2, 1, 50, 1, 18, 9)",
             })
            b->ExecuteSQL(nullptr, QString::fromUtf8(c));
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadUnidade", "Mn_NFeCopia"}));
        auto *t = dynamic_cast<TFOtr_CopiaNotaFiscal *>(lMain->TelaAtiva());
        ASSERT_NE(t, nullptr);
        TocarPassos(t, {{.foco = "BtnEd_Nota", .texto = "10", .tecla = Qt::Key_Tab},
                        {.foco = "BtnEd_Tipo", .texto = "1", .tecla = Qt::Key_Tab},
                        {.foco = "BtnEd_Cliente", .texto = "31", .tecla = Qt::Key_Tab},
                        {.foco = "BtnEd_Empresa", .texto = "21", .tecla = Qt::Key_Tab},
                        {.foco = "Btn_Avancar", .tecla = Qt::Key_Space},
                        {.foco = "CmbBox_TipoCopia", .tecla = Qt::Key_Down}});
        lMain->grab().save(lBuild.absoluteFilePath(QStringLiteral("operador_copia_nota.png")));
        TocarPassos(t, {{.foco = "Btn_Avancar", .tecla = Qt::Key_Space}});
        QApplication::processEvents();
        if (QWidget *a = dynamic_cast<QWidget *>(lMain->TelaAtiva()))
            lTelaFinal = QString::fromLatin1(a->metaObject()->className());
        lMain->grab().save(lBuild.absoluteFilePath(QStringLiteral("operador_copia_nota_aberta.png")));
        if (auto *n = dynamic_cast<TfMov_NotaFiscal *>(lMain->TelaAtiva())) {
            TocarPassos(n, {{.foco = "MnBtn_Opcoes", .tecla = Qt::Key_Space},
                            {.tecla = Qt::Key_Down},
                            {.tecla = Qt::Key_Return}});
            QApplication::processEvents();
            lMain->grab().save(lBuild.absoluteFilePath(QStringLiteral("operador_copia_nota_dividida.png")));
            // The issued source invoice, found by its ID, gets its order from the same menu, its
            // last row after "Dividir Nota" and "Inventário Online".
            TocarPassos(n, {{.foco = "PgCtrl_Cadastro", .tecla = Qt::Key_Left},
                            {.foco = "Ed_ID", .texto = "10"},
                            {.foco = "Btn_Pesquisar", .tecla = Qt::Key_Space},
                            {.foco = "Grade", .tecla = Qt::Key_Home},
                            {.foco = "PgCtrl_Cadastro", .tecla = Qt::Key_Right},
                            {.foco = "MnBtn_Opcoes", .tecla = Qt::Key_Space},
                            {.tecla = Qt::Key_Down},
                            {.tecla = Qt::Key_Down},
                            {.tecla = Qt::Key_Down},
                            {.tecla = Qt::Key_Return}});
            QApplication::processEvents();
            lMain->grab().save(lBuild.absoluteFilePath(QStringLiteral("operador_nota_novo_pedido.png")));
        }
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lOperador.Erros, QString()) << lOperador.Erros.toStdString();
    ASSERT_EQ(lDialogos.size(), 4) << lDialogos.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lDialogos[0], QStringLiteral("Deseja Concluir a Cópia?"));
    EXPECT_TRUE(lDialogos[1].startsWith(QStringLiteral("Nota gerada com sucesso, ID: "))) << lDialogos[1].toStdString();
    EXPECT_EQ(lTelaFinal, QStringLiteral("TfMov_NotaFiscal"));
    EXPECT_EQ(lDialogos[2], QStringLiteral("Qtde Itens por nota"));
    EXPECT_EQ(lDialogos[3], QStringLiteral("Deseja realmente dividir esse documento fiscal?"));
    // The copy and the invoice split from it: one item each, no tax.
    EXPECT_EQ(Contar(lBase, QStringLiteral("select count(*) from NOTA_FISCAL N where N.ID <> 10 and N.FK_CADASTRO = 31 and "
                                           "(select count(*) from NOTA_FISCAL_ITEM I where I.FK_NOTA_FISCAL = N.ID) = 1")),
              2);
    EXPECT_EQ(Contar(lBase, QStringLiteral("select count(*) from NOTA_FISCAL where ID <> 10 and FK_CADASTRO = 31 and "
                                           "CALCULO_TIPO = 2 and STATUS = 0")), 2);
    EXPECT_EQ(Contar(lBase, QStringLiteral("select count(*) from NOTA_FISCAL_ITEM I join NOTA_FISCAL N on N.ID = "
                                           "I.FK_NOTA_FISCAL where N.ID <> 10 and I.ICMS_VALOR = 0")), 2);
    // "Novo Pedido": invoice 10 and its account name the new invoiced order of its two items.
    EXPECT_EQ(Contar(lBase, QStringLiteral("select count(*) from NOTA_FISCAL N join PEDIDO P on P.ID = N.FK_PEDIDO join "
                                           "CONTA C on C.FK_NOTA_FISCAL = N.ID and C.FK_PEDIDO = P.ID where N.ID = 10 and "
                                           "P.STATUS = 4 and (select count(*) from PEDIDO_ITEM I where I.FK_PEDIDO = "
                                           "P.ID) = 2")),
              1);
}

}  // namespace
