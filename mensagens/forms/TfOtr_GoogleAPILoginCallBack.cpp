#include "mensagens/forms/TfOtr_GoogleAPILoginCallBack.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include "Auxiliares.h"
#include "StdCtrls.h"

TfOtr_GoogleAPILoginCallBack::TfOtr_GoogleAPILoginCallBack(TComponent *AOwner) : TModal(AOwner)
{
    SetName(S("fOtr_GoogleAPILoginCallBack"));
    SetCaption(S("Aguardando Login..."));
    SetKeyPreview(true);
    auto *l = new QVBoxLayout(this);
    auto *lTexto = new QLabel(S("Aguardando Login..."), this);
    lTexto->setObjectName(S("Lbl_Aguardando"));
    lTexto->setAlignment(Qt::AlignCenter);
    l->addWidget(lTexto);
    // An activity indicator: a bar without an end.
    auto *lAtividade = new QProgressBar(this);
    lAtividade->setObjectName(S("ActInd_Aguardando"));
    lAtividade->setRange(0, 0);
    lAtividade->setTextVisible(false);
    l->addWidget(lAtividade);
    Btn_Cancelar = new TButton(this);
    Btn_Cancelar->SetName(S("Btn_Cancelar"));
    Btn_Cancelar->SetCaption(S("Cancelar"));
    Btn_Cancelar->OnClick = [this](QObject *) { SetModalResult(mrCancel); };
    auto *b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(Btn_Cancelar);
    b->addStretch();
    l->addLayout(b);
    setMinimumWidth(320);
    OnShow = [this](QObject *) { Btn_Cancelar->setFocus(); };
    OnKeyDown = [this](QObject *, int &Key, Qt::KeyboardModifiers) {
        if (Key == Qt::Key_Escape) {
            Key = 0;
            SetModalResult(mrCancel);
        }
    };
    QTimer::singleShot(cEsperaMs, this, [this] { SetModalResult(mrCancel); });
}

void TfOtr_GoogleAPILoginCallBack::CallBackLogin()
{
    SetModalResult(mrOk);
}
