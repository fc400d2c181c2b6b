/*
 * Turns a saved quote into a sale in three ways: whole, with a dialog deciding what happens to the
 * missing units; in part, by a quantity per item; and with the missing units spread over other
 * companies. The dialogs are modal, so their answers are queued in a RespostasDialogos before the
 * conversion is called and run while it waits. The fixtures build on one another, and each SetUp
 * runs its base first and stops if that failed. They share the order p, its item i, the collected
 * Avisos and the quote's ID in FOrcamento.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QTest>

#include "BaseTravas.h"
#include "TForm.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "testkit/tela/RoteiroTela.h"
#include "PeloTeclado.h"
#include "pedido/forms/TfMov_OrcamentoToPedido.h"
#include "pedido/forms/TfOtr_OrcamentoToVendaSelEmpresa.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "pedido/uTMov_OrcamentoToPedido.h"
#include "pedido/uTOtr_OrcamentoToVendaSelEmpresa.h"
#include "pedido/uTOtr_OrcamentoToVendaAcoes.h"
#include "enums/TSysPermicao.h"
#include "enums/TTravaVendaEstoque.h"

// A saved quote of company 21 (type 2) with 10 units of product 101 at 100.00,
// 4 of which are in stock, turned into a sale (type 1).

namespace {

// Picks the dialog's action pCodigo and presses "OK" (or "Cancelar" for -1).
RespostasDialogos::TAcao Acao(int pCodigo, QStringList *pLinhas = nullptr)
{
    // The code and the pointer are captured by value because the answer runs later, when the
    // dialog opens; the list behind pLinhas must still exist then.
    return [pCodigo, pLinhas](QWidget *w) {
        if (pLinhas)
            *pLinhas << w->windowTitle();
        if (pCodigo < 0) {
            Clicar("Btn_Cancelar")(w);
            return;
        }
        // The radio button is found by name, so code 5 clicks "RdgGrp_Acoes_5". If there is no
        // such button, OK is pressed on whatever is already selected.
        if (auto *b = w->findChild<QAbstractButton *>(QStringLiteral("RdgGrp_Acoes_%1").arg(pCodigo)))
            b->click();
        Clicar("Btn_OK")(w);
    };
}

class GerarPedidoDoOrcamento : public TravasDeVenda {
protected:
    void SetUp() override
    {
        TravasDeVenda::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the set-up would go on with a half-built order.
        if (HasFatalFailure())
            return;
        Executar(QStringLiteral("update TIPO_PEDIDO set GERA_ESTOQUE = 'N', STATUS_TP_PEDIDO = 1 where ID = 2"));
        // The line above changes the table directly, so the cached copy has to be dropped for the
        // new values to be seen.
        TBaseDadosPadrao::BD()->CacheInvalidate(QStringLiteral("TIPO_PEDIDO"));
        GSysCfg()->Empresa(21)->Venda()->VendaSemEstoque = TravaVendaEst_Sim;
        Estoque(4);
        Incluir();
        P("FK_TIPO_PEDIDO")->SetAsInteger(2);
        Abrir(10, 100);
        i->Gravar();
        ASSERT_EQ(Salvar(), QString());
        // The ID is read after saving and kept, because the tests look the order up in the
        // database by it.
        FOrcamento = P("ID")->AsInteger();
        // Drops the notices of the set-up, so that the tests can compare the whole list.
        Avisos.clear();
    }
    bool Gerar(const QString &pErroEsperado = QString())
    {
        // Stays false when the conversion throws, so a test that expects an error also expects
        // false.
        bool r = false;
        EXPECT_EQ(Erro([&] { r = TOrcamentoToPedido::ExecuteTotal(p.get(), i); }), pErroEsperado);
        return r;
    }
    double Quantidade(qint32 pPedido)
    {
        return Valor(QStringLiteral("select sum(QUANTIDADE) from PEDIDO_ITEM where FK_PEDIDO = %1").arg(pPedido)).AsDouble();
    }
    int Tipo(qint32 pPedido)
    {
        return Valor(QStringLiteral("select FK_TIPO_PEDIDO from PEDIDO where ID = %1").arg(pPedido)).AsInteger();
    }
    // A whole conversion turns the quote's own row into the sale, so afterwards this is the ID of
    // the sale: Tipo(FOrcamento) goes from 2 to 1.
    qint32 FOrcamento = 0;
};

TEST_F(GerarPedidoDoOrcamento, NovoOrcamentoComOQueFalta)
{
    RespostasDialogos r({Acao(0)});
    EXPECT_TRUE(Gerar());
    EXPECT_EQ(r.Atendidos(), 1);
    EXPECT_EQ(Tipo(FOrcamento), 1);
    EXPECT_DOUBLE_EQ(Quantidade(FOrcamento), 4);
    // The new quote's ID is not returned, so it is taken as the highest quote ID other than the
    // original. The assertion after it catches the case where there is none.
    const qint32 lNovo = Valor(QStringLiteral("select max(ID) from PEDIDO where ID <> %1 and FK_TIPO_PEDIDO = 2").arg(FOrcamento))
                             .AsInteger();
    ASSERT_GT(lNovo, 0);
    // 10 asked less the 4 in stock leaves 6 for the new quote.
    EXPECT_DOUBLE_EQ(Quantidade(lNovo), 6);
    EXPECT_DOUBLE_EQ(Valor(QStringLiteral("select VALOR_UNITARIO from PEDIDO_ITEM where FK_PEDIDO = %1").arg(FOrcamento))
                         .AsDouble(),
                     100);
    // Stops here on a wrong count, since the lines below index the list.
    ASSERT_EQ(Avisos.size(), 2);
    EXPECT_EQ(Avisos[0], QStringLiteral("O orçamento com o(s) item(s) sem estoque foi gerado com sucesso!\rCódigo do "
                                        "orçamento: %1").arg(lNovo));
    EXPECT_TRUE(Avisos[1].startsWith(QStringLiteral("Vendas geradas com sucesso!\r\rEmpresa: 21 | Nro do Pedido: ")));
}

TEST_F(GerarPedidoDoOrcamento, CancelarDeixaOOrcamento)
{
    // Giving up is not an error: Gerar expects an empty message, gets false back, and the only
    // trace is the notice.
    RespostasDialogos r({Acao(-1)});
    EXPECT_FALSE(Gerar());
    EXPECT_EQ(Tipo(FOrcamento), 2);
    EXPECT_DOUBLE_EQ(Quantidade(FOrcamento), 10);
    EXPECT_EQ(Avisos, QStringList{QStringLiteral("Operação cancelada!")});
}

TEST_F(GerarPedidoDoOrcamento, SemNadaDisponivelNaoGeraNada)
{
    // The stock comes from type 3 orders, so removing their items leaves nothing available.
    Executar(QStringLiteral("delete from PEDIDO_ITEM where FK_PEDIDO in (select ID from PEDIDO where FK_TIPO_PEDIDO = 3)"));
    const int lPedidos = Valor(QStringLiteral("select count(*) from PEDIDO")).AsInteger();
    RespostasDialogos r({Acao(0)});
    EXPECT_FALSE(Gerar());
    EXPECT_EQ(Avisos, QStringList({QStringLiteral("O Pedido não foi gerado pois não há itens disponíveis!"),
                                   QStringLiteral("Operação cancelada!")}));
    // Neither a sale nor a quote for the missing units may be left behind, although action 0 was
    // chosen.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PEDIDO")).AsInteger(), lPedidos);
    EXPECT_EQ(Tipo(FOrcamento), 2);
    EXPECT_DOUBLE_EQ(Quantidade(FOrcamento), 10);
}

TEST_F(GerarPedidoDoOrcamento, DesejoAutomaticoEDeletar)
{
    {
        RespostasDialogos r({Acao(1)});
        EXPECT_TRUE(Gerar());
    }
    EXPECT_DOUBLE_EQ(Quantidade(FOrcamento), 4);
    // The wish is the whole quantity asked.
    EXPECT_DOUBLE_EQ(Valor(QStringLiteral("select QTD_DESEJADA from CADASTRO_PRODUTO_DESEJO")).AsDouble(), 10);
    EXPECT_TRUE(Avisos.contains(QStringLiteral("Produtos adicionados na lista!")));
}

TEST_F(GerarPedidoDoOrcamento, IgnorarPedePermissao)
{
    QStringList lJanelas;
    // Refused, the dialog stays open; then given up.
    RespostasDialogos r({[&](QWidget *w) {
        // OK is refused for lack of permission and the dialog stays open, which is why the same
        // answer can go on to press "Btn_Cancelar" on it.
        Acao(4, &lJanelas)(w);
        QApplication::processEvents();
        Clicar("Btn_Cancelar")(w);
    }});
    EXPECT_FALSE(Gerar());
    EXPECT_EQ(Tipo(FOrcamento), 2);
    Permitir(Modulo_FuncOrcamentoToVendaAcaoIgnorarContinuar, SysPerc_Sim);
    // Reads the quote back from the database, so the second attempt starts from the saved order
    // and not from what the refused one left in p.
    p->LoadFromDBChildrens({Variant(FOrcamento)});
    RespostasDialogos r2({Acao(4)});
    EXPECT_TRUE(Gerar());
    // With the permission, action 4 sells all 10 units although only 4 are in stock.
    EXPECT_DOUBLE_EQ(Quantidade(FOrcamento), 10);
    EXPECT_EQ(Tipo(FOrcamento), 1);
}

TEST_F(GerarPedidoDoOrcamento, ChecagensAntes)
{
    Executar(QStringLiteral("update PRODUTO set STATUS = 1 where ID = 101"));
    TBaseDadosPadrao::BD()->CacheInvalidate(QStringLiteral("PRODUTO"));
    EXPECT_FALSE(Gerar(QStringLiteral("O Produto NOTEBOOK está inativo!\rGeração do pedido cancelada!")));
    // The product is still inactive here, yet the message is now about the customer, so the
    // customer is checked first. Inactive is status 2 in CADASTRO but status 1 in PRODUTO.
    Executar(QStringLiteral("update CADASTRO set STATUS = 2 where ID = 31"));
    TBaseDadosPadrao::BD()->CacheInvalidate(QStringLiteral("CADASTRO"));
    EXPECT_FALSE(Gerar(QStringLiteral("Cliente Inativo!")));
    EXPECT_EQ(Tipo(FOrcamento), 2);
}

TEST_F(GerarPedidoDoOrcamento, SemTipoDeVendaNaoConverte)
{
    // Orders of the sale type are moved to type 2 first, so that none still points at the types
    // deleted next.
    Executar(QStringLiteral("update PEDIDO set FK_TIPO_PEDIDO = 2 where FK_TIPO_PEDIDO = 1"));
    Executar(QStringLiteral("delete from TIPO_PEDIDO where TIPO = 0"));
    TBaseDadosPadrao::BD()->CacheInvalidate(QStringLiteral("TIPO_PEDIDO"));
    EXPECT_FALSE(Gerar(QStringLiteral("Tipo de Pedido de Venda não configurado!")));
    EXPECT_EQ(Tipo(FOrcamento), 2);
}

// The arguments are the quantity missing, the company's stock and what earlier companies already
// took. The results fit the smaller of the stock and what is still to place.
TEST(SugestaoPorEmpresa, CadaEmpresaAteSeuEstoqueNaOrdem)
{
    // 10 missing over stocks of 4 and then 10: 4 and 6.
    EXPECT_DOUBLE_EQ(TOtr_OrcamentoToVendaSelEmpresa::SugerirQuantidade(10, 4, 0), 4);
    // 10 - 4 = 6 are still to place, and a stock of 10 covers them.
    EXPECT_DOUBLE_EQ(TOtr_OrcamentoToVendaSelEmpresa::SugerirQuantidade(10, 10, 4), 6);
    EXPECT_DOUBLE_EQ(TOtr_OrcamentoToVendaSelEmpresa::SugerirQuantidade(10, 0, 0), 0);
    // The stock of 3 is not touched, because all 10 are already placed.
    EXPECT_DOUBLE_EQ(TOtr_OrcamentoToVendaSelEmpresa::SugerirQuantidade(10, 3, 10), 0);
    EXPECT_DOUBLE_EQ(TOtr_OrcamentoToVendaSelEmpresa::SugerirQuantidade(0, 3, 0), 0);
}

TEST_F(GerarPedidoDoOrcamento, SemTravaConverteSemJanela)
{
    GSysCfg()->Empresa(21)->Venda()->VendaSemEstoque = TravaVendaEst_Nao;
    // No answers are queued, and Atendidos() must stay 0: with this setting the conversion opens
    // no dialog and takes all 10 units, stock or not.
    RespostasDialogos r({});
    EXPECT_TRUE(Gerar());
    EXPECT_EQ(r.Atendidos(), 0);
    EXPECT_EQ(Tipo(FOrcamento), 1);
    EXPECT_DOUBLE_EQ(Quantidade(FOrcamento), 10);
}

}  // namespace

namespace {

// ---- a part of the quote ----

TEST(SufixoDaSeparacao, DoUltimoNumeroComOsDigitos)
{
    // The suffix counts in letters, with X as the last one: "X" grows to "AA" and "AX" carries to
    // "BA". No suffix gives "A", and lower case is read as upper case.
    const struct {
        const char *ultimo, *sufixo;
    } kCasos[] = {{"123", "A"}, {"123A", "B"}, {"123AB", "AC"}, {"123X", "AA"}, {"123AX", "BA"}, {"", "A"}, {"123a", "B"}};
    for (const auto &c : kCasos)
        EXPECT_EQ(TOtr_OrcamentoToVendaAcoes::ProximoSufixo(QString::fromUtf8(c.ultimo)), QString::fromUtf8(c.sufixo))
            << c.ultimo;
}

class GerarParteDoOrcamento : public GerarPedidoDoOrcamento {
protected:
    void SetUp() override
    {
        GerarPedidoDoOrcamento::SetUp();
        if (HasFatalFailure())
            return;
        Executar(QStringLiteral("update PEDIDO set NRO_PEDIDO = '123' where ID = %1").arg(FOrcamento));
        // The number was written directly to the table, so p is loaded again to carry "123" into
        // the conversion.
        p->LoadFromDBChildrens({Variant(FOrcamento)});
    }
    // Converts pQuantidade of the quote's item; the error, or empty.
    QString Parte(double pQuantidade, bool *pGerou = nullptr)
    {
        // Each call builds a new conversion from p and i, so nothing typed in an earlier attempt
        // carries over.
        TMov_OrcamentoToPedido m(nullptr, true, p.get(), i);
        return Erro([&] {
            m.DtSet()->First();
            m.DtSet()->Edit();
            m.DtSet()->FieldByName(QStringLiteral("QUANTIDADE_GERAR"))->SetAsFloat(pQuantidade);
            // The quantity has to be posted before Execute. A refusal raised by either call ends
            // up in the text that Erro returns.
            m.DtSet()->Post();
            const bool r = m.Execute();
            // Written only when Execute returns; after an exception the caller's value is
            // unchanged.
            if (pGerou)
                *pGerou = r;
        });
    }
    // One "number:type:quantity" entry per order, in ID order, so the original quote comes before
    // the sales split from it.
    QString Numeros()
    {
        QStringList r;
        TAbsDataBase *b = TBaseDadosPadrao::BD();
        // Reads in a transaction of its own, so the result is what the conversion committed and
        // not what p holds in memory.
        TAbsTransaction t(b);
        t.StartTransaction();
        TAbsQuery q(&t);
        q.SQL().SetText(QStringLiteral("select P.NRO_PEDIDO, P.FK_TIPO_PEDIDO, (select sum(QUANTIDADE) from PEDIDO_ITEM I "
                                       "where I.FK_PEDIDO = P.ID) from PEDIDO P where P.NRO_PEDIDO starting with '123' "
                                       "order by P.ID"));
        for (q.Open(); !q.Eof(); q.Next())
            r << QStringLiteral("%1:%2:%3").arg(q.Field(0).AsVariant().AsString().trimmed())
                     .arg(q.Field(1).AsInteger())
                     .arg(q.Field(2).AsVariant().AsDouble());
        q.Close();
        t.Commit();
        return r.join(QLatin1Char(' '));
    }
};

TEST_F(GerarParteDoOrcamento, SeparaEmVendaComLetraEOrcamentoComX)
{
    bool lGerou = false;
    EXPECT_EQ(Parte(3, &lGerou), QString());
    EXPECT_TRUE(lGerou);
    // Unlike the whole conversion, the quote keeps its row and type: it holds the remaining 7 and
    // gets the X, while the sale of 3 is a new order.
    EXPECT_EQ(Numeros(), QStringLiteral("123X:2:7 123A:1:3"));
    EXPECT_TRUE(Avisos.contains(QStringLiteral("Pedido de Venda Número: 123A\rGerado com Sucesso!")));
    // The next split of the same digits takes the next letter.
    p->LoadFromDBChildrens({Variant(FOrcamento)});
    EXPECT_EQ(Parte(1), QString());
    // The suffix is B, not the AA that follows an X, so the X on the remaining quote does not
    // count as the last letter used. The quote drops from 7 to 6.
    EXPECT_EQ(Numeros(), QStringLiteral("123X:2:6 123A:1:3 123B:1:1"));
}

TEST_F(GerarParteDoOrcamento, TudoConvertidoApagaOOrcamento)
{
    Estoque(6);
    EXPECT_EQ(Parte(10), QString());
    // A quote with nothing left is deleted; it does not stay behind with quantity 0.
    EXPECT_EQ(Numeros(), QStringLiteral("123A:1:10"));
}

TEST_F(GerarParteDoOrcamento, QuantidadesRecusadas)
{
    EXPECT_EQ(Parte(11), QStringLiteral("Quantidade do pedido não pode ser maior que a quantidade do orçamento!"));
    EXPECT_EQ(Parte(-1), QStringLiteral("Informe a quantidade! Produto: 101 - NOTEBOOK"));
    // Zero is accepted on the item and means "leave it out"; the refusal comes because no item
    // remains to convert.
    EXPECT_EQ(Parte(0), QStringLiteral("Não é possível gerar o pedido, pois não há itens!"));
    // The refused attempts leave no trace: the quote still has its plain number, without the X,
    // and all 10 units.
    EXPECT_EQ(Numeros(), QStringLiteral("123:2:10"));
}

}  // namespace

namespace {

// ---- the partial conversion's form, by keys ----

struct CasoForm {
    const char *nome;
    const char *digitado;  // in "Quant. à Gerar"
    const char *botao;     // pressed by Space, or null for Esc
    bool gerou;
    // What Numeros() must return once the form has closed.
    const char *numeros;
    // The one error expected, or empty for none.
    const char *erro;
};

const CasoForm kCasosForm[] = {
    {"tres_de_dez", "3", "Btn_Gerar", true, "123X:2:7 123A:1:3", ""},
    {"acima_do_orcamento_zera_e_fica", "11", nullptr, false, "123:2:10",
     "Quantidade do pedido não pode ser maior que a quantidade do orçamento!"},
    {"esc_pergunta_e_sai", "", nullptr, false, "123:2:10", ""},
};

class FormParteDoOrcamento : public GerarParteDoOrcamento, public testing::WithParamInterface<CasoForm> {};

TEST_P(FormParteDoOrcamento, PeloTeclado)
{
    const CasoForm &c = GetParam();
    QStringList lPerguntas, lErros;
    // The comma expression logs the question and then answers yes, so Esc really closes the form.
    TPortaMensagem::SetPerguntar([&](const QString &t, bool) { return lPerguntas << t, true; });
    TPortaMensagem::SetErro([&](const QString &t, const QString &) { lErros << t; });
    const auto lHandler = Application().OnException;
    // An exception raised while the form handles a key goes to this handler, so it is logged with
    // the other errors and the form stays open.
    Application().OnException = [&](const std::exception &E) {
        const auto *e = dynamic_cast<const Exception *>(&E);
        lErros << (e ? e->Message() : QString::fromUtf8(E.what()));
    };
    // ExecuteParcial blocks while the form is open, so all the typing has to happen inside this
    // answer.
    RespostasDialogos r({[&](QWidget *w) {
        QApplication::setActiveWindow(w);
        auto *g = w->findChild<QWidget *>(QStringLiteral("DBGrid_Principal"));
        g->setFocus();
        QApplication::processEvents();
        // Six steps to the right lead to the "Quant. à Gerar" column. The count depends on the
        // grid's column order and must change with it.
        for (int k = 0; k < 6; ++k)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        if (*c.digitado) {
            for (QChar ch : QString::fromUtf8(c.digitado)) {
                // The focused widget is asked for again at each key, because the first character
                // may open a cell editor that takes the focus.
                QTest::keyClicks(QApplication::focusWidget(), QString(ch));
                QApplication::processEvents();
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        // Down on the last row appends nothing.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QApplication::processEvents();
        if (c.botao)
            Teclar(w, c.botao, QString(), Qt::Key_Space);
        QApplication::processEvents();
        // Tied to the case's name in kCasosForm; renaming it there would silently stop the picture
        // being saved.
        if (std::string(c.nome) == "tres_de_dez")
            SalvarTela(w, QStringLiteral("TfMov_OrcamentoToPedido"));
        // A form without a result is still open, so Esc ends it. After a successful "Btn_Gerar"
        // the result is set and Esc is skipped.
        if (auto *f = qobject_cast<TForm *>(w); f && f->ModalResult() == mrNone)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Escape);
    }});
    bool lGerou = false;
    EXPECT_EQ(Erro([&] { lGerou = TOrcamentoToPedido::ExecuteParcial(p.get(), i); }), QString());
    // The handlers refer to locals of this test, so they must be put back before it returns.
    Application().OnException = lHandler;
    TPortaMensagem::SetPerguntar({});
    TPortaMensagem::SetErro({});
    EXPECT_EQ(r.Atendidos(), 1);
    EXPECT_EQ(lGerou, c.gerou);
    EXPECT_EQ(Numeros(), QString::fromUtf8(c.numeros));
    EXPECT_EQ(lErros, *c.erro ? QStringList{QString::fromUtf8(c.erro)} : QStringList{});
    // The question belongs to Esc alone, and it must have been asked exactly once.
    if (!c.gerou)
        EXPECT_EQ(lPerguntas, QStringList{QStringLiteral("Deseja realmente cancelar a geração do pedido?")});
}

INSTANTIATE_TEST_SUITE_P(Casos, FormParteDoOrcamento, testing::ValuesIn(kCasosForm),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace

namespace {

// ---- the missing part placed in other companies ----

class OutrasEmpresas : public GerarPedidoDoOrcamento {
protected:
    void SetUp() override
    {
        GerarPedidoDoOrcamento::SetUp();
        if (HasFatalFailure())
            return;
        // Company 22 has 3 of the product, company 23 has 10.
        for (const auto &[lId, lEmpresa, q] : {std::tuple{801, 22, 3}, std::tuple{802, 23, 10}}) {
            // Settled type 3 orders bring the stock in. The same number serves as order ID and
            // item ID.
            Executar(QStringLiteral("insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS) values (%1, %2, "
                                    "31, 3, 2)").arg(lId).arg(lEmpresa));
            Executar(QStringLiteral("insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE) values (%1, %1, 101, %2)")
                         .arg(lId)
                         .arg(q));
        }
        TPortaMensagem::SetPerguntar([this](const QString &t, bool) { return Perguntas << t, true; });
    }
    void TearDown() override
    {
        // The callback holds this fixture's address, so it is removed before the fixture goes
        // away.
        TPortaMensagem::SetPerguntar({});
        GerarPedidoDoOrcamento::TearDown();
    }
    // Units sold by a company, leaving out the converted quote, which is itself a type 1 order by
    // then. The coalesce makes a company without sales read 0.
    double NaEmpresa(int pEmpresa)
    {
        return Valor(QStringLiteral("select coalesce(sum(I.QUANTIDADE), 0) from PEDIDO_ITEM I join PEDIDO P on P.ID = "
                                    "I.FK_PEDIDO where P.FK_EMPRESA = %1 and P.FK_TIPO_PEDIDO = 1 and P.ID <> %2")
                         .arg(pEmpresa)
                         .arg(FOrcamento))
            .AsDouble();
    }
    QStringList Perguntas;
};

TEST_F(OutrasEmpresas, SugestaoPorOrdemDasEmpresasEVendasGeradas)
{
    QString lSugerido;
    // The answers are used in order: first the action dialog, then the window that spreads the
    // units.
    RespostasDialogos r({Acao(5), [&](QWidget *w) {
                             Clicar("Btn_Pesquisar")(w);
                             QApplication::processEvents();
                             auto *f = qobject_cast<TfOtr_OrcamentoToVendaSelEmpresa *>(w);
                             ASSERT_NE(f, nullptr);
                             TAbsMemDataSet *d = f->Dados()->DtSet();
                             // Read before OK is pressed, while the window and its data still
                             // exist.
                             lSugerido = QStringLiteral("%1/%2/%3")
                                             .arg(d->FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat())
                                             .arg(d->FieldByName(QStringLiteral("QTD_22"))->AsFloat())
                                             .arg(d->FieldByName(QStringLiteral("QTD_23"))->AsFloat());
                             SalvarTela(w, QStringLiteral("TfOtr_OrcamentoToVendaSelEmpresa"));
                             Clicar("Btn_OK")(w);
                         }});
    EXPECT_TRUE(Gerar());
    EXPECT_EQ(r.Atendidos(), 2);
    // 10 less 4 in stock leaves 6 to place. Company 22 gives all of its 3, and company 23, with
    // 10, only the 3 still needed.
    EXPECT_EQ(lSugerido, QStringLiteral("6/3/3"));
    EXPECT_DOUBLE_EQ(NaEmpresa(22), 3);
    EXPECT_DOUBLE_EQ(NaEmpresa(23), 3);
    EXPECT_EQ(Tipo(FOrcamento), 1);
    EXPECT_DOUBLE_EQ(Quantidade(FOrcamento), 4);
    ASSERT_FALSE(Avisos.isEmpty());
    EXPECT_TRUE(Avisos.last().contains(QStringLiteral("\rEmpresa: 22 | Nro do Pedido: ")));
    EXPECT_TRUE(Avisos.last().contains(QStringLiteral("\rEmpresa: 23 | Nro do Pedido: ")));
}

TEST_F(OutrasEmpresas, QuantidadeDigitadaConferidaEORestoViraOrcamento)
{
    QStringList lErros;
    RespostasDialogos r({Acao(5), [&](QWidget *w) {
                             Clicar("Btn_Pesquisar")(w);
                             QApplication::processEvents();
                             auto *f = qobject_cast<TfOtr_OrcamentoToVendaSelEmpresa *>(w);
                             TAbsMemDataSet *d = f->Dados()->DtSet();
                             const auto Digitar = [&](const char *c, double v) {
                                 try {
                                     d->Edit();
                                     d->FieldByName(QString::fromUtf8(c))->SetAsFloat(v);
                                     d->Post();
                                 } catch (const std::exception &e) {
                                     lErros << QString::fromUtf8(e.what());
                                     // Cancel drops the refused value, so QTD_22 is still the
                                     // suggested 3 after both refusals.
                                     d->Cancel();
                                 }
                             };
                             Digitar("QTD_22", 5);   // over its stock
                             Digitar("QTD_22", -1);  // negative
                             Digitar("QTD_23", 0);   // only company 22's 3 left placed
                             Clicar("Btn_OK")(w);
                         }});
    EXPECT_TRUE(Gerar());
    EXPECT_EQ(lErros, QStringList({QStringLiteral("A quantidade não pode ser maior que o saldo da empresa!"),
                                   QStringLiteral("A quantidade não pode ser negativa!")}));
    // 3 of the 6 missing units are now unplaced, which brings up this question; the fixture
    // answers yes.
    EXPECT_EQ(Perguntas, QStringList{QStringLiteral("Um ou mais produtos não foram distribuidos totalmente!\rSerá gerado "
                                                    "um novo orçamento para eles!\rDeseja continuar?")});
    EXPECT_DOUBLE_EQ(NaEmpresa(22), 3);
    EXPECT_DOUBLE_EQ(NaEmpresa(23), 0);
    // The 3 not placed went to a new quote of the quote's company; the sale keeps the 4 in stock.
    EXPECT_DOUBLE_EQ(Valor(QStringLiteral("select sum(I.QUANTIDADE) from PEDIDO_ITEM I join PEDIDO P on P.ID = I.FK_PEDIDO "
                                          "where P.FK_TIPO_PEDIDO = 2 and P.FK_EMPRESA = 21"))
                         .AsDouble(),
                     3);
    // The 10 units add up again: 4 in this sale, 3 sold by company 22 and 3 in the new quote.
    EXPECT_DOUBLE_EQ(Quantidade(FOrcamento), 4);
}

}  // namespace
