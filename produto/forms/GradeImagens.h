#pragma once

class TCns_ProdutoImagem;
class TGridManualDinamico;

// The pictures of the query as panels of pGrade: each AbrirGridDinamico hands the
// grid the query's select and lists its first page.
void LigarGradeImagens(TCns_ProdutoImagem *pConsulta, TGridManualDinamico *pGrade);
