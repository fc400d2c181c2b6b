/*
 * Drives the real desktop search form through the catalogue, one parameterised test case per entry
 * of kCatalogo. Calling the entry's lookup reaches the interceptor with the finished description;
 * there the test builds a form from it, searches, tries the filters and the column titles, rolls
 * back and answers with an empty value, so the lookup ends as if the operator had left. Steps that
 * throw are collected as text instead of ending the case, so one run shows all the broken parts of
 * a lookup. The rows found are not checked, just that the statements and field names hold against
 * the schema.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>

#include "BaseConsulta.h"
#include "TAbsTransaction.h"
#include "TDataSet.h"
#include "consulta/bPZ_Consulta.h"
#include "consulta/bPZ_ConsultaComum.h"
#include "consulta/forms/ifCns_Generica.h"

// Every lookup of the register catalogue on the schema: its search opens, each
// filter option searches with a value of its kind (a quote in the texts), each
// column title orders, and every column shown and the key exist in the result.

namespace {

// One lookup call and the name it is reported under. The name becomes part of the test's name, so
// it must be unique in the table and hold nothing but letters, digits and underscores. The call
// drops the lookup's return value, since the test looks at the search and not at its answer.
struct CasoCatalogo {
    const char *nome;
    std::function<void()> lookup;
};

// A new lookup needs an entry here to be covered. Some lookups appear more than once to try
// different arguments, as with supplier 12 against supplier 0, or EmpresaUnificada(3) against
// EmpresaUnificada(0). A condition is written with the aliases of the lookup's own statement, such
// as Pr.ID or CadCta.ID, and the search fails to open if they do not match. The IDs passed need
// not exist, because a search with no rows passes as well.
const CasoCatalogo kCatalogo[] = {
    // Products and stock, common lookups.
    {"comum_produto_codigo_barra", [] { TPZ_ConsultaComum::ProdutoCodigoBarraSemPreco(); }},
    {"comum_produto_codigo_barra_condicao", [] { TPZ_ConsultaComum::ProdutoCodigoBarraSemPreco("TIPO <> 1"); }},
    {"comum_produto_menor_codigo_barra", [] { TPZ_ConsultaComum::ProdutoCodigoBarraSemPrecoMenorCodigoBarra("Pr.ID > 0"); }},
    {"comum_produto_por_fornecedor", [] { TPZ_ConsultaComum::ProdutoCodigoBarraSemPrecoPorFornecedor(12); }},
    {"comum_produto_todos_fornecedores", [] { TPZ_ConsultaComum::ProdutoCodigoBarraSemPrecoPorFornecedor(0); }},
    {"comum_produto_referencia", [] { TPZ_ConsultaComum::ProdutoReferenciaSemPreco("TIPO <> 1"); }},
    {"comum_produto_id", [] { TPZ_ConsultaComum::ProdutoIDSemPreco(); }},
    {"comum_servico_grupo", [] { TPZ_ConsultaComum::ProdutoServicoGrupo(); }},
    {"comum_produto_lote", [] { TPZ_ConsultaComum::ProdutoLote(); }},
    {"comum_pedido_promocao", [] { TPZ_ConsultaComum::PedidoPromocao(); }},
    {"comum_estoque_unificado", [] { TPZ_ConsultaComum::EstoqueUnificado(1); }},
    {"comum_empresa_unificada", [] { TPZ_ConsultaComum::EmpresaUnificada(0); }},
    {"comum_empresa_unificada_grupo", [] { TPZ_ConsultaComum::EmpresaUnificada(3); }},
    {"comum_historico_lote_preco", [] { TPZ_ConsultaComum::HistoricoLotePreco(QString(), QString()); }},
    {"comum_historico_lote_preco_tabelas", [] { TPZ_ConsultaComum::HistoricoLotePrecoTabelas(QString(), "X"); }},
    // Fiscal tables and invoices, common lookups.
    {"comum_cnae", [] { TPZ_ConsultaComum::CNAE(); }},
    {"comum_classificacao_fiscal", [] { TPZ_ConsultaComum::ClassificacaoFiscal(); }},
    {"comum_classificacao_fiscal_codigo", [] { TPZ_ConsultaComum::ClassificacaoFiscalResultClass(255); }},
    {"comum_classificacao_revogada", [] { TPZ_ConsultaComum::ClassificacaoFiscalResultClass(TNCM_Status_Revogado); }},
    {"comum_classificacao_sem_similar", [] { TPZ_ConsultaComum::ClassificacaoFiscalSemSimilarNasc(123, "ID > 0"); }},
    {"comum_observacao_fiscal", [] { TPZ_ConsultaComum::ObservacaoFiscal(); }},
    {"comum_produto_fiscal_grupo", [] { TPZ_ConsultaComum::ProdutoFiscalGrupo(); }},
    {"comum_tipo_servico", [] { TPZ_ConsultaComum::TipoServico(); }},
    {"comum_lista_servico", [] { TPZ_ConsultaComum::ListaServico(); }},
    {"comum_nota_fiscal_item", [] { TPZ_ConsultaComum::NotaFiscalItem("NtIt.FK_NOTA_FISCAL = 1"); }},
    {"comum_nota_fiscal", [] { TPZ_ConsultaComum::NotaFiscalVariant(QString(), "CHAVE_ACESSO", true, true); }},
    {"comum_nota_fiscal_copia", [] { TPZ_ConsultaComum::NotaFiscalCopia(QString(), "ID"); }},
    // Addresses, finance, layouts, common lookups.
    {"comum_municipios", [] { TPZ_ConsultaComum::Municipios(QString(), true, "UF, MUNICIPIO"); }},
    {"comum_paises", [] { TPZ_ConsultaComum::Paises(); }},
    {"comum_conta_corrente", [] { TPZ_ConsultaComum::ContaCorrente(5, {CCTp_Banco, CCTp_Caixa}, false, true, true); }},
    {"comum_config_pix", [] { TPZ_ConsultaComum::ConfigPix("pix.ID > 0"); }},
    {"comum_configuracao_pix", [] { TPZ_ConsultaComum::ConfiguracaoPix(4); }},
    {"comum_talao_cheque", [] { TPZ_ConsultaComum::TalaoCheque(QString(), true, true); }},
    {"comum_layout_tipo", [] { TPZ_ConsultaComum::LayOut(LyTp_Etiqueta); }},
    {"comum_email", [] { TPZ_ConsultaComum::EMail(); }},
    // Time clock and small registers, common lookups.
    {"comum_funcionario_banco_horas", [] { TPZ_ConsultaComum::FuncionarioBancoHoras("Hor.ID is null"); }},
    {"comum_horario_rep", [] { TPZ_ConsultaComum::HorarioREP(); }},
    {"comum_relogio_rep", [] { TPZ_ConsultaComum::RelogioREP(); }},
    {"comum_usuario_rep", [] { TPZ_ConsultaComum::UsuarioREP(); }},
    {"comum_hextra_rep", [] { TPZ_ConsultaComum::HExtraREP(); }},
    {"comum_departamento", [] { TPZ_ConsultaComum::Departamento(); }},
    {"comum_funcao", [] { TPZ_ConsultaComum::Funcao(); }},
    {"comum_documento", [] { TPZ_ConsultaComum::Documento(); }},
    {"comum_base_origem", [] { TPZ_ConsultaComum::BaseOrigem(); }},
    // Order types, payments, delivery and point of sale.
    {"tipo_pedido", [] { TPZ_Consulta::TipoPedido(QString(), true, true); }},
    {"tipo_pedido_tipos", [] { TPZ_Consulta::TipoPedido(QList<TTipoPedidoTipo>{TpPedTp_Venda, TpPedTp_DevVenda}, "TpPed.ID > 0", true); }},
    {"tipo_pagamento", [] { TPZ_Consulta::TipoPagamento(QString(), true, true); }},
    {"fatura_prazo", [] { TPZ_Consulta::FaturaPrazo("TIPO = 0"); }},
    {"tipo_entrega", [] { TPZ_Consulta::TipoEntrega(); }},
    {"credenciadora", [] { TPZ_Consulta::Credenciadora(); }},
    {"codigo_credenciadora", [] { TPZ_Consulta::CodigoCredenciadora(); }},
    {"maquina_pos", [] { TPZ_Consulta::MaquinaPOS(); }},
    {"mesa", [] { TPZ_Consulta::Mesa(); }},
    {"conta_tef", [] { TPZ_Consulta::ContaTEF(); }},
    {"vale_presente", [] { TPZ_Consulta::ValePresente(); }},
    // Finance and integration settings.
    {"conta", [] { TPZ_Consulta::Conta(CtaOr_CtaPagar, "CT.DOCUMENTO is not null"); }},
    {"conta_geral", [] { TPZ_Consulta::ContaGeral(); }},
    {"conta_corrente", [] { TPZ_Consulta::ContaCorrente(CCTp_Caixa); }},
    {"conta_corrente_boleto", [] { TPZ_Consulta::ContaCorrenteBoleto(4); }},
    {"operacao_financeira", [] { TPZ_Consulta::OperacaoFinanceira(); }},
    {"bancos", [] { TPZ_Consulta::Bancos(); }},
    {"moeda", [] { TPZ_Consulta::Moeda(); }},
    {"configuracao_whatsapp", [] { TPZ_Consulta::ConfiguracaoWhatsApp(); }},
    {"configuracao_token_mobile", [] { TPZ_Consulta::ConfiguracaoTokenMobile(); }},
    {"financeiro", [] { TPZ_Consulta::Financeiro(); }},
    {"financeiro_alt", [] { TPZ_Consulta::FinanceiroAlt("FIN.VALOR > 0"); }},
    {"cheques", [] { TPZ_Consulta::Cheques(); }},
    {"cheque_estornado", [] { TPZ_Consulta::ChequeEstornado(); }},
    {"layout_dinamico", [] { TPZ_Consulta::LayoutDinamico(); }},
    {"layout_html", [] { TPZ_Consulta::LayoutHTML(); }},
    {"relatorio_dinamico", [] { TPZ_Consulta::RelatorioDinamico(); }},
    {"impressora_cozinha", [] { TPZ_Consulta::ImpressoraCozinha(); }},
    {"impressora_cozinha_config", [] { TPZ_Consulta::ImpressoraCozinhaConfig(); }},
    {"impressora_cozinha_caminho", [] { TPZ_Consulta::ImpressoraCozinhaString(); }},
    {"fila_doc_fiscal_config", [] { TPZ_Consulta::FilaDocFiscalConfig(1); }},
    // Fiscal tables, tax reform and fiscal movement.
    {"cfop", [] { TPZ_Consulta::CFOP(); }},
    {"cfop_codigo", [] { TPZ_Consulta::CFOP_Codigo("Cf.ID > 0"); }},
    {"operacao_st", [] { TPZ_Consulta::Operacao_ST(); }},
    {"operacao_st_base_legal", [] { TPZ_Consulta::Operacao_ST("CF.ID = 1", true); }},
    {"operacao_base_legal", [] { TPZ_Consulta::OperacaoBaseLegal(); }},
    {"base_legal", [] { TPZ_Consulta::BaseLegal(); }},
    {"base_legal_descricao", [] { TPZ_Consulta::BaseLegalDescricao(); }},
    {"situacao_tributaria", [] { TPZ_Consulta::SituacaoTributaria(); }},
    {"sped_0500", [] { TPZ_Consulta::SPED_0500(); }},
    {"icms", [] { TPZ_Consulta::ICMS(); }},
    {"enquadramento_ipi", [] { TPZ_Consulta::EnquadramentoIPI(); }},
    {"classificacao_fiscal", [] { TPZ_Consulta::ClassificacaoFiscal(); }},
    {"classificacao_fiscal_ipi", [] { TPZ_Consulta::ClassificacaoFiscalIpi(1); }},
    {"classificacao_fiscal_codigo", [] { TPZ_Consulta::ClassificacaoFiscalResultClass(); }},
    {"cest", [] { TPZ_Consulta::CEST(0); }},
    {"cest_classificacao", [] { TPZ_Consulta::CEST(7, "NCM"); }},
    {"registro_c112_itens", [] { TPZ_Consulta::RegistroC112Itens(QString(), "FK_SPED_C112"); }},
    {"nota_item_credito_simples", [] { TPZ_Consulta::NotaItemCreditoSimples(); }},
    {"fcp", [] { TPZ_Consulta::FCP(); }},
    {"rtc_lista_servico_nacional", [] { TPZ_Consulta::RTCListaServicoNacional(); }},
    {"lista_servico_municipal", [] { TPZ_Consulta::ListaServicoMunicipal(); }},
    {"lista_servico_nacional", [] { TPZ_Consulta::ListaServicoNacional(); }},
    {"combustivel_anp", [] { TPZ_Consulta::CodigoCombustivelANP("CODIGO"); }},
    {"rtc_cclasstrib", [] { TPZ_Consulta::RTC_cClassTrib("000"); }},
    {"rtc_cst", [] { TPZ_Consulta::RTC_CST("000001"); }},
    {"movimentacao_comercio", [] { TPZ_Consulta::MovimentacaoFiscalProdutoComercioMensal(1, 1, 5, 2024); }},
    {"movimentacao_industria", [] { TPZ_Consulta::MovimentacaoFiscalProdutoIndustriaMensal(0, 1, 5, 2024); }},
    // Products, their attributes and stock.
    {"produto_referencia", [] { TPZ_Consulta::ProdutoReferenciaSemPreco(); }},
    {"produto_referencia_fornecedor", [] { TPZ_Consulta::ProdutoReferenciaSemPrecoPorFornecedor(12); }},
    {"produto_codigo_barra_todos", [] { TPZ_Consulta::ProdutoCodigoBarraTodos(1, "Pr.ID > 0"); }},
    {"produto_codigo_barra_simples", [] { TPZ_Consulta::ProdutoCodigoBarraTodosSimples(); }},
    {"produto_balanca", [] { TPZ_Consulta::ProdutoBalancaTodos(1); }},
    {"produto_colecao", [] { TPZ_Consulta::ProdutoColecao(); }},
    {"produto_ezelnar", [] { TPZ_Consulta::ProdutoEZelnar(); }},
    {"produto_reducao_st", [] { TPZ_Consulta::ProdutoFiscalReducaoST(); }},
    {"produto_marca", [] { TPZ_Consulta::Marca(); }},
    {"produto_cor", [] { TPZ_Consulta::ProdutoCor(); }},
    {"produto_tamanho", [] { TPZ_Consulta::ProdutoTamanho(); }},
    {"especificacoes", [] { TPZ_Consulta::Especificacoes(); }},
    {"produto_grupo", [] { TPZ_Consulta::ProdutoGrupo(); }},
    {"produto_subgrupo", [] { TPZ_Consulta::ProdutoSubgrupo(); }},
    {"produto_grade", [] { TPZ_Consulta::ProdutoGrade(); }},
    {"produto_grade_template", [] { TPZ_Consulta::ProdutoGradeTemplate(); }},
    {"produto_unidade", [] { TPZ_Consulta::ProdutoUnidade(); }},
    {"produto_unidade_sigla", [] { TPZ_Consulta::ProdutoUnidadeSigla(); }},
    {"produto_unidade_conversao", [] { TPZ_Consulta::ProdutoUnidadeConversaoSigla(1); }},
    {"produto_setor", [] { TPZ_Consulta::ProdutoSetor(); }},
    {"produto_setor_sigla", [] { TPZ_Consulta::ProdutoSetorSigla(); }},
    {"dpto_estoque_compra", [] { TPZ_Consulta::DptoEstoqueCompra(); }},
    {"meta_descricao", [] { TPZ_Consulta::MetaDescricao(); }},
    {"materia_prima", [] { TPZ_Consulta::MateriaPrima("op.ID = 1"); }},
    {"grupo_estoque", [] { TPZ_Consulta::GrupoEstoque(); }},
    {"reposicao", [] { TPZ_Consulta::Reposicao("Reposições", "Emp.ID = 1", true); }},
    {"repositorio_parametro", [] { TPZ_Consulta::RepositorioParametro(QString(), "ID"); }},
    {"balanca_eletronica", [] { TPZ_Consulta::BalancaEletronica(); }},
    {"montadora", [] { TPZ_Consulta::Montadora(); }},
    {"funcao", [] { TPZ_Consulta::Funcao(); }},
    {"status_cliente", [] { TPZ_Consulta::StatusCliente(); }},
    {"setor", [] { TPZ_Consulta::Setor(); }},
    {"vasilhame", [] { TPZ_Consulta::Vasilhame("PL.ID > 0"); }},
    {"mp_grupo_bases", [] { TPZ_Consulta::MPGrupoBases(); }},
    {"apuracao", [] { TPZ_Consulta::Apuracao(); }},
    {"transportadora_placa", [] { TPZ_Consulta::TransportadoraPlaca("Trans.ID = 11"); }},
    {"pedido_compra_preco_lote", [] { TPZ_Consulta::PedidoCompraPrecoEmLote(); }},
    {"itens_garantia_venda", [] { TPZ_Consulta::ItensGarantiaVenda(1); }},
    {"justificativa", [] { TPZ_Consulta::Justificativa(); }},
    // Registers, users, accounts and notes.
    {"tabela_preco", [] { TPZ_Consulta::TabelaPreco(); }},
    {"tabela_preco_sem_filtro", [] { TPZ_Consulta::TabelaPrecoSemFiltro(); }},
    {"historico_lote_preco", [] { TPZ_Consulta::HistoricoLotePreco(); }},
    {"historico_lote_preco_tabelas", [] { TPZ_Consulta::HistoricoLotePrecoTabelas(); }},
    {"escola", [] { TPZ_Consulta::Escola(); }},
    {"escola_lista", [] { TPZ_Consulta::EscolaLista("l.ANO > 2000"); }},
    {"departamento", [] { TPZ_Consulta::Departamento(QString()); }},
    {"parametros_frete_servico", [] { TPZ_Consulta::ParametrosFreteServico(); }},
    {"parametros_frete_transp", [] { TPZ_Consulta::ParametrosFreteTransp(); }},
    {"terminal", [] { TPZ_Consulta::Terminal(); }},
    {"terminal_numero", [] { TPZ_Consulta::TerminalNumero(); }},
    {"template_email", [] { TPZ_Consulta::TemplateEmail(); }},
    {"template_whatsapp", [] { TPZ_Consulta::TemplateWhatsApp(); }},
    {"usuario", [] { TPZ_Consulta::Usuario(); }},
    {"usuario_funcao", [] { TPZ_Consulta::UsuarioFuncao("Fnc.FK_DEPARTAMENTO = 1"); }},
    {"usuario_funcionario", [] { TPZ_Consulta::UsuarioFuncionario(); }},
    {"usuario_programador", [] { TPZ_Consulta::UsuarioProgramador(); }},
    {"usuario_tester", [] { TPZ_Consulta::UsuarioTester("USU.ID > 0"); }},
    {"usuario_suporte", [] { TPZ_Consulta::UsuarioSuporte(); }},
    {"perfil_usuario", [] { TPZ_Consulta::PerfilUsuario(); }},
    {"nota_fiscal_id", [] { TPZ_Consulta::NotaFiscalID(); }},
    {"nota_fiscal_numero", [] { TPZ_Consulta::NotaFiscal(); }},
    {"nota_fiscal_itens", [] { TPZ_Consulta::NotaFiscalItem(1); }},
    {"cad_contas", [] { TPZ_Consulta::CadContas(CadCta_ContaContabil); }},
    {"cad_contas_item", [] { TPZ_Consulta::CadContasItem(CadCta_CentroCusto, "CadCta.ID > 0"); }},
    {"cad_contas_item_codigo", [] { TPZ_Consulta::CadContasItemCtsApagar(CadCta_ContaContabil); }},
    {"centro_custo", [] { TPZ_Consulta::CentroCusto(); }},
    {"observacao", [] { TPZ_Consulta::Observacao("TIPO = 1", true); }},
    {"observacao_id", [] { TPZ_Consulta::ObservacaoID(); }},
    {"empresa_grupo", [] { TPZ_Consulta::EmpresaGrupo(); }},
    {"empresa_grupo_zelnar", [] { TPZ_Consulta::EmpresaGrupoZelnar("CadG.ID > 0"); }},
    {"estado", [] { TPZ_Consulta::Estado(); }},
    {"cidade", [] { TPZ_Consulta::Cidade(QString(), "Cidades"); }},
    {"ramo_atividade", [] { TPZ_Consulta::RamoAtividade(); }},
    {"fornecedor_todos", [] { TPZ_Consulta::FornecedorTodos("Cad.STATUS = 1"); }},
    {"fornecedor_por_produto", [] { TPZ_Consulta::FornecedorPorProduto(1); }},
    {"ftp", [] { TPZ_Consulta::FTP(); }},
    {"sistema", [] { TPZ_Consulta::Sistema(); }},
    // Till, devices, regions, time clock and staff.
    {"caixa", [] { TPZ_Consulta::Caixa(1, 2, EncodeDate(2024, 5, 1), EncodeDate(2024, 5, 2)); }},
    {"caixa_gourmet", [] { TPZ_Consulta::CaixaGourmet(0, 0, EncodeDate(2024, 5, 1), EncodeDate(2024, 5, 2)); }},
    {"sat_equipamento", [] { TPZ_Consulta::SatEquipamento("SAT.ID > 0"); }},
    {"mfe_equipamento", [] { TPZ_Consulta::MfeEquipamento(); }},
    {"servidor_replicador", [] { TPZ_Consulta::ServidorReplicador(TTpRep_Web); }},
    {"serie", [] { TPZ_Consulta::Serie(); }},
    {"cartao", [] { TPZ_Consulta::Cartao(true, " and c.ID > 0"); }},
    {"agenda_categoria", [] { TPZ_Consulta::AgendaCategoria(); }},
    {"os_situacao", [] { TPZ_Consulta::OS_Situacao(); }},
    {"os_classificacao", [] { TPZ_Consulta::OS_Classificacao(); }},
    {"classificacao_cliente", [] { TPZ_Consulta::ClassificacaoCliente(); }},
    {"cadastro_site_ecommerce", [] { TPZ_Consulta::CadastroSiteEcommerce(); }},
    {"campo_adicional_opcional", [] { TPZ_Consulta::CampoAdicionalOpcional(); }},
    {"scripts_para_clientes", [] { TPZ_Consulta::ScriptsParaClientes(); }},
    {"regiao_macro", [] { TPZ_Consulta::RegiaoMacro("NIVEL = 1"); }},
    {"regiao_micro", [] { TPZ_Consulta::RegiaoMicro(); }},
    {"regiao_sub_micro", [] { TPZ_Consulta::RegiaoSubMicro(); }},
    {"regiao", [] { TPZ_Consulta::Regiao(); }},
    {"regiao_entrega", [] { TPZ_Consulta::RegiaoEntrega(); }},
    {"pedido_compra_ultimo", [] { TPZ_Consulta::PedidoCompraUltimoPorProdutoAberto(1, 3, 1); }},
    {"pedido_convenio", [] { TPZ_Consulta::PedidoConvenio(); }},
    {"relogio_rep", [] { TPZ_Consulta::RelogioREP(1, true); }},
    {"rep_mobile", [] { TPZ_Consulta::REPMobile(); }},
    {"horario_rep", [] { TPZ_Consulta::HorarioREP(true); }},
    {"hextra_rep", [] { TPZ_Consulta::HExtraREP(); }},
    {"justificativa_categoria", [] { TPZ_Consulta::JustificativaCategoriaREPN(); }},
    {"cid", [] { TPZ_Consulta::CID(); }},
    {"usuario_rep", [] { TPZ_Consulta::UsuarioREP("CAD.CHK_FUNCIONARIO = 'S'"); }},
};

// A value of each filter kind: texts carry a quote, so one that reached the
// statement unbound would break it.
void PreencherValor(TfCns_Generica &f, TFiltroTipo pTipo)
{
    // There is no default branch: a kind missing from this list types nothing, and the search then
    // runs with whatever the form already holds. A new filter kind needs its own case here to be
    // tested with a value.
    switch (pTipo) {
    case TpFltr_Texto:
    case TpFltr_TextoComposto:
        // Simple and composed texts are typed in the same edit. If A'B were pasted between quotes
        // in the SQL, the text would close after A and leave B' behind as a syntax error, which
        // the caller records as a failure.
        f.Ed_TextValorCampo->setText(QStringLiteral("A'B"));
        break;
    case TpFltr_Inteiro:
        f.NumEd_IntValorCampo->setText(QStringLiteral("7"));
        break;
    case TpFltr_Numero:
        f.NumEd_IntValorCampo->setText(QStringLiteral("1,5"));
        break;
    case TpFltr_DataPeriodo:
        // Both ends are filled, covering the whole of 2024. The order is day, month, year, which
        // the 31 of the end date makes plain.
        f.MskEd_DtIni->setText(QStringLiteral("01/01/2024"));
        f.MskEd_DtFim->setText(QStringLiteral("31/12/2024"));
        break;
    case TpFltr_ComMascara:
    case TpFltr_ComMascaraComposto:
        // Fourteen digits without separators, used for both masked kinds whatever mask the option
        // carries.
        f.MskEd_FiltroComMascara->setText(QStringLiteral("12345678901234"));
        break;
    case TpFltr_Dictionary:
        // Takes the last choice: with three in the list, index 2. An empty list is left alone,
        // since count minus one would be -1, which is no choice. The caller has already selected
        // the filter option by now, so the list is the one that goes with it.
        if (f.CmbBox_TextTipo->count() > 0)
            f.CmbBox_TextTipo->SetItemIndex(f.CmbBox_TextTipo->count() - 1);
        break;
    }
}

// Joins the database fixture with the parameter interface that TEST_P needs. SetUp runs for each
// case, so a lookup starts on a new database with the configuration tree ready, and TearDown
// removes the interceptor even when the case has failed.
class CatalogoNoEsquema : public BaseConsultaCatalogo, public testing::WithParamInterface<CasoCatalogo> {};

}  // namespace

TEST_P(CatalogoNoEsquema, AbrePesquisaOrdenaEFecha)
{
    // Counts the searches opened. Without it a lookup that returned before opening its search
    // would pass, because the failure list would be empty too.
    int lExecucoes = 0;
    QStringList lFalhas;
    // Captures the counter and the failure list by reference, which holds because the lookup runs
    // inside this test body. The fixture's TearDown drops the lambda afterwards; nothing may call
    // it in between.
    TConsultaGenerica::Interceptador() = [&](TConsultaGenerica &c) {
        ++lExecucoes;
        // Declared outside the steps so that they share one form: what one step leaves typed or
        // selected is what the next one finds. It is destroyed when the lambda returns, while the
        // description it was built from still exists.
        std::unique_ptr<TfCns_Generica> f;
        // Runs one step and turns a std::exception into a line made of the step and the message,
        // for example "filtro Código: " followed by the error's text. The steps after it still
        // run. Exceptions of other types are not caught here and leave the interceptor.
        const auto Tentar = [&](const QString &pPasso, const std::function<void()> &pAcao) {
            try {
                pAcao();
            } catch (const std::exception &e) {
                lFalhas << pPasso + QStringLiteral(": ") + QString::fromUtf8(e.what());
            }
        };
        Tentar(QStringLiteral("abrir"), [&] {
            // The form is stored before the search starts. If building it fails, f stays null; if
            // the search fails, f is set and the filters and titles are still tried.
            f = FormDaDescricao(c);
            f->Pesquisar();
        });
        // Nothing more can be tried without a form, and the reason is already in lFalhas, so the
        // lookup gets the same empty answer as at the end.
        if (!f)
            return Variant();
        TDataSet *d = f->ConsultaDataSet();
        // The fields are looked up only in an open result. When the opening search failed, its
        // message is already listed, and checking the columns would add a false complaint for each
        // of them.
        if (d->Active()) {
            // Columns are matched to the result by field name, so one whose name differs from the
            // select list's alias shows up here. FindField gives null for an unknown name, which
            // lets the loop list all the missing ones.
            for (const TConsultaColuna &k : c.Colunas())
                if (!d->FindField(k.Field))
                    lFalhas << QStringLiteral("coluna sem campo: ") + k.Field;
            // The key need not be one of the shown columns, so it has its own check. It is the
            // field whose value a chosen row gives back to the lookup.
            if (!d->FindField(c.vDefinicao.FieldResult))
                lFalhas << QStringLiteral("chave sem campo: ") + c.vDefinicao.FieldResult;
        }
        const TArrayOfConsultaFiltro lFiltros = c.Filtros();
        // The index serves both the description's list and the form's combo, so the two must keep
        // the same order. Each option is a separate step: with three options where the second
        // fails, the report names the second and the third is still searched.
        for (int i = 0; i < lFiltros.size(); ++i)
            Tentar(QStringLiteral("filtro ") + lFiltros.at(i).Descricao, [&] {
                // The option comes first, then the value, then the search. PreencherValor writes
                // into the controls that serve the selected option, and for a choice list it reads
                // the choices on display.
                f->CmbBox_FiltrarPor->SetItemIndex(i);
                PreencherValor(*f, lFiltros.at(i).TipoFiltro);
                f->Pesquisar();
            });
        // Goes by the grid's own columns rather than by the description, because DBGridTitleClick
        // takes a grid index. The last filter option is still selected at this point, so ordering
        // is tried on a form that has been used, not on a fresh one.
        for (int i = 0; i < f->DBGrid->ColumnCount(); ++i)
            Tentar(QStringLiteral("ordem ") + f->DBGrid->Columns(i).FieldName, [&] { f->DBGridTitleClick(i); });
        // FormDaDescricao started this transaction and leaves ending it to its caller. Rolling
        // back before the form goes away makes sure the searches leave nothing in the database.
        f->ConsultaTransaction()->Rollback();
        return Variant();
    };
    GetParam().lookup();
    // Exactly one search per lookup: 0 means that it never got there, 2 that it asked the operator
    // twice.
    EXPECT_EQ(lExecucoes, 1);
    // One failure per line, so a single failed case lists all its broken steps together.
    EXPECT_TRUE(lFalhas.isEmpty()) << lFalhas.join(QLatin1Char('\n')).toStdString();
}

// Names each case after its entry, so a failure reads
// Catalogo/CatalogoNoEsquema.AbrePesquisaOrdenaEFecha/comum_cnae and can be picked with a test
// filter, where the default would be just a number.
INSTANTIATE_TEST_SUITE_P(Catalogo, CatalogoNoEsquema, testing::ValuesIn(kCatalogo),
                         [](const auto &info) { return std::string(info.param.nome); });
