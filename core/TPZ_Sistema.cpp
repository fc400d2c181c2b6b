#include "TPZ_Sistema.h"

#include "Exception.h"
#include "FormatSettings.h"
#include "StrUtils.h"
#include "TPZ_Criptografia.h"
#include "TPZ_Geral.h"
#include "TPZ_String.h"
#include "TPZ_Versao.h"
#include "enums/TTipoModuloSistemaTipo.h"
#include "uT_TipoComumException.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <QUuid>

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <netdb.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

namespace {

QMutex gMutex;
TPZ_Sistema::TLocalizarFormAtivo gLocalizarFormAtivo;

// ---- key store ----

QString NomeRaiz(TRegistroRaiz pRaiz)
{
    switch (pRaiz) {
    case HKEY_CLASSES_ROOT: return QStringLiteral("HKEY_CLASSES_ROOT");
    case HKEY_CURRENT_USER: return QStringLiteral("HKEY_CURRENT_USER");
    case HKEY_LOCAL_MACHINE: return QStringLiteral("HKEY_LOCAL_MACHINE");
    case HKEY_USERS: return QStringLiteral("HKEY_USERS");
    case HKEY_CURRENT_CONFIG: return QStringLiteral("HKEY_CURRENT_CONFIG");
    }
    return QStringLiteral("HKEY_%1").arg(quint32(pRaiz), 8, 16, QLatin1Char('0'));
}

QString CaminhoChave(TRegistroRaiz pRaiz, const QString &pChave)
{
    QString chave = pChave;
    while (chave.startsWith(QLatin1Char('\\')))
        chave.remove(0, 1);
    while (chave.endsWith(QLatin1Char('\\')))
        chave.chop(1);
    return NomeRaiz(pRaiz) + QLatin1Char('\\') + chave;
}

// Registry names ignore case: the first name that matches is the one stored.
QString NomeExistente(const QJsonObject &pObjeto, const QString &pNome)
{
    for (auto it = pObjeto.begin(); it != pObjeto.end(); ++it)
        if (it.key().compare(pNome, Qt::CaseInsensitive) == 0)
            return it.key();
    return {};
}

QJsonObject LerRegistro()
{
    QFile arquivo(TPZ_Sistema::ArquivoRegistro());
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(arquivo.readAll()).object();
}

void GravarRegistro(const QJsonObject &pRegistro)
{
    const QString nome = TPZ_Sistema::ArquivoRegistro();
    QDir().mkpath(QFileInfo(nome).absolutePath());
    QSaveFile arquivo(nome);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(QJsonDocument(pRegistro).toJson()) < 0
        || !arquivo.commit())
        throw EInOutError(QStringLiteral("Falha ao gravar \"%1\": %2").arg(nome, arquivo.errorString()));
}

// ---- files ----

QString ComBarra(const QString &pPasta)
{
    return pPasta.endsWith(QLatin1Char('/')) ? pPasta : pPasta + QLatin1Char('/');
}

// "*.*" means every name to Windows, names without a dot included.
QStringList Mascara(const QString &pMascara)
{
    return {pMascara.isEmpty() || pMascara == QLatin1String("*.*") ? QStringLiteral("*") : pMascara};
}

bool MesmaPasta(const QString &pA, const QString &pB)
{
    const QFileInfo a(pA), b(pB);
    if (QDir::cleanPath(a.absoluteFilePath()) == QDir::cleanPath(b.absoluteFilePath()))
        return true;
    return a.exists() && b.exists() && a.canonicalFilePath() == b.canonicalFilePath();
}

void CopiarPasta(const QString &pOrigem, const QString &pDestino, const QString &pRaizDestino)
{
    QDir().mkpath(pDestino);
    const QFileInfoList entradas = QDir(pOrigem).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &entrada : entradas) {
        const QString alvo = QDir(pDestino).filePath(entrada.fileName());
        if (entrada.isDir()) {
            // A target inside the source would be copied into itself forever.
            if (entrada.canonicalFilePath() == pRaizDestino)
                continue;
            CopiarPasta(entrada.absoluteFilePath(), alvo, pRaizDestino);
            continue;
        }
        if (QFileInfo::exists(alvo)) {
            try {
                if (TPZ_Criptografia::GetMD5Arquivo(entrada.absoluteFilePath())
                    == TPZ_Criptografia::GetMD5Arquivo(alvo))
                    continue;
            } catch (const Exception &) {
                // unreadable: try the copy, whose result is not checked
            }
            QFile::remove(alvo);
        }
        QFile::copy(entrada.absoluteFilePath(), alvo);
    }
}

[[noreturn]] void ErroSistema(int pCodigo)
{
    throw EInOutError(QStringLiteral("System Error. Code: %1.\r\n%2")
                          .arg(pCodigo)
                          .arg(QString::fromLocal8Bit(std::strerror(pCodigo))));
}

void ApagarPasta(const QByteArray &pPasta)
{
    if (DIR *dir = ::opendir(pPasta.constData())) {
        while (dirent *entrada = ::readdir(dir)) {
            const QByteArray nome(entrada->d_name);
            if (nome == "." || nome == "..")
                continue;
            const QByteArray caminho = pPasta + '/' + nome;
            struct stat st {};
            // lstat: a link to a folder is removed, never followed.
            if (::lstat(caminho.constData(), &st) == 0 && S_ISDIR(st.st_mode)) {
                try {
                    ApagarPasta(caminho);
                } catch (...) {
                    ::closedir(dir);
                    throw;
                }
            } else if (::unlink(caminho.constData()) != 0) {
                const int erro = errno;
                ::closedir(dir);
                ErroSistema(erro);
            }
        }
        ::closedir(dir);
    }
    struct stat st {};
    if (::lstat(pPasta.constData(), &st) == 0 && ::rmdir(pPasta.constData()) != 0)
        ErroSistema(errno);
}

QString NomeUsuarioAtual()
{
    passwd pw {};
    passwd *resultado = nullptr;
    QByteArray buffer(1024, '\0');
    while (::getpwuid_r(::geteuid(), &pw, buffer.data(), buffer.size(), &resultado) == ERANGE)
        buffer.resize(buffer.size() * 2);
    return resultado ? QString::fromLocal8Bit(pw.pw_name) : QString();
}

// ---- disks ----

// The sysfs folder of the whole disk that holds pCaminho.
QString PastaDisco(const QString &pCaminho)
{
    struct stat st {};
    if (::stat(QFile::encodeName(pCaminho).constData(), &st) != 0)
        return {};
    const QString dev = QStringLiteral("/sys/dev/block/%1:%2").arg(major(st.st_dev)).arg(minor(st.st_dev));
    QString pasta = QFileInfo(dev).canonicalFilePath();
    if (pasta.isEmpty())
        return {};
    if (QFileInfo::exists(pasta + QStringLiteral("/partition")))
        pasta = QFileInfo(pasta).absolutePath();
    return pasta;
}

// Drive letters mean nothing here: a path names its disk, anything else the root's.
QString CaminhoDoDrive(const QString &pDrive)
{
    return pDrive.startsWith(QLatin1Char('/')) ? pDrive : QStringLiteral("/");
}

// ---- serial ports ----

qint32 Velocidade(speed_t pVelocidade)
{
    static constexpr struct { speed_t Codigo; qint32 Baud; } kVelocidades[] = {
        {B50, 50}, {B75, 75}, {B110, 110}, {B134, 134}, {B150, 150}, {B200, 200}, {B300, 300},
        {B600, 600}, {B1200, 1200}, {B1800, 1800}, {B2400, 2400}, {B4800, 4800}, {B9600, 9600},
        {B19200, 19200}, {B38400, 38400}, {B57600, 57600}, {B115200, 115200}, {B230400, 230400},
        {B460800, 460800}, {B921600, 921600},
    };
    for (const auto &v : kVelocidades)
        if (v.Codigo == pVelocidade)
            return v.Baud;
    return 0;
}

bool LerPorta(const QString &pDispositivo, termios &pConfig)
{
    const int fd = ::open(QFile::encodeName(pDispositivo).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return false;
    const bool ok = ::tcgetattr(fd, &pConfig) == 0;
    ::close(fd);
    return ok;
}

// ---- modules ----

constexpr int kQtdeModulos = EnumCount<TTipoModuloSistemaTipo>();

int IdModulo(int pIndice)
{
    return TPZ_Versao::CodigoSistema(TTipoModuloSistemaTipo(pIndice));
}

QString NomeModulo(int pIndice)
{
    switch (pIndice) {
    case TpMdlSistTipo_ZelnarServidor: return QStringLiteral("Zelnar Servidor");
    case TpMdlSistTipo_ZelnarPDV: return QStringLiteral("Zelnar PDV");
    case TpMdlSistTipo_ZelnarUtil: return QStringLiteral("Zelnar Util");
    case TpMdlSistTipo_Zelnar: return QStringLiteral("Zelnar");
    default: return QStringLiteral("Zelnar Módulo %1").arg(pIndice, 2, 10, QLatin1Char('0'));
    }
}

}  // namespace

// ---------------------------------------------------------- settings, no-ops

void TPZ_Sistema::ConfiguracaoDeCertificadoNotaFiscal(TNfeLayoutVersao pVersao)
{
    Q_UNUSED(pVersao);
}

bool TPZ_Sistema::AbrirPortaFirewall(qint32 pPorta, const QString &pNome, const QString &pDescricao,
                                     const QString &pGrupo)
{
    Q_UNUSED(pPorta); Q_UNUSED(pNome); Q_UNUSED(pDescricao); Q_UNUSED(pGrupo);
    return true;
}

bool TPZ_Sistema::VerificarPortaFirewall(qint32 pPorta)
{
    Q_UNUSED(pPorta);
    return true;
}

bool TPZ_Sistema::VerificarPortaFirewallNome(const QString &pNome)
{
    Q_UNUSED(pNome);
    return true;
}

bool TPZ_Sistema::SetFormatSettingPtBR()
{
    TFormatSettings &fs = FormatSettings();
    fs.DecimalSeparator = QLatin1Char(',');
    fs.ThousandSeparator = QLatin1Char('.');
    fs.DateSeparator = QLatin1Char('/');
    fs.ShortDateFormat = QStringLiteral("dd/MM/yyyy");
    fs.LongDateFormat = QStringLiteral("dd 'de' mmmm 'de' yyyy");
    fs.TimeSeparator = QLatin1Char(':');
    fs.ShortTimeFormat = QStringLiteral("hh:nn:ss");
    fs.LongTimeFormat = QStringLiteral("hh:nn:ss");
    fs.CurrencyString = QStringLiteral("R$");
    fs.CurrencyFormat = 0;
    return true;
}

// ------------------------------------------------------------------- files

void TPZ_Sistema::CopiarArquivos(const QString &psDir, const QString &psDirDestino)
{
    if (MesmaPasta(psDir, psDirDestino))
        return;
    QDir().mkpath(psDirDestino);
    CopiarPasta(psDir, psDirDestino, QFileInfo(psDirDestino).canonicalFilePath());
}

void TPZ_Sistema::ApagarDiretorio(const QString &pPasta)
{
    QString pasta = pPasta;
    while (pasta.size() > 1 && pasta.endsWith(QLatin1Char('/')))
        pasta.chop(1);
    ApagarPasta(QFile::encodeName(pasta));
}

std::unique_ptr<TStringList> TPZ_Sistema::ListarArquivos(const QString &pDir, bool pPathCompleto,
                                                         const QString &psExtencao, qint32 pFirstFile)
{
    auto lista = std::make_unique<TStringList>();
    const QFileInfoList entradas =
        QDir(pDir).entryInfoList(Mascara(psExtencao), QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QFileInfo &entrada : entradas) {
        lista->Add(pPathCompleto ? pDir + QLatin1Char('/') + entrada.fileName() : entrada.fileName());
        if (pFirstFile > 0 && lista->Count() >= pFirstFile)
            break;
    }
    return lista;
}

void TPZ_Sistema::ListarArquivos(const QString &psDir, TStringList &pslStrings, bool pbSubDiretorio,
                                 const QString &psExtencao, bool pbExibeDir)
{
    const QString pasta = ComBarra(psDir);
    const QFileInfoList entradas = QDir(psDir).entryInfoList(
        Mascara(psExtencao), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &entrada : entradas) {
        const QString completo = pasta + entrada.fileName();
        if (!entrada.isDir()) {
            pslStrings.Add(pbExibeDir ? completo : entrada.fileName());
        } else if (pbSubDiretorio) {
            if (pbExibeDir)
                pslStrings.Add(completo);
            ListarArquivos(completo, pslStrings, pbSubDiretorio, psExtencao, true);
        }
    }
}

std::unique_ptr<TStringList> TPZ_Sistema::ListarDiretorios(const QString &pDir, bool pPathCompleto)
{
    auto lista = std::make_unique<TStringList>();
    const QFileInfoList entradas = QDir(pDir).entryInfoList(
        QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &entrada : entradas)
        lista->Add(pPathCompleto ? pDir + QLatin1Char('/') + entrada.fileName() : entrada.fileName());
    return lista;
}

QString TPZ_Sistema::getStrFromFile(const QString &pFilePath)
{
    if (!QFileInfo(pFilePath).isFile())
        return {};
    TStringList lista;
    lista.LoadFromFile(pFilePath);
    return lista.Text();
}

qint64 TPZ_Sistema::GetFileSize(const QString &pFileName)
{
    const QFileInfo info(pFileName);
    const QString nome = info.fileName();
    if (!nome.contains(QLatin1Char('*')) && !nome.contains(QLatin1Char('?')))
        return info.exists() ? (info.isDir() ? 0 : info.size()) : -1;
    const QFileInfoList achados = QDir(info.absolutePath()).entryInfoList(
        {nome}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    if (achados.isEmpty())
        return -1;
    return achados.first().isDir() ? 0 : achados.first().size();
}

QString TPZ_Sistema::ExtrairStrXML(QIODevice &pXMLStream, const QString &pTag)
{
    if (!pXMLStream.isSequential())
        pXMLStream.seek(0);
    return ExtrairStrXML(QString::fromUtf8(pXMLStream.readAll()), pTag);
}

QString TPZ_Sistema::ExtrairStrXML(const QString &pXML, const QString &pTag)
{
    const QString abre = QLatin1Char('<') + pTag + QLatin1Char('>');
    const QString fecha = QStringLiteral("</") + pTag + QLatin1Char('>');
    const int inicio = Pos(abre, pXML);
    if (inicio == 0)
        return {};
    const int posConteudo = inicio + int(abre.size());
    return Copy(pXML, posConteudo, Pos(fecha, pXML) - posConteudo);
}

// --------------------------------------------------------------- processes

bool TPZ_Sistema::ExecuteCMD(quintptr pWnd, const QString &pOperation, const QString &pFileName,
                             const QString &pParameters, const QString &pDirectory, qint32 pShowCmd,
                             bool pBreakAway, bool pForceNoWindow)
{
    Q_UNUSED(pWnd);
    Q_UNUSED(pOperation);
    Q_UNUSED(pBreakAway);  // a detached process never belongs to our group
    QProcess processo;
    processo.setProgram(pFileName);
    processo.setArguments(QProcess::splitCommand(pParameters));
    if (!pDirectory.isEmpty())
        processo.setWorkingDirectory(pDirectory);
    if (pShowCmd == 0 || pForceNoWindow) {
        processo.setStandardOutputFile(QProcess::nullDevice());
        processo.setStandardErrorFile(QProcess::nullDevice());
    }
    return processo.startDetached();
}

bool TPZ_Sistema::ExecuteExe64()
{
    return ExecuteExe64(QCoreApplication::applicationFilePath(), [] { QCoreApplication::quit(); });
}

bool TPZ_Sistema::ExecuteExe64(const QString &pExecutavel, const std::function<void()> &pTerminar)
{
    const QFileInfo exe(pExecutavel);
    const QString pasta = exe.absolutePath();
    const QString pasta64 = QDir(pasta).filePath(QStringLiteral("64"));
    if (pasta.endsWith(QLatin1String("/64")) || !TPZ_Geral::Is64Bits() || !QFileInfo(pasta64).isDir())
        return false;

    const QString ini = QDir(pasta).filePath(QStringLiteral("Zelnar.ini"));
    if (QFileInfo::exists(ini)) {
        const QString ini64 = QDir(pasta64).filePath(QStringLiteral("Zelnar.ini"));
        QFile::remove(ini64);
        // The start-up file holds the database and certificate passwords.
        if (QFile::copy(ini, ini64))
            QFile::setPermissions(ini64, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    const QString exe64 = QDir(pasta64).filePath(exe.fileName());
    if (!QFileInfo::exists(exe64))
        return false;
    // Only a build that really started may take over: otherwise the operator
    // would be left with no program at all.
    if (!ExecuteCMD(0, QStringLiteral("open"), exe64, QString(), pasta64, 5, true, false))
        return false;
    if (pTerminar)
        pTerminar();
    return true;
}

bool TPZ_Sistema::ProcessStart(TProcessInformation &pProcessInformation, TWindowState pWindowState,
                               const QString &pLinhaComando)
{
    Q_UNUSED(pWindowState);
    pProcessInformation = {};
    const QStringList partes = QProcess::splitCommand(pLinhaComando);
    if (partes.isEmpty())
        return false;
    QProcess processo;
    processo.setProgram(partes.first());
    processo.setArguments(partes.mid(1));
    qint64 pid = 0;
    if (!processo.startDetached(&pid))
        return false;
    pProcessInformation.dwProcessId = pid;
    return true;
}

bool TPZ_Sistema::ProcessStop(TProcessInformation &pProcessInformation)
{
    if (pProcessInformation.dwProcessId <= 0)
        return false;
    return ::kill(pid_t(pProcessInformation.dwProcessId), SIGKILL) == 0;
}

void TPZ_Sistema::LinkTo(const QString &pAddress)
{
    // One argument to the desktop, letter case kept: paths and tokens in
    // addresses are case-sensitive.
    QDesktopServices::openUrl(QUrl::fromUserInput(pAddress, QDir::currentPath(), QUrl::AssumeLocalFile));
}

// ---------------------------------------------------------------- registry

QString TPZ_Sistema::ArquivoRegistro()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("registro.json"));
}

void TPZ_Sistema::RegistroChaveSet(TRegistroRaiz pRaiz, const QString &pChave, const QString &pValor,
                                   const QString &pEndereco)
{
    QMutexLocker trava(&gMutex);
    QJsonObject registro = LerRegistro();
    const QString caminho = CaminhoChave(pRaiz, pChave);
    const QString chave = NomeExistente(registro, caminho).isEmpty() ? caminho : NomeExistente(registro, caminho);
    QJsonObject valores = registro.value(chave).toObject();
    const QString existente = NomeExistente(valores, pValor);
    valores.insert(existente.isEmpty() ? pValor : existente, QLatin1Char('"') + pEndereco + QLatin1Char('"'));
    registro.insert(chave, valores);
    GravarRegistro(registro);
}

void TPZ_Sistema::RegistroChaveDel(TRegistroRaiz pRaiz, const QString &pChave, const QString &pValor)
{
    QMutexLocker trava(&gMutex);
    QJsonObject registro = LerRegistro();
    const QString caminho = CaminhoChave(pRaiz, pChave);
    const QString chave = NomeExistente(registro, caminho).isEmpty() ? caminho : NomeExistente(registro, caminho);
    QJsonObject valores = registro.value(chave).toObject();
    valores.remove(NomeExistente(valores, pValor));
    registro.insert(chave, valores);  // opened for writing: the key is created
    GravarRegistro(registro);
}

bool TPZ_Sistema::RegistroValorExiste(TRegistroRaiz pRaiz, const QString &pChave, const QString &pValor)
{
    QMutexLocker trava(&gMutex);
    const QJsonObject registro = LerRegistro();
    const QString chave = NomeExistente(registro, CaminhoChave(pRaiz, pChave));
    return !chave.isEmpty() && !NomeExistente(registro.value(chave).toObject(), pValor).isEmpty();
}

QString TPZ_Sistema::RegistroValorLer(TRegistroRaiz pRaiz, const QString &pChave, const QString &pValor)
{
    QMutexLocker trava(&gMutex);
    const QJsonObject registro = LerRegistro();
    const QJsonObject valores = registro.value(NomeExistente(registro, CaminhoChave(pRaiz, pChave))).toObject();
    return valores.value(NomeExistente(valores, pValor)).toString();
}

void TPZ_Sistema::ApplicativoInicializarAutomaticamente(const QString &pExeFileName)
{
    if (!QFileInfo(pExeFileName).isFile())
        throw TExceptionValidacao(QStringLiteral("Executavel não encontrado!"));
    try {
        RegistroChaveSet(HKEY_CURRENT_USER, QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run"),
                         QStringLiteral("Zelnar") + QFileInfo(pExeFileName).fileName(), pExeFileName);
    } catch (Exception &e) {
        e.SetMessage(QStringLiteral("Falha ao gerar chave no registro\r") + e.Message());
        throw;
    }
}

// ------------------------------------------------------- machine and user

QString TPZ_Sistema::GeNomeComputador()
{
    return QSysInfo::machineHostName();
}

QString TPZ_Sistema::GetUsuarioWindows()
{
    return NomeUsuarioAtual();
}

QString TPZ_Sistema::GetIP()
{
    char host[256] = {};
    if (::gethostname(host, sizeof(host) - 1) != 0)
        return {};
    addrinfo dica {};
    dica.ai_family = AF_INET;
    addrinfo *resultado = nullptr;
    if (::getaddrinfo(host, nullptr, &dica, &resultado) != 0 || !resultado)
        return {};
    const auto *endereco = reinterpret_cast<const sockaddr_in *>(resultado->ai_addr);
    const quint32 ip = ntohl(endereco->sin_addr.s_addr);
    ::freeaddrinfo(resultado);
    return QStringLiteral("%1.%2.%3.%4").arg(ip >> 24).arg((ip >> 16) & 0xFF).arg((ip >> 8) & 0xFF).arg(ip & 0xFF);
}

QString TPZ_Sistema::GetUID(bool pChaves)
{
    const QString guid = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    return pChaves ? guid : guid.mid(1, guid.size() - 2);
}

QString TPZ_Sistema::GetNroSerieFisicoHD(const QString &pDrive)
{
    const QString disco = PastaDisco(CaminhoDoDrive(pDrive));
    if (disco.isEmpty())
        return {};
    for (const char *arquivo : {"/device/serial", "/serial", "/device/wwid", "/wwid"}) {
        QFile f(disco + QLatin1String(arquivo));
        if (f.open(QIODevice::ReadOnly)) {
            const QString serie = QString::fromLatin1(f.readAll()).trimmed();
            if (!serie.isEmpty())
                return serie;
        }
    }
    return {};
}

QString TPZ_Sistema::GetNroSerieLogicoHD(const QString &pDrive)
{
    struct statvfs info {};
    if (::statvfs(QFile::encodeName(CaminhoDoDrive(pDrive)).constData(), &info) != 0)
        return QStringLiteral("00000000");
    return QStringLiteral("%1").arg(quint32(info.f_fsid & 0xFFFFFFFFu), 8, 16, QLatin1Char('0')).toUpper();
}

QString TPZ_Sistema::GetNroSerieHD()
{
    return GetNroSerieFisicoHD(QStringLiteral("/"));
}

std::unique_ptr<TSerialConfig> TPZ_Sistema::GetSerialConfig(const QString &pPorta)
{
    QString porta = pPorta;
    if (porta.endsWith(QLatin1Char(':')))
        porta.chop(1);
    termios config {};
    if (!LerPorta(porta, config) && (porta.startsWith(QLatin1Char('/')) || !LerPorta(QStringLiteral("/dev/") + porta, config)))
        return nullptr;

    auto resultado = std::make_unique<TSerialConfig>();
    resultado->Port = porta;
    resultado->BaudRate = Velocidade(::cfgetospeed(&config));
    switch (config.c_cflag & CSIZE) {
    case CS5: resultado->DataBits = 5; break;
    case CS6: resultado->DataBits = 6; break;
    case CS7: resultado->DataBits = 7; break;
    default: resultado->DataBits = 8; break;
    }
    if (!(config.c_cflag & PARENB))
        resultado->Parity = TSrPrt_None;
    else if (config.c_cflag & CMSPAR)
        resultado->Parity = (config.c_cflag & PARODD) ? TSrPrt_Mark : TSrPrt_Space;
    else
        resultado->Parity = (config.c_cflag & PARODD) ? TSrPrt_Odd : TSrPrt_Even;
    resultado->StopBits = (config.c_cflag & CSTOPB) ? TSrStpBt_Two : TSrStpBt_One;
    resultado->HandShake = TSrHdSk_XON_XOFF;
    resultado->HardFlow = false;
    resultado->SoftFlow = true;
    return resultado;
}

// -------------------------------------------------------- folders, platform

QString TPZ_Sistema::GetTempDir()
{
    // mkdtemp makes it 0700; the object removes it with everything in it as the process ends.
    static const QTemporaryDir lPasta(QDir::tempPath() + QStringLiteral("/zelnar-XXXXXX"));
    if (!lPasta.isValid())
        throw EFCreateError(QStringLiteral("Não foi possível criar a pasta temporária em %1: %2")
                                .arg(QDir::tempPath(), lPasta.errorString()));
    return ComBarra(lPasta.path());
}

QString TPZ_Sistema::NovaPastaTemporaria()
{
    QByteArray lModelo = QFile::encodeName(GetTempDir() + QStringLiteral("XXXXXX"));
    if (!mkdtemp(lModelo.data()))
        throw EFCreateError(QStringLiteral("Não foi possível criar a pasta temporária em %1: %2")
                                .arg(GetTempDir(), QString::fromLocal8Bit(std::strerror(errno))));
    return ComBarra(QFile::decodeName(lModelo));
}

QString TPZ_Sistema::GetWindowsDir()
{
    return {};
}

QChar TPZ_Sistema::GetWindowsDrive()
{
    return QChar(0);
}

QString TPZ_Sistema::GetMeusDomentosDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

bool TPZ_Sistema::IsWindowsVersionOlderThan10()
{
    return false;
}

void TPZ_Sistema::SetLocalizarFormAtivo(const TLocalizarFormAtivo &pLocalizar)
{
    QMutexLocker trava(&gMutex);
    gLocalizarFormAtivo = pLocalizar;
}

TFrameworkAtivo TPZ_Sistema::ObterFrameworkAtivo(QObject *&Form)
{
    Form = nullptr;
    TLocalizarFormAtivo localizar;
    {
        QMutexLocker trava(&gMutex);
        localizar = gLocalizarFormAtivo;
    }
    return localizar ? localizar(Form) : fwNenhum;
}

// ----------------------------------------------------------------- modules

int TPZ_Sistema::getSistema()
{
    return getSistema(TPZ_Versao::GetCurrentVersionInformation().InternalName);
}

int TPZ_Sistema::getSistema(const QString &pNomeInterno)
{
    bool ok = false;
    const int id = TPZ_String::GetNumber(pNomeInterno).toInt(&ok);
    for (int i = 0; ok && i < kQtdeModulos; ++i)
        if (IdModulo(i) == id)
            return i;
    return 255;
}

QString TPZ_Sistema::getNomeSistema()
{
    const int indice = getSistema();
    if (indice == 255)
        return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return NomeModulo(indice);
}
