/*
 * Keeps one enciphered login per system name on disk and replays it later. Salvar writes a fresh
 * UUID to a stamp file and the same UUID into the stored entry. LoginAuto accepts the entry only
 * when stamp, computer, system user, database alias and date all agree, then fills the current
 * user and calls the registered login function. SetLogin must therefore run before LoginAuto,
 * because an attempt without that function fails and deletes the entry. The folder, clock, login
 * function and result flag are shared by the whole process.
 */
#include "login/uT_LoginCredencialAutomatica.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>

#include "TDadosGerais.h"
#include "TPZ_Criptografia.h"
#include "TPZ_Sistema.h"
#include "TPortaMensagem.h"
#include "uT_TipoComumChaveOculta.h"
#include "uT_TipoComumException.h"
#include "enums/TLoginTipoPass.h"

namespace {

// An empty Pasta selects the default folder and an empty Agora the system clock, but without a
// Login no automatic login can succeed.
struct TEstado {
    QString Pasta;
    std::function<QDateTime()> Agora;
    TLoginCredencialAutomatica::TLogin Login;
    bool Automatico = false;
};
// Built on first use, so the setters work however early in start-up they are called.
TEstado &Estado()
{
    static TEstado l;
    return l;
}

const QFileDevice::Permissions cSoDono = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QString Arquivo()
{
    return QDir(TLoginCredencialAutomatica::Pasta()).filePath(QStringLiteral("prefer.dat"));
}

QString Sistema()
{
    return TPZ_Sistema::getNomeSistema();
}

// A slash in the system name would be taken as a subfolder, so it becomes an underscore: "A/B" is
// stored as LoginAutomatico/A_B.
QString ArquivoCarimbo()
{
    // Software\Zelnar Sistemas\LoginAutomatico\<edition>, value UUID.
    return QDir(TLoginCredencialAutomatica::Pasta())
        .filePath(QStringLiteral("LoginAutomatico/") + QString(Sistema()).replace(QLatin1Char('/'), QLatin1Char('_')));
}

// Outer spaces and letter case do not count, so a computer name reported as "PC01" still matches a
// stored "pc01 ".
bool IgualTexto(const QString &a, const QString &b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// A remembered login that others can read is not used, as ssh ignores such a
// private key; the operator hears why once per program run.
bool ArquivoSeguro(const QString &pArquivo)
{
    // An empty answer means the file may be used; otherwise it is the message to show.
    const QString lRecusa = ArquivoAbertoDemais(pArquivo, QStringLiteral("arquivo de login lembrado"));
    if (lRecusa.isEmpty())
        return true;
    // The list is kept by path, so the credential file and the stamp can each give their own
    // warning.
    static QStringList lAvisados;
    if (!lAvisados.contains(pArquivo)) {
        lAvisados << pArquivo;
        TPortaMensagem::Avisar(lRecusa);
    }
    return false;
}

// Gives an empty array for a missing, empty, refused or undecipherable file and for JSON that is
// not an array. Callers need no error handling, as Indice then finds nothing.
QJsonArray Carregar()
{
    try {
        if (!ArquivoSeguro(Arquivo()))
            return {};
        QFile f(Arquivo());
        if (!f.exists() || !f.open(QIODevice::ReadOnly))
            return {};
        const QByteArray b = f.readAll();
        if (b.isEmpty())
            return {};
        const QString lTexto =
            TPZ_Criptografia::DescriptografarAES256(QString::fromLatin1(b), GetChaveOcultaCredenciais());
        const QJsonDocument d = QJsonDocument::fromJson(lTexto.toUtf8());
        return d.isArray() ? d.array() : QJsonArray();
    } catch (...) {
        return {};
    }
}

// QSaveFile writes to a temporary file and puts it in place at commit, so a reader meets the old
// content or the new, not half of it. A short write counts as failure.
void EscreverSoDono(const QString &pArquivo, const QByteArray &pDados)
{
    QDir().mkpath(QFileInfo(pArquivo).absolutePath());
    // The folder also needs the owner's execute bit, without which its files could not be reached.
    QFile::setPermissions(QFileInfo(pArquivo).absolutePath(),
                          cSoDono | QFileDevice::ExeOwner);
    QSaveFile f(pArquivo);
    // Created owner-only before a byte is written.
    if (!f.open(QIODevice::WriteOnly) || !f.setPermissions(cSoDono) || f.write(pDados) != pDados.size() || !f.commit()) {
        // After a failure the former file goes too, so no outdated credential stays behind.
        QFile::remove(pArquivo);
        throw TExceptionErroInterno(QStringLiteral("Nao foi possivel gravar a credencial automatica."));
    }
}

// The array is enciphered as a whole, so changing one system's entry rewrites them all. Carregar
// reverses these steps with the same key and Latin-1 conversion.
void Salvar(const QJsonArray &a)
{
    if (!QDir().mkpath(TLoginCredencialAutomatica::Pasta()))
        throw TExceptionErroInterno(QStringLiteral("Nao foi possivel criar o diretorio da credencial automatica."));
    const QString lCifrado = TPZ_Criptografia::CriptografarAES256(
        QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact)), GetChaveOcultaCredenciais());
    EscreverSoDono(Arquivo(), lCifrado.toLatin1());
}

int Indice(const QJsonArray &a)
{
    for (int i = 0; i < a.size(); ++i)
        if (IgualTexto(a[i].toObject().value(QStringLiteral("Sistema")).toString(), Sistema()))
            return i;
    return -1;
}

QDateTime Agora()
{
    return Estado().Agora ? Estado().Agora() : QDateTime::currentDateTime();
}

} // namespace

void TLoginCredencialAutomatica::SetPasta(const QString &pPasta)
{
    Estado().Pasta = pPasta;
}

QString TLoginCredencialAutomatica::Pasta()
{
    if (!Estado().Pasta.isEmpty())
        return Estado().Pasta;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Zelnar");
}

void TLoginCredencialAutomatica::SetAgora(std::function<QDateTime()> pAgora)
{
    Estado().Agora = std::move(pAgora);
}

void TLoginCredencialAutomatica::SetLogin(TLogin pLogin)
{
    Estado().Login = std::move(pLogin);
}

bool TLoginCredencialAutomatica::LoginAutomatico()
{
    return Estado().Automatico;
}

void TLoginCredencialAutomatica::SetLoginAutomatico(bool pValor)
{
    Estado().Automatico = pValor;
}

// Tells only that an entry for this system can be read; its stamp, computer and date are not
// checked until LoginAuto.
bool TLoginCredencialAutomatica::CredencialExiste()
{
    return Indice(Carregar()) >= 0;
}

bool TLoginCredencialAutomatica::Salvar(const QString &pAliasBase, const QString &pUsuario, const QString &pSenha,
                                        TLoginTipoPass pTipoLogin)
{
    try {
        // LoginAuto refuses an entry with any of these blank, so it is not stored at all. The
        // password is not trimmed, since spaces may be part of it.
        if (Sistema().trimmed().isEmpty() || TPZ_Sistema::GeNomeComputador().trimmed().isEmpty()
            || TPZ_Sistema::GetUsuarioWindows().trimmed().isEmpty() || pAliasBase.trimmed().isEmpty()
            || pUsuario.trimmed().isEmpty() || pSenha.isEmpty())
            throw Exception(QStringLiteral("Dados insuficientes para salvar a credencial."));
        const QString lUuid = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
        // The stamp goes first: if a later step fails, an older entry left on disk no longer
        // matches it and will be refused.
        EscreverSoDono(ArquivoCarimbo(),
                       TPZ_Criptografia::CriptografarAES256(lUuid, GetChaveOcultaCredenciais()).toLatin1());
        QJsonArray a = Carregar();
        // Going backwards keeps the indexes still to be visited valid after a removal, and clears
        // duplicates as well.
        for (int i = a.size() - 1; i >= 0; --i)
            if (IgualTexto(a[i].toObject().value(QStringLiteral("Sistema")).toString(), Sistema()))
                a.removeAt(i);
        QJsonObject o;
        o.insert(QStringLiteral("Sistema"), Sistema());
        o.insert(QStringLiteral("NomePC"), TPZ_Sistema::GeNomeComputador());
        o.insert(QStringLiteral("UsuarioPC"), TPZ_Sistema::GetUsuarioWindows());
        o.insert(QStringLiteral("AliasBase"), pAliasBase);
        o.insert(QStringLiteral("Usuario"), pUsuario);
        o.insert(QStringLiteral("Senha"), pSenha);
        o.insert(QStringLiteral("Tipo"), pTipoLogin == TpPassCodigo ? QStringLiteral("1") : QStringLiteral("0"));
        // LoginAuto parses the date with this same format, so the two must change together.
        o.insert(QStringLiteral("Data"), Agora().date().toString(QStringLiteral("dd/MM/yyyy")));
        o.insert(QStringLiteral("UUID"), lUuid);
        // The leading :: below selects the file's own Salvar(QJsonArray); the plain name would
        // find this member instead.
        a.append(o);
        ::Salvar(a);
        return true;
    } catch (const Exception &E) {
        throw TExceptionErroInterno(E.Message());
    }
}

// Having no entry is a plain false. Once an entry is found, any failed check or exception deletes
// it, so the next start does not try it again.
bool TLoginCredencialAutomatica::LoginAuto(const QString &pAlias, int pIndex)
{
    Estado().Automatico = false;
    const QJsonArray a = Carregar();
    const int i = Indice(a);
    if (i < 0)
        return false;
    try {
        const QJsonObject o = a[i].toObject();
        const auto m = [&](const char *n) { return o.value(QLatin1String(n)).toString(); };
        for (const char *n : {"Sistema", "NomePC", "UsuarioPC", "AliasBase", "Usuario", "Data", "UUID"})
            if (m(n).trimmed().isEmpty())
                throw Exception(QStringLiteral("credencial incompleta"));
        if (m("Senha").isEmpty())
            throw Exception(QStringLiteral("credencial incompleta"));
        QFile f(ArquivoCarimbo());
        if (!ArquivoSeguro(ArquivoCarimbo()) || !f.open(QIODevice::ReadOnly))
            throw Exception(QStringLiteral("sem carimbo"));
        const QString lCarimbo =
            TPZ_Criptografia::DescriptografarAES256(QString::fromLatin1(f.readAll()).trimmed(), GetChaveOcultaCredenciais());
        if (lCarimbo.trimmed().isEmpty())
            throw Exception(QStringLiteral("sem carimbo"));
        // An entry copied from elsewhere fails here, and so does a valid one when pAlias names
        // another database; both are then deleted.
        if (!IgualTexto(m("Sistema"), Sistema()) || !IgualTexto(m("NomePC"), TPZ_Sistema::GeNomeComputador())
            || !IgualTexto(m("UsuarioPC"), TPZ_Sistema::GetUsuarioWindows()) || !IgualTexto(m("AliasBase"), pAlias)
            || !IgualTexto(m("UUID"), lCarimbo))
            throw Exception(QStringLiteral("credencial de outro lugar"));
        const QDate lData = QDate::fromString(m("Data"), QStringLiteral("dd/MM/yyyy"));
        // The limit is midnight at the start of the 30th day: an entry saved on 01/03 is good
        // until 31/03 00:00 and is refused at 08:00 that morning.
        if (!lData.isValid() || Agora() > QDateTime(lData.addDays(30), QTime(0, 0)))
            throw Exception(QStringLiteral("credencial vencida"));
        // For an access code the "Usuario" field holds the code itself, so it goes to Codigo while
        // Nome and Senha stay blank. The login function still receives both stored values.
        const bool lCodigo = m("Tipo") == QLatin1String("1");
        TUsuarioVO *u = DadosGerais->UsuarioAtual();
        u->ID = 0;
        u->Nome = lCodigo ? QString() : m("Usuario");
        u->Senha = lCodigo ? QString() : m("Senha");
        u->Codigo = lCodigo ? m("Usuario") : QString();
        if (!Estado().Login || !Estado().Login(lCodigo ? TpPassCodigo : TpPass_User, m("Usuario"), m("Senha"), pIndex))
            throw Exception(QStringLiteral("recusada"));
        // Set only after the login was accepted; the flag was cleared on entry, so a failed
        // attempt cannot leave an earlier true.
        Estado().Automatico = true;
        return true;
    } catch (...) {
        Excluir();
        return false;
    }
}

// Swallows its own errors, so LoginAuto can call it while handling a failure and still return
// false.
void TLoginCredencialAutomatica::Excluir()
{
    try {
        QJsonArray a = Carregar();
        bool lRemovido = false;
        for (int i = a.size() - 1; i >= 0; --i)
            if (IgualTexto(a[i].toObject().value(QStringLiteral("Sistema")).toString(), Sistema())) {
                a.removeAt(i);
                lRemovido = true;
            }
        if (lRemovido) {
            // With the last entry gone the file is removed rather than kept as an enciphered empty
            // array.
            if (a.isEmpty())
                QFile::remove(Arquivo());
            else
                ::Salvar(a);
        }
        // The stamp goes even when no entry was found, so none is left without its credential.
        QFile::remove(ArquivoCarimbo());
    } catch (...) {
    }
}
