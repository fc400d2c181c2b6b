#pragma once
#include <QtGlobal>
#include <memory>

#include "TBase.h"

class TAbsQuery;

// The register of invoices for the São Paulo REDF: one row per invoice and
// status it reached, for order types that print invoices. Works in the owner's
// transaction, so a save or conversion that rolls back takes the row with it.
class TOtr_NotaFiscalRedf : public TBase {
public:
    explicit TOtr_NotaFiscalRedf(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);
    ~TOtr_NotaFiscalRedf() override;

    void Execute(qint32 pNotaFiscalId);

private:
    std::unique_ptr<TAbsQuery> FSQLNotaFiscalRedfIns;
};
