#pragma once
#include <QString>
#include <QStringList>

#include "TBaseSistema.h"

class TDataSet;
class TField;

// A time-clock schedule: weekly (one row per weekday) or by shift (one row per
// date), with its tolerances and hour-bank choices. The day rows are its children.
class TCad_REPHorario : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void FieldGetText(TField *Sender, QString &Text, bool DisplayText);
    virtual void FieldSetText(TField *Sender, const QString &Text);
    virtual void FieldChange(TField *Sender);
    virtual void DataSetBeforePost(TDataSet *DataSet);
    virtual void DataSetNewRecord(TDataSet *DataSet);
};

// What the weekly and the shift rows share: six punches (a day part of 1 marks
// a punch after midnight, 0 is no punch), their order check and the day's hours.
class TCad_REPHorarioDiaBase : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    // While true, rows are not inserted by the operator (only edited).
    bool BloqueiaInsert() const { return FBloqueiaInsert; }
    void SetBloqueiaInsert(bool pValue) { FBloqueiaInsert = pValue; }

    // The punch one day later, or back to its time of day; the row is posted.
    void AdicionarData(TField *Sender);
    void RemoverData(TField *Sender);
    // Moves pField to the next day when the punch before it is later (asks first).
    void setDiaSeguinte(const QString &pField);
    void ValidarPeriodo();
    void CalcularCargaHoraria();

    static const QStringList &Batidas();
    static const QStringList &DiasDaSemana();

protected:
    void CreateDtSet() override;
    void CreateAfter() override;
    virtual void FieldGetText(TField *Sender, QString &Text, bool DisplayText);
    virtual void FieldSetText(TField *Sender, const QString &Text);
    virtual void DataSetBeforeInsert(TDataSet *DataSet);
    virtual void DataSetNewRecord(TDataSet *DataSet);
    virtual void HorarioChange(TField *Sender);
    bool Navegando() const;

    bool FBloqueiaInsert = false;
};

class TCad_REPHorarioDias : public TCad_REPHorarioDiaBase {
public:
    using TCad_REPHorarioDiaBase::TCad_REPHorarioDiaBase;

    // Seven rows, Sunday to Saturday, every punch 00:00.
    void IncluirPadrao();

protected:
    void CreateBefore() override;
    void DataSetBeforeInsert(TDataSet *DataSet) override;
};

class TCad_REPHorarioGrade : public TCad_REPHorarioDiaBase {
public:
    using TCad_REPHorarioDiaBase::TCad_REPHorarioDiaBase;

    void LimparHorarios();
    // Only the rows of that year and month (0: any).
    void Filtrar(int pAno, int pMes);
    void LimpaFiltrar();

    static const QStringList &TiposTurno();

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    void FieldGetText(TField *Sender, QString &Text, bool DisplayText) override;
    void FieldSetText(TField *Sender, const QString &Text) override;
    void HorarioChange(TField *Sender) override;

private:
    QString FFiltraPadrao;
};
