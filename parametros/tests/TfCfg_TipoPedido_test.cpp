/*
 * Checks the order type form against the TIPO_PEDIDO table in two ways. Rows of kCasos hold key
 * steps and the expected end state, and one parameterised test plays them; the other tests create
 * the form themselves, call its methods or set its fields, and delete it. Both share a fixture
 * that answers lookups from FEscolha through an interceptor held outside the fixture, so it is
 * installed before a test and removed after it. Tests that install a printing handler must
 * likewise take it out before they end.
 */
#include <gtest/gtest.h>

#include "TPortaImpressaoLayout.h"
#include "uT_ConfiguracaoTipos.h"

#include <QTabWidget>

#include "BaseParametros.h"
#include "RespostasDialogos.h"
#include "TRegistroFormularios.h"
#include "consulta/uT_ConsultaGenerica.h"
#include "parametros/forms/TfCfg_TipoPedido.h"
#include "testkit/tela/RoteiroTela.h"
#include "tributacao/forms/TfCns_IBS.h"

// "Cadastro de Tipos de Pedido" driven by keys: every lookup is answered by
// the operator leaving it (nothing chosen) unless a test says otherwise.

namespace {

// Sits between BaseParametros and RoteiroTela, so scripted and hand-written tests get the same
// lookup answers.
class BaseTipoPedidoTela : public BaseParametros {
protected:
    void SetUp() override
    {
        BaseParametros::SetUp();
        // A fatal failure inside the base SetUp only returns from that function, so it has to be
        // tested here before going on.
        if (HasFatalFailure())
            return;
        // FEscolha is read at the moment of the lookup, not copied now, so a test can change the
        // answer after SetUp.
        TConsultaGenerica::Interceptador() = [this](TConsultaGenerica &) { return FEscolha; };
    }
    // GoogleTest calls this even when SetUp stopped early; assigning null then does no harm.
    void TearDown() override
    {
        // The stored lambda captures this fixture, so it must go before the fixture is destroyed
        // or a later lookup would use a dead object.
        TConsultaGenerica::Interceptador() = nullptr;
        BaseParametros::TearDown();
    }
    // Key handed back as the chosen row. 0 stands for leaving the lookup without a choice; a test
    // that wants a choice sets the key before opening it.
    Variant FEscolha = Variant(0);
};

using Tela = RoteiroTela<TfCfg_TipoPedido, BaseTipoPedidoTela>;

// Expected after a successful F10 in the cases that save; those cases supply a Return to answer
// it.
const char *const kReiniciar = "Para que todas as configurações sejam aplicadas, é necessário reiniciar o sistema!";
const char *const kCancelar = "Deseja cancelar a inclusão ou a edição do Tipo de Pedido?";
// A sale (TIPO 0) with state CFOP key 2, the row whose code is 5102. The search by CFOP "2" finds
// this record and leaves kCompra out, because that one has no CFOP.
const char *const kVenda = "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, NOTA_FISCAL_IMPRIME, ESTOQUE_ENTRADA_SAIDA, "
                           "GERA_ESTOQUE, FK_CFOP_ESTADUAL) values (1, 0, 'VENDA', 'N', 'S', 'S', 2)";
// A purchase (TIPO 1) under ID 2, so both rows can be inserted in one case and a filter has
// something to exclude.
const char *const kCompra = "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, NOTA_FISCAL_IMPRIME, ESTOQUE_ENTRADA_SAIDA, "
                            "GERA_ESTOQUE) values (2, 1, 'COMPRA', 'N', 'E', 'S')";

// The next inner page of "Principal", as Ctrl+Tab gives it from a control on it.
Passo Proxima(const char *pFoco)
{
    // The control named must be on the page being left. Crossing several pages takes one call per
    // page, as in the ST case, which starts from three different controls.
    return {.foco = pFoco, .tecla = Qt::Key_Tab, .modificadores = Qt::ControlModifier};
}

// Starts a script with F2 and the description, then adds the case's own steps. The typed text
// comes back in capitals: "venda balcao" is looked for as 'VENDA BALCAO'.
std::vector<Passo> Novo(const char *pDescricao, std::initializer_list<Passo> pPassos)
{
    // The text step names no control, so it depends on F2 leaving the focus on the description.
    std::vector<Passo> r{{.tecla = Qt::Key_F2}, {.texto = pDescricao}};
    r.insert(r.end(), pPassos);
    return r;
}

// Designated initialisers must follow the member order of CasoTela, and what a row omits keeps its
// default. A refused save is recognised by three things together: state still dsInsert, buttons
// "GC" and a count of 0. A saved one ends in dsBrowse on the search page with a count of 1. In the
// ICMS credit case the order of steps matters: stock is set to "S" first and the type chosen
// afterwards, so the stored 'N' shows that the type overrode it.
const CasoTela kCasos[] = {
    {.nome = "novo_gravado_com_f10_avisa_que_reinicia",
     .roteiro = Novo("venda balcao", {{.tecla = Qt::Key_F10}}), .respostas = {Qt::Key_Return}, .botoes = "NEX",
     .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from TIPO_PEDIDO where DESCRICAO = 'VENDA BALCAO' and TIPO = 0 and "
                 "ESTOQUE_ENTRADA_SAIDA = 'S' and NOTA_FISCAL_IMPRIME = 'N' and STATUS_TP_PEDIDO = 1",
     .linhas = 1, .perguntas = {kReiniciar}},
    {.nome = "credito_de_icms_nao_gera_estoque",
     .roteiro = Novo("credito", {{.foco = "DBCmbBox_GeraEstoque", .texto = "S"}, {.foco = "DBCmbBox_Tipo", .texto = "Cr"},
                                 {.tecla = Qt::Key_F10}}),
     .respostas = {Qt::Key_Return}, .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from TIPO_PEDIDO where DESCRICAO = 'CREDITO' and TIPO = 18 and GERA_ESTOQUE = 'N'",
     .linhas = 1, .perguntas = {kReiniciar}},
    {.nome = "cfop_de_entrada_numa_saida_recusado",
     .roteiro = Novo("venda", {Proxima("DBChkBox_GeraComissao"), {.foco = "DBBtnEd_CfopEstadual", .texto = "1102"},
                               {.tecla = Qt::Key_F10}}),
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert,
     .contagem = "select count(*) from TIPO_PEDIDO", .linhas = 0,
     .erros = {"O cfop 1102 não é válido para o tipo de movimento selecionado"}, .foco = "DBBtnEd_CfopEstadual"},
    {.nome = "venda_com_st_sem_cfops_de_st_recusada",
     .roteiro = Novo("venda st", {{.foco = "DBCmbBox_NotaFiscalImprime", .texto = "P"},
                                  Proxima("DBChkBox_GeraComissao"),
                                  {.foco = "DBBtnEd_CfopEstadual", .texto = "5102"},
                                  {.foco = "DBBtnEd_CfopInterestadual", .texto = "6102"},
                                  {.foco = "DBBtnEd_CfopInterestadualNC", .texto = "6108"},
                                  Proxima("DBBtnEd_CfopEstadual"), Proxima("DBBtnEd_CfopIndEstadual"),
                                  {.foco = "DBChkBox_CalculaST", .tecla = Qt::Key_Space},
                                  {.tecla = Qt::Key_F10}}),
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert, .contagem = "select count(*) from TIPO_PEDIDO",
     .linhas = 0, .erros = {"Preencha o CFOP Interno Subs. Trib."}, .campo = "FK_CFOP_INTERESTADUAL_NC", .valor = "4"},
    {.nome = "cst_e_cclasstrib_que_nao_combinam_recusados",
     .roteiro = Novo("compra", {{.foco = "DBCmbBox_Tipo", .texto = "Compra"},
                                {.foco = "DBCmbBox_Movimento", .texto = "E"},
                                {.foco = "DBChkBox_GeraComissao", .tecla = Qt::Key_Tab,
                                 .modificadores = Qt::ControlModifier | Qt::ShiftModifier},
                                {.foco = "DBCmbBox_RtcTipo", .texto = "Usar do T"},
                                {.foco = "DBBtnEd_RtcCst", .texto = "000"},
                                {.foco = "DBBtnEd_RtcClassTrib", .texto = "200001"},
                                {.tecla = Qt::Key_F10}}),
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert, .contagem = "select count(*) from TIPO_PEDIDO",
     .linhas = 0, .erros = {"Combinação de CST e cClassTrib de IBS e CBS Inválida!"}, .foco = "DBBtnEd_RtcClassTrib"},
    // A lookup left without a choice keeps the CFOP typed.
    {.nome = "pesquisa_de_cfop_cancelada_mantem_o_cfop",
     .roteiro = Novo("venda", {Proxima("DBChkBox_GeraComissao"), {.foco = "DBBtnEd_CfopEstadual", .texto = "5102"},
                               {.foco = "DBBtnEd_CfopInterestadual"}, {.foco = "DBBtnEd_CfopEstadual", .tecla = Qt::Key_F5}}),
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert, .campo = "FK_CFOP_ESTADUAL", .valor = "2",
     .textos = {{"DBBtnEd_CfopEstadual", "5102"}}},
    {.nome = "pesquisa_por_tipo_acha_so_o_tipo",
     .roteiro = {{.outraEstacao = kVenda}, {.outraEstacao = kCompra, .foco = "Cmb_Tipo", .texto = "Compra"},
                 {.foco = "BtBtn_Pesquisar", .tecla = Qt::Key_Space}},
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse, .linhasGrade = 1,
     .textos = {{"Grd_Grade", "2|COMPRA|Compra"}}},
    {.nome = "pesquisa_por_cfop_mostra_a_natureza",
     .roteiro = {{.outraEstacao = kVenda}, {.outraEstacao = kCompra, .foco = "BtnEd_Cfop", .texto = "2"},
                 {.foco = "BtBtn_Pesquisar", .tecla = Qt::Key_Space}},
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse, .linhasGrade = 1,
     .textos = {{"Grd_Grade", "1|VENDA|Venda"}, {"Lbl_Cfop", "VENDA DE MERCADORIA"}}},
    {.nome = "f4_limpa_a_pesquisa",
     .roteiro = {{.outraEstacao = kVenda, .foco = "Ed_Codigo", .texto = "1"},
                 {.foco = "BtBtn_Pesquisar", .tecla = Qt::Key_Space},
                 {.tecla = Qt::Key_F4}},
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse, .foco = "Ed_Descricao", .linhasGrade = 0,
     .textos = {{"Ed_Codigo", ""}, {"Cmb_Tipo", "Todos"}, {"Cmb_Emissao", "Todos"}, {"Cmb_Ordem", "Descrição"}}},
    {.nome = "f3_altera_e_f10_grava",
     .roteiro = {{.outraEstacao = kVenda, .foco = "BtBtn_Pesquisar", .tecla = Qt::Key_Space},
                 {.tecla = Qt::Key_F3}, {.texto = " ATACADO"}, {.tecla = Qt::Key_F10}},
     .respostas = {Qt::Key_Return}, .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from TIPO_PEDIDO where ID = 1 and DESCRICAO = 'VENDA ATACADO' and GERA_ESTOQUE = 'S'",
     .linhas = 1, .perguntas = {kReiniciar}},
    {.nome = "f9_sim_descarta",
     .roteiro = {{.outraEstacao = kVenda, .foco = "BtBtn_Pesquisar", .tecla = Qt::Key_Space},
                 {.tecla = Qt::Key_F3}, {.texto = "X"}, {.tecla = Qt::Key_F9}},
     .respostas = {Qt::Key_Return}, .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from TIPO_PEDIDO where DESCRICAO = 'VENDA'", .linhas = 1, .perguntas = {kCancelar}},
    {.nome = "esc_em_edicao_nao_fecha", .roteiro = Novo("x", {{.tecla = Qt::Key_Escape}}), .botoes = "GC",
     .pagina = "TabSht_Principal", .estado = dsInsert},
    {.nome = "excluir_confirmado",
     .roteiro = {{.outraEstacao = kVenda, .foco = "BtBtn_Pesquisar", .tecla = Qt::Key_Space},
                 {.foco = "Btn_Excluir", .tecla = Qt::Key_Space}},
     .respostas = {Qt::Key_Return}, .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from TIPO_PEDIDO", .linhas = 0,
     .perguntas = {"Deseja realmente excluir o Tipo de Pedido?"}},
};

}  // namespace

TEST_P(Tela, Roteiro)
{
    // This overload plays a case; the tests below write BaseParametros::Executar in full to run a
    // plain SQL string instead.
    Executar(GetParam(), "TIPO_PEDIDO");
}

// The case name becomes part of the test name, so it must be unique and made of ASCII letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(TfCfg_TipoPedido, Tela, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// Counterpart of the cancelled lookup case: here a row is chosen, so the key and the visible code
// must both change. TEST_F supplies no parameter, so GetParam cannot be used in these bodies.
TEST_F(Tela, PesquisaDeCfopEscolhidaGravaOCodigoEAChave)
{
    TfCfg_TipoPedido *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    // Opens an insert, so the lookup has a record to write its choice to.
    t->Novo();
    auto *e = t->findChild<QLineEdit *>(QStringLiteral("DBBtnEd_CfopInterestadual"));
    // The CFOP edit is on an inner page, which is brought to the front before the edit gets the
    // focus.
    t->findChild<QTabWidget *>(QStringLiteral("PgCtrl_TabSht_Principal"))->setCurrentIndex(1);
    // Must come before F5, because the interceptor reads it when the lookup opens.
    FEscolha = Variant(3);
    e->setFocus();
    QTest::keyClick(e, Qt::Key_F5);
    // The field holds the key of the CFOP row, 3, while the edit shows its code, 6102.
    EXPECT_EQ(t->FCadastro->Campo(QStringLiteral("FK_CFOP_INTERESTADUAL"))->AsInteger(), 3);
    EXPECT_EQ(e->text(), QStringLiteral("6102"));
    // Ends the insert before the form is destroyed, so nothing is left pending.
    t->FCadastro->Cancelar();
    delete t;
}

// The buttons beside the state and municipal rates list those rates, modally.
TEST_F(Tela, BotoesDoIbsAbremAsListasDeAliquotas)
{
    TRegistroFormularios::Registrar<TfCns_IBSUF>();
    TRegistroFormularios::Registrar<TfCns_IBSMun>();
    QStringList lAbertas;
    // Takes the class name before sending Escape, since the window may be gone once it closes.
    // Without the Escape the modal list would keep Click from returning.
    const auto Fechar = [&lAbertas](QWidget *w) {
        lAbertas << QString::fromLatin1(w->metaObject()->className());
        QTest::keyClick(w, Qt::Key_Escape);
    };
    // One answer per expected window. It is declared after lAbertas, so it is destroyed first and
    // its callbacks never outlive the list they fill.
    RespostasDialogos r({Fechar, Fechar});
    TfCfg_TipoPedido *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    for (const char *b : {"Btn_IbsUf", "Btn_IbsMun"})
        t->Botao(QLatin1String(b))->Click();
    // Comparing the whole list checks the order of the windows as well as their number.
    EXPECT_EQ(lAbertas, (QStringList{QStringLiteral("TfCns_IBSUF"), QStringLiteral("TfCns_IBSMun")}));
    delete t;
}

TEST_F(Tela, TipoEscondeAImpressaoEMostraOFiscal)
{
    // Row 2 is needed further down, when getRegistro opens it.
    BaseParametros::Executar(QString::fromUtf8(kCompra));
    TfCfg_TipoPedido *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    auto *p = t->findChild<QTabWidget *>(QStringLiteral("PgCtrl_TabSht_Principal"));
    QWidget *lImpressao = t->findChild<QWidget *>(QStringLiteral("TabSht_Impressao"));
    t->Novo();
    // The printing page is made current first, so hiding it must also move the user to another
    // page.
    p->setCurrentWidget(lImpressao);
    // SetText takes the display text, as a choice in the combo would, and the field turns it into
    // the stored number.
    t->FCadastro->Campo(QStringLiteral("TIPO"))->SetText(QStringLiteral("Compra"));
    EXPECT_FALSE(p->isTabVisible(p->indexOf(lImpressao)));
    EXPECT_EQ(p->currentWidget()->objectName(), QStringLiteral("TabSht_Fiscal"));
    t->FCadastro->Campo(QStringLiteral("TIPO"))->SetText(QStringLiteral("Orçamento de Venda"));
    EXPECT_TRUE(p->isTabVisible(p->indexOf(lImpressao)));
    // getRegistro refuses to open a record during an insert or edit, so the insert is given up
    // first.
    t->FCadastro->Cancelar();
    // Another screen opening a type while this one edits nothing: the type is shown.
    t->getRegistro(2, Variant());
    EXPECT_EQ(t->FCadastro->Campo(QStringLiteral("DESCRICAO"))->AsString(), QStringLiteral("COMPRA"));
    // With an insert open again, the same call that worked above must now be refused.
    t->Novo();
    EXPECT_EQ(Mensagem([&] { t->getRegistro(2, Variant()); }),
              QStringLiteral("Não é possivel abrir este tipo de pedido,\rpois já existe um cadastro de tipo de pedido "
                             "sendo incluido ou editado"));
    t->FCadastro->Cancelar();
    delete t;
}

// Pictures of the search and of every inner page of "Principal", with a sale loaded, to be looked at.
TEST_F(Tela, PaginasFotografadas)
{
    BaseParametros::Executar(QString::fromUtf8(kVenda));
    TfCfg_TipoPedido *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    // A fixed size keeps the pictures comparable between runs.
    t->resize(1000, 640);
    t->show();
    t->Pesquisar();
    // Layout and painting happen through events, so they are processed before the picture is
    // taken.
    QApplication::processEvents();
    SalvarTela(t, QStringLiteral("tipo_pedido_pesquisa"));
    // Opens the sale found by the search, so the inner pages show its data.
    t->Editar();
    auto *p = t->findChild<QTabWidget *>(QStringLiteral("PgCtrl_TabSht_Principal"));
    for (int i = 0; i < p->count(); ++i) {
        p->setCurrentIndex(i);
        QApplication::processEvents();
        // mid(7) drops the "TabSht_" prefix: page TabSht_Fiscal is saved as tipo_pedido_fiscal.
        SalvarTela(t, QStringLiteral("tipo_pedido_") + p->widget(i)->objectName().mid(7).toLower());
    }
    t->FCadastro->Cancelar();
    delete t;
}

// Goes from no model, to a type that prints nothing, to a sale and a quote, first without and then
// with a printing handler.
TEST_F(Tela, VisualizacoesPedemOModeloENadaFazemForaDaVendaEOrcamento)
{
    TfCfg_TipoPedido *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    t->Novo();
    // Mensagem returns the text of the error raised by the call, or "<sem erro>" if there was
    // none.
    EXPECT_EQ(Mensagem([&] { t->VisualizarModelo(); }), QStringLiteral("Selecione um modelo!"));
    EXPECT_EQ(Mensagem([&] { t->VisualizarDinamico(); }), QStringLiteral("Selecione um modelo dinâmico!"));
    t->FCadastro->Campo(QStringLiteral("TIPO"))->SetText(QStringLiteral("Compra"));
    // A model is now chosen, so the silence that follows comes from the purchase type and not from
    // an empty field.
    t->FCadastro->Campo(QStringLiteral("MODELO_IMPRESSAO"))->SetAsInteger(3);
    EXPECT_EQ(Mensagem([&] { t->VisualizarModelo(); }), QStringLiteral("<sem erro>"));
    EXPECT_EQ(Mensagem([&] { t->VisualizarTodos(); }), QStringLiteral("<sem erro>"));
    // A sale's or a quote's dynamic model goes to the printing layer, which tries it on a
    // sample order; without that layer the screen says so.
    BaseParametros::Executar(
        QStringLiteral("insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (1, 'Pedidos', 0)"));
    // The item refers to folder 1, so the folder has to be inserted first.
    BaseParametros::Executar(QStringLiteral("insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, MODELO) "
                                            "values (7, 1, 'Pedido Modelo', 2)"));
    t->FCadastro->Campo(QStringLiteral("TIPO"))->SetAsInteger(TpPedTp_Venda);
    t->FCadastro->Campo(QStringLiteral("FK_DINAMICO"))->SetAsInteger(7);
    EXPECT_EQ(Mensagem([&] { t->VisualizarDinamico(); }),
              QStringLiteral("A visualização dos modelos de impressão não está disponível."));
    QStringList lPedidos;
    // Stands in for the printing layer and notes the model and the quote flag; a bool is formatted
    // as 0 or 1.
    TPortaImpressaoLayout::SetImprimirDinamico(
        [&](qint32 pDinamico, bool pOrcamento) { lPedidos << QStringLiteral("%1 %2").arg(pDinamico).arg(pOrcamento); });
    EXPECT_EQ(Mensagem([&] { t->VisualizarDinamico(); }), QStringLiteral("<sem erro>"));
    t->FCadastro->Campo(QStringLiteral("TIPO"))->SetAsInteger(TpPedTp_OrcamentoVenda);
    // Set again after the type, so the check does not depend on a type change keeping the model.
    t->FCadastro->Campo(QStringLiteral("FK_DINAMICO"))->SetAsInteger(7);
    EXPECT_EQ(Mensagem([&] { t->VisualizarDinamico(); }), QStringLiteral("<sem erro>"));
    // The handler refers to a local list and is held outside this test, so leaving it would give
    // later calls a dead reference.
    TPortaImpressaoLayout::SetImprimirDinamico({});
    // "7 0" is model 7 for the sale, "7 1" the same model for the quote.
    EXPECT_EQ(lPedidos, (QStringList{QStringLiteral("7 0"), QStringLiteral("7 1")}));
    // The numbered model goes the same way, with the quote flag of the type.
    t->FCadastro->Campo(QStringLiteral("MODELO_IMPRESSAO"))->SetAsInteger(4);
    // The type is still the quote here. Dynamic and numbered models have separate handlers, and
    // none is installed for this one yet.
    EXPECT_EQ(Mensagem([&] { t->VisualizarModelo(); }),
              QStringLiteral("A visualização dos modelos de impressão não está disponível."));
    QStringList lModelos;
    TPortaImpressaoLayout::SetImprimirModelo(
        [&](qint32 pModelo, bool pOrcamento) { lModelos << QStringLiteral("%1 %2").arg(pModelo).arg(pOrcamento); });
    EXPECT_EQ(Mensagem([&] { t->VisualizarModelo(); }), QStringLiteral("<sem erro>"));
    t->FCadastro->Campo(QStringLiteral("TIPO"))->SetAsInteger(TpPedTp_Venda);
    // A different number from the quote's 4, so the two recorded calls cannot be confused.
    t->FCadastro->Campo(QStringLiteral("MODELO_IMPRESSAO"))->SetAsInteger(5);
    EXPECT_EQ(Mensagem([&] { t->VisualizarModelo(); }), QStringLiteral("<sem erro>"));
    // Removed for the same reason as the dynamic handler: it writes to a local list.
    TPortaImpressaoLayout::SetImprimirModelo({});
    EXPECT_EQ(lModelos, (QStringList{QStringLiteral("4 1"), QStringLiteral("5 0")}));
    t->FCadastro->Cancelar();
    delete t;
}
