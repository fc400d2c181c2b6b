#pragma once
#include <QString>
#include <QtGlobal>

#include "TBase.h"
#include "enums/TGrupoFiscal.h"

// The products' fiscal rows of a new product fiscal group: copied from another
// group, made from default taxes, or none. Created with the group entity as
// owner, it works in its transaction; each execution is one set-based
// statement.
class TOtr_GrupoFiscalAtualizado : public TBase {
public:
    using TBase::TBase;

    TGrupoFiscal TipoGrupoFiscal = tNaoIncluir;
    qint32 GrupoFiscalCopiaID = 0;
    qint32 OrigemMercadoria = 0;
    // The origin of each product from the last group made before the new one.
    bool CopiarOrigemMercadoria = false;
    QString ICMSCSTInterno = QStringLiteral("00");
    QString ICMSCSTInterestadual = QStringLiteral("00");
    qint32 FKICMS = 0;
    qint32 FKFCP = 0;
    QString PISCST = QStringLiteral("49");
    double PISPercentual = 0;
    QString COFINSCST = QStringLiteral("49");
    double COFINSPercentual = 0;
    QString IPICST = QStringLiteral("53");
    double IPIPercentual = 0;

    // The defaults above; the kind stays.
    void Limpar();
    // Raises TExceptionValidacao with the first fault for the kind.
    void Validar(qint32 pGrupoFiscalID, bool pValidarDestino);
    void Executar(qint32 pGrupoFiscalID);
};
