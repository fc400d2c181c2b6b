/*
 * Drives the general parameters screen with key events and direct handler calls, then checks the
 * stored row, the dialogs raised, the focus and the pages shown. Two process-wide hooks make this
 * possible: the lookup interceptor records each lookup and returns a prepared choice, and
 * MostrarPesquisa is replaced so that a test can type into the search dialog. Answers to dialogs
 * are queued before the action that opens them. Tests that end in edit mode cancel it before
 * deleting the screen, and the fixture restores both hooks afterwards.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QTemporaryDir>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "BaseParametros.h"
#include "RespostasDialogos.h"
#include "TAbsDtSet.h"
#include "config/parameters/uTCfg_Parametro.h"
#include "consulta/uT_ConsultaGenerica.h"
#include "parametros/forms/TfCfg_Parametro.h"
#include "parametros/forms/TfOtr_ParametroPesquisa.h"
#include "parametros/forms/uTOtr_ParametroPesquisa.h"
#include "testkit/tela/RoteiroTela.h"
#include "enums/TAbaTipo.h"

// "Parametros Gerais" driven by keys, its parameter search (F12) and help buttons.

namespace {

class Parametros : public BaseParametros {
protected:
    void SetUp() override
    {
        BaseParametros::SetUp();
        if (HasFatalFailure())
            return;
        // Stands in for the lookup: it keeps the filter and select it was given and returns
        // FEscolha as the chosen key. It captures this, so TearDown has to remove it before the
        // fixture is destroyed.
        TConsultaGenerica::Interceptador() = [this](TConsultaGenerica &c) {
            FFiltros << c.vDefinicao.SQLFiltro;
            FSelects << c.vDefinicao.SQLSelect;
            return FEscolha;
        };
    }
    void TearDown() override
    {
        TConsultaGenerica::Interceptador() = nullptr;
        // Replacements installed by the tests may refer to their local variables, so the modal
        // default is put back after each test.
        TfCfg_Parametro::MostrarPesquisa() = [](TfOtr_ParametroPesquisa *d) { d->ShowModal(); };
        BaseParametros::TearDown();
    }
    // Returns the screen active and with its pending events processed, so that keys can be sent at
    // once. The tests delete it themselves.
    TfCfg_Parametro *Abrir()
    {
        TfCfg_Parametro *t = nullptr;
        TPZ_Interface::CreateForm(t, wsNormal);
        QApplication::setActiveWindow(t);
        QApplication::processEvents();
        return t;
    }
    void Teclar(TfCfg_Parametro *t, int pTecla)
    {
        // A dialog closed by an earlier step can leave another window active, and the key would
        // then not start from this screen.
        if (QApplication::activeWindow() != t)
            QApplication::setActiveWindow(t);
        QWidget *f = QApplication::focusWidget();
        // Sends the key to the focused child, or to the form when the focus is nowhere or outside
        // this window.
        QTest::keyClick(f && f->window() == t ? f : static_cast<QWidget *>(t), Qt::Key(pTecla));
        QApplication::processEvents();
    }
    // Zero stands for a lookup that ended without a choice; a test that wants a row sets its ID
    // before pressing F5.
    Variant FEscolha = Variant(0);
    // One entry per lookup in each list, added together, so the same index gives the filter and
    // the select of one lookup.
    QStringList FFiltros, FSelects;
};

// ---- Editing by keys ----

struct CasoParametro {
    const char *nome;
    const char *antes = nullptr;          // SQL run before the screen opens
    // Within a step the order is fixed: the other workstation's SQL, the focus, the text, then the
    // key. Parts that are not given are skipped.
    std::vector<Passo> roteiro;
    // One key for each dialog expected, in the order in which they open.
    std::vector<int> respostas;
    bool editando = false;                // still in edit mode afterwards
    const char *contagem = nullptr;       // must count 1
    // Texts of the dialogs answered, in order; they must equal this list exactly.
    QStringList perguntas;
    std::vector<std::pair<const char *, const char *>> textos;
    // Empty unless stated, so an error message that a case does not announce makes it fail.
    QStringList erros;
};

inline void PrintTo(const CasoParametro &c, std::ostream *os)
{
    *os << c.nome;
}

const char *const kReiniciar = "Para que todas as configurações sejam aplicadas, é necessário reiniciar o sistema!";
const char *const kCancelar = "Deseja realmente cancelar a inclusão ou as alterações nesse registro?";

// In the first case "S" is stored as 'S' and "C" as TIPO_CONTROLE_USUARIO 1. F9 asks before it
// discards: Escape keeps the typed "Sim" in edit mode, and Return drops it. Those counts accept
// null as well as another value, because in SQL a null compared with <> 'S' is not true and the
// untouched row would not be counted.
const CasoParametro kCasos[] = {
    {.nome = "f3_altera_f10_grava_e_avisa",
     .roteiro = {{.tecla = Qt::Key_F3}, {.foco = "DBCmb_MultiEmpresa", .texto = "S"},
                 {.foco = "DBCmbBox_ControleUsuario", .texto = "C"}, {.tecla = Qt::Key_F10}},
     .respostas = {Qt::Key_Return},
     .contagem = "select count(*) from PARAMETROS where ID = 1 and MULTI_EMPRESA = 'S' and TIPO_CONTROLE_USUARIO = 1",
     .perguntas = {kReiniciar}},
    {.nome = "gravar_sem_mudar_nada_tambem_avisa", .roteiro = {{.tecla = Qt::Key_F3}, {.tecla = Qt::Key_F10}},
     .respostas = {Qt::Key_Return}, .contagem = "select count(*) from PARAMETROS where ID = 1", .perguntas = {kReiniciar}},
    {.nome = "f9_nao_continua_editando_com_o_digitado",
     .roteiro = {{.tecla = Qt::Key_F3}, {.foco = "DBCmb_MultiEmpresa", .texto = "S"}, {.tecla = Qt::Key_F9}},
     .respostas = {Qt::Key_Escape}, .editando = true,
     .contagem = "select count(*) from PARAMETROS where ID = 1 and (MULTI_EMPRESA is null or MULTI_EMPRESA <> 'S')",
     .perguntas = {kCancelar}, .textos = {{"DBCmb_MultiEmpresa", "Sim"}}},
    {.nome = "f9_sim_descarta",
     .roteiro = {{.tecla = Qt::Key_F3}, {.foco = "DBCmb_MultiEmpresa", .texto = "S"}, {.tecla = Qt::Key_F9}},
     .respostas = {Qt::Key_Return},
     .contagem = "select count(*) from PARAMETROS where ID = 1 and (MULTI_EMPRESA is null or MULTI_EMPRESA <> 'S')",
     .perguntas = {kCancelar}},
    // Another workstation changed the value meanwhile: nothing is written, the typing stays in edit.
    {.nome = "gravacao_sobre_outra_estacao_fica_em_edicao",
     .roteiro = {{.tecla = Qt::Key_F3}, {.foco = "DBCmb_MultiEmpresa", .texto = "S"},
                 {.outraEstacao = "update PARAMETROS set MULTI_EMPRESA = 'N' where ID = 1", .tecla = Qt::Key_F10}},
     .editando = true, .contagem = "select count(*) from PARAMETROS where ID = 1 and MULTI_EMPRESA = 'N'",
     .textos = {{"DBCmb_MultiEmpresa", "Sim"}},
     .erros = {"Este registro foi alterado ou excluído em outra estação desde que foi aberto. Nada foi gravado."}},
    {.nome = "esc_em_edicao_nao_fecha", .roteiro = {{.tecla = Qt::Key_F3}, {.tecla = Qt::Key_Escape}}, .editando = true},
    // The CCG option shows what is stored and is never edited here.
    {.nome = "ccg_mostra_o_valor_gravado_e_nao_se_edita", .antes = "update PARAMETROS set INSERIR_CCG = 2 where ID = 1",
     .roteiro = {{.tecla = Qt::Key_F3}}, .editando = true,
     .textos = {{"DBCmbBox_ProdutoInserirCCG", "Inserir sem cadastrar infos complementares"}}},
    // A lookup left without a choice keeps the company.
    {.nome = "pesquisa_de_empresa_cancelada_nao_muda", .antes = "update PARAMETROS set FK_EMPRESA = 5 where ID = 1",
     .roteiro = {{.tecla = Qt::Key_F3}, {.foco = "DBBtnEd_Empresa", .tecla = Qt::Key_F5}}, .editando = true,
     .textos = {{"DBBtnEd_Empresa", "5"}}},
};

class ParametroRoteiro : public Parametros, public testing::WithParamInterface<CasoParametro> {};

TEST_P(ParametroRoteiro, Roteiro)
{
    const CasoParametro &c = GetParam();
    // Runs before the screen opens, so the screen loads the prepared values.
    if (c.antes)
        Executar(QString::fromUtf8(c.antes));
    QStringList lPerguntas;
    std::vector<RespostasDialogos::TAcao> lAcoes;
    // The key is captured by value because lTecla changes on each turn, while the list of
    // questions is shared by reference and collects the texts in order.
    for (int lTecla : c.respostas)
        lAcoes.push_back([&lPerguntas, lTecla](QWidget *w) {
            lPerguntas << TextoDialogo(w);
            Tecla(w, Qt::Key(lTecla));
        });
    // Must exist before the steps run, since a dialog opened by a key waits for its answer.
    RespostasDialogos lRespostas(QList<RespostasDialogos::TAcao>(lAcoes.begin(), lAcoes.end()));
    TfCfg_Parametro *t = Abrir();
    for (const Passo &p : c.roteiro) {
        if (QApplication::activeWindow() != t)
            QApplication::setActiveWindow(t);
        // Changes the row after the screen has read it, so the F10 of the same step saves over a
        // value that is no longer the one loaded.
        if (p.outraEstacao)
            Executar(QString::fromUtf8(p.outraEstacao));
        if (p.foco) {
            auto *w = t->findChild<QWidget *>(QLatin1String(p.foco));
            ASSERT_NE(w, nullptr) << p.foco;
            // The control's pages come forward first, as the parameter search brings them.
            for (QWidget *a = w; a && a != t; a = a->parentWidget())
                if (auto *s = qobject_cast<QTabWidget *>(a->parentWidget() ? a->parentWidget()->parentWidget() : nullptr))
                    if (s->indexOf(a) >= 0)
                        s->setCurrentWidget(a);
            // Comes after the loop because a control on a hidden page cannot take the focus. The
            // loop climbs from the control and brings forward each ancestor that is a page of a
            // QTabWidget, the inner ones before the outer ones.
            w->setFocus(Qt::MouseFocusReason);
        }
        // Typed at whatever holds the focus and not at the named control, as a keyboard would do.
        if (p.texto)
            QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(p.texto));
        if (p.tecla)
            Teclar(t, p.tecla);
    }
    EXPECT_EQ(lPerguntas, c.perguntas);
    EXPECT_EQ(Erros, c.erros);
    EXPECT_EQ(t->EmEdicao(), c.editando);
    // The two buttons mirror the edit mode: Editar is available only outside it and Gravar only
    // inside it.
    EXPECT_EQ(t->Btn_Editar->isEnabled(), !c.editando);
    EXPECT_EQ(t->Btn_Gravar->isEnabled(), c.editando);
    // No script may close the screen, which matters most for the one that presses Escape while
    // editing.
    EXPECT_TRUE(t->isVisible());
    // Checked after every script, so the control has to be disabled both in and out of edit mode.
    EXPECT_FALSE(t->Controle<QWidget>("DBCmbBox_ProdutoInserirCCG")->isEnabled());
    if (c.contagem)
        EXPECT_EQ(Valor(QString::fromUtf8(c.contagem)).AsInteger(), 1) << c.contagem;
    for (const auto &[lNome, lTexto] : c.textos)
        EXPECT_EQ(TextoDoControle(t->findChild<QWidget *>(QLatin1String(lNome))), QString::fromUtf8(lTexto)) << lNome;
    // Ends an edit left open by the script, so the screen is not destroyed in the middle of a
    // change.
    if (t->EmEdicao())
        t->Parametro()->Cancelar();
    delete t;
}

INSTANTIATE_TEST_SUITE_P(TfCfg_Parametro, ParametroRoteiro, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// ---- The parameter search ----

struct CasoPesquisa {
    const char *nome;
    const char *teclas;      // typed on the grid; "<" is Backspace, "#" Delete
    const char *captions;    // the rows left, in order; "*" every one of the 24
};

inline void PrintTo(const CasoPesquisa &c, std::ostream *os)
{
    *os << c.nome;
}

// The filter looks in captions and help texts, ignores case and respects accents: "padrão" finds
// three rows by their help, while "padrao" finds five. The special keys change the typed text, so
// "gtinx<" ends as "gtin" and "gtin#" as nothing, which lists everything again. A percent sign is
// an ordinary character and matches no row.
const CasoPesquisa kPesquisas[] = {
    {"sem_texto_lista_as_24", "", "*"},
    // Captions are kept without accents: "padrão" is found only in help texts.
    {"padrao_com_acento_acha_pela_ajuda", "padrão", "Empresa padrao|Usuario operacoes automaticas|Modo de consulta padrao"},
    {"padrao_sem_acento_acha_pelo_caption", "padrao",
     "Controle de empresa padrao|Empresa padrao|Modo de consulta padrao|Tabela preco padrao|Tipo de pedido padrao"},
    {"maiusculas_e_minusculas_tanto_faz", "GTIN", "Validar Gtin"},
    {"delete_esvazia_e_mostra_tudo", "gtin#", "*"},
    {"backspace_apaga_a_ultima_letra", "gtinx<", "Validar Gtin"},
    {"backspace_no_vazio_fica_vazio", "<<", "*"},
    {"texto_e_texto_nao_padrao", "%", ""},
};

class PesquisaParametros : public Parametros, public testing::WithParamInterface<CasoPesquisa> {};

TEST_P(PesquisaParametros, FiltraOsParametros)
{
    TfCfg_Parametro *t = Abrir();
    QString lTexto, lCaptions;
    int lLinhas = -1;
    // Starts as true so that the check at the end passes only if the hook ran and the dialog
    // reported no chosen component.
    bool lComponente = true;
    TfCfg_Parametro::MostrarPesquisa() = [&](TfOtr_ParametroPesquisa *d) {
        d->show();
        QApplication::processEvents();
        // Keys are sent one by one because two characters stand for editing keys. An accented
        // letter has no ASCII key, so it goes as an unknown key that carries its own text.
        for (const QChar ch : QString::fromUtf8(GetParam().teclas)) {
            if (ch == QLatin1Char('<'))
                QTest::keyClick(d->Grid, Qt::Key_Backspace);
            else if (ch == QLatin1Char('#'))
                QTest::keyClick(d->Grid, Qt::Key_Delete);
            else if (ch.unicode() > 127)
                QTest::sendKeyEvent(QTest::Click, d->Grid, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            else
                QTest::keyClicks(d->Grid, QString(ch));
        }
        // The text, count and rows are read while the dialog is still open; Escape comes next, and
        // only then is the component asked for.
        lTexto = d->TextoPesquisa();
        lLinhas = d->Linhas();
        lCaptions = TextoDoControle(d->Grid);
        QTest::keyClick(d->Grid, Qt::Key_Escape);
        lComponente = d->RetornaComponent() != nullptr;
    };
    // Focus on the form itself gives F12 the same starting point in each case.
    t->setFocus();
    Teclar(t, Qt::Key_F12);
    QStringList lEsperado;
    // Three kinds of expectation: "*" checks only the count of 24, a list checks the count and the
    // captions in order, and an empty string wants no rows. Only the list fills lEsperado, which
    // is why the comparison further down is conditional.
    if (QLatin1String(GetParam().captions) == QLatin1String("*")) {
        EXPECT_EQ(lLinhas, 24);
    } else if (*GetParam().captions) {
        lEsperado = QString::fromUtf8(GetParam().captions).split(QLatin1Char('|'));
        EXPECT_EQ(lLinhas, lEsperado.size());
    } else {
        EXPECT_EQ(lLinhas, 0);
    }
    // Each row: caption | path | help.
    QStringList lAchados;
    for (const QString &l : lCaptions.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        lAchados << l.section(QLatin1Char('|'), 0, 0);
    if (!lEsperado.isEmpty())
        EXPECT_EQ(lAchados, lEsperado);
    EXPECT_FALSE(lComponente);
    delete t;
}

INSTANTIATE_TEST_SUITE_P(Pesquisa, PesquisaParametros, testing::ValuesIn(kPesquisas),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(Parametros, F12ListaAs24EntradasComCaminhoEAjuda)
{
    TfCfg_Parametro *t = Abrir();
    // Reads the entries straight from the search object, without opening its dialog.
    const ArrayRecord r = t->ParametroPesquisa()->RetornaRecord();
    ASSERT_EQ(r.size(), 24);
    // Each entry must point to a live control, carry a path and a help text, and name a help
    // button that exists on the screen.
    for (const TParamPesq &p : r) {
        EXPECT_NE(p.Component, nullptr) << p.LabelCaption.toStdString();
        EXPECT_TRUE(p.Caminho.startsWith(QStringLiteral("1 - Geral / "))) << p.LabelCaption.toStdString();
        EXPECT_FALSE(p.SpeedButtonText.isEmpty());
        EXPECT_NE(t->findChild<QToolButton *>(p.SpeedButtonName), nullptr) << p.SpeedButtonName.toStdString();
    }
    // Positions are checked too. Entry 8 leads to a label and not to an input control, which is
    // why choosing it colours the text without taking the focus.
    EXPECT_EQ(r.at(1).LabelCaption, QStringLiteral("Empresa padrao"));
    EXPECT_EQ(r.at(8).Component->objectName(), QStringLiteral("RzLabel3"));
    // Widths: both extra columns, the path only, neither.
    for (auto [lCaminho, lAjuda, lLargura] : {std::tuple{true, true, 1035}, std::tuple{true, false, 650},
                                              std::tuple{false, false, 330}}) {
        // The dialog is built directly and never shown. Column 0 alone is 330 wide, the path adds
        // 320 to make 650, and the help adds 385 to make 1035.
        TfOtr_ParametroPesquisa d(nullptr, r, TAbaTp_Geral, lCaminho, lAjuda);
        EXPECT_EQ(d.width(), lLargura);
        EXPECT_EQ(d.Grid->Columns(1).Visible, lCaminho);
        EXPECT_EQ(d.Grid->Columns(2).Visible, lAjuda);
    }
    delete t;
}

TEST_F(Parametros, EnterLevaAoParametroNasSuasPaginasEOPintaDeVermelho)
{
    // Short enough for the wait near the end to see both highlights expire.
    TOtr_ParametroPesquisa::DuracaoDestaque() = 50;
    TfCfg_Parametro *t = Abrir();
    // Editing: the parameter's list can take the focus.
    t->Btn_EditarClick();
    TfCfg_Parametro::MostrarPesquisa() = [](TfOtr_ParametroPesquisa *d) {
        d->show();
        QTest::keyClicks(d->Grid, QStringLiteral("pauta"));
        QTest::keyClick(d->Grid, Qt::Key_Return);
    };
    t->BitBtn_PesquisaParametrosClick();
    QApplication::processEvents();
    auto *c = t->Controle<QComboBox>("DBCmbBox_UtilizaPautaFiscal");
    EXPECT_EQ(t->PgCrtl_Geral->currentWidget()->objectName(), QStringLiteral("TabSht_Geral_Fiscal"));
    EXPECT_TRUE(c->styleSheet().contains(QStringLiteral("#FF0000")));
    // The form's own focusWidget is used because it names the child chosen for the focus even if
    // the window is not the active one.
    EXPECT_EQ(t->focusWidget(), c);
    // The caption of the logo: red text, no focus.
    TfCfg_Parametro::MostrarPesquisa() = [](TfOtr_ParametroPesquisa *d) {
        d->show();
        QTest::keyClicks(d->Grid, QStringLiteral("logo"));
        QTest::keyClick(d->Grid, Qt::Key_Return);
    };
    t->BitBtn_PesquisaParametrosClick();
    auto *l = t->findChild<QLabel *>(QStringLiteral("RzLabel3"));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(t->PgCrtl_Geral->currentWidget()->objectName(), QStringLiteral("TabSht_Geral_Geral"));
    EXPECT_TRUE(l->styleSheet().contains(QStringLiteral("color: #FF0000")));
    EXPECT_NE(t->focusWidget(), l);
    // Enter on an empty list chooses nothing.
    TfCfg_Parametro::MostrarPesquisa() = [](TfOtr_ParametroPesquisa *d) {
        d->show();
        QTest::keyClicks(d->Grid, QStringLiteral("zzz"));
        QTest::keyClick(d->Grid, Qt::Key_Return);
        // Enter with no rows must leave the dialog open, so the Escape that follows is what ends
        // it.
        EXPECT_TRUE(d->isVisible());
        QTest::keyClick(d->Grid, Qt::Key_Escape);
    };
    t->BitBtn_PesquisaParametrosClick();
    // Waits well past the 50 set above, so both highlights have ended and each control must be
    // back to an empty style sheet.
    QTest::qWait(150);
    EXPECT_TRUE(c->styleSheet().isEmpty()) << c->styleSheet().toStdString();
    EXPECT_TRUE(l->styleSheet().isEmpty());
    t->Parametro()->Cancelar();
    delete t;
    // TearDown of this fixture does not restore the duration, so the test does it for the tests
    // that follow.
    TOtr_ParametroPesquisa::DuracaoDestaque() = 5000;
}

// The highlight of a control closed meanwhile never touches it.
TEST_F(Parametros, DestaqueDeTelaFechadaNaoToca)
{
    TOtr_ParametroPesquisa::DuracaoDestaque() = 30;
    TfCfg_Parametro *t = Abrir();
    // Starts the highlight directly, without the dialog, so that its end is still pending when the
    // screen is deleted on the next line.
    t->ParametroPesquisa()->EncontraComponent(t->Controle<QWidget>("DBCmbBox_PDV_VALOR"), t);
    delete t;
    // Waits 80 against a highlight of 30, so its end comes due after the control is gone. There is
    // no expectation to check: the test passes by getting through this wait without a crash.
    QTest::qWait(80);
    TOtr_ParametroPesquisa::DuracaoDestaque() = 5000;
}

TEST_F(Parametros, BotaoDeAjudaMostraTituloETextoNosDoisModos)
{
    TfCfg_Parametro *t = Abrir();
    QStringList lTextos;
    // Collects "title: text" from the help window and then closes it. Closing is part of the
    // answer, as the click that opened the window can only then go on.
    const auto lLer = [&](QWidget *w) {
        auto *l = w->findChild<QLabel *>(QStringLiteral("Label"));
        lTextos << w->windowTitle() + QStringLiteral(": ") + (l ? l->text() : QString());
        if (auto *f = dynamic_cast<TForm *>(w))
            f->Close();
    };
    // The same answer is queued twice, once for the click outside edit mode and once for the click
    // inside it.
    RespostasDialogos r({lLer, lLer});
    auto *b = t->findChild<QToolButton *>(QStringLiteral("SpeedButton13"));
    QTest::mouseClick(b, Qt::LeftButton);
    t->Btn_EditarClick();
    QTest::mouseClick(b, Qt::LeftButton);
    // The two spaces before the second "Empresa" belong to the help text and must stay for the
    // comparison to hold.
    const QString lEsperado =
        QStringLiteral("Empresa Padrão: Define qual será a  Empresa Padrão nos procedimentos do sistema.");
    EXPECT_EQ(lTextos, (QStringList{lEsperado, lEsperado}));
    t->Parametro()->Cancelar();
    delete t;
}

TEST_F(Parametros, TabelaDePrecoSoOfereceAsAtivas)
{
    // Status 0 is active and 1 is not, so the lookup may offer 1 and 3 but not 2.
    for (const char *c : {"insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (1, 'VAREJO', 0)",
                          "insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (2, 'ANTIGA', 1)",
                          "insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (3, 'ATACADO', 0)"})
        Executar(QString::fromUtf8(c));
    TfCfg_Parametro *t = Abrir();
    t->Btn_EditarClick();
    auto *e = t->Controle<QLineEdit>("DBBtnEd_TabelaPreco");
    // The field's page must be in front before the field can take the focus.
    t->PgCrtl_Geral->setCurrentIndex(1);
    // Set before F5, because the interceptor returns whatever this holds at the moment the lookup
    // opens.
    FEscolha = Variant(3);
    e->setFocus();
    QTest::keyClick(e, Qt::Key_F5);
    // Exactly one lookup must have run, which also makes the at(0) calls below valid.
    ASSERT_EQ(FFiltros.size(), 1);
    // What the lookup offers: its own select under its condition, run on the database.
    const QString lSelect = FSelects.at(0);
    QStringList lIds;
    {
        // The check runs in its own read-only transaction, apart from the screen and its open
        // edit.
        TAbsTransactionReadOnly lTransacao(FBase.get());
        lTransacao.StartTransaction();
        TAbsQuery q(&lTransacao);
        // Wraps the recorded select so that only its ID column matters. A select that already
        // contains "where" runs as it is; otherwise the recorded filter is appended, giving
        // "select ... where filter" inside the parentheses.
        q.SQL().SetText(QStringLiteral("select a.ID from (%1) a").arg(lSelect.contains(QStringLiteral("where"), Qt::CaseInsensitive)
                                                                            ? lSelect
                                                                            : lSelect + QStringLiteral(" where ") + FFiltros.at(0)));
        q.Open();
        for (; !q.Eof(); q.Next())
            lIds << q.Field(0).AsString();
        q.Close();
        lTransacao.Commit();
    }
    // Sorted because the set of rows is under test here and not the order in which the lookup
    // lists them.
    lIds.sort();
    EXPECT_EQ(lIds, (QStringList{QStringLiteral("1"), QStringLiteral("3")})) << lSelect.toStdString() << " / "
                                                                              << FFiltros.at(0).toStdString();
    // The key 3 returned by the interceptor must reach the field, and the label beside it must
    // then show that row's description.
    EXPECT_EQ(t->Parametro()->Campo(QStringLiteral("FK_TABELA_PRECO"))->AsInteger(), 3);
    EXPECT_EQ(t->Controle<QLabel>("DBLbl_TabelaPreco")->text(), QStringLiteral("ATACADO"));
    t->Parametro()->Cancelar();
    delete t;
}

TEST_F(Parametros, EstilosSemPermissaoRecusa)
{
    TfCfg_Parametro *t = Abrir();
    // No user is logged in: nobody holds the theme module (the permission check may say why first).
    RespostasDialogos r({[](QWidget *w) { Tecla(w, Qt::Key_Return); }});
    EXPECT_EQ(Mensagem([&] { t->RzBtn_EstiloClick(); }), QStringLiteral("Acesso não permitido!"));
    // The refusal comes from the click and not from a disabled button.
    EXPECT_TRUE(t->Controle<QWidget>("RzBtn_Estilo")->isEnabled());
    delete t;
}

TEST_F(Parametros, LogoTrocadoEExcluido)
{
    // The folder and the picture in it are removed when this object goes out of scope.
    QTemporaryDir lPasta;
    const QString lArquivo = lPasta.filePath(QStringLiteral("logo.png"));
    QImage lImagem(40, 20, QImage::Format_RGB32);
    lImagem.fill(Qt::blue);
    ASSERT_TRUE(lImagem.save(lArquivo));
    TfCfg_Parametro *t = Abrir();
    t->Btn_EditarClick();
    // A path with no file behind it must leave the field null.
    t->CarregarLogo(lPasta.filePath(QStringLiteral("nao_existe.png")));
    EXPECT_TRUE(t->Parametro()->Campo(QStringLiteral("LOGO"))->IsNull());
    t->CarregarLogo(lArquivo);
    EXPECT_FALSE(t->Parametro()->Campo(QStringLiteral("LOGO"))->IsNull());
    // Removes the logo just loaded. The Cancelar below then drops the edit, so the test stores no
    // picture.
    t->Btn_ExcluirLogoClick();
    EXPECT_TRUE(t->Parametro()->Campo(QStringLiteral("LOGO"))->IsNull());
    t->Parametro()->Cancelar();
    delete t;
}

// Pictures of the five pages, to be looked at.
TEST_F(Parametros, PaginasFotografadas)
{
    TfCfg_Parametro *t = Abrir();
    // A fixed size keeps the pictures the same from one run to the next.
    t->resize(900, 560);
    t->show();
    for (int i = 0; i < t->PgCrtl_Geral->count(); ++i) {
        t->PgCrtl_Geral->setCurrentIndex(i);
        QApplication::processEvents();
        // Cuts the 13 characters of "TabSht_Geral_" from the page's name, so TabSht_Geral_Fiscal
        // gives parametros_fiscal.
        SalvarTela(t, QStringLiteral("parametros_") + t->PgCrtl_Geral->widget(i)->objectName().mid(13).toLower());
    }
    // Uses show instead of the modal default, so the hook goes on running and can type and take
    // the picture itself. "padr" matches both "padrao" and "padrão", which gives a list filtered
    // by caption and by help.
    TfCfg_Parametro::MostrarPesquisa() = [](TfOtr_ParametroPesquisa *d) {
        d->show();
        QTest::keyClicks(d->Grid, QStringLiteral("padr"));
        QApplication::processEvents();
        SalvarTela(d, QStringLiteral("parametros_pesquisa"));
    };
    t->BitBtn_PesquisaParametrosClick();
    delete t;
}

}  // namespace
