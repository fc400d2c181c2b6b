#include "TRelDinamicoLookup.h"

#include "TEnumTraits.h"
#include "uT_TipoComumException.h"

TFieldLookupDef &FieldLookupDefRelatorioDinamico()
{
    static TFieldLookupDef lDicionario;
    return lDicionario;
}

TTipoLookupRecord GetTipoLookupRecord(const TFieldLookupDef &pDicionario, TRelDinamicoTipoLkp pTipo)
{
    const auto lItem = pDicionario.constFind(pTipo);
    if (lItem == pDicionario.constEnd())
        throw TExceptionErroInterno(QStringLiteral("Lookup nao implementado para o campo ") + EnumName(pTipo) +
                                    QStringLiteral(". Contate a Zelnar Sistemas."));
    return lItem.value();
}
