/*
 * Exercises the locks that can stop a sale: minimum and maximum per product, the sale limit of a
 * customer or group, missing stock, and the wish list fed from the stock window. A test writes its
 * rules by SQL or into the settings, then either calls the check directly or goes through an order
 * of the base fixture. PRODUTO, CADASTRO and TIPO_PEDIDO are cached, so an SQL change to them is
 * followed by CacheInvalidate before the check reads them. Where a window is expected,
 * RespostasDialogos holds the answers and must exist before the step that opens it.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>

#include "BaseTravas.h"
#include "TForm.h"
#include "Exception.h"
#include "RespostasDialogos.h"
#include "TPortaMensagem.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/settings/TSysCfgListas.h"
#include "login/bPZ_ControleUsuario.h"
#include "pedido/uTravasVenda.h"
#include "pedido/uTOtr_CadastroProdutoListaDesejo.h"
#include "pedido/uTOtr_LimiteDeVenda.h"
#include "pedido/uTRegrasVenda.h"
#include "uT_ModulosSistema.h"
#include "uT_TipoComumException.h"
#include "ImpressaoListas.h"
#include "enums/TControlaCreditoLocal.h"
#include "enums/TSysPermicao.h"
#include "enums/TTravaQtdeMaxVenda.h"
#include "enums/TTravaQtdeMinVenda.h"
#include "enums/TTravaValorMinVenda.h"
#include "enums/TTravaVendaEstoque.h"
#include "enums/TVlrLimiteVendasTipo.h"
#include "Auxiliares.h"

namespace {

// ---- minimum ----

struct CasoMinimo {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char *nome;
    TTravaValorMinVenda valor;
    TTravaQtdeMinVenda qtde;
    // Written to product 101; 0 means that the product has no such minimum.
    double minimoValor, minimoQtde;
    double quantidade, unitario, acrescimo, desconto;
    TResultBloqueio esperado;
    TTipoTrava tipo;
    // The figure the check reports as reached. It and tipo are compared only for a blocked case,
    // so their values in the passing rows are not tested.
    double atual;
};

// The total is quantity times price plus surcharge less discount: 4 x 10 + 2 - 6 = 36, below 40.
// The unit rule divides that by the quantity: 36 / 4 = 9, below 10. A figure equal to the minimum
// passes. When value and quantity both fall short, as with 40 against 100 and 4 against 5, the
// value is the one reported.
const CasoMinimo kMinimos[] = {
    {"TotalIgualAoMinimoPassa", TTrvVlrMnVnd_ValorTotal, TTrvQtdMnVnd_Nao, 10, 0, 1, 10, 0, 0, Result_OK, ValorMinimo, 10},
    {"TotalUmCentavoAbaixoRecusa", TTrvVlrMnVnd_ValorTotal, TTrvQtdMnVnd_Nao, 10, 0, 1, 9.99, 0, 0, Result_Bloqueado,
     ValorMinimo, 9.99},
    {"TotalContaAcrescimoEDesconto", TTrvVlrMnVnd_ValorTotal, TTrvQtdMnVnd_Nao, 40, 0, 4, 10, 2, 6, Result_Bloqueado,
     ValorMinimo, 36},
    {"UnitarioRepartePorUnidade", TTrvVlrMnVnd_ValorUnitario, TTrvQtdMnVnd_Nao, 10, 0, 4, 10, 2, 6, Result_Bloqueado,
     ValorMinimo, 9},
    {"QuantidadeAbaixoRecusa", TTrvVlrMnVnd_Nao, TTrvQtdMnVnd_Sim, 0, 5, 4, 10, 0, 0, Result_Bloqueado, QtdeMinima, 4},
    {"ValorRecusadoNaoJulgaQuantidade", TTrvVlrMnVnd_ValorTotal, TTrvQtdMnVnd_Sim, 100, 5, 4, 10, 0, 0,
     Result_Bloqueado, ValorMinimo, 40},
    {"SemMinimoNoProdutoNaoJulga", TTrvVlrMnVnd_ValorTotal, TTrvQtdMnVnd_Sim, 0, 0, 1, 1, 0, 0, Result_OK, ValorMinimo, 0},
};

class MinimoDeVenda : public TravasDeVenda, public testing::WithParamInterface<CasoMinimo> {};

TEST_P(MinimoDeVenda, JulgaOItemSemJanela)
{
    const CasoMinimo &c = GetParam();
    V()->TravaValorMinVenda = c.valor;
    V()->TravaQtdeMinVenda = c.qtde;
    V()->TravaMinimoVenda = c.valor != TTrvVlrMnVnd_Nao || c.qtde == TTrvQtdMnVnd_Sim;
    Executar(S("update PRODUTO set VALOR_MINIMO_VENDA = %1, QTDE_MINIMA_VENDA = %2 where ID = 101")
                 .arg(c.minimoValor)
                 .arg(c.minimoQtde));
    // Without this the check could still see the product's minimums from before the update.
    TBaseDadosPadrao::BD()->CacheInvalidate(S("PRODUTO"));
    Incluir();
    Abrir(c.quantidade, c.unitario);
    I("VALOR_ACRESCIMO")->SetAsFloat(c.acrescimo);
    I("VALOR_DESCONTO")->SetAsFloat(c.desconto);
    // The item is still open and unsaved, so the verdict is on the values it holds now. With false
    // the verdict only comes back in the record, and no window answers are prepared.
    const TRecordMinimoVenda r = TfOtr_TravaMinimoVendaUtils::ExecuteList(i, false);
    EXPECT_EQ(r.Result, c.esperado);
    if (c.esperado == Result_Bloqueado) {
        EXPECT_EQ(r.TipoTrava, c.tipo);
        EXPECT_NEAR(r.Atual, c.atual, 1e-9);
        EXPECT_EQ(r.ID, 101);
        EXPECT_EQ(r.Referencia, S("Sem Referencia"));
    }
    // A user who may sell below the minimum is never judged.
    Permitir(Modulo_FuncVendeAbaixoMinimo, SysPerc_Sim);
    EXPECT_EQ(TfOtr_TravaMinimoVendaUtils::ExecuteList(i, false).Result, Result_OK);
}

INSTANTIATE_TEST_SUITE_P(Casos, MinimoDeVenda, testing::ValuesIn(kMinimos),
                         [](const auto &info) { return std::string(info.param.nome); });

// With grouping on, an item at the same price joins the saved line: 3 x 5 + 2 x 5 = 25, above the
// minimum of 20. At price 6 it stands alone: 2 x 6 = 12, which is refused.
TEST_F(TravasDeVenda, MinimoAgrupadoJulgaALinhaSomada)
{
    V()->TravaValorMinVenda = TTrvVlrMnVnd_ValorTotal;
    V()->TravaMinimoVenda = true;
    V()->AgrupamentoItens = true;
    Executar(S("update PRODUTO set VALOR_MINIMO_VENDA = 20 where ID = 101"));
    TBaseDadosPadrao::BD()->CacheInvalidate(S("PRODUTO"));
    Incluir();
    Abrir(3, 5);
    // Saved, so that the next item has a line to join.
    i->Gravar();
    Abrir(2, 5);
    const TRecordMinimoVenda lMesmoValor = TfOtr_TravaMinimoVendaUtils::ExecuteList(i, false);
    EXPECT_EQ(lMesmoValor.Result, Result_OK);
    EXPECT_DOUBLE_EQ(lMesmoValor.Atual, 25);  // judged on the line it joins
    I("VALOR_UNITARIO")->SetAsFloat(6);
    const TRecordMinimoVenda lOutroValor = TfOtr_TravaMinimoVendaUtils::ExecuteList(i, false);
    EXPECT_EQ(lOutroValor.Result, Result_Bloqueado);
    EXPECT_DOUBLE_EQ(lOutroValor.Atual, 12);
}

TEST_F(TravasDeVenda, MinimoRecusadoMostraAJanelaEAbortaOItem)
{
    V()->TravaValorMinVenda = TTrvVlrMnVnd_ValorUnitario;
    V()->TravaMinimoVenda = true;
    Executar(S("update PRODUTO set VALOR_MINIMO_VENDA = 50 where ID = 101"));
    TBaseDadosPadrao::BD()->CacheInvalidate(S("PRODUTO"));
    i->SetTravaMinimoVendaAtivada(true);
    Incluir();
    QStringList lBotoes;
    QString lTitulo;
    RespostasDialogos r({[&](QWidget *w) {
        // The title is read before the click, because the click may close the window.
        lTitulo = w->windowTitle();
        Clicar("Btn_OK", &lBotoes)(w);
    }});
    Abrir(1, 10);
    // The refused save ends in an abort, which Erro reports as this fixed text instead of a
    // message.
    EXPECT_EQ(Erro([&] { i->Gravar(); }), S("(abortado)"));
    EXPECT_EQ(r.Atendidos(), 1);
    EXPECT_EQ(lTitulo, S("Item abaixo do valor mínimo"));
    EXPECT_EQ(lBotoes, QStringList{S("Btn_OK")});  // no release without the login permission
    // The refused item is still being edited and has to be dropped before Abrir starts another.
    i->Cancelar();
    // With the login permission the release is offered.
    Permitir(Modulo_FuncVendeAbaixoMinimo, SysPerc_Login);
    // Emptied so that only the second window's buttons are looked at.
    lBotoes.clear();
    RespostasDialogos r2({Clicar("Btn_OK", &lBotoes)});
    Abrir(1, 10);
    EXPECT_EQ(Erro([&] { i->Gravar(); }), S("(abortado)"));
    EXPECT_TRUE(lBotoes.contains(S("Btn_LiberaVenda")));
}

// ---- maximum ----

TEST_F(TravasDeVenda, MaximoRecusaAcimaEAceitaIgual)
{
    // The bound is inclusive: 10 is saved with no window answers prepared, while 11 opens the
    // window and aborts.
    V()->TravaQtdeMaxVenda = TTrvQtdMxVnd_Sim;
    Executar(S("update PRODUTO set QTDE_MAXIMA_VENDA = 10 where ID = 101"));
    TBaseDadosPadrao::BD()->CacheInvalidate(S("PRODUTO"));
    Incluir();
    Abrir(10, 1);
    EXPECT_EQ(Erro([&] { i->Gravar(); }), QString());
    RespostasDialogos r({Clicar("Btn_OK")});
    Abrir(11, 1);
    EXPECT_EQ(Erro([&] { i->Gravar(); }), S("(abortado)"));
    EXPECT_EQ(r.Atendidos(), 1);
    i->Cancelar();
    // A product without a maximum is never locked.
    Executar(S("update PRODUTO set QTDE_MAXIMA_VENDA = null where ID = 101"));
    TBaseDadosPadrao::BD()->CacheInvalidate(S("PRODUTO"));
    Abrir(1000, 1);
    EXPECT_EQ(Erro([&] { i->Gravar(); }), QString());
}

// ---- sale limit ----

class LimiteDeVenda : public TravasDeVenda {
protected:
    // Gives customer 31 a limit of 1000, counted per customer and applied to sales only. The tests
    // change single settings from there.
    void SetUp() override
    {
        TravasDeVenda::SetUp();
        if (HasFatalFailure())
            return;
        Executar(S("update PARAMETROS set UTILIZA_LIMITE_VENDAS_CLIENTE = 2, LIMITE_VENDAS_POR = 0"));
        Executar(S("update CADASTRO set LIMITE_VENDA_VALOR = 1000 where ID = 31"));
        TBaseDadosPadrao::BD()->CacheInvalidate(S("CADASTRO"));
        V()->ControlaCreditoLocal = TCtCrLcl_Venda;
    }
    // An open receivable of customer pCliente issued pDias ago.
    void Conta(int pId, int pCliente, double pValor, int pDias = 0, double pPago = 0, int pPedido = 0)
    {
        // A pPedido of 0 becomes null through nullif, so an account without an order refers to
        // none.
        Executar(S("insert into CONTA (ID, FK_CADASTRO, ORIGEM, DATA_EMISSAO, FK_PEDIDO) values (%1, %2, 0, "
                   "dateadd(-%3 day to current_timestamp), nullif(%4, 0))")
                     .arg(pId)
                     .arg(pCliente)
                     .arg(pDias)
                     .arg(pPedido));
        // One instalment per account, sharing its ID, so pId must be unique within a test. It gets
        // status 2 when paid in full, as 300 of 300, and 0 otherwise, as 90 of 950.
        Executar(S("insert into CONTA_PARCELA (ID, FK_CONTA, VALOR_PARCELA, VALOR_PAGO, STATUS) values (%1, %1, %2, %3, %4)")
                     .arg(pId)
                     .arg(pValor)
                     .arg(pPago)
                     .arg(pPago >= pValor ? 2 : 0));
    }
};

TEST_F(LimiteDeVenda, AbertoMaisVendaAteOLimite)
{
    // Two orders for the accounts below to refer to: 950 belongs to customer 31 and 951 to
    // customer 32.
    Executar(S("insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS) values (950, 21, 31, 1, 2)"));
    Executar(S("insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS) values (951, 21, 32, 1, 2)"));
    Conta(1, 31, 950, 0, 90);        // 860.00 still open
    Conta(2, 31, 300, 0, 300);       // settled: does not count
    Conta(3, 32, 5000);              // another customer's
    Conta(4, 31, 40, 0, 0, 950);     // of its own order: counts
    Conta(5, 31, 700, 0, 0, 951);    // of another customer's order: counts nowhere
    // Open for customer 31: 950 - 90 + 40 = 900, which leaves 100 of the 1000. Reaching the limit
    // exactly is allowed, one cent more is not.
    EXPECT_TRUE(TOtr_LimiteDeVenda::PermiteVenda(31, 100, TCtCrLcl_Venda));
    EXPECT_FALSE(TOtr_LimiteDeVenda::PermiteVenda(31, 100.01, TCtCrLcl_Venda));
    EXPECT_DOUBLE_EQ(TOtr_LimiteDeVenda::TotaldeVenda(31, VlrLimiteVenda_Acumulativo), 900);
    // The limit applies only where it is set to apply.
    EXPECT_TRUE(TOtr_LimiteDeVenda::PermiteVenda(31, 5000, TCtCrLcl_OrcamentoParaVenda));
    // With Ambos the request that just passed is refused, since the limit now covers quotes turned
    // into sales as well.
    V()->ControlaCreditoLocal = TCtCrLcl_Ambos;
    EXPECT_FALSE(TOtr_LimiteDeVenda::PermiteVenda(31, 5000, TCtCrLcl_OrcamentoParaVenda));
    // Switched off, nothing is limited.
    Executar(S("update PARAMETROS set UTILIZA_LIMITE_VENDAS_CLIENTE = 0"));
    EXPECT_TRUE(TOtr_LimiteDeVenda::PermiteVenda(31, 5000, TCtCrLcl_Venda));
}

TEST_F(LimiteDeVenda, MensalContaSoOMesCorrente)
{
    Executar(S("update PARAMETROS set UTILIZA_LIMITE_VENDAS_CLIENTE = 1"));
    Conta(1, 31, 600, 0);
    // No month has more than 31 days, so 62 days back is outside the current month on whatever day
    // the test runs.
    Conta(2, 31, 600, 62);  // two months ago
    EXPECT_DOUBLE_EQ(TOtr_LimiteDeVenda::TotaldeVenda(31, VlrLimiteVenda_Mensal), 600);
    EXPECT_DOUBLE_EQ(TOtr_LimiteDeVenda::TotaldeVenda(31, VlrLimiteVenda_Acumulativo), 1200);
    // The monthly mode leaves 1000 - 600 = 400. Counting the 1200 of both accounts would refuse
    // even that.
    EXPECT_TRUE(TOtr_LimiteDeVenda::PermiteVenda(31, 400, TCtCrLcl_Venda));
    EXPECT_FALSE(TOtr_LimiteDeVenda::PermiteVenda(31, 401, TCtCrLcl_Venda));
}

TEST_F(LimiteDeVenda, GrupoSomaOsClientesDoGrupo)
{
    Executar(S("update PARAMETROS set LIMITE_VENDAS_POR = 1"));
    Executar(S("insert into CADASTRO_GRUPO (ID, DESCRICAO, VALOR_LIMITE_CREDITO) values (1, 'GRUPO', 1000)"));
    Executar(S("update CADASTRO set FK_CADASTRO_GRUPO = 1 where ID in (31, 32)"));
    TBaseDadosPadrao::BD()->CacheInvalidate(S("CADASTRO"));
    // The debt is customer 32's, yet the sales checked are for 31: 900 of the group's 1000 are
    // used, so 100 passes and 101 does not.
    Conta(1, 32, 900);
    EXPECT_TRUE(TOtr_LimiteDeVenda::PermiteVenda(31, 100, TCtCrLcl_Venda));
    EXPECT_FALSE(TOtr_LimiteDeVenda::PermiteVenda(31, 101, TCtCrLcl_Venda));
    EXPECT_TRUE(TOtr_LimiteDeVenda::LimitePorGrupo());
    // A group without a limit limits nobody, whatever the customer's own.
    Executar(S("update CADASTRO_GRUPO set VALOR_LIMITE_CREDITO = 0 where ID = 1"));
    // Customer 31 still has his own limit of 1000 from SetUp, so passing 5000 shows that it is not
    // used as a fallback.
    EXPECT_TRUE(TOtr_LimiteDeVenda::PermiteVenda(31, 5000, TCtCrLcl_Venda));
}

TEST_F(LimiteDeVenda, PedidoAcimaDoLimiteAvisaEGrava)
{
    Conta(1, 31, 950);
    Incluir();
    // 950 + 100 = 1050 exceeds the 1000, but on saving the excess only adds a notice and the save
    // returns no error.
    Item(1);  // 100.00
    EXPECT_EQ(Salvar(), QString());
    EXPECT_EQ(Avisos, QStringList{S("Aviso: Esse pedido excede o limite de vendas do Cliente !")});
}

// ---- without stock ----

struct CasoEstoque {
    const char *nome;
    // What the stock holds and what the sale asks for. For a stock of 0 the test writes no
    // balance.
    double estoque, quantidade;
    int produtoTipo;
    const char *entradaSaida;
    // Mode of the stock lock; 255 is the unset value, to which the check returns after it has run.
    int permicao;
    // Text of the expected exception, or empty when the sale goes through.
    const char *erro;
};

// 2.004 in stock covers a sale of 2, 1.994 does not. A product of type 9 passes even with mode
// 255, so its type is decisive before the mode is judged, while an ordinary product with that mode
// raises the parameter error. An order type marked 'E' passes without stock.
const CasoEstoque kEstoques[] = {
    {"SaldoArredondadoCobre", 2.004, 2.00, 0, "S", TravaVendaEst_Sim, ""},
    {"SaldoArredondadoNaoCobre", 1.994, 2, 0, "S", TravaVendaEst_Sim, "Produto sem Estoque"},
    {"AvisoTambemRecusaSoLevantando", 1, 2, 0, "S", TravaVendaEst_Avisa, "Produto sem Estoque"},
    {"ServicoNuncaTrava", 0, 5, 9, "S", TravaVendaEst_Sim, ""},
    {"TipoDeEntradaNaoTrava", 0, 5, 0, "E", TravaVendaEst_Sim, ""},
    {"ModoNaoDefinido", 0, 5, 0, "S", 255, "Parametro da \"Trava da venda sem estoque\" invalido!"},
    {"ServicoComModoNaoDefinidoPassa", 0, 5, 9, "S", 255, ""},
};

class SemEstoque : public TravasDeVenda, public testing::WithParamInterface<CasoEstoque> {};

TEST_P(SemEstoque, LevantaSoQuandoFalta)
{
    const CasoEstoque &c = GetParam();
    if (c.estoque > 0)
        Estoque(c.estoque);
    Executar(S("update PRODUTO set TIPO = %1 where ID = 101").arg(c.produtoTipo));
    Executar(S("update TIPO_PEDIDO set ESTOQUE_ENTRADA_SAIDA = '%1' where ID = 1").arg(S(c.entradaSaida)));
    TBaseDadosPadrao::BD()->CacheInvalidate(S("PRODUTO"));
    TBaseDadosPadrao::BD()->CacheInvalidate(S("TIPO_PEDIDO"));
    TOtr_TravaVendaSemEstoque t;
    // A shortage is raised as an exception instead of being asked in a window, which is why the
    // warning mode refuses here too.
    t.ShowRaise = true;
    t.ProdutoID = 101;
    t.EmpresaID = 21;
    t.Quantidade = c.quantidade;
    t.TpPedido = 1;
    t.Permicao = c.permicao;
    EXPECT_EQ(Erro([&] { t.Execute(); }), S(c.erro));
    // Every outcome clears what the check was given.
    EXPECT_EQ(t.ProdutoID, 0);
    EXPECT_EQ(t.Permicao, 255);
}

INSTANTIATE_TEST_SUITE_P(Casos, SemEstoque, testing::ValuesIn(kEstoques),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(TravasDeVenda, AvisoDeixaContinuarOuGuardaODesejo)
{
    Estoque(1);
    TOtr_TravaVendaSemEstoque t;
    // Execute clears its inputs, so they are filled in again before each call.
    const auto Checar = [&] {
        t.ProdutoID = 101;
        t.EmpresaID = 21;
        t.ClienteID = 31;
        t.Quantidade = 3;
        t.TpPedido = 1;
        t.Permicao = TravaVendaEst_Avisa;
        return Erro([&] { t.Execute(); });
    };
    QStringList lBotoes;
    {
        RespostasDialogos r({Clicar("Btn_OK", &lBotoes)});
        // OK on the warning goes on with the sale, although only 1 of the 3 asked for is in stock.
        EXPECT_EQ(Checar(), QString());
        EXPECT_EQ(r.Atendidos(), 1);
    }
    EXPECT_TRUE(lBotoes.contains(S("Btn_AdcListaCancelar")));
    // The warning offers the wish only together with giving up the sale.
    EXPECT_FALSE(lBotoes.contains(S("Btn_AdcLista")));
    {
        RespostasDialogos r({Clicar("Btn_AdcListaCancelar")});
        EXPECT_EQ(Checar(), S("Produto sem estoque!"));
    }
    // The wish holds the whole 3 asked for, not just the 2 that are lacking.
    EXPECT_EQ(Valor(S("select QTD_DESEJADA from CADASTRO_PRODUTO_DESEJO where FK_PRODUTO = 101 and FK_CLIENTE = 31")).AsDouble(), 3);
}

TEST_F(TravasDeVenda, ComSenhaPedeAPermissao)
{
    TOtr_TravaVendaSemEstoque t;
    const auto Checar = [&] {
        t.ProdutoID = 101;
        t.EmpresaID = 21;
        t.ClienteID = 31;
        t.Quantidade = 3;
        t.TpPedido = 1;
        t.Permicao = TravaVendaEst_ComSenha;
        return Erro([&] { t.Execute(); });
    };
    QStringList lErros;
    // The refusal of permission does not come out of Checar but arrives at this application
    // handler. The old handler is kept to be put back, since the new one refers to a list local to
    // this test.
    const auto lHandler = Application().OnException;
    Application().OnException = [&](const std::exception &E) {
        const auto *e = dynamic_cast<const Exception *>(&E);
        lErros << (e ? e->Message() : QString::fromUtf8(E.what()));
    };
    // Refused, the permission window stays open; given up, the sale stops.
    RespostasDialogos r({[](QWidget *w) {
        Clicar("Btn_Continuar")(w);
        // Lets pending events from the refused click run before the same window is cancelled.
        QApplication::processEvents();
        Clicar("Btn_Cancelar")(w);
    }});
    EXPECT_EQ(Checar(), S("Produto sem estoque!"));
    Application().OnException = lHandler;
    EXPECT_EQ(lErros, QStringList{S("Você não tem permissão para continuar!")});
    EXPECT_EQ(r.Atendidos(), 1);
    // With the permission the operator goes on through the warn-only buttons.
    Permitir(Modulo_FuncLiberaVendaSemEstoqueComPermissao, SysPerc_Sim);
    QStringList lBotoes;
    // Two windows now follow each other, the permission one and then the warning, so two answers
    // are given in that order.
    RespostasDialogos r2({Clicar("Btn_Continuar"), Clicar("Btn_OK", &lBotoes)});
    EXPECT_EQ(Checar(), QString());
    EXPECT_TRUE(lBotoes.contains(S("Btn_OK")));
}

// ---- a whole order changing to a stock-moving type ----

class OrcamentoParaVenda : public TravasDeVenda {
protected:
    void SetUp() override
    {
        TravasDeVenda::SetUp();
        if (HasFatalFailure())
            return;
        // Type 2 must not move stock, or the lock would already refuse the items without stock
        // while the quote is being filled.
        Executar(S("update TIPO_PEDIDO set GERA_ESTOQUE = 'N' where ID = 2"));
        TBaseDadosPadrao::BD()->CacheInvalidate(S("TIPO_PEDIDO"));
        GSysCfg()->Empresa(21)->Venda()->VendaSemEstoque = TravaVendaEst_Sim;
        // Only 103 is given stock; 101 and 102 are the items the lock has to find.
        Estoque(10, 103);
        Incluir();
        // Set before the items are added, so that they are entered under the quote type and the
        // lock meets them only when the type changes.
        P("FK_TIPO_PEDIDO")->SetAsInteger(2);
        for (int lProduto : {101, 102, 103}) {
            Abrir(1, 10, lProduto);
            i->Gravar();
        }
    }
};

TEST_F(OrcamentoParaVenda, CancelarTiraSoOsItensSemEstoque)
{
    // Continuing drops 101 and 102, and the order becomes a sale with 103 alone.
    RespostasDialogos r({Clicar("Btn_Continuar")});
    P("FK_TIPO_PEDIDO")->SetAsInteger(1);
    EXPECT_EQ(r.Atendidos(), 1);
    EXPECT_EQ(P("FK_TIPO_PEDIDO")->AsInteger(), 1);
    // An ASSERT, because First and the field read below need the remaining row.
    ASSERT_EQ(i->DtSet()->RecordCount(), 1);
    i->DtSet()->First();
    EXPECT_EQ(I("FK_PRODUTO")->AsInteger(), 103);
}

TEST_F(OrcamentoParaVenda, TodosSemEstoqueVoltaAoOrcamento)
{
    // The delete goes straight to the table and takes away the one item with stock. The dataset in
    // memory still holds three, which is the count expected after the refused change.
    Executar(S("delete from PEDIDO_ITEM where FK_PRODUTO = 103"));
    RespostasDialogos r({Clicar("Btn_Continuar")});
    EXPECT_EQ(Erro([&] { P("FK_TIPO_PEDIDO")->SetAsInteger(1); }), S("(abortado)"));
    EXPECT_EQ(P("FK_TIPO_PEDIDO")->AsInteger(), 2);
    EXPECT_EQ(i->DtSet()->RecordCount(), 3);
    EXPECT_EQ(Avisos, QStringList{S("Não é possível alterar o tipo de pedido pois Produto(s) sem saldo para venda!")});
}

// ---- wishes ----

TEST_F(TravasDeVenda, DesejoNaHoraSomaDepoisViraOutro)
{
    // A wish for 2 and, half an hour later, for 3 more gives one row with 2 + 3 = 5. Once that row
    // is 61 minutes old, the next wish starts a second one.
    TOtr_CadastroProdutoListaDesejo::AddLista(nullptr, 21, 101, 2, 31);
    Executar(S("update CADASTRO_PRODUTO_DESEJO set DATA_HORA = dateadd(-30 minute to current_timestamp)"));
    TOtr_CadastroProdutoListaDesejo::AddLista(nullptr, 21, 101, 3, 31);
    EXPECT_EQ(Valor(S("select count(*) from CADASTRO_PRODUTO_DESEJO")).AsInteger(), 1);
    EXPECT_DOUBLE_EQ(Valor(S("select QTD_DESEJADA from CADASTRO_PRODUTO_DESEJO")).AsDouble(), 5);
    Executar(S("update CADASTRO_PRODUTO_DESEJO set DATA_HORA = dateadd(-61 minute to current_timestamp)"));
    TOtr_CadastroProdutoListaDesejo::AddLista(nullptr, 21, 101, 1, 31);
    EXPECT_EQ(Valor(S("select count(*) from CADASTRO_PRODUTO_DESEJO")).AsInteger(), 2);
    // A customer already told gets a new request.
    Executar(S("update CADASTRO_PRODUTO_DESEJO set TIPO_AVISO = 1, DATA_HORA = current_timestamp"));
    TOtr_CadastroProdutoListaDesejo::AddLista(nullptr, 21, 101, 1, 31);
    EXPECT_EQ(Valor(S("select count(*) from CADASTRO_PRODUTO_DESEJO")).AsInteger(), 3);
}

TEST_F(TravasDeVenda, DesejoIncompletoNaoGrava)
{
    const struct {
        qint32 empresa, produto;
        double quantidade;
        qint32 cliente;
        const char *erro;
    } kCasos[] = {
        {0, 101, 1, 31, "O Campo empresa não pode estar em branco!"},
        {21, 0, 1, 31, "Informe um produto!"},
        {21, 101, 0, 31, "A quantidade deve ser maior que zero!"},
        {21, 101, 1, 0, "O Campo cliente não pode estar em branco!"},
    };
    // Each case lacks exactly one value, so the message shows which check refused it.
    for (const auto &c : kCasos)
        EXPECT_EQ(Erro([&] { TOtr_CadastroProdutoListaDesejo::AddLista(nullptr, c.empresa, c.produto, c.quantidade, c.cliente); }),
                  S(c.erro));
    // The refusals come before anything is stored, so the table is still empty.
    EXPECT_EQ(Valor(S("select count(*) from CADASTRO_PRODUTO_DESEJO")).AsInteger(), 0);
}

}  // namespace
