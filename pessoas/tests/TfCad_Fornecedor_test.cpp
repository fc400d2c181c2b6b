/*
 * Plays key scripts on the supplier form and checks the screen, the questions asked and the rows
 * left in CADASTRO. The fixture adds supplier 17 to the customer fixture's data, and the rows of
 * kCasos pair a list of steps with the expected end state. The parameterised test hands one row at
 * a time to Executar, which plays it. Two plain tests build the form directly instead: one saves
 * pictures of its pages, the other opens it twice to prove that the choice of search box is kept
 * between instances.
 */
#include <gtest/gtest.h>

#include "BaseClienteTela.h"
#include "TGroupBoxDinamico.h"
#include "login/uT_PesquisaIni.h"
#include "pessoas/forms/ifCad_Fornecedor.h"
#include "testkit/tela/RoteiroTela.h"
#include "enums/TModuloConsulta.h"

namespace {

// Customer 16 (MARIA SOUZA, 11.222.333/0001-81) and supplier 17.
class BaseFornecedorTela : public BaseClienteTela {
protected:
    // The base SetUp comes first because the inserts need its database. A fatal assertion inside
    // it only returns from that function, so the failure is tested here before any SQL runs.
    void SetUp() override
    {
        BaseClienteTela::SetUp();
        if (HasFatalFailure())
            return;
        // No CNPJ is given, so the repeated-document cases can match customer 16 but not this
        // supplier.
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, STATUS, CHK_FORNECEDOR, FISICA_JURIDICA, "
                                "CONTRIBUINTE_ICMS, REGIME_APURACAO_ICMS, COMISSAO_VENDEDOR, VALOR_MINIMO_COMPRA) values "
                                "(17, 'ACO FORTE', 'ACO FORTE', 1, 'S', 'J', 9, 0, 0, 0)"));
        Executar(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, CIDADE, UF) "
                                "values (17, 17, 0, 'CURITIBA', 'PR')"));
    }
};

using TelaFornecedor = RoteiroTela<TfCad_Fornecedor, BaseFornecedorTela>;

// A legal supplier typed field by field; its address from the CEP.
std::vector<Passo> NovoFornecedor(bool pContribuinte, std::initializer_list<Passo> pDepois)
{
    // Builds the steps up to the point where the record is ready to save. F2 opens the new record,
    // so it must stay ahead of the typing steps.
    std::vector<Passo> r{{.tecla = Qt::Key_F2}, {.foco = "DBEd_Razao", .texto = "FERRAGENS SUL"}};
    // Passing false leaves the taxpayer box without a choice, and the F10 that follows is then
    // refused with the focus on that box.
    if (pContribuinte)
        r.push_back({.foco = "DBCmbBox_ContribuinteICMS", .texto = "9"});
    // The letter picks a list entry, not the stored value: the first case expects
    // REGIME_APURACAO_ICMS = 2 after this "S".
    r.push_back({.foco = "DBCmbBox_RegimeApuracao", .texto = "S"});
    // Tab matters here: leaving the CEP starts the address lookup. The state is not typed in any
    // step, yet the first case expects UF = 'PR'.
    r.push_back({.foco = "DBEd_CEP", .texto = "80010000", .tecla = Qt::Key_Tab});
    // With no control named, the text goes where the Tab left the focus. The first case expects it
    // in NUMERO, so a change in tab order after the CEP breaks this step.
    r.push_back({.texto = "10"});
    // The caller's steps go last, so a closing F10 acts on the filled record.
    r.insert(r.end(), pDepois);
    return r;
}

// Rows with dsBrowse expect the buttons "NEX" and rows with dsInsert expect "GC". The answers in
// respostas are given to the questions listed in perguntas. In the first row, no step types
// FANTASIA, yet the query wants 'FERRAGENS SUL' there: the form copies the name. A refused save is
// proved by a zero count of ID >= 100, and the answer No by an unchanged total of 3. Designated
// initialisers must follow the declaration order of CasoTela, so keep that order when adding
// fields.
const CasoTela kCasos[] = {
    {.nome = "novo_gravado_com_f10", .roteiro = NovoFornecedor(true, {{.tecla = Qt::Key_F10}}), .botoes = "NEX",
     .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from CADASTRO C join CADASTRO_ENDERECO E on E.FK_CADASTRO = C.ID and "
                 "E.TIPO_ENDERECO = 0 where C.RAZAO_SOCIAL = 'FERRAGENS SUL' and C.FANTASIA = 'FERRAGENS SUL' and "
                 "C.CHK_FORNECEDOR = 'S' and C.CHK_CLIENTE = 'N' and C.COMISSAO_VENDEDOR = 0 and "
                 "C.VALOR_MINIMO_COMPRA = 0 and C.CONTRIBUINTE_ICMS = 9 and C.REGIME_APURACAO_ICMS = 2 and "
                 "E.UF = 'PR' and E.NUMERO = 10",
     .linhas = 1, .linhasGrade = 1},
    // No choice made: the record stays as typed and nothing is written.
    {.nome = "sem_contribuinte_fica_em_edicao", .roteiro = NovoFornecedor(false, {{.tecla = Qt::Key_F10}}),
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert,
     .contagem = "select count(*) from CADASTRO where ID >= 100", .linhas = 0,
     .erros = {"Informe o campo Contribuinte ICMS!"}, .foco = "DBCmbBox_ContribuinteICMS",
     .textos = {{"DBEd_Razao", "FERRAGENS SUL"}}},
    // The customer's CNPJ: Yes opens the customer in edit; saving it here makes it a supplier too.
    {.nome = "cnpj_de_cliente_vira_fornecedor",
     .roteiro = {{.tecla = Qt::Key_F2},
                 {.foco = "DBEd_CnpjCpf", .texto = "11222333000181", .tecla = Qt::Key_Tab},
                 {.tecla = Qt::Key_F10}},
     .respostas = {Qt::Key_S}, .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from CADASTRO where ID = 16 and CHK_CLIENTE = 'S' and CHK_FORNECEDOR = 'S'",
     .linhas = 1, .perguntas = {"Foi Encontrado um Registro com o mesmo CNPJ/CPF, deseja abri-lo?"}, .linhasGrade = 1},
    // No clears the document and the screen stays with the new record.
    {.nome = "cnpj_repetido_nao_limpa",
     .roteiro = {{.tecla = Qt::Key_F2}, {.foco = "DBEd_CnpjCpf", .texto = "11222333000181", .tecla = Qt::Key_Tab}},
     .respostas = {Qt::Key_N}, .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert,
     .contagem = "select count(*) from CADASTRO", .linhas = 3,
     .perguntas = {"Foi Encontrado um Registro com o mesmo CNPJ/CPF, deseja abri-lo?"}, .foco = "DBEd_CnpjCpf",
     .campo = "CNPJ_CPF", .valor = ""},
    // The code typed in the simple box opens the supplier at once.
    {.nome = "codigo_na_pesquisa_abre_o_fornecedor",
     .roteiro = {{.foco = "ED_Consulta", .texto = "17", .tecla = Qt::Key_Return}}, .botoes = "NEX",
     .pagina = "TabSht_Principal", .estado = dsBrowse, .campo = "ID", .valor = "17",
     .textos = {{"DBEd_Razao", "ACO FORTE"}}},
    // F3 on the found supplier, a change, F9 and Yes: nothing changes.
    {.nome = "alteracao_cancelada_nada_muda",
     .roteiro = {{.foco = "ED_Consulta", .texto = "17", .tecla = Qt::Key_Return},
                 {.tecla = Qt::Key_F3},
                 {.foco = "DBEd_Razao", .texto = "X"},
                 {.tecla = Qt::Key_F9}},
     .respostas = {Qt::Key_S}, .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from CADASTRO where ID = 17 and RAZAO_SOCIAL = 'ACO FORTE'", .linhas = 1,
     .perguntas = {"Deseja cancelar a inclusão ou a edição do Fornecedor?"}},
    // A natural person is no ICMS taxpayer: the taxpayer box locks on 9.
    {.nome = "fisico_trava_contribuinte",
     .roteiro = {{.tecla = Qt::Key_F2}, {.foco = "DBCmbBox_FisicaJuridica", .texto = "F"}}, .botoes = "GC",
     .pagina = "TabSht_Principal", .estado = dsInsert, .campo = "CONTRIBUINTE_ICMS", .valor = "9"},
};

// GoogleTest builds a new fixture for each case, so SetUp runs again before each script. This
// Executar takes a case and a table name, unlike the one-argument form that runs SQL in SetUp.
TEST_P(TelaFornecedor, RoteiroDeTeclas)
{
    Executar(GetParam(), "CADASTRO");
}

// The case name becomes the test's suffix, as in
// Fornecedor/TelaFornecedor.RoteiroDeTeclas/novo_gravado_com_f10. GoogleTest wants these names
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Fornecedor, TelaFornecedor, testing::ValuesIn(kCasos),
                         [](const auto &i) { return std::string(i.param.nome); });

// TEST_F uses the class name as the suite name and cannot run on the parameterised TelaFornecedor,
// so the plain tests get this empty class.
class FotosFornecedor : public BaseFornecedorTela {};

// The pictures of both pages, to be looked at; the supplier's grid has the document column.
TEST_F(FotosFornecedor, FotosDasPaginas)
{
    // CreateForm returns the form through this pointer. The assertion below ends the test if it
    // stays null, before anything dereferences it.
    TfCad_Fornecedor *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    ASSERT_NE(t, nullptr);
    // A fixed size keeps the saved pictures comparable from run to run.
    t->resize(1100, 760);
    t->show();
    // setText sends no Enter key, so the search has to be called explicitly.
    t->Ed_Consulta->setText(QStringLiteral("ACO"));
    t->Pesquisar();
    // Lets pending layout and paint events run before the grid is read and the picture taken.
    QApplication::processEvents();
    EXPECT_EQ(t->Grade->model()->columnCount(), 7);
    SalvarTela(t, QStringLiteral("TfCad_Fornecedor_consulta"));
    t->Novo();
    QApplication::processEvents();
    SalvarTela(t, QStringLiteral("TfCad_Fornecedor_principal"));
    // Novo left a record in insert. It is cancelled on the entity because F9 on the form would ask
    // for confirmation, and only then is the form deleted.
    t->Entidade()->Cancelar();
    delete t;
}

// The automatic mode reopens the box the operator left open, per screen and user.
TEST_F(FotosFornecedor, ModoAutomaticoLembraACaixaAberta)
{
    Geral()->CfgDefault()->ModoConsulta = TMdCns_Automatico;
    // The settings go to a file in the fixture's folder, so the result does not depend on what an
    // earlier run stored.
    TOtr_Consulta::SetArquivo(FPastaBase.filePath(QStringLiteral("PESQUISA.INI")));
    // Seeded with true, so the first form has to open with the advanced box.
    TOtr_Consulta::SetIniBool(QStringLiteral("CadFornecedorNFE"), QStringLiteral("PesquisaAvancada"), true);
    // Builds a new form per call, so what the second one shows can come only from stored settings,
    // not from the first object.
    const auto Abrir = [] {
        TfCad_Fornecedor *t = nullptr;
        TPZ_Interface::CreateForm(t, wsNormal);
        t->show();
        QApplication::processEvents();
        return t;
    };
    TfCad_Fornecedor *t = Abrir();
    auto *lSimples = t->findChild<TGroupBoxDinamico *>(QStringLiteral("GrpBoxDin_PesquisaSimples"));
    auto *lAvancada = t->findChild<TGroupBoxDinamico *>(QStringLiteral("grpBox_Cadastros"));
    // findChild gives null when a name is not found, and both pointers are dereferenced next.
    ASSERT_TRUE(lSimples && lAvancada);
    EXPECT_TRUE(lAvancada->Aberto());
    EXPECT_FALSE(lSimples->Aberto());
    // The two boxes exclude each other: opening the simple one must close the advanced one without
    // a further call.
    lSimples->SetAberto(true);
    EXPECT_FALSE(lAvancada->Aberto());
    delete t;
    // The default passed is true, so a false result proves that the change was written to the
    // file.
    EXPECT_FALSE(TOtr_Consulta::GetIniBool(QStringLiteral("CadFornecedorNFE"), QStringLiteral("PesquisaAvancada"), true));
    t = Abrir();
    EXPECT_TRUE(t->findChild<TGroupBoxDinamico *>(QStringLiteral("GrpBoxDin_PesquisaSimples"))->Aberto());
    delete t;
    // SetArquivo is static and its path would outlive this test, so it is replaced at the end.
    TOtr_Consulta::SetArquivo(QString());
}

}  // namespace
