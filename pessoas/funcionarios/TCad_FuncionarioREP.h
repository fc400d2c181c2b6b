#pragma once
#include "TBaseSistema.h"
#include "Variant.h"

class TDataSet;
class TField;

// The employee's enrolments in time clocks (REPN_USUARIO), a child of the
// employee's party entity; each row carries the operation still to send.
class TCad_FuncionarioREP : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    // The registration number to check against the clock's other employees:
    // Null takes the employee's own, 0 checks nothing.
    Variant MatriculaVerificar() const { return FMatriculaVerificar; }
    void SetMatriculaVerificar(const Variant &pValue) { FMatriculaVerificar = pValue; }

    static const QStringList &Operacoes();

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void DataSetBeforePost(TDataSet *DataSet);
    void DataSetNewRecord(TDataSet *DataSet);
    void FieldGetText(TField *Sender, QString &Text, bool DisplayText);
    void FieldSetText(TField *Sender, const QString &Text);

private:
    Variant FMatriculaVerificar = Variant(0);
};

// Another active employee with registration pMatricula enrolled in a clock shared
// by several companies (pRelogio, or any such clock when 0).
bool MatriculaEmRelogioMultiEmpresa(TAbsDataBase *pBase, qint64 pMatricula, qint32 pFuncionario, qint32 pRelogio);
