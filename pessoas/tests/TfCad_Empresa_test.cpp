/*
 * Checks the company screen: registering, refusing, searching and deleting companies by scripted
 * keystrokes, and which of its two search boxes is open at the start. The entries of kCasos go
 * through RoteiroTela, which plays the steps and compares the screen, the messages and an SQL
 * count with the entry. The search box tests create the form themselves, several times in a row,
 * since the choice has to survive from one form to the next through an INI file. The last test
 * saves pictures and measures part of the layout and the list of states.
 */
#include <QComboBox>
#include <cstdlib>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "BasePessoas.h"
#include "TGroupBoxDinamico.h"
#include "login/uT_PesquisaIni.h"
#include "pessoas/forms/ifCad_Empresa.h"
#include "testkit/tela/RoteiroTela.h"
#include "enums/TModuloConsulta.h"

// Lets GoogleTest show a QString as readable text when a comparison fails. It finds PrintTo
// through the argument's own namespace, so this must stay outside the unnamed namespace below.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

class BaseEmpresaTela : public BasePessoas {
protected:
    void SetUp() override
    {
        BasePessoas::SetUp();
        if (HasFatalFailure())
            return;
        // Generated address ids start at 100, clear of the fixed address id 16 that one of the
        // cases inserts by hand.
        Executar(QStringLiteral("alter sequence GEN_CADASTRO_ENDERECO restart with 100"));
        // A branch the searches find.
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, STATUS, CHK_EMPRESA) values "
                                "(12, 'FILIAL DOZE', 'DOZE', 1, 'S')"));
    }
};

using TelaEmpresa = RoteiroTela<TfCad_Empresa, BaseEmpresaTela>;

// A new company typed field by field, billed in Curitiba (the postal API fills the street).
std::vector<Passo> NovaEmpresa(std::initializer_list<Passo> pDepois, bool pComEndereco = true)
{
    // Holds what the scripts need before their own steps: F2 starts the insert, then come the name
    // and the ICMS taxpayer choice, whose absence is an error checked by a case of its own.
    std::vector<Passo> r{{.tecla = Qt::Key_F2},
                         {.foco = "DBEd_Razao", .texto = "EMPRESA TESTE LTDA"},
                         {.foco = "DBCmbBox_ContribuinteICMS", .texto = "9"}};
    if (pComEndereco) {
        // Tab leaves the postal code and triggers the lookup. The next step names no field, so its
        // "10" goes to the control that has the focus by then, the address number; the two steps
        // have to stay together.
        r.push_back({.foco = "DBEd_CEP", .texto = "80010000", .tecla = Qt::Key_Tab});
        r.push_back({.texto = "10"});
    }
    r.insert(r.end(), pDepois);
    return r;
}

// Matches one row only if the company and its billing address were both written. FANTASIA must
// equal the name although no script types it, and the street comes from the postal lookup, so the
// query also covers values the screen fills in by itself.
const char *const kSalva = "select count(*) from CADASTRO C join CADASTRO_ENDERECO E on E.FK_CADASTRO = C.ID and "
                           "E.TIPO_ENDERECO = 0 where C.ID = 2 and C.RAZAO_SOCIAL = 'EMPRESA TESTE LTDA' and "
                           "C.FANTASIA = 'EMPRESA TESTE LTDA' and C.CHK_EMPRESA = 'S' and C.CONTRIBUINTE_ICMS = 9 and "
                           "E.UF = 'PR' and E.NUMERO = 10 and E.LOGRADOURO = 'QUINZE DE NOVEMBRO'";
// Leaves out company 1 and branch 12, which exist before the script starts. Whatever is still
// counted was written by the script, so the cases expect 0.
const char *const kNada = "select count(*) from CADASTRO where ID not in (1, 12)";

// End picks the last state in the box, which is SP. In segundo_sp_recusado the refused second SP
// row is still in the grid, being edited, hence the repeated "SP|110042490114". The rate typed as
// "1a2-" must read "12", as the letter and the sign are dropped. outraEstacao runs an SQL
// statement before the step's keys: the branch is already open when its row disappears, and only
// then is "Excluir" pressed. There the first answer confirms the question and Return closes the
// notice that follows.
const CasoTela kCasos[] = {
    // Company 1 exists: the new one takes code 2.
    {.nome = "nova_gravada_com_f10", .roteiro = NovaEmpresa({{.tecla = Qt::Key_F10}}), .botoes = "NEX",
     .pagina = "TabSht_Consulta", .estado = dsBrowse, .contagem = kSalva, .linhas = 1, .linhasGrade = 1},
    {.nome = "cancelada_nada_grava", .roteiro = NovaEmpresa({{.tecla = Qt::Key_F9}}), .respostas = {Qt::Key_S},
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse, .contagem = kNada, .linhas = 0,
     .perguntas = {"Deseja cancelar a inclusão ou a edição da Empresa?"}},
    {.nome = "sem_contribuinte_fica_em_edicao",
     .roteiro = {{.tecla = Qt::Key_F2}, {.foco = "DBEd_Razao", .texto = "EMPRESA TESTE LTDA"},
                 {.foco = "DBEd_CEP", .texto = "80010000", .tecla = Qt::Key_Tab}, {.tecla = Qt::Key_F10}},
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert, .contagem = kNada, .linhas = 0,
     .erros = {"Informe o campo Contribuinte ICMS!"}, .foco = "DBCmbBox_ContribuinteICMS",
     .textos = {{"DBEd_Razao", "EMPRESA TESTE LTDA"}}},
    {.nome = "cnpj_invalido_fica_no_campo",
     .roteiro = NovaEmpresa({{.foco = "DBEd_CnpjCpf", .texto = "11222333000180", .tecla = Qt::Key_Tab}}),
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert, .contagem = kNada, .linhas = 0,
     .erros = {"CNPJ Inválido!"}, .foco = "DBEd_CnpjCpf"},
    // The registrations are posted on their tab and written with the company.
    {.nome = "substituto_gravado_com_a_empresa",
     .roteiro = NovaEmpresa({{.tecla = Qt::Key_I, .modificadores = Qt::AltModifier},
                             {.foco = "Btn_SB_Novo", .tecla = Qt::Key_Space},
                             {.foco = "DbCmbBox_SB_UF", .tecla = Qt::Key_End},
                             {.foco = "DBEd_SB_InscEstadual", .texto = "110042490114"},
                             {.foco = "Btn_SB_Gravar", .tecla = Qt::Key_Space},
                             {.tecla = Qt::Key_F10}}),
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from CADASTRO_EMPRESA_SUBSTITUTO where FK_EMPRESA = 2 and UF = 'SP' and "
                 "INSCRICAO_ESTADUAL = '110042490114'",
     .linhas = 1},
    {.nome = "segundo_sp_recusado",
     .roteiro = NovaEmpresa({{.tecla = Qt::Key_I, .modificadores = Qt::AltModifier},
                             {.foco = "Btn_SB_Novo", .tecla = Qt::Key_Space},
                             {.foco = "DbCmbBox_SB_UF", .tecla = Qt::Key_End},
                             {.foco = "DBEd_SB_InscEstadual", .texto = "110042490114"},
                             {.foco = "Btn_SB_Gravar", .tecla = Qt::Key_Space},
                             {.foco = "Btn_SB_Novo", .tecla = Qt::Key_Space},
                             {.foco = "DbCmbBox_SB_UF", .tecla = Qt::Key_End},
                             {.foco = "DBEd_SB_InscEstadual", .texto = "110042490114"},
                             {.foco = "Btn_SB_Gravar", .tecla = Qt::Key_Space}}),
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert, .contagem = kNada, .linhas = 0,
     .erros = {"Está UF já foi Cadastrada!"}, .foco = "DbCmbBox_SB_UF",
     .textos = {{"DBGrid_Substituido", "SP|110042490114;SP|110042490114"}}},
    // Billed in Paraná: the save stops, nothing is written, the typing stays.
    {.nome = "ttd_sc_de_empresa_do_pr_recusado",
     .roteiro = NovaEmpresa({{.tecla = Qt::Key_O, .modificadores = Qt::AltModifier},
                             {.foco = "DBCmbBox_TribDif_Tipo", .texto = "T", .tecla = Qt::Key_Tab},
                             {.tecla = Qt::Key_Tab},
                             {.texto = "12"},
                             {.tecla = Qt::Key_F10}}),
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert, .contagem = kNada, .linhas = 0,
     .erros = {"TTD (SC) somente é válido para o estado de Santa Catarina."}, .foco = "DBCmbBox_TribDif_Tipo",
     .textos = {{"DBCmbBox_TribDif_Tipo", "TTD (SC)"}, {"DBEd_TribDif_Aliquota", "12"}}},
    // "Não Utiliza" leaves the recipients, rate and observation closed; letters never reach the rate.
    {.nome = "aliquota_so_com_ttd_e_sem_letras",
     .roteiro = NovaEmpresa({{.tecla = Qt::Key_O, .modificadores = Qt::AltModifier},
                             {.foco = "DBCmbBox_TribDif_Tipo", .texto = "T", .tecla = Qt::Key_Tab},
                             {.tecla = Qt::Key_Tab},
                             {.texto = "1a2-"}}),
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert,
     .textos = {{"DBEd_TribDif_Aliquota", "12"}, {"DBCmbBox_TribDif_Destino", "Todos"}}},
    {.nome = "pessoa_fisica_nao_contribuinte",
     .roteiro = {{.tecla = Qt::Key_F2}, {.foco = "DBCmbBox_FisicaJuridica", .texto = "F"}},
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert, .campo = "CONTRIBUINTE_ICMS", .valor = "9",
     .textos = {{"DBCmbBox_ContribuinteICMS", "9 - Não Contribuinte ICMS"}}},
    // One keyword that is a company's code opens it; two keywords only list.
    {.nome = "codigo_abre_a_empresa",
     .roteiro = {{.foco = "ED_Consulta", .texto = "12", .tecla = Qt::Key_Return}},
     .botoes = "NEX", .pagina = "TabSht_Principal", .estado = dsBrowse, .campo = "ID", .valor = "12",
     .textos = {{"DBEd_Razao", "FILIAL DOZE"}}},
    // Deleted on the main page after Yes; deleted first by another station, it says it could not.
    {.nome = "excluida_com_sim",
     .roteiro = {{.foco = "ED_Consulta", .texto = "12", .tecla = Qt::Key_Return}, {.foco = "Btn_Excluir", .tecla = Qt::Key_Space}},
     .respostas = {Qt::Key_S}, .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from CADASTRO where ID = 12", .linhas = 0,
     .perguntas = {"Deseja realmente excluir a Empresa?"}},
    {.nome = "excluida_por_outra_estacao_avisa",
     .roteiro = {{.foco = "ED_Consulta", .texto = "12", .tecla = Qt::Key_Return},
                 {.outraEstacao = "delete from CADASTRO where ID = 12", .foco = "Btn_Excluir", .tecla = Qt::Key_Space}},
     .respostas = {Qt::Key_S, Qt::Key_Return}, .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .perguntas = {"Deseja realmente excluir a Empresa?", "Não foi possivel excluir a Empresa"}},
    // The CNPJ of a customer: Yes opens it here, and the save makes it a company too.
    {.nome = "cnpj_de_cliente_abre_e_vira_empresa",
     .roteiro = {{.outraEstacao = "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CNPJ_CPF, STATUS, CHK_CLIENTE, "
                                  "FISICA_JURIDICA, CONTRIBUINTE_ICMS, REGIME_APURACAO_ICMS) values (16, 'MARIA SOUZA', "
                                  "'MARIA', '11.222.333/0001-81', 1, 'S', 'J', 9, 0)"},
                 {.outraEstacao = "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) values (16, 16, 0, 'SP')"},
                 {.tecla = Qt::Key_F2},
                 {.foco = "DBEd_CnpjCpf", .texto = "11222333000181", .tecla = Qt::Key_Tab},
                 {.tecla = Qt::Key_F10}},
     .respostas = {Qt::Key_S}, .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from CADASTRO where ID = 16 and CHK_EMPRESA = 'S' and CHK_CLIENTE = 'S'", .linhas = 1,
     .perguntas = {"Foi Encontrado um Registro com o mesmo CNPJ/CPF, deseja abri-lo?"}},
    // The advanced box: by name among the active companies; "Inativo" finds none.
    {.nome = "avancada_por_razao",
     .roteiro = {{.foco = "grpBox_Cadastros", .tecla = Qt::Key_Space},
                 {.foco = "Ed_Razao", .texto = "FILIAL"},
                 {.foco = "BtBtn_Pesquisar", .tecla = Qt::Key_Space}},
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse, .linhasGrade = 1,
     .textos = {{"Grd_Grade", "12|FILIAL DOZE|DOZE"}}},
    {.nome = "avancada_inativas",
     .roteiro = {{.foco = "grpBox_Cadastros", .tecla = Qt::Key_Space},
                 {.foco = "Ed_Razao", .texto = "FILIAL"},
                 {.foco = "CmbBox_Status", .tecla = Qt::Key_Down},
                 {.foco = "BtBtn_Pesquisar", .tecla = Qt::Key_Space}},
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse, .linhasGrade = 0},
    {.nome = "duas_palavras_so_listam",
     .roteiro = {{.foco = "ED_Consulta", .texto = "12,DOZE", .tecla = Qt::Key_Return}},
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse, .linhasGrade = 1},
};

TEST_P(TelaEmpresa, RoteiroDeTeclas)
{
    // "CADASTRO" is the same for all cases, even the one whose own query counts the substitute
    // registrations.
    Executar(GetParam(), "CADASTRO");
}

// GoogleTest builds the test's name from nome, so a new case needs one not yet used in this table,
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Empresa, TelaEmpresa, testing::ValuesIn(kCasos), [](const auto &i) { return std::string(i.param.nome); });

// The box the screen opens with: the configuration's, or in the automatic mode the operator's last one.
class CaixaDePesquisa : public BaseEmpresaTela {
protected:
    void SetUp() override
    {
        BaseEmpresaTela::SetUp();
        // The file in use is remembered before the switch to a temporary folder. The tests then
        // start with no stored choice and leave the usual INI file untouched.
        FArquivoAnterior = TOtr_Consulta::Arquivo();
        TOtr_Consulta::SetArquivo(FPasta.filePath(QStringLiteral("PESQUISA.INI")));
    }
    void TearDown() override
    {
        // The path goes back while the temporary folder still exists, as FPasta is removed only
        // when the fixture is destroyed. GoogleTest calls TearDown even after a failed SetUp, so
        // Geral() is checked before the search mode is put back; a mode left changed could decide
        // which box the next test's screen opens with.
        TOtr_Consulta::SetArquivo(FArquivoAnterior);
        if (Geral())
            Geral()->CfgDefault()->ModoConsulta = TMdCns_Simplificada;
        BaseEmpresaTela::TearDown();
    }
    // Whether the advanced box is open once the screen shows.
    bool AvancadaAoAbrir()
    {
        TfCad_Empresa *t = nullptr;
        TPZ_Interface::CreateForm(t, wsNormal);
        t->show();
        QApplication::processEvents();
        const bool r = t->Controle<TGroupBoxDinamico>(QStringLiteral("grpBox_Cadastros"))->Aberto();
        // The two boxes must be in opposite states: exactly one is open, never both and never
        // neither.
        EXPECT_NE(r, t->Controle<TGroupBoxDinamico>(QStringLiteral("GrpBoxDin_PesquisaSimples"))->Aberto());
        // The form is kept alive so the test can go on using it. Fechar has to be called before
        // the next AvancadaAoAbrir, or this pointer is overwritten and the earlier form is lost.
        FTela = t;
        return r;
    }
    void Fechar()
    {
        // Deleting a null pointer does nothing, so with the reset below Fechar may be called
        // twice.
        delete FTela;
        FTela = nullptr;
    }
    QTemporaryDir FPasta;
    QString FArquivoAnterior;
    TfCad_Empresa *FTela = nullptr;
};

// Runs through the modes in sequence on one INI file: the initial setting, the advanced mode, then
// the automatic mode before and after a choice by the operator. The order counts, as the last step
// reads what the one before it stored.
TEST_F(CaixaDePesquisa, ModoDaConfiguracaoEUltimaEscolhaNoAutomatico)
{
    EXPECT_FALSE(AvancadaAoAbrir());
    Fechar();
    Geral()->CfgDefault()->ModoConsulta = TMdCns_Avancada;
    EXPECT_TRUE(AvancadaAoAbrir());
    Fechar();
    Geral()->CfgDefault()->ModoConsulta = TMdCns_Automatico;
    // The previous screen showed the advanced box, but because the configuration said so. That
    // must not be taken for the operator's choice, so the automatic mode still begins with the
    // simple box.
    EXPECT_FALSE(AvancadaAoAbrir());
    // The operator opens the advanced box: the next screen opens with it.
    FTela->Controle<TGroupBoxDinamico>(QStringLiteral("grpBox_Cadastros"))->SetAberto(true);
    // The screen is closed before the file is read, so the check holds whether the choice is
    // written when the box opens or when the form goes away.
    Fechar();
    // The default passed is false, so true can only come from a stored value.
    EXPECT_TRUE(TOtr_Consulta::GetIniBool(QStringLiteral("CadEmpresaNFE"), QStringLiteral("PesquisaAvancada"), false));
    // A newly created form must pick the choice up again, which shows that it is read back from
    // the file and not kept in the old form.
    EXPECT_TRUE(AvancadaAoAbrir());
    Fechar();
}

// A separate fixture without a parameter, as TEST_F cannot supply the case that TelaEmpresa
// expects.
class FotosEmpresa : public BaseEmpresaTela {};

// The pictures of both pages, to be looked at.
TEST_F(FotosEmpresa, FotosDasPaginas)
{
    TfCad_Empresa *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    ASSERT_NE(t, nullptr);
    t->resize(1100, 760);
    t->show();
    QApplication::processEvents();
    SalvarTela(t, QStringLiteral("TfCad_Empresa_consulta"));
    // Changes from the search page to the main page with a new record, which is what the second
    // picture and the measurements below need.
    t->Novo();
    QApplication::processEvents();
    SalvarTela(t, QStringLiteral("TfCad_Empresa_principal"));
    // The e-mail row is an edit's height, its caption on the edit's line: the alternative
    // addresses' memo is a row below, not beside it.
    auto *lEmail = t->findChild<QWidget *>(QStringLiteral("DBEd_EMail"));
    auto *lRotulo = t->findChild<QWidget *>(QStringLiteral("Lbl_DBEd_EMail"));
    auto *lAlternativo = t->findChild<QWidget *>(QStringLiteral("DbMm_Email_Alt"));
    // Names are looked up at run time and findChild gives null for an unknown one; stopping here
    // keeps the measurements from using a null pointer.
    ASSERT_TRUE(lEmail && lRotulo && lAlternativo);
    // Gives the vertical centre in the form's coordinates. The widgets may sit in different
    // containers, so their own y values could not be compared directly.
    const auto Centro = [t](QWidget *w) { return w->mapTo(t, w->rect().center()).y(); };
    // Allows 3 pixels either way: centres at 200 and 203 pass, 200 and 204 do not.
    EXPECT_LE(std::abs(Centro(lEmail) - Centro(lRotulo)), 3);
    // Compares the memo's top with the edit's lower edge. With the edit at y = 200 and 24 high,
    // the memo has to start below 224; beside the edit it would start near 200 and fail.
    EXPECT_GT(lAlternativo->mapTo(t, QPoint()).y(), lEmail->mapTo(t, QPoint(0, lEmail->height())).y());
    // The states' list in the shared order: abroad first, São Paulo last.
    auto *lUF = t->findChild<QComboBox *>(QStringLiteral("DbCmbBox_SB_UF"));
    ASSERT_NE(lUF, nullptr);
    // Brazil's 26 states, the Federal District and "EX" make 28 items, with indexes 0 to 27. This
    // is an ASSERT because the checks below use fixed positions.
    ASSERT_EQ(lUF->count(), 28);
    EXPECT_EQ(lUF->itemText(0), QStringLiteral("EX"));
    // The scripts in kCasos that press End in this box rely on SP being the last item; another
    // order would make them register a different state.
    EXPECT_EQ(lUF->itemText(27), QStringLiteral("SP"));
    // Ends the insert that Novo started before the form is deleted.
    t->Entidade()->Cancelar();
    delete t;
}

}  // namespace
