/*
 * Covers an account and its instalments from creation to cancellation: defaults, computed totals,
 * validation, saving, and the moves into and out of the cancelled table. NovaConta prepares an
 * account, TOtr_ContaParcelaGerar fills its instalments, Gravar posts in memory and SendToDB
 * writes, after which SQL queries check the stored rows. Posted instalment changes also feed the
 * account's totals. Several tests continue with the objects that GerarESalvar leaves behind, so
 * they depend on its having run first.
 */
#include <gtest/gtest.h>

#include "BaseFinanceiro.h"
#include "financeiro/TOtr_ContaParcelaGerar.h"
#include "uT_TipoComumException.h"
#include "Auxiliares.h"

namespace {

// Only validation failures become text; anything else escapes and fails the test.
QString Erro(const std::function<void()> &f)
{
    try {
        f();
    } catch (const TExceptionValidacao &e) {
        return e.Message();
    }
    return QString();
}

class Conta : public BaseFinanceiro {
protected:
    // Generates the 30/60/90 instalments and saves the account with them.
    qint32 GerarESalvar(double pTotal = 100)
    {
        NovaConta(1, EncodeDate(2024, 1, 31), pTotal);
        TOtr_ContaParcelaGerar g;
        // The generator needs both its target instalments and the current account before
        // GeraParcelas is called.
        g.SetMov_ContaParcela(FParcelas);
        g.SetContaCorrente(1);
        g.GeraParcelas();
        // Posting comes first and writing second; the returned id is then valid for queries on the
        // stored account.
        FConta->Gravar();
        FConta->SendToDB();
        return FConta->Campo(S("ID"))->AsInteger();
    }
};

TEST_F(Conta, NovaReceberEPagarDiferemSoNaOrigem)
{
    // lPagar doubles as the expected ORIGEM: 0 for a receivable, 1 for a payable.
    for (int lPagar = 0; lPagar < 2; ++lPagar) {
        // The two branches yield pointers to different classes, so one is cast to the common base
        // to give the conditional a single type.
        std::unique_ptr<TMov_Conta> c(lPagar ? static_cast<TMov_Conta *>(TBase::Create<TMov_ContaPagar>(nullptr))
                                             : TBase::Create<TMov_ContaReceber>(nullptr));
        c->Incluir();
        EXPECT_EQ(c->Campo(S("ORIGEM"))->AsInteger(), lPagar);
        EXPECT_EQ(c->Campo(S("TIPO_OPERACAO"))->AsInteger(), 0);
        EXPECT_EQ(c->Campo(S("TIPO_OPERACAO"))->Text(), S("Operação Direta"));
        EXPECT_TRUE(c->Campo(S("FK_PEDIDO"))->IsNull());
        EXPECT_EQ(c->Campo(S("TOTAL_PAGO"))->AsFloat(), 0);
        EXPECT_GT(c->Campo(S("DATA_EMISSAO"))->AsDateTime(), EncodeDate(2020, 1, 1));
    }
}

TEST_F(Conta, TaxaDescontaNaReceberESomaNaPagar)
{
    const struct {
        bool pagar;
        double total, saldo;
    } kCasos[] = {{false, 90, 50}, {true, 110, 70}};
    for (const auto &k : kCasos) {
        std::unique_ptr<TMov_Conta> c(k.pagar ? static_cast<TMov_Conta *>(TBase::Create<TMov_ContaPagar>(nullptr))
                                              : TBase::Create<TMov_ContaReceber>(nullptr));
        c->Incluir();
        c->Campo(S("TOTAL_NOMINAL"))->SetAsFloat(100);
        c->Campo(S("TOTAL_TAXA_FINANCEIRA"))->SetAsFloat(10);
        EXPECT_DOUBLE_EQ(c->Campo(S("VALOR_TOTAL"))->AsFloat(), k.total);
        // The payment is set after the total has been checked, so the balance has to be
        // recalculated from this change alone.
        c->Campo(S("TOTAL_PAGO"))->SetAsFloat(40);
        EXPECT_DOUBLE_EQ(c->Campo(S("SALDO"))->AsFloat(), k.saldo);
    }
}

TEST_F(Conta, GravarRecusaOQueFalta)
{
    const struct {
        const char *campo;
        const char *mensagem;
    } kCasos[] = {{"FK_CADASTRO", "Cliente/Fornecedor não pode estar em Branco !"},
                  {"FK_FATURA_PRAZO", "O prazo de pagamento não pode estar em Branco !"},
                  {"TOTAL_NOMINAL", "O Valor do titulo não pode ser menor ou igual a Zero"},
                  {"DOCUMENTO", "O Documento não pode estar em Branco "}};
    for (const auto &k : kCasos) {
        // A fresh account for each case keeps a single field missing, so the message can come only
        // from that field.
        NovaConta(1, EncodeDate(2024, 1, 31), 100);
        // A cleared TOTAL_NOMINAL counts as zero, which is why it meets the "menor ou igual a
        // Zero" message.
        FConta->Campo(S(k.campo))->Clear();
        EXPECT_EQ(Erro([&] { FConta->Gravar(); }), S(k.mensagem)) << k.campo;
    }
    NovaConta(1, EncodeDate(2024, 1, 31), 100);
    // The company is made inactive after the account was prepared, so the refusal shows that its
    // status is looked up when saving.
    Executar(S("update CADASTRO set STATUS = 2 where ID = 21"));
    EXPECT_EQ(Erro([&] { FConta->Gravar(); }), S("Empresa Inativa!"));
}

TEST_F(Conta, ParcelasGravadasComAContaESaemComEla)
{
    const qint32 lId = GerarESalvar();
    // Three instalments must add up to exactly 100 although 100 / 3 does not divide evenly; the
    // first is 33.33, so the other two carry 66.67 between them.
    EXPECT_EQ(Inteiro(S("select count(*) from CONTA_PARCELA where FK_CONTA = %1").arg(lId)), 3);
    EXPECT_DOUBLE_EQ(Real(S("select sum(VALOR_PARCELA) from CONTA_PARCELA where FK_CONTA = %1").arg(lId)), 100);
    EXPECT_DOUBLE_EQ(Real(S("select SALDO from CONTA where ID = %1").arg(lId)), 100);
    // Reloaded, the instalments show their balance and status text.
    std::unique_ptr<TMov_ContaReceber> c(TBase::Create<TMov_ContaReceber>(nullptr));
    // Created under the account before the load, otherwise LoadFromDBChildrens would have no
    // instalment object to fill.
    auto *p = TBase::Create<TMov_ContaParcela>(c.get());
    c->LoadFromDBChildrens({Variant(lId)});
    ASSERT_EQ(p->DtSet()->RecordCount(), 3);
    p->DtSet()->First();
    EXPECT_DOUBLE_EQ(p->Campo(S("SALDO"))->AsFloat(), 33.33);
    EXPECT_EQ(p->Campo(S("STATUS"))->Text(), S("Aberta"));
    EXPECT_EQ(p->Campo(S("STATUS_BOLETO"))->AsString(), S("Não Gerado"));
    EXPECT_EQ(p->Campo(S("LKP_CONTA_CORRENTE"))->AsString(), S("BANCO UM"));
    // Drops the loaded objects before the row is deleted; p was created under c and is not used
    // after this.
    c.reset();
    // An account deleted by any road takes its instalments along.
    Executar(S("delete from CONTA where ID = %1").arg(lId));
    // The delete was plain SQL, outside the account classes, so the instalments can only have gone
    // through a rule in the database itself.
    EXPECT_EQ(Inteiro(S("select count(*) from CONTA_PARCELA where FK_CONTA = %1").arg(lId)), 0);
}

// An order without a term gets the term of its new account (a comparison with null
// would have matched no order).
TEST_F(Conta, ContaNovaPassaOPrazoAoPedidoSemPrazo)
{
    // FK_FATURA_PRAZO is left out and therefore null, the state in which the order should take
    // over the account's term.
    Executar(S("insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_TIPO_PEDIDO, FK_CADASTRO, STATUS) "
               "values (8, '8', 21, 1, 31, 2)"));
    NovaConta(1, EncodeDate(2024, 1, 31), 100);
    // The link must be set before the account is saved, as saving is what passes the term to the
    // order.
    FConta->Campo(S("FK_PEDIDO"))->SetAsInteger(8);
    TOtr_ContaParcelaGerar g;
    g.SetMov_ContaParcela(FParcelas);
    g.SetContaCorrente(1);
    g.GeraParcelas();
    FConta->Gravar();
    FConta->SendToDB();
    EXPECT_EQ(Inteiro(S("select FK_FATURA_PRAZO from PEDIDO where ID = 8")), 1);
}

TEST_F(Conta, ParcelaPagaNaoMudaValorEDescontoTemTeto)
{
    GerarESalvar();
    FParcelas->DtSet()->First();
    FParcelas->Editar();
    // The ceiling is inclusive: 33.34 on an instalment of 33.33 is refused, while 33.33 itself is
    // accepted.
    EXPECT_EQ(Erro([&] { FParcelas->Campo(S("VALOR_DESCONTO"))->SetAsFloat(33.34); }),
              S("Desconto excede o total da parcela!"));
    EXPECT_EQ(Erro([&] { FParcelas->Campo(S("VALOR_DESCONTO"))->SetAsFloat(33.33); }), QString());
    FParcelas->Campo(S("VALOR_DESCONTO"))->SetAsFloat(0);
    // A single cent paid is enough to lock the instalment's value.
    FParcelas->Campo(S("VALOR_PAGO"))->SetAsFloat(0.01);
    EXPECT_EQ(Erro([&] { FParcelas->Campo(S("VALOR_PARCELA"))->SetAsFloat(50); }),
              S("Só é possível editar os valores de uma parcela que ainda não foi\rparcialmente/totalmente liquidada!"));
    // The refused 50 does not stay in the field; the old 33.33 is back.
    EXPECT_DOUBLE_EQ(FParcelas->Campo(S("VALOR_PARCELA"))->AsFloat(), 33.33);
    FParcelas->Cancelar();
}

TEST_F(Conta, MultaEJurosDaParcelaSeguemNosTotais)
{
    GerarESalvar();
    FParcelas->DtSet()->First();
    FParcelas->Editar();
    FParcelas->Campo(S("VALOR_MULTA"))->SetAsFloat(5);
    FParcelas->Campo(S("VALOR_JUROS"))->SetAsFloat(3);
    // The account's totals are checked only after the instalment is posted, with no save to the
    // database in between.
    FParcelas->Gravar();
    EXPECT_DOUBLE_EQ(FConta->Campo(S("TOTAL_MULTA"))->AsFloat(), 5);
    // Edited and posted unchanged: the totals stay.
    FParcelas->Editar();
    // Posting again must not add the same 5 and 3 a second time.
    FParcelas->Gravar();
    EXPECT_DOUBLE_EQ(FConta->Campo(S("TOTAL_JUROS"))->AsFloat(), 3);
    // Removing the instalment takes its fine and interest out of the account, bringing both totals
    // back to 0.
    FParcelas->Excluir();
    EXPECT_DOUBLE_EQ(FConta->Campo(S("TOTAL_MULTA"))->AsFloat(), 0);
    EXPECT_DOUBLE_EQ(FConta->Campo(S("TOTAL_JUROS"))->AsFloat(), 0);
}

TEST_F(Conta, CancelamentoPedeJustificativaDeQuinzeEReativacaoDevolve)
{
    const qint32 lId = GerarESalvar();
    FConta->LoadFromDBChildrens({Variant(lId)});
    QString lTexto;
    // Replaces the prompt for the user. It captures lTexto by reference, so each later assignment
    // changes the next answer, and returning true stands for a confirmed prompt.
    FParcelas->OnPedirTexto = [&](const QString &, const QString &, QString &v) {
        v = lTexto;
        return true;
    };
    FParcelas->DtSet()->First();
    // 14 characters, one short of the minimum; the later "cliente desistu" has exactly 15 and
    // passes.
    lTexto = S("cliente desist");
    EXPECT_EQ(Erro([&] { FParcelas->CancelaParcela(); }), S("Justificativa inválida. Necessário ao menos 15 caracteres."));
    EXPECT_EQ(Inteiro(S("select count(*) from CONTA_PARCELA_CANCELADA")), 0);
    lTexto = S("cliente desistu");
    // Kept now because the cancellation removes the row; the cancelled record must still point to
    // this id.
    const int lAntiga = FParcelas->Campo(S("ID"))->AsInteger();
    EXPECT_EQ(Erro([&] { FParcelas->CancelaParcela(); }), QString());
    EXPECT_EQ(Inteiro(S("select count(*) from CONTA_PARCELA where FK_CONTA = %1").arg(lId)), 2);
    // The justification is stored in upper case, whatever case was typed.
    EXPECT_EQ(Valor(S("select JUSTIFICATIVA from CONTA_PARCELA_CANCELADA")).AsString(), S("CLIENTE DESISTU"));
    EXPECT_EQ(Inteiro(S("select FK_CONTA_PARCELA from CONTA_PARCELA_CANCELADA")), lAntiga);

    // Gives the current user a row before the cancelled instalments are loaded, whether or not one
    // already exists.
    Executar(S("update or insert into SYS_USUARIO (ID, NOME) values (%1, 'TESTE FINANCEIRO') matching (ID)")
                 .arg(DadosGerais->UsuarioAtual()->ID));
    std::unique_ptr<TMov_ContaParcela_Cancelada> k(TBase::Create<TMov_ContaParcela_Cancelada>(FConta.get()));
    k->LoadFromDBChildrens({Variant(lId)});
    ASSERT_EQ(k->DtSet()->RecordCount(), 1);
    // Reactivation moves rather than copies: the account is back to three instalments and the
    // cancelled table is empty.
    k->AtivarParcela();
    EXPECT_EQ(Inteiro(S("select count(*) from CONTA_PARCELA where FK_CONTA = %1").arg(lId)), 3);
    EXPECT_EQ(Inteiro(S("select count(*) from CONTA_PARCELA_CANCELADA")), 0);
}

}  // namespace
