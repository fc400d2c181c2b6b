/*
 * Turns a lookup into the class name of the screen that edits it, and guards a few screens.
 * FormPorTabela starts from a table name and FormPorTipo from the lookup kind of a button edit;
 * both ask an optional handler in T_DynamicLabelOpEsp first, then use fixed tables and switches,
 * and may write ValorTipo back into the caller's context. FormsPossiveisPorTabela runs the table
 * rules over made-up contexts to collect the reachable names. EntidadeDoDataSet finds the entity
 * behind a data set, and T_Validacao raises when authorisation for a guarded form is refused.
 */
#include "links/uT_FormularioLink.h"

#include <QHash>

#include "Exception.h"
#include "TAbsDtSet.h"
#include "TBaseSistema.h"
#include "uT_TipoComumException.h"
#include "login/bPZ_ControleUsuario.h"
#include "enums/TRelDinamicoTipoLkp.h"
#include "enums/TTipoCadastro.h"
#include "enums/TTipoLookup.h"

namespace uT_FormularioLink {

namespace {

// Tables whose screen depends on nothing but the table name. Keys must be in upper case, because
// FormPorTabela upper-cases the name before the lookup and QHash compares exactly. A table that
// needs the lookup kind or the record must stay out of here, since this map is consulted before
// those branches.
const QHash<QString, QString> &TabelasFixas()
{
    // Built once, on the first call, and shared by reference afterwards.
    static const QHash<QString, QString> lTabela = [] {
        static const char *const kPares[][2] = {
            {"TIPO_PEDIDO", "TfCfg_TipoPedido"}, {"PRODUTO_UNIDADE", "TfCad_Unidade"},
            {"PRODUTO_COR", "TfCad_ProdutoCor"}, {"PRODUTO_TAMANHO", "TfCad_ProdutoTamanho"},
            {"PRODUTO_GRADE", "TfCad_ProdutoGrade"}, {"PRODUTO_GRADE_DINAMIC_ID", "TfCad_ProdutoGrade"},
            {"BANCO", "TfCad_Banco"}, {"TIPO_PAGAMENTO", "TfCad_TipoPagamento"},
            {"CARTAO", "TfCad_Cartao"}, {"CADASTRO_DEPARTAMENTO", "TfCad_Departamento"},
            {"TABELA_PRECO", "TfCad_TabelaPreco"}, {"FATURA_PRAZO", "TfCad_FaturaPrazo"},
            {"CADASTRO_RAMO_ATIVIDADE", "TfCad_Ramo_Atividade"}, {"CADASTRO_FUNCAO", "TfCad_Funcao"},
            {"SYS_USUARIO_PERFIL", "TfCad_UsuarioPerfil"}, {"CADASTRO_GRUPO", "TFCad_EmpresasGrupo"},
            {"CADASTRO_ESCOLA", "TfCad_Escola"}, {"SYS_USUARIO", "TfCad_Usuario"},
            {"LISTA_ESCOLAR_SERIE", "TfCad_Serie"}, {"CADASTRO_GRUPO_VENDA", "TfCad_GrupoVenda"},
            {"PRODUTO_DEPARTAMENTO", "TfCad_ProdutoDepartamento"},
            {"PRODUTO_ESPECIFICACAO", "TfCad_ProdutoEspecificacao"}, {"PRODUTO_MARCA", "TfCad_ProdutoMarca"},
            {"ICMS", "TfCad_ICMS"}, {"ICMS_RED_ST", "TfCad_ReducaoICMSST"}, {"BASE_LEGAL", "TfCad_BaseLegal"},
            {"OPERACAO_ST", "TfCad_Operacao_ST"}, {"FCP", "TfCad_FCP"}, {"CFOP", "TfCad_CFOp"},
            {"CEST", "TfCad_CEST"}, {"EMAIL", "TfCad_Email"}, {"SITUACAO_TRIB", "TfCad_SitTributaria"},
            {"MOEDA", "TfCad_Moeda"}, {"REGIAO", "TfCad_Regiao"},
            {"CARTAO_CREDENCIADORA", "TfCad_CartaoCredenciadora"}, {"FERIADO", "TfCad_Feriado"},
            {"CLASSIFICACAO_FISCAL", "TfCad_ClassificacaoFiscal"}, {"SYS_PRODUTO_UNIDADE", "TfCad_UnidadeFiscal"},
            {"PEDIDO_SITUACAO", "TfCad_PedidoSituacao"}, {"PRODUTO_CTL_EST", "TfCad_EstoqueUnificado"},
            {"SYS_FIDELIDADE", "TfCad_Fidelidade"}, {"LINGUAGEM", "TfCad_Linguagem"},
            {"LISTA_SERVICO_NACIONAL", "TfCad_ProdutoServicoLista"},
            {"LISTA_SERVICO_MUNICIPAL", "TfCad_ProdutoServicoListaMunicipal"},
            {"LISTA_SERVICO", "TfCad_ListaServicoSubServico"}, {"MESA", "TfCad_Mesa"}, {"META", "TfCad_Meta"},
            {"MOBILE_NOTIFICACAO", "TfCad_NotificacaoMobile"}, {"OBSERVACAO", "TfCad_Observacao"},
            {"OBSERVACAO_FISCAL", "TfCad_ObservacaoFiscal"}, {"PEDIDO_DESCONTO", "TfCad_PedidoDesconto"},
            {"PEDIDO_PROMOCAO", "TfCad_PedidoPromocao"}, {"LAYOUT_HTML", "TfCad_LayoutHTML"},
            {"PRODUTO_FISCAL_GRUPO", "TfCad_ProdutoFiscalGrupo"}, {"CONTA_CORRENTE", "TfCad_ContaCorrente"},
            {"OPERACAO", "TfCad_OperacaoFinanceira"}, {"SYS_CONTROLE_ENTREGA_TIPO", "TfCad_ControleEntrega"},
            {"INTEGRACAO_WP_TEMPLATE", "TfCad_IntegracaoWPTemplate"},
            {"CONFIGURACAO_TOKEN_MOBILE", "TfCfg_ConfiguracaoTokenMobile"}, {"EMAIL_TEMPLATE", "TfCad_LayoutEmail"},
            {"SYS_CONFIG_PIX", "TfCfg_ConfiguracaoPix"}, {"ECF", "TfCad_ECF"}, {"NOTA_FISCAL", "TfMov_NotaFiscal"},
            {"REPN_HORARIO", "TfCad_REPNHorario"}, {"REPN_JUSTIFICATIVA_CATEGORIA", "TfCad_JustificativaCategoria"},
            {"CADASTRO_VEICULO", "TfCad_Veiculo"}, {"SAT_EQUIPAMENTO", "TfCad_SatEquipamento"},
            {"RTC_LISTA_SERVICO_NACIONAL", "TfCad_ListaServicoNacional"},
            {"PRODUTO_GRUPO", "TfCad_ProdutoGrupoSubGrupo"}, {"PRODUTO_SUBGRUPO", "TfCad_ProdutoGrupoSubGrupo"},
            {"IMPRESSORA_COZINHA", "TfCad_ImpressoraCozinha"},
        };
        QHash<QString, QString> h;
        // A repeated key would silently replace the earlier pair, so each table may appear once.
        for (const auto &p : kPares)
            h.insert(QLatin1String(p[0]), QLatin1String(p[1]));
        return h;
    }();
    return lTabela;
}

// The screen of a LAYOUT row, chosen by the numeric value of the lookup kind. These cases are tied
// to the enum's numbers, so renumbering TTipoLookup would redirect them without a compile error.
// Numbers without a case, such as 22, give an empty name.
QString Layout(TTipoLookup t)
{
    switch (int(t)) {
    case 8: return QStringLiteral("TfCad_LayOutNotaFiscal");
    case 9: return QStringLiteral("TfCad_LayOutPedido");
    case 10: return QStringLiteral("TfCad_LayOutMiniImpr");
    case 11: return QStringLiteral("TfCad_LayOutAutenticacao");
    case 12: return QStringLiteral("TfCad_LayOutDuplicata");
    case 13: return QStringLiteral("TfCad_LayOutPacoteEntregaRecibo");
    case 14: return QStringLiteral("TfCad_LayOutEntrega");
    case 15: return QStringLiteral("TfCad_LayOutPedidoConferencia");
    case 16: return QStringLiteral("TfCad_LayOutEtiqueta");
    case 17: return QStringLiteral("TfCad_LayOutEtiquetaNFE");
    case 18: return QStringLiteral("TfCad_LayOutMovimentacaoCaixa");
    case 19: return QStringLiteral("TfCad_LayOutSangriaSuprimento");
    case 20: return QStringLiteral("TfCad_LayOutPedidoSeparacao");
    case 21: return QStringLiteral("TfCad_LayOutPedidoConfDevolucao");
    // The mobile and kiosk editions' layout screens do not exist in this program.
    case 23: return QStringLiteral("TfCad_LayOutZelnarMobile");
    case 30: return QStringLiteral("TfCad_LayOutKiosk");
    case 24: return QStringLiteral("TfCad_LayOutListaEscolar");
    case 25: return QStringLiteral("TfCad_LayOutListaCasamento");
    case 29: return QStringLiteral("TfCad_LayOutMovimentacaoCaixaMobile");
    case 39: return QStringLiteral("TfCad_LayOutComandas");
    default: return QString();
    }
}

// The screen of a CADASTRO row. One table holds all the parties, so the lookup kind decides, and
// for some kinds the direction of the document or ValorTipo does too.
QString Cadastro(const TContextoTabela &c)
{
    switch (c.TipoLookup) {
    // Invoices and orders look at Entrada, while the service invoice below looks at
    // EntradaServico; a caller has to fill the flag that belongs to its kind.
    case TpLk_NotaFiscal:
    case TpLK_PedidoCadastro: return c.Entrada ? QStringLiteral("TfCad_Fornecedor") : QStringLiteral("TfCad_Cliente");
    case TpLk_Empresa: return QStringLiteral("TfCad_Empresa");
    case TpLk_Cliente: return QStringLiteral("TfCad_Cliente");
    case TpLk_Fornecedor: return QStringLiteral("TfCad_Fornecedor");
    case TpLk_Transportadora: return QStringLiteral("TfCad_Transportadora");
    case TpLk_Contabilidade: return QStringLiteral("TfCad_Contabilidade");
    case TpLk_Vendedor:
    case TpLk_Funcionario: return QStringLiteral("TfCad_Funcionario");
    case TpLk_NotaServico:
        return c.EntradaServico ? QStringLiteral("TfCad_Fornecedor") : QStringLiteral("TfCad_Cliente");
    case TpLk_Representante: return QStringLiteral("TfCad_Vendedor");
    case TpLk_Colaborador:
        // Only an explicit 0 selects the supplier. Null and empty are tested first so that a
        // missing value is not read as 0; they lead to the employee screen, as does any other
        // number.
        return !c.ValorTipo.IsNull() && !c.ValorTipo.IsEmpty() && c.ValorTipo.AsInteger() == 0
                   ? QStringLiteral("TfCad_Fornecedor")
                   : QStringLiteral("TfCad_Funcionario");
    default: return QString();
    }
}

}  // namespace

// Rules are tried in order: the handler, the fixed tables, then the tables that depend on the
// context. The context is also an output: ValorTipo changes for PRODUTO_GRUPO and for the two item
// tables, and otherwise keeps what the caller put there, unless the handler is involved.
QString FormPorTabela(const QString &pTabela, TContextoTabela &c)
{
    // Keeps the first word in upper case: " cadastro ce" becomes "CADASTRO".
    QString t = pTabela.trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
    // The handler receives the context's own TipoLookup and the local table name by reference. If
    // it changes them but returns a blank result, the rules below go on with the changed values.
    // ValorCampo is passed as a copy, so a change to it is lost.
    if (const auto &h = T_DynamicLabelOpEsp::Instancia().OnLinkDynamicLabel) {
        QString lResultado;
        int lValor = c.ValorCampo;
        h(c.TipoLookup, t, lValor, lResultado);
        if (!lResultado.trimmed().isEmpty())
            return lResultado.trimmed();
    }
    if (auto i = TabelasFixas().constFind(t); i != TabelasFixas().constEnd()) {
        // Groups and subgroups share one screen; the 0 in ValorTipo is what marks the group. For
        // PRODUTO_SUBGRUPO the value is left as it came.
        if (t == QLatin1String("PRODUTO_GRUPO"))
            c.ValorTipo = Variant(0);
        return i.value();
    }
    if (t == QLatin1String("LAYOUT"))
        return Layout(c.TipoLookup);
    if (t == QLatin1String("PRODUTO")) {
        // Only the generic lookup consults the product's own type, where 1 means a service. With
        // any other kind the kind alone decides and TipoProduto is ignored.
        if (c.TipoLookup == TpLk_Generico)
            return c.TipoProduto == 1 ? QStringLiteral("TfCad_Servico") : QStringLiteral("TfCad_Produto");
        return c.TipoLookup == TpLk_Servico ? QStringLiteral("TfCad_Servico") : QStringLiteral("TfCad_Produto");
    }
    if (t == QLatin1String("PEDIDO")) {
        // Types 1 and 12 share the purchase screen, 10 and 11 the remittance one. The default of
        // -1, meaning the data set had no order type, matches no case and gives an empty name.
        switch (c.TipoPedido) {
        case 0: return QStringLiteral("TfMov_VendaPedido");
        case 1:
        case 12: return QStringLiteral("TfMov_CompraPedido");
        case 3: return QStringLiteral("TfMov_CompraDevolucao");
        case 10:
        case 11: return QStringLiteral("TfMov_RemessaPedido");
        default: return QString();
        }
    }
    if (t == QLatin1String("CONTA")) {
        // Receivable and payable accounts live in the same table, so a lookup of neither kind
        // cannot name a screen.
        if (c.TipoLookup == TpLk_ContaReceber)
            return QStringLiteral("TfMov_ContaReceber");
        return c.TipoLookup == TpLk_ContaPagar ? QStringLiteral("TfMov_ContaPagar") : QString();
    }
    if (t == QLatin1String("CADASTRO"))
        return Cadastro(c);
    if (t == QLatin1String("CAD_CONTAS_ITEM") || t == QLatin1String("LISTA_SERVICO_ITEM")) {
        // The key goes to ValorTipo before the kind is examined, so it is set even when the result
        // is empty.
        c.ValorTipo = Variant(c.ValorCampo);
        if (c.TipoLookup == TpLk_CentroCusto)
            return QStringLiteral("TfCad_CentroCusto");
        return c.TipoLookup == TpLk_ServicoLista ? QStringLiteral("TfCad_ListaServicoSubServico") : QString();
    }
    return QString();
}

// Collects names without a record by trying the context values that change the answer. The order
// of the list is the order of discovery, with the asked kind first for CADASTRO.
QStringList FormsPossiveisPorTabela(const QString &pTabela, TTipoLookup pTipo)
{
    const QString t = pTabela.trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
    QStringList l;
    // Drops empty names and repeats ignoring case, so the loops below may produce the same screen
    // many times.
    const auto Juntar = [&l](const QString &f) {
        if (!f.isEmpty() && !l.contains(f, Qt::CaseInsensitive))
            l << f;
    };
    if (t == QLatin1String("CADASTRO")) {
        // The record decides between the party screens at the click.
        for (TTipoLookup k : {pTipo, TpLk_Cliente, TpLk_Fornecedor, TpLk_Contabilidade})
            for (bool e : {false, true}) {
                TContextoTabela c;
                c.TipoLookup = k;
                // One flag drives both directions and, through ValorTipo, both outcomes of the
                // collaborator kind. For TpLk_Colaborador the first pass has 1 and adds
                // TfCad_Funcionario, the second has 0 and adds TfCad_Fornecedor.
                c.Entrada = c.EntradaServico = e;
                c.ValorTipo = Variant(e ? 0 : 1);
                // The asked kind always counts. Customer and supplier links also take in each
                // other and the accountant; an employee link takes in the accountant only. For
                // TpLk_Funcionario the list is therefore TfCad_Funcionario, TfCad_Contabilidade.
                if (k == pTipo || (pTipo == TpLk_Cliente || pTipo == TpLk_Fornecedor)
                    || (pTipo == TpLk_Funcionario && k == TpLk_Contabilidade))
                    Juntar(Cadastro(c));
            }
        return l;
    }
    if (t == QLatin1String("PEDIDO")) {
        // One order type per screen is enough: 11 and 12 lead to the same screens as 10 and 1. A
        // new order screen in FormPorTabela needs its type added here, or its links will not be
        // counted.
        for (int p : {0, 1, 3, 10}) {
            TContextoTabela c;
            c.TipoLookup = pTipo;
            c.TipoPedido = p;
            Juntar(FormPorTabela(t, c));
        }
        return l;
    }
    // The two product types matter only to a generic PRODUTO lookup, which yields both the product
    // and the service screen. For other tables the second pass normally repeats the first and
    // Juntar discards it. An installed OnLinkDynamicLabel handler is asked on both passes, with
    // ValorCampo 0.
    for (int p : {0, 1}) {
        TContextoTabela c;
        c.TipoLookup = pTipo;
        c.TipoProduto = p;
        Juntar(FormPorTabela(t, c));
    }
    // The PRODUTO rule of FormPorTabela never names the grade screen, so it is added by hand.
    if (t == QLatin1String("PRODUTO"))
        Juntar(QStringLiteral("TfCad_ProdutoGrade"));
    return l;
}

// Works in two stages: kinds with a fixed screen return from the first switch, and the rest need
// the caller's callbacks to look at the record. Without ComCallbacks the handler, the second stage
// and a few single kinds are skipped and give an empty name.
QString FormPorTipo(TRelDinamicoTipoLkp pTipo, TContextoTipo &c)
{
    // Cleared first, so a context used twice does not carry the value of the earlier kind. After
    // the call, null means the screen gets no extra value.
    c.ValorTipo = Variant::Null();
    bool lOk = false;
    // Text that is not a whole number leaves lOk false: " 12 " reads as 12, "abc" reaches the
    // handler as 0.
    const int lValor = c.Texto.trimmed().toInt(&lOk);
    if (c.ComCallbacks)
        if (const auto &h = T_DynamicLabelOpEsp::Instancia().OnDynamicLabel) {
            // The handler gets copies, so unlike in FormPorTabela only its result has an effect
            // here; a blank one lets the switch decide.
            QString lTexto = c.Texto, lResultado;
            int v = lOk ? lValor : 0;
            TRelDinamicoTipoLkp k = pTipo;
            h(k, lTexto, v, lResultado);
            if (!lResultado.trimmed().isEmpty())
                return lResultado.trimmed();
        }
    const auto S = [](const char *n) { return QString::fromLatin1(n); };
    switch (pTipo) {
    case RelDinTpLkp_Apuracao: return S("TfMov_REPNApuracao");
    case RelDinTpLkp_Bancos: return S("TfCad_Banco");
    case RelDinTpLkp_CFOP: return S("TfCad_CFOp");
    // Pairs like this one share a screen and differ only in ValorTipo: the first case sets it and
    // falls through on purpose, the second leaves it null. Reordering the cases would break the
    // pairing.
    case RelDinTpLkp_CentroCustoItem: c.ValorTipo = Variant(c.Texto); [[fallthrough]];
    case RelDinTpLkp_CentroCusto: return S("TfCad_CentroCusto");
    case RelDinTpLkp_ClassificacaoFiscalID: c.ValorTipo = Variant(1); [[fallthrough]];
    case RelDinTpLkp_ClassificacaoFiscal: return S("TfCad_ClassificacaoFiscal");
    case RelDinTpLkp_EnderecoEntrega: c.ValorTipo = Variant(0); [[fallthrough]];
    case RelDinTpLkp_Cliente: return S("TfCad_Cliente");
    case RelDinTpLkp_ContaCorrente: return S("TfCad_ContaCorrente");
    case RelDinTpLkp_Departamento: return S("TfCad_Departamento");
    case RelDinTpLkp_ECF: return S("TfCad_ECF");
    case RelDinTpLkp_Empresa: return S("TfCad_Empresa");
    case RelDinTpLkp_EmpresaGrupo: return S("TFCad_EmpresasGrupo");
    case RelDinTpLkp_FCP: return S("TfCad_FCP");
    case RelDinTpLkp_FaturaPrazo: return S("TfCad_FaturaPrazo");
    case RelDinTpLkp_Fornecedor: return S("TfCad_Fornecedor");
    case RelDinTpLkp_Funcao: return S("TfCad_Funcao");
    case RelDinTpLkp_Funcionario:
    case RelDinTpLkp_VendedorExterno:
    case RelDinTpLkp_VendedorInterno:
    case RelDinTpLkp_Vendedor: return S("TfCad_Funcionario");
    case RelDinTpLkp_HorarioREP: return S("TfCad_REPNHorario");
    case RelDinTpLkp_ICMS: return S("TfCad_ICMS");
    case RelDinTpLkp_Laboratorio: return S("TfCad_Laboratorio");
    case RelDinTpLkp_Moeda: return S("TfCad_Moeda");
    case RelDinTpLkp_NotaFiscal: return S("TfMov_NotaFiscal");
    case RelDinTpLkp_OperacaoFinanceira: return S("TfCad_OperacaoFinanceira");
    case RelDinTpLkp_Operacao_ST: return S("TfCad_Operacao_ST");
    case RelDinTpLkp_PedidoSituacao: return S("TfCad_PedidoSituacao");
    case RelDinTpLkp_Produto: return S("TfCad_Produto");
    case RelDinTpLkp_ProdutoCor: return S("TfCad_ProdutoCor");
    case RelDinTpLkp_ProdutoEspecificacao: return S("TfCad_ProdutoEspecificacao");
    case RelDinTpLkp_ProdutoFiscalGrupo: return S("TfCad_ProdutoFiscalGrupo");
    case RelDinTpLkp_ProdutoGrade: return S("TfCad_ProdutoGrade");
    case RelDinTpLkp_ProdutoGrupo: c.ValorTipo = Variant(0); [[fallthrough]];
    case RelDinTpLkp_ProdutoSubgrupo: return S("TfCad_ProdutoGrupoSubGrupo");
    case RelDinTpLkp_ProdutoMarca: return S("TfCad_ProdutoMarca");
    case RelDinTpLkp_ProdutoTamanho: return S("TfCad_ProdutoTamanho");
    case RelDinTpLkp_RamoAtividade: return S("TfCad_Ramo_Atividade");
    case RelDinTpLkp_Regiao: return S("TfCad_Regiao");
    case RelDinTpLkp_Servico: return S("TfCad_Servico");
    case RelDinTpLkp_SituacaoTributaria: return S("TfCad_ReducaoICMSST");
    case RelDinTpLkp_TabelaPreco: return S("TfCad_TabelaPreco");
    // The terminal is identified by the caption rather than by the edit's text, and only where
    // callbacks are allowed.
    case RelDinTpLkp_TerminalNumero:
        if (!c.ComCallbacks)
            return QString();
        c.ValorTipo = Variant(c.Caption);
        return S("TfCad_TerminalPDV");
    case RelDinTpLkp_TipoPagamento: return S("TfCad_TipoPagamento");
    case RelDinTpLkp_TipoPedido: return S("TfCfg_TipoPedido");
    case RelDinTpLkp_Transportadora: return S("TfCad_Transportadora");
    case RelDinTpLkp_Usuario: return S("TfCad_Usuario");
    case RelDinTpLkp_ProdutoDepartamento: return S("TfCad_ProdutoDepartamento");
    case RelDinTpLkp_GrupoVenda: return S("TfCad_GrupoVenda");
    case RelDinTpLkp_PerfilUsuario: return S("TfCad_UsuarioPerfil");
    case RelDinTpLkp_PedidoCompraNroPed: c.ValorTipo = Variant(0); [[fallthrough]];
    case RelDinTpLkp_PedidoCompra: return S("TfMov_CompraPedido");
    case RelDinTpLkp_CEST: return S("TfCad_CEST");
    case RelDinTpLkp_SATEquipamento: return S("TfCad_SatEquipamento");
    case RelDinTpLkp_TipoEntrega:
        if (!c.ComCallbacks)
            return QString();
        // Runs before the name is returned, so an exception raised in it keeps the caller from
        // getting a screen. The callback is optional.
        if (c.ValidaCadastro)
            c.ValidaCadastro();
        return S("TfCad_ControleEntrega");
    case RelDinTpLkp_Escola: return S("TfCad_Escola");
    case RelDinTpLkp_SerieEscolar: return S("TfCad_Serie");
    case RelDinTpLkp_ProdutoGradeDinamica: return S("TfCad_ProdutoGradeDinamico");
    case RelDinTpLkp_LayoutEtiqueta: return S("TfCad_LayOutEtiqueta");
    case RelDinTpLkp_LayoutEtiquetaNFE: return S("TfCad_LayOutEtiquetaNFE");
    case RelDinTpLkp_Balanca: return S("TfCad_BalancaEletronica");
    case RelDinTpLkp_ProdutoLista: return S("TfMov_ListaVenda");
    case RelDinTpLkp_ProdutoListaEscolar: return S("TfMov_ListaEscolar");
    case RelDinTpLkp_BoletoConfiguracoes: return S("TfCad_ContaCorrenteBoleto");
    case RelDinTpLkp_PedidoPromocao: return S("TfCad_PedidoPromocao");
    case RelDinTpLkp_Cheque: return S("TfMov_ChequeRecebido");
    case RelDinTpLkp_EstoqueGrupo: return S("TfCad_CadastroGrupoEstoque");
    case RelDinTpLkp_Representante: return S("TfCad_Vendedor");
    case RelDinTpLkp_Motivo: return S("TfCad_ClienteStatusMotivo");
    case RelDinTpLkp_Email: return S("TfCad_Email");
    case RelDinTpLkp_SubRegiao: c.ValorTipo = Variant(0); [[fallthrough]];
    case RelDinTpLkp_SubRegiaoNivel3: return S("TfCad_SubRegiao");
    case RelDinTpLkp_Contabilidade: return S("TfCad_Contabilidade");
    case RelDinTpLkp_MacroRegiao: return S("TfCad_MacroRegiao");
    case RelDinTpLkp_REPMobile: return S("TfCad_REPMobile");
    case RelDinTpLkp_REP: return S("TfCad_REP");
    case RelDinTpLkp_REPJustificativaCategoria: return S("TfCad_JustificativaCategoria");
    case RelDinTpLkp_PedidoVenda: return S("TfMov_VendaPedido");
    default: break;
    }
    // Whatever is still unresolved depends on the record, which only the callbacks can tell.
    if (!c.ComCallbacks)
        return QString();
    const int lId = lOk ? lValor : 0;
    (void)lId;
    switch (pTipo) {
    case RelDinTpLkp_ClienteFornecedor:
    case RelDinTpLkp_Cadastros:
    case RelDinTpLkp_EmpresaClienteFornecedor: {
        if (!c.OperacaoCadastro)
            return QString();
        // TpCad_Cliente is the starting value given to the callback; the type it returns picks the
        // screen, and a type without a case gives an empty name.
        switch (c.OperacaoCadastro(TpCad_Cliente)) {
        case TpCad_Empresa: return S("TfCad_Empresa");
        case TpCad_Cliente: return S("TfCad_Cliente");
        case TpCad_Fornecedor: return S("TfCad_Fornecedor");
        case TpCad_Transportadora: return S("TfCad_Transportadora");
        case TpCad_Contabilidade: return S("TfCad_Contabilidade");
        case TpCad_Vendedor:
        case TpCad_Funcionario: return S("TfCad_Funcionario");
        default: return QString();
        }
    }
    case RelDinTpLkp_EmpresaTransportadora: {
        if (!c.OperacaoCadastro)
            return QString();
        // Here the starting value is the carrier, and only a company or a carrier has a screen.
        const TTipoCadastro t = c.OperacaoCadastro(TpCad_Transportadora);
        return t == TpCad_Empresa ? S("TfCad_Empresa") : t == TpCad_Transportadora ? S("TfCad_Transportadora") : QString();
    }
    case RelDinTpLkp_ProdutoGradeProduto:
        if (!c.OperacaoProduto)
            return QString();
        // A result of 1 opens the grade screen with 9998 in ValorTipo; any other opens the product
        // screen with ValorTipo still null.
        if (c.OperacaoProduto(0) == 1) {
            c.ValorTipo = Variant(9998);
            return S("TfCad_ProdutoGrade");
        }
        return S("TfCad_Produto");
    case RelDinTpLkp_ServicoProduto:
        if (!c.OperacaoProdutoTipo)
            return QString();
        // The starting value is 1, so a callback that hands it back unchanged leads to the service
        // screen.
        return c.OperacaoProdutoTipo(1) == 1 ? S("TfCad_Servico") : S("TfCad_Produto");
    default: return QString();
    }
}

// Returns a borrowed pointer, or null when nothing matches. The owner is tried first because it
// needs no search; the walk below compares pointers only.
TBaseSistema *EntidadeDoDataSet(TDataSet *pDataSet, TComponent *pDono)
{
    if (!pDataSet)
        return nullptr;
    if (auto *e = dynamic_cast<TBaseSistema *>(pDataSet->Owner()))
        return e;
    if (!pDono)
        return nullptr;
    for (TBaseSistema *e : pDono->ComponentsOf<TBaseSistema>()) {
        if (e->DtSet() == pDataSet)
            return e;
        // Goes depth first: each entity is checked, then the entities it owns, before its next
        // sibling.
        if (TBaseSistema *f = EntidadeDoDataSet(pDataSet, e))
            return f;
    }
    return nullptr;
}

T_DynamicLabelOpEsp &T_DynamicLabelOpEsp::Instancia()
{
    // One instance for the whole program, so a handler assigned through this reference affects
    // every later lookup.
    static T_DynamicLabelOpEsp lInstancia;
    return lInstancia;
}

}  // namespace uT_FormularioLink

// Returned by reference so that assigning to it replaces the question. An empty function is a
// valid state, and ValidaSuperAdmin tests for it before calling.
std::function<bool()> &T_Validacao::Autorizacao()
{
    static std::function<bool()> lAutorizacao;
    return lAutorizacao;
}

// The authorisation is asked anew each time a listed form is opened, never remembered, and the
// name is matched ignoring case.
void T_Validacao::ValidaSuperAdmin(const QString &pForm)
{
    static const char *const kForms[] = {"TfCad_ClassificacaoFiscal", "TfCad_ProdutoServicoLista",
                                         "TfCad_CartaoCredenciadora", "TfCad_ListaServicoSubServico"};
    for (const char *f : kForms) {
        if (pForm.compare(QLatin1String(f), Qt::CaseInsensitive) != 0)
            continue;
        // An installed function replaces the login check entirely; the two are not combined.
        const bool lAutorizado = Autorizacao() ? Autorizacao()() : TPZ_ControleUsuario::PermissaoAdministrador();
        if (!lAutorizado)
            throw TExceptionValidacao(QStringLiteral("Você não tem permissão para acessar esta tela!"));
    }
}
