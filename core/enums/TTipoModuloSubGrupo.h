#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TTipoModuloSubGrupo,
    TpMdlSbGrp_Cadastro, TpMdlSbGrp_Fiscal, TpMdlSbGrp_Financeiro, TpMdlSbGrp_Estoque,
    TpMdlSbGrp_Vendas, TpMdlSbGrp_Restaurante, TpMdlSbGrp_Medicamento, TpMdlSbGrp_Outro,
    TpMdlSbGrp_Basico, TpMdlSbGrp_RH, TpMdlSbGrp_Adicionais, TpMdlSbGrp_Empresa,
    TpMdlSbGrp_Funcionario, TpMdlSbGrp_Geral);
