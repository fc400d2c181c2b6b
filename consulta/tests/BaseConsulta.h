#pragma once
#include <QFile>
#include <memory>
#include <gtest/gtest.h>

#include "BaseTemporaria.h"
#include "TBaseDadosPadrao.h"
#include "config/TSysCfgGlobals.h"
#include "TAbsTransaction.h"
#include "consulta/forms/ifCns_Generica.h"
#include "consulta/forms/uT_ConsultaFormularios.h"
#include "consulta/uT_ConsultaGenerica.h"
#include "login/uT_PesquisaIni.h"

// A fresh embedded database from the schema as the default connection, a
// PESQUISA.INI of the test's own and the search forms registered.
class BaseConsulta : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
        TOtr_Consulta::SetArquivo(FPasta.filePath(QStringLiteral("ZELNAR/PESQUISA.INI")));
        RegistrarFormulariosConsulta();
        TConsultaGenerica::INICIALIZAR();
    }
    void TearDown() override
    {
        TConsultaGenerica::FINALIZAR();
        TBaseDadosPadrao::BD()->Desconectar(true);
        TOtr_Consulta::SetArquivo(QString());
        BaseTemporaria::TearDown();
    }
    void Parte(int pId, const QString &pRazao, const QString &pCliente = QStringLiteral("S"), int pStatus = 1)
    {
        FBase->ExecuteSQL(nullptr,
                          QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CNPJ_CPF, CHK_CLIENTE, STATUS) "
                                         "values (?, ?, ?, ?, ?, ?)"),
                          {Variant(pId), Variant(pRazao), Variant(pRazao), Variant(QStringLiteral("%1").arg(pId)),
                           Variant(pCliente), Variant(pStatus)});
    }
public:
    // A form built as a run builds it, on the description's database, its search
    // transaction started: a test searches by hand and rolls back.
    static std::unique_ptr<TfCns_Generica> FormDaDescricao(const TConsultaGenerica &c)
    {
        std::unique_ptr<TfCns_Generica> f(TComponent::Create<TfCns_Generica>(
            nullptr, false, c.Paginada(), c.PaginadaOnFiltroDinamico(), c.BaseDados()));
        f->ConsultaTransaction()->StartTransaction();
        f->Montar(c);
        return f;
    }

protected:
    QString IniTexto() const
    {
        QFile f(TOtr_Consulta::Arquivo());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(f.readAll());
    }
};

// The catalogue's lookups also read the configuration tree (the default company,
// the settings that add columns); no test leaves its interceptor behind.
class BaseConsultaCatalogo : public BaseConsulta {
protected:
    void SetUp() override
    {
        BaseConsulta::SetUp();
        TSysCfgGlobals::INICIALIZAR();
    }
    void TearDown() override
    {
        TConsultaGenerica::Interceptador() = nullptr;
        TSysCfgGlobals::FINALIZAR();
        BaseConsulta::TearDown();
    }
};
