// The item's tax group: imposto and the federal groups IPI, II, PIS, PISST, COFINS, COFINSST.
#include "TNFeXmlWriter.h"

#include "DOZuDFeConversao.h"
#include "StrUtils.h"

namespace {

const QString kDescCST = QStringLiteral("Código da situação tributária ");
const QString kDescVBC = QStringLiteral("Valor da BC do ICMS");
const QString kDescQBCProd = QStringLiteral("BC da CIDE");
const QString kDescVAliqProd = QStringLiteral("Valor da alíquota (em reais)");
const QString kDescPPIS = QStringLiteral("Alíquota do PIS (em percentual)");
const QString kDescVPIS = QStringLiteral("Valor do PIS");
const QString kDescPCOFINS = QStringLiteral("Alíquota da COFINS (em percentual)");
const QString kDescVCOFINS = QStringLiteral("Valor do COFINS");

// Margin for versions held as doubles, so that a 4.00 computed as 3.9999999999999996 still selects
// the 4.00 fields.
bool AoMenos(double AVersao, double ALimite)
{
    return AVersao >= ALimite - 1e-9;
}

// Zero and negative amounts both count as absent.
bool Positivo(const Currency &AValor)
{
    return AValor > Currency();
}

// The CST sets shared by PIS and COFINS, by the two digits of the code.
enum class TGrupoPisCofins { Aliq, Qtde, NT, Outr };

// The code is compared as a number, so "01" and "1" fall in the same set. What is outside 1 to 9
// goes to Outr: "49" and "99" do, and so does empty or non-numeric text, which toInt turns into 0.
TGrupoPisCofins GrupoPisCofins(const QString &ACST)
{
    const int n = ACST.toInt();
    if (n == 1 || n == 2)
        return TGrupoPisCofins::Aliq;
    if (n == 3)
        return TGrupoPisCofins::Qtde;
    if (n >= 4 && n <= 9)
        return TGrupoPisCofins::NT;
    return TGrupoPisCofins::Outr;
}

// An NFC-e leaves the group out when it carries no value and its CST is not one that must be
// declared even at zero.
bool OmitirNaNFCe(const QString &ACST, bool ATodosZero)
{
    // Compared as text, so the leading zero matters: "04" is found, "4" would not be. With all
    // amounts at zero an item with CST "01" loses the group, while one with "49" keeps it.
    static const QStringList kSempre = {QStringLiteral("04"), QStringLiteral("05"), QStringLiteral("06"),
                                        QStringLiteral("07"), QStringLiteral("08"), QStringLiteral("09"),
                                        QStringLiteral("49"), QStringLiteral("99")};
    return ATodosZero && !kSempre.contains(ACST);
}

} // namespace

// Assembles the taxes of one item in schema order. Most of the builders called here return nullptr
// when they have nothing to write, so their results are appended without a prior test. IS and
// IBSCBS stand outside the choice between service and goods and outside the classicos condition.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoImposto(int Idx)
{
    const TImposto &imp = FNFe->Det[Idx].Imposto;
    const TIde &ide = FNFe->Ide;
    const double versao = Versao();
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("imposto"));
    AddNodeEm(no, tcDe2, QStringLiteral("M02"), QStringLiteral("vTotTrib"), 1, 15, 0, imp.vTotTrib,
              QStringLiteral("Valor Aproximado Total de Tributos"));

    // Normally true for documents that are neither credit nor debit notes and do not record a
    // government payment. The listed types bring the older taxes back: a debit note with
    // tdPerdaEmEstoque gets them, whereas one with another debit type and no listed credit type
    // keeps just vTotTrib, IS and IBSCBS. These type tests do not look at finNFe.
    const bool classicos = (ide.finNFe != fnCredito && ide.finNFe != fnDebito && ide.gCompraGov.tpOperGov != togRecebimentoPag)
        || ide.tpNFCredito == tcRetorno || ide.tpNFCredito == tcReducaoValores || ide.tpNFCredito == tcRetornoRecusaParcial
        || ide.tpNFDebito == tdPagamentoAntecipado || ide.tpNFDebito == tdPerdaEmEstoque;
    if (classicos) {
        // An item is a service if cSitTrib is set. Above 3.00, where cSitTrib is no longer
        // written, a filled service list code is enough. The comparison is strict, so version 3.00
        // itself still depends on cSitTrib.
        const bool servico = imp.ISSQN.cSitTrib != ISSQNcSitTribVazio
            || (versao > 3.00 + 1e-9 && !imp.ISSQN.cListServ.isEmpty());
        if (servico) {
            // IPI may accompany a service from 3.00 on, and it has to come before ISSQN.
            if (AoMenos(versao, 3.00))
                no->AppendChild(CriarGrupoIPI(Idx));
            no->AppendChild(CriarGrupoISSQN(Idx));
        } else {
            // An advance-payment debit note skips ICMS but still goes through IPI and II.
            if (ide.tpNFDebito != tdPagamentoAntecipado)
                no->AppendChild(CriarGrupoICMS(Idx));
            no->AppendChild(CriarGrupoIPI(Idx));
            no->AppendChild(CriarGrupoII(Idx));
        }
        no->AppendChild(CriarGrupoPIS(Idx));
        no->AppendChild(CriarGrupoPISST(Idx));
        no->AppendChild(CriarGrupoCOFINS(Idx));
        no->AppendChild(CriarGrupoCOFINSST(Idx));
        // CriarGrupoICMSUFDest never returns null, so this test alone keeps the group out. A
        // filled vBCUFDest with a pICMSInterPart of zero is not written.
        if (Positivo(imp.ICMSUFDest.pICMSInterPart))
            no->AppendChild(CriarGrupoICMSUFDest(Idx));
    }
    // Both the CST and a positive base are needed; a CST with a zero base produces no group.
    if (!imp.ISel.CSTIS.isEmpty() && imp.ISel.vBCIS > 0)
        no->AppendChild(CriarGrupoIS(imp.ISel));
    no->AppendChild(CriarGrupoIBSCBS(imp.IBSCBS));
    return no;
}

// Three tests can leave the group out: the document model, the option for untaxed items, and an
// item that looks untouched. After the common fields, the CST leads to IPITrib with amounts or to
// IPINT with the CST alone.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoIPI(int Idx)
{
    // Not const because a missing cEnq is set to "999" in the invoice data itself. The value
    // remains there after the XML is built and is visible to later readers of the item.
    TIPI &ipi = FNFe->Det[Idx].Imposto.IPI;
    const QString cst = CstIpiToStr(ipi.CST);
    // These four codes are the taxed ones and lead to IPITrib; the remaining codes lead to IPINT.
    const bool tributado = ipi.CST == ipi00 || ipi.CST == ipi49 || ipi.CST == ipi50 || ipi.CST == ipi99;
    const Currency zero;
    if (FNFe->Ide.modelo != 55)
        return nullptr;
    // With the option off, untaxed items get no IPI group at all, not even IPINT.
    if (!Opcoes()->GerarTagIPIparaNaoTributado && !tributado)
        return nullptr;
    // ipi00 without a framing code and with all amounts at zero is taken as an IPI nobody filled
    // in. The same zeros under ipi49, or with cEnq set, still give a group.
    if (ipi.cEnq.isEmpty() && ipi.CST == ipi00 && ipi.vBC == zero && ipi.qUnid == zero && ipi.vUnid == zero
        && ipi.pIPI == zero && ipi.vIPI == zero)
        return nullptr;

    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("IPI"));
    // clEnq was dropped from the layout in 4.00, so a filled value is ignored from then on.
    if (!AoMenos(Versao(), 4.00))
        AddNodeEm(no, tcStr, QStringLiteral("O02"), QStringLiteral("clEnq"), 1, 5, 0, ipi.clEnq,
                  QStringLiteral("Classe de enquadramento do IPI para Cigarros e Bebidas"));
    AddNodeEm(no, tcStr, QStringLiteral("O03"), QStringLiteral("CNPJProd"), 14, 14, 0, ipi.CNPJProd,
              QStringLiteral("CNPJ do produtor da mercadoria, quando diferente do emitente"));
    AddNodeEm(no, tcStr, QStringLiteral("O04"), QStringLiteral("cSelo"), 1, 60, 0, ipi.cSelo, QStringLiteral("Código do selo"));
    AddNodeEm(no, tcInt, QStringLiteral("O05"), QStringLiteral("qSelo"), 1, 12, 0, ipi.qSelo,
              QStringLiteral("Quantidade de selo de controle"));
    // The layout requires the legal framing code; "999" is the generic one.
    if (ipi.cEnq.isEmpty())
        ipi.cEnq = QStringLiteral("999");
    AddNodeEm(no, tcStr, QStringLiteral("O06"), QStringLiteral("cEnq"), 3, 3, 1, ipi.cEnq,
              QStringLiteral("Código de Enquadramento Legal do IPI"));

    const int maxAliq = FpUsar_tcDe4 ? 7 : 5;
    if (tributado) {
        TDOZuXmlNode *trib = no->AddChild(QStringLiteral("IPITrib"));
        // Each sum asks whether either member of the pair is filled, which holds as long as
        // neither is negative.
        const bool taxa = ipi.vBC + ipi.pIPI > zero;
        const bool unidade = ipi.qUnid + ipi.vUnid > zero;
        // The schema allows one way of computing, by rate or by unit. With vBC 100.00, pIPI 5.00
        // and qUnid 2 the alert is raised and the unit pair is the one written, since the next
        // choice looks at unidade alone.
        if (taxa && unidade)
            RegistrarAlerta(QStringLiteral("O07"), QStringLiteral("IPITrib"), QStringLiteral("IPI Tributável"),
                            QStringLiteral("As TAG <vBC> e <pIPI> não podem ser informadas em conjunto com as TAG <qUnid> e <vUnid>"));
        AddNodeEm(trib, tcStr, QStringLiteral("O09"), QStringLiteral("CST"), 2, 2, 1, cst, kDescCST);
        // Also taken when both pairs are zero, so IPITrib then carries vBC and pIPI with zero
        // values.
        if (!unidade) {
            AddNodeEm(trib, tcDe2, QStringLiteral("O10"), QStringLiteral("vBC"), 1, 15, 1, ipi.vBC, kDescVBC);
            AddNodeEm(trib, FormatoValor4ou2, QStringLiteral("O13"), QStringLiteral("pIPI"), 1, maxAliq, 1, ipi.pIPI,
                      QStringLiteral("Alíquota do IPI"));
        } else {
            AddNodeEm(trib, tcDe4, QStringLiteral("O11"), QStringLiteral("qUnid"), 1, 16, 1, ipi.qUnid,
                      QStringLiteral("Quantidade total na unidade padrão para tributação (somente para os produtos tributados por unidade)"));
            AddNodeEm(trib, tcDe4, QStringLiteral("O12"), QStringLiteral("vUnid"), 1, 15, 1, ipi.vUnid,
                      QStringLiteral("Valor por Unidade Tributável"));
        }
        AddNodeEm(trib, tcDe2, QStringLiteral("O14"), QStringLiteral("vIPI"), 1, 15, 1, ipi.vIPI,
                  QStringLiteral("Valor do Imposto sobre Produtos Industrializados"));
    } else {
        TDOZuXmlNode *nt = no->AddChild(QStringLiteral("IPINT"));
        AddNodeEm(nt, tcStr, QStringLiteral("O09"), QStringLiteral("CST"), 2, 2, 1, cst, kDescCST);
    }
    return no;
}

// Written when an amount is filled or when the CFOP marks an import. An item with CFOP 3102
// therefore gets the group with four zero values, while a domestic item without amounts gets none.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoII(int Idx)
{
    const TDetCollectionItem &item = FNFe->Det[Idx];
    const TII &ii = item.Imposto.II;
    const bool importacao = item.Prod.CFOP.startsWith(QLatin1Char('3'));
    if (!Positivo(ii.vBc) && !Positivo(ii.vDespAdu) && !Positivo(ii.vII) && !Positivo(ii.vIOF) && !importacao)
        return nullptr;
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("II"));
    AddNodeEm(no, tcDe2, QStringLiteral("P02"), QStringLiteral("vBC"), 1, 15, 1, ii.vBc, kDescVBC);
    AddNodeEm(no, tcDe2, QStringLiteral("P03"), QStringLiteral("vDespAdu"), 1, 15, 1, ii.vDespAdu,
              QStringLiteral("Valor das despesas aduaneiras"));
    AddNodeEm(no, tcDe2, QStringLiteral("P04"), QStringLiteral("vII"), 1, 15, 1, ii.vII,
              QStringLiteral("Valor do Imposto de Importação"));
    // Uses the same ID as vII, so an alert for P04 needs the tag name to be understood.
    AddNodeEm(no, tcDe2, QStringLiteral("P04"), QStringLiteral("vIOF"), 1, 15, 1, ii.vIOF,
              QStringLiteral("Valor do Imposto sobre operações Financeiras"));
    return no;
}

// Names, IDs and descriptions that differ between PIS and COFINS. The constants kPIS and kCOFINS
// fill it by position, so reordering fields here silently mislabels elements. The IDs are listed
// one by one because their order differs: the tax value is Q09, ahead of the quantity fields, in
// PIS but S11, after them, in COFINS.
struct TLayoutPisCofins {
    QString Grupo;                     // "PIS" or "COFINS"; the sub-groups add Aliq, Qtde, NT, Outr
    QString IdOutr, IdCST, IdBC, IdAliquota, IdQBCProd, IdAliqProd, IdValor;
    QString Aliquota, Valor;           // pPIS/vPIS or pCOFINS/vCOFINS
    QString DescAliquota, DescValor, DescOutr;
};

// Filled by position as well, with the tax value right after the rate. The compiler cannot notice
// two swapped Currency fields, and TValoresPisCofinsST uses a different order.
struct TValoresPisCofins {
    QString CST;
    Currency vBC, Aliquota, Valor, qBCProd, vAliqProd;
};

// Shared body of PIS and COFINS: L supplies the names and V the amounts, and the CST in V picks
// the one sub-group to write. The result is null just for a model other than 55 that OmitirNaNFCe
// lets drop; model 55 gets the group even with all values at zero.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoPisCofins(const TLayoutPisCofins &L, const TValoresPisCofins &V)
{
    const Currency zero;
    const bool todosZero = V.vBC == zero && V.Aliquota == zero && V.Valor == zero && V.qBCProd == zero
        && V.vAliqProd == zero;
    if (FNFe->Ide.modelo != 55 && OmitirNaNFCe(V.CST, todosZero))
        return nullptr;

    const int maxAliq = FpUsar_tcDe4 ? 7 : 5;
    TDOZuXmlNode *no = Document()->CreateElement(L.Grupo);
    // This and the next three lambdas each write one block of fields into the sub-group they are
    // given. The order of the calls in the switch is therefore the order of the elements, which
    // the schema fixes as CST, then base and rate or quantity, then value.
    const auto cstNo = [&](TDOZuXmlNode *ASub) {
        AddNodeEm(ASub, tcStr, L.IdCST, QStringLiteral("CST"), 2, 2, 1, V.CST, kDescCST);
    };
    const auto taxa = [&](TDOZuXmlNode *ASub) {
        AddNodeEm(ASub, tcDe2, L.IdBC, QStringLiteral("vBC"), 1, 15, 1, V.vBC, kDescVBC);
        AddNodeEm(ASub, FormatoValor4ou2, L.IdAliquota, L.Aliquota, 1, maxAliq, 1, V.Aliquota, L.DescAliquota);
    };
    const auto quantidade = [&](TDOZuXmlNode *ASub) {
        AddNodeEm(ASub, tcDe4, L.IdQBCProd, QStringLiteral("qBCProd"), 1, 16, 1, V.qBCProd, kDescQBCProd);
        AddNodeEm(ASub, tcDe4, L.IdAliqProd, QStringLiteral("vAliqProd"), 1, 15, 1, V.vAliqProd, kDescVAliqProd);
    };
    const auto valor = [&](TDOZuXmlNode *ASub) {
        AddNodeEm(ASub, tcDe2, L.IdValor, L.Valor, 1, 15, 1, V.Valor, L.DescValor);
    };

    switch (GrupoPisCofins(V.CST)) {
    case TGrupoPisCofins::Aliq: {
        TDOZuXmlNode *sub = no->AddChild(L.Grupo + QStringLiteral("Aliq"));
        cstNo(sub);
        taxa(sub);
        valor(sub);
        break;
    }
    case TGrupoPisCofins::Qtde: {
        TDOZuXmlNode *sub = no->AddChild(L.Grupo + QStringLiteral("Qtde"));
        cstNo(sub);
        quantidade(sub);
        valor(sub);
        break;
    }
    // Untaxed codes carry nothing but the CST; any amounts filled in V are not written.
    case TGrupoPisCofins::NT:
        cstNo(no->AddChild(L.Grupo + QStringLiteral("NT")));
        break;
    // The one sub-group that accepts either way of computing, so the amounts and not the CST
    // decide which fields appear.
    case TGrupoPisCofins::Outr: {
        TDOZuXmlNode *sub = no->AddChild(L.Grupo + QStringLiteral("Outr"));
        const bool porQuantidade = V.qBCProd + V.vAliqProd > zero;
        // With both pairs filled the conflict is reported and the quantity pair is written. For
        // example, vBC 50.00 together with qBCProd 3 raises the alert and leaves vBC and the rate
        // out.
        if (V.vBC + V.Aliquota > zero && porQuantidade)
            RegistrarAlerta(L.IdOutr, L.Grupo + QStringLiteral("Outr"), L.DescOutr,
                            QStringLiteral("As TAG <vBC> e <%1> não podem ser informadas em conjunto com as TAG "
                                           "<qBCProd> e <vAliqProd>").arg(L.Aliquota));
        cstNo(sub);
        // When both pairs are zero this falls to the rate side, giving vBC and the rate as zeros.
        if (porQuantidade)
            quantidade(sub);
        else
            taxa(sub);
        valor(sub);
        break;
    }
    }
    return no;
}

// Supplies the PIS names and amounts to CriarGrupoPisCofins. The values in the braces must follow
// the field order of TValoresPisCofins.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoPIS(int Idx)
{
    static const TLayoutPisCofins kPIS{
        QStringLiteral("PIS"), QStringLiteral("Q05"), QStringLiteral("Q06"), QStringLiteral("Q07"),
        QStringLiteral("Q08"), QStringLiteral("Q10"), QStringLiteral("Q11"), QStringLiteral("Q09"),
        QStringLiteral("pPIS"), QStringLiteral("vPIS"), kDescPPIS, kDescVPIS,
        QStringLiteral("Grupo PIS outras operações")};
    const TPIS &pis = FNFe->Det[Idx].Imposto.PIS;
    return CriarGrupoPisCofins(kPIS, {CSTPisParaTexto(pis.CST), pis.vBC, pis.pPIS, pis.vPIS, pis.qBCProd, pis.vAliqProd});
}

// Counterpart of TLayoutPisCofins for the substitution taxes. There is no CST and no sub-group,
// and because the IDs are numbered alike in both taxes a single letter is enough. It is also
// filled by position.
struct TLayoutPisCofinsST {
    QString Grupo;       // "PISST" or "COFINSST"
    QChar LetraId;       // 'R' or 'T': the IDs run 01 to 07 after it
    QString DescGrupo, Aliquota, Valor, DescAliquota, DescValor, IndSoma, DescIndSoma;
};

// Here the tax value comes after the quantity pair, not after the rate as in TValoresPisCofins.
struct TValoresPisCofinsST {
    Currency vBC, Aliquota, qBCProd, vAliqProd, Valor;
    QString IndSoma;     // empty when the item does not say
};

// Shared body of PISST and COFINSST, which write their fields straight into the group. Returns
// nullptr unless a rate pair or a quantity pair is filled.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoPisCofinsST(const TLayoutPisCofinsST &L, const TValoresPisCofinsST &V)
{
    if (!Positivo(V.vBC) && !Positivo(V.Aliquota) && !Positivo(V.qBCProd) && !Positivo(V.vAliqProd) && !Positivo(V.Valor))
        return nullptr;
    // Pads the number to two digits: with the letter R, id(4) gives "R04".
    const auto id = [&](int ANumero) { return L.LetraId + QString::number(ANumero).rightJustified(2, QLatin1Char('0')); };
    const Currency zero;
    const bool taxa = V.vBC + V.Aliquota > zero;
    const bool quantidade = V.qBCProd + V.vAliqProd > zero;
    if (taxa && quantidade)
        RegistrarAlerta(id(1), L.Grupo, L.DescGrupo,
                        QStringLiteral("As TAG <vBC> e <%1> não podem ser informadas em conjunto com as TAG "
                                       "<qBCProd> e <vAliqProd>").arg(L.Aliquota));
    // Reached with both false when the tax value is the only amount filled: the first test lets it
    // pass, but without a base or quantity there is no group to write.
    if (!taxa && !quantidade)
        return nullptr;

    TDOZuXmlNode *no = Document()->CreateElement(L.Grupo);
    // Quantity takes precedence, as in the Outr sub-group, so the rate pair is left out when both
    // were filled and reported.
    if (quantidade) {
        AddNodeEm(no, tcDe4, id(4), QStringLiteral("qBCProd"), 1, 16, 1, V.qBCProd, kDescQBCProd);
        AddNodeEm(no, tcDe4, id(5), QStringLiteral("vAliqProd"), 1, 15, 1, V.vAliqProd, kDescVAliqProd);
    } else {
        AddNodeEm(no, tcDe2, id(2), QStringLiteral("vBC"), 1, 15, 1, V.vBC, kDescVBC);
        AddNodeEm(no, FormatoValor4ou2, id(3), L.Aliquota, 1, FpUsar_tcDe4 ? 7 : 5, 1, V.Aliquota, L.DescAliquota);
    }
    AddNodeEm(no, tcDe2, id(6), L.Valor, 1, 15, 1, V.Valor, L.DescValor);
    // The indicator exists from 4.00 on, and an empty text means that the item did not state it,
    // so the element is omitted instead of being sent blank.
    if (AoMenos(Versao(), 4.00) && !V.IndSoma.isEmpty())
        AddNodeEm(no, tcStr, id(7), L.IndSoma, 1, 1, 1, V.IndSoma, L.DescIndSoma);
    return no;
}

// Maps the PISST fields to the shared builder. ispNenhum becomes an empty text, which is what
// makes the builder leave indSomaPISST out.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoPISST(int Idx)
{
    static const TLayoutPisCofinsST kPISST{
        QStringLiteral("PISST"), QLatin1Char('R'), QStringLiteral("Grupo de PIS Substituição Tributária"),
        QStringLiteral("pPIS"), QStringLiteral("vPIS"), kDescPPIS, kDescVPIS, QStringLiteral("indSomaPISST"),
        QStringLiteral("Indica se o valor do PIS ST compõe o valor total da NF-e")};
    const TPISST &st = FNFe->Det[Idx].Imposto.PISST;
    return CriarGrupoPisCofinsST(kPISST, {st.vBc, st.pPis, st.qBCProd, st.vAliqProd, st.vPIS,
                                          st.indSomaPISST == ispNenhum ? QString() : IndSomaPISSTToStr(st.indSomaPISST)});
}

// Same path as CriarGrupoPIS with the COFINS names, so a change to the sub-group rules in
// CriarGrupoPisCofins affects both taxes.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoCOFINS(int Idx)
{
    static const TLayoutPisCofins kCOFINS{
        QStringLiteral("COFINS"), QStringLiteral("S05"), QStringLiteral("S06"), QStringLiteral("S07"),
        QStringLiteral("S08"), QStringLiteral("S09"), QStringLiteral("S10"), QStringLiteral("S11"),
        QStringLiteral("pCOFINS"), QStringLiteral("vCOFINS"), kDescPCOFINS, kDescVCOFINS,
        QStringLiteral("Grupo COFINS outras operações")};
    const TCOFINS &cof = FNFe->Det[Idx].Imposto.COFINS;
    return CriarGrupoPisCofins(kCOFINS,
                               {CSTCofinsParaTexto(cof.CST), cof.vBC, cof.pCOFINS, cof.vCOFINS, cof.qBCProd, cof.vAliqProd});
}

// Uses the letter T for the IDs, so the tax value is T06 and the indicator T07. As with PISST,
// iscNenhum is turned into an empty text to suppress the indicator.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoCOFINSST(int Idx)
{
    static const TLayoutPisCofinsST kCOFINSST{
        QStringLiteral("COFINSST"), QLatin1Char('T'), QStringLiteral("Grupo de COFINS Substituição Tributária"),
        QStringLiteral("pCOFINS"), QStringLiteral("vCOFINS"), kDescPCOFINS, kDescVCOFINS,
        QStringLiteral("indSomaCOFINSST"), QStringLiteral("Indica se o valor da COFINS ST compõe o valor total da NF-e")};
    const TCOFINSST &st = FNFe->Det[Idx].Imposto.COFINSST;
    return CriarGrupoPisCofinsST(
        kCOFINSST, {st.vBC, st.pCOFINS, st.qBCProd, st.vAliqProd, st.vCOFINS,
                    st.indSomaCOFINSST == iscNenhum ? QString() : IndSomaCOFINSSTToStr(st.indSomaCOFINSST)});
}
