#pragma once
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "consulta/forms/uT_ConsultaFormularios.h"
#include "consulta/uT_ConsultaGenerica.h"
#include "login/uT_PesquisaIni.h"

// A fresh embedded database from the schema as the default connection, a
// PESQUISA.INI of the test's own and the search forms registered.
class BaseConsulta : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FPasta.isValid());
        ASSERT_TRUE(QFile::copy(Modelo(), Conexao().Alias));
        QFile::setPermissions(Conexao().Alias, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        FBase = std::make_unique<TAbsDataBase>();
        ASSERT_TRUE(FBase->Conectar(Conexao()));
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
        FBase.reset();
    }
    static QString Modelo()
    {
        static QTemporaryDir lPasta;
        static const QString lArquivo = [] {
            TConexao c;
            c.Alias = lPasta.filePath(QStringLiteral("modelo.fdb"));
            c.User = QStringLiteral("SYSDBA");
            TAbsDataBase b;
            b.Conectar(c);
            b.Desconectar(false);
            return c.Alias;
        }();
        return lArquivo;
    }
    TConexao Conexao() const
    {
        TConexao c;
        c.Alias = FPasta.filePath(QStringLiteral("teste.fdb"));
        c.User = QStringLiteral("SYSDBA");
        return c;
    }
    void Executar(const QString &pSQL) { FBase->ExecuteSQL(nullptr, pSQL); }
    Variant Valor(const QString &pSQL)
    {
        TAbsTransactionReadOnly t(FBase.get());
        t.StartTransaction();
        TAbsQuery q(&t);
        q.SQL().SetText(pSQL);
        q.Open();
        const Variant v = q.Eof() ? Variant::Unassigned() : q.Field(0).AsVariant();
        q.Close();
        t.Commit();
        return v;
    }
    void Parte(int pId, const QString &pRazao, const QString &pCliente = QStringLiteral("S"), int pStatus = 1)
    {
        FBase->ExecuteSQL(nullptr,
                          QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CNPJ_CPF, CHK_CLIENTE, STATUS) "
                                         "values (?, ?, ?, ?, ?, ?)"),
                          {Variant(pId), Variant(pRazao), Variant(pRazao), Variant(QStringLiteral("%1").arg(pId)),
                           Variant(pCliente), Variant(pStatus)});
    }
    QString IniTexto() const
    {
        QFile f(TOtr_Consulta::Arquivo());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(f.readAll());
    }

    QTemporaryDir FPasta;
    std::unique_ptr<TAbsDataBase> FBase;
};
