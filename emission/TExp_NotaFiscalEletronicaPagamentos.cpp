// The payment group: an NF-e from the invoice's own payments, an NFC-e from the till's
// entries of the order, with the card, PIX and card-terminal data of the sale.
#include "emission/TExp_NotaFiscalEletronica.h"

#include <QStringList>

#include "SysUtils.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TDOZuNFe.h"
#include "TNFe.h"
#include "TPZ_Validacao.h"
#include "emission/EmissaoConsultas.h"
#include "emission/EmissaoLeitura.h"
#include "emission/EmissaoTabelas.h"
#include "notafiscal/T_TefDadosPendente.h"
#include "uT_TipoComumException.h"
#include "Auxiliares.h"

using namespace EmissaoLeitura;

namespace {

// Maps the stored codes 0, 1 and 2 to the layout's values. Another code throws, and since
// GerarPagamentos doesn't catch it, the whole payment group is abandoned.
TtpIntegra Integracao(int pTpIntegra)
{
    switch (pTpIntegra) {
    case 0: return tiNaoInformado;
    case 1: return tiPagNaoIntegrado;
    case 2: return tiPagIntegrado;
    default: throw TExceptionRecursoNaoDisponivel(S("tpIntegra não disponivel na nfe!"));
    }
}

// Strips the punctuation before the check, so a formatted number and a bare one are treated alike.
// A document that fails the check becomes an empty string instead of reaching the XML.
QString CnpjValido(const QString &pDocumento)
{
    const QString d = TPZ_String::GetNumbersAndLetters(pDocumento);
    return TPZ_Validacao::CNPJValido(d) ? d : QString();
}

QString Valor2(double pValor)
{
    return FormatFloat(S(",0.00"), pValor);
}

// Keeps the first 5000 characters, so the notes appended last are the first to be lost.
void CortarInfCpl(TNFe &pNFe)
{
    pNFe.InfAdic.infCpl = pNFe.InfAdic.infCpl.left(5000);
}

}  // namespace

// Cobr.Fat.vLiq and Ide.dEmi must be filled before this runs, because both are read here. The
// payment query is walked from its current row to its end and isn't rewound.
void TExp_NotaFiscalEletronica::GerarPagamentos(TNFe &pNFe)
{
    TpagCollection &pag = pNFe.pag;
    // One decision for the whole sale: with a net billed value of 150.00 even a cash row is marked
    // ipPrazo, and with 0 the rows are ipVista.
    const bool lPrazo = pNFe.Cobr.Fat.vLiq > Currency();
    // Adds the entry with its value and term, and leaves tPag to the caller. Entries made straight
    // from pag.New() get neither value nor term from here.
    const auto lDaLinha = [&pag, lPrazo](TAbsStatement &q, const char *pValor) -> TpagCollectionItem & {
        TpagCollectionItem &p = pag.New();
        p.vPag = Moeda(q, pValor);
        p.indPag = lPrazo ? ipPrazo : ipVista;
        return p;
    };

    if (FDoZuNFE->Configuracoes().Geral().ModeloDF() == moNFe) {
        TAbsQuery &q = *FSQLNotaFiscalPagamento;
        if (q.Eof()) {
            pag.New().tPag = fpSemPagamento;
            return;
        }
        for (; !q.Eof(); q.Next()) {
            const int lTipo = Inteiro(q, "TIPO");
            // Entries already added from earlier rows stay in the group, and rows after this one
            // are not read.
            if (lTipo == 20) {
                // A later payment ends the group: no value, no change.
                pag.New().tPag = fpPagamentoPosterior;
                return;
            }
            if (lTipo == 21 || lTipo == 22)
                throw TExceptionRecursoNaoDisponivel(S("Pagamento Pix Auto Ainda não implementado."));
            TpagCollectionItem &p = lDaLinha(q, "VALOR");
            // These are the invoice's own type codes. The till's codes further down are numbered
            // differently: 4 is store credit here but a meal voucher there, and 20 is a later
            // payment here but a gift voucher there.
            switch (lTipo) {
            case 0: p.tPag = fpDinheiro; break;
            case 1: p.tPag = fpCheque; break;
            case 2: p.tPag = fpCartaoCredito; break;
            case 3: p.tPag = fpCartaoDebito; break;
            case 4: p.tPag = fpCreditoLoja; break;
            case 5: p.tPag = fpValeAlimentacao; break;
            case 6: p.tPag = fpValeRefeicao; break;
            case 7: p.tPag = fpValePresente; break;
            case 8: p.tPag = fpValeCombustivel; break;
            case 9: p.tPag = fpBoletoBancario; break;
            case 10: p.tPag = fpSemPagamento; break;
            case 12: p.tPag = fpDuplicataMercantil; break;
            case 13: p.tPag = fpDepositoBancario; break;
            case 14: p.tPag = fpPagamentoInstantaneo; break;
            case 15: p.tPag = fpTransfBancario; break;
            case 16: p.tPag = fpProgramaFidelidade; break;
            case 17: p.tPag = fpPagamentoInstantaneoEstatico; break;
            case 18: p.tPag = fpCreditoEmLojaPorDevolucao; break;
            case 19: p.tPag = fpFalhaHardware; break;
            // Code 11 has no case and lands here too. The layout wants a description with fpOutro,
            // so a blank XPAG becomes "Outros".
            default:
                p.tPag = fpOutro;
                p.xPag = Texto(q, "XPAG").trimmed().isEmpty() ? S("Outros") : Texto(q, "XPAG");
                break;
            }
            // Credit, debit and dynamic PIX carry the integration data, while static PIX (17) does
            // not. The brand applies to the two card types, and a null one is looked up as code
            // 61.
            if (lTipo == 2 || lTipo == 3 || lTipo == 14) {
                p.tpIntegra = Integracao(Inteiro(q, "TPINTEGRA"));
                p.cAut = Texto(q, "CAUT");
                p.CNPJ = Alfanumerico(q, "CNPJ");
                p.CNPJReceb = Alfanumerico(q, "CNPJRECEB");
                p.idTermPag = Texto(q, "IDTERMPAG");
                if (lTipo != 14)
                    p.tBand = EmissaoTabelas::Bandeira(Nulo(q, "TBAND") ? 61 : Inteiro(q, "TBAND"));
            }
        }
        // The change comes from the invoice, not from its payment rows, and is set once the loop
        // has read them to the end.
        pag.vTroco = Moeda(*FSQLNotaFiscal, "TOTAL_PAGAMENTO_TROCO");
        return;
    }

    // Eof is asked only of an open query, hence the order of the two tests. A sale without till
    // entries still gets its one fpSemPagamento entry.
    TAbsQuery &q = *FSQLPagamentos;
    if (!q.Active() || q.Eof()) {
        pag.New().tPag = fpSemPagamento;
        return;
    }
    // Read before the loop moves the cursor: the change is taken from the first row, and the other
    // rows' Troco is not looked at.
    pag.vTroco = Moeda(q, "Troco");
    // The card data of every payment, once the rule is in force (earlier in the test environment).
    const bool lHomologacao = FDoZuNFE->Configuracoes().WebServices().Ambiente() == taHomologacao;
    const bool lDadosCartao =
        FAgora > EncodeDate(2024, 7, 1) || (lHomologacao && FAgora > EncodeDate(2024, 3, 26));
    const QString lEmitente = Alfanumerico(*FSQLEmpresa, "CNPJ_CPF");
    // Both lists remember the TEF records already used, so two payments of equal value don't share
    // one authorisation. After NSU 000123 this one reads ' ','000123', the form BuscarDadosTef
    // takes apart again.
    QString lNSUs = S("' '");
    QString lUUIDs;
    for (; !q.Eof(); q.Next()) {
        const int lTipo = Inteiro(q, "TIPO");
        TpagCollectionItem &p = lDaLinha(q, "VALOR");
        // Applies to cash as well as cards. The cases below run later and may replace these
        // values, as the PIX case does with CNPJReceb.
        if (lDadosCartao) {
            p.dPag = DateOf(pNFe.Ide.dEmi);
            p.idTermPag = Texto(q, "TERMINAL");
            p.CNPJReceb = lEmitente;
        }
        switch (lTipo) {
        case 0: p.tPag = fpDinheiro; break;
        case 1: p.tPag = fpCheque; break;
        case 2:
        case 3: {
            p.tPag = lTipo == 2 ? fpCartaoCredito : fpCartaoDebito;
            p.tpIntegra = tiPagNaoIntegrado;
            p.CNPJ = CnpjValido(Texto(q, "CARTAO_CREDENCIADORA_CNPJ"));
            p.tBand = EmissaoTabelas::Bandeira(Nulo(q, "CARTAO_BANDEIRA") ? 61 : Inteiro(q, "CARTAO_BANDEIRA"));
            // The till's row has no authorisation code, so it is looked up by invoice and amount.
            // Without a match cAut stays empty and the payment still goes out.
            TAbsQuery a(Transaction());
            a.SQL().SetText(EmissaoConsultas::AutorizacaoTef());
            a.ParamByName(S("NotaId")).SetAsInteger(Inteiro(q, "NOTA_ID"));
            a.ParamByName(S("VALOR")).SetAsCurrency(Valor(q, "VALOR"));
            a.Open();
            p.cAut = a.Eof() ? QString() : Texto(a, "CODIGO_AUTORIZACAO");
            a.Close();
            // Set here regardless of lDadosCartao, so a card payment carries the receiver and the
            // terminal before the rule is in force too.
            p.CNPJReceb = lEmitente;
            p.idTermPag = Texto(q, "TERMINAL");
            break;
        }
        case 4:
        case 5: p.tPag = fpValeRefeicao; break;
        case 6:
        case 7:
        case 9:
        case 18: p.tPag = fpCreditoLoja; break;
        case 8: p.tPag = fpCreditoEmLojaPorDevolucao; break;
        case 13: p.tPag = fpDepositoBancario; break;
        case 20: p.tPag = fpValePresente; break;
        case 21: p.tPag = fpProgramaFidelidade; break;
        case 32:
            p.tPag = fpPagamentoInstantaneo;
            p.tpIntegra = tiPagIntegrado;
            p.CNPJ = Alfanumerico(q, "PIX_INT_CNPJ");
            p.CNPJReceb = Alfanumerico(q, "PIX_RECEB_CNPJ");
            p.cAut = Texto(q, "TXID_PIX");
            p.idTermPag = Texto(q, "TERMINAL");
            break;
        case 35: p.tPag = fpPagamentoInstantaneoEstatico; break;
        case 16:
        case 29:
        case 30:
        case 31: {
            // r only points at the data, while lProprio owns it when it came from the database.
            // lProprio must therefore outlive the last use of r in this case.
            TDadosPendente *r = nullptr;
            std::unique_ptr<TDadosPendente> lProprio;
            try {
                r = T_TefDadosPendente::GetInstance()->GetDadosPendentes(Texto(q, "DESCRICAO"), Real(q, "VALOR"),
                                                                         lUUIDs);
            } catch (const std::exception &) {
                // The database is the second source, asked when the pending list throws. If this
                // search fails as well, r stays null and the payment is handled as having no TEF
                // data.
                try {
                    lProprio = BuscarDadosTef(Real(q, "VALOR"), lNSUs);
                    r = lProprio.get();
                } catch (const std::exception &) {
                    r = nullptr;
                }
            }
            // Without TEF data the entry goes out as a bank deposit, and neither the used lists
            // nor infCpl change.
            if (!r) {
                p.tPag = fpDepositoBancario;
                break;
            }
            // Marks the record as used whichever source it came from, before the next payment
            // searches.
            lNSUs += S(",'") + r->NSU + S("'");
            lUUIDs += S(" - ") + r->UUID;
            // A wallet payment counts as integrated when it has an end-to-end ID, and that same ID
            // serves as its authorisation code.
            if (r->CarteiraDigital) {
                p.tPag = fpPagamentoInstantaneo;
                p.CNPJ = CnpjValido(r->Credenciadora_CNPJ);
                p.tpIntegra = r->CarteiraDigital_EndToEndID.trimmed().isEmpty() ? tiPagNaoIntegrado : tiPagIntegrado;
                p.CNPJReceb = lEmitente;
                p.idTermPag = Texto(q, "TERMINAL");
                p.cAut = r->CarteiraDigital_EndToEndID;
                pNFe.InfAdic.infCpl += S(" ") + r->CarteiraDigital_NomeCarteiraDigital + S(" :") +
                                       Valor2(r->ValorTotal) + S(" Aut:") + r->CarteiraDigital_EndToEndID + S(".");
            } else {
                // A voucher skips the card data below, but its TEF note is still written to
                // infCpl.
                bool lVoucher = false;
                switch (r->TipoCartao) {
                case 0: p.tPag = fpCartaoDebito; break;
                case 1: p.tPag = fpCartaoCredito; break;
                case 2:
                    p.tPag = fpValeRefeicao;
                    lVoucher = true;
                    break;
                // With an unknown card type the till's own code decides: 31 is credit and 30 is
                // debit.
                default:
                    if (lTipo == 31)
                        p.tPag = fpCartaoCredito;
                    else if (lTipo == 30)
                        p.tPag = fpCartaoDebito;
                    break;
                }
                if (!lVoucher) {
                    p.tpIntegra = tiPagIntegrado;
                    p.tBand = EmissaoTabelas::Bandeira(r->Bandeira);
                    p.CNPJ = CnpjValido(r->Credenciadora_CNPJ);
                    p.cAut = r->CodigoAutorizTransacao;
                    p.CNPJReceb = lEmitente;
                    p.idTermPag = Texto(q, "TERMINAL");
                }
                pNFe.InfAdic.infCpl += S(" TEF Valor:") + Valor2(r->ValorTotal) + S(" DOC:") + r->NroDocumento +
                                       S(" Aut:") + r->CodigoAutorizTransacao + S(".");
            }
            CortarInfCpl(pNFe);
            break;
        }
        default:
            p.tPag = fpOutro;
            break;
        }
        // Tested after the switch, so a till code without a case, such as 10, goes out with the
        // DESCRICAO of its row.
        if (p.tPag == fpOutro)
            p.xPag = Texto(q, "DESCRICAO");
    }
}

// Returns the first TEF record of the current invoice with this amount whose NSU is not in pNSUs,
// or null when none is left. The caller owns the result.
std::unique_ptr<TDadosPendente> TExp_NotaFiscalEletronica::BuscarDadosTef(double pValor, const QString &pNSUs)
{
    QStringList lUsados;
    // Undoes the quoting: ' ','000123' yields a blank and 000123. The length test keeps a lone
    // quote from being taken for both an opening and a closing one.
    for (const QString &n : pNSUs.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QString v = n.trimmed();
        if (v.startsWith(QLatin1Char('\'')) && v.endsWith(QLatin1Char('\'')) && v.length() >= 2)
            v = v.mid(1, v.length() - 2);
        lUsados << v;
    }
    TAbsQuery &q = *FSQLDadosTef;
    q.Close();
    q.ParamByName(S("NotaId")).SetAsInteger(FNotaAtual);
    // Rounded to cents so that the amount matches the stored one: 33.3333 is searched as 33.33.
    q.ParamByName(S("VALOR")).SetAsCurrency(TPZ_Numeric::ArredondarCurrency(Currency(pValor), 2));
    std::unique_ptr<TDadosPendente> r;
    // With two payments of 50.00, the first takes NSU 000123, and the second skips that row and
    // takes the next one.
    for (q.Open(); !q.Eof(); q.Next()) {
        if (lUsados.contains(Texto(q, "NSU")))
            continue;
        r = std::make_unique<TDadosPendente>();
        r->PedidoID = Inteiro(q, "FK_PEDIDO");
        r->NSU = Texto(q, "NSU");
        r->Bandeira = Nulo(q, "BANDEIRA") ? 61 : Inteiro(q, "BANDEIRA");
        r->TipoCartao = Inteiro(q, "TIPO_CARTAO");
        r->NroDocumento = Texto(q, "NRO_DOCUMENTO");
        r->Credenciadora_CNPJ = Texto(q, "CNPJ_CREDENCIADORA");
        r->CodigoAutorizTransacao = Texto(q, "CODIGO_AUTORIZACAO");
        r->ValorTotal = Real(q, "VALOR");
        r->CarteiraDigital_QRCode = Texto(q, "CDig_QRCode");
        r->CarteiraDigital_IdCarteiraDigital = Texto(q, "CDig_IdCarteiraDigital");
        r->CarteiraDigital_NomeCarteiraDigital = Texto(q, "CDig_NomeCarteiraDigital");
        r->CarteiraDigital_CodigoPSP = Texto(q, "CDig_CodigoPSP");
        r->CarteiraDigital_EndToEndID = Texto(q, "CDig_EndToEndID");
        // Either a wallet ID or a wallet name is enough. GerarPagamentos picks between its wallet
        // and card branches by this flag.
        r->CarteiraDigital = !r->CarteiraDigital_IdCarteiraDigital.trimmed().isEmpty() ||
                             !r->CarteiraDigital_NomeCarteiraDigital.trimmed().isEmpty();
        break;
    }
    q.Close();
    return r;
}
