// One message with an attachment of 1 MB (64 KB in the one-iteration mode): through the
// fake SMTP server (STARTTLS, authenticated), through the Microsoft Graph fake and through
// the Gmail fake, all on loopback. The figures are the median of the repetitions.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

#include "FakeHttpServer.h"
#include "FakeSmtpServer.h"
#include "TestCertificates.h"
#include "ZelnarBench.h"
#include "ZelnarCore.h"
#include "mensagens/uTOtr_EmailApiBase.h"
#include "uT_EMail.h"

namespace {

struct TAmbiente {
    QTemporaryDir Pasta;
    QString Anexo;
    std::unique_ptr<TFakeSmtpServer> Smtp;
    TFakeHttpServer Provedor;
    TAmbiente()
    {
        Anexo = Pasta.filePath(QStringLiteral("anexo.bin"));
        QFile f(Anexo);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(ZelnarBench::Tamanho(1024 * 1024, 64 * 1024), 'x'));
        f.close();
        T_EMail::SetCAArquivo(TTestCertificates::Padrao().CAArquivo());
        Smtp = std::make_unique<TFakeSmtpServer>(TTestCertificates::Padrao(), true);
        for (const char *h : {"OAUTH_MICROSOFT_GRAPH", "OAUTH_GMAIL_API"})
            qputenv(QByteArray("ZELNAR_CHAVE_") + h, Provedor.Url().toUtf8());
        Provedor.Responder(QStringLiteral("/v1.0/me/sendMail"), 202, "");
        Provedor.Responder(QStringLiteral("/gmail/v1/users/me/messages/send"), 200, R"({"id":"1"})");
    }
};

TAmbiente &Ambiente()
{
    static TAmbiente a;
    return a;
}

TMensagem Mensagem()
{
    TMensagem m;
    m.Destinatario << QStringLiteral("cliente@teste.com.br");
    m.Assunto = QStringLiteral("Pedido");
    m.Mensagem = QStringLiteral("Segue o pedido.");
    m.Anexos << Ambiente().Anexo;
    return m;
}

void BM_Smtp1MB(benchmark::State &state)
{
    TEMailConfig c;
    c.Nome = QStringLiteral("Loja");
    c.EMail = QStringLiteral("remetente@teste.com.br");
    c.ServidorSMTP = QStringLiteral("127.0.0.1");
    c.Porta = Ambiente().Smtp->Porta();
    c.Usuario = QStringLiteral("remetente@teste.com.br");
    c.Senha = T_EMail::getControlerC(QStringLiteral("segredo"));
    c.Autenticacao = true;
    c.TipoAutenticacao = EmailAut_TLS;
    const TMensagens l{Mensagem()};
    for (auto _ : state)
        T_EMail::Enviar(c, l);
}
ZELNAR_BENCHMARK(BM_Smtp1MB)->Unit(benchmark::kMillisecond)->Repetitions(3)->UseRealTime();

void BM_Graph1MB(benchmark::State &state)
{
    const TMensagem m = Mensagem();
    auto a = TOtr_EmailApiBase::getInstance(EEmailPrv_Outlook);
    for (auto _ : state)
        if (!a->SendEmail(QStringLiteral("a1"), QString(), m.Assunto, m.Mensagem, false, EmailPr_Normal,
                          m.Destinatario, {}, {}, {}, m.Anexos))
            state.SkipWithError("Graph recusou");
}
ZELNAR_BENCHMARK(BM_Graph1MB)->Unit(benchmark::kMillisecond)->Repetitions(3)->UseRealTime();

void BM_Gmail1MB(benchmark::State &state)
{
    const TMensagem m = Mensagem();
    auto a = TOtr_EmailApiBase::getInstance(EEmailPrv_GMail);
    for (auto _ : state)
        if (!a->SendEmail(QStringLiteral("a1"), QString(), m.Assunto, m.Mensagem, false, EmailPr_Normal,
                          m.Destinatario, {}, {}, {}, m.Anexos))
            state.SkipWithError("Gmail recusou");
}
ZELNAR_BENCHMARK(BM_Gmail1MB)->Unit(benchmark::kMillisecond)->Repetitions(3)->UseRealTime();

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    InicializarZelnarCore();
    ZelnarBench::Inicializar(&argc, argv);
    Ambiente();  // the servers and the file, outside every timing
    ZelnarBench::TColetorMediana coletor;
    ZelnarBench::Executar(&coletor);
    benchmark::Shutdown();
    ZelnarBench::FiguraNoOrcamento("email_smtp_1mb", coletor.Tempos.value(QStringLiteral("BM_Smtp1MB")), "ms", 1,
                                   "email_smtp_1mb_of_budget_150ms", 150);
    ZelnarBench::FiguraNoOrcamento("email_graph_1mb", coletor.Tempos.value(QStringLiteral("BM_Graph1MB")), "ms", 1,
                                   "email_graph_1mb_of_budget_100ms", 100);
    ZelnarBench::FiguraNoOrcamento("email_gmail_1mb", coletor.Tempos.value(QStringLiteral("BM_Gmail1MB")), "ms", 1,
                                   "email_gmail_1mb_of_budget_100ms", 100);
    return ZelnarBench::Resultado();
}
