/*
 * Opens three consumer-document screens in turn from their menu rows and records how each one
 * presents itself. For each row the loop clears the search, copies the visible state into a TVisto
 * and adds it to a list. After the program has ended, that list is compared by position with a
 * table of expected values, so the menu rows and the table must keep the same order.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTabWidget>

#include "AbrirPeloMenu.h"
#include "Menus.h"
#include "PeloTeclado.h"
#include "TextoDialogo.h"
#include "TBaseDadosPadrao.h"
#include "notafiscal/forms/TfMov_NotaFiscal.h"
#include "principal/forms/if_Main.h"
#include "testkit/tela/RoteiroTela.h"

// zelnar started on a new database, ADMIN logged in: the consumer-document screens open from
// their rows of "Fiscal" > "NFe Cadastro", each with its caption, its search fixed to its model
// (also after "Limpar Pesquisa [F4]"), its tabs and its receipt reprint.

namespace {

// The literals hold accented text such as "Digitação", which has to be read as UTF-8.
QString S(const char *p)
{
    return QString::fromUtf8(p);
}

// Any window nobody expected: its text kept, closed with Esc.
struct TVisto {
    QString Classe, Titulo, Modelo;
    // ModeloLivre, Emissao and Novo start at the value the checks reject, so leaving one unread
    // would fail.
    bool ModeloLivre = true;
    bool AbaNfe = true, Reimpressao = false, Emissao = true, Novo = true;
};

}  // namespace

TEST(VariantesDaNotaPeloMenu, CadaModeloComSuaTela)
{
    const QDir lBuild(QStringLiteral(ZELNAR_BUILD_DIR));
    TPeloOperador lOperador;
    std::vector<TVisto> lVistos;
    QStringList lInesperados;
    // Dialogs are noted and dismissed here; the list must still be empty at the end.
    const QList<RespostasDialogos::TAcao> lRespostas(3, AnotarDialogo(lInesperados, Qt::Key_Escape));
    const int lSaida = lOperador.Executar(lRespostas, {1280, 800}, [&](TfMain *lMain) {
        for (const char *lLinha : {"Mn_NotaFiscalConsumidorMod65", "Mn_NotaFiscalCupomFiscalMod59", "Mn_NotaFiscalECFMod2D"}) {
            ASSERT_TRUE(AbrirPeloMenu(lMain, {lLinha}));
            auto *t = dynamic_cast<TfMov_NotaFiscal *>(lMain->TelaAtiva());
            ASSERT_NE(t, nullptr) << lLinha;
            // "Limpar Pesquisa [F4]" leaves the model filter where the screen fixed it.
            TocarPassos(t, {{.foco = "Ed_NroNota", .tecla = Qt::Key_F4}});
            TVisto v;
            // The meta-object gives the class actually created, although the pointer is of the
            // base type.
            v.Classe = QString::fromLatin1(t->metaObject()->className());
            v.Titulo = t->windowTitle();
            auto *c = t->findChild<QComboBox *>(S("CmbBox_ModeloNota"));
            v.Modelo = c ? c->currentText() : QString();
            // A missing combo box also gives false here, but its empty Modelo then fails the
            // comparison.
            v.ModeloLivre = c && c->isEnabled();
            auto *lAbas = t->findChild<QTabWidget *>(S("PgCtrl_TabSht_Principal"));
            QWidget *lNfe = t->findChild<QWidget *>(S("TabSht_NFE"));
            // A missing page and a hidden one both count as not shown.
            v.AbaNfe = lAbas && lNfe && lAbas->isTabVisible(lAbas->indexOf(lNfe));
            // isHidden() tells whether the button itself was hidden; isVisible() would also be
            // false for a button on a tab that is not in front.
            v.Reimpressao = !t->Botao(S("Btn_ReimprimirMod59"))->isHidden();
            v.Emissao = !t->Botao(S("Btn_ImprimirNFE"))->isHidden();
            v.Novo = !t->Btn_Novo->isHidden();
            lVistos.push_back(v);
            if (QString::fromLatin1(lLinha) == S("Mn_NotaFiscalConsumidorMod65"))
                lMain->grab().save(lBuild.absoluteFilePath(S("tela_NotaFiscalConsumidorMod65.png")));
        }
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lOperador.Erros.toStdString(), "");
    EXPECT_EQ(lInesperados, QStringList());
    // A screen that failed to open leaves fewer entries, and the loop below would index past them.
    ASSERT_EQ(lVistos.size(), 3u);
    const struct {
        const char *Classe, *Titulo, *Modelo;
        bool AbaNfe, Reimpressao;
    } kEsperados[] = {
        {"TfMov_NotaFiscalConsumidorMod65", "Consulta de Nota fiscal de Consumidor Final", "65 - NFC-e", true, true},
        {"TfMov_NotaFiscalCupomFiscalMod59", "Digitação de Cupom Fiscal Eletrônico Mod. 59", "59 - SAT", true, true},
        {"TfMov_NotaFiscalECFMod2D", "Digitação de ECF mod. 2D", "2D - Cupom Fiscal", false, false},
    };
    for (size_t i = 0; i < 3; ++i) {
        const TVisto &v = lVistos[i];
        EXPECT_EQ(v.Classe, S(kEsperados[i].Classe));
        // The title may carry more than the expected caption, so containing it is enough.
        EXPECT_TRUE(v.Titulo.contains(S(kEsperados[i].Titulo))) << v.Titulo.toStdString();
        EXPECT_EQ(v.Modelo, S(kEsperados[i].Modelo)) << kEsperados[i].Classe;
        EXPECT_FALSE(v.ModeloLivre) << kEsperados[i].Classe;
        EXPECT_EQ(v.AbaNfe, kEsperados[i].AbaNfe) << kEsperados[i].Classe;
        EXPECT_EQ(v.Reimpressao, kEsperados[i].Reimpressao) << kEsperados[i].Classe;
        // Issuing and creating are expected to be hidden on all three screens, so the table has no
        // columns for them.
        EXPECT_FALSE(v.Emissao) << kEsperados[i].Classe;
        EXPECT_FALSE(v.Novo) << kEsperados[i].Classe;
    }
}
