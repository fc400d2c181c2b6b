/*
 * Picks the order recalculation class for a database build number and creates it. VersaoDaBuild
 * sorts the number into a range, and NomeDaClasse and getVersion both switch on that range, so a
 * name and an object for the same build agree. Recalculo and RecalculoPedido create an object, run
 * one operation and free it.
 */
#include "tributacao/TOtr_PedidoRecalculoFiscalBaseFactory.h"

#include <memory>

#include "TBaseDadosPadrao.h"
#include "TCacheTBase.h"
#include "tributacao/TOtr_PedidoRecalculoFiscal.h"
#include "tributacao/TOtr_PedidoRecalculoFiscalLegado.h"

namespace {

enum class TVersao { B2673, B16000, B26000, B116000, Atual };

// The limits are upper bounds tested in rising order: 5000 gives B2673, 5001 gives B16000 and
// 116001 gives Atual. As unsigned, -1 becomes 4294967295 and lands in Atual too.
TVersao VersaoDaBuild(int pBuildBD)
{
    const auto b = static_cast<quint32>(pBuildBD);
    if (b <= 5000)
        return TVersao::B2673;
    if (b <= 15999)
        return TVersao::B16000;
    if (b <= 25999)
        return TVersao::B26000;
    if (b <= 116000)
        return TVersao::B116000;
    return TVersao::Atual;
}

}  // namespace

int TOtr_PedidoRecalculoFiscalBaseFactory::getBuildBD(TAbsDataBase *pBase)
{
    return TCacheTBase::DaBase(pBase ? pBase : TBaseDadosPadrao::BD())->GetBuildBD();
}

QString TOtr_PedidoRecalculoFiscalBaseFactory::NomeDaClasse(int pBuildBD)
{
    switch (VersaoDaBuild(pBuildBD)) {
    case TVersao::B2673: return QStringLiteral("TOtr_PedidoRecalculoFiscal_B2673");
    case TVersao::B16000: return QStringLiteral("TOtr_PedidoRecalculoFiscal_B16000");
    case TVersao::B26000: return QStringLiteral("TOtr_PedidoRecalculoFiscal_B26000");
    case TVersao::B116000: return QStringLiteral("TOtr_PedidoRecalculoFiscal_B116000");
    case TVersao::Atual: break;
    }
    return QStringLiteral("TOtr_PedidoRecalculoFiscal");
}

TOtr_PedidoRecalculoFiscalBase *TOtr_PedidoRecalculoFiscalBaseFactory::getVersion(int pBuildBD, TComponent *pOwner)
{
    // A new range needs a case here and in NomeDaClasse; without one it ends in the current class.
    switch (VersaoDaBuild(pBuildBD)) {
    case TVersao::B2673: return TBase::Create<TOtr_PedidoRecalculoFiscal_B2673>(pOwner);
    case TVersao::B16000: return TBase::Create<TOtr_PedidoRecalculoFiscal_B16000>(pOwner);
    case TVersao::B26000: return TBase::Create<TOtr_PedidoRecalculoFiscal_B26000>(pOwner);
    case TVersao::B116000: return TBase::Create<TOtr_PedidoRecalculoFiscal_B116000>(pOwner);
    case TVersao::Atual: break;
    }
    return TBase::Create<TOtr_PedidoRecalculoFiscal>(pOwner);
}

bool TOtr_PedidoRecalculoFiscalBaseFactory::Recalculo(int pBuildBD, qint32 pPedido, TTipoPedidoTipo pTipoPedido)
{
    // No owner is passed, so the unique_ptr alone frees the object.
    std::unique_ptr<TOtr_PedidoRecalculoFiscalBase> l(getVersion(pBuildBD, nullptr));
    // The result of Execute is dropped and no onError is attached, so a caller who wants the
    // divergence warning takes an object from getVersion and sets the handler.
    l->Execute(pPedido, pTipoPedido);
    return true;
}

bool TOtr_PedidoRecalculoFiscalBaseFactory::RecalculoPedido(int pBuildBD, qint32 pPedido, TTipoPedidoTipo pTipoPedido)
{
    std::unique_ptr<TOtr_PedidoRecalculoFiscalBase> l(getVersion(pBuildBD, nullptr));
    l->ExecutePedido(pPedido, pTipoPedido);
    return true;
}
