#pragma once
#include <QList>
#include <QRect>

#include "StdCtrls.h"

class QTimer;

// The toast of the new touch screens: a white rounded card with a coloured bar
// and a close cross. A hidden one is shown again for the next notice.
class Tf_ToastFMX : public TForm {
    Q_OBJECT
public:
    explicit Tf_ToastFMX(TComponent *AOwner);
    ~Tf_ToastFMX() override;

    // The first hidden toast, or a new one.
    static Tf_ToastFMX *GetInstance();
    void SetAviso(const QString &pAviso, int pTimer);
    void Fechar();

    // The top of a new toast on work area R, clear of the visible toasts' tops.
    static int TopoLivre(const QRect &R, int pAltura, const QList<int> &pOutrosTopos);

    QTimer *Timer() const { return FTimer; }
    QWidget *Rec_Background = nullptr;
    QWidget *Rec_Lateral = nullptr;
    TLabel *Txt_Mensagem = nullptr;
    TLabel *Txt_Fechar = nullptr;

protected:
    void DoShow() override;
    void closeEvent(QCloseEvent *AEvent) override;

private:
    void Tique();

    QTimer *FTimer = nullptr;
    bool FContadorBaixado = false;
    static inline QList<Tf_ToastFMX *> FToasts;
};
