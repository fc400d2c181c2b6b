#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TExportarRel,
    ExpRel_Pdf, ExpRel_Word, ExpRel_ExcelData, ExpRel_RTF, ExpRel_Html, ExpRel_BMP, ExpRel_Text,
    ExpRel_Excel);
