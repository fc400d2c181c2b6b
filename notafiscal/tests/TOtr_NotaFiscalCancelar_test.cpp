/*
 * Runs the cancellation of an invoice against a test database and checks what it leaves in the
 * invoice, its items and taxes, the order, the receivable and the status log. SetUp builds invoice
 * 10, a test changes that state or the settings, and Cancelar() runs the operation and gives back
 * its error text. Small count and status queries then read the result. The refusals share one
 * parameterised test, which expects the message and unchanged rows. The last test passes in a
 * transaction of its own, to show that a rollback undoes the work.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "BaseNotaFiscal.h"
#include "TAbsTransaction.h"
#include "notafiscal/TOtr_NotaFiscalCancelar.h"
#include "uT_TipoComumException.h"

namespace {

// A printed invoice 10 of order 1 (invoiced) with two items, its totals and its
// import taxes, and a receivable of 100.00 with one open instalment.
class NotaFiscalCancelar : public BaseNotaFiscal {
protected:
    void SetUp() override
    {
        BaseNotaFiscal::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the inserts below would still run on a fixture that is not ready.
        if (HasFatalFailure())
            return;
        Pedido(1, 200);
        // Status 4 is the invoiced state the tests start from; a cancellation that reopens the
        // order brings it to 2.
        Executar(QStringLiteral("update PEDIDO set STATUS = 4 where ID = 1"));
        Nota(10, 1);
        Executar(QStringLiteral("insert into CONTA (ID, FK_PEDIDO, FK_NOTA_FISCAL, TOTAL_PAGO) values (50, 1, 10, 0)"));
        Executar(QStringLiteral("insert into CONTA_PARCELA (ID, FK_CONTA, STATUS) values (51, 50, 0)"));
    }
    // Adds an invoice with two items and one import tax row. The keys derive from pId, so invoice
    // 10 gets items 1001 and 1002 and tax row 10, and several invoices can stand side by side. A
    // pPedido of 0 is stored as null, for an invoice without an order.
    void Nota(int pId, int pPedido, int pStatus = 1, int pModelo = 24)
    {
        Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, FK_PEDIDO, STATUS, "
                                "CALCULO_TIPO, MODELO_DOC_FISCAL, NFE_FORMA_EMISSAO, TOTAL_NOTA, TOTAL_PRODUTO, "
                                "TOTAL_ICMS_VALOR, TOTAL_SUBS_TRIB_RET_ANT_VALOR) "
                                "values (%1, 21, 31, 1, %2, %3, 1, %4, 0, 200, 200, 18, 3)")
                     .arg(pId)
                     .arg(pPedido == 0 ? QStringLiteral("null") : QString::number(pPedido))
                     .arg(pStatus)
                     .arg(pModelo));
        for (int s = 1; s <= 2; ++s)
            Executar(QStringLiteral("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, FK_PRODUTO, SEQUENCIA, QUANTIDADE, "
                                    "VALOR_UNITARIO) values (%1, %2, 101, %3, 1, 100)")
                         .arg(pId * 100 + s)
                         .arg(pId)
                         .arg(s));
        Executar(QStringLiteral("insert into NOTA_FISCAL_OUTRO_IMPOSTO (ID, FK_NOTA_FISCAL, IMPORTACAO_IMPOSTO, SISCOMEX, "
                                "PIS_PASEP, COFINS) values (%1, %1, 5, 6, 7, 8)")
                     .arg(pId));
    }
    // Cancels invoice pNota; the error text, or empty.
    QString Cancelar(int pNota, bool pGoverno = true, const std::function<void(TOtr_NotaFiscalCancelar &)> &pAjuste = {})
    {
        std::unique_ptr<TOtr_NotaFiscalCancelar> c(TBase::Create<TOtr_NotaFiscalCancelar>(nullptr));
        c->SetNotaFiscalID(pNota);
        c->SetJustificativa(QStringLiteral("CLIENTE DESISTIU DA COMPRA"));
        if (pAjuste)
            pAjuste(*c);
        try {
            c->Execute(pGoverno, true);
            return QString();
        } catch (const std::exception &e) {
            return QString::fromUtf8(e.what());
        }
    }
    int Status(int pNota) { return Inteiro(QStringLiteral("select STATUS from NOTA_FISCAL where ID = %1").arg(pNota)); }
    int Itens(int pNota)
    {
        return Inteiro(QStringLiteral("select count(*) from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = %1").arg(pNota));
    }
    int StatusPedido() { return Inteiro(QStringLiteral("select STATUS from PEDIDO where ID = 1")); }
    // Counts over all orders, so a test with two cancellations expects the sum of both.
    int Logs() { return Inteiro(QStringLiteral("select count(*) from PEDIDO_STATUS_LOG where TIPO = 4 and STATUS = 2")); }
    int Contas() { return Inteiro(QStringLiteral("select count(*) from CONTA where FK_NOTA_FISCAL = 10")); }
};

TEST_F(NotaFiscalCancelar, CancelaNotaImpressaEReabreOPedido)
{
    EXPECT_EQ(Cancelar(10), QString());
    EXPECT_EQ(Status(10), 2);
    EXPECT_EQ(Itens(10), 0);
    EXPECT_EQ(Valor(QStringLiteral("select CANCELAMENTO_JUSTIFICATIVA from NOTA_FISCAL where ID = 10")).AsString(),
              QStringLiteral("CLIENTE DESISTIU DA COMPRA"));
    EXPECT_EQ(Inteiro(QStringLiteral("select CANCELAMENTO_TIPO from NOTA_FISCAL where ID = 10")), 0);
    // The fixture starts these at 200, 200, 18 and 3, so the sum falls from 421 to 0 only if the
    // cancellation clears them. The import taxes below start at 5 + 6 + 7 + 8 = 26.
    EXPECT_EQ(Real(QStringLiteral("select TOTAL_NOTA + TOTAL_PRODUTO + TOTAL_ICMS_VALOR + TOTAL_SUBS_TRIB_RET_ANT_VALOR "
                                  "from NOTA_FISCAL where ID = 10")),
              0.0);
    EXPECT_EQ(Real(QStringLiteral("select IMPORTACAO_IMPOSTO + SISCOMEX + PIS_PASEP + COFINS from NOTA_FISCAL_OUTRO_IMPOSTO "
                                  "where FK_NOTA_FISCAL = 10")),
              0.0);
    EXPECT_EQ(StatusPedido(), 2);
    EXPECT_EQ(Logs(), 1);
    // Without ApagarConta the open receivable stays, still pointing at the invoice.
    EXPECT_EQ(Contas(), 1);
    // Once cancelled, a second run changes nothing.
    EXPECT_EQ(Cancelar(10), QString());
    EXPECT_EQ(Logs(), 1);
}

TEST_F(NotaFiscalCancelar, SegundaNotaImpressaDoPedidoEQueReabreOPedido)
{
    // Invoices 10 and 11 now belong to order 1. Cancelling 10 leaves 11 printed, so the order must
    // stay at 4, and only cancelling 11 takes it to 2. Two log rows are expected even though the
    // order's status changes once.
    Nota(11, 1);
    EXPECT_EQ(Cancelar(10), QString());
    EXPECT_EQ(StatusPedido(), 4);
    EXPECT_EQ(Cancelar(11), QString());
    EXPECT_EQ(StatusPedido(), 2);
    EXPECT_EQ(Logs(), 2);
}

TEST_F(NotaFiscalCancelar, ApagarContaRemoveAContaEmAberto)
{
    EXPECT_EQ(Cancelar(10, true, [](TOtr_NotaFiscalCancelar &c) { c.SetApagarConta(true); }), QString());
    EXPECT_EQ(Contas(), 0);
    EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from CONTA_PARCELA")), 0);
}

TEST_F(NotaFiscalCancelar, SubstituicaoLigaANotaSubstituta)
{
    // The substitute has no order, so invoice 10 is still the only one of order 1.
    Nota(12, 0, 1, 33);
    EXPECT_EQ(Cancelar(10, true,
                       [](TOtr_NotaFiscalCancelar &c) {
                           c.SetCancelamentoTipo(NFCancTp_Substituicao);
                           c.SetNotaFiscalRefID(12);
                       }),
              QString());
    // The list covers the whole table, so a second link row would also show up here and fail the
    // comparison.
    EXPECT_EQ(Valor(QStringLiteral("select list(FK_NOTA_FISCAL_ORIGEM || '>' || FK_NOTA_FISCAL_DESTINO) from "
                                   "NOTA_FISCAL_LOTE"))
                  .AsString(),
              QStringLiteral("10>12"));
    EXPECT_EQ(Inteiro(QStringLiteral("select CANCELAMENTO_TIPO from NOTA_FISCAL where ID = 10")), 1);
}

// Each refusal leaves the invoice, its items, the order, the receivable and the log as they were.
struct CasoRecusa {
    const char *nome;
    // SQL run before the cancellation, with statements separated by a semicolon and one space, or
    // null when the fixture's state is enough. The updates have no where clause and so reach every
    // row of their table.
    const char *preparo;
    // Compared as a part of the error text, so the real message may carry more around it.
    const char *mensagem;
    // Asks for cancellation by substitution without ever naming a substitute, which is what that
    // case must be refused for.
    bool substituicao;
};
// In the fourth case invoice 5 has a stored document while the later invoice 10 has none, and the
// refusal is expected because of that. The fifth gives invoice 10 itself a stored document, which
// blocks a cancellation in the database alone while pGoverno is true.
const CasoRecusa kRecusas[] = {
    {"contingencia_nao_transmitida", "update NOTA_FISCAL set NFE_FORMA_EMISSAO = 1, NFE_FORMA_EMISSAO_STATUS = 1",
     "Não é possivel cancelar NF-E Contingencia, ainda não enviadas ao governo!", false},
    {"substituicao_sem_substituta", nullptr,
     "É necessário inserir a nota substituita para o cancelamento por substituição!", true},
    {"conta_paga_em_parte", "update CONTA set TOTAL_PAGO = 10.00",
     "Só contas em aberto podem ser canceladas, pelo cancelamento de Nfe", false},
    {"nfe_impressa_que_pode_gerar_nfe", "insert into NOTA_FISCAL (ID, FK_EMPRESA, STATUS, MODELO_DOC_FISCAL) values "
                                        "(5, 21, 1, 24); insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, XML_TIPO) values (1, 5, 0)",
     "Não é possivel cancelar notas fiscais com status impresso, que podem gerar NFE!", false},
    {"nfe_autorizada", "insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, XML_TIPO) values (1, 10, 0)",
     "o cancelamento do documento autorizado precisa ser enviado à SEFAZ", false},
};

class CancelamentoRecusado : public NotaFiscalCancelar, public testing::WithParamInterface<CasoRecusa> {};

TEST_P(CancelamentoRecusado, NadaMuda)
{
    if (GetParam().preparo)
        for (const QString &c : QString::fromUtf8(GetParam().preparo).split(QStringLiteral("; ")))
            Executar(c);
    const QString e = Cancelar(10, true, [](TOtr_NotaFiscalCancelar &c) {
        if (GetParam().substituicao)
            c.SetCancelamentoTipo(NFCancTp_Substituicao);
        // Removal of the receivable is asked for in each case, so the count of 1 below shows that
        // a refusal comes without deleting it.
        c.SetApagarConta(true);
    });
    EXPECT_TRUE(e.contains(QString::fromUtf8(GetParam().mensagem))) << e.toStdString();
    EXPECT_EQ(Status(10), 1);
    EXPECT_EQ(Itens(10), 2);
    EXPECT_EQ(StatusPedido(), 4);
    EXPECT_EQ(Contas(), 1);
    EXPECT_EQ(Logs(), 0);
    EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from NOTA_FISCAL_LOTE")), 0);
}
// The names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores and needs each one to be unique.
INSTANTIATE_TEST_SUITE_P(Casos, CancelamentoRecusado, testing::ValuesIn(kRecusas),
                         [](const auto &info) { return std::string(info.param.nome); });

// What the tax authority already cancelled, and invoices that never reach it, go in the database alone.
TEST_F(NotaFiscalCancelar, SemEnvioAoGovernoCancelaSoNoBanco)
{
    // The same row makes the nfe_autorizada case fail; here pGoverno is false, and the
    // cancellation must go through.
    Executar(QStringLiteral("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, XML_TIPO) values (1, 10, 0)"));
    EXPECT_EQ(Cancelar(10, false), QString());
    EXPECT_EQ(Status(10), 2);
    // A printed paper invoice older than the first stored document, and a coupon with a paid receivable.
    Nota(3, 0);
    // Invoices 10 and 4 now have stored documents, so the first is that of 4. Invoice 3 lies
    // before it and can be cancelled with pGoverno true, unlike invoice 10 after invoice 5 in
    // kRecusas.
    Executar(QStringLiteral("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, XML_TIPO) values (2, 4, 0)"));
    Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, STATUS, MODELO_DOC_FISCAL) values (4, 21, 2, 24)"));
    EXPECT_EQ(Cancelar(3), QString());
    EXPECT_EQ(Status(3), 2);
    Nota(20, 0, 1, 26);
    // A receivable with 10 already paid stops the cancellation of invoice 10, of model 24. For
    // this model 26 invoice the cancellation must succeed and leave the receivable in place,
    // though its removal is asked for.
    Executar(QStringLiteral("insert into CONTA (ID, FK_NOTA_FISCAL, TOTAL_PAGO) values (60, 20, 10)"));
    EXPECT_EQ(Cancelar(20, true, [](TOtr_NotaFiscalCancelar &c) { c.SetApagarConta(true); }), QString());
    EXPECT_EQ(Status(20), 2);
    EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from CONTA where ID = 60")), 1);
}

TEST_F(NotaFiscalCancelar, SoNotaImpressaECancelada)
{
    // Status 0 is not yet printed: the call ends without an error, and both the status and the two
    // items remain.
    Nota(30, 0, 0);
    EXPECT_EQ(Cancelar(30), QString());
    EXPECT_EQ(Status(30), 0);
    EXPECT_EQ(Itens(30), 2);
    // No such invoice: the status cannot be read, and nothing is written.
    EXPECT_FALSE(Cancelar(999).isEmpty());
    // No invoice has been set or read on this new object, so asking for a field must throw instead
    // of giving an empty value.
    std::unique_ptr<TOtr_NotaFiscalCancelar> c(TBase::Create<TOtr_NotaFiscalCancelar>(nullptr));
    EXPECT_THROW(c->Campo(QStringLiteral("ID")), TExceptionErroInterno);
}

// Inside a caller's transaction the caller's rollback takes the cancellation with it.
TEST_F(NotaFiscalCancelar, NaTransacaoDoChamadorORollbackDesfazTudo)
{
    std::unique_ptr<TAbsTransaction> t(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    t->StartTransaction();
    {
        std::unique_ptr<TOtr_NotaFiscalCancelar> c(TBase::Create<TOtr_NotaFiscalCancelar>(t.get()));
        c->SetNotaFiscalID(10);
        c->Execute(true, true);
    }
    t->Rollback();
    EXPECT_EQ(Status(10), 1);
    EXPECT_EQ(Itens(10), 2);
    EXPECT_EQ(Logs(), 0);
}

}  // namespace
