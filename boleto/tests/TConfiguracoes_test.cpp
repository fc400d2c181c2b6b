#include <gtest/gtest.h>

#include "boleto/EDOZuBoleto.h"
#include "boleto/TDOZuBoleto.h"

namespace {

TEST(TDOZuWebService, ValoresIniciais)
{
    TDOZuBoleto lBoleto;
    TDOZuWebService &lWS = lBoleto.Configuracoes().WebService();
    EXPECT_EQ(lWS.Ambiente(), tawsHomologacao);
    EXPECT_EQ(lWS.Operacao(), tpInclui);
    EXPECT_EQ(lWS.VersaoDF(), QStringLiteral("1.2"));
    EXPECT_EQ(lWS.SSLHttpLib(), httpOpenSSL);
    EXPECT_EQ(lWS.Filtro().indicadorSituacao(), isbNenhum);
    EXPECT_EQ(lWS.Filtro().dataVencimento().DataInicio(), 0);
    EXPECT_EQ(lWS.Filtro().dataRegistro().DataFinal(), 0);
    EXPECT_EQ(lWS.Filtro().dataMovimento().DataInicio(), 0);
    EXPECT_EQ(lBoleto.Configuracoes().Arquivos().LogNivel(), logNenhum);
    try {
        lWS.Enviar();
        FAIL();
    } catch (const EDOZuBoleto &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Método Enviar não implementado no DOZuBoleto!"));
    }
}

TEST(TDOZuWebService, ConteudoLimpaOArquivo)
{
    TDOZuWebService lWS;
    lWS.SetArquivoCRT(QStringLiteral("/certs/cliente.crt"));
    lWS.SetCertificado(QByteArray("-----BEGIN CERTIFICATE-----"));
    EXPECT_EQ(lWS.ArquivoCRT(), QString());
    lWS.SetArquivoCRT(QStringLiteral("/certs/outro.crt"));
    EXPECT_EQ(lWS.Certificado(), QByteArray("-----BEGIN CERTIFICATE-----")) << "a file name keeps the content";
    lWS.SetArquivoKEY(QStringLiteral("/certs/cliente.key"));
    lWS.SetChavePrivada(QByteArray("-----BEGIN PRIVATE KEY-----"));
    EXPECT_EQ(lWS.ArquivoKEY(), QString());
}

TEST(TDOZuBoletoWSFiltroConsulta, ClearVoltaAosPadroesEGuardaOsPeriodos)
{
    TDOZuWebService lWS;
    TDOZuBoletoWSFiltroConsulta &f = lWS.Filtro();
    TDOZuDataPeriodo *lVencimento = &f.dataVencimento();
    f.SetindicadorSituacao(isbBaixado);
    f.SetcontaCaucao(3);
    f.SetcnpjCpfPagador(QStringLiteral("123"));
    f.dataVencimento().SetDataInicio(EncodeDate(2025, 1, 1));
    f.dataRegistro().SetDataFinal(EncodeDate(2025, 2, 1));
    f.dataMovimento().SetDataInicio(EncodeDate(2025, 3, 1));
    f.SetcodigoEstadoTituloCobranca(7);
    f.SetboletoVencido(ibvSim);
    f.SetindiceContinuidade(300);
    f.SetmodalidadeCobranca(1);
    f.Setcarteira(17);
    f.SetcarteiraVariacao(35);
    f.SetNumeroProtocolo(99);
    f.SetIdentificador(QStringLiteral("abc"));
    f.Clear();
    EXPECT_EQ(f.indicadorSituacao(), isbNenhum);
    EXPECT_EQ(f.contaCaucao(), 0);
    EXPECT_EQ(f.cnpjCpfPagador(), QString());
    EXPECT_EQ(&f.dataVencimento(), lVencimento);
    EXPECT_EQ(f.dataVencimento().DataInicio(), 0);
    EXPECT_EQ(f.dataRegistro().DataFinal(), 0);
    EXPECT_EQ(f.dataMovimento().DataInicio(), 0);
    EXPECT_EQ(f.codigoEstadoTituloCobranca(), 0);
    EXPECT_EQ(f.boletoVencido(), ibvNenhum);
    EXPECT_EQ(f.indiceContinuidade(), 0);
    EXPECT_EQ(f.modalidadeCobranca(), 0);
    EXPECT_EQ(f.carteira(), 0);
    EXPECT_EQ(f.carteiraVariacao(), 0);
    EXPECT_EQ(f.NumeroProtocolo(), 0);
    EXPECT_EQ(f.Identificador(), QString());

    auto lPeriodo = std::make_unique<TDOZuDataPeriodo>();
    lPeriodo->SetDataFinal(5);
    TDOZuDataPeriodo *lNovo = lPeriodo.get();
    f.SetdataRegistro(std::move(lPeriodo));
    EXPECT_EQ(&f.dataRegistro(), lNovo);

    auto lFiltro = std::make_unique<TDOZuBoletoWSFiltroConsulta>();
    lFiltro->SetcontaCaucao(8);
    lWS.SetFiltro(std::move(lFiltro));
    EXPECT_EQ(lWS.Filtro().contaCaucao(), 8);
}

TEST(TDOZuArquivos, AssignCopiaOsAjustesNaoOEvento)
{
    TDOZuArquivos lOrigem, lDestino;
    lOrigem.SetLogNivel(logCompleto);
    lOrigem.SetNomeArquivoLog(QStringLiteral("boleto.log"));
    lOrigem.SetPathGravarRegistro(QStringLiteral("/tmp/ws"));
    lOrigem.OnGravarLog = [](const QString &, bool &ATratado) { ATratado = true; };
    lDestino.Assign(lOrigem);
    EXPECT_EQ(lDestino.LogNivel(), logCompleto);
    EXPECT_EQ(lDestino.NomeArquivoLog(), QStringLiteral("boleto.log"));
    EXPECT_EQ(lDestino.PathGravarRegistro(), QStringLiteral("/tmp/ws"));
    EXPECT_FALSE(lDestino.OnGravarLog);
}

}  // namespace
