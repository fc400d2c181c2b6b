#pragma once
#include <QString>

#include "relatoriosgerenciais/mDMRel_Padrao.h"

// The supplier filters both supplier lists take, and the condition they make.
class TFiltroFornecedor {
public:
    qint32 Codigo() const { return FCodigo; }
    void SetCodigo(qint32 v) { FCodigo = v; }
    // 0 by code, otherwise by company name.
    qint32 Ordem() const { return FOrdem; }
    void SetOrdem(qint32 v) { FOrdem = v; }
    // 1 active, 2 inactive; any other value all.
    qint32 Status() const { return FStatus; }
    void SetStatus(qint32 v) { FStatus = v; }
    qint32 RamoAtividade() const { return FRamoAtividade; }
    void SetRamoAtividade(qint32 v) { FRamoAtividade = v; }

protected:
    // " WHERE (CAD.CHK_FORNECEDOR = 'S')" and the terms the filters set.
    QString Condicao() const;

private:
    qint32 FCodigo = 0;
    qint32 FOrdem = 0;
    qint32 FStatus = 0;
    qint32 FRamoAtividade = 0;
};

// A block per supplier with every address (ppRep_Analitico): one header, one
// address block per address, one empty block for a supplier without any.
class TDMRel_CadFornecedorAnalitico : public TDMRel_Padrao, public TFiltroFornecedor {
public:
    explicit TDMRel_CadFornecedorAnalitico(TComponent *AOwner = nullptr, TAbsDataBase *pBase = nullptr);
    void Gerar();
    QString GerarArquivo(const QString &pPasta, TExportarRel pFormato);
    QString MontarSQL();
};
