/*
 * Runs one dialog test over a table of cases. A case may first write a list of abbreviations to
 * unit 2; the test then opens the dialog with a new one, plays the keys and compares the dialog's
 * result, the stored list, the dataset state and the errors.
 */
#include <gtest/gtest.h>

#include "BaseProduto.h"
#include "TAbsDtSet.h"
#include "TeclasDialogo.h"
#include "produto/TCad_Unidade.h"
#include "produto/forms/TfCad_UnidadeSemelhante.h"

// The similar-unit dialog of the NF-e import, by keys: the foreign abbreviation
// joins the unit's list as it came.

namespace {

struct CasoSemelhante {
    const char *nome;
    const char *lista;      // UNIDADE_SEMELHANTE before (null: empty)
    const char *semelhante; // the import's unit
    std::vector<Passo> roteiro;
    // Expected afterwards:
    int resultado;
    const char *gravada;    // UNIDADE_SEMELHANTE in the database
    TDataSetState estado;
    QStringList erros = {};
};
// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct; failures then show the case name instead of raw bytes.
inline void PrintTo(const CasoSemelhante &c, std::ostream *os)
{
    *os << c.nome;
}

class DialogoSemelhante : public BaseProduto, public testing::WithParamInterface<CasoSemelhante> {};

TEST_P(DialogoSemelhante, PorTeclas)
{
    const CasoSemelhante &c = GetParam();
    // Must come before the dialog is created, so that the dialog meets the stored list. With null
    // no update runs and the row stays as the fixture left it.
    if (c.lista)
        Executar(QStringLiteral("update PRODUTO_UNIDADE set UNIDADE_SEMELHANTE = '%1' where ID = 2")
                     .arg(QLatin1String(c.lista)));
    auto *d = TComponent::Create<TfCad_UnidadeSemelhante>(nullptr);
    d->IncluirUnidadeSemelhante(2, QString::fromUtf8(c.semelhante));
    d->show();
    QApplication::setActiveWindow(d);
    QApplication::processEvents();
    EXPECT_EQ(d->Ed_UnidadeProduto->Text(), QStringLiteral("KG"));
    EXPECT_FALSE(d->Ed_UnidadeSemelhante->isEnabled());
    // Wrapped in std::string to compare the text; two plain char pointers would compare addresses.
    if (std::string(c.nome) == "lista_vazia")
        SalvarTela(d, QStringLiteral("TfCad_UnidadeSemelhante"));
    ExecutarPassos(d, c.roteiro);
    EXPECT_EQ(d->ModalResult(), c.resultado);
    EXPECT_EQ(VarToStr(Valor(QStringLiteral("select UNIDADE_SEMELHANTE from PRODUTO_UNIDADE where ID = 2"))),
              QString::fromUtf8(c.gravada ? c.gravada : ""));
    EXPECT_EQ(d->FProdutoUnidade->DtSet()->State(), c.estado);
    EXPECT_EQ(Erros, c.erros);
    delete d;
}

// Each entry ends in a semicolon and the list also begins with one: ;cx; plus UND gives ;cx;UND;,
// and an empty list plus cx gives ;cx;.
const CasoSemelhante kCasos[] = {
    {"lista_vazia", nullptr, "cx", {{.tecla = Qt::Key_F10}}, mrOk, ";cx;", dsBrowse},
    {"segunda_entrada", ";cx;", "UND", {{.foco = "Btn_GravarConversao", .tecla = Qt::Key_Space}}, mrOk, ";cx;UND;",
     dsBrowse},
    // Kept as it came, also when the list has it already.
    {"repetida_entra_de_novo", ";cx;", "cx", {{.tecla = Qt::Key_F10}}, mrOk, ";cx;cx;", dsBrowse},
    {"esc_cancela", ";cx;", "UND", {{.tecla = Qt::Key_Escape}}, mrCancel, ";cx;", dsBrowse},
};
INSTANTIATE_TEST_SUITE_P(DialogoSemelhante, DialogoSemelhante, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
