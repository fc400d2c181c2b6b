#pragma once
#include <QtGlobal>

#include "financeiro/TMov_Conta.h"
#include "financeiro/TMov_ContaParcela.h"
#include "uT_Modal.h"
#include "ui/cadastro/TDescricaoTela.h"

class TMov_ContaCentroCusto;
class TButton;

// "Pagamento Parcelado - Fatura": the instalments of an account being billed,
// generated from its payment term and edited in the grid. It leaves with the
// rows posted once they add up to the account's original total.
class TfOtr_MovimentoFatura : public TModal {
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

    TMov_Conta *Conta() const { return FConta; }
    TMov_ContaParcela *Parcelas() const { return FParcelas; }
    QWidget *Controle(const QString &pNome) const;

    void FormShow(QObject *Sender) override;
    void Btn_RegerarParcelasClick();
    void Btn_SairClick();
    void Btn_CancelarPgtoClick();

private:
    void GerarParcelas();
    void AtualizarTotal();

    TMov_Conta *FConta = nullptr;
    TMov_ContaParcela *FParcelas = nullptr;
    double FTotalOriginal = 0;
    bool FGerando = false;
    TConstrutorTela *FConstrutor = nullptr;
};
