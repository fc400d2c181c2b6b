#pragma once
#include <QString>

#include "boleto/ws/TBoletoWSSOAP.h"

// Santander's older SOAP services: the ticket service ("GERA_TICKET") and the registration
// ("registraTitulo", which takes a ticket the caller put in the title's Mensagem).
class TBoletoW_Santander : public TBoletoWSSOAP {
public:
    explicit TBoletoW_Santander(TBoletoWS *ABoletoWS);

    // A registration the bank answered with an error description is not accepted.
    bool Enviar() override;

protected:
    void DefinirEnvelopeSoap() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void RootElement() override;
    void GerarHeader() override {}
    void GerarDados() override;
    QString DefinirAtributosEnvelope() override;
};

class TRetornoEnvio_Santander : public TRetornoEnvioSOAP {
public:
    using TRetornoEnvioSOAP::TRetornoEnvioSOAP;

    bool RetornoEnvio(int AIndex) override;
    bool LerRetorno(TDOZuBoletoRetornoWS &ARetornoWS) override;
};
