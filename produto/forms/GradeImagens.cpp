#include "produto/forms/GradeImagens.h"

#include "produto/TCns_ProdutoNroSeries.h"
#include "uT_GridManualDinamico.h"

void LigarGradeImagens(TCns_ProdutoImagem *pConsulta, TGridManualDinamico *pGrade)
{
    if (!pGrade) {
        pConsulta->SetGridDinamico({});
        return;
    }
    // The grid and the query belong to the same form and go with it.
    pConsulta->SetGridDinamico([g = pGrade](const QString &pSQL) {
        g->SetSQLText(pSQL);
        g->Consultar(TpCns_Limpar);
    });
}
