/*
 * Drives the payment-term screen with keystrokes and checks both what it shows and what lands in
 * FATURA_PRAZO and FATURA_PRAZO_DIA. The table cases carry a script of steps plus the expected
 * state of screen and database, and one parameterised test plays them. The last test works the
 * form directly, mixing field values set in code with keys, to follow a fixed term from its panels
 * to its saved days.
 */
#include <gtest/gtest.h>

#include "financeiro/forms/TfCad_FaturaPrazo.h"
#include "testkit/tela/RoteiroTela.h"

namespace {

using TelaPrazo = RoteiroTela<TfCad_FaturaPrazo>;

const char *const kCancelar = "Deseja cancelar a inclusão ou a edição da Forma de Pagamento?";

// F2, the description, then the days 30, 60 and 90 typed into the grid (Down adds a row), F10.
const std::vector<Passo> kTrintaSessentaNoventa = {
    {.tecla = Qt::Key_F2},
    {.texto = "30/60/90"},
    {.foco = "Grd_Dias", .tecla = Qt::Key_Insert},
    {.texto = "30", .tecla = Qt::Key_Return},
    {.tecla = Qt::Key_Down},
    {.texto = "60", .tecla = Qt::Key_Return},
    {.tecla = Qt::Key_Down},
    {.texto = "90", .tecla = Qt::Key_Return},
    {.tecla = Qt::Key_F10},
};

// Three terms typed by another workstation: active for both kinds, active for
// receivables only, and inactive.
constexpr const char *kTresPrazos =
    "execute block as begin "
    "insert into FATURA_PRAZO (ID, DESCRICAO, TIPO, STATUS, TIPO_CONTA) values (1, 'TODOS', 0, 0, 0); "
    "insert into FATURA_PRAZO (ID, DESCRICAO, TIPO, STATUS, TIPO_CONTA) values (2, 'RECEBER', 0, 0, 2); "
    "insert into FATURA_PRAZO (ID, DESCRICAO, TIPO, STATUS, TIPO_CONTA) values (3, 'PARADO', 0, 1, 0); end";

// Builds a search script: the terms are inserted first, so they exist when the button is pressed,
// then come the combo keys given, then Space on the search button. An empty argument searches with
// the combos as the screen opens them.
std::vector<Passo> Pesquisa(std::vector<Passo> pCombos)
{
    std::vector<Passo> r{{.outraEstacao = kTresPrazos}};
    r.insert(r.end(), pCombos.begin(), pCombos.end());
    r.push_back({.foco = "BtBtn_Pesquisar", .tecla = Qt::Key_Space});
    return r;
}

const CasoTela kCasos[] = {
    {.nome = "pesquisa_inicial_ativos_do_tipo_todos", .roteiro = Pesquisa({}), .botoes = "NEX",
     .pagina = "TabSht_Consulta", .linhasGrade = 1,
     .textos = {{"CmbBox_Status", "Ativo"}, {"CmbBox_TipoConta", "Todos"}, {"Grd_Grade", "1|TODOS|Corrido|"}}},
    {.nome = "pesquisa_status_todos_contas_a_receber",
     .roteiro = Pesquisa({{.foco = "CmbBox_Status", .tecla = Qt::Key_End},
                          {.foco = "CmbBox_TipoConta", .tecla = Qt::Key_End}}),
     .botoes = "NEX", .pagina = "TabSht_Consulta", .linhasGrade = 1, .textos = {{"Grd_Grade", "2|RECEBER|Corrido|"}}},
    {.nome = "pesquisa_inativos", .roteiro = Pesquisa({{.foco = "CmbBox_Status", .tecla = Qt::Key_Down}}),
     .botoes = "NEX", .pagina = "TabSht_Consulta", .linhasGrade = 1, .textos = {{"Grd_Grade", "3|PARADO|Corrido|"}}},
    {.nome = "pesquisa_status_todos_tipo_todos_nao_traz_o_de_receber",
     .roteiro = Pesquisa({{.foco = "CmbBox_Status", .tecla = Qt::Key_End}}), .botoes = "NEX",
     .pagina = "TabSht_Consulta", .linhasGrade = 2},
    {.nome = "f4_limpa_a_pesquisa_e_volta_os_combos",
     .roteiro = {{.outraEstacao = kTresPrazos}, {.foco = "CmbBox_Status", .tecla = Qt::Key_End},
                 {.foco = "CmbBox_TipoConta", .tecla = Qt::Key_End},
                 {.foco = "BtBtn_Pesquisar", .tecla = Qt::Key_Space}, {.tecla = Qt::Key_F4}},
     .botoes = "NEX", .pagina = "TabSht_Consulta", .foco = "Ed_Consulta", .linhasGrade = 0,
     .textos = {{"CmbBox_Status", "Ativo"}, {"CmbBox_TipoConta", "Todos"}}},
    {.nome = "corrido_30_60_90_gravado_com_f10", .roteiro = kTrintaSessentaNoventa, .botoes = "NEX",
     .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from FATURA_PRAZO_DIA D join FATURA_PRAZO P on P.ID = D.FK_FATURA_PRAZO "
                 "where P.DESCRICAO = '30/60/90' and P.TIPO = 0 and D.DIA in (30, 60, 90)",
     .linhas = 3},
    {.nome = "sem_dias_recusado_fica_em_edicao",
     .roteiro = {{.tecla = Qt::Key_F2}, {.texto = "SEM DIAS", .tecla = Qt::Key_F10}}, .botoes = "GC",
     .pagina = "TabSht_Principal", .estado = dsInsert, .contagem = "select count(*) from FATURA_PRAZO", .linhas = 0,
     .erros = {"É necessário informar pelo menos uma descrição de dia(s)."}, .campo = "DESCRICAO", .valor = "SEM DIAS"},
    {.nome = "sem_descricao_recusado",
     .roteiro = {{.tecla = Qt::Key_F2}, {.foco = "Grd_Dias", .tecla = Qt::Key_Insert},
                 {.texto = "30", .tecla = Qt::Key_Return}, {.tecla = Qt::Key_F10}},
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert, .contagem = "select count(*) from FATURA_PRAZO",
     .linhas = 0, .erros = {"Campo Descrição não pode estar em branco!"}},
    {.nome = "f9_sim_nada_gravado", .roteiro = {{.tecla = Qt::Key_F2}, {.texto = "X", .tecla = Qt::Key_F9}},
     .respostas = {Qt::Key_Return}, .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from FATURA_PRAZO", .linhas = 0, .perguntas = {kCancelar}},
};

TEST_P(TelaPrazo, Roteiro)
{
    Executar(GetParam(), "FATURA_PRAZO_DIA");
}

// The case name becomes part of the test name, so each nome must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(TfCad_FaturaPrazo, TelaPrazo, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// A fixed term of equal days saves QTD_PARCELA rows of the day, whatever the grid held.
TEST_F(TelaPrazo, FixoDiasIguaisGravaAQuantidadeDoDia)
{
    TfCad_FaturaPrazo *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    QApplication::setActiveWindow(t);
    SalvarTela(t, QStringLiteral("TfCad_FaturaPrazo_consulta"));
    Tecla(t, Qt::Key_F2);
    // A new term starts as TIPO 0, which uses the day grid, so the due-day panel is hidden until
    // the kind changes.
    EXPECT_FALSE(t->Controle(QStringLiteral("Pn_Vencimento"))->isVisible());
    EXPECT_TRUE(t->Controle(QStringLiteral("Pn_Dias"))->isVisible());
    t->FCadastro->Campo(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("DIA 10"));
    t->FCadastro->Campo(QStringLiteral("TIPO"))->SetAsInteger(1);
    // Three days that must not survive the save. There are as many of them as QTD_PARCELA asks
    // for, so a plain row count could not tell them from the rows wanted.
    for (int d : {5, 15, 20}) {
        t->FCadastroPgDia->Incluir();
        t->FCadastroPgDia->Campo(QStringLiteral("DIA"))->SetAsInteger(d);
        t->FCadastroPgDia->Gravar();
    }
    t->FCadastro->Campo(QStringLiteral("DIA_VENCIMENTO"))->SetAsInteger(10);
    t->FCadastro->Campo(QStringLiteral("QTD_PARCELA"))->SetAsInteger(3);
    // The kind was set on the field and not through the screen, so this call brings the panels in
    // line before they are checked.
    t->AplicarTipo();
    EXPECT_TRUE(t->Controle(QStringLiteral("Pn_Vencimento"))->isVisible());
    EXPECT_TRUE(t->Controle(QStringLiteral("Pn_DiaQtd"))->isVisible());
    EXPECT_FALSE(t->Controle(QStringLiteral("Pn_Dias"))->isVisible());
    SalvarTela(t, QStringLiteral("TfCad_FaturaPrazo_fixo"));
    Tecla(t, Qt::Key_F10);
    EXPECT_TRUE(Erros.isEmpty()) << Erros.join(QLatin1Char('|')).toStdString();
    // 3 rows of day 10 and 3 rows in all: together the counts show that 5, 15 and 20 were replaced
    // and not merely added to.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from FATURA_PRAZO_DIA where DIA = 10")).AsInteger(), 3);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from FATURA_PRAZO_DIA")).AsInteger(), 3);
    // CreateForm filled a plain pointer, so the test frees the form itself; the checks above are
    // EXPECT, which do not return early on failure.
    delete t;
}

}  // namespace

