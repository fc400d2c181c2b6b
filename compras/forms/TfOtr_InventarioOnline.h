#pragma once
#include <QList>
#include <QPair>
#include <memory>

#include "DateUtils.h"
#include "uT_Modal.h"
#include "ui/cadastro/TDescricaoTela.h"

class TAbsMemDataSet;
class TDataSource;
class TMov_NotaFiscal;
class TMov_NotaFiscalItem;

// "Inventário Online": each product of an invoice with the balance its inventory
// counted on the invoice's issue date. When some product has no inventory by then
// the form does not open and one message lists them all.
class TfOtr_InventarioOnline : public TModal {
    Q_OBJECT
public:
    explicit TfOtr_InventarioOnline(TComponent *AOwner = nullptr);
    ~TfOtr_InventarioOnline() override;

    TMov_NotaFiscal *NotaFiscal = nullptr;
    TMov_NotaFiscalItem *NotaFiscalItem = nullptr;

    // The list of the invoice's products (company, issue date, product and description of each item).
    void MontarLista(qint32 pEmpresa, TDateTime pData, const QList<QPair<qint32, QString>> &pProdutos);
    // The list of NotaFiscal and NotaFiscalItem; raises the misses as one message.
    void MontarLista();
    // What the invoice screen's "Inventário Online" does: the list, then the form shown modally.
    static void Executar(TMov_NotaFiscal *pNota, TMov_NotaFiscalItem *pItens);
    TAbsMemDataSet *Lista() const { return FLista.get(); }
    QWidget *Controle(const QString &pNome) const;

protected:
    void showEvent(QShowEvent *e) override;

private:
    std::unique_ptr<TAbsMemDataSet> FLista;
    std::unique_ptr<TDataSource> FFonte;
    TConstrutorTela *FConstrutor = nullptr;
    bool FMontada = false;
};
