#pragma once
#include <QString>

#include "TBasePesquisaCursor.h"

// The search over the fiscal units; the filter fields are cleared after every open.
class TCns_UnidadeFiscal : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;

    qint32 ID = 0;
    QString Sigla;
    QString Descricao;
    // Free text: the code, or a piece of the description or of the abbreviation.
    QString FiltroPadrao;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
};
