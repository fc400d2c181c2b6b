#include <gtest/gtest.h>

#include "NFeWS_AmbienteServicos.h"

// Loading a file that holds several documents.

using namespace NFeWSServicos;

// A bare NFe placed before a processed one (nfeProc) is loaded, not dropped.
TEST(NFeWSCarga, NFeAvulsaAntesDeNfeProcNaoSePerde)
{
    TAmbienteServicos a;
    NotaFiscal &avulsa = a.Nova(1001);
    avulsa.Assinar();
    NotaFiscal &processada = a.Nova(1002);
    processada.Assinar();
    a.Servicos.ProtNFe = "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP</verAplic><chNFe>"
        + processada.NumID().toUtf8()
        + "</chNFe><dhRecbto>2025-03-01T14:00:00-03:00</dhRecbto><nProt>135250000000100</nProt><digVal>"
        + processada.NFe().signature.DigestValue.toUtf8()
        + "</digVal><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>";
    TNFeConsulta &c = a.NFe->WebServices().Consulta();
    c.SetNFeChave(processada.NumID());
    ASSERT_TRUE(c.Executar());
    ASSERT_TRUE(processada.XMLOriginal().contains("<nfeProc"));

    const auto semDeclaracao = [](QByteArray x) { return x.mid(x.indexOf("?>") + 2); };
    const QByteArray arquivo = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + semDeclaracao(avulsa.XMLAssinado())
        + semDeclaracao(processada.XMLOriginal());

    TAmbienteServicos b;
    ASSERT_TRUE(b.NFe->NotasFiscais().LoadFromString(arquivo));
    ASSERT_EQ(b.NFe->NotasFiscais().Count(), 2);
    EXPECT_EQ(b.NFe->NotasFiscais()[0].NumID(), avulsa.NumID());
    EXPECT_EQ(b.NFe->NotasFiscais()[1].NumID(), processada.NumID());
    EXPECT_EQ(b.NFe->NotasFiscais()[1].NFe().procNFe.nProt, QStringLiteral("135250000000100"));
}
