/*
 * Keeps the main menu, the default addresses and the help pages as constant tables, and answers
 * questions about them without needing a window. Endereco prefers the configured value and falls
 * back on the table; GetLinkAjudaTela joins such an address to a page path, and EntradaDisponivel
 * uses the same lookup to decide whether an entry can be offered. The joining relies on a
 * convention: Endereco returns no trailing slash, and the page paths begin with one.
 */
#include "principal/uTOtr_MainControllerMenu.h"

#include "TDadosGerais.h"
#include "uT_CRC32String.h"
#include "uT_TipoComumChaveOculta.h"

namespace {

// Public addresses the program uses, overridable by the installation; the
// vendor's have no default.
struct TEnderecoPadrao {
    // The same name is the key of the setting and of this table, and it is compared with case, so
    // a caller must spell it exactly as here.
    const char *Nome;
    // Read as Latin-1, so it must stay plain ASCII. A trailing slash would have no effect, since
    // Endereco cuts it off.
    const char *Valor;
};
constexpr TEnderecoPadrao kEnderecos[] = {
    {"URL_PORTAL_NFE", "https://www.nfe.fazenda.gov.br"},
    {"URL_NOTA_FISCAL_PAULISTA", "https://portal.fazenda.sp.gov.br/servicos/nfp"},
    {"URL_SINTEGRA", "http://www.sintegra.gov.br"},
    {"URL_RECEITA_FEDERAL", "https://servicos.receita.fazenda.gov.br"},
    {"URL_SIMPLES_NACIONAL", "https://www8.receita.fazenda.gov.br"},
    {"URL_PREFEITURA_SP", "https://nfe.prefeitura.sp.gov.br"},
    {"URL_PREFEITURA_SP_CPOM", "https://cpom.prefeitura.sp.gov.br"},
    {"URL_CORREIOS", "https://buscacepinter.correios.com.br/app/endereco/index.php"},
    {"URL_ANVISA", "https://www.gov.br/anvisa/pt-br"},
    {"URL_SNGPC", "https://sngpc.anvisa.gov.br"},
};

// The manual page of each screen per edition; paths under the manual host of the settings.
struct TAjudaTela {
    // Compared whole and with case against the class name the caller passes.
    const char *Classe;
    // Needs the leading slash, because the address placed before it has none at its end, and must
    // carry no query, because GetLinkAjudaTela appends one.
    const char *Caminho;
    // Also compared whole: "Zelnar" does not match the rows of "Zelnar Server".
    const char *Produto;
};
// A screen has one row for each edition that documents it. TfMain has two, while TfCad_Unidade has
// only the "Zelnar" one; asked for "Zelnar Server" it gets no page, because the fallback searches
// that same edition again.
constexpr TAjudaTela kAjudaTelas[] = {
    {"TfMain", "/manual-do-sistema/", "Zelnar"},
    {"TfCad_UnidadeFiscal", "/manual-do-sistema/cadastros/unidades-fiscais/", "Zelnar"},
    {"TfCad_Unidade", "/manual-do-sistema/cadastros/unidades-de-medida/", "Zelnar"},
    {"TfCad_UsuarioSenha", "/manual-do-sistema/configuracoes/alteracao-de-senha/", "Zelnar"},
    {"TfMain", "/manual-do-sistema/servidor/", "Zelnar Server"},
    {"TfCad_UsuarioSenha", "/manual-do-sistema/servidor/alteracao-de-senha/", "Zelnar Server"},
};
// The server edition's pages answer for a screen the asked edition has none for.
constexpr const char *kProdutoServidor = "Zelnar Server";

} // namespace

// The main menu, in screen order: seven top-level menus, 63 entries; the
// five entries without a class are handled by name in ClickMenu.
const QList<uTOtr_MainController::TLinhaMenu> &uTOtr_MainController::TabelaMenu()
{
    // The captions contain accented letters, so they are decoded as UTF-8, and this source must
    // stay saved in that encoding.
    auto c = [](std::initializer_list<const char *> l) {
        QStringList r;
        for (const char *s : l)
            r << QString::fromUtf8(s);
        return r;
    };
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid. The length of a path sets the depth: "Vendas", "Pedido de Vendas" has one level
    // above the entry, while the rows for batch updates of fiscal data have three. Rows of one
    // submenu repeat its captions letter for letter. Classe may be null and has to be tested
    // before it is used as a string.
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
        {c({"Cadastro", "Financeiro", "Contas Correntes"}), "Mn_CadContaCorrente", "TfCad_ContaCorrente"},
        {c({"Cadastro", "Financeiro", "Configuração de Boletos"}), "Mn_CadContaCorrenteBoleto",
         "TfCad_ContaCorrenteBoleto"},
        {c({"Cadastro", "Financeiro", "Remessa de Boletos"}), "Mn_RemessaBoletos", "TfSel_CtaReceberGerarBoleto"},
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
        {c({"Relatórios", "Financeiro", "Modelos de Boleto"}), "Mn_RelBoletoModelo", "TfRel_BoletoModelo"},
        {c({"Relatórios", "Gerador de Relatórios"}), "Mn_GeradorRelatorio", "TfRel_VisualizadorDinamico"},
        {c({"Configurações", "Parâmetros"}), "Mn_Parametro", "TfCfg_Parametro"},
        {c({"Configurações", "Parâmetros por Empresa"}), "Mn_ParametrosEmpresa", "TfCfg_ParametrosPorEmpresa"},
        {c({"Configurações", "Tipo de Pedido"}), "Mn_TipoPedido", "TfCfg_TipoPedido"},
        {c({"Configurações", "Permissões", "Permissões de Usuários"}), "Mn_Permissoes", "TfCfg_Permissoes"},
        {c({"Configurações", "Permissões", "Permissões de Perfil"}), "Mn_PermissoesPerfil", "TfCfg_PermissoesPerfil"},
        {c({"Configurações", "Transfere Layout Dinâmico"}), "Mn_TransfereLayout", nullptr},
        {c({"Configurações", "Impressora Padrão"}), "Mn_ImpressoraPadrao", nullptr},
        {c({"Configurações", "Alterar Senha"}), "Mn_UsuarioSenha", "TfCad_UsuarioSenha"},
        {c({"Configurações", "Painel de Avisos"}), "Mn_PainelAviso", "TfOtr_PainelAviso"},
        {c({"Configurações", "SQL DML"}), "Mn_SQLDML", "TfOtr_SQLDML"},
        {c({"Ajuda", "Suporte Técnico"}), "Mn_AjudaSuporteTecnico", nullptr},
        {c({"Ajuda", "Manual Online"}), "Mn_AjudaManual", nullptr},
    };
    return kLinhas;
}

QString uTOtr_MainController::Endereco(const char *pNome)
{
    // Trimmed first, so a setting that holds only blanks counts as not given and the default
    // applies.
    QString lValor = GetConfiguracaoOculta(pNome).trimmed();
    // A name found in neither place stays empty. That is the case of URL_MANUAL and URL_SUPORTE
    // while they are not configured, and EntradaDisponivel relies on it.
    if (lValor.isEmpty())
        for (const TEnderecoPadrao &e : kEnderecos)
            if (qstrcmp(e.Nome, pNome) == 0)
                lValor = QString::fromLatin1(e.Valor);
    // Removes every trailing slash, from configured and default values alike: "host//" becomes
    // "host". A value made only of slashes ends up empty and so counts as missing for the callers.
    while (lValor.endsWith(QLatin1Char('/')))
        lValor.chop(1);
    return lValor;
}

QString uTOtr_MainController::CodigoMenu(const QString &pModulo)
{
    return CodigoModulo(pModulo);
}

QString uTOtr_MainController::GetLinkAjudaTela(const QString &pClasse, const QString &pProduto)
{
    // Gives null when no row fits both the screen and the edition; the fallback below depends on
    // telling that apart from a found path.
    const auto lProcurar = [&pClasse](const QString &AProduto) {
        const char *lCaminho = nullptr;
        for (const TAjudaTela &r : kAjudaTelas)  // the last matching row wins
            if (pClasse == QLatin1String(r.Classe) && AProduto == QLatin1String(r.Produto))
                lCaminho = r.Caminho;
        return lCaminho;
    };
    // The requested edition has priority. TfCad_UsuarioSenha asked for "Zelnar" gets the page
    // under configuracoes; asked for an edition without rows, it gets the server's page.
    const char *lCaminho = lProcurar(pProduto);
    if (!lCaminho)
        lCaminho = lProcurar(QString::fromLatin1(kProdutoServidor));
    // An empty result means that the screen has no page, whatever address is configured.
    if (!lCaminho)
        return {};
    // The three parts fit without further checks: with "host/" configured, TfMain of "Zelnar"
    // gives "host", then "/manual-do-sistema/", then "?print=zelnar".
    return Endereco("URL_MANUAL") + QLatin1String(lCaminho) + QStringLiteral("?print=zelnar");
}

// Expects the component name from the menu row, not the caption, and compares it with case.
bool uTOtr_MainController::EntradaDisponivel(const QString &pNome)
{
    // Entries handled by name are offered only where they can do their work: the
    // operator never meets an internal error for something not set up or not built.
    if (pNome == QLatin1String("Mn_NFeConsultaServicoSC"))
        return !DadosGerais->CertificadoPATH().trimmed().isEmpty();
    if (pNome == QLatin1String("Mn_TransfereLayout"))
        return !GetConfiguracaoOculta("MODELO_DB_ENDERECO").trimmed().isEmpty();  // and its screen registered
    // There is no built-in manual address, so the entry is unavailable until the installation
    // configures one.
    if (pNome == QLatin1String("Mn_AjudaManual"))
        return !Endereco("URL_MANUAL").isEmpty();
    // Like the manual, support depends on a configured address alone.
    if (pNome == QLatin1String("Mn_AjudaSuporteTecnico"))
        return !Endereco("URL_SUPORTE").isEmpty();
    // Names not tested above count as available, Mn_ImpressoraPadrao among them. A new entry
    // without a screen class that depends on a setting needs its own test before this line.
    return true;
}
