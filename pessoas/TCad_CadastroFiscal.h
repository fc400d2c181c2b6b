#pragma once
#include "TBaseSistema.h"

class TDataSet;
class TField;

// The fiscal profile of a company or accountant (CADASTRO_FISCAL, one row per
// party), a child of the party entity written in its save.
class TCad_CadastroFiscal : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    // Switches on the SPED consistency checks of the save.
    bool ValidaSPED() const { return FValidaSPED; }
    void SetValidaSPED(bool pValue) { FValidaSPED = pValue; }

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    void FieldOnChange(TField *Sender) override;

    virtual void FieldGetText(TField *Sender, QString &Text, bool DisplayText);
    virtual void FieldSetText(TField *Sender, const QString &Text);
    virtual void DataSetNewRecord(TDataSet *DataSet);
    virtual void DataSetBeforePost(TDataSet *DataSet);

private:
    bool Navegando() const;
    // A fiscal group another company uses: same state and ICMS regime, else it is
    // cleared; the same activities, else a warning refusal.
    void ConferirGrupoFiscal();
    bool FValidaSPED = false;
};
