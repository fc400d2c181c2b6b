/*
 * Runs a private cupsd for printing tests. Iniciar lays out a temporary folder, writes a
 * configuration whose queues deliver into files, starts the process and waits until its port
 * accepts connections; only then does it point CUPS clients at it. A printed job goes through the
 * shell backend, which leaves it under saida/, where AguardarTrabalho polls for it. Printing and
 * waiting therefore need a successful Iniciar first.
 */
#include "CupsServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <arpa/inet.h>
#include <dlfcn.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const char *const kEscalonador = "/usr/sbin/cupsd";

// True only if the file opened and took every byte. The QFile closes on return, so cupsd can read
// or execute the path afterwards.
bool Gravar(const QString &pArquivo, const QByteArray &pConteudo)
{
    QFile f(pArquivo);
    return f.open(QIODevice::WriteOnly) && f.write(pConteudo) == pConteudo.size();
}

sockaddr_in Loopback(int pPorta)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(quint16(pPorta));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

// Binds to port 0, which makes the kernel pick a free port, and reads the choice back with
// getsockname. Returns 0 on failure, which Iniciar reports. The socket is closed so that cupsd can
// bind the number itself.
int PortaLivre()
{
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = Loopback(0);
    socklen_t n = sizeof a;
    int lPorta = 0;
    if (bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0 &&
        getsockname(s, reinterpret_cast<sockaddr *>(&a), &n) == 0)
        lPorta = ntohs(a.sin_port);
    close(s);
    return lPorta;
}

bool Atende(int pPorta)
{
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in a = Loopback(pPorta);
    const bool lAtende = connect(s, reinterpret_cast<const sockaddr *>(&a), sizeof a) == 0;
    close(s);
    return lAtende;
}

// libcups keeps the server per thread from its first use; setting it again
// makes the next call (Qt's included) go to ours whatever ran before.
bool ApontarClienteCups(const QByteArray &pEndereco)
{
    // Loading by soname yields the copy already in the process, if there is one, so the setting
    // reaches code linked to libcups as well. The handle stays open to keep the library, and the
    // setting, loaded.
    void *lBiblioteca = dlopen("libcups.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!lBiblioteca)
        return false;
    using TSetServer = void (*)(const char *);
    auto lSetServer = reinterpret_cast<TSetServer>(dlsym(lBiblioteca, "cupsSetServer"));
    if (!lSetServer)
        return false;
    lSetServer(pEndereco.constData());
    return true;
}

}  // namespace

TCupsServer::TCupsServer() = default;

// Stops the scheduler in the destructor's body because the members go afterwards, FPasta last:
// cupsd must not be running when its folder is deleted. It gets 5 seconds to end by itself before
// being killed.
TCupsServer::~TCupsServer()
{
    if (FProcesso.state() != QProcess::NotRunning) {
        FProcesso.terminate();
        if (!FProcesso.waitForFinished(5000)) {
            FProcesso.kill();
            FProcesso.waitForFinished(2000);
        }
    }
}

QString TCupsServer::Endereco() const
{
    return QStringLiteral("127.0.0.1:%1").arg(FPorta);
}

// Queue "caixa" gives <folder>/saida/caixa.prn; empty before Iniciar has made the folder. The same
// path goes into the queue's DeviceURI, so writer and reader agree on it.
QString TCupsServer::ArquivoDaFila(const QString &pFila) const
{
    return FPasta ? FPasta->filePath(QStringLiteral("saida/") + pFila + QStringLiteral(".prn")) : QString();
}

bool TCupsServer::Iniciar(const QStringList &pFilas, QString *pErro)
{
    auto lFalha = [pErro](const QString &pMotivo) {
        if (pErro)
            *pErro = pMotivo;
        return false;
    };
    if (!QFileInfo(QString::fromLatin1(kEscalonador)).isExecutable())
        return lFalha(QStringLiteral("%1 não está instalado (pacote cups-daemon).").arg(QLatin1String(kEscalonador)));
    FPasta = std::make_unique<QTemporaryDir>();
    if (!FPasta->isValid())
        return lFalha(QStringLiteral("Pasta temporária do CUPS não criada."));
    const QString r = FPasta->path();
    // The scheduler hands jobs to an unprivileged user when it runs as root.
    QFile::setPermissions(r, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                 QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                 QFileDevice::ExeOther);
    for (const char *d : {"spool", "cache", "state", "log", "tmp", "saida", "ppd"}) {
        QDir(r).mkpath(QLatin1String(d));
        // QFileDevice packs one hex digit per class (owner, user, group, other), and 7 is read,
        // write and execute, so the unprivileged job user can write here too.
        QFile::setPermissions(r + QLatin1Char('/') + QLatin1String(d), QFileDevice::Permissions(0x7777));
    }
    // The system's helpers and filters, and a backend of our own: the scheduler
    // sends nothing to a raw queue on a file: device, and a backend that writes
    // the job and then renames it shows a finished job by the file appearing.
    QDir(r).mkpath(QStringLiteral("bin/backend"));
    for (const char *d : {"daemon", "filter", "notifier", "monitor", "cgi-bin", "driver"})
        QFile::link(QStringLiteral("/usr/lib/cups/") + QLatin1String(d), r + QStringLiteral("/bin/") + QLatin1String(d));
    // The script's name must equal the scheme of the DeviceURI in printers.conf, since cupsd picks
    // the backend by it.
    const QString lBackend = r + QStringLiteral("/bin/backend/zelnar-arquivo");
    // Without arguments a backend lists its devices. With a job, "${DEVICE_URI#*:}" drops the
    // scheme, leaving /x/saida/caixa.prn from scheme:/x/saida/caixa.prn; the data comes from the
    // sixth argument if given, else from standard input.
    if (!Gravar(lBackend, "#!/bin/sh\n"
                          "if [ $# -eq 0 ]; then echo 'direct zelnar-arquivo \"Unknown\" \"Arquivo\"'; exit 0; fi\n"
                          "destino=\"${DEVICE_URI#*:}\"\n"
                          "if [ -n \"$6\" ]; then cat \"$6\"; else cat; fi > \"$destino.parcial\" || exit 1\n"
                          "mv \"$destino.parcial\" \"$destino\"\n"))
        return lFalha(QStringLiteral("Backend do CUPS não gravado em %1.").arg(lBackend));
    const auto lLeitura = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                          QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    // cupsd refuses helper programs that group or others can write to, and checks their folder
    // too, so only the owner keeps write access, whatever the umask.
    QFile::setPermissions(lBackend, lLeitura | QFileDevice::WriteOwner);
    QFile::setPermissions(r + QStringLiteral("/bin/backend"), lLeitura | QFileDevice::WriteOwner);
    QFile::setPermissions(r + QStringLiteral("/bin"), lLeitura | QFileDevice::WriteOwner);
    // Chosen before the configuration is built, because Endereco puts it in the Listen line.
    FPorta = PortaLivre();
    if (FPorta == 0)
        return lFalha(QStringLiteral("Nenhuma porta livre para o CUPS."));

    const QByteArray lConf = QStringLiteral("Listen %1\nLogLevel info\nWebInterface No\nBrowsing No\n"
                                            "DefaultAuthType None\nMaxJobs 0\nPreserveJobFiles No\n"
                                            "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                            "<Policy default>\n  <Limit All>\n    Order allow,deny\n"
                                            "    Allow all\n  </Limit>\n</Policy>\n")
                                 .arg(Endereco())
                                 .toUtf8();
    QByteArray lArquivos = QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                                          "StateDir %1/state\nTempDir %1/tmp\nAccessLog %1/log/access_log\n"
                                          "ErrorLog %1/log/error_log\nPageLog %1/log/page_log\n"
                                          "ServerBin %1/bin\nDataDir /usr/share/cups\nPrintcap %1/printcap\n")
                               .arg(r)
                               .toUtf8();
    if (getuid() == 0)
        lArquivos += "User nobody\nGroup nogroup\n";
    QByteArray lImpressoras;
    // The two-argument arg replaces both markers in one pass, so a percent sign in a queue name is
    // not taken for a marker.
    for (const QString &f : pFilas)
        lImpressoras += QStringLiteral("<Printer %1>\nInfo %1\nDeviceURI zelnar-arquivo:%2\nState Idle\nAccepting Yes\n"
                                       "Shared No\n</Printer>\n")
                            .arg(f, ArquivoDaFila(f))
                            .toUtf8();
    if (!Gravar(r + QStringLiteral("/cupsd.conf"), lConf) || !Gravar(r + QStringLiteral("/cups-files.conf"), lArquivos) ||
        !Gravar(r + QStringLiteral("/printers.conf"), lImpressoras))
        return lFalha(QStringLiteral("Configuração do CUPS não gravada em %1.").arg(r));

    FProcesso.setProcessChannelMode(QProcess::MergedChannels);
    // -f keeps cupsd in the foreground, so FProcesso is the scheduler itself and the destructor
    // can stop it.
    FProcesso.start(QString::fromLatin1(kEscalonador),
                    {QStringLiteral("-f"), QStringLiteral("-c"), r + QStringLiteral("/cupsd.conf"), QStringLiteral("-s"),
                     r + QStringLiteral("/cups-files.conf")});
    if (!FProcesso.waitForStarted(5000))
        return lFalha(QStringLiteral("O CUPS não iniciou: %1").arg(FProcesso.errorString()));
    // A started process is not yet a listening one, so the port is tried about every 100 ms for up
    // to 15 seconds.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 15000) {
        if (FProcesso.state() == QProcess::NotRunning) {
            QFile lLog(r + QStringLiteral("/log/error_log"));
            lLog.open(QIODevice::ReadOnly);
            return lFalha(QStringLiteral("O CUPS parou: %1 %2")
                              .arg(QString::fromUtf8(FProcesso.readAll()), QString::fromUtf8(lLog.readAll())));
        }
        if (Atende(FPorta)) {
            // The variable serves child processes and threads whose libcups has not chosen a
            // server yet; the call covers this thread, which may have.
            qputenv("CUPS_SERVER", Endereco().toUtf8());
            if (!ApontarClienteCups(Endereco().toUtf8()))
                return lFalha(QStringLiteral("libcups.so.2 não encontrada."));
            return true;
        }
        QThread::msleep(100);
    }
    return lFalha(QStringLiteral("O CUPS não abriu a porta %1.").arg(FPorta));
}

QString TCupsServer::Registro() const
{
    QFile f(FPasta ? FPasta->filePath(QStringLiteral("log/error_log")) : QString());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QByteArray TCupsServer::AguardarTrabalho(const QString &pFila, int pMilissegundos) const
{
    const QString lArquivo = ArquivoDaFila(pFila);
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < pMilissegundos) {
        // A new QFileInfo each turn, as one object caches its answers. A missing file has size 0,
        // so it is waited for just like an empty one.
        const qint64 lTamanho = QFileInfo(lArquivo).size();
        // The backend renames the file once it is whole.
        if (lTamanho > 0) {
            QFile f(lArquivo);
            if (f.open(QIODevice::ReadOnly))
                return f.readAll();
        }
        QThread::msleep(300);
    }
    return QByteArray();
}
