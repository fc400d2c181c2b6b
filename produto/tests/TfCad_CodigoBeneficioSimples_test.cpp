/*
 * Drives the benefit-code dialog with scripted keys and compares what is left in the dialog, the
 * dataset, the message list and the grid. Each case prepares a new product with a fiscal row,
 * opens the dialog over a TCad_CodigoBeneficio built on that row's record, and runs its script.
 * The results are read while the dialog still exists, and any pending edit is cancelled before it
 * is deleted.
 */
#include <gtest/gtest.h>

#include "BaseProdutoFiscal.h"
#include "DBGrids.h"
#include "TeclasDialogo.h"
#include "produto/TCad_CodigoBeneficio.h"
#include "produto/forms/TfCad_CodigoBeneficioSimples.h"

// The benefit-code dialog of the current fiscal row, by keys.

namespace {

// The cases use designated initializers, which must follow the order of declaration here; a member
// left out takes its default, so a case names only what differs.
struct CasoBeneficio {
    const char *nome;
    bool editando = true;
    std::vector<Passo> roteiro;
    // Expected afterwards:
    bool fechou = false;  // closed with OK
    // An insert not yet posted is not counted, so the grid may show one row more than this.
    int linhas = 0;       // benefit rows of the fiscal row
    TDataSetState estado = dsBrowse;
    QStringList erros;
    // Columns are separated by | and rows by a semicolon; null skips the comparison.
    const char *grade = nullptr;  // the rows the grid shows
};
inline void PrintTo(const CasoBeneficio &c, std::ostream *os)
{
    *os << c.nome;
}

class DialogoBeneficio : public BaseProdutoFiscal, public testing::WithParamInterface<CasoBeneficio> {
public:
    void SetUp() override
    {
        BaseProdutoFiscal::SetUp();
        if (HasFatalFailure())
            return;
        // Needs fis, so it can only follow the base SetUp.
        cben = TBase::Create<TCad_CodigoBeneficio>(fis);
    }
    TCad_CodigoBeneficio *cben = nullptr;
};

TEST_P(DialogoBeneficio, PorTeclas)
{
    const CasoBeneficio &c = GetParam();
    NovoComFiscal();
    // The benefit rows belong to the current fiscal row, so the group is chosen before the dialog
    // opens.
    Grupo(1);
    auto *d = TComponent::Create<TfCad_CodigoBeneficioSimples>(nullptr, cben);
    d->SetEditando(c.editando);
    d->show();
    QApplication::setActiveWindow(d);
    QApplication::processEvents();
    // Most scripts start with a key and name no control, so the grid must hold the focus first.
    d->Grd_Itens()->setFocus();
    ExecutarPassos(d, c.roteiro);
    // Only mrOk counts as closed; a dialog still open and one left with another result both read
    // as false.
    EXPECT_EQ(d->ModalResult() == mrOk, c.fechou);
    EXPECT_EQ(cben->DtSet()->RecordCount(), c.linhas);
    EXPECT_EQ(cben->DtSet()->State(), c.estado);
    EXPECT_EQ(Erros, c.erros);
    if (c.grade)
        EXPECT_EQ(TextoDoControle(d->Grd_Itens()), QString::fromUtf8(c.grade));
    if (std::string(c.nome) == "novo_codigo_principal") {
        SalvarTela(d, QStringLiteral("TfCad_CodigoBeneficioSimples_principal"));
        // The main code's row in the legend's green, also where it is not selected.
        TDBGrid *g = d->Grd_Itens();
        // Column 2 holds the Sim or Não of the main code. The pixel is taken 3 to the right of the
        // cell's left edge to stay clear of the border.
        const QRect r = g->visualRect(g->model()->index(0, 2));
        EXPECT_EQ(g->viewport()->grab().toImage().pixelColor(r.left() + 3, r.center().y()), QColor(0xC0, 0xDC, 0xC0));
    }
    // Some cases end in dsInsert, and that row is dropped while the dialog is still alive.
    cben->Cancelar();
    delete d;
}

// The slash key steps through the sale types: one press moves Venda Interna to Venda
// Interestadual, three bring it back, and a typed letter leaves no trace. On the main-code column
// it switches Não to Sim. Escape is refused while no main code exists, but closes with OK when
// editing is off. In delete_exclui, Return has appended a second row, so two Deletes are needed to
// reach zero.
const CasoBeneficio kCasos[] = {
    {.nome = "novo_codigo_principal",
     .roteiro = {{.tecla = Qt::Key_Insert},
                 {.texto = "sp000001", .tecla = Qt::Key_Tab},
                 {.tecla = Qt::Key_Slash, .modificadores = Qt::KeypadModifier},
                 {.tecla = Qt::Key_Right},
                 {.tecla = Qt::Key_Slash, .modificadores = Qt::KeypadModifier},
                 {.foco = "Btn_Fechar", .tecla = Qt::Key_Space}},
     .fechou = true,
     .linhas = 1,
     .grade = "sp000001|Venda Interestadual|Sim"},
    {.nome = "sem_principal_nao_fecha",
     .roteiro = {{.tecla = Qt::Key_Insert}, {.texto = "SP000001", .tecla = Qt::Key_Escape}},
     .linhas = 1,
     .erros = {QStringLiteral("É necessário existir um codigo principal para o tipo Venda Interna no grupo fiscal NORMAL")},
     .grade = "SP000001|Venda Interna|Não"},
    {.nome = "enter_na_ultima_linha_acrescenta",
     .roteiro = {{.tecla = Qt::Key_Insert}, {.texto = "SP000001", .tecla = Qt::Key_Tab}, {.tecla = Qt::Key_Return}},
     .linhas = 1,
     .estado = dsInsert},
    {.nome = "tipo_volta_a_venda_interna",
     .roteiro = {{.tecla = Qt::Key_Insert},
                 {.texto = "SP1", .tecla = Qt::Key_Tab},
                 {.texto = "x"},
                 {.tecla = Qt::Key_Slash, .modificadores = Qt::KeypadModifier},
                 {.tecla = Qt::Key_Slash, .modificadores = Qt::KeypadModifier},
                 {.tecla = Qt::Key_Slash, .modificadores = Qt::KeypadModifier},
                 {.tecla = Qt::Key_Return}},
     .linhas = 1,
     .estado = dsInsert,
     .grade = "SP1|Venda Interna|Não;|Venda Interna|Não"},
    {.nome = "delete_sem_linhas", .roteiro = {{.tecla = Qt::Key_Delete}}, .erros = {QStringLiteral("Não há código de benefício para ser excluído!")}},
    {.nome = "delete_exclui",
     .roteiro = {{.tecla = Qt::Key_Insert},
                 {.texto = "SP1", .tecla = Qt::Key_Tab},
                 {.tecla = Qt::Key_Return},
                 {.tecla = Qt::Key_Delete},
                 {.tecla = Qt::Key_Delete}},
     .linhas = 0},
    {.nome = "sem_edicao_so_mostra",
     .editando = false,
     .roteiro = {{.tecla = Qt::Key_Insert}, {.tecla = Qt::Key_Escape}},
     .fechou = true},
};
INSTANTIATE_TEST_SUITE_P(DialogoBeneficio, DialogoBeneficio, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
