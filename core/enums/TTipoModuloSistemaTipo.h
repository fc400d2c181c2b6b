#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
// One value per program or service of the product family. Only the ordinals
// matter to stored data: 0 is the server edition, 1 the point of sale, 4 this
// program; the other names are placeholders that keep their ordinals.
ZELNAR_ENUM(TTipoModuloSistemaTipo,
    TpMdlSistTipo_ZelnarServidor, TpMdlSistTipo_ZelnarPDV, TpMdlSistTipo_ZelnarUtil,
    TpMdlSistTipo_Sistema03, TpMdlSistTipo_Zelnar, TpMdlSistTipo_Sistema05, TpMdlSistTipo_Sistema06,
    TpMdlSistTipo_Servidor07, TpMdlSistTipo_Sistema08, TpMdlSistTipo_Sistema09,
    TpMdlSistTipo_Sistema10, TpMdlSistTipo_Sistema11, TpMdlSistTipo_Sistema12,
    TpMdlSistTipo_Sistema13, TpMdlSistTipo_Servidor14, TpMdlSistTipo_Sistema15,
    TpMdlSistTipo_Sistema16, TpMdlSistTipo_Sistema17, TpMdlSistTipo_Sistema18,
    TpMdlSistTipo_Sistema19, TpMdlSistTipo_Sistema20, TpMdlSistTipo_Sistema21,
    TpMdlSistTipo_Sistema22, TpMdlSistTipo_Sistema23, TpMdlSistTipo_Sistema24,
    TpMdlSistTipo_Sistema25, TpMdlSistTipo_Sistema26, TpMdlSistTipo_Sistema27,
    TpMdlSistTipo_Sistema28, TpMdlSistTipo_Sistema29, TpMdlSistTipo_Sistema30,
    TpMdlSistTipo_Sistema31, TpMdlSistTipo_Sistema32, TpMdlSistTipo_Sistema33,
    TpMdlSistTipo_Sistema34, TpMdlSistTipo_Sistema35, TpMdlSistTipo_Sistema36,
    TpMdlSistTipo_Sistema37, TpMdlSistTipo_Sistema38, TpMdlSistTipo_Sistema39,
    TpMdlSistTipo_Sistema40, TpMdlSistTipo_Sistema41, TpMdlSistTipo_Sistema42,
    TpMdlSistTipo_Sistema43, TpMdlSistTipo_Sistema44, TpMdlSistTipo_Sistema45,
    TpMdlSistTipo_Sistema46, TpMdlSistTipo_Sistema47, TpMdlSistTipo_Sistema48,
    TpMdlSistTipo_Sistema49, TpMdlSistTipo_Sistema50, TpMdlSistTipo_Sistema51,
    TpMdlSistTipo_Sistema52, TpMdlSistTipo_Sistema53, TpMdlSistTipo_Sistema54,
    TpMdlSistTipo_Sistema55, TpMdlSistTipo_Sistema56, TpMdlSistTipo_Sistema57,
    TpMdlSistTipo_Sistema58, TpMdlSistTipo_Sistema59, TpMdlSistTipo_Sistema60,
    TpMdlSistTipo_Sistema61, TpMdlSistTipo_Sistema62, TpMdlSistTipo_Sistema63,
    TpMdlSistTipo_Sistema64);
