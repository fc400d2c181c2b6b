/*
 * Shows a generated report page by page in a window with a toolbar, and prints it, saves it in a
 * chosen format, searches it or hands it to a registered sending service. A report arrives either
 * through SetReport, which builds it before returning, or through IniciarSegundoPlano, which
 * starts a worker whose callbacks deliver the document, its pages and the end of the run. The
 * viewer widget holds the document and the printing and export handlers read it from there, going
 * on only once it is concluded. FCanClose decides whether the window may close, and the current
 * page of FArea tells whether the pages or a message is on view. The presence of FTaskQuery marks
 * a background run and changes the texts shown. The search panel is made only after a report with
 * data is ready.
 */
#include "relatorio/forms/ifRel_Visualizador.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QUuid>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "SysUtils.h"
#include "TDadosGerais.h"
#include "TGlifos.h"
#include "TPZ_Sistema.h"
#include "TPZ_String.h"
#include "iFrm_Localizar.h"
#include "login/uT_PesquisaIni.h"
#include "relatorio/forms/TRelVisor.h"
#include "relatorio/uTTrd_GerarRelatorio.h"
#include "reports/TRelDocumento.h"
#include "reports/TRelGerador.h"
#include "reports/TRelSaida.h"
#include "reports/TRelSaidaPDF.h"
#include "reports/TRelatorio.h"
#include "enums/TExportarRel.h"

namespace {

// "Pdf (*.pdf)|*.pdf": the caption part is the filter Qt's dialog takes.
QString FiltroQt(const char *pFiltro)
{
    return QString::fromLatin1(pFiltro).section(QLatin1Char('|'), 0, 0);
}

QString Digitos(const QString &pTexto)
{
    // Both masked edits are read through this before conversion, since their text may hold more
    // than the number, as the percentage mask does with its " %".
    return TPZ_String::GetNumber(pTexto);
}

}  // namespace

// Hands out a reference to one function shared by all viewers, so assigning to it replaces the
// save dialog everywhere. An empty result means the user gave up.
TfRel_Visualizador::TEscolherArquivo &TfRel_Visualizador::EscolherArquivo()
{
    static TEscolherArquivo f = [](QWidget *pPai, const QString &pTitulo, const QString &pFiltro,
                                   const QString &pSugestao) {
        return QFileDialog::getSaveFileName(pPai, pTitulo, pSugestao, pFiltro);
    };
    return f;
}

// Shared and replaceable in the same way as EscolherArquivo. pImpressora goes in as the printer to
// preselect and comes out as the one chosen; on false it is left as it was.
TfRel_Visualizador::TEscolherImpressora &TfRel_Visualizador::EscolherImpressora()
{
    static TEscolherImpressora f = [](QWidget *pPai, QString &pImpressora) {
        QPrinter lPrinter;
        // With no name given, the dialog starts from the printer QPrinter picks by itself.
        if (!pImpressora.isEmpty())
            lPrinter.setPrinterName(pImpressora);
        QPrintDialog d(&lPrinter, pPai);
        if (d.exec() != QDialog::Accepted)
            return false;
        pImpressora = lPrinter.printerName();
        return true;
    };
    return f;
}

TfRel_Visualizador::TfRel_Visualizador(TComponent *AOwner) : TfRel_Visualizador(AOwner, true) {}

// Without pComAviso the notice panel is not built, which is why SetAviso tests for it first.
TfRel_Visualizador::TfRel_Visualizador(TComponent *AOwner, bool pComAviso) : TForm(AOwner)
{
    Construir(pComAviso);
}

TfRel_Visualizador::~TfRel_Visualizador()
{
    // The run reads the report and the data module: it ends before they go.
    FTaskQuery.reset();
    // The position is read from the panel itself, so it has to be saved before DestroyComponents
    // takes the panel away.
    if (FSearch)
        SalvarPosicaoPesquisa();
    TRel_Visualisador::LiberarDataModule(FDataModule);
    FDataModule = nullptr;
    // Done here rather than left to the base class: the handlers of these controls capture this
    // form, and its members still exist at this point.
    DestroyComponents();
}

// Appends to the end of the bar's layout, so the order of the calls in Construir is the order of
// the buttons from left to right. The bar and its layout must exist before the first call.
TSpeedButton *TfRel_Visualizador::Botao(const char *pNome, const QString &pDica, char32_t pGlifo, int pLado)
{
    auto *b = new TSpeedButton(this, pnlPreviewBar);
    b->SetName(QLatin1String(pNome));
    b->setObjectName(QLatin1String(pNome));
    b->setToolTip(pDica);
    b->SetHint(pDica);
    b->setIcon(TGlifos::Glifo(pGlifo, pLado, Qt::black));
    b->setIconSize(QSize(pLado, pLado));
    b->setAutoRaise(true);
    b->setMinimumSize(24, 24);
    b->SetTag(-701);
    pnlPreviewBar->layout()->addWidget(b);
    return b;
}

// Builds the window from top to bottom (bar, notice, centre, status bar) and connects the handlers
// once every control they use exists.
void TfRel_Visualizador::Construir(bool pComAviso)
{
    setObjectName(QStringLiteral("fRel_Visualizador"));
    SetCaption(QStringLiteral("Visualizador de Relatórios"));
    resize(1084, 712);
    // The form gets the keys before the focused control does, which FormKeyDown needs for its
    // shortcuts.
    SetKeyPreview(true);
    // The starting point for AlertarSeDemorou: the time is counted from the building of the
    // window, not from the start of the worker.
    FInicio = Now();
    auto *lRaiz = new QVBoxLayout(this);
    lRaiz->setContentsMargins(0, 0, 0, 0);
    lRaiz->setSpacing(0);

    pnlPreviewBar = new TPanel(this, this);
    pnlPreviewBar->SetName(QStringLiteral("pnlPreviewBar"));
    pnlPreviewBar->setObjectName(QStringLiteral("pnlPreviewBar"));
    pnlPreviewBar->SetBevelOuter(bvNone);
    pnlPreviewBar->setMinimumHeight(32);
    pnlPreviewBar->setFocusPolicy(Qt::StrongFocus);
    auto *lBarra = new QHBoxLayout(pnlPreviewBar);
    lBarra->setContentsMargins(4, 2, 4, 2);
    lBarra->setSpacing(3);
    // The free icon font's nearest pictures: whole page, 100 % and save have no glyph of their own there.
    spbPreviewPrint = Botao("spbPreviewPrint", QStringLiteral("Imprimir"), 0xF02F);
    spbSearch = Botao("spbSearch", QStringLiteral("Pesquisar"), 0xF002);
    spbSearch->setCheckable(true);
    spbPreviewWhole = Botao("spbPreviewWhole", QStringLiteral("Página Inteira"), 0xF0B2);
    spbPreviewWidth = Botao("spbPreviewWidth", QStringLiteral("Largura Total"), 0xF07E);
    spbPreview100Percent = Botao("spbPreview100Percent", QStringLiteral("100 %"), 0xF00E);
    for (TSpeedButton *b : {spbPreviewWhole, spbPreviewWidth, spbPreview100Percent})
        b->setCheckable(true);
    // The width button starts pressed because MostrarDocumento opens each document at page width.
    spbPreviewWidth->setChecked(true);
    spbPreviewFirst = Botao("spbPreviewFirst", QStringLiteral("Primeira Página"), 0xF100);
    spbPreviewPrior = Botao("spbPreviewPrior", QStringLiteral("Página Anterior"), 0xF104);
    mskPreviewPage = new TRzMaskEdit(this, pnlPreviewBar);
    mskPreviewPage->SetName(QStringLiteral("mskPreviewPage"));
    mskPreviewPage->setObjectName(QStringLiteral("mskPreviewPage"));
    // In Delphi's mask syntax: up to five optional digits, literals left out of the value, blanks
    // shown as spaces.
    mskPreviewPage->SetEditMask(QStringLiteral("!99999;0; "));
    mskPreviewPage->setMaxLength(5);
    mskPreviewPage->setMinimumWidth(37);
    mskPreviewPage->setMaximumWidth(60);
    // Focus comes by mouse only, so Tab does not stop in the edit.
    mskPreviewPage->setFocusPolicy(Qt::ClickFocus);
    lBarra->addWidget(mskPreviewPage);
    spbPreviewNext = Botao("spbPreviewNext", QStringLiteral("Próxima Página"), 0xF105);
    spbPreviewLast = Botao("spbPreviewLast", QStringLiteral("Última Página"), 0xF101);
    mskPreviewPercentage = new TRzMaskEdit(this, pnlPreviewBar);
    mskPreviewPercentage->SetName(QStringLiteral("mskPreviewPercentage"));
    mskPreviewPercentage->setObjectName(QStringLiteral("mskPreviewPercentage"));
    mskPreviewPercentage->SetEditMask(QStringLiteral("!999 %;0; "));
    mskPreviewPercentage->setMinimumWidth(50);
    mskPreviewPercentage->setMaximumWidth(70);
    mskPreviewPercentage->setFocusPolicy(Qt::ClickFocus);
    lBarra->addWidget(mskPreviewPercentage);
    RzLabel1 = new TRzLabel(this, pnlPreviewBar);
    RzLabel1->SetName(QStringLiteral("RzLabel1"));
    RzLabel1->setObjectName(QStringLiteral("RzLabel1"));
    RzLabel1->SetCaption(QStringLiteral("Compartilhar por:"));
    RzLabel1->SetTag(-1);
    lBarra->addWidget(RzLabel1);
    Cmb_Tipo = new TComboBox(this, pnlPreviewBar);
    Cmb_Tipo->SetName(QStringLiteral("Cmb_Tipo"));
    Cmb_Tipo->setObjectName(QStringLiteral("Cmb_Tipo"));
    Cmb_Tipo->SetStyle(csDropDownList);
    Cmb_Tipo->setMinimumWidth(85);
    // The items follow the order of the enum, so the handlers can cast the item index straight to
    // TExportarRel. Sorting or skipping items here would export in the wrong format.
    for (int i = 0; i < EnumCount<TExportarRel>(); ++i)
        Cmb_Tipo->addItem(QString::fromUtf8(TRelSaida::Formato(TExportarRel(i)).Titulo));
    Cmb_Tipo->SetItemIndex(0);
    lBarra->addWidget(Cmb_Tipo);
    spbGeraArquivo = Botao("spbGeraArquivo", QStringLiteral("Salvar"), 0xF0C7, 19);
    Btn_EnviarViaEMail = Botao("Btn_EnviarViaEMail", QStringLiteral("Email"), 0xF0E0, 19);
    Btn_EnviarViaWhatsapp = Botao("Btn_EnviarViaWhatsapp", QStringLiteral("WhatsApp"), 0xF232, 19);
    Btn_EnviarGoogleDrive = Botao("Btn_EnviarGoogleDrive", QStringLiteral("Google Drive"), 0xF1A0, 19);
    RzLabel2 = new TRzLabel(this, pnlPreviewBar);
    RzLabel2->SetName(QStringLiteral("RzLabel2"));
    RzLabel2->setObjectName(QStringLiteral("RzLabel2"));
    RzLabel2->SetCaption(QStringLiteral("Google Drive"));
    RzLabel2->SetTag(-1);
    RzLabel2->setCursor(Qt::PointingHandCursor);
    lBarra->addWidget(RzLabel2);
    lBarra->addStretch(1);
    pnlCancelButton = new TPanel(this, pnlPreviewBar);
    pnlCancelButton->SetName(QStringLiteral("pnlCancelButton"));
    pnlCancelButton->setObjectName(QStringLiteral("pnlCancelButton"));
    pnlCancelButton->SetBevelOuter(bvNone);
    pnlCancelButton->setFixedWidth(64);
    lBarra->addWidget(pnlCancelButton);
    lRaiz->addWidget(pnlPreviewBar);

    // Placed between the bar and the pages, and hidden until SetAviso brings a text, so it takes
    // no height before that.
    if (pComAviso) {
        Pnl_Aviso = new TPanel(this, this);
        Pnl_Aviso->SetName(QStringLiteral("Pnl_Aviso"));
        Pnl_Aviso->setObjectName(QStringLiteral("Pnl_Aviso"));
        Pnl_Aviso->SetBevelOuter(bvNone);
        Pnl_Aviso->SetColor(TColor(0x0060A4F4));
        Pnl_Aviso->Font().SetName(QStringLiteral("Segoe UI Semibold"));
        Pnl_Aviso->Font().SetSize(9);
        Pnl_Aviso->Font().SetColor(clWhite);
        Pnl_Aviso->SetCaption(QStringLiteral("Mensagem de Aviso"));
        Pnl_Aviso->setMinimumHeight(33);
        Pnl_Aviso->SetTag(-2);
        Pnl_Aviso->setVisible(false);
        lRaiz->addWidget(Pnl_Aviso);
    }

    auto *lCentro = new QWidget(this);
    // One of two pages is on view at a time: the viewer, or the label used for waiting, empty and
    // error texts. The first one added, the viewer, is current at the start.
    FArea = new QStackedLayout(lCentro);
    ppViewer = new TRelVisor(lCentro);
    FArea->addWidget(ppViewer);
    FLabelAguarde = new TLabel(this, lCentro);
    FLabelAguarde->setObjectName(QStringLiteral("Lbl_Aguarde"));
    FLabelAguarde->setAlignment(Qt::AlignCenter);
    FLabelAguarde->setWordWrap(true);
    FLabelAguarde->Font().SetSize(30);
    FLabelAguarde->setAutoFillBackground(true);
    FArea->addWidget(FLabelAguarde);
    // The stretch factor gives the centre all the height the bars do not need.
    lRaiz->addWidget(lCentro, 1);

    pnlStatusBar = new TPanel(this, this);
    pnlStatusBar->SetName(QStringLiteral("pnlStatusBar"));
    pnlStatusBar->setObjectName(QStringLiteral("pnlStatusBar"));
    pnlStatusBar->SetBevelOuter(bvLowered);
    pnlStatusBar->SetCaptionAlignment(taLeftJustify);
    pnlStatusBar->setMinimumHeight(20);
    pnlStatusBar->setFocusPolicy(Qt::StrongFocus);
    // The caption's label exists before the window shows, so later texts appear.
    pnlStatusBar->SetCaption(QString());
    lRaiz->addWidget(pnlStatusBar);

    // Adapts a member function without arguments to OnClick, which passes a sender that these
    // handlers do not use.
    const auto Ligar = [this](TSpeedButton *b, void (TfRel_Visualizador::*m)()) {
        b->OnClick = [this, m](QObject *) { (this->*m)(); };
    };
    Ligar(spbPreviewPrint, &TfRel_Visualizador::spbPreviewPrintClick);
    Ligar(spbPreviewWhole, &TfRel_Visualizador::spbPreviewWholeClick);
    Ligar(spbPreviewWidth, &TfRel_Visualizador::spbPreviewWidthClick);
    Ligar(spbPreview100Percent, &TfRel_Visualizador::spbPreview100PercentClick);
    Ligar(spbSearch, &TfRel_Visualizador::spbSearchClick);
    Ligar(spbGeraArquivo, &TfRel_Visualizador::spbGeraArquivoClick);
    Ligar(Btn_EnviarViaEMail, &TfRel_Visualizador::Btn_EnviarViaEMailClick);
    Ligar(Btn_EnviarGoogleDrive, &TfRel_Visualizador::Btn_EnviarGoogleDriveClick);
    spbPreviewFirst->OnClick = [this](QObject *) { ppViewer->FirstPage(); };
    spbPreviewPrior->OnClick = [this](QObject *) { ppViewer->PriorPage(); };
    spbPreviewNext->OnClick = [this](QObject *) { ppViewer->NextPage(); };
    spbPreviewLast->OnClick = [this](QObject *) { ppViewer->LastPage(); };
    Ligar(Btn_EnviarViaWhatsapp, &TfRel_Visualizador::Btn_EnviarViaWhatsappClick);
    // A typed percentage or page number takes effect on Enter, not at each key, whatever the
    // handlers are called.
    connect(mskPreviewPercentage, &QLineEdit::returnPressed, this,
            [this] { DispararEvento([this] { mskPreviewPercentageKeyPress(); }); });
    connect(mskPreviewPage, &QLineEdit::returnPressed, this,
            [this] { DispararEvento([this] { mskPreviewPageKeyPress(); }); });
    connect(ppViewer, &TRelVisor::PageChange, this, [this] { ppViewerPageChange(); });
    connect(ppViewer, &TRelVisor::StatusChange, this, [this] { ppViewerStatusChange(); });
    OnKeyDown = [this](QObject *s, int &k, Qt::KeyboardModifiers m) { FormKeyDown(s, k, m); };
    // The single gate for closing: SetReport, MostrarMensagem and AoConcluir open it once the run
    // has ended, well or badly.
    OnCloseQuery = [this](QObject *, bool &pPode) { pPode = FCanClose; };
    ExibirCompartilhar();
}

void TfRel_Visualizador::ExibirCompartilhar()
{
    // Sending belongs to the messaging subsystem: only what it registered is offered.
    const TServicosRelatorio &s = TRel_Visualisador::Servicos();
    // The form's own sender is enough to offer e-mail, even when no service is registered.
    // Everything is worked out anew here, so this can run again after a change of sender.
    Btn_EnviarViaEMail->setVisible(s.EnviarEmail || FEnviarEmail);
    Btn_EnviarViaWhatsapp->setVisible(bool(s.EnviarWhatsApp));
    Btn_EnviarGoogleDrive->setVisible(bool(s.EnviarGoogleDrive));
    RzLabel2->setVisible(bool(s.EnviarGoogleDrive));
    RzLabel1->setVisible(s.EnviarEmail || FEnviarEmail || s.EnviarWhatsApp || s.EnviarGoogleDrive);
}

// A function given here takes precedence over the registered e-mail service in
// Btn_EnviarViaEMailClick; an empty one brings the service back.
void TfRel_Visualizador::SetEnviarEmail(std::function<void()> pEnviar)
{
    FEnviarEmail = std::move(pEnviar);
    ExibirCompartilhar();
}

// The name is the base of the exported file names, while the caption appears in the title and in
// the completion alert.
void TfRel_Visualizador::SetRelatorioNome(const QString &pNome, const QString &pCaption)
{
    FRelatorioName = pNome;
    SetCaption(pCaption);
}

// An empty text is ignored: it neither clears nor hides a notice already on show.
void TfRel_Visualizador::SetAviso(const QString &pAviso)
{
    if (!Pnl_Aviso || pAviso.isEmpty())
        return;
    Pnl_Aviso->SetCaption(pAviso);
    Pnl_Aviso->setVisible(true);
}

// False both when there is no document and when the document is finished, so it does not by itself
// prove that there is something to print.
bool TfRel_Visualizador::Gerando() const
{
    return ppViewer->Documento() && !ppViewer->Documento()->Concluido();
}

// Also runs for a document still growing, when the first page of a background run arrives; Gerando
// then keeps the export controls disabled until AoConcluir.
void TfRel_Visualizador::MostrarDocumento(std::shared_ptr<TRelDocumento> pDocumento)
{
    ppViewer->SetDocumento(std::move(pDocumento));
    FArea->setCurrentWidget(ppViewer);
    pnlPreviewBar->setVisible(true);
    ppViewer->SetZoomSetting(TRelVisor::zsPageWidth);
    // Read back from the viewer after the zoom is set, since page width fixes the percentage only
    // through a calculation.
    mskPreviewPercentage->setText(QString::number(ppViewer->CalculatedZoom()));
    ppViewerPrintStateChange(Gerando());
}

// Opens the data, tests it and lays out every page before returning. FTaskQuery is not set on this
// path, which is what selects the compatibility texts.
void TfRel_Visualizador::SetReport(TRelatorio &pReport)
{
    try {
        TRelGerador g(pReport);
        // The data is opened ahead of Gerar so that an empty report can be recognised without
        // laying out any page.
        g.AbrirDados();
        TRelPipeline *lPrincipal = pReport.PipelinePorNome(pReport.Corpo().Pipeline());
        // Only the pipeline of the body counts. A report whose body has none is generated as
        // usual, while a pipeline without a dataset is treated as empty.
        if (lPrincipal && (!lPrincipal->DataSet() || lPrincipal->DataSet()->IsEmpty())) {
            FReportEmpty = true;
            MostrarMensagem(TextoVazio(), QStringLiteral("Concluido (modo compatibilidade)"));
            for (QWidget *w : findChildren<QWidget *>())
                if (w != FLabelAguarde && w->parentWidget() != FLabelAguarde)
                    w->setEnabled(false);
            return;
        }
        MostrarDocumento(g.Gerar());
    } catch (...) {
        // The exception goes on to the caller, but the window must be closable first, or a failed
        // report would leave it stuck open.
        FCanClose = true;
        throw;
    }
    FCanClose = true;
    // Not reached for an empty report, which therefore has no search panel; the search code tests
    // FPanelSearch for that reason.
    CriarPainelPesquisa();
    ppViewerStatusChange();
}

// The toolbar is hidden for the wait, which also puts FormKeyDown in its restricted mode where
// Escape is the only key handled.
void TfRel_Visualizador::MostrarAguarde()
{
    FLabelAguarde->SetCaption(QStringLiteral("Gerando relatório por favor aguarde"));
    FArea->setCurrentWidget(FLabelAguarde);
    pnlPreviewBar->setVisible(false);
    if (!FIndicador) {
        FIndicador = new QProgressBar(this);
        FIndicador->setObjectName(QStringLiteral("Ind_Aguarde"));
        FIndicador->setRange(0, 0);  // busy, no measure
        FIndicador->setTextVisible(false);
        FIndicador->setFixedSize(120, 12);
    }
    // Centred across and 200 pixels above the middle, but never above the top edge. At 1084 by 712
    // with a bar 120 wide this gives x = 542 - 60 = 482 and y = 356 - 200 = 156; below 400 high, y
    // stays 0.
    FIndicador->move(int(width() / 2 - FIndicador->width() / 2), qMax(0, int(height() / 2 - 200)));
    FIndicador->show();
    // The indicator is a child of the form and not of FArea, so it has to be lifted over the label
    // that fills the centre.
    FIndicador->raise();
}

// May be called repeatedly: the first page and the end of the run both do so. Clearing the pointer
// makes the second call do nothing and lets MostrarAguarde create a new indicator.
void TfRel_Visualizador::PararIndicador()
{
    if (FIndicador) {
        // Hidden at once because deleteLater destroys it only when control returns to the event
        // loop.
        FIndicador->hide();
        FIndicador->deleteLater();
        FIndicador = nullptr;
    }
}

// The final state of a run that has no pages to show. With the toolbar hidden and FCanClose true,
// Escape closes the window.
void TfRel_Visualizador::MostrarMensagem(const QString &pTexto, const QString &pStatus)
{
    PararIndicador();
    FLabelAguarde->SetCaption(pTexto);
    FArea->setCurrentWidget(FLabelAguarde);
    pnlPreviewBar->setVisible(false);
    // This text stays, because ppViewerStatusChange writes to the bar only while the viewer is the
    // current page.
    pnlStatusBar->SetCaption(pStatus);
    FCanClose = true;
    update();
}

// Returns while the worker is still running, so pReport has to outlive the run. The callbacks and
// inputs are all set before start, since the worker may use them from its first moment.
void TfRel_Visualizador::IniciarSegundoPlano(TRelatorio &pReport, const TVisualizacao &pVisualizacao)
{
    MostrarAguarde();
    FTaskQuery = std::make_unique<TTrd_GerarRelatorio>(pReport, this);
    FTaskQuery->FConexoes = pVisualizacao.Conexoes;
    FTaskQuery->FQueries = pVisualizacao.Queries;
    FTaskQuery->FAntes = pVisualizacao.Antes;
    // The user is read here, before the worker starts, and only the ID is handed over. Without a
    // current user the field keeps its initial value.
    if (DadosGerais && DadosGerais->UsuarioAtual())
        FTaskQuery->FUsuarioID = DadosGerais->UsuarioAtual()->ID;
    // The callbacks hold this guarded pointer, which turns null when the form is destroyed, and
    // test it before touching the form.
    QPointer<TfRel_Visualizador> lEu(this);
    // The viewer receives the document here, but the waiting text stays on view until the first
    // page arrives.
    FTaskQuery->FIniciar = [lEu](std::shared_ptr<TRelDocumento> d) {
        if (lEu)
            lEu->ppViewer->SetDocumento(std::move(d));
    };
    FTaskQuery->FPagina = [lEu](int p) {
        if (!lEu)
            return;
        // The first page is shown as soon as it is laid out; the toolbar waits for the last to print or save.
        if (p == 0) {
            lEu->PararIndicador();
            // The same document is given back to bring the viewer forward and set the zoom.
            // FCanClose is not touched, so the window still refuses to close.
            lEu->MostrarDocumento(lEu->ppViewer->Documento());
        }
        lEu->ppViewer->Atualizar();
    };
    FTaskQuery->FFinish = [lEu](bool pVazio) {
        if (lEu)
            DispararEvento([&] { lEu->AoConcluir(pVazio); });
    };
    FTaskQuery->FFinishError = [lEu](const QString &e) {
        if (lEu)
            DispararEvento([&] { lEu->AoFalhar(e); });
    };
    // Paints the waiting text now and lets pending events through before the worker starts. User
    // input is held back so that no click or key is handled halfway through this method.
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    FTaskQuery->start();
}

// The two texts differ only in their accents; which one appears depends on whether the run was in
// the background.
QString TfRel_Visualizador::TextoVazio() const
{
    return FTaskQuery ? QStringLiteral("O relatório nao retornou nenhuma informacao com os filtros selecionados.")
                      : QStringLiteral("O relatório não retornou nenhuma informação com os filtros selecionados.");
}

QString TfRel_Visualizador::SufixoStatus() const
{
    return FTaskQuery ? QString() : QStringLiteral(" (Modo de Compatibilidade)");
}

// The end of a background run that raised no error. The window becomes closable before anything
// else is tried, so a failure further down cannot lock it.
void TfRel_Visualizador::AoConcluir(bool pVazio)
{
    PararIndicador();
    FReportEmpty = pVazio;
    FCanClose = true;
    if (pVazio) {
        MostrarMensagem(TextoVazio(), QStringLiteral("Concluido em Segundo Plano"));
        return;
    }
    try {
        // Usually the first page has already brought the viewer forward. Calling MostrarDocumento
        // again would put the zoom back to page width and undo what the user chose meanwhile.
        if (FArea->currentWidget() != ppViewer)
            MostrarDocumento(ppViewer->Documento());
        ppViewer->Atualizar();
        // The controls kept disabled since the first page are released here.
        ppViewerPrintStateChange(false);
        CriarPainelPesquisa();
        if (pnlPreviewBar->isVisible())
            pnlPreviewBar->setFocus();
        AlertarConclusao();
    } catch (...) {
        // The pages give way to an error text and the exception still travels on, to be dealt with
        // by the caller.
        MostrarMensagem(QStringLiteral("Erro critico ao gerar relatorio, contacte a zelnar sistemas!"),
                        QStringLiteral("Relatorio incompativel com o modo gerado!"));
        throw;
    }
}

// The error text takes the place of any pages already on view, and MostrarMensagem stops the
// indicator and allows closing.
void TfRel_Visualizador::AoFalhar(const QString &pErro)
{
    MostrarMensagem(QStringLiteral("O relatório gerou o seguinte erro:") + pErro, QString());
}

void TfRel_Visualizador::AlertarConclusao()
{
    AlertarSeDemorou(QStringLiteral("Relatórios Concluído"),
                     QStringLiteral("Relatorio ") + Caption() + QStringLiteral(" gerado com sucesso."));
}

void TfRel_Visualizador::AlertarSeDemorou(const QString &pAssunto, const QString &pMensagem)
{
    // Empty when nobody registered for the alert. Otherwise 3 / 1440 of a day, about 0.00208, is
    // the limit: a run of two minutes sends nothing, one of four minutes does.
    const auto &lAlerta = TRel_Visualisador::Servicos().RelatorioGerado;
    // Three minutes, in days.
    if (!lAlerta || FInicio + 3.0 / (24 * 60) >= Now())
        return;
    // The caption is wrapped in an array so that Qt does the quoting and escaping, then the
    // brackets are cut off. For Vendas the array is ["Vendas"], 10 bytes; the 8 from position 1
    // are "Vendas" with its quotes, giving {"relatorio" : "Vendas"}.
    const QByteArray lTexto = QJsonDocument(QJsonArray{Caption()}).toJson(QJsonDocument::Compact);
    lAlerta(pAssunto, pMensagem, QStringLiteral("{\"relatorio\" : ") + QString::fromUtf8(lTexto.mid(1, lTexto.size() - 2)) +
                                     QLatin1Char('}'));
}

void TfRel_Visualizador::DoClose(TCloseAction &Action)
{
    // Every road to closing asks first, as Delphi's Close does: pages still being made keep the window.
    if (!CloseQuery()) {
        Action = caNone;
        return;
    }
    TForm::DoClose(Action);
    // An accepted close frees the form instead of hiding it, so pointers to it are no longer valid
    // afterwards. A close handler that answered caNone is respected.
    if (Action != caNone)
        Action = caFree;
}

void TfRel_Visualizador::wheelEvent(QWheelEvent *AEvent)
{
    // Only the direction of the wheel is used; each event moves a fixed 35, however far the wheel
    // turned.
    ppViewer->VerticalScroll(AEvent->angleDelta().y() > 0 ? 35 : -35);
}

// ---- toolbar ---------------------------------------------------------------------

void TfRel_Visualizador::Zoom(TSpeedButton *pBotao, int pZoom)
{
    // Keeps the three buttons exclusive. A click on the one already pressed would release it, and
    // this presses it again.
    for (TSpeedButton *b : {spbPreviewWhole, spbPreviewWidth, spbPreview100Percent})
        b->setChecked(b == pBotao);
    ppViewer->SetZoomSetting(TRelVisor::TZoom(pZoom));
    mskPreviewPercentage->setText(QString::number(ppViewer->CalculatedZoom()));
    // Takes the focus out of the edits, so the next keys do not land in them.
    pnlPreviewBar->setFocus();
}

void TfRel_Visualizador::spbPreviewWholeClick()
{
    Zoom(spbPreviewWhole, TRelVisor::zsWholePage);
}

void TfRel_Visualizador::spbPreviewWidthClick()
{
    Zoom(spbPreviewWidth, TRelVisor::zsPageWidth);
}

void TfRel_Visualizador::spbPreview100PercentClick()
{
    Zoom(spbPreview100Percent, TRelVisor::zs100Percent);
}

// Text without a usable number counts as 100.
void TfRel_Visualizador::mskPreviewPercentageKeyPress()
{
    bool lOk = false;
    int lPercentual = Digitos(mskPreviewPercentage->text()).toInt(&lOk);
    if (!lOk)
        lPercentual = 100;
    // A typed percentage matches none of the three fixed zooms, so none of their buttons stays
    // pressed.
    for (TSpeedButton *b : {spbPreviewWhole, spbPreviewWidth, spbPreview100Percent})
        b->setChecked(false);
    ppViewer->SetZoomPercentage(lPercentual);
    // Shows the zoom the viewer ended up with, which need not be the number typed.
    mskPreviewPercentage->setText(QString::number(ppViewer->CalculatedZoom()));
}

// The digits are used when there are any. Otherwise the trimmed text itself goes to StrToInt, so
// that its error can quote what was typed.
void TfRel_Visualizador::mskPreviewPageKeyPress()
{
    // An empty or invalid page number is the conversion's own error.
    ppViewer->GotoPage(StrToInt(Digitos(mskPreviewPage->text()).isEmpty() ? mskPreviewPage->text().trimmed()
                                                                            : Digitos(mskPreviewPage->text())));
}

// Rewrites both edits, so a number typed but not confirmed with Enter is lost when the page
// changes.
void TfRel_Visualizador::ppViewerPageChange()
{
    mskPreviewPage->setText(QString::number(ppViewer->AbsolutePageNo()));
    mskPreviewPercentage->setText(QString::number(ppViewer->CalculatedZoom()));
    ppViewerStatusChange();
}

void TfRel_Visualizador::ppViewerStatusChange()
{
    // While the label is in front, the status bar belongs to MostrarMensagem and must not be
    // overwritten.
    if (FArea->currentWidget() == ppViewer)
        pnlStatusBar->SetCaption(ppViewer->Status() + SufixoStatus());
}

// The navigation and zoom buttons are left out on purpose of the disabled set: pages already laid
// out can be read while the rest are being made.
void TfRel_Visualizador::ppViewerPrintStateChange(bool pOcupado)
{
    for (QWidget *w : std::initializer_list<QWidget *>{mskPreviewPercentage, mskPreviewPage, Btn_EnviarViaEMail,
                                                       Btn_EnviarViaWhatsapp, spbGeraArquivo, Cmb_Tipo,
                                                       spbPreviewPrint, spbSearch})
        w->setEnabled(!pOcupado);
    const QCursor c(pOcupado ? Qt::WaitCursor : Qt::ArrowCursor);
    pnlPreviewBar->setCursor(c);
    ppViewer->setCursor(c);
}

// Every call with true needs one with false, also when an exception passes; otherwise the controls
// stay disabled and the wait cursor remains.
void TfRel_Visualizador::Ocupado(bool pOcupado)
{
    ppViewerPrintStateChange(pOcupado);
}

void TfRel_Visualizador::spbPreviewPrintClick()
{
    // A shared pointer, so the document lives until the printing ends even if the viewer is given
    // another one.
    const auto d = ppViewer->Documento();
    if (!d || !d->Concluido())
        return;
    // A copy: the printer chosen applies to this print only, and the next one again proposes
    // FImpressora.
    QString lImpressora = FImpressora;
    if (!EscolherImpressora()(this, lImpressora))
        return;
    Ocupado(true);
    try {
        TRelSaidaPDF::Imprimir(*d, lImpressora);
    } catch (...) {
        Ocupado(false);
        throw;
    }
    Ocupado(false);
}

void TfRel_Visualizador::spbGeraArquivoClick()
{
    const auto d = ppViewer->Documento();
    if (!d || !d->Concluido())
        return;
    // The combo gives -1 when nothing is selected; qMax turns that into the first format.
    const TExportarRel lFormato = TExportarRel(qMax(0, Cmb_Tipo->ItemIndex()));
    const TRelFormatoArquivo &f = TRelSaida::Formato(lFormato);
    const QString lEscolhido = EscolherArquivo()(this, QString::fromUtf8(f.Titulo), FiltroQt(f.Filtro),
                                                 TPZ_String::SemCaracteresEspeciais(FRelatorioName));
    if (lEscolhido.isEmpty())
        return;
    // The format's extension replaces the one typed, whatever its case.
    const QFileInfo i(lEscolhido);
    // What follows the last dot is dropped and the format's extension added: vendas.norte.XLS
    // saved as pdf becomes vendas.norte.pdf. The folder chosen is kept.
    const QString lArquivo =
        i.dir().filePath(i.completeBaseName() + QLatin1Char('.') + QString::fromLatin1(f.Extensao));
    Ocupado(true);
    try {
        TRelSaida::Gravar(*d, lFormato, lArquivo);
    } catch (...) {
        Ocupado(false);
        throw;
    }
    Ocupado(false);
}

// The form's own sender runs first and without looking at the document, so it has to cope with one
// that is missing or unfinished. The service path below writes the file itself.
void TfRel_Visualizador::Btn_EnviarViaEMailClick()
{
    if (FEnviarEmail) {
        FEnviarEmail();
        return;
    }
    const auto d = ppViewer->Documento();
    const auto &lEnviar = TRel_Visualisador::Servicos().EnviarEmail;
    if (!d || !d->Concluido() || !lEnviar)
        return;
    // The file stays in the temporary folder: the send form may mail it after this returns.
    const TExportarRel lFormato = TExportarRel(qMax(0, Cmb_Tipo->ItemIndex()));
    const TRelFormatoArquivo &f = TRelSaida::Formato(lFormato);
    // The date and time, down to the second, keep apart the files of one report sent more than
    // once, which matters because they are not deleted here.
    const QString lArquivo = QDir(TPZ_Sistema::GetTempDir())
                                 .filePath(TPZ_String::SemCaracteresEspeciais(FRelatorioName) + QStringLiteral(" (") +
                                           QDateTime::currentDateTime().toString(QStringLiteral("dd_MM_yyyy_HH_mm_ss")) +
                                           QStringLiteral(").") + QString::fromLatin1(f.Extensao));
    Ocupado(true);
    try {
        TRelSaida::Gravar(*d, lFormato, lArquivo);
    } catch (...) {
        Ocupado(false);
        throw;
    }
    Ocupado(false);
    // Called after the controls are released, so the send form does not open over a disabled
    // toolbar. Without FDadosEmail the second argument is empty.
    lEnviar(lArquivo, FDadosEmail ? FDadosEmail() : QString());
}

// The folder is deleted when this method returns, so the registered function must be done with the
// file before it returns. The format is PDF whatever Cmb_Tipo shows.
void TfRel_Visualizador::Btn_EnviarGoogleDriveClick()
{
    const auto d = ppViewer->Documento();
    const auto &lEnviar = TRel_Visualisador::Servicos().EnviarGoogleDrive;
    if (!d || !d->Concluido() || !lEnviar)
        return;
    // A folder of its own, removed once the form closes: the name on the Drive is the report's.
    QTemporaryDir lPasta;
    // A name with nothing left after cleaning would give a file called just ".pdf", hence the
    // fallback.
    QString lNome = TPZ_String::SemCaracteresEspeciais(FRelatorioName).trimmed();
    if (lNome.isEmpty())
        lNome = QStringLiteral("Relatorio");
    const QString lArquivo = lPasta.filePath(lNome + QStringLiteral(".pdf"));
    Ocupado(true);
    try {
        TRelSaida::Gravar(*d, ExpRel_Pdf, lArquivo);
    } catch (...) {
        Ocupado(false);
        throw;
    }
    Ocupado(false);
    lEnviar(lArquivo);
}

// The GUID gives each send its own file, so two sends of one report do not overwrite each other.
// The name is appended directly to the folder text, which must therefore end in a separator.
void TfRel_Visualizador::Btn_EnviarViaWhatsappClick()
{
    const auto d = ppViewer->Documento();
    const auto &lEnviar = TRel_Visualisador::Servicos().EnviarWhatsApp;
    if (!d || !d->Concluido() || !lEnviar)
        return;
    // "Relatorio{GUID}.PDF" in the temporary folder: the send form uploads it and deletes it.
    const QString lArquivo = TPZ_Sistema::GetTempDir() + QStringLiteral("Relatorio")
                             + QUuid::createUuid().toString(QUuid::WithBraces) + QStringLiteral(".PDF");
    Ocupado(true);
    try {
        TRelSaida::Gravar(*d, ExpRel_Pdf, lArquivo);
    } catch (...) {
        Ocupado(false);
        throw;
    }
    Ocupado(false);
    // The report's name travels separately because the file name carries only the GUID.
    lEnviar(lArquivo, FRelatorioName, FDadosWhats ? FDadosWhats() : QString());
}

// ---- keys --------------------------------------------------------------------------

void TfRel_Visualizador::FormKeyDown(QObject *, int &Key, Qt::KeyboardModifiers Shift)
{
    // A hidden toolbar means waiting, empty or failed. Only Escape is handled then, and only once
    // the run is over.
    if (!pnlPreviewBar->isVisible()) {
        if (Key == Qt::Key_Escape && FCanClose) {
            Key = 0;
            Close();
        }
        return;
    }
    const bool lCtrl = Shift & Qt::ControlModifier;
    switch (Key) {
    case Qt::Key_Escape:
        // Zero marks the key as used, so the focused control does not act on it as well. The other
        // keys below are left as they are.
        Key = 0;
        // Escape works in two steps: the first press closes an open search, the next one closes
        // the window.
        if (FPanelSearch && FPanelSearch->isVisible()) {
            FPanelSearch->setVisible(false);
            spbSearch->setChecked(false);
            AjustarPesquisa();
        } else {
            Close();
        }
        break;
    // The keys go through the buttons, so they share the buttons' handlers and do nothing while a
    // button is disabled.
    case Qt::Key_PageUp: spbPreviewPrior->click(); break;
    case Qt::Key_PageDown: spbPreviewNext->click(); break;
    case Qt::Key_End: spbPreviewLast->click(); break;
    case Qt::Key_Home: spbPreviewFirst->click(); break;
    case Qt::Key_F:
        // Opens the panel directly instead of clicking the button, so it has to check for itself
        // that the button is enabled. It only opens: with the panel already visible the key does
        // nothing.
        if (lCtrl && !FReportEmpty && FPanelSearch && !FPanelSearch->isVisible() && spbSearch->isEnabled()) {
            FPanelSearch->move(GetPesquisaLeft(), GetPesquisaTop());
            FPanelSearch->setVisible(true);
            FPanelSearch->raise();
            spbSearch->setChecked(true);
            AjustarPesquisa();
        }
        break;
    case Qt::Key_P:
        if (lCtrl)
            spbPreviewPrint->click();
        break;
    case Qt::Key_F3:
        if (FPanelSearch && FPanelSearch->isVisible()) {
            // The button is found by its place in the creation order: edit 0, "Localizar" 1,
            // "Anterior" 2, "Próximo" 3. A control created earlier in CriarPainelPesquisa would
            // shift it, and the cast only protects against it not being a button.
            const QList<TComponent *> &c = FFrameSearch->PnContent->ComponentList();
            if (c.size() > 3)
                if (auto *b = dynamic_cast<TButton *>(c.at(3)); b && b->isEnabled())
                    b->Click();
        }
        break;
    default: break;
    }
}

// ---- search ------------------------------------------------------------------------

void TfRel_Visualizador::CriarPainelPesquisa()
{
    // One panel per form; a further call keeps the existing one with its position and text.
    if (FPanelSearch)
        return;
    // A child of the viewer, so it floats over the pages and its coordinates, also the stored
    // ones, are relative to the viewer.
    FPanelSearch = new TRzPanel(this, ppViewer);
    FPanelSearch->setObjectName(QStringLiteral("Pnl_Pesquisa"));
    FPanelSearch->SetTag(-2);
    FFrameSearch = new TFrm_Search(FPanelSearch, FPanelSearch);
    FFrameSearch->move(5, 5);
    FFrameSearch->OnWindowEvent = [this](QObject *) { AjustarPesquisa(); };
    // Its controls, by position: the edit, "Localizar", "Anterior", "Próximo" (F3), the count.
    TPanel *p = FFrameSearch->PnContent;
    // Owned by the content panel, as are the controls that follow, because the F3 key looks them
    // up in that panel's component list.
    FEdLocalizar = new TRzEdit(p, p);
    FEdLocalizar->setObjectName(QStringLiteral("Ed_Localizar"));
    FEdLocalizar->SetName(QStringLiteral("Ed_Localizar"));
    FEdLocalizar->setGeometry(2, 2, 210, 22);
    const auto lBotao = [p](const char *pNome, const QString &pTexto, int x) {
        auto *b = new TButton(p, p);
        b->setObjectName(QLatin1String(pNome));
        b->SetName(QLatin1String(pNome));
        b->SetCaption(pTexto);
        b->setGeometry(x, 28, 64, 24);
        return b;
    };
    TButton *lLocalizar = lBotao("Btn_Localizar", QStringLiteral("Localizar"), 2);
    TButton *lAnterior = lBotao("Btn_Anterior", QStringLiteral("Anterior"), 72);
    TButton *lProximo = lBotao("Btn_Proximo", QStringLiteral("Próximo"), 142);
    auto *lContagem = new TLabel(p, p);
    lContagem->setObjectName(QStringLiteral("Lbl_Ocorrencias"));
    lContagem->setGeometry(2, 52, 210, 4);
    lContagem->setVisible(false);
    const auto lBuscar = [this, lContagem] {
        const int n = ppViewer->Localizar(FEdLocalizar->Text());
        lContagem->SetCaption(QStringLiteral("%1 ocorrência(s)").arg(n));
    };
    lLocalizar->OnClick = [lBuscar](QObject *) { lBuscar(); };
    connect(FEdLocalizar, &QLineEdit::returnPressed, this, lBuscar);
    lAnterior->OnClick = [this](QObject *) { ppViewer->LocalizarProximo(false); };
    lProximo->OnClick = [this](QObject *) {
        // With no hits yet, "Próximo" starts the search itself, so F3 works straight after typing.
        if (ppViewer->QuantidadeOcorrencias() == 0)
            ppViewer->Localizar(FEdLocalizar->Text());
        else
            ppViewer->LocalizarProximo(true);
    };
    // Ten more than the frame: the 5 pixels it was moved by, and the same again on the far sides.
    FPanelSearch->resize(FFrameSearch->width() + 10, FFrameSearch->height() + 10);
    FPanelSearch->move(GetPesquisaLeft(), GetPesquisaTop());
    FPanelSearch->setVisible(false);
    FPanelSearch->raise();
    // Set last: AjustarPesquisa does nothing before this, so a window event of the frame during
    // the build cannot reach a half-made panel.
    FSearch = true;
}

// Turns a stored coordinate into one that fits. Blank gives the default as it is; text that is no
// number, or a negative one, gives 0. A stored 900 with a viewer of 1000 and a panel of 244 would
// end at 1144, so it becomes 1000 - 244 = 756.
int TfRel_Visualizador::PosicaoPesquisa(const QString &pGuardado, int pPadrao, int pTela, int pFrame)
{
    if (pGuardado.trimmed().isEmpty())
        return pPadrao;
    bool lOk = false;
    int v = pGuardado.trimmed().toInt(&lOk);
    if (!lOk || v < 0)
        v = 0;
    if (v + pFrame > pTela)
        v = pTela - pFrame;
    return v;
}

// Without a stored value the panel sits 30 pixels from the right edge: for a viewer 1000 wide and
// a panel of 244, at 726. The fixed 244 stands in for the width while there is no panel.
int TfRel_Visualizador::GetPesquisaLeft() const
{
    const int lTela = ppViewer->width();
    const int lFrame = FPanelSearch ? FPanelSearch->width() : 244;
    return PosicaoPesquisa(TOtr_Consulta::GetIniStr(QStringLiteral("Localizar"), QStringLiteral("Left"), QString()),
                           lTela - lFrame - 30, lTela, lFrame);
}

// Works like GetPesquisaLeft, but defaults to the top edge.
int TfRel_Visualizador::GetPesquisaTop() const
{
    const int lTela = ppViewer->height();
    const int lFrame = FPanelSearch ? FPanelSearch->height() : 138;
    return PosicaoPesquisa(TOtr_Consulta::GetIniStr(QStringLiteral("Localizar"), QStringLiteral("Top"), QString()), 0,
                           lTela, lFrame);
}

// Runs each time the panel is hidden and once more in the destructor, which covers a window closed
// with the search open. An empty report stores nothing, so the last position is kept.
void TfRel_Visualizador::SalvarPosicaoPesquisa()
{
    if (FReportEmpty || !FPanelSearch)
        return;
    TOtr_Consulta::SetIniStr(QStringLiteral("Localizar"), QStringLiteral("Top"), QString::number(FPanelSearch->y()));
    TOtr_Consulta::SetIniStr(QStringLiteral("Localizar"), QStringLiteral("Left"), QString::number(FPanelSearch->x()));
}

void TfRel_Visualizador::spbSearchClick()
{
    if (!FPanelSearch)
        return;
    // The panel's visibility decides, not the button's state, which the click may already have
    // toggled; setChecked below brings the two back into step.
    const bool lMostrar = !FPanelSearch->isVisible();
    // Worked out at each opening, because the viewer may have been resized since the position was
    // stored.
    if (lMostrar)
        FPanelSearch->move(GetPesquisaLeft(), GetPesquisaTop());
    FPanelSearch->setVisible(lMostrar);
    if (lMostrar)
        FPanelSearch->raise();
    spbSearch->setChecked(lMostrar);
    AjustarPesquisa();
}

// Brings the rest in line after the panel was shown or hidden, so callers change the visibility
// first and then call this. It also answers the frame's own window event.
void TfRel_Visualizador::AjustarPesquisa()
{
    if (!FSearch)
        return;
    const bool lVisivel = FPanelSearch->isVisible();
    FFrameSearch->PnContent->setVisible(lVisivel);
    if (lVisivel) {
        // Each opening starts with an empty edit, ready for typing.
        FEdLocalizar->clear();
        FEdLocalizar->setFocus();
        return;
    }
    // An empty text replaces the last search, so that the viewer does not go on with it after the
    // panel is gone.
    ppViewer->Localizar(QString());
    SalvarPosicaoPesquisa();
    // Needed when the frame's event led here and not the button, which would otherwise stay
    // pressed.
    spbSearch->setChecked(false);
}
