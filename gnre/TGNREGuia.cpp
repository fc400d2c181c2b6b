/*
 * Maps a kind of guide to the name shown to the operator and to its receita code; values other
 * than Difal and FCP get the ST answers.
 */
#include "gnre/TGNREGuia.h"

QString NomeTipoGNRE(TExp_GNREOnlineTipo pTipo)
{
    switch (pTipo) {
    case GnreExp_Difal: return QStringLiteral("Difal");
    case GnreExp_FCP: return QStringLiteral("FCP");
    default: return QStringLiteral("ST");
    }
}

QString ReceitaTipoGNRE(TExp_GNREOnlineTipo pTipo)
{
    switch (pTipo) {
    case GnreExp_Difal: return QStringLiteral("100102");
    case GnreExp_FCP: return QStringLiteral("100129");
    default: return QStringLiteral("100099");
    }
}
