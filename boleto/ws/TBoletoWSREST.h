#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "boleto/ws/ConexaoBoletoWS.h"
#include "boleto/ws/TBoletoWSClass.h"

// Base of the writers that speak JSON over HTTPS: the order in which a request is
// prepared, authenticated, sent, logged and recorded. A bank supplies the Authorization
// header, the address, the content type, the headers and the body.
class TBoletoWSREST : public TBoletoWSClass {
public:
    explicit TBoletoWSREST(TBoletoWS *ABoletoWS);
    ~TBoletoWSREST() override;

    QString GerarRemessa() override;
    bool Enviar() override;
    // Forces a token from the bank, past a held one and the host's handler.
    bool NovoTokenAutenticacao(QString &AToken, TDateTime &AValidadeToken) override;

    QStringList &Headers() { return FPHeaders; }
    TBoletoWSREST &AddHeaderParam(const QString &AName, const QString &AValue);
    TBoletoWSREST &ClearHeaderParams();
    QStringList Segredos() const override;

protected:
    virtual void Authorization();
    virtual void DefinirTipoConteudo();
    virtual void DefinirURL();
    virtual void GerarHeader();
    virtual void GerarDados();
    virtual QString ObterTokenOAuth();
    virtual void DefinirParametrosOAuth();

    void ConfigurarSSL();
    void ConfigurarProxy();
    void ExecutarRequisicao();

    QStringList FPHeaders;
    QString FPContentType;
    QString FPKeyUser;
    QString FPIdentificador;
    QString FPAccept;
    QString FPAuthorization;
    TMetodoHTTP FMetodoHTTP = htPOST;
    QString FParamsOAuth;
    QList<QPair<QString, QString>> FHeaderParamsList;

private:
    TCredencialClienteWS FCredencial;
    QString FProtocolo = QStringLiteral("1.1");
    QString FStatusTexto;
};

// Base of the readers of the JSON banks: a list query (or an empty title list) goes to
// LerListaRetorno, any other answer to LerRetorno of its title, whose PIX data are then
// taken from the answer when the title had none.
class TRetornoEnvioREST : public TRetornoEnvioClass {
public:
    using TRetornoEnvioClass::TRetornoEnvioClass;
    bool RetornoEnvio(int AIndex) override;
};
