/*
 * Checks the forms that keep a list of rows below an invoice item, one table-driven test covering
 * medicine, tracking and export. The fixture bills an order and loads the invoice with both detail
 * entities; medicine and tracking are two forms over the same one. The forms are shown without a
 * modal loop, so the script runs in line and the buttons, dataset state, messages and visible
 * controls are checked straight after it. Questions and errors are captured by application-wide
 * hooks instead of being shown. Two of the saving cases go on to write the invoice and read the
 * row back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTableView>
#include <memory>

#include "BaseNotaFiscal.h"
#include "TAbsDtSet.h"
#include "TComponent.h"
#include "TForm.h"
#include "TPortaMensagem.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "notafiscal/TMov_NotaFiscalItemDetalhes.h"
#include "notafiscal/TMov_NotaFiscalPagamento.h"
#include "notafiscal/TOtr_PedidoToNotaFiscal.h"
#include "notafiscal/forms/TfMov_NotaFiscalItemExportacao.h"
#include "notafiscal/forms/TfMov_NotaFiscalItemMedicamento.h"
#include "testkit/tela/RoteiroTela.h"

// The rows below a billed invoice's item on the medicine, tracking and export
// forms, worked by keys only: the toolbar keys, typing, the entity's refusal,
// "Excluir" on an empty list, leaving an edit (asked, or refused silently), the
// export key's lookup without a company, and an item that is not being edited.

namespace {

// Medicamento and Rastreio share the entity m and differ in the form; Exportacao has an entity and
// a grid of its own.
enum TForma { Medicamento, Rastreio, Exportacao };

struct CasoLotes {
    const char *nome;
    TForma forma;
    bool itemEmEdicao;
    // Steps without foco type into whatever has the focus. This is used on purpose after F2, where
    // the text must land in the first field without a click.
    std::vector<Passo> roteiro;
    // A question past the end of the list is answered yes.
    std::vector<bool> respostas;  // to the questions, in order
    // Compared as one string in the order N, E, X, G, C: "NEX" is the idle list, "GC" an edit in
    // progress and "" a read-only item.
    const char *botoes;           // enabled among Novo, Editar, eXcluir, Gravar, Cancelar
    // In the export cases this is the state of the export entity.
    TDataSetState estado;         // of the batch entity
    // A row still being inserted does not count, which is why cases ending in dsInsert expect 0.
    int linhas;                   // batch rows of the item posted
    QStringList perguntas;
    QStringList erros;
    bool aberta = true;
    // Null skips the check.
    const char *lote = nullptr;   // the batch number the form shows afterwards
    // Compares the text on screen, not the field, so characters dropped while typing can be seen.
    std::vector<std::pair<const char *, const char *>> textos = {};  // controls and what they show
    bool semEmpresa = false;      // the invoice loses its company first
};
void PrintTo(const CasoLotes &c, std::ostream *os)
{
    *os << c.nome;
}

// Compared exactly with the text the form asks, accents included.
const QString kSairSemGravar = QStringLiteral("Existe um item sem concluir alteração, deseja realmente sair sem gravar?");

// In the saving cases Home followed by Shift+End selects the quantity already shown, so that "5"
// replaces it instead of being added to it. Dates are typed from the start of the field and left
// with Tab. In the letters case "12ab34" shows as 1234, "5x6" as 56 and "9-9" as 99, with the row
// still unposted. Esc during an edit asks on the medicine form, while the export form stays open
// with no question at all.
const CasoLotes kCasos[] = {
    {"medicamento_gravado",
     Medicamento,
     true,
     {{.tecla = Qt::Key_F2},
      {.texto = "L0042"},
      {.foco = "DbEd_QtdLote", .tecla = Qt::Key_Home},
      {.tecla = Qt::Key_End, .modificadores = Qt::ShiftModifier},
      {.texto = "5"},
      {.foco = "DbEd_DataFabricacao", .tecla = Qt::Key_Home},
      {.texto = "01/01/2026", .tecla = Qt::Key_Tab},
      {.foco = "DbEd_DataValidade", .tecla = Qt::Key_Home},
      {.texto = "31/12/2028", .tecla = Qt::Key_Tab},
      {.foco = "DbEd_PrecoMaximo", .texto = "12,5"},
      {.foco = "DBEd_CodAnvisa", .texto = "1234567890123"},
      {.tecla = Qt::Key_F10}},
     {},
     "NEX",
     dsBrowse,
     1,
     {},
     {},
     true,
     "L0042"},
    {"sem_validade_recusado_fica_em_edicao",
     Medicamento,
     true,
     {{.tecla = Qt::Key_F2}, {.texto = "L7"}, {.foco = "DbEd_DataFabricacao", .tecla = Qt::Key_Home},
      {.texto = "01/01/2026", .tecla = Qt::Key_Tab}, {.tecla = Qt::Key_F10}},
     {},
     "GC",
     dsInsert,
     0,
     {},
     {QStringLiteral("Preencher a Data de Validade")},
     true,
     "L7"},
    {"excluir_lista_vazia",
     Medicamento,
     true,
     {{.foco = "Btn_Excluir", .tecla = Qt::Key_Space}},
     {},
     "NEX",
     dsBrowse,
     0,
     {},
     {QStringLiteral("Nenhum item encontrado !")}},
    {"esc_editando_nao_mantem_o_digitado",
     Medicamento,
     true,
     {{.tecla = Qt::Key_F2}, {.texto = "L9"}, {.tecla = Qt::Key_Escape}},
     {false},
     "GC",
     dsInsert,
     0,
     {kSairSemGravar},
     {},
     true,
     "L9"},
    {"esc_editando_sim_descarta_e_fecha",
     Medicamento,
     true,
     {{.tecla = Qt::Key_F2}, {.texto = "L9"}, {.tecla = Qt::Key_Escape}},
     {true},
     "NEX",
     dsBrowse,
     0,
     {kSairSemGravar},
     {},
     false},
    {"rastreio_gravado",
     Rastreio,
     true,
     {{.tecla = Qt::Key_F2},
      {.texto = "R1"},
      {.foco = "DbEd_QtdLote", .tecla = Qt::Key_Home},
      {.tecla = Qt::Key_End, .modificadores = Qt::ShiftModifier},
      {.texto = "2"},
      {.foco = "DbEd_DataFabricacao", .tecla = Qt::Key_Home},
      {.texto = "01/02/2026", .tecla = Qt::Key_Tab},
      {.foco = "DbEd_DataValidade", .tecla = Qt::Key_Home},
      {.texto = "01/02/2027", .tecla = Qt::Key_Tab},
      {.tecla = Qt::Key_F10}},
     {},
     "NEX",
     dsBrowse,
     1,
     {},
     {},
     true,
     "R1"},
    {"item_sem_edicao_so_consulta", Rastreio, false, {{.tecla = Qt::Key_F2}}, {}, "", dsBrowse, 0, {}, {}},
    {"exportacao_gravada",
     Exportacao,
     true,
     {{.tecla = Qt::Key_F2},
      {.texto = "20250001"},
      {.foco = "DBEd_NRE", .texto = "123456789012"},
      {.foco = "DBEd_CHNFE", .texto = "35250112345678000190550010000001231000001234"},
      {.foco = "DBEd_QEXPORT", .tecla = Qt::Key_Home},
      {.tecla = Qt::Key_End, .modificadores = Qt::ShiftModifier},
      {.texto = "3"},
      {.tecla = Qt::Key_F10}},
     {},
     "NEX",
     dsBrowse,
     1},
    {"exportacao_letras_ignoradas",
     Exportacao,
     true,
     {{.tecla = Qt::Key_F2},
      {.texto = "12ab34"},
      {.foco = "DBEd_NRE", .texto = "5x6"},
      {.foco = "DBEd_CHNFE", .texto = "9-9"}},
     {},
     "GC",
     dsInsert,
     0,
     {},
     {},
     true,
     nullptr,
     {{"DbEd_NDRAW", "1234"}, {"DBEd_NRE", "56"}, {"DBEd_CHNFE", "99"}}},
    {"exportacao_esc_editando_recusado_sem_pergunta",
     Exportacao,
     true,
     {{.tecla = Qt::Key_F2}, {.texto = "77"}, {.tecla = Qt::Key_Escape}},
     {},
     "GC",
     dsInsert,
     0,
     {},
     {},
     true,
     nullptr,
     {{"DbEd_NDRAW", "77"}}},
    {"exportacao_excluir_vazia_nada", Exportacao, true, {{.foco = "Btn_Excluir", .tecla = Qt::Key_Space}}, {}, "NEX",
     dsBrowse, 0},
    {"exportacao_chave_sem_empresa",
     Exportacao,
     true,
     {{.tecla = Qt::Key_F2}, {.foco = "DBEd_CHNFE", .tecla = Qt::Key_F5}},
     {},
     "GC",
     dsInsert,
     0,
     {},
     {QStringLiteral("Empresa não encontrada.")},
     true,
     nullptr,
     {{"DBEd_CHNFE", ""}},
     true},
    {"exportacao_item_sem_edicao", Exportacao, false, {{.tecla = Qt::Key_F2}}, {}, "", dsBrowse, 0},
};

class FormListasDoItem : public BaseNotaFiscal, public testing::WithParamInterface<CasoLotes> {
protected:
    // Bills first, completes the rows in the database and loads last, so that the entities already
    // hold the tax situation and CFOP when a case starts editing.
    void SetUp() override
    {
        BaseNotaFiscal::SetUp();
        // The base SetUp may have failed fatally, which returns only from that call; without this
        // test the statements below would run regardless.
        if (HasFatalFailure())
            return;
        Pedido(10, 100);
        Item(10, 1, 1, 100);
        std::unique_ptr<TOtr_PedidoToNotaFiscal> c(TBase::Create<TOtr_PedidoToNotaFiscal>(nullptr));
        c->SetPedidoID(10);
        FNota = c->Execute().first();
        Executar(QStringLiteral("update NOTA_FISCAL_ITEM set FK_SITUACAO_TRIB = 1"));
        Executar(QStringLiteral("update NOTA_FISCAL set FK_CFOP = 1"));
        FDono = std::make_unique<TComponent>();
        n = TBase::Create<TMov_NotaFiscal>(FDono.get(), FBase.get());
        i = TBase::Create<TMov_NotaFiscalItem>(n);
        TBase::Create<TMov_NotaFiscalPagamento>(n);
        m = TBase::Create<TMov_NotaFiscalItemMedicamento>(i);
        m->SetValidaDelete(false);
        // Both detail entities are created for every case, whichever form it opens, and before the
        // load that fills them.
        x = TBase::Create<TMov_NotaFiscalItemExportacao>(i);
        n->LoadFromDBChildrens({Variant(FNota)});
        // Turns exceptions that reach the application into text, so that the refusals can be
        // compared as a list, order included.
        Application().OnException = [this](const std::exception &E) {
            const auto *e = dynamic_cast<const Exception *>(&E);
            Erros << (e ? e->Message() : QString::fromUtf8(E.what()));
        };
    }
    // Drops the hooks before the objects they refer to: one captures this fixture, the other
    // locals of the test body. The invoice and its children go next, while the base fixture is
    // still up.
    void TearDown() override
    {
        Application().OnException = {};
        TPortaMensagem::SetPerguntar({});
        FDono.reset();
        BaseNotaFiscal::TearDown();
    }

    int FNota = 0;
    QStringList Erros;
    std::unique_ptr<TComponent> FDono;
    TMov_NotaFiscal *n = nullptr;
    TMov_NotaFiscalItem *i = nullptr;
    // Used by the medicine form and the tracking form alike.
    TMov_NotaFiscalItemMedicamento *m = nullptr;
    TMov_NotaFiscalItemExportacao *x = nullptr;
};

TEST_P(FormListasDoItem, PeloTeclado)
{
    const CasoLotes &c = GetParam();
    // Invoice first, then item. If both are skipped, F2 must do nothing and all five buttons must
    // be disabled.
    if (c.itemEmEdicao) {
        n->Editar();
        i->Editar();
    }
    // Clears the company only in the loaded invoice. The database keeps its value, since this case
    // does not send anything back.
    if (c.semEmpresa)
        n->Campo(QStringLiteral("FK_EMPRESA"))->Clear();
    std::unique_ptr<TfMov_NotaFiscalItemDetalhe> f;
    // Starts as the medicine entity, which also suits tracking; only the export branch changes it,
    // so the checks below can use d for any form.
    TMov_NotaFiscalItemDetalhe *d = m;
    switch (c.forma) {
    case Medicamento:
        f.reset(TComponent::Create<TfMov_NotaFiscalItemMedicamento>(nullptr, m));
        EXPECT_EQ(f->windowTitle(),
                  QStringLiteral("Detalhamento Especifico de Medicamento e de materias-primas Farmacêuticas"));
        break;
    case Rastreio:
        f.reset(TComponent::Create<TfMov_NotaFiscalItemRastreio>(nullptr, m));
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Rastreabilidade de produto"));
        break;
    case Exportacao:
        f.reset(TComponent::Create<TfMov_NotaFiscalItemExportacao>(nullptr, x));
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Detalhamento de Exportação"));
        d = x;
        break;
    }
    QStringList lPerguntas;
    size_t lResposta = 0;
    // Records the text before answering, so an empty list proves that a refusal came without a
    // question. With answers {false} the Esc is turned down and "L9" stays on screen; with {true}
    // the row is dropped and the form closes.
    TPortaMensagem::SetPerguntar([&](const QString &t, bool) {
        lPerguntas << t;
        return lResposta < c.respostas.size() ? c.respostas[lResposta++] : true;
    });
    // The window has to be shown and active, with those events handled, before the first key;
    // otherwise steps that rely on the current focus would have no target.
    f->show();
    QApplication::setActiveWindow(f.get());
    QApplication::processEvents();
    TocarPassos(f.get(), c.roteiro);
    // A fatal failure inside TocarPassos returns only from that helper. Stopping here avoids a
    // trail of misleading failures after a script that was cut short.
    if (HasFatalFailure())
        return;
    QString lBotoes;
    // Builds the letters in a fixed order, which the expected strings have to follow.
    for (const auto &[b, l] : {std::pair{"Btn_Novo", 'N'}, std::pair{"Btn_Editar", 'E'}, std::pair{"Btn_Excluir", 'X'},
                               std::pair{"Btn_Gravar", 'G'}, std::pair{"Btn_Cancelar", 'C'}})
        if (f->Controle(QLatin1String(b))->isEnabled())
            lBotoes += QLatin1Char(l);
    EXPECT_EQ(lBotoes, QLatin1String(c.botoes));
    // State and row count belong together: dsBrowse with 1 is a posted row, dsInsert with 0 a row
    // still open, and dsBrowse with 0 an untouched or cancelled list.
    EXPECT_EQ(d->DtSet()->State(), c.estado);
    EXPECT_EQ(d->DtSet()->RecordCount(), c.linhas);
    EXPECT_EQ(lPerguntas, c.perguntas);
    EXPECT_EQ(Erros, c.erros);
    EXPECT_EQ(f->isVisible(), c.aberta);
    if (c.lote)
        EXPECT_EQ(TextoDoControle(f->Controle(QStringLiteral("DbEd_NumeroLote"))), QLatin1String(c.lote));
    for (const auto &[lNome, lTexto] : c.textos)
        EXPECT_EQ(TextoDoControle(f->Controle(QLatin1String(lNome))), QString::fromUtf8(lTexto)) << lNome;
    // Tracking keeps price, health-agency code and exemption reason out of sight.
    if (c.forma != Exportacao && c.aberta)
        for (const char *lOculto : {"DbEd_PrecoMaximo", "DBEd_CodAnvisa", "DBEd_MotivoIsento", "Lbl_DbEd_PrecoMaximo"}) {
            QWidget *w = f->findChild<QWidget *>(QLatin1String(lOculto));
            ASSERT_NE(w, nullptr) << lOculto;
            // The controls exist on both batch forms, so visibility is what tells them apart:
            // shown for medicine, hidden for tracking.
            EXPECT_EQ(w->isVisible(), c.forma == Medicamento) << lOculto;
        }
    // The grid has a different name on the export form; a wrong name or type gives null and stops
    // the test before the model is used.
    auto *lGrade =
        qobject_cast<QTableView *>(f->Controle(QLatin1String(c.forma == Exportacao ? "DbGrd_Detalhes" : "Grd_Itens")));
    ASSERT_NE(lGrade, nullptr);
    // Medicine has one column more than the other two.
    EXPECT_EQ(lGrade->model()->columnCount(), c.forma == Medicamento ? 5 : 4);
    if (c.aberta)
        SalvarTela(f.get(), QStringLiteral("TfMov_NotaFiscalItemDetalheLista_") + QLatin1String(c.nome));
    // Only this case and the export one below go through to the database; the tracking case stops
    // at the posted row.
    if (QLatin1String(c.nome) == QLatin1String("medicamento_gravado")) {
        // The batch is stored with the invoice.
        i->Gravar();
        n->Gravar();
        n->SendToDB();
        // The casts to integer make the quantity read "5" with no decimals. The date typed as
        // 31/12/2028 comes back as 2028-12-31, which shows that day and month were not swapped.
        EXPECT_EQ(Valor(QStringLiteral("select NUMERO_LOTE || '/' || cast(QUANTIDADE_LOTE as integer) || '/' || "
                                       "DATA_VALIDADE || '/' || ANVISA_CODIGO from NOTA_FISCAL_ITEM_MEDICAMENTO"))
                      .AsString(),
                  QStringLiteral("L0042/5/2028-12-31/1234567890123"));
    }
    if (QLatin1String(c.nome) == QLatin1String("exportacao_gravada")) {
        // Posted from the inside out, item and then invoice, before SendToDB writes them.
        i->Gravar();
        n->Gravar();
        n->SendToDB();
        EXPECT_EQ(Valor(QStringLiteral("select NDRAW || '/' || NRE || '/' || CHNFE || '/' || cast(QEXPORT as integer) "
                                       "from NOTA_FISCAL_ITEM_EXPORTACAO"))
                      .AsString(),
                  QStringLiteral("20250001/123456789012/35250112345678000190550010000001231000001234/3"));
    }
    // Cases that end in the middle of an insert drop the row here, so that the form and the
    // entities are destroyed with no edit pending.
    if (d->DtSet()->State() != dsBrowse)
        d->Cancelar();
}

// Names each test after its case, which therefore has to be unique and limited to letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Listas, FormListasDoItem, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
