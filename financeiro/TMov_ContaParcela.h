#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "DateUtils.h"

#include "TBaseSistema.h"
#include "TDtSetTemp.h"

class TDataSet;
class TAbsDtSet;
class TMov_Conta;

// Asks the operator for a text (caption, prompt, value in and out); false when he gives up.
using TPedirTexto = std::function<bool(const QString &pTitulo, const QString &pPergunta, QString &pValor)>;

// The instalments of one account (CONTA_PARCELA): net value and balance of each
// row, the checks on what is typed, and the account's running totals, kept equal
// to the sums of the rows as rows are edited, posted and deleted.
class TMov_ContaParcela : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    void FieldOnChange(TField *Sender) override;

    double SomaParcelas();
    double SomaAcrescimo();
    double SomaTaxaFinanceira();
    void ValidaTaxaFinanceira();
    // Moves the current row into CONTA_PARCELA_CANCELADA with who, when and why,
    // in one transaction: a refused step writes nothing.
    void CancelaParcela();

    // The justification dialog of the cancellation (and the bank warning); without
    // one the cancellation counts as given up.
    TPedirTexto OnPedirTexto;

    TMov_Conta *Conta() const;

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;
    virtual void DataSetNewRecord(TDataSet *DataSet);
    virtual void DataSetBeforePost(TDataSet *DataSet);
    virtual void DtSetCalcReg(bool pRemover);
    void DtSetAfterSendReg(TAbsDtSet *DataSet, int pRegStatus);
    void FieldGetText(TField *Sender, QString &Text, bool DisplayText);
    void FieldSetText(TField *Sender, const QString &Text);

private:
    double Soma(const char *pCampo);
    bool FRestaurando = false;
};

// Instalments cancelled out of an account (CONTA_PARCELA_CANCELADA), and their reactivation.
class TMov_ContaParcela_Cancelada : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;
    // Moves the current row back into CONTA_PARCELA as a new instalment, in one
    // transaction: it is never left on both sides nor lost.
    void AtivarParcela();

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;
};

// The columns a cancellation and a reactivation carry across.
extern const char *const kParcelaCamposCopiados[];

// The unpaid instalments of an account being renegotiated: value, discount and
// increment (also as percentages of the value) and due dates changed in place,
// the account's nominal total following the values; no row can be added.
class TMov_ContaParcela_Renegociacao : public TMov_ContaParcela {
public:
    using TMov_ContaParcela::TMov_ContaParcela;

    QStringList Log;

    // A due-date change waiting to go to the bank.
    struct TRecAlteracoes {
        qint32 Id = 0;
        TDateTime Data = 0;
    };
    const QList<TRecAlteracoes> &ListaAlteracoes() const { return FListaAlteracoes; }

    void FieldOnChange(TField *Sender) override;
    // Before the account is sent: a web-service boleto's new due date is held back
    // from the table (the bank writes it once it confirms) and kept to be sent.
    void ValidarRegistroBoletoWs();
    // After the account was saved: each held change to the bank; the refusals and
    // failures are shown together in the log window.
    void EnviarRegistrosBoletoWs();

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;
    void DataSetBeforePost(TDataSet *DataSet) override;
    void DtSetCalcReg(bool pRemover) override;

private:
    bool FAjustando = false;
    QList<TRecAlteracoes> FListaAlteracoes;
};
