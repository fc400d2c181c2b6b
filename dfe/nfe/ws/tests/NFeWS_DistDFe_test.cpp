/*
 * Serves a prepared list of documents, each with its NSU, from the fake national environment and
 * checks what the component asks for, how far it advances and which files it saves. Small builders
 * write the summaries, and Cinco joins them with a processed event obtained by really sending one.
 * Distribuicao fills in the author's state and CNPJ and must be called before ConsultarAteMaxNSU,
 * which takes only the starting NSU and an optional limit of calls.
 */
#include <gtest/gtest.h>

#include "DOZuDistribuicaoDFe.h"
#include "NFeWS_AmbienteServicos.h"

// DF-e distribution against the fake national environment: the request against the official
// schema, documents named and saved from checked fields only, and the NSU bookkeeping of
// a run of calls that always ends.

using namespace NFeWSServicos;

namespace {

// The key and the name are inserted exactly as given, without escaping or checks, which lets a
// test place path steps in either of them.
QByteArray ResNFe(const QString &AChave, const QByteArray &AxNome = "FORNECEDOR EXEMPLO LTDA")
{
    return "<resNFe xmlns=\"" + kNFe + "\" versao=\"1.01\"><chNFe>" + AChave.toUtf8()
        + "</chNFe><CNPJ>11222333000181</CNPJ><xNome>" + AxNome
        + "</xNome><IE>110042490114</IE><dhEmi>2025-03-01T10:00:00-03:00</dhEmi><tpNF>1</tpNF><vNF>100.00</vNF>"
          "<digVal>YWJjZGVmZ2hpamtsbW5vcHFyc3Q=</digVal><dhRecbto>2025-03-01T10:00:05-03:00</dhRecbto>"
          "<nProt>135250000000001</nProt><cSitNFe>1</cSitNFe></resNFe>";
}

QByteArray ResEvento(const QString &AChave)
{
    return "<resEvento xmlns=\"" + kNFe + "\" versao=\"1.01\"><cOrgao>35</cOrgao><CNPJ>11222333000181</CNPJ><chNFe>"
        + AChave.toUtf8()
        + "</chNFe><dhEvento>2025-03-01T11:00:00-03:00</dhEvento><tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento>"
          "<xEvento>Cancelamento</xEvento><dhRecbto>2025-03-01T11:00:02-03:00</dhRecbto><nProt>135250000000002</nProt>"
          "</resEvento>";
}

QString ChaveN(int N) { return NFeEvAmostras::Chave(55, N); }

// Five documents: three summaries of NF-e, a summary of an event and a processed event.
QList<TFakeSefazServicos::TDocDist> Cinco()
{
    // The event is sent from an environment of its own, so the test that uses the list does not
    // find that request among its messages.
    TAmbienteServicos origem;
    NFeEvAmostras::Preencher(origem.NFe->EventoNFe().Evento.New().InfEvento, teCCe);
    origem.NFe->EnviarEvento(1);
    QByteArray proc = origem.NFe->EventoNFe().Evento.Items(0).RetInfEvento.XML.toUtf8();
    proc = proc.mid(proc.indexOf("?>") + 2);
    // NSUs run from 1 to 5 without gaps, and the kinds are mixed so that one batch can hold
    // different schemas.
    return {{1, QStringLiteral("resNFe_v1.01.xsd"), ResNFe(ChaveN(1))},
            {2, QStringLiteral("resEvento_v1.01.xsd"), ResEvento(ChaveN(1))},
            {3, QStringLiteral("resNFe_v1.01.xsd"), ResNFe(ChaveN(2))},
            {4, QStringLiteral("procEventoNFe_v1.00.xsd"), proc},
            {5, QStringLiteral("resNFe_v1.01.xsd"), ResNFe(ChaveN(3))}};
}

TDistribuicaoDFe &Distribuicao(TAmbienteServicos &A)
{
    TDistribuicaoDFe &d = A.NFe->WebServices().DistribuicaoDFe();
    d.SetcUFAutor(35);
    d.SetCNPJCPF(TTestCertificates::Padrao().ClienteRsaCNPJ());
    return d;
}

} // namespace

TEST(NFeWSDistDFe, PercorreAteOMaiorNSUEGuardaCadaDocumento)
{
    TAmbienteServicos a;
    a.Servicos.Distribuicao_ = Cinco();
    TDistribuicaoDFe &d = Distribuicao(a);
    // The fake hands out two documents per call, so the last NSU goes 0, 2, 4, 5 in three calls.
    // The result is padded to 15 digits.
    EXPECT_EQ(d.ConsultarAteMaxNSU(QStringLiteral("0")), QStringLiteral("000000000000005"));
    EXPECT_EQ(a.Servicos.Problemas(), QStringList());
    EXPECT_EQ(d.Consultas(), 3);
    const QList<QByteArray> pedidos = a.Servicos.Mensagens(TFakeSefazServicos::kDistribuicao);
    ASSERT_EQ(pedidos.size(), 3);
    EXPECT_TRUE(pedidos[1].contains("<ultNSU>000000000000002</ultNSU>"));
    EXPECT_TRUE(pedidos[2].contains("<ultNSU>000000000000004</ultNSU>"));

    QStringList nomes;
    // The list spans the whole run: five names are expected although the last call brought one
    // document.
    for (const QString &f : d.ListaArqs()) {
        nomes << QFileInfo(f).fileName();
        EXPECT_TRUE(QFileInfo::exists(f)) << f.toStdString();
    }
    // ChaveN(123) is the key of the sample event. A summary of an event is named by the same
    // pattern of type, key and two-digit sequence, but with its own suffix.
    const QString eventoId = QStringLiteral("110110") + ChaveN(123) + QStringLiteral("01");
    EXPECT_EQ(nomes, (QStringList{ChaveN(1) + QStringLiteral("-resNFe.xml"),
                                  QStringLiteral("110111") + ChaveN(1) + QStringLiteral("01-resEventoNFe.xml"),
                                  ChaveN(2) + QStringLiteral("-resNFe.xml"),
                                  eventoId + QStringLiteral("-procEventoNFe.xml"),
                                  ChaveN(3) + QStringLiteral("-resNFe.xml")}));
}

// An authority whose last NSU does not move, and a run longer than allowed, both end.
TEST(NFeWSDistDFe, ConsultasSempreTerminam)
{
    TAmbienteServicos a;
    a.Servicos.Distribuicao_ = Cinco();
    a.Servicos.UltNSUParado = true;
    TDistribuicaoDFe &d = Distribuicao(a);
    // The answer's last NSU stays at 0, so another call would ask the same thing again; the run
    // stops after the first.
    EXPECT_EQ(d.ConsultarAteMaxNSU(QStringLiteral("0")), QStringLiteral("000000000000000"));
    EXPECT_EQ(d.Consultas(), 1);

    a.Servicos.UltNSUParado = false;
    a.Servicos.DocsPorConsulta = 1;
    // With one document per call and a limit of two calls the run goes 0, 1, 2 and returns 2, a
    // point from which a later run can continue.
    EXPECT_EQ(d.ConsultarAteMaxNSU(QStringLiteral("0"), 2), QStringLiteral("000000000000002"));
    // The count restarts with each run; added to the earlier single call it would be 3.
    EXPECT_EQ(d.Consultas(), 2);
}

TEST(NFeWSDistDFe, NadaNovoE137SemArquivos)
{
    TAmbienteServicos a;
    TDistribuicaoDFe &d = Distribuicao(a);
    const QString erro =
        NFeWS::MensagemDe([&] { a.NFe->DistribuicaoDFePorUltNSU(35, d.CNPJCPF(), QStringLiteral("9")); });
    EXPECT_EQ(a.Servicos.Problemas().join(QLatin1Char('\n')).toStdString(), "");
    ASSERT_EQ(erro.toStdString(), "");
    // Having nothing new is a normal ending: 137 raises no error and leaves the file list empty.
    EXPECT_EQ(d.retDistDFeInt().cStat, 137);
    EXPECT_TRUE(d.ListaArqs().isEmpty());
    EXPECT_EQ(a.Servicos.Problemas(), QStringList());
    EXPECT_TRUE(a.Servicos.Mensagens(TFakeSefazServicos::kDistribuicao).value(0).contains(
        "<distNSU><ultNSU>000000000000009</ultNSU></distNSU>"));
}

TEST(NFeWSDistDFe, ConsultaPorChaveOuPorNSU)
{
    TAmbienteServicos a;
    TDistribuicaoDFe &d = Distribuicao(a);
    ASSERT_TRUE(a.NFe->DistribuicaoDFePorChaveNFe(35, d.CNPJCPF(), ChaveN(7)));
    // Both an NSU and a key are given here, and the NSU wins: the request carries consNSU with 12
    // padded to 15 digits and no key query.
    ASSERT_TRUE(a.NFe->DistribuicaoDFe(35, d.CNPJCPF(), QString(), QStringLiteral("12"), ChaveN(7)));
    EXPECT_EQ(a.Servicos.Problemas(), QStringList());
    const QList<QByteArray> m = a.Servicos.Mensagens(TFakeSefazServicos::kDistribuicao);
    ASSERT_EQ(m.size(), 2);
    EXPECT_TRUE(m[0].contains("<consChNFe><chNFe>" + ChaveN(7).toUtf8() + "</chNFe></consChNFe>"));
    EXPECT_TRUE(m[1].contains("<consNSU><NSU>000000000000012</NSU></consNSU>"));
}

// Names and folders come from downloaded documents: only checked fields are used.
TEST(NFeWSDistDFe, DocumentoHostilNaoEscapaDaPasta)
{
    TAmbienteServicos a;
    // With separation by name on, the second document's xNome becomes a candidate for a folder, so
    // its path steps are put to the test.
    a.NFe->Configuracoes().Arquivos().DownloadDFe().SetSepararPorNome(true);
    a.Servicos.Distribuicao_ = {{1, QStringLiteral("resNFe_v1.01.xsd"), ResNFe(QStringLiteral("../../../../tmp/fora"))},
                                {2, QStringLiteral("resNFe_v1.01.xsd"), ResNFe(ChaveN(9), "../../../fora")}};
    TDistribuicaoDFe &d = Distribuicao(a);
    ASSERT_TRUE(a.NFe->DistribuicaoDFePorUltNSU(35, d.CNPJCPF(), QStringLiteral("0")));
    // The document whose key is not a valid one is left out; the other is saved, since its key is
    // good and only its name holds path steps.
    ASSERT_EQ(d.ListaArqs().size(), 1);
    const QString raiz = QFileInfo(a.Pasta.filePath(QStringLiteral("download"))).canonicalFilePath();
    EXPECT_TRUE(QFileInfo(d.ListaArqs()[0]).canonicalFilePath().startsWith(raiz + QLatin1Char('/')));
    EXPECT_EQ(QFileInfo(d.ListaArqs()[0]).fileName(), ChaveN(9) + QStringLiteral("-resNFe.xml"));
    // Looks through the whole environment and not just the download folder, so a file placed
    // elsewhere inside it would be noticed too.
    for (const QString &f : a.TodosNaPasta())
        EXPECT_FALSE(f.contains(QLatin1String(".."))) << f.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/fora")));
}
