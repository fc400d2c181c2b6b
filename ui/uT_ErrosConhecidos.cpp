/*
 * Turns raw database, conversion and runtime error messages into Portuguese texts for the
 * operator. Each table row pairs a form and up to two names with a text; form and names are
 * assembled into the exact fragment a message must contain. The first lookup compiles these
 * fragments into string matchers, kept for the life of the process in row order. A lookup walks
 * the rows from the top and takes the first whose fragment occurs, so row order decides between
 * overlapping fragments. Translation then hands back that row's text, or leaves an unknown message
 * as it came.
 */
#include "uT_ErrosConhecidos.h"

#include <QStringMatcher>
#include <array>
#include <vector>

namespace {

using L = TErrosConhecidos;
using enum TErrosConhecidos::TForma;

// The texts of rows that quote the database's own names follow two patterns: a
// refused deletion says what the record is bound to, a refused save or a
// duplicate names the value; the SAT rows carry the São Paulo batch service.
constexpr L::TLinha kLinhas[] = {
        {  0, Literal, "is not a valid date", nullptr, "Data Inválida!"},
        {  1, Literal, "is not a valid time", nullptr, "Hora Inválida!"},
        {  2, Literal, "Use escape key to abandon changes", nullptr, "Valor Inválido!\rTecle ESC para cancelar a alteração."},
        {  3, ChaveEstrangeira, "FK_VENDA_PRE_ITEM_3", "VENDA_PRE_ITEM", "Não foi possível excluir o Código de Barras pois o mesmo já foi utilizado em venda."},
        {  4, ChaveEstrangeira, "FK_CONF_ORDEM_PRODUCAO_GRADE_2", "CONF_ORDEM_PRODUCAO_GRADE", "Não foi possível excluir o registro pois o mesmo está sendo utilizado na grade de uma configuração de ordem de produção."},
        {  5, ChaveEstrangeira, "FK_CONF_ORDEM_PRODUCAO_GRADE_3", "CONF_ORDEM_PRODUCAO_GRADE", "Não foi possível excluir o registro pois o mesmo está sendo utilizado na grade de uma configuração de ordem de produção."},
        {  6, ChaveEstrangeira, "FK_CONF_ORDEM_PRODUCAO_GRADE_4", "CONF_ORDEM_PRODUCAO_GRADE", "Não foi possível excluir o registro pois o mesmo está sendo utilizado na grade de uma configuração de ordem de produção."},
        {  7, ChaveEstrangeira, "FK_PRODUTO_GRADE_ITEM_3", "PRODUTO_GRADE_ITEM", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em um item de grade de produto."},
        {  8, ChaveEstrangeira, "FK_PRODUTO_GRADE_ITEM_4", "PRODUTO_GRADE_ITEM", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em um item de grade de produto."},
        {  9, ChaveEstrangeira, "FK_PRODUTO_GRADE_ITEM_5", "PRODUTO_GRADE_ITEM", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em um item de grade de produto."},
        { 10, ChaveEstrangeira, "FK_PRODUTO_GRADE_3", "PRODUTO_GRADE", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em uma grade de produto."},
        { 11, ChaveEstrangeira, "FK_PRODUTO_GRADE_4", "PRODUTO_GRADE", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em uma grade de produto."},
        { 12, ChaveEstrangeira, "FK_PRODUTO_1", "PRODUTO", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em um produto."},
        { 13, ChaveEstrangeira, "FK_PRODUTO_9", "PRODUTO", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em um produto."},
        { 14, ChaveEstrangeira, "FK_PRODUTO_10", "PRODUTO", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em um produto."},
        { 15, ChaveEstrangeira, "FK_PRODUTO_11", "PRODUTO", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em um produto."},
        { 16, ChaveEstrangeira, "FK_PRODUTO_13", "PRODUTO", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em um produto."},
        { 17, ChaveEstrangeira, "FK_CONTA_6", "CONTA", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em uma conta."},
        { 18, ChaveEstrangeira, "FK_NOTA_FISCAL_ITEM_9", "NOTA_FISCAL_ITEM", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em um item de nota fiscal."},
        { 19, ChaveEstrangeira, "FK_CONTA_MENSALIDADE_2", "CONTA_PARCELA_MENSALIDADE", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em uma parcela de mensalidade."},
        { 20, ChaveEstrangeira, "FK_PRODUTO_CONF_3", "PRODUTO_CONF", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em uma configuração de produto."},
        { 21, ChaveEstrangeira, "FK_PARAMETROS_IMPRESSO_2", "PARAMETROS_IMPRESSO", "Esse layout não pode ser excluído, pois está vinculada à um parametro por empresa!"},
        { 22, ChavePrimariaTresEspacos, "IND_SYS_USUARIO_3", "SYS_USUARIO", "Esse grupo de empresa já possui um usuário!"},
        { 23, ChaveEstrangeira, "FK_PEDIDO_ITEM_3", "PEDIDO_ITEM", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em um item de pedido."},
        { 24, ChavePrimaria, "IND_SYS_USUARIO_3", "SYS_USUARIO", "Código de validação já cadastrado!"},
        { 25, Literal, "The allowed range is -32768 to 32767", nullptr, "O valor digitado está além do limite permitido!"},
        { 26, Literal, "is not a valid integer value", nullptr, "Campo Inteiro com valor inválido!"},
        { 27, ChaveEstrangeira, "FK_ENDERECO_ENTREGA_1", "PEDIDO_ENTREGA", "Não foi possível excluir o registro pois o mesmo está sendo utilizado na entrega de um pedido."},
        { 28, ChaveEstrangeiraPrefixo, "FK_PARAMETROS_IMPRESSO", nullptr, "Não foi possível excluir o Layout pois o mesmo está sendo utilizado!"},
        { 29, IndiceUnico, "IND_VALOR_PRODUTO", nullptr, "Valor do produto já cadastrado em outra configuração!"},
        { 30, Coluna, "PRODUTO_INFO_ADICIONAIS", "ALTURA", "Altura inválida!"},
        { 31, Coluna, "PRODUTO_INFO_ADICIONAIS", "COMPRIMENTO", "Comprimento inválido!"},
        { 32, Coluna, "PRODUTO_INFO_ADICIONAIS", "LARGURA", "Largura inválida!"},
        { 33, Coluna, "PRODUTO", "LARGURA", "Largura do produto inválida!"},
        { 34, Coluna, "PRODUTO", "GRAMATURA", "Gramatura inválida!"},
        { 35, Coluna, "PRODUTO", "VALOR_TINGIMENTO", "Valor de tingimento inválido!"},
        { 36, Coluna, "PRODUTO_GRADE", "CUSTO", "Custo da grade inválido!"},
        { 37, Coluna, "PRODUTO_GRADE", "PESO_LIQUIDO", "Peso líquido da grade inválido!"},
        { 38, Coluna, "PRODUTO_GRADE", "PESO_BRUTO", "Peso bruto da grade inválido!"},
        { 39, Coluna, "PRODUTO_GRADE", "CUBAGEM", "Cubagem da grade inválida!"},
        { 40, Coluna, "PRODUTO", "PESO_LIQUIDO", "Peso líquido inválido!"},
        { 41, Coluna, "PRODUTO", "PESO_BRUTO", "Peso bruto inválido!"},
        { 42, Coluna, "PRODUTO", "CUBAGEM", "Cubagem inválida!"},
        { 43, Coluna, "PRODUTO", "CUSTO", "Custo inválido!"},
        { 44, Coluna, "PRODUTO", "CUSTO_DOLAR", "Custo em dólar inválido!"},
        { 45, Coluna, "PEDIDO", "FK_EMPRESA", "Empresa do pedido inválida!"},
        { 46, ChaveEstrangeira, "FK_PRODUTO_2", "PRODUTO", "Não foi possível gravar, pois foi excluído um Subgrupo que está vinculado à um produto."},
        { 47, IndiceUnico, "IND_INVENTARIO_SALDO_INICIAL", nullptr, "Saldo inicial do inventário já cadastrado para este produto!"},
        { 48, IndiceUnico, "IND_DIV_TAXA_SERV_CONTROLE_1", nullptr, "Taxa de serviço já cadastrada para este controle!"},
        { 49, IndiceUnico, "UNQ_TERMINAL_EMPRESA", nullptr, "Terminal já cadastrado para esta empresa!"},
        { 50, ColunaNula, "CARTAO", "COMISSAO_FINANCEIRA", "Campo Taxa não pode estar vazio!"},
        { 51, IndiceUnico, "UNQ_PAR_FRANQUIA_EMP", nullptr, "Parâmetro de franquia já cadastrado para esta empresa!"},
        { 52, Coluna, "CONF_ORDEM_PRODUCAO", "FK_EMPRESA", "Empresa da ordem de produção inválida!"},
        { 53, ChaveEstrangeira, "FK_CONF_ORDEM_PRODUCAO_BENEF_2", "CONF_ORDEM_PRODUCAO_BENEF", "Não foi possível excluir o registro pois o mesmo está sendo utilizado no beneficiamento de uma configuração de ordem de produção."},
        { 54, Coluna, "PEDIDO", "FK_CADASTRO", "Cliente do pedido inválido!"},
        { 55, ChaveEstrangeira, "FK_FINANCEIRO_CHEQUE_2", "FINANCEIRO_CHEQUE", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em um cheque do financeiro."},
        { 56, IndiceUnico, "IND_LISTA_SERVICO", nullptr, "Código da lista de serviço já cadastrado!"},
        { 57, IndiceUnico, "IND_PRODUTO_CTL_EST_1", nullptr, "Controle de estoque já cadastrado para este produto!"},
        { 58, IndiceUnico, "IND_PRODUTO_CTL_EST_ITEM_1", nullptr, "Item de controle de estoque já cadastrado!"},
        { 59, Literal, "numeric value is out of range", nullptr, "Valor numérico maior que o permitido!"},
        { 60, ChaveEstrangeira, "FK_CONSIGNACAO_MOV_3", "CONSIGNACAO_MOVIMENTO", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em uma movimentação de consignação."},
        { 61, ChaveEstrangeira, "FK_NOTA_FISCAL_CORRECAO_1", "NOTA_FISCAL_CORRECAO", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em uma carta de correção de nota fiscal."},
        { 62, IndiceUnico, "IND_PRODUTO_1", nullptr, "Produto já cadastrado!"},
        { 63, Coluna, "CADASTRO", "LIMITE_VENDA_VALOR", "Limite de venda inválido!"},
        { 64, ChaveEstrangeira, "FK_PRODUTO_FISCAL_3", "PRODUTO_FISCAL", "Não foi possível excluir o registro pois o mesmo está sendo utilizado na configuração fiscal de um produto."},
        { 65, ChaveEstrangeira, "FK_PRODUTO_GRADE_FISCAL_3", "PRODUTO_GRADE_FISCAL", "Não foi possível excluir o registro pois o mesmo está sendo utilizado na configuração fiscal de uma grade de produto."},
        { 66, Literal, "Insufficient memory for this operation", nullptr, "O programa não conseguiu continuar porque atingiu o limite de memória que ele pode usar."},
        { 67, Literal, "Trying to store a string of length", nullptr, "Quantidade de caracteres maior que o permitido!"},
        { 68, ChavePrimaria, "UNQ_PRODUTO_1", "PRODUTO", "Código de produto já cadastrado!"},
        { 69, Literal, "is not a valid value for field", nullptr, "Valor inválido!\rPor favor, verifique."},
        { 70, ChaveEstrangeira, "FK_ORCAMENTO_5", "ORCAMENTO", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em um orçamento."},
        { 71, ChaveEstrangeira, "FK_COMISSAO_LOTE_ITEM_2", "COMISSAO_LOTE_ITEM", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em um lote de comissão."},
        { 72, ChavePrimaria, "UNQ_PRODUTO_COMBO_1", "PRODUTO_COMBO", "Produto já cadastrado neste combo!"},
        { 73, Literal, "is not a valid floating point value for field", nullptr, "Valor decimal inválido.\rPor favor, verifique."},
        { 74, Literal, "Access violation at address 00000000 in module", nullptr, "Ocorreu um erro não indentificado no sistema! \rErro: Access violation"},
        { 75, Literal, "The file being read is not a valid \"Portable Network Graphics\" image because it contains an invalid header. This file may be corrupted, try obtaining it again", nullptr, "Imagem inválida. Por favor, tente inserir outra imagem."},
        { 76, IndiceUnico, "IND_PRODUTO_CODIGO_BARRA", nullptr, "Código de barras já cadastrado em outro produto!"},
        { 77, ChaveEstrangeira, "FK_TAREFA_5", "TAREFA", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em uma tarefa."},
        { 78, IndiceUnico, "IND_SYS_USUARIO_5", nullptr, "Usuário já cadastrado com este nome!"},
        { 79, Literal, "Gateway Time-out (504) - 'https://wssatsp.fazenda.sp.gov.br/CfeConsultarLotes/CfeConsultarLotes.asmx'", nullptr, "Não foi possível conectar ao webservice! tente novamente em alguns segundos!"},
        { 80, Literal, "URL:https://wssatsp.fazenda.sp.gov.br/CfeConsultarLotes/CfeConsultarLotes.asmx - SOAPAction:http://www.fazenda.sp.gov.br/sat/wsdl/CfeConsultar", nullptr, "Não foi possível conectar ao webservice! tente novamente em alguns segundos!"},
        { 81, Coluna, "PRODUTO_INFO_ADICIONAIS", "COMP_PROGRESSIVA", "Comprimento progressivo inválido!"},
        { 82, Coluna, "PRODUTO_INFO_ADICIONAIS", "LARG_PROGRESSIVA", "Largura progressiva inválida!"},
        { 83, Coluna, "PRODUTO_INFO_ADICIONAIS", "ALT_PROGRESSIVA", "Altura progressiva inválida!"},
        { 84, ChaveEstrangeira, "FK_PEDIDO_FILA_3", "PEDIDO_FILA", "Não foi possível excluir o registro pois o mesmo está sendo utilizado na fila de pedidos."},
        { 85, IndiceUnico, "IND_VALE_PRESENTE_ITEM_1", nullptr, "Item de vale-presente já cadastrado!"},
        { 86, IndiceUnico, "IND_VALE_PRESENTE_1", nullptr, "Vale-presente já cadastrado!"},
        { 87, ChavePrimaria, "UNQ_SYS_USER_SERVICE", "SYS_USER_SERVICE", "Serviço já vinculado a este usuário!"},
        { 88, ChavePrimaria, "UNQ_SYS_USER_SERVICE_2", "SYS_USER_SERVICE", "Usuário de serviço já cadastrado!"},
        { 89, Literal, "is not a valid floating point value", nullptr, "Não é permitido letras ou caracteres especiais nesse campo, por favor digite um valor válido!"},
        { 90, Literal, "conversion error from string", nullptr, "Não é permitido letras ou caracteres especiais nesse campo, por favor digite um valor válido!"},
        { 91, ChavePrimaria, "UNQ_PROG_EQUIPE_USUARIO", "PROG_EQUIPE_USUARIO", "Usuário já cadastrado nesta equipe!"},
        { 92, ChaveEstrangeira, "FK_OS_3", "OS", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em uma ordem de serviço."},
        { 93, ChaveEstrangeira, "FK_PROG_EQUIPE_USUARIO_1", "PROG_EQUIPE_USUARIO", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em uma equipe de usuários."},
        { 94, ChaveEstrangeira, "FK_PEDIDO_BALANCO_ITEM_3", "PEDIDO_BALANCO_ITEM", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em um item de balanço de estoque."},
        { 95, ChaveEstrangeira, "FK_PRODUTO_HOSPEDAGEM_2", "PRODUTO_HOSPEDAGEM", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em uma hospedagem de produto."},
        { 96, ChaveEstrangeira, "FK_TAREFA_6", "TAREFA", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em uma tarefa."},
        { 97, Literal, "At procedure 'SP_CALCULO_NOTA_GET_CONFIG' line: 159, col: 7", nullptr, "Informe o regime tributário para a empresa."},
        { 98, ChavePrimaria, "UNQ_PROD_COD_CAIXA", "PRODUTO_CODIGO_CAIXA", "Código de caixa já cadastrado para outro produto!"},
        { 99, ChaveEstrangeira, "FK_PRODUTO_CODIGO_CAIXA_2", "PRODUTO_CODIGO_CAIXA", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em um código de caixa de produto."},
        {100, ChaveEstrangeira, "FK_PRODUTO_CODIGO_CAIXA_3", "PRODUTO_CODIGO_CAIXA", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em um código de caixa de produto."},
        {101, ChaveEstrangeira, "FK_PRODUTO_CODIGO_CAIXA_4", "PRODUTO_CODIGO_CAIXA", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em um código de caixa de produto."},
        {102, ChaveEstrangeira, "FK_PEDIDO06", "PEDIDO", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em um pedido."},
        {103, ChaveEstrangeira, "FK_PRODUTO_PRECO_2", "PRODUTO_PRECO", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em uma tabela de preço de produto."},
        {104, ChaveEstrangeira, "FK_PRODUTO_PRECO1", "PRODUTO_PRECO", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em uma tabela de preço de produto."},
        {105, ChaveEstrangeira, "FK_MP_SALDO_1", "MP_SALDO", "Não foi possível excluir o registro pois o mesmo está sendo utilizado no saldo de matéria-prima."},
        {106, ChaveEstrangeira, "FK_NOTA_FISCAL_NFE_1", "NOTA_FISCAL_NFE", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em uma NF-e."},
        {107, ChaveEstrangeira, "FK_CONTA_PARCELA_FINANCEIRO_2", "CONTA_PARCELA_FINANCEIRO", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em um pagamento de parcela."},
        {108, IndiceUnico, "IND_SPED_E210", nullptr, "Registro E210 do SPED já cadastrado para este período!"},
        {109, ChaveEstrangeira, "FK_TERMINAL_4", "TERMINAL", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em um terminal."},
        {110, ChavePrimaria, "UNQ_CADASTRO_FUNCIONARIO_1", "CADASTRO_FUNCIONARIO", "Funcionário já cadastrado!"},
        {111, Literal, "Erro 100901. Ocorreu um erro ao vincular o vendedor da conta flex", nullptr, "Ocorreu um erro ao vincular o vendedor da conta flex."},
        {112, Literal, "Erro 100902. Tabela de preco de referencia não vinculada nos parametros.", nullptr, "Ocorreu um erro ao vincular a tabela de preco do Sistema Vizo."},
        {113, Literal, "Erro 100903. Vendedor com saldo insuficiente para realizar a operacao", nullptr, "Vendedor com saldo insuficiente para realizar a operação."},
        {114, Literal, "Erro 100904. Desconto maior do que o permitido", nullptr, "Desconto maior do que o permitido!"},
        {115, Literal, "Erro 100905.", nullptr, "O valor do produto com acrescimo dever ser igual ao valor de referência para poder utilizar desconto normal"},
        {116, ChavePrimaria, "IDX_PRODUTO_TRADUCAO", "PRODUTO_TRADUCAO", "Tradução já cadastrada para este produto e idioma!"},
        {117, IndiceUnicoPrefixo, "IND_URL_AMIGAVEL", nullptr, "URL amigável já existente no sistema. Por favor, tente novamente!"},
        {118, ColunaNula, "PRODUTO_FISCAL", "BC_SUBS_TRIBUTARIA", "Campo Base da substituição tributária não pode estar vazio!"},
        {119, ColunaNula, "PRODUTO_FISCAL", "VALOR_SUBS_TRIBUTARIA", "Campo Valor da substituição tributária não pode estar vazio!"},
        {120, ColunaNula, "PRODUTO_FISCAL", "FCP_ST_BASE", "Campo Base do FCP ST não pode estar vazio!"},
        {121, ColunaNula, "PRODUTO_FISCAL", "FCP_ST", "Campo FCP ST não pode estar vazio!"},
        {122, ColunaNula, "PRODUTO_FISCAL", "ALIQ_ICMS_FCP", "Campo Alíquota do FCP não pode estar vazio!"},
        {123, ColunaNula, "PRODUTO_FISCAL", "VALOR_ICMS", "Campo Valor do ICMS não pode estar vazio!"},
        {124, ColunaNula, "PRODUTO_FISCAL", "PERC_RED_ICMS_ST", "Campo Redução do ICMS ST não pode estar vazio!"},
        {125, ColunaNula, "PRODUTO_FISCAL", "IPI_PERCENTUAL", "Campo Percentual do IPI não pode estar vazio!"},
        {126, ColunaNula, "PRODUTO_FISCAL", "PIS_PERCENTUAL", "Campo Percentual do PIS não pode estar vazio!"},
        {127, ColunaNula, "PRODUTO_FISCAL", "COFINS_PERCENTUAL", "Campo Percentual da COFINS não pode estar vazio!"},
        {128, ChaveEstrangeira, "FK_COMODATO_MOVIMENTO_7", "COMODATO_MOVIMENTO", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em uma movimentação de comodato."},
        {129, ChaveEstrangeira, "FK_COMODATO_MOVIMENTO_2", "COMODATO_MOVIMENTO", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em uma movimentação de comodato."},
        {130, ChaveEstrangeira, "FK_RECORRENCIA_LOTE_2", "RECORRENCIA_LOTE", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em um lote de recorrência."},
        {131, ColunaNula, "NOTA_FISCAL_ITEM", "ACRESCIMO_PERCENTUAL", "Campo Acréscimo (%) não pode estar vazio!"},
        {132, ColunaNula, "NOTA_FISCAL_ITEM", "DESCONTO_PERCENTUAL", "Campo Desconto (%) não pode estar vazio!"},
        {133, ColunaNula, "NOTA_FISCAL_ITEM", "IPI_VALOR_DEVOL", "Campo Valor do IPI devolvido não pode estar vazio!"},
        {134, ColunaNula, "NOTA_FISCAL_ITEM", "ICMS_REDUCAO", "Campo Redução do ICMS não pode estar vazio!"},
        {135, ColunaNula, "NOTA_FISCAL_ITEM", "OUTRAS_VALOR", "Campo Outras despesas não pode estar vazio!"},
        {136, ColunaNula, "NOTA_FISCAL_ITEM", "SUBS_TRIB_VALOR", "Campo Valor da substituição tributária não pode estar vazio!"},
        {137, ColunaNula, "NOTA_FISCAL_ITEM", "SUBS_TRIB_BASE", "Campo Base da substituição tributária não pode estar vazio!"},
        {138, ColunaNula, "NOTA_FISCAL_ITEM", "ICMS_PERCENTUAL", "Campo Alíquota do ICMS não pode estar vazio!"},
        {139, ColunaNula, "NOTA_FISCAL_ITEM", "IPI_PERCENTUAL", "Campo Percentual do IPI não pode estar vazio!"},
        {140, ColunaNula, "NOTA_FISCAL_ITEM", "PIS_ALIQUOTA", "Campo Alíquota do PIS não pode estar vazio!"},
        {141, ColunaNula, "NOTA_FISCAL_ITEM", "COFINS_ALIQUOTA", "Campo Alíquota da COFINS não pode estar vazio!"},
        {142, ColunaNula, "NOTA_FISCAL_ITEM", "FCP_ALIQUOTA", "Campo Alíquota do FCP não pode estar vazio!"},
        {143, ColunaNula, "NOTA_FISCAL_ITEM", "FCP_ST_BASE", "Campo Base do FCP ST não pode estar vazio!"},
        {144, ColunaNula, "NOTA_FISCAL_ITEM", "FCP_ST_ALIQUOTA", "Campo Alíquota do FCP ST não pode estar vazio!"},
        {145, ColunaNula, "NOTA_FISCAL_ITEM", "FCP_ST_RET_BASE", "Campo Base do FCP ST retido não pode estar vazio!"},
        {146, ColunaNula, "NOTA_FISCAL_ITEM", "FCP_ST_RET_ALIQUOTA", "Campo Alíquota do FCP ST retido não pode estar vazio!"},
        {147, ColunaNula, "NOTA_FISCAL_ITEM", "FCP_ST_RET_VALOR", "Campo Valor do FCP ST retido não pode estar vazio!"},
        {148, ColunaNula, "NOTA_FISCAL_OUTRO_IMPOSTO", "PIS_PASEP", "Campo PIS/PASEP não pode estar vazio!"},
        {149, ColunaNula, "NOTA_FISCAL_OUTRO_IMPOSTO", "COFINS", "Campo COFINS não pode estar vazio!"},
        {150, ChaveEstrangeira, "FK_PEDIDO_TRANSPORTE_2", "PEDIDO_TRANSPORTE", "Não foi possível excluir o registro pois o mesmo está sendo utilizado no transporte de um pedido."},
        {151, Coluna, "PRODUTO_GRADE_INFO_ADICIONAIS", "ALTURA", "Altura da grade inválida!"},
        {152, Coluna, "PRODUTO_GRADE_INFO_ADICIONAIS", "COMPRIMENTO", "Comprimento da grade inválido!"},
        {153, Coluna, "PRODUTO_GRADE_INFO_ADICIONAIS", "LARGURA", "Largura da grade inválida!"},
        {154, Coluna, "PRODUTO_GRADE_INFO_ADICIONAIS", "COMP_PROGRESSIVA", "Comprimento progressivo da grade inválido!"},
        {155, Coluna, "PRODUTO_GRADE_INFO_ADICIONAIS", "LARG_PROGRESSIVA", "Largura progressiva da grade inválida!"},
        {156, Coluna, "PRODUTO_GRADE_INFO_ADICIONAIS", "ALT_PROGRESSIVA", "Altura progressiva da grade inválida!"},
        {157, ColunaNula, "PRODUTO_GRADE_FISCAL", "BC_SUBS_TRIBUTARIA", "Campo Base da substituição tributária não pode estar vazio!"},
        {158, ColunaNula, "PRODUTO_GRADE_FISCAL", "VALOR_SUBS_TRIBUTARIA", "Campo Valor da substituição tributária não pode estar vazio!"},
        {159, ColunaNula, "PRODUTO_GRADE_FISCAL", "FCP_ST_BASE", "Campo Base do FCP ST não pode estar vazio!"},
        {160, ColunaNula, "PRODUTO_GRADE_FISCAL", "FCP_ST", "Campo FCP ST não pode estar vazio!"},
        {161, ColunaNula, "PRODUTO_GRADE_FISCAL", "ALIQ_ICMS_FCP", "Campo Alíquota do FCP não pode estar vazio!"},
        {162, ColunaNula, "PRODUTO_GRADE_FISCAL", "VALOR_ICMS", "Campo Valor do ICMS não pode estar vazio!"},
        {163, ColunaNula, "PRODUTO_GRADE_FISCAL", "PERC_RED_ICMS_ST", "Campo Redução do ICMS ST não pode estar vazio!"},
        {164, ColunaNula, "PRODUTO_GRADE_FISCAL", "IPI_PERCENTUAL", "Campo Percentual do IPI não pode estar vazio!"},
        {165, ColunaNula, "PRODUTO_GRADE_FISCAL", "PIS_PERCENTUAL", "Campo Percentual do PIS não pode estar vazio!"},
        {166, ColunaNula, "PRODUTO_GRADE_FISCAL", "COFINS_PERCENTUAL", "Campo Percentual da COFINS não pode estar vazio!"},
        {167, ColunaNula, "PRODUTO_DETALHAMENTO", "VEIC_PESO_LIQUIDO", "Campo Peso líquido do veículo não pode estar vazio!"},
        {168, ColunaNula, "PRODUTO_DETALHAMENTO", "VEIC_PESO_BRUTO", "Campo Peso bruto do veículo não pode estar vazio!"},
        {169, ColunaNula, "PRODUTO_DETALHAMENTO", "VEIC_CMT_VEICULO", "Campo Capacidade máxima de tração do veículo não pode estar vazio!"},
        {170, ColunaNula, "PRODUTO_DETALHAMENTO", "VEIC_DISTANCIA_EIXOS", "Campo Distância entre eixos não pode estar vazio!"},
        {171, ColunaNula, "PRODUTO_DETALHAMENTO", "COMB_ALIQ_CIDE", "Campo Alíquota da CIDE não pode estar vazio!"},
        {172, ColunaNula, "PRODUTO_DETALHAMENTO", "GLP_PERCENTUAL", "Campo Percentual de GLP não pode estar vazio!"},
        {173, ColunaNula, "PRODUTO_DETALHAMENTO", "GNN_PERCENTUAL", "Campo Percentual de GNn não pode estar vazio!"},
        {174, ColunaNula, "PRODUTO_DETALHAMENTO", "GNI_PERCENTUAL", "Campo Percentual de GNi não pode estar vazio!"},
        {175, ColunaNula, "PRODUTO_DETALHAMENTO", "PARTIDA_VALOR", "Campo Valor de partida não pode estar vazio!"},
        {176, ColunaNula, "PEDIDO", "TOTAL_PESO_BRUTO", "Campo Peso bruto total não pode estar vazio!"},
        {177, ColunaNula, "PEDIDO", "TOTAL_PESO_LIQUIDO", "Campo Peso líquido total não pode estar vazio!"},
        {178, ColunaNula, "OS", "VALOR_MAXIMO_ORCAMENTO", "Campo Valor máximo do orçamento não pode estar vazio!"},
        {179, ChaveEstrangeira, "FK_CONTA_PARCELA_FINANCEIRO_1", "CONTA_PARCELA_FINANCEIRO", "Não é possível excluir a conta pois a mesma possui pagamentos!"},
        {180, ChaveEstrangeira, "FK_NOTA_FISCAL_ITEM_5", "NOTA_FISCAL_ITEM", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em um item de nota fiscal."},
        {181, ChaveEstrangeira, "FK_CNAB_LOTE_ITEM_2", "CNAB_LOTE_ITEM", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em um lote de CNAB."},
        {182, ChaveEstrangeira, "FK_CONTA_PARCELA_FINANCEIRO_1", "CONTA_PARCELA_FINANCEIRO", "Não é possível excluir pois a parcela possui pagamento."},
        {183, Literal, "At trigger 'PEDIDO_BUD0' line: 7, col: 7", nullptr, "Não é possível excluir o registro !"},
        {184, ColunaNula, "PRODUTO_GRADE_FORNECEDOR", "FK_FORNECEDOR", "Campo Fornecedor não pode estar vazio!"},
        {185, ChaveEstrangeira, "FK_CAIXA_ITEM_5", "CAIXA_ITEM", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em um lançamento de caixa."},
        {186, Literal, "Cannot focus a disabled or invisible window", nullptr, "O Sistema tentou acessar um campo que não está mais visível na tela. Isso pode acontecer ao mudar de aba ou fechar uma janela antes do campo ser validado.\rO Sistema pode continuar a ser usado normalmente."},
        {187, ChaveEstrangeira, "FK_FATURA_MENSAL_2", "FATURA_MENSAL", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em uma fatura mensal."},
        {188, ChaveEstrangeira, "FK_CONTA_MENSALIDADE_1", "CONTA_PARCELA_MENSALIDADE", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em uma parcela de mensalidade."},
        {189, ChaveEstrangeira, "FK_SYS_CONTROLE_PROCESSO_5", "SYS_CONTROLE_PROCESSO", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em um controle de processo."},
        {190, ChaveEstrangeira, "FK_SYS_CONTROLE_PROCESSO_3", "SYS_CONTROLE_PROCESSO", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em um controle de processo."},
        {191, ChaveEstrangeira, "FK_NOTA_FISCAL_ITEM_11", "NOTA_FISCAL_ITEM", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em um item de nota fiscal."},
        {192, ChaveEstrangeira, "FK_CADASTRO_HOSPEDAGEM_3", "CADASTRO_HOSPEDAGEM", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em uma hospedagem."},
        {193, ChaveEstrangeira, "FK_CADASTRO_12", "CADASTRO", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em um cadastro."},
        {194, ChaveEstrangeira, "FK_PRODUTO_LISTA_ITEM_3", "PRODUTO_LISTA_ITEM", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em uma lista de produtos."},
        {195, ChaveEstrangeira, "FK_NOTA_SERVICO_3", "NOTA_SERVICO", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em uma nota de serviço."},
        {196, ChaveEstrangeira, "FK_NOTA_SERVICO_4", "NOTA_SERVICO", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em uma nota de serviço."},
        {197, Literal, "Não é posssível alterar o vencimento! Lote de alteração de vencimento já foi enviado!(Aguardando Retorno)", nullptr, "Não foi posssível alterar o vencimento! Outro lote de alteração de vencimento já foi enviado anteriormente! (Aguardando Retorno)"},
        {198, ChaveEstrangeira, "FK_CONFIGURACAO_MOBILE_4", "CONFIGURACAO_MOBILE", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em uma configuração do aplicativo móvel."},
        {199, ChaveEstrangeira, "FK_CONFIGURACAO_MOBILE_2", "CONFIGURACAO_MOBILE", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em uma configuração do aplicativo móvel."},
        {200, ChaveEstrangeira, "FK_PEDIDO_3", "PEDIDO", "Não foi possível gravar. Cliente não cadastrado na base de dados!"},
        {201, ChaveEstrangeira, "FK_PEDIDO_7", "PEDIDO", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em um pedido."},
        {202, ChaveEstrangeira, "FK_PEDIDO_9", "PEDIDO", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em um pedido."},
        {203, ChaveEstrangeira, "FK_PEDIDO_8", "PEDIDO", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em um pedido."},
        {204, ChaveEstrangeira, "FK_PEDIDO_2", "PEDIDO", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em um pedido."},
        {205, ChaveEstrangeira, "FK_PEDIDO_4", "PEDIDO", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em um pedido."},
        {206, ChaveEstrangeira, "FK_PEDIDO_15", "PEDIDO", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em um pedido."},
        {207, ChaveEstrangeira, "FK_PEDIDO_14", "PEDIDO", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em um pedido."},
        {208, ChaveEstrangeira, "FK_PEDIDO_ITEM_2", "PEDIDO_ITEM", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em um item de pedido."},
        {209, ChaveEstrangeira, "FK_PEDIDO_13", "PEDIDO", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em um pedido."},
        {210, ChaveEstrangeira, "FK_PEDIDO_19", "PEDIDO", "Não foi possível excluir o registro pois o mesmo está sendo utilizado em um pedido."},
        {211, ChaveEstrangeira, "FK_PRODUTO_ESTOQUE_CACHE_1", "PRODUTO_ESTOQUE_CACHE", "Não foi possível excluir o registro pois o mesmo está sendo utilizado no estoque de um produto."},
        {212, Literal, "validation error for variable ICMSALIQUOTA, value \"*** null ***\"", nullptr, "Por favor preencha o ICMS!"},
        {213, ChavePrimaria, "IND_E_SYS_USUARIO_1", "SYS_USUARIO", "Login de usuário já cadastrado!"},
        {214, Literal, "At trigger 'PEDIDO_ITEM_BUD0'", nullptr, "Não é possível excluir este registro !"},
        {215, ChavePrimaria, "UNQ_CADASTRO_FUNCIONARIO_2", "CADASTRO_FUNCIONARIO", "Código de funcionário já cadastrado!"},
        {216, Literal, "Invalid value for field", nullptr, "Valor inválido para este campo. Por favor, verifique."},
        // Two workstations saving one record: the no-wait transactions fail at
        // once, and the server words it as a deadlock. Nothing was written.
        {217, Literal, "update conflicts with concurrent update", nullptr, "Outra estação está gravando este registro neste momento. Nada foi gravado: tente gravar novamente."},
        {218, Literal, "lock conflict on no wait transaction", nullptr, "O registro está em uso por outra estação neste momento. Nada foi gravado: tente novamente."},
        {219, Literal, "deadlock", nullptr, "Outra estação está gravando este registro neste momento. Nada foi gravado: tente gravar novamente."},
        // Two workstations saving principal boleto configurations of one account at once.
        {220, IndiceUnico, "UNQ_CONTA_CORRENTE_BOLETO_PRINC", nullptr, "Já existe uma configuração marcada como principal!"},
};

// The common start of each database form: rows of a form whose start does not
// occur in the message are skipped without searching for their whole key.
QString InicioForma(L::TForma pForma)
{
    // Chave puts this start in front of the names, and Localizar rules out a form when its start
    // is missing from the message. As long as each key of a form begins with the string returned
    // here, a missing start proves that no key of that form can match. A change of wording
    // therefore belongs here and not in Chave alone.
    switch (pForma) {
    // The prefix form shares this start with the full one and differs in how Chave ends the key.
    // The two still have separate slots in the search, so a foreign key message can have this
    // start looked for twice, once for row 3 and once for row 28.
    case ChaveEstrangeira:
    case ChaveEstrangeiraPrefixo:
        return QStringLiteral("violation of FOREIGN KEY constraint \"");
    // The opening quote is part of the start, so the name that Chave appends has to begin right
    // after it. Row 92 thus looks for "FK_OS_3" and passes over a constraint whose longer name
    // merely ends in FK_OS_3.
    case ChavePrimaria:
        return QStringLiteral("violation of PRIMARY or UNIQUE KEY constraint \"");
    // Three spaces stand between KEY and constraint here, against one in the form before it.
    // Matching is exact, and rows 22 and 24 name the same index and table and differ in this
    // spacing alone, yet give different texts; collapsing the blanks would make row 24
    // unreachable.
    case ChavePrimariaTresEspacos:
        return QStringLiteral("violation of PRIMARY or UNIQUE KEY   constraint \"");
    case IndiceUnico:
    case IndiceUnicoPrefixo:
        return QStringLiteral("attempt to store duplicate value (visible to active transactions) in unique index \"");
    case Coluna:
    case ColunaNula:
        return QStringLiteral("validation error for column \"");
    // A literal row quotes its message fragment in full, so there is no common start to test. It
    // leaves the switch for the empty string below; Chave returns such a row's fragment without a
    // prefix, and Localizar treats the form as present from the outset.
    case Literal:
        break;
    }
    return {};
}

// Sizes the arrays that are indexed by form. This holds as long as ColunaNula stays the largest
// value of the enumeration and none is negative: an enumerator added after it would index past the
// end of Inicios and lFormaPresente.
constexpr int kFormas = ColunaNula + 1;

// Search structures derived from kLinhas, built in one go and read-only afterwards. A matcher
// analyses its pattern when it is constructed, so keeping the matchers spares that work on each
// message; the price is one matcher per row held in memory until the process ends.
struct TTabela {
    // Runs parallel to kLinhas: Chaves[i] searches for the key of kLinhas[i]. Localizar returns
    // the shared index, so an entry left out or reordered here would give a message the text of a
    // different row.
    std::vector<QStringMatcher> Chaves;
    // Indexed by the form's numeric value, not by row. The slot of Literal exists to keep the
    // index simple and is not consulted, because Localizar marks that form present beforehand.
    std::array<QStringMatcher, kFormas> Inicios;

    // Calls Chave, which in turn takes the start from InicioForma. Neither may go through
    // Tabela(), since this constructor runs while the static there is being initialised, and
    // re-entering that initialisation is undefined behaviour.
    TTabela()
    {
        Chaves.reserve(std::size(kLinhas));
        // QStringMatcher keeps its own QString of the pattern, so the temporary key may go away at
        // the end of the statement. Case counts: row 219 finds "deadlock" and passes over a
        // message that has the word only as "Deadlock".
        for (const L::TLinha &l : kLinhas)
            Chaves.emplace_back(L::Chave(l), Qt::CaseSensitive);
        for (int f = 0; f < kFormas; ++f)
            Inicios[f] = QStringMatcher(InicioForma(L::TForma(f)), Qt::CaseSensitive);
    }
};

const TTabela &Tabela()
{
    // A function-local static is initialised at the first call, and C++ makes concurrent first
    // callers wait until it is complete. It also removes any dependence on the initialisation
    // order between translation units, so a lookup made by another static's constructor finds the
    // matchers ready.
    static const TTabela lTabela;
    return lTabela;
}

}  // namespace

// Exposes the table as a view, without copying. The array has static storage, so the span stays
// valid for the whole run, and an index from Localizar can be used on it directly. The number that
// opens each row equals its position; inserting a row in the middle means renumbering those after
// it to keep the two in step.
std::span<const TErrosConhecidos::TLinha> TErrosConhecidos::Linhas()
{
    return kLinhas;
}

// Builds the exact text that has to occur in a message for the row to match; the constructor of
// TTabela runs it once per row. Row 12 gives: violation of FOREIGN KEY constraint "FK_PRODUTO_1"
// on table "PRODUTO". The result is a fragment, so a message may have other text before and after
// it.
QString TErrosConhecidos::Chave(const TLinha &pLinha)
{
    // Some names are message fragments with accents, as in rows 112 and 197, so they are decoded
    // as UTF-8. Read as Latin-1, the "ã" would become two characters and these rows would stop
    // matching.
    const QString a = QString::fromUtf8(pLinha.Nome1);
    // Null in the rows whose form has no second name. fromUtf8 turns a null pointer into a null
    // string, and the branches for those forms leave b unused. A row of a form that does use it
    // must supply the name, or its key would contain an empty pair of quotes.
    const QString b = QString::fromUtf8(pLinha.Nome2);
    const QString lInicio = InicioForma(pLinha.Forma);
    switch (pLinha.Forma) {
    // Taken as written, so its length sets how much it catches: row 183 includes line and column
    // and matches one spot in its trigger, while row 214 stops after the trigger name and matches
    // wherever that trigger is reported.
    case Literal:
        return a;
    // The quote after the constraint name keeps numbered names apart. If the key ended at the bare
    // name, row 12 for FK_PRODUTO_1 would also occur in messages about FK_PRODUTO_10,
    // FK_PRODUTO_11 and FK_PRODUTO_13 and, standing first, would take over rows 14 to 16.
    case ChaveEstrangeira:
    case ChavePrimaria:
    case ChavePrimariaTresEspacos:
        return lInicio + a + QStringLiteral("\" on table \"") + b + QLatin1Char('"');
    // The key is left open after the name, so it covers whatever follows. Row 28 matches
    // FK_PARAMETROS_IMPRESSO with or without a number behind it. Row 21 is the full form for
    // FK_PARAMETROS_IMPRESSO_2 and stands earlier, so that constraint gets the more specific text
    // about the company parameter. A prefix row has to come after the exact rows it overlaps.
    case ChaveEstrangeiraPrefixo:
    case IndiceUnicoPrefixo:
        return lInicio + a;
    // Closed by the quote, so row 62 for IND_PRODUTO_1 does not match a longer index name such as
    // IND_PRODUTO_10.
    case IndiceUnico:
        return lInicio + a + QLatin1Char('"');
    // Table and column are quoted separately and joined by a dot: row 40 looks for
    // "PRODUTO"."PESO_LIQUIDO" and cannot match the "PRODUTO_GRADE"."PESO_LIQUIDO" of row 37. The
    // key stops before the value, so whatever value was refused, null included, leads to the same
    // text.
    case Coluna:
        return lInicio + a + QStringLiteral("\".\"") + b + QLatin1Char('"');
    // Goes on to the value, so it matches only when the column was refused for being null. Row 50
    // gives: validation error for column "CARTAO"."COMISSAO_FINANCEIRA", value "*** null ***".
    // This key begins with the Coluna key of the same column, so if a column ever has rows of both
    // forms, the null one must stand first or it is never reached.
    case ColunaNula:
        return lInicio + a + QStringLiteral("\".\"") + b + QStringLiteral("\", value \"*** null ***\"");
    }
    return a;
}

// Decodes the operator text of one row; the literals hold accented Portuguese in UTF-8. Some
// texts, such as the one of row 2, contain a carriage return between two sentences. It passes
// through unchanged, so the code that displays the text receives \r and not \n.
QString TErrosConhecidos::Texto(const TLinha &pLinha)
{
    return QString::fromUtf8(pLinha.Texto);
}

// Finds the row for a message and returns its index, or -1. The walk stops at the first hit, so
// where fragments overlap the more specific row has to come earlier: a message with "is not a
// valid floating point value for field" contains the fragments of both row 73 and row 89 and gets
// row 73. In the same way a text with both "lock conflict on no wait transaction" and "deadlock"
// gets row 218 and not row 219.
int TErrosConhecidos::Localizar(const QString &pMensagem)
{
    // Answered before Tabela() is touched, so an empty message neither builds the matchers nor
    // walks the rows.
    if (pMensagem.isEmpty())
        return -1;
    const TTabela &t = Tabela();
    // -1 not searched yet, 0 absent, 1 present.
    std::array<signed char, kFormas> lFormaPresente;
    // The elements start out indeterminate, so the not-searched mark has to be written explicitly.
    // The array is local because its findings hold for one message; kept between calls, a start
    // found or missed in one message would be taken as the answer for the next.
    lFormaPresente.fill(-1);
    lFormaPresente[Literal] = 1;
    // Example: violation of FOREIGN KEY constraint "FK_PRODUTO_10" on table "PRODUTO". Rows 0 to 2
    // are literal and miss. Row 3 is the first foreign key row, so the start is searched there and
    // found. Rows 3 to 13 then fail on their whole keys, row 14 matches, and 14 is returned. In a
    // message without that start, the one search at row 3 settles the other rows of this form as
    // well.
    for (int i = 0; i < int(std::size(kLinhas)); ++i) {
        // Has to be a reference: the next statement writes its answer into the array, where later
        // rows of the same form find it. With a copy, the start would be searched again for each
        // row.
        signed char &lPresente = lFormaPresente[kLinhas[i].Forma];
        // The test needs signed char: where plain char is unsigned, -1 would be stored as 255, and
        // each form would count as present, losing the shortcut. indexIn gives a position or -1,
        // and 0 is a valid position because a message may open with the start; hence the
        // comparison with >= 0.
        if (lPresente < 0)
            lPresente = t.Inicios[kLinhas[i].Forma].indexIn(pMensagem) >= 0 ? 1 : 0;
        // The flag is tested first, so a row whose start is absent costs no search of its own. For
        // a message without a database start, the whole keys searched are those of the literal
        // rows.
        if (lPresente && t.Chaves[i].indexIn(pMensagem) >= 0)
            return i;
    }
    return -1;
}

// Writes the row's text to pTexto and returns true, or returns false and leaves pTexto as it was.
// Callers can therefore preload it with a fallback, as the overload below does. The search is
// finished before pTexto is assigned, so passing one string as both message and result also works.
bool TErrosConhecidos::Traduzir(const QString &pMensagem, QString &pTexto)
{
    const int i = Localizar(pMensagem);
    // Row 0 is a real hit: "'abc' is not a valid date" yields index 0 and the text "Data
    // Inválida!", so a miss is recognised by the negative value and not by zero.
    if (i < 0)
        return false;
    // The stored text replaces the whole message. Details that came with it, such as the rejected
    // value in "'abc' is not a valid integer value", do not survive into "Campo Inteiro com valor
    // inválido!", so a caller that needs them has to keep pMensagem.
    pTexto = Texto(kLinhas[i]);
    return true;
}

// Gives a text whether or not the message is known, but does not tell the caller which case it
// was; that needs the bool overload. "Cannot focus a disabled or invisible window" comes back as
// the text of row 186, while a message that matches no row comes back unchanged, in its own
// language.
QString TErrosConhecidos::Traduzir(const QString &pMensagem)
{
    QString lTexto = pMensagem;
    // Two arguments select the overload above, so this is not recursion. Its result can be
    // ignored: lTexto holds the translation after a hit and still the original message after a
    // miss.
    Traduzir(pMensagem, lTexto);
    return lTexto;
}
