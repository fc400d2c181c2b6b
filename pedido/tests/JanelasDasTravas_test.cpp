/*
 * Opens each window of the sale locks and answers it from the keyboard. The test opens an order
 * and registers a handler for the coming window, and only then calls Abrir, which prepares data
 * that triggers the lock. While the lock waits for its window, the handler saves a picture and
 * presses the keys. Abrir then turns the lock's outcome into a string, which is compared with the
 * case. The order, its item and the collected notices come from the TravasDeVenda fixture.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "BaseTravas.h"
#include "TAbsMemDataSet.h"
#include "TForm.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "pedido/forms/TfOtr_TravasVenda.h"
#include "testkit/tela/RoteiroTela.h"
#include "enums/TTravaValorMinVenda.h"
#include "enums/TTravaVendaEstoque.h"

// Each window of the sale locks worked by keys: Tab to the button and Space,
// or Esc; what the lock answered afterwards; a picture of the window.

namespace {

// esperado is the string built by Abrir: aceito or recusado, the number a list returned, or a
// message followed by a slash and the count of wish rows.
struct CasoJanela {
    const char *nome;
    const char *janela;  // the picture's name
    const char *botao;   // reached by Tab and pressed by Space; null: Esc
    const char *esperado;
    Qt::Key tecla = Qt::Key_unknown;  // the button's own key, pressed instead
};

// In "Produto sem estoque!/1" one wish row was stored. "/0" means no notice and no wish row, and
// the F7 case joins two notices with a bar before its 2 rows.
const CasoJanela kCasos[] = {
    {"minimo_ok_recusa", "TfOtr_TravaMinimoVenda", "Btn_OK", "recusado"},
    {"minimo_esc_recusa", "TfOtr_TravaMinimoVenda", nullptr, "recusado"},
    {"maximo_ok_recusa", "TfOtr_TravaMaximoVenda", "Btn_OK", "recusado"},
    {"lista_minimo_continuar", "TFOtr_TravaMinimoVendaList", "Btn_Continuar", "8"},
    {"permissao_cancelar", "TfOtr_ValidaPermissaoSemEstoque", "Btn_Cancelar", "recusado"},
    {"sem_estoque_ok_continua", "TfOtr_CadastroProdutoListaDesejo", "Btn_OK", "aceito"},
    {"sem_estoque_desejo_cancela", "TfOtr_CadastroProdutoListaDesejo", "Btn_AdcListaCancelar", "Produto sem estoque!/1"},
    // Every item short and given up: the quote stays a quote.
    {"lista_estoque_todos", "TFOtr_cadProdListaDesejoList", "Btn_AdcTodos",
     "Produtos adicionados na lista!|Não é possível alterar o tipo de pedido pois Produto(s) sem saldo para venda!/2",
     Qt::Key_F7},
    {"lista_estoque_continuar", "TFOtr_cadProdListaDesejoList", "Btn_Continuar", "/0"},
};

class JanelasDasTravas : public TravasDeVenda, public testing::WithParamInterface<CasoJanela> {
protected:
    // What the lock behind the window answers.
    QString Abrir(const QString &pJanela)
    {
        if (pJanela == QLatin1String("TfOtr_TravaMinimoVenda")) {
            V()->TravaValorMinVenda = TTrvVlrMnVnd_ValorTotal;
            V()->TravaMinimoVenda = true;
            Executar(QStringLiteral("update PRODUTO set VALOR_MINIMO_VENDA = 50 where ID = 101"));
            // The update went straight to the table, so the cached product must be dropped or the
            // lock could still see the old minimum.
            TBaseDadosPadrao::BD()->CacheInvalidate(QStringLiteral("PRODUTO"));
            // One unit at 10 totals 10, below the minimum of 50. This is the base class overload,
            // which the QString version would hide without the using declaration further down.
            Abrir(1, 10);
            return TfOtr_TravaMinimoVendaUtils::Execute(i, true) ? QStringLiteral("aceito") : QStringLiteral("recusado");
        }
        if (pJanela == QLatin1String("TfOtr_TravaMaximoVenda")) {
            Executar(QStringLiteral("update PRODUTO set QTDE_MAXIMA_VENDA = 10 where ID = 101"));
            TBaseDadosPadrao::BD()->CacheInvalidate(QStringLiteral("PRODUTO"));
            // A quantity of 11 is just over the maximum of 10.
            Abrir(11, 10);
            return TfOtr_TravaMaximoVendaUtils::Execute(i, true) ? QStringLiteral("aceito") : QStringLiteral("recusado");
        }
        if (pJanela == QLatin1String("TFOtr_TravaMinimoVendaList")) {
            // This list is shown directly with one hand-made row, with no lock run first. It has
            // no owner, so the unique_ptr deletes it.
            std::unique_ptr<TFOtr_TravaMinimoVendaList> f(TComponent::Create<TFOtr_TravaMinimoVendaList>(nullptr));
            TRecordMinimoVenda r;
            r.ID = 101;
            r.Descricao = QStringLiteral("NOTEBOOK");
            r.Referencia = QStringLiteral("Sem Referencia");
            r.Atual = 10;
            r.Minimo = 50;
            r.PLbl_Atual = QStringLiteral("Valor Atual");
            r.PLbl_Minimo = QStringLiteral("Valor Mínimo");
            f->Adicionar(1, r, 1);
            return QString::number(f->Mostrar());
        }
        if (pJanela == QLatin1String("TfOtr_ValidaPermissaoSemEstoque"))
            return T_ValidaPermissaoSemEstoque::Validar(QString()) ? QStringLiteral("aceito") : QStringLiteral("recusado");
        if (pJanela == QLatin1String("TfOtr_CadastroProdutoListaDesejo")) {
            // One unit in stock against the 3 requested below makes the product short, and
            // TravaVendaEst_Avisa is the mode under test.
            Estoque(1);
            TOtr_TravaVendaSemEstoque t;
            t.ProdutoID = 101;
            t.EmpresaID = 21;
            t.ClienteID = 31;
            t.Quantidade = 3;
            t.TpPedido = 1;
            t.Permicao = TravaVendaEst_Avisa;
            // Erro returns the text of the exception, or an empty string if the sale may go on.
            // Giving up the product must both raise the message and store the wish.
            const QString e = Erro([&] { t.Execute(); });
            return e.isEmpty() ? QStringLiteral("aceito") : e + QLatin1Char('/') + Desejos();
        }
        // A quote of two products without stock becoming a sale.
        Executar(QStringLiteral("update TIPO_PEDIDO set GERA_ESTOQUE = 'N' where ID = 2"));
        // Type 2 was just changed to not move stock, and the cached copy has to go before the
        // order takes that type.
        TBaseDadosPadrao::BD()->CacheInvalidate(QStringLiteral("TIPO_PEDIDO"));
        GSysCfg()->Empresa(21)->Venda()->VendaSemEstoque = TravaVendaEst_Avisa;
        P("FK_TIPO_PEDIDO")->SetAsInteger(2);
        // Both items are posted while the order is still a quote, so the shortage comes up only
        // when the type changes.
        for (int lProduto : {101, 102}) {
            Abrir(1, 10, lProduto);
            i->Gravar();
        }
        // The change to type 1 opens the list window. The error text is dropped because this case
        // reads its result from the notices.
        Erro([&] { P("FK_TIPO_PEDIDO")->SetAsInteger(1); });
        return Avisos.join(QLatin1Char('|')) + QLatin1Char('/') + Desejos();
    }
    using TravasDeVenda::Abrir;
    QString Desejos() { return Valor(QStringLiteral("select count(*) from CADASTRO_PRODUTO_DESEJO")).AsString(); }
};

TEST_P(JanelasDasTravas, PeloTeclado)
{
    const CasoJanela &c = GetParam();
    Incluir();
    QString lFoco;
    // Registered before Abrir, since the window holds up the call that opens it and nothing after
    // that call could press a key.
    RespostasDialogos r({[&](QWidget *w) {
        // Keyboard focus exists only in an active window, so the window is activated and its
        // events processed before focusWidget() is used.
        QApplication::setActiveWindow(w);
        QApplication::processEvents();
        // The picture is taken before any key, because the key may close the window.
        SalvarTela(w, QString::fromUtf8(c.janela) + QLatin1Char('_') + QString::fromUtf8(c.nome));
        if (c.tecla != Qt::Key_unknown) {
            // A shortcut needs no Tab walk, so lFoco simply takes the button's name for the
            // comparison at the end.
            lFoco = QString::fromUtf8(c.botao);
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, c.tecla);
            QApplication::processEvents();
            return;
        }
        if (!c.botao) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Escape);
            return;
        }
        // Tabs until the wanted button has focus, 12 times at most, so a button out of reach ends
        // in a failed comparison and not an endless loop.
        for (int k = 0; k < 12 && (!QApplication::focusWidget() ||
                                   QApplication::focusWidget()->objectName() != QString::fromUtf8(c.botao));
             ++k) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Tab);
            QApplication::processEvents();
        }
        // Noted before Space, since pressing the button can close the window and move the focus.
        lFoco = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QApplication::processEvents();
    }});
    EXPECT_EQ(Abrir(QString::fromUtf8(c.janela)), QString::fromUtf8(c.esperado));
    // Exactly one window must have been answered. A lock that gave its result without showing one
    // would fail here.
    EXPECT_EQ(r.Atendidos(), 1);
    if (c.botao)
        EXPECT_EQ(lFoco, QString::fromUtf8(c.botao)) << "reached by Tab";
}

INSTANTIATE_TEST_SUITE_P(Janelas, JanelasDasTravas, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
