/*
 * Runs a script inside the started program that seeds the tax tables, opens the product screen and
 * then shows the simple fiscal form over a product that is not yet saved. The form works on three
 * entities made by the script, the product and the two created on it, so they must outlive the
 * form. Keys go to whichever widget has the focus, and the outcome is read from the form's modal
 * result and from database lookups by the product's id. Captured variables carry the findings to
 * the checks after the program has closed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "AbrirPeloMenu.h"
#include "EntrarNoLogin.h"
#include "JanelaPrincipal.h"
#include "Menus.h"
#include "NovaPasta.h"
#include "TAbsDtSet.h"
#include "TBaseDadosPadrao.h"
#include "TRegistroFormularios.h"
#include "TextoDialogo.h"
#include "ZelnarPrograma.h"
#include "principal/forms/if_Main.h"
#include "produto/TCad_Produto.h"
#include "produto/TCad_ProdutoFiscal.h"
#include "produto/TCad_ProdutoRTC.h"
#include "produto/forms/TfCad_ProdutoFiscalSimples.h"
#include "testkit/tela/RoteiroTela.h"

// The fiscal data of a product the NF-e import is creating, as the operator meets
// them: zelnar started on a new database, ADMIN logged in, "Produto" open from the
// menu; the import's new product could not take its fiscal rows, so it opens
// "Cadastro de informações fiscais do produto" over its entities, where Esc does not
// leave, the NCM is typed and F10 writes product, fiscal rows and IBS/CBS pair.

TEST(FiscalSimplesDaImportacao, NcmDigitadoEGravadoPorTeclas)
{
    TPeloOperador lOperador;
    lOperador.GuardarErros = false;
    QStringList lDialogos;
    // Keeps the text of each dialog before Return closes it; the texts are printed if the form
    // doesn't end with mrOk.
    const auto Responder = [&lDialogos](QWidget *w) {
        lDialogos << TextoDialogo(w);
        Tecla(w, Qt::Key_Return);
    };
    // Two copies of the same answer, so up to two dialogs can be dealt with in this way.
    const QList<RespostasDialogos::TAcao> lRespostas(2, Responder);
    QString lProdutos, lTitulo, lNcm;
    bool lAbertaDepoisDoEsc = false;
    // -1 marks a value the script never reached, which keeps it apart from a real count of 0.
    int lResultado = -1, lLinhasFiscais = -1, lProdutosGravados = -1;
    // Kept as a lambda returning nothing, because ASSERT macros leave the enclosing function with
    // a plain return.
    const auto Roteiro = [&](QWidget *w) {
        auto *lMain = qobject_cast<TfMain *>(w);
        ASSERT_NE(lMain, nullptr);
        TAbsDataBase *bd = TBaseDadosPadrao::BD();
        // These rows come before the entities load their defaults and before the code is typed.
        // The classification has ID 901 and code 85444900: the operator types the code, the
        // product stores the ID. The texts hold accented letters, hence fromUtf8 below.
        for (const char *s : {"insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (901, 'PC', 'PECA')",
                              "insert into CLASSIFICACAO_FISCAL (ID, CODIGO, CLASSIFICACAO, STATUS) values (901, 1, "
                              "'85444900', 0)",
                              "insert into RTC_CLASSTRIB (ID, CST, CST_DESCRICAO, CCLASSTRIB, CCLASSTRIB_DESCRICAO, "
                              "DATA_INI) values (901, '000', 'Tributação integral', '000001', 'Situações tributadas "
                              "integralmente', '2020-01-01')",
                              "update or insert into PRODUTO_FISCAL_GRUPO (ID, DESCRICAO, STATUS) values (1, 'NORMAL', 0) "
                              "matching (ID)",
                              "update CADASTRO_FISCAL set FK_PRODUTO_FISCAL_GRUPO = 1 where FK_CADASTRO = 1"})
            bd->ExecuteSQL(nullptr, QString::fromUtf8(s));
        lMain->resize(1280, 900);
        QApplication::processEvents();
        auto *e = dynamic_cast<TMenuItem *>(lMain->FindComponent(QStringLiteral("Mn_CadProduto")));
        ASSERT_NE(e, nullptr);
        // Triggering the action takes the menu item's own path without opening the menu on screen.
        e->Action()->trigger();
        QApplication::processEvents();
        ASSERT_NE(lMain->TelaAtiva(), nullptr);
        lProdutos = lMain->TelaAtiva()->Caption();

        // The import's product, being inserted, with its fiscal rows and IBS/CBS pair.
        ASSERT_NE(TRegistroFormularios::Procurar(QStringLiteral("TfCad_ProdutoFiscalSimples")), nullptr);
        // p owns the product, while fis and rtc are plain pointers to entities created on it. All
        // of them are used until the form is gone.
        std::unique_ptr<TCad_Produto> p(TBase::Create<TCad_Produto>(nullptr, bd));
        auto *fis = TBase::Create<TCad_ProdutoFiscal>(p.get());
        auto *rtc = TBase::Create<TCad_ProdutoRTC>(p.get());
        // The product enters insertion before its fields are set and before the fiscal entities
        // load their defaults.
        p->Incluir();
        p->Campo(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("CABO IMPORTADO"));
        p->Campo(QStringLiteral("FK_PRODUTO_UNIDADE"))->SetAsInteger(901);
        fis->LoadsDefault();
        rtc->LoadDefault();
        auto *d = new TfCad_ProdutoFiscalSimples(nullptr, fis, rtc, true);
        // Takes ownership of the form. Being declared after p, it is destroyed first even when an
        // ASSERT leaves the script early.
        std::unique_ptr<TfCad_ProdutoFiscalSimples> lForm(d);
        lTitulo = d->Caption();
        // Shown with show and not run modally, so the script goes on and can read ModalResult
        // between keys.
        d->show();
        QApplication::setActiveWindow(d);
        QApplication::processEvents();
        QTest::keyClick(d, Qt::Key_Escape);
        QApplication::processEvents();
        // Esc must change nothing: the form is still visible and no result has been set.
        lAbertaDepoisDoEsc = d->isVisible() && d->ModalResult() == mrNone;
        auto *lEdit = d->findChild<QWidget *>(QStringLiteral("DBBtnEd_ClassificacaoFiscal"));
        ASSERT_NE(lEdit, nullptr);
        lEdit->setFocus(Qt::TabFocusReason);
        // Typed into the focus widget and not lEdit, since a composite control can hand the focus
        // to an inner editor. The Tab that follows leaves the field, so the code is complete
        // before F10.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("85444900"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        d->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_fiscal_simples.png"));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : d, Qt::Key_F10);
        QApplication::processEvents();
        lResultado = d->ModalResult();
        // The lookups below use this id to read the stored rows, not the values still held by the
        // entities.
        const qint32 lId = p->Campo(QStringLiteral("ID"))->AsInteger();
        lNcm = VarToStr(bd->GetLookup(Variant(lId), QStringLiteral("ID"), QStringLiteral("PRODUTO"),
                                      QStringLiteral("FK_CLASSIFICACAO_FISCAL"), {}, nullptr, false));
        // count(*) as the looked-up column tells a missing product, 0, from one written once, 1.
        lProdutosGravados = VarToStr(bd->GetLookup(Variant(lId), QStringLiteral("ID"), QStringLiteral("PRODUTO"),
                                                   QStringLiteral("count(*)"), {}, nullptr, false))
                                .toInt();
        lLinhasFiscais = VarToStr(bd->GetLookup(Variant(lId), QStringLiteral("FK_PRODUTO"), QStringLiteral("PRODUTO_FISCAL"),
                                                QStringLiteral("count(*)"), {}, nullptr, false))
                             .toInt();
        // The form is released here while the entities it shows are still alive.
        lForm.reset();
    };
    const int lSaida = lOperador.Executar(lRespostas, {}, [&](TfMain *w) {
        // An exception becomes a test failure carrying its message, and the checks after the run
        // still take place.
        try {
            Roteiro(w);
        } catch (const std::exception &E) {
            ADD_FAILURE() << E.what();
        }
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lProdutos.toStdString(), "Cadastro de Produto");
    EXPECT_EQ(lTitulo.toStdString(), "Cadastro de informações fiscais do produto");
    EXPECT_TRUE(lAbertaDepoisDoEsc);
    EXPECT_EQ(lResultado, mrOk) << lDialogos.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lProdutosGravados, 1);
    // The stored value is the classification's ID, 901, which proves the typed 85444900 was
    // resolved to its row.
    EXPECT_EQ(lNcm.toStdString(), "901");
    EXPECT_GE(lLinhasFiscais, 1);
}
