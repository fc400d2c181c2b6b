#pragma once
#include "TBase.h"
#include "financeiro/uT_Financeiro.h"

class TAbsSQL;
class TAbsQuery;

// Stores the settlement state of one instalment and adds the differences to its
// account's totals, so the totals follow the instalments. The stored row is read
// with a row lock in the caller's transaction (waiting while another workstation
// holds it): two workstations settling one instalment can never both add a
// difference computed from the same old row. When the caller tells what its
// screen loaded (SetCarregado), a row that no longer holds it is refused:
// the new amounts were worked out from what another workstation has replaced.
class TOtr_ContaBaixar : public TBase {
public:
    explicit TOtr_ContaBaixar(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);
    ~TOtr_ContaBaixar() override;

    TField *Campo(const QString &pFieldName) override;

    void SetContaID(qint32 p) { FContaID = p; }
    void SetContaParcelaID(qint32 p) { FContaParcelaID = p; }
    double ValorParcela() const { return FValorParcela; }
    void SetValorParcela(double p) { FValorParcela = p; }
    void SetValorPago(double p) { FValorPago = p; }
    void SetValorPagoVinculado(double p) { FValorPagoVinculado = p; }
    void SetDesconto(double p) { FDesconto = p; }
    void SetDescontoVinculado(double p) { FDescontoVinculado = p; }
    void SetMulta(double p) { FMulta = p; }
    void SetJuros(double p) { FJuros = p; }
    double Acrescimo() const { return FAcrescimo; }
    void SetAcrescimo(double p) { FAcrescimo = p; }
    void SetAcrescimoVinculado(double p) { FAcrescimoVinculado = p; }
    double TaxaFinanceira() const { return FTaxaFinanceira; }
    void SetTaxaFinanceira(double p) { FTaxaFinanceira = p; }
    void SetTaxaFinanceiraBc(double p) { FTaxaFinanceiraBc = p; }
    qint32 DiasAtraso() const { return FDiasAtraso; }
    void SetDiasAtraso(qint32 p) { FDiasAtraso = p; }
    void SetTipoPagto(int p) { FTipoPagto = p; }
    // What the screen read of the instalment before the operator settled it.
    struct TCarregado {
        double Pago = 0, Desconto = 0, Multa = 0, Juros = 0, Acrescimo = 0, Taxa = 0;
        int Status = 0;
    };
    void SetCarregado(const TCarregado &p)
    {
        FCarregado = p;
        FComCarregado = true;
    }
    static QString TextoAlteradaEmOutraEstacao();
    // How long a row held by another workstation is waited for, in milliseconds.
    static int EsperaPelaParcela;

    void LimpaCampos();
    void Execute();

private:
    qint32 FContaID = 0;
    qint32 FContaParcelaID = 0;
    double FValorParcela = 0;
    double FValorPago = 0;
    double FValorPagoVinculado = 0;
    double FDesconto = 0;
    double FDescontoVinculado = 0;
    double FMulta = 0;
    double FJuros = 0;
    double FAcrescimo = 0;
    double FAcrescimoVinculado = 0;
    double FTaxaFinanceira = 0;
    double FTaxaFinanceiraBc = 0;
    qint32 FDiasAtraso = 0;
    int FTipoPagto = TpPgto_Nenhum;
    TCarregado FCarregado;
    bool FComCarregado = false;
    TAbsQuery *FPesqSQL = nullptr;
    TAbsSQL *FUpSQL = nullptr;
    TAbsSQL *FUpConta = nullptr;
};
