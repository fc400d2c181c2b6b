/*
 * Checks the XML that TEventoNFe writes for a batch of events, the alerts it collects on the way
 * and the file names it gives. Most tests add a prefilled event with Novo, change a few fields,
 * call Gerar and search the text and the alert list. Changes must come before Gerar, which works
 * from the state of the batch at that moment. Author choice, type details and file names are
 * driven by tables, where a new row is a new test. The clock and the time zone mode are fixed for
 * the XML tests so that dates come out the same on any machine.
 */
#include <gtest/gtest.h>

#include <functional>

#include "NFeEvAmostras.h"
#include "TEventoNFe.h"
#include "dznAuxiliar.h"

// The event request writer: envelope, identifier, author, dates, alerts, the details of
// each type and the file names.

namespace {

using namespace NFeEvAmostras;

std::string S(const QString &ATexto) { return ATexto.toStdString(); }

// The clock is replaced per batch through Agora, but the time zone mode belongs to a configuration
// shared by the whole process, which is why it is set before and put back after each test.
class NFeEvEnvio : public testing::Test {
protected:
    void SetUp() override
    {
        // In this mode the offset written after a date follows the state of the event and not the
        // machine running the tests.
        TimeZoneConfPadrao().SetModoDeteccao(tzPCN);
        Lote.Versao = QStringLiteral("1.00");
        Lote.Agora = [] { return EncodeDate(2025, 6, 10) + EncodeTime(9, 8, 7, 0); };
    }
    // The shared configuration outlives the fixture; without this, tests that run later in the
    // same process would inherit the fixed mode.
    void TearDown() override { TimeZoneConfPadrao().SetModoDeteccao(tzSistema); }

    // Returns a reference to the event inside the batch, so changes made through it show up in the
    // next Gerar.
    TInfEvento &Novo(TDOZuTipoEvento ATipo)
    {
        TInfEvento &E = Lote.Evento.New().InfEvento;
        Preencher(E, ATipo);
        return E;
    }
    // GerarXml returns true even when fields are missing or too long; such problems show up in the
    // alert list instead. A test that expects an exception calls GerarXml directly.
    QString Gerar()
    {
        EXPECT_TRUE(Lote.GerarXml());
        return Lote.XmlEnvio;
    }
    // Joined into one text so that a test can search for part of a message, or compare with "" to
    // require that there is none.
    QString Alertas() const { return Lote.ListaDeAlertas().join(QLatin1Char('\n')); }

    TEventoNFe Lote;
};

// A batch with no events is still written, with idLote 0 and without an XML declaration, and
// raises no alert.
TEST_F(NFeEvEnvio, LoteVazioSoTemIdLoteSemDeclaracaoNemQuebras)
{
    EXPECT_EQ(S(Gerar()), "<envEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><idLote>0</idLote></envEvento>");
    EXPECT_TRUE(Lote.ListaDeAlertas().isEmpty());
}

TEST_F(NFeEvEnvio, EnvelopeCompletoDeUmaCartaDeCorrecao)
{
    Lote.idLote = 7;
    Novo(teCCe);
    const QString Chave = NFeEvAmostras::Chave();
    // The text is cut right after %1 in the Id because Qt reads up to two digits in a place
    // marker: "%101" would be taken as marker 10 followed by a 1, and the key would not be
    // inserted there.
    EXPECT_EQ(S(Gerar()),
              S(QStringLiteral("<envEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><idLote>7</idLote>"
                               "<evento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\">"
                               "<infEvento Id=\"ID110110%1").arg(Chave)
                + QStringLiteral("01\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>12345678000195</CNPJ><chNFe>%1</chNFe>"
                                 "<dhEvento>2025-03-01T14:05:09-03:00</dhEvento><tpEvento>110110</tpEvento>"
                                 "<nSeqEvento>1</nSeqEvento><verEvento>1.00</verEvento><detEvento versao=\"1.00\">"
                                 "<descEvento>Carta de Correcao</descEvento>"
                                 "<xCorrecao>Onde se le Rua A, leia-se Rua B.</xCorrecao><xCondUso>")
                      .arg(Chave)
                + kCondicaoUsoCCe + QStringLiteral("</xCondUso></detEvento></infEvento></evento></envEvento>")));
    // 54 is "ID" (2) plus the event type (6), the key (44) and the sequence (2).
    EXPECT_EQ(Lote.Evento.Items(0).InfEvento.id.size(), 54);
    EXPECT_EQ(S(Alertas()), "");
}

// The limit of 20 is inclusive, and passing it does not cut the batch: all 21 events are written
// and one alert is raised.
TEST_F(NFeEvEnvio, VinteUmEventosGeramUmAlertaDeOcorrencias)
{
    for (int i = 0; i < 20; ++i)
        Novo(teManifDestCiencia);
    Gerar();
    EXPECT_EQ(S(Alertas()), "");
    Novo(teManifDestCiencia);
    // The trailing space makes the search match the opening tag with its attributes and not the
    // closing one.
    EXPECT_EQ(Gerar().count(QStringLiteral("<evento ")), 21);
    EXPECT_EQ(S(Alertas()), "TAG:%TAGNIVEL% ID:#1/evento() - Número de ocorrências maior que o máximo permitido - Máximo 20.");
}

// The identifier takes just the digits of the key, while the chNFe tag repeats the field as given,
// prefix included. Two digits is a minimum width for the sequence, not a cut: 100 stays "100",
// which makes the identifier one character longer than usual. Size alerts are expected for the key
// and the sequence, but none for an invalid key or for the identifier.
TEST_F(NFeEvEnvio, IdentificadorUsaOsDigitosDaChaveESequenciaDeDoisDigitos)
{
    TInfEvento &E = Novo(teCCe);
    E.chNFe = QStringLiteral("NFe") + Chave();
    E.nSeqEvento = 100;
    const QString Xml = Gerar();
    EXPECT_EQ(S(E.id), S(QStringLiteral("ID110110") + Chave() + QStringLiteral("100")));
    EXPECT_TRUE(Xml.contains(QStringLiteral("<chNFe>NFe") + Chave() + QStringLiteral("</chNFe>")));
    EXPECT_TRUE(Alertas().contains(QStringLiteral("ID:HP12/chNFe(Chave do DFe) - Tamanho maior que o máximo permitido")));
    EXPECT_TRUE(Alertas().contains(QStringLiteral("ID:HP15/nSeqEvento() - Tamanho maior")));
    EXPECT_FALSE(Alertas().contains(QStringLiteral("Chave de NF-e inválida")));
    EXPECT_FALSE(Alertas().contains(QStringLiteral("HP07")));
}

TEST_F(NFeEvEnvio, OrgaoGravadoOuDaChaveEscolheOFusoDoEstado)
{
    Novo(teManifDestCiencia).SetcOrgao(13);   // AM: one hour behind SP
    // No cOrgao is set here, so the 35 is worked out from the key. Both events keep the local time
    // 14:05:09 and differ in the offset alone.
    Novo(teManifDestCiencia);
    const QString Xml = Gerar();
    EXPECT_TRUE(Xml.contains(QStringLiteral("<cOrgao>13</cOrgao>"))) << S(Xml);
    EXPECT_TRUE(Xml.contains(QStringLiteral("<dhEvento>2025-03-01T14:05:09-04:00</dhEvento>")));
    EXPECT_TRUE(Xml.contains(QStringLiteral("<cOrgao>35</cOrgao>")));
    EXPECT_TRUE(Xml.contains(QStringLiteral("<dhEvento>2025-03-01T14:05:09-03:00</dhEvento>")));
    // The derived value is used for writing but not stored, so an event without its own cOrgao can
    // still be told apart afterwards.
    EXPECT_EQ(Lote.Evento.Items(1).InfEvento.cOrgaoGravado(), 0);
}

struct CasoAutor {
    const char *nome;
    TDOZuTipoEvento tipo;
    const char *CNPJ;
    int serie;           // 0: no key
    const char *esperado;
    const char *alerta;  // part of an expected alert, or ""
};

// The second and third rows share the same number and series 920: a correction letter drops the
// three leading zeros and writes an 11-digit CPF, while a manifestation keeps all 14 digits as
// CNPJ and gets an alert. With an empty CNPJ the author comes from the key, and with no key either
// an empty CPF tag is written and reported.
const CasoAutor kAutores[] = {
    {"cnpj_do_emitente", teCCe, "12.345.678/0001-95", 1, "<CNPJ>12345678000195</CNPJ>", ""},
    {"cpf_em_serie_de_pessoa_fisica", teCCe, "00052998224725", 920, "<CPF>52998224725</CPF>", ""},
    {"manifestacao_mantem_cnpj", teManifDestCiencia, "00052998224725", 920, "<CNPJ>00052998224725</CNPJ>",
     "ID:HP10/CNPJ(CNPJ(MF)) - Conteúdo inválido"},
    {"sem_cnpj_usa_a_chave", teCCe, "", 1, "<CNPJ>12345678000195</CNPJ>", ""},
    {"sem_cnpj_nem_chave", teCCe, "", 0, "<CPF></CPF>", "ID:HP11/CPF(CPF) - Nenhum valor informado"},
};

// NFeEvEnvio already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class NFeEvAutor : public NFeEvEnvio, public testing::WithParamInterface<CasoAutor> {};

TEST_P(NFeEvAutor, EscolheCNPJOuCPF)
{
    const CasoAutor &C = GetParam();
    TInfEvento &E = Novo(C.tipo);
    E.CNPJ = QString::fromUtf8(C.CNPJ);
    E.chNFe = C.serie ? Chave(55, 123, C.serie) : QString();
    const QString Xml = Gerar();
    EXPECT_TRUE(Xml.contains(QString::fromUtf8(C.esperado))) << S(Xml);
    // A row without an alert requires that neither CNPJ nor CPF is mentioned; alerts about other
    // fields do not fail it, such as one about the empty key.
    if (*C.alerta)
        EXPECT_TRUE(Alertas().contains(QString::fromUtf8(C.alerta))) << S(Alertas());
    else
        EXPECT_FALSE(Alertas().contains(QStringLiteral("CNPJ")) || Alertas().contains(QStringLiteral("CPF")))
            << S(Alertas());
}

// The row's nome becomes part of the test name, so it must be unique in the table and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Autores, NFeEvAutor, testing::ValuesIn(kAutores),
                         [](const auto &info) { return std::string(info.param.nome); });

// A zero TDateTime stands for 30 December 1899, so writing it as it is would give a plausible but
// false date. The event date is taken from Agora instead and stored back in the event, so the
// object and the XML agree.
TEST_F(NFeEvEnvio, DataNaoInformadaEhODoRelogioNuncaDe1899)
{
    TInfEvento &E = Novo(teCancelamento);
    E.dhEvento = 0;
    const QString Xml = Gerar();
    EXPECT_TRUE(Xml.contains(QStringLiteral("<dhEvento>2025-06-10T09:08:07-03:00</dhEvento>"))) << S(Xml);
    EXPECT_FALSE(Xml.contains(QStringLiteral("1899")));
    EXPECT_EQ(E.dhEvento, Lote.Agora());
}

// Unlike the event date, a missing date in the details is not filled from the clock. A required
// one is written as an empty tag with an alert, and an optional one is left out.
TEST_F(NFeEvEnvio, DataObrigatoriaDoDetalheNaoInformadaFicaVaziaComAlerta)
{
    TDetEvento &D = Novo(teComprEntregaNFe).detEvento;
    D.dhEntrega = 0;
    TDetEvento &I = Novo(teInsucessoEntregaNFe).detEvento;
    I.dhHashTentativaEntrega = 0;
    const QString Xml = Gerar();
    EXPECT_FALSE(Xml.contains(QStringLiteral("1899")));
    EXPECT_TRUE(Xml.contains(QStringLiteral("<dhEntrega></dhEntrega>")));
    EXPECT_TRUE(Alertas().contains(QStringLiteral("ID:HP23/dhEntrega(Data de emissão) - Nenhum valor informado")));
    EXPECT_FALSE(Xml.contains(QStringLiteral("dhHashTentativaEntrega")));   // optional: left out
}

TEST_F(NFeEvEnvio, AcentosVoltamAoValorDoChamadorDepoisDeCadaEvento)
{
    // The order matters: this type keeps the accents in its text, and the correction letter after
    // it must lose them again. With the two swapped, a setting left changed by the first event
    // would go unnoticed.
    Novo(teAtorInteressadoNFe);
    Novo(teCCe).detEvento.xCorrecao = QStringLiteral("Correção do endereço de entrega");
    const QString Xml = Gerar();
    EXPECT_TRUE(Xml.contains(QStringLiteral("O emitente ou destinatário da NF-e")));
    EXPECT_TRUE(Xml.contains(QStringLiteral("<xCorrecao>Correcao do endereco de entrega</xCorrecao>"))) << S(Xml);
    EXPECT_TRUE(Lote.Opcoes()->RetirarAcentos);

    // Repeated with the option off, to show that the caller's own value is put back and not a
    // fixed true.
    Lote.Opcoes()->RetirarAcentos = false;
    Gerar();
    EXPECT_FALSE(Lote.Opcoes()->RetirarAcentos);
}

// The zero date forces a call to Agora, which throws while the event is being written. The accent
// option must be back at the caller's value even when the writer is left through an exception.
TEST_F(NFeEvEnvio, AcentosVoltamMesmoQuandoOEventoFalha)
{
    Novo(teImobilizacaoItem).dhEvento = 0;
    Lote.Agora = []() -> TDateTime { throw Exception(QStringLiteral("relógio parado")); };
    EXPECT_THROW(Lote.GerarXml(), Exception);
    EXPECT_TRUE(Lote.Opcoes()->RetirarAcentos);
}

// The text holds a closing xJust tag of its own, which must come out as content and not end the
// element early. Double quotes stay as they are, since element text does not need them escaped.
// Reading the result back must give the starting text again.
TEST_F(NFeEvEnvio, TextosSaoEscapadosEVoltamIguais)
{
    TInfEvento &E = Novo(teCancelamento);
    E.detEvento.xJust = QStringLiteral("Preco < custo & \"frete\" > 0</xJust><x>");
    const QString Xml = Gerar();
    EXPECT_TRUE(Xml.contains(QStringLiteral("<xJust>Preco &lt; custo &amp; \"frete\" &gt; 0&lt;/xJust&gt;&lt;x&gt;</xJust>")))
        << S(Xml);
    TEventoNFe Lido;
    ASSERT_TRUE(Lido.LerXMLFromString(Xml));
    EXPECT_EQ(S(Lido.Evento.Items(0).InfEvento.detEvento.xJust), S(E.detEvento.xJust));
}

// The URI decides whether a Signature is written; a DigestValue on its own is not enough. The
// element goes after infEvento, as its sibling and not inside it.
TEST_F(NFeEvEnvio, AssinaturaSoComURI)
{
    TInfEventoCollectionItem &Com = Lote.Evento.New();
    Preencher(Com.InfEvento, teCCe);
    Com.signature.URI = QStringLiteral("#ID1");
    Com.signature.DigestValue = QStringLiteral("abc=");
    TInfEventoCollectionItem &Sem = Lote.Evento.New();
    Preencher(Sem.InfEvento, teCCe);
    Sem.signature.DigestValue = QStringLiteral("abc=");
    const QString Xml = Gerar();
    EXPECT_EQ(Xml.count(QStringLiteral("<Signature ")), 1);
    EXPECT_TRUE(Xml.contains(QStringLiteral("</infEvento><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">")));
}

// A type with no details of its own gets no detEvento at all, not even an empty one.
TEST_F(NFeEvEnvio, TipoSemDetalheTerminaEmVerEvento)
{
    Novo(teVinculoPgto);
    const QString Xml = Gerar();
    EXPECT_TRUE(Xml.contains(QStringLiteral("<verEvento>1.00</verEvento></infEvento>"))) << S(Xml);
}

// ---------------------------------------------------------------- details of each type

struct CasoDetalhe {
    const char *nome;
    TDOZuTipoEvento tipo;
    // Runs on an event that Preencher has already filled, so a row states just what differs from
    // the sample.
    std::function<void(TInfEvento &)> ajuste;
    // Every fragment must appear in the XML. Longer fragments that span several tags also fix
    // their order.
    QStringList contem;
    // Plain substrings searched in the whole XML, so "xJust" rules out xJustMotivo as well.
    QStringList naoContem;
    QString alerta;   // part of one alert, or empty when none is expected
};

// Many rows come in pairs that show when a tag is required. A missing xJust is dropped for one
// manifestation type, but written empty with an alert for another. An EPEC with a key of model 65
// and no recipient loses dest and vST, while a recipient in UF "EX" gets idEstrangeiro, even if
// empty. Numbers show their fixed shape: attempt 2 becomes "002" and 1 becomes "1.0000". Masked
// documents are reduced to digits, and a ten-digit CPF is padded on the left to eleven.
const CasoDetalhe kDetalhes[] = {
    {"ciencia_so_descricao", teManifDestCiencia, [](TInfEvento &) {},
     {"<detEvento versao=\"1.00\"><descEvento>Ciencia da Operacao</descEvento></detEvento>"}, {}, {}},
    {"desconhecimento_sem_justificativa", teManifDestDesconhecimento, [](TInfEvento &E) { E.detEvento.xJust.clear(); },
     {}, {"xJust"}, {}},
    {"nao_realizada_sem_justificativa", teManifDestOperNaoRealizada, [](TInfEvento &E) { E.detEvento.xJust.clear(); },
     {"<xJust></xJust>"}, {}, "ID:HP20/xJust() - Nenhum valor informado"},
    {"cce_curta_e_com_quebra", teCCe, [](TInfEvento &E) { E.detEvento.xCorrecao = QStringLiteral("Curto\nDemais."); },
     {"<xCorrecao>Curto;Demais.</xCorrecao>"}, {}, "ID:HP20/xCorrecao() - Tamanho menor que o mínimo permitido [Curto"},
    {"cce_sem_condicao_de_uso", teCCe, [](TInfEvento &E) { E.detEvento = TDetEvento(); E.detEvento.xCorrecao = QStringLiteral("Texto de correcao longo"); },
     {"<xCondUso></xCondUso>"}, {}, "ID:HP20a/xCondUso() - Nenhum valor informado"},
    {"epec_nfe_estrangeiro", teEPECNFe,
     [](TInfEvento &E) { E.detEvento.dest = TDestinatario(); E.detEvento.dest.UF = QStringLiteral("EX"); },
     {"<dest><UF>EX</UF><idEstrangeiro></idEstrangeiro><vNF>1500.50</vNF><vICMS>180.06</vICMS><vST>0.00</vST></dest>"},
     {"<IE></IE>"}, "ID:HP30/idEstrangeiro() - Nenhum valor informado"},
    {"epec_nfce_sem_destinatario", teEPECNFe,
     [](TInfEvento &E) { E.chNFe = Chave(65); E.detEvento.dest = TDestinatario(); },
     {"</IE><vNF>1500.50</vNF><vICMS>180.06</vICMS></detEvento>"}, {"<dest>", "vST"}, {}},
    {"epec_cnpj_com_mascara", teEPECNFe, [](TInfEvento &) {},
     {"<dest><UF>RJ</UF><CNPJ>11222333000181</CNPJ><IE>12345678</IE>"}, {}, {}},
    {"epec_cpf", teEPECNFe, [](TInfEvento &E) { E.detEvento.dest.CNPJCPF = QStringLiteral("529.982.247-25"); },
     {"<CPF>52998224725</CPF>"}, {}, {}},
    {"ator_nao_informar", teAtorInteressadoNFe, [](TInfEvento &E) { E.detEvento.tpAutorizacao = taNaoInformar; },
     {}, {"tpAutorizacao", "xCondUso"}, {}},
    {"ator_nao_permite", teAtorInteressadoNFe, [](TInfEvento &E) { E.detEvento.tpAutorizacao = taNaoPermite; },
     {"<tpAutorizacao>0</tpAutorizacao></detEvento>"}, {"xCondUso"}, {}},
    {"ator_dois_autorizados_e_cpf_curto", teAtorInteressadoNFe,
     [](TInfEvento &E) { E.detEvento.autXML.New().CNPJCPF = QStringLiteral("5299822472"); },
     {"<autXML><CNPJ>11222333000181</CNPJ></autXML><autXML><CPF>05299822472</CPF></autXML>"}, {},
     "ID:#1/autXML() - Número de ocorrências maior que o máximo permitido - Máximo 1"},
    {"insucesso_tentativa_com_tres_digitos", teInsucessoEntregaNFe, [](TInfEvento &) {},
     {"<nTentativa>002</nTentativa><tpMotivo>4</tpMotivo><xJustMotivo>", "<latGPS>-23.500000</latGPS>"}, {}, {}},
    {"insucesso_recusa_sem_justificativa", teInsucessoEntregaNFe,
     [](TInfEvento &E) { E.detEvento.tpMotivo = tmRecusa; E.detEvento.nTentativa = 0; E.detEvento.latGPS = 0; },
     {"<tpMotivo>2</tpMotivo>"}, {"xJustMotivo", "nTentativa", "latGPS"}, {}},
    {"pagamento_so_recebedor", teConcFinanceira,
     [](TInfEvento &E) {
         // With the payer cleared, its CNPJ tag disappears. The receiver's CNPJ makes UFReceb
         // required, so that tag is written empty and reported.
         TdetPagCollectionItem &P = E.detEvento.detPag.Items(0);
         P.CNPJPag.clear();
         P.UFPag.clear();
         P.CNPJReceb = QStringLiteral("11222333000181");
     },
     {"<CNPJReceb>11222333000181</CNPJReceb><UFReceb></UFReceb>"}, {"CNPJPag", "tBand"},
     "ID:P29/UFReceb(UF do CNPJ do estabelecimento beneficiário do pagamento.) - Nenhum valor informado"},
    {"substituicao_chave_referenciada_invalida", teCancSubst,
     [](TInfEvento &E) { E.detEvento.chNFeRef = QString(44, QLatin1Char('1')); },
     {QStringLiteral("<chNFeRef>%1</chNFeRef>").arg(QString(44, QLatin1Char('1')))}, {},
     "ID:HP31/chNFeRef() - Chave de NF-e Refenciada inválida"},
    {"cancelamento_generico_sem_autor", teCancGenerico, [](TInfEvento &) {},
     {"<cOrgaoAutor>35</cOrgaoAutor><verAplic>Zelnar 1.0</verAplic><tpEventoAut>112110</tpEventoAut>"}, {"tpAutor"}, {}},
    {"quitacao_sempre_um", tePagIntegLibCredPresAdq, [](TInfEvento &) {}, {"<indQuitacao>1</indQuitacao>"}, {}, {}},
    {"aceite_de_debito_numero", teAceiteDebitoApuracaoNotaCredito, [](TInfEvento &) {},
     {"<indAceitacao>1</indAceitacao>"}, {}, {}},
    {"transferencia_nao_aceita", teManifPedTransfCredIBSSucessao,
     [](TInfEvento &E) { E.detEvento.indAceitacao = iaNaoAceite; }, {"<indAceitacao>0</indAceitacao>"}, {}, {}},
    {"previsao_de_entrega", teAtualizacaoDataPrevisaoEntrega, [](TInfEvento &) {},
     {"<dPrevEntrega>2025-07-15</dPrevEntrega>"}, {}, {}},
    {"previsao_de_entrega_vazia", teAtualizacaoDataPrevisaoEntrega, [](TInfEvento &E) { E.detEvento.dPrevEntrega = 0; },
     {"<dPrevEntrega></dPrevEntrega>"}, {}, "ID:P23/dPrevEntrega() - Nenhum valor informado"},
    {"credito_presumido_sem_codigo", teSolicApropCredPres,
     [](TInfEvento &E) {
         // Clearing the code and the amounts does not remove the group: cCredPres comes out empty
         // with an alert, and the percentage as 0.00.
         E.detEvento.gCredPres.Items(0).cCredPres = cpNenhum;
         E.detEvento.gCredPres.Items(0).gIBSCredPres = {};
     },
     {"<gCredPres nItem=\"1\"><vBC>100.00</vBC><gIBS><cCredPres></cCredPres><pCredPres>0.00</pCredPres>"}, {},
     "ID:P25a/cCredPres() - Nenhum valor informado"},
    {"consumo_pessoal_sem_referencia", teDestItemConsPessoal,
     [](TInfEvento &E) { E.detEvento.gConsumo.Items(0).DFeReferenciado = {}; },
     {"<DFeReferenciado><chaveAcesso></chaveAcesso><nItem>0</nItem></DFeReferenciado>"}, {},
     "ID:HP31/chaveAcesso() - Nenhum valor informado"},
    {"quantidade_e_valor_e_atributo", teImobilizacaoItem, [](TInfEvento &E) { E.detEvento.gImobilizacao.Items(0).nItem = 7; },
     {"<gImobilizacao nItem=\"7\"><vIBS>1.50</vIBS><vCBS>2.25</vCBS><gControleEstoque><qImobilizado>1.0000</qImobilizado>"},
     {}, {}},
    {"perecimento_do_fornecedor_valores_duas_vezes", tePerecPerdaRouboFurtoTranspContratFornec, [](TInfEvento &) {},
     {"<vIBS>1.50</vIBS><vCBS>2.25</vCBS><gControleEstoque><qPerecimento>2.5000</qPerecimento>"
      "<uPerecimento>KG</uPerecimento><vIBS>0.50</vIBS><vCBS>0.75</vCBS></gControleEstoque>"},
     {}, {}},
    {"legenda_com_acentos_mesmo_retirando", teImobilizacaoItem, [](TInfEvento &) {},
     {"<descEvento>Imobilização de Item</descEvento>"}, {}, {}},
    {"novecentos_e_noventa_e_um_itens", teSolicApropCredBensServicos,
     [](TInfEvento &E) {
         // The 990 new items are numbered 2 to 991 and come on top of what Preencher put there,
         // which takes the list over its limit of 990. The last item must still be written, next
         // to the alert.
         for (int i = 0; i < 990; ++i)
             E.detEvento.gCredito.New().nItem = i + 2;
     },
     {"<gCredito nItem=\"991\">"}, {}, "ID:#1/gCredito() - Número de ocorrências maior que o máximo permitido - Máximo 990"},
};

// GoogleTest finds this overload through the namespace of the type, so it has to stay beside the
// struct. Failures then show the row's name instead of a dump of its bytes.
void PrintTo(const CasoDetalhe &C, std::ostream *os) { *os << C.nome; }

class NFeEvDetalhe : public NFeEvEnvio, public testing::WithParamInterface<CasoDetalhe> {};

TEST_P(NFeEvDetalhe, EscreveOQueOTipoPede)
{
    const CasoDetalhe &C = GetParam();
    // The sample is filled first and adjusted second; the other way round, Preencher would
    // overwrite the row's changes.
    C.ajuste(Novo(C.tipo));
    const QString Xml = Gerar();
    for (const QString &T : C.contem)
        EXPECT_TRUE(Xml.contains(T)) << S(T) << "\n in " << S(Xml);
    for (const QString &T : C.naoContem)
        EXPECT_FALSE(Xml.contains(T)) << S(T) << "\n in " << S(Xml);
    // Stricter than the author test: a row without an alert must produce none at all, so the
    // sample data for its type has to be complete.
    if (C.alerta.isEmpty())
        EXPECT_EQ(S(Alertas()), "");
    else
        EXPECT_TRUE(Alertas().contains(C.alerta)) << S(Alertas());
}

INSTANTIATE_TEST_SUITE_P(Tipos, NFeEvDetalhe, testing::ValuesIn(kDetalhes),
                         [](const auto &info) { return std::string(info.param.nome); });

// ---------------------------------------------------------------- file names

struct CasoNome {
    const char *nome;
    TDOZuTipoEvento tipo;
    // Goes into the event as given, including the malformed values that must be refused.
    QString chave;
    QString esperado;   // empty: raises
    // Start of the expected message, read just when esperado is empty.
    const char *erro;
};

// The first three types are named after the batch number, 42, and the other named types after the
// key. An "NFe" prefix is accepted and dropped, but path characters are refused even when the
// digits around them form a valid key, as with the slash put after the 20th digit. The wrong-digit
// row adds 1 to the last digit modulo 10, so a 9 becomes 0 and the length stays right. The last
// row has a valid key and fails because its type has no file name.
const CasoNome kNomes[] = {
    {"cce_por_lote", teCCe, Chave(), QStringLiteral("42-cce.xml"), ""},
    {"substituicao_por_lote", teCancSubst, Chave(), QStringLiteral("42-can-eve.xml"), ""},
    {"manifestacao_por_lote", teManifDestOperNaoRealizada, Chave(), QStringLiteral("42-man-des.xml"), ""},
    {"epec_pela_chave", teEPECNFe, Chave(), Chave() + QStringLiteral("-ped-epec.xml"), ""},
    {"prorrogacao", tePedProrrog2, Chave(), Chave() + QStringLiteral("-ped-prorr.xml"), ""},
    {"cancela_prorrogacao", teCanPedProrrog1, Chave(), Chave() + QStringLiteral("-can-prorr.xml"), ""},
    {"entrega", teComprEntregaNFe, Chave(), Chave() + QStringLiteral("-comp-entr.xml"), ""},
    {"cancela_entrega", teCancComprEntregaNFe, Chave(), Chave() + QStringLiteral("-can-entr.xml"), ""},
    {"ator_com_prefixo_usa_os_digitos", teAtorInteressadoNFe, QStringLiteral("NFe") + Chave(),
     Chave() + QStringLiteral("-ator-inter.xml"), ""},
    {"chave_com_caminho_recusada", teComprEntregaNFe, QStringLiteral("../../") + Chave(), {},
     "Chave de acesso inválida para o nome do arquivo de Evento: ../../"},
    {"chave_com_barra_no_meio_recusada", teComprEntregaNFe, Chave().left(20) + QStringLiteral("/") + Chave().mid(20), {},
     "Chave de acesso inválida"},
    {"chave_com_digito_errado_recusada", teEPECNFe,
     Chave().left(43) + QString::number((Chave().right(1).toInt() + 1) % 10), {}, "Chave de acesso inválida"},
    {"tipo_sem_nome", teInsucessoEntregaNFe, Chave(), {}, "Obter nome do arquivo de Evento não Implementado!"},
};

void PrintTo(const CasoNome &C, std::ostream *os) { *os << C.nome; }

// Needs no fixture: nothing is written to XML, so neither the clock nor the time zone matters.
class NFeEvNomeArquivo : public testing::TestWithParam<CasoNome> {};

TEST_P(NFeEvNomeArquivo, SoComChaveValidada)
{
    const CasoNome &C = GetParam();
    TEventoNFe Lote;
    Lote.idLote = 42;
    // Just the key is set; the type that chooses the name is passed as an argument and not read
    // from the event.
    Lote.Evento.New().InfEvento.chNFe = C.chave;
    if (!C.esperado.isEmpty()) {
        EXPECT_EQ(S(Lote.ObterNomeArquivo(C.tipo)), S(C.esperado));
        return;
    }
    try {
        Lote.ObterNomeArquivo(C.tipo);
        // Reached when a name was returned for a row that must be refused; without it the test
        // would pass silently.
        ADD_FAILURE() << "no exception";
    } catch (const EventoException &e) {
        // Compares the beginning alone, because the message for a refused key goes on with the key
        // itself.
        EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8(C.erro))) << S(e.Message());
    }
}

INSTANTIATE_TEST_SUITE_P(Nomes, NFeEvNomeArquivo, testing::ValuesIn(kNomes),
                         [](const auto &info) { return std::string(info.param.nome); });

} // namespace
