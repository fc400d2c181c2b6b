#pragma once
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

#include "DateUtils.h"
#include "TAbsDataBase.h"
#include "enums/TExportarRel.h"

class TAbsTransaction;

class TAbsQuery;
class TComponent;
class TRelatorio;

// Texts a preview asks of its caller when it sends the report (an e-mail's
// HTML body, a WhatsApp message's extra text).
using TDadosTexto = std::function<QString()>;

// One preview to open: what the window shows and how its data load.
struct TVisualizacao {
    TRelatorio *Relatorio = nullptr;
    TComponent *DataModule = nullptr;  // released with the window
    QString Caption;                   // numbered
    QString Nome;                      // the normalised title, for file names and messages
    QString Aviso;
    QString Impressora;                // of the window's print; empty: the system's default
    TDadosTexto DadosEmail;
    TDadosTexto DadosWhats;
    QString NomeJanela;                // the window's object name; empty keeps the class's
    // The preview's own e-mail road (a component that mails what it printed); empty: the
    // report's file goes to the messaging service's send form.
    std::function<void()> EnviarEmail;
    // Background: the connections and the caller's queries the worker takes.
    bool SegundoPlano = false;
    QHash<QString, TConexao> Conexoes;
    QList<TAbsQuery *> Queries;
    // The caller's writes, on the worker's default connection before the data open.
    std::function<void(TAbsTransaction *pTransaction)> Antes;
};

// What the previews use of the messaging and alert subsystems: each registers
// its part when it exists; until then the preview hides the buttons it lacks
// and a long run raises no alert.
struct TServicosRelatorio {
    std::function<void(const QString &pArquivo, const QString &pMensagemHtml)> EnviarEmail;
    std::function<void(const QString &pArquivoPdf, const QString &pRelatorioNome, const QString &pTexto)> EnviarWhatsApp;
    std::function<void(const QString &pArquivo)> EnviarGoogleDrive;
    // A report that ended more than three minutes after its window opened, for the current user.
    std::function<void(const QString &pAssunto, const QString &pMensagem, const QString &pMetaData)> RelatorioGerado;
};

// The one road of every report to the screen, a printer or a file. A caller
// hands its report and the data module that owns it; the module then belongs
// to the service, which releases it when the output is done (unless it is an
// IDataModuloRelatorio that asks to be kept).
class TRel_Visualisador {
public:
    TRel_Visualisador() = delete;

    // A preview as a screen of the main window: in the background when the
    // report's data are closed queries or data views, else at once on this thread.
    // Set-up errors are shown; nothing is raised to the caller.
    static void SetReportForm(TRelatorio &pReport, TComponent *pDtMdl, const QString &FormCaption,
                              const QString &pImpressora = QString(), const QString &pAviso = QString(),
                              TDadosTexto pDadosEmail = {}, TDadosTexto pDadosWhats = {});
    static void SetReportForm(TRelatorio &pReport, TComponent *pDtMdl, TComponent *Owner, const QString &FormCaption,
                              const QString &pImpressora);
    static void SetReportFormSingle(TRelatorio &pReport, TComponent *pDtMdl, const QString &FormCaption,
                                    const QString &pAviso = QString(), TDadosTexto pDadosEmail = {},
                                    TDadosTexto pDadosWhats = {});
    // Returns when the modal preview closes.
    static void SetReportFormShowModal(TRelatorio &pReport, TComponent *pDtMdl, const QString &FormCaption);
    // Prints at once; a blank printer is the system's default. Always empty.
    static QString SetReportPrinter(TComponent *pDtMdl, TRelatorio &pReport, const QString &pImpressora);
    // Writes the file and returns its path.
    static QString SetReportFile(TComponent *pDtMdl, TRelatorio &pReport, const QString &pFormCaption,
                                 const QString &pPasta, TExportarRel pFormato);

    // "Relatório: " and the title without its own leading "Relatório de" (or ":", "-").
    static QString SetTitulo(const QString &pTitulo);
    // pNome + " #n", n the smallest from 1 that no open window carries; past 100 a
    // random mark and 101.
    static QString CaptionNumerada(const QString &pNome, const QStringList &pAbertas);
    // A preview as a screen of the main window, named pPrefixo + a random number and
    // captioned pCaption, or pCaption + " - n" when n previews named with pPrefixo already
    // show that caption (the boleto bridge's tabs). Shown at once on this thread.
    static void SetReportFormContado(TRelatorio &pReport, TComponent *pDtMdl, const QString &pCaption,
                                     const QString &pPrefixo, std::function<void()> pEnviarEmail = {});
    // pAbertas: the object name and caption of every open preview.
    static QString CaptionContada(const QString &pCaption, const QString &pPrefixo,
                                  const QList<QPair<QString, QString>> &pAbertas);
    // The printer given, else the workstation's default of PESQUISA.INI (GERAL, IMPRESSORA).
    static QString ImpressoraEscolhida(const QString &pImpressora);
    // The background road takes reports whose data all come from closed queries or data views.
    static bool CaminhoSegundoPlano(TRelatorio &pReport);
    // The connections and queries of a background run.
    static void PrepararSegundoPlano(TRelatorio &pReport, TVisualizacao &pVisualizacao);
    // The export's file: folder (blank: the temporary folder) + the caption without
    // special characters + "ddmmyyhhmmss" + the format's extension. The name is
    // claimed on disk: a second file in the same second gets " (2)", " (3)"...
    static QString NomeArquivo(const QString &pPasta, const QString &pFormCaption, TExportarRel pFormato,
                               TDateTime pMomento);
    // A file name in a folder, claimed on disk (numbered when taken); only pNome's last component counts.
    static QString ArquivoLivre(const QString &pPasta, const QString &pNome);
    // Excel outputs get white detail bands, as the spreadsheet's cells would show the stripes.
    static void PrepararFormato(TRelatorio &pReport, TExportarRel pFormato);
    // Frees the module unless it is an IDataModuloRelatorio that asks to be kept.
    static void LiberarDataModule(TComponent *pDtMdl);

    // The windows, installed by the screens' library at start.
    struct TJanelas {
        std::function<void(const TVisualizacao &)> Abrir;
        std::function<void(const TVisualizacao &)> AbrirModal;
        std::function<QStringList()> CaptionsAbertas;
        // The object name and caption of every open preview.
        std::function<QList<QPair<QString, QString>>()> JanelasAbertas;
    };
    static void SetJanelas(TJanelas pJanelas);
    static const TJanelas &Janelas();
    static TServicosRelatorio &Servicos();
};
