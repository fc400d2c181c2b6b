#pragma once
#include <QTemporaryDir>

#include "TAbsDtSet.h"
#include "TDadosGerais.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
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
        FBaseAnterior = qgetenv("ZELNAR_BASE_DIR");
        qputenv("ZELNAR_BASE_DIR", FPastaBase.path().toUtf8());
        TSysCfgGlobals::INICIALIZAR();
        GSysCfg()->Carregado = true;
        Executar(QStringLiteral("insert into UF_MUNICIPIO_IBGE (ID, CODIGO_MUNICIPIO, MUNICIPIO, UF, SIGLA_UF) "
                                "values (1, 4106902, 'CURITIBA', 'PR', 'PR')"));
        Executar(QStringLiteral("insert into UF_MUNICIPIO_IBGE (ID, CODIGO_MUNICIPIO, MUNICIPIO, UF, SIGLA_UF) "
                                "values (2, 3550308, 'SAO PAULO', 'SP', 'SP')"));
    }
    void TearDown() override
    {
        TSysCfgGlobals::FINALIZAR();
        qputenv("ZELNAR_BASE_DIR", FBaseAnterior);
        BaseTela::TearDown();
    }
    TSysCfgGeral *Geral() { return GSysCfg()->Geral(); }

    QTemporaryDir FPastaBase;
    QByteArray FBaseAnterior;
};
