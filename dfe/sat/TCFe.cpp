/*
 * Fills the sale's model from CF-e XML and derives the key, the QR code text and the payment
 * descriptions from it. Loading from a file reads the bytes and passes them to LoadFromXml, which
 * empties the model, has the document opened and its root checked, then copies group by group,
 * with LerImposto handling the taxes of each item. The key is checked last, and a bad one empties
 * the model again before raising.
 */
#include "sat/TCFe.h"

#include "EDOZuDFeException.h"
#include "TPZ_String.h"
#include "dznConversao.h"
#include "sat/CFeLeitura.h"

using namespace CFeLeitura;
using namespace CFeSAT;

namespace {

const QString kDocumento = QStringLiteral("CF-e");

// The group inside ICMS, PIS or COFINS (ICMS00, ICMSSN102, PISAliq...): its first element.
const TDOZuXmlNode *Grupo(const TDOZuXmlNode *ANo, const char *ANome)
{
    const TDOZuXmlNode *g = Filho(ANo, ANome);
    if (!g)
        return nullptr;
    // The child list can hold nodes that are not elements, so the first entry is not necessarily
    // the tax group.
    for (int i = 0; i < g->Childrens().Count(); ++i)
        if (g->Childrens()[i]->NodeType() == ntElement)
            return g->Childrens()[i];
    return nullptr;
}

void LerImposto(const TDOZuXmlNode *AImp, TCFeImposto &i)
{
    // One flag serves all the conversions below, so each result has to be settled before the next
    // conversion overwrites it.
    bool ok = false;
    i.vItem12741 = Valor(AImp, "vItem12741");
    if (const TDOZuXmlNode *g = Grupo(AImp, "ICMS")) {
        const TOrigemMercadoria o = PcnTextoParaOrigemMercadoria(ok, Texto(g, "Orig"));
        i.ICMS.orig = ok ? o : oeNacional;
        const QString lCST = Texto(g, "CST");
        const TCSTIcms c = PcnTextoParaCSTIcms(ok, lCST);
        // The empty text is tested apart from ok, so a group without CST ends as cstVazio whatever
        // the converter reports for it. CSOSN follows the same rule, and a group carrying one of
        // the two codes leaves the other at its empty value.
        i.ICMS.CST = !lCST.isEmpty() && ok ? c : cstVazio;
        const QString lCSOSN = Texto(g, "CSOSN");
        const TCSOSNIcms s = PcnTextoParaCSOSN(ok, lCSOSN);
        i.ICMS.CSOSN = !lCSOSN.isEmpty() && ok ? s : csosnVazio;
        i.ICMS.pICMS = Valor(g, "pICMS");
        i.ICMS.vICMS = Valor(g, "vICMS");
    }
    if (const TDOZuXmlNode *g = Grupo(AImp, "PIS")) {
        const TCSTPis c = PcnTextoParaCSTPis(ok, Texto(g, "CST"));
        // An unknown code falls back to pis01, which is also the model's default when the group is
        // absent, so the value alone does not show that the XML held it. COFINS does likewise with
        // cof01.
        i.PIS.CST = ok ? c : pis01;
        i.PIS.vBC = Valor(g, "vBC");
        i.PIS.pPIS = Valor(g, "pPIS");
        i.PIS.vPIS = Valor(g, "vPIS");
    }
    if (const TDOZuXmlNode *g = Grupo(AImp, "COFINS")) {
        const TCSTCofins c = PcnTextoParaCSTCofins(ok, Texto(g, "CST"));
        i.COFINS.CST = ok ? c : cof01;
        i.COFINS.vBC = Valor(g, "vBC");
        i.COFINS.pCOFINS = Valor(g, "pCOFINS");
        i.COFINS.vCOFINS = Valor(g, "vCOFINS");
    }
    // Filho instead of Grupo: the ISSQN values are read straight from this element, with no inner
    // group between.
    if (const TDOZuXmlNode *g = Filho(AImp, "ISSQN")) {
        i.ISSQN.vAliq = Valor(g, "vAliq");
        i.ISSQN.vISSQN = Valor(g, "vISSQN");
    }
}

struct TMeioPagamento {
    const char *Codigo;
    const char *Texto;
};

// Codes are matched as text, leading zero included: "01" is found, "1" is not.
constexpr TMeioPagamento kMeiosPagamento[] = {
    {"01", "Dinheiro"},          {"02", "Cheque"},
    {"03", "Cartão de Crédito"}, {"04", "Cartão de Débito"},
    {"05", "Crédito Loja"},      {"10", "Vale Alimentação"},
    {"11", "Vale Refeição"},     {"12", "Vale Presente"},
    {"13", "Vale Combustível"},  {"15", "Boleto Bancário"},
    {"16", "Depósito Bancário"}, {"17", "PIX"},
    {"18", "Transferência bancária, Carteira Digital"},
    {"19", "Programa de fidelidade, Cashback, Crédito Virtual"},
    {"99", "Outros"},
};

}  // namespace

void TCFe::Clear()
{
    infCFe = {};
    Ide = {};
    Emit = {};
    Dest = {};
    Det.Clear();
    Total = {};
    Pagto.MP.Clear();
    Pagto.vTroco = Currency();
    InfAdic = {};
}

void TCFe::LoadFromFile(const QString &AArquivo)
{
    // LerArquivo runs before LoadFromXml is entered and may raise, so without this call a failed
    // read would leave the previous document in the model.
    Clear();
    LoadFromXml(LerArquivo(AArquivo, kDocumento), AArquivo);
}

void TCFe::LoadFromXml(const QByteArray &AXml, const QString &AOrigem)
{
    Clear();
    const TDOZuXmlNode *inf = nullptr;
    // inf and the nodes reached from it belong to doc, which therefore has to stay alive until the
    // last field is copied.
    const auto doc = Abrir(AXml, AOrigem, "CFe", kDocumento, inf);
    infCFe.ID = Atributo(inf, "Id");
    infCFe.versao = Atributo(inf, "versao");
    LerIde(Filho(inf, "ide"), Ide);
    LerEmit(Filho(inf, "emit"), Emit);
    LerDest(Filho(inf, "dest"), Dest);
    for (int k = 0; k < inf->Childrens().Count(); ++k) {
        const TDOZuXmlNode *n = inf->Childrens()[k];
        // Items sit directly under infCFe among the other groups, so those are skipped here and
        // the items keep the XML's order.
        if (n->NodeType() != ntElement || n->LocalName() != QLatin1String("det"))
            continue;
        TDetCollectionItem &d = Det.New();
        d.nItem = Atributo(n, "nItem").toInt();
        const TDOZuXmlNode *p = Filho(n, "prod");
        d.Prod.cProd = Texto(p, "cProd");
        d.Prod.cEAN = Texto(p, "cEAN");
        d.Prod.xProd = Texto(p, "xProd");
        d.Prod.NCM = Texto(p, "NCM");
        d.Prod.CFOP = Texto(p, "CFOP");
        d.Prod.uCom = Texto(p, "uCom");
        // Quantity and unit price stay double, since Currency would cut them to four decimals.
        d.Prod.qCom = Decimal(p, "qCom");
        d.Prod.vUnCom = Decimal(p, "vUnCom");
        d.Prod.vProd = Valor(p, "vProd");
        d.Prod.vDesc = Valor(p, "vDesc");
        d.Prod.vOutro = Valor(p, "vOutro");
        d.Prod.vItem = Valor(p, "vItem");
        LerImposto(Filho(n, "imposto"), d.Imposto);
        d.infAdProd = Texto(n, "infAdProd");
    }
    const TDOZuXmlNode *t = Filho(inf, "total");
    const TDOZuXmlNode *it = Filho(t, "ICMSTot");
    Total.ICMSTot.vICMS = Valor(it, "vICMS");
    Total.ICMSTot.vProd = Valor(it, "vProd");
    Total.ICMSTot.vDesc = Valor(it, "vDesc");
    Total.ICMSTot.vPIS = Valor(it, "vPIS");
    Total.ICMSTot.vCOFINS = Valor(it, "vCOFINS");
    Total.ICMSTot.vOutro = Valor(it, "vOutro");
    Total.vCFe = Valor(t, "vCFe");
    Total.vCFeLei12741 = Valor(t, "vCFeLei12741");
    const TDOZuXmlNode *iss = Filho(t, "ISSQNtot");
    Total.ISSQNtot.vBC = Valor(iss, "vBC");
    Total.ISSQNtot.vISS = Valor(iss, "vISS");
    const TDOZuXmlNode *pg = Filho(inf, "pgto");
    // The child list is used directly here, so unlike the getters this needs a real node; without
    // pgto the payments stay empty and the change zero.
    if (pg) {
        for (int k = 0; k < pg->Childrens().Count(); ++k) {
            const TDOZuXmlNode *n = pg->Childrens()[k];
            if (n->NodeType() != ntElement || n->LocalName() != QLatin1String("MP"))
                continue;
            TMPCollectionItem &m = Pagto.MP.New();
            m.cMP = Texto(n, "cMP");
            m.vMP = Valor(n, "vMP");
        }
        Pagto.vTroco = Valor(pg, "vTroco");
    }
    const TDOZuXmlNode *ad = Filho(inf, "infAdic");
    InfAdic.infCpl = Texto(ad, "infCpl");
    InfAdic.obsFisco = Texto(Filho(ad, "obsFisco"), "xTexto");
    // GetNumber reduces "CFe" plus 44 digits to the 44 digits, so a shorter, longer or missing Id
    // fails here. The Id is copied first because Clear wipes it and the message still has to quote
    // it.
    if (Chave().size() != 44) {
        const QString lId = infCFe.ID;
        Clear();
        throw EDOZuDFeException(QStringLiteral("O arquivo %1 não é um CF-e: chave de acesso inválida (\"%2\").")
                                    .arg(AOrigem.isEmpty() ? QStringLiteral("XML") : QStringLiteral("\"%1\"").arg(AOrigem), lId));
    }
}

QString TCFe::Chave() const
{
    return TPZ_String::GetNumber(infCFe.ID);
}

QString TCFe::QRCode() const
{
    // The namespace is spelled out because inside the class the plain name QRCode finds this
    // member and hides the shared function.
    return CFeLeitura::QRCode(Chave(), Ide.DataHoraEmissao(), Total.vCFe, Dest.CNPJCPF, Ide.assinaturaQRCODE);
}

QString TCFe::DescricaoMeioPagamento(const QString &AcMP)
{
    for (const TMeioPagamento &m : kMeiosPagamento)
        if (AcMP == QLatin1String(m.Codigo))
            return QString::fromUtf8(m.Texto);
    // A code outside the table is shown as it came: "14" gives "Meio de pagamento 14".
    return AcMP.isEmpty() ? QStringLiteral("Outros") : QStringLiteral("Meio de pagamento %1").arg(AcMP);
}
