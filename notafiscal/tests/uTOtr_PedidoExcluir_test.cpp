/*
 * Runs the cancel, delete and settlement-undo operations of TOtr_PedidoExcluir against a database
 * and reads the outcome back with SQL. The fixture builds one order with its invoice, stock move
 * and accounts; a test then alters the rows its case needs, installs a message handler if an
 * answer is wanted, and calls the worker through Rodar, which turns an exception into text.
 * Refused runs are checked by their message and, while the fixture's rows still stand, by
 * ComoEstava. The message handlers are static, so they outlive the worker and have to be cleared
 * after each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BaseNotaFiscal.h"
#include "TPortaMensagem.h"
#include "notafiscal/uTOtr_PedidoExcluir.h"
#include "uT_TipoComumException.h"
#include "enums/TJustificativaTipo.h"

namespace {

// Order 1, settled and invoiced: two units of product 101 out of stock, printed
// invoice 10 and an account of two open instalments.
class PedidoExcluir : public BaseNotaFiscal {
protected:
    void SetUp() override
    {
        BaseNotaFiscal::SetUp();
        // A fatal assertion in the base only leaves the base's own function, so it has to be asked
        // for here before more rows are written.
        if (HasFatalFailure())
            return;
        Executar(QStringLiteral("update TIPO_PEDIDO set GERA_ESTOQUE = 'S', ESTOQUE_ENTRADA_SAIDA = 'S' where ID = 1"));
        // Read before the order exists: tests expect FSaldoInicial - 2 while the order is settled
        // and FSaldoInicial again once its two units are back.
        FSaldoInicial = Saldo();
        Pedido(1, 200);
        Item(1, 1, 2, 100);
        Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, FK_PEDIDO, STATUS, "
                                "CALCULO_TIPO, MODELO_DOC_FISCAL, TOTAL_NOTA) values (10, 21, 31, 1, 1, 1, 1, 24, 200)"));
        Executar(QStringLiteral("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, FK_PRODUTO, SEQUENCIA, QUANTIDADE, "
                                "VALOR_UNITARIO) values (1001, 10, 101, 1, 2, 100)"));
        Executar(QStringLiteral("insert into CONTA (ID, FK_PEDIDO, FK_NOTA_FISCAL, TOTAL_PAGO) values (50, 1, 10, 0)"));
        Executar(QStringLiteral("insert into CONTA_PARCELA (ID, FK_CONTA, STATUS) values (51, 50, 0)"));
        Executar(QStringLiteral("insert into CONTA_PARCELA (ID, FK_CONTA, STATUS) values (52, 50, 0)"));
    }
    // A handler left in place would answer the prompts of the next test.
    // CaixaDeJustificativaFechadaNaoCancela depends on finding none installed.
    void TearDown() override
    {
        TPortaMensagem::SetDigitar({});
        TPortaMensagem::SetPerguntar({});
        TOtr_PedidoExcluir::SetPedirJustificativa({});
        BaseNotaFiscal::TearDown();
    }
    double Saldo()
    {
        return Real(QStringLiteral("select SALDO from SP_GET_PRODUTO_SALDO(21, 101, 0, 0)"));
    }
    // Runs pOperacao on a fresh worker; the error text, or empty.
    template <class F>
    QString Rodar(F pOperacao)
    {
        // Owned here, so the worker is destroyed on return, before the caller's assertions query
        // the database.
        std::unique_ptr<TOtr_PedidoExcluir> e(TBase::Create<TOtr_PedidoExcluir>(nullptr));
        try {
            pOperacao(*e);
            return QString();
        } catch (const std::exception &x) {
            return QString::fromUtf8(x.what());
        }
    }
    // Makes the text prompt answer pTexto and report it as confirmed. The text is captured by
    // value because the handler is called after this method has returned.
    void Digitara(const QString &pTexto)
    {
        TPortaMensagem::SetDigitar([pTexto](const QString &, const QString &, QString &v) {
            v = pTexto;
            return true;
        });
    }
    // max() yields a row even when the order is gone, and coalesce turns its null into -1, so -1
    // means deleted.
    int StatusPedido() { return Inteiro(QStringLiteral("select coalesce(max(STATUS), -1) from PEDIDO where ID = 1")); }
    // Has no such fallback, so it is for tests in which invoice 10 still exists; where invoices
    // are deleted, the rows are counted instead.
    int StatusNota() { return Inteiro(QStringLiteral("select STATUS from NOTA_FISCAL where ID = 10")); }
    int Parcelas() { return Inteiro(QStringLiteral("select count(*) from CONTA_PARCELA")); }
    // Order, invoice, accounts and stock as the fixture left them.
    void ComoEstava()
    {
        EXPECT_EQ(StatusPedido(), 2);
        EXPECT_EQ(StatusNota(), 1);
        EXPECT_EQ(Parcelas(), 2);
        EXPECT_EQ(Saldo(), FSaldoInicial - 2);
        // An empty log shows that no status change was recorded, which the unchanged STATUS alone
        // would not tell.
        EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from PEDIDO_STATUS_LOG")), 0);
    }
    double FSaldoInicial = 0;
};

// The texts are UTF-8 and are converted with fromUtf8 where used, as the expected messages have
// accents. nome becomes part of the test's name.
struct CasoJustificativa {
    const char *nome;
    const char *texto;
    const char *erro;  // null: cancelled
};
// The limit from both sides: "cliente desist" is 7 + 1 + 6 = 14 characters and is refused, one
// letter more makes 15 and passes. Three blanks are also under 15 but get the other message, so
// blank text is told apart from short text.
const CasoJustificativa kJustificativas[] = {
    {"quatorze_caracteres", "cliente desist",
     "A justificativa do Cancelamento precisa ter no mínimo 15 caracteres!"},
    {"vazia", "   ", "Digite a justificativa do Cancelamento!"},
    {"quinze_caracteres", "cliente desisti", nullptr},
};

class JustificativaCancelamento : public PedidoExcluir, public testing::WithParamInterface<CasoJustificativa> {};

// A refused text must leave the fixture untouched; an accepted one must reach both the order and
// its invoice, with status 3 on the first and 2 on the second.
TEST_P(JustificativaCancelamento, QuinzeCaracteresCancelam)
{
    Digitara(QString::fromUtf8(GetParam().texto));
    const QString e = Rodar([](TOtr_PedidoExcluir &x) { x.Cancelar(1); });
    if (GetParam().erro) {
        EXPECT_EQ(e, QString::fromUtf8(GetParam().erro));
        ComoEstava();
        return;
    }
    EXPECT_EQ(e, QString());
    EXPECT_EQ(StatusPedido(), 3);
    // Typed in lower case, stored in upper case, in the order and in the invoice alike.
    EXPECT_EQ(Valor(QStringLiteral("select MOTIVO_CANCELAMENTO from PEDIDO where ID = 1")).AsString(),
              QStringLiteral("CLIENTE DESISTI"));
    EXPECT_FALSE(Valor(QStringLiteral("select DATA_CANCELAMENTO from PEDIDO where ID = 1")).IsNull());
    EXPECT_EQ(StatusNota(), 2);
    EXPECT_EQ(Valor(QStringLiteral("select CANCELAMENTO_JUSTIFICATIVA from NOTA_FISCAL where ID = 10")).AsString(),
              QStringLiteral("CLIENTE DESISTI"));
    // The cancelled order keeps its link to the invoice and its items; the accounts and the stock move go.
    EXPECT_EQ(Inteiro(QStringLiteral("select FK_PEDIDO from NOTA_FISCAL where ID = 10")), 1);
    EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from PEDIDO_ITEM where FK_PEDIDO = 1")), 1);
    EXPECT_EQ(Parcelas(), 0);
    EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from CONTA")), 0);
    EXPECT_EQ(Saldo(), FSaldoInicial);
}
// GoogleTest wants these suffixes unique and made of letters, digits and underscores, which is why
// nome has no spaces or accents.
INSTANTIATE_TEST_SUITE_P(Casos, JustificativaCancelamento, testing::ValuesIn(kJustificativas),
                         [](const auto &info) { return std::string(info.param.nome); });

// No text handler is installed here, and Cancelar treats that like a closed box: it stops with the
// message below.
TEST_F(PedidoExcluir, CaixaDeJustificativaFechadaNaoCancela)
{
    EXPECT_EQ(Rodar([](TOtr_PedidoExcluir &x) { x.Cancelar(1); }), QStringLiteral("Operação Cancelada!"));
    ComoEstava();
}

// A partly paid instalment refuses every operation and changes nothing.
class ParcelaPaga : public PedidoExcluir, public testing::WithParamInterface<int> {};

TEST_P(ParcelaPaga, RecusaSemMudarNada)
{
    // Only the second instalment is touched, so a check that looked at the first alone would let
    // the operation through.
    Executar(QStringLiteral("update CONTA_PARCELA set STATUS = 2 where ID = 52"));
    const int lOperacao = GetParam();
    const QString e = Rodar([lOperacao](TOtr_PedidoExcluir &x) {
        // Given in advance, so that the refusal comes from the paid instalment and not from a
        // missing text.
        x.SetJustificativa(QStringLiteral("CLIENTE DESISTIU DA COMPRA"));
        x.ExecutaOperacao(1, lOperacao, 0, nullptr);
    });
    EXPECT_EQ(e, QStringLiteral("Não é possível excluir/cancelar este Pedido !\r"
                                "Pois possui duplicatas(contas) pagas ou parcialmente pagas."));
    ComoEstava();
}
INSTANTIATE_TEST_SUITE_P(Operacoes, ParcelaPaga, testing::Values(0, 1, 2));

// 255 is not a known operation code; it must be rejected with an error rather than fall through as
// a run that did nothing.
TEST_F(PedidoExcluir, OperacaoDesconhecidaRecusada)
{
    EXPECT_EQ(Rodar([](TOtr_PedidoExcluir &x) { x.ExecutaOperacao(1, 255, 0, nullptr); }),
              QStringLiteral("Operação Invalida!"));
    ComoEstava();
}

// An invoice the authority must cancel fails part-way: the accounts already deleted come back.
TEST_F(PedidoExcluir, FalhaNoMeioDesfazTudo)
{
    Executar(QStringLiteral("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, XML_TIPO) values (1, 10, 0)"));
    // Long enough to pass the text check, so the run gets as far as the invoice before it fails.
    Digitara(QStringLiteral("CLIENTE DESISTIU DA COMPRA"));
    EXPECT_TRUE(Rodar([](TOtr_PedidoExcluir &x) { x.Cancelar(1); }).contains(QStringLiteral("SEFAZ")));
    ComoEstava();
}

// With NOTA_FISCAL_IMPRIME = 'N' the invoice row is deleted instead of being kept with status 2,
// while the order itself is still only cancelled.
TEST_F(PedidoExcluir, TipoQueNaoImprimeNotaApagaAsNotas)
{
    Executar(QStringLiteral("update TIPO_PEDIDO set NOTA_FISCAL_IMPRIME = 'N' where ID = 1"));
    Digitara(QStringLiteral("CLIENTE DESISTIU DA COMPRA"));
    EXPECT_EQ(Rodar([](TOtr_PedidoExcluir &x) { x.Cancelar(1); }), QString());
    EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from NOTA_FISCAL")), 0);
    EXPECT_EQ(StatusPedido(), 3);
}

// Deleting takes the order and its items, cancels and unlinks its invoice and
// reopens the service order it held.
TEST_F(PedidoExcluir, ExcluirApagaOPedidoEDesligaANota)
{
    Executar(QStringLiteral("update PEDIDO set STATUS = 1 where ID = 1"));
    Executar(QStringLiteral("insert into OS (ID, FK_PEDIDO, STATUS) values (7, 1, 3)"));
    // No text handler is set, yet this succeeds: deleting goes through without a typed
    // justification.
    EXPECT_EQ(Rodar([](TOtr_PedidoExcluir &x) { x.Excluir(1); }), QString());
    EXPECT_EQ(StatusPedido(), -1);
    EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from PEDIDO_ITEM")), 0);
    EXPECT_EQ(StatusNota(), 2);
    EXPECT_TRUE(Valor(QStringLiteral("select FK_PEDIDO from NOTA_FISCAL where ID = 10")).IsNull());
    // The service order goes from 3 to status 0 and loses its link; coalesce makes a null link
    // read as 0, giving "0/0".
    EXPECT_EQ(Valor(QStringLiteral("select coalesce(FK_PEDIDO, 0) || '/' || STATUS from OS where ID = 7")).AsString(),
              QStringLiteral("0/0"));
    EXPECT_EQ(Saldo(), FSaldoInicial);
}

// Keeping the deliveries keeps everything; letting them go returns the order to open.
TEST_F(PedidoExcluir, CancelaBaixaPerguntaPelasEntregas)
{
    Executar(QStringLiteral("insert into PEDIDO_ENTREGA (ID, FK_PEDIDO_ITEM, QUANTIDADE) values (1, 1001, 1)"));
    bool lResposta = false;
    // lResposta is captured by reference, so the second half of the test changes the answer
    // without a new handler.
    TPortaMensagem::SetPerguntar([&lResposta](const QString &t, bool) {
        EXPECT_TRUE(t.startsWith(QStringLiteral("Este pedido já possui entrega."))) << t.toStdString();
        return lResposta;
    });
    // Starts as true so that the false expected below can only come from the call. A declined
    // question is reported by this result, not by an exception.
    bool r = true;
    EXPECT_EQ(Rodar([&r](TOtr_PedidoExcluir &x) { r = x.CancelaBaixaSemJustificativa(1); }), QString());
    EXPECT_FALSE(r);
    ComoEstava();
    EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from PEDIDO_ENTREGA")), 1);
    lResposta = true;
    EXPECT_EQ(Rodar([&r](TOtr_PedidoExcluir &x) { r = x.CancelaBaixa(1); }), QString());
    EXPECT_TRUE(r);
    EXPECT_EQ(StatusPedido(), 1);
    EXPECT_TRUE(Valor(QStringLiteral("select DATA_SAIDA_ENTRADA from PEDIDO where ID = 1")).IsNull());
    EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from PEDIDO_ENTREGA")), 0);
    EXPECT_EQ(Parcelas(), 0);
    // The settlement is undone, the invoice is not: cancelling it is the invoice's own action.
    EXPECT_EQ(StatusNota(), 1);
}

// The reason comes from the dialog hook instead of the text prompt and is stored as given, in
// mixed case, unlike the text typed for Cancelar.
TEST_F(PedidoExcluir, ViaPDVPedeAJustificativaAoDialogo)
{
    TOtr_PedidoExcluir::SetPedirJustificativa([](qint32 &pObs, QString &pTexto, TJustificativaTipo pTipo) {
        EXPECT_EQ(pTipo, TJstTp_CancelamentoPedido);
        pObs = 0;
        pTexto = QStringLiteral("Mercadoria avariada");
        return true;
    });
    EXPECT_EQ(Rodar([](TOtr_PedidoExcluir &x) { x.CancelarViaPDV(1, 0); }), QString());
    EXPECT_EQ(StatusPedido(), 3);
    EXPECT_EQ(Valor(QStringLiteral("select MOTIVO_CANCELAMENTO from PEDIDO where ID = 1")).AsString(),
              QStringLiteral("Mercadoria avariada"));
    // Declined dialog: nothing happens.
    Executar(QStringLiteral("update PEDIDO set STATUS = 2 where ID = 1"));
    // The order was put back to status 2 by SQL, but its accounts went with the first
    // cancellation, so only the status is compared and not the whole of ComoEstava.
    TOtr_PedidoExcluir::SetPedirJustificativa([](qint32 &, QString &, TJustificativaTipo) { return false; });
    EXPECT_EQ(Rodar([](TOtr_PedidoExcluir &x) { x.CancelarViaPDV(1, 0); }), QStringLiteral("Operação Cancelada!"));
    EXPECT_EQ(StatusPedido(), 2);
}

}  // namespace
