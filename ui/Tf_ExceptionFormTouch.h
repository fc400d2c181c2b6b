#pragma once
#include <QPointer>
#include <exception>

#include "StdCtrls.h"
#include "uT_Modal.h"

// The exception and notice window of the classic touch screens: subtitle,
// memo in the kind's colour and a large "Fechar".
class Tf_ExceptionFormTouch : public TModal {
    Q_OBJECT
public:
    explicit Tf_ExceptionFormTouch(TComponent *AOwner);

    static Tf_ExceptionFormTouch *GetInstance();
    void SetException(const std::exception &pException);
    void SetAviso(const QString &pAviso, const QString &pTitulo);

    TPanel *sPanel1 = nullptr;
    TLabel *Lbl_Subtitulo = nullptr;
    TMemo *Mm_Mensagem = nullptr;
    TSpeedButton *Btn_Fechar = nullptr;

private:
    void Mostrar(const QString &pTitulo, const QString &pSubtitulo, const QString &pTexto);

    static inline QPointer<Tf_ExceptionFormTouch> FInstancia;
};
