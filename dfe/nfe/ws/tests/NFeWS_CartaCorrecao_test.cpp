/*
 * Puts letters in the CartaCorrecao holder, sends them with EnviarCartaCorrecao and compares the
 * holder, the EventoNFe batch and the message the fake received. The tests cover two accepted
 * letters, an empty holder and a refused batch. Failures are read as text through MensagemDe,
 * where an empty text stands for a call that raised nothing.
 */
#include <gtest/gtest.h>

#include "NFeWS_AmbienteServicos.h"
#include "TCartaCorrecao.h"

// Correction letters: the holder's letters become the component's batch as teCCe events and
// go to the fake SEFAZ of the document's state, each coming back with its own protocol.

using namespace NFeWSServicos;

namespace {

// Appends a letter to the holder, starting from the sample event and overriding its sequence and
// text. The returned reference lets a test alter the letter in place before sending.
TInfEvento &NovaCarta(TAmbienteServicos &A, int ASeq, const QString &ACorrecao)
{
    TInfEvento &e = A.NFe->CartaCorrecao().CCe().Evento.New().InfEvento;
    NFeEvAmostras::Preencher(e, teCCe);
    e.nSeqEvento = ASeq;
    e.detEvento.xCorrecao = ACorrecao;
    return e;
}

} // namespace

TEST(NFeWSCartaCorrecao, CartasViramEventosCCeCadaUmComSeuProtocolo)
{
    TAmbienteServicos a;
    // Whatever the batch held before is replaced, and the holder's type does not matter.
    NFeEvAmostras::Preencher(a.NFe->EventoNFe().Evento.New().InfEvento, teCancelamento);
    NovaCarta(a, 1, QStringLiteral("Onde se le Rua A, leia-se Rua B.")).tpEvento = teNaoMapeado;
    TInfEvento &segunda = NovaCarta(a, 2, QStringLiteral("Onde se le CFOP 5102, leia-se CFOP 5405."));
    // Two overrides with opposite outcomes: the version must be copied to the batch, while the
    // production environment set next must give way to the configured one.
    segunda.versaoEvento = QStringLiteral("1.00");
    segunda.tpAmb = taProducao;

    const QString erro = NFeWS::MensagemDe([&] { a.NFe->EnviarCartaCorrecao(31); });
    ASSERT_EQ(erro, QString()) << a.Servicos.Problemas().join(QStringLiteral("\n")).toStdString();
    EXPECT_EQ(a.Servicos.Problemas(), QStringList());
    EXPECT_EQ(a.Servicos.CaminhosEvento(), QStringList{QString::fromLatin1(TFakeSefazServicos::kEventoUF)});

    const QByteArray msg = a.Servicos.Mensagens(TFakeSefazServicos::kEventoUF).value(0);
    // Two occurrences in the first message show that both letters went in one batch; 110111, the
    // type of the cancellation placed there earlier, must be gone.
    EXPECT_EQ(msg.count("<tpEvento>110110</tpEvento>"), 2) << msg.constData();
    EXPECT_FALSE(msg.contains("110111"));
    EXPECT_TRUE(msg.contains("<idLote>31</idLote>"));

    const TInfEventoCollection &lote = a.NFe->EventoNFe().Evento;
    const TInfEventoCollection &cartas = a.NFe->CartaCorrecao().CCe().Evento;
    ASSERT_EQ(lote.Count(), 2);
    // Being a set, it would collapse two equal protocols into one, and the size check after the
    // loop would fail.
    QSet<QString> protocolos;
    for (int i = 0; i < lote.Count(); ++i) {
        const TInfEvento &e = lote.Items(i).InfEvento;
        const TInfEvento &c = cartas.Items(i).InfEvento;
        EXPECT_EQ(e.tpEvento, teCCe);
        EXPECT_EQ(e.chNFe, c.chNFe);
        EXPECT_EQ(e.CNPJ, c.CNPJ);
        EXPECT_EQ(e.dhEvento, c.dhEvento);
        EXPECT_EQ(e.nSeqEvento, c.nSeqEvento);
        EXPECT_EQ(e.versaoEvento, c.versaoEvento);
        EXPECT_EQ(e.detEvento.xCorrecao, c.detEvento.xCorrecao);
        EXPECT_EQ(e.detEvento.xCondUso(), c.detEvento.xCondUso());
        // The environment is the configured one, as for every event sent.
        EXPECT_EQ(e.tpAmb, taHomologacao);
        const TRetInfEvento &r = lote.Items(i).RetInfEvento;
        EXPECT_EQ(r.cStat, 135);
        EXPECT_EQ(r.tpEvento, teCCe);
        // Ties each answer to its own letter: item 0 must carry sequence 1 and item 1 sequence 2.
        EXPECT_EQ(r.nSeqEvento, c.nSeqEvento);
        EXPECT_EQ(r.nProt.size(), 15);
        protocolos << r.nProt;
        EXPECT_TRUE(QFileInfo::exists(r.NomeArquivo)) << r.NomeArquivo.toStdString();
    }
    EXPECT_EQ(protocolos.size(), 2);
    // The holder keeps the letters as the caller wrote them.
    EXPECT_EQ(cartas.Items(0).InfEvento.tpEvento, teNaoMapeado);
}

TEST(NFeWSCartaCorrecao, SemCartasEsvaziaOLoteENadaEnvia)
{
    TAmbienteServicos a;
    NFeEvAmostras::Preencher(a.NFe->EventoNFe().Evento.New().InfEvento, teCancelamento);
    // The cancellation left in the batch must be neither sent nor kept: after the error the batch
    // is empty and the fake has received no call.
    EXPECT_EQ(NFeWS::MensagemDe([&] { a.NFe->EnviarCartaCorrecao(32); }),
              QStringLiteral("ERRO: Nenhum Evento adicionado ao Lote"));
    EXPECT_EQ(a.NFe->EventoNFe().Evento.Count(), 0);
    EXPECT_EQ(a.Sefaz.Quantidade(), 0);
}

TEST(NFeWSCartaCorrecao, CartaRecusadaReportaOMotivoDoLote)
{
    TAmbienteServicos a;
    // The refusal is for the batch as a whole, so its reason becomes the error and the letter's
    // own answer stays unfilled, with cStat 0.
    a.Servicos.CStatLoteEvento = 491;
    NovaCarta(a, 1, QStringLiteral("Onde se le Rua A, leia-se Rua B."));
    EXPECT_EQ(NFeWS::MensagemDe([&] { a.NFe->EnviarCartaCorrecao(33); }), QStringLiteral("Rejeicao: Lote recusado"));
    EXPECT_EQ(a.NFe->EventoNFe().Evento.Items(0).RetInfEvento.cStat, 0);
}
