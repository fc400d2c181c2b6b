/*
 * Gathers one e-mail piece by piece and hands it to T_EMail for sending. The setters fill
 * FMensagem, while the two bodies stay apart in FBody and FAltBody, because which one becomes the
 * main text depends on FHTML at the time of sending. Send builds its arguments through Mensagem
 * and ContaDoEnvio, which work on copies. Nothing is emptied after a send, so Clear must come
 * before the next message or its recipients and attachments carry over.
 */
#include "DOZuMailEMail.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "TPZ_Sistema.h"
#include "uT_TipoComumException.h"

namespace {

void Acrescentar(QStringList &ALista, const QString &AEmail)
{
    // A blank entry would make the whole send fail at the server.
    if (!AEmail.trimmed().isEmpty())
        ALista << AEmail.trimmed();
}

}  // namespace

TDOZuMailEMail::TDOZuMailEMail(const TEMailConfig &AConta, QObject *AOwner)
{
    // The base class declares no constructor that takes an owner, so the parent is set here.
    setParent(AOwner);
    SetConta(AConta);
}

// Defined here because the header only forward-declares QTemporaryDir, and unique_ptr needs the
// complete type to delete it.
TDOZuMailEMail::~TDOZuMailEMail() = default;

void TDOZuMailEMail::SetConta(const TEMailConfig &AConta)
{
    FConta = AConta;
    // Overwrites an earlier SetIsHTML, so that call belongs after this one.
    FHTML = AConta.Formato != EmailFor_TEXTO;
}

// The account and FHTML survive; only the message goes.
void TDOZuMailEMail::Clear()
{
    FMensagem = TMensagem();
    FBody.clear();
    FAltBody.clear();
    ClearAttachments();
}

void TDOZuMailEMail::AddAddress(const QString &AEmail, const QString &)
{
    Acrescentar(FMensagem.Destinatario, AEmail);
}

void TDOZuMailEMail::AddCC(const QString &AEmail, const QString &)
{
    Acrescentar(FMensagem.ComCopia, AEmail);
}

void TDOZuMailEMail::AddBCC(const QString &AEmail)
{
    Acrescentar(FMensagem.ComCopiaOculta, AEmail);
}

void TDOZuMailEMail::AddReplyTo(const QString &AEmail, const QString &)
{
    Acrescentar(FMensagem.ResponderPara, AEmail);
}

void TDOZuMailEMail::ClearAttachments()
{
    FMensagem.Anexos.clear();
    FMensagem.AnexosEmbutidos.clear();
    // Destroying the QTemporaryDir deletes the files in it, so the lists of paths are emptied
    // along with it.
    FPasta.reset();
}

void TDOZuMailEMail::AddAttachment(const QByteArray &AConteudo, const QString &ANome)
{
    // Only the name's last part: a caller's name never places a file elsewhere.
    const QString lNome = QFileInfo(ANome).fileName();
    // A name ending in a slash also gives an empty last part and is refused here.
    if (lNome.isEmpty() || lNome == QLatin1String("..") || lNome == QLatin1String("."))
        throw TExceptionValidacao(QStringLiteral("Nome do anexo inválido: ") + ANome);
    if (!FPasta) {
        FPasta = std::make_unique<QTemporaryDir>(TPZ_Sistema::GetTempDir() + QStringLiteral("anexos-XXXXXX"));
        if (!FPasta->isValid())
            throw TExceptionErroInterno(QStringLiteral("Não foi possível criar a pasta dos anexos do e-mail."));
    }
    // One folder per attachment, so two of one name both go.
    const QString lSub = QString::number(FMensagem.Anexos.size() + FMensagem.AnexosEmbutidos.size());
    // The count only grows until ClearAttachments, which drops the folder too, so a finished
    // attachment's number is not reused: with two attached, the next goes into "2".
    QDir(FPasta->path()).mkdir(lSub);
    const QString lArquivo = FPasta->filePath(lSub + u'/' + lNome);
    QFile f(lArquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(AConteudo) != AConteudo.size())
        throw TExceptionErroInterno(QStringLiteral("Não foi possível gravar o anexo ") + lNome);
    // Listed only once written, so a failed attachment leaves no path behind.
    FMensagem.Anexos << lArquivo;
}

void TDOZuMailEMail::AddAttachmentFile(const QString &AArquivo, const QString &ADescricao)
{
    AddAttachmentFile(AArquivo, ADescricao, false);
}

// Only the path is kept, so the file must still be there at Send.
void TDOZuMailEMail::AddAttachmentFile(const QString &AArquivo, const QString &, bool AEmbutido)
{
    if (AArquivo.isEmpty())
        return;
    // The file goes under its own name: the core names each attachment by its path.
    (AEmbutido ? FMensagem.AnexosEmbutidos : FMensagem.Anexos) << AArquivo;
}

TMensagem TDOZuMailEMail::Mensagem() const
{
    TMensagem m = FMensagem;
    if (FHTML) {
        // With only the alternative text filled, it becomes the main body and the text part stays
        // empty, so it does not go twice.
        m.Mensagem = FBody.isEmpty() ? FAltBody : FBody;
        m.MensagemTexto = FBody.isEmpty() ? QString() : FAltBody;
    } else {
        m.Mensagem = FAltBody.isEmpty() ? FBody : FAltBody;
    }
    return m;
}

TEMailConfig TDOZuMailEMail::ContaDoEnvio() const
{
    TEMailConfig c = FConta;
    c.Formato = FHTML ? EmailFor_HTML : EmailFor_TEXTO;
    return c;
}

void TDOZuMailEMail::Send()
{
    // Copies alone are not enough: a message with only CC or BCC addresses is refused.
    if (FMensagem.Destinatario.isEmpty())
        throw TExceptionValidacao(QStringLiteral("Nenhum destinatário informado para o e-mail."));
    T_EMail::Enviar(ContaDoEnvio(), {Mensagem()}, false);
}
