/*
 * Runs the price table screen by keyboard and checks the saved row, the questions and the
 * refusals. BaseTabelaPreco adds the global settings to the fiscal fixture, since the rules under
 * test depend on which table is the default and on whether the site is in use. The entries of
 * kCasos go through Executar() one at a time, and a last test opens the form with the site
 * switched off. The settings must be changed before the form is created.
 */
#include <gtest/gtest.h>

#include "BaseTelaFiscal.h"
#include "RoteiroFiscal.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "tributacao/forms/TfCad_TabelaPreco.h"

namespace {

// The settings tree exists, unloaded: table 1 is the default of the sales
// settings and the e-commerce site is switched on.
class BaseTabelaPreco : public BaseTelaFiscal {
protected:
    // INICIALIZAR() has to run before GSysCfg() is used, as it creates the settings tree that the
    // next lines fill. Table 1 is VAREJO, so making it inactive triggers the question about the
    // default table. SiteUtiliza must be on for the case that moves DBCmbBox_SiteUtiliza.
    void SetUp() override
    {
        BaseTelaFiscal::SetUp();
        if (HasFatalFailure())
            return;
        TSysCfgGlobals::INICIALIZAR();
        TSysCfgGeral *g = GSysCfg()->Geral();
        g->Venda()->TabelaPrecoId = 1;
        g->EZelnar()->SiteUtiliza = true;
    }
    void TearDown() override
    {
        // Undoes SetUp() in reverse order: the settings go first, then the base they were set up
        // on.
        TSysCfgGlobals::FINALIZAR();
        BaseTelaFiscal::TearDown();
    }
};

using TelaTabelaPreco = RoteiroTela<TfCad_TabelaPreco, BaseTabelaPreco>;

// Both answers to this question are tested: Return saves STATUS 1, and Esc leaves STATUS 0 with
// the record still in edit and a message that the operation was cancelled.
const char *const kInativarPadrao = "Tem certeza que deseja inativar a Tabela de Preço indicada como padrão?";

// "Editar" on VAREJO, status moved to "Inativo", F10.
const std::vector<Passo> kInativarVarejo = Achar("varejo", {{.tecla = Qt::Key_F3}, {.foco = "DBCmbBox_Status",
                                                              .tecla = Qt::Key_Down}, {.tecla = Qt::Key_F10}});

// kInativarVarejo is copied into two entries, so it must stay defined above this table: objects in
// one file are initialised in the order they are written. The refused entries expect one table,
// the existing VAREJO. In the site case the currency 2 is DOLAR and Up turns the site option on,
// which only a currency of type REAL allows. After ATACADO is saved two tables exist, yet the grid
// is expected to show one row.
const CasoTela kCasos[] = {
    {.nome = "nova_com_moeda_gravada",
     .roteiro = {{.tecla = Qt::Key_F2}, {.texto = "atacado"}, {.foco = "DBBtnEd_Moeda", .texto = "1", .tecla = Qt::Key_Tab},
                 {.tecla = Qt::Key_F10}},
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from TABELA_PRECO where ID = 10 and DESCRICAO = 'ATACADO' and STATUS = 0 and "
                 "FK_MOEDA = 1 and SITE_UTILIZA = 'N'",
     .linhas = 1, .linhasGrade = 1},
    {.nome = "sem_descricao_recusada_foco_na_descricao", .roteiro = {{.tecla = Qt::Key_F2}, {.tecla = Qt::Key_F10}},
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert, .contagem = "select count(*) from TABELA_PRECO",
     .linhas = 1, .erros = {"Por favor, preencha a Descrição!"}, .foco = "DBEd_Descricao"},
    {.nome = "site_com_moeda_que_nao_e_real_recusado",
     .roteiro = {{.tecla = Qt::Key_F2}, {.texto = "dolar"}, {.foco = "DBBtnEd_Moeda", .texto = "2", .tecla = Qt::Key_Tab},
                 {.foco = "DBCmbBox_SiteUtiliza", .tecla = Qt::Key_Up}, {.tecla = Qt::Key_F10}},
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert, .contagem = "select count(*) from TABELA_PRECO",
     .linhas = 1, .erros = {"Apenas moedas do tipo \"REAL\" podem ser utilizadas no site!"},
     .textos = {{"DBLbl_Moeda", "DOLAR"}}},
    {.nome = "inativar_a_padrao_pergunta_sim_grava", .roteiro = kInativarVarejo, .respostas = {Qt::Key_Return},
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from TABELA_PRECO where ID = 1 and STATUS = 1", .linhas = 1,
     .perguntas = {kInativarPadrao}},
    {.nome = "inativar_a_padrao_nao_cancela", .roteiro = kInativarVarejo, .respostas = {Qt::Key_Escape},
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsEdit,
     .contagem = "select count(*) from TABELA_PRECO where ID = 1 and STATUS = 0", .linhas = 1,
     .perguntas = {kInativarPadrao}, .erros = {"Operação cancelada pelo usuário!"}},
    {.nome = "pesquisa_inativas_nada", .roteiro = {{.foco = "CmbBox_Status", .tecla = Qt::Key_Down},
                                                   {.foco = "BtBtn_Pesquisar", .tecla = Qt::Key_Space}},
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse, .linhasGrade = 0},
    {.nome = "pesquisa_todas", .roteiro = {{.foco = "CmbBox_Status", .tecla = Qt::Key_End},
                                           {.foco = "BtBtn_Pesquisar", .tecla = Qt::Key_Space}},
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse, .linhasGrade = 1,
     .textos = {{"Grd_Grade", "1|VAREJO|Ativo"}}},
};

// Each entry starts from a fresh fixture, so cases that change VAREJO do not affect the ones after
// them.
TEST_P(TelaTabelaPreco, Roteiro)
{
    Executar(GetParam(), "TABELA_PRECO");
}

INSTANTIATE_TEST_SUITE_P(TfCad_TabelaPreco, TelaTabelaPreco, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(TelaTabelaPreco, PaginasESiteUtilizaOcultoSemOSite)
{
    // Overrides the value from SetUp() before the form exists, so that the form is created with
    // the site already off.
    GSysCfg()->Geral()->EZelnar()->SiteUtiliza = false;
    TfCad_TabelaPreco *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    t->Pesquisar();
    SalvarTela(t, QStringLiteral("TfCad_TabelaPreco_consulta"));
    t->Novo();
    EXPECT_FALSE(t->findChild<QWidget *>(QStringLiteral("DBCmbBox_SiteUtiliza"))->isVisible());
    // With the option hidden the user cannot choose a value, so the new record itself must already
    // carry 'N'.
    EXPECT_EQ(t->FCadastro->Campo(QStringLiteral("SITE_UTILIZA"))->AsString(), QStringLiteral("N"));
    SalvarTela(t, QStringLiteral("TfCad_TabelaPreco_principal"));
    // Leaves insert mode before the form is deleted, so the new table is not saved.
    t->FCadastro->Cancelar();
    delete t;
}

}  // namespace
