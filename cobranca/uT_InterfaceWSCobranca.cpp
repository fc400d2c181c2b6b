/*
 * Connects the web-service factory to the bank classes and, when the hidden setting is filled,
 * redirects the banks' service addresses. It has to run before the factory is asked for a bank and
 * before those addresses are used.
 */
#include "cobranca/uT_InterfaceWSCobranca.h"

#include "boleto/proprio/uT_CobrancaBancariaTipos.h"
#include "boleto/proprio/uT_InterfaceCobBancFactory.h"
#include "boleto/ws/EnderecosBoletoWS.h"
#include "cobranca/uTOtr_CobBanc_WS_BB.h"
#include "cobranca/uTOtr_CobBanc_WS_Inter.h"
#include "cobranca/uTOtr_CobBanc_WS_Santander.h"
#include "uT_TipoComumChaveOculta.h"
#include "uT_TipoComumException.h"

void RegistrarInterfacesWSCobranca()
{
    T_InterfaceWSFactory::Registrar([](const QString &pCodBanco) -> std::unique_ptr<TOtr_CobBanc_InterfaceWS> {
        switch (TBancoFunctions::getBancoByCodigo(pCodBanco)) {
        case TBanc_BB: return std::make_unique<TOtr_CobBanc_WS_BB>();
        case TBanc_Inter: return std::make_unique<TOtr_CobBanc_WS_Inter>();
        case TBanc_Santander: return std::make_unique<TOtr_CobBanc_WS_Santander>();
        case TBanc_SantanderBanespa: return std::make_unique<TOtr_CobBanc_WS_SantanderBanespa>();
        case TBanc_SantanderMeridional: return std::make_unique<TOtr_CobBanc_WS_SantanderMeridional>();
        // An unsupported bank is refused when its service is requested, not at registration.
        default:
            throw TExceptionValidacao(QStringLiteral("Banco não compatível com geração de boleto via Web Service."));
        }
    });
    const QString lHost = GetConfiguracaoOculta("BOLETO_WS_ENDERECO").trimmed();
    // A blank setting leaves the addresses as they are; otherwise four services in three
    // environments make twelve definitions, all with the same host.
    if (!lHost.isEmpty())
        for (TTipoAmbienteWS a : {tawsProducao, tawsHomologacao, tawsSandBox})
            for (const QString &s : {EnderecosBoletoWS::kBBApi, EnderecosBoletoWS::kBBOAuth, EnderecosBoletoWS::kInterApi,
                                     EnderecosBoletoWS::kSantanderApi})
                EnderecosBoletoWS::Definir(s, a, lHost);
}
