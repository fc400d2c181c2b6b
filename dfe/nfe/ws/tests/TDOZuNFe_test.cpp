#include <gtest/gtest.h>

#include "NFeWS_Ambiente.h"

// The component's answers to the other parts: status sets, authorisation layout, schema of a
// text and of a service, the contingency data key.

using namespace NFeWS;

TEST(TDOZuNFe, ConjuntosDeStatus)
{
    for (int c : {100, 120, 150}) {
        EXPECT_TRUE(TDOZuNFe::CstatConfirmada(c)) << c;
        EXPECT_TRUE(TDOZuNFe::CstatProcessado(c)) << c;
    }
    for (int c : {101, 135, 151, 155})
        EXPECT_TRUE(TDOZuNFe::CstatCancelada(c)) << c;
    EXPECT_FALSE(TDOZuNFe::CstatConfirmada(101));
    EXPECT_FALSE(TDOZuNFe::CstatProcessado(110));
    EXPECT_FALSE(TDOZuNFe::CstatCancelada(100));
}

TEST(TDOZuNFe, EhAutorizacao)
{
    EXPECT_FALSE(TDOZuNFe::EhAutorizacao(ve310, moNFCe, 13));
    EXPECT_TRUE(TDOZuNFe::EhAutorizacao(ve310, moNFCe, 35));
    EXPECT_TRUE(TDOZuNFe::EhAutorizacao(ve400, moNFe, 13));
    EXPECT_FALSE(TDOZuNFe::EhAutorizacao(ve300, moNFe, 35));
    EXPECT_FALSE(TDOZuNFe::EhAutorizacao(ve200, moNFCe, 35));
}

TEST(TDOZuNFe, IdentificaSchema)
{
    const QList<QPair<QString, TSchemaNFe>> casos = {
        {QStringLiteral("<NFe><infNFe Id=\"x\"><infEvento/>"), schNfe},
        {QStringLiteral("<cancNFe><infCanc>"), schcancNFe},
        {QStringLiteral("<inutNFe><infInut>"), schInutNFe},
        {QStringLiteral("<outra/>"), schNfe},
        {QStringLiteral("<infEvento><tpEvento> 110111 </tpEvento>"), schEnvEventoCancNFe},
        {QStringLiteral("<infEvento><tpEvento>210240</tpEvento>"), schEnvConfRecebto},
        {QStringLiteral("<infEvento><tpEvento>110140</tpEvento>"), schEnvEPEC},
        {QStringLiteral("<infEvento><tpEvento>110110</tpEvento>"), schEnvCCe},
    };
    for (const auto &[texto, schema] : casos)
        EXPECT_EQ(TDOZuNFe::IdentificaSchema(texto), schema) << texto.toStdString();
}

// The official files mix letter cases ("nfe_v4.00.xsd" for the stem "Nfe"): the real name comes back.
TEST(TDOZuNFe, ArquivoDeSchemaIgnorandoCaixa)
{
    auto nfe = TDOZuDFe::Create<TDOZuNFe>();
    nfe->Configuracoes().Arquivos().SetPathSchemas(PastaSchemas());
    EXPECT_EQ(nfe->GerarNomeArqSchema(LayNfeAutorizacao, 4.00), PastaSchemas() + QStringLiteral("nfe_v4.00.xsd"));
    EXPECT_EQ(nfe->GerarNomeArqSchema(LayNfeAutorizacao, 3.50), PastaSchemas() + QStringLiteral("nfe_v3.10.xsd"));
    EXPECT_EQ(nfe->GerarNomeArqSchema(LayNfeInutilizacao, 4.00), PastaSchemas() + QStringLiteral("inutNFe_v4.00.xsd"));
    EXPECT_EQ(nfe->GerarNomeArqSchema(LayNfeStatusServico, 4.00),
              PastaSchemas() + QStringLiteral("consStatServ_v4.00.xsd"));
    EXPECT_EQ(nfe->NomeSchemaDoServico(QStringLiteral("URL-QRCode")), QString());
    EXPECT_EQ(nfe->GetNomeModeloDFe(), QStringLiteral("NFe"));
    nfe->Configuracoes().Geral().SetModeloDF(moNFCe);
    EXPECT_EQ(nfe->GetNomeModeloDFe(), QStringLiteral("NFCe"));
}

TEST(TDOZuNFe, ChaveDeContingencia)
{
    TNFe n;
    n.Ide.tpNF = tnSaida;
    n.Ide.tpEmis = teNormal;
    n.Ide.dEmi = EncodeDateTime(2024, 3, 5, 10, 0, 0, 0);
    n.Dest.EnderDest.UF = QStringLiteral("EX");
    n.Dest.CNPJCPF = QStringLiteral("12345678909");
    n.Total.ICMSTot.vNF = Currency(1234.56);
    n.Total.ICMSTot.vICMS = Currency(10);
    const QString exterior = TDOZuNFe::GerarChaveContingencia(n);
    ASSERT_EQ(exterior.size(), 36);
    EXPECT_EQ(exterior.left(35), QStringLiteral("99") + QStringLiteral("0") + QString(14, u'0')
                                     + QStringLiteral("00000000123456") + QStringLiteral("12") + QStringLiteral("05"));

    n.Dest.EnderDest.UF = QStringLiteral("SP");
    n.Dest.EnderDest.cMun = 3550308;
    n.Ide.tpEmis = teSVCRS;
    const QString interna = TDOZuNFe::GerarChaveContingencia(n);
    EXPECT_EQ(interna.left(17), QStringLiteral("357") + QStringLiteral("00012345678909"));
    // The check digit: weights 4,3,2,9..2 over the 35 digits, modulus 11.
    static const char pesos[] = "43298765432987654329876543298765432";
    int soma = 0;
    for (int i = 0; i < 35; ++i)
        soma += (interna.at(i).unicode() - '0') * (pesos[i] - '0');
    EXPECT_EQ(interna.right(1), QString::number(soma % 11 <= 1 ? 0 : 11 - soma % 11));
}
