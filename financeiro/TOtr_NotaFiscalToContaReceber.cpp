/*
 * Turns an invoice into a receivable account with instalments and removes an account that was
 * replaced. Executar settles the payment term, collection type and bank account, asking through
 * the TPortaFinanceiro callbacks where the data does not decide, then splits the invoice's total
 * and lets TOtr_ContaParcelaGerar post the instalments. The account is only posted to its dataset;
 * a hook set on it compares the invoice's accounts again just before they are written. GerarBoleto
 * and ContaID carry the outcome to the caller.
 */
#include "financeiro/TOtr_NotaFiscalToContaReceber.h"

#include <memory>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_Geral.h"
#include "TPZ_Numeric.h"
#include "TPortaMensagem.h"
#include "TTravaRegistro.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "financeiro/TMov_Conta.h"
#include "financeiro/TMov_ContaParcela.h"
#include "financeiro/TOtr_ContaParcelaGerar.h"
#include "financeiro/TPortaFinanceiro.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "uT_TipoComumException.h"

namespace {

// The invoice's amount, 0 for a column this database lacks. Read as money, so the
// instalments add up to the invoice's total to the cent.
Currency Valor(TBaseSistema *pNota, const char *pCampo)
{
    TField *f = pNota->DtSet()->FindField(S(pCampo));
    return f ? f->AsCurrency() : Currency();
}

// An abort the operator was already told about.
class TAbortoSilencioso {};

// The invoice's receivable accounts, as "7,9", read in pTransaction.
QString ContasDaNota(TAbsTransaction *pTransaction, qint32 pNota)
{
    pTransaction->StartTransaction();
    try {
        TAbsQuery q(pTransaction);
        // The fixed order makes equal sets of accounts give equal text, which ConferirContasDaNota
        // relies on when it compares. An invoice without accounts gives an empty string.
        q.SQL().SetText(S("select ID from CONTA where FK_NOTA_FISCAL = :NOTA order by ID"));
        q.ParamByName(S("NOTA")).SetAsInteger(pNota);
        QStringList l;
        for (q.Open(); !q.Eof(); q.Next())
            l << q.Field(0).AsString();
        q.Close();
        pTransaction->Commit();
        return l.join(QLatin1Char(','));
    } catch (...) {
        pTransaction->Rollback();
        throw;
    }
}

// Before the new account is written: the invoice is taken, and its accounts must
// still be the ones seen when the account was made. Two workstations generating
// (or regenerating) the receivable of one invoice never leave two accounts.
void ConferirContasDaNota(TBaseSistema *pConta, qint32 pNota, const QString &pVistas)
{
    // Only an account being inserted can add a duplicate, so a send without an inserted row skips
    // the lock and the comparison.
    bool lNova = false;
    TAbsDtSet *d = pConta->DtSet();
    for (int i = 0; i < d->RecordCount() && !lNova; ++i)
        lNova = d->ValueAt(i, d->FieldByName(QLatin1String(TDtSetTemp::CampoRegSt))->Index()).AsInteger() == RegSt_Inserting;
    if (!lNova)
        return;
    TAbsTransaction *t = pConta->Transaction();
    // The lock comes before the reading. Otherwise two workstations could both read the old list
    // and both go on; with it, the second waits up to ten seconds and then sees what the first one
    // did.
    if (TravarLinhas(t, S("select ID from NOTA_FISCAL where ID = ? with lock"), {Variant(pNota)}, 10000) < 0)
        throw TExceptionValidacao(S("As duplicatas desta nota estão sendo geradas em outra estação. Nada foi gravado: "
                                    "tente novamente."));
    // If no account was seen at the start and another workstation has since saved account 7, the
    // text is now "7" and the send is refused. An account that has disappeared is noticed in the
    // same way, as when "7,9" became "9".
    if (ContasDaNota(t, pNota) != pVistas)
        throw TExceptionValidacao(S("As duplicatas desta nota foram geradas ou alteradas em outra estação desde que "
                                    "foram abertas. Nada foi gravado."));
}

}  // namespace

// One object serves the whole program and is created at the first call, so the callbacks set on it
// hold for all callers. Executar tests each callback before use and can run with none set.
TPortaFinanceiro &TPortaFinanceiro::Instancia()
{
    static TPortaFinanceiro lPorta;
    return lPorta;
}

TOtr_NotaFiscalToContaReceber::TOtr_NotaFiscalToContaReceber(TComponent *AOwner, TMov_NotaFiscal *pMov_Nota)
    : TComponent(AOwner)
{
    Criar(pMov_Nota);
}

TOtr_NotaFiscalToContaReceber::TOtr_NotaFiscalToContaReceber(TComponent *AOwner, TBaseSistema *pMov_Nota)
    : TComponent(AOwner)
{
    Criar(pMov_Nota);
}

// A null invoice is accepted here and nothing is created; Executar tests the three pointers before
// it uses them.
void TOtr_NotaFiscalToContaReceber::Criar(TBaseSistema *pMov_Nota)
{
    if (!pMov_Nota)
        return;
    FMov_Nota = pMov_Nota;
    FMov_Conta = TBase::Create<TMov_ContaReceber>(pMov_Nota);
    FMov_Parcela = TBase::Create<TMov_ContaParcela>(FMov_Conta);
}

// Expects a loaded invoice. Invalid conditions and a cancelled collection type leave as
// exceptions, while an abort the operator was already told about simply returns.
void TOtr_NotaFiscalToContaReceber::Executar()
{
    if (!FMov_Conta)
        throw TExceptionValidacao(S("A Conta não foi instanciada!"));
    if (!FMov_Parcela)
        throw TExceptionValidacao(S("A Conta Parcela não foi instanciada!"));
    if (!FMov_Nota)
        throw TExceptionValidacao(S("O Pedido não foi instanciado!"));
    TPortaFinanceiro &lPorta = TPortaFinanceiro::Instancia();
    TAbsDataBase *b = TBaseDadosPadrao::BD();
    TBaseSistema *n = FMov_Nota;
    // Without a loaded configuration each setting below counts as 0: the taxes stay in the amount
    // that is divided and the freight goes on the first instalment.
    TSysCfgGeralFinanceiroCtaReceber *lCfg =
        GSysCfg() && GSysCfg()->Geral() ? GSysCfg()->Geral()->Financeiro()->CtaReceber() : nullptr;
    const int lST = lCfg ? int(lCfg->SubstituicaoTributaria) : 0;
    const int lIPI = lCfg ? int(lCfg->CtaReceberIpi) : 0;
    const bool lFase2027 = TPZ_Geral::isEnabledRtc_fase2027();
    // The setting counts only while this phase is enabled; otherwise 0 keeps these taxes in the
    // divided amount.
    const int lRTC = lCfg && lFase2027 ? int(lCfg->CtaReceberRTC) : 0;
    const int lFrete = lCfg ? int(lCfg->CtaReceberInclusoFrete) : 0;

    const Variant lPedido = n->Campo(S("FK_PEDIDO"))->AsVariant();
    // The order's own term wins. The operator is asked only when there is no order or it has no
    // term, and without a callback the term is 0.
    Variant lPrazo = Vazio(lPedido) ? Variant::Null() : b->GetLookup(lPedido, S("ID"), S("PEDIDO"), S("FK_FATURA_PRAZO"));
    if (Vazio(lPrazo))
        lPrazo = Variant(lPorta.EscolherPrazo ? lPorta.EscolherPrazo(S("STATUS = 0 and TIPO_CONTA in (0, 2)")) : 0);

    TMov_ContaReceber *c = FMov_Conta;
    {
        // The list is read before the new account exists and is captured by value with the
        // invoice's ID, so the hook can still use both when the account is sent after this method
        // has returned.
        const qint32 lNota = n->Campo(S("ID"))->AsInteger();
        const QString lVistas = ContasDaNota(n->Transaction(), lNota);
        c->OnBeforeSendDB = [lNota, lVistas](TBaseSistema *pConta) { ConferirContasDaNota(pConta, lNota, lVistas); };
    }
    c->Incluir();
    c->Campo(S("FK_EMPRESA"))->SetAsVariant(n->Campo(S("FK_EMPRESA"))->AsVariant());
    c->Campo(S("FK_CADASTRO"))->SetAsVariant(n->Campo(S("FK_CADASTRO"))->AsVariant());
    c->Campo(S("HISTORICO"))->SetAsString(S("LANÇAMENTO DE CONTAS A RECEBER PELO SISTEMA DE NOTA FISCAL"));
    c->Campo(S("DATA_EMISSAO"))->SetAsDateTime(b->GetDateTime());
    const qint32 lNotaId = n->Campo(S("ID"))->AsInteger();
    QString lDocumento = TOtr_GetNumeroDocumento::GetNumeroDocumento(Vazio(lPedido) ? 0 : lPedido.AsInteger(), lNotaId, false);
    // An account always gets a document number: when neither order nor invoice supplies one, the
    // invoice's ID is used.
    if (lDocumento.isEmpty())
        lDocumento = QString::number(lNotaId);
    c->Campo(S("DOCUMENTO"))->SetAsString(lDocumento);

    const Currency lValorST = Valor(n, "TOTAL_SUBS_TRIB_VALOR") + Valor(n, "TOTAL_FCP_ST_VALOR");
    const Currency lValorIPI = Valor(n, "TOTAL_IPI_VALOR");
    const Currency lValorRTC = Valor(n, "TOTAL_IBS_UF") + Valor(n, "TOTAL_IBS_MUN") + Valor(n, "TOTAL_CBS") + Valor(n, "TOTAL_IS");
    const Currency lTotalNota = Valor(n, "TOTAL_NOTA");
    // Taxes configured as not generated are taken off the account's nominal total. An invoice of
    // 1000.00 with 50.00 of lValorST that is not to be generated makes an account of 950.00.
    Currency lDeducao;
    if (lST == CtaRecST_NaoGerar)
        lDeducao += lValorST;
    if (lIPI == CtaRecIpi_NaoGerar)
        lDeducao += lValorIPI;
    if (lRTC == CtaRecRTC_NaoGerar)
        lDeducao += lValorRTC;
    c->Campo(S("TOTAL_NOMINAL"))->SetAsCurrency(lTotalNota - lDeducao);
    if (Vazio(lPedido))
        c->Campo(S("FK_PEDIDO"))->Clear();
    else
        c->Campo(S("FK_PEDIDO"))->SetAsVariant(lPedido);
    c->Campo(S("FK_NOTA_FISCAL"))->SetAsInteger(lNotaId);
    c->Campo(S("FK_FATURA_PRAZO"))->SetAsVariant(lPrazo);

    std::unique_ptr<TOtr_ContaParcelaGerar> g(new TOtr_ContaParcelaGerar());
    // The taxes were split here; the generator only divides what it is given.
    const Variant lTipoCadastro =
        b->GetLookup(n->Campo(S("FK_CADASTRO"))->AsVariant(), S("ID"), S("CADASTRO"), S("TIPO_COBRANCA"));
    int lCobranca = Vazio(lTipoCadastro) ? -1 : lTipoCadastro.AsInteger();
    // The customer's collection type is used only from 0 to 5; an empty or other value makes the
    // operator choose. A negative answer, or having no callback, cancels the generation.
    if (lCobranca < 0 || lCobranca > 5) {
        lCobranca = lPorta.EscolherTipoCobranca ? lPorta.EscolherTipoCobranca() : -1;
        if (lCobranca < 0)
            throw TExceptionValidacao(S("Geração Cancelada!"));
    }
    g->SetTipoCobranca(TCobrancaTipo(lCobranca));
    g->SetTaxaCartao(0);
    g->SetMov_ContaParcela(FMov_Parcela);

    const qint32 lEmpresa = c->Campo(S("FK_EMPRESA"))->AsInteger();
    qint32 lConta = 0;
    try {
        // Repeats until an account is chosen, the operator declines to try again or there is no
        // callback to ask; in the last two cases lConta may leave the loop as 0.
        for (;;) {
            if (lCobranca == CobTp_PixCobranca) {
                TAbsTransactionReadOnly t(b);
                t.StartTransaction();
                TAbsQuery q(&t);
                // Count and lowest ID come from one query because, when the count is 1, the lowest
                // ID is that single account. A result of 1 and 12 takes account 12 without asking;
                // a count of 3 opens the choice.
                q.SQL().SetText(S("select count(*), min(CC.ID) from CONTA_CORRENTE CC where CC.STATUS = 0 and "
                                  "(CC.FK_EMPRESA = :EMPRESA or CC.FK_EMPRESA is null) and exists (select 1 from "
                                  "SYS_CONFIG_PIX P where P.FK_CONTA_CORRENTE = CC.ID and P.STATUS = 0 and "
                                  "P.UTILIZA_PIX_COBRANCA = 'S')"));
                q.ParamByName(S("EMPRESA")).SetAsInteger(lEmpresa);
                q.Open();
                const int lQtde = q.Field(0).AsInteger();
                const qint32 lUnica = q.Field(1).AsInteger();
                q.Close();
                t.Commit();
                // No account can serve this type, so asking would be pointless; the message is
                // shown here and the silent abort avoids a second one.
                if (lQtde <= 0) {
                    TPortaMensagem::Avisar(S("Necessário cadastrar uma configuração PIX que utiliza PIX Cobrança!"));
                    throw TAbortoSilencioso();
                }
                lConta = lQtde == 1 ? lUnica
                                    : (lPorta.EscolherContaCorrente ? lPorta.EscolherContaCorrente(lEmpresa, {0, 1}, true) : 0);
            } else {
                const QList<int> lTipos = lCobranca == CobTp_EmCarteira ? QList<int>{1}
                                          : lCobranca == CobTp_Cheque   ? QList<int>{2}
                                                                        : QList<int>{0};
                lConta = lPorta.EscolherContaCorrente ? lPorta.EscolherContaCorrente(lEmpresa, lTipos, false) : 0;
            }
            // Nobody to choose: asking again would never end.
            if (lConta != 0 || !lPorta.EscolherContaCorrente)
                break;
            if (!TPortaMensagem::Perguntar(S("Você precisa selecionar uma Conta para continuar com a operação.\r"
                                             "Deseja Tentar Novamente ?"),
                                           true))
                break;
        }
        g->SetContaCorrente(lConta);
        // An account of 0 means the generation was given up, and the else branch drops what was
        // started.
        if (lConta != 0) {
            // Each tax setting works alike: 0 leaves the tax in the divided amount, 1 moves it to
            // a separate instalment, 2 to the first one, and 3 takes it out without charging it.
            // With a total of 1000.00, lValorST 60.00 at 1, lValorIPI 40.00 at 2 and freight 30.00
            // at 0, lSpread is 870.00, lSeparado 60.00, lPrimeira 40.00 and lFretePrimeira 30.00.
            // Over three instalments that gives 290.00 each, the first raised to 360.00, plus one
            // of 60.00: again 1000.00.
            Currency lSpread = lTotalNota, lSeparado, lPrimeira, lFretePrimeira;
            if (lST == 1) { lSpread -= lValorST; lSeparado += lValorST; }
            if (lIPI == 1) { lSpread -= lValorIPI; lSeparado += lValorIPI; }
            if (lST == 2) { lSpread -= lValorST; lPrimeira += lValorST; }
            if (lST == 3) lSpread -= lValorST;
            if (lIPI == 2) { lSpread -= lValorIPI; lPrimeira += lValorIPI; }
            if (lIPI == 3) lSpread -= lValorIPI;
            // Any freight setting other than 0 leaves the freight in the amount that is divided.
            if (lFrete == 0) {
                lSpread -= Valor(n, "TOTAL_FRETE");
                lFretePrimeira = Valor(n, "TOTAL_FRETE");
            }
            if (lFase2027) {
                if (lRTC == 1) { lSpread -= lValorRTC; lSeparado += lValorRTC; }
                if (lRTC == 2) { lSpread -= lValorRTC; lPrimeira += lValorRTC; }
                if (lRTC == 3) lSpread -= lValorRTC;
            }
            if (lCobranca == CobTp_PixCobranca) {
                // The operator is asked only if the account has more than one active PIX
                // configuration. With a single one min(ID) is that one, and with none the result
                // is empty and lPix becomes 0.
                const Variant lQtde = b->GetLookup(Variant(lConta), S("FK_CONTA_CORRENTE"), S("SYS_CONFIG_PIX"),
                                                   S("count(*)"), S("STATUS = 0"), nullptr, false);
                qint32 lPix = 0;
                if (!Vazio(lQtde) && lQtde.AsInteger() > 1) {
                    lPix = lPorta.EscolherConfiguracaoPix ? lPorta.EscolherConfiguracaoPix(lConta) : 0;
                    if (lPix == 0) {
                        TPortaMensagem::Avisar(
                            S("Você precisa selecionar uma Configuração PIX para continuar com a operação"));
                        throw TAbortoSilencioso();
                    }
                } else {
                    const Variant v = b->GetLookup(Variant(lConta), S("FK_CONTA_CORRENTE"), S("SYS_CONFIG_PIX"),
                                                   S("min(ID)"), S("STATUS = 0"), nullptr, false);
                    lPix = Vazio(v) ? 0 : v.AsInteger();
                }
                g->SetConfiguracaoPIX(lPix);
            }
            // This must run before the two surcharge calls below, since both work on the first
            // instalment it creates. The zeros are there because the separate and first-instalment
            // amounts are added by those calls.
            g->GeraParcelas(c->Campo(S("DOCUMENTO"))->AsString(), lSpread.ToDouble(), 0, 0);
            // Compared after rounding to cents, so an amount below half a cent creates no
            // instalment of zero.
            if (TPZ_Numeric::Arredondar(lSeparado.ToDouble(), 2) > 0) {
                // The label tells which taxes the extra instalment holds: document 123 with both
                // lST and lIPI at 1 becomes "123 / ST e IPI".
                QStringList lRotulo;
                if (lST == 1)
                    lRotulo << S("ST");
                if (lIPI == 1)
                    lRotulo << S("IPI");
                if (lRTC == 1 && lFase2027)
                    lRotulo << S("RTC");
                if (!lRotulo.isEmpty())
                    g->GeraAcrescimoPrimeiraParcela(c->Campo(S("DOCUMENTO"))->AsString() + S(" / ") + lRotulo.join(S(" e ")),
                                                    lSeparado.ToDouble());
            }
            // Taxes and freight for the first instalment are added in one call, and either alone
            // is enough to make it.
            if (TPZ_Numeric::Arredondar(lPrimeira.ToDouble(), 2) > 0 ||
                TPZ_Numeric::Arredondar(lFretePrimeira.ToDouble(), 2) > 0)
                g->GeraAcrescimoPrimeiraParcela((lPrimeira + lFretePrimeira).ToDouble());
            // Summed from the posted instalments, so it has to come after the last generator call
            // and before the account is posted.
            c->Campo(S("TOTAL_ACRESCIMO"))->SetAsFloat(FMov_Parcela->SomaAcrescimo());
            c->Gravar();
        } else {
            // The account being inserted is cancelled and the instalments emptied together, so
            // neither is left without the other.
            c->Cancelar();
            FMov_Parcela->DtSet()->EmptyDataSet();
        }
    } catch (const TAbortoSilencioso &) {
        // Only the silent abort stops here; validation and database exceptions go on to the
        // caller.
        return;
    }
    // Cleared first, so that a second run on the same object does not report the previous run's
    // answer when no invoice window is shown.
    GerarBoleto = false;
    ContaID = 0;
    if (!c->DtSet()->IsEmpty() && lPorta.MostrarFatura) {
        GerarBoleto = lPorta.MostrarFatura(c, FMov_Parcela, lConta, lCobranca);
        if (GerarBoleto) {
            // The account takes its key now; its posted instalments follow it.
            ContaID = b->GetAutoIncrement(S("GEN_CONTA"));
            c->Editar();
            c->Campo(S("ID"))->SetAsInteger(ContaID);
            c->Gravar();
            TAbsDtSet *p = FMov_Parcela->DtSet();
            // The instalments were posted before the account had this key, so each is opened and
            // posted again with it.
            for (p->First(); !p->Eof(); p->Next()) {
                FMov_Parcela->Editar();
                FMov_Parcela->Campo(S("FK_CONTA"))->SetAsInteger(ContaID);
                FMov_Parcela->Gravar();
            }
        }
    }
}

// Removes one earlier account only if nothing was received on it. The lock, the check and the
// delete share the invoice's transaction, and a refusal reaches the caller as an exception with
// the account kept.
void TOtr_NotaFiscalToContaReceber::ExcluirContaSubstituida(TBaseSistema *pNota, qint32 pConta)
{
    TAbsTransaction *t = pNota->Transaction();
    t->StartTransaction();
    try {
        // Taking the instalments before counting stops a receipt from being saved between the
        // check and the delete. After five seconds without getting them the method gives up.
        if (TravarLinhas(t, S("select ID from CONTA_PARCELA where FK_CONTA = ? with lock"), {Variant(pConta)}, 5000) < 0)
            throw TExceptionValidacao(S("Uma parcela desta conta está sendo baixada em outra estação. Nada foi "
                                        "alterado: tente regerar novamente."));
        TAbsQuery q(t);
        // The paid value is tested besides the status, so an instalment with STATUS 0 and 20.00
        // already paid blocks the delete. A null VALOR_PAGO counts as zero.
        q.SQL().SetText(S("select count(*) from CONTA_PARCELA where FK_CONTA = :CONTA and "
                          "(STATUS <> 0 or coalesce(VALOR_PAGO, 0) <> 0)"));
        q.ParamByName(S("CONTA")).SetAsInteger(pConta);
        q.Open();
        const int lPagas = q.Field(0).AsInteger();
        q.Close();
        if (lPagas > 0)
            throw TExceptionValidacao(S("Uma parcela da conta anterior foi baixada em outra estação, por isso ela não "
                                        "foi excluída. Confira as duplicatas da nota."));
        // Only the account is named; its instalments follow through the foreign key's cascade.
        pNota->Transaction()->AbsDataBase()->ExecuteSQL(t, S("delete from CONTA where ID = :ID"), {Variant(pConta)});
        t->Commit();
    } catch (...) {
        t->Rollback();
        throw;
    }
}
