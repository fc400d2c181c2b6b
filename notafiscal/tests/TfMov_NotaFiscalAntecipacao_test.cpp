/*
 * Exercises the invoice screen around the tax advance on a purchase, plus three rules of the same
 * screen: when the credit nature can be typed, when the SAT tab shows, and when a closed fiscal
 * month refuses the invoice. The fixture rewrites its base invoice by SQL and then creates the
 * screen; tests reach a tab with Abrir or load the invoice directly with LoadDados. Lookups go
 * through a global interceptor and dialogs through scripted answers, so nothing waits for a user.
 * Changes made by SQL after the screen has loaded need a new LoadDados to be seen.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <QTest>

#include "BaseTelaNotaFiscal.h"
#include "TAbsDtSet.h"
#include "consulta/uT_ConsultaGenerica.h"
#include "notafiscal/TMov_NotaFiscalAntecipacaoST.h"
#include "notafiscal/TMov_NotaFiscalItemRetAnt.h"
#include "notafiscal/forms/TfMov_NotaFiscal.h"
#include "testkit/tela/RoteiroTela.h"
#include "uT_TipoComumException.h"
#include "Auxiliares.h"

namespace {

// The invoice screen on the invoice of the fixture, made a purchase of E1 (SP)
// from C2 (RJ) of product 101 with its internal legal basis and situation 60.
class AntecipacaoNaTela : public BaseTelaNotaFiscal {
protected:
    void SetUp() override
    {
        BaseTelaNotaFiscal::SetUp();
        if (HasFatalFailure())
            return;
        // TIPO 1 makes it a purchase. The fiscal closing cases later overwrite the TIPO of this
        // same row.
        Executar(S("insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (3, 1, 'COMPRA')"));
        Executar(S("update NOTA_FISCAL set FK_TIPO_PEDIDO = 3, FK_CADASTRO = 32, EMISSAO_TIPO = 1"));
        // At 12 % the item's own ICMS is 6 on a value of 50, which is the amount deducted in the
        // new item test. The substitution value is zeroed so that it adds nothing.
        Executar(S("update NOTA_FISCAL_ITEM set ICMS_PERCENTUAL = 12, SUBS_TRIB_VALOR = 0"));
        Executar(S("update PRODUTO_FISCAL set ICMS_CST_INTERNO = '60', FK_BL_DESC_INTERNO = 2 where ID = 1"));
        // Comes after the updates, so the screen works on the changed data. It fills t, which
        // TearDown deletes.
        TPZ_Interface::CreateForm(t, wsNormal);
        QApplication::setActiveWindow(t);
    }
    void TearDown() override
    {
        // The interceptor is global and the tests' lambdas capture their locals by reference, so
        // it must be gone before anything else can run a lookup.
        TConsultaGenerica::Interceptador() = nullptr;
        // An invoice still being edited is cancelled before the form is destroyed. The pointer is
        // null when SetUp returned early.
        if (t && t->EmEdicao())
            t->FMov_NtFiscal->Cancelar();
        delete t;
        BaseTelaNotaFiscal::TearDown();
    }
    // The invoice on the typing page, on the tab pAba.
    void Abrir(const char *pAba)
    {
        // Space runs the search, Home goes to the first row, and Right on the page control moves
        // on to the typing page.
        TocarPassos(t, {{.foco = "Btn_Pesquisar", .tecla = Qt::Key_Space},
                        {.foco = "Grade", .tecla = Qt::Key_Home},
                        {.foco = "PgCtrl_Cadastro", .tecla = Qt::Key_Right}});
        Abas()->setCurrentWidget(t->findChild<QWidget *>(S(pAba)));
    }
    QTabWidget *Abas() const { return t->findChild<QTabWidget *>(S("PgCtrl_TabSht_Principal")); }
    bool Habilitado(const char *n) const { return t->findChild<QWidget *>(S(n))->isEnabled(); }
    // Names the enabled controls in the fixed order of the list below, so one comparison covers
    // both what is open and what is closed. The prefix up to the first underscore is dropped:
    // "Btn_AntTribGravar" gives "AntTribGravar".
    QString Habilitados() const
    {
        QStringList r;
        for (const char *n : {"Btn_AntTribCalcular", "Btn_AntTribNovoItem", "Btn_AntTribGravar", "Btn_AntTribCancelar",
                              "Btn_AntTribExcluir", "Btn_AntTribEditar", "DBGrid_NFItemAnt"})
            if (Habilitado(n))
                r << S(n).mid(S(n).indexOf(QLatin1Char('_')) + 1);
        return r.join(QLatin1Char(' '));
    }

    TfMov_NotaFiscal *t = nullptr;
};

// The buttons follow the advance's own editing, and the invoice's: while the
// invoice is typed nothing of the advance is generated, deleted or opened.
TEST_F(AntecipacaoNaTela, BotoesPelaEdicao)
{
    Abrir("TabSht_EntrAntTrib");
    EXPECT_FALSE(t->findChild<QWidget *>(S("Btn_AntTribImprimir"))->isVisibleTo(t)) << "GARE needs the guides folder, not installed here";
    EXPECT_EQ(Habilitados(), S("AntTribCalcular AntTribExcluir AntTribEditar"));
    // Opening the advance swaps the two groups: generating, deleting and editing close, while
    // adding an item, saving, cancelling and the grid open.
    TocarPassos(t, {{.foco = "Btn_AntTribEditar", .tecla = Qt::Key_Space}});
    EXPECT_EQ(Habilitados(), S("AntTribNovoItem AntTribGravar AntTribCancelar NFItemAnt"));
    EXPECT_EQ(FocoDe(t), S("DBGrid_NFItemAnt"));
    TocarPassos(t, {{.foco = "Btn_AntTribCancelar", .tecla = Qt::Key_Space}});
    EXPECT_EQ(Habilitados(), S("AntTribCalcular AntTribExcluir AntTribEditar"));
    EXPECT_FALSE(Habilitado("DBCmbBox_AtencipacaoSubsTrib"));
    // F3 edits the invoice itself, a state separate from the advance's own editing, and all seven
    // advance controls close.
    TocarPassos(t, {{.tecla = Qt::Key_F3}});
    ASSERT_TRUE(t->EmEdicao());
    EXPECT_EQ(Habilitados(), S(""));
    EXPECT_TRUE(Habilitado("DBCmbBox_AtencipacaoSubsTrib")) << "the invoice's own advance code";
    EXPECT_FALSE(Habilitado("DBEd_AntValorRecolhido"));
    EXPECT_EQ(Erros, QStringList());
}

// "Incluir Novo Item": the item picked in the lookup, the margin typed in the
// box; the advance record is made for an invoice without one.
TEST_F(AntecipacaoNaTela, NovoItemPeloTecladoComOIvaDigitado)
{
    QString lFiltro;
    // Takes the place of the lookup window: it keeps the filter for checking and answers with the
    // ID of the second item, as if the user had picked it.
    TConsultaGenerica::Interceptador() = [&](TConsultaGenerica &q) {
        lFiltro = q.vDefinicao.SQLFiltro;
        return Variant(Inteiro(S("select ID from NOTA_FISCAL_ITEM where SEQUENCIA = 2")));
    };
    QStringList lTitulos;
    // Registered before the key that opens the margin box. Ctrl+A selects what the box already
    // holds, so "40" replaces it instead of being added to it.
    RespostasDialogos lRespostas({[&](QWidget *w) {
        lTitulos << w->windowTitle();
        QWidget *e = w->focusWidget() ? w->focusWidget() : w;
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, S("40"));
        QTest::keyClick(e, Qt::Key_Return);
    }});
    Abrir("TabSht_EntrAntTrib");
    TocarPassos(t, {{.foco = "Btn_AntTribEditar", .tecla = Qt::Key_Space},
                    {.foco = "Btn_AntTribNovoItem", .tecla = Qt::Key_Space}});
    EXPECT_EQ(lTitulos, QStringList{S("Por Favor Digita IVA Ant. para o Calculo Anticipação")});
    // The lookup must offer just the items of this invoice.
    EXPECT_EQ(lFiltro, S("NtIt.FK_NOTA_FISCAL =%1").arg(Nota()));
    // 50 x 1.4 x 18 % - 6 of the purchase's own ICMS.
    EXPECT_EQ(TextoDoControle(t->findChild<QWidget *>(S("DBGrid_NFItemAnt"))),
              S("2|NOTEBOOK|RICMS SP|40,0000|70,00|6,60"));
    SalvarTela(t, S("TfMov_NotaFiscal_antecipacao"));
    TocarPassos(t, {{.foco = "Btn_AntTribGravar", .tecla = Qt::Key_Space}});
    EXPECT_EQ(Erros, QStringList());
    // The grid showed the values while they were being edited; this confirms that saving wrote
    // them: base 70, margin 40 and tax 6.6.
    EXPECT_EQ(Inteiro(S("select count(*) from NOTA_FISCAL_ITEM_RET_ST where VALOR_ST_RET = 6.6 and BASE_CALC_ST = 70 "
                        "and IVA_AJUSTADO = 40")),
              1);
    EXPECT_EQ(Inteiro(S("select count(*) from NOTA_FISCAL_ANTECIPACAO_ST")), 1);
    EXPECT_EQ(Habilitados(), S("AntTribCalcular AntTribExcluir AntTribEditar"));
}

// With no items there is nothing to pick, so the command stops before the lookup and before
// creating the advance record.
TEST_F(AntecipacaoNaTela, NovoItemSemItensNaNotaNaoFazNada)
{
    Executar(S("delete from NOTA_FISCAL_ITEM"));
    int lConsultas = 0;
    TConsultaGenerica::Interceptador() = [&](TConsultaGenerica &) {
        // Counting the calls shows that the lookup was not even asked, which an empty answer alone
        // could not tell.
        ++lConsultas;
        return Variant();
    };
    Abrir("TabSht_EntrAntTrib");
    TocarPassos(t, {{.foco = "Btn_AntTribEditar", .tecla = Qt::Key_Space},
                    {.foco = "Btn_AntTribNovoItem", .tecla = Qt::Key_Space}});
    EXPECT_EQ(lConsultas, 0);
    EXPECT_TRUE(t->FMov_NtFiscalAntSTEnt->DtSet()->IsEmpty()) << "no advance record for nothing";
    EXPECT_EQ(Erros, QStringList());
}

// The credit nature is typed only on consumer invoices and ECF coupons being edited.
TEST_F(AntecipacaoNaTela, NaturezaDoCreditoPeloModelo)
{
    Abrir("TbSht_OutrasInformacoes");
    EXPECT_FALSE(Habilitado("DBCmbBox_NaturezaCredito")) << "browsing";
    TocarPassos(t, {{.tecla = Qt::Key_F3}});
    ASSERT_TRUE(t->EmEdicao());
    auto *m = t->findChild<QComboBox *>(S("DBCmbBox_DocFical"));
    // Two models that open the field and two that keep it closed, alternating, so it has to react
    // in both directions within one edit.
    const struct {
        const char *modelo;
        bool aberto;
    } kModelos[] = {{"55 - Nota Fiscal Eletrônica", false}, {"02 - Nota Fiscal de Venda a Consumidor", true},
                    {"01 - Nota Fiscal", false}, {"2D - Cupom Fiscal", true}};
    for (const auto &c : kModelos) {
        const int i = m->findText(S(c.modelo));
        // findText gives -1 for a text not in the list, and setting that index would clear the
        // model instead of choosing one.
        ASSERT_GE(i, 0) << c.modelo;
        m->setCurrentIndex(i);
        EXPECT_EQ(Habilitado("DBCmbBox_NaturezaCredito"), c.aberto) << c.modelo;
    }
    Abas()->setCurrentWidget(t->findChild<QWidget *>(S("TbSht_OutrasInformacoes")));
    SalvarTela(t, S("TfMov_NotaFiscal_natureza_credito"));
    // F9 asks for confirmation before dropping the changed invoice. The answer has to be in place
    // before the key is sent, and exactly one question is expected.
    RespostasDialogos lRespostas({[](QWidget *w) { Tecla(w, Qt::Key_Return); }});
    TocarPassos(t, {{.tecla = Qt::Key_F9}});
    EXPECT_EQ(lRespostas.Atendidos(), 1);
    EXPECT_FALSE(t->EmEdicao());
    EXPECT_FALSE(Habilitado("DBCmbBox_NaturezaCredito"));
}

// The SAT tab shows for a CF-e SAT only.
TEST_F(AntecipacaoNaTela, AbaDoSatSoNoCupomSat)
{
    Abrir("TbSht_Itens");
    // The index is looked up from the page widget, so the test doesn't depend on the order of the
    // tabs.
    const int lSat = Abas()->indexOf(t->findChild<QWidget *>(S("TabSht_SAT")));
    EXPECT_FALSE(Abas()->isTabVisible(lSat));
    Executar(S("insert into SAT_EQUIPAMENTO (ID, NUMERO_SERIE, MODELO, FK_EMPRESA) values (1, '900004019', 3, 21)"));
    Executar(S("update NOTA_FISCAL set MODELO_DOC_FISCAL = 32, FK_SAT_EQUIPAMENTO = 1"));
    // The update above changes just the table; the tab appears once the screen reads the invoice
    // again.
    t->LoadDados(Nota());
    EXPECT_TRUE(Abas()->isTabVisible(lSat));
    Abas()->setCurrentIndex(lSat);
    SalvarTela(t, S("TfMov_NotaFiscal_sat"));
}

// The month closed for the company by the invoice's reference date: sales and
// purchase returns by emission, the other kinds by entry or exit.
struct CasoFechamento {
    const char *nome;
    // Written to the order type's TIPO: 0 for a sale, 1 for a purchase, 3 for a purchase return.
    int tipo;
    // Null when no month is closed.
    const char *fechado;  // the month closed, of the emission or of the entry date
    int empresa;
    bool recusa;
};
// Sale and purchase are tried with either month closed and give opposite results, which shows that
// one date alone decides. Closing the month for company 22 does not affect the invoice of company
// 21.
const CasoFechamento kFechamentos[] = {
    {"venda_pela_emissao", 0, "emissao", 21, true},
    {"venda_com_a_entrada_fechada_grava", 0, "entrada", 21, false},
    {"devolucao_de_compra_pela_emissao", 3, "emissao", 21, true},
    {"compra_pela_entrada", 1, "entrada", 21, true},
    {"compra_com_a_emissao_fechada_grava", 1, "emissao", 21, false},
    {"outra_empresa", 0, "emissao", 22, false},
    {"nenhum_mes_fechado", 0, nullptr, 21, false},
};
class FechamentoFiscal : public AntecipacaoNaTela, public testing::WithParamInterface<CasoFechamento> {};

TEST_P(FechamentoFiscal, PelaDataDeReferencia)
{
    const CasoFechamento &c = GetParam();
    // Emission in January, entry in March.
    Executar(S("update TIPO_PEDIDO set TIPO = %1 where ID = 3").arg(c.tipo));
    // The two dates lie in different months, so closing one month can never block through the
    // other date.
    Executar(S("update NOTA_FISCAL set DATA_HORA_EMISSAO = '2026-01-20 10:00', DATA_HORA_SAIDA_ENTRADA = "
               "'2026-03-05 08:00'"));
    // The closed month is stored as its first day: '2026-01-01' blocks the emission of January 20,
    // and '2026-03-01' the entry of March 5.
    if (c.fechado)
        Executar(S("insert into FISCAL_FECHAMENTO (ID, FK_EMPRESA, PERIODO) values (1, %1, '%2')")
                     .arg(c.empresa)
                     .arg(S(c.fechado) == S("emissao") ? S("2026-01-01") : S("2026-03-01")));
    // Needed after the updates, since the check works on the invoice loaded in the screen.
    t->LoadDados(Nota());
    QString lErro;
    // A refusal arrives as a validation exception, not as a return value; a permitted invoice
    // returns false and leaves lErro empty. An exception of another type is not caught here and
    // fails the test.
    try {
        EXPECT_FALSE(t->VerificaFechamentoFiscal());
    } catch (const TExceptionValidacao &E) {
        lErro = E.Message();
    }
    EXPECT_EQ(lErro, c.recusa ? S("Não foi possivel gerar a nota!\rPeriodo bloqueado devido a geração do Fechamento "
                                  "Fiscal!")
                              : QString());
}

// The names feed the test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Antecipacao, FechamentoFiscal, testing::ValuesIn(kFechamentos),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
