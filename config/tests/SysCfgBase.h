#pragma once
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "BaseTemporaria.h"
#include "TDadosGerais.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/TSysCfgLoader.h"
#include "uT_ConfiguracaoInicial.h"

// A new database from the schema (company 1 included), a tree and its loader on
// it, the terminal folder of the database entry in a temporary folder, and the
// errors and warnings the loader reported.
class SysCfgBase : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        ASSERT_TRUE(FTerminal.isValid());
        TCfcDatabase lBase;
        lBase.TerminalPath = FTerminal.path();
        BasesDados = {lBase};
        DadosGerais->SetIndexBase(0);
        DadosGerais->SetEmpresaID(0);
        DadosGerais->SetConfiguracaoOriginalIniEmpresa(0);
        DadosGerais->UsuarioAtual()->ID = 0;
        TSysCfgLoader::SetAviso([this](const QString &pMensagem) { FAvisos.append(pMensagem); });
    }
    void TearDown() override
    {
        TSysCfgLoader::SetAviso({});
        FArvore.reset();
        FLoader.reset();
        BasesDados.clear();
        BaseTemporaria::TearDown();
    }

    static std::unique_ptr<TSysCfgLoader> NovoLoader(TAbsDataBase *pBase)
    {
        return std::unique_ptr<TSysCfgLoader>(TBase::Create<TSysCfgLoader>(nullptr, pBase));
    }
    // A fresh tree and loader on pBase (the test's database by default), loaded.
    void Carregar(TAbsDataBase *pBase = nullptr)
    {
        FArvore.reset();
        FLoader = NovoLoader(pBase ? pBase : FBase.get());
        FLoader->OnError = [this](QObject *, const Exception &E) { FErros.append(E.Message()); };
        FArvore = std::make_unique<TSysCfg>();
        FLoader->Load(FArvore.get());
    }
    TSysCfgEmpresa *Empresa(qint32 pId) { return FArvore->Empresa(pId); }

    QTemporaryDir FTerminal;
    std::unique_ptr<TSysCfgLoader> FLoader;
    std::unique_ptr<TSysCfg> FArvore;
    QStringList FErros;
    QStringList FAvisos;
};
