#pragma once
#include <memory>
#include "TBaseSistema.h"

class TDataSet;

// A detail of another entity that holds the rows of all the master's records but
// shows only those of the master's current row: when the master scrolls the
// detail follows, and a new detail row takes the master's key (a master without
// one gets it from its generator first). Create it with its master as owner.
class TBaseSistemaTerceiroNivel : public TBaseSistema {
public:
    explicit TBaseSistemaTerceiroNivel(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);
    ~TBaseSistemaTerceiroNivel() override;

    // The filter is applied again afterwards, also when they fail.
    void LoadFromDB(const std::vector<Variant> &pKeyValue) override;
    void SendToDB() override;

    // The handlers act only while the detail's data set is browsing.
    virtual void MasterAfterScroll(TDataSet *DataSet);
    virtual void DtSetBeforeInsert(TDataSet *DataSet);
    virtual void DtSetNewRecord(TDataSet *DataSet);
    virtual void DtSetAfterDelete(TDataSet *DataSet);

    TBaseSistema *Master() const;

protected:
    void CreateAfter() override;

private:
    bool Navegando() const;
    void Refiltrar();
    void RefiltrarSemErro();
    // The master's data set keeps the listener; it must not call a freed detail.
    std::shared_ptr<bool> FVivo = std::make_shared<bool>(true);
};
