/*
 * Builds and runs the card variant of the menu search window. The constructor rearranges the
 * widgets inherited from the base class so that the result list and the manual panel share one
 * content panel, then has the rows made. After that PreencherLinha fills a row, MarcarLinha marks
 * it as current and eventFilter reacts to hover. The last two meet in Colorir, and the row's
 * "Atual" property tells the hover code which colour to go back to. Rows and their labels are
 * found by object name, so the names given in CriarLinha are part of how the other methods work.
 */
#include "principal/forms/if_SearchMenuCentralDashboard2.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

#include "TAplicacaoGuardada.h"
#include "TCoresSistema.h"
#include "TPZ_Geral.h"
#include "principal/forms/uTOtr_MainController.h"
#include "uT_TipoComumRecord.h"

namespace {

// QColor::name() gives "#rrggbb", the form that style sheets take; the conversion from TColor
// comes first because its byte order differs.
QString Css(TColor c)
{
    return ColorToQColor(c).name();
}

// Drops the menu accelerator marks, so "&Vendas" reads "Vendas" in a label. t is a by-value copy,
// and the menu's own caption stays as it is.
QString SemEComercial(QString t)
{
    return t.remove(QLatin1Char('&'));
}

}  // namespace

TfOtr_SearchMenuCentralDashboard2::TfOtr_SearchMenuCentralDashboard2(TComponent *AOwner)
    : TfOtr_SearchMenuCentralBase(AOwner)
{
    SetName(QStringLiteral("fOtr_SearchMenuCentralDashboard2"));
    setObjectName(QStringLiteral("fOtr_SearchMenuCentralDashboard2"));
    Pnl_Topo->setFixedHeight(29);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(15);
    Ed_Pesquisa->setFont(f);
    Ed_Pesquisa->setFocusPolicy(Qt::ClickFocus);
    Ed_Pesquisa->setStyleSheet(QStringLiteral("QLineEdit{background:white;border:1px solid #DDE9F5;border-radius:5px;}"));

    // The results and the manual side by side in the content panel.
    auto *lRaiz = static_cast<QVBoxLayout *>(layout());
    Pnl_Conteudo = new TPanel(this, this);
    Pnl_Conteudo->SetName(QStringLiteral("Pnl_Conteudo"));
    Pnl_Conteudo->setObjectName(QStringLiteral("Pnl_Conteudo"));
    Pnl_Conteudo->SetBevelOuter(bvNone);
    auto *lConteudo = new QHBoxLayout(Pnl_Conteudo);
    lConteudo->setContentsMargins(6, 0, 6, 0);
    // The list leaves the root layout before it moves into the content panel. There it has the
    // same stretch as RzPanel1: half the width each while the manual is shown, the full width
    // while it is hidden.
    lRaiz->removeWidget(ScrollBox);
    ScrollBox->setParent(Pnl_Conteudo);
    ScrollBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lConteudo->addWidget(ScrollBox, 1);
    RzPanel1 = new TPanel(this, Pnl_Conteudo);
    RzPanel1->SetName(QStringLiteral("RzPanel1"));
    RzPanel1->setObjectName(QStringLiteral("RzPanel1"));
    RzPanel1->SetBevelOuter(bvNone);
    auto *lManual = new QVBoxLayout(RzPanel1);
    lManual->setContentsMargins(0, 10, 0, 0);
    RzLabel1 = new TLabel(this, RzPanel1);
    RzLabel1->SetName(QStringLiteral("RzLabel1"));
    RzLabel1->setObjectName(QStringLiteral("RzLabel1"));
    RzLabel1->setText(QStringLiteral("Manual Online"));
    RzLabel1->setAlignment(Qt::AlignHCenter);
    QFont t(QStringLiteral("Segoe UI"));
    t.setPixelSize(16);
    RzLabel1->setFont(t);
    Btn_Manual = new QPushButton(QStringLiteral("Pesquisar no manual online"), RzPanel1);
    Btn_Manual->setObjectName(QStringLiteral("Btn_Manual"));
    Btn_Manual->setFocusPolicy(Qt::NoFocus);
    connect(Btn_Manual, &QPushButton::clicked, this, [this] { DispararEvento([this] { AbrirManual(); }); });
    lManual->addWidget(RzLabel1);
    lManual->addWidget(Btn_Manual, 0, Qt::AlignHCenter);
    lManual->addStretch();
    lConteudo->addWidget(RzPanel1, 1);
    // Index 1 puts the panel right after the root layout's first item, and the stretch of 1 gives
    // it the spare height.
    lRaiz->insertWidget(1, Pnl_Conteudo, 1);
    RzPanel1->hide();
    // Called from this constructor and not the base one: while a base constructor runs, virtual
    // calls do not yet reach this class's CriarLinha, Limite and AlturaLinha.
    CriarLinhas();
    resize(621, 600);
}

// Typing "a&b" gives "gsc.q=a%26b", so the ampersand stays part of the search instead of starting
// a new parameter. The encoded text is plain ASCII, which is why fromLatin1 loses nothing even for
// accented letters.
QString TfOtr_SearchMenuCentralDashboard2::UrlManual(const QString &pTexto)
{
    // The text is encoded: typed characters never change the address itself.
    return TOtr_MainControllerGenerica::Endereco("URL_MANUAL") + QStringLiteral("/buscaManual.php#gsc.tab=0&gsc.q=") +
           QString::fromLatin1(QUrl::toPercentEncoding(pTexto)) + QStringLiteral("&gsc.sort=&gsc.page=0");
}

void TfOtr_SearchMenuCentralDashboard2::AbrirManual()
{
    // Read before hide(), so the search uses what was typed whatever hiding does to the box.
    const QString lTexto = Ed_Pesquisa->text();
    hide();
    TOtr_MainControllerGenerica::Navegar(QStringLiteral("Manual Online"), UrlManual(lTexto));
}

// Makes an empty row: a top line with labels 1 to 3 for the menu's ancestors and a bottom line
// with label 4 for the menu itself. PreencherLinha supplies the texts later.
QWidget *TfOtr_SearchMenuCentralDashboard2::CriarLinha(int i, QWidget *pPai)
{
    // The index makes the name unique per row. Colorir uses it in style selectors and
    // PreencherLinha in findChild, so a change to the "_top", "_bottom" or "_nivel" suffixes must
    // be made there too.
    const QString lNome = QStringLiteral("%1_%2").arg(ClassName()).arg(i);
    auto *p = new TPanel(this, pPai);
    p->SetName(lNome);
    p->setObjectName(lNome);
    p->SetBevelOuter(bvNone);
    p->setAutoFillBackground(true);
    auto *v = new QVBoxLayout(p);
    v->setContentsMargins(8, 0, 8, 0);
    v->setSpacing(0);
    auto *lTopo = new QWidget(p);
    lTopo->setObjectName(lNome + QStringLiteral("_top"));
    lTopo->setFixedHeight(27);
    auto *lBaixo = new QWidget(p);
    lBaixo->setObjectName(lNome + QStringLiteral("_bottom"));
    v->addWidget(lTopo);
    v->addWidget(lBaixo, 1);
    // On a screen 1920 wide the ancestors get 10 points and the menu 12; at 1280 or less, or with
    // no screen known, they get 9 and 11.
    const int s = (screen() && screen()->geometry().width() > 1280) ? 10 : 9;
    auto *lLinhaTopo = new QHBoxLayout(lTopo);
    lLinhaTopo->setContentsMargins(0, 0, 0, 0);
    lLinhaTopo->setSpacing(3);
    for (int k = 1; k <= 4; ++k) {
        auto *r = new TLabel(this, k == 4 ? lBaixo : lTopo);
        r->setObjectName(QStringLiteral("%1_nivel%2").arg(lNome).arg(k));
        QFont f(QStringLiteral("Segoe UI"));
        f.setPointSize(k == 4 ? s + 2 : s);
        f.setBold(k == 4);
        r->setFont(f);
        r->setAlignment(k == 4 ? Qt::AlignTop | Qt::AlignLeft : Qt::AlignBottom | Qt::AlignLeft);
        if (k < 4) {
            lLinhaTopo->addWidget(r);
            // Ancestor labels start hidden because a menu may have fewer than three levels above
            // it.
            r->hide();
        } else {
            auto *lLinhaBaixo = new QHBoxLayout(lBaixo);
            lLinhaBaixo->setContentsMargins(0, 0, 0, 0);
            lLinhaBaixo->addWidget(r);
            lLinhaBaixo->addStretch();
        }
        // The Enter and Leave events of labels 2 to 4 reach eventFilter through this.
        if (k >= 2)
            r->installEventFilter(this);
    }
    lLinhaTopo->addStretch();
    Colorir(p, CoresSistemaAtual().CorCard, true);
    return p;
}

// Paints the row's inner widgets in pCor. With pComOPainel the row panel takes the same colour;
// without it the panel keeps the colour that its "Atual" property calls for. setStyleSheet
// replaces the whole sheet, so both branches must write the panel's rule again.
void TfOtr_SearchMenuCentralDashboard2::Colorir(QWidget *pLinha, TColor pCor, bool pComOPainel)
{
    const QString lFundo = Css(pCor);
    const QString lTexto = Css(CoresSistemaAtual().CorFont);
    // The sheet is set on the row itself, so the QLabel selector reaches this row's labels and not
    // those of its neighbours.
    QString lCss = QStringLiteral("#%1_top, #%1_bottom, QLabel{background:%2;color:%3;}")
                       .arg(pLinha->objectName(), lFundo, lTexto);
    if (pComOPainel)
        lCss += QStringLiteral("#%1{background:%2;}").arg(pLinha->objectName(), lFundo);
    else
        lCss += QStringLiteral("#%1{background:%2;}")
                    .arg(pLinha->objectName(), Css(pLinha->property("Atual").toBool()
                                                       ? TPZ_Geral::EscureceCor(CoresSistemaAtual().CorCard, 20)
                                                       : CoresSistemaAtual().CorCard));
    pLinha->setStyleSheet(lCss);
}

// For Cadastro > Produto > Grade with nothing above Cadastro, label 1 is hidden, labels 2 and 3
// show "Cadastro ->" and "Produto ->", and label 4 shows "Grade". An unknown row index yields a
// null panel, and the call then does nothing.
void TfOtr_SearchMenuCentralDashboard2::PreencherLinha(int pLinha, int n, TMenuItem *pMenu)
{
    QWidget *p = FListaPanels.value(pLinha);
    if (!p || !pMenu)
        return;
    p->setProperty("Tag", n);
    const TMenuItem *lPai = pMenu->Parent();
    const TMenuItem *lAvo = lPai ? lPai->Parent() : nullptr;
    const TMenuItem *lBisavo = lAvo ? lAvo->Parent() : nullptr;
    const TMenuItem *lAncestrais[3] = {lBisavo, lAvo, lPai};
    for (int k = 0; k < 3; ++k) {
        auto *r = p->findChild<TLabel *>(QStringLiteral("%1_nivel%2").arg(p->objectName()).arg(k + 1));
        const bool lMostra = lAncestrais[k] && !lAncestrais[k]->Caption().trimmed().isEmpty();
        // Set both ways because rows are reused: a label shown for a deep menu must disappear when
        // a shallower one takes the row.
        r->setVisible(lMostra);
        if (lMostra)
            r->setText(SemEComercial(lAncestrais[k]->Caption()) + QStringLiteral(" ->"));
    }
    p->findChild<TLabel *>(p->objectName() + QStringLiteral("_nivel4"))->setText(SemEComercial(pMenu->Caption()));
    p->setToolTip(TOtr_GlobalSearchMenu::TextoPesquisavel(pMenu));
    p->show();
}

// The property is stored as well as painted, since the hover code reads it on Leave to choose
// between the darkened and the plain card colour.
void TfOtr_SearchMenuCentralDashboard2::MarcarLinha(int pLinha, bool pAtual)
{
    QWidget *p = FListaPanels.value(pLinha);
    if (!p)
        return;
    p->setProperty("Atual", pAtual);
    Colorir(p, pAtual ? TPZ_Geral::EscureceCor(CoresSistemaAtual().CorCard, 20) : CoresSistemaAtual().CorCard, true);
}

void TfOtr_SearchMenuCentralDashboard2::MostrarManual(bool pMostrar)
{
    RzPanel1->setVisible(pMostrar);
}

void TfOtr_SearchMenuCentralDashboard2::AntesDeMostrar(bool pPesquisa)
{
    MostrarManual(pPesquisa);
    // The ordering runs once per window, at the first call with pPesquisa true. The flag is set
    // after the sort, so a sort that throws is tried again next time.
    if (pPesquisa && !FOrdenado) {
        TOtr_GlobalSearchMenu::OrdenarPorNiveis(TOtr_GlobalSearchMenu::getInstance()->Eventos());
        FOrdenado = true;
    }
}

void TfOtr_SearchMenuCentralDashboard2::DepoisDeAtualizar()
{
    // Gives the focus back to the search box so that typing can go on after an update; a hidden
    // window asks for no focus.
    if (isVisible() && !Ed_Pesquisa->hasFocus())
        Ed_Pesquisa->setFocus();
}

void TfOtr_SearchMenuCentralDashboard2::DoShow()
{
    // Colours are read at each show, so a changed system colour appears the next time the window
    // opens.
    const TCoresSistema &c = CoresSistemaAtual();
    setStyleSheet(QStringLiteral("#ScrollBoxConteudo, #Pnl_Bottom, #Pnl_Conteudo, #RzPanel1{background:%1;}"
                                 "#Pnl_Topo{background:%2;} #Lbl_Exibicao{color:black;}")
                      .arg(Css(c.CorCard), Css(c.CorTitulo)));
    // Under the main window's search box, as wide as it.
    if (auto *m = dynamic_cast<IMainFormMenus *>(Application().MainForm()))
        if (QWidget *e = m->getEdPesquisa()) {
            // The window's corner lands on the box's own top left corner. The width has a floor: a
            // box 400 wide gives 621, one 800 wide gives 800. Without such a main form or box the
            // geometry stays as it was.
            const QPoint lCanto = e->mapToGlobal(QPoint(0, 0));
            setGeometry(lCanto.x(), lCanto.y(), qMax(e->width(), 621), 600);
        }
    MostrarManual(!Ed_Pesquisa->text().isEmpty());
    TfOtr_SearchMenuCentralBase::DoShow();
    Ed_Pesquisa->setFocus();
}

bool TfOtr_SearchMenuCentralDashboard2::eventFilter(QObject *AObjeto, QEvent *AEvento)
{
    // Hover darkens the row's inner panels and labels, not the row panel, so it
    // never makes a row current for the arrows.
    if (AEvento->type() == QEvent::Enter || AEvento->type() == QEvent::Leave)
        for (QWidget *p : FListaPanels)
            if (AObjeto->isWidgetType() && p->isAncestorOf(static_cast<QWidget *>(AObjeto))) {
                // isAncestorOf is false for the row panel itself, so events of its children alone
                // get here. Leave restores the darkened colour if the row is current, else the
                // plain one.
                const bool lEntrou = AEvento->type() == QEvent::Enter;
                Colorir(p, lEntrou ? TPZ_Geral::EscureceCor(CoresSistemaAtual().CorCard, 20)
                                   : (p->property("Atual").toBool()
                                          ? TPZ_Geral::EscureceCor(CoresSistemaAtual().CorCard, 20)
                                          : CoresSistemaAtual().CorCard),
                        false);
                break;
            }
    // Hover events are passed on too, so the base class still sees everything that arrives here.
    return TfOtr_SearchMenuCentralBase::eventFilter(AObjeto, AEvento);
}
