/*
 * Checks how the loader fills the configuration tree from a Firebird database, both one with the
 * full schema and one that lacks columns. A statement that names an unknown column is run again
 * with null in its place, the column is reported once, and the tree falls back to its default;
 * other errors stop the load. The tests prepare the tables first, then load, then compare the tree
 * with the loader's list of replaced columns and the collected errors. Because this tolerance can
 * hide a gap in the schema, the last tests read the branches on a new database and demand that
 * nothing was replaced.
 */
#include <gtest/gtest.h>

#include <functional>

#include "SoltarDependencias.h"
#include "SysCfgBase.h"
#include "config/settings/TSysCfgTabelas.h"
#include "enums/TCadRegimeApuracaoICMS.h"
#include "enums/TSimNao.h"
#include "enums/TSysPermicao.h"

namespace {

using TSysCfgLoaderTeste = SysCfgBase;

// The same database in the shape an older program left it: the tables the root
// level reads exist with only some of their columns.
class BaseAntiga : public SysCfgBase {
protected:
    void SetUp() override
    {
        SysCfgBase::SetUp();
        // Firebird refuses to drop a table that other objects depend on, and recreate table drops
        // the existing one, so the dependencies have to go first.
        SoltarDependencias(FBase.get(), {QStringLiteral("PARAMETROS"), QStringLiteral("TIPO_PEDIDO")});
        // Of the columns listed in kFlagsVerdadeiras only DIGITA_CODIGO_DESCRICAO is created, and
        // the insert below leaves it null. That gives one present and null case beside the absent
        // ones.
        Executar(QStringLiteral("recreate table PARAMETROS (ID integer not null primary key, BUILD_BD integer, "
                                "FK_EMPRESA integer, FK_CLIENTE integer, CONTROLE_EMPRESA_PADRAO smallint, "
                                "DIGITA_CODIGO_DESCRICAO char(1), FK_CONFPED_SITUACAO_INICIO integer, "
                                "FK_CONFPED_SITUACAO_SUCESSO integer, FK_CONFPED_SITUACAO_ERRO integer, "
                                "OS_CHECKLIST_OBRIGATORIO smallint)"));
        Executar(QStringLiteral("insert into PARAMETROS (ID, FK_EMPRESA, FK_CLIENTE) values (1, 1, 77)"));
        // Leaves out NOTA_FISCAL_IMPRIME and PEDIDO_CALCULA_IBS_CBS, the two columns whose
        // replacement the tests look for.
        Executar(QStringLiteral("recreate table TIPO_PEDIDO (ID integer not null primary key, TIPO smallint, "
                                "DESCRICAO varchar(50), STATUS_TP_PEDIDO smallint, PIS_ALIQUOTA numeric(9,4), "
                                "PIS_CST varchar(3), COFINS_ALIQUOTA numeric(9,4), COFINS_CST varchar(3), "
                                "IPI_CST varchar(3), ESTOQUE_ENTRADA_SAIDA char(1))"));
        // Three rows, so that one report per column can be told apart from one report per row,
        // which would give 3.
        for (int i = 1; i <= 3; ++i)
            Executar(QStringLiteral("insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (%1, 1, 'Tipo %1')").arg(i));
    }
    // Counts the collected errors that mention the column, ignoring case. It is a substring match,
    // so a name contained in a longer column name would count that one too.
    int Relatados(const QString &pColuna) const
    {
        int n = 0;
        for (const QString &lErro : FErros)
            n += lErro.contains(pColuna, Qt::CaseInsensitive) ? 1 : 0;
        return n;
    }
};

// Flags whose default is true: absent from the database they read true, present
// and NULL they read false.
struct TFlagPadraoVerdadeiro {
    // Serves both to label a failure and to pick out the one column that the old database does
    // have.
    const char *Coluna;
    std::function<bool(TSysCfg &)> Ler;
};
// Walked by two tests with opposite expectations: on a new database the columns exist without a
// value and each flag reads false; on the old one each reads true except DIGITA_CODIGO_DESCRICAO.
const TFlagPadraoVerdadeiro kFlagsVerdadeiras[] = {
    {"MULTI_EMPRESA", [](TSysCfg &c) { return c.Geral()->MultiEmpresa; }},
    {"DIGITA_CODIGO_DESCRICAO", [](TSysCfg &c) { return c.Geral()->DigitaCodigoDescricao; }},
    {"IMPRIMIR_LOGOTIPO", [](TSysCfg &c) { return c.Geral()->CfgDefault()->LogotipoImprimir; }},
    {"UTILIZA_PRODUTO_SUBSTITUTO", [](TSysCfg &c) { return c.Geral()->CfgDefault()->UtilizaProdutoSubstituto; }},
    {"DOC_FISCAL_NF_MODELO1", [](TSysCfg &c) { return c.Geral()->Fiscal()->NotaFiscalModeloA1; }},
    {"OS_TEC_RESP_ITEM", [](TSysCfg &c) { return c.Geral()->OS()->TecnicoRespItem; }},
    {"CALCULA_PESO_AUTOMATICO", [](TSysCfg &c) { return c.Geral()->Venda()->UtilizaCalculoPesoAutomatico; }},
    {"LANCAR_ITENS_KIT", [](TSysCfg &c) { return c.Geral()->Venda()->LancarItensKitVenda; }},
    {"CONTROLA_TERMINAL_EMPRESA", [](TSysCfg &c) { return c.Geral()->Venda()->PDV()->ControlaTerminalEmpresa; }},
};

TEST_F(TSysCfgLoaderTeste, BaseNovaCarregaEmpresaUmSemErros)
{
    Carregar();
    EXPECT_TRUE(FArvore->Carregado);
    EXPECT_EQ(FArvore->Geral()->CfgDefault()->EmpresaId, 1);
    ASSERT_EQ(FArvore->EmpresasList().size(), 1u);
    EXPECT_EQ(FArvore->EmpresasList().front()->RazaoSocial, QStringLiteral("EMPRESA"));
    for (const auto &lFlag : kFlagsVerdadeiras)
        EXPECT_FALSE(lFlag.Ler(*FArvore)) << lFlag.Coluna << " is NULL: false";
    // A replaced column would be reported here, so an empty list also shows that the load found
    // the columns it asked for. The texts are joined to name the culprit on failure.
    EXPECT_TRUE(FErros.isEmpty()) << FErros.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(FAvisos.isEmpty());
}

TEST_F(BaseAntiga, ColunaAusenteTomaOPadraoEUmRelatoPorColuna)
{
    Carregar();
    ASSERT_TRUE(FArvore->Carregado);
    for (const auto &lFlag : kFlagsVerdadeiras) {
        // The absent and the null case must stay distinct: treating null as absent would turn this
        // flag true, and treating absent as null would turn the others false.
        if (QLatin1String(lFlag.Coluna) == QLatin1String("DIGITA_CODIGO_DESCRICAO"))
            EXPECT_FALSE(lFlag.Ler(*FArvore)) << "present and NULL";
        else
            EXPECT_TRUE(lFlag.Ler(*FArvore)) << lFlag.Coluna << " absent: true";
    }
    EXPECT_EQ(FArvore->Geral()->ModeloCB()->Codigo, QStringLiteral("0,0"));
    // A stored value survives among missing columns: the 77 inserted by the set-up is read, not a
    // default.
    EXPECT_EQ(FArvore->Geral()->CfgDefault()->ClienteId, 77);

    // The order-type statement ran with both missing columns replaced by null;
    // every type takes their defaults, and each column is reported once.
    ASSERT_EQ(FArvore->TipoPedidosList().size(), 3u);
    for (const auto &lTipo : FArvore->TipoPedidosList()) {
        EXPECT_TRUE(lTipo->FiscalNotaFiscalEmitir);
        EXPECT_EQ(lTipo->CbsIbsCalcula, tSim);
        // TIPO is present with 1 in the rows, so replacing the two missing columns has not
        // disturbed the ones that were read properly.
        EXPECT_EQ(lTipo->Tipo, TpPedTp_Compra);
    }
    // The statement returned three rows without this column, yet one report is expected: reporting
    // goes by column, not by row.
    EXPECT_EQ(Relatados(QStringLiteral("NOTA_FISCAL_IMPRIME")), 1);
    EXPECT_EQ(Relatados(QStringLiteral("PEDIDO_CALCULA_IBS_CBS")), 1);
    // The company row's product code comes from PARAMETROS, which lacks it too.
    EXPECT_EQ(FLoader->ColunasSubstituidas(),
              QStringList({QStringLiteral("NOTA_FISCAL_IMPRIME"), QStringLiteral("PEDIDO_CALCULA_IBS_CBS"),
                           QStringLiteral("PAR.NFE_PRODUTO_CODIGO")}));
    // Read by two nodes, missing once.
    FArvore->Geral()->OS();
    EXPECT_EQ(Relatados(QStringLiteral("MULTI_EMPRESA")), 1);
    // Present in the old table with no value, and null alone is no reason for a report.
    EXPECT_EQ(Relatados(QStringLiteral("OS_CHECKLIST_OBRIGATORIO")), 0);
}

TEST_F(BaseAntiga, SemOnErrorAColunaAusenteCalaComOPadrao)
{
    // A loader of its own, on which this test sets no error handler. Reporting is optional: the
    // missing columns must still yield their defaults without raising.
    auto lLoader = NovoLoader(FBase.get());
    TSysCfg lArvore;
    lLoader->Load(&lArvore);
    EXPECT_TRUE(lArvore.Geral()->MultiEmpresa);
    EXPECT_TRUE(lArvore.TipoPedido(2)->FiscalNotaFiscalEmitir);
}

TEST_F(TSysCfgLoaderTeste, SegundoLoadNaoTocaABase)
{
    Carregar();
    // With the connection closed a query would fail, so a second Load that passes quietly shows
    // that a loaded tree is left as it is.
    FBase->Desconectar(true);
    EXPECT_NO_THROW(FLoader->Load(FArvore.get()));
    EXPECT_EQ(FArvore->Geral()->CfgDefault()->EmpresaId, 1);
}

TEST_F(TSysCfgLoaderTeste, FalhaNoMeioDasEmpresasDesfazEPodeCarregarDeNovo)
{
    // The second company's tax regime is not a number: a direct read, so the load fails there.
    SoltarDependencias(FBase.get(), {QStringLiteral("CADASTRO")});
    // REGIME_APURACAO_ICMS is created as varchar so that it can hold the 'X' that breaks the
    // numeric read. The other columns are the ones the company rows need.
    Executar(QStringLiteral("recreate table CADASTRO (ID integer not null primary key, RAZAO_SOCIAL varchar(100), "
                            "FANTASIA varchar(100), CNPJ_CPF varchar(20), INSCRICAO_RG varchar(20), "
                            "INSCRICAO_SUFRAMA varchar(20), INSCRICAO_MUNICIPAL varchar(20), E_MAIL varchar(200), "
                            "REGIME_APURACAO_ICMS varchar(10), CHK_EMPRESA char(1))"));
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, REGIME_APURACAO_ICMS, CHK_EMPRESA) "
                            "values (1, 'PRIMEIRA', '1', 'S')"));
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, REGIME_APURACAO_ICMS, CHK_EMPRESA) "
                            "values (2, 'SEGUNDA', 'X', 'S')"));
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, REGIME_APURACAO_ICMS, CHK_EMPRESA) "
                            "values (3, 'TERCEIRA', '2', 'S')"));
    // Without this row the empty order type list after the failure would prove nothing.
    Executar(QStringLiteral("insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (10, 0, 'Venda')"));

    FLoader = NovoLoader(FBase.get());
    FArvore = std::make_unique<TSysCfg>();
    // If the load succeeds, FAIL() leaves the test at once, so the checks below only ever see a
    // failed load. Only the start of the message is compared, as the rest depends on the
    // underlying error.
    try {
        FLoader->Load(FArvore.get());
        FAIL() << "the load should fail";
    } catch (const Exception &E) {
        EXPECT_TRUE(E.Message().startsWith(QStringLiteral("Erro ao carregar configurações\r"))) << E.what();
    }
    EXPECT_FALSE(FArvore->Carregado);
    QStringList lEmpresas;
    for (const auto &lEmpresa : FArvore->EmpresasList())
        lEmpresas << lEmpresa->RazaoSocial;
    // Company 1 was read before the failure and stays in the list, company 3 was never reached.
    // Nothing is asserted about company 2, the one that failed. value(0) gives an empty string on
    // an empty list, so the check fails instead of indexing out of range.
    EXPECT_EQ(lEmpresas.value(0), QStringLiteral("PRIMEIRA"));
    EXPECT_FALSE(lEmpresas.contains(QStringLiteral("TERCEIRA")));
    // Order type 10 exists in the table, so an empty list means the load stopped before filling
    // it.
    EXPECT_TRUE(FArvore->TipoPedidosList().empty());

    // Not marked loaded: once the data are mended, the same tree loads.
    Executar(QStringLiteral("update CADASTRO set REGIME_APURACAO_ICMS = '3' where ID = 2"));
    FLoader->Load(FArvore.get());
    EXPECT_TRUE(FArvore->Carregado);
    EXPECT_EQ(FArvore->Empresa(2)->RegimeApuracaoICMS, CadRegICMS_LucroReal);
    // Exactly three: the companies left over from the failed attempt must not appear twice after
    // the second load.
    EXPECT_EQ(FArvore->EmpresasList().size(), 3u);
    EXPECT_EQ(FArvore->TipoPedido(10)->Descricao, QStringLiteral("Venda"));
}

TEST_F(TSysCfgLoaderTeste, ClienteConsumidorVaiParaOContextoDaSessao)
{
    Executar(QStringLiteral("update PARAMETROS set FK_CLIENTE = 55"));
    Carregar();
    EXPECT_EQ(FArvore->Geral()->CfgDefault()->ClienteId, 55);
    // USER_SESSION variables are visible only on the Firebird connection that set them, so the 55
    // shows that loading stored it in the same session this query uses.
    EXPECT_EQ(Valor(QStringLiteral("select rdb$get_context('USER_SESSION', 'CLIENTE_CONSUMIDOR') from rdb$database"))
                  .AsInteger(),
              55);
}

// ---- the tolerant statement

TEST(ExecQueryTolerante, SubstituiSoONomeInteiro)
{
    struct TCaso {
        const char *Sql;
        const char *Coluna;
        const char *Esperado;
    };
    // The cases fix what counts as the same name. PFT.SENHA must not touch PFT.SENHA_INTELIPOST,
    // and a bare CRT leaves EmpFsc.CRT, the literal 'CRT', the quoted "CRT" and longer names
    // alone. Case is ignored, and the replacement reaches filters and ordering as well as the
    // select list. An empty column name changes nothing.
    const TCaso kCasos[] = {
        {"select PFT.SENHA, PFT.SENHA_INTELIPOST from T", "PFT.SENHA", "select null, PFT.SENHA_INTELIPOST from T"},
        {"select CRT, EmpFsc.CRT, 'CRT' from T", "CRT", "select null, EmpFsc.CRT, 'CRT' from T"},
        {"select crt from T where Crt = 1 order by CRT", "CRT", "select null from T where null = 1 order by null"},
        {"select \"CRT\", XCRT, CRTX from T", "CRT", "select \"CRT\", XCRT, CRTX from T"},
        {"select A from T", "", "select A from T"},
    };
    for (const TCaso &c : kCasos)
        EXPECT_EQ(TSysCfgLoader::SubstituirColuna(QString::fromUtf8(c.Sql), QString::fromUtf8(c.Coluna)).toStdString(),
                  c.Esperado);
}

TEST(ExecQueryTolerante, ColunaDoErroDoServidor)
{
    // The name is taken from the line after "Column unknown", without its leading dash:
    // "-TPED.X_Y" gives TPED.X_Y, with the qualifier kept.
    EXPECT_EQ(TSysCfgLoader::ColunaDesconhecida(QStringLiteral(
                  "Dynamic SQL Error\n-SQL error code = -206\n-Column unknown\n-TPED.X_Y\n-At line 1, column 8")),
              QStringLiteral("TPED.X_Y"));
    // Two ways to get an empty result: the message ends before naming a column, or it is a
    // different error whose next line, "-X", must not be mistaken for one.
    EXPECT_EQ(TSysCfgLoader::ColunaDesconhecida(QStringLiteral("Dynamic SQL Error\n-Column unknown")), QString());
    EXPECT_EQ(TSysCfgLoader::ColunaDesconhecida(QStringLiteral("Dynamic SQL Error\n-Token unknown\n-X")), QString());
}

TEST_F(TSysCfgLoaderTeste, ConsultaToleranteTrocaColunasDesconhecidasEFalhaNoResto)
{
    auto lLoader = NovoLoader(FBase.get());
    TAbsTransaction *lTrans = lLoader->Transaction();
    // The test owns this transaction: it starts it before the statement is used and rolls it back
    // at the end, since there is nothing to keep.
    lTrans->StartTransaction();
    TAbsSQL lSQL(lTrans);
    // Two unknown columns, one qualified and one bare, so a single replacement is not enough and
    // the statement has to be tried again until both are gone.
    lSQL.SQL().SetText(QStringLiteral("select TpPed.ID, TpPed.NAO_EXISTE, NEM_ESTA from TIPO_PEDIDO TpPed "
                                      "where TpPed.ID = :ID or :ID = 0"));
    // With 0 the second half of the filter is true, so the statement is not limited to one order
    // type.
    lSQL.ParamByName(QStringLiteral("ID")).SetAsInteger(0);
    lLoader->ExecQueryTolerante(lSQL);
    EXPECT_NE(lSQL.FindField(QStringLiteral("ID")), nullptr);
    // Once null stands in the select list the field no longer carries the column's name, so
    // FindField finds nothing. A reader can thus tell an absent column from one that is present
    // and null.
    EXPECT_EQ(lSQL.FindField(QStringLiteral("NAO_EXISTE")), nullptr);
    EXPECT_EQ(lSQL.FindField(QStringLiteral("NEM_ESTA")), nullptr);
    // The names are kept in upper case, in the order they were replaced: TpPed.NAO_EXISTE in the
    // text is listed as TPPED.NAO_EXISTE. This is why the replacement has to ignore case.
    EXPECT_EQ(lLoader->ColunasSubstituidas(), QStringList({QStringLiteral("TPPED.NAO_EXISTE"), QStringLiteral("NEM_ESTA")}));
    lSQL.Close();

    // Any other error raises at once, and so does a column that cannot be replaced.
    for (const char *lTexto : {"select ID fromm TIPO_PEDIDO", "select \"nao_existe\" from TIPO_PEDIDO"}) {
        lSQL.SQL().SetText(QString::fromUtf8(lTexto));
        EXPECT_THROW(lLoader->ExecQueryTolerante(lSQL), Exception) << lTexto;
    }
    lTrans->Rollback();
}

// ---- the schema holds what the tree reads

TEST_F(TSysCfgLoaderTeste, BaseNovaTemTodaColunaQueAArvoreLe)
{
    const QMap<QString, QStringList> lColunas = TSysCfgLoader::ColunasLidas();
    // Guards the loop below, which would pass without checking anything if the map came back empty
    // or lost most of its columns.
    EXPECT_GT(lColunas.value(QStringLiteral("PARAMETROS")).size(), 150);
    EXPECT_GT(lColunas.value(QStringLiteral("PARAMETROS_IMPRESSO")).size(), 150);
    // Asks the system tables, not the loader, so the tolerance cannot hide a gap. Firebird stores
    // unquoted names in upper case, hence toUpper() on the column. A count of 0 means the schema
    // lacks a column that the tree reads.
    for (auto it = lColunas.cbegin(); it != lColunas.cend(); ++it)
        for (const QString &lColuna : it.value())
            EXPECT_EQ(Valor(QStringLiteral("select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = '%1' "
                                           "and RDB$FIELD_NAME = '%2'")
                                .arg(it.key(), lColuna.toUpper()))
                          .AsInteger(),
                      1)
                << it.key().toStdString() << "." << lColuna.toStdString();
}

// Every statement of every branch prepared and read on a new database: the
// tolerant execution hides a column the schema lacks (it turns into null, even
// in a filter), so a full read must replace nothing and report nothing. One row
// in each table makes the rows' own columns read too.
TEST_F(TSysCfgLoaderTeste, BaseNovaLeTodoRamoSemColunaEmFalta)
{
    // Rows come before the ones that refer to them, for instance discount 4 before its item and
    // the freight row before its three carriers. Keep that order when adding tables. The ids are
    // chosen so that the checks at the end can tell which row reached which branch.
    for (const char *lSQL : {
             "insert into UF_MUNICIPIO_IBGE (ID, CODIGO_MUNICIPIO) values (1, 3550308)",
             "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF, FK_UF_MUNICIPIO_IBGE) "
             "values (1, 1, 0, 'SP', 1)",
             "insert into COMANDA (ID, FK_EMPRESA) values (1, 1)",
             "insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (1, 'VAREJO', 0)",
             "update PARAMETROS set FK_TABELA_PRECO = 1",
             "insert into PARAMETROS_VALOR_VENDA (ID, FK_TABELA_PRECO_ORIGEM, FK_TABELA_PRECO_DESTINO, PERCENTUAL) "
             "values (1, 1, 1, 10)",
             "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, PEDIDO_CALCULA_IBS_CBS) values (1, 0, 'VENDA', 1)",
             "insert into PRODUTO (ID, DESCRICAO) values (1, 'PRODUTO')",
             "insert into PEDIDO_DESCONTO (ID, FK_EMPRESA, TIPO, STATUS) values (1, 1, 5, 0)",
             "insert into PEDIDO_DESCONTO (ID, FK_EMPRESA, TIPO, STATUS) values (2, 1, 1, 0)",
             "insert into PEDIDO_DESCONTO (ID, FK_EMPRESA, TIPO, STATUS) values (3, 1, 8, 0)",
             "insert into PEDIDO_DESCONTO (ID, FK_EMPRESA, TIPO, STATUS) values (4, 1, 13, 0)",
             "insert into PEDIDO_DESCONTO_ITEM (ID, FK_PEDIDO_DESCONTO, FK_PRODUTO, TIPO) values (1, 4, 1, 0)",
             "insert into PARAMETROS_IMP_AUTXML (ID, FK_PARAMETROS_IMPRESSO, CNPJ_CPF) values (1, 1, '11222333000181')",
             "insert into PARAMETROS_IMP_RECORRENCIA (ID, FK_PARAMETROS_IMPRESSO, GERAR_BOLETO) values (1, 1, 'S')",
             "insert into PARAMETROS_FRETE (ID, FK_EMPRESA, FRETE_GERACAO) values (1, 1, 2)",
             "insert into PARAMETROS_FRETE_TRANSP (ID, FK_PARAMETROS_FRETE, TIPO) values (1, 1, 0)",
             "insert into PARAMETROS_FRETE_TRANSP (ID, FK_PARAMETROS_FRETE, TIPO) values (2, 1, 1)",
             "insert into PARAMETROS_FRETE_TRANSP (ID, FK_PARAMETROS_FRETE, TIPO) values (3, 1, 2)",
             "insert into SYS_CONTROLE_PROCESSO (ID, FK_EMPRESA, CHK_CAIXA) values (1, 1, 'S')",
             "insert into SYS_CONTROLE_PROCESSO_ITEM (ID, FK_SYS_CONTROLE_PROCESSO, TIPO, ORDEM) values (1, 1, 2, 1)",
             "delete from SYS_USUARIO",
             "insert into SYS_USUARIO (ID, NOME, TIPO) values (1, 'OPERADOR', 0)",
             "insert into SYS_MODULO (ID, MODULO) values (1, 'TfCad_Produto')",
             "insert into SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO) values (1, 1, 1, 0)",
             "insert into TERMINAL (ID, COD_TERMINAL) values (1, 1)",
         })
        Executar(QString::fromUtf8(lSQL));
    Carregar();
    TSysCfgGeral *g = FArvore->Geral();
    // The list calls each accessor, so these branches are read before the replaced columns are
    // checked. A new branch has to be added here, or a column missing from its statement would go
    // unnoticed.
    for (TSysCfgAncestral *lNo : std::initializer_list<TSysCfgAncestral *>{
             g->Fiscal(), g->Fiscal()->NFE(), g->Venda(), g->Venda()->PDV(), g->Compra(), g->Financeiro()->CtaReceber(),
             g->Financeiro()->CtaPagar(), g->ModeloCB(), g->Consignacao(), g->EZelnar(), g->Ponto(), g->Encomenda(),
             g->Mobile(), g->OS(), g->OrdemProducao(), g->SistemaFlex(), g->Modulos()})
        EXPECT_TRUE(lNo->Loaded);
    TSysCfgEmpresa *e = Empresa(1);
    TSysCfgEmpresaFiscal *f = e->Fiscal();
    // The company's branches and the user have a different base type from the general ones above,
    // hence a second loop.
    for (TSysCfgAncestralLista *lNo : std::initializer_list<TSysCfgAncestralLista *>{
             f, f->NotaFiscal(), f->SAT(), f->NFe(), f->NFCe(), f->NFSE(), f->SPED(), f->SPEDPC(), f->MDFe(),
             e->Venda(), e->Impressao(), e->ProcessoVenda(), e->Estoque(), e->IFood(), e->SiteMercado(),
             e->WhatsApp(), e->Frete(), e->FreteSigep(), e->FreteIntelipost(), e->FreteDLog(), e->Mensalidade(),
             e->AutXML(), FArvore->Usuario(1)})
        EXPECT_TRUE(lNo->Loaded);
    // Has to come after both loops, since a branch read later could still add to either list.
    EXPECT_TRUE(FLoader->ColunasSubstituidas().isEmpty()) << FLoader->ColunasSubstituidas().join(u',').toStdString();
    EXPECT_TRUE(FErros.isEmpty()) << FErros.join(QLatin1Char('\n')).toStdString();

    // The rows were there to be read.
    EXPECT_EQ(e->UF, QStringLiteral("SP"));
    // Follows two links: the address of company 1 points at municipality row 1, which holds the
    // code 3550308.
    EXPECT_EQ(e->CodigoMunicipio, 3550308);
    EXPECT_TRUE(e->ValidarComanda);
    EXPECT_EQ(g->Venda()->TabelaPrecoId, 1);
    // The four discounts inserted above differ in TIPO and must be sorted apart: one in each of
    // these three general lists, and the fourth, with TIPO 13, in the company's own list together
    // with its product.
    EXPECT_EQ(g->Venda()->DescontoGlobalQuantidade.size(), 1);
    EXPECT_EQ(g->Venda()->DescontoAcumulativoAcimaX.size(), 1);
    EXPECT_EQ(g->Venda()->DescontoGlobalAcimaXValor.size(), 1);
    ASSERT_EQ(e->Venda()->Descontos.size(), 1);
    // ASSERT rather than EXPECT, because the next line indexes the list and must not run on an
    // empty one.
    ASSERT_EQ(e->Venda()->Descontos.at(0).PRODUTOS.size(), 1);
    EXPECT_EQ(e->Venda()->Descontos.at(0).PRODUTOS.at(0).PRODUTO, QStringLiteral("PRODUTO"));
    EXPECT_EQ(e->AutXML()->AutXmlList, QStringList{QStringLiteral("11222333000181")});
    EXPECT_TRUE(e->Mensalidade()->GerarBoleto);
    EXPECT_EQ(e->Frete()->Geracao, TFrtGrc_BaixarPedido);
    // The three carrier rows share one freight row and are told apart by TIPO: 0 goes to Sigep as
    // ID 1, 1 to Intelipost as ID 2, and 2 to DLog as ID 3.
    EXPECT_EQ(e->FreteSigep()->ID, 1);
    EXPECT_EQ(e->FreteIntelipost()->ID, 2);
    EXPECT_EQ(e->FreteDLog()->ID, 3);
    ASSERT_EQ(e->ProcessoVenda()->ProcessosVendaOrdem.size(), 1);
    EXPECT_TRUE(e->ProcessoVenda()->ControlaCaixa);
    // The stored 1 reads as tNao, while a missing column would give tSim, so this value can only
    // come from the row.
    EXPECT_EQ(FArvore->TipoPedido(1)->CbsIbsCalcula, tNao);
    EXPECT_DOUBLE_EQ(FArvore->ValorVendaAtualiza(1)->Percentual, 10);
    // The permission list is keyed by the module name in upper case: 'TfCad_Produto' is stored,
    // TFCAD_PRODUTO is looked up. The stored PERMISSAO 0 means access granted.
    EXPECT_EQ(FArvore->Usuario(1)->PermissaoLista.value(QStringLiteral("TFCAD_PRODUTO")).Acesso, SysPerc_Sim);
}

TEST_F(TSysCfgLoaderTeste, BaseNovaTemAEmpresaUmComLinhasFiscalEDeImpressao)
{
    // These rows come with a new database; the test inserts none of them. Other tests here rely on
    // them, for example by attaching an address to company 1.
    EXPECT_EQ(Valor("select count(*) from CADASTRO where ID = 1 and CHK_EMPRESA = 'S'").AsInteger(), 1);
    EXPECT_EQ(Valor("select count(*) from CADASTRO_FISCAL where FK_CADASTRO = 1").AsInteger(), 1);
    EXPECT_EQ(Valor("select count(*) from PARAMETROS_IMPRESSO where FK_EMPRESA = 1").AsInteger(), 1);
    EXPECT_EQ(Valor("select FK_EMPRESA from PARAMETROS where ID = 1").AsInteger(), 1);
    // One row per company: the key is the company.
    EXPECT_EQ(Valor("select trim(s.RDB$FIELD_NAME) from RDB$RELATION_CONSTRAINTS c join RDB$INDEX_SEGMENTS s "
                    "on s.RDB$INDEX_NAME = c.RDB$INDEX_NAME where c.RDB$RELATION_NAME = 'PARAMETROS_IMPRESSO' "
                    "and c.RDB$CONSTRAINT_NAME = 'PK_PARAMETROS_IMPRESSO'")
                  .AsString(),
              QStringLiteral("FK_EMPRESA"));
    // ID 99 is new and only the company repeats, so the refusal shows that the key rests on
    // FK_EMPRESA and not on ID.
    EXPECT_THROW(Executar("insert into PARAMETROS_IMPRESSO (ID, FK_EMPRESA) values (99, 1)"), Exception);
}

}  // namespace
