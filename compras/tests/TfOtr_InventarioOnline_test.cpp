/*
 * Checks the inventory form opened for an invoice: which balances it lists, or which error
 * replaces it. Each case first gives products 101 and 102 a balance, then stores invoice 700 with
 * the case's items, loads it into movement objects and passes these to
 * TfOtr_InventarioOnline::Executar. The dialog answer reads the list and presses Esc; the locals
 * it fills are compared after the call.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "BaseCompras.h"
#include "RespostasDialogos.h"
#include "TAbsMemDataSet.h"
#include "compras/TMov_AjusteEstoque.h"
#include "compras/forms/TfOtr_InventarioOnline.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "notafiscal/TMov_NotaFiscalPagamento.h"
#include "testkit/tela/RoteiroTela.h"

// The inventory of an invoice's products on its issue date, as the invoice screen
// opens it: the list and Esc, or no form and every product without inventory named.

namespace {

struct CasoInventario {
    const char *nome;
    std::vector<int> produtos;  // the invoice's items
    const char *erro;           // nullptr: the form opens
    // Stays empty when the form does not open, because only the dialog answer fills the text it is
    // compared with.
    const char *saldos;         // the list's balances, "produto=saldo;..."
};

// The test adjusts stock for 101 and 102 only. In the second case 101 is fine, but 103 and 104 are
// both named in one message, each line ending in a line break, and the whole form is refused.
const CasoInventario kCasos[] = {
    {"todos_com_inventario", {101, 102}, nullptr, "101=5;102=3"},
    {"dois_sem_inventario_nao_abre", {101, 103, 104}, "Não há inventário para o Produto: NOTEBOOK DIFERIDO\r\nNão há "
                                                      "inventário para o Produto: NOTEBOOK CST 70\r\n", ""},
};

class InventarioOnline : public BaseCompras, public testing::WithParamInterface<CasoInventario> {};

TEST_P(InventarioOnline, PelaNota)
{
    const CasoInventario &c = GetParam();
    for (auto [p, s] : {std::pair{101, 5.0}, std::pair{102, 3.0}}) {
        TOtr_AcertoEstoque a(nullptr, FBase.get());
        a.IDEmpresa = 21;
        a.IDProduto = p;
        a.Saldo = s;
        a.Execute();
    }
    Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, "
                            "MODELO_DOC_FISCAL, DATA_EMISSAO) values (700, 21, 31, 1, 0, 24, current_date)"));
    int n = 0;
    // The comma makes the increment part of the loop body. The items 101 and 102 thus get ids 710
    // and 711 and sequences 1 and 2.
    for (int p : c.produtos)
        Executar(QStringLiteral("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, FK_PRODUTO, QUANTIDADE, "
                                "VALOR_UNITARIO, SEQUENCIA) values (%1, 700, %2, 1, 10, %3)").arg(710 + n).arg(p).arg(n + 1)),
            ++n;
    // Owns the invoice, which in turn owns its items and payments; all are freed when this local
    // goes out of scope.
    TComponent lTela;
    auto *nf = TBase::Create<TMov_NotaFiscal>(&lTela, FBase.get());
    auto *it = TBase::Create<TMov_NotaFiscalItem>(nf);
    // Created under the invoice before the load, like the items, though the test does not use it
    // further.
    TBase::Create<TMov_NotaFiscalPagamento>(nf);
    nf->LoadFromDBChildrens({Variant(700)});
    QString lSaldos;
    int lAbertas = 0;
    RespostasDialogos r({[&](QWidget *w) {
        auto *f = qobject_cast<TfOtr_InventarioOnline *>(w);
        ASSERT_NE(f, nullptr);
        ++lAbertas;
        QStringList l;
        // Builds "101=5;102=3" in list order, so a different row order fails too.
        for (f->Lista()->First(); !f->Lista()->Eof(); f->Lista()->Next())
            l << f->Lista()->FieldByName(QStringLiteral("FK_PRODUTO"))->AsString() + QLatin1Char('=') +
                     QString::number(f->Lista()->FieldByName(QStringLiteral("SALDO"))->AsFloat());
        lSaldos = l.join(QLatin1Char(';'));
        QApplication::setActiveWindow(f);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), f->Controle(QStringLiteral("Btn_Fechar")));
        SalvarTela(f, QStringLiteral("TfOtr_InventarioOnline"));
        // Esc must close the form from the focused control, otherwise Executar would not return.
        // The form itself stands in when nothing has focus.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : f, Qt::Key_Escape);
    }});
    const QString lErro = Erro([&] { TfOtr_InventarioOnline::Executar(nf, it); });
    EXPECT_EQ(lErro.toStdString(), c.erro ? std::string(c.erro) : std::string());
    // Tells a refusal before opening from an error raised once the form was already on screen.
    EXPECT_EQ(lAbertas, c.erro ? 0 : 1);
    EXPECT_EQ(lSaldos.toStdString(), std::string(c.saldos));
}

INSTANTIATE_TEST_SUITE_P(Casos, InventarioOnline, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
