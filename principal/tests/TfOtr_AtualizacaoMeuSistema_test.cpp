#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "BaseLogin.h"
#include "ExtCtrls.h"
#include "if_Log.h"
#include "TPZ_DADOS.h"
#include "principal/forms/if_AtualizacaoMeuSistema.h"
#include "principal/forms/uFrm_AtualizacaoItem.h"
#include "principal/forms/uTOtr_AtualizacaoMeuSistema.h"
#include "principal/forms/ufOtr_AtualizacaoItemCores.h"
#include "uT_TipoComumException.h"

namespace {

// A panel item of the test: counts its refreshes; its size class, default place and
// default visibility come from the test.
class ItemTeste : public TFrm_AtualizacaoItem {
public:
    ItemTeste(TComponent *AOwner, QString pUUID, bool pVisivelPadrao, TTamanho pTamanho = Tm_P)
        : TFrm_AtualizacaoItem(AOwner), FUUID(std::move(pUUID)), FVisivelPadrao(pVisivelPadrao), FTamanho(pTamanho)
    {
        Conteudo = new QLabel(QStringLiteral("conteúdo"), this);
        Inicializar();
    }
    TTamanho GetTamanho() const override { return FTamanho; }
    bool GetVisiblePadrao() const override { return FVisivelPadrao; }
    int GetDefaultLeft() const override { return 15; }
    int GetDefaultTop() const override { return 25; }
    QWidget *GetContainer() const override { return Conteudo; }
    QString GetUUID() const override { return FUUID; }
    QString GetDescricao() const override { return QStringLiteral("Item ") + FUUID; }
    bool TemRegistro() const override { return Registros; }
    void Atualizar() override
    {
        ++Atualizacoes;
        TFrm_AtualizacaoItem::Atualizar();
    }
    QLabel *Conteudo;
    int Atualizacoes = 0;
    bool Registros = true;

private:
    QString FUUID;
    bool FVisivelPadrao;
    TTamanho FTamanho;
};

class PainelMeuSistema : public BaseLogin {
protected:
    void SetUp() override
    {
        BaseLogin::SetUp();
        DadosGerais->UsuarioAtual()->ID = 3;
        TfOtr_AtualizacaoMeuSistema::Agora() = [this] { return FAgora; };
        TfOtr_AtualizacaoMeuSistema::AbrirPesquisa() = [this](const QString &t) { FPesquisas << t; };
    }
    void TearDown() override
    {
        delete FPainel;
        TOtr_AtualizacaoMeuSistema::Fabricas().clear();
        TfOtr_AtualizacaoMeuSistema::Agora() = [] { return Now(); };
        TfOtr_AtualizacaoMeuSistema::AbrirPesquisa() = {};
        BaseLogin::TearDown();
    }
    // A panel with the two test items: A shown by default, B hidden.
    TfOtr_AtualizacaoMeuSistema *Abrir()
    {
        TOtr_AtualizacaoMeuSistema::Fabricas() = {
            [](TComponent *d) { return new ItemTeste(d, QStringLiteral("A"), true); },
            [](TComponent *d) { return new ItemTeste(d, QStringLiteral("B"), false, Tm_Custom); },
        };
        delete FPainel;
        FPainel = TfOtr_AtualizacaoMeuSistema::GetInstance();
        FPainel->resize(1200, 800);
        FPainel->show();
        QApplication::processEvents();
        return FPainel;
    }
    ItemTeste *Item(int i) { return static_cast<ItemTeste *>(FPainel->Controle()->Get(i)); }
    QWidget *Container(int i) { return Item(i)->Container(); }
    TDateTime FAgora = 46000;
    QStringList FPesquisas;
    QPointer<TfOtr_AtualizacaoMeuSistema> FPainel;
};

TEST_F(PainelMeuSistema, ArranjoGuardadoPorUsuarioELidoNaVolta)
{
    Abrir();
    EXPECT_EQ(FPainel->windowTitle(), QStringLiteral("Meu Sistema"));
    EXPECT_EQ(TfOtr_AtualizacaoMeuSistema::GetInstance(), FPainel.data());
    // Never stored: each follows its default.
    EXPECT_FALSE(Container(0)->isHidden());
    EXPECT_TRUE(Container(1)->isHidden());
    EXPECT_EQ(Container(0)->pos(), QPoint(15, 25));
    EXPECT_EQ(Container(1)->size(), QSize(516, 267));
    EXPECT_EQ(Item(1)->Img_SemRegistro->size(), QSize(516, 167));
    Container(0)->move(300, 120);
    Item(0)->SetCor(0x2F2FD3);
    Item(1)->Img_FecharClick();
    FPainel->close();
    QApplication::processEvents();
    delete FPainel;
    EXPECT_EQ(TPZ_DADOS::Get(QStringLiteral("A"), QStringLiteral("LEFT"), 3), QStringLiteral("300"));
    EXPECT_EQ(TPZ_DADOS::Get(QStringLiteral("A"), QStringLiteral("VISIBLE"), 3), QStringLiteral("TRUE"));
    EXPECT_EQ(TPZ_DADOS::Get(QStringLiteral("A"), QStringLiteral("COR"), 3), QStringLiteral("$002F2FD3"));
    Abrir();
    EXPECT_EQ(Container(0)->pos(), QPoint(300, 120));
    EXPECT_EQ(Item(0)->CorAtual(), 0x2F2FD3);
    // Another operator gets the defaults.
    delete FPainel;
    DadosGerais->UsuarioAtual()->ID = 4;
    Abrir();
    EXPECT_EQ(Container(0)->pos(), QPoint(15, 25));
    QDir().mkpath(QStringLiteral(ZELNAR_BUILD_DIR));
    FPainel->grab().save(QDir(QStringLiteral(ZELNAR_BUILD_DIR)).filePath(QStringLiteral("meu_sistema.png")));
}

struct CasoGuardado {
    const char *nome, *visivel, *left;
    bool padrao, visto;
    int x;
};

// What a stored arrangement reads as: "false" in any case hides, "0" shows, blanks
// and text that is no number take the default place.
const CasoGuardado kGuardados[] = {
    {"false_minusculo", "false", "40", true, false, 40},
    {"false_com_espacos", "  FaLsE ", "40", true, false, 40},
    {"zero_mostra", "0", "  ", false, true, 15},
    {"left_nao_numero", "TRUE", "abc", false, true, 15},
    {"nada_guardado_padrao_oculto", nullptr, nullptr, false, false, 15},
};

class ArranjoGuardado : public PainelMeuSistema, public testing::WithParamInterface<CasoGuardado> {};

TEST_P(ArranjoGuardado, LidoComoOOperadorEspera)
{
    const CasoGuardado &c = GetParam();
    if (c.visivel)
        TPZ_DADOS::SetValor(QStringLiteral("C"), QStringLiteral("VISIBLE"), QLatin1String(c.visivel), 3);
    if (c.left)
        TPZ_DADOS::SetValor(QStringLiteral("C"), QStringLiteral("LEFT"), QLatin1String(c.left), 3);
    TForm f(nullptr);
    ItemTeste i(&f, QStringLiteral("C"), c.padrao);
    EXPECT_EQ(i.GetVisible(), c.visto);
    EXPECT_EQ(i.GetLeft(), c.x);
}

INSTANTIATE_TEST_SUITE_P(Painel, ArranjoGuardado, testing::ValuesIn(kGuardados),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(PainelMeuSistema, AtualizaNoMaximoACada600SegundosESoOsVisiveis)
{
    Abrir();
    FPainel->Atualizar();
    EXPECT_EQ(Item(0)->Atualizacoes, 1);
    EXPECT_EQ(Item(1)->Atualizacoes, 0);  // hidden
    FAgora += 599.0 / 86400;
    FPainel->Atualizar();
    EXPECT_EQ(Item(0)->Atualizacoes, 1);
    FAgora += 1.0 / 86400;
    FPainel->Atualizar();
    EXPECT_EQ(Item(0)->Atualizacoes, 2);
    // Without records, the no-records picture instead of the content.
    Item(0)->Registros = false;
    FPainel->Btn_AtualizarClick();
    EXPECT_EQ(Item(0)->Atualizacoes, 3);
    EXPECT_TRUE(Item(0)->Conteudo->isHidden());
    EXPECT_FALSE(Item(0)->Img_SemRegistro->isHidden());
}

TEST_F(PainelMeuSistema, ExibirPadraoEPesquisaPeloTeclado)
{
    Abrir();
    // "Exibir" by keys: the second item's row shows it and refreshes it.
    QTimer::singleShot(50, [] {
        QWidget *m = QApplication::activePopupWidget();
        ASSERT_NE(m, nullptr);
        for (Qt::Key k : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
            QTest::keyClick(m, k);
    });
    FPainel->Btn_Exibir->setFocus();
    QTest::keyClick(FPainel->Btn_Exibir, Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Container(1)->isHidden(); }, 3000));
    EXPECT_EQ(Item(1)->Atualizacoes, 1);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 3000));
    QApplication::activePopupWidget()->close();
    // "Padrão" hides the item hidden by default.
    QTest::keyClick(FPainel->Btn_ExibirTodos, Qt::Key_Space);
    EXPECT_TRUE(Container(1)->isHidden());
    EXPECT_FALSE(Container(0)->isHidden());
    // Esc opens no search; a letter does, starting with it.
    QTest::keyClick(FPainel, Qt::Key_Escape);
    QTest::keyClick(FPainel, Qt::Key_P);
    EXPECT_EQ(FPesquisas, QStringList{QStringLiteral("p")});
}

TEST_F(PainelMeuSistema, ItemQueNaoSeConstroiVaiParaOLog)
{
    TOtr_AtualizacaoMeuSistema::Fabricas() = {
        [](TComponent *) -> TFrm_AtualizacaoItem * { throw TExceptionErroInterno(QStringLiteral("item quebrado")); },
        [](TComponent *d) { return new ItemTeste(d, QStringLiteral("A"), true); },
    };
    FPainel = TfOtr_AtualizacaoMeuSistema::GetInstance();
    EXPECT_EQ(FPainel->Controle()->Count(), 1);
    EXPECT_EQ(FPainel->Log()->NroErros(), 1);
    EXPECT_TRUE(FPainel->Log()->Mm_Log->toPlainText().contains(QStringLiteral("item quebrado")));
    FPainel->Log()->hide();
}

TEST(CoresDoItem, VermelhoA700EscCancela)
{
    TfOtr_AtualizacaoItemCores f(nullptr);
    EXPECT_EQ(f.CmbBox_Intensidade->currentText(), QStringLiteral("700"));
    EXPECT_EQ(f.Barras.first()->text(), QStringLiteral("Vermelho"));
    QTimer::singleShot(0, [&] { QTest::mouseClick(f.Barras.first(), Qt::LeftButton); });
    ASSERT_EQ(f.exec(), QDialog::Accepted);
    EXPECT_EQ(f.ResultColor(), 3092435);  // D32F2F
    f.CmbBox_Intensidade->setCurrentIndex(1);
    QTimer::singleShot(0, [&] { QTest::mouseClick(f.Barras[5], Qt::LeftButton); });
    ASSERT_EQ(f.exec(), QDialog::Accepted);
    EXPECT_EQ(f.ResultColor(), 0xC06515);  // 1565C0, blue 192 in the high byte
    f.CmbBox_Intensidade->setCurrentIndex(2);
    EXPECT_TRUE(f.Barras.last()->styleSheet().contains(QStringLiteral("#000000")));
    QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
    EXPECT_EQ(TCorSelecao::SelecionarCor(), -1);
}

}  // namespace
