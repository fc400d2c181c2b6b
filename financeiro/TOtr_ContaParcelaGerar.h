#pragma once
#include <QString>
#include <functional>

#include "DateUtils.h"
#include "TComponent.h"
#include "config/uT_SysCfgTipos.h"
#include "financeiro/uT_Financeiro.h"

class TAbsDataBase;
class TMov_ContaParcela;
class TMov_Conta;

// Builds the instalments of an account from its payment term: one per day row,
// due by counted days or on fixed days of the month (optionally moved to a
// business day), the value divided with the last instalment taking the cents,
// and the tax parts in a separate instalment or on top of the first. It posts
// the rows; the caller saves the account with them.
class TOtr_ContaParcelaGerar : public TComponent {
public:
    explicit TOtr_ContaParcelaGerar(TComponent *AOwner = nullptr);

    TMov_ContaParcela *Mov_ContaParcela() const { return FMov_ContaParcela; }
    void SetMov_ContaParcela(TMov_ContaParcela *p) { FMov_ContaParcela = p; }
    qint32 ContaCorrente() const { return FContaCorrente; }
    void SetContaCorrente(qint32 p) { FContaCorrente = p; }
    qint32 ConfiguracaoPIX() const { return FConfiguracaoPIX; }
    void SetConfiguracaoPIX(qint32 p) { FConfiguracaoPIX = p; }
    TCobrancaTipo TipoCobranca() const { return FTipoCobranca; }
    void SetTipoCobranca(TCobrancaTipo p) { FTipoCobranca = p; }
    double TaxaCartao() const { return FTaxaCartao; }
    void SetTaxaCartao(double p) { FTaxaCartao = p; }
    QString NossoNumero() const { return FNossoNumero; }
    void SetNossoNumero(const QString &p) { FNossoNumero = p; }
    double ValorST() const { return FValorST; }
    void SetValorST(double p) { FValorST = p; }
    double ValorIPI() const { return FValorIPI; }
    void SetValorIPI(double p) { FValorIPI = p; }
    double ValorFrete() const { return FValorFrete; }
    void SetValorFrete(double p) { FValorFrete = p; }
    double ValorRTC() const { return FValorRTC; }
    void SetValorRTC(double p) { FValorRTC = p; }
    std::function<void(TOtr_ContaParcelaGerar *Sender)> IWRefresh;

    // The settings the generator copied at creation; tests and callers may change them.
    TCtaReceberSubstituicaoTributaria FSubstituicaoTributaria = CtaRecST_GerarInclusoNaConta;
    TCtaPagarSubstituicaoTributaria FSubstituicaoTributariaCtPagar = CtaPagST_GerarInclusoNaConta;
    TCtaReceberInclusoFrete FCtaReceberInclusoFrete = CtaRecFrt_GerarInclusoNaPrimeiraParcela;
    TCtaReceberIpi FCtaReceberIpi = CtaRecIpi_GerarInclusoNaConta;
    TCtaReceberRTC FCtaReceberRTC = CtaRecRTC_GerarInclusoNaConta;

    // Replaces every instalment with those of the account's term.
    void GeraParcelas();
    // Appends the instalments of pValor, a separate one of pSeparado and adds pAcrescimo to the first.
    void GeraParcelas(const QString &pDocumento, double pValor, double pAcrescimo, double pSeparado);
    // One more instalment due with the first one, on its bank account.
    void GeraAcrescimoPrimeiraParcela(const QString &pDocumento, double pValor);
    // pValor added to the first instalment.
    void GeraAcrescimoPrimeiraParcela(double pValor);

    // Instalment k of N of pValor: two decimals, the last takes the difference;
    // whole amounts put the remainder on the first.
    static double CalculaValorParcela(int k, int N, double pValor, bool pInteiro);
    // The day lowered until the date exists (31 April is 30 April).
    static TDateTime DataValida(int pAno, int pMes, int pDia);
    // Due date of instalment k: E + D days for a counted term, else the day D of a month.
    TDateTime CalculaVencimento(TDateTime E, int D, int T, int k, qint32 pEmpresa, bool pDiaUtil);

private:
    TMov_Conta *Conta() const;
    void PreencherCobranca(double pValor);

    TAbsDataBase *FBaseDados = nullptr;
    TMov_ContaParcela *FMov_ContaParcela = nullptr;
    qint32 FContaCorrente = 0;
    qint32 FConfiguracaoPIX = 0;
    TCobrancaTipo FTipoCobranca = CobTp_EmCarteira;
    double FTaxaCartao = 0;
    QString FNossoNumero;
    int FUltimoDia = 0;
    TDateTime FUltimaData = 0;
    double FValorST = 0;
    double FValorIPI = 0;
    double FValorFrete = 0;
    double FValorRTC = 0;
    double FAcrescimoBoleto = 0;
    bool FTemAcrescimoBoleto = false;
};

// The document number of a receivable, from its order or invoice by TipoNumeroDocumento.
class TOtr_GetNumeroDocumento {
public:
    static QString GetNumeroDocumento(qint32 pPedidoID, qint32 pNotaID, bool pSufixo);
};
