/*
 * Reads an event, the authority's answer to it, or both, from a single XML text in XmlRetorno.
 * LerXml looks at the root's name and sends the request part to LerInfEvento and the answer part
 * to LerRetorno. The request goes on through LerDetEvento, which reads the plain fields, to
 * LerGrupos, which reads the groups that depend on the event type. The answer adds one retEvento
 * entry per returned event. Everything lands in this object's members, and nothing here empties
 * the lists first, so each reading needs a fresh object.
 */
#include "TRetEventoNFe.h"

#include "DOZuDFeConversao.h"
#include "DOZuXmlDocument.h"
#include "DOZuXmlLeitura.h"
#include "StrUtils.h"
#include "dznConversao.h"
#include "dznConversaoNFe.h"

using namespace DOZuXmlLeitura;

namespace {

// A null node gives an empty array, so callers can loop over the result without testing it.
TDOZuXmlNodeArray Todos(const TDOZuXmlNode *ANo, const char *ANome)
{
    return ANo ? ANo->Childrens().FindAll(QString::fromLatin1(ANome)) : TDOZuXmlNodeArray();
}

// A code the converter rejects becomes teNaoMapeado, for which LerGrupos reads no group.
TDOZuTipoEvento TipoEvento(const QString &ATexto)
{
    bool ok = false;
    const TDOZuTipoEvento t = StrToTpEventoNFe(ok, ATexto);
    return ok ? t : teNaoMapeado;
}

// For groups without which the reading makes no sense. The exception leaves the callback in LerXml
// and goes to LerResposta, so nothing after the failed call is read.
const TDOZuXmlNode *Exigir(const TDOZuXmlNode *ANo, const char *ANome)
{
    const TDOZuXmlNode *r = Filho(ANo, ANome);
    if (r == nullptr)
        throw EDOZuException(QStringLiteral("Grupo ") + QLatin1String(ANome) + QStringLiteral(" não encontrado"));
    return r;
}

} // namespace

bool TRetEventoNFe::LerXml()
{
    return LerResposta(XmlRetorno.toUtf8(), [this](const TDOZuXmlNode &ARaiz) {
        const TDOZuXmlNode *Raiz = &ARaiz;
        const QString Nome = Raiz->LocalName();
        // Both roots hold "evento" and "retEvento" side by side, so one branch serves them.
        // "evento" must exist, while a missing "infEvento" only leaves InfEvento untouched.
        if (Nome == QLatin1String("procEventoNFe") || Nome == QLatin1String("envEvento")) {
            versao = Atributo(Raiz, "versao");
            LerInfEvento(Filho(Exigir(Raiz, "evento"), "infEvento"));
            LerRetorno(Raiz);
        } else if (Nome == QLatin1String("NFeDFe")) {
            // Here the event sits two levels down, in a "procEventoNFe" inside another of the same
            // name. The inner one then plays the part that the root plays in the branch above.
            const TDOZuXmlNode *Proc = Exigir(Exigir(Raiz, "procEventoNFe"), "procEventoNFe");
            versao = Atributo(Proc, "versao");
            LerInfEvento(Filho(Exigir(Proc, "evento"), "infEvento"));
            LerRetorno(Proc);
        } else if (Nome == QLatin1String("retEnvEvento")) {
            LerRetorno(Raiz);
        } else if (Nome == QLatin1String("evento")) {
            LerInfEvento(Filho(Raiz, "infEvento"));
        }
        if (const TDOZuXmlNode *Sig = Raiz->Childrens().Find(QStringLiteral("Signature")))
            LerAssinaturaDoNo(Sig, signature);
        return true;
    });
}

// Accepts null so that LerXml can pass the result of Filho straight in.
void TRetEventoNFe::LerInfEvento(const TDOZuXmlNode *ANo)
{
    if (ANo == nullptr)
        return;
    TInfEvento &E = InfEvento;
    E.id = Atributo(ANo, "Id");
    // If 0 is stored here, cOrgao() answers with the state code from the access key;
    // cOrgaoGravado() shows what was stored.
    E.SetcOrgao(Inteiro(ANo, "cOrgao"));
    E.tpAmb = AmbienteDaResposta(Texto(ANo, "tpAmb"));
    E.CNPJ = CNPJouCPFDoNo(ANo);
    E.chNFe = Texto(ANo, "chNFe");
    E.dhEvento = DataHora(ANo, "dhEvento");
    // Must be set before detEvento is read below, because LerGrupos chooses its groups by this
    // type. With the order reversed, a fresh object would still hold teNaoMapeado and the groups
    // would be skipped.
    E.tpEvento = TipoEvento(Texto(ANo, "tpEvento"));
    E.nSeqEvento = Inteiro(ANo, "nSeqEvento");
    E.versaoEvento = Texto(ANo, "verEvento");
    if (const TDOZuXmlNode *Det = Filho(ANo, "detEvento"))
        LerDetEvento(Det);
}

// Reads the plain fields without asking for the event type, since one detail class serves them
// all. Lists and type-dependent groups come last.
void TRetEventoNFe::LerDetEvento(const TDOZuXmlNode *ANo)
{
    TDetEvento &D = InfEvento.detEvento;
    bool ok = false;
    D.descEvento = Texto(ANo, "descEvento");
    D.xCorrecao = Texto(ANo, "xCorrecao");
    // An empty text makes the setter store the standard conditions of the correction letter. A
    // filled xCondUso therefore does not prove that the element was in the XML.
    D.SetxCondUso(Texto(ANo, "xCondUso"));
    D.nProt = Texto(ANo, "nProt");
    D.xJust = Texto(ANo, "xJust");
    D.cOrgaoAutor = Inteiro(ANo, "cOrgaoAutor");
    // The converter runs only on a text that is present, so an absent element keeps the member's
    // default, here taEmpresaEmitente. The same guard protects tpNF, tpAutorizacao, tPag and tBand
    // below.
    if (const QString t = Texto(ANo, "tpAutor"); !t.isEmpty())
        D.tpAutor = StrToTipoAutor(ok, t);
    D.verAplic = Texto(ANo, "verAplic");
    D.dhEmi = DataHora(ANo, "dhEmi");
    if (const QString t = Texto(ANo, "tpNF"); !t.isEmpty())
        D.tpNF = PcnTextoParaTipoNFe(ok, t);
    D.IE = Texto(ANo, "IE");
    D.dhEntrega = DataHora(ANo, "dhEntrega");
    D.nDoc = Texto(ANo, "nDoc");
    D.xNome = Texto(ANo, "xNome");
    D.latGPS = Decimal(ANo, "latGPS", tcDe6);
    D.longGPS = Decimal(ANo, "longGPS", tcDe6);
    D.hashComprovante = Texto(ANo, "hashComprovante");
    D.dhHashComprovante = DataHora(ANo, "dhHashComprovante");
    D.nProtEvento = Texto(ANo, "nProtEvento");
    D.idPedidoCancelado = Texto(ANo, "idPedidoCancelado");
    if (const QString t = Texto(ANo, "tpAutorizacao"); !t.isEmpty())
        D.tpAutorizacao = StrToAutorizacao(ok, t);
    D.dhTentativaEntrega = DataHora(ANo, "dhTentativaEntrega");
    D.nTentativa = Inteiro(ANo, "nTentativa");
    D.tpMotivo = StrToTpMotivo(ok, Texto(ANo, "tpMotivo"));
    D.xJustMotivo = Texto(ANo, "xJustMotivo");
    D.hashTentativaEntrega = Texto(ANo, "hashTentativaEntrega");
    D.dhHashTentativaEntrega = DataHora(ANo, "dhHashTentativaEntrega");

    if (const TDOZuXmlNode *Dest = Filho(ANo, "dest")) {
        D.dest.UF = Texto(Dest, "UF");
        D.dest.CNPJCPF = CNPJouCPFDoNo(Dest);
        D.dest.idEstrangeiro = Texto(Dest, "idEstrangeiro");
        D.dest.IE = Texto(Dest, "IE");
        // The totals stand inside "dest" in the XML but are kept on the detail itself, not on
        // D.dest. Without a "dest" group they are not touched.
        D.vNF = Decimal(Dest, "vNF");
        D.vICMS = Decimal(Dest, "vICMS");
        D.vST = Decimal(Dest, "vST");
    }
    // Filho yields a single node, so at most one reader is added per reading.
    if (const TDOZuXmlNode *Aut = Filho(ANo, "autXML"))
        D.autXML.New().CNPJCPF = CNPJouCPFDoNo(Aut);
    for (const TDOZuXmlNode *I : Todos(ANo, "itemPedido")) {
        TitemPedidoCollectionItem &Item = D.itemPedido.New();
        // This number comes from the attribute, unlike the position counted in LerItens.
        // QString::toInt gives 0 if the attribute is missing or not a number.
        Item.numItem = Atributo(I, "numItem").toInt();
        Item.qtdeItem = Decimal(I, "qtdeItem", tcDe4);
    }
    for (const TDOZuXmlNode *P : Todos(ANo, "detPag")) {
        TdetPagCollectionItem &Pag = D.detPag.New();
        Pag.indPag = StrToIndicadorPagamento(Texto(P, "indPag"));
        if (const QString t = Texto(P, "tPag"); !t.isEmpty())
            Pag.tPag = StrToFormaPagamento(ok, t);
        Pag.xPag = Texto(P, "xPag");
        Pag.vPag = Decimal(P, "vPag");
        Pag.dPag = DataHora(P, "dPag", tcDat);
        Pag.CNPJPag = Texto(P, "CNPJPag");
        Pag.UFPag = Texto(P, "UFPag");
        Pag.CNPJIF = Texto(P, "CNPJIF");
        if (const QString t = Texto(P, "tBand"); !t.isEmpty())
            Pag.tBand = StrToBandeiraCartao(ok, t);
        Pag.cAut = Texto(P, "cAut");
        Pag.CNPJReceb = Texto(P, "CNPJReceb");
        Pag.UFReceb = Texto(P, "UFReceb");
    }
    // Relies on InfEvento.tpEvento, which LerInfEvento has already filled.
    LerGrupos(ANo);
}

namespace {

// Entries take their number from their position: the "nItem" attribute is not trusted.
template <typename TColecao, typename TLer>
void LerItens(const TDOZuXmlNode *ANo, const char *ANome, TColecao &AColecao, TLer ALer)
{
    // Counts from 1, so the third group becomes item 3 whatever its attribute says.
    int n = 0;
    for (const TDOZuXmlNode *G : Todos(ANo, ANome)) {
        auto &Item = AColecao.New();
        Item.nItem = ++n;
        Item.vIBS = Decimal(G, "vIBS");
        Item.vCBS = Decimal(G, "vCBS");
        // ALer knows the quantity and unit names of its event type. Without this group it is not
        // called, and the item keeps quantity 0 and an empty unit.
        if (const TDOZuXmlNode *C = Filho(G, "gControleEstoque"))
            ALer(C, Item.gControleEstoque);
    }
}

} // namespace

// The type has to decide, because the same element name serves different events. "gConsumo" fills
// gConsumoZFM for teImporALCZFM but gConsumo for teDestItemConsPessoal, and "gPerecimento"
// likewise has a supplier and a buyer list.
void TRetEventoNFe::LerGrupos(const TDOZuXmlNode *ANo)
{
    TDetEvento &D = InfEvento.detEvento;
    switch (InfEvento.tpEvento) {
    case teCancSubst:
        D.chNFeRef = Texto(ANo, "chNFeRef");
        break;
    case teCancGenerico:
        D.tpEventoAut = Texto(ANo, "tpEventoAut");
        D.nProtEvento = Texto(ANo, "nProtEvento");
        break;
    case teImporALCZFM:
        LerItens(ANo, "gConsumo", D.gConsumoZFM, [](const TDOZuXmlNode *C, TgControleEstoqueZFM &G) {
            G.qtde = Decimal(C, "qtde", tcDe4);
            G.unidade = Texto(C, "unidade");
        });
        break;
    case tePerecPerdaRouboFurtoTranspContratFornec:
        LerItens(ANo, "gPerecimento", D.gPerecimentoForn, [](const TDOZuXmlNode *C, TgControleEstoquePerecimentoForn &G) {
            G.qPerecimento = Decimal(C, "qPerecimento", tcDe4);
            G.uPerecimento = Texto(C, "uPerecimento");
            // These values belong to the lost quantity and are separate from the item's own vIBS
            // and vCBS, which LerItens takes from the enclosing group.
            G.vIBS = Decimal(C, "vIBS");
            G.vCBS = Decimal(C, "vCBS");
        });
        break;
    case teFornecNaoRealizPagAntec:
        LerItens(ANo, "gItemNaoFornecido", D.gItemNaoFornecido,
                 [](const TDOZuXmlNode *C, TgControleEstoqueItemNaoFornecido &G) {
                     G.qNaoFornecida = Decimal(C, "qNaoFornecida", tcDe4);
                     G.uNaoFornecida = Texto(C, "uNaoFornecida");
                 });
        break;
    case teSolicApropCredPres: {
        // The published form ("gCredPres" with "vBC", "gIBS", "gCBS") and the older one
        // ("gCredPresOper" with "vBCCredPres", "gIBSCredPres", "gCBSCredPres") both read.
        int n = 0;
        TDOZuXmlNodeArray Grupos = Todos(ANo, "gCredPres");
        // The older name is tried only when no "gCredPres" exists, so the two kinds of group are
        // never mixed in one list.
        if (Grupos.isEmpty())
            Grupos = Todos(ANo, "gCredPresOper");
        for (const TDOZuXmlNode *G : Grupos) {
            TgCredPresCollectionItem &Item = D.gCredPres.New();
            Item.nItem = ++n;
            // Presence decides, not the amount: a "vBC" of 0.00 is kept and does not fall back to
            // "vBCCredPres".
            Item.vBCCredPres = Filho(G, "vBC") ? Decimal(G, "vBC") : Decimal(G, "vBCCredPres");
            const TDOZuXmlNode *IBS = Filho(G, "gIBS") ? Filho(G, "gIBS") : Filho(G, "gIBSCredPres");
            const TDOZuXmlNode *CBS = Filho(G, "gCBS") ? Filho(G, "gCBS") : Filho(G, "gCBSCredPres");
            // The code may stand on the group itself or inside a tax group. If the group has none
            // and "gIBSCredPres" exists, it is read from there; the CBS group is used only when
            // there is no IBS group.
            const TDOZuXmlNode *Codigo = Filho(G, "cCredPres") ? G : (IBS ? IBS : CBS);
            Item.cCredPres = TextoParaCCredPres(Texto(Codigo, "cCredPres"));
            // The pairs hold pointers into Item, so the writes below reach the stored entry and
            // not a copy. A tax group that is absent leaves its rate and value at 0.
            for (const auto &[C, Cred] : {std::pair{IBS, &Item.gIBSCredPres}, std::pair{CBS, &Item.gCBSCredPres}})
                if (C) {
                    Cred->pCredPres = Decimal(C, "pCredPres");
                    Cred->vCredPres = Decimal(C, "vCredPres");
                }
        }
        break;
    }
    case teDestItemConsPessoal: {
        int n = 0;
        // Has its own loop because each item also carries "DFeReferenciado". The callback of
        // LerItens receives only the stock control node and record and could not fill it.
        for (const TDOZuXmlNode *G : Todos(ANo, "gConsumo")) {
            TgConsumoCollectionItem &Item = D.gConsumo.New();
            Item.nItem = ++n;
            Item.vIBS = Decimal(G, "vIBS");
            Item.vCBS = Decimal(G, "vCBS");
            if (const TDOZuXmlNode *C = Filho(G, "gControleEstoque")) {
                Item.gControleEstoque.qConsumo = Decimal(C, "qConsumo", tcDe4);
                Item.gControleEstoque.uConsumo = Texto(C, "uConsumo");
            }
            if (const TDOZuXmlNode *R = Filho(G, "DFeReferenciado")) {
                Item.DFeReferenciado.nItem = Inteiro(R, "nItem");
                Item.DFeReferenciado.chaveAcesso = Texto(R, "chaveAcesso");
            }
        }
        break;
    }
    case tePerecPerdaRouboFurtoTranspContratAqu:
        LerItens(ANo, "gPerecimento", D.gPerecimento, [](const TDOZuXmlNode *C, TgControleEstoquePerecimento &G) {
            G.qPerecimento = Decimal(C, "qPerecimento", tcDe4);
            G.uPerecimento = Texto(C, "uPerecimento");
        });
        break;
    case teAceiteDebitoApuracaoNotaCredito:
    case teManifPedTransfCredIBSSucessao:
    case teManifPedTransfCredCBSSucessao:
        // All three types carry nothing but this yes-or-no reply as their own data, so they share
        // one branch.
        D.indAceitacao = TextoParaIndAceitacao(Texto(ANo, "indAceitacao"));
        break;
    case teImobilizacaoItem:
        LerItens(ANo, "gImobilizacao", D.gImobilizacao, [](const TDOZuXmlNode *C, TgControleEstoqueImobilizacao &G) {
            G.qImobilizado = Decimal(C, "qImobilizado", tcDe4);
            G.uImobilizado = Texto(C, "uImobilizado");
        });
        break;
    case teSolicApropCredCombustivel:
        LerItens(ANo, "gConsumoComb", D.gConsumoComb, [](const TDOZuXmlNode *C, TgControleEstoqueComb &G) {
            G.qComb = Decimal(C, "qComb", tcDe4);
            G.uComb = Texto(C, "uComb");
        });
        break;
    case teSolicApropCredBensServicos: {
        int n = 0;
        // The amounts are named "vCredIBS" and "vCredCBS" and there is no stock control, so
        // LerItens does not fit; the numbering by position is the same.
        for (const TDOZuXmlNode *G : Todos(ANo, "gCredito")) {
            TgCreditoCollectionItem &Item = D.gCredito.New();
            Item.nItem = ++n;
            Item.vCredIBS = Decimal(G, "vCredIBS");
            Item.vCredCBS = Decimal(G, "vCredCBS");
        }
        break;
    }
    case teAtualizacaoDataPrevisaoEntrega:
        D.dPrevEntrega = DataHora(ANo, "dPrevEntrega", tcDat);
        break;
    // Types without a case, teNaoMapeado among them, keep just what LerDetEvento read.
    default:
        break;
    }
}

// Reads the answer's header from the given node and then each event answer below it. ANo may be a
// wrapper that also holds the request, or the root of a pure answer.
void TRetEventoNFe::LerRetorno(const TDOZuXmlNode *ANo)
{
    versao = Atributo(ANo, "versao");
    // Read as 64 bits because a lot number can have up to 15 digits, while an int ends at
    // 2147483647.
    idLote = ConteudoNoTipado(Filho(ANo, "idLote"), tcInt64).AsInt64();
    // A wrapper without its own "tpAmb" leaves the member as it was.
    if (const QString t = Texto(ANo, "tpAmb"); !t.isEmpty())
        tpAmb = AmbienteDaResposta(t);
    verAplic = Texto(ANo, "verAplic");
    cOrgao = Inteiro(ANo, "cOrgao");
    cStat = Inteiro(ANo, "cStat");
    xMotivo = Texto(ANo, "xMotivo");
    for (const TDOZuXmlNode *R : Todos(ANo, "retEvento"))
        if (const TDOZuXmlNode *Inf = Filho(R, "infEvento"))
            LerRetInfEvento(Inf);
}

// Appends one entry and fills it through the reference R. ANo must not be null, as it is
// dereferenced at once.
void TRetEventoNFe::LerRetInfEvento(const TDOZuXmlNode *ANo)
{
    TRetInfEvento &R = retEvento.New().RetInfEvento;
    R.XML = QString::fromUtf8(ANo->OuterXml());
    R.Id = Atributo(ANo, "Id");
    R.tpAmb = AmbienteDaResposta(Texto(ANo, "tpAmb"));
    R.verAplic = Texto(ANo, "verAplic");
    R.cOrgao = Inteiro(ANo, "cOrgao");
    R.cStat = Inteiro(ANo, "cStat");
    R.xMotivo = Texto(ANo, "xMotivo");
    R.chNFe = Texto(ANo, "chNFe");
    R.tpEvento = TipoEvento(Texto(ANo, "tpEvento"));
    R.xEvento = Texto(ANo, "xEvento");
    R.nSeqEvento = Inteiro(ANo, "nSeqEvento");
    R.CNPJDest = Texto(ANo, "CNPJDest");
    // A recipient who is a person comes with "CPFDest" instead, so CNPJDest may hold 11 digits as
    // well as 14.
    if (R.CNPJDest.isEmpty())
        R.CNPJDest = Texto(ANo, "CPFDest");
    R.emailDest = Texto(ANo, "emailDest");
    R.cOrgaoAutor = Inteiro(ANo, "cOrgaoAutor");
    R.dhRegEvento = DataHora(ANo, "dhRegEvento");
    R.nProt = Texto(ANo, "nProt");
    // The element repeats, and each one holds a key as its own text, so the content is taken from
    // the node itself and not from a child.
    for (const TDOZuXmlNode *P : Todos(ANo, "chNFePend"))
        R.chNFePend.New().ChavePend = ConteudoNoTipado(P, tcStr).AsString();
}
