#pragma once
#include <QString>

#include <functional>
#include <memory>

#include "boleto/TBoletoWSInterface.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/ws/TBoletoWSClass.h"
#include "boleto/ws/TLogBoletoWS.h"

class TDOZuBoleto;

// The web-service dispatcher of the boleto component: for the component's bank (and the
// web-service version) it holds one writer and one reader, sends every title through them,
// paces the requests and writes the web-service log. One is made per send.
//
// Sends never run on the GUI thread: called there, the titles go out on a worker thread
// while the caller's events keep flowing. Pauses between bursts go through Dormir, which
// tests replace.
class TBoletoWS : public TBoletoWSInterface {
public:
    using TDormir = std::function<void(quint32 AMilissegundos)>;

    explicit TBoletoWS(TDOZuBoleto *AOwner, TDormir ADormir = {});
    ~TBoletoWS() override;

    // The factory a component takes (TDOZuBoleto::FabricaBoletoWS).
    static TFabricaBoletoWS Fabrica(TDormir ADormir = {});

    // One request per title (one list query for an empty list with tpConsulta). True only
    // when every request was accepted: one refused title makes the send false.
    bool Enviar() override;
    bool NovoTokenAutenticacao(QString &AToken, TDateTime &AValidadeToken) override;
    const TRetornoBancoWS *RetornoBanco() const override { return FRetornoBanco.get(); }
    TRetornoEnvioClass *Retorno() const { return FRetornoBanco.get(); }
    TBoletoWSClass *Writer() const { return FBoletoWSClass.get(); }

    void SetBanco(TDOZuTipoCobranca AValue);
    void DoLog(const QString &AString, TDOZuNivelLog ANivelSeveridadeLog) const;
    TDOZuBoleto *Boleto() const { return FBoleto; }
    QString ArquivoLog() const { return FLog.Arquivo(); }
    QString RetornoWS() const { return FRetornoWS; }

    // Run on a worker thread even off the GUI (the tests show the worker this way).
    void SetSempreEmSegundoPlano(bool AValue) { FSempreEmSegundoPlano = AValue; }

protected:
    // The writer and reader of a bank; the plain bases for a bank without a web service.
    struct TPar {
        std::unique_ptr<TBoletoWSClass> Writer;
        std::unique_ptr<TRetornoEnvioClass> Reader;
    };
    virtual TPar CriarPar(TDOZuTipoCobranca ABanco);

private:
    bool EnviarNestaThread();
    void LogarFalha(const QString &AMensagem);

    TDOZuTipoCobranca FBanco = cobNenhum;
    std::unique_ptr<TBoletoWSClass> FBoletoWSClass;
    TDOZuBoleto *FBoleto = nullptr;
    std::unique_ptr<TRetornoEnvioClass> FRetornoBanco;
    QString FRetornoWS;
    TLogBoletoWS FLog;
    TDormir FDormir;
    bool FSempreEmSegundoPlano = false;
};
