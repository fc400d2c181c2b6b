#pragma once
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>
#include "TAbsDefTabela.h"
#include "TDtSetTemp.h"

class TAbsQuery;
class TAbsDtSet;
class TAbsDataBase;

using TSendRegEvent = std::function<void(TAbsDtSet *Sender, TRegStatus pRegstatus)>;
using TNotifyDtSetEvent = std::function<void(TAbsDtSet *Sender)>;
// The master entity's value of a field, for detail rows; false when there is no
// master or it has no such field.
using TChaveMestreEvent = std::function<bool(const QString &pCampo, Variant &pValor)>;

// The record set behind every entity: one table, its defaults and automatic
// lookups, the rows of one key, and exactly its changes sent back.
class TAbsDtSet : public TDtSetTemp {
public:
    explicit TAbsDtSet(TComponent *AOwner = nullptr);
    ~TAbsDtSet() override;

    void CreateDataSet(const TAbsDefTabela &pDefTabela);
    void LoadOfDB(const std::vector<Variant> &pKeyValue) override;
    void ReLoadOfDB(const std::vector<Variant> &pKeyValue, const QString &pKeyLocation,
                    const QStringList *pSQlFieldReplace = nullptr);
    void ReloadSQLSelect(const QString &pSQL);
    // After a failure the rows, their values and their status are as before the call.
    void SendToDB();
    void FieldOnChangeDefault(TField *Sender);
    int GetCasasDecimais(const QString &pFieldName) override;

    const TAbsDefTabela &DefTabela() const { return FDefTabela; }

    TSendRegEvent OnAfterSendReg;
    // Another name for OnAfterSendReg.
    TSendRegEvent &OnSendReg = OnAfterSendReg;
    TSendRegEvent OnBeforeSendReg;
    TNotifyDtSetEvent OnBeforeCreateFields;
    // Set by the entity layer: where a detail takes its master's key.
    TChaveMestreEvent OnGetChaveMestre;

protected:
    void DoOnNewRecord() override;   // the defaults; the bulk path runs it too
    const std::type_info &TipoCargaDireta() const override { return typeid(TAbsDtSet); }

private:
    using TDtSetTemp::CreateDataSet;
    TAbsDataBase *BaseDaDefinicao() const;
    void LiberarStatements();
    // A failed load or send leaves no row half-edited.
    void CancelarLinhaAberta();
    TAbsQuery *Statement(std::unique_ptr<TAbsQuery> &pQuery, const QString &pSQL);
    void AtribuirChaves(TAbsQuery *pQuery, const std::vector<Variant> &pKeyValue);
    // Appends or updates the current row from the open select, column by column.
    void CopiarLinha(TAbsQuery *pQuery, const std::vector<std::pair<int, TField *>> &pMapa);
    std::vector<std::pair<int, TField *>> MapaColunas(TAbsQuery *pQuery) const;

    TAbsDefTabela FDefTabela;
    std::unique_ptr<TAbsQuery> FQr_Select;
    std::unique_ptr<TAbsQuery> FQr_Insert;
    std::unique_ptr<TAbsQuery> FQr_Update;
    std::unique_ptr<TAbsQuery> FQr_Delete;
    // Defaults of a new row, computed once per structure.
    std::vector<std::pair<TField *, Variant>> FPadroes;
};
