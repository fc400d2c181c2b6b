/*
 * Turns the typed fields into one message and hands it to T_EMailContas, which does the sending.
 * Execute and GetMensagem start from Montar, which validates the copies and gathers the
 * attachments, and then settle the account: a nonzero EMailDeId names a stored one, zero leads to
 * a default configuration under the company's name. ExecuteMsg bypasses Montar and sends what is
 * already in FMsgEmail. Execute and GetMensagem empty Anexo on success and on failure, so the
 * paths must be filled again before another call. The static helpers keep no state in the object.
 */
#include "mensagens/uTOtr_EmailSend.h"

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "mensagens/uT_EMailContas.h"
#include "TPortaMensagem.h"
#include "uT_TipoComumException.h"

namespace {

const QString kCopiaInvalida = S("O E-Mail de Cópia não é valido!");

// The comma list of the copies as Delphi's CommaText reads it: commas and
// blanks separate, double quotes group.
QStringList ElementosVirgula(const QString &pTexto)
{
    // Adjacent separators produce empty elements, which ValidarCopia skips: "a, b" gives "a", ""
    // and "b", because the comma and the blank end one element each.
    QStringList l;
    QString lAtual;
    bool lAspas = false;
    for (const QChar c : pTexto) {
        if (c == QLatin1Char('"')) {
            lAspas = !lAspas;
            continue;
        }
        if (!lAspas && (c == QLatin1Char(',') || c.isSpace())) {
            l << lAtual;
            lAtual.clear();
            continue;
        }
        lAtual += c;
    }
    // The last element has no separator after it, so it is added here; an empty text therefore
    // gives one empty element.
    l << lAtual;
    return l;
}

Variant Busca(const Variant &pChave, const char *pCampoChave, const char *pTabela, const char *pCampo)
{
    return TBaseDadosPadrao::BD()->GetLookup(pChave, S(pCampoChave), S(pTabela), S(pCampo), QString(), nullptr, true);
}

}  // namespace

TOtr_EmailSend::TOtr_EmailSend(TBaseOwner AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase) {}

QStringList TOtr_EmailSend::Separar(const QString &pTexto)
{
    // A text without ";" comes back whole as one entry, even when it is empty.
    if (!pTexto.contains(QLatin1Char(';')))
        return {pTexto};
    QStringList l;
    QString lAtual;
    for (qsizetype i = 0; i < pTexto.size(); ++i) {
        lAtual += pTexto.at(i);
        if (pTexto.at(i) == QLatin1Char(';') || i == pTexto.size() - 1) {
            // When separators meet, the piece is a lone ";" and this removal already empties it.
            // ";a;;b" gives "", "a", "" and "b", while "a;b;" gives just "a" and "b".
            if (lAtual.startsWith(QLatin1Char(';')))
                lAtual.remove(0, 1);
            if (lAtual.endsWith(QLatin1Char(';')))
                lAtual.chop(1);
            l << lAtual;
            lAtual.clear();
        }
    }
    return l;
}

void TOtr_EmailSend::ValidarCopia(const QString &pCopia, bool pLista)
{
    // The comma is what turns on the list reading: a text without one is checked whole even when
    // pLista is true.
    if (pLista && pCopia.contains(QLatin1Char(','))) {
        for (QString e : ElementosVirgula(pCopia)) {
            e.remove(QLatin1Char(' '));
            if (!e.isEmpty() && !T_EMail::ValidarEmail(e))
                throw TExceptionValidacao(kCopiaInvalida);
        }
        return;
    }
    if (!T_EMail::ValidarEmail(pCopia))
        throw TExceptionValidacao(kCopiaInvalida);
}

QString TOtr_EmailSend::EmailEmpresa()
{
    // A missing company, an empty field and an invalid address all end as an empty result, so
    // callers test for that alone.
    const qint32 lEmpresa = DadosGerais ? DadosGerais->EmpresaID() : 0;
    const Variant v = Busca(Variant(lEmpresa), "ID", "CADASTRO", "E_MAIL");
    const QString e = Vazio(v) ? QString() : Texto(v).trimmed();
    return !e.isEmpty() && T_EMail::ValidarEmail(e) ? e : QString();
}

QString TOtr_EmailSend::NomeEmpresa()
{
    const qint32 lEmpresa = DadosGerais ? DadosGerais->EmpresaID() : 0;
    const Variant v = Busca(Variant(lEmpresa), "ID", "CADASTRO", "RAZAO_SOCIAL");
    const QString n = Vazio(v) ? QString() : Texto(v).trimmed();
    return n.isEmpty() ? S("Não Responder") : n;
}

TMensagem TOtr_EmailSend::Montar(bool pListaCopia)
{
    TMensagem m;
    m.Assunto = Assunto;
    m.Mensagem = Mensagem;
    m.Destinatario = Separar(EMailPara);
    if (!CopiaPara.trimmed().isEmpty()) {
        ValidarCopia(CopiaPara, pListaCopia);
        // Copies go as further "To" entries, split at ";" only.
        m.Destinatario << Separar(CopiaPara);
    }
    m.Anexos << Anexo;
    // With no chosen account this step is skipped, and Execute adds the company's blind copy
    // itself.
    if (EMailDeId != 0) {
        const Variant c = Busca(Variant(EMailDeId), "ID", "EMAIL", "COPIA_EMPRESA");
        if (!Vazio(c) && Texto(c) == QLatin1String("S")) {
            const QString e = EmailEmpresa();
            if (!e.isEmpty())
                m.ComCopiaOculta << e;
        }
    }
    return m;
}

bool TOtr_EmailSend::Execute()
{
    try {
        TMensagem m = Montar(true);
        // The progress handler belongs to T_EMailContas rather than to this object, so it is set
        // again before each send and replaces the one left by an earlier sender.
        T_EMailContas::EmailOnProgress() = FOnProgress;
        if (EMailDeId != 0) {
            T_EMailContas::Enviar(EMailDeId, {m}, false, Formato.value_or(EmailFor_TEXTO));
        } else {
            const QString e = EmailEmpresa();
            if (!e.isEmpty()) {
                m.ComCopiaOculta << e;
                m.ResponderPara << e;
            }
            // A configuration an earlier call filled stays.
            if (Config.EMail.isEmpty())
                Config = T_EMailContas::GetConfigPadrao(NomeEmpresa());
            // An unset Formato keeps the configuration's own format here, whereas a stored account
            // gets plain text above.
            if (Formato)
                Config.Formato = *Formato;
            T_EMailContas::Enviar(Config, {m}, true);
        }
    } catch (...) {
        Anexo.clear();
        throw;
    }
    Anexo.clear();
    return true;
}

bool TOtr_EmailSend::ExecuteMsg()
{
    // The whole batch is checked before anything is sent, so one bad copy address stops every
    // message. The first copy of each message is the one examined.
    for (const TMensagem &m : FMsgEmail)
        if (!m.ComCopia.isEmpty() && !m.ComCopia.first().trimmed().isEmpty()
            && !T_EMail::ValidarEmail(m.ComCopia.first()))
            throw TExceptionValidacao(kCopiaInvalida);
    T_EMailContas::EmailOnProgress() = FOnProgress;
    if (EMailDeId == 0) {
        const Variant v = Busca(Variant(1), "ID", "PARAMETROS", "FK_EMAIL_PADRAO");
        // The default account found here stays in EMailDeId, so later calls on this object use it
        // as a chosen one.
        EMailDeId = Vazio(v) ? 0 : v.AsInteger();
    }
    if (EMailDeId == 0)
        throw TExceptionValidacao(S("Selecione email do remetente!"));
    T_EMailContas::Enviar(EMailDeId, FMsgEmail, false, Formato.value_or(EmailFor_TEXTO));
    return true;
}

TMensagem TOtr_EmailSend::GetMensagem()
{
    // The message is half of the result: the account goes into Config, which is loaded anew here
    // even if an earlier call filled it.
    try {
        TMensagem m = Montar(false);
        const QString e = EmailEmpresa();
        if (!e.isEmpty()) {
            m.ComCopiaOculta << e;
            m.ResponderPara << e;
        }
        if (EMailDeId != 0) {
            Config = T_EMailContas::GetConfig(EMailDeId);
            Config.Formato = Formato.value_or(EmailFor_TEXTO);
        } else {
            if (!e.isEmpty()) {
                m.ComCopiaOculta << e;
                m.ResponderPara << e;
            }
            Config = T_EMailContas::GetConfigPadrao(NomeEmpresa());
            if (Formato)
                Config.Formato = *Formato;
        }
        Anexo.clear();
        return m;
    } catch (...) {
        Anexo.clear();
        throw;
    }
}

TOtr_EmailSend::TContaRemetente TOtr_EmailSend::ContaRemetente(qint32 pEmailID, qint32 pUsuarioID)
{
    TContaRemetente r;
    if (pEmailID <= 0)
        return r;
    // An account that belongs to another user gives Achada false, just as an ID that does not
    // exist does.
    const QString lDoUsuario =
        QStringLiteral("((FK_SYS_USUARIO = %1)  or  (FK_SYS_USUARIO is null))").arg(pUsuarioID);
    const Variant e = TBaseDadosPadrao::BD()->GetLookup(Variant(pEmailID), S("ID"), S("EMAIL"), S("EMAIL"), lDoUsuario,
                                                        nullptr, true);
    if (Vazio(e))
        return r;
    r.Achada = true;
    r.Email = Texto(e);
    r.Assunto = Texto(Busca(Variant(pEmailID), "ID", "EMAIL", "ASSUNTO"));
    r.Assinatura = Texto(Busca(Variant(pEmailID), "ID", "EMAIL", "ASSINATURA"));
    return r;
}

qint32 TOtr_EmailSend::ContaDoUsuario(qint32 pUsuarioID)
{
    const Variant v = Busca(Variant(pUsuarioID), "FK_SYS_USUARIO", "EMAIL", "ID");
    // An ID of zero counts as no account and moves on to the system default.
    if (!Vazio(v) && v.AsInteger() != 0)
        return v.AsInteger();
    const Variant p = Busca(Variant(1), "ID", "PARAMETROS", "FK_EMAIL_PADRAO");
    return Vazio(p) ? 0 : p.AsInteger();
}

QString TOtr_EmailSend::TrocarAssinatura(const QString &pMensagem, const QString &pAnterior, const QString &pNova)
{
    // The comparison is exact, so a signature the operator changed by one character counts as a
    // typed message and is kept.
    return pMensagem.isEmpty() || pMensagem == pAnterior ? pNova : pMensagem;
}

QString TOtr_EmailSend::AplicarModelo(const QString &pModelo, const QString &pMensagem)
{
    QString r = pModelo;
    return r.replace(S("{{Mensagem}}"), pMensagem);
}

bool TOtr_EmailSend::Conferir(const QString &pPara, const QString &pAssunto, bool pComAnexo, const QString &pAnexo,
                              const QString &pMensagem)
{
    if (pPara.isEmpty())
        throw TExceptionValidacao(S("Informe o Campo \"Para\""));
    if (pAssunto.isEmpty())
        throw TExceptionValidacao(S("Informe o \"Assunto\""));
    // The question comes before the body check, so a refusal returns false even if the body is
    // empty too.
    if (pComAnexo && pAnexo.isEmpty() && !TPortaMensagem::Perguntar(S("Deseja enviar email sem anexo?"), false))
        return false;
    if (pMensagem.isEmpty())
        throw TExceptionValidacao(S("Informe o corpo da mensagem"));
    return true;
}
