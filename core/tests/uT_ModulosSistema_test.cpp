/*
 * Checks the fixed catalogue of system modules: its length and order, the limits of its entries,
 * samples compared field by field, and lookup by name. Positions matter because the permission
 * screens number the entries from 1, while the catalogue is indexed from 0. Modules outside
 * permission control sit in a separate exception list, so a name can be in the catalogue, in that
 * list or in neither.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "uT_ModulosSistema.h"
#include "enums/TTipoModulo.h"
#include "enums/TTipoModuloGrupo.h"
#include "enums/TTipoModuloPermissao.h"
#include "enums/TTipoModuloSubGrupo.h"

namespace {

TEST(ModulosSistema, CatalogoCompletoEmOrdem)
{
    const auto &lModulos = ModulosSistema();
    // Must stop the test on failure, because the fixed indexes below would read past the end of a
    // shorter catalogue.
    ASSERT_EQ(lModulos.size(), 87u);
    EXPECT_STREQ(lModulos.front().MODULO, "TfOtr_MinhaAgenda");
    EXPECT_STREQ(lModulos[1].MODULO, "ZELNARNFE.EXE");
    EXPECT_STREQ(lModulos[43].MODULO, "TfMov_NotaFiscal");  // entry 44
    EXPECT_STREQ(lModulos[51].MODULO, "TfSel_NotaFiscalEletronicaContingencia");  // entry 52
    // Index 76 is entry 77, the last one of the supplied list; later additions go after it so that
    // earlier numbers do not shift.
    EXPECT_STREQ(lModulos[76].MODULO, "TfMov_DevolucaoVendaPropria");
    // The report designer's and the field layouts' editing, added after the supplied list.
    EXPECT_STREQ(lModulos[77].MODULO, "TfRel_VisualizadorDinamico");
    EXPECT_STREQ(lModulos[78].MODULO, "Func_ManipulaCampos");
    // The boleto configurations of the bank accounts, the boleto models, the accounts, then the
    // remittances.
    EXPECT_STREQ(lModulos[79].MODULO, "TfCad_ContaCorrenteBoleto");
    EXPECT_STREQ(lModulos[80].MODULO, "TfRel_BoletoModelo");
    EXPECT_STREQ(lModulos[81].MODULO, "TfCad_ContaCorrente");
    EXPECT_STREQ(lModulos[82].MODULO, "TfSel_CtaReceberGerarBoleto");
    // The invoice screen over the consumer documents.
    EXPECT_STREQ(lModulos[83].MODULO, "TfMov_NotaFiscalConsumidorMod65");
    EXPECT_STREQ(lModulos[85].MODULO, "TfMov_NotaFiscalECFMod2D");
    // The boleto instruction list, opened by name.
    EXPECT_STREQ(lModulos.back().MODULO, "TfSel_ContaBoletoInstrucao");
    // The exception list is ordered too, and its size is asserted first because first() and last()
    // need a list that is not empty.
    ASSERT_EQ(ModulosExcecoes().size(), 5);
    EXPECT_EQ(ModulosExcecoes().first(), "TfRel_Visualizador");
    EXPECT_EQ(ModulosExcecoes().last(), "TfOtr_SQLDML");
}

// What the short strings of the stored record can hold, and one entry per key.
TEST(ModulosSistema, CadaEntradaCabeNoRegistroETemChaveUnica)
{
    QSet<QString> lChaves;
    for (const TSysModulo &m : ModulosSistema()) {
        EXPECT_TRUE(m.Codigo().isEmpty()) << m.MODULO;
        // QString counts an accented letter such as Ç as one, like a one-byte code page; counting
        // UTF-8 bytes would give a larger number.
        EXPECT_LE(m.Descricao().size(), 80) << m.MODULO;
        EXPECT_LE(m.Modulo().size(), 50) << m.MODULO;
        // The set holds the names seen so far, so the check must come before the insert; the other
        // way round each entry would look like a duplicate.
        EXPECT_FALSE(lChaves.contains(m.Modulo())) << m.MODULO;
        lChaves.insert(m.Modulo());
        // Only guarded functions name the screens that guard them.
        EXPECT_EQ(m.Referentes().isEmpty(), !m.Modulo().startsWith("Func") && !m.Modulo().startsWith("GFunc"))
            << m.MODULO;
    }
}

// One expected catalogue entry, written out in full, together with the named constant that must
// match it.
struct CasoModulo {
    // Held as an address, so the table copies nothing and the constant is read when the test runs.
    const TSysModulo *constante;
    int posicao;  // 1-based, as the permission screens number them
    const char *descricao;
    TTipoModulo tipo;
    TTipoModuloGrupo grupo;
    TTipoModuloSubGrupo subgrupo;
    int sistema;
    TTipoModuloPermissao permissao;
    // The raw comma-separated text, before Referentes() splits it.
    const char *referente;
};

// The expected texts are literal, down to the double space in entry 45 and the final comma in
// entry 26. Type and group do not follow from the name: entry 3 starts with Func but has the
// screen-access type, and entry 38 is described as a register but belongs to the query group.
const CasoModulo kAmostras[] = {
    {&Modulo_TfCad_Cliente, 37, "CADASTRO DE CLIENTES - Acesso Total", TpMdl_AcessoTela, TpMdlGrp_Cadastro,
     TpMdlSbGrp_Cadastro, 4, PrmssMdl_Acesso_Novo_Editar_Excluir, ""},
    {&Modulo_ZELNARNFE_EXE, 2, "ACESSO AO SISTEMA - ZELNAR NFE", TpMdl_Sistema, TpMdlGrp_Categoria,
     TpMdlSbGrp_Basico, 4, PrmssMdl_Acesso, ""},
    {&Modulo_FuncLiberaVendaSemEstoqueComPermissao, 3, "EFETUAR UMA VENDA SEM ESTOQUE - COM PERMISSAO",
     TpMdl_AcessoTela, TpMdlGrp_Movimentacao, TpMdlSbGrp_Estoque, 1, PrmssMdl_Acesso,
     "TfOtr_ValidaPermissaoSemEstoque"},
    {&Modulo_FuncAprovacaoClienteIncluirClienteBloqueadoNoMovim, 6,
     "FUNÇÕES - APROVAÇÃO DE CLIENTES - INCLUIR CLIENTE BLOQUEADO NO MOVIMENTO", TpMdl_Funcao,
     TpMdlGrp_Movimentacao, TpMdlSbGrp_Vendas, 0, PrmssMdl_Acesso, "TfOtr_ClientePreCadastroValida"},
    {&Modulo_FuncVendedorPedido, 26, "FUNÇÕES - PESQUISAR PEDIDOS/CLIENTES DE TODOS VENDEDORES", TpMdl_Funcao,
     TpMdlGrp_Movimentacao, TpMdlSbGrp_Vendas, 4, PrmssMdl_Acesso,
     "TfCad_Cliente,TfMov_VendaPedido,TfCns_PedClienteXProduto,TfCad_PedidoPromocao,"
     "TFOtr_VendaPedidoProcessoReiniciar,TFOtr_ProcessoVendaOrdemSeparacao,"},
    {&Modulo_TfCfg_Permissoes, 9, "CONFIGURAÇÃO - PERMISSÕES DE USUÁRIOS", TpMdl_AcessoTela,
     TpMdlGrp_Configuracao, TpMdlSbGrp_Cadastro, 4, PrmssMdl_Acesso_Editar, ""},
    {&Modulo_TfCfg_CoresSistema, 31, "Alteração de cores do sistema", TpMdl_AcessoTela, TpMdlGrp_Configuracao,
     TpMdlSbGrp_Outro, 4, PrmssMdl_Acesso, ""},
    {&Modulo_TfCad_Fornecedor, 38, "CADASTRO DE FORNECEDORES", TpMdl_AcessoTela, TpMdlGrp_Consulta,
     TpMdlSbGrp_Cadastro, 4, PrmssMdl_Acesso_Novo_Editar_Excluir, ""},
    {&Modulo_TfMov_NotaFiscalNFe, 45, "NOTA FISCAL -  DIGITAÇÃO", TpMdl_AcessoTela, TpMdlGrp_Movimentacao,
     TpMdlSbGrp_Fiscal, 4, PrmssMdl_Acesso, ""},
    {&Modulo_TfCad_UnidadeFiscal, 63, "CADASTRO DE UNIDADE FISCAL", TpMdl_AcessoTela, TpMdlGrp_Cadastro,
     TpMdlSbGrp_Fiscal, 4, PrmssMdl_Acesso_Novo_Editar, ""},
    {&Modulo_FuncTrocaTabelaPreco, 28, "TROCA DE TABELA DE PREÇO", TpMdl_Funcao, TpMdlGrp_Outro,
     TpMdlSbGrp_Estoque, 4, PrmssMdl_Acesso,
     "TfMov_VendaPedido,TfOtr_ComodatoRemessa,TfMov_EncomendaPedido,TfMov_Venda,TfOtr_ConsignacaoRemessa"},
    {&Modulo_TfCns_NotificacaoRecebida, 76, "CONSULTA DE NOTIFICAÇÕES RECEBIDAS", TpMdl_AcessoTela,
     TpMdlGrp_Consulta, TpMdlSbGrp_Outro, 4, PrmssMdl_Acesso, ""},
    {&Modulo_TfRel_VisualizadorDinamico, 78, "RELATÓRIO - GERADOR DE RELATÓRIOS", TpMdl_AcessoTela,
     TpMdlGrp_Relatorio, TpMdlSbGrp_Outro, 4, PrmssMdl_Acesso, ""},
};

class AmostraModulo : public testing::TestWithParam<CasoModulo> {};

TEST_P(AmostraModulo, ConstanteIgualAEntradaDoCatalogo)
{
    const CasoModulo &c = GetParam();
    // Turns the 1-based number into an index: entry 37 is element 36.
    const TSysModulo &m = ModulosSistema()[size_t(c.posicao - 1)];
    // Compares the text and not the pointers, since the constant and the catalogue entry may be
    // separate objects.
    EXPECT_STREQ(m.MODULO, c.constante->MODULO);
    EXPECT_EQ(m.Descricao(), QString::fromUtf8(c.descricao));
    EXPECT_EQ(m.TIPO, c.tipo);
    EXPECT_EQ(m.GRUPO, c.grupo);
    EXPECT_EQ(m.SUBGRUPO, c.subgrupo);
    EXPECT_EQ(int(m.SISTEMA), c.sistema);
    EXPECT_EQ(m.PERMISSAO, c.permissao);
    EXPECT_STREQ(m.REFERENTE, c.referente);
}

// Names each case after its position, as in entrada_37, so two samples of the same entry would
// clash.
INSTANTIATE_TEST_SUITE_P(Entradas, AmostraModulo, testing::ValuesIn(kAmostras),
                         [](const auto &i) { return "entrada_" + std::to_string(i.param.posicao); });

TEST(ModulosSistema, ReferenteGuardaOItemVazioFinal)
{
    // The text has six screen names and ends in a comma, so the split gives seven items with an
    // empty one last. Skipping empty parts would give six.
    const QStringList lTelas = Modulo_FuncVendedorPedido.Referentes();
    ASSERT_EQ(lTelas.size(), 7);
    EXPECT_EQ(lTelas.first(), "TfCad_Cliente");
    EXPECT_TRUE(lTelas.last().isEmpty());
}

TEST(ModulosSistema, LocalizacaoEExcecoes)
{
    // Returns a pointer into existing data, or null when the name is unknown, so the result must
    // be checked before use.
    const TSysModulo *lCliente = LocalizarModulo("TfCad_Cliente");
    ASSERT_NE(lCliente, nullptr);
    EXPECT_EQ(lCliente->Descricao(), "CADASTRO DE CLIENTES - Acesso Total");
    EXPECT_EQ(lCliente->PERMISSAO, PrmssMdl_Acesso_Novo_Editar_Excluir);

    // An unknown name is in neither list. Being absent from the catalogue therefore does not make
    // a module an exception, and a caller has to ask both questions.
    EXPECT_EQ(LocalizarModulo("TfCad_Inexistente"), nullptr);
    EXPECT_FALSE(ModuloExcecao("TfCad_Inexistente"));

    // The opposite case: an exception has no catalogue entry, so the null here means something
    // else than for an unknown name.
    EXPECT_EQ(LocalizarModulo("TfOtr_SQLDML"), nullptr);
    EXPECT_TRUE(ModuloExcecao("TfOtr_SQLDML"));
    // The exception lookup ignores case; the list itself spells the name TfRel_Visualizador.
    EXPECT_TRUE(ModuloExcecao("tfrel_visualizador"));
    EXPECT_FALSE(ModuloExcecao("TfCad_Cliente"));
}

}  // namespace
