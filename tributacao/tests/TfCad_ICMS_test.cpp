/*
 * Drives the ICMS table screen, a header with a grid of state rows, through scripted keystrokes
 * and direct calls. Scripts go from kCasos to Executar, which compares the screen and the database
 * with what the case expects. Two further tests hold the form themselves to reach single cells:
 * one for a new table's 29 rows and typing in the grid, one for the flags, the F5 lookup and the
 * refusal to change record. Rows are completed and flags turned only while the table is being
 * edited.
 */
#include <gtest/gtest.h>

#include "BaseTelaFiscal.h"
#include "RoteiroFiscal.h"
#include "TPZ_Validacao.h"
#include "TPesquisasNomeadas.h"
#include "tributacao/forms/TfCad_ICMS.h"

namespace {

using TelaICMS = RoteiroTela<TfCad_ICMS, BaseTelaFiscal>;

// Asked on F9. The cases answer with Return for yes, which drops the changes, or Escape for no,
// which keeps the record in edit with the text typed so far.
const char *const kCancelar = "Deseja realmente cancelar a inclusão ou as alterações nesse registro?";
// Shared by the two deletion cases, which run the same script and differ only in the key that
// answers it.
const char *const kExcluir = "Deseja realmente excluir o registro selecionado?";

// A new table: its name, then in the grid 12 on RJ (the ninth state) and 18 on SP
// (the last but "NC"), Enter into each cell, F10.
const std::vector<Passo> kNovaSpRj = Roteiro({
    {{.tecla = Qt::Key_F2}, {.texto = "geral sul", .tecla = Qt::Key_Tab}},
    Vezes(8, Qt::Key_Down),
    {{.tecla = Qt::Key_Right}, {.texto = "12", .tecla = Qt::Key_Return}},
    Vezes(19, Qt::Key_Down),
    {{.texto = "18", .tecla = Qt::Key_Return}, {.tecla = Qt::Key_F10}},
});

// "geral" finds table 1, saved with SP and RJ only; a second table has no rows, and a new one gets
// ID 10. In kNovaSpRj the cursor starts on row 0, so 8 steps down reach RJ on row 8 and 19 more
// reach SP on row 27, with "NC" on row 28. The query for the deletion uses a full join so that
// state rows left without a table would count too: only table 2 remains, hence 1. In the flag
// case, one Space turns APLICAR_REDUCAO to "S", and two bring the next flag back to "N".
const CasoTela kCasos[] = {
    {.nome = "novo_29_linhas_sp_18_rj_12_gravado_com_f10", .roteiro = kNovaSpRj, .botoes = "NEX",
     .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from ICMS_UF U join ICMS I on I.ID = U.FK_ICMS where I.ID = 10 and "
                 "I.DESCRICAO = 'GERAL SUL' and U.ICMS_REDUCAO = 0 and U.APLICAR_REDUCAO = 'N' and "
                 "U.REDUCAO_SIMPLES_NACIONAL = 'N' and U.REDUCAO_CONSUMIDOR_FINAL = 'N' and "
                 "U.ICMS_PERCENTUAL = case U.UF when 'SP' then 18 when 'RJ' then 12 else 0 end",
     .linhas = 29},
    {.nome = "sem_descricao_recusado_fica_em_edicao", .roteiro = {{.tecla = Qt::Key_F2}, {.tecla = Qt::Key_F10}},
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert, .contagem = "select count(*) from ICMS",
     .linhas = 2, .erros = {"Digite uma descrição!"}},
    {.nome = "descricao_so_de_espacos_recusada", .roteiro = {{.tecla = Qt::Key_F2}, {.texto = "   ", .tecla = Qt::Key_F10}},
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert, .contagem = "select count(*) from ICMS",
     .linhas = 2, .erros = {"Digite uma descrição!"}},
    // A table saved with two rows gets the 27 it lacks; the two keep their values.
    {.nome = "editar_completa_as_linhas_que_faltam",
     .roteiro = Achar("geral", {{.tecla = Qt::Key_F3}, {.tecla = Qt::Key_F10}}), .botoes = "NEX",
     .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from ICMS_UF where FK_ICMS = 1 and ((UF = 'SP' and ICMS_PERCENTUAL = 18) or "
                 "(UF = 'RJ' and ICMS_PERCENTUAL = 12 and ICMS_REDUCAO = 10 and APLICAR_REDUCAO = 'S') or "
                 "(UF not in ('SP', 'RJ') and ICMS_PERCENTUAL = 0))",
     .linhas = 29},
    {.nome = "f9_sim_nada_gravado",
     .roteiro = Achar("geral", {{.tecla = Qt::Key_F3}, {.texto = "X", .tecla = Qt::Key_F9}}),
     .respostas = {Qt::Key_Return}, .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from ICMS_UF where FK_ICMS = 1", .linhas = 2, .perguntas = {kCancelar}},
    {.nome = "f9_nao_continua_editando",
     .roteiro = Achar("geral", {{.tecla = Qt::Key_F3}, {.texto = "X", .tecla = Qt::Key_F9}}),
     .respostas = {Qt::Key_Escape}, .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsEdit,
     .contagem = "select count(*) from ICMS", .linhas = 2, .perguntas = {kCancelar}, .campo = "DESCRICAO",
     .valor = "GERALX"},
    // Space on a flag cell of a row being edited turns it; the first row is SP, as saved.
    {.nome = "espaco_na_flag_em_edicao_alterna",
     .roteiro = Achar("geral", {{.tecla = Qt::Key_F3}, {.foco = "DBGrd_Detalhe", .tecla = Qt::Key_Right},
                                {.tecla = Qt::Key_Right}, {.tecla = Qt::Key_Right}, {.tecla = Qt::Key_Space},
                                {.tecla = Qt::Key_Right}, {.tecla = Qt::Key_Space}, {.tecla = Qt::Key_Space},
                                {.tecla = Qt::Key_F10}}),
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from ICMS_UF where FK_ICMS = 1 and UF = 'SP' and APLICAR_REDUCAO = 'S' and "
                 "REDUCAO_SIMPLES_NACIONAL = 'N'",
     .linhas = 1},
    {.nome = "excluir_sim_apaga_as_linhas_e_a_tabela",
     .roteiro = Achar("geral", {{.foco = "Btn_Excluir", .tecla = Qt::Key_Space}}), .respostas = {Qt::Key_Return},
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from ICMS_UF U full join ICMS I on I.ID = U.FK_ICMS", .linhas = 1,
     .perguntas = {kExcluir}},
    {.nome = "excluir_nao_nada_muda",
     .roteiro = Achar("geral", {{.foco = "Btn_Excluir", .tecla = Qt::Key_Space}}), .respostas = {Qt::Key_Escape},
     .botoes = "NEX", .pagina = "TabSht_Principal", .estado = dsBrowse,
     .contagem = "select count(*) from ICMS_UF where FK_ICMS = 1", .linhas = 2, .perguntas = {kExcluir}},
    {.nome = "f4_limpa_a_pesquisa", .roteiro = Achar("geral", {{.tecla = Qt::Key_F4}}), .botoes = "NEX",
     .pagina = "TabSht_Consulta", .estado = dsBrowse, .foco = "Ed_Consulta", .linhasGrade = 0},
    {.nome = "pesquisa_pelo_codigo", .roteiro = Achar("2"), .botoes = "NEX", .pagina = "TabSht_Consulta",
     .estado = dsBrowse, .linhasGrade = 1},
};

TEST_P(TelaICMS, Roteiro)
{
    Executar(GetParam(), "ICMS_UF");
}

// The test's name ends in the case's nome, which must stay unique in this table and free of blanks
// and accents.
INSTANTIATE_TEST_SUITE_P(TfCad_ICMS, TelaICMS, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(TelaICMS, NovoTemOs29EstadosEmOrdemEAbaixoDaUltimaNadaAcrescenta)
{
    TfCad_ICMS *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    // Without an active window the grid would not receive the focus that the typing below depends
    // on.
    QApplication::setActiveWindow(t);
    // F2 starts a new table and fills its state rows, which the loop then reads straight from the
    // dataset behind the grid.
    Tecla(t, Qt::Key_F2);
    QStringList lUFs;
    for (t->FUF->DtSet()->First(); !t->FUF->DtSet()->Eof(); t->FUF->DtSet()->Next()) {
        lUFs << t->FUF->Campo(QStringLiteral("UF"))->AsString();
        EXPECT_EQ(t->FUF->Campo(QStringLiteral("ICMS_PERCENTUAL"))->AsFloat(), 0);
        for (const char *lFlag : {"APLICAR_REDUCAO", "REDUCAO_SIMPLES_NACIONAL", "REDUCAO_CONSUMIDOR_FINAL"})
            EXPECT_EQ(t->FUF->Campo(QLatin1String(lFlag))->AsString(), QStringLiteral("N"));
    }
    // Compares the order too, not just the codes: ListaUF first, "NC" last.
    EXPECT_EQ(lUFs, TPZ_Validacao::ListaUF() + QStringList{QStringLiteral("NC")});
    // As the start path themes it, the grid still takes typing.
    TPZ_Interface::SetupInterface(t);
    auto *g = t->findChild<TDBGrid *>(QStringLiteral("DBGrd_Detalhe"));
    g->setFocus();
    // Row 0, column 1 is the rate of the first state. The loop left the dataset at its end, so
    // this also has to bring it back to that row, as the check for "EX" confirms.
    g->setCurrentIndex(g->model()->index(0, 1));
    QTest::keyClicks(g, QStringLiteral("7"));
    // Typing opens an editor over the cell and the focus passes to it, so Enter goes to the
    // focused widget and not to the grid.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(t->FUF->Campo(QStringLiteral("UF"))->AsString(), QStringLiteral("EX"));
    EXPECT_EQ(t->FUF->Campo(QStringLiteral("ICMS_PERCENTUAL"))->AsFloat(), 7);
    // Goes to the last row. The two Downs after it try to leave the table at the bottom, where a
    // grid may otherwise append a row.
    QTest::keyClick(g, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(g, Qt::Key_Down);
    QTest::keyClick(g, Qt::Key_Down);
    // Both the dataset and the grid's model are counted, since a blank row could appear in just
    // one of them.
    EXPECT_EQ(t->FUF->DtSet()->RecordCount(), 29);
    EXPECT_EQ(g->model()->rowCount(), 29);
    // The attempt to go below the last row must also pass without a message to the operator.
    EXPECT_TRUE(Erros.isEmpty()) << Erros.join(QLatin1Char('|')).toStdString();
    SalvarTela(t, QStringLiteral("TfCad_ICMS_principal"));
    t->FCadastro->Cancelar();
    delete t;
}

TEST_F(TelaICMS, FlagForaDaEdicaoNaoMudaEGetRegistroRecusaDuranteAEdicao)
{
    TfCad_ICMS *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    QApplication::setActiveWindow(t);
    t->getRegistro(1, Variant());
    EXPECT_TRUE(t->PrincipalVisivel());
    auto *g = t->findChild<TDBGrid *>(QStringLiteral("DBGrd_Detalhe"));
    // Opening a table does not complete it: the two saved rows are shown until it is edited. The
    // cell indexes below depend on this count.
    ASSERT_EQ(g->model()->rowCount(), 2);
    // Column 3 is APLICAR_REDUCAO; row 0 is SP, saved with "N".
    const QModelIndex lFlag = g->model()->index(0, 3);
    g->setCurrentIndex(lFlag);
    // Sends the grid's signal directly, as a mouse click on the cell would. Neither this nor Space
    // may put the row in edit or turn the flag.
    emit g->clicked(lFlag);
    QTest::keyClick(g, Qt::Key_Space);
    EXPECT_EQ(t->FUF->DtSet()->State(), dsBrowse);
    EXPECT_EQ(t->FUF->Campo(QStringLiteral("APLICAR_REDUCAO"))->AsString(), QStringLiteral("N"));
    t->MostrarConsulta();
    SalvarTela(t, QStringLiteral("TfCad_ICMS_consulta"));
    // From here the same click is expected to turn the flag, from "N" to "S".
    t->Editar();
    // A click on a flag, in edit: the row turns and stays in edit.
    g->setCurrentIndex(lFlag);
    emit g->clicked(g->currentIndex());
    EXPECT_EQ(t->FUF->Campo(QStringLiteral("APLICAR_REDUCAO"))->AsString(), QStringLiteral("S"));
    // F5 on "Observação" picks a standard text.
    TPesquisasNomeadas::Catalogo().Declarar(QStringLiteral("Observacao"), [] { return Variant(5); });
    g->setCurrentIndex(g->model()->index(0, 6));
    // On the "Observação" column, F5 runs the search declared above under "Observacao", whose
    // answer of 5 takes the place of a choice made by the operator.
    QTest::keyClick(g, Qt::Key_F5);
    // The catalogue is shared beyond this form, so the entry is removed to keep it from answering
    // in other tests.
    TPesquisasNomeadas::Catalogo().Remover(QStringLiteral("Observacao"));
    EXPECT_EQ(t->FUF->Campo(QStringLiteral("FK_OBSERVACAO"))->AsInteger(), 5);
    // The description follows the key just chosen, without the row being saved or reloaded first.
    EXPECT_EQ(t->FUF->Campo(QStringLiteral("LKP_OBS_DESCRICAO"))->AsString(), QStringLiteral("ISENTO CONFORME RICMS"));
    EXPECT_EQ(Mensagem([&] { t->getRegistro(2, Variant()); }),
              QStringLiteral("Não é possivel abrir este registro,\rpois já existe um registro sendo incluido ou editado"));
    // Drops the flag and the observation changed above, so nothing from this edit is saved.
    t->FCadastro->Cancelar();
    delete t;
}

}  // namespace
