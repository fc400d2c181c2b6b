#pragma once
#include <functional>

#include "DateUtils.h"
#include "Variant.h"
#include "cobranca/uTSel_ContaBoletoInstrucao.h"
#include "uT_Modal.h"

class QComboBox;
class QLineEdit;
class QWidget;

// "Instrução": the instruction kinds an instalment may receive, and the value of the one
// chosen (discount, abatement, new due date or protest days) in its own panel.
class TfOtr_ContaBoletoInstrucao : public TModal {
    Q_OBJECT
public:
    explicit TfOtr_ContaBoletoInstrucao(TComponent *AOwner);

    TInstrucaoType FInstrucoes = 0;
    Variant FValue = Variant::Null();
    // The database server's clock, against which a new due date must be later (tests set it).
    static std::function<TDateTime()> &Agora();

    void CmbBox_TipoChange();
    void Btn_ExecutarClick();
    void Btn_CancelarClick();
    QComboBox *CmbBox_Tipo() const { return FTipo; }

protected:
    void DoShow() override;

private:
    QComboBox *FTipo;
    QWidget *FAbatimento, *FDesconto, *FVencimento, *FProtesto;
    QLineEdit *FEdAbatimento, *FEdDesconto, *FEdVencimento, *FEdProtesto;
};

class TInstrucaoExecute {
public:
    TInstrucaoExecute() = delete;
    // The dialog over pOpcoes: the chosen kind and its value, or kind 255.
    static TResultInstrucao Execute(TInstrucaoType pOpcoes);
};
