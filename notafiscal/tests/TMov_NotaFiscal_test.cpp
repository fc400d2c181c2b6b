/*
 * Follows an invoice through its life: loading, the checks before a post, the save with the totals
 * the database recalculates, and the deletion that reopens its order. Most tests bill an order
 * first and load the resulting invoice by id; others insert rows by SQL or start a new invoice in
 * the entity. Header, items and payments are one tree, saved and deleted through the header. The
 * tests then compare the fields in memory with the tables, because a save must leave both in
 * agreement.
 */
#include <gtest/gtest.h>

#include "BaseNotaFiscal.h"
#include "TAbsDtSet.h"
#include "TPortaMensagem.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/settings/TSysCfgGeral.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "notafiscal/TMov_NotaFiscalPagamento.h"
#include "notafiscal/TOtr_PedidoToNotaFiscal.h"
#include "uT_TipoComumException.h"

namespace {

// Keeps one invoice entity with its item and payment children, created empty so that each test can
// prepare its rows before loading.
class NotaFiscal : public BaseNotaFiscal {
protected:
    void SetUp() override
    {
        BaseNotaFiscal::SetUp();
        if (HasFatalFailure())
            return;
        // Notices are swallowed during a test. The handler is set on the class and would outlive
        // the fixture, so TearDown puts an empty one back.
        TPortaMensagem::SetAvisar([](const QString &) {});
        Novo();
    }
    void TearDown() override
    {
        n.reset();
        TPortaMensagem::SetAvisar({});
        BaseNotaFiscal::TearDown();
    }
    // Attaches the children while the invoice is still unloaded; a later load or insert on n then
    // works with them.
    void Novo()
    {
        n.reset(TBase::Create<TMov_NotaFiscal>(nullptr, FBase.get()));
        i = TBase::Create<TMov_NotaFiscalItem>(n.get());
        p = TBase::Create<TMov_NotaFiscalPagamento>(n.get());
    }
    // Order 10 of three items billed; its invoice id.
    int Faturado()
    {
        // Quantities 1, 2 and 3 at 100 each give 100 + 200 + 300 = 600, the total given to the
        // order.
        Pedido(10, 600);
        Item(10, 1, 1, 100);
        Item(10, 2, 2, 100);
        Item(10, 3, 3, 100);
        std::unique_ptr<TOtr_PedidoToNotaFiscal> c(TBase::Create<TOtr_PedidoToNotaFiscal>(nullptr));
        c->SetPedidoID(10);
        // One order is billed, so the first id is the one wanted; first() needs a list that is not
        // empty.
        const int lId = c->Execute().first();
        // Billing leaves the tax situation to the operator, who gives it before editing.
        Executar(QStringLiteral("update NOTA_FISCAL_ITEM set FK_SITUACAO_TRIB = 1"));
        return lId;
    }
    // Posts and sends the whole tree. Success gives a null QString and a failure gives the
    // exception's text, so a test can compare either with one assertion.
    QString Salvar()
    {
        try {
            n->Gravar();
            n->SendToDB();
            return QString();
        } catch (const std::exception &e) {
            return QString::fromUtf8(e.what());
        }
    }
    TField *N(const char *c) { return n->Campo(QLatin1String(c)); }
    TField *I(const char *c) { return i->Campo(QLatin1String(c)); }

    // Owns the invoice; i and p are plain pointers to its children and are of no use once it is
    // reset.
    std::unique_ptr<TMov_NotaFiscal> n;
    TMov_NotaFiscalItem *i = nullptr;
    TMov_NotaFiscalPagamento *p = nullptr;
};

// Billing turns the order into three items and one payment. The coded header fields are checked
// through Text(), which shows the words for the stored codes.
TEST_F(NotaFiscal, CarregaANotaFaturadaComItensELookups)
{
    const int lId = Faturado();
    n->LoadFromDBChildrens({Variant(lId)});
    EXPECT_EQ(N("LKP_CADASTRO_RAZAO_SOCIAL")->AsString(), QStringLiteral("C1 LOJA SP"));
    EXPECT_EQ(N("LKP_TP_TIPO")->Text(), QStringLiteral("Venda"));
    EXPECT_EQ(N("STATUS")->Text(), QStringLiteral("Aguardando Impressão"));
    EXPECT_EQ(N("MODELO_DOC_FISCAL")->Text(), QStringLiteral("55 - Nota Fiscal Eletrônica"));
    EXPECT_EQ(N("ENTRADA_SAIDA")->Text(), QStringLiteral("Saída"));
    EXPECT_EQ(i->DtSet()->RecordCount(), 3);
    EXPECT_EQ(p->DtSet()->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(N("TOTAL_NOTA")->AsFloat(), 600);
}

// The triggers rewrite the header totals after every item write: the save reads
// them back, so the next save, and a delete, find the row as loaded.
TEST_F(NotaFiscal, SegundaGravacaoDepoisDaPrimeiraNaoAcusaOutraEstacao)
{
    const int lId = Faturado();
    n->LoadFromDBChildrens({Variant(lId)});
    n->Editar();
    i->DtSet()->First();
    i->Editar();
    // The first item goes from quantity 1 to 4, so the products now add up to 400 + 200 + 300 =
    // 900.
    I("QUANTIDADE")->SetAsFloat(4);
    N("OBSERVACAO_3")->SetAsString(QStringLiteral("primeira"));
    N("FK_CFOP")->SetAsInteger(1);
    ASSERT_EQ(Salvar(), QString());
    // Read from the entity without a reload, then from the table: the save itself must have
    // fetched the new total.
    EXPECT_DOUBLE_EQ(N("TOTAL_PRODUTO")->AsFloat(), 900);
    EXPECT_DOUBLE_EQ(Real(QStringLiteral("select TOTAL_PRODUTO from NOTA_FISCAL")), 900);
    // 162 is 18% of 900, so the tax follows the new quantity too.
    EXPECT_DOUBLE_EQ(N("TOTAL_ICMS_VALOR")->AsFloat(), 162);
    n->Editar();
    N("OBSERVACAO_3")->SetAsString(QStringLiteral("segunda"));
    // Gives a column that the triggers rewrite its own value again; the second save must still
    // recognise the row.
    N("TOTAL_PRODUTO")->SetAsFloat(N("TOTAL_PRODUTO")->AsFloat());
    ASSERT_EQ(Salvar(), QString());
    EXPECT_EQ(Valor(QStringLiteral("select OBSERVACAO_3 from NOTA_FISCAL")).AsString(), QStringLiteral("segunda"));
    // Deleting it now takes the items, payments and REDF rows, and reopens the order.
    n->Excluir();
    // Excluir() is followed by the same save as an edit, which carries the deletion to the
    // database.
    ASSERT_EQ(Salvar(), QString());
    for (const char *t : {"NOTA_FISCAL", "NOTA_FISCAL_ITEM", "NOTA_FISCAL_PAGAMENTO", "NOTA_FISCAL_REDF"})
        EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from %1").arg(QLatin1String(t))), 0) << t;
    EXPECT_EQ(Inteiro(QStringLiteral("select STATUS from PEDIDO where ID = 10")), 2);
}

// Deleting the invoice normally puts the order back to status 2. An order at status 3 is left
// alone, so a cancelled order does not come back to life.
TEST_F(NotaFiscal, PedidoCanceladoNaoMudaQuandoANotaSai)
{
    const int lId = Faturado();
    Executar(QStringLiteral("update PEDIDO set STATUS = 3 where ID = 10"));
    n->LoadFromDBChildrens({Variant(lId)});
    n->Excluir();
    ASSERT_EQ(Salvar(), QString());
    EXPECT_EQ(Inteiro(QStringLiteral("select STATUS from PEDIDO where ID = 10")), 3);
}

// The tax procedure is replaced by one that fails on each call. The save must report that failure
// and still keep the header text and the three items, so a caller can't read an error from it as
// "nothing was stored".
TEST_F(NotaFiscal, FalhaDosImpostosGuardaANotaEAvisaComOErroPorUltimo)
{
    // Before anything compiled the procedure: the engine refuses to alter one in use.
    Executar(QStringLiteral("create or alter procedure NOTA_FISCAL_EXECUTE (ID integer) as declare variable X integer; "
                            "begin X = 1 / 0; end"));
    Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, FK_CFOP, STATUS, "
                            "MODELO_DOC_FISCAL, SERIE, EMISSAO_TIPO, CALCULO_TIPO, OPERACAO_FINALIDADE, ENTRADA_SAIDA, "
                            "NOTA_FISCAL_ENDERECO_ENTREGA, DATA_HORA_EMISSAO, DATA_HORA_SAIDA_ENTRADA) values (1, 21, 31, "
                            "1, 1, 0, 24, '1', 0, 0, 0, 'S', 1, current_timestamp, current_timestamp)"));
    // k fills both places marked %1, so each item's id is also its sequence.
    for (int k = 1; k <= 3; ++k)
        Executar(QStringLiteral("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, FK_PRODUTO, SEQUENCIA, TIPO, QUANTIDADE, "
                                "VALOR_UNITARIO) values (%1, 1, 101, %1, 0, 1, 100)")
                     .arg(k));
    n->LoadFromDBChildrens({Variant(1)});
    n->Editar();
    N("OBSERVACAO_3")->SetAsString(QStringLiteral("mantida"));
    const QString lErro = Salvar();
    // Only the opening is fixed text; the database's own message comes after it and is looked for
    // separately, without regard to case.
    EXPECT_TRUE(lErro.startsWith(QStringLiteral("A nota fiscal foi gravada no banco de dados, porem houve um erro ao "
                                                "calcular os impostos de forma automatica.\r\nErro: \r\n")))
        << lErro.toStdString();
    EXPECT_TRUE(lErro.contains(QStringLiteral("divide by zero"), Qt::CaseInsensitive)) << lErro.toStdString();
    EXPECT_EQ(Valor(QStringLiteral("select OBSERVACAO_3 from NOTA_FISCAL")).AsString(), QStringLiteral("mantida"));
    EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from NOTA_FISCAL_ITEM")), 3);
}

struct CasoPagamento {
    const char *nome;
    std::vector<double> valores;
    double troco;
    bool diverge;
};
// The billed total is 600. 199.99 + 199.99 + 200.02 is 600 in cents, though a sum of doubles may
// miss it by a tiny amount, which must not count as a difference. 605 is right with 5 of change,
// because 600 + 5 = 605; 590 is 10 short.
const CasoPagamento kPagamentos[] = {
    {"tres_partes_somam", {200, 200, 200}, 0, false},
    {"centavos_quebrados_somam", {199.99, 199.99, 200.02}, 0, false},
    {"troco_entra_na_conta", {605}, 5, false},
    {"faltam_dez", {590}, 0, true},
};

class PagamentosDaNota : public NotaFiscal, public testing::WithParamInterface<CasoPagamento> {};

TEST_P(PagamentosDaNota, SomaComparadaAoTotalMaisTroco)
{
    const int lId = Faturado();
    // Billing already made a payment; it goes, so that only the amounts of the case are added up.
    Executar(QStringLiteral("delete from NOTA_FISCAL_PAGAMENTO"));
    Executar(QStringLiteral("update NOTA_FISCAL set TOTAL_PAGAMENTO_TROCO = %1").arg(GetParam().troco, 0, 'f', 2));
    int k = 0;
    // Each arg() fills the lowest marker left, so the order is id, invoice, value. Two fixed
    // decimals keep the number in the form SQL expects.
    for (double v : GetParam().valores)
        Executar(QStringLiteral("insert into NOTA_FISCAL_PAGAMENTO (ID, FK_NOTA_FISCAL, TIPO, VALOR, TBAND) values "
                                "(%1, %2, 0, %3, 61)")
                     .arg(++k)
                     .arg(lId)
                     .arg(v, 0, 'f', 2));
    n->LoadFromDBChildrens({Variant(lId)});
    try {
        // The check is called directly, so no other rule of the post can answer first.
        n->ValidarPagamento();
        EXPECT_FALSE(GetParam().diverge);
    } catch (const TExceptionValidacao &e) {
        EXPECT_TRUE(GetParam().diverge);
        EXPECT_EQ(e.Message(), QStringLiteral("O total de pagamentos diverge do valor da nota!"));
    }
}
INSTANTIATE_TEST_SUITE_P(Casos, PagamentosDaNota, testing::ValuesIn(kPagamentos),
                         [](const auto &i) { return std::string(i.param.nome); });

// A new invoice through the entity: the defaults, the checks before the post,
// then the order's status and the REDF register on insert.
TEST_F(NotaFiscal, NovaNotaPadroesChecagensEStatusDoPedido)
{
    Pedido(10, 100);
    n->Incluir();
    EXPECT_EQ(N("FRETE_POR_CONTA")->AsInteger(), 2);
    EXPECT_EQ(N("FRETE_POR_CONTA")->Text(), QStringLiteral("Destinatário (FOB)"));
    EXPECT_EQ(N("INDICACAO_PRESENCA")->Text(), QStringLiteral("9 - Operação Não Presencial, Outros"));
    EXPECT_EQ(N("NFCE_SOMENTE_EMAIL")->AsInteger(), 1);
    EXPECT_FALSE(N("DATA_HORA_EMISSAO")->IsNull());
    N("FK_EMPRESA")->SetAsInteger(21);
    N("FK_CADASTRO")->SetAsInteger(31);
    N("FK_TIPO_PEDIDO")->SetAsInteger(1);
    N("FK_CFOP")->SetAsInteger(1);
    N("FK_PEDIDO")->SetAsInteger(10);
    N("STATUS")->SetAsInteger(0);
    N("MODELO_DOC_FISCAL")->SetAsInteger(24);
    N("EMISSAO_TIPO")->SetAsInteger(0);
    N("ENTRADA_SAIDA")->SetAsString(QStringLiteral("S"));
    // Applies one change and tries to post. The marker "<gravou>" matches no expected message, so
    // an unwanted success shows up in the comparison. The row stays open after a refusal, and the
    // wrong value with it: each one is put right before the next check, or it could be the one
    // reported again.
    const auto lRecusa = [&](const std::function<void()> &pAjuste) {
        pAjuste();
        try {
            n->Gravar();
            return QStringLiteral("<gravou>");
        } catch (const TExceptionValidacao &e) {
            return e.Message();
        }
    };
    EXPECT_EQ(lRecusa([&] { N("NOTA_FISCAL_ENDERECO_ENTREGA")->SetAsInteger(0); }),
              QStringLiteral("Não é possível gravar a nota com endereço de entrega como principal\r\npara cliente pessoa "
                             "jurídica. Por favor, verifique os dados da Nota."));
    N("NOTA_FISCAL_ENDERECO_ENTREGA")->SetAsInteger(1);
    EXPECT_EQ(lRecusa([&] { N("PLACA")->SetAsString(QStringLiteral("ABC-12")); }),
              QStringLiteral("Favor, preencher a placa completa da transportadora"));
    N("PLACA")->SetAsString(QStringLiteral("ABC-1234"));
    EXPECT_EQ(lRecusa([&] { N("SERIE")->SetAsString(QStringLiteral("1-A")); }),
              QStringLiteral("Não são permitidos caracteres especiais no campo serie!"));
    // A lower-case letter is refused just like the hyphen above.
    EXPECT_EQ(lRecusa([&] { N("SERIE")->SetAsString(QStringLiteral("1a")); }),
              QStringLiteral("Não são permitidos caracteres especiais no campo serie!"));
    N("SERIE")->SetAsString(QStringLiteral("1"));
    // Emission form 6 is tied to a list of states, and the company used here is in none of them.
    EXPECT_EQ(lRecusa([&] { N("NFE_FORMA_EMISSAO")->SetAsInteger(6); }),
              QStringLiteral("Contingencia: Sefaz Virtual do Rio Grande do Sul (SVCRS), só pode ser usado pelos seguintes "
                             "estados:\r\nAmazonas, Bahia, Ceará, Espírito Santo, Goiás, Maranhão, Mato Grosso, Mato Grosso "
                             "do Sul, Pará, Pernambuco, Piauí, Paraná e Rio Grande do Norte."));
    N("NFE_FORMA_EMISSAO")->SetAsInteger(0);
    N("FK_TABELA_PRECO")->SetAsInteger(1);
    i->Incluir();
    // The item numbers itself on insert, starting at 1.
    EXPECT_EQ(I("SEQUENCIA")->AsInteger(), 1);
    I("FK_PRODUTO")->SetAsInteger(101);
    I("QUANTIDADE")->SetAsFloat(2);
    // Ten decimals make 2 * 12.3456789012 = 24.6913578024, which is no round amount. The header
    // total is therefore compared below with the database's own sum and not with a fixed figure.
    I("VALOR_UNITARIO")->SetAsFloat(12.3456789012);
    i->Gravar();
    // The streamed Salvar() is evaluated only if the assertion fails.
    ASSERT_EQ(Salvar(), QString()) << Salvar().toStdString();
    const int lId = N("ID")->AsInteger();
    EXPECT_GT(lId, 0);
    EXPECT_EQ(Inteiro(QStringLiteral("select STATUS from PEDIDO where ID = 10")), 4);
    // list() joins the values of all rows with commas, so "1" proves both the status and that
    // there is a single row.
    EXPECT_EQ(Valor(QStringLiteral("select list(STATUS) from NOTA_FISCAL_REDF")).AsString(), QStringLiteral("1"));
    // The database's totals, read back into the entity.
    EXPECT_DOUBLE_EQ(N("TOTAL_PRODUTO")->AsFloat(), Real(QStringLiteral("select sum(TOTAL_ITEM) from NOTA_FISCAL_ITEM")));
    EXPECT_GT(N("TOTAL_ICMS_VALOR")->AsFloat(), 0);
    // A second save in the same status adds no REDF row.
    n->Editar();
    N("OBSERVACAO_3")->SetAsString(QStringLiteral("x"));
    ASSERT_EQ(Salvar(), QString());
    EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from NOTA_FISCAL_REDF")), 1);
}

// Another workstation numbered the invoice meanwhile: an edit that would keep it
// awaiting print is refused, and so is the default customer on an NF-e.
TEST_F(NotaFiscal, NumeradaEmOutroTerminalEConsumidorSaoRecusados)
{
    const int lId = Faturado();
    n->LoadFromDBChildrens({Variant(lId)});
    n->Editar();
    N("FK_CFOP")->SetAsInteger(1);
    // Changes the row behind the open edit. The entity still holds status 0, so the post can
    // notice this only by asking the database.
    Executar(QStringLiteral("update NOTA_FISCAL set STATUS = 1, NRO_NOTA = 7 where ID = %1").arg(lId));
    try {
        n->Gravar();
        // Records the failure without leaving the test, so the cancel and the clean-up further
        // down still run.
        ADD_FAILURE() << "gravou";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("A Nota Fiscal já foi gerada em outro terminal!\r\nCancele a edição e carregue novamente!"));
    }
    // The refused post left the row in edit; it is abandoned before the invoice is loaded again.
    n->Cancelar();
    // Undoes the numbering, so the next refusal can come only from the customer rule.
    Executar(QStringLiteral("update NOTA_FISCAL set STATUS = 0, NRO_NOTA = null where ID = %1").arg(lId));
    // Makes the invoice's own customer, 31, the default one. The setting lies outside the fixture
    // and is put back to 0 at the end.
    GSysCfg()->Geral()->CfgDefault()->ClienteId = 31;
    n->LoadFromDBChildrens({Variant(lId)});
    n->Editar();
    N("FK_CFOP")->SetAsInteger(1);
    try {
        n->Gravar();
        ADD_FAILURE() << "gravou";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Não é possivel gerar Nota Fiscal para o Cliente \"Consumidor\"!"));
    }
    n->Cancelar();
    GSysCfg()->Geral()->CfgDefault()->ClienteId = 0;
}

// The freight text depends on the layout version set for the invoice's company, so the version is
// set first and the company is chosen before the text is read. The stored number is one above the
// printed code: the default 2 shows "1 - ...", and picking "0 - ..." stores 1.
TEST_F(NotaFiscal, FreteNoLayout400MostraOTextoLongo)
{
    GSysCfg()->Empresa(21)->Fiscal()->NFe()->NFeVersao = TNfeLy_Versao400;
    n->Incluir();
    N("FK_EMPRESA")->SetAsInteger(21);
    EXPECT_EQ(N("FRETE_POR_CONTA")->Text(), QStringLiteral("1 - Contratação do Frete por conta do Destinatário (FOB)"));
    N("FRETE_POR_CONTA")->SetText(QStringLiteral("0 - Contratação do Frete por conta do Remetente (CIF)"));
    EXPECT_EQ(N("FRETE_POR_CONTA")->AsInteger(), 1);
    // Number 0 has no text in this layout and is shown empty.
    N("FRETE_POR_CONTA")->SetAsInteger(0);
    EXPECT_EQ(N("FRETE_POR_CONTA")->Text(), QString());
}

}  // namespace
