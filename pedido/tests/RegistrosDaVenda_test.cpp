/*
 * Checks the records kept beside an order: represented suppliers, their copy to another order, the
 * point of sale log and the restart of the sale process. Each test saves an order through the
 * fixture, runs one of these classes and then counts or reads rows with plain SQL. Several of them
 * write inside a transaction of the caller, so the tests also look at what remains after a
 * failure. The log object is reused between calls and drops its order after each Execute, which is
 * why the order is set again every time.
 */
#include <gtest/gtest.h>

#include "BasePedido.h"
#include "TAbsTransaction.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/settings/TSysCfgGeral.h"
#include "pedido/uTMov_VendaRepresentacao.h"
#include "pedido/uTOtr_CopiaPedido.h"
#include "pedido/uTOtr_LogPedidoPDV.h"
#include "pedido/uTOtr_PedidoProcessoControle.h"
#include "uT_TipoComumException.h"
#include "enums/TControleProcessoVenda.h"
#include "enums/TLogPedidoTipo.h"
#include "enums/TTipoControleProcessoVenda.h"

namespace {

// Suppliers 41 and 42 (42 inactive) and a second product for the logs.
const char *const kFornecedores[] = {
    "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_FORNECEDOR, STATUS) values (42, 'BETA LTDA', 'BETA', 'S', 2)",
    "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_FORNECEDOR, STATUS) values (41, 'ALFA LTDA', 'ALFA', 'S', 0)",
    "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_CLIENTE, STATUS) values (43, 'SO CLIENTE', 'SC', 'S', 0)",
};

class RegistrosDaVenda : public BasePedido {
protected:
    void SetUp() override
    {
        BasePedido::SetUp();
        if (HasFatalFailure())
            return;
        for (const char *c : kFornecedores)
            Executar(QString::fromUtf8(c));
    }
    // The items get quantities 1, 2, 3 and so on, which the log test relies on to recognise its
    // rows.
    qint32 PedidoGravado(int pItens = 1)
    {
        Incluir();
        for (int n = 0; n < pItens; ++n)
            Item(n + 1);
        EXPECT_EQ(Salvar(), QString());
        return P("ID")->AsInteger();
    }
    int Conta(const QString &pSql) { return Valor(pSql).AsInteger(); }
};

TEST_F(RegistrosDaVenda, RepresentacaoLeRazaoSocialOrdenadaELookupSoAceitaFornecedorAtivo)
{
    const qint32 lPedido = PedidoGravado();
    // Supplier 42 is stored before 41 so that a list in order of insertion would differ from one
    // ordered by supplier.
    Executar(QStringLiteral("insert into PEDIDO_REPRESENTACAO (ID, FK_PEDIDO, FK_FORNECEDOR) values (gen_id(GEN_PEDIDO_REPRESENTACAO, 1), %1, 42)").arg(lPedido));
    Executar(QStringLiteral("insert into PEDIDO_REPRESENTACAO (ID, FK_PEDIDO, FK_FORNECEDOR) values (gen_id(GEN_PEDIDO_REPRESENTACAO, 1), %1, 41)").arg(lPedido));
    Novo();
    auto *r = TBase::Create<TMov_Vendarepresentacao>(p.get());
    // An order id with no rows behind it must give an empty dataset and not fail.
    p->LoadFromDBChildrens({Variant(lPedido + 1000)});
    EXPECT_TRUE(r->DtSet()->IsEmpty());
    p->LoadFromDBChildrens({Variant(lPedido)});
    ASSERT_EQ(r->DtSet()->RecordCount(), 2);
    r->DtSet()->First();
    // A row that comes from the database shows the registered name, while a supplier chosen during
    // editing shows the trade name, as checked below.
    EXPECT_EQ(r->Campo(QStringLiteral("LKP_FORNECEDOR"))->AsString(), QStringLiteral("ALFA LTDA")) << "by supplier id";

    // The order is put into edit before its child record is inserted, and the child is posted
    // before the order is saved.
    p->Editar();
    r->Incluir();
    r->Campo(QStringLiteral("FK_FORNECEDOR"))->SetAsInteger(41);
    EXPECT_EQ(r->Campo(QStringLiteral("LKP_FORNECEDOR"))->AsString(), QStringLiteral("ALFA")) << "the trade name";
    // The lookup goes blank for a refused supplier, but the code stays in FK_FORNECEDOR, so 41 has
    // to be set again before posting.
    for (int lFora : {42, 43}) {
        r->Campo(QStringLiteral("FK_FORNECEDOR"))->SetAsInteger(lFora);
        EXPECT_TRUE(r->Campo(QStringLiteral("LKP_FORNECEDOR"))->AsString().isEmpty()) << lFora;
    }
    r->Campo(QStringLiteral("FK_FORNECEDOR"))->SetAsInteger(41);
    r->Gravar();
    EXPECT_EQ(Salvar(), QString());
    // The two rows inserted by SQL plus the one added here; saving neither drops nor repeats the
    // loaded ones.
    EXPECT_EQ(Conta(QStringLiteral("select count(*) from PEDIDO_REPRESENTACAO where FK_PEDIDO = %1").arg(lPedido)), 3);
}

TEST_F(RegistrosDaVenda, CopiaLevaOFornecedorRepresentadoQuandoAConfiguracaoPede)
{
    const qint32 lOrigem = PedidoGravado();
    Executar(QStringLiteral("insert into PEDIDO_REPRESENTACAO (ID, FK_PEDIDO, FK_FORNECEDOR) values (gen_id(GEN_PEDIDO_REPRESENTACAO, 1), %1, 41)").arg(lOrigem));
    // The same copy is run with the setting off and then on, so the setting alone decides whether
    // a supplier record is started.
    for (bool lConfigurado : {false, true}) {
        GSysCfg()->Geral()->Venda()->PedidoRepresentacao = lConfigurado;
        Novo();
        auto *r = TBase::Create<TMov_Vendarepresentacao>(p.get());
        TOtr_CopiaPedido c;
        c.FPedidoID = lOrigem;
        // The copy writes into the objects of the open order, so they belong to the test and must
        // outlive the call to Executar.
        c.FMov_PedidoDestino = p.get();
        c.FMov_ItemDestino = i;
        c.FMovRepresentacaoDestino = r;
        c.FRepresentacaoID = 1;
        c.Executar(255);
        // Started, not posted: the order's save posts it with the order.
        EXPECT_EQ(r->DtSet()->State() == dsInsert, lConfigurado) << lConfigurado;
        if (lConfigurado)
            EXPECT_EQ(r->Campo(QStringLiteral("FK_FORNECEDOR"))->AsInteger(), 41);
        // Discards the unsaved order together with the supplier record started in it, so that
        // nothing carries over to the next pass.
        p->Cancelar();
    }
}

TEST_F(RegistrosDaVenda, LogPDVUmaLinhaPorItemSoEmVendaELimpaOPedidoDepois)
{
    const qint32 lPedido = PedidoGravado(3);
    // No transaction is handed over here, only the database; the failure test below passes the
    // caller's transaction instead.
    TOtr_LogPedidoPDV l(nullptr, FBase.get());
    l.Terminal = 7;
    l.Usuario = 5;
    l.FTipo = LogPed_CancelouPedido;
    l.Pedido = lPedido;
    l.Justificativa = QStringLiteral("cliente desistiu");
    l.Execute();
    // One row for each of the three items. The authorising user was not set and must be stored as
    // null, not as zero.
    EXPECT_EQ(Conta(QStringLiteral("select count(*) from LOG_PEDIDO_PDV where TIPO = 2 and FK_USUARIO = 5 and "
                                   "FK_TERMINAL = 7 and FK_USUARIO_PERMISSAO is null and FK_OBSERVACAO is null and "
                                   "JUSTIFICATIVA = 'cliente desistiu' and DATA_HORA is not null")),
              3);
    // Both conditions have to hold on the three rows, so the total is checked against the quantity
    // and price of its own item.
    EXPECT_EQ(Conta(QStringLiteral("select count(*) from LOG_PEDIDO_PDV where VALOR_TOTAL = QUANTIDADE * VALOR_UNITARIO "
                                   "and QUANTIDADE in (1, 2, 3)")),
              3);
    // Order and justification are cleared so that a second Execute cannot log the same order again
    // by accident; it throws instead, as shown next.
    EXPECT_EQ(l.Pedido, 0);
    EXPECT_TRUE(l.Justificativa.isEmpty());
    EXPECT_EQ(l.Usuario, 5) << "the user and the kind stay";
    try {
        l.Execute();
        FAIL() << "a log without an order was written";
    } catch (const TExceptionValidacao &e) {
        EXPECT_STREQ(e.what(), "Não foi definido um pedido ou pedido item para ser analisado posteriormente");
    }

    // One item of the order, with the authorising user.
    const qint32 lItem =
        Valor(QStringLiteral("select min(ID) from PEDIDO_ITEM where FK_PEDIDO = %1").arg(lPedido)).AsInteger();
    // With PedidoItem set as well, the log is narrowed to that item: one row for an order of
    // three.
    l.Pedido = lPedido;
    l.PedidoItem = lItem;
    l.PermissaoUsuario = 9;
    l.Execute();
    EXPECT_EQ(Conta(QStringLiteral("select count(*) from LOG_PEDIDO_PDV where FK_USUARIO_PERMISSAO = 9")), 1);

    // A purchase writes nothing.
    Executar(QStringLiteral("update PEDIDO set FK_TIPO_PEDIDO = 3 where ID = %1").arg(lPedido));
    // The order has to be given again after each Execute; without it the call would throw and the
    // purchase would not be tested.
    l.Pedido = lPedido;
    l.Execute();
    // Three rows of the whole order and one of the single item; the purchase added none.
    EXPECT_EQ(Conta(QStringLiteral("select count(*) from LOG_PEDIDO_PDV")), 4);
}

TEST_F(RegistrosDaVenda, LogPDVQueFalhaDesfazOTrabalhoDoChamador)
{
    const qint32 lPedido = PedidoGravado();
    TAbsTransaction t(FBase.get());
    t.StartTransaction();
    // A change made by the caller before the log, used to see whether it shares the fate of the
    // failed log.
    FBase->ExecuteSQL(&t, QStringLiteral("update PEDIDO set OBSERVACAO = 'mudou' where ID = ?"), {Variant(lPedido)});
    TOtr_LogPedidoPDV l(&t);
    l.Pedido = lPedido;
    l.Justificativa = QString(1001, QLatin1Char('x'));  // longer than the column
    // The exception has to reach the caller, since it is the caller who owns the transaction and
    // rolls it back.
    EXPECT_ANY_THROW(l.Execute());
    EXPECT_EQ(l.Pedido, 0) << "cleared after a failure too";
    t.Rollback();
    // The log wrote in the caller's transaction, so one rollback removes both the order change and
    // any log rows.
    EXPECT_EQ(Conta(QStringLiteral("select count(*) from PEDIDO where OBSERVACAO = 'mudou'")), 0);
    EXPECT_EQ(Conta(QStringLiteral("select count(*) from LOG_PEDIDO_PDV")), 0);
}

class ReinicioDoProcesso : public RegistrosDaVenda {
protected:
    // Plays the part of the caller, who owns the transaction: commit on success, rollback on any
    // exception. The bare throw keeps the original type, which the refusal test needs in order to
    // catch TExceptionValidacao.
    void Reiniciar(qint32 pPedido)
    {
        TAbsTransaction t(TBaseDadosPadrao::BD());
        t.StartTransaction();
        try {
            c.ReiniciarProcesso(pPedido, &t);
            t.Commit();
        } catch (...) {
            t.Rollback();
            throw;
        }
    }
    // Order status, step, step status, financial release and delivery status in one string. The
    // last two are turned into -1 when null, because a single null would make the whole string
    // null.
    QString Estado(qint32 pId)
    {
        return Valor(QStringLiteral("select STATUS || ',' || PROCESSO_ATUAL || ',' || PROCESSO_STATUS || ',' || "
                                    "coalesce(STATUS_LIBFINAN, -1) || ',' || coalesce(ENTREGA_STATUS, -1) from PEDIDO "
                                    "where ID = %1").arg(pId))
            .AsString();
    }
    int Passos(qint32 pId)
    {
        return Conta(QStringLiteral("select count(*) from PEDIDO_STATUS_LOG where TIPO = 3 and FK_PEDIDO = %1").arg(pId));
    }
    TOtr_PedidoProcessoControle &c = TOtr_PedidoProcessoControle::Instancia();
};

TEST_F(ReinicioDoProcesso, VoltaAoInicioApagaSeparacaoEConferenciaEAnotaQuandoAEmpresaControla)
{
    const qint32 lPedido = PedidoGravado();
    // Together with the row written on saving, these two calls leave three step rows, so a count
    // of one afterwards proves that the log was emptied.
    c.IniciarPedidoProcesso(lPedido, TTpCtrlPrVn_LiberacaoFinanceira);
    c.FinalizarPedidoProcesso(lPedido, TTpCtrlPrVn_LiberacaoFinanceira);
    Executar(QStringLiteral("update PEDIDO set STATUS = 2, STATUS_LIBFINAN = 1, FK_USUARIO_LIBFINAN = 1, "
                            "DATA_HORA_LIBFINAN = current_timestamp where ID = %1").arg(lPedido));
    Executar(QStringLiteral("insert into PEDIDO_SEPARACAO (ID, FK_PEDIDO) values (1, %1)").arg(lPedido));
    Executar(QStringLiteral("insert into PEDIDO_SEPARACAO_ITEM (ID, FK_PEDIDO_SEPARACAO) values (1, 1)"));
    Executar(QStringLiteral("insert into PEDIDO_CONFERENCIA (ID, FK_PEDIDO) values (1, %1)").arg(lPedido));
    // Belongs to a different order id, to show that the deletion is limited to the order being
    // restarted.
    Executar(QStringLiteral("insert into PEDIDO_CONFERENCIA (ID, FK_PEDIDO) values (2, %1)").arg(lPedido + 1));
    GSysCfg()->Empresa(21)->Venda()->ControlaProcessoVenda = TCtrlPrVn_Sim;

    Reiniciar(lPedido);
    // An open order at the finished initial step, with the release and the delivery status set to
    // zero and not to null.
    EXPECT_EQ(Estado(lPedido), QStringLiteral("1,0,1,0,0"));
    EXPECT_EQ(Passos(lPedido), 1) << "the step log starts again with the initial step";
    EXPECT_EQ(Conta(QStringLiteral("select count(*) from PEDIDO where ID = %1 and FK_USUARIO_LIBFINAN is null and "
                                   "DATA_HORA_LIBFINAN is null").arg(lPedido)),
              1);
    EXPECT_EQ(Conta(QStringLiteral("select count(*) from PEDIDO_SEPARACAO")), 0);
    // The item rows carry no order id and are reached through their separation, so they are
    // checked apart from it.
    EXPECT_EQ(Conta(QStringLiteral("select count(*) from PEDIDO_SEPARACAO_ITEM")), 0);
    EXPECT_EQ(Conta(QStringLiteral("select count(*) from PEDIDO_CONFERENCIA")), 1) << "another order's stays";
    // Only the beginning is compared, because the time of the restart follows it.
    EXPECT_TRUE(Valor(QStringLiteral("select MOTIVO_CANCELAMENTO from PEDIDO where ID = %1").arg(lPedido))
                    .AsString()
                    .startsWith(QStringLiteral("\n\rProcesso de Venda reiniciado às ")));

    // Already at the start: exactly one step row, written by the restart.
    GSysCfg()->Empresa(21)->Venda()->ControlaProcessoVenda = TCtrlPrVn_Nao;
    // The order now stands at the initial step with one row, which the restart must replace and
    // not add to.
    Reiniciar(lPedido);
    EXPECT_EQ(Passos(lPedido), 1);
}

TEST_F(ReinicioDoProcesso, CanceladoOuComEntregaERecusadoSemMudarNada)
{
    const qint32 lPedido = PedidoGravado();
    struct Caso {
        const char *sql;
        const char *mensagem;
    };
    // The cases run in turn on the same order. The second sets STATUS back to 2, otherwise the
    // order would still be cancelled and the first message would appear again.
    const Caso kCasos[] = {
        {"update PEDIDO set STATUS = 3 where ID = %1", "Não é possível reiniciar o processo de pedidos cancelados!"},
        {"update PEDIDO set STATUS = 2, ENTREGA_STATUS = 1 where ID = %1",
         "Há entrega ligada a esse pedido, por favor exclua antes de reiniciar os processos"},
    };
    for (const Caso &k : kCasos) {
        Executar(QString::fromUtf8(k.sql).arg(lPedido));
        // Taken after the case's own update, so that the comparison shows only what the refused
        // restart may have changed.
        const QString lAntes = Estado(lPedido);
        try {
            Reiniciar(lPedido);
            ADD_FAILURE() << k.mensagem;
        } catch (const TExceptionValidacao &e) {
            EXPECT_STREQ(e.what(), k.mensagem);
        }
        EXPECT_EQ(Estado(lPedido), lAntes);
        EXPECT_EQ(Passos(lPedido), 1);
    }
}

}  // namespace
