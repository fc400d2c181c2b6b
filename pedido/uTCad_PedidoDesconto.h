#pragma once
#include <functional>

#include "TBaseSistema.h"
#include "enums/TPedidoDesconto_MultiProd_Tipo.h"

// An order discount rule (PEDIDO_DESCONTO) of one company: its kind and the
// columns of that kind, an optional period, hours and week days, an optional
// campaign whose period, company and status it takes. Validated before it is
// posted, conflicting rules of the same company and period included.
class TCad_PedidoDesconto : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    // Told whether the fields a campaign governs may be typed by hand.
    std::function<void(bool pHabilita)> OnSetPromocao;
    // Off for owners that bind the product themselves: no product required, no
    // price read and no conflicting rule searched in the database.
    bool FValidaProduto = true;
    // With a product entity as owner, the price of the rule's table is also
    // looked for among the prices being edited.
    bool ValidaTelaProduto = false;

    // The twenty kinds as the operator reads them.
    static const QStringList &TextosTipo();

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;
    virtual void DataSetBeforePost(TDataSet *pDataSet);
    virtual void DataSetNewRecord(TDataSet *pDataSet);
    virtual void FieldGetText(TField *Sender, QString &Text, bool DisplayText);
    virtual void FieldSetText(TField *Sender, const QString &Text);

private:
    void PedidoPromocaoChange(TField *Sender);
    void ValidarTipo(int pTipo);
};

// The products of a multi-product rule, or its gifts (FTipo): one list per kind.
class TCad_PedidoDescontoItem : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    TPedidoDesconto_MultiProd_Tipo FTipo = TPdDscMlt_Padrao;
    void LoadFromDB(const std::vector<Variant> &pKeyValue) override;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void DataSetBeforePost(TDataSet *pDataSet);
    virtual void DataSetNewRecord(TDataSet *pDataSet);
};

// The searches for rules that would apply together with the one being saved.
class TValidadorPedidoDesconto {
public:
    TValidadorPedidoDesconto() = delete;
    static void ValidarConflitos(TCad_PedidoDesconto *pCadPedidoDesconto);
    static void ValidarConflitos(TCad_PedidoDescontoItem *pCadPedidoDescontoItem, TCad_PedidoDesconto *pCadPedidoDesconto);
};
