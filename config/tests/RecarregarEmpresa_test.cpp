/*
 * Checks how values stored in the database reach the loaded configuration tree. The tests change
 * rows through SQL or through the parameter classes, then compare the tree or the table before and
 * after the step that should take effect: a reload of one company, or a save of the parameters.
 * The last test follows two stored passwords from the row through the tree to the functions that
 * open them. In the tree tests the rows must be written before Carregar(), because the tree
 * doesn't follow later updates by itself.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Exception.h"
#include "TAbsDtSet.h"
#include "SysCfgBase.h"
#include "TPZ_Criptografia.h"
#include "Windows1252.h"
#include "config/TSysCfgSegredo.h"
#include "config/parameters/uTCfg_Parametro.h"
#include "config/parameters/uTCfg_ParametroPadrao.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "enums/TCadRegimeApuracaoICMS.h"

// A company's saved parameters reach the running tree at once, and the general
// defaults' payment-type reset belongs to the parameters' own save.

namespace {

// Also serves the test in the second unnamed namespace below, since all unnamed namespaces of one
// source file are the same one.
class RecarregarEmpresa : public SysCfgBase {};

TEST_F(RecarregarEmpresa, ONoDaEmpresaLeOQueFoiGravado)
{
    Executar(QStringLiteral("update PARAMETROS_IMPRESSO set NOTA_FISCAL_SERIE = '1', NFE_AMBIENTE = 1 where FK_EMPRESA = 1"));
    Executar(QStringLiteral("update CADASTRO set REGIME_APURACAO_ICMS = 0 where ID = 1"));
    Carregar();
    // Read once: the branches hold the values of the load.
    TSysCfgEmpresaFiscalNFe *lAntigo = Empresa(1)->Fiscal()->NFe();
    EXPECT_EQ(Empresa(1)->Fiscal()->NotaFiscal()->Serie, QStringLiteral("1"));
    EXPECT_EQ(lAntigo->Ambiente, ParImpAmb_Homologacao);
    // The new values are spread over PARAMETROS_IMPRESSO, CADASTRO and CADASTRO_FISCAL, so a
    // reload that skipped one of these tables would fail a check below.
    Executar(QStringLiteral("update PARAMETROS_IMPRESSO set NOTA_FISCAL_SERIE = '7', NFE_AMBIENTE = 0 where FK_EMPRESA = 1"));
    Executar(QStringLiteral("update CADASTRO set REGIME_APURACAO_ICMS = 2 where ID = 1"));
    Executar(QStringLiteral("update CADASTRO_FISCAL set CRT = 0, CHK_VAREJO = 'S' where FK_CADASTRO = 1"));
    // Still 1 although the row now says 7: without this check the test couldn't tell the reload's
    // effect from a tree that reads the database each time.
    EXPECT_EQ(Empresa(1)->Fiscal()->NotaFiscal()->Serie, QStringLiteral("1"));
    FLoader->RecarregarEmpresa(FArvore.get(), 1);
    EXPECT_EQ(Empresa(1)->RegimeApuracaoICMS, CadRegICMS_SIMPLES_NACIONAL);
    EXPECT_EQ(Empresa(1)->CRT, TrbtCRT_SimplesNacional);
    EXPECT_EQ(Empresa(1)->Fiscal()->NotaFiscal()->Serie, QStringLiteral("7"));
    EXPECT_EQ(Empresa(1)->Fiscal()->NFe()->Ambiente, ParImpAmb_Producao);
    // A node taken before the reload stays readable, with what it held.
    EXPECT_EQ(lAntigo->Ambiente, ParImpAmb_Homologacao);
    // The reload puts a new node in place instead of refilling the old one. Code that keeps such a
    // pointer goes on seeing the old values and must ask Empresa() again to get the new ones.
    EXPECT_NE(Empresa(1)->Fiscal()->NFe(), lAntigo);
    // The other companies' nodes are left as they are.
    EXPECT_EQ(FArvore->EmpresasList().size(), size_t(1));
}

TEST_F(RecarregarEmpresa, TiposDePagamentoSoMudamComAGravacaoDosParametros)
{
    Executar(QStringLiteral("insert into TIPO_PAGAMENTO (ID, DESCRICAO, VENDA_CADASTRA) values (1, 'DINHEIRO', 'S')"));
    std::unique_ptr<TCfg_Parametro> lParametro(TBase::Create<TCfg_Parametro>(nullptr, FBase.get()));
    std::unique_ptr<TCfg_ParametroPadrao> lPadrao(TBase::Create<TCfg_ParametroPadrao>(nullptr, FBase.get()));
    // Queries the table on every call, so the checks see what is stored and not what the parameter
    // objects hold.
    const auto lCadastra = [this] {
        return Valor(QStringLiteral("select VENDA_CADASTRA from TIPO_PAGAMENTO where ID = 1")).AsString();
    };
    lParametro->LoadFromDB({Variant(1)});
    // Fills the defaults into the open edit only: the dataset is in dsEdit and nothing has been
    // saved yet.
    lPadrao->Preencher(lParametro.get());
    EXPECT_EQ(lParametro->DtSet()->State(), dsEdit);
    EXPECT_EQ(lParametro->Campo(QStringLiteral("PERMITE_MEIA_CAIXA"))->AsString(), QStringLiteral("S"));
    // A cancelled edit leaves the payment types alone.
    lParametro->Cancelar();
    EXPECT_EQ(lCadastra(), QStringLiteral("S"));
    // The cancelled edit took the filled defaults with it, so the record is loaded and filled
    // again before the save.
    lParametro->LoadFromDB({Variant(1)});
    lPadrao->Preencher(lParametro.get());
    lParametro->Gravar();
    lParametro->SendToDB();
    EXPECT_EQ(lCadastra(), QStringLiteral("N"));
}

}  // namespace

namespace {

// The tree keeps a company's secrets as stored; their readers open either form.
TEST_F(RecarregarEmpresa, SegredosDaEmpresaChegamEmClaro)
{
    qputenv("ZELNAR_CHAVE_CREDENCIAIS", "chave-de-teste-dos-parametros-da-empresa");
    // The cipher works on Windows-1252 bytes, so the text is converted on the way in and its
    // result back to a QString for the statement.
    const QString lEmbaralhada = FromWindows1252(TPZ_Criptografia::Criptografar(ToWindows1252(QStringLiteral("nfp123"))));
    // The scrambled text may contain an apostrophe, which would end the SQL literal, so it is
    // doubled. Both values go into one arg() call because that replaces %1 and %2 in a single
    // pass; chained calls could take a %2 inside the first value for a placeholder.
    Executar(QStringLiteral("update PARAMETROS_IMPRESSO set NFP_WEBSERVICE_PASSWORD = '%1', SITEMERCADO_CLIENTSECRT = '%2' "
                            "where FK_EMPRESA = 1")
                 .arg(QString(lEmbaralhada).replace(QLatin1Char('\''), QStringLiteral("''")),
                      TSysCfgSegredo::Proteger(QStringLiteral("segredo-sm"))));
    Carregar();
    EXPECT_EQ(TSysCfgSegredo::LerEmbaralhado(Empresa(1)->Fiscal()->NFPPassword, QStringLiteral("NFP")),
              QStringLiteral("nfp123"));
    EXPECT_EQ(TSysCfgSegredo::Ler(Empresa(1)->SiteMercado()->Senha, QStringLiteral("SITEMERCADO")),
              QStringLiteral("segredo-sm"));
    // Shows that the tree holds the protected form, which the check above can't prove by itself.
    // Code that uses Senha has to pass it through TSysCfgSegredo::Ler.
    EXPECT_NE(Empresa(1)->SiteMercado()->Senha, QStringLiteral("segredo-sm"));
    qunsetenv("ZELNAR_CHAVE_CREDENCIAIS");
}

}  // namespace
