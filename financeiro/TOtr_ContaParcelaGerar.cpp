/*
 * Splits an account's value into instalments by its payment term and records them through the
 * attached TMov_ContaParcela; a second class picks the document number they carry. The
 * parameterless GeraParcelas deletes the existing instalments and sets aside taxes and freight,
 * and the overload creates one instalment per term day. The amounts set aside then come back as an
 * instalment of their own or on top of the first one. Due dates depend on the one before, through
 * FUltimaData and FUltimoDia, so instalments must be generated in order from 1.
 */
#include "financeiro/TOtr_ContaParcelaGerar.h"

#include <cmath>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_DataBase.h"
#include "TPZ_Geral.h"
#include "TPZ_Numeric.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "financeiro/TCad_FaturaPrazo.h"
#include "financeiro/TMov_Conta.h"
#include "financeiro/TMov_ContaParcela.h"
#include "uT_TipoComumException.h"

namespace {

// Null until the configuration is loaded, so callers test it and fall back to defaults.
TSysCfgGeralFinanceiro *Financeiro()
{
    return GSysCfg() && GSysCfg()->Geral() ? GSysCfg()->Geral()->Financeiro() : nullptr;
}

}  // namespace

TOtr_ContaParcelaGerar::TOtr_ContaParcelaGerar(TComponent *AOwner) : TComponent(AOwner)
{
    // The options are read once, here, so an existing object does not see a later change of
    // configuration. Without one they keep their initial values.
    if (TSysCfgGeralFinanceiro *f = Financeiro()) {
        FSubstituicaoTributaria = f->CtaReceber()->SubstituicaoTributaria;
        FSubstituicaoTributariaCtPagar = f->CtaPagar()->SubstituicaoTributaria;
        FCtaReceberInclusoFrete = f->CtaReceber()->CtaReceberInclusoFrete;
        FCtaReceberIpi = f->CtaReceber()->CtaReceberIpi;
        FCtaReceberRTC = f->CtaReceber()->CtaReceberRTC;
    }
    FBaseDados = TBaseDadosPadrao::BD();
}

TMov_Conta *TOtr_ContaParcelaGerar::Conta() const
{
    return FMov_ContaParcela ? FMov_ContaParcela->Conta() : nullptr;
}

// The parts add up to pValor because one instalment takes the rounding remainder. To the cent it
// is the last: 100 in 3 gives 33.33, 33.33 and 33.34. In whole units it is the first: 100.50 in 3
// gives 34.50, 33 and 33. N must be at least 1.
double TOtr_ContaParcelaGerar::CalculaValorParcela(int k, int N, double pValor, bool pInteiro)
{
    if (!pInteiro) {
        const double q = TPZ_Numeric::Arredondar(pValor / N, 2, true);
        return k == N ? TPZ_Numeric::Arredondar(q + (pValor - q * N), 2, true) : q;
    }
    // There is less than one whole unit for each instalment, so the value is divided evenly: 2 in
    // 4 gives 0.50 each.
    if (N > pValor)
        return pValor / N;
    const qint64 q = qint64(std::trunc(pValor)) / N;
    return k == 1 ? TPZ_Numeric::Arredondar(q + (pValor - double(q) * N), 2, true) : double(q);
}

// Steps back to the last day the month has, so day 31 becomes 30 in April; a day below 1 becomes
// 1.
TDateTime TOtr_ContaParcelaGerar::DataValida(int pAno, int pMes, int pDia)
{
    int d = qMax(1, pDia);
    while (d > 1 && !IsValidDate(pAno, pMes, d))
        --d;
    return EncodeDate(pAno, pMes, d);
}

// With T 0, D is a number of days after E. Otherwise D is a day of the month, starting in the
// month after E. From 10 March, days 5, 20 and 5 give 5 April, 20 April and 5 May.
TDateTime TOtr_ContaParcelaGerar::CalculaVencimento(TDateTime E, int D, int T, int k, qint32 pEmpresa, bool pDiaUtil)
{
    TAbsTransaction *t = FMov_ContaParcela ? FMov_ContaParcela->Transaction() : nullptr;
    const auto lUtil = [&](TDateTime x) { return pDiaUtil ? TPZ_DataBase::ProximoDiaUtil(x, pEmpresa, t) : x; };
    if (T == 0)
        return lUtil(E + D);
    int a = 0, m = 0, dia = 0;
    TDateTime r = 0;
    if (k == 1) {
        DecodeDate(IncMonth(E, 1), a, m, dia);
        r = lUtil(DataValida(a, m, D));
    } else {
        // A day that is not later than the previous one belongs to the next month; a later one
        // still fits in the same month.
        if (D <= FUltimoDia)
            FUltimaData = IncMonth(FUltimaData, 1);
        DecodeDate(FUltimaData, a, m, dia);
        r = lUtil(DataValida(a, m, D));
    }
    FUltimaData = r;
    // The day asked for is kept, not the one reached. A 31 that fell on 28 February is followed by
    // 31 March when the term asks for 31 again.
    FUltimoDia = D;
    return r;
}

void TOtr_ContaParcelaGerar::GeraParcelas()
{
    if (!FMov_ContaParcela)
        return;
    TMov_Conta *c = Conta();
    if (!c)
        throw TExceptionValidacao(S("Não foi possível conectar com os dados da conta para gerar as parcelas"));
    TAbsDtSet *d = FMov_ContaParcela->DtSet();
    // Deleting shrinks the dataset, so the loop takes the first row until none is left.
    while (!d->IsEmpty()) {
        d->First();
        FMov_ContaParcela->Excluir();
    }
    double V = c->Campo(S("TOTAL_NOMINAL"))->AsFloat(), A = 0, Sep = 0;
    const int lST = c->Campo(S("ORIGEM"))->AsInteger() == 0 ? int(FSubstituicaoTributaria)
                                                             : int(FSubstituicaoTributariaCtPagar);
    // Mode 1 moves an amount to the separate instalment, mode 2 to the first one, and any other
    // mode leaves it spread over all. A nominal 1000 with 100 in mode 1 and 50 in mode 2 leaves V
    // 850, Sep 100 and A 50. In three instalments that is 333.33, 283.33, 283.34 and a separate
    // 100, again 1000.
    const auto lMover = [&](int pAjuste, double pValor) {
        if (pAjuste == 1) {
            V -= pValor;
            Sep += pValor;
        } else if (pAjuste == 2) {
            V -= pValor;
            A += pValor;
        }
    };
    lMover(lST, FValorST);
    lMover(int(FCtaReceberIpi), FValorIPI);
    lMover(int(FCtaReceberRTC), FValorRTC);
    if (FCtaReceberInclusoFrete == CtaRecFrt_GerarInclusoNaPrimeiraParcela) {
        V -= FValorFrete;
        A += FValorFrete;
    }
    GeraParcelas(c->Campo(S("DOCUMENTO"))->AsString(), V, A, Sep);
}

// Must run between Incluir and Gravar, as it fills the row being edited. The boleto surcharge is a
// fixed amount for each instalment, while the card fee is a percentage: 200 at 2.5 gives 5.
void TOtr_ContaParcelaGerar::PreencherCobranca(double pValor)
{
    TMov_ContaParcela *p = FMov_ContaParcela;
    if (FTipoCobranca == CobTp_Boleto && FTemAcrescimoBoleto)
        p->Campo(S("ACRESCIMO_FINANCEIRO"))->SetAsFloat(FAcrescimoBoleto);
    if (FTipoCobranca == CobTp_Cartao)
        p->Campo(S("TAXA_FINANCEIRA"))->SetAsFloat(pValor * FTaxaCartao * 0.01);
}

// Adds to the instalments already there; only the parameterless overload clears them first.
void TOtr_ContaParcelaGerar::GeraParcelas(const QString &pDocumento, double pValor, double pAcrescimo, double pSeparado)
{
    if (!FMov_ContaParcela)
        return;
    if (pDocumento.trimmed().isEmpty())
        throw TExceptionValidacao(S("Não foi informado o Documento"));
    // Rounded before the test, so a value such as 0.004 also counts as missing.
    if (TPZ_Numeric::Arredondar(pValor, 2, true) == 0)
        throw TExceptionValidacao(S("Não foi informado o Valor"));
    TMov_Conta *c = Conta();
    if (!c)
        throw TExceptionValidacao(S("Não foi possível conectar com os dados da conta para gerar as parcelas"));
    if (c->Campo(S("FK_FATURA_PRAZO"))->IsNull())
        throw TExceptionValidacao(S("Preencha o prazo de pagamento !"));
    if (FContaCorrente == 0)
        throw TExceptionValidacao(S("Preencha a Conta Corrente !"));

    TAbsTransaction *t = FMov_ContaParcela->Transaction();
    TAbsDataBase *b = t->AbsDataBase();
    const int lOrigem = c->Campo(S("ORIGEM"))->AsInteger();
    const Variant lPrazo = c->Campo(S("FK_FATURA_PRAZO"))->AsVariant();
    std::vector<int> lDias;
    int lTipo = 0;
    bool lDiaUtil = false, lInteiro = false;
    int lBanco = 0;
    // All the settings are read and the transaction committed before the first Incluir, so a
    // failed read leaves no instalment from this call.
    t->StartTransaction();
    try {
        const std::vector<Variant> lTermo =
            b->GetLookup(lPrazo, S("ID"), S("FATURA_PRAZO"), QStringList{S("TIPO"), S("VENCIMENTO_DIA_UTIL")}, QString(), t);
        lTipo = lTermo.empty() || Vazio(lTermo[0]) ? 0 : lTermo[0].AsInteger();
        lDiaUtil = lTermo.size() > 1 && !Vazio(lTermo[1]) && lTermo[1].AsString() == QLatin1String("S");
        TCns_FaturaPrazoDia lCns;
        lCns.Pagamento = lPrazo.AsInteger();
        // For days of the month the sequence decides the months: from 10 March, 20 then 5 gives 20
        // April and 5 May, but 5 then 20 gives two dates in April.
        lCns.OrdemID = lTipo != 0;
        lDias = lCns.Abrir(t);
        TAbsQuery q(t);
        q.SQL().SetText(S("select first 1 PARECELA_ARREDONDAR from PARAMETROS"));
        q.Open();
        lInteiro = !q.Eof() && q.Field(0).AsString() == QLatin1String("S");
        q.Close();
        const Variant lFkBanco = b->GetLookup(Variant(FContaCorrente), S("ID"), S("CONTA_CORRENTE"), S("FK_BANCO"),
                                              QString(), t);
        lBanco = Vazio(lFkBanco) ? 0 : lFkBanco.AsInteger();
        // Cleared on each run, so the surcharge of a previously used bank account is not applied
        // to this one.
        FTemAcrescimoBoleto = false;
        if (FTipoCobranca == CobTp_Boleto) {
            TAbsQuery a(t);
            a.SQL().SetText(S("select first 1 BOLETO_VALOR_ACRESCIMO from CONTA_CORRENTE_BOLETO "
                              "where FK_CONTA_CORRENTE = :CC and PRINCIPAL = 'S'"));
            a.ParamByName(S("CC")).SetAsInteger(FContaCorrente);
            a.Open();
            if (!a.Eof() && !a.Field(0).IsNull()) {
                FTemAcrescimoBoleto = true;
                FAcrescimoBoleto = a.Field(0).AsFloat();
            }
            a.Close();
        }
        t->Commit();
    } catch (...) {
        t->Rollback();
        throw;
    }

    // One instalment for each day of the term; with no days the loop below does not run.
    const int N = int(lDias.size());
    const TDateTime E = c->Campo(S("DATA_EMISSAO"))->AsDateTime();
    const qint32 lEmpresa = c->Campo(S("FK_EMPRESA"))->AsInteger();
    // When FNossoNumero is filled in, it replaces the document as the base of every instalment's
    // text.
    const QString B = FNossoNumero.trimmed().isEmpty() ? pDocumento : FNossoNumero;
    TMov_ContaParcela *p = FMov_ContaParcela;
    for (int k = 1; k <= N; ++k) {
        p->Incluir();
        QString lDoc;
        // The same numbering forms that Reescrever writes in TOtr_ContaDocumentoUpdate, so the two
        // must change together.
        if (lOrigem == 0 && FTipoCobranca == CobTp_Boleto && lBanco == 748)
            lDoc = N < 2 ? B : B + S("/") + QString::number(k);
        else
            lDoc = B + S(" ") + QString::number(k) + S("/") + QString::number(N);
        p->Campo(S("DOCUMENTO"))->SetAsString(lDoc.toUpper());
        if (lOrigem == 0 && FTipoCobranca == CobTp_PixCobranca) {
            if (FConfiguracaoPIX >= 1)
                p->Campo(S("FK_SYS_CONFIG_PIX"))->SetAsInteger(FConfiguracaoPIX);
            else
                p->Campo(S("FK_SYS_CONFIG_PIX"))->Clear();
        }
        p->Campo(S("DATA_VENCIMENTO"))->SetAsDateTime(CalculaVencimento(E, lDias[k - 1], lTipo, k, lEmpresa, lDiaUtil));
        p->Campo(S("FK_CONTA_CORRENTE"))->SetAsInteger(FContaCorrente);
        p->Campo(S("STATUS"))->SetAsInteger(ParcSt_Aberto);
        // Accounts with ORIGEM 1 keep no collection type on their instalments.
        if (lOrigem == 1)
            p->Campo(S("COBRANCA_TIPO"))->Clear();
        else
            p->Campo(S("COBRANCA_TIPO"))->SetAsInteger(FTipoCobranca);
        const double lValor = CalculaValorParcela(k, N, pValor, lInteiro);
        p->Campo(S("VALOR_PARCELA"))->SetAsFloat(lValor);
        PreencherCobranca(lValor);
        if (!FNossoNumero.trimmed().isEmpty())
            p->Campo(S("NOSSO_NUMERO"))->SetAsString(FNossoNumero);
        p->Gravar();
    }
    if (TPZ_Numeric::Arredondar(pSeparado, 2, true) > 0) {
        const QString lDocConta = c->Campo(S("DOCUMENTO"))->AsString();
        if (lOrigem == 0) {
            // The label names what the separate instalment holds, as in 123 / ST e IPI. Its ST is
            // also what TOtr_ContaDocumentoUpdate searches for to keep that row out of the
            // numbering.
            QStringList lRotulo;
            if (FSubstituicaoTributaria == CtaRecST_GerarInclusoNaContaMasParcelaSeparada)
                lRotulo << S("ST");
            if (FCtaReceberIpi == CtaRecIpi_GerarInclusoNaContaMasParcelaSeparada)
                lRotulo << S("IPI");
            if (FCtaReceberRTC == CtaRecRTC_GerarInclusoNaContaMasParcelaSeparada && TPZ_Geral::isEnabledRtc_fase2027())
                lRotulo << S("RTC");
            GeraAcrescimoPrimeiraParcela(lDocConta + S(" / ") + lRotulo.join(S(" e ")), pSeparado);
        } else if (FSubstituicaoTributariaCtPagar == CtaPagST_GerarInclusoNaContaMasParcelaSeparada) {
            GeraAcrescimoPrimeiraParcela(lDocConta + S(" / ST"), pSeparado);
        }
    }
    if (TPZ_Numeric::Arredondar(pAcrescimo, 2, true) > 0)
        GeraAcrescimoPrimeiraParcela(pAcrescimo);
    if (IWRefresh)
        IWRefresh(this);
}

// Creates a new instalment due on the date of the first one and in the same bank account. It needs
// an existing instalment to copy from and throws without one.
void TOtr_ContaParcelaGerar::GeraAcrescimoPrimeiraParcela(const QString &pDocumento, double pValor)
{
    TMov_ContaParcela *p = FMov_ContaParcela;
    if (!p || p->DtSet()->IsEmpty())
        throw TExceptionValidacao(S("Não existe parcela!"));
    TMov_Conta *c = Conta();
    p->DtSet()->First();
    // Read before Incluir, because from then on the fields belong to the new row.
    const TDateTime lVenc = p->Campo(S("DATA_VENCIMENTO"))->AsDateTime();
    const Variant lConta = p->Campo(S("FK_CONTA_CORRENTE"))->AsVariant();
    p->Incluir();
    p->Campo(S("DOCUMENTO"))->SetAsString(pDocumento);
    p->Campo(S("DATA_VENCIMENTO"))->SetAsDateTime(lVenc);
    p->Campo(S("FK_CONTA_CORRENTE"))->SetAsVariant(lConta);
    p->Campo(S("STATUS"))->SetAsInteger(ParcSt_Aberto);
    if (c && c->Campo(S("ORIGEM"))->AsInteger() == 1)
        p->Campo(S("COBRANCA_TIPO"))->Clear();
    else
        p->Campo(S("COBRANCA_TIPO"))->SetAsInteger(FTipoCobranca);
    p->Campo(S("VALOR_PARCELA"))->SetAsFloat(pValor);
    PreencherCobranca(pValor);
    p->Gravar();
}

// Raises the first instalment instead of adding a row, and does nothing when there is none.
void TOtr_ContaParcelaGerar::GeraAcrescimoPrimeiraParcela(double pValor)
{
    TMov_ContaParcela *p = FMov_ContaParcela;
    if (!p || p->DtSet()->IsEmpty())
        return;
    p->DtSet()->First();
    p->Editar();
    p->Campo(S("VALOR_PARCELA"))->SetAsFloat(p->Campo(S("VALOR_PARCELA"))->AsFloat() + pValor);
    p->Gravar();
}

// Types 0 and 1 try the order first, the others the invoice, and the second source is used when
// the first gives nothing. With type 2, no invoice and order 77 the result is PED: 77. It throws
// when neither gives a number.
QString TOtr_GetNumeroDocumento::GetNumeroDocumento(qint32 pPedidoID, qint32 pNotaID, bool pSufixo)
{
    TAbsDataBase *b = TBaseDadosPadrao::BD();
    TSysCfgGeralFinanceiro *f = Financeiro();
    const int lTipo = f ? int(f->CtaReceber()->TipoNumeroDocumento) : 0;
    const auto lPedido = [&]() -> QString {
        if (pPedidoID == 0)
            return QString();
        const std::vector<Variant> v = b->GetLookup(Variant(pPedidoID), S("ID"), S("PEDIDO"),
                                                    QStringList{S("NRO_PEDIDO"), S("SEU_NRO_PEDIDO")});
        if (v.empty())
            return QString();
        QString n = Vazio(v[0]) ? QString() : v[0].AsString();
        // Types 1 and 3 prefer SEU_NRO_PEDIDO, but fall back to NRO_PEDIDO when it is empty.
        if ((lTipo == 1 || lTipo == 3) && v.size() > 1 && !Vazio(v[1]) && !v[1].AsString().isEmpty())
            n = v[1].AsString();
        if (n.isEmpty())
            return QString();
        return pSufixo ? S("PED: ") + n : n;
    };
    const auto lNota = [&]() -> QString {
        if (pNotaID == 0)
            return QString();
        const Variant v = b->GetLookup(Variant(pNotaID), S("ID"), S("NOTA_FISCAL"), S("NRO_NOTA"));
        // An invoice without a number yet is identified by its ID, so any non-zero pNotaID gives a
        // text.
        const QString n = Vazio(v) || v.AsInteger() == 0 ? QString::number(pNotaID) : QString::number(v.AsInteger());
        return pSufixo ? S("NF: ") + n : n;
    };
    QString r = lTipo < 2 ? lPedido() : lNota();
    if (r.isEmpty())
        r = lTipo < 2 ? lNota() : lPedido();
    if (r.isEmpty())
        throw TExceptionValidacao(S("Não foi encontrado um número de documento válido!"));
    return r;
}
