/*
 * Types customers into the customer screen as an operator would and checks the outcome both on the
 * screen and in the database. Each entry of kCasos holds the keys, the answers to the questions
 * that come up, and the expected page, state and SQL count; RoteiroTela runs it on the database
 * seeded by BaseClienteTela. The last test checks little and mainly saves pictures of the form's
 * two pages.
 */
#include <gtest/gtest.h>

#include "BaseClienteTela.h"
#include "pessoas/forms/TfCad_Cliente.h"
#include "testkit/tela/RoteiroTela.h"

namespace {

using TelaCliente = RoteiroTela<TfCad_Cliente, BaseClienteTela>;

// A new customer typed field by field, its billing address in Curitiba.
std::vector<Passo> NovoCliente(const char *pRazao, std::initializer_list<Passo> pDepois)
{
    // The order matters at the end: Tab leaves the postal code and starts the lookup, and the "10"
    // names no field, so it lands wherever the focus went. A step put between the two would send
    // it elsewhere.
    std::vector<Passo> r{{.tecla = Qt::Key_F2},
                         {.foco = "DBEd_Razao", .texto = pRazao},
                         {.foco = "DBCmbBox_ContribuinteICMS", .texto = "9"},
                         {.foco = "DBCmbBox_RegimeApuracao", .texto = "N"},
                         // The postal API fills street, district, state and city; the focus goes to the number.
                         {.foco = "DBEd_CEP", .texto = "80010000", .tecla = Qt::Key_Tab},
                         {.texto = "10"}};
    r.insert(r.end(), pDepois);
    return r;
}

// contagem is a count query whose result must equal linhas. "AB" has exactly 2 characters and the
// rule wants more, so that save is refused; its query counts only ids from 100 up, which keeps
// customer 16 out. In the repeated CNPJ case the total stays at 2, showing that opening the
// existing customer wrote no new one.
const CasoTela kCasos[] = {
    {.nome = "novo_gravado_com_f10", .roteiro = NovoCliente("MERCADO BOM", {{.tecla = Qt::Key_F10}}), .botoes = "NEX",
     .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from CADASTRO C join CADASTRO_ENDERECO E on E.FK_CADASTRO = C.ID and "
                 "E.TIPO_ENDERECO = 0 where C.RAZAO_SOCIAL = 'MERCADO BOM' and C.CHK_CLIENTE = 'S' and "
                 "E.FK_UF_MUNICIPIO_IBGE = 1 and E.NUMERO = 10 and E.LOGRADOURO = 'QUINZE DE NOVEMBRO' and "
                 "E.BAIRRO = 'CENTRO' and E.UF = 'PR'",
     .linhas = 1, .linhasGrade = 1},
    {.nome = "razao_curta_fica_em_edicao", .roteiro = NovoCliente("AB", {{.tecla = Qt::Key_F10}}), .botoes = "GC",
     .pagina = "TabSht_Principal", .estado = dsInsert, .contagem = "select count(*) from CADASTRO where ID >= 100",
     .linhas = 0, .erros = {"A razão social precisa conter mais do que 2 caracteres"}},
    // The same CNPJ as customer 16: "Sim" opens it instead.
    {.nome = "cnpj_existente_abre_o_cadastro",
     .roteiro = {{.tecla = Qt::Key_F2}, {.foco = "DBEd_CnpjCpf", .texto = "11222333000181", .tecla = Qt::Key_Tab}},
     .respostas = {Qt::Key_S}, .botoes = "NEX", .pagina = "TabSht_Principal", .estado = dsBrowse,
     .contagem = "select count(*) from CADASTRO", .linhas = 2,
     .perguntas = {"Foi encontrado um registro com o mesmo CNPJ/CPF, deseja abri-lo?"}, .campo = "ID", .valor = "16"},
    // F3 on the found customer, a change, F9 and Yes: nothing changes.
    {.nome = "alteracao_cancelada_nada_muda",
     .roteiro = {{.foco = "ED_Consulta", .texto = "MARIA", .tecla = Qt::Key_Return},
                 {.tecla = Qt::Key_Space},
                 {.tecla = Qt::Key_F3},
                 {.foco = "DBEd_Razao", .texto = "X"},
                 {.tecla = Qt::Key_F9}},
     .respostas = {Qt::Key_S}, .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from CADASTRO where ID = 16 and RAZAO_SOCIAL = 'MARIA SOUZA'", .linhas = 1,
     .perguntas = {"Deseja cancelar a inclusão ou a edição do Cliente?"}},
};

TEST_P(TelaCliente, RoteiroDeTeclas)
{
    Executar(GetParam(), "CADASTRO");
}

// nome ends up in the test's name, so it must be unique in the table and free of accents, spaces
// and hyphens.
INSTANTIATE_TEST_SUITE_P(Cliente, TelaCliente, testing::ValuesIn(kCasos), [](const auto &i) { return std::string(i.param.nome); });

// A plain fixture for TEST_F, since TelaCliente expects a case as its parameter.
class FotosCliente : public BaseClienteTela {};

// The pictures of both pages, to be looked at.
TEST_F(FotosCliente, FotosDasPaginas)
{
    TfCad_Cliente *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    ASSERT_NE(t, nullptr);
    t->resize(1100, 760);
    t->show();
    QApplication::processEvents();
    SalvarTela(t, QStringLiteral("TfCad_Cliente_consulta"));
    t->Novo();
    QApplication::processEvents();
    SalvarTela(t, QStringLiteral("TfCad_Cliente_principal"));
    // Novo left a record being inserted; it is dropped before the form goes away.
    t->Entidade()->Cancelar();
    delete t;
}

}  // namespace
