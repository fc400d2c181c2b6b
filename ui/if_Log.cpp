/*
 * Shows a text log in a window that grows with its contents and can save or print it. A caller
 * either passes a ready text to ShowLog, which runs the window modally and releases it, or keeps
 * an instance and adds entries with ShowError, which formats them through Entrada and counts them
 * in FNroErros. The memo is the only store of the text: sizing, saving and printing all read it
 * back. AjustarAoTexto runs at construction and again after each entry.
 */
#include "if_Log.h"

#include "TPortaImpressaoLayout.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QHBoxLayout>
#include <QPointer>
#include <QTextStream>
#include <QVBoxLayout>

#include "TPZ_Interface.h"
#include "bPZ_Mensagem.h"
#include "uT_LogSistema.h"

Tf_Log::Tf_Log(TComponent *AOwner, const QString &pMensagem) : TForm(AOwner)
{
    setObjectName(QStringLiteral("f_Log"));
    SetCaption(QStringLiteral("Log"));
    SetFormStyle(fsStayOnTop);
    SetPosition(poScreenCenter);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(503, 301);
    auto *lLayout = new QVBoxLayout(this);
    lLayout->setContentsMargins(0, 0, 0, 0);
    lLayout->setSpacing(0);
    Mm_Log = new TMemo(this, this);
    Mm_Log->SetName(QStringLiteral("Mm_Log"));
    // Every line is read whole: long ones break at the window's width, never past its edge.
    Mm_Log->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Lines break between words where possible and inside a word otherwise, so a long path without
    // blanks also stays within the window.
    Mm_Log->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Mm_Log->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Mm_Log->setReadOnly(true);
    Mm_Log->SetText(pMensagem);
    lLayout->addWidget(Mm_Log, 1);
    Pn_Bottom = new TPanel(this, this);
    Pn_Bottom->SetName(QStringLiteral("Pn_Bottom"));
    Pn_Bottom->SetBevelOuter(bvNone);
    Pn_Bottom->setFixedHeight(30);
    auto *lBotoes = new QHBoxLayout(Pn_Bottom);
    lBotoes->setContentsMargins(2, 2, 2, 2);
    Btn_Salvar = new TButton(this, Pn_Bottom);
    Btn_Salvar->SetName(QStringLiteral("Btn_Salvar"));
    Btn_Salvar->SetCaption(QStringLiteral("Salvar"));
    Btn_Salvar->OnClick = [this](QObject *) { Salvar(); };
    Btn_Imprimir = new TButton(this, Pn_Bottom);
    Btn_Imprimir->SetName(QStringLiteral("Btn_Imprimir"));
    Btn_Imprimir->SetCaption(QStringLiteral("Imprimir"));
    // Printed through the dot-matrix printer model, where the program has one.
    Btn_Imprimir->setVisible(TPortaImpressaoLayout::TemImprimirLinhas());
    Btn_Imprimir->OnClick = [this](QObject *) { Imprimir(); };
    Btn_Sair = new TButton(this, Pn_Bottom);
    Btn_Sair->SetName(QStringLiteral("Btn_Sair"));
    Btn_Sair->SetCaption(QStringLiteral("Sair (ESC)"));
    Btn_Sair->OnClick = [this](QObject *) { Close(); };
    lBotoes->addWidget(Btn_Salvar);
    lBotoes->addWidget(Btn_Imprimir);
    lBotoes->addStretch(1);
    lBotoes->addWidget(Btn_Sair);
    lLayout->addWidget(Pn_Bottom);
    // Runs after the memo has its text and the bottom panel its height, because both are measured.
    AjustarAoTexto();
    SetKeyPreview(true);
    OnKeyDown = &TPZ_Mensagem::OnKeyDown;
    OnShow = [this](QObject *) { TPZ_Interface::SetupInterface(this); };
    // A closed window releases itself.
    OnClose = [](QObject *, TCloseAction &Action) { Action = caFree; };
}

// Builds the lines without touching a window. With an error and a text the entry has five lines:
// date, class, error message, text and the closing rule. With neither, it has just the date and
// the rule.
QStringList Tf_Log::Entrada(TDateTime pQuando, const std::exception *E, const QString &pMensagem)
{
    QStringList l{QStringLiteral("Data/Hora: ") + DateTimeToStr(pQuando)};
    if (E) {
        l << QStringLiteral("Ocorreu o seguinte erro: ") + TLogSistema::ClasseDe(*E);
        l << TLogSistema::MensagemDe(*E);
    }
    if (!pMensagem.isEmpty())
        l << pMensagem;
    l << QString(70, QLatin1Char('-'));
    return l;
}

void Tf_Log::ShowError(QObject *, const std::exception *E, const QString &pMensagem)
{
    // Counts calls, so an entry without an exception also raises the number.
    ++FNroErros;
    for (const QString &lLinha : Entrada(Now(), E, pMensagem))
        Mm_Log->appendPlainText(lLinha);
    AjustarAoTexto();
}

// As wide as the longest line (at most most of the screen) and as tall as the text, so a
// short report shows whole at once and a long one scrolls only downwards.
void Tf_Log::AjustarAoTexto()
{
    const QFontMetrics m(Mm_Log->font());
    int lLargura = 0;
    const QStringList lLinhas = Mm_Log->Text().split(QLatin1Char('\n'));
    for (const QString &l : lLinhas)
        lLargura = qMax(lLargura, m.horizontalAdvance(l));
    // Falls back to the primary screen, and then to a fixed 1024 x 768 area, when the window has
    // no screen yet.
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect lTela = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    // Room lost to the frame, the document margin and the vertical scroll bar, plus 8 spare. The
    // bar is counted even while hidden, so its appearance does not make the text break earlier
    // than reckoned.
    const int lMargens = 2 * Mm_Log->frameWidth() + int(2 * Mm_Log->document()->documentMargin())
                         + Mm_Log->verticalScrollBar()->sizeHint().width() + 8;
    // On a screen 1920 wide the limit is 1536: text and margins of 740 give 740, those of 3000
    // give 1536, and short texts keep 503.
    const int w = qBound(503, lLargura + lMargens, lTela.width() * 4 / 5);
    // The lines each takes once broken at that width.
    int lVisuais = 0;
    // At least 1, because the loop below divides by it.
    const int lUtil = qMax(1, w - lMargens);
    for (const QString &l : lLinhas)
        lVisuais += qMax(1, (m.horizontalAdvance(l) + lUtil - 1) / lUtil);
    const int h = qBound(301, lVisuais * m.lineSpacing() + lMargens + Pn_Bottom->height(), lTela.height() * 4 / 5);
    // The window only grows: a size the user has enlarged, or one reached by earlier entries, is
    // kept.
    resize(qMax(w, width()), qMax(h, height()));
}

void Tf_Log::ShowResume(QObject *, const QString &)
{
}

void Tf_Log::ShowLog(const QString &pLog, TComponent *pParent)
{
    // Closing the form asks for caFree, so it may already be gone when ShowModal returns. The
    // QPointer then reads null and the delete does nothing; otherwise the delete releases the
    // form. The catch branch does the same before it passes the exception on.
    QPointer<Tf_Log> lLog(new Tf_Log(pParent, pLog));
    try {
        lLog->ShowModal();
    } catch (...) {
        delete lLog.data();
        throw;
    }
    delete lLog.data();
}

// The memo's text has no breaks where the window merely wraps it, so a long line is handed over as
// one line.
void Tf_Log::Imprimir()
{
    // One memo line a printed line, from line 1.
    TPortaImpressaoLayout::ImprimirLinhas(Caption(), Mm_Log->toPlainText().split(QLatin1Char('\n')));
}

void Tf_Log::Salvar()
{
    QFileDialog lDialogo(this, QStringLiteral("Selecione o local aonde sera salvo o log"), QDir::homePath(),
                         QStringLiteral("Arquivo Log (*.log)"));
    lDialogo.setObjectName(QStringLiteral("SaveDialog"));
    lDialogo.setAcceptMode(QFileDialog::AcceptSave);
    // Added when the typed name has no suffix: "erros" is saved as "erros.log".
    lDialogo.setDefaultSuffix(QStringLiteral("log"));
    lDialogo.setOption(QFileDialog::DontUseNativeDialog);
    lDialogo.setOption(QFileDialog::ReadOnly, false);
    // Cancelling the dialog leaves without writing anything.
    if (lDialogo.exec() != QDialog::Accepted || lDialogo.selectedFiles().isEmpty())
        return;
    QFile f(lDialogo.selectedFiles().first());
    // An existing file is emptied first, and Text mode turns each '\n' into the platform's line
    // ending. A failed open raises an exception with the file name and the system's reason.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(f.fileName(), f.errorString()));
    // Declared after the file, so it is destroyed first and flushes its buffer while the file is
    // still open.
    QTextStream lSaida(&f);
    lSaida << Mm_Log->Text();
    // The file ends with a line break in every case; an empty log gives a file with just that
    // break.
    if (!Mm_Log->Text().endsWith(QLatin1Char('\n')))
        lSaida << '\n';
}
