#pragma once
#include <QString>
#include <QtGlobal>

#include "TBasePesquisaCursor.h"

// Which description keys a search of legal-basis descriptions takes.
enum TCns_BaseLegalDescricaoFiltroId { BsLglDescFltId_Todos, BsLglDescFltId_Negativo, BsLglDescFltId_Positivo };
// What a description is: a legal basis with IVA (0) or a price list (1).
enum TBaseLegalDescTipo : quint8 { BLDT_IVA = 0, BLDT_PAUTA = 1 };

// The legal-basis descriptions in force that fit an operation, an NCM, a
// destination kind and an origin state, by description. 0 (and 255) filter
// nothing; the origin state is required. The typed text reaches the database
// as a parameter. The filter fields are cleared after every open, but the kind.
class TCns_BaseLegalDescricao : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;

    qint32 FID = 0;
    qint32 FClassFiscalID = 0;
    qint32 FOperacaoID = 0;
    quint8 FDestino = 255;
    QString FUF;
    TCns_BaseLegalDescricaoFiltroId FFiltroId = BsLglDescFltId_Todos;
    quint8 FBaseLegalDescTipo = 255;
    QString FDescricao;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AtribuirParametros(TAbsStatement &pStatement) override;

private:
    // What was typed, kept for the statement's parameter after the filter clears.
    QString FDescricaoParametro;
};
