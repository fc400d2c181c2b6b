// The totals and payments of a supplier's NF-e, and what follows the invoice's save:
// the order, the payables of its duplicates, the stored XML with its DF-e rows, the
// file moved and the manifestation offered.
#include "importacaoxml/uTOtr_NfeXmlToNotaFiscalEmissaoTerceiros.h"

#include <cmath>
#include <memory>

#include "DateUtils.h"
#include "StrUtils.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsTransaction.h"
#include "TAnalyticsSender.h"
#include "TExceptionBancoDados.h"
#include "TDOZuNFe.h"
#include "TField.h"
#include "TNFe.h"
#include "TPZ_Numeric.h"
#include "TPZ_String.h"
#include "TPZ_Validacao.h"
#include "TPortaMensagem.h"
#include "consulta/bPZ_Consulta.h"
#include "fiscal/TNFETipos.h"
#include "fiscal/TOtr_NotaFiscalNFEXML.h"
#include "financeiro/TMov_Conta.h"
#include "financeiro/TMov_ContaParcela.h"
#include "importacaoxml/LeituraImportacao.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TMov_NotaFiscalAvulsa.h"
#include "notafiscal/TMov_NotaFiscalCamposLivres.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "notafiscal/TMov_NotaFiscalItemDetalhes.h"
#include "notafiscal/TMov_NotaFiscalOutroImposto.h"
#include "notafiscal/TMov_NotaFiscalPagamento.h"
#include "pedido/TMov_Pedido.h"
#include "pedido/TMov_PedidoItem.h"
#include "pedido/uT_Pedido.h"
#include "uT_TipoComumException.h"

using LeituraImportacao::Executar;
using LeituraImportacao::Ler;

namespace {

// Translates the document's payment form to the number stored in the payment's TIPO. The numbers
// do not follow the order of the cases (a boleto is 9, a duplicata 12), and changing one would
// change what the rows already stored mean. A form with no case of its own becomes 11.
int TipoPagamento(TdznFormaPagamento t)
{
    switch (t) {
    case fpDinheiro: return 0;
    case fpCheque: return 1;
    case fpCartaoCredito: return 2;
    case fpCartaoDebito: return 3;
    case fpCreditoLoja: return 4;
    case fpValeAlimentacao: return 5;
    case fpValeRefeicao: return 6;
    case fpValePresente: return 7;
    case fpValeCombustivel: return 8;
    case fpDuplicataMercantil: return 12;
    case fpBoletoBancario: return 9;
    case fpDepositoBancario: return 13;
    case fpPagamentoInstantaneo: return 14;
    case fpTransfBancario: return 15;
    case fpProgramaFidelidade: return 16;
    case fpSemPagamento: return 10;
    case fpPagamentoInstantaneoEstatico: return 17;
    case fpCreditoEmLojaPorDevolucao: return 18;
    case fpFalhaHardware: return 19;
    default: return 11;
    }
}

// The card brands the system codes; the rest are "Outros" or none.
int Bandeira(TdznBandeiraCartao b)
{
    switch (b) {
    case bcVisa: return 0;
    case bcMasterCard: return 1;
    case bcAmericanExpress: return 2;
    case bcSorocred: return 3;
    case bcDinersClub: return 23;
    case bcElo: return 60;
    // Two brands share one code here, so the stored number cannot tell them apart.
    case bcHipercard: case bcHiper: return 43;
    case bcAura: return 17;
    case bcCabal: return 19;
    case bcAlelo: return 15;
    case bcBanesCard: return 11;
    case bcCredz: return 22;
    case bcDiscover: return 24;
    case bcGoodCard: return 28;
    case bcGreenCard: return 29;
    case bcJcB: return 30;
    case bcMais: return 49;
    case bcPolicard: return 31;
    case bcSodexo: return 13;
    case bcValeCard: return 35;
    case bcVerocheque: return 36;
    case bcTicket: return 54;
    case bcCalCard: case bcMaxVan: case bcRedeCompras: case bcVR: case bcOutros: return 4;
    }
    // Reached when no case matches, which keeps a payment without a known brand apart from the 4
    // given to the listed lesser brands.
    return 61;
}

// Rounds to four places before the value becomes Currency: 12.34567 is stored as 12.3457. The tax
// reform totals below go through it.
Currency Moeda4(double v)
{
    return Currency(TPZ_Numeric::Arredondar(v, 4));
}

}  // namespace

// Copies the document's own totals instead of summing the imported items, then adds the free
// fields, the other taxes, the separate-note data and the payments. It needs the invoice record
// still open, because Execute calls Gravar on it only after this returns.
void TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::ImportarTotais()
{
    TNFe &n = NFe();
    TMov_NotaFiscal *nf = FMov_NotaFiscal;
    const auto F = [nf](const char *c) { return nf->Campo(S(c)); };
    const auto C = [&F](const char *c, const Currency &v) { F(c)->SetAsCurrency(v); };
    const TICMSTot &t = n.Total.ICMSTot;
    Progresso(S("Importando Totais da Nota"), 0, 0);
    // Written only when positive; otherwise the field keeps what the record already had.
    if (t.vICMSDeson > Currency(0))
        C("TOTAL_ICMS_DESONERADO", t.vICMSDeson);
    C("TOTAL_ICMS_BASE", t.vBC);
    C("TOTAL_ICMS_VALOR", t.vICMS);
    C("TOTAL_SUBS_TRIB_BASE", t.vBCST);
    C("TOTAL_SUBS_TRIB_VALOR", t.vST);
    C("TOTAL_PRODUTO", t.vProd);
    // Assigned only when the document's freight differs from the value already in the invoice.
    if (F("TOTAL_FRETE")->AsFloat() != t.vFrete.ToDouble())
        C("TOTAL_FRETE", t.vFrete);
    C("TOTAL_SEGURO", t.vSeg);
    C("TOTAL_DESCONTO", t.vDesc);
    C("TOTAL_IPI_VALOR", t.vIPI);
    // The SISCOMEX share is taken out of the other expenses because it has a field of its own in
    // the other-taxes row. With vOutro 150 and FTotalSisComex 30, the surcharge stored is 120.
    F("TOTAL_ACRESCIMO")->SetAsFloat(TPZ_Numeric::Arredondar(t.vOutro.ToDouble() - FTotalSisComex, 4));
    C("TOTAL_NOTA", t.vNF);
    C("QBCMONORET", t.qBCMonoRet);
    C("VICMSMONORET", t.vICMSMonoRet);
    const TIBSCBSTot &r = n.Total.IBSCBSTot;
    C("TOTAL_IS", Moeda4(n.Total.ISTot.vIS));
    C("TOTAL_RTC_BS", Moeda4(r.vBCIBSCBS));
    C("TOTAL_IBS_UF_DIF", Moeda4(r.gIBS.gIBSUFTot.vDif));
    C("TOTAL_IBS_UF", Moeda4(r.gIBS.gIBSUFTot.vIBSUF));
    C("TOTAL_IBS_MUN_DIF", Moeda4(r.gIBS.gIBSMunTot.vDif));
    C("TOTAL_IBS_MUN", Moeda4(r.gIBS.gIBSMunTot.vIBSMun));
    C("TOTAL_IBS", Moeda4(r.gIBS.vIBS));
    C("TOTAL_CBS_DIF", Moeda4(r.gCBS.vDif));
    C("TOTAL_CBS", Moeda4(r.gCBS.vCBS));

    // The small margin lets a version 4.00 held as a floating-point number pass even if it falls a
    // hair below 4. Version 3.10 skips the block, and these fields stay as they were.
    if (n.infNFe.Versao >= 4.00 - 1e-9) {
        C("TOTAL_FCP_VALOR", t.vFCP);
        C("TOTAL_FCP_ST_VALOR", t.vFCPST);
        C("TOTAL_FCP_ST_RET_VALOR", t.vFCPSTRet);
        C("TOTAL_IPI_DEVOL", t.vIPIDevol);
        // Over every item of the document, those left out of the invoice too.
        Currency lRetBase, lRetValor, lFcpBase, lFcpStBase, lFcpStRetBase, lIpiBase;
        for (int i = 0; i < n.Det.Count(); ++i) {
            const TICMS &icms = n.Det[i].Imposto.ICMS;
            lRetBase = lRetBase + icms.vBCSTRet;
            lRetValor = lRetValor + icms.vICMSSTRet;
            // With CST 00 the document carries an FCP rate but no FCP base, so the ICMS base
            // stands in for it. An item with CST 00, vBC 1000 and pFCP 2 adds 1000; with pFCP 0 it
            // adds nothing. An item with another CST adds its own vBCFCP, even when that is 0.
            if (icms.vBCFCP > Currency(0) || icms.CST != cst00)
                lFcpBase = lFcpBase + icms.vBCFCP;
            else if (icms.pFCP > Currency(0))
                lFcpBase = lFcpBase + icms.vBC;
            lFcpStBase = lFcpStBase + icms.vBCFCPST;
            lFcpStRetBase = lFcpStRetBase + icms.vBCFCPSTRet;
            lIpiBase = lIpiBase + n.Det[i].Imposto.IPI.vBC;
        }
        C("TOTAL_SUBS_TRIB_RET_ANT_BASE", lRetBase);
        C("TOTAL_SUBS_TRIB_RET_ANT_VALOR", lRetValor);
        C("TOTAL_FCP_BASE", lFcpBase);
        C("TOTAL_FCP_ST_BASE", lFcpStBase);
        C("TOTAL_FCP_ST_RET_BASE", lFcpStRetBase);
        C("TOTAL_IPI_BASE", lIpiBase);
    }
    F("OBSERVACAO_1")->SetAsString(n.InfAdic.infCpl);
    F("OBSERVACAO_ADICIONAL_FISCO")->SetAsString(n.InfAdic.infAdFisco);
    // One free-field row for each contributor note, saved one by one in the document's order.
    for (int i = 0; i < n.InfAdic.obsCont.Count(); ++i) {
        FMov_NotaFiscalCampoLivre->Incluir();
        FMov_NotaFiscalCampoLivre->Campo(S("XCAMPO"))->SetAsString(n.InfAdic.obsCont[i].xCampo);
        FMov_NotaFiscalCampoLivre->Campo(S("XTEXTO"))->SetAsString(n.InfAdic.obsCont[i].xTexto);
        FMov_NotaFiscalCampoLivre->Gravar();
    }

    // Every imported invoice has one other-taxes row, empty when the document has none.
    TMov_NotaFiscalOutroImposto *o = FMov_NotaFiscalOutroImp;
    o->Incluir();
    // One positive value among the three is enough to fill the row. Otherwise it is saved just as
    // Incluir created it.
    if (t.vPIS > Currency(0) || t.vCOFINS > Currency(0) || t.vII > Currency(0)) {
        const auto O = [o](const char *c) { return o->Campo(S(c)); };
        O("COFINS")->SetAsCurrency(t.vCOFINS);
        O("PIS_PASEP")->SetAsCurrency(t.vPIS);
        O("IMPORTACAO_IMPOSTO")->SetAsCurrency(t.vII);
        O("SISCOMEX")->SetAsFloat(FTotalSisComex);
        // The row has room for a single import declaration, so the search takes the first
        // declaration of the first item that has one and stops there.
        for (int i = 0; i < n.Det.Count(); ++i) {
            if (n.Det[i].Prod.DI.Count() == 0)
                continue;
            const TDICollectionItem &di = n.Det[i].Prod.DI[0];
            O("IMPORTACAO_DOCUMENTO")->SetAsString(di.nDi);
            O("DATA_DI")->SetAsDateTime(di.dDi);
            O("DESEMBARACO_LOCAL")->SetAsString(di.xLocDesemb);
            O("DESEMBARACO_DATA")->SetAsDateTime(di.dDesemb);
            O("DESEMBARACO_UF")->SetAsString(di.UFDesemb);
            O("TIPO_IMPORTACAO")->SetAsInteger(1);
            break;
        }
    }
    o->Gravar();

    // The same test sets NFE_FORMA_EMISSAO_STATUS in PreencherCabecalho. Keep both alike, so that
    // the header's mark and this record appear together.
    if (!n.Avulsa.CNPJ.trimmed().isEmpty()) {
        TMov_NotaFiscalAvulsa *a = FMov_NotaFiscalAvulsa;
        const auto A = [a](const char *c) { return a->Campo(S(c)); };
        a->Incluir();
        A("CNPJ")->SetAsString(TPZ_Validacao::CNPJSetMask(n.Avulsa.CNPJ));
        A("ORGAO")->SetAsString(n.Avulsa.xOrgao);
        A("MATR")->SetAsString(n.Avulsa.matr);
        A("AGENTE")->SetAsString(n.Avulsa.xAgente);
        A("UF")->SetAsString(n.Avulsa.UF);
        A("NDAR")->SetAsString(n.Avulsa.nDAR);
        A("DATA_EMISSAO")->SetAsDateTime(n.Avulsa.dEmi);
        A("VDAR")->SetAsCurrency(n.Avulsa.vDAR);
        A("REPEMI")->SetAsString(n.Avulsa.repEmi);
        a->Gravar();
    }
    ImportarPagamentos();
    // Both the intermediary's CNPJ and the identifier registered with it are required; with only
    // one of them, neither field is written.
    if (!n.infIntermed.CNPJ.isEmpty() && !n.infIntermed.idCadIntTran.isEmpty()) {
        F("CNPJ_INTERMEDIADOR")->SetAsString(TPZ_Validacao::CNPJSetMaskNoError(n.infIntermed.CNPJ));
        F("ECM_INTEGRACAO_USER")->SetAsString(n.infIntermed.idCadIntTran);
    }
}

// Makes one payment row for each payment in the document, in the same order, under the invoice
// still being filled.
void TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::ImportarPagamentos()
{
    TNFe &n = NFe();
    TMov_NotaFiscalPagamento *p = FMov_NotaFiscalPagamento;
    const auto P = [p](const char *c) { return p->Campo(S(c)); };
    for (int i = 0; i < n.pag.Count(); ++i) {
        const TpagCollectionItem &g = n.pag[i];
        p->Incluir();
        // The document's payments as they are: no rule of the payment screen applies.
        p->DtSet()->SetStatus(DtSetSt_Handling);
        P("TIPO")->SetAsInteger(TipoPagamento(g.tPag));
        // Integrated payment is stored as 2 and non-integrated as 1. The 0 covers a document that
        // does not say.
        P("TPINTEGRA")->SetAsInteger(g.tpIntegra == tiPagIntegrado ? 2 : g.tpIntegra == tiPagNaoIntegrado ? 1 : 0);
        P("TBAND")->SetAsInteger(Bandeira(g.tBand));
        P("XPAG")->SetAsString(g.xPag);
        P("CNPJ")->SetAsString(TPZ_Validacao::CNPJSetMaskNoError(g.CNPJ));
        P("CAUT")->SetAsString(g.cAut);
        P("VALOR")->SetAsCurrency(g.vPag);
        P("IDTERMPAG")->SetAsString(g.idTermPag);
        P("CNPJRECEB")->SetAsString(TPZ_Validacao::CNPJSetMaskNoError(g.CNPJReceb));
        p->Gravar();
        // Puts the dataset back to normal after the row is saved, so that the special status
        // covers only the fields filled above.
        p->DtSet()->SetStatus(DtSetSt_Browsing);
    }
}

// Builds one payable with an instalment per duplicate. The early returns come before anything is
// created, and the database is written only by the final SendToDB. It must run after the invoice
// is saved, because it reads the invoice's ID. pPedido is 0 when there is no order.
void TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::GerarDuplicatas(qint32 pEmpresa, qint32 pFornecedor, qint32 pPedido)
{
    TNFe &n = NFe();
    const TCobr &c = n.Cobr;
    // A document without duplicates, or with an original bill value of zero, is passed over
    // without a question.
    if (c.Dup.Count() == 0 || c.Fat.vOrig == Currency(0))
        return;
    if (!TPortaMensagem::Perguntar(S("Deseja gerar duplicatas (Contas a Pagar) para esta Nota ?"), true))
        return;
    // Offers the accounts of this company and those that belong to no company. A result of 0
    // counts as giving up.
    const qint32 lConta = TPZ_Consulta::ContaCorrente(
        S("(CC.FK_EMPRESA IS NULL or CC.FK_EMPRESA =") + QString::number(pEmpresa) + S(")"));
    if (lConta == 0) {
        TPortaMensagem::Avisar(S("Geração de conta cancelada!"));
        return;
    }
    // Looks for a payment term with as many days registered as there are duplicates: three
    // duplicates need a term with three FATURA_PRAZO_DIA rows. If none fits, the operator chooses
    // one below.
    qint32 lPrazo = Inteiro(Ler("select first 1 FP.ID from FATURA_PRAZO FP join FATURA_PRAZO_DIA D on "
                                "D.FK_FATURA_PRAZO = FP.ID where FP.STATUS = 0 and FP.TIPO_CONTA in (0, 1) "
                                "group by FP.ID having count(D.ID) = :P1",
                                {Variant(c.Dup.Count())}));
    if (lPrazo == 0)
        lPrazo = TPZ_Consulta::FaturaPrazo(S("STATUS = 0"));
    if (lPrazo == 0) {
        TPortaMensagem::Avisar(S("Geração de conta cancelada!"));
        return;
    }
    // The smart pointer frees the payable on each way out, including exceptions. The instalments
    // are created with the payable as their owner, so their raw pointer must not be deleted here.
    std::unique_ptr<TMov_ContaPagar> lPagar(TBase::Create<TMov_ContaPagar>(this));
    auto *lParcelas = TBase::Create<TMov_ContaParcela>(lPagar.get());
    const auto P = [&](const char *f) { return lPagar->Campo(S(f)); };
    lPagar->Incluir();
    P("FK_EMPRESA")->SetAsInteger(pEmpresa);
    P("FK_CADASTRO")->SetAsInteger(pFornecedor);
    P("FK_FATURA_PRAZO")->SetAsInteger(lPrazo);
    P("FK_NOTA_FISCAL")->SetAsInteger(FMov_NotaFiscal->Campo(S("ID"))->AsInteger());
    if (pPedido != 0)
        P("FK_PEDIDO")->SetAsInteger(pPedido);
    P("ORIGEM")->SetAsInteger(1);
    P("DATA_EMISSAO")->SetAsVariant(FMov_NotaFiscal->Campo(S("DATA_EMISSAO"))->AsVariant());
    P("DOCUMENTO")->SetAsString(c.Fat.nFat);
    // The payable takes the net value of the bill, while the test at the top looks at the original
    // value.
    P("TOTAL_NOMINAL")->SetAsCurrency(c.Fat.vLiq);
    for (int i = 0; i < c.Dup.Count(); ++i) {
        const TDupCollectionItem &d = c.Dup[i];
        bool ok = false;
        // The duplicate's number must be an integer. "001" becomes 1, so bill 1234 with three
        // duplicates gives "1234 1/3". Text such as "A", or an empty number, throws; no payable
        // has been sent by then, but the invoice is already saved.
        const int lNumero = d.nDup.trimmed().toInt(&ok);
        if (!ok)
            throw EConvertError(S("'%1' não é um valor inteiro válido").arg(d.nDup));
        lParcelas->Incluir();
        const auto Q = [&](const char *f) { return lParcelas->Campo(S(f)); };
        Q("DOCUMENTO")->SetAsString(c.Fat.nFat + S(" ") + QString::number(lNumero) + S("/") +
                                    QString::number(c.Dup.Count()));
        Q("DATA_VENCIMENTO")->SetAsDateTime(d.dVenc);
        Q("VALOR_PARCELA")->SetAsCurrency(d.vDup);
        Q("STATUS")->SetAsInteger(0);
        Q("FK_CONTA_CORRENTE")->SetAsInteger(lConta);
        lParcelas->Gravar();
    }
    // Without a screen the result is 0, which keeps the instalments as built. The screen receives
    // the live objects, so changes made there are what gets saved.
    const int lResultado = TelaDuplicatas() ? TelaDuplicatas()(this, lPagar.get(), lParcelas) : 0;
    if (lResultado == 3) {
        lPagar->Cancelar();
        TPortaMensagem::Avisar(S("Duplicatas Cancelada !"));
        return;
    }
    // The screen may have posted the payable already, so it is posted here only if it is still
    // being edited or inserted.
    if (lPagar->DtSet()->State() == dsEdit || lPagar->DtSet()->State() == dsInsert)
        lPagar->Gravar();
    lPagar->SendToDB();
}

// Compares what the procedure returns with the plain generator value: "1507" against "15" gives
// the suffix "07", and equal values give none. A suffix has two characters, and
// VincularNotaFiscalNsu relies on that length when it cuts the suffix off.
QString TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::GetSufixoGerador()
{
    // A database whose generator procedure appends a suffix keeps GEN_TESTE to show it; ours
    // has neither, so the lookup fails and there is no suffix.
    try {
        TAbsDataBase *b = TBaseDadosPadrao::BD();
        const Variant r = Ler("select RESULT from SP_GET_GENERATOR(:P1)", {Variant(S("GEN_TESTE"))});
        // A step of 0 reads the generator without moving it.
        const Variant c = LeituraNota::Valor(b, nullptr, S("select gen_id(GEN_TESTE, 0) from RDB$DATABASE"));
        if (r.IsNull() || c.IsNull() || r.AsString() == c.AsString())
            return QString();
        return r.AsString().right(2);
    } catch (const std::exception &) {
        return QString();
    }
}

// Runs inside the transaction opened by Concluir, after the XML row whose ID it receives has been
// stored. It does not commit, so an exception here undoes that row as well.
void TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::VincularNotaFiscalNsu(qint32 pNotaFiscalNfeID)
{
    TNFe &n = NFe();
    TAbsTransaction *t = Transaction();
    TAbsDataBase *b = t->AbsDataBase();
    const QString lChave = TPZ_String::GetNumber(n.procNFe.chNFe);
    const Variant lNota = FMov_NotaFiscal->Campo(S("ID"))->AsVariant();
    const Variant lEmitente = FMov_NotaFiscal->Campo(S("FK_CADASTRO"))->AsVariant();
    // Only rows of document type 0 decide whether the document came through the distribution; rows
    // of other types with the same key do not count.
    const int lDistribuidas = Inteiro(LeituraNota::Valor(
        b, t, S("select count(ID) from NOTA_FISCAL_NSU where XML_CHAVE = :P1 and TIPO_DOCUMENTO = 0"), {Variant(lChave)}));
    if (lDistribuidas != 0) {
        // Reaches each row with this key, whatever its type, while the next update sets the XML
        // reference only in the rows of type 0.
        b->ExecuteSQL(t, S("update NOTA_FISCAL_NSU set FK_NOTA_FISCAL = :P1, FK_CADASTRO_EMITENTE = :P2 where "
                           "XML_CHAVE = :P3"),
                      {lNota, lEmitente, Variant(lChave)});
        b->ExecuteSQL(t, S("update NOTA_FISCAL_NSU set FK_NOTA_FISCAL_NFE_REF_NSU = :P1 where XML_CHAVE = :P2 and "
                           "TIPO_DOCUMENTO = 0"),
                      {Variant(pNotaFiscalNfeID), Variant(lChave)});
        return;
    }
    // Own NSUs: "P", then the next number of this numbering (with the database's suffix).
    // The unique key on (FK_EMPRESA, NSU) refuses a number another workstation is taking at
    // the same moment; this import then takes the next one.
    const QString lSufixo = GetSufixoGerador();
    // The maximum is taken over text, which gives the highest number only because the numbers are
    // padded with zeros to the same width. The filter keeps to numbers ending in this database's
    // suffix.
    const Variant lMaior = LeituraNota::Valor(
        b, t, S("select max(substring(NSU from 2 for 20)) from NOTA_FISCAL_NSU where NSU like :P1"),
        {Variant(S("P%") + lSufixo)});
    // With no earlier number the sequence starts at 0.
    qint64 lProximo = 0;
    const QString m = lMaior.IsNull() ? QString() : lMaior.AsString().trimmed();
    if (!m.isEmpty()) {
        // Removes the suffix before counting. With suffix "07", "00000000004107" leaves 41, the
        // next number is 42 and the new NSU is "P00000000004207".
        const QString lParte = lSufixo.isEmpty() ? m : m.left(m.size() - 2);
        bool ok = false;
        const qint32 v = lParte.toInt(&ok);
        if (!ok)
            throw EConvertError(S("'%1' não é um valor inteiro válido").arg(lParte));
        // Widened before adding, so the largest 32-bit number can still be followed by the next
        // one.
        lProximo = qint64(v) + 1;
    }
    // Drawn once for all attempts, because only the NSU changes from one to the next.
    const qint32 lId = b->GetAutoIncrement(S("GEN_NOTA_FISCAL_NSU"), t);
    const TDateTime lAgora = Now();
    // Ends only by the return after a successful insert or by a throw.
    for (int lTentativa = 0;; ++lTentativa) {
        const QString lNumero = QString::number(lProximo + lTentativa) + lSufixo;
        const QString lNsu = S("P") + lNumero.rightJustified(14, QLatin1Char('0'), true);
        try {
            // The values are matched by position, so a new column needs its parameter and its
            // value at the same place. Document type 0 is what the count above looks for, so the
            // row is found if the same key comes back. The issuer's name is cut to 60 characters.
            b->ExecuteSQL(
                t,
                S("insert into NOTA_FISCAL_NSU (ID, FK_EMPRESA, FK_NOTA_FISCAL, FK_CADASTRO_EMITENTE, XML_CHAVE, "
                  "TIPO_DOCUMENTO, FK_NOTA_FISCAL_NFE_REF_NSU, CONSULTA_DATA_HORA, DATA_EMISSAO, NSU, EMITENTE_CNPJ_CPF, "
                  "EMITENTE_IE, EMITENTE_RAZAO_SOCIAL, TIPO_NFE, DIGEST_VALUE, STATUS, MANIFESTACAO_DESTINATARIO, "
                  "DATA_RECEBIMENTO, VALOR_TOTAL_NFE, EVENTO_CODIGO, EVENTO_SEQUENCIA, EVENTO_DESCRICAO, EVENTO_CORRECAO) "
                  "values (:P1, :P2, :P3, :P4, :P5, :P6, :P7, :P8, :P9, :P10, :P11, :P12, :P13, :P14, :P15, :P16, :P17, "
                  ":P18, :P19, :P20, :P21, :P22, :P23)"),
                {Variant(lId), FMov_NotaFiscal->Campo(S("FK_EMPRESA"))->AsVariant(), lNota, lEmitente, Variant(lChave),
                 Variant(0), Variant(pNotaFiscalNfeID), Variant::FromDate(lAgora),
                 FMov_NotaFiscal->Campo(S("DATA_HORA_EMISSAO"))->AsVariant(), Variant(lNsu),
                 Variant(TPZ_Validacao::CNPJ_CPFSetMask(n.Emit.CNPJCPF)), Variant(n.Emit.IE),
                 Variant(n.Emit.xNome.left(60)), Variant(0), Variant(QString()), Variant(1), Variant(0),
                 Variant::FromDate(lAgora), Variant(n.Total.ICMSTot.vNF.ToDouble()), Variant(QString()), Variant(0),
                 Variant(QString()), Variant::Null()});
            return;
        } catch (const TExceptionBancoDados &E) {
            // A number taken (or being taken) by another import: the next one.
            const bool lTomado = E.Codigos().contains(335544665) || E.Codigos().contains(335544349) ||
                                 E.Tipo() == TTipoErroBanco::ConflitoBloqueio ||
                                 E.Tipo() == TTipoErroBanco::ConflitoAtualizacao;
            // Another kind of error goes straight up. A taken number is retried until attempt 50,
            // the 51st insert, and then the error goes up too. Concluir rolls back in either case.
            if (!lTomado || lTentativa >= 50)
                throw;
        }
    }
}

// Finds the row that VincularNotaFiscalNsu linked to this invoice, so it must run after that link
// is committed. With no such row, or no screen installed, it does nothing.
void TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::ExibirManifestacaoDestinatario()
{
    const Variant lId = LeituraNota::Valor(Transaction()->AbsDataBase(), nullptr,
                                           S("select first 1 ID from NOTA_FISCAL_NSU where FK_NOTA_FISCAL = :P1 and "
                                             "TIPO_DOCUMENTO = 0"),
                                           {FMov_NotaFiscal->Campo(S("ID"))->AsVariant()});
    if (lId.IsNull() || !MaisInfoManifestacao())
        return;
    MaisInfoManifestacao()(FMov_NotaFiscal->Campo(S("FK_EMPRESA"))->AsInteger(), lId.AsInteger());
}

// Runs once the invoice is saved and takes one of three ways: create the reserved order, close the
// order that was given, or go on without one. The XML is then stored and linked in a transaction
// of its own, and the file is moved last, so an error in a late step does not undo the earlier
// ones.
void TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::Concluir(qint32 pNota, qint32 pNovoPedido)
{
    TNFe &n = NFe();
    TAbsTransaction *t = Transaction();
    TAbsDataBase *b = t->AbsDataBase();
    // Repeats the condition under which Execute reserved the order number, and also requires that
    // one was obtained.
    const bool lGerado = FGerarPedido && FPedidoID == 0 && pNovoPedido != 0;
    if (lGerado) {
        ExecuteGerarPedido(pNovoPedido, true, FMov_NotaFiscal, FMov_NotaFiscalItem, FMov_NotaFiscalItemVeiculosNovos,
                           FMov_NotaFiscalItemArmamentos, FMov_NotaFiscalItemMedicamento);
        if (pNota != 0)
            GerarDuplicatas(FEmpresaID, FFornecedorID, pNovoPedido);
    } else if (FPedidoID != 0) {
        FMov_Pedido->LoadFromDB({Variant(FPedidoID)});
        FMov_PedidoItem->LoadFromDB({Variant(FPedidoID)});
        // Only an order without an entry date is marked as invoiced and given the invoice's date.
        // One that already has a date keeps its date and status.
        if (Vazio(FMov_Pedido->Campo(S("DATA_SAIDA_ENTRADA"))->AsVariant())) {
            FMov_Pedido->Editar();
            FMov_Pedido->AlteraCampo(S("STATUS"), Variant(int(PedSt_Faturado)));
            FMov_Pedido->Campo(S("DATA_SAIDA_ENTRADA"))
                ->SetAsVariant(FMov_NotaFiscal->Campo(S("DATA_SAIDA_ENTRADA"))->AsVariant());
            FMov_Pedido->Gravar();
            FMov_Pedido->SendToDB();
        }
        // An order that already has an account gets no second payable; the duplicates are offered
        // only when none is found.
        const Variant lConta = LeituraNota::Valor(b, nullptr, S("select first 1 ID from CONTA where FK_PEDIDO = :P1"),
                                                  {Variant(FPedidoID)});
        if (lConta.IsNull()) {
            if (pNota != 0)
                GerarDuplicatas(FEmpresaID, FFornecedorID, FPedidoID);
        } else {
            // Both sides are rounded to cents, so 100.004 and 100.00 count as equal and the
            // operator is not asked about a rounding remainder.
            const double lConta2 = TPZ_Numeric::Arredondar(
                LeituraNota::Real(Ler("select TOTAL_NOMINAL from CONTA where ID = :P1", {lConta})), 2);
            const double lNota2 = TPZ_Numeric::Arredondar(FMov_NotaFiscal->Campo(S("TOTAL_NOTA"))->AsFloat(), 2);
            if (lConta2 != lNota2 &&
                TPortaMensagem::Perguntar(S("O valor da conta diverge do valor atual da NFe, deseja atualizar?"), true))
                TPortaMensagem::Avisar(S("A atualização do valor da conta ainda não está disponível: ajuste a conta "
                                         "no Contas a Pagar."));
        }
    } else if (pNota != 0) {
        GerarDuplicatas(FEmpresaID, FFornecedorID, 0);
    }
    // Written only now because the order did not exist when the invoice was saved, and the header
    // left the field unset.
    if (lGerado)
        Executar("update NOTA_FISCAL set FK_PEDIDO = :P1 where ID = :P2", {Variant(pNovoPedido), Variant(pNota)});

    const QString lChave = TPZ_String::GetNumber(n.procNFe.chNFe);
    // The XML row, the distribution link and the update of unlinked rows succeed or fail together.
    // The rollback reaches only what was done from here on.
    t->StartTransaction();
    try {
        qint32 lXml = b->GetAutoIncrement(S("GEN_NOTA_FISCAL_NFE"), t);
        // Clears what an earlier document may have left in this shared object, so it must come
        // before the assignments.
        FNFToNFEXML->LimparVariaveis();
        FNFToNFEXML->NotaFiscalId = pNota;
        FNFToNFEXML->ChaveDeAcesso = lChave;
        FNFToNFEXML->Protocolo = n.procNFe.nProt;
        FNFToNFEXML->DataRecebimento = n.procNFe.dhRecbto;
        FNFToNFEXML->XMLFile = FFileName;
        FNFToNFEXML->Ambiente = ParImpAmb_Producao;
        FNFToNFEXML->XMLTipo = NfeXmlTp_EmissaoTerceiros;
        FNFToNFEXML->FileToDB(lXml);
        // Takes the ID just used for the XML row, so the row must be stored first.
        VincularNotaFiscalNsu(lXml);
        // Also ties to the invoice the rows of this key that have none yet. Such rows can exist
        // under another XML_TIPO, since Execute refuses only the third-party type.
        b->ExecuteSQL(t, S("Update NOTA_FISCAL_NFE E\nSet E.FK_NOTA_FISCAL = :FK_NOTA_FISCAL\n Where (E.CHAVE_ACESSO = "
                           ":XML_CHAVE) and (E.FK_NOTA_FISCAL is null)"),
                      {Variant(pNota), Variant(lChave)});
        t->Commit();
    } catch (...) {
        t->Rollback();
        throw;
    }
    TAnalyticsSender::SendEvento(S("importar_xml_terceiros"));
    // Done after the commit, so that a document whose XML could not be stored stays in its folder.
    if (FMoverXmlImportado) {
        bool lMovido = false;
        try {
            lMovido = MoverXML(FFileName);
        } catch (const std::exception &) {
            // An exception while moving is treated like a plain refusal, and both end in the one
            // message below, which tells the operator that the invoice itself was imported.
            lMovido = false;
        }
        if (!lMovido)
            throw TExceptionErroInterno(S("A nota foi importada porem o arquivo XML não foi movido para outra pasta!"));
    }
    // Comes last because it needs the linked row. It is not reached when the file could not be
    // moved.
    if (FExibeManifestacao)
        ExibirManifestacaoDestinatario();
}
