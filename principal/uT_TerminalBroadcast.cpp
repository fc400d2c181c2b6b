/*
 * Answers a discovery datagram with the location of the installation, provided the program runs
 * from a network share. The constructor turns the executable's folder into server and share path,
 * builds the plain reply once and binds the UDP socket; Ler then checks each datagram and its
 * sender, and encrypts that stored reply anew for each answer. The service class at the end reads
 * the mount table and owns the responder.
 */
#include "principal/uT_TerminalBroadcast.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QUdpSocket>

#include "TPZ_Criptografia.h"
#include "TPZ_Sistema.h"
#include "uT_TipoComumChaveOculta.h"

namespace {

// Stops at one character, so the root "/" survives; "/srv/app//" becomes "/srv/app".
QString SemBarraFinal(QString p)
{
    while (p.size() > 1 && (p.endsWith(QLatin1Char('/')) || p.endsWith(QLatin1Char('\\'))))
        p.chop(1);
    return p;
}

// /proc/mounts writes blanks in paths as \040.
QString CampoMontagem(const QString &c)
{
    QString r = c;
    return r.replace(QStringLiteral("\\040"), QStringLiteral(" "));
}

}  // namespace

// "/srv/App/64/" gives "/srv/App". Only a last folder named exactly "64" is dropped, and "/64"
// directly under the root stays as it is.
QString T_TerminalBroadcast::PastaInstalacao(const QString &pPastaExecutavel)
{
    const QString p = SemBarraFinal(pPastaExecutavel);
    const int i = qMax(p.lastIndexOf(QLatin1Char('/')), p.lastIndexOf(QLatin1Char('\\')));
    if (i > 0 && p.mid(i + 1) == QLatin1String("64"))
        return p.left(i);
    return p;
}

// A UNC path is split directly; any other path is looked up in the mount table and rebuilt as a
// UNC path. The two output parameters are meaningful only when the result is true.
bool T_TerminalBroadcast::PastaDeRede(const QString &pPasta, const QString &pMontagens, QString &pServidor,
                                      QString &pPastaRede)
{
    const QString p = SemBarraFinal(pPasta);
    if (p.startsWith(QLatin1String("\\\\"))) {
        // The search starts at 2 to skip the leading backslashes: in "\\SRV\share" the next one is
        // at 5, so the server is the 3 characters from 2, "SRV".
        int lFim = p.indexOf(QLatin1Char('\\'), 2);
        if (lFim < 0)
            lFim = p.indexOf(QLatin1Char('/'), 2);
        pServidor = lFim < 0 ? p.mid(2) : p.mid(2, lFim - 2);
        pPastaRede = p;
        return !pServidor.isEmpty();
    }
    // A mount of a share: the longest mount point that holds the folder.
    QString lMelhor, lOrigem;
    for (const QString &lLinha : pMontagens.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList c = lLinha.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // A mount line starts with source, mount point and file system type; a shorter line cannot
        // be judged.
        if (c.size() < 3)
            continue;
        const QString lTipo = c.at(2);
        if (!(lTipo == QLatin1String("cifs") || lTipo == QLatin1String("smb3") || lTipo.startsWith(QLatin1String("nfs"))))
            continue;
        const QString lPonto = SemBarraFinal(CampoMontagem(c.at(1)));
        // The added "/" keeps a mount at "/mnt/app" from claiming "/mnt/apple". The longest match
        // wins because a share may be mounted inside another one.
        if ((p == lPonto || p.startsWith(lPonto + QLatin1Char('/'))) && lPonto.size() > lMelhor.size()) {
            lMelhor = lPonto;
            lOrigem = CampoMontagem(c.at(0));
        }
    }
    if (lMelhor.isEmpty())
        return false;
    QString lServidor, lCompartilhamento;
    if (lOrigem.startsWith(QLatin1String("//"))) {  // cifs: //SERVER/share
        const int b = lOrigem.indexOf(QLatin1Char('/'), 2);
        lServidor = b < 0 ? lOrigem.mid(2) : lOrigem.mid(2, b - 2);
        lCompartilhamento = b < 0 ? QString() : lOrigem.mid(b + 1);
    } else if (const int d = lOrigem.indexOf(QLatin1Char(':')); d > 0) {  // nfs: server:/export
        lServidor = lOrigem.left(d);
        lCompartilhamento = lOrigem.mid(d + 1);
    }
    if (lServidor.isEmpty())
        return false;
    // What remains of the folder below the mount point is appended to the share. With
    // "//SRV/dados" mounted at "/mnt/z", "/mnt/z/App" leaves "/App" and gives "\\SRV\dados\App".
    // Skipping empty parts absorbs the leading slash of an NFS export.
    QString lResto = p.mid(lMelhor.size());
    QString lUnc = QStringLiteral("\\\\") + lServidor;
    for (const QString &s : (lCompartilhamento + lResto).split(QLatin1Char('/'), Qt::SkipEmptyParts))
        lUnc += QLatin1Char('\\') + s;
    pServidor = lServidor;
    pPastaRede = lUnc;
    return true;
}

QString T_TerminalBroadcast::MensagemPlana(const QString &pMaquina, const QString &pServidor, const QString &pPasta)
{
    // Every backslash doubled, so the share folder is a valid JSON string.
    const auto lTexto = [](QString t) {
        // Backslashes go first; in the other order the backslash put before a quote would itself
        // be doubled.
        return t.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    };
    // The arg() call with several texts replaces all markers in one pass, so a "%2" inside a
    // computer name is left alone.
    return QStringLiteral("{\"maquina\":\"%1\",\"tipo\":1,\"ip\":\"%2\",\"pastas\":[\"%3\"]}")
        .arg(lTexto(pMaquina), lTexto(pServidor), lTexto(pPasta));
}

// The comparison is exact, so a trailing line break or another letter case makes the request
// invalid.
bool T_TerminalBroadcast::PedidoValido(const QByteArray &pDatagrama)
{
    return pDatagrama.size() <= kTamanhoMaximo && pDatagrama == QByteArrayLiteral("TerminalInstaladorBroadcast");
}

bool T_TerminalBroadcast::PeerLocal(const QHostAddress &pPeer)
{
    QHostAddress lPeer = pPeer;
    bool lOk = false;
    const quint32 v4 = lPeer.toIPv4Address(&lOk);
    if (lOk)
        lPeer = QHostAddress(v4);
    if (lPeer.isLoopback())
        return true;
    for (const QNetworkInterface &i : QNetworkInterface::allInterfaces()) {
        if (!(i.flags() & QNetworkInterface::IsUp))
            continue;
        for (const QNetworkAddressEntry &e : i.addressEntries())
            if (e.prefixLength() >= 0 && lPeer.isInSubnet(e.ip(), e.prefixLength()))
                return true;
    }
    return false;
}

bool T_TerminalBroadcast::Habilitado()
{
    return GetConfiguracaoOculta("TERMINAL_BROADCAST").trimmed().toUpper() == QLatin1String("S");
}

QString T_TerminalBroadcast::Chave()
{
    return GetChaveOcultaCredenciais();
}

// Without a share or a successful bind, FUDPServer stays null; Ativo, Porta and Ler all rely on
// that null to mean "not listening".
T_TerminalBroadcast::T_TerminalBroadcast(const QString &pPastaExecutavel, const QString &pMontagens, quint16 pPorta,
                                         QObject *pPai)
    : QObject(pPai)
{
    QString lServidor, lPasta;
    if (!PastaDeRede(PastaInstalacao(pPastaExecutavel), pMontagens, lServidor, lPasta))
        return;  // a local copy stays silent
    // Built once here, so a later change of computer name or mounts shows only in a new responder.
    FMsg = MensagemPlana(TPZ_Sistema::GeNomeComputador(), lServidor, lPasta);
    FUDPServer = new QUdpSocket(this);
    // A port in use, or any other failure, leaves the workstation silent.
    if (!FUDPServer->bind(QHostAddress::AnyIPv4, pPorta, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        delete FUDPServer;
        FUDPServer = nullptr;
        return;
    }
    connect(FUDPServer, &QUdpSocket::readyRead, this, &T_TerminalBroadcast::Ler);
}

// The socket is a child of this object, so QObject deletes it.
T_TerminalBroadcast::~T_TerminalBroadcast() = default;

bool T_TerminalBroadcast::Ativo() const
{
    return FUDPServer && FUDPServer->state() == QAbstractSocket::BoundState;
}

quint16 T_TerminalBroadcast::Porta() const
{
    return FUDPServer ? FUDPServer->localPort() : 0;
}

void T_TerminalBroadcast::Ler()
{
    // One readyRead may stand for several datagrams, so the queue is emptied. A rejected datagram
    // has already been taken out of it by then.
    while (FUDPServer && FUDPServer->hasPendingDatagrams()) {
        // Reading one byte beyond the limit keeps an oversized datagram recognisable: cut to 65
        // bytes, it still fails the size test of 64.
        const QNetworkDatagram d = FUDPServer->receiveDatagram(kTamanhoMaximo + 1);
        if (!d.isValid() || !PedidoValido(d.data()) || !PeerLocal(d.senderAddress()))
            continue;
        // A fresh IV for every answer: two answers never repeat their cipher text.
        // Without the installation's key there is nothing to answer with.
        try {
            const QByteArray lResposta = TPZ_Criptografia::CriptografarAES256(FMsg, Chave()).toLatin1();
            FUDPServer->writeDatagram(lResposta, d.senderAddress(), quint16(d.senderPort()));
        } catch (const std::exception &) {
        }
    }
}

T_SysControlledTerminalBroadcast::T_SysControlledTerminalBroadcast()
{
    Event = SysCntrlldEv_LoginAfter;
    Priority = SysCntrlldPrrt_Low;
}

T_SysControlledTerminalBroadcast::~T_SysControlledTerminalBroadcast()
{
    delete FResponder;
}

void T_SysControlledTerminalBroadcast::Execute()
{
    // A repeated Execute keeps the responder that already holds the port.
    if (FResponder || !T_TerminalBroadcast::Habilitado())
        return;
    QFile lMontagens(QStringLiteral("/proc/mounts"));
    // If the mount table cannot be opened the text is empty, and only a UNC path can then count as
    // a network folder.
    const QString lTexto = lMontagens.open(QIODevice::ReadOnly) ? QString::fromUtf8(lMontagens.readAll()) : QString();
    // Created without a parent, so this service owns it and deletes it in its destructor.
    FResponder = new T_TerminalBroadcast(QCoreApplication::applicationDirPath(), lTexto);
}
