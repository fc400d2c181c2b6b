/*
 * Drives the product choice dialog by keys and checks the ID that GetProduto returns. The call
 * blocks until the dialog closes, so the handler reads title, item labels and edits into locals,
 * plays the script and closes the dialog if the script did not. The expectations are compared
 * after the return, together with the warnings gathered in FPerguntas.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "Auxiliares.h"
#include "BaseImportacaoXml.h"
#include "RespostasDialogos.h"
#include "TForm.h"
#include "importacaoxml/forms/TfOtr_NfeXMLToNotaFiscalProduto.h"
#include "testkit/tela/RoteiroTela.h"

// The product an item of a supplier's NF-e names, chosen by keys: the close check, the
// cancel that always gives 0, an ID of no product cleared, the lookup by F5.

namespace {

struct CasoProduto {
    const char *nome;
    std::vector<Passo> roteiro;
    qint32 resultado;
    QStringList avisos = {};
    const char *edit = nullptr;    // what the edit and the description show at the end
    const char *descricao = nullptr;
    Variant escolha = Variant(0);  // what the product lookup answers
};
void PrintTo(const CasoProduto &c, std::ostream *os)
{
    *os << c.nome;
}

// Leaving by Btn_1 and leaving by Esc differ: with 501 in the edit the first returns 0 and the
// second returns 501. An unknown ID such as 999 is cleared when Tab leaves the edit.
const CasoProduto kCasos[] = {
    {"confirmar_sem_produto_avisa_e_fica", {{.foco = "Btn_Confirma", .tecla = Qt::Key_Space}}, 0,
     {S("Por Favor preencha o produto!")}},
    {"cancelar_com_produto_da_zero",
     {{.foco = "BtnEd_Produto", .texto = "501"}, {.tecla = Qt::Key_Tab}, {.foco = "Btn_1", .tecla = Qt::Key_Space}}, 0},
    {"produto_inexistente_limpo", {{.foco = "BtnEd_Produto", .texto = "999"}, {.tecla = Qt::Key_Tab}}, 0, {}, "", ""},
    {"esc_com_produto_fecha_com_ele",
     {{.foco = "BtnEd_Produto", .texto = "501"}, {.tecla = Qt::Key_Tab}, {.tecla = Qt::Key_Escape}}, 501, {}, "501",
     "PARAFUSO SEXTAVADO"},
    {"f5_pesquisa_e_confirma",
     {{.foco = "BtnEd_Produto", .tecla = Qt::Key_F5}, {.foco = "Btn_Confirma", .tecla = Qt::Key_Space}}, 501, {}, "501",
     "PARAFUSO SEXTAVADO", Variant(501)},
};

class EscolhaProduto : public BaseImportacaoXml, public testing::WithParamInterface<CasoProduto> {
protected:
    void SetUp() override
    {
        BaseImportacaoXml::SetUp();
        if (HasFatalFailure())
            return;
        // The one product this fixture adds, used by both the typed cases and the F5 case.
        Executar(S("insert into PRODUTO (ID, DESCRICAO, STATUS) values (501, 'PARAFUSO SEXTAVADO', 0)"));
    }
};

TEST_P(EscolhaProduto, PeloTeclado)
{
    const CasoProduto &c = GetParam();
    FEscolha = c.escolha;
    QString lEdit, lDescricao, lTitulo, lItem;
    RespostasDialogos lDialogos({[&](QWidget *w) {
        auto *f = qobject_cast<TfOtr_NfeXMLToNotaFiscalProduto *>(w);
        ASSERT_NE(f, nullptr);
        lTitulo = f->windowTitle();
        lItem = f->Lbl_Codigo->text() + S("|") + f->Lbl_CodigoBarra->text() + S("|") + f->Lbl_Descricao->text();
        TocarPassos(f, c.roteiro);
        lEdit = f->BtnEd_Produto->text();
        lDescricao = f->Lbl_Produto->text();
        SalvarTela(f, S("TfOtr_NfeXMLToNotaFiscalProduto_") + QLatin1String(c.nome));
        // Still open: left as the cancel does.
        if (f->isVisible() && f->ModalResult() == mrNone) {
            // A cancel result alone is not enough, since Esc with an ID in the edit returns that
            // ID. Zeroing the edit makes the expected 0 hold for scripts that end with the dialog
            // open.
            f->BtnEd_Produto->setText(S("0"));
            f->SetModalResult(mrCancel);
        }
    }});
    // The arguments go description, code, barcode, while the labels are joined below as code,
    // barcode, description.
    const qint32 r = TOtr_NfeXMLToNotaFiscalProduto::GetProduto(S("PARAFUSO M6"), S("P1"), S("7891234567895"));
    EXPECT_EQ(lDialogos.Atendidos(), 1);
    EXPECT_EQ(lTitulo, S("Importação de Nota Fiscal Eletrônica - Selecione o  Produto Correspondente"));
    EXPECT_EQ(lItem, S("P1|7891234567895|PARAFUSO M6"));
    EXPECT_EQ(r, c.resultado);
    EXPECT_EQ(FPerguntas, c.avisos);
    // A null edit means the case does not look at the controls; an empty string means they must be
    // empty.
    if (c.edit) {
        EXPECT_EQ(lEdit, S(c.edit));
        EXPECT_EQ(lDescricao, S(c.descricao));
    }
}
INSTANTIATE_TEST_SUITE_P(Roteiros, EscolhaProduto, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
