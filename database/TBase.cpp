#include "TBase.h"

#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>

#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "uT_TipoComumException.h"

TBase::TBase(TBaseOwner AOwner, TAbsDataBase *pBase)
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
    if (AOwner.Base()) {
        FMasterBase = AOwner.Base();
        FMasterBase->FComponents.append(this);
    }
}

TBase::~TBase()
{
    DestroyComponents();
    if (FMasterBase)
        FMasterBase->FComponents.removeOne(this);
}

void TBase::DestroyComponents()
{
    while (!FComponents.isEmpty())
        delete FComponents.last();  // its destructor takes it off the list
}

TField *TBase::Campo(const QString &)
{
    return nullptr;
}

QString TBase::ClassName() const
{
    const char *lBruto = typeid(*this).name();
    int lStatus = 0;
    char *lNome = abi::__cxa_demangle(lBruto, nullptr, nullptr, &lStatus);
    QString lResultado = QString::fromLatin1(lStatus == 0 && lNome ? lNome : lBruto);
    std::free(lNome);
    const int lSeparador = lResultado.lastIndexOf(QStringLiteral("::"));
    return lSeparador >= 0 ? lResultado.mid(lSeparador + 2) : lResultado;
}
