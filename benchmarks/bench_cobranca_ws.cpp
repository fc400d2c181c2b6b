// Boletos through the bank web service: 100 instalments registered at a fake Banco do Brasil
// API on loopback (HTTPS), with their instalment updates, registration rows and log rows on
// embedded Firebird, and a period query of ten pages of 100 titles read into the controller.
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

#include "BenchPrograma.h"
#include "BenchTitulosProprio.h"
#include "FakeBanco.h"
#include "TAbsDataBase.h"
#include "TDtSetTemp.h"
#include "TField.h"
#include "TestCertificates.h"
#include "ZelnarBench.h"
#include "boleto/proprio/uTOtr_CobBanc_Controle.h"
#include "boleto/proprio/uTOtr_CobBanc_ImpressoraBoleto.h"
#include "boleto/ws/EnderecosBoletoWS.h"
#include "cobranca/uTCad_ContaCorrenteBoleto.h"
#include "cobranca/uTSel_CtaReceberGerarBoleto.h"
#include "cobranca/uT_InterfaceWSCobranca.h"

// Measures registering and querying boletos over HTTPS against a server inside the same process.
// Banco starts that server once and points the bank addresses at it, and PrepararBase once adds
// the account, its configuration and the instalments; both must be done before the registration
// batch runs. The period query needs only the server, as it carries its account and credentials on
// a title. Each benchmark starts its clock just before the call under test and checks the result
// after stopping it, and FigurasBoletoWs then sets the times against their budgets.
TAbsDataBase *BaseBenchCobranca();

namespace {

// The server's token route, the account configuration and the query's title all take the
// credentials from this pair, so the two sides cannot drift apart.
const QString kCliente = QStringLiteral("cliente-bench");
const QString kSegredo = QStringLiteral("segredo-bench");

// Printing is not what is measured.
class TSemImpressaoWs : public TOtr_CobBanc_ImpressoraBoleto {
public:
    void Imprimir(TOtr_CobBanc_TiTuloList &, bool, bool, qint32, bool, const QString &, const QString &) override {}
    QString ImprimirWEB(const QString &, TExportarRel, TOtr_CobBanc_TiTuloList &, bool, bool, qint32) override
    {
        return {};
    }
    QString SalvarArquivo(TOtr_CobBanc_TiTuloList &, bool, bool, qint32, bool, const QString &, const QString &) override
    {
        return {};
    }
    QString GerarArquivo(const QString &, TExportarRel, TOtr_CobBanc_TiTuloList &, bool, qint32) override { return {}; }
    QString GerarArquivoSemRelatorio(const QString &, TExportarRel, TOtr_CobBanc_TiTuloList &, bool, qint32) override
    {
        return {};
    }
    // TSemImpressao has no such override. Here the component route is silenced too, and its caller
    // gets an empty QString.
    QString ImprimirComponente(TDOZuBoleto &, bool, qint32, bool, const QString &, const QString &,
                               std::shared_ptr<TDOZuBoleto>) override
    {
        return {};
    }
};

TFakeHttpServer::TResposta Resposta(int pStatus, const QByteArray &pCorpo)
{
    TFakeHttpServer::TResposta r;
    r.Status = pStatus;
    r.Corpo = pCorpo;
    return r;
}

// The fake Banco do Brasil: every registration accepted, the list in pages of 100.
TFakeBanco &Banco()
{
    // The server lives until the program ends, so the returned reference stays valid. Later calls
    // return at once and neither start a second server nor define the addresses again.
    static std::unique_ptr<TFakeBanco> lFake;
    if (lFake)
        return *lFake;
    // The server's certificate and the CA file named in the environment below come from the same
    // TTestCertificates object, which lets the client verify the HTTPS connection.
    lFake = std::make_unique<TFakeBanco>(TTestCertificates::Padrao());
    lFake->ManterConexao(true);
    lFake->Token(QStringLiteral("/oauth/token"), kCliente, kSegredo, 3600);
    // One handler serves both operations on this path: a GET lists titles, and any other method is
    // taken as a registration.
    lFake->Operacao(QStringLiteral("/cobrancas/v2/boletos"), [](const TFakeBanco::TRequisicao &r) {
        if (r.Metodo == QStringLiteral("GET")) {
            // Takes the text after "indice=" up to the next "&". For "indice=300&x=1" that is 300,
            // hence page 3. Without the parameter the text is empty, toInt gives 0 and the first
            // page is returned.
            const int lIndice = r.Caminho.section(QStringLiteral("indice="), 1).section(u'&', 0, 0).toInt();
            const int lPagina = lIndice / 100;
            QStringList l;
            // The number is padded with zeros to ten digits. Page 3 starts at 3 * 100 + 0 + 1,
            // written 0000000301, so the ten pages run from 1 to 1000 with no gap or repeat.
            for (int i = 0; i < 100; ++i)
                l << QStringLiteral(R"({"numeroBoletoBB":"0001234567%1","dataVencimento":"10.05.2027","valorOriginal":100,)"
                                    R"("codigoEstadoTituloCobranca":6,"dataMovimento":"05.05.2027","dataCredito":"06.05.2027",)"
                                    R"("valorPago":100})")
                         .arg(lPagina * 100 + i + 1, 10, 10, QLatin1Char('0'));
            // Pages 0 to 8 answer "S" and the index of the next page, for example 400 after page
            // 3. Page 9 answers "N" and 0, which ends the query at 1,000 titles.
            const bool lMais = lPagina < 9;
            return Resposta(200, QStringLiteral(R"({"indicadorContinuidade":"%1","proximoIndice":%2,"boletos":[%3]})")
                                     .arg(lMais ? QStringLiteral("S") : QStringLiteral("N"))
                                     .arg(lMais ? (lPagina + 1) * 100 : 0)
                                     .arg(l.join(u','))
                                     .toUtf8());
        }
        // The title number sent by the client comes back in all four fields, since arg replaces
        // every %1. A body that is not a JSON object gives an empty number, not an error.
        const QJsonObject j = QJsonDocument::fromJson(r.Corpo).object();
        const QString n = j.value(QStringLiteral("numeroTituloCliente")).toString();
        return Resposta(201, QStringLiteral(R"({"numero":"%1","linhaDigitavel":"LD%1","codigoBarraNumerico":"CB%1",)"
                                            R"("qrCode":{"emv":"000201%1"}})")
                                 .arg(n)
                                 .toUtf8());
    });
    // Both environments and both addresses lead to the local server, so no choice of environment
    // in the configuration can send these requests to the bank.
    for (TTipoAmbienteWS a : {tawsProducao, tawsHomologacao})
        for (const QString &s : {EnderecosBoletoWS::kBBApi, EnderecosBoletoWS::kBBOAuth})
            EnderecosBoletoWS::Definir(s, a, lFake->Url());
    qputenv("ZELNAR_CHAVE_BOLETO_WS_CAS", TTestCertificates::Padrao().CAArquivo().toUtf8());
    RegistrarInterfacesWSCobranca();
    return *lFake;
}

// Bank account 21 of Banco do Brasil registering by web service, with its instalments.
qint32 gConfigWs = 0;

// A gConfigWs of 0 means the rows are not there yet. Only the first call uses n; a later call with
// another size returns without adding or removing instalments.
void PrepararBase(int n)
{
    TAbsDataBase *b = BaseBenchCobranca();
    if (gConfigWs != 0)
        return;
    const auto x = [b](const QString &s) { b->ExecuteSQL(nullptr, s); };
    x(QStringLiteral("update or insert into BANCO (ID, DESCRICAO) values (1, 'BANCO DO BRASIL') matching (ID)"));
    x(QStringLiteral("update or insert into OPERACAO (ID, DESCRICAO, TIPO) values (7, 'VENDA', 1) matching (ID)"));
    // The other boleto benchmarks use the same database and write these same values, so it does
    // not matter which of them prepares its data first.
    x(QStringLiteral("update CADASTRO set CNPJ_CPF = '11.222.333/0001-81' where ID = 21"));
    x(QStringLiteral("update CADASTRO set CNPJ_CPF = '111.444.777-35', FISICA_JURIDICA = 'F' where ID = 31"));
    x(QStringLiteral("update CADASTRO_ENDERECO set LOGRADOURO = 'RUA A', NUMERO = '10', BAIRRO = 'CENTRO', "
                     "CIDADE = 'SAO PAULO', CEP = '01001000'"));
    // The number 21 is the ID of the company, of this account and of the CONTA row below. They are
    // three tables, and the equal numbers are not a link between them.
    x(QStringLiteral("insert into CONTA_CORRENTE (ID, DESCRICAO, TIPO_CONTA, STATUS, FK_EMPRESA, FK_BANCO, AGENCIA, "
                     "DIGITO_AGENCIA, NUMERO, DIGITO_NUMERO) values (21, 'BB 21', 0, 0, 21, 1, '1234', '5', '12345', '6')"));
    std::unique_ptr<TCad_ContaCorrenteBoleto> c(TBase::Create<TCad_ContaCorrenteBoleto>(nullptr));
    c->Incluir();
    c->Campo(QStringLiteral("FK_CONTA_CORRENTE"))->SetAsInteger(21);
    c->Campo(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("PRINCIPAL WS"));
    c->Campo(QStringLiteral("CODIGO_CEDENTE"))->SetAsString(QStringLiteral("1234567"));
    c->Campo(QStringLiteral("CODIGO_CEDENTE_DIGITO"))->Clear();
    c->Campo(QStringLiteral("CARTEIRA"))->SetAsString(QStringLiteral("17"));
    c->Campo(QStringLiteral("VARIACAO_CARTEIRA"))->SetAsString(QStringLiteral("19"));
    c->Campo(QStringLiteral("PRINCIPAL"))->SetAsString(QStringLiteral("S"));
    c->Campo(QStringLiteral("TIPO_GERACAO"))->SetAsInteger(1);
    // Refers to the OPERACAO row written above, which therefore has to come first.
    c->Campo(QStringLiteral("FK_OPERACAO"))->SetAsInteger(7);
    c->Campo(QStringLiteral("MODELO_IMPRESSAO"))->SetAsInteger(1);
    c->Campo(QStringLiteral("WS_CLIENT_ID"))->SetAsString(kCliente);
    c->DefinirSegredo(QStringLiteral("WS_CLIENT_SECRET"), kSegredo);
    c->Gravar();
    c->SendToDB();
    // Set only once the record is stored, as this value also marks the preparation as done.
    gConfigWs = c->Campo(QStringLiteral("ID"))->AsInteger();
    x(QStringLiteral("insert into CONTA (ID, FK_EMPRESA, FK_CADASTRO, ORIGEM, DATA_EMISSAO, DOCUMENTO) "
                     "values (21, 21, 31, 0, current_date, 'DOC21')"));
    // The IDs run from 2100001 to 2100000 + n, clear of the ranges used for accounts 11 and 12 in
    // the same table. The server runs the loop, so n rows cost one statement.
    x(QStringLiteral("execute block as declare i integer = 1; begin\n"
                     "  while (i <= %1) do begin\n"
                     "    insert into CONTA_PARCELA (ID, FK_CONTA, FK_CONTA_CORRENTE, STATUS, COBRANCA_TIPO, "
                     "CNAB_STATUS, DOCUMENTO, DATA_VENCIMENTO, VALOR_PARCELA, VALOR_PAGO) values "
                     "(2100000 + :i, 21, 21, 0, 1, 0, 'W' || :i, current_date + 30, 100, 0);\n"
                     "    i = i + 1;\n"
                     "  end\n"
                     "end")
          .arg(n));
}

double Ms(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e6; }

void BM_BoletoWsRegistro100(benchmark::State &state)
{
    const int n = ZelnarBench::Tamanho(100, 5);
    Banco();
    PrepararBase(n);
    // Stands outside the guard in PrepararBase, so the silent printer is registered each time this
    // function is entered, just before the batch.
    TOtr_CobBanc_ImpressoraBoleto::Registrar(std::make_shared<TSemImpressaoWs>());
    for (auto _ : state) {
        std::unique_ptr<TSel_CtaReceberGerarBoleto> s(TBase::Create<TSel_CtaReceberGerarBoleto>(nullptr));
        s->FConfigID = gConfigWs;
        s->FContaCorrente = 21;
        s->Empresa = 21;
        s->FExibirAviso = false;
        // This is the CONTA row that owns all the instalments, while the two values of 21 above
        // are the account and the company.
        s->FIDConta = 21;
        s->FTipoImpressao = TTpImp_PreImpressao;
        s->FShowValidacaoBanco = false;
        s->FIgnoraVencto = true;
        s->Abrir();
        s->MarcaDesmarcaTodos(true);
        // Opening and ticking are done by now, so the clock covers only the batch with its
        // requests and database writes.
        QElapsedTimer c;
        c.start();
        s->Execute(false);
        state.SetIterationTime(Ms(c) / 1000);
        // Counts the titles marked as confirmed, not merely those in the list, so a title the bank
        // did not accept fails the benchmark even though it was selected.
        int lConfirmados = 0;
        for (int i = 0; i < s->CobBancaria().Titulos().Count(); ++i)
            lConfirmados += s->CobBancaria().Titulos().GetItem(i).WsConfirmado() ? 1 : 0;
        if (lConfirmados != n)
            state.SkipWithError("the bank did not register every instalment");
    }
}
ZELNAR_BENCHMARK(BM_BoletoWsRegistro100)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_BoletoWsConsultaPeriodo1000(benchmark::State &state)
{
    Banco();
    for (auto _ : state) {
        // A new controller for each pass makes the list start empty, which the count of 1001 below
        // depends on.
        TOtr_CobBanc_Controle lControle;
        TOtr_CobBanc_TiTulo t;
        PreencherPartesBench(t, 1, "001", "1234", "12345", "6");
        t.Cedente().SetCodigoCedente(QStringLiteral("1234567"));
        t.Cedente().ContaBancaria().SetDigitoAgencia(QStringLiteral("5"));
        t.SetCarteira(QStringLiteral("17"));
        t.SetVariacaoCarteira(QStringLiteral("19"));
        t.SetNossoNumero(QStringLiteral("1"));
        t.SetDiasParaProtesto(QStringLiteral("0"));
        t.SetWsClientId(kCliente);
        t.SetWsClientSecret(kSegredo);
        // This one title tells the controller which bank, account and credentials to use. It is
        // moved into the list, so t must not be read afterwards.
        lControle.Titulos().Add(std::move(t));
        QElapsedTimer c;
        c.start();
        // The server looks only at the index and ignores the dates, so the same ten pages come
        // back whatever period is asked for.
        lControle.ConsultarTitulosWs(Date() - 30, Date());
        state.SetIterationTime(Ms(c) / 1000);
        // The title added above stays in the list and the query adds 10 * 100, which makes 1001. A
        // query that stopped after the first page would leave 101.
        if (lControle.Titulos().Count() != 1001)
            state.SkipWithError("the query did not read every page");
    }
}
ZELNAR_BENCHMARK(BM_BoletoWsConsultaPeriodo1000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace

// The strings passed to T are the benchmark function names and must follow any renaming. Budgets
// are in milliseconds and are repeated in the figure names.
void FigurasBoletoWs(const BenchPrograma::TTempo &T)
{
    ZelnarBench::FiguraNoOrcamento("boleto_ws_registro_100", T("BM_BoletoWsRegistro100"), "ms", 1,
                                   "boleto_ws_registro_100_of_budget_2000ms", 2000);
    ZelnarBench::FiguraNoOrcamento("boleto_ws_consulta_periodo_1000", T("BM_BoletoWsConsultaPeriodo1000"), "ms", 1,
                                   "boleto_ws_consulta_periodo_1000_of_budget_500ms", 500);
}
