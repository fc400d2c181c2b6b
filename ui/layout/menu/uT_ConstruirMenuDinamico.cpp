/*
 * Folds and unfolds the search bar of the main window as the pointer nears or leaves the top. The
 * generic class reads the user's setting, listens to mouse moves and decides when to act after a
 * short wait; the classic and dashboard classes supply the zones and say which bars to show or
 * hide. A Construir method must run first: it stores the widgets, creates the alert labels and
 * applies the setting. The labels stand in for the search bar, appearing only while it is folded.
 */
#include "ui/layout/menu/uT_ConstruirMenuDinamico.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include "TAbsDataBase.h"
#include "TBaseDadosPadrao.h"
#include "TComponent.h"
#include "TDadosGerais.h"
#include "TPZ_Fontes.h"
#include "TPZ_Interface.h"
#include "ui/layout/menu/uT_MenuDinamico.h"
#include "ui/layout/menu/uT_Monitor.h"

namespace {

// The holder is a local static, so it exists from the first use, whatever the order in which other
// statics are set up.
std::function<int()> &Leitor()
{
    static std::function<int()> l;
    return l;
}

std::function<bool()> &BuscaVisivel()
{
    static std::function<bool()> l;
    return l;
}

// QPointer turns null when its object is destroyed, so getInstance then returns null and not a
// dead pointer.
QPointer<T_ConstruirMenuDinamico> GClassico;
QPointer<T_ConstruirMenuDinamicoDashboard> GDashboard;

// The label belongs to the bar, starts hidden and sits on its bottom edge: in a bar 30 high, a
// label of 16 goes to 14. One taller than the bar starts at 0.
QLabel *Rotulo(QWidget *pBarra, const QString &pTexto, const QString &pFonte, int pTamanho, int pEsquerda)
{
    auto *l = new QLabel(pTexto, pBarra);
    QFont f(TPZ_Fontes::Familia(pFonte));
    f.setPointSize(pTamanho);
    f.setBold(true);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color:white;background:transparent;"));
    l->adjustSize();
    l->move(pEsquerda, qMax(0, pBarra->height() - l->height()));
    l->hide();
    return l;
}

// A timer never started, or invalidated, counts as passed, so the first move after a reset can act
// at once.
bool Passou(const QElapsedTimer &t, int pMs)
{
    return !t.isValid() || t.elapsed() > pMs;
}

}  // namespace

// Leaves the message listeners, so that no later event is delivered to a destroyed object.
T_MenuDinamicoGenerico::~T_MenuDinamicoGenerico()
{
    Escutar(false);
}

// A reader that has been set replaces the database entirely. With no database, no general data or
// no stored value the answer is 0, which leaves the choice to the screen height.
int T_MenuDinamicoGenerico::GetMenuDinamicoUsuario()
{
    if (Leitor())
        return Leitor()();
    TAbsDataBase *lBase = TBaseDadosPadrao::BD();
    if (!lBase || !DadosGerais)
        return 0;
    const Variant v = lBase->GetLookup(Variant(DadosGerais->UsuarioAtual()->ID), QStringLiteral("FK_USUARIO"),
                                       QStringLiteral("SYS_CORES"), QStringLiteral("MENU_DINAMICO"), QString(),
                                       nullptr, false);
    return v.IsNull() || v.IsEmpty() ? 0 : v.AsInteger();
}

// An empty function brings back the reading from the database.
void T_MenuDinamicoGenerico::SetLeitorMenuDinamico(std::function<int()> pLeitor)
{
    Leitor() = std::move(pLeitor);
}

void T_MenuDinamicoGenerico::SetBuscaVisivel(std::function<bool()> pVisivel)
{
    BuscaVisivel() = std::move(pVisivel);
}

// The notice count starts again from 0 here, so a number passed to ShowAlertNotify earlier is
// lost.
void T_MenuDinamicoGenerico::Construir(QWidget *pForm, QWidget *pBarraSuperior, QWidget *pBarraPesquisa)
{
    FForm = pForm;
    FBarraSuperior = pBarraSuperior;
    FBarraPesquisa = pBarraPesquisa;
    FNumberOfNotify = 0;
    FNotify = Rotulo(pBarraSuperior, QString(QChar(0xF0F3)), QStringLiteral("Font Awesome 5 Pro Solid"), 10, 170);
    FNotify->setObjectName(QStringLiteral("Lbl_NotificacaoMenuDinamico"));
}

void T_MenuDinamicoGenerico::Escutar(bool pEscutar)
{
    // Keeps a repeated call from registering the listener twice or removing one that is not there.
    if (pEscutar == FEscutando)
        return;
    FEscutando = pEscutar;
    const TMessageEvent e = TMessageEvent::Metodo(this, &T_MenuDinamicoGenerico::AppMessage);
    if (pEscutar)
        TPZ_Interface::AddOnMessageListening(e);
    else
        TPZ_Interface::rmvOnMessageListening(e);
}

void T_MenuDinamicoGenerico::AtivaDesativaMenuDinamico(QObject *)
{
    if (!FForm || !FBarraPesquisa)
        return;
    const int v = GetMenuDinamicoUsuario();
    const int H = uT_Monitor::Tamanho(FForm).height();
    // Value 2 keeps the bar fixed, and 0 does so from a height of 1080 up: with 0, a screen of
    // 1080 is fixed and one of 768 folds. Other values, such as 1, fold at any height.
    FDobravel = !(v == 2 || (v == 0 && H >= 1080));
    if (!FDobravel) {
        Escutar(false);
        FixarBarras();
    } else {
        Escutar(true);
        DefinirZonas();
    }
    // Clearing the flags also cancels a step still waiting, since its timer finds the flag false
    // and does nothing.
    FManteveOnTop = FManteveOnBotton = false;
    FUltimaPosY = 0;
    FDataAbriu.invalidate();
    FDataFechou.invalidate();
    AtualizarAlertas();
}

void T_MenuDinamicoGenerico::AppMessage(QObject *, QEvent *Msg, bool &)
{
    // The position is taken from the cursor in screen coordinates, because the event's own
    // position is relative to whichever widget received it.
    if (Msg->type() == QEvent::MouseMove)
        MonitorarMouse(QCursor::pos().y());
}

// Asked twice for one folding: when the pointer leaves and again when the wait is over. The
// dashboard adds its own menus to these conditions.
bool T_MenuDinamicoGenerico::PodeFechar() const
{
    if (BuscaVisivel() && BuscaVisivel()())
        return false;
    // Never away from under the operator: not while the pointer is on the bar, a control of
    // the bar has the focus (the search box being typed in) or one of its menus is open.
    if (FBarraPesquisa) {
        if (FBarraPesquisa->isVisible() && FBarraPesquisa->rect().contains(FBarraPesquisa->mapFromGlobal(QCursor::pos())))
            return false;
        const QWidget *lFoco = QApplication::focusWidget();
        if (lFoco && FBarraPesquisa->isAncestorOf(lFoco))
            return false;
    }
    return !QApplication::activePopupWidget();
}

void T_MenuDinamicoGenerico::Congelado(const std::function<void()> &pPasso)
{
    // Painting is held back during the step, so bars that change one after another appear in a
    // single repaint.
    if (FForm)
        FForm->setUpdatesEnabled(false);
    pPasso();
    if (FForm)
        FForm->setUpdatesEnabled(true);
}

// Two heights split the screen: above FAlturaAbrir the bar opens, below FAlturaFechar it folds,
// and in between it stays as it is, which prevents flicker at an edge. Each step waits and then
// runs only if its flag still holds.
void T_MenuDinamicoGenerico::MonitorarMouse(int y)
{
    if (!FDobravel || !FBarraPesquisa)
        return;
    // In the classic layout a move can only clear a flag, so leaving the zone during the wait
    // cancels the step even if the pointer returns. In the dashboard the flags follow every move,
    // so a pointer that comes back in time still gets its step.
    if (FClassico) {
        if (FManteveOnTop)
            FManteveOnTop = y <= FAlturaAbrir;
        if (FManteveOnBotton)
            FManteveOnBotton = y > FAlturaAbrir;
    } else {
        FManteveOnTop = y <= FAlturaAbrir;
        FManteveOnBotton = y > FAlturaAbrir;
    }
    FUltimaPosY = y;
    // FDataAbriu also acts as a brake: while a wait is running, further moves in the zone do not
    // queue another opening.
    if (y < FAlturaAbrir && Passou(FDataAbriu, kEspera) && FBarraPesquisa->isHidden()) {
        FDataAbriu.start();
        FManteveOnTop = true;
        QPointer<T_MenuDinamicoGenerico> lEu = this;
        QTimer::singleShot(kEspera, this, [lEu] {
            if (lEu && lEu->FManteveOnTop)
                lEu->Congelado([lEu] { lEu->AbrirMenu(); });
        });
        return;
    }
    if (y > FAlturaFechar && FBarraPesquisa->isVisible() && Passou(FDataFechou, 500) && PodeFechar()) {
        FDataFechou.start();
        FManteveOnBotton = true;
        // With the most-used list open the folding is dropped, but FDataFechou has already
        // started, so the next try comes more than 500 ms later.
        if (MaisAcessadasAberto())
            return;
        QPointer<T_MenuDinamicoGenerico> lEu = this;
        QTimer::singleShot(kEspera, this, [lEu] {
            // The pointer may have come back onto the bar meanwhile.
            if (lEu && lEu->FManteveOnBotton && lEu->PodeFechar())
                lEu->Congelado([lEu] { lEu->FecharMenu(); });
        });
    }
}

void T_MenuDinamicoGenerico::ShowAlertNotify(int pCount)
{
    FNumberOfNotify = pCount;
    AtualizarAlertas();
}

void T_MenuDinamicoGenerico::AtualizarAlertas()
{
    // Before Construir there is no label, and the call then changes nothing on screen.
    if (FNotify && FBarraPesquisa) {
        FNotify->setVisible(FNumberOfNotify >= 1 && FBarraPesquisa->isHidden());
        if (FNotify->isVisible())
            FNotify->raise();
    }
}

// ---- classic ---------------------------------------------------------------

T_ConstruirMenuDinamico::~T_ConstruirMenuDinamico() = default;

T_ConstruirMenuDinamico *T_ConstruirMenuDinamico::getInstance()
{
    return GClassico;
}

// The labels are created before AtivaDesativaMenuDinamico, which ends by updating them. The last
// menu built becomes the one getInstance returns.
void T_ConstruirMenuDinamico::ConstruirMenuDinamico(QWidget *pForm, QWidget *pBarraSuperior, QWidget *pBarraPesquisa,
                                                    QWidget *pBarraMenus)
{
    FClassico = true;
    FBarraMenus = pBarraMenus;
    Construir(pForm, pBarraSuperior, pBarraPesquisa);
    FFaturaVencida = Rotulo(pBarraSuperior, QStringLiteral("Existem faturas vencidas!!!"), QStringLiteral("Tahoma"), 10, 190);
    FFaturaAVencer =
        Rotulo(pBarraSuperior, QStringLiteral("Existem Faturas próximas a vencer! "), QStringLiteral("Tahoma"), 10, 190);
    // Folded, the bar keeps its room: unfolding pushed the tabs and the screen down under a
    // pointer on its way to a tab, whose click then landed on the screen's "Novo [F2]".
    QSizePolicy lPolitica = pBarraPesquisa->sizePolicy();
    lPolitica.setRetainSizeWhenHidden(true);
    pBarraPesquisa->setSizePolicy(lPolitica);
    GClassico = this;
    AtivaDesativaMenuDinamico(pForm);
}

// With a top bar of 30 and a menu bar of 20, lTopo is 50 and the bar opens above 55. With a parent
// 40 high, it folds below (50 + 40) * 1.3 = 117.
void T_ConstruirMenuDinamico::DefinirZonas()
{
    const int lTopo = FBarraSuperior->height() + (FBarraMenus ? FBarraMenus->height() : 0);
    FAlturaAbrir = int(lTopo * 1.1);
    const int lPai = FBarraPesquisa->parentWidget() ? FBarraPesquisa->parentWidget()->height() : 0;
    FAlturaFechar = int((lTopo + lPai) * 1.3);
    FBarraPesquisa->hide();
}

void T_ConstruirMenuDinamico::FixarBarras()
{
    FBarraPesquisa->show();
}

void T_ConstruirMenuDinamico::AbrirMenu()
{
    FBarraPesquisa->show();
    // Must follow show, because the alerts are decided by whether the bar is hidden.
    AtualizarAlertas();
}

void T_ConstruirMenuDinamico::FecharMenu()
{
    FBarraPesquisa->hide();
    AtualizarAlertas();
}

// The flag is kept even when no label exists yet; building the menu then applies it.
void T_ConstruirMenuDinamico::ShowAlertFaturaVencida(bool pFaturaVencida)
{
    FExisteFaturaVencida = pFaturaVencida;
    AtualizarAlertas();
}

void T_ConstruirMenuDinamico::ShowAlertFaturaAVencer(bool pFaturaAVencer)
{
    FExisteFaturaAVencer = pFaturaAVencer;
    AtualizarAlertas();
}

void T_ConstruirMenuDinamico::AtualizarAlertas()
{
    T_MenuDinamicoGenerico::AtualizarAlertas();
    const bool lDobrada = FBarraPesquisa && FBarraPesquisa->isHidden();
    if (FFaturaVencida)
        FFaturaVencida->setVisible(FExisteFaturaVencida && lDobrada);
    if (FFaturaAVencer)
        FFaturaAVencer->setVisible(FExisteFaturaAVencer && lDobrada);
}

// ---- dashboard -------------------------------------------------------------

T_ConstruirMenuDinamicoDashboard::~T_ConstruirMenuDinamicoDashboard() = default;

T_ConstruirMenuDinamicoDashboard *T_ConstruirMenuDinamicoDashboard::getInstance()
{
    return GDashboard;
}

// The menus are stored first, but AtivaDesativaMenuDinamico at the end looks them up again by name
// and may replace them.
void T_ConstruirMenuDinamicoDashboard::ConstruirMenuDinamicoDashboard(
    QWidget *pForm, QWidget *pBarraSuperior, QWidget *pBarraPesquisa, QWidget *pBarraMenus, QWidget *pBarraMoverTela,
    T_MenuDinamico *pMainMenu, T_MenuDinamico *pMenuMaisAcessadas, T_MenuDinamico *pMenuInfoUsuario,
    T_MenuDinamico *pMenuMaisInfo)
{
    FClassico = false;
    FBarraMenus = pBarraMenus;
    FBarraMoverTela = pBarraMoverTela;
    FMainMenu = pMainMenu;
    FMenuMaisAcessadas = pMenuMaisAcessadas;
    FMenuInfoUsuario = pMenuInfoUsuario;
    FMenuMaisInfo = pMenuMaisInfo;
    Construir(pForm, pBarraSuperior, pBarraPesquisa);
    GDashboard = this;
    AtivaDesativaMenuDinamico(pForm);
}

// Menus can be rebuilt under the same name, so the references are renewed from the form. The three
// fixed menus keep their old reference when the search finds nothing.
void T_ConstruirMenuDinamicoDashboard::Reencontrar()
{
    auto *lForm = dynamic_cast<TComponent *>(FForm.data());
    if (!lForm)
        return;
    const auto lMenu = [lForm](const char *n) {
        return dynamic_cast<T_MenuDinamico *>(lForm->FindComponent(QLatin1String(n)));
    };
    // The most-used list may be gone (rebuilt later): its reference follows.
    FMenuMaisAcessadas = lMenu("Mn_MaisAcessadas");
    if (auto *m = lMenu("Mn_Principal"))
        FMainMenu = m;
    if (auto *m = lMenu("Mn_MaisInfo"))
        FMenuMaisInfo = m;
    if (auto *m = lMenu("Mn_InfoUsuario"))
        FMenuInfoUsuario = m;
}

void T_ConstruirMenuDinamicoDashboard::AtivaDesativaMenuDinamico(QObject *Sender)
{
    // Done before the generic step, so that the mouse handling switched on there asks the current
    // menus.
    Reencontrar();
    T_MenuDinamicoGenerico::AtivaDesativaMenuDinamico(Sender);
    if (FBarraMoverTela)
        FBarraMoverTela->move(FBarraMoverTela->x(), -1);
}

// Here the top bar and the search bar take turns. With heights of 30, 50 and 20 for top, search
// and menu bars, the opening zone ends at 33 and the folding zone starts at 110.
void T_ConstruirMenuDinamicoDashboard::DefinirZonas()
{
    FAlturaAbrir = int(FBarraSuperior->height() * 1.1);
    FAlturaFechar = int((FBarraSuperior->height() + FBarraPesquisa->height() + (FBarraMenus ? FBarraMenus->height() : 0)) * 1.1);
    FBarraSuperior->show();
    FBarraPesquisa->hide();
}

void T_ConstruirMenuDinamicoDashboard::FixarBarras()
{
    // The alert labels are children of this bar and disappear with it.
    FBarraSuperior->hide();
    FBarraPesquisa->show();
}

bool T_ConstruirMenuDinamicoDashboard::PodeFechar() const
{
    if (!T_MenuDinamicoGenerico::PodeFechar())
        return false;
    // While one of these three menus is missing the bar stays open, as nothing can tell whether
    // that menu is in use.
    if (!FMainMenu || !FMenuInfoUsuario || !FMenuMaisInfo)
        return false;
    return !FMainMenu->Items()->MenuAberto() && !FMenuInfoUsuario->Items()->MenuAberto() &&
           !FMenuMaisInfo->Items()->MenuAberto();
}

// Kept apart from PodeFechar: MonitorarMouse asks it only when a folding is about to be scheduled,
// not again after the wait.
bool T_ConstruirMenuDinamicoDashboard::MaisAcessadasAberto() const
{
    return FMenuMaisAcessadas && FMenuMaisAcessadas->Items()->MenuAberto();
}

void T_ConstruirMenuDinamicoDashboard::AbrirMenu()
{
    // The search bar takes the place of the top bar; Congelado wraps the call, so the exchange is
    // not seen halfway.
    FBarraPesquisa->show();
    FBarraSuperior->hide();
    if (FBarraMoverTela)
        FBarraMoverTela->move(FBarraMoverTela->x(), -1);
    AtualizarAlertas();
}

void T_ConstruirMenuDinamicoDashboard::FecharMenu()
{
    // The top bar returns first, since the alert labels updated at the end lie on it.
    FBarraSuperior->show();
    FBarraPesquisa->hide();
    if (FBarraMoverTela)
        FBarraMoverTela->move(FBarraMoverTela->x(), -1);
    AtualizarAlertas();
}
