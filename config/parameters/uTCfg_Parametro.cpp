/*
 * Keeps one PARAMETROS row of settings: builds its SELECT and lookups, fills a new row's defaults,
 * lets linked settings correct each other and checks the row before saving. CreateBefore turns the
 * lookup table into SQL, CreateDtSet adds in-memory range fields, and CreateAfter attaches
 * handlers to fields that must already exist. While a row loads, the before-post event splits
 * stored ranges into integer fields; in the browsing state it joins them back, then validates.
 * Change rules and defaults wait for the browsing state. Image loaders fill its blob fields, while
 * the department reset and product check work on other tables.
 */
#include "config/parameters/uTCfg_Parametro.h"
#include "AuxiliaresCampo.h"
#include "TCampoBlob.h"

#include <QFile>
#include <QImage>

#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TFieldHelper.h"
#include "TPZ_Imagem.h"
#include "TPortaMensagem.h"
#include "config/parameters/uTCfg_ParametroTextos.h"
#include "uT_TipoComumException.h"
#include "enums/TTipoLookup.h"

using namespace uTCfg_ParametroTextos;

namespace {

// One entry drives both uses of a foreign key, the join on load and the lookup while editing, so a
// new key needs just one line in kLookups.
struct TLookupParametro {
    // Alias in the SELECT and also the result field given to AddLookup; the two must agree for the
    // loaded name and the picked name to land in the same field.
    const char *Resultado;
    // Column of PARAMETROS that holds the key; it is matched against the ID column of Tabela.
    const char *Chave;
    const char *Tabela;
    const char *Exibir;
    // Size of the string field that AddLookup receives; the SELECT does not cut the text to it.
    int Tamanho;
    TTipoLookup Tipo;
    // SQL condition for the editing lookup alone. The join on load leaves it out, so a stored key
    // that no longer meets it still shows its name.
    const char *Filtro;
};

// The names the parameters' keys point at: one LEFT JOIN each on load, one
// lookup each while editing (with its filter).
const TLookupParametro kLookups[] = {
    {"LKP_SituacaoInicio", "FK_CONFPED_SITUACAO_INICIO", "PEDIDO_SITUACAO", "DESCRICAO", 40, TpLk_Generico, ""},
    {"LKP_SituacaoSucesso", "FK_CONFPED_SITUACAO_SUCESSO", "PEDIDO_SITUACAO", "DESCRICAO", 40, TpLk_Generico, ""},
    {"LKP_SituacaoErro", "FK_CONFPED_SITUACAO_ERRO", "PEDIDO_SITUACAO", "DESCRICAO", 40, TpLk_Generico, ""},
    {"LKP_NOME_EMPRESA", "FK_EMPRESA", "CADASTRO", "RAZAO_SOCIAL", 80, TpLk_Empresa, "CHK_EMPRESA = 'S' AND (STATUS = 1)"},
    {"LKP_NOME_CLIENTE", "FK_CLIENTE", "CADASTRO", "RAZAO_SOCIAL", 80, TpLk_Cliente, ""},
    {"LKP_TRANSPORTADORA", "FK_TRANSPORTADORA", "CADASTRO", "RAZAO_SOCIAL", 80, TpLk_Transportadora, "CHK_TRANSPORTADORA = 'S'"},
    {"LKP_SITE_ECOMMERCE", "FK_CADASTRO_SITE_ECOMMERCE", "CADASTRO_SITE_ECOMMERCE", "DESCRICAO", 80, TpLk_Generico, ""},
    {"LKP_TIPO_PEDIDO", "FK_PDV_TIPO_PEDIDO", "TIPO_PEDIDO", "DESCRICAO", 50, TpLk_Generico, "TIPO in (0,8)"},
    {"LKP_TIPO_ORCAMENTO", "FK_PDV_TIPO_ORCAMENTO", "TIPO_PEDIDO", "DESCRICAO", 50, TpLk_Generico, "TIPO = 8"},
    {"LKP_NOME_USUARIO", "FK_USUARIO_OP_AUTO", "SYS_USUARIO", "NOME", 50, TpLk_Generico, ""},
    {"LKP_EMAIL_PADRAO_SUPORTE", "FK_EMAIL_PADRAO_SUPORTE", "EMAIL", "EMAIL", 90, TpLk_Generico, ""},
    {"LKP_EMAIL_PADRAO", "FK_EMAIL_PADRAO", "EMAIL", "EMAIL", 90, TpLk_Generico, ""},
    {"LKP_SITE_EMPRESA", "SITE_FK_EMPRESA", "CADASTRO", "RAZAO_SOCIAL", 80, TpLk_Empresa, ""},
    {"LKP_SITE_TIPO_PEDIDO", "SITE_FK_TIPO_PEDIDO", "TIPO_PEDIDO", "DESCRICAO", 50, TpLk_Generico, ""},
    {"LKP_SITE_TIPO_PEDIDO_ORCAMENTO", "SITE_FK_TIPO_PEDIDO_ORCAMENTO", "TIPO_PEDIDO", "DESCRICAO", 50, TpLk_Generico, ""},
    {"LKP_SITE_TABELA_PRECO", "SITE_FK_TABELA_PRECO", "TABELA_PRECO", "DESCRICAO", 50, TpLk_Generico, ""},
    {"LKP_SITE_CONTA_CORRENTE", "SITE_FK_CONTA_CORRENTE", "CONTA_CORRENTE", "DESCRICAO", 50, TpLk_Generico, ""},
    {"LKP_PRODUTO", "FK_SERVICO_PADRAO", "PRODUTO", "DESCRICAO", 80, TpLk_Generico, "TIPO in (0,13,12,14)"},
    {"LKP_SERVICO_PADRAO_COVER", "FK_SERVICO_PADRAO_COVER", "PRODUTO", "DESCRICAO", 80, TpLk_Generico, "TIPO in (0,13,12,14)"},
    {"LKP_SERVICO_PADRAO_ENTREGA", "FK_SERVICO_PADRAO_ENTREGA", "PRODUTO", "DESCRICAO", 80, TpLk_Generico, "TIPO in (0,13,12,14)"},
    {"LKP_TABELA_PRECO", "FK_TABELA_PRECO", "TABELA_PRECO", "DESCRICAO", 50, TpLk_Generico, "(status = 0)"},
    {"LKP_TABELA_PRECO_FLEX", "FK_TABELA_PRECO_FLEX", "TABELA_PRECO", "DESCRICAO", 50, TpLk_Generico, "(status = 0)"},
    {"LKP_FATURA_PRAZO", "FK_FATURA_PRAZO", "FATURA_PRAZO", "DESCRICAO", 30, TpLk_Generico, "(STATUS = 0 AND TIPO_CONTA in (0,2))"},
    {"LKP_TPP_REMESSA_EP", "FK_TPP_REMESSA_EP", "TIPO_PEDIDO", "DESCRICAO", 50, TpLk_Generico, "(NOTA_FISCAL_IMPRIME = 'S') and (GERA_ESTOQUE = 'S') and (ESTOQUE_ENTRADA_SAIDA = 'S') and (TIPO = 23)"},
    {"LKP_TPP_DEV_SIMB_ET", "FK_TPP_DEV_SIMB_ET", "TIPO_PEDIDO", "DESCRICAO", 50, TpLk_Generico, "(NOTA_FISCAL_IMPRIME = 'N') and (GERA_ESTOQUE = 'S') and (ESTOQUE_ENTRADA_SAIDA = 'E') and (TIPO = 25)"},
    {"LKP_TPP_DEV_SIMB_EP", "FK_TPP_DEV_SIMB_EP", "TIPO_PEDIDO", "DESCRICAO", 50, TpLk_Generico, "(NOTA_FISCAL_IMPRIME = 'S') and (GERA_ESTOQUE = 'S') and (ESTOQUE_ENTRADA_SAIDA = 'E') and (TIPO = 25)"},
    {"LKP_TPP_VENDA_EP", "FK_TPP_VENDA_EP", "TIPO_PEDIDO", "DESCRICAO", 50, TpLk_Generico, "(NOTA_FISCAL_IMPRIME = 'S') and (GERA_ESTOQUE = 'S') and (ESTOQUE_ENTRADA_SAIDA = 'S') and (TIPO = 0)"},
    {"LKP_CMDT_TPP_REMESSA_EP", "FK_CMDT_TPP_REMESSA_EP", "TIPO_PEDIDO", "DESCRICAO", 50, TpLk_Generico, "(NOTA_FISCAL_IMPRIME = 'S') and (GERA_ESTOQUE = 'S') and (ESTOQUE_ENTRADA_SAIDA = 'S') and (TIPO = 28)"},
    {"LKP_CMDT_TPP_DEV_SIMB_ET", "FK_CMDT_TPP_DEV_SIMB_ET", "TIPO_PEDIDO", "DESCRICAO", 50, TpLk_Generico, "(NOTA_FISCAL_IMPRIME = 'N') and (GERA_ESTOQUE = 'S') and (ESTOQUE_ENTRADA_SAIDA = 'E') and (TIPO = 29)"},
    {"LKP_CMDT_TPP_DEV_SIMB_EP", "FK_CMDT_TPP_DEV_SIMB_EP", "TIPO_PEDIDO", "DESCRICAO", 50, TpLk_Generico, "(NOTA_FISCAL_IMPRIME = 'S') and (GERA_ESTOQUE = 'S') and (ESTOQUE_ENTRADA_SAIDA = 'E') and (TIPO = 29)"},
    {"LKP_CMDT_TPP_VENDA_EP", "FK_CMDT_TPP_VENDA_EP", "TIPO_PEDIDO", "DESCRICAO", 50, TpLk_Generico, "(NOTA_FISCAL_IMPRIME = 'S') and (GERA_ESTOQUE = 'S') and (ESTOQUE_ENTRADA_SAIDA = 'S') and (TIPO = 0)"},
    {"LKP_TPP_DEV_REAL_ET", "FK_TPP_DEV_REAL_ET", "TIPO_PEDIDO", "DESCRICAO", 50, TpLk_Generico, "(NOTA_FISCAL_IMPRIME = 'N') and (GERA_ESTOQUE = 'S') and (ESTOQUE_ENTRADA_SAIDA = 'E') and (TIPO = 24)"},
    {"LKP_TPP_DEV_REAL_EP", "FK_TPP_DEV_REAL_EP", "TIPO_PEDIDO", "DESCRICAO", 50, TpLk_Generico, "(NOTA_FISCAL_IMPRIME = 'S') and (GERA_ESTOQUE = 'S') and (ESTOQUE_ENTRADA_SAIDA = 'E') and (TIPO = 24)"},
    {"LKP_TPP_ENCOMENDA", "FK_TIPO_PEDIDO_ENCOMENDA", "TIPO_PEDIDO", "DESCRICAO", 50, TpLk_Generico, "(ESTOQUE_ENTRADA_SAIDA = 'S') and (TIPO = 26)"},
    {"LKP_TPP_ENCOMENDA_VENDA", "FK_TIPO_PEDIDO_ENCOMENDA_VENDA", "TIPO_PEDIDO", "DESCRICAO", 50, TpLk_Generico, "(ESTOQUE_ENTRADA_SAIDA = 'S') and (TIPO = 0)"},
    {"LKP_TPPG_ENCOMENDA", "FK_TIPO_PAGAMENTO_ENCOMENDA", "TIPO_PAGAMENTO", "DESCRICAO", 50, TpLk_Generico, "(TIPO = 18)"},
    {"LKP_OS_FK_TIPO_PEDIDO", "OS_FK_TIPO_PEDIDO", "TIPO_PEDIDO", "DESCRICAO", 50, TpLk_Generico, "(TIPO = 0)"},
    {"LKP_OS_SITUACAO_ABERTO", "OS_FK_OS_SITUACAO_ABERTO", "OS_SITUACAO", "DESCRICAO", 80, TpLk_Generico, "(OS_STATUS = 0)"},
    {"LKP_OS_SITUACAO_FINALIZADO", "OS_FK_OS_SITUACAO_FINALIZADO", "OS_SITUACAO", "DESCRICAO", 80, TpLk_Generico, "(OS_STATUS = 1)"},
    {"LKP_OS_SITUACAO_CANCELADO", "OS_FK_OS_SITUACAO_CANCELADO", "OS_SITUACAO", "DESCRICAO", 80, TpLk_Generico, "(OS_STATUS = 2)"},
    {"LKP_OS_SITUACAO_ABANDONADO", "OS_FK_OS_SITUACAO_ABANDONADO", "OS_SITUACAO", "DESCRICAO", 80, TpLk_Generico, "(OS_STATUS = 3)"},
    {"LKP_OS_ANALISE_REALIZADA", "OS_FK_OS_ANALISE_REALIZADA", "OS_SITUACAO", "DESCRICAO", 80, TpLk_Generico, "(OS_STATUS = 0)"},
    {"LKP_OS_SERVICO_APROVADO", "OS_FK_OS_SERVICO_APROVADO", "OS_SITUACAO", "DESCRICAO", 80, TpLk_Generico, "(OS_STATUS = 0)"},
    {"LKP_OS_SERVICO_REALIZADO", "OS_FK_OS_SERVICO_REALIZADO", "OS_SITUACAO", "DESCRICAO", 80, TpLk_Generico, "(OS_STATUS = 0)"},
    {"LKP_CERTIFICADORA", "FK_CERTIFICADORA_BONIFICACAO", "CADASTRO", "RAZAO_SOCIAL", 80, TpLk_Fornecedor, ""},
    {"LKP_CENTRO_CUSTO", "FK_CENTRO_CUSTO_BONIFICACAO", "CAD_CONTAS_ITEM", "NOME", 30, TpLk_Generico, ""},
    {"LKP_BONIFICACAO_PRAZOPAGTO", "FK_FATURA_PRAZO_BONIFICACAO", "FATURA_PRAZO", "DESCRICAO", 80, TpLk_Generico, ""},
    {"LKP_CONTA_CORRENTE_BONIFICACAO", "FK_CONTA_CORRENTE_BONIFICACAO", "CONTA_CORRENTE", "DESCRICAO", 80, TpLk_Generico, ""},};

// The defaults of a new row, in the order they are assigned: the change rules
// fire on the way, so the order is part of the result.
const std::vector<std::pair<const char *, Variant>> &Padroes()
{
    // Built once, on the first call. Order matters for linked columns:
    // GERA_CREDITO_DEVOLUCAO_VENDA set to N makes its rule write 1 into PDV_TROCA_TIPO, and the
    // later PDV_TROCA_TIPO default of 0 makes its own rule write S back. A new row therefore ends
    // with 0 and S, although the list says N; swapping the two entries would end with 1 and N.
    static const std::vector<std::pair<const char *, Variant>> l = {
        {"MULTI_EMPRESA", Variant(QStringLiteral("N"))},
        {"CONTROLE_CAIXA", Variant(0)},
        {"CONTROLE_TROCA_OPERADOR", Variant(QStringLiteral("N"))},
        {"PERMITE_FECHAR_CAIXA_PED_ABERTO", Variant(QStringLiteral("S"))},
        {"CPF_CNPJ_NULO", Variant(QStringLiteral("N"))},
        {"PDV_VENDEDOR_OBRIGATORIO", Variant(QStringLiteral("N"))},
        {"PDV_VENDEDOR_EXT_OBRIGATORIO", Variant(QStringLiteral("N"))},
        {"PDV_DIGITA_QUANTIDADE", Variant(QStringLiteral("N"))},
        {"PDV_DIGITA_VALOR", Variant(QStringLiteral("N"))},
        {"CODBARRAS_IGUAL_ID", Variant(QStringLiteral("N"))},
        {"UTILIZA_PAGTOS_VENDA", Variant(QStringLiteral("S"))},
        {"VALIDA_VENDEDOR", Variant(QStringLiteral("N"))},
        {"GERAR_DUPLICATA_TOTAL_PREBAIXA", Variant(QStringLiteral("N"))},
        {"FATURA_PRAZO_OBRIGATORIO", Variant(QStringLiteral("N"))},
        {"UTILIZA_CONTA_RECEBER_MULTIPLA", Variant(QStringLiteral("N"))},
        {"FORMULA_PERCENTUAL", Variant(0)},
        {"UTILIZA_NRO_FICHA", Variant(0)},
        {"ITEM_REPETIDO_COMPRA", Variant(QStringLiteral("N"))},
        {"AGRUPA_ITEM_COMPRA", Variant(QStringLiteral("N"))},
        {"GERA_CREDITO_DEVOLUCAO_VENDA", Variant(QStringLiteral("N"))},
        {"PDV_UTILIZA_PRE_BAIXA", Variant(QStringLiteral("N"))},
        {"TRAVA_ITEM_REPETIDO", Variant(QStringLiteral("N"))},
        {"PDV_SELECIONA_TABELA_PRECO", Variant(QStringLiteral("N"))},
        {"CONTROLA_LIMITE_DESCONTO", Variant(3)},
        {"DOC_FISCAL_NFE_MODELO55", Variant(QStringLiteral("N"))},
        {"DOC_FISCAL_NFCE_MODELO65", Variant(QStringLiteral("N"))},
        {"DOC_FISCAL_NF_MODELO1", Variant(QStringLiteral("N"))},
        {"DOC_FISCAL_OUTROS", Variant(QStringLiteral("N"))},
        {"UTILIZA_MODULO_CHINES", Variant(QStringLiteral("N"))},
        {"UTILIZA_VENDEDOR_EXTERNO", Variant(QStringLiteral("N"))},
        {"UTILIZA_REFERENCIA_SEQUENCIAL", Variant(QStringLiteral("N"))},
        {"UTILIZA_REFERENCIA", Variant(QStringLiteral("N"))},
        {"UTILIZA_CB_FORMATADO", Variant(QStringLiteral("N"))},
        {"UTILIZA_DEPARTAMENTO", Variant(QStringLiteral("N"))},
        {"UTILIZA_TRADUCAO", Variant(QStringLiteral("N"))},
        {"UTILIZA_FIDELIDADE", Variant(QStringLiteral("N"))},
        {"PERMITE_CPF_CNPJ_DUPLICADO", Variant(QStringLiteral("N"))},
        {"VERIFICA_PEDIDO_ABERTO_CLIENTE", Variant(QStringLiteral("S"))},
        {"PARECELA_ARREDONDAR", Variant(QStringLiteral("N"))},
        {"UTILIZA_FARMACIA", Variant(QStringLiteral("N"))},
        {"IMP_XML_PED_COMPRA_AUTO", Variant(QStringLiteral("N"))},
        {"PEDIDO_VENDA_CALCULA_SUBST_TRIB", Variant(QStringLiteral("N"))},
        {"VENDA_PEDIDO_ST_CALCULA", Variant(QStringLiteral("N"))},
        {"MOSTRAR_ESTOQUE_DIG_PED_VENDA", Variant(QStringLiteral("N"))},
        {"IMPRIMIR_LOGOTIPO", Variant(QStringLiteral("N"))},
        {"PEDIDO_AGRUPAR_ITEMS", Variant(QStringLiteral("N"))},
        {"NOTA_FISCAL_DUPLICATA_IMPRIMIR", Variant(QStringLiteral("S"))},
        {"PEDIDO_VENDA_REPRESENTACAO", Variant(QStringLiteral("N"))},
        {"ORDEM_SERVICO_UTILIZA", Variant(0)},
        {"PEDIDO_VENDA_IMAGEM_EXIBIR", Variant(QStringLiteral("N"))},
        {"CONSULTA_SALDO_ESTOQUE", Variant(0)},
        {"VENDEDOR_VISUALIZA_CLIENTE", Variant(0)},
        {"VENDEDOR_VISUALIZA_VENDA", Variant(0)},
        {"UTILIZA_IPI_EMBUTIDO_VALOR_NOVO", Variant(0)},
        {"PDV_TROCA_TIPO", Variant(0)},
        {"COPIAAUTOMATICOENDNF", Variant(QStringLiteral("N"))},
        {"PEDIDO_VENDA_CALCULA_VOLUMES", Variant(QStringLiteral("N"))},
        {"CB_VALORTOTAL", Variant(0)},
        {"CB_PESOTOTAL", Variant(0)},
        {"CB_CODIGOPRODUTO", Variant(0)},
        {"SITE_UTILIZA_LOJA_VIRTUAL", Variant(QStringLiteral("N"))},
        {"PDV_CONTROLA_ENTREGA", Variant(QStringLiteral("N"))},
        {"CONTROLA_TERMINAL_EMPRESA", Variant(QStringLiteral("S"))},
        {"MESA_NA_COMANDA", Variant(QStringLiteral("N"))},
        {"ATUALIZA_PRC_ULT_COMPRA", Variant(0)},
        {"HORARIO_VERAO", Variant(QStringLiteral("N"))},
        {"CTRL_PGTO_CADASTRO", Variant(QStringLiteral("N"))},
        {"PERMITE_MEIA_CAIXA", Variant(QStringLiteral("N"))},
        {"REPRESENTACAO_GERA_CONTA_RECEBER", Variant(QStringLiteral("N"))},
        {"OBRIG_GERAR_CONTAS_RECEBER", Variant(QStringLiteral("N"))},
        {"CONTA_DATAPAGTO_AUTO", Variant(QStringLiteral("N"))},
        {"CONTA_RECALCULO_AUTO", Variant(QStringLiteral("N"))},
        {"PREENCHE_DADOS_CARTAO", Variant(QStringLiteral("N"))},
        {"CONSULTA_AUTOMATICA_CNPJ", Variant(1)},
        {"ORDEM_SERVICO_CATEGORIA", Variant(0)},
        {"GERACAO_SENHA", Variant(0)},
        {"CONTROLA_CREDITO_CHEQUE", Variant(0)},
        {"CONTROLA_CREDITO_TIPO", Variant(0)},
        {"DATA_DUPLICATA_NF_COMPRA", Variant(0)},
        {"TIPO_TAXA_ENTREGA", Variant(0)},
        {"OS_CALCULA_ESTOQUE", Variant(QStringLiteral("N"))},
        {"UTILIZA_CODIGO_CAIXA", Variant(QStringLiteral("N"))},
        {"STATUS_PS_ZELNARSERVER", Variant(1)},
        {"STATUS_PS_ECOMMERCE", Variant(1)},
        {"STATUS_PS_MOBILE", Variant(1)},
        {"PS_PREFIX_ANTIGO", Variant(QStringLiteral("[Q]"))},
        {"PS_PREFIX_NOVO", Variant(QStringLiteral("[A]"))},
        {"REVISAO_CADASTRO", Variant(0)},
        {"COPIA_PEDIDO_VENDA", Variant(0)},
        {"TRAVA_VALOR_MINIMO_VENDA", Variant(0)},
        {"TRAVA_QTDE_MINIMA_VENDA", Variant(0)},
        {"TRAVA_QTDE_MAXIMA_VENDA", Variant(0)},
        {"REVISAO_DIAS", Variant(0)},
        {"PDV_RECEBIMENTO_CREDIARIO", Variant(1)},
        {"VENDEDOR_MODULO_UTILIZA", Variant(0)},
        {"UTILIZA_CODIGO_MENU", Variant(QStringLiteral("S"))},
        {"CONTROLA_VASILHAME", Variant(QStringLiteral("N"))},
        {"DIGITA_HISTORICO", Variant(QStringLiteral("N"))},
        {"UTILIZA_APROVACAO_CLIENTE", Variant(0)},
        {"APROVACAO_AUTOMATICA_PDV", Variant(1)},
        {"OS_TEC_RESP_ITEM", Variant(QStringLiteral("N"))},
        {"CALCULA_PESO_AUTOMATICO", Variant(QStringLiteral("N"))},
        {"EDITA_OBSERVACAO", Variant(0)},
        {"PESQUISA_DATA_PADRAO", Variant(0)},    };
    return l;
}

// A range column and the two integer fields the screens edit it through.
struct TFaixa {
    // Coluna is the stored text, written as start, comma, end; Inicio and Fim are integer fields
    // that exist in the dataset and not in the table.
    const char *Coluna, *Inicio, *Fim;
};
// Split in the order value, weight, product code; joined weight first.
constexpr TFaixa kFaixas[] = {
    {"CB_VALORTOTAL", "CB_VALOR_INI", "CB_VALOR_FIM"},
    {"CB_PESOTOTAL", "CB_PESO_INI", "CB_PESO_FIM"},
    {"CB_CODIGOPRODUTO", "CB_CODIGOPROD_INI", "CB_CODIGOPROD_FIM"},
};
// Indexes into kFaixas, so 1, 0, 2 means weight, value, product code. Reordering or shortening
// that table means adjusting these numbers as well.
constexpr int kOrdemJuntar[] = {1, 0, 2};

// The fields whose change runs the entity's own rules instead of the base's.
constexpr const char *kCamposComRegra[] = {
    "DOC_FISCAL_OUTROS", "CONTROLE_CAIXA", "DOC_FISCAL_NF_MODELO1", "DOC_FISCAL_NFE_MODELO55",
    "GERA_CREDITO_DEVOLUCAO_VENDA", "PDV_TROCA_TIPO", "TAXA_SERVICO", "TAXA_SERVICO_COVER", "TAXA_SERVICO_ENTREGA",
};

// A part of a range: empty leaves the field empty, a whole number is kept,
// anything else gives 0.
void AtribuirParte(TField *pCampo, const QString &pTexto)
{
    // Spaces around the part do not count: " 12 " gives 12 and a part of blanks clears the field.
    // Text such as "abc", or a number too large for an int, fails the conversion and gives 0.
    const QString t = pTexto.trimmed();
    if (t.isEmpty()) {
        pCampo->Clear();
        return;
    }
    bool lOk = false;
    const int v = t.toInt(&lOk);
    pCampo->SetAsInteger(lOk ? v : 0);
}

// Detaches a field's change event while the rule writes it, so two rules that
// write each other's field do not call each other again.
class TSemOnChange {
public:
    // The event is copied before it is set to null, so the destructor can put the same handler
    // back. The field must outlive this object.
    explicit TSemOnChange(TField *pCampo) : FCampo(pCampo), FEvento(pCampo->OnChange) { pCampo->OnChange = nullptr; }
    // Restoring in the destructor covers an early exit too: if the write throws, the field still
    // gets its handler back.
    ~TSemOnChange() { FCampo->OnChange = FEvento; }

private:
    TField *FCampo;
    TFieldNotifyEvent FEvento;
};

// The messages are UTF-8 literals with accented letters, so they are decoded as UTF-8 and not as
// Latin-1 like the column names.
QString Falha(const char *pTexto)
{
    return QString::fromUtf8(pTexto);
}

}  // namespace

// Gives the names in the order they are assigned. The list can hold a name that has no field in
// the dataset, because DataSetNewRecord skips those only when it assigns.
QStringList TCfg_Parametro::ColunasComPadrao()
{
    QStringList r;
    for (const auto &p : Padroes())
        r << QLatin1String(p.first);
    return r;
}

// Returns the aliases under which the joined names arrive, in the order of kLookups, which is also
// their order in the SELECT.
QStringList TCfg_Parametro::ColunasLookup()
{
    QStringList l;
    for (const TLookupParametro &k : kLookups)
        l << QLatin1String(k.Resultado);
    return l;
}

// Builds the SELECT in one pass over kLookups, collecting columns and joins in two strings because
// the FROM clause has to stand between them. The same pass registers the editing lookups, so SQL
// and lookups cannot drift apart.
void TCfg_Parametro::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefTabela().TableName = QStringLiteral("PARAMETROS");
    SetPrimaryKeys({QStringLiteral("ID")});
    QString lColunas = QStringLiteral("select PAR.*");
    QString lJuncoes;
    int n = 0;
    for (const TLookupParametro &k : kLookups) {
        // Each join gets its own alias, since several keys point at the same table:
        // PEDIDO_SITUACAO alone is joined as L1, L2 and L3. The number is the entry's position in
        // kLookups, counted from 1.
        const QString a = QStringLiteral("L%1").arg(++n);
        // For the first entry this adds "L1.DESCRICAO as LKP_SituacaoInicio", and the join below
        // becomes "left join PEDIDO_SITUACAO L1 on (L1.ID = PAR.FK_CONFPED_SITUACAO_INICIO)".
        lColunas += QStringLiteral(",\r  %1.%2 as %3").arg(a, QLatin1String(k.Exibir), QLatin1String(k.Resultado));
        // A left join keeps the parameter row when a key is null or has no match; an inner join
        // would lose the whole row for one unfilled setting.
        lJuncoes += QStringLiteral("\rleft join %1 %2 on (%2.ID = PAR.%3)")
                        .arg(QLatin1String(k.Tabela), a, QLatin1String(k.Chave));
        AddLookup(QLatin1String(k.Tabela), QStringLiteral("ID"), QLatin1String(k.Exibir), QLatin1String(k.Chave),
                  QLatin1String(k.Resultado), ftString, k.Tamanho, QString::fromUtf8(k.Filtro), false, k.Tipo);
    }
    // The row is picked by its primary key through the :ID parameter, so the statement loads at
    // most the one row with that ID.
    DefTabela().SQL_Select = lColunas + QStringLiteral("\rfrom PARAMETROS PAR") + lJuncoes +
                             QStringLiteral("\rwhere PAR.ID = :ID");
}

// The base call comes first because it has to provide the dataset that DtSet() returns here.
void TCfg_Parametro::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    // The SELECT does not return the start and end fields of the ranges, so they are added to the
    // definitions before the fields are created. SepararFaixas and JuntarFaixas look them up by
    // name and depend on them. They are not required, so an empty part is allowed.
    DtSet()->OnBeforeCreateFields = [](TAbsDtSet *d) {
        for (const TFaixa &f : kFaixas) {
            d->FieldDefs().Add(QLatin1String(f.Inicio), ftInteger, 0, false);
            d->FieldDefs().Add(QLatin1String(f.Fim), ftInteger, 0, false);
        }
    };
}

// Attaches the handlers once the fields exist. The lambdas capture this object, so the dataset
// must not raise these events after the object is gone.
void TCfg_Parametro::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TAbsDtSet *d = DtSet();
    d->BeforePost = [this](TDataSet *) { DataSetBeforePost(); };
    d->OnNewRecord = [this](TDataSet *) { DataSetNewRecord(); };
    // Assigning OnChange replaces the handler the field had. That is why FieldOnChange calls
    // FieldOnChangeDefault itself in the branches that still want the base behaviour.
    for (const char *c : kCamposComRegra)
        Campo(QLatin1String(c))->OnChange = [this](TField *Sender) { FieldOnChange(Sender); };
    // Flag columns and code columns share the same pair of text handlers; these tell the two kinds
    // apart through TipoColuna.
    for (const QStringList *l : {&ColunasFlag(), &ColunasCodigo()})
        for (const QString &c : *l) {
            TField *f = Campo(c);
            f->OnGetText = [this](TField *Sender, QString &Text, bool) { FieldGetText(Sender, Text); };
            f->OnSetText = [this](TField *Sender, const QString &Text) { FieldSetText(Sender, Text); };
        }
    Campo(QStringLiteral("CONTROLA_ITENS"))->SetAlignment(taLeftJustify);
    for (const char *c : {"INICIO_ADICIONAL_NOTURNO", "FIM_ADICIONAL_NOTURNO"})
        Campo(QLatin1String(c))->SetEditMask(QStringLiteral("99:99;1;_"));
}

// True only in the browsing status. The rules, the defaults and the validation ask this first, so
// values written while a row is being loaded are left as they come from the database.
bool TCfg_Parametro::Operando() const
{
    return DtSet()->Status() == DtSetSt_Browsing;
}

// Turns the stored value into the text on screen. A flag is translated from its string and a code
// from its integer, so the right overload of Texto depends on the column's type.
void TCfg_Parametro::FieldGetText(TField *Sender, QString &Text)
{
    // Cleared before the null test, so a null field shows as blank and not with whatever text the
    // caller passed in.
    Text.clear();
    if (Sender->IsNull())
        return;
    const QString lColuna = Sender->FieldName();
    if (TipoColuna(lColuna) == TTipoColuna::Flag)
        Text = Texto(lColuna, Sender->AsString());
    else
        Text = Texto(lColuna, Sender->AsInteger());
}

// Reverse of FieldGetText: takes the text from the screen and writes the stored value. Empty text
// changes nothing, so a field cannot be cleared this way.
void TCfg_Parametro::FieldSetText(TField *Sender, const QString &Text)
{
    if (Text.isEmpty())
        return;
    const QString lColuna = Sender->FieldName();
    if (TipoColuna(lColuna) == TTipoColuna::Flag) {
        // The match is exact, accent and case included. Any other text leaves the flag as it was,
        // which keeps values other than S and N from entering through this path.
        if (Text == QStringLiteral("Sim"))
            Sender->SetAsString(QStringLiteral("S"));
        else if (Text == QStringLiteral("Não"))
            Sender->SetAsString(QStringLiteral("N"));
        return;
    }
    // The position in the text list is the stored code, so picking the third text stores 2.
    // Changing the order of a list therefore changes the meaning of rows already saved.
    const int i = TextosCodigo(lColuna).indexOf(Text);
    // Unknown text gives index -1. Columns for which ComparaUmAUm is true ignore it and keep their
    // value; for the others the -1 itself is stored.
    if (i >= 0 || !ComparaUmAUm(lColuna))
        Sender->SetAsInteger(i);
}

// Applies the rules between linked settings right after a change. Several branches write to fields
// that have this same handler, so each of them needs a way to end: a detached event or a condition
// that fails on the second call.
void TCfg_Parametro::FieldOnChange(TField *Sender)
{
    if (!Operando())
        return;
    // Upper case makes the comparisons below independent of how the dataset spells the field name.
    const QString lNome = Sender->FieldName().toUpper();
    if (lNome == QLatin1String("CONTROLE_CAIXA")) {
        // Without cash control there is no operator change to control, so code 0 forces that flag
        // to N. A null code is not taken as 0 here and leaves the flag alone.
        if (!Sender->IsNull() && Sender->AsInteger() == 0)
            Campo(QStringLiteral("CONTROLE_TROCA_OPERADOR"))->SetAsString(QStringLiteral("N"));
    } else if (lNome == QLatin1String("PDV_TROCA_TIPO")) {
        DtSet()->FieldOnChangeDefault(Sender);
        TField *lCredito = Campo(QStringLiteral("GERA_CREDITO_DEVOLUCAO_VENDA"));
        // PDV_TROCA_TIPO and GERA_CREDITO_DEVOLUCAO_VENDA mirror each other. With the partner's
        // event detached, this write does not start the opposite rule, which would write back into
        // the field being changed.
        TSemOnChange lSem(lCredito);
        // Type 0 means the return gives credit, so it becomes S; any other type, and null as well,
        // becomes N.
        lCredito->SetAsString(!Sender->IsNull() && Sender->AsInteger() == 0 ? QStringLiteral("S") : QStringLiteral("N"));
    } else if (lNome == QLatin1String("GERA_CREDITO_DEVOLUCAO_VENDA")) {
        DtSet()->FieldOnChangeDefault(Sender);
        TField *lTroca = Campo(QStringLiteral("PDV_TROCA_TIPO"));
        TSemOnChange lSem(lTroca);
        // The mapping in the other direction: S gives type 0, and N or an empty flag gives 1. A
        // type above 1 is thus not kept once the credit flag changes.
        lTroca->SetAsInteger(Sender->AsString() == QLatin1String("S") ? 0 : 1);
    } else if (lNome.startsWith(QLatin1String("DOC_FISCAL_"))) {
        // While DOC_FISCAL_OUTROS is S it wins over models 55 and 1. Turning it on clears both,
        // and turning one of them on while it is S sets that one straight back to N. Those writes
        // call this handler again, but the sender then holds N, the condition fails and the chain
        // stops.
        if (Campo(QStringLiteral("DOC_FISCAL_OUTROS"))->AsString() == QLatin1String("S") &&
            Sender->AsString() == QLatin1String("S")) {
            Campo(QStringLiteral("DOC_FISCAL_NFE_MODELO55"))->SetAsString(QStringLiteral("N"));
            Campo(QStringLiteral("DOC_FISCAL_NF_MODELO1"))->SetAsString(QStringLiteral("N"));
        }
    } else if (lNome.startsWith(QLatin1String("TAXA_SERVICO"))) {
        // A negative charge is taken as the same charge.
        const QString t = Sender->AsString();
        // "-10" becomes "10". Writing the field raises the event again, and the second call finds
        // no minus sign and ends.
        if (t.startsWith(QLatin1Char('-')))
            Sender->SetAsString(t.mid(1));
    }
}

// Assigns the defaults one by one through the fields, so FieldOnChange runs in between and can
// overwrite a default set earlier.
void TCfg_Parametro::DataSetNewRecord()
{
    if (!Operando())
        return;
    for (const auto &[lColuna, lValor] : Padroes())
        // Firebird 3 names hold 31 characters: REPRESENTACAO_GERA_CONTA_RECEBER cannot exist.
        if (TField *f = DtSet()->FindField(QLatin1String(lColuna)))
            f->SetAsVariant(lValor);
}

// Fills the integer fields from the stored text when a row is loaded: "5,8" gives 5 and 8, ",8"
// gives an empty start and 8. It is the reverse of JuntarFaixas.
void TCfg_Parametro::SepararFaixas()
{
    for (const TFaixa &f : kFaixas) {
        const QString t = Campo(QLatin1String(f.Coluna))->AsString();
        TField *lInicio = Campo(QLatin1String(f.Inicio));
        TField *lFim = Campo(QLatin1String(f.Fim));
        const int lVirgula = t.indexOf(QLatin1Char(','));
        // Text without a comma is not a range, and both ends become 0. This covers an empty column
        // and the plain 0 that Padroes gives a new row.
        if (lVirgula < 0) {
            lInicio->SetAsInteger(0);
            lFim->SetAsInteger(0);
            continue;
        }
        AtribuirParte(lInicio, t.left(lVirgula));
        // Splitting happens at the first comma, so everything after it belongs to the end part.
        AtribuirParte(lFim, t.mid(lVirgula + 1));
    }
}

// Writes the fields back into the stored text before saving. An empty part stays empty and is not
// turned into 0: start 5 with no end gives "5,", and two empty parts give ",", which SepararFaixas
// reads back as two empty fields.
void TCfg_Parametro::JuntarFaixas()
{
    for (int i : kOrdemJuntar) {
        const TFaixa &f = kFaixas[i];
        const auto lParte = [this](const char *c) {
            TField *lCampo = Campo(QLatin1String(c));
            return lCampo->IsNull() ? QString() : QString::number(lCampo->AsInteger());
        };
        Campo(QLatin1String(f.Coluna))->SetAsString(lParte(f.Inicio) + QLatin1Char(',') + lParte(f.Fim));
    }
}

// Serves two moments, since the event is also handled while rows are loading: then the ranges are
// split, and in the browsing state they are joined. Outside these two states nothing happens.
void TCfg_Parametro::DataSetBeforePost()
{
    if (DtSet()->Status() == DtSetSt_Loading)
        SepararFaixas();
    else if (Operando())
        JuntarFaixas();
    // Validation comes after the join, so it sees the row as it will be stored. A row being
    // deleted is not checked, or an inconsistent one could not be removed.
    if (Operando() && DtSet()->RegStatus() != RegSt_Deleting)
        Verificar();
}

// Checks the settings against each other and against other tables before a save, and fills a few
// blanks on the way. The refusals name the field to be corrected. Values are tested in sequence,
// so cheap checks on the row itself come before most of those that query the database.
void TCfg_Parametro::Verificar()
{
    const auto lCampo = [this](const char *c) { return Campo(QLatin1String(c)); };
    const auto lTexto = [&](const char *c) { return lCampo(c)->AsString(); };
    // A null code counts as 0, so a setting that was never filled behaves like its first option in
    // the checks below.
    const auto lCodigo = [&](const char *c) { return lCampo(c)->IsNull() ? 0 : lCampo(c)->AsInteger(); };
    const auto lRecusar = [&](const char *pFoco, const QString &pMensagem) {
        TFieldHelper::Recusar(lCampo(pFoco), pMensagem);
    };
    // The service charges are stored as 0 when blank. Writing them runs the TAXA_SERVICO rule,
    // which leaves a 0 unchanged.
    for (const char *c : {"TAXA_SERVICO", "TAXA_SERVICO_COVER", "TAXA_SERVICO_ENTREGA"})
        if (Vazio(lCampo(c)))
            lCampo(c)->SetAsInteger(0);

    // The order module needs its three keys together: none filled or all three is accepted, one or
    // two is refused.
    const char *kEncomenda[] = {"FK_TIPO_PEDIDO_ENCOMENDA", "FK_TIPO_PEDIDO_ENCOMENDA_VENDA",
                                "FK_TIPO_PAGAMENTO_ENCOMENDA"};
    int lPreenchidos = 0;
    const char *lPrimeiroVazio = nullptr;
    for (const char *c : kEncomenda) {
        if (Vazio(lCampo(c))) {
            if (!lPrimeiroVazio)
                lPrimeiroVazio = c;
        } else {
            ++lPreenchidos;
        }
    }
    // With one or two filled, at least one was found empty, so lPrimeiroVazio is set here. If only
    // the first key is filled, the refusal points at FK_TIPO_PEDIDO_ENCOMENDA_VENDA.
    if (lPreenchidos != 0 && lPreenchidos != 3)
        lRecusar(lPrimeiroVazio, Falha("O módulo de encomenda deverá ser totalmente preenchido em caso de uso!"));

    if (lTexto("PDV_VENDEDOR_EXT_OBRIGATORIO") == QLatin1String("S") &&
        lTexto("UTILIZA_VENDEDOR_EXTERNO") == QLatin1String("N"))
        lRecusar("PDV_VENDEDOR_EXT_OBRIGATORIO",
                 Falha("Não é possível definir o Vendedor Externo como obrigatório sem utilizar Vendedor Externo.\r"
                       "Verifique a aba Vendedor"));

    const int lStatusServer = lCodigo("STATUS_PS_ZELNARSERVER");
    // Status 1 on the server leaves the other two free. With any other status both must equal it:
    // server 0, e-commerce 0 and mobile 1 is refused at the mobile field, and if both differ the
    // e-commerce field is named.
    if (lStatusServer != 1 &&
        (lCodigo("STATUS_PS_ECOMMERCE") != lStatusServer || lCodigo("STATUS_PS_MOBILE") != lStatusServer))
        lRecusar(lCodigo("STATUS_PS_ECOMMERCE") != lStatusServer ? "STATUS_PS_ECOMMERCE" : "STATUS_PS_MOBILE",
                 Falha("Os campos de Status do Produto Substituto E-Commerce/Mobile devem ser iguais ao do "
                       "ZelnarServer"));

    // Any seller module other than 0 rules out a mandatory external seller and needs both
    // visibility codes at 0. When both are set, the client field is the one named.
    if (lCodigo("VENDEDOR_MODULO_UTILIZA") != 0) {
        if (lTexto("PDV_VENDEDOR_EXT_OBRIGATORIO") == QLatin1String("S"))
            lRecusar("PDV_VENDEDOR_EXT_OBRIGATORIO",
                     Falha("Vendedor Externo não pode ser obrigatório para o Modulo de Vendedor selecionado."));
        if (lCodigo("VENDEDOR_VISUALIZA_CLIENTE") != 0 || lCodigo("VENDEDOR_VISUALIZA_VENDA") != 0)
            lRecusar(lCodigo("VENDEDOR_VISUALIZA_CLIENTE") != 0 ? "VENDEDOR_VISUALIZA_CLIENTE"
                                                                : "VENDEDOR_VISUALIZA_VENDA",
                     Falha("Visualizacao do vendedor deve ser sem controle para o Modulo de Vendedor selecionado."));
    }

    // Set to N on each pass through the validation, whatever it held before, and ahead of the
    // remaining checks.
    lCampo("ENVIADO")->SetAsString(QStringLiteral("N"));

    // This one only warns. The maximum quantity lock is kept even when item grouping is off.
    if (lCodigo("TRAVA_QTDE_MAXIMA_VENDA") != 0 && lTexto("PEDIDO_AGRUPAR_ITEMS") != QLatin1String("S"))
        TPortaMensagem::Avisar(
            Falha("Para correta validação da quantidade máxima, habilite o agrupamento de itens."));

    // The flex system needs a reference price table and excludes three other settings: a seller
    // module, a sale discount type and IPI embedded in the unit value must all be at code 0.
    if (lTexto("UTILIZA_SISTEMA_FLEX") == QLatin1String("S")) {
        if (Vazio(lCampo("FK_TABELA_PRECO_FLEX")))
            lRecusar("FK_TABELA_PRECO_FLEX", Falha("Informe a tabela de preço de referência do Sistema Vizo!"));
        if (lCodigo("VENDEDOR_MODULO_UTILIZA") != 0)
            lRecusar("VENDEDOR_MODULO_UTILIZA",
                     Falha("O Sistema Vizo é incompatível com o modulo de vendedor selecionado!"));
        if (lCodigo("TIPO_VENDA_DESCONTO") != 0)
            lRecusar("TIPO_VENDA_DESCONTO", Falha("Para utilizar o Sistema Vizo, o desconto na venda deve ser Nenhum!"));
        if (lCodigo("UTILIZA_IPI_EMBUTIDO_VALOR_NOVO") != 0)
            lRecusar("UTILIZA_IPI_EMBUTIDO_VALOR_NOVO",
                     Falha("O Sistema Vizo é incompatível com IPI embutido no valor unitário!"));
    }

    // Receivables cannot be mandatory while the payment term is explicitly optional.
    if (lTexto("FATURA_PRAZO_OBRIGATORIO") == QLatin1String("N") &&
        lTexto("OBRIG_GERAR_CONTAS_RECEBER") == QLatin1String("S"))
        lRecusar("FATURA_PRAZO_OBRIGATORIO", Falha("Fatura Prazo deve ser Obrigatório!"));

    TAbsDataBase *lBase = Transaction()->AbsDataBase();
    // Code 1 is the complete delivery control and needs no lookup. For other codes the first query
    // finds out whether sales process control is in use; the second, for an item of type 6 whose
    // UTILIZA is not 1, runs only if it is.
    if (lCodigo("CONTROLE_ENTREGA") != 1) {
        const Variant lEmpresa = lBase->GetLookup(Variant(1), QStringLiteral("CONTROLA_PROCESSO_VENDA"),
                                                  QStringLiteral("PARAMETROS_IMPRESSO"), QStringLiteral("FK_EMPRESA"),
                                                  QString(), nullptr, false);
        if (!lEmpresa.IsNull() && !lEmpresa.IsEmpty()) {
            const Variant lItem =
                lBase->GetLookup(Variant(6), QStringLiteral("TIPO"), QStringLiteral("SYS_CONTROLE_PROCESSO_ITEM"),
                                 QStringLiteral("ID"), QStringLiteral("UTILIZA <> 1"), nullptr, false);
            if (!lItem.IsNull() && !lItem.IsEmpty())
                lRecusar("CONTROLE_ENTREGA", Falha("Ao utilizar o Controle de processo de venda o Controle de "
                                                   "entrega deve ser o completo!"));
        }
    }

    // Text of blanks counts as missing too, so the percentage is saved as 0 and not as an empty
    // value.
    if (lTexto("ISS_PERCENTUAL").trimmed().isEmpty())
        lCampo("ISS_PERCENTUAL")->SetAsInteger(0);

    if (!Vazio(lCampo("FK_EMPRESA"))) {
        const Variant lStatus =
            lBase->GetLookup(lCampo("FK_EMPRESA")->AsVariant(), QStringLiteral("ID"), QStringLiteral("CADASTRO"),
                             QStringLiteral("STATUS"), QStringLiteral("CHK_EMPRESA = 'S'"), nullptr, false);
        // Status 2 is the inactive one. If no company row comes back the check passes, since there
        // is no status to compare.
        if (!lStatus.IsNull() && !lStatus.IsEmpty() && lStatus.AsInteger() == 2)
            lRecusar("FK_EMPRESA", Falha("Empresa padrão selecionada está inativa!"));
    }

    // Ticket numbers read by the till need at least one COMANDA row, so this mode alone pays for a
    // query on that table, in a read-only transaction of its own.
    if (lCodigo("UTILIZA_NRO_FICHA") == 2) {
        TAbsTransactionReadOnly t(lBase);
        t.StartTransaction();
        bool lTemComanda = false;
        {
            TAbsQuery q(&t);
            // Only existence matters, so one row is enough and the table is not counted.
            q.SQL().SetText(QStringLiteral("select first 1 ID from COMANDA"));
            q.Open();
            lTemComanda = !q.Eof();
        }
        if (!lTemComanda) {
            // The transaction is ended before the refusal, so it does not stay open whichever way
            // lRecusar leaves. The inner block has already destroyed the query by then.
            t.Rollback();
            lRecusar("UTILIZA_NRO_FICHA", Falha("Ao utilizar nro de ficha/comanda integrado com o leitor do PDV é "
                                                "necessário ter uma comanda cadastrada!"));
        }
        t.Commit();
        if (lCodigo("CONTROLA_COMANDA") == 1)
            lRecusar("CONTROLA_COMANDA", Falha("Ao utilizar nro de ficha/comanda integrado com o leitor do PDV é "
                                               "necessário o parametro valida comanda estar como Sim!"));
    }
}

void TCfg_Parametro::CarregaImagemLogo(const QString &pArquivo)
{
    CarregaImagem(pArquivo, QStringLiteral("LOGO"));
}

// Stores the picture in the compressed form that ImageSaveToDBCompressed produces, unlike
// CarregaImagemJPEG, which goes through JPEGSaveToDB. The blob wrapper works on the field of the
// current row.
void TCfg_Parametro::CarregaImagem(const QString &pArquivo, const QString &pCampo)
{
    TCampoBlob lBlob(Campo(pCampo));
    TPZ_Imagem::ImageSaveToDBCompressed(pArquivo, lBlob);
}

void TCfg_Parametro::CarregaImagemJPEG(const QString &pArquivo, const QString &pCampo)
{
    // Tested before the blob field is touched, so a wrong path gives a validation message and
    // leaves the current picture as it is.
    if (!QFile::exists(pArquivo))
        throw TExceptionValidacao(Falha("Arquivo não encontrado!"));
    TCampoBlob lBlob(Campo(pCampo));
    TPZ_Imagem::JPEGSaveToDB(pArquivo, lBlob);
}

void TCfg_Parametro::CarregaImagemPrefeitura(const QString &pArquivo)
{
    CarregaImagemJPEG(pArquivo, QStringLiteral("LOGO_NFSE"));
}

void TCfg_Parametro::CarregaImagemBanner(const QString &pArquivo)
{
    CarregaImagemJPEG(pArquivo, QStringLiteral("LOGO_BANNER"));
}

// Clears the department of every product group at once, since the UPDATE has no WHERE. It acts on
// the database directly and does not wait for the parameter row to be saved. The success message
// comes only if the statement did not throw.
void TCfg_Parametro::LimparDepartamentos()
{
    Transaction()->AbsDataBase()->ExecuteSQL(nullptr,
                                             QStringLiteral("UPDATE PRODUTO_GRUPO SET FK_PRODUTO_DEPARTAMENTO = NULL"));
    TPortaMensagem::Avisar(Falha("Departamentos removidos com sucesso!"));
}

namespace {

// A code that is the plain decimal text of a whole number (as a ticket number
// is typed) read as that number, so a ticket range is one ranged query.
const char *const kComoNumero =
    "case when trim(%1) similar to '(0|[1-9][0-9]{0,17})' then cast(trim(%1) as bigint) end";

// Names a table with a column where a product code may equal a ticket number, the column that
// identifies the product or grid, and the label used in the report.
struct TColisao {
    const char *Tabela, *Id, *Codigo, *Rotulo;
};
// The position of an entry is also the index of its title in kTitulosColisao and of its list in
// VerificarProduto, so the three must keep the same order and length.
constexpr TColisao kColisoes[] = {
    {"PRODUTO_CODIGO_BARRA", "FK_PRODUTO", "CODIGO_BARRA", ",  Codigo de Barras: "},
    {"PRODUTO", "ID", "REFERENCIA", ",  Referencia: "},
    {"PRODUTO_GRADE", "ID", "REFERENCIA", ",  Referencia Grade: "},
};
constexpr const char *kTitulosColisao[] = {
    "Produtos que contém nro de ficha/comanda no Código de Barras",
    "Produtos que contém nro de ficha/comanda na Referencia",
    "Grades que contém nro de ficha/comanda na Referencia da Grade",
};

}  // namespace

// Looks for product codes that fall inside a ticket range, which a reader could take for a ticket.
// Returns the report when it finds some, and an empty string both when no ticket is registered and
// when there is no collision; the message shown tells those two cases apart.
QString TCfg_Parametro::VerificarProduto()
{
    TAbsDataBase *lBase = Transaction()->AbsDataBase();
    TAbsTransactionReadOnly t(lBase);
    QString lLog = QStringLiteral("Verificar Produtos");
    try {
        t.StartTransaction();
        // The ranges are read into memory first, so the ticket query is finished before the
        // product queries start on the same transaction.
        std::vector<std::pair<qint64, qint64>> lFaixas;
        {
            TAbsQuery q(&t);
            q.SQL().SetText(QStringLiteral("select NRO_INICIAL, NRO_FINAL from COMANDA"));
            for (q.Open(); !q.Eof(); q.Next())
                lFaixas.emplace_back(q.Field(0).AsInteger(), q.Field(1).AsInteger());
        }
        if (lFaixas.empty()) {
            t.Commit();
            TPortaMensagem::Avisar(Falha("Não tem comanda cadastrada!"));
            return QString();
        }
        QString lListas[3];
        for (const auto &[lInicio, lFim] : lFaixas) {
            // A range that ends before it starts holds no number, so its three queries are
            // skipped.
            if (lFim < lInicio)
                continue;
            for (int i = 0; i < 3; ++i) {
                const TColisao &c = kColisoes[i];
                // Codes with leading zeros or letters give null and so never match: "15" is
                // compared as 15, while "015" and "A15" drop out. The pattern allows at most 18
                // digits, which keeps the cast within a bigint.
                const QString lNumero = QString::fromLatin1(kComoNumero).arg(QLatin1String(c.Codigo));
                TAbsQuery q(&t);
                // The expression appears twice, as the reported number and in the range test; both
                // ends of the range count. Rows come ordered by number, then by ID. A range from
                // 10 to 20 reports a product with code 20 but not one with 21.
                q.SQL().SetText(QStringLiteral("select %1, %2 as N from %3 where %2 between :INICIO and :FIM "
                                               "order by 2, 1")
                                    .arg(QLatin1String(c.Id), lNumero, QLatin1String(c.Tabela)));
                q.ParamByName(QStringLiteral("INICIO")).SetAsLargeInt(lInicio);
                q.ParamByName(QStringLiteral("FIM")).SetAsLargeInt(lFim);
                // The lists grow across ranges and nothing removes repeats, so a code covered by
                // two overlapping ranges is listed twice.
                for (q.Open(); !q.Eof(); q.Next())
                    lListas[i] += QStringLiteral("\r\nID: ") + q.Field(0).AsString() + QLatin1String(c.Rotulo) +
                                  q.Field(1).AsString();
            }
        }
        const QString lTracos(42, QLatin1Char('-'));
        bool lAchou = false;
        for (int i = 0; i < 3; ++i) {
            // A source without hits adds neither title nor rule to the report.
            if (lListas[i].isEmpty())
                continue;
            lAchou = true;
            if (i == 0)
                lLog += QStringLiteral("\r\n") + lTracos;
            lLog += QStringLiteral("\r\n") + QString::fromUtf8(kTitulosColisao[i]) + QLatin1Char('\r') + lListas[i] +
                    QStringLiteral("\r\n") + lTracos;
        }
        // The transaction ends before any message is shown, so it is not held open while the user
        // reads.
        t.Commit();
        if (!lAchou) {
            TPortaMensagem::Avisar(Falha("Processo concluído com sucesso. Nenhum erro encontrado!"));
            return QString();
        }
        TPortaMensagem::Avisar(lLog);
        return lLog;
    } catch (const Exception &E) {
        // An error can also come after the commit, for example from showing the message, and then
        // there is nothing left to roll back. The original text is kept inside the new exception.
        if (t.InTransaction())
            t.Rollback();
        throw TExceptionErroInterno(QStringLiteral("Ocorreu o seguinte erro: \r") + E.Message());
    }
}
