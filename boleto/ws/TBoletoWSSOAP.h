#pragma once
#include <QString>

#include "DOZuDFeSSLClasses.h"
#include "boleto/ws/TBoletoWSClass.h"

// Base of the writers that speak SOAP: the data part written with the XML writer inside
// the bank's envelope, posted through the fiscal transport of the web-service settings
// (its client certificate, proxy and time-out), logged and recorded.
class TBoletoWSSOAP : public TBoletoWSClass {
public:
    explicit TBoletoWSSOAP(TBoletoWS *ABoletoWS);

    QString GerarRemessa() override;
    bool Enviar() override;
    QString EnvelopeSoap() const { return FPEnvelopeSoap; }
    // The request of the title at hand in its envelope, without sending it.
    QString GerarEnvelope()
    {
        GerarRemessa();
        DefinirEnvelopeSoap();
        return FPEnvelopeSoap;
    }

protected:
    // Called once the writer is whole (a constructor cannot reach the bank's override).
    void Iniciar();
    virtual void DefinirEnvelopeSoap();
    virtual void DefinirURL();
    virtual void DefinirServicoEAction();
    virtual void DefinirTipoConteudo();
    virtual void DefinirTipoMime();
    virtual void RootElement();
    virtual void Authorization();
    virtual void GerarHeader();
    virtual void GerarDados();
    virtual QString DefinirAtributosEnvelope();
    virtual QString CalcularHash(const QString &ATexto);
    void ExecutarRequisicao();

    QString FPHeaderElement;
    QString FPSoapVersion = QStringLiteral("soapenv");
    QString FPSoapEnvelopeAtributtes;
    QString FPEnvelopeSoap;
    QString FPVersaoServico;
    QString FPServico;
    QString FPSoapAction;
    QString FPContentType = QStringLiteral("text/xml; charset=utf-8");
    QString FPMimeType = QStringLiteral("text/xml");
    QString FPRootElement;
    QString FPCloseRootElement;
    QString FPAuthorization;
    TSSLDgst FSSLDigest = dgstSHA256;
    TSSLHashOutput FSSLHashOutput = outBase64;
};

// The text without its first XML declaration ("<?" up to "?>").
QString SemDeclaracaoXML(const QString &ATexto);

// Base of the SOAP readers: the answer, decoded, goes to the XML reader and then to
// LerRetorno of its title (LerListaRetorno when there are no titles).
class TRetornoEnvioSOAP : public TRetornoEnvioClass {
public:
    using TRetornoEnvioClass::TRetornoEnvioClass;
    bool RetornoEnvio(int AIndex) override;
};
