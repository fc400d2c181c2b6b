#pragma once
#include <functional>
#include <vector>

#include "TAbsMemDataSet.h"

enum TOperadorMatematico { Soma = 0, Subtrai = 1 };
enum TPostEventTipo { TPostEvent_Atualizacao = 0, TPostEvent_Delete = 1 };
// The value of the "RegSt" column.
enum TRegStatus { RegSt_Browsing = 0, RegSt_Inserting = 1, RegSt_Editing = 2, RegSt_Deleting = 3 };
// Which rows are visible and how edits and deletes are recorded.
enum TDtSetStatus { DtSetSt_Browsing = 0, DtSetSt_Loading = 1, DtSetSt_Sending = 2, DtSetSt_Handling = 3 };

class TDtSetTemp;
using TCalcRegEvent = std::function<void(TOperadorMatematico pOperador)>;
using TPostRegEvent = std::function<void(TDataSet *pDataSet, const QString &pUUID, TPostEventTipo pRegStatus)>;
using TRegEvent = std::function<void(TDataSet *pDataSet)>;

// A memory record set that records, per row, whether it is unchanged, new,
// changed or deleted ("RegSt"), so its owner can send exactly its changes.
class TDtSetTemp : public TAbsMemDataSet {
public:
    static constexpr const char *CampoRegSt = "RegSt";
    static constexpr const char *CampoRegStUUID = "RegSt_UUID";

    explicit TDtSetTemp(TComponent *AOwner = nullptr);

    TDtSetStatus Status() const { return FStatus; }
    void SetStatus(TDtSetStatus pValue);
    bool ConfereLimites() const override { return FStatus == DtSetSt_Browsing && TAbsMemDataSet::ConfereLimites(); }
    // The "RegSt" of the current row.
    TRegStatus RegStatus() const;

    TCalcRegEvent OnCalcReg;
    TPostRegEvent OnPostReg;
    TRegEvent OnEmptyDataSet;
    TRegEvent OnLoadDataSet;

    void AddAfterScrollListener(TDataSetNotifyEvent pAfterScroll);
    // The record set's own after-scroll event, then the listeners.
    void ExecuteAfterScroll();
    void EmptyDataSet() override;
    virtual void LoadOfDB(const std::vector<Variant> &pKeyValue);
    // Decimal places shown for a numeric field.
    virtual int GetCasasDecimais(const QString &pFieldName);

protected:
    // The bulk path runs DoOnNewRecord; the other steps only matter with the
    // listeners and row events that EventosPorLinha reports.
    const std::type_info &TipoCargaDireta() const override { return typeid(TDtSetTemp); }
    bool EventosPorLinha() const override;
    void DoOnNewRecord() override;
    void DoBeforeEdit() override;
    void DoAfterEdit() override;
    void DoBeforeDelete() override;
    void InternalDelete() override;
    void DoAfterPost() override;
    void DoBeforeCancel() override;
    void DoAfterCancel() override;
    void DoAfterScroll() override;
    void DoAfterOpen() override;

private:
    TField *CampoStatus() const;

    TDtSetStatus FStatus = DtSetSt_Browsing;
    std::vector<TDataSetNotifyEvent> FAfterScrollListener;
    TDataSetState vDtSetStatusBeforeCancel = dsInactive;
    bool FCalcRegDesligado = false;
};
