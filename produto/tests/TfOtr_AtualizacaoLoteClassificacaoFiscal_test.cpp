/*
 * Drives the batch NCM change form through the keyboard, one table row per scenario. A row
 * supplies the steps to play, the keys that answer the dialogs, and the dialog texts, error
 * messages, database value and control texts expected afterwards. The test queues the answers
 * first, then creates the form and plays the steps, and only then compares. Mover builds the
 * shared script and kMovidos condenses the affected rows into one string, so a refused run and a
 * successful run are judged by the same query.
 */
#include <gtest/gtest.h>

#include <QPointer>

#include "produto/forms/TfOtr_AtualizacaoLoteClassificacaoFiscal.h"
#include "produto/tests/BaseLoteFiscal.h"
#include "testkit/tela/RoteiroTela.h"

// The batch classification screen driven by keys: filters, the new NCM, origin
// and CSTs, "Executar", the confirmation and the message; then the rows.

namespace {

// Designated initializers must follow the declaration order of these fields, so a new field has to
// be placed where the rows below can still name it in order. A field left out of a row keeps its
// default, which means an empty list or a null pointer.
struct CasoClassificacao {
    const char *nome;
    // An empty script is valid: the row then checks the form as it opens.
    std::vector<Passo> roteiro;
    // One Qt key code per expected dialog, in the order the dialogs appear.
    std::vector<int> respostas;
    QStringList dialogos;
    // Compared even when empty, so a row that lists no errors also asserts that none was raised.
    QStringList erros;
    // Null skips the database check. When it is set, valor must be set too, because the comparison
    // builds a std::string from it.
    const char *consulta = nullptr;
    const char *valor = nullptr;
    std::vector<std::pair<const char *, const char *>> textos;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages
// instead of the raw bytes of the struct.
inline void PrintTo(const CasoClassificacao &c, std::ostream *os)
{
    *os << c.nome;
}

class TelaLoteClassificacao : public BaseLoteFiscal, public testing::WithParamInterface<CasoClassificacao> {};

// Group 1, the products of NCM 84713012 to 22030000, with the origin a digit picks and CSTs 00.
std::vector<Passo> Mover(const char *pOrigem)
{
    // The code fields end with Tab so that focus leaves them before the next step. The combo boxes
    // need no key after the text, because the typed character already selects the entry.
    return {{.foco = "BtnEd_FiltroGrupoFiscal", .texto = "1", .tecla = Qt::Key_Tab},
            {.foco = "BtnEd_FiltroClassificacaoFiscal", .texto = "84713012", .tecla = Qt::Key_Tab},
            {.foco = "BtnEd_ClassificacaoFiscal", .texto = "22030000", .tecla = Qt::Key_Tab},
            {.foco = "CmbBox_OrigemMercadoria", .texto = pOrigem},
            {.foco = "CmbBox_VendasInternasCST", .texto = "0"},
            {.foco = "CmbBox_VendasInterestadualCST", .texto = "0"},
            {.foco = "Btn_Executar", .tecla = Qt::Key_Return}};
}

// Yields three parts split by '|': products in classification 3, grades in it, and group 1 rows as
// product:origin+CST. The coalesce calls matter because list over no rows is null, and one null
// would turn the whole concatenation into null. For example, 101:200 is origin 2 with CST 00, and
// 101:0- is origin 0 with no CST.
const char *const kMovidos = "select coalesce((select list(ID) from (select ID from PRODUTO where FK_CLASSIFICACAO_FISCAL = 3 "
                             "order by ID)), '-') || '|' || coalesce((select list(ID) from PRODUTO_GRADE where "
                             "FK_CLASSIFICACAO_FISCAL = 3), '-') || '|' || (select list(V, ';') from (select FK_PRODUTO "
                             "|| ':' || coalesce(ORIGEM_MERCADORIA, '-') || coalesce(ICMS_CST_INTERNO, '-') V from "
                             "PRODUTO_FISCAL where FK_PRODUTO_FISCAL_GRUPO = 1 order by FK_PRODUTO)) from RDB$DATABASE";

TEST_P(TelaLoteClassificacao, PorTeclas)
{
    const CasoClassificacao &c = GetParam();
    QStringList lDialogos;
    QList<RespostasDialogos::TAcao> lAcoes;
    // The key is captured by value because the loop variable is gone when the dialog opens. The
    // text list is captured by reference, so it is declared before the actions and outlives them.
    for (int lTecla : c.respostas)
        lAcoes << [&lDialogos, lTecla](QWidget *w) {
            lDialogos << TextoDialogo(w);
            Tecla(w, Qt::Key(lTecla));
        };
    // Has to exist before the steps run, since the dialogs open in the middle of the script.
    RespostasDialogos lRespostas(lAcoes);
    TfOtr_AtualizacaoLoteClassificacaoFiscal *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    ASSERT_NE(t, nullptr);
    // Becomes null if the form is destroyed while the steps run, which lets the assertion after
    // them stop the test before t is used again.
    QPointer<TfOtr_AtualizacaoLoteClassificacaoFiscal> lTela(t);
    t->resize(1000, 700);
    QApplication::setActiveWindow(t);
    QApplication::processEvents();
    TocarPassos(t, c.roteiro);
    ASSERT_TRUE(lTela);
    EXPECT_EQ(lDialogos, c.dialogos);
    EXPECT_EQ(Erros, c.erros);
    if (c.consulta)
        EXPECT_EQ(Valor(QString::fromUtf8(c.consulta)).AsString().toStdString(), std::string(c.valor));
    for (const auto &[lNome, lTexto] : c.textos) {
        auto *w = t->findChild<QWidget *>(QLatin1String(lNome));
        if (!w)
            ADD_FAILURE() << lNome << ": não existe";
        else
            EXPECT_EQ(TextoDoControle(w).toStdString(), std::string(lTexto)) << lNome;
    }
    // Wrapped in std::string because comparing two const char pointers would compare addresses,
    // not text.
    if (std::string(c.nome) == "move_os_produtos")
        SalvarTela(t, QStringLiteral("TfOtr_AtualizacaoLoteClassificacaoFiscal"));
    delete t;
}

// Origin 1 lists an error but no dialogs, so the refusal comes before the confirmation, and the
// query must show unchanged rows. With origin 2, products 101, 102 and 104 and grade 201 move to
// classification 3. Product 104 had no row in group 1 before and ends with 104:200, so the update
// also creates missing fiscal rows, while 103 stays at 0- because it is outside the NCM filter.
const CasoClassificacao kCasos[] = {
    {.nome = "abre", .textos = {{"CmbBox_OrigemMercadoria", ""}, {"CmbBox_VendasInternasCST", ""}}},
    {.nome = "sem_grupo",
     .roteiro = {{.foco = "Btn_Executar", .tecla = Qt::Key_Return}},
     .erros = {QStringLiteral("É necessario digitar o Grupo Fiscal para executar!")}},
    {.nome = "cest_sem_ncm",
     .roteiro = {{.foco = "BtnEd_FiltroCest", .tecla = Qt::Key_F5}},
     .erros = {QStringLiteral("É necessario digitar a Classificação Fiscal em Filtros antes do Cest!")}},
    {.nome = "origem_1_para_varejo",
     .roteiro = Mover("1"),
     .erros = {QStringLiteral("Para Origem Mercadoria 1 ou 6 o ramo de atividade da empresa deve ser importador!")},
     .consulta = kMovidos,
     .valor = "-|-|101:0-;102:0-;103:0-"},
    {.nome = "move_os_produtos",
     .roteiro = Mover("2"),
     .respostas = {Qt::Key_Return, Qt::Key_Return},
     .dialogos = {QStringLiteral("Essa alteração irá ser feita em todos os produtos e todas as grades que tenham essa "
                                 "classificação fiscal e esteja nesse grupo fiscal.\nApós concluído, o processo não "
                                 "pode ser revertido em caso de erros.\nDeseja continuar?"),
                  QStringLiteral("Alteração executada com sucesso!")},
     .consulta = kMovidos,
     .valor = "101,102,104|201|101:200;102:200;103:0-;104:200",
     .textos = {{"Lbl_ClassificacaoFiscal", "CERVEJA"}, {"Lbl_FiltroGrupoFiscal", "VAREJO"}}},
};
// The case name becomes part of the test name, so it must be unique and use only ASCII letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lote, TelaLoteClassificacao, testing::ValuesIn(kCasos),
                         [](const auto &i) { return std::string(i.param.nome); });

}  // namespace
