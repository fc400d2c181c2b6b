#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
// Indexes the fixed texts of TExceptionErroInterno::CreateErroInterno.
ZELNAR_ENUM(TErroInternoMsg,
    ErrIntMsg_ViolacaoSingleton, ErrIntMsg_RecursoNaoDisponivel, ErrIntMsg_FalhaDeDefinicaoDeClasse);
