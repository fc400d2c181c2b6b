// The groups after the items: totals, transport, billing, payments and intermediary.
#include <memory>

#include "NFeW_Grupos.h"

namespace {

using NFeW::Grupos;

// Ends in a blank so that a test can append the limit and the full stop, as in 5. or 120., to get
// the tail of the alert.
const QString kMaximo = QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo ");

// Opens the IBS/CBS totals routine, whose switch is set by the items' tax-reform group.
class TEscritorIBSCBS : public TNFeXmlWriter {
public:
    using TNFeXmlWriter::TNFeXmlWriter;
    // Calls the routine directly, without writing a whole note. The switch is set on every call,
    // so one call does not inherit it from the one before. The returned node belongs to the caller
    // and is freed here once its XML has been copied; a null node becomes an empty string, which
    // the tests read as no group.
    QString IBSCBSTot(bool AGerar)
    {
        FpGerarGrupoIBSCBSTot = AGerar;
        std::unique_ptr<TDOZuXmlNode> no(CriarGrupoIBSCBSTot(FNFe->Total.IBSCBSTot));
        return no ? QString::fromUtf8(no->OuterXml()) : QString();
    }
};

// --- totals ---

TEST_F(Grupos, ICMSTot400ComZerosObrigatoriosSemMonofasicos)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    // The whole group is compared, so this pins both the order and the zeros that 4.00 demands. It
    // also pins what is missing at zero: vICMSUFDest, the single-phase fields and vTotTrib do not
    // appear.
    EXPECT_EQ(Grupo(Gerar(N), QStringLiteral("ICMSTot")),
              QStringLiteral("<ICMSTot><vBC>21.00</vBC><vICMS>3.78</vICMS><vICMSDeson>0.00</vICMSDeson><vFCP>0.00</vFCP>"
                             "<vBCST>0.00</vBCST><vST>0.00</vST><vFCPST>0.00</vFCPST><vFCPSTRet>0.00</vFCPSTRet>"
                             "<vProd>21.00</vProd><vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc><vII>0.00</vII>"
                             "<vIPI>0.00</vIPI><vIPIDevol>0.00</vIPIDevol><vPIS>0.35</vPIS><vCOFINS>1.60</vCOFINS>"
                             "<vOutro>0.00</vOutro><vNF>21.00</vNF></ICMSTot>"));
}

TEST_F(Grupos, ICMSTotMonofasicosEDestinoQuandoHaValor)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    // A reference into N, so the values set here are also there for the 3.10 and 2.00 writings
    // further down.
    TICMSTot &t = N.Total.ICMSTot;
    t.vICMSUFDest = 2;
    t.qBCMono = 100.5;
    t.vICMSMono = 10;
    t.qBCMonoRet = 3;
    t.vTotTrib = 4.44;
    const QString tot = Grupo(Gerar(N), QStringLiteral("ICMSTot"));
    EXPECT_TRUE(tot.contains(QStringLiteral("<vICMSDeson>0.00</vICMSDeson><vICMSUFDest>2.00</vICMSUFDest><vFCP>")));
    // The neighbours in the fragment fix the place of the single-phase fields, between vFCPSTRet
    // and vProd. The fields left at zero are skipped one by one: qBCMonoRet follows vICMSMono
    // directly. The quantity has two decimals, so 100.5 gives 100.50.
    EXPECT_TRUE(tot.contains(QStringLiteral("<vFCPSTRet>0.00</vFCPSTRet><qBCMono>100.50</qBCMono><vICMSMono>10.00</vICMSMono>"
                                            "<qBCMonoRet>3.00</qBCMonoRet><vProd>")));
    EXPECT_TRUE(tot.endsWith(QStringLiteral("<vNF>21.00</vNF><vTotTrib>4.44</vTotTrib></ICMSTot>")));

    // Older layouts drop fields by version even when they hold a value. At 3.10 the FCP lines, the
    // single-phase lines and vIPIDevol go, so vICMSUFDest is now followed by vBCST; at 2.00
    // vICMSDeson goes as well.
    N.infNFe.Versao = 3.10;
    const QString tot310 = Grupo(Gerar(N), QStringLiteral("ICMSTot"));
    EXPECT_TRUE(tot310.contains(QStringLiteral("<vICMSDeson>0.00</vICMSDeson><vICMSUFDest>2.00</vICMSUFDest><vBCST>")));
    // The tag is searched with its brackets, because a bare vFCP would also be found inside vFCPST
    // and vFCPSTRet.
    for (const char *tag : {"vFCP", "vFCPST", "vFCPSTRet", "qBCMono", "vICMSMono", "qBCMonoRet", "vIPIDevol"})
        EXPECT_FALSE(tot310.contains(QStringLiteral("<%1>").arg(QLatin1String(tag)))) << tag;
    N.infNFe.Versao = 2.00;
    EXPECT_FALSE(Grupo(Gerar(N), QStringLiteral("ICMSTot")).contains(QStringLiteral("vICMSDeson")));
}

TEST_F(Grupos, ISSQNtotSoComValorDeServico)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    TISSQNtot &s = N.Total.ISSQNtot;
    s.dCompet = EncodeDate(2024, 3, 5);
    s.vDeducao = 1;
    s.vISSRet = 2;
    // A date, a deduction and a retention are already filled, yet they do not open the group while
    // the service value is zero.
    EXPECT_EQ(Grupo(Gerar(N), QStringLiteral("ISSQNtot")), QString());

    s.vServ = 100;
    s.vISS = 5;
    s.cRegTrib = RTISSMicroempresaMunicipal;
    EXPECT_EQ(Grupo(Gerar(N), QStringLiteral("ISSQNtot")),
              QStringLiteral("<ISSQNtot><vServ>100.00</vServ><vISS>5.00</vISS><dCompet>2024-03-05</dCompet>"
                             "<vDeducao>1.00</vDeducao><vISSRet>2.00</vISSRet><cRegTrib>1</cRegTrib></ISSQNtot>"));

    // Zero stands for no date. The date is required once the group exists, so its element comes
    // out empty with an alert, while cRegTrib is optional and simply disappears with RTISSNenhum.
    s.dCompet = 0;
    s.cRegTrib = RTISSNenhum;
    EXPECT_EQ(Grupo(Gerar(N), QStringLiteral("ISSQNtot")),
              QStringLiteral("<ISSQNtot><vServ>100.00</vServ><vISS>5.00</vISS><dCompet></dCompet>"
                             "<vDeducao>1.00</vDeducao><vISSRet>2.00</vISSRet></ISSQNtot>"));
    EXPECT_TRUE(TemAlerta(QStringLiteral("ID:W22a/dCompet(Data da Prestação do Serviço) - Nenhum valor informado")));

    // The deduction and the retention still hold 1 and 2 from above; at 3.00 the group ends after
    // vISS, so neither may be written, and nor may the empty date.
    N.infNFe.Versao = 3.00;
    EXPECT_EQ(Grupo(Gerar(N), QStringLiteral("ISSQNtot")), QStringLiteral("<ISSQNtot><vServ>100.00</vServ><vISS>5.00</vISS></ISSQNtot>"));
}

TEST_F(Grupos, RetencoesISTotEVNFTotNaOrdem)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    EXPECT_EQ(Grupo(Gerar(N), QStringLiteral("retTrib")), QString());
    N.Total.retTrib.vRetCSLL = 1;
    N.Total.retTrib.vIRRF = 1.5;
    // A negative vIS must not open ISTot: the group asks for a value above zero, not just for one
    // that differs from zero.
    N.Total.ISTot.vIS = -1;
    EXPECT_EQ(Grupo(Gerar(N), QStringLiteral("retTrib")),
              QStringLiteral("<retTrib><vRetCSLL>1.00</vRetCSLL><vIRRF>1.50</vIRRF></retTrib>"));
    EXPECT_EQ(Grupo(Gerar(N), QStringLiteral("ISTot")), QString());
    EXPECT_EQ(Grupo(Gerar(N), QStringLiteral("vNFTot")), QString());

    N.Total.ISTot.vIS = 3;
    N.Total.vNFTot = 24;
    // Checks the closing stretch of total in one piece, since the order ICMSTot, retTrib, ISTot,
    // vNFTot matters as much as the presence of each. The values of retTrib are those set before
    // the first writing.
    const QString total = Grupo(Gerar(N), QStringLiteral("total"));
    EXPECT_TRUE(total.endsWith(QStringLiteral("</ICMSTot><retTrib><vRetCSLL>1.00</vRetCSLL><vIRRF>1.50</vIRRF></retTrib>"
                                              "<ISTot><vIS>3.00</vIS></ISTot><vNFTot>24.00</vNFTot></total>")))
        << total.toStdString();
}

TEST_F(Grupos, IBSCBSTotSoQuandoUmItemEscreveuOGrupo)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    TIBSCBSTot &t = N.Total.IBSCBSTot;
    t.vBCIBSCBS = 100;
    t.gIBS.gIBSUFTot.vIBSUF = 1;   // does not open gIBS by itself
    t.gCBS.vCBS = 0.9;
    t.gEstornoCred.vIBSEstCred = 100000;
    // The totals are filled, but no item of the sample has written its own IBS/CBS group, so a
    // normal writing leaves the totals group out.
    const QString xml = Gerar(N);
    EXPECT_EQ(Grupo(xml, QStringLiteral("IBSCBSTot")), QString());

    // The writer gets the address of N, not a copy, so N must outlive it. That is also why the
    // values changed further down show up in a later call on the same writer.
    TEscritorIBSCBS w(&N);
    EXPECT_EQ(w.IBSCBSTot(false), QString());
    // vCBS opens gCBS, which then comes with its zero lines. gIBS stays out, since vIBSUF alone
    // does not open it. The amount 100000 becomes 100000.00, nine characters, which is over the
    // limit of seven but is written all the same.
    EXPECT_EQ(w.IBSCBSTot(true),
              QStringLiteral("<IBSCBSTot><vBCIBSCBS>100.00</vBCIBSCBS><gCBS><vDif>0.00</vDif><vDevTrib>0.00</vDevTrib>"
                             "<vCBS>0.90</vCBS><vCredPres>0.00</vCredPres><vCredPresCondSus>0.00</vCredPresCondSus></gCBS>"
                             "<gEstornoCred><vIBSEstCred>100000.00</vIBSEstCred><vCBSEstCred>0.00</vCBSEstCred></gEstornoCred>"
                             "</IBSCBSTot>"));
    // vIBSEstCred is limited to 7 characters, its CBS sibling to 15.
    EXPECT_EQ(w.ListaDeAlertas().filter(QStringLiteral("vIBSEstCred")).size(), 1);
    EXPECT_TRUE(w.ListaDeAlertas().filter(QStringLiteral("vCBSEstCred")).isEmpty());

    // The municipal vDevTrib opens gIBS as a whole, and with it the vIBSUF of 1.00 that could not
    // do so alone now appears. In the same way a single value, vCBSMonoRet, brings all six lines
    // of gMono.
    t.gIBS.gIBSMunTot.vDevTrib = 0.5;
    t.gMono.vCBSMonoRet = 2;
    const QString grupo = w.IBSCBSTot(true);
    EXPECT_TRUE(grupo.contains(QStringLiteral(
        "<gIBS><gIBSUF><vDif>0.00</vDif><vDevTrib>0.00</vDevTrib><vIBSUF>1.00</vIBSUF></gIBSUF><gIBSMun><vDif>0.00</vDif>"
        "<vDevTrib>0.50</vDevTrib><vIBSMun>0.00</vIBSMun></gIBSMun><vIBS>0.00</vIBS><vCredPres>0.00</vCredPres>"
        "<vCredPresCondSus>0.00</vCredPresCondSus></gIBS><gCBS>")))
        << grupo.toStdString();
    EXPECT_TRUE(grupo.contains(QStringLiteral(
        "</gCBS><gMono><vIBSMono>0.00</vIBSMono><vCBSMono>0.00</vCBSMono><vIBSMonoReten>0.00</vIBSMonoReten>"
        "<vCBSMonoReten>0.00</vCBSMonoReten><vIBSMonoRet>0.00</vIBSMonoRet><vCBSMonoRet>2.00</vCBSMonoRet></gMono>"
        "<gEstornoCred>")));
}

// --- transport ---

TEST_F(Grupos, TransporteSoComModalidade)
{
    TNFe N;
    NFeW::PreencherAmostra(N, 65);
    // Names made of blanks count as empty, so transporta is not opened and the group is left with
    // modFrete alone.
    N.Transp.Transporta.xNome = QStringLiteral("   ");
    N.Transp.Transporta.IE = QStringLiteral(" ");
    EXPECT_EQ(Grupo(Gerar(N), QStringLiteral("transp")), QStringLiteral("<transp><modFrete>9</modFrete></transp>"));
}

// One carrier and what its writing must give. validarIE is passed on as the ValidarInscricoes
// option, esperado is the full transporta group, and a null alerta states that no transport alert
// may appear at all.
struct CasoTransportadora {
    const char *nome;
    const char *cnpjcpf, *xNome, *ie, *uf;
    bool validarIE;
    const char *esperado;
    const char *alerta;
};

// googletest finds this by the type of the argument, so it must stay in the same namespace as the
// struct. Without it a failing row would be printed as raw bytes instead of its name.
void PrintTo(const CasoTransportadora &c, std::ostream *os) { *os << c.nome; }

// Grupos already brings the test base class, so the parameter comes in through WithParamInterface;
// TestWithParam would bring that base in a second time.
class NFeWTransportadora : public Grupos, public testing::WithParamInterface<CasoTransportadora> {};

TEST_P(NFeWTransportadora, GrupoComoOLeiautePede)
{
    const CasoTransportadora &c = GetParam();
    TNFe N;
    NFeW::PreencherAmostra(N);
    TTransporta &t = N.Transp.Transporta;
    t.CNPJCPF = QString::fromUtf8(c.cnpjcpf);
    t.xNome = QString::fromUtf8(c.xNome);
    t.IE = QString::fromUtf8(c.ie);
    t.UF = QString::fromUtf8(c.uf);
    // The option is changed for this writing through the callback, which reads it from the row, so
    // rows with and without validation can share one table.
    const QString xml = Gerar(N, [&](TNFeXmlWriterOptions &o) { o.ValidarInscricoes = c.validarIE; });
    // Converted to a standard string so that the comparison is by content against the C string of
    // the row and a difference prints as readable text.
    EXPECT_EQ(Grupo(xml, QStringLiteral("transporta")).toStdString(), c.esperado);
    if (c.alerta)
        EXPECT_TRUE(TemAlerta(QString::fromUtf8(c.alerta))) << FAlertas.join(QLatin1Char('\n')).toStdString();
    else
        EXPECT_TRUE(FAlertas.filter(QStringLiteral("ID:X")).isEmpty()) << FAlertas.join(QLatin1Char('\n')).toStdString();
}

const CasoTransportadora kTransportadoras[] = {
    {"so_uf", "", "", "", "SP", false, "<transporta><UF>SP</UF></transporta>", nullptr},
    {"uf_invalida", "", "", "", "XX", false, "<transporta><UF>XX</UF></transporta>",
     "ID:X10/UF(Sigla da UF) - Conteúdo inválido"},
    {"cnpj_e_isento_sem_validar", "11222333000181", "TRANSPORTES LTDA", "ISENTO", "SP", true,
     "<transporta><CNPJ>11222333000181</CNPJ><xNome>TRANSPORTES LTDA</xNome><IE>ISENTO</IE><UF>SP</UF></transporta>",
     nullptr},
    {"cpf_e_ie_so_digitos", "12345678909", "JOSE", "110.042.490.114", "SP", true,
     "<transporta><CPF>12345678909</CPF><xNome>JOSE</xNome><IE>110042490114</IE><UF>SP</UF></transporta>", nullptr},
    // Not the exact word: read as a number, so no digits and no element.
    {"isento_minusculo_e_numero_sem_digitos", "", "JOSE", "isento", "SP", true,
     "<transporta><xNome>JOSE</xNome><UF>SP</UF></transporta>", nullptr},
    {"ie_invalida_com_validacao", "", "JOSE", "123", "SP", true,
     "<transporta><xNome>JOSE</xNome><IE>123</IE><UF>SP</UF></transporta>", "ID:X07/IE(Inscrição Estadual) - Conteúdo inválido"},
    {"ie_invalida_sem_validacao_passa", "", "JOSE", "123", "SP", false,
     "<transporta><xNome>JOSE</xNome><IE>123</IE><UF>SP</UF></transporta>", nullptr},
};
INSTANTIATE_TEST_SUITE_P(Casos, NFeWTransportadora, testing::ValuesIn(kTransportadoras),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(Grupos, RetencaoDoTransporteEscreveTodasAsLinhas)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    // The municipality alone is enough to open the group. Once open, no line is left out: amounts
    // come as zeros, and the missing CFOP gives an empty element and an alert.
    N.Transp.retTransp.cMunFG = 3550308;
    EXPECT_EQ(Grupo(Gerar(N), QStringLiteral("retTransp")),
              QStringLiteral("<retTransp><vServ>0.00</vServ><vBCRet>0.00</vBCRet><pICMSRet>0.00</pICMSRet>"
                             "<vICMSRet>0.00</vICMSRet><CFOP></CFOP><cMunFG>3550308</cMunFG></retTransp>"));
    EXPECT_TRUE(TemAlerta(QStringLiteral("ID:X16/CFOP")));

    // The dot is removed on writing, so 5.352 comes out as 5352. With the CFOP filled its alert
    // must be gone, while the municipality 1234567, which is no valid code, now raises one of its
    // own.
    N.Transp.retTransp.CFOP = QStringLiteral("5.352");
    N.Transp.retTransp.pICMSRet = 12;
    N.Transp.retTransp.cMunFG = 1234567;
    const QString ret = Grupo(Gerar(N), QStringLiteral("retTransp"));
    EXPECT_TRUE(ret.contains(QStringLiteral("<pICMSRet>12.00</pICMSRet><vICMSRet>0.00</vICMSRet><CFOP>5352</CFOP>")));
    EXPECT_TRUE(TemAlerta(QStringLiteral("ID:X17/cMunFG(Código do Município FG) - Conteúdo inválido")));
    EXPECT_FALSE(TemAlerta(QStringLiteral("ID:X16/CFOP")));
}

TEST_F(Grupos, VeiculoSeisReboquesEVolumes)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    TTransp &t = N.Transp;
    t.modFrete = mfContaDestinatario;
    t.veicTransp.placa = QStringLiteral("ABC1D23");
    t.veicTransp.UF = QStringLiteral("ZZ");
    // Six trailers are one more than the five allowed. All six are written and the excess is
    // reported, as with the other lists of this group.
    for (int i = 0; i < 6; ++i) {
        TReboqueCollectionItem &r = t.Reboque.New();
        // The marker stands twice in the pattern and both are replaced, so the first plate is
        // REB0A0 and the last REB5A5.
        r.placa = QStringLiteral("REB%1A%1").arg(i);
        r.UF = QStringLiteral("SP");
    }
    // This volume is left untouched on purpose: it must still come out, with qVol at zero and no
    // other line. It comes first so that the end of the group can be checked on the filled volume.
    t.Vol.New();
    TVolCollectionItem &v = t.Vol.New();
    v.qVol = 2;
    v.esp = QStringLiteral("CAIXA");
    v.pesoL = 10.5;
    v.pesoB = 11.25;
    v.Lacres.New().nLacre = QStringLiteral("L1");
    v.Lacres.New().nLacre = QStringLiteral("L2");
    const QString transp = Grupo(Gerar(N), QStringLiteral("transp"));
    // The start and the end of the group are compared as text and the trailers between them by
    // count. The state ZZ is written as given, although the alert below calls it invalid.
    EXPECT_TRUE(transp.startsWith(QStringLiteral("<transp><modFrete>1</modFrete><veicTransp><placa>ABC1D23</placa>"
                                                 "<UF>ZZ</UF></veicTransp><reboque><placa>REB0A0</placa><UF>SP</UF></reboque>")))
        << transp.toStdString();
    EXPECT_EQ(transp.count(QStringLiteral("<reboque>")), 6);
    EXPECT_TRUE(transp.endsWith(QStringLiteral("<vol><qVol>0</qVol></vol><vol><qVol>2</qVol><esp>CAIXA</esp><pesoL>10.500</pesoL>"
                                               "<pesoB>11.250</pesoB><lacres><nLacre>L1</nLacre></lacres><lacres><nLacre>L2</nLacre>"
                                               "</lacres></vol></transp>")))
        << transp.toStdString();
    EXPECT_TRUE(TemAlerta(QStringLiteral("ID:X22/reboque(Reboque) - ") + kMaximo + QStringLiteral("5.")));
    EXPECT_TRUE(TemAlerta(QStringLiteral("ID:X20/UF(Sigla da UF) - Conteúdo inválido")));
}

// The layout takes one means of transport; a second one filled is reported, not written.
TEST_F(Grupos, UmSoMeioDeTransporte)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    // With both filled the wagon is written and the ferry reported. Clearing the wagon then lets
    // the ferry out without an alert, and adding a vehicle pushes the ferry aside again, so the
    // ferry yields to either of the others.
    N.Transp.vagao = QStringLiteral("VAG-1");
    N.Transp.balsa = QStringLiteral("BALSA-1");
    EXPECT_EQ(Grupo(Gerar(N), QStringLiteral("transp")),
              QStringLiteral("<transp><modFrete>9</modFrete><vagao>VAG-1</vagao></transp>"));
    EXPECT_TRUE(TemAlerta(QStringLiteral("Informe só um meio de transporte")));

    N.Transp.vagao.clear();
    EXPECT_EQ(Grupo(Gerar(N), QStringLiteral("transp")),
              QStringLiteral("<transp><modFrete>9</modFrete><balsa>BALSA-1</balsa></transp>"));
    EXPECT_FALSE(TemAlerta(QStringLiteral("Informe só um meio de transporte")));

    N.Transp.veicTransp.placa = QStringLiteral("ABC1234");
    EXPECT_EQ(Grupo(Gerar(N), QStringLiteral("transp")),
              QStringLiteral("<transp><modFrete>9</modFrete><veicTransp><placa>ABC1234</placa></veicTransp></transp>"));
    EXPECT_TRUE(TemAlerta(QStringLiteral("Informe só um meio de transporte")));
}

// --- billing, payment, intermediary ---

TEST_F(Grupos, CobrancaSoComDuplicatasNaoTemFatura)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    EXPECT_EQ(Grupo(Gerar(N), QStringLiteral("cobr")), QString());
    TDupCollectionItem &d = N.Cobr.Dup.New();
    d.nDup = QStringLiteral("001");
    d.dVenc = EncodeDate(2024, 4, 5);
    d.vDup = 21;
    // One instalment is enough to open cobr, and no empty fat is put before it.
    EXPECT_EQ(Grupo(Gerar(N), QStringLiteral("cobr")),
              QStringLiteral("<cobr><dup><nDup>001</nDup><dVenc>2024-04-05</dVenc><vDup>21.00</vDup></dup></cobr>"));

    // An instalment with nothing but its value. At 4.00 the number and the due date are required,
    // so they come out empty and the number is reported; at 3.10 they are optional and left out.
    N.Cobr.Dup.New().vDup = 1;
    EXPECT_TRUE(Grupo(Gerar(N), QStringLiteral("cobr")).endsWith(QStringLiteral("<dup><nDup></nDup><dVenc></dVenc><vDup>1.00</vDup></dup></cobr>")));
    EXPECT_TRUE(TemAlerta(QStringLiteral("ID:Y08/nDup")));
    N.infNFe.Versao = 3.10;
    EXPECT_TRUE(Grupo(Gerar(N), QStringLiteral("cobr")).endsWith(QStringLiteral("<dup><vDup>1.00</vDup></dup></cobr>")));
}

TEST_F(Grupos, FaturaComCamposObrigatorios)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    N.Cobr.Fat.nFat = QStringLiteral("FAT-1");
    // With the option untouched, 4.00 fills fat with zero amounts next to the number. Either
    // switching CamposFatObrigatorios off or going down to 3.10 reduces it to the number, so the
    // option has no effect on the older layout.
    EXPECT_EQ(Grupo(Gerar(N), QStringLiteral("fat")),
              QStringLiteral("<fat><nFat>FAT-1</nFat><vOrig>0.00</vOrig><vDesc>0.00</vDesc><vLiq>0.00</vLiq></fat>"));
    EXPECT_EQ(Grupo(Gerar(N, [](TNFeXmlWriterOptions &o) { o.CamposFatObrigatorios = false; }), QStringLiteral("fat")),
              QStringLiteral("<fat><nFat>FAT-1</nFat></fat>"));
    N.infNFe.Versao = 3.10;
    EXPECT_EQ(Grupo(Gerar(N), QStringLiteral("fat")), QStringLiteral("<fat><nFat>FAT-1</nFat></fat>"));
}

// The schema takes no empty nFat, even where the option asks for every field of fat.
TEST_F(Grupos, FaturaSemNumeroDeixaONumeroForaEAvisa)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    N.Cobr.Fat.vOrig = 21;
    N.Cobr.Fat.vLiq = 21;
    // Done before Gerar because the schema check below judges the whole document, and the NF-e
    // schema requires a signature in it.
    NFeW::AssinaturaFicticia(N);
    const QString xml = Gerar(N);
    EXPECT_EQ(Grupo(xml, QStringLiteral("fat")),
              QStringLiteral("<fat><vOrig>21.00</vOrig><vDesc>0.00</vDesc><vLiq>21.00</vLiq></fat>"));
    EXPECT_TRUE(TemAlerta(QStringLiteral("ID:Y03/nFat"))) << FAlertas.join(u'\n').toStdString();
    // An empty error text means that the document is valid: fat without nFat passes the schema,
    // where an empty nFat would not.
    EXPECT_EQ(NFeW::ErrosDeSchema(xml.toUtf8()).toStdString(), "");

    N.Cobr.Fat.nFat = QStringLiteral("   ");
    EXPECT_EQ(Grupo(Gerar(N), QStringLiteral("fat")),
              QStringLiteral("<fat><vOrig>21.00</vOrig><vDesc>0.00</vDesc><vLiq>21.00</vLiq></fat>"));
    EXPECT_TRUE(TemAlerta(QStringLiteral("ID:Y03/nFat"))) << "blanks are no number";
    // With the option off, the zero discount goes as well, and the same missing number no longer
    // raises an alert.
    EXPECT_EQ(Grupo(Gerar(N, [](TNFeXmlWriterOptions &o) { o.CamposFatObrigatorios = false; }), QStringLiteral("fat")),
              QStringLiteral("<fat><vOrig>21.00</vOrig><vLiq>21.00</vLiq></fat>"));
    EXPECT_FALSE(TemAlerta(QStringLiteral("ID:Y03/nFat"))) << "an optional number missing is no fault";
}

TEST_F(Grupos, CentoEVinteEUmaDuplicatasTodasComAlerta)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    for (int i = 0; i < 121; ++i) {
        TDupCollectionItem &d = N.Cobr.Dup.New();
        // Pads the number to three digits with zeros, so the instalments run from 001 to 121, one
        // above the limit of 120.
        d.nDup = QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0'));
        d.dVenc = EncodeDate(2024, 4, 5);
        d.vDup = 1;
    }
    EXPECT_EQ(Gerar(N).count(QStringLiteral("<dup>")), 121);
    // The list is searched for an entry equal to the full text, so the prefix and the final full
    // stop are checked too, where TemAlerta is given just a part of the alert.
    EXPECT_TRUE(FAlertas.contains(QStringLiteral("TAG:%TAGNIVEL% ID:Y07/dup(Numero do item) - ") + kMaximo + QStringLiteral("120.")));
}

TEST_F(Grupos, PagamentoComCartaoETroco)
{
    TNFe N;
    NFeW::PreencherAmostra(N, 65);
    // The sample already has one payment, of 21.00, which is turned into a card payment here. The
    // reference is not used again after New adds the second payment.
    TpagCollectionItem &p = N.pag[0];
    p.indPag = ipVista;
    p.tPag = fpCartaoCredito;
    p.tpIntegra = tiPagIntegrado;
    // The punctuation is kept in the card group: this CNPJ is expected exactly as typed.
    p.CNPJ = QStringLiteral("11.222.333/0001-81");
    p.tBand = bcVisa;
    p.cAut = QStringLiteral("AUT1");
    p.CNPJPag = NFeW::kCNPJEmitente;
    p.UFPag = QStringLiteral("SP");
    TpagCollectionItem &q = N.pag.New();
    q.tPag = fpDinheiro;
    q.vPag = 5;
    // tiNaoInformado keeps the card group closed, so the brand and the authorisation set just
    // below must not reach the XML. This payment also sets no indPag, and none is written for it.
    q.tpIntegra = tiNaoInformado;
    q.tBand = bcVisa;
    q.cAut = QStringLiteral("NAO SAI");
    N.pag.vTroco = 5;
    EXPECT_EQ(Grupo(Gerar(N), QStringLiteral("pag")),
              QStringLiteral("<pag><detPag><indPag>0</indPag><tPag>03</tPag><vPag>21.00</vPag><CNPJPag>11222333000181</CNPJPag>"
                             "<UFPag>SP</UFPag><card><tpIntegra>1</tpIntegra><CNPJ>11.222.333/0001-81</CNPJ><tBand>01</tBand>"
                             "<cAut>AUT1</cAut></card></detPag><detPag><tPag>01</tPag><vPag>5.00</vPag></detPag>"
                             "<vTroco>5.00</vTroco></pag>"));
}

TEST_F(Grupos, CNPJDoPagamentoSemUFPedeAUF)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    // The payer's CNPJ makes the state required: an empty UFPag follows it, with an alert, where a
    // payment with neither would have no such line.
    N.pag[0].CNPJPag = NFeW::kCNPJEmitente;
    EXPECT_TRUE(Grupo(Gerar(N), QStringLiteral("detPag")).contains(QStringLiteral("<CNPJPag>11222333000181</CNPJPag><UFPag></UFPag>")));
    EXPECT_TRUE(TemAlerta(QStringLiteral("ID:YA03d/UFPag")));
}

TEST_F(Grupos, PagamentoPorLeiauteEModelo)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    N.pag.Clear();
    EXPECT_TRUE(Gerar(N).contains(QStringLiteral("</transp><pag></pag></infNFe>")));

    // Below 4.00 a model 55 note has no pag, even with a payment in the list.
    N.infNFe.Versao = 3.10;
    N.pag.New().vPag = 1;
    EXPECT_FALSE(Gerar(N).contains(QStringLiteral("<pag>")));

    TNFe C;
    NFeW::PreencherAmostra(C, 65);
    C.infNFe.Versao = 3.10;
    // Model 65 does write payments at 3.10, but in the older shape: one pag for each payment,
    // without detPag around the lines. indPag is set to show that this shape leaves it out.
    C.pag[0].indPag = ipVista;
    TpagCollectionItem &q = C.pag.New();
    q.tPag = fpValeAlimentacao;
    q.vPag = 2;
    EXPECT_TRUE(Gerar(C).contains(QStringLiteral("</transp><pag><tPag>01</tPag><vPag>21.00</vPag></pag>"
                                                 "<pag><tPag>10</tPag><vPag>2.00</vPag></pag></infNFe>")));
}

// The layout needs a detPag: an empty pag stays (the element itself is required) and the missing
// payment is reported, never made up.
TEST_F(Grupos, SemPagamentoPagVazioComAlertaDoPagamentoQueFalta)
{
    // Kept as the complete alert because it is compared with whole entries of the list further
    // down.
    const QString alerta = QStringLiteral("TAG:%TAGNIVEL% ID:YA01a/detPag(Grupo Detalhamento do Pagamento) - "
                                          "Nenhum pagamento informado (sem pagamento: tPag 90 - Sem Pagamento).");
    TNFe N;
    NFeW::PreencherAmostra(N);
    // The XML is not looked at: this run shows that a note with a payment raises no such alert, so
    // the later one comes from the emptied list.
    Gerar(N);
    EXPECT_FALSE(TemAlerta(QStringLiteral("ID:YA01a/detPag")));

    N.pag.Clear();
    // Change without a payment is still written, inside a pag that has no detPag.
    N.pag.vTroco = 2;
    EXPECT_EQ(Grupo(Gerar(N), QStringLiteral("pag")), QStringLiteral("<pag><vTroco>2.00</vTroco></pag>"));
    EXPECT_TRUE(FAlertas.contains(alerta)) << FAlertas.join(QLatin1Char('\n')).toStdString();
    // The writer reports the gap but must not add a payment to the caller's note.
    EXPECT_EQ(N.pag.Count(), 0);

    // Below 4.00 an NFC-e without payments has no pag at all, as that layout allows.
    TNFe C;
    NFeW::PreencherAmostra(C, 65);
    C.infNFe.Versao = 3.10;
    C.pag.Clear();
    // Searched without the closing bracket, so that a self-closed or otherwise extended pag would
    // be caught too.
    EXPECT_FALSE(Gerar(C).contains(QStringLiteral("<pag")));
    EXPECT_FALSE(TemAlerta(QStringLiteral("ID:YA01a/detPag")));
}

TEST_F(Grupos, CentoEUmPagamentosTodosComAlerta)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    // 100 payments join the one already in the sample, which makes 101, one above the limit.
    for (int i = 0; i < 100; ++i)
        N.pag.New().vPag = 0.01;
    EXPECT_EQ(Gerar(N).count(QStringLiteral("<detPag>")), 101);
    EXPECT_TRUE(FAlertas.contains(QStringLiteral("TAG:%TAGNIVEL% ID:YA01/pag() - ") + kMaximo + QStringLiteral("100.")));
}

TEST_F(Grupos, IntermediadorSoDesde400)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    N.infIntermed.idCadIntTran = QStringLiteral("loja-exemplo");
    // The identifier alone opens the group. The CNPJ is required inside it, so it comes out empty
    // and is reported. At 3.10 the same data give no group.
    EXPECT_EQ(Grupo(Gerar(N), QStringLiteral("infIntermed")),
              QStringLiteral("<infIntermed><CNPJ></CNPJ><idCadIntTran>loja-exemplo</idCadIntTran></infIntermed>"));
    EXPECT_TRUE(TemAlerta(QStringLiteral("ID:YB02/CNPJ")));
    N.infNFe.Versao = 3.10;
    EXPECT_EQ(Grupo(Gerar(N), QStringLiteral("infIntermed")), QString());
}

// The first writing stores cEnq "999" in the model; a second writing must still give the same bytes.
TEST_F(Grupos, SegundaEscritaDaOsMesmosBytes)
{
    TNFe N;
    NFeW::PreencherAmostra(N, 55, 3);
    // The IPI value is there to get an IPI group written without a cEnq being set, which is the
    // case where the default is stored. The ST retention, the seal and the instalment add further
    // groups to the comparison.
    N.Det[1].Imposto.IPI.vIPI = 1;
    N.Det[2].Imposto.ICMS.CST = cst60;
    N.Det[2].Imposto.ICMS.vBCSTRet = 10;
    N.Transp.Vol.New().Lacres.New().nLacre = QStringLiteral("L1");
    N.Cobr.Dup.New().vDup = 63;
    N.pag[0].tpIntegra = tiPagIntegrado;
    const QString primeira = Gerar(N);
    EXPECT_EQ(Gerar(N), primeira);
    // Makes sure that the default really was written. Without this line the equality above could
    // hold for a note that never stored anything.
    EXPECT_TRUE(primeira.contains(QStringLiteral("<cEnq>999</cEnq>")));
}

} // namespace
