#pragma once
#include "tributacao/TCns_SitTributaria.h"
#include "uT_Modal.h"
#include "ui/cadastro/TDescricaoTela.h"

// 'Tabela "Imposto da Transparência"': the approximate tax burden of one IPI
// classification per state. The caller sets FIdClassificacao and
// FiltraEmpresasUF before showing it; showing opens the query with them.
// Escape closes it.
class TfOtr_Consulta_Class_Fiscal_Ipi_Uf : public TModal {
    Q_OBJECT
    // For callers that open it by class name, without this header (the product screen's folder).
    Q_PROPERTY(qint32 FIdClassificacao MEMBER FIdClassificacao)
    Q_PROPERTY(bool FiltraEmpresasUF MEMBER FiltraEmpresasUF)
public:
    explicit TfOtr_Consulta_Class_Fiscal_Ipi_Uf(TComponent *AOwner);
    ~TfOtr_Consulta_Class_Fiscal_Ipi_Uf() override;

    TCns_Classificacao_Fiscal_Ipi *const FConsultaFiscal;
    qint32 FIdClassificacao = 0;
    bool FiltraEmpresasUF = false;

    // The product's table: its IPI classification (FK_CLASSIFICACAO_IPI) in
    // the companies' states, shown modally. 0 is refused: the product has none.
    static void Mostrar(qint32 pIdClassificacao);

private:
    TConstrutorTela *FConstrutor;
};
