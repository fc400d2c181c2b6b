/*
 * Runs a shared list of factories and keeps the resulting items in factory order, for reading by
 * index until Clear or the destructor deletes them.
 */
#include "principal/forms/uTOtr_AtualizacaoMeuSistema.h"

#include "principal/forms/uFrm_AtualizacaoItem.h"
#include "uT_TipoComumException.h"

QList<TOtr_AtualizacaoMeuSistema::TFabrica> &TOtr_AtualizacaoMeuSistema::Fabricas()
{
    static QList<TFabrica> lFabricas;
    return lFabricas;
}

TOtr_AtualizacaoMeuSistema::TOtr_AtualizacaoMeuSistema(TComponent *AOwner) : TBase(AOwner), FDono(AOwner) {}

TOtr_AtualizacaoMeuSistema::~TOtr_AtualizacaoMeuSistema()
{
    Clear();
}

void TOtr_AtualizacaoMeuSistema::Popular()
{
    for (const TFabrica &f : Fabricas()) {
        try {
            // A null from a factory adds nothing: with three factories and the second returning
            // null, Count gives 2.
            if (TFrm_AtualizacaoItem *i = f(FDono))
                vListaFrames << i;
        } catch (const std::exception &E) {
            if (OnError)
                OnError(nullptr, &E, QString());
        }
    }
}

TFrm_AtualizacaoItem *TOtr_AtualizacaoMeuSistema::Get(int pItem) const
{
    if (pItem < 0 || pItem >= vListaFrames.size())
        throw TExceptionErroInterno(QStringLiteral("Índice da lista fora dos limites (%1).").arg(pItem));
    return vListaFrames[pItem];
}

void TOtr_AtualizacaoMeuSistema::Clear()
{
    // The member is emptied before the deletes, so code reached from an item's destructor sees
    // Count 0 rather than dangling pointers.
    const QList<TFrm_AtualizacaoItem *> l = std::exchange(vListaFrames, {});
    for (TFrm_AtualizacaoItem *i : l)
        delete i;
}
