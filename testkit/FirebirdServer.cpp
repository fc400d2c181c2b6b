/*
 * Provides throwaway Firebird databases for tests, either opened in-process from a temporary
 * folder or served by a private server process. The server is prepared once: a temporary root is
 * assembled from the installed Firebird, given its own security database with a random SYSDBA
 * password, and handed to user firebird. Starting it forks a child that drops root and executes
 * the server, while the parent waits until that very process listens on the chosen port. Folder,
 * password and port survive a stop, so a restart finds the same databases at the same address.
 * Destruction stops the process before deleting the folder.
 */
#include "FirebirdServer.h"

#include <firebird/Interface.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <arpa/inet.h>
#include <fcntl.h>
#include <ftw.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

namespace {

const char *const kRaizDebian = "/usr/lib/x86_64-linux-gnu/firebird/3.0";
const char *const kServidor = "/usr/sbin/firebird";
const char *const kIsql = "/usr/bin/isql-fb";
const char *const kSegurancaSistema = "/var/lib/firebird/3.0/system/security3.fdb";
const char *const kConfSistema = "/etc/firebird/3.0";

QString CriarPastaTemporaria(const char *pPrefixo)
{
    // mkdtemp() writes the final name over the X characters, so it needs a buffer it may change,
    // and that buffer is then the result. An empty return means that the folder could not be made.
    QByteArray modelo = QDir::tempPath().toLocal8Bit() + "/" + pPrefixo + "XXXXXX";
    if (!mkdtemp(modelo.data()))
        return QString();
    return QString::fromLocal8Bit(modelo);
}

QString TextoStatus(Firebird::IUtil *pUtil, Firebird::IStatus *pStatus)
{
    char texto[2048] = {};
    pUtil->formatStatus(texto, sizeof texto - 1, pStatus);
    return QString::fromLocal8Bit(texto);
}

// Creates an empty dialect-3 database; the caller knows where it lands.
bool CriarBaseFirebird(const QString &pEndereco, const QString &pUsuario, const QString &pSenha,
                       const QString &pCharSet, QString *pErro)
{
    Firebird::IMaster *master = Firebird::fb_get_master_interface();
    Firebird::IUtil *util = master->getUtilInterface();
    Firebird::IStatus *st = master->getStatus();
    // This wrapper records errors instead of throwing them, so the outcome has to be read from the
    // status after the call.
    Firebird::CheckStatusWrapper status(st);
    Firebird::IProvider *provedor = master->getDispatcher();
    Firebird::IXpbBuilder *dpb = util->getXpbBuilder(&status, Firebird::IXpbBuilder::DPB, nullptr, 0);
    dpb->insertString(&status, isc_dpb_user_name, pUsuario.toUtf8().constData());
    // An empty password is left out altogether; the embedded case connects by user name alone.
    if (!pSenha.isEmpty())
        dpb->insertString(&status, isc_dpb_password, pSenha.toUtf8().constData());
    dpb->insertString(&status, isc_dpb_set_db_charset, pCharSet.toUtf8().constData());
    dpb->insertInt(&status, isc_dpb_sql_dialect, 3);
    dpb->insertInt(&status, isc_dpb_page_size, 8192);
    const QByteArray endereco = pEndereco.toUtf8();
    Firebird::IAttachment *anexo =
        provedor->createDatabase(&status, endereco.constData(), dpb->getBufferLength(&status), dpb->getBuffer(&status));
    bool ok = !(status.getState() & Firebird::IStatus::STATE_ERRORS);
    // The text is taken before the status is reused for the detach below.
    if (!ok && pErro)
        *pErro = TextoStatus(util, &status);
    if (anexo) {
        status.init();
        anexo->detach(&status);
        // A successful detach() also gives up the attachment interface. Only when it fails is the
        // reference still ours to release.
        if (status.getState() & Firebird::IStatus::STATE_ERRORS)
            anexo->release();
    }
    dpb->dispose();
    provedor->release();
    st->dispose();
    return ok;
}

// Binds to port 0, so the kernel picks a port, and reads the number back. The socket is closed
// before returning, so the port is not reserved and another process may take it first. Zero means
// failure.
int PortaLivre()
{
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return 0;
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    endereco.sin_port = 0;
    socklen_t tamanho = sizeof endereco;
    int porta = 0;
    if (bind(s, reinterpret_cast<sockaddr *>(&endereco), sizeof endereco) == 0
        && getsockname(s, reinterpret_cast<sockaddr *>(&endereco), &tamanho) == 0)
        porta = ntohs(endereco.sin_port);
    close(s);
    return porta;
}

// Tells only that something accepts connections on the port, not who; EscutaNaPorta() answers
// that.
bool PortaAberta(int pPorta)
{
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return false;
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    endereco.sin_port = htons(static_cast<uint16_t>(pPorta));
    const bool ok = ::connect(s, reinterpret_cast<sockaddr *>(&endereco), sizeof endereco) == 0;
    close(s);
    return ok;
}

// Whether pPid itself listens on loopback port pPorta: a port found open may be
// another test's server that took the same free port first, and a client that
// reached it would be refused as an unknown user.
bool EscutaNaPorta(pid_t pPid, int pPorta)
{
    // The server may listen on the IPv6 wildcard (dual stack) as well as on 127.0.0.1.
    const QByteArray porta = ":" + QByteArray::number(pPorta, 16).toUpper().rightJustified(4, '0');
    QByteArrayList inodes;
    bool lido = false;
    // The tables give the local address as hexadecimal ending in the port, so 3050 is sought as
    // ":0BEA". State 0A is a listening socket. The inode in the tenth field becomes the name that
    // the process's descriptor links show, such as socket:[12345].
    for (const char *tabela : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile tcp(QString::fromLatin1(tabela));
        if (!tcp.open(QIODevice::ReadOnly))
            continue;
        lido = true;
        for (const QByteArray &linha : tcp.readAll().split('\n')) {
            const QByteArrayList campos = linha.simplified().split(' ');
            // sl local remote st tx:rx tr:when retrnsmt uid timeout inode
            if (campos.size() > 9 && campos[1].endsWith(porta) && campos[3] == "0A")
                inodes << "socket:[" + campos[9] + "]";
        }
    }
    if (!lido)
        return true;  // nothing to tell them apart by: trust the open port
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pPid));
    // Descriptor links to sockets point at no real path, and QDir lists such entries only with the
    // System filter.
    for (const QString &fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char alvo[64] = {};
        const QByteArray caminho = fds.filePath(fd).toLocal8Bit();
        // readlink() does not end its result with a zero, so the length it returns is used for the
        // comparison.
        const ssize_t n = readlink(caminho.constData(), alvo, sizeof alvo - 1);
        if (n > 0 && inodes.contains(QByteArray(alvo, int(n))))
            return true;
    }
    return false;
}

// nftw() passes no user data to its callback, so the owner travels in these globals. Two walks
// must therefore not run at the same time.
uid_t gUid = 0;
gid_t gGid = 0;
int MudarDono(const char *pCaminho, const struct stat *, int, struct FTW *)
{
    // lchown() changes a link itself and not its target. A result other than zero stops the walk
    // and makes it fail.
    return lchown(pCaminho, gUid, gGid);
}

bool EntregarAoFirebird(const QString &pPasta, uid_t pUid, gid_t pGid)
{
    gUid = pUid;
    gGid = pGid;
    // FTW_PHYS keeps the walk from following links. The private root links to folders of the
    // installed Firebird, whose ownership must stay as it is.
    return nftw(pPasta.toLocal8Bit().constData(), MudarDono, 16, FTW_PHYS) == 0;
}

bool EscreverArquivo(const QString &pCaminho, const QByteArray &pConteudo)
{
    QFile f(pCaminho);
    // A short write counts as a failure, so true means that the whole content was accepted.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(pConteudo) == pConteudo.size();
}

QString SenhaAleatoria()
{
    // Lower case only: the connection layer folds a password equal to the
    // default one to lower case, and this one must pass through unchanged.
    static const char kLetras[] = "abcdefghijkmnpqrstuvwxyz23456789";
    // The array's size includes the closing zero, which the - 1 excludes; bounded() in turn never
    // returns its limit. With no quote among the characters, the password can be put into an SQL
    // literal as it is.
    QString senha;
    for (int i = 0; i < 16; ++i)
        senha += QChar(kLetras[QRandomGenerator::system()->bounded(int(sizeof kLetras - 1))]);
    return senha;
}

}  // namespace

// ---------------------------------------------------------------------------

TBaseEmbarcadaTemporaria::TBaseEmbarcadaTemporaria(const QString &pNome)
{
    FPasta = CriarPastaTemporaria("zelnar-fbe-");
    FCaminho = FPasta + QLatin1Char('/') + pNome;
}

TBaseEmbarcadaTemporaria::~TBaseEmbarcadaTemporaria()
{
    // An empty path would make QDir mean the current directory, and the removal would then hit the
    // working folder of the test run.
    if (!FPasta.isEmpty())
        QDir(FPasta).removeRecursively();
}

bool TBaseEmbarcadaTemporaria::Criar(const QString &pCharSet, QString *pErro)
{
    // The path has no host part and no password is given, so the database is created in-process,
    // without a server.
    return CriarBaseFirebird(FCaminho, QStringLiteral("SYSDBA"), QString(), pCharSet, pErro);
}

// ---------------------------------------------------------------------------

TFirebirdServer::TFirebirdServer() = default;

TFirebirdServer::~TFirebirdServer()
{
    // The server must be gone before its databases and lock files are deleted under it.
    Parar();
    if (!FPasta.isEmpty())
        QDir(FPasta).removeRecursively();
}

// Returns the first obstacle found, or an empty text when a server can be tried. Root is required
// because the child changes its user and the folder changes its owner.
QString TFirebirdServer::MotivoIndisponivel()
{
    if (geteuid() != 0)
        return QStringLiteral("a private Firebird server needs root to run it as user firebird");
    if (!getpwnam("firebird"))
        return QStringLiteral("no user firebird: install firebird3.0-server");
    for (const char *arquivo : {kServidor, kIsql, kSegurancaSistema}) {
        if (!QFileInfo::exists(QString::fromLatin1(arquivo)))
            return QStringLiteral("%1 missing: install firebird3.0-server").arg(QLatin1String(arquivo));
    }
    return QString();
}

TFirebirdServer *TFirebirdServer::Compartilhado(QString *pMotivo)
{
    static std::unique_ptr<TFirebirdServer> servidor;
    static QString motivo;
    static bool tentado = false;
    // There is one attempt per process. A failure is remembered, so later calls return null with
    // the same reason at once instead of waiting for another start. The static pointer stops the
    // server when the process exits.
    if (!tentado) {
        tentado = true;
        motivo = MotivoIndisponivel();
        if (motivo.isEmpty()) {
            servidor = std::make_unique<TFirebirdServer>();
            QString erro;
            if (!servidor->Iniciar(&erro)) {
                motivo = QStringLiteral("the private Firebird server did not start: ") + erro;
                servidor.reset();
            }
        }
    }
    if (pMotivo)
        *pMotivo = motivo;
    return servidor.get();
}

QString TFirebirdServer::PastaBases() const
{
    return FPasta + QStringLiteral("/bases");
}

QString TFirebirdServer::CaminhoBase(const QString &pNome) const
{
    return PastaBases() + QLatin1Char('/') + pNome;
}

QString TFirebirdServer::Endereco(const QString &pNome) const
{
    // The form is host/port:path, for example HOST/3050:/FOLDER/bases/x.fdb, and the path is the
    // one the server sees.
    return QStringLiteral("%1/%2:%3").arg(Host()).arg(FPorta).arg(CaminhoBase(pNome));
}

QString TFirebirdServer::CriarBase(const QString &pNome, const QString &pCharSet, QString *pErro)
{
    if (!Ativo()) {
        if (pErro)
            *pErro = QStringLiteral("server not running");
        return QString();
    }
    // Creation goes through the running server, so the new file belongs to user firebird without a
    // change of owner.
    return CriarBaseFirebird(Endereco(pNome), Usuario(), FSenha, pCharSet, pErro) ? CaminhoBase(pNome) : QString();
}

QString TFirebirdServer::CopiarBase(const QString &pOrigem, const QString &pNome, QString *pErro)
{
    const passwd *usuario = getpwnam("firebird");
    const QString lDestino = CaminhoBase(pNome);
    // QFile::copy() refuses to overwrite, so an earlier database of that name is removed first,
    // even if the copy then fails.
    QFile::remove(lDestino);
    // The copy is written by this process, which runs as root. The server could not open it until
    // the owner and the permissions are changed.
    if (!Ativo() || !usuario || !QFile::copy(pOrigem, lDestino) ||
        lchown(QFile::encodeName(lDestino).constData(), usuario->pw_uid, usuario->pw_gid) != 0 ||
        !QFile::setPermissions(lDestino, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        if (pErro)
            *pErro = QStringLiteral("cannot copy %1 to the server").arg(pOrigem);
        return QString();
    }
    return lDestino;
}

// Builds the folder while still root and changes its owner as the last step, so that files created
// on the way are handed over too. FPreparado is set only after everything has succeeded.
bool TFirebirdServer::Preparar(QString *pErro)
{
    auto falha = [pErro](const QString &pTexto) {
        if (pErro)
            *pErro = pTexto;
        return false;
    };
    const passwd *usuario = getpwnam("firebird");
    if (!usuario)
        return falha(QStringLiteral("no user firebird"));
    FPasta = CriarPastaTemporaria("zelnar-fbs-");
    if (FPasta.isEmpty())
        return falha(QStringLiteral("no temporary folder"));
    const QString raiz = FPasta + QStringLiteral("/raiz");
    QDir dir;
    // Databases, server locks and the locks of the password step get separate folders, so the one
    // used by the password step can be dropped afterwards.
    for (const QString &p : {raiz, raiz + QStringLiteral("/intl"), FPasta + QStringLiteral("/bases"),
                             FPasta + QStringLiteral("/lock"), FPasta + QStringLiteral("/lock-preparo")})
        if (!dir.mkpath(p))
            return falha(QStringLiteral("cannot create ") + p);

    const QString debian = QString::fromLatin1(kRaizDebian);
    for (const char *nome : {"plugins", "lib", "UDF", "firebird.msg"})
        QFile::link(debian + QLatin1Char('/') + QLatin1String(nome), raiz + QLatin1Char('/') + QLatin1String(nome));
    // The character sets load only from a real intl folder under the root: with
    // a linked one WIN1252 is reported as not installed.
    if (!QFile::copy(debian + QStringLiteral("/intl/libfbintl.so"), raiz + QStringLiteral("/intl/libfbintl.so")))
        return falha(QStringLiteral("cannot copy libfbintl.so"));
    QFile intlConf(QString::fromLatin1(kConfSistema) + QStringLiteral("/fbintl.conf"));
    if (!intlConf.open(QIODevice::ReadOnly))
        return falha(QStringLiteral("cannot read fbintl.conf"));
    const QByteArray intl = intlConf.readAll();
    QFile::copy(QString::fromLatin1(kConfSistema) + QStringLiteral("/plugins.conf"), raiz + QStringLiteral("/plugins.conf"));
    const QString seguranca = FPasta + QStringLiteral("/security3.fdb");
    // The configuration binds the server to loopback and names the private security database, so
    // accounts changed here do not affect the installed one. databases.conf is left empty, which
    // defines no aliases.
    if (!EscreverArquivo(raiz + QStringLiteral("/intl/fbintl.conf"), intl)
        || !EscreverArquivo(raiz + QStringLiteral("/fbintl.conf"), intl)
        || !EscreverArquivo(raiz + QStringLiteral("/databases.conf"), QByteArray())
        || !EscreverArquivo(raiz + QStringLiteral("/firebird.conf"),
                            "RemoteBindAddress = 127.0.0.1\n"
                            "UdfAccess = None\n"
                            "SecurityDatabase = " + seguranca.toLocal8Bit() + "\n"))
        return falha(QStringLiteral("cannot write the server configuration"));
    if (!QFile::copy(QString::fromLatin1(kSegurancaSistema), seguranca))
        return falha(QStringLiteral("cannot copy the security database"));

    // SYSDBA's password goes into the private copy with the server stopped,
    // through an embedded isql that reads the private root.
    FSenha = SenhaAleatoria();
    const QString script = FPasta + QStringLiteral("/senha.sql");
    if (!EscreverArquivo(script, "create or alter user SYSDBA password '" + FSenha.toLatin1() + "';\ncommit;\n"))
        return falha(QStringLiteral("cannot write the password script"));
    // These byte arrays are built before the fork and stay alive in the child, which passes their
    // pointers to setenv() and execl().
    const QByteArray raizLocal = raiz.toLocal8Bit();
    const QByteArray lockPreparo = (FPasta + QStringLiteral("/lock-preparo")).toLocal8Bit();
    const QByteArray scriptLocal = script.toLocal8Bit();
    const QByteArray segurancaLocal = seguranca.toLocal8Bit();
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("FIREBIRD", raizLocal.constData(), 1);
        // isql runs as root here, and its lock files would belong to root. Keeping them apart
        // leaves none for the server to stumble over.
        setenv("FIREBIRD_LOCK", lockPreparo.constData(), 1);
        const int nulo = open("/dev/null", O_WRONLY);
        dup2(nulo, STDOUT_FILENO);
        execl(kIsql, "isql-fb", "-q", "-user", "SYSDBA", "-i", scriptLocal.constData(), segurancaLocal.constData(),
              static_cast<char *>(nullptr));
        // Reached only when execl() failed. _exit() ends the child without running the exit
        // handlers and static destructors inherited from the test, and the code makes the parent
        // report failure.
        _exit(127);
    }
    int estado = 0;
    // Anything other than a normal exit with code 0 counts as failure, including death by a
    // signal.
    if (pid < 0 || waitpid(pid, &estado, 0) != pid || !WIFEXITED(estado) || WEXITSTATUS(estado) != 0)
        return falha(QStringLiteral("isql could not set the SYSDBA password"));
    // The script holds the password in plain text, so it is removed as soon as it has been used.
    QFile::remove(script);
    QDir(FPasta + QStringLiteral("/lock-preparo")).removeRecursively();

    if (!EntregarAoFirebird(FPasta, usuario->pw_uid, usuario->pw_gid))
        return falha(QStringLiteral("cannot hand the folder to user firebird"));
    FPreparado = true;
    return true;
}

// Returns true once our own process listens. On false, FPid tells why: -1 means that the process
// ended, while a positive value means that it is still running but did not listen in time.
bool TFirebirdServer::AguardarPorta(int pMilissegundos)
{
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(pMilissegundos);
    while (std::chrono::steady_clock::now() < limite) {
        int estado = 0;
        // This call also reaps the ended child. FPid is cleared because the kernel may give that
        // number to another process, which Parar() must not signal.
        if (waitpid(FPid, &estado, WNOHANG) == FPid) {
            FPid = -1;
            return false;
        }
        // The connection attempt comes first because it is cheap; the /proc tables are read only
        // once something answers.
        if (PortaAberta(FPorta) && EscutaNaPorta(FPid, FPorta))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

bool TFirebirdServer::Iniciar(QString *pErro)
{
    if (Ativo())
        return true;
    // Preparation is skipped on a restart, which keeps the password and the databases.
    if (!FPreparado && !Preparar(pErro))
        return false;
    if (FPorta != 0)
        return IniciarNaPorta(pErro);  // a restart keeps its port: clients know it
    // A free port may be taken by another test's server before ours binds it;
    // ours then exits, and another port is tried.
    for (int i = 0; i < 5; ++i) {
        FPorta = PortaLivre();
        if (FPorta == 0)
            break;
        // Cleared for each round, since IniciarNaPorta() sets it only on some failures.
        FSaiuAoIniciar = false;
        if (IniciarNaPorta(pErro))
            return true;
        // Another port can help only when the server exited. A fork that failed, or a server that
        // stayed alive without listening, ends the attempt.
        if (!FSaiuAoIniciar)
            return false;
    }
    // With the port back at 0, a later call searches afresh instead of treating this as a restart.
    FPorta = 0;
    if (pErro && pErro->isEmpty())
        *pErro = QStringLiteral("no free port");
    return false;
}

// Expects Preparar() to have succeeded, so that user and folder exist, and FPorta to be set. On
// failure no child is left running.
bool TFirebirdServer::IniciarNaPorta(QString *pErro)
{
    const passwd *usuario = getpwnam("firebird");
    const uid_t uid = usuario->pw_uid;
    const gid_t gid = usuario->pw_gid;
    const QByteArray raiz = (FPasta + QStringLiteral("/raiz")).toLocal8Bit();
    const QByteArray lock = (FPasta + QStringLiteral("/lock")).toLocal8Bit();
    const QByteArray log = (FPasta + QStringLiteral("/servidor.log")).toLocal8Bit();
    const QByteArray porta = QByteArray::number(FPorta);
    // Taken before the fork so that the child can compare it with its parent later.
    const pid_t pai = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        // Opened while the child is still root. Appending keeps the output of earlier starts in
        // the same log.
        const int saida = open(log.constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (saida >= 0) {
            dup2(saida, STDOUT_FILENO);
            dup2(saida, STDERR_FILENO);
        }
        setenv("FIREBIRD", raiz.constData(), 1);
        setenv("FIREBIRD_LOCK", lock.constData(), 1);
        // The order matters: after setuid() the process no longer has the right to change its
        // groups. The parent-death signal is requested only afterwards, because a change of
        // credentials clears it.
        if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)
            _exit(126);
        // A test run that dies must not leave its server behind.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent died before prctl() took effect, the signal would never come. A changed
        // parent id reveals that case, and the child leaves.
        if (getppid() != pai)
            _exit(0);
        execl(kServidor, "firebird", "-p", porta.constData(), static_cast<char *>(nullptr));
        _exit(127);
    }
    if (pid < 0) {
        if (pErro)
            *pErro = QStringLiteral("fork failed");
        return false;
    }
    FPid = pid;
    if (!AguardarPorta(15000)) {
        // This must be read before Parar(), which also sets FPid to -1 and would make every
        // failure look like an exit.
        FSaiuAoIniciar = FPid <= 0;
        Parar();
        if (pErro) {
            QFile f(QString::fromLocal8Bit(log));
            f.open(QIODevice::ReadOnly);
            *pErro = QStringLiteral("server did not listen on port %1: %2").arg(FPorta).arg(QString::fromLocal8Bit(f.readAll()));
        }
        return false;
    }
    return true;
}

// Asks the server to end and gives it four seconds before killing it. FPid is cleared afterwards,
// so calling this again does nothing.
void TFirebirdServer::Parar()
{
    if (FPid <= 0)
        return;
    kill(FPid, SIGTERM);
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    int estado = 0;
    // Zero means that the child is still running. Any other result, an error included, ends the
    // wait.
    while (waitpid(FPid, &estado, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > limite) {
            kill(FPid, SIGKILL);
            // SIGKILL cannot be ignored, so this wait may block; it collects the child so that no
            // zombie remains.
            waitpid(FPid, &estado, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    FPid = -1;
}

bool TFirebirdServer::Reiniciar(QString *pErro)
{
    // FPorta and FPreparado survive the stop, so the server comes back on the same port, and
    // addresses handed out earlier stay valid.
    Parar();
    return Iniciar(pErro);
}
