#pragma once
#include <array>

#include "ui/cadastro/TDescricaoTela.h"

// The invoice screen's rows of the fiscal bookkeeping it keeps beside the
// items: the credit nature of "Outras Informações", the grid of the ST withheld
// per item on "Entrada Ant. Tributária" and the "Equipamento SAT" tab.
namespace NotaFiscalAbas {

TItensTela NaturezasCredito(TBaseSistema *);

inline constexpr TColunaTela kAntecipacaoItens[] = {
    {.Campo = "LKP_SEQUENCIA", .Titulo = "Seq.", .Largura = 40, .SomenteLeitura = true},
    {.Campo = "LKP_PRODUTO", .Titulo = "Produto", .Largura = 240, .SomenteLeitura = true},
    {.Campo = "LKP_BASE_LEGAL_DESCRICAO", .Titulo = "Base Legal", .Largura = 260, .SomenteLeitura = true},
    {.Campo = "IVA_AJUSTADO", .Titulo = "Iva Ant.", .Largura = 70},
    {.Campo = "BASE_CALC_ST", .Titulo = "Base Calculo", .Largura = 90},
    {.Campo = "VALOR_ST_RET", .Titulo = "Valor Recolhido", .Largura = 100},
};

// On "Outras Informações", after the operation options.
inline constexpr auto kNaturezaCredito = std::to_array<TControleTela>({
    {.Nome = "DBCmbBox_NaturezaCredito", .Caption = "Natureza BC. Crédito", .Campo = "NAT_BC_CRED_PIS_COFINS",
     .Tipo = TTipoControle::Combo, .Tamanho = 60, .Fonte = "OutrasInfo", .Pagina = "TbSht_OutrasInformacoes",
     .Itens = NaturezasCredito},
});

// The last tab: the SAT device a CF-e was issued on (shown for model 59 only).
inline constexpr auto kEquipamentoSAT = std::to_array<TControleTela>({
    {.Nome = "TabSht_SAT", .Caption = "Equipamento SAT", .Tipo = TTipoControle::Pagina, .Pagina = "TabSht_Principal",
     .Ordem = 1, .SomenteLeitura = true},
    {.Nome = "DBLbl_Sat_Marca", .Caption = "Marca", .Campo = "LKP_SAT_MODELO", .Tipo = TTipoControle::Rotulo,
     .Tamanho = 20, .Pagina = "TabSht_SAT"},
    {.Nome = "DBLbl_Sat_NroSerie", .Caption = "Nro. Série", .Campo = "LKP_SAT_NRO_SERIE", .Tipo = TTipoControle::Rotulo,
     .Tamanho = 20, .Pagina = "TabSht_SAT", .MesmaLinha = true},
});

}  // namespace NotaFiscalAbas
