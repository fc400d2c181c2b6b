#pragma once
#include <QString>

#include "TBaseSistema.h"

class TDataSet;
class TAbsDtSet;
class TMov_ContaParcela;
class TMov_ContaCentroCusto;

// One receivable or payable (CONTA): who owes or is owed, for which company and
// payment term, its document text and the totals its instalments add up to.
// The instalment and cost-centre entities it owns are written with it by SendToDB.
class TMov_Conta : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    void FieldOnChange(TField *Sender) override;

    // The last of each owned entity, as the account's rules find them.
    TMov_ContaParcela *Parcelas() const;
    TMov_ContaCentroCusto *CentroCusto() const;
    // The rows of the cost-centre split brought in line with the instalment total.
    void AjustarCentroCusto();
    // VALOR_TOTAL and SALDO from the stored totals (receivables subtract the fee).
    void RecalcularTotais();

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;
    virtual void DataSetNewRecord(TDataSet *DataSet);
    virtual void DataSetBeforePost(TDataSet *DataSet);
    virtual void DataSetAfterEdit(TDataSet *DataSet);
    void DtSetAfterSendReg(TAbsDtSet *DataSet, int pRegStatus);
    void FieldGetText(TField *Sender, QString &Text, bool DisplayText);
    void FieldSetText(TField *Sender, const QString &Text);
    // Lookups of the party, company and term, by direction.
    virtual void RegistrarLookups();

    bool Navegando() const;
    TAbsDataBase *Base() const;
    virtual int Origem() const { return 0; }
};

class TMov_ContaReceber : public TMov_Conta {
public:
    using TMov_Conta::TMov_Conta;
    bool MostraAviso() const { return FMostraAviso; }
    void SetMostraAviso(bool p) { FMostraAviso = p; }
    qint32 EmpresaAtual() const { return FEmpresaAtual; }
    void SetEmpresaAtual(qint32 p) { FEmpresaAtual = p; }
    void ValidaCentroCustoObrigatoriedade();

protected:
    void RegistrarLookups() override;
    int Origem() const override { return 0; }

private:
    bool FMostraAviso = true;
    qint32 FEmpresaAtual = 0;
};

class TMov_ContaPagar : public TMov_Conta {
public:
    using TMov_Conta::TMov_Conta;
    bool ValidaDocumento() const { return FValidaDocumento; }
    void SetValidaDocumento(bool p) { FValidaDocumento = p; }
    double ValorST() const { return FValorST; }
    void SetValorST(double p) { FValorST = p; }
    void ValidaCentroCustoObrigatoriedade();

protected:
    void RegistrarLookups() override;
    int Origem() const override { return 1; }

private:
    bool FValidaDocumento = false;
    double FValorST = 0;
};
