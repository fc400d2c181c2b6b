#include <gtest/gtest.h>

#include <QPointer>
#include <QTimer>

#include "StdCtrls.h"
#include "TOverlayEscurecer.h"
#include "TPZ_Interface.h"
#include "uT_Modal.h"
#include "uT_TipoComumException.h"
#include "uT_TipoComumInterface.h"

namespace {

// The dashboard main window as far as dialogs see it: it dims itself with an overlay.
class TfPrincipalDashboard : public TForm, public IMainFormEscurecer {
    Q_OBJECT
    Q_INTERFACES(IMainFormEscurecer)
public:
    explicit TfPrincipalDashboard(TComponent *AOwner) : TForm(AOwner), FOverlay(new TOverlayEscurecer(this)) {}
    bool EscurecerTela(bool pBoolean, bool pOverlayClicavel) override
    {
        FPedidos << QStringLiteral("%1/%2").arg(pBoolean).arg(pOverlayClicavel);
        return FOverlay->EscurecerTela(pBoolean, pOverlayClicavel);
    }
    bool Escuro() const { return FOverlay->isVisible(); }
    TOverlayEscurecer *FOverlay;
    QStringList FPedidos;
};

class TfDialogo : public TModal {
    Q_OBJECT
public:
    explicit TfDialogo(TComponent *AOwner, bool pSemEscurecer = false) : TModal(AOwner)
    {
        FDesabilitarEscurecimento = pSemEscurecer;
        auto *lBotao = new TButton(this);
        lBotao->SetName(QStringLiteral("Btn_Ok"));
        lBotao->SetModalResult(mrOk);
    }
    // Closes the dialog from inside its own modal loop, after a look around.
    void FecharAoAbrir(std::function<void()> AOlhar = {})
    {
        QTimer::singleShot(0, this, [this, AOlhar]() {
            if (AOlhar)
                AOlhar();
            findChild<QPushButton *>(QStringLiteral("Btn_Ok"))->click();
        });
    }
};

class ModalEscurecer : public testing::Test {
protected:
    void SetUp() override
    {
        CoresSistemaAtual().Tipo = TSysTheme_Dashboard2;
        FMain = new TfPrincipalDashboard(nullptr);
        FMain->resize(800, 600);
        FMain->Show();
        Application().SetMainForm(FMain);
    }
    void TearDown() override
    {
        Application().SetMainForm(nullptr);
        delete FMain;
        CoresSistemaAtual() = TCoresSistema();
    }
    TfPrincipalDashboard *FMain = nullptr;
};

}  // namespace

TEST_F(ModalEscurecer, DimsTheMainWindowWhileOpenAndRestoresIt)
{
    auto *lDialogo = TComponent::Create<TfDialogo>(FMain);
    bool lEscuroDentro = false;
    lDialogo->FecharAoAbrir([&]() {
        lEscuroDentro = FMain->Escuro() && lDialogo->Escureceu() && lDialogo->Aberto();
        EXPECT_EQ(FMain->FOverlay->geometry(), FMain->rect());
    });
    EXPECT_EQ(lDialogo->ShowModal(), mrOk);

    EXPECT_TRUE(lEscuroDentro);
    EXPECT_FALSE(FMain->Escuro());
    EXPECT_FALSE(lDialogo->Escureceu());
    EXPECT_EQ(FMain->FPedidos, (QStringList{"1/0", "0/0"}));
}

TEST_F(ModalEscurecer, StackedDialogsDimOnceAndOnlyTheFirstGivesItBack)
{
    auto *lPrimeiro = TComponent::Create<TfDialogo>(FMain);
    auto *lSegundo = TComponent::Create<TfDialogo>(lPrimeiro);
    bool lEscuroAposSegundo = false, lSegundoSemPosse = false;
    lPrimeiro->FecharAoAbrir([&]() {
        lSegundo->FecharAoAbrir([&]() { lSegundoSemPosse = !lSegundo->Escureceu() && !lSegundo->Aberto(); });
        lSegundo->ShowModal();
        lEscuroAposSegundo = FMain->Escuro();
    });
    lPrimeiro->ShowModal();

    EXPECT_TRUE(lSegundoSemPosse);
    EXPECT_TRUE(lEscuroAposSegundo);
    EXPECT_FALSE(FMain->Escuro());
    EXPECT_EQ(FMain->FPedidos, (QStringList{"1/0", "1/0", "0/0"}));
}

TEST_F(ModalEscurecer, ClassicThemeOrOptOutDimsNothingButTheShowHandlerRuns)
{
    struct TfComOnShow : TfDialogo {
        TfComOnShow(TComponent *AOwner, bool pSemEscurecer, bool *AShowRodou) : TfDialogo(AOwner, pSemEscurecer)
        {
            OnShow = [AShowRodou](QObject *) { *AShowRodou = true; };
        }
    };
    struct Caso { const char *nome; TSysTheme tema; bool semEscurecer; };
    for (const Caso &c : {Caso{"classic_theme", TSysTheme_Padrao, false},
                          Caso{"opted_out", TSysTheme_Dashboard2, true}}) {
        SCOPED_TRACE(c.nome);
        CoresSistemaAtual().Tipo = c.tema;
        FMain->FPedidos.clear();
        bool lShowRodou = false;
        auto *lDialogo = TComponent::Create<TfComOnShow>(FMain, c.semEscurecer, &lShowRodou);
        lDialogo->FecharAoAbrir([&]() { EXPECT_FALSE(lDialogo->Aberto()); });
        lDialogo->ShowModal();
        delete lDialogo;
        EXPECT_TRUE(lShowRodou);
        EXPECT_TRUE(FMain->FPedidos.isEmpty());
        EXPECT_FALSE(FMain->Escuro());
    }
}

TEST_F(ModalEscurecer, DesignHandlersRunInsideTheTakeOverAndCloseComesBeforeTheRestore)
{
    struct TfComHandlers : TfDialogo {
        QStringList *FLog;
        TfPrincipalDashboard *FMain;
        TfComHandlers(TComponent *AOwner, QStringList *ALog, TfPrincipalDashboard *AMain)
            : TfDialogo(AOwner), FLog(ALog), FMain(AMain)
        {
            OnShow = [this](QObject *) { *FLog << "onShow"; };
            OnClose = [this](QObject *, TCloseAction &) { *FLog << (FMain->Escuro() ? "onClose dark" : "onClose"); };
        }
    };
    QStringList lLog;
    auto *lDialogo = TComponent::Create<TfComHandlers>(FMain, &lLog, FMain);
    lDialogo->FecharAoAbrir();
    lDialogo->ShowModal();
    EXPECT_EQ(lLog, (QStringList{"onShow", "onClose dark"}));
    EXPECT_FALSE(FMain->Escuro());
}

namespace {

struct CasoErroShow {
    const char *nome;
    std::function<void()> lancar;
    bool chega;           // the error reaches the ShowModal caller
    const char *mensagem;
};

class ErroNoOnShow : public ModalEscurecer, public testing::WithParamInterface<CasoErroShow> {};

struct TfDialogoQueFalha : TfDialogo {
    TfDialogoQueFalha(TComponent *AOwner, std::function<void()> ALancar) : TfDialogo(AOwner)
    {
        OnShow = [ALancar](QObject *) { ALancar(); };
    }
};

}  // namespace

TEST_P(ErroNoOnShow, ReachesTheCallerWithWhereItCameFrom)
{
    const CasoErroShow &lCaso = GetParam();
    auto *lDialogo = TComponent::Create<TfDialogoQueFalha>(FMain, lCaso.lancar);
    if (!lCaso.chega)
        lDialogo->FecharAoAbrir();
    try {
        EXPECT_EQ(lDialogo->ShowModal(), mrOk);
        EXPECT_FALSE(lCaso.chega) << "the error was lost";
    } catch (const TExceptionValidacao &E) {
        EXPECT_TRUE(lCaso.chega);
        EXPECT_EQ(E.Message(), QString::fromUtf8(lCaso.mensagem));
    } catch (const TExceptionPDVMsg &E) {
        EXPECT_TRUE(lCaso.chega);
        EXPECT_EQ(E.Message(), QString::fromUtf8(lCaso.mensagem));
    }
    EXPECT_FALSE(lDialogo->isVisible());
    delete lDialogo;
    EXPECT_FALSE(FMain->Escuro()) << "a dialog freed after a failed show gives the dimming back";
}

INSTANTIATE_TEST_SUITE_P(
    TModalEscurecer, ErroNoOnShow,
    testing::Values(
        CasoErroShow{"validation_gets_prefix", [] { throw TExceptionValidacao(QStringLiteral("Informe o cliente")); },
                     true, "Erro no \"onShow\" da tela :Informe o cliente"},
        CasoErroShow{"pdv_message_unchanged", [] { throw TExceptionPDVMsg(QStringLiteral("Caixa fechado")); }, true,
                     "Caixa fechado"},
        CasoErroShow{"abort_is_silent", [] { throw EAbort(QStringLiteral("Operation aborted")); }, false, ""}),
    [](const auto &info) { return std::string(info.param.nome); });

TEST_F(ModalEscurecer, FreedWithoutClosingGivesTheDimmingBack)
{
    auto *lDialogo = TComponent::Create<TfDialogo>(FMain);
    lDialogo->Show();
    EXPECT_TRUE(FMain->Escuro());
    lDialogo->hide();
    lDialogo->Show();  // shown again: still holding, no second request
    EXPECT_EQ(FMain->FPedidos, (QStringList{"1/0"}));
    delete lDialogo;
    EXPECT_FALSE(FMain->Escuro());
}

TEST_F(ModalEscurecer, TitleHeightComesFromTheTitlePanel)
{
    auto *lDialogo = TComponent::Create<TfDialogo>(FMain);
    auto *lTitulo = new TPanel(lDialogo);
    lTitulo->SetName(QStringLiteral("Pnl_Titulo_Topo_Form"));
    lTitulo->resize(300, 42);
    EXPECT_EQ(lDialogo->GetTitleHeight(), 42);
    EXPECT_EQ(lDialogo->GetBorderWidth(), lDialogo->frameGeometry().width() - lDialogo->width());
}

#include "uT_ModalEscurecer_test.moc"
#include "enums/TSysTheme.h"
