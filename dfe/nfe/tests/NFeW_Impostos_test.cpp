// The imposto frame and the IPI, II, PIS, PISST, COFINS and COFINSST groups of an item.
#include "NFeW_Grupos.h"

namespace {

// One row of the table. It differs from the shared case type in that the filler gets the tax block
// and the product apart, and the row also chooses a writer option.
struct CasoImposto {
    const char *nome;
    int modelo;
    double versao;
    // Goes to GerarTagIPIparaNaoTributado. It matters for the two CST 53 rows: with true the IPINT
    // group is written, with false the whole IPI is left out.
    bool ipiNaoTributado;
    // A plain function pointer, so the lambdas in the table cannot capture anything. The product
    // is passed as well because its CFOP alone can bring out the II group.
    void (*preparar)(TImposto &, TProd &);
    const char *tag;
    const char *esperado;   // the whole group, "" when it is left out
    const char *alerta;     // a piece of the expected alert, or nullptr for none of this group
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name on failure instead
// of the raw bytes of the struct.
void PrintTo(const CasoImposto &c, std::ostream *os) { *os << c.nome; }

// Joins the helpers of Grupos with a row parameter; the second base is what makes GetParam
// available.
class NFeWImposto : public NFeW::Grupos, public testing::WithParamInterface<CasoImposto> {};

TEST_P(NFeWImposto, GrupoComoOLeiautePede)
{
    const CasoImposto &c = GetParam();
    TNFe N;
    // The sample comes first, then the version, then the row's filler, so that the row has the
    // last word over the sample's values.
    NFeW::PreencherAmostra(N, c.modelo);
    N.infNFe.Versao = c.versao;
    TImposto &imp = N.Det[0].Imposto;
    c.preparar(imp, N.Det[0].Prod);
    const QString xml = Gerar(N, [&](TNFeXmlWriterOptions &o) { o.GerarTagIPIparaNaoTributado = c.ipiNaoTributado; });
    // The comparison is exact, including decimals and order. A row that expects "" therefore
    // demands that the group be absent.
    EXPECT_EQ(Grupo(xml, QString::fromUtf8(c.tag)).toStdString(), c.esperado);
    // A row without an alert only rules out the message about fields that exclude each other.
    // Other alerts the document may raise do not fail it.
    if (c.alerta)
        EXPECT_TRUE(TemAlerta(QString::fromUtf8(c.alerta))) << FAlertas.join(QLatin1Char('\n')).toStdString();
    else
        EXPECT_FALSE(TemAlerta(QStringLiteral("não podem ser informadas"))) << FAlertas.join(QLatin1Char('\n')).toStdString();
}

// Neighbouring rows often sit on two sides of one limit. With CST 00 an all-zero IPI vanishes, yet
// a vIPI of 0.01 brings the whole group with cEnq 999; a zeroed II vanishes too, unless the CFOP
// is 3102.
const CasoImposto kCasos[] = {
    {"ipi_nunca_na_nfce", 65, 4.00, true, [](TImposto &i, TProd &) { i.IPI.vBC = 100; i.IPI.pIPI = 10; i.IPI.vIPI = 10; },
     "IPI", "", nullptr},
    {"ipi_cst00_zerado_fica_fora", 55, 4.00, true, [](TImposto &, TProd &) {}, "IPI", "", nullptr},
    {"ipi_cst00_um_centavo_ganha_cenq_999", 55, 4.00, true, [](TImposto &i, TProd &) { i.IPI.vIPI = 0.01; }, "IPI",
     "<IPI><cEnq>999</cEnq><IPITrib><CST>00</CST><vBC>0.00</vBC><pIPI>0.0000</pIPI><vIPI>0.01</vIPI></IPITrib></IPI>",
     nullptr},
    {"ipi_nao_tributado_53", 55, 4.00, true, [](TImposto &i, TProd &) { i.IPI.CST = ipi53; }, "IPI",
     "<IPI><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI>", nullptr},
    {"ipi_nao_tributado_53_sem_opcao", 55, 4.00, false, [](TImposto &i, TProd &) { i.IPI.CST = ipi53; }, "IPI", "", nullptr},
    {"ipi_taxa_e_unidade_fica_a_unidade", 55, 4.00, true, [](TImposto &i, TProd &) {
         // Both ways of charging are filled at once. The quantity pair is written, vBC and pIPI
         // are dropped, and the alert reports the conflict.
         i.IPI.cEnq = QStringLiteral("101"); i.IPI.vBC = 100; i.IPI.pIPI = 10; i.IPI.qUnid = 5; i.IPI.vUnid = 2; i.IPI.vIPI = 10; },
     "IPI", "<IPI><cEnq>101</cEnq><IPITrib><CST>00</CST><qUnid>5.0000</qUnid><vUnid>2.0000</vUnid><vIPI>10.00</vIPI>"
            "</IPITrib></IPI>",
     "ID:O07/IPITrib(IPI Tributável) - As TAG <vBC> e <pIPI> não podem ser informadas em conjunto com as TAG <qUnid> e <vUnid>"},
    {"ipi_leiaute_300_classe_e_aliquota_2_casas", 55, 3.00, true, [](TImposto &i, TProd &) {
         // In layout 3.00 clEnq is still written and pIPI has two decimals (10.00), against four
         // in 4.00.
         i.IPI.clEnq = QStringLiteral("ABC"); i.IPI.CNPJProd = NFeW::kCNPJEmitente; i.IPI.cSelo = QStringLiteral("SELO1");
         i.IPI.qSelo = 3; i.IPI.cEnq = QStringLiteral("101"); i.IPI.CST = ipi50; i.IPI.vBC = 100; i.IPI.pIPI = 10;
         i.IPI.vIPI = 10; },
     "IPI", "<IPI><clEnq>ABC</clEnq><CNPJProd>11222333000181</CNPJProd><cSelo>SELO1</cSelo><qSelo>3</qSelo>"
            "<cEnq>101</cEnq><IPITrib><CST>50</CST><vBC>100.00</vBC><pIPI>10.00</pIPI><vIPI>10.00</vIPI></IPITrib></IPI>",
     nullptr},
    {"ii_cfop_de_importacao_mesmo_zerado", 55, 4.00, true, [](TImposto &, TProd &p) { p.CFOP = QStringLiteral("3102"); },
     "II", "<II><vBC>0.00</vBC><vDespAdu>0.00</vDespAdu><vII>0.00</vII><vIOF>0.00</vIOF></II>", nullptr},
    {"ii_zerado_fora_da_importacao", 55, 4.00, true, [](TImposto &, TProd &) {}, "II", "", nullptr},
    {"ii_com_valores", 55, 4.00, true, [](TImposto &i, TProd &) { i.II.vBc = 100; i.II.vII = 10; i.II.vIOF = 0.38; },
     "II", "<II><vBC>100.00</vBC><vDespAdu>0.00</vDespAdu><vII>10.00</vII><vIOF>0.38</vIOF></II>", nullptr},
    {"pis_nt_07_na_nfe", 55, 4.00, true, [](TImposto &i, TProd &) { i.PIS = TPIS(); i.PIS.CST = pis07; },
     "PIS", "<PIS><PISNT><CST>07</CST></PISNT></PIS>", nullptr},
    {"pis_01_zerado_fora_da_nfce", 65, 4.00, true, [](TImposto &i, TProd &) { i.PIS = TPIS(); }, "PIS", "", nullptr},
    {"pis_99_zerado_na_nfce", 65, 4.00, true, [](TImposto &i, TProd &) { i.PIS = TPIS(); i.PIS.CST = pis99; },
     "PIS", "<PIS><PISOutr><CST>99</CST><vBC>0.00</vBC><pPIS>0.0000</pPIS><vPIS>0.00</vPIS></PISOutr></PIS>", nullptr},
    {"pis_quantidade_03", 55, 4.00, true, [](TImposto &i, TProd &) {
         // Assigning a fresh TPIS first clears what the sample put there, so just the fields set
         // here count. The figures agree: 100 units at 0.5 give 50.
         i.PIS = TPIS(); i.PIS.CST = pis03; i.PIS.qBCProd = 100; i.PIS.vAliqProd = 0.5; i.PIS.vPIS = 50; },
     "PIS", "<PIS><PISQtde><CST>03</CST><qBCProd>100.0000</qBCProd><vAliqProd>0.5000</vAliqProd><vPIS>50.00</vPIS>"
            "</PISQtde></PIS>", nullptr},
    {"pis_outras_taxa_e_quantidade", 55, 4.00, true, [](TImposto &i, TProd &) {
         // The rate would give 1 and the quantity 10 x 1 = 10. vPIS holds 10, in line with the
         // quantity form that is expected to win.
         i.PIS = TPIS(); i.PIS.CST = pis49; i.PIS.vBC = 100; i.PIS.pPIS = 1; i.PIS.qBCProd = 10; i.PIS.vAliqProd = 1;
         i.PIS.vPIS = 10; },
     "PIS", "<PIS><PISOutr><CST>49</CST><qBCProd>10.0000</qBCProd><vAliqProd>1.0000</vAliqProd><vPIS>10.00</vPIS>"
            "</PISOutr></PIS>",
     "ID:Q05/PISOutr(Grupo PIS outras operações) - As TAG <vBC> e <pPIS> não podem ser informadas em conjunto"},
    {"pisst_so_valor_nao_sai", 55, 4.00, true, [](TImposto &i, TProd &) { i.PISST.vPIS = 5; }, "PISST", "", nullptr},
    {"pisst_taxa_e_quantidade", 55, 4.00, true, [](TImposto &i, TProd &) {
         // pPis stays at zero, so a base next to a quantity is already enough for the conflict
         // alert; the quantity form is the one written.
         i.PISST.vBc = 100; i.PISST.qBCProd = 10; i.PISST.vAliqProd = 0.1; i.PISST.vPIS = 1;
         i.PISST.indSomaPISST = ispPISSTCompoe; },
     "PISST", "<PISST><qBCProd>10.0000</qBCProd><vAliqProd>0.1000</vAliqProd><vPIS>1.00</vPIS>"
              "<indSomaPISST>1</indSomaPISST></PISST>",
     "ID:R01/PISST(Grupo de PIS Substituição Tributária) - As TAG <vBC> e <pPIS>"},
    {"pisst_310_sem_indicador", 55, 3.10, true, [](TImposto &i, TProd &) {
         // The indicator is filled although 3.10 has no place for it, to show that the version and
         // not the value keeps it out.
         i.PISST.vBc = 100; i.PISST.pPis = 1; i.PISST.vPIS = 1; i.PISST.indSomaPISST = ispPISSTCompoe; },
     "PISST", "<PISST><vBC>100.00</vBC><pPIS>1.0000</pPIS><vPIS>1.00</vPIS></PISST>", nullptr},
    {"cofins_aliquota_leiaute_200", 55, 2.00, true, [](TImposto &i, TProd &) {
         // vBCProd is set to 9 as a decoy: the COFINSAliq group must not show it. Layout 2.00
         // writes the rate with two decimals, 7.60.
         i.COFINS = TCOFINS(); i.COFINS.vBC = 100; i.COFINS.pCOFINS = 7.6; i.COFINS.vCOFINS = 7.6; i.COFINS.vBCProd = 9; },
     "COFINS", "<COFINS><COFINSAliq><CST>01</CST><vBC>100.00</vBC><pCOFINS>7.60</pCOFINS><vCOFINS>7.60</vCOFINS>"
               "</COFINSAliq></COFINS>", nullptr},
    {"cofins_quantidade_03", 55, 4.00, true, [](TImposto &i, TProd &) {
         i.COFINS = TCOFINS(); i.COFINS.CST = cof03; i.COFINS.qBCProd = 10; i.COFINS.vAliqProd = 0.2; i.COFINS.vCOFINS = 2; },
     "COFINS", "<COFINS><COFINSQtde><CST>03</CST><qBCProd>10.0000</qBCProd><vAliqProd>0.2000</vAliqProd>"
               "<vCOFINS>2.00</vCOFINS></COFINSQtde></COFINS>", nullptr},
    {"cofins_nt_na_nfce_zerado", 65, 4.00, true, [](TImposto &i, TProd &) { i.COFINS = TCOFINS(); i.COFINS.CST = cof06; },
     "COFINS", "<COFINS><COFINSNT><CST>06</CST></COFINSNT></COFINS>", nullptr},
    {"cofins_outras_taxa_e_quantidade", 55, 4.00, true, [](TImposto &i, TProd &) {
         // Same conflict as in the PIS row with CST 49: the quantity fields stay and vBC and
         // pCOFINS are dropped with an alert.
         i.COFINS = TCOFINS(); i.COFINS.CST = cof99; i.COFINS.vBC = 100; i.COFINS.pCOFINS = 1; i.COFINS.qBCProd = 10;
         i.COFINS.vAliqProd = 1; i.COFINS.vCOFINS = 10; },
     "COFINS", "<COFINS><COFINSOutr><CST>99</CST><qBCProd>10.0000</qBCProd><vAliqProd>1.0000</vAliqProd>"
               "<vCOFINS>10.00</vCOFINS></COFINSOutr></COFINS>",
     "ID:S05/COFINSOutr(Grupo COFINS outras operações) - As TAG <vBC> e <pCOFINS>"},
    {"cofinsst_taxa_com_indicador", 55, 4.00, true, [](TImposto &i, TProd &) {
         i.COFINSST.vBC = 100; i.COFINSST.pCOFINS = 3; i.COFINSST.vCOFINS = 3;
         // This value is written as 0, so a zero here is real content and must not be taken for an
         // empty field.
         i.COFINSST.indSomaCOFINSST = iscCOFINSSTNaoCompoe; },
     "COFINSST", "<COFINSST><vBC>100.00</vBC><pCOFINS>3.0000</pCOFINS><vCOFINS>3.00</vCOFINS>"
                 "<indSomaCOFINSST>0</indSomaCOFINSST></COFINSST>", nullptr},
    {"cofinsst_taxa_e_quantidade", 55, 4.00, true, [](TImposto &i, TProd &) {
         // The unit rate alone selects the quantity form. qBCProd was never filled, so it comes
         // out as 0.0000, and pCOFINS is dropped with an alert.
         i.COFINSST.pCOFINS = 3; i.COFINSST.vAliqProd = 0.3; i.COFINSST.vCOFINS = 3; },
     "COFINSST", "<COFINSST><qBCProd>0.0000</qBCProd><vAliqProd>0.3000</vAliqProd><vCOFINS>3.00</vCOFINS></COFINSST>",
     "ID:T01/COFINSST(Grupo de COFINS Substituição Tributária)"},
};
// The names are joined into the test names, where GoogleTest rejects duplicates and characters
// other than ASCII letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, NFeWImposto, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// Looks at which groups appear and in what order, not at their content. Filhos reduces the XML to
// child names, and PreencherTudo makes sure that a missing name comes from a rule of the frame and
// not from empty data.
class NFeWImpostoFrame : public NFeW::Grupos {
protected:
    // The names of the direct children of the first imposto element, in order.
    static QStringList Filhos(const QString &AXml)
    {
        QString imposto = Grupo(AXml, QStringLiteral("imposto"));
        // Strips the tags: <imposto> has 9 characters and </imposto> has 10, hence 19 in total.
        // This counts on imposto having no attributes. When the element is missing, position 9
        // lies past the end and the result is an empty list.
        imposto = imposto.mid(9, imposto.size() - 19);
        QStringList nomes;
        // The back-reference closes each match on the same name it opened with, so PIS does not
        // end at the closing tag of PISST. The dot does not cross line breaks, so the XML has to
        // be on one line.
        const QRegularExpression re(QStringLiteral("<([A-Za-z]+)(?: [^>]*)?>.*?</\\1>"));
        // Each search resumes after the end of the previous match, which skips nested elements and
        // leaves the direct children in document order.
        for (auto it = re.globalMatch(imposto); it.hasNext();)
            nomes << it.next().captured(1);
        return nomes;
    }
    // Every classic group filled, so that only the frame's rules decide what appears.
    static void PreencherTudo(TNFe &N)
    {
        // Must run first: it supplies the item indexed below, and the ICMS, PIS and COFINS that
        // the tests expect but this method does not set.
        NFeW::PreencherAmostra(N);
        TImposto &i = N.Det[0].Imposto;
        i.vTotTrib = 4.5;
        // The amounts agree with their bases: 10 % of 21 is 2.1, and the 1 % used for both
        // substitution groups gives 0.21.
        i.IPI.vBC = 21;
        i.IPI.pIPI = 10;
        i.IPI.vIPI = 2.1;
        i.II.vII = 1;
        i.PISST.vBc = 21;
        i.PISST.pPis = 1;
        i.PISST.vPIS = 0.21;
        i.COFINSST.vBC = 21;
        i.COFINSST.pCOFINS = 1;
        i.COFINSST.vCOFINS = 0.21;
    }
};

TEST_F(NFeWImpostoFrame, OrdemDosGruposDeUmaMercadoria)
{
    TNFe N;
    PreencherTudo(N);
    // All eight groups of a goods item. The list comparison fails on a wrong order as well as on a
    // missing or extra name.
    const QStringList esperado = {"vTotTrib", "ICMS", "IPI", "II", "PIS", "PISST", "COFINS", "COFINSST"};
    EXPECT_EQ(Filhos(Gerar(N)), esperado);
}

TEST_F(NFeWImpostoFrame, NotaDeCreditoDeMultaSoLevaValorAproximado)
{
    TNFe N;
    PreencherTudo(N);
    N.Ide.finNFe = fnCredito;
    N.Ide.tpNFCredito = tcMultaJuros;
    // Every group is filled, yet the approximate total is all that may remain. The text is
    // compared whole, so an empty leftover tag would fail too.
    EXPECT_EQ(Grupo(Gerar(N), QStringLiteral("imposto")), QStringLiteral("<imposto><vTotTrib>4.50</vTotTrib></imposto>"));

    // Changing only the credit type brings all eight groups back, so the purpose fnCredito alone
    // does not suppress them.
    N.Ide.tpNFCredito = tcRetorno;
    EXPECT_EQ(Filhos(Gerar(N)).size(), 8);
}

TEST_F(NFeWImpostoFrame, DebitoAntecipadoSemICMS)
{
    TNFe N;
    PreencherTudo(N);
    N.Ide.finNFe = fnDebito;
    N.Ide.tpNFDebito = tdPagamentoAntecipado;
    // Only ICMS leaves the list; II stays, unlike in a service item.
    const QStringList esperado = {"vTotTrib", "IPI", "II", "PIS", "PISST", "COFINS", "COFINSST"};
    EXPECT_EQ(Filhos(Gerar(N)), esperado);

    N.Ide.tpNFDebito = tdPerdaEmEstoque;
    EXPECT_TRUE(Filhos(Gerar(N)).contains(QStringLiteral("ICMS")));
}

TEST_F(NFeWImpostoFrame, RecebimentoDeCompraGovernamentalSoLevaValorAproximado)
{
    TNFe N;
    PreencherTudo(N);
    // The government operation is enough by itself here; the note's purpose is left as the sample
    // has it.
    N.Ide.gCompraGov.tpOperGov = togRecebimentoPag;
    EXPECT_EQ(Filhos(Gerar(N)), QStringList{QStringLiteral("vTotTrib")});
}

TEST_F(NFeWImpostoFrame, ServicoSemICMSNemII)
{
    TNFe N;
    PreencherTudo(N);
    // In the sample's layout the list code alone makes the item a service: ISSQN comes in after
    // IPI, while ICMS and II disappear although they are filled.
    N.Det[0].Imposto.ISSQN.cListServ = QStringLiteral("14.01");
    const QStringList esperado = {"vTotTrib", "IPI", "ISSQN", "PIS", "PISST", "COFINS", "COFINSST"};
    EXPECT_EQ(Filhos(Gerar(N)), esperado);

    // Before 3.10 only the situation code makes a service item.
    N.infNFe.Versao = 3.00;
    // The same data under 3.00 counts as goods again, because cSitTrib has not been set yet.
    EXPECT_TRUE(Filhos(Gerar(N)).contains(QStringLiteral("ICMS")));
    N.Det[0].Imposto.ISSQN.cSitTrib = ISSQNcSitTribNORMAL;
    EXPECT_EQ(Filhos(Gerar(N)), esperado);
    N.infNFe.Versao = 2.00;
    // In 2.00 a service item loses its IPI as well, which 3.00 still writes.
    EXPECT_FALSE(Filhos(Gerar(N)).contains(QStringLiteral("IPI")));
}

TEST_F(NFeWImpostoFrame, EnquadramentoPadraoFicaNoModelo)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    N.Det[0].Imposto.IPI.vIPI = 1;
    Gerar(N);
    // Generating changes the caller's document: the default 999 is stored back in the model, not
    // just written to the XML. Code that reads cEnq afterwards sees 999 where nothing had been
    // filled in.
    EXPECT_EQ(N.Det[0].Imposto.IPI.cEnq, QStringLiteral("999"));
}

} // namespace
