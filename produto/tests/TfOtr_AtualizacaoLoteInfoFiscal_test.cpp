/*
 * Plays keyboard scripts on the tabbed batch fiscal update form and checks what the user saw and
 * what the database holds. A case goes through the same path: dialog answers are queued, the form
 * is created, the steps run, and then dialogs, errors, current tab, focus, a query result and
 * control texts are compared. Steps may also run SQL in the middle of the script, to imitate a
 * change made from another station. Scripts for tabs other than the first begin with Ctrl and a
 * digit, because the controls they use sit on that tab.
 */
#include <gtest/gtest.h>

#include <QPointer>
#include <QTabWidget>

#include "produto/forms/TfOtr_AtualizacaoLoteInfoFiscal.h"
#include "produto/tests/BaseLoteFiscal.h"
#include "testkit/tela/RoteiroTela.h"

// The batch fiscal update screen driven by keys: the tab's filters and boxes,
// "Executar", the confirmation and the message; then what the rows hold.

namespace {

// The rows set these fields by name, and C++ requires them in declaration order. Input fields come
// first and expectations follow.
struct CasoLote {
    const char *nome;
    // Steps run in order, and a later one may depend on the tab, filter or checkbox an earlier one
    // set.
    std::vector<Passo> roteiro;
    std::vector<int> respostas;  // keys on each dialog, in order
    // Expected afterwards:
    QStringList dialogos;  // texts of the dialogs answered
    // Messages reported as errors are kept apart from the answered dialogs, so a validation
    // failure appears here and needs no entry in respostas.
    QStringList erros;
    // The tab the form opens on. A row whose script switches tabs must override it, because the
    // current tab is checked in every case.
    const char *pagina = "TabSht_BaseLegal";
    // Object name of the control that should hold the focus after a refusal, or null to skip the
    // check.
    const char *foco = nullptr;
    const char *consulta = nullptr;  // a value read from the database ...
    const char *valor = nullptr;     // ... and its text
    // Pairs of object name and displayed text. An empty text is a real expectation: the control
    // must exist and be blank.
    std::vector<std::pair<const char *, const char *>> textos;
};
// Lets GoogleTest show a failing parameter by its name.
inline void PrintTo(const CasoLote &c, std::ostream *os)
{
    *os << c.nome;
}

class TelaLoteInfoFiscal : public BaseLoteFiscal, public testing::WithParamInterface<CasoLote> {};

// These strings are built at run time in the order they are written, so they must stay above
// kCasos, which copies them while it is being initialised. This one belongs to the fiscal group
// filter of the taxes tab.
const QString kConfirmacaoB = QStringLiteral(
    "Essa alteração irá ser feita em todos os produtos e todas as grades que esteja nesse grupo fiscal.\n"
    "Após concluído, o processo não pode ser revertido em caso de erros.\nDeseja continuar?");
// Differs from the previous text only in naming the selected filters instead of the fiscal group.
// The reform and detail tabs ask with this one.
const QString kConfirmacaoC = QStringLiteral(
    "Essa alteração irá ser feita em todos os produtos e todas as grades que pertencem aos filtros selecionados.\n"
    "Após concluído, o processo não pode ser revertido em caso de erros.\nDeseja continuar?");
const QString kSucesso = QStringLiteral("Alteração executada com sucesso!");
// Lists the IPI rates of group 1 as text, products by id and grades with a G prefix, so the two
// kinds cannot be confused. A row with no rate prints '-', whereas a missing row does not appear
// at all, and this is how the cases tell a created row from an untouched one. The cast fixes two
// decimals, giving 10.00, and the ordering makes the joined string stable enough to compare
// exactly.
const char *const kIpis = "select list(V, ';') from (select FK_PRODUTO || '=' || coalesce(cast(IPI_PERCENTUAL as "
                          "numeric(18,2)), '-') V from PRODUTO_FISCAL where FK_PRODUTO_FISCAL_GRUPO = 1 "
                          "union all select 'G' || FK_PRODUTO_GRADE || '=' || coalesce(cast(IPI_PERCENTUAL as "
                          "numeric(18,2)), '-') from PRODUTO_GRADE_FISCAL where FK_PRODUTO_FISCAL_GRUPO = 1 order by 1)";

// The "Tributações" tab with group 1 and IPI ticked, in mode pModo (a letter picks it).
std::vector<Passo> Ipi(const char *pModo, const char *pAtual, const char *pNovo)
{
    // Ctrl+2 must come first, as the other controls are on that tab. Mode "V" replaces one rate
    // with another: with 12,00 to 10,00, products 101 and 102 and grade 201 become 10.00 while 103
    // keeps 5.00. Mode "T" sets the new rate whatever the old one was, so pAtual is passed empty
    // and 103 becomes 10.00 too. Rates are typed with a decimal comma, though the query returns a
    // point.
    return {{.tecla = Qt::Key_2, .modificadores = Qt::ControlModifier},
            {.foco = "BtnEd_GrupoFiscalTributos", .texto = "1", .tecla = Qt::Key_Tab},
            {.foco = "ChkBx_PerIPI", .tecla = Qt::Key_Space},
            {.foco = "CmbBox_AltTipoIPIPerc", .texto = pModo},
            {.foco = "Ed_PerIPIAnt", .texto = pAtual},
            {.foco = "Ed_PerIPINovo", .texto = pNovo},
            {.foco = "Btn_ExecutarTributos", .tecla = Qt::Key_Return}};
}

TEST_P(TelaLoteInfoFiscal, PorTeclas)
{
    const CasoLote &c = GetParam();
    QStringList lDialogos;
    QList<RespostasDialogos::TAcao> lAcoes;
    // Builds one action per expected dialog. It records the text before sending the key, because
    // the key may close the dialog.
    for (int lTecla : c.respostas)
        lAcoes << [&lDialogos, lTecla](QWidget *w) {
            lDialogos << TextoDialogo(w);
            Tecla(w, Qt::Key(lTecla));
        };
    // Created before the form so that the answers are already waiting when a step opens a dialog.
    RespostasDialogos lRespostas(lAcoes);
    TfOtr_AtualizacaoLoteInfoFiscal *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    ASSERT_NE(t, nullptr);
    // Detects a form that was destroyed during the script. The assertion after the steps then ends
    // the test instead of reading through a dangling pointer.
    QPointer<TfOtr_AtualizacaoLoteInfoFiscal> lTela(t);
    t->resize(1100, 800);
    QApplication::setActiveWindow(t);
    QApplication::processEvents();
    // The callback runs a step's SQL directly on the test database. In reforma_par_invalido it
    // deletes the cClassTrib after the field has accepted it and before the execute key, so the
    // refusal has to come from a second check made at execution time.
    TocarPassos(t, c.roteiro, [this](const char *pSQL) { Executar(QString::fromUtf8(pSQL)); });
    ASSERT_TRUE(lTela);
    EXPECT_EQ(lDialogos, c.dialogos);
    EXPECT_EQ(Erros, c.erros);
    // Checked before the pictures are taken, since that loop changes the current tab.
    EXPECT_EQ(t->findChild<QTabWidget *>(QStringLiteral("PgCtrl_Lote"))->currentWidget()->objectName(),
              QLatin1String(c.pagina));
    if (c.foco) {
        auto *w = t->findChild<QWidget *>(QLatin1String(c.foco));
        // The streamed visibility, enabled state and focus policy show on failure why the control
        // could not take the focus.
        EXPECT_EQ(FocoDe(t), QLatin1String(c.foco)) << w->isVisible() << w->isEnabled() << (w->focusPolicy());
    }
    // The query and its expected text come as a pair; valor may not be null when consulta is set.
    if (c.consulta)
        EXPECT_EQ(Valor(QString::fromUtf8(c.consulta)).AsString().toStdString(), std::string(c.valor));
    // A missing control is recorded as a failure and the loop goes on, so one wrong name does not
    // hide the other results.
    for (const auto &[lNome, lTexto] : c.textos) {
        auto *w = t->findChild<QWidget *>(QLatin1String(lNome));
        if (!w)
            ADD_FAILURE() << lNome << ": não existe";
        else
            EXPECT_EQ(TextoDoControle(w).toStdString(), std::string(lTexto)) << lNome;
    }
    // Only the opening case takes pictures, after its checks, because no step has altered the form
    // there.
    if (std::string(c.nome) == "abre") {
        // A picture of every tab.
        auto *p = t->findChild<QTabWidget *>(QStringLiteral("PgCtrl_Lote"));
        for (int i = 0; i < p->count(); ++i) {
            p->setCurrentIndex(i);
            // Gives the newly selected page a chance to handle its layout and paint events before
            // it is captured.
            QApplication::processEvents();
            SalvarTela(t, QStringLiteral("TfOtr_AtualizacaoLoteInfoFiscal_") + p->widget(i)->objectName());
        }
    }
    delete t;
}

// Expected rows tell filtering and creation apart. Before any update, group 1 has products 101 to
// 103 and grade 201. After ipi_atual_para_novo, 104 and G202 appear with '-', so their rows are
// created but have no 12,00 to replace; ipi_todos gives them 10.00 as well. Escape on the
// confirmation leaves the starting values. In reforma, the filter 85171231 limits the result to
// product 103 and grade 202. In detalhe_pmc_inserido, a description typed in lower case selects
// 101, 102 and 104. The tab copy shows only its closing message, so it has one answer.
const CasoLote kCasos[] = {
    {.nome = "abre",
     .textos = {{"CmbBox_AltTipoIPIPerc", "Valor Atual para o Novo"},
                {"CmbBox_AltTipoCofinsCST", "Valor Atual para o Novo"},
                {"CmbBox_TipoEspecificacao", "Medicamentos e Matérias-Primas Farmacêuticas"},
                {"CmbBox_OrigemMercadoria", ""}}},
    {.nome = "cest_sem_ncm",
     .roteiro = {{.foco = "BtnEd_FiltroCest", .tecla = Qt::Key_F5}},
     .erros = {QStringLiteral("É necessario digitar a Classificação fiscal antes do Cest!")}},
    {.nome = "ncm_sem_cest",
     .roteiro = {{.foco = "BtnEd_ClassificacaoFiscal", .texto = "22030000", .tecla = Qt::Key_Tab},
                 {.foco = "BtnEd_FiltroCest", .tecla = Qt::Key_F5}},
     .erros = {QStringLiteral("Essa classificação fiscal não possui registros de CEST!")},
     .textos = {{"Lbl_ClassificacaoFiscal", "CERVEJA"}}},
    {.nome = "ncm_inexistente_esvaziado",
     .roteiro = {{.foco = "BtnEd_ClassificacaoFiscal", .texto = "99999999", .tecla = Qt::Key_Tab}},
     .textos = {{"BtnEd_ClassificacaoFiscal", ""}, {"Lbl_ClassificacaoFiscal", ""}}},
    {.nome = "sair_do_ncm_esvazia_o_que_depende",
     .roteiro = {{.foco = "ChkBx_Cest", .tecla = Qt::Key_Space},
                 {.foco = "BtnEd_Cest", .texto = "2100100", .tecla = Qt::Key_Tab},
                 {.foco = "BtnEd_ClassificacaoFiscal", .texto = "84713012", .tecla = Qt::Key_Tab}},
     .textos = {{"BtnEd_Cest", ""}, {"ChkBx_Cest", "N"}, {"Lbl_ClassificacaoFiscal", "NOTEBOOK"}}},
    {.nome = "ipi_atual_para_novo",
     .roteiro = Ipi("V", "12,00", "10,00"),
     .respostas = {Qt::Key_Return, Qt::Key_Return},
     .dialogos = {kConfirmacaoB, kSucesso},
     .pagina = "TabSht_Tributacoes",
     .consulta = kIpis,
     .valor = "101=10.00;102=10.00;103=5.00;104=-;G201=10.00;G202=-"},
    {.nome = "ipi_todos",
     .roteiro = Ipi("T", "", "10,00"),
     .respostas = {Qt::Key_Return, Qt::Key_Return},
     .dialogos = {kConfirmacaoB, kSucesso},
     .pagina = "TabSht_Tributacoes",
     .consulta = kIpis,
     .valor = "101=10.00;102=10.00;103=10.00;104=10.00;G201=10.00;G202=10.00"},
    {.nome = "ipi_nao_confirmado",
     .roteiro = Ipi("T", "", "10,00"),
     .respostas = {Qt::Key_Escape},
     .dialogos = {kConfirmacaoB},
     .pagina = "TabSht_Tributacoes",
     .consulta = kIpis,
     .valor = "101=12.00;102=12.00;103=5.00;G201=12.00"},
    {.nome = "tributos_sem_grupo",
     .roteiro = {{.tecla = Qt::Key_2, .modificadores = Qt::ControlModifier},
                 {.foco = "ChkBx_PerIPI", .tecla = Qt::Key_Space},
                 {.foco = "Btn_ExecutarTributos", .tecla = Qt::Key_Return}},
     .erros = {QStringLiteral("É necessario digitar o Grupo fiscal para executar!")},
     .pagina = "TabSht_Tributacoes",
     .foco = "BtnEd_GrupoFiscalTributos"},
    {.nome = "copia_mesma_aba",
     .roteiro = {{.tecla = Qt::Key_3, .modificadores = Qt::ControlModifier},
                 {.foco = "BtnEd_AbaFiscalOrigem", .texto = "1", .tecla = Qt::Key_Tab},
                 {.foco = "BtnEd_AbaFiscalDestino", .texto = "1", .tecla = Qt::Key_Tab},
                 {.foco = "Btn_ExecutarCopiaAbaFiscal", .tecla = Qt::Key_Return}},
     .erros = {QStringLiteral("A aba fiscal de origem deve ser diferente da aba fiscal de destino!")},
     .pagina = "TabSht_ProdutoFiscal",
     .foco = "BtnEd_AbaFiscalDestino",
     .consulta = "select count(*) from PRODUTO_FISCAL",
     .valor = "4"},
    {.nome = "copia_aba",
     .roteiro = {{.tecla = Qt::Key_3, .modificadores = Qt::ControlModifier},
                 {.foco = "BtnEd_AbaFiscalOrigem", .texto = "1", .tecla = Qt::Key_Tab},
                 {.foco = "BtnEd_AbaFiscalDestino", .texto = "2", .tecla = Qt::Key_Tab},
                 {.foco = "Btn_ExecutarCopiaAbaFiscal", .tecla = Qt::Key_Return}},
     .respostas = {Qt::Key_Return},
     .dialogos = {QStringLiteral("Processo concluido!")},
     .pagina = "TabSht_ProdutoFiscal",
     .consulta = "select list(FK_PRODUTO || '=' || cast(IPI_PERCENTUAL as numeric(18,2)), ';') from "
                 "(select * from PRODUTO_FISCAL where FK_PRODUTO_FISCAL_GRUPO = 2 order by FK_PRODUTO)",
     .valor = "101=12.00;102=12.00;103=5.00",
     .textos = {{"Lbl_AbaFiscalOrigem", "VAREJO"}, {"Lbl_AbaFiscalDestino", "IMPORTACAO"}}},
    {.nome = "reforma_par_invalido",
     .roteiro = {{.tecla = Qt::Key_4, .modificadores = Qt::ControlModifier},
                 {.foco = "BtnEd_ReformaCst", .texto = "000", .tecla = Qt::Key_Tab},
                 {.foco = "BtnEd_ReformacClassTrib", .texto = "000001", .tecla = Qt::Key_Tab},
                 {.outraEstacao = "delete from RTC_CLASSTRIB where CCLASSTRIB = '000001'",
                  .foco = "Btn_ExecutarAttReforma", .tecla = Qt::Key_Return}},
     .respostas = {Qt::Key_Return},
     .dialogos = {kConfirmacaoC},
     .erros = {QStringLiteral("Combinação de CST e cClassTrib de IBS e CBS Inválida!")},
     .pagina = "TabSht_Reforma",
     .consulta = "select count(*) from PRODUTO_RTC",
     .valor = "0"},
    {.nome = "reforma",
     .roteiro = {{.tecla = Qt::Key_4, .modificadores = Qt::ControlModifier},
                 {.foco = "BtnEd_ReformaClassFiscal", .texto = "85171231", .tecla = Qt::Key_Tab},
                 {.foco = "BtnEd_ReformaCst", .texto = "000", .tecla = Qt::Key_Tab},
                 {.foco = "BtnEd_ReformacClassTrib", .texto = "000001", .tecla = Qt::Key_Tab},
                 {.foco = "Btn_ExecutarAttReforma", .tecla = Qt::Key_Return}},
     .respostas = {Qt::Key_Return, Qt::Key_Return},
     .dialogos = {kConfirmacaoC, kSucesso},
     .pagina = "TabSht_Reforma",
     .consulta = "select (select list(FK_PRODUTO) from PRODUTO_RTC) || '|' || (select list(FK_PRODUTO_GRADE) "
                 "from PRODUTO_GRADE_RTC) from RDB$DATABASE",
     .valor = "103|202",
     .textos = {{"Lbl_ReformaCst", "TRIBUTACAO INTEGRAL"}}},
    {.nome = "detalhe_anp_sem_codigo",
     .roteiro = {{.tecla = Qt::Key_5, .modificadores = Qt::ControlModifier},
                 {.foco = "CmbBox_TipoEspecificacao", .texto = "C"},
                 {.foco = "ChkBox_CombTabelaANP", .tecla = Qt::Key_Space},
                 {.foco = "BtnEd_CombTabelaANP", .texto = "999", .tecla = Qt::Key_Tab},
                 {.foco = "Btn_ExceutarDetalhamento", .tecla = Qt::Key_Return}},
     .erros = {QStringLiteral("Selecione o Código ANP!")},
     .pagina = "TabSht_Detalhamento",
     .foco = "BtnEd_CombTabelaANP",
     .consulta = "select count(*) from PRODUTO_DETALHAMENTO",
     .valor = "0"},
    {.nome = "detalhe_pmc_inserido",
     .roteiro = {{.tecla = Qt::Key_5, .modificadores = Qt::ControlModifier},
                 {.foco = "Ed_Det_Descricao", .texto = "notebook", .tecla = Qt::Key_Tab},
                 {.foco = "CmbBox_TipoAtualizacao", .tecla = Qt::Key_Down},
                 {.foco = "ChkBox_MedPMC", .tecla = Qt::Key_Space},
                 {.foco = "ED_ProdDetMedPMC", .texto = "1234,50"},
                 {.foco = "Btn_ExceutarDetalhamento", .tecla = Qt::Key_Return}},
     .respostas = {Qt::Key_Return, Qt::Key_Return},
     .dialogos = {kConfirmacaoC, kSucesso},
     .pagina = "TabSht_Detalhamento",
     .consulta = "select list(FK_PRODUTO || '=' || MED_PMC, ';') from (select * from PRODUTO_DETALHAMENTO "
                 "where TIPO_ESPECIFICACAO = 2 order by FK_PRODUTO)",
     .valor = "101=1234.50;102=1234.50;104=1234.50"},
};
// Each name is used as a test name suffix: keep it unique, without spaces, accents or hyphens.
INSTANTIATE_TEST_SUITE_P(Lote, TelaLoteInfoFiscal, testing::ValuesIn(kCasos),
                         [](const auto &i) { return std::string(i.param.nome); });

}  // namespace
