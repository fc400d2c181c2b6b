#include <gtest/gtest.h>
#include <memory>

#include "BaseTemporaria.h"
#include "TBaseSistema.h"
#include "TDtSetTemp.h"
#include "TOtr_SysValoresAdicionais.h"
#include "TRelDinamicoLookup.h"
#include "uT_TipoComumException.h"
#include "enums/TCategoriaCampos.h"
#include "enums/TRelDinamicoTipoLkp.h"

namespace {

// The owning record: any table keyed by ID does.
class TDonoTeste : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;
    friend class TBase;
protected:
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        FDefTabela.TableName = QStringLiteral("DONO");
        FDefTabela.Generator = QStringLiteral("GEN_DONO");
        FDefTabela.GeneratorField = QStringLiteral("ID");
        SetPrimaryKeys({QStringLiteral("ID")});
        FDefTabela.SQL_Select = QStringLiteral("SELECT * FROM DONO WHERE ID = :ID");
    }
};

// Shows the statements the entity builds.
class TValoresExpostos : public TOtr_SysValoresAdicionais {
public:
    using TOtr_SysValoresAdicionais::TOtr_SysValoresAdicionais;
    friend class TBase;
    QString SQLCampos() const { return FSQL_Campos; }
    QString SQLValores() const { return FSQL_Valores; }
};

class ValoresAdicionais : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        Executar("CREATE TABLE DONO (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(30))");
        Executar("CREATE SEQUENCE GEN_DONO");
        Executar("ALTER SEQUENCE GEN_DONO RESTART WITH 10");
        Executar("CREATE TABLE CLIENTE_T (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(60), ATIVO CHAR(1))");
        Executar("INSERT INTO CLIENTE_T VALUES (5, 'Maria da Silva', 'S')");
        Executar("INSERT INTO CLIENTE_T VALUES (6, 'José Inativo', 'N')");
        Executar("INSERT INTO DONO VALUES (1, 'um')");
        FieldLookupDefRelatorioDinamico().insert(
            RelDinTpLkp_Cliente, {QStringLiteral("CLIENTE_T"), QStringLiteral("ID"), QStringLiteral("NOME"),
                                  QStringLiteral("ATIVO = 'S'")});
    }
    void TearDown() override
    {
        FDono.reset();
        FieldLookupDefRelatorioDinamico().clear();
        BaseTemporaria::TearDown();
    }
    void Campo(int pId, const char *pUUID, int pCategoria, int pTipo, int pCadastroTipo = 0)
    {
        FBase->ExecuteSQL(nullptr,
                          QStringLiteral("INSERT INTO SYS_CAMPOS_ADICIONAIS (ID, UUID, CATEGORIA, ORDEM, "
                                         "CAMPO_DESCRICAO, TIPO, CADASTRO_TIPO) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                          {Variant(pId), Variant(QString::fromLatin1(pUUID)), Variant(pCategoria), Variant(pId),
                           Variant(QStringLiteral("Campo ") + QString::fromLatin1(pUUID)), Variant(pTipo),
                           Variant(pCadastroTipo)});
    }
    TValoresExpostos *Criar(TCategoriaCampos pCategoria, bool pGrade = false)
    {
        FDono.reset(TBase::Create<TDonoTeste>(nullptr, FBase.get()));
        FValores = TBase::Create<TValoresExpostos>(FDono.get(), pCategoria, pGrade);
        return FValores;
    }
    TField *F(const char *pNome) { return FValores->DtSet()->FieldByName(QString::fromLatin1(pNome)); }

    std::unique_ptr<TDonoTeste> FDono;
    TValoresExpostos *FValores = nullptr;
};

TEST(ValoresAdicionaisChave, ColunaDoDonoPorCategoria)
{
    const std::pair<TCategoriaCampos, const char *> kCasos[] = {
        {TCtgrCmps_Produto, "FK_PRODUTO"},          {TCtgrCmps_PedVenda, "FK_PEDIDO"},
        {TCtgrCmps_PedCompra, "FK_PEDIDO"},         {TCtgrCmps_CadCliente, "FK_CADASTRO"},
        {TCtgrCmps_CadFornecedor, "FK_CADASTRO"},   {TCtgrCmps_CadTransportadora, "FK_CADASTRO"},
        {TCtgrCmps_CadFuncionario, "FK_CADASTRO"},
    };
    for (const auto &[lCategoria, lColuna] : kCasos) {
        EXPECT_EQ(TOtr_SysValoresAdicionais::ChaveEstrangeiraDaCategoria(lCategoria, false), lColuna);
        // Only products have grade items.
        EXPECT_EQ(TOtr_SysValoresAdicionais::ChaveEstrangeiraDaCategoria(lCategoria, true),
                  lCategoria == TCtgrCmps_Produto ? "FK_PRODUTO_GRADE" : lColuna);
    }
}

TEST_F(ValoresAdicionais, ComandosDaCategoria)
{
    Criar(TCtgrCmps_CadFornecedor);
    EXPECT_EQ(FValores->Categoria(), TCtgrCmps_CadFornecedor);
    EXPECT_EQ(FValores->SQLCampos(), "SELECT * FROM SYS_CAMPOS_ADICIONAIS WHERE CATEGORIA = 4 ORDER BY ORDEM, ID");
    EXPECT_EQ(FValores->SQLValores(), "SELECT * FROM SYS_VALORES_ADICIONAIS WHERE FK_CADASTRO = :FK_CADASTRO");
}

TEST_F(ValoresAdicionais, GradeUsaAsDefinicoesDoProdutoESuaPropriaChave)
{
    Campo(1, "COR", 0, 2);
    Campo(2, "PRAZO", 1, 0);  // sales orders: not a product field
    Executar("INSERT INTO SYS_VALORES_ADICIONAIS (ID, UUID, CAMPO, VALOR, FK_PRODUTO) "
             "VALUES (90, 'COR', 'Campo COR', 'do produto', 1)");
    Executar("INSERT INTO SYS_VALORES_ADICIONAIS (ID, UUID, CAMPO, VALOR, FK_PRODUTO_GRADE) "
             "VALUES (91, 'COR', 'Campo COR', 'da grade', 1)");
    Criar(TCtgrCmps_Produto, true);
    EXPECT_EQ(FValores->ChaveEstrangeira(), "FK_PRODUTO_GRADE");
    ASSERT_EQ(FValores->Config().size(), 1u);
    EXPECT_EQ(FValores->DtSet()->FindField("PRAZO"), nullptr);

    FValores->LoadFromDB({Variant(1)});
    EXPECT_EQ(F("COR")->AsString(), "da grade");

    FDono->Incluir();
    FDono->Campo("NOME")->SetAsString("grade nova");
    F("COR")->SetAsString("azul");
    FDono->Gravar();
    FDono->SendToDB();
    EXPECT_EQ(Valor("SELECT FK_PRODUTO_GRADE FROM SYS_VALORES_ADICIONAIS WHERE VALOR = 'azul'").AsInteger(), 11);
    EXPECT_TRUE(Valor("SELECT FK_PRODUTO FROM SYS_VALORES_ADICIONAIS WHERE VALOR = 'azul'").IsNull());
}

TEST_F(ValoresAdicionais, CampoDeCadastroDescreveORegistroOuSeEsvazia)
{
    Campo(1, "CLI", 3, 7, RelDinTpLkp_Cliente);
    Criar(TCtgrCmps_CadCliente);
    ASSERT_EQ(FValores->Config().size(), 1u);
    EXPECT_EQ(FValores->Config()[0]->FUUID_Lookup, "CLI_Lookup");
    TField *lDescricao = F("CLI_Lookup");
    EXPECT_EQ(lDescricao->DataType(), ftString);
    EXPECT_EQ(lDescricao->Size(), 300);

    FDono->Incluir();
    F("CLI")->SetText("5");
    EXPECT_EQ(F("CLI")->AsInteger(), 5);
    EXPECT_EQ(lDescricao->AsString(), "Maria da Silva");

    F("CLI")->SetText("77");  // no such customer: refused
    EXPECT_TRUE(F("CLI")->IsNull());
    EXPECT_TRUE(lDescricao->IsNull());

    F("CLI")->SetText("6");  // exists, but the look-up's condition leaves it out
    EXPECT_TRUE(F("CLI")->IsNull());

    F("CLI")->SetText("5");
    F("CLI")->SetText("0");
    EXPECT_TRUE(F("CLI")->IsNull());
    EXPECT_TRUE(lDescricao->IsNull());
}

TEST_F(ValoresAdicionais, CarregarPreencheADescricao)
{
    Campo(1, "CLI", 3, 7, RelDinTpLkp_Cliente);
    Executar("INSERT INTO SYS_VALORES_ADICIONAIS (ID, UUID, CAMPO, VALOR, FK_CADASTRO) "
             "VALUES (90, 'CLI', 'Campo CLI', '5', 1)");
    Criar(TCtgrCmps_CadCliente);
    FValores->LoadFromDB({Variant(1)});
    EXPECT_EQ(F("CLI")->AsInteger(), 5);
    EXPECT_EQ(F("CLI_Lookup")->AsString(), "Maria da Silva");
}

TEST_F(ValoresAdicionais, CadastroSemDefinicaoDeConsultaEErroInterno)
{
    Campo(1, "BCO", 3, 7, RelDinTpLkp_Bancos);
    Criar(TCtgrCmps_CadCliente);
    FDono->Incluir();
    try {
        F("BCO")->SetAsInteger(1);
        FAIL() << "sem erro";
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.Message(), "Lookup nao implementado para o campo Bancos. Contate a Zelnar Sistemas.");
    }
}

TEST_F(ValoresAdicionais, TextoDeInteiroEDataSoEntraQuandoConverte)
{
    Campo(1, "QTD", 6, 0);
    Campo(2, "ADMISSAO", 6, 3);
    Criar(TCtgrCmps_CadFuncionario);
    FDono->Incluir();

    F("QTD")->SetText("12");
    EXPECT_EQ(F("QTD")->AsInteger(), 12);
    F("QTD")->SetText("abc");
    EXPECT_EQ(F("QTD")->AsInteger(), 12);
    F("QTD")->SetText("");
    EXPECT_TRUE(F("QTD")->IsNull());

    F("ADMISSAO")->SetText("15/03/2024");
    EXPECT_EQ(DateTimeToQDate(F("ADMISSAO")->AsDateTime()), QDate(2024, 3, 15));
    F("ADMISSAO")->SetText("31/02/2024");
    EXPECT_EQ(DateTimeToQDate(F("ADMISSAO")->AsDateTime()), QDate(2024, 3, 15));
    F("ADMISSAO")->SetText("  /  /    ");
    EXPECT_TRUE(F("ADMISSAO")->IsNull());
}

}  // namespace
