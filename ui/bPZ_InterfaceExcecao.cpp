/*
 * Routes exceptions and user messages to the dialogs of the style in effect, and hands other
 * modules the callbacks through which they ask, warn or show progress. InstalarMensagens sets
 * those callbacks, among them Application().OnException, which leads to ExceptionShow: report
 * first, then the dialog, then the registration screen that some errors name. The Tratando flag is
 * shared by nested calls, so one exception is handled at a time. CorrecaoAutomatica runs a repair
 * and shows its own failure through ExibirExcecao, outside that flag.
 */
#include <QApplication>

#include "TPortaMensagem.h"
#include "TDadosGerais.h"
#include "T_Download.h"
#include "if_Progress.h"
#include "TPZ_GeralInput.h"
#include "TPZ_Interface.h"
#include "TRegistroFormularios.h"
#include "bPZ_Mensagem.h"
#include "bPZ_MensagemDashboard2.h"
#include "bPZ_MensagemTouch.h"
#include "ifOtr_CadastroAviso.h"
#include "uT_ErrorReporter.h"
#include "uT_ExceptionForm.h"
#include "uT_LogSistema.h"
#include "uT_TipoComumException.h"
#include "enums/TProgressOperacao.h"
#include "enums/TSysTheme.h"

namespace {

// True while ExceptionShow is at work. A reference is returned so that the same function serves to
// read and to set it.
bool &Tratando()
{
    static bool lTratando = false;
    return lTratando;
}

bool EhValidacao(const std::exception &E)
{
    return dynamic_cast<const TExceptionValidacao *>(&E) != nullptr;
}

// Shown in the form of the style in effect, then logged (validation messages are not).
void ExibirExcecao(QObject *Sender, const std::exception &E)
{
    // DadosGerais may still be null when an early error arrives; the touch form then counts as
    // off. Touch is tested in both conditions because it wins over Dashboard2 when both are on.
    const bool lTouchNew = DadosGerais && DadosGerais->SistemaTouchNew();
    if (CoresSistemaAtual().Tipo == TSysTheme_Dashboard2 && !lTouchNew) {
        TPZ_MensagemDashboard2::ExceptionShow(Sender, E);
    } else if (lTouchNew) {
        TPZ_MensagemTouch::ExceptionShowNew(Sender, E);
    } else {
        {
            // The inner block destroys the form before the error is saved below.
            T_ExceptionForm lForm(&Application());
            lForm.SetException(E);
        }
        if (!EhValidacao(E))
            TPZ_Interface::ExceptionSave(Sender, E);
    }
}

// Gives the log an upper-case window name: the caption of a TForm, the title of another widget, or
// an empty string when no window is active.
QString JanelaAtivaParaLog()
{
    if (!Application().MainForm())
        return QStringLiteral("Janela Indisponível");
    QWidget *lAtiva = QApplication::activeWindow();
    if (auto *lForm = qobject_cast<TForm *>(lAtiva))
        return lForm->Caption().toUpper();
    return lAtiva ? lAtiva->windowTitle().toUpper() : QString();
}

// The downloader's progress window is the progress dialog of the interface.
class TJanelaProgressoDownload : public IJanelaProgressoDownload {
public:
    // The dialog gets no parent, so the unique_ptr is its sole owner and it goes when the
    // downloader releases this object.
    TJanelaProgressoDownload() : FProgresso(new Tf_Progress(nullptr)) {}
    void OcultarCancelar() override { FProgresso->SetButtonCancelar(false); }
    void Mostrar() override { FProgresso->Show(); }
    void Progresso(QObject *pSender, const QString &pMensagem, int pPos, int pMax, TProgressOperacao pOperacao) override
    {
        FProgresso->Progress(pSender, pMensagem, pPos, pMax, pOperacao);
    }
    void Fechar() override
    {
        FProgresso->Hide();
        FProgresso->Close();
    }

private:
    std::unique_ptr<Tf_Progress> FProgresso;
};

}  // namespace

void TPZ_Interface::ExceptionShow(QObject *Sender, const std::exception &E)
{
    // An error raised while another is being handled, for instance from the event loop of an open
    // dialog, returns here without report, dialog or log. Without this, a dialog that keeps
    // failing would stack up endlessly.
    if (Tratando())
        return;
    Tratando() = true;
    // The destructor clears the flag on every way out, exceptions included; a flag left true would
    // silence all later errors.
    struct TFim {
        ~TFim() { Tratando() = false; }
    } lFim;
    try {
        TErrorReport::Enviar(E, QString(), !EhValidacao(E));
        ExibirExcecao(Sender, E);
        // What was missing is registered at once: its screen opens beside the one that needed it.
        if (const auto *c = dynamic_cast<const TExceptionCadastroAusente *>(&E);
            c && TRegistroFormularios::Registrado(c->Tela()))
            TRegistroFormularios::Mostrar(c->Tela());
    } catch (const std::exception &lFalha) {
        // The dialog itself failed: the error still reaches the log.
        if (!EhValidacao(E))
            ExceptionSave(Sender, E);
        qWarning("%s / %s", E.what(), lFalha.what());
    }
}

void TPZ_Interface::ExceptionSave(QObject *, const std::exception &E)
{
    TLogSistema::Registrar(E);
}

void TPZ_Interface::SendException(const std::exception &E, const QString &pClassName)
{
    TErrorReport::Enviar(E, pClassName, false);
}

// Returns true once the repair has run, even if the user declines the restart, and false when it
// or a later step raises a std::exception.
bool TPZ_Interface::CorrecaoAutomatica(TTpException pTipoExcept, const QJsonDocument &pMetaData)
{
    try {
        // Decides after the call between a plain notice and the restart question.
        bool lReiniciar = false;
        T_ExceptionCorrecaoAut::executeCorrecaoAuto(pTipoExcept, pMetaData, lReiniciar, nullptr);
        if (!lReiniciar)
            TPZ_Mensagem::Aviso(QStringLiteral("Auto correção executada!"));
        else if (TPZ_Mensagem::Confirmacao(QStringLiteral("Auto correção executada!\rDeseja reiniciar o sistema?"), true))
            T_ExceptionCorrecaoAut::reiniciarSistema();
        return true;
    } catch (const std::exception &E) {
        // Shown even though the exception handler is running: a failed cure is never silent.
        try {
            // ExceptionShow would return at once here if its flag were set, so the dialog is
            // called directly. If the dialog fails too, the log takes the error.
            ExibirExcecao(nullptr, E);
        } catch (...) {
            TLogSistema::Registrar(E);
        }
        return false;
    }
}

void TPZ_Interface::InstalarMensagens()
{
    Application().OnException = [](const std::exception &E) { ExceptionShow(nullptr, E); };
    TLogSistema::SetJanelaAtiva(&JanelaAtivaParaLog);
    EtapasSetup().ShowMessage = [](const QString &pTexto) { TPZ_Mensagem::Aviso(pTexto); };
    T_Download::SetConfirmar([](const QString &pPergunta) { return TPZ_Mensagem::Confirmacao(pPergunta); });
    InstalarPortaMensagem();
    // Each call builds a new window and passes its ownership to the downloader; the QObject
    // argument is ignored.
    T_Download::SetFabricaJanelaProgresso(
        [](QObject *) -> std::unique_ptr<IJanelaProgressoDownload> { return std::make_unique<TJanelaProgressoDownload>(); });
}

void TPZ_Interface::InstalarPortaMensagem()
{
    TPortaMensagem::SetPerguntar(
        [](const QString &pTexto, bool pPadrao) { return TPZ_Mensagem::Confirmacao(pTexto, pPadrao); });
    TPortaMensagem::SetAvisar([](const QString &pTexto) { TPZ_Mensagem::Aviso(pTexto); });
    TPortaMensagem::SetErro(
        [](const QString &pTexto, const QString &pTitulo) { TPZ_Mensagem::MessageBox(pTexto, pTitulo, MB_ICONERROR); });
    TPortaMensagem::SetAvisoCadastro([](const QString &pAviso, int pSegundos) { T_CadastroAviso::Execute(pAviso, pSegundos); });
    // The typed text travels back through the pValor reference, and the return value is the one
    // InputQueryStayOnTop gives.
    TPortaMensagem::SetDigitar([](const QString &pTitulo, const QString &pPrompt, QString &pValor) {
        return TPZ_GeralInput::InputQueryStayOnTop(pTitulo, pPrompt, pValor);
    });
    TPortaMensagem::SetToast([](const QString &pTexto) { TPZ_Mensagem::Toast(pTexto); });
}
