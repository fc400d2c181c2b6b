#pragma once
#include "StdCtrls.h"

// Asks whether an invoice goes, and with it its order and its receivable:
// "Sim" (1) or "Não" (2), with both boxes clear every time it opens.
class TfOtr_Confirmacao : public TForm {
    Q_OBJECT
public:
    explicit TfOtr_Confirmacao(TComponent *AOwner);

    TLabel *Lbl_Mensagem = nullptr;
    TCheckBox *chk_Pedido = nullptr;
    TCheckBox *chk_Conta = nullptr;
    TButton *Btn_Confirmar = nullptr;
    TButton *Btn_Cancel = nullptr;

protected:
    void DoShow() override;
};
