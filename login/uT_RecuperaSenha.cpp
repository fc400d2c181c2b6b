/*
 * Recovers a password through a code sent by e-mail, and loads the account that sends it.
 * LocalizarCadastro finds the user and address, EnviarEmail creates and sends the code,
 * ValidaCodigo checks it and AlteraSenha stores the new password. The steps must run in that
 * order, since each relies on fields set by the one before. Limits are kept twice: in this object
 * for the current code, and per user through TOtr_TentativasAcesso.
 */
#include "login/uT_RecuperaSenha.h"

#include <QRandomGenerator>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_Criptografia.h"
#include "TPZ_Validacao.h"
#include "config/TSysCfgSegredo.h"
#include "Windows1252.h"
#include "uT_TipoComumChaveOculta.h"
#include "uT_TipoComumException.h"
#include "login/uT_TentativasAcesso.h"
#include "login/uT_Usuario.h"

namespace {

// Shared by all instances; while empty, Agora uses the clock of TOtr_TentativasAcesso.
std::function<QDateTime()> &Relogio()
{
    static std::function<QDateTime()> l;
    return l;
}

QDateTime Agora()
{
    return Relogio() ? Relogio()() : TOtr_TentativasAcesso::Agora();
}

// Finds the row of pTabela whose pChave equals pValor and gives its pCampo; a result that is Vazio
// means nothing usable was found.
Variant Busca(const QString &pValor, const QString &pChave, const QString &pTabela, const QString &pCampo)
{
    return TBaseDadosPadrao::BD()->GetLookup(Variant(pValor), pChave, pTabela, pCampo, QString(), nullptr, false);
}

Variant BuscaId(qint32 pId, const QString &pChave, const QString &pTabela, const QString &pCampo)
{
    return TBaseDadosPadrao::BD()->GetLookup(Variant(pId), pChave, pTabela, pCampo, QString(), nullptr, false);
}

// The account password: sealed under the credentials key, or the older reversible
// transform, still read.
QString SenhaConta(const QString &pArmazenada)
{
    // An empty value takes the first way too, so the older transform only ever receives real
    // content. That transform works on Windows-1252 bytes, hence the conversions on both sides.
    if (pArmazenada.isEmpty() || TSysCfgSegredo::Protegido(pArmazenada))
        return TSysCfgSegredo::Ler(pArmazenada, QStringLiteral("EMAIL.SENHA"));
    return FromWindows1252(TPZ_Criptografia::DesCriptografar(ToWindows1252(pArmazenada)));
}

// An empty column is not old, otherwise accounts without tokens would be rewritten at every read.
bool Antigo(const QString &pArmazenado)
{
    return !pArmazenado.isEmpty() && !TSysCfgSegredo::Protegido(pArmazenado);
}

// A secret still kept in an older form is sealed the first time it is read; a
// failure (no key on this workstation, a busy row) leaves the row for a later read.
void SelarAntigos(const TEMailConfig &c)
{
    try {
        // GetConfig keeps the password in its getControlerC form, so getController is applied
        // before sealing. All three secrets are written even when only one was old, because the
        // update covers all three columns.
        T_RecuperaSenha::GravarSegredosConta(c.Id, T_EMail::getController(c.Senha), c.AccessToken, c.RefreshToken);
    } catch (...) {
    }
}

// 900 seconds, counted from the moment EnviarEmail creates the code.
const int cValidadeSegundos = 15 * 60;
// Wrong entries allowed for one code; the fifth discards it.
const int cTentativas = 5;

} // namespace

T_RecuperaSenha::T_RecuperaSenha(QObject *AOwner) : QObject(AOwner) {}

void T_RecuperaSenha::SetAgora(std::function<QDateTime()> pAgora)
{
    Relogio() = std::move(pAgora);
}

// Tries the text as e-mail, then as CPF or CNPJ, then as user name, stopping at the first hit.
// Each search yields the person's ID in CADASTRO, the last one through FK_FUNCIONARIO.
void T_RecuperaSenha::LocalizarCadastro(const QString &pValue)
{
    // Cleared first, so a failed search cannot leave the previous user in place for EnviarEmail.
    FUsuarioId = 0;
    FEmailPara.clear();
    Variant lPessoa = Busca(pValue, QStringLiteral("E_MAIL"), QStringLiteral("CADASTRO"), QStringLiteral("ID"));
    // Only a valid number is searched, and with its mask, so it is found whether or not it was
    // typed with punctuation.
    if (Vazio(lPessoa) && TPZ_Validacao::CNPJ_CPF_Valido(pValue))
        lPessoa = Busca(TPZ_Validacao::CNPJ_CPFSetMask(pValue), QStringLiteral("CNPJ_CPF"), QStringLiteral("CADASTRO"),
                        QStringLiteral("ID"));
    if (Vazio(lPessoa) && pValue.size() <= 30)
        lPessoa = Busca(pValue.toUpper(), QStringLiteral("NOME"), QStringLiteral("SYS_USUARIO"),
                        QStringLiteral("FK_FUNCIONARIO"));
    if (Vazio(lPessoa))
        throw TExceptionValidacao(QStringLiteral("Usuário não localizado."));
    // The address is read from the record, not taken from the typed text, because the search may
    // have been by document or user name.
    const Variant lEmail = BuscaId(lPessoa.AsInteger(), QStringLiteral("ID"), QStringLiteral("CADASTRO"),
                                   QStringLiteral("E_MAIL"));
    if (Vazio(lEmail) || Texto(lEmail).isEmpty())
        throw TExceptionValidacao(
            QStringLiteral("Funcionario sem e-mail cadastrado, entre em contato com seu administrador"));
    // A person can be registered without being a user, so an e-mail or document hit still has to
    // lead to a user row.
    const Variant lUsuario = BuscaId(lPessoa.AsInteger(), QStringLiteral("FK_FUNCIONARIO"),
                                     QStringLiteral("SYS_USUARIO"), QStringLiteral("ID"));
    if (Vazio(lUsuario))
        throw TExceptionValidacao(QStringLiteral("Usuário não localizado."));
    const Variant lStatus = BuscaId(lUsuario.AsInteger(), QStringLiteral("ID"), QStringLiteral("SYS_USUARIO"),
                                    QStringLiteral("STATUS"));
    // Status 1 blocks recovery; an empty status counts as active.
    if (!Vazio(lStatus) && lStatus.AsInteger() == 1)
        throw TExceptionValidacao(QStringLiteral("Usuário inativo!"));
    // Set only after every check has passed, so a non-zero FUsuarioId always comes with an
    // address.
    FEmailPara = Texto(lEmail);
    FUsuarioId = lUsuario.AsInteger();
}

// The body is HTML, which is why EnviarEmail forces that format on the account.
TMensagem T_RecuperaSenha::MontarMensagem(const QString &pEmailPara, const QString &pCodigo)
{
    TMensagem m;
    m.Destinatario << pEmailPara;
    m.Assunto = QStringLiteral("Recuperação de Senha - Zelnar Sistemas");
    const QStringList l = {
        QStringLiteral("<!DOCTYPE html>"),
        QStringLiteral("<html><head><meta charset=\"UTF-8\"><title>Zelnar Sistemas | Código de Recuperação de Senha</title></head>"),
        QStringLiteral("<body style=\"font-family: Arial; color: #000000; background-color: #F8F9FA;\">"),
        QStringLiteral("<table align=\"center\" width=\"480\" style=\"background-color: #FFFFFF; border: 1px solid #DEE2E6;\" cellpadding=\"0\" cellspacing=\"0\">"),
        QStringLiteral("<tr><td colspan=\"3\" height=\"198\" width=\"480\" style=\"background-color: #212529;\"></td></tr>"),
        QStringLiteral("<tr><td colspan=\"3\" height=\"64\"></td></tr>"),
        QStringLiteral("<tr><td width=\"48\"></td><td align=\"center\">"),
        QStringLiteral("<p style=\"font-size: 16px; color: #495057; margin: 0 0 16px 0;\">Código de Recuperação de Senha</p>"),
        QStringLiteral("<p style=\"font-size: 32px; font-weight: bold; color: #212529; margin: 0 0 64px 0;\"> %1 </p>").arg(pCodigo),
        QStringLiteral("<p style=\"font-size: 12px; color: #868E96; margin: 0;\">Esta é uma mensagem automática. Você"),
        QStringLiteral("recebeu este e-mail pois solicitou a recuperação de senha do seu usuário.</p>"),
        QStringLiteral("</td><td width=\"48\"></td></tr>"),
        QStringLiteral("<tr><td colspan=\"3\" height=\"48\"></td></tr>"),
        QStringLiteral("</table></body></html>"),
    };
    m.Mensagem = l.join(QLatin1Char('\n'));
    return m;
}

// Gives a default TEMailConfig when no row has this ID; it does not raise an error for that.
TEMailConfig T_RecuperaSenha::GetConfig(qint32 pEmailID)
{
    TEMailConfig c;
    bool lAntigo = false;
    TAbsTransactionReadOnly t(TBaseDadosPadrao::BD());
    t.StartTransaction();
    TAbsQuery q(&t);
    q.SQL().SetText(QStringLiteral("Select * from EMAIL Where ID = :ID"));
    q.ParamByName(QStringLiteral("ID")).SetAsInteger(pEmailID);
    q.Open();
    if (!q.Eof()) {
        const auto s = [&](const char *n) {
            // NULL columns become empty text here and 0 in the next helper, so the enum fields
            // below then take their value 0.
            const TAbsField &f = q.FieldByName(QLatin1String(n));
            return f.IsNull() ? QString() : f.AsString();
        };
        const auto i = [&](const char *n) {
            const TAbsField &f = q.FieldByName(QLatin1String(n));
            return f.IsNull() ? 0 : f.AsInteger();
        };
        c.Id = pEmailID;
        c.Nome = s("NOME");
        c.EMail = s("EMAIL");
        c.ServidorSMTP = s("PROVEDOR");
        c.Porta = i("PORTA");
        c.Usuario = s("USUARIO");
        c.Senha = T_EMail::getControlerC(SenhaConta(s("SENHA")));
        c.Autenticacao = s("COM_AUTENTICACAO") == QLatin1String("S");
        c.TipoAutenticacao = TEmailAutenticacao(i("TIPO_AUTENTICACAO"));
        c.Formato = TEmailFormato(i("FORMATO"));
        c.Prioridade = TEMailPrioridade(i("PRIORIDADE"));
        c.CopiaEmpresa = s("COPIA_EMPRESA") == QLatin1String("S");
        c.Assinatura = s("ASSINATURA");
        c.TipoOAuth = TEmailProvedor(i("TIPO_OAUTH"));
        c.AccessToken = TSysCfgSegredo::Ler(s("ACCESS_TOKEN"), QStringLiteral("EMAIL.ACCESS_TOKEN"));
        c.RefreshToken = TSysCfgSegredo::Ler(s("REFRESH_TOKEN"), QStringLiteral("EMAIL.REFRESH_TOKEN"));
        // Tested on the raw column text, because the fields of c already hold the secrets in
        // opened form.
        lAntigo = Antigo(s("SENHA")) || Antigo(s("ACCESS_TOKEN")) || Antigo(s("REFRESH_TOKEN"));
    }
    q.Close();
    // The read transaction ends before SelarAntigos updates the same row through a separate call.
    t.Commit();
    if (lAntigo)
        SelarAntigos(c);
    return c;
}

// Overwrites all three secrets at once, so a caller changing one must pass the others as well: an
// empty argument erases its column.
void T_RecuperaSenha::GravarSegredosConta(qint32 pEmailID, const QString &pSenha, const QString &pAccessToken,
                                          const QString &pRefreshToken)
{
    // Empty text is stored as NULL rather than as a sealed empty value.
    const auto lSelado = [](const QString &v) { return v.isEmpty() ? Variant::Null() : Variant(TSysCfgSegredo::Proteger(v)); };
    TBaseDadosPadrao::BD()->ExecuteSQL(
        nullptr,
        QStringLiteral("update EMAIL set SENHA = :SENHA, ACCESS_TOKEN = :ACCESS_TOKEN, REFRESH_TOKEN = :REFRESH_TOKEN "
                       "where ID = :ID"),
        {lSelado(pSenha), lSelado(pAccessToken), lSelado(pRefreshToken), Variant(pEmailID)});
}

TEMailConfig T_RecuperaSenha::Conta()
{
    const Variant lId = TBaseDadosPadrao::BD()->GetLookup(Variant(1), QStringLiteral("ID"), QStringLiteral("PARAMETROS"),
                                                          QStringLiteral("FK_EMAIL_PADRAO"), QString(), nullptr, false);
    // A missing, NULL or zero default account falls back to the one in the installation settings.
    if (!Vazio(lId) && lId.AsInteger() != 0)
        return GetConfig(lId.AsInteger());
    return ContaInstalacao();
}

TEMailConfig T_RecuperaSenha::ContaInstalacao(const char *pChave)
{
    // The default sender account is an installation setting:
    // EMAIL_PADRAO = "display name|address|host[:port]|password".
    const QStringList p = GetConfiguracaoOculta(pChave).split(QLatin1Char('|'));
    // An absent setting ends here too, since splitting an empty text gives a single part.
    if (p.size() < 4)
        throw TExceptionValidacao(QStringLiteral("Nenhuma conta de e-mail configurada para o envio."));
    TEMailConfig c;
    c.Nome = p[0];
    c.EMail = p[1];
    c.ServidorSMTP = p[2].section(QLatin1Char(':'), 0, 0);
    // "host:465" gives port 465 and plain "host" gives 587; text after the colon that is not a
    // number gives 0.
    c.Porta = p[2].contains(QLatin1Char(':')) ? p[2].section(QLatin1Char(':'), 1).toInt() : 587;
    c.Usuario = c.EMail;
    // The password is the last field and may itself contain "|": from "N|E|host|a|b" the parts "a"
    // and "b" are joined again as "a|b".
    c.Senha = T_EMail::getControlerC(p.mid(3).join(QLatin1Char('|')));
    c.Autenticacao = true;
    c.TipoAutenticacao = EmailAut_Padrao;
    c.Formato = EmailFor_TEXTO_HTML;
    c.Prioridade = EmailPr_Normal;
    c.CopiaEmpresa = true;
    return c;
}

void T_RecuperaSenha::EnviarEmail(const TEventosEmailsSegundoPlano &pEventos)
{
    // Zero means LocalizarCadastro has not found anyone. Nothing has changed yet at this point, so
    // if recording the sending below throws, an earlier code keeps its state.
    if (FUsuarioId == 0)
        throw TExceptionValidacao(QStringLiteral("Usuário não localizado."));
    // The road is bounded per user, in the database: a new code ("Reenviar") or a
    // new program starts no new count.
    TOtr_TentativasAcesso::RegistrarEnvioRecuperacao(FUsuarioId);
    // From the system's cryptographic generator; a new code replaces the previous one.
    FCodigo = QString::number(1000 + QRandomGenerator::system()->bounded(9999 - 1000));
    // The number is 1000 plus 0 to 8998, so it always has four digits and no leading zero. Its
    // validity period and error count start afresh.
    FEnviadoEm = Agora();
    FTentativas = 0;
    // A confirmation given for an earlier code must not open AlteraSenha once a new code is out.
    FValidado = false;
    TEMailConfig lConta = Conta();
    lConta.Formato = EmailFor_TEXTO_HTML;
    T_EMail::EnviarSegundoPlano(lConta, {MontarMensagem(FEmailPara, FCodigo)}, pEventos);
}

// Returns false for a wrong, expired or used-up code, but lets the exception through when recovery
// is closed for this user, so callers must handle both.
bool T_RecuperaSenha::ValidaCodigo(const QString &pCodigo)
{
    // An empty FCodigo is tested first, which covers calls made before any sending. A code is
    // still good at exactly 900 seconds and expired at 901.
    if (FCodigo.isEmpty() || FTentativas >= cTentativas || FEnviadoEm.secsTo(Agora()) > cValidadeSegundos) {
        FCodigo.clear();
        return false;
    }
    // A closed road takes no code, not even the right one.
    try {
        TOtr_TentativasAcesso::VerificarRecuperacao(FUsuarioId, QStringLiteral("código digitado"));
    } catch (...) {
        // With the code dropped, a later call gets a plain false without asking the database
        // again.
        FCodigo.clear();
        throw;
    }
    if (pCodigo == FCodigo) {
        // FCodigo is kept after a match; AlteraSenha clears it once the password has changed.
        FValidado = true;
        return true;
    }
    // Recorded before the local count, so the error also counts against the user when this object
    // is discarded and a new one made.
    const bool lFechou = TOtr_TentativasAcesso::RegistrarErroRecuperacao(FUsuarioId);
    // The increment comes first: after four errors the fifth makes 5 >= 5 and clears the code. A
    // closure for the user clears it earlier.
    if (++FTentativas >= cTentativas || lFechou)
        FCodigo.clear();
    // Asked again so that the caller gets the exception explaining the closure instead of a plain
    // false.
    if (lFechou)
        TOtr_TentativasAcesso::VerificarRecuperacao(FUsuarioId, QStringLiteral("código incorreto"));
    return false;
}

void T_RecuperaSenha::AlteraSenha(const QString &pSenha)
{
    // Both conditions are needed, because LocalizarCadastro resets the user but leaves FValidado
    // as it was.
    if (!FValidado || FUsuarioId == 0)
        throw TExceptionValidacao(QStringLiteral("Código inválido!"));
    TOtr_Usuario::DefinirSenha(FUsuarioId, pSenha);
    // Reached only when DefinirSenha succeeded: if it throws, the confirmation stays and another
    // password can be tried. After a success, one code cannot change the password twice.
    FValidado = false;
    FCodigo.clear();
}
