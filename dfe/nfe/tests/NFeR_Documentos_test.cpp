// Documents as other systems write them, read from files: layout 2.00 indented with tabs and
// CR LF, layout 3.10 with every element prefixed, a processed NFC-e with its protocol and a
// prefixed signature, and a compact layout 4.00 with the tax-reform groups.
#include <QDir>
#include <functional>

#include "DOZuXmlBase.h"
#include "NFeW_Grupos.h"
#include "TNFeXmlReader.h"

namespace {

// The literals are joined by the preprocessor stage of the build, so ZELNAR_TEST_DATA must be a
// string literal. ANome is a bare file name, since the slash is already there.
QString Arquivo(const char *ANome)
{
    return QStringLiteral(ZELNAR_TEST_DATA "/leitura/") + QLatin1String(ANome);
}

// One file and the checks for what was read from it. The name must begin with the 44-digit access
// key, because both the test body and the test name use those characters.
struct CasoDocumento {
    const char *arquivo;
    std::function<void(const TNFe &)> conferir;
};
// GoogleTest finds this by argument lookup and shows the file name on failure instead of the raw
// bytes of the struct.
void PrintTo(const CasoDocumento &c, std::ostream *os) { *os << c.arquivo; }

// The fixture base comes from Grupos, so the parameter is added with WithParamInterface and not
// TestWithParam, which would bring in a second testing::Test.
class NFeRDocumentos : public NFeW::Grupos, public testing::WithParamInterface<CasoDocumento> {};

// Loads the file, parses it into a fresh model and hands that model to the row's own checks.
// Loading and parsing use ASSERT, so the checks do not run on a half-read document.
TEST_P(NFeRDocumentos, LidoDoArquivo)
{
    TNFe N;
    TNFeXmlReader leitor(&N);
    ASSERT_TRUE(leitor.CarregarArquivo(Arquivo(GetParam().arquivo)));
    ASSERT_TRUE(leitor.LerXml());
    // Only the key is compared, since what follows it varies between file names (-nfe, -procNFe).
    EXPECT_TRUE(QString::fromLatin1(GetParam().arquivo).startsWith(leitor.NomeArquivo().left(44)));
    GetParam().conferir(N);
}

const CasoDocumento kDocumentos[] = {
    {"35100211222333000181550010000000121000123456-nfe.xml", [](const TNFe &N) {
         EXPECT_DOUBLE_EQ(N.infNFe.Versao, 2.0);
         EXPECT_EQ(N.Ide.indPag, ipPrazo);
         // The same number stands in the key, in the eight digits before the final check digit:
         // 00012345 is read as 12345.
         EXPECT_EQ(N.Ide.cNF, 12345);
         // This layout keeps dates and times in separate fields, so the emission is a bare date
         // and the exit hour a bare time.
         EXPECT_DOUBLE_EQ(N.Ide.dEmi, EncodeDate(2010, 2, 15));
         EXPECT_DOUBLE_EQ(N.Ide.hSaiEnt, EncodeTime(8, 45, 0, 0));
         EXPECT_EQ(N.Ide.tpAmb, taProducao);
         EXPECT_EQ(N.Emit.CRT, crtRegimeNormal);
         EXPECT_EQ(N.Emit.EnderEmit.cPais, 1058);
         // A CEP has eight digits but is held as an integer, so the leading zero is gone: 01001000
         // becomes 1001000.
         EXPECT_EQ(N.Emit.EnderEmit.CEP, 1001000);
         // XML cannot hold a bare ampersand in text, so this also checks that the reader resolves
         // the escape.
         EXPECT_EQ(N.Dest.xNome, QStringLiteral("CLIENTE & FILHOS"));
         EXPECT_EQ(N.Dest.indIEDest, inContribuinte);  // no indIEDest before 3.00
         // Guards the indexing of Det[0] in the lines that follow.
         ASSERT_EQ(N.Det.Count(), 1);
         EXPECT_DOUBLE_EQ(N.Det[0].Prod.vUnCom, 0.15);
         EXPECT_EQ(N.Det[0].Imposto.ICMS.vICMS, Currency(2.7));
         EXPECT_EQ(N.Det[0].Imposto.COFINS.pCOFINS, Currency(7.6));
         EXPECT_EQ(N.Transp.Vol[0].pesoB, Currency(1.65));
         ASSERT_EQ(N.Cobr.Dup.Count(), 1);
         EXPECT_DOUBLE_EQ(N.Cobr.Dup[0].dVenc, EncodeDate(2010, 3, 15));
         EXPECT_EQ(N.pag.Count(), 0);
         EXPECT_EQ(N.InfAdic.infCpl, QStringLiteral("PEDIDO 123"));
         // The URI is kept whole, with its # and NFe prefix, and carries the same key as the file
         // name.
         EXPECT_EQ(N.signature.URI, QStringLiteral("#NFe35100211222333000181550010000000121000123456"));
         EXPECT_EQ(N.signature.DigestValue, QStringLiteral("ZGlnZXN0"));
         EXPECT_EQ(N.signature.X509Certificate, QStringLiteral("Y2VydA=="));
     }},
    {"35150711222333000181550010000004561000654323-nfe.xml", [](const TNFe &N) {
         EXPECT_DOUBLE_EQ(N.infNFe.Versao, 3.1);
         // Date and time now arrive together, and the clock time is what dEmi must hold.
         EXPECT_DOUBLE_EQ(N.Ide.dEmi, EncodeDateTime(2015, 7, 20, 10, 15, 30, 0));
         EXPECT_EQ(N.Ide.idDest, doInterestadual);
         EXPECT_EQ(N.Ide.indPres, pcOutros);
         EXPECT_EQ(N.Ide.tpAmb, taHomologacao);
         EXPECT_EQ(N.Emit.CRT, crtSimplesNacional);
         // One field takes either kind of taxpayer number; eleven digits make this a CPF.
         EXPECT_EQ(N.Dest.CNPJCPF, QStringLiteral("12345678909"));
         EXPECT_EQ(N.Dest.Email, QStringLiteral("jose@example.com"));
         const TImposto &i = N.Det[0].Imposto;
         EXPECT_EQ(i.ICMS.CSOSN, csosn102);
         EXPECT_EQ(i.IPI.CST, ipi53);
         EXPECT_EQ(i.PIS.CST, pis99);
         EXPECT_EQ(i.vTotTrib, Currency(10));
         EXPECT_EQ(N.Det[0].Prod.comb.pMixGN, Currency(87.5));
         // This is the fuel group's own UFcons, a different field from ICMSCons.UFcons.
         EXPECT_EQ(N.Det[0].Prod.comb.UFcons, QStringLiteral("RJ"));
         EXPECT_EQ(N.Transp.Transporta.xNome, QStringLiteral("TRANSPORTES & LOGISTICA"));
         EXPECT_EQ(N.Transp.veicTransp.placa, QStringLiteral("ABC1234"));
         ASSERT_EQ(N.pag.Count(), 2);
         EXPECT_EQ(N.pag[1].tPag, fpCartaoCredito);
         EXPECT_EQ(N.pag[1].tBand, bcMasterCard);
         EXPECT_EQ(N.pag[1].cAut, QStringLiteral("A1B2"));
         EXPECT_EQ(N.InfAdic.obsCont[0].xCampo, QStringLiteral("Vendedor"));
         EXPECT_TRUE(N.signature.SignatureValue.isEmpty());
     }},
    {"35240311222333000181650010000007891876543219-procNFe.xml", [](const TNFe &N) {
         // The key agrees: after the state, year and month, and CNPJ, its next two digits are 65.
         EXPECT_EQ(N.Ide.modelo, 65);
         EXPECT_EQ(N.Ide.tpImp, tiNFCe);
         EXPECT_EQ(N.Ide.indFinal, cfConsumidorFinal);
         EXPECT_EQ(N.Dest.indIEDest, inNaoContribuinte);  // an NFC-e without "dest"
         const TICMS &icms = N.Det[0].Imposto.ICMS;
         EXPECT_EQ(icms.CST, cst60);
         EXPECT_EQ(icms.pST, Currency(18));
         EXPECT_EQ(icms.vICMSSTRet, Currency(2.04));
         EXPECT_EQ(N.Det[0].Imposto.PIS.CST, pis04);
         ASSERT_EQ(N.pag.Count(), 2);
         // The change belongs to the payment list itself, not to one of its entries.
         EXPECT_EQ(N.pag.vTroco, Currency(2.02));
         EXPECT_EQ(N.pag[0].tPag, fpPagamentoInstantaneo);
         EXPECT_EQ(N.pag[1].tBand, bcVisa);
         EXPECT_EQ(N.infRespTec.xContato, QStringLiteral("SUPORTE PDV"));
         // The text is compared whole, so losing anything after the question mark or a bar would
         // fail; the key inside it is the one in the file name.
         EXPECT_EQ(N.infNFeSupl.qrCode, QStringLiteral("https://www.nfce.fazenda.sp.gov.br/qrcode?p="
                                                       "35240311222333000181650010000007891876543219|2|1|1|3A1F"));
         EXPECT_EQ(N.signature.DigestValue, QStringLiteral("q1w2e3r4t5y6u7i8o9p0a1s2d3f="));
         EXPECT_EQ(N.signature.SignatureValue, QStringLiteral("QUJDREVGR0g="));
         EXPECT_EQ(N.signature.X509Certificate, QStringLiteral("TUlJQ0VSVElGSUNBRE8="));
         EXPECT_EQ(N.procNFe.tpAmb, taProducao);
         EXPECT_EQ(N.procNFe.nProt, QStringLiteral("135240000123456"));
         // The protocol names the invoice it authorises, so its key must equal the file's.
         EXPECT_EQ(N.procNFe.chNFe, QStringLiteral("35240311222333000181650010000007891876543219"));
         EXPECT_DOUBLE_EQ(N.procNFe.dhRecbto, EncodeDateTime(2024, 3, 5, 19, 2, 13, 0));
     }},
    {"35260111222333000181550010000010101121212129-nfe.xml", [](const TNFe &N) {
         EXPECT_EQ(N.Ide.cMunFGIBS, 3550308);
         EXPECT_EQ(N.Ide.gCompraGov.tpEnteGov, tcgDistritoFederal);
         EXPECT_EQ(N.Ide.gCompraGov.tpOperGov, togFornecimento);
         const TProd &p = N.Det[0].Prod;
         EXPECT_EQ(p.comb.cProdANP, 220101004);
         EXPECT_EQ(p.comb.encerrante.vEncFin, Currency(1040));
         ASSERT_EQ(p.comb.origComb.Count(), 1);
         EXPECT_EQ(p.comb.origComb[0].cUFOrig, 35);
         const TImposto &i = N.Det[0].Imposto;
         // The item's amount and the document total further down are separate fields that both
         // hold 2 here, so each is checked on its own.
         EXPECT_DOUBLE_EQ(i.ISel.vIS, 2);
         EXPECT_EQ(i.IBSCBS.CST, cst200);
         // Values such as 0.04 have no exact binary form, so these fields are compared with the
         // few-ulp tolerance of EXPECT_DOUBLE_EQ.
         EXPECT_DOUBLE_EQ(i.IBSCBS.gIBSCBS.gIBSUF.gRed.pAliqEfet, 0.04);
         EXPECT_DOUBLE_EQ(i.IBSCBS.gIBSCBS.gCBS.vCBS, 0.72);
         EXPECT_DOUBLE_EQ(i.IBSCBS.gIBSCBS.gTribCompraGov.vTribCBS, 1.8);
         EXPECT_DOUBLE_EQ(N.Total.ISTot.vIS, 2);
         EXPECT_DOUBLE_EQ(N.Total.IBSCBSTot.gIBS.vIBS, 0.08);
         EXPECT_DOUBLE_EQ(N.Total.vNFTot, 202.4);
         EXPECT_EQ(N.pag[0].tPag, fpBoletoBancario);
     }},
};
// Cutting at 44 characters drops the hyphen and dot, which GoogleTest does not accept in names.
// The _proc suffix would keep a processed file apart from a plain one with the same key.
INSTANTIATE_TEST_SUITE_P(Arquivos, NFeRDocumentos, testing::ValuesIn(kDocumentos),
                         [](const auto &info) { return QString::fromLatin1(info.param.arquivo).left(44).toStdString()
                                                           + (QLatin1String(info.param.arquivo).contains(QLatin1String("procNFe"))
                                                                  ? "_proc" : ""); });

// Prefixes and indentation are the sender's style: the same file without them reads into a
// document that our writer writes to the same bytes.
class NFeREstilo : public NFeW::Grupos {};

TEST_F(NFeREstilo, PrefixosERecuosNaoMudamOQueSeLe)
{
    // Works on the folder's content, not on the table above, so adding a sample means updating
    // both the count here and the one at the end.
    const QStringList arquivos = QDir(QStringLiteral(ZELNAR_TEST_DATA "/leitura")).entryList({QStringLiteral("*.xml")});
    ASSERT_EQ(arquivos.size(), 4);
    int alterados = 0;
    for (const QString &nome : arquivos) {
        QFile f(QStringLiteral(ZELNAR_TEST_DATA "/leitura/") + nome);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray original = f.readAll();
        // Only these two prefixes are removed, so a sample with another prefix would keep it in
        // the cleaned text.
        const QByteArray limpo = RemoverEspacosEntreTags(
            RemoverPrefixosNamespace(QString::fromUtf8(original), {QStringLiteral("nfe:"), QStringLiteral("ds:")})).toUtf8();
        // Adds 0 or 1 per file. Without this count the test could pass by comparing each file with
        // itself, had the cleaning done nothing.
        alterados += limpo != original;

        // Separate models and readers, so nothing read from one form can fill a gap left by the
        // other.
        TNFe A, B;
        TNFeXmlReader leitorA(&A), leitorB(&B);
        leitorA.SetArquivo(original);
        leitorB.SetArquivo(limpo);
        ASSERT_TRUE(leitorA.LerXml()) << nome.toStdString();
        ASSERT_TRUE(leitorB.LerXml()) << nome.toStdString();
        // Comparing the written output covers whatever the writer emits, without listing fields.
        EXPECT_EQ(Gerar(A).toStdString(), Gerar(B).toStdString()) << nome.toStdString();
    }
    EXPECT_EQ(alterados, 3);  // the compact file has neither
}

} // namespace
