#pragma once
#include <QPointer>
#include <functional>

#include "bPZ_Interface.h"
#include "cxControles.h"

class QCalendarWidget;
class QPushButton;
class TCustomLineEdit;

// The calendar icon at a date edit's right end: a month calendar drops beside
// the edit and the chosen date is written into it (the bound field for a data edit).
class T_LinkCalendarLabel : public TcxLabel, public TLinkIcone {
    Q_OBJECT
public:
    explicit T_LinkCalendarLabel(TComponent *AOwner);
    TComponent *ParentEdit() const { return FParentEdit; }
    void SetParentEdit(TCustomLineEdit *pEdit);
    bool ExibeBotaoParametros() const { return FExibeBotaoParametros; }
    void SetExibeBotaoParametros(bool pValor) { FExibeBotaoParametros = pValor; }
    void AtualizarIconePesquisaPadrao();
    static void SetOnAbrirParametros(const TNotifyEvent &pValor);
    QCalendarWidget *Calendar();
    // The icon's click: opens the calendar on the edit's date (today when empty).
    void AbrirCalendario();
    // The calendar's choice: written into the edit, the calendar closes.
    void DataEscolhida(const QDate &pData);

    TPosicaoLinkIcone PosicaoLinkIcone() const override { return plCalendario; }
    QWidget *ControleDecorado() const override;

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    QCalendarWidget *FCalendar = nullptr;
    QPushButton *FParameterButton = nullptr;
    QPointer<TCustomLineEdit> FParentEdit;
    bool FExibeBotaoParametros = false;
    QString FIconePesquisaPadrao;
    QString FTextoBotaoParametros = QStringLiteral("Parâmetros");
};

// The phone icon of a phone edit: a number picked from the operator's contacts,
// completed with the company's area code. Contacts come from the messaging
// services; until those register (Contatos), no phone icon is made.
class T_LinkPhoneLabel : public TcxLabel, public TLinkIcone {
    Q_OBJECT
public:
    explicit T_LinkPhoneLabel(TComponent *AOwner);
    TComponent *ParentEdit() const { return FParentEdit; }
    void SetParentEdit(TCustomLineEdit *pEdit);
    void ShowPesquisa(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
    void EscolherTelefone();
    // The digits of the chosen contact's number; empty when none was chosen.
    static std::function<QString()> &Contatos();
    // A number without area code takes the default company's main-address one.
    static QString ComDDD(const QString &pNumero);

    TPosicaoLinkIcone PosicaoLinkIcone() const override { return plCalendario; }
    QWidget *ControleDecorado() const override;

private:
    QPointer<TCustomLineEdit> FParentEdit;
};
