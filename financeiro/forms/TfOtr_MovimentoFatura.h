#pragma once
#include <QtGlobal>

#include "financeiro/forms/TfOtr_ParcelasConta.h"

class TMov_ContaCentroCusto;

// "Pagamento Parcelado - Fatura": the instalments of an account being billed,
// generated from its payment term and edited in the grid. It leaves with the
// rows posted once they add up to the account's original total.
class TfOtr_MovimentoFatura : public TfOtr_ParcelasConta {
    Q_OBJECT
public:
    TfOtr_MovimentoFatura(TComponent *AOwner, TMov_Conta *pMov_Conta = nullptr,
                          TMov_ContaParcela *pMov_ContaParcela = nullptr,
                          TMov_ContaCentroCusto *pMov_ContaCentroC = nullptr);
    ~TfOtr_MovimentoFatura() override;

    qint32 ContaCorrente = 0;
    int CobrancaTipo = 0;
    int CentroCustoTipo = 0;
    bool GerarBoleto = false;
    int ValidaSistema = 0;
    bool PedidoParcial = false;

    void FormShow(QObject *Sender) override;
    void Btn_RegerarParcelasClick();
    void Btn_SairClick();
    void Btn_CancelarPgtoClick();
    void Btn_GerarBoletosClick();

protected:
    void Sair() override { Btn_SairClick(); }
    void RefazerParcelas() override { Btn_RegerarParcelasClick(); }
    bool TeclaF9() override;

private:
    void GerarParcelas();
    void AtualizarTotal();
    // The boleto button: offered only where boletos can be printed, enabled for boleto instalments.
    void HabilitarBoletos();
    // The instalments against the original total, then the account saved and the screen left with mrOk.
    void FecharGravando();

    double FTotalOriginal = 0;
};
