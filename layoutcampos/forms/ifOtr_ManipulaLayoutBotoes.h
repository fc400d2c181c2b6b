#pragma once
#include "TForm.h"

class TConstrutorTela;
class TCheckBox;
class TCustomLineEdit;

// The floating toolbar of the field-layout editing mode: the selected field's
// tab order, initial value and enabled switch, and the commands. It holds no
// layout logic: each action goes back through the notifications the layout
// object assigns.
class TfOtr_ManipulaLayoutBotoes : public TForm {
    Q_OBJECT
public:
    TfOtr_ManipulaLayoutBotoes(TComponent *pOwner, bool pShowValorInicial, QWidget *pParent = nullptr);
    ~TfOtr_ManipulaLayoutBotoes() override;

    void SetComponentName(const QString &pName);
    void setTabOrder(int pOrd);
    // The box's text as a number; false when it holds none.
    bool getTabOrder(int &pOrd) const;
    void setValorInicial(const QString &pValue);
    QString getValorInicial() const;
    void setChecked(bool pValue);
    bool Checked() const;
    // The placeholder help beside the commands.
    void MostrarAjuda(bool pMostrar);
    bool AjudaVisivel() const;

    QWidget *Controle(const QString &pNome) const;

    TNotifyEvent onRemover;
    TNotifyEvent onListaRemove;
    TNotifyEvent onRestaura;
    TNotifyEvent onGravar;
    TNotifyEvent onCancelar;
    TNotifyEvent onExitTabOrder;
    TNotifyEvent onExitValorInicial;
    TNotifyEvent onEnabled;

protected:
    void changeEvent(QEvent *AEvent) override;
    void DoShow() override;

private:
    TConstrutorTela *FConstrutor = nullptr;
    TCustomLineEdit *FTabOrder = nullptr;
    TCustomLineEdit *FValorInicial = nullptr;
    TCheckBox *FEnabled = nullptr;
    QWidget *FAjuda = nullptr;
};
