#pragma once
#include <QPointer>
#include <QRect>

#include "StdCtrls.h"

class QTimer;

// A short notice near the bottom of the screen that takes no focus and goes by
// itself (6 s unless told otherwise). Each new toast stacks 50 pixels above the
// ones still counted.
class Tf_Toast : public TForm {
    Q_OBJECT
public:
    explicit Tf_Toast(TComponent *AOwner);
    ~Tf_Toast() override;

    // Counts one more active toast and makes a new one (never reuses one).
    static Tf_Toast *GetInstance();
    void SetAviso(const QString &pAviso, int pTimer);

    static int Ativos() { return FAtivos; }
    static void ZerarAtivos() { FAtivos = 0; }
    // Where a toast sits on a monitor when pAtivos toasts are counted.
    static QRect Geometria(const QRect &pMonitor, int pAtivos);
    // The text's points on a monitor of that width (0: the designed size).
    static int PontosTexto(int pLarguraMonitor);

    QTimer *Timer() const { return FTimer; }
    TLabel *Lbl_IconeTitulo = nullptr;
    TLabel *Lbl_Mensagem = nullptr;
    TLabel *Lbl_IconeFechar = nullptr;
    QList<TPanel *> Barras;

protected:
    void DoShow() override;

private:
    void Tique();

    QTimer *FTimer = nullptr;
    int FPontosDesenhados = 12;
    static inline int FAtivos = 0;
};
