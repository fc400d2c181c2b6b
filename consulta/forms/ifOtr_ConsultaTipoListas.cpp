// The texts of the fixed-choice lists and the GNRE product tables, in the order shown.
#include "consulta/forms/ifOtr_ConsultaTipoListas.h"

#include <QHash>

namespace {

// Holds the texts of the fixed-choice lists and the GNRE product tables in function-local
// constants and hands them out by const reference. Montar builds one hash from list name to
// caption, width and lines, and ListaConsultaTipo builds it on its first call and then only looks
// names up. ProdutosGNRE does the same for states, joining a list of codes per state with one
// shared catalogue of descriptions. An unknown name or state gives a shared empty object instead
// of an error, so callers must handle a result without lines. Nothing changes after the first
// build, so the returned references stay valid while the program runs.
QHash<QString, TListaConsultaTipo> Montar()
{
    // Keys are matched exactly, including case, and inserting a name a second time silently
    // replaces the first list. The order of the inserts has no effect, but the order of the lines
    // inside each list does: a line's position is its 0-based row. A new line put in the middle
    // shifts the rows after it, which matters to code that keeps or compares row numbers.
    QHash<QString, TListaConsultaTipo> h;
    // The braces fill TListaConsultaTipo by position: caption, then Largura, then Linhas.
    // Reordering the fields of that struct would therefore break each insert here.
    h.insert(QStringLiteral("DocumentoFiscalEletronico"), {QStringLiteral("Tipo de Cobrança"), 700, {QStringLiteral("55 - Nota Fiscal Eletrônica"), QStringLiteral("65 - NFC-e - Nota F. Eletr. Consumidor Final")}});
    // The fifteen lines are not in strict code order: "8B" stands at row 10, between 27 and 28,
    // and 66 closes the list at row 14. Because of "8B" the code before the dash has to be handled
    // as text, since converting it to a number fails.
    h.insert(QStringLiteral("NFEAquisicaoServicos"), {QStringLiteral("Modelo de Nota Fiscal de Aquisição de Serviços."), 500, {QStringLiteral("06 - Nota Fiscal/Conta de Energia Elétrica"), QStringLiteral("07 - Nota Fiscal de Serviço de Transporte"), QStringLiteral("08 - Conhecimento de Transporte Rodoviário de Cargas"), QStringLiteral("09 - Conhecimento de Transporte Aquaviário de Cargas"), QStringLiteral("10 - Conhecimento Aéreo"), QStringLiteral("11 - Conhecimento de Transporte Ferroviário de Cargas"), QStringLiteral("21 - Nota Fiscal de Serviço de Comunicação"), QStringLiteral("22 - Nota Fiscal de Serviço de Telecomunicações"), QStringLiteral("26 - Conhecimento de Transporte Multmodal de Cargas"), QStringLiteral("27 - Nota Fiscal de Serviço de Transporte Ferroviário"), QStringLiteral("8B - Conhecimento de Transporte de Cargas Avulso"), QStringLiteral("28 - Nota Fiscal/Conta de Fornecimento de Gás Canalizado"), QStringLiteral("29 - Nota Fiscal/Conta de Fornecimento de Água Canalizada"), QStringLiteral("57 - Conhecimento de Transporte Eletrônico (CT-e)"), QStringLiteral("66 - NF3e - Nota F. de Energia Elétrica Eletrônica")}});
    // A subset of NFEAquisicaoServicos with its own order, so rows cannot be carried from one list
    // to the other: 66 is row 1 here and row 14 there, and 28 is row 2 here and row 11 there. The
    // two-character code at the start of the line is what the lists have in common.
    h.insert(QStringLiteral("NFEAquisicaoServicosC500"), {QStringLiteral("Modelo de Nota Fiscal de Aquisição de Serviços."), 500, {QStringLiteral("06 - Nota Fiscal/Conta de Energia Elétrica"), QStringLiteral("66 - NF3e - Nota F. de Energia Elétrica Eletrônica"), QStringLiteral("28 - Nota Fiscal/Conta de Fornecimento de Gás Canalizado"), QStringLiteral("29 - Nota Fiscal/Conta de Fornecimento de Água Canalizada")}});
    // Nine of the lines of NFEAquisicaoServicos in the same relative order, but with different
    // rows once 21 and 22 are left out: 26 is row 5 here and row 8 there. The texts are repeated,
    // not shared, so a changed wording has to be changed in both lists.
    h.insert(QStringLiteral("NFEAquisicaoServicosD100"), {QStringLiteral("Modelo de Nota Fiscal de Aquisição de Serviços."), 500, {QStringLiteral("07 - Nota Fiscal de Serviço de Transporte"), QStringLiteral("08 - Conhecimento de Transporte Rodoviário de Cargas"), QStringLiteral("09 - Conhecimento de Transporte Aquaviário de Cargas"), QStringLiteral("10 - Conhecimento Aéreo"), QStringLiteral("11 - Conhecimento de Transporte Ferroviário de Cargas"), QStringLiteral("26 - Conhecimento de Transporte Multmodal de Cargas"), QStringLiteral("27 - Nota Fiscal de Serviço de Transporte Ferroviário"), QStringLiteral("8B - Conhecimento de Transporte de Cargas Avulso"), QStringLiteral("57 - Conhecimento de Transporte Eletrônico (CT-e)")}});
    // Takes 21 and 22 from NFEAquisicaoServicos and adds 62, which that general list does not
    // contain. Code that looks up a model chosen here in the general list finds nothing for 62.
    h.insert(QStringLiteral("NFEAquisicaoServicosD500D700"), {QStringLiteral("Modelo de Nota Fiscal de Aquisição de Serviços."), 500, {QStringLiteral("21 - Nota Fiscal de Serviço de Comunicação"), QStringLiteral("22 - Nota Fiscal de Serviço de Telecomunicações"), QStringLiteral("62 - Nota Fiscal de Serviço de Comunicação Eletrônica")}});
    // These lines carry no code, so only the row or the whole text tells them apart. The same text
    // can sit at another row elsewhere: "Digitação Manual" is row 0 here and row 1 in
    // OperacaoDevolucao.
    h.insert(QStringLiteral("OperacaoNotaFiscal"), {QStringLiteral("Nota Fiscal"), 700, {QStringLiteral("Digitação Manual"), QStringLiteral("Importar do Pedido"), QStringLiteral("Importar do ECF"), QStringLiteral("Importar do XML")}});
    h.insert(QStringLiteral("OperacaoFinalidade"), {QStringLiteral("Operação de Finalidade"), 700, {QStringLiteral("Operação Normal/ST"), QStringLiteral("Uso/Consumo"), QStringLiteral("Uso/Consumo com diferencial de Alíquota"), QStringLiteral("Operação sem retencão de ST por decreto/benefício")}});
    h.insert(QStringLiteral("NFEmissaoTipo"), {QStringLiteral("Emissão"), 700, {QStringLiteral("Emissão Própria"), QStringLiteral("Emissão Terceiros")}});
    // Offers the same pair as NFEmissaoTipo, own issue at row 0 and third parties at row 1, but
    // with shorter texts. The rows agree between the two lists; a comparison by text does not.
    h.insert(QStringLiteral("NFEServicoEmissao"), {QStringLiteral("Nota Fiscal de Serviço, Emissao."), 700, {QStringLiteral("Própria"), QStringLiteral("Terceiros")}});
    // The 370 here and the 400 of the next list are the only widths in this table other than 500
    // and 700. The width is set per list and is not derived from the length of the lines.
    h.insert(QStringLiteral("NFEGeraServico"), {QStringLiteral("Gera Serviço"), 370, {QStringLiteral("Gerar Nota Fiscal de Serviço Municipal"), QStringLiteral("Ignorar os Serviços e gerar somente NF-e de produtos")}});
    // Row 0 stands for both documents together, row 1 for products only and row 2 for services
    // only. The rows are thus not a bit mask: "both" is 0, not the sum of the other two.
    h.insert(QStringLiteral("TipoGeracaoNF"), {QStringLiteral("Gerar nota de: "), 400, {QStringLiteral("NFS-e (serviços) e NF-e (produtos)"), QStringLiteral("Apenas NF-e (produtos)"), QStringLiteral("Apenas NFS-e (serviços)")}});
    h.insert(QStringLiteral("TipoNotaBeneficiamento"), {QStringLiteral("Tipo de Nota de Beneficiamento"), 700, {QStringLiteral("Produto Acabado"), QStringLiteral("Tecido")}});
    h.insert(QStringLiteral("NfInformacoesAdd"), {QStringLiteral("Tipo de informação Adicional:"), 700, {QStringLiteral("Veículos Novos"), QStringLiteral("Medicamentos e Matérias-Primas Farmacêuticas"), QStringLiteral("Armas"), QStringLiteral("Combustíveis Líquidos e Lubrificantes"), QStringLiteral("Papel Imune"), QStringLiteral("Exportação")}});
    // Rows 0 and 1 are the same adjustment with and without FCP, and rows 4 and 5 repeat that pair
    // for the 4% case. Rows 2, 3 and 6 stand alone, so the FCP choice cannot be worked out from
    // whether a row is odd or even.
    h.insert(QStringLiteral("BaseLegalDescEspecificacaoCalc"), {QStringLiteral("Especificação de Cálculo"), 700, {QStringLiteral("Ajusta com FCP"), QStringLiteral("Ajusta sem FCP"), QStringLiteral("Nao Ajusta"), QStringLiteral("Equivalencia XX"), QStringLiteral("Somente a 4% com FCP"), QStringLiteral("Somente a 4% sem FCP"), QStringLiteral("Imbutido no ICMS Proprio")}});
    h.insert(QStringLiteral("BaseLegalDescTipo"), {QStringLiteral("Tipo de Descrição de Base Legal"), 700, {QStringLiteral("IVA"), QStringLiteral("Pauta")}});
    h.insert(QStringLiteral("GNRETipo"), {QStringLiteral("Tipo de Produto"), 700, {QStringLiteral("Normal (Sistema Desktop)"), QStringLiteral("GNRE On-Line")}});
    // The rows follow neither the codes nor a fixed offset: row 4 is 05, row 5 is 10, row 9 is 15
    // and row 12 is 14, while 91 at row 20 comes before 23 at row 21. The payment code has to be
    // read from the text. Cut at the first " - " only, because some names contain the same
    // separator again, as in "17 - Pagamento Instantâneo (PIX) - Dinamico".
    h.insert(QStringLiteral("TipoPagamento"), {QStringLiteral("Tipo de Pagamento"), 700, {QStringLiteral("01 - Dinheiro"), QStringLiteral("02 - Cheque"), QStringLiteral("03 - Cartão de Crédito"), QStringLiteral("04 - Cartão de Débito"), QStringLiteral("05 - Cartão da Loja (Parcelamento Proprio)"), QStringLiteral("10 - Vale Alimentação"), QStringLiteral("11 - Vale Refeição"), QStringLiteral("12 - Vale Presente"), QStringLiteral("13 - Vale Combustível"), QStringLiteral("15 - Boleto Bancário"), QStringLiteral("90 - Sem pagamento"), QStringLiteral("99 - Outros"), QStringLiteral("14 - Duplicata Mercantil"), QStringLiteral("16 - Depósito Bancário"), QStringLiteral("17 - Pagamento Instantâneo (PIX) - Dinamico"), QStringLiteral("18 - Transferência bancária, Carteira Digital"), QStringLiteral("19 - Programa de fidelidade, Cashback, Crédito Virtual"), QStringLiteral("20 - Pagamento Instantâneo (PIX) - Estatico"), QStringLiteral("21 - Trocas e Devoluções (Credito em loja)"), QStringLiteral("22 - Pagamento Eletronico não informado (falha no hardware)"), QStringLiteral("91 - Pagamento Posterior"), QStringLiteral("23 - Pagamento Instantâneo (PIX) - Automático"), QStringLiteral("24 - TEF - \"Book Transfer\"")}});
    h.insert(QStringLiteral("MDFeFluxoNFe"), {QStringLiteral("Manifestar sobre NFe's"), 700, {QStringLiteral("Saída"), QStringLiteral("Entrada")}});
    h.insert(QStringLiteral("EventoEntrega"), {QStringLiteral("Evento de Entrega"), 700, {QStringLiteral("Comprovante Entrega da NF-e"), QStringLiteral("Insucesso na Entrega da NF-e")}});
    h.insert(QStringLiteral("RTCCredito"), {QStringLiteral("Tipo de Nota de Crédito RTC"), 700, {QStringLiteral("Retorno por recusa total na entrega ou por não localização"), QStringLiteral("Redução de valores (Quantidade / Valor Unit.)"), QStringLiteral("Retorno por recusa parcial na entrega.")}});
    // The two-digit code does not identify a line here. 00 appears at rows 0, 12, 13, 14 and 17,
    // 01 at rows 3 and 15, and 04 at rows 6 and 16; the text after the code makes the difference.
    // Storing just the code loses the variant, so "00 - Mercadoria para Revenda - Grade" would
    // read back as plain resale goods.
    h.insert(QStringLiteral("ProdutoTipo"), {QStringLiteral("Tipo de Produto"), 700, {QStringLiteral("00 - Mercadoria para Revenda"), QStringLiteral("09 - Serviço"), QStringLiteral("07 - Material de Uso e Consumo"), QStringLiteral("01 - Matéria Prima"), QStringLiteral("02 - Embalagem"), QStringLiteral("03 - Produto em Processo"), QStringLiteral("04 - Produto Acabado"), QStringLiteral("05 - Sub Produto"), QStringLiteral("06 - Produto Intermediário"), QStringLiteral("08 - Ativo Imobilizado"), QStringLiteral("10 - Outros Insumos"), QStringLiteral("99 - Documento Regular"), QStringLiteral("00 - Mercadoria para Revenda - Medicamentos"), QStringLiteral("00 - Mercadoria para Revenda - Refeição"), QStringLiteral("00 - Mercadoria para Revenda - Grade"), QStringLiteral("01 - Materia Prima - Ingredientes"), QStringLiteral("04 - Produto Acabado - Grade"), QStringLiteral("00 - Mercadoria para Revenda - Vale Presente")}});
    // Active is row 0 and inactive is row 1, so a row used directly as a boolean gives the
    // opposite of "is active". StatusCentroCusto below uses the same order.
    h.insert(QStringLiteral("StatusProduto"), {QStringLiteral("Status do Produto"), 700, {QStringLiteral("Ativo"), QStringLiteral("Inativo")}});
    h.insert(QStringLiteral("ProdutoExcluir"), {QStringLiteral("Excluir"), 700, {QStringLiteral("Todos"), QStringLiteral("Somente este produto")}});
    h.insert(QStringLiteral("TipoCadastroUnidade"), {QStringLiteral("Cadastro de Unidade Conversão/Semelhante"), 700, {QStringLiteral("Unidade de Conversão"), QStringLiteral("Unidade Semelhante")}});
    h.insert(QStringLiteral("ConsignacaoTipo"), {QStringLiteral("Movimento de Consignação"), 700, {QStringLiteral("Remessa Consignação"), QStringLiteral("Entrada Simbólica"), QStringLiteral("Venda"), QStringLiteral("Devolução Real")}});
    h.insert(QStringLiteral("ComodatoTipo"), {QStringLiteral("Movimento de Comodato"), 700, {QStringLiteral("Remessa"), QStringLiteral("Devolução"), QStringLiteral("Venda")}});
    // The longest list of this table, with thirty lines, rows 0 to 29. At the touch picker's
    // kAlturaLinha of 68 they would take 30 x 68 = 2040 in height, far more than a usual screen
    // shows at once. Related kinds are spread out: "Remessa" is row 11 and "Retorno de Remessa"
    // row 22, so ranges of rows do not form groups.
    h.insert(QStringLiteral("TipoDePedidoTipo"), {QStringLiteral("Tipo de Pedido"), 700, {QStringLiteral("Venda"), QStringLiteral("Compra"), QStringLiteral("Devolução de Venda"), QStringLiteral("Devolução de Compra"), QStringLiteral("Movimentação Interna"), QStringLiteral("Aquisição de Serviço"), QStringLiteral("Complementar"), QStringLiteral("Ajuste de Estoque"), QStringLiteral("Orçamento de Venda"), QStringLiteral("Consumo"), QStringLiteral("Transferência"), QStringLiteral("Remessa"), QStringLiteral("Importação"), QStringLiteral("Ativo"), QStringLiteral("Amostra"), QStringLiteral("Complementar de Importação"), QStringLiteral("Representação"), QStringLiteral("Ajuste Fiscal"), QStringLiteral("Crédito de ICMS"), QStringLiteral("Bonificação"), QStringLiteral("Prestação de Serviço"), QStringLiteral("Mercadoria não Entregue ao Destinatário"), QStringLiteral("Retorno de Remessa"), QStringLiteral("Consignação"), QStringLiteral("Consignação Devolução Real"), QStringLiteral("Consignação Devolução Simbólica"), QStringLiteral("Encomenda"), QStringLiteral("Ajuste"), QStringLiteral("Comodato"), QStringLiteral("Comodato - Devolução")}});
    h.insert(QStringLiteral("PedidoCalculoTipo"), {QStringLiteral("Tipo de Calculo"), 700, {QStringLiteral("Digita Itens/Produtos"), QStringLiteral("Somente Valores (Sem Produtos)")}});
    h.insert(QStringLiteral("PedidoBaixa"), {QStringLiteral("Baixa Do Pedido"), 700, {QStringLiteral("Baixa Normal"), QStringLiteral("Baixa Parcial dos Itens")}});
    h.insert(QStringLiteral("PedidoEntregaTipoData"), {QStringLiteral("Tipo de Data"), 700, {QStringLiteral("Data de Abertura"), QStringLiteral("Data de Envio")}});
    // Selecting an order comes first and typing by hand second, the reverse of the relative order
    // these two ways have in OperacaoNotaFiscal. A handler shared by both lists has to compare
    // texts or keep separate row numbers.
    h.insert(QStringLiteral("OperacaoDevolucao"), {QStringLiteral("Devolução"), 700, {QStringLiteral("Selecionar Pedido"), QStringLiteral("Digitação Manual")}});
    // Rows 0 to 6 run from the initial process to delivery control, and the cancelled state is
    // appended as row 7. A test such as "row greater than 4" to find orders past "Baixa" would
    // therefore also take in cancelled ones.
    h.insert(QStringLiteral("TipoProcessoVenda"), {QStringLiteral("Processo de Venda"), 700, {QStringLiteral("Processo Inicial"), QStringLiteral("Liberação Financeira"), QStringLiteral("Separação"), QStringLiteral("Conferência"), QStringLiteral("Baixa"), QStringLiteral("Faturamento"), QStringLiteral("Controle de Entrega"), QStringLiteral("Pedido Cancelado")}});
    h.insert(QStringLiteral("EntregaTipo"), {QStringLiteral("Tipo de Entrega"), 700, {QStringLiteral("Completa"), QStringLiteral("Parcial")}});
    h.insert(QStringLiteral("FreteTipo"), {QStringLiteral("Tipo de Frete"), 700, {QStringLiteral("Dimensões dos produtos (Projeção)"), QStringLiteral("Digitar volumes")}});
    // The caption equals that of FreteTipo just above, although the choices are quite different.
    // Captions are not unique in this table, so only the name used as key identifies a list.
    h.insert(QStringLiteral("FreteConfigTipo"), {QStringLiteral("Tipo de Frete"), 700, {QStringLiteral("Correios"), QStringLiteral("Intelipost"), QStringLiteral("DLog")}});
    h.insert(QStringLiteral("DigitacaoTipo"), {QStringLiteral("Tipo de Digitação"), 700, {QStringLiteral("Automático"), QStringLiteral("Manual")}});
    h.insert(QStringLiteral("ModoLayoutMiniImpressora"), {QStringLiteral("Tipo de Layout de Mini Impressora"), 700, {QStringLiteral("Legado (Não respeita tamanho de fonte)"), QStringLiteral("Novo (Respeita tamanho de fonte)")}});
    h.insert(QStringLiteral("TipoImpressaoRomaneio"), {QStringLiteral("Tipo de Impressao"), 700, {QStringLiteral("Impressao Cliente"), QStringLiteral("Impressao Conferente")}});
    h.insert(QStringLiteral("TipoRefeicaoGourmet"), {QStringLiteral("Tipo de Refeição"), 700, {QStringLiteral("Refeição"), QStringLiteral("Montagem de Refeição"), QStringLiteral("Refeição com Porções Diferentes"), QStringLiteral("Pizza")}});
    h.insert(QStringLiteral("OSAbrirPrimeiroPedido"), {QStringLiteral("Abrir o pedido"), 700, {QStringLiteral("Abrir pedido com os Serviços"), QStringLiteral("Abrir pedido com os Produtos")}});
    h.insert(QStringLiteral("OSSistemaAbrirPedido"), {QStringLiteral("Abrir o Pedido da OS"), 700, {QStringLiteral("Zelnar Server"), QStringLiteral("PDV")}});
    h.insert(QStringLiteral("TipoCobranca"), {QStringLiteral("Tipo de Cobrança"), 700, {QStringLiteral("Em Carteira"), QStringLiteral("Boleto"), QStringLiteral("Depósito"), QStringLiteral("Cartão"), QStringLiteral("Cheque"), QStringLiteral("PIX")}});
    h.insert(QStringLiteral("CtaPagarPgtoChequeTipo"), {QStringLiteral("Pagamento Com Cheque"), 700, {QStringLiteral("Emissão de Cheque"), QStringLiteral("Repasse de Cheque")}});
    h.insert(QStringLiteral("OperacaoFinanceira"), {QStringLiteral("Tipo de Pagamento"), 700, {QStringLiteral("Débito"), QStringLiteral("Crédito")}});
    h.insert(QStringLiteral("ReceitaTipo"), {QStringLiteral("Tipo de Receita"), 700, {QStringLiteral("Mensalidade"), QStringLiteral("Implantações"), QStringLiteral("A.C."), QStringLiteral("Revenda"), QStringLiteral("Certificados"), QStringLiteral("Aluguel de Equipamento"), QStringLiteral("TEF"), QStringLiteral("C6 - Cartões"), QStringLiteral("Serasa - Consulta Crédito"), QStringLiteral("Conta Digital")}});
    h.insert(QStringLiteral("ConfigPixMatera"), {QStringLiteral("Tipo de Configuração PIX"), 700, {QStringLiteral("Zelnar Pix"), QStringLiteral("Outros")}});
    h.insert(QStringLiteral("ChavePIX"), {QStringLiteral("Tipo de Chave PIX"), 700, {QStringLiteral("CNPJ/CPF"), QStringLiteral("Telefone Celular"), QStringLiteral("E-Mail"), QStringLiteral("Chave Aleatória")}});
    // The four lines combine two yes/no conditions, active and pending: row 0 sets neither, row 1
    // active only, row 2 pending only and row 3 both. Read as bits, row 3 = 1 + 2, and inserting
    // or swapping lines would break that pattern.
    h.insert(QStringLiteral("ImpressaoBoletoTipo"), {QStringLiteral("Impressão de Boletos"), 700, {QStringLiteral("Todos"), QStringLiteral("Somente Ativos"), QStringLiteral("Todos Pendentes"), QStringLiteral("Somente Ativos e Pendentes")}});
    h.insert(QStringLiteral("StatusCentroCusto"), {QStringLiteral("Status do Centro de Custo"), 700, {QStringLiteral("Ativo"), QStringLiteral("Inativo")}});
    // The company is row 0 and the person row 1, although the name of the list puts CNPJ and CPF
    // in the same order only by its spelling; the rows are what a caller gets to work with.
    h.insert(QStringLiteral("CnpjCPFPinpad"), {QStringLiteral("Tipo de Pessoa"), 700, {QStringLiteral("Jurídico"), QStringLiteral("Físico")}});
    h.insert(QStringLiteral("TipoDeEndereco"), {QStringLiteral("Tipo de Endereco"), 700, {QStringLiteral("Fatura"), QStringLiteral("Cobrança"), QStringLiteral("Entrega"), QStringLiteral("Prestação de Serviço")}});
    // The first three lines of TipoDeEndereco in the same order, so rows 0 to 2 mean the same in
    // both and only row 3, "Prestação de Serviço", is left out. A new kind added before the end of
    // one list would make the shared rows drift apart.
    h.insert(QStringLiteral("TipoDeEnderecoPDV"), {QStringLiteral("Tipo de Endereco"), 700, {QStringLiteral("Fatura"), QStringLiteral("Cobrança"), QStringLiteral("Entrega")}});
    h.insert(QStringLiteral("TipoDeVendedor"), {QStringLiteral("Tipo de Vendedor"), 700, {QStringLiteral("Interno"), QStringLiteral("Externo")}});
    h.insert(QStringLiteral("TipoFuncao"), {QStringLiteral("Função"), 700, {QStringLiteral("Geral"), QStringLiteral("Departamento")}});
    h.insert(QStringLiteral("DepartamentoCargo"), {QStringLiteral("Consulta de Departamento"), 700, {QStringLiteral("Administrativo"), QStringLiteral("Suporte"), QStringLiteral("Programador"), QStringLiteral("Fiscal"), QStringLiteral("Representante"), QStringLiteral("Setor de Testes"), QStringLiteral("Suporte SP"), QStringLiteral("Suporte Nível 2"), QStringLiteral("Suporte Nível 3"), QStringLiteral("Requisitos")}});
    h.insert(QStringLiteral("ImpClienteDuplicado"), {QStringLiteral("Caso haja registros com o mesmo CPF/CNPJ"), 700, {QStringLiteral("Atualizar registro"), QStringLiteral("Ignorar registro")}});
    h.insert(QStringLiteral("TipoTurno"), {QStringLiteral("Tipo de Turno"), 700, {QStringLiteral("Dia Útil"), QStringLiteral("Feriado"), QStringLiteral("Folga em Dia Útil")}});
    // Row 0 is the ordinary completion, rows 1 to 3 pass the case on, and the other endings
    // follow. "Pausar" occurs both in row 4 and in row 6, so searching for that word alone does
    // not single out one line.
    h.insert(QStringLiteral("FinalizacaoDeSuporte"), {QStringLiteral("Finalização de Suporte"), 700, {QStringLiteral("Finalizar como Concluido"), QStringLiteral("Repassar para o próximo Grau"), QStringLiteral("Repassar para outro Departamento"), QStringLiteral("Repassar para outro Técnico"), QStringLiteral("Pausar Atendimento"), QStringLiteral("Finalizar sem Solução"), QStringLiteral("Sem Contato com cliente - Pausar"), QStringLiteral("Sem Contato com cliente - Lista de Espera")}});
    // The number in the text is one more than the row: row 0 is "Grau 1" and row 5 is "Grau 6".
    // Using the row as the grade needs the + 1, and going back needs the - 1.
    h.insert(QStringLiteral("GrauRepasseSuporte"), {QStringLiteral("Repasse para o próximo Grau"), 700, {QStringLiteral("Grau 1"), QStringLiteral("Grau 2"), QStringLiteral("Grau 3"), QStringLiteral("Grau 4"), QStringLiteral("Grau 5"), QStringLiteral("Grau 6")}});
    h.insert(QStringLiteral("TarefaTipo"), {QStringLiteral("Tipo de Tarefa"), 700, {QStringLiteral("Erro"), QStringLiteral("Nova Função"), QStringLiteral("Importação"), QStringLiteral("Erro Crítico"), QStringLiteral("Configuração"), QStringLiteral("Análise Problema"), QStringLiteral("Check List"), QStringLiteral("Teste Automatizado"), QStringLiteral("Dinâmico")}});
    // Shares texts with TarefaTipo at other rows: "Erro" is row 2 here and row 0 there,
    // "Configuração" row 3 here and row 4 there. "Erro" is also the beginning of row 4, so the
    // text must be compared whole and not by prefix.
    h.insert(QStringLiteral("ChamadoConclusao"), {QStringLiteral("Tipo"), 700, {QStringLiteral("Outros"), QStringLiteral("Dúvida"), QStringLiteral("Erro"), QStringLiteral("Configuração"), QStringLiteral("Erro - Somente em ambiente de produção"), QStringLiteral("Tarefa em desenvolvimento"), QStringLiteral("Sugestão Aprovada"), QStringLiteral("Sugestão Reprovada")}});
    h.insert(QStringLiteral("RequisicaoOrcamento"), {QStringLiteral("Finalização"), 700, {QStringLiteral("Aprovado"), QStringLiteral("Parcialmente Aprovado"), QStringLiteral("Reprovado"), QStringLiteral("Abandonado")}});
    h.insert(QStringLiteral("RequisicaoTesteErro"), {QStringLiteral("Tipo de Erro"), 700, {QStringLiteral("Erro nos Dados da Requisição - Dados Erro"), QStringLiteral("Erro na Função Desenvolvida -  Func Erro"), QStringLiteral("Erro de verificação de checklist - Check List"), QStringLiteral("Descrição Insuficiente")}});
    return h;
}

}  // namespace

// Finds a list by its exact name and returns the stored object itself, not a copy. A misspelt name
// is not reported; the caller sees it only as a list without lines.
const TListaConsultaTipo &ListaConsultaTipo(const QString &pNome)
{
    // Built by the first call and kept afterwards; the language makes this initialisation run once
    // even when several threads arrive together. Being const, the hash gets no later inserts that
    // could move its entries and invalidate references already handed out.
    static const QHash<QString, TListaConsultaTipo> lListas = Montar();
    // The result for an unknown name. Its caption and lines are empty, but Largura still holds the
    // struct's default of 700, so test Linhas for emptiness rather than the width.
    static const TListaConsultaTipo lVazia;
    const auto i = lListas.constFind(pNome);
    // Both branches are const objects of the same type, so the expression yields a reference to
    // one of them. If the types differed, a temporary would be made here and the function would
    // return a dangling reference.
    return i == lListas.constEnd() ? lVazia : *i;
}

// Joins lCodigos with lCatalogo once, on the first call, and afterwards only looks the state up.
// The key is the two-letter abbreviation in capitals, so "go" finds nothing while "GO" finds its
// table. A state without a table gives an empty list that callers can loop over without a special
// case.
const QList<TProdutoGNRE> &ProdutosGNRE(const QString &pUF)
{
    // Maps the numeric code to the full text, which repeats the code with three digits, so key and
    // text must be kept in step by hand. The codes run from 1 to 80 without 67. The lists per
    // state skip 67 too; a code listed there but absent here would give a row with an empty
    // description, because value() returns an empty string for a missing key.
    static const QHash<int, QString> lCatalogo{
        {1, QStringLiteral("001 - Aguardente")},
        {2, QStringLiteral("002 - Álcool Etílico Hidratado Combustível (AEHC) e Álcool para fins não-combustíveis")},
        {3, QStringLiteral("003 - Aparelhos Celulares e Cartão Inteligente (Smart Cards e SimCard)")},
        {4, QStringLiteral("004 - Bebidas Alcoólicas (exceto Cervejas, Chopes e Aguardente)")},
        {5, QStringLiteral("005 - Cervejas, Chopes, Refrigerantes, Água Mineral ou Potável, Bebidas Eletrolíticas")},
        {6, QStringLiteral("006 - Cigarros e produtos derivados do fumo")},
        {7, QStringLiteral("007 - Cimento")},
        {8, QStringLiteral("008 - Combustíveis e Lubrificantes, derivados ou não de petróleo, (AEAC) e BIODIESEL B100")},
        {9, QStringLiteral("009 - Cosméticos, Perfumaria, Artigos de Higiene Pessoal e de Toucador")},
        {10, QStringLiteral("010 - Discos Fonográficos, Fitas Virgens ou Gravadas e Outros Suportes para Reprodução ou Gravação")},
        {11, QStringLiteral("011 - Eletrodomésticos, Eletroeletrônicos e Equipamentos de Informática")},
        {12, QStringLiteral("012 - Filmes Fotográficos e Cinematográficos e Slides")},
        {13, QStringLiteral("013 - Gado e Produtos Resultantes de seu abate")},
        {14, QStringLiteral("014 - Lâminas de Barbear, Aparelhos de Barbear e Isqueiros de Bolso a Gás não recarregáveis")},
        {15, QStringLiteral("015 - Lâmpadas Elétricas e Eletrônicas, Reatores e Starters")},
        {16, QStringLiteral("016 - Marketing Porta-a-Porta")},
        {17, QStringLiteral("017 - Massas Alimentícias, Biscoitos, Bolachas, Bolos, Pães, e outros derivados da farinha de trigo")},
        {18, QStringLiteral("018 - Materiais de Construção, Acabamentos, Bricolagens ou Adornos")},
        {19, QStringLiteral("019 - Materiais de Limpeza")},
        {20, QStringLiteral("020 - Peças, Partes, Componentes, Acessórios e demais produtos para Autopropulsados")},
        {21, QStringLiteral("021 - Pilhas, Baterias Elétricas e Acumuladores Elétricos")},
        {22, QStringLiteral("022 - Pneumáticos, Câmaras de ar e Protetores")},
        {23, QStringLiteral("023 - Produtos Farmacêuticos")},
        {24, QStringLiteral("024 - Rações tipo pet para animais domésticos")},
        {25, QStringLiteral("025 - Sorvetes e Preparados para fabricação de sorvete em máquina")},
        {26, QStringLiteral("026 - Suportes Elásticos para cama, Colchões (inclusive Box), Travesseiros e Pillows")},
        {27, QStringLiteral("027 - Tintas, Vernizes e outras mercadorias da indústria química")},
        {28, QStringLiteral("028 - Trigo e Farinha de Trigo")},
        {29, QStringLiteral("029 - Veículos Automotores Novos de 4 rodas")},
        {30, QStringLiteral("030 - Veículos Automotores Novos Faturamento Direto para o Consumidor")},
        {31, QStringLiteral("031 - Veículos de Duas Rodas Motorizados")},
        {32, QStringLiteral("032 - Telhas, cumeeira e caixas d agua de cimento, amianto, fibrocimento, polietilieno e fibra de vidro")},
        {33, QStringLiteral("033 - Comércio")},
        {34, QStringLiteral("034 - Indústria")},
        {35, QStringLiteral("035 - Pecuária")},
        {36, QStringLiteral("036 - Agricultura")},
        {37, QStringLiteral("037 - Transporte")},
        {38, QStringLiteral("038 - Comunicação")},
        {39, QStringLiteral("039 - Energia Elétrica")},
        {40, QStringLiteral("040 - Bicicletas e Peças")},
        {41, QStringLiteral("041 - Ferramentas")},
        {42, QStringLiteral("042 - Instrumentos Musicais")},
        {43, QStringLiteral("043 - Artefatos de Uso Doméstico")},
        {44, QStringLiteral("044 - Brinquedos")},
        {45, QStringLiteral("045 - Máquinas e Aparelhos Mecânicos, Elétricos")},
        {46, QStringLiteral("046 - Material Elétrico")},
        {47, QStringLiteral("047 - Artigos de Papelaria")},
        {48, QStringLiteral("048 - Álcool Etílico Anidro")},
        {49, QStringLiteral("049 - Álcool Etílico Hidratado")},
        {50, QStringLiteral("050 - Biodiesel B100")},
        {51, QStringLiteral("051 - Gasolina A (sem álcool anidro - AEAC)")},
        {52, QStringLiteral("052 - Gasolina C (com álcool anidro - AEAC)")},
        {53, QStringLiteral("053 - Gasolina de Aviação")},
        {54, QStringLiteral("054 - Óleo Diesel A (sem biodiesel - B100)")},
        {55, QStringLiteral("055 - Óleo Diesel B (sem biodiesel - B100)")},
        {56, QStringLiteral("056 - Querosene de Aviação")},
        {57, QStringLiteral("057 - Querosene Iluminante")},
        {58, QStringLiteral("058 - Produtos Asfálticos")},
        {59, QStringLiteral("059 - Coque")},
        {60, QStringLiteral("060 - Óleo Combustível")},
        {61, QStringLiteral("061 - Óleo de Xisto")},
        {62, QStringLiteral("062 - Gás Natural")},
        {63, QStringLiteral("063 - Gás Liquefeito de Petróleo - GLP")},
        {64, QStringLiteral("064 - Lubrificantes")},
        {65, QStringLiteral("065 - Outros Produtos do Convênio ICMS 110/2007 (Aditivos, fluídos, aguarrás, etc)")},
        {66, QStringLiteral("066 - Derivados de petróleo e demais combustíveis e lubrificantes")},
        {68, QStringLiteral("068 - Produtos alimentícios")},
        {69, QStringLiteral("069 - Motocicletas e ciclomotores")},
        {70, QStringLiteral("070 - Aquisição de mercadorias de forma não presencial (internet, telemarketing e showroom)")},
        {71, QStringLiteral("071 - Café Torrado e moído")},
        {72, QStringLiteral("072 - Calçados")},
        {73, QStringLiteral("073 - Chocolates e preparações similares")},
        {74, QStringLiteral("074 - Iogurte")},
        {75, QStringLiteral("075 - Luvas Cirúrgicas e Luvas de Procedimentos")},
        {76, QStringLiteral("076 - Produtos Cerâmicos de uso na construção civil (utilizando argila ou barro cozido)")},
        {77, QStringLiteral("077 - Ladrilhos, placas p/pavimentação, cubos, pastilhas e azulejos")},
        {78, QStringLiteral("078 - Extrato concentrados destinado ao preparo de refrigerantes em máquinas (pré-mix e pós-mix)")},
        {79, QStringLiteral("079 - Açúcar de cana")},
        {80, QStringLiteral("080 - Salgados Industrializados")},
    };
    // Goiás words product 8 differently from the shared catalogue. Only the description is
    // replaced; the code stays "8".
    static const QString lProduto8GO = QStringLiteral("008 - Combustíveis e Lubrificantes, derivados ou não de petróleo, Alcool Etílico Anidro Combustível (AEAC) e BIODIESEL B");
    // The sequence of the numbers is the sequence of the rows, so new codes belong in ascending
    // place. Gaps are normal and a row says nothing about the code: for "GO" row 0 is product 1,
    // row 1 is product 3 and row 22 is product 70.
    static const QHash<QString, QList<int>> lCodigos{
        {QStringLiteral("AL"), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 45, 46}},
        {QStringLiteral("AM"), {1, 2, 4, 5, 6, 7, 8, 9, 10, 12, 14, 15, 16, 19, 20, 21, 22, 23, 24, 27, 28, 29, 30, 31, 32, 36, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 60, 61, 62, 63, 64, 65, 66, 68, 75, 76, 77, 78}},
        {QStringLiteral("GO"), {1, 3, 4, 5, 6, 7, 8, 10, 14, 15, 16, 20, 21, 22, 24, 27, 29, 30, 31, 32, 33, 34, 70}},
        {QStringLiteral("MA"), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 40, 41, 42, 43, 44, 45, 46, 47}},
        {QStringLiteral("PE"), {1, 2, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 40, 44, 46}},
        {QStringLiteral("PI"), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 15, 16, 17, 20, 21, 22, 23, 24, 25, 27, 29, 30, 31, 33, 34}},
        {QStringLiteral("RN"), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80}},
        {QStringLiteral("SC"), {3, 5, 6, 7, 9, 10, 11, 12, 14, 15, 16, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 29, 30, 40, 41, 42, 43, 44, 45, 46, 47, 49, 66, 68, 69}},
        {QStringLiteral("SE"), {1, 4, 5, 6, 7, 10, 12, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25, 27, 28, 29, 30, 31, 32, 37, 38, 39, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 70}},
        {QStringLiteral("TO"), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65}},
    };
    // Must stay below lCatalogo, lProduto8GO and lCodigos, because the lambda reads them while
    // this table is being initialised. It needs no capture since all three are static.
    static const QHash<QString, QList<TProdutoGNRE>> lTabelas = [] {
        QHash<QString, QList<TProdutoGNRE>> t;
        // The hash yields the states in no particular order, which does no harm because each fills
        // its own list; the inner loop keeps the order of the codes. t[i.key()] creates the list
        // at the first append. For "AL" and 45 the row becomes "45" with "045 - Máquinas e
        // Aparelhos Mecânicos, Elétricos"; for "GO" and 8 it becomes "8" with lProduto8GO.
        for (auto i = lCodigos.constBegin(); i != lCodigos.constEnd(); ++i)
            for (int c : i.value())
                t[i.key()].append({QString::number(c), c == 8 && i.key() == QLatin1String("GO") ? lProduto8GO
                                                                                                  : lCatalogo.value(c)});
        return t;
    }();
    // Static because the function returns a reference: a local empty list would be destroyed on
    // return. The unknown states share this one object.
    static const QList<TProdutoGNRE> lNenhum;
    const auto i = lTabelas.constFind(pUF);
    // As in ListaConsultaTipo, both branches are const lists of one type, so no temporary is
    // created and the returned reference points at static data.
    return i == lTabelas.constEnd() ? lNenhum : *i;
}
