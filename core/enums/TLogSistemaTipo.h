#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TLogSistemaTipo, LogSis_Generico, LogSis_PDVPAFNFCe);
