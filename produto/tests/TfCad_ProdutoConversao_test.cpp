/*
 * Runs the unit conversion dialog against a test database and checks which conversions end up on
 * the product, its grade and the grade's other variant. Each case inserts the same products and
 * grade, opens the dialog for product 57 with the import's unit, plays its keys and then queries
 * the tables. Saving, refusing and cancelling are told apart by the modal result and the messages,
 * while the unit registry is checked the same way in all cases.
 */
#include <gtest/gtest.h>

#include "BaseCadastroProduto.h"
#include "TAbsDtSet.h"
#include "TeclasDialogo.h"
#include "produto/TCad_ProdutoConversao.h"
#include "produto/forms/TfCad_ProdutoConversao.h"

// The conversion dialog of the NF-e import, by keys: the product and, for a
// grade variant, its grade get the conversion with one UUID.

namespace {

struct CasoConversao {
    const char *nome;
    // This alone separates the cases with and without a grade: product 57 is linked to grade 5 in
    // both, yet with TIPO 0 the grade must get nothing.
    int tipo;                 // the product's TIPO: 14 is a grade variant
    const char *unidade;      // the import's unit
    // Also puts CX in the unit registry beforehand, so the dialog has to reuse it; the count of 1
    // at the end would expose a second CX.
    bool jaConverte = false;  // the product already converts to CX
    std::vector<Passo> roteiro;
    // Expected afterwards:
    int resultado = 0;
    // Empty means that no conversion may exist, and is compared too.
    const char *produto = "";  // the product's conversions, "unit*factor" joined by ","
    const char *grade = "";    // the grade's
    const char *outra = "";    // the grade's other (inactive) variant's
    QStringList erros = {};
};
inline void PrintTo(const CasoConversao &c, std::ostream *os)
{
    *os << c.nome;
}

class DialogoConversao : public BaseCadastroProduto, public testing::WithParamInterface<CasoConversao> {
public:
    QString Conversoes(const char *pTabela, const char *pChave, int pId)
    {
        // The aggregate yields null when no row matches, and VarToStr makes that the empty string
        // the cases expect. The cast drops the decimals, so a factor of 12 reads as CX*12.
        return VarToStr(Valor(QStringLiteral("select list(U.SIGLA || '*' || cast(C.FATOR as integer), ',') from %1 C "
                                             "join PRODUTO_UNIDADE U on U.ID = C.FK_PRODUTO_UNIDADE where C.%2 = %3")
                                  .arg(QLatin1String(pTabela), QLatin1String(pChave))
                                  .arg(pId)));
    }
};

TEST_P(DialogoConversao, PorTeclas)
{
    const CasoConversao &c = GetParam();
    // Products and grade are inserted before the items that link them. Product 58 has STATUS 1,
    // the inactive variant that must still receive the conversion.
    for (const QString &s :
         {QStringLiteral("insert into PRODUTO (ID, DESCRICAO, TIPO, FK_PRODUTO_UNIDADE) values (57, 'CAMISETA P AZUL', %1, 1)")
              .arg(c.tipo),
          QStringLiteral("insert into PRODUTO_GRADE (ID, DESCRICAO, FK_PRODUTO_UNIDADE) values (5, 'CAMISETA', 1)"),
          QStringLiteral("insert into PRODUTO_GRADE_ITEM (ID, FK_PRODUTO_GRADE, FK_PRODUTO) values (1, 5, 57)"),
          QStringLiteral("insert into PRODUTO (ID, DESCRICAO, TIPO, FK_PRODUTO_UNIDADE, STATUS) values (58, 'CAMISETA M', 14, 1, 1)"),
          QStringLiteral("insert into PRODUTO_GRADE_ITEM (ID, FK_PRODUTO_GRADE, FK_PRODUTO) values (2, 5, 58)")})
        Executar(s);
    if (c.jaConverte) {
        Executar(QStringLiteral("insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (3, 'CX', 'CAIXA')"));
        // Factor 6 differs from the 12 typed later, so the final CX*6 proves that the old
        // conversion was neither replaced nor joined by another.
        Executar(QStringLiteral("insert into PRODUTO_CONVERSAO (ID, FK_PRODUTO, FK_PRODUTO_UNIDADE, OPERACAO, FATOR) "
                                "values (900, 57, 3, 0, 6)"));
    }
    auto *d = TComponent::Create<TfCad_ProdutoConversao>(nullptr);
    // Product and unit are handed over before the dialog is shown; the script then only has to
    // give the factor.
    d->IncluirUnidadeconversao(57, QString::fromUtf8(c.unidade));
    d->show();
    QApplication::setActiveWindow(d);
    QApplication::processEvents();
    EXPECT_EQ(d->Lbl_UnidadeProduto->text(), QStringLiteral("UN"));
    if (std::string(c.nome) == "variante_fator_zero_depois_doze")
        SalvarTela(d, QStringLiteral("TfCad_ProdutoConversao"));
    ExecutarPassos(d, c.roteiro);
    // The default 0 means that the dialog is still open, as after a refused second conversion.
    EXPECT_EQ(d->ModalResult(), c.resultado);
    // The whole list is compared, so an unexpected message fails the case as well.
    EXPECT_EQ(Erros, c.erros);
    EXPECT_EQ(Conversoes("PRODUTO_CONVERSAO", "FK_PRODUTO", 57), QString::fromUtf8(c.produto));
    EXPECT_EQ(Conversoes("PRODUTO_GRADE_CONVERSAO", "FK_PRODUTO_GRADE", 5), QString::fromUtf8(c.grade));
    EXPECT_EQ(Conversoes("PRODUTO_CONVERSAO", "FK_PRODUTO", 58), QString::fromUtf8(c.outra));
    // Receiving the conversion must not reactivate the variant.
    EXPECT_EQ(Valor(QStringLiteral("select STATUS from PRODUTO where ID = 58")).AsInteger(), 1);
    // Both variants' rows must match the single grade row by UUID, which makes two joined rows. 38
    // characters is the length of a UUID written with its braces.
    if (*c.grade)
        EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO_CONVERSAO P join PRODUTO_GRADE_CONVERSAO G "
                                       "on G.UUID = P.UUID where char_length(P.UUID) = 38"))
                      .AsInteger(),
                  2);
    // A unit new to the registry stays, whatever the operator did.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO_UNIDADE where SIGLA = '%1'").arg(QLatin1String(c.unidade)))
                  .AsInteger(),
              1);
    delete d;
}

// Ctrl+A selects the present factor so that 12 replaces it rather than being added to its digits.
// Must stay above kCasos, which copies these steps while it is being initialised.
const Passo kFator12[] = {{.foco = "DBEd_Fator", .tecla = Qt::Key_A, .modificadores = Qt::ControlModifier},
                          {.texto = "12", .tecla = Qt::Key_Tab}};

// In the first case F10 with factor 0 gives one message and keeps the dialog open, so the same
// script can correct it to 12 and save. After Escape no conversion is left, but PCT remains in the
// unit registry, because the unit is stored apart from the conversion.
const CasoConversao kCasos[] = {
    {.nome = "variante_fator_zero_depois_doze",
     .tipo = 14,
     .unidade = "CX",
     .roteiro = {{.foco = "DBEd_Fator", .tecla = Qt::Key_A, .modificadores = Qt::ControlModifier},
                 {.texto = "0", .tecla = Qt::Key_Tab},
                 {.tecla = Qt::Key_F10},
                 kFator12[0],
                 kFator12[1],
                 {.tecla = Qt::Key_F10}},
     .resultado = mrOk,
     .produto = "CX*12",
     .grade = "CX*12",
     .outra = "CX*12",
     .erros = {QStringLiteral("Fator deve ser maior do que 0!")}},
    {.nome = "produto_sem_grade",
     .tipo = 0,
     .unidade = "FD",
     .roteiro = {kFator12[0], kFator12[1], {.tecla = Qt::Key_F10}},
     .resultado = mrOk,
     .produto = "FD*12"},
    {.nome = "esc_nao_grava_mas_a_unidade_fica",
     .tipo = 14,
     .unidade = "PCT",
     .roteiro = {kFator12[0], kFator12[1], {.tecla = Qt::Key_Escape}},
     .resultado = mrCancel},
    {.nome = "segunda_conversao_para_a_mesma_unidade",
     .tipo = 0,
     .unidade = "CX",
     .jaConverte = true,
     .roteiro = {kFator12[0], kFator12[1], {.tecla = Qt::Key_F10}},
     .produto = "CX*6",
     .erros = {QStringLiteral("Já existe uma conversão para esta unidade!")}},
};
// GoogleTest accepts only letters, digits and underscores in these names, and each must be unique
// within the table.
INSTANTIATE_TEST_SUITE_P(DialogoConversao, DialogoConversao, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
