/*
 * Checks the accountants' screen by scripted keystrokes, above all what happens when a typed CPF
 * already belongs to somebody else. The fixture seeds a supplier and a company with known
 * documents and allows duplicates; each entry of kCasos then types one of these documents, or a
 * new one, and lists the answers to give. RoteiroTela compares the questions, the screen and the
 * stored rows with the entry. A separate test saves pictures of the search and main pages.
 */
#include <gtest/gtest.h>

#include "BaseClienteTela.h"
#include "pessoas/forms/ifCad_Contabilidade.h"
#include "testkit/tela/RoteiroTela.h"

namespace {

// Customer 16 and a company (ID 18) that hold documents an accountant may repeat.
class BaseContabilidadeTela : public BaseClienteTela {
protected:
    void SetUp() override
    {
        BaseClienteTela::SetUp();
        // Stops when the base set-up failed, as the inserts and Geral() below rely on it.
        if (HasFatalFailure())
            return;
        // Documents are stored with their punctuation while the scripts type digits only:
        // 52998224725 has to be matched with 529.982.247-25.
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS, CHK_FORNECEDOR, FISICA_JURIDICA, CNPJ_CPF) "
                                "values (19, 'JOSE SILVA', 1, 'S', 'F', '529.982.247-25')"));
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS, CHK_EMPRESA, FISICA_JURIDICA, CNPJ_CPF) "
                                "values (18, 'GRUPO ALFA', 1, 'S', 'F', '111.444.777-35')"));
        // With duplicates allowed, a "No" may keep the supplier's CPF. The company's document is
        // cleared even so, which is the difference two of the cases compare.
        Geral()->PermiteCnpjCpfDuplicado = true;
    }
};

using TelaContabilidade = RoteiroTela<TfCad_Contabilidade, BaseContabilidadeTela>;

// The CPF is typed first and left with Tab, which brings up the question about a repeated document
// before the name is filled in. Alt+E then changes page, as the state's box is reached from there.
std::vector<Passo> NovaContabilidade(const char *pCpf, std::initializer_list<Passo> pDepois)
{
    std::vector<Passo> r{{.tecla = Qt::Key_F2},
                         {.foco = "DBEd_CnpjCpf", .texto = pCpf, .tecla = Qt::Key_Tab},
                         {.foco = "DBEd_Razao", .texto = "CONTA CERTA"},
                         {.foco = "DBEd_FS_CRCContabilista", .texto = "PR012345"},
                         {.tecla = Qt::Key_E, .modificadores = Qt::AltModifier},
                         {.foco = "DBCmbBox_UF", .texto = "PR"}};
    r.insert(r.end(), pDepois);
    return r;
}

// respostas are the keys that answer the questions, in order. Keeping the supplier's CPF takes two
// "N" because the same question comes up twice before the record is stored, and the count of 2 is
// the supplier plus the new accountant. The first case also checks values that were never typed:
// FISICA_JURIDICA is "F" after an 11-digit CPF, and FANTASIA repeats the name.
const CasoTela kCasos[] = {
    {.nome = "nova_fisica_gravada_com_perfil",
     .roteiro = NovaContabilidade("39053344705", {{.tecla = Qt::Key_F10}}), .botoes = "NEX",
     .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from CADASTRO C join CADASTRO_FISCAL F on F.FK_CADASTRO = C.ID where "
                 "C.CHK_CONTABILIDADE = 'S' and C.FISICA_JURIDICA = 'F' and C.FANTASIA = 'CONTA CERTA' and "
                 "C.CNPJ_CPF = '390.533.447-05' and F.CRC_CONTABILISTA = 'PR012345'",
     .linhas = 1, .linhasGrade = 1},
    // A supplier's CPF, duplicates allowed: No keeps it and the save goes on.
    {.nome = "cpf_de_fornecedor_fica_e_grava",
     .roteiro = NovaContabilidade("52998224725", {{.tecla = Qt::Key_F10}}), .respostas = {Qt::Key_N, Qt::Key_N},
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from CADASTRO where CNPJ_CPF = '529.982.247-25'", .linhas = 2,
     .perguntas = {"Foi encontrado um registro com o mesmo CNPJ/CPF, deseja abri-lo?",
                   "Foi encontrado um registro com o mesmo CNPJ/CPF, deseja abri-lo?"}},
    // A company's document is never repeated: No clears it.
    {.nome = "cpf_de_empresa_limpo",
     .roteiro = {{.tecla = Qt::Key_F2}, {.foco = "DBEd_CnpjCpf", .texto = "11144477735", .tecla = Qt::Key_Tab}},
     .respostas = {Qt::Key_N}, .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert,
     .perguntas = {"Foi encontrado um registro com o mesmo CNPJ/CPF, deseja abri-lo?"}, .foco = "DBEd_CnpjCpf",
     .campo = "CNPJ_CPF", .valor = "", .textos = {{"RzDBLblTipo", "Físico"}}},
    // Yes shows the other party read-only, whatever its roles.
    {.nome = "cpf_repetido_sim_mostra_o_outro",
     .roteiro = {{.tecla = Qt::Key_F2}, {.foco = "DBEd_CnpjCpf", .texto = "52998224725", .tecla = Qt::Key_Tab}},
     .respostas = {Qt::Key_S}, .botoes = "NEX", .pagina = "TabSht_Principal", .estado = dsBrowse,
     .perguntas = {"Foi encontrado um registro com o mesmo CNPJ/CPF, deseja abri-lo?"}, .campo = "ID", .valor = "19"},
    {.nome = "cancelar_pergunta_da_contabilidade", .roteiro = {{.tecla = Qt::Key_F2}, {.tecla = Qt::Key_F9}},
     .respostas = {Qt::Key_S}, .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .perguntas = {"Deseja cancelar a inclusão ou a edição da Contabilidade?"}},
};

TEST_P(TelaContabilidade, RoteiroDeTeclas)
{
    Executar(GetParam(), "CADASTRO");
}

// Each case runs as a test of its own, named after its nome, so one can be run alone with a
// filter.
INSTANTIATE_TEST_SUITE_P(Contabilidade, TelaContabilidade, testing::ValuesIn(kCasos),
                         [](const auto &i) { return std::string(i.param.nome); });

class FotosContabilidade : public BaseContabilidadeTela {};

TEST_F(FotosContabilidade, FotosDasPaginas)
{
    TfCad_Contabilidade *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    ASSERT_NE(t, nullptr);
    t->resize(1100, 760);
    t->show();
    QApplication::processEvents();
    // Fixes the number of columns in the search grid; adding or removing one means changing this
    // 6.
    EXPECT_EQ(t->Grade->model()->columnCount(), 6);
    SalvarTela(t, QStringLiteral("TfCad_Contabilidade_consulta"));
    t->Novo();
    QApplication::processEvents();
    SalvarTela(t, QStringLiteral("TfCad_Contabilidade_principal"));
    // Abandons the record Novo began, so that the form is not deleted in the middle of an insert.
    t->Entidade()->Cancelar();
    delete t;
}

}  // namespace
