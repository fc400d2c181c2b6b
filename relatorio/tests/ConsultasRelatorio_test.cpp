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

// The report lookup catalogue on the schema: every search walks without an SQL
// error, the party searches list the rows their kind and status say, and a filter
// type reaches its search with its own condition.

// The program's lookups bear the same names: these are the reports' own.
namespace RD = RelatorioDinamico;

namespace {

struct CasoRelatorio {
    const char *nome;
    std::function<void()> lookup;
};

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
};

class CatalogoRelatorioNoEsquema : public BaseConsultaCatalogo, public testing::WithParamInterface<CasoRelatorio> {};

}  // namespace

TEST_P(CatalogoRelatorioNoEsquema, AbrePesquisaOrdenaEFecha)
{
    QStringList lFalhas;
    EXPECT_EQ(PercorrerConsulta(GetParam().lookup, lFalhas), 1);
    EXPECT_TRUE(lFalhas.isEmpty()) << lFalhas.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Relatorio, CatalogoRelatorioNoEsquema, testing::ValuesIn(kCatalogo),
                         [](const auto &info) { return std::string(info.param.nome); });

namespace {

// The parties a party search lists, read by running its statement as the window would.
class PartesDoRelatorio : public BaseConsultaCatalogo {
protected:
    void SetUp() override
    {
        BaseConsultaCatalogo::SetUp();
        // The start path's company is party 1: these come after it, none of them a company.
        Inserir(101, "CLIENTE ATIVO", "S", "N", 1);
        Inserir(102, "CLIENTE INATIVO", "S", "N", 2);
        Inserir(103, "FORNECEDOR ATIVO", "N", "S", 1);
        Inserir(104, "SO TRANSPORTADORA", "N", "N", 1);
    }
    void Inserir(int pId, const char *pRazao, const char *pCliente, const char *pFornecedor, int pStatus)
    {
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
        QSet<int> lIds;
        TConsultaGenerica::Interceptador() = [&](TConsultaGenerica &c) {
            if (pFiltro)
                *pFiltro = c.vDefinicao.SQLFiltro;
            auto f = FormDaDescricao(c);
            f->Pesquisar();
            TDataSet *d = f->ConsultaDataSet();
            for (d->First(); !d->Eof(); d->Next())
                lIds << d->FieldByName(QStringLiteral("ID"))->AsInteger();
            f->ConsultaTransaction()->Rollback();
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
    EXPECT_EQ(Listados([] { RD::TPZ_Consulta::Cliente(QString(), true); }), QSet<int>({101}));
    EXPECT_EQ(Listados([] { RD::TPZ_Consulta::Cliente(QString(), false); }), QSet<int>({102}));
}

TEST_F(PartesDoRelatorio, TiposDaParteSaoUmaCondicaoSoAntesDoStatus)
{
    QString lFiltro;
    EXPECT_EQ(Listados([] { RD::TPZ_ConsultaComum::Cadastro("Partes", {CadTp_Cliente, CadTp_Fornecedor}); }, &lFiltro),
              QSet<int>({101, 103}));
    // The "or" form of the joining rule keeps its two blanks.
    EXPECT_EQ(lFiltro, QStringLiteral("((Cad.CHK_CLIENTE = 'S') or  (Cad.CHK_FORNECEDOR = 'S')) and (Cad.STATUS = 1)"));
}

TEST_F(PartesDoRelatorio, ClienteFornecedorComCondicaoEmBrancoListaOsAtivosDosDois)
{
    EXPECT_EQ(Listados([] { RD::TPZ_Consulta::ClienteFornecedor(QStringLiteral("   ")); }), QSet<int>({101, 103}));
    EXPECT_EQ(Listados([] { RD::TPZ_Consulta::ClienteFornecedor(QStringLiteral("Cad.ID > 101")); }), QSet<int>({103}));
}

TEST_F(PartesDoRelatorio, OTipoClienteDoFiltroPassaSuaCondicaoEDevolveZeroAoDesistir)
{
    RelatorioDinamico::RegistrarConsultasRelatorio();
    TFieldLookupDef lDefs;
    TOtr_RelatorioDinamicoUtils::SetFieldLookupDef(lDefs);
    QString lFiltro;
    QSet<int> lIds;
    QString lEscolha;
    lIds = Listados([&] { lEscolha = TOtr_RelatorioDinamicoUtils::Consultar(lDefs, RelDinTpLkp_Cliente); }, &lFiltro);
    EXPECT_TRUE(lFiltro.startsWith(QStringLiteral("(CHK_CLIENTE = 'S') AND (STATUS = 1)"))) << lFiltro.toStdString();
    EXPECT_EQ(lIds, QSet<int>({101}));
    EXPECT_EQ(lEscolha, QStringLiteral("0"));
}

// A supplier key is written into the statement: only a whole number gets there.
TEST_F(PartesDoRelatorio, ChaveDeFornecedorQueNaoENumeroERecusada)
{
    EXPECT_THROW(RD::TPZ_Consulta::ProdutoReferenciaSemPrecoPorFornecedor(QStringLiteral("1) or (1=1")), TExceptionValidacao);
    EXPECT_THROW(RD::TPZ_ConsultaComum::ProdutoCodigoBarraSemPrecoPorFornecedor(QStringLiteral("x")), TExceptionValidacao);
}

TEST(TextosDasColunasDoRelatorio, CadaTratadorSoMudaSuaColunaENuloEIndefinido)
{
    TDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("STATUS"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("TIPO"), ftInteger);
    ds.CreateDataSet();
    ds.Append();
    ds.FieldByName(QStringLiteral("STATUS"))->SetAsInteger(4);
    ds.Post();
    QString t = QStringLiteral("4");
    RD::TPZ_Consulta::GetTextStatusPedido(ds.FieldByName(QStringLiteral("STATUS")), t, true);
    EXPECT_EQ(t, QStringLiteral("Faturado"));
    t = QStringLiteral("?");
    RD::TPZ_Consulta::GetTextStatusPedido(ds.FieldByName(QStringLiteral("TIPO")), t, true);
    EXPECT_EQ(t, QStringLiteral("?"));
    RD::TPZ_Consulta::GetTextTipoFaturaPrazo(ds.FieldByName(QStringLiteral("TIPO")), t, true);
    EXPECT_EQ(t, QStringLiteral("INDEFINIDO"));
}
