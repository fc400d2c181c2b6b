/*
 * Sends events through the component to the fake authority and inspects both ends. The
 * parameterised test takes one event type at a time from a table that pairs it with the expected
 * destination, while the plain tests cover batches, refusals, limits and routing by settings. Each
 * test builds its own environment, adds events with NovoEvento and calls EnviarEvento, so no state
 * passes from one to another. What arrived is read from the fake's recorded problems, messages and
 * paths; what came back is read from each collection item's RetInfEvento and from the files on
 * disk.
 */
#include <gtest/gtest.h>

#include "NFeWS_AmbienteServicos.h"

// Event sending end to end: every type signed, checked against the official schemas and
// registered by the fake SEFAZ at the authority its type goes to, then kept as a processed
// event whose signature still verifies.

using namespace NFeWSServicos;

namespace {

// Names the expected destination of an event in the table below; Caminho turns it into the fake's
// address.
enum TAutoridade { UF, AN, SVRS };

// One row of the parameterised test. The name becomes part of the test's name, so it holds only
// ASCII letters and digits and must be unique.
struct CasoEvento {
    const char *nome;
    TDOZuTipoEvento tipo;
    TAutoridade autoridade;
};

// A type added here needs sample data in NFeEvAmostras and a detail schema the fake can find.
// teVinculoPgto is absent because a test below expects it to be refused before sending.
const CasoEvento kCasos[] = {
    {"CCe", teCCe, UF},
    {"Cancelamento", teCancelamento, UF},
    {"CancSubst", teCancSubst, UF},
    {"PedProrrog1", tePedProrrog1, UF},
    {"PedProrrog2", tePedProrrog2, UF},
    {"CanPedProrrog1", teCanPedProrrog1, UF},
    {"CanPedProrrog2", teCanPedProrrog2, UF},
    {"ManifConfirmacao", teManifDestConfirmacao, AN},
    {"ManifCiencia", teManifDestCiencia, AN},
    {"ManifDesconhecimento", teManifDestDesconhecimento, AN},
    {"ManifOperNaoRealizada", teManifDestOperNaoRealizada, AN},
    {"EPEC", teEPECNFe, AN},
    {"ComprEntrega", teComprEntregaNFe, AN},
    {"CancComprEntrega", teCancComprEntregaNFe, AN},
    {"AtorInteressado", teAtorInteressadoNFe, AN},
    {"InsucessoEntrega", teInsucessoEntregaNFe, SVRS},
    {"CancInsucessoEntrega", teCancInsucessoEntregaNFe, SVRS},
    {"ConcFinanceira", teConcFinanceira, SVRS},
    {"CancConcFinanceira", teCancConcFinanceira, SVRS},
    {"CancGenerico", teCancGenerico, SVRS},
    {"PagIntegLibCredPresAdq", tePagIntegLibCredPresAdq, SVRS},
    {"ImporALCZFM", teImporALCZFM, SVRS},
    {"PerecFornecedor", tePerecPerdaRouboFurtoTranspContratFornec, SVRS},
    {"FornecNaoRealizPagAntec", teFornecNaoRealizPagAntec, SVRS},
    {"AtualizacaoDataPrevisaoEntrega", teAtualizacaoDataPrevisaoEntrega, SVRS},
    {"SolicApropCredPres", teSolicApropCredPres, SVRS},
    {"DestItemConsPessoal", teDestItemConsPessoal, SVRS},
    {"PerecAdquirente", tePerecPerdaRouboFurtoTranspContratAqu, SVRS},
    {"AceiteDebito", teAceiteDebitoApuracaoNotaCredito, SVRS},
    {"ImobilizacaoItem", teImobilizacaoItem, SVRS},
    {"SolicApropCredCombustivel", teSolicApropCredCombustivel, SVRS},
    {"SolicApropCredBensServicos", teSolicApropCredBensServicos, SVRS},
    {"TransfCredIBSSucessao", teManifPedTransfCredIBSSucessao, SVRS},
    {"TransfCredCBSSucessao", teManifPedTransfCredCBSSucessao, SVRS},
};

// GoogleTest finds this by the argument's type and prints the case's name in a failure instead of
// the struct's raw bytes.
void PrintTo(const CasoEvento &C, std::ostream *os) { *os << C.nome; }

const char *Caminho(TAutoridade A)
{
    return A == UF ? TFakeSefazServicos::kEventoUF : A == AN ? TFakeSefazServicos::kEventoAN
                                                             : TFakeSefazServicos::kEventoSVRS;
}

// Adds an event to the component's own collection and returns a reference into it, so a change
// made through the result before EnviarEvento goes into what is sent.
TInfEvento &NovoEvento(TAmbienteServicos &A, TDOZuTipoEvento ATipo)
{
    TInfEvento &e = A.NFe->EventoNFe().Evento.New().InfEvento;
    NFeEvAmostras::Preencher(e, ATipo);
    return e;
}

class NFeWSEvento : public testing::TestWithParam<CasoEvento> {};

} // namespace

TEST_P(NFeWSEvento, RegistradoNaAutoridadeComProcEventoAssinado)
{
    const CasoEvento &C = GetParam();
    TAmbienteServicos a;
    TInfEvento &e = NovoEvento(a, C.tipo);
    ASSERT_TRUE(a.NFe->EnviarEvento(7));
    EXPECT_EQ(a.Servicos.Problemas(), QStringList());
    // Exactly one entry is expected: one accepted request, at one address. The fake adds a path
    // only after the request has passed its schema and signature checks.
    EXPECT_EQ(a.Servicos.CaminhosEvento(), QStringList{QString::fromLatin1(Caminho(C.autoridade))});

    const TInfEventoCollectionItem &item = a.NFe->EventoNFe().Evento.Items(0);
    EXPECT_EQ(item.RetInfEvento.cStat, 135);
    // The fake numbers protocols from 135250000000000 plus a counter, so the first is
    // 135250000000001, which has 15 digits.
    EXPECT_EQ(item.RetInfEvento.nProt.size(), 15);
    // 54 characters: "ID", 6 digits of event type, 44 of access key and 2 of sequence.
    EXPECT_EQ(e.id.size(), 54);

    // The processed event: valid, its signature intact, saved under the event's Id.
    const QString arquivo = item.RetInfEvento.NomeArquivo;
    // mid(2) drops the "ID" prefix, leaving 52 digits for the file name.
    EXPECT_EQ(QFileInfo(arquivo).fileName(), e.id.mid(2) + QStringLiteral("-procEventoNFe.xml"));
    const QByteArray proc = TAmbienteServicos::Ler(arquivo);
    // Stops here on a missing file, since the checks below would only report confusing tool errors
    // for an empty text.
    ASSERT_FALSE(proc.isEmpty());
    EXPECT_EQ(ErrosSchema(proc, QStringLiteral("procEventoNFe_v1.00.xsd")), QString());
    // The signature covers infEvento, so this fails if wrapping the event with its answer or
    // saving it altered the signed content.
    EXPECT_EQ(ErrosAssinatura(proc, QStringLiteral("infEvento")), QString());
    EXPECT_TRUE(item.RetInfEvento.XML.startsWith(QLatin1String("<?xml")));
    EXPECT_EQ(a.NFe->Status(), stIdle);
}

INSTANTIATE_TEST_SUITE_P(Tipos, NFeWSEvento, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// Two events of one document in one batch: each is checked against its own detail schema,
// and each keeps its own protocol and file.
TEST(NFeWSEventoLote, EventosDaMesmaChaveGuardamCadaUmSeuProtocolo)
{
    TAmbienteServicos a;
    NovoEvento(a, teCCe);
    // Same type and same key as the letter before it, so the sequence number is what tells the two
    // apart.
    NovoEvento(a, teCCe).nSeqEvento = 2;
    NovoEvento(a, teCancelamento);
    ASSERT_TRUE(a.NFe->EnviarEvento(8));
    EXPECT_EQ(a.Servicos.Problemas(), QStringList());

    const TInfEventoCollection &ev = a.NFe->EventoNFe().Evento;
    // Sets drop duplicates, so a size of 3 below means that three events got three different
    // values.
    QSet<QString> protocolos, arquivos;
    for (const TInfEventoCollectionItem &i : ev) {
        EXPECT_EQ(i.RetInfEvento.cStat, 135);
        // The answer must be paired by type and sequence as well as by key, since the key is the
        // same in all three.
        EXPECT_EQ(i.RetInfEvento.tpEvento, i.InfEvento.tpEvento);
        EXPECT_EQ(i.RetInfEvento.nSeqEvento, i.InfEvento.nSeqEvento);
        protocolos << i.RetInfEvento.nProt;
        arquivos << i.RetInfEvento.NomeArquivo;
        EXPECT_TRUE(i.RetInfEvento.XML.contains(i.InfEvento.id));
    }
    EXPECT_EQ(protocolos.size(), 3);
    EXPECT_EQ(arquivos.size(), 3);
    // Routed by the first event: the correction letter goes to the document's state.
    EXPECT_EQ(a.Servicos.CaminhosEvento(), QStringList{QString::fromLatin1(TFakeSefazServicos::kEventoUF)});
}

// Operator text is escaped before signing; the body never carries an XML declaration.
TEST(NFeWSEventoLote, TextoEscapadoAntesDeAssinarESemDeclaracaoNoCorpo)
{
    TAmbienteServicos a;
    NovoEvento(a, teCCe).detEvento.xCorrecao = QStringLiteral("Onde se le \"A & B\" <sic>, leia-se C & D");
    ASSERT_TRUE(a.NFe->EnviarEvento(9));
    EXPECT_EQ(a.Servicos.Problemas(), QStringList());
    // value(0) yields an empty text when nothing arrived, so the expectation fails instead of
    // reading out of range.
    const QByteArray msg = a.Servicos.Mensagens(TFakeSefazServicos::kEventoUF).value(0);
    EXPECT_TRUE(msg.contains("A &amp; B")) << msg.constData();
    EXPECT_FALSE(msg.contains("<?xml"));
    const QByteArray envelope = a.Sefaz.Ultima().Envelope;
    // One declaration is accepted only at the very start of the envelope; any further one would
    // come from the event inside the body.
    EXPECT_EQ(envelope.count("<?xml"), envelope.startsWith("<?xml") ? 1 : 0);
}

TEST(NFeWSEventoLote, LoteRecusadoNaoPareiaNemGravaEReportaOMotivo)
{
    TAmbienteServicos a;
    // The fake adds per-event results only for batch status 128, so this answer carries a status
    // and a reason and no retEvento.
    a.Servicos.CStatLoteEvento = 491;
    NovoEvento(a, teCCe);
    const QString erro = NFeWS::MensagemDe([&] { a.NFe->EnviarEvento(10); });
    EXPECT_EQ(erro, QStringLiteral("Rejeicao: Lote recusado"));
    EXPECT_EQ(a.NFe->WebServices().EnvEvento().cStat(), 491);
    // Zero is the untouched value: no result was paired with the event.
    EXPECT_EQ(a.NFe->EventoNFe().Evento.Items(0).RetInfEvento.cStat, 0);
    EXPECT_EQ(a.Todos(QStringLiteral("eventos")), QStringList());
}

TEST(NFeWSEventoLote, EventoRecusadoDentroDoLoteFicaSemProcEvento)
{
    TAmbienteServicos a;
    // The match includes the "<" of the closing tag, so sequence 2 is refused but 20 would not be.
    // The second event gets 573 and no protocol.
    a.Servicos.CStatEvento = [](const QByteArray &e) { return e.contains("<nSeqEvento>2<") ? 573 : 135; };
    NovoEvento(a, teCCe);
    NovoEvento(a, teCCe).nSeqEvento = 2;
    // The call still succeeds, because the batch itself was processed; a refusal inside it shows
    // only in that event's own status.
    ASSERT_TRUE(a.NFe->EnviarEvento(11));
    const TInfEventoCollection &ev = a.NFe->EventoNFe().Evento;
    EXPECT_EQ(ev.Items(0).RetInfEvento.cStat, 135);
    EXPECT_EQ(ev.Items(1).RetInfEvento.cStat, 573);
    EXPECT_TRUE(ev.Items(1).RetInfEvento.XML.isEmpty());
    EXPECT_EQ(a.Todos(QStringLiteral("eventos")).size(), 1);
}

TEST(NFeWSEventoLote, TipoSemSchemaNaoEEnviado)
{
    TAmbienteServicos a;
    NovoEvento(a, teVinculoPgto);
    const QString erro = NFeWS::MensagemDe([&] { a.NFe->EnviarEvento(12); });
    // This prefix names the event message; the next test's prefix names the event's data, so the
    // two refusals can be told apart.
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Falha na validação da Mensagem do Evento: "))) << erro.toStdString();
    EXPECT_EQ(a.Servicos.CaminhosEvento(), QStringList());
}

TEST(NFeWSEventoLote, DetalheInvalidoNaoEEnviado)
{
    TAmbienteServicos a;
    // Five characters, where the cancellation's schema asks for at least 15.
    NovoEvento(a, teCancelamento).detEvento.xJust = QStringLiteral("curta");
    const QString erro = NFeWS::MensagemDe([&] { a.NFe->EnviarEvento(13); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Falha na validação dos dados do Evento: "))) << erro.toStdString();
    EXPECT_EQ(a.Sefaz.Quantidade(), 0);
}

TEST(NFeWSEventoLote, LimitesDoLote)
{
    TAmbienteServicos a;
    EXPECT_EQ(NFeWS::MensagemDe([&] { a.NFe->EnviarEvento(1); }), QStringLiteral("ERRO: Nenhum Evento adicionado ao Lote"));
    // 21 events, one above the limit, with sequences 1 to 21 so that no two are alike. The call
    // with an empty collection had to come before this loop.
    for (int i = 0; i < 21; ++i)
        NovoEvento(a, teCCe).nSeqEvento = i + 1;
    EXPECT_EQ(NFeWS::MensagemDe([&] { a.NFe->EnviarEvento(1); }),
              QStringLiteral("ERRO: Conjunto de Eventos transmitidos (máximo de 20) excedido. Quantidade atual: 21"));
}

// The settings also route: a contingency form sends the document's events to its authority,
// and the financial conciliation of an NFC-e issuer stays in the key's state.
TEST(NFeWSEventoRota, ContingenciaEModeloDaConfiguracao)
{
    {
        TAmbienteServicos a;
        // The table sends this same type to the UF address; only the emission form differs here.
        // The catalogue's SVC-RS section points to the SVRS event address.
        a.NFe->Configuracoes().Geral().SetFormaEmissao(teSVCRS);
        NovoEvento(a, teCancelamento);
        ASSERT_TRUE(a.NFe->EnviarEvento(20));
        EXPECT_EQ(a.Servicos.CaminhosEvento(), QStringList{QString::fromLatin1(TFakeSefazServicos::kEventoSVRS)});
    }
    {
        // For an NF-e the table expects this type at SVRS; the model given to the environment is
        // what changes the route.
        TAmbienteServicos a(moNFCe);
        NovoEvento(a, teConcFinanceira);
        ASSERT_TRUE(a.NFe->EnviarEvento(21));
        EXPECT_EQ(a.Servicos.CaminhosEvento(), QStringList{QString::fromLatin1(TFakeSefazServicos::kEventoUF)});
    }
}
