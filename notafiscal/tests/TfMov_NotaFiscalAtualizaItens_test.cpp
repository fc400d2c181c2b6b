/*
 * Drives the batch tax dialog over an invoice of two items and compares the items' fields in
 * memory with what each case expects. A case brings the SQL that prepares the database, the opener
 * to call and the keys to play. The fixture bills an order into an invoice and collects exception
 * messages; the test loads that invoice, puts it in edit and calls the opener, while a responder
 * plays the keys inside the modal window. The dialog must be gone for the opener to return, so a
 * script that leaves it open is followed by Esc.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <memory>

#include "BaseNotaFiscal.h"
#include "RespostasDialogos.h"
#include "TAbsDtSet.h"
#include "TComponent.h"
#include "TDadosGerais.h"
#include "TForm.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "notafiscal/TMov_NotaFiscalPagamento.h"
#include "notafiscal/TOtr_PedidoToNotaFiscal.h"
#include "notafiscal/forms/TfMov_NotaFiscalAtualizaItens.h"
#include "testkit/tela/RoteiroTela.h"

// The batch change of one tax over the two items of a billed invoice, by keys
// only: the option chosen, the rate typed, the empty-rate refusal, the CSOSN
// written without its panel, the IPI rounding, the presumed credit and Esc.

namespace {

using TAbrir = void (*)(TMov_NotaFiscalItem *);

// Rows of kCasos fill these members by position, the defaulted ones included, so a new member
// belongs at the end; anywhere else it shifts the meaning of every row.
struct CasoLote {
    const char *nome;
    TAbrir abrir;
    const char *preparo;  // SQL run before the invoice is loaded (null: none)
    std::vector<Passo> roteiro;
    QStringList erros;
    bool aberta;             // the dialog still open when the script ends
    const char *campos;      // item fields read afterwards, ';' between them ...
    const char *valores;     // ... per item "a|b", items joined by ';'
    int opcoes = -1;         // entries of the change list (-1: not checked)
    bool csosnVisivel = false;
    int casasIpi = 2;        // CASAS_DECIMAIS_IPI of the start-up file
};
void PrintTo(const CasoLote &c, std::ostream *os)
{
    *os << c.nome;
}

const Passo kAtualizar = {.foco = "Btn_ItemAtualizar", .tecla = Qt::Key_Space};

// Home and then Shift+End select whatever the edit already holds and Delete clears it, so the
// typed text replaces the old value instead of joining it. With an empty pTexto the edit is simply
// left blank, which is how the empty-rate case is built. Tab then moves the focus away.
std::vector<Passo> Digitar(const char *pControle, const char *pTexto)
{
    return {{.foco = pControle, .tecla = Qt::Key_Home},
            {.tecla = Qt::Key_End, .modificadores = Qt::ShiftModifier},
            {.tecla = Qt::Key_Delete},
            {.texto = pTexto, .tecla = Qt::Key_Tab}};
}

std::vector<Passo> Juntar(std::initializer_list<std::vector<Passo>> pPartes)
{
    std::vector<Passo> r;
    for (const auto &p : pPartes)
        r.insert(r.end(), p.begin(), p.end());
    return r;
}

// Rates are typed with a decimal comma and expected with a point: "7,6" comes back as 7.6 in both
// items. The two IPI cases type the same "1,2345" and differ only in the decimal places set, 2
// giving 1.23 and 4 keeping 1.2345; the second spells out -1 and false only to reach that last
// member. In the benefit code the hyphen is dropped, "PR-81" becoming PR81.
const CasoLote kCasos[] = {
    {"cofins_percentual_muda_so_a_aliquota", &TMov_NotaFiscalAtualizaItens::AtualizarCofins,
     "update NOTA_FISCAL_ITEM set COFINS_CST = '01', COFINS_ALIQUOTA = 3",
     Juntar({{{.foco = "CmbBox_Alteracao", .tecla = Qt::Key_Down}, {.tecla = Qt::Key_Down}}, Digitar("Ed_Aliq", "7,6"), {kAtualizar}}), {},
     false, "COFINS_CST;COFINS_ALIQUOTA", "01|7.6;01|7.6", 3},
    {"pis_tudo_cst_e_aliquota", &TMov_NotaFiscalAtualizaItens::AtualizarPIS, nullptr,
     Juntar({{{.foco = "CmbBox_CST", .tecla = Qt::Key_Down}}, Digitar("Ed_Aliq", "1,65"), {kAtualizar}}), {}, false,
     "PIS_CST;PIS_ALIQUOTA", "02|1.65;02|1.65", 3},
    {"cofins_aliquota_vazia_bloqueia_ate_o_cst", &TMov_NotaFiscalAtualizaItens::AtualizarCofins,
     "update NOTA_FISCAL_ITEM set COFINS_CST = '01', COFINS_ALIQUOTA = 3",
     Juntar({Digitar("Ed_Aliq", ""), {{.foco = "CmbBox_Alteracao", .tecla = Qt::Key_Down}}, {kAtualizar}}),
     {QStringLiteral("O Campo alíquota não pode estar vazio!")}, true, "COFINS_CST;COFINS_ALIQUOTA", "01|3;01|3"},
    {"ipi_arredonda_nas_casas_do_ipi", &TMov_NotaFiscalAtualizaItens::AtualizarIPI, nullptr,
     Juntar({{{.foco = "CmbBox_Alteracao", .tecla = Qt::Key_Down}, {.tecla = Qt::Key_Down}}, Digitar("Ed_Aliq", "1,2345"), {kAtualizar}}), {},
     false, "IPI_PERCENTUAL", "1.23;1.23"},
    {"ipi_com_quatro_casas", &TMov_NotaFiscalAtualizaItens::AtualizarIPI, nullptr,
     Juntar({{{.foco = "CmbBox_Alteracao", .tecla = Qt::Key_Down}, {.tecla = Qt::Key_Down}}, Digitar("Ed_Aliq", "1,2345"),
             {kAtualizar}}),
     {}, false, "IPI_PERCENTUAL", "1.2345;1.2345", -1, false, 4},
    {"icms_regime_3_sem_csosn_grava_101", &TMov_NotaFiscalAtualizaItens::AtualizarICMS,
     "update CADASTRO set REGIME_APURACAO_ICMS = 3 where ID = 21; update NOTA_FISCAL_ITEM set CSOSN = '900'",
     {{.foco = "CmbBox_Alteracao", .tecla = Qt::Key_Down}, kAtualizar}, {}, false, "CSOSN", "101;101", 5, false},
    {"icms_simples_mostra_csosn", &TMov_NotaFiscalAtualizaItens::AtualizarICMS,
     "update CADASTRO set REGIME_APURACAO_ICMS = 2 where ID = 21",
     Juntar({{{.foco = "CmbBox_CSOSN", .tecla = Qt::Key_Up}}, Digitar("Ed_cBenef", "PR-81"), {kAtualizar}}), {}, false,
     "CSOSN;BENEFICIO_CODIGO", "101|PR81;101|PR81", 5, true},
    {"credito_manual_valor_10", &TMov_NotaFiscalAtualizaItens::AtualizarCreditoPresumido, nullptr,
     Juntar({{{.foco = "CmbBox_CredTipo", .tecla = Qt::Key_Up}}, Digitar("Ed_CredValor", "10"), {kAtualizar}}), {}, false,
     "CREDPRESUMIDO_TIPO;CREDPRESUMIDO_VALOR", "2|10;2|10"},
    {"esc_nada_muda", &TMov_NotaFiscalAtualizaItens::AtualizarCofins,
     "update NOTA_FISCAL_ITEM set COFINS_CST = '01', COFINS_ALIQUOTA = 3",
     Juntar({Digitar("Ed_Aliq", "9"), {{.tecla = Qt::Key_Escape}}}), {}, false, "COFINS_ALIQUOTA", "3;3"},
};

class DialogoAlteracaoLote : public BaseNotaFiscal, public testing::WithParamInterface<CasoLote> {
protected:
    void SetUp() override
    {
        BaseNotaFiscal::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so this check keeps
        // the rest from running on a database that was not prepared.
        if (HasFatalFailure())
            return;
        Pedido(10, 150);
        Item(10, 1, 1, 100);
        Item(10, 2, 1, 50);
        // Created without an owner, so the smart pointer frees it. Execute returns a list of
        // invoice ids, and the single order gives the one kept in FNota.
        std::unique_ptr<TOtr_PedidoToNotaFiscal> c(TBase::Create<TOtr_PedidoToNotaFiscal>(nullptr));
        c->SetPedidoID(10);
        FNota = c->Execute().first();
        Executar(QStringLiteral("update NOTA_FISCAL_ITEM set FK_SITUACAO_TRIB = 1"));
        // Typed taxes: an automatic calculation would recompute them as each item posts.
        Executar(QStringLiteral("update NOTA_FISCAL set FK_CFOP = 1, CALCULO_TIPO = 1"));
        FDono = std::make_unique<TComponent>();
        Application().OnException = [this](const std::exception &E) {
            const auto *e = dynamic_cast<const Exception *>(&E);
            Erros << (e ? e->Message() : QString::fromUtf8(E.what()));
        };
    }
    void TearDown() override
    {
        // The handler captures this fixture, so it is removed first. The entities owned by FDono
        // go next, while the base fixture whose database they were created on still stands.
        Application().OnException = {};
        FDono.reset();
        BaseNotaFiscal::TearDown();
    }

    int FNota = 0;
    QStringList Erros;
    std::unique_ptr<TComponent> FDono;
};

TEST_P(DialogoAlteracaoLote, PeloTeclado)
{
    const CasoLote &c = GetParam();
    // Statements are cut at every semicolon and run one by one, so a preparation here cannot hold
    // an execute block or a literal containing ';'.
    if (c.preparo)
        for (const QString &s : QString::fromUtf8(c.preparo).split(QLatin1Char(';')))
            Executar(s.trimmed());
    TMov_NotaFiscal *n = TBase::Create<TMov_NotaFiscal>(FDono.get(), FBase.get());
    TMov_NotaFiscalItem *i = TBase::Create<TMov_NotaFiscalItem>(n);
    TBase::Create<TMov_NotaFiscalPagamento>(n);
    n->LoadFromDBChildrens({Variant(FNota)});
    n->Editar();
    ASSERT_EQ(i->DtSet()->RecordCount(), 2);
    ASSERT_NE(DadosGerais, nullptr);
    // The decimal places live in a global object shared with other tests; the value found here is
    // put back at the end. The checks that can leave the test early come before the change.
    const qint16 lCasas = DadosGerais->CasasDecimaisIPI();
    DadosGerais->SetCasasDecimaisIPI(qint16(c.casasIpi));
    bool lAberta = false;
    int lOpcoes = -1;
    bool lCsosn = false;
    RespostasDialogos lDialogos({[&](QWidget *w) {
        auto *f = qobject_cast<TfMov_NotaFiscalAtualizaItens *>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Atualização de Itens da Nota Fiscal - [ESC] para sair"));
        lOpcoes = qobject_cast<QComboBox *>(f->Controle(QStringLiteral("CmbBox_Alteracao")))->count();
        lCsosn = f->Controle(QStringLiteral("Pnl_CSOSN"))->isVisible();
        TocarPassos(f, c.roteiro);
        SalvarTela(f, QStringLiteral("TfMov_NotaFiscalAtualizaItens_") + QLatin1String(c.nome));
        // Visible with no modal result means the update was refused and the dialog stayed. The
        // state is noted before Esc closes it, or the refusal could not be told from a success.
        lAberta = f->isVisible() && f->ModalResult() == mrNone;
        if (lAberta)
            TocarPassos(f, {{.tecla = Qt::Key_Escape}});
    }});
    c.abrir(i);
    EXPECT_EQ(lDialogos.Atendidos(), 1);
    EXPECT_EQ(Erros, c.erros);
    EXPECT_EQ(lAberta, c.aberta);
    if (c.opcoes >= 0)
        EXPECT_EQ(lOpcoes, c.opcoes);
    EXPECT_EQ(lCsosn, c.csosnVisivel);
    // Every item, in browse, holds the values; nothing reached the database.
    EXPECT_EQ(i->DtSet()->State(), dsBrowse);
    QStringList lItens;
    for (i->DtSet()->First(); !i->DtSet()->Eof(); i->DtSet()->Next()) {
        QStringList lValores;
        for (const QString &lCampo : QString::fromLatin1(c.campos).split(QLatin1Char(';'))) {
            TField *f = i->Campo(lCampo);
            // Text fields are compared as they are. Other types go through a double and
            // QString::number, which ignores the locale and drops trailing zeros, so a stored
            // 10.00 reads "10".
            lValores << (f->DataType() == ftString || f->DataType() == ftFixedChar ? f->AsString()
                                                                                     : QString::number(f->AsFloat()));
        }
        lItens << lValores.join(QLatin1Char('|'));
    }
    EXPECT_EQ(lItens.join(QLatin1Char(';')), QString::fromLatin1(c.valores)) << lItens.join(QLatin1Char(';')).toStdString();
    n->Cancelar();
    DadosGerais->SetCasasDecimaisIPI(lCasas);
}

INSTANTIATE_TEST_SUITE_P(Lote, DialogoAlteracaoLote, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
