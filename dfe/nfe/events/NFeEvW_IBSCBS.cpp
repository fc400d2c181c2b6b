// The "detEvento" groups of the IBS and CBS events. Every element here is required: a
// missing value gives an empty element and its alert, a zero value is written.
#include "TEventoNFe.h"

#include <algorithm>

#include "DOZuDFeConversao.h"

namespace {

// The fields that open "detEvento" are shared by these events, but their layout ids differ by
// type. GerarDetIBSCBS takes the ids from here instead of repeating the calls for each type.
struct TCabecalhoIBSCBS {
    TDOZuTipoEvento Tipo;
    const char *IdDesc, *IdOrgao, *IdAutor, *IdVerAplic;   // IdAutor nullptr: no "tpAutor"
};

// Each type that GerarDetEvento sends to GerarDetIBSCBS has one row here. A new type needs a row,
// a case in GerarDetEvento, a caption in TInfEvento.cpp and a case in one of the two switches
// below. Keep the types unique: of two rows, the search would take the last.
constexpr TCabecalhoIBSCBS kCabecalhos[] = {
    {teCancGenerico, "HP19", "HP20", nullptr, "P21"},
    {tePagIntegLibCredPresAdq, "P19", "HP20", "HP21", "P22"},
    {teImporALCZFM, "P19", "P20", "P21", "P22"},
    {tePerecPerdaRouboFurtoTranspContratFornec, "P19", "P20", "P21", "P22"},
    {teFornecNaoRealizPagAntec, "P19", "P20", "P21", "P22"},
    {teSolicApropCredPres, "P19", "HP20", "HP21", "P22"},
    {teDestItemConsPessoal, "P19", "HP20", "HP21", "P22"},
    {tePerecPerdaRouboFurtoTranspContratAqu, "P19", "HP20", "HP21", "P22"},
    {teAceiteDebitoApuracaoNotaCredito, "P19", "HP20", "HP21", "P22"},
    {teImobilizacaoItem, "P19", "HP20", "HP21", "P22"},
    {teSolicApropCredCombustivel, "P19", "HP20", "HP21", "P22"},
    {teSolicApropCredBensServicos, "P19", "HP20", "HP21", "P22"},
    {teManifPedTransfCredIBSSucessao, "P19", "P20", "P21", "P22"},
    {teManifPedTransfCredCBSSucessao, "P19", "P20", "P21", "P22"},
    {teAtualizacaoDataPrevisaoEntrega, "P19", "P20", "P21", "P22"},
};

// Latin-1 is enough for the ASCII ids and tag names passed here. The accented captions are UTF-8,
// and DescEvento converts them itself.
QString L(const char *ATexto) { return QString::fromLatin1(ATexto); }

} // namespace

// Fills a "detEvento" created by GerarDetEvento, which also attaches the version. The common
// fields come first, then those of the type: single values are written here, item groups in
// GerarGruposIBSCBS. The order of the calls is the order of the elements in the XML.
void TEventoNFe::GerarDetIBSCBS(TDOZuXmlNode *ADet, const TInfEvento &E)
{
    const TDetEvento &D = E.detEvento;
    const TCabecalhoIBSCBS *C = nullptr;
    for (const auto &Linha : kCabecalhos)
        if (Linha.Tipo == E.tpEvento)
            C = &Linha;
    if (C == nullptr)
        return;
    // Several of these captions pass 60 characters and the schemas take them whole: the
    // limit follows the caption, so a correct event raises no alert.
    const QString Desc = E.DescEvento();
    // The caption of tePagIntegLibCredPresAdq has 85 characters and gets a limit of 85;
    // "Cancelamento de Evento" has 22 and keeps 60. The explicit int is needed because in Qt 6
    // size() is not an int and std::max wants a single type.
    AddNodeEm(ADet, tcStr, L(C->IdDesc), QStringLiteral("descEvento"), 4, std::max<int>(60, Desc.size()), 1, Desc);
    AddNodeEm(ADet, tcInt, L(C->IdOrgao), QStringLiteral("cOrgaoAutor"), 1, 2, 1, D.cOrgaoAutor);
    if (C->IdAutor)
        AddNodeEm(ADet, tcStr, L(C->IdAutor), QStringLiteral("tpAutor"), 1, 1, 1, TipoAutorToStr(D.tpAutor));
    AddNodeEm(ADet, tcStr, L(C->IdVerAplic), QStringLiteral("verAplic"), 1, 20, 1, D.verAplic);

    // A type with a row above but no case here goes to GerarGruposIBSCBS by the default; with no
    // case there either, its detail ends after the common fields.
    switch (E.tpEvento) {
    case teCancGenerico:
        AddNodeEm(ADet, tcStr, QStringLiteral("HP22"), QStringLiteral("tpEventoAut"), 6, 6, 1, D.tpEventoAut);
        AddNodeEm(ADet, tcStr, QStringLiteral("HP23"), QStringLiteral("nProtEvento"), 15, 17, 1, D.nProtEvento);
        break;
    case tePagIntegLibCredPresAdq:
        // A fixed value, not read from D: sending this event is itself the statement of payment in
        // full that its caption announces.
        AddNodeEm(ADet, tcStr, QStringLiteral("P23"), QStringLiteral("indQuitacao"), 1, 1, 1, QStringLiteral("1"));
        break;
    case teAceiteDebitoApuracaoNotaCredito:
        // The numeric value of the field goes straight into the XML, so renumbering its constants
        // would change what is sent. The two succession events write the same tag through
        // IndAceitacaoParaTexto, with a minimum length of 0.
        AddNodeEm(ADet, tcInt, QStringLiteral("P23"), QStringLiteral("indAceitacao"), 1, 2, 1, static_cast<int>(D.indAceitacao));
        break;
    case teManifPedTransfCredIBSSucessao:
    case teManifPedTransfCredCBSSucessao:
        AddNodeEm(ADet, tcStr, QStringLiteral("P23"), QStringLiteral("indAceitacao"), 0, 1, 1,
                  IndAceitacaoParaTexto(D.indAceitacao));
        break;
    case teAtualizacaoDataPrevisaoEntrega:
        AddNodeEm(ADet, tcDat, QStringLiteral("P23"), QStringLiteral("dPrevEntrega"), 10, 10, 1,
                  Variant::FromDate(D.dPrevEntrega));
        break;
    default:
        GerarGruposIBSCBS(ADet, E);
        break;
    }
}

namespace {

// One item group: the element with its "nItem" attribute, the entry's values first.
template <typename TItem>
TDOZuXmlNode *Grupo(TDOZuXmlDocument *ADoc, TDOZuXmlNode *APai, const QString &ATag, const TItem &AItem)
{
    TDOZuXmlNode *g = ADoc->CreateElement(ATag);
    // The group joins its parent before it is filled, so it needs no catch to delete it when a
    // later call throws, unlike the elements that TEventoNFe.cpp builds detached.
    APai->AppendChild(g);
    g->SetAttribute(QStringLiteral("nItem"), QString::number(AItem.nItem));
    return g;
}

TDOZuXmlNode *Sub(TDOZuXmlDocument *ADoc, TDOZuXmlNode *APai, const QString &ATag)
{
    TDOZuXmlNode *g = ADoc->CreateElement(ATag);
    APai->AppendChild(g);
    return g;
}

} // namespace

// Writes one group per entry, in the order of the collection that belongs to the type; an empty
// collection gives no group. Entries beyond the limit are still written: 990 raise no alert here,
// 991 raise one.
void TEventoNFe::GerarGruposIBSCBS(TDOZuXmlNode *ADet, const TInfEvento &E)
{
    const TDetEvento &D = E.detEvento;
    TDOZuXmlDocument *Doc = Document();
    const QString gCE = QStringLiteral("gControleEstoque");
    // "HP" for the acquirer's events, "P" for the supplier's: the layout numbers them apart.
    const auto Valores = [this](TDOZuXmlNode *g, const char *AIdIBS, const char *AIdCBS, double vIBS, double vCBS) {
        AddNodeEm(g, tcDe2, L(AIdIBS), QStringLiteral("vIBS"), 1, 15, 1, vIBS);
        AddNodeEm(g, tcDe2, L(AIdCBS), QStringLiteral("vCBS"), 1, 15, 1, vCBS);
    };
    // Puts quantity and unit in an element of their own and returns it, because the supplier's
    // loss event adds more values inside. The limit of the quantity is 15 unless the caller passes
    // another.
    const auto Estoque = [&](TDOZuXmlNode *g, const char *AIdQ, const char *AIdU, const char *ATagQ, const char *ATagU,
                             double q, const QString &u, int AMaxQ = 15) {
        TDOZuXmlNode *c = Sub(Doc, g, gCE);
        AddNodeEm(c, tcDe4, L(AIdQ), L(ATagQ), 1, AMaxQ, 1, q);
        AddNodeEm(c, tcStr, L(AIdU), L(ATagU), 1, 6, 1, u);
        return c;
    };

    switch (E.tpEvento) {
    case teSolicApropCredPres:
        // The published schema nests the credit code in each tax group ("gIBS", "gCBS")
        // under "gCredPres"; the older "gCredPresOper" form is refused by the service.
        for (const auto &I : D.gCredPres) {
            TDOZuXmlNode *g = Grupo(Doc, ADet, QStringLiteral("gCredPres"), I);
            AddNodeEm(g, tcDe2, QStringLiteral("HP22"), QStringLiteral("vBC"), 1, 15, 1, I.vBCCredPres);
            for (const auto &[Tag, Cred] : {std::pair{QStringLiteral("gIBS"), &I.gIBSCredPres},
                                            std::pair{QStringLiteral("gCBS"), &I.gCBSCredPres}}) {
                TDOZuXmlNode *c = Sub(Doc, g, Tag);
                AddNodeEm(c, tcStr, QStringLiteral("P25a"), QStringLiteral("cCredPres"), 1, 2, 1, CCredPresParaTexto(I.cCredPres));
                AddNodeEm(c, tcDe2, QStringLiteral("HP28"), QStringLiteral("pCredPres"), 1, 7, 1, Cred->pCredPres);
                AddNodeEm(c, tcDe2, QStringLiteral("HP29"), QStringLiteral("vCredPres"), 1, 15, 1, Cred->vCredPres);
            }
        }
        AlertaOcorrencias(QStringLiteral("gCredPres"), D.gCredPres.Count(), 990);
        break;
    case teDestItemConsPessoal:
        for (const auto &I : D.gConsumo) {
            TDOZuXmlNode *g = Grupo(Doc, ADet, QStringLiteral("gConsumo"), I);
            Valores(g, "HP25", "HP26", I.vIBS, I.vCBS);
            Estoque(g, "HP28", "HP29", "qConsumo", "uConsumo", I.gControleEstoque.qConsumo, I.gControleEstoque.uConsumo);
            // Stands beside the stock element, not inside it. The "nItem" element below comes from
            // the reference, whereas the attribute of that name on "gConsumo" is the entry's own
            // number.
            TDOZuXmlNode *r = Sub(Doc, g, QStringLiteral("DFeReferenciado"));
            AddNodeEm(r, tcStr, QStringLiteral("HP31"), QStringLiteral("chaveAcesso"), 1, 44, 1, I.DFeReferenciado.chaveAcesso);
            AddNodeEm(r, tcInt, QStringLiteral("HP32"), QStringLiteral("nItem"), 1, 3, 1, I.DFeReferenciado.nItem);
        }
        AlertaOcorrencias(QStringLiteral("gConsumo"), D.gConsumo.Count(), 990);
        break;
    case teImporALCZFM:
        // Same tag "gConsumo" as teDestItemConsPessoal, but filled from gConsumoZFM and with
        // "qtde" and "unidade" as the stock tags.
        for (const auto &I : D.gConsumoZFM) {
            TDOZuXmlNode *g = Grupo(Doc, ADet, QStringLiteral("gConsumo"), I);
            Valores(g, "P25", "P26", I.vIBS, I.vCBS);
            Estoque(g, "P28", "P29", "qtde", "unidade", I.gControleEstoque.qtde, I.gControleEstoque.unidade);
        }
        AlertaOcorrencias(QStringLiteral("gConsumo"), D.gConsumoZFM.Count(), 990);
        break;
    case tePerecPerdaRouboFurtoTranspContratAqu:
        for (const auto &I : D.gPerecimento) {
            TDOZuXmlNode *g = Grupo(Doc, ADet, QStringLiteral("gPerecimento"), I);
            Valores(g, "HP25", "HP26", I.vIBS, I.vCBS);
            Estoque(g, "HP28", "HP29", "qPerecimento", "uPerecimento", I.gControleEstoque.qPerecimento,
                    I.gControleEstoque.uPerecimento);
        }
        AlertaOcorrencias(QStringLiteral("gPerecimento"), D.gPerecimento.Count(), 990);
        break;
    case tePerecPerdaRouboFurtoTranspContratFornec:
        for (const auto &I : D.gPerecimentoForn) {
            TDOZuXmlNode *g = Grupo(Doc, ADet, QStringLiteral("gPerecimento"), I);
            Valores(g, "P25", "P26", I.vIBS, I.vCBS);
            // This event carries "vIBS" and "vCBS" twice: in the group as P25 and P26, then inside
            // the stock element, after quantity and unit, as P31 and P32.
            TDOZuXmlNode *c = Estoque(g, "P28", "P29", "qPerecimento", "uPerecimento", I.gControleEstoque.qPerecimento,
                                      I.gControleEstoque.uPerecimento);
            Valores(c, "P31", "P32", I.gControleEstoque.vIBS, I.gControleEstoque.vCBS);
        }
        AlertaOcorrencias(QStringLiteral("gPerecimento"), D.gPerecimentoForn.Count(), 990);
        break;
    case teImobilizacaoItem:
        for (const auto &I : D.gImobilizacao) {
            TDOZuXmlNode *g = Grupo(Doc, ADet, QStringLiteral("gImobilizacao"), I);
            Valores(g, "HP25", "HP26", I.vIBS, I.vCBS);
            Estoque(g, "HP28", "HP29", "qImobilizado", "uImobilizado", I.gControleEstoque.qImobilizado,
                    I.gControleEstoque.uImobilizado);
        }
        AlertaOcorrencias(QStringLiteral("gImobilizacao"), D.gImobilizacao.Count(), 990);
        break;
    case teSolicApropCredCombustivel:
        for (const auto &I : D.gConsumoComb) {
            TDOZuXmlNode *g = Grupo(Doc, ADet, QStringLiteral("gConsumoComb"), I);
            Valores(g, "HP25", "HP26", I.vIBS, I.vCBS);
            Estoque(g, "HP28", "HP29", "qComb", "uComb", I.gControleEstoque.qComb, I.gControleEstoque.uComb);
        }
        AlertaOcorrencias(QStringLiteral("gConsumoComb"), D.gConsumoComb.Count(), 990);
        break;
    case teSolicApropCredBensServicos:
        for (const auto &I : D.gCredito) {
            TDOZuXmlNode *g = Grupo(Doc, ADet, QStringLiteral("gCredito"), I);
            // Valores cannot serve here because its tags are fixed as "vIBS" and "vCBS". No stock
            // element follows.
            AddNodeEm(g, tcDe2, QStringLiteral("HP25"), QStringLiteral("vCredIBS"), 1, 15, 1, I.vCredIBS);
            AddNodeEm(g, tcDe2, QStringLiteral("HP26"), QStringLiteral("vCredCBS"), 1, 15, 1, I.vCredCBS);
        }
        AlertaOcorrencias(QStringLiteral("gCredito"), D.gCredito.Count(), 990);
        break;
    case teFornecNaoRealizPagAntec:
        for (const auto &I : D.gItemNaoFornecido) {
            TDOZuXmlNode *g = Grupo(Doc, ADet, QStringLiteral("gItemNaoFornecido"), I);
            // The tax ids are P24 and P25 here, not P25 and P26, and the quantity's limit is 14.
            Valores(g, "P24", "P25", I.vIBS, I.vCBS);
            Estoque(g, "P28", "P29", "qNaoFornecida", "uNaoFornecida", I.gControleEstoque.qNaoFornecida,
                    I.gControleEstoque.uNaoFornecida, 14);
        }
        AlertaOcorrencias(QStringLiteral("gItemNaoFornecido"), D.gItemNaoFornecido.Count(), 990);
        break;
    default:
        break;
    }
}
