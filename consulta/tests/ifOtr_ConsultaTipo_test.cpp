/*
 * Opens the choice windows for real and answers them with simulated keys or clicks. A test hands
 * RespostasDialogos a function that receives the window, then calls a TfOtr_ConsultaTipo entry,
 * which returns its answer once that function has closed the window. Which window appears depends
 * on two shared settings: the function stored in UsaTouchNew() picks the list or its touch twin,
 * and the DadosGerais touch flag changes the list's row height. Both outlive a test, so tests set
 * the one they depend on first and put a changed value back to false afterwards.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>

#include "RespostasDialogos.h"
#include "TDadosGerais.h"
#include "consulta/forms/ifOtr_ConsultaTipo.h"
#include "consulta/forms/ifOtr_ConsultaTipoFMX.h"
#include "enums/TBaseLegalDestino.h"

// The fixed-choice pickers answered from the keyboard: what each list shows and
// what each line (or a cancel) answers.

namespace {

// Keys go to the child holding the focus, as they would for an operator; a window with no focused
// child gets the key itself.
void TeclaNoFoco(QWidget *w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, k, m);
}

// Copied while the window is open, so the assertions can run after the entry has returned.
struct TVisto {
    QString Caption;
    QStringList Linhas;
    int AlturaLista = 0;
    int LarguraLista = 0;
};

// A window without that list gives no lines rather than a crash, because the loop condition tests
// the pointer on every pass.
QStringList LinhasDe(QWidget *w)
{
    QStringList l;
    auto *lista = w->findChild<QListWidget *>(QStringLiteral("ListBox_Principal"));
    for (int i = 0; lista && i < lista->count(); ++i)
        l << lista->item(i)->text();
    return l;
}

// Runs pEntrada answering its window with pLinha Downs then Enter (-1: Escape).
template <class R>
R Responder(const std::function<R()> &pEntrada, int pLinha, TVisto *pVisto = nullptr)
{
    // Registered before pEntrada runs, since that call does not return until the window is
    // answered. The capture is by value, but pVisto is a pointer, so what is seen still lands in
    // the caller's TVisto.
    RespostasDialogos r({[=](QWidget *w) {
        if (pVisto) {
            pVisto->Caption = w->windowTitle();
            pVisto->Linhas = LinhasDe(w);
            auto *l = w->findChild<QListWidget *>(QStringLiteral("ListBox_Principal"));
            pVisto->AlturaLista = l->height();
            pVisto->LarguraLista = l->width();
        }
        // Escape ends the handler here, otherwise the Enter below would follow a window already
        // cancelled.
        if (pLinha < 0) {
            TeclaNoFoco(w, Qt::Key_Escape);
            return;
        }
        // The first row starts selected, so the number of Downs equals the zero-based row: 12
        // Downs confirm the 13th line.
        for (int i = 0; i < pLinha; ++i)
            TeclaNoFoco(w, Qt::Key_Down);
        TeclaNoFoco(w, Qt::Key_Return);
    }});
    return pEntrada();
}

// One entry with its answer. linha is a zero-based row while esperado is the returned code as
// text, and the two often differ; linhas is how many rows the list must show.
struct Caso {
    const char *nome;
    std::function<QString()> entrada;
    int linha;  // -1: Escape
    const char *esperado;
    int linhas;
    const char *caption;
};

// Brings enum, byte and integer answers to one decimal text, so that a single table can hold them
// next to the entries that already answer a string.
template <class F>
std::function<QString()> N(F f)
{
    return [f] { return QString::number(int(f())); };
}

// The codes come from the entry, not from the row: in RequisicaoTesteErro row 2 answers 3 but row
// 3 answers 6. A row left out does not shift them either: TipoDeEndereco answers 4 for row 3 of
// four and for row 2 of three. A cancel also differs by entry: 255, -1, an empty text, or 6 for
// BaseLegalDescEspecificacaoCalc. The state " RN " with spaces still finds its 79 lines.
const Caso kCasos[] = {
    {"tipo_pagamento_linha_13", N(&TfOtr_ConsultaTipo::TipoPagamento), 12, "12", 23, "Tipo de Pagamento"},
    {"documento_fiscal_nfce", N(&TfOtr_ConsultaTipo::DocumentoFiscalEletronico), 1, "33", 2, "Tipo de Cobrança"},
    {"aquisicao_c500_nf3e", N(&TfOtr_ConsultaTipo::NFEAquisicaoServicosC500), 1, "34", 4,
     "Modelo de Nota Fiscal de Aquisição de Serviços."},
    {"finalidade_quarta", N([] { return TfOtr_ConsultaTipo::OperacaoFinalidade(false, QStringLiteral("Item 3")); }), 3,
     "4", 4, "Operação de Finalidade - Item 3"},
    {"informacoes_primeira", N(&TfOtr_ConsultaTipo::NfInformacoesAdd), 0, "1", 6, "Tipo de informação Adicional:"},
    {"informacoes_cancelada", N(&TfOtr_ConsultaTipo::NfInformacoesAdd), -1, "255", 6, "Tipo de informação Adicional:"},
    {"rtc_terceira", N(&TfOtr_ConsultaTipo::RTCCredito), 2, "6", 3, "Tipo de Nota de Crédito RTC"},
    {"base_legal_interna_cancelada",
     N([] { return TfOtr_ConsultaTipo::BaseLegalDescEspecificacaoCalc(BsLglDest_Interno); }), -1, "6", 1,
     "Especificação de Cálculo"},
    {"base_legal_interestadual",
     N([] { return TfOtr_ConsultaTipo::BaseLegalDescEspecificacaoCalc(BsLglDest_Interestadual); }), 5, "5", 6,
     "Especificação de Cálculo"},
    {"gnre_rn_045", [] { return TfOtr_ConsultaTipo::ProdutoGNRE(QStringLiteral(" RN ")); }, 44, "45", 79,
     "Produtos GNRE"},
    {"gnre_cancelado", [] { return TfOtr_ConsultaTipo::ProdutoGNRE(QStringLiteral("GO")); }, -1, "", 23,
     "Produtos GNRE"},
    {"uf_ultima", [] { return TfOtr_ConsultaTipo::UFSigla(); }, 27, "SP", 28, "UF"},
    {"uf_primeira_exterior", [] { return TfOtr_ConsultaTipo::UFSigla(); }, 0, "EX", 28, "UF"},
    {"pedido_devolucao", N([] { return TfOtr_ConsultaTipo::TipoDePedidoTipo({TpPedTp_Compra, TpPedTp_DevVenda}); }), 1,
     "2", 2, "Tipo de Pedido"},
    {"pedido_cancelado", N([] { return TfOtr_ConsultaTipo::TipoDePedidoTipo({TpPedTp_Compra, TpPedTp_DevVenda}); }),
     -1, "255", 2, "Tipo de Pedido"},
    {"endereco_prestacao_quarta", N([] { return TfOtr_ConsultaTipo::TipoDeEndereco(true, true); }), 3, "4", 4,
     "Tipo de Endereco"},
    {"endereco_prestacao_terceira", N([] { return TfOtr_ConsultaTipo::TipoDeEndereco(false, true); }), 2, "4", 3,
     "Tipo de Endereco"},
    {"endereco_pdv_entrega", N([] { return TfOtr_ConsultaTipo::TipoDeEnderecoPDV(false); }), 1, "2", 2,
     "Tipo de Endereco"},
    {"grau_primeiro", N([] { return TfOtr_ConsultaTipo::GrauRepasseSuporte(3); }), 0, "1", 3,
     "Repasse para o próximo Grau"},
    {"orcamento_primeiro", N(&TfOtr_ConsultaTipo::RequisicaoOrcamento), 0, "1", 4, "Finalização"},
    {"orcamento_cancelado_distinto", N(&TfOtr_ConsultaTipo::RequisicaoOrcamento), -1, "255", 4, "Finalização"},
    {"cheque_repasse", N(&TfOtr_ConsultaTipo::CtaPagarPgtoChequeTipo), 1, "3", 2, "Pagamento Com Cheque"},
    {"cheque_cancelado_distinto", N(&TfOtr_ConsultaTipo::CtaPagarPgtoChequeTipo), -1, "255", 2,
     "Pagamento Com Cheque"},
    {"pinpad_fisico", [] { return TfOtr_ConsultaTipo::CnpjCPFPinpad(); }, 1, "F", 2, "Tipo de Pessoa"},
    {"pinpad_cancelado_distinto", [] { return TfOtr_ConsultaTipo::CnpjCPFPinpad(); }, -1, "", 2, "Tipo de Pessoa"},
    {"teste_erro_terceira", N(&TfOtr_ConsultaTipo::RequisicaoTesteErro), 2, "3", 4, "Tipo de Erro"},
    {"teste_erro_quarta", N(&TfOtr_ConsultaTipo::RequisicaoTesteErro), 3, "6", 4, "Tipo de Erro"},
    {"cobranca_int_pix", N(&TfOtr_ConsultaTipo::TipoCobrancaInt), 5, "5", 6, "Tipo de Cobrança"},
    {"cobranca_int_cancelada", N(&TfOtr_ConsultaTipo::TipoCobrancaInt), -1, "-1", 6, "Tipo de Cobrança"},
    {"receita_cancelada", N(&TfOtr_ConsultaTipo::ReceitaTipo), -1, "-1", 10, "Tipo de Receita"},
    {"tarefa_externa", N([] { return TfOtr_ConsultaTipo::FinalizacaoTarefaInterna(true); }), 1, "1", 2,
     "Finalização de Tarefa Externa"},
    {"chamado_sem_sugestao", N([] { return TfOtr_ConsultaTipo::ChamadoConclusao(false); }), 5, "5", 6, "Tipo"},
    {"suporte_primeiro_atendimento", N([] { return TfOtr_ConsultaTipo::FinalizacaoDeSuporte(true); }), 6, "6", 7,
     "Finalização de Suporte"},
    {"comodato_venda", N(&TfOtr_ConsultaTipo::ComodatoTipo), 2, "2", 3, "Movimento de Comodato"},
    {"processo_venda_cancelado", N(&TfOtr_ConsultaTipo::TipoProcessoVenda), -1, "255", 8, "Processo de Venda"},
    {"frete_config_dlog", N(&TfOtr_ConsultaTipo::FreteConfigTipo), 2, "2", 3, "Tipo de Frete"},
};

class Pickers : public testing::TestWithParam<Caso> {
protected:
    // Forces the list window for each case, whatever an earlier test left in the shared setting.
    void SetUp() override { TfOtr_ConsultaTipo::UsaTouchNew() = [] { return false; }; }
};

}  // namespace

TEST_P(Pickers, MostraALista_E_Responde)
{
    const Caso &c = GetParam();
    TVisto v;
    // This call also fills v, so the checks on the lines and caption have to come after it.
    EXPECT_EQ(Responder<QString>(c.entrada, c.linha, &v), QString::fromUtf8(c.esperado));
    EXPECT_EQ(v.Linhas.size(), c.linhas);
    EXPECT_EQ(v.Caption, QString::fromUtf8(c.caption));
    // Rows are numbered from 1 in their own text: index 0 must begin with "1- " and index 44 with
    // "45- ".
    for (int i = 0; i < v.Linhas.size(); ++i)
        EXPECT_TRUE(v.Linhas.at(i).startsWith(QString::number(i + 1) + QStringLiteral("- "))) << i;
}

// The nome of a case becomes part of the test's name, so it must be unique and free of spaces or
// punctuation other than the underscore.
INSTANTIATE_TEST_SUITE_P(Entradas, Pickers, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// Checks the wording of the GNRE lists, their width and the states that have none.
TEST(PickerLista, TextosDoGNREECodigosSemZeros)
{
    TfOtr_ConsultaTipo::UsaTouchNew() = [] { return false; };
    TVisto v;
    Responder<QString>([] { return TfOtr_ConsultaTipo::ProdutoGNRE(QStringLiteral("RN")); }, 44, &v);
    // Two numbers stand side by side here: the row number 45 and the zero-padded code 045. The
    // answer for this same row is "45", as the gnre_rn_045 case shows.
    EXPECT_EQ(v.Linhas.at(44), QStringLiteral("45- 045 - Máquinas e Aparelhos Mecânicos, Elétricos"));
    EXPECT_EQ(v.LarguraLista, 600);
    // Case-exact states; one without a table shows nothing.
    RespostasDialogos r({});
    // With no answer registered, these two calls must come back by themselves with an empty text.
    EXPECT_EQ(TfOtr_ConsultaTipo::ProdutoGNRE(QStringLiteral("rn")), QString());
    EXPECT_EQ(TfOtr_ConsultaTipo::ProdutoGNRE(QStringLiteral("SP")), QString());
    // Reuses v, whose lines are replaced by those of GO; the cancel is enough because only the
    // text matters.
    Responder<QString>([] { return TfOtr_ConsultaTipo::ProdutoGNRE(QStringLiteral("GO")); }, -1, &v);
    EXPECT_TRUE(v.Linhas.at(6).endsWith(QStringLiteral("(AEAC) e BIODIESEL B")));
}

// altura is the expected height of the list in pixels, for a given row count and touch flag.
struct CasoAltura {
    const char *nome;
    int itens;
    bool touch;
    int altura;
};

// Outside touch a row takes 22 pixels: 3 rows give 66, while 28 would give 616 and are held at
// 600. In touch a row takes 42 and the limit does not apply, so 28 rows give 1176.
const CasoAltura kAlturas[] = {
    {"tres_itens", 3, false, 66},
    {"vinte_e_oito_limitado", 28, false, 600},
    {"touch_sem_limite", 28, true, 28 * 42},
};

class PickerAltura : public testing::TestWithParam<CasoAltura> {};

TEST_P(PickerAltura, VinteEDoisPorLinhaAteSeiscentos)
{
    TfOtr_ConsultaTipo::UsaTouchNew() = [] { return false; };
    // This flag belongs to the shared DadosGerais object, so it is put back right after the window
    // closes and before the checks.
    DadosGerais->SetSistemaTouch(GetParam().touch);
    QStringList l;
    for (int i = 0; i < GetParam().itens; ++i)
        l << QStringLiteral("Item %1").arg(i);
    TVisto v;
    // The window is only measured, so it is cancelled and its answer ignored; 700 is the width
    // asked for, which the list must take unchanged.
    Responder<QString>([l] { return QString::number(TfOtr_ConsultaTipo::Mostrar(QStringLiteral("X"), l, 700)); }, -1,
                       &v);
    DadosGerais->SetSistemaTouch(false);
    EXPECT_EQ(v.AlturaLista, GetParam().altura);
    EXPECT_EQ(v.LarguraLista, 700);
}

INSTANTIATE_TEST_SUITE_P(Tamanhos, PickerAltura, testing::ValuesIn(kAlturas),
                         [](const auto &info) { return std::string(info.param.nome); });

// A digit on the numeric keypad picks its row at once, but only while one digit can name every
// row.
TEST(PickerTeclado, TecladoNumericoEscolheComAteNoveLinhas)
{
    TfOtr_ConsultaTipo::UsaTouchNew() = [] { return false; };
    // Answers the row chosen by the key, or -2 when the key left the window open. The -2 keeps
    // that outcome apart from the -1 that Mostrar gives for a cancel.
    const auto Teclar = [](int pItens, Qt::Key pTecla) {
        QStringList l;
        for (int i = 0; i < pItens; ++i)
            l << QStringLiteral("Item %1").arg(i);
        bool lAberta = false;
        RespostasDialogos r({[&](QWidget *w) {
            TeclaNoFoco(w, pTecla, Qt::KeypadModifier);
            // mrNone means nothing has closed the window yet; the Escape then closes it, or
            // Mostrar would never return.
            lAberta = static_cast<TForm *>(w)->ModalResult() == mrNone;
            if (lAberta)
                TeclaNoFoco(w, Qt::Key_Escape);
        }});
        const int p = TfOtr_ConsultaTipo::Mostrar(QStringLiteral("X"), l, 400);
        // lAberta is captured by reference and set while Mostrar runs, so it is only meaningful
        // after that call.
        return lAberta ? -2 : p;
    };
    // The digit counts from 1 and the answer from 0, so key 5 gives row 4.
    EXPECT_EQ(Teclar(5, Qt::Key_5), 4);
    EXPECT_EQ(Teclar(5, Qt::Key_6), -2);   // nothing: the window stays
    EXPECT_EQ(Teclar(10, Qt::Key_1), -2);  // ten lines: no direct choice
    // An empty list answers -1 even when confirmed.
    RespostasDialogos r({[](QWidget *w) { TeclaNoFoco(w, Qt::Key_Return); }});
    EXPECT_EQ(TfOtr_ConsultaTipo::Mostrar(QStringLiteral("X"), {}, 400), -1);
}

// In touch mode the arrows stop at the ends: five Downs over two rows stay on row 1, and an Up
// from the first row stays on row 0 instead of wrapping round.
TEST(PickerTeclado, TouchSetasNaoPassamDasPontas)
{
    TfOtr_ConsultaTipo::UsaTouchNew() = [] { return false; };
    DadosGerais->SetSistemaTouch(true);
    RespostasDialogos r({[](QWidget *w) {
        for (int i = 0; i < 5; ++i)
            TeclaNoFoco(w, Qt::Key_Down);
        TeclaNoFoco(w, Qt::Key_Return);
    }});
    EXPECT_EQ(TfOtr_ConsultaTipo::Mostrar(QStringLiteral("X"), {QStringLiteral("a"), QStringLiteral("b")}, 400), 1);
    RespostasDialogos r2({[](QWidget *w) {
        TeclaNoFoco(w, Qt::Key_Up);
        TeclaNoFoco(w, Qt::Key_Return);
    }});
    EXPECT_EQ(TfOtr_ConsultaTipo::Mostrar(QStringLiteral("X"), {QStringLiteral("a"), QStringLiteral("b")}, 400), 0);
    DadosGerais->SetSistemaTouch(false);
}

// ---- The touch twin ---------------------------------------------------------

TEST(PickerTouch, AlturaELarguraDoCartao)
{
    // Nine rows take 792, or 88 each, when the available height is 0, which sets no limit; with
    // 768 available they are held at 728. Three rows give 384, more than 3 * 88 = 264, so a short
    // list does not shrink in proportion.
    EXPECT_EQ(TfOtr_ConsultaTipoFMX::AlturaLista(3, 768), 384);
    EXPECT_EQ(TfOtr_ConsultaTipoFMX::AlturaLista(9, 768), 728);
    EXPECT_EQ(TfOtr_ConsultaTipoFMX::AlturaLista(9, 0), 792);
    // The width asked for is kept between 480 and 640: 400 rises to 480, 540 passes as it is and
    // 900 drops to 640.
    EXPECT_EQ(TfOtr_ConsultaTipoFMX::LarguraCartao(400), 480);
    EXPECT_EQ(TfOtr_ConsultaTipoFMX::LarguraCartao(540), 540);
    EXPECT_EQ(TfOtr_ConsultaTipoFMX::LarguraCartao(900), 640);
}

// The touch window gets the bare texts, without the "1- " prefix of the list window, and its
// answer goes through the same entry.
TEST(PickerTouch, OPickerEntregaAListaSemNumerosEDevolveAResposta)
{
    TfOtr_ConsultaTipo::UsaTouchNew() = [] { return true; };
    QStringList lVistas;
    QString lTitulo;
    int lLargura = 0;
    RespostasDialogos r({[&](QWidget *w) {
        auto *t = qobject_cast<TfOtr_ConsultaTipoFMX *>(w);
        // A failed ASSERT leaves only this lambda, which is allowed here because it returns
        // nothing.
        ASSERT_NE(t, nullptr);
        lVistas = t->Items();
        lTitulo = t->TxtVw_Titulo->text();
        lLargura = t->Ll_Content->width();
        // The picture is for looking at; no check depends on it.
        t->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/consulta_picker_touch.png"));
        // Keypad 3 chooses row 2, which is the value expected below.
        TeclaNoFoco(w, Qt::Key_3, Qt::KeypadModifier);
    }});
    const quint8 v = TfOtr_ConsultaTipo::TipoRefeicaoGourmet();
    // Put back before the checks, so the next test does not inherit the touch window.
    TfOtr_ConsultaTipo::UsaTouchNew() = [] { return false; };
    EXPECT_EQ(v, 2);
    EXPECT_EQ(lTitulo, QStringLiteral("Tipo de Refeição"));
    EXPECT_EQ(lVistas.first(), QStringLiteral("Refeição"));
    EXPECT_EQ(lLargura, 540);
}

// Covers the button that cancels and, with the touch flag off, a click that only marks a row and
// waits for Enter.
TEST(PickerTouch, CancelarEToqueSemTouchSoMarca)
{
    TfOtr_ConsultaTipo::UsaTouchNew() = [] { return true; };
    RespostasDialogos r({[](QWidget *w) {
        auto *t = static_cast<TfOtr_ConsultaTipoFMX *>(w);
        TeclaNoFoco(w, Qt::Key_3, Qt::KeypadModifier);  // two rows: nothing
        t->Btn_Cancelar->click();
    }});
    EXPECT_EQ(TfOtr_ConsultaTipo::Mostrar(QStringLiteral("X"), {QStringLiteral("a"), QStringLiteral("b")}, 700), -1);
    RespostasDialogos r2({[](QWidget *w) {
        auto *t = static_cast<TfOtr_ConsultaTipoFMX *>(w);
        // Item views take mouse events on their viewport, and visualRect is in viewport
        // coordinates, so the centre of the rectangle hits the second row.
        const QRect lLinha = t->ListBox_Principal->visualRect(t->ListBox_Principal->model()->index(1, 0));
        QTest::mouseClick(t->ListBox_Principal->viewport(), Qt::LeftButton, {}, lLinha.center());
        EXPECT_EQ(t->ItemIndex(), 1);
        EXPECT_TRUE(t->isVisible());
        TeclaNoFoco(w, Qt::Key_Return);
    }});
    EXPECT_EQ(TfOtr_ConsultaTipo::Mostrar(QStringLiteral("X"), {QStringLiteral("a"), QStringLiteral("b")}, 700), 1);
    TfOtr_ConsultaTipo::UsaTouchNew() = [] { return false; };
}

// Only saves a picture of the list window and cancels it; nothing is asserted.
TEST(PickerLista, FotoDoPicker)
{
    TfOtr_ConsultaTipo::UsaTouchNew() = [] { return false; };
    RespostasDialogos r({[](QWidget *w) {
        w->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/consulta_picker.png"));
        TeclaNoFoco(w, Qt::Key_Escape);
    }});
    TfOtr_ConsultaTipo::TipoCobranca();
}
