#pragma once

class TAbsDataBase;

// The text-printing benchmarks' database, prepared once for the whole run.
TAbsDataBase *BaseImpressao();

// One placed item of a benchmark layout.
struct TLinhaLayoutBench {
    int Secao, Linha, Coluna, Tipo;
    const char *Campo;
    int Tamanho, Opcao;
};
// The rows of layout pLayOut, printed, in font 1.
void InserirItensLayout(TAbsDataBase *b, int pLayOut, const TLinhaLayoutBench *pLinhas, int pQuantidade);
