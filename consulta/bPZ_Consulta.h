/*
 * Gives callers one static function per lookup, most of them returning a qint32 and others a
 * QString, Variant, double or date, according to what the chosen record must supply. A call
 * narrows its lookup through condition text in pWhere, through typed keys such as a company or
 * product, or through both. The class holds no data, so nothing is carried in it from one call to
 * the next. The bodies are spread over several .cpp files, named in the section headings below.
 * Many signatures differ only in the order or meaning of adjacent strings, flags and integers,
 * which the compiler converts without complaint, so check the parameter order at each call.
 */
#pragma once
#include <QString>

#include "TField.h"
#include "Variant.h"
#include "consulta/bPZ_ConsultaComum.h"
#include "consulta/uT_ConsultaCatalogoEnum.h"
#include "consulta/uT_ConsultaEnum.h"
#include "DateUtils.h"
#include "uT_ConfiguracaoTipos.h"
#include "enums/TTipoReplicacao.h"

// A forward declaration is enough because the class appears here only behind pointers; code that
// uses a transaction needs its full header. QList and TFiltroPadrao have no include or declaration
// of their own here and arrive through the headers above, so removing one of those can break this
// header.
class TAbsTransaction;


// The ready-made lookups of the sales road (parties, carriers, sellers,
// addresses, vehicles) and the display texts the lookups give their codes.
class TPZ_Consulta {
public:
    // The functions are all static and there is no data, so an object would have nothing to hold.
    // Call them as TPZ_Consulta::Cliente().
    TPZ_Consulta() = delete;

    // Three required flags stand side by side, followed by a pointer and two more flags. A
    // transaction passed one place too early becomes pAtivo = true, since a pointer converts to
    // bool. To set pListarAtivoInativo without a transaction, pass nullptr in its place.
    static qint32 Cadastro(const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica,
                           bool pAtivo, TAbsTransaction *pTransaction = nullptr, bool pListarAtivoInativo = false,
                           bool pDestacarNegativado = false);
    // The kind comes first and is only eight bits wide. If the two arguments were swapped, a
    // company key of 300 would arrive as the kind 44 (300 - 256), normally with no more than a
    // warning.
    static qint32 Vendedor(quint8 pTipoVendedor, qint32 pEmpresa);
    static qint32 VendedorInterno();
    static qint32 VendedorExterno();
    static qint32 Representante();
    // Defaults are filled in where the call is compiled, so changing one here takes effect only in
    // callers that are rebuilt. Empresas below has no defaults: its callers state the condition,
    // the flag and the transaction.
    static qint32 Empresa(const QString &pWhere = QString(), bool pAddFiltro = true);
    static qint32 Empresas(const QString &pWhere, bool pAddFiltro, TAbsTransaction *pTransaction);
    // pTitulo is last, so giving a title means spelling out the three flags before it. A string
    // literal in second place would not become the title: it converts to bool and sets pAtivo to
    // true.
    static qint32 Cliente(const QString &pWhere = QString(), bool pAtivo = true, bool pListarAtivoInativo = false,
                          bool pDestacarNegativado = false, const QString &pTitulo = QString());
    static qint32 Fornecedor(const QString &pWhere = QString(), bool pAtivo = true);
    static qint32 Funcionario(const QString &pWhere = QString());
    static qint32 Tecnico(const QString &pWhere = QString());
    // The three carrier lookups share one parameter list and one set of defaults, so the compiler
    // cannot tell a call to the wrong one. Keep the lists alike if calls are to stay
    // interchangeable.
    static qint32 Transportadora(const QString &pWhere = QString(), bool pAddFiltro = true,
                                 bool pConsultaAutomatica = false);
    static qint32 Transportadora2(const QString &pWhere = QString(), bool pAddFiltro = true,
                                  bool pConsultaAutomatica = false);
    static qint32 Transportadora3(const QString &pWhere = QString(), bool pAddFiltro = true,
                                  bool pConsultaAutomatica = false);
    // Takes the accountant's key as a number, not condition text like its neighbours, and has no
    // default, so a key must be given.
    static qint32 ClientePorContabilista(qint32 pContabilista);
    static qint32 ClienteFornecedor(const QString &pWhere = QString());
    static qint32 ClientePorEndereco(const QString &pWhere = QString(), bool pConsultaAutomatica = false);
    static qint32 ClientePorEnderecoMod2(const QString &pWhere = QString(), bool pConsultaAutomatica = false);
    static qint32 FornecedorExterno(const QString &pWhere = QString());
    static qint32 EmpresaConveniada();
    // The caller names the field to get back, so the result is a Variant whose type follows that
    // field; convert it at the call to the type expected. The company is required and comes first.
    static Variant VendedorComLogin(qint32 pEmpresa, const QString &pFieldResult);
    static QString CNPJLiberado(qint32 pCadastroID);
    // The kind of address is the caller's choice here, while EnderecoEntrega takes the party's key
    // alone.
    static qint32 EnderecoCompleto(qint32 pIdCliente, TEnderecoTipo pTipoEnd);
    static qint32 EnderecoEntrega(qint32 pIdCliente);
    static qint32 Veiculo(const QString &pWhere = QString());
    static qint32 VeiculoReboque(const QString &pWhere = QString());
    static qint32 VeiculoTracao(const QString &pWhere = QString());

    // Display texts of stored codes, attached to a result column with AddGetText.
    static void GetTextStatusPedido(TField *Sender, QString &Text, bool DisplayText);
    // These functions share one signature because they serve as callbacks. Being static they need
    // no object, so their addresses can be handed over as plain function pointers. The result goes
    // back through the Text reference, not a return value; changing a parameter in one of them
    // stops it from fitting where it is attached.
    static void GetTextFaturaPrazoTipo(TField *Sender, QString &Text, bool DisplayText);
    static void GetTextOperacaoTipo(TField *Sender, QString &Text, bool DisplayText);
    static void GetTextStatusEncomenda(TField *Sender, QString &Text, bool DisplayText);
    static void GetTextSatModelo(TField *Sender, QString &Text, bool DisplayText);
    static void GetTextEntregaTipo(TField *Sender, QString &Text, bool DisplayText);
    static void GetTextContaOrigem(TField *Sender, QString &Text, bool DisplayText);
    static void GetTextOperacaoConversao(TField *Sender, QString &Text, bool DisplayText);

    // ---- Order types, payments, delivery and point of sale (bPZ_Consulta_Venda.cpp) ----
    static qint32 TipoPedido(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica);
    // The kinds' ordinals in the order given; never offers filter options. Pass the
    // kinds as a QList: a braced list beside a literal condition would also read as
    // the other form's text and flag.
    static qint32 TipoPedido(const QList<TTipoPedidoTipo> &pTipo, const QString &pWhere, bool pConsultaAutomatica);
    // Nothing has a default and the two flags are adjacent, so read a call such as (where, true,
    // false) as pAddFiltro = true and pAtivo = false.
    static qint32 TipoPagamento(const QString &pWhere, bool pAddFiltro, bool pAtivo);
    // The number of arguments selects the overload: a flag and a text come here, a text alone goes
    // to the next one. The flag leads, the opposite of TipoPagamento, where the text is first.
    static qint32 FaturaPrazo(bool pFiltro, const QString &pWhere);
    static qint32 FaturaPrazo(const QString &pWhere);
    static qint32 TipoEntrega(const QString &pWhere = QString());
    static qint32 Credenciadora(const QString &pWhere = QString());
    // Returns text, where Credenciadora returns a qint32; the two results cannot stand in for each
    // other.
    static QString CodigoCredenciadora();
    static qint32 MaquinaPOS(const QString &pWhere = QString());
    static qint32 Mesa(const QString &pWhere = QString());
    static qint32 ContaTEF(const QString &pWhere = QString());
    static qint32 ValePresente(const QString &pWhere = QString());
    static qint32 ValePresenteLote(const QString &pWhere = QString());

    // ---- Finance and integration settings (bPZ_Consulta_Financeiro.cpp) ----
    static qint32 Conta(TContaOrigem pContaOrigem, const QString &pWhere = QString());
    static qint32 ContaGeral(const QString &pWhere = QString());
    static qint32 ContaCorrente(const QString &pWhere);
    // The argument's type picks the overload: a TCtaCorrenteTipo comes here, a QString goes to the
    // one above. Neither has a default, so a call with no argument does not compile.
    static qint32 ContaCorrente(TCtaCorrenteTipo pTipo);
    // The account key is required and leads; pWhere is an optional addition after it.
    static qint32 ContaCorrenteBoleto(qint32 pContaCorrente, const QString &pWhere = QString());
    static qint32 OperacaoFinanceira(const QString &pWhere = QString());
    static qint32 Bancos();
    static qint32 Moeda();
    // A transaction can be given only after a condition, so a call with no condition of its own
    // passes QString() first. The same holds for the layout and report lookups below.
    static qint32 ConfiguracaoWhatsApp(const QString &pWhere = QString(), TAbsTransaction *pTransaction = nullptr);
    static qint32 ConfiguracaoTokenMobile(const QString &pWhere = QString());
    static qint32 Financeiro(const QString &pWhere = QString());
    static qint32 FinanceiroAlt(const QString &pWhere = QString());
    static qint32 Cheques(const QString &pWhere = QString());
    static qint32 ChequeEstornado();
    static qint32 LayoutDinamico(const QString &pWhere = QString(), TAbsTransaction *pTransaction = nullptr);
    static qint32 LayoutHTML(const QString &pWhere = QString(), TAbsTransaction *pTransaction = nullptr);
    static qint32 RelatorioDinamico(const QString &pWhere = QString(), TAbsTransaction *pTransaction = nullptr);
    static qint32 ImpressoraCozinha();
    static qint32 ImpressoraCozinhaConfig();
    // The text counterpart of the two qint32 printer lookups above; choose by the type the caller
    // has to store.
    static QString ImpressoraCozinhaString();
    static qint32 FilaDocFiscalConfig(qint32 pEmpresaID);

    // ---- Fiscal tables, tax reform and fiscal movement (bPZ_Consulta_Fiscal.cpp) ----
    static qint32 CFOP();
    // Returns text where CFOP returns a qint32, and of the two it alone accepts a condition.
    static QString CFOP_Codigo(const QString &pWhere = QString());
    // Setting pInnerBaseLegal requires pWhere to be written out first, with QString() when there
    // is no condition.
    static qint32 Operacao_ST(const QString &pWhere = QString(), bool pInnerBaseLegal = false);
    static qint32 OperacaoBaseLegal(const QString &pWhere = QString());
    static qint32 BaseLegal(const QString &pWhere = QString());
    static qint32 BaseLegalDescricao(const QString &pWhere = QString());
    static qint32 SituacaoTributaria(const QString &pWhere = QString());
    static QString SPED_0500();
    static qint32 ICMS(const QString &pWhere = QString());
    static qint32 EnquadramentoIPI(const QString &pWhere = QString());
    static qint32 ClassificacaoFiscal(const QString &pWhere = QString());
    static qint32 ClassificacaoFiscalIpi(qint32 pClassificacaoFiscalId);
    static QString ClassificacaoFiscalResultClass();
    // The result is text, so a code such as 0100100 keeps its leading zero; as a qint32 it would
    // shrink to 100100. The classification key is required, the title is not.
    static QString CEST(qint32 pClassFiscal, const QString &pTitulo = QString());
    // pCampoRetorno names the field to return, yet the result is a qint32 whatever the name, so it
    // suits whole-number fields. Both parameters are strings: the condition first, then the field.
    static qint32 RegistroC112Itens(const QString &pWhere, const QString &pCampoRetorno);
    static qint32 NotaItemCreditoSimples(const QString &pWhere = QString(), TAbsTransaction *pTransaction = nullptr);
    static qint32 FCP(const QString &pWhere = QString());
    static qint32 RTCListaServicoNacional();
    static qint32 ListaServicoMunicipal();
    static qint32 ListaServicoNacional();
    static qint32 CodigoCombustivelANP(const QString &pFieldResult = QString());
    // Codes valid today, first and last day included.
    static QString RTC_cClassTrib(const QString &pCST = QString());
    // Each of these two takes the other's code as an optional argument, so either can be looked up
    // first and its result handed to the other. Text also preserves leading zeros: a CST of 000
    // would become plain 0 as a number.
    static QString RTC_CST(const QString &pCClassTrib = QString());
    // The movement of one product in one month of one company (0: every company);
    // pNotaFiscal, when given, tells whether the chosen key is an invoice or an order.
    static qint32 MovimentacaoFiscalProdutoComercioMensal(qint32 pEmpresaID, qint32 pProdutoID, qint32 pMes,
                                                          qint32 pAno, bool *pNotaFiscal = nullptr);
    // Same arguments as the Comercio form, in the same order: company, product, month, year. All
    // four are qint32, so a swap compiles; product 57 of company 1 in March 2024 is (1, 57, 3,
    // 2024). Without pNotaFiscal the caller receives a key but not which kind of document it
    // belongs to.
    static qint32 MovimentacaoFiscalProdutoIndustriaMensal(qint32 pEmpresaID, qint32 pProdutoID, qint32 pMes,
                                                           qint32 pAno, bool *pNotaFiscal = nullptr);

    // ---- Products, their attributes and stock (bPZ_Consulta_Produto.cpp) ----
    static QString ProdutoReferenciaSemPreco(const QString &pWhere = QString());
    // The supplier is given as a key; the lookup that follows takes condition text instead,
    // although both return text.
    static QString ProdutoCodigoBarraSemPrecoPorFornecedor(qint32 pFornecedorId);
    static QString ProdutoCodigoBarraSemPrecoMenorCodigoBarra(const QString &pWhere = QString());
    // pFornecedorId 0 lists the products of every supplier.
    static QString ProdutoReferenciaSemPrecoPorFornecedor(qint32 pFornecedorId);
    static qint32 ProdutoFiscalGrupo();
    // Needs a price table key before the condition, whereas ProdutoCodigoBarraTodosSimples needs
    // none.
    static QString ProdutoCodigoBarraTodos(qint32 pTabelaPrecoId, const QString &pWhere = QString());
    static QString ProdutoCodigoBarraTodosSimples(const QString &pWhere = QString());
    static QString ProdutoBalancaTodos(qint32 pTabelaPrecoId, const QString &pWhere = QString());
    static qint32 ProdutoColecao();
    static qint32 ProdutoEZelnar(const QString &pWhere = QString());
    static qint32 ProdutoFiscalReducaoST(const QString &pWhere = QString());
    static qint32 ProdutoMarca(const QString &pTitulo = QString());
    static qint32 Marca(const QString &pTitulo = QString());
    // The title comes before the condition here and in Especificacoes, the reverse of
    // PedidoEncomenda and ListaCasamento. Both are QString, so a condition passed alone would be
    // taken as the title; write ProdutoCor(QString(), where).
    static qint32 ProdutoCor(const QString &pTitulo = QString(), const QString &pWhere = QString());
    static qint32 ProdutoTamanho(const QString &pTitulo = QString());
    static qint32 Especificacoes(const QString &pTitulo = QString(), const QString &pWhere = QString());
    static qint32 ProdutoGrupo(const QString &pWhere = QString());
    static qint32 ProdutoSubgrupo(const QString &pWhere = QString());
    static qint32 ProdutoGrade(const QString &pWhere = QString());
    static qint32 ProdutoGradeTemplate();
    static qint32 ProdutoUnidade();
    static QString ProdutoUnidadeSigla();
    // Returns a qint32 despite the name it shares with ProdutoUnidadeSigla, which returns text.
    // The product key is required.
    static qint32 ProdutoUnidadeConversaoSigla(qint32 pProdutoId);
    static QString ProdutoSetor();
    static QString ProdutoSetorSigla();
    static qint32 DptoEstoqueCompra();
    // Withdrawn: raise "Consulta descontinuada!".
    static qint32 PrincipioAtivo();
    static QString DCB();
    static qint32 MetaDescricao();
    static qint32 MateriaPrima(const QString &pWhere = QString());
    static qint32 GrupoEstoque(const QString &pWhere = QString());
    static qint32 Reposicao(const QString &pTitulo, const QString &pWhere, bool pAddFiltro);
    // Two strings in a fixed order, the condition and then the field to return. The type of the
    // result depends on that field, hence the Variant.
    static Variant RepositorioParametro(const QString &pWhere, const QString &pResult);
    static qint32 BalancaEletronica();
    static qint32 Montadora(const QString &pWhere = QString());
    static qint32 Funcao();
    static qint32 StatusCliente();
    static qint32 Setor();
    static qint32 Vasilhame(const QString &pWhere = QString());
    static qint32 MPGrupoBases(const QString &pWhere = QString());
    static qint32 Apuracao(const QString &pWhere = QString());
    static qint32 TransportadoraPlaca(const QString &pWhere = QString());
    static qint32 PedidoCompraPrecoEmLote(const QString &pWhere = QString());
    static qint32 ItensGarantiaVenda(qint32 pPedidoId);
    static qint32 Justificativa();

    // ---- Product searches, bar codes, stock, kits and lots (bPZ_Consulta_Estoque.cpp) ----
    // Stock follows GSysCfg()->Geral()->CfgDefault()->EstoqueSaldoConsultar, read
    // at each call; the balances come from SP_GET_PRODUTO_SALDO_MULTI through
    // ESTOQUE_TEMP, or row by row from SP_GET_PRODUTO_SALDO in ProdutoEmpresaEstoque.
    static qint32 Produto(const QString &pWhere = QString());
    static qint32 ProdutoSemStatus(const QString &pWhere = QString());
    static qint32 ProdutoBalanca(const QString &pWhere = QString());
    static qint32 ProdutoNroFabricante(const QString &pWhere = QString());
    static qint32 ProdutoTrocasPreco(qint32 pTabelaPrecoPadrao);
    static qint32 ProdutoFornecedor(qint32 pIDFornecedor);
    // Supplier first, company second. The lot lookups below put the company first, and since these
    // keys are all qint32 the compiler does not notice an exchange.
    static qint32 ProdutoFornecedorFiscal(qint32 pIDFornecedor, qint32 pIDEmpresa);
    // Takes the same keys in the same order as ProdutoFornecedorFiscal but returns text, not a
    // number.
    static QString ProdutoFornecedorEstoqueMinimo(qint32 pIDFornecedor, qint32 pIDEmpresa);
    static qint32 ProdutoIngrediente(const QString &pWhere = QString());
    static qint32 ProdutoGradeItem(const QString &pWhere, qint32 pIdGrade, TProdutoStatus pProdutoStatus);
    static qint32 ProdutoNroLote(qint32 pEmpresaID, const QString &pWhere = QString());
    // Unlike ProdutoNroLote, which returns a qint32 and accepts a condition, this one returns text
    // and needs the product key as well as the company.
    static QString ProdutoAllNroLotes(qint32 pEmpresaID, qint32 pProdutoID);
    // pCalculaEstoque changes nothing: the company and the setting decide.
    static QString ProdutoCodigoBarra(qint32 pTabelaPrecoId, const QString &pWhere, qint32 pEmpresaSaldo,
                                      bool pCalculaEstoque);
    // Arguments run price table, condition, company of the balance, flag, as in
    // ProdutoCodigoBarra. The table and the company are both qint32, but the text between them
    // makes an exchange with the condition fail to compile.
    static QString ProdutoPreco(qint32 pTabelaPrecoId, const QString &pWhere, qint32 pEmpresaSaldo, bool pCalculaEstoque);
    static QString ProdutoCodigoBarraporFornecedor(qint32 pIDFornecedor, const QString &pWhere = QString());
    static QString ProdutoCodigoBarraSemPreco(const QString &pWhere = QString());
    static qint32 Servico(const QString &pWhere = QString());
    static QString ProdutoReferencia(qint32 pTabelaPrecoId, const QString &pWhere, qint32 pEmpresaSaldo,
                                     bool pCalculaEstoque);
    static QString ProdutoReferenciaComGrade(qint32 pTabelaPrecoId, const QString &pWhere, qint32 pEmpresaSaldo,
                                             bool pCalculaEstoque);
    // Has no pCalculaEstoque, so a call copied from ProdutoReferenciaComGrade must drop its last
    // argument.
    static QString ProdutoComGrade(qint32 pTabelaPrecoId, const QString &pWhere, qint32 pEmpresaSaldo);
    // The order changes from here: condition, company, price table. Company 2 with table 5 is
    // ProdutoEmpresaEstoque(where, 2, 5), while ProdutoComGrade takes the same values as (5,
    // where, 2). The two keys are now adjacent integers and can be exchanged unnoticed.
    static QString ProdutoEmpresaEstoque(const QString &pWhere, qint32 pEmpresaSaldo, qint32 pTabelaPrecoID);
    static QString ProdutoEmpresaEstoquePorReferencia(const QString &pWhere, qint32 pEmpresaSaldo);
    static QString ProdutoEmpresaEstoquePorReferenciaComGrade(const QString &pWhere, qint32 pEmpresaSaldo);
    static QString ProdutoEmpresaEstoqueProdutoPreco(const QString &pWhere, qint32 pEmpresaSaldo, qint32 pTabelaPrecoID);
    // The single string here and in the two lookups after it is a title. Condition text would
    // compile and be treated as one; ProdutoListaImpressao is where a lone string is a condition.
    static qint32 ProdutoKit(const QString &pTitulo = QString());
    static QString ProdutoKitListaVenda(const QString &pTitulo = QString());
    static QString ProdutoListaVenda(const QString &pTitulo = QString());
    static qint32 ProdutoListaImpressao(const QString &pWhere = QString());
    static qint32 ListaCasamento(const QString &pWhere = QString(), const QString &pTitulo = QString());
    static QString ProdutoNroLotes(qint32 pEmpresaID, qint32 pProdutoID);
    static QString ProdutoDescricao(qint32 pTabelaPrecoId, const QString &pWhere = QString());
    static qint32 ProdutoRefeicao(const QString &pWhere = QString());
    static qint32 ProdutoDepartamento();
    static qint32 EstoqueDepartamento();
    static qint32 ProdutoLaboratorio(const QString &pTitulo = QString());
    // Withdrawn: raises "Consulta descontinuada!".
    static qint32 Laboratorio();

    // ---- Orders, their history and satellites (bPZ_Consulta_Pedido.cpp) ----
    // A null key of Pedido and PedidoJuncao is the number 0; leaving is what Execute gave.
    static Variant Pedido(const QString &pTitulo, const QString &pWhere, bool pAddFiltro, const QString &pCampoRetorno,
                          bool pConsultaAutomatica = false, bool pExibeTipo = false);
    // pWhere follows the fixed text as written, so it begins with " and ".
    static qint32 PedidoVenda(const QString &pWhere = QString(), bool pConsultaAutomatica = false);
    // With no second argument the field returned is ID. Another field may be named, but the result
    // remains a qint32, so it has to be one that holds whole numbers.
    static qint32 PedidoCompra(const QString &pWhere = QString(), const QString &pCampoRetorno = QStringLiteral("ID"));
    // pWhere holds the party's key as text.
    static qint32 PedidoCompraFornecedor(const QString &pWhere);
    static qint32 PedidoEmissaoPropria(const QString &pWhere = QString(), bool pConsultaAutomatica = false);
    static qint32 PedidoVendedor(const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
                                 const QString &pCampoRetorno);
    // This lookup and the next three share one parameter list: title, condition, then two flags.
    // Neither the two strings nor the two flags are told apart by type, so their order is the
    // caller's responsibility.
    static qint32 PedidoNroFicha(const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pNroFicha);
    static qint32 PedidoNroFichaVendedor(const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pNroFicha);
    static qint32 PedidoAbertoPgto(const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pNroFicha);
    static qint32 PedidoAbertoPgtoVendedor(const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
                                           bool pNroFicha);
    static qint32 PedidoCupom(const QString &pTitulo, const QString &pWhere, bool pAddFiltro);
    // The chosen order's number; 0 when it is not a whole number.
    static qint32 PedidoComodato(const QString &pWhere = QString());
    static qint32 PedidoNotaFiscal(const QString &pWhere = QString());
    // Returns a double; storing it in an integer drops the fraction, 12.75 becoming 12.
    // PedidoDevolucaoVendaPdvID takes the same arguments and returns a qint32.
    static double PedidoDevolucaoVendaPdv(const QString &pWhere, bool pFiltro);
    // Three integers in the order product, pQtdePedido, company. The sales form below keeps the
    // first two but ends with optional condition text, so the company has no parameter of its own
    // there.
    static qint32 PedidoCompraUltimoPorProduto(qint32 pProdutoId, qint32 pQtdePedido, qint32 pEmpresa);
    static qint32 PedidoVendaUltimoPorProduto(qint32 pProdutoId, qint32 pQtdePedido, const QString &pWhere = QString());
    // Starts with pQtdePedido, with no product key before it. It returns text, while
    // PedidoVendaUltimoIDPedido takes the same arguments and returns a qint32.
    static QString PedidoVendaUltimoNroPedido(qint32 pQtdePedido, const QString &pWhere = QString());
    static qint32 PedidoVendaUltimoIDPedido(qint32 pQtdePedido, const QString &pWhere = QString());
    static qint32 UltimasFormasDePagamento(qint32 pIDCliente);
    static qint32 ItensDoPedido(qint32 pPedidoId);
    // The filter pointer defaults to nullptr, so the definition has to accept its absence, here
    // and in the Vendedor form.
    static qint32 PedidoPgto(const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
                             TFiltroPadrao *pFiltroPadrao = nullptr);
    static qint32 PedidoPgtoVendedor(const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
                                     TFiltroPadrao *pFiltroPadrao = nullptr);
    // Differs from Pedido in having no pExibeTipo and in requiring pConsultaAutomatica, which
    // Pedido defaults to false.
    static Variant PedidoJuncao(const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
                                const QString &pCampoRetorno, bool pConsultaAutomatica);
    static qint32 PedidoItem(qint32 pPedidoId, const QString &pWhere = QString(), bool pConsultaAutomatica = false);
    static qint32 PedidoProduto(const QString &pWhere = QString());
    // Returns a date, not a key, so its result must not be passed on as a record's number.
    static TDate PedidoEntregaDatas(qint32 pPedidoID);
    static qint32 PedidoEncomenda(const QString &pWhere = QString(), const QString &pTitulo = QString());
    static qint32 PedidoDevolucaoVendaPdvID(const QString &pWhere, bool pFiltro);
    // Adds pTrocaSimples to the arguments of PedidoDevolucaoVendaPdvID; both flags are required
    // and adjacent, with pFiltro first.
    static qint32 PedidoDevolucaoSimplesVendaPdvID(const QString &pWhere, bool pFiltro, bool pTrocaSimples);
    static qint32 PedidoNumeroPedido(const QString &pWhere, bool pFiltro);
    // pWhere holds the party's key as text.
    static qint32 PedidoRemessa(const QString &pWhere);
    static qint32 PedidoSituacao(const QString &pWhere = QString());
    static qint32 TipoPedidoSelecao(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica);
    // Overloaded like TipoPedido, and the same care is needed with a braced list. A string literal
    // in second place reaches bool by a built-in conversion, which ranks above constructing a
    // QString, and that favours the form above; a named QList settles the choice.
    static qint32 TipoPedidoSelecao(const QList<TTipoPedidoTipo> &pTipo, const QString &pWhere, bool pConsultaAutomatica);
    static qint32 preVenda(const QString &pWhere = QString());
    static qint32 PedidoFilaTipo();

    // ---- Registers, users, accounts and notes (bPZ_Consulta_Cadastro.cpp) ----
    static qint32 TabelaPreco(const QString &pWhere = QString(), TAbsTransaction *pTransaction = nullptr);
    // The second argument is a title here and a transaction in TabelaPreco, so calls cannot be
    // moved between the two unchanged.
    static qint32 TabelaPrecoSemFiltro(const QString &pWhere = QString(), const QString &pTitulo = QString());
    static qint32 HistoricoLotePreco(const QString &pWhere = QString(), const QString &pTitulo = QString());
    static qint32 HistoricoLotePrecoTabelas(const QString &pWhere = QString(), const QString &pTitulo = QString());
    static qint32 Escola(const QString &pWhere = QString(), const QString &pTitulo = QString());
    // pShowTotal sits between the condition and the title. Changing Escola("...", "Title") to this
    // function would still compile, with the literal turned into pShowTotal = true and the title
    // left empty.
    static qint32 EscolaLista(const QString &pWhere = QString(), bool pShowTotal = true,
                              const QString &pTitulo = QString());
    static qint32 Departamento(const QString &pWhere);
    static qint32 ParametrosFreteServico(const QString &pWhere = QString());
    static qint32 ParametrosFreteTransp(const QString &pWhere = QString());
    static qint32 Terminal();
    static qint32 TerminalNumero(const QString &pWhere = QString());
    static qint32 TemplateEmail(const QString &pWhere = QString(), TAbsTransaction *pTransaction = nullptr);
    static qint32 TemplateWhatsApp(const QString &pWhere = QString(), TAbsTransaction *pTransaction = nullptr);
    static qint32 Usuario(const QString &pWhere = QString());
    static qint32 UsuarioFuncao(const QString &pWhere = QString());
    static qint32 UsuarioFuncionario(const QString &pWhere = QString());
    static qint32 UsuarioProgramador(const QString &pWhere = QString());
    static qint32 UsuarioTester(const QString &pWhere = QString());
    static qint32 UsuarioSuporte(const QString &pWhere = QString());
    static qint32 PerfilUsuario(const QString &pWhere = QString());
    static qint32 NotaFiscalID(const QString &pWhere = QString(), bool pConsultaAutomatica = false);
    static qint32 NotaFiscal(const QString &pWhere = QString());
    static qint32 NotaFiscalItem(qint32 pNotaID);
    // The kind is required and comes first in the three account lookups; CadContasItemCtsApagar
    // differs in returning text.
    static qint32 CadContas(TCad_CadContasTipo pTipo, const QString &pWhere = QString());
    static qint32 CadContasItem(TCad_CadContasTipo pTipo, const QString &pWhere = QString());
    static QString CadContasItemCtsApagar(TCad_CadContasTipo pTipo, const QString &pWhere = QString());
    static qint32 CentroCusto();
    // Returns text; use ObservacaoID when a qint32 is wanted. Only this one of the two offers
    // pConsultaAutomatico.
    static QString Observacao(const QString &pWhere = QString(), bool pConsultaAutomatico = false);
    static qint32 ObservacaoID(const QString &pWhere = QString());
    // The second argument is a flag, where EmpresaGrupoZelnar takes a transaction. A transaction
    // pointer passed here would be accepted as pAddFiltro = true and not used as a transaction.
    static qint32 EmpresaGrupo(const QString &pWhere = QString(), bool pAddFiltro = true);
    static qint32 EmpresaGrupoZelnar(const QString &pWhere = QString(), TAbsTransaction *pTransaction = nullptr);
    static QString Estado(const QString &pWhere = QString());
    // Both strings are required, the condition first and pCation second; swapped, they would still
    // compile.
    static qint32 Cidade(const QString &pWhere, const QString &pCation);
    static qint32 RamoAtividade();
    static qint32 FornecedorTodos(const QString &pWhere = QString());
    // The argument is a product's key, though the lookup is about suppliers.
    static qint32 FornecedorPorProduto(qint32 pIDProduto);
    static qint32 FTP();
    static qint32 Sistema();

    // ---- Till, devices, regions, time clock and staff (bPZ_Consulta_Caixa.cpp) ----
    // A date of 0 adds no condition.
    static qint32 Caixa(qint32 pEmpresaId, qint32 pTerminalId, TDateTime pDataAbertura, TDateTime pDataFechamento);
    // Same four arguments as Caixa: company, terminal, opening, closing. Each pair shares a type,
    // so the order within it is not checked by the compiler.
    static qint32 CaixaGourmet(qint32 pEmpresaId, qint32 pTerminalId, TDateTime pDataAbertura,
                               TDateTime pDataFechamento);
    static qint32 SatEquipamento(const QString &pWhere = QString());
    static qint32 MfeEquipamento(const QString &pWhere = QString());
    static qint32 ServidorReplicador(TTipoReplicacao pTpReplicacao);
    static qint32 Serie(const QString &pWhere = QString());
    // The flag comes first and has no default. Cartao("...") compiles but turns the literal into
    // pFiltro = true and leaves the condition empty; write Cartao(true, where).
    static qint32 Cartao(bool pFiltro, const QString &pWhere = QString());
    static qint32 AgendaCategoria(const QString &pWhere = QString(), bool pAddFiltro = true);
    static qint32 OS_Situacao(const QString &pWhere = QString());
    static qint32 OS_Classificacao(const QString &pWhere = QString());
    static qint32 ClassificacaoCliente();
    // Withdrawn: raises "Consulta descontinuada!".
    static qint32 ClasseTerapeuta();
    static qint32 CadastroSiteEcommerce(const QString &pWhere = QString());
    static QString CampoAdicionalOpcional();
    static qint32 ScriptsParaClientes(const QString &pWhere = QString(), TAbsTransaction *pTransaction = nullptr);
    static qint32 RegiaoMacro(const QString &pWhere = QString());
    static qint32 RegiaoMicro(const QString &pWhere = QString());
    static qint32 RegiaoSubMicro(const QString &pWhere = QString());
    static qint32 Regiao();
    static qint32 RegiaoEntrega(const QString &pWhere = QString());
    // Takes product, pQtdePedido and company in the same order as PedidoCompraUltimoPorProduto, so
    // the two can replace each other without a compile error.
    static qint32 PedidoCompraUltimoPorProdutoAberto(qint32 pProdutoId, qint32 pQtdePedido, qint32 pEmpresa);
    static qint32 PedidoConvenio(const QString &pWhere = QString());
    // The company key leads and the flag follows; an integer also converts to bool, so swapped
    // arguments would be accepted, the flag arriving as company 0 or 1.
    static qint32 RelogioREP(qint32 pFK_Empresa, bool pIsFuncionario);
    static qint32 REPMobile();
    static qint32 HorarioREP(bool pAtivos);
    static qint32 HExtraREP();
    static qint32 JustificativaCategoriaREPN();
    static QString CID();
    static qint32 UsuarioREP(const QString &pWhere = QString());
};
