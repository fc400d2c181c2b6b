/*
 * Checks the gift form over an in-memory list of two products with a limit of 3 units. The test
 * hands RespostasDialogos a callback first and then calls Execute; the callback types into the
 * grid, presses the continue button and notes whether the form stayed open. The checks after
 * Execute read FLista, the same dataset the form worked on, and the messages gathered in Erros.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <memory>

#include "Exception.h"
#include "RespostasDialogos.h"
#include "TAbsMemDataSet.h"
#include "TForm.h"
#include "pedido/forms/TfMov_VendaPedidoItemBrinde.h"
#include "testkit/tela/BaseTela.h"
#include "testkit/tela/RoteiroTela.h"

// The gift list of a promotion answered by keys: the quantities typed in the
// grid, a total over the limit refused with the form kept open, no new rows.

namespace {

struct CasoBrindes {
    const char *nome;
    const char *teclas;  // in the grid: Right Down Enter, anything else typed
    QStringList erros;
    QString quantidades;  // afterwards, "q1/q2"
    bool fechou;
};

// Defined above kCasos because that table copies it during static initialisation, which follows
// the order of definition within a file.
const QString kExcede = QStringLiteral("Quantidade total excede o limite!");

// With the limit at 3, 1 + 2 and 3 + 0 pass and 2 + 2 = 4 is refused, yet the typed 2/2 stays in
// the dataset. In the last case three Downs stop on the second row, so the 1 lands there.
const CasoBrindes kCasos[] = {
    {"dentro_do_limite_fecha", "Right Right 1 Enter Down 2 Enter", {}, QStringLiteral("1/2"), true},
    {"igual_ao_limite_fecha", "Right Right 3 Enter", {}, QStringLiteral("3/0"), true},
    {"acima_do_limite_recusa_e_fica", "Right Right 2 Enter Down 2 Enter", {kExcede}, QStringLiteral("2/2"), false},
    {"descer_da_ultima_nao_cria_linha", "Down Down Down Right Right 1 Enter", {}, QStringLiteral("0/1"), true},
};

class FormBrindes : public BaseTela, public testing::WithParamInterface<CasoBrindes> {
protected:
    void SetUp() override
    {
        BaseTela::SetUp();
        if (HasFatalFailure())
            return;
        for (const char *c : {"CODIGO_BARRA", "PRODUTO"})
            FLista.FieldDefs().Add(QLatin1String(c), ftString, 120, false);
        FLista.FieldDefs().Add(QStringLiteral("QUANTIDADE"), ftFloat, 0, false);
        FLista.FieldDefs().Add(QStringLiteral("FK_PRODUTO"), ftInteger, 0, false);
        FLista.CreateDataSet();
        // Values are matched to fields by position, so they follow the order of the FieldDefs
        // above.
        FLista.AppendRecord({Variant(QStringLiteral("789102")), Variant(QStringLiteral("CANETA")), Variant(0.0), Variant(102)});
        FLista.AppendRecord({Variant(QStringLiteral("789103")), Variant(QStringLiteral("CHAVEIRO")), Variant(0.0), Variant(103)});
    }
    QString Quantidades()
    {
        QStringList r;
        for (FLista.First(); !FLista.Eof(); FLista.Next())
            r << QString::number(FLista.FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat());
        return r.join(QLatin1Char('/'));
    }
    TAbsMemDataSet FLista;
};

void Teclar(const QString &pRoteiro)
{
    static const QHash<QString, Qt::Key> kTeclas = {{QStringLiteral("Right"), Qt::Key_Right},
                                                    {QStringLiteral("Down"), Qt::Key_Down},
                                                    {QStringLiteral("Enter"), Qt::Key_Return}};
    // Focus is looked up again for each word, since a key can move it to another widget; some
    // widget must have it when Teclar starts.
    for (const QString &p : pRoteiro.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QWidget *w = QApplication::focusWidget();
        if (kTeclas.contains(p))
            QTest::keyClick(w, kTeclas[p]);
        else
            QTest::keyClicks(w, p);
        QApplication::processEvents();
    }
}

TEST_P(FormBrindes, PeloTeclado)
{
    const CasoBrindes &c = GetParam();
    bool lAberta = true;
    RespostasDialogos r({[&](QWidget *w) {
        auto *f = qobject_cast<TfMov_VendaPedidoItemBrinde *>(w);
        ASSERT_NE(f, nullptr);
        QApplication::setActiveWindow(f);
        f->Controle(QStringLiteral("DBGrd_Selecao"))->setFocus();
        QApplication::processEvents();
        Teclar(QString::fromUtf8(c.teclas));
        f->Controle(QStringLiteral("Btn_Continuar"))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QApplication::processEvents();
        // Read before the Escape below, which closes a refused form so that Execute can return.
        lAberta = f->isVisible() && f->ModalResult() == mrNone;
        if (std::string(c.nome) == "acima_do_limite_recusa_e_fica")
            SalvarTela(f, QStringLiteral("TfMov_VendaPedidoItemBrinde"));
        if (lAberta)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : f, Qt::Key_Escape);
    }});
    T_VendaPedidoItemBrinde::Execute(&FLista, nullptr, 3);
    // One dialog only: the refusal is collected in Erros and not answered as a second dialog.
    EXPECT_EQ(r.Atendidos(), 1);
    EXPECT_EQ(Erros, c.erros);
    EXPECT_EQ(!lAberta, c.fechou);
    EXPECT_EQ(FLista.RecordCount(), 2) << "no row is added";
    EXPECT_EQ(Quantidades(), c.quantidades);
}

INSTANTIATE_TEST_SUITE_P(Brindes, FormBrindes, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
