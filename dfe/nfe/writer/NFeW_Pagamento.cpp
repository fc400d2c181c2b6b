// Billing (cobr), payments (pag) and the intermediary of an on-line sale (infIntermed).
#include "TNFeXmlWriter.h"

#include "DOZuDFeConversao.h"
#include "StrUtils.h"

namespace {

// Both messages here are shared prefixes or fixed texts for alerts. This one ends in a space
// because callers append the limit as text, giving for example "... Máximo 120".
const QString kMaximo = QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo ");
const QString kSemPagamento =
    QStringLiteral("Nenhum pagamento informado (sem pagamento: tPag 90 - Sem Pagamento)");

// Versions are doubles, and a value such as 3.10 has no exact binary form, so the comparison
// allows 1e-9 of slack. With a limit of 4.00, a version of 3.9999999999 still counts as 4.00,
// while 3.10 does not.
bool AoMenos(double AVersao, double ALimite)
{
    return AVersao >= ALimite - 1e-9;
}

// The comparison is strict, so zero and negative amounts both count as not filled in when the
// billing groups decide whether they exist.
bool Positivo(const Currency &AValor)
{
    return AValor > Currency();
}

} // namespace

TDOZuXmlNode *TNFeXmlWriter::CriarGrupoCobr()
{
    const TCobr &c = FNFe->Cobr;
    const TFat &f = c.Fat;
    // These tests on Fat repeat the ones in CriarGrupoFat and add the instalments. Keep both in
    // step: if this one let through a Fat that the other rejects, with no instalments, the result
    // would be a cobr with nothing in it.
    if (Trim(f.nFat).isEmpty() && !Positivo(f.vOrig) && !Positivo(f.vDesc) && !Positivo(f.vLiq) && c.Dup.IsEmpty())
        return nullptr;
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("cobr"));
    // CriarGrupoFat returns null when only instalments are filled in, and that null is then what
    // AppendChild receives. The fat goes in before the dup nodes, because children keep the order
    // in which they are appended.
    no->AppendChild(CriarGrupoFat());
    TDOZuXmlNodeArray dups;
    CriarListaDup(dups);
    for (TDOZuXmlNode *d : dups)
        no->AppendChild(d);
    return no;
}

TDOZuXmlNode *TNFeXmlWriter::CriarGrupoFat()
{
    const TFat &f = FNFe->Cobr.Fat;
    // A number made only of spaces counts as blank, and one positive amount is enough to open the
    // group. With a blank nFat, vOrig 0 and vLiq 100.00, the group is written.
    if (Trim(f.nFat).isEmpty() && !Positivo(f.vOrig) && !Positivo(f.vDesc) && !Positivo(f.vLiq))
        return nullptr;
    // The four fields become required only when the option is on and the layout is at least 4.00.
    // With the option on and version 3.10, occ is still 0.
    const int occ = Opcoes()->CamposFatObrigatorios && AoMenos(Versao(), 4.00) ? 1 : 0;
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("fat"));
    // An empty nFat is invalid for the schema even where the option asks for every field:
    // it is left out, and still reported.
    const bool semNumero = Trim(f.nFat).isEmpty();
    // The alert is raised by hand because the call below gets 0 instead of 1 for a blank number.
    // With occ 0 no alert is raised here, since nothing asked for the field.
    if (semNumero && occ == 1)
        RegistrarAlerta(QStringLiteral("Y03"), QStringLiteral("nFat"), QStringLiteral("Número da fatura"),
                        QStringLiteral("Nenhum valor informado"));
    AddNodeEm(no, tcStr, QStringLiteral("Y03"), QStringLiteral("nFat"), 1, 60, semNumero ? 0 : occ, f.nFat,
              QStringLiteral("Número da fatura"));
    AddNodeEm(no, tcDe2, QStringLiteral("Y04"), QStringLiteral("vOrig"), 1, 15, occ, f.vOrig, QStringLiteral("Valor Original da Fatura"));
    AddNodeEm(no, tcDe2, QStringLiteral("Y05"), QStringLiteral("vDesc"), 1, 15, occ, f.vDesc, QStringLiteral("Valor do desconto"));
    AddNodeEm(no, tcDe2, QStringLiteral("Y06"), QStringLiteral("vLiq"), 1, 15, occ, f.vLiq, QStringLiteral("Valor Líquido da Fatura"));
    return no;
}

// Fills the caller's array with one detached dup node per instalment, in model order.
// CriarGrupoCobr then attaches them to cobr. Whatever the array held before is dropped first.
void TNFeXmlWriter::CriarListaDup(TDOZuXmlNodeArray &AResult)
{
    const TDupCollection &dups = FNFe->Cobr.Dup;
    // The layout version alone decides whether number and due date are required, independently of
    // the option used for fat. The amount vDup is passed as required in each version.
    const int occ = AoMenos(Versao(), 4.00) ? 1 : 0;
    AResult.clear();
    for (int i = 0; i < dups.Count(); ++i) {
        const TDupCollectionItem &d = dups[i];
        TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("dup"));
        AddNodeEm(no, tcStr, QStringLiteral("Y08"), QStringLiteral("nDup"), 1, 60, occ, d.nDup, QStringLiteral("Número da duplicata"));
        AddNodeEm(no, tcDat, QStringLiteral("Y09"), QStringLiteral("dVenc"), 10, 10, occ, Variant::FromDate(d.dVenc),
                  QStringLiteral("Data de vencimento"));
        AddNodeEm(no, tcDe2, QStringLiteral("Y10"), QStringLiteral("vDup"), 1, 15, 1, d.vDup, QStringLiteral("Valor da duplicata"));
        AResult.append(no);
    }
    // The limit is checked after the loop and cuts nothing: with 121 instalments, all 121 nodes
    // are in the array and a single alert is raised.
    if (dups.Count() > 120)
        RegistrarAlerta(QStringLiteral("Y07"), QStringLiteral("dup"), QStringLiteral("Numero do item"), kMaximo + QStringLiteral("120"));
}

// Produces two shapes. From 4.00 on, the array holds exactly one pag, which wraps a detPag per
// payment. Below 4.00, it holds one pag per payment and no wrapper. Three payments thus give one
// entry or three, and no payments give one entry or none.
void TNFeXmlWriter::CriarListaPag(TDOZuXmlNodeArray &AResult)
{
    const TpagCollection &pags = FNFe->pag;
    const bool v400 = AoMenos(Versao(), 4.00);
    AResult.clear();
    // Stays null below 4.00, so each use of it further down has to remain under a v400 test.
    TDOZuXmlNode *pag = nullptr;
    if (v400) {
        pag = Document()->CreateElement(QStringLiteral("pag"));
        AResult.append(pag);
    }
    for (int i = 0; i < pags.Count(); ++i) {
        const TpagCollectionItem &p = pags[i];
        // The same fields go into either element; only the element's name, the leading indPag and
        // the place where it is attached depend on the version.
        TDOZuXmlNode *e = Document()->CreateElement(v400 ? QStringLiteral("detPag") : QStringLiteral("pag"));
        if (v400)
            AddNodeEm(e, tcStr, QStringLiteral("YA01b"), QStringLiteral("indPag"), 1, 1, 0, IndicadorPagamentoToStr(p.indPag),
                      QStringLiteral("Indicador da forma de pagamento"));
        AddNodeEm(e, tcStr, QStringLiteral("YA02"), QStringLiteral("tPag"), 2, 2, 1, FormaPagamentoToStr(p.tPag),
                  QStringLiteral("Forma de Pagamento"));
        AddNodeEm(e, tcStr, QStringLiteral("YA02a"), QStringLiteral("xPag"), 2, 60, 0, p.xPag,
                  QStringLiteral("Descrição da forma de Pagamento"));
        AddNodeEm(e, tcDe2, QStringLiteral("YA03"), QStringLiteral("vPag"), 1, 15, 1, p.vPag, QStringLiteral("Valor do Pagamento"));
        AddNodeEm(e, tcDat, QStringLiteral("YA03a"), QStringLiteral("dPag"), 10, 10, 0, Variant::FromDate(p.dPag),
                  QStringLiteral("Data de pagamento do Documento de Arrecadação"));
        // The two fields travel as a pair: if either is filled, both are passed as required. A
        // payment with CNPJPag but an empty UFPag therefore still sends the empty UFPag through
        // AddNodeEm instead of silently skipping it.
        if (!p.CNPJPag.isEmpty() || !p.UFPag.isEmpty()) {
            AddNodeEm(e, tcStr, QStringLiteral("YA03c"), QStringLiteral("CNPJPag"), 14, 14, 1, p.CNPJPag,
                      QStringLiteral("CNPJ Transacional do Pagamento"));
            AddNodeEm(e, tcStr, QStringLiteral("YA03d"), QStringLiteral("UFPag"), 2, 2, 1, p.UFPag,
                      QStringLiteral("UF do CNPJ do estabelecimento onde o pagamento foi processado/transacionado/recebido"));
        }
        // tpIntegra alone opens the card group. If it is tiNaoInformado, the card brand,
        // authorisation number and terminal of this payment are not written, even when the model
        // holds them. AddChild attaches card straight away, so it takes its place after the fields
        // already added.
        if (p.tpIntegra != tiNaoInformado) {
            TDOZuXmlNode *card = e->AddChild(QStringLiteral("card"));
            AddNodeEm(card, tcStr, QStringLiteral("YA04a"), QStringLiteral("tpIntegra"), 1, 1, 1, TpIntegraParaTexto(p.tpIntegra),
                      QStringLiteral("Tipo de Integração para pagamento"));
            AddNodeEm(card, tcStr, QStringLiteral("YA05"), QStringLiteral("CNPJ"), 14, 14, 0, p.CNPJ, QStringLiteral("CNPJ(MF)"));
            AddNodeEm(card, tcStr, QStringLiteral("YA06"), QStringLiteral("tBand"), 2, 2, 0, BandeiraCartaoToStr(p.tBand),
                      QStringLiteral("Bandeira da Operadora de Cartão"));
            AddNodeEm(card, tcStr, QStringLiteral("YA07"), QStringLiteral("cAut"), 1, 128, 0, p.cAut, QStringLiteral("Número da Autorização"));
            AddNodeEm(card, tcStr, QStringLiteral("YA07a"), QStringLiteral("CNPJReceb"), 14, 14, 0, p.CNPJReceb,
                      QStringLiteral("CNPJ do beneficiário do pagamento"));
            AddNodeEm(card, tcStr, QStringLiteral("YA07b"), QStringLiteral("idTermPag"), 0, 40, 0, p.idTermPag,
                      QStringLiteral("Identificador do terminal de pagamento"));
        }
        // The payment is attached only once it is complete. In the 4.00 shape this also puts each
        // detPag ahead of vTroco, which is added after the loop.
        if (v400)
            pag->AppendChild(e);
        else
            AResult.append(e);
    }
    if (v400) {
        // The change is read from the collection, not from an item, so it appears once for the
        // whole document and only from 4.00 on.
        AddNodeEm(pag, tcDe2, QStringLiteral("YA09"), QStringLiteral("vTroco"), 1, 15, 0, pags.vTroco,
                  QStringLiteral("Valor do Pagamento"));
        // The layout asks for at least one detPag; an empty pag would fail the schema without a
        // word, and inventing a payment would change the document: the caller is told instead.
        if (pags.IsEmpty())
            RegistrarAlerta(QStringLiteral("YA01a"), QStringLiteral("detPag"), QStringLiteral("Grupo Detalhamento do Pagamento"),
                            kSemPagamento);
    }
    // The limit counts payments, not entries of the array, so it works for both shapes. At 101
    // payments the alert is raised, and all of them remain in the output.
    if (pags.Count() > 100)
        RegistrarAlerta(QStringLiteral("YA01"), QStringLiteral("pag"), QString(), kMaximo + QStringLiteral("100"));
}

TDOZuXmlNode *TNFeXmlWriter::CriarGrupoInfIntermed()
{
    const TinfIntermed &i = FNFe->infIntermed;
    // Joining the two trimmed values makes one test for both being blank. If only idCadIntTran is
    // filled, the group is still created and the blank CNPJ is passed as required. Below 4.00 the
    // group is left out whatever the model holds.
    if (!AoMenos(Versao(), 4.00) || (Trim(i.CNPJ) + Trim(i.idCadIntTran)).isEmpty())
        return nullptr;
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("infIntermed"));
    AddNodeEm(no, tcStr, QStringLiteral("YB02"), QStringLiteral("CNPJ"), 14, 14, 1, i.CNPJ,
              QStringLiteral("CNPJ do Intermediador da Transação"));
    AddNodeEm(no, tcStr, QStringLiteral("YB03"), QStringLiteral("idCadIntTran"), 2, 60, 1, i.idCadIntTran,
              QStringLiteral("Nome do usuário ou identificação do perfil do vendedor no site do intermediador"));
    return no;
}
