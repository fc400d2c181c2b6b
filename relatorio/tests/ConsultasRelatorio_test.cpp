/*
 * Runs the report lookups against the test schema and checks what they search with, what they list
 * and what they answer, without a user at the window. A test sets the shared hook
 * TConsultaGenerica::Interceptador, calls a lookup, and the hook receives the search object the
 * lookup built. From there it either copies the description or builds the form, runs the search
 * and reads the rows, then returns a Variant in place of the user's choice. The hook is shared by
 * the tests and usually captures their locals by reference, so the helpers clear it once the
 * lookup returns. Parameterized tables cover the breadth of the catalogue, while tests with their
 * own rows pin down individual conditions.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>
#include <functional>

#include "BaseConsulta.h"
#include "PercursoConsulta.h"
#include "TAbsTransaction.h"
#include "TDataSet.h"
#include "relatorio/consultas/bPZ_ConsultaComumRelatorioDinamico.h"
#include "relatorio/consultas/bPZ_ConsultaRelatorioDinamico.h"
#include "relatorio/uTOtr_RelatorioDinamicoUtils.h"
#include "uT_TipoComumException.h"
#include "enums/TRelDinamicoTipoLkp.h"
#include "enums/TTipoReplicacao.h"

// The report lookup catalogue on the schema: every search walks without an SQL
// error, the party searches list the rows their kind and status say, and a filter
// type reaches its search with its own condition.

// The program's lookups bear the same names: these are the reports' own.
namespace RD = RelatorioDinamico;

namespace {

// One row of the catalogue walk. The lookup takes nothing and returns nothing, so members with
// different arguments and result types fit in one table; what the member answers is dropped.
struct CasoRelatorio {
    // Becomes the last part of the generated test name, so it must be unique in the table and hold
    // only letters, digits and underscores, as gtest requires.
    const char *nome;
    std::function<void()> lookup;
};

// Arguments are chosen to make the built statement vary: null and blank conditions, a caller's own
// condition, flags in both positions, and zero or non-zero keys. The rows these searches return
// are not checked here, so an argument such as key 255 needs no matching record. A condition has
// to use the alias of its own search, for example Cad.ID or CC.ID, or the statement fails on the
// schema.
const CasoRelatorio kCatalogo[] = {
    // Common lookups.
    {"comum_cadastro_tipos", [] { RD::TPZ_ConsultaComum::Cadastro("Partes", {CadTp_Cliente, CadTp_Fornecedor}); }},
    {"comum_funcionario_contabilidade", [] { RD::TPZ_ConsultaComum::FuncionarioContabilidade("X", {CadTp_Funcionario}); }},
    {"comum_contabilista", [] { RD::TPZ_ConsultaComum::Contabilista(); }},
    {"comum_vendedor", [] { RD::TPZ_ConsultaComum::Vendedor(255, 3); }},
    {"comum_vendedor_interno", [] { RD::TPZ_ConsultaComum::VendedorInterno(0); }},
    {"comum_conta_corrente", [] { RD::TPZ_ConsultaComum::ContaCorrente(5, {CCTp_Banco, CCTp_Caixa}, false); }},
    {"comum_empresas_grupo", [] { RD::TPZ_ConsultaComum::EmpresasGrupo(); }},
    {"comum_base_origem", [] { RD::TPZ_ConsultaComum::BaseOrigem(); }},
    {"comum_email", [] { RD::TPZ_ConsultaComum::EMail(); }},
    {"comum_departamento", [] { RD::TPZ_ConsultaComum::Departamento(); }},
    {"comum_lista_servico", [] { RD::TPZ_ConsultaComum::ListaServico(); }},
    {"comum_produto_fiscal_grupo", [] { RD::TPZ_ConsultaComum::ProdutoFiscalGrupo(); }},
    {"comum_cliente_credito", [] { RD::TPZ_ConsultaComum::ClienteCredito(); }},
    {"comum_horario_rep", [] { RD::TPZ_ConsultaComum::HorarioREP(); }},
    {"comum_relogio_rep", [] { RD::TPZ_ConsultaComum::RelogioREP(); }},
    {"comum_hextra_rep", [] { RD::TPZ_ConsultaComum::HExtraREP(); }},
    {"comum_usuario_rep", [] { RD::TPZ_ConsultaComum::UsuarioREP("CAD.ID > 0"); }},
    {"comum_cadastro_email", [] { RD::TPZ_ConsultaComum::CadastroEMail(); }},
    {"comum_municipios", [] { RD::TPZ_ConsultaComum::Municipios(QString(), true); }},
    {"comum_paises", [] { RD::TPZ_ConsultaComum::Paises(); }},
    {"comum_cnae", [] { RD::TPZ_ConsultaComum::CNAE(); }},
    {"comum_documento", [] { RD::TPZ_ConsultaComum::Documento(); }},
    {"comum_servico_grupo", [] { RD::TPZ_ConsultaComum::ProdutoServicoGrupo(); }},
    {"comum_talao_cheque", [] { RD::TPZ_ConsultaComum::TalaoCheque(QString(), true, true); }},
    {"comum_produto_codigo_barra", [] { RD::TPZ_ConsultaComum::ProdutoCodigoBarraSemPreco("Pr.ID > 0"); }},
    {"comum_produto_referencia", [] { RD::TPZ_ConsultaComum::ProdutoReferenciaSemPreco(); }},
    {"comum_produto_id", [] { RD::TPZ_ConsultaComum::ProdutoIDSemPreco(); }},
    {"comum_produto_menor_codigo", [] { RD::TPZ_ConsultaComum::ProdutoCodigoBarraSemPrecoMenorCodigoBarra(); }},
    {"comum_produto_por_fornecedor", [] { RD::TPZ_ConsultaComum::ProdutoCodigoBarraSemPrecoPorFornecedor("12"); }},
    {"comum_classificacao_fiscal", [] { RD::TPZ_ConsultaComum::ClassificacaoFiscal(); }},
    {"comum_classificacao_codigo", [] { RD::TPZ_ConsultaComum::ClassificacaoFiscalResultClass(); }},
    {"comum_classificacao_sem_similar", [] { RD::TPZ_ConsultaComum::ClassificacaoFiscalSemSimilarNasc(3, "ID > 0"); }},
    {"comum_observacao_fiscal", [] { RD::TPZ_ConsultaComum::ObservacaoFiscal(); }},
    {"comum_nota_fiscal_item", [] { RD::TPZ_ConsultaComum::NotaFiscalItem("NtIt.FK_NOTA_FISCAL = 1"); }},
    {"comum_nota_fiscal", [] { RD::TPZ_ConsultaComum::NotaFiscal(QString(), "ID"); }},
    // The catalogue's first set.
    {"fatura_prazo", [] { RD::TPZ_Consulta::FaturaPrazo("TIPO = 0"); }},
    {"fcp", [] { RD::TPZ_Consulta::FCP(); }},
    {"empresa", [] { RD::TPZ_Consulta::Empresa(QString(), true); }},
    {"cliente_inativo", [] { RD::TPZ_Consulta::Cliente(QString(), false); }},
    {"reposicao", [] { RD::TPZ_Consulta::Reposicao("Reposições", "Emp.ID = 1", true); }},
    {"representante", [] { RD::TPZ_Consulta::Representante(); }},
    {"veiculo", [] { RD::TPZ_Consulta::Veiculo(); }},
    {"vendedor_com_login", [] { RD::TPZ_Consulta::VendedorComLogin(2, "NOME"); }},
    {"vendedor_externo", [] { RD::TPZ_Consulta::VendedorExterno(); }},
    {"versao", [] { RD::TPZ_Consulta::Versao("  ", "  "); }},
    {"transportadora", [] { RD::TPZ_Consulta::Transportadora(QString(), true, false); }},
    {"transportadora2", [] { RD::TPZ_Consulta::Transportadora2(QString(), true, false); }},
    {"transportadora3", [] { RD::TPZ_Consulta::Transportadora3(QString(), true, false); }},
    {"fornecedor", [] { RD::TPZ_Consulta::Fornecedor(QString(), true); }},
    {"fornecedor_externo", [] { RD::TPZ_Consulta::FornecedorExterno(); }},
    {"endereco_completo", [] { RD::TPZ_Consulta::EnderecoCompleto(1, EndTp_Entrega); }},
    {"endereco_entrega", [] { RD::TPZ_Consulta::EnderecoEntrega(1); }},
    {"empresas", [] { RD::TPZ_Consulta::Empresas(QString(), true, nullptr); }},
    {"empresa_conveniada", [] { RD::TPZ_Consulta::EmpresaConveniada(); }},
    {"funcao", [] { RD::TPZ_Consulta::Funcao(); }},
    {"funcionario", [] { RD::TPZ_Consulta::Funcionario("Cad.ID > 0"); }},
    {"cliente_fornecedor", [] { RD::TPZ_Consulta::ClienteFornecedor("Cad.ID > 0"); }},
    {"cliente_por_contabilista", [] { RD::TPZ_Consulta::ClientePorContabilista(4); }},
    {"tipo_pedido", [] { RD::TPZ_Consulta::TipoPedido(QString(), true, false); }},
    {"tipo_pedido_tipos", [] { RD::TPZ_Consulta::TipoPedido(QList<TTipoPedidoTipo>{TpPedTp_Venda, TpPedTp_DevVenda}, "TpPed.ID > 0", false); }},
    {"produto_referencia_fornecedor", [] { RD::TPZ_Consulta::ProdutoReferenciaSemPrecoPorFornecedor(" 12 "); }},
    {"apuracao", [] { RD::TPZ_Consulta::Apuracao(); }},
    {"balanca_eletronica", [] { RD::TPZ_Consulta::BalancaEletronica(); }},
    {"bancos", [] { RD::TPZ_Consulta::Bancos(); }},
    {"mesa", [] { RD::TPZ_Consulta::Mesa(); }},
    {"modulo_ecommerce", [] { RD::TPZ_Consulta::ModuloEcommerce(); }},
    {"moeda", [] { RD::TPZ_Consulta::Moeda(); }},
    {"mp_grupo_bases", [] { RD::TPZ_Consulta::MPGrupoBases(); }},
    // The second set.
    {"tipo_pagamento", [] { RD::TPZ_Consulta::TipoPagamento("ID > 0", true); }},
    {"tipo_pagamento_sem_filtros", [] { RD::TPZ_Consulta::TipoPagamento(QString(), false); }},
    {"fatura_prazo_sem_filtros", [] { RD::TPZ_Consulta::FaturaPrazo(false, QString()); }},
    {"conta_corrente", [] { RD::TPZ_Consulta::ContaCorrente("CC.ID > 0"); }},
    {"conta_corrente_tipo", [] { RD::TPZ_Consulta::ContaCorrente(CCTp_Caixa); }},
    {"codigo_combustivel_anp", [] { RD::TPZ_Consulta::CodigoCombustivelANP(); }},
    {"codigo_credenciadora", [] { RD::TPZ_Consulta::CodigoCredenciadora(); }},
    {"conta_pagar", [] { RD::TPZ_Consulta::Conta(CtaOr_CtaPagar, QString()); }},
    {"conta_corrente_boleto", [] { RD::TPZ_Consulta::ContaCorrenteBoleto(2, "CCB.ID > 0"); }},
    {"credenciadora", [] { RD::TPZ_Consulta::Credenciadora("  "); }},
    {"operacao_financeira", [] { RD::TPZ_Consulta::OperacaoFinanceira(QString()); }},
    {"status_cliente", [] { RD::TPZ_Consulta::StatusCliente(); }},
    {"terminal", [] { RD::TPZ_Consulta::Terminal("(STATUS = 0)"); }},
    {"terminal_numero", [] { RD::TPZ_Consulta::TerminalNumero(QString()); }},
    {"tabela_preco", [] { RD::TPZ_Consulta::TabelaPreco("(STATUS = 0)", nullptr); }},
    {"tabela_preco_sem_filtro", [] { RD::TPZ_Consulta::TabelaPrecoSemFiltro(QString(), "  "); }},
    {"departamento", [] { RD::TPZ_Consulta::Departamento(); }},
    {"dpto_estoque_compra", [] { RD::TPZ_Consulta::DptoEstoqueCompra(); }},
    {"cfop", [] { RD::TPZ_Consulta::CFOP(); }},
    {"cfop_codigo", [] { RD::TPZ_Consulta::CFOP_Codigo(); }},
    {"operacao_st", [] { RD::TPZ_Consulta::Operacao_ST(QString(), false); }},
    {"operacao_st_base_legal", [] { RD::TPZ_Consulta::Operacao_ST("CF.ID > 0", true); }},
    {"os_situacao", [] { RD::TPZ_Consulta::OsSituacao(QString(), true); }},
    {"operacao_base_legal", [] { RD::TPZ_Consulta::OperacaoBaseLegal(QString()); }},
    {"base_legal", [] { RD::TPZ_Consulta::BaseLegal(QString()); }},
    {"base_legal_descricao", [] { RD::TPZ_Consulta::BaseLegalDescricao(QString()); }},
    {"cadastro_site_ecommerce", [] { RD::TPZ_Consulta::CadastroSiteEcommerce(QString()); }},
    {"situacao_tributaria", [] { RD::TPZ_Consulta::SituacaoTributaria(QString()); }},
    {"caixa", [] { RD::TPZ_Consulta::Caixa(1, 2, 45000, 45001); }},
    {"caixa_gourmet", [] { RD::TPZ_Consulta::CaixaGourmet(0, 0, 45000.25, 45001.5); }},
    {"sat_equipamento", [] { RD::TPZ_Consulta::SatEquipamento(); }},
    {"servidor_replicador", [] { RD::TPZ_Consulta::ServidorReplicador(TTpRep_Franquia); }},
    {"cartao", [] { RD::TPZ_Consulta::Cartao(true, " and c.ID > 0"); }},
    {"icms", [] { RD::TPZ_Consulta::ICMS(QString()); }},
    {"enquadramento_ipi", [] { RD::TPZ_Consulta::EnquadramentoIPI(QString()); }},
    {"classificacao_fiscal", [] { RD::TPZ_Consulta::ClassificacaoFiscal(QString()); }},
    {"classificacao_fiscal_ipi", [] { RD::TPZ_Consulta::ClassificacaoFiscalIpi(3); }},
    {"classificacao_fiscal_codigo", [] { RD::TPZ_Consulta::ClassificacaoFiscalResultClass(); }},
    {"observacao", [] { RD::TPZ_Consulta::Observacao(QString()); }},
    {"observacao_id", [] { RD::TPZ_Consulta::ObservacaoID(QString()); }},
    {"usuario", [] { RD::TPZ_Consulta::Usuario("(STATUS = 0)"); }},
    {"usuario_funcionario", [] { RD::TPZ_Consulta::UsuarioFuncionario(QString()); }},
    {"perfil_usuario", [] { RD::TPZ_Consulta::PerfilUsuario(QString()); }},
    // The third set.
    {"nota_fiscal_id", [] { RD::TPZ_Consulta::NotaFiscalID(QString()); }},
    {"nota_fiscal", [] { RD::TPZ_Consulta::NotaFiscal(QString()); }},
    {"nota_fiscal_item", [] { RD::TPZ_Consulta::NotaFiscalItem(1); }},
    {"cad_contas", [] { RD::TPZ_Consulta::CadContas(CadCta_ContaContabil, "CadCta.ID > 0"); }},
    {"cad_contas_item", [] { RD::TPZ_Consulta::CadContasItem(CadCta_ContaContabil, QString()); }},
    {"cad_contas_item_codigo", [] { RD::TPZ_Consulta::CadContasItemCtsApagar(CadCta_CentroCusto, QString()); }},
    {"centro_custo", [] { RD::TPZ_Consulta::CentroCusto(); }},
    {"cest", [] { RD::TPZ_Consulta::CEST(0, QString()); }},
    {"cest_da_classificacao", [] { RD::TPZ_Consulta::CEST(3, "NCM"); }},
    {"regiao_macro", [] { RD::TPZ_Consulta::RegiaoMacro(QString()); }},
    {"regiao_micro", [] { RD::TPZ_Consulta::RegiaoMicro(QString()); }},
    {"regiao_sub_micro", [] { RD::TPZ_Consulta::RegiaoSubMicro(QString()); }},
    {"regiao", [] { RD::TPZ_Consulta::Regiao(); }},
    {"classificacao_cliente", [] { RD::TPZ_Consulta::ClassificacaoCliente(); }},
    {"ramo_atividade", [] { RD::TPZ_Consulta::RamoAtividade(); }},
    {"empresa_grupo", [] { RD::TPZ_Consulta::EmpresaGrupo("CadG.ID > 0", true); }},
    {"fornecedor_por_produto", [] { RD::TPZ_Consulta::FornecedorPorProduto(5); }},
    {"fornecedor_todos", [] { RD::TPZ_Consulta::FornecedorTodos("Cad.ID > 0"); }},
    {"transportadora_placa", [] { RD::TPZ_Consulta::TransportadoraPlaca(QString()); }},
    {"cidade", [] { RD::TPZ_Consulta::Cidade("1 = 0", "Consulta de Cidade"); }},
    {"estado", [] { RD::TPZ_Consulta::Estado("1 = 0"); }},
    {"grupo_vendas", [] { RD::TPZ_Consulta::GrupoVendas(); }},
    {"sistema", [] { RD::TPZ_Consulta::Sistema(); }},
    {"ftp", [] { RD::TPZ_Consulta::FTP(); }},
    {"estoque_departamento", [] { RD::TPZ_Consulta::EstoqueDepartamento(); }},
    {"justificativa_categoria_repn", [] { RD::TPZ_Consulta::JustificativaCategoriaREPN(); }},
    {"justificativa", [] { RD::TPZ_Consulta::Justificativa(); }},
    {"horario_rep", [] { RD::TPZ_Consulta::HorarioREP(); }},
    {"relogio_rep", [] { RD::TPZ_Consulta::RelogioREP(1); }},
    {"usuario_rep", [] { RD::TPZ_Consulta::UsuarioREP("CAD.ID > 0"); }},
    {"hextra_rep", [] { RD::TPZ_Consulta::HExtraREP(); }},
    {"lista_servico_nacional", [] { RD::TPZ_Consulta::ListaServicoNacional(); }},
    {"lista_servico_municipal", [] { RD::TPZ_Consulta::ListaServicoMunicipal(); }},
    {"impressora_cozinha", [] { RD::TPZ_Consulta::ImpressoraCozinha(); }},
    {"impressora_cozinha_config", [] { RD::TPZ_Consulta::ImpressoraCozinhaConfig(); }},
    {"layout_dinamico", [] { RD::TPZ_Consulta::LayoutDinamico("  ", nullptr); }},
    {"relatorio_dinamico", [] { RD::TPZ_Consulta::RelatorioDinamico(QString(), nullptr); }},
};

// BaseConsultaCatalogo is already the fixture, so only WithParamInterface is added to bring in
// GetParam(); deriving from TestWithParam as well would bring in a second testing::Test base.
class CatalogoRelatorioNoEsquema : public BaseConsultaCatalogo, public testing::WithParamInterface<CasoRelatorio> {};

}  // namespace

TEST_P(CatalogoRelatorioNoEsquema, AbrePesquisaOrdenaEFecha)
{
    QStringList lFalhas;
    // The count is checked as well as the failure list, because a lookup that never got as far as
    // a search could leave the list empty and look like a success.
    EXPECT_EQ(PercorrerConsulta(GetParam().lookup, lFalhas), 1);
    EXPECT_TRUE(lFalhas.isEmpty()) << lFalhas.join(QLatin1Char('\n')).toStdString();
}

// The name generator replaces gtest's default numeric suffix, so a failing case shows its
// catalogue name, for instance comum_cnae, instead of its position in the table.
INSTANTIATE_TEST_SUITE_P(Relatorio, CatalogoRelatorioNoEsquema, testing::ValuesIn(kCatalogo),
                         [](const auto &info) { return std::string(info.param.nome); });

namespace {

// The parties a party search lists, read by running its statement as the window would.
class PartesDoRelatorio : public BaseConsultaCatalogo {
protected:
    // Adds four parties that differ in kind or status, so that leaving out one term of a party
    // search's condition changes the set of IDs it lists.
    void SetUp() override
    {
        // The base goes first: Inserir writes through FBase, which has to be ready before the
        // first row.
        BaseConsultaCatalogo::SetUp();
        // The start path's company is party 1: these come after it, none of them a company.
        Inserir(101, "CLIENTE ATIVO", "S", "N", 1);
        // Status 2 is the inactive one here, against 1 for active. This is a client like 101, so
        // only the status term can tell the two apart.
        Inserir(102, "CLIENTE INATIVO", "S", "N", 2);
        Inserir(103, "FORNECEDOR ATIVO", "N", "S", 1);
        // Active but neither client nor supplier: it shows up if a search loses its kind condition
        // and keeps only the status.
        Inserir(104, "SO TRANSPORTADORA", "N", "N", 1);
    }
    // The same text fills both RAZAO_SOCIAL and FANTASIA. Names go through fromLatin1, so keep
    // them plain ASCII; an accented literal in a UTF-8 source would be stored wrongly.
    void Inserir(int pId, const char *pRazao, const char *pCliente, const char *pFornecedor, int pStatus)
    {
        // Values are bound by position: the six Variants must stay in the order of the six columns
        // named in the insert.
        FBase->ExecuteSQL(nullptr,
                          QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_CLIENTE, CHK_FORNECEDOR, "
                                         "STATUS) values (?, ?, ?, ?, ?, ?)"),
                          {Variant(pId), Variant(QString::fromLatin1(pRazao)), Variant(QString::fromLatin1(pRazao)),
                           Variant(QString::fromLatin1(pCliente)), Variant(QString::fromLatin1(pFornecedor)),
                           Variant(pStatus)});
    }
    // Every ID the search lists, and the condition it searched with.
    QSet<int> Listados(const std::function<void()> &pLookup, QString *pFiltro = nullptr)
    {
        // A set is enough because these tests ask which parties appear. It hides listing order and
        // repeated rows; Pesquisar in LinhasDoRelatorio keeps both.
        QSet<int> lIds;
        // The lookup calls this in place of showing its window. The lambda refers to locals of
        // this call, so it must not stay installed after Listados returns.
        TConsultaGenerica::Interceptador() = [&](TConsultaGenerica &c) {
            // The condition is optional for the caller. It is taken from the description, so it is
            // the text the lookup composed and not the whole statement.
            if (pFiltro)
                *pFiltro = c.vDefinicao.SQLFiltro;
            // The form is built from the same description the lookup made, and Pesquisar runs the
            // real statement on the schema; a wrong column or alias therefore surfaces here.
            auto f = FormDaDescricao(c);
            f->Pesquisar();
            TDataSet *d = f->ConsultaDataSet();
            for (d->First(); !d->Eof(); d->Next())
                lIds << d->FieldByName(QStringLiteral("ID"))->AsInteger();
            // Comes after the reading loop, since the rows are read under the form's own
            // transaction and nothing needs to be kept from it.
            f->ConsultaTransaction()->Rollback();
            // Null stands for leaving the window without choosing, so the lookup goes on to give
            // its no-choice answer.
            return Variant::Null();
        };
        pLookup();
        TConsultaGenerica::Interceptador() = nullptr;
        return lIds;
    }
};

}  // namespace

TEST_F(PartesDoRelatorio, ClienteAtivoOuInativoListaSoOStatusPedido)
{
    // Of the clients 101 and 102 only 101 has status 1. Parties 103 and 104 also have status 1 but
    // are not clients, so the exact set checks both terms.
    EXPECT_EQ(Listados([] { RD::TPZ_Consulta::Cliente(QString(), true); }), QSet<int>({101}));
    EXPECT_EQ(Listados([] { RD::TPZ_Consulta::Cliente(QString(), false); }), QSet<int>({102}));
}

TEST_F(PartesDoRelatorio, TiposDaParteSaoUmaCondicaoSoAntesDoStatus)
{
    QString lFiltro;
    // The outer parentheses around the kinds matter because "and" binds tighter than "or". Without
    // them the condition would read client, or else supplier with status 1, and the inactive
    // client 102 would be listed along with 101 and 103.
    EXPECT_EQ(Listados([] { RD::TPZ_ConsultaComum::Cadastro("Partes", {CadTp_Cliente, CadTp_Fornecedor}); }, &lFiltro),
              QSet<int>({101, 103}));
    // The "or" form of the joining rule keeps its two blanks.
    EXPECT_EQ(lFiltro, QStringLiteral("((Cad.CHK_CLIENTE = 'S') or  (Cad.CHK_FORNECEDOR = 'S')) and (Cad.STATUS = 1)"));
}

TEST_F(PartesDoRelatorio, ClienteFornecedorComCondicaoEmBrancoListaOsAtivosDosDois)
{
    // A condition of blanks only must count as no condition; joined as it stands it would leave an
    // empty term in the statement. The next call shows that a real condition narrows the list: 101
    // fails "Cad.ID > 101" and 103 remains.
    EXPECT_EQ(Listados([] { RD::TPZ_Consulta::ClienteFornecedor(QStringLiteral("   ")); }), QSet<int>({101, 103}));
    EXPECT_EQ(Listados([] { RD::TPZ_Consulta::ClienteFornecedor(QStringLiteral("Cad.ID > 101")); }), QSet<int>({103}));
}

TEST_F(PartesDoRelatorio, OTipoClienteDoFiltroPassaSuaCondicaoEDevolveZeroAoDesistir)
{
    // Registration comes first, then the definitions are filled, and only then is Consultar called
    // with them. The other tests that go through filter types keep the same order.
    RelatorioDinamico::RegistrarConsultasRelatorio();
    TFieldLookupDef lDefs;
    TOtr_RelatorioDinamicoUtils::SetFieldLookupDef(lDefs);
    QString lFiltro;
    QSet<int> lIds;
    QString lEscolha;
    // Listados takes a lookup with no result, so the answer is carried out through lEscolha,
    // captured by reference. Both the rows and the returned choice can then be checked from a
    // single run.
    lIds = Listados([&] { lEscolha = TOtr_RelatorioDinamicoUtils::Consultar(lDefs, RelDinTpLkp_Cliente); }, &lFiltro);
    // Only the start is compared, which fixes the type's own condition and its place in front
    // while leaving free whatever the search appends after it.
    EXPECT_TRUE(lFiltro.startsWith(QStringLiteral("(CHK_CLIENTE = 'S') AND (STATUS = 1)"))) << lFiltro.toStdString();
    EXPECT_EQ(lIds, QSet<int>({101}));
    // The hook answered Null, and Consultar returns text, so giving up comes back as the string
    // "0" and not as an empty string.
    EXPECT_EQ(lEscolha, QStringLiteral("0"));
}

// A supplier key is written into the statement: only a whole number gets there.
TEST_F(PartesDoRelatorio, ChaveDeFornecedorQueNaoENumeroERecusada)
{
    // The first key would close the parenthesis and widen the condition if it were written into
    // the statement as given. Blanks around a number are another matter: the catalogue passes " 12
    // " to this same member as a key that works.
    EXPECT_THROW(RD::TPZ_Consulta::ProdutoReferenciaSemPrecoPorFornecedor(QStringLiteral("1) or (1=1")), TExceptionValidacao);
    EXPECT_THROW(RD::TPZ_ConsultaComum::ProdutoCodigoBarraSemPrecoPorFornecedor(QStringLiteral("x")), TExceptionValidacao);
}

TEST(TextosDasColunasDoRelatorio, CadaTratadorSoMudaSuaColunaENuloEIndefinido)
{
    // An in-memory dataset is all the column text handlers need, so this test uses no database
    // fixture.
    TDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("STATUS"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("TIPO"), ftInteger);
    ds.CreateDataSet();
    ds.Append();
    // TIPO is deliberately left unset in the same row, so it is null when the checks below read
    // it.
    ds.FieldByName(QStringLiteral("STATUS"))->SetAsInteger(4);
    ds.Post();
    QString t = QStringLiteral("4");
    // The handler takes the text by reference and overwrites it: status 4 arrives as "4" and
    // leaves as "Faturado".
    RD::TPZ_Consulta::GetTextStatusPedido(ds.FieldByName(QStringLiteral("STATUS")), t, true);
    EXPECT_EQ(t, QStringLiteral("Faturado"));
    t = QStringLiteral("?");
    // Given a field other than its own, the handler must leave the text alone. The "?" is a marker
    // no handler would produce, so any write would be noticed.
    RD::TPZ_Consulta::GetTextStatusPedido(ds.FieldByName(QStringLiteral("TIPO")), t, true);
    EXPECT_EQ(t, QStringLiteral("?"));
    // Here TIPO is the handler's own column but holds null, which has to give a text of its own
    // instead of leaving the "?" from the check above.
    RD::TPZ_Consulta::GetTextTipoFaturaPrazo(ds.FieldByName(QStringLiteral("TIPO")), t, true);
    EXPECT_EQ(t, QStringLiteral("INDEFINIDO"));
}

namespace {

// What a search lists, column by column, read by running it as the window would,
// with the description it was given.
class LinhasDoRelatorio : public BaseConsultaCatalogo {
protected:
    // Carries a search out of the hook, where the description and the dataset live only as long as
    // the call. The description is stored next to the rows so one run can check both.
    struct Pesquisa {
        // Goes up on each hook call, whereas the title, condition, key and option count keep the
        // values of the latest call.
        int execucoes = 0;
        QString titulo;
        QString filtro;
        // The result column named by the description: the one whose value the lookup should
        // answer, which need not be ID.
        QString chave;
        // Number of entries the user could filter by; 0 means the search offers no filter at all.
        int opcoes = 0;
        QList<QStringList> linhas;  // one list per column asked, in listing order
    };
    // Runs a statement with no bound values, so the test writes them into the text itself. Meant
    // for the fixed rows and updates of these tests.
    void Sql(const QString &pSql) { FBase->ExecuteSQL(nullptr, pSql, {}); }
    // Lists come back as text in the order the search produced them, so the tests can compare
    // sorting as well as content. With an empty pCampos the search still runs, but only the
    // description is of use.
    Pesquisa Pesquisar(const std::function<void()> &pLookup, const QStringList &pCampos)
    {
        Pesquisa p;
        // One empty list per column has to exist before the rows are read, because the loop writes
        // to p.linhas[i] by index. A search with no rows then gives empty lists and not missing
        // ones.
        for (int i = 0; i < pCampos.size(); ++i)
            p.linhas << QStringList();
        TConsultaGenerica::Interceptador() = [&](TConsultaGenerica &c) {
            ++p.execucoes;
            p.titulo = c.vDefinicao.FormCaption;
            p.filtro = c.vDefinicao.SQLFiltro;
            p.chave = c.vDefinicao.FieldResult;
            p.opcoes = c.Filtros().size();
            auto f = FormDaDescricao(c);
            f->Pesquisar();
            TDataSet *d = f->ConsultaDataSet();
            // Each row adds one value to every requested column, so equal positions in two lists
            // belong to the same row. The IPI test relies on this to pair a code with its group.
            for (d->First(); !d->Eof(); d->Next())
                for (int i = 0; i < pCampos.size(); ++i)
                    p.linhas[i] << d->FieldByName(pCampos.at(i))->AsString();
            f->ConsultaTransaction()->Rollback();
            return Variant::Null();
        };
        pLookup();
        TConsultaGenerica::Interceptador() = nullptr;
        return p;
    }
    QStringList Coluna(const std::function<void()> &pLookup, const QString &pCampo)
    {
        // One field asked for gives exactly one list, at position 0.
        return Pesquisar(pLookup, {pCampo}).linhas.value(0);
    }
    // Item IDs 31, 32 and 41 differ from the item codes 9, 10 and 1, so an expected value shows
    // whether a search listed the ID or the code. Type 0 marks the cost centre accounts and type 1
    // the ledger.
    void Contas()
    {
        // Account 3 (cost centres) has items 9 and 10, item 10 inactive; account 4
        // (ledger) has an inactive item; account 5 has none.
        Sql("insert into CAD_CONTAS (ID, NOME, TIPO) values (3, 'CUSTOS', 0)");
        Sql("insert into CAD_CONTAS (ID, NOME, TIPO) values (4, 'CONTABIL', 1)");
        Sql("insert into CAD_CONTAS (ID, NOME, TIPO) values (5, 'VAZIA', 0)");
        Sql("insert into CAD_CONTAS_ITEM (ID, FK_CAD_CONTAS, CODIGO, NOME, STATUS) values (31, 3, 9, 'NOVE', 0)");
        Sql("insert into CAD_CONTAS_ITEM (ID, FK_CAD_CONTAS, CODIGO, NOME, STATUS) values (32, 3, 10, 'DEZ', 1)");
        Sql("insert into CAD_CONTAS_ITEM (ID, FK_CAD_CONTAS, CODIGO, NOME, STATUS) values (41, 4, 1, 'UM', 1)");
    }
};

}  // namespace

// The item code puts a 0 before codes below 10 only; the "Item Id." option
// compares with the same text.
TEST_F(LinhasDoRelatorio, CodigoDoItemDeContaTemDoisDigitos)
{
    Contas();
    // Makes every item active. Item 10 is inserted inactive and the cost centre search would drop
    // it, leaving no two-digit code to check.
    Sql("update CAD_CONTAS_ITEM set STATUS = 0");
    // The code joins account and item: account 3 with item 9 gives "3.09", and with item 10 gives
    // "3.10". Account 4 is of type 1, so its item stays out of a cost centre search.
    const Pesquisa p = Pesquisar([] { RD::TPZ_Consulta::CadContasItemCtsApagar(CadCta_CentroCusto, QString()); },
                                 {"LKP_CODIGO_ITEM", "CadCtaItId"});
    EXPECT_EQ(p.linhas.at(0), QStringList({"3.09", "3.10"}));
    // The result is the composed code and not the item's ID, so the caller receives a text such as
    // "3.09".
    EXPECT_EQ(p.chave, QStringLiteral("LKP_CODIGO_ITEM"));
    TConsultaGenerica::Interceptador() = [](TConsultaGenerica &c) {
        auto f = FormDaDescricao(c);
        // The index counts from 0, so 3 picks the last of the four options that kDescricoes
        // expects for this search. Adding or reordering options there changes which one this
        // selects.
        f->CmbBox_FiltrarPor->SetItemIndex(3);
        f->Ed_TextValorCampo->setText(QStringLiteral("3.10"));
        f->Pesquisar();
        TDataSet *d = f->ConsultaDataSet();
        QStringList l;
        for (d->First(); !d->Eof(); d->Next())
            l << d->FieldByName(QStringLiteral("LKP_CODIGO_ITEM"))->AsString();
        f->ConsultaTransaction()->Rollback();
        // Filtering by "3.10" leaves out "3.09", which shows the option compares against the
        // padded text the user sees in the column.
        EXPECT_EQ(l, QStringList({"3.10"}));
        return Variant::Null();
    };
    RD::TPZ_Consulta::CadContasItem(CadCta_CentroCusto, QString());
}

TEST_F(LinhasDoRelatorio, CentroDeCustoSoAtivosContabilDeQualquerStatusContaSemItemNunca)
{
    Contas();
    // Item 32 is dropped for being inactive and 41 for belonging to a ledger account, which leaves
    // 31.
    EXPECT_EQ(Coluna([] { RD::TPZ_Consulta::CentroCusto(); }, "CadCtaItId"), QStringList({"31"}));
    // Item 41 has status 1, the same value that excluded item 32 above, and is still listed: the
    // ledger search does not look at the item's status.
    EXPECT_EQ(Coluna([] { RD::TPZ_Consulta::CadContasItem(CadCta_ContaContabil, QString()); }, "CadCtaItId"),
              QStringList({"41"}));
    // Account 5 has the right type but no items, so it is left out. Account 3 appears once
    // although two items belong to it.
    EXPECT_EQ(Coluna([] { RD::TPZ_Consulta::CadContas(CadCta_CentroCusto, QString()); }, "CadCtaId"), QStringList({"3"}));
    // The caller's condition is one more term.
    EXPECT_TRUE(Coluna([] { RD::TPZ_Consulta::CadContas(CadCta_CentroCusto, "CadCta.ID <> 3"); }, "CadCtaId").isEmpty());
}

TEST_F(LinhasDoRelatorio, PrazoZeroNuncaEListadoESemFiltrosNaoHaOpcoes)
{
    Sql("insert into FATURA_PRAZO (ID, DESCRICAO) values (0, 'NUNCA')");
    Sql("insert into FATURA_PRAZO (ID, DESCRICAO, TIPO) values (901, 'TRINTA', 1)");
    // The third condition admits ID 0 by itself, so row 0 can only be kept out by the search's own
    // term. The null and blank ones check that this term also stands when the caller adds nothing.
    for (const QString &w : {QString(), QStringLiteral("   "), QStringLiteral("ID >= 0")}) {
        const Pesquisa p = Pesquisar([&] { RD::TPZ_Consulta::FaturaPrazo(false, w); }, {"ID"});
        // QStringList::contains compares whole entries, so "0" does not match "901". Testing for
        // presence and not the whole list also leaves room for other rows in the table.
        EXPECT_FALSE(p.linhas.at(0).contains("0")) << w.toStdString();
        EXPECT_TRUE(p.linhas.at(0).contains("901")) << w.toStdString();
        EXPECT_EQ(p.opcoes, 0);
    }
    // The flag decides only whether options are offered: false gave 0 above, and true gives 2.
    EXPECT_EQ(Pesquisar([] { RD::TPZ_Consulta::FaturaPrazo(true, QString()); }, {"ID"}).opcoes, 2);
}

TEST_F(LinhasDoRelatorio, ServidoresDoTipoPeloPrefixoEntreColchetes)
{
    // The type is recognised by the description's opening "[3]". Row 2 carries another number, and
    // row 3 has the right mark at the end, where it must not count.
    Sql("insert into REPLICADOR_SERVIDOR (ID, DESCRICAO) values (1, '[3] FRANQUIA')");
    Sql("insert into REPLICADOR_SERVIDOR (ID, DESCRICAO) values (2, '[2] WEB')");
    Sql("insert into REPLICADOR_SERVIDOR (ID, DESCRICAO) values (3, 'FRANQUIA [3]')");
    EXPECT_EQ(Coluna([] { RD::TPZ_Consulta::ServidorReplicador(TTpRep_Franquia); }, "ID"), QStringList({"1"}));
}

TEST_F(LinhasDoRelatorio, UsuarioFuncionarioSoAtivosComParteFuncionario)
{
    Sql("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) values (201, 'FUNC', 'S', 1)");
    Sql("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) values (202, 'OUTRO', 'N', 1)");
    // Each of the other three users breaks one rule: 902 is inactive, 903 is linked to a party
    // that is not an employee, and 904 has no party. In SYS_USUARIO status 0 is the active one,
    // while in CADASTRO it is 1.
    Sql("insert into SYS_USUARIO (ID, NOME, STATUS, FK_FUNCIONARIO) values (901, 'ATIVO FUNC', 0, 201)");
    Sql("insert into SYS_USUARIO (ID, NOME, STATUS, FK_FUNCIONARIO) values (902, 'INATIVO FUNC', 1, 201)");
    Sql("insert into SYS_USUARIO (ID, NOME, STATUS, FK_FUNCIONARIO) values (903, 'NAO FUNC', 0, 202)");
    Sql("insert into SYS_USUARIO (ID, NOME, STATUS) values (904, 'SEM PARTE', 0)");
    const QStringList l = Coluna([] { RD::TPZ_Consulta::UsuarioFuncionario(QString()); }, "ID");
    EXPECT_TRUE(l.contains("901"));
    for (const char *id : {"902", "903", "904"})
        EXPECT_FALSE(l.contains(id)) << id;
}

TEST_F(LinhasDoRelatorio, GrupoDoEnquadramentoIpiForaDaFaixaFicaVazio)
{
    Sql("insert into CODIGO_ENQUADRAMENTO_IPI (ID, CODIGO, TIPO, DESCRICAO) values (1, 301, 2, 'ISENTO')");
    Sql("insert into CODIGO_ENQUADRAMENTO_IPI (ID, CODIGO, TIPO, DESCRICAO) values (2, 999, 7, 'OUTRO')");
    // Type 2 becomes "Isenção", while type 7 has no group text. The second row must still be
    // listed with an empty group, so both columns are read together.
    const Pesquisa p = Pesquisar([] { RD::TPZ_Consulta::EnquadramentoIPI(QString()); }, {"CODIGO", "GRUPO_CST"});
    EXPECT_EQ(p.linhas.at(0), QStringList({"301", "999"}));
    EXPECT_EQ(p.linhas.at(1), QStringList({QStringLiteral("Isenção"), QString()}));
}

// The two take a condition and apply none.
TEST_F(LinhasDoRelatorio, CidadeEEstadoListamOMesmoComQualquerCondicao)
{
    Sql("insert into UF_MUNICIPIO_IBGE (ID, CODIGO_MUNICIPIO, MUNICIPIO, UF) values (1, 4205407, 'FLORIANOPOLIS', 'SC')");
    Sql("insert into UF_MUNICIPIO_IBGE (ID, CODIGO_MUNICIPIO, MUNICIPIO, UF) values (2, 4314902, 'PORTO ALEGRE', 'RS')");
    // "1 = 0" would empty the list if it were applied, so equal lists show it is ignored. Two
    // empty lists would also be equal, so the state check below names the rows it expects.
    EXPECT_EQ(Coluna([] { RD::TPZ_Consulta::Cidade("1 = 0", "Cidades"); }, "CODIGO_MUNICIPIO"),
              Coluna([] { RD::TPZ_Consulta::Cidade(QString(), "Cidades"); }, "CODIGO_MUNICIPIO"));
    // Expected as SC and then RS, which is the order of insertion and not the alphabetical one.
    EXPECT_EQ(Coluna([] { RD::TPZ_Consulta::Estado("1 = 0"); }, "UF"), QStringList({"SC", "RS"}));
}

TEST_F(LinhasDoRelatorio, TituloDoCest)
{
    // An empty pCampos means no column is read; these checks need only the description. Blanks
    // count as no text, so no " - " is left dangling at the end of the title.
    EXPECT_EQ(Pesquisar([] { RD::TPZ_Consulta::CEST(0, "  "); }, {}).titulo, QStringLiteral("Consulta de CEST"));
    EXPECT_EQ(Pesquisar([] { RD::TPZ_Consulta::CEST(0, "NCM 1"); }, {}).titulo, QStringLiteral("Consulta de CEST - NCM 1"));
    // With key 0 the condition has no classification term, just the status one.
    EXPECT_EQ(Pesquisar([] { RD::TPZ_Consulta::CEST(0, QString()); }, {}).filtro, QStringLiteral("Cest.STATUS = 0"));
}

TEST_F(LinhasDoRelatorio, ContaCorrenteDoTipoCaixaSoAtivasDoTipo)
{
    // Type 1 with status 0 is the only match: 902 has the type but is inactive, and 903 is active
    // but of type 0.
    Sql("insert into CONTA_CORRENTE (ID, DESCRICAO, STATUS, TIPO_CONTA) values (901, 'CAIXA', 0, 1)");
    Sql("insert into CONTA_CORRENTE (ID, DESCRICAO, STATUS, TIPO_CONTA) values (902, 'CAIXA INATIVO', 1, 1)");
    Sql("insert into CONTA_CORRENTE (ID, DESCRICAO, STATUS, TIPO_CONTA) values (903, 'BANCO', 0, 0)");
    EXPECT_EQ(Coluna([] { RD::TPZ_Consulta::ContaCorrente(CCTp_Caixa); }, "ID"), QStringList({"901"}));
}

TEST_F(LinhasDoRelatorio, CaixaGourmetSemTerminalSoTerminaisNumerados)
{
    // The user and the terminals go in before the CAIXA rows, which refer to them by ID.
    Sql("insert into SYS_USUARIO (ID, NOME, STATUS) values (901, 'OPERADOR', 0)");
    Sql("insert into TERMINAL (ID, COD_TERMINAL) values (901, 0)");
    Sql("insert into TERMINAL (ID, COD_TERMINAL) values (902, 5)");
    Sql("insert into CAIXA (ID, FK_TERMINAL, FK_ABERTURA_USUARIO, ABERTURA_DATA_HORA) values (1, 901, 901, "
        "'2025-03-10 08:00:00')");
    Sql("insert into CAIXA (ID, FK_TERMINAL, FK_ABERTURA_USUARIO, ABERTURA_DATA_HORA) values (2, 902, 901, "
        "'2025-03-10 09:00:00')");
    // All four arguments are 0, so neither user, terminal nor period narrows the list. Row 1 is
    // missing because its terminal, 901, has number 0. The plain Caixa search lists both rows with
    // the same arguments, which puts the difference down to the terminal number.
    EXPECT_EQ(Coluna([] { RD::TPZ_Consulta::CaixaGourmet(0, 0, 0, 0); }, "ID"), QStringList({"2"}));
    EXPECT_EQ(Coluna([] { RD::TPZ_Consulta::Caixa(0, 0, 0, 0); }, "ID"), QStringList({"1", "2"}));
}

TEST_F(LinhasDoRelatorio, ConsultasDescontinuadasNaoAbremJanela)
{
    // Each lambda has its own type, and a braced list in a range-for needs a single element type,
    // hence the explicit std::function around both.
    for (const auto &lookup : {std::function<void()>([] { RD::TPZ_Consulta::ClasseTerapeuta(); }),
                               std::function<void()>([] { RD::TPZ_Consulta::Laboratorio(); })}) {
        int lExecucoes = 0;
        // Only counts: no form is built, so a call here would mean the lookup got past its
        // refusal.
        TConsultaGenerica::Interceptador() = [&](TConsultaGenerica &) {
            ++lExecucoes;
            return Variant::Null();
        };
        try {
            lookup();
            // Reached only when the lookup returned without throwing. ADD_FAILURE records the
            // failure and lets the test go on to clear the hook and check the count.
            ADD_FAILURE() << "sem exceção";
        } catch (const TExceptionRecursoNaoDisponivel &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Consulta descontinuada!"));
        }
        TConsultaGenerica::Interceptador() = nullptr;
        EXPECT_EQ(lExecucoes, 0);
    }
}

// Every filter type with a search reaches it with its own condition, and that
// search runs on the schema; those still without a search say so.
TEST_F(LinhasDoRelatorio, CadaTipoDeFiltroPercorreSuaPesquisaComSuaCondicao)
{
    RelatorioDinamico::RegistrarConsultasRelatorio();
    TFieldLookupDef lDefs;
    TOtr_RelatorioDinamicoUtils::SetFieldLookupDef(lDefs);
    QStringList lFalhas;
    QList<int> lComPesquisa;
    // Walks the enum by number, with GrupoVenda as the last value included. A type numbered after
    // it would not be visited until this bound is moved.
    for (int t = 0; t <= RelDinTpLkp_GrupoVenda; ++t) {
        const auto lTipo = TRelDinamicoTipoLkp(t);
        // A type with no definition is passed over without a failure; the explicit list at the end
        // is what notices if one of those types disappears from the definitions.
        if (!lDefs.contains(lTipo))
            continue;
        try {
            QStringList lPassos;
            // A type counts as having a search only when the walk returns 1. Its step failures are
            // collected separately, so one type can both count and report errors.
            if (PercorrerConsulta([&] { TOtr_RelatorioDinamicoUtils::Consultar(lDefs, lTipo); }, lPassos) == 1)
                lComPesquisa << t;
            // The type's number goes in front of each message, since the failures of all types end
            // up in one text.
            for (const QString &f : lPassos)
                lFalhas << QString::number(t) + QStringLiteral(": ") + f;
        } catch (const TExceptionRecursoNaoDisponivel &) {
            // A discontinued search still counts as reached: the type was led to its member, and
            // the member refused. ClasseTerapeuta and Laboratorio, both in the list below, get
            // there this way.
            lComPesquisa << t;
        } catch (const TExceptionErroInterno &e) {
            // A type whose search is not built yet says so.
            if (!e.Message().startsWith(QStringLiteral("Filtro nao previsto.")) &&
                !e.Message().startsWith(QStringLiteral("Lookup nao implementado")))
                lFalhas << QString::number(t) + QStringLiteral(": ") + e.Message();
        }
    }
    EXPECT_TRUE(lFalhas.isEmpty()) << lFalhas.join(QLatin1Char('\n')).toStdString();
    // Types that answer "not implemented" are tolerated in the loop, so this list fixes the ones
    // that must have a search. Without it, one of them could fall back to that message and the
    // test would still pass.
    for (TRelDinamicoTipoLkp t :
         {RelDinTpLkp_BaseLegal, RelDinTpLkp_CFOP_Codigo, RelDinTpLkp_Cartao, RelDinTpLkp_CentroCusto, RelDinTpLkp_Cidade,
          RelDinTpLkp_ClasseTerapeuta, RelDinTpLkp_ContaReceber, RelDinTpLkp_ContaPagar, RelDinTpLkp_EmpresaGrupo,
          RelDinTpLkp_Estado, RelDinTpLkp_HorarioREP, RelDinTpLkp_Laboratorio, RelDinTpLkp_Operacao_ST,
          RelDinTpLkp_TabelaPreco, RelDinTpLkp_Terminal, RelDinTpLkp_TerminalNumero, RelDinTpLkp_TipoPagamento,
          RelDinTpLkp_TransportadoraPlaca, RelDinTpLkp_Usuario, RelDinTpLkp_OSSituacao, RelDinTpLkp_Sistema,
          RelDinTpLkp_GrupoVenda})
        EXPECT_TRUE(lComPesquisa.contains(int(t))) << int(t);
}

TEST_F(LinhasDoRelatorio, TerminalDoFiltroSoEmUsoENumeroEAChave)
{
    // The two terminals differ in status, 0 being in use, so only 901 may be listed. Their
    // numbers, 7 and 8, are unlike their IDs.
    Sql("insert into TERMINAL (ID, COD_TERMINAL, STATUS) values (901, 7, 0)");
    Sql("insert into TERMINAL (ID, COD_TERMINAL, STATUS) values (902, 8, 1)");
    RelatorioDinamico::RegistrarConsultasRelatorio();
    TFieldLookupDef lDefs;
    TOtr_RelatorioDinamicoUtils::SetFieldLookupDef(lDefs);
    const QStringList l = Coluna([&] { TOtr_RelatorioDinamicoUtils::Consultar(lDefs, RelDinTpLkp_Terminal); }, "ID");
    EXPECT_TRUE(l.contains("901"));
    EXPECT_FALSE(l.contains("902"));
    // The number search answers COD_TERMINAL, so for terminal 901 above the result would be 7 and
    // not 901.
    EXPECT_EQ(Pesquisar([] { RD::TPZ_Consulta::TerminalNumero(QString()); }, {}).chave, QStringLiteral("COD_TERMINAL"));
}

namespace {

// What a member hands its search window, read without running it.
struct Descricao {
    const char *nome;
    std::function<void()> lookup;
    const char *titulo;
    // Compared character by character, so doubled blanks, letter case and the "\r" found in some
    // rows are part of the expected value.
    const char *filtro;
    // A null pointer leaves the order unchecked, as in nota_pelo_numero, whereas an empty string
    // requires the order to be empty, as in tabela_preco_sem_filtro.
    const char *ordem;
    const char *chave;
    // A negative number skips the check; 0 requires that there be no options.
    int opcoes;
    // Compared with ConsultaAutomatico(); in this table only tabela_preco_sem_filtro expects true.
    bool automatico;
};

// Several rows come in pairs that show how a condition is composed. With EmpresaGrupo, a blank
// condition leaves just "(CadG.STATUS = 1)", while "CadG.ID > 1" is put in front of it and joined
// by "and". With RelogioREP, company 0 gives no company term and company 4 adds "FK_EMPRESA = 4
// and ". Rows are initialised by position, so they must follow the order of the fields in
// Descricao.
const Descricao kDescricoes[] = {
    {"tabela_preco_sem_filtro", [] { RD::TPZ_Consulta::TabelaPrecoSemFiltro(QString(), "  "); }, "Tabelas de Preço", "", "",
     "ID", 0, true},
    {"tabela_preco_condicao_em_branco", [] { RD::TPZ_Consulta::TabelaPreco("   ", nullptr); }, "Consulta de Tabela de Preço",
     "", "TblPr.DESCRICAO", "ID", 2, false},
    {"conta_a_pagar", [] { RD::TPZ_Consulta::Conta(CtaOr_CtaPagar, QString()); }, "Consulta de Contas", "(CT.ORIGEM = 1)",
     "CT.ID", "ID", 2, false},
    {"conta_corrente", [] { RD::TPZ_Consulta::ContaCorrente("CC.ID > 0"); }, "Consulta da Conta Corrente",
     "CC.STATUS =0 and CC.ID > 0", "CC.DESCRICAO", "ID", 2, false},
    {"credenciadora_em_branco", [] { RD::TPZ_Consulta::Credenciadora("  "); }, "Consulta de Credenciadoras", "", "ID", "ID",
     2, false},
    {"codigo_credenciadora", [] { RD::TPZ_Consulta::CodigoCredenciadora(); }, "Consulta de Credenciadoras", "", "ID",
     "CODIGO", 2, false},
    {"operacao_st", [] { RD::TPZ_Consulta::Operacao_ST(QString(), true); }, "Consulta de Operação", "(Op.ID > 0)",
     "DESCRICAO", "ID", 2, false},
    {"cartao_sem_filtros", [] { RD::TPZ_Consulta::Cartao(false, " and c.ID > 1"); }, "Consulta de Cartões",
     "c.STATUS=0 and c.TIPO =0\r and  (FatPrazo.TIPO_CONTA = 0 or  FatPrazo.TIPO_CONTA =2) and c.ID > 1", "DESCRICAO", "ID",
     0, false},
    {"usuario_funcionario", [] { RD::TPZ_Consulta::UsuarioFuncionario("Usu.ID > 1"); }, "Consulta de Usuários",
     "(Usu.ID > 1) and (CHK_FUNCIONARIO = 'S') and (USU.STATUS = 0)", "NOME", "ID", 2, false},
    {"centro_de_custo_com_condicao", [] { RD::TPZ_Consulta::CadContasItem(CadCta_CentroCusto, "CadCta.ID > 1"); },
     "Consulta de Contas item", "(CadCta.ID > 1) and (CadCta.TIPO = 0) and (CadCtaIt.STATUS = 0)", "CadCta.ID, CadCtaIt.ID",
     "CadCtaItId", 4, false},
    {"contas_contabeis", [] { RD::TPZ_Consulta::CadContas(CadCta_ContaContabil, QString()); }, "Consulta de Contas",
     "(CadCta.TIPO = 1)", "CadCta.NOME, CadCta.ID", "CadCtaId", 2, false},
    {"empresa_grupo_em_branco", [] { RD::TPZ_Consulta::EmpresaGrupo("  ", false); }, "Consulta Grupo de Empresas",
     "(CadG.STATUS = 1)", "DESCRICAO", "ID", 0, false},
    {"empresa_grupo_com_condicao", [] { RD::TPZ_Consulta::EmpresaGrupo("CadG.ID > 1", true); }, "Consulta Grupo de Empresas",
     "CadG.ID > 1 and (CadG.STATUS = 1)", "DESCRICAO", "ID", 2, false},
    {"fornecedor_todos", [] { RD::TPZ_Consulta::FornecedorTodos("Cad.ID > 1"); }, "Consulta de Fornecedor",
     "Cad.CHK_FORNECEDOR = 'S'\rand Cad.ID > 1", "Cad.RAZAO_SOCIAL", "ID", 5, false},
    {"relogio_de_toda_empresa", [] { RD::TPZ_Consulta::RelogioREP(0); }, "Consulta de REP", "STATUS = 0", "ID", "ID", 0,
     false},
    {"relogio_da_empresa", [] { RD::TPZ_Consulta::RelogioREP(4); }, "Consulta de REP", "FK_EMPRESA = 4 and STATUS = 0", "ID",
     "ID", 0, false},
    {"horario_rep", [] { RD::TPZ_Consulta::HorarioREP(); }, "Consulta de Horário - REP", "STATUS <> 2", "Codigo", "Codigo", 0,
     false},
    {"item_da_nota", [] { RD::TPZ_Consulta::NotaFiscalItem(12); }, "Consulta de Itens da Nota", "NF.ID = 12", "SEQUENCIA",
     "ID", 2, false},
    {"nota_pelo_numero", [] { RD::TPZ_Consulta::NotaFiscal(QString()); }, "Consulta de Nota Fiscal", "", nullptr, "NRO_NOTA",
     -1, false},
    {"cidade_sem_condicao", [] { RD::TPZ_Consulta::Cidade("1 = 0", "Consulta de Cidade"); }, "Consulta de Cidade", "",
     "UF, MUNICIPIO ASC", "CODIGO_MUNICIPIO", 2, false},
    {"terminal_numero", [] { RD::TPZ_Consulta::TerminalNumero(QString()); }, "Consulta de Terminal", "", "Ter.COD_TERMINAL",
     "COD_TERMINAL", 0, false},
    {"layout_em_branco", [] { RD::TPZ_Consulta::LayoutDinamico("  ", nullptr); }, "Consulta de Layouts Dinâmicos", "",
     "SLayout.DESCRICAO", "ID", 2, false},
};

// No schema fixture is used, because the hook answers before a form is built and no statement is
// run.
class DescricaoDoRelatorio : public testing::TestWithParam<Descricao> {};

}  // namespace

TEST_P(DescricaoDoRelatorio, TituloCondicaoOrdemChaveEOpcoes)
{
    const Descricao &d = GetParam();
    // Declared outside the hook because the search object is only within reach during the call. If
    // the lookup never got to the hook, the title would stay at its default and fail the
    // comparison, since every row expects a non-empty one.
    TConsultaDef lDef;
    int lOpcoes = 0;
    bool lAutomatico = false;
    TConsultaGenerica::Interceptador() = [&](TConsultaGenerica &c) {
        lDef = c.vDefinicao;
        lOpcoes = c.Filtros().size();
        lAutomatico = c.ConsultaAutomatico();
        return Variant::Null();
    };
    d.lookup();
    TConsultaGenerica::Interceptador() = nullptr;
    // The expected texts are narrow literals with accents, such as "Tabelas de Preço", so they are
    // decoded as UTF-8 before being compared.
    EXPECT_EQ(lDef.FormCaption, QString::fromUtf8(d.titulo));
    EXPECT_EQ(lDef.SQLFiltro, QString::fromUtf8(d.filtro));
    if (d.ordem)
        EXPECT_EQ(lDef.SQLOrdem, QString::fromUtf8(d.ordem));
    EXPECT_EQ(lDef.FieldResult, QString::fromUtf8(d.chave));
    if (d.opcoes >= 0)
        EXPECT_EQ(lOpcoes, d.opcoes);
    EXPECT_EQ(lAutomatico, d.automatico);
}

INSTANTIATE_TEST_SUITE_P(Relatorio, DescricaoDoRelatorio, testing::ValuesIn(kDescricoes),
                         [](const auto &info) { return std::string(info.param.nome); });

// Leaving the window: the text members answer empty, the others 0; a chosen number
// comes back as it is.
TEST(RespostaDoRelatorio, SemEscolhaVazioOuZeroEComEscolhaOValor)
{
    // Captured by reference, so one hook serves the whole test: assigning a new value here changes
    // what the next lookup receives.
    Variant lResposta = Variant::Null();
    TConsultaGenerica::Interceptador() = [&](TConsultaGenerica &) { return lResposta; };
    EXPECT_EQ(RD::TPZ_Consulta::Observacao(QString()), QString());
    EXPECT_EQ(RD::TPZ_Consulta::CFOP_Codigo(), QString());
    EXPECT_EQ(RD::TPZ_Consulta::CodigoCredenciadora(), QString());
    EXPECT_EQ(RD::TPZ_Consulta::CadContasItemCtsApagar(CadCta_CentroCusto, QString()), QString());
    EXPECT_EQ(RD::TPZ_Consulta::CEST(0, QString()), QString());
    EXPECT_EQ(RD::TPZ_Consulta::Estado(QString()), QString());
    // Members with a numeric result turn the same Null into 0, so a caller sees 0 as nothing
    // chosen.
    EXPECT_EQ(RD::TPZ_Consulta::TerminalNumero(QString()), 0);
    EXPECT_EQ(RD::TPZ_Consulta::CentroCusto(), 0);
    lResposta = Variant(7);
    EXPECT_EQ(RD::TPZ_Consulta::TerminalNumero(QString()), 7);
    // A composed code has to come back as text: taken as a number, "3.10" and "3.1" would be the
    // same.
    lResposta = Variant(QStringLiteral("3.09"));
    EXPECT_EQ(RD::TPZ_Consulta::CadContasItemCtsApagar(CadCta_CentroCusto, QString()), QStringLiteral("3.09"));
    TConsultaGenerica::Interceptador() = nullptr;
}
