/*
 * Runs the management report screens with scripted key strokes and checks what each one shows,
 * refuses or hands over. A table of cases per screen feeds a parameterised suite, and every case
 * gets a fresh fixture, database content and form. The fixture swaps the viewer's window hooks and
 * the message port for lambdas, so pressing the generate button leaves a caption and a module
 * pointer in the fixture instead of opening a window. Roteiro plays the keys, then checks errors,
 * focus, control texts and finally the module. Configuration, look-up catalogue and viewer hooks
 * are global, so what SetUp changes there has to be undone in TearDown.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <functional>

#include "BaseRelatorios.h"
#include "FixtureImpostos.h"
#include "TPesquisasNomeadas.h"
#include "TPortaMensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/settings/TSysCfgGeral.h"
#include "relatorio/uTRel_Visualisador.h"
#include "relatoriosgerenciais/forms/ifRel_CadCliente.h"
#include "relatoriosgerenciais/forms/ifRel_CadFornecedor.h"
#include "relatoriosgerenciais/forms/ifRel_EstoqueTabelaPreco.h"
#include "relatoriosgerenciais/forms/ifRel_ProdutoComImpostoVenda.h"
#include "relatoriosgerenciais/forms/ifRel_VendasGeral.h"
#include "relatoriosgerenciais/forms/ifRel_VendasProduto.h"
#include "relatoriosgerenciais/mDMRel_CadClienteAnalitico.h"
#include "relatoriosgerenciais/mDMRel_CadClienteSintetico.h"
#include "relatoriosgerenciais/mDMRel_CadFornecedorAnalitico.h"
#include "relatoriosgerenciais/mDMRel_CadFornecedorSintetico.h"
#include "relatoriosgerenciais/mDMRel_EstoqueTabelaPreco.h"
#include "relatoriosgerenciais/mDMRel_ProdutoComImpostoVenda.h"
#include "relatoriosgerenciais/mDMRel_ProdutoMaisVendidos.h"
#include "relatoriosgerenciais/mDMRel_Vendas.h"
#include "testkit/tela/RoteiroTela.h"

// The filter screens driven by keys: typed filters, look-ups, "Limpar", "Gerar
// Relatorio", and the module that reaches the viewer with the properties set.

namespace {

using Conferir = std::function<void(TComponent *pModulo)>;

// One row of a table. The inner braces fill tela by designated names, and the two values after
// them fill preview and conferir by position, so the order of these fields matters. A row that
// stops after the inner braces states that nothing may be previewed.
struct CasoFiltroTela {
    CasoTela tela;
    const char *preview = nullptr;  // the viewer's caption, nullptr: nothing previewed
    // Called only when preview is set, after the module is known not to be null. A check given
    // without a preview would never run.
    Conferir conferir;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of
// CasoFiltroTela. Without it a failing case would be printed as raw bytes rather than by its name.
void PrintTo(const CasoFiltroTela &c, std::ostream *os)
{
    *os << c.tela.nome;
}

// Shared by all the screen suites. gtest creates a new object for each case, so FCaption and
// FModulo start empty and a preview from one case can't be mistaken for that of another.
class TelasRelatorio : public BaseTela {
protected:
    void SetUp() override
    {
        BaseTela::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // tested here before the database is used. Derived fixtures repeat the test for the same
        // reason.
        if (HasFatalFailure())
            return;
        // The base records go in first because the statements further down change rows by ID, and
        // an update that matches no row passes without an error.
        for (const char *s : kFixtureCadastros)
            Executar(QString::fromUtf8(s));
        CarregarFixtureImpostos(FBase.get());
        // The cases type or expect the code 3509502, not the row ID 10. Keeping the two apart
        // shows which of them a screen passes on.
        Executar(QStringLiteral("insert into UF_MUNICIPIO_IBGE (ID, CODIGO_MUNICIPIO, MUNICIPIO, UF, SIGLA_UF) "
                                "values (10, 3509502, 'CAMPINAS', 'SP', 'SP')"));
        // Has no where clause: it makes both state columns agree in every row, including those
        // loaded before the one just inserted.
        Executar(QStringLiteral("update UF_MUNICIPIO_IBGE set UF = SIGLA_UF"));
        // Gives company 21 a trade name unlike "E1 COMERCIO NORMAL", so a label tells which of the
        // names a screen shows. The price and general sales screens expect "E1 LOJA", the customer
        // and product sales screens the other one.
        Executar(QStringLiteral("update CADASTRO set FANTASIA = 'E1 LOJA' where ID = 21"));
        // Price table 61 is the one typed in the price and tax cases, and its description is what
        // Lbl_Tabela1 must show.
        Executar(QStringLiteral("insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (61, 'ATACADO', 0)"));
        // Record 40 serves two tax cases: it is the customer expected when none is typed, and the
        // natural person ('F') whose code leaves the purpose box disabled.
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS, FISICA_JURIDICA) "
                                "values (40, 'CONSUMIDOR', 'S', 1, 'F')"));
        // Comes before the first GSysCfg() call below and is paired with FINALIZAR in TearDown.
        TSysCfgGlobals::INICIALIZAR();
        GSysCfg()->Carregado = true;
        // Leaves the company edit open, which the case that erases the company depends on. The two
        // sales fixtures switch this off after calling this SetUp.
        GSysCfg()->Geral()->MultiEmpresa = true;
        // The company the screens start with: cases expect "21" in the edit, and 21 in the module,
        // without typing it.
        GSysCfg()->Geral()->CfgDefault()->EmpresaId = 21;
        GSysCfg()->Empresa(21)->Fiscal()->ProdutoGrupoFiscal = 1;
        // Has to precede the customer look-up declared next, so that the fixed answers are the
        // last ones declared under that name.
        DeclararPesquisasRelatorioGerencial();
        // The customer look-up answers as the operator would choose customer 101.
        TPesquisasNomeadas::Catalogo().Declarar(
            QStringLiteral("RelatorioGerencial.Cliente"), [] { return Variant(QStringLiteral("101")); },
            [](const Variant &k) {
                // Turns a code into the name shown beside the edit. An unknown code such as 999
                // gives an empty string, and the screen is then expected to clear both edit and
                // label. A customer code used by a new case needs an entry here too.
                return k.AsString() == QLatin1String("101")   ? QStringLiteral("ALFA LTDA")
                       : k.AsString() == QLatin1String("103") ? QStringLiteral("CARLOS SILVA")
                       : k.AsString() == QLatin1String("31")  ? QStringLiteral("C1 LOJA SP")
                       : k.AsString() == QLatin1String("40")  ? QStringLiteral("CONSUMIDOR")
                                                              : QString();
            });
        // Kept before the replacement below, since TearDown has nothing else to restore from.
        FJanelas = TRel_Visualisador::Janelas();
        // Stands in for opening the viewer: it notes the caption and the module and shows nothing.
        // The lambda captures this fixture, so it must be removed before the fixture is destroyed.
        // The list of open captions is always empty, as if no report were open yet.
        TRel_Visualisador::SetJanelas({.Abrir = [this](const TVisualizacao &v) {
                                           FCaption = v.Nome;
                                           FModulo = v.DataModule;
                                       },
                                       .AbrirModal = {},
                                       .CaptionsAbertas = [] { return QStringList(); }});
        // Collects each message instead of showing it, so a refusal can't stop the run waiting for
        // an operator, and the texts can be compared later.
        TPortaMensagem::SetAvisar([this](const QString &t) { Erros << t; });
    }
    void TearDown() override
    {
        // The module goes first, while configuration and database still exist. FModulo is still
        // null here when the case previewed nothing.
        TRel_Visualisador::LiberarDataModule(FModulo);
        TRel_Visualisador::SetJanelas(FJanelas);
        // The catalogue outlives the case and still holds the fixed answers, so the standard
        // look-ups are declared over them.
        DeclararPesquisasRelatorioGerencial();
        TSysCfgGlobals::FINALIZAR();
        // Last, the reverse of SetUp, because the steps above may still need what the base set up.
        BaseTela::TearDown();
    }
    // Plays one case on a new form of type TTela and checks the outcome. pImagem names a picture
    // to save, or is null for none; each suite asks for one from a single case.
    template <class TTela>
    void Roteiro(const CasoFiltroTela &c, const char *pImagem)
    {
        auto *t = new TTela(nullptr);
        // Becomes null if the form is destroyed while the keys are played. The raw pointer t would
        // not show that, so lTela is tested before t is used again.
        QPointer<TTela> lTela(t);
        // A fixed size keeps the saved picture independent of the form's own default.
        t->resize(1000, 640);
        t->show();
        // Focus is only reported for the active window; without this the key steps and the focus
        // check could find no focused widget. The events processed next let showing and activation
        // take effect before the first key.
        QApplication::setActiveWindow(t);
        QApplication::processEvents();
        TocarPassos(t, c.tela.roteiro);
        // Lets work queued by the last key finish, so that the checks see the final state.
        QApplication::processEvents();
        ASSERT_TRUE(lTela);
        // Compares the whole list in order. A case that names no errors therefore demands that no
        // message at all appeared.
        EXPECT_EQ(Erros, c.tela.erros);
        // Tested only when the case names a control. If nothing has the focus the name compared is
        // empty, which reports a plain mismatch instead of using a null pointer.
        if (c.tela.foco)
            EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
                      QLatin1String(c.tela.foco));
        // Each pair is a control name and what it must show. A case can list a control twice, as
        // kVendas does with BtnEd_Empresa: once for its text "21" and once for being disabled.
        for (const auto &[lNome, lTexto] : c.tela.textos) {
            // The word template is required because the type of t depends on TTela. A name that
            // finds no widget is reported, and the loop goes on with the remaining pairs.
            auto *w = t->template findChild<QWidget *>(QLatin1String(lNome));
            if (!w)
                ADD_FAILURE() << lNome << ": não existe";
            else if (QLatin1String(lTexto) == QLatin1String("<desabilitado>"))
                EXPECT_FALSE(w->isEnabled()) << lNome;
            else
                EXPECT_EQ(TextoDoControle(w), QString::fromUtf8(lTexto)) << lNome;
        }
        if (c.preview) {
            EXPECT_EQ(FCaption, QString::fromUtf8(c.preview)) << FCaption.toStdString();
            // Fatal, unlike the caption check, because conferir is handed this pointer and reads
            // properties through it.
            ASSERT_NE(FModulo, nullptr);
            if (c.conferir)
                c.conferir(FModulo);
        } else {
            // A refused or merely edited screen must not have reached the viewer. This catches a
            // form that shows its error and still generates the report.
            EXPECT_EQ(FModulo, nullptr);
        }
        // Taken while the form still exists and after the keys, so the picture shows the state
        // just checked.
        if (pImagem)
            SalvarTela(t, QString::fromLatin1(pImagem));
        // The form goes before the module, which TearDown releases; the module must therefore not
        // belong to the form.
        delete t;
    }
    TRel_Visualisador::TJanelas FJanelas;
    QString FCaption;
    TComponent *FModulo = nullptr;
};

// Casts the module to the report class a case expects, which also checks that the screen chose the
// right one, say synthetic rather than analytic. It uses EXPECT because gtest's fatal macros work
// only in functions returning void.
template <class T>
T *Como(TComponent *m)
{
    auto *r = dynamic_cast<T *>(m);
    EXPECT_NE(r, nullptr);
    return r;
}

// Leaving an edit is what makes the screen resolve a typed code or check a date, so cases that
// depend on this end the step with Tab.
constexpr int Tab = Qt::Key_Tab;
// Presses the focused button, and also toggles a focused check box such as chk_Fiscal.
constexpr int Espaco = Qt::Key_Space;

// ---- "Relatório de Cliente" ---------------------------------------------------------------

const CasoFiltroTela kCliente[] = {
    {{.nome = "padroes_lista_todos_por_codigo",
      .roteiro = {{.foco = "Btn_Gerar", .tecla = Espaco}},
      .textos = {{"BtnEd_Empresa", "21"}, {"Lbl_Empresa", "E1 COMERCIO NORMAL"}, {"CmbBox_Status", "Todos"},
                 {"CmbBx_Pessoa", "Todos"}, {"CmbBox_Icms", "Todos"}, {"CmbBox_Tipo", "Analítico"}}},
     "Relatório: Analitico de Clientes",
     [](TComponent *m) {
         auto *a = Como<TDMRel_CadClienteAnalitico>(m);
         EXPECT_EQ(a->Status(), 3);
         EXPECT_EQ(a->Pessoa(), 2);
         EXPECT_EQ(a->RegApuracao(), 5);
         EXPECT_EQ(a->Icms(), 0);
         EXPECT_EQ(a->Ordem(), 0);
         EXPECT_EQ(a->Codigo(), 0);
         EXPECT_EQ(a->EmpresaID(), 21);
         // A date left blank arrives as 0.
         EXPECT_EQ(a->DataIni(), 0);
     }},
    {{.nome = "cliente_digitado_mostra_o_nome",
      .roteiro = {{.foco = "BtnEd_Cliente", .texto = "103", .tecla = Tab}},
      .textos = {{"BtnEd_Cliente", "103"}, {"Lbl_Cliente", "CARLOS SILVA"}}}},
    {{.nome = "codigo_sem_cliente_limpa_edit_e_nome",
      .roteiro = {{.foco = "BtnEd_Cliente", .texto = "999", .tecla = Tab}},
      .textos = {{"BtnEd_Cliente", ""}, {"Lbl_Cliente", ""}}}},
    {{.nome = "letras_nao_entram_no_codigo",
      .roteiro = {{.foco = "BtnEd_Cliente", .texto = "1a0b3"}},
      .textos = {{"BtnEd_Cliente", "103"}}}},
    {{.nome = "f5_abre_a_pesquisa",
      .roteiro = {{.foco = "BtnEd_Cliente", .tecla = Qt::Key_F5}},
      .textos = {{"BtnEd_Cliente", "101"}, {"Lbl_Cliente", "ALFA LTDA"}}}},
    {{.nome = "cidade_pelo_codigo_ibge_e_nome_ao_modulo",
      .roteiro = {{.foco = "DBBtnEd_Cidade", .texto = "3509502", .tecla = Tab}, {.foco = "Btn_Gerar", .tecla = Espaco}},
      .textos = {{"Lbl_Cidade", "CAMPINAS"}}},
     "Relatório: Analitico de Clientes",
     [](TComponent *m) { EXPECT_EQ(Como<TDMRel_CadClienteAnalitico>(m)->Cidade(), QStringLiteral("CAMPINAS")); }},
    {{.nome = "estado_desconhecido_limpa",
      .roteiro = {{.foco = "BtnEd_Estado", .texto = "99", .tecla = Tab}},
      .textos = {{"BtnEd_Estado", ""}, {"lbl_Estado", ""}}}},
    {{.nome = "data_impossivel_recusada_com_o_foco",
      .roteiro = {{.foco = "MkEd_DataIni", .texto = "31022026", .tecla = Tab}},
      .erros = {"Data invalida!"},
      .foco = "MkEd_DataIni"}},
    {{.nome = "filtros_digitados_chegam_ao_modulo",
      .roteiro = {{.foco = "BtnEd_Cliente", .texto = "103", .tecla = Tab},
                  {.foco = "Ed_Bairro", .texto = "centro"},
                  {.foco = "MkEd_DataIni", .texto = "01012026", .tecla = Tab},
                  {.foco = "MkEd_DataFim", .texto = "31012026", .tecla = Tab},
                  {.foco = "CmbBox_Ordem", .tecla = Qt::Key_Down},
                  {.foco = "CmbBox_Icms", .tecla = Qt::Key_Home},
                  {.foco = "Btn_Gerar", .tecla = Espaco}}},
     "Relatório: Analitico de Clientes",
     [](TComponent *m) {
         auto *a = Como<TDMRel_CadClienteAnalitico>(m);
         EXPECT_EQ(a->Codigo(), 103);
         // Typed as "centro": the district reaches the module in capitals.
         EXPECT_EQ(a->Bairro(), QStringLiteral("CENTRO"));
         // The digits 01012026 are read as day, month, year.
         EXPECT_EQ(a->DataIni(), EncodeDate(2026, 1, 1));
         EXPECT_EQ(a->DataFim(), EncodeDate(2026, 1, 31));
         EXPECT_EQ(a->Ordem(), 1);
         EXPECT_EQ(a->Icms(), 1);
     }},
    {{.nome = "sintetico_sem_icms_nem_bairro",
      .roteiro = {{.foco = "Ed_Bairro", .texto = "CENTRO"},
                  {.foco = "CmbBox_Tipo", .tecla = Qt::Key_Down},
                  {.foco = "Btn_Gerar", .tecla = Espaco}},
      .textos = {{"CmbBox_Icms", "<desabilitado>"}}},
     "Relatório: Sintético de Clientes",
     [](TComponent *m) {
         auto *s = Como<TDMRel_CadClienteSintetico>(m);
         // "CENTRO" was typed before the type was changed to synthetic, and must still not reach
         // this module. The ICMS box is disabled by the same change.
         EXPECT_EQ(s->Bairro(), QString());
         EXPECT_EQ(s->Status(), 3);
     }},
    {{.nome = "limpar_mantem_a_empresa",
      .roteiro = {{.foco = "BtnEd_Cliente", .texto = "103", .tecla = Tab},
                  {.foco = "Ed_Bairro", .texto = "CENTRO"},
                  {.foco = "CmbBox_Status", .tecla = Qt::Key_Home},
                  {.foco = "CmbBox_Tipo", .tecla = Qt::Key_Down},
                  {.foco = "Btn_Limpar", .tecla = Espaco}},
      .textos = {{"BtnEd_Empresa", "21"}, {"Lbl_Empresa", "E1 COMERCIO NORMAL"}, {"BtnEd_Cliente", ""},
                 {"Lbl_Cliente", ""}, {"Ed_Bairro", ""}, {"CmbBox_Status", "Todos"}, {"CmbBox_Tipo", "Analítico"}}}},
};

// Each screen has its own fixture class, so that its table and test body form a separate suite.
class TelaCliente : public TelasRelatorio, public testing::WithParamInterface<CasoFiltroTela> {};

TEST_P(TelaCliente, Roteiro)
{
    // Only the defaults case saves a picture. It has both a preview and a check, so the first
    // condition is false and the name decides. The name is wrapped in std::string because == on
    // two char pointers would compare addresses.
    Roteiro<TfRel_CadCliente>(GetParam(), GetParam().preview && !GetParam().conferir ? nullptr
                                           : std::string(GetParam().tela.nome) == "padroes_lista_todos_por_codigo"
                                               ? "fRel_CadCliente"
                                               : nullptr);
}

// The case name becomes part of the test name, so it must be unique within its table and use only
// ASCII letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, TelaCliente, testing::ValuesIn(kCliente),
                         [](const auto &info) { return std::string(info.param.tela.nome); });

// ---- "Relatório de Fornecedores" ----------------------------------------------------------

const CasoFiltroTela kFornecedor[] = {
    {{.nome = "padroes_sintetico_todos", .roteiro = {{.foco = "btnGerar", .tecla = Espaco}},
      .textos = {{"RzCmbBx_Status", "Todos"}, {"RgTipo", "Sintético"}}},
     "Relatório: Sintético de Fornecedor",
     [](TComponent *m) {
         auto *s = Como<TDMRel_CadFornecedorSintetico>(m);
         EXPECT_EQ(s->Status(), 0);
         EXPECT_EQ(s->Ordem(), 0);
     }},
    {{.nome = "analitico_ativos_por_descricao",
      .roteiro = {{.foco = "BtnEd_Fornecedor", .texto = "201", .tecla = Tab},
                  {.foco = "RgOrdem", .tecla = Qt::Key_Down},
                  {.foco = "RgTipo", .tecla = Qt::Key_Down},
                  {.foco = "RzCmbBx_Status", .tecla = Qt::Key_Home},
                  {.foco = "btnGerar", .tecla = Espaco}},
      .textos = {{"Lbl_Tipo", "FORNECEDOR UM"}}},
     "Relatório: Analitico de Fornecedores",
     [](TComponent *m) {
         auto *a = Como<TDMRel_CadFornecedorAnalitico>(m);
         // Home picks the first status entry and gives 1. One Down in each radio group moves the
         // order from 0 to 1 and the type from synthetic to analytic, which is why another module
         // class is expected.
         EXPECT_EQ(a->Status(), 1);
         EXPECT_EQ(a->Ordem(), 1);
         EXPECT_EQ(a->Codigo(), 201);
     }},
    {{.nome = "zero_limpa_edit_e_nome",
      .roteiro = {{.foco = "BtnEd_RamoAtividade", .texto = "0", .tecla = Tab}},
      .textos = {{"BtnEd_RamoAtividade", ""}, {"Lbl_RamoAtividade", ""}}}},
    {{.nome = "atividade_mostra_descricao",
      .roteiro = {{.foco = "BtnEd_RamoAtividade", .texto = "2", .tecla = Tab}},
      .textos = {{"Lbl_RamoAtividade", "BEBIDAS"}}}},
};

class TelaFornecedor : public TelasRelatorio, public testing::WithParamInterface<CasoFiltroTela> {};

TEST_P(TelaFornecedor, Roteiro)
{
    // The picture comes from a case that generates nothing, so it shows the activity description
    // "BEBIDAS" looked up for code 2.
    Roteiro<TfRel_CadFornecedor>(GetParam(), std::string(GetParam().tela.nome) == "atividade_mostra_descricao"
                                                  ? "fRel_CadFornecedor"
                                                  : nullptr);
}

INSTANTIATE_TEST_SUITE_P(Casos, TelaFornecedor, testing::ValuesIn(kFornecedor),
                         [](const auto &info) { return std::string(info.param.tela.nome); });

// ---- "Relatório Estoque - Preço por Tabela" -----------------------------------------------

const CasoFiltroTela kPreco[] = {
    {{.nome = "sem_tabela_recusado",
      .roteiro = {{.foco = "Btn_Gerar", .tecla = Espaco}},
      .erros = {"Selecione uma Tabela de Preço!"},
      .textos = {{"Lbl_EmpresaFantasia", "E1 LOJA"}}}},
    {{.nome = "sem_empresa_recusado",
      .roteiro = {{.foco = "BtnEd_Empresa", .texto = "\b\b", .tecla = Tab}, {.foco = "Btn_Gerar", .tecla = Espaco}},
      .erros = {"Selecione uma empresa!"}}},
    {{.nome = "sintetico_da_tabela",
      .roteiro = {{.foco = "BtnEd_Tabela1", .texto = "61", .tecla = Tab},
                  {.foco = "Ed_CodigoBarras", .texto = "7891000000028"},
                  {.foco = "Btn_Gerar", .tecla = Espaco}},
      .textos = {{"Lbl_Tabela1", "ATACADO"}}},
     "Relatório: cadastro produto - sintetico",
     [](TComponent *m) {
         auto *p = Como<TDMRel_EstoqueTabelaPreco>(m);
         EXPECT_EQ(p->EmpresaID(), 21);
         // The argument selects the first price table; its code 61 comes from BtnEd_Tabela1.
         EXPECT_EQ(p->Tabela(1), 61);
         EXPECT_EQ(p->Status(), 0);
         EXPECT_EQ(p->CodBarra(), QStringLiteral("7891000000028"));
     }},
    {{.nome = "analitico_todos_por_referencia",
      .roteiro = {{.foco = "BtnEd_Tabela1", .texto = "61", .tecla = Tab},
                  {.foco = "CmbBox_Modelo", .tecla = Qt::Key_Down},
                  {.foco = "CmbBox_Ordem", .tecla = Qt::Key_Down},
                  {.foco = "CmbBox_Ordem", .tecla = Qt::Key_Down},
                  {.foco = "CmbBox_Status", .tecla = Qt::Key_End},
                  {.foco = "Btn_Gerar", .tecla = Espaco}}},
     "Relatório: estoque - preco por tabela - analítico",
     [](TComponent *m) {
         // Synthetic and analytic share one module class here, so the cast can't tell them apart
         // and the caption does.
         auto *p = Como<TDMRel_EstoqueTabelaPreco>(m);
         // End selects the last status entry, which arrives as -1, while the untouched box gives 0
         // in the case above.
         EXPECT_EQ(p->Status(), -1);
         // Reached by two Down steps from the default order, so inserting an order in the list
         // would change the result.
         EXPECT_EQ(p->Ordem(), TOrd_Referencia);
     }},
};

// The refusal without a company types two backspaces, one for each digit of the default "21". A
// default code of another length would need a different script.
class TelaPreco : public TelasRelatorio, public testing::WithParamInterface<CasoFiltroTela> {};

TEST_P(TelaPreco, Roteiro)
{
    Roteiro<TfRel_EstoqueTabelaPreco>(GetParam(), std::string(GetParam().tela.nome) == "sintetico_da_tabela"
                                                       ? "fRel_EstoqueTabelaPreco"
                                                       : nullptr);
}

INSTANTIATE_TEST_SUITE_P(Casos, TelaPreco, testing::ValuesIn(kPreco),
                         [](const auto &info) { return std::string(info.param.tela.nome); });

// ---- "Produto C/ Imposto Para Venda" ------------------------------------------------------

const CasoFiltroTela kImposto[] = {
    {{.nome = "sem_tabela_recusado_com_o_foco",
      .roteiro = {{.foco = "Btn_Gerar", .tecla = Espaco}},
      .erros = {"Favor preencher o campo Tabela de Preço"},
      .foco = "BtnEd_TabelaPreco",
      .textos = {{"CmbBox_Finalidade", "Uso/Consumo"}, {"CmbBox_Status", "Ativo"}, {"CmbBox_Estoque", "Todos"}}}},
    {{.nome = "sem_cliente_vende_ao_consumidor",
      .roteiro = {{.foco = "BtnEd_TabelaPreco", .texto = "61", .tecla = Tab},
                  {.foco = "CmbBox_Estoque", .tecla = Qt::Key_Down},
                  {.foco = "Btn_Gerar", .tecla = Espaco}}},
     "Relatório: Produto C/ Imposto para Venda",
     [](TComponent *m) {
         auto *p = Como<TDMRel_ProdutoComImpostoVenda>(m);
         // No customer was typed, so the sale falls to record 40, the "CONSUMIDOR" inserted by
         // SetUp.
         EXPECT_EQ(p->ClienteID(), 40);
         EXPECT_EQ(p->EmpresaID(), 21);
         EXPECT_EQ(p->TabelaPrecoID(), 61);
         EXPECT_EQ(p->Estoque(), 1);
         // The untouched purpose box, "Uso/Consumo", arrives as 1, and the untouched status
         // "Ativo" as 0.
         EXPECT_EQ(p->Finalidade(), 1);
         EXPECT_EQ(p->Status(), 0);
     }},
    {{.nome = "pessoa_juridica_escolhe_a_finalidade",
      .roteiro = {{.foco = "BtnEd_Cliente", .texto = "31", .tecla = Tab}},
      .textos = {{"Lbl_Cliente", "C1 LOJA SP"}}}},
    {{.nome = "pessoa_fisica_fica_em_uso_e_consumo",
      .roteiro = {{.foco = "BtnEd_Cliente", .texto = "40", .tecla = Tab}},
      .textos = {{"CmbBox_Finalidade", "<desabilitado>"}}}},
    {{.nome = "subgrupo_sem_grupo_avisa",
      .roteiro = {{.foco = "BtnEd_SubGrupo", .tecla = Qt::Key_F5}},
      .erros = {"Primeiro selecione o Grupo!"},
      .foco = "BtnEd_Grupo"}},
    {{.nome = "produto_digitado_entra_na_lista",
      .roteiro = {{.foco = "BtnEd_TabelaPreco", .texto = "61", .tecla = Tab},
                  {.foco = "Ed_MultProduto", .texto = "103", .tecla = Qt::Key_Return},
                  {.foco = "Ed_MultProduto", .texto = "103", .tecla = Qt::Key_Return},
                  {.foco = "Btn_Gerar", .tecla = Espaco}}},
     "Relatório: Produto C/ Imposto para Venda",
     [](TComponent *m) { EXPECT_EQ(Como<TDMRel_ProdutoComImpostoVenda>(m)->ProdutoIDs(), (QList<qint32>{103})); }},
};

// Among its cases, product 103 is entered twice with Return and must be in the list once. Asking
// for a subgroup with no group chosen must give a message and move the focus to BtnEd_Grupo.
class TelaImposto : public TelasRelatorio, public testing::WithParamInterface<CasoFiltroTela> {};

TEST_P(TelaImposto, Roteiro)
{
    Roteiro<TfRel_ProdutoComImpostoVenda>(GetParam(), std::string(GetParam().tela.nome) == "pessoa_juridica_escolhe_a_finalidade"
                                                           ? "fRel_ProdutoComImpostoVenda"
                                                           : nullptr);
}

INSTANTIATE_TEST_SUITE_P(Casos, TelaImposto, testing::ValuesIn(kImposto),
                         [](const auto &info) { return std::string(info.param.tela.nome); });

// ---- "Relatorio - Geral de Vendas" --------------------------------------------------------

const char *const kResumido = "Relatório: Vendas Resumido";

// These cases count on the TelaVendas fixture: the company edit is disabled, and F5 on the state
// edit answers "RJ". Unlike a customer code, a refused state or city is not cleared: "XX" and
// "NARNIA" stay in their edits for correction.
const CasoFiltroTela kVendas[] = {
    {{.nome = "padroes_resumido_baixados_com_devolucao",
      .roteiro = {{.foco = "Btn_Gerar", .tecla = Espaco}},
      .textos = {{"BtnEd_Empresa", "21"}, {"BtnEd_Empresa", "<desabilitado>"}, {"Lbl_EmpresaRazao", "E1 LOJA"},
                 {"CmbBox_Tipo", "Resumido"}, {"CmbBox_Status", "Somente Baixados / Faturados"},
                 {"CmbBox_Devolucao", "Descontar o valor dos Pedidos de Devolução"}, {"CmbBox_ValorTotal", "Igual"},
                 {"CmbBox_DataTipo", "Data Emissão"}}},
     kResumido,
     [](TComponent *m) {
         auto *v = Como<TDMRel_Vendas>(m);
         EXPECT_EQ(v->Status(), RelSt_BaixadoFaturado);
         EXPECT_EQ(v->IncluirDevolucao(), TTrTp_PedidoDevVenda);
         EXPECT_EQ(v->Empresa(), 21);
         EXPECT_EQ(v->Origem(), 0);
         EXPECT_EQ(v->Ordem(), TpOrdData);
         EXPECT_EQ(v->FiltroValorPedido(), Igual);
         // The comparison box starts at "Igual", but with no amount typed the value stays empty.
         EXPECT_EQ(v->ValorPedido(), QString());
         EXPECT_EQ(v->DataIni(), 0);
         EXPECT_EQ(v->Cliente(), 0);
         // The statement the viewer runs: status 2 or 4, returns negative.
         const QString lSQL = v->Query()->SQL().Text();
         // Fragments are matched literally, so spaces and brackets count as part of the expected
         // statement. On failure the whole statement is printed.
         EXPECT_TRUE(lSQL.contains(QStringLiteral("(Ped.STATUS in (2,4))"))) << lSQL.toStdString();
         EXPECT_TRUE(lSQL.contains(QStringLiteral("(TpPed.TIPO in (0,2))")));
         EXPECT_TRUE(lSQL.contains(QStringLiteral("(Ped.FK_EMPRESA = 21)")));
     }},
    {{.nome = "ufs_e_cidades_viram_tags",
      .roteiro = {{.foco = "Ed_MultUF", .texto = "sp", .tecla = Qt::Key_Return},
                  {.foco = "Ed_MultUF", .texto = "SP", .tecla = Qt::Key_Return},
                  {.foco = "Ed_MultUF", .texto = "XX", .tecla = Qt::Key_Return},
                  {.foco = "Ed_MultCidade", .texto = "campinas", .tecla = Qt::Key_Return},
                  {.foco = "Ed_MultCidade", .texto = "NARNIA", .tecla = Qt::Key_Return},
                  {.foco = "Btn_Gerar", .tecla = Espaco}},
      .textos = {{"Ed_MultUF", "XX"}, {"Ed_MultCidade", "NARNIA"}}},
     kResumido,
     [](TComponent *m) {
         auto *v = Como<TDMRel_Vendas>(m);
         // "sp" and "SP" end as one entry in capitals, and the unknown "XX" is left out.
         EXPECT_EQ(v->UFs(), QStringList{QStringLiteral("SP")});
         // The city name is turned into the municipality code, not into the ID 10 of its row.
         EXPECT_EQ(v->Municipios(), QList<qint32>{3509502});
     }},
    {{.nome = "uf_pelo_seletor",
      .roteiro = {{.foco = "Ed_MultUF", .tecla = Qt::Key_F5}, {.foco = "Btn_Gerar", .tecla = Espaco}}},
     kResumido,
     [](TComponent *m) { EXPECT_EQ(Como<TDMRel_Vendas>(m)->UFs(), QStringList{QStringLiteral("RJ")}); }},
    {{.nome = "valor_so_digitos_e_uma_virgula",
      .roteiro = {{.foco = "CmbBox_ValorTotal", .tecla = Qt::Key_Down},
                  {.foco = "Ed_ValorTotal", .texto = "1a50,5,0"},
                  {.foco = "Btn_Gerar", .tecla = Espaco}},
      .textos = {{"Ed_ValorTotal", "150,50"}}},
     kResumido,
     [](TComponent *m) {
         auto *v = Como<TDMRel_Vendas>(m);
         // From "1a50,5,0" the letter is dropped, and so is the second comma, which leaves
         // "150,50".
         EXPECT_EQ(v->ValorPedido(), QStringLiteral("150,50"));
         EXPECT_EQ(v->FiltroValorPedido(), MenorOuIgual);
         // The statement needs a decimal point, so "150,50" must appear as 150.50. The operator <=
         // comes from one Down on the comparison box.
         EXPECT_TRUE(v->Query()->SQL().Text().contains(QStringLiteral("(PED.TOTAL_PEDIDO <= 150.50)")));
     }},
    {{.nome = "virgula_sozinha_ignorada",
      .roteiro = {{.foco = "Ed_ValorTotal", .texto = ","}, {.foco = "Btn_Gerar", .tecla = Espaco}}},
     kResumido, [](TComponent *m) { EXPECT_EQ(Como<TDMRel_Vendas>(m)->ValorPedido(), QString()); }},
    {{.nome = "periodo_de_saida_e_filtros_digitados",
      .roteiro = {{.foco = "BtnEd_Cliente", .texto = "103", .tecla = Tab},
                  {.foco = "Ed_Nro_Pedido", .texto = "a10"},
                  {.foco = "Ed_Seu_Nro_Pedido", .texto = "x-1"},
                  {.foco = "CmbBox_Status", .tecla = Qt::Key_Up},
                  {.foco = "CmbBox_Devolucao", .tecla = Qt::Key_End},
                  {.foco = "CmbBox_DataTipo", .tecla = Qt::Key_Down},
                  {.foco = "MkEd_DataIni", .texto = "01032026", .tecla = Tab},
                  {.foco = "MkEd_DataFim", .texto = "31032026", .tecla = Tab},
                  {.foco = "Btn_Gerar", .tecla = Espaco}},
      .textos = {{"Lbl_Cliente", "CARLOS SILVA"}}},
     kResumido,
     [](TComponent *m) {
         auto *v = Como<TDMRel_Vendas>(m);
         EXPECT_EQ(v->Cliente(), 103);
         // Order numbers keep letters and are put in capitals, unlike customer codes, which accept
         // digits only.
         EXPECT_EQ(v->NroPedido(), QStringLiteral("A10"));
         EXPECT_EQ(v->SeuNroPedido(), QStringLiteral("X-1"));
         EXPECT_EQ(v->Status(), RelSt_Todos);
         EXPECT_EQ(v->IncluirDevolucao(), TTrTp_DescontaTrocaDev);
         // One Down from the issue date. The choice holds because both dates were given; compare
         // the next case.
         EXPECT_EQ(v->DataTipo(), DtVd3_Saida);
         EXPECT_EQ(v->DataIni(), EncodeDate(2026, 3, 1));
         EXPECT_EQ(v->DataFim(), EncodeDate(2026, 3, 31));
     }},
    {{.nome = "uma_data_sem_periodo",
      .roteiro = {{.foco = "CmbBox_DataTipo", .tecla = Qt::Key_Down},
                  {.foco = "MkEd_DataIni", .texto = "01032026", .tecla = Tab},
                  {.foco = "Btn_Gerar", .tecla = Espaco}}},
     kResumido,
     [](TComponent *m) {
         auto *v = Como<TDMRel_Vendas>(m);
         EXPECT_EQ(v->DataIni(), 0);
         // With only the start date the period is dropped whole: the date becomes 0 and the date
         // type returns to issue, although the box had been moved to another type.
         EXPECT_EQ(v->DataTipo(), DtVd3_Emissao);
     }},
    {{.nome = "data_de_pagamento_recusada_tela_como_digitada",
      .roteiro = {{.foco = "CmbBox_DataTipo", .tecla = Qt::Key_End},
                  {.foco = "MkEd_DataIni", .texto = "01032026", .tecla = Tab},
                  {.foco = "MkEd_DataFim", .texto = "31032026", .tecla = Tab},
                  {.foco = "Btn_Gerar", .tecla = Espaco}},
      .erros = {"O tipo de período \"Data Pagamento  (Conta)\" não se aplica ao relatório \"VENDAS RESUMIDO\"."},
      .textos = {{"MkEd_DataIni", "01/03/2026"}, {"CmbBox_DataTipo", "Data Pagamento  (Conta)"}}}},
    {{.nome = "status_digitado_recusado",
      .roteiro = {{.foco = "CmbBox_Status", .texto = "X"}, {.foco = "Btn_Gerar", .tecla = Espaco}},
      .erros = {"Selecione um Status da lista!"},
      .foco = "CmbBox_Status"}},
    {{.nome = "usuario_desconhecido_limpa_edit_e_nome",
      .roteiro = {{.foco = "BtnEd_Usuario", .texto = "999", .tecla = Tab}},
      .textos = {{"BtnEd_Usuario", ""}, {"Lbl_Usuario", ""}}}},
    {{.nome = "data_impossivel_recusada_com_o_foco",
      .roteiro = {{.foco = "MkEd_DataFim", .texto = "31022026", .tecla = Tab}},
      .erros = {"Data invalida!"},
      .foco = "MkEd_DataFim"}},
};

class TelaVendas : public TelasRelatorio, public testing::WithParamInterface<CasoFiltroTela> {
protected:
    void SetUp() override
    {
        // Must run first: it creates the configuration and sets MultiEmpresa to true, which would
        // undo the change below if the order were reversed.
        TelasRelatorio::SetUp();
        if (HasFatalFailure())
            return;
        // One company: its edit is shut, holding the default one.
        GSysCfg()->Geral()->MultiEmpresa = false;
        // "RJ" is typed by no case, so finding it in the module proves that it came from the
        // look-up opened with F5.
        TPesquisasNomeadas::Catalogo().Declarar(QStringLiteral("RelatorioGerencial.UFSigla"),
                                                [] { return Variant(QStringLiteral("RJ")); });
    }
};

TEST_P(TelaVendas, Roteiro)
{
    // Saved from the tags case, so the picture also has the refused entries still in their edits.
    Roteiro<TfRel_VendasGeral>(GetParam(), std::string(GetParam().tela.nome) == "ufs_e_cidades_viram_tags"
                                                ? "TfRel_VendasGeral"
                                                : nullptr);
}

INSTANTIATE_TEST_SUITE_P(Casos, TelaVendas, testing::ValuesIn(kVendas),
                         [](const auto &info) { return std::string(info.param.tela.nome); });

// ---- "Relatorio de Vendas por Produto" ------------------------------------------------------

const char *const kProdutosVendidos = "Relatório: Produtos Vendidos";

// A lone comma as margin is refused with a message here, while the general sales screen ignores
// one typed as amount. Leaving the report type box puts the order back to "Quantidade", even after
// another was chosen.
const CasoFiltroTela kVendasProduto[] = {
    {{.nome = "padroes_pelas_notas_de_todos_os_tipos",
      .roteiro = {{.foco = "Btn_Consulta", .tecla = Espaco}},
      .textos = {{"BtnEd_Empresa", "21"}, {"BtnEd_Empresa", "<desabilitado>"}, {"Lbl_LkpEmpresa", "E1 COMERCIO NORMAL"},
                 {"CmbBox_TipoRelatorio", "Produtos Vendidos"}, {"CmbBox_Ordem", "Quantidade"},
                 {"CmbBox_Tipo", "Todos"}, {"NumEd_Limite", "0"}, {"CmbBox_TipoLucro", "Acima de"}}},
     kProdutosVendidos,
     [](TComponent *m) {
         auto *v = Como<TDMRel_ProdutoMaisVendidos>(m);
         EXPECT_TRUE(v->ProdutoComNota);
         EXPECT_EQ(v->EmpresaID, 21);
         EXPECT_EQ(v->Tipo, 4);
         EXPECT_EQ(v->Ordem, 0);
         EXPECT_EQ(v->RetornoNro, 0);
         EXPECT_EQ(v->DataIni, 0);
         const QString lSQL = v->Query()->SQL().Text();
         // With the fiscal box ticked, its starting state, the figures come from invoice items;
         // unticked, the next case expects PEDIDO_ITEM.
         EXPECT_TRUE(lSQL.contains(QStringLiteral("NOTA_FISCAL_ITEM"))) << lSQL.toStdString();
         // Limit 0 means no limit, so the line break follows "select " directly. A limit of 10
         // gives "select first 10" instead.
         EXPECT_TRUE(lSQL.startsWith(QStringLiteral("select \r")));
     }},
    {{.nome = "pedidos_com_limite_margem_e_periodo",
      .roteiro = {{.foco = "chk_Fiscal", .tecla = Espaco},
                  {.foco = "CmbBox_Ordem", .tecla = Qt::Key_Down},
                  {.foco = "CmbBox_Tipo", .tecla = Qt::Key_Home},
                  {.foco = "NumEd_Limite", .texto = "10"},
                  {.foco = "CmbBox_TipoLucro", .tecla = Qt::Key_Down},
                  {.foco = "Edt_Lucro", .texto = "12,5"},
                  {.foco = "MkEd_DtIni", .texto = "01052026", .tecla = Tab},
                  {.foco = "MkEd_DtFim", .texto = "31052026", .tecla = Tab},
                  {.foco = "Btn_Consulta", .tecla = Espaco}}},
     kProdutosVendidos,
     [](TComponent *m) {
         auto *v = Como<TDMRel_ProdutoMaisVendidos>(m);
         // A single Space on chk_Fiscal switched it off.
         EXPECT_FALSE(v->ProdutoComNota);
         EXPECT_EQ(v->Ordem, 1);
         EXPECT_EQ(v->Tipo, 0);
         EXPECT_EQ(v->RetornoNro, 10);
         EXPECT_EQ(v->TipoLucro, 1);
         EXPECT_EQ(v->DataIni, EncodeDate(2026, 5, 1));
         EXPECT_EQ(v->DataFim, EncodeDate(2026, 5, 31));
         const QString lSQL = v->Query()->SQL().Text();
         EXPECT_TRUE(lSQL.startsWith(QStringLiteral("select first 10\r"))) << lSQL.toStdString();
         EXPECT_TRUE(lSQL.contains(QStringLiteral("PEDIDO_ITEM")));
         // The typed "12,5" becomes 12.5 in the statement, and the < matches TipoLucro 1, one step
         // below "Acima de".
         EXPECT_TRUE(lSQL.contains(QStringLiteral(" < 12.5")));
         // One choice in the box can cover several stored types: Tipo 0 widens to 0, 13 and 14.
         EXPECT_TRUE(lSQL.contains(QStringLiteral("(PR.TIPO in (0, 13, 14))")));
         // The heading is put together from the filters: the limit 10, order 1 as "Valor Total",
         // and both dates. The repeated spaces belong to the expected text.
         EXPECT_EQ(v->Periodo(), QStringLiteral("Os 10 produtos mais vendidos, ordenados por Valor Total   De  "
                                                "01/05/2026 à 31/05/2026"));
     }},
    {{.nome = "sair_do_relatorio_volta_a_ordem_quantidade",
      .roteiro = {{.foco = "CmbBox_Ordem", .tecla = Qt::Key_End},
                  {.foco = "CmbBox_TipoRelatorio", .tecla = Tab}},
      .textos = {{"CmbBox_Ordem", "Quantidade"}}}},
    {{.nome = "uma_data_sem_periodo",
      .roteiro = {{.foco = "MkEd_DtIni", .texto = "01052026", .tecla = Tab}, {.foco = "Btn_Consulta", .tecla = Espaco}}},
     kProdutosVendidos, [](TComponent *m) { EXPECT_EQ(Como<TDMRel_ProdutoMaisVendidos>(m)->DataIni, 0); }},
    {{.nome = "margem_sem_numero_recusada",
      .roteiro = {{.foco = "Edt_Lucro", .texto = ","}, {.foco = "Btn_Consulta", .tecla = Espaco}},
      .erros = {"Margem de Lucro inválida: informe um número, como 12,5."}}},
    {{.nome = "data_impossivel_recusada_com_o_foco",
      .roteiro = {{.foco = "MkEd_DtIni", .texto = "31022026", .tecla = Tab}},
      .erros = {"Data invalida!"},
      .foco = "MkEd_DtIni"}},
};

class TelaVendasProduto : public TelasRelatorio, public testing::WithParamInterface<CasoFiltroTela> {
protected:
    void SetUp() override
    {
        TelasRelatorio::SetUp();
        if (HasFatalFailure())
            return;
        // Set after the base SetUp, which turns it on, and before Roteiro builds the form. The
        // defaults case expects the company edit disabled with 21 in it.
        GSysCfg()->Geral()->MultiEmpresa = false;
    }
};

TEST_P(TelaVendasProduto, Roteiro)
{
    // Saved from the case that fills the most filters, so the picture shows the screen with its
    // fields in use.
    Roteiro<TfRel_VendasProduto>(GetParam(), std::string(GetParam().tela.nome) == "pedidos_com_limite_margem_e_periodo"
                                                 ? "TfRel_VendasProduto"
                                                 : nullptr);
}

INSTANTIATE_TEST_SUITE_P(Casos, TelaVendasProduto, testing::ValuesIn(kVendasProduto),
                         [](const auto &info) { return std::string(info.param.tela.nome); });

}  // namespace
