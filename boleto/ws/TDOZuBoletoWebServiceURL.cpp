/*
 * Builds a request address from the base address of the current environment and a path; Clear
 * empties both, so they must be set again before the next GetURL.
 */
#include "boleto/ws/TDOZuBoletoWebServiceURL.h"

#include "boleto/TConfiguracoes.h"
#include "boleto/ws/UtilBoletoWS.h"

void TDOZuBoletoWebServiceURL::Clear()
{
    FURLProducao.clear();
    FURLHomologacao.clear();
    FURLSandBox.clear();
    FPathURI.clear();
}

QString TDOZuBoletoWebServiceURL::GetURL() const
{
    // Without a web service the homologation address is used.
    const TTipoAmbienteWS lAmbiente = FBoletoWS ? FBoletoWS->Ambiente() : tawsHomologacao;
    QString lBase;
    switch (lAmbiente) {
    case tawsProducao: lBase = FURLProducao; break;
    case tawsHomologacao: lBase = FURLHomologacao; break;
    case tawsSandBox: lBase = FURLSandBox; break;
    }
    if (lBase.trimmed().isEmpty())
        throw EDOZuBoletoWSException(
            QStringLiteral("A URL %1 não foi definida para o metodo").arg(TipoAmbienteWSToStr(lAmbiente)));
    return lBase + FPathURI;
}
