/*
 * Plays keyboard scripts against the order-situation form and checks the screen and the database
 * afterwards, then tests the colour conversion by itself. The fixture seeds two situations and one
 * log row before each test, and the expected counts, grid text and new ID rest on exactly that
 * data. Nova wraps a case's own steps between opening a new record and saving it, and kCasos pairs
 * each script with the state the form should end in.
 */
#include <gtest/gtest.h>

#include "pedido/TCad_PedidoSituacao.h"
#include "pedido/forms/TfCad_PedidoSituacao.h"
#include "testkit/tela/RoteiroTela.h"
#include "ImpressaoListas.h"

namespace {

// Situation 1 "SEPARANDO" is the default of open sales and the order log used it;
// situation 2 "CONFERIDO" is any sale's, not a default.
class BaseSituacao : public BaseTela {
protected:
    void SetUp() override
    {
        BaseTela::SetUp();
        // An ASSERT that fails in the base SetUp returns only from that function, so the seeding
        // has to stop here by hand.
        if (HasFatalFailure())
            return;
        for (const char *c : {
                 "insert into PEDIDO_SITUACAO (ID, DESCRICAO, TIPO_PEDIDO, STATUS_PEDIDO, STATUS, PADRAO) "
                 "values (1, 'SEPARANDO', 0, 1, 0, 'S')",
                 "insert into PEDIDO_SITUACAO (ID, DESCRICAO, TIPO_PEDIDO, STATUS_PEDIDO, STATUS, PADRAO) "
                 "values (2, 'CONFERIDO', 0, 5, 0, 'N')",
                 "insert into PEDIDO_STATUS_LOG (ID, FK_PEDIDO, TIPO, STATUS, FK_PEDIDO_SITUACAO) values (1, 1, 3, 0, 1)",
                 "alter sequence GEN_PEDIDO_SITUACAO restart with 9",
             })
            Executar(QString::fromUtf8(c));
    }
};

using TelaPedidoSituacao = RoteiroTela<TfCad_PedidoSituacao, BaseSituacao>;

// F2, a description, the order status moved to pStatus Down keys from "Todos".
std::vector<Passo> Nova(const char *pDescricao, std::initializer_list<Passo> pDepois)
{
    // The steps in pDepois run after the description is typed and before F10, so what they set is
    // part of the save.
    std::vector<Passo> r{{.tecla = Qt::Key_F2}, {.foco = "DBEd_Descricao", .texto = pDescricao}};
    r.insert(r.end(), pDepois);
    r.push_back({.tecla = Qt::Key_F10});
    return r;
}

const CasoTela kCasos[] = {
    {.nome = "nova_com_cor_gravada", .roteiro = Nova("faturando", {{.foco = "BtnEd_Cor", .texto = "#FF8000"}}),
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from PEDIDO_SITUACAO where ID = 10 and DESCRICAO = 'FATURANDO' and STATUS_PEDIDO = 5 "
                 "and PADRAO = 'N' and TIPO_PEDIDO = 0 and COR = 33023",
     .linhas = 1, .linhasGrade = 1},
    {.nome = "padrao_para_todos_recusado",
     .roteiro = Nova("x", {{.foco = "DBCmbBox_Padrao", .tecla = Qt::Key_Home}}),
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert,
     .contagem = "select count(*) from PEDIDO_SITUACAO", .linhas = 2,
     .erros = {"O Status Pedido Todos não pode ser marcado como Padrão!"}},
    {.nome = "segunda_padrao_do_mesmo_tipo_e_status_recusada",
     .roteiro = Nova("x", {{.foco = "DBCmbBox_Padrao", .tecla = Qt::Key_Home},
                           {.foco = "DbCmbBox_StatusPedido", .tecla = Qt::Key_Home}}),
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert,
     .contagem = "select count(*) from PEDIDO_SITUACAO", .linhas = 2,
     .erros = {" Já existe uma situação de pedido padrão cadastrado para este Tipo de Pedido e Status."}},
    {.nome = "cor_que_nao_e_cor_recusada", .roteiro = Nova("x", {{.foco = "BtnEd_Cor", .texto = "AZUL"}}),
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert,
     .contagem = "select count(*) from PEDIDO_SITUACAO", .linhas = 2, .erros = {"Insira um valor hexadecimal válido!"},
     .foco = "BtnEd_Cor"},
    {.nome = "usada_no_log_nao_se_exclui",
     .roteiro = {{.foco = "BtBtn_Pesquisar", .tecla = Qt::Key_Space}, {.foco = "Grd_Grade", .tecla = Qt::Key_Home},
                 {.foco = "Btn_Excluir", .tecla = Qt::Key_Space}},
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from PEDIDO_SITUACAO", .linhas = 2,
     .erros = {"Não é possível excluir a Situação de Pedido, pois já foi utilizada!"}, .linhasGrade = 2,
     .textos = {{"Grd_Grade", "1|SEPARANDO|Venda|Aberto|Ativo;2|CONFERIDO|Venda|Todos|Ativo"}}},
};

TEST_P(TelaPedidoSituacao, Roteiro)
{
    Executar(GetParam(), "PEDIDO_SITUACAO");
}

// nome becomes part of the test's name, so it must be unique in the table and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(TfCad_PedidoSituacao, TelaPedidoSituacao, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(TelaPedidoSituacao, Paginas)
{
    TfCad_PedidoSituacao *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    t->Pesquisar();
    SalvarTela(t, QStringLiteral("TfCad_PedidoSituacao_consulta"));
    t->Novo();
    SalvarTela(t, QStringLiteral("TfCad_PedidoSituacao_principal"));
    // Novo left a record in insert; it is cancelled before the form is deleted.
    t->FCadastro->Cancelar();
    delete t;
}

TEST(CorDaSituacao, TextoEValorDoWindows)
{
    // The value holds blue, green, red from high byte to low, the reverse of the text. -1 is the
    // answer for text that is no colour: a missing # or a digit outside 0-F.
    EXPECT_EQ(CorDoTexto(QStringLiteral("#FF8000")), 0x0080FF);
    EXPECT_EQ(TextoDaCor(0x0080FF), QStringLiteral("#FF8000"));
    EXPECT_EQ(CorDoTexto(QStringLiteral("FF8000")), -1);
    EXPECT_EQ(CorDoTexto(QStringLiteral("#GG0000")), -1);
}

}  // namespace
