#pragma once
#include <QString>

#include "TBasePesquisaCursor.h"

// The search over the units of measure; the filter fields are cleared after every open.
class TCns_Unidade : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;

    qint32 FId = 0;
    QString FDescricao;
    QString FSigla;
    // Free text: the code, or a piece of the description or of the abbreviation.
    QString FFiltroPadrao;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
};
