/*
 * Forwards both calls to T_EMail, keeping its header out of callers.
 */
#include "EmailDeTeste.h"

#include "net/uT_EMail.h"

void EmailDeTeste::SetCA(const QString &pArquivo)
{
    T_EMail::SetCAArquivo(pArquivo);
}

void EmailDeTeste::AguardarSegundoPlano()
{
    T_EMail::AguardarSegundoPlano();
}
