#pragma once
#include <functional>

#include "TBasePesquisaCursor.h"

// The serial numbers still in stock of products that some order item carries
// (the balance of SP_GET_NRO_SERIE_SALDO above 0, or unknown).
class TCns_ProdutoNroSeries : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;
    qint32 FProdutoID = 0;  // 0: every product
    qint32 FGradeID = 0;    // 0: every grade
    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
};


// The pictures of products (PRODUTO_IMAGEM), whole rows, the lowest ID first.
class TCns_ProdutoImagem : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;
    qint32 ProdutoId = 0;    // 0: every product
    bool Principal = false;  // only the main pictures
    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    // The pictures as panels of a paged grid that runs the select itself: the
    // screens' layer hands the grid in (LigarGradeImagens), this layer only its text.
    using TAbrirGrade = std::function<void(const QString &pSQL)>;
    void SetGridDinamico(TAbrirGrade pAbrir) { FGridDinamico = std::move(pAbrir); }
    // Hands the select to the grid and lists its first page.
    void AbrirGridDinamico();

private:
    TAbrirGrade FGridDinamico;
};
