#pragma once
#include "TNFeWebServices.h"

// Posts a message the caller prepared whole to a URL with a SOAP action: no catalogue,
// no signing, nothing saved. The action is also the namespace of the body element.
class TNFeEnvioWebService : public TNFeWebService {
public:
    explicit TNFeEnvioWebService(TDOZuNFe *AOwner);
    void Clear() override;

    QString XMLEnvio() const { return FXMLEnvio; }
    void SetXMLEnvio(const QString &AValue) { FXMLEnvio = AValue; }
    QString URLEnvio() const { return FPURLEnvio; }
    void SetURLEnvio(const QString &AValue) { FPURLEnvio = AValue; }
    QString SoapActionEnvio() const { return FSoapActionEnvio; }
    void SetSoapActionEnvio(const QString &AValue) { FSoapActionEnvio = AValue; }
    // The first versao attribute of the message sent.
    QString Versao() const { return FVersao; }

protected:
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgErro(const Exception &E) override;
    QString GerarVersaoDadosSoap() override;

private:
    QString FXMLEnvio;
    QString FPURLEnvio;
    QString FVersao;
    QString FSoapActionEnvio;
};
