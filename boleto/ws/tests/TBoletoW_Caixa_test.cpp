/*
 * Checks the SOAP requests that TBoletoW_Caixa writes and the answers it reads, with a local fake
 * server in the bank's place. The fixture points the production address at that server and freezes
 * the clock, so dates and hashes come out the same on every run. Some tests ask the writer for its
 * text directly; others call Boleto->Enviar() and then look at the request the fake received and
 * at the fields filled in the title's RetornoWeb(). For the second kind the fake's answer has to
 * be registered before the send, and the operation has to be set on WS() before the text is built.
 */
#include "BoletoWSTeste.h"
#include "GoldenBoletoWS.h"

#include <QCryptographicHash>

#include "boleto/ws/bancos/TBoletoW_Caixa.h"
#include "enums/TStringFiltro.h"

namespace {

// A registration answer with the oddities the reader has to accept: the prefix of SERVICO_SAIDA is
// not declared, and COD_RETORNO and ORIGEM_RETORNO occur twice, once for the service and once
// inside CONTROLE_NEGOCIAL. The outer message is MSG_RETORNO and the inner one MENSAGENS/RETORNO,
// and they land in different fields of the return.
const QByteArray kRespostaInclusao =
    "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body>"
    "<manutencaocobrancabancaria:SERVICO_SAIDA xmlns:sibar_base=\"http://caixa.gov.br/sibar\">"
    "<sibar_base:HEADER><VERSAO>3.0</VERSAO><OPERACAO>INCLUI_BOLETO</OPERACAO><UNIDADE>0012</UNIDADE>"
    "<DATA_HORA>20250310101500</DATA_HORA></sibar_base:HEADER>"
    "<COD_RETORNO>0</COD_RETORNO><ORIGEM_RETORNO>MANUTENCAO_COBRANCA_BANCARIA</ORIGEM_RETORNO>"
    "<MSG_RETORNO>(0) OPERACAO EFETUADA</MSG_RETORNO>"
    "<DADOS><CONTROLE_NEGOCIAL><ORIGEM_RETORNO>SIGCB</ORIGEM_RETORNO><COD_RETORNO>0</COD_RETORNO>"
    "<MENSAGENS><RETORNO>(0) OPERACAO EFETUADA</RETORNO></MENSAGENS></CONTROLE_NEGOCIAL>"
    "<INCLUI_BOLETO><CODIGO_BARRAS>10491000000001507512345614000000000000089</CODIGO_BARRAS>"
    "<LINHA_DIGITAVEL>10491234556140000000000000089100000000015075</LINHA_DIGITAVEL>"
    "<NOSSO_NUMERO>14000000000000089</NOSSO_NUMERO><URL>https://boletoonline.caixa/89</URL></INCLUI_BOLETO>"
    "</DADOS></manutencaocobrancabancaria:SERVICO_SAIDA></soapenv:Body></soapenv:Envelope>";

// Fixture whose helpers leave the operation to the test: a test that needs something other than
// the starting one sets it through WS() before it calls Dados, Writer or Enviar.
class CaixaSOAP : public TBoletoWSTeste {
protected:
    void SetUp() override
    {
        // The base goes first because the lines below already use its Fake and NovoBoleto.
        TBoletoWSTeste::SetUp();
        // Only the production address is given. Homologation stays without one, and
        // RecusasAntesDeEnviar depends on that to get its error.
        EnderecosBoletoWS::Definir(EnderecosBoletoWS::kCaixaSoap, tawsProducao, Fake->Url());
        Boleto = NovoBoleto(cobCaixaEconomica);
        Boleto->Cedente().SetCodigoCedente(QStringLiteral("1234567"));
        // The clock is replaced by a fixed moment, from which the requests take DATA_HORA: 10
        // March 2025 at 10:15:00 becomes 20250310101500.
        Boleto->Agora = [] { return EncodeDateTime(2025, 3, 10, 10, 15, 0, 0); };
        WS().SetAmbiente(tawsProducao);
    }
    TDOZuWebService &WS() { return Boleto->Configuracoes().WebService(); }
    // The static_cast is valid only because SetBanco has just chosen Caixa on this same ws.
    // Callers keep ws in scope for as long as they use the returned pointer.
    TBoletoW_Caixa *Writer(TBoletoWS &ws, TDOZuTitulo *t)
    {
        ws.SetBanco(cobCaixaEconomica);
        ws.Writer()->SetTitulo(t);
        return static_cast<TBoletoW_Caixa *>(ws.Writer());
    }
    // Generates the request text without sending anything. The TBoletoWS lives only for this call,
    // which is fine since the result is a QString returned by value.
    QString Dados(TDOZuTitulo *t)
    {
        TBoletoWS ws(Boleto.get());
        return Writer(ws, t)->GerarRemessa();
    }
};

// Pins the text that is hashed: beneficiary code, "14" plus the number padded to 15 digits, due
// date as ddmmyyyy, value in cents with 15 digits, and the CNPJ. With 1234.50 due on 10 April
// 2025, date and value give 10042025 followed by 000000000123450.
TEST_F(CaixaSOAP, HashDeAutenticacao)
{
    TDOZuTitulo *t = NovoTitulo(89);
    t->SetValorDocumento(Currency(1234.5));
    TBoletoWS ws(Boleto.get());
    TBoletoW_Caixa *w = Writer(ws, t);
    const QString lTexto = w->TextoAutenticacao();
    EXPECT_EQ(lTexto, QStringLiteral("1234567") + QStringLiteral("14") + t->NossoNumero().rightJustified(15, u'0') +
                          QStringLiteral("10042025000000000123450") + QStringLiteral("11222333000181"));
    // The hash is the SHA-256 of the Latin-1 bytes, and the Base64 is taken from the raw digest,
    // not from its hexadecimal form.
    EXPECT_EQ(w->CalcularAutenticacao(),
              QString::fromLatin1(QCryptographicHash::hash(lTexto.toLatin1(), QCryptographicHash::Sha256).toBase64()));
    // The text depends on the operation. A write-off has zeros where the due date and the value
    // stood, so the hash has to be calculated again after this change and must match the one in
    // the request.
    WS().SetOperacao(tpBaixa);
    EXPECT_TRUE(w->TextoAutenticacao().contains(QStringLiteral("00000000000000000000000")));
    const QString d = w->GerarRemessa();
    EXPECT_TRUE(d.contains(QStringLiteral("<AUTENTICACAO>") + w->CalcularAutenticacao() + QStringLiteral("</AUTENTICACAO>")));
    EXPECT_TRUE(d.contains(QStringLiteral("<BAIXA_BOLETO><CODIGO_BENEFICIARIO>1234567</CODIGO_BENEFICIARIO><NOSSO_NUMERO>14")));
}

TEST_F(CaixaSOAP, CamposDoTitulo)
{
    // One row of the table: Preparar changes a default title, then the request must hold each
    // fragment of Contem and none of NaoContem. The absent fragments matter as much, as in a
    // change request, which carries neither the payer's CPF nor the issue date or currency.
    struct Caso {
        const char *Nome;
        TOperacao Operacao;
        std::function<void(TDOZuTitulo &)> Preparar;
        QStringList Contem;
        QStringList NaoContem;
    };
    const Caso kCasos[] = {
        {"inclusao_cpf", tpInclui, [](TDOZuTitulo &t) { t.SetValorDocumento(Currency(1234.5)); },
         {"<VALOR>1234.50</VALOR>", "<CPF>11144477735</CPF>", "<DATA_EMISSAO>2025-03-10</DATA_EMISSAO>",
          "<CODIGO_MOEDA>9</CODIGO_MOEDA>", "<TIPO_ESPECIE>02</TIPO_ESPECIE>", "<VERSAO>3.0</VERSAO>",
          "<DATA_HORA>20250310101500</DATA_HORA>", "<USUARIO_SERVICO>cliente-teste-zelnar</USUARIO_SERVICO>"},
         {"HIBRIDO", "VALOR_IOF"}},
        {"devolver_30", tpInclui,
         [](TDOZuTitulo &t) {
             // With a code of not protesting, the write-off date decides the action after the due
             // date: 30 days later gives DEVOLVER with 030.
             t.SetCodigoNegativacao(cnNaoProtestar);
             t.SetDataBaixa(t.Vencimento() + 30);
         },
         {"<POS_VENCIMENTO><ACAO>DEVOLVER</ACAO><NUMERO_DIAS>030</NUMERO_DIAS></POS_VENCIMENTO>"}, {}},
        {"protestar", tpInclui,
         [](TDOZuTitulo &t) {
             // Here the days come from DiasDeProtesto instead of a date, again padded to three
             // digits: 5 becomes 005.
             t.SetCodigoNegativacao(cnProtestarCorrido);
             t.SetDiasDeProtesto(5);
         },
         {"<ACAO>PROTESTAR</ACAO><NUMERO_DIAS>005</NUMERO_DIAS>"}, {}},
        {"alteracao_sem_documento", tpAltera, [](TDOZuTitulo &) {},
         {"<ALTERA_BOLETO><CODIGO_BENEFICIARIO>1234567</CODIGO_BENEFICIARIO><TITULO>"},
         {"<CPF>", "DATA_EMISSAO", "CODIGO_MOEDA"}},
        {"desconto_nao_conceder", tpInclui,
         [](TDOZuTitulo &t) {
             // The type wins over the value: although 2 is set as discount, the group is written
             // empty.
             t.SetTipoDesconto(tdNaoConcederDesconto);
             t.SetValorDesconto(Currency(2));
         },
         {"<DESCONTOS></DESCONTOS>"}, {"<DESCONTO>"}},
        {"juros_taxa", tpInclui,
         [](TDOZuTitulo &t) {
             // A monthly rate goes out as PERCENTUAL with four decimals, so 1 becomes 1.0000.
             t.SetCodigoMoraJuros(cjTaxaMensal);
             t.SetValorMoraJuros(1);
             t.SetDataMoraJuros(EncodeDate(2025, 4, 11));
         },
         {"<JUROS_MORA><TIPO>TAXA_MENSAL</TIPO><DATA>2025-04-11</DATA><PERCENTUAL>1.0000</PERCENTUAL></JUROS_MORA>"}, {}},
    };
    for (const Caso &c : kCasos) {
        WS().SetOperacao(c.Operacao);
        // Starts each case from a list holding just its own title, so nothing set by an earlier
        // Preparar remains.
        Boleto->ListadeBoletos().Clear();
        TDOZuTitulo *t = NovoTitulo(89);
        c.Preparar(*t);
        const QString d = Dados(t);
        for (const QString &s : c.Contem)
            EXPECT_TRUE(d.contains(s)) << c.Nome << ": " << s.toStdString() << "\n" << d.toStdString();
        for (const QString &s : c.NaoContem)
            EXPECT_FALSE(d.contains(s)) << c.Nome << ": " << s.toStdString();
    }
}

TEST_F(CaixaSOAP, PixHibrido)
{
    // The PIX indicator alone turns the registration into a hybrid one and raises the layout from
    // 3.0 to 3.2.
    Boleto->Cedente().CedenteWS().SetIndicadorPix(true);
    const QString d = Dados(NovoTitulo(89));
    EXPECT_TRUE(d.contains(QStringLiteral("<VERSAO>3.2</VERSAO>")));
    EXPECT_TRUE(d.contains(QStringLiteral("<TIPO>HIBRIDO</TIPO>")));
    // Read after the request was generated: the configuration must show the same version as the
    // header that was written.
    EXPECT_EQ(WS().VersaoDF(), QStringLiteral("3.2"));
}

TEST_F(CaixaSOAP, RegistraELeResposta)
{
    // The route has to exist before Enviar, which makes the request and reads the answer in the
    // same call.
    Fake->Operacao(QStringLiteral("/sibar/ManutencaoCobrancaBancaria/Boleto/Externo"), 200, kRespostaInclusao, false);
    TDOZuTitulo *t = NovoTitulo(89);
    EXPECT_TRUE(Boleto->Enviar());
    const TFakeBanco::TRequisicao r = Fake->Recebidas().last();
    // The quotation marks are part of the header's value, as SOAP 1.1 asks.
    EXPECT_EQ(r.Header(QStringLiteral("SOAPAction")), QStringLiteral("\"INCLUI_BOLETO\""));
    const QString lEnvelope = QString::fromUtf8(r.Corpo);
    // Comparing from the first character also proves that no XML declaration comes before the
    // envelope. The rest, which varies with the title, is left to the comparison with files
    // further down.
    EXPECT_TRUE(lEnvelope.startsWith(QStringLiteral(
        "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body>"
        "<manutencaocobrancabancaria:SERVICO_ENTRADA xmlns:manutencaocobrancabancaria=\"http://caixa.gov.br/sibar/"
        "manutencao_cobranca_bancaria/boleto/externo\" xmlns:sib=\"http://caixa.gov.br/sibar\"><sib:HEADER>")))
        << lEnvelope.toStdString();
    const TDOZuBoletoRetornoWS &ret = t->RetornoWeb();
    EXPECT_EQ(ret.CodRetorno, QStringLiteral("0"));
    EXPECT_EQ(ret.MsgRetorno, QStringLiteral("(0) OPERACAO EFETUADA"));
    EXPECT_EQ(ret.Header.Versao, QStringLiteral("3.0"));  // "sibar_base:" read as no prefix
    // UNIDADE came as 0012, so the leading zeros are dropped on reading.
    EXPECT_EQ(ret.Header.Agencia(), QStringLiteral("12"));
    EXPECT_EQ(ret.DadosRet.ControleNegocial.Retorno, QStringLiteral("(0) OPERACAO EFETUADA"));
    EXPECT_EQ(ret.DadosRet.IDBoleto.NossoNum, QStringLiteral("14000000000000089"));
    EXPECT_EQ(ret.DadosRet.IDBoleto.URL, QStringLiteral("https://boletoonline.caixa/89"));
}

TEST_F(CaixaSOAP, RecusasAntesDeEnviar)
{
    NovoTitulo(89);
    // The fixture defined no address for this environment, so the send must stop with an
    // exception.
    WS().SetAmbiente(tawsHomologacao);
    try {
        Boleto->Enviar();
        // FAIL() returns from the test, so a send that raises nothing cannot pass unnoticed.
        FAIL();
    } catch (const Exception &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Erro: A URL Homologação não foi definida para o metodo"));
    }
    // Back to a valid environment, otherwise the missing address could hide the refusal of the
    // operation tested next.
    WS().SetAmbiente(tawsProducao);
    WS().SetOperacao(tpConsulta);
    try {
        Boleto->Enviar();
        FAIL();
    } catch (const Exception &E) {
        EXPECT_TRUE(E.Message().contains(QStringLiteral("Metodo tpConsulta nao Implementado utilizar tpConsultaDetalhe.")));
    }
    // Counted after both attempts: the refusals must come before a single request leaves.
    EXPECT_EQ(Fake->Http().Quantidade(), 0);
}

TEST_F(CaixaSOAP, SituacoesDaConsulta)
{
    struct Caso {
        const char *Situacao;
        const char *Codigo;
    };
    // The comparison ignores case, as "em aberto" shows, and a situation not recognised gives an
    // empty code instead of an error.
    const Caso kCasos[] = {{"LIQUIDADO NO CARTORIO", "10"}, {"em aberto", "01"}, {"TITULO JA PAGO NO DIA", "06"},
                           {"BAIXA POR ESTORNO", "07"},     {"qualquer", ""}};
    for (const Caso &c : kCasos)
        EXPECT_EQ(TRetornoEnvio_Caixa::CodigoEstadoTitulo(QString::fromUtf8(c.Situacao)), QString::fromUtf8(c.Codigo))
            << c.Situacao;

    // The detailed query goes to another path than registration, so it needs its own route. Its
    // answer carries both a rate and a value for interest and discount, to see which one the
    // reader picks.
    WS().SetOperacao(tpConsultaDetalhe);
    Fake->Operacao(QStringLiteral("/sibar/ConsultaCobrancaBancaria/Boleto"), 200,
                   "<soapenv:Envelope><soapenv:Body><SERVICO_SAIDA><COD_RETORNO>0</COD_RETORNO><DADOS><CONSULTA_BOLETO><TITULO>"
                   "<SITUACAO>LIQUIDADO NO CARTORIO</SITUACAO><VALOR>150.75</VALOR><DATA_VENCIMENTO>2025-04-10</DATA_VENCIMENTO>"
                   "<JUROS_MORA><TIPO>TAXA_MENSAL</TIPO><PERCENTUAL>1.5</PERCENTUAL><VALOR>9</VALOR></JUROS_MORA>"
                   "<DESCONTOS><DESCONTO><DATA>2025-04-01</DATA><VALOR>0</VALOR><PERCENTUAL>2.5</PERCENTUAL></DESCONTO></DESCONTOS>"
                   "<FICHA_COMPENSACAO><MENSAGENS><MENSAGEM>um</MENSAGEM><MENSAGEM>dois</MENSAGEM><MENSAGEM>tres</MENSAGEM>"
                   "<MENSAGEM>quatro</MENSAGEM></MENSAGENS></FICHA_COMPENSACAO>"
                   "</TITULO></CONSULTA_BOLETO></DADOS></SERVICO_SAIDA></soapenv:Body></soapenv:Envelope>",
                   false);
    TDOZuTitulo *t = NovoTitulo(89);
    EXPECT_TRUE(Boleto->Enviar());
    const TDOZuBoletoTituloRet &r = t->RetornoWeb().DadosRet.TituloRet;
    EXPECT_EQ(r.CodigoEstadoTituloCobranca, QStringLiteral("10"));
    EXPECT_EQ(r.ValorDocumento, Currency(150.75));
    EXPECT_EQ(r.Vencimento, EncodeDate(2025, 4, 10));
    EXPECT_EQ(r.CodigoMoraJuros, cjTaxaMensal);
    // The type TAXA_MENSAL makes the reader take PERCENTUAL, 1.5, and ignore the 9 in VALOR.
    EXPECT_EQ(r.ValorMoraJuros, Currency(1.5));
    // VALOR is zero in the answer, so the discount comes from PERCENTUAL, and the code next to it
    // has to say that 2.5 is a percentage.
    EXPECT_EQ(r.ValorDesconto, Currency(2.5));
    EXPECT_EQ(r.CodigoDesconto, cdPercentual);
    // Repeated MENSAGEM elements must be added in order, not overwrite one another; index 3 is the
    // fourth.
    EXPECT_EQ(r.Mensagem.Count(), 4);
    EXPECT_EQ(r.Mensagem.Strings(3), QStringLiteral("quatro"));
}

// A title with every group of the request filled.
void Completar(TDOZuTitulo &t)
{
    t.SetAceite(atNao);
    t.SetCodigoMoraJuros(cjValorDia);
    // Interest and fine start on 11 April, the day after the due date, and the discount below ends
    // on the 5th. The expected files hold these dates, so a change here means changing them too.
    t.SetDataMoraJuros(EncodeDate(2025, 4, 11));
    t.SetValorMoraJuros(0.05);
    t.SetCodigoNegativacao(cnProtestarCorrido);
    t.SetDiasDeProtesto(5);
    t.Sacado().SetPessoa(pFisica);
    TDOZuSacadoAvalista &a = t.Sacado().SacadoAvalista();
    a.SetPessoa(pJuridica);
    // Given with punctuation on purpose, as a user would type it.
    a.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    a.SetNomeAvalista(QStringLiteral("Avalista Comercial Ltda"));
    t.SetPercentualMulta(2);
    t.SetDataMulta(EncodeDate(2025, 4, 11));
    t.SetTipoDesconto(tdValorFixoAteDataInformada);
    t.SetValorDesconto(Currency(5));
    t.SetDataDesconto(EncodeDate(2025, 4, 5));
    t.Mensagem().Add(QStringLiteral("Nao receber apos 30 dias"));
    t.SetInstrucao1(QStringLiteral("Referente ao pedido 89"));
    t.SetTipoPagamento(tpNao_Aceita_Valor_Divergente);
}

// What the bank received, against the bodies written by hand from the bank's layout.
TEST_F(CaixaSOAP, EnvelopesRecebidosIguaisAosEsperados)
{
    // Ties each operation to its path, its SOAPAction and the file with the expected body. Query
    // and maintenance use different paths.
    struct Caso {
        TOperacao Operacao;
        const char *Caminho;
        const char *Acao;
        const char *Arquivo;
    };
    const Caso kCasos[] = {
        {tpInclui, "/sibar/ManutencaoCobrancaBancaria/Boleto/Externo", "INCLUI_BOLETO", "caixa-inclusao.xml"},
        {tpAltera, "/sibar/ManutencaoCobrancaBancaria/Boleto/Externo", "ALTERA_BOLETO", "caixa-alteracao.xml"},
        {tpBaixa, "/sibar/ManutencaoCobrancaBancaria/Boleto/Externo", "BAIXA_BOLETO", "caixa-baixa.xml"},
        {tpConsultaDetalhe, "/sibar/ConsultaCobrancaBancaria/Boleto", "CONSULTA_BOLETO", "caixa-consulta.xml"},
    };
    // Both routes give the registration answer, whatever the operation. Only the requests are
    // under test here, which is why the result of Enviar is not checked below.
    Fake->Operacao(QStringLiteral("/sibar/ManutencaoCobrancaBancaria/Boleto/Externo"), 200, kRespostaInclusao, false);
    Fake->Operacao(QStringLiteral("/sibar/ConsultaCobrancaBancaria/Boleto"), 200, kRespostaInclusao, false);
    for (const Caso &c : kCasos) {
        SCOPED_TRACE(c.Arquivo);
        WS().SetOperacao(c.Operacao);
        Boleto->ListadeBoletos().Clear();
        // A new title per operation, since the answer to the former send was written into the
        // former title.
        Completar(*NovoTitulo(89));
        Boleto->Enviar();
        const TFakeBanco::TRequisicao r = Fake->Recebidas().last();
        EXPECT_EQ(r.Caminho, QLatin1String(c.Caminho));
        EXPECT_EQ(r.Header(QStringLiteral("SOAPAction")), u'"' + QLatin1String(c.Acao) + u'"');
        EsperarIgualAoArquivo(QLatin1String(c.Arquivo), QString::fromUtf8(r.Corpo));
    }
}

// The envelope written straight into its text is byte for byte the one the fiscal
// writer builds, over titles that walk every branch and every text rule.
TEST_F(CaixaSOAP, EscritaDiretaIgualAoGerador)
{
    // The texts cover an empty field, repeated spaces, accents with the XML special characters, a
    // line break and a name beyond 40 characters.
    const QString kTextos[] = {QString(), QStringLiteral("  Joao   da  Silva "), QStringLiteral("Açaí & Cia <Ltda> \"SA\" 'x'"),
                               QStringLiteral("Rua\r\nNova"), QStringLiteral("NOME MUITO LONGO QUE PASSA DE QUARENTA CARACTERES DO CAMPO")};
    // The documents vary in length around the 11 digits of a CPF and the 14 of a CNPJ, with and
    // without punctuation.
    const QString kDocumentos[] = {QString(), QStringLiteral("123"), QStringLiteral("111.444.777-35"),
                                   QStringLiteral("11.222.333/0001-81"), QStringLiteral("1234567890123456"),
                                   QStringLiteral("123456789012")};
    // Values such as 0.005 and 0.125 fall on a rounding half, where two ways of formatting would
    // most easily disagree; zero, a negative and a very large one are there as well.
    const double kValores[] = {0, 0.005, 1234.5, 99999999.99, 0.125, 1.23456, -12.5, 0.07, 922337203685.4775};
    const TOperacao kOperacoes[] = {tpInclui, tpAltera, tpBaixa, tpConsultaDetalhe};
    int lComparados = 0;
    // Each field is derived from i with its own remainder, so the mixtures vary while the run
    // stays repeatable: the number in a failure message is enough to rebuild that title.
    for (int i = 0; i < 480; ++i) {
        Boleto->Cedente().CedenteWS().SetIndicadorPix(i % 7 == 0);
        Boleto->Cedente().CedenteWS().SetClientID(i % 5 == 0 ? QString() : kClientID);
        WS().SetOperacao(kOperacoes[i % 4]);
        Boleto->ListadeBoletos().Clear();
        TDOZuTitulo &t = *NovoTitulo(i * 4391);
        t.SetNumeroDocumento(kTextos[i % 5]);
        t.SetSeuNumero(kTextos[(i + 1) % 5]);
        t.SetEspecieDoc(i % 2 ? QStringLiteral("dm") : QStringLiteral("XYZ"));
        t.SetAceite(i % 2 ? atSim : atNao);
        t.SetValorDocumento(Currency(kValores[i % 9]));
        t.SetValorAbatimento(Currency(kValores[(i + 2) % 9]));
        t.SetValorIOF(Currency(kValores[(i + 3) % 9]));
        // The day stays between 1 and 28, valid in February too. Zero stands for a date that was
        // not given, here and in the dates below.
        t.SetDataDocumento(i % 9 == 0 ? 0 : EncodeDate(2025, 1 + i % 12, 1 + i % 28));
        t.SetCodigoMoraJuros(TDOZuCodigoJuros(i % 5));
        t.SetDataMoraJuros(i % 4 == 0 ? 0 : t.Vencimento() + 1);
        t.SetValorMoraJuros(kValores[(i + 4) % 9]);
        t.SetCodigoNegativacao(TDOZuCodigoNegativacao(i % 4));
        t.SetDiasDeProtesto(i % 40);
        // A third of the titles get a write-off date, from the due date itself up to 87 days
        // later.
        t.SetDataBaixa(i % 3 == 0 ? t.Vencimento() + i % 90 : 0);
        t.Sacado().SetPessoa(i % 2 ? pFisica : pJuridica);
        t.Sacado().SetCNPJCPF(kDocumentos[i % 6]);
        t.Sacado().SetNomeSacado(kTextos[(i + 2) % 5]);
        t.Sacado().SetLogradouro(kTextos[(i + 3) % 5]);
        t.Sacado().SetBairro(kTextos[(i + 4) % 5]);
        t.Sacado().SetCEP(i % 2 ? QStringLiteral("80010000") : QString());
        t.Sacado().SacadoAvalista().SetCNPJCPF(kDocumentos[(i + 1) % 6]);
        t.Sacado().SacadoAvalista().SetNomeAvalista(kTextos[i % 5]);
        t.Sacado().SacadoAvalista().SetPessoa(i % 3 ? pFisica : pJuridica);
        t.SetPercentualMulta(kValores[(i + 1) % 9]);
        t.SetMultaValorFixo(i % 2 == 0);
        t.SetDataMulta(i % 5 == 0 ? 0 : t.Vencimento() + 2);
        t.SetTipoDesconto(TDOZuTipoDesconto(i % 8));
        t.SetValorDesconto(Currency(kValores[i % 9]));
        t.SetDataDesconto(t.Vencimento() - 5);
        // The shifts of 3 and 6 over eight types keep the three discounts of a title different
        // from one another: for i = 0 they are types 0, 3 and 6.
        t.SetTipoDesconto2(TDOZuTipoDesconto((i + 3) % 8));
        t.SetValorDesconto2(Currency(kValores[(i + 5) % 9]));
        t.SetTipoDesconto3(TDOZuTipoDesconto((i + 6) % 8));
        t.SetValorDesconto3(Currency(kValores[(i + 1) % 9]));
        for (int m = 0; m < i % 3; ++m)
            t.Mensagem().Add(kTextos[(i + m) % 5]);
        t.SetInstrucao1(kTextos[(i + 1) % 5]);
        t.SetInstrucao2(kTextos[(i + 2) % 5]);
        t.SetQtdePagamentoParcial(i % 4);
        t.SetTipoPagamento(TTipo_Pagamento(i % 4));
        t.SetValorMinPagamento(Currency(i % 6 == 0 ? 10 : 0));
        t.SetPercentualMaxPagamento(Currency(kValores[i % 9]));

        // A new TBoletoWS per title, so the first envelope is written before the switch to the
        // generator is made.
        TBoletoWS ws(Boleto.get());
        TBoletoW_Caixa *w = Writer(ws, &t);
        const QString lDireta = w->GerarEnvelope();
        // Same writer and same title, with only this switch changed, so a difference can come only
        // from the way of writing.
        w->SetEscritaPorGerador(true);
        const QString lGerador = w->GerarEnvelope();
        // ASSERT stops at the first difference instead of printing hundreds of pairs of envelopes.
        ASSERT_EQ(lDireta, lGerador) << "titulo " << i;
        ++lComparados;
    }
    EXPECT_EQ(lComparados, 480);
}

TEST(SemDeclaracaoXML, TiraSoAPrimeiraDeclaracao)
{
    // What is removed is the first complete <? ... ?> wherever it stands, whether or not it is
    // named xml. A loose question mark does not count as its start or end, a second declaration
    // stays, and one never closed leaves the text unchanged.
    const std::pair<const char *, const char *> kCasos[] = {
        {"", ""},
        {"<a/>", "<a/>"},
        {"<?xml version=\"1.0\"?><a/>", "<a/>"},
        {"<a>?</a><?pi x?>", "<a>?</a>"},
        {"?<b><?x?></b><?y?>", "?<b></b><?y?>"},
        {"<a><?sem fim", "<a><?sem fim"},
        {"<?", "<?"},
    };
    for (const auto &[lEntrada, lEsperado] : kCasos)
        EXPECT_EQ(SemDeclaracaoXML(QString::fromUtf8(lEntrada)), QString::fromUtf8(lEsperado)) << lEntrada;
}

// A number of 17 characters (the bank's own, as answered) enters the hash whole and is
// written as "14" and its first 15 characters.
TEST_F(CaixaSOAP, NossoNumeroDe17Caracteres)
{
    TDOZuTitulo *t = NovoTitulo(89);
    // A number of zero counts as not given, which makes the writer take the one the bank returned,
    // set on the next line.
    t->SetNossoNumero(QStringLiteral("0"));
    t->RetornoWeb().DadosRet.TituloRet.NossoNumero = QStringLiteral("14000000000000089");
    TBoletoWS ws(Boleto.get());
    TBoletoW_Caixa *w = Writer(ws, t);
    // The beneficiary code 1234567 is followed directly by the 17 characters, with no further "14"
    // in front.
    EXPECT_TRUE(w->TextoAutenticacao().startsWith(QStringLiteral("123456714000000000000089")));
    const QString d = w->GerarRemessa();
    EXPECT_TRUE(d.contains(QStringLiteral("<NOSSO_NUMERO>14140000000000000</NOSSO_NUMERO>"))) << d.toStdString();
}

}  // namespace
