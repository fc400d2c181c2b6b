/*
 * Runs the instalment and movement queries over one small invoice and compares rows, order and
 * displayed text. The fixture links order 8, invoice 5, account 1, its two instalments and
 * movement 70, so a search can start from any end of that chain. Each test sets public filter
 * members, opens the query, reads its dataset and closes it before changing the filters.
 */
#include <gtest/gtest.h>

#include "BaseFinanceiro.h"
#include "TAbsMemDataSet.h"
#include "financeiro/TCns_ContaParcela.h"
#include "Auxiliares.h"

namespace {

// Invoice 5 of order 8 ("5678", invoice number 1234) with an account of two
// instalments, the first partly paid by movement 70.
class ConsultasFinanceiras : public BaseFinanceiro {
protected:
    void SetUp() override
    {
        BaseFinanceiro::SetUp();
        if (HasFatalFailure())
            return;
        // Rows go in parents first, since later ones refer to earlier ids. Instalment 11 is
        // inserted before 10 although it falls due later, so insertion order cannot pass for
        // due-date order.
        for (const char *s :
             {"insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_TIPO_PEDIDO, FK_CADASTRO, STATUS) values (8, '5678', 21, 1, 31, 2)",
              "insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, FK_PEDIDO, NRO_NOTA) values (5, 21, 31, 1, 8, 1234)",
              "insert into CONTA (ID, FK_EMPRESA, FK_CADASTRO, ORIGEM, DOCUMENTO, FK_NOTA_FISCAL, FK_PEDIDO) "
              "values (1, 21, 31, 1, 'NT:1234', 5, 8)",
              "insert into CONTA_PARCELA (ID, FK_CONTA, FK_CONTA_CORRENTE, DOCUMENTO, DATA_VENCIMENTO, VALOR_PARCELA, "
              "VALOR_PAGO, TAXA_FINANCEIRA, STATUS) values (11, 1, 1, 'NT:1234 2/2', '2024-02-10', 100, 0, 3, 0)",
              "insert into CONTA_PARCELA (ID, FK_CONTA, FK_CONTA_CORRENTE, DOCUMENTO, DATA_VENCIMENTO, VALOR_PARCELA, "
              "VALOR_PAGO, STATUS) values (10, 1, 1, 'NT:1234 1/2', '2024-01-10', 100, 40, 1)",
              "insert into TIPO_PAGAMENTO (ID, DESCRICAO, TIPO) values (1, 'DINHEIRO', 0)",
              "insert into OPERACAO (ID, DESCRICAO) values (1, 'RECEBIMENTO')",
              "insert into FINANCEIRO (ID, VALOR, DATA_PAGAMENTO, ORIGEM, TIPO_MOVIMENTO, FK_OPERACAO, FK_CONTA_CORRENTE, "
              "FK_TIPO_PAGAMENTO) values (70, 40, '2024-01-12', 1, 0, 1, 1, 1)",
              "insert into CONTA_PARCELA_FINANCEIRO (ID, FK_CONTA_PARCELA, FK_FINANCEIRO, VALOR) values (1, 10, 70, 40)"})
            Executar(S(s));
    }
    // Reads Text() rather than the raw value, which is why callers compare status words and
    // amounts such as "60,00". The loop leaves the cursor at the end of the dataset.
    QStringList Coluna(TBasePesquisa *c, const char *pCampo)
    {
        QStringList r;
        for (c->DtSet()->First(); !c->DtSet()->Eof(); c->DtSet()->Next())
            r << c->DtSet()->FieldByName(S(pCampo))->Text();
        return r;
    }
};

TEST_F(ConsultasFinanceiras, ParcelasDaNotaPorVencimentoComSaldo)
{
    std::unique_ptr<TCns_ContaParcela> c(TBase::Create<TCns_ContaParcela>(nullptr));
    c->NotaId = 5;
    c->Abrir();
    EXPECT_EQ(Coluna(c.get(), "DOCUMENTO"), (QStringList{S("NT:1234 1/2"), S("NT:1234 2/2")}));
    EXPECT_EQ(Coluna(c.get(), "STATUS"), (QStringList{S("Parcialmente Baixada"), S("Aberta")}));
    // The fee is taken off, the account being a payable or not.
    EXPECT_EQ(Coluna(c.get(), "SALDO"), (QStringList{S("60,00"), S("97,00")}));
    // False while the partly paid instalment 10 is among the rows. With Status 0 only instalment
    // 11 remains, and the answer turns true.
    EXPECT_FALSE(c->ParcelaEmAberto());
    c->Fechar();
    c->Status = 0;
    c->Abrir();
    EXPECT_EQ(c->DtSet()->RecordCount(), 1);
    EXPECT_TRUE(c->ParcelaEmAberto());
}

TEST_F(ConsultasFinanceiras, MovimentosPeloNumeroDoPedidoEDaNota)
{
    std::unique_ptr<TCns_Financeiro> c(TBase::Create<TCns_Financeiro>(nullptr));
    const struct {
        const char *pedido;
        qint32 nota, parcela;
        int linhas;
    } kCasos[] = {{"5678", 0, 0, 1}, {"9999", 0, 0, 0}, {"", 1234, 0, 1}, {"", 4321, 0, 0}, {"", 0, 11, 0}, {"", 0, 0, 1}};
    for (const auto &k : kCasos) {
        // The same query object serves every case, so all three filters are assigned again; a
        // value left from the previous case would narrow the next one.
        c->NroPedido = S(k.pedido);
        c->NotaNro = k.nota;
        c->Conta_Parcela = k.parcela;
        c->Abrir();
        EXPECT_EQ(c->DtSet()->RecordCount(), k.linhas) << k.pedido << " " << k.nota << " " << k.parcela;
        if (k.linhas == 1) {
            // ORIGEM 1 on a movement reads "Contas a Receber", whereas a new receivable account
            // carries ORIGEM 0. The two columns do not share one coding.
            EXPECT_EQ(c->DtSet()->FieldByName(S("ORIGEM"))->Text(), S("Contas a Receber"));
            EXPECT_EQ(c->DtSet()->FieldByName(S("DOCUMENTO"))->AsString(), S("NT:1234 1/2"));
        }
        c->Fechar();
    }
}

}  // namespace
