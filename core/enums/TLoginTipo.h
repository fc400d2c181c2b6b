#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
// LgnBancoDados checks user and password against the database server itself;
// the table modes check them against the program's user table.
ZELNAR_ENUM(TLoginTipo,
    LgnBancoDados, LgnTabela, LgnTabelaAntiga, LgnTabelaVoder, LgnBancoDadosDireto);
