#pragma once
#include "relatoriosgerenciais/forms/ifRel_FiltroPadrao.h"

// "Relatorio de Vendas por Produto": company, ordering, product type, a result limit,
// a margin condition, a period and "Nota fiscal" (ticked: the report from issued
// invoices; not ticked: from sales orders). "Gerar" fills a new product sales module
// and previews "Produtos Vendidos"; the screen stays open for another run.
class TfRel_VendasProduto : public TfRel_FiltroPadrao {
    Q_OBJECT
public:
    explicit TfRel_VendasProduto(TComponent *AOwner);

    // The report chosen: its orderings, the controls it uses, the default company again.
    void CmbBox_TipoRelatorioChange();
    void GerarClick() override;

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;
};
