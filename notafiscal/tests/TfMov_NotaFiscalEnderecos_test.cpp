/*
 * Drives the address tab of the invoice form by keyboard and checks one of its two panels,
 * delivery or pick-up, after each script. The rows of a table hold optional SQL, the steps, the
 * keys for each modal window and the expected outcome. The fixture first prepares a separate
 * postal code database. The test then runs the SQL, queues the window answers, opens the form,
 * puts the first invoice in edit, plays the steps and compares windows, address, buttons and
 * focus.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "BaseTelaNotaFiscal.h"
#include "DiretorioCEP.h"
#include "TAbsDtSet.h"
#include "TBaseDadosCEP.h"
#include "TextoDialogo.h"
#include "consulta/forms/uT_ConsultaFormularios.h"
#include "notafiscal/forms/TfMov_NotaFiscal.h"
#include "pessoas/TCad_CadastroEnderecoFiscal.h"
#include "testkit/tela/RoteiroTela.h"

namespace {

QString T(const char *p)
{
    // The literals are UTF-8, so accented text such as "da Sé" compares correctly with what the
    // form holds.
    return QString::fromUtf8(p);
}

// The keys of one modal window, sent to its focused control; its class (or message) is noted first.
RespostasDialogos::TAcao Teclas(QStringList *pVistos, const std::vector<int> &pTeclas)
{
    // Only the key is set in each entry; the other members keep their defaults.
    std::vector<TeclaDialogo> l;
    for (const int k : pTeclas)
        l.push_back({.tecla = k});
    return NotarETeclar(pVistos, NomeDaJanela, l);
}

// The first invoice in edit; then a click on its "Endereços" tab.
const std::vector<Passo> kEditar = {{.foco = "Btn_Pesquisar", .tecla = Qt::Key_Space},
                                    {.foco = "Grade", .tecla = Qt::Key_Home},
                                    {.tecla = Qt::Key_F3}};

// Returns void because the ASSERT macros leave the function with a plain return.
void ClicarNaAba(QWidget *t, const char *pPagina)
{
    auto *p = t->findChild<QTabWidget *>(T("PgCtrl_TabSht_Principal"));
    ASSERT_NE(p, nullptr);
    const int i = p->indexOf(t->findChild<QWidget *>(T(pPagina)));
    // indexOf gives -1 both for a page that was not found (null) and for one outside this tab
    // widget, so this check covers the two.
    ASSERT_GE(i, 0);
    QTest::mouseClick(p->tabBar(), Qt::LeftButton, Qt::NoModifier, p->tabBar()->tabRect(i).center());
    QApplication::processEvents();
    // Proves that the click really changed the page; a disabled tab, for example, would leave the
    // old index.
    ASSERT_EQ(p->currentIndex(), i);
}

// Fixes the braces as a list of Passo, so scripts of one step and of several are written alike in
// the table.
std::vector<Passo> Mais(std::initializer_list<Passo> b)
{
    return std::vector<Passo>(b);
}

const std::vector<int> kEscolherPrimeira = {Qt::Key_Return, Qt::Key_Return};  // searches, takes the first row
// Compared in full with the noted message, so it must follow the form's wording to the letter.
const char *const kDuplicatas = "Deseja gerar Duplicatas(Contas a Receber) para esta Nota ?";

// One row of the table. Rows name only what differs from the defaults, and designated initialisers
// must keep the order of declaration, so a new field's position here decides where rows may set
// it.
struct CasoEndereco {
    const char *nome;
    bool entrega;  // the delivery panel, else the pick-up one
    // SQL run before the form exists; null runs nothing.
    const char *antes = nullptr;
    std::vector<Passo> roteiro;
    // One inner list per modal window, in the order they open; vistos lists the same windows in
    // the same order.
    std::vector<std::vector<int>> dialogos;
    QStringList vistos;
    const char *logradouro = "";       // of the panel's address afterwards
    TDataSetState estado = dsBrowse;   // of the panel's address
    bool gravar = false;               // the panel's "Gravar" enabled
    // Null leaves the focus unchecked, as a null contagem leaves the row count unchecked.
    const char *foco = nullptr;
    const char *contagem = nullptr;
    int linhas = 0;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CasoEndereco; failures then show the case name.
void PrintTo(const CasoEndereco &c, std::ostream *os)
{
    *os << c.nome;
}

// Every customer has its billing address in RUA DO CLIENTE and one delivery address.
const char *const kDoCliente =
    "execute block as begin "
    "update CADASTRO_ENDERECO set LOGRADOURO = 'RUA DO CLIENTE', NUMERO = 7, BAIRRO = 'CENTRO', CEP = '01001000', "
    "FK_PAISES = (select min(ID) from PAISES) where TIPO_ENDERECO = 0; "
    "update CADASTRO set CNPJ_CPF = '11222333000181' where CNPJ_CPF is null; "
    "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF, FK_UF_MUNICIPIO_IBGE, LOGRADOURO, DESCRICAO) "
    "select 500 + ID, ID, 2, UF, FK_UF_MUNICIPIO_IBGE, 'RUA DA ENTREGA', 'DEPOSITO' from CADASTRO_ENDERECO "
    "where TIPO_ENDERECO = 0; end";

// In the first row, Return accepts the type window as it opens, two more Returns choose the
// customer, the panel and then the invoice (F10) are saved, and N answers the last question; one
// row of type 1 must remain. Two Downs in the type window reach the delivery address, which asks a
// third window. Escape there imports nothing, yet the panel stays open: the address is empty and
// in browse while "Gravar" is enabled.
const CasoEndereco kCasos[] = {
    {.nome = "fatura_do_cliente_na_entrega_grava_com_a_nota",
     .entrega = true,
     .antes = kDoCliente,
     .roteiro = Mais({{.foco = "Btn_CopiaEnderecoEnt", .tecla = Qt::Key_Space},
                      {.foco = "Btn_ItemGravarEntrega", .tecla = Qt::Key_Space},
                      {.tecla = Qt::Key_F10}}),
     .dialogos = {{Qt::Key_Return}, kEscolherPrimeira, {Qt::Key_N}},
     .vistos = {T("TfOtr_ConsultaTipo"), T("TfCns_Generica"), T(kDuplicatas)},
     .logradouro = "RUA DO CLIENTE",
     .contagem = "select count(*) from NOTA_FISCAL_ENDERECO where TIPO_ENDERECO = 1 and LOGRADOURO = 'RUA DO CLIENTE'",
     .linhas = 1},
    {.nome = "endereco_de_entrega_do_cliente_na_retirada",
     .entrega = false,
     .antes = kDoCliente,
     .roteiro = Mais({{.foco = "Btn_CopiaEnderecoFat", .tecla = Qt::Key_Space}}),
     .dialogos = {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, kEscolherPrimeira, kEscolherPrimeira},
     .vistos = {T("TfOtr_ConsultaTipo"), T("TfCns_Generica"), T("TfCns_Generica")},
     .logradouro = "RUA DA ENTREGA",
     .estado = dsInsert,
     .gravar = true},
    {.nome = "entrega_sem_endereco_escolhido_nada_importa_e_o_painel_abre",
     .entrega = false,
     .antes = kDoCliente,
     .roteiro = Mais({{.foco = "Btn_CopiaEnderecoFat", .tecla = Qt::Key_Space}}),
     .dialogos = {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, kEscolherPrimeira, {Qt::Key_Escape}},
     .vistos = {T("TfOtr_ConsultaTipo"), T("TfCns_Generica"), T("TfCns_Generica")},
     .gravar = true,
     .foco = "DBEd_CEP"},
    {.nome = "tipo_deixado_nada_importa_e_cancelar_fecha_o_painel",
     .entrega = true,
     .roteiro = Mais({{.foco = "Btn_CopiaEnderecoEnt", .tecla = Qt::Key_Space},
                      {.foco = "Btn_ItemCancelarEntrega", .tecla = Qt::Key_Space}}),
     .dialogos = {{Qt::Key_Escape}},
     .vistos = {T("TfOtr_ConsultaTipo")}},
    {.nome = "prestacao_de_servico_nada_pergunta",
     .entrega = true,
     .roteiro = Mais({{.foco = "Btn_CopiaEnderecoEnt", .tecla = Qt::Key_Space}}),
     .dialogos = {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}},
     .vistos = {T("TfOtr_ConsultaTipo")},
     .gravar = true},
    // The postal code: looked up when it changed, and the number is next.
    {.nome = "cep_digitado_preenche_e_vai_ao_numero",
     .entrega = true,
     .roteiro = Mais({{.foco = "Btn_ItemNovoEntrega", .tecla = Qt::Key_Space},
                      {.foco = "DBEd_CEP_ENT", .texto = "01001000", .tecla = Qt::Key_Tab}}),
     .logradouro = "da Sé",
     .estado = dsInsert,
     .gravar = true,
     .foco = "DBEd_NUMERICO_ENT"},
    {.nome = "cep_sem_mudanca_nao_mexe_no_endereco",
     .entrega = false,
     .antes = "insert into NOTA_FISCAL_ENDERECO (ID, FK_NOTA_FISCAL, TIPO_ENDERECO, CEP, UF, LOGRADOURO) "
              "select 1, ID, 0, '01001000', 'SP', 'OUTRA' from NOTA_FISCAL",
     .roteiro = Mais({{.foco = "Btn_ItemAlterarRetirada", .tecla = Qt::Key_Space},
                      {.foco = "DBEd_Logradouro", .tecla = Qt::Key_Tab},
                      {.foco = "DBEd_CEP", .tecla = Qt::Key_Tab}}),
     .logradouro = "OUTRA",
     .estado = dsEdit,
     .gravar = true,
     .foco = "DBEd_Tipo"},
    {.nome = "cep_desconhecido_deixa_o_endereco",
     .entrega = true,
     .roteiro = Mais({{.foco = "Btn_ItemNovoEntrega", .tecla = Qt::Key_Space},
                      {.foco = "DBEd_CEP_ENT", .texto = "99999999", .tecla = Qt::Key_Tab}}),
     .estado = dsInsert,
     .gravar = true,
     .foco = "DBEd_TIPO_ENT"},
};

class EnderecosDaNota : public BaseTelaNotaFiscal, public testing::WithParamInterface<CasoEndereco> {
protected:
    void SetUp() override
    {
        BaseTelaNotaFiscal::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // tested here.
        if (HasFatalFailure())
            return;
        RegistrarFormulariosConsulta();
        const TConexao lConexao = OutraBase(QStringLiteral("cep.fdb"));
        {
            // The block ends this connection's life before the shared one opens the same file.
            TAbsDataBase lCriar;
            ASSERT_TRUE(lCriar.Conectar(lConexao));
            CriarLayoutNovo(&lCriar);
        }
        ASSERT_TRUE(TBaseDadosCEP::BD()->Conectar(lConexao));
        TBaseDadosCEP::BD()->SetBaseNova(true);
    }
    void TearDown() override
    {
        // Undone in reverse order of SetUp; BD() is reached statically, so its connection would
        // otherwise outlast the test.
        TBaseDadosCEP::BD()->Desconectar(true);
        BaseTelaNotaFiscal::TearDown();
    }
};

TEST_P(EnderecosDaNota, PeloTeclado)
{
    const CasoEndereco &c = GetParam();
    if (c.antes)
        Executar(T(c.antes));
    // The queued actions keep a pointer to this list, so it is declared before them and outlives
    // them.
    QStringList lVistos;
    QList<RespostasDialogos::TAcao> lAcoes;
    for (const auto &d : c.dialogos)
        lAcoes << Teclas(&lVistos, d);
    // Must exist before the steps: a modal window blocks the key press that opened it, so its
    // answer has to be waiting already.
    RespostasDialogos lRespostas(lAcoes);
    TfMov_NotaFiscal *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    ASSERT_NE(t, nullptr);
    // Keyboard focus needs an active window.
    QApplication::setActiveWindow(t);
    QApplication::processEvents();
    TocarPassos(t, kEditar);
    ClicarNaAba(t, "TbSht_Endereco");
    TocarPassos(t, c.roteiro);
    // The casts give both branches one type, so the checks below serve either panel.
    TBaseSistema *e = c.entrega ? static_cast<TBaseSistema *>(t->FCobrancaLocalEntreg)
                                : static_cast<TBaseSistema *>(t->FEnderecoRetirada);
    // An expected window that never opened leaves the list short and fails here.
    EXPECT_EQ(lVistos, c.vistos) << lVistos.join(T(" | ")).toStdString();
    EXPECT_EQ(Erros, QStringList()) << Erros.join(T(" | ")).toStdString();
    // No field is read from an empty dataset; it counts as an empty street.
    EXPECT_EQ(e->DtSet()->IsEmpty() ? QString() : e->Campo(T("LOGRADOURO"))->AsString(), T(c.logradouro));
    EXPECT_EQ(e->DtSet()->State(), c.estado);
    EXPECT_EQ(t->findChild<QWidget *>(T(c.entrega ? "Btn_ItemGravarEntrega" : "Btn_ItemGravarRetirada"))->isEnabled(),
              c.gravar);
    // An open panel has "Importar do Cliente" closed, a closed one offers it while the invoice is edited.
    EXPECT_EQ(t->findChild<QWidget *>(T(c.entrega ? "Btn_CopiaEnderecoEnt" : "Btn_CopiaEnderecoFat"))->isEnabled(),
              !c.gravar && t->ModoEdicao());
    if (c.foco)
        EXPECT_EQ(FocoDe(t), T(c.foco)) << FocoDe(t).toStdString();
    // Asks the database, not the panel's dataset, so it shows that the address was really stored.
    if (c.contagem)
        EXPECT_EQ(Inteiro(T(c.contagem)), c.linhas) << c.contagem;
    // Converted to std::string because == on two char pointers would compare addresses.
    if (std::string(c.nome) == "endereco_de_entrega_do_cliente_na_retirada")
        SalvarTela(t, T("TfMov_NotaFiscal_enderecos"));
    // Several cases end with the address still in insert or edit, so the pending invoice is
    // cancelled before the form is deleted.
    if (t->EmEdicao())
        t->Entidade()->Cancelar();
    delete t;
}

// The case name becomes part of the test name, so each nome must be unique and use only ASCII
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(TfMov_NotaFiscal, EnderecosDaNota, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
