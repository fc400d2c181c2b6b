#pragma once
#include <span>

#include "financeiro/TMov_Conta.h"
#include "financeiro/TMov_ContaParcela.h"
#include "uT_Modal.h"
#include "ui/cadastro/TDescricaoTela.h"

// What the two instalment dialogs share: their rows built into a command bar
// ("Pn_Comandos"), a header ("Pn_Cabecalho"), the pages ("PgCtrl_Principal") and
// the totals at the foot ("Pn_Valores"), over the account (the main source) and
// its instalments ("FParcelas"); Esc and F10 go to the screen's own actions.
class TfOtr_ParcelasConta : public TModal {
    Q_OBJECT
public:
    ~TfOtr_ParcelasConta() override;
    TMov_Conta *Conta() const { return FConta; }
    TMov_ContaParcela *Parcelas() const { return FParcelas; }
    QWidget *Controle(const QString &pNome) const;

protected:
    // Without an account or instalments the screen makes its own: a payable with pPagar, else a receivable.
    TfOtr_ParcelasConta(TComponent *AOwner, TMov_Conta *pConta, TMov_ContaParcela *pParcelas,
                        std::span<const TControleTela> pControles, bool pPagar);
    // A button row's click.
    void AoClicar(const char *pBotao, std::function<void()> pAcao);
    virtual void Sair() = 0;
    virtual void RefazerParcelas() = 0;
    // The instalments made by the generator the screen set up; row events of the
    // screen are held meanwhile.
    void Gerar(class TOtr_ContaParcelaGerar &pGerador);
    bool Gerando() const { return FGerando; }

    TMov_Conta *FConta = nullptr;
    TMov_ContaParcela *FParcelas = nullptr;

private:
    TConstrutorTela *FConstrutor = nullptr;
    bool FGerando = false;
};
