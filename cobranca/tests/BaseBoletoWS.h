/*
 * Runs the boleto web service code against a fake bank, with no real host, printer or waiting
 * involved. SetUp builds on the GerarBoleto fixture, starts the fake, points the bank addresses at
 * it and turns account 1 into a web service account. Requests then reach Registrar, Alterar or
 * Lista, which note what came in and choose the answer from the fields a test has set, such as
 * Recusar, Cair or PaginasLista. Tests set those fields before acting and read the recorded lists
 * afterwards. The hooks are global and capture the fixture, so TearDown has to clear them before
 * it goes away.
 */
#pragma once
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include "Auxiliares.h"
#include "BaseGerarBoleto.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "FakeBanco.h"
#include "TAnalyticsSender.h"
#include "TestCertificates.h"
#include "boleto/proprio/uT_InterfaceCobBancFactory.h"
#include "boleto/ws/EnderecosBoletoWS.h"
#include "cobranca/uTOtr_CobBanc_WS_Dozu.h"
#include "cobranca/uT_InterfaceWSCobranca.h"

// The component's print form: one line per call with each title's nosso número and PIX text.
class TImpressoraComponenteTeste : public TImpressoraTeste {
public:
    // Two titles give one entry such as "N1/EMV1,N2/EMV2"; a title with no PIX text keeps its
    // slash with nothing after it.
    QString ImprimirComponente(TDOZuBoleto &pBoleto, bool pGerarPDF, qint32, bool, const QString &,
                               const QString &, std::shared_ptr<TDOZuBoleto>) override
    {
        QStringList l;
        for (int i = 0; i < pBoleto.ListadeBoletos().Count(); ++i) {
            TDOZuTitulo *t = pBoleto.ListadeBoletos().GetObject(i);
            l << t->NossoNumero() + u'/' + t->QrCode().emv();
        }
        Componente << l.join(u',');
        // Runs after the call has been recorded, so a hook that reads Componente already finds the
        // call that triggered it.
        if (AoImprimir)
            AoImprimir();
        // Just a name: no PDF is written, so a test cannot open the result.
        return pGerarPDF ? QStringLiteral("Boleto.pdf") : QString();
    }
    QStringList Componente;
    std::function<void()> AoImprimir;
};

// The secret and the application key are also the texts EsperarSemSegredos searches for, so they
// must stay distinctive; a short or common word could turn up in a log by chance.
inline const QString kWsCliente = QStringLiteral("cliente-ws-zelnar");
inline const QString kWsSegredo = QStringLiteral("segredo-ws-91ac2e");
inline const QString kWsChaveApp = QStringLiteral("chaveapp-ws-55d0");

// Account 1 (Banco do Brasil) set to register its boletos through the web service with PIX and
// the alternative print model; its hosts are a fake Banco do Brasil on loopback that registers,
// changes, writes off and lists titles. Account 200 holds instalments 2001 to 2003 on it.
// Refusals and dropped connections are asked per instalment. Pauses are recorded, not slept.
class BoletoWS : public GerarBoleto {
protected:
    void SetUp() override
    {
        // The same test certificates are handed to the fake bank below, so the authority named
        // here has to come from the same Padrao() set.
        qputenv("ZELNAR_CHAVE_BOLETO_WS_CAS", TTestCertificates::Padrao().CAArquivo().toUtf8());
        GerarBoleto::SetUp();
        // A fatal assertion in the base SetUp ends just that function, so without this test the
        // lines below would run with no database. TearDown still runs after this early return,
        // with Fake still null, which reset() accepts.
        if (HasFatalFailure())
            return;
        // Must follow GerarBoleto::SetUp, which registers its own FImpressora; this one has to be
        // the last registered. The base TearDown clears the registration.
        FComponente = std::make_shared<TImpressoraComponenteTeste>();
        TOtr_CobBanc_ImpressoraBoleto::Registrar(FComponente);
        Fake = std::make_unique<TFakeBanco>(TTestCertificates::Padrao());
        Fake->Token(QStringLiteral("/oauth/token"), kWsCliente, kWsSegredo, 3600);
        // The exact path serves two requests, POST to register and GET to list, and Registrar
        // tells them apart by method. The path with the wildcard is for a single title: changes
        // and write-offs.
        Fake->Operacao(QStringLiteral("/cobrancas/v2/boletos"),
                       [this](const TFakeBanco::TRequisicao &r) { return Registrar(r); });
        Fake->Operacao(QStringLiteral("/cobrancas/v2/boletos/*"),
                       [this](const TFakeBanco::TRequisicao &r) { return Alterar(r); });
        // Three environments by four address names: all twelve lead to the fake, so the test does
        // not depend on the environment the configuration selects.
        for (TTipoAmbienteWS a : {tawsProducao, tawsHomologacao, tawsSandBox})
            for (const QString &s : {EnderecosBoletoWS::kBBApi, EnderecosBoletoWS::kBBOAuth, EnderecosBoletoWS::kInterApi,
                                     EnderecosBoletoWS::kSantanderApi})
                EnderecosBoletoWS::Definir(s, a, Fake->Url());
        RegistrarInterfacesWSCobranca();
        // The wait is recorded in milliseconds and returns at once, so tests can assert the pauses
        // in Pausas without spending the time.
        TOtr_CobBanc_WS_Dozu::Dormir() = [this](quint32 ms) { Pausas << ms; };
        TAnalyticsSender::SetEnviar([this](const QString &e) { Eventos << e; });
        // Needs the configuration that GerarBoleto::SetUp created for account 1 and stored in
        // FConfig.
        ConfigurarWs(FConfig.value(1));
        Conta(200, 1, {2001, 2002, 2003});
    }
    void TearDown() override
    {
        // These hooks hold the fixture's this pointer and are cleared first, so that nothing calls
        // into it while it is being taken apart.
        TAnalyticsSender::SetEnviar(nullptr);
        TOtr_CobBanc_WS_Dozu::Dormir() = nullptr;
        T_InterfaceWSFactory::Registrar(nullptr);
        EnderecosBoletoWS::Restaurar();
        Fake.reset();
        // Called for each test that uses the fixture, so a secret written to a log file fails the
        // test that caused it, whatever that test was about.
        EsperarSemSegredos();
        GerarBoleto::TearDown();
        qunsetenv("ZELNAR_CHAVE_BOLETO_WS_CAS");
    }
    // Changes the existing row: load it by key, enter edit mode, set the fields, then Gravar and
    // SendToDB. The two secrets go through DefinirSegredo and not through Campo like the other
    // values.
    void ConfigurarWs(qint32 pConfig)
    {
        std::unique_ptr<TCad_ContaCorrenteBoleto> c(TBase::Create<TCad_ContaCorrenteBoleto>(nullptr));
        c->LoadFromDB({Variant(pConfig)});
        c->Editar();
        c->Campo(S("TIPO_GERACAO"))->SetAsInteger(1);
        // Operation 7 is the one BaseCobranca::SetUp inserts.
        c->Campo(S("FK_OPERACAO"))->SetAsInteger(7);
        // Together with carteira 17 from Configuracao, this matches the numeroCarteira and
        // numeroVariacaoCarteira that Registrar answers.
        c->Campo(S("VARIACAO_CARTEIRA"))->SetAsString(S("19"));
        c->Campo(S("CODIGO_CEDENTE_DIGITO"))->Clear();
        c->Campo(S("WS_CLIENT_ID"))->SetAsString(kWsCliente);
        c->DefinirSegredo(S("WS_CLIENT_SECRET"), kWsSegredo);
        c->DefinirSegredo(S("WS_APPLICATION_KEY"), kWsChaveApp);
        c->Campo(S("GERAR_PIX"))->SetAsString(S("S"));
        c->Campo(S("MODELO_IMPRESSAO"))->SetAsInteger(1);
        c->Gravar();
        c->SendToDB();
    }
    // Text that is not a JSON object gives an empty object, so lookups on it return empty strings
    // instead of failing.
    static QJsonObject Json(const QByteArray &b) { return QJsonDocument::fromJson(b).object(); }
    static TFakeBanco::TResposta Resposta(int pStatus, const QByteArray &pCorpo)
    {
        TFakeBanco::TResposta r;
        r.Status = pStatus;
        r.Corpo = pCorpo;
        return r;
    }
    TFakeBanco::TResposta Registrar(const TFakeBanco::TRequisicao &r)
    {
        if (r.Metodo == QStringLiteral("GET"))
            return Lista(r);
        const QJsonObject j = Json(r.Corpo);
        const QString lSeu = j.value(QStringLiteral("numeroTituloBeneficiario")).toString();
        const QString lNumero = j.value(QStringLiteral("numeroTituloCliente")).toString();
        // Noted before any refusal or dropped connection, so Registros counts attempts and a
        // repeated request appears twice. Cair and Recusar are matched against this same text, and
        // Cair wins when a title is in both.
        Registros << lSeu;
        if (Cair.contains(lSeu)) {
            TFakeBanco::TResposta f;
            f.Fechar = true;
            return f;
        }
        if (Recusar.contains(lSeu))
            return Resposta(400, TFakeBanco::CorpoErrosBB(QStringLiteral("4874915"), QStringLiteral("1"),
                                                          QStringLiteral("Nosso numero ja incluido anteriormente"),
                                                          QStringLiteral("CBR00021")));
        // The number sent comes back as numero, and the other texts derive from the title's own
        // number: for 2001 they are LD2001, CB2001, TX2001 and 000201PIXBB2001. A test can thus
        // tell which title an answer was stored on.
        return Resposta(201, QStringLiteral(R"({"numero":"%1","numeroCarteira":17,"numeroVariacaoCarteira":19,)"
                                            R"("codigoCliente":704950,"linhaDigitavel":"LD%2","codigoBarraNumerico":"CB%2",)"
                                            R"("numeroContratoCobranca":"19581316","qrCode":{"url":"pix.bb/%2",)"
                                            R"("txId":"TX%2","emv":"000201PIXBB%2"}})")
                                 .arg(lNumero, lSeu)
                                 .toUtf8());
    }
    TFakeBanco::TResposta Alterar(const TFakeBanco::TRequisicao &r)
    {
        // Kept as "METHOD path body" with the query string cut off, and kept even when the change
        // is then refused. Tests compare the start of this line, so its order matters.
        Alteracoes << r.Metodo + u' ' + r.Caminho.section(u'?', 0, 0) + u' ' + QString::fromUtf8(r.Corpo);
        if (RecusarAlteracao)
            return Resposta(400, TFakeBanco::CorpoErrosBB(QStringLiteral("4678420"), QStringLiteral("1"),
                                                          QStringLiteral("Data de vencimento invalida"),
                                                          QStringLiteral("CBR00031")));
        // A write-off is recognised by its path and answered with its own date fields; any other
        // change gets the update answer. RecusarAlteracao, tested earlier, refuses both.
        if (r.Caminho.contains(QStringLiteral("/baixar")))
            return Resposta(200, R"({"numeroContratoCobranca":"19581316","dataBaixa":"10.04.2025","horarioBaixa":"10:00:00"})");
        return Resposta(200, R"({"numeroContratoCobranca":"19581316","dataAtualizacao":"10.04.2025","horarioAtualizacao":"10:00:00"})");
    }
    // Pages of the period query: PaginasLista answers, each of TitulosPorPagina titles.
    TFakeBanco::TResposta Lista(const TFakeBanco::TRequisicao &r)
    {
        // The page number is the count of list requests so far, not the index the caller asked
        // for. Nothing here resets it, so a test that runs a second query must clear Listas first
        // or it starts past the last page.
        Listas << r.Caminho;
        const int lPagina = Listas.size();
        QStringList lBoletos;
        for (int i = 0; i < TitulosPorPagina; ++i) {
            // Numbering continues across pages: with two titles per page, page 2 yields n = 3 and
            // 4, so its first title ends in 00000003 and is worth 103.
            const int n = (lPagina - 1) * TitulosPorPagina + i + 1;
            lBoletos << QStringLiteral(R"({"numeroBoletoBB":"000123456700%1","dataVencimento":"10.05.2027",)"
                                       R"("valorOriginal":%2,"codigoEstadoTituloCobranca":6,"dataMovimento":"05.05.2027",)"
                                       R"("dataCredito":"06.05.2027","valorPago":%2})")
                            .arg(n, 8, 10, QLatin1Char('0'))
                            .arg(100 + n);
        }
        // With PaginasLista = 3 the answers are S with 37, S with 74, then N with 0. The index is
        // not the number of titles sent, so the caller has to pass back what it received and
        // cannot work it out by counting.
        const bool lMais = lPagina < PaginasLista;
        return Resposta(200, QStringLiteral(R"({"indicadorContinuidade":"%1","proximoIndice":%2,"boletos":[%3]})")
                                 .arg(lMais ? S("S") : S("N"))
                                 .arg(lMais ? lPagina * 37 : 0)
                                 .arg(lBoletos.join(u','))
                                 .toUtf8());
    }
    // Every file under the data folder (the boleto logs) and every log row: no secret, no token.
    void EsperarSemSegredos()
    {
        // Latin-1 turns each byte into one character, so binary files can be searched too and an
        // ASCII secret is still found. Files that cannot be opened are skipped.
        QString lTexto;
        QDirIterator it(FPastaBase.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly))
                lTexto += QString::fromLatin1(f.readAll());
        }
        for (const QString &s : {kWsSegredo, kWsChaveApp})
            EXPECT_FALSE(lTexto.contains(s)) << "segredo num arquivo de log: " << s.toStdString();
    }
    // The text of the log rows joined without separators, meant for contains() checks. It reads in
    // a transaction of its own, closing the query before the commit.
    QString LogsWs()
    {
        QString r;
        TAbsTransaction t(TBaseDadosPadrao::BD(), S("teste"));
        TAbsQuery q(&t);
        q.SQL().SetText(S("select DADOS_ENVIO, DADOS_RETORNO, REJEICAO_MENSAGEM from CNAB_WS_LOG"));
        t.StartTransaction();
        for (q.Open(); !q.Eof(); q.Next())
            r += q.Field(0).AsString() + q.Field(1).AsString() + q.Field(2).AsString();
        q.Close();
        t.Commit();
        return r;
    }
    // Comes back already open with its rows ticked, so the caller just has to run Execute.
    // FIDConta narrows it to account 200, which leaves out the instalments of account 100.
    std::unique_ptr<TSel_CtaReceberGerarBoleto> SelecaoWs()
    {
        auto s = Selecao(1);
        s->FIDConta = 200;
        s->FTipoImpressao = TTpImp_PreImpressao;
        s->FShowValidacaoBanco = false;
        s->FIgnoraVencto = true;
        s->Abrir();
        s->MarcaDesmarcaTodos(true);
        return s;
    }

    std::shared_ptr<TImpressoraComponenteTeste> FComponente;
    std::unique_ptr<TFakeBanco> Fake;
    // Set by the test before it acts; the fake's handlers read them at each request.
    QSet<QString> Recusar, Cair;
    bool RecusarAlteracao = false;
    QStringList Registros, Alteracoes, Listas, Eventos;
    QList<quint32> Pausas;
    int PaginasLista = 1, TitulosPorPagina = 2;
};
