/*
 * Builds badge documents with TDMRel_UsuarioCartaoCodigo from rows in a test database, once for
 * all users and once for a single one. The fixture adds the users and links the first to an
 * employee; a test then hands over the clear codes, has the document made and checks its pages,
 * the PDF or the values in the report's pipeline.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "BaseLogin.h"
#include "login/uTDMRel_UsuarioCartaoCodigo.h"
#include "TDataSet.h"
#include "reports/TRelDocumento.h"
#include "reports/TRelPipeline.h"
#include "reports/TRelatorio.h"

// The badges fed from SYS_USUARIO: who gets one, how many a sheet holds, and
// which code a barcode carries.

namespace {

class CrachaUsuario : public BaseLogin {
protected:
    void SetUp() override
    {
        BaseLogin::SetUp();
        // A fatal failure in the base only ends the base's SetUp, so it is checked here before
        // rows are inserted into a database that may not be ready.
        if (HasFatalFailure())
            return;
        // The database's own ADMIN is active too: ten more make eleven badges.
        for (int i = 1; i <= 10; ++i)
            FIds << NovoUsuario(QStringLiteral("OPERADOR%1").arg(i), QStringLiteral("SENHA123"));
        FInativo = NovoUsuario(QStringLiteral("INATIVO"), QStringLiteral("SENHA123"), 0, 1);
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO) values (50, 'MARIA DOS SANTOS', 'S')"));
        Executar(QStringLiteral("insert into CADASTRO_FUNCAO (ID, DESCRICAO) values (3, 'EXPEDIÇÃO')"));
        Executar(QStringLiteral("insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, FK_FUNCAO) values (1, 50, 3)"));
        // FK_FUNCIONARIO holds the id of the CADASTRO row, 50, and not that of
        // CADASTRO_FUNCIONARIO, which is 1. From 50 the role is found through FK_FUNCAO 3.
        Executar(QStringLiteral("update SYS_USUARIO set FK_FUNCIONARIO = 50 where ID = %1").arg(FIds.first()));
    }
    QList<int> FIds;
    int FInativo = 0;
};

TEST_F(CrachaUsuario, OnzeAtivosDaoDuasFolhasEOInativoNenhumCracha)
{
    TDMRel_UsuarioCartaoCodigo m;
    for (int id : FIds)
        m.CodigosValidacao()[id] = QStringLiteral("C%1").arg(id);
    // Having a code must not be enough: the inactive user is left out all the same.
    m.CodigosValidacao()[FInativo] = QStringLiteral("NUNCA");
    const auto d = m.DocumentoTodos();
    // Eleven badges on two pages means that a page takes from six to ten.
    ASSERT_EQ(d->QuantidadePaginas(), 2);
    EXPECT_TRUE(d->Avisos().isEmpty()) << d->Avisos().join(QLatin1Char('\n')).toStdString();
    QTemporaryDir lPasta;
    const QString lPdf = m.GerarArquivoTodos(lPasta.path());
    EXPECT_TRUE(QFile::exists(lPdf)) << lPdf.toStdString();
}

TEST_F(CrachaUsuario, CrachaUnicoComONomeDoFuncionarioEOCodigoClaro)
{
    TDMRel_UsuarioCartaoCodigo m;
    m.SetUsuario(FIds.first());
    m.SetCodigoValidacao(QStringLiteral("ZK4821937"));
    const auto d = m.Documento();
    ASSERT_EQ(d->QuantidadePaginas(), 1);
    EXPECT_EQ(d->Pagina(0)->Tamanho, QSizeF(105, 55));
    TRelatorio *r = m.ppRep_CartaoCodigo();
    TRelPipeline *p = r->PipelinePorNome(QStringLiteral("Usuario"));
    // Goes to the first row explicitly, as making the document may leave the data set elsewhere.
    p->DataSet()->First();
    EXPECT_EQ(p->Valor(QStringLiteral("LKP_CADASTRO")).AsString(), QStringLiteral("MARIA DOS SANTOS"));
    EXPECT_EQ(p->Valor(QStringLiteral("LKP_DEPARTAMENTO")).AsString(), QStringLiteral("EXPEDIÇÃO"));
    EXPECT_EQ(p->Valor(QStringLiteral("NEW_CODIGO_VALIDACAO")).AsString(), QStringLiteral("ZK4821937"));
    // Without an employee the user's own name, no role.
    m.SetUsuario(FIds.at(1));
    // The document is made again so that the pipeline holds the newly chosen user; r and p remain
    // those of the first call.
    m.Documento();
    p->DataSet()->First();
    EXPECT_EQ(p->Valor(QStringLiteral("LKP_CADASTRO")).AsString(), QStringLiteral("OPERADOR2"));
    EXPECT_TRUE(p->Valor(QStringLiteral("LKP_DEPARTAMENTO")).IsNull());
}

}  // namespace
