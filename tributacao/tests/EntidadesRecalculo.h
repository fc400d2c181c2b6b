/*
 * Lets the recalculation tests load orders and invoices through generic entities, each described
 * by a table name, a select and an optional master-detail key pair. The Criar functions supply
 * those texts: a header is selected by its ID, and an item entity takes its header as owner and
 * finds its rows by the header's ID.
 */
#pragma once
#include <QString>
#include <QStringList>

#include "BaseImpostos.h"
#include "TAbsDtSet.h"
#include "TBaseSistema.h"
#include "TField.h"

// Small entities over the order and invoice tables: the recalculation classes
// read their owners' fields by name, so these stand in for the order and invoice
// entities of their own issues.
class TEntidadeTabela : public TBaseSistema {
public:
    TEntidadeTabela(TBaseOwner AOwner, QString pTabela, QString pSelect, QString pMestre = {}, QString pDetalhe = {})
        : TBaseSistema(AOwner), FTabela(std::move(pTabela)), FSelect(std::move(pSelect)),
          FMestre(std::move(pMestre)), FDetalhe(std::move(pDetalhe))
    {
    }
protected:
    // Reads the members that the constructor stored, so it can run only once construction is
    // complete.
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        DefTabela().TableName = FTabela;
        SetPrimaryKeys({QStringLiteral("ID")});
        DefTabela().SQL_Select = FSelect;
        // Both stay empty for a header; an item entity links the header's ID to its own foreign
        // key.
        DefTabela().FieldKeyMaster = FMestre;
        DefTabela().FieldKeyDetail = FDetalhe;
    }

private:
    QString FTabela, FSelect, FMestre, FDetalhe;
};

// An order as the order entity holds it: the IPI switch of its order type as
// the lookup LKP_TIPO_PEDIDO_CALCULA_IPI.
class TPedidoTeste : public TEntidadeTabela {
public:
    // The left join keeps an order whose type does not exist; its IPI switch is then null.
    explicit TPedidoTeste(TBaseOwner AOwner)
        : TEntidadeTabela(AOwner, QStringLiteral("PEDIDO"),
                          QStringLiteral("select P.*, T.CALCULA_IPI LKP_TIPO_PEDIDO_CALCULA_IPI from PEDIDO P "
                                         "left join TIPO_PEDIDO T on (T.ID = P.FK_TIPO_PEDIDO) where P.ID = :ID"))
    {
    }

protected:
    void CreateBefore() override
    {
        // The base goes first, so the table and its key are defined before the lookup is added.
        // The lookup's result name must match the alias in the select above.
        TEntidadeTabela::CreateBefore();
        AddLookup(QStringLiteral("TIPO_PEDIDO"), QStringLiteral("ID"), QStringLiteral("CALCULA_IPI"),
                  QStringLiteral("FK_TIPO_PEDIDO"), QStringLiteral("LKP_TIPO_PEDIDO_CALCULA_IPI"), ftString, 1);
    }
};

inline TEntidadeTabela *CriarPedido(TComponent *pDono = nullptr)
{
    return TBase::Create<TPedidoTeste>(pDono);
}

inline TEntidadeTabela *CriarPedidoItem(TEntidadeTabela *pPedido)
{
    // The :ID in the select is the order's key, not the item's. Sorting by ID after SEQUENCIA
    // keeps the order stable when sequences repeat.
    return TBase::Create<TEntidadeTabela>(
        pPedido, QStringLiteral("PEDIDO_ITEM"),
        QStringLiteral("select * from PEDIDO_ITEM where FK_PEDIDO = :ID order by SEQUENCIA, ID"), QStringLiteral("ID"),
        QStringLiteral("FK_PEDIDO"));
}

inline TEntidadeTabela *CriarNotaFiscal(TComponent *pDono = nullptr)
{
    return TBase::Create<TEntidadeTabela>(pDono, QStringLiteral("NOTA_FISCAL"),
                                          QStringLiteral("select * from NOTA_FISCAL where ID = :ID"));
}

inline TEntidadeTabela *CriarNotaFiscalItem(TEntidadeTabela *pNota)
{
    return TBase::Create<TEntidadeTabela>(
        pNota, QStringLiteral("NOTA_FISCAL_ITEM"),
        QStringLiteral("select * from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = :ID order by SEQUENCIA, ID"),
        QStringLiteral("ID"), QStringLiteral("FK_NOTA_FISCAL"));
}
