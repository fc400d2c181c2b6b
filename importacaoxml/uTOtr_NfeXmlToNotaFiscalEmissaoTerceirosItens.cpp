// The items of a supplier's NF-e: the product of each item and the purchase's upkeep
// of the product registry, then units, values, CFOP, detail rows and taxes as the
// issuer stated them, only the exit codes turned into entry codes.
#include "importacaoxml/uTOtr_NfeXmlToNotaFiscalEmissaoTerceiros.h"

#include <memory>

#include "DOZuDFeConversao.h"
#include "StrUtils.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsMemDataSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TDOZuNFe.h"
#include "TField.h"
#include "TNFe.h"
#include "TPZ_Numeric.h"
#include "TPZ_Validacao.h"
#include "TPortaMensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/uT_SysCfgTipos.h"
#include "enums/TPedidoCompraAlteraFornecedor.h"
#include "consulta/bPZ_Consulta.h"
#include "importacaoxml/LeituraImportacao.h"
#include "importacaoxml/TOtr_NfeTerceiros_SetCfopFaltando.h"
#include "importacaoxml/TOtr_NotaFiscalVerificaListaProdutos.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "notafiscal/TMov_NotaFiscalItemDetalhes.h"
#include "notafiscal/uT_NotaFiscalItemDetalhe.h"
#include "tributacao/T_ProdutoFiscal.h"
#include "uT_TipoComumException.h"

using LeituraImportacao::Executar;
using LeituraImportacao::Ler;

namespace {

// Product types 14 and 16 are the grid products: for them AtualizarProduto and
// AtualizarProdutoFiscal write the grid's own row and then the row of each item in the grid. Any
// other type is handled through the single product's rows.
bool Grade(qint32 pProduto)
{
    const int lTipo = Inteiro(Ler("select TIPO from PRODUTO where ID = :P1", {Variant(pProduto)}));
    return lTipo == 14 || lTipo == 16;
}

// The exit IPI codes of the issuer become the matching entry codes.
QString IpiEntrada(TdznCstIpi pCst)
{
    // Exit and entry codes pair up by their last digit, so ipi50 gives "00" and ipi53 gives "03",
    // while 49 and 99 both give "49". Entry codes map to themselves, and a value outside the cases
    // falls through to "00".
    switch (pCst) {
    case ipi00: case ipi50: return S("00");
    case ipi49: case ipi99: return S("49");
    case ipi01: case ipi51: return S("01");
    case ipi02: case ipi52: return S("02");
    case ipi03: case ipi53: return S("03");
    case ipi04: case ipi54: return S("04");
    case ipi05: case ipi55: return S("05");
    }
    return S("00");
}

// PIS and COFINS share their entry codes: 01 becomes the credit code 50, the other
// exit codes of the issuer their entry counterparts.
QString PisCofinsEntrada(const QString &pCst)
{
    // A code that is not in the table is returned unchanged, so "49" stays "49" and a code that is
    // already an entry one, such as "50", survives. The table is built once, on the first call.
    static const QHash<QString, QString> kEntrada{{S("01"), S("50")}, {S("04"), S("70")}, {S("05"), S("75")},
                                                   {S("06"), S("73")}, {S("07"), S("71")}, {S("08"), S("74")},
                                                   {S("09"), S("72")}};
    return kEntrada.value(pCst, pCst);
}

// Used on the codes stored with the product, which may be blank or mistyped, before they are
// trusted as a CST. The COFINS code is checked against the PIS list too, since both taxes use the
// same numbers.
bool CstPisCofinsValido(const QString &pCst)
{
    // The walk goes over the enum's integer positions, so it relies on pis01 and pis99 enclosing
    // the valid codes without gaps. A code added outside these bounds would be refused.
    for (int c = pis01; c <= pis99; ++c)
        if (CSTPisParaTexto(TCSTPis(c)) == pCst)
            return true;
    return false;
}

// The CSOSN of a Simples supplier read as the entry CST of ICMS.
QString CstDoCsosn(TCSOSNIcms pCsosn)
{
    // Gives just the two CST digits; the caller puts the origin digit in front, so origin 0 with
    // csosn500 ends as "060". Codes such as 101 and 102 reach the default and become "41".
    switch (pCsosn) {
    case csosn201: case csosn202: case csosn203: return S("10");
    case csosn500: return S("60");
    default: return S("41");
    }
}

QString Origem(TOrigemMercadoria pOrigem)
{
    // The result has to stay one digit because it is joined with a two-digit CST to form a
    // three-digit tax situation. Values above 9 therefore fall back to "0".
    return int(pOrigem) > 9 ? S("0") : QString::number(int(pOrigem));
}

// The unit of an abbreviation (first 6 characters), registered when missing in a
// transaction of its own.
qint32 UnidadeId(const QString &pUnidade, bool pCasaDecimal)
{
    // The full text goes into DESCRICAO and the cut one into SIGLA. Because the search uses the
    // cut text, units that agree in their first six characters share one row: "CAIXA10" and
    // "CAIXA12" both look for "CAIXA1".
    const QString lDescricao = pUnidade.trimmed().toUpper();
    const QString lSigla = lDescricao.left(6);
    const Variant v = Ler("select first 1 ID from PRODUTO_UNIDADE where upper(SIGLA) = :P1", {Variant(lSigla)});
    if (!v.IsNull())
        return v.AsInteger();
    TAbsDataBase *b = TBaseDadosPadrao::BD();
    // The ID is drawn from the generator before the insert, so it can be returned without reading
    // the new row back.
    const qint32 lId = b->GetAutoIncrement(S("GEN_PRODUTO_UNIDADE_ID"));
    // ImportarUnidade passes true for the commercial unit and ImportarItem passes false for the
    // taxable one. Without the flag the column is left out of the insert and the database decides
    // its value.
    if (pCasaDecimal)
        Executar("insert into PRODUTO_UNIDADE (ID, DESCRICAO, SIGLA, UTILIZA_CASADECIMAL) values (:P1, :P2, :P3, 'S')",
                 {Variant(lId), Variant(lDescricao), Variant(lSigla)});
    else
        Executar("insert into PRODUTO_UNIDADE (ID, DESCRICAO, SIGLA) values (:P1, :P2, :P3)",
                 {Variant(lId), Variant(lDescricao), Variant(lSigla)});
    // Has to follow the insert, so that lookups going through the cached table can find the new
    // unit.
    b->CacheInvalidate(S("PRODUTO_UNIDADE"));
    return lId;
}

Variant Opcional(const Variant &v)
{
    // Whatever kind of null a lookup gave back becomes the plain Variant::Null(), so the foreign
    // key is cleared explicitly when no row matched.
    return v.IsNull() ? Variant::Null() : v;
}

}  // namespace

qint32 TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::GetCestId(const QString &pCest)
{
    QString lCodigo = pCest;
    // The table stores the dotted form, so "2806400" is looked up as "28.064.00". A code that
    // already has a dot is used as it came.
    if (!lCodigo.contains(QLatin1Char('.')))
        lCodigo = lCodigo.left(2) + S(".") + lCodigo.mid(2, 3) + S(".") + lCodigo.mid(5);
    // Callers treat an ID of 0 as an unknown CEST and write null in its place.
    return Inteiro(TBaseDadosPadrao::BD()->GetLookup(Variant(lCodigo), S("CODIGO"), S("CEST"), S("ID")));
}

bool TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::EanImportavel(const QString &pCodigo)
{
    const QString c = pCodigo.trimmed();
    // Thirteen digits starting with 2 are numbers for use inside a shop, so two suppliers may give
    // the same one to different goods. Texts such as "SEM GTIN" and the 8 or 14 digit codes
    // already fail on the length.
    return c.size() == 13 && TPZ_Validacao::Ean13(c) && !c.startsWith(QLatin1Char('2'));
}

Variant TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::PorUnidade(double pValor, double pQuantidade)
{
    // A zero quantity gives null, not zero, so the registry shows that there is no unit value.
    // Otherwise the result keeps four decimals: 10 divided by 3 gives 3.3333.
    if (pQuantidade == 0)
        return Variant::Null();
    return Variant(TPZ_Numeric::Arredondar(pValor / pQuantidade, 4));
}

// Finds the product through the bar code that the verification list gives for the item, and asks
// through the dialogue callback when that code is unknown. It returns a nonzero ID or throws, so
// the caller need not test for zero.
qint32 TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::ProdutoDoItem(int pItem)
{
    TNFe &n = NFe();
    const TDetCollectionItem &d = n.Det[pItem];
    // The same 50-character code goes to the verification list and to the dialogue, so both work
    // with one key for the item.
    const QString lCodigo = GetCodigoProduto(0, pItem).left(50);
    const QString lBarra = FLista ? FLista->VerificaItem(lCodigo, pItem, &d) : QString();
    // Without a list, or when the list has no code for the item, the parameter is null. In SQL a
    // comparison with null matches no row, so the item goes on to the dialogue.
    const Variant lAchado = Ler("select first 1 FK_PRODUTO from PRODUTO_CODIGO_BARRA where CODIGO_BARRA = :P1",
                                {lBarra.isEmpty() ? Variant::Null() : Variant(lBarra)});
    qint32 lProduto = 0;
    if (!lAchado.IsNull()) {
        lProduto = Inteiro(lAchado);
        // A bar code row that carries no product is handled like a cancelled choice and stops the
        // import.
        if (lProduto == 0)
            throw TExceptionValidacao(S("Importação Cancelada!"));
        // Any STATUS other than 0 makes the product inactive, and an inactive product found by its
        // bar code stops the import with its ID in the message.
        if (!Ler("select ID from PRODUTO where ID = :P1 and STATUS <> 0", {Variant(lProduto)}).IsNull())
            throw TExceptionValidacao(S("Produto Inativo, ID:") + QString::number(lProduto));
    } else {
        // The dialogue gets the description, the item code and the EAN of the document. A callback
        // that is not set leaves lProduto at 0, which ends the import just as a cancelled dialogue
        // does.
        if (DialogoProduto())
            lProduto = DialogoProduto()(d.Prod.xProd, lCodigo, d.Prod.cEAN);
        if (lProduto == 0)
            throw TExceptionValidacao(S("Importação Cancelada!"));
    }
    return lProduto;
}

// Called for purchases, before the item row is opened. It writes the supplier links first, then
// fills gaps in NCM and CEST, then the origin and the bar code. Existing NCM and CEST values are
// kept, and these changes do not depend on the item row being saved later.
void TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::AtualizarProduto(qint32 pProduto, const TDetCollectionItem &pDet)
{
    const TProd &p = pDet.Prod;
    const Variant lProduto(pProduto), lFornecedor(FFornecedorID);
    // When the settings are not loaded this is false, so the supplier of the document becomes the
    // main one.
    const bool lMantem = GSysCfg() && GSysCfg()->Geral() &&
                         GSysCfg()->Geral()->Compra()->AlterarFornecedorPrincipal == TPedCOmpAltFrn_MantemFornecedor;

    // One link per supplier; the main supplier moves to this one unless the setting keeps it.
    // A statement that would change nothing is not sent: each one commits on its own.
    const auto Vincular = [&](const char *pTabela, const char *pChave, const Variant &pValorChave,
                              const char *pGerador) {
        // Table, key and generator names are put into the SQL text and must come from literals, as
        // in the calls below. Values from the document travel as parameters.
        const QString t = S(pTabela), k = S(pChave);
        TAbsDataBase *b = TBaseDadosPadrao::BD();
        const std::vector<Variant> lLink = LeituraNota::Linha(
            b, nullptr,
            S("select first 1 ID, coalesce(NRO_FABRICANTE, ''), coalesce(NRO_FCI, ''), coalesce(PRINCIPAL, 'N') from "
              "%1 where %2 = :P1 and FK_FORNECEDOR = :P2")
                .arg(t, k),
            {pValorChave, lFornecedor});
        // A document without an FCI number does not erase the one already stored on the link. A
        // new link takes the document's value even when it is empty.
        const QString lFci = !p.nFCI.isEmpty() || lLink.empty() ? p.nFCI : Texto(lLink.at(2));
        // The other suppliers lose the main mark before this one receives it, so the two steps
        // together leave this supplier as the main one. The count comes first to avoid an update
        // that matches no row.
        if (!lMantem &&
            Inteiro(LeituraNota::Valor(
                b, nullptr,
                S("select count(*) from %1 where PRINCIPAL = 'S' and %2 = :P1 and FK_FORNECEDOR <> :P2").arg(t, k),
                {pValorChave, lFornecedor})) > 0)
            b->ExecuteSQL(
                nullptr,
                S("update %1 set PRINCIPAL = 'N' where PRINCIPAL = 'S' and %2 = :P1 and FK_FORNECEDOR <> :P2").arg(t, k),
                {pValorChave, lFornecedor});
        if (lLink.empty()) {
            // The first link of a product becomes the main one whatever the setting says. With the
            // setting that keeps the supplier, a product with no links gets "S" and one that
            // already has two gets "N".
            const int lLinks = Inteiro(Ler(S("select count(ID) from %1 where %2 = :P1").arg(t, k), {pValorChave}));
            const QString lPrincipal = lLinks == 0 || !lMantem ? S("S") : S("N");
            const qint32 lId = b->GetAutoIncrement(S(pGerador));
            b->ExecuteSQL(nullptr,
                          S("insert into %1 (ID, FK_FORNECEDOR, %2, NRO_FABRICANTE, NRO_FCI, PRINCIPAL) values "
                            "(:P1, :P2, :P3, :P4, :P5, :P6)")
                              .arg(t, k),
                          {Variant(lId), lFornecedor, pValorChave, Variant(p.cProd), Variant(lFci), Variant(lPrincipal)});
            return;
        }
        // When the supplier is to be kept, the stored mark is written back as it is, so this
        // column alone can't cause an update. Otherwise an existing link is promoted to "S".
        const QString lPrincipal = lMantem ? Texto(lLink.at(3)) : S("S");
        // The select turned nulls into empty strings or "N", so a null column and an empty
        // document value count as equal here and cause no write.
        if (Texto(lLink.at(1)) != p.cProd || Texto(lLink.at(2)) != lFci || Texto(lLink.at(3)) != lPrincipal)
            b->ExecuteSQL(nullptr,
                          S("update %1 set NRO_FABRICANTE = :P1, NRO_FCI = :P2, PRINCIPAL = :P3 where ID = :P4").arg(t),
                          {Variant(p.cProd), Variant(lFci), Variant(lPrincipal), lLink.at(0)});
    };
    if (!Grade(pProduto)) {
        Vincular("PRODUTO_FORNECEDOR", "FK_PRODUTO", lProduto, "GEN_PRODUTO_FORNECEDOR");
    } else {
        // A purchase of one grid item links the supplier to the grid and to each of its items, not
        // just to the one bought. A grid product that belongs to no grid gets no link.
        const Variant lGrade =
            Ler("select first 1 FK_PRODUTO_GRADE from PRODUTO_GRADE_ITEM where FK_PRODUTO = :P1", {lProduto});
        if (!lGrade.IsNull()) {
            Vincular("PRODUTO_GRADE_FORNECEDOR", "FK_PRODUTO_GRADE", lGrade, "GEN_PRODUTO_GRADE_FORNECEDOR");
            // The IDs are gathered first and the links written afterwards, so the statements of
            // Vincular do not run while this query is still being read.
            QList<Variant> lItens;
            LeituraNota::Linhas(TBaseDadosPadrao::BD(), nullptr,
                                S("select FK_PRODUTO from PRODUTO_GRADE_ITEM where FK_PRODUTO_GRADE = :P1"), {lGrade},
                                [&](TAbsQuery &q) { lItens << q.Field(0).AsVariant(); });
            for (const Variant &i : lItens)
                Vincular("PRODUTO_FORNECEDOR", "FK_PRODUTO", i, "GEN_PRODUTO_FORNECEDOR");
        }
    }

    // Read before the update below and kept, because the CEST check further down depends on
    // whether the product had an NCM at the start.
    const Variant lNcmAntes = Ler("select FK_CLASSIFICACAO_FISCAL from PRODUTO where ID = :P1", {lProduto});
    if (lNcmAntes.IsNull()) {
        // A product that already has a classification keeps it, even if the document states
        // another. An NCM missing from the table leaves the product without one.
        const Variant lNcm = Ler("select first 1 ID from CLASSIFICACAO_FISCAL where CLASSIFICACAO = :P1", {Variant(p.NCM)});
        if (!lNcm.IsNull())
            Executar("update PRODUTO set FK_CLASSIFICACAO_FISCAL = :P1 where ID = :P2", {lNcm, lProduto});
    }
    // The inner join gives null both for a product without a CEST and for one whose CEST row is
    // gone. Either way, as with the code "0", the document's CEST may fill the gap.
    const Variant lCestAtual =
        Ler("select C.CODIGO from PRODUTO P join CEST C on C.ID = P.FK_CEST where P.ID = :P1", {lProduto});
    const QString lCest = p.CEST.trimmed();
    if ((lCestAtual.IsNull() || Texto(lCestAtual) == QLatin1String("0")) && !lCest.isEmpty() &&
        lCest != QLatin1String("0000000")) {
        const qint32 lCestId = GetCestId(lCest);
        // A product that already had an NCM accepts the CEST only if the table pairs the two. If
        // it had none at the start the pairing is not checked, even when the step above has just
        // filled the NCM in.
        const bool lNcmSemCest =
            !lNcmAntes.IsNull() && Inteiro(Ler("select count(*) from CLASSIFICACAO_FISCAL_CEST where FK_CLASSIFICACAO = "
                                               ":P1 and FK_CEST = :P2",
                                               {lNcmAntes, Variant(lCestId)})) == 0;
        if (!lNcmSemCest)
            Executar("update PRODUTO set FK_CEST = :P1 where ID = :P2",
                     {lCestId == 0 ? Variant::Null() : Variant(lCestId), lProduto});
    }
    // The origin follows the document only for items with an FCI number, the control number for
    // imported content. "Is distinct from" also counts rows whose origin is null, which a plain <>
    // would skip. The update reaches the product's rows in every fiscal group.
    const Variant lOrigem(Origem(pDet.Imposto.ICMS.orig));
    if (!p.nFCI.isEmpty() && Inteiro(Ler("select count(*) from PRODUTO_FISCAL where FK_PRODUTO = :P1 and "
                                         "ORIGEM_MERCADORIA is distinct from :P2",
                                         {lProduto, lOrigem})) > 0)
        Executar("update PRODUTO_FISCAL set ORIGEM_MERCADORIA = :P1 where FK_PRODUTO = :P2", {lOrigem, lProduto});
    // A bar code is added only when no product has it yet. One that belongs to another product
    // stays there, since ProdutoDoItem takes the first row it finds for a code.
    if (EanImportavel(p.cEAN) &&
        Ler("select first 1 ID from PRODUTO_CODIGO_BARRA where CODIGO_BARRA = :P1", {Variant(p.cEAN.trimmed())})
            .IsNull()) {
        const qint32 lId = TBaseDadosPadrao::BD()->GetAutoIncrement(S("GEN_PRODUTO_CODIGO_BARRA"));
        Executar("insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA) values (:P1, :P2, :P3)",
                 {Variant(lId), lProduto, Variant(p.cEAN.trimmed().left(15))});
    }
}

// Fills one item row between Incluir and Gravar. The order matters: ImportarUnidade sets the
// quantity and price that later steps read, ImportarPisCofins needs FK_PRODUTO, and
// AtualizarProdutoFiscal works from the filled row. It also adds to the totals of the note's
// header, so it must run once for each item.
void TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::ImportarItem(int pItem, qint32 pProduto)
{
    TNFe &n = NFe();
    const TDetCollectionItem &d = n.Det[pItem];
    const TProd &p = d.Prod;
    const TImposto &imp = d.Imposto;
    TMov_NotaFiscalItem *it = FMov_NotaFiscalItem;
    const auto I = [it](const char *c) { return it->Campo(S(c)); };
    const auto C = [&I](const char *c, const Currency &v) { I(c)->SetAsCurrency(v); };
    const bool lCompra = FMov_NotaFiscal->Campo(S("LKP_TP_TIPO"))->AsInteger() == TpPedTp_Compra;
    // The version is a floating-point number, so the small tolerance keeps a 4.00 that is stored
    // slightly below its value from being taken for an older layout.
    const bool l400 = n.infNFe.Versao >= 4.00 - 1e-9;
    const TICMS &icms = imp.ICMS;

    Progresso(S("Importando Itens da Nota"), pItem, n.Det.Count() - 1);
    if (lCompra)
        AtualizarProduto(pProduto, d);
    it->Incluir();
    I("FK_PRODUTO")->SetAsInteger(pProduto);
    // The document's list counts from 0 and the note's sequence from 1.
    I("SEQUENCIA")->SetAsInteger(pItem + 1);

    if (l400) {
        I("IND_ESCALA_TIPO")->SetAsInteger(int(p.indEscala));
        I("IND_ESCALA_CNPJ")->SetAsString(p.CNPJFab);
        I("BENEFICIO_CODIGO")->SetAsString(p.cBenef);
        // In the group of CST 00 the layout has an FCP rate and value but no FCP base of its own,
        // so the ICMS base stands in. With CST 00, a base of 1000 and a rate of 2, FCP_BASE
        // becomes 1000. Other CSTs take the stated FCP base even if it is zero.
        if (icms.vBCFCP > Currency(0) || icms.CST != cst00)
            C("FCP_BASE", icms.vBCFCP);
        else if (icms.pFCP > Currency(0))
            C("FCP_BASE", icms.vBC);
        C("FCP_ALIQUOTA", icms.pFCP);
        C("FCP_VALOR", icms.vFCP);
        C("FCP_ST_BASE", icms.vBCFCPST);
        C("FCP_ST_ALIQUOTA", icms.pFCPST);
        C("FCP_ST_VALOR", icms.vFCPST);
        C("ICMS_ALIQ_CONS", icms.pST);
        C("FCP_ST_RET_BASE", icms.vBCFCPSTRet);
        C("FCP_ST_RET_ALIQUOTA", icms.pFCPSTRet);
        C("FCP_ST_RET_VALOR", icms.vFCPSTRet);
        C("IPI_VALOR_DEVOL", d.vIPIDevol);
        C("SUBS_TRIB_RET_ANT_BASE", icms.vBCSTRet);
        C("VICMS_SUBSTITUTO", icms.vICMSSubstituto);
        C("SUBS_TRIB_RET_ANT_VALOR", icms.vICMSSTRet);
        C("ICMS_EF_PERC_RED_BC", icms.pRedBCEfet);
        C("ICMS_EF_BC", icms.vBCEfet);
        C("ICMS_EF_PERCENTUAL", icms.pICMSEfet);
        C("ICMS_EF_VALOR", icms.vICMSEfet);
    }

    // Tax situation: a Simples supplier's CSOSN read as the entry CST.
    const QString lOrigem = Origem(icms.orig);
    const QString lCstDocumento = CSTIcmsParaTexto(icms.CST);
    // Origin digit plus CST: origin 1 with CST 10 gives "110".
    QString lSituacao = lOrigem + lCstDocumento;
    // Both conditions are needed, since a document can come from a Simples supplier without a
    // CSOSN in the item. The original CSOSN is kept in its own column because several of them
    // share one CST.
    if (FFornecedorSimples && icms.CSOSN != csosnVazio) {
        lSituacao = lOrigem + CstDoCsosn(icms.CSOSN);
        I("CSOSN")->SetAsString(CSOSNIcmsParaTexto(icms.CSOSN));
    }
    // A situation that is not in the table leaves the foreign key null and does not stop the
    // import.
    I("FK_SITUACAO_TRIB")->SetAsVariant(Opcional(Ler("select first 1 ID from SITUACAO_TRIB where CODIGO = :P1",
                                                     {Variant(lSituacao)})));

    // Must come before TOTAL_ITEM is read, because it sets the quantity and the unit value,
    // converted to the product's unit where possible.
    ImportarUnidade(d, pProduto);

    C("DESCONTO_VALOR", p.vDesc);
    // Taken once, so the discount and the surcharge percentages refer to the same total.
    const double lTotal = I("TOTAL_ITEM")->AsFloat();
    const auto Percentual = [lTotal](double pValor) {
        // An amount that rounds to 0.00 or less, or a total of zero, gives 0 percent and avoids a
        // division by zero. A discount of 5 on a total of 200 gives 2.5.
        return TPZ_Numeric::Arredondar(pValor, 2) > 0 && lTotal != 0 ? pValor * 100 / lTotal : 0.0;
    };
    I("DESCONTO_PERCENTUAL")->SetAsFloat(Percentual(p.vDesc.ToDouble()));
    // Customs expenses are the item's SISCOMEX, not its surcharge.
    const Currency lAcrescimo = p.vOutro - imp.II.vDespAdu;
    C("ACRESCIMO_VALOR", lAcrescimo);
    I("ACRESCIMO_PERCENTUAL")->SetAsFloat(Percentual(lAcrescimo.ToDouble()));
    C("FRETE_VALOR", p.vFrete);
    C("SEGURO_VALOR", p.vSeg);

    ImportarImpostos(d);
    ImportarPisCofins(d);

    I("FK_CLASSIFICACAO_FISCAL")->SetAsInteger(
        Inteiro(Ler("select first 1 ID from CLASSIFICACAO_FISCAL where CLASSIFICACAO = :P1", {Variant(p.NCM)})));
    // Without a CEST in the document the field is not touched. A CEST that the table lacks is
    // written as null.
    if (!p.CEST.trimmed().isEmpty()) {
        const qint32 lCest = GetCestId(p.CEST.trimmed());
        I("FK_CEST")->SetAsVariant(lCest == 0 ? Variant::Null() : Variant(lCest));
    }

    const TICMSUFDest &u = imp.ICMSUFDest;
    C("PICMS_BC_UF_DEST", u.vBCUFDest);
    C("PICMS_CP_AL_UF_DEST", u.pFCPUFDest);
    C("PICMS_ICMS_AL_UF_DEST", u.pICMSUFDest);
    C("PICMS_ICMS_AL_INTEST", u.pICMSInter);
    C("PICMS_ICMS_PAR_AL", u.pICMSInterPart);
    C("PICMS_CP_VL_UF_DEST", u.vFCPUFDest);
    C("PICMS_ICMS_VL_DEST", u.vICMSUFDest);
    C("PICMS_ICMS_VL_REMT", u.vICMSUFRemet);
    C("II_BASE", imp.II.vBc);
    C("II_VALOR", imp.II.vII);
    C("IOF_VALOR", imp.II.vIOF);
    C("SISCOMEX_VALOR", imp.II.vDespAdu);
    // Collects the customs expenses over the items in a member. It is not reset here, so it has to
    // start at zero for each note.
    FTotalSisComex += imp.II.vDespAdu.ToDouble();

    // The net amount of the item, without IPI or tax substitution: 2 units at 10, less a discount
    // of 1, plus 3 of freight, give 22. It serves the exempt value here and the base of the
    // Simples credit below.
    const double lLiquido = I("VALOR_UNITARIO")->AsFloat() * I("QUANTIDADE")->AsFloat() -
                            I("DESCONTO_VALOR")->AsFloat() + I("ACRESCIMO_VALOR")->AsFloat() +
                            I("FRETE_VALOR")->AsFloat() + I("SEGURO_VALOR")->AsFloat();
    // A Simples company above the revenue limit is taxed under the normal rules, so it counts as a
    // normal supplier and states a CST instead of a CSOSN.
    const bool lFornecedorNormal = n.Emit.CRT == crtSimplesExcessoReceita || n.Emit.CRT == crtRegimeNormal;
    if (lFornecedorNormal && (icms.CST == cst20 || icms.CST == cst30 || icms.CST == cst40 || icms.CST == cst41)) {
        I("ISENTAS_VALOR")->SetAsFloat(lLiquido);
    }

    // When a sale's XML is imported the CFOP is kept as stated, as FImportaXMLVenda marks. In the
    // other cases the exit code is turned into the entry code for this company before the lookup.
    QString lCfop = p.CFOP.trimmed();
    if (!FImportaXMLVenda)
        lCfop = ConverterCfopEntrada(lCfop, FEmpresaID);
    const qint32 lCfopId = TOtr_NfeTerceiros_SetCfopFaltando::CfopID(lCfop);
    // A CFOP that is still unresolved stops the import, since the item row can't do without it.
    if (lCfopId == 0)
        throw TExceptionValidacao(S("CFOP :") + lCfop + S(" não encontrado!"));
    I("FK_CFOP")->SetAsInteger(lCfopId);

    I("INFORMACOES_ADICIONAIS")->SetAsString(d.infAdProd.trimmed());
    // Passed by reference to ImportarDetalhes and written just before Gravar. It stays 0 for an
    // item without vehicle, fuel, weapon or medicine data.
    int lTipoInformacao = 0;

    // The Simples credit goes only to a company that can take it.
    TSysCfgEmpresa *e = GSysCfg() ? GSysCfg()->Empresa(FEmpresaID) : nullptr;
    const int lRegime = Inteiro(Ler("select REGIME_APURACAO_ICMS from CADASTRO where ID = :P1", {Variant(FEmpresaID)}));
    // Companies outside Simples and MEI can take the credit, and so can a Simples company whose
    // settings mark it as above the limit. If the settings are missing, the Simples company gets
    // no credit.
    const bool lEmpresaCredita =
        (lRegime != CadRegICMS_SIMPLES_NACIONAL && lRegime != CadRegICMS_Mei) ||
        (lRegime == CadRegICMS_SIMPLES_NACIONAL && e && e->CRT == TrbtCRT_SimplesNacionalExcesso);
    // The substitution value is rounded to cents first, so a tiny remainder does not block the
    // credit. An item with real substitution tax gives none.
    if ((icms.CSOSN == csosn101 || icms.CSOSN == csosn102) &&
        TPZ_Numeric::Arredondar(icms.vICMSST.ToDouble(), 2) <= 0 && FFornecedorSimples && lEmpresaCredita) {
        C("ICMS_SIMPLES_NACIONAL_PERC", icms.pCredSN);
        C("ICMS_SIMPLES_NACIONAL_VALOR", icms.vCredICMSSN);
        // The header totals are built up item by item: a net amount of 100 followed by one of 50
        // leaves a base of 150.
        TField *b = FMov_NotaFiscal->Campo(S("TOTAL_ICMS_SN_BASE"));
        b->SetAsFloat(b->AsFloat() + lLiquido);
        TField *v = FMov_NotaFiscal->Campo(S("TOTAL_ICMS_SN_VALOR"));
        v->SetAsFloat(v->AsFloat() + I("ICMS_SIMPLES_NACIONAL_VALOR")->AsFloat());
    }

    // The taxable unit may differ from the commercial one and is stored as stated, without the
    // conversion that ImportarUnidade makes. It is registered without the decimal flag.
    if (!p.uTrib.trimmed().isEmpty()) {
        I("FK_UNIDADE_TRIB")->SetAsInteger(UnidadeId(p.uTrib, false));
        C("TRIB_QUANTIDADE", p.qTrib);
        I("TRIB_VALOR_UNIT")->SetAsFloat(p.vUnTrib);
        I("TRIB_EAN")->SetAsString(p.cEANTrib);
    }

    // Tax reform: written only when the document has the group.
    const TIBSCBS &r = imp.IBSCBS;
    if (r.CST != cstNenhum && !r.cClassTrib.trimmed().isEmpty()) {
        // Amounts are rounded to four decimals before they become currency, so 1.23456 is stored
        // as 1.2346. Percentages and reductions go straight to their fields without rounding.
        const auto M = [&I](const char *c, double v) { I(c)->SetAsCurrency(Currency(TPZ_Numeric::Arredondar(v, 4))); };
        C("TOTAL_ITEM_RTC", d.vItem);
        I("RTC_CST")->SetAsString(CSTIBSCBSParaTexto(r.CST));
        I("RTC_CCLASSTRIB")->SetAsString(r.cClassTrib);
        const TgIBSCBS &g = r.gIBSCBS;
        M("RTC_BC", g.vBC);
        I("IBS_UF_PERCENTUAL")->SetAsFloat(g.gIBSUF.pIBSUF);
        I("IBS_UF_DIF_PERCENTUAL")->SetAsFloat(g.gIBSUF.gDif.pDif);
        M("IBS_UF_DIF_VALOR", g.gIBSUF.gDif.vDif);
        I("IBS_UF_RED_ALIQUOTA")->SetAsFloat(g.gIBSUF.gRed.pRedAliq);
        I("IBS_UF_EFETIVA_ALIQUOTA")->SetAsFloat(g.gIBSUF.gRed.pAliqEfet);
        M("IBS_UF_VALOR", g.gIBSUF.vIBSUF);
        I("IBS_MUN_PERCENTUAL")->SetAsFloat(g.gIBSMun.pIBSMun);
        I("IBS_MUN_DIF_PERCENTUAL")->SetAsFloat(g.gIBSMun.gDif.pDif);
        M("IBS_MUN_DIF_VALOR", g.gIBSMun.gDif.vDif);
        I("IBS_MUN_RED_ALIQUOTA")->SetAsFloat(g.gIBSMun.gRed.pRedAliq);
        I("IBS_MUN_EFETIVA_ALIQUOTA")->SetAsFloat(g.gIBSMun.gRed.pAliqEfet);
        M("IBS_MUN_VALOR", g.gIBSMun.vIBSMun);
        I("CBS_PERCENTUAL")->SetAsFloat(g.gCBS.pCBS);
        I("CBS_DIF_PERCENTUAL")->SetAsFloat(g.gCBS.gDif.pDif);
        M("CBS_DIF_VALOR", g.gCBS.gDif.vDif);
        I("CBS_RED_ALIQUOTA")->SetAsFloat(g.gCBS.gRed.pRedAliq);
        I("CBS_EFETIVA_ALIQUOTA")->SetAsFloat(g.gCBS.gRed.pAliqEfet);
        M("CBS_VALOR", g.gCBS.vCBS);
        const TgTribRegular &tr = g.gTribRegular;
        // The regular taxation is a group of its own inside the reform data and is written only
        // when both its CST and its class are filled in.
        if (tr.CSTReg != cstNenhum && !tr.cClassTribReg.trimmed().isEmpty()) {
            I("TRIBREGULAR_CST")->SetAsString(CSTIBSCBSParaTexto(tr.CSTReg));
            I("TRIBREGULAR_CCLASSTRIB")->SetAsString(tr.cClassTribReg);
            I("TRIBREGULAR_IBS_UF_PERCENTUAL")->SetAsFloat(tr.pAliqEfetRegIBSUF);
            M("TRIBREGULAR_IBS_UF_VALOR", tr.vTribRegIBSUF);
            I("TRIBREGULAR_IBS_MUN_PERCENTUAL")->SetAsFloat(tr.pAliqEfetRegIBSMun);
            M("TRIBREGULAR_IBS_MUN_VALOR", tr.vTribRegIBSMun);
            I("TRIBREGULAR_CBS_PERCENTUAL")->SetAsFloat(tr.pAliqEfetRegCBS);
            M("TRIBREGULAR_CBS_VALOR", tr.vTribRegCBS);
        }
    }
    const TgIS &is = imp.ISel;
    // The selective tax is tested apart from IBS and CBS, so an item may carry either group
    // without the other. Both the CST and the class are required.
    if (!is.CSTIS.isEmpty() && !is.cClassTribIS.trimmed().isEmpty()) {
        I("IS_CST")->SetAsString(is.CSTIS);
        I("IS_CCLASSTRIBIS")->SetAsString(is.cClassTribIS);
        I("IS_BC")->SetAsCurrency(Currency(TPZ_Numeric::Arredondar(is.vBCIS, 4)));
        I("IS_PERCENTUAL")->SetAsFloat(is.pIS);
        I("IS_VALOR")->SetAsCurrency(Currency(TPZ_Numeric::Arredondar(is.vIS, 4)));
    }

    // The detail rows are added while the item row is still open, and the call returns the kind of
    // information through its second argument.
    ImportarDetalhes(d, lTipoInformacao);
    // Comes after the fields above because it reads quantity, classification, discount, freight
    // and the other amounts from the row, not from the document. Notes that are not purchases
    // leave the product's tax data alone.
    if (lCompra && FLista)
        AtualizarProdutoFiscal(FLista, pItem);
    // Each export entry of the document becomes a row of its own, added and saved before the item
    // itself is saved.
    for (int k = 0; k < p.detExport.Count(); ++k) {
        const TdetExportCollectionItem &x = p.detExport[k];
        FMov_NotaFiscalItemExportacao->Incluir();
        FMov_NotaFiscalItemExportacao->Campo(S("NDRAW"))->SetAsString(x.nDraw);
        FMov_NotaFiscalItemExportacao->Campo(S("NRE"))->SetAsString(x.nRE);
        FMov_NotaFiscalItemExportacao->Campo(S("CHNFE"))->SetAsString(x.chNFe);
        FMov_NotaFiscalItemExportacao->Campo(S("QEXPORT"))->SetAsCurrency(x.qExport);
        FMov_NotaFiscalItemExportacao->Gravar();
    }
    I("TIPO_INFORMACAO_ADICIONAL")->SetAsInteger(lTipoInformacao);
    it->Gravar();
}

// Writes the document's unit, quantity and price first and then tries to convert them to the
// product's main unit. If two boxes at 60 are bought and the factor is 12, the row ends with 24
// units at 5, and the product of both stays 120.
void TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::ImportarUnidade(const TDetCollectionItem &pDet, qint32 pProduto)
{
    const TProd &p = pDet.Prod;
    const auto I = [this](const char *c) { return FMov_NotaFiscalItem->Campo(S(c)); };
    // This unit remains in the row when no conversion is found, together with the document's own
    // quantity and price.
    I("FK_PRODUTO_UNIDADE")->SetAsInteger(UnidadeId(p.uCom, true));
    const double lQuantidade = p.qCom.ToDouble();
    const double lUnitario = p.vUnCom == 0 ? p.vProd.ToDouble() : p.vUnCom;
    I("QUANTIDADE")->SetAsFloat(lQuantidade);
    I("VALOR_UNITARIO")->SetAsFloat(lUnitario);

    const Variant lProduto(pProduto);
    // The left joins keep the product's row even if it has no units, so a missing unit shows up as
    // a null column and not as an empty result.
    const std::vector<Variant> u = LeituraNota::Linha(
        TBaseDadosPadrao::BD(), nullptr,
        S("select upper(U.SIGLA), U.ID, upper(U2.SIGLA), P.ITENS_CAIXA, U.UNIDADE_SEMELHANTE from PRODUTO P "
          "left join PRODUTO_UNIDADE U on U.ID = P.FK_PRODUTO_UNIDADE "
          "left join PRODUTO_UNIDADE U2 on U2.ID = P.FK_PRODUTO_UNIDADE_2 where P.ID = :P1"),
        {lProduto});
    // Cut to six characters, like the abbreviations that UnidadeId stores, so that longer unit
    // names can still match.
    const QString lXml = p.uCom.toUpper().left(6);
    // Without a main unit there is nothing to convert to. The user is warned and the import goes
    // on with the document's unit.
    if (u.empty() || u.at(0).IsNull()) {
        TPortaMensagem::Avisar(S(" a unidade do produto ") + I("LKP_PRODUTO")->AsString() + S(" Não foi informada!"));
        return;
    }
    const QString lPrincipal = Texto(u.at(0));
    if (lPrincipal == lXml)
        return;
    Variant lFator;
    // The product's second unit is tried first, with ITENS_CAIXA as its factor. The conversion
    // table is consulted only if that unit does not match, so a matching second unit with an empty
    // factor does not reach the table.
    if (!u.at(2).IsNull() && Texto(u.at(2)) == lXml)
        lFator = u.at(3);
    else
        lFator = Ler("select first 1 C.FATOR_CONVERSAO from PRODUTO_CONVERSAO C join PRODUTO_UNIDADE U on "
                     "U.ID = C.FK_PRODUTO_UNIDADE where C.FK_PRODUTO = :P1 and upper(U.SIGLA) = :P2",
                     {lProduto, Variant(lXml)});
    // The factor divides the price, so zero and negative values are turned away along with empty
    // ones.
    if (!Vazio(lFator) && lFator.AsDouble() > 0) {
        const double f = lFator.AsDouble();
        I("FK_PRODUTO_UNIDADE")->SetAsVariant(u.at(1));
        I("QUANTIDADE")->SetAsFloat(lQuantidade * f);
        I("VALOR_UNITARIO")->SetAsFloat(lUnitario / f);
    } else if (Texto(u.at(4)).contains(S(";") + lXml + S(";")) && !u.at(1).IsNull()) {
        // Units listed as similar swap the unit and leave quantity and price as they are. The
        // semicolons on both sides make the match exact: in ";UN;PCT;" a search for ";PC;" finds
        // nothing.
        I("FK_PRODUTO_UNIDADE")->SetAsVariant(u.at(1));
    }
}

// Copies the amounts of the issuer without recalculating them. The IPI code is the one value
// translated for the entry here.
void TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::ImportarImpostos(const TDetCollectionItem &pDet)
{
    const auto I = [this](const char *c) { return FMov_NotaFiscalItem->Campo(S(c)); };
    const auto C = [&I](const char *c, const Currency &v) { I(c)->SetAsCurrency(v); };
    const TICMS &icms = pDet.Imposto.ICMS;
    const TNFe &n = NFe();
    C("ICMS_PERCENTUAL", icms.pICMS);
    C("ICMS_BASE", icms.vBC);
    C("ICMS_VALOR", icms.vICMS);
    C("ICMS_REDUCAO", icms.pRedBC);
    C("SUBS_TRIB_BASE", icms.vBCST);
    C("SUBS_TRIB_VALOR", icms.vICMSST);
    C("SUBS_TRIB_BASE_PERC_RED", icms.pRedBCST);
    C("ICMS_PERCENTUAL_ALIQ_INTERNA", icms.pICMSST);
    C("IVA_PERCENTUAL", icms.pMVAST);
    // CST 61 is the fuel taxed once, earlier in the chain. Its quantity, fixed rate and value have
    // columns of their own and are left alone for other CSTs.
    if (icms.CST == cst61) {
        C("QBCMONORET", icms.qBCMonoRet);
        C("ADREMICMSRET", icms.adRemICMSRet);
        C("VICMSMONORET", icms.vICMSMonoRet);
    }
    // The test looks at the total of the note, not at the item. Once the note has any exempted
    // ICMS, each item gets the type, even one whose own exempted value is zero.
    if (n.Total.ICMSTot.vICMSDeson > Currency(0)) {
        // -2: the supplier took the exempted ICMS off the total; -1: it did not.
        I("ICMS_DESONERADO_TIPO")->SetAsInteger(FTotalConfere ? -2 : -1);
        C("ICMS_DESONERADO_VALOR", icms.vICMSDeson);
    }
    // The ICMS_OR columns hold the issuer's own figures. The CST here is the one in the document,
    // even where the tax situation of the row was derived from a CSOSN.
    C("ICMS_OR_BASE", icms.vBC);
    I("ICMS_OR_CST")->SetAsString(Origem(icms.orig) + CSTIcmsParaTexto(icms.CST));
    C("ICMS_OR_PERCENTUAL", icms.pICMS);
    C("ICMS_OR_VALOR", icms.vICMS);

    const TIPI &ipi = pDet.Imposto.IPI;
    I("IPI_CST")->SetAsString(IpiEntrada(ipi.CST));
    C("IPI_PERCENTUAL", ipi.pIPI);
    C("IPI_BASE", ipi.vBC);
    C("IPI_VALOR", ipi.vIPI);
    C("ISS_PERCENTUAL", pDet.Imposto.ISSQN.vAliq);
    C("ISS_VALOR", pDet.Imposto.ISSQN.vISSQN);
}

// Needs FK_PRODUTO in the row already. It writes the document's rate, base and value and the entry
// CST, then lets the product's own rate replace the document's where the rules below allow it.
// Base and value stay as the issuer stated them.
void TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::ImportarPisCofins(const TDetCollectionItem &pDet)
{
    const auto I = [this](const char *c) { return FMov_NotaFiscalItem->Campo(S(c)); };
    const auto C = [&I](const char *c, const Currency &v) { I(c)->SetAsCurrency(v); };
    // The company's fiscal group is read for the first item and kept in the member for the others.
    // Without a group there is no product tax row to consult, so the import stops with a message.
    if (FGrupoFiscal == 0) {
        FGrupoFiscal = Inteiro(Ler("select first 1 FK_PRODUTO_FISCAL_GRUPO from CADASTRO_FISCAL where FK_CADASTRO = :P1",
                                   {Variant(FEmpresaID)}));
        if (FGrupoFiscal == 0)
            throw TExceptionValidacao(S("A Empresa ID: ") + QString::number(FEmpresaID) +
                                      S(" não possui grupo fiscal selecionado!\rCorrija o cadastro antes de importar o XML!"));
    }
    const Variant lProduto = I("FK_PRODUTO")->AsVariant();
    // Read inside the importer's transaction, unlike the lookups that go through Ler without
    // naming one.
    const std::vector<Variant> f = LeituraNota::Linha(
        TBaseDadosPadrao::BD(), Transaction(),
        S("select PIS_CST, COFINS_CST, PIS_PERCENTUAL, COFINS_PERCENTUAL from PRODUTO_FISCAL where FK_PRODUTO = :P1 "
          "and FK_PRODUTO_FISCAL_GRUPO = :P2"),
        {lProduto, Variant(FGrupoFiscal)});
    // A product without a tax row for this group gives null columns, which later count as a blank
    // CST and a rate of 0.
    const auto Coluna = [&f](size_t i) { return f.empty() ? Variant::Null() : f.at(i); };
    QString lPis = CSTPisParaTexto(pDet.Imposto.PIS.CST), lCofins = CSTCofinsParaTexto(pDet.Imposto.COFINS.CST);
    // The PIS and COFINS codes of a Simples supplier are set aside in favour of the product's own.
    // A blank or unknown code becomes "01", which PisCofinsEntrada then turns into the credit code
    // "50".
    if (FFornecedorSimples) {
        lPis = Texto(Coluna(0)).trimmed();
        lCofins = Texto(Coluna(1)).trimmed();
        if (!CstPisCofinsValido(lPis))
            lPis = S("01");
        if (!CstPisCofinsValido(lCofins))
            lCofins = S("01");
    }
    const int lRegime = Inteiro(Ler("select REGIME_APURACAO_ICMS from CADASTRO where ID = :P1", {Variant(FEmpresaID)}));
    // A credit CST takes the product's own rate where the company can credit it.
    const auto Aliquota = [&](const QString &pCst, const char *pAliquota, const Variant &pPercentual) {
        // The code is compared before its translation for the entry, so the callers must hand over
        // lPis and lCofins, not the converted text. After conversion "01" would be "50" and no
        // rate would be replaced.
        if (pCst != QLatin1String("01"))
            return;
        const double lPerc = Vazio(pPercentual) ? 0 : pPercentual.AsDouble();
        // The rate is replaced for a company under real profit or for a Simples supplier, and only
        // by a positive rate. A product rate of 1.65 then takes the place of 0.65 in the document,
        // while an empty one leaves the 0.65.
        if ((lRegime == CadRegICMS_LucroReal || FFornecedorSimples) && lPerc > 0) {
            I(pAliquota)->SetAsFloat(lPerc);
            // One item of this kind is enough to set the type for the whole note, and no later
            // item sets it back here.
            if (lRegime == CadRegICMS_LucroReal)
                FMov_NotaFiscal->Campo(S("CALCULO_TIPO"))->SetAsInteger(2);
        }
    };
    C("PIS_ALIQUOTA", pDet.Imposto.PIS.pPIS);
    C("PIS_BASE", pDet.Imposto.PIS.vBC);
    C("PIS_VALOR", pDet.Imposto.PIS.vPIS);
    I("PIS_CST")->SetAsString(PisCofinsEntrada(lPis));
    // Has to follow the line that writes the document's rate, or that line would overwrite the
    // product's rate again.
    Aliquota(lPis, "PIS_ALIQUOTA", Coluna(2));
    C("COFINS_ALIQUOTA", pDet.Imposto.COFINS.pCOFINS);
    C("COFINS_BASE", pDet.Imposto.COFINS.vBC);
    C("COFINS_VALOR", pDet.Imposto.COFINS.vCOFINS);
    I("COFINS_CST")->SetAsString(PisCofinsEntrada(lCofins));
    Aliquota(lCofins, "COFINS_ALIQUOTA", Coluna(3));
}

// Adds the special rows of the item, testing vehicle, fuel, weapons and medicine in that order.
// Each group found overwrites pTipoInformacao, so the last one wins: an item with fuel and a lot
// ends with 2, not 4.
void TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::ImportarDetalhes(const TDetCollectionItem &pDet, int &pTipoInformacao)
{
    const TProd &p = pDet.Prod;
    // The serial number decides whether the item has vehicle data, so a group without it is passed
    // over.
    if (!p.veicProd.nSerie.trimmed().isEmpty()) {
        pTipoInformacao = 1;
        const TveicProd &v = p.veicProd;
        TMov_NotaFiscalItemVeiculosNovos *e = FMov_NotaFiscalItemVeiculosNovos;
        const auto V = [e](const char *c) { return e->Campo(S(c)); };
        const auto Numero = [](const QString &t) {
            // Blank text counts as 0, but other text that is not a number raises an error. The
            // conversion expects a decimal point, so "1234.5" is read and "1234,5" is refused.
            bool ok = false;
            const double r = t.trimmed().toDouble(&ok);
            if (!ok && !t.trimmed().isEmpty())
                throw EConvertError(S("'%1' não é um valor numérico válido").arg(t));
            return r;
        };
        e->Incluir();
        V("TIPO_OPERACAO")->SetAsInteger(int(v.tpOP));
        V("CHASSI")->SetAsString(v.chassi);
        V("COR_VEICULO")->SetAsString(v.cCor);
        V("COR_VEICULO_DESCRICAO")->SetAsString(v.xCor);
        V("POTENCIA_VEICULO")->SetAsString(v.pot);
        V("CILINDRADAS_VEICULO")->SetAsString(v.Cilin);
        V("PESO_LIQUIDO_VEICULO")->SetAsFloat(Numero(v.pesoL));
        V("PESO_BRUTO_VEICULO")->SetAsFloat(Numero(v.pesoB));
        V("SERIE_VEICULO")->SetAsString(v.nSerie);
        // Coded columns keep the position of the document's code in their table; -1 for none.
        const auto Codigo = [&V](const char *pCampo, const QString &pCodigo) {
            // The column holds a position in the table, so reordering the entries of that table
            // would change the meaning of rows already stored. If a code appears twice, the later
            // position is kept.
            const auto t = NotaFiscalDetalhe::TabelaVeiculo(S(pCampo));
            int r = -1;
            for (size_t k = 0; k < t.size(); ++k)
                if (pCodigo == QString::fromUtf8(t[k].CODIGO))
                    r = int(k);
            V(pCampo)->SetAsInteger(r);
        };
        // The table's codes have two digits, so a 2 in the document must become "02" to be found.
        // The VIN code, the colour and the restriction are compared without padding.
        Codigo("TIPO_COMBUSTIVEL", v.tpComb.rightJustified(2, QLatin1Char('0')));
        Codigo("TIPO_VEICULO", QString::number(v.tpVeic).rightJustified(2, QLatin1Char('0')));
        Codigo("ESPECIE_VEICULO", QString::number(v.espVeic).rightJustified(2, QLatin1Char('0')));
        Codigo("CODIGO_VIN", v.VIN);
        Codigo("COD_COR", v.cCorDENATRAN);
        Codigo("TIPO_RESTRICAO", QString::number(v.tpRest));
        V("NUMERO_MOTOR")->SetAsString(v.nMotor);
        V("CMT_VEICULO")->SetAsFloat(Numero(v.CMT));
        // The axle distance may come in a larger scale and is divided by ten until it is at most
        // 9.99: 2650 becomes 265, then 26.5, then 2.65.
        double lDistancia = Numero(v.dist);
        while (lDistancia > 9.99)
            lDistancia /= 10;
        V("DISTANCIA_EIXOS")->SetAsFloat(lDistancia);
        V("ANO_MODELO")->SetAsInteger(v.anoMod);
        V("ANO_FABRICACAO")->SetAsInteger(v.anoFab);
        V("TIPO_PINTURA")->SetAsString(v.tpPint);
        V("CONDICAO_VEICULO")->SetAsInteger(int(v.condVeic));
        V("COD_MARCA_MODELO")->SetAsString(v.cMod);
        V("CAPACIDADE_LOTACAO")->SetAsInteger(v.lota);
        e->Gravar();
    }
    // A fuel item is recognised by its ANP product code, so zero means that there is no fuel
    // group.
    if (p.comb.cProdANP != 0) {
        pTipoInformacao = 4;
        TMov_NotaFiscalItemCombustiveis *e = FMov_NotaFiscalItemCombustivel;
        const auto F = [e](const char *c) { return e->Campo(S(c)); };
        Variant lAnp = Ler("select first 1 ID from COMBUSTIVEL_TABELA_ANP where CODIGO = :P1",
                           {Variant(QString::number(p.comb.cProdANP))});
        // A code that the table lacks is linked to the row with code 999999999. If that row is
        // missing too, the link stays null.
        if (lAnp.IsNull())
            lAnp = Ler("select first 1 ID from COMBUSTIVEL_TABELA_ANP where CODIGO = :P1", {Variant(S("999999999"))});
        e->Incluir();
        F("FK_COMBUSTIVEL_TABELA_ANP")->SetAsVariant(lAnp);
        F("CODIF_AUTORIZACAO")->SetAsString(p.comb.CODIF);
        F("QUANTIDADE_FATURADO")->SetAsCurrency(p.comb.qTemp);
        F("CIDE_QUANTIDADE_BC")->SetAsCurrency(p.comb.CIDE.qBCProd);
        F("CIDE_VALOR_ALIQUOTA")->SetAsCurrency(p.comb.CIDE.vAliqProd);
        F("CIDE_VALOR")->SetAsCurrency(p.comb.CIDE.vCIDE);
        F("ANP_DESCRICAO")->SetAsString(p.comb.descANP);
        F("GLP_PERCENTUAL")->SetAsCurrency(p.comb.pGLP);
        F("GNN_PERCENTUAL")->SetAsCurrency(p.comb.pGNn);
        F("GNI_PERCENTUAL")->SetAsCurrency(p.comb.pGNi);
        F("PARTIDA_VALOR")->SetAsCurrency(p.comb.vPart);
        e->Gravar();
    }
    // Each weapon has its own serial and barrel numbers, so an item with three weapons gets three
    // rows.
    for (int k = 0; k < p.arma.Count(); ++k) {
        pTipoInformacao = 3;
        TMov_NotaFiscalItemArmamentos *e = FMov_NotaFiscalItemArmamentos;
        e->Incluir();
        e->Campo(S("TIPO_ARMA"))->SetAsInteger(int(p.arma[k].tpArma));
        e->Campo(S("NRO_SERIE_ARMA"))->SetAsString(p.arma[k].nSerie);
        e->Campo(S("NRO_SERIE_CANO"))->SetAsString(p.arma[k].nCano);
        e->Campo(S("DESCRICAO"))->SetAsString(p.arma[k].descr);
        e->Gravar();
    }
    TMov_NotaFiscalItemMedicamento *m = FMov_NotaFiscalItemMedicamento;
    const auto M = [m](const char *c) { return m->Campo(S(c)); };
    // The layout version decides where the medicine data lies: from 4.00 on the lots are in a
    // tracing group apart from the medicine, while before that each medicine entry carries its own
    // lot.
    const bool l400 = NFe().infNFe.Versao >= 4.00 - 1e-9;
    if (l400) {
        // Lot rows start with TIPO 1, as goods that are merely traced. The loop below changes them
        // to 0 when the item is a medicine.
        for (int k = 0; k < p.rastro.Count(); ++k) {
            pTipoInformacao = 2;
            const TRastroCollectionItem &r = p.rastro[k];
            m->Incluir();
            M("NUMERO_LOTE")->SetAsString(r.nLote);
            M("QUANTIDADE_LOTE")->SetAsCurrency(r.qLote);
            M("DATA_FABRICACAO")->SetAsDateTime(r.dFab);
            M("DATA_VALIDADE")->SetAsDateTime(r.dVal);
            M("TIPO")->SetAsInteger(1);
            m->Gravar();
        }
        // The medicine entry has no lot here, so its price and ANVISA code are written into the
        // rows of the set. Each entry goes over the same rows, which means that the last one
        // stays.
        for (int k = 0; k < p.med.Count(); ++k) {
            pTipoInformacao = 2;
            TAbsDtSet *ds = m->DtSet();
            for (ds->First(); !ds->Eof(); ds->Next()) {
                m->Editar();
                M("PRECO_MAXIMO")->SetAsCurrency(p.med[k].vPMC);
                M("ANVISA_CODIGO")->SetAsString(p.med[k].cProdANVISA);
                M("TIPO")->SetAsInteger(0);
                m->Gravar();
            }
        }
    } else {
        // Lot, dates and maximum price come together in one entry, so each entry gives one
        // complete row, with TIPO 0 from the start.
        for (int k = 0; k < p.med.Count(); ++k) {
            pTipoInformacao = 2;
            const TMedCollectionItem &r = p.med[k];
            m->Incluir();
            M("NUMERO_LOTE")->SetAsString(r.nLote);
            M("QUANTIDADE_LOTE")->SetAsCurrency(r.qLote);
            M("DATA_FABRICACAO")->SetAsDateTime(r.dFab);
            M("DATA_VALIDADE")->SetAsDateTime(r.dVal);
            M("PRECO_MAXIMO")->SetAsCurrency(r.vPMC);
            M("TIPO")->SetAsInteger(0);
            m->Gravar();
        }
    }
}

// Carries the item's substitution data per unit into the product's tax row. It runs while the item
// row is filled, and writes the values only if a legal basis is chosen during this call. The
// origin is handled apart from that, for items with an FCI number.
void TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::AtualizarProdutoFiscal(TOtr_NotaFiscalVerificaListaProdutos *pLista,
                                                                     int pItem)
{
    const TNFe &n = NFe();
    const TDetCollectionItem &d = n.Det[pItem];
    const TICMS &icms = d.Imposto.ICMS;
    const auto I = [this](const char *c) { return FMov_NotaFiscalItem->Campo(S(c)); };
    const qint32 lProduto = I("FK_PRODUTO")->AsInteger();
    // The list holds the user's choice to add this information to the products, and without it
    // nothing is asked or written.
    if (!pLista || !pLista->AdicionaInfo())
        return;
    const qint32 lGrupo = T_ProdutoFiscal::EmpresaIDtoProdutoFiscalGrupo(FMov_NotaFiscal->Campo(S("FK_EMPRESA"))->AsInteger());
    if (lGrupo == 0)
        return;
    const QString lUf = FMov_NotaFiscal->Campo(S("LKP_UF"))->AsString();
    const Variant lClassificacao = I("FK_CLASSIFICACAO_FISCAL")->AsVariant();

    // The internal legal basis, asked only while the product has none for the group.
    qint32 lDescricao = 0;
    // A legal basis that is already there ends the question. lDescricao then stays 0, which also
    // keeps the substitution values of the product unchanged.
    const Variant lAtual = Ler("select FK_BL_DESC_INTERNO from PRODUTO_FISCAL where FK_PRODUTO = :P1 and "
                               "FK_PRODUTO_FISCAL_GRUPO = :P2",
                               {Variant(lProduto), Variant(lGrupo)});
    // The count comes before the dialogues, so the user is not asked to choose from an empty list.
    // It uses the same joins and conditions as the filters below.
    if (Vazio(lAtual) && !Vazio(lClassificacao) &&
        Inteiro(Ler("select count(*) from BASE_LEGAL BL join BASE_LEGAL_DESCRICAO D on D.FK_BASE_LEGAL = BL.ID "
                    "join BASE_LEGAL_DESCRICAO_CF CF on CF.FK_BASE_LEGAL_DESCRICAO = D.ID where BL.DESTINO = 0 and "
                    "BL.UF_ORIGEM = :P1 and CF.FK_CLASSIFICACAO_FISCAL = :P2",
                    {Variant(lUf), lClassificacao})) > 0) {
        // Lookup filters are SQL text; the state is quoted and the IDs are numbers.
        const QString lBases = S("from BASE_LEGAL BL join BASE_LEGAL_DESCRICAO D on D.FK_BASE_LEGAL = BL.ID join "
                                 "BASE_LEGAL_DESCRICAO_CF CF on CF.FK_BASE_LEGAL_DESCRICAO = D.ID where BL.DESTINO = 0 "
                                 "and BL.UF_ORIGEM = %1 and CF.FK_CLASSIFICACAO_FISCAL = %2")
                                   .arg(QuotedStr(lUf), QString::number(Inteiro(lClassificacao)));
        // The operation is chosen first and narrows the list of descriptions that follows.
        // Cancelling either step leaves lDescricao at 0. In the second filter both marks are
        // replaced in one pass, so a percent sign inside lBases is not taken for a mark.
        const qint32 lOperacao = TPZ_Consulta::Operacao_ST(S("Op.ID in (select BL.FK_OPERACAO %1)").arg(lBases));
        if (lOperacao != 0)
            lDescricao = TPZ_Consulta::BaseLegalDescricao(
                S("BLD.ID in (select D.ID %1 and BL.FK_OPERACAO = %2)").arg(lBases, QString::number(lOperacao)));
    }

    // This is the quantity after ImportarUnidade, so the amounts refer to the product's main unit.
    // Substitution tax of 24 on 2 boxes of 12 is stored as 1 per unit.
    const double q = I("QUANTIDADE")->AsFloat();
    const auto U = [q](const Currency &v) { return PorUnidade(v.ToDouble(), q); };
    const bool lNormal = n.Emit.CRT == crtSimplesExcessoReceita || n.Emit.CRT == crtRegimeNormal;
    const bool lSimples = n.Emit.CRT == crtSimplesNacional || n.Emit.CRT == crtMEI;
    Variant lAliquota, lIcms, lReducao;
    // Rate, ICMS and reduction come from different fields depending on how the tax was charged:
    // from the substitution fields when this supplier charges it, from the earlier retention for
    // CST 60 and CSOSN 500. In other situations the three stay unset.
    if (lNormal && (icms.CST == cst10 || icms.CST == cst20 || icms.CST == cst30 || icms.CST == cst70)) {
        lAliquota = Variant(icms.pICMSST.ToDouble());
        lIcms = U(icms.vICMS);
        lReducao = Variant(icms.pRedBCST.ToDouble());
    } else if (lNormal && icms.CST == cst60) {
        lAliquota = Variant(icms.pST.ToDouble());
        lIcms = U(icms.vICMSSubstituto);
        lReducao = Variant(icms.pRedBCEfet.ToDouble());
    } else if (lSimples && (icms.CSOSN == csosn201 || icms.CSOSN == csosn202 || icms.CSOSN == csosn203)) {
        lAliquota = Variant(icms.pICMSST.ToDouble());
        lReducao = Variant(icms.pRedBCST.ToDouble());
        // A Simples supplier does not state the ICMS of its own operation for these codes, so it
        // is estimated from the interstate rate between the states of issuer and recipient.
        const Variant lInter = Ler("select first 1 ICMS_ALIQUOTA from SYS_ICMS_INTERESTADUAL where UF_ORIGEM = :P1 "
                                   "and UF_DESTINO = :P2",
                                   {Variant(n.Emit.EnderEmit.UF), Variant(n.Dest.EnderDest.UF)});
        // A net amount of 100 for 10 units, without reduction and at 12 percent, gives 1.2 per
        // unit. A zero quantity gives 0 without dividing, and without a rate for the two states
        // the value stays unset.
        if (!Vazio(lInter))
            lIcms = q == 0 ? Variant(0.0)
                           : Variant((I("VALOR_UNITARIO")->AsFloat() * q - I("DESCONTO_VALOR")->AsFloat() +
                                      I("ACRESCIMO_VALOR")->AsFloat() + I("FRETE_VALOR")->AsFloat() +
                                      I("SEGURO_VALOR")->AsFloat()) *
                                     (1 - I("ICMS_REDUCAO")->AsFloat() / 100) * (lInter.AsDouble() / 100) / q);
    } else if (lSimples && icms.CSOSN == csosn500) {
        lAliquota = Variant(icms.pST.ToDouble());
        lIcms = U(icms.vICMSSubstituto);
        lReducao = Variant(icms.pRedBCEfet.ToDouble());
    }
    const bool lRetido = ((lSimples && icms.CSOSN == csosn500) || (lNormal && icms.CST == cst60));
    // The retained figures are used only when base and value are both positive. Otherwise the
    // item's own substitution fields serve, and the FCP pair below is decided separately in the
    // same way.
    const bool lStRetido = lRetido && icms.vBCSTRet > Currency(0) && icms.vICMSSTRet > Currency(0);
    const bool lFcpRetido = lRetido && icms.vBCFCPSTRet > Currency(0) && icms.vFCPSTRet > Currency(0);
    // The order must follow the placeholders :P1 to :P10 in Atualizar, where the row's key is
    // added as :P11. A value inserted here shifts the ones after it.
    const std::vector<Variant> lSt{
        Variant(S("60")),
        Variant(lDescricao),
        lStRetido ? U(icms.vBCSTRet) : U(icms.vBCST),
        lStRetido ? U(icms.vICMSSTRet) : U(icms.vICMSST),
        lFcpRetido ? U(icms.vBCFCPSTRet) : U(icms.vBCFCPST),
        lFcpRetido ? U(icms.vFCPSTRet) : U(icms.vFCPST),
        lAliquota,
        lIcms,
        lReducao,
        Variant(lGrupo),
    };
    const QString lOrigem = Origem(icms.orig);
    const auto Atualizar = [&](TAbsTransaction *t, const char *pTabela, const char *pChave, const Variant &pId) {
        // Without a chosen legal basis the substitution values are not written, while the origin
        // update further down still runs.
        if (lDescricao != 0) {
            // Works on a copy, because the same list serves the grid and each of its items, and a
            // key added to the original would pile up.
            std::vector<Variant> v = lSt;
            v.push_back(pId);
            TBaseDadosPadrao::BD()->ExecuteSQL(
                t,
                S("update %1 set ICMS_CST_INTERNO = :P1, FK_BL_DESC_INTERNO = :P2, BC_SUBS_TRIBUTARIA = :P3, "
                  "VALOR_SUBS_TRIBUTARIA = :P4, FCP_ST_BASE = :P5, FCP_ST = :P6, ALIQ_ICMS_FCP = :P7, VALOR_ICMS = :P8, "
                  "PERC_RED_ICMS_ST = :P9 where FK_PRODUTO_FISCAL_GRUPO = :P10 and %2 = :P11")
                    .arg(S(pTabela), S(pChave)),
                v);
        }
        // This update does not filter by fiscal group, so the origin changes in every row of the
        // product or grid. It follows the same rule on the FCI number as AtualizarProduto.
        if (!d.Prod.nFCI.isEmpty())
            TBaseDadosPadrao::BD()->ExecuteSQL(
                t, S("update %1 set ORIGEM_MERCADORIA = :P1 where %2 = :P2").arg(S(pTabela), S(pChave)),
                {Variant(lOrigem), pId});
    };
    // A single product needs one row at most, so no transaction is started here for it.
    if (!Grade(lProduto)) {
        Atualizar(Transaction(), "PRODUTO_FISCAL", "FK_PRODUTO", Variant(lProduto));
        return;
    }
    const Variant lGrade =
        Ler("select first 1 FK_PRODUTO_GRADE from PRODUTO_GRADE_ITEM where FK_PRODUTO = :P1", {Variant(lProduto)});
    // A grid product that belongs to no grid is left without any tax update.
    if (lGrade.IsNull())
        return;
    TAbsTransaction *t = Transaction();
    // The grid and its items must agree, so their rows are written in one transaction, and either
    // all of them change or none does.
    t->StartTransaction();
    try {
        Atualizar(t, "PRODUTO_GRADE_FISCAL", "FK_PRODUTO_GRADE", lGrade);
        QList<Variant> lItens;
        // Reads through the same transaction and collects the IDs first, so the updates begin
        // after the query has ended.
        LeituraNota::Linhas(TBaseDadosPadrao::BD(), t,
                            S("select FK_PRODUTO from PRODUTO_GRADE_ITEM where FK_PRODUTO_GRADE = :P1"), {lGrade},
                            [&](TAbsQuery &q) { lItens << q.Field(0).AsVariant(); });
        for (const Variant &i : lItens)
            Atualizar(t, "PRODUTO_FISCAL", "FK_PRODUTO", i);
        t->Commit();
    } catch (...) {
        // The changes are undone before the error goes on, and the caller still learns that the
        // import of this item failed.
        t->Rollback();
        throw;
    }
}
