#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TConfirmacaoMsg,
    CnfrmcMsgExcluir, CnfrmcMsgGravar, CnfrmcMsgGravarInclusao, CnfrmcMsgGravarEdicao,
    CnfrmcMsgCancelar, CnfrmcMsgCancelarInclusao, CnfrmcMsgCancelarEdicao, CnfrmcMsgCancelamento,
    CnfrmcMsgImprimir);
