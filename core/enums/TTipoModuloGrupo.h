#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TTipoModuloGrupo,
    TpMdlGrp_Cadastro, TpMdlGrp_Consulta, TpMdlGrp_Impresso, TpMdlGrp_Etiqueta, TpMdlGrp_Relatorio,
    TpMdlGrp_Configuracao, TpMdlGrp_Movimentacao, TpMdlGrp_Outro, TpMdlGrp_Categoria,
    TpMdlGrp_Manutencao);
