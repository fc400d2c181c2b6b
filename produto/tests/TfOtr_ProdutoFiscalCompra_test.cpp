/*
 * Opens the purchase values dialog on the fiscal row of a product, types into it and checks the
 * row itself. The product is either still being edited or saved and loaded again, and this decides
 * whether the data controls accept input. The dialog receives the same fis object that the test
 * reads through F, so typed values can be checked even after the dialog has closed.
 */
#include <gtest/gtest.h>

#include "BaseProdutoFiscal.h"
#include "TeclasDialogo.h"
#include "produto/forms/TfOtr_ProdutoFiscalCompra.h"

// The purchase values of the current fiscal row, by keys.

namespace {

struct CasoCompra {
    const char *nome;
    // False saves and reloads the product before the dialog opens, so nothing is in edit mode.
    // Such a row must also set habilitados to false.
    bool editando = true;
    std::vector<Passo> roteiro;
    // Expected afterwards:
    bool aberta = false;
    // Values are read from the fiscal row, not from the controls, and use a decimal comma.
    std::vector<std::pair<const char *, const char *>> campos;  // fields of the fiscal row and their text
    bool habilitados = true;                                   // the data controls
};
inline void PrintTo(const CasoCompra &c, std::ostream *os)
{
    *os << c.nome;
}

class DialogoCompra : public BaseProdutoFiscal, public testing::WithParamInterface<CasoCompra> {};

TEST_P(DialogoCompra, PorTeclas)
{
    const CasoCompra &c = GetParam();
    NovoComFiscal();
    Grupo(1);
    // Gives the row a known CSOSN, so that the Delete cases can tell a cleared field from one that
    // was left alone.
    fis->Editar();
    F("CSOSN_PADRAO")->SetAsString(QStringLiteral("500"));
    fis->Gravar();
    // Group 1 is selected again after the reload, because the dialog works on whichever fiscal row
    // is current.
    if (!c.editando) {
        ASSERT_EQ(Salvar(), "<sem erro>");
        p->LoadFromDB({Variant(57)});
        fis->LoadFromDB({Variant(57)});
        Grupo(1);
    }
    auto *d = TComponent::Create<TfOtr_ProdutoFiscalCompra>(nullptr, fis);
    d->show();
    QApplication::setActiveWindow(d);
    QApplication::processEvents();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Valores de Compra / Monofásica para Combustível"));
    // Taken before the steps, as this case closes the dialog with its last key.
    if (std::string(c.nome) == "valores_digitados")
        SalvarTela(d, QStringLiteral("TfOtr_ProdutoFiscalCompra_principal"));
    ExecutarPassos(d, c.roteiro);
    EXPECT_EQ(d->isVisible(), c.aberta);
    for (const auto &[lCampo, lTexto] : c.campos)
        EXPECT_EQ(F(lCampo)->AsString(), QString::fromUtf8(lTexto)) << lCampo;
    // The controls can still be inspected after closing, since the dialog is hidden but not yet
    // deleted.
    EXPECT_EQ(d->findChild<QWidget *>(QStringLiteral("DBEd_BcSubsTrib"))->isEnabled(), c.habilitados);
    EXPECT_EQ(d->findChild<QWidget *>(QStringLiteral("DBCmbBox_CSOSN"))->isEnabled(), c.habilitados);
    // The dialog goes first because it works on fis; only then is the pending edit cancelled,
    // which the saved product does not have.
    delete d;
    if (c.editando)
        p->Cancelar();
}

// Home followed by Shift+End selects the old content, so the typed text replaces it instead of
// being added to it. Escape closes the dialog but keeps the typed values in the row. For the
// product that is only being viewed, Delete must leave CSOSN at 500, while the close button still
// works.
const CasoCompra kCasos[] = {
    {.nome = "valores_digitados",
     .roteiro = {{.foco = "DBEd_BcSubsTrib", .tecla = Qt::Key_Home},
                 {.tecla = Qt::Key_End, .modificadores = Qt::ShiftModifier},
                 {.texto = "12,5", .tecla = Qt::Key_Tab},
                 {.foco = "DBCmbBox_TipoStRestituicao", .texto = "2"},
                 {.foco = "DBEd_adRem", .tecla = Qt::Key_Home},
                 {.tecla = Qt::Key_End, .modificadores = Qt::ShiftModifier},
                 {.texto = "1,47", .tecla = Qt::Key_Return},
                 {.tecla = Qt::Key_Escape}},
     .campos = {{"BC_SUBS_TRIBUTARIA", "12,5"}, {"TIPO_ST_RESTITUICAO", "2"}, {"ADREMICMSRET", "1,47"},
                {"CSOSN_PADRAO", "500"}}},
    {.nome = "delete_esvazia_o_csosn",
     .roteiro = {{.foco = "DBCmbBox_CSOSN", .tecla = Qt::Key_Delete}},
     .aberta = true,
     .campos = {{"CSOSN_PADRAO", ""}}},
    {.nome = "produto_so_consultado",
     .editando = false,
     .roteiro = {{.foco = "DBCmbBox_CSOSN", .tecla = Qt::Key_Delete}, {.foco = "Btn_Fechar", .tecla = Qt::Key_Space}},
     .campos = {{"CSOSN_PADRAO", "500"}},
     .habilitados = false},
};
INSTANTIATE_TEST_SUITE_P(DialogoCompra, DialogoCompra, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
