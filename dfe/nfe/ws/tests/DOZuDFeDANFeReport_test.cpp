// The DANFE report base: the link to the NF-e component both ways, the print operations it
// refuses, and the text and value rules every renderer shares.
#include <gtest/gtest.h>

#include "DOZuDFeDANFeReport.h"
#include "NFeWS_Ambiente.h"
#include "dznConversaoNFe.h"

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// The base class can be instantiated, so its print operations have bodies that raise. A renderer
// that leaves one out still compiles and fails only when that operation is called, with a message
// naming the operation and the class.
TEST(DANFeReport, OperacoesDeImpressaoDaBaseRecusamComONomeEAClasse)
{
    TDOZuDFeDANFeReport r;
    try {
        r.ImprimirDANFE(nullptr);
        // FAIL() records the failure and returns from the test, so the catch below sees only what
        // the print call itself raises.
        FAIL() << "the base prints nothing";
    } catch (const EDOZuNFeException &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("ImprimirDANFE não implementado em: TDOZuDFeDANFeReport"));
    }
    EXPECT_THROW(r.ImprimirEVENTOPDF(nullptr), EDOZuNFeException);
    EXPECT_THROW(r.ImprimirINUTILIZACAO(nullptr), EDOZuNFeException);
    EXPECT_THROW(r.ImprimirCupomVerde(QString(), QString(), nullptr), EDOZuNFeException);
    // The cancelled print clears its mark also when the print fails.
    EXPECT_THROW(r.ImprimirDANFECancelado(nullptr), EDOZuNFeException);
    EXPECT_FALSE(r.Cancelada);
}

// The link is two pointers, one on each side, and a change or destruction on either side must
// update the other. The steps build on each other: r is linked, displaced by lOutro, refused a
// wrong component, then linked to a second component.
TEST(DANFeReport, LigacaoComOComponenteNosDoisSentidos)
{
    NFeWS::TAmbiente a;
    // Held by pointer so that the test can destroy the report while the component is still alive.
    auto r = std::make_unique<TDOZuDFeDANFeReport>();
    r->SetDOZuNFe(a.NFe.get());
    EXPECT_EQ(a.NFe->DANFE(), r.get());
    // While linked, the report takes the line-break sign from the component's web service
    // settings; without a link it falls back to "|", as checked further down.
    EXPECT_EQ(r->CaractereQuebraDeLinha(), a.NFe->Configuracoes().WebServices().QuebradeLinha());

    // Another report linked through the component: the first forgets it.
    TDOZuDFeDANFeReport lOutro;
    a.NFe->SetDANFE(&lOutro);
    EXPECT_EQ(lOutro.DOZuNFe(), a.NFe.get());
    EXPECT_EQ(r->DOZuNFe(), nullptr);

    // A component that is not an NF-e component is refused.
    TComponent lQualquer;
    try {
        // r has no link at this point, and the refused call leaves it usable: it is linked to
        // another component below.
        r->SetDOZuNFe(&lQualquer);
        FAIL();
    } catch (const EDOZuNFeException &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("DOZuDANFE.NFE deve ser do tipo TDOZuNFe"));
    }

    // The component going away clears the link; the report going away clears the component's.
    a.NFe.reset();
    // A pointer left in place here would dangle, and the next call asks the report for a setting
    // that it reads from the component when linked.
    EXPECT_EQ(lOutro.DOZuNFe(), nullptr);
    EXPECT_EQ(lOutro.CaractereQuebraDeLinha(), QStringLiteral("|"));
    NFeWS::TAmbiente b;
    r->SetDOZuNFe(b.NFe.get());
    r.reset();
    EXPECT_EQ(b.NFe->DANFE(), nullptr);
}

// One report serves the whole test and its properties stay as set, so each expectation depends on
// the assignments above it.
TEST(DANFeReport, RegrasDeTexto)
{
    TDOZuDFeDANFeReport r;
    r.ImprimeCodigoEan = true;
    // Both "SEM GTIN" and an empty barcode count as having none, even with ImprimeCodigoEan on.
    // The product's own code takes over, trimmed: " P1 " gives "P1".
    EXPECT_EQ(r.ManterCodigo(QStringLiteral("SEM GTIN"), QStringLiteral(" P1 ")), QStringLiteral("P1"));
    EXPECT_EQ(r.ManterCodigo(QString(), QStringLiteral("P1")), QStringLiteral("P1"));
    EXPECT_EQ(r.ManterCodigo(QStringLiteral("7891234567895"), QStringLiteral("P1")), QStringLiteral("7891234567895"));
    r.ImprimeCodigoEan = false;
    EXPECT_EQ(r.ManterCodigo(QStringLiteral("7891234567895"), QStringLiteral("P1")), QStringLiteral("P1"));

    EXPECT_EQ(r.ManterNomeImpresso(QStringLiteral("RAZAO"), QStringLiteral("FANTASIA")), QStringLiteral("RAZAO"));
    r.ImprimeNomeFantasia = true;
    EXPECT_EQ(r.ManterNomeImpresso(QStringLiteral("RAZAO"), QStringLiteral("FANTASIA")), QStringLiteral("FANTASIA"));
    // An empty trade name falls back to the company name, so the printed name is not blank just
    // because the option is on.
    EXPECT_EQ(r.ManterNomeImpresso(QStringLiteral("RAZAO"), QString()), QStringLiteral("RAZAO"));

    // Each unit is trimmed before the two are joined, and a second unit that is blank after
    // trimming adds no line.
    EXPECT_EQ(r.ManterUnidades(QStringLiteral(" UN "), QStringLiteral(" CX ")), QStringLiteral("UN") + kCRLF + QStringLiteral("CX"));
    EXPECT_EQ(r.ManterUnidades(QStringLiteral("UN"), QStringLiteral("  ")), QStringLiteral("UN"));
    r.CasasDecimais().SetqCom(3);
    // A second quantity of zero means there is none, so a single line comes out. With 24 both
    // lines use the three decimals set above.
    EXPECT_EQ(r.ManterQuantidades(2, 0), QStringLiteral("2,000"));
    EXPECT_EQ(r.ManterQuantidades(2, 24), QStringLiteral("2,000") + kCRLF + QStringLiteral("24,000"));
    // The three decimals belong to the quantity only: the unit value 10.5 still prints with two.
    EXPECT_EQ(r.ManterValoresUnitarios(10.5, 0), QStringLiteral("10,50"));

    EXPECT_EQ(r.TrataDocumento(QString()), QString());
    // The label follows the kind of document, 14 digits for CNPJ and 11 for CPF, and starts with a
    // blank so that it can be appended to other text. An empty document gives no label either.
    EXPECT_EQ(r.TrataDocumento(QStringLiteral("11222333000181")), QStringLiteral(" CNPJ: 11.222.333/0001-81"));
    EXPECT_EQ(r.TrataDocumento(QStringLiteral("12345678909")), QStringLiteral(" CPF: 123.456.789-09"));

    EXPECT_EQ(r.SeparadorDetalhamentos(), kCRLF);
    r.QuebraLinhaEmDetalhamentos = false;
    EXPECT_EQ(r.SeparadorDetalhamentos(), QStringLiteral(" - "));

    // The discount in the second argument counts only with ImprimeTotalLiquido: 100 stays "100,00"
    // here, while 1100 - 10 gives "1.090,00" below.
    EXPECT_EQ(r.ManterVprod(100, 10), QStringLiteral("100,00"));
    r.ImprimeTotalLiquido = true;
    EXPECT_EQ(r.ManterVprod(1100, 10), QStringLiteral("1.090,00"));
    // With the option off the value is replaced by zero, not by an empty text.
    EXPECT_EQ(r.ManterdvTotTrib(3.5), QStringLiteral("0,00"));
    r.ExibeTotalTributosItem = true;
    EXPECT_EQ(r.ManterdvTotTrib(3.5), QStringLiteral("3,50"));
}

TEST(DANFeReport, CstOuCsosnPeloRegime)
{
    TDOZuDFeDANFeReport r;
    // csosn102 is passed in every case. The normal regime and the excess-revenue one print the CST
    // and ignore it; the other two print it when the CST is empty, but cst61 and cst02 take
    // precedence over it.
    const struct {
        TdznCRT Regime;
        TCSTIcms Cst;
        const char *Esperado;
    } kCasos[] = {
        {crtRegimeNormal, cst00, "00"},      {crtSimplesExcessoReceita, cst20, "20"},
        {crtSimplesNacional, cstVazio, "102"}, {crtMEI, cstVazio, "102"},
        {crtSimplesNacional, cst61, "61"},   {crtSimplesNacional, cst02, "02"},
    };
    for (const auto &c : kCasos)
        EXPECT_EQ(r.ManterCst(c.Regime, csosn102, c.Cst), QString::fromLatin1(c.Esperado)) << c.Esperado;
}

// A document with notes, processes and the purchase order of its item.
void NotaComObservacoes(TNFe &n)
{
    n.Ide.modelo = 55;
    NFeWS::Preencher(n, 1001, 1);
    TDetCollectionItem &it = n.Det[0];
    it.infAdProd = QStringLiteral(" LOTE 7|validade 12/2025 ");
    it.Prod.xPed = QStringLiteral("PC-9");
    // The item's amounts cancel out, -10 + 5 + 3 + 2 = 0, so its full net value equals the 100 of
    // vProd and leaving out a part shows in the result.
    it.Prod.vDesc = Currency(10);
    it.Prod.vOutro = Currency(5);
    it.Prod.vFrete = Currency(3);
    it.Prod.vSeg = Currency(2);
    it.Prod.vProd = Currency(100);
    it.Imposto.ICMS.vICMSDeson = Currency(4);
    n.Total.ICMSTot.vDesc = Currency(10);
    n.Total.ICMSTot.vICMSDeson = Currency(4);
    for (const char *c : {"PEDIDO", "VENDEDOR"}) {
        auto &o = n.InfAdic.obsFisco.New();
        o.xCampo = QString::fromLatin1(c);
        o.xTexto = QStringLiteral("X");
    }
    for (const char *p : {"123", "456"}) {
        auto &o = n.InfAdic.procRef.New();
        o.nProc = QString::fromLatin1(p);
        o.indProc = ipSEFAZ;
    }
}

TEST(DANFeReport, ObservacoesProcessosEDetalhesDoItem)
{
    TNFe n;
    NotaComObservacoes(n);
    TDOZuDFeDANFeReport r;
    // The report has no component, so the sign is "|". It stands between the entries, and the last
    // entry is followed by the sign and a blank.
    EXPECT_EQ(r.ManterObsFisco(n), QStringLiteral("PEDIDO: X|VENDEDOR: X| "));
    const QString lOrigem = IndicadorProcessoToDescricao(ipSEFAZ);
    EXPECT_EQ(r.ManterProcreferenciado(n), QStringLiteral("PROCESSO OU ATO CONCESSÓRIO Nº: 123 - ORIGEM: ") + lOrigem
                                               + QStringLiteral("|PROCESSO OU ATO CONCESSÓRIO Nº: 456 - ORIGEM: ")
                                               + lOrigem + QStringLiteral("| "));
    EXPECT_EQ(r.ManterInfContr(n), QString());

    // The item's information, its own line breaks made the report's, in front of it too.
    EXPECT_EQ(r.ManterinfAdProd(n, 1), kCRLF + QStringLiteral("LOTE 7") + kCRLF + QStringLiteral("validade 12/2025"));
    // Items are addressed from 1, so 1 is Det[0]. A number without an item, 2 here and 0 below,
    // gives an empty text instead of an error.
    EXPECT_EQ(r.ManterinfAdProd(n, 2), QString());
    EXPECT_EQ(r.ManterXPedNItemPed(n, 1), QString());
    r.ImprimeXPedNItemPed = true;
    // The item has no order line number, yet its label is printed with nothing after it, because
    // the order number is filled.
    EXPECT_EQ(r.ManterXPedNItemPed(n, 1), kCRLF + QStringLiteral("N.Pedido = PC-9  N.Item = "));
    EXPECT_TRUE(r.ManterXProd(n, 1).startsWith(QStringLiteral("PRODUTO DE TESTE 1") + kCRLF + QStringLiteral("LOTE 7")));
    EXPECT_EQ(r.ManterXProd(n, 0), QString());
    r.ExibeInforAdicProduto = infSeparadamente;
    // With infSeparadamente the information no longer belongs to the item's description, so this
    // text is empty although infAdProd is filled.
    EXPECT_EQ(r.ManterinfAdProd(n, 1), QString());

    // The tax office's text gets the line-break sign only when more notes follow.
    TNFe f;
    NotaComObservacoes(f);
    // The line break ending the source text is dropped first, so the result carries one sign at
    // most.
    f.InfAdic.infAdFisco = QStringLiteral("DIFERIMENTO") + kCRLF;
    EXPECT_EQ(r.ManterInfAdFisco(f), QStringLiteral("DIFERIMENTO|"));
    f.InfAdic.obsFisco.Clear();
    f.InfAdic.procRef.Clear();
    EXPECT_EQ(r.ManterInfAdFisco(f), QStringLiteral("DIFERIMENTO"));
}

TEST(DANFeReport, ValoresLiquidosEDescontos)
{
    TNFe n;
    NotaComObservacoes(n);
    TDOZuDFeDANFeReport r;
    EXPECT_DOUBLE_EQ(r.CalcularValorLiquidoItem(n, 1), 100);  // 100 - 10 + 5 + 3 + 2
    // A flag limits the sum to the parts it names: 100 - 10 = 90 here, and 100 + 3 + 2 = 105 on
    // the next line, without the discount or vOutro.
    EXPECT_DOUBLE_EQ(r.CalcularValorLiquidoItem(n, 1, TVLDesconto), 90);
    EXPECT_DOUBLE_EQ(r.CalcularValorLiquidoItem(n, 1, TVLSeguros), 105);  // either flag adds both
    EXPECT_DOUBLE_EQ(r.CalcularValorLiquidoItem(n, 9), 0);
    EXPECT_DOUBLE_EQ(r.CalcularValorDescontoItem(n, 1), 10);
    EXPECT_DOUBLE_EQ(r.CalcularValorDescontoTotal(n), 10);
    r.ExibeICMSDesoneradoComoDesconto = true;
    // The relieved ICMS now counts as a discount: 100 - 4 = 96 for the net value and 10 + 4 = 14
    // for the discount. The document's total comes to the same 14 because its own fields were
    // filled with the same amounts.
    EXPECT_DOUBLE_EQ(r.CalcularValorLiquidoItem(n, 1), 96);
    EXPECT_DOUBLE_EQ(r.CalcularValorDescontoItem(n, 1), 14);
    EXPECT_DOUBLE_EQ(r.CalcularValorDescontoTotal(n), 14);
    EXPECT_DOUBLE_EQ(r.CalcularValorDescontoItem(n, 0), 0);
}

TEST(DANFeReport, PastaDoPdfComAsSubpastasDoDocumento)
{
    NFeWS::TAmbiente a;
    TDOZuDFeDANFeReport r;
    r.SetDOZuNFe(a.NFe.get());
    const QString lPasta = a.Pasta.filePath(QStringLiteral("pdf"));
    r.SetPathPDF(lPasta);
    EXPECT_EQ(r.PathPDF(), lPasta + QLatin1Char('/')) << "no documents: the folder as it is";
    a.Nova();
    // The subfolder needs both switches, the component's SepararPorCNPJ and the report's
    // UsaSeparadorPathPDF, and a loaded document to supply the issuer's CNPJ.
    a.NFe->Configuracoes().Arquivos().SetSepararPorCNPJ(true);
    r.UsaSeparadorPathPDF = true;
    const QString lComSubpasta = r.PathPDF();
    EXPECT_TRUE(lComSubpasta.startsWith(lPasta + QLatin1Char('/'))) << lComSubpasta.toStdString();
    EXPECT_TRUE(lComSubpasta.contains(a.NFe->NotasFiscais()[0].NFe().Emit.CNPJCPF)) << lComSubpasta.toStdString();
}

}  // namespace
