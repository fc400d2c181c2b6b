// The groups after the items: totals, transport, billing and payments, intermediary,
// additional information, export, purchase, sugar cane, technical contact, the NFC-e
// supplement and "infPAA".
#include "TNFeXmlReader.h"

#include "SysUtils.h"
#include "dznConversao.h"
#include "dznLeitor.h"

namespace {

// Pairs an element name with the TICMSTot member it fills, so that LerTotal can read the whole
// group in one loop.
struct TCampoTotal {
    const char *nome;
    Currency TICMSTot::*campo;
};

// Each row is read with Moeda and its default field type, the qBCMono quantities included. A new
// total needs one row here and a Currency member in TICMSTot; LerTotal itself does not change.
const TCampoTotal kCamposICMSTot[] = {
    {"vBC", &TICMSTot::vBC}, {"vICMS", &TICMSTot::vICMS}, {"vICMSDeson", &TICMSTot::vICMSDeson},
    {"vFCPUFDest", &TICMSTot::vFCPUFDest}, {"vICMSUFDest", &TICMSTot::vICMSUFDest},
    {"vICMSUFRemet", &TICMSTot::vICMSUFRemet}, {"vFCP", &TICMSTot::vFCP}, {"vBCST", &TICMSTot::vBCST},
    {"vST", &TICMSTot::vST}, {"vFCPST", &TICMSTot::vFCPST}, {"vFCPSTRet", &TICMSTot::vFCPSTRet},
    {"qBCMono", &TICMSTot::qBCMono}, {"vICMSMono", &TICMSTot::vICMSMono}, {"qBCMonoReten", &TICMSTot::qBCMonoReten},
    {"vICMSMonoReten", &TICMSTot::vICMSMonoReten}, {"qBCMonoRet", &TICMSTot::qBCMonoRet},
    {"vICMSMonoRet", &TICMSTot::vICMSMonoRet}, {"vProd", &TICMSTot::vProd}, {"vFrete", &TICMSTot::vFrete},
    {"vSeg", &TICMSTot::vSeg}, {"vDesc", &TICMSTot::vDesc}, {"vII", &TICMSTot::vII}, {"vIPI", &TICMSTot::vIPI},
    {"vIPIDevol", &TICMSTot::vIPIDevol}, {"vPIS", &TICMSTot::vPIS}, {"vCOFINS", &TICMSTot::vCOFINS},
    {"vOutro", &TICMSTot::vOutro}, {"vNF", &TICMSTot::vNF}, {"vTotTrib", &TICMSTot::vTotTrib},
};

// The first occurrence of each marker goes: texts whose CDATA section was escaped by the sender.
QString SemMarcasCDATA(QString AQrCode)
{
    // The text is a copy of the caller's, so it can be cut in place. "<![CDATA[abc]]>" loses 9
    // characters at the front and becomes "abc]]>".
    const qsizetype inicio = AQrCode.indexOf(QLatin1String("<![CDATA["));
    if (inicio >= 0)
        AQrCode.remove(inicio, 9);
    // Searched for after the first cut, because that cut moves the position of the end marker: in
    // "abc]]>" it is now at 3, and removing 3 characters leaves "abc". Each marker goes on its
    // own, and a text with neither comes back unchanged.
    const qsizetype fim = AQrCode.indexOf(QLatin1String("]]>"));
    if (fim >= 0)
        AQrCode.remove(fim, 3);
    return AQrCode;
}

} // namespace

// Fills FNFe->Total from the "total" element. A null node changes nothing, and an ICMSTot,
// ISSQNtot or retTrib group that is absent leaves its part of the model as it was. Once one of
// these groups is found, its fields are assigned whether or not their elements are there.
void TNFeXmlReader::LerTotal(const TDOZuXmlNode *ANo)
{
    if (ANo == nullptr)
        return;
    TTotal &total = FNFe->Total;
    if (const TDOZuXmlNode *icms = Filho(ANo, QStringLiteral("ICMSTot")))
        for (const TCampoTotal &c : kCamposICMSTot)
            total.ICMSTot.*c.campo = Moeda(icms, QLatin1String(c.nome));
    if (const TDOZuXmlNode *iss = Filho(ANo, QStringLiteral("ISSQNtot"))) {
        TISSQNtot &t = total.ISSQNtot;
        t.vServ = Moeda(iss, QStringLiteral("vServ"));
        t.vBC = Moeda(iss, QStringLiteral("vBC"));
        t.vISS = Moeda(iss, QStringLiteral("vISS"));
        t.vPIS = Moeda(iss, QStringLiteral("vPIS"));
        t.vCOFINS = Moeda(iss, QStringLiteral("vCOFINS"));
        // The fields in this block are read from layout 3.00 on; for an earlier document they keep
        // the values they had.
        if (Desde(3.00)) {
            t.dCompet = Data(iss, QStringLiteral("dCompet"));
            t.vDeducao = Moeda(iss, QStringLiteral("vDeducao"));
            t.vOutro = Moeda(iss, QStringLiteral("vOutro"));
            t.vDescIncond = Moeda(iss, QStringLiteral("vDescIncond"));
            t.vDescCond = Moeda(iss, QStringLiteral("vDescCond"));
            t.vISSRet = Moeda(iss, QStringLiteral("vISSRet"));
            // A missing regime is turned into the code "0" before the conversion, so the converter
            // is given a code and not an empty text.
            QString regime = Texto(iss, QStringLiteral("cRegTrib"));
            if (regime.isEmpty())
                regime = QStringLiteral("0");
            bool ok = false;
            t.cRegTrib = PcnTextoParaRegTribISSQN(ok, regime);
        }
    }
    if (const TDOZuXmlNode *ret = Filho(ANo, QStringLiteral("retTrib"))) {
        TretTrib &r = total.retTrib;
        r.vRetPIS = Moeda(ret, QStringLiteral("vRetPIS"));
        r.vRetCOFINS = Moeda(ret, QStringLiteral("vRetCOFINS"));
        r.vRetCSLL = Moeda(ret, QStringLiteral("vRetCSLL"));
        r.vBCIRRF = Moeda(ret, QStringLiteral("vBCIRRF"));
        r.vIRRF = Moeda(ret, QStringLiteral("vIRRF"));
        r.vBCRetPrev = Moeda(ret, QStringLiteral("vBCRetPrev"));
        r.vRetPrev = Moeda(ret, QStringLiteral("vRetPrev"));
    }
    // These two groups are passed on without a test, so their readers are also called when the
    // document does not have them and the node is null.
    LerISTot(total.ISTot, Filho(ANo, QStringLiteral("ISTot")));
    LerIBSCBSTot(total.IBSCBSTot, Filho(ANo, QStringLiteral("IBSCBSTot")));
    // vNFTot sits directly under the total element, outside the groups, and is read with Decimal
    // where the older totals use Moeda.
    total.vNFTot = Decimal(ANo, QStringLiteral("vNFTot"));
}

// Fills FNFe->Transp. The single groups are optional and stay untouched when absent, while the
// trailer and volume lists are rebuilt on each call that has a node.
void TNFeXmlReader::LerTransp(const TDOZuXmlNode *ANo)
{
    if (ANo == nullptr)
        return;
    TTransp &t = FNFe->Transp;
    bool ok = false;
    t.modFrete = StrToModalidadeFrete(ok, Texto(ANo, QStringLiteral("modFrete")));
    t.vagao = Texto(ANo, QStringLiteral("vagao"));
    t.balsa = Texto(ANo, QStringLiteral("balsa"));
    if (const TDOZuXmlNode *tr = Filho(ANo, QStringLiteral("transporta"))) {
        // Takes the whole group and not an element name, since one member serves for either kind
        // of taxpayer number.
        t.Transporta.CNPJCPF = ObterCNPJCPF(tr);
        // The name gets a step its neighbours do not: the text passes through
        // DecodificarReferenciasXml before it is stored.
        t.Transporta.xNome = DecodificarReferenciasXml(Texto(tr, QStringLiteral("xNome")));
        t.Transporta.IE = Texto(tr, QStringLiteral("IE"));
        t.Transporta.xEnder = Texto(tr, QStringLiteral("xEnder"));
        t.Transporta.xMun = Texto(tr, QStringLiteral("xMun"));
        t.Transporta.UF = Texto(tr, QStringLiteral("UF"));
    }
    if (const TDOZuXmlNode *ret = Filho(ANo, QStringLiteral("retTransp"))) {
        t.retTransp.vServ = Moeda(ret, QStringLiteral("vServ"));
        t.retTransp.vBCRet = Moeda(ret, QStringLiteral("vBCRet"));
        t.retTransp.pICMSRet = Moeda(ret, QStringLiteral("pICMSRet"));
        t.retTransp.vICMSRet = Moeda(ret, QStringLiteral("vICMSRet"));
        // CFOP is read as a tcEsp field through ObterConteudo and then turned into text, unlike
        // the fields around it, which go through Texto, Moeda or Inteiro.
        t.retTransp.CFOP = ObterConteudo(Filho(ret, QStringLiteral("CFOP")), tcEsp).AsString();
        t.retTransp.cMunFG = Inteiro(ret, QStringLiteral("cMunFG"));
    }
    if (const TDOZuXmlNode *veic = Filho(ANo, QStringLiteral("veicTransp"))) {
        t.veicTransp.placa = Texto(veic, QStringLiteral("placa"));
        t.veicTransp.UF = Texto(veic, QStringLiteral("UF"));
        t.veicTransp.RNTC = Texto(veic, QStringLiteral("RNTC"));
    }
    // Emptied first so that reading into a document already in use replaces the trailers instead
    // of adding to them. Without any "reboque" element the list ends up empty.
    t.Reboque.Clear();
    for (const TDOZuXmlNode *no : Filhos(ANo, QStringLiteral("reboque"))) {
        TReboqueCollectionItem &r = t.Reboque.New();
        r.placa = Texto(no, QStringLiteral("placa"));
        r.UF = Texto(no, QStringLiteral("UF"));
        r.RNTC = Texto(no, QStringLiteral("RNTC"));
    }
    // Must come before the loop: LerVol appends to this same list and does not clear it.
    t.Vol.Clear();
    for (const TDOZuXmlNode *no : Filhos(ANo, QStringLiteral("vol")))
        LerVol(no);
}

// Adds one volume to FNFe->Transp.Vol for each call, in document order. LerTransp clears the list
// and passes the nodes it found, so there is no null test here.
void TNFeXmlReader::LerVol(const TDOZuXmlNode *ANo)
{
    TVolCollectionItem &v = FNFe->Transp.Vol.New();
    v.qVol = Inteiro(ANo, QStringLiteral("qVol"));
    v.esp = Texto(ANo, QStringLiteral("esp"));
    v.marca = Texto(ANo, QStringLiteral("marca"));
    v.nVol = Texto(ANo, QStringLiteral("nVol"));
    // Both weights ask for tcDe3 in place of the default type of Moeda.
    v.pesoL = Moeda(ANo, QStringLiteral("pesoL"), tcDe3);
    v.pesoB = Moeda(ANo, QStringLiteral("pesoB"), tcDe3);
    v.Lacres.Clear();
    // One seal is added for each "lacres" element, even if its number turns out to be empty; two
    // elements give two items.
    for (const TDOZuXmlNode *no : Filhos(ANo, QStringLiteral("lacres")))
        v.Lacres.New().nLacre = Texto(no, QStringLiteral("nLacre"));
}

// Receives the parent element and not "cobr", because the payments are siblings of the billing
// group. Billing is read for any layout, payments depend on it, and a document can have either one
// without the other.
void TNFeXmlReader::LerCobr(const TDOZuXmlNode *AInfNFe)
{
    if (const TDOZuXmlNode *cobr = Filho(AInfNFe, QStringLiteral("cobr"))) {
        TCobr &c = FNFe->Cobr;
        if (const TDOZuXmlNode *fat = Filho(cobr, QStringLiteral("fat"))) {
            c.Fat.nFat = Texto(fat, QStringLiteral("nFat"));
            c.Fat.vOrig = Moeda(fat, QStringLiteral("vOrig"));
            c.Fat.vDesc = Moeda(fat, QStringLiteral("vDesc"));
            c.Fat.vLiq = Moeda(fat, QStringLiteral("vLiq"));
        }
        // Cleared only when "cobr" is present; the instalments are then added in document order.
        c.Dup.Clear();
        for (const TDOZuXmlNode *no : Filhos(cobr, QStringLiteral("dup"))) {
            TDupCollectionItem &d = c.Dup.New();
            d.nDup = Texto(no, QStringLiteral("nDup"));
            d.dVenc = Data(no, QStringLiteral("dVenc"));
            d.vDup = Moeda(no, QStringLiteral("vDup"));
        }
    }
    // Payments exist from layout 3.00: one "pag" per payment there, "pag" holding "detPag" from 4.00.
    if (!Desde(3.00))
        return;
    // Runs for layout 3.00 and later even if no payment follows, so payments from an earlier
    // reading do not remain in the list.
    FNFe->pag.Clear();
    // Both layouts are reduced to one list of payment nodes, so the loop below need not know which
    // it has. Two payments are two "pag" elements in 3.00 and one "pag" with two "detPag" in 4.00;
    // either way LerPagamento runs twice.
    TDOZuXmlNodeArray entradas;
    if (Desde(4.00)) {
        if (const TDOZuXmlNode *pag = Filho(AInfNFe, QStringLiteral("pag"))) {
            // The change belongs to the payments as a whole, so it is stored on the collection and
            // not on an item. It is read in this branch only.
            FNFe->pag.vTroco = Moeda(pag, QStringLiteral("vTroco"));
            entradas = Filhos(pag, QStringLiteral("detPag"));
        }
    } else {
        entradas = Filhos(AInfNFe, QStringLiteral("pag"));
    }
    for (const TDOZuXmlNode *no : entradas)
        LerPagamento(no);
}

// Appends one payment. The node is a "pag" before layout 4.00 and a "detPag" from then on; the
// fields are looked up by the same names in both. LerCobr has emptied the list beforehand.
void TNFeXmlReader::LerPagamento(const TDOZuXmlNode *ANo)
{
    TpagCollectionItem &p = FNFe->pag.New();
    bool ok = false;
    p.indPag = StrToIndicadorPagamento(Texto(ANo, QStringLiteral("indPag")));
    p.tPag = StrToFormaPagamento(ok, Texto(ANo, QStringLiteral("tPag")));
    p.xPag = Texto(ANo, QStringLiteral("xPag"));
    p.vPag = Moeda(ANo, QStringLiteral("vPag"));
    p.dPag = Data(ANo, QStringLiteral("dPag"));
    p.CNPJPag = Texto(ANo, QStringLiteral("CNPJPag"));
    p.UFPag = Texto(ANo, QStringLiteral("UFPag"));
    // For a payment without a "card" group these members keep the values the new item was created
    // with.
    if (const TDOZuXmlNode *card = Filho(ANo, QStringLiteral("card"))) {
        p.tpIntegra = PcnTextoParaTpIntegra(ok, Texto(card, QStringLiteral("tpIntegra")));
        p.CNPJ = Texto(card, QStringLiteral("CNPJ"));
        const QString bandeira = Texto(card, QStringLiteral("tBand"));
        // An empty brand is stored as "not given" instead of being sent to the converter, which
        // keeps it apart from the brands that have a code.
        p.tBand = bandeira.isEmpty() ? ValorNaoInformado<TdznBandeiraCartao>() : StrToBandeiraCartao(ok, bandeira);
        p.cAut = Texto(card, QStringLiteral("cAut"));
        p.CNPJReceb = Texto(card, QStringLiteral("CNPJReceb"));
        p.idTermPag = Texto(card, QStringLiteral("idTermPag"));
    }
}

// With a null node the intermediary keeps its present values.
void TNFeXmlReader::LerInfIntermed(const TDOZuXmlNode *ANo)
{
    if (ANo == nullptr)
        return;
    FNFe->infIntermed.CNPJ = Texto(ANo, QStringLiteral("CNPJ"));
    FNFe->infIntermed.idCadIntTran = Texto(ANo, QStringLiteral("idCadIntTran"));
}

// Reads the two free texts, then three repeated groups. Each list is rebuilt, so it ends with as
// many items as the element has children of that name.
void TNFeXmlReader::LerInfAdic(const TDOZuXmlNode *ANo)
{
    if (ANo == nullptr)
        return;
    TInfAdic &inf = FNFe->InfAdic;
    inf.infAdFisco = Texto(ANo, QStringLiteral("infAdFisco"));
    inf.infCpl = Texto(ANo, QStringLiteral("infCpl"));
    // A generic lambda because the two observation lists need not have the same type; it asks of
    // them just Clear and New, and of the items xCampo and xTexto. It captures ANo, which the test
    // above has shown not to be null.
    const auto lerObs = [this, ANo](const QString &ANome, auto &ALista) {
        ALista.Clear();
        for (const TDOZuXmlNode *no : Filhos(ANo, ANome)) {
            auto &obs = ALista.New();
            // The field name is an attribute while the text is a child element. An observation
            // without the attribute is still added, with xCampo as the new item had it.
            if (const TDOZuXmlAttribute *campo = no->Attributes().Items(QStringLiteral("xCampo")))
                obs.xCampo = campo->Content();
            obs.xTexto = Texto(no, QStringLiteral("xTexto"));
        }
    };
    lerObs(QStringLiteral("obsCont"), inf.obsCont);
    lerObs(QStringLiteral("obsFisco"), inf.obsFisco);
    inf.procRef.Clear();
    for (const TDOZuXmlNode *no : Filhos(ANo, QStringLiteral("procRef"))) {
        TprocRefCollectionItem &p = inf.procRef.New();
        bool ok = false;
        p.nProc = Texto(no, QStringLiteral("nProc"));
        p.indProc = StrToIndicadorProcesso(ok, Texto(no, QStringLiteral("indProc")));
        p.tpAto = StrToTpAto(ok, Texto(no, QStringLiteral("tpAto")));
    }
}

// A null node leaves the export data as it was.
void TNFeXmlReader::LerExporta(const TDOZuXmlNode *ANo)
{
    if (ANo == nullptr)
        return;
    TExporta &e = FNFe->exporta;
    // The element is spelt "UFEmbarq" and the member UFembarq. The string has to follow the
    // layout's spelling, so renaming the member must not change it.
    e.UFembarq = Texto(ANo, QStringLiteral("UFEmbarq"));
    e.xLocEmbarq = Texto(ANo, QStringLiteral("xLocEmbarq"));
    e.UFSaidaPais = Texto(ANo, QStringLiteral("UFSaidaPais"));
    e.xLocExporta = Texto(ANo, QStringLiteral("xLocExporta"));
    e.xLocDespacho = Texto(ANo, QStringLiteral("xLocDespacho"));
}

// A null node leaves the purchase data as it was.
void TNFeXmlReader::LerCompra(const TDOZuXmlNode *ANo)
{
    if (ANo == nullptr)
        return;
    FNFe->compra.xNEmp = Texto(ANo, QStringLiteral("xNEmp"));
    FNFe->compra.xPed = Texto(ANo, QStringLiteral("xPed"));
    FNFe->compra.xCont = Texto(ANo, QStringLiteral("xCont"));
}

// Reads the sugar cane group: the season and its totals, then the daily supplies and the
// deductions. It can raise an exception, so a caller must be ready for a document read only up to
// this point.
void TNFeXmlReader::LerCana(const TDOZuXmlNode *ANo)
{
    if (ANo == nullptr)
        return;
    Tcana &c = FNFe->cana;
    c.safra = Texto(ANo, QStringLiteral("safra"));
    c.ref = Texto(ANo, QStringLiteral("ref"));
    // The three quantity totals use Decimal with tcDe10, while the amounts below are read as Moeda
    // with its default type.
    c.qTotMes = Decimal(ANo, QStringLiteral("qTotMes"), tcDe10);
    c.qTotAnt = Decimal(ANo, QStringLiteral("qTotAnt"), tcDe10);
    c.qTotGer = Decimal(ANo, QStringLiteral("qTotGer"), tcDe10);
    c.vFor = Moeda(ANo, QStringLiteral("vFor"));
    c.vTotDed = Moeda(ANo, QStringLiteral("vTotDed"));
    c.vLiqFor = Moeda(ANo, QStringLiteral("vLiqFor"));
    c.fordia.Clear();
    for (const TDOZuXmlNode *no : Filhos(ANo, QStringLiteral("forDia"))) {
        TForDiaCollectionItem &f = c.fordia.New();
        // The layout requires the day; a supply without one cannot be placed in the month.
        const TDOZuXmlAttribute *dia = no->Attributes().Items(QStringLiteral("dia"));
        // Checked before use because the day comes from an attribute, and the lookup gives null
        // when it is missing. This is stricter than LerInfAdic, which accepts an observation
        // without its attribute.
        if (dia == nullptr)
            throw EDOZuException(QStringLiteral("Não encontrei o atributo: dia"));
        f.dia = StrToInt(dia->Content());
        f.qtde = Moeda(no, QStringLiteral("qtde"), tcDe10);
    }
    // Reached once every daily supply has passed its check.
    c.deduc.Clear();
    for (const TDOZuXmlNode *no : Filhos(ANo, QStringLiteral("deduc"))) {
        TDeducCollectionItem &d = c.deduc.New();
        d.xDed = Texto(no, QStringLiteral("xDed"));
        d.vDed = Moeda(no, QStringLiteral("vDed"));
    }
}

// Fills the technical contact. idCSRT goes through Inteiro, and hashCSRT stays as text.
void TNFeXmlReader::LerInfRespTec(const TDOZuXmlNode *ANo)
{
    if (ANo == nullptr)
        return;
    TinfRespTec &r = FNFe->infRespTec;
    r.CNPJ = Texto(ANo, QStringLiteral("CNPJ"));
    r.xContato = Texto(ANo, QStringLiteral("xContato"));
    r.email = Texto(ANo, QStringLiteral("email"));
    r.fone = Texto(ANo, QStringLiteral("fone"));
    r.idCSRT = Inteiro(ANo, QStringLiteral("idCSRT"));
    r.hashCSRT = Texto(ANo, QStringLiteral("hashCSRT"));
}

// A null node, as in a document without the supplement, leaves both members unchanged.
void TNFeXmlReader::LerInfNFeSupl(const TDOZuXmlNode *ANo)
{
    if (ANo == nullptr)
        return;
    // Only the QR code text is stripped of CDATA markers; urlChave below is stored as Texto
    // returns it.
    FNFe->infNFeSupl.qrCode = SemMarcasCDATA(Texto(ANo, QStringLiteral("qrCode")));
    FNFe->infNFeSupl.urlChave = Texto(ANo, QStringLiteral("urlChave"));
}

// Writes to the object it is given and not to FNFe directly, unlike the readers above. The tax
// number needs just the group itself, whereas the signature fields need their own nested groups.
void TNFeXmlReader::LerInfPAA(TinfPAA &AinfPAA, const TDOZuXmlNode *ANo)
{
    if (ANo == nullptr)
        return;
    AinfPAA.CNPJPAA = Texto(ANo, QStringLiteral("CNPJPAA"));
    if (const TDOZuXmlNode *ass = Filho(ANo, QStringLiteral("PAASignature"))) {
        AinfPAA.SignatureValue = Texto(ass, QStringLiteral("SignatureValue"));
        // The key parts lie one level deeper than the signature value, so a signature without
        // "RSAKeyValue" still fills SignatureValue and leaves Modulus and Exponent alone.
        if (const TDOZuXmlNode *rsa = Filho(ass, QStringLiteral("RSAKeyValue"))) {
            AinfPAA.Modulus = Texto(rsa, QStringLiteral("Modulus"));
            AinfPAA.Exponent = Texto(rsa, QStringLiteral("Exponent"));
        }
    }
}
