/*
 * Takes the transfer dialog through one complete import by keyboard and then through its layout
 * search. Two databases are involved: the model database, which the dialog takes over and reads
 * from, and the screen's own, where the imported layout arrives. Choices are applied when a box
 * loses focus, so the test leaves each box, or calls its exit handler, before it reads the result.
 * Questions and search windows are answered by hooks, so nothing waits for an operator.
 */
#include <gtest/gtest.h>

#include "LayoutsTeste.h"
#include "RzCtrls.h"
#include "StdCtrls.h"
#include "TelasRelatorio.h"
#include "consulta/uT_ConsultaGenerica.h"
#include "relatorio/forms/iFOtr_TransfereLayoutDinamico.h"
#include "uT_TipoComumException.h"
#include "enums/TRelatorioDinamicoModelo.h"

using TelasRelatorio::Tecla;

namespace {

// The dialog over a model database with company "Cliente A", genre "Pedidos"
// and layout 100 of model 2 ("Pedido de Venda").
class TelaTransfereLayout : public BaseTelasRelatorio {
protected:
    void SetUp() override
    {
        BaseTelasRelatorio::SetUp();
        if (HasFatalFailure())
            return;
        // Kept in a local until it is connected and filled, so FModelo is set only when the
        // preparation succeeded.
        auto m = std::make_unique<TAbsDataBase>();
        ASSERT_TRUE(m->Conectar(OutraBase(QStringLiteral("modelo-vendor.fdb"))));
        // Company, genre and layout form a chain: folder 2 names folder 1 as its parent and layout
        // 100 lies in folder 2, so each row comes after the one it refers to.
        for (const char *s : {"insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (1, 'Cliente A', 0)",
                              "insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (2, 'Pedidos', 1)",
                              "insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, MODELO) values "
                              "(100, 2, 'Pedido Modelo', 2)"})
            Executar(QString::fromUtf8(s), m.get());
        FModelo = std::move(m);
        // Every question is answered with yes and its text is kept, so the test can count how
        // often the operator was asked.
        TPortaMensagem::SetPerguntar([this](const QString &t, bool) {
            Perguntas << t;
            return true;
        });
    }
    void TearDown() override
    {
        // The hook captures the fixture and would outlive it.
        TPortaMensagem::SetPerguntar({});
        BaseTelasRelatorio::TearDown();
    }
    std::unique_ptr<TAbsDataBase> FModelo;
    QStringList Perguntas;
};

TEST_F(TelaTransfereLayout, EscolheDigitaETransferePeloTeclado)
{
    // Ownership of the model database passes to the dialog here, and FModelo is null from now on.
    TfOtr_TransfereLayoutDinamico f(nullptr, std::move(FModelo));
    f.show();
    QTest::qWaitForWindowExposed(&f);
    auto *lModelo = f.findChild<TComboBox *>(QStringLiteral("CmbBox_Modelo"));
    auto *lEmpresa = f.findChild<TComboBox *>(QStringLiteral("CmbBox_Empresa"));
    auto *lGenero = f.findChild<TComboBox *>(QStringLiteral("CmbBox_Genero"));
    auto *lLayout = f.findChild<TCustomLineEdit *>(QStringLiteral("BtnEd_Layout"));
    ASSERT_TRUE(lModelo && lEmpresa && lGenero && lLayout);
    EXPECT_EQ(lModelo->count(), 43);
    EXPECT_EQ(lEmpresa->currentText(), QStringLiteral("Cliente A"));
    EXPECT_EQ(lGenero->currentText(), QStringLiteral("Pedidos"));
    EXPECT_TRUE(lModelo->hasFocus());
    lModelo->setCurrentText(QStringLiteral("Pedido de Venda"));
    // Tab leaves the model box, and that is what makes Modelo() follow the text.
    Tecla(&f, Qt::Key_Tab);
    EXPECT_EQ(f.Modelo(), TRDinTp_Pedido_PedVenda);
    lLayout->setFocus();
    // The x is sent on purpose: the box must drop it and keep the digits around it.
    QTest::keyClicks(lLayout, QStringLiteral("1x00"));
    EXPECT_EQ(lLayout->Text(), QStringLiteral("100"));  // digits only
    // Leaving the layout box looks the number up and puts its description on the label.
    Tecla(&f, Qt::Key_Tab);
    EXPECT_FALSE(lLayout->hasFocus());
    EXPECT_EQ(f.findChild<TLabel *>(QStringLiteral("Lbl_Layout"))->Caption(), QStringLiteral("Pedido Modelo"));
    f.grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/tela_TfOtr_TransfereLayoutDinamico.png"));
    Tecla(&f, Qt::Key_F10);
    EXPECT_EQ(Perguntas.size(), 1);
    EXPECT_EQ(Avisos, QStringList{QStringLiteral("Layout Importado com Sucesso!")});
    // The copy is found by its origin and not by its own ID, since ID_MODELO_ORIGEM holds the 100
    // it had in the model database.
    EXPECT_EQ(Valor(QStringLiteral("select DESCRICAO from SYS_RELATORIO_ITEM where ID_MODELO_ORIGEM = 100")).AsString(),
              QStringLiteral("Pedido Modelo"));
    // The layout search runs on the model's database, within the genre and model.
    TAbsDataBase *lBaseDaPesquisa = nullptr;
    QString lFiltro;
    // Stands in for the search window: it notes the database and the filter it was given and
    // returns 100 as the chosen key.
    TConsultaGenerica::Interceptador() = [&](TConsultaGenerica &c) {
        lBaseDaPesquisa = c.BaseDados();
        lFiltro = c.vDefinicao.SQLFiltro;
        return Variant(100);
    };
    // Emptied so that the 100 seen afterwards can only come from the search.
    lLayout->SetText(QString());
    f.ShowPesquisa();
    // Removed at once, because the lambda refers to variables of this test.
    TConsultaGenerica::Interceptador() = nullptr;
    EXPECT_EQ(lBaseDaPesquisa, f.Transferencia().Transacao()->AbsDataBase());
    EXPECT_NE(lBaseDaPesquisa, TBaseDadosPadrao::BD());
    // Genre "Pedidos" is folder 2 and "Pedido de Venda" is model 2, which explains both numbers in
    // the filter.
    EXPECT_EQ(lFiltro, QStringLiteral("FK_SYS_RELATORIO_PASTA = 2 and MODELO IN (2)"));
    EXPECT_EQ(lLayout->Text(), QStringLiteral("100"));
    // A key of another model is no layout of the chosen one: the box is cleared.
    lLayout->setFocus();
    lModelo->setCurrentText(QStringLiteral("Boleto"));
    // The text was set by code, so the exit handler is called to make the new model take effect
    // before the key is checked against it.
    f.CmbBox_ModeloExit();
    lLayout->SetText(QStringLiteral("100"));
    f.ExitShowPesquisa();
    EXPECT_EQ(lLayout->Text(), QString());
    // The box is empty after the refusal, so the transfer must stop with a validation error and
    // not import anything.
    EXPECT_THROW(f.Btn_TransfereClick(), TExceptionValidacao);
}

}  // namespace
