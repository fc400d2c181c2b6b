// Item groups of the service tax (ISSQN), of the ICMS owed to the destination state
// (ICMSUFDest) and of the returned tax (impostoDevol).
#include "TNFeXmlWriter.h"

#include "DOZuDFeConversao.h"
#include "DOZuValidadorCampos.h"

namespace {

// Reason given in the alerts below when a municipality code or a service list item fails its
// check. The element itself has already been written by then and stays in the document.
const QString kConteudoInvalido = QStringLiteral("Conteúdo inválido");

// Versions are held as doubles, and 3.10 has no exact binary form. The margin of 1e-9 lets a value
// such as 3.0999999999999996 still count as 3.10, while 3.00 stays clearly below it.
bool AoMenos(double AVersao, double ALimite)
{
    return AVersao >= ALimite - 1e-9;
}

// Strict test against zero, so a zero or negative amount counts as not filled in.
bool Positivo(const Currency &AValor)
{
    return AValor > Currency();
}

} // namespace

// Returns nullptr when the item has no service data, so the caller must expect a missing group.
// The layout version decides the field set: a common start, cSitTrib in the 2.x layouts, and the
// deductions and indicators from 3.10 on.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoISSQN(int Idx)
{
    const TISSQN &iss = FNFe->Det[Idx].Imposto.ISSQN;
    // One filled field out of these five is enough to create the group. The later fields do not
    // count: an item with just vDeducao or vISSRet set still gives nullptr.
    if (!Positivo(iss.vBC) && !Positivo(iss.vAliq) && !Positivo(iss.vISSQN) && iss.cMunFG <= 0 && iss.cListServ.isEmpty())
        return nullptr;
    const double versao = Versao();
    const bool v310 = AoMenos(versao, 3.10);
    // Widths of a rate below 100: "12.3456" takes 7 characters with four decimals, "12.34" takes 5
    // with two.
    const int maxAliq = FpUsar_tcDe4 ? 7 : 5;
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("ISSQN"));
    AddNodeEm(no, tcDe2, QStringLiteral("U02"), QStringLiteral("vBC"), 1, 15, 1, iss.vBC,
              QStringLiteral("Valor da Base de Cálculo do ISSQN"));
    AddNodeEm(no, FormatoValor4ou2, QStringLiteral("U03"), QStringLiteral("vAliq"), 1, maxAliq, 1, iss.vAliq,
              QStringLiteral("Alíquota"));
    AddNodeEm(no, tcDe2, QStringLiteral("U04"), QStringLiteral("vISSQN"), 1, 15, 1, iss.vISSQN,
              QStringLiteral("Valor do Imposto sobre Serviço de Qualquer Natureza"));
    const QString descMunFG = QStringLiteral("Código do Município FG");
    AddNodeEm(no, tcInt, QStringLiteral("U05"), QStringLiteral("cMunFG"), 7, 7, 1, iss.cMunFG, descMunFG);
    // Checked after writing, so a bad code produces an alert next to the element instead of
    // dropping it.
    if (!ValidarCodigoMunicipio(iss.cMunFG))
        RegistrarAlerta(QStringLiteral("U05"), QStringLiteral("cMunFG"), descMunFG, kConteudoInvalido);

    const QString descListServ = QStringLiteral("Lista Prestação de Serviços");
    // From 3.10 the text must have exactly 5 characters, as in "14.01". Earlier layouts take the
    // bare number of 3 or 4 digits, such as 702 or 1401.
    AddNodeEm(no, tcStr, QStringLiteral("U06"), QStringLiteral("cListServ"), v310 ? 5 : 3, v310 ? 5 : 4, 1, iss.cListServ,
              descListServ);
    if (Opcoes()->ValidarListaServicos && !iss.cListServ.isEmpty()) {
        // From 3.10 the item is written "14.01"; the service list numbers it 1401.
        const QString numero = v310 ? iss.cListServ.mid(0, 2) + iss.cListServ.mid(3, 2) : iss.cListServ;
        bool ok = false;
        const int item = numero.toInt(&ok);
        // Text that is not a number, such as "14.A1", reaches the list check as item 0.
        if (!ValidarItemListaServico(ok ? item : 0))
            RegistrarAlerta(QStringLiteral("U06"), QStringLiteral("cListServ"), descListServ, kConteudoInvalido);
    }

    // Holds for versions from 2.00 up to but not including 3.00. The ID U07 is used again for
    // vDeducao below, but that line needs 3.10, so one document cannot carry both.
    if (AoMenos(versao, 2.00) && !AoMenos(versao, 3.00))
        AddNodeEm(no, tcStr, QStringLiteral("U07"), QStringLiteral("cSitTrib"), 1, 1, 1, ISSQNcSitTribToStr(iss.cSitTrib),
                  QStringLiteral("Código de Tributação do ISSQN"));
    // Layouts before 3.10 end here. Version 3.00 therefore gets neither cSitTrib nor the fields
    // below.
    if (!v310)
        return no;
    // From here on the amounts and codes pass 0 as occurrence, which marks them optional, while
    // indISS and indIncentivo pass 1 and are required.
    AddNodeEm(no, tcDe2, QStringLiteral("U07"), QStringLiteral("vDeducao"), 1, 15, 0, iss.vDeducao,
              QStringLiteral("Valor da Dedução"));
    AddNodeEm(no, tcDe2, QStringLiteral("U08"), QStringLiteral("vOutro"), 1, 15, 0, iss.vOutro,
              QStringLiteral("Valor Outras Deduções"));
    AddNodeEm(no, tcDe2, QStringLiteral("U09"), QStringLiteral("vDescIncond"), 1, 15, 0, iss.vDescIncond,
              QStringLiteral("Valor Desconto Incondicionado"));
    AddNodeEm(no, tcDe2, QStringLiteral("U10"), QStringLiteral("vDescCond"), 1, 15, 0, iss.vDescCond,
              QStringLiteral("Valor Desconto Condicionado"));
    AddNodeEm(no, tcDe2, QStringLiteral("U12"), QStringLiteral("vISSRet"), 1, 15, 0, iss.vISSRet,
              QStringLiteral("Valor Retenção ISS"));
    AddNodeEm(no, tcStr, QStringLiteral("U13"), QStringLiteral("indISS"), 1, 1, 1, IndISSToStr(iss.indISS),
              QStringLiteral("Indicador da Exigibilidade do ISS"));
    AddNodeEm(no, tcStr, QStringLiteral("U14"), QStringLiteral("cServico"), 1, 20, 0, iss.cServico,
              QStringLiteral("Código do Serviço"));
    AddNodeEm(no, tcInt, QStringLiteral("U15"), QStringLiteral("cMun"), 1, 7, 0, iss.cMun, QStringLiteral("Código IBGE do município"));
    AddNodeEm(no, tcInt, QStringLiteral("U16"), QStringLiteral("cPais"), 4, 4, 0, iss.cPais, QStringLiteral("Código do País"));
    AddNodeEm(no, tcStr, QStringLiteral("U17"), QStringLiteral("nProcesso"), 1, 30, 0, iss.nProcesso,
              QStringLiteral("Número do Processo"));
    AddNodeEm(no, tcStr, QStringLiteral("U18"), QStringLiteral("indIncentivo"), 1, 1, 1, IndIncentivoParaTexto(iss.indIncentivo),
              QStringLiteral("Indicador de Incentivo Fiscal"));
    return no;
}

// Has no test for empty data and always returns an element. The caller decides whether the group
// belongs in the document, which CriarGrupoImposto does by looking at pICMSInterPart.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoICMSUFDest(int Idx)
{
    const TICMSUFDest &d = FNFe->Det[Idx].Imposto.ICMSUFDest;
    const int maxAliq = FpUsar_tcDe4 ? 7 : 5;
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("ICMSUFDest"));
    const QString descBC = QStringLiteral("Valor da BC do ICMS na UF do destinatário");
    AddNodeEm(no, tcDe2, QStringLiteral("NA03"), QStringLiteral("vBCUFDest"), 1, 15, 1, d.vBCUFDest, descBC);
    // The schema is an ordered sequence, so this 4.00 field has to be written between vBCUFDest
    // and the first rate.
    if (AoMenos(Versao(), 4.00))
        AddNodeEm(no, tcDe2, QStringLiteral("NA04"), QStringLiteral("vBCFCPUFDest"), 1, 15, 1, d.vBCFCPUFDest, descBC);
    AddNodeEm(no, FormatoValor4ou2, QStringLiteral("NA05"), QStringLiteral("pFCPUFDest"), 1, maxAliq, 1, d.pFCPUFDest,
              QStringLiteral("Alíquota do ICMS realtivo ao Fundo de Combate à Pobreza"));
    AddNodeEm(no, FormatoValor4ou2, QStringLiteral("NA07"), QStringLiteral("pICMSUFDest"), 1, maxAliq, 1, d.pICMSUFDest,
              QStringLiteral("Alíquota interna da UF do destinatário"));
    // Fixed at two decimals and 5 characters, unlike the other rates here, whose width follows
    // FpUsar_tcDe4.
    AddNodeEm(no, tcDe2, QStringLiteral("NA09"), QStringLiteral("pICMSInter"), 1, 5, 1, d.pICMSInter,
              QStringLiteral("Alíquota interestadual das UF envolvidas"));
    AddNodeEm(no, FormatoValor4ou2, QStringLiteral("NA11"), QStringLiteral("pICMSInterPart"), 1, maxAliq, 1, d.pICMSInterPart,
              QStringLiteral("Percentual provisório de partilha entre os Estados"));
    AddNodeEm(no, tcDe2, QStringLiteral("NA13"), QStringLiteral("vFCPUFDest"), 1, 15, 1, d.vFCPUFDest,
              QStringLiteral("Valor do ICMS realtivo ao Fundo de Combate à Pobreza"));
    AddNodeEm(no, tcDe2, QStringLiteral("NA15"), QStringLiteral("vICMSUFDest"), 1, 15, 1, d.vICMSUFDest,
              QStringLiteral("Valor do ICMS de partilha para a UF do destinatário"));
    AddNodeEm(no, tcDe2, QStringLiteral("NA17"), QStringLiteral("vICMSUFRemet"), 1, 15, 1, d.vICMSUFRemet,
              QStringLiteral("Valor do ICMS de partilha para a UF do remetente"));
    return no;
}

// Reads pDevol and vIPIDevol from the item itself, not from its Imposto. Nothing is tested for
// zero and the result is never null, so the caller must ask for this group just for items that
// need it.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoImpostoDevol(int Idx)
{
    const TDetCollectionItem &item = FNFe->Det[Idx];
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("impostoDevol"));
    AddNodeEm(no, tcDe2, QStringLiteral("U51"), QStringLiteral("pDevol"), 1, 5, 1, item.pDevol,
              QStringLiteral("Percentual da Mercadoria Devolvida"));
    // vIPIDevol belongs one level deeper than pDevol: it is written into this IPI child, not into
    // impostoDevol.
    TDOZuXmlNode *ipi = no->AddChild(QStringLiteral("IPI"));
    AddNodeEm(ipi, tcDe2, QStringLiteral("U61"), QStringLiteral("vIPIDevol"), 1, 15, 1, item.vIPIDevol,
              QStringLiteral("Valor do IPI Devolvido"));
    return no;
}
