// The entry of the NF-e reader, the reading rules every group follows, the protocol and the
// header groups (ide, emit, avulsa, dest, retirada, entrega, autXML, agropecuario).
#include "TNFeXmlReader.h"

#include "DOZuChaveAcesso.h"
#include "DOZuDFeConversao.h"
#include "DOZuDataHora.h"
#include "FormatSettings.h"
#include "StrUtils.h"
#include "SysUtils.h"
#include "dznConversao.h"
#include "dznLeitor.h"

// Only stores the pointer, and the defaulted destructor does not delete it, so the TNFe must
// outlive the reader. A null owner is accepted at this point and refused when LerXml runs.
TNFeXmlReader::TNFeXmlReader(TNFe *AOwner) : FNFe(AOwner) {}

TNFeXmlReader::~TNFeXmlReader() = default;

// ---------------------------------------------------------------- reading rules

TDOZuXmlNode *TNFeXmlReader::Filho(const TDOZuXmlNode *ANo, const QString &ANome)
{
    // libxml2 keeps the local name, so a prefixed element is found by its plain name too.
    // Only elements: a processing instruction carries its target as its name.
    TDOZuXmlNode *n = ANo ? ANo->Childrens().Find(ANome) : nullptr;
    // Most lookups end here: a null parent, no child of that name, or a match that is an element.
    // The full list is built only when the match turns out to be another kind of node.
    if (n == nullptr || n->NodeType() == ntElement)
        return n;
    for (TDOZuXmlNode *c : ANo->Childrens().FindAll(ANome))
        if (c->NodeType() == ntElement)
            return c;
    return nullptr;
}

TDOZuXmlNodeArray TNFeXmlReader::Filhos(const TDOZuXmlNode *ANo, const QString &ANome)
{
    TDOZuXmlNodeArray r = ANo ? ANo->Childrens().FindAll(ANome) : TDOZuXmlNodeArray();
    // Drops the non-elements and keeps the rest in the order found. A null parent has already
    // given an empty list, so callers can loop over the result without checking the parent first.
    r.removeIf([](const TDOZuXmlNode *n) { return n->NodeType() != ntElement; });
    return r;
}

// Unpacks only the two wrapper names; a root of another name comes back unchanged, even if it is
// no NF-e, and LerXml then fails on the absent infNFe. A wrapper without an NFe element gives
// null, which the caller must tell apart from a null root by comparing with the root.
const TDOZuXmlNode *TNFeXmlReader::NoNFe(const TDOZuXmlNode *ARaiz)
{
    if (ARaiz == nullptr)
        return nullptr;
    const QString nome = ARaiz->LocalName();
    if (nome == QLatin1String("nfeProc") || nome == QLatin1String("procNFe"))
        return Filho(ARaiz, QStringLiteral("NFe"));
    return ARaiz;
}

QString TNFeXmlReader::Texto(const TDOZuXmlNode *ANo, const QString &ANome)
{
    // A missing element reaches ObterConteudo as a null node. The group readers depend on this:
    // they ask for optional elements by name without testing first whether they are there.
    return ObterConteudo(Filho(ANo, ANome), tcStr).AsString();
}

QString TNFeXmlReader::TextoDe(const TDOZuXmlNode *ANo)
{
    // For a caller that already holds the element itself, where a lookup by name would go one
    // level too deep.
    return ObterConteudo(ANo, tcStr).AsString();
}

int TNFeXmlReader::Inteiro(const TDOZuXmlNode *ANo, const QString &ANome)
{
    return ObterConteudo(Filho(ANo, ANome), tcInt).AsInteger();
}

double TNFeXmlReader::Decimal(const TDOZuXmlNode *ANo, const QString &ANome, TDOZuTipoCampo ATipo)
{
    return ObterConteudo(Filho(ANo, ANome), ATipo).AsDouble();
}

Currency TNFeXmlReader::Moeda(const TDOZuXmlNode *ANo, const QString &ANome, TDOZuTipoCampo ATipo)
{
    // Amounts go through Decimal, so ATipo governs their parsing just as it does for plain
    // decimals, and the conversion to Currency comes last.
    return Currency(Decimal(ANo, ANome, ATipo));
}

TDateTime TNFeXmlReader::Data(const TDOZuXmlNode *ANo, const QString &ANome, TDOZuTipoCampo ATipo)
{
    return ObterConteudo(Filho(ANo, ANome), ATipo).AsDateTime();
}

TDateTime TNFeXmlReader::DataHoraComFuso(const TDOZuXmlNode *ANo, const QString &ANome, TFusoLido &AFuso)
{
    // The date-time stays the issuer's clock time; its offset is kept beside it.
    AFuso.Valor = Data(ANo, ANome, tcDatHor);
    // The same element is read a second time as text, because a TDateTime has no room for an
    // offset. Returning Valor lets the caller fill the date field and its TFusoLido in one
    // statement.
    AFuso.Fuso = FusoHorarioDoTexto(Texto(ANo, ANome));
    return AFuso.Valor;
}

// Usable only after LerXml has stored infNFe.Versao. The protocol is read before that, so
// LerProtNFe must not branch on the version. With Versao 3.10, Desde(3.00) compares 3.10 with
// 2.999999999 and holds, while Desde(4.00) does not.
bool TNFeXmlReader::Desde(double AVersao) const
{
    // 3.10 held as a double is not exactly 3.10.
    return FNFe->infNFe.Versao >= AVersao - 1e-9;
}

TDOZuTipoAmbiente TNFeXmlReader::Ambiente(const QString &ACodigo)
{
    // Raises on anything but "1" or "2": an unknown environment is never production.
    return TextoParaDOZuTipoAmbiente(ACodigo);
}

// ---------------------------------------------------------------- entry

bool TNFeXmlReader::LerXml()
{
    // Both checks come before any change, so a call refused here leaves the previous document and
    // its alerts as they were.
    if (FNFe == nullptr)
        throw Exception(QStringLiteral("Destino não informado, informe a classe [TNFe] de destino."));
    if (Arquivo().isEmpty())
        throw Exception(QStringLiteral("Arquivo xml da Nfe não carregado."));

    // The alerts are emptied before the parse and the model after it. When the text does not
    // parse, FNFe still holds the earlier document but the alert list is already empty.
    FAlertas.clear();
    Document()->Clear();
    Document()->LoadFromXml(Arquivo());
    // A new text replaces the document read before; a text that does not parse leaves it.
    const TNFe vazio;
    *FNFe = vazio;

    const TDOZuXmlNode *raiz = Document()->Root();
    const TDOZuXmlNode *nfe = NoNFe(raiz);
    // The two pointers differ only when the root is a wrapper, so a bare NFe is not searched for a
    // protocol. Reading it before the null test below lets a wrapper without an NFe element still
    // deliver its protocol.
    if (nfe != raiz)
        LerProtNFe(Filho(raiz, QStringLiteral("protNFe")));
    // Reached with null for an empty document or a wrapper without its NFe. This counts as
    // success, and the model then holds at most the protocol.
    if (nfe == nullptr)
        return true;

    const TDOZuXmlNode *inf = Filho(nfe, QStringLiteral("infNFe"));
    if (inf == nullptr)
        throw Exception(QStringLiteral("Arquivo xml incorreto."));
    // An absent Id stops the reading. One that is present with unusable content passes, and
    // ConferirChave reports it later as an alert.
    const TDOZuXmlAttribute *id = inf->Attributes().Items(QStringLiteral("Id"));
    if (id == nullptr)
        throw Exception(QStringLiteral("Não encontrei o atributo: Id"));
    FNFe->infNFe.ID = id->Content();
    const TDOZuXmlAttribute *versao = inf->Attributes().Items(QStringLiteral("versao"));
    if (versao == nullptr)
        throw Exception(QStringLiteral("Não encontrei o atributo: versao"));
    QString textoVersao = Trim(versao->Content());
    // A decimal comma is accepted as well: "3,10" becomes "3.10" before the conversion with the
    // point format. The version has to be stored before LerInfNFe, because the group readers
    // choose their elements by it through Desde.
    textoVersao.replace(QLatin1Char(','), QLatin1Char('.'));
    FNFe->infNFe.Versao = StrToFloat(textoVersao, DOZuFormatoPonto());

    LerInfNFe(inf);
    // Must follow LerInfNFe, since it forms a key from the fields that call has just filled. The
    // groups read after it are siblings of infNFe, so they are looked up under nfe and not under
    // inf.
    ConferirChave();
    LerInfNFeSupl(Filho(nfe, QStringLiteral("infNFeSupl")));
    LerInfPAA(FNFe->infPAA, Filho(nfe, QStringLiteral("infPAA")));
    LerAssinaturaDoNo(Filho(nfe, QStringLiteral("Signature")), FNFe->signature);
    return true;
}

// Adds alerts and leaves the Id as it came. An invalid Id gives one alert and ends the check,
// because there is no key to compare; a valid one can give none, one or two.
void TNFeXmlReader::ConferirChave()
{
    TinfNFe &inf = FNFe->infNFe;
    const QString chave = DigitosDaChave(inf.ID);
    // The message quotes at most 60 characters of the Id, so an overlong attribute does not flood
    // the alert.
    if (!ValidarChaveAcesso(inf.ID)) {
        // Not a key at all: the writer forms one from the fields, as for a new document.
        FAlertas << QStringLiteral("Id \"%1\" não é uma chave de acesso válida").arg(inf.ID.left(60));
        return;
    }
    // Set only for a valid key. After an invalid Id both fields keep the values of the empty model
    // assigned in LerXml.
    inf.IDLido = inf.ID;
    inf.ChaveDosCamposLida = ChaveDosCamposNFe(*FNFe);
    if (chave != inf.ChaveDosCamposLida)
        FAlertas << QStringLiteral("A chave de acesso do Id (%1) difere da formada pelos campos do documento (%2)")
                        .arg(chave, inf.ChaveDosCamposLida);
    // Checked separately from the comparison above, so both alerts can appear together. If cDV
    // holds 3 and the digit worked out for the key is 7, the alert names both values.
    if (FNFe->Ide.cDV != ChaveAcessoDigito(chave))
        FAlertas << QStringLiteral("cDV %1 difere do dígito da chave de acesso do Id (%2)")
                        .arg(FNFe->Ide.cDV)
                        .arg(ChaveAcessoDigito(chave));
}

QString TNFeXmlReader::NomeArquivo() const
{
    // Without a target document an empty key is handed on instead of following the null pointer.
    return NomeArquivoNFe(FNFe ? FNFe->infNFe.ID : QString());
}

void TNFeXmlReader::LerProtNFe(const TDOZuXmlNode *ANo)
{
    // A null ANo is fine here, as Filho then gives null too. A bare or unprocessed document
    // therefore leaves procNFe empty.
    const TDOZuXmlNode *inf = Filho(ANo, QStringLiteral("infProt"));
    if (inf == nullptr)
        return;
    TProcNFe &p = FNFe->procNFe;
    // Raises when the protocol has no valid environment. Since the protocol is read first, this
    // ends the reading before the NF-e itself is touched.
    p.tpAmb = Ambiente(Texto(inf, QStringLiteral("tpAmb")));
    p.verAplic = Texto(inf, QStringLiteral("verAplic"));
    p.chNFe = Texto(inf, QStringLiteral("chNFe"));
    p.dhRecbto = DataHoraComFuso(inf, QStringLiteral("dhRecbto"), p.dhRecbtoFusoLido);
    p.nProt = Texto(inf, QStringLiteral("nProt"));
    p.digVal = Texto(inf, QStringLiteral("digVal"));
    p.cStat = Inteiro(inf, QStringLiteral("cStat"));
    p.xMotivo = Texto(inf, QStringLiteral("xMotivo"));
    p.cMsg = Inteiro(inf, QStringLiteral("cMsg"));
    p.xMsg = Texto(inf, QStringLiteral("xMsg"));
}

// Most groups are passed on even when absent, and each reader decides what null means: LerEmit and
// LerAvulsa do nothing, LerDest sets a default, and LerIde raises. Every group reader may use
// Desde, as the version is already stored.
void TNFeXmlReader::LerInfNFe(const TDOZuXmlNode *ANo)
{
    LerIde(Filho(ANo, QStringLiteral("ide")));
    LerEmit(Filho(ANo, QStringLiteral("emit")));
    LerAvulsa(Filho(ANo, QStringLiteral("avulsa")));
    LerDest(Filho(ANo, QStringLiteral("dest")));
    // LerLocal does not test for null and assigns all its fields, so it is called only when the
    // element exists. An absent place then keeps the empty model's values.
    if (const TDOZuXmlNode *no = Filho(ANo, QStringLiteral("retirada")))
        LerLocal(no, FNFe->Retirada);
    if (const TDOZuXmlNode *no = Filho(ANo, QStringLiteral("entrega")))
        LerLocal(no, FNFe->Entrega);
    // Each autXML element adds one entry. The list starts empty because LerXml has reset the
    // model, so reading twice does not double it.
    for (const TDOZuXmlNode *no : Filhos(ANo, QStringLiteral("autXML")))
        FNFe->autXML.New().CNPJCPF = ObterCNPJCPF(no);
    for (const TDOZuXmlNode *no : Filhos(ANo, QStringLiteral("det")))
        LerDet(no);
    LerTotal(Filho(ANo, QStringLiteral("total")));
    LerTransp(Filho(ANo, QStringLiteral("transp")));
    // Takes the infNFe node itself, not a child of it, so LerCobr has to find its own elements
    // from that level.
    LerCobr(ANo);
    LerInfIntermed(Filho(ANo, QStringLiteral("infIntermed")));
    LerInfAdic(Filho(ANo, QStringLiteral("infAdic")));
    LerExporta(Filho(ANo, QStringLiteral("exporta")));
    LerCompra(Filho(ANo, QStringLiteral("compra")));
    LerCana(Filho(ANo, QStringLiteral("cana")));
    LerInfRespTec(Filho(ANo, QStringLiteral("infRespTec")));
    LerAgropecuario(Filho(ANo, QStringLiteral("agropecuario")));
}

// ---------------------------------------------------------------- header

void TNFeXmlReader::LerIde(const TDOZuXmlNode *ANo)
{
    // Without "ide" the environment is unknown too, and that is never read as production.
    if (ANo == nullptr) {
        FNFe->Ide.tpAmb = Ambiente(QString());
        return;
    }
    TIde &ide = FNFe->Ide;
    bool ok = false;
    ide.cUF = Inteiro(ANo, QStringLiteral("cUF"));
    ide.cNF = Inteiro(ANo, QStringLiteral("cNF"));
    // The key builder writes -2 as eight zeros; 0 would make it draw a new code.
    if (ide.cNF == 0)
        ide.cNF = -2;
    ide.natOp = Texto(ANo, QStringLiteral("natOp"));
    ide.indPag = StrToIndicadorPagamento(Texto(ANo, QStringLiteral("indPag")));
    ide.modelo = Inteiro(ANo, QStringLiteral("mod"));
    ide.serie = Inteiro(ANo, QStringLiteral("serie"));
    ide.nNF = Inteiro(ANo, QStringLiteral("nNF"));
    // The layout version picks the element names. Version 2.00 fails this test and reads the plain
    // dates dEmi and dSaiEnt, with the exit time kept apart in hSaiEnt; 3.10 passes and reads
    // dhEmi and dhSaiEnt, each with its offset.
    if (Desde(3.00)) {
        ide.dEmi = DataHoraComFuso(ANo, QStringLiteral("dhEmi"), ide.dEmiFusoLido);
        ide.dSaiEnt = DataHoraComFuso(ANo, QStringLiteral("dhSaiEnt"), ide.dSaiEntFusoLido);
    } else {
        ide.dEmi = Data(ANo, QStringLiteral("dEmi"));
        ide.dSaiEnt = Data(ANo, QStringLiteral("dSaiEnt"));
        ide.hSaiEnt = Data(ANo, QStringLiteral("hSaiEnt"), tcHor);
    }
    ide.dPrevEntrega = Data(ANo, QStringLiteral("dPrevEntrega"));
    ide.tpNF = PcnTextoParaTipoNFe(ok, Texto(ANo, QStringLiteral("tpNF")));
    if (Desde(3.00))
        ide.idDest = StrToDestinoOperacao(ok, Texto(ANo, QStringLiteral("idDest")));
    ide.cMunFG = Inteiro(ANo, QStringLiteral("cMunFG"));
    ide.cMunFGIBS = Inteiro(ANo, QStringLiteral("cMunFGIBS"));
    ide.tpImp = PcnTextoParaTipoImpressao(ok, Texto(ANo, QStringLiteral("tpImp")));
    ide.tpEmis = PcnTextoParaTipoEmissao(ok, Texto(ANo, QStringLiteral("tpEmis")));
    ide.cDV = Inteiro(ANo, QStringLiteral("cDV"));
    // Unlike the codes around it, a bad value here raises, with the fields above already stored in
    // the model.
    ide.tpAmb = Ambiente(Texto(ANo, QStringLiteral("tpAmb")));
    ide.finNFe = StrToFinalidadeNFe(ok, Texto(ANo, QStringLiteral("finNFe")));
    // A field skipped for its version keeps the empty model's value, even if an older document
    // happens to carry the element.
    if (Desde(4.00)) {
        ide.tpNFDebito = StrToTpNFDebito(Texto(ANo, QStringLiteral("tpNFDebito")));
        ide.tpNFCredito = StrToTpNFCredito(Texto(ANo, QStringLiteral("tpNFCredito")));
    }
    if (Desde(3.00)) {
        ide.indFinal = StrToConsumidorFinal(ok, Texto(ANo, QStringLiteral("indFinal")));
        ide.indPres = StrToPresencaComprador(ok, Texto(ANo, QStringLiteral("indPres")));
    }
    if (Desde(4.00))
        ide.indIntermed = StrToIndIntermed(ok, Texto(ANo, QStringLiteral("indIntermed")));
    ide.procEmi = PcnTextoParaProcessoEmissao(ok, Texto(ANo, QStringLiteral("procEmi")));
    ide.verProc = Texto(ANo, QStringLiteral("verProc"));
    ide.dhCont = DataHoraComFuso(ANo, QStringLiteral("dhCont"), ide.dhContFusoLido);
    ide.xJust = Texto(ANo, QStringLiteral("xJust"));
    ide.cIndOp = Texto(ANo, QStringLiteral("cIndOp"));
    for (const TDOZuXmlNode *no : Filhos(ANo, QStringLiteral("NFref")))
        LerNFref(no);
    // Both groups are passed without a test, so their readers must accept a null node.
    LerGCompraGov(ide.gCompraGov, Filho(ANo, QStringLiteral("gCompraGov")));
    LerGPagAntecipado(ide.gPagAntecipado, Filho(ANo, QStringLiteral("gPagAntecipado")));
}

void TNFeXmlReader::LerNFref(const TDOZuXmlNode *ANo)
{
    // The entry is added before its contents are known, and the kinds of reference are not
    // exclusive: whatever NFref holds is filled, and the rest stays as New() made it.
    TNFrefCollectionItem &ref = FNFe->Ide.NFref.New();
    ref.refNFe = Texto(ANo, QStringLiteral("refNFe"));
    ref.refNFeSig = Texto(ANo, QStringLiteral("refNFeSig"));
    if (const TDOZuXmlNode *nf = Filho(ANo, QStringLiteral("refNF"))) {
        ref.RefNF.cUF = Inteiro(nf, QStringLiteral("cUF"));
        // Kept as text because a number would lose a leading zero: "0503" would become 503.
        ref.RefNF.AAMM = ObterConteudo(Filho(nf, QStringLiteral("AAMM")), tcEsp).AsString();
        ref.RefNF.CNPJ = Texto(nf, QStringLiteral("CNPJ"));
        ref.RefNF.modelo = Inteiro(nf, QStringLiteral("mod"));
        ref.RefNF.serie = Inteiro(nf, QStringLiteral("serie"));
        ref.RefNF.nNF = Inteiro(nf, QStringLiteral("nNF"));
    }
    if (const TDOZuXmlNode *nfp = Filho(ANo, QStringLiteral("refNFP"))) {
        ref.RefNFP.cUF = Inteiro(nfp, QStringLiteral("cUF"));
        ref.RefNFP.AAMM = ObterConteudo(Filho(nfp, QStringLiteral("AAMM")), tcEsp).AsString();
        ref.RefNFP.CNPJCPF = ObterCNPJCPF(nfp);
        ref.RefNFP.IE = ObterConteudo(Filho(nfp, QStringLiteral("IE")), tcEsp).AsString();
        // The model is text in this record but a number in RefNF. Going through Inteiro normalises
        // it, so "04" is stored as "4".
        ref.RefNFP.modelo = QString::number(Inteiro(nfp, QStringLiteral("mod")));
        ref.RefNFP.serie = Inteiro(nfp, QStringLiteral("serie"));
        ref.RefNFP.nNF = Inteiro(nfp, QStringLiteral("nNF"));
    }
    ref.refCTe = Texto(ANo, QStringLiteral("refCTe"));
    if (const TDOZuXmlNode *ecf = Filho(ANo, QStringLiteral("refECF"))) {
        bool ok = false;
        ref.RefECF.modelo = StrToECFModRef(ok, Texto(ecf, QStringLiteral("mod")));
        ref.RefECF.nECF = Texto(ecf, QStringLiteral("nECF"));
        ref.RefECF.nCOO = Texto(ecf, QStringLiteral("nCOO"));
    }
}

void TNFeXmlReader::LerEmit(const TDOZuXmlNode *ANo)
{
    if (ANo == nullptr)
        return;
    TEmit &e = FNFe->Emit;
    bool ok = false;
    e.CNPJCPF = ObterCNPJCPF(ANo);
    e.xNome = Texto(ANo, QStringLiteral("xNome"));
    e.xFant = Texto(ANo, QStringLiteral("xFant"));
    e.IE = Texto(ANo, QStringLiteral("IE"));
    e.IEST = Texto(ANo, QStringLiteral("IEST"));
    e.IM = Texto(ANo, QStringLiteral("IM"));
    e.CNAE = Texto(ANo, QStringLiteral("CNAE"));
    e.CRT = StrToCRT(ok, Texto(ANo, QStringLiteral("CRT")));
    e.ISUFEmit = Texto(ANo, QStringLiteral("ISUFEmit"));
    // The country defaults in LerEndereco apply only when the address element exists. Without
    // enderEmit the address stays exactly as in the empty model.
    if (const TDOZuXmlNode *ender = Filho(ANo, QStringLiteral("enderEmit")))
        LerEndereco(ender, e.EnderEmit);
}

// Works for any address type with these field names, no common base needed. The body lives in this
// source file and is instantiated by LerEmit and LerDest, so a call from another source file with
// a new type would not link.
template <class TEndereco>
void TNFeXmlReader::LerEndereco(const TDOZuXmlNode *ANo, TEndereco &AEndereco)
{
    AEndereco.xLgr = Texto(ANo, QStringLiteral("xLgr"));
    AEndereco.nro = Texto(ANo, QStringLiteral("nro"));
    AEndereco.xCpl = Texto(ANo, QStringLiteral("xCpl"));
    AEndereco.xBairro = Texto(ANo, QStringLiteral("xBairro"));
    AEndereco.cMun = Inteiro(ANo, QStringLiteral("cMun"));
    AEndereco.xMun = Texto(ANo, QStringLiteral("xMun"));
    AEndereco.UF = Texto(ANo, QStringLiteral("UF"));
    AEndereco.CEP = Inteiro(ANo, QStringLiteral("CEP"));
    // Issuer and recipient are Brazilian unless the address says otherwise.
    AEndereco.cPais = Inteiro(ANo, QStringLiteral("cPais"));
    // Zero means that no code was given: an address without cPais ends with 1058, while a nonzero
    // code is kept.
    if (AEndereco.cPais == 0)
        AEndereco.cPais = 1058;
    AEndereco.xPais = Texto(ANo, QStringLiteral("xPais"));
    if (AEndereco.xPais.isEmpty())
        AEndereco.xPais = QStringLiteral("BRASIL");
    AEndereco.fone = Texto(ANo, QStringLiteral("fone"));
}

void TNFeXmlReader::LerAvulsa(const TDOZuXmlNode *ANo)
{
    if (ANo == nullptr)
        return;
    TAvulsa &a = FNFe->Avulsa;
    a.CNPJ = Texto(ANo, QStringLiteral("CNPJ"));
    a.xOrgao = Texto(ANo, QStringLiteral("xOrgao"));
    a.matr = Texto(ANo, QStringLiteral("matr"));
    a.xAgente = Texto(ANo, QStringLiteral("xAgente"));
    a.fone = Texto(ANo, QStringLiteral("fone"));
    a.UF = Texto(ANo, QStringLiteral("UF"));
    a.nDAR = Texto(ANo, QStringLiteral("nDAR"));
    a.dEmi = Data(ANo, QStringLiteral("dEmi"));
    a.vDAR = Moeda(ANo, QStringLiteral("vDAR"));
    a.repEmi = Texto(ANo, QStringLiteral("repEmi"));
    a.dPag = Data(ANo, QStringLiteral("dPag"));
}

void TNFeXmlReader::LerDest(const TDOZuXmlNode *ANo)
{
    TDest &d = FNFe->Dest;
    if (ANo == nullptr) {
        // With no recipient only this indicator is set. When dest is present in a layout before
        // 3.00, the indicator is not read and keeps the model's own default.
        d.indIEDest = inNaoContribuinte;
        return;
    }
    bool ok = false;
    d.CNPJCPF = ObterCNPJCPF(ANo);
    if (Desde(3.00))
        d.idEstrangeiro = Texto(ANo, QStringLiteral("idEstrangeiro"));
    // Some systems escape the name twice; the reference left after parsing is decoded here.
    d.xNome = DecodificarReferenciasXml(Texto(ANo, QStringLiteral("xNome")));
    if (Desde(3.00))
        d.indIEDest = PcnTextoParaIndIEDest(ok, Texto(ANo, QStringLiteral("indIEDest")));
    d.IE = Texto(ANo, QStringLiteral("IE"));
    d.ISUF = Texto(ANo, QStringLiteral("ISUF"));
    if (Desde(3.00))
        d.IM = Texto(ANo, QStringLiteral("IM"));
    d.Email = Texto(ANo, QStringLiteral("email"));
    if (const TDOZuXmlNode *ender = Filho(ANo, QStringLiteral("enderDest")))
        LerEndereco(ender, d.EnderDest);
}

// Shared by Retirada and Entrega, whose address fields lie directly in the element beside the name
// and tax number, with no address child as in emit and dest. ANo must not be null.
template <class TLocal>
void TNFeXmlReader::LerLocal(const TDOZuXmlNode *ANo, TLocal &ALocal)
{
    ALocal.CNPJCPF = ObterCNPJCPF(ANo);
    // As with the recipient's name, an ampersand escaped twice still carries one escape after
    // parsing, and this turns it into the plain sign.
    ALocal.xNome = DecodificarReferenciasXml(Texto(ANo, QStringLiteral("xNome")));
    ALocal.xLgr = Texto(ANo, QStringLiteral("xLgr"));
    ALocal.nro = Texto(ANo, QStringLiteral("nro"));
    ALocal.xCpl = Texto(ANo, QStringLiteral("xCpl"));
    ALocal.xBairro = Texto(ANo, QStringLiteral("xBairro"));
    ALocal.cMun = Inteiro(ANo, QStringLiteral("cMun"));
    ALocal.xMun = Texto(ANo, QStringLiteral("xMun"));
    ALocal.UF = Texto(ANo, QStringLiteral("UF"));
    ALocal.CEP = Inteiro(ANo, QStringLiteral("CEP"));
    // Unlike the parties' addresses, a place gets no default country.
    ALocal.cPais = Inteiro(ANo, QStringLiteral("cPais"));
    ALocal.xPais = Texto(ANo, QStringLiteral("xPais"));
    ALocal.fone = Texto(ANo, QStringLiteral("fone"));
    ALocal.Email = Texto(ANo, QStringLiteral("email"));
    ALocal.IE = Texto(ANo, QStringLiteral("IE"));
}

void TNFeXmlReader::LerAgropecuario(const TDOZuXmlNode *ANo)
{
    if (ANo == nullptr)
        return;
    Tagropecuario &agro = FNFe->agropecuario;
    // The defensivo elements repeat and the guiaTransito below is single. The two are read
    // independently, so a document carrying both fills both.
    for (const TDOZuXmlNode *no : Filhos(ANo, QStringLiteral("defensivo"))) {
        TdefensivoCollectionItem &d = agro.defensivo.New();
        d.nReceituario = Texto(no, QStringLiteral("nReceituario"));
        d.CPFRespTec = Texto(no, QStringLiteral("CPFRespTec"));
    }
    // Without this element the guide keeps the empty model's values, tpGuia included, so
    // StrToTpGuia is not asked to convert an empty text.
    if (const TDOZuXmlNode *guia = Filho(ANo, QStringLiteral("guiaTransito"))) {
        agro.guiaTransito.UFGuia = Texto(guia, QStringLiteral("UFGuia"));
        agro.guiaTransito.tpGuia = StrToTpGuia(Texto(guia, QStringLiteral("tpGuia")));
        agro.guiaTransito.serieGuia = Texto(guia, QStringLiteral("serieGuia"));
        agro.guiaTransito.nGuia = Texto(guia, QStringLiteral("nGuia"));
    }
}
