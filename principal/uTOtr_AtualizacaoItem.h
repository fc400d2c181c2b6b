#pragma once
#include <QString>
#include <functional>
#include <memory>

#include "TAbsDataBase.h"
#include "TComponent.h"

class QObject;
class TAbsMemDataSet;
class TAbsTransaction;
class TDataSource;
class TField;

using TEventoAtualizaInterface = std::function<void()>;

// Data a screen shows that takes a while to load. The item knows one SELECT; the
// serial queue runs it on a worker into FDataSetVirtual, and the rows are then
// copied into FDataSet, which the screen shows, on the GUI thread. Create it
// with TComponent::Create; it must outlive its turn in the queue.
class TOtr_AtualizacaoItem : public TComponent {
public:
    explicit TOtr_AtualizacaoItem(TComponent *AOwner = nullptr);
    ~TOtr_AtualizacaoItem() override;

    // The default connection and a transaction of it, the company settings and
    // both record sets with the statement's columns, opened empty. Concrete items
    // call it first, then adjust their fields through Campo.
    void AfterConstruction() override;

    // Queues the load on the process's serial queue and returns at once.
    void Atualizar();
    // The load itself; only the queue calls it, on its worker thread.
    virtual void AtualizarBackGround();
    // Frees the item's own transaction, rolling it back first while it is
    // active; a rollback that fails leaves it as it is.
    void destruirTransaction();

    virtual QString RetornaSQL();
    // Raises like a lookup by name when FDataSet has no such field.
    virtual TField *Campo(const QString &pFieldName);

    TAbsDataBase *FDataBase = nullptr;
    TAbsTransaction *FTransaction = nullptr;
    TConexao FConexao;
    TAbsMemDataSet *FDataSet = nullptr;        // owned by the item
    TAbsMemDataSet *FDataSetVirtual = nullptr; // owned by the item
    TDataSource *FDataSource = nullptr;        // owned by the item
    TEventoAtualizaInterface FEventoAtualizaInterface;

protected:
    qint32 FEmpresaID = 0;
    bool FMultiEmpresa = false;

private:
    void AtualizarInterface(TAbsMemDataSet *pLinhas);
    // Lives on the GUI thread: a copy step still queued when the item goes is dropped.
    std::unique_ptr<QObject> FContexto;
};
