#pragma once
#include <QtGlobal>

#include "notafiscal/forms/TfMov_NotaFiscalItemDetalhe.h"

class TMov_NotaFiscalItemArmamentos;

// "Detalhamento Especifico de Armamentos": the weapons of the current invoice
// item, one row each, edited one at a time. What is posted stays in the detail
// entity and reaches the database with the invoice.
class TfMov_NotaFiscalItemArmamentos : public TfMov_NotaFiscalItemDetalhe {
    Q_OBJECT
public:
    // The entity is the current item's weapons (created with the item entity as
    // owner); opened by name without one, it shows an empty invoice of its own.
    explicit TfMov_NotaFiscalItemArmamentos(TComponent *aOwner,
                                            TMov_NotaFiscalItemArmamentos *pMov_NotaFiscalItemArmamentos = nullptr);

    qint32 NotaFiscalID() const { return FNotaFiscalID; }
    void SetNotaFiscalID(qint32 p) { FNotaFiscalID = p; }

    void FormShow(QObject *Sender) override;
    // Leaving a weapon in edit is asked; "no" keeps the form and the edit.
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    void Btn_NovoClick();
    void Btn_EditarClick();
    void Btn_ExcluirClick();
    void Btn_GravarClick();
    void Btn_CancelarClick();
    void Btn_ConcluirClick();

private:
    void HabilitaEdicao(bool pEdicao);
    bool TemLinha() const;

    TMov_NotaFiscalItemArmamentos *FMovNotaFiscalItemArmamentos;
    qint32 FNotaFiscalID = 0;
};
