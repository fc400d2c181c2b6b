/*
 * Queries the situation of a document and cancels through that query, with the fake's answer
 * composed beforehand from a protocol, a status and a list of processed events. The helpers make
 * those pieces from really signed notes and events, so that signature and digest checks have true
 * values to work on. The tests then follow the answer into the loaded note, the event files on
 * disk and the error texts. Signing has to come before the protocol is built, since the protocol
 * repeats the note's digest.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "NFeWS_AmbienteServicos.h"

// The protocol query (with the events it returns kept as processed events) and the
// cancellation built on it, against the fake SEFAZ.

using namespace NFeWSServicos;

namespace {

// The key and digest come from the caller so that a test can make them match a loaded note or
// differ from it. The protocol number is fixed, and tests look for it later to tell the
// authorisation from an event.
QByteArray ProtNFe(const QString &AChave, const QString &ADigest, int AcStat = 100)
{
    return "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic><chNFe>"
        + AChave.toUtf8() + "</chNFe><dhRecbto>2025-03-01T14:00:00-03:00</dhRecbto><nProt>135250000000100</nProt>"
        + "<digVal>" + ADigest.toUtf8() + "</digVal><cStat>" + QByteArray::number(AcStat)
        + "</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>";
}

// Processed events as our own sending makes them: signed, with their answers.
QList<QByteArray> EventosProcessados(const QList<TDOZuTipoEvento> &ATipos)
{
    // A separate environment sends the events, so the caller's fake and folders see nothing of it.
    // The results keep the order of ATipos.
    TAmbienteServicos a;
    for (TDOZuTipoEvento t : ATipos)
        NFeEvAmostras::Preencher(a.NFe->EventoNFe().Evento.New().InfEvento, t);
    a.NFe->EnviarEvento(1);
    QList<QByteArray> r;
    for (const TInfEventoCollectionItem &i : a.NFe->EventoNFe().Evento) {
        QByteArray x = i.RetInfEvento.XML.toUtf8();
        // Drops the XML declaration, which may stand only at the start of a document, because
        // these texts are embedded in the query's answer.
        r << x.mid(x.indexOf("?>") + 2);
    }
    return r;
}

// Gives A one signed note and a fake answer whose protocol matches it in key and digest. Tests
// that need a mismatch or no protocol overwrite ProtNFe afterwards.
NotaFiscal &NotaAssinada(TAmbienteServicos &A)
{
    NotaFiscal &n = A.Nova();
    n.Assinar();
    A.Servicos.ProtNFe = ProtNFe(n.NumID(), n.NFe().signature.DigestValue);
    return n;
}

} // namespace

TEST(NFeWSConsulta, EventosDaRespostaViramProcEventoComAssinaturaIntacta)
{
    TAmbienteServicos a;
    a.Servicos.CStatSituacao = 101;
    a.Servicos.ProtNFe = ProtNFe(NFeEvAmostras::Chave(), QStringLiteral("abc="));
    a.Servicos.EventosSituacao = EventosProcessados({teCCe, teCancelamento});
    ASSERT_EQ(a.Servicos.EventosSituacao.size(), 2);

    ASSERT_TRUE(a.NFe->Consultar(NFeEvAmostras::Chave(), true));
    EXPECT_EQ(a.Servicos.Problemas(), QStringList());
    TNFeConsulta &c = a.NFe->WebServices().Consulta();
    EXPECT_EQ(c.cStat(), 101);
    EXPECT_EQ(c.procEventoNFe().Count(), 2);
    // The cancellation's protocol, not the authorisation's.
    const QString protCancelamento = QString::fromUtf8(Texto(a.Servicos.EventosSituacao[1].mid(
                                                                 a.Servicos.EventosSituacao[1].indexOf("<retEvento")),
                                                             "nProt"));
    // The expected number is read from the retEvento part of the second event, since a
    // cancellation also carries the authorisation's protocol in its request, ahead of its own.
    EXPECT_EQ(c.Protocolo(), protCancelamento);
    EXPECT_NE(c.Protocolo(), QStringLiteral("135250000000100"));

    const QStringList arquivos = c.ArquivosEventos();
    ASSERT_EQ(arquivos.size(), 2);
    for (const QString &f : arquivos) {
        // The 52 digits are the event type (6), the access key (44) and the sequence (2).
        EXPECT_TRUE(QFileInfo(f).fileName().contains(QRegularExpression(QStringLiteral("^[0-9]{52}-procEventoNFe\\.xml$"))))
            << f.toStdString();
        const QByteArray proc = TAmbienteServicos::Ler(f);
        EXPECT_EQ(ErrosSchema(proc, QStringLiteral("procEventoNFe_v1.00.xsd")), QString());
        // The signature is checked on the file as saved, so any change to the signed content
        // during extraction would appear here.
        EXPECT_EQ(ErrosAssinatura(proc, QStringLiteral("infEvento")), QString());
    }
}

// What the answer says reaches a file name or folder only after it passes the checks.
TEST(NFeWSConsulta, CamposDaRespostaSoChegamAoCaminhoValidados)
{
    TAmbienteServicos a;
    a.Servicos.ProtNFe = ProtNFe(NFeEvAmostras::Chave(), QStringLiteral("abc="));
    // The Id and the CNPJ carry path steps, while the type, date and status are ordinary, so the
    // event is still extracted and has to be given a name.
    a.Servicos.EventosSituacao = {
        "<procEventoNFe versao=\"1.00\"><evento versao=\"1.00\"><infEvento Id=\"ID../../../../../../tmp/fora\">"
        "<CNPJ>../../fora</CNPJ><tpEvento>110110</tpEvento><dhEvento>2025-03-01T10:00:00-03:00</dhEvento>"
        "</infEvento></evento><retEvento versao=\"1.00\"><infEvento><cStat>135</cStat><tpEvento>110110</tpEvento>"
        "</infEvento></retEvento></procEventoNFe>"};
    ASSERT_TRUE(a.NFe->Consultar(NFeEvAmostras::Chave(), true));
    const QStringList arquivos = a.NFe->WebServices().Consulta().ArquivosEventos();
    ASSERT_EQ(arquivos.size(), 1);
    // The unusable Id is not taken into the name, which falls back to 14 digits instead of the
    // usual 52.
    EXPECT_TRUE(QFileInfo(arquivos[0]).fileName().contains(QRegularExpression(QStringLiteral("^[0-9]{14}-procEventoNFe\\.xml$"))));
    const QString eventos = QFileInfo(a.Pasta.filePath(QStringLiteral("eventos"))).canonicalFilePath();
    // Canonical paths resolve dots and links on both sides before comparing, and the added slash
    // keeps a sibling folder whose name merely begins the same from matching.
    EXPECT_TRUE(QFileInfo(arquivos[0]).canonicalFilePath().startsWith(eventos + QLatin1Char('/')));
    EXPECT_FALSE(a.Todos(QStringLiteral("eventos")).join(QLatin1Char(',')).contains(QLatin1String("fora")));
}

TEST(NFeWSConsulta, ChaveInvalidaRecusadaSemEnviar)
{
    TAmbienteServicos a;
    EXPECT_EQ(NFeWS::MensagemDe([&] { a.NFe->Consultar(QStringLiteral("123"), false); }),
              QStringLiteral("Chave \"123\" inválida."));
    TNFeConsulta &c = a.NFe->WebServices().Consulta();
    // The setter strips the NFe prefix that an Id attribute carries and keeps the bare key.
    c.SetNFeChave(QStringLiteral("NFe") + NFeEvAmostras::Chave());
    EXPECT_EQ(c.NFeChave(), NFeEvAmostras::Chave());
    EXPECT_EQ(a.Sefaz.Quantidade(), 0);
}

TEST(NFeWSConsulta, DocumentoDoConjuntoGanhaSeuNfeProc)
{
    TAmbienteServicos a;
    NotaFiscal &n = NotaAssinada(a);
    // Called without a key, so the query runs over the loaded notes and the protocol ends up in
    // this one.
    ASSERT_TRUE(a.NFe->Consultar());
    EXPECT_EQ(a.Servicos.Problemas(), QStringList());
    EXPECT_EQ(n.NFe().procNFe.nProt, QStringLiteral("135250000000100"));
    EXPECT_TRUE(n.Processada());
    EXPECT_TRUE(n.XMLOriginal().contains("<nfeProc"));
    EXPECT_EQ(NFeWS::ErrosDeSchema(n.XMLOriginal(), QStringLiteral("procNFe_v4.00.xsd")), QString());
}

TEST(NFeWSCancelamento, CancelaComOProtocoloConsultado)
{
    TAmbienteServicos a;
    NotaFiscal &n = NotaAssinada(a);
    // The note is signed but has no protocol yet; the cancellation first queries for it and then
    // writes the number into the event.
    ASSERT_TRUE(a.NFe->Cancelamento(QStringLiteral("Desistencia do comprador"), 5));
    EXPECT_EQ(a.Servicos.Problemas(), QStringList());
    const TInfEventoCollectionItem &e = a.NFe->EventoNFe().Evento.Items(0);
    EXPECT_EQ(e.InfEvento.chNFe, n.NumID());
    EXPECT_EQ(e.InfEvento.detEvento.nProt, QStringLiteral("135250000000100"));
    EXPECT_EQ(e.RetInfEvento.cStat, 135);
}

// An accepted batch whose cancellation SEFAZ refused is no success: its own reason is reported.
TEST(NFeWSCancelamento, EventoRecusadoNaoEReportadoComoSucesso)
{
    TAmbienteServicos a;
    NotaAssinada(a);
    // Every event is refused with 573 while the batch itself is still accepted, so the reason must
    // come from the event's answer and not from the batch's.
    a.Servicos.CStatEvento = [](const QByteArray &) { return 573; };
    EXPECT_EQ(NFeWS::MensagemDe([&] { a.NFe->Cancelamento(QStringLiteral("Desistencia do comprador"), 5); }),
              QStringLiteral("Rejeicao: Duplicidade de evento"));
}

// A failure before any answer reports that failure, never the answer to an earlier request.
TEST(NFeWSCancelamento, FalhaSemRespostaNaoRepeteMotivoAntigo)
{
    TAmbienteServicos a;
    NotaAssinada(a);
    ASSERT_TRUE(a.NFe->Cancelamento(QStringLiteral("Desistencia do comprador"), 5));
    // Confirms that an earlier answer is really there to be repeated, before the next call fails.
    EXPECT_EQ(a.NFe->WebServices().EnvEvento().xMotivo(), QStringLiteral("Lote de Evento Processado"));
    // The justification is too short for the event's validation, so this second request ends
    // before any answer arrives.
    const QString erro = NFeWS::MensagemDe([&] { a.NFe->Cancelamento(QStringLiteral("curta"), 6); });
    EXPECT_TRUE(erro.contains(QStringLiteral("Falha na validação dos dados do Evento"))) << erro.toStdString();
    EXPECT_FALSE(erro.contains(QStringLiteral("Lote de Evento Processado")));
}

TEST(NFeWSCancelamento, ConjuntoVazio)
{
    TAmbienteServicos a;
    EXPECT_EQ(NFeWS::MensagemDe([&] { a.NFe->Cancelamento(QStringLiteral("Desistencia do comprador")); }),
              QStringLiteral("ERRO: Nenhuma Nota Fiscal Eletrônica Informada!"));
}

TEST(NFeWSConsulta, SituacaoNaoProcessadaDevolveFalsoSemTocarNoDocumento)
{
    TAmbienteServicos a;
    NotaFiscal &n = NotaAssinada(a);
    const QByteArray antes = n.XMLOriginal();
    // The listing is taken after signing, so a file written by the query itself would make the
    // comparison at the end fail.
    const QStringList arquivosAntes = a.Todos(QStringLiteral("nfe"));
    a.Servicos.CStatSituacao = 217;
    // Without this the answer would still carry the matching protocol that NotaAssinada prepared.
    a.Servicos.ProtNFe.clear();
    TNFeConsulta &c = a.NFe->WebServices().Consulta();
    c.SetNFeChave(n.NumID());
    EXPECT_FALSE(c.Executar());
    EXPECT_EQ(c.cStat(), 217);
    EXPECT_EQ(n.XMLOriginal(), antes);
    EXPECT_EQ(n.NFe().procNFe.cStat, 0);
    EXPECT_EQ(a.Todos(QStringLiteral("nfe")), arquivosAntes);
}

TEST(NFeWSConsulta, DigestDiferenteRecusado)
{
    TAmbienteServicos a;
    NotaFiscal &n = NotaAssinada(a);
    a.NFe->Configuracoes().Geral().SetValidarDigest(true);
    // The key is right and only the digest differs, so the refusal can come only from the digest
    // comparison switched on above.
    a.Servicos.ProtNFe = ProtNFe(n.NumID(), QStringLiteral("outroDigest="));
    TNFeConsulta &c = a.NFe->WebServices().Consulta();
    c.SetNFeChave(n.NumID());
    EXPECT_EQ(NFeWS::MensagemDe([&] { c.Executar(); }),
              QStringLiteral("DigestValue do documento ") + n.NumID() + QStringLiteral(" não confere."));
    EXPECT_FALSE(n.XMLOriginal().contains("<nfeProc"));
}

// With the document loaded, a cancelled situation keeps the authorised nfeProc, builds the
// document-with-events text (NFeDFe) and stores it beside the events.
TEST(NFeWSConsulta, DocumentoComEventosGanhaNFeDFe)
{
    TAmbienteServicos a;
    NotaFiscal &n = NotaAssinada(a);
    a.Servicos.CStatSituacao = 101;
    a.Servicos.EventosSituacao = EventosProcessados({teCancelamento});
    TNFeConsulta &c = a.NFe->WebServices().Consulta();
    c.SetNFeChave(n.NumID());
    // Needed for the event files counted at the end; the other tests pass the same choice as the
    // second argument of Consultar.
    c.SetExtrairEventos(true);
    ASSERT_TRUE(c.Executar());
    EXPECT_TRUE(n.XMLOriginal().contains("<nfeProc"));
    EXPECT_TRUE(c.RetNFeDFe().startsWith(QLatin1String("<?xml")));
    EXPECT_TRUE(c.RetNFeDFe().contains(QLatin1String("<procEventoNFe")));
    // Inside the combined text the authorised document is wrapped in procNFe, although the note's
    // own XML uses nfeProc.
    EXPECT_TRUE(c.RetNFeDFe().contains(QLatin1String("<procNFe versao=\"4.00\"><NFe")));
    EXPECT_TRUE(a.Todos(QStringLiteral("nfe")).join(QLatin1Char(',')).contains(n.NumID() + QStringLiteral("-NFeDFe.xml")));
    EXPECT_EQ(c.ArquivosEventos().size(), 1);
}
