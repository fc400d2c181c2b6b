/*
 * Prepares process-wide state for tests on parties: a base directory of their own, the global
 * configuration, a fake postal service and two cities. SetUp builds on the screen fixture and
 * TearDown undoes the global parts before handing back to it, so derived fixtures must call both.
 */
#pragma once
#include <QTemporaryDir>

#include "TAbsDtSet.h"
#include "TDadosGerais.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "FakeHttpServer.h"
#include "pessoas/T_CEPCorreiosApi.h"
#include "testkit/tela/BaseTela.h"

// The screen fixture with the configuration tree of a started program, a city
// and a company; the default database is the test's.
class BasePessoas : public BaseTela {
protected:
    void SetUp() override
    {
        BaseTela::SetUp();
        if (HasFatalFailure())
            return;
        // The environment outlives the test, so the old value is kept for TearDown to put back.
        FBaseAnterior = qgetenv("ZELNAR_BASE_DIR");
        qputenv("ZELNAR_BASE_DIR", FPastaBase.path().toUtf8());
        TSysCfgGlobals::INICIALIZAR();
        GSysCfg()->Carregado = true;
        // The postal API on loopback: it knows the CEP 80010000 alone.
        FCorreios.Responder(QStringLiteral("/token/v1/autentica/contrato"), 201, R"({"token":"t"})");
        FCorreios.Responder(QStringLiteral("/cep/v2/enderecos/80010000"), 200,
                            R"({"tipoLogradouro":"Rua","nomeLogradouro":"Quinze de Novembro","bairro":"Centro",)"
                            R"("localidade":"Curitiba","uf":"PR"})");
        T_CEPCorreiosApi::SetConfiguracao({FCorreios.Url(), QString(), QStringLiteral("9912345678")});
        // ID and IBGE number differ on purpose: an address stores ID 1 in FK_UF_MUNICIPIO_IBGE,
        // while searches give 4106902.
        Executar(QStringLiteral("insert into UF_MUNICIPIO_IBGE (ID, CODIGO_MUNICIPIO, MUNICIPIO, UF, SIGLA_UF) "
                                "values (1, 4106902, 'CURITIBA', 'PR', 'PR')"));
        Executar(QStringLiteral("insert into UF_MUNICIPIO_IBGE (ID, CODIGO_MUNICIPIO, MUNICIPIO, UF, SIGLA_UF) "
                                "values (2, 3550308, 'SAO PAULO', 'SP', 'SP')"));
    }
    void TearDown() override
    {
        // The configuration is static and would otherwise still point at this test's server after
        // it is gone.
        T_CEPCorreiosApi::SetConfiguracao({});
        TSysCfgGlobals::FINALIZAR();
        qputenv("ZELNAR_BASE_DIR", FBaseAnterior);
        BaseTela::TearDown();
    }
    TSysCfgGeral *Geral() { return GSysCfg()->Geral(); }

    TFakeHttpServer FCorreios;
    // QTemporaryDir deletes the folder when the fixture is destroyed, which is after TearDown.
    QTemporaryDir FPastaBase;
    QByteArray FBaseAnterior;
};
