#include "tributacao/TOtr_RecalculaST.h"

#include <functional>

#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsTransaction.h"
#include "TBaseSistema.h"
#include "TField.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgGeral.h"
#include "tributacao/T_ProdutoFiscal.h"

namespace {

const QString kTabelaPedido = QStringLiteral("PEDIDO");
const QString kTabelaItem = QStringLiteral("PEDIDO_ITEM");

bool EhTabela(const TBaseSistema *pEntidade, const QString &pTabela)
{
    return pEntidade->DefTabela().TableName.compare(pTabela, Qt::CaseInsensitive) == 0;
}

// Walks every row of an item entity with its controls off; whatever happens the
// data set ends on its first row with its controls back on.
void Percorrer(TBaseSistema *pItem, const std::function<void(TBaseSistema *)> &pPasso)
{
    TAbsDtSet *d = pItem->DtSet();
    d->DisableControls();
    try {
        d->First();
        while (!d->Eof()) {
            pItem->Editar();
            pPasso(pItem);
            pItem->Gravar();
            d->Next();
        }
    } catch (...) {
        // The row that failed is given up, or going back to the first row would
        // try to post it again and the controls would stay off.
        try {
            if (d->State() == dsEdit || d->State() == dsInsert)
                pItem->Cancelar();
            d->First();
        } catch (...) {
        }
        d->EnableControls();
        throw;
    }
    d->First();
    d->EnableControls();
}

}  // namespace

TOtr_RecalculaST::TOtr_RecalculaST(TComponent *AOwner) : TComponent(AOwner) {}

QList<TBaseSistema *> TOtr_RecalculaST::Itens() const
{
    QList<TBaseSistema *> lItens;
    if (!Owner())
        return lItens;
    for (TComponent *c : Owner()->ComponentList())
        if (auto *e = dynamic_cast<TBaseSistema *>(c); e && EhTabela(e, kTabelaItem))
            lItens.append(e);
    return lItens;
}

void TOtr_RecalculaST::RecalculaIPI()
{
    auto *lPedido = dynamic_cast<TBaseSistema *>(Owner());
    const QList<TBaseSistema *> lItens = Itens();
    if (lItens.isEmpty())
        return;

    // What the order decides for all its items: read once, before the walk.
    bool lCalculaIPI = false;
    qint32 lEmpresa = 0;
    if (lPedido && EhTabela(lPedido, kTabelaPedido)) {
        lEmpresa = lPedido->Campo(QStringLiteral("FK_EMPRESA"))->AsInteger();
        const qint32 lCliente = lPedido->Campo(QStringLiteral("FK_CADASTRO"))->AsInteger();
        const bool lTipoCalcula =
            lPedido->Campo(QStringLiteral("LKP_TIPO_PEDIDO_CALCULA_IPI"))->AsString() == QLatin1String("S");
        TSysCfgGeral *lGeral = GSysCfg()->Geral();
        if (lTipoCalcula && lCliente != lGeral->CfgDefault()->ClienteId) {
            const QString lPessoa = VarToStr(lPedido->Transaction()->AbsDataBase()->GetLookup(
                Variant(lCliente), QStringLiteral("ID"), QStringLiteral("CADASTRO"), QStringLiteral("FISICA_JURIDICA")));
            lCalculaIPI = lPessoa == QLatin1String("J") ||
                          (lPessoa == QLatin1String("F") && lGeral->Fiscal()->CalculaIPIPessoaFisica);
        }
    }

    for (TBaseSistema *lItem : lItens)
        Percorrer(lItem, [&](TBaseSistema *i) {
            TField *lProduto = i->Campo(QStringLiteral("FK_PRODUTO"));
            // The fiscal look-up runs for every row, as a failing one must stop the walk.
            const TProdutoFiscalDetalhe lFiscal =
                T_ProdutoFiscal::GetDadosProdutoFiscal(lProduto->AsInteger(), lEmpresa);
            TField *lIPI = i->Campo(QStringLiteral("PERCENTUAL_IPI"));
            lIPI->SetAsFloat(0);
            if (lCalculaIPI && !lProduto->IsNull())
                lIPI->SetAsFloat(lFiscal.IPIPercentual);
        });
}

void TOtr_RecalculaST::RecalculaST()
{
    for (TBaseSistema *lItem : Itens())
        Percorrer(lItem, [](TBaseSistema *i) {
            for (const char *c : {"SUBS_TRIB_BASE", "SUBS_TRIB_VALOR", "FCP_ST_BASE", "FCP_ST_VALOR"})
                i->Campo(QLatin1String(c))->SetAsFloat(0);
        });
}
