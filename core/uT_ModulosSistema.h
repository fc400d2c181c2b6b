/*
 * Declares the permission catalogue as compile-time records, with the calls that search it.
 * Guarding code can name a constant directly, while ModulosSistema() gathers copies of the
 * constants in a list that LocalizarModulo searches by key. A constant missing from that list
 * still compiles and works by name but is not found by key. Functions point to their screens
 * through the text in REFERENTE, so a screen that is renamed has to be changed there as well.
 * ModuloExcecao works from a separate list of class names, some of which have no catalogue entry.
 */
#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "enums/TTipoModulo.h"
#include "enums/TTipoModuloGrupo.h"
#include "enums/TTipoModuloPermissao.h"
#include "enums/TTipoModuloSistemaTipo.h"
#include "enums/TTipoModuloSubGrupo.h"

// The modules of the permission system: every screen and guarded function of
// this program, the key being MODULO (a screen's class name, a function's
// "Func…"/"GFunc…" name, or the executable for access to the program itself).
// Fixed at build time; the permission framework only reads it.
struct TSysModulo {
    // The text fields are plain pointers to literals because a QString could not be part of a
    // constexpr constant here. Copying an entry copies only the pointers, and the literals live as
    // long as the program. Being empty throughout, this field cannot tell entries apart.
    const char *CODIGO;     // at most 5 characters; empty in every entry
    // The limit counts characters, not bytes: an accented letter such as Ç takes two bytes in
    // UTF-8, so strlen gives more than the length that matters. The text is not unique, as two
    // invoice entries share one.
    const char *DESCRICAO;  // at most 80 characters, UTF-8
    // The lookup key, compared exactly and with case. The entries are filled in by position, and
    // swapping this text with the description would still compile.
    const char *MODULO;     // at most 50 characters
    // Separates the program itself, screens and functions. Go by this field and not by the name,
    // since one entry with a Func name is typed as a screen.
    TTipoModulo TIPO;
    // Set by hand for each entry and not derivable from the prefix of MODULO: TfCad_UsuarioSenha
    // is under Configuracao and TfSel_CtaReceberGerarBoleto under Cadastro.
    TTipoModuloGrupo GRUPO;
    // Independent of GRUPO: Estoque, for example, occurs under Cadastro, Movimentacao, Outro and
    // Relatorio.
    TTipoModuloSubGrupo SUBGRUPO;
    TTipoModuloSistemaTipo SISTEMA;
    // The set of rights the entry offers. The entries typed TpMdl_Funcao all use PrmssMdl_Acesso,
    // as a function has nothing to create, edit or delete.
    TTipoModuloPermissao PERMISSAO;
    // The names are separated by commas without spaces, and Referentes() does not trim, so a space
    // added here would become part of a name. Many of these screens have no catalogue entry, so
    // looking one up may give null.
    const char *REFERENTE;  // functions: the screens that guard them, comma-separated

    // The accessors decode the UTF-8 text into a new QString on each call; keep the result when it
    // is needed repeatedly in a loop.
    QString Codigo() const { return QString::fromUtf8(CODIGO); }
    QString Descricao() const { return QString::fromUtf8(DESCRICAO); }
    QString Modulo() const { return QString::fromUtf8(MODULO); }
    // Empty items are kept: a trailing comma is part of some entries.
    QStringList Referentes() const;
};

// One constant per entry, for code that guards one particular screen or function.
inline constexpr TSysModulo Modulo_TfOtr_MinhaAgenda{"", "MINHA AGENDA", "TfOtr_MinhaAgenda",
    TpMdl_AcessoTela, TpMdlGrp_Cadastro, TpMdlSbGrp_Outro, TpMdlSistTipo_ZelnarServidor, PrmssMdl_Acesso, ""};
// The key has a dot, which a C++ name cannot hold, so the constant ends in _EXE while lookups must
// use "ZELNARNFE.EXE". It is the one entry of type TpMdl_Sistema.
inline constexpr TSysModulo Modulo_ZELNARNFE_EXE{"", "ACESSO AO SISTEMA - ZELNAR NFE", "ZELNARNFE.EXE",
    TpMdl_Sistema, TpMdlGrp_Categoria, TpMdlSbGrp_Basico, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso, ""};
// Typed as a screen although it carries a REFERENTE, so a filled REFERENTE is no proof of
// TpMdl_Funcao. It is also the sole entry marked TpMdlSistTipo_ZelnarPDV.
inline constexpr TSysModulo Modulo_FuncLiberaVendaSemEstoqueComPermissao{"", "EFETUAR UMA VENDA SEM ESTOQUE - COM PERMISSAO", "FuncLiberaVendaSemEstoqueComPermissao",
    TpMdl_AcessoTela, TpMdlGrp_Movimentacao, TpMdlSbGrp_Estoque, TpMdlSistTipo_ZelnarPDV, PrmssMdl_Acesso, "TfOtr_ValidaPermissaoSemEstoque"};
inline constexpr TSysModulo Modulo_TfCad_PedidoSituacao{"", "CADASTRO PEDIDO SITUACAO", "TfCad_PedidoSituacao",
    TpMdl_AcessoTela, TpMdlGrp_Cadastro, TpMdlSbGrp_Outro, TpMdlSistTipo_ZelnarServidor, PrmssMdl_Acesso_Novo_Editar_Excluir, ""};
// Offers access alone, as nothing is created or changed in a consultation.
inline constexpr TSysModulo Modulo_TfCns_FaturaZelnar{"", "CONSULTA DE FATURA - ZELNAR", "TfCns_FaturaZelnar",
    TpMdl_AcessoTela, TpMdlGrp_Consulta, TpMdlSbGrp_Financeiro, TpMdlSistTipo_ZelnarServidor, PrmssMdl_Acesso, ""};
// The key is exactly 50 characters long, the limit for MODULO, so nothing can be added to it.
inline constexpr TSysModulo Modulo_FuncAprovacaoClienteIncluirClienteBloqueadoNoMovim{"", "FUNÇÕES - APROVAÇÃO DE CLIENTES - INCLUIR CLIENTE BLOQUEADO NO MOVIMENTO", "FuncAprovacaoClienteIncluirClienteBloqueadoNoMovim",
    TpMdl_Funcao, TpMdlGrp_Movimentacao, TpMdlSbGrp_Vendas, TpMdlSistTipo_ZelnarServidor, PrmssMdl_Acesso, "TfOtr_ClientePreCadastroValida"};
// A configuration screen with the full set of rights, unlike the other TfCfg_ entries, because
// order types are created and deleted and not just edited.
inline constexpr TSysModulo Modulo_TfCfg_TipoPedido{"", "CONFIGURAÇÃO - TIPO DE PEDIDO", "TfCfg_TipoPedido",
    TpMdl_AcessoTela, TpMdlGrp_Configuracao, TpMdlSbGrp_Vendas, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso_Novo_Editar_Excluir, ""};
inline constexpr TSysModulo Modulo_TfCad_TabelaPreco{"", "CADASTRO DE TABELAS DE PREÇO", "TfCad_TabelaPreco",
    TpMdl_AcessoTela, TpMdlGrp_Cadastro, TpMdlSbGrp_Vendas, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso_Novo_Editar_Excluir, ""};
// Access and editing only: the screen changes permissions and offers no right to create or delete.
inline constexpr TSysModulo Modulo_TfCfg_Permissoes{"", "CONFIGURAÇÃO - PERMISSÕES DE USUÁRIOS", "TfCfg_Permissoes",
    TpMdl_AcessoTela, TpMdlGrp_Configuracao, TpMdlSbGrp_Cadastro, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso_Editar, ""};
// Rights given to a profile have their own key, apart from those given to single users in
// TfCfg_Permissoes.
inline constexpr TSysModulo Modulo_TfCfg_PermissoesPerfil{"", "CONFIGURAÇÃO - PERMISSÕES DE PERFIL", "TfCfg_PermissoesPerfil",
    TpMdl_AcessoTela, TpMdlGrp_Configuracao, TpMdlSbGrp_Cadastro, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso_Editar, ""};
// Access is the single right here, whereas TfCfg_Parametro separates opening the screen from
// editing.
inline constexpr TSysModulo Modulo_TfCfg_ParametrosPorEmpresa{"", "CONFIGURAÇÃO - PARAMETRO POR EMPRESA", "TfCfg_ParametrosPorEmpresa",
    TpMdl_AcessoTela, TpMdlGrp_Configuracao, TpMdlSbGrp_Outro, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso, ""};
// This key is also named in the REFERENTE of Modulo_Func_ManipulaCampos; the two texts must stay
// equal.
inline constexpr TSysModulo Modulo_TfCfg_Parametro{"", "CONFIGURAÇÃO - PARÂMETROS", "TfCfg_Parametro",
    TpMdl_AcessoTela, TpMdlGrp_Configuracao, TpMdlSbGrp_Outro, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso_Editar, ""};
inline constexpr TSysModulo Modulo_TfCad_ProdutoFiscalGrupo{"", "CADASTRO DE GRUPO FISCAL", "TfCad_ProdutoFiscalGrupo",
    TpMdl_AcessoTela, TpMdlGrp_Cadastro, TpMdlSbGrp_Fiscal, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso_Novo_Editar_Excluir, ""};
inline constexpr TSysModulo Modulo_TfCad_Unidade{"", "CADASTRO DE UNIDADES", "TfCad_Unidade",
    TpMdl_AcessoTela, TpMdlGrp_Cadastro, TpMdlSbGrp_Estoque, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso_Novo_Editar_Excluir, ""};
inline constexpr TSysModulo Modulo_TfCad_FaturaPrazo{"", "CADASTRO DE FATURA PRAZO", "TfCad_FaturaPrazo",
    TpMdl_AcessoTela, TpMdlGrp_Cadastro, TpMdlSbGrp_Financeiro, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso_Novo_Editar_Excluir, ""};
inline constexpr TSysModulo Modulo_TfCad_ContaCorrente{"", "CADASTRO DE CONTAS CORRENTES", "TfCad_ContaCorrente",
    TpMdl_AcessoTela, TpMdlGrp_Cadastro, TpMdlSbGrp_Financeiro, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso_Novo_Editar_Excluir, ""};
// The boleto settings have a key apart from TfCad_ContaCorrente, so the two can be granted
// separately.
inline constexpr TSysModulo Modulo_TfCad_ContaCorrenteBoleto{"", "CADASTRO DE CONFIGURAÇÃO DE BOLETOS", "TfCad_ContaCorrenteBoleto",
    TpMdl_AcessoTela, TpMdlGrp_Cadastro, TpMdlSbGrp_Financeiro, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso_Novo_Editar_Excluir, ""};
// The referent TfMov_OrcamentoToPedido has no entry of its own in the catalogue.
inline constexpr TSysModulo Modulo_FuncOrcamentoToVendaAcaoIgnorarContinuar{"", "FUNÇÕES: PERMITIR TRANSFORMAR ORÇAMENTO EM VENDA MESMO SEM ESTOQUE", "FuncOrcamentoToVendaAcaoIgnorarContinuar",
    TpMdl_Funcao, TpMdlGrp_Movimentacao, TpMdlSbGrp_Estoque, TpMdlSistTipo_ZelnarServidor, PrmssMdl_Acesso, "TfMov_OrcamentoToPedido"};
inline constexpr TSysModulo Modulo_TfCad_Produto{"", "CADASTRO DE PRODUTOS", "TfCad_Produto",
    TpMdl_AcessoTela, TpMdlGrp_Cadastro, TpMdlSbGrp_Estoque, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso_Novo_Editar_Excluir, ""};
inline constexpr TSysModulo Modulo_TfCad_Usuario{"", "CADASTRO DE USUÁRIOS", "TfCad_Usuario",
    TpMdl_AcessoTela, TpMdlGrp_Cadastro, TpMdlSbGrp_Cadastro, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso_Novo_Editar_Excluir, ""};
inline constexpr TSysModulo Modulo_TfCad_UsuarioPerfil{"", "CADASTRO DE PERFIL DE USUÁRIO", "TfCad_UsuarioPerfil",
    TpMdl_AcessoTela, TpMdlGrp_Cadastro, TpMdlSbGrp_Cadastro, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso_Novo_Editar_Excluir, ""};
inline constexpr TSysModulo Modulo_TfCad_Funcionario{"", "CADASTRO DE FUNCIONÁRIOS", "TfCad_Funcionario",
    TpMdl_AcessoTela, TpMdlGrp_Cadastro, TpMdlSbGrp_Cadastro, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso_Novo_Editar_Excluir, ""};
// Filed under Configuracao despite the TfCad_ prefix, with editing as the only right beyond
// access.
inline constexpr TSysModulo Modulo_TfCad_UsuarioSenha{"", "CONFIGURAÇÃO - ALTERAR SENHA DO USUÁRIO ATUAL", "TfCad_UsuarioSenha",
    TpMdl_AcessoTela, TpMdlGrp_Configuracao, TpMdlSbGrp_Cadastro, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso_Editar, ""};
// Unlike most TfCad_ entries it offers access alone, so there are no separate rights to create,
// edit or delete.
inline constexpr TSysModulo Modulo_TfCad_Email{"", "CADASTRO DE E-MAIL", "TfCad_Email",
    TpMdl_AcessoTela, TpMdlGrp_Cadastro, TpMdlSbGrp_Cadastro, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso, ""};
// Guarded from the customer screen, so the right concerns the limit kept there and not the order
// screen.
inline constexpr TSysModulo Modulo_FuncLimiteVenda{"", "FUNÇÕES - PERMITIR ALTERAR LIMITE DE VENDA", "FuncLimiteVenda",
    TpMdl_Funcao, TpMdlGrp_Movimentacao, TpMdlSbGrp_Vendas, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso, "TfCad_Cliente"};
// Some referents begin with "TFOtr_" and others with "TfOtr_". The text is handed out as written,
// so an exact comparison needs the same capitals as the class name.
inline constexpr TSysModulo Modulo_FuncCadastroClienteVendedor{"", "FUNÇÕES - ADMINISTRAR CLIENTES DE OUTRO VENDEDOR", "FuncCadastroClienteVendedor",
    TpMdl_Funcao, TpMdlGrp_Cadastro, TpMdlSbGrp_Cadastro, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso, "TfCad_Cliente,TfMov_VendaPedido,TFOtr_ProcessoVendaFaturamento,TfCad_ClienteSimples,TfMov_Venda"};
// Its single referent is the order screen, so Referentes() gives a list of one item.
inline constexpr TSysModulo Modulo_FuncConvPedVendaToOrcamento{"", "FUNÇÕES - PERMITIR CONVERTER PED. VENDA PARA ORÇAMENTO", "FuncConvPedVendaToOrcamento",
    TpMdl_Funcao, TpMdlGrp_Movimentacao, TpMdlSbGrp_Vendas, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso, "TfMov_VendaPedido"};
// The comma at the end is part of the data and yields an empty seventh item. Code that walks the
// referents has to tolerate an empty name.
inline constexpr TSysModulo Modulo_FuncVendedorPedido{"", "FUNÇÕES - PESQUISAR PEDIDOS/CLIENTES DE TODOS VENDEDORES", "FuncVendedorPedido",
    TpMdl_Funcao, TpMdlGrp_Movimentacao, TpMdlSbGrp_Vendas, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso, "TfCad_Cliente,TfMov_VendaPedido,TfCns_PedClienteXProduto,TfCad_PedidoPromocao,TFOtr_VendaPedidoProcessoReiniciar,TFOtr_ProcessoVendaOrdemSeparacao,"};
// Settling an order and undoing that are separate functions; the reverse is
// Modulo_FuncCancelarBaixaVenda, so one can be granted without the other.
inline constexpr TSysModulo Modulo_FuncBaixarPedido{"", "FUNÇÕES - PERMITIR BAIXAR PEDIDO DE VENDA", "FuncBaixarPedido",
    TpMdl_Funcao, TpMdlGrp_Movimentacao, TpMdlSbGrp_Vendas, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso, "TfMov_VendaPedido,TfMov_PedidoRepresentacao"};
// The one function filed under TpMdlGrp_Outro; its subgroup is Estoque although the referents are
// order and consignment screens.
inline constexpr TSysModulo Modulo_FuncTrocaTabelaPreco{"", "TROCA DE TABELA DE PREÇO", "FuncTrocaTabelaPreco",
    TpMdl_Funcao, TpMdlGrp_Outro, TpMdlSbGrp_Estoque, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso, "TfMov_VendaPedido,TfOtr_ComodatoRemessa,TfMov_EncomendaPedido,TfMov_Venda,TfOtr_ConsignacaoRemessa"};
// Lists the two screens of Modulo_FuncBaixarPedido and also TfMov_CompraPedido, so a change to one
// list does not carry over to the other.
inline constexpr TSysModulo Modulo_FuncCancelarBaixaVenda{"", "FUNÇÕES - PERMITIR CANCELAR A BAIXA DO PED. VENDA", "FuncCancelarBaixaVenda",
    TpMdl_Funcao, TpMdlGrp_Movimentacao, TpMdlSbGrp_Vendas, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso, "TfMov_CompraPedido,TfMov_VendaPedido,TfMov_PedidoRepresentacao"};
// Classed as Fiscal by its effect, an invoice, although it is reached from order, shipment and
// billing screens.
inline constexpr TSysModulo Modulo_FuncGerarNotaFiscal{"", "FUNÇÕES - PERMITIR GERAR NOTA FISCAL", "FuncGerarNotaFiscal",
    TpMdl_Funcao, TpMdlGrp_Movimentacao, TpMdlSbGrp_Fiscal, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso, "TfMov_VendaPedido,TfMov_RemessaPedido,TFOtr_ProcessoVendaConferencia,TfCns_FretePendente,TFOtr_ProcessoVendaFaturamento"};
// The description is in mixed case, unlike its neighbours, so descriptions should not be compared
// or sorted as if they were all capitals.
inline constexpr TSysModulo Modulo_TfCfg_CoresSistema{"", "Alteração de cores do sistema", "TfCfg_CoresSistema",
    TpMdl_AcessoTela, TpMdlGrp_Configuracao, TpMdlSbGrp_Outro, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso, ""};
// Names both the discount dialog and the order screen, because the limit applies in either place.
inline constexpr TSysModulo Modulo_FuncDescontoAcima{"", "PERMITIR DESCONTO MAIOR QUE O PRE-DETERMINADO", "FuncDescontoAcima",
    TpMdl_Funcao, TpMdlGrp_Movimentacao, TpMdlSbGrp_Vendas, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso, "TfOtr_GetDescontoParcela,TfMov_VendaPedido"};
inline constexpr TSysModulo Modulo_TfCad_Empresa{"", "CADASTRO DE EMPRESAS", "TfCad_Empresa",
    TpMdl_AcessoTela, TpMdlGrp_Cadastro, TpMdlSbGrp_Cadastro, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso_Novo_Editar_Excluir, ""};
// The one function under TpMdlGrp_Impresso. Its six referents mix customer, purchase, sale and
// delivery screens, as the right is about printed copies and not about one kind of order.
inline constexpr TSysModulo Modulo_FuncPedidoVia{"", "PERMITIR IMPRIMIR MAIS QUE UMA VIA DO PEDIDO", "FuncPedidoVia",
    TpMdl_Funcao, TpMdlGrp_Impresso, TpMdlSbGrp_Vendas, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso, "TfCad_Cliente,TfRel_CompraPedidoLote,TfMov_VendaPedido,TfMov_PedidoEntregaEmLote,TfOtr_ProcessoVendaLiberacaoInfoCliente,TfOtr_ModuloImpressao"};
// The key starts with "GFunc" instead of "Func", so a search for functions by name prefix has to
// allow for both; TIPO is the surer test.
inline constexpr TSysModulo Modulo_GFuncCadastroSemValidacao{"", "FUNÇÕES - PERMITIR CADASTROS SEM VALIDAÇÃO", "GFuncCadastroSemValidacao",
    TpMdl_Funcao, TpMdlGrp_Cadastro, TpMdlSbGrp_Cadastro, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso, "TfCad_Cliente,TfCad_ClienteEcommerceAprovacao,TfCad_ClienteSimples"};
// Deletion through this function is apart from the Excluir right of TfMov_VendaPedido: they are
// two entries with their own keys.
inline constexpr TSysModulo Modulo_FuncExcluirPedidoVenda{"", "FUNÇÕES - EXCLUIR PEDIDO DE VENDA", "FuncExcluirPedidoVenda",
    TpMdl_Funcao, TpMdlGrp_Movimentacao, TpMdlSbGrp_Vendas, TpMdlSistTipo_ZelnarServidor, PrmssMdl_Acesso, "TfMov_VendaPedido,TfMov_PedidoRepresentacao"};
// Five function entries name this screen in REFERENTE, so renaming the class means changing those
// texts too.
inline constexpr TSysModulo Modulo_TfCad_Cliente{"", "CADASTRO DE CLIENTES - Acesso Total", "TfCad_Cliente",
    TpMdl_AcessoTela, TpMdlGrp_Cadastro, TpMdlSbGrp_Cadastro, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso_Novo_Editar_Excluir, ""};
// Grouped under Consulta, unlike TfCad_Cliente, though it offers the same full set of rights.
inline constexpr TSysModulo Modulo_TfCad_Fornecedor{"", "CADASTRO DE FORNECEDORES", "TfCad_Fornecedor",
    TpMdl_AcessoTela, TpMdlGrp_Consulta, TpMdlSbGrp_Cadastro, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso_Novo_Editar_Excluir, ""};
inline constexpr TSysModulo Modulo_TfCad_Contabilidade{"", "CADASTRO DE CONTABILIDADE", "TfCad_Contabilidade",
    TpMdl_AcessoTela, TpMdlGrp_Cadastro, TpMdlSbGrp_Cadastro, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso, ""};
inline constexpr TSysModulo Modulo_TfCad_ICMS{"", "CADASTRO DE ICMS", "TfCad_ICMS",
    TpMdl_AcessoTela, TpMdlGrp_Cadastro, TpMdlSbGrp_Fiscal, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso_Novo_Editar_Excluir, ""};
// Marked TpMdlSistTipo_ZelnarServidor, unlike the ICMS and CFOP entries beside it, which are
// TpMdlSistTipo_Zelnar.
inline constexpr TSysModulo Modulo_TfCad_ReformaTributaria{"", "Reforma Tributária", "TfCad_ReformaTributaria",
    TpMdl_AcessoTela, TpMdlGrp_Cadastro, TpMdlSbGrp_Fiscal, TpMdlSistTipo_ZelnarServidor, PrmssMdl_Acesso_Novo_Editar_Excluir, ""};
inline constexpr TSysModulo Modulo_TfCad_CFOP{"", "CADASTRO DE CFOP", "TfCad_CFOP",
    TpMdl_AcessoTela, TpMdlGrp_Cadastro, TpMdlSbGrp_Fiscal, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso_Novo_Editar_Excluir, ""};
// The screen most functions refer to: eleven entries carry this name in REFERENTE, and none of
// them would follow a change of the key made only here.
inline constexpr TSysModulo Modulo_TfMov_VendaPedido{"", "VENDA - DIGITAÇÃO", "TfMov_VendaPedido",
    TpMdl_AcessoTela, TpMdlGrp_Movimentacao, TpMdlSbGrp_Vendas, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso_Novo_Editar_Excluir, ""};
// The description, double space included, is the same as that of the next entry; only MODULO tells
// them apart, so never look an entry up by description.
inline constexpr TSysModulo Modulo_TfMov_NotaFiscal{"", "NOTA FISCAL -  DIGITAÇÃO", "TfMov_NotaFiscal",
    TpMdl_AcessoTela, TpMdlGrp_Movimentacao, TpMdlSbGrp_Fiscal, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso_Novo_Editar_Excluir, ""};
// Offers access alone, while TfMov_NotaFiscal has separate rights to create, edit and delete.
inline constexpr TSysModulo Modulo_TfMov_NotaFiscalNFe{"", "NOTA FISCAL -  DIGITAÇÃO", "TfMov_NotaFiscalNFe",
    TpMdl_AcessoTela, TpMdlGrp_Movimentacao, TpMdlSbGrp_Fiscal, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso, ""};
// Plain cancellation; cancellation by substitution has its own key below, so a permission can
// cover one of them alone.
inline constexpr TSysModulo Modulo_TfSel_NotaFiscalCancelar{"", "NOTA FISCAL - CANCELAMENTO", "TfSel_NotaFiscalCancelar",
    TpMdl_AcessoTela, TpMdlGrp_Movimentacao, TpMdlSbGrp_Fiscal, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso, ""};
inline constexpr TSysModulo Modulo_TfOtr_NotaFiscalCancelarSubs{"", "NOTA FISCAL - CANCELAMENTO POR SUBSTITUIÇÃO", "TfOtr_NotaFiscalCancelarSubs",
    TpMdl_AcessoTela, TpMdlGrp_Movimentacao, TpMdlSbGrp_Fiscal, TpMdlSistTipo_ZelnarServidor, PrmssMdl_Acesso, ""};
// A correction letter is a record that is entered and kept, hence the full set of rights that the
// cancellation entries lack.
inline constexpr TSysModulo Modulo_TfMov_NotaFiscalCorrecao{"", "NOTA FISCAL - CARTA DE CORRECAO", "TfMov_NotaFiscalCorrecao",
    TpMdl_AcessoTela, TpMdlGrp_Movimentacao, TpMdlSbGrp_Fiscal, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso_Novo_Editar_Excluir, ""};
inline constexpr TSysModulo Modulo_TfMov_NotaFiscalEletronicaInutilizacao{"", "NFE - Inutilização", "TfMov_NotaFiscalEletronicaInutilizacao",
    TpMdl_AcessoTela, TpMdlGrp_Movimentacao, TpMdlSbGrp_Fiscal, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso, ""};
// Filed under Impresso, since sending the invoice by e-mail delivers a document, as printing does.
inline constexpr TSysModulo Modulo_TfSel_NotaFiscalEletronicaSendEmail{"", "IMPRESSOS - NFE Envio por E-Mail", "TfSel_NotaFiscalEletronicaSendEmail",
    TpMdl_AcessoTela, TpMdlGrp_Impresso, TpMdlSbGrp_Fiscal, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso, ""};
inline constexpr TSysModulo Modulo_TfOtr_NfeManifestacaoDestinatario{"", "NFE - Manifestação do Destinatário", "TfOtr_NfeManifestacaoDestinatario",
    TpMdl_AcessoTela, TpMdlGrp_Outro, TpMdlSbGrp_Fiscal, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso, ""};
inline constexpr TSysModulo Modulo_TfSel_NotaFiscalEletronicaContingencia{"", "NFE - Contingencia", "TfSel_NotaFiscalEletronicaContingencia",
    TpMdl_AcessoTela, TpMdlGrp_Outro, TpMdlSbGrp_Fiscal, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso, ""};
// Like the other TfRel_ entries it is grouped under Relatorio and offers access alone; the
// subgroup tells which area the report covers.
inline constexpr TSysModulo Modulo_TfRel_CadCliente{"", "RELATÓRIO - CADASTRO DE CLIENTES", "TfRel_CadCliente",
    TpMdl_AcessoTela, TpMdlGrp_Relatorio, TpMdlSbGrp_Cadastro, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso, ""};
inline constexpr TSysModulo Modulo_TfRel_CadFornecedor{"", "RELATÓRIO - CADASTRO DE FORNECEDORES", "TfRel_CadFornecedor",
    TpMdl_AcessoTela, TpMdlGrp_Relatorio, TpMdlSbGrp_Cadastro, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso, ""};
// The subgroup is Estoque even though the report is by price table, while the price table screen
// itself is under Vendas.
inline constexpr TSysModulo Modulo_TfRel_EstoqueTabelaPreco{"", "RELATÓRIO - ESTOQUE POR TABELA DE PREÇO", "TfRel_EstoqueTabelaPreco",
    TpMdl_AcessoTela, TpMdlGrp_Relatorio, TpMdlSbGrp_Estoque, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso, ""};
inline constexpr TSysModulo Modulo_TfRel_VendasGeral{"", "RELATÓRIO - GERAL DE VENDAS", "TfRel_VendasGeral",
    TpMdl_AcessoTela, TpMdlGrp_Relatorio, TpMdlSbGrp_Vendas, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso, ""};
inline constexpr TSysModulo Modulo_TfRel_VendasProduto{"", "RELATÓRIO - Vendas por Produto", "TfRel_VendasProduto",
    TpMdl_AcessoTela, TpMdlGrp_Relatorio, TpMdlSbGrp_Vendas, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso, ""};
inline constexpr TSysModulo Modulo_TfRel_NotaFiscal{"", "RELATÓRIO - FISCAL - NOTA FISCAL", "TfRel_NotaFiscal",
    TpMdl_AcessoTela, TpMdlGrp_Relatorio, TpMdlSbGrp_Fiscal, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso, ""};
inline constexpr TSysModulo Modulo_TfRel_NFHistoricoProduto{"", "RELATÓRIO - FISCAL - MOVIMENTAÇÂO DO PRODUTO", "TfRel_NFHistoricoProduto",
    TpMdl_AcessoTela, TpMdlGrp_Relatorio, TpMdlSbGrp_Fiscal, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso, ""};
// Classed under Estoque and not Fiscal, although the report shows taxes, so a filter on Fiscal
// misses it.
inline constexpr TSysModulo Modulo_TfRel_ProdutoComImpostoVenda{"", "RELATÓRIO - PRODUTO / IMPOSTO PARA VENDA", "TfRel_ProdutoComImpostoVenda",
    TpMdl_AcessoTela, TpMdlGrp_Relatorio, TpMdlSbGrp_Estoque, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso, ""};
inline constexpr TSysModulo Modulo_TfCad_CadastroSimplesNacionalICMS{"", "CADASTRO DE S.N. - ICMS CREDITO", "TfCad_CadastroSimplesNacionalICMS",
    TpMdl_AcessoTela, TpMdlGrp_Cadastro, TpMdlSbGrp_Fiscal, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso_Novo_Editar_Excluir, ""};
inline constexpr TSysModulo Modulo_TfCad_FCP{"", "CADASTRO DE FCP", "TfCad_FCP",
    TpMdl_AcessoTela, TpMdlGrp_Cadastro, TpMdlSbGrp_Fiscal, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso_Novo_Editar_Excluir, ""};
// The one entry with rights to create and edit but not to delete; code that expects Excluir
// alongside Editar must allow for this.
inline constexpr TSysModulo Modulo_TfCad_UnidadeFiscal{"", "CADASTRO DE UNIDADE FISCAL", "TfCad_UnidadeFiscal",
    TpMdl_AcessoTela, TpMdlGrp_Cadastro, TpMdlSbGrp_Fiscal, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso_Novo_Editar, ""};
inline constexpr TSysModulo Modulo_TfOtr_CopiaNotaFiscal{"", "COPIA NOTA FISCAL", "TfOtr_CopiaNotaFiscal",
    TpMdl_AcessoTela, TpMdlGrp_Outro, TpMdlSbGrp_Fiscal, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso, ""};
inline constexpr TSysModulo Modulo_TfCad_Transportadora{"", "CADASTRO DE TRANSPORTADORAS", "TfCad_Transportadora",
    TpMdl_AcessoTela, TpMdlGrp_Cadastro, TpMdlSbGrp_Cadastro, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso_Novo_Editar_Excluir, ""};
// Returns of purchases; returns of the company's own sales are the separate entry
// TfMov_DevolucaoVendaPropria.
inline constexpr TSysModulo Modulo_TfImp_NotaFiscalCompraDevolucao{"", "NOTA FISCAL DEVOLUÇÃO DE COMPRA", "TfImp_NotaFiscalCompraDevolucao",
    TpMdl_AcessoTela, TpMdlGrp_Movimentacao, TpMdlSbGrp_Fiscal, TpMdlSistTipo_ZelnarServidor, PrmssMdl_Acesso, ""};
inline constexpr TSysModulo Modulo_TfOtr_NfeXMLImpEmitente{"", "XML DO EMITENTE - IMPORTAÇÃO", "TfOtr_NfeXMLImpEmitente",
    TpMdl_AcessoTela, TpMdlGrp_Outro, TpMdlSbGrp_Fiscal, TpMdlSistTipo_ZelnarServidor, PrmssMdl_Acesso, ""};
// The screen asks for the state of the invoice service and changes nothing, so access is enough.
inline constexpr TSysModulo Modulo_TfOtr_NotaFiscalEletronicaConsultaServico{"", "NFE - Status do Serviço", "TfOtr_NotaFiscalEletronicaConsultaServico",
    TpMdl_AcessoTela, TpMdlGrp_Outro, TpMdlSbGrp_Fiscal, TpMdlSistTipo_ZelnarServidor, PrmssMdl_Acesso, ""};
// Of its four referents only TfMov_VendaPedido is in the catalogue; LocalizarModulo gives null for
// the purchase and remark screens.
inline constexpr TSysModulo Modulo_FuncPermiteAltSituacaoPed{"", "FUNÇÕES - PERMITE ALTERAR SITUAÇÃO DO PEDIDO", "FuncPermiteAltSituacaoPed",
    TpMdl_Funcao, TpMdlGrp_Movimentacao, TpMdlSbGrp_Vendas, TpMdlSistTipo_ZelnarServidor, PrmssMdl_Acesso, "TfMov_CompraPedido,TfMov_CompraDevolucao,TfMov_VendaPedido,TfMov_PedidoObservacao"};
// The two referents differ in the capitals of their prefix, "TfOtr_" and "TFOtr_", and both
// spellings must be kept as the classes have them.
inline constexpr TSysModulo Modulo_FuncVendeAbaixoMinimo{"", "PERMITE O USUÁRIO VENDER ITENS ABAIXO DO VALOR/QUANTIDADE MINIMO", "FuncVendeAbaixoMinimo",
    TpMdl_Funcao, TpMdlGrp_Movimentacao, TpMdlSbGrp_Vendas, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso, "TfOtr_TravaMinimoVenda,TFOtr_TravaMinimoVendaList"};
// Classed under Financeiro because it is about a boleto, although its group is Movimentacao like
// the sales functions.
inline constexpr TSysModulo Modulo_FuncVendImpressaoBoleto{"", "VENDA - Impressão de Boleto", "FuncVendImpressaoBoleto",
    TpMdl_Funcao, TpMdlGrp_Movimentacao, TpMdlSbGrp_Financeiro, TpMdlSistTipo_ZelnarServidor, PrmssMdl_Acesso, "TfOtr_MovimentoFatura"};
// Batch updates are filed under Cadastro, as they change registered data, in spite of the TfOtr_
// prefix.
inline constexpr TSysModulo Modulo_TfOtr_AtualizacaoLoteInfoFiscal{"", "ATUALIZAÇÃO INFO FISCAL EM LOTE", "TfOtr_AtualizacaoLoteInfoFiscal",
    TpMdl_AcessoTela, TpMdlGrp_Cadastro, TpMdlSbGrp_Fiscal, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso, ""};
inline constexpr TSysModulo Modulo_TfOtr_AtualizacaoLoteClassificacaoFiscal{"", "ATUALIZAÇÃO CLASSIFICACAO FISCAL EM LOTE", "TfOtr_AtualizacaoLoteClassificacaoFiscal",
    TpMdl_AcessoTela, TpMdlGrp_Cadastro, TpMdlSbGrp_Fiscal, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso, ""};
inline constexpr TSysModulo Modulo_TfCad_ReducaoICMSST{"", "CADASTRO DE REDUÇÃO ICMS ST", "TfCad_ReducaoICMSST",
    TpMdl_AcessoTela, TpMdlGrp_Cadastro, TpMdlSbGrp_Fiscal, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso_Novo_Editar_Excluir, ""};
// Sits under Cadastro with the other boleto screens and not under Movimentacao, so a search by
// group should look there.
inline constexpr TSysModulo Modulo_TfSel_CtaReceberGerarBoleto{"", "REMESSA DE BOLETOS", "TfSel_CtaReceberGerarBoleto",
    TpMdl_AcessoTela, TpMdlGrp_Cadastro, TpMdlSbGrp_Financeiro, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso, ""};
// The boleto instruction list: no menu row, opened by name (the alert centre).
inline constexpr TSysModulo Modulo_TfSel_ContaBoletoInstrucao{"", "INSTRUÇÕES DE BOLETOS", "TfSel_ContaBoletoInstrucao",
    TpMdl_AcessoTela, TpMdlGrp_Cadastro, TpMdlSbGrp_Financeiro, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso, ""};
inline constexpr TSysModulo Modulo_TfRel_BoletoModelo{"", "RELATÓRIO - FINANCEIRO - MODELOS DE BOLETO", "TfRel_BoletoModelo",
    TpMdl_AcessoTela, TpMdlGrp_Relatorio, TpMdlSbGrp_Financeiro, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso, ""};
// The report explorer and designer ("Gerador de Relatórios").
inline constexpr TSysModulo Modulo_TfRel_VisualizadorDinamico{"", "RELATÓRIO - GERADOR DE RELATÓRIOS",
    "TfRel_VisualizadorDinamico", TpMdl_AcessoTela, TpMdlGrp_Relatorio, TpMdlSbGrp_Outro, TpMdlSistTipo_Zelnar,
    PrmssMdl_Acesso, ""};
// Grouped under Configuracao with subgroup Cadastro, while the received notifications below are
// under Consulta.
inline constexpr TSysModulo Modulo_TfOtr_PainelAviso{"", "PAINEL DE AVISOS", "TfOtr_PainelAviso",
    TpMdl_AcessoTela, TpMdlGrp_Configuracao, TpMdlSbGrp_Cadastro, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso, ""};
inline constexpr TSysModulo Modulo_TfCns_NotificacaoRecebida{"", "CONSULTA DE NOTIFICAÇÕES RECEBIDAS", "TfCns_NotificacaoRecebida",
    TpMdl_AcessoTela, TpMdlGrp_Consulta, TpMdlSbGrp_Outro, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso, ""};
// The invoice screen over one consumer document model each: consulted and reprinted, not keyed.
inline constexpr TSysModulo Modulo_TfMov_NotaFiscalConsumidorMod65{"", "NOTA FISCAL - CONSULTA DE NFC-E (MOD. 65)",
    "TfMov_NotaFiscalConsumidorMod65", TpMdl_AcessoTela, TpMdlGrp_Movimentacao, TpMdlSbGrp_Fiscal, TpMdlSistTipo_Zelnar,
    PrmssMdl_Acesso, ""};
// The key ends in the document model, here 59. Each model has a key of its own, so access can
// differ between them.
inline constexpr TSysModulo Modulo_TfMov_NotaFiscalCupomFiscalMod59{"", "NOTA FISCAL - CUPOM FISCAL ELETRÔNICO (MOD. 59)",
    "TfMov_NotaFiscalCupomFiscalMod59", TpMdl_AcessoTela, TpMdlGrp_Movimentacao, TpMdlSbGrp_Fiscal, TpMdlSistTipo_Zelnar,
    PrmssMdl_Acesso, ""};
// The model is written "2D" and is not a number, so the ending of these keys must be handled as
// text.
inline constexpr TSysModulo Modulo_TfMov_NotaFiscalECFMod2D{"", "NOTA FISCAL - CUPOM FISCAL ECF (MOD. 2D)",
    "TfMov_NotaFiscalECFMod2D", TpMdl_AcessoTela, TpMdlGrp_Movimentacao, TpMdlSbGrp_Fiscal, TpMdlSistTipo_Zelnar,
    PrmssMdl_Acesso, ""};
// Marked for ZelnarServidor and limited to access, as is its purchase counterpart
// TfImp_NotaFiscalCompraDevolucao.
inline constexpr TSysModulo Modulo_TfMov_DevolucaoVendaPropria{"", "NOTA FISCAL - Devolução de Venda Própria", "TfMov_DevolucaoVendaPropria",
    TpMdl_AcessoTela, TpMdlGrp_Movimentacao, TpMdlSbGrp_Fiscal, TpMdlSistTipo_ZelnarServidor, PrmssMdl_Acesso, ""};

// Layout editing of the screens' fields (the options link's "Editar").
inline constexpr TSysModulo Modulo_Func_ManipulaCampos{"", "FUNÇÕES - EDITAR O LAYOUT DOS CAMPOS DAS TELAS", "Func_ManipulaCampos",
    TpMdl_Funcao, TpMdlGrp_Configuracao, TpMdlSbGrp_Outro, TpMdlSistTipo_Zelnar, PrmssMdl_Acesso, "TfRel_FiltroDinamico,TfCfg_Parametro"};
// The catalogue, in the order the permission screens list it.
const std::vector<TSysModulo> &ModulosSistema();
// Screens the automatic button guard leaves alone: report viewers, the browser, the SQL console.
const QStringList &ModulosExcecoes();

// The entry whose MODULO equals pModulo exactly; null when none.
const TSysModulo *LocalizarModulo(const QString &pModulo);
// Exempt screens are matched without regard to case.
bool ModuloExcecao(const QString &pClasse);
