/*
 * Follows a terminal's answer from the program folder to the network. The folder is reduced to a
 * server and a share, these go into a JSON message, and the message is sent encrypted to whoever
 * asks with the exact request. The path rules run on fixed texts, mount table included, so no
 * share has to exist. One test exchanges real datagrams over loopback.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonArray>
#include <QNetworkDatagram>
#include <QTest>
#include <QUdpSocket>

#include "TPZ_Criptografia.h"
#include "principal/uT_TerminalBroadcast.h"

// The terminal discovery responder: which copies answer, what the answer holds,
// and which datagrams get none.

namespace {

// montagens is the text of a mount table, and rede the expected result. servidor and pasta are
// compared only when rede is true.
struct CasoPasta {
    const char *nome, *executavel, *montagens;
    bool rede;
    const char *servidor, *pasta;
};
const char *const kMontagens =
    "/dev/sda1 / ext4 rw 0 0\n"
    "//SERVIDOR/zelnar /mnt/zelnar cifs rw 0 0\n"
    "arquivos:/export/sis /srv/sis nfs4 rw 0 0\n";
// A trailing "64" folder is removed first. A path below a mount point is then rewritten from the
// mount's source: "arquivos:/export/sis" gives server "arquivos" and a share path with
// backslashes, followed by the rest of the path.
const CasoPasta kPastas[] = {
    {"local_com_64", "C:\\Programs\\App\\64\\", "", false, "", ""},
    {"unc_com_64", "\\\\SERVER\\share\\App\\64\\", "", true, "SERVER", "\\\\SERVER\\share\\App"},
    {"linux_local", "/opt/zelnar/bin", kMontagens, false, "", ""},
    {"cifs", "/mnt/zelnar/App/64", kMontagens, true, "SERVIDOR", "\\\\SERVIDOR\\zelnar\\App"},
    {"nfs", "/srv/sis/zelnar", kMontagens, true, "arquivos", "\\\\arquivos\\export\\sis\\zelnar"},
};

class PastaDaCopia : public testing::TestWithParam<CasoPasta> {};

TEST_P(PastaDaCopia, SoUmaCopiaDaRedeResponde)
{
    const CasoPasta &c = GetParam();
    // Filled in by PastaDeRede, and read below only when it reports a network folder.
    QString s, p;
    EXPECT_EQ(T_TerminalBroadcast::PastaDeRede(T_TerminalBroadcast::PastaInstalacao(QString::fromLatin1(c.executavel)),
                                               QString::fromLatin1(c.montagens), s, p),
              c.rede);
    if (c.rede) {
        EXPECT_EQ(s, QString::fromLatin1(c.servidor));
        EXPECT_EQ(p, QString::fromLatin1(c.pasta));
    }
}

INSTANTIATE_TEST_SUITE_P(TerminalBroadcast, PastaDaCopia, testing::ValuesIn(kPastas),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(TerminalBroadcast, MensagemEJsonValidoComBarrasDobradas)
{
    const QString m = T_TerminalBroadcast::MensagemPlana(QStringLiteral("CAIXA1"), QStringLiteral("SERVER"),
                                                         QStringLiteral("\\\\SERVER\\share\\App"));
    // Compares raw text because parsing would hide a change in the order of the keys; the parsed
    // object below then proves that the escaped backslashes come back as they were.
    EXPECT_TRUE(m.startsWith(QStringLiteral("{\"maquina\":\"CAIXA1\",\"tipo\":1,\"ip\":\"SERVER\",\"pastas\":[")));
    const QJsonObject o = QJsonDocument::fromJson(m.toUtf8()).object();
    EXPECT_EQ(o.value(QStringLiteral("pastas")).toArray().at(0).toString(), QStringLiteral("\\\\SERVER\\share\\App"));
    EXPECT_EQ(o.value(QStringLiteral("tipo")).toInt(), 1);
}

TEST(TerminalBroadcast, PedidoExato)
{
    // The comparison is byte by byte: a line break at the end or a change of case is enough for a
    // refusal.
    EXPECT_TRUE(T_TerminalBroadcast::PedidoValido("TerminalInstaladorBroadcast"));
    EXPECT_FALSE(T_TerminalBroadcast::PedidoValido("TerminalInstaladorBroadcast\n"));
    EXPECT_FALSE(T_TerminalBroadcast::PedidoValido("terminalinstaladorbroadcast"));
    EXPECT_FALSE(T_TerminalBroadcast::PedidoValido(QByteArray(4096, 'x')));
    EXPECT_TRUE(T_TerminalBroadcast::PeerLocal(QHostAddress::LocalHost));
    // An address of no subnet of this machine (documentation range).
    EXPECT_FALSE(T_TerminalBroadcast::PeerLocal(QHostAddress(QStringLiteral("203.0.113.9"))));
}

TEST(TerminalBroadcast, RespondeCifradoComIVNovoEIgnoraOResto)
{
    qputenv("ZELNAR_CHAVE_CREDENCIAIS", "chave-de-teste-da-descoberta-de-terminais-32b");
    // Port 0 lets the system choose a free port, which the client reads back through Porta().
    T_TerminalBroadcast r(QStringLiteral("\\\\SERVER\\share\\App\\64"), QString(), 0);
    ASSERT_TRUE(r.Ativo());
    QUdpSocket c;
    ASSERT_TRUE(c.bind(QHostAddress::LocalHost, 0));
    // Sends one datagram and waits up to 30 times 10 ms for a reply. qWait keeps the event loop
    // running, which the responder needs because it lives in this same thread. An empty result
    // means that no reply came.
    const auto lPedir = [&](const QByteArray &pDado) {
        c.writeDatagram(pDado, QHostAddress::LocalHost, r.Porta());
        for (int i = 0; i < 30 && !c.hasPendingDatagrams(); ++i)
            QTest::qWait(10);
        return c.hasPendingDatagrams() ? c.receiveDatagram().data() : QByteArray();
    };
    EXPECT_TRUE(lPedir("TerminalInstaladorBroadcast\n").isEmpty());
    const QByteArray a = lPedir("TerminalInstaladorBroadcast");
    const QByteArray b = lPedir("TerminalInstaladorBroadcast");
    ASSERT_FALSE(a.isEmpty());
    EXPECT_NE(a, b);  // a fresh IV each time
    // The reply is text and is decrypted with the responder's own key, so this has to happen
    // before the variable is removed below.
    const QString lPlano = TPZ_Criptografia::DescriptografarAES256(QString::fromLatin1(a), T_TerminalBroadcast::Chave());
    EXPECT_EQ(lPlano, r.Mensagem());
    EXPECT_TRUE(lPlano.contains(QStringLiteral("\"ip\":\"SERVER\"")));
    // The same responder falls silent afterwards, so the key is needed for each answer and not
    // only at construction.
    qunsetenv("ZELNAR_CHAVE_CREDENCIAIS");
    // Without the key: no answer, and nothing thrown into the event loop.
    EXPECT_TRUE(lPedir("TerminalInstaladorBroadcast").isEmpty());
}

TEST(TerminalBroadcast, CopiaLocalNaoEscuta)
{
    // The folder is local and the mount table is empty, so there is no share to announce and the
    // responder stays inactive.
    T_TerminalBroadcast r(QStringLiteral("/opt/zelnar/bin"), QString(), 0);
    EXPECT_FALSE(r.Ativo());
}

}  // namespace
