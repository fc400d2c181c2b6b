#pragma once
#include "uT_Modal.h"

class TButton;

// "Aguardando Login...": shown while the operator consents in the browser; it
// closes with OK when the authorisation code arrives, with Cancel from its
// button or after five minutes without an answer.
class TfOtr_GoogleAPILoginCallBack : public TModal {
    Q_OBJECT
public:
    explicit TfOtr_GoogleAPILoginCallBack(TComponent *AOwner);
    void CallBackLogin();

    TButton *Btn_Cancelar = nullptr;
    static constexpr int cEsperaMs = 5 * 60 * 1000;
};
