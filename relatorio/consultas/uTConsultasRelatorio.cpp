/*
 * Ties each lookup type of the dynamic reports to the search that serves it, so that a caller
 * holding only a type and a condition text can run the right search. The link is a constant table
 * of small adapters which give every search the same shape: a condition goes in, a Variant comes
 * out. The adapters also fix the extra arguments and, for three product searches, qualify the
 * condition's columns first. Nothing is searched while the table is handed over; a search runs
 * when its stored function is called. The registration function must therefore run before anything
 * relies on these types being registered.
 */
#include "relatorio/consultas/bPZ_ConsultaComumRelatorioDinamico.h"
#include "relatorio/consultas/bPZ_ConsultaRelatorioDinamico.h"
#include "relatorio/uTOtr_RelatorioDinamicoUtils.h"

#include <QRegularExpression>
#include "enums/TRelDinamicoTipoLkp.h"

namespace RelatorioDinamico {

namespace {

// The types' conditions name the product's columns bare; the product searches
// join bar codes, which have a STATUS of their own.
QString DoProduto(const QString &pCondicao)
{
    // The lookbehind refuses a match after a dot or a word character, so a column that already has
    // a prefix, such as OP.STATUS, stays as it is, and so does SUBTIPO. The closing word boundary
    // keeps longer names such as TIPO_ITEM whole, because the underscore counts as a word
    // character. Matching is case sensitive, so only the upper-case spelling is rewritten. Being
    // static, the pattern is built on the first call and reused by the later ones.
    static const QRegularExpression kColuna(QStringLiteral("(?<![.\\w])(STATUS|TIPO)\\b"));
    // QString::replace edits the string it is called on, hence the copy of the const parameter.
    // Every match is replaced, and \1 puts back whichever column was found: STATUS = 'A' AND TIPO
    // = 1 becomes OP.STATUS = 'A' AND OP.TIPO = 1. A condition with neither column, or an empty
    // one, comes back unchanged, and a second pass would change nothing more. The result only
    // makes sense in a query that knows the product table as OP, so use this just for such
    // searches; here those are the Produto, Servico and ProdutoRefeicao rows.
    return QString(pCondicao).replace(kColuna, QStringLiteral("OP.\\1"));
}

// One row of the table below: a lookup type and the function that answers it. Rows are filled by
// position, so the order of the two fields must match the order of the values in each row.
struct TMembro {
    // The key under which the row is registered. Each type stands in one row only; keep it so when
    // adding rows, so that a type has a single search.
    TRelDinamicoTipoLkp Tipo;
    // A plain function pointer, which a lambda converts to only if it captures nothing; whatever a
    // row needs must come from the condition or be written as a constant in its body. A row that
    // leaves the parameter unnamed drops the condition: Bancos gives the same call whatever text
    // it receives. The others put it where their search expects it, which is not always first:
    // FaturaPrazo takes false before it, and ContaReceber and ContaPagar share one search, told
    // apart by the argument ahead of the condition.
    Variant (*Consultar)(const QString &pCondicao);
};

// Each type's search with the arguments the filters pass; the condition is the type's own.
const TMembro kMembros[] = {
    {RelDinTpLkp_Apuracao, [](const QString &c) { return Variant(TPZ_Consulta::Apuracao(c)); }},
    {RelDinTpLkp_Bancos, [](const QString &) { return Variant(TPZ_Consulta::Bancos()); }},
    {RelDinTpLkp_Cliente, [](const QString &c) { return Variant(TPZ_Consulta::Cliente(c, true)); }},
    {RelDinTpLkp_ClienteFornecedor, [](const QString &c) { return Variant(TPZ_Consulta::ClienteFornecedor(c)); }},
    {RelDinTpLkp_Empresa, [](const QString &c) { return Variant(TPZ_Consulta::Empresa(c, true)); }},
    {RelDinTpLkp_FCP, [](const QString &c) { return Variant(TPZ_Consulta::FCP(c)); }},
    {RelDinTpLkp_FaturaPrazo, [](const QString &c) { return Variant(TPZ_Consulta::FaturaPrazo(false, c)); }},
    {RelDinTpLkp_Fornecedor, [](const QString &c) { return Variant(TPZ_Consulta::Fornecedor(c, true)); }},
    {RelDinTpLkp_Funcao, [](const QString &) { return Variant(TPZ_Consulta::Funcao()); }},
    {RelDinTpLkp_Funcionario, [](const QString &c) { return Variant(TPZ_Consulta::Funcionario(c)); }},
    {RelDinTpLkp_Moeda, [](const QString &) { return Variant(TPZ_Consulta::Moeda()); }},
    {RelDinTpLkp_NotaFiscal, [](const QString &c) { return Variant(TPZ_ConsultaComum::NotaFiscal(c, QStringLiteral("ID"))); }},
    {RelDinTpLkp_TipoPedido, [](const QString &c) { return Variant(TPZ_Consulta::TipoPedido(c, true, false)); }},
    {RelDinTpLkp_Transportadora,
     [](const QString &c) { return Variant(TPZ_Consulta::Transportadora(c, true, false)); }},
    {RelDinTpLkp_VendedorExterno, [](const QString &) { return Variant(TPZ_Consulta::VendedorExterno()); }},
    {RelDinTpLkp_VendedorInterno, [](const QString &) { return Variant(TPZ_Consulta::VendedorInterno()); }},
    {RelDinTpLkp_Vendedor, [](const QString &) { return Variant(TPZ_Consulta::Vendedor(255, 0)); }},
    {RelDinTpLkp_ModuloEcommerce, [](const QString &) { return Variant(TPZ_Consulta::ModuloEcommerce()); }},
    {RelDinTpLkp_Versao, [](const QString &) { return Variant(TPZ_Consulta::Versao(QString(), QString())); }},
    {RelDinTpLkp_BaseLegal, [](const QString &c) { return Variant(TPZ_Consulta::BaseLegal(c)); }},
    {RelDinTpLkp_BaseLegalDescricao, [](const QString &c) { return Variant(TPZ_Consulta::BaseLegalDescricao(c)); }},
    {RelDinTpLkp_CFOP, [](const QString &) { return Variant(TPZ_Consulta::CFOP()); }},
    {RelDinTpLkp_CFOP_Codigo, [](const QString &) { return Variant(TPZ_Consulta::CFOP_Codigo()); }},
    {RelDinTpLkp_Cartao, [](const QString &c) { return Variant(TPZ_Consulta::Cartao(false, c)); }},
    {RelDinTpLkp_CentroCusto, [](const QString &) { return Variant(TPZ_Consulta::CentroCusto()); }},
    {RelDinTpLkp_Cidade,
     [](const QString &c) { return Variant(TPZ_Consulta::Cidade(c, QStringLiteral("Consulta de Cidade"))); }},
    {RelDinTpLkp_ClasseTerapeuta, [](const QString &) { return Variant(TPZ_Consulta::ClasseTerapeuta()); }},
    {RelDinTpLkp_ClassificacaoFiscal, [](const QString &c) { return Variant(TPZ_Consulta::ClassificacaoFiscal(c)); }},
    {RelDinTpLkp_CodigoCredenciadora, [](const QString &) { return Variant(TPZ_Consulta::CodigoCredenciadora()); }},
    {RelDinTpLkp_ContaReceber, [](const QString &c) { return Variant(TPZ_Consulta::Conta(CtaOr_CtaReceber, c)); }},
    {RelDinTpLkp_ContaPagar, [](const QString &c) { return Variant(TPZ_Consulta::Conta(CtaOr_CtaPagar, c)); }},
    {RelDinTpLkp_ContaCorrente, [](const QString &c) { return Variant(TPZ_Consulta::ContaCorrente(c)); }},
    {RelDinTpLkp_Credenciadora, [](const QString &c) { return Variant(TPZ_Consulta::Credenciadora(c)); }},
    {RelDinTpLkp_Departamento, [](const QString &) { return Variant(TPZ_Consulta::Departamento()); }},
    {RelDinTpLkp_EmpresaGrupo, [](const QString &c) { return Variant(TPZ_Consulta::EmpresaGrupo(c, true)); }},
    {RelDinTpLkp_EnquadramentoIPI, [](const QString &c) { return Variant(TPZ_Consulta::EnquadramentoIPI(c)); }},
    {RelDinTpLkp_Estado, [](const QString &c) { return Variant(TPZ_Consulta::Estado(c)); }},
    {RelDinTpLkp_HorarioREP, [](const QString &) { return Variant(TPZ_Consulta::HorarioREP()); }},
    {RelDinTpLkp_ICMS, [](const QString &c) { return Variant(TPZ_Consulta::ICMS(c)); }},
    {RelDinTpLkp_Laboratorio, [](const QString &) { return Variant(TPZ_Consulta::Laboratorio()); }},
    {RelDinTpLkp_ListaServicoMunicipal, [](const QString &) { return Variant(TPZ_Consulta::ListaServicoMunicipal()); }},
    {RelDinTpLkp_ListaServicoNacional, [](const QString &) { return Variant(TPZ_Consulta::ListaServicoNacional()); }},
    {RelDinTpLkp_OperacaoBaseLegal, [](const QString &c) { return Variant(TPZ_Consulta::OperacaoBaseLegal(c)); }},
    {RelDinTpLkp_OperacaoFinanceira, [](const QString &c) { return Variant(TPZ_Consulta::OperacaoFinanceira(c)); }},
    {RelDinTpLkp_Operacao_ST, [](const QString &c) { return Variant(TPZ_Consulta::Operacao_ST(c, false)); }},
    {RelDinTpLkp_RamoAtividade, [](const QString &) { return Variant(TPZ_Consulta::RamoAtividade()); }},
    {RelDinTpLkp_Regiao, [](const QString &) { return Variant(TPZ_Consulta::Regiao()); }},
    {RelDinTpLkp_SituacaoTributaria, [](const QString &c) { return Variant(TPZ_Consulta::SituacaoTributaria(c)); }},
    {RelDinTpLkp_TabelaPreco, [](const QString &c) { return Variant(TPZ_Consulta::TabelaPreco(c, nullptr)); }},
    {RelDinTpLkp_Terminal, [](const QString &c) { return Variant(TPZ_Consulta::Terminal(c)); }},
    {RelDinTpLkp_TerminalNumero, [](const QString &c) { return Variant(TPZ_Consulta::TerminalNumero(c)); }},
    {RelDinTpLkp_TipoPagamento, [](const QString &c) { return Variant(TPZ_Consulta::TipoPagamento(c, true)); }},
    {RelDinTpLkp_TransportadoraPlaca, [](const QString &c) { return Variant(TPZ_Consulta::TransportadoraPlaca(c)); }},
    {RelDinTpLkp_Usuario, [](const QString &c) { return Variant(TPZ_Consulta::Usuario(c)); }},
    {RelDinTpLkp_OSSituacao, [](const QString &) { return Variant(TPZ_Consulta::OsSituacao(QString(), true)); }},
    {RelDinTpLkp_Sistema, [](const QString &) { return Variant(TPZ_Consulta::Sistema()); }},
    {RelDinTpLkp_GrupoVenda, [](const QString &) { return Variant(TPZ_Consulta::GrupoVendas()); }},
    // Products and their registers; some take the type's condition as their title.
    {RelDinTpLkp_Produto, [](const QString &c) { return Variant(TPZ_Consulta::Produto(DoProduto(c))); }},
    {RelDinTpLkp_Servico, [](const QString &c) { return Variant(TPZ_Consulta::Servico(DoProduto(c))); }},
    {RelDinTpLkp_ProdutoUnidade, [](const QString &) { return Variant(TPZ_Consulta::ProdutoUnidade()); }},
    {RelDinTpLkp_ProdutoUnidadeSigla, [](const QString &) { return Variant(TPZ_Consulta::ProdutoUnidadeSigla()); }},
    {RelDinTpLkp_PrincipioAtivo, [](const QString &) { return Variant(TPZ_Consulta::PrincipioAtivo()); }},
    {RelDinTpLkp_ProdutoMarca, [](const QString &c) { return Variant(TPZ_Consulta::ProdutoMarca(c)); }},
    {RelDinTpLkp_ProdutoCor, [](const QString &c) { return Variant(TPZ_Consulta::ProdutoCor(QString(), c)); }},
    {RelDinTpLkp_ProdutoEspecificacao, [](const QString &c) { return Variant(TPZ_Consulta::Especificacoes(QString(), c)); }},
    {RelDinTpLkp_ProdutoTamanho, [](const QString &c) { return Variant(TPZ_Consulta::ProdutoTamanho(c)); }},
    {RelDinTpLkp_ProdutoSubgrupo, [](const QString &c) { return Variant(TPZ_Consulta::ProdutoSubgrupo(c)); }},
    {RelDinTpLkp_ProdutoGrade, [](const QString &c) { return Variant(TPZ_Consulta::ProdutoGrade(c)); }},
    {RelDinTpLkp_ProdutoGrupo, [](const QString &) { return Variant(TPZ_Consulta::ProdutoGrupo()); }},
    {RelDinTpLkp_ProdutoIngrediente, [](const QString &c) { return Variant(TPZ_Consulta::ProdutoIngrediente(c)); }},
    {RelDinTpLkp_ProdutoFiscalGrupo, [](const QString &) { return Variant(TPZ_Consulta::ProdutoFiscalGrupo()); }},
    {RelDinTpLkp_ProdutoColecao, [](const QString &) { return Variant(TPZ_Consulta::ProdutoColecao()); }},
    {RelDinTpLkp_ProdutoDepartamento, [](const QString &) { return Variant(TPZ_Consulta::ProdutoDepartamento()); }},
    {RelDinTpLkp_ProdutoLaboratorio, [](const QString &c) { return Variant(TPZ_Consulta::ProdutoLaboratorio(c)); }},
    {RelDinTpLkp_ProdutoListaImpressao, [](const QString &c) { return Variant(TPZ_Consulta::ProdutoListaImpressao(c)); }},
    {RelDinTpLkp_ProdutoKit, [](const QString &c) { return Variant(TPZ_Consulta::ProdutoKit(c)); }},
    {RelDinTpLkp_ProdutoRefeicao, [](const QString &c) { return Variant(TPZ_Consulta::ProdutoRefeicao(DoProduto(c))); }},
    // Orders.
    {RelDinTpLkp_PedidoSituacao, [](const QString &c) { return Variant(TPZ_Consulta::PedidoSituacao(c)); }},
    {RelDinTpLkp_Promocao, [](const QString &) { return Variant(TPZ_Consulta::PedidoPromocao(QString())); }},
};

}  // namespace

// The only entry point here, since the table and its helpers sit in an unnamed namespace and can't
// be reached from other source files. Nothing in this source calls it on its own, so start-up code
// has to do so before reports look up these types. A repeated call passes the same pairs again.
void RegistrarConsultasRelatorio()
{
    // Walks the table in its written order, so a new row is registered with no change here, while
    // a type without a row is not registered by this loop. Only the pointer is passed on, not a
    // call's result. It points to a function rather than to an object, so it stays valid after the
    // loop ends.
    for (const TMembro &m : kMembros)
        TOtr_RelatorioDinamicoUtils::RegistrarConsulta(m.Tipo, m.Consultar);
}

}  // namespace RelatorioDinamico
