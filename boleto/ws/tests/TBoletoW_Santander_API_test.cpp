/*
 * Runs the Santander REST service from request to parsed reply against a local fake bank, checking
 * both what the bank received and what was read back into the title. The fixture swaps the base
 * fake bank for one built with the test certificates, redirects two environments to it and fixes
 * the clock, so bodies can be compared as text. Tests that send first give Fake a canned reply,
 * then call Boleto->Enviar and inspect Fake->Recebidas; the body rules call the writer directly
 * and send nothing. The status code table is tested without the fixture.
 */
#include "BoletoWSTeste.h"
#include "GoldenBoletoWS.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "boleto/ws/bancos/TBoletoW_Santander_API.h"

namespace {

// Fixture holding a boleto ready to send: credentials, workspace, client certificate and addresses
// are all in place before a test body runs. Tests change only what they are about, and SetUp
// rebuilds the state for the next one.
class SantanderAPI : public TBoletoWSTeste {
protected:
    void SetUp() override
    {
        // The base must run first: it leaves a Fake of its own, which is then replaced. In the
        // opposite order the base would put its own server back over the one made here.
        TBoletoWSTeste::SetUp();
        // Santander demands the client certificate of mutual TLS.
        Fake = std::make_unique<TFakeBanco>(TTestCertificates::Padrao(), true);
        // A new Fake knows nothing of the base one's routes, so its token path has to be declared
        // again before anything is sent.
        Fake->Token(QStringLiteral("/auth/oauth/v2/token"), kClientID, kClientSecret);
        // Both environments lead to the same server, so the environment a request was made for
        // shows only in its body. Homologation is not redirected here.
        for (TTipoAmbienteWS a : {tawsProducao, tawsSandBox})
            EnderecosBoletoWS::Definir(EnderecosBoletoWS::kSantanderApi, a, Fake->Url());
        Boleto = NovoBoleto(cobSantander);
        // A fixed clock makes the date in the body predictable: this moment is what yields
        // "nsuDate":"2025-03-10" in the registration test.
        Boleto->Agora = [] { return EncodeDateTime(2025, 3, 10, 9, 0, 0, 0); };
        // This value becomes the workspace segment of the path, as in
        // /workspaces/ws-0001/bank_slips, so it must match the routes the tests register.
        Boleto->Cedente().CedenteWS().SetKeyUser(QStringLiteral("ws-0001"));
        TDOZuWebService &ws = WS();
        ws.SetVersaoDF(QStringLiteral("V1"));
        ws.SetUseCertificateHTTP(true);
        // The PFX and its password come from the same certificate set the fake bank was built
        // with, so the name the server sees can be compared with ClienteNome.
        ws.SetDadosPFX(TTestCertificates::Padrao().ClientePfx());
        ws.SetSenha(TTestCertificates::Padrao().ClienteSenha().toUtf8());
    }
    TDOZuWebService &WS() { return Boleto->Configuracoes().WebService(); }
    // Generates the request body for one title without sending it. The temporary TBoletoWS works
    // on the shared Boleto, so earlier changes made through WS() take effect, and a refusal by the
    // writer reaches the caller as an exception.
    QString Corpo(TDOZuTitulo *t)
    {
        TBoletoWS ws(Boleto.get());
        ws.SetBanco(cobSantander);
        ws.Writer()->SetTitulo(t);
        return ws.Writer()->GerarRemessa();
    }
    // Turns a refusal into text that can be compared. An action that ends normally gives the
    // marker "sem exceção", which callers test for; an exception not derived from Exception passes
    // through.
    QString Mensagem(const std::function<void()> &AAcao)
    {
        try {
            AAcao();
        } catch (const Exception &E) {
            return E.Message();
        }
        return QStringLiteral("sem exceção");
    }
};

// Covers a registration in the environment the fixture leaves in place: it is marked TESTE, and
// its nsuCode carries the prefix TST before the title's own number.
TEST_F(SantanderAPI, RegistroDeTesteVaiAProducaoMarcado)
{
    // The reply's value, 10.50, differs on purpose from the 150.75 of the title, so the later
    // check can pass only if the amount was read from the reply.
    Fake->Operacao(QStringLiteral("/collection_bill_management/v2/workspaces/ws-0001/bank_slips"), 201,
                   R"({"bankNumber":"123","barcode":"03399000000000000000000000000000000000000000","digitableLine":"0339",)"
                   R"("nominalValue":"10.50","dueDate":"2025-04-10","payer":{"name":"Maria"}})");
    TDOZuTitulo *t = NovoTitulo(123);
    // Thirty days after the due date must come out as "writeOffQuantityDays":"30": the body
    // carries a count of days, not the date.
    t->SetDataBaixa(t->Vencimento() + 30);
    // An interest kind has to be chosen that the writer accepts; a value per day, for instance, is
    // refused before anything is sent.
    t->SetCodigoMoraJuros(cjTaxaMensal);
    EXPECT_TRUE(Boleto->Enviar());
    // The token request comes first, so the registration is the last one received.
    const TFakeBanco::TRequisicao r = Fake->Recebidas().last();
    EXPECT_EQ(r.CertificadoCliente, TTestCertificates::Padrao().ClienteNome());
    EXPECT_EQ(r.Header(QStringLiteral("X-Application-Key")), kClientID);
    const QString c = QString::fromUtf8(r.Corpo);
    // Comparing the start of the text also fixes the order of these members, which a comparison of
    // parsed JSON would not notice.
    EXPECT_TRUE(c.startsWith(QStringLiteral(R"({"nsuCode":"TST)") + t->NossoNumero() +
                             QStringLiteral(R"(","environment":"TESTE","nsuDate":"2025-03-10","covenantCode":"1234567")")))
        << c.toStdString();
    // The fragment is contiguous, so it also proves that nothing is written between the write-off
    // days and the payer.
    EXPECT_TRUE(c.contains(QStringLiteral(R"("nominalValue":"150.75","writeOffQuantityDays":"30","payer":)")));
    EXPECT_TRUE(c.contains(QStringLiteral(R"("zipCode":"80010-000")")));
    EXPECT_TRUE(c.contains(QStringLiteral(R"("documentType":"CPF","documentNumber":"11144477735")")));
    EXPECT_EQ(Fake->UltimosParametrosToken(), QStringLiteral("grant_type=client_credentials&client_id=") + kClientID +
                                                  QStringLiteral("&client_secret=") + kClientSecret);
    // "10.50" as text reads as ten and a half under any locale.
    const TDOZuBoletoRetornoWS &ret = t->RetornoWeb();
    EXPECT_EQ(ret.DadosRet.TituloRet.ValorDocumento, Currency(10.5));
    EXPECT_EQ(ret.DadosRet.IDBoleto.CodBarras, QStringLiteral("03399000000000000000000000000000000000000000"));

    // Only the body is generated again here. The same title, under the sandbox setting, loses the
    // test mark and says PRODUCAO.
    WS().SetAmbiente(tawsSandBox);
    EXPECT_TRUE(Corpo(t).contains(QStringLiteral(R"("environment":"PRODUCAO")")));
}

// Each case changes one aspect of a fresh title and states either a fragment of the body or the
// exact refusal message.
TEST_F(SantanderAPI, RegrasDoCorpo)
{
    // Preparar runs on a title already set to no interest, so a case about fines or discounts is
    // not stopped by the interest rule.
    struct Caso {
        const char *Nome;
        std::function<void(TDOZuTitulo &)> Preparar;
        const char *Esperado;  // contained, or the refusal
    };
    const Caso kCasos[] = {
        {"multa_um_dia",
         [](TDOZuTitulo &t) {
             // The fine's start is sent as days after the due date: due date plus 1 gives "1", and
             // the rate 2 is written with two decimals as "2.00".
             t.SetPercentualMulta(2);
             t.SetDataMulta(t.Vencimento() + 1);
         },
         R"("finePercentage":"2.00","fineQuantityDays":"1")"},
        {"sem_multa", [](TDOZuTitulo &) {}, R"("finePercentage":"0.00","fineQuantityDays":"0")"},
        {"desconto_percentual",
         [](TDOZuTitulo &t) {
             // The type alone is what the message complains of; the date and value are filled in
             // so that no missing field can be the cause.
             t.SetTipoDesconto(tdPercentualAteDataInformada);
             t.SetDataDesconto(t.Vencimento() - 5);
             t.SetValorDesconto(Currency(2));
         },
         "Modalidade de desconto não permitida"},
        {"desconto_so_segundo",
         [](TDOZuTitulo &t) {
             // The first discount has a value but is given no date, and is left out. The second
             // has a date but no value, and is still written, with "value" as an empty text.
             t.SetValorDesconto(Currency(2));
             t.SetDataDesconto2(EncodeDate(2025, 4, 5));
         },
         R"("discount":{"discountTwo":{"value":"","limitDate":"2025-04-05"}})"},
        {"multa_fixa", [](TDOZuTitulo &t) {
             // A rate is given as well, so the refusal comes from the fixed-value flag and not
             // from a missing fine.
             t.SetPercentualMulta(2);
             t.SetMultaValorFixo(true);
         },
         "Permitido multa apenas como percentual!"},
        {"juros_valor_dia", [](TDOZuTitulo &t) { t.SetCodigoMoraJuros(cjValorDia); }, "Permitido apenas taxa mensal de juros"},
    };
    for (const Caso &c : kCasos) {
        // Without this the titles of earlier cases would stay in the shared list, all with number
        // 123.
        Boleto->ListadeBoletos().Clear();
        TDOZuTitulo *t = NovoTitulo(123);
        // Must come before Preparar, because the case juros_valor_dia overrides it.
        t->SetCodigoMoraJuros(cjIsento);
        c.Preparar(*t);
        // A case may end in two ways. If a body is produced, the inner check looks for the
        // fragment and the marker comes back. If the writer refuses, the inner check is never
        // reached and the message is compared below. A refusal that fails to happen is caught too,
        // since its text is not in the body.
        const QString r = Mensagem([&] { EXPECT_TRUE(Corpo(t).contains(QString::fromUtf8(c.Esperado))) << c.Nome << Corpo(t).toStdString(); });
        if (r != QStringLiteral("sem exceção"))
            EXPECT_EQ(r, QString::fromUtf8(c.Esperado)) << c.Nome;
    }
}

// A list of settled titles needs the movement period. The first send lacks it and is refused; the
// second supplies it and checks the query and paging.
TEST_F(SantanderAPI, ListaExigeDatasDeMovimento)
{
    WS().SetOperacao(tpConsulta);
    WS().Filtro().SetindicadorSituacao(isbBaixado);
    EXPECT_EQ(Mensagem([&] { Boleto->Enviar(); }),
              QStringLiteral("Erro: TBoletoW_Santander_APIInforme a data inicial e final do MOVIMENTO"));
    EXPECT_EQ(Fake->Http().Quantidade(), 1);  // the token only, no query

    // The same boleto is used again after the refusal; only the missing period is added.
    WS().Filtro().dataMovimento().SetDataInicio(EncodeDate(2024, 5, 1));
    WS().Filtro().dataMovimento().SetDataFinal(EncodeDate(2024, 5, 31));
    // The page starts at 0 and holds 1000 of 1500 titles, so 500 remain: the result must report
    // continuation and 1 as the next index. The second title has no paidValue and a status outside
    // the known ones.
    Fake->Operacao(QStringLiteral("/collection_bill_management/v2/workspaces/ws-0001/bank_slips"), 200,
                   R"({"_pageable":{"_offset":0,"_pageElements":1000,"_totalElements":1500},)"
                   R"("_content":[{"bankNumber":"1","status":"LIQUIDADO","payment":{"bankCode":"33","paidValue":10}},)"
                   R"({"bankNumber":"2","status":"Pendente","payment":{"bankCode":"33"}}]})");
    EXPECT_TRUE(Boleto->Enviar());
    // The filter isbBaixado travels as status=LIQUIDADO, with the period in year-month-day form.
    EXPECT_TRUE(Fake->Recebidas().last().Caminho.endsWith(
        QStringLiteral("/bank_slips?_limit=1000&paymentDateInitial=2024-05-01&paymentDateFinal=2024-05-31&status=LIQUIDADO")));
    TListaDOZuBoletoRetornoWS &l = Boleto->ListaConsultaRetornoWeb();
    // ASSERT, not EXPECT, because the lines below index into the list.
    ASSERT_EQ(l.Count(), 2);
    EXPECT_TRUE(l.GetObject(0)->indicadorContinuidade);
    EXPECT_EQ(l.GetObject(0)->proximoIndice, 1);
    EXPECT_EQ(l.GetObject(0)->DadosRet.TituloRet.CodigoEstadoTituloCobranca, QStringLiteral("06"));
    // "Pendente" has no code of its own and falls to 99, so an unknown status still yields an
    // entry.
    EXPECT_EQ(l.GetObject(1)->DadosRet.TituloRet.CodigoEstadoTituloCobranca, QStringLiteral("99"));
    EXPECT_EQ(l.GetObject(0)->DadosRet.TituloRet.ValorPago, Currency(10));
}

// A PIX payment is reported by the bank as BAIXADO. The settlement reply reveals the payment, and
// the title must end as LIQUIDADO.
TEST_F(SantanderAPI, DetalheDeBoletoLiquidadoPorPix)
{
    Boleto->Cedente().CedenteWS().SetIndicadorPix(true);
    WS().SetOperacao(tpConsultaDetalhe);
    // The route serves three different queries, so the reply is chosen by query string. Both
    // detail replies say BAIXADO, and only the settlement one carries the PIX write-off
    // description and the amount paid.
    Fake->Operacao(QStringLiteral("/collection_bill_management/v2/bills/*"), [](const TFakeBanco::TRequisicao &r) {
        TFakeBanco::TResposta a;
        if (r.Caminho.contains(QStringLiteral("tipoConsulta=bankslip")))
            a.Corpo = R"({"bankNumber":"123","status":"BAIXADO","nominalValue":150.75,"bankSlipData":{"barCode":"033"},)"
                      R"("qrCodeData":{"qrCode":"00020101SANT"}})";
        else if (r.Caminho.contains(QStringLiteral("tipoConsulta=settlement")))
            a.Corpo = R"({"settlementData":[{"settlementCreditedValue":149.5,"settlementDate":"2025-04-08"}],)"
                      R"("writeOffData":[{"writeOffDescription":"BAIXA DE PAGAMENTO VIA PIX"}]})";
        else
            a.Corpo = R"({"_content":[{"bankNumber":"123","status":"BAIXADO"}]})";
        return a;
    });
    TDOZuTitulo *t = NovoTitulo(123);
    EXPECT_TRUE(Boleto->Enviar());
    const QList<TFakeBanco::TRequisicao> lRecebidas = Fake->Recebidas();
    // The fixed count guards the indexes below, and the order matters: the settlement query
    // follows the two details.
    ASSERT_EQ(lRecebidas.size(), 4);  // token, PIX detail, plain detail, settlement
    // The bill is addressed by the covenant and the title number joined with a dot, 1234567 and
    // 123.
    EXPECT_TRUE(lRecebidas[1].Caminho.endsWith(QStringLiteral("/bills/1234567.123?tipoConsulta=bankslip")));
    EXPECT_TRUE(lRecebidas[2].Caminho.contains(QStringLiteral("/bills?beneficiaryCode=1234567&bankNumber=")));
    EXPECT_TRUE(lRecebidas[3].Caminho.endsWith(QStringLiteral("?tipoConsulta=settlement")));
    const TDOZuBoletoTituloRet &r = t->RetornoWeb().DadosRet.TituloRet;
    EXPECT_EQ(r.EstadoTituloCobranca, QStringLiteral("LIQUIDADO"));
    EXPECT_EQ(r.CodigoEstadoTituloCobranca, QStringLiteral("06"));
    // 149.5 is the credited value from the settlement, not the nominal 150.75.
    EXPECT_EQ(r.ValorPago, Currency(149.5));
    EXPECT_EQ(r.DataBaixa, EncodeDate(2025, 4, 8));
    // The PIX code appears only in the first detail reply, so the later replies must not erase it.
    EXPECT_EQ(r.EMV, QStringLiteral("00020101SANT"));
    // After the three queries the PIX flag must still be on and the situation filter must be at
    // isbNenhum, or a later send would start from different settings.
    EXPECT_TRUE(Boleto->Cedente().CedenteWS().IndicadorPix());
    EXPECT_EQ(WS().Filtro().indicadorSituacao(), isbNenhum);
}

// A refusal by the bank makes Enviar return false instead of throwing, and its error list is
// copied to the title's return.
TEST_F(SantanderAPI, ErrosDoBanco)
{
    Fake->Operacao(QStringLiteral("/collection_bill_management/v2/workspaces/ws-0001/bank_slips"), 400,
                   R"({"_errorCode":400,"_message":"Bad Request","_errors":[{"_code":"E1","_field":"dueDate","_message":"inválida"},)"
                   R"({"_code":"E2","_field":"payer","_message":"ausente"}]})");
    TDOZuTitulo *t = NovoTitulo(123);
    t->SetCodigoMoraJuros(cjIsento);
    EXPECT_FALSE(Boleto->Enviar());
    const TDOZuBoletoRetornoWS &r = t->RetornoWeb();
    EXPECT_EQ(r.CodRetorno, QStringLiteral("400"));
    EXPECT_EQ(r.MsgRetorno, QStringLiteral("Bad Request"));
    // Stops here if an entry is missing, since the next check reads index 1.
    ASSERT_EQ(r.ListaRejeicao().Count(), 2);
    EXPECT_EQ(r.ListaRejeicao().GetObject(1)->Campo, QStringLiteral("payer"));
}

// The mapping ignores letter case, as "baixado" shows, and answers 99 for a status it does not
// know.
TEST(SantanderEstados, Codigos)
{
    EXPECT_EQ(TRetornoEnvio_Santander_API::CodigoEstadoTitulo(QStringLiteral("ATIVO")), QStringLiteral("02"));
    EXPECT_EQ(TRetornoEnvio_Santander_API::CodigoEstadoTitulo(QStringLiteral("Pendente")), QStringLiteral("99"));
    EXPECT_EQ(TRetornoEnvio_Santander_API::CodigoEstadoTitulo(QStringLiteral("baixado")), QStringLiteral("09"));
}

// What the bank received, against the bodies written by hand from the bank's layout.
TEST_F(SantanderAPI, CorposRecebidosIguaisAosEsperados)
{
    // Registration and changes share this path, so only the HTTP method and the body tell them
    // apart.
    const QString lCaminho = QStringLiteral("/collection_bill_management/v2/workspaces/ws-0001/bank_slips");
    // The one canned reply also serves the three changes sent in the loop below.
    Fake->Operacao(lCaminho, 201, R"({"bankNumber":"123","nominalValue":"150.75"})");
    Boleto->Cedente().PIX().SetTipoChavePIX(tchEmail);
    Boleto->Cedente().PIX().SetChave(QStringLiteral("pix@zelnar.com.br"));
    TDOZuTitulo *t = NovoTitulo(123);
    t->SetSeuNumero(QStringLiteral("PED-123"));
    // The write-off and fine dates are worked out from the due date as it stands now; the later
    // change of due date does not move them.
    t->SetDataBaixa(t->Vencimento() + 30);
    t->SetCodigoMoraJuros(cjTaxaMensal);
    t->SetValorMoraJuros(1);
    TDOZuSacadoAvalista &a = t->Sacado().SacadoAvalista();
    a.SetNomeAvalista(QStringLiteral("Avalista Comercial Ltda"));
    a.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    // Two fixed discounts with different limits, 5 until 5 April and 3 until 8 April, make the
    // body show both at once.
    t->SetTipoDesconto(tdValorFixoAteDataInformada);
    t->SetValorDesconto(Currency(5));
    t->SetDataDesconto(EncodeDate(2025, 4, 5));
    t->SetTipoDesconto2(tdValorFixoAteDataInformada);
    t->SetValorDesconto2(Currency(3));
    t->SetDataDesconto2(EncodeDate(2025, 4, 8));
    t->SetPercentualMulta(2);
    t->SetDataMulta(t->Vencimento() + 1);
    t->SetValorAbatimento(Currency(10));
    t->SetTipoDiasProtesto(diCorridos);
    t->SetDiasDeProtesto(5);
    t->Mensagem().Add(QStringLiteral("Nao receber apos 30 dias"));
    t->Mensagem().Add(QStringLiteral("Juros de 1% ao mes"));
    EXPECT_TRUE(Boleto->Enviar());
    TFakeBanco::TRequisicao r = Fake->Recebidas().last();
    EXPECT_EQ(r.Metodo, QStringLiteral("POST"));
    // Equality, unlike endsWith, also proves that no query string was added.
    EXPECT_EQ(r.Caminho, lCaminho);
    EsperarIgualAoArquivo(QStringLiteral("santander-api-inclusao.json"), QString::fromUtf8(r.Corpo));

    struct Caso {
        TOperacao Operacao;
        TDOZuTipoOcorrencia Ocorrencia;
        const char *Arquivo;
    };
    // The two tpAltera rows differ only in the occurrence, which therefore decides which fields
    // the change carries.
    const Caso kCasos[] = {
        {tpAltera, toRemessaAlterarVencimento, "santander-api-alteracao-vencimento.json"},
        {tpAltera, toRemessaConcederDesconto, "santander-api-alteracao-desconto.json"},
        {tpBaixa, toRemessaBaixar, "santander-api-baixa.json"},
    };
    // These changes must wait until the registration body has been compared. The second discount
    // is emptied by a zero value and a zero date.
    t->SetVencimento(EncodeDate(2025, 5, 10));
    t->SetValorDesconto2(Currency());
    t->SetDataDesconto2(0);
    // One title goes through all three rows, so a change made to it in one row would be seen by
    // the next.
    for (const Caso &c : kCasos) {
        WS().SetOperacao(c.Operacao);
        t->OcorrenciaOriginal().SetTipo(c.Ocorrencia);
        EXPECT_TRUE(Boleto->Enviar()) << c.Arquivo;
        r = Fake->Recebidas().last();
        EXPECT_EQ(r.Metodo, QStringLiteral("PATCH")) << c.Arquivo;
        EXPECT_EQ(r.Caminho, lCaminho) << c.Arquivo;
        EsperarIgualAoArquivo(QLatin1String(c.Arquivo), QString::fromUtf8(r.Corpo));
    }
}

}  // namespace
