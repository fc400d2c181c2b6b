#pragma once
#include "financeiro/forms/TfOtr_ParcelasConta.h"

class TMov_ContaPagar;

// "Duplicatas Geradas": the instalments of a payable (from a supplier's NF-e),
// regenerated on showing unless the caller keeps them, made again with another
// term and current account by F10 and edited in the grid. "Sair" leaves with
// mrOk, "Cancelar Duplicatas." with mrAbort.
class TfOtr_GeraDuplicata : public TfOtr_ParcelasConta {
    Q_OBJECT
public:
    TfOtr_GeraDuplicata(TComponent *AOwner, TMov_ContaPagar *pMov_ContaPagar = nullptr,
                        TMov_ContaParcela *pMov_ContaParcela = nullptr);
    bool RegeraParcelas = true;

    void FormShow(QObject *Sender) override;
    void Btn_RegerarParcelasClick();

protected:
    void Sair() override;
    // Leaves with pResultado once the cost centres allow it.
    void Fechar(TModalResult pResultado);
    void RefazerParcelas() override { Btn_RegerarParcelasClick(); }
};
