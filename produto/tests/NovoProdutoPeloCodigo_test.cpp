/*
 * Drives the real product screen through starting, saving, searching and deleting a product, with
 * the user and the GTIN registry replaced by lambdas. Each test installs its answers, creates the
 * form, calls the screen's own methods and then checks the entity, the database or the painted
 * pixels. The parameterised part runs "Novo" once for each combination of settings and typed
 * answers. The message port and the GTIN hooks are shared by the whole process, while the lambdas
 * capture locals of one test, so they have to be put back before the next one.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
#include <deque>
#include <optional>

#include "BaseTelaProduto.h"
#include "TPZ_Interface.h"
#include "TPortaMensagem.h"
#include "ComCtrls.h"
#include "TDadosGerais.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/TSysCfgGlobals.h"
#include <QComboBox>
#include "TGroupBoxDinamico.h"
#include <QTableView>
#include <QImage>
#include "produto/TVerificacaoGtin.h"
#include "produto/forms/TfCad_Produto.h"
#include "testkit/tela/RoteiroTela.h"
#include "uT_TipoComumException.h"
#include "enums/TNumericoFiltro.h"

// "Novo" asks for the barcode first where codes do not follow the product's key, and for
// the reference prefix where references are sequential; a new code is filled from the
// GTIN registry, a known one opens its product.

namespace {

// The cases use designated initialisers, which must follow the order of these members; moving one
// means reordering the cases.
struct CasoNovo {
    const char *nome;
    const char *parametros;                 // PARAMETROS row 1, set before F2
    // An empty text and nullopt are different answers: the first confirms a blank box, the second
    // closes it.
    std::vector<std::optional<const char *>> digitados;  // each input box's answer (nullopt: cancelled)
    bool editarInativo = false;             // the answer to "O produto está inativo..."
    const char *produto = nullptr;          // run before F2 on product 101
    // Expected:
    QStringList caixas;                     // the input boxes asked, by title
    // dsInsert means a new product was started, dsEdit that an existing one was opened, and
    // dsBrowse that nothing began.
    TDataSetState estado;
    const char *codigo = nullptr;           // the barcode row the product holds (nullptr: none checked)
    const char *descricao = nullptr;
    // Null skips the check, while "" demands an empty reference.
    const char *referencia = nullptr;
    // Checked in every case: null means that no error may be raised.
    const char *erro = nullptr;
    bool gtinConsultado = false;
};

inline void PrintTo(const CasoNovo &c, std::ostream *os)
{
    *os << c.nome;
}

// Cases store this very pointer, and the test later compares addresses to recognise the setting,
// so use the constant and not a copy of its text.
const char *const kCodigoPrimeiro = "update PARAMETROS set CODBARRAS_IGUAL_ID = 'N'";
const char *const kReferencia = "update PARAMETROS set CODBARRAS_IGUAL_ID = 'S', UTILIZA_REFERENCIA = 'S', "
                                "UTILIZA_REFERENCIA_SEQUENCIAL = 'S'";
const char *const kAmbos = "update PARAMETROS set CODBARRAS_IGUAL_ID = 'N', UTILIZA_REFERENCIA = 'S', "
                           "UTILIZA_REFERENCIA_SEQUENCIAL = 'S'";
const char *const kCaixaCodigo = "Digite o código de barra";
const char *const kCaixaReferencia = "Digite a sigla do Código de referência";

// Cancelling has two outcomes: at the barcode box nothing starts, while at the reference box the
// new product goes on with an empty reference. The code 7891234567895 is the one the fixture gives
// to product 101, so it opens that product, and the registry is not asked. The registry is not
// asked for a blank answer either. A prefix is put in capitals and numbered with five digits, so
// "abc" gives "ABC00001", but "AB1" stops everything with an error.
const CasoNovo kCasos[] = {
    {.nome = "codigo_novo_preenchido_do_gtin", .parametros = kCodigoPrimeiro, .digitados = {"7891000315507"},
     .caixas = {kCaixaCodigo}, .estado = dsInsert, .codigo = "7891000315507", .descricao = "DO GTIN 7891000315507",
     .gtinConsultado = true},
    {.nome = "codigo_em_minusculas_maiusculo", .parametros = kCodigoPrimeiro, .digitados = {"abc123"},
     .caixas = {kCaixaCodigo}, .estado = dsInsert, .codigo = "ABC123", .gtinConsultado = true},
    {.nome = "cancelado_nada_acontece", .parametros = kCodigoPrimeiro, .digitados = {std::nullopt},
     .caixas = {kCaixaCodigo}, .estado = dsBrowse},
    {.nome = "em_branco_gera_um_codigo", .parametros = kCodigoPrimeiro, .digitados = {""}, .caixas = {kCaixaCodigo},
     .estado = dsInsert},
    {.nome = "codigo_de_produto_ativo_abre_o_produto", .parametros = kCodigoPrimeiro, .digitados = {"7891234567895"},
     .caixas = {kCaixaCodigo}, .estado = dsEdit, .descricao = "NOTEBOOK"},
    {.nome = "codigo_de_produto_inativo_confirmado_abre", .parametros = kCodigoPrimeiro,
     .digitados = {"7891234567895"}, .editarInativo = true, .produto = "update PRODUTO set STATUS = 1 where ID = 101",
     .caixas = {kCaixaCodigo}, .estado = dsEdit, .descricao = "NOTEBOOK"},
    {.nome = "codigo_de_produto_inativo_recusado_nada", .parametros = kCodigoPrimeiro, .digitados = {"7891234567895"},
     .produto = "update PRODUTO set STATUS = 1 where ID = 101", .caixas = {kCaixaCodigo}, .estado = dsBrowse},
    {.nome = "referencia_sequencial_do_prefixo", .parametros = kReferencia, .digitados = {"abc"},
     .caixas = {kCaixaReferencia}, .estado = dsInsert, .referencia = "ABC00001"},
    {.nome = "referencia_cancelada_fica_vazia", .parametros = kReferencia, .digitados = {std::nullopt},
     .caixas = {kCaixaReferencia}, .estado = dsInsert, .referencia = ""},
    {.nome = "prefixo_com_digito_recusado_nada_comeca", .parametros = kReferencia, .digitados = {"AB1"},
     .caixas = {kCaixaReferencia}, .estado = dsBrowse,
     .erro = "A Sigla deve conter 3 ou menos letras. Exemplo: ABC"},
    {.nome = "codigo_novo_depois_o_prefixo", .parametros = kAmbos, .digitados = {"7891000315507", "XYZ"},
     .caixas = {kCaixaCodigo, kCaixaReferencia}, .estado = dsInsert, .codigo = "7891000315507",
     .referencia = "XYZ00001", .gtinConsultado = true},
};

class NovoProduto : public BaseTelaProduto, public testing::WithParamInterface<CasoNovo> {
protected:
    // Done here and not in the test body, so that it also happens when an ASSERT ends the test
    // early.
    void TearDown() override
    {
        TVerificacaoGtin::Incluir() = nullptr;
        // Puts the program's own dialogs back in place of the lambdas, which refer to locals that
        // no longer exist.
        TPZ_Interface::InstalarPortaMensagem();
        BaseTelaProduto::TearDown();
    }
};

TEST_P(NovoProduto, PeloCodigoEPelaReferencia)
{
    const CasoNovo &c = GetParam();
    // The settings are written before the form is created, so the screen never sees the earlier
    // values.
    Executar(QString::fromUtf8(c.parametros));
    if (c.produto)
        Executar(QString::fromUtf8(c.produto));
    // A copy, because each box consumes one answer and the case itself is const.
    std::deque<std::optional<const char *>> lRespostas(c.digitados.begin(), c.digitados.end());
    QStringList lCaixas;
    TPortaMensagem::SetDigitar([&](const QString &pTitulo, const QString &, QString &pValor) {
        lCaixas << pTitulo;
        // A box beyond the prepared answers is treated as cancelled. It does not pass unseen, as
        // its title is already in lCaixas and makes that comparison fail.
        if (lRespostas.empty() || !lRespostas.front()) {
            if (!lRespostas.empty())
                lRespostas.pop_front();
            return false;
        }
        pValor = QString::fromUtf8(*lRespostas.front());
        lRespostas.pop_front();
        return true;
    });
    TPortaMensagem::SetPerguntar([&](const QString &, bool) { return c.editarInativo; });
    bool lConsultado = false;
    // Stands in for the registry. It builds the description from the barcode row, which shows that
    // the code was already in that row when the registry was asked: 7891000315507 gives "DO GTIN
    // 7891000315507".
    TVerificacaoGtin::Incluir() = [&](TCad_Produto *p, TCad_ProdutoCodigoBarra *cb) {
        lConsultado = true;
        p->Campo(QStringLiteral("DESCRICAO"))
            ->SetAsString(QStringLiteral("DO GTIN ") + cb->Campo(QStringLiteral("CODIGO_BARRA"))->AsString());
        return QString();
    };
    TfCad_Produto *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    // CreateForm hands the form back through t, and this pointer deletes it. Being declared after
    // the captured locals, the form is destroyed before them.
    std::unique_ptr<TfCad_Produto> lTela(t);
    QString lErro;
    // An expected refusal arrives as an exception, so its text is kept and compared below,
    // together with the state the screen was left in.
    try {
        t->Novo();
    } catch (const Exception &e) {
        lErro = e.Message();
    } catch (const std::exception &e) {
        lErro = QString::fromUtf8(e.what());
    }
    EXPECT_EQ(lErro, QString::fromUtf8(c.erro ? c.erro : ""));
    EXPECT_EQ(lCaixas, c.caixas);
    EXPECT_EQ(t->Entidade()->DtSet()->State(), c.estado);
    EXPECT_EQ(lConsultado, c.gtinConsultado);
    if (c.descricao)
        EXPECT_EQ(t->FCadastro->Campo(QStringLiteral("DESCRICAO"))->AsString(), QString::fromUtf8(c.descricao));
    if (c.referencia)
        EXPECT_EQ(t->FCadastro->Campo(QStringLiteral("REFERENCIA"))->AsString(), QString::fromUtf8(c.referencia));
    // A single row shows that the typed code took the place of a generated one and was not added
    // beside it.
    if (c.estado == dsInsert && c.codigo) {
        TAbsDtSet *d = t->FCodigoBarra->DtSet();
        ASSERT_EQ(d->RecordCount(), 1);
        d->First();
        EXPECT_EQ(d->FieldByName(QStringLiteral("CODIGO_BARRA"))->AsString(), QString::fromUtf8(c.codigo));
    }
    // Compares pointers, not texts. It picks the blank answer under the barcode-first setting; the
    // reference cases also end in dsInsert without a code, but with another setting.
    if (c.estado == dsInsert && !c.codigo && c.parametros == kCodigoPrimeiro) {
        // A blank answer: the entity's own in-store code, twelve digits or more.
        TAbsDtSet *d = t->FCodigoBarra->DtSet();
        ASSERT_EQ(d->RecordCount(), 1);
        d->First();
        EXPECT_GE(d->FieldByName(QStringLiteral("CODIGO_BARRA"))->AsString().size(), 12);
    }
    // The known code must lead to its own product, not to a new one with the same description.
    if (c.estado == dsEdit)
        EXPECT_EQ(t->FCadastro->Campo(QStringLiteral("ID"))->AsInteger(), 101);
    // Ends the pending insert or edit before the form is destroyed.
    if (t->EmEdicao())
        t->Entidade()->Cancelar();
}

INSTANTIATE_TEST_SUITE_P(TfCad_Produto, NovoProduto, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// Saving checks the barcodes against the GTIN registry without a new check of those already
// checked; what it says is shown and the product is still saved.
TEST_F(BaseTelaProduto, GravarConfereOsCodigosSemReverificar)
{
    QList<bool> lRevalidar;
    // Notes the flag of each call. The NCM arrives as its eight-digit code, not as the key stored
    // in the product.
    TVerificacaoGtin::Verificar() = [&](TDataSet *, const QString &pNCM, const QString &, bool pRevalidar) {
        lRevalidar << pRevalidar;
        EXPECT_EQ(pNCM, QStringLiteral("84713012"));
        return QString();
    };
    TfCad_Produto *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    std::unique_ptr<TfCad_Produto> lTela(t);
    t->getRegistro(101, Variant());
    t->Editar();
    t->FCadastro->Campo(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("NOTEBOOK I5"));
    t->Gravar();
    // Cleared before the checks, because the lambda writes to a local list of this test.
    TVerificacaoGtin::Verificar() = nullptr;
    // The whole list is compared, so this also proves that one save makes exactly one call.
    EXPECT_EQ(lRevalidar, QList<bool>{false});
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO where ID = 101 and DESCRICAO = 'NOTEBOOK I5'")).AsInteger(), 1);
}

}  // namespace

namespace {

// The relevant-scale indicator is a page of its own where the company issues NF-e 4.00; a good
// not made at relevant scale needs its maker's CNPJ.
TEST_F(BaseTelaProduto, IndicadorDeEscalaSoNaNFe400EPedeOFabricante)
{
    for (const TNfeLayoutVersao v : {TNfeLy_Versao310, TNfeLy_Versao400}) {
        // Set before the form is created, since the visibility of the page is checked straight
        // after that, with no product loaded.
        GSysCfg()->Empresa(DadosGerais->EmpresaID())->Fiscal()->NFe()->NFeVersao = v;
        TfCad_Produto *t = nullptr;
        TPZ_Interface::CreateForm(t, wsNormal);
        std::unique_ptr<TfCad_Produto> lTela(t);
        auto *lPagina = t->Controle<TTabSheet>(QStringLiteral("TabSht_IndicadorEscala"));
        ASSERT_NE(lPagina, nullptr);
        // The page object exists under both versions; only its tab is hidden, so it is looked up
        // by index in its page control.
        EXPECT_EQ(lPagina->PageControl()->isTabVisible(lPagina->PageControl()->indexOf(lPagina)),
                  v == TNfeLy_Versao400);
        if (v != TNfeLy_Versao400)
            continue;
        t->getRegistro(101, Variant());
        t->Editar();
        lPagina->PageControl()->setCurrentWidget(lPagina);
        auto *lCombo = t->Controle<QComboBox>(QStringLiteral("DBCmbBox_IndEscalaTipo"));
        ASSERT_NE(lCombo, nullptr);
        EXPECT_TRUE(lCombo->isEnabled());
        // The text must match the item exactly: findText gives -1 otherwise, which would clear the
        // choice and leave nothing to refuse.
        lCombo->setCurrentIndex(lCombo->findText(QStringLiteral("N- Produzido em Escala NÃO Relevante")));
        QString lErro;
        try {
            // The refused save leaves the product in edit, so the CNPJ can be filled in and Gravar
            // called again without a new Editar.
            t->Gravar();
        } catch (const Exception &e) {
            lErro = e.Message();
        }
        EXPECT_EQ(lErro, QStringLiteral("Por favor preencha o CNPJ do fabricante!"));
        t->FCadastro->Campo(QStringLiteral("IND_ESCALA_CNPJ"))->SetAsString(QStringLiteral("11.222.333/0001-81"));
        t->Gravar();
        // The item chosen by its "N-" text is stored as 1, and the CNPJ keeps its punctuation.
        EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO where ID = 101 and IND_ESCALA_TIPO = 1 "
                                       "and IND_ESCALA_CNPJ = '11.222.333/0001-81'"))
                      .AsInteger(),
                  1);
    }
}

}  // namespace

namespace {

// Each barcode row is painted in the colour of its GTIN verdict; a package's valid code in
// money green where packages are used.
TEST_F(BaseTelaProduto, CodigosDeBarrasNaCorDoVeredito)
{
    Executar(QStringLiteral("update PRODUTO_CODIGO_BARRA set STATUS = 1 where ID = 1"));
    const char *const kCodigos[] = {"7891000315507", "7891000053508", "7891000100103", "7891000244340"};
    // Gives one row to each remaining verdict: IDs 2, 3 and 4 get STATUS 2, 3 and 4, and ID 5 gets
    // 0. With row 1 at STATUS 1, the grid shows five rows, numbered 0 to 4 below.
    for (int i = 0; i < 4; ++i)
        Executar(QStringLiteral("insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, STATUS) "
                                "values (%1, 101, '%2', %3)")
                     .arg(i + 2)
                     .arg(QLatin1String(kCodigos[i]))
                     .arg(i == 3 ? 0 : i + 2));
    TfCad_Produto *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    std::unique_ptr<TfCad_Produto> lTela(t);
    // The grid is read from its pixels, so the form needs a real size and must be shown for its
    // cells to be laid out.
    t->resize(1180, 760);
    t->show();
    t->getRegistro(101, Variant());
    auto *lPagina = t->Controle<TTabSheet>(QStringLiteral("TabSht_CodigoBarras"));
    lPagina->PageControl()->setCurrentWidget(lPagina);
    auto *g = t->findChild<QTableView *>(QStringLiteral("DBGrid_CodigoBarra"));
    ASSERT_NE(g, nullptr);
    // The selection colour hides the verdict of the current row, so row 2 is given up in this
    // first picture and read in a second one.
    g->setCurrentIndex(g->model()->index(2, 1));
    QApplication::processEvents();
    SalvarTela(t, QStringLiteral("TfCad_Produto_codigos_de_barras"));
    const QImage lImagem = g->viewport()->grab().toImage();
    QStringList lCores;
    // Row 2 is current (drawn selected): the others show their verdicts.
    for (const int r : {0, 1, 3, 4}) {
        // visualRect is in viewport coordinates, the same as the grabbed image at a pixel ratio of
        // 1. The point lies three quarters across the cell and 3 pixels below its top, to hit
        // background and not text: in a cell 100 wide starting at 0 it is x = 74.
        const QRect c = g->visualRect(g->model()->index(r, 1));
        lCores << lImagem.pixelColor(c.center().x() + c.width() / 4, c.top() + 3).name();
    }
    // Stored order: the valid one, NCM divergent, not registered, withheld, invalid.
    EXPECT_EQ(lCores, (QStringList{QStringLiteral("#ffffff"), QStringLiteral("#ffff80"), QStringLiteral("#c8c8c8"),
                                   QStringLiteral("#ff8080")}));
    // Moving the selection to row 0 uncovers row 2, whose STATUS 3 is painted orange.
    g->setCurrentIndex(g->model()->index(0, 1));
    QApplication::processEvents();
    const QImage lOutra = g->viewport()->grab().toImage();
    const QRect c = g->visualRect(g->model()->index(2, 1));
    EXPECT_EQ(lOutra.pixelColor(c.center().x() + c.width() / 4, c.top() + 3).name(), QStringLiteral("#ff8000"));
}

}  // namespace

namespace {

// The further filters of the advanced search narrow the list; "Total de Registros" counts every
// page; "Limpar Pesquisa" puts the filters and the button back.
TEST_F(BaseTelaProduto, OutrosFiltrosETotalDeRegistros)
{
    // TIPO keeps the position of the type's text: 6 is "04 - Produto Acabado".
    Executar(QStringLiteral("update PRODUTO set TIPO = 6 where ID = 102"));
    TfCad_Produto *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    std::unique_ptr<TfCad_Produto> lTela(t);
    t->Controle<TGroupBoxDinamico>(QStringLiteral("GrpBoxDin_PesquisaAvancada"))->SetAberto(true);
    auto *lFiltro = t->Controle<QComboBox>(QStringLiteral("CmbBox_Filtro"));
    ASSERT_NE(lFiltro, nullptr);
    // The starting values of both boxes are checked first, as they are what clearing the search
    // has to bring back.
    EXPECT_EQ(lFiltro->currentText(), QStringLiteral("Igual a:"));
    auto *lTipo = t->Controle<QComboBox>(QStringLiteral("CmbBox_Tipo"));
    ASSERT_NE(lTipo, nullptr);
    EXPECT_EQ(lTipo->currentText(), QStringLiteral("Todos"));
    lTipo->setCurrentIndex(lTipo->findText(QStringLiteral("04 - Produto Acabado")));
    t->Pesquisar();
    ASSERT_TRUE(t->ConsultaTemRegistro());
    // The total of 1 below completes this: product 102 is the only one that passes the filter, not
    // just the first in the list.
    EXPECT_EQ(t->IdDaConsulta(), 102);
    t->Botao(QStringLiteral("Btn_TotalRegistros"))->Click();
    EXPECT_EQ(t->Botao(QStringLiteral("Btn_TotalRegistros"))->Caption(), QStringLiteral("Total de Registros: 1"));
    t->LimparPesquisa();
    EXPECT_EQ(lTipo->currentText(), QStringLiteral("Todos"));
    EXPECT_EQ(t->Botao(QStringLiteral("Btn_TotalRegistros"))->Caption(), QStringLiteral("Total de Registros"));
    // Clearing also empties the list, and no new search is made, so counting again gives 0 and not
    // the number of all products.
    t->Botao(QStringLiteral("Btn_TotalRegistros"))->Click();
    EXPECT_EQ(t->Botao(QStringLiteral("Btn_TotalRegistros"))->Caption(), QStringLiteral("Total de Registros: 0"));
}

// "Excluir" after Yes deletes the product and returns to the search; No keeps it.
TEST_F(BaseTelaProduto, ExcluirDepoisDoSim)
{
    bool lResposta = false;
    // Captures the answer by reference, so the loop can change it without installing the question
    // again.
    TPortaMensagem::SetPerguntar([&](const QString &, bool) { return lResposta; });
    TfCad_Produto *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    std::unique_ptr<TfCad_Produto> lTela(t);
    // "No" comes first because it must leave product 107 in place for the second round, which
    // deletes it.
    for (const bool r : {false, true}) {
        lResposta = r;
        t->getRegistro(107, Variant());
        // Deletes from the search page with the product loaded, so the last check also shows that
        // the screen is still there afterwards.
        t->MostrarConsulta();
        t->Excluir();
        EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO where ID = 107")).AsInteger(), r ? 0 : 1);
    }
    EXPECT_TRUE(t->PgCtrl_Cadastro->currentWidget() == t->TabSht_Consulta);
    // This fixture does not put the port back as NovoProduto does, and the lambda refers to a
    // local of this test.
    TPZ_Interface::InstalarPortaMensagem();
}

}  // namespace
