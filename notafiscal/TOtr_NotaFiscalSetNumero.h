#pragma once
#include <QStringList>
#include <QtGlobal>
#include <memory>

#include "TBase.h"

class TAbsQuery;

// Gives a batch of invoices their series and number and marks them printed:
// the model of each picks the counter (01 and 55 the normal one, 65 the NFC-e
// one). All invoice rows of the batch are written in one transaction; numbers
// already handed out for a batch that fails stay used.
class TOtr_NotaFiscalSetNumero : public TBase {
public:
    explicit TOtr_NotaFiscalSetNumero(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);
    ~TOtr_NotaFiscalSetNumero() override;

    // 0 is ignored; the same id twice is numbered twice.
    void Add(qint32 pNotaId);
    void Clear() { FNotasId.clear(); }
    const QStringList &NotasId() const { return FNotasId; }

    // Only waiting invoices (status 0) are numbered: one numbered meanwhile by
    // another workstation is refused before its number is spent.
    void Execute();
    void ExecuteScan();
    // How long an invoice another workstation holds is waited for, in milliseconds.
    static int EsperaPelaNota;

private:
    void ExecuteNotas(bool pScan);

    QStringList FNotasId;
    std::unique_ptr<TAbsQuery> FSQLNotaFiscalUpd;
};
