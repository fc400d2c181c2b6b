#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <memory>

#include "BaseLogin.h"
#include "TDadosGerais.h"
#include "TPZ_Interface.h"
#include "TabelaTemas.h"
#include "tela/RoteiroTela.h"
#include "ui/layout/themes/uTfCfg_CoresSistema.h"

namespace {

// The theme screen of a user, driven by keys: what it stores in SYS_CORES and
// where the focus goes.
class TelaCores : public BaseLogin {
protected:
    void SetUp() override
    {
        BaseLogin::SetUp();
        if (HasFatalFailure())
            return;
        FUsuario = NovoUsuario(QStringLiteral("JOAO"), QStringLiteral("SEGREDO1"));
        DadosGerais->UsuarioAtual()->ID = FUsuario;
        DadosGerais->UsuarioAtual()->Nome = QStringLiteral("JOAO");
        // The screen paints itself in the theme the login would have read.
        FCoresAntes = CoresSistemaAtual();
        CoresSistemaAtual() = TabelaTemas()[0];
    }
    void TearDown() override
    {
        FTela.reset();
        CoresSistemaAtual() = FCoresAntes;
        BaseLogin::TearDown();
    }
    TfCfg_CoresSistema *Abrir()
    {
        FTela.reset(new TfCfg_CoresSistema(nullptr, true));
        FTela->show();
        FTela->activateWindow();
        QApplication::processEvents();
        return FTela.get();
    }
    QWidget *Foco() { return QApplication::focusWidget(); }
    Variant Coluna(const char *pColuna)
    {
        return Valor(QStringLiteral("select %1 from SYS_CORES where FK_USUARIO = %2").arg(QLatin1String(pColuna)).arg(FUsuario));
    }
    int Linhas()
    {
        return Valor(QStringLiteral("select count(*) from SYS_CORES where FK_USUARIO = %1").arg(FUsuario)).AsInteger();
    }
    std::unique_ptr<TfCfg_CoresSistema> FTela;
    int FUsuario = 0;
    TCoresSistema FCoresAntes;
};

// Answers the screen's warnings with Enter, keeping their texts.
struct Avisos {
    QStringList Textos;
    RespostasDialogos R{{[this](QWidget *w) { Responder(w); }, [this](QWidget *w) { Responder(w); }}};
    void Responder(QWidget *w)
    {
        Textos << TextoDialogo(w);
        Tecla(w, Qt::Key_Return);
    }
};

struct CasoCores {
    const char *Nome;
    // Keys on the theme combo (and what follows it); the screen's "Salvar" warning is answered.
    std::function<void(TfCfg_CoresSistema *)> Roteiro;
    int LinhasDepois;
    int Tema;  // TEMA stored (ignored without a row)
    int Tipo;
    int CorTitulo;  // COR_TITULO stored, -2: not checked
};

void PrintTo(const CasoCores &c, std::ostream *os)
{
    *os << c.Nome;
}

class CasosCores : public TelaCores, public testing::WithParamInterface<CasoCores> {};

const CasoCores kCasos[] = {
    // A user without a row gets "Clássico Zelnar"; from the theme, Tab reaches the first swatch.
    {"sem_linha_salva_o_classico",
     [](TfCfg_CoresSistema *t) {
         EXPECT_EQ(t->RzCmb_Tema->currentText(), QStringLiteral("Clássico Zelnar"));
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
         EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("ShpFont"));
         t->BtnSalvar->setFocus();
         QTest::keyClick(t->BtnSalvar, Qt::Key_Space);
     },
     1, 0, 0, int(TabelaTemas()[0].CorTitulo)},
    // A dashboard preset hides the colours: Tab goes from the theme straight to "Salvar".
    {"ocean_blue_pelas_teclas",
     [](TfCfg_CoresSistema *t) {
         QTest::keyClicks(t->RzCmb_Tema, QStringLiteral("Oc"));
         EXPECT_EQ(t->RzCmb_Tema->currentText(), QStringLiteral("Ocean Blue"));
         EXPECT_FALSE(t->Pnl_Infos->isVisible());
         EXPECT_TRUE(t->frm_PreVisualizar->isVisible());
         EXPECT_FALSE(t->BtnExcluirEstilo->isVisible());
         QTest::keyClick(t->RzCmb_Tema, Qt::Key_Tab);
         ASSERT_EQ(QApplication::focusWidget(), t->BtnSalvar);
         QTest::keyClick(t->BtnSalvar, Qt::Key_Space);
     },
     1, 13, 3, int(TabelaTemas()[0].CorTitulo)},
    // A colour of one's own turns the theme to "Customizado".
    {"cor_propria_salva_tema_menos_um",
     [](TfCfg_CoresSistema *t) {
         t->DefinirCor(QStringLiteral("COR_TITULO"), 0x003C2B1A);
         EXPECT_EQ(t->RzCmb_Tema->currentIndex(), 0);
         EXPECT_EQ(t->Amostras.value(QStringLiteral("COR_TITULO"))->property("BrushColor").toInt(), 0x003C2B1A);
         t->BtnSalvar->setFocus();
         QTest::keyClick(t->BtnSalvar, Qt::Key_Return);
     },
     1, -1, 0, 0x003C2B1A},
    // Esc discards every change.
    {"esc_descarta",
     [](TfCfg_CoresSistema *t) {
         QTest::keyClicks(t->RzCmb_Tema, QStringLiteral("Oc"));
         t->DefinirCor(QStringLiteral("COR_FUNDO"), 0x00112233);
         QTest::keyClick(t->RzCmb_Tema, Qt::Key_Escape);
         EXPECT_FALSE(t->isVisible());
     },
     0, 0, 0, -2},
};

}  // namespace

TEST_P(CasosCores, GuardaOTemaEscolhidoPelasTeclas)
{
    const CasoCores &c = GetParam();
    Avisos lAvisos;
    TfCfg_CoresSistema *t = Abrir();
    ASSERT_EQ(Foco(), t->RzCmb_Tema);
    c.Roteiro(t);
    EXPECT_EQ(Linhas(), c.LinhasDepois);
    if (c.LinhasDepois) {
        EXPECT_EQ(lAvisos.Textos,
                  QStringList{QStringLiteral("Para que as alterações sejam aplicadas o sistema deve ser reiniciado!")});
        EXPECT_EQ(Coluna("TEMA").AsInteger(), c.Tema);
        EXPECT_EQ(Coluna("TIPO").AsInteger(), c.Tipo);
        EXPECT_EQ(Coluna("ESTILO_FONT").AsString(), QStringLiteral("Tahoma"));
        if (c.CorTitulo != -2)
            EXPECT_EQ(Coluna("COR_TITULO").AsInteger(), c.CorTitulo);
    } else {
        EXPECT_TRUE(lAvisos.Textos.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(TfCfg_CoresSistema, CasosCores, testing::ValuesIn(kCasos),
                         [](const auto &i) { return std::string(i.param.Nome); });

// The controls keep the names permissions, theming and tests find them by, and
// every one is a description row but the swatches; the picture is looked at.
TEST_F(TelaCores, ControlesPeloNomeELayoutDaDescricao)
{
    TfCfg_CoresSistema *t = Abrir();
    for (const char *n : {"Pnl_User", "DbLbl_NomeUser", "PgCtrl_Principal", "TbSht_Tema", "TbSht_Google",
                          "DBCmbBox_MenuDinamico", "RzCmb_Tema", "Pnl_Infos", "frm_PreVisualizar", "Pnl_FundoTema",
                          "Img_ImagemInicial", "RzBtnCarregaImg", "BtnExcluirEstilo", "BtnSalvar", "BtnCancelar",
                          "ShpFont", "Shp_Notificacao", "Lbl_ShpFont"})
        EXPECT_NE(t->findChild<QWidget *>(QLatin1String(n)), nullptr) << n;
    EXPECT_EQ(t->DbLbl_NomeUser->text(), QStringLiteral("JOAO"));
    EXPECT_EQ(t->findChild<QLabel *>(QStringLiteral("Lbl_Shp_Titulo"))->text(), QStringLiteral("Cor Titulo"));
    EXPECT_EQ(t->PgCtrl_Principal->currentWidget(), t->TbSht_Tema);
    EXPECT_FALSE(t->PgCtrl_Principal->isTabVisible(t->PgCtrl_Principal->indexOf(t->TbSht_Google)));
    EXPECT_EQ(t->DBCmbBox_MenuDinamico->count(), 3);
    EXPECT_EQ(t->RzCmb_Tema->count(), 1 + QuantidadeTemas);
    SalvarTela(t, QStringLiteral("TfCfg_CoresSistema"));
    QTest::keyClicks(t->RzCmb_Tema, QStringLiteral("Oc"));
    QApplication::processEvents();
    SalvarTela(t, QStringLiteral("TfCfg_CoresSistema_dashboard"));
    QTest::keyClick(t->RzCmb_Tema, Qt::Key_Escape);
}

// The system default has neither a user nor the dynamic menu.
TEST_F(TelaCores, PadraoDoSistemaSemUsuarioNemMenu)
{
    FTela.reset(new TfCfg_CoresSistema(nullptr, false));
    FTela->show();
    QApplication::processEvents();
    EXPECT_FALSE(FTela->Pnl_User->isVisible());
    EXPECT_FALSE(FTela->DBCmbBox_MenuDinamico->isVisible());
    EXPECT_FALSE(FTela->findChild<QWidget *>(QStringLiteral("Lbl_DBCmbBox_MenuDinamico"))->isVisible());
    EXPECT_TRUE(FTela->RzCmb_Tema->isVisible());
    Avisos lAvisos;
    FTela->BtnSalvar->click();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from SYS_CORES_PARAMETROS")).AsInteger(), 1);
    EXPECT_EQ(Valor(QStringLiteral("select TEMA from SYS_CORES_PARAMETROS")).AsInteger(), 0);
}
