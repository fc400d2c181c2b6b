#pragma once
#include <QList>
#include <QPair>
#include <memory>

#include "TForm.h"

class TAbsMemDataSet;
class TConstrutorTela;
class TDataSource;
class TSel_ContaBoletoInstrucao;

// The boletos that reached the bank, filtered by company, customer, bank account, a period of
// issue or due date and the bank's status; "Instrução" [F9] sends an instruction for the
// current row (by file or by web service) and shows the bank's refusal.
class TfSel_ContaBoletoInstrucao : public TForm {
    Q_OBJECT
public:
    explicit TfSel_ContaBoletoInstrucao(TComponent *AOwner);
    ~TfSel_ContaBoletoInstrucao() override;

    TSel_ContaBoletoInstrucao *Selecao() const { return FSelecao; }
    QWidget *Controle(const QString &pNome) const;

    void Btn_ConsultarClick();
    void Btn_InstrucaoClick();

protected:
    void DoShow() override;

private:
    void CarregarContas();
    void ConfirmarFiltros();

    TSel_ContaBoletoInstrucao *FSelecao;
    std::unique_ptr<TAbsMemDataSet> FFiltros;
    std::unique_ptr<TDataSource> FFonteFiltros;
    TConstrutorTela *FConstrutor;
    QList<QPair<qint32, QString>> FEmpresas;
    QList<QPair<qint32, QString>> FContas;
    bool FConsultado = false;
};
