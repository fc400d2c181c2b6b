#include "principal/uTOtr_MainControllerMenu.h"

// The main menu, in screen order: seven top-level menus, 56 entries; the
// four entries without a class are handled by name in ClickMenu.
const QList<uTOtr_MainController::TLinhaMenu> &uTOtr_MainController::TabelaMenu()
{
    auto c = [](std::initializer_list<const char *> l) {
        QStringList r;
        for (const char *s : l)
            r << QString::fromUtf8(s);
        return r;
    };
    static const QList<TLinhaMenu> kLinhas = {
        {c({"Cadastro", "Cadastro", "Clientes"}), "Mn_CadCliente", "TfCad_Cliente"},
        {c({"Cadastro", "Cadastro", "Fornecedores"}), "Mn_CadFornecedor", "TfCad_Fornecedor"},
        {c({"Cadastro", "Cadastro", "Transportadoras"}), "Mn_CadTransportadora", "TfCad_Transportadora"},
        {c({"Cadastro", "Cadastro", "Empresa"}), "Mn_CadEmpresa", "TfCad_Empresa"},
        {c({"Cadastro", "Cadastro", "Contabilidade"}), "Mn_CadContabilidade", "TfCad_Contabilidade"},
        {c({"Cadastro", "Cadastro", "Usuário"}), "Mn_CadUsuario", "TfCad_Usuario"},
        {c({"Cadastro", "Cadastro", "Perfil de Usuário"}), "Mn_PerfilUsuario", "TfCad_UsuarioPerfil"},
        {c({"Cadastro", "Cadastro", "Funcionário"}), "Mn_CadFuncionario", "TfCad_Funcionario"},
        {c({"Cadastro", "Estoque", "Produto"}), "Mn_CadProduto", "TfCad_Produto"},
        {c({"Cadastro", "Estoque", "Unidades"}), "Mn_CadUnidade", "TfCad_Unidade"},
        {c({"Cadastro", "Financeiro", "Prazo Fatura"}), "Mn_CadPrazoFatura", "TfCad_FaturaPrazo"},
        {c({"Cadastro", "Vendas", "Tabela de Preço"}), "Mn_CadTabelaPreco", "TfCad_TabelaPreco"},
        {c({"Cadastro", "Fiscal", "ICMS"}), "Mn_CadICMS", "TfCad_ICMS"},
        {c({"Cadastro", "Fiscal", "CFOP"}), "Mn_CadCFOP", "TfCad_CFOp"},
        {c({"Cadastro", "Fiscal", "Grupo Fiscal do Produto"}), "Mn_CadProdutoFiscalGrupo", "TfCad_ProdutoFiscalGrupo"},
        {c({"Cadastro", "Fiscal", "Credito de ICMS Simples Nacional"}), "Mn_CadSimplesNacionalICMS",
         "TfCad_CadastroSimplesNacionalICMS"},
        {c({"Cadastro", "Fiscal", "FCP - Fundo de Combate à Pobreza"}), "Mn_CadFCP", "TfCad_FCP"},
        {c({"Cadastro", "Fiscal", "Unidade Fiscal"}), "Mn_CadUnidadeFiscal", "TfCad_UnidadeFiscal"},
        {c({"Cadastro", "Fiscal", "Atualização em lote de informações Fiscais",
            "Atualização em Lote de Informações Fiscais"}),
         "Mn_CadLoteInfoFiscal", "TfOtr_AtualizacaoLoteInfoFiscal"},
        {c({"Cadastro", "Fiscal", "Atualização em lote de informações Fiscais",
            "Atualização em Lote de Classificação Fiscal"}),
         "Mn_CadLoteClassificacaoFiscal", "TfOtr_AtualizacaoLoteClassificacaoFiscal"},
        {c({"Cadastro", "Fiscal", "Redução ICMS ST"}), "Mn_CadReducaoICMSST", "TfCad_ReducaoICMSST"},
        {c({"Cadastro", "Fiscal", "Reforma Tributária"}), "Mn_RTC", "TfCad_ReformaTributaria"},
        {c({"Cadastro", "Geral", "E-mail"}), "Mn_CadEmail", "TfCad_Email"},
        {c({"Cadastro", "Geral", "Pedido Situação"}), "Mn_CadPedidoSituacao", "TfCad_PedidoSituacao"},
        {c({"Vendas", "Pedido de Vendas"}), "Mn_VendaPedido", "TfMov_VendaPedido"},
        {c({"Fiscal", "NFe Cadastro", "NFe - Digitação"}), "Mn_NotaFiscalDigitacao", "TfMov_NotaFiscal"},
        {c({"Fiscal", "NFe Cadastro", "Devolução de Vendas Própria"}), "Mn_NfeDevVendaPropria",
         "TfMov_DevolucaoVendaPropria"},
        {c({"Fiscal", "NFe Eventos", "Cancelamento"}), "Mn_NFeCancelar", "TfSel_NotaFiscalCancelar"},
        {c({"Fiscal", "NFe Eventos", "Carta de Correção Eletrônica - CCe"}), "Mn_NFeCorrecao",
         "TfMov_NotaFiscalCorrecao"},
        {c({"Fiscal", "NFe Eventos", "Manifestação do Destinatário"}), "Mn_NFeManifestacaoDestinatario",
         "TfOtr_NfeManifestacaoDestinatario"},
        {c({"Fiscal", "NFe Eventos", "Inutilização"}), "Mn_NFeInutilizacao", "TfMov_NotaFiscalEletronicaInutilizacao"},
        {c({"Fiscal", "NFe Eventos", "Status do Serviço - Com Certificado"}), "Mn_NFeConsultaServicoCC",
         "TfOtr_NotaFiscalEletronicaConsultaServico"},
        {c({"Fiscal", "NFe Eventos", "Status do Serviço - Sem Certificado"}), "Mn_NFeConsultaServicoSC", nullptr},
        {c({"Fiscal", "NFe Eventos", "XML - Envio por E-mail"}), "Mn_NFeEnvioEmail",
         "TfSel_NotaFiscalEletronicaSendEmail"},
        {c({"Fiscal", "NFe Eventos", "XML - Importação do Emitente"}), "Mn_NFeImpEmitente", "TfOtr_NfeXMLImpEmitente"},
        {c({"Fiscal", "NFe Eventos", "Envio de Contingência"}), "Mn_NFeContingencia",
         "TfSel_NotaFiscalEletronicaContingencia"},
        {c({"Fiscal", "NFe Eventos", "Copiar Nota"}), "Mn_NFeCopia", "TFOtr_CopiaNotaFiscal"},
        {c({"Contas a Pagar", "Fatura - Zelnar"}), "Mn_Fatura", "TfCns_FaturaZelnar"},
        {c({"Relatórios", "Cadastro", "Cliente"}), "Mn_RelCadCliente", "TfRel_CadCliente"},
        {c({"Relatórios", "Cadastro", "Fornecedor"}), "Mn_RelCadFornecedor", "TfRel_CadFornecedor"},
        {c({"Relatórios", "Cadastro", "Produto"}), "Mn_RelCadProduto", "TfRel_EstoqueTabelaPreco"},
        {c({"Relatórios", "Cadastro", "Produto / Imposto Para Venda"}), "Mn_RelProdutoComImpostoVenda",
         "TfRel_ProdutoComImpostoVenda"},
        {c({"Relatórios", "Vendas", "Geral"}), "Mn_RelVendas", "TfRel_VendasGeral"},
        {c({"Relatórios", "Vendas", "Produto"}), "Mn_RelProduto", "TfRel_VendasProduto"},
        {c({"Relatórios", "Fiscal", "Nota Fiscal"}), "Mn_RelNotaFiscal", "TfRel_NotaFiscal"},
        {c({"Relatórios", "Fiscal", "Movimentação de Produto"}), "Mn_RelFiscalProduto", "TfRel_NFHistoricoProduto"},
        {c({"Configurações", "Parâmetros"}), "Mn_Parametro", "TfCfg_Parametro"},
        {c({"Configurações", "Parâmetros por Empresa"}), "Mn_ParametrosEmpresa", "TfCfg_ParametrosPorEmpresa"},
        {c({"Configurações", "Tipo de Pedido"}), "Mn_TipoPedido", "TfCfg_TipoPedido"},
        {c({"Configurações", "Permissões", "Permissões de Usuários"}), "Mn_Permissoes", "TfCfg_Permissoes"},
        {c({"Configurações", "Permissões", "Permissões de Perfil"}), "Mn_PermissoesPerfil", "TfCfg_PermissoesPerfil"},
        {c({"Configurações", "Transfere Layout Dinâmico"}), "Mn_TransfereLayout", nullptr},
        {c({"Configurações", "Alterar Senha"}), "Mn_UsuarioSenha", "TfCad_UsuarioSenha"},
        {c({"Configurações", "Painel de Avisos"}), "Mn_PainelAviso", "TfOtr_PainelAviso"},
        {c({"Ajuda", "Suporte Técnico"}), "Mn_AjudaSuporteTecnico", nullptr},
        {c({"Ajuda", "Manual Online"}), "Mn_AjudaManual", nullptr},
    };
    return kLinhas;
}
