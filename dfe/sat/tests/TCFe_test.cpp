// The CF-e and CF-e cancellation readers over files written from the layout: the fields the
// imports and the receipts read, Clear, and the refusal of files that are no such document.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "EDOZuDFeException.h"
#include "sat/TDOZuSAT.h"

namespace {

// The macro must expand to a string literal: it is joined to "/" at compile time, so the data
// folder is fixed in the test binary and does not depend on the working directory.
QString Dados(const char *ANome)
{
    return QStringLiteral(ZELNAR_TEST_DATA "/") + QString::fromUtf8(ANome);
}

TEST(TCFe, ConsumidorIdentificadoComTodosOsCampos)
{
    TDOZuSAT sat;
    TCFe &c = sat.CFe();
    c.LoadFromFile(Dados("cfe-consumidor-identificado.xml"));
    EXPECT_EQ(c.infCFe.ID, QStringLiteral("CFe35240311222333000181599000040190001011234563"));
    // Chave is the Id without its "CFe" prefix, which leaves 44 digits. The key repeats fields
    // checked below: after 35, 2403, the CNPJ and 59 come the serial 900004019 and the number
    // 000101.
    EXPECT_EQ(c.Chave(), QStringLiteral("35240311222333000181599000040190001011234563"));
    EXPECT_EQ(c.Ide.nserieSAT, 900004019);
    EXPECT_EQ(c.Ide.nCFe, 101);
    EXPECT_EQ(c.Ide.tpAmb, taProducao);
    EXPECT_EQ(c.Ide.numeroCaixa, 1);
    // The date and the time are separate in the model: dEmi alone compares equal to midnight, and
    // DataHoraEmissao adds the time of day.
    EXPECT_EQ(c.Ide.dEmi, EncodeDate(2024, 3, 5));
    EXPECT_EQ(c.Ide.DataHoraEmissao(), EncodeDateTime(2024, 3, 5, 14, 30, 15, 0));
    EXPECT_EQ(c.Emit.CNPJ, QStringLiteral("11222333000181"));
    EXPECT_EQ(c.Emit.xNome, QStringLiteral("EMPRESA EXEMPLO LTDA"));
    EXPECT_EQ(c.Dest.CNPJCPF, QStringLiteral("12345678909"));
    ASSERT_EQ(c.Det.Count(), 3);
    const auto &d0 = c.Det.GetItem(0);
    EXPECT_EQ(d0.Prod.cProd, QStringLiteral("7891000"));
    EXPECT_EQ(d0.Prod.cEAN, QStringLiteral("SEM GTIN"));
    EXPECT_EQ(d0.Prod.xProd, QStringLiteral("REFRIGERANTE LATA 350ML"));
    EXPECT_EQ(d0.Prod.NCM, QStringLiteral("22021000"));
    EXPECT_EQ(d0.Prod.CFOP, QStringLiteral("5102"));
    EXPECT_EQ(d0.Prod.uCom, QStringLiteral("UN"));
    // Quantity and unit price are compared as doubles and amounts as Currency. The numbers agree
    // with each other: 2 x 4.50 is 9.00, and 18% of that is the 1.62 of vICMS.
    EXPECT_DOUBLE_EQ(d0.Prod.qCom, 2);
    EXPECT_DOUBLE_EQ(d0.Prod.vUnCom, 4.5);
    EXPECT_EQ(d0.Prod.vProd, Currency(9));
    EXPECT_EQ(d0.Imposto.ICMS.orig, oeNacional);
    EXPECT_EQ(d0.Imposto.ICMS.CST, cst00);
    EXPECT_EQ(d0.Imposto.ICMS.CSOSN, csosnVazio);
    EXPECT_EQ(d0.Imposto.ICMS.pICMS, Currency(18));
    EXPECT_EQ(d0.Imposto.ICMS.vICMS, Currency(1.62));
    EXPECT_EQ(d0.Imposto.PIS.CST, pis01);
    EXPECT_EQ(d0.Imposto.PIS.vPIS, Currency(0.15));
    EXPECT_EQ(d0.Imposto.COFINS.CST, cof01);
    EXPECT_EQ(d0.Imposto.COFINS.pCOFINS, Currency(0.076));
    EXPECT_EQ(d0.infAdProd, QStringLiteral("LOTE 1"));
    // A Simples Nacional item: CSOSN, no CST.
    const auto &d1 = c.Det.GetItem(1);
    EXPECT_EQ(d1.Imposto.ICMS.CST, cstVazio);
    EXPECT_EQ(d1.Imposto.ICMS.CSOSN, csosn102);
    EXPECT_EQ(d1.Imposto.ICMS.orig, oeEstrangeiraAdquiridaBrasil);
    EXPECT_EQ(c.Total.ICMSTot.vProd, Currency(18.25));
    EXPECT_EQ(c.Total.vCFe, Currency(18.25));
    EXPECT_EQ(c.InfAdic.infCpl, QStringLiteral("Volte sempre!"));
    ASSERT_EQ(c.Pagto.MP.Count(), 1);
    EXPECT_EQ(c.Pagto.MP[0].cMP, QStringLiteral("01"));
    // The parts are joined by "|": key, date and time run together, total with a decimal point,
    // consumer document. Of the last part just the first characters are compared, hence
    // startsWith.
    EXPECT_TRUE(c.QRCode().startsWith(QStringLiteral("35240311222333000181599000040190001011234563|20240305143015|18.25|12345678909|Q5DL")));

    // Clear must empty the lists as well as the plain fields, or a reused component would show
    // items of the previous sale.
    c.Clear();
    EXPECT_TRUE(c.infCFe.ID.isEmpty());
    EXPECT_EQ(c.Det.Count(), 0);
    EXPECT_EQ(c.Pagto.MP.Count(), 0);
    EXPECT_EQ(c.Total.vCFe, Currency());
}

// An unidentified consumer gives an empty document, not an error. The second payment is checked by
// index, so the order of the file must be kept.
TEST(TCFe, ConsumidorAnonimoComDoisPagamentosETroco)
{
    TCFe c;
    c.LoadFromFile(Dados("cfe-anonimo-dois-pagamentos.xml"));
    EXPECT_TRUE(c.Dest.CNPJCPF.isEmpty());
    ASSERT_EQ(c.Pagto.MP.Count(), 2);
    EXPECT_EQ(c.Pagto.MP[1].cMP, QStringLiteral("03"));
    EXPECT_EQ(c.Pagto.MP[1].vMP, Currency(13.25));
    EXPECT_EQ(c.Pagto.vTroco, Currency(5));
    EXPECT_EQ(TCFe::DescricaoMeioPagamento(c.Pagto.MP[1].cMP), QString::fromUtf8("Cartão de Crédito"));
    // Loading again replaces, never appends.
    c.LoadFromFile(Dados("cfe-anonimo-dois-pagamentos.xml"));
    EXPECT_EQ(c.Det.Count(), 3);
    EXPECT_EQ(c.Pagto.MP.Count(), 2);
}

TEST(TCFeCanc, ChavesDoCancelamentoEDaVenda)
{
    TDOZuSAT sat;
    TCFeCanc &c = sat.CFeCanc();
    c.LoadFromFile(Dados("cfe-cancelamento.xml"));
    // The two keys are easy to swap: infCFe.ID belongs to the cancellation itself (number 000103
    // inside the key), chCanc to the sale it cancels (number 000101). Both carry the "CFe" prefix
    // that Chave and ChaveCancelada drop.
    EXPECT_EQ(c.infCFe.ID, QStringLiteral("CFe35240311222333000181599000040190001036543217"));
    EXPECT_EQ(c.infCFe.chCanc, QStringLiteral("CFe35240311222333000181599000040190001011234563"));
    EXPECT_EQ(c.Chave(), QStringLiteral("35240311222333000181599000040190001036543217"));
    EXPECT_EQ(c.ChaveCancelada(), QStringLiteral("35240311222333000181599000040190001011234563"));
    EXPECT_EQ(c.Ide.nCFe, 103);
    EXPECT_EQ(c.Ide.DataHoraEmissao(), EncodeDateTime(2024, 3, 5, 15, 0, 0, 0));
    // These are the date and time of the cancelled sale, 14:30:15, kept apart from the
    // cancellation's own 15:00:00 in Ide. Adding them works because the date is the whole part and
    // the time the fraction.
    EXPECT_EQ(c.infCFe.dEmi + c.infCFe.hEmi, EncodeDateTime(2024, 3, 5, 14, 30, 15, 0));
    EXPECT_EQ(c.vCFe, Currency(18.25));
    EXPECT_EQ(c.Dest.CNPJCPF, QStringLiteral("12345678909"));
    c.Clear();
    EXPECT_TRUE(c.infCFe.chCanc.isEmpty());
}

// One refused input. The flag picks the reader that is given the file, not the kind of document
// the file holds.
struct CasoRecusa {
    const char *nome;
    const char *conteudo;  // nullptr: no file
    bool cancelamento;
};

// The names become part of the test names, so they must be unique and use just letters, digits and
// underscores. The last two rows give each reader the other's document, and "cfe_sem_chave" has
// the right elements but an Id too short to hold a key.
const CasoRecusa kRecusas[] = {
    {"arquivo_ausente", nullptr, false},
    {"nao_e_xml", "isto nao e xml", false},
    {"nfe_em_vez_de_cfe", "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"NFe1\"/></NFe>", false},
    {"cfe_sem_chave", "<CFe><infCFe Id=\"CFe123\"><ide/></infCFe></CFe>", false},
    {"cancelamento_lido_como_cfe", "<CFeCanc><infCFe Id=\"CFe1\" chCanc=\"CFe2\"/></CFeCanc>", false},
    {"cfe_lido_como_cancelamento", "<CFe><infCFe Id=\"CFe35240311222333000181599000040190001011234563\"/></CFe>", true},
};

// Found by argument-dependent lookup, so it must stay in the namespace of CasoRecusa. Without it a
// failure would print the raw bytes of the struct.
void PrintTo(const CasoRecusa &c, std::ostream *os)
{
    *os << c.nome;
}

class CFeRecusa : public testing::TestWithParam<CasoRecusa> {};

// A file that is no such document raises a message naming the file and leaves the model empty.
TEST_P(CFeRecusa, MensagemNomeiaOArquivoEModeloVazio)
{
    QTemporaryDir lPasta;
    const QString lArquivo = lPasta.filePath(QStringLiteral("entrada.xml"));
    if (GetParam().conteudo) {
        // The file closes at the end of this block, which flushes the content before the reader
        // opens it. With a null content the folder exists but the file does not.
        QFile f(lArquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(GetParam().conteudo);
    }
    // Both models are filled from valid files first. Otherwise the emptiness checks at the end
    // would pass even if a refused load left the old document in place.
    TDOZuSAT sat;
    sat.CFe().LoadFromFile(Dados("cfe-consumidor-identificado.xml"));
    sat.CFeCanc().LoadFromFile(Dados("cfe-cancelamento.xml"));
    try {
        if (GetParam().cancelamento)
            sat.CFeCanc().LoadFromFile(lArquivo);
        else
            sat.CFe().LoadFromFile(lArquivo);
        // FAIL returns from the test, so the checks after the try block run just when the load was
        // refused. An exception of another type is not caught here and also fails the test.
        FAIL() << "no refusal";
    } catch (const EDOZuDFeException &e) {
        EXPECT_TRUE(e.Message().contains(lArquivo)) << e.Message().toStdString();
    }
    if (GetParam().cancelamento)
        EXPECT_TRUE(sat.CFeCanc().infCFe.ID.isEmpty());
    else
        EXPECT_EQ(sat.CFe().Det.Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Casos, CFeRecusa, testing::ValuesIn(kRecusas),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
