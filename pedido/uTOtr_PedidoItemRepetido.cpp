#include "pedido/uTOtr_PedidoItemRepetido.h"

#include "TAbsDtSet.h"
#include "TField.h"
#include "pedido/TMov_PedidoItem.h"

bool TOtr_PedidoItemRepetido::Verificar(qint32 pProdutoID, TMov_PedidoItem *pMov_PedidoItem)
{
    if (!pMov_PedidoItem)
        return false;
    TAbsDtSet *d = pMov_PedidoItem->DtSet();
    const TField *f = d->FindField(QStringLiteral("FK_PRODUTO"));
    if (!f)
        return false;
    // The stored rows only: a row being inserted is not among them yet.
    for (int r = 0; r < d->RecordCount(); ++r) {
        const Variant v = d->ValueAt(r, f->Index());
        if (!v.IsNull() && !v.IsEmpty() && v.AsInteger() == pProdutoID)
            return true;
    }
    return false;
}
