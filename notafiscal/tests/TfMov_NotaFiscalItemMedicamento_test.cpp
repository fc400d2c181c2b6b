/*
 * Plays key scripts from a parameter table against the medicine and tracking batch forms. The
 * fixture bills an order, loads the resulting invoice into a tree of entities and collects
 * exception messages in a list instead of letting them stop the run. The test then opens one of
 * the two forms on the shared batch entity, types the script, and compares buttons, dataset state,
 * row count, questions and errors with the case. The first case goes on to post item and invoice
 * and reads the batch back by SQL. The exception and question handlers outlive a single test, so
 * TearDown has to clear them.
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
#include "notafiscal/forms/TfMov_NotaFiscalItemMedicamento.h"
#include "testkit/tela/RoteiroTela.h"

// The batches of a billed invoice's item on the medicine and tracking forms,
// worked by keys only: the toolbar keys, typing, the batch entity's refusal,
// "Excluir" on an empty list, the question on leaving an edit, and an item
// that is not being edited.

namespace {

// One script and the state it must leave behind. The rows are filled by position, so a new field
// belongs at the end with a default, or each row needs editing. A row that stops before the last
// two fields expects the form still open and skips the batch number check.
struct CasoLotes {
    const char *nome;
    bool rastreio;
    bool itemEmEdicao;
    std::vector<Passo> roteiro;
    std::vector<bool> respostas;  // to the questions, in order
    // Letters in the fixed order N, E, X, G, C, because the test builds its string in that order:
    // "NEX" while browsing, "GC" during an insert, "" when the item is not in edit.
    const char *botoes;           // enabled among Novo, Editar, eXcluir, Gravar, Cancelar
    TDataSetState estado;         // of the batch entity
    int linhas;                   // batch rows of the item posted
    QStringList perguntas;
    QStringList erros;
    bool aberta = true;
    const char *lote = nullptr;   // the batch number the form shows afterwards
};
void PrintTo(const CasoLotes &c, std::ostream *os)
{
    *os << c.nome;
}

// Compared as a whole string with what the form asks, so accents and punctuation count. Both Esc
// cases expect it, one answering no and the other yes.
const QString kSairSemGravar = QStringLiteral("Existe um item sem concluir alteração, deseja realmente sair sem gravar?");

// A step without .foco types wherever the focus already is: after F2 the text "L0042" is expected
// in DbEd_NumeroLote. Home followed by Shift+End selects what the quantity box holds, so "5"
// replaces it rather than being added to it.
const CasoLotes kCasos[] = {
    {"medicamento_gravado",
     false,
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
     false,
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
     false,
     true,
     {{.foco = "Btn_Excluir", .tecla = Qt::Key_Space}},
     {},
     "NEX",
     dsBrowse,
     0,
     {},
     {QStringLiteral("Nenhum item encontrado !")}},
    {"esc_editando_nao_mantem_o_digitado",
     false,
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
     false,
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
     true,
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
    {"item_sem_edicao_so_consulta", true, false, {{.tecla = Qt::Key_F2}}, {}, "", dsBrowse, 0, {}, {}},
};

// Owns the entity tree of one invoice for the length of a test. FDono owns the header, the header
// owns the item and the item owns the batches, so n, i and m are plain pointers that must not be
// deleted.
class FormLotes : public BaseNotaFiscal, public testing::WithParamInterface<CasoLotes> {
protected:
    void SetUp() override
    {
        BaseNotaFiscal::SetUp();
        // A fatal failure in the base only leaves the base's SetUp, so without this check the
        // billing below would run on a half-prepared fixture.
        if (HasFatalFailure())
            return;
        Pedido(10, 100);
        Item(10, 1, 1, 100);
        // Created without an owner, hence the unique_ptr. Only the first invoice number it returns
        // is kept.
        std::unique_ptr<TOtr_PedidoToNotaFiscal> c(TBase::Create<TOtr_PedidoToNotaFiscal>(nullptr));
        c->SetPedidoID(10);
        FNota = c->Execute().first();
        // Both updates come before the load further down, so the entities read the changed rows.
        // They have no where clause and touch every row of the two tables.
        Executar(QStringLiteral("update NOTA_FISCAL_ITEM set FK_SITUACAO_TRIB = 1"));
        Executar(QStringLiteral("update NOTA_FISCAL set FK_CFOP = 1"));
        FDono = std::make_unique<TComponent>();
        n = TBase::Create<TMov_NotaFiscal>(FDono.get(), FBase.get());
        i = TBase::Create<TMov_NotaFiscalItem>(n);
        TBase::Create<TMov_NotaFiscalPagamento>(n);
        m = TBase::Create<TMov_NotaFiscalItemMedicamento>(i);
        m->SetValidaDelete(false);
        // Comes last, once header, item, payment and batch entities are all in place to take part
        // in the load.
        n->LoadFromDBChildrens({Variant(FNota)});
        // Messages land in Erros in the order they are raised, and the test compares the whole
        // list, so an unexpected error fails a case even when its other results match. The
        // project's Exception gives its own text; other exceptions fall back to what().
        Application().OnException = [this](const std::exception &E) {
            const auto *e = dynamic_cast<const Exception *>(&E);
            Erros << (e ? e->Message() : QString::fromUtf8(E.what()));
        };
    }
    // The exception handler captures this fixture and the question handler captures locals of the
    // test body, so both are dropped before anything is destroyed. The entities go next, ahead of
    // the base's TearDown, because the header was created on FBase.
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
    TMov_NotaFiscalItemMedicamento *m = nullptr;
};

TEST_P(FormLotes, PeloTeclado)
{
    const CasoLotes &c = GetParam();
    // The header enters edit before its item. With itemEmEdicao false neither does, which is how
    // the read-only case is made.
    if (c.itemEmEdicao) {
        n->Editar();
        i->Editar();
    }
    // Both forms work on the same batch entity and differ only in class. They get no owner, so the
    // unique_ptr is what destroys them.
    std::unique_ptr<TfMov_NotaFiscalItemMedicamento> f(
        c.rastreio ? TComponent::Create<TfMov_NotaFiscalItemRastreio>(nullptr, m)
                   : TComponent::Create<TfMov_NotaFiscalItemMedicamento>(nullptr, m));
    EXPECT_EQ(f->windowTitle(), c.rastreio ? QStringLiteral("Rastreabilidade de produto")
                                           : QStringLiteral("Detalhamento Especifico de Medicamento e de "
                                                            "materias-primas Farmacêuticas"));
    QStringList lPerguntas;
    size_t lResposta = 0;
    // Answers are handed out in order and any question beyond the list gets yes. An unplanned
    // question therefore does not block the run, but it still shows up as a difference in
    // lPerguntas.
    TPortaMensagem::SetPerguntar([&](const QString &t, bool) {
        lPerguntas << t;
        return lResposta < c.respostas.size() ? c.respostas[lResposta++] : true;
    });
    f->show();
    // The scripts depend on keyboard focus, so the window is made active and pending events are
    // handled before the first key.
    QApplication::setActiveWindow(f.get());
    QApplication::processEvents();
    TocarPassos(f.get(), c.roteiro);
    if (HasFatalFailure())
        return;
    // The buttons are read after the script: a refused F10 leaves the batch in insert, which must
    // show as "GC", whereas an accepted one returns to "NEX".
    QString lBotoes;
    for (const auto &[b, l] : {std::pair{"Btn_Novo", 'N'}, std::pair{"Btn_Editar", 'E'}, std::pair{"Btn_Excluir", 'X'},
                               std::pair{"Btn_Gravar", 'G'}, std::pair{"Btn_Cancelar", 'C'}})
        if (f->Controle(QLatin1String(b))->isEnabled())
            lBotoes += QLatin1Char(l);
    EXPECT_EQ(lBotoes, QLatin1String(c.botoes));
    EXPECT_EQ(m->DtSet()->State(), c.estado);
    EXPECT_EQ(m->DtSet()->RecordCount(), c.linhas);
    EXPECT_EQ(lPerguntas, c.perguntas);
    EXPECT_EQ(Erros, c.erros);
    EXPECT_EQ(f->isVisible(), c.aberta);
    if (c.lote)
        EXPECT_EQ(TextoDoControle(f->Controle(QStringLiteral("DbEd_NumeroLote"))), QLatin1String(c.lote));
    // Tracking keeps price, health-agency code and exemption reason out of sight.
    for (const char *lOculto : {"DbEd_PrecoMaximo", "DBEd_CodAnvisa", "DBEd_MotivoIsento", "Lbl_DbEd_PrecoMaximo"})
        if (QWidget *w = f->findChild<QWidget *>(QLatin1String(lOculto)); c.aberta && w)
            EXPECT_EQ(w->isVisible(), !c.rastreio) << lOculto;
    auto *lGrade = qobject_cast<QTableView *>(f->Controle(QStringLiteral("Grd_Itens")));
    ASSERT_NE(lGrade, nullptr);
    // The tracking grid has one column fewer than the medicine grid.
    EXPECT_EQ(lGrade->model()->columnCount(), c.rastreio ? 4 : 5);
    if (c.aberta)
        SalvarTela(f.get(), QStringLiteral("TfMov_NotaFiscalItemMedicamento_") + QLatin1String(c.nome));
    if (QLatin1String(c.nome) == QLatin1String("medicamento_gravado")) {
        // The batch is stored with the invoice.
        i->Gravar();
        // Posting goes from the inside out: the batch by F10 in the script, then the item, then
        // the invoice, and only then is the tree sent to the database.
        n->Gravar();
        n->SendToDB();
        // No where clause is needed, as this case stores a single batch. The cast drops the
        // decimals of the quantity, so 5 reads as "5", and the date typed as 31/12/2028 comes back
        // as 2028-12-31. A null in any of the four columns would make the whole joined text null.
        EXPECT_EQ(Valor(QStringLiteral("select NUMERO_LOTE || '/' || cast(QUANTIDADE_LOTE as integer) || '/' || "
                                       "DATA_VALIDADE || '/' || ANVISA_CODIGO from NOTA_FISCAL_ITEM_MEDICAMENTO"))
                      .AsString(),
                  QStringLiteral("L0042/5/2028-12-31/1234567890123"));
    }
    // The refused case and the Esc case answered with no end in dsInsert; the pending row is
    // cancelled so that the form and the entities are not destroyed in the middle of an edit.
    if (m->DtSet()->State() != dsBrowse)
        m->Cancelar();
}

// The case name becomes part of the test name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Lotes, FormLotes, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
