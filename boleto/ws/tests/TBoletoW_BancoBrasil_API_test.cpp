/*
 * Tests of the Banco do Brasil REST pair, at two depths. Some build the JSON body alone through
 * Corpo and compare it with a golden file or an exact text. Others run Boleto->Enviar against the
 * fake bank server, then check the requests it received and what the reader stored in each title
 * or in the query list. The fixture supplies Boleto, the fake server and titles with known values,
 * so expected texts such as convenio 1234567 and due date 10.04.2025 come from there. The last
 * test covers the ordered JSON object by itself.
 */
#include "BoletoWSTeste.h"
#include "GoldenBoletoWS.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "boleto/ws/TDOZuJSONOrdenado.h"
#include "boleto/ws/bancos/TBoletoW_BancoBrasil_API.h"

namespace {

// A successful registration. The portfolio (17) and its variation (19) differ, as do the two
// addresses, so a test can tell which field each stored value was read from.
const QByteArray kRegistrado =
    R"({"numero":"00012345670000000089","numeroCarteira":17,"numeroVariacaoCarteira":19,"codigoCliente":704950,)"
    R"("linhaDigitavel":"00190000090123456700000000089178110000015075","codigoBarraNumerico":)"
    R"("00191100000000150750000001234567000000008917","numeroContratoCobranca":"19581316",)"
    R"("urlImagemBoleto":"https://boleto.bb/89","qrCode":{"url":"pix.bb/qr/89","txId":"TXBB89","emv":"000201BB89"}})";

class BancoBrasilAPI : public TBoletoWSTeste {
protected:
    // The request body of the title as the writer builds it, without sending.
    QString Corpo(TDOZuTitulo *ATitulo)
    {
        // SetBanco creates the writer and SetTitulo gives it the title, so both must come before
        // GerarRemessa. The dispatcher ends with this call, while the title stays in the list of
        // Boleto.
        TBoletoWS ws(Boleto.get());
        ws.SetBanco(cobBancoDoBrasilAPI);
        ws.Writer()->SetTitulo(ATitulo);
        return ws.Writer()->GerarRemessa();
    }
    // Returns the message of the exception raised by the action. When nothing is raised it returns
    // a fixed text, so a check for an expected message fails instead of passing by accident.
    QString Mensagem(const std::function<void()> &AAcao)
    {
        try {
            AAcao();
        } catch (const Exception &E) {
            return E.Message();
        }
        return QStringLiteral("sem exceção");
    }
    // Sets the fixed answer of the registration address. Calling it again replaces the previous
    // answer, which the table of error answers depends on.
    void RegistrarComo(int AStatus, const QByteArray &ACorpo)
    {
        Fake->Operacao(QStringLiteral("/cobrancas/v2/boletos"), AStatus, ACorpo);
    }
};

TEST_F(BancoBrasilAPI, CorpoDeInclusaoCompleto)
{
    TDOZuTitulo *t = NovoTitulo();
    t->SetNumeroDocumento(QStringLiteral("nf 12/ção"));
    t->SetSeuNumero(QStringLiteral("ped-89"));
    t->SetValorAbatimento(Currency(1.5));
    t->SetTipoDiasProtesto(diCorridos);
    t->SetDiasDeProtesto(10);
    // Dates are counted in days, so this is 20 April 2025 for a title due on 10 April.
    t->SetDataLimitePagto(t->Vencimento() + 10);
    t->Mensagem().Add(QStringLiteral("Nao receber apos vencimento"));
    t->SetTipoDesconto(tdValorFixoAteDataInformada);
    // The first discount is a fixed amount until 5 April and the second a percentage until 8
    // April, both before the due date; the fine below starts on 11 April, the day after it.
    t->SetDataDesconto(EncodeDate(2025, 4, 5));
    t->SetValorDesconto(Currency(5));
    t->SetTipoDesconto2(tdPercentualAteDataInformada);
    t->SetDataDesconto2(EncodeDate(2025, 4, 8));
    t->SetValorDesconto2(Currency(2.5));
    t->SetCodigoMoraJuros(cjValorDia);
    t->SetValorMoraJuros(0.33);
    t->SetDataMulta(EncodeDate(2025, 4, 11));
    t->SetPercentualMulta(2);
    t->Sacado().SacadoAvalista().SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    t->Sacado().SacadoAvalista().SetNomeAvalista(QStringLiteral("ZELNAR AVALISTA"));
    Boleto->Cedente().CedenteWS().SetIndicadorPix(true);
    EsperarIgualAoArquivo(QStringLiteral("bb-api-inclusao-completa.json"), Corpo(t));
    EXPECT_EQ(t->CodigoMora(), QStringLiteral("1"));  // taken from CodigoMoraJuros
}

TEST_F(BancoBrasilAPI, CorpoDeInclusaoMinimo)
{
    EsperarIgualAoArquivo(QStringLiteral("bb-api-inclusao-minima.json"), Corpo(NovoTitulo()));
}

// The same number of days can be valid in one counting and refused in the other: 4 passes as
// working days and fails as calendar days. Of the pairs below, 4 and 10 working days and 6 and 45
// calendar days pass, while 30 is refused in both.
TEST_F(BancoBrasilAPI, DiasDeProtesto)
{
    struct Caso {
        TDOZuTipoDiasIntrucao Tipo;
        int Dias;
        int Esperado;  // -1: refused
    };
    const Caso kCasos[] = {{diUteis, 4, 4},     {diCorridos, 4, -1}, {diUteis, 10, 10}, {diCorridos, 30, -1},
                           {diUteis, 30, -1},   {diCorridos, 45, 45}, {diCorridos, 6, 6}, {diUteis, 2, -1}};
    for (const Caso &c : kCasos) {
        // Each case starts from an empty list and a new title, so no protest setting is carried
        // over from the case before.
        Boleto->ListadeBoletos().Clear();
        TDOZuTitulo *t = NovoTitulo();
        t->SetTipoDiasProtesto(c.Tipo);
        t->SetDiasDeProtesto(c.Dias);
        // The loop sets just the type and the number of days, so DataProtesto must already have
        // been filled in from them before the body is built.
        ASSERT_GT(t->DataProtesto(), 0);
        if (c.Esperado < 0) {
            // The refusal comes while the body is being built, so no request is needed to see it.
            const QString m = Mensagem([&] { Corpo(t); });
            EXPECT_TRUE(m.startsWith(QStringLiteral("TBoletoW_BancoBrasil_API TipoDiasProtesto ou DataProtesto inválido.")))
                << c.Dias << " " << m.toStdString();
            EXPECT_TRUE(m.contains(QStringLiteral("/referency/post/5f4fb7f5b71fb5001268ca44")));
        } else {
            // The body is parsed here because a single field matters, not the order or the rest of
            // the text.
            const QJsonObject j = QJsonDocument::fromJson(Corpo(t).toUtf8()).object();
            EXPECT_EQ(j.value(QStringLiteral("quantidadeDiasProtesto")).toInt(), c.Esperado) << c.Dias;
        }
    }
}

TEST_F(BancoBrasilAPI, InclusaoSemDatasRecusadaAntesDeEnviar)
{
    TDOZuTitulo *t = NovoTitulo();
    // Zero stands for a date that was not given.
    t->SetDataDocumento(0);
    EXPECT_TRUE(Mensagem([&] { Boleto->Enviar(); }).contains(QStringLiteral("DataDocumento")));
    // The document date is put back so that the due date is the one thing missing in the second
    // attempt.
    t->SetDataDocumento(EncodeDate(2025, 3, 10));
    t->SetVencimento(0);
    EXPECT_TRUE(Mensagem([&] { Boleto->Enviar(); }).contains(QStringLiteral("Vencimento")));
    // Counts requests of any kind, so not even a token was asked for.
    EXPECT_EQ(Fake->Http().Quantidade(), 0);
}

// Under tpAltera, the occurrence type of the title decides which group goes into the body. Each
// expected text starts with the convenio, and apart from the write-off it adds one indicator set
// to "S" and the group for that change. The texts are compared whole, so field order and absent
// fields are checked too.
TEST_F(BancoBrasilAPI, CorposDeAlteracao)
{
    struct Caso {
        const char *Nome;
        TDOZuTipoOcorrencia Tipo;
        // Fills in just what the case needs on top of the default title; an empty function means
        // the defaults are enough.
        std::function<void(TDOZuTitulo &)> Preparar;
        const char *Esperado;
    };
    const Caso kCasos[] = {
        {"baixar_so_convenio", toRemessaBaixar, [](TDOZuTitulo &) {}, R"({"numeroConvenio":1234567})"},
        {"vencimento", toRemessaAlterarVencimento, [](TDOZuTitulo &) {},
         R"({"numeroConvenio":1234567,"indicadorNovaDataVencimento":"S","alteracaoData":{"novaDataVencimento":"10.04.2025"}})"},
        {"juros_sem_codigo", toRemessaCobrarJurosMora, [](TDOZuTitulo &t) { t.SetValorMoraJuros(1); },
         R"({"numeroConvenio":1234567,"indicadorCobrarJuros":"S","juros":{"tipoJuros":3}})"},
        {"multa_sem_valor", toRemessaAlterarMulta, [](TDOZuTitulo &t) { t.SetDataMulta(EncodeDate(2025, 4, 11)); },
         R"({"numeroConvenio":1234567,"indicadorCobrarMulta":"S","multa":{"tipoMulta":3,"dataInicioMulta":"11.04.2025"}})"},
        {"desconto", toRemessaConcederDesconto,
         [](TDOZuTitulo &t) {
             // No discount date is set. Date 0 is 30 December 1899 in this date type, and that is
             // what the expected body carries.
             t.SetTipoDesconto(tdValorFixoAteDataInformada);
             t.SetValorDesconto(Currency(3));
         },
         R"({"numeroConvenio":1234567,"indicadorAtribuirDesconto":"S","desconto":{"tipoPrimeiroDesconto":1,"valorPrimeiroDesconto":3,"dataPrimeiroDesconto":"30.12.1899"}})"},
        {"negativar", toRemessaPedidoNegativacao,
         [](TDOZuTitulo &t) {
             // The agency code "10" goes out as the number 10 when negativation is requested, but
             // as the text "10" when it is excluded. The number of days appears in the request
             // alone.
             t.SetTipoDiasNegativacao(diCorridos);
             t.SetDiasDeNegativacao(15);
             t.SetOrgaoNegativador(QStringLiteral("10"));
         },
         R"({"numeroConvenio":1234567,"indicadorNegativar":"S","negativacao":{"quantidadeDiasNegativacao":15,"tipoNegativacao":1,"orgaoNegativador":10}})"},
        {"excluir_negativacao", toRemessaExcluirNegativacaoBaixar,
         [](TDOZuTitulo &t) { t.SetOrgaoNegativador(QStringLiteral("10")); },
         R"({"numeroConvenio":1234567,"indicadorNegativar":"S","negativacao":{"tipoNegativacao":3,"orgaoNegativador":"10"}})"},
        {"endereco", toRemessaAlterarNomeEnderecoSacado, [](TDOZuTitulo &) {},
         R"({"numeroConvenio":1234567,"indicadorAlterarEnderecoPagador":"S","alteracaoEndereco":{"enderecoPagador":"Rua das Flores","bairroPagador":"Centro","cidadePagador":"Curitiba","UFPagador":"PR","CEPPagador":"80010-000"}})"},
    };
    // The operation must be set before Corpo is called; with an inclusion the writer would build a
    // registration body instead.
    Boleto->Configuracoes().WebService().SetOperacao(tpAltera);
    for (const Caso &c : kCasos) {
        Boleto->ListadeBoletos().Clear();
        TDOZuTitulo *t = NovoTitulo();
        // The occurrence type is what tells one alteration from another; the title data alone
        // would not.
        t->OcorrenciaOriginal().SetTipo(c.Tipo);
        c.Preparar(*t);
        EXPECT_EQ(Corpo(t), QString::fromUtf8(c.Esperado)) << c.Nome;
    }
}

// Follows two titles all the way: one token request, two registrations, and the answer stored in
// the title.
TEST_F(BancoBrasilAPI, RegistraComUmTokenECabecalhos)
{
    RegistrarComo(201, kRegistrado);
    Boleto->SetKeySoftwareHouse(QStringLiteral("11222333000181"));
    NovoTitulo(89);
    NovoTitulo(90);
    EXPECT_TRUE(Boleto->Enviar());

    // The token from the first title is used again for the second, so three requests arrive in
    // all: one for the token and one for each title.
    EXPECT_EQ(Fake->TokensEmitidos(), 1);
    EXPECT_EQ(Fake->UltimosParametrosToken(),
              QStringLiteral("grant_type=client_credentials&scope=cobrancas.boletos-info cobrancas.boletos-requisicao"));
    const QList<TFakeBanco::TRequisicao> lRecebidas = Fake->Recebidas();
    // Stops the test here if a request is missing, since the lines below index the list.
    ASSERT_EQ(lRecebidas.size(), 3);
    EXPECT_EQ(lRecebidas[0].Caminho, QStringLiteral("/oauth/token"));
    for (int i = 1; i < 3; ++i) {
        const TFakeBanco::TRequisicao &r = lRecebidas[i];
        EXPECT_EQ(r.Metodo, QStringLiteral("POST"));
        EXPECT_EQ(r.Caminho, QStringLiteral("/cobrancas/v2/boletos?gw-dev-app-key=") + kKeyUser);
        EXPECT_EQ(r.Header(QStringLiteral("Accept")), QStringLiteral("application/json"));
        EXPECT_TRUE(r.Header(QStringLiteral("Content-Type")).startsWith(QStringLiteral("application/json")));
        EXPECT_TRUE(Fake->BearerValido(r));
        int lParceiro = 0;
        // Counts the header instead of looking it up, so a duplicate would show. The comparison
        // ignores case because HTTP header names do.
        for (const auto &h : r.Headers)
            lParceiro += h.first.compare(QStringLiteral("x-bb-portal-devx-cnpj-parceiro"), Qt::CaseInsensitive) == 0;
        EXPECT_EQ(lParceiro, 1);
    }

    TDOZuTitulo *t = Boleto->ListadeBoletos().GetObject(0);
    // Both titles get the same fixed answer, so checking the first is enough for the mapping.
    const TDOZuBoletoRetornoWS &r = t->RetornoWeb();
    EXPECT_EQ(r.HTTPResultCode, 201);
    EXPECT_TRUE(r.ListaRejeicao().IsEmpty());
    EXPECT_EQ(r.DadosRet.IDBoleto.CodBarras, QStringLiteral("00191100000000150750000001234567000000008917"));
    EXPECT_EQ(r.DadosRet.TituloRet.NossoNumero, QStringLiteral("00012345670000000089"));
    // The full number 00012345670000000089 is "000", the convenio 1234567 and a ten-digit
    // sequence; what remains here is that sequence without its leading zeros, 89.
    EXPECT_EQ(r.DadosRet.TituloRet.NossoNumeroCorrespondente, QStringLiteral("89"));
    EXPECT_EQ(r.DadosRet.TituloRet.CodigoCliente, QStringLiteral("704950"));
    // Comes from numeroVariacaoCarteira (19), not from numeroCarteira (17).
    EXPECT_EQ(r.DadosRet.TituloRet.Modalidade, 19);
    EXPECT_FALSE(r.JSONEnvio.isEmpty());
    EXPECT_EQ(t->QrCode().emv(), QStringLiteral("000201BB89"));
    EXPECT_EQ(t->QrCode().txId(), QStringLiteral("TXBB89"));
    // This is the address in urlImagemBoleto; the one inside the qrCode group is a different text.
    EXPECT_EQ(t->QrCode().url(), QStringLiteral("https://boleto.bb/89"));
}

TEST_F(BancoBrasilAPI, ChaveVaziaAindaVaiNoEndereco)
{
    RegistrarComo(201, kRegistrado);
    Boleto->Cedente().CedenteWS().SetKeyUser(QString());
    NovoTitulo();
    EXPECT_TRUE(Boleto->Enviar());
    EXPECT_EQ(Fake->Recebidas().last().Caminho, QStringLiteral("/cobrancas/v2/boletos?gw-dev-app-key="));
}

TEST_F(BancoBrasilAPI, UmTituloRecusadoFazOEnvioFalhar)
{
    int n = 0;
    Fake->Operacao(QStringLiteral("/cobrancas/v2/boletos"), [&n](const TFakeBanco::TRequisicao &) {
        TFakeBanco::TResposta r;
        // The counter goes up here, before the body is chosen on the next line, so the status and
        // the body belong to the same request. The second of three titles gets the 400.
        r.Status = ++n == 2 ? 400 : 201;
        r.Corpo = n == 2 ? TFakeBanco::CorpoErrosBB(QStringLiteral("4874915"), QStringLiteral("1"),
                                                    QStringLiteral("Nosso número já incluído"), QStringLiteral("X1"))
                         : kRegistrado;
        return r;
    });
    NovoTitulo(89);
    NovoTitulo(90);
    NovoTitulo(91);
    EXPECT_FALSE(Boleto->Enviar());
    EXPECT_EQ(n, 3);  // every title went out
    const TDOZuBoletoRetornoWS &r = Boleto->ListadeBoletos().GetObject(1)->RetornoWeb();
    ASSERT_EQ(r.ListaRejeicao().Count(), 1);
    EXPECT_EQ(r.ListaRejeicao().GetObject(0)->Codigo, QStringLiteral("4874915"));
    EXPECT_EQ(r.ListaRejeicao().GetObject(0)->Mensagem, QStringLiteral("Nosso número já incluído"));
    EXPECT_EQ(r.ListaRejeicao().GetObject(0)->Ocorrencia, QStringLiteral("X1"));
    // The title after the refused one has no rejection, so the errors of one answer do not spill
    // over into the next title.
    EXPECT_TRUE(Boleto->ListadeBoletos().GetObject(2)->RetornoWeb().ListaRejeicao().IsEmpty());
}

// The bank and its gateway report errors in several shapes, and all of them must end up in the
// same rejection list. With an empty body, 404 and 503 become a rejection whose code is the HTTP
// status and whose message is a fixed text. An empty 500 adds no rejection, yet the send still
// fails.
TEST_F(BancoBrasilAPI, RespostasDeErro)
{
    struct Caso {
        const char *Nome;
        int Status;
        QByteArray Corpo;
        QStringList Codigos;
        const char *PrimeiraMensagem;
        // Filled for the "errors" shape alone, where the messages are joined: "um" and "dois" give
        // "um, dois".
        const char *MsgRetorno;
    };
    const Caso kCasos[] = {
        {"erros_codigo", 400, TFakeBanco::CorpoErrosBB("C1", "V1", "Mensagem um", "O1"), {"C1"}, "Mensagem um", ""},
        {"erros_codigoMensagem", 400,
         R"({"erros":[{"codigoMensagem":"CM","versaoMensagem":"2","textoMensagem":"Texto dois"}]})", {"CM"},
         "Texto dois", ""},
        {"gateway_401", 401, TFakeBanco::CorpoErroGateway(401, "Unauthorized", "Token expirado"), {"401"},
         "Token expirado", ""},
        {"errors_dois", 400, R"({"errors":[{"code":"E1","message":"um"},{"code":"E2","message":"dois"}]})",
         {"E1", "E2"}, "um", "um, dois"},
        {"vazio_404", 404, "", {"404"}, "NÃO ENCONTRADO. O servidor não conseguiu encontrar o recurso solicitado.", ""},
        {"vazio_503", 503, "", {"503"}, "SERVIÇO INDISPONÍVEL. O servidor está impossibilitado de lidar com a requisição no momento. Tente mais tarde.", ""},
        {"vazio_500", 500, "", {}, "", ""},
    };
    for (const Caso &c : kCasos) {
        RegistrarComo(c.Status, c.Corpo);
        // Clearing the list makes position 0 the title of this case.
        Boleto->ListadeBoletos().Clear();
        NovoTitulo();
        EXPECT_FALSE(Boleto->Enviar()) << c.Nome;
        const TDOZuBoletoRetornoWS &r = Boleto->ListadeBoletos().GetObject(0)->RetornoWeb();
        // Stops the test on a wrong count, because the loop below reads the rejections by
        // position.
        ASSERT_EQ(r.ListaRejeicao().Count(), c.Codigos.size()) << c.Nome;
        for (int i = 0; i < c.Codigos.size(); ++i)
            EXPECT_EQ(r.ListaRejeicao().GetObject(i)->Codigo, c.Codigos[i]) << c.Nome;
        // The empty 500 has no first rejection to read.
        if (!c.Codigos.isEmpty())
            EXPECT_EQ(r.ListaRejeicao().GetObject(0)->Mensagem, QString::fromUtf8(c.PrimeiraMensagem)) << c.Nome;
        EXPECT_EQ(r.MsgRetorno, QString::fromUtf8(c.MsgRetorno)) << c.Nome;
        EXPECT_TRUE(r.DadosRet.IDBoleto.CodBarras.isEmpty()) << c.Nome;
    }
}

// An answer whose amount or page index no field holds stops the query with the field named.
TEST_F(BancoBrasilAPI, ConsultaComNumeroForaDaFaixaFalhaNomeandoOCampo)
{
    TDOZuWebService &ws = Boleto->Configuracoes().WebService();
    ws.SetOperacao(tpConsulta);
    // A list query is refused without this filter, so it must be set for the answer to be reached
    // at all.
    ws.Filtro().SetindicadorSituacao(isbAberto);
    // 3000000000 is above 2147483647, the largest signed 32-bit integer. The value -300 would fit
    // one, so negative indexes are refused by a rule of their own, and that holds even when the
    // page has no titles.
    const struct {
        const char *campo;
        const char *resposta;
    } kCasos[] = {
        {"valorOriginal", R"({"indicadorContinuidade":"N","proximoIndice":0,"boletos":[)"
                          R"({"numeroBoletoBB":"00012345670000000089","valorOriginal":1e20}]})"},
        {"proximoIndice", R"({"indicadorContinuidade":"S","proximoIndice":3000000000,"boletos":[)"
                          R"({"numeroBoletoBB":"00012345670000000089","valorOriginal":10.5}]})"},
        {"proximoIndice", R"({"indicadorContinuidade":"S","proximoIndice":-300,"boletos":[]})"},
    };
    for (const auto &c : kCasos) {
        SCOPED_TRACE(c.resposta);
        Fake->Operacao(QStringLiteral("/cobrancas/v2/boletos"), 200, c.resposta);
        try {
            Boleto->Enviar();
            // Records the failure and goes on, so the remaining cases still run.
            ADD_FAILURE() << "aceitou";
        } catch (const Exception &E) {
            EXPECT_TRUE(E.Message().contains(QStringLiteral("fora da faixa em \"%1\"").arg(QLatin1String(c.campo))))
                << E.Message().toStdString();
        }
    }
}

TEST_F(BancoBrasilAPI, ConsultaDeListaPaginada)
{
    TDOZuWebService &ws = Boleto->Configuracoes().WebService();
    ws.SetOperacao(tpConsulta);
    ws.Filtro().SetindicadorSituacao(isbAberto);
    // Three titles of decreasing completeness: one with dates and amounts, one with an unreadable
    // date, and one with nothing but its number.
    Fake->Operacao(QStringLiteral("/cobrancas/v2/boletos"), 200,
                   R"({"indicadorContinuidade":"S","proximoIndice":300,"boletos":[)"
                   R"({"numeroBoletoBB":"00012345670000000089","dataVencimento":"31.12.2024","valorOriginal":10.5,)"
                   R"("carteiraConvenio":17,"codigoEstadoTituloCobranca":1,"estadoTituloCobranca":"Normal"},)"
                   R"({"numeroBoletoBB":"00012345670000000090","dataVencimento":"x"},{"numeroBoletoBB":"00012345670000000091"}]})");
    EXPECT_TRUE(Boleto->Enviar());
    const TFakeBanco::TRequisicao r = Fake->Recebidas().last();
    EXPECT_EQ(r.Metodo, QStringLiteral("GET"));
    // The query string is built from the filter and the account: isbAberto becomes A, followed by
    // the branch and account of the beneficiary. No page index is sent here.
    EXPECT_EQ(r.Caminho, QStringLiteral("/cobrancas/v2/boletos?gw-dev-app-key=") + kKeyUser +
                             QStringLiteral("&indicadorSituacao=A&agenciaBeneficiario=123&contaBeneficiario=45678"));
    EXPECT_TRUE(r.Corpo.isEmpty());
    // The answer announces another page at index 300, but the list holds the three titles of this
    // one: a single Enviar reads a single page.
    TListaDOZuBoletoRetornoWS &l = Boleto->ListaConsultaRetornoWeb();
    ASSERT_EQ(l.Count(), 3);
    // Data about the answer as a whole is not repeated: the status is in the first entry, while
    // the second has 0 and the third has no JSON.
    EXPECT_EQ(l.GetObject(0)->HTTPResultCode, 200);
    EXPECT_EQ(l.GetObject(1)->HTTPResultCode, 0);
    EXPECT_TRUE(l.GetObject(2)->JSON.isEmpty());
    // The paging fields, in contrast, are copied into each entry, so the next index can be read
    // from whichever one is at hand.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(l.GetObject(i)->indicadorContinuidade);
        EXPECT_EQ(l.GetObject(i)->proximoIndice, 300);
    }
    const TDOZuBoletoTituloRet &t = l.GetObject(0)->DadosRet.TituloRet;
    EXPECT_EQ(t.Vencimento, EncodeDate(2024, 12, 31));
    EXPECT_EQ(t.ValorDocumento, Currency(10.5));
    EXPECT_EQ(t.NossoNumeroCorrespondente, QStringLiteral("89"));
    EXPECT_EQ(t.Carteira, QStringLiteral("17"));
    // The text "x" is not a date; it is read as 0 and does not stop the query.
    EXPECT_EQ(l.GetObject(1)->DadosRet.TituloRet.Vencimento, 0);

    ws.Filtro().SetindicadorSituacao(isbNenhum);
    EXPECT_TRUE(Mensagem([&] { Boleto->Enviar(); })
                    .contains(QStringLiteral("TBoletoW_BancoBrasil_API Obrigatório informar o indicadorSituacao")));
}

TEST_F(BancoBrasilAPI, ConsultaDetalhadaSemCorpoEEstados)
{
    Boleto->Configuracoes().WebService().SetOperacao(tpConsultaDetalhe);
    struct Caso {
        int Estado;
        int Baixa;
        const char *Texto;
    };
    // State 7 takes its text from two fields: with write-off type 1 it names the reason, and with
    // type 0 it stays the plain "BAIXADO".
    const Caso kCasos[] = {{7, 1, "BAIXADO POR SOLICITACAO"}, {7, 0, "BAIXADO"}, {80, 0, "EM PROCESSAMENTO (ESTADO TRANSITÓRIO"}};
    for (const Caso &c : kCasos) {
        // The title number is part of the path in this query, which is why the address ends with a
        // wildcard.
        Fake->Operacao(QStringLiteral("/cobrancas/v2/boletos/*"), 200,
                       QStringLiteral(R"({"textoCodigoBarrasTituloCobranca":"00191100000000150750000001234567000000008917",)"
                                      R"("codigoEstadoTituloCobranca":%1,"codigoTipoBaixaTitulo":%2,)"
                                      R"("dataVencimentoTituloCobranca":"10.04.2025","valorOriginalTituloCobranca":150.75})")
                           .arg(c.Estado)
                           .arg(c.Baixa)
                           .toUtf8());
        Boleto->ListadeBoletos().Clear();
        NovoTitulo();
        EXPECT_TRUE(Boleto->Enviar());
        const TFakeBanco::TRequisicao r = Fake->Recebidas().last();
        EXPECT_EQ(r.Metodo, QStringLiteral("GET"));
        EXPECT_TRUE(r.Corpo.isEmpty());
        // The title goes in the path as its full 20-digit number, and the convenio in the query
        // string.
        EXPECT_EQ(r.Caminho, QStringLiteral("/cobrancas/v2/boletos/00012345670000000089?gw-dev-app-key=") + kKeyUser +
                                 QStringLiteral("&numeroConvenio=1234567"));
        const TDOZuBoletoRetornoWS &ret = Boleto->ListadeBoletos().GetObject(0)->RetornoWeb();
        EXPECT_EQ(ret.DadosRet.TituloRet.EstadoTituloCobranca, QString::fromUtf8(c.Texto));
        // No "id": "000" and 17 digits of the barcode from position 26.
        EXPECT_EQ(ret.DadosRet.IDBoleto.NossoNum, QStringLiteral("00012345670000000089"));
        EXPECT_EQ(ret.DadosRet.TituloRet.ValorDocumento, Currency(150.75));
    }
}

TEST_F(BancoBrasilAPI, OperacoesNaoOferecidas)
{
    NovoTitulo();
    // The refusal is raised when the request is built, so Corpo is enough to see it and nothing is
    // sent.
    for (TOperacao o : {tpCancelar, tpTicket}) {
        Boleto->Configuracoes().WebService().SetOperacao(o);
        EXPECT_EQ(Mensagem([&] { Corpo(Boleto->ListadeBoletos().GetObject(0)); }),
                  QStringLiteral("TBoletoW_BancoBrasil_APIOperação %1 nao Implementado para este Banco")
                      .arg(OperacaoToStr(o)));
    }
}

TEST_F(BancoBrasilAPI, SemTokenNadaSaiComBearerVazio)
{
    RegistrarComo(201, kRegistrado);
    // This handler leaves the token empty. Once it is set, Enviar relies on it and does not turn
    // to the bank for a token, so the send stops with an error and the server sees no request.
    Boleto->OnPrecisaAutenticar = [](QString &, TDateTime &) {};
    NovoTitulo();
    EXPECT_TRUE(Mensagem([&] { Boleto->Enviar(); }).contains(QStringLiteral("Erro ao gerar token")));
    EXPECT_EQ(Fake->Http().Quantidade(), 0);
}

TEST_F(BancoBrasilAPI, NovoTokenForcado)
{
    QString lToken;
    TDateTime lValidade = 0;
    // The same empty handler as in the test above, but a direct call to GerarTokenAutenticacao
    // goes to the bank regardless and returns the token the server issued.
    Boleto->OnPrecisaAutenticar = [](QString &, TDateTime &) {};
    EXPECT_TRUE(Boleto->GerarTokenAutenticacao(lToken, lValidade));
    EXPECT_EQ(Fake->Tokens(), QStringList{lToken});
    EXPECT_GT(lValidade, Now());
}

TEST_F(BancoBrasilAPI, FalhaDeTransporteRegistradaELevantada)
{
    // Points the service at a port where nothing listens, so the connection is refused before any
    // HTTP answer exists. 10061 is the Windows socket code for that, and it appears both in the
    // exception and in the log.
    EnderecosBoletoWS::Definir(EnderecosBoletoWS::kBBApi, tawsHomologacao,
                               QStringLiteral("https://127.0.0.1:%1").arg(TFakeHttpServer::PortaFechada()));
    NovoTitulo();
    const QString m = Mensagem([&] { Boleto->Enviar(); });
    EXPECT_TRUE(m.startsWith(QStringLiteral("Erro: 10061"))) << m.toStdString();
    const QString lLog = TextoDosLogs();
    EXPECT_TRUE(lLog.contains(QStringLiteral("Falha Envio: TBoletoWS")));
    EXPECT_TRUE(lLog.contains(QStringLiteral("Mensagem Falha Envio: 10061")));
}

// The second Add of "z" replaces 1 with 2.5 but keeps its place at the front. AddPair leaves out
// an empty text and a zero, so "vazio" and "zero" are absent. Quotes are escaped, and amounts are
// written with a point and no trailing zeros.
TEST(TDOZuJSONObject, OrdemPresencaENumeros)
{
    TDOZuJSONObject j;
    j.Add(QStringLiteral("z"), 1).Add(QStringLiteral("a"), QStringLiteral("x\"y")).AddPair(QStringLiteral("vazio"), QString());
    j.AddPair(QStringLiteral("zero"), qint64(0)).Add(QStringLiteral("z"), Currency(2.5)).Add(QStringLiteral("m"), Currency(-0.01));
    EXPECT_EQ(j.ToJSON(), QStringLiteral(R"({"z":2.5,"a":"x\"y","m":-0.01})"));
}

}  // namespace
