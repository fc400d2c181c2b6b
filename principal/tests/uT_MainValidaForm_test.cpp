/*
 * Checks the rule that says whether a form is released (true) or kept (false), judged by a count
 * of forms and by the form's caption, class and component name.
 */
#include <gtest/gtest.h>

#include "principal/uT_MainValidaForm.h"

namespace {
struct Caso {
    const char *nome;
    int forms;
    const char *caption, *classe, *componente;
    bool libera;
};
// The limit is strict: with the same texts 50 forms keep the form and 51 release it. The rows with
// 3 forms stay below it, so there the texts alone decide. "TfOtr_MinhaAgendaX" and
// "fOtr_TrocaSenhaUsuario2" show that extra characters after the known name do not prevent a
// match.
const Caso kCasos[] = {
    {"cliente_fica", 10, "Cadastro de Cliente", "TfCad_Cliente", "fCad_Cliente", false},
    {"mais_de_50_forms", 51, "Cadastro de Cliente", "TfCad_Cliente", "fCad_Cliente", true},
    {"exatamente_50_forms", 50, "Cadastro de Cliente", "TfCad_Cliente", "fCad_Cliente", false},
    {"copia_com_c", 3, "Cadastro de Cliente #c1", "TfCad_Cliente", "fCad_Cliente", true},
    {"visualizador", 3, "Relatório", "TfRel_Visualizador", "fAlgo", true},
    {"nome_com_frel", 3, "Qualquer", "TfQualquer", "fRel_Qualquer", true},
    {"agenda_pela_classe", 3, "Agenda", "TfOtr_MinhaAgendaX", "fAgenda", true},
    {"troca_senha_pelo_nome", 3, "Senha", "TfX", "fOtr_TrocaSenhaUsuario2", true},
    {"painel_aviso", 3, "Avisos", "TfOtr_PainelAviso", "fOtr_PainelAviso", true},
};
class FormObrigatorioFechamento : public testing::TestWithParam<Caso> {};
} // namespace

TEST_P(FormObrigatorioFechamento, DecideEntreLiberarEGuardar)
{
    const Caso &c = GetParam();
    EXPECT_EQ(T_MainValidaForm::FormObrigatorioFechamento(c.forms, QString::fromUtf8(c.caption),
                                                          QString::fromUtf8(c.classe), QString::fromUtf8(c.componente)),
              c.libera);
}
INSTANTIATE_TEST_SUITE_P(Regras, FormObrigatorioFechamento, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });
