/*
 * Drives the default-printer form by key presses and checks what reaches the ini file. The fixture
 * points TOtr_Consulta at an ini in a temporary directory and shows a fresh form for each test, so
 * a test starts with nothing stored. The second test is one chain of edit, choose, save and
 * cancel, and its last part relies on the values that the F10 save wrote.
 */
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "RzCtrls.h"
#include "StdCtrls.h"
#include "TIniFile.h"
#include "impressao/forms/TfCfg_ImpressoraPadraoModal.h"
#include "login/uT_PesquisaIni.h"

namespace {

class ImpressoraPadrao : public testing::Test {
protected:
    void SetUp() override
    {
        // The ini path and EscolherImpressora are static and outlive the test, so their old values
        // are kept here. The new path is set before the form exists, so whatever it reads while
        // being built or shown comes from the temporary file.
        FAnterior = TOtr_Consulta::Arquivo();
        TOtr_Consulta::SetArquivo(FPasta.filePath(QStringLiteral("PESQUISA.INI")));
        FEscolher = TfCfg_ImpressoraPadraoModal::EscolherImpressora;
        f = std::make_unique<TfCfg_ImpressoraPadraoModal>(nullptr);
        f->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The form is destroyed while the temporary path and the chooser are still in place; the
        // static values go back only after that.
        f.reset();
        TfCfg_ImpressoraPadraoModal::EscolherImpressora = FEscolher;
        TOtr_Consulta::SetArquivo(FAnterior);
    }
    void Tecla(QWidget *w, Qt::Key k) { QTest::keyClick(w, k); }
    QTemporaryDir FPasta;
    QString FAnterior;
    std::function<QString(QWidget *, const QStringList &)> FEscolher;
    std::unique_ptr<TfCfg_ImpressoraPadraoModal> f;
};

}  // namespace

TEST_F(ImpressoraPadrao, PrimeiraVezSemImpressorasEPreviewMarcado)
{
    EXPECT_FALSE(f->Btn_Gravar->isEnabled());
    EXPECT_TRUE(f->Btn_Editar->isEnabled());
    EXPECT_FALSE(f->BtnEd_ImpPedido->isEnabled());
    EXPECT_TRUE(f->BtnEd_ImpPedido->text().isEmpty());
    // No ini entry exists yet, so checked is the form's own default and not a stored value.
    for (QCheckBox *c : {static_cast<QCheckBox *>(f->ChkBox_PreVisualizacaoPedido),
                         static_cast<QCheckBox *>(f->ChkBox_PreVisualizacaoProduto)})
        EXPECT_TRUE(c->isChecked());
}

TEST_F(ImpressoraPadrao, PeloTecladoGravaCadaSecao)
{
    Tecla(f->Btn_Editar, Qt::Key_F3);
    ASSERT_TRUE(f->BtnEd_ImpPedido->isEnabled());
    // The print dialog (F5) fills the edit; a cancelled dialog leaves it as it was.
    TfCfg_ImpressoraPadraoModal::EscolherImpressora = [](QWidget *, const QStringList &) { return QString(); };
    // Laser is put in first so that the cancelled F5 has something to lose: the chooser returns an
    // empty string and the edit must keep its text.
    f->BtnEd_ImpNotaFiscal->setText(QStringLiteral("Laser"));
    f->BtnEd_ImpNotaFiscal->setFocus();
    Tecla(f->BtnEd_ImpNotaFiscal, Qt::Key_F5);
    EXPECT_EQ(f->BtnEd_ImpNotaFiscal->text(), QStringLiteral("Laser"));
    TfCfg_ImpressoraPadraoModal::EscolherImpressora = [](QWidget *, const QStringList &) { return QStringLiteral("Matricial"); };
    f->BtnEd_ImpPedido->setFocus();
    Tecla(f->BtnEd_ImpPedido, Qt::Key_F5);
    EXPECT_EQ(f->BtnEd_ImpPedido->text(), QStringLiteral("Matricial"));
    // Only the order preview is unchecked. The product preview stays as it was, so the save has to
    // write one false and one true.
    f->ChkBox_PreVisualizacaoPedido->setChecked(false);
    f->BtnEd_ImpGeral->setText(QStringLiteral("Geral 1"));
    // Closing while editing is refused.
    EXPECT_FALSE(f->close());
    Tecla(f->BtnEd_ImpPedido, Qt::Key_F10);
    EXPECT_FALSE(f->Btn_Gravar->isEnabled());
    EXPECT_EQ(TOtr_Consulta::GetIniStr(QStringLiteral("PEDIDO"), QStringLiteral("IMPRESSORA"), QString()),
              QStringLiteral("Matricial"));
    // The fallback passed to GetIniBool is the opposite of the expected value, so a missing key
    // fails the check instead of passing by default. The product check below does the same with
    // false.
    EXPECT_FALSE(TOtr_Consulta::GetIniBool(QStringLiteral("PEDIDO"), QStringLiteral("VISUALIZA"), true));
    EXPECT_EQ(TOtr_Consulta::GetIniStr(QStringLiteral("NOTA_FISCAL"), QStringLiteral("IMPRESSORA"), QString()),
              QStringLiteral("Laser"));
    EXPECT_TRUE(TOtr_Consulta::GetIniBool(QStringLiteral("ETQ_PRODUTO"), QStringLiteral("VISUALIZA"), false));
    EXPECT_EQ(TOtr_Consulta::GetIniStr(QStringLiteral("GERAL"), QStringLiteral("IMPRESSORA"), QString()),
              QStringLiteral("Geral 1"));
    // The general printer has no preview key.
    TIniFile lIni(TOtr_Consulta::Arquivo());
    EXPECT_FALSE(lIni.ValueExists(QStringLiteral("GERAL"), QStringLiteral("VISUALIZA")));
    // F9 after a change brings the stored values back.
    Tecla(f->Btn_Editar, Qt::Key_F3);
    // Outra is never saved, so F9 must drop it and show Matricial, the value written by F10.
    f->BtnEd_ImpPedido->setText(QStringLiteral("Outra"));
    Tecla(f->BtnEd_ImpPedido, Qt::Key_F9);
    EXPECT_EQ(f->BtnEd_ImpPedido->text(), QStringLiteral("Matricial"));
    EXPECT_FALSE(f->Btn_Gravar->isEnabled());
}
