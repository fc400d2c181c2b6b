#pragma once
#include <QString>

class TDOZuWebService;

// The base address of a bank service per environment, plus the path (and query) of the
// request at hand.
class TDOZuBoletoWebServiceURL {
public:
    explicit TDOZuBoletoWebServiceURL(const TDOZuWebService *ABoletoWS) : FBoletoWS(ABoletoWS) {}

    void Clear();
    QString URLProducao() const { return FURLProducao; }
    void SetURLProducao(const QString &AValue) { FURLProducao = AValue; }
    QString URLHomologacao() const { return FURLHomologacao; }
    void SetURLHomologacao(const QString &AValue) { FURLHomologacao = AValue; }
    QString URLSandBox() const { return FURLSandBox; }
    void SetURLSandBox(const QString &AValue) { FURLSandBox = AValue; }
    QString PathURI() const { return FPathURI; }
    void SetPathURI(const QString &AValue) { FPathURI = AValue; }

    // The current environment's base address, as stored, followed by the path. An address
    // blank for that environment raises EDOZuBoletoWSException.
    QString GetURL() const;

private:
    const TDOZuWebService *FBoletoWS;
    QString FURLProducao, FURLHomologacao, FURLSandBox, FPathURI;
};
