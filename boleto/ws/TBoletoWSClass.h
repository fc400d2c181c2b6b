#pragma once
#include <QString>
#include <QStringList>

#include <memory>

#include "DateUtils.h"
#include "boleto/DOZuBoletoTipos.h"
#include "boleto/TBoletoWSInterface.h"

class TBoletoWS;
class TDOZuBoleto;
class TDOZuBoletoRetornoWS;
class TDOZuHTTP;
class TDOZuTitulo;
class TDOZuWebService;
class TDOZuBoletoWebServiceURL;
class TGerador;
class TLeitor;
class TOAuth;

// Base of every bank writer: builds the request of the title at hand (or of a list query)
// and sends it. Owns its HTTP client, shared with its token client, so one send of many
// titles keeps one connection and one token.
class TBoletoWSClass {
public:
    explicit TBoletoWSClass(TBoletoWS *ABoletoWS);
    virtual ~TBoletoWSClass();
    TBoletoWSClass(const TBoletoWSClass &) = delete;
    TBoletoWSClass &operator=(const TBoletoWSClass &) = delete;

    // The class's own name, from its type.
    QString ClassName() const;
    virtual QString GerarRemessa();
    // True when the bank accepted the request; an HTTP error status is no exception.
    virtual bool Enviar();
    virtual bool NovoTokenAutenticacao(QString &AToken, TDateTime &AValidadeToken);

    TDOZuTitulo *Titulo() const { return FTitulo; }
    void SetTitulo(TDOZuTitulo *AValue) { FTitulo = AValue; }
    QString RetornoWS() const { return FRetornoWS; }
    TOAuth &OAuth() { return *FOAuth; }
    TDOZuHTTP &HTTPSend() { return *FHTTPSend; }
    // Titles per pause and the pause in milliseconds; 0 never pauses.
    quint32 QuantidadeMaximoEnvioIntervalo() const { return FQuantidadeMaximoEnvioIntervalo; }
    quint32 IntervaloEnvio() const { return FIntervaloEnvio; }
    void SetTimeOut(int AMilissegundos);
    // Every value no log of this writer may show.
    virtual QStringList Segredos() const;

protected:
    void DoLog(const QString &AString, TDOZuNivelLog ANivel) const;

    std::unique_ptr<TGerador> FGerador;
    TDOZuBoleto *FBoleto = nullptr;
    TDOZuTitulo *FTitulo = nullptr;
    TDOZuWebService *FDFeSSL = nullptr;
    std::unique_ptr<TDOZuHTTP> FHTTPSend;
    TBoletoWS *FBoletoWS = nullptr;
    std::unique_ptr<TOAuth> FOAuth;
    std::unique_ptr<TDOZuBoletoWebServiceURL> FPURL;
    QString FRetornoWS;
    QString FPDadosMsg;
    QString FTipoRegistro;
    quint32 FQuantidadeMaximoEnvioIntervalo = 0;
    quint32 FIntervaloEnvio = 0;
    // The transport's last error when a request got no answer (socket code and text).
    int FCodigoErroSocket = 0;
    QString FDescricaoErroSocket;

    friend class TBoletoWS;
};

// Base of every bank reader: turns the answer of one request into the title's return
// record (or new records of the component's list), the bank's error bodies into
// rejections. Holds the code, message and HTTP status of the last request.
class TRetornoEnvioClass : public TRetornoBancoWS {
public:
    explicit TRetornoEnvioClass(TDOZuBoleto *ABoletoWS);
    ~TRetornoEnvioClass() override;
    TRetornoEnvioClass(const TRetornoEnvioClass &) = delete;
    TRetornoEnvioClass &operator=(const TRetornoEnvioClass &) = delete;

    // The class's own name, from its type.
    QString ClassName() const;
    virtual bool LerListaRetorno();
    virtual bool LerRetorno(TDOZuBoletoRetornoWS &ARetornoWS);
    virtual bool RetornoEnvio(int AIndex);

    // Empties the texts and the code; the message and the HTTP status stay.
    void Clear();
    void SetRetWS(const QString &AValue);
    QString RetWS() const { return FRetWS; }
    QString EnvWS() const { return FEnvWS; }
    void SetEnvWS(const QString &AValue) { FEnvWS = AValue; }

    int CodRetorno() const override { return FCodRetorno; }
    void SetCodRetorno(int AValue) { FCodRetorno = AValue; }
    QString Msg() const override { return FMsg; }
    void SetMsg(const QString &AValue) { FMsg = AValue; }
    int HTTPResultCode() const override { return FHTTPResultCode; }
    void SetHTTPResultCode(int AValue) { FHTTPResultCode = AValue; }

protected:
    TDOZuBoleto *FDOZuBoleto = nullptr;
    TDOZuTitulo *FDOZuTitulo = nullptr;
    QString FRetWS;
    QString FEnvWS;
    int FCodRetorno = 0;
    QString FMsg;
    std::unique_ptr<TLeitor> FLeitor;
    int FHTTPResultCode = 0;
};
