/*
 * Finds the installation's secrets by name, in the environment first and then in key files, and
 * can create some of them at start-up. Lookups go through Procurar, which passes over a file whose
 * permissions ArquivoAbertoDemais refuses; ChaveOculta turns a missing key into an exception.
 * PrepararChavesInstalacao checks the files, generates what is missing and has GravarChaves add it
 * under a lock. Nothing is cached, so each lookup reads the sources again and sees a key just
 * written.
 */
#include "uT_TipoComumChaveOculta.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

#include "uT_TipoComumException.h"

namespace {

// Splits at the first "=" and trims just the name, so "CREDENCIAIS = a=b" yields " a=b", with its
// leading space. A file that cannot be opened gives the same empty result as one without the name.
QString LerDoArquivo(const QString &pArquivo, const QString &pNome)
{
    if (pArquivo.isEmpty())
        return QString();
    QFile lFile(pArquivo);
    if (!lFile.open(QIODevice::ReadOnly))
        return QString();
    while (!lFile.atEnd()) {
        QString lLinha = QString::fromUtf8(lFile.readLine());
        // A file saved with CR LF line ends would otherwise leave a carriage return at the end of
        // the key.
        while (lLinha.endsWith(QLatin1Char('\n')) || lLinha.endsWith(QLatin1Char('\r')))
            lLinha.chop(1);
        if (lLinha.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype lIgual = lLinha.indexOf(QLatin1Char('='));
        // The value is taken verbatim: a key may begin or end with spaces.
        if (lIgual > 0 && lLinha.left(lIgual).trimmed() == pNome)
            return lLinha.mid(lIgual + 1);
    }
    return QString();
}

const QString &DescricaoArquivoChaves()
{
    static const QString l = QStringLiteral("arquivo de chaves");
    return l;
}

// The key from the environment or the first key file that has it; pRecusa gets
// the refusal of a key file that was skipped for its permissions.
QString Procurar(const QString &pNome, QString *pRecusa = nullptr)
{
    const QString lVariavel = QStringLiteral("ZELNAR_CHAVE_") + pNome;
    QString lChave = qEnvironmentVariable(lVariavel.toLatin1().constData());
    if (!lChave.isEmpty())
        return lChave;
    for (const QString &lArquivo : ArquivosChaves()) {
        const QString lRecusa = ArquivoAbertoDemais(lArquivo, DescricaoArquivoChaves());
        if (!lRecusa.isEmpty()) {
            // The first refusal is kept, and the search goes on, since a later file may still hold
            // the key.
            if (pRecusa && pRecusa->isEmpty())
                *pRecusa = lRecusa;
            continue;
        }
        lChave = LerDoArquivo(lArquivo, pNome);
        if (!lChave.isEmpty())
            return lChave;
    }
    return QString();
}

QString ChaveOculta(const char *pNome)
{
    const QString lNome = QString::fromLatin1(pNome);
    QString lRecusa;
    const QString lChave = Procurar(lNome, &lRecusa);
    if (!lChave.isEmpty())
        return lChave;
    // The refusal matters once no source gave the key; it then explains more than the general
    // message below.
    if (!lRecusa.isEmpty())
        throw TExceptionErroInterno(lRecusa);
    // A workstation of a server installation gets the installation's file, never a key of its own.
    throw TExceptionErroInterno(
        QStringLiteral("Chave %1 não configurada: defina %2 ou a linha %1= do arquivo de chaves \"%3\" (numa "
                       "instalação com servidor, copie o arquivo de chaves de uma estação que já o tem).")
            .arg(lNome, QStringLiteral("ZELNAR_CHAVE_") + lNome, ArquivoChavesGravavel()));
}

// 32 bytes of the system's cryptographic generator, as unpadded URL-safe Base64:
// no spaces, no "=" or "#" that the file's reader could mistake.
QString NovaChave()
{
    QByteArray lBytes(32, '\0');
    // fillRange counts 32-bit words, not bytes: 32 / 4 = 8 words fill the array. Encoded without
    // padding, they make a 43-character key.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(lBytes.data()), lBytes.size() / 4);
    const QString lChave =
        QString::fromLatin1(lBytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    lBytes.fill('\0');
    return lChave;
}

const QFileDevice::Permissions cSoDono = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Adds the "<NOME>=<valor>" lines whose names have no value in the file yet, keeping the rest of
// its content. Failures raise TExceptionValidacao.
void GravarChaves(const QString &pArquivo, const QStringList &pLinhas)
{
    const QString lPasta = QFileInfo(pArquivo).absolutePath();
    if (!QDir(lPasta).exists()) {
        if (!QDir().mkpath(lPasta))
            throw TExceptionValidacao(QStringLiteral("Não foi possível criar a pasta do arquivo de chaves \"%1\".").arg(lPasta));
        // A folder needs the execute bit to be entered, hence more than cSoDono. A folder that
        // already existed keeps its permissions.
        QFile::setPermissions(lPasta, cSoDono | QFileDevice::ExeOwner);
    }
    // Two programs starting at once must not both add keys.
    QLockFile lTrava(pArquivo + QStringLiteral(".lock"));
    // Waits up to 10 seconds. The lock file lies beside the key file, so the folder has to exist
    // by now; the destructor releases the lock on return or exception.
    if (!lTrava.tryLock(10000))
        throw TExceptionValidacao(QStringLiteral("O arquivo de chaves \"%1\" está em uso.").arg(pArquivo));
    QByteArray lConteudo;
    {
        QFile lAtual(pArquivo);
        if (lAtual.exists()) {
            if (!lAtual.open(QIODevice::ReadOnly))
                throw TExceptionValidacao(QStringLiteral("Não foi possível ler o arquivo de chaves \"%1\".").arg(pArquivo));
            // The save below replaces the whole file, so lines not carried over here would be
            // lost.
            lConteudo = lAtual.readAll();
        }
    }
    // Another start may have written the same key meanwhile: keep its value.
    QStringList lNovas;
    for (const QString &l : pLinhas)
        if (LerDoArquivo(pArquivo, l.section(QLatin1Char('='), 0, 0)).isEmpty())
            lNovas << l;
    if (lNovas.isEmpty())
        return;
    // Without this, a last line lacking its line end would run into the text added next, changing
    // that key's value.
    if (!lConteudo.isEmpty() && !lConteudo.endsWith('\n'))
        lConteudo += '\n';
    lConteudo += "# Chaves da instalação criadas pelo Zelnar: guarde uma cópia; sem elas os segredos gravados não se abrem.\n";
    for (const QString &l : lNovas)
        lConteudo += l.toUtf8() + '\n';
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed step leaves
    // the former key file as it was.
    QSaveFile f(pArquivo);
    // Owner-only before a byte is written.
    const bool lOk = f.open(QIODevice::WriteOnly) && f.setPermissions(cSoDono) && f.write(lConteudo) == lConteudo.size()
                     && f.commit();
    lConteudo.fill('\0');
    if (!lOk)
        throw TExceptionValidacao(QStringLiteral("Não foi possível gravar o arquivo de chaves \"%1\".").arg(pArquivo));
}

}  // namespace

QString GetChaveOcultaConfigIni() { return ChaveOculta("CONFIG_INI"); }
QString GetChaveOcultaCredenciais() { return ChaveOculta("CREDENCIAIS"); }
QString GetChaveOcultaBaseDados() { return ChaveOculta("BASE_DADOS"); }
QString GetChaveOcultaRecuperaSenha() { return ChaveOculta("RECUPERA_SENHA"); }
QString GetChaveOcultaSenhaUsuario() { return ChaveOculta("SENHA_USUARIO"); }

// Turns both failures of ChaveOculta, key not found and key file refused, into an empty text, so a
// caller cannot tell them apart.
QString GetConfiguracaoOculta(const char *pNome)
{
    try {
        return ChaveOculta(pNome);
    } catch (const TExceptionErroInterno &) {
        return QString();
    }
}

QStringList ArquivosChaves()
{
    const QString lArquivo = qEnvironmentVariable("ZELNAR_ARQUIVO_CHAVES");
    if (!lArquivo.isEmpty())
        return {lArquivo};
    // locateAll lists existing files, the user's folder first, which lets a user's key win over
    // the system's. The path from the variable above is returned without checking that it exists.
    return QStandardPaths::locateAll(QStandardPaths::GenericConfigLocation, QStringLiteral("Zelnar/chaves.conf"));
}

QString ArquivoChavesGravavel()
{
    const QString lArquivo = qEnvironmentVariable("ZELNAR_ARQUIVO_CHAVES");
    if (!lArquivo.isEmpty())
        return lArquivo;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Zelnar/chaves.conf");
}

QString ArquivoAbertoDemais(const QString &pArquivo, const QString &pDescricao)
{
    // stat follows symbolic links, so the permissions judged are those of the target file.
    struct stat lInfo {};
    if (pArquivo.isEmpty() || ::stat(QFile::encodeName(pArquivo).constData(), &lInfo) != 0)
        return QString();
    // One's own file: owner only. A file of another owner (a system-wide one read
    // through its group): nobody outside the group, and the group only reads.
    const mode_t lAbertos = lInfo.st_uid == ::getuid() ? (lInfo.st_mode & 077) : (lInfo.st_mode & 027);
    // One's own file with mode 0640 leaves 040 under mask 077 and is refused; the same mode on
    // another owner's file leaves 0 under 027 and passes, while 0644 leaves 04 and is refused.
    if (lAbertos == 0)
        return QString();
    const QString lModo = QStringLiteral("%1").arg(lInfo.st_mode & 0777, 4, 8, QLatin1Char('0'));
    return QStringLiteral("%1 DESPROTEGIDO! As permissões %2 de \"%3\" são abertas demais: o %4 não pode ser "
                          "acessível por outros usuários. Ele foi ignorado; corrija com: chmod 600 \"%3\"")
        .arg(pDescricao.toUpper(), lModo, pArquivo, pDescricao);
}

void VerificarArquivoSoDono(const QString &pArquivo, const QString &pDescricao)
{
    const QString lRecusa = ArquivoAbertoDemais(pArquivo, pDescricao);
    if (!lRecusa.isEmpty())
        throw TExceptionValidacao(lRecusa);
}

QStringList ChavesGeradasNaInstalacao()
{
    return {QStringLiteral("CREDENCIAIS"), QStringLiteral("SENHA_USUARIO")};
}

// The permission check comes first because Procurar merely skips a refused file: its keys would
// look missing, and new ones would be made in their place.
QStringList PrepararChavesInstalacao(bool pEstacaoUnica)
{
    for (const QString &lArquivo : ArquivosChaves())
        VerificarArquivoSoDono(lArquivo, DescricaoArquivoChaves());
    if (!pEstacaoUnica)
        return {};
    QStringList lNomes, lLinhas;
    // A key supplied by the environment counts as present, so none is generated for it.
    for (const QString &lNome : ChavesGeradasNaInstalacao())
        if (Procurar(lNome).isEmpty()) {
            lNomes << lNome;
            lLinhas << lNome + QLatin1Char('=') + NovaChave();
        }
    if (lNomes.isEmpty())
        return {};
    GravarChaves(ArquivoChavesGravavel(), lLinhas);
    for (QString &l : lLinhas)
        l.fill(QLatin1Char('\0'));
    return lNomes;
}
