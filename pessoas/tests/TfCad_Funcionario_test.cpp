/*
 * Plays key scripts on the employee form and checks both the party row in CADASTRO and its
 * employment row in CADASTRO_FUNCIONARIO. The fixture stores employee 50 in company 1 and moves
 * the sequences to 100, which lets the cases tell new records from seeded ones by ID. The steps
 * for a new employee come from one builder, varied by admission date, registration and closing
 * keys, and the parameterised test plays them. Plain tests then save pictures and check the sales
 * groups and the fields locked by a time clock.
 */
#include <gtest/gtest.h>

#include "BasePessoas.h"
#include "pessoas/funcionarios/forms/TfCad_Funcionario.h"
#include "testkit/tela/RoteiroTela.h"

namespace {

// Employee 50 of company 1, with its employment record.
class BaseFuncionarioTela : public BasePessoas {
protected:
    // As the inserts depend on the base data, a fatal failure in the base SetUp stops here instead
    // of causing a row of SQL errors.
    void SetUp() override
    {
        BasePessoas::SetUp();
        if (HasFatalFailure())
            return;
        // The document is stored with its mask. The form is held to the same format: the first
        // case types 39053344705 and expects '390.533.447-05'.
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, STATUS, CHK_FUNCIONARIO, FISICA_JURIDICA, "
                                "FK_EMPRESA, CNPJ_CPF) values (50, 'JOAO PEREIRA', 'JOAO', 1, 'S', 'F', 1, '529.982.247-25')"));
        Executar(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) values (50, 50, 0, 'PR')"));
        // Registration '12' is what the repeated-registration case collides with. That case types
        // "012" and must still be refused, so the leading zero does not make it a different
        // number.
        Executar(QStringLiteral("insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, MATRICULA, DATA_ADMISSAO) "
                                "values (50, 50, '12', '2023-03-01')"));
        // Keeps generated keys away from the explicit 50 and gives the cases their test for a new
        // record: ID >= 100 counts what the form wrote, without employee 50.
        Executar(QStringLiteral("alter sequence GEN_CADASTRO_ID restart with 100"));
        Executar(QStringLiteral("alter sequence GEN_CADASTRO_ENDERECO restart with 100"));
        Executar(QStringLiteral("alter sequence GEN_CADASTRO_FUNCIONARIO restart with 100"));
        // New employees belong to the default company.
        Geral()->CfgDefault()->EmpresaId = 1;
    }
};

using TelaFuncionario = RoteiroTela<TfCad_Funcionario, BaseFuncionarioTela>;

// A null pAdmissao leaves the admission date out. The default registration "7" is free in company
// 1, so only a case that passes another value can meet the duplicate check.
std::vector<Passo> NovoFuncionario(const char *pAdmissao, std::initializer_list<Passo> pDepois,
                                   const char *pMatricula = "7")
{
    // The order matters: Alt+E is sent just before the UF box and Alt+O just before the
    // registration, because in Qt a control on a hidden page cannot take the focus. The Tab after
    // the document leaves that field before the page changes.
    std::vector<Passo> r{{.tecla = Qt::Key_F2},
                         {.foco = "DBEd_Razao", .texto = "ANA LIMA"},
                         {.foco = "DBEd_CnpjCpf", .texto = "39053344705", .tecla = Qt::Key_Tab},
                         {.tecla = Qt::Key_E, .modificadores = Qt::AltModifier},
                         {.foco = "DBCmbBox_UF", .texto = "PR"},
                         {.tecla = Qt::Key_O, .modificadores = Qt::AltModifier},
                         {.foco = "DBEd_Matricula", .texto = pMatricula}};
    // Without the date the save must stop with "Informe a data de admissão!", and the record stays
    // in insert.
    if (pAdmissao)
    {
        // A click leaves the cursor after the mask; the date is typed from its start.
        r.push_back({.foco = "DBEd_DataAdmissao", .tecla = Qt::Key_Home});
        // The digits are day, month and year: "02012024" must be stored as 2024-01-02. The Tab
        // leaves the field so that the typed date is taken over before the closing steps.
        r.push_back({.texto = pAdmissao, .tecla = Qt::Key_Tab});
    }
    // Closing steps such as F10 must follow the filled fields.
    r.insert(r.end(), pDepois);
    return r;
}

// Compared as text with the question the form asks, so a change of wording there must be made here
// too, accents and spacing included.
const char *const kPerguntaVendedor = "Este Funcionario é Vendedor ou Representante ?";

// F10 asks about the seller role before it checks the record: the two refused saves list both the
// question and the error, so they need an answer in respostas as well. The answer decides
// CHK_VENDEDOR, N for Key_N and S for Key_S. A refused save ends in dsInsert with no row of ID >=
// 100. The last case opens employee 50 by code and reads texts from the screen, which shows that
// the registration and the company name were loaded along with the party.
const CasoTela kCasos[] = {
    {.nome = "novo_gravado_com_f10", .roteiro = NovoFuncionario("02012024", {{.tecla = Qt::Key_F10}}),
     .respostas = {Qt::Key_N}, .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from CADASTRO C join CADASTRO_FUNCIONARIO F on F.FK_CADASTRO = C.ID where "
                 "C.RAZAO_SOCIAL = 'ANA LIMA' and C.FANTASIA = 'ANA LIMA' and C.CHK_FUNCIONARIO = 'S' and "
                 "C.CHK_VENDEDOR = 'N' and C.FK_EMPRESA = 1 and C.CNPJ_CPF = '390.533.447-05' and "
                 "F.DATA_ADMISSAO = '2024-01-02' and F.MATRICULA = '7'",
     .linhas = 1, .perguntas = {kPerguntaVendedor}, .linhasGrade = 1},
    {.nome = "vendedor_sim_marca_o_papel", .roteiro = NovoFuncionario("02012024", {{.tecla = Qt::Key_F10}}),
     .respostas = {Qt::Key_S}, .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from CADASTRO where RAZAO_SOCIAL = 'ANA LIMA' and CHK_VENDEDOR = 'S'", .linhas = 1,
     .perguntas = {kPerguntaVendedor}},
    {.nome = "sem_admissao_fica_em_edicao", .roteiro = NovoFuncionario(nullptr, {{.tecla = Qt::Key_F10}}),
     .respostas = {Qt::Key_N}, .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert,
     .contagem = "select count(*) from CADASTRO where ID >= 100", .linhas = 0, .perguntas = {kPerguntaVendedor},
     .erros = {"Informe a data de admissão!"}, .textos = {{"DBEd_Razao", "ANA LIMA"}}},
    // The registration of employee 50 is taken.
    {.nome = "matricula_repetida_recusada",
     .roteiro = NovoFuncionario("02012024", {{.tecla = Qt::Key_F10}}, "012"),
     .respostas = {Qt::Key_N}, .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert,
     .contagem = "select count(*) from CADASTRO where ID >= 100", .linhas = 0, .perguntas = {kPerguntaVendedor},
     .erros = {"Matricula ja cadastrada para a Empresa!"}},
    // The code typed in the simple box opens the employee; F3, a change, F9 and Yes leave it as it was.
    {.nome = "alteracao_cancelada_nada_muda",
     .roteiro = {{.foco = "ED_Consulta", .texto = "50", .tecla = Qt::Key_Return},
                 {.tecla = Qt::Key_F3},
                 {.foco = "DBEd_Razao", .texto = "X"},
                 {.tecla = Qt::Key_F9}},
     .respostas = {Qt::Key_S}, .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from CADASTRO where ID = 50 and RAZAO_SOCIAL = 'JOAO PEREIRA'", .linhas = 1,
     .perguntas = {"Deseja cancelar a inclusão ou a edição do Funcionario?"}},
    {.nome = "codigo_abre_com_matricula",
     .roteiro = {{.foco = "ED_Consulta", .texto = "50", .tecla = Qt::Key_Return}}, .botoes = "NEX",
     .pagina = "TabSht_Principal", .estado = dsBrowse, .campo = "ID", .valor = "50",
     .textos = {{"DBEd_Matricula", "12"}, {"DBLbl_Empresa", "EMPRESA"}}},
};

// The script and its expectations come from GetParam; the second argument names the table whose
// record is followed.
TEST_P(TelaFuncionario, RoteiroDeTeclas)
{
    Executar(GetParam(), "CADASTRO");
}

// The names become test suffixes, so two rows of kCasos may not share one. They may repeat names
// used by the supplier cases, because the prefix differs.
INSTANTIATE_TEST_SUITE_P(Funcionario, TelaFuncionario, testing::ValuesIn(kCasos),
                         [](const auto &i) { return std::string(i.param.nome); });

// Gives the TEST_F tests a suite of their own, apart from the parameterised one, with the same
// seeded employee.
class FotosFuncionario : public BaseFuncionarioTela {};

// Saves the search page with employee 50 found, then the main page with a new record.
TEST_F(FotosFuncionario, FotosDasPaginas)
{
    TfCad_Funcionario *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    ASSERT_NE(t, nullptr);
    t->resize(1100, 760);
    t->show();
    t->Ed_Consulta->setText(QStringLiteral("JOAO"));
    t->Pesquisar();
    // The grid and the layout settle here; without this the picture could show the form before its
    // last repaint.
    QApplication::processEvents();
    SalvarTela(t, QStringLiteral("TfCad_Funcionario_consulta"));
    t->Novo();
    QApplication::processEvents();
    SalvarTela(t, QStringLiteral("TfCad_Funcionario_principal"));
    // Ends the insert that Novo began, without the question F9 would bring up, before the form
    // goes away.
    t->Entidade()->Cancelar();
    delete t;
}

// Employee 50 sells in two groups and is on a clock: the groups show, PIS and registration stay as the clock has them.
TEST_F(FotosFuncionario, GruposDeVendaEPisTravadoNoRelogio)
{
    // Groups and the clock are inserted before the rows that refer to them. OPERACAO 1 on clock 1
    // is the row that puts employee 50 on a clock and so locks two fields below.
    for (const char *c : {"insert into CADASTRO_GRUPO_VENDA (ID, DESCRICAO) values (1, 'NORTE')",
                          "insert into CADASTRO_GRUPO_VENDA (ID, DESCRICAO) values (2, 'SUL')",
                          "insert into CADASTRO_GRUPO_VENDA_ITEM (ID, FK_CADASTRO_GRUPO_VENDA, FK_CADASTRO, TIPO) values (1, 1, 50, 1)",
                          "insert into CADASTRO_GRUPO_VENDA_ITEM (ID, FK_CADASTRO_GRUPO_VENDA, FK_CADASTRO, TIPO) values (2, 2, 50, 1)",
                          "insert into REPN (ID, DESCRICAO) values (1, 'PORTARIA')",
                          "insert into REPN_USUARIO (ID, FK_FUNCIONARIO, FK_RELOGIO, OPERACAO) values (1, 50, 1, 1)"})
        Executar(QString::fromUtf8(c));
    TfCad_Funcionario *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    ASSERT_NE(t, nullptr);
    t->show();
    // Opens the record in edit, and it stays that way until the Cancelar at the end. The refusal
    // tested further down depends on this.
    t->EditarFuncionario(50);
    QApplication::processEvents();
    // Both group names appear in one label, joined by a comma with no space.
    EXPECT_EQ(TextoDoControle(t->Controle(QStringLiteral("DbLbl_GrupoVenda"))), QStringLiteral("NORTE,SUL"));
    EXPECT_FALSE(t->Controle(QStringLiteral("DBED_PIS"))->isEnabled());
    EXPECT_FALSE(t->Controle(QStringLiteral("DBEd_Matricula"))->isEnabled());
    // The contrast to the two locks above: the record is open for editing, and the clock does not
    // lock the other fields.
    EXPECT_TRUE(t->Controle(QStringLiteral("DBEd_CTPS"))->isEnabled());
    // A second call while the first edit is open must be refused with a message, even for the same
    // employee, so that the open changes are not dropped.
    EXPECT_EQ(Mensagem([&] { t->EditarFuncionario(50); }),
              QStringLiteral("Há um Funcionário sendo cadastrado! Finalize o cadastro e tente novamente."));
    t->Entidade()->Cancelar();
    delete t;
}

}  // namespace
