#pragma once
#include <QString>

#include "boleto/ws/TBoletoWSSOAP.h"

// Banco do Brasil's older SOAP registration service ("registrarBoleto"): one request per
// boleto, authorised by an OAuth Bearer token; registration only.
class TBoletoW_BancoBrasil : public TBoletoWSSOAP {
public:
    explicit TBoletoW_BancoBrasil(TBoletoWS *ABoletoWS);

protected:
    void DefinirEnvelopeSoap() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void RootElement() override;
    void Authorization() override;
    void GerarHeader() override {}
    void GerarDados() override;
    QString DefinirAtributosEnvelope() override;

private:
    void RecusarOperacao() const;
};

class TRetornoEnvio_BancoBrasil : public TRetornoEnvioSOAP {
public:
    using TRetornoEnvioSOAP::TRetornoEnvioSOAP;

    // The answer cut to the content of its SOAP body, then read.
    bool RetornoEnvio(int AIndex) override;
    bool LerRetorno(TDOZuBoletoRetornoWS &ARetornoWS) override;
};
