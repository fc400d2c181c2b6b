#pragma once
#include <QString>
#include <QStringList>
#include <span>

#include "uT_TipoComumRecord.h"

// The code tables of the item detail records. A coded column stores the
// 0-based position of its entry; the entry gives the NF-e code and the text.

enum TTipoArmaFogo { TpArm_UsoPermitido = 0, TpArm_UsoRestrito = 1 };

namespace NotaFiscalDetalhe {

// The table of a vehicle coded column, empty for another column.
std::span<const TRecordInformacoesVeiculos> TabelaVeiculo(const QString &pCampo);
// The texts a vehicle column shows, in table order: the stored text for
// TIPO_OPERACAO, code " - " description for the others.
QStringList TextosVeiculo(const QString &pCampo);
const QStringList &TextosTipoArma();

// A product's new-vehicle detailing (PRODUTO_DETALHAMENTO) as the item's vehicle record takes it:
// {item column, product column}.
inline constexpr const char *kVeiculoDoProduto[][2] = {
    {"TIPO_OPERACAO", "VEIC_TIPO_OPERACAO"},       {"COR_VEICULO", "VEIC_COR"},
    {"COR_VEICULO_DESCRICAO", "VEIC_COR_DESCRICAO"}, {"POTENCIA_VEICULO", "VEIC_POTENCIA"},
    {"CILINDRADAS_VEICULO", "VEIC_CILINDRADAS"},   {"PESO_LIQUIDO_VEICULO", "VEIC_PESO_LIQUIDO"},
    {"PESO_BRUTO_VEICULO", "VEIC_PESO_BRUTO"},     {"TIPO_COMBUSTIVEL", "VEIC_TIPO_COMBUSTIVEL"},
    {"CMT_VEICULO", "VEIC_CMT_VEICULO"},           {"DISTANCIA_EIXOS", "VEIC_DISTANCIA_EIXOS"},
    {"ANO_MODELO", "VEIC_ANO_MODELO"},             {"ANO_FABRICACAO", "VEIC_ANO_FABRICACAO"},
    {"TIPO_PINTURA", "VEIC_TIPO_PINTURA"},         {"TIPO_VEICULO", "VEIC_TIPO_VEICULO"},
    {"ESPECIE_VEICULO", "VEIC_ESPECIE"},           {"CODIGO_VIN", "VEIC_CODIGO_VIN"},
    {"CONDICAO_VEICULO", "VEIC_CONDICAO_VEICULO"}, {"COD_MARCA_MODELO", "VEIC_COD_MARCA_MODELO"},
    {"COD_COR", "VEIC_COD_COR"},                   {"CAPACIDADE_LOTACAO", "VEIC_CAPACIDADE_LOTACAO"},
    {"TIPO_RESTRICAO", "VEIC_TIPO_RESTRICAO"}};

}  // namespace NotaFiscalDetalhe
