/*
 * Joins the report services that know no widgets to the windows that show their results. Instalar
 * gives TRel_Visualisador its callbacks and TRel_VisualizadorDinamico its executor, and from then
 * on a request to either one ends in a window built here. Ordinary previews pass through Hospedar
 * to live in the main window, while modal ones are shown directly and freed on closing.
 */
#include "relatorio/forms/uTRel_JanelasRelatorio.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include "TForm.h"
#include "TPZ_Interface.h"
#include "relatorio/forms/ifRel_Visualizador.h"
#include "relatorio/forms/ifRel_VisualizadorDinamicoBackground.h"
#include "relatorio/uTRel_Visualisador.h"
#include "relatorio/uTRel_VisualizadorDinamico.h"
#include "reports/TRelatorio.h"
#include "uT_TipoComumInterface.h"

QStringList TJanelasRelatorio::CaptionsAbertas()
{
    QStringList l;
    for (QWidget *w : QApplication::allWidgets())
        if (auto *f = qobject_cast<TForm *>(w))
            l << f->Caption();
    return l;
}

void TJanelasRelatorio::Hospedar(TForm *pTela, const QMetaObject *pClasse)
{
    auto *lMain = dynamic_cast<IMainForm *>(Application().MainForm());
    if (lMain) {
        // The main window keeps the screen's variable and empties it when the screen goes:
        // a slot of its own, freed after that.
        auto **lVariavel = new TForm *(pTela);
        try {
            lMain->ShowForm(lVariavel, pClasse);
        } catch (const std::exception &E) {
            TPZ_Interface::ExceptionShow(nullptr, E);
        }
        // destroyed is emitted by QObject's own destructor, after the destructors of the form
        // classes have run, so the slot is still valid while they do.
        QObject::connect(pTela, &QObject::destroyed, [lVariavel] { delete lVariavel; });
    }
    // Reached without a main window and after a refusal too; a screen that ShowForm already made
    // visible is left as it is.
    if (!pTela->isVisible())
        pTela->Show();
}

void TJanelasRelatorio::Instalar()
{
    TRel_Visualisador::TJanelas j;
    j.CaptionsAbertas = [] { return CaptionsAbertas(); };
    j.JanelasAbertas = [] {
        QList<QPair<QString, QString>> l;
        for (QWidget *w : QApplication::allWidgets())
            if (auto *f = qobject_cast<TfRel_Visualizador *>(w))
                l.append({f->objectName(), f->Caption()});
        return l;
    };
    j.Abrir = [](const TVisualizacao &v) {
        auto *w = TComponent::Create<TfRel_Visualizador>(&Application());
        w->SetRelatorioNome(v.Nome, v.Caption);
        w->FDadosEmail = v.DadosEmail;
        w->FDadosWhats = v.DadosWhats;
        // An empty function would replace the window's own sender, so it is set just when one is
        // given.
        if (v.EnviarEmail)
            w->SetEnviarEmail(v.EnviarEmail);
        w->FImpressora = v.Impressora;
        if (!v.NomeJanela.isEmpty())
            w->setObjectName(v.NomeJanela);
        w->FDataModule = v.DataModule;
        w->SetAviso(v.Aviso);
        // The waiting notice is set before hosting, so the window first appears with it; the work
        // itself starts once the window is hosted.
        if (v.SegundoPlano)
            w->MostrarAguarde();
        Hospedar(w, &TfRel_Visualizador::staticMetaObject);
        // Both branches dereference v.Relatorio, so the request must carry a report.
        if (v.SegundoPlano)
            w->IniciarSegundoPlano(*v.Relatorio, v);
        else
            w->SetReport(*v.Relatorio);
    };
    j.AbrirModal = [](const TVisualizacao &v) {
        // ShowModal returns when the window closes, and the unique_ptr then frees it, also when
        // something here throws.
        std::unique_ptr<TfRel_Visualizador> w(TComponent::Create<TfRel_Visualizador>(&Application()));
        TPZ_Interface::SetupInterface(w.get());
        w->SetCaption(v.Caption);
        w->FDataModule = v.DataModule;
        // The available geometry leaves out the space of task bars and docks.
        if (QScreen *s = QGuiApplication::primaryScreen())
            w->resize(s->availableGeometry().size());
        w->SetReport(*v.Relatorio);
        w->ShowModal();
    };
    TRel_Visualisador::SetJanelas(std::move(j));
    TRel_VisualizadorDinamico::SetExecutor([](qint32 pId, const QStringList &pNomes, const std::vector<Variant> &pValores,
                                              const QString &pCaption, const TOnBeforeExecute &pAntes,
                                              const QString &pImpressora) {
        TRel_VisualizadorDinamicoBackground::SetReportForm(pId, pNomes, pValores, pCaption, pAntes, pImpressora);
    });
}
