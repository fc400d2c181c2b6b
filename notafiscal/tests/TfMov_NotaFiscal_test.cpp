/*
 * Drives the invoice screen by keys against a test database and checks what the user and the
 * tables see afterwards: enabled buttons, page, focus, dialogs, grid texts and row counts. Most
 * behaviour sits in one table of cases, whose scripts are built by small helpers that search, open
 * and edit the first invoice and then append the case's own steps. Tests that need to look between
 * steps create the form themselves, play steps on it and delete it. Seeds go in by SQL before the
 * form loads the invoice. Settings and port callbacks are shared by the whole process, so tests
 * that change them also set them again at the end.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>

#include "BaseTelaNotaFiscal.h"
#include "DBGrids.h"
#include "TAbsDataSetPaginado.h"
#include "TAbsDtSet.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "notafiscal/TMov_NotaFiscalItemServico.h"
#include "notafiscal/TMov_NotaFiscalOutroImposto.h"
#include "config/settings/TSysCfgGeral.h"
#include "notafiscal/TPortaNotaFiscal.h"
#include "notafiscal/TMov_NotaFiscalPagamento.h"
#include "notafiscal/forms/TfMov_NotaFiscal.h"
#include "testkit/tela/RoteiroTela.h"
#include "consulta/forms/uT_ConsultaFormularios.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include <QTabWidget>
#include <QMenu>
#include <QPainter>
#include "Menus.h"
#include "uT_TipoComumException.h"
#include "ImpressaoListas.h"
#include "enums/TUtilizaAprovacaoCliente.h"
#include "Auxiliares.h"

namespace {

using TelaNotaFiscal = RoteiroTela<TfMov_NotaFiscal, BaseTelaNotaFiscal>;

// Searches the default period over every model (after pAntes, run by another workstation), then F3 on the first row.
std::vector<Passo> EditarPrimeira(std::initializer_list<Passo> pDepois, const char *pAntes = nullptr)
{
    std::vector<Passo> r{{.outraEstacao = pAntes, .foco = "CmbBox_ModeloNota", .tecla = Qt::Key_End},
                         {.foco = "Btn_Pesquisar", .tecla = Qt::Key_Space},
                         {.foco = "Grade", .tecla = Qt::Key_Home},
                         {.tecla = Qt::Key_F3}};
    // These steps follow the F3, so they normally start with the invoice in edit. Where F3 is
    // refused, as for the cash register coupon, the case passes an empty list and the refusal
    // itself is the result.
    r.insert(r.end(), pDepois);
    return r;
}
// Here pAntes is a list of key steps, not SQL as in the neighbouring helpers. The filters are
// typed first and the search button is pressed last, so {Ed_NroPedido "100"} becomes a script of
// two steps.
std::vector<Passo> Pesquisar(std::initializer_list<Passo> pAntes)
{
    // The model combo is left alone, so unless pAntes moves it the search is limited to the
    // default model.
    std::vector<Passo> r(pAntes);
    r.push_back({.foco = "Btn_Pesquisar", .tecla = Qt::Key_Space});
    return r;
}

// Searches all (after pAntes), then "Excluir" on the first row.
std::vector<Passo> Excluir(const char *pAntes)
{
    // There is no F3 here: the button is pressed from the list with the invoice out of edit. The
    // cases then expect the typing page after a refusal or an answer of no, and the list page once
    // the invoice has been deleted.
    return {{.outraEstacao = pAntes, .foco = "CmbBox_ModeloNota", .tecla = Qt::Key_End},
            {.foco = "Btn_Pesquisar", .tecla = Qt::Key_Space},
            {.foco = "Grade", .tecla = Qt::Key_Home},
            {.foco = "Btn_Excluir", .tecla = Qt::Key_Space}};
}

// Asked after a successful save. The cases that save answer N and list this text among their
// questions, while the cases whose save is refused list no such question, which also shows that
// the save went no further.
const char *const kDuplicatas = "Deseja gerar Duplicatas(Contas a Receber) para esta Nota ?";
// The refusals for a production NF-e and for a printed invoice come instead of this question, so
// those cases list it nowhere.
const char *const kExcluir = "Deseja realmente excluir a nota fiscal selecionada?";
// Another invoice of the company, an NF-e with its stored document; and one without it.
const char *const kNotaReferenciavel =
    "execute block as begin "
    "insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, MODELO_DOC_FISCAL, NRO_NOTA, SERIE, "
    "DATA_HORA_EMISSAO) select first 1 900, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, 1, 24, 77, SERIE, "
    "DATA_HORA_EMISSAO from NOTA_FISCAL; "
    "insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, AMBIENTE, XML_TIPO, CHAVE_ACESSO) values (900, 900, 0, 0, "
    "'35261211222333000181550010000000771000000770'); end";
// Copies the company, customer, order type, series and date of the existing invoice, as the
// referable one does, but adds no NOTA_FISCAL_NFE row. Number 78 and ID 901 keep it apart from the
// other seed. The absent access key is what the referenced-document case expects to be refused.
const char *const kNotaSemChave =
    "insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, MODELO_DOC_FISCAL, NRO_NOTA, SERIE, "
    "DATA_HORA_EMISSAO) select first 1 901, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, 1, 24, 78, SERIE, "
    "DATA_HORA_EMISSAO from NOTA_FISCAL";

// Fiscal bookkeeping: the invoice made a purchase of E1 (SP) from C2 (RJ) of
// product 101, whose internal legal basis (MVA 40, 18 %) and situation 60 give
// the advance; a company's closed month; a CF-e SAT with its device.
const char *const kCompraDeOutroEstado =
    "execute block as begin "
    "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (3, 1, 'COMPRA'); "
    "update NOTA_FISCAL set FK_TIPO_PEDIDO = 3, FK_CADASTRO = 32, EMISSAO_TIPO = 1; "
    "update NOTA_FISCAL_ITEM set ICMS_PERCENTUAL = 12, SUBS_TRIB_VALOR = 0; "
    "update PRODUTO_FISCAL set ICMS_CST_INTERNO = '60', FK_BL_DESC_INTERNO = 2 where ID = 1; end";
// The state after an advance has been generated, written directly so that the edit, cancel and
// delete cases do not depend on the calculation. Each line gets SEQUENCIA * 10, so the two items
// hold 10 and 20. Those round values let a case tell an edited line (45) from an untouched one
// (20).
const char *const kAntecipacaoGerada =
    "execute block as begin "
    "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (3, 1, 'COMPRA'); "
    "update NOTA_FISCAL set FK_TIPO_PEDIDO = 3, FK_CADASTRO = 32, EMISSAO_TIPO = 1; "
    "insert into NOTA_FISCAL_ANTECIPACAO_ST (ID, FK_NOTA_FISCAL, TIPO, VALOR_RECOLHIDO) "
    "select 1, ID, 0, 37.61 from NOTA_FISCAL; "
    "insert into NOTA_FISCAL_ITEM_RET_ST (ID, FK_NOTA_FISCAL_ITEM, FK_BASE_LEGAL_DESCRICAO, IVA_AJUSTADO, "
    "BASE_CALC_ST, VALOR_ST_RET) select ID, ID, 2, 50, 300, SEQUENCIA * 10 from NOTA_FISCAL_ITEM; end";
// The same lines as above but with no NOTA_FISCAL_ANTECIPACAO_ST row, for the case in which
// deleting has to clear the lines even though there is no header to delete.
const char *const kLinhasSemRegistro =
    "execute block as begin "
    "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (3, 1, 'COMPRA'); "
    "update NOTA_FISCAL set FK_TIPO_PEDIDO = 3, FK_CADASTRO = 32, EMISSAO_TIPO = 1; "
    "insert into NOTA_FISCAL_ITEM_RET_ST (ID, FK_NOTA_FISCAL_ITEM, FK_BASE_LEGAL_DESCRICAO, IVA_AJUSTADO, "
    "BASE_CALC_ST, VALOR_ST_RET) select ID, ID, 2, 50, 300, SEQUENCIA * 10 from NOTA_FISCAL_ITEM; end";
// PERIODO is the first day of the invoice's month, found by taking the day number off the date and
// adding one: the 20th minus 20 plus 1 gives the 1st. Deriving it from the invoice keeps the
// closed month right whatever date the fixture uses.
const char *const kMesFechado =
    "insert into FISCAL_FECHAMENTO (ID, FK_EMPRESA, PERIODO) "
    "select 1, FK_EMPRESA, cast(DATA_HORA_EMISSAO as date) - extract(day from DATA_HORA_EMISSAO) + 1 from NOTA_FISCAL";
// Closes the same month for company 22 instead of the invoice's own. Only the company differs from
// the previous seed, so a save that passes here and fails there shows that the check looks at the
// company too.
const char *const kMesFechadoDeOutraEmpresa =
    "insert into FISCAL_FECHAMENTO (ID, FK_EMPRESA, PERIODO) "
    "select 1, 22, cast(DATA_HORA_EMISSAO as date) - extract(day from DATA_HORA_EMISSAO) + 1 from NOTA_FISCAL";
// The device row is inserted first so that the invoice can point to it. The case then reads the
// brand and the serial number from labels on the typing page.
const char *const kCupomSat =
    "execute block as begin "
    "insert into SAT_EQUIPAMENTO (ID, NUMERO_SERIE, MODELO, FK_EMPRESA) values (1, '900004019', 3, 21); "
    "update NOTA_FISCAL set MODELO_DOC_FISCAL = 32, FK_SAT_EQUIPAMENTO = 1; end";
// Calculating shows this question and then a closing message, so the case supplies two Enters. Its
// figures fit items of 200 and 50: the margin 1.40 x 0.88 / 0.82 = 1.502439 is shown as 50,2439,
// and the bases are 300.49 and 75.12. At 18 % less the 12 % already in the purchase, 54.09 - 24 =
// 30.09 and 13.52 - 6 = 7.52, together 37.61.
const char *const kAntecipacaoPergunta = "Deseja (re)calcular os valores de antecipação tributaria?";
// Shown for the fixture's own invoice, a sale within the state. It comes before the question
// above, so that case needs no answers.
const char *const kSomenteOutrosEstados =
    "Esta Operação só pode ser realizada para notas fiscais de compras de outros estados!";
// The message is compared as a whole, and the line break inside it is a carriage return, not a
// newline.
const char *const kPeriodoBloqueado =
    "Não foi possivel gerar a nota!\rPeriodo bloqueado devido a geração do Fechamento Fiscal!";
// The typing page of the first invoice of the list, on its pK-th tab.
std::vector<Passo> AbaDaPrimeira(int pAba, std::initializer_list<Passo> pDepois, const char *pAntes = nullptr)
{
    // Unlike EditarPrimeira this sends no F3. One Right on the outer page control opens the typing
    // page, so the invoice is shown but not in edit and the tab's own buttons are tested from
    // there.
    std::vector<Passo> r{{.outraEstacao = pAntes, .foco = "CmbBox_ModeloNota", .tecla = Qt::Key_End},
                         {.foco = "Btn_Pesquisar", .tecla = Qt::Key_Space},
                         {.foco = "Grade", .tecla = Qt::Key_Home},
                         {.foco = "PgCtrl_Cadastro", .tecla = Qt::Key_Right}};
    // Every press names the inner tab control again, so that the key goes to the tabs even if
    // changing the page has moved the focus into it.
    for (int i = 0; i < pAba; ++i)
        r.push_back({.foco = "PgCtrl_TabSht_Principal", .tecla = Qt::Key_Right});
    // Appended last, so the case's steps begin on the chosen tab. With pAba 0 the loop adds
    // nothing and they begin on the first one.
    r.insert(r.end(), pDepois);
    return r;
}
// Counts presses of Right from the first tab, so it depends on which tabs come before this one and
// has to change if one is put in or taken out there.
constexpr int kAbaAntecipacao = 4;

// The invoice issued without its order; the order keys past the fixture's order 1.
const char *const kNotaImpressaSemPedido =
    "execute block as declare i integer; begin update NOTA_FISCAL set FK_PEDIDO = null, STATUS = 1; "
    "i = gen_id(GEN_PEDIDO_ID, 100); i = gen_id(GEN_PEDIDO_ITEM_ID, 5000); end";

// Designated initialisers must keep the order of CasoTela's fields, and fields left out keep their
// defaults. Cases ending in browse expect the buttons "NEX", those still in edit "GC". The number
// returned by contagem is compared with linhas, and some queries weigh two counts in one: 2 good
// lines + 10 x 1 header = 12, so neither can stand in for the other. In the quantity case 3 x 100
// + 50 = 350.
const CasoTela kCasos[] = {
    {.nome = "pesquisa_pelo_pedido_100",
     .roteiro = Pesquisar({{.foco = "Ed_NroPedido", .texto = "100"}}),
     .botoes = "NEX", .pagina = "TabSht_Consulta", .linhasGrade = 1},
    {.nome = "pesquisa_pelo_pedido_10_nao_acha_o_100",
     .roteiro = Pesquisar({{.foco = "Ed_NroPedido", .texto = "10"}}),
     .botoes = "NEX", .pagina = "TabSht_Consulta", .linhasGrade = 0},
    {.nome = "pesquisa_por_cupom_fiscal_nao_acha_a_nfe",
     .roteiro = Pesquisar({{.foco = "CmbBox_ModeloNota", .tecla = Qt::Key_Down}, {.tecla = Qt::Key_Down},
                           {.tecla = Qt::Key_Down}}),
     .botoes = "NEX", .pagina = "TabSht_Consulta", .linhasGrade = 0, .textos = {{"CmbBox_ModeloNota", "2D - Cupom Fiscal"}}},
    {.nome = "pesquisa_por_status_impresso_nao_acha",
     .roteiro = Pesquisar({{.foco = "CmbBox_Status", .tecla = Qt::Key_Home}, {.tecla = Qt::Key_Down}}),
     .botoes = "NEX", .pagina = "TabSht_Consulta", .linhasGrade = 0},
    {.nome = "editar_e_alterar_a_quantidade_refaz_os_totais",
     .roteiro = EditarPrimeira({{.foco = "Btn_ItemEditar", .tecla = Qt::Key_Space},
                                {.foco = "DBEd_Qtde", .tecla = Qt::Key_End},
                                {.tecla = Qt::Key_Backspace}, {.tecla = Qt::Key_Backspace}, {.tecla = Qt::Key_Backspace},
                                {.tecla = Qt::Key_Backspace}, {.tecla = Qt::Key_Backspace}, {.tecla = Qt::Key_Backspace},
                                {.texto = "3", .tecla = Qt::Key_Tab},
                                {.tecla = Qt::Key_G, .modificadores = Qt::ControlModifier},
                                {.tecla = Qt::Key_F10}}),
     .respostas = {Qt::Key_N},
     .botoes = "NEX", .pagina = "TabSht_Principal", .estado = dsBrowse,
     .contagem = "select count(*) from NOTA_FISCAL where TOTAL_PRODUTO = 350 and TOTAL_NOTA = 350", .linhas = 1,
     .perguntas = {kDuplicatas}, .textos = {{"DBEd_TotalProdutoValor", "350,00"}}},
    {.nome = "data_de_emissao_longe_pergunta_e_segue_em_edicao",
     .roteiro = EditarPrimeira({{.foco = "DBEd_DataEmissao", .tecla = Qt::Key_Home},
                                {.texto = "01/01/2001", .tecla = Qt::Key_Tab},
                                {.tecla = Qt::Key_F10}}),
     .respostas = {Qt::Key_Escape},
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsEdit,
     .contagem = "select count(*) from NOTA_FISCAL where extract(year from DATA_HORA_EMISSAO) = 2001", .linhas = 0,
     .perguntas = {"Data de emissão referente a mais de 30 dias da data atual!\nTem certeza que esta data esta correta?"},
     .foco = "DBEd_DataEmissao"},
    {.nome = "os_dois_enderecos_recusam_a_gravacao",
     .roteiro = EditarPrimeira({{.foco = "DBEd_Serie", .tecla = Qt::Key_End}, {.texto = "9", .tecla = Qt::Key_F10}},
                               "insert into NOTA_FISCAL_ENDERECO (ID, FK_NOTA_FISCAL, TIPO_ENDERECO, CEP, UF) "
                               "select 1, ID, 0, '01001000', 'SP' from NOTA_FISCAL union all "
                               "select 2, ID, 1, '01001000', 'SP' from NOTA_FISCAL"),
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsEdit,
     .contagem = "select count(*) from NOTA_FISCAL where SERIE = '1'", .linhas = 1,
     .erros = {"Você só pode preencher um dos endereços da aba \"Endereços\"!"}},
    {.nome = "cupom_fiscal_nao_edita",
     .roteiro = EditarPrimeira({}, "update NOTA_FISCAL set MODELO_DOC_FISCAL = 26"),
     .botoes = "NEX", .pagina = "TabSht_Principal", .estado = dsBrowse,
     .erros = {"Não é possivel editar uma NF de Cupom Fiscal!"}},
    {.nome = "nfe_de_producao_nao_exclui",
     .roteiro = Excluir("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, AMBIENTE, XML_TIPO) select 1, ID, 0, 0 from NOTA_FISCAL"),
     .botoes = "NEX", .pagina = "TabSht_Principal", .estado = dsBrowse,
     .contagem = "select count(*) from NOTA_FISCAL", .linhas = 1,
     .erros = {"Esta nota possui NF-e não é possivel exclui-la!"}},
    {.nome = "impressa_sem_nfe_nao_exclui",
     .roteiro = Excluir("update NOTA_FISCAL set STATUS = 1"),
     .botoes = "NEX", .pagina = "TabSht_Principal", .estado = dsBrowse,
     .contagem = "select count(*) from NOTA_FISCAL", .linhas = 1,
     .erros = {"Não é possivel excluir notas fiscais com status impresso, que podem gerar NFE!"}},
    {.nome = "nfe_de_homologacao_exclui_e_o_pedido_volta_a_baixado",
     .roteiro = Excluir("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, AMBIENTE, XML_TIPO) select 1, ID, 1, 0 from NOTA_FISCAL"),
     .respostas = {Qt::Key_Return},
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select (select count(*) from NOTA_FISCAL) + (select count(*) from PEDIDO where ID = 1 and STATUS = 2) "
                 "from RDB$DATABASE", .linhas = 1,
     .perguntas = {kExcluir}},
    {.nome = "excluir_respondendo_nao_mantem_a_nota",
     .roteiro = Excluir("update NOTA_FISCAL set STATUS = 0"),
     .respostas = {Qt::Key_Escape},
     .botoes = "NEX", .pagina = "TabSht_Principal", .estado = dsBrowse,
     .contagem = "select count(*) from NOTA_FISCAL", .linhas = 1, .perguntas = {kExcluir}},
    // The detail tabs.
    {.nome = "campo_livre_digitado_grava_com_a_nota_sem_linha_de_importacao",
     .roteiro = EditarPrimeira({{.tecla = Qt::Key_O, .modificadores = Qt::AltModifier},
                                {.foco = "Btn_CampoLivreIncluir", .tecla = Qt::Key_Space},
                                {.texto = "PEDIDO", .tecla = Qt::Key_Tab},
                                {.texto = "123", .tecla = Qt::Key_Tab},
                                {.foco = "Btn_CampoLivreGravar", .tecla = Qt::Key_Space},
                                {.tecla = Qt::Key_F10}}),
     .respostas = {Qt::Key_N},
     .botoes = "NEX", .pagina = "TabSht_Principal", .estado = dsBrowse,
     .contagem = "select (select count(*) from NOTA_FISCAL_OBS_CONT where XCAMPO = 'PEDIDO' and XTEXTO = '123') + "
                 "10 * (select count(*) from NOTA_FISCAL_OUTRO_IMPOSTO) from RDB$DATABASE",
     .linhas = 1, .perguntas = {kDuplicatas}, .textos = {{"DBGrid_CampoLivre", "PEDIDO|123"}}},
    {.nome = "doc_referenciado_digitado_grava_com_a_nota",
     .roteiro = EditarPrimeira({{.tecla = Qt::Key_O, .modificadores = Qt::AltModifier},
                                {.foco = "PgCtrl_TabSht_Principal", .tecla = Qt::Key_Right},
                                {.tecla = Qt::Key_Right},
                                {.tecla = Qt::Key_Right},
                                {.outraEstacao = kNotaReferenciavel, .foco = "Btn_DocReferenciadoIncluir",
                                 .tecla = Qt::Key_Space},
                                {.foco = "DBEd_DocReferenciadoIdNfDestino", .texto = "900", .tecla = Qt::Key_Tab},
                                {.foco = "Btn_DocReferenciadoGravar", .tecla = Qt::Key_Space},
                                {.tecla = Qt::Key_F10}}),
     .respostas = {Qt::Key_N},
     .botoes = "NEX", .pagina = "TabSht_Principal", .estado = dsBrowse,
     .contagem = "select count(*) from NOTA_FISCAL_LOTE where FK_NOTA_FISCAL_DESTINO = 900", .linhas = 1,
     .perguntas = {kDuplicatas}},
    {.nome = "doc_referenciado_sem_chave_de_acesso_fica_aberto",
     .roteiro = EditarPrimeira({{.tecla = Qt::Key_O, .modificadores = Qt::AltModifier},
                                {.foco = "PgCtrl_TabSht_Principal", .tecla = Qt::Key_Right},
                                {.tecla = Qt::Key_Right},
                                {.tecla = Qt::Key_Right},
                                {.outraEstacao = kNotaSemChave, .foco = "Btn_DocReferenciadoIncluir",
                                 .tecla = Qt::Key_Space},
                                {.foco = "DBEd_DocReferenciadoIdNfDestino", .texto = "901", .tecla = Qt::Key_Tab},
                                {.foco = "Btn_DocReferenciadoGravar", .tecla = Qt::Key_Space}}),
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsEdit,
     .contagem = "select count(*) from NOTA_FISCAL_LOTE", .linhas = 0,
     .erros = {"A nota referenciada precisa possuir chave de acesso!"}},
    {.nome = "campo_livre_sem_valor_fica_aberto_no_valor",
     .roteiro = EditarPrimeira({{.tecla = Qt::Key_O, .modificadores = Qt::AltModifier},
                                {.foco = "Btn_CampoLivreIncluir", .tecla = Qt::Key_Space},
                                {.texto = "PEDIDO", .tecla = Qt::Key_Tab},
                                {.foco = "Btn_CampoLivreGravar", .tecla = Qt::Key_Space}}),
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsEdit,
     .contagem = "select count(*) from NOTA_FISCAL_OBS_CONT", .linhas = 0,
     .erros = {"Por favor, informe o Valor do Campo."}, .foco = "Ed_CampoLivreValor"},
    {.nome = "importacao_digitada_pelas_listas_em_calculo_manual",
     .roteiro = EditarPrimeira({{.tecla = Qt::Key_I, .modificadores = Qt::AltModifier},
                                {.foco = "DBEd_ImportacaoDoc", .texto = "DI123", .tecla = Qt::Key_Tab},
                                {.foco = "DBCmbBox_ViaTransporte", .tecla = Qt::Key_Down},
                                {.tecla = Qt::Key_F10}},
                               "update NOTA_FISCAL set CALCULO_TIPO = 1"),
     .respostas = {Qt::Key_N},
     .botoes = "NEX", .pagina = "TabSht_Principal", .estado = dsBrowse,
     .contagem = "select count(*) from NOTA_FISCAL_OUTRO_IMPOSTO where IMPORTACAO_DOCUMENTO = 'DI123' and "
                 "VIA_TRANSPORTE = 1 and TIPO_IMPORTACAO = 1",
     .linhas = 1, .perguntas = {kDuplicatas},
     .textos = {{"DBCmbBox_ViaTransporte", "01 - Marítima"}, {"DBCmbBox_TipoImportacao", "Importação Própria"}}},
    {.nome = "endereco_de_entrega_digitado_grava_com_a_nota",
     .roteiro = EditarPrimeira({{.tecla = Qt::Key_O, .modificadores = Qt::AltModifier},
                                {.foco = "PgCtrl_TabSht_Principal", .tecla = Qt::Key_Right},
                                {.foco = "Btn_ItemNovoEntrega", .tecla = Qt::Key_Space},
                                {.foco = "DBEd_CEP_ENT", .texto = "01001000", .tecla = Qt::Key_Tab},
                                {.foco = "DBEd_TIPO_ENT", .texto = "RUA", .tecla = Qt::Key_Tab},
                                {.foco = "DBEd_LOGRADOURO_ENT", .texto = "DA SE", .tecla = Qt::Key_Tab},
                                {.foco = "DBEd_NUMERICO_ENT", .texto = "10", .tecla = Qt::Key_Tab},
                                {.foco = "DBEd_BAIRRO_ENT", .texto = "CENTRO", .tecla = Qt::Key_Tab},
                                {.foco = "DBCmbBox_UF_ENT", .texto = "SP"},
                                {.foco = "DBBtnEd_Cidade_ENT", .texto = "3550308", .tecla = Qt::Key_Tab},
                                {.foco = "DBEd_CNPJ_CPF_ENT", .texto = "11222333000181", .tecla = Qt::Key_Tab},
                                {.foco = "Btn_ItemGravarEntrega", .tecla = Qt::Key_Space},
                                {.tecla = Qt::Key_F10}}),
     .respostas = {Qt::Key_N},
     .botoes = "NEX", .pagina = "TabSht_Principal", .estado = dsBrowse,
     .contagem = "select count(*) from NOTA_FISCAL_ENDERECO where TIPO_ENDERECO = 1 and LOGRADOURO = 'DA SE' and "
                 "FK_UF_MUNICIPIO_IBGE = 1 and UF = 'SP' and FK_PAISES is not null",
     .linhas = 1, .perguntas = {kDuplicatas}},
    {.nome = "endereco_de_entrega_vazio_fica_aberto",
     .roteiro = EditarPrimeira({{.tecla = Qt::Key_O, .modificadores = Qt::AltModifier},
                                {.foco = "PgCtrl_TabSht_Principal", .tecla = Qt::Key_Right},
                                {.foco = "Btn_ItemNovoEntrega", .tecla = Qt::Key_Space},
                                {.foco = "Btn_ItemGravarEntrega", .tecla = Qt::Key_Space}}),
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsEdit,
     .contagem = "select count(*) from NOTA_FISCAL_ENDERECO", .linhas = 0,
     .erros = {"UF do Endereço Invalido"}},
    {.nome = "sair_da_empresa_sem_modelo_vai_ao_modelo",
     .roteiro = EditarPrimeira({{.foco = "DBBtnEd_Empresa", .tecla = Qt::Key_Tab}},
                               "update NOTA_FISCAL set MODELO_DOC_FISCAL = null"),
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsEdit, .foco = "DBCmbBox_DocFical"},
    // "Novo Pedido" on the invoice of the typing page.
    {.nome = "novo_pedido_em_nota_aguardando_recusado",
     .roteiro = {{.outraEstacao = "update NOTA_FISCAL set FK_PEDIDO = null", .foco = "Btn_Pesquisar",
                  .tecla = Qt::Key_Space},
                 {.foco = "Grade", .tecla = Qt::Key_Home},
                 {.foco = "PgCtrl_Cadastro", .tecla = Qt::Key_Right},
                 {.foco = "MnBtn_Opcoes", .tecla = Qt::Key_Space},
                 {.tecla = Qt::Key_Down},
                 {.tecla = Qt::Key_Down},
                 {.tecla = Qt::Key_Return}},
     .botoes = "NEX", .pagina = "TabSht_Principal", .estado = dsBrowse,
     .contagem = "select count(*) from PEDIDO", .linhas = 1,
     .erros = {"Somente Notas com o status impresso podem gerar pedido!"}},
    {.nome = "novo_pedido_em_nota_impressa_liga_o_pedido_faturado",
     .roteiro = {{.outraEstacao = kNotaImpressaSemPedido, .foco = "Btn_Pesquisar",
                  .tecla = Qt::Key_Space},
                 {.foco = "Grade", .tecla = Qt::Key_Home},
                 {.foco = "PgCtrl_Cadastro", .tecla = Qt::Key_Right},
                 {.foco = "MnBtn_Opcoes", .tecla = Qt::Key_Space},
                 {.tecla = Qt::Key_Down},
                 {.tecla = Qt::Key_Down},
                 {.tecla = Qt::Key_Return}},
     .botoes = "NEX", .pagina = "TabSht_Principal", .estado = dsBrowse,
     .contagem = "select count(*) from NOTA_FISCAL N join PEDIDO P on P.ID = N.FK_PEDIDO where P.ID <> 1 and "
                 "P.STATUS = 4 and P.FK_CADASTRO = N.FK_CADASTRO and (select count(*) from PEDIDO_ITEM I where "
                 "I.FK_PEDIDO = P.ID) = 2",
     .linhas = 1},
    // "Mais Opções › Dividir Nota" from the list on an import invoice of two additions.
    {.nome = "dividir_nota_pelo_menu_por_adicao",
     .roteiro = {{.outraEstacao = "insert into NOTA_FISCAL_ITEM_IMPORTACAO (ID, FK_NOTA_FISCAL_ITEM, NRO_SEQUENCIA, "
                                  "NRO_ADICAO) select ID, ID, SEQUENCIA, SEQUENCIA from NOTA_FISCAL_ITEM",
                  .foco = "Btn_Pesquisar", .tecla = Qt::Key_Space},
                 {.foco = "Grade", .tecla = Qt::Key_Home},
                 {.foco = "MnBtn_Opcoes", .tecla = Qt::Key_Space},
                 {.tecla = Qt::Key_Down},
                 {.tecla = Qt::Key_Return}},
     .respostas = {Qt::Key_Return},
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from NOTA_FISCAL N where (select count(*) from NOTA_FISCAL_ITEM I where "
                 "I.FK_NOTA_FISCAL = N.ID) = 1",
     .linhas = 2, .perguntas = {"Deseja realmente dividir esse documento fiscal?"}, .linhasGrade = 2},
    {.nome = "pagamento_excluido_grava_a_nota_fora_da_edicao",
     .roteiro = {{.foco = "Btn_Pesquisar", .tecla = Qt::Key_Space},
                 {.foco = "Grade", .tecla = Qt::Key_Home},
                 {.foco = "PgCtrl_Cadastro", .tecla = Qt::Key_Right},
                 {.foco = "Btn_ExcluirPagamento", .tecla = Qt::Key_Space}},
     .respostas = {Qt::Key_Return},
     .botoes = "NEX", .pagina = "TabSht_Principal", .estado = dsBrowse,
     .contagem = "select count(*) from NOTA_FISCAL_PAGAMENTO", .linhas = 0,
     .perguntas = {"Deseja realmente excluir o registro selecionado?"}, .textos = {{"DBGrd_Pagamento", ""}}},
    // "Entrada Ant. Tributária", the credit nature, the closed month and the SAT device.
    {.nome = "antecipacao_gerada_na_compra_de_outro_estado_e_recusada_de_novo",
     .roteiro = AbaDaPrimeira(kAbaAntecipacao, {{.foco = "Btn_AntTribCalcular", .tecla = Qt::Key_Space},
                                                {.foco = "Btn_AntTribCalcular", .tecla = Qt::Key_Space}},
                              kCompraDeOutroEstado),
     .respostas = {Qt::Key_Return, Qt::Key_Return},
     .botoes = "NEX", .pagina = "TabSht_Principal", .estado = dsBrowse,
     .contagem = "select (select count(*) from NOTA_FISCAL_ITEM_RET_ST where FK_BASE_LEGAL_DESCRICAO = 2 and "
                 "VALOR_ST_RET in (30.09, 7.52) and BASE_CALC_ST in (300.49, 75.12)) + 10 * (select count(*) from "
                 "NOTA_FISCAL_ANTECIPACAO_ST where VALOR_RECOLHIDO = 37.61) from RDB$DATABASE",
     .linhas = 12, .perguntas = {kAntecipacaoPergunta, "Processo concluido!"}, .erros = {"Antecipação já gerada!"},
     .textos = {{"DBGrid_NFItemAnt", "1|NOTEBOOK|RICMS SP|50,2439|300,49|30,09;2|NOTEBOOK|RICMS SP|50,2439|75,12|7,52"},
                {"DBEd_AntValorRecolhido", "37,61"}}},
    {.nome = "antecipacao_recusada_na_venda_do_mesmo_estado",
     .roteiro = AbaDaPrimeira(kAbaAntecipacao, {{.foco = "Btn_AntTribCalcular", .tecla = Qt::Key_Space}}),
     .botoes = "NEX", .pagina = "TabSht_Principal", .estado = dsBrowse,
     .contagem = "select count(*) from NOTA_FISCAL_ITEM_RET_ST", .linhas = 0, .erros = {kSomenteOutrosEstados}},
    {.nome = "antecipacao_editada_na_grade_grava_com_a_nota",
     .roteiro = AbaDaPrimeira(kAbaAntecipacao, {{.foco = "Btn_AntTribEditar", .tecla = Qt::Key_Space},
                                                {.foco = "DBGrid_NFItemAnt", .tecla = Qt::Key_End},
                                                {.texto = "45", .tecla = Qt::Key_Return},
                                                {.foco = "Btn_AntTribGravar", .tecla = Qt::Key_Space}},
                              kAntecipacaoGerada),
     .botoes = "NEX", .pagina = "TabSht_Principal", .estado = dsBrowse,
     .contagem = "select count(*) from NOTA_FISCAL_ITEM_RET_ST where VALOR_ST_RET = 45", .linhas = 1,
     .textos = {{"DBGrid_NFItemAnt", "1|NOTEBOOK|RICMS SP|50,0000|300,00|45,00;2|NOTEBOOK|RICMS SP|50,0000|300,00|20,00"}}},
    {.nome = "antecipacao_editada_e_cancelada_volta_ao_gravado",
     .roteiro = AbaDaPrimeira(kAbaAntecipacao, {{.foco = "Btn_AntTribEditar", .tecla = Qt::Key_Space},
                                                {.foco = "DBGrid_NFItemAnt", .tecla = Qt::Key_End},
                                                {.texto = "45", .tecla = Qt::Key_Return},
                                                {.foco = "Btn_AntTribCancelar", .tecla = Qt::Key_Space}},
                              kAntecipacaoGerada),
     .botoes = "NEX", .pagina = "TabSht_Principal", .estado = dsBrowse,
     .contagem = "select count(*) from NOTA_FISCAL_ITEM_RET_ST where VALOR_ST_RET in (10, 20)", .linhas = 2,
     .textos = {{"DBGrid_NFItemAnt", "1|NOTEBOOK|RICMS SP|50,0000|300,00|10,00;2|NOTEBOOK|RICMS SP|50,0000|300,00|20,00"}}},
    {.nome = "antecipacao_excluida_apaga_o_registro_e_as_linhas",
     .roteiro = AbaDaPrimeira(kAbaAntecipacao, {{.foco = "Btn_AntTribExcluir", .tecla = Qt::Key_Space}},
                              kAntecipacaoGerada),
     .respostas = {Qt::Key_Return},
     .botoes = "NEX", .pagina = "TabSht_Principal", .estado = dsBrowse,
     .contagem = "select (select count(*) from NOTA_FISCAL_ITEM_RET_ST) + (select count(*) from "
                 "NOTA_FISCAL_ANTECIPACAO_ST) + (select count(*) from NOTA_FISCAL) from RDB$DATABASE",
     .linhas = 1, .perguntas = {"Tem Certeza que deseja excluir todos os registros de antecipação ?"},
     .textos = {{"DBGrid_NFItemAnt", ""}}},
    {.nome = "antecipacao_excluida_sem_registro_apaga_as_linhas",
     .roteiro = AbaDaPrimeira(kAbaAntecipacao, {{.foco = "Btn_AntTribExcluir", .tecla = Qt::Key_Space}},
                              kLinhasSemRegistro),
     .respostas = {Qt::Key_Return},
     .botoes = "NEX", .pagina = "TabSht_Principal", .estado = dsBrowse,
     .contagem = "select count(*) from NOTA_FISCAL_ITEM_RET_ST", .linhas = 0,
     .perguntas = {"Tem Certeza que deseja excluir todos os registros de antecipação ?"}},
    {.nome = "natureza_do_credito_do_modelo_02_grava_com_a_nota",
     .roteiro = EditarPrimeira({{.tecla = Qt::Key_O, .modificadores = Qt::AltModifier},
                                {.foco = "DBCmbBox_NaturezaCredito", .tecla = Qt::Key_End},
                                {.tecla = Qt::Key_F10}},
                               "update NOTA_FISCAL set MODELO_DOC_FISCAL = 1"),
     .respostas = {Qt::Key_N},
     .botoes = "NEX", .pagina = "TabSht_Principal", .estado = dsBrowse,
     .contagem = "select count(*) from NOTA_FISCAL_OUTRAS_INFO where NAT_BC_CRED_PIS_COFINS = 17 and PIS_CST = '74'",
     .linhas = 1, .perguntas = {kDuplicatas},
     .textos = {{"DBCmbBox_NaturezaCredito", "18 - Estoque de abertura de bens"}}},
    {.nome = "mes_fechado_recusa_a_gravacao_sem_mudar_nada",
     .roteiro = EditarPrimeira({{.foco = "DBEd_Serie", .tecla = Qt::Key_End}, {.texto = "9", .tecla = Qt::Key_F10}},
                               kMesFechado),
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsEdit,
     .contagem = "select count(*) from NOTA_FISCAL where SERIE = '1'", .linhas = 1, .erros = {kPeriodoBloqueado}},
    {.nome = "mes_fechado_de_outra_empresa_grava",
     .roteiro = EditarPrimeira({{.foco = "DBEd_Serie", .tecla = Qt::Key_End}, {.texto = "9", .tecla = Qt::Key_F10}},
                               kMesFechadoDeOutraEmpresa),
     .respostas = {Qt::Key_N},
     .botoes = "NEX", .pagina = "TabSht_Principal", .estado = dsBrowse,
     .contagem = "select count(*) from NOTA_FISCAL where SERIE = '19'", .linhas = 1, .perguntas = {kDuplicatas}},
    {.nome = "cfe_sat_mostra_o_equipamento",
     .roteiro = AbaDaPrimeira(0, {}, kCupomSat),
     .botoes = "NEX", .pagina = "TabSht_Principal", .estado = dsBrowse,
     .textos = {{"DBLbl_Sat_Marca", "Elgin"}, {"DBLbl_Sat_NroSerie", "900004019"}}},
    // "Outras Informações": the expected delivery and the IBS municipality.
    {.nome = "data_prevista_de_entrega_grava_com_a_nota",
     .roteiro = EditarPrimeira({{.tecla = Qt::Key_O, .modificadores = Qt::AltModifier},
                                {.foco = "DBEd_DtPrevEntrega", .tecla = Qt::Key_Home},
                                {.texto = "31/12/2030", .tecla = Qt::Key_Tab},
                                {.tecla = Qt::Key_F10}}),
     .respostas = {Qt::Key_N},
     .botoes = "NEX", .pagina = "TabSht_Principal", .estado = dsBrowse,
     .contagem = "select count(*) from NOTA_FISCAL where DPREVENTREGA = '2030-12-31'", .linhas = 1,
     .perguntas = {kDuplicatas}, .textos = {{"DBEd_DtPrevEntrega", "31/12/2030"}}},
    {.nome = "data_prevista_antes_da_emissao_recusa_e_segue_em_edicao",
     .roteiro = EditarPrimeira({{.tecla = Qt::Key_O, .modificadores = Qt::AltModifier},
                                {.foco = "DBEd_DtPrevEntrega", .tecla = Qt::Key_Home},
                                {.texto = "01/01/2020", .tecla = Qt::Key_Tab},
                                {.tecla = Qt::Key_F10}}),
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsEdit,
     .contagem = "select count(*) from NOTA_FISCAL where DPREVENTREGA is null", .linhas = 1,
     .erros = {"Data Previsão de Entrega não pode ser menor que a data de emissão"},
     .textos = {{"DBEd_DtPrevEntrega", "01/01/2020"}}},
    {.nome = "municipio_do_ibs_no_calculo_manual_grava",
     .roteiro = EditarPrimeira({{.tecla = Qt::Key_O, .modificadores = Qt::AltModifier},
                                {.foco = "DBBtnEd_RTC_Mun", .texto = "3550308", .tecla = Qt::Key_Tab},
                                {.tecla = Qt::Key_F10}},
                               "update NOTA_FISCAL set CALCULO_TIPO = 1"),
     .respostas = {Qt::Key_N},
     .botoes = "NEX", .pagina = "TabSht_Principal", .estado = dsBrowse,
     .contagem = "select count(*) from NOTA_FISCAL where CMUNFGIBS = 3550308", .linhas = 1,
     .perguntas = {kDuplicatas}, .textos = {{"DBLbl_RTC_Mun", "SP-SAO PAULO"}}},
    {.nome = "municipio_do_ibs_inexistente_nao_fica",
     .roteiro = EditarPrimeira({{.tecla = Qt::Key_O, .modificadores = Qt::AltModifier},
                                {.foco = "DBBtnEd_RTC_Mun", .texto = "9999999", .tecla = Qt::Key_Tab},
                                {.tecla = Qt::Key_Tab}},
                               "update NOTA_FISCAL set CALCULO_TIPO = 1"),
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsEdit,
     .campo = "cMUNFGIBS", .valor = "", .textos = {{"DBLbl_RTC_Mun", ""}}},
    {.nome = "data_prevista_sem_modelo_leva_ao_modelo",
     .roteiro = EditarPrimeira({{.tecla = Qt::Key_O, .modificadores = Qt::AltModifier},
                                {.foco = "DBEd_DtPrevEntrega", .tecla = Qt::Key_Tab}},
                               "update NOTA_FISCAL set MODELO_DOC_FISCAL = null"),
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsEdit, .foco = "DBCmbBox_DocFical"},
};

// One body serves the whole table. A new case needs only a new entry above, and a test of its own
// is called for only when something has to be checked between two steps.
TEST_P(TelaNotaFiscal, Roteiro)
{
    // The second argument names the table the screen works on. This two-argument form is the one
    // that plays a case; the SQL helper of the base fixture, which has the same name, is called
    // with its class in the tests below.
    Executar(GetParam(), "NOTA_FISCAL");
}

// The case name becomes part of the test name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(TfMov_NotaFiscal, TelaNotaFiscal, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace

namespace {

// Joins each column's caption and bound field as "caption=field", so that a single list comparison
// checks the wording, the binding and the order together.
QStringList Titulos(std::span<const TColunaTela> c)
{
    QStringList r;
    for (const TColunaTela &k : c)
        r << S(k.Titulo) + QLatin1Char('=') + S(k.Campo);
    return r;
}

// Nineteen item columns, the five of the tax reform after them when it is on; the
// screen of today (reform on) shows all of them, bound to their fields.
TEST(ColunasDosItens, ReformaPorUltimo)
{
    // Both variants are requested explicitly, so the test does not depend on whether the reform is
    // switched on in the running program.
    const QStringList lSem = Titulos(TfMov_NotaFiscal::ColunasItens(false));
    const QStringList lCom = Titulos(TfMov_NotaFiscal::ColunasItens(true));
    // The sizes are asserted first because the slices and the first and last entries below mean
    // nothing if the lists are shorter.
    ASSERT_EQ(lSem.size(), 19);
    ASSERT_EQ(lCom.size(), 24);
    // The reform may only append. The positions 0 to 18 are then the same in both modes, which the
    // grid test further down relies on when it reads header 18 without asking for the mode.
    EXPECT_EQ(lCom.mid(0, 19), lSem);
    EXPECT_EQ(lCom.mid(19), (QStringList{S("CST RT=RTC_CST"), S("cClassTrib=RTC_cClassTrib"), S("%CBS=CBS_PERCENTUAL"),
                                         S("%IBS UF=IBS_UF_PERCENTUAL"), S("%IBS Mun=IBS_MUN_PERCENTUAL")}));
    EXPECT_EQ(lSem.first(), S("Item=SEQUENCIA"));
    EXPECT_EQ(lSem.last(), S("Nro. FCI=IMP_FCI_NRO"));
}

// The lookups of the product, party and price-table fields by the kind of the
// invoice's order type.
struct CasoRota {
    // Also used as the name of the test in the suite, with the same limits on its characters as
    // above.
    const char *nome;
    // The TIPO of the order type, not the ID of its row.
    int tipo;
    TfMov_NotaFiscal::TConsultaNota produto;
    // The whole filter text is compared, and an empty string means that the lookup must run
    // without one.
    const char *filtroProduto;
    TfMov_NotaFiscal::TConsultaNota cadastro;
    // Whether the party filter must be limited to addresses whose state is 'EX'.
    bool estrangeiro;
    // Whether the price-table field opens its lookup. When false, the test asks only that the
    // route be something other than TabelaPreco.
    bool tabela;
    TfMov_NotaFiscal::TConsultaNota codigo;  // barcode and reference
    // The product condition again, but written on the alias Pr where the product lookup uses OP,
    // so the two filters cannot be swapped.
    const char *filtroCodigo;
};
using C = TfMov_NotaFiscal::TConsultaNota;
// The kinds do not fall into two plain halves. Kind 12 searches products and price tables as a
// sale does, but takes a foreign supplier and looks codes up by supplier. Kind 11 opens the
// product lookup unfiltered and still filters typed codes with "Pr.TIPO <> 1". A change made for
// one kind therefore has to be checked against all four routes of the others.
const CasoRota kRotas[] = {
    {"venda", 0, C::Produto, "OP.TIPO <> 1", C::Cliente, false, true, C::CodigoSemPreco, "Pr.TIPO <> 1"},
    {"devolucao_de_venda", 2, C::Produto, "OP.TIPO <> 1", C::Cliente, false, true, C::CodigoSemPreco, "Pr.TIPO <> 1"},
    {"compra", 1, C::ProdutoFornecedor, "", C::Fornecedor, false, false, C::CodigoPorFornecedor, ""},
    {"aquisicao_de_servico", 5, C::ProdutoFornecedor, "", C::Fornecedor, false, false, C::CodigoPorFornecedor, ""},
    {"consumo", 9, C::ProdutoFornecedor, "", C::Fornecedor, false, false, C::CodigoPorFornecedor, ""},
    {"importacao", 12, C::Produto, "OP.TIPO <> 1", C::Fornecedor, true, true, C::CodigoPorFornecedor, ""},
    {"credito_de_icms_so_ativo", 18, C::Produto, "OP.TIPO = 9", C::CadastroComEmpresa, false, false, C::CodigoSemPreco,
     "Pr.TIPO = 9"},
    {"remessa_qualquer_produto", 11, C::Produto, "", C::CadastroComEmpresa, false, false, C::CodigoSemPreco,
     "Pr.TIPO <> 1"},
};
// Derives from the plain GoogleTest class: the route functions are static, so neither the database
// fixture nor a form is needed.
class RotaDasConsultas : public testing::TestWithParam<CasoRota> {};
TEST_P(RotaDasConsultas, PeloTipoDoPedido)
{
    const CasoRota &c = GetParam();
    // For kind 12 this gives Produto with "OP.TIPO <> 1", the party route gives Fornecedor with
    // the 'EX' condition, the price-table route is open, and the code route is CodigoPorFornecedor
    // without a filter.
    const auto p = TfMov_NotaFiscal::RotaProduto(c.tipo);
    EXPECT_EQ(p.Consulta, c.produto);
    EXPECT_EQ(p.Filtro, S(c.filtroProduto));
    const auto k = TfMov_NotaFiscal::RotaCadastro(c.tipo);
    EXPECT_EQ(k.Consulta, c.cadastro);
    // Only the presence of the foreign condition is checked, so other parts of the party filter
    // can change without breaking this test.
    EXPECT_EQ(k.Filtro.contains(S("ende.uf = 'EX'")), c.estrangeiro);
    EXPECT_EQ(TfMov_NotaFiscal::RotaTabelaPreco(c.tipo).Consulta == C::TabelaPreco, c.tabela);
    const auto b = TfMov_NotaFiscal::RotaCodigo(c.tipo);
    EXPECT_EQ(b.Consulta, c.codigo);
    EXPECT_EQ(b.Filtro, S(c.filtroCodigo));
}
// Named after the case, so a failure reads as the kind of order that took the wrong route.
INSTANTIATE_TEST_SUITE_P(Tipos, RotaDasConsultas, testing::ValuesIn(kRotas),
                         [](const auto &info) { return std::string(info.param.nome); });

// The search lists as the query groups them, each on its default.
TEST_F(TelaNotaFiscal, ListasDaPesquisa)
{
    // CreateForm fills this pointer, and the test deletes the form itself at the end. The lists
    // are read straight after creation, before any key, so they show the defaults.
    TfMov_NotaFiscal *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    // The entries are written as one text with bars between them. Order and number count as much
    // as wording, which matters to the scripts above: they choose entries by counting arrow keys
    // or by going to the end.
    const struct {
        const char *combo, *itens, *atual;
    } lListas[] = {
        {"CmbBox_ModeloNota", "55 - Nota Fiscal / NFe|65 - NFC-e|59 - SAT|2D - Cupom Fiscal|Outras|Todos",
         "55 - Nota Fiscal / NFe"},
        {"CmbBox_Status",
         "Aguardando Impressão|Impresso|Cancelada|Inutilizada|Denegado|Não Confirmado|Contingência Não Transmitida|Todas",
         "Todas"},
        {"CmbBox_UfCliente",
         "EX|TO|SE|SC|RS|RR|RO|RN|RJ|PR|PI|PE|PB|PA|MT|MS|MG|MA|GO|ES|DF|CE|BA|AP|AM|AL|AC|SP|Todos", "Todos"},
        {"CmbBox_EntradaSaida", "Saída|Entrada|Todos", "Todos"},
        {"CmbBox_Ordem", "Data de Emissão|Data de Entrada/Saída|ID|Nro. Nota|Status", "ID"},
    };
    // ASSERT_NE leaves the test on a missing combo, since the loop below would read through a null
    // pointer.
    for (const auto &l : lListas) {
        auto *c = t->findChild<QComboBox *>(S(l.combo));
        ASSERT_NE(c, nullptr) << l.combo;
        QStringList lItens;
        for (int i = 0; i < c->count(); ++i)
            lItens << c->itemText(i);
        // The joined texts are compared in full, so an entry that was added, lost or moved shows
        // up in the message together with the name of the combo.
        EXPECT_EQ(lItens.join(QLatin1Char('|')), S(l.itens)) << l.combo;
        EXPECT_EQ(c->currentText(), S(l.atual)) << l.combo;
    }
    delete t;
}

// A card chosen as the payment's type by keys opens its card fields at once: the fields follow
// the type the combo has just written, not the one before it.
TEST_F(TelaNotaFiscal, PagamentoEmCartaoAbreOsCamposDoCartao)
{
    // The enabled state is read right after the key step, with no further move of the focus,
    // because the point is that the fields open while the combo still has it.
    TfMov_NotaFiscal *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    QApplication::setActiveWindow(t);
    // A combo joins typed characters into one search only while they arrive within this interval.
    // The long limit keeps "0" and "3" together as "03" on a slow machine. The setting applies to
    // the whole application.
    QApplication::setKeyboardInputInterval(5000);
    TocarPassos(t, {{.foco = "Btn_Pesquisar", .tecla = Qt::Key_Space},
                    {.foco = "Grade", .tecla = Qt::Key_Home},
                    {.foco = "PgCtrl_Cadastro", .tecla = Qt::Key_Right}});
    // Goes to the page by its widget instead of by counting arrow keys, so the number of tabs
    // before it does not matter here.
    if (auto *p = t->findChild<QTabWidget *>(S("PgCtrl_TabSht_Principal")))
        p->setCurrentWidget(t->findChild<QWidget *>(S("TabSht_Pagamentos")));
    // The payment is started from the typing page with the invoice not put in edit by F3. Typing
    // "03" selects the entry by the start of its text.
    TocarPassos(t, {{.foco = "Btn_IncluirPagamento", .tecla = Qt::Key_Space},
                    {.foco = "DBCmbBox_TipoPagamento", .texto = "03"}});
    // The stored value is 2 although the entry typed was "03", so the field cannot be compared
    // with the text of the list. Checking it first shows that the combo had already written when
    // the two card fields were read.
    EXPECT_EQ(t->FMov_NtFiscalPagamento->Campo(S("TIPO"))->AsInteger(), 2);
    EXPECT_TRUE(t->findChild<QWidget *>(S("DBCmbBox_PagTpIntegra"))->isEnabled());
    EXPECT_TRUE(t->findChild<QWidget *>(S("DBCmbBox_PagBandeira"))->isEnabled());
    // Home goes back to the first entry, which is not a card, and the integration field has to
    // shut again. This covers the way back, which a rule that only ever opens fields would fail.
    TocarPassos(t, {{.foco = "DBCmbBox_TipoPagamento", .tecla = Qt::Key_Home}});
    EXPECT_FALSE(t->findChild<QWidget *>(S("DBCmbBox_PagTpIntegra"))->isEnabled());
    EXPECT_EQ(Erros, QStringList());
    // The payment may or may not have put the screen in edit, so the cancel depends on it.
    if (t->EmEdicao())
        t->FMov_NtFiscal->Cancelar();
    delete t;
}

// The item typed in the panel shows in GridItens while it is inserted, stays in
// edit across the panel and reaches the totals once it is posted; Ctrl+L takes
// an open one away and the totals return. Pictures of both pages.
TEST_F(TelaNotaFiscal, ItemDoPainelNaGradeEOsTotais)
{
    // Every check here falls between two steps of the same edit, which a table case, checked only
    // at its end, could not show.
    TfMov_NotaFiscal *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    QApplication::setActiveWindow(t);
    // Searches for the picture of the list page. EditarPrimeira then searches again over every
    // model, which leaves the same invoice on the first row.
    TocarPassos(t, {{.foco = "Btn_Pesquisar", .tecla = Qt::Key_Space}});
    SalvarTela(t, S("TfMov_NotaFiscal_consulta"));
    TocarPassos(t, EditarPrimeira({}));
    auto *g = t->findChild<QAbstractItemView *>(S("GridItens"));
    ASSERT_NE(g, nullptr);
    // The expected number follows the program's own switch, 19 or 24, so the test holds in both
    // modes.
    EXPECT_EQ(g->model()->columnCount(), TfMov_NotaFiscal::ComReformaTributaria() ? 24 : 19);
    // The two items of the fixture. Later counts are read against this one: 3 with the open row, 2
    // again after Ctrl+L.
    ASSERT_EQ(g->model()->rowCount(), 2);
    EXPECT_EQ(g->model()->headerData(0, Qt::Horizontal).toString(), S("Item"));
    // The last of the 19 fixed columns, at the same index whether or not the reform columns follow
    // it.
    EXPECT_EQ(g->model()->headerData(18, Qt::Horizontal).toString(), S("Nro. FCI"));
    // A new item of product 101, 2 x 100, left open.
    TocarPassos(t, {{.tecla = Qt::Key_N, .modificadores = Qt::ControlModifier},
                    {.texto = "101", .tecla = Qt::Key_Tab}});
    // Checked while the row is still unposted: the grid has to show the record being inserted, not
    // only the posted ones.
    EXPECT_EQ(g->model()->rowCount(), 3) << "the row being inserted shows";
    EXPECT_EQ(t->FMov_NtFiscalItem->DtSet()->State(), dsInsert);
    // The second Tab moves on from the field that follows the quantity, so the state below is read
    // after the focus has moved twice within the panel.
    TocarPassos(t, {{.foco = "DBEd_Qtde", .texto = "2", .tecla = Qt::Key_Tab}, {.tecla = Qt::Key_Tab}});
    EXPECT_EQ(t->FMov_NtFiscalItem->DtSet()->State(), dsInsert) << "still in edit across the panel";
    // The posted items make 200 + 50 = 250. Counting the open one too soon would give 450.
    EXPECT_DOUBLE_EQ(t->FMov_NtFiscal->Campo(S("TOTAL_PRODUTO"))->AsFloat(), 250.0) << "not before the post";
    SalvarTela(t, S("TfMov_NotaFiscal_digitacao"));
    // Ctrl+L gives up only the item. The invoice itself stays in edit and is cancelled at the end.
    TocarPassos(t, {{.tecla = Qt::Key_L, .modificadores = Qt::ControlModifier}});
    EXPECT_EQ(g->model()->rowCount(), 2) << "Ctrl+L took the open row away";
    EXPECT_DOUBLE_EQ(t->FMov_NtFiscal->Campo(S("TOTAL_PRODUTO"))->AsFloat(), 250.0);
    // With no item open the panel is shut, although the invoice can still be edited.
    EXPECT_FALSE(t->findChild<QWidget *>(S("DBEd_Qtde"))->isEnabled());
    EXPECT_EQ(Erros, QStringList());
    t->FMov_NtFiscal->Cancelar();
    delete t;
}

// Leaving fields: a product chosen moves on to the item's CFOP; the import kind
// opens the intermediary unless the import is the company's own.
TEST_F(TelaNotaFiscal, ReacoesAoSairDosCampos)
{
    // Kind 1 is the manual calculation. On this sale the import fields need it: with the kind the
    // fixture stores, the services test below finds the import document disabled. It is written
    // before the form reads the invoice.
    BaseTelaNotaFiscal::Executar(S("update NOTA_FISCAL set CALCULO_TIPO = 1"));
    TfMov_NotaFiscal *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    QApplication::setActiveWindow(t);
    TocarPassos(t, EditarPrimeira({{.tecla = Qt::Key_N, .modificadores = Qt::ControlModifier},
                                   {.texto = "101", .tecla = Qt::Key_Tab}}));
    // The key was sent to the product field and the focus is read from the application, so this
    // covers the jump itself and not just the value taken.
    EXPECT_EQ(QApplication::focusWidget()->objectName(), S("DBEd_ItemCFOP"));
    TocarPassos(t, {{.tecla = Qt::Key_L, .modificadores = Qt::ControlModifier},
                    {.tecla = Qt::Key_I, .modificadores = Qt::AltModifier},
                    {.foco = "DBCmbBox_TipoImportacao", .tecla = Qt::Key_Down},
                    {.foco = "DBEd_TaxaDolar"}});
    QWidget *lAdquirente = t->findChild<QWidget *>(S("DbBtnEd_Adquirente"));
    // Kind 2 is stored before the enabled state is read, so a failure of the next check points to
    // the reaction and not to the typing.
    EXPECT_EQ(t->FMov_NtFiscalOutroImposto->Campo(S("TIPO_IMPORTACAO"))->AsInteger(), 2);
    EXPECT_TRUE(lAdquirente->isEnabled());
    // Back to kind 1, the company's own import, and out of the combo again: the intermediary must
    // close as well as open.
    TocarPassos(t, {{.foco = "DBCmbBox_TipoImportacao", .tecla = Qt::Key_Up}, {.foco = "DBEd_TaxaDolar"}});
    EXPECT_FALSE(lAdquirente->isEnabled());
    EXPECT_EQ(Erros, QStringList());
    t->FMov_NtFiscal->Cancelar();
    delete t;
}

// Saving checks the party: a customer not approved (rejected or pre-registered)
// where approval is in use stops the save with the invoice in edit; an invoice to
// Mato Grosso from another state warns about its ST and saves.
TEST_F(TelaNotaFiscal, ClienteNaoAprovadoEMatoGrosso)
{
    // The two texts are null when nothing is expected. A null erro also means that the save has to
    // go through, and a null aviso that the warning must not appear.
    struct Caso {
        int status;
        bool aprovacao;
        const char *uf;
        const char *erro;
        const char *aviso;
    };
    // The first and third rows differ only in the approval switch, so status 1 is refused because
    // of the setting and not by itself. The last row has an approved customer with approval in
    // use, which must not stand in the way of the warning.
    const Caso kCasos[] = {
        {1, true, "SP", "Cliente não aprovado!", nullptr},
        {2, true, "SP", "Cliente não aprovado!", nullptr},
        {1, false, "SP", nullptr, nullptr},
        {0, true, "MT", nullptr, "O sistema aceita somente uma tabela de MVA de destino"},
    };
    for (const Caso &c : kCasos) {
        // Packs the row into one number for the failure message: 11, 21, 10 and 1 for the four
        // rows.
        SCOPED_TRACE(c.status * 10 + c.aprovacao);
        // Belongs to the process and not to the test, so each row sets it and the end of the test
        // turns it off for those that follow.
        GSysCfg()->Geral()->UtilizaAprovacaoCliente = c.aprovacao ? TUtlAprCl_Sim : TUtlAprCl_Nao;
        BaseTelaNotaFiscal::Executar(S("update CADASTRO set STATUS_APROVACAO = %1, CHK_CLIENTE = 'S' where ID = 31")
                                         .arg(c.status));
        // Written on every row and not only for the last one, so no row depends on the state left
        // by the row before it.
        BaseTelaNotaFiscal::Executar(S("update CADASTRO_ENDERECO set UF = '%1' where ID = 31").arg(S(c.uf)));
        QStringList lTextos;
        // Keeps the text of every dialog so that the warning can be looked for afterwards,
        // whatever its place among the questions.
        const auto lGuardar = [&lTextos](QWidget *w) {
            lTextos << TextoDialogo(w);
            // No to the questions; a warning closes with Enter.
            Tecla(w, lTextos.last().startsWith(S("Deseja")) ? Qt::Key_Escape : Qt::Key_Return);
        };
        // Four answers are more than a row has to use. How many were taken is deliberately not
        // asserted, since a refused save shows fewer dialogs than one that succeeds.
        RespostasDialogos lRespostas({lGuardar, lGuardar, lGuardar, lGuardar});
        // The list grows over the life of the fixture, so an error of the previous row would
        // otherwise be counted in this one.
        Erros.clear();
        TfMov_NotaFiscal *t = nullptr;
        TPZ_Interface::CreateForm(t, wsNormal);
        QApplication::setActiveWindow(t);
        // End and then "9" turn the series "1" into "19", a change that is easy to find in the
        // table and shows whether the save happened.
        TocarPassos(t, EditarPrimeira({{.foco = "DBEd_Serie", .tecla = Qt::Key_End}, {.texto = "9", .tecla = Qt::Key_F10}}));
        EXPECT_EQ(Erros, c.erro ? QStringList{S(c.erro)} : QStringList());
        // A refusal leaves the typed data in edit for the user to correct; a save returns to
        // browse.
        EXPECT_EQ(t->FMov_NtFiscal->DtSet()->State(), c.erro ? dsEdit : dsBrowse);
        EXPECT_EQ(Inteiro(S("select count(*) from NOTA_FISCAL where SERIE = '19'")), c.erro ? 0 : 1);
        // When no warning is expected, the search is for the ending "MVA de destino", which the
        // full warning also has, and it must not be found. The two sides are compared as truth
        // values, so one line serves both kinds of row.
        EXPECT_EQ(lTextos.join(S("|")).contains(S(c.aviso ? c.aviso : "MVA de destino")), c.aviso != nullptr)
            << lTextos.join(S("|")).toStdString();
        // Only a refused save is still in edit here.
        if (c.erro)
            t->FMov_NtFiscal->Cancelar();
        delete t;
        // Puts the series back to "1", so the next row starts with no invoice of series "19" and
        // its count of 0 or 1 is its own.
        BaseTelaNotaFiscal::Executar(S("update NOTA_FISCAL set SERIE = '1'"));
    }
    GSysCfg()->Geral()->UtilizaAprovacaoCliente = TUtlAprCl_Nao;
}

// Where services go into the NF-e the services tab shows: a line typed by keys
// takes the type's service CFOP and the parameters' ISS, shows in its grid and
// is saved as a service line with the invoice. Pictures of the detail tabs.
// The anti-dumping rows are typed on import invoices only, and go with the invoice.
// "Mais Opções", then its last row.
const std::vector<Passo> kMenuNovoPedido = {{.foco = "MnBtn_Opcoes", .tecla = Qt::Key_Space},
                                            {.tecla = Qt::Key_Down},
                                            {.tecla = Qt::Key_Down},
                                            {.tecla = Qt::Key_Return}};

// "Novo Pedido" links the invoice's accounts through the receivables' port and leaves its
// row off for the invoice that now has its order; a refusal of the converter reloads the
// invoice untouched.
TEST_F(TelaNotaFiscal, NovoPedidoLigaAsContasEDesligaALinha)
{
    // Detaches the invoice from its order and marks it printed, the status that "Novo Pedido" asks
    // for. It also moves the order and item generators on, so the new keys do not meet those of
    // the fixture.
    BaseTelaNotaFiscal::Executar(S(kNotaImpressaSemPedido));
    QStringList lContas;
    // Stands in for the receivables side and records each call as "invoice;order number;order ID".
    // It refers to a local list, so it has to be cleared from the port before this test returns.
    TPortaNotaFiscal::Instancia().VincularContasPedido = [&lContas](qint32 n, const QString &nro, qint32 p) {
        lContas << S("%1;%2;%3").arg(n).arg(nro).arg(p);
    };
    TfMov_NotaFiscal *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    QApplication::setActiveWindow(t);
    // The row is a component of the form and not a widget, hence the search by component name. The
    // pointer stays good while the form lives, so the same row is examined after each change.
    auto *lLinha = dynamic_cast<TMenuItem *>(t->FindComponent(S("GerarPedido1")));
    ASSERT_NE(lLinha, nullptr);
    // Dropped from the list, the menu offers no order.
    TocarPassos(t, {{.foco = "Btn_Pesquisar", .tecla = Qt::Key_Space},
                    {.foco = "Grade", .tecla = Qt::Key_Home},
                    {.foco = "MnBtn_Opcoes", .tecla = Qt::Key_Space}});
    // An invoice is selected in the list and already meets the conditions, so the page alone is
    // what turns the row off.
    EXPECT_FALSE(lLinha->Enabled());
    // The open menu has to be closed first, or it would take the keys meant for the page control.
    TocarPassos(t, {{.tecla = Qt::Key_Escape}, {.foco = "PgCtrl_Cadastro", .tecla = Qt::Key_Right}});
    EXPECT_TRUE(lLinha->Enabled());
    // The menu open on the typing page: the split and the order, the rows of later screens hidden.
    TocarPassos(t, {{.foco = "MnBtn_Opcoes", .tecla = Qt::Key_Space}});
    // TocarPassos returns with the menu still showing, so it can be examined as the application's
    // active popup.
    auto *lMenu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(lMenu, nullptr);
    QStringList lVisiveis;
    // Disabled rows would be listed with " (off)", so the comparison checks in one go which rows
    // show, in what order, and that both can be chosen.
    for (QAction *a : lMenu->actions())
        if (a->isVisible() && !a->isSeparator())
            lVisiveis << a->text() + (a->isEnabled() ? S("") : S(" (off)"));
    EXPECT_EQ(lVisiveis, (QStringList{S("Dividir Nota"), S("Novo Pedido")}));
    // With later rows hidden, neighbouring separators must merge; otherwise the menu would show
    // empty divisions.
    EXPECT_TRUE(lMenu->separatorsCollapsible());
    {
        // A popup is a window of its own and is missing from the form's picture, so it is drawn in
        // at its place in the form's coordinates. The painter is ended before the pixmap is saved.
        QPixmap lFoto = t->grab();
        QPainter p(&lFoto);
        p.drawPixmap(t->mapFromGlobal(lMenu->pos()), lMenu->grab());
        p.end();
        EXPECT_TRUE(lFoto.save(S(ZELNAR_BUILD_DIR "/tela_TfMov_NotaFiscal_mais_opcoes.png")));
    }
    TocarPassos(t, {{.tecla = Qt::Key_Escape}});
    // An inactive customer: refused, nothing written, the invoice as it was.
    BaseTelaNotaFiscal::Executar(S("update CADASTRO set STATUS = 2 where ID = 31"));
    // The same keys are played twice, first to be refused and then to succeed, on the same open
    // form. That shows that the refusal left the screen fit for another try.
    TocarPassos(t, kMenuNovoPedido);
    EXPECT_EQ(Erros, QStringList{S("O Cliente: 31 - C1 LOJA SP está Inativo")});
    // The one order is the fixture's. Together with the empty field and the empty call list it
    // shows that the refusal came before anything was written or announced.
    EXPECT_EQ(Inteiro(S("select count(*) from PEDIDO")), 1);
    EXPECT_TRUE(t->FMov_NtFiscal->Campo(S("FK_PEDIDO"))->IsNull());
    EXPECT_TRUE(lContas.isEmpty());
    // Cleared so that the check after the second try sees only that try's errors.
    Erros.clear();
    BaseTelaNotaFiscal::Executar(S("update CADASTRO set STATUS = 1 where ID = 31"));
    TocarPassos(t, kMenuNovoPedido);
    EXPECT_TRUE(Erros.isEmpty()) << Erros.join(S("|")).toStdString();
    // Read from the table, so the link is known to be saved; the record on the screen is compared
    // with it further down.
    const int lPedido = Inteiro(S("select FK_PEDIDO from NOTA_FISCAL where ID = %1").arg(Nota()));
    // Order 1 is the one the invoice was detached from, so a larger ID proves that a new order was
    // made and not the old one attached again.
    EXPECT_GT(lPedido, 1);
    // A list of exactly one entry: the port must be called once, with the number and the ID of the
    // same new order.
    EXPECT_EQ(lContas, QStringList{S("%1;%2;%3").arg(Nota())
                                        .arg(Valor(S("select NRO_PEDIDO from PEDIDO where ID = %1").arg(lPedido)).AsString())
                                        .arg(lPedido)});
    // Reloaded with its order: the row stays off.
    EXPECT_EQ(t->FMov_NtFiscal->Campo(S("FK_PEDIDO"))->AsInteger(), lPedido);
    EXPECT_FALSE(lLinha->Enabled());
    // Empties the slot, since the port outlives the test and the callback refers to its local
    // list.
    TPortaNotaFiscal::Instancia().VincularContasPedido = {};
    delete t;
}

// "Inventário Online" appears where the purchasing folder offers it, from the typing page only,
// and hands over the screen's invoice and items.
TEST_F(TelaNotaFiscal, InventarioOnlinePeloMenu)
{
    // Keeps the pointers themselves, so the test can ask for the very objects of the screen and
    // not for equal data.
    QList<QPair<TMov_NotaFiscal *, TMov_NotaFiscalItem *>> lChamadas;
    // Assigned before the form is created, because the row's visibility is checked straight after
    // creation. In the previous test nothing is assigned, and the row is missing from the menu.
    TPortaNotaFiscal::Instancia().InventarioOnline = [&lChamadas](TMov_NotaFiscal *n, TMov_NotaFiscalItem *i) {
        lChamadas << qMakePair(n, i);
    };
    TfMov_NotaFiscal *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    QApplication::setActiveWindow(t);
    auto *lLinha = dynamic_cast<TMenuItem *>(t->FindComponent(S("InventrioOnline1")));
    ASSERT_NE(lLinha, nullptr);
    EXPECT_TRUE(lLinha->Visible());
    TocarPassos(t, {{.foco = "Btn_Pesquisar", .tecla = Qt::Key_Space},
                    {.foco = "Grade", .tecla = Qt::Key_Home},
                    {.foco = "MnBtn_Opcoes", .tecla = Qt::Key_Space}});
    // Visible but off while the list page is in front: whether the row shows and whether it can be
    // used are two separate rules.
    EXPECT_FALSE(lLinha->Enabled());
    // Two Downs reach the inventory row here, while kMenuNovoPedido uses the same keys for the
    // order row, because the rows on offer differ. The call recorded below confirms which one was
    // chosen.
    TocarPassos(t, {{.tecla = Qt::Key_Escape},
                    {.foco = "PgCtrl_Cadastro", .tecla = Qt::Key_Right},
                    {.foco = "MnBtn_Opcoes", .tecla = Qt::Key_Space},
                    {.tecla = Qt::Key_Down},
                    {.tecla = Qt::Key_Down},
                    {.tecla = Qt::Key_Return}});
    EXPECT_TRUE(Erros.isEmpty()) << Erros.join(S("|")).toStdString();
    // Exactly one call. The pair is read only if there is one, because first() may not be used on
    // an empty list.
    EXPECT_EQ(lChamadas.size(), 1);
    if (!lChamadas.isEmpty()) {
        // Compared before the form is deleted, while both objects still exist.
        EXPECT_EQ(lChamadas.first().first, t->FMov_NtFiscal);
        EXPECT_EQ(lChamadas.first().second, t->FMov_NtFiscalItem);
    }
    // Clears the callback before lChamadas goes out of scope, which also takes the offer away from
    // later tests.
    TPortaNotaFiscal::Instancia().InventarioOnline = {};
    delete t;
}

TEST_F(TelaNotaFiscal, AntiDumpingFechadoNaVenda)
{
    // Answers a question should one come up; nothing here requires that it does.
    RespostasDialogos lRespostas({[](QWidget *w) { Tecla(w, Qt::Key_N); }});
    TfMov_NotaFiscal *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    QApplication::setActiveWindow(t);
    TocarPassos(t, EditarPrimeira({{.tecla = Qt::Key_I, .modificadores = Qt::AltModifier}}));
    // Makes sure that the button is off because of the kind of invoice and not simply because
    // nothing is being edited.
    EXPECT_TRUE(t->EmEdicao());
    EXPECT_FALSE(t->findChild<QWidget *>(S("Btn_AntiDumpingNovo"))->isEnabled()) << "a sale has no anti-dumping";
    delete t;
}

// Closing the screen while a date of the invoice in edit has the focus: the date's
// leaving checks run while the screen is whole, not on its half-freed remains.
TEST_F(TelaNotaFiscal, FechadaComADataNoFocoDuranteAEdicao)
{
    // Each date gets a form of its own, since the close that is being tested destroys it.
    for (const char *lData : {"DBEd_DataEmissao", "DBEd_DataEntrada"}) {
        TfMov_NotaFiscal *t = nullptr;
        TPZ_Interface::CreateForm(t, wsNormal);
        QApplication::setActiveWindow(t);
        TocarPassos(t, EditarPrimeira({{.foco = lData}}));
        // Both conditions are asserted before the delete: without an edit in course and the date
        // in focus, the test would pass without trying anything.
        ASSERT_TRUE(t->EmEdicao());
        // With no focused widget the name is empty, so the assertion fails cleanly instead of
        // reading a null pointer.
        ASSERT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), S(lData));
        // The invoice is deliberately not cancelled first, because closing in the middle of an
        // edit is the subject of the test.
        delete t;
        // Lets events still queued at the delete be delivered now, inside the loop, where trouble
        // they cause is tied to this date.
        QApplication::processEvents();
    }
    EXPECT_EQ(Erros, QStringList());
}

TEST_F(TelaNotaFiscal, AntiDumpingDigitadoNaImportacaoGravaComANota)
{
    // Kind 12 is the import kind of the lookup table above. The order type is changed, not the
    // invoice, because the screen takes the kind from there.
    BaseTelaNotaFiscal::Executar(S("update TIPO_PEDIDO set TIPO = 12"));
    BaseTelaNotaFiscal::Executar(S("update NOTA_FISCAL set CALCULO_TIPO = 1"));
    // One N, for the question about the receivables after the save.
    RespostasDialogos lRespostas({[](QWidget *w) { Tecla(w, Qt::Key_N); }});
    TfMov_NotaFiscal *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    QApplication::setActiveWindow(t);
    // The row has its own save button. Pressing it posts the row to the grid while the invoice
    // stays in edit, so the grid is checked here and the table only after F10.
    TocarPassos(t, EditarPrimeira({{.tecla = Qt::Key_I, .modificadores = Qt::AltModifier},
                                   {.foco = "Btn_AntiDumpingNovo", .tecla = Qt::Key_Space},
                                   {.foco = "DBEd_AntiDumping_Adicao", .texto = "1", .tecla = Qt::Key_Tab},
                                   {.foco = "DBEd_AntiDumping_Valor", .texto = "150", .tecla = Qt::Key_Tab},
                                   {.foco = "Btn_AntiDumpingGravar", .tecla = Qt::Key_Space}}));
    EXPECT_EQ(t->findChild<QAbstractItemView *>(S("GridAntiDumping"))->model()->rowCount(), 1);
    SalvarTela(t, S("TfMov_NotaFiscal_antidumping"));
    // Saves the invoice, and the anti-dumping row has to go with it.
    TocarPassos(t, {{.tecla = Qt::Key_F10}});
    EXPECT_EQ(Erros, QStringList());
    // Looks for the typed values in the table, so it fails both for a row that was lost and for
    // one saved with other figures.
    EXPECT_EQ(Inteiro(S("select count(*) from NOTA_FISCAL_ANTI_DUMPING where ADICAO = 1 and ANTI_DUMPING_VALOR = 150")),
              1);
    delete t;
}

TEST_F(TelaNotaFiscal, ServicoDigitadoNaAbaDeServicos)
{
    // Shared by the process and put back to NfeSrv_NaoUtiliza at the end. Set before the form is
    // created, so that the services tab is there to be reached.
    GSysCfg()->Geral()->Fiscal()->ServicoUtiliza = NfeSrv_UtilizaNacional;
    // The service CFOP comes from the order type, and the saved line is expected with FK_CFOP = 1
    // although no step types it.
    BaseTelaNotaFiscal::Executar(S("update TIPO_PEDIDO set FK_CFOP_SERVICO = 1"));
    // Likewise never typed: the tab must show it as "5,00" and the line must be saved with it.
    BaseTelaNotaFiscal::Executar(S("update PARAMETROS set ISS_PERCENTUAL = 5"));
    RespostasDialogos lRespostas({[](QWidget *w) { Tecla(w, Qt::Key_N); }});
    TfMov_NotaFiscal *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    QApplication::setActiveWindow(t);
    // Passes through the import tab on the way, in edit, so that the shut fields checked below are
    // shut because of the sale.
    TocarPassos(t, EditarPrimeira({{.tecla = Qt::Key_I, .modificadores = Qt::AltModifier}}));
    SalvarTela(t, S("TfMov_NotaFiscal_importacao"));
    EXPECT_FALSE(t->findChild<QWidget *>(S("Pn_RodapeImportacao"))->isVisible()) << "a sale has no import taxes";
    EXPECT_FALSE(t->findChild<QWidget *>(S("DBEd_ImportacaoDoc"))->isEnabled()) << "nor import data";
    TocarPassos(t, {{.tecla = Qt::Key_O, .modificadores = Qt::AltModifier}});
    SalvarTela(t, S("TfMov_NotaFiscal_outras_informacoes"));
    // One Right from the tab opened by Alt+O reaches the services. In the address cases of the
    // table, where services are not in use, the same key lands on the addresses. Home and then
    // Shift+End select what the quantity and price already hold, so "2" and "40" replace it.
    TocarPassos(t, {{.foco = "PgCtrl_TabSht_Principal", .tecla = Qt::Key_Right},
                    {.foco = "Btn_ServicoNovo", .tecla = Qt::Key_Space},
                    {.foco = "DBBtnEd_Servico", .texto = "104", .tecla = Qt::Key_Tab},
                    {.foco = "DBEd_ServicoQtde", .tecla = Qt::Key_Home},
                    {.tecla = Qt::Key_End, .modificadores = Qt::ShiftModifier},
                    {.texto = "2", .tecla = Qt::Key_Tab},
                    {.foco = "DBEd_ServicoVlUnitario", .tecla = Qt::Key_Home},
                    {.tecla = Qt::Key_End, .modificadores = Qt::ShiftModifier},
                    {.texto = "40", .tecla = Qt::Key_Tab}});
    auto *lAbas = t->findChild<QTabWidget *>(S("PgCtrl_TabSht_Principal"));
    ASSERT_NE(lAbas, nullptr);
    // Checked by name, because a service step sent to the wrong tab could otherwise fail further
    // on with a less clear message.
    EXPECT_EQ(lAbas->currentWidget()->objectName(), S("TbSht_Servico"));
    // The service has a record of its own, so an open service line does not open the item panel,
    // as the check on DBEd_Qtde confirms.
    EXPECT_EQ(t->FMov_NtFiscalItemServ->DtSet()->State(), dsInsert);
    EXPECT_EQ(TextoDoControle(t->findChild<QWidget *>(S("DBEd_ISSPerc"))), S("5,00"));
    EXPECT_FALSE(t->findChild<QWidget *>(S("DBEd_Qtde"))->isEnabled()) << "the item panel stays shut";
    // While a line is open, a second one cannot be started.
    EXPECT_FALSE(t->findChild<QWidget *>(S("Btn_ServicoNovo"))->isEnabled());
    SalvarTela(t, S("TfMov_NotaFiscal_servicos"));
    // Posts the line to its grid only. It reaches the table with F10.
    TocarPassos(t, {{.foco = "Btn_ServicoGravar", .tecla = Qt::Key_Space}});
    EXPECT_EQ(t->findChild<QAbstractItemView *>(S("DBGrid_Servico"))->model()->rowCount(), 1);
    // From here each Right is followed by a check of the tab's name, which fixes the order
    // services, addresses, payments while the services are in use.
    TocarPassos(t, {{.foco = "PgCtrl_TabSht_Principal", .tecla = Qt::Key_Right}});
    EXPECT_EQ(lAbas->currentWidget()->objectName(), S("TbSht_Endereco"));
    SalvarTela(t, S("TfMov_NotaFiscal_enderecos"));
    TocarPassos(t, {{.foco = "PgCtrl_TabSht_Principal", .tecla = Qt::Key_Right}});
    EXPECT_EQ(lAbas->currentWidget()->objectName(), S("TabSht_Pagamentos"));
    SalvarTela(t, S("TfMov_NotaFiscal_pagamentos"));
    // The save asks about the receivables, and the single N above answers it.
    TocarPassos(t, {{.tecla = Qt::Key_F10}});
    EXPECT_EQ(Erros, QStringList());
    EXPECT_EQ(t->FMov_NtFiscal->DtSet()->State(), dsBrowse);
    // Services share the item table and are told apart by TIPO = 1. Quantity and price were typed;
    // the CFOP and the ISS must have been filled in by the screen.
    EXPECT_EQ(Inteiro(S("select count(*) from NOTA_FISCAL_ITEM where TIPO = 1 and FK_PRODUTO = 104 and FK_CFOP = 1 "
                        "and QUANTIDADE = 2 and VALOR_UNITARIO = 40 and ISS_PERCENTUAL = 5")),
              1);
    // The two product items must be just as they were, so the service was added beside them and
    // replaced neither.
    EXPECT_EQ(Inteiro(S("select count(*) from NOTA_FISCAL_ITEM where TIPO = 0")), 2);
    // Takes the services tab away again; scripts that count tabs with the arrow keys depend on it.
    GSysCfg()->Geral()->Fiscal()->ServicoUtiliza = NfeSrv_NaoUtiliza;
    delete t;
}

}  // namespace

namespace {

// The message texts here hold accented letters in UTF-8, so they are converted explicitly.
QString T(const char *p)
{
    return QString::fromUtf8(p);
}

// A key to the control holding the dialog's focus.
void TeclaNoFoco(QWidget *w, Qt::Key k)
{
    // Falls back to the dialog itself when no child has the focus, so a key such as Esc still has
    // a receiver.
    QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, k);
}

// "Importar do Pedido", the second line of the new-invoice picker.
RespostasDialogos::TAcao ImportarDoPedido()
{
    // The picker opens on its first line, so a single Down is enough. This action notes nothing in
    // a list, so the first dialog does not appear among the names seen by the tests that use it.
    return [](QWidget *w) {
        TeclaNoFoco(w, Qt::Key_Down);
        TeclaNoFoco(w, Qt::Key_Return);
    };
}
RespostasDialogos::TAcao Enter(QStringList *pVistos)
{
    // Holds a pointer to the caller's list, which must therefore live longer than the answers. The
    // class name is noted before the key, because Enter may close the dialog.
    return [pVistos](QWidget *w) {
        *pVistos << QString::fromUtf8(w->metaObject()->className());
        TeclaNoFoco(w, Qt::Key_Return);
    };
}

// With the search forms the lookups open.
class ImportarPedidoNaTela : public BaseTelaNotaFiscal {
protected:
    void SetUp() override
    {
        // The base must be ready first, and registration must come before any test opens a lookup.
        BaseTelaNotaFiscal::SetUp();
        RegistrarFormulariosConsulta();
    }
};

// "Novo [F2]", "Digitação Manual" and the kind Venda, whose only order type is
// taken without asking: a typed invoice of type 1 on the items tab; changing an
// item of the empty grid is refused.
TEST_F(ImportarPedidoNaTela, NovaDigitadaDoTipoUnicoDaVenda)
{
    // Two dialogs are expected and three answers are ready. If the only order type were asked for
    // after all, the spare one would answer it and the extra name would show in the list.
    QStringList lVistos;
    RespostasDialogos lRespostas({Enter(&lVistos), Enter(&lVistos), Enter(&lVistos)});
    TfMov_NotaFiscal *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    QApplication::setActiveWindow(t);
    // The second step runs on the new invoice, which has no items yet, and brings out the refusal.
    TocarPassos(t, {{.tecla = Qt::Key_F2}, {.foco = "Btn_ItemEditar", .tecla = Qt::Key_Space}});
    EXPECT_EQ(lVistos, (QStringList{T("TfOtr_ConsultaTipo"), T("TfOtr_ConsultaTipo")}));
    EXPECT_EQ(Erros, QStringList{T("Não há registro para ser alterado!")});
    EXPECT_EQ(BotoesHabilitados(t), T("GC"));
    // Nothing has been saved: the invoice is still being inserted, and the cancel below throws it
    // away.
    EXPECT_EQ(t->FMov_NtFiscal->DtSet()->State(), dsInsert);
    EXPECT_EQ(t->FMov_NtFiscal->Campo(T("FK_TIPO_PEDIDO"))->AsInteger(), 1);
    t->FMov_NtFiscal->Cancelar();
    delete t;
}

// Leaving the first or the second picker starts nothing.
TEST_F(ImportarPedidoNaTela, PickerDeixadoNaoIncluiNada)
{
    // Pass 0 leaves the first picker. Pass 1 accepts it with Enter and leaves the second.
    for (int lDeixado = 0; lDeixado < 2; ++lDeixado) {
        QList<RespostasDialogos::TAcao> lAcoes;
        QStringList lVistos;
        for (int i = 0; i < lDeixado; ++i)
            lAcoes << Enter(&lVistos);
        // Goes at the end of the list, after the Enters for the pickers that are accepted.
        lAcoes << [](QWidget *w) { TeclaNoFoco(w, Qt::Key_Escape); };
        RespostasDialogos lRespostas(lAcoes);
        TfMov_NotaFiscal *t = nullptr;
        TPZ_Interface::CreateForm(t, wsNormal);
        QApplication::setActiveWindow(t);
        TocarPassos(t, {{.tecla = Qt::Key_F2}});
        // One dialog in pass 0 and two in pass 1, so nothing more was asked after the Esc.
        EXPECT_EQ(lRespostas.Atendidos(), lDeixado + 1);
        EXPECT_EQ(Erros, QStringList());
        EXPECT_EQ(BotoesHabilitados(t), T("NEX")) << lDeixado;
        // Browse state and the list page in front: leaving a picker must not leave a half-started
        // invoice behind.
        EXPECT_EQ(t->FMov_NtFiscal->DtSet()->State(), dsBrowse);
        EXPECT_EQ(t->PgCtrl_Cadastro->currentWidget()->objectName(), T("TabSht_Consulta"));
        delete t;
    }
}

// A settled sale order is picked in "Importar do pedido:" by keys and billed:
// the new invoice is shown saved, the order invoiced.
TEST_F(ImportarPedidoNaTela, PedidoBaixadoViraNotaGravada)
{
    // Order 2 and its item agree, 3 x 100 = 300, and the order is there before the form looks for
    // orders to import.
    Pedido(2, 300);
    Item(2, 1, 3, 100);
    QStringList lVistos;
    // The picker, the kind and the order lookup take the first three answers. The last two are
    // spare, so an unexpected dialog would be answered and then counted instead of leaving the
    // test waiting.
    RespostasDialogos lRespostas({ImportarDoPedido(), Enter(&lVistos), [&lVistos](QWidget *w) {
                                      lVistos << QString::fromUtf8(w->metaObject()->className());
                                      TeclaNoFoco(w, Qt::Key_Return);  // searches
                                      TeclaNoFoco(w, Qt::Key_Return);  // takes the first row
                                  },
                                  Enter(&lVistos), Enter(&lVistos)});
    TfMov_NotaFiscal *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    QApplication::setActiveWindow(t);
    TocarPassos(t, {{.tecla = Qt::Key_F2}});
    EXPECT_EQ(Erros, QStringList());
    // Exactly three, so neither spare was used.
    EXPECT_EQ(lRespostas.Atendidos(), 3);
    // Two names for three dialogs, as ImportarDoPedido does not note its own.
    EXPECT_EQ(lVistos, (QStringList{T("TfOtr_ConsultaTipo"), T("TfCns_Generica")}));
    EXPECT_EQ(Inteiro(T("select count(*) from NOTA_FISCAL where FK_PEDIDO = 2")), 1);
    // Status 4 is the invoiced order; the table's case for a new order looks for the same value.
    EXPECT_EQ(Inteiro(T("select STATUS from PEDIDO where ID = 2")), 4);
    // Shown saved, not in edit, unlike the typed invoice above, which stays in insertion.
    EXPECT_EQ(t->FMov_NtFiscal->DtSet()->State(), dsBrowse);
    EXPECT_EQ(t->FMov_NtFiscal->Campo(T("FK_PEDIDO"))->AsInteger(), 2);
    EXPECT_EQ(t->PgCtrl_Cadastro->currentWidget()->objectName(), T("TabSht_Principal"));
    delete t;
}

// "Importar do ECF", the third line: the cash register's invoiced order with its
// coupon is picked in "Importar do ECF:" and billed; an invoiced order without a
// coupon is not offered.
TEST_F(ImportarPedidoNaTela, PedidoDoEcfViraNotaGravada)
{
    // Two orders of the same customer type of sale, differing below only in the coupon: order 2
    // gets one, order 3 does not.
    Pedido(2, 300);
    Item(2, 1, 3, 100);
    Pedido(3, 100);
    Item(3, 1, 1, 100);
    // No condition here, so the fixture's own order becomes invoiced too. It has no coupon and
    // must be left out of the lookup as well.
    Executar(T("update PEDIDO set STATUS = 4"));
    Executar(T("update PEDIDO set FK_ECF_EQUIPAMENTO = 1, ECF_CCF = 55 where ID = 2"));
    Executar(T("update PARAMETROS set FK_PDV_TIPO_PEDIDO = 1"));
    QStringList lVistos;
    // Starts at -1, so a grid that was never found is not mistaken for one with no rows.
    int lLinhas = -1;
    // The lookup action has to read the grid between its two Enters: before the first there is no
    // result, and the second takes the row and closes the lookup.
    RespostasDialogos lRespostas({[](QWidget *w) {
                                      TeclaNoFoco(w, Qt::Key_Down);
                                      TeclaNoFoco(w, Qt::Key_Down);
                                      TeclaNoFoco(w, Qt::Key_Return);
                                  },
                                  [&](QWidget *w) {
                                      // Spaces around the title are removed so that they do not
                                      // decide the comparison.
                                      lVistos << w->windowTitle().trimmed();
                                      TeclaNoFoco(w, Qt::Key_Return);  // searches
                                      if (auto *g = w->findChild<QAbstractItemView *>(T("DBGrid")))
                                          lLinhas = g->model()->rowCount();
                                      TeclaNoFoco(w, Qt::Key_Return);  // takes the first row
                                  },
                                  Enter(&lVistos), Enter(&lVistos)});
    TfMov_NotaFiscal *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    QApplication::setActiveWindow(t);
    TocarPassos(t, {{.tecla = Qt::Key_F2}});
    EXPECT_EQ(Erros, QStringList());
    // Stops here if the lookup never opened, since first() needs at least one entry.
    ASSERT_GE(lVistos.size(), 1);
    EXPECT_EQ(lVistos.first(), T("Importar do ECF:"));
    EXPECT_EQ(lLinhas, 1) << "only the order with its coupon";
    EXPECT_EQ(Inteiro(T("select count(*) from NOTA_FISCAL where FK_PEDIDO = 2")), 1);
    // Also makes sure that the order without a coupon was not billed along with the other.
    EXPECT_EQ(Inteiro(T("select count(*) from NOTA_FISCAL where FK_PEDIDO = 3")), 0);
    EXPECT_EQ(t->FMov_NtFiscal->Campo(T("FK_PEDIDO"))->AsInteger(), 2);
    delete t;
}

// No settled order of the sale type: a typed invoice of that type starts, no
// order lookup opens and nothing is billed.
TEST_F(ImportarPedidoNaTela, SemPedidoBaixadoIniciaNotaDigitada)
{
    // Only the fixture's data is present. Two of the answers are spare and would show up in the
    // list if an order lookup opened.
    QStringList lVistos;
    RespostasDialogos lRespostas({ImportarDoPedido(), Enter(&lVistos), Enter(&lVistos), Enter(&lVistos)});
    TfMov_NotaFiscal *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    QApplication::setActiveWindow(t);
    TocarPassos(t, {{.tecla = Qt::Key_F2}});
    EXPECT_EQ(Erros, QStringList());
    EXPECT_EQ(lVistos, QStringList{T("TfOtr_ConsultaTipo")}) << "the kind only";
    EXPECT_EQ(t->FMov_NtFiscal->DtSet()->State(), dsInsert);
    EXPECT_EQ(t->FMov_NtFiscal->Campo(T("FK_TIPO_PEDIDO"))->AsInteger(), 1);
    // The kind chosen for the import is kept, but no order is attached.
    EXPECT_TRUE(t->FMov_NtFiscal->Campo(T("FK_PEDIDO"))->IsNull());
    // The one invoice is the fixture's; the new one exists only on the screen.
    EXPECT_EQ(Inteiro(T("select count(*) from NOTA_FISCAL")), 1);
    t->FMov_NtFiscal->Cancelar();
    delete t;
}

TEST_F(ImportarPedidoNaTela, PedidoZeroRecusado)
{
    // Calls the screen's methods directly, without keys, because the pickers offer no way of
    // choosing order 0.
    TfMov_NotaFiscal *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    // The exception is caught so that its message can be compared. One of another type is not
    // caught here and fails the test.
    try {
        t->ImportarPedidoVerificaProcesso(0, 0);
        // Reached only when the call returned without an exception.
        ADD_FAILURE() << "accepted";
    } catch (const TExceptionValidacao &E) {
        EXPECT_EQ(E.Message(), T("É necessario selecionar um pedido para ser importado!"));
    }
    // The two methods treat 0 differently: the check refuses it with a message, while this one
    // returns quietly.
    EXPECT_NO_THROW(t->ImportarPedidoGerarNota(0, 0)) << "order 0 is never converted";
    // Still the fixture's invoice alone, so neither call created one.
    EXPECT_EQ(Inteiro(T("select count(*) from NOTA_FISCAL")), 1);
    delete t;
}

}  // namespace

namespace {

// The presence list of the screen follows the operator's company's NF-e layout:
// seven entries on 4.00, the last one code 5; six and no code 5 before it.
TEST_F(ImportarPedidoNaTela, PresencaPeloLayoutDaEmpresa)
{
    // Compared as a whole, so both the code and the wording count.
    const QString lCodigo5 = QStringLiteral("5 - Operacao presencial, fora do estabelecimento");
    // Each pass pairs a layout with the number of entries it must give: 7 for 4.00 and 6 for 3.10.
    for (const auto [lVersao, lEntradas] : {std::pair{TNfeLy_Versao400, 7}, std::pair{TNfeLy_Versao310, 6}}) {
        // Company 21 is the operator's. The form is created anew in each pass, after the setting,
        // so that its list is built from the new layout.
        GSysCfg()->Empresa(21)->Fiscal()->NFe()->NFeVersao = lVersao;
        TfMov_NotaFiscal *t = nullptr;
        TPZ_Interface::CreateForm(t, wsNormal);
        auto *c = t->findChild<QComboBox *>(QStringLiteral("DBCmbBox_IndicacaoPresenca"));
        ASSERT_NE(c, nullptr);
        QStringList lItens;
        for (int i = 0; i < c->count(); ++i)
            lItens << c->itemText(i);
        EXPECT_EQ(lItens.size(), lEntradas) << lItens.join(QLatin1Char('|')).toStdString();
        // Compares two truth values: the entry has to be there on 4.00 and has to be missing on
        // 3.10.
        EXPECT_EQ(lItens.contains(lCodigo5), lVersao == TNfeLy_Versao400);
        if (lVersao == TNfeLy_Versao400)
            EXPECT_EQ(lItens.last(), lCodigo5);
        EXPECT_EQ(lItens.first(), QStringLiteral("0 - Não se Aplica"));
        delete t;
    }
    // The settings object outlives the test, so the layout is set again for the tests that follow.
    GSysCfg()->Empresa(21)->Fiscal()->NFe()->NFeVersao = TNfeLy_Versao200;
}

}  // namespace
