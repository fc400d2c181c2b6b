#pragma once
#include <QString>

#include <functional>
#include <memory>

#include "DateUtils.h"

class TDOZuBoleto;

// The last answer of a bank web service: its code, message and HTTP status.
class TRetornoBancoWS {
public:
    virtual ~TRetornoBancoWS() = default;
    virtual int CodRetorno() const = 0;
    virtual QString Msg() const = 0;
    virtual int HTTPResultCode() const = 0;
};

// What the boleto component asks of its web-service dispatcher (TBoletoWS in boleto/ws):
// choose the bank's web-service class for the component's bank and send the titles (or one
// query) through it. The component creates one per call and frees it afterwards.
class TBoletoWSInterface {
public:
    virtual ~TBoletoWSInterface() = default;
    // One request per title in list order (one query for an empty list and tpConsulta);
    // true only when every request was accepted. A failure is raised unchanged.
    virtual bool Enviar() = 0;
    virtual bool NovoTokenAutenticacao(QString &AToken, TDateTime &AValidadeToken) = 0;
    // Null until a bank web-service class was chosen.
    virtual const TRetornoBancoWS *RetornoBanco() const = 0;
};

// How a component gets its dispatcher.
using TFabricaBoletoWS = std::function<std::unique_ptr<TBoletoWSInterface>(TDOZuBoleto &ABoleto)>;
