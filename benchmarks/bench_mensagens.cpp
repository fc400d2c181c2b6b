// One message with an attachment of 1 MB (64 KB in the one-iteration mode): through the
// fake SMTP server (STARTTLS, authenticated), through the Microsoft Graph fake and through
// the Gmail fake, all on loopback. Then the Google account: 1,000 contacts of one page of the
// fake People service into the cache of an embedded database (100 in the one-iteration mode),
// and a 10 MB file (256 KB) to the fake Drive, folder look-up and session included; the
// issued documents' e-mail and WhatsApp notice are in bench_mensagens_nota.cpp. The figures
// are the median of the repetitions.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

#include "BenchFirebird.h"
#include "FakeHttpServer.h"
#include "TAbsDataBase.h"
#include "FakeSmtpServer.h"
#include "TestCertificates.h"
#include "ZelnarBench.h"
#include "ZelnarCore.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "mensagens/uTOtr_EmailApiBase.h"
#include "mensagens/uTOtr_GoogleAPI.h"
#include "uT_EMail.h"

namespace {

// Shared state of the mail benchmarks: the attachment, the SMTP server and one HTTP server that
// plays both Graph and Gmail. Members are destroyed in reverse order, so the folder goes last,
// after the servers.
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
        // 1,048,576 bytes in a normal run and 65,536 in the one-iteration mode; the figure's name
        // says 1mb in both.
        f.write(QByteArray(ZelnarBench::Tamanho(1024 * 1024, 64 * 1024), 'x'));
        f.close();
        // The client is given the CA of the same certificate set the SMTP server is built with, so
        // the STARTTLS certificate can be verified.
        T_EMail::SetCAArquivo(TTestCertificates::Padrao().CAArquivo());
        Smtp = std::make_unique<TFakeSmtpServer>(TTestCertificates::Padrao(), true);
        // Each variable name is the prefix plus the entry, such as ZELNAR_CHAVE_OAUTH_GMAIL_API,
        // and sends that provider's calls to the loopback server. The request paths below keep the
        // two apart.
        for (const char *h : {"OAUTH_MICROSOFT_GRAPH", "OAUTH_GMAIL_API"})
            qputenv(QByteArray("ZELNAR_CHAVE_") + h, Provedor.Url().toUtf8());
        // Graph answers an accepted message with 202 and no body, while Gmail answers 200 with the
        // message's id; each fake reply follows its service.
        Provedor.Responder(QStringLiteral("/v1.0/me/sendMail"), 202, "");
        Provedor.Responder(QStringLiteral("/gmail/v1/users/me/messages/send"), 200, R"({"id":"1"})");
    }
};

TAmbiente &Ambiente()
{
    // Built on the first call and kept until exit. main makes that call, so no benchmark pays for
    // it.
    static TAmbiente a;
    return a;
}

TMensagem Mensagem()
{
    TMensagem m;
    m.Destinatario << QStringLiteral("cliente@teste.com.br");
    m.Assunto = QStringLiteral("Pedido");
    m.Mensagem = QStringLiteral("Segue o pedido.");
    // The message carries the attachment's path, not its bytes.
    m.Anexos << Ambiente().Anexo;
    return m;
}

void BM_Smtp1MB(benchmark::State &state)
{
    TEMailConfig c;
    c.Nome = QStringLiteral("Loja");
    c.EMail = QStringLiteral("remetente@teste.com.br");
    c.ServidorSMTP = QStringLiteral("127.0.0.1");
    // The port is asked of the running server, not fixed here.
    c.Porta = Ambiente().Smtp->Porta();
    c.Usuario = QStringLiteral("remetente@teste.com.br");
    // The configuration takes the password in the form getControlerC returns, not as plain text.
    c.Senha = T_EMail::getControlerC(QStringLiteral("segredo"));
    c.Autenticacao = true;
    c.TipoAutenticacao = EmailAut_TLS;
    // Built once before the loop, so putting the message together is not part of the measured
    // time.
    const TMensagens l{Mensagem()};
    for (auto _ : state)
        T_EMail::Enviar(c, l);
}
// Wall time is what counts: the work waits on sockets, and the CPU time of this thread would leave
// that waiting out.
ZELNAR_BENCHMARK(BM_Smtp1MB)->Unit(benchmark::kMillisecond)->Repetitions(3)->UseRealTime();

void BM_Graph1MB(benchmark::State &state)
{
    const TMensagem m = Mensagem();
    auto a = TOtr_EmailApiBase::getInstance(EEmailPrv_Outlook);
    // A refused send marks the run as an error, so a quick failure is not reported as a fast send.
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

// The Google object with a token of its own, on the benchmark's database.
class TGoogleBench : public TOtr_GoogleAPI {
public:
    explicit TGoogleBench(TAbsDataBase *pBase) : TOtr_GoogleAPI(nullptr, pBase) { FAccessToken = QStringLiteral("a1"); }
};

// The Google side has its own server and database but writes its file in Ambiente's folder.
// Ambiente is therefore complete before this object is, and as a static it is destroyed after it.
struct TAmbienteGoogle {
    TFakeHttpServer Google;
    std::unique_ptr<TAbsDataBase> Base;
    QString Arquivo;
    TAmbienteGoogle()
    {
        for (const char *h : {"GOOGLE_PEOPLE_API", "GOOGLE_DRIVE_API", "GOOGLE_DRIVE_WEB"})
            qputenv(QByteArray("ZELNAR_CHAVE_") + h, Google.Url().toUtf8());
        QByteArray c = "{\"connections\":[";
        const int n = ZelnarBench::Tamanho(1000, 100);
        for (int i = 0; i < n; ++i)
            c += QStringLiteral(R"(%1{"names":[{"displayName":"Contato %2"}],"emailAddresses":[{"value":"c%2@teste.com.br"}],)"
                                R"("phoneNumbers":[{"value":"+55 11 9%3"}]})")
                     .arg(i ? QStringLiteral(",") : QString())
                     .arg(i)
                     .arg(10000000 + i)
                     .toUtf8();
        c += "]}";
        Google.Responder(QStringLiteral("/v1/people/me/connections"), 200, c);
        // The folder look-up finds one folder, so the upload has a parent to go to.
        Google.Responder(QStringLiteral("/drive/v3/files"), 200, R"({"files":[{"id":"pasta"}]})");
        TFakeHttpServer::TResposta s;
        // A resumable upload is opened by one request, whose Location header says where the bytes
        // go. It points back to this server, and /sessao then answers with the id of the finished
        // file.
        s.Headers = {{QStringLiteral("Location"), Google.Url() + QStringLiteral("/sessao")}};
        Google.Responder(QStringLiteral("/upload/drive/v3/files"), s);
        Google.Responder(QStringLiteral("/sessao"), 200, R"({"id":"arq"})");
        Base = BenchFirebird::ConectarBase(BenchFirebird::CaminhoBase(QStringLiteral("mensagens.fdb")));
        Arquivo = Ambiente().Pasta.filePath(QStringLiteral("drive.pdf"));
        QFile f(Arquivo);
        f.open(QIODevice::WriteOnly);
        // 10,485,760 bytes, or 262,144 in the one-iteration mode. QFile closes when the
        // constructor ends, which writes out what is still buffered before a benchmark reads the
        // file.
        f.write(QByteArray(ZelnarBench::Tamanho(10 * 1024 * 1024, 256 * 1024), 'p'));
    }
};

TAmbienteGoogle &AmbienteGoogle()
{
    static TAmbienteGoogle a;
    return a;
}

void BM_ContatosGoogle1000(benchmark::State &state)
{
    TGoogleBench g(AmbienteGoogle().Base.get());
    for (auto _ : state) {
        state.PauseTiming();
        // Emptied outside the timing so that each synchronisation starts without the contacts
        // stored by the one before.
        AmbienteGoogle().Base->ExecuteSQL(nullptr, QStringLiteral("delete from EMAIL_GOOGLE_MASTER"));
        state.ResumeTiming();
        if (!g.SincronizarContatos())
            state.SkipWithError("sincronização recusada");
    }
}
ZELNAR_BENCHMARK(BM_ContatosGoogle1000)->Unit(benchmark::kMillisecond)->Repetitions(3)->UseRealTime();

void BM_Drive10MB(benchmark::State &state)
{
    TGoogleBench g(AmbienteGoogle().Base.get());
    // Copiar is replaced by a function that does nothing, so a copy made through it adds no time
    // and touches nothing outside the process. The replacement is not undone afterwards.
    TOtr_GoogleAPI::AreaTrabalho().Copiar = [](const QString &) {};
    for (auto _ : state)
        g.SendFile(AmbienteGoogle().Arquivo, QStringLiteral("drive.pdf"), false);
}
ZELNAR_BENCHMARK(BM_Drive10MB)->Unit(benchmark::kMillisecond)->Repetitions(3)->UseRealTime();

}  // namespace

// This function and the next stand outside the unnamed namespace, so they have external linkage
// and other sources of the program can call them.
void AguardarEmailsSegundoPlano()
{
    T_EMail::AguardarSegundoPlano();
}

void ConfiarNoCATeste()
{
    T_EMail::SetCAArquivo(TTestCertificates::Padrao().CAArquivo());
}

int main(int argc, char **argv)
{
    // A key already in the environment is kept; the default is put in place before the core is
    // initialised.
    if (qgetenv("ZELNAR_CHAVE_CREDENCIAIS").isEmpty())
        qputenv("ZELNAR_CHAVE_CREDENCIAIS", "chave-das-credenciais-do-benchmark-0123");
    // The DANFE and the receipt lay out text: fonts need the GUI application (offscreen in the test run).
    QGuiApplication app(argc, argv);
    InicializarZelnarCore();
    TSysCfgGlobals::INICIALIZAR();
    // No login runs here to load the configuration, so the flag is set by hand on the new object.
    GSysCfg()->Carregado = true;
    ZelnarBench::Inicializar(&argc, argv);
    Ambiente();  // the servers, the files and the database, outside every timing
    AmbienteGoogle();
    ZelnarBench::TColetorMediana coletor;
    ZelnarBench::Executar(&coletor);
    benchmark::Shutdown();
    // The collector keeps the medians under the benchmark names, and they are still readable after
    // Shutdown because it is a local object. Each string must match its function's name exactly;
    // the compiler does not check it.
    ZelnarBench::FiguraNoOrcamento("email_smtp_1mb", coletor.Tempos.value(QStringLiteral("BM_Smtp1MB")), "ms", 1,
                                   "email_smtp_1mb_of_budget_150ms", 150);
    ZelnarBench::FiguraNoOrcamento("email_graph_1mb", coletor.Tempos.value(QStringLiteral("BM_Graph1MB")), "ms", 1,
                                   "email_graph_1mb_of_budget_100ms", 100);
    ZelnarBench::FiguraNoOrcamento("email_gmail_1mb", coletor.Tempos.value(QStringLiteral("BM_Gmail1MB")), "ms", 1,
                                   "email_gmail_1mb_of_budget_100ms", 100);
    ZelnarBench::FiguraNoOrcamento("google_contacts_sync_1000", coletor.Tempos.value(QStringLiteral("BM_ContatosGoogle1000")),
                                   "ms", 1, "google_contacts_sync_1000_of_budget_500ms", 500);
    ZelnarBench::FiguraNoOrcamento("nfe_email_end_to_end", coletor.Tempos.value(QStringLiteral("BM_NFeEmailEndToEnd")), "ms",
                                   1, "nfe_email_end_to_end_of_budget_400ms", 400);
    ZelnarBench::FiguraNoOrcamento("nfce_whatsapp_notice", coletor.Tempos.value(QStringLiteral("BM_NFCeWhatsAppNotice")),
                                   "ms", 1, "nfce_whatsapp_notice_of_budget_200ms", 200);
    // The budget is meant for the 10 MB file; in the one-iteration mode the same name is reported
    // for 256 KB.
    ZelnarBench::FiguraNoOrcamento("google_drive_upload_10mb", coletor.Tempos.value(QStringLiteral("BM_Drive10MB")), "ms",
                                   1, "google_drive_upload_10mb_of_budget_400ms", 400);
    return ZelnarBench::Resultado();
}
