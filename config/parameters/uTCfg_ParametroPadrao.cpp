#include "config/parameters/uTCfg_ParametroPadrao.h"

#include <initializer_list>

#include "AuxiliaresCampo.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsTransaction.h"
#include "config/parameters/uTCfg_Parametro.h"
#include "config/parameters/uTCfg_ParametroImpresso.h"

namespace {

struct TValor {
    const char *Coluna;
    Variant Valor;
};

Variant Letra(const char *p)
{
    return Variant(QString::fromLatin1(p));
}
const Variant kVazio = Variant(QString());
const Variant kNulo = Variant::Null();

const std::vector<TValor> &ValoresGerais()
{
    static const std::vector<TValor> l = {
        {"CONTA_RECEBER_VALOR_FRETE", Variant(1)}, {"ATUALIZA_PRECO_VENDA_AUTOMATICO", Variant(0)},
        {"ATUALIZA_PRC_ULT_COMPRA", Variant(3)}, {"UTILIZA_SERVICO_NFE", Variant(0)},
        {"ISS_PERCENTUAL", Variant(0)}, {"TAXA_SERVICO", Variant(0)}, {"PIZZA_VALOR", Variant(0)},
        {"MOD_DIGITACAO_PEDIDO_VENDA", Variant(1)}, {"MOD_DIGITACAO_PEDIDO_COMPRA", Variant(1)},
        {"FK_SERVICO_PADRAO", kNulo}, {"FK_TRANSPORTADORA", kNulo}, {"FK_FATURA_PRAZO", kNulo},
        {"SITE_FK_EMPRESA", kNulo}, {"SITE_FK_TIPO_PEDIDO", kNulo}, {"SITE_FK_TABELA_PRECO", kNulo},
        {"SITE_FK_CONTA_CORRENTE", kNulo}, {"LKP_SITE_EMPRESA", kVazio}, {"LKP_SITE_TIPO_PEDIDO", kVazio},
        {"LKP_SITE_TABELA_PRECO", kVazio}, {"LKP_SITE_CONTA_CORRENTE", kVazio}, {"LKP_PRODUTO", kVazio},
        {"LKP_TRANSPORTADORA", kVazio}, {"LKP_FATURA_PRAZO", kVazio}, {"SITE_PREFIXO_TABELAS", kVazio},
        {"MULTI_EMPRESA", Letra("N")}, {"PDV_VENDEDOR_OBRIGATORIO", Letra("N")},
        {"PDV_VENDEDOR_EXT_OBRIGATORIO", Letra("N")}, {"UTILIZA_AGENDA", Letra("N")}, {"VALIDA_VENDEDOR", Letra("N")},
        {"NOTA_FISCAL_DUPLICATA_IMPRIMIR", Letra("N")}, {"PEDIDO_VENDA_REPRESENTACAO", Letra("N")},
        {"UTILIZA_MODULO_CHINES", Letra("N")}, {"UTILIZA_VENDEDOR_EXTERNO", Letra("N")},
        {"MOSTRAR_ESTOQUE_DIG_PED_VENDA", Letra("N")}, {"IMP_XML_PED_COMPRA_AUTO", Letra("N")},
        {"ORDEM_SERVICO_UTILIZA", Letra("N")}, {"PEDIDO_VENDA_CALCULA_VOLUMES", Letra("N")},
        {"VENDEDOR_VISUALIZA_SUA_VENDA", Variant(0)}, {"GERAR_DUPLICATA_TOTAL_PREBAIXA", Letra("N")},
        {"FATURA_PRAZO_OBRIGATORIO", Letra("N")}, {"UTILIZA_CONTA_RECEBER_MULTIPLA", Letra("N")},
        {"PERMITE_MEIA_CAIXA", Letra("S")}, {"DOC_FISCAL_OUTROS", Letra("N")}, {"DOC_FISCAL_NF_MODELO1", Letra("N")},
        {"UTILIZA_TAXA_SERVICO", Letra("N")}, {"REPRESENTACAO_GERA_CONTA_PAGAR", Letra("N")},
        {"PDV_CONTROLA_ENTREGA", Letra("N")}, {"SITE_UTILIZA_LOJA_VIRTUAL", Letra("N")},
        {"PARECELA_ARREDONDAR", Letra("N")}, {"COPIAAUTOMATICOENDNF", Letra("N")}, {"CONSULTA_SALDO_ESTOQUE", Variant(0)},
        {"LIMITE_VENDAS_POR", Variant(0)}, {"UTILIZA_LIMITE_VENDAS_CLIENTE", Variant(0)}, {"ATUALIZA_CUSTO", Variant(0)},
        {"PREENCHER_XPED_NOTA", Variant(0)}, {"CONTA_RECEBER_VALORES_ST", Variant(0)},
        {"CONTA_RECEBER_VALOR_IPI", Variant(0)}, {"CONTROLA_LIMITE_DESCONTO", Variant(3)}, {"PDV_TROCA_TIPO", Variant(1)},
        {"NEG_AUTO_DIAS_TOLERANCIA", Variant(0)}, {"PDV_VENDA_SEM_ESTOQUE", Variant(0)}, {"CPF_CNPJ_NULO", Letra("S")},
        {"IMPRIMIR_LOGOTIPO", Letra("S")}, {"UTILIZA_CB_FORMATADO", Letra("N")}, {"UTILIZA_IPI_EMBUTIDO_VALOR", Letra("N")},
        {"CB_VALOR_INI", kVazio}, {"CB_VALOR_FIM", kVazio}, {"CB_PESO_INI", kVazio}, {"CB_PESO_FIM", kVazio},
        {"CB_CODIGOPROD_INI", kVazio}, {"CB_CODIGOPROD_FIM", kVazio}, {"DOC_FISCAL_ECF", Letra("N")},
        {"GERA_CREDITO_DEVOLUCAO_VENDA", Letra("N")}, {"OBRIG_GERAR_CONTAS_RECEBER", Letra("N")},
        {"CONTA_DATAPAGTO_AUTO", Letra("N")}, {"CONTROLA_LIMITE_DESCONTO_CONTA", Variant(1)},
        {"TIPO_VENDA_DESCONTO", Variant(0)}, {"GRADE_TIPO", Variant(0)}, {"GRADE_IMAGEM", Variant(1)},
        {"GRADE_EZELNAR", Variant(0)}, {"GRADE_PESO", Variant(0)}, {"GRADE_ESTOQUE", Variant(1)},
        {"CONSULTA_MANIFESTACAO_SEFAZ", Variant(1)}, {"CONTROLE_ENTREGA", Variant(0)},
        {"UTILIZA_THREAD_MANIFESTACOES", Letra("N")}, {"BALANCO_AJUSTE_AUTO", Letra("N")},
        {"BALANCO_DIGITA_QUANT", Letra("N")},
    };
    return l;
}

const std::vector<TValor> &ValoresImpressos()
{
    static const std::vector<TValor> l = {
        {"NFSE_REGIME_ESPECIAL", Variant(0)}, {"NFP_WEBSERVICE_TYPE", Variant(0)}, {"RPS_SERIE", kVazio},
        {"NFSE_SENHA_WEB", kVazio}, {"NFP_WEBSERVICE_USER", kVazio}, {"NFP_WEBSERVICE_PASSWORD", kVazio},
        {"RPS_ULTIMO_NUMERO", Variant(0)}, {"PEDIDO_COMPRA_MODELO", Variant(1)}, {"PEDIDO_CONFERENCIA_MODELO", Variant(1)},
        {"MINUTA_DESPACHO_MODELO", Variant(1)}, {"DUPLICATA_MODELO", Variant(1)},
        {"REPRESENTACAO_FORNECEDOR_MODELO", Variant(1)}, {"FK_VENDA_SEPARACAO_LAYOUT", kNulo},
        {"FK_AUTENTICACAO_LAYOUT", kNulo}, {"FK_DUPLICATA_LAYOUT", kNulo}, {"FK_PEDIDO_CONFERENCIA_LAYOUT", kNulo},
        {"FK_TIPO_PEDIDO_NFSE", kNulo}, {"FK_EMPRESA_FATURA", kNulo}, {"FK_NOTA_FISCAL_LAYOUT", kNulo},
        {"LKP_LayoutPedVendaSeparacao", kVazio}, {"LKP_LayoutAutenticacao", kVazio}, {"LKP_LayoutDuplicata", kVazio},
        {"LKP_LayoutPedidoConferencia", kVazio}, {"LKP_NFSE_TIPOPEDIDO", kVazio}, {"LKP_EMPRESA_FATURA", kVazio},
        {"LKP_LayoutNtFiscal", kVazio}, {"NFSE_INCENTIVADOR_CULTURAL", Letra("N")},
        {"NOTA_FISCAL_QTDE_ITEM", Variant(999)}, {"NOTA_FISCAL_QTDE_SERVICO", Variant(999)},
        {"VENDA_PEDIDO_QTDE_ITEM", Variant(999)}, {"FK_ENTREGA_PEDIDO_LAYOUT", kNulo},
        {"FK_MINI_IMPRESSORA_LAYOUT", kNulo}, {"FK_SANGRIA_SUPRIMENTO_LAYOUT", kNulo},
        {"FK_MOVIMENTACAO_CAIXA_LAYOUT", kNulo}, {"LKP_LayoutEntrega", kVazio}, {"LKP_LayoutMiniImpressora", kVazio},
        {"LKP_LayoutSangriaSuprimento", kVazio}, {"LKP_LayoutMovimentacaoCaixa", kVazio},
        {"LAYOUT_MINIIMPRESSORA", Letra("N")}, {"ECF_MENSAGEM1", kNulo}, {"ECF_MENSAGEM2", kNulo},
        {"ECF_MENSAGEM3", kNulo}, {"PEDIDO_ENTREGA_MODELO", Variant(1)}, {"VALETROCA_MODELO", Variant(1)},
        {"ORDEM_PRODUCAO_MODELO", Variant(1)}, {"MODELO_LAYOUT_PDV", Variant(1)}, {"NFSE_USUARIO_WEB", kNulo},
        {"NFSE_FRASE_SECRETA_WEB", kNulo},
    };
    return l;
}

bool EmEdicao(const TBaseSistema *pEntidade)
{
    const TDataSetState s = pEntidade->DtSet()->State();
    return s == dsInsert || s == dsEdit;
}

// A text goes in as typed text would (empty clears a number field); a number as itself.
// A flag of a column kept as a code (S 1, N 0 here) takes the code: the letter
// would stop the fill at that column.
void Atribuir(TField *f, const Variant &pValor)
{
    const bool lNumero = f->DataType() == ftInteger || f->DataType() == ftSmallint || f->DataType() == ftLargeint;
    if (pValor.IsNull())
        f->Clear();
    else if (lNumero && pValor.VarType() == varUString && (pValor.AsString() == QLatin1String("S") || pValor.AsString() == QLatin1String("N")))
        f->SetAsInteger(pValor.AsString() == QLatin1String("S") ? 1 : 0);
    else if (pValor.VarType() == varUString)
        f->SetAsString(pValor.AsString());
    else
        f->SetAsVariant(pValor);
}

void Escrever(TBaseSistema *pEntidade, const std::vector<TValor> &pValores, bool pSoVazios)
{
    for (const TValor &v : pValores) {
        TField *f = pEntidade->Campo(QLatin1String(v.Coluna));
        if (!pSoVazios) {
            Atribuir(f, v.Valor);
            continue;
        }
        // An existing row keeps every value it has; an empty default adds nothing to it.
        if (!Vazio(f) || v.Valor.IsNull() || v.Valor.AsString().isEmpty())
            continue;
        Atribuir(f, v.Valor);
    }
}

}  // namespace

void TCfg_ParametroPadrao::PreencherImpressos(TCfg_ParametroImpresso *pParametroImpresso)
{
    if (!EmEdicao(pParametroImpresso))
        pParametroImpresso->Editar();
    const bool lNova = pParametroImpresso->DtSet()->State() == dsInsert;
    Escrever(pParametroImpresso, ValoresImpressos(), !lNova);
}

void TCfg_ParametroPadrao::Preencher(TCfg_Parametro *pParametro)
{
    if (!EmEdicao(pParametro))
        pParametro->Editar();
    Escrever(pParametro, ValoresGerais(), false);
    // Inside the row's save: a cancelled edit leaves the payment types as they were.
    auto lPendente = std::make_shared<bool>(true);
    pParametro->OnBeforeSendDB = [lAnterior = pParametro->OnBeforeSendDB, lPendente](TBaseSistema *pSender) {
        if (lAnterior)
            lAnterior(pSender);
        if (!*lPendente)
            return;
        pSender->Transaction()->AbsDataBase()->ExecuteSQL(pSender->Transaction(),
                                                          QStringLiteral("update TIPO_PAGAMENTO Set VENDA_CADASTRA = 'N' "));
        // Written once: the row's later saves no longer touch the payment types.
        *lPendente = false;
    };
}
