#include "ZelnarUi.h"
#include "ui/layout/themes/uTOtr_LegendaConfig.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include "TForm.h"
#include "TOtr_OnClickSecurity.h"
#include "TPZ_Interface.h"
#include "T_CopyClipboardUtils.h"

namespace {

class TFechaDialogos : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *AObjeto, QEvent *AEvento) override
    {
        if (AEvento->type() == QEvent::Show && AObjeto->isWidgetType()) {
            auto *w = static_cast<QWidget *>(AObjeto);
            if (w->isWindow() && w->windowModality() != Qt::NonModal) {
                QPointer<QWidget> lJanela(w);
                QTimer::singleShot(0, w, [lJanela]() {
                    if (lJanela)
                        lJanela->close();
                });
            }
        }
        return false;
    }
};

}  // namespace

void InicializarZelnarUi()
{
    // What a handler throws reaches the application's handler from here on.
    Application();
    // The click guard's blocked-form list exists before any form is set up.
    TOtr_OnClickSecurity::INICIALIZAR();
    TPZ_Interface::INICIALIZAR();
    TPZ_Interface::InstalarMensagens();
    // Every screen made by CreateForm: the shared keys and the focus colour.
    TPZ_Interface::InstalarTecladoECores();
    // Read-only texts of any screen can be copied by double-click.
    T_CopyClipboardUtils::Instalar();
    // Colour-legend swatches get their gear after each set-up, in the background.
    TPZ_Interface::EtapasSetup().AgendarLegendas = [](TForm *f) { uTOtr_LegendaConfig::CreateComponentsTask(f); };
}

void InstalarDialogosSemOperador()
{
    static TFechaDialogos *lFiltro = nullptr;
    if (!lFiltro && qApp) {
        lFiltro = new TFechaDialogos(qApp);
        qApp->installEventFilter(lFiltro);
    }
}
