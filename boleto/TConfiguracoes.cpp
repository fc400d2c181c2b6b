/*
 * Holds the boleto component's query filter, log settings and web-service connection. The
 * constructors create the period and filter objects, the setters swap a null for an empty one and
 * clearing resets the periods in place, so the getters can return references without a check.
 */
#include "boleto/TConfiguracoes.h"

#include "boleto/EDOZuBoleto.h"

TDOZuBoletoWSFiltroConsulta::TDOZuBoletoWSFiltroConsulta()
    : FdataVencimento(std::make_unique<TDOZuDataPeriodo>()),
      FdataRegistro(std::make_unique<TDOZuDataPeriodo>()),
      FdataMovimento(std::make_unique<TDOZuDataPeriodo>())
{
}

void TDOZuBoletoWSFiltroConsulta::Clear()
{
    FindicadorSituacao = isbNenhum;
    FcontaCaucao = 0;
    FcnpjCpfPagador.clear();
    // Resets the values inside the three periods instead of replacing the objects, so a reference
    // taken earlier from dataVencimento() or its siblings stays valid.
    for (TDOZuDataPeriodo *lPeriodo : {FdataVencimento.get(), FdataRegistro.get(), FdataMovimento.get()}) {
        lPeriodo->SetDataInicio(0);
        lPeriodo->SetDataFinal(0);
    }
    FcodigoEstadoTituloCobranca = 0;
    FboletoVencido = ibvNenhum;
    FindiceContinuidade = 0;
    FmodalidadeCobranca = 0;
    Fcarteira = 0;
    FcarteiraVariacao = 0;
    FNumeroProtocolo = 0;
    FIdentificador.clear();
}

void TDOZuBoletoWSFiltroConsulta::SetdataVencimento(std::unique_ptr<TDOZuDataPeriodo> AValue)
{
    // The previous period is destroyed here, so references to it end; the fallback for null keeps
    // dataVencimento() from dereferencing an empty pointer.
    FdataVencimento = AValue ? std::move(AValue) : std::make_unique<TDOZuDataPeriodo>();
}

void TDOZuBoletoWSFiltroConsulta::SetdataRegistro(std::unique_ptr<TDOZuDataPeriodo> AValue)
{
    FdataRegistro = AValue ? std::move(AValue) : std::make_unique<TDOZuDataPeriodo>();
}

void TDOZuBoletoWSFiltroConsulta::SetdataMovimento(std::unique_ptr<TDOZuDataPeriodo> AValue)
{
    FdataMovimento = AValue ? std::move(AValue) : std::make_unique<TDOZuDataPeriodo>();
}

void TDOZuArquivos::Assign(const TDOZuArquivos &ASource)
{
    FLogNivel = ASource.FLogNivel;
    FPathGravarRegistro = ASource.FPathGravarRegistro;
    FNomeArquivoLog = ASource.FNomeArquivoLog;
}

TDOZuWebService::TDOZuWebService() : FFiltro(std::make_unique<TDOZuBoletoWSFiltroConsulta>())
{
    SetSSLHttpLib(httpOpenSSL);
}

bool TDOZuWebService::Enviar()
{
    throw EDOZuBoleto(QStringLiteral("Método Enviar não implementado no DOZuBoleto!"));
}

void TDOZuWebService::SetCertificado(const QByteArray &AValue)
{
    FCertificado = AValue;
    // An empty AValue also gets here, which leaves neither content nor file name.
    FArquivoCRT.clear();
}

void TDOZuWebService::SetChavePrivada(const QByteArray &AValue)
{
    FChavePrivada = AValue;
    FArquivoKEY.clear();
}

void TDOZuWebService::SetFiltro(std::unique_ptr<TDOZuBoletoWSFiltroConsulta> AValue)
{
    FFiltro = AValue ? std::move(AValue) : std::make_unique<TDOZuBoletoWSFiltroConsulta>();
}
