#pragma once
#include <QList>
#include <QString>

#include "DateUtils.h"
#include "TDadosGerais.h"
#include "uT_ConfiguracaoTipos.h"
#include "Variant.h"
#include "consulta/uT_ConsultaCatalogoEnum.h"
#include "consulta/uT_ConsultaEnum.h"
#include "enums/TTipoReplicacao.h"

class TAbsTransaction;
class TField;

// The dynamic reports' lookup catalogue: the searches a report filter opens, by
// lookup type, with the simpler arguments the reports need. Each shows its
// window and returns the chosen key: 0, an empty text or "0" when the operator
// leaves without a choice, as each member says.
namespace RelatorioDinamico {

class TPZ_Consulta {
public:
    TPZ_Consulta() = delete;

    static qint32 FaturaPrazo(const QString &pWhere);
    static qint32 FaturaPrazo(bool pFiltro, const QString &pWhere);
    static qint32 FCP(const QString &pWhere = QString());
    static qint32 Empresa(const QString &pWhere, bool pAddFiltro);
    // pAtivo false: inactive (STATUS 2) customers only.
    static qint32 Cliente(const QString &pWhere, bool pAtivo);
    static qint32 Reposicao(const QString &pTitulo, const QString &pWhere, bool pAddFiltro);
    static qint32 Representante();
    static qint32 Veiculo(const QString &pWhere = QString());
    static qint32 Vendedor(quint8 pTipoVendedor, qint32 pEmpresa);
    static Variant VendedorComLogin(qint32 pEmpresa, const QString &pFieldResult);
    static qint32 VendedorInterno();
    static qint32 VendedorExterno();
    static qint32 Versao(const QString &pWhere, const QString &pTitulo);
    static qint32 Transportadora(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica);
    static qint32 Transportadora2(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica);
    static qint32 Transportadora3(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica);
    static qint32 Fornecedor(const QString &pWhere, bool pAtivo);
    static qint32 FornecedorExterno(const QString &pWhere = QString());
    static qint32 EnderecoCompleto(qint32 pIdCliente, TEnderecoTipo pTipoEnd);
    static qint32 EnderecoEntrega(qint32 pIdCliente);
    static qint32 Empresas(const QString &pWhere, bool pAddFiltro, TAbsTransaction *pTransaction);
    static qint32 EmpresaConveniada();
    static qint32 Funcao();
    static qint32 Funcionario(const QString &pWhere);
    static qint32 ClienteFornecedor(const QString &pWhere);
    static qint32 ClientePorContabilista(qint32 pContabilista);
    static qint32 TipoPedido(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica);
    static qint32 TipoPedido(const QList<TTipoPedidoTipo> &pTipo, const QString &pWhere, bool pConsultaAutomatica);
    // pWhere holds a supplier's key as text, or blanks for every supplier.
    static QString ProdutoReferenciaSemPrecoPorFornecedor(const QString &pWhere);
    static qint32 Apuracao(const QString &pWhere = QString());
    static qint32 BalancaEletronica();
    static qint32 Bancos();
    static qint32 Mesa(const QString &pWhere = QString());
    static qint32 ModuloEcommerce();
    static qint32 Moeda();
    static qint32 MPGrupoBases(const QString &pWhere = QString());

    // Payment, accounts, terminals, price tables and the fiscal registers.
    static qint32 TipoPagamento(const QString &pWhere, bool pAddFiltro);
    static qint32 ContaCorrente(const QString &pWhere);
    static qint32 ContaCorrente(TCtaCorrenteTipo pTipo);
    static qint32 CodigoCombustivelANP();
    static QString CodigoCredenciadora();
    static qint32 Conta(TContaOrigem pContaOrigem, const QString &pWhere);
    static qint32 ContaCorrenteBoleto(qint32 pContaCorrente, const QString &pWhere);
    static qint32 Credenciadora(const QString &pWhere);
    static qint32 OperacaoFinanceira(const QString &pWhere);
    static qint32 StatusCliente();
    static qint32 Terminal(const QString &pWhere);
    // The terminal's number, never its key.
    static qint32 TerminalNumero(const QString &pWhere);
    static qint32 TabelaPreco(const QString &pWhere, TAbsTransaction *pTransaction);
    static qint32 TabelaPrecoSemFiltro(const QString &pWhere, const QString &pTitulo);
    static qint32 Departamento();
    static qint32 DptoEstoqueCompra();
    static qint32 CFOP();
    static QString CFOP_Codigo();
    static qint32 Operacao_ST(const QString &pWhere, bool pInnerBaseLegal);
    static qint32 OsSituacao(const QString &pWhere, bool pAddFiltro);
    static qint32 OperacaoBaseLegal(const QString &pWhere);
    static qint32 BaseLegal(const QString &pWhere);
    static qint32 BaseLegalDescricao(const QString &pWhere);
    static qint32 CadastroSiteEcommerce(const QString &pWhere);
    static qint32 SituacaoTributaria(const QString &pWhere);
    // A date or moment of 0 is not given.
    static qint32 Caixa(qint32 pEmpresaId, qint32 pTerminalId, TDate pDataAbertura, TDate pDataFechamento);
    static qint32 CaixaGourmet(qint32 pEmpresaId, qint32 pTerminalId, TDateTime pDataAbertura,
                               TDateTime pDataFechamento);
    static qint32 SatEquipamento();
    static qint32 ServidorReplicador(TTipoReplicacao pTpReplicacao);
    // pWhere follows the fixed condition as written, so it begins with " and ".
    static qint32 Cartao(bool pFiltro, const QString &pWhere);
    static qint32 ICMS(const QString &pWhere);
    static qint32 EnquadramentoIPI(const QString &pWhere);
    static qint32 ClassificacaoFiscal(const QString &pWhere);
    static qint32 ClassificacaoFiscalIpi(qint32 pClassificacaoFiscalId);
    static QString ClassificacaoFiscalResultClass();
    // The chosen observation's text.
    static QString Observacao(const QString &pWhere);
    static qint32 ObservacaoID(const QString &pWhere);
    static qint32 Usuario(const QString &pWhere);
    static qint32 UsuarioFuncionario(const QString &pWhere);
    static qint32 PerfilUsuario(const QString &pWhere);

    // Invoices, accounts and cost centres, regions, registries, the time clock,
    // service lists, printer routes and the stored layouts and reports.
    static qint32 NotaFiscalID(const QString &pWhere);
    static qint32 NotaFiscal(const QString &pWhere);
    static qint32 NotaFiscalItem(qint32 pNotaID);
    static qint32 CadContas(TCad_CadContasTipo pTipo, const QString &pWhere);
    static qint32 CadContasItem(TCad_CadContasTipo pTipo, const QString &pWhere);
    // The item's code ("3.09"), not its key.
    static QString CadContasItemCtsApagar(TCad_CadContasTipo pTipo, const QString &pWhere);
    static qint32 CentroCusto();
    static QString CEST(qint32 pClassFiscal, const QString &pTitulo);
    static qint32 RegiaoMacro(const QString &pWhere);
    static qint32 RegiaoMicro(const QString &pWhere);
    static qint32 RegiaoSubMicro(const QString &pWhere);
    static qint32 Regiao();
    static qint32 ClassificacaoCliente();
    static qint32 RamoAtividade();
    static qint32 EmpresaGrupo(const QString &pWhere, bool pAddFiltro);
    static qint32 FornecedorPorProduto(qint32 pIDProduto);
    static qint32 FornecedorTodos(const QString &pWhere);
    static qint32 TransportadoraPlaca(const QString &pWhere);
    // Cidade and Estado list every city or state: pWhere is not applied.
    static qint32 Cidade(const QString &pWhere, const QString &pCation);
    static QString Estado(const QString &pWhere);
    static qint32 GrupoVendas();
    static qint32 Sistema();
    static qint32 FTP();
    // Discontinued: raise TExceptionRecursoNaoDisponivel and open no window.
    static qint32 ClasseTerapeuta();
    static qint32 Laboratorio();
    static qint32 EstoqueDepartamento();
    static qint32 JustificativaCategoriaREPN();
    static qint32 Justificativa();
    static qint32 HorarioREP();
    // pFK_Empresa 0: the clocks of every company.
    static qint32 RelogioREP(qint32 pFK_Empresa);
    static qint32 UsuarioREP(const QString &pWhere);
    static qint32 HExtraREP();
    static qint32 ListaServicoNacional();
    static qint32 ListaServicoMunicipal();
    static qint32 ImpressoraCozinha();
    static qint32 ImpressoraCozinhaConfig();
    static qint32 LayoutDinamico(const QString &pWhere, TAbsTransaction *pTransaction);
    static qint32 RelatorioDinamico(const QString &pWhere, TAbsTransaction *pTransaction);
    // Products, their registers and the stock of each company, balances read
    // row by row from SP_GET_PRODUTO_SALDO (bPZ_ConsultaRelatorioDinamico_Produto.cpp).
    static qint32 Produto(const QString &pWhere = QString());
    static qint32 ProdutoSemStatus(const QString &pWhere = QString());
    static qint32 Servico(const QString &pWhere = QString());
    static qint32 ProdutoBalanca(const QString &pWhere = QString());
    static qint32 ProdutoNroFabricante(const QString &pWhere = QString());
    static qint32 ProdutoFornecedor(qint32 pIDFornecedor);
    static QString ProdutoFornecedorEstoqueMinimo(qint32 pIDFornecedor, qint32 pIDEmpresa);
    static qint32 ProdutoFornecedorFiscal(qint32 pIDFornecedor, qint32 pIDEmpresa);
    static QString ProdutoCodigoBarra(qint32 pTabelaPrecoId, const QString &pWhere, qint32 pEmpresaSaldo);
    static QString ProdutoPreco(qint32 pTabelaPrecoId, const QString &pWhere);
    static QString ProdutoCodigoBarraporFornecedor(qint32 pIDFornecedor, const QString &pWhere);
    static QString ProdutoCodigoBarraSemPreco(const QString &pWhere = QString());
    static qint32 ProdutoUnidade();
    static QString ProdutoUnidadeSigla();
    // Discontinued: raises TExceptionRecursoNaoDisponivel and opens no window.
    static qint32 PrincipioAtivo();
    static qint32 ProdutoMarca(const QString &pTitulo = QString());
    static qint32 ProdutoCor(const QString &pTitulo = QString(), const QString &pWhere = QString());
    static qint32 Especificacoes(const QString &pTitulo = QString(), const QString &pWhere = QString());
    static qint32 ProdutoTamanho(const QString &pTitulo = QString());
    static qint32 Setor();
    // "0" when nothing was chosen.
    static QString ProdutoSetor();
    static QString ProdutoSetorSigla();
    static qint32 ProdutoSubgrupo(const QString &pWhere = QString());
    static qint32 ProdutoGrade(const QString &pWhere = QString());
    static qint32 ProdutoGrupo();
    static qint32 ProdutoIngrediente(const QString &pWhere = QString());
    static QString ProdutoReferenciaSemPreco(const QString &pWhere);
    static QString ProdutoCodigoBarraSemPrecoPorFornecedor(const QString &pWhere);
    static QString ProdutoCodigoBarraSemPrecoMenorCodigoBarra(const QString &pWhere);
    static qint32 ProdutoFiscalGrupo();
    static QString ProdutoReferencia(qint32 pTabelaPrecoId, const QString &pWhere, qint32 pEmpresaSaldo);
    static QString ProdutoReferenciaComGrade(qint32 pTabelaPrecoId, const QString &pWhere, qint32 pEmpresaSaldo);
    static QString ProdutoCodigoBarraTodos(qint32 pTabelaPrecoId, const QString &pWhere);
    static QString ProdutoDescricao(qint32 pTabelaPrecoId, const QString &pWhere);
    static QString ProdutoBalancaTodos(qint32 pTabelaPrecoId, const QString &pWhere);
    static QString ProdutoEmpresaEstoque(const QString &pWhere, qint32 pEmpresaSaldo, qint32 pTabelaPrecoID);
    static QString ProdutoEmpresaEstoquePorReferencia(const QString &pWhere, qint32 pEmpresaSaldo);
    static QString ProdutoEmpresaEstoquePorReferenciaComGrade(const QString &pWhere, qint32 pEmpresaSaldo);
    static qint32 ProdutoColecao();
    static qint32 ProdutoDepartamento();
    static qint32 ProdutoEZelnar(const QString &pWhere = QString());
    static qint32 ProdutoLaboratorio(const QString &pTitulo = QString());
    static qint32 ProdutoListaImpressao(const QString &pWhere = QString());
    static qint32 ProdutoKit(const QString &pTitulo = QString());
    // The row's ID, a comma and its kind: 0 a kit, 1 a sales list.
    static QString ProdutoKitListaVenda(const QString &pTitulo = QString());
    static qint32 ProdutoRefeicao(const QString &pWhere = QString());

    // Orders, returns, situations, types and promotions (bPZ_ConsultaRelatorioDinamico_Pedido.cpp).
    static qint32 Pedido(const QString &pTitulo, const QString &pWhere, bool pAddFiltro, const QString &pCampoRetorno);
    // pWhere follows the fixed text as written, so it begins with " and ".
    static qint32 PedidoCompra(const QString &pWhere = QString());
    // pWhere holds the party's key as text.
    static qint32 PedidoCompraFornecedor(const QString &pWhere);
    static qint32 PedidoVenda(const QString &pWhere = QString());
    static qint32 PedidoAbertoPgto(const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pNroFicha);
    static qint32 PedidoNroFicha(const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pNroFicha);
    static qint32 PedidoCupom(const QString &pTitulo, const QString &pWhere, bool pAddFiltro);
    static qint32 PedidoCompraUltimoPorProduto(qint32 pProdutoId, qint32 pQtdePedido, qint32 pEmpresa);
    static qint32 PedidoVendaUltimoPorProduto(qint32 pProdutoId, qint32 pQtdePedido, const QString &pWhere = QString());
    // "0" when nothing was chosen.
    static QString PedidoVendaUltimoNroPedido(qint32 pQtdePedido, const QString &pWhere = QString());
    static qint32 PedidoVendaUltimoIDPedido(qint32 pQtdePedido, const QString &pWhere = QString());
    static qint32 UltimasFormasDePagamento(qint32 pIDCliente);
    static qint32 ItensDoPedido(qint32 pPedidoId);
    static double PedidoDevolucaoVendaPdv(const QString &pWhere, bool pFiltro);
    static qint32 PedidoSituacao(const QString &pWhere = QString());
    static qint32 TipoPedidoSelecao(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica);
    static qint32 TipoPedidoSelecao(const QList<TTipoPedidoTipo> &pTipo, const QString &pWhere, bool pConsultaAutomatica);
    static qint32 PedidoRemessa(const QString &pWhere);
    static qint32 PedidoPromocao(const QString &pWhere = QString());
    static qint32 PedidoCompraUltimoPorProdutoAberto(qint32 pProdutoId, qint32 pQtdePedido, qint32 pEmpresa);
    static TDate PedidoEntregaDatas(qint32 pPedidoID);
    static qint32 PedidoProduto(const QString &pWhere = QString());
    static qint32 PedidoPgto(const QString &pTitulo, const QString &pWhere, bool pAddFiltro);
    // The chosen key or order number; 0 when it is not a whole number.
    static qint32 PedidoDevolucaoVendaPdvID(const QString &pWhere, bool pFiltro);
    static qint32 PedidoDevolucaoSimplesVendaPdvID(const QString &pWhere, bool pFiltro);
    static qint32 PedidoNumeroPedido(const QString &pWhere, bool pFiltro);
    static qint32 preVenda(const QString &pWhere = QString());
    static qint32 PedidoCompraPrecoEmLote(const QString &pWhere = QString());
    static qint32 PedidoConvenio(const QString &pWhere = QString());
    static qint32 ItensGarantiaVenda(qint32 pPedidoId);
    static qint32 ChequeEstornado();
    static qint32 Cheques(const QString &pWhere = QString());

    // The start-up hook: the catalogue keeps no state to prepare.
    static void INICIALIZAR();

    // Texts shown for coded columns, each acting on its own column only: the order
    // status (STATUS), the payment-term kind and the operation kind (TIPO).
    static void GetTextStatusPedido(TField *Sender, QString &Text, bool DisplayText);
    static void GetTextTipoFaturaPrazo(TField *Sender, QString &Text, bool DisplayText);
    static void GetTextTipoOperacao(TField *Sender, QString &Text, bool DisplayText);
};

// Binds every lookup type these catalogues serve to its search, for the filter screens.
void RegistrarConsultasRelatorio();

}  // namespace RelatorioDinamico
