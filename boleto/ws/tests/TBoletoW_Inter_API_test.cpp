/*
 * Checks the JSON requests of TBoletoW_Inter_API and the reading of its answers, against a local
 * fake server that also hands out the access tokens. The PIX indicator chooses the generation of
 * the API: without it the v2 boleto paths are used, with it the v3 charge paths, whose
 * registration is followed by a query for the detail. Tests either build a body with Corpo, which
 * sends nothing, or call Boleto->Enviar() and inspect the requests received and the title's
 * RetornoWeb(). A fresh fixture is in homologation, where v2 is refused, so the v2 tests that send
 * switch to production first.
 */
#include "BoletoWSTeste.h"
#include "GoldenBoletoWS.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "boleto/ws/bancos/TBoletoW_Inter_API.h"

namespace {

// The detail answered for a PIX charge, in three groups: cobranca, boleto and pix. The bank number
// and the digitable line come from the second and the QR code from the third. Its
// codigoSolicitacao is the same that the registration answers, as the detail is fetched by that
// code.
const QByteArray kDetalheV3 =
    R"({"cobranca":{"codigoSolicitacao":"183e982a-34e5-4bc0-9643-def5432a","seuNumero":"PED-123",)"
    R"("dataEmissao":"2025-03-10","dataVencimento":"2025-04-10","valorNominal":150.75,"situacao":"A_RECEBER",)"
    R"("dataSituacao":"2025-03-10","pagador":{"nome":"Maria da Silva","cpfCnpj":"11144477735","endereco":"Rua das Flores"}},)"
    R"("boleto":{"nossoNumero":"00000000123","codigoBarras":"07799100000000150750001112345678900000000123",)"
    R"("linhaDigitavel":"07790001161234567890000000001239910000015075"},)"
    R"("pix":{"txid":"TXINTER123","pixCopiaECola":"00020101INTER123"}})";

// Fixture with a token route and both environments already in place, so a test adds only the
// routes of the calls it makes.
class InterAPI : public TBoletoWSTeste {
protected:
    void SetUp() override
    {
        TBoletoWSTeste::SetUp();
        // A send asks for a token before its own request, so this route serves the whole fixture
        // and the token shows up among the requests received.
        Fake->Token(QStringLiteral("/oauth/v2/token"), kClientID, kClientSecret);
        // Both environments lead to the same fake, so most tests cannot tell which host was
        // chosen. HostsEEnderecoDoNossoNumero separates them for that purpose.
        for (TTipoAmbienteWS a : {tawsProducao, tawsHomologacao})
            EnderecosBoletoWS::Definir(EnderecosBoletoWS::kInterApi, a, Fake->Url());
        Boleto = NovoBoleto(cobBancoInter);
        // The scope travels with the token request, where ProducaoV2DetalheAlteracaoECancelamento
        // compares it.
        Boleto->Cedente().CedenteWS().SetScope(QStringLiteral("boleto-cobranca.read boleto-cobranca.write"));
    }
    void Pix(bool AValor) { Boleto->Cedente().CedenteWS().SetIndicadorPix(AValor); }
    TDOZuWebService &WS() { return Boleto->Configuracoes().WebService(); }
    // The list keeps the title and the caller only borrows it, so a pointer from before
    // ListadeBoletos().Clear() must not be used afterwards.
    TDOZuTitulo *Titulo()
    {
        TDOZuTitulo *t = NovoTitulo(123);
        t->SetSeuNumero(QStringLiteral("PED-123"));
        return t;
    }
    // The title of the written v2 inclusion body: limit, discount, interest, fine, phone and e-mail.
    TDOZuTitulo *TituloComEncargos()
    {
        TDOZuTitulo *t = Titulo();
        // Dates are set relative to the due date where possible, but interest and fine use a fixed
        // 11 April. Moving the default due date would therefore put them out of step with the
        // expected file.
        t->SetDataLimitePagto(t->Vencimento() + 30);
        t->SetTipoDesconto(tdValorFixoAteDataInformada);
        t->SetDataDesconto(t->Vencimento() - 5);
        t->SetValorDesconto(Currency(5));
        t->SetCodigoMoraJuros(cjValorDia);
        t->SetValorMoraJuros(0.33);
        t->SetDataMoraJuros(EncodeDate(2025, 4, 11));
        t->SetDataMulta(EncodeDate(2025, 4, 11));
        t->SetPercentualMulta(2);
        t->Sacado().SetFone(QStringLiteral("(41) 3333-4444"));
        t->Sacado().SetEmail(QStringLiteral("maria@exemplo.com.br"));
        return t;
    }
    // Builds the body without a send, so neither the token nor the checks made on the way to the
    // bank take part. The environment and the PIX indicator must already be set, as they are read
    // from the Boleto.
    QString Corpo(TDOZuTitulo *ATitulo)
    {
        TBoletoWS ws(Boleto.get());
        ws.SetBanco(cobBancoInter);
        ws.Writer()->SetTitulo(ATitulo);
        return ws.Writer()->GerarRemessa();
    }
    // Turns an exception into its text so that it can be compared in one expression. When nothing
    // is raised it returns a fixed phrase, which makes the comparison fail with a readable reason.
    // Exceptions of other types pass through.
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

TEST_F(InterAPI, CorpoDeInclusaoV2)
{
    WS().SetAmbiente(tawsProducao);
    // The same file is compared again in CorposRecebidosIguaisAosEsperados with the body that
    // arrived. If only that one fails, the change happened during the send and not in the writer.
    EsperarIgualAoArquivo(QStringLiteral("inter-v2-inclusao.json"), Corpo(TituloComEncargos()));
}

TEST_F(InterAPI, TelefoneEEncargosPorGeracao)
{
    // One row: the title is prepared, and the body must contain the fragment Esperado. Because
    // fragments are compared as text, the order of the keys counts too.
    struct Caso {
        const char *Nome;
        bool Pix;
        std::function<void(TDOZuTitulo &)> Preparar;
        const char *Chave;
        const char *Esperado;
    };
    // A title without a phone still sends the field, as "0", and an empty e-mail; eight digits
    // without an area code go out as they are.
    const Caso kCasos[] = {
        {"sem_fone", false, [](TDOZuTitulo &) {}, "pagador", R"("cep":"80010000","cidade":"Curitiba","uf":"PR","telefone":"0","email":"")"},
        {"fone_8", false, [](TDOZuTitulo &t) { t.Sacado().SetFone(QStringLiteral("33334444")); }, "pagador",
         R"("telefone":"33334444","email")"},
        {"mora_pix_taxa", true,
         [](TDOZuTitulo &t) {
             // The generations name the fields differently: with PIX it is codigo and only the
             // rate is written, while v2 uses codigoMora with both taxa and valor.
             t.SetCodigoMoraJuros(cjTaxaMensal);
             t.SetValorMoraJuros(1.5);
         },
         "mora", R"("mora":{"codigo":"TAXAMENSAL","taxa":1.5})"},
        // An empty code that no CodigoMoraJuros fills counts as 3: ISENTO in v2, nothing with PIX.
        {"mora_sem_codigo_v2", false,
         [](TDOZuTitulo &t) {
             // The value 1 set here is not sent either: ISENTO goes with zero in both fields.
             t.SetCodigoMoraJuros(cjValorMensal);
             t.SetValorMoraJuros(1);
         },
         "mora", R"("mora":{"codigoMora":"ISENTO","taxa":0,"valor":0})"},
        {"mora_sem_codigo_pix", true,
         [](TDOZuTitulo &t) {
             t.SetCodigoMoraJuros(cjTaxaDiaria);
             t.SetValorMoraJuros(1);
         },
         "mora", R"("mora":{})"},
        {"mora_codigo_zero", false,
         [](TDOZuTitulo &t) {
             // Unlike the two cases above, the code is not empty here, so the default of 3 does
             // not apply. "0" matches no known kind and the group is left empty, in v2 as well.
             t.SetCodigoMora(QStringLiteral("0"));
             t.SetValorMoraJuros(1);
         },
         "mora", R"("mora":{})"},
        {"multa_sem_valor_v2", false, [](TDOZuTitulo &t) { t.SetDataMulta(EncodeDate(2025, 4, 11)); }, "multa",
         R"("multa":{"codigoMulta":"NAOTEMMULTA","valor":0,"taxa":0})"},
        {"desconto_outro_tipo", false,
         [](TDOZuTitulo &t) {
             // The date is enough for the group to be written, but this type has no counterpart in
             // it, so it stays empty.
             t.SetTipoDesconto(tdValorAntecipacaoDiaCorrido);
             t.SetDataDesconto(EncodeDate(2025, 4, 1));
         },
         "desconto", R"("desconto":{})"},
    };
    WS().SetAmbiente(tawsProducao);
    for (const Caso &c : kCasos) {
        // Set in every round, true or false, so the generation used by the former case does not
        // carry over.
        Pix(c.Pix);
        Boleto->ListadeBoletos().Clear();
        TDOZuTitulo *t = Titulo();
        c.Preparar(*t);
        EXPECT_TRUE(Corpo(t).contains(QString::fromUtf8(c.Esperado))) << c.Nome << "\n" << Corpo(t).toStdString();
    }
    Pix(false);
    Boleto->ListadeBoletos().Clear();
    EXPECT_FALSE(Corpo(Titulo()).contains(QStringLiteral("\"mora\"")));  // no mora without a value
}

TEST_F(InterAPI, HomologacaoSemPixRecusadaAntesDoToken)
{
    // No environment is chosen here: the test relies on the one a new Boleto starts with.
    Titulo();
    const QString m = Mensagem([&] { Boleto->Enviar(); });
    EXPECT_TRUE(m.contains(QStringLiteral("IndicadorPix"))) << m.toStdString();
    // Zero requests means that not even a token was asked for.
    EXPECT_EQ(Fake->Http().Quantidade(), 0);
}

TEST_F(InterAPI, ProducaoV2DetalheAlteracaoECancelamento)
{
    WS().SetAmbiente(tawsProducao);
    // One wildcard route answers the query, the change and the cancellation alike. The due date of
    // 30 February is there to see how an impossible date is read.
    Fake->Operacao(QStringLiteral("/cobranca/v2/*"), 200, R"({"nossoNumero":"00000000123","situacao":"PAGO",)"
                                                          R"("dataHoraSituacao":"2025-04-09T10:00:00","valorTotalRecebimento":150.75,)"
                                                          R"("dataVencimento":"2025-02-30"})");
    TDOZuTitulo *t = Titulo();
    WS().SetOperacao(tpConsultaDetalhe);
    EXPECT_TRUE(Boleto->Enviar());
    // The request is copied, and the variable is taken again after each send below.
    TFakeBanco::TRequisicao r = Fake->Recebidas().last();
    EXPECT_EQ(r.Metodo, QStringLiteral("GET"));
    EXPECT_EQ(r.Caminho, QStringLiteral("/cobranca/v2/boletos/00000000123"));
    EXPECT_NE(r.Header(QStringLiteral("Accept")), QStringLiteral("application/json"));  // no Accept of the bank's own
    const TDOZuBoletoTituloRet &ret = t->RetornoWeb().DadosRet.TituloRet;
    // Only the date part of dataHoraSituacao is kept, and it becomes the write-off date because
    // the situation is PAGO.
    EXPECT_EQ(ret.DataBaixa, EncodeDate(2025, 4, 9));
    EXPECT_EQ(ret.ValorPago, Currency(150.75));
    // A date that does not exist is read as zero, meaning no date, instead of raising an error or
    // moving on to March.
    EXPECT_EQ(ret.Vencimento, 0);  // 30 February

    WS().SetOperacao(tpAltera);
    t->OcorrenciaOriginal().SetTipo(toRemessaAlterarVencimento);
    EXPECT_TRUE(Boleto->Enviar());
    r = Fake->Recebidas().last();
    EXPECT_EQ(r.Metodo, QStringLiteral("PATCH"));
    EXPECT_EQ(r.Caminho, QStringLiteral("/cobranca/v2/comandoInstrucao"));
    // In v2 a change of due date reaches the bank as an empty object; the v3 bodies with real
    // content are checked in CorposRecebidosIguaisAosEsperados.
    EXPECT_EQ(r.Corpo, QByteArray("{}"));

    WS().SetOperacao(tpBaixa);
    EXPECT_TRUE(Boleto->Enviar());
    r = Fake->Recebidas().last();
    EXPECT_EQ(r.Caminho, QStringLiteral("/cobranca/v2/boletos/00000000123/cancelar"));
    EXPECT_EQ(r.Corpo, QByteArray(R"({"motivoCancelamento":"PAGODIRETOAOCLIENTE"})"));
    EXPECT_EQ(Fake->TokensEmitidos(), 3);  // one per send call
    // Compared as a whole, so the order of the parameters is fixed as well as their values.
    EXPECT_EQ(Fake->UltimosParametrosToken(),
              QStringLiteral("client_id=") + kClientID + QStringLiteral("&client_secret=") + kClientSecret +
                  QStringLiteral("&scope=boleto-cobranca.read boleto-cobranca.write&grant_type=client_credentials"));

    // An operation this bank does not offer raises an exception with the operation's name in it,
    // instead of returning false as a rejected request does.
    WS().SetOperacao(tpPIXCriar);
    EXPECT_EQ(Mensagem([&] { Boleto->Enviar(); }),
              QStringLiteral("Erro: TBoletoW_Inter_APIOperação PIX_CRIAR nao Implementado para este Banco"));
}

TEST_F(InterAPI, RegistroPixSegueComODetalhe)
{
    Pix(true);
    // The two routes divide the work: the exact path answers the registration with the code alone,
    // and the wildcard one answers the query for that code.
    Fake->Operacao(QStringLiteral("/cobranca/v3/cobrancas"), 200, R"({"codigoSolicitacao":"183e982a-34e5-4bc0-9643-def5432a"})");
    Fake->Operacao(QStringLiteral("/cobranca/v3/cobrancas/*"), 200, kDetalheV3);
    TDOZuTitulo *t = Titulo();
    EXPECT_TRUE(Boleto->Enviar());
    const QList<TFakeBanco::TRequisicao> lRecebidas = Fake->Recebidas();
    // One call to Enviar makes three requests: token, registration and detail. ASSERT is needed
    // because the lines below index the list.
    ASSERT_EQ(lRecebidas.size(), 3);
    EXPECT_EQ(lRecebidas[1].Caminho, QStringLiteral("/cobranca/v3/cobrancas"));
    EXPECT_EQ(lRecebidas[2].Caminho, QStringLiteral("/cobranca/v3/cobrancas/183e982a-34e5-4bc0-9643-def5432a"));
    EXPECT_EQ(lRecebidas[2].Metodo, QStringLiteral("GET"));
    // The detail is fetched as a query in the middle of the registration, so the operation must be
    // put back. Otherwise the next Enviar would query instead of register.
    EXPECT_EQ(WS().Operacao(), tpInclui);
    // The request code is kept in this field of the title, and later operations on the charge find
    // it there.
    EXPECT_EQ(t->NossoNumeroCorrespondente(), QStringLiteral("183e982a-34e5-4bc0-9643-def5432a"));
    const TDOZuBoletoRetornoWS &r = t->RetornoWeb();
    EXPECT_EQ(r.DadosRet.IDBoleto.LinhaDig, QStringLiteral("07790001161234567890000000001239910000015075"));
    EXPECT_EQ(r.DadosRet.TituloRet.NossoNumero, QStringLiteral("00000000123"));
    EXPECT_EQ(t->QrCode().emv(), QStringLiteral("00020101INTER123"));
    EXPECT_EQ(t->QrCode().txId(), QStringLiteral("TXINTER123"));

    // A detail that fails: the send fails and the operation is restored all the same.
    Fake->Operacao(QStringLiteral("/cobranca/v3/cobrancas/*"), 404, R"({"codigo":"404","mensagem":"nao achado"})");
    // The registration route still answers 200 here, so the false comes from the detail alone.
    EXPECT_FALSE(Boleto->Enviar());
    EXPECT_EQ(WS().Operacao(), tpInclui);

    // The detail of a PIX charge needs its request code.
    t->SetNossoNumeroCorrespondente(QString());
    WS().SetOperacao(tpConsultaDetalhe);
    // Earlier sends already left requests in the counter, so the check is that it does not move:
    // the refusal comes before the token.
    const int lAntes = Fake->Http().Quantidade();
    EXPECT_TRUE(Mensagem([&] { Boleto->Enviar(); }).contains(QStringLiteral("Boleto PIX necessario informar codigoSolicitacao")));
    EXPECT_EQ(Fake->Http().Quantidade(), lAntes);
}

TEST_F(InterAPI, RejeicoesDaVersao2)
{
    WS().SetAmbiente(tawsProducao);
    // Codigos lists the expected rejections in order, and UltimaMensagem is the text of the last
    // one, where the parts of the answer are joined.
    struct Caso {
        const char *Nome;
        int Status;
        QByteArray Corpo;
        QStringList Codigos;
        const char *UltimaMensagem;
    };
    // In the first answer the general error comes first and each violation adds an entry, giving
    // C0, V1, V2. The last text joins reason, property and value, and the value is empty, so it
    // ends at the colon. In the second, title serves as the code, and detail and timestamp form
    // the message.
    const Caso kCasos[] = {
        {"codigo_e_violacoes", 400,
         R"({"codigo":"C0","parametro":"p","mensagem":"geral","violacoes":[{"codigo":"V1","razao":"inválido","propriedade":"cep","valor":"1"},)"
         R"({"codigo":"V2","razao":"ausente","propriedade":"nome","valor":""}]})",
         {"C0", "V1", "V2"}, "ausente de nome Valor :"},
        {"title_detail", 422, R"({"title":"Unprocessable","detail":"Data inválida","timestamp":"2025-03-10T10:00:00Z"})",
         {"Unprocessable"}, "Data inválida Data e Hora: 2025-03-10T10:00:00Z"},
    };
    for (const Caso &c : kCasos) {
        Fake->Operacao(QStringLiteral("/cobranca/v2/boletos"), c.Status, c.Corpo);
        Boleto->ListadeBoletos().Clear();
        // The pointer is not kept: after the Clear above, this title is number 0 of the list,
        // where it is picked up below.
        Titulo();
        EXPECT_FALSE(Boleto->Enviar()) << c.Nome;
        const TDOZuBoletoRetornoWS &r = Boleto->ListadeBoletos().GetObject(0)->RetornoWeb();
        // The lengths must match before the loop goes through both lists by index.
        ASSERT_EQ(r.ListaRejeicao().Count(), c.Codigos.size()) << c.Nome;
        for (int i = 0; i < c.Codigos.size(); ++i)
            EXPECT_EQ(r.ListaRejeicao().GetObject(i)->Codigo, c.Codigos[i]) << c.Nome;
        EXPECT_EQ(r.ListaRejeicao().GetObject(c.Codigos.size() - 1)->Mensagem, QString::fromUtf8(c.UltimaMensagem)) << c.Nome;
    }
}

TEST_F(InterAPI, ListaPaginada)
{
    WS().SetAmbiente(tawsProducao);
    WS().SetOperacao(tpConsulta);
    // The list is asked for through this filter. The test adds no title, and the results go to
    // ListaConsultaRetornoWeb instead of to one.
    TDOZuBoletoWSFiltroConsulta &f = WS().Filtro();
    // Open is sent as two situations, EMABERTO and VENCIDO, since an overdue title has not been
    // paid either.
    f.SetindicadorSituacao(isbAberto);
    f.SetindiceContinuidade(2);
    // Both periods are filled, so the address gets two complete groups of parameters, first by due
    // date and then by issue date, each repeating the situation and with its own ordering.
    f.dataVencimento().SetDataInicio(EncodeDate(2025, 4, 1));
    f.dataVencimento().SetDataFinal(EncodeDate(2025, 4, 30));
    f.dataRegistro().SetDataInicio(EncodeDate(2025, 3, 1));
    f.dataRegistro().SetDataFinal(EncodeDate(2025, 3, 31));
    // Three items that differ in one point each: the situation in lower case, no situation at all,
    // and the situation in capitals but without a date.
    Fake->Operacao(QStringLiteral("/cobranca/v2/boletos"), 200,
                   R"({"content":[{"nossoNumero":"1","situacao":"pago","dataHoraSituacao":"2025-04-02","valorTotalRecebimento":10},)"
                   R"({"nossoNumero":"2"},{"nossoNumero":"3","situacao":"PAGO","valorTotalRecebimento":7.5}]})");
    EXPECT_TRUE(Boleto->Enviar());
    EXPECT_EQ(Fake->Recebidas().last().Caminho,
              QStringLiteral("/cobranca/v2/boletos?itensPorPagina=1000&paginaAtual=2"
                             "&filtrarDataPor=VENCIMENTO&situacao=EMABERTO,VENCIDO&dataInicial=2025-04-01&dataFinal=2025-04-30&ordenarPor=DATAVENCIMENTO"
                             "&filtrarDataPor=EMISSAO&situacao=EMABERTO,VENCIDO&dataInicial=2025-03-01&dataFinal=2025-03-31&ordenarPor=DATASITUACAO"));
    TListaDOZuBoletoRetornoWS &l = Boleto->ListaConsultaRetornoWeb();
    ASSERT_EQ(l.Count(), 3);
    EXPECT_TRUE(l.GetObject(0)->indicadorContinuidade);
    // The next index is the page asked for plus one, 2 + 1 = 3.
    EXPECT_EQ(l.GetObject(0)->proximoIndice, 3);
    // The entries do not carry the HTTP status: the second one shows 0 although the answer was
    // 200.
    EXPECT_EQ(l.GetObject(1)->HTTPResultCode, 0);
    // "pago" in lower case: written off, but no value received.
    EXPECT_EQ(l.GetObject(0)->DadosRet.TituloRet.DataBaixa, EncodeDate(2025, 4, 2));
    EXPECT_EQ(l.GetObject(0)->DadosRet.TituloRet.ValorRecebido, Currency());
    // With PAGO in capitals the value received is taken, unlike the 10 of the first item.
    EXPECT_EQ(l.GetObject(2)->DadosRet.TituloRet.ValorRecebido, Currency(7.5));
}

TEST(InterLerData, Datas)
{
    // The time is ignored, even without seconds. An impossible date and an empty text both give
    // zero, so callers can treat them alike.
    EXPECT_EQ(TRetornoEnvio_Inter_API::LerData(QStringLiteral("2025-04-10T12:00")), EncodeDate(2025, 4, 10));
    EXPECT_EQ(TRetornoEnvio_Inter_API::LerData(QStringLiteral("2025-02-30")), 0);
    EXPECT_EQ(TRetornoEnvio_Inter_API::LerData(QString()), 0);
}

// What the bank received, against the bodies written by hand from the bank's layout: the
// registration of both generations and the two changes the charge API takes.
TEST_F(InterAPI, CorposRecebidosIguaisAosEsperados)
{
    WS().SetAmbiente(tawsProducao);
    Fake->Operacao(QStringLiteral("/cobranca/v2/boletos"), 200, R"({"nossoNumero":"00000000123"})");
    Fake->Operacao(QStringLiteral("/cobranca/v3/cobrancas"), 200, R"({"codigoSolicitacao":"183e982a-34e5-4bc0-9643-def5432a"})");
    Fake->Operacao(QStringLiteral("/cobranca/v3/cobrancas/*"), 200, kDetalheV3);
    // The change is answered by 204 with no body, which has to count as success even though there
    // is no JSON to read.
    Fake->Operacao(QStringLiteral("/cobranca/v3/comandoInstrucao"), 204, QByteArray());
    // Searches by method and path because last() would not do: after a PIX registration the last
    // request is the query for the detail. The first match wins, so it suits paths that were
    // posted to once.
    const auto lRecebido = [&](const QString &AMetodo, const QString &ACaminho) {
        for (const TFakeBanco::TRequisicao &r : Fake->Recebidas())
            if (r.Metodo == AMetodo && r.Caminho == ACaminho)
                return QString::fromUtf8(r.Corpo);
        ADD_FAILURE() << "nada recebido em " << ACaminho.toStdString();
        return QString();
    };

    TDOZuTitulo *t = TituloComEncargos();
    EXPECT_TRUE(Boleto->Enviar());
    EsperarIgualAoArquivo(QStringLiteral("inter-v2-inclusao.json"), lRecebido(QStringLiteral("POST"), QStringLiteral("/cobranca/v2/boletos")));

    // The environment stays in production, so the move from v2 to v3 comes from the indicator
    // alone.
    Pix(true);
    Boleto->ListadeBoletos().Clear();
    t = Titulo();
    t->SetDataLimitePagto(t->Vencimento());
    t->SetTipoDesconto(tdPercentualAteDataInformada);
    t->SetValorDesconto(Currency(2));
    t->SetDataDesconto(t->Vencimento() - 10);
    t->SetCodigoMoraJuros(cjTaxaMensal);
    t->SetValorMoraJuros(1.5);
    t->SetPercentualMulta(10);
    t->SetMultaValorFixo(true);
    t->SetDataMulta(EncodeDate(2025, 4, 11));
    // Eleven digits without punctuation, where the v2 title had a formatted number of ten.
    t->Sacado().SetFone(QStringLiteral("41987654321"));
    TDOZuSacadoAvalista &a = t->Sacado().SacadoAvalista();
    a.SetNomeAvalista(QStringLiteral("Avalista Comercial Ltda"));
    a.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    a.SetCEP(QStringLiteral("80020-000"));
    a.SetLogradouro(QStringLiteral("Rua XV"));
    a.SetBairro(QStringLiteral("Centro"));
    a.SetCidade(QStringLiteral("Curitiba"));
    a.SetUF(QStringLiteral("PR"));
    EXPECT_TRUE(Boleto->Enviar());
    EsperarIgualAoArquivo(QStringLiteral("inter-v3-inclusao-pix.json"),
                          lRecebido(QStringLiteral("POST"), QStringLiteral("/cobranca/v3/cobrancas")));

    WS().SetOperacao(tpAltera);
    // The type of occurrence decides which change is sent, the due date here and the nominal value
    // further down, on the same title. The charge is identified by the code that the registration
    // above stored in it.
    t->OcorrenciaOriginal().SetTipo(toRemessaAlterarVencimento);
    t->SetVencimento(EncodeDate(2025, 5, 10));
    EXPECT_TRUE(Boleto->Enviar());
    // Here last() is enough: a change is not followed by a query for the detail.
    EsperarIgualAoArquivo(QStringLiteral("inter-v3-alteracao-vencimento.json"), QString::fromUtf8(Fake->Recebidas().last().Corpo));
    t->OcorrenciaOriginal().SetTipo(toRemessaAlteracaoValorNominal);
    t->SetValorDocumento(Currency(150.5));
    EXPECT_TRUE(Boleto->Enviar());
    EXPECT_EQ(Fake->Recebidas().last().Metodo, QStringLiteral("PATCH"));
    EXPECT_EQ(Fake->Recebidas().last().Caminho, QStringLiteral("/cobranca/v3/comandoInstrucao"));
    EsperarIgualAoArquivo(QStringLiteral("inter-v3-alteracao-valor.json"), QString::fromUtf8(Fake->Recebidas().last().Corpo));
}

// The charge API in homologation goes to the sandbox host (token too); the boleto
// API's numbers are addressed with 11 digits, a longer one cut to its first 11.
TEST_F(InterAPI, HostsEEnderecoDoNossoNumero)
{
    // Production is moved away from the fake. If either the token or the registration went there,
    // the send would fail, so its success shows that both used the homologation host.
    EnderecosBoletoWS::Definir(EnderecosBoletoWS::kInterApi, tawsProducao, QStringLiteral("https://127.0.0.1:9"));
    Pix(true);
    // With an empty request code there is nothing to query, so the registration stays the last
    // request received.
    Fake->Operacao(QStringLiteral("/cobranca/v3/cobrancas"), 200, R"({"codigoSolicitacao":""})");
    Titulo();
    EXPECT_TRUE(Boleto->Enviar());
    EXPECT_EQ(Fake->Recebidas().last().Caminho, QStringLiteral("/cobranca/v3/cobrancas"));
    EXPECT_EQ(Fake->TokensEmitidos(), 1);

    // Puts production back on the fake, since the v2 queries below run in that environment.
    EnderecosBoletoWS::Definir(EnderecosBoletoWS::kInterApi, tawsProducao, Fake->Url());
    WS().SetAmbiente(tawsProducao);
    WS().SetOperacao(tpConsultaDetalhe);
    Pix(false);
    Fake->Operacao(QStringLiteral("/cobranca/v2/boletos/*"), 200, R"({"nossoNumero":"1"})");
    struct Caso {
        const char *Retornado;  // the number the bank answered, taken by a title without one
        const char *Caminho;
    };
    // A short number is filled with zeros on the left, so 123 becomes 00000000123. Of the 13
    // digits in the second case, the last two are dropped.
    const Caso kCasos[] = {{"123", "/cobranca/v2/boletos/00000000123"},
                           {"1234567890123", "/cobranca/v2/boletos/12345678901"}};
    for (const Caso &c : kCasos) {
        Boleto->ListadeBoletos().Clear();
        TDOZuTitulo *t = Titulo();
        // Zero counts as no number of its own, so the one placed in the return on the next line is
        // used.
        t->SetNossoNumero(QStringLiteral("0"));
        t->RetornoWeb().DadosRet.TituloRet.NossoNumero = QString::fromLatin1(c.Retornado);
        EXPECT_TRUE(Boleto->Enviar()) << c.Retornado;
        EXPECT_EQ(Fake->Recebidas().last().Caminho, QLatin1String(c.Caminho));
    }
}

}  // namespace
