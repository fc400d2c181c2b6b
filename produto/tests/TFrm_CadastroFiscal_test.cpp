/*
 * Shows the fiscal frame in a real window, bound to a saved product with two fiscal rows, and
 * checks how tabs, dataset state, messages and editors react. The fixture builds the entities and
 * the form; a helper then saves the product, loads it again, sets the mode and places the frame on
 * its tab. One parameterised test plays a script of focus, text and key steps and compares the
 * outcome with the case's expectations. The tests after it act on rows, modes and lookups
 * directly, where a key script is not enough.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QVBoxLayout>

#include "BaseProdutoFiscal.h"
#include "ComCtrls.h"
#include "config/settings/TSysCfgGeral.h"
#include "produto/TCad_CodigoBeneficio.h"
#include "produto/TCad_ProdutoRTC.h"
#include "produto/forms/TFrm_CadastroFiscal.h"
#include "consulta/uT_ConsultaGenerica.h"
#include "testkit/tela/RoteiroTela.h"

// The fiscal frame hosted in a small form over a product with its fiscal rows,
// worked by keys: the tabs follow the groups and the rows, a refused row keeps
// its tab, and the edit mode reaches the editors.

namespace {

// The defaults describe the usual outcome: editing, two rows in memory, nothing pending and no
// message. A case names only what differs, and its designated initialisers must follow the order
// of the members here.
struct CasoQuadro {
    const char *nome;
    bool editando = true;
    std::vector<Passo> roteiro;
    // Expected afterwards:
    const char *aba = "";
    // Zero leaves the check out, as the tax reform case does.
    int grupo = 0;  // the fiscal row the entity stands on
    bool reforma = false;
    TDataSetState estado = dsBrowse;  // of the fiscal rows
    int linhas = 2;                   // fiscal rows in memory
    // The whole list is compared, so a case that names no message also demands that none appeared.
    QStringList erros;
    std::vector<std::pair<const char *, const char *>> textos;
    // When null, no field is checked.
    const char *campo = nullptr;  // a field of the fiscal row ...
    const char *valor = nullptr;  // ... and the text it holds
};
// GoogleTest finds this by its name and prints the case name in reports instead of the raw bytes
// of the struct.
inline void PrintTo(const CasoQuadro &c, std::ostream *os)
{
    *os << c.nome;
}

class QuadroFiscal : public BaseProdutoFiscal, public testing::WithParamInterface<CasoQuadro> {
public:
    void SetUp() override
    {
        BaseProdutoFiscal::SetUp();
        if (HasFatalFailure())
            return;
        // The tax reform tab shows the CST and the description from this row: its case expects
        // "000" and "Tributação integral".
        Executar(QStringLiteral("insert into RTC_CLASSTRIB (ID, CST, CST_DESCRICAO, CCLASSTRIB, CCLASSTRIB_DESCRICAO, DATA_INI) "
                                "values (1, '000', 'Tributação integral', '000001', 'Situações tributadas integralmente', "
                                "'2020-01-01')"));
        GSysCfg()->Geral()->CfgDefault()->EmpresaId = 1;
        rtc = TBase::Create<TCad_ProdutoRTC>(p.get());
        cben = TBase::Create<TCad_CodigoBeneficio>(fis);
        FForm = TComponent::Create<TForm>(nullptr);
        FForm->SetName(QStringLiteral("fTesteQuadro"));
        auto *l = new QVBoxLayout(FForm);
        FQuadro = TComponent::Create<TFrm_CadastroFiscal>(FForm, FForm);
        l->addWidget(FQuadro);
        // The third entity is optional. A later test leaves it out and expects the benefit code
        // button to be hidden.
        FQuadro->SetFields(fis, rtc, cben);
        FForm->resize(900, 760);
    }
    void TearDown() override
    {
        // The frame is bound to entities that the base fixture releases, so the form has to go
        // before them. If SetUp stopped early the pointer is still null and the delete does
        // nothing.
        delete FForm;
        BaseProdutoFiscal::TearDown();
    }
    // A saved product, opened again as the screen opens it; edited when asked.
    void Abrir(bool pEditando)
    {
        NovoComFiscal();
        rtc->LoadDefault();
        // ASSERT macros can only be used in a function returning void, which is why this helper
        // reports nothing to its caller.
        ASSERT_EQ(Salvar(), "<sem erro>");
        // 57 is the key of the product just saved. The product and its three dependent entities
        // are each loaded by it, so the frame shows what the database holds and not what was left
        // in memory.
        p->LoadFromDB({Variant(57)});
        fis->LoadFromDB({Variant(57)});
        rtc->LoadFromDB({Variant(57)});
        cben->LoadFromDB({Variant(57)});
        if (pEditando) {
            p->Editar();
            fis->LoadsDefault();
            rtc->LoadDefault();
        }
        // The mode is set before the tab is loaded, because it decides what a tab may do: a group
        // without a row gets one only while editing.
        FQuadro->HabilitaForm(pEditando);
        FQuadro->CarregarRegistroConformeTabCtrl();
    }
    TCad_ProdutoRTC *rtc = nullptr;
    TCad_CodigoBeneficio *cben = nullptr;
    TForm *FForm = nullptr;
    TFrm_CadastroFiscal *FQuadro = nullptr;
};

TEST_P(QuadroFiscal, PorTeclas)
{
    const CasoQuadro &c = GetParam();
    Abrir(c.editando);
    FForm->show();
    // Key presses go to the widget with focus, and the application has one only in an active
    // window. The form must also be shown for the isVisible checks below to mean anything.
    QApplication::setActiveWindow(FForm);
    QApplication::processEvents();
    for (const Passo &s : c.roteiro) {
        // A step without a target types wherever the previous one left the focus. The percentage
        // case depends on this: Tab leaves the PIS CST and the next step writes in the editor it
        // reached.
        if (s.foco) {
            auto *w = FForm->findChild<QWidget *>(QLatin1String(s.foco));
            ASSERT_NE(w, nullptr) << s.foco;
            w->setFocus(Qt::MouseFocusReason);
        }
        // Within one step the text is typed before the key is pressed, so "-1,65" followed by Tab
        // commits the value.
        if (s.texto)
            QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(s.texto));
        if (s.tecla)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : FForm, Qt::Key(s.tecla),
                            s.modificadores);
        // Pending events are handled after each step so that the next one sees the focus and tab
        // this one caused.
        QApplication::processEvents();
    }
    TRzTabControl *lAbas = FQuadro->TbCtrl_Fiscal();
    EXPECT_EQ(lAbas->tabText(lAbas->currentIndex()), QString::fromUtf8(c.aba));
    // The two panels exclude each other, so both are checked against the same flag.
    EXPECT_EQ(FQuadro->findChild<QWidget *>(QStringLiteral("Pn_ReformaTributaria"))->isVisible(), c.reforma);
    EXPECT_EQ(FQuadro->findChild<QWidget *>(QStringLiteral("Pn_ProdutoFiscal"))->isVisible(), !c.reforma);
    if (c.grupo)
        EXPECT_EQ(F("FK_PRODUTO_FISCAL_GRUPO")->AsInteger(), c.grupo);
    EXPECT_EQ(fis->DtSet()->State(), c.estado);
    EXPECT_EQ(fis->DtSet()->RecordCount(), c.linhas);
    EXPECT_EQ(Erros, c.erros);
    for (const auto &[lNome, lTexto] : c.textos) {
        auto *w = FForm->findChild<QWidget *>(QLatin1String(lNome));
        ASSERT_NE(w, nullptr) << lNome;
        EXPECT_EQ(TextoDoControle(w), QString::fromUtf8(lTexto)) << lNome;
    }
    if (c.campo)
        EXPECT_EQ(F(c.campo)->AsString(), QString::fromUtf8(c.valor));
    // The picture depends on the case name: after renaming the case, this comparison must be
    // changed too or the screen is no longer saved.
    if (std::string(c.nome) == "abre_no_grupo_da_empresa")
        SalvarTela(FForm, QStringLiteral("TFrm_CadastroFiscal_principal"));
    if (std::string(c.nome) == "aba_da_reforma")
        SalvarTela(FForm, QStringLiteral("TFrm_CadastroFiscal_reforma"));
    p->Cancelar();
}

// The tabs run Reforma Tributária, NORMAL, SIMPLES, and the frame opens on NORMAL, so Left reaches
// the first and Right the last. In the refused case IPI CST 50 needs a percentage above zero;
// leaving the tab tries to post the row, the message appears, and the row stays in edit on NORMAL.
// In the percentage case the minus sign is dropped and "-1,65" is stored as 1,65.
const CasoQuadro kCasos[] = {
    {.nome = "abre_no_grupo_da_empresa",
     .aba = "NORMAL",
     .grupo = 1,
     .textos = {{"DBCmbBox_PISCST", "07 - Operação Isenta da contribuição"}, {"DBLbl_ICMS", "TRIBUTADO"}}},
    {.nome = "setas_trocam_de_grupo",
     .roteiro = {{.foco = "TbCtrl_Fiscal", .tecla = Qt::Key_Right}},
     .aba = "SIMPLES",
     .grupo = 2,
     .textos = {{"DBCmbBox_IPICST", "53 - Saída não-tributada"}, {"DBLbl_ICMS", "ISENTO"}}},
    {.nome = "aba_da_reforma",
     .roteiro = {{.foco = "TbCtrl_Fiscal", .tecla = Qt::Key_Left}},
     .aba = "Reforma Tributária",
     .reforma = true,
     .textos = {{"DBBtnEd_RTC_CST", "000"}, {"DBLbl_DescricaoCST_RTC", "Tributação integral"}}},
    {.nome = "linha_recusada_fica_na_aba",
     .roteiro = {{.foco = "DBCmbBox_IPICST", .texto = "50"}, {.foco = "TbCtrl_Fiscal", .tecla = Qt::Key_Right}},
     .aba = "NORMAL",
     .grupo = 1,
     .estado = dsEdit,
     .erros = {QStringLiteral("Para CST IPI 50 o percentual de IPI deve ser maior que 0 !")}},
    {.nome = "percentual_digitado",
     .roteiro = {{.foco = "DBCmbBox_PISCST", .tecla = Qt::Key_Tab},
                 {.texto = "-1,65", .tecla = Qt::Key_Tab}},
     .aba = "NORMAL",
     .grupo = 1,
     .estado = dsEdit,
     .campo = "PIS_PERCENTUAL",
     .valor = "1,65"},
    {.nome = "sem_edicao_nao_digita",
     .editando = false,
     .roteiro = {{.foco = "DBCmbBox_IPICST", .texto = "50"}},
     .aba = "NORMAL",
     .grupo = 1,
     .textos = {{"DBCmbBox_IPICST", ""}}},
};
INSTANTIATE_TEST_SUITE_P(QuadroFiscal, QuadroFiscal, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// These tests take no case, so nothing they use may call GetParam; Abrir receives its mode as an
// argument and works for both.
class Quadro : public QuadroFiscal {};

// A group with no row yet: a tab that adds it only while the product is edited.
TEST_F(Quadro, GrupoSemLinhaSoEmEdicao)
{
    Abrir(false);
    // The row is removed behind the entity's back, so the fiscal rows are loaded again before the
    // frame is refreshed.
    Executar(QStringLiteral("delete from PRODUTO_FISCAL where FK_PRODUTO_FISCAL_GRUPO = 2"));
    fis->LoadFromDB({Variant(57)});
    TRzTabControl *lAbas = FQuadro->TbCtrl_Fiscal();
    FQuadro->CarregarRegistroConformeTabCtrl();
    lAbas->setCurrentIndex(2);
    // Outside editing the frame refuses the tab and returns to NORMAL, and the row count shows
    // that nothing was added on the way.
    EXPECT_EQ(lAbas->currentIndex(), 1);
    EXPECT_EQ(fis->DtSet()->RecordCount(), 1);
    p->Editar();
    FQuadro->HabilitaForm(true);
    lAbas->setCurrentIndex(2);
    EXPECT_EQ(lAbas->currentIndex(), 2);
    EXPECT_EQ(fis->DtSet()->State(), dsInsert);
    EXPECT_EQ(F("FK_PRODUTO_FISCAL_GRUPO")->AsInteger(), 2);
    // The new row arrives with its defaults filled in, not only with its group.
    EXPECT_EQ(F("PIS_CST")->AsString(), QStringLiteral("49"));
    // The rows moved by the program take their tab along, creating nothing.
    fis->Gravar();
    fis->DtSet()->First();
    EXPECT_EQ(lAbas->tabText(lAbas->currentIndex()), QStringLiteral("NORMAL"));
    EXPECT_EQ(fis->DtSet()->RecordCount(), 2);
    p->Cancelar();
}

TEST_F(Quadro, EnquadramentoSegueOCstDeSaidaESemCodigosOBotaoSome)
{
    Abrir(true);
    auto *lEnq = FForm->findChild<QWidget *>(QStringLiteral("DBCmbBox_EnquadramentoIPI"));
    fis->Editar();
    F("IPI_CST")->SetAsString(QStringLiteral("49"));
    // Events are handled before the check, so that the frame has had the chance to follow the
    // field change.
    QApplication::processEvents();
    EXPECT_FALSE(lEnq->isEnabled());
    F("IPI_CST")->SetAsString(QStringLiteral("50"));
    QApplication::processEvents();
    EXPECT_TRUE(lEnq->isEnabled());
    // The CST is still 50 here, so this shows that leaving edit mode disables the editor whatever
    // the code.
    FQuadro->HabilitaForm(false);
    EXPECT_FALSE(lEnq->isEnabled());
    p->Cancelar();

    TForm *lOutro = TComponent::Create<TForm>(nullptr);
    auto *lSem = TComponent::Create<TFrm_CadastroFiscal>(lOutro, lOutro);
    (new QVBoxLayout(lOutro))->addWidget(lSem);
    lSem->SetFields(fis, rtc);
    // A child of a hidden form is never visible, so without showing it the button check below
    // would pass for the wrong reason.
    lOutro->show();
    EXPECT_FALSE(lSem->findChild<QWidget *>(QStringLiteral("Btn_CadastroCodBenef"))->isVisible());
    EXPECT_EQ(lSem->findChild<QWidget *>(QStringLiteral("DBEd_CodigoBeneficio"))->width(), 101);
    EXPECT_EQ(lSem->TbCtrl_Fiscal()->count(), 3);
    delete lOutro;
}

// The legal-basis lookups need the NCM; with it, the operations are filtered by
// the NCM and the group's state as values the builders quote.
TEST_F(Quadro, BaseLegalPedeNcmEFiltraPeloEstadoDaEmpresa)
{
    QStringList lFiltros;
    // The hook replaces the lookup window: it records the filter and returns an unassigned value,
    // as if nothing had been chosen. It refers to a local list and is shared by all lookups, so it
    // is cleared before the test ends.
    TConsultaGenerica::Interceptador() = [&lFiltros](TConsultaGenerica &c) {
        lFiltros << c.vDefinicao.SQLFiltro;
        return Variant::Unassigned();
    };
    Abrir(true);
    auto *lBase = FForm->findChild<QWidget *>(QStringLiteral("DBBtnEd_DescrInterno"));
    FForm->show();
    QApplication::setActiveWindow(FForm);
    lBase->setFocus();
    QTest::keyClick(lBase, Qt::Key_F5);
    ASSERT_EQ(lFiltros.size(), 1);
    EXPECT_TRUE(lFiltros.at(0).contains(QStringLiteral("CF.ID = 1"))) << lFiltros.at(0).toStdString();
    EXPECT_TRUE(lFiltros.at(0).contains(QStringLiteral("BL.UF_ORIGEM = 'SP'"))) << lFiltros.at(0).toStdString();
    EXPECT_TRUE(F("FK_BL_DESC_INTERNO")->IsNull());  // nothing chosen, nothing changed
    P("FK_CLASSIFICACAO_FISCAL")->Clear();
    QTest::keyClick(lBase, Qt::Key_F5);
    // The count is still one: without the NCM the message comes up and no lookup is opened.
    EXPECT_EQ(lFiltros.size(), 1);
    EXPECT_EQ(Erros, QStringList{QStringLiteral("É necessario digitar a Classificação fiscal antes da Descrição !")});
    // Read-only, the button edit opens nothing.
    FQuadro->SetReadyOnly(true);
    // The NCM is still empty, so a key press that got through would bring the same message back;
    // the empty list shows it was stopped earlier.
    Erros.clear();
    QTest::keyClick(lBase, Qt::Key_F5);
    EXPECT_TRUE(Erros.isEmpty());
    TConsultaGenerica::Interceptador() = nullptr;
    p->Cancelar();
}

}  // namespace
