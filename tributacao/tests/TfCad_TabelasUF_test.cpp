/*
 * Tests two screens that keep one rate per state, FCP and the ST reduction, through the same
 * opening keys. NovaComTaxa() creates a table and types a rate in its first grid row, and each
 * screen has its own list of cases and its own parameterised test. The cases show where the
 * screens differ: the set of states created, the first row, the messages and the flags that only
 * the reduction has.
 */
#include <gtest/gtest.h>

#include "BaseTelaFiscal.h"
#include "RoteiroFiscal.h"
#include "tributacao/forms/TfCad_FCP.h"
#include "tributacao/forms/TfCad_ReducaoICMSST.h"

// The FCP and ST-reduction screens: what they do differently from the ICMS one.

namespace {

using TelaFCP = RoteiroTela<TfCad_FCP, BaseTelaFiscal>;
using TelaReducao = RoteiroTela<TfCad_ReducaoICMSST, BaseTelaFiscal>;

// A new table named "norte", pPasso in the rate column of the first state, F10.
std::vector<Passo> NovaComTaxa(const char *pTaxa)
{
    // No step sets the focus, so the order of the keys matters: F2 leaves the cursor in the name,
    // Tab goes on to the grid, Right moves from the state to the rate, Return ends the typing and
    // F10 saves.
    return {{.tecla = Qt::Key_F2}, {.texto = "norte", .tecla = Qt::Key_Tab}, {.tecla = Qt::Key_Right},
            {.texto = pTaxa, .tecla = Qt::Key_Return}, {.tecla = Qt::Key_F10}};
}

// The first row here is EX, so the typed 2 must land there and every other state must hold 0. The
// CASE in the query checks both at once, and the count reaches 29 only if all the rows are right.
// The rate -0,01 is the closest two-decimal value below zero. Deleting the group must also remove
// its rows by state, hence the count of 0 in FCP_UF.
const CasoTela kCasosFCP[] = {
    {.nome = "novo_29_linhas_com_ex_e_nc", .roteiro = NovaComTaxa("2"), .botoes = "NEX", .pagina = "TabSht_Consulta",
     .estado = dsBrowse,
     .contagem = "select count(*) from FCP_UF where FK_FCP = 10 and FCP_PERCENTUAL = case UF when 'EX' then 2 else 0 end",
     .linhas = 29, .linhasGrade = 2},
    {.nome = "taxa_negativa_recusada", .roteiro = NovaComTaxa("-0,01"), .botoes = "GC", .pagina = "TabSht_Principal",
     .estado = dsInsert, .contagem = "select count(*) from FCP", .linhas = 1,
     .erros = {"Percentual não pode ser Negativo !"}},
    {.nome = "excluir_lista_todas", .roteiro = Achar("geral", {{.foco = "Btn_Excluir", .tecla = Qt::Key_Space}}),
     .respostas = {Qt::Key_Return}, .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from FCP_UF", .linhas = 0,
     .perguntas = {"Deseja realmente excluir o registro selecionado?"}, .linhasGrade = 0},
};

// TelaFCP and TelaReducao are separate suites, so their entries may share a nome without a clash.
TEST_P(TelaFCP, Roteiro)
{
    Executar(GetParam(), "FCP_UF");
}

INSTANTIATE_TEST_SUITE_P(TfCad_FCP, TelaFCP, testing::ValuesIn(kCasosFCP),
                         [](const auto &info) { return std::string(info.param.nome); });

// The first row here is TO, and EX has no row, which leaves 28 instead of 29. A new table must
// start with both flags at 0. In the case with the flags, the second Right reaches SN and the
// third CARGA_TRIB; one Space leaves 1 and two Spaces lead back to 0. The refused negative rate
// expects no rows by state at all, as the fixture has none for this table.
const CasoTela kCasosReducao[] = {
    {.nome = "novo_28_linhas_sem_ex", .roteiro = NovaComTaxa("10"), .botoes = "NEX", .pagina = "TabSht_Consulta",
     .estado = dsBrowse,
     .contagem = "select count(*) from ICMS_RED_ST_UF where FK_ICMS_RED_ST = 10 and UF <> 'EX' and SN = 0 and "
                 "CARGA_TRIB = 0 and REDUCAO = case UF when 'TO' then 10 else 0 end",
     .linhas = 28},
    // No exponent can be typed: "1e2" enters 12.
    {.nome = "expoente_descartado", .roteiro = NovaComTaxa("1e2"), .botoes = "NEX", .pagina = "TabSht_Consulta",
     .estado = dsBrowse,
     .contagem = "select count(*) from ICMS_RED_ST_UF where FK_ICMS_RED_ST = 10 and UF = 'TO' and REDUCAO = 12",
     .linhas = 1},
    {.nome = "negativa_recusada_e_zerada", .roteiro = NovaComTaxa("-5"), .botoes = "GC", .pagina = "TabSht_Principal",
     .estado = dsInsert, .contagem = "select count(*) from ICMS_RED_ST_UF", .linhas = 0,
     .erros = {"Não é permitido números negativos em Alíquotas!"}},
    {.nome = "sem_nome_recusado", .roteiro = {{.tecla = Qt::Key_F2}, {.tecla = Qt::Key_F10}}, .botoes = "GC",
     .pagina = "TabSht_Principal", .estado = dsInsert, .contagem = "select count(*) from ICMS_RED_ST", .linhas = 1,
     .erros = {"Digite uma descrição!"}},
    // Space on the flags of the first row: SN turns to 1, CARGA_TRIB to 1 and back to 0.
    {.nome = "flags_por_espaco",
     .roteiro = {{.tecla = Qt::Key_F2}, {.texto = "norte", .tecla = Qt::Key_Tab}, {.tecla = Qt::Key_Right},
                 {.tecla = Qt::Key_Right}, {.tecla = Qt::Key_Space}, {.tecla = Qt::Key_Right},
                 {.tecla = Qt::Key_Space}, {.tecla = Qt::Key_Space}, {.tecla = Qt::Key_F10}},
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from ICMS_RED_ST_UF where UF = 'TO' and SN = 1 and CARGA_TRIB = 0", .linhas = 1},
};

TEST_P(TelaReducao, Roteiro)
{
    Executar(GetParam(), "ICMS_RED_ST_UF");
}

INSTANTIATE_TEST_SUITE_P(TfCad_ReducaoICMSST, TelaReducao, testing::ValuesIn(kCasosReducao),
                         [](const auto &info) { return std::string(info.param.nome); });

// TEST_F gives the test no parameter, so GetParam() must not be called here even though the
// fixture also serves the TEST_P above.
TEST_F(TelaReducao, Paginas)
{
    TfCad_ReducaoICMSST *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    t->Novo();
    SalvarTela(t, QStringLiteral("TfCad_ReducaoICMSST_principal"));
    // Ends the insert started by Novo(), which was needed only to show the page for the picture.
    t->FCadastro->Cancelar();
    delete t;
}

}  // namespace
