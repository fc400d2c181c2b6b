/*
 * Opens a small form over a test database, lets T_ManipulaLayout apply the stored layout and then
 * edits the form with simulated mouse and key events. The usual path is Gravado to plant a layout,
 * Abrir to show the form and wait for the layout, EditarClick to start editing, and Gravar,
 * Cancelar or RestaurarPadrao to end it. Effects on the screen are read from the widgets, saved
 * results from the database table. Since a layout is applied once per form, a test that checks a
 * saved layout opens a second form.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGridLayout>
#include <QRegularExpression>
#include <QTest>

#include "BaseLogin.h"
#include "RzCtrls.h"
#include "RzDiversos.h"
#include "StdCtrls.h"
#include "TDadosGerais.h"
#include "TPZ_Geral.h"
#include "layoutcampos/forms/ifOtr_ManipulaLayoutBotoes.h"
#include "layoutcampos/forms/RegistrarFormulariosLayoutCampos.h"
#include "layoutcampos/forms/ifOtr_ManipulaLayoutRemovidos.h"
#include "layoutcampos/forms/uT_ManipulaLayout.h"
#include "login/bPZ_ControleUsuario.h"
#include "uT_ModulosSistema.h"
#include "uT_TipoComumException.h"

// A small screen laid out by Qt layouts, its stored layout applied when it
// opens, and its editing mode driven with the mouse as an operator does.

namespace {

// Holds several kinds of control whose initial values are applied in different ways, all placed by
// one grid. The two counters tell whether the controls' own handlers ran.
class TfTst_Campos : public TForm {
public:
    explicit TfTst_Campos(TComponent *AOwner) : TForm(AOwner)
    {
        auto *g = new QGridLayout(this);
        // A stored element finds its control through NOME, so the names given here are the ones
        // used in the JSON of the tests.
        const auto Nomear = [](TComponent *c, const char *n) { c->SetName(QLatin1String(n)); };
        Lbl_Nome = new TLabel(this);
        Nomear(Lbl_Nome, "Lbl_Nome");
        Lbl_Nome->SetCaption(QStringLiteral("Nome:"));
        Ed_Nome = new TEdit(this);
        Nomear(Ed_Nome, "Ed_Nome");
        Ed_Data = new TRzMaskEdit(this);
        Nomear(Ed_Data, "Ed_Data");
        // Counts exits, because applying an initial date is expected to run the field's own exit
        // handler once.
        Ed_Data->OnExit = [this](QObject *) { ++SaidasData; };
        Ed_Qtde = new TRzSpinEdit(this);
        Nomear(Ed_Qtde, "Ed_Qtde");
        // 3 is the value that must survive an initial value that is no number.
        Ed_Qtde->SetValue(3);
        Chk_Grupo = new TRzCheckGroup(this);
        Nomear(Chk_Grupo, "Chk_Grupo");
        for (const char *s : {"Um", "Dois", "Três"})
            Chk_Grupo->AddItem(QString::fromUtf8(s));
        // Item 1 starts checked, so a list such as "0, 2" has something to clear and a list that
        // is refused has something to leave alone.
        Chk_Grupo->SetItemChecked(1, true);
        Cmb_Tipo = new TComboBox(this);
        Nomear(Cmb_Tipo, "Cmb_Tipo");
        Cmb_Tipo->addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        Btn_Ok = new TButton(this);
        Nomear(Btn_Ok, "Btn_Ok");
        Btn_Ok->SetCaption(QStringLiteral("Ok"));
        Btn_Ok->OnClick = [this](QObject *) { ++Cliques; };
        Lbl_Fora = new TLabel(this);
        Nomear(Lbl_Fora, "Lbl_Fora");
        Lbl_Fora->SetCaption(QStringLiteral("fora"));
        // This tag keeps the label out of the layout object's records, although it sits in the
        // same grid as the others.
        Lbl_Fora->SetTag(-888);
        g->addWidget(Lbl_Nome, 0, 0);
        g->addWidget(Ed_Nome, 0, 1);
        g->addWidget(Ed_Data, 1, 1);
        g->addWidget(Ed_Qtde, 2, 1);
        g->addWidget(Chk_Grupo, 3, 1);
        g->addWidget(Cmb_Tipo, 4, 1);
        g->addWidget(Btn_Ok, 5, 1);
        g->addWidget(Lbl_Fora, 6, 1);
        // The empty row 7 takes the spare height, which leaves room below the fields to drag them
        // into.
        g->setRowStretch(7, 1);
        resize(420, 400);
    }
    TLabel *Lbl_Nome, *Lbl_Fora;
    TEdit *Ed_Nome;
    TRzMaskEdit *Ed_Data;
    TRzSpinEdit *Ed_Qtde;
    TRzCheckGroup *Chk_Grupo;
    TComboBox *Cmb_Tipo;
    TButton *Btn_Ok;
    int SaidasData = 0;
    int Cliques = 0;
};

// "FS_" and the class name, as Identificador builds it. If the class is renamed, this must follow,
// or the planted layouts are no longer found.
const QString kId = QStringLiteral("FS_TfTst_Campos");

// Returns the message of the Exception thrown, or a marker when none came, so a missing refusal
// shows up as a plain text difference. Exceptions of other types pass through.
QString Mensagem(const std::function<void()> &pAcao)
{
    try {
        pAcao();
    } catch (const Exception &e) {
        return e.Message();
    }
    return QStringLiteral("<sem erro>");
}

class ManipulaLayout : public BaseLogin {
protected:
    void SetUp() override
    {
        BaseLogin::SetUp();
        // A fatal failure inside the base SetUp leaves just that function, so it has to be asked
        // about here before its data is used.
        if (HasFatalFailure())
            return;
        // The rights are read against the module table the login fills.
        ASSERT_TRUE(TPZ_ControleUsuario::RegistrarModulos(nullptr, ModulosSistema()));
        // This user may edit layouts. The test of the refusal puts another user's ID here, made
        // without the last argument.
        DadosGerais->UsuarioAtual()->ID = NovoUsuario(QStringLiteral("GERENTE"), QStringLiteral("GEREN1"), 1);
        // The flag belongs to the whole program, so one left set by an earlier test would carry
        // over into this one.
        TPZ_Geral::SetManipulandoCampos(false);
    }
    void TearDown() override
    {
        // The form and its layout object go first, while what the base class set up still exists.
        // Deleting null does nothing, so a test that deletes F itself must set it to null.
        delete F;
        BaseLogin::TearDown();
    }
    // Plants a layout for the test form. Call it before Abrir, because the stored layout is
    // applied once, as the form opens.
    void Gravado(const char *pJson)
    {
        FBase->ExecuteSQL(nullptr, QStringLiteral("insert into SYS_MANIPULA_CAMPOS (ID, IDENTIFICADOR_FORM, SCHEMAS) "
                                                  "values (gen_id(GEN_SYS_MANIPULA_CAMPOS, 1), ?, ?)"),
                          {Variant(kId), Variant(QString::fromUtf8(pJson))});
    }
    // The screen opened, its layout object made and applied as on a real opening.
    T_ManipulaLayout *Abrir()
    {
        F = new TfTst_Campos(nullptr);
        // Made before the form is shown, since showing it is what sets off the applying of the
        // layout.
        T_ManipulaLayout *m = T_ManipulaLayout::DoFormulario(F);
        F->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(F));
        // Runs what showing the form has posted, so that the layout is in place before
        // Inicializado is asked.
        QApplication::processEvents();
        EXPECT_TRUE(m->Inicializado());
        return m;
    }
    QString Armazenado()
    {
        return Valor(QStringLiteral("select SCHEMAS from SYS_MANIPULA_CAMPOS where IDENTIFICADOR_FORM = '%1'").arg(kId))
            .AsString();
    }
    // Positions are relative to w, and it is their difference that counts: from (2, 2) to (12, 2)
    // is a drag of ten pixels to the right.
    static void Arrastar(QWidget *w, QPoint pDe, QPoint pPara)
    {
        QTest::mousePress(w, Qt::LeftButton, {}, pDe);
        QTest::mouseMove(w, pPara);
        QTest::mouseRelease(w, Qt::LeftButton, {}, pPara);
    }
    // A key as the operator gives it: to the focused control of the window in front.
    static void Teclar(QWidget *pJanela, Qt::Key pTecla)
    {
        QApplication::setActiveWindow(pJanela);
        // A window that has no focused widget yet gets the next one in its focus chain focused; if
        // there is still none, the key goes to the window itself.
        if (!pJanela->focusWidget())
            pJanela->nextInFocusChain()->setFocus();
        QWidget *f = pJanela->focusWidget();
        QTest::keyClick(f ? f : pJanela, pTecla);
        QApplication::processEvents();
    }
    TfTst_Campos *F = nullptr;
};

// A layout text and the checks to make on the form after opening with it.
struct CasoAplicar {
    const char *nome;
    const char *json;
    std::function<void(TfTst_Campos &)> conferir;
};

}  // namespace

// The parameter interface is added here and not in ManipulaLayout, whose other tests are plain
// TEST_F and have no parameter.
class AplicarLayout : public ManipulaLayout, public testing::WithParamInterface<CasoAplicar> {};

TEST_P(AplicarLayout, AoAbrirATela)
{
    Gravado(GetParam().json);
    Abrir();
    GetParam().conferir(*F);
}

// "[DATA] - 30" means thirty days before today. For the check group, "0, 2" lists the items to
// check and clears the others, here item 1. The combo's "2" counts from zero and picks the third
// entry. A list is applied whole or not at all: with "0, x" item 0 stays unchecked and item 1
// stays checked, and the rows after a bad one still apply.
const CasoAplicar kAplicar[] = {
    {"data_trinta_dias_antes", R"([{"NOME": "Ed_Data", "DEFAULT_VALUE": "[DATA] - 30"}])",
     [](TfTst_Campos &f) {
         EXPECT_EQ(f.Ed_Data->Text(), QDate::currentDate().addDays(-30).toString(QStringLiteral("dd/MM/yyyy")));
         EXPECT_EQ(f.SaidasData, 1);
     }},
    {"grupo_marca_zero_e_dois", R"([{"NOME": "Chk_Grupo", "DEFAULT_VALUE": "0, 2"}])",
     [](TfTst_Campos &f) {
         EXPECT_TRUE(f.Chk_Grupo->ItemChecked(0));
         EXPECT_FALSE(f.Chk_Grupo->ItemChecked(1));
         EXPECT_TRUE(f.Chk_Grupo->ItemChecked(2));
     }},
    {"combo_pelo_indice", R"([{"NOME": "Cmb_Tipo", "DEFAULT_VALUE": "2"}])",
     [](TfTst_Campos &f) { EXPECT_EQ(f.Cmb_Tipo->currentIndex(), 2); }},
    {"ordem_de_tab_troca_dois_campos", R"([{"NOME": "Ed_Nome", "TABORDER": 1}, {"NOME": "Ed_Data", "TABORDER": 0}])",
     [](TfTst_Campos &f) {
         EXPECT_EQ(T_ManipulaLayout::TabOrder(f.Ed_Data), 0);
         EXPECT_EQ(T_ManipulaLayout::TabOrder(f.Ed_Nome), 1);
     }},
    {"posicao_tamanho_e_oculto",
     R"([{"NOME": "Ed_Nome", "LEFT": 200, "TOP": 300, "WIDTH": 90, "HEIGHT": 30},
         {"NOME": "Lbl_Nome", "VISIBLE": false}, {"NOME": "Btn_Ok", "ENABLED": false}])",
     [](TfTst_Campos &f) {
         EXPECT_EQ(f.Ed_Nome->geometry(), QRect(200, 300, 90, 30));
         EXPECT_TRUE(f.Lbl_Nome->isHidden());
         EXPECT_FALSE(f.Btn_Ok->isEnabled());
     }},
    // An element without VISIBLE keeps the control's own visibility.
    {"sem_visible_mantem_visibilidade", R"([{"NOME": "Lbl_Nome", "LEFT": 3}])",
     [](TfTst_Campos &f) { EXPECT_FALSE(f.Lbl_Nome->isHidden()); }},
    // Rows naming a control the screen lacks, or holding what does not parse, are skipped.
    {"linhas_ruins_puladas_resto_aplica",
     R"([{"NOME": "Ed_Sumiu", "LEFT": 1}, 7, {"NOME": "Ed_Qtde", "DEFAULT_VALUE": "muitos"},
         {"NOME": "Chk_Grupo", "DEFAULT_VALUE": "0, x"}, {"NOME": "Ed_Data", "DEFAULT_VALUE": "[DATA]+x"},
         {"NOME": "Cmb_Tipo", "DEFAULT_VALUE": "1"}])",
     [](TfTst_Campos &f) {
         EXPECT_EQ(f.Ed_Qtde->Value(), 3);
         EXPECT_TRUE(f.Chk_Grupo->ItemChecked(1));
         EXPECT_FALSE(f.Chk_Grupo->ItemChecked(0));
         EXPECT_EQ(f.Ed_Data->Text(), QString());
         EXPECT_EQ(f.Cmb_Tipo->currentIndex(), 1);
     }},
};
INSTANTIATE_TEST_SUITE_P(Casos, AplicarLayout, testing::ValuesIn(kAplicar),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(ManipulaLayout, TelaSemLayoutNaoCriaObjetoNemMudaNada)
{
    F = new TfTst_Campos(nullptr);
    // With this hook empty, the interface setup applies no layout, and the object made below is
    // the test's own.
    TPZ_Interface::EtapasSetup().AplicarLayoutCampos = {};
    F->show();
    // Taken after the form is shown, when the grid has given the fields their places.
    const QRect g = F->Ed_Nome->geometry();
    T_ManipulaLayout *m = T_ManipulaLayout::DoFormulario(F);
    QApplication::processEvents();
    // Called directly because the form was already visible before its layout object existed.
    m->Resetar();
    EXPECT_EQ(m->Documento(), TLayoutJson::array());
    EXPECT_EQ(F->Ed_Nome->geometry(), g);
}

// A stored true does not override the program: the layout may hide or disable a field, but a field
// already hidden or disabled stays so.
TEST_F(ManipulaLayout, ControlesOcultosOuDesabilitadosPeloProgramaContinuamAssim)
{
    Gravado(R"([{"NOME": "Ed_Nome", "VISIBLE": true}, {"NOME": "Ed_Data", "ENABLED": true}])");
    F = new TfTst_Campos(nullptr);
    // Both states are set before the layout object is made, so they are in place when the layout
    // is applied.
    F->Ed_Nome->hide();
    F->Ed_Data->setEnabled(false);
    T_ManipulaLayout *m = T_ManipulaLayout::DoFormulario(F);
    F->show();
    QApplication::processEvents();
    ASSERT_TRUE(m->Inicializado());
    EXPECT_TRUE(F->Ed_Nome->isHidden());
    EXPECT_FALSE(F->Ed_Data->isEnabled());
}

TEST_F(ManipulaLayout, SemPermissaoRecusaEdicao)
{
    const int u = NovoUsuario(QStringLiteral("OPERADOR"), QStringLiteral("OPERA1"));
    DadosGerais->UsuarioAtual()->ID = u;
    T_ManipulaLayout *m = Abrir();
    const QRect g = F->Ed_Nome->geometry();
    // The refusal must come before any field is touched, hence the checks that the flag, the
    // read-only state and the bounds are as they were.
    EXPECT_EQ(Mensagem([&] { m->EditarClick(); }), QStringLiteral("Usuário sem permissão!"));
    EXPECT_FALSE(TPZ_Geral::ManipulandoCampos());
    EXPECT_FALSE(F->Ed_Nome->isReadOnly());
    EXPECT_EQ(F->Ed_Nome->geometry(), g);
}

TEST_F(ManipulaLayout, AlcaEsquerdaDezPixelsMoveABordaEEstreita)
{
    T_ManipulaLayout *m = Abrir();
    m->EditarClick();
    ASSERT_TRUE(TPZ_Geral::ManipulandoCampos());
    QTest::mouseClick(F->Ed_Nome, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(m->Selecionado(), F->Ed_Nome);
    EXPECT_EQ(m->EditModal()->windowTitle(), QStringLiteral("Edição - Ed_Nome"));
    const QRect g = F->Ed_Nome->geometry();
    QWidget *lEsquerda = m->Alca(0);
    ASSERT_TRUE(lEsquerda->isVisible());
    // The handle stands nine pixels left of the field, near half its height. With a height of 22
    // that is 11 below the top; with 23, 23 / 2 gives 11 and the remainder 23 % 4 = 3 adds one, so
    // 12.
    EXPECT_EQ(lEsquerda->pos(), QPoint(g.left() - 9, g.top() + g.height() / 2 + (g.height() % 4 == 3 ? 1 : 0)));
    Arrastar(lEsquerda, QPoint(2, 2), QPoint(12, 2));
    // The right edge must not move, so what the left edge gains the width loses. A field at 100
    // with width 200 becomes 110 and 190, and its right() is 299 both times.
    EXPECT_EQ(F->Ed_Nome->geometry().left(), g.left() + 10);
    EXPECT_EQ(F->Ed_Nome->geometry().width(), g.width() - 10);
    EXPECT_EQ(F->Ed_Nome->geometry().right(), g.right());
    EXPECT_TRUE(m->Registro(F->Ed_Nome)->Modificado);
}

TEST_F(ManipulaLayout, ArrastarParaAntesDaBordaParaEmUm)
{
    T_ManipulaLayout *m = Abrir();
    m->EditarClick();
    const QRect g = F->Btn_Ok->geometry();
    // The drag goes 2000 pixels left and 20 down. The left coordinate stops at 1 instead of
    // turning negative, while the top follows the full 20.
    Arrastar(F->Btn_Ok, QPoint(5, 5), QPoint(5 - 2000, 5 + 20));
    EXPECT_EQ(F->Btn_Ok->geometry().topLeft(), QPoint(1, g.top() + 20));
    EXPECT_EQ(F->Cliques, 0) << "a click while editing does nothing";
    m->Cancelar();
    QApplication::processEvents();
    QTest::mouseClick(F->Btn_Ok, Qt::LeftButton);
    EXPECT_EQ(F->Cliques, 1) << "the button's own handler runs again";
    // A label's own mouse handler keeps running once the layout watches it.
    int lRotulo = 0;
    F->Lbl_Nome->OnClick = [&lRotulo](QObject *) { ++lRotulo; };
    QTest::mouseClick(F->Lbl_Nome, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(lRotulo, 1);
}

TEST_F(ManipulaLayout, CancelarDevolveTodosOsCampos)
{
    T_ManipulaLayout *m = Abrir();
    // The two fields start in the states that editing reverses: a writable edit becomes read-only
    // and a disabled button becomes enabled. Cancelling has to bring back these states, not
    // defaults.
    F->Ed_Data->setReadOnly(false);
    F->Btn_Ok->setEnabled(false);
    QApplication::processEvents();
    QHash<QWidget *, QRect> lAntes;
    for (QWidget *w : {static_cast<QWidget *>(F->Ed_Nome), static_cast<QWidget *>(F->Ed_Data),
                       static_cast<QWidget *>(F->Btn_Ok), static_cast<QWidget *>(F->Lbl_Nome)})
        lAntes.insert(w, w->geometry());
    m->EditarClick();
    EXPECT_TRUE(F->Ed_Data->isReadOnly());
    EXPECT_TRUE(F->Btn_Ok->isEnabled()) << "every field can be picked while editing";
    Arrastar(F->Ed_Nome, QPoint(5, 5), QPoint(40, 30));
    QTest::mouseClick(F->Ed_Data, Qt::LeftButton, {}, QPoint(3, 3));
    // Handle 1 is the right one, so this widens Ed_Data by thirty pixels.
    Arrastar(m->Alca(1), QPoint(1, 1), QPoint(31, 1));
    // Clicking selects the field that Remover then acts on.
    QTest::mouseClick(F->Lbl_Nome, Qt::LeftButton, {}, QPoint(2, 2));
    m->Remover();
    EXPECT_TRUE(F->Lbl_Nome->isHidden());
    QTest::mouseClick(F->Btn_Ok, Qt::LeftButton, {}, QPoint(2, 2));
    // The box is set from code, so AplicarEnabled is called by hand to carry its state over to the
    // selected field.
    m->EditModal()->setChecked(false);
    m->AplicarEnabled();
    // Cancels with Escape on the toolbar, not by a direct call, so the link from the toolbar to
    // the layout object is covered too.
    Teclar(m->EditModal(), Qt::Key_Escape);
    EXPECT_FALSE(TPZ_Geral::ManipulandoCampos());
    // Fields that return to the grid get their place in a layout pass that Qt posts as an event,
    // so the queue must run before the bounds are compared.
    QApplication::processEvents();
    for (auto i = lAntes.cbegin(); i != lAntes.cend(); ++i)
        EXPECT_EQ(i.key()->geometry(), i.value()) << i.key()->objectName().toStdString();
    EXPECT_FALSE(F->Lbl_Nome->isHidden());
    EXPECT_FALSE(F->Ed_Data->isReadOnly());
    EXPECT_FALSE(F->Btn_Ok->isEnabled());
    EXPECT_TRUE(m->ListaInvisivel().isEmpty());
    // Nothing was planted and cancelling saves nothing, so there is no row to read.
    EXPECT_EQ(Armazenado(), QString());
}

TEST_F(ManipulaLayout, GravarEscreveSoOAlteradoEOQueJaEstava)
{
    // The combo is not edited in this test, so its element, with the unknown key COR, must come
    // through the save unchanged.
    Gravado(R"([{"COR": "azul", "NOME": "Cmb_Tipo", "LEFT": 1, "TOP": 1, "WIDTH": 80, "HEIGHT": 22}])");
    T_ManipulaLayout *m = Abrir();
    F->Ed_Nome->setEnabled(false);  // as a screen in view mode keeps its fields
    m->EditarClick();
    Arrastar(F->Ed_Nome, QPoint(5, 5), QPoint(25, 45));
    // Kept for three later comparisons: the stored numbers, this form after saving, and a new form
    // that applies them.
    const QRect lMovido = F->Ed_Nome->geometry();
    QTest::mouseClick(F->Ed_Qtde, Qt::LeftButton, {}, QPoint(3, 3));
    // AplicarValorInicial is not called here, yet the text must have reached the field's record by
    // the time Gravar writes.
    m->EditModal()->setValorInicial(QStringLiteral("[DATA] + 2"));
    m->EditModal()->setChecked(false);
    m->AplicarEnabled();
    QTest::mouseClick(F->Lbl_Nome, Qt::LeftButton, {}, QPoint(2, 2));
    m->Remover();
    m->Gravar();
    EXPECT_FALSE(TPZ_Geral::ManipulandoCampos());
    EXPECT_FALSE(m->EditModal()->isVisible());
    // Parsed from the table and not taken from Documento(), so the check covers what was really
    // written.
    const TLayoutJson d = TLayoutCamposDocumento::Analisar(Armazenado());
    QStringList lNomes;
    for (const auto &e : d)
        lNomes << QString::fromStdString(e["NOME"].get<std::string>());
    // The stored element first, then the changed fields in the screen's order.
    EXPECT_EQ(lNomes, (QStringList{"Cmb_Tipo", "Lbl_Nome", "Ed_Nome", "Ed_Qtde"}));
    EXPECT_EQ(d[0].begin().key(), "COR") << "the stored element keeps its keys and their order";
    const auto &lLbl = d[1], &lNome = d[2], &lQtde = d[3];
    EXPECT_EQ(lNome["LEFT"], lMovido.left());
    EXPECT_EQ(lNome["TOP"], lMovido.top());
    EXPECT_EQ(lQtde["DEFAULT_VALUE"], "[DATA] + 2") << "stored as typed";
    EXPECT_EQ(lQtde["ENABLED"], false);
    EXPECT_TRUE(F->Ed_Qtde->isEnabled()) << "switched off only when next applied";
    EXPECT_EQ(lLbl["VISIBLE"], false);
    EXPECT_FALSE(lLbl.contains("TABORDER")) << "a label has no tab order";
    EXPECT_TRUE(lNome.contains("TABORDER"));
    EXPECT_EQ(lNome["ENABLED"], true) << "disabled by the screen, not switched off by the operator";
    EXPECT_FALSE(F->Ed_Nome->isEnabled()) << "and given back its state";
    // The keys are gathered by iterator to check their order as well as their presence. An element
    // made new by the save gets these nine.
    std::vector<std::string> lChaves;
    for (auto i = lNome.begin(); i != lNome.end(); ++i)
        lChaves.push_back(i.key());
    EXPECT_EQ(lChaves, (std::vector<std::string>{"NOME", "WIDTH", "HEIGHT", "TOP", "LEFT", "VISIBLE", "DEFAULT_VALUE",
                                                 "ENABLED", "TABORDER"}));
    EXPECT_EQ(F->Ed_Nome->geometry(), lMovido) << "the edited screen keeps what was saved";

    // Another screen opened later in this run finds the layout just saved.
    delete F;
    F = nullptr;
    Abrir();
    // The old form had disabled this field itself, which was not stored as switched off, so a new
    // form shows it enabled.
    EXPECT_TRUE(F->Ed_Nome->isEnabled());
    EXPECT_EQ(F->Ed_Nome->geometry(), lMovido);
    EXPECT_TRUE(F->Lbl_Nome->isHidden());
    EXPECT_FALSE(F->Ed_Qtde->isEnabled());
    EXPECT_EQ(F->Ed_Qtde->Value(), 3) << "a date is no number: the spin edit keeps its value";
}

TEST_F(ManipulaLayout, CamposObrigatoriosNaoSaemNemDesligam)
{
    T_ManipulaLayout *m = Abrir();
    m->SetListaObrigatorios({QStringLiteral("Ed_Nome")});
    m->EditarClick();
    QTest::mouseClick(F->Ed_Nome, Qt::LeftButton, {}, QPoint(3, 3));
    // For a required field both Remover and AplicarEnabled do nothing, and neither raises an
    // exception. The field stays visible and its record keeps NewEnabled true.
    m->Remover();
    m->EditModal()->setChecked(false);
    m->AplicarEnabled();
    EXPECT_FALSE(F->Ed_Nome->isHidden());
    EXPECT_TRUE(m->Registro(F->Ed_Nome)->NewEnabled);
    EXPECT_EQ(m->Registro(F->Lbl_Fora), nullptr) << "tag -888 keeps a control out";
    m->Cancelar();
}

TEST_F(ManipulaLayout, FecharATelaEncerraAEdicao)
{
    T_ManipulaLayout *m = Abrir();
    m->EditarClick();
    Arrastar(F->Ed_Nome, QPoint(5, 5), QPoint(25, 45));
    // Closing ends the editing but does not destroy the form, so editing can be opened on it again
    // for the second half, where the form is deleted in the middle of it.
    F->close();
    QApplication::processEvents();
    EXPECT_FALSE(TPZ_Geral::ManipulandoCampos());
    EXPECT_FALSE(m->Editando());
    m->EditarClick();
    ASSERT_TRUE(TPZ_Geral::ManipulandoCampos());
    // The layout object is owned by the form and goes with it, so m must not be used from here on;
    // the program-wide flag is what can still be checked.
    delete F;
    F = nullptr;
    EXPECT_FALSE(TPZ_Geral::ManipulandoCampos()) << "nor does a destroyed screen leave it set";
}

TEST_F(ManipulaLayout, RemovidoVoltaPelaListaDeRemovidos)
{
    T_ManipulaLayout *m = Abrir();
    m->EditarClick();
    // The order of removal matters here, because the list shows the fields in this order and a row
    // is then picked by position.
    for (QWidget *w : {static_cast<QWidget *>(F->Lbl_Nome), static_cast<QWidget *>(F->Ed_Nome),
                       static_cast<QWidget *>(F->Btn_Ok)}) {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, 2));
        m->Remover();
    }
    m->ListarRemovidos();
    TfOtr_ManipulaLayoutRemovidos *r = m->ListaRemoveForm();
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->isVisible());
    EXPECT_EQ(r->ListaComponentes().size(), 3);
    QApplication::setActiveWindow(r);
    r->Grade()->setFocus();
    // Down moves from the first row, Lbl_Nome, to the second, Ed_Nome, and Return brings that one
    // back.
    Teclar(r, Qt::Key_Down);
    Teclar(r, Qt::Key_Return);
    EXPECT_FALSE(F->Ed_Nome->isHidden());
    // The dialog's list and the layout object's own list must both lose the field, each going from
    // three to two.
    EXPECT_EQ(r->ListaComponentes().size(), 2);
    EXPECT_EQ(m->ListaInvisivel().size(), 2);
    m->Cancelar();
}

TEST_F(ManipulaLayout, LinhasQueNaoSeAplicamFicamAoGravar)
{
    Gravado(R"([{"NOME": "Ed_Sumiu", "LEFT": 1}, 7, {"NOME": "Ed_Qtde", "DEFAULT_VALUE": "muitos"}])");
    T_ManipulaLayout *m = Abrir();
    m->EditarClick();
    // Moves the button by ten pixels each way, so that the save has one changed field to add.
    Arrastar(F->Btn_Ok, QPoint(3, 3), QPoint(13, 13));
    m->Gravar();
    const TLayoutJson d = TLayoutCamposDocumento::Analisar(Armazenado());
    // The three planted rows stay in their places, even the bare number and the row for a control
    // the form lacks, and the moved button is added at the end: 3 + 1 = 4.
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[0], TLayoutJson({{"NOME", "Ed_Sumiu"}, {"LEFT", 1}}));
    EXPECT_EQ(d[1], 7);
    EXPECT_EQ(d[2]["DEFAULT_VALUE"], "muitos");
    EXPECT_EQ(d[3]["NOME"], "Btn_Ok");
}

TEST_F(ManipulaLayout, RestaurarPadraoApagaAvisaEVoltaAoQueEra)
{
    Gravado(R"([{"NOME": "Ed_Nome", "LEFT": 200, "TOP": 300, "WIDTH": 90, "HEIGHT": 30}])");
    T_ManipulaLayout *m = Abrir();
    m->EditarClick();
    Arrastar(F->Ed_Nome, QPoint(3, 3), QPoint(23, 13));
    QStringList lAvisos;
    // The answer must be ready before the call, since RestaurarPadrao shows a message that waits
    // to be closed. It notes the text and presses Return.
    RespostasDialogos r({[&](QWidget *w) {
        lAvisos << TextoDialogo(w);
        Tecla(w, Qt::Key_Return);
    }});
    m->RestaurarPadrao();
    EXPECT_EQ(lAvisos, QStringList{"É necessário reiniciar o sistema para que a configuração seja restaurada!"});
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from SYS_MANIPULA_CAMPOS")).AsInteger(), 0);
    EXPECT_FALSE(TPZ_Geral::ManipulandoCampos());
    // The drag of (20, 10) is undone, but the field goes back to the stored bounds it opened with
    // and not to its place in the grid. The row is already deleted, so a later opening finds no
    // layout.
    EXPECT_EQ(F->Ed_Nome->geometry(), QRect(200, 300, 90, 30)) << "as it was when editing began";
}

TEST_F(ManipulaLayout, RegistroDaPastaAplicaNaMontagemEEditaPeloGancho)
{
    Gravado(R"([{"NOME": "Ed_Nome", "LEFT": 200, "TOP": 300, "WIDTH": 90, "HEIGHT": 30}])");
    auto &lEtapas = TPZ_Interface::EtapasSetup();
    // Both hooks are shared by the whole program. They are kept here and put back at the end, so
    // the registration does not reach later tests.
    const auto lAplicar = lEtapas.AplicarLayoutCampos;
    const auto lEditar = lEtapas.EditarLayoutCampos;
    RegistrarFormulariosLayoutCampos();
    F = new TfTst_Campos(nullptr);
    // No DoFormulario call here: the registered hook has to make the layout object by itself,
    // since this form has a stored layout.
    TPZ_Interface::SetupInterface(F);
    F->show();
    QApplication::processEvents();
    EXPECT_EQ(F->Ed_Nome->geometry(), QRect(200, 300, 90, 30));
    // A screen without a stored layout gets no layout object at all.
    TForm lOutra(nullptr);
    TPZ_Interface::SetupInterface(&lOutra);
    EXPECT_TRUE(lOutra.ComponentsOf<T_ManipulaLayout>().isEmpty());
    lEtapas.EditarLayoutCampos(F);
    EXPECT_TRUE(TPZ_Geral::ManipulandoCampos());
    // DoFormulario returns the object that the hook already made, so this cancels the editing just
    // opened.
    T_ManipulaLayout::DoFormulario(F)->Cancelar();
    lEtapas.AplicarLayoutCampos = lAplicar;
    lEtapas.EditarLayoutCampos = lEditar;
}

TEST_F(ManipulaLayout, BotaoSemNomeGanhaNomeAntesDeSerAssumido)
{
    F = new TfTst_Campos(nullptr);
    auto *lSemNome = new TButton(F);
    lSemNome->SetCaption(QStringLiteral("?"));
    // Placed in the form's layout like the other fields, but left without a name, so no stored
    // element could refer to it yet.
    F->layout()->addWidget(lSemNome);
    T_ManipulaLayout *m = T_ManipulaLayout::DoFormulario(F);
    F->show();
    QApplication::processEvents();
    ASSERT_TRUE(m->Inicializado());
    // The name given is "Tb_" and ten hexadecimal digits, such as Tb_0A1B2C3D4E.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Tb_[0-9A-Fa-f]{10}$")).match(lSemNome->Name()).hasMatch())
        << lSemNome->Name().toStdString();
    // Shown again, the layout is not applied a second time.
    const QString lNome = lSemNome->Name();
    F->hide();
    F->show();
    QApplication::processEvents();
    EXPECT_EQ(lSemNome->Name(), lNome);
}

namespace {

// A report screen: the editor comes from its own pen button.
class TfRel_TstCampos : public TfTst_Campos {
public:
    using TfTst_Campos::TfTst_Campos;
};

}  // namespace

TEST_F(ManipulaLayout, TelaDeRelatorioGanhaOBotaoDoEditorUmaVez)
{
    auto *r = new TfRel_TstCampos(nullptr);
    // Handing the form to F lets TearDown delete it; r keeps the derived type.
    F = r;
    T_ManipulaLayout::InicializarForm(r);
    auto *b = dynamic_cast<TSpeedButton *>(r->FindComponent(QStringLiteral("Btn_ConfigAdicional")));
    ASSERT_NE(b, nullptr);
    T_ManipulaLayout *m = T_ManipulaLayout::DoFormulario(r);
    EXPECT_EQ(m->Name(), QStringLiteral("Manpl_Layout"));
    // Already true although the form has not been shown: InicializarForm applies the layout at
    // once, unlike the path in Abrir, which waits for the form to show.
    EXPECT_TRUE(m->Inicializado());
    // A second call finds the editor there and adds no second bar.
    T_ManipulaLayout::InicializarForm(r);
    // The test form has no speed button of its own, so a count of one means a single bar.
    EXPECT_EQ(r->findChildren<TSpeedButton *>().size(), 1);
    r->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(r));
    // The button's position is mapped to the form's coordinates to be comparable with Btn_Ok, and
    // the bar must lie below that field, not over it.
    EXPECT_GE(b->mapTo(r, QPoint(0, 0)).y(), r->Btn_Ok->geometry().bottom());
    b->click();
    QApplication::processEvents();
    EXPECT_TRUE(m->Editando());
    // While editing, a combo that is entered gives the focus back.
    QApplication::setActiveWindow(r);
    r->Cmb_Tipo->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(r->Cmb_Tipo->hasFocus());
    m->Cancelar();
    // A screen that is no report gets nothing.
    auto *n = new TfTst_Campos(nullptr);
    T_ManipulaLayout::InicializarForm(n);
    EXPECT_EQ(n->FindComponent(QStringLiteral("Btn_ConfigAdicional")), nullptr);
    // F already holds the report form, so TearDown would not delete this one.
    delete n;
}
