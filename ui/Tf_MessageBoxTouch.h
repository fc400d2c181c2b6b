#pragma once
#include <QPointer>

#include "StdCtrls.h"
#include "uT_Modal.h"

// The yes/no box of the classic touch screens: large "Não" and "Sim" buttons
// answering 7 and 6. One instance serves the whole run; a long text makes it
// taller and it keeps that height. A question asked while that instance shows
// (from a timer, a nested handler) gets a box of its own, freed once answered.
class Tf_MessageBoxTouch : public TModal {
    Q_OBJECT
public:
    explicit Tf_MessageBoxTouch(TComponent *AOwner);

    static Tf_MessageBoxTouch *GetInstance();
    int SetMessageBox(const QString &pText, const QString &pCaption);

    TPanel *sPanel1 = nullptr;
    TLabel *Lbl_Mensagem = nullptr;
    TPanel *RzPanel1 = nullptr;
    TLabel *sImage1 = nullptr;
    TPanel *RzPanel2 = nullptr;
    TSpeedButton *Btn_Nao = nullptr;
    TSpeedButton *Btn_Sim = nullptr;

private:
    static inline QPointer<Tf_MessageBoxTouch> FInstancia;
    bool FAvulso = false;
};
