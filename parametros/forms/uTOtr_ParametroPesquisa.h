#pragma once
#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "TComponent.h"
#include "TParamPesq.h"
#include "enums/TAbaTipo.h"

using ArrayRecord = QList<TParamPesq>;

// The parameters a parameter screen shows: searched by name or help text
// (TfOtr_ParametroPesquisa), their help shown from the help buttons, and a
// chosen one located: its pages selected, outer first, and the control
// flashed red for five seconds.
class TOtr_ParametroPesquisa : public TComponent {
public:
    using TComponent::TComponent;

    void AddParametro(const QString &pLblCaption, QWidget *pComponent, const QString &pSpeedButtonName,
                      const QString &pSpeedButtonTitle, const QString &pSpeedButtonText, const QString &pCaminho,
                      TAbaTipo pAbaTipo);
    ArrayRecord RetornaRecord() const { return FRecParametros; }
    // Selects the pages of pForm that hold pComponent and starts its highlight.
    void EncontraComponent(QWidget *pComponent, QWidget *pForm);
    // A help button's click: its entries' help texts, in registry order.
    void ShowParametroHelp(QObject *pObject);

    // How long a located control stays red.
    static int &DuracaoDestaque();

private:
    ArrayRecord FRecParametros;
};

// Paints a located control red and restores it when the time is up. It runs on
// the GUI thread with a timer rather than a sleeping thread: the screen stays
// free, and a control closed meanwhile is simply skipped.
class TThreadTrocaCor : public QObject {
    Q_OBJECT
public:
    static TThreadTrocaCor *CriaThread(QWidget *pComponent);

private:
    explicit TThreadTrocaCor(QWidget *pComponent);
    void Destacar();
    void Restaurar();

    QPointer<QWidget> FComponent;
};
