/*
 * Holds the permission catalogue and the exempt screens as two lists, each built on its first use
 * and kept until the program ends. LocalizarModulo scans the catalogue by exact key and hands out
 * pointers into it, while ModuloExcecao consults only the exempt names. The lists are independent:
 * TfRel_VisualizadorDinamico is in both, and TfOtr_SQLDML is only exempt.
 */
#include "uT_ModulosSistema.h"

QStringList TSysModulo::Referentes() const
{
    const QString lTexto = QString::fromUtf8(REFERENTE);
    // Splitting an empty string would give a list with one empty item, so no referents is handled
    // apart. The trailing comma of Modulo_FuncVendedorPedido makes seven items, six names and an
    // empty one, which callers must expect.
    return lTexto.isEmpty() ? QStringList() : lTexto.split(QLatin1Char(','));
}

const std::vector<TSysModulo> &ModulosSistema()
{
    // The vector stores copies of the header's constants, so a new constant has to be added here
    // too or LocalizarModulo will not find it. The order differs in places from the header's and
    // is the one callers see.
    static const std::vector<TSysModulo> lModulos = {
        Modulo_TfOtr_MinhaAgenda,
        Modulo_ZELNARNFE_EXE,
        Modulo_FuncLiberaVendaSemEstoqueComPermissao,
        Modulo_TfCad_PedidoSituacao,
        Modulo_TfCns_FaturaZelnar,
        Modulo_FuncAprovacaoClienteIncluirClienteBloqueadoNoMovim,
        Modulo_TfCfg_TipoPedido,
        Modulo_TfCad_TabelaPreco,
        Modulo_TfCfg_Permissoes,
        Modulo_TfCfg_PermissoesPerfil,
        Modulo_TfCfg_ParametrosPorEmpresa,
        Modulo_TfCfg_Parametro,
        Modulo_TfCad_ProdutoFiscalGrupo,
        Modulo_TfCad_Unidade,
        Modulo_TfCad_FaturaPrazo,
        Modulo_FuncOrcamentoToVendaAcaoIgnorarContinuar,
        Modulo_TfCad_Produto,
        Modulo_TfCad_Usuario,
        Modulo_TfCad_UsuarioPerfil,
        Modulo_TfCad_Funcionario,
        Modulo_TfCad_UsuarioSenha,
        Modulo_TfCad_Email,
        Modulo_FuncLimiteVenda,
        Modulo_FuncCadastroClienteVendedor,
        Modulo_FuncConvPedVendaToOrcamento,
        Modulo_FuncVendedorPedido,
        Modulo_FuncBaixarPedido,
        Modulo_FuncTrocaTabelaPreco,
        Modulo_FuncCancelarBaixaVenda,
        Modulo_FuncGerarNotaFiscal,
        Modulo_TfCfg_CoresSistema,
        Modulo_FuncDescontoAcima,
        Modulo_TfCad_Empresa,
        Modulo_FuncPedidoVia,
        Modulo_GFuncCadastroSemValidacao,
        Modulo_FuncExcluirPedidoVenda,
        Modulo_TfCad_Cliente,
        Modulo_TfCad_Fornecedor,
        Modulo_TfCad_Contabilidade,
        Modulo_TfCad_ICMS,
        Modulo_TfCad_ReformaTributaria,
        Modulo_TfCad_CFOP,
        Modulo_TfMov_VendaPedido,
        Modulo_TfMov_NotaFiscal,
        Modulo_TfMov_NotaFiscalNFe,
        Modulo_TfSel_NotaFiscalCancelar,
        Modulo_TfOtr_NotaFiscalCancelarSubs,
        Modulo_TfMov_NotaFiscalCorrecao,
        Modulo_TfMov_NotaFiscalEletronicaInutilizacao,
        Modulo_TfSel_NotaFiscalEletronicaSendEmail,
        Modulo_TfOtr_NfeManifestacaoDestinatario,
        Modulo_TfSel_NotaFiscalEletronicaContingencia,
        Modulo_TfRel_CadCliente,
        Modulo_TfRel_CadFornecedor,
        Modulo_TfRel_EstoqueTabelaPreco,
        Modulo_TfRel_VendasGeral,
        Modulo_TfRel_VendasProduto,
        Modulo_TfRel_NotaFiscal,
        Modulo_TfRel_NFHistoricoProduto,
        Modulo_TfRel_ProdutoComImpostoVenda,
        Modulo_TfCad_CadastroSimplesNacionalICMS,
        Modulo_TfCad_FCP,
        Modulo_TfCad_UnidadeFiscal,
        Modulo_TfOtr_CopiaNotaFiscal,
        Modulo_TfCad_Transportadora,
        Modulo_TfImp_NotaFiscalCompraDevolucao,
        Modulo_TfOtr_NfeXMLImpEmitente,
        Modulo_TfOtr_NotaFiscalEletronicaConsultaServico,
        Modulo_FuncPermiteAltSituacaoPed,
        Modulo_FuncVendeAbaixoMinimo,
        Modulo_FuncVendImpressaoBoleto,
        Modulo_TfOtr_AtualizacaoLoteInfoFiscal,
        Modulo_TfOtr_AtualizacaoLoteClassificacaoFiscal,
        Modulo_TfCad_ReducaoICMSST,
        Modulo_TfOtr_PainelAviso,
        Modulo_TfCns_NotificacaoRecebida,
        Modulo_TfMov_DevolucaoVendaPropria,
        Modulo_TfRel_VisualizadorDinamico,
        Modulo_Func_ManipulaCampos,
        Modulo_TfCad_ContaCorrenteBoleto,
        Modulo_TfRel_BoletoModelo,
        Modulo_TfCad_ContaCorrente,
        Modulo_TfSel_CtaReceberGerarBoleto,
        Modulo_TfMov_NotaFiscalConsumidorMod65,
        Modulo_TfMov_NotaFiscalCupomFiscalMod59,
        Modulo_TfMov_NotaFiscalECFMod2D,
        Modulo_TfSel_ContaBoletoInstrucao,
    };
    return lModulos;
}

const QStringList &ModulosExcecoes()
{
    // Whole names are compared, not prefixes, so TfRel_Visualizador does not cover its two longer
    // variants and each has a line of its own.
    static const QStringList lExcecoes = {
        QStringLiteral("TfRel_Visualizador"),
        QStringLiteral("TfRel_VisualizadorDinamico"),
        QStringLiteral("TfRel_VisualizadorDinamicoBackground"),
        QStringLiteral("Tf_Navegador"),
        QStringLiteral("TfOtr_SQLDML"),
    };
    return lExcecoes;
}

const TSysModulo *LocalizarModulo(const QString &pModulo)
{
    // A linear scan that returns the first match. The pointer stays valid until the program ends,
    // but it points to the list's copy: compare entries by MODULO, not by address against a
    // Modulo_ constant.
    for (const TSysModulo &lModulo : ModulosSistema())
        if (lModulo.Modulo() == pModulo)
            return &lModulo;
    return nullptr;
}

bool ModuloExcecao(const QString &pClasse)
{
    // Case is ignored here but not in LocalizarModulo: "tfotr_sqldml" is exempt, while
    // "tfcad_produto" finds no catalogue entry.
    return ModulosExcecoes().contains(pClasse, Qt::CaseInsensitive);
}
