/*
 * Small database reads that fill link labels, returning text that is empty when there is nothing
 * to show.
 */
#include "links/uT_LinksLeituras.h"

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TBaseDadosPadrao.h"

QString ColunaDaLinha(TAbsDataBase *pBase, TAbsTransaction *pTransacao, const char *pTabela, const char *pColuna,
                      int pId)
{
    if (!pBase)
        return QString();
    // Read past the cache, inside the caller's transaction, with blanks trimmed.
    return Texto(pBase->GetLookup(Variant(pId), QStringLiteral("ID"), QLatin1String(pTabela), QLatin1String(pColuna),
                                  QString(), pTransacao, false))
        .trimmed();
}

// NULLIF turns an empty FONE result into null so that COALESCE moves on to CELULAR; '(41)
// 3333-4444' gives 41.
QString DDDDaEmpresa(qint32 pEmpresa)
{
    // The digits come from the database procedure, as every workstation reads them.
    return Texto(TBaseDadosPadrao::BD()->GetLookup(
        Variant(pEmpresa), QStringLiteral("fk_cadastro"), QStringLiteral("CADASTRO_ENDERECO ce"),
        QStringLiteral("SUBSTRING(COALESCE(NULLIF((SELECT NUMERO FROM SP_GET_NUMBER_STRING(ce.FONE)), ''), "
                       "(SELECT NUMERO FROM SP_GET_NUMBER_STRING(ce.CELULAR))) FROM 1 FOR 2)"),
        QStringLiteral("ce.tipo_endereco = 0")));
}
