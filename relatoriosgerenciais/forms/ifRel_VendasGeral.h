#pragma once
#include "relatoriosgerenciais/forms/ifRel_FiltroPadrao.h"

class TMultiSelect;

// "Relatorio - Geral de Vendas": the filters of the sales summary (company,
// customer, user, order numbers, status, the return rule, an order-total
// comparison, states and cities as tags, a period and its kind); "Gerar
// Relatorio" fills a new sales module with them and previews the summary.
class TfRel_VendasGeral : public TfRel_FiltroPadrao {
    Q_OBJECT
public:
    explicit TfRel_VendasGeral(TComponent *AOwner);

    TMultiSelect *Mult_UF = nullptr;
    TMultiSelect *Mult_Cidade = nullptr;

    // The 28 state codes the screen takes ("EX" abroad).
    static const QStringList &UFsConhecidas();

    void CmbBox_TipoChange();
    void GerarClick() override;
    void Mult_CidadeClickButton(TMultiSelect *pMulti);
    void Mult_CidadeedtOnKeyDown(TMultiSelect *pMulti, int &Key);

private:
    TMultiSelect *CriarMulti(const char *pNome, const char *pEdit, int pOrdem, const char *pCaption);
    void AdicionarUF(const QString &pUF);
    void AdicionarCidade(qint32 pCodigo);
};
