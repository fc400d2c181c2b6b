#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "NFeWS_Ambiente.h"
#include "TNFeRecibo.h"

// The single receipt query: one call, the answer kept, the documents left alone.

using namespace NFeWS;

namespace {

// Sends the set as a lot the fake only queues (103) and gives its receipt.
QString LoteNaFila(TAmbiente &A)
{
    A.NFe->NotasFiscais().Assinar();
    TNFeRecepcao &envio = A.NFe->WebServices().Enviar();
    envio.Clear();
    envio.SetLote(QStringLiteral("5"));
    envio.SetSincrono(false);
    EXPECT_TRUE(envio.Executar()) << envio.Msg().toStdString();
    EXPECT_EQ(envio.cStat(), 103);
    return envio.Recibo();
}

TNFeRecibo &Consultar(TAmbiente &A, const QString &ARecibo)
{
    TNFeRecibo &r = A.NFe->WebServices().Recibo();
    r.Clear();
    r.SetRecibo(ARecibo);
    return r;
}

} // namespace

TEST(NFeRecibo, ProcessadoGuardaARespostaSemTocarNasNotas)
{
    TAmbiente a;
    NotaFiscal &n = a.Nova(1001);
    const QString recibo = LoteNaFila(a);
    const QByteArray antes = n.XMLOriginal();
    a.Estados.clear();
    const int chamadas = a.Sefaz.Quantidade();

    TNFeRecibo &r = Consultar(a, recibo);
    ASSERT_TRUE(r.Executar()) << r.Msg().toStdString();
    EXPECT_EQ(a.Fake.Problemas(), QStringList());
    EXPECT_EQ(a.Sefaz.Quantidade(), chamadas + 1);
    EXPECT_TRUE(a.Sefaz.Ultima().Mensagem.contains("<nRec>" + recibo.toUtf8() + "</nRec>"));
    EXPECT_EQ(r.cStat(), 104);
    EXPECT_EQ(r.Msg(), QStringLiteral("Lote processado"));
    EXPECT_EQ(r.cUF(), 35);
    ASSERT_EQ(r.NFeRetorno().ProtDFe().Count(), 1);
    EXPECT_EQ(r.NFeRetorno().ProtDFe()[0].chDFe, n.NumID());
    EXPECT_EQ(r.NFeRetorno().ProtDFe()[0].cStat, 100);

    // The protocol is the caller's to use: the document is as it was.
    EXPECT_EQ(n.cStat(), 0);
    EXPECT_FALSE(n.Confirmada());
    EXPECT_EQ(n.XMLOriginal(), antes);
    EXPECT_EQ(a.Estados, (QList<TStatusDOZuNFe>{stNFeRecibo, stIdle}));

    // Files under the time of the query; the log carries the result lines.
    const QStringList arquivos = a.Arquivos(QStringLiteral("salvos")).filter(QRegularExpression(QStringLiteral("^\\d{14}-")));
    EXPECT_EQ(arquivos.size(), 2) << arquivos.join(u' ').toStdString();
    EXPECT_TRUE(arquivos.filter(QStringLiteral("-ped-rec.xml")).size() == 1);
    const QString log = a.Log.join(u'\n');
    EXPECT_TRUE(log.contains(QStringLiteral("Recibo: ") + recibo + u' ')) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("UF: SP \r\n")));
}

struct CasoRecibo {
    const char *nome;
    int emProcessamento;   // answers 105 before the result
    bool reciboDoLote;     // else one SEFAZ does not know
    int cStat;
    const char *motivo;
};

class NFeReciboNaoProcessado : public testing::TestWithParam<CasoRecibo> {};

// Only 104 counts, and a lot still in processing is asked about once, not polled.
TEST_P(NFeReciboNaoProcessado, FalsoComUmaSoConsulta)
{
    const CasoRecibo &c = GetParam();
    TAmbiente a;
    a.Nova(1001);
    a.Fake.SetConsultasEmProcessamento(c.emProcessamento);
    const QString recibo = c.reciboDoLote ? LoteNaFila(a) : QStringLiteral("359999999999999");
    const int chamadas = a.Sefaz.Quantidade();

    TNFeRecibo &r = Consultar(a, recibo);
    EXPECT_FALSE(r.Executar());
    EXPECT_EQ(a.Sefaz.Quantidade(), chamadas + 1);
    EXPECT_EQ(r.cStat(), c.cStat);
    EXPECT_EQ(r.Msg(), QString::fromUtf8(c.motivo));
    EXPECT_EQ(r.NFeRetorno().ProtDFe().Count(), 0);
    EXPECT_EQ(a.NFe->Status(), stIdle);
}

const CasoRecibo kCasos[] = {
    {"em_processamento", 3, true, 105, "Lote em processamento"},
    {"recibo_desconhecido", 0, false, 106, "Lote nao localizado"},
};

INSTANTIATE_TEST_SUITE_P(Casos, NFeReciboNaoProcessado, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// Each answer is read on its own: asking again never piles up the earlier protocols.
TEST(NFeRecibo, SegundaConsultaSoComOsProtocolosDela)
{
    TAmbiente a;
    a.Nova(1001);
    a.Nova(1002);
    const QString recibo = LoteNaFila(a);
    TNFeRecibo &r = a.NFe->WebServices().Recibo();
    r.SetRecibo(recibo);
    ASSERT_TRUE(r.Executar());
    ASSERT_EQ(r.NFeRetorno().ProtDFe().Count(), 2);
    ASSERT_TRUE(r.Executar());
    EXPECT_EQ(r.NFeRetorno().ProtDFe().Count(), 2);
}

TEST(NFeRecibo, AmbienteDaNotaDiferenteNaoConsulta)
{
    TAmbiente a;
    a.Nova(1001).NFe().Ide.tpAmb = taProducao;
    const int chamadas = a.Sefaz.Quantidade();
    EXPECT_EQ(MensagemDe([&] { Consultar(a, QStringLiteral("351000000000001")).Executar(); }),
              QStringLiteral("Ambiente do XML (tpAmb) é diferente do configurado no Componente "
                             "(Configuracoes.WebServices.Ambiente)"));
    EXPECT_EQ(a.Sefaz.Quantidade(), chamadas);
    EXPECT_EQ(a.NFe->Status(), stIdle);
}

// The query's own log lines carry the answer's values, never the bare format.
TEST(NFeRecibo, LogComOsValoresDaResposta)
{
    TAmbiente a;
    a.Nova(1001);
    const QString recibo = LoteNaFila(a);
    a.Log.clear();

    ASSERT_TRUE(Consultar(a, recibo).Executar());
    const QString log = a.Log.join(u'\n');
    EXPECT_FALSE(log.contains(QStringLiteral("%1"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Recibo: ") + recibo + QStringLiteral(" \r\n"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Status Código: 104 \r\n"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("UF: SP \r\n"))) << log.toStdString();
    // The single query logs no cMsg/xMsg lines; those are the polling query's.
    EXPECT_FALSE(log.contains(QStringLiteral("cMsg: "))) << log.toStdString();
}

// The receipt query's service and action follow the layout version: 3.10 names the older
// authorisation service, 4.00 the national one with its operation.
TEST(NFeRecibo, ServicoEAcaoPelaVersao)
{
    struct Caso {
        TdznVersaoDF versao;
        const char *servico;
        const char *acao;
    };
    for (const Caso &c : {Caso{ve310, "/wsdl/NfeRetAutorizacao", "/wsdl/NfeRetAutorizacao"},
                          Caso{ve400, "/wsdl/NFeRetAutorizacao4", "/wsdl/NFeRetAutorizacao4/nfeRetAutorizacaoLote"}}) {
        TAmbiente a;
        // The test catalogue lists 4.00 only: 3.10 gets an address of its own.
        QFile ini(a.Pasta.filePath(QStringLiteral("servicos.ini")));
        ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
        QString catalogo = QString::fromUtf8(ini.readAll());
        ini.close();
        catalogo.replace(QStringLiteral("[NFe_SP_H]\r\n"),
                         QStringLiteral("[NFe_SP_H]\r\nNfeRetAutorizacao_3.10=https://127.0.0.1:1/ret310\r\n"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(catalogo.toUtf8());
        ini.close();
        a.NFe->Configuracoes().Geral().SetVersaoDF(c.versao);
        TNFeRecibo &r = Consultar(a, QStringLiteral("351000000000001"));
        // Only the names chosen before the call matter here, not how it ends.
        MensagemDe([&] { r.Executar(); });
        EXPECT_TRUE(r.Servico().endsWith(QLatin1String(c.servico))) << r.Servico().toStdString();
        EXPECT_TRUE(r.SoapAction().endsWith(QLatin1String(c.acao))) << r.SoapAction().toStdString();
    }
}
