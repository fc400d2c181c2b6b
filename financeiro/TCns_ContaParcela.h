#pragma once
#include <QString>

#include "DateUtils.h"
#include "TBasePesquisaCursor.h"

// Read-only lists of the finance tables: the instalments with their account,
// party, net value and balance, and the financial movements that settled them.
// Every Abrir uses the filter values set since the one before.
class TCns_ContaParcela : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;
    static constexpr int Nenhum = -1;  // an enumeration filter not set

    qint32 CParcelaId = 0, ContaId = 0, Cliente = 0, Empresa = 0, ContaCorrente = 0, PedidoId = 0, NotaId = 0;
    int Status = Nenhum;
    int Situacao = Nenhum;
    int ContaOrigem = Nenhum;
    TDateTime DataIni = 0, DataFim = 0;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;
    // No loaded row is partly or wholly settled (true for no rows); back on the first row.
    bool ParcelaEmAberto();
};

class TCns_Financeiro : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;
    static constexpr int Nenhum = -1;
    // Which date the period filters.
    enum TPeriodo { PerTp_DtEmissao = 0, PerTo_DtVencimento = 1, PerTp_DtPagamento = 2, PerTp_DtBaixa = 3 };

    qint32 ID = 0, Empresa = 0, Cadastro = 0, Conta = 0, Conta_Parcela = 0, Operacao = 0, ContaCorrente = 0,
           TipoPagamento = 0, NroTalaoCheque = 0, NotaNro = 0;
    int Origem = Nenhum;
    QString NroPedido;
    TDateTime DataIni = 0, DataFim = 0;
    TPeriodo Periodo = PerTp_DtPagamento;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;
};
