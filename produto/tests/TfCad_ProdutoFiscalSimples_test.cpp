/*
 * Plays keyboard scripts on the fiscal form of product 57 and checks what each one leaves in the
 * form, the product's dataset and the database. Each row of kCasos holds the starting product, the
 * steps, the keys that answer the questions and the results wanted. The fixture adds the tax rows
 * and hooks TConsultaGenerica, so a lookup takes its answer from the case's list instead of
 * waiting for an operator. The test body prepares the entities first, then shows the form, plays
 * the steps and compares.
 */
#include <gtest/gtest.h>

#include <QPointer>

#include "BaseProdutoFiscal.h"
#include "RespostasDialogos.h"
#include "TeclasDialogo.h"
#include "TextoDialogo.h"
#include "config/settings/TSysCfgGeral.h"
#include "consulta/uT_ConsultaGenerica.h"
#include "produto/TCad_ProdutoRTC.h"
#include "produto/forms/TFrm_CadastroFiscal.h"
#include "produto/forms/TfCad_ProdutoFiscalSimples.h"

// The fiscal data of a product the NF-e import is creating, completed by keys:
// the form leaves only saved or after a confirmed cancel, and a refused save keeps it open.

namespace {

const char *const kPerguntaCancelar =
    "Se você cancelar essa opção, a importação não será efetuada!\nDeseja realmente cancelar?";

// The defaults of the expected half describe a form that stayed open: no result, the product still
// in insertion, nothing written, no lookup, dialog or error. A case that saves or cancels has to
// state what differs, and designated initialisers must follow the order of the fields here.
struct CasoFiscalSimples {
    const char *nome;
    bool salvo = false;         // the product saved and opened again before the form
    bool comNcm = true;
    const char *descricao = "CABO USB";
    bool exibeCancelar = true;
    std::vector<Passo> roteiro;
    std::vector<int> respostas;  // keys on each question
    std::vector<const char *> escolhas;  // what each lookup opened answers, in order
    // Expected afterwards:
    int resultado = mrNone;
    TDataSetState estado = dsInsert;  // of the product
    bool noBanco = false;             // product 57 written
    int linhasFiscais = 0;            // its fiscal rows written
    // A null pointer here or in cest skips the database check; it does not expect a NULL column.
    const char *ncm = nullptr;        // its FK_CLASSIFICACAO_FISCAL in the database
    const char *cest = nullptr;       // its FK_CEST in the database
    int consultas = 0;                // lookups opened
    QStringList dialogos = {};
    QStringList erros = {};
};
inline void PrintTo(const CasoFiscalSimples &c, std::ostream *os)
{
    *os << c.nome;
}

class DialogoFiscalSimples : public BaseProdutoFiscal, public testing::WithParamInterface<CasoFiscalSimples> {
public:
    void SetUp() override
    {
        BaseProdutoFiscal::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so the failure has
        // to be tested before the database is used.
        if (HasFatalFailure())
            return;
        // These rows link only NCM 2 to a CEST. NCM 1, which the test sets by default, gets none,
        // and cest_de_ncm_sem_cest counts on that.
        for (const char *s : {
                 "insert into RTC_CLASSTRIB (ID, CST, CST_DESCRICAO, CCLASSTRIB, CCLASSTRIB_DESCRICAO, DATA_INI) "
                 "values (1, '000', 'Tributação integral', '000001', 'Situações tributadas integralmente', '2020-01-01')",
                 "insert into CLASSIFICACAO_FISCAL (ID, CODIGO, CLASSIFICACAO, STATUS) values (2, 2, '85444900', 0)",
                 "insert into CEST (ID, CODIGO, DESCRICAO) values (8, '1200100', 'CABOS')",
                 "insert into CLASSIFICACAO_FISCAL_CEST (ID, FK_CLASSIFICACAO, FK_CEST) values (1, 2, 8)",
             })
            Executar(QString::fromUtf8(s));
        GSysCfg()->Geral()->CfgDefault()->EmpresaId = 1;
        rtc = TBase::Create<TCad_ProdutoRTC>(p.get());
        // The hook counts each lookup and hands out the answers in order. Once the list is empty
        // it answers Unassigned, so an unforeseen lookup gets no choice and shows up as a wrong
        // FConsultas.
        TConsultaGenerica::Interceptador() = [this](TConsultaGenerica &) {
            ++FConsultas;
            return FEscolhas.isEmpty() ? Variant::Unassigned() : Variant(QString::fromUtf8(FEscolhas.takeFirst()));
        };
    }
    void TearDown() override
    {
        // The hook is global and holds this fixture's pointer, so it must go before the fixture is
        // destroyed.
        TConsultaGenerica::Interceptador() = nullptr;
        BaseProdutoFiscal::TearDown();
    }
    QList<const char *> FEscolhas;
    int FConsultas = 0;

    TCad_ProdutoRTC *rtc = nullptr;
};

TEST_P(DialogoFiscalSimples, PorTeclas)
{
    const CasoFiscalSimples &c = GetParam();
    Novo(c.descricao);
    if (c.comNcm)
        P("FK_CLASSIFICACAO_FISCAL")->SetAsInteger(1);
    fis->LoadsDefault();
    rtc->LoadDefault();
    // Saving and reading the three entities back by key 57 gives the form an existing record,
    // where the other cases give it one still in insertion.
    if (c.salvo) {
        ASSERT_EQ(Salvar(), "<sem erro>");
        p->LoadFromDB({Variant(57)});
        fis->LoadFromDB({Variant(57)});
        rtc->LoadFromDB({Variant(57)});
    }
    QStringList lDialogos;
    QList<RespostasDialogos::TAcao> lAcoes;
    // One action for each expected question. The key is captured by value because the loop
    // variable is gone when the dialog appears, while lDialogos outlives the actions.
    for (int lTecla : c.respostas)
        lAcoes << [&lDialogos, lTecla](QWidget *w) {
            lDialogos << TextoDialogo(w);
            Tecla(w, Qt::Key(lTecla));
        };
    RespostasDialogos lRespostas(lAcoes);
    FEscolhas = QList<const char *>(c.escolhas.begin(), c.escolhas.end());

    auto *d = TComponent::Create<TfCad_ProdutoFiscalSimples>(nullptr, fis, rtc, c.exibeCancelar);
    // Becomes null if a step destroys the form, so ASSERT_TRUE stops the test before d is used
    // again.
    QPointer<TfCad_ProdutoFiscalSimples> lForm(d);
    // Shown without a modal loop, so the steps run from this function and the form can be
    // inspected while it is still open.
    d->show();
    QApplication::setActiveWindow(d);
    QApplication::processEvents();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Cadastro de informações fiscais do produto"));
    EXPECT_EQ(d->Btn_Cancelar->isVisible(), c.exibeCancelar);
    // Alone, the save button takes the cancel button's place on the right.
    if (!c.exibeCancelar)
        EXPECT_GT(d->Btn_Gravar->mapTo(d, QPoint(d->Btn_Gravar->width(), 0)).x(), d->width() - 30);
    // Shown, the product is in edit for the operator to type.
    EXPECT_NE(p->DtSet()->State(), dsBrowse);
    if (std::string(c.nome) == "nova_gravada")
        SalvarTela(d, QStringLiteral("TfCad_ProdutoFiscalSimples"));
    ExecutarPassos(d, c.roteiro);
    ASSERT_TRUE(lForm);
    EXPECT_EQ(d->ModalResult(), c.resultado);
    if (c.resultado == mrNone)
        EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(p->DtSet()->State(), c.estado);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO where ID = 57")).AsInteger(), c.noBanco ? 1 : 0);
    EXPECT_EQ(LinhasFiscais(57), c.linhasFiscais);
    if (c.ncm)
        EXPECT_EQ(VarToStr(Valor(QStringLiteral("select FK_CLASSIFICACAO_FISCAL from PRODUTO where ID = 57"))),
                  QString::fromUtf8(c.ncm));
    if (c.cest)
        EXPECT_EQ(VarToStr(Valor(QStringLiteral("select FK_CEST from PRODUTO where ID = 57"))), QString::fromUtf8(c.cest));
    EXPECT_EQ(FConsultas, c.consultas);
    EXPECT_EQ(lDialogos, c.dialogos);
    EXPECT_EQ(Erros, c.erros);
    delete d;
    // Cases that leave the form open also leave the product in insertion, and it is cancelled only
    // after the form is gone.
    if (p->DtSet()->State() != dsBrowse)
        p->Cancelar();
}

// Example, ncm_digitado: the product starts with no NCM, 85444900 is the code of row 2 from SetUp,
// and one lookup, answered with 1200100, gives CEST 8. Space on Btn_Gravar saves, so the row must
// hold NCM 2 and CEST 8 with one lookup counted. In produto_salvo_editado, Home and Shift+End
// select the old NCM so that the typed text replaces it.
const CasoFiscalSimples kCasos[] = {
    {.nome = "nova_gravada",
     .roteiro = {{.tecla = Qt::Key_F10}},
     .resultado = mrOk, .estado = dsBrowse, .noBanco = true, .linhasFiscais = 2, .ncm = "1"},
    // The NCM typed by its code reaches the product's key; its CEST is picked from its list.
    {.nome = "ncm_digitado",
     .comNcm = false,
     .roteiro = {{.foco = "DBBtnEd_ClassificacaoFiscal", .texto = "85444900", .tecla = Qt::Key_Tab},
                 {.foco = "Btn_Gravar", .tecla = Qt::Key_Space}},
     .escolhas = {"1200100"},
     .resultado = mrOk, .estado = dsBrowse, .noBanco = true, .linhasFiscais = 2, .ncm = "2", .cest = "8",
     .consultas = 1},
    // Both by their lookups (F5): the NCM's, then the CEST's of that NCM.
    {.nome = "ncm_e_cest_por_f5",
     .comNcm = false,
     .roteiro = {{.foco = "DBBtnEd_ClassificacaoFiscal", .tecla = Qt::Key_F5},
                 {.foco = "DBBtnEd_Cest", .tecla = Qt::Key_F5},
                 {.tecla = Qt::Key_F10}},
     .escolhas = {"2", "", "1200100"},
     .resultado = mrOk, .estado = dsBrowse, .noBanco = true, .linhasFiscais = 2, .ncm = "2", .cest = "8",
     .consultas = 3},
    // A saved product is put in edit on showing, and written again.
    {.nome = "produto_salvo_editado",
     .salvo = true,
     .roteiro = {{.foco = "DBBtnEd_ClassificacaoFiscal", .tecla = Qt::Key_Home},
                 {.tecla = Qt::Key_End, .modificadores = Qt::ShiftModifier},
                 {.texto = "85444900", .tecla = Qt::Key_Tab},
                 {.tecla = Qt::Key_F10}},
     .escolhas = {"1200100"},
     .resultado = mrOk, .estado = dsBrowse, .noBanco = true, .linhasFiscais = 2, .ncm = "2", .cest = "8",
     .consultas = 1},
    {.nome = "esc_e_alt_f4_nao_fecham",
     .roteiro = {{.tecla = Qt::Key_Escape}, {.tecla = Qt::Key_F4, .modificadores = Qt::AltModifier}}},
    {.nome = "cest_sem_ncm",
     .comNcm = false,
     .roteiro = {{.foco = "DBBtnEd_Cest", .tecla = Qt::Key_F5}},
     .erros = {QStringLiteral("Selecione uma classificação Fiscal!")}},
    {.nome = "cest_de_ncm_sem_cest",
     .roteiro = {{.foco = "DBBtnEd_Cest", .tecla = Qt::Key_F5}},
     .erros = {QStringLiteral("Essa classificação fiscal não possui registros de CEST!")}},
    // A refused save shows its message and leaves everything as typed.
    {.nome = "gravar_recusado_fica_aberta",
     .descricao = "",
     .roteiro = {{.tecla = Qt::Key_F10}},
     .erros = {QStringLiteral("O campo Descrição não pode estar em branco !")}},
    {.nome = "cancelar_confirmado",
     .roteiro = {{.foco = "Btn_Cancelar", .tecla = Qt::Key_Space}},
     .respostas = {Qt::Key_Return},
     .resultado = mrCancel, .estado = dsBrowse,
     .dialogos = {QString::fromUtf8(kPerguntaCancelar)}},
    {.nome = "cancelar_negado_fica",
     .roteiro = {{.foco = "Btn_Cancelar", .tecla = Qt::Key_Space}},
     .respostas = {Qt::Key_N},
     .dialogos = {QString::fromUtf8(kPerguntaCancelar)}},
    {.nome = "sem_cancelar",
     .exibeCancelar = false,
     .roteiro = {{.tecla = Qt::Key_F10}},
     .resultado = mrOk, .estado = dsBrowse, .noBanco = true, .linhasFiscais = 2, .ncm = "1"},
};
INSTANTIATE_TEST_SUITE_P(DialogoFiscalSimples, DialogoFiscalSimples, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
