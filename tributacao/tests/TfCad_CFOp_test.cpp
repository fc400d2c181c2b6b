/*
 * Drives the CFOP screen with scripted keystrokes and compares the outcome with the expected one
 * in each CasoTela. Buscar and NovoCfop build the common step lists, kCasos joins them to the
 * expected buttons, page, state, rows and messages, and the parameterised test hands each case to
 * Executar. A separate test opens the form directly to capture its two pages and to check that
 * another record is refused during an edit.
 */
#include <gtest/gtest.h>

#include "BaseTelaFiscal.h"
#include "RoteiroFiscal.h"
#include "tributacao/forms/TfCad_CFOp.h"

namespace {

using TelaCFOp = RoteiroTela<TfCad_CFOp, BaseTelaFiscal>;

// Counts the whole table. The refused cases expect 2, the rows present before the script runs, so
// a row saved by mistake would show.
const char *const kCfops = "select count(*) from CFOP";
// The nature of operation is the search box of the screen.
const char *const kNatureza = "Ed_Nat_Operacao";

// A search box typed in, then "Pesquisar" pressed; then pDepois.
std::vector<Passo> Buscar(const char *pCaixa, const char *pTexto, std::initializer_list<Passo> pDepois = {})
{
    // Space presses the button that has the focus. The steps in pDepois are added after the
    // search, so they act on the record it found.
    std::vector<Passo> r{{.foco = pCaixa, .texto = pTexto}, {.foco = "BtBtn_Pesquisar", .tecla = Qt::Key_Space}};
    r.insert(r.end(), pDepois);
    return r;
}

// F2, the code, Enter, the nature, Enter, the observation, F10.
std::vector<Passo> NovoCfop(const char *pCfop, const char *pObservacao = "saida")
{
    // The steps name no control, so the text goes wherever the focus is: F2 has to leave it in the
    // code box, and each Enter has to move it to the next one. F10 then saves.
    return {{.tecla = Qt::Key_F2},
            {.texto = pCfop, .tecla = Qt::Key_Return},
            {.texto = "venda de producao", .tecla = Qt::Key_Return},
            {.texto = pObservacao, .tecla = Qt::Key_F10}};
}

// Fields left out of a case keep their defaults; linhas is the result expected from the contagem
// query, linhasGrade the rows expected in the grid. The existing rows are ID 1 (5102) and ID 12
// (6102), and a new one gets ID 20. Searching "610" finds 6102 because the code only has to
// contain the text, while "12" in Ed_Codigo must match the whole ID and finds one row. The nature
// is typed in lower case and stored in capitals; the observation is stored as typed.
const CasoTela kCasos[] = {
    {.nome = "novo_gravado_com_f10", .roteiro = NovoCfop("5101"), .botoes = "NEX", .pagina = "TabSht_Consulta",
     .estado = dsBrowse,
     .contagem = "select count(*) from CFOP where ID = 20 and CFOP = '5101' and NATUREZA_OPERACAO = 'VENDA DE PRODUCAO' "
                 "and OBSERVACAO = 'saida'",
     .linhas = 1},
    {.nome = "codigo_repetido_recusado", .roteiro = NovoCfop("5102"), .botoes = "GC", .pagina = "TabSht_Principal",
     .estado = dsInsert, .contagem = kCfops, .linhas = 2, .erros = {"CFOP já existente."}},
    {.nome = "sem_observacao_recusado",
     .roteiro = {{.tecla = Qt::Key_F2}, {.texto = "5101", .tecla = Qt::Key_Return}, {.texto = "venda", .tecla = Qt::Key_F10}},
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert, .contagem = kCfops, .linhas = 2,
     .erros = {"Nenhum campo pode ficar em branco!"}},
    // Its own row does not count as a repetition.
    {.nome = "editar_sem_mudar_o_codigo_grava",
     .roteiro = Buscar(kNatureza, "mercadoria", {{.tecla = Qt::Key_F3}, {.foco = "DBEd_Natureza_Operacao", .texto = " SP"},
                                     {.tecla = Qt::Key_F10}}),
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from CFOP where ID = 1 and CFOP = '5102' and NATUREZA_OPERACAO = 'VENDA DE MERCADORIA SP'",
     .linhas = 1},
    {.nome = "pesquisa_pela_natureza", .roteiro = Buscar(kNatureza, "venda"), .botoes = "NEX", .pagina = "TabSht_Consulta",
     .estado = dsBrowse, .linhasGrade = 2},
    {.nome = "pesquisa_pelo_cfop_contido", .roteiro = Buscar("Ed_CFOp", "610"), .botoes = "NEX",
     .pagina = "TabSht_Consulta", .estado = dsBrowse, .linhasGrade = 1},
    {.nome = "pesquisa_pelo_codigo_so_ele", .roteiro = Buscar("Ed_Codigo", "12"), .botoes = "NEX",
     .pagina = "TabSht_Consulta", .estado = dsBrowse, .linhasGrade = 1},
    {.nome = "pesquisa_pela_observacao", .roteiro = Buscar("Ed_Descricao", "fora"), .botoes = "NEX",
     .pagina = "TabSht_Consulta", .estado = dsBrowse, .linhasGrade = 1},
    {.nome = "codigo_so_digitos", .roteiro = {{.foco = "Ed_Codigo", .texto = "1a2"}}, .botoes = "NEX",
     .pagina = "TabSht_Consulta", .estado = dsBrowse, .textos = {{"Ed_Codigo", "12"}}},
    {.nome = "f4_limpa_as_quatro_caixas",
     .roteiro = {{.foco = "Ed_Codigo", .texto = "1"}, {.foco = "Ed_CFOp", .texto = "5"},
                 {.foco = "Ed_Descricao", .texto = "x"}, {.foco = "Ed_Nat_Operacao", .texto = "v", .tecla = Qt::Key_F4}},
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse, .foco = "Ed_Nat_Operacao",
     .textos = {{"Ed_Codigo", ""}, {"Ed_CFOp", ""}, {"Ed_Descricao", ""}, {"Ed_Nat_Operacao", ""}}},
    {.nome = "excluir_sim", .roteiro = Buscar(kNatureza, "interestadual", {{.foco = "Btn_Excluir", .tecla = Qt::Key_Space}}),
     .respostas = {Qt::Key_Return}, .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from CFOP where ID = 12", .linhas = 0,
     .perguntas = {"Deseja realmente excluir o registro selecionado?"}, .linhasGrade = 0},
};

TEST_P(TelaCFOp, Roteiro)
{
    Executar(GetParam(), "CFOP");
}

// The case's nome becomes the end of the test's name. GoogleTest accepts only letters, digits and
// underscores there, and no two cases of the suite may share a name.
INSTANTIATE_TEST_SUITE_P(TfCad_CFOp, TelaCFOp, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// Runs once, outside the table of cases, so GetParam must not be used in it.
TEST_F(TelaCFOp, PaginasERecusaDuranteAEdicao)
{
    TfCad_CFOp *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    // Qt gives keyboard focus only to widgets of the active window.
    QApplication::setActiveWindow(t);
    t->Pesquisar();
    SalvarTela(t, QStringLiteral("TfCad_CFOp_consulta"));
    t->getRegistro(12, Variant());
    EXPECT_EQ(t->findChild<QLineEdit *>(QStringLiteral("DBEd_CFOp"))->text(), QStringLiteral("6102"));
    // Puts record 12 in edit, which is what makes the call for record 1 below fail. The "\r"
    // belongs to the expected message, as the comparison is exact.
    t->Editar();
    SalvarTela(t, QStringLiteral("TfCad_CFOp_principal"));
    EXPECT_EQ(Mensagem([&] { t->getRegistro(1, Variant()); }),
              QStringLiteral("Não é possivel abrir este registro,\rpois já existe um registro sendo incluido ou editado"));
    // Ends the edit before the form is destroyed; the test itself deletes the form.
    t->FCadastro->Cancelar();
    delete t;
}

}  // namespace
