#pragma once
#include "TBasePesquisaCursor.h"
#include "TParametrosPesquisa.h"
#include "enums/TNotaFiscalOperacaoFinalidade.h"

// The taxes one unit of a product bears when a company sells it to a customer
// at a price: the result row of GET_IMPOSTOS. Every value reaches the
// procedure as a bound parameter; nothing is written.
class TCns_ProdutoSimularImpostos : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;

    qint32 FProdutoID = 0;
    qint32 FTipoPedido = 0;
    qint32 FClinte = 0;
    qint32 FEmpresa = 0;
    qint32 FFinalidade = 0;  // TNotaFiscalOperacaoFinalidade
    double FValor = 0;
    double FPercentualIPI = 0;

    qint32 ProdutoID() const { return FProdutoID; }
    void SetProdutoID(qint32 v) { FProdutoID = v; }
    qint32 TipoPedido() const { return FTipoPedido; }
    void SetTipoPedido(qint32 v) { FTipoPedido = v; }
    qint32 Clinte() const { return FClinte; }
    void SetClinte(qint32 v) { FClinte = v; }
    qint32 Empresa() const { return FEmpresa; }
    void SetEmpresa(qint32 v) { FEmpresa = v; }
    qint32 Finalidade() const { return FFinalidade; }
    void SetFinalidade(qint32 v) { FFinalidade = v; }
    double Valor() const { return FValor; }
    void SetValor(double v) { FValor = v; }
    double PercentualIPI() const { return FPercentualIPI; }
    void SetPercentualIPI(double v) { FPercentualIPI = v; }

    QString RetornaSQL() override;
    QString RetornaFiltro() override { return {}; }
    // The values stay: the screen sets them all before each simulation.
    void LimpaFiltro() override {}
    void AtribuirParametros(TAbsStatement &pStatement) override { FParametros.Atribuir(pStatement); }
    void AfterOpenDtSet() override;

private:
    TParametrosPesquisa FParametros;
};
