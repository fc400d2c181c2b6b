// Bank web services: 100 Banco do Brasil registrations to the fake bank on loopback in one
// send (one token, one kept connection), against 100 bare POSTs of the same bodies through
// the HTTP client; and 10,000 registration bodies built and answers read, no network. The
// same 100 registrations to Inter and Santander (mutual TLS), and 10,000 Caixa envelopes.
#include <benchmark/benchmark.h>

#include <QMap>
#include <cstdio>
#include <memory>

#include "FakeBanco.h"
#include "TDOZuHTTP.h"
#include "TestCertificates.h"
#include "ZelnarBench.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/ws/EnderecosBoletoWS.h"
#include "boleto/ws/TBoletoWS.h"
#include "boleto/ws/TBoletoWSSOAP.h"

namespace {

// Measures boleto registration through bank web services, once with requests to a fake bank and
// once with just the building and reading of bodies. One static scenario starts the fake banks,
// redirects the banks' addresses to them and fills one component per case. The registration
// benchmarks send a whole component, while the body benchmarks drive the writer and the return
// reader directly. BM_Post100 posts the bodies prepared in the scenario and is the reference for
// the ratios printed at the end. Client id, secret, paths and environment must agree between the
// components and the fake banks.
int Registros() { return ZelnarBench::Tamanho(100, 5); }
int Corpos() { return ZelnarBench::Tamanho(10000, 50); }

// This one answer serves the fake bank for each Banco do Brasil registration and is also the text
// that BM_BBCorpos10k reads. The adjacent literals join into a single JSON document.
const QByteArray kRegistrado =
    R"({"numero":"00012345670000000089","numeroCarteira":17,"numeroVariacaoCarteira":19,"codigoCliente":704950,)"
    R"("linhaDigitavel":"00190000090123456700000000089178110000015075","codigoBarraNumerico":)"
    R"("00191100000000150750000001234567000000008917","numeroContratoCobranca":"19581316",)"
    R"("urlImagemBoleto":"https://boleto.bb/89","qrCode":{"url":"pix.bb/qr/89","txId":"TXBB89","emv":"000201BB89"}})";

// With ATitulos at 0 it returns the configuration without titles, which BoletoDe uses as its
// starting point.
std::unique_ptr<TDOZuBoleto> BoletoBB(int ATitulos)
{
    auto b = std::make_unique<TDOZuBoleto>();
    b->Banco().SetTipoCobranca(cobBancoDoBrasilAPI);
    TDOZuCedente &c = b->Cedente();
    c.SetNome(QStringLiteral("ZELNAR COMERCIO LTDA"));
    c.SetAgencia(QStringLiteral("0012"));
    c.SetAgenciaDigito(QStringLiteral("3"));
    c.SetConta(QStringLiteral("45678"));
    c.SetContaDigito(QStringLiteral("9"));
    c.SetConvenio(QStringLiteral("1234567"));
    c.SetModalidade(QStringLiteral("19"));
    // The id and the secret must be the pair given to the fake bank's Token calls in CenarioWS.
    c.CedenteWS().SetClientID(QStringLiteral("bench"));
    c.CedenteWS().SetClientSecret(QStringLiteral("bench-segredo"));
    c.CedenteWS().SetKeyUser(QStringLiteral("benchchave"));
    c.CedenteWS().SetScope(QStringLiteral("cobrancas.boletos-requisicao"));
    TDOZuWebService &ws = b->Configuracoes().WebService();
    ws.SetArquivoCAs(TTestCertificates::Padrao().CAArquivo());
    // No client certificate here; the Santander scenario switches it on for its own component.
    ws.SetUseCertificateHTTP(false);
    ws.SetTimeOut(15000);
    for (int i = 0; i < ATitulos; ++i) {
        TDOZuTitulo *t = b->CriarTituloNaLista();
        t->SetDataDocumento(EncodeDate(2025, 3, 10));
        // Sixty due dates in rotation: title 0 on 10 April 2025, title 59 on 8 June, title 60 on
        // 10 April again.
        t->SetVencimento(EncodeDate(2025, 4, 10) + i % 60);
        // Amounts step by ten cents from 1.00 to 100.90 and then repeat: title 5 gives 15 / 10 =
        // 1.50, and title 1000 is back at 1.00.
        t->SetValorDocumento(Currency(10 + i % 1000) / 10);
        t->SetCarteira(QStringLiteral("17"));
        t->SetNossoNumero(QString::number(1000 + i));
        t->SetNumeroDocumento(QStringLiteral("NF %1").arg(i));
        // The accented word puts non-ASCII text in the payer's name, so the bodies are not plain
        // ASCII.
        t->Sacado().SetNomeSacado(QStringLiteral("Cliente número %1").arg(i));
        t->Sacado().SetCNPJCPF(QStringLiteral("11144477735"));
        t->Sacado().SetLogradouro(QStringLiteral("Rua das Flores"));
        t->Sacado().SetNumero(QString::number(i % 2000));
        t->Sacado().SetCidade(QStringLiteral("Curitiba"));
        t->Sacado().SetUF(QStringLiteral("PR"));
        t->Sacado().SetCEP(QStringLiteral("80010000"));
        // A third of the titles carry daily interest, so the writer meets both cases.
        if (i % 3 == 0) {
            t->SetCodigoMoraJuros(cjValorDia);
            t->SetValorMoraJuros(0.33);
        }
    }
    // Components made by BoletoDe get this factory too, since they start from BoletoBB.
    b->FabricaBoletoWS = TBoletoWS::Fabrica();
    return b;
}

// The same titles for another bank.
std::unique_ptr<TDOZuBoleto> BoletoDe(TDOZuTipoCobranca ABanco, int ATitulos)
{
    // Two components are built: b keeps the configuration and receives the new titles, lModelo
    // just supplies the values. The pointers into lModelo are valid until this function returns,
    // so the data is copied field by field.
    auto b = BoletoBB(0);
    b->Banco().SetTipoCobranca(ABanco);
    auto lModelo = BoletoBB(ATitulos);
    for (int i = 0; i < ATitulos; ++i) {
        const TDOZuTitulo *m = lModelo->ListadeBoletos().GetObject(i);
        TDOZuTitulo *t = b->CriarTituloNaLista();
        t->SetDataDocumento(m->DataDocumento());
        t->SetVencimento(m->Vencimento());
        t->SetValorDocumento(m->ValorDocumento());
        t->SetNossoNumero(QString::number(1000 + i));
        t->SetNumeroDocumento(m->NumeroDocumento());
        t->SetSeuNumero(QStringLiteral("PED-%1").arg(i));
        t->Sacado().SetNomeSacado(m->Sacado().NomeSacado());
        t->Sacado().SetCNPJCPF(m->Sacado().CNPJCPF());
        t->Sacado().SetLogradouro(m->Sacado().Logradouro());
        t->Sacado().SetNumero(m->Sacado().Numero());
        t->Sacado().SetCidade(m->Sacado().Cidade());
        t->Sacado().SetUF(m->Sacado().UF());
        t->Sacado().SetCEP(m->Sacado().CEP());
        // Santander's titles are marked as free of interest, the other banks' as charged by the
        // day.
        t->SetCodigoMoraJuros(ABanco == cobSantander ? cjIsento : cjValorDia);
    }
    // CenarioWS redirects the production addresses of Inter and Santander, so this setting and
    // those Definir calls have to change together, or the requests would no longer be aimed at the
    // fake banks.
    b->Configuracoes().WebService().SetAmbiente(tawsProducao);
    return b;
}

// Owns the fake banks and the components. Members are destroyed in reverse order of declaration,
// so the components go before the fake banks they talk to.
struct TCenarioWS {
    std::unique_ptr<TFakeBanco> Fake;
    std::unique_ptr<TFakeBanco> FakeMTLS;
    std::unique_ptr<TDOZuBoleto> Registro;
    std::unique_ptr<TDOZuBoleto> Corpos;
    std::unique_ptr<TDOZuBoleto> Inter;
    std::unique_ptr<TDOZuBoleto> Santander;
    std::unique_ptr<TDOZuBoleto> Caixa;
    QList<QByteArray> CorposPost;
};

TCenarioWS &CenarioWS()
{
    // Built on the first call and kept until the program ends, so the fake banks stay up across
    // all benchmarks.
    static TCenarioWS c = [] {
        TCenarioWS r;
        r.Fake = std::make_unique<TFakeBanco>(TTestCertificates::Padrao());
        // Keeps the connection open between requests, so one send does not pay for a TLS handshake
        // per title.
        r.Fake->ManterConexao(true);
        r.Fake->Token(QStringLiteral("/oauth/token"), QStringLiteral("bench"), QStringLiteral("bench-segredo"));
        r.Fake->Operacao(QStringLiteral("/cobrancas/v2/boletos"), 201, kRegistrado);
        // The token and the registration addresses both lead to the same fake bank, which tells
        // the requests apart by path.
        for (const QString &s : {EnderecosBoletoWS::kBBApi, EnderecosBoletoWS::kBBOAuth})
            EnderecosBoletoWS::Definir(s, tawsHomologacao, r.Fake->Url());
        r.Registro = BoletoBB(Registros());
        r.Corpos = BoletoBB(Corpos());

        // Inter shares this fake bank with Banco do Brasil. That works because the paths differ:
        // /oauth/v2/token against /oauth/token, and /cobranca against /cobrancas.
        r.Fake->Token(QStringLiteral("/oauth/v2/token"), QStringLiteral("bench"), QStringLiteral("bench-segredo"));
        r.Fake->Operacao(QStringLiteral("/cobranca/v2/boletos"), 200,
                         R"({"codigoBarras":"0779","linhaDigitavel":"0779","nossoNumero":"00000001000","seuNumero":"PED-0"})");
        EnderecosBoletoWS::Definir(EnderecosBoletoWS::kInterApi, tawsProducao, r.Fake->Url());
        r.Inter = BoletoDe(cobBancoInter, Registros());

        // Santander demands the client certificate.
        r.FakeMTLS = std::make_unique<TFakeBanco>(TTestCertificates::Padrao(), true);
        r.FakeMTLS->ManterConexao(true);
        r.FakeMTLS->Token(QStringLiteral("/auth/oauth/v2/token"), QStringLiteral("bench"), QStringLiteral("bench-segredo"));
        // The segment bench in this path is the key user set on the Santander component below; if
        // one changes, the other must follow.
        r.FakeMTLS->Operacao(QStringLiteral("/collection_bill_management/v2/workspaces/bench/bank_slips"), 201,
                             R"({"bankNumber":"1000","barcode":"0339","digitableLine":"0339","nominalValue":10.5})");
        EnderecosBoletoWS::Definir(EnderecosBoletoWS::kSantanderApi, tawsProducao, r.FakeMTLS->Url());
        r.Santander = BoletoDe(cobSantander, Registros());
        TDOZuWebService &lSantanderWS = r.Santander->Configuracoes().WebService();
        lSantanderWS.SetVersaoDF(QStringLiteral("V1"));
        // The client certificate and its password come from the same test set that the fake bank
        // was created with.
        lSantanderWS.SetUseCertificateHTTP(true);
        lSantanderWS.SetDadosPFX(TTestCertificates::Padrao().ClientePfx());
        lSantanderWS.SetSenha(TTestCertificates::Padrao().ClienteSenha().toUtf8());
        r.Santander->Cedente().CedenteWS().SetKeyUser(QStringLiteral("bench"));

        // No address is redirected for Caixa, because its benchmark builds envelopes and sends
        // nothing.
        r.Caixa = BoletoDe(cobCaixaEconomica, Corpos());
        r.Caixa->Cedente().SetCodigoCedente(QStringLiteral("1234567"));
        r.Caixa->Cedente().SetCNPJCPF(QStringLiteral("11222333000181"));
        // The reference posts the very bodies the writer builds.
        TBoletoWS ws(r.Registro.get());
        ws.SetBanco(cobBancoDoBrasilAPI);
        for (int i = 0; i < r.Registro->ListadeBoletos().Count(); ++i) {
            // The writer holds one title at a time, so the title is set before each body is
            // generated.
            ws.Writer()->SetTitulo(r.Registro->ListadeBoletos().GetObject(i));
            r.CorposPost << ws.Writer()->GerarRemessa().toUtf8();
        }
        return r;
    }();
    return c;
}

void BM_BBRegistro100(benchmark::State &AState)
{
    // The scenario is fetched before the loop, which keeps its building out of the measured time.
    TCenarioWS &c = CenarioWS();
    for (auto _ : AState) {
        if (!c.Registro->Enviar())
            AState.SkipWithError("registro recusado");
    }
}
ZELNAR_BENCHMARK(BM_BBRegistro100)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_Post100(benchmark::State &AState)
{
    TCenarioWS &c = CenarioWS();
    for (auto _ : AState) {
        // A new client per iteration, reused for all its posts, so the connection set-up is spread
        // over the batch as in a send.
        TDOZuHTTP h;
        h.SetCAArquivo(TTestCertificates::Padrao().CAArquivo());
        // Borrows a token that the fake bank has already issued. If there is none yet, value(0)
        // gives a default value instead of failing.
        const QString lToken = c.Fake->Tokens().value(0);
        for (const QByteArray &lCorpo : c.CorposPost) {
            // The client is reused, so the headers are cleared first; otherwise the Authorization
            // header would be added again with each post.
            h.ClearHeaders();
            h.AddHeader(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + lToken);
            h.SetCorpo(lCorpo, QStringLiteral("application/json"));
            benchmark::DoNotOptimize(h.HTTPMethod(QStringLiteral("POST"),
                                                  c.Fake->Url() + QStringLiteral("/cobrancas/v2/boletos")).StatusCode);
        }
    }
}
ZELNAR_BENCHMARK(BM_Post100)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_BBCorpos10k(benchmark::State &AState)
{
    TCenarioWS &c = CenarioWS();
    TDOZuBoleto &b = *c.Corpos;
    // Converted once outside the loop, so the timing covers building and reading, not this
    // conversion.
    const QString lResposta = QString::fromUtf8(kRegistrado);
    for (auto _ : AState) {
        TBoletoWS ws(&b);
        ws.SetBanco(cobBancoDoBrasilAPI);
        for (int i = 0; i < b.ListadeBoletos().Count(); ++i) {
            ws.Writer()->SetTitulo(b.ListadeBoletos().GetObject(i));
            const QString lCorpo = ws.Writer()->GerarRemessa();
            // The answer, the sent body and the status must be in place before RetornoEnvio reads
            // them for title i. Status 201 is the one the fake bank gives for the same answer.
            ws.Retorno()->SetRetWS(lResposta);
            ws.Retorno()->SetEnvWS(lCorpo);
            ws.Retorno()->SetHTTPResultCode(201);
            ws.Retorno()->RetornoEnvio(i);
        }
    }
}
ZELNAR_BENCHMARK(BM_BBCorpos10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_InterRegistro100(benchmark::State &AState)
{
    TCenarioWS &c = CenarioWS();
    for (auto _ : AState) {
        if (!c.Inter->Enviar())
            AState.SkipWithError("registro recusado");
    }
}
ZELNAR_BENCHMARK(BM_InterRegistro100)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_SantanderRegistro100(benchmark::State &AState)
{
    TCenarioWS &c = CenarioWS();
    for (auto _ : AState) {
        if (!c.Santander->Enviar())
            AState.SkipWithError("registro recusado");
    }
}
ZELNAR_BENCHMARK(BM_SantanderRegistro100)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CaixaEnvelopes10k(benchmark::State &AState)
{
    TCenarioWS &c = CenarioWS();
    TDOZuBoleto &b = *c.Caixa;
    for (auto _ : AState) {
        TBoletoWS ws(&b);
        ws.SetBanco(cobCaixaEconomica);
        // The cast is unchecked, so it relies on SetBanco having selected Caixa, whose writer is
        // the SOAP one. Selecting a bank with another kind of writer would make it undefined
        // behaviour.
        auto *w = static_cast<TBoletoWSSOAP *>(ws.Writer());
        for (int i = 0; i < b.ListadeBoletos().Count(); ++i) {
            w->SetTitulo(b.ListadeBoletos().GetObject(i));
            benchmark::DoNotOptimize(w->GerarEnvelope().size());
        }
    }
}
ZELNAR_BENCHMARK(BM_CaixaEnvelopes10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

// Lets the caller start the fake banks and fill the components before anything is timed.
void PrepararBoletoWS()
{
    CenarioWS();
}

void ImprimirFigurasBoletoWS(const QMap<QString, double> &ATempos)
{
    // A benchmark left out of the run has no entry in ATempos, and its line is then not printed.
    const auto lFigura = [&](const char *ABenchmark, const char *AFigura) {
        if (ATempos.contains(QLatin1String(ABenchmark)))
            std::printf("figure %s %.2f ms\n", AFigura, ATempos.value(QLatin1String(ABenchmark)));
    };
    lFigura("BM_BBRegistro100", "boleto_ws_bb_100");
    lFigura("BM_BBCorpos10k", "boleto_ws_bb_corpos_10k");
    lFigura("BM_InterRegistro100", "boleto_ws_inter_100");
    lFigura("BM_SantanderRegistro100", "boleto_ws_santander_100");
    lFigura("BM_CaixaEnvelopes10k", "boleto_ws_caixa_10k");
    // A missing entry gives 0, and the test in lRazao then drops the ratios instead of dividing by
    // zero.
    const double lPost = ATempos.value(QStringLiteral("BM_Post100"));
    const auto lRazao = [&](const char *ABenchmark, const char *ARazao) {
        if (lPost > 0 && ATempos.contains(QLatin1String(ABenchmark)))
            std::printf("ratio %s %.2f\n", ARazao, ATempos.value(QLatin1String(ABenchmark)) / lPost);
    };
    // Ratios are printed just for the cases that send as many requests as BM_Post100. A
    // registration of 30 ms against posts of 20 ms prints 1.50.
    lRazao("BM_BBRegistro100", "boleto_ws_bb_vs_post");
    lRazao("BM_InterRegistro100", "boleto_ws_inter_vs_post");
    lRazao("BM_SantanderRegistro100", "boleto_ws_santander_vs_post");
}
