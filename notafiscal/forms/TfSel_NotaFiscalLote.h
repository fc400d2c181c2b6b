#pragma once
#include <QList>
#include <memory>

#include "uT_Modal.h"
#include "ui/cadastro/TDescricaoTela.h"

class TAbsMemDataSet;
class TDataSource;
class TSel_NotaFiscal;

// "Selecione as Notas Fiscais para gerar um Lote.": the invoices of a company and
// party, issued in a period (a month back by default), that a new invoice refers to.
// Space on a row ticks it; leaving without a tick asks first. The caller reads the
// ticked rows of the selection, which it may own.
class TfSel_NotaFiscalLote : public TModal {
    Q_OBJECT
public:
    explicit TfSel_NotaFiscalLote(TComponent *AOwner, TSel_NotaFiscal *pSelecao = nullptr);
    ~TfSel_NotaFiscalLote() override;

    qint32 EmpresaID = 0;
    qint32 CadastroID = 0;
    QString EntradaSaida;
    // Each call appends one order-type kind.
    void SetTipoPedidoTipo(int pTipo) { FTipoPedidoTipo << pTipo; }

    TSel_NotaFiscal *Selecao() const { return FSelecao; }
    QWidget *Controle(const QString &pNome) const;
    void Btn_ConsultarClick();
    // Ticks or unticks the current row.
    void MarcaDesmarca();

protected:
    void showEvent(QShowEvent *e) override;

private:
    QList<int> FTipoPedidoTipo;
    TSel_NotaFiscal *FSelecao = nullptr;
    std::unique_ptr<TAbsMemDataSet> FPeriodo;
    std::unique_ptr<TDataSource> FFontePeriodo;
    TConstrutorTela *FConstrutor = nullptr;
    bool FConsultado = false;
};
