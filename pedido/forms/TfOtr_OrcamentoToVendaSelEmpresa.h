#pragma once
#include <memory>

#include "pedido/forms/TfOtr_AvisoVenda.h"
#include "pedido/uTOtr_OrcamentoToVendaSelEmpresa.h"

class TDBGrid;
class TMultiSelect;

// "Pesquisar Estoque nas Outras Empresas": the companies chosen (none: all of
// the group but the quote's), their stock of each missing product with a
// suggested split the operator adjusts, and "OK" writing the orders. Result 1:
// written, Msg names them; 2: cancelled.
class TfOtr_OrcamentoToVendaSelEmpresa : public TfOtr_AvisoVenda {
    Q_OBJECT
public:
    TfOtr_OrcamentoToVendaSelEmpresa(TComponent *AOwner, TAbsMemDataSet *pDtSetOrigem, TAbsMemDataSet *pDtSetOtrEmp);
    ~TfOtr_OrcamentoToVendaSelEmpresa() override;

    qint32 Empresa = 0;
    qint32 Pedido = 0;
    QString Msg;
    TOtr_OrcamentoToVendaSelEmpresa *Dados() const { return FDados.get(); }
    TMultiSelect *Mult_Empresa() const { return FMulti; }

    // The company typed in the search edit, or picked by its lookup, as a tag.
    void AdicionarEmpresa(qint32 pEmpresa);
    void Btn_PesquisarClick();
    void Btn_OKClick();

private:
    void MontarColunas();

    std::unique_ptr<TOtr_OrcamentoToVendaSelEmpresa> FDados;
    TMultiSelect *FMulti = nullptr;
    TDBGrid *FGrade = nullptr;
    std::unique_ptr<TDataSource> FFonteGrade;
};
