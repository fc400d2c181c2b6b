/*
 * Gives registration and product code its fixed sets of choices: kinds of party, look-up targets,
 * fiscal settings, variant-grid options and product search filters. There is no logic here; a
 * ZELNAR_ENUM entry names a type and then its values, numbered from 0 in the order written. Zero
 * has no common meaning: it is "none" in TControlaItens, "all" in TProdutoEstoque and a real
 * party, TpCad_Empresa, in TTipoCadastro. Read a stored number only through its own type.
 */
#pragma once
#include "TEnumTraits.h"

// Enumerations of parties, registry settings and products.
// Ordinals are stored data: values are only ever appended, never reordered.

ZELNAR_ENUM(TTipoCadastro,
    TpCad_Empresa, TpCad_Cliente, TpCad_Fornecedor, TpCad_Transportadora, TpCad_Contabilidade,
    TpCad_Vendedor, TpCad_Funcionario, TpCad_Representante);
// Not interchangeable with TTipoCadastro by a cast: TpCad_Cliente is 1 but TpLk_Cliente is 3. The
// shift of two holds only up to Vendedor (5 and 7); TpCad_Funcionario is 6 while TpLk_Funcionario
// is 32. Layout values run from 8 to 30, but TpLk_LayoutComandas is 39, so a range test would miss
// it.
ZELNAR_ENUM(TTipoLookup,
    TpLk_Generico, TpLk_NotaFiscal, TpLk_Empresa, TpLk_Cliente, TpLk_Fornecedor,
    TpLk_Transportadora, TpLk_Contabilidade, TpLk_Vendedor, TpLk_LayoutNotaFiscal,
    TpLk_LayoutPedido, TpLk_LayoutMiniImpressora, TpLk_LayoutAutenticacao, TpLk_LayoutDuplicata,
    TpLk_LayoutPacoteEntregaRecibo, TpLk_LayoutPedidoEntrega, TpLk_LayoutPedidoConferencia,
    TpLk_LayoutEtiqueta, TpLk_LayoutEtiquetaNFE, TpLk_LayoutMovimentacaoCaixa,
    TpLk_LayoutSangriaSuprimento, TpLk_LayoutProcessoVendaSeparacao,
    TpLk_LayoutProcessoVendaConfDevolucao, TpLk_LayoutOrdemServico, TpLk_LayoutZelnarMobile,
    TpLk_LayoutListaEscolar, TpLk_LayoutListaCasamento, TpLk_LayoutMiniImpressoraOS,
    TpLk_LayoutFrete, TpLk_LayoutDevolucaoCompra, TpLk_LayoutMovimentacaoCaixaMobile,
    TpLk_LayoutKiosk, TpLk_CentroCusto, TpLk_Funcionario, TpLk_Servico, TpLk_NotaServico,
    TpLk_Representante, TpLk_ServicoLista, TpLk_Sistema, TpLK_PedidoCadastro, TpLk_LayoutComandas,
    TpLk_Colaborador, TpLk_MateraConta, TpLk_ContaReceber, TpLk_ContaPagar, TpLk_MateraTaxa);
ZELNAR_ENUM(TCadProdDesejoAviso,
    TCdPrdDsjAv_NaoAvisado, TCdPrdDsjAv_AvisadoEmail, TCdPrdDsjAv_AvisadoTelefone);
ZELNAR_ENUM(TCadastroAgendaStatus, CadAgeSt_Programado, CadAgeSt_Realizado, CadAgeSt_Cancelado);
ZELNAR_ENUM(TCadRegimeApuracaoICMS,
    CadRegICMS_Nenhum, CadRegICMS_RPA, CadRegICMS_SIMPLES_NACIONAL, CadRegICMS_LucroReal,
    CadRegICMS_Mei);
ZELNAR_ENUM(TCadFiscalPerfil, CadFsPerfil_A, CadFsPerfil_B, CadFsPerfil_C);
ZELNAR_ENUM(TCadFiscalTipoAtividade,
    CadFsTipoAt_Industrial, CadFsTipoAt_PrestServic, CadFsTipoAt_Atvd_Comerc,
    CadFsTipoAt_Atvd_Financeira, CadFsTipoAt_Atvd_Imobiliaria, CadFsTipoAt_Outros);
ZELNAR_ENUM(TRevisaCadastro, TRevCad_Nao, TRevCad_AoAdicionarCliente, TRevCad_AoBaixarPedido);
ZELNAR_ENUM(TFiltraFornPrincipal, TFltrFrnPrncpl_Todos, TFltrFrnPrncpl_SomentePrincipal);
ZELNAR_ENUM(TNegativacaoTipo, NegTp_Negativacao, NegTp_Reativacao);
ZELNAR_ENUM(TVlrLimiteVendasTipo,
    VlrLimiteVenda_Nenhum, VlrLimiteVenda_Mensal, VlrLimiteVenda_Acumulativo);
ZELNAR_ENUM(TGrupoFiscal, tNaoIncluir, tCopiarGrupoFiscal, tValorPadrao);
ZELNAR_ENUM(TBaseLegalDestino, BsLglDest_Interno, BsLglDest_Interestadual, BsLglDest_Antecipacao);

ZELNAR_ENUM(TTipoProduto, TpProd_Produto, TpProd_ProdutoGrade);
ZELNAR_ENUM(TProdutoGradeTipo, TPrgTp_Completo, TPrgTp_Dinamico);
// TPrgImg_Produto is 2, whereas the Produto values of TProdutoGradeEZelnar and TProdutoGradePeso
// are 1.
ZELNAR_ENUM(TProdutoGradeImagem, TPrgImg_Cor, TPrgImg_Grade, TPrgImg_Produto);
ZELNAR_ENUM(TProdutoGradeEZelnar, TPrgEZl_Grade, TPrgEZl_Produto);
ZELNAR_ENUM(TProdutoGradePeso, TPrgPs_Grade, TPrgPs_Produto, TPrgPs_Tamanho);
// Yes is 0 here, so a plain truth test on the ordinal reads backwards.
ZELNAR_ENUM(TProdutoGradeExibirEstoque, TPrgEE_Sim, TPrgEE_Nao);
// Each Auto value lies two above its plain one: NroSerie 1 and 3, NroLote 2 and 4. A test for
// serial numbers must name both.
ZELNAR_ENUM(TControlaItens,
    TCI_Nenhum, TCI_NroSerie, TCI_NroLote, TCI_NroSerieAuto, TCI_NroLoteAuto);
ZELNAR_ENUM(TOrdemProducaoCalculoPerda, TOpCp_SomaPercentualPerda, TOpCp_NaoSomaPercentual);
// Zero defers to the product; the value for no control is 1.
ZELNAR_ENUM(TProdutoSubstitutoStatus,
    TPrSbSt_PorProduto, TPrSbSt_NaoControla, TPrSbSt_ControlaStatus);
ZELNAR_ENUM(TDigitaCodigo,
    TCodigoBarra, TReferencia, TId, TCodigoBarra_Referencia, TReferencia_CodigoBarra);
ZELNAR_ENUM(TTipoRefeicaoGourmet,
    TTpRfGrm_Refeicao, TTpRfGrm_Montagem, TTpRfGrm_Grade, TTpRfGrm_Pizza);
ZELNAR_ENUM(TPizzaValor, TMaior, TDivideValor);
ZELNAR_ENUM(TProdutoConsultaOrdem,
    CnsProOrdem_Descricao, CnsProOrdem_ID, CnsProOrdem_CodBarra, cnsProOrdem_Referencia,
    CnsProOrdem_MenorPreco, CnsProOrdem_MaiorPreco);
ZELNAR_ENUM(TProdutoOrigem, PrOr_Todos, PrOr_Geral, PrOr_ECommerce);
// The Calc values repeat the first three in the same order, three higher: SomentePositivos is 1,
// SomentePositivosCalc 4.
ZELNAR_ENUM(TProdutoEstoque,
    PrEst_Todos, PrEst_SomentePositivos, PrEst_SomenteNegativos, PrEst_TodosCalc,
    PrEst_SomentePositivosCalc, PrEst_SomenteNegativosCalc);
ZELNAR_ENUM(TKitProduto,
    TKtPrdt_Todos, TKtPrdt_ProdutoPrincipal, TKtPrdt_ProdutoPertencente, TKtPrdt_TodosExcetoPrincipal,
    TKtPrdt_NaoPertencente);
