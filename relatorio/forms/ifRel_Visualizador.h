#pragma once
#include <QPointer>
#include <functional>
#include <memory>

#include "DateUtils.h"
#include "ExtCtrls.h"
#include "RzCtrls.h"
#include "StdCtrls.h"
#include "relatorio/uTRel_Visualisador.h"

class QProgressBar;
class QStackedLayout;
class TFrm_Search;
class TRelDocumento;
class TRelVisor;
class TTrd_GerarRelatorio;

// The preview of a report as a screen of the main window: the pages under a
// toolbar (print, search, zoom, paging, save as a format, sharing), a warning
// bar and a status bar. It may not close while its pages are being made.
class TfRel_Visualizador : public TForm {
    Q_OBJECT
public:
    explicit TfRel_Visualizador(TComponent *AOwner);
    ~TfRel_Visualizador() override;

    TRelVisor *ppViewer = nullptr;
    TPanel *pnlPreviewBar = nullptr;
    TSpeedButton *spbPreviewPrint = nullptr;
    TSpeedButton *spbSearch = nullptr;
    TSpeedButton *spbPreviewWhole = nullptr;
    TSpeedButton *spbPreviewWidth = nullptr;
    TSpeedButton *spbPreview100Percent = nullptr;
    TSpeedButton *spbPreviewFirst = nullptr;
    TSpeedButton *spbPreviewPrior = nullptr;
    TRzMaskEdit *mskPreviewPage = nullptr;
    TSpeedButton *spbPreviewNext = nullptr;
    TSpeedButton *spbPreviewLast = nullptr;
    TRzMaskEdit *mskPreviewPercentage = nullptr;
    TRzLabel *RzLabel1 = nullptr;
    TComboBox *Cmb_Tipo = nullptr;
    TSpeedButton *spbGeraArquivo = nullptr;
    TSpeedButton *Btn_EnviarViaEMail = nullptr;
    TSpeedButton *Btn_EnviarViaWhatsapp = nullptr;
    TSpeedButton *Btn_EnviarGoogleDrive = nullptr;
    TRzLabel *RzLabel2 = nullptr;
    TPanel *pnlCancelButton = nullptr;
    TPanel *Pnl_Aviso = nullptr;
    TPanel *pnlStatusBar = nullptr;

    QString FRelatorioName;
    TComponent *FDataModule = nullptr;
    TRzPanel *FPanelSearch = nullptr;
    TFrm_Search *FFrameSearch = nullptr;
    bool FReportEmpty = false;
    bool FSearch = false;  // the search controls exist
    bool FCanClose = false;
    TDateTime FInicio = 0;
    TDadosTexto FDadosEmail;
    TDadosTexto FDadosWhats;
    QString FImpressora;
    // The preview's own e-mail road (TVisualizacao::EnviarEmail); shows the e-mail button.
    void SetEnviarEmail(std::function<void()> pEnviar);
    // The background run; none for a report generated on this thread.
    std::unique_ptr<TTrd_GerarRelatorio> FTaskQuery;
    std::function<void()> FEnviarEmail;

    void SetRelatorioNome(const QString &pNome, const QString &pCaption);
    // Generates the whole report here ("compatibility mode") and shows it.
    void SetReport(TRelatorio &pReport);
    // A document whose pages may still be coming.
    void MostrarDocumento(std::shared_ptr<TRelDocumento> pDocumento);
    void CriarPainelPesquisa();
    void SetAviso(const QString &pAviso);
    // The waiting display of a background run: toolbar hidden, closing refused.
    void MostrarAguarde();
    // Loads and generates in the background, with the connections and queries of pVisualizacao.
    void IniciarSegundoPlano(TRelatorio &pReport, const TVisualizacao &pVisualizacao);
    // The message over the window (the waiting label) with the toolbar hidden; closing allowed.
    void MostrarMensagem(const QString &pTexto, const QString &pStatus);
    bool Gerando() const;

    // Where the stored search position puts the panel: blank gives pPadrao, a
    // text that is no number 0, a negative value 0, and the frame stays on the screen.
    static int PosicaoPesquisa(const QString &pGuardado, int pPadrao, int pTela, int pFrame);
    virtual int GetPesquisaLeft() const;
    virtual int GetPesquisaTop() const;
    void SalvarPosicaoPesquisa();
    void AjustarPesquisa();

    // Handlers, by their screen names.
    void FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
    void spbPreviewPrintClick();
    void spbPreviewWholeClick();
    void spbPreviewWidthClick();
    void spbPreview100PercentClick();
    void mskPreviewPercentageKeyPress();
    void mskPreviewPageKeyPress();
    void spbSearchClick();
    void spbGeraArquivoClick();
    // The preview's own e-mail road, else the report in the chosen format, named after it
    // and the moment, handed to the e-mail send form with the caller's HTML text.
    void Btn_EnviarViaEMailClick();
    // The report as a PDF named after it, handed to the Drive send form.
    void Btn_EnviarGoogleDriveClick();
    // The report as a PDF handed to the WhatsApp send form with its name and the caller's text.
    void Btn_EnviarViaWhatsappClick();
    void ppViewerPageChange();
    void ppViewerStatusChange();
    void ppViewerPrintStateChange(bool pOcupado);

    // The file the operator chooses in the save dialog (title, filter, suggested
    // name); empty when cancelled. Tests answer it without a dialog.
    using TEscolherArquivo = std::function<QString(QWidget *, const QString &, const QString &, const QString &)>;
    static TEscolherArquivo &EscolherArquivo();
    // The printer of a print from the preview (the window's own, by default the
    // system's print dialog); false cancels.
    using TEscolherImpressora = std::function<bool(QWidget *, QString &pImpressora)>;
    static TEscolherImpressora &EscolherImpressora();

protected:
    // The dynamic runner's window: the same toolbar, its own texts.
    TfRel_Visualizador(TComponent *AOwner, bool pComAviso);
    void DoClose(TCloseAction &Action) override;
    void wheelEvent(QWheelEvent *AEvent) override;
    // A background run ended: its pages are complete, or there were none, or it failed.
    virtual void AoConcluir(bool pVazio);
    virtual void AoFalhar(const QString &pErro);
    virtual QString TextoVazio() const;
    virtual QString SufixoStatus() const;
    // What a print or an export does while it runs: the dynamic window refuses to close then.
    virtual void Ocupado(bool pOcupado);
    // The alert of a run that took more than three minutes.
    virtual void AlertarConclusao();
    void AlertarSeDemorou(const QString &pAssunto, const QString &pMensagem);

    TLabel *FLabelAguarde = nullptr;
    QProgressBar *FIndicador = nullptr;
    QStackedLayout *FArea = nullptr;
    TRzEdit *FEdLocalizar = nullptr;

private:
    void Construir(bool pComAviso);
    TSpeedButton *Botao(const char *pNome, const QString &pDica, char32_t pGlifo, int pLado = 16);
    void ExibirCompartilhar();
    // One of the three zoom buttons down (the others up) and its zoom shown.
    void Zoom(TSpeedButton *pBotao, int pZoom);
    void PararIndicador();
};
