#pragma once
#include <QString>
#include <functional>

#include "pessoas/TCad_Cadastro.h"
#include "pessoas/TCns_Cadastro.h"

// An employee: a party with CHK_FUNCIONARIO 'S', its company shown by trade name
// (active companies only), and after each save the time-clock change log of what
// the clocks had, when the clock was used in the last six months.
class TCad_Funcionario : public TCad_Cadastro {
public:
    using TCad_Cadastro::TCad_Cadastro;

    // Raised with the new FK_EMPRESA whenever the company's name changes.
    std::function<void(qint32)> OnEmpresaChange;

    // The clock's snapshot as the running save has it, and as last committed
    // (empty when the party was never committed).
    QString GetJsonAtual();
    QString GetJsonAnterior();
    static QString HashJson(const QString &pJson);
    // The employee was sent to a time clock (a REPN_USUARIO row not yet to include):
    // PIS and registration stay as the clock has them.
    bool EnviadoAoRelogio();

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    void FieldChange(TField *Sender) override;
    void FieldGetText(TField *Sender, QString &Text, bool DisplayText) override;
    void FieldSetText(TField *Sender, const QString &Text) override;
    void DataSetNewRecord(TDataSet *DataSet) override;
    void DataSetBeforePost(TDataSet *DataSet) override;
    virtual void AfterSendDB();

private:
    QString Snapshot(TAbsTransaction *pTrans, bool pSemCadastroVazio);
};

// The employment record: one CADASTRO_FUNCIONARIO row, a child of the employee.
class TCad_CadastroFuncionario : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    // When false the PIS check digits are not verified.
    bool ValidaPis() const { return FValidaPis; }
    void SetValidaPis(bool pValue) { FValidaPis = pValue; }

    // For screens that change the employee's company: a place of work of another company goes.
    void LimparEndPrestacaoServico(qint32 pEmpresaID);
    // Another employment row holds the same mobile punch code.
    bool ExisteCodigoBatidaMobile();

    static const QStringList &TextosPontoMobile();

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    void FieldOnChange(TField *Sender) override;
    virtual void DataSetBeforePost(TDataSet *DataSet);
    virtual void FieldSetText(TField *Sender, const QString &Text);
    virtual void FieldGetText(TField *Sender, QString &Text, bool DisplayText);

private:
    bool Navegando() const;
    TCad_Cadastro *Dono() const;
    void ValidarMatricula(TDataSet *d);
    void ValidarPis(TDataSet *d);

    bool FValidaPis = true;
};

// The employee search: employees only unless FFiltro; Empresa limits to one
// company (or none set); TpVendedor to internal (0) or external (1) sellers.
class TCns_Funcionario : public TCns_Cadastro {
public:
    using TCns_Cadastro::TCns_Cadastro;

    qint32 FEmpresa = 0;
    int FTpVendedor = 255;
    bool FFiltro = false;

    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    // EMPRESA besides the party filters.
    void DefinirFiltro(const QString &pFiltro, const QString &pValor) override;
};
