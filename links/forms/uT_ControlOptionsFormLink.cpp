/*
 * Places two clickable icon labels at the top right of a screen and runs the actions behind them.
 * T_ControlOptionsFormLink creates both labels, watches the screen's events and has the labels
 * place themselves again when it is resized or shown. A click on the first label opens a menu
 * whose entries call that label's own methods; the second duplicates the screen. Those methods
 * pass the work to the main window's controller or to functions installed from outside. The print
 * function is read while the menu is built, so it has to be installed before a screen gets its
 * icons.
 */
#include "links/forms/uT_ControlOptionsFormLink.h"

#include <QDir>
#include <QEvent>
#include <QPixmap>
#include <QUuid>
#include <QMenu>
#include <QMouseEvent>

#include "Menus.h"
#include "TPZ_Fontes.h"
#include "TPZ_Interface.h"
#include "TPZ_Sistema.h"
#include "TPZ_String.h"
#include "uT_TipoComumException.h"
#include "principal/forms/uTMain.h"
#include "principal/forms/uTOtr_MainController.h"

namespace {

// The cast yields null when there is no main form or it is of another class, so callers test the
// result and do nothing without a controller.
TOtr_MainControllerGenerica *Controlador()
{
    auto *lMain = dynamic_cast<TMain *>(Application().MainForm());
    return lMain ? lMain->Controlador() : nullptr;
}

// The routines work on the current tab: the screen of the icon comes forward first.
void Ativar(TForm *pForm)
{
    if (pForm && !pForm->isVisible())
        pForm->Show();
}

void VestirIcone(TcxLabel *l, char32_t pGlifo, const QString &pDica)
{
    l->SetCaption(TPZ_Fontes::TextoGlifo(pGlifo));
    l->SetHint(pDica);
    l->setToolTip(pDica);
    l->Font().SetName(QStringLiteral("Font Awesome 5 Pro Regular"));
    l->Font().SetSize(12);
    l->Font().SetQuality(fqClearType);
    l->SetTag(-703);
    l->setCursor(Qt::PointingHandCursor);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->resize(19, 17);
    // The label must take the mouse itself; with this attribute on, Qt would hand the click to the
    // widget underneath.
    l->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    l->setVisible(true);
    l->raise();
}

}  // namespace

T_ControlOptionsFormLink::T_ControlOptionsFormLink(TForm *pForm, bool pHabilitarManipulaLayout)
    : TObjectComponent(pForm), FForm(pForm)
{
    SetName(QStringLiteral("ControlOptionsFormLink"));
    FOptionsLink = TComponent::Create<TOptionsFormLink>(this, pForm, pHabilitarManipulaLayout);
    FCloneLink = TComponent::Create<T_CloneFormLink>(this, pForm);
    // Installed last because eventFilter uses both labels without a null test, so they must exist
    // before the first event arrives.
    pForm->installEventFilter(this);
}

bool T_ControlOptionsFormLink::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    // Anchored top and right: the icons follow the screen's width.
    if ((pEvento->type() == QEvent::Resize || pEvento->type() == QEvent::Show) && pObjeto == FForm) {
        FOptionsLink->setPosicao();
        FCloneLink->setPosicao();
    }
    // Returning false lets the screen go on to handle the same event.
    return false;
}

void T_ControlOptionsFormLink::BringToFront(TForm *pForm)
{
    if (!pForm)
        return;
    // Qt stacks a newly created child above its older siblings, so controls added to the form
    // later would cover the labels until they are raised again.
    for (auto *c : pForm->ComponentsOf<T_ControlOptionsFormLink>()) {
        c->FOptionsLink->raise();
        c->FCloneLink->raise();
    }
}

TOptionsFormLink::TOptionsFormLink(TComponent *pAowner, TForm *pForm, bool pHabilitarManipulaLayout)
    : TcxLabel(pAowner, pForm), FForm(pForm)
{
    SetName(QStringLiteral("OptionsFormLink"));
    VestirIcone(this, 0xF0C9, QStringLiteral("Mais Opções"));
    FPopupMenu = TComponent::Create<TPopupMenu>(this);
    struct TEntrada {
        const char *Caption;
        std::function<void(TOptionsFormLink *)> Operacao;
        bool Visivel;
    };
    const bool lLayout = pHabilitarManipulaLayout;
    // Read once, here: a print function installed after this point does not reveal the entry in a
    // menu already built.
    const bool lImprimir = bool(ImprimirTela());
    // E-mail and WhatsApp wait for the messaging units.
    const TEntrada kEntradas[] = {
        {"Fechar todas", [](TOptionsFormLink *l) { l->FecharTodas(0); }, true},
        {"Fechar todas à direita", [](TOptionsFormLink *l) { l->FecharTodas(1); }, true},
        {"Fechar todas à esquerda", [](TOptionsFormLink *l) { l->FecharTodas(2); }, true},
        {"-", nullptr, true},
        {"Editar", [](TOptionsFormLink *l) { l->Editar(); }, lLayout},
        {"-", nullptr, lLayout},
        {"Salvar", [](TOptionsFormLink *l) { l->Salvar(); }, true},
        {"Compartilhar por E-mail", nullptr, false},
        {"Compartilhar por WhatsApp", nullptr, false},
        {"-", nullptr, lImprimir},
        {"Imprimir", [](TOptionsFormLink *l) { l->Imprimir(); }, lImprimir},
        {"-", nullptr, true},
        {"Informações sobre a tela", [](TOptionsFormLink *l) { l->Informacoes(); }, true},
    };
    int i = 0;
    // Hidden entries and separators are created too, so the numbers follow the table's positions
    // whatever is visible: "Fechar todas" is MnIt_Opcao0 and "Editar" is MnIt_Opcao4.
    for (const TEntrada &e : kEntradas) {
        auto *m = TComponent::Create<TMenuItem>(this);
        m->SetName(QStringLiteral("MnIt_Opcao%1").arg(i++));
        m->SetCaption(QString::fromUtf8(e.Caption));
        m->SetVisible(e.Visivel);
        // The operation is copied into the handler because the table is a local that ends with the
        // constructor. Entries without an operation get no handler.
        if (e.Operacao)
            m->OnClick = [this, o = e.Operacao](QObject *) { o(this); };
        FPopupMenu->Add(m);
    }
    // The layout editor comes with the field-layout units; without it there is nothing to edit.
    if (TMenuItem *m = Item(QStringLiteral("Editar")))
        m->SetEnabled(bool(TPZ_Interface::EtapasSetup().EditarLayoutCampos));
    setPosicao();
}

// Compares the whole caption and returns the first match in menu order, so "-" gives the first
// separator. Hidden entries are found as well.
TMenuItem *TOptionsFormLink::Item(const QString &pCaption) const
{
    for (int i = 0; i < FPopupMenu->Count(); ++i)
        if (FPopupMenu->Items(i)->Caption() == pCaption)
            return FPopupMenu->Items(i);
    return nullptr;
}

void TOptionsFormLink::setPosicao()
{
    // Measured from the right edge: on a screen 800 wide the icon starts at 776 and, being 19
    // wide, ends at 795. The duplicate icon starts at 746 and ends at 765, which leaves 11 pixels
    // between them.
    if (FForm)
        move(FForm->width() - 20 - 4, 3);
    raise();
}

void TOptionsFormLink::AbrirMenu(const QPoint &pGlobal)
{
    FPopupMenu->Menu()->popup(pGlobal);
}

void TOptionsFormLink::mouseReleaseEvent(QMouseEvent *AEvent)
{
    TcxLabel::mouseReleaseEvent(AEvent);
    if (AEvent->button() == Qt::LeftButton)
        AbrirMenu(AEvent->globalPosition().toPoint());
}

// pModo is passed on unchanged; the menu uses 0 for the other screens, 1 for those to the right
// and 2 for those to the left.
void TOptionsFormLink::FecharTodas(int pModo)
{
    if (TOtr_MainControllerGenerica *c = Controlador())
        c->FecharOutrasTelas(FForm, pModo);
}

void TOptionsFormLink::Editar()
{
    // The layout editor checks its own permission.
    if (FForm && TPZ_Interface::EtapasSetup().EditarLayoutCampos)
        TPZ_Interface::EtapasSetup().EditarLayoutCampos(FForm);
}

void TOptionsFormLink::Salvar()
{
    // SalvarImagemTela receives no form, so this screen has to be in front before the call.
    Ativar(FForm);
    if (TOtr_MainControllerGenerica *c = Controlador())
        c->SalvarImagemTela();
}

// The same reference serves to install the function and to call it. A static inside the function
// is built at first use, so installation does not depend on the start order of other globals.
TOptionsFormLink::TImprimirTela &TOptionsFormLink::ImprimirTela()
{
    static TImprimirTela p;
    return p;
}

void TOptionsFormLink::Imprimir()
{
    if (!FForm || !ImprimirTela())
        return;
    Ativar(FForm);
    // The control painted at its own size, as the operator sees it.
    QPixmap lImagem(FForm->size());
    FForm->render(&lImagem, QPoint(0, 0));
    const QString lCaption = TPZ_String::SemCaracteresEspeciais(FForm->windowTitle());
    // The first eight hexadecimal digits of a random UUID, read as a number, keep pictures with
    // the same caption from sharing a file name: "0000ffff" gives 65535.
    const QString lNumero = QString::number(QUuid::createUuid().toString(QUuid::Id128).left(8).toUInt(nullptr, 16));
    const QString lArquivo =
        QDir(TPZ_Sistema::GetTempDir()).filePath(lCaption + QLatin1Char('_') + lNumero + QStringLiteral(".jpg"));
    // A failed write throws here, so the print function receives a path only after the file was
    // saved.
    if (!lImagem.save(lArquivo, "JPG"))
        throw TExceptionValidacao(QStringLiteral("Não foi possível gravar a imagem da tela em %1").arg(lArquivo));
    ImprimirTela()(lCaption, lArquivo);
}

void TOptionsFormLink::Informacoes()
{
    // The help page is chosen by the form's class name, so this screen need not be brought forward
    // first.
    if (TOtr_MainControllerGenerica *c = Controlador(); c && FForm)
        c->AbrirAjudaTela(FForm->ClassName());
}

T_CloneFormLink::T_CloneFormLink(TComponent *pAowner, TForm *pForm) : TcxLabel(pAowner, pForm), FForm(pForm)
{
    SetName(QStringLiteral("CloneFormLink"));
    VestirIcone(this, 0xF24D, QStringLiteral("Duplicar Tela"));
    OnClick = [this](QObject *) { DuplicarTelaClick(); };
    setPosicao();
}

void T_CloneFormLink::setPosicao()
{
    if (FForm)
        move(FForm->width() - 50 - 4, 3);
    raise();
}

// Shows the screen first because DuplicarTela takes no form. The result is null when there is no
// controller.
TForm *T_CloneFormLink::DuplicarTelaClick()
{
    Ativar(FForm);
    TOtr_MainControllerGenerica *c = Controlador();
    return c ? c->DuplicarTela() : nullptr;
}
