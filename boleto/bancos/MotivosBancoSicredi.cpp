// Sicredi's reason texts: groups of occurrence kinds, each with its rows (codes of two letters
// compared as written, numbers as numbers) and what an unlisted code answers.
#include "boleto/bancos/TabelasBancoSicredi.h"

#include <array>
#include <cstdlib>
#include <span>

#include "boleto/cnab/AuxiliaresCnab.h"

namespace {

// clang-format off
constexpr TCodigoTexto<int> kMotivos240Rejeicao[] = {
    {"01", 0, "01 - Código do banco inválido"},
    {"02", 0, "02 - Código do registro detalhe inválido"},
    {"03", 0, "03 - Código do segmento inválido"},
    {"04", 0, "04 - Código de movimento não permitido para carteira"},
    {"05", 0, "05 - Código de movimento inválido"},
    {"06", 0, "06 - Tipo/número de inscrição do beneficiário inválidos"},
    {"07", 0, "07 - Agência/conta/DV inválido"},
    {"08", 0, "08 - Nosso número inválido"},
    {"09", 0, "09 - Nosso número duplicado"},
    {"10", 0, "10 - Carteira inválida"},
    {"11", 0, "11 - Forma de cadastramento do título inválido"},
    {"12", 0, "12 - Tipo de documento inválido"},
    {"13", 0, "13 - Identificação da emissão do bloqueto inválida"},
    {"14", 0, "14 - Identificação da distribuição do bloqueto inválida"},
    {"15", 0, "15 - Características da cobrança incompatíveis"},
    {"16", 0, "16 - Data de vencimento inválida"},
    {"17", 0, "17 - Data de vencimento anterior a data de emissão"},
    {"18", 0, "18 - Vencimento fora do prazo de operação"},
    {"19", 0, "19 - Título a cargo de bancos correspondentes com vencimento inferior a XX dias"},
    {"20", 0, "20 - Valor do título inválido"},
    {"21", 0, "21 - Espécie do título inválida"},
    {"22", 0, "22 - Espécie do título não permitida para a carteira"},
    {"23", 0, "23 - Aceite inválido"},
    {"24", 0, "24 - Data da emissão inválida"},
    {"25", 0, "25 - Data da emissão posterior a data de entrada"},
    {"26", 0, "26 - Código de juros de mora inválido"},
    {"27", 0, "27 - Valor/taxa de juros de mora inválido"},
    {"28", 0, "28 - Código do desconto inválido"},
    {"29", 0, "29 - Valor do desconto maior ou igual ao valor do título"},
    {"30", 0, "30 - Desconto a conceder não confere"},
    {"31", 0, "31 - Concessão de desconto - já existe desconto anterior"},
    {"32", 0, "32 - Valor do IOF inválido"},
    {"33", 0, "33 - Valor do abatimento inválido"},
    {"34", 0, "34 - Valor do abatimento maior ou igual ao valor do título"},
    {"35", 0, "35 - Valor a conceder não confere"},
    {"36", 0, "36 - Concessão de abatimento - já existe abatimento anterior"},
    {"37", 0, "37 - Código para protesto inválido"},
    {"38", 0, "38 - Prazo para protesto/negativação inválido"},
    {"39", 0, "39 - Pedido de protesto não permitido para o título"},
    {"40", 0, "40 - Título com ordem de protesto/pedido de negativação emitido"},
    {"41", 0, "41 - Pedido de cancelamento/sustação para títulos sem instrução de protesto"},
    {"42", 0, "42 - Código para baixa/devolução inválido"},
    {"43", 0, "43 - Prazo para baixa/devolução inválido"},
    {"44", 0, "44 - Código da moeda inválido"},
    {"45", 0, "45 - Nome do pagador não informado"},
    {"46", 0, "46 - Tipo/número de inscrição do pagador inválidos"},
    {"47", 0, "47 - Endereço do pagador não informado"},
    {"48", 0, "48 - CEP inválido"},
    {"49", 0, "49 - CEP sem praça de cobrança (não localizado)"},
    {"50", 0, "50 - CEP referente a um banco correspondente"},
    {"51", 0, "51 - CEP incompatível com a unidade da federação"},
    {"52", 0, "52 - Unidade da federação inválida"},
    {"53", 0, "53 - Tipo/número de inscrição do sacador/avalista inválidos"},
    {"54", 0, "54 - Sacador/avalista não informado"},
    {"55", 0, "55 - Nosso número no banco correspondente não informado"},
    {"56", 0, "56 - Código do banco correspondente não informado"},
    {"57", 0, "57 - Código da multa inválido"},
    {"58", 0, "58 - Data da multa inválida"},
    {"59", 0, "59 - Valor/percentual da multa inválido"},
    {"60", 0, "60 - Movimento para título não cadastrado"},
    {"61", 0, "61 - Alteração da agência cobradora/DV inválida"},
    {"62", 0, "62 - Tipo de impressão inválido"},
    {"63", 0, "63 - Entrada para título já cadastrado"},
    {"64", 0, "64 - Número da linha inválido"},
    {"79", 0, "79 - Data juros de mora inválido"},
    {"80", 0, "80 - Data do desconto inválida"},
    {"84", 0, "84 - Número da parcela inválido"},
    {"85", 0, "85 - Quantidade de parcelas inválida"},
    {"86", 0, "86 - Valor do título divergente do valor das parcelas"},
    {"87", 0, "87 - e-mail/SMS enviado"},
    {"88", 0, "88 - e-mail lido"},
    {"89", 0, "89 - e-mail/SMS devolvido - endereço de e-mail ou número do celular incorreto"},
    {"90", 0, "90 - e-mail devolvido - caixa postal cheia"},
    {"91", 0, "91 - e-mail/número do celular do pagador não informado"},
    {"92", 0, "92 - Pagador optante por bloqueto eletrônico - e-mail não enviado"},
    {"93", 0, "93 - Código para emissão de bloqueto não permite envio de e-mail"},
    {"94", 0, "94 - Código da carteira inválido para envio e-mail"},
    {"95", 0, "95 - Contrato não permite o envio de e-mail"},
    {"96", 0, "96 - Número de contrato inválido"},
    {"97", 0, "97 - Rejeição da alteração do prazo limite de recebimento"},
    {"98", 0, "98 - Rejeição de dispensa de prazo limite de recebimento"},
    {"99", 0, "99 - Rejeição da alteração do número do título dado pelo cedente"},
    {"A1", 0, "A1 - Rejeição da alteração do número controle do participante"},
    {"A2", 0, "A2 - Rejeição da alteração dos dados do pagador"},
    {"A3", 0, "A3 - Rejeição da alteração dos dados do sacador/avalista"},
    {"A4", 0, "A4 - Pagador DDA"},
    {"A5", 0, "A5 - Registro Rejeitado – Título já Liquidado"},
    {"A6", 0, "A6 -  Código do Convenente Inválido ou Encerrado"},
    {"A7", 0, "A7 -  Título já se encontra na situação pretendida"},
    {"A8", 0, "A8 -  Valor do abatimento inválido para cancelamento"},
    {"P1", 0, "P1 -  Confirmado COM QrCode"},
    {"P2", 0, "P2 -  Confirmado SEM QrCode"},
    {"P3", 0, "P3 -  Chave Inválida"},
    {"P6", 0, "P6 -  txid em duplicidade/invalido"},
};
// Read for toRetornoLiquidado and toRetornoLiquidadoAposBaixaOuNaoRegistro in CNAB 240. The
// write-off reasons 09 to 15 are not listed, so 9 answers "09 - Outros motivos" for these kinds.
constexpr TCodigoTexto<int> kMotivos240Liquidacao[] = {
    {"01", 0, "01 - Por saldo"},
    {"02", 0, "02 - Por conta"},
    {"03", 0, "03 - Liquidação no guichê de caixa em dinheiro"},
    {"04", 0, "04 - Compensação eletrônica"},
    {"05", 0, "05 - Compensação convencional"},
    {"06", 0, "06 - Por meio eletrônico"},
    {"07", 0, "07 - Após feriado local"},
    {"08", 0, "08 - Em cartório"},
    {"30", 0, "30 - Liquidação no guichê de caixa em cheque"},
    {"31", 0, "31 - Liquidação em banco correspondente"},
    {"61", 0, "61 - Liquidação PIX "},
};
// Repeats the rows of kMotivos240Liquidacao and adds 09 to 15, so a settlement text corrected in
// one table must be corrected in the other as well. The rows are out of numeric order, which does
// no harm: the lookup scans them one by one and no code occurs twice.
constexpr TCodigoTexto<int> kMotivos240Baixa[] = {
    {"01", 0, "01 - Por saldo"},
    {"02", 0, "02 - Por conta"},
    {"03", 0, "03 - Liquidação no guichê de caixa em dinheiro"},
    {"04", 0, "04 - Compensação eletrônica"},
    {"05", 0, "05 - Compensação convencional"},
    {"06", 0, "06 - Por meio eletrônico"},
    {"07", 0, "07 - Após feriado local"},
    {"08", 0, "08 - Em cartório"},
    {"30", 0, "30 - Liquidação no guichê de caixa em cheque"},
    {"31", 0, "31 - Liquidação em banco correspondente"},
    {"61", 0, "61 - Liquidação PIX "},
    {"09", 0, "09 - Comandada banco"},
    {"10", 0, "10 - Comandada cliente arquivo"},
    {"11", 0, "11 - Comandada cliente on-line"},
    {"12", 0, "12 - Decurso prazo - cliente"},
    {"13", 0, "13 - Decurso prazo - banco"},
    {"14", 0, "14 - Protestado"},
    {"15", 0, "15 - Título excluído"},
};
// Mixes number rows with the letter codes S4 and S5, which the two passes of Procurar handle
// separately. 07 and 14 to 16 have no row, so 7 answers "07 - Outros motivos".
constexpr TCodigoTexto<int> kMotivos240Tarifas[] = {
    {"01", 0, "01 - Tarifa de extrato de posição"},
    {"02", 0, "02 - Tarifa de manutenção de título vencido"},
    {"03", 0, "03 - Tarifa de sustação"},
    {"04", 0, "04 - Tarifa de protesto"},
    {"05", 0, "05 - Tarifa de outras instruções"},
    {"06", 0, "06 - Tarifa de outras ocorrências"},
    {"08", 0, "08 - Custas de protesto"},
    {"09", 0, "09 - Custas de sustação de protesto"},
    {"10", 0, "10 - Custas de cartório distribuidor"},
    {"11", 0, "11 - Custas de edital"},
    {"12", 0, "12 - Tarifa sobre devolução de título vencido"},
    {"13", 0, "13 - Tarifa sobre registro cobrada na baixa/liquidação"},
    {"17", 0, "17 - Tarifa sobre prorrogação de vencimento"},
    {"18", 0, "18 - Tarifa sobre alteração de abatimento/desconto"},
    {"19", 0, "19 - Tarifa sobre arquivo mensal (Em ser)"},
    {"20", 0, "20 - Tarifa sobre emissão de bloqueto pré-emitido pelo banco"},
    {"S4", 0, "S4 - Tarifa de Inclusão Negativação"},
    {"S5", 0, "S5 - Tarifa de Exclusão Negativação"},
};
// Several codes mean something else in kMotivos400Recusa, so the two tables can't be merged: J3 is
// an instruction not permitted for the title's situation here, and a street or number that does
// not exist there. There is no 00 row, and that matters, because this table's group reads a code
// that is no number as 0.
constexpr TCodigoTexto<int> kMotivos400Instrucao[] = {
    {"A1", 0, "A1-Praça do sacado não cadastrada"},
    {"A2", 0, "A2-Tipo de cobrança do título divergente com a praça do sacado"},
    {"A4", 0, "A4-Beneficiário não cadastrado"},
    {"A5", 0, "A5-Registro rejeitado – título já liquidado"},
    {"A6", 0, "A6-Código do convenente inválido ou encerrado"},
    {"B4", 0, "B4-Tipo de moeda inválido"},
    {"B5", 0, "B5-Tipo de desconto/juros inválido"},
    {"B6", 0, "B6-Mensagem padrão não cadastrada"},
    {"B7", 0, "B7-Seu número inválido"},
    {"B8", 0, "B8-Percentual de multa inválido"},
    {"B9", 0, "B9-Valor ou percentual de juros inválido"},
    {"C4", 0, "C4-Título ainda não foi confirmado pela centralizadora"},
    {"C5", 0, "C5-Título rejeitado pela centralizadora"},
    {"C6", 0, "C6-Título já liquidado"},
    {"C7", 0, "C7-Título já baixado"},
    {"D2", 0, "D2-Espécie de documento não permite protesto de título"},
    {"F3", 0, "F3-Valor do título não confere"},
    {"F7", 0, "F7-Falta de comprovante de prestação de serviço"},
    {"F8", 0, "F8-Nome do beneficiário incompleto/incorreto"},
    {"F9", 0, "F9-CNPJ/CPF incompatível com o nome do sacado/sacador avalista"},
    {"G1", 0, "G1-CNPJ/CPF do sacado incompatível com a espécie"},
    {"G5", 0, "G5-Praça de pagamento incompatível com o endereço"},
    {"G8", 0, "G8-Saldo maior que o valor do título"},
    {"G9", 0, "G9-Tipo de endosso inválido"},
    {"H1", 0, "H1-Nome do sacado incompleto/incorreto"},
    {"L3", 0, "L3-Sacado sob intervenção judicial"},
    {"L4", 0, "L4-Título já protestado"},
    {"J8", 0, "J8-Título apontado por outro apresentante"},
    {"I9", 0, "I9-Não previsto no manual"},
    {"K9", 0, "K9-Dados do título incompatíveis com a espécie"},
    {"A3", 0, "A3-Cooperativa/agência depositária divergente: atualiza o cadastro de praças da Coop./agência beneficiária"},
    {"C8", 0, "C8-Existe mesma instrução pendente de confirmação para este título"},
    {"C9", 0, "C9-Instrução prévia de concessão de abatimento não existe ou não confirmada"},
    {"J3", 0, "J3-Instrução não permitida para a situação do título"},
    {"D1", 0, "D1-Título dentro do prazo de vencimento"},
    {"K1", 0, "K1-Título não pode ser protestado"},
    {"G4", 0, "G4-Título aceito: Falta título (cooperativa/ag. beneficiária deverá enviá-lo)"},
    {"L6", 0, "L6-Tipo de comando de instrução inválida para beneficiário pessoa física."},
    {"01", 0, "01-Código do Banco inválido"},
    {"02", 0, "02-Código do registro detalhe inválido"},
    {"03", 0, "03-Código da ocorrência inválido"},
    {"04", 0, "04-Código de ocorrência não permitida para a carteira"},
    {"05", 0, "05-Código de ocorrência não numérico"},
    {"07", 0, "07-Cooperativa/agência/conta/dígito inválidos"},
    {"08", 0, "08-Nosso número inválido"},
    {"10", 0, "10-Carteira inválida"},
    {"15", 0, "15-Cooperativa/carteira/agência/conta/nosso número inválidos"},
    {"16", 0, "16-Data de vencimento inválida"},
    {"17", 0, "17-Data de vencimento anterior à data de emissão"},
    {"21", 0, "21-Espécie do título inválida"},
    {"22", 0, "22-Espécie não permitida para a carteira"},
    {"24", 0, "24-Data de emissão inválida"},
    {"29", 0, "29-Valor do desconto maior/igual ao valor do título"},
    {"31", 0, "31-Concessão de desconto - existe desconto anterior"},
    {"33", 0, "33-Valor do abatimento inválido"},
    {"34", 0, "34-Valor do abatimento maior/igual ao valor do título"},
    {"36", 0, "36-Concessão de abatimento - existe abatimento anterior"},
    {"38", 0, "38-Prazo para protesto inválido"},
    {"39", 0, "39-Pedido de protesto não permitido para o título"},
    {"40", 0, "40-Título com ordem de protesto emitido"},
    {"41", 0, "41-Pedido cancelamento/sustação sem instrução de protesto"},
    {"45", 0, "45-Nome do sacado não informado"},
    {"46", 0, "46-Tipo/número de inscrição do sacado inválidos"},
    {"47", 0, "47-Endereço do sacado não informado"},
    {"60", 0, "60-Movimento para título não cadastrado"},
};
// Like kMotivos400Instrucao, this table belongs to a group that reads a code that is no number as
// 0, so a 00 row added here would also answer such codes. 01 is absent although the instruction
// table has it; for a refused registration it gives "01 - Outros Motivos".
constexpr TCodigoTexto<int> kMotivos400Recusa[] = {
    {"A1", 0, "A1-Praça do sacado não cadastrada"},
    {"A2", 0, "A2-Tipo de cobrança do título divergente com a praça do sacado"},
    {"A3", 0, "A3-Agência depositária divergente: atualiza o cadastro de praças da agência cedente"},
    {"A4", 0, "A4-Beneficiário não cadastrado ou possui CNPJ/CPF inválido (Título emitido contendo Sacado e Emitente iguais)"},
    {"B4", 0, "B4-Tipo de moeda inválido"},
    {"B5", 0, "B5-Tipo de desconto/juros inválido"},
    {"B6", 0, "B6-Mensagem padrão não cadastrada"},
    {"B7", 0, "B7-Seu número inválido"},
    {"B8", 0, "B8-Percentual de multa inválido"},
    {"B9", 0, "B9-Valor ou percentual de juros inválido"},
    {"C5", 0, "C5-Título rejeitado pela centralizadora"},
    {"C6", 0, "C6-Título já liquidado"},
    {"D5", 0, "D5-Quantidade inválida no pedido de boletos pré-impressos"},
    {"D7", 0, "D7-Cidade ou Estado do sacado não informado"},
    {"F6", 0, "F6-Nosso número/número da parcela fora de sequência – total de parcelas inválido"},
    {"H7", 0, "H7-Espécie de documento necessita cedente ou avalista PJ"},
    {"H9", 0, "H9-Dados do título não conferem com disquete"},
    {"I1", 0, "I1-Sacado e sacador avalista são a mesma pessoa"},
    {"I2", 0, "I2-Aguardar um dia útil após o vencimento para protestar"},
    {"I3", 0, "I3-Data do vencimento rasurada"},
    {"I4", 0, "I4-Vencimento – extenso não confere com número"},
    {"I5", 0, "I5-Falta data de vencimento no título"},
    {"I6", 0, "I6-DM/DMI sem comprovante autenticado ou declaração"},
    {"I7", 0, "I7-Comprovante ilegível para conferência e microfilmagem"},
    {"I8", 0, "I8-Nome solicitado não confere com emitente ou sacado"},
    {"I9", 0, "I9-Confirmar se são 2 emitentes. Se sim, indicar os dados dos 2"},
    {"J1", 0, "J1-Endereço do sacado igual ao do sacador ou do portador"},
    {"J2", 0, "J2-Endereço do apresentante incompleto ou não informado"},
    {"J3", 0, "J3-Rua/número inexistente no endereço"},
    {"J4", 0, "J4-Falta endosso do favorecido para o apresentante"},
    {"J5", 0, "J5-Data da emissão rasurada"},
    {"J6", 0, "J6-Protesto por edital não permitido"},
    {"J7", 0, "J7-Título sem aceite"},
    {"J8", 0, "J8-Título apontado por outro apresentante"},
    {"J9", 0, "J9-Termo de cessão/fusão incompatível"},
    {"K1", 0, "K1-Título não pode ser protestado"},
    {"K2", 0, "K2-Título com entrada prévia em cartório"},
    {"K3", 0, "K3-Título sem endosso do beneficiário"},
    {"K4", 0, "K4-Título com data de emissão posterior ao vencimento"},
    {"K5", 0, "K5-Título sem assinatura do emitente"},
    {"K6", 0, "K6-Título com valor por extenso diferente do numérico"},
    {"K7", 0, "K7-Título não permite protesto por falta de aceite"},
    {"K8", 0, "K8-Título com praça de pagamento diferente da praça do sacado"},
    {"K9", 0, "K9-Dados do título incompatíveis com a espécie"},
    {"L1", 0, "L1-Sacado menor de idade"},
    {"L2", 0, "L2-Sacado falecido"},
    {"L3", 0, "L3-Sacado sob intervenção judicial"},
    {"L4", 0, "L4-Título já protestado"},
    {"C1", 0, "C1-Data limite para concessão de desconto inválida"},
    {"C2", 0, "C2-Aceite do título inválido"},
    {"C3", 0, "C3-Campo alterado na instrução “31 – alteração de outros dados” inválido"},
    {"C4", 0, "C4-Título ainda não foi confirmado pela centralizadora"},
    {"C7", 0, "C7-Título já baixado"},
    {"C8", 0, "C8-Existe mesma instrução pendente de confirmação para este título"},
    {"C9", 0, "C9-Instrução prévia de concessão de abatimento não existe ou não confirmada"},
    {"A6", 0, "A6-Título com data de vencimento inválida para a espécie"},
    {"L7", 0, "L7-Não permitido cadastro de boleto com negativação automática e protesto automático simultaneamente"},
    {"D9", 0, "D9-Registro mensagem para título não cadastrado"},
    {"02", 0, "02-Código do registro detalhe inválido"},
    {"03", 0, "03-Código da ocorrência inválido"},
    {"04", 0, "04-Código da ocorrência não permitida para a carteira"},
    {"05", 0, "05-Código de ocorrência não numérico"},
    {"08", 0, "08-Nosso número inválido"},
    {"09", 0, "09-Nosso número duplicado"},
    {"10", 0, "10-Carteira inválida"},
    {"16", 0, "16-Data de vencimento inválida"},
    {"18", 0, "18-Vencimento fora do prazo de operação"},
    {"20", 0, "20-Valor do título inválido"},
    {"21", 0, "21-Espécie do título inválida"},
    {"22", 0, "22-Espécie não permitida para a carteira"},
    {"24", 0, "24-Data de emissão inválida"},
    {"38", 0, "38-Prazo para protesto inválido"},
    {"44", 0, "44-Agência cedente não prevista"},
    {"45", 0, "45-Nome do sacado não informado"},
    {"46", 0, "46-Tipo/número de inscrição do sacado inválidos"},
    {"47", 0, "47-Endereco do sacado não informado"},
    {"48", 0, "48-CEP inválido"},
    {"49", 0, "49-CEP sem praça de cobrança"},
    {"50", 0, "50-CEP referente a um banco correspondente"},
    {"63", 0, "63-Entrada para título já cadastrado"},
};
// clang-format on
// clang-format off
constexpr TCodigoTexto<int> kAbatimentoCancelado[] = {
    {"00", 0, "00-Ocorrência aceita, abatimento cancelado"},
};
// Differs from kAbatimentoCancelado in the wording of 00 alone. The same number confirms a
// different event for each kind, which is why the 00 rows are spread over many small tables.
constexpr TCodigoTexto<int> kAbatimentoConcedido[] = {
    {"00", 0, "00-Ocorrência aceita, abatimento concedido"},
};
// Has a letter code only, so no number can match: "00" gives "00 - Outros Motivos" for this kind,
// not an acceptance text.
constexpr TCodigoTexto<int> kNovaEntrada[] = {
    {"H4", 0, "H4-Alteração de Carteira"},
};
// The doubled backslashes stand for single ones in the text. Their doubling matters most before
// "nosso", where a lone backslash would form the escape for a line break. The table serves CNAB
// 400; in CNAB 240 the same kind reads kMotivos240Rejeicao.
constexpr TCodigoTexto<int> kAlteracaoRejeitada[] = {
    {"C5", 0, "C5-Título rejeitado pela centralizadora"},
    {"C6", 0, "C6-Título já liquidado"},
    {"C7", 0, "C7-Título já baixado"},
    {"01", 0, "01-Código do Banco inválido"},
    {"05", 0, "05-Código da ocorrência não numérico"},
    {"08", 0, "08-Nosso número inválido"},
    {"15", 0, "15-Agência\\Carteira\\Conta\\nosso número inválidos"},
    {"28", 0, "28-Não implementado"},
    {"29", 0, "29-Valor do desconto maior/igual ao valor do título"},
    {"33", 0, "33-Valor do abatimento inválido"},
    {"34", 0, "34-Valor do abatimento maior/igual ao valor do título"},
    {"38", 0, "38-Prazo para protesto inválido"},
    {"39", 0, "39-Pedido de protesto não permitido para o título"},
    {"40", 0, "40-Título com ordem de protesto emitido"},
    {"60", 0, "60-Movimento para título não cadastrado"},
};
// toRetornoBaixadoInstAgencia has a group in CNAB 400 only. "14" gives "14-Titulo protestado"
// there, while in CNAB 240 the same kind and code give "14 - Outros motivos".
constexpr TCodigoTexto<int> kBaixadoInstAgencia[] = {
    {"00", 0, "00-Ocorrência aceita, baixado cfe. instruções na agência"},
    {"14", 0, "14-Titulo protestado"},
};
// Only 00 is listed for CNAB 400. In CNAB 240 the same kind reads kMotivos240Baixa, where "10" has
// a text of its own; here it gives "10 - Outros Motivos".
constexpr TCodigoTexto<int> kBaixadoViaArquivo[] = {
    {"00", 0, "00-Ocorrência aceita, baixado automaticamente via arquivo"},
};
// Holds a 00 row, so its group must keep -1 as the number for unreadable codes; with 0 they would
// be reported as "00-Ocorrência aceita, baixa rejeitada". Backslashes are doubled here for the
// same reason as in kAlteracaoRejeitada.
constexpr TCodigoTexto<int> kBaixaRejeitada[] = {
    {"A1", 0, "A1-Praça do sacado não cadastrada"},
    {"C6", 0, "C6-Título já liquidado"},
    {"C5", 0, "C5-Título rejeitado pela centralizadora"},
    {"C7", 0, "C7-Título já baixado"},
    {"00", 0, "00-Ocorrência aceita, baixa rejeitada"},
    {"07", 0, "07-Agência\\Conta\\dígito inválidos"},
    {"08", 0, "08-Nosso número inválido"},
    {"10", 0, "10-Carteira inválida"},
    {"15", 0, "15-Agência\\Carteira\\Conta\\nosso número inválidos"},
    {"40", 0, "40-Título com ordem de protesto emitida"},
    {"60", 0, "60-Movimento para título não cadastrado"},
};
// The CNAB 400 counterpart of kMotivos240Tarifas, with far fewer numbers: 01 has a text in CNAB
// 240 but gives "01 - Outros Motivos" here. Its group reads a code that is no number as 0, which
// matches nothing as long as no 00 row is added.
constexpr TCodigoTexto<int> kTarifas[] = {
    {"A9", 0, "A9-Tarifa de manutenção de título vencido"},
    {"B1", 0, "B1-Tarifa de baixa da carteira"},
    {"B2", 0, "B2-Não implementado"},
    {"B3", 0, "B3-Tarifa de registro de entrada do título"},
    {"E1", 0, "E1-Não implementado"},
    {"F5", 0, "F5-Tarifa de entrada na rede SICREDI"},
    {"S4", 0, "S4-Tarifa de inclusão negativação"},
    {"S5", 0, "S5-Tarifa de exclusão negativação"},
    {"03", 0, "03-Tarifa de sustação"},
    {"04", 0, "04-Tarifa de protesto"},
    {"08", 0, "08-Tarifa de custas de protesto"},
};
// Letter codes only. G4 also stands in kMotivos400Instrucao with a slightly different wording, so
// a change to one text does not reach the other.
constexpr TCodigoTexto<int> kCartorio[] = {
    {"G2", 0, "G2-Título aceito: sem a assinatura do sacado"},
    {"G3", 0, "G3-Título aceito: rasurado ou rasgado"},
    {"G4", 0, "G4-Título aceito: falta título(agência cedente deverá enviá-lo)"},
    {"G6", 0, "G6-Título aceito: sem endosso ou cedente irregular"},
    {"G7", 0, "G7-Título aceito: valor por extenso diferente do valor numérico"},
};
// 48 is the one reason listed; any other number answers with the code and " - Outros Motivos".
constexpr TCodigoTexto<int> kCEPIrregular[] = {
    {"48", 0, "48-CEP irregular"},
};
// XA and XB continue the series of cheque holds after X9, and are compared as text like the other
// letter codes. The 00 row means a normal settlement, so its group uses -1 for unreadable codes:
// with 0, a code that is no number would be reported as a normal settlement.
constexpr TCodigoTexto<int> kLiquidado[] = {
    {"A8", 0, "A8-Recebimento da liquidação fora da rede Sicredi - via compensação eletrônica"},
    {"C7", 0, "C7-Título já baixado"},
    {"H5", 0, "H5-Recebimento de liquidação fora da rede Sicredi - VLB Inferior - Via compensação"},
    {"H6", 0, "H6-Recebimento de liquidação fora da rede Sicredi - VLB Superior - Via compensação"},
    {"H8", 0, "H8-Recebimento de liquidação fora da rede Sicredi - Contingência Via Compe"},
    {"X1", 0, "X1-Regularização centralizadora - Rede Sicredi"},
    {"X2", 0, "X2-Regularização centralizadora - Compensação"},
    {"X3", 0, "X3-Regularização centralizadora - Banco correspondente"},
    {"X4", 0, "X4-Regularização centralizadora - VLB Inferior - via Compensação"},
    {"X5", 0, "X5-Regularização centralizadora - VLB Superior - via Compensação"},
    {"X0", 0, "X0-Pago com cheque"},
    {"X6", 0, "X6-Pago com cheque - bloqueado 24 horas"},
    {"X7", 0, "X7-Pago com cheque - bloqueado 48 horas"},
    {"X8", 0, "X8-Pago com cheque - bloqueado 72 horas"},
    {"X9", 0, "X9-Pago com cheque - bloqueado 96 horas"},
    {"XA", 0, "XA-Pago com cheque - bloqueado 120 horas"},
    {"XB", 0, "XB-Pago com cheque - bloqueado 144 horas"},
    {"C6", 0, "C6-Título já Liquidado"},
    {"00", 0, "00-Ocorrência aceita, liquidação normal"},
};
// Overlaps kLiquidado in its letter codes, but 00 here says that the settlement came after the
// write-off, so the kinds need separate tables. The X codes are not repeated: "X1" gives "X1 -
// Outros Motivos" for this kind.
constexpr TCodigoTexto<int> kLiquidadoAposBaixa[] = {
    {"A8", 0, "A8-Recebimento da liquidação fora da rede Sicredi - via compensação eletrônica"},
    {"C6", 0, "C6-Título já liquidado"},
    {"H5", 0, "H5-Recebimento de liquidação fora da rede Sicredi - VLB Inferior - via compensação"},
    {"H6", 0, "H6-Recebimento de liquidação fora da rede Sicredi - VLB Superior - via compensação"},
    {"H8", 0, "H8-Recebimento de liquidação fora da rede Sicredi - Contingência via compe"},
    {"C7", 0, "C7-Título já baixado"},
    {"00", 0, "00-Ocorrência aceita, liquidação após baixa"},
};
// In CNAB 240 toRetornoLiquidadoEmCartorio belongs to no group, so this text appears for CNAB 400
// only; the other layout answers "00 - Outros motivos".
constexpr TCodigoTexto<int> kLiquidadoEmCartorio[] = {
    {"00", 0, "00-Ocorrência aceita, liquidação em cartório"},
};
// M2 is compared as written, capital letter included, so "m2" would not find this row.
constexpr TCodigoTexto<int> kSacado[] = {
    {"M2", 0, "M2-Não reconhecimento da dívida pelo sacado"},
};
// The only codes of one character. They are compared whole and without padding, so "A" matches,
// but "A1" or "0A" does not and gets the answer for unlisted codes.
constexpr TCodigoTexto<int> kProtestar[] = {
    {"A", 0, "A-Aceito"},
    {"D", 0, "D-Desprezado"},
};
// Since number rows are compared by value, "0" finds this row as well as "00".
constexpr TCodigoTexto<int> kSustarProtesto[] = {
    {"00", 0, "00-Ocorrência aceita, sustação de protesto"},
};
// Read in CNAB 400 only. In CNAB 240 toRetornoRegistroConfirmado shares the rejection table, which
// has no 00 row, so "00" gives "00 - Outros motivos" there.
constexpr TCodigoTexto<int> kConfirmado[] = {
    {"00", 0, "00-Ocorrência aceita, entrada confirmada"},
};
// One acceptance row; its group's -1 keeps a code that is no number from being reported as a
// changed due date.
constexpr TCodigoTexto<int> kVencimentoAlterado[] = {
    {"00", 0, "00-Ocorrência aceita, vencimento alterado"},
};
// Shared by the refused inclusion and the refused exclusion. Its group is the one that answers
// unlisted codes with " - Motivos não identificados": "S2" gives "S2 - Motivos não identificados".
constexpr TCodigoTexto<int> kNegativacaoRejeitada[] = {
    {"S1", 0, "S1 – Rejeitado pela empresa de negativação parceira."},
};
// N4 and N5 are repeated in kInformacional with the same texts, so a change to either belongs in
// both tables.
constexpr TCodigoTexto<int> kExclusaoNegativacao[] = {
    {"N1", 0, "N1-Decurso de Prazo"},
    {"N2", 0, "N2-Determinação Judicial"},
    {"N3", 0, "N3-Solicitação de Empresa Conveniada"},
    {"N4", 0, "N4-Devolução de Comunicado pelos Correios"},
    {"N5", 0, "N5-Diversos"},
};
// Covers only part of the codes in kExclusaoNegativacao: "N1" has no row here and gives "N1 -
// Outros Motivos".
constexpr TCodigoTexto<int> kInformacional[] = {
    {"N4", 0, "N4-Devolução de Comunicado pelos Correios"},
    {"N5", 0, "N5-Diversos"},
};
// Repeats the H5 row of kLiquidado for the payment-intention kind. The other codes of that table
// are not known here, so "H6" gives "H6 - Outros Motivos".
constexpr TCodigoTexto<int> kIntencaoPagamento[] = {
    {"H5", 0, "H5-Recebimento de liquidação fora da rede Sicredi - VLB Inferior - Via compensação"},
};
// clang-format on

// What a code without a row answers: its two characters and " - Outros motivos" (or
// Motivos), nothing when it is no number, or " - Motivos não identificados".
enum class TResto : quint8 { Outros240, Outros240OuNada, Outros400, NaoIdentificados };

// Up to four kinds share a group's rows; the unused places repeat the first.
struct TGrupo {
    // Fill all four places. A place left out would hold the enum's value 0, and the search in
    // DescricaoMotivo would take that value for one of the group's kinds. Repeating the first kind
    // is harmless, because the search stops at the first hit.
    std::array<TDOZuTipoOcorrencia, 4> Tipos;
    // A view and not a copy: the rows stay in the constant tables above, which live as long as the
    // program, and groups may differ freely in length.
    std::span<const TCodigoTexto<int>> Linhas;
    // Use -1 wherever the rows include 00, since no row has a negative number. The groups that use
    // 0 have no 00 row, so at present an unreadable code matches no number row in any group;
    // adding 00 to one of those tables means changing this value to -1.
    int SemNumero;  // the number a code that is none reads as
    // Chosen per group, because the answer for an unlisted code differs even within one layout.
    TResto Resto;
};

// Looks at the first character only, which is enough because the rows hold either digits alone or
// a code that begins with a letter: "08" is a number, "A8" and "XA" are not. A code such as "1A"
// would count as a number and be compared as 1.
bool Numerico(const char *ACodigo) { return ACodigo[0] >= '0' && ACodigo[0] <= '9'; }

// Builds the answer for a code without a text, keeping the code visible: "7" in CNAB 400 gives "07
// - Outros Motivos". It does not look at whether the code is a number; Procurar deals with that
// case before calling.
QString Resto(const QString &ACodigo, TResto AResto)
{
    const QString lCodigo = UtilBancos::PadLeft(ACodigo, 2, u'0');
    switch (AResto) {
    // Differs from the CNAB 240 answer only in the capital M of "Motivos", so the two can't be
    // folded into one without changing what callers receive.
    case TResto::Outros400: return lCodigo + QStringLiteral(" - Outros Motivos");
    case TResto::NaoIdentificados: return lCodigo + QStringLiteral(" - Motivos não identificados");
    // Covers Outros240 and Outros240OuNada. The second gets here only when the code is a number,
    // because Procurar has already answered the rest with an empty string.
    default: return lCodigo + QStringLiteral(" - Outros motivos");
    }
}

// Searches one group's rows in two passes, letter codes as text and then numbers by value, and
// falls back to the group's answer for unlisted codes. For a rejection in CNAB 240, "A4" is found
// in the first pass, "8" finds row 08 in the second, "70" gives "70 - Outros motivos", and "Z9"
// gives an empty string.
QString Procurar(const TGrupo &AGrupo, const QString &ACodigo)
{
    // Letter codes go first, so a code such as "A1" is settled before anything tries to read it as
    // a number. The comparison is exact: case, length and blanks all count. Number rows are
    // skipped here and left to the second pass.
    for (const TCodigoTexto<int> &l : AGrupo.Linhas)
        if (!Numerico(l.Codigo) && ACodigo == QLatin1StringView(l.Codigo))
            return QString::fromUtf8(l.Texto);
    // A code that is no number becomes the group's SemNumero instead of ending the search, so what
    // it can match depends on that value and on whether the rows include 00.
    const qint64 lNumero = LerInteiroCnab(ACodigo, AGrupo.SemNumero);
    // Comparing values and not text makes "8" and "08" equal. atoi reads decimal digits, so the
    // leading zero in "08" does not make it octal. Letter rows must be left out, because atoi
    // gives 0 for "A1" and such a row would then match the number 0.
    for (const TCodigoTexto<int> &l : AGrupo.Linhas)
        if (Numerico(l.Codigo) && std::atoi(l.Codigo) == lNumero)
            return QString::fromUtf8(l.Texto);
    // Reads the code again with -1 as its fallback, so the test for "no number" holds whatever
    // SemNumero the group has. Only the CNAB 240 rejection group uses this, and letter codes with
    // a row, such as "P1", have already returned by now.
    if (AGrupo.Resto == TResto::Outros240OuNada && LerInteiroCnab(ACodigo, -1) < 0)
        return QString();
    // Reached by unlisted numbers and, in the groups that do not answer with an empty string, by
    // unlisted letter codes too: "Z9" for a CNAB 400 settlement gives "Z9 - Outros Motivos".
    return Resto(ACodigo, AGrupo.Resto);
}

using enum TResto;

// clang-format off
const TGrupo kGrupos240[] = {
    {{toRetornoAlteracaoDadosRejeitados, toRetornoInstrucaoRejeitada, toRetornoRegistroConfirmado, toRetornoRegistroRecusado},
     kMotivos240Rejeicao, -1, Outros240OuNada},
    {{toRetornoBaixado, toRetornoBaixadoViaArquivo, toRetornoBaixado, toRetornoBaixado}, kMotivos240Baixa, 0, Outros240},
    {{toRetornoLiquidado, toRetornoLiquidadoAposBaixaOuNaoRegistro, toRetornoLiquidado, toRetornoLiquidado}, kMotivos240Liquidacao, 0, Outros240},
    {{toRetornoDebitoTarifas, toRetornoDebitoTarifas, toRetornoDebitoTarifas, toRetornoDebitoTarifas}, kMotivos240Tarifas, -1, Outros240},
};
// No kind stands in two groups, so the order of the entries does not affect the result; if one
// were added to a second group, the earlier entry would win. The groups with 0 as their third
// value are those whose tables mix letter codes and numbers without a 00 row. toRetornoBaixado has
// no entry here, although CNAB 240 has one, and so gets the answer for unknown kinds.
const TGrupo kGrupos400[] = {
    {{toRetornoAbatimentoCancelado, toRetornoAbatimentoCancelado, toRetornoAbatimentoCancelado, toRetornoAbatimentoCancelado}, kAbatimentoCancelado, -1, Outros400},
    {{toRetornoAbatimentoConcedido, toRetornoAbatimentoConcedido, toRetornoAbatimentoConcedido, toRetornoAbatimentoConcedido}, kAbatimentoConcedido, -1, Outros400},
    {{toRetornoAlteracaoDadosNovaEntrada, toRetornoAlteracaoDadosNovaEntrada, toRetornoAlteracaoDadosNovaEntrada, toRetornoAlteracaoDadosNovaEntrada}, kNovaEntrada, -1, Outros400},
    {{toRetornoAlteracaoDadosRejeitados, toRetornoAlteracaoDadosRejeitados, toRetornoAlteracaoDadosRejeitados, toRetornoAlteracaoDadosRejeitados}, kAlteracaoRejeitada, 0, Outros400},
    {{toRetornoBaixadoInstAgencia, toRetornoBaixadoInstAgencia, toRetornoBaixadoInstAgencia, toRetornoBaixadoInstAgencia}, kBaixadoInstAgencia, -1, Outros400},
    {{toRetornoBaixadoViaArquivo, toRetornoBaixadoViaArquivo, toRetornoBaixadoViaArquivo, toRetornoBaixadoViaArquivo}, kBaixadoViaArquivo, -1, Outros400},
    {{toRetornoBaixaRejeitada, toRetornoBaixaRejeitada, toRetornoBaixaRejeitada, toRetornoBaixaRejeitada}, kBaixaRejeitada, -1, Outros400},
    {{toRetornoDebitoTarifas, toRetornoDebitoTarifas, toRetornoDebitoTarifas, toRetornoDebitoTarifas}, kTarifas, 0, Outros400},
    {{toRetornoEntradaEmCartorio, toRetornoEntradaEmCartorio, toRetornoEntradaEmCartorio, toRetornoEntradaEmCartorio}, kCartorio, -1, Outros400},
    {{toRetornoEntradaRejeitaCEPIrregular, toRetornoEntradaRejeitaCEPIrregular, toRetornoEntradaRejeitaCEPIrregular, toRetornoEntradaRejeitaCEPIrregular}, kCEPIrregular, -1, Outros400},
    {{toRetornoInstrucaoRejeitada, toRetornoInstrucaoRejeitada, toRetornoInstrucaoRejeitada, toRetornoInstrucaoRejeitada}, kMotivos400Instrucao, 0, Outros400},
    {{toRetornoLiquidado, toRetornoLiquidado, toRetornoLiquidado, toRetornoLiquidado}, kLiquidado, -1, Outros400},
    {{toRetornoLiquidadoAposBaixaOuNaoRegistro, toRetornoLiquidadoAposBaixaOuNaoRegistro, toRetornoLiquidadoAposBaixaOuNaoRegistro, toRetornoLiquidadoAposBaixaOuNaoRegistro}, kLiquidadoAposBaixa, -1, Outros400},
    {{toRetornoLiquidadoEmCartorio, toRetornoLiquidadoEmCartorio, toRetornoLiquidadoEmCartorio, toRetornoLiquidadoEmCartorio}, kLiquidadoEmCartorio, -1, Outros400},
    {{toRetornoOcorrenciasDoSacado, toRetornoOcorrenciasDoSacado, toRetornoOcorrenciasDoSacado, toRetornoOcorrenciasDoSacado}, kSacado, -1, Outros400},
    {{toRetornoRecebimentoInstrucaoProtestar, toRetornoRecebimentoInstrucaoProtestar, toRetornoRecebimentoInstrucaoProtestar, toRetornoRecebimentoInstrucaoProtestar}, kProtestar, -1, Outros400},
    {{toRetornoRecebimentoInstrucaoSustarProtesto, toRetornoRecebimentoInstrucaoSustarProtesto, toRetornoRecebimentoInstrucaoSustarProtesto, toRetornoRecebimentoInstrucaoSustarProtesto}, kSustarProtesto, -1, Outros400},
    {{toRetornoRegistroConfirmado, toRetornoRegistroConfirmado, toRetornoRegistroConfirmado, toRetornoRegistroConfirmado}, kConfirmado, -1, Outros400},
    {{toRetornoRegistroRecusado, toRetornoRegistroRecusado, toRetornoRegistroRecusado, toRetornoRegistroRecusado}, kMotivos400Recusa, 0, Outros400},
    {{toRetornoVencimentoAlterado, toRetornoVencimentoAlterado, toRetornoVencimentoAlterado, toRetornoVencimentoAlterado}, kVencimentoAlterado, -1, Outros400},
    {{toRetornoEntradaNegativacaoRejeitada, toRetornoExclusaoNegativacaoRejeitada, toRetornoEntradaNegativacaoRejeitada, toRetornoEntradaNegativacaoRejeitada}, kNegativacaoRejeitada, -1, NaoIdentificados},
    {{toRetornoExcusaoNegativacaoOutrosMotivos, toRetornoExcusaoNegativacaoOutrosMotivos, toRetornoExcusaoNegativacaoOutrosMotivos, toRetornoExcusaoNegativacaoOutrosMotivos}, kExclusaoNegativacao, -1, Outros400},
    {{toRetornoOcorrenciaInfOutrosMotivos, toRetornoOcorrenciaInfOutrosMotivos, toRetornoOcorrenciaInfOutrosMotivos, toRetornoOcorrenciaInfOutrosMotivos}, kInformacional, -1, Outros400},
    {{toRetornoIntensaoPagamento, toRetornoIntensaoPagamento, toRetornoIntensaoPagamento, toRetornoIntensaoPagamento}, kIntencaoPagamento, -1, Outros400},
};
// clang-format on

}  // namespace

namespace TabelasBancoSicredi {

// Finds the group that lists the kind and leaves the code to Procurar. The code is passed as text,
// because many of Sicredi's reasons contain letters that an integer could not carry.
QString DescricaoMotivo(TDOZuTipoOcorrencia ATipo, const QString &ACodigo, bool A240)
{
    // The two arrays differ in length and so in type; turning both into spans gives the
    // conditional one common type that still knows its length. The loop variable refers to the
    // constant groups and copies nothing.
    for (const TGrupo &g : A240 ? std::span<const TGrupo>(kGrupos240) : std::span<const TGrupo>(kGrupos400))
        for (const TDOZuTipoOcorrencia t : g.Tipos)
            if (t == ATipo)
                return Procurar(g, ACodigo);
    // For kinds that belong to no group of the layout. The code may well have a text elsewhere:
    // toRetornoBaixado with "14" gives "14 - Protestado" in CNAB 240, but "14 - Motivos não
    // identificados" in CNAB 400.
    return Resto(ACodigo, A240 ? Outros240 : NaoIdentificados);
}

}  // namespace TabelasBancoSicredi
