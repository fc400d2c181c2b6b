#include "config/parameters/uTCfg_ParametroTextos.h"

#include <QHash>
#include "enums/TNumericoFiltro.h"

namespace {

// Flag columns: "S" shows "Sim", "N" shows "Não".
constexpr const char *kFlags[] = {
    "DOC_FISCAL_OUTROS", "DOC_FISCAL_NF_MODELO1", "DOC_FISCAL_NFE_MODELO55", "GERA_CREDITO_DEVOLUCAO_VENDA",
    "MULTI_EMPRESA", "OS_CALCULA_ESTOQUE", "UTILIZA_CODIGO_CAIXA", "CONTROLE_TROCA_OPERADOR",
    "PERMITE_FECHAR_CAIXA_PED_ABERTO", "PDV_VENDEDOR_OBRIGATORIO", "PDV_VENDEDOR_EXT_OBRIGATORIO", "GERAR_DUPLICATA_TOTAL_PREBAIXA",
    "FATURA_PRAZO_OBRIGATORIO", "UTILIZA_CONTA_RECEBER_MULTIPLA", "PDV_DIGITA_QUANTIDADE", "PDV_DIGITA_VALOR",
    "UTILIZA_PAGTOS_VENDA", "CODBARRAS_IGUAL_ID", "VALIDA_VENDEDOR", "ITEM_REPETIDO_COMPRA",
    "AGRUPA_ITEM_COMPRA", "PDV_UTILIZA_PRE_BAIXA", "TRAVA_ITEM_REPETIDO", "CPF_CNPJ_NULO",
    "PDV_SELECIONA_TABELA_PRECO", "DOC_FISCAL_NFCE_MODELO65", "UTILIZA_MODULO_CHINES", "UTILIZA_VENDEDOR_EXTERNO",
    "VENDA_PEDIDO_ST_CALCULA", "MOSTRAR_ESTOQUE_DIG_PED_VENDA", "UTILIZA_REFERENCIA", "UTILIZA_CB_FORMATADO",
    "UTILIZA_DEPARTAMENTO", "UTILIZA_TRADUCAO", "UTILIZA_FIDELIDADE", "PERMITE_CPF_CNPJ_DUPLICADO",
    "VERIFICA_PEDIDO_ABERTO_CLIENTE", "PARECELA_ARREDONDAR", "UTILIZA_FARMACIA", "IMP_XML_PED_COMPRA_AUTO",
    "IMPRIMIR_LOGOTIPO", "PEDIDO_AGRUPAR_ITEMS", "NOTA_FISCAL_DUPLICATA_IMPRIMIR", "PEDIDO_VENDA_REPRESENTACAO",
    "PEDIDO_VENDA_IMAGEM_EXIBIR", "PEDIDO_VENDA_CALCULA_VOLUMES", "UTILIZA_REFERENCIA_SEQUENCIAL", "PDV_CONTROLA_ENTREGA",
    "CONTROLA_TERMINAL_EMPRESA", "MESA_NA_COMANDA", "SITE_UTILIZA_LOJA_VIRTUAL", "HORARIO_VERAO",
    "CTRL_PGTO_CADASTRO", "PERMITE_MEIA_CAIXA", "UTILIZA_TAXA_SERVICO_ENTREGA", "REPRESENTACAO_GERA_CONTA_PAGAR",
    "OBRIG_GERAR_CONTAS_RECEBER", "CONTA_DATAPAGTO_AUTO", "CONTA_RECALCULO_AUTO", "PREENCHE_DADOS_CARTAO",
    "DIGITA_CODIGO_DESCRICAO", "UTILIZA_THREAD_MANIFESTACOES", "COPIAAUTOMATICOENDNF", "BALANCO_AJUSTE_AUTO",
    "BALANCO_DIGITA_QUANT", "UTILIZA_PRODUTO_SUBSTITUTO", "EDITA_PED_COMPRA_QQR_STATUS", "CONTROLA_ESTOQUE_INGREDIENTE",
    "CONTROLA_VASILHAME", "UTILIZA_PRODUTO_SIMILAR", "CALCULA_IPI_PESSOA_FISICA", "UTILIZA_PAUTA_FISCAL",
    "ICMS_NC", "UTILIZA_CODIGO_MENU", "DIGITA_HISTORICO", "UTILIZA_SISTEMA_FLEX",
    "PERMITE_DESCONTO_NORMAL_FLEX", "OS_TEC_RESP_ITEM", "CALCULA_PESO_AUTOMATICO", "LANCAR_ITENS_KIT",
};

struct TTextosCodigo {
    const char *Coluna;
    std::initializer_list<const char *> Textos;
};

// Code columns: a code is the position of its text, from 0; the order is the stored meaning.
const TTextosCodigo kCodigos[] = {
    {"CONTROLE_CAIXA", {"Não", "Sim", "Sim - Multi Dias"}},
    {"PDV_TROCA_TIPO", {"Completa", "Simples"}},
    {"DOMINIO_RUB_TP_TEMP_TRAB", {"Dias Trabalhados", "Horas Trabalhadas"}},
    {"DOMINIO_DATA_COMP_TIPO", {"Data Inicial da Apuração", "Data final da Apuração"}},
    {"MODELO_CONFE_PEDIDO", {"Resumido", "Analítico"}},
    {"OS_CHECKLIST_OBRIGATORIO", {"Sim", "Não"}},
    {"TIPO_DESCONTO_GRADE", {"Desconto por grade", "Desconto por item da grade"}},
    {"UTILIZA_LIMITE_VENDAS_CLIENTE", {"Nenhum", "Mensal", "Acumulativo"}},
    {"LIMITE_VENDAS_POR", {"Cliente", "Grupo de Empresas"}},
    {"UTILIZA_NRO_FICHA", {"Não", "Sim, Com comando específico para abrir ficha", "Sim, No leitor de código de barras (recomendado)"}},
    {"APURACAO_SUBS_TRIB", {"Nenhum", "Substituida", "Substituta"}},
    {"FORMULA_PERCENTUAL", {"Com Base no Valor de Custo, Lucro = ( ( (ValorVenda * 100) / ValorCusto ) - 100 ) ", "Com Base no Valor de Venda, Lucro = ( ( ( (ValorCusto * 100) / ValorVenda) * -1) +100 )"}},
    {"CONTROLA_LIMITE_DESCONTO", {"Sim, Pelo Vendedor Logado no Sistema", "Sim, Pelo Produto", "Sim, Pelo Menor", "Não"}},
    {"CONTROLA_LIMITE_DESCONTO_CONTA", {"Sim, Pelo funcionário logado no Sistema", "Não"}},
    {"CONTA_RECEBER_VALORES_ST", {"Gerar conta a receber com os valores da ST inclusos.", "Gerar conta a receber com os valores da ST destacados na primeira parcela.", "Gerar conta a receber com os valores da ST incluso na primeira parcela.", "Gerar conta a receber sem os valores da ST."}},
    {"CONTA_RECEBER_VALOR_IPI", {"Gerar Conta a Receber com os valores do IPI inclusos.", "Gerar Conta a Receber com os valores do IPI destacados na primeira parcela.", "Gerar Conta a Receber com os valores do IPI incluso na primeira parcela.", "Gerar Conta a Receber sem os valores do IPI."}},
    {"CONTA_RECEBER_VALOR_RTC", {"Gerar Conta a Receber com os valores do CBS/IBS/IS inclusos. (A partir de 2027)", "Gerar Conta a Receber com os valores do CBS/IBS/IS destacados na primeira parcela. (A partir de 2027)", "Gerar Conta a Receber com os valores do CBS/IBS/IS incluso na primeira parcela. (A partir de 2027)", "Gerar Conta a Receber sem os valores do CBS/IBS/IS. (A partir de 2027)"}},
    {"CONTA_RECEBER_VALOR_FRETE", {"Gerar Conta a Receber com o valor do frete incluso na primeira parcela.", "Gerar Conta a Receber com o valor do frete diluído nas parcelas"}},
    {"PREENCHER_XPED_NOTA", {"Não", "Nro. Pedido", "Seu Nro. Pedido"}},
    {"NFE_PRODUTO_CODIGO", {"Código de barra", "Referência"}},
    {"DATA_DUPLICATA_NF_COMPRA", {"Data atual", "Data emissão da NF"}},
    {"DEV_VENDA_MULT_EMPRESA", {"Sim", "Não"}},
    {"UTILIZA_SERVICO_NFE", {"Não utiliza ", "Utiliza Ambito Nacional", "Utiliza Ambito Municipal"}},
    {"ORDEM_SERVICO_UTILIZA", {"Não", "Novo", "Legado"}},
    {"CONSULTA_SALDO_ESTOQUE", {"Todos os Produtos - Exibe Saldo", "Todos os Produtos - Não Exibe Saldo", "Apenas com Estoque - Exibe Saldo", "Apenas com Estoque - Não Exibe Saldo", "Todos os Produtos - Exibe Saldo de Todas Empresas"}},
    {"VENDEDOR_VISUALIZA_CLIENTE", {"Sem controle", "Vendedor", "Grupo de venda"}},
    {"VENDEDOR_VISUALIZA_VENDA", {"Sem controle", "Vendedor", "Clientes do vendedor", "Clientes do grupo de venda"}},
    {"VENDEDOR_MODULO_UTILIZA", {"Normal", "Por Item/ Usuário logado", "Por Item/ Selecionar ao editar", "Normal/ Usuário logado"}},
    {"UTILIZA_IPI_EMBUTIDO_VALOR_NOVO", {"Não", "Sim, digitação manual", "Sim, valor da tabela de preço"}},
    {"ATUALIZA_PRC_ULT_COMPRA", {"Todos", "Apenas quando o valor atual for maior que o valor antigo", "Não atualizar o último valor de compra, atualizar o preço final do fornecedor", "Não atualizar nenhum valor"}},
    {"OP_CALCULO_PERDA", {"Somar percentual de perda no total", "Não somar percentual de perda"}},
    {"UTILIZA_TAXA_SERVICO", {"Nao", "Sim", "Somente Comanda", "Somente Mesa"}},
    {"UTILIZA_TAXA_SERVICO_COVER", {"Nao", "Sim", "Somente Comanda", "Somente Mesa"}},
    {"ATUALIZA_CUSTO", {"Atualizar margem de lucro", "Atualizar preço"}},
    {"TIPO_IMPRESSAO_SERVICO", {"Não Imprime", "Item no cupom", "Acréscimo"}},
    {"DIGITA_CODIGO", {"Código de Barras", "Referência", "ID", "Código de Barras/Referência", "Referência/Código de Barras"}},
    {"PDV_MODELO_ENCOMENDA", {"Simplificado", "Analítico"}},
    {"PDV_CAD_CLIENTE", {"Completo", "Simples"}},
    {"PIZZA_VALOR", {"Maior", "Divide Valor"}},
    {"TIPO_CONTROLE_USUARIO", {"Login/Senha", "Código"}},
    {"CONTROLE_EMPRESA_PADRAO", {"Parâmetros", "Usuário/Parâmetros"}},
    {"GRADE_TIPO", {"Completo", "Dinâmico"}},
    {"GRADE_IMAGEM", {"Cor", "Grade", "Produto"}},
    {"GRADE_EZELNAR", {"Grade", "Produto"}},
    {"GRADE_PESO", {"Grade", "Produto", "Tamanho"}},
    {"GRADE_ESTOQUE", {"Sim", "Não"}},
    {"TIPO_VENDA_DESCONTO", {"Nenhum", "Por Cliente", "Por Cliente (caso não houver desconto)", "Por Desconto Automático"}},
    {"CONSULTA_MANIFESTACAO_SEFAZ", {"Todas as empresas", "Apenas empresa padrão"}},
    {"CONTROLE_ENTREGA", {"Nenhum", "Completo", "Simples"}},
    {"CONTROLE_ENTREGA_FILTRO", {"Todos os Pedidos", "Somente para clientes (Não consumidor)", "Somente para pedido com endereço de entrega"}},
    {"TIPO_JUNTAR_PEDIDO", {"Cancelar Pedido", "Excluir Pedido"}},
    {"TIPO_JUNTAR_PEDIDO_COMPRA", {"Cancelar pedido", "Excluir pedido"}},
    {"COMPRA_ALTERA_FORNEC", {"Atualiza fornecedor principal", "Mantém fornecedor principal"}},
    {"RESOL_CONFLITO_COMPRA_INT", {"Substituir a quantidade", "Somar a quantidade"}},
    {"TIPO_NUMERO_DOCUMENTO", {"1 - Nro. Pedido / 2 - Nro. Nota", "1 - Seu Nro. Pedido / 2 - Nro. Pedido / 3 - Nro. Nota", "1 - Nro. Nota / 2 - Nro. Pedido", "1 - Nro. Nota / 2 - Seu Nro. Pedido / 3 - Nro. Pedido"}},
    {"ORDEM_SERVICO_CATEGORIA", {"Auto Center", "Eletro-Eletronicos"}},
    {"CONSIGNAR_AUTOMATICAMENTE", {"Não", "Sim", "Perguntar"}},
    {"CONSIGNACAO_GERAR_PED_ABERTO", {"Não", "Sim"}},
    {"CONSIGNACAO_EMISSAO_PADRAO", {"Completo", "Simples"}},
    {"TEF_CARTAO_DOCUMENTO", {"NSU", "Nro Documento", "Nro Pedido"}},
    {"CONSULTA_AUTOMATICA_CNPJ", {"Não consultar", "Consultar somente na Nfe", "Consultar somente Sintegra", "Consultar Nfe e Sintegra"}},
    {"GERACAO_SENHA", {"Não", "Sequencial", "Aleatório"}},
    {"CONTROLA_CREDITO_CHEQUE", {"Não Controla", "Todos os cheques sem fundo/devolvido", "Todos os cheques sem fundo/devolvido/Em Carteira"}},
    {"CONTROLA_CREDITO_TIPO", {"Venda", "Orçamento->Venda", "Venda / Orçamento->Venda"}},
    {"TIPO_TAXA_ENTREGA", {"Fixa", "Por Regiao", "Percentual", "Por Cliente"}},
    {"CONTROLA_ITENS", {"Nenhum", "Nro. Série/Lote - Manual", "Nro. Lote - Manual", "Nro. Série/Lote - Automático (FIFO)", "Nro. Lote - Automático (FIFO)"}},
    {"PERMITE_CONFIGURAR_GRID", {"Sim", "Não", "Configurar por usuário"}},
    {"PESQUISA_DATA_PADRAO", {"Últimos 60 dias.", "Em Branco", "Últimos 30 dias.", "Últimos 180 dias."}},
    {"STATUS_PS_ZELNARSERVER", {"Por produto", "Não controla", "Controla status"}},
    {"STATUS_PS_ECOMMERCE", {"Por produto", "Não controla", "Controla status"}},
    {"STATUS_PS_MOBILE", {"Por produto", "Não controla", "Controla status"}},
    {"OS_SISTEMA_ABRIR", {"Zelnar Server", "PDV"}},
    {"CONTROLA_COMANDA", {"Sim", "Não"}},
    {"REVISAO_CADASTRO", {"Não Revisa", "Revisa ao Adicionar Cliente", "Revisa ao Baixar Pedido"}},
    {"COPIA_PEDIDO_VENDA", {"Atualizar valores e impostos", "Copiar valores identicos ao original"}},
    {"TRAVA_VALOR_MINIMO_VENDA", {"Não", "Sim, pelo valor total", "Sim, pelo valor unitário"}},
    {"TRAVA_QTDE_MINIMA_VENDA", {"Não", "Sim"}},
    {"TRAVA_QTDE_MAXIMA_VENDA", {"Não", "Sim"}},
    {"PDV_RECEBIMENTO_CREDIARIO", {"Conta receber detalhado", "Conta receber simplificado"}},
    {"MODULO_CONSULTA", {"Pesquisa simplificada", "Pesquisa avançada", "Automático"}},
    {"TIPO_LISTA", {"Lista escolar", "Lista de vendas", "Lista de casamento"}},
    {"ORDEM_LISTA", {"Alfabética", "Por Sequência"}},
    {"CAMPO_CHAVE_PDV", {"CPF", "Email", "Fone", "Celular"}},
    {"ENVIO_CONT_FECHAMENTO_PDV", {"Não", "Aviso", "Automático"}},
    {"UTILIZA_APROVACAO_CLIENTE", {"Não", "Sim"}},
    {"APROVACAO_AUTOMATICA_PDV", {"Sim", "Não"}},
    {"NFE_ANEXA_BOLETO_EMAIL", {"Não", "Sim"}},
    {"LIMITE_DESCONTO_FLEX", {"Nenhum", "Vendedor", "Produto", "Pelo Menor"}},
    {"TIPO_DESCONTO_FLEX", {"Vendedor Interno", "Vendedor Externo", "Vendedor Interno / Externo", "Vendedor Externo / Interno", "Ambos (divide o valor)"}},
    {"CTA_PAGAR_CC_OBRIGATORIO", {"Não", "Sim"}},
    {"CTA_PAGAR_UT_APROVACAO", {"Não", "Sim"}},
    {"CTA_RECEBER_CC_OBRIGATORIO", {"Não", "Sim"}},
    {"CONTA_PAGAR_VALORES_ST", {"Gerar conta a pagar com os valores da ST inclusos.", "Gerar conta a pagar com os valores da ST destacados na primeira parcela.", "Gerar conta a pagar com os valores da ST incluso na primeira parcela.", "Gerar conta a pagar sem os valores da ST."}},
    {"CMDT_GERAR_PED_ABERTO", {"Não", "Sim"}},
    {"VALIDAR_GTIN", {"Somente Sefaz", "Somente Gs1", "Somente Sefaz (2)", "GS1 / Sefaz", "Não validar"}},
    {"INSERIR_CCG", {"Não Inserir", "Inserir e cadastrar infos complementares", "Inserir sem cadastrar infos complementares"}},
    {"EDITA_OBSERVACAO", {"Não", "Sim"}},
};

}  // namespace

namespace uTCfg_ParametroTextos {

namespace {

struct TTabelas {
    QStringList Flags;
    QStringList Codigos;
    QHash<QString, QStringList> Textos;
};

const TTabelas &Tabelas()
{
    static const TTabelas t = [] {
        TTabelas r;
        for (const char *f : kFlags)
            r.Flags << QLatin1String(f);
        for (const TTextosCodigo &c : kCodigos) {
            const QString lColuna = QLatin1String(c.Coluna);
            r.Codigos << lColuna;
            QStringList &l = r.Textos[lColuna];
            for (const char *lTexto : c.Textos)
                l << QString::fromUtf8(lTexto);
        }
        return r;
    }();
    return t;
}

}  // namespace

TTipoColuna TipoColuna(const QString &pColuna)
{
    const QString lColuna = pColuna.toUpper();
    if (Tabelas().Textos.contains(lColuna))
        return TTipoColuna::Codigo;
    return Tabelas().Flags.contains(lColuna) ? TTipoColuna::Flag : TTipoColuna::Nenhum;
}

const QStringList &TextosCodigo(const QString &pColuna)
{
    static const QStringList lVazia;
    const auto it = Tabelas().Textos.constFind(pColuna.toUpper());
    return it == Tabelas().Textos.constEnd() ? lVazia : *it;
}

const QStringList &ColunasFlag()
{
    return Tabelas().Flags;
}

const QStringList &ColunasCodigo()
{
    return Tabelas().Codigos;
}

bool ComparaUmAUm(const QString &pColuna)
{
    static const QStringList l = {QStringLiteral("OS_CHECKLIST_OBRIGATORIO"),
                                  QStringLiteral("UTILIZA_LIMITE_VENDAS_CLIENTE"), QStringLiteral("LIMITE_VENDAS_POR")};
    return l.contains(pColuna.toUpper());
}

QString Texto(const QString &, const QString &pValorFlag)
{
    if (pValorFlag.startsWith(QLatin1Char('S')))
        return QStringLiteral("Sim");
    if (pValorFlag.startsWith(QLatin1Char('N')))
        return QStringLiteral("Não");
    return QString();
}

QString Texto(const QString &pColuna, int pCodigo)
{
    return TextosCodigo(pColuna).value(pCodigo);
}

}  // namespace uTCfg_ParametroTextos
