#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TDashboardFiltro,
    TDshbdFltr_FiltroFinanceiro, TDshbdFltr_FiltroVendas, TDshbdFltr_FiltroVendasClientes,
    TDshbdFltr_FiltroVendasProdutos, TDshbdFltr_FiltroCheckout, TDshbdFltr_FiltroTestes,
    TDshbdFltr_FiltroGerenciamentoTeste, TDshbdFltr_FiltroProgramacao,
    TDshbdFltr_FiltroVendasVendedor);
