/*
 * Dims the main window when a dialog is shown and undoes it when the dialog closes or is
 * destroyed. AfterConstruction moves the assigned handlers into FOnShow and FOnClose and puts
 * FormShow and FormClose in front of them. FEscureceu says this dialog holds a dimming and FAberto
 * that the current showing may release it; Clarear needs both.
 */
#include "uT_ModalEscurecer.h"

#include "TPZ_Interface.h"
#include "uT_TipoComumException.h"
#include "uT_TipoComumInterface.h"
#include "enums/TSysTheme.h"

namespace {

IMainFormEscurecer *MainFormEscurecer()
{
    return qobject_cast<IMainFormEscurecer *>(Application().MainForm());
}

bool TemaDashboard2()
{
    return CoresSistemaAtual().Tipo == TSysTheme_Dashboard2;
}

// EAbort is swallowed, a point-of-sale message keeps its text, any other
// error is raised again with the prefix in front of its message.
template <class TPasso>
void ExecutarComPrefixo(const QString &pPrefixo, TPasso &&APasso)
{
    // The first matching handler wins, so the special types must stay above the general ones.
    try {
        APasso();
    } catch (const EAbort &) {
    } catch (const TExceptionPDVMsg &) {
        throw;
    } catch (Exception &E) {
        E.SetMessage(pPrefixo + E.Message());
        throw;
    } catch (const std::exception &E) {
        throw Exception(pPrefixo + QString::fromUtf8(E.what()));
    }
}

}  // namespace

TModalEscurecer::TModalEscurecer(TComponent *pOwner, QWidget *AParent) : TForm(pOwner, AParent)
{
}

TModalEscurecer::~TModalEscurecer()
{
    // A dialog freed without having been closed still gives the dimming back.
    try {
        Clarear();
    } catch (...) {
    }
}

void TModalEscurecer::AfterConstruction()
{
    // Saved before OnShow and OnClose are replaced; copied afterwards, they would call FormShow
    // and FormClose without end.
    FOnShow = OnShow;
    FOnClose = OnClose;
    OnShow = [this](QObject *Sender) { FormShow(Sender); };
    OnClose = [this](QObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    TForm::AfterConstruction();
}

void TModalEscurecer::FormShow(QObject *Sender)
{
    FAberto = false;
    // Without a close handler the dimming would last until the dialog is destroyed.
    if (!OnClose)
        OnClose = [this](QObject *ASender, TCloseAction &Action) { FormClose(ASender, Action); };

    if (!FDesabilitarEscurecimento) {
        // A failure to dim is swallowed, so the dialog still opens and its own show handler still
        // runs.
        try {
            IMainFormEscurecer *lMain = MainFormEscurecer();
            if (!FEscureceu && lMain) {
                if (TemaDashboard2()) {
                    FEscureceu = lMain->EscurecerTela(true, FHabilitarOverlayClicavel);
                    if (FEscureceu)
                        FAberto = true;
                }
                raise();
            } else if (lMain) {
                // Still holding the dimming of an earlier showing that was never closed.
                FAberto = true;
            }
        } catch (...) {
        }
    }

    ExecutarComPrefixo(QStringLiteral("Erro ao Desabilitar MultLink :"),
                       [this]() { TPZ_Interface::MultLinksInModal(this); });
    if (FOnShow)
        ExecutarComPrefixo(QStringLiteral("Erro no \"onShow\" da tela :"), [&]() { FOnShow(Sender); });
}

void TModalEscurecer::FormClose(QObject *Sender, TCloseAction &Action)
{
    if (FOnClose)
        FOnClose(Sender, Action);
    try {
        Clarear();
    } catch (...) {
    }
}

void TModalEscurecer::Clarear()
{
    // The flags are cleared after the release, so the destructor's call following a normal close
    // does nothing.
    if (FDesabilitarEscurecimento || !FEscureceu || !FAberto)
        return;
    if (IMainFormEscurecer *lMain = MainFormEscurecer()) {
        if (TemaDashboard2()) {
            lMain->EscurecerTela(false, false);
            FAberto = false;
            FEscureceu = false;
        }
    }
}
