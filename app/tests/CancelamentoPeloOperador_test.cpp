/*
 * Queues the replies to the modal dialogs first, then starts the program and drives the
 * cancellation screen from a callback that runs inside it. The replies stand in the order the
 * dialogs open: company lookup, yes, justification, success message, then spares that only note a
 * surprise. Callback and replies share the test's locals by reference and store there what they
 * saw. The checks on them come after the program has ended, along with counts in the database.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "AbrirPeloMenu.h"
#include "EmissaoNaSefaz.h"
#include "PeloTeclado.h"
#include "DBGrids.h"
#include "TBaseDadosPadrao.h"
#include "TField.h"
#include "TextoDialogo.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "consulta/forms/ifCns_Generica.h"
#include "principal/forms/if_Main.h"

// zelnar started on a new database, ADMIN logged in: an NF-e issued against the fake SEFAZ
// authority is cancelled from "Fiscal › NFe Eventos › Cancelamento", opened beside another
// screen and worked by keys: the company by F5, "Pesquisar", Space ticks the row, "Cancelar
// Nota", "Sim", a justification, "Confirmar". The invoice ends cancelled with the
// authority's event stored as its cancelled XML.

namespace {

QString S(const char *p)
{
    return QString::fromUtf8(p);
}

// Uses the window's own focus widget, which Qt remembers even while the window is not active, and
// falls back to the window itself when nothing has the focus.
void Teclar(QWidget *pJanela, Qt::Key pTecla)
{
    QWidget *f = pJanela->focusWidget();
    QTest::keyClick(f ? f : pJanela, pTecla);
    QApplication::processEvents();
}

}  // namespace

TEST(CancelamentoPeloOperador, NFeCanceladaPeloMenuComTeclas)
{
    const QDir lBuild(QStringLiteral(ZELNAR_BUILD_DIR));
    TPeloOperador lOperador;
    // Built inside the callback but held here, so that its list of problems can still be read
    // after the program ends. Being declared after lOperador, it is also destroyed first, before
    // the owner of the folder whose path it was given.
    std::unique_ptr<TSefazDeTeste> lSefaz;
    QStringList lTextos, lInesperados;
    QString lCaption, lTituloPopup, lEmpresa, lFocoPopup, lNomeEmpresa;
    QStringList lPeriodo;
    // A -1 in a failed check means the grid was not read, which 0 rows would not tell.
    int lLinhas = -1, lMarcadas = -1;
    QList<RespostasDialogos::TAcao> lAcoes;
    // The company lookup: its rows listed, Down to company 21, Enter.
    lAcoes << [&](QWidget *w) {
        auto *c = qobject_cast<TfCns_Generica *>(w);
        if (!c)
            return void(lInesperados << TextoDialogo(w));
        Aguardar([&] { return c->ConsultaDataSet() && c->ConsultaDataSet()->RecordCount() > 0; }, 300);
        // The list may already be filled on opening. Only when the short wait ends with no rows
        // does Enter start the search, followed by a longer wait.
        if (!c->ConsultaDataSet() || c->ConsultaDataSet()->RecordCount() == 0) {
            Teclar(c, Qt::Key_Return);
            Aguardar([&] { return c->ConsultaDataSet() && c->ConsultaDataSet()->RecordCount() > 0; }, 5000);
        }
        TDataSet *d = c->ConsultaDataSet();
        c->DBGrid->setFocus();
        // Down moves the dataset's current row along with the grid, so ID is read afresh at each
        // turn. With 21 on the third row, two Downs are sent. The record count bounds the loop
        // when 21 is absent; Enter then takes another row and the check on the company code fails.
        for (int i = 0; d && i < d->RecordCount() && d->FieldByName(S("ID"))->AsInteger() != 21; ++i)
            QTest::keyClick(c->DBGrid, Qt::Key_Down);
        QTest::keyClick(c->DBGrid, Qt::Key_Return);
    };
    // "Deseja cancelar as notas fiscais selecionadas?": Sim.
    lAcoes << SimOuEsc(lTextos);
    // The justification typed, a picture, Tab to "Confirmar" and Space.
    lAcoes << [&](QWidget *w) {
        lTituloPopup = w->windowTitle();
        auto *e = w->findChild<QLineEdit *>(S("Ed_Justificativa"));
        if (!e)
            return void(lInesperados << TextoDialogo(w));
        e->setFocus();
        // Typed in small letters, yet the count at the end looks for capitals, so the test also
        // covers the conversion on the way to the column.
        QTest::keyClicks(e, S("cliente desistiu sim"));
        QApplication::processEvents();
        w->grab().save(lBuild.absoluteFilePath(S("operador_cancelamento_justificativa.png")));
        QTest::keyClick(e, Qt::Key_Tab);
        QWidget *f = w->focusWidget();
        // The name is kept before Space goes to whatever Tab reached, so a changed tab order shows
        // up as a wrong name.
        lFocoPopup = f ? f->objectName() : S("<nenhum>");
        Teclar(w, Qt::Key_Space);
    };
    // "As notas fiscais foram canceladas com sucesso!"
    lAcoes << AnotarDialogo(lTextos);
    lAcoes << QList<RespostasDialogos::TAcao>(3, AnotarDialogo(lInesperados));
    qint32 lNota = 0;
    // Starts non-empty so that a callback that stops before issuing the invoice fails the check
    // below; EmitirNota gives an empty text on success.
    QString lErro = S("não emitiu");
    const int lSaida = lOperador.Executar(lAcoes, {1280, 800}, [&](TfMain *lMain) {
        lSefaz = std::make_unique<TSefazDeTeste>(lOperador.Pasta.path());
        lNota = NotaDeTeste(TBaseDadosPadrao::BD(), lOperador.Pasta.filePath(S("xml")));
        lErro = EmitirNota(lNota);
        if (!lErro.isEmpty())
            return;
        GSysCfg()->Geral()->MultiEmpresa = true;
        // An ASSERT in this lambda leaves only the lambda; the checks after Executar still run on
        // whatever was gathered.
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadUnidade", "Mn_NFeCancelar"}));
        TForm *t = lMain->TelaAtiva();
        ASSERT_NE(t, nullptr);
        lCaption = t->Caption();
        QApplication::setActiveWindow(lMain);
        auto *lEmpresaEd = t->findChild<QLineEdit *>(S("BtnEd_Empresa"));
        ASSERT_NE(lEmpresaEd, nullptr);
        // Emptied first, so that the 21 read afterwards is known to come from the lookup.
        lEmpresaEd->clear();
        lEmpresaEd->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClick(lEmpresaEd, Qt::Key_F5);
        QApplication::processEvents();
        lEmpresa = lEmpresaEd->text();
        if (t->focusWidget() == lEmpresaEd)
            QTest::keyClick(lEmpresaEd, Qt::Key_Tab);
        QApplication::processEvents();
        if (auto *l = t->findChild<QLabel *>(S("Lbl_LkpEmpresa")))
            lNomeEmpresa = l->text();
        for (const char *n : {"Ed_DataInicial", "Ed_DataFinal"})
            if (auto *d = t->findChild<QLineEdit *>(S(n)))
                lPeriodo << d->text();
        auto *lPesquisar = t->findChild<QWidget *>(S("Btn_Consulta"));
        ASSERT_NE(lPesquisar, nullptr);
        lPesquisar->setFocus(Qt::TabFocusReason);
        QTest::keyClick(lPesquisar, Qt::Key_Space);
        QApplication::processEvents();
        auto *lGrade = t->findChild<QWidget *>(S("DBGrid"));
        ASSERT_NE(lGrade, nullptr);
        QTest::keyClick(lGrade, Qt::Key_Space);
        QApplication::processEvents();
        if (auto *g = qobject_cast<TDBGrid *>(lGrade); g && g->DataSource() && g->DataSource()->DataSet()) {
            TDataSet *d = g->DataSource()->DataSet();
            lLinhas = d->RecordCount();
            lMarcadas = 0;
            for (d->First(); !d->Eof(); d->Next())
                lMarcadas += d->FieldByName(S("Selecionado"))->AsBoolean() ? 1 : 0;
        }
        lMain->grab().save(lBuild.absoluteFilePath(S("operador_cancelamento_tela.png")));
        auto *lCancelar = t->findChild<QWidget *>(S("Btn_CancelarNota"));
        ASSERT_NE(lCancelar, nullptr);
        lCancelar->setFocus(Qt::TabFocusReason);
        // This one key sets off the question, the justification and the final message, which the
        // queued replies answer in turn.
        QTest::keyClick(lCancelar, Qt::Key_Space);
        QApplication::processEvents();
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lOperador.Erros.toStdString(), "");
    EXPECT_EQ(lInesperados, QStringList());
    ASSERT_EQ(lErro.toStdString(), "");
    EXPECT_EQ(lCaption, S("Cancelamento de Nota Fiscal"));
    EXPECT_EQ(lEmpresa, S("21"));
    EXPECT_FALSE(lNomeEmpresa.isEmpty());
    EXPECT_EQ(lPeriodo.size(), 2) << lPeriodo.join(S(" a ")).toStdString();
    EXPECT_EQ(lLinhas, 1);
    EXPECT_EQ(lMarcadas, 1);
    EXPECT_EQ(lTituloPopup, S("Justificativa de Cancelamento"));
    EXPECT_EQ(lFocoPopup, S("Btn_Confirmar"));
    // Stops here on a wrong count, since at(0) and at(1) need both texts to exist.
    ASSERT_EQ(lTextos.size(), 2) << lTextos.join(S("|")).toStdString();
    EXPECT_TRUE(lTextos.at(0).contains(S("Deseja cancelar as notas fiscais selecionadas?")));
    EXPECT_TRUE(lTextos.at(1).contains(S("As notas fiscais foram canceladas com sucesso!")));
    EXPECT_EQ(Contar(lOperador.Base, S("select count(*) from NOTA_FISCAL where ID = %1 and STATUS = 2 and "
                                       "CANCELAMENTO_JUSTIFICATIVA = 'CLIENTE DESISTIU SIM'")
                                         .arg(lNota)),
              1);
    // The event type separates this from a cancellation by substitution, which stores 110112 under
    // another XML_TIPO.
    EXPECT_EQ(Contar(lOperador.Base, S("select count(*) from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = %1 and XML_TIPO = 1 "
                                       "and XML_ARQUIVO containing '<tpEvento>110111</tpEvento>'")
                                         .arg(lNota)),
              1);
    EXPECT_EQ(lSefaz->Problemas(), QStringList());
    lSefaz.reset();
}
