/*
 * Compares the manual address found for a form's class name and a product name with the full
 * expected text, where an empty address means that the form has no page.
 */
#include <gtest/gtest.h>

#include "principal/forms/uTOtr_MainController.h"

namespace {

struct CasoAjuda {
    const char *nome;
    const char *classe;
    const char *produto;
    const char *endereco;
};

// The class name is matched with its case, so "tfcad_unidade" finds nothing where "TfCad_Unidade"
// does. TfMain has no page in the edition asked for and gets the server's page instead.
const CasoAjuda kCasosAjuda[] = {
    {"tela_da_edicao", "TfCad_Unidade", "Zelnar",
     "https://manual.exemplo/manual-do-sistema/cadastros/unidades-de-medida/?print=zelnar"},
    {"ultima_linha_da_edicao_vence", "TfCad_UsuarioSenha", "Zelnar Server",
     "https://manual.exemplo/manual-do-sistema/servidor/alteracao-de-senha/?print=zelnar"},
    {"edicao_sem_pagina_cai_no_servidor", "TfMain", "Zelnar PDV",
     "https://manual.exemplo/manual-do-sistema/servidor/?print=zelnar"},
    {"classe_comparada_como_veio", "tfcad_unidade", "Zelnar", ""},
    {"tela_sem_pagina", "TfDesconhecida", "Zelnar", ""},
};

class AjudaDaTela : public testing::TestWithParam<CasoAjuda> {
protected:
    // The base address comes from the environment, so the expected texts do not depend on the
    // machine's settings; TearDown removes it for the tests that follow.
    void SetUp() override { qputenv("ZELNAR_CHAVE_URL_MANUAL", "https://manual.exemplo/"); }
    void TearDown() override { qunsetenv("ZELNAR_CHAVE_URL_MANUAL"); }
};

} // namespace

TEST_P(AjudaDaTela, EnderecoDaPaginaDoManual)
{
    const CasoAjuda &c = GetParam();
    EXPECT_EQ(TOtr_MainControllerGenerica::GetLinkAjudaTela(QString::fromLatin1(c.classe),
                                                            QString::fromLatin1(c.produto)),
              QString::fromLatin1(c.endereco));
}

INSTANTIATE_TEST_SUITE_P(Telas, AjudaDaTela, testing::ValuesIn(kCasosAjuda),
                         [](const auto &info) { return std::string(info.param.nome); });
