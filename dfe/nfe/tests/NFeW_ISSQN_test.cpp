// The item groups ISSQN, ICMSUFDest and impostoDevol.
#include "NFeW_CasosGrupo.h"

namespace {

using NFeW::CasoGrupo;

// GoogleTest groups cases by fixture class name, so this empty subclass gives the rows below a
// suite of their own although other test sources derive from the same base.
class NFeWISSQN : public NFeW::CasosGrupo {};

// Runs once for each row of kCasos. The filling, generating and comparing sit in the inherited
// Conferir, so a new rule is covered by adding a row, not another test body.
TEST_P(NFeWISSQN, GrupoComoOLeiautePede) { Conferir(); }

// Smallest service item the cases start from: 5 % of 100 gives the vISSQN of 5. It touches only
// the first item, which must already exist. The indicators indISS and indIncentivo stay at their
// defaults, which the 4.00 cases expect to see written as 1 and 1.
void Servico(TNFe &N)
{
    TISSQN &iss = N.Det[0].Imposto.ISSQN;
    iss.vBC = 100;
    iss.vAliq = 5;
    iss.vISSQN = 5;
    iss.cMunFG = 3550308;
    // The dotted form is what the 4.00 rows expect back; the 2.00 and 3.00 rows overwrite it with
    // the undotted 1401.
    iss.cListServ = QStringLiteral("14.01");
}

// Interstate figures that agree with each other: 18 % less 12 % leaves 6 % of 100, so 6 for the
// destination, and 2 % of 100 gives 2 for the FCP. The sender's share is not set and is expected
// as an explicit 0.00.
void Difal(TNFe &N)
{
    TICMSUFDest &d = N.Det[0].Imposto.ICMSUFDest;
    d.vBCUFDest = 100;
    // Filled for both layouts: 4.00 writes this base, while the 3.10 row expects the same data
    // without it.
    d.vBCFCPUFDest = 100;
    d.pFCPUFDest = 2;
    d.pICMSUFDest = 18;
    d.pICMSInter = 12;
    // This share decides whether the group exists. The row that resets it to 0 expects no
    // ICMSUFDest, even with the other values still filled.
    d.pICMSInterPart = 100;
    d.vFCPUFDest = 2;
    d.vICMSUFDest = 6;
}

// Each row gives name, model, layout version, filler, tag, the whole expected group and, where one
// is due, a piece of the alert. An empty expected text means the group must be absent.
const CasoGrupo kCasos[] = {
    {"issqn_400_opcionais_zerados_ficam_fora", 55, 4.00, Servico, "ISSQN",
     "<ISSQN><vBC>100.00</vBC><vAliq>5.0000</vAliq><vISSQN>5.00</vISSQN><cMunFG>3550308</cMunFG>"
     "<cListServ>14.01</cListServ><indISS>1</indISS><indIncentivo>1</indIncentivo></ISSQN>"},
    {"issqn_400_completo", 55, 4.00, [](TNFe &N) {
         Servico(N);
         // The amounts 1 to 5 all differ, so a value written under the wrong tag changes the text
         // and fails the row.
         TISSQN &iss = N.Det[0].Imposto.ISSQN; iss.vDeducao = 1; iss.vOutro = 2; iss.vDescIncond = 3; iss.vDescCond = 4;
         iss.vISSRet = 5; iss.indISS = iiExigSuspProcessoAdm; iss.cServico = QStringLiteral("S1"); iss.cMun = 3304557;
         iss.cPais = 1058; iss.nProcesso = QStringLiteral("P1"); iss.indIncentivo = iiNao; },
     "ISSQN",
     "<ISSQN><vBC>100.00</vBC><vAliq>5.0000</vAliq><vISSQN>5.00</vISSQN><cMunFG>3550308</cMunFG>"
     "<cListServ>14.01</cListServ><vDeducao>1.00</vDeducao><vOutro>2.00</vOutro><vDescIncond>3.00</vDescIncond>"
     "<vDescCond>4.00</vDescCond><vISSRet>5.00</vISSRet><indISS>7</indISS><cServico>S1</cServico><cMun>3304557</cMun>"
     "<cPais>1058</cPais><nProcesso>P1</nProcesso><indIncentivo>2</indIncentivo></ISSQN>"},
    {"issqn_so_lista_municipio_zero", 55, 4.00, [](TNFe &N) { N.Det[0].Imposto.ISSQN.cListServ = QStringLiteral("01.07"); },
     "ISSQN",
     "<ISSQN><vBC>0.00</vBC><vAliq>0.0000</vAliq><vISSQN>0.00</vISSQN><cMunFG>0000000</cMunFG>"
     "<cListServ>01.07</cListServ><indISS>1</indISS><indIncentivo>1</indIncentivo></ISSQN>",
     "ID:U05/cMunFG(Código do Município FG) - Conteúdo inválido"},
    {"issqn_municipio_exterior_aceito", 55, 4.00, [](TNFe &N) { Servico(N); N.Det[0].Imposto.ISSQN.cMunFG = 9999999; },
     "ISSQN",
     "<ISSQN><vBC>100.00</vBC><vAliq>5.0000</vAliq><vISSQN>5.00</vISSQN><cMunFG>9999999</cMunFG>"
     "<cListServ>14.01</cListServ><indISS>1</indISS><indIncentivo>1</indIncentivo></ISSQN>"},
    {"issqn_200_situacao_e_nada_depois", 55, 2.00, [](TNFe &N) {
         Servico(N); N.Det[0].Imposto.ISSQN.cListServ = QStringLiteral("1401");
         // vDeducao is filled to prove that it is dropped: in 2.00 the group must end at cSitTrib,
         // written as R.
         N.Det[0].Imposto.ISSQN.cSitTrib = ISSQNcSitTribRETIDA; N.Det[0].Imposto.ISSQN.vDeducao = 1; },
     "ISSQN",
     "<ISSQN><vBC>100.00</vBC><vAliq>5.00</vAliq><vISSQN>5.00</vISSQN><cMunFG>3550308</cMunFG>"
     "<cListServ>1401</cListServ><cSitTrib>R</cSitTrib></ISSQN>"},
    {"issqn_300_sem_situacao_nem_opcionais", 55, 3.00, [](TNFe &N) {
         Servico(N); N.Det[0].Imposto.ISSQN.cListServ = QStringLiteral("1401");
         // Before 3.10 the situation code is what turns the item into a service, so it has to be
         // set here even though 3.00 does not write it.
         N.Det[0].Imposto.ISSQN.cSitTrib = ISSQNcSitTribNORMAL; },
     "ISSQN",
     "<ISSQN><vBC>100.00</vBC><vAliq>5.00</vAliq><vISSQN>5.00</vISSQN><cMunFG>3550308</cMunFG>"
     "<cListServ>1401</cListServ></ISSQN>"},
    {"difal_400", 55, 4.00, Difal, "ICMSUFDest",
     "<ICMSUFDest><vBCUFDest>100.00</vBCUFDest><vBCFCPUFDest>100.00</vBCFCPUFDest><pFCPUFDest>2.0000</pFCPUFDest>"
     "<pICMSUFDest>18.0000</pICMSUFDest><pICMSInter>12.00</pICMSInter><pICMSInterPart>100.0000</pICMSInterPart>"
     "<vFCPUFDest>2.00</vFCPUFDest><vICMSUFDest>6.00</vICMSUFDest><vICMSUFRemet>0.00</vICMSUFRemet></ICMSUFDest>"},
    {"difal_310_sem_base_do_fcp", 55, 3.10, Difal, "ICMSUFDest",
     "<ICMSUFDest><vBCUFDest>100.00</vBCUFDest><pFCPUFDest>2.0000</pFCPUFDest>"
     "<pICMSUFDest>18.0000</pICMSUFDest><pICMSInter>12.00</pICMSInter><pICMSInterPart>100.0000</pICMSInterPart>"
     "<vFCPUFDest>2.00</vFCPUFDest><vICMSUFDest>6.00</vICMSUFDest><vICMSUFRemet>0.00</vICMSUFRemet></ICMSUFDest>"},
    {"difal_sem_partilha_fica_fora", 55, 4.00, [](TNFe &N) { Difal(N); N.Det[0].Imposto.ICMSUFDest.pICMSInterPart = 0; },
     "ICMSUFDest", ""},
    {"devolucao_ipi_zero_escrito", 55, 4.00, [](TNFe &N) { N.Det[0].pDevol = 100; }, "impostoDevol",
     "<impostoDevol><pDevol>100.00</pDevol><IPI><vIPIDevol>0.00</vIPIDevol></IPI></impostoDevol>"},
    {"devolucao_zero_fica_fora", 55, 4.00, [](TNFe &N) { N.Det[0].vIPIDevol = 5; }, "impostoDevol", ""},
};

// The row name becomes part of the test name, so it must be unique and hold only ASCII letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Grupos, NFeWISSQN, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

class NFeWISSQNOrdem : public NFeW::Grupos {};

// A service item: IPI and then ISSQN, no ICMS; ICMSUFDest closes the classic groups;
// impostoDevol follows imposto.
TEST_F(NFeWISSQNOrdem, GruposNoLugarCerto)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    // Servico and Difal index the first item, so they have to come after the sample is filled.
    Servico(N);
    Difal(N);
    N.Det[0].Imposto.IPI.vIPI = 1;
    N.Det[0].pDevol = 50;
    const QString xml = Gerar(N);
    const QString det = Grupo(xml, QStringLiteral("det"));
    EXPECT_FALSE(det.contains(QStringLiteral("<ICMS>")));
    // The last entry joins a closing and an opening tag on purpose: it is found only when
    // impostoDevol comes directly after imposto.
    const QStringList ordem = {QStringLiteral("<IPI>"), QStringLiteral("<ISSQN>"), QStringLiteral("<PIS>"),
                               QStringLiteral("<COFINS>"), QStringLiteral("<ICMSUFDest>"), QStringLiteral("</imposto><impostoDevol>")};
    qsizetype anterior = -1;
    for (const QString &t : ordem) {
        const qsizetype pos = det.indexOf(t);
        // indexOf gives -1 for a missing tag, and -1 is never greater than the previous position,
        // so this one check covers both absence and wrong order.
        EXPECT_GT(pos, anterior) << t.toStdString();
        anterior = pos;
    }
}

TEST_F(NFeWISSQNOrdem, ListaDeServicosSoComAOpcao)
{
    struct Caso { const char *lista; bool opcao; bool alerta; };
    // The two 99.99 rows differ only in the option, which shows that the unknown code is reported
    // because of it. AB.CD covers a code that is not numeric.
    const Caso casos[] = {{"14.01", true, false}, {"99.99", true, true}, {"99.99", false, false}, {"AB.CD", true, true}};
    for (const Caso &c : casos) {
        TNFe N;
        NFeW::PreencherAmostra(N);
        Servico(N);
        N.Det[0].Imposto.ISSQN.cListServ = QString::fromLatin1(c.lista);
        Gerar(N, [&](TNFeXmlWriterOptions &o) { o.ValidarListaServicos = c.opcao; });
        // Comparing with the flag checks both directions: a missing alert fails, and so does one
        // raised without need.
        EXPECT_EQ(TemAlerta(QStringLiteral("ID:U06/cListServ(Lista Prestação de Serviços) - Conteúdo inválido")), c.alerta)
            << c.lista << " " << c.opcao;
    }
}

} // namespace
