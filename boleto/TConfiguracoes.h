#pragma once
#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

#include "boleto/DOZuBoletoPropriedade.h"
#include "boleto/DOZuBoletoTipos.h"
#include "DOZuDFeSSL.h"
#include "DateUtils.h"

// The settings of the boleto component: log files and the bank web-service connection.

// A date range of a title-list query.
class TDOZuDataPeriodo {
    DOZU_PROPRIEDADE(TDateTime, DataInicio, 0)
    DOZU_PROPRIEDADE(TDateTime, DataFinal, 0)
};

// The filter of a title-list query. A period written replaces the filter's own.
class TDOZuBoletoWSFiltroConsulta {
public:
    TDOZuBoletoWSFiltroConsulta();
    TDOZuBoletoWSFiltroConsulta(const TDOZuBoletoWSFiltroConsulta &) = delete;
    TDOZuBoletoWSFiltroConsulta &operator=(const TDOZuBoletoWSFiltroConsulta &) = delete;

    // Every value back to its default; the period objects stay, emptied.
    void Clear();

    TDOZuDataPeriodo &dataVencimento() { return *FdataVencimento; }
    void SetdataVencimento(std::unique_ptr<TDOZuDataPeriodo> AValue);
    TDOZuDataPeriodo &dataRegistro() { return *FdataRegistro; }
    void SetdataRegistro(std::unique_ptr<TDOZuDataPeriodo> AValue);
    TDOZuDataPeriodo &dataMovimento() { return *FdataMovimento; }
    void SetdataMovimento(std::unique_ptr<TDOZuDataPeriodo> AValue);

    DOZU_PROPRIEDADE(TDOZuIndicadorSituacaoBoleto, indicadorSituacao, isbNenhum)
    DOZU_PROPRIEDADE(int, contaCaucao, 0)
    DOZU_PROPRIEDADE(QString, cnpjCpfPagador, QString())
    DOZU_PROPRIEDADE(int, codigoEstadoTituloCobranca, 0)
    DOZU_PROPRIEDADE(TDOZuIndicadorBoletoVencido, boletoVencido, ibvNenhum)
    DOZU_PROPRIEDADE(double, indiceContinuidade, 0)
    DOZU_PROPRIEDADE(int, modalidadeCobranca, 0)
    DOZU_PROPRIEDADE(int, carteira, 0)
    DOZU_PROPRIEDADE(int, carteiraVariacao, 0)
    DOZU_PROPRIEDADE(int, NumeroProtocolo, 0)
    DOZU_PROPRIEDADE(QString, Identificador, QString())

private:
    std::unique_ptr<TDOZuDataPeriodo> FdataVencimento;
    std::unique_ptr<TDOZuDataPeriodo> FdataRegistro;
    std::unique_ptr<TDOZuDataPeriodo> FdataMovimento;
};

using TDOZuGravarLogEvent = std::function<void(const QString &ALogLine, bool &Tratado)>;

// Log level and files of the web-service layers.
class TDOZuArquivos {
public:
    // The settings, not the handler.
    void Assign(const TDOZuArquivos &ASource);

    TDOZuGravarLogEvent OnGravarLog;

    DOZU_PROPRIEDADE(TDOZuNivelLog, LogNivel, logNenhum)
    DOZU_PROPRIEDADE(QString, NomeArquivoLog, QString())
    DOZU_PROPRIEDADE(QString, PathGravarRegistro, QString())
};

// The bank web-service connection: the certificate, TLS and proxy settings of TDFeSSL plus
// the environment, the next operation, the client certificate and key and the query
// filter. The private key (ChavePrivada) is a secret: never logged or shown.
class TDOZuWebService : public TDFeSSL {
public:
    TDOZuWebService();
    TDOZuWebService(const TDOZuWebService &) = delete;
    TDOZuWebService &operator=(const TDOZuWebService &) = delete;

    // Sending goes through the bank web-service layers: this always raises.
    virtual bool Enviar();

    // Writing the content clears the file name of the same thing.
    QByteArray Certificado() const { return FCertificado; }
    void SetCertificado(const QByteArray &AValue);
    QByteArray ChavePrivada() const { return FChavePrivada; }
    void SetChavePrivada(const QByteArray &AValue);

    TDOZuBoletoWSFiltroConsulta &Filtro() { return *FFiltro; }
    const TDOZuBoletoWSFiltroConsulta &Filtro() const { return *FFiltro; }
    // Takes AValue over; null gives an empty filter.
    void SetFiltro(std::unique_ptr<TDOZuBoletoWSFiltroConsulta> AValue);

    DOZU_PROPRIEDADE(TTipoAmbienteWS, Ambiente, tawsHomologacao)
    DOZU_PROPRIEDADE(TOperacao, Operacao, tpInclui)
    DOZU_PROPRIEDADE(QString, VersaoDF, QStringLiteral("1.2"))
    DOZU_PROPRIEDADE(QString, ArquivoCRT, QString())
    DOZU_PROPRIEDADE(QString, ArquivoKEY, QString())

private:
    QByteArray FCertificado;
    QByteArray FChavePrivada;
    std::unique_ptr<TDOZuBoletoWSFiltroConsulta> FFiltro;
};

namespace DOZuBoleto {

// TConfiguracoes of the boleto component; the unit's name keeps it apart from the
// fiscal-document settings class of the same name.
class TConfiguracoes {
public:
    TConfiguracoes() = default;
    TConfiguracoes(const TConfiguracoes &) = delete;
    TConfiguracoes &operator=(const TConfiguracoes &) = delete;

    TDOZuArquivos &Arquivos() { return FArquivos; }
    const TDOZuArquivos &Arquivos() const { return FArquivos; }
    TDOZuWebService &WebService() { return FWebService; }
    const TDOZuWebService &WebService() const { return FWebService; }

private:
    TDOZuArquivos FArquivos;
    TDOZuWebService FWebService;
};

}  // namespace DOZuBoleto
