// The closing groups of infNFe: infAdic, exporta, compra, cana and infRespTec.
#include <QCryptographicHash>

#include "NFeW_CasosGrupo.h"

namespace {

using NFeW::CasoGrupo;

// Own suite name for the closing groups; filling, generating and comparing are inherited.
class NFeWInfAdic : public NFeW::CasosGrupo {};

TEST_P(NFeWInfAdic, GrupoComoOLeiautePede) { Conferir(); }

// Complete contact data without any CSRT. The table uses it to test when the group appears, and
// the hash test adds the CSRT through the writer.
void RespTec(TNFe &N)
{
    N.infRespTec.CNPJ = NFeW::kCNPJEmitente;
    N.infRespTec.xContato = QStringLiteral("SUPORTE");
    N.infRespTec.email = QStringLiteral("a@b.com");
    N.infRespTec.fone = QStringLiteral("1133334444");
}

// Several rows probe which field opens a group. A lone xCont opens compra, for example, while a
// lone xLocDespacho does not open exporta.
const CasoGrupo kCasos[] = {
    {"infadic_so_brancos_fica_fora", 55, 4.00, [](TNFe &N) {
         // Texts made only of spaces count as empty, so these two fields do not open the group.
         N.InfAdic.infAdFisco = QStringLiteral("  "); N.InfAdic.infCpl = QStringLiteral(" "); },
     "infAdic", ""},
    {"infadic_so_obsfisco", 55, 4.00, [](TNFe &N) {
         TobsFiscoCollectionItem &o = N.InfAdic.obsFisco.New(); o.xCampo = QStringLiteral("Campo"); o.xTexto = QStringLiteral("T"); },
     "infAdic", "<infAdic><obsFisco xCampo=\"Campo\"><xTexto>T</xTexto></obsFisco></infAdic>"},
    {"infadic_completo_quebra_de_linha", 55, 4.00, [](TNFe &N) {
         // The pair of carriage return and line feed becomes a single semicolon, and the ampersand
         // must come out escaped.
         N.InfAdic.infAdFisco = QStringLiteral("FISCO"); N.InfAdic.infCpl = QStringLiteral("linha 1\r\nlinha 2 & mais");
         TobsContCollectionItem &c = N.InfAdic.obsCont.New(); c.xCampo = QStringLiteral("Vendedor"); c.xTexto = QStringLiteral("ANA");
         // tpAto is left unset in this entry and must not appear, while the second entry sets it
         // and expects 15.
         TprocRefCollectionItem &p = N.InfAdic.procRef.New(); p.nProc = QStringLiteral("123"); p.indProc = ipOutros;
         TprocRefCollectionItem &q = N.InfAdic.procRef.New(); q.nProc = QStringLiteral("456"); q.indProc = ipCONFAZ;
         q.tpAto = taConvenioICMS; },
     "infAdic", "<infAdic><infAdFisco>FISCO</infAdFisco><infCpl>linha 1;linha 2 &amp; mais</infCpl>"
                "<obsCont xCampo=\"Vendedor\"><xTexto>ANA</xTexto></obsCont><procRef><nProc>123</nProc>"
                "<indProc>9</indProc></procRef><procRef><nProc>456</nProc><indProc>4</indProc><tpAto>15</tpAto></procRef>"
                "</infAdic>"},
    {"obscont_xcampo_longo", 55, 4.00, [](TNFe &N) {
         // The 21 digits and two spaces make 23 characters. The alert is raised, but the text is
         // written uncut and with its spaces.
         TobsContCollectionItem &c = N.InfAdic.obsCont.New(); c.xCampo = QStringLiteral(" 123456789012345678901 ");
         c.xTexto = QStringLiteral("T"); },
     "obsCont", "<obsCont xCampo=\" 123456789012345678901 \"><xTexto>T</xTexto></obsCont>",
     "ID:ZO5/xCampo(Identificação do Campo) - Tamanho maior que o máximo permitido."},
    {"obscont_xcampo_vazio", 55, 4.00, [](TNFe &N) { N.InfAdic.obsCont.New().xTexto = QStringLiteral("T"); },
     "obsCont", "<obsCont xCampo=\"\"><xTexto>T</xTexto></obsCont>",
     "ID:ZO5/xCampo(Identificação do Campo) - Nenhum valor informado."},
    {"exporta_400_uf_vazia", 55, 4.00, [](TNFe &N) { N.exporta.xLocExporta = QStringLiteral("SANTOS"); }, "exporta",
     "<exporta><UFSaidaPais></UFSaidaPais><xLocExporta>SANTOS</xLocExporta></exporta>",
     "ID:ZA02/UFSaidaPais(Sigla da UF onde ocorrerá o embarque dos produtos) - Conteúdo inválido."},
    {"exporta_310", 55, 3.10, [](TNFe &N) {
         N.exporta.UFSaidaPais = QStringLiteral("SP"); N.exporta.xLocExporta = QStringLiteral("SANTOS");
         // UFembarq is filled as a decoy: in 3.10 it must not reach the XML.
         N.exporta.xLocDespacho = QStringLiteral("RECINTO"); N.exporta.UFembarq = QStringLiteral("RJ"); },
     "exporta", "<exporta><UFSaidaPais>SP</UFSaidaPais><xLocExporta>SANTOS</xLocExporta>"
                "<xLocDespacho>RECINTO</xLocDespacho></exporta>"},
    {"exporta_200_embarque", 55, 2.00, [](TNFe &N) {
         // In 2.00 the boarding fields are the ones written and UFSaidaPais is ignored. The
         // invalid XX raises an alert but is still written as given.
         N.exporta.UFembarq = QStringLiteral("XX"); N.exporta.xLocEmbarq = QStringLiteral("PARANAGUA");
         N.exporta.UFSaidaPais = QStringLiteral("SP"); },
     "exporta", "<exporta><UFEmbarq>XX</UFEmbarq><xLocEmbarq>PARANAGUA</xLocEmbarq></exporta>",
     "ID:ZA02/UFEmbarq(Sigla da UF onde ocorrerá o embarque dos produtos) - Conteúdo inválido."},
    {"exporta_vazia_fica_fora", 55, 4.00, [](TNFe &N) { N.exporta.xLocDespacho = QStringLiteral("RECINTO"); }, "exporta", ""},
    {"compra_so_contrato", 55, 4.00, [](TNFe &N) { N.compra.xCont = QStringLiteral("C-1"); }, "compra",
     "<compra><xCont>C-1</xCont></compra>"},
    {"compra_em_branco_fica_fora", 55, 4.00, [](TNFe &N) { N.compra.xPed = QStringLiteral("  "); }, "compra", ""},
    {"cana_so_deducao", 55, 4.00, [](TNFe &N) {
         // One deduction opens the group, and the totals follow as zeros. vTotDed stays 0.00
         // despite the deduction of 2, because it comes from the model and is not added up. The
         // empty safra and ref are left out.
         TDeducCollectionItem &d = N.cana.deduc.New(); d.xDed = QStringLiteral("TAXA"); d.vDed = 2; },
     "cana", "<cana><qTotMes>0.0000000000</qTotMes><qTotAnt>0.0000000000</qTotAnt><qTotGer>0.0000000000</qTotGer>"
             "<deduc><xDed>TAXA</xDed><vDed>2.00</vDed></deduc><vFor>0.00</vFor><vTotDed>0.00</vTotDed>"
             "<vLiqFor>0.00</vLiqFor></cana>"},
    {"cana_dia_sem_zero_a_esquerda", 55, 4.00, [](TNFe &N) {
         N.cana.safra = QStringLiteral("2024"); N.cana.ref = QStringLiteral("03/2024");
         // The day is written without padding, as 5 and not 05, and the quantity with ten
         // decimals.
         TForDiaCollectionItem &f = N.cana.fordia.New(); f.dia = 5; f.qtde = 1.5; },
     "forDia", "<forDia dia=\"5\"><qtde>1.5000000000</qtde></forDia>"},
    {"resptec_310_nunca", 55, 3.10, RespTec, "infRespTec", ""},
    {"resptec_sem_cnpj_fica_fora", 55, 4.00, [](TNFe &N) { RespTec(N); N.infRespTec.CNPJ.clear(); }, "infRespTec", ""},
    {"resptec_sem_csrt", 55, 4.00, [](TNFe &N) { RespTec(N); N.infRespTec.idCSRT = 1; N.infRespTec.hashCSRT = QStringLiteral("X"); },
     "infRespTec", "<infRespTec><CNPJ>11222333000181</CNPJ><xContato>SUPORTE</xContato><email>a@b.com</email>"
                   "<fone>1133334444</fone></infRespTec>"},
};

// Rows are named after their first field, so each name has to be unique in the table and usable as
// an identifier.
INSTANTIATE_TEST_SUITE_P(Grupos, NFeWInfAdic, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

class NFeWInfAdicListas : public NFeW::Grupos {
protected:
    // Position of the first alert that contains the text, or -1 if there is none. Together with
    // UltimaLinha it lets a test check the order of the alerts and not just their presence.
    qsizetype Linha(const QString &ATrecho) const
    {
        for (qsizetype i = 0; i < FAlertas.size(); ++i)
            if (FAlertas[i].contains(ATrecho))
                return i;
        return -1;
    }
    qsizetype UltimaLinha(const QString &ATrecho) const
    {
        // The index must be signed: on an empty list it starts at -1 and the loop ends at once.
        for (qsizetype i = FAlertas.size() - 1; i >= 0; --i)
            if (FAlertas[i].contains(ATrecho))
                return i;
        return -1;
    }
};

// The count alerts of obsCont come before the items' own alerts; that of procRef after them.
TEST_F(NFeWInfAdicListas, ListasAcimaDoLimiteEscritasInteiras)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    // One more than the limit of 10. xCampo is left empty so that each entry also raises an alert
    // of its own, which is needed to compare the order.
    for (int i = 0; i < 11; ++i)
        N.InfAdic.obsCont.New().xTexto = QStringLiteral("T");
    // One more than the limit of 100, all of them blank, so that nProc raises alerts too.
    for (int i = 0; i < 101; ++i)
        N.InfAdic.procRef.New();
    const QString xml = Gerar(N);
    // Passing the limit only warns; no entry may be cut from the XML.
    EXPECT_EQ(xml.count(QStringLiteral("<obsCont ")), 11);
    EXPECT_EQ(xml.count(QStringLiteral("<procRef>")), 101);
    const qsizetype contagemObs = Linha(QStringLiteral(
        "ID:Z04/obsCont(Observações de interesse do Contribuite) - Número de ocorrências maior que o máximo permitido - Máximo 10."));
    const qsizetype primeiroCampo = Linha(QStringLiteral("ID:ZO5/xCampo"));
    const qsizetype ultimoProc = UltimaLinha(QStringLiteral("ID:Z11/nProc"));
    const qsizetype contagemProc = Linha(QStringLiteral(
        "ID:Z10/procRef(Observações de interesse do Fisco) - Número de ocorrências maior que o máximo permitido - Máximo 100."));
    // Needed before the comparison: a missing count alert gives -1, which would be smaller than
    // any found position and pass unnoticed.
    ASSERT_GE(contagemObs, 0);
    EXPECT_LT(contagemObs, primeiroCampo);
    // Same guard for the other side, since any found count alert would be greater than -1.
    ASSERT_GE(ultimoProc, 0);
    EXPECT_GT(contagemProc, ultimoProc);
}

// Drives the writer directly instead of through the shared helper, because the test needs its CSRT
// properties and the document key.
class NFeWRespTec : public NFeW::Grupos {};

// Base64(SHA-1(CSRT + key)), computed here on its own; the code itself never leaves the writer.
TEST_F(NFeWRespTec, HashDoCSRTComAChaveDoDocumento)
{
    const QString csrt = QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");
    TNFe N;
    NFeW::PreencherAmostra(N);
    RespTec(N);
    // Has to be in the document before generation, since the schema check further down judges the
    // complete note.
    NFeW::AssinaturaFicticia(N);
    TNFeXmlWriter w(&N);
    // Id and code are given to the writer and not to infRespTec; the table row that fills the
    // model's own fields expects them to be ignored.
    w.IdCSRT = 1;
    w.CSRT = csrt;
    w.Opcoes()->FormatoAlerta = QStringLiteral("%ID% %TAG% %DESCRICAO% %MSG%");
    w.GerarXml();
    const QString xml = QString::fromUtf8(w.Document()->Xml());
    const QByteArray hash =
        QCryptographicHash::hash((csrt + w.ChaveNFe()).toLatin1(), QCryptographicHash::Sha1).toBase64();
    // SHA-1 gives 20 bytes, which Base64 turns into 28 characters. This guards the expected value
    // itself.
    EXPECT_EQ(hash.size(), 28);
    // Matching up to the closing tag also fixes the order and the place at the end of the group;
    // the id 1 is padded to 01.
    EXPECT_TRUE(xml.contains(QStringLiteral("<fone>1133334444</fone><idCSRT>01</idCSRT><hashCSRT>%1</hashCSRT></infRespTec>")
                                 .arg(QString::fromLatin1(hash))))
        << xml.toStdString();
    EXPECT_FALSE(xml.contains(csrt));
    // The alerts are searched as well, because a message could repeat the value it complains
    // about.
    EXPECT_FALSE(w.ListaDeAlertas().join(QString()).contains(csrt));
    EXPECT_EQ(NFeW::ErrosDeSchema(xml.toUtf8()).toStdString(), "");

    // Id and code work only as a pair. Without the id, neither idCSRT nor hashCSRT may appear.
    w.IdCSRT = 0;
    w.GerarXml();
    EXPECT_FALSE(QString::fromUtf8(w.Document()->Xml()).contains(QStringLiteral("CSRT")));
    // The id is restored so that the empty code is the single cause tested in this last run.
    w.IdCSRT = 1;
    w.CSRT.clear();
    w.GerarXml();
    EXPECT_FALSE(QString::fromUtf8(w.Document()->Xml()).contains(QStringLiteral("CSRT")));
}

} // namespace
