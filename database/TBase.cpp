#include "TBase.h"

#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "uT_TipoComumException.h"

TBaseOwner::TBaseOwner(TBase *AOwner) : FBase(AOwner), FComponent(AOwner) {}

TBaseOwner::TBaseOwner(TComponent *AOwner) : FBase(dynamic_cast<TBase *>(AOwner)), FComponent(AOwner) {}

TBase::TBase(TBaseOwner AOwner, TAbsDataBase *pBase) : TComponent(nullptr)
{
    if ((AOwner.Base() || AOwner.Transaction()) && pBase)
        throw TExceptionErroInterno(
            QStringLiteral("Quando o Owner for uma Transação ou um TBase não é necessario passar a Base de conexão"));
    if (AOwner.Transaction()) {
        FOwnerTransaction = AOwner.Transaction();
        FTransaction = FOwnerTransaction;
    } else if (AOwner.Base()) {
        FTransaction = AOwner.Base()->Transaction();
    } else {
        // The default database raises its own error when the thread has none.
        TAbsDataBase *lBase = pBase ? pBase : TBaseDadosPadrao::BD();
        FTransacaoPropria = std::make_unique<TAbsTransaction>(lBase, QStringLiteral("TBase"));
        FTransaction = FTransacaoPropria.get();
    }
    FMasterBase = AOwner.Base();
    // Joins the owner only once nothing above can fail, so a refused owner keeps no entry.
    if (AOwner.Component())
        AOwner.Component()->InsertComponent(this);
}

TBase::~TBase()
{
    // The components may still use the transaction this object owns.
    DestroyComponents();
}

TField *TBase::Campo(const QString &)
{
    return nullptr;
}
