#pragma once
#include <QString>

#include "relatoriosgerenciais/mDMRel_CadFornecedorAnalitico.h"

// One line per supplier, grouped by line of business ("SEM ATIVIDADE" for none).
class TDMRel_CadFornecedorSintetico : public TDMRel_Padrao, public TFiltroFornecedor {
public:
    explicit TDMRel_CadFornecedorSintetico(TComponent *AOwner = nullptr, TAbsDataBase *pBase = nullptr);
    void Gerar();
    QString GerarArquivo(const QString &pPasta, TExportarRel pFormato);
    QString MontarSQL();
};
