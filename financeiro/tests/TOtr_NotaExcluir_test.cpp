/*
 * Deletes an invoice through TOtr_NotaExcluir, with or without its accounts and its order, and
 * checks which related rows survive. SetUp builds one linked set of order, invoice, accounts,
 * cheque and cash item and loads the invoice into FNota, which Execute receives. Estado condenses
 * the database into seven counts, so a case can state its result in one line. Further tests
 * provoke refusals, which must leave the rows unchanged, and run TOtr_ExcluiCaixaItem directly for
 * an order with two cheques.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BaseFinanceiro.h"
#include "testkit/tela/BaseTela.h"
#include "financeiro/TOtr_ExcluiCaixaItem.h"
#include "financeiro/TOtr_NotaExcluir.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "uT_TipoComumException.h"
#include "Auxiliares.h"

namespace {

// Invoice 900 issued by others for order 7 (billed): account 1 of the invoice and
// account 2 of the order, one open instalment each; the order was paid with
// cheque 10 (movement 5, still held) and has a cash item.
class NotaExcluir : public BaseFinanceiro {
protected:
    void SetUp() override
    {
        BaseFinanceiro::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // checked here before any SQL is run.
        if (HasFatalFailure())
            return;
        // The rows are inserted parents first, as the later ones refer to the IDs of the earlier
        // ones.
        for (const char *sql : {
                 "insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_TIPO_PEDIDO, FK_CADASTRO, STATUS) values (7, '7', 21, 1, 31, 4)",
                 "insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, FK_PEDIDO, STATUS, MODELO_DOC_FISCAL, "
                 "CALCULO_TIPO, EMISSAO_TIPO, NRO_NOTA) values (900, 21, 31, 1, 7, 1, 24, 1, 1, 123)",
                 "insert into CONTA (ID, FK_EMPRESA, FK_CADASTRO, ORIGEM, DOCUMENTO, FK_NOTA_FISCAL) values (1, 21, 31, 0, 'NT:123', 900)",
                 "insert into CONTA (ID, FK_EMPRESA, FK_CADASTRO, ORIGEM, DOCUMENTO, FK_PEDIDO) values (2, 21, 31, 0, 'PED:7', 7)",
                 "insert into CONTA_PARCELA (ID, FK_CONTA, DOCUMENTO, DATA_VENCIMENTO, VALOR_PARCELA, STATUS) "
                 "values (11, 1, 'NT:123 1/1', '2030-01-01', 100, 0)",
                 "insert into CONTA_PARCELA (ID, FK_CONTA, DOCUMENTO, DATA_VENCIMENTO, VALOR_PARCELA, STATUS) "
                 "values (21, 2, 'PED:7 1/1', '2030-01-01', 100, 0)",
                 "insert into FINANCEIRO (ID, FK_PEDIDO) values (5, 7)",
                 "insert into CHEQUE (ID, NRO_CHEQUE) values (10, 100)",
                 "insert into CHEQUE_STATUS (ID, FK_CHEQUE, STATUS, DATA_HORA) values (1, 10, 0, '2024-01-01 10:00')",
                 "insert into FINANCEIRO_CHEQUE (ID, FK_FINANCEIRO, FK_CHEQUE, STATUS) values (1, 5, 10, 0)",
                 "insert into CAIXA_ITEM (ID, FK_PEDIDO) values (1, 7)",
             })
            Executar(S(sql));
        FNota.reset(TBase::Create<TMov_NotaFiscal>(nullptr));
        FNota->LoadFromDBChildrens({Variant(900)});
        ASSERT_FALSE(FNota->DtSet()->IsEmpty());
    }
    void TearDown() override
    {
        // The invoice was loaded from the fixture's database, so it is released before the base
        // tears that down.
        FNota.reset();
        BaseFinanceiro::TearDown();
    }
    int Contar(const char *pSQL) { return Valor(S(pSQL)).AsInteger(); }
    // Invoices, invoice accounts, order accounts, accounts without an order, orders, cheques, cash items.
    QString Estado()
    {
        // Before any deletion this reads "1 1 1 0 1 1 1". The fourth count tells an order account
        // that was kept but unlinked from one that was deleted, which the third count alone cannot
        // do.
        return QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
            .arg(Contar("select count(*) from NOTA_FISCAL"))
            .arg(Contar("select count(*) from CONTA where FK_NOTA_FISCAL = 900"))
            .arg(Contar("select count(*) from CONTA where FK_PEDIDO = 7"))
            .arg(Contar("select count(*) from CONTA where ID = 2 and FK_PEDIDO is null"))
            .arg(Contar("select count(*) from PEDIDO"))
            .arg(Contar("select count(*) from CHEQUE"))
            .arg(Contar("select count(*) from CAIXA_ITEM"));
    }
    std::unique_ptr<TMov_NotaFiscal> FNota;
};

struct CasoExcluir {
    const char *nome;
    bool conta, pedido;
    const char *estado;  // as Estado() reads it afterwards
};

// The flags are accounts first, then order. Deleting the accounts also removes the cheque and the
// cash item, as in "0 0 0 0 1 0 0". Deleting only the order keeps them and leaves account 2
// without an order, hence the 1 in fourth place of "0 1 0 1 0 1 1".
const CasoExcluir kCasos[] = {
    {"so_a_nota", false, false, "0 1 1 0 1 1 1"},
    {"com_as_contas", true, false, "0 0 0 0 1 0 0"},
    {"com_o_pedido_desvincula_as_contas", false, true, "0 1 0 1 0 1 1"},
    {"com_contas_e_pedido", true, true, "0 0 0 0 0 0 0"},
};

class NotaExcluirCasos : public NotaExcluir, public testing::WithParamInterface<CasoExcluir> {};

TEST_P(NotaExcluirCasos, ApagaOQueFoiPedido)
{
    const CasoExcluir &c = GetParam();
    // Execute takes the order flag before the account flag, the reverse of the order in
    // CasoExcluir. Both are bool, so the compiler would not notice a swap.
    TOtr_NotaExcluir(nullptr).Execute(c.pedido, c.conta, FNota.get());
    EXPECT_EQ(Estado(), QLatin1String(c.estado));
    // The status can only be read while the order still exists; SetUp gave it 4.
    if (!c.pedido)
        EXPECT_EQ(Contar("select STATUS from PEDIDO where ID = 7"), 2) << "the order goes back to settled";
}

INSTANTIATE_TEST_SUITE_P(Escolhas, NotaExcluirCasos, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// A refusal in the middle leaves every row as it was, the invoice included: the
// whole deletion is one transaction.
struct CasoRecusa {
    const char *nome;
    // This statement runs after SetUp has loaded the invoice, so the change is in the database and
    // not in FNota.
    const char *antes;
    bool conta, pedido;
    const char *erro;
};

// Each case adds one obstacle to otherwise deletable data. The cheque gets a later status 3, which
// replaces the 0 under which it was still held. In the last case instalment 21 keeps status 0, and
// its row in CONTA_PARCELA_FINANCEIRO alone is enough for the refusal.
const CasoRecusa kRecusas[] = {
    {"parcela_paga_do_pedido", "update CONTA_PARCELA set STATUS = 1 where ID = 21", false, true,
     "Não é possível excluir!\rPois possui duplicatas(contas) pagas ou parcialmente pagas."},
    // The invoice's own receivable goes with "Excluir Conta": a receipt on it is never deleted.
    {"parcela_paga_da_nota_com_as_contas", "update CONTA_PARCELA set STATUS = 1, VALOR_PAGO = 40 where ID = 11", true,
     false, "Não é possível excluir!\rPois possui duplicatas(contas) pagas ou parcialmente pagas."},
    {"cheque_depositado",
     "insert into CHEQUE_STATUS (ID, FK_CHEQUE, STATUS, DATA_HORA) values (2, 10, 3, '2024-02-01 10:00')", true, false,
     "Impossível Cancelar pois o cheque para este pagamento não está mais na empresa,\rou não pertence somente a este "
     "pagamento"},
    {"parcela_baixada_no_financeiro", "insert into CONTA_PARCELA_FINANCEIRO (ID, FK_CONTA_PARCELA) values (1, 21)", true,
     false, "O Pagamento não pode ser alterado, pois a conta referente ao pagamento ja foi baixada."},
};

class NotaExcluirRecusas : public NotaExcluir, public testing::WithParamInterface<CasoRecusa> {};

TEST_P(NotaExcluirRecusas, NaoMudaNenhumaLinha)
{
    const CasoRecusa &c = GetParam();
    Executar(S(c.antes));
    // The snapshot is taken after the obstacle is in place, so that only the effect of Execute is
    // compared.
    const QString lAntes = Estado();
    EXPECT_EQ(Mensagem([&] { TOtr_NotaExcluir(nullptr).Execute(c.pedido, c.conta, FNota.get()); }), S(c.erro));
    EXPECT_EQ(Estado(), lAntes);
    // Instalments are not among the counts of Estado and need a check of their own.
    EXPECT_EQ(Contar("select count(*) from CONTA_PARCELA"), 2);
}

INSTANTIATE_TEST_SUITE_P(Recusas, NotaExcluirRecusas, testing::ValuesIn(kRecusas),
                         [](const auto &info) { return std::string(info.param.nome); });

// Paid instalments of the order do not stop the deletion of the invoice alone.
TEST_F(NotaExcluir, ParcelaPagaNaoImpedeSoANota)
{
    // A paid instalment 21 stops the deletion when the order goes too; here both flags are false
    // and it does not matter.
    Executar(S("update CONTA_PARCELA set STATUS = 2 where ID = 21"));
    TOtr_NotaExcluir(nullptr).Execute(false, false, FNota.get());
    EXPECT_EQ(Estado(), QLatin1String("0 1 1 0 1 1 1"));
}

// Two cheques of one movement go with their links, the movement once after the second.
TEST_F(NotaExcluir, DoisChequesDeUmMovimento)
{
    Executar(S("insert into CHEQUE (ID, NRO_CHEQUE) values (11, 101)"));
    // The second cheque hangs on the same movement 5, so that movement may only go once both links
    // are gone.
    Executar(S("insert into FINANCEIRO_CHEQUE (ID, FK_FINANCEIRO, FK_CHEQUE, STATUS) values (2, 5, 11, 0)"));
    // Movement 6 belongs to the same order but has no cheque. It must be the only ID that list(ID)
    // returns below.
    Executar(S("insert into FINANCEIRO (ID, FK_PEDIDO) values (6, 7)"));
    // Called with the order's ID and without an invoice, so what disappears here is the work of
    // this class alone.
    TOtr_ExcluiCaixaItem().Execute(7);
    EXPECT_EQ(Contar("select count(*) from CHEQUE"), 0);
    EXPECT_EQ(Contar("select count(*) from FINANCEIRO_CHEQUE"), 0);
    // The movement without cheques is not touched.
    EXPECT_EQ(Contar("select list(ID) from FINANCEIRO"), 6);
    EXPECT_EQ(Contar("select count(*) from CONTA where FK_PEDIDO = 7"), 0);
    EXPECT_EQ(Contar("select count(*) from CAIXA_ITEM"), 0);
}

}  // namespace
