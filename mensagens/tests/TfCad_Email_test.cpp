#include <gtest/gtest.h>

#include "BaseLogin.h"
#include "testkit/tela/RoteiroTela.h"
#include "mensagens/forms/TfCad_Email.h"

namespace {

using Tela = RoteiroTela<TfCad_Email, BaseTela>;

const CasoTela kCasos[] = {
    {.nome = "sem_repositorio_recusado_primeiro",
     .roteiro = {{.tecla = Qt::Key_F2}, {.texto = "conta", .tecla = Qt::Key_F10}},
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert,
     .contagem = "select count(*) from EMAIL", .linhas = 0, .erros = {"Informe o caminho do repositório"}},
};

TEST_P(Tela, Roteiro)
{
    Executar(GetParam(), "EMAIL");
}
INSTANTIATE_TEST_SUITE_P(Email, Tela, testing::ValuesIn(kCasos), [](const auto &i) { return std::string(i.param.nome); });

}  // namespace
