#pragma once
#include <memory>

#include "uT_Modal.h"
#include "ui/cadastro/TDescricaoTela.h"

class TAbsMemDataSet;
class TDataSource;

// "Brindes": how many of each gift product the customer takes, up to the
// promotion's limit. Only the quantities of the list handed in are typed; the
// promotion turns them into items afterwards.
class TfMov_VendaPedidoItemBrinde : public TModal {
    Q_OBJECT
public:
    // Opened by name without a list, it shows an empty one of its own.
    explicit TfMov_VendaPedidoItemBrinde(TComponent *AOwner, TAbsMemDataSet *pDtSet = nullptr,
                                         TDataSource *pDtSrc = nullptr, double pLimite = 0);
    ~TfMov_VendaPedidoItemBrinde() override;

    bool BlockNewRecords = false;
    QWidget *Controle(const QString &pNome) const;
    // A total above the limit is refused and the form stays open.
    void Btn_ContinuarClick();

private:
    std::unique_ptr<TAbsMemDataSet> FListaPropria;
    std::unique_ptr<TDataSource> FFontePropria;
    TAbsMemDataSet *FDtSet;
    TDataSource *FDtSrc;
    double FLimite;
    TConstrutorTela *FConstrutor;
};

class T_VendaPedidoItemBrinde {
public:
    T_VendaPedidoItemBrinde() = delete;
    // Shows the list modally; the caller reads the quantities afterwards.
    static void Execute(TAbsMemDataSet *pDtSet, TDataSource *pDtSrc, double pLimite);
};
