#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TCampoChavePDV, TCmpChvPDV_CPF, TCmpChvPDV_Email, TCmpChvPDV_Fone, TCmpChvPDV_Celular);
