/*
 * Runs the pop-up window in which the operator looks up a screen by text and opens it. A change in
 * the box starts a 400 ms pause, after which AtualizarPesquisa shows the matches, or the most
 * accessed screens when the box is empty. The base class owns the box, keyboard, mouse and
 * closing, while the classic class builds, fills and highlights the rows. The rows are made once
 * and then hidden or refilled, and row i shows entry i of FMostrados, which is how Executar gets
 * from a row to its command. A derived constructor has to call CriarLinhas before anything can be
 * shown.
 */
#include "principal/forms/if_SearchMenuCentral.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "TCoresSistema.h"
#include "TPZ_Geral.h"
#include "uT_TipoComumRecord.h"
#include "enums/TSysTheme.h"

namespace {

QString Css(TColor c)
{
    return ColorToQColor(c).name();
}

// Takes the accelerator marks out of a menu caption, so "&Clientes" is shown as "Clientes". The
// copy taken by value is the one changed, and the menu keeps its own caption.
QString SemEComercial(QString t)
{
    return t.remove(QLatin1Char('&'));
}

}  // namespace

// ---- shared ------------------------------------------------------------------

TfOtr_SearchMenuCentralBase::TfOtr_SearchMenuCentralBase(TComponent *AOwner) : TForm(AOwner)
{
    SetBorderStyle(bsNone);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    Pnl_Topo = new TPanel(this, this);
    Pnl_Topo->SetName(QStringLiteral("Pnl_Topo"));
    Pnl_Topo->setObjectName(QStringLiteral("Pnl_Topo"));
    Pnl_Topo->SetBevelOuter(bvNone);
    auto *lTopo = new QHBoxLayout(Pnl_Topo);
    lTopo->setContentsMargins(4, 2, 4, 2);
    Ed_Pesquisa = new TEdit(this, Pnl_Topo);
    Ed_Pesquisa->SetName(QStringLiteral("Ed_Pesquisa"));
    Ed_Pesquisa->setObjectName(QStringLiteral("Ed_Pesquisa"));
    Ed_Pesquisa->setPlaceholderText(QStringLiteral("Digite aqui para pesquisar"));
    // The filter sees the arrows, Enter and Esc before the edit does, so the list can be driven
    // while the focus stays in the box.
    Ed_Pesquisa->installEventFilter(this);
    lTopo->addWidget(Ed_Pesquisa);
    l->addWidget(Pnl_Topo);
    ScrollBox = new QScrollArea(this);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setWidgetResizable(true);
    ScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox->setFrameShape(QFrame::NoFrame);
    auto *lConteudo = new QWidget;
    lConteudo->setObjectName(QStringLiteral("ScrollBoxConteudo"));
    FLinhas = new QVBoxLayout(lConteudo);
    FLinhas->setContentsMargins(0, 0, 0, 0);
    FLinhas->setSpacing(0);
    // The stretch stays the last item of the layout and pushes the rows to the top when few are
    // showing; CriarLinhas inserts its rows before it.
    FLinhas->addStretch();
    ScrollBox->setWidget(lConteudo);
    l->addWidget(ScrollBox, 1);
    Pnl_Bottom = new TPanel(this, this);
    Pnl_Bottom->SetName(QStringLiteral("Pnl_Bottom"));
    Pnl_Bottom->setObjectName(QStringLiteral("Pnl_Bottom"));
    Pnl_Bottom->SetBevelOuter(bvNone);
    Pnl_Bottom->setFixedHeight(24);
    auto *lRodape = new QHBoxLayout(Pnl_Bottom);
    lRodape->setContentsMargins(6, 0, 6, 0);
    lRodape->addStretch();
    Lbl_Exibicao = new TLabel(this, Pnl_Bottom);
    Lbl_Exibicao->SetName(QStringLiteral("Lbl_Exibicao"));
    Lbl_Exibicao->setObjectName(QStringLiteral("Lbl_Exibicao"));
    Lbl_Exibicao->setText(QStringLiteral("Exibindo as 10 telas mais acessadas"));
    lRodape->addWidget(Lbl_Exibicao);
    l->addWidget(Pnl_Bottom);

    FTimer = new QTimer(this);
    FTimer->setInterval(400);
    FTimer->setSingleShot(true);
    connect(FTimer, &QTimer::timeout, this, [this] { DispararEvento([this] { AtualizarPesquisa(); }); });
    // FFechar swallows exactly one change, the one changeEvent causes by emptying the box. Other
    // changes restart the pause: keys at 0, 200 and 350 ms give a single refresh at about 750 ms.
    connect(Ed_Pesquisa, &QLineEdit::textChanged, this, [this] {
        if (FFechar) {
            FFechar = false;
            return;
        }
        FTimer->stop();
        FTimer->start();
    });
    // The whole program lost the operator: the window goes at once.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s != Qt::ApplicationActive && isVisible())
            hide();
    });
}

// The limit is tested first because reaching it means there may be more matches than rows. With a
// limit of 30, 30 matches read "os 30 primeiros resultados" and 12 read "Exibindo 12 resultados".
QString TfOtr_SearchMenuCentralBase::TextoContagem(int pQuantidade, int pLimite)
{
    if (pQuantidade >= pLimite)
        return QStringLiteral("Exibindo os %1 primeiros resultados").arg(pLimite);
    if (pQuantidade == 0)
        return QStringLiteral("Nenhum resultado encontrado");
    if (pQuantidade == 1)
        return QStringLiteral("Exibindo 1 resultado");
    return QStringLiteral("Exibindo %1 resultados").arg(pQuantidade);
}

QString TfOtr_SearchMenuCentralBase::TextoContagemMaisAcessadas(int pQuantidade)
{
    if (pQuantidade == 1)
        return QStringLiteral("Exibindo a tela mais acessada");
    return QStringLiteral("Exibindo as %1 telas mais acessadas").arg(pQuantidade);
}

// Limite, AlturaLinha and CriarLinha are pure virtual here, so this must be called from the
// constructor of the variant and not from the base one. It runs once, since a second call would
// append another set of rows.
void TfOtr_SearchMenuCentralBase::CriarLinhas()
{
    for (int i = 0; i < Limite(); ++i) {
        QWidget *w = CriarLinha(i, ScrollBox->widget());
        w->setFixedHeight(AlturaLinha());
        w->hide();
        w->installEventFilter(this);
        // The mouse release goes first to the label under the pointer, so the children need the
        // filter as much as the row itself.
        for (QWidget *f : w->findChildren<QWidget *>())
            f->installEventFilter(this);
        FLinhas->insertWidget(i, w);
        FListaPanels << w;
    }
}

// Registers a menu entry with the shared search list, together with the file name of the running
// program without its folder. An object that is not a TMenuItem is ignored.
void TfOtr_SearchMenuCentralBase::AddListaSetEvento(QObject *pMenu, TCustomIniFile *pIniFile)
{
    if (auto *m = qobject_cast<TMenuItem *>(pMenu))
        TOtr_GlobalSearchMenu::getInstance()->AddListaSetEvento(
            m, pIniFile, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

// Has to run before each refill: it drops the highlight and the chosen row, and the emptied
// FMostrados makes the next fill start at row 0.
void TfOtr_SearchMenuCentralBase::LimparLinhas()
{
    for (int i = 0; i < FListaPanels.size(); ++i) {
        MarcarLinha(i, false);
        FListaPanels.at(i)->hide();
    }
    FAtual = -1;
    FMostrados.clear();
}

int TfOtr_SearchMenuCentralBase::LinhasVisiveis() const
{
    int n = 0;
    // Asks whether the row is hidden in relation to the scrolled content, so the count is right
    // even while the window itself is not showing; isVisible would then give 0.
    for (QWidget *w : FListaPanels)
        n += w->isVisibleTo(ScrollBox->widget()) ? 1 : 0;
    return n;
}

QList<TOtr_GlobalSearchMenu::TEventos *> TfOtr_SearchMenuCentralBase::ListaMostrada() const
{
    return FMostrados;
}

void TfOtr_SearchMenuCentralBase::MostrarTelasMaisAcessadas()
{
    FTipoPesquisa = TpPsq_MaisAcessadas;
    AntesDeMostrar(false);
    LimparLinhas();
    const auto &lMais = TOtr_GlobalSearchMenu::getInstance()->EventosMaisAcessadas();
    // Looks at the first ten entries at most and skips those without an access, leaving no gap in
    // the rows. Accesses of 5, 0 and 3 fill rows 0 and 1, with list positions 0 and 2.
    for (int i = 0; i < lMais.size() && i < 10; ++i)
        if (lMais.at(i)->FAcessos > 0) {
            // The current size of FMostrados is the next free row, so the entry is appended only
            // after its row is filled.
            PreencherLinha(int(FMostrados.size()), i, lMais.at(i)->FMenuItem);
            FMostrados << lMais.at(i);
        }
    Lbl_Exibicao->setText(TextoContagemMaisAcessadas(int(FMostrados.size())));
}

// The default search, which a variant may replace. MostrarTelasPesquisadas cuts the result at
// Limite() anyway, as there are no more rows than that.
QList<TOtr_GlobalSearchMenu::TEventos *> TfOtr_SearchMenuCentralBase::Pesquisar(const QString &pTexto)
{
    return TOtr_GlobalSearchMenu::getInstance()->PesquisarClassico(pTexto, Limite());
}

void TfOtr_SearchMenuCentralBase::MostrarTelasPesquisadas()
{
    FTipoPesquisa = TpPsq_Pesquisada;
    AntesDeMostrar(true);
    LimparLinhas();
    // Painting is held back while the rows change, so the operator does not see them filled one by
    // one. It must be turned on again at the end, or the window stops repainting.
    setUpdatesEnabled(false);
    const QList<TOtr_GlobalSearchMenu::TEventos *> lAchados = Pesquisar(Ed_Pesquisa->text());
    for (int i = 0; i < lAchados.size() && i < Limite(); ++i) {
        PreencherLinha(i, i, lAchados.at(i)->FMenuItem);
        FMostrados << lAchados.at(i);
    }
    Lbl_Exibicao->setText(TextoContagem(int(FMostrados.size()), Limite()));
    setUpdatesEnabled(true);
}

void TfOtr_SearchMenuCentralBase::AtualizarPesquisa()
{
    // A direct call may come during the pause; stopping the timer avoids a second refresh of the
    // same text.
    FTimer->stop();
    if (!Ed_Pesquisa->text().isEmpty())
        MostrarTelasPesquisadas();
    else
        MostrarTelasMaisAcessadas();
    DepoisDeAtualizar();
}

void TfOtr_SearchMenuCentralBase::setEdPesquisaText(const QString &pTexto)
{
    // A text set from outside shows at once, without the pause.
    Ed_Pesquisa->setText(pTexto);
    Ed_Pesquisa->setCursorPosition(int(pTexto.size()));
    // setText has already started the pause through textChanged, so the stop must come after it.
    // No row is filled here; that is left to AtualizarPesquisa or the Mostrar methods.
    FTimer->stop();
}

QString TfOtr_SearchMenuCentralBase::getPesquisaText()
{
    return Ed_Pesquisa->text();
}

// Finds the command by looking for the row's menu item in the full list of events, and runs the
// first entry that has one. A row outside the list shown, or an item without a command, does
// nothing and leaves the window open.
void TfOtr_SearchMenuCentralBase::Executar(int pLinha)
{
    if (pLinha < 0 || pLinha >= FMostrados.size())
        return;
    TOtr_GlobalSearchMenu::TEventos *e = FMostrados.at(pLinha);
    // The command of that menu item, as the menu runs it (it counts the access).
    for (TOtr_GlobalSearchMenu::TEventos *c : TOtr_GlobalSearchMenu::getInstance()->Eventos())
        if (c->FMenuItem == e->FMenuItem && c->FEvento) {
            // Hidden before the command runs, because this window stays on top and would cover the
            // screen being opened.
            hide();
            c->FEvento(c->FMenuItem);
            return;
        }
}

// Scrolls in pages of seven rows. With rows of 40 pixels, going down to row 7 or 9 puts the bar at
// 280, the top of row 7. Going up from row 14 (bar at 560) to row 13 gives 520 - 280 = 240, which
// leaves row 13 near the bottom with the rows above it in view. The scroll bar itself limits
// values past its end.
void TfOtr_SearchMenuCentralBase::Rolar(int pLinha, bool pDescendo)
{
    QScrollBar *b = ScrollBox->verticalScrollBar();
    const int h = AlturaLinha();
    if (pDescendo) {
        if (pLinha % 7 == 0 || b->value() < pLinha * h)
            b->setValue((pLinha - pLinha % 7) * h);
    } else if (pLinha % 7 == 0 || b->value() > pLinha * h) {
        b->setValue(qMax(0, pLinha * h - 7 * h));
    }
}

// Moves the highlight without wrapping at either end. With no row chosen, down picks row 0 and up
// does nothing. It relies on the filled rows being the first ones, so that the count of visible
// rows is also the bound for FAtual.
void TfOtr_SearchMenuCentralBase::Mover(int pDelta)
{
    const int lVisiveis = LinhasVisiveis();
    if (lVisiveis == 0)
        return;
    if (FAtual < 0) {
        if (pDelta > 0) {
            FAtual = 0;
            MarcarLinha(0, true);
        }
        return;
    }
    const int lNova = FAtual + pDelta;
    if (lNova < 0 || lNova >= lVisiveis)
        return;
    MarcarLinha(FAtual, false);
    FAtual = lNova;
    MarcarLinha(FAtual, true);
    Rolar(FAtual, pDelta > 0);
}

// Serves the box, the rows and the labels inside them. Returning true keeps the event from its
// target; what is not handled here goes on to TForm.
bool TfOtr_SearchMenuCentralBase::eventFilter(QObject *AObjeto, QEvent *AEvento)
{
    if (AEvento->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(AEvento);
        switch (k->key()) {
        case Qt::Key_Down:
            Mover(1);
            return true;
        case Qt::Key_Up:
            Mover(-1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter with no row chosen is still consumed, but runs nothing.
            if (FAtual >= 0) {
                const int n = FAtual;
                DispararEvento([this, n] { Executar(n); });
            }
            return true;
        case Qt::Key_Escape:
            hide();
            return true;
        default:
            break;
        }
    }
    if (AEvento->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < FListaPanels.size(); ++i) {
            QWidget *w = FListaPanels.at(i);
            // The release may come from the row or from a label in it, and both lead to the same
            // row index. A release in the box matches no row and follows its normal course.
            if (AObjeto == w || (AObjeto->isWidgetType() && w->isAncestorOf(static_cast<QWidget *>(AObjeto)))) {
                DispararEvento([this, i] { Executar(i); });
                return true;
            }
        }
    }
    if (AEvento->type() == QEvent::Wheel && AObjeto != ScrollBox) {
        auto *r = static_cast<QWheelEvent *>(AEvento);
        QScrollBar *b = ScrollBox->verticalScrollBar();
        // Each wheel event moves one single step, whatever the size of its delta; a negative delta
        // scrolls down.
        b->setValue(b->value() + (r->angleDelta().y() < 0 ? b->singleStep() : -b->singleStep()));
        return true;
    }
    return TForm::eventFilter(AObjeto, AEvento);
}

void TfOtr_SearchMenuCentralBase::changeEvent(QEvent *AEvento)
{
    // Another window of the program took the operator: the box empties and the window goes 10 ms later.
    if (AEvento->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible()) {
        // Emptying the box starts no refresh; an empty box has no change to swallow.
        FFechar = !Ed_Pesquisa->text().isEmpty();
        // clear emits textChanged before it returns, so FFechar must already be set here; the
        // handler resets it.
        Ed_Pesquisa->clear();
        // With this window as the context, the pending hide is dropped if the window is destroyed
        // first.
        QTimer::singleShot(10, this, [this] { hide(); });
    }
    TForm::changeEvent(AEvento);
}

// ---- classic ---------------------------------------------------------------

TfOtr_SearchMenuCentral::TfOtr_SearchMenuCentral(TComponent *AOwner) : TfOtr_SearchMenuCentralBase(AOwner)
{
    SetName(QStringLiteral("fOtr_SearchMenuCentral"));
    setObjectName(QStringLiteral("fOtr_SearchMenuCentral"));
    Pnl_Topo->setFixedHeight(27);
    Ed_Pesquisa->setFixedWidth(337);
    QFont f = Ed_Pesquisa->font();
    f.setFamily(QStringLiteral("Tahoma"));
    f.setPixelSize(16);
    Ed_Pesquisa->setFont(f);
    Pnl_Topo->layout()->setAlignment(Ed_Pesquisa, Qt::AlignLeft);
    setStyleSheet(QStringLiteral("#fOtr_SearchMenuCentral, #Pnl_Topo, #Pnl_Bottom, #ScrollBoxConteudo"
                                 "{background:#245379;} #Lbl_Exibicao{color:white;}"));
    // Called here because the virtual row methods resolve to this class only once the base
    // constructor is done.
    CriarLinhas();
    resize(800, 420);
}

// Builds one row of four labels side by side, the last one larger for the entry's own caption. The
// names ending in _nivel1 to _nivel4 are what Rotulos searches for, so both must change together.
QWidget *TfOtr_SearchMenuCentral::CriarLinha(int i, QWidget *pPai)
{
    auto *p = new TPanel(this, pPai);
    p->SetName(QStringLiteral("%1_%2").arg(ClassName()).arg(i));
    p->setObjectName(p->Name());
    p->SetBevelOuter(bvNone);
    auto *l = new QHBoxLayout(p);
    l->setContentsMargins(6, 0, 6, 0);
    l->setSpacing(4);
    for (int k = 0; k < 4; ++k) {
        auto *r = new TLabel(this, p);
        r->setObjectName(QStringLiteral("%1_nivel%2").arg(p->Name()).arg(k + 1));
        QFont f(QStringLiteral("Segoe UI"));
        f.setPointSize(k == 3 ? 12 : 10);
        r->setFont(f);
        r->setStyleSheet(QStringLiteral("color:white;background:transparent;"));
        l->addWidget(r);
    }
    l->addStretch();
    return p;
}

// Gives an empty list for a row that does not exist; callers that index the result must check the
// row first, as PreencherLinha does.
QList<TLabel *> TfOtr_SearchMenuCentral::Rotulos(int pLinha) const
{
    QList<TLabel *> l;
    if (QWidget *p = FListaPanels.value(pLinha))
        for (int k = 0; k < 4; ++k)
            l << p->findChild<TLabel *>(QStringLiteral("%1_nivel%2").arg(p->objectName()).arg(k + 1));
    return l;
}

// Writes the path of the entry from left to right, such as "Cadastros -> Clientes -> Novo".
// Missing ancestors and those with a blank caption have their label hidden, so a shorter path
// leaves no loose arrow.
void TfOtr_SearchMenuCentral::PreencherLinha(int pLinha, int n, TMenuItem *pMenu)
{
    QWidget *p = FListaPanels.value(pLinha);
    if (!p || !pMenu)
        return;
    p->setProperty("Tag", n);
    const TMenuItem *lPai = pMenu->Parent();
    const TMenuItem *lAvo = lPai ? lPai->Parent() : nullptr;
    const TMenuItem *lBisavo = lAvo ? lAvo->Parent() : nullptr;
    const QList<TLabel *> r = Rotulos(pLinha);
    const TMenuItem *lAncestrais[3] = {lBisavo, lAvo, lPai};
    for (int k = 0; k < 3; ++k) {
        const bool lMostra = lAncestrais[k] && !lAncestrais[k]->Caption().trimmed().isEmpty();
        r[k]->setVisible(lMostra);
        if (lMostra)
            r[k]->setText(SemEComercial(lAncestrais[k]->Caption()) + QStringLiteral(" ->"));
    }
    r[3]->setText(SemEComercial(pMenu->Caption()));
    p->setToolTip(TOtr_GlobalSearchMenu::TextoPesquisavel(pMenu));
    const QString lTexto = TOtr_GlobalSearchMenu::TextoNormalizado(Ed_Pesquisa->text());
    for (TLabel *l : r) {
        QFont f = l->font();
        // The test on the empty text is needed because every string contains the empty one, which
        // would turn all labels bold. Each label is compared alone, so a text spanning two
        // captions marks neither. Setting false also clears the bold left by the row's previous
        // entry.
        f.setBold(!lTexto.isEmpty() &&
                  TOtr_GlobalSearchMenu::TextoNormalizado(l->text().trimmed()).contains(lTexto, Qt::CaseInsensitive));
        l->setFont(f);
    }
    p->show();
}

// The selector with the row's own name keeps the background off its labels, and an empty sheet
// removes the highlight. LimparLinhas calls this for unused rows too, so it must accept a row with
// no entry.
void TfOtr_SearchMenuCentral::MarcarLinha(int pLinha, bool pAtual)
{
    QWidget *p = FListaPanels.value(pLinha);
    if (!p)
        return;
    p->setProperty("Atual", pAtual);
    p->setAutoFillBackground(pAtual);
    p->setStyleSheet(pAtual ? QStringLiteral("#%1{background:%2;}")
                                  .arg(p->objectName(), Css(TPZ_Geral::ClareiaCor(CoresSistemaAtual().CorNotificacao, 50)))
                            : QString());
}

void TfOtr_SearchMenuCentral::DoShow()
{
    resize(800, 420);
    // Only the default theme takes its background from CorNotificacao; the others keep the sheet
    // already set. The new sheet replaces the old one whole, so the label rule has to be repeated.
    if (CoresSistemaAtual().Tipo == TSysTheme_Padrao)
        setStyleSheet(QStringLiteral("#fOtr_SearchMenuCentral, #Pnl_Topo, #Pnl_Bottom, #ScrollBoxConteudo"
                                     "{background:%1;} #Lbl_Exibicao{color:white;}")
                          .arg(Css(CoresSistemaAtual().CorNotificacao)));
    TfOtr_SearchMenuCentralBase::DoShow();
    // The keys reach the filter through the box, so it needs the focus at each showing.
    Ed_Pesquisa->setFocus();
}
