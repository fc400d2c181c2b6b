/*
 * Drives the fiscal product group screen by keyboard against a test database and checks what was
 * stored, asked and shown. NovoGrupo() builds the opening keys of a new group, each entry of
 * kCasos adds its own steps and expected result, and the parameterised test hands the entries one
 * at a time to Executar(). A separate test works on the form directly to check which controls
 * appear for each kind of product taxation. Both rely on the data loaded by BaseTelaFiscal, which
 * holds a single group, COMERCIO, and on the first new group getting ID 10.
 */
#include <gtest/gtest.h>

#include "BaseTelaFiscal.h"
#include "RoteiroFiscal.h"
#include "tributacao/forms/TfCad_ProdutoFiscalGrupo.h"

namespace {

using TelaGrupo = RoteiroTela<TfCad_ProdutoFiscalGrupo, BaseTelaFiscal>;

// Shown after a successful save, so a case that stores something needs one more Return in its
// replies to close it.
const char *const kGravado = "Grupo fiscal gravado com sucesso.";
// Asked before the success message when the group is new and products are to be processed. Such
// cases therefore list two replies, the first for this question and the second for kGravado.
const char *const kConfirmar =
    "ATENÇÃO!\n\nAo confirmar, o sistema irá criar os registros fiscais para os produtos.\n\nDeseja realmente continuar?";
// The refused cases expect 1 from this count: the group that was already there and nothing new. A
// result of 2 would mean the group was written before the check failed.
const char *const kGrupos = "select count(*) from PRODUTO_FISCAL_GRUPO";
// The 10 is the ID the first new group receives, the same one the other queries of the table use.
const char *const kFiscaisDoNovo = "select count(*) from PRODUTO_FISCAL where FK_PRODUTO_FISCAL_GRUPO = 10";

// "Novo", the name, then "Produto Tributação:" moved pTipo items down.
std::vector<Passo> NovoGrupo(int pTipo, std::initializer_list<Passo> pDepois)
{
    // Joins three parts into one list of steps. NovoGrupo(2, {F10}) gives F2, the name, the focus
    // on the combo box, Down twice and then F10. The focus step has to come right before the
    // Downs, because those carry no target of their own. With pTipo 0 no Down is sent and the
    // first item stays selected.
    return Roteiro({{{.tecla = Qt::Key_F2}, {.foco = "DBEd_Descricao", .texto = "industria"},
                     {.foco = "DBCmbBox_TributacaoProd"}},
                    Vezes(pTipo, Qt::Key_Down), std::vector<Passo>(pDepois)});
}

// Each entry is one complete run: steps, replies to the dialogs in order, then the expected
// buttons, page, dataset state and row count. Designated initializers must keep the order in which
// CasoTela declares its fields. The name is typed as "industria" and looked up as 'INDUSTRIA', and
// "1,65" typed with a comma is looked up as 1.65. The value 100,01 is just over the limit of 100.
// Refused entries stay on TabSht_Principal in dsInsert, so the user's input is still open for
// correction; saved ones return to the list in dsBrowse.
const CasoTela kCasos[] = {
    {.nome = "novo_sem_produtos", .roteiro = NovoGrupo(0, {{.tecla = Qt::Key_F10}}), .respostas = {Qt::Key_Return},
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from PRODUTO_FISCAL_GRUPO G where G.ID = 10 and G.DESCRICAO = 'INDUSTRIA' and "
                 "G.STATUS = 0 and not exists(select 1 from PRODUTO_FISCAL F where F.FK_PRODUTO_FISCAL_GRUPO = 10)",
     .linhas = 1, .perguntas = {kGravado}, .linhasGrade = 1},
    // Default taxes: every product gets a row with the framing 126 and no deferral.
    {.nome = "novo_com_valores_padroes",
     .roteiro = NovoGrupo(2, {{.foco = "BtnEd_ICMS", .texto = "1", .tecla = Qt::Key_Return},
                              {.foco = "CmbBox_VendasInternasCST", .tecla = Qt::Key_Down},
                              {.foco = "Ed_PIS", .texto = "1,65"},
                              {.tecla = Qt::Key_F10}}),
     .respostas = {Qt::Key_Return, Qt::Key_Return}, .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from PRODUTO_FISCAL where FK_PRODUTO_FISCAL_GRUPO = 10 and FK_ICMS = 1 and "
                 "FK_CODIGO_ENQUADRAMENTO_IPI = 126 and ICMS_DIF_PERCENTUAL = 0 and ICMS_CST_INTERNO = '41' and "
                 "ICMS_CST_INTERESTADUAL = '00' and PIS_CST = '01' and PIS_PERCENTUAL = 1.65 and IPI_CST = '00' and "
                 "ORIGEM_MERCADORIA = 0 and FK_FCP is null",
     .linhas = 2, .perguntas = {kConfirmar, kGravado}, .textos = {{"DBLbl_ICMS", "GERAL"}}},
    {.nome = "copia_do_grupo_1",
     .roteiro = NovoGrupo(1, {{.foco = "BtnEd_GrupoFiscalCopia", .texto = "1", .tecla = Qt::Key_Return},
                              {.tecla = Qt::Key_F10}}),
     .respostas = {Qt::Key_Return, Qt::Key_Return}, .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from PRODUTO_FISCAL where FK_PRODUTO_FISCAL_GRUPO = 10 and FK_PRODUTO = 101 and "
                 "ORIGEM_MERCADORIA = 2 and FK_ICMS = 1",
     .linhas = 1, .perguntas = {kConfirmar, kGravado}, .textos = {{"Lbl_GrupoFiscalCopia", "COMERCIO"}}},
    {.nome = "copia_sem_origem_recusada_antes_de_gravar", .roteiro = NovoGrupo(1, {{.tecla = Qt::Key_F10}}),
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert, .contagem = kGrupos, .linhas = 1,
     .erros = {"Não foi possível gravar o grupo fiscal.\r\rErro: Informe o grupo fiscal de origem para copiar."}},
    {.nome = "grupo_de_copia_inexistente_esvaziado",
     .roteiro = NovoGrupo(1, {{.foco = "BtnEd_GrupoFiscalCopia", .texto = "99", .tecla = Qt::Key_Return}}),
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert, .contagem = kGrupos, .linhas = 1,
     .textos = {{"BtnEd_GrupoFiscalCopia", ""}, {"Lbl_GrupoFiscalCopia", ""}}},
    {.nome = "valores_padroes_sem_icms_recusado", .roteiro = NovoGrupo(2, {{.tecla = Qt::Key_F10}}), .botoes = "GC",
     .pagina = "TabSht_Principal", .estado = dsInsert, .contagem = kGrupos, .linhas = 1,
     .erros = {"Não foi possível gravar o grupo fiscal.\r\rErro: Informe o ICMS."}},
    {.nome = "percentual_acima_de_100_recusado",
     .roteiro = NovoGrupo(2, {{.foco = "BtnEd_ICMS", .texto = "1", .tecla = Qt::Key_Return},
                              {.foco = "Ed_IPIPercentual", .texto = "100,01", .tecla = Qt::Key_F10}}),
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert, .contagem = kGrupos, .linhas = 1,
     .erros = {"Não foi possível gravar o grupo fiscal.\r\rErro: Percentual de IPI inválido. Informe um valor entre 0 e "
               "100."}},
    {.nome = "confirmacao_nao_nada_gravado",
     .roteiro = NovoGrupo(2, {{.foco = "BtnEd_ICMS", .texto = "1", .tecla = Qt::Key_Return}, {.tecla = Qt::Key_F10}}),
     .respostas = {Qt::Key_Escape}, .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert,
     .contagem = kFiscaisDoNovo, .linhas = 0, .perguntas = {kConfirmar}},
    {.nome = "sem_descricao_recusado", .roteiro = {{.tecla = Qt::Key_F2}, {.tecla = Qt::Key_F10}}, .botoes = "GC",
     .pagina = "TabSht_Principal", .estado = dsInsert, .contagem = kGrupos, .linhas = 1,
     .erros = {"Não foi possível gravar o grupo fiscal.\r\rErro: O campo descrição não pode ficar em branco!"}},
    // An existing group processes no products, and "Produto Tributação:" is not offered.
    {.nome = "editar_nao_processa_produtos",
     .roteiro = Achar("comercio", {{.tecla = Qt::Key_F3}, {.foco = "DBEd_Descricao", .texto = " SP"},
                                   {.tecla = Qt::Key_F10}}),
     .respostas = {Qt::Key_Return}, .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from PRODUTO_FISCAL F join PRODUTO_FISCAL_GRUPO G on G.ID = F.FK_PRODUTO_FISCAL_GRUPO "
                 "where G.DESCRICAO = 'COMERCIO SP'",
     .linhas = 1, .perguntas = {kGravado}},
    {.nome = "f9_sim_cancela", .roteiro = NovoGrupo(0, {{.tecla = Qt::Key_F9}}), .respostas = {Qt::Key_Return},
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse, .contagem = kGrupos, .linhas = 1,
     .perguntas = {"Deseja realmente cancelar a inclusão ou as alterações nesse registro?"}},
    // The status box filters the search; "Todos" lists every group.
    {.nome = "pesquisa_inativos_nada", .roteiro = {{.foco = "CmbBox_Status", .tecla = Qt::Key_Up},
                                                   {.foco = "Btn_Pesquisar", .tecla = Qt::Key_Space}},
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse, .linhasGrade = 0},
    {.nome = "pesquisa_todos", .roteiro = {{.foco = "Btn_Pesquisar", .tecla = Qt::Key_Space}}, .botoes = "NEX",
     .pagina = "TabSht_Consulta", .estado = dsBrowse, .linhasGrade = 1},
};

// Runs once for each entry of kCasos, so a new scenario needs only a new entry in the table.
TEST_P(TelaGrupo, Roteiro)
{
    Executar(GetParam(), "PRODUTO_FISCAL_GRUPO");
}

// The entry's nome becomes part of the test name. GoogleTest accepts only letters, digits and
// underscores there and needs each name to be unique within the suite, so nome must follow both
// rules.
INSTANTIATE_TEST_SUITE_P(TfCad_ProdutoFiscalGrupo, TelaGrupo, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// What shows as "Produto Tributação:" changes; the copy-origin button works only on default taxes.
TEST_F(TelaGrupo, PainelSegueATributacaoECopiaDaOrigem)
{
    // Collects every notice from before the form is created. The comparison near the end is with
    // the whole list, so an unexpected notice from any earlier step fails the test as well.
    QStringList lAvisos;
    TPortaMensagem::SetAvisar([&](const QString &s) { lAvisos << s; });
    TfCad_ProdutoFiscalGrupo *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    QApplication::setActiveWindow(t);
    auto *lTributacao = t->findChild<QComboBox *>(QStringLiteral("DBCmbBox_TributacaoProd"));
    auto *lPainel = t->findChild<QWidget *>(QStringLiteral("Pn_Tributos"));
    auto *lCopia = t->findChild<QWidget *>(QStringLiteral("BtnEd_GrupoFiscalCopia"));
    auto *lBotao = t->findChild<TButton *>(QStringLiteral("Btn_CopiarOrigemMercadoria"));
    // isVisible() is true only when all the parents are visible too, so the checks here depend on
    // the page being shown as well as on the control's own state. That is why the form must be
    // open and Novo() called before a control can be expected to be visible.
    EXPECT_FALSE(lTributacao->isVisible());
    t->Novo();
    EXPECT_TRUE(lTributacao->isVisible());
    EXPECT_FALSE(lPainel->isVisible());
    EXPECT_FALSE(lCopia->isVisible());
    // Index 0 shows neither area, 1 shows the field for the group to copy from, and 2 shows the
    // tax panel. These are the same positions that pTipo reaches by Down keys in NovoGrupo().
    lTributacao->setCurrentIndex(1);
    EXPECT_TRUE(lCopia->isVisible());
    EXPECT_FALSE(lPainel->isVisible());
    lTributacao->setCurrentIndex(2);
    EXPECT_TRUE(lPainel->isVisible());
    // QAbstractButton::click() does nothing on a disabled button, so this check tells a disabled
    // button apart from a click that had no effect.
    EXPECT_TRUE(lBotao->isEnabled());
    SalvarTela(t, QStringLiteral("TfCad_ProdutoFiscalGrupo_principal"));
    lBotao->click();
    EXPECT_EQ(lBotao->Caption(), QStringLiteral("Origem será copiada do último grupo criado"));
    // Once the origin is to be copied from the last group, the manual choice is locked, so the two
    // sources cannot be set together.
    EXPECT_FALSE(t->findChild<QComboBox *>(QStringLiteral("CmbBox_OrigemMercadoria"))->isEnabled());
    EXPECT_EQ(lAvisos, QStringList{QStringLiteral(
                           "Ao gravar, a origem da mercadoria será copiada produto por produto do último grupo fiscal criado.")});
    // Novo() left the record in insert. It is cancelled before the list page is shown and the form
    // is deleted, so this test saves no group.
    t->FCadastro->Cancelar();
    t->MostrarConsulta();
    SalvarTela(t, QStringLiteral("TfCad_ProdutoFiscalGrupo_consulta"));
    delete t;
}

}  // namespace
