/*
 * Takes a supplier's invoice through loading, typing a quantity and generating the return, then
 * reads the outcome back by SQL. Carregar fills the datasets of itens, Digitar edits the current
 * row, and Gerar lends those same datasets to a TOtr_GerarNotaFiscal. Several tests change the
 * database between Carregar and Gerar, so the loaded rows are stale and generation has to count
 * again. Questions are answered with FResposta and kept in FPerguntas. The expected figures rest
 * on the 10 units, the price and the discount inserted by SetUp.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BaseCompras.h"
#include "TDtSetTemp.h"
#include "compras/TMov_CompraDevolucao.h"
#include "compras/uTOtr_CompraDevolucaoItens.h"
#include "compras/uTOtr_GerarNotaFiscal.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/settings/TSysCfgGeral.h"
#include "financeiro/TCad_Credito.h"
#include "pedido/TMov_PedidoItem.h"
#include "enums/TControlaItens.h"

// The return of part of a supplier's invoice: what the loader offers, what the
// generation writes, and that a failure leaves invoice, order, credit and stock alone.

namespace {

// SetUp stores this key on the purchase invoice, and the return must repeat it in the item's
// REF_CHAVEACESSO and in the invoice's OBSERVACAO_1.
const char *const kChave = "35250141000000000141550010000012341000012345";

class DevolucaoDeCompra : public BaseCompras {
protected:
    void SetUp() override
    {
        BaseCompras::SetUp();
        if (HasFatalFailure())
            return;
        // The supplier's invoice of 10 units at 50.00, received and settled by a purchase of 10.
        Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, "
                                "ENTRADA_SAIDA, MODELO_DOC_FISCAL, NRO_NOTA, DATA_EMISSAO) values (500, 21, 41, 3, 1, "
                                "'E', 24, 1234, current_date)"));
        // The discount of 5 is for the whole line, so 0.50 a unit. IPI starts at zero and the IPI
        // test fills it in, which keeps it out of the other totals.
        Executar(QStringLiteral("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, FK_PRODUTO, QUANTIDADE, "
                                "VALOR_UNITARIO, SEQUENCIA, IPI_VALOR, IPI_BASE, DESCONTO_VALOR) values (501, 500, 101, "
                                "10, 50, 1, 0, 0, 5)"));
        Executar(QStringLiteral("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, XML_TIPO, CHAVE_ACESSO) values (1, "
                                "500, 3, '%1')").arg(QLatin1String(kChave)));
        // Order and invoice carry the same 10 units, and the tests start from a balance of 10, not
        // 20.
        Executar(QStringLiteral("insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS) values (9001, "
                                "21, 41, 3, 2)"));
        Executar(QStringLiteral("insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE) values (9001, 9001, "
                                "101, 10)"));
        TPortaMensagem::SetPerguntar([this](const QString &t, bool) {
            // The text is recorded before answering, so a test can check both that a question was
            // asked and how many times.
            FPerguntas << t;
            return FResposta;
        });
        itens = std::make_unique<TOtr_CompraDevolucaoItens>(nullptr, FBase.get());
    }
    void TearDown() override
    {
        // Released while the database of FBase is still open, since the loader was built over it.
        // The question handler is cleared next because it captures this fixture.
        itens.reset();
        TPortaMensagem::SetPerguntar({});
        BaseCompras::TearDown();
    }
    void Carregar()
    {
        // Emptied first, so a second call reads the invoice afresh with its new returned
        // quantities instead of adding to the rows already loaded.
        itens->EmptyDtSet();
        itens->AddNota(500);
        itens->LoadItensNota();
    }
    TField *It(const char *c) { return itens->DtSetItem()->FieldByName(QLatin1String(c)); }
    // Works on the current row, so with several rows a test has to position the dataset first.
    // Edit, assignment and Post share one guard, so the message comes back whichever of them
    // raises; an empty string means the quantity was accepted.
    QString Digitar(double v)
    {
        return Erro([&] {
            itens->DtSetItem()->Edit();
            It("QTD_DEVOLUCAO")->SetAsFloat(v);
            itens->DtSetItem()->Post();
        });
    }
    // Generates the return of invoice 500 from the datasets of itens, which g borrows and must not
    // outlive. The spaces around AVARIA are deliberate test data: the property keeps them while
    // the argument is trimmed, and the note text checked later shows the untrimmed form.
    qint32 Gerar(bool pPedido = true, int pTipo = 7)
    {
        TOtr_GerarNotaFiscal g(nullptr, FBase.get());
        g.DtSetNota = itens->DtSetNota();
        g.DtSetItem = itens->DtSetItem();
        g.GeraPedido = pPedido;
        g.TipoPedido = pTipo;
        g.Motivo = QStringLiteral(" AVARIA ");
        const qint32 n = g.Gerar(500, pTipo, g.Motivo.trimmed(), true);
        // Copied out because g is gone when the method returns. If Gerar raises, FIPIOutras keeps
        // its earlier value.
        FIPIOutras = g.FOutrasIPI;
        return n;
    }
    int Contar(const char *pTabela) { return Valor(QStringLiteral("select count(*) from %1").arg(QLatin1String(pTabela))).AsInteger(); }

    std::unique_ptr<TOtr_CompraDevolucaoItens> itens;
    QStringList FPerguntas;
    bool FResposta = true;
    double FIPIOutras = 0;
};

// One quantity typed on a line of 4 units. A null mensagem means that the quantity must be
// accepted.
struct CasoDigitado {
    const char *nome;
    double devolvido;  // already returned of the 4 bought
    double digitado;
    const char *mensagem;
};

// Typing 5 of 4 also exceeds what is available, yet the invoice limit must be the one reported.
// With 2 returned, 3 is within the 4 bought but above the 2 left, and exactly 2 is the highest
// value accepted.
const CasoDigitado kDigitados[] = {
    {"acima_da_nota", 0, 5, "Quantidade a devolver não pode ser maior que a quantidade da nota!"},
    {"acima_do_disponivel", 2, 3, "Quantidade a devolver não pode ser maior que a quantidade disponível!"},
    {"negativo", 0, -1, "Quantidade a devolver não pode ser menor que zero!"},
    {"dentro_do_disponivel", 2, 2, nullptr},
};

class QuantidadeDigitada : public DevolucaoDeCompra, public testing::WithParamInterface<CasoDigitado> {};

// A refused quantity must leave QTD_DEVOLUCAO at 0 rather than at the typed value, so that the row
// does not stay marked for return. The line is cut from 10 to 4 units, and the earlier return is
// inserted, before Carregar reads them.
TEST_P(QuantidadeDigitada, VoltaAZeroComAMensagem)
{
    const CasoDigitado &c = GetParam();
    Executar(QStringLiteral("update NOTA_FISCAL_ITEM set QUANTIDADE = 4 where ID = 501"));
    if (c.devolvido > 0) {
        Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS) values "
                                "(600, 21, 41, 7, 0)"));
        Executar(QStringLiteral("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, FK_PRODUTO, QUANTIDADE) values "
                                "(601, 600, 101, %1)").arg(c.devolvido));
        // This link is what makes the earlier return count: the origin is the purchase item 501
        // and the destination the return item 601. With 2 used, the loader must show 2 returned
        // and 4 - 2 = 2 available.
        Executar(QStringLiteral("insert into NOTA_FISCAL_ITEM_LOTE (ID, TIPO, FK_NF_ITEM_ORIGEM, FK_NF_ITEM_DESTINO, "
                                "QUANTIDADE_USADA) values (1, 0, 501, 601, %1)").arg(c.devolvido));
    }
    Carregar();
    EXPECT_DOUBLE_EQ(It("QTD_DEVOLVIDA")->AsFloat(), c.devolvido);
    EXPECT_DOUBLE_EQ(It("QTD_DISPONIVEL")->AsFloat(), 4 - c.devolvido);
    EXPECT_EQ(Digitar(c.digitado), c.mensagem ? QString::fromUtf8(c.mensagem) : QString());
    EXPECT_DOUBLE_EQ(It("QTD_DEVOLUCAO")->AsFloat(), c.mensagem ? 0 : c.digitado);
}

// The nome of each case becomes the end of the test's name, so it must be unique and hold just
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, QuantidadeDigitada, testing::ValuesIn(kDigitados),
                         [](const auto &info) { return std::string(info.param.nome); });

// Follows a return of 2 units through all it writes: invoice, item, links, order, credit and
// stock. The balance falls from 10 to 8, and a fresh load must offer the remaining 8.
TEST_F(DevolucaoDeCompra, DuasDeDezViramNotaPedidoCreditoEBaixaNoEstoque)
{
    EXPECT_DOUBLE_EQ(Saldo(), 10);
    Carregar();
    ASSERT_EQ(Digitar(2), QString());
    const qint32 n = Gerar();
    ASSERT_GT(n, 0);
    EXPECT_DOUBLE_EQ(Saldo(), 8);
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select QUANTIDADE from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = %1").arg(n)), 2);
    EXPECT_EQ(Valor(QStringLiteral("select REF_CHAVEACESSO from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = %1").arg(n))
                  .AsString(),
              QLatin1String(kChave));
    // 5.00 of discount on 10 units: 1.00 for 2.
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select DESCONTO_VALOR from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = %1").arg(n)), 1);
    EXPECT_EQ(Valor(QStringLiteral("select FK_CADASTRO from NOTA_FISCAL where ID = %1").arg(n)).AsInteger(), 41);
    // At item level the purchase line is the origin of the link.
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select QUANTIDADE_USADA from NOTA_FISCAL_ITEM_LOTE where FK_NF_ITEM_ORIGEM = 501")), 2);
    // At invoice level the direction is reversed: the new return is the origin and the purchase
    // invoice 500 the destination.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from NOTA_FISCAL_LOTE where FK_NOTA_FISCAL_ORIGEM = %1 and "
                                   "FK_NOTA_FISCAL_DESTINO = 500").arg(n)).AsInteger(), 1);
    const qint32 lPedido = Valor(QStringLiteral("select FK_PEDIDO from NOTA_FISCAL where ID = %1").arg(n)).AsInteger();
    ASSERT_GT(lPedido, 0);
    // The order takes its own ID as its number.
    EXPECT_EQ(Valor(QStringLiteral("select NRO_PEDIDO from PEDIDO where ID = %1").arg(lPedido)).AsString(),
              QString::number(lPedido));
    // Comparing the whole list also proves that no other question was asked. FResposta is true by
    // default, so the credit is created.
    EXPECT_EQ(FPerguntas, QStringList{QStringLiteral("Deseja gerar Crédito com o fornecedor?")});
    // 2 × 50.00 less the 1.00 of discount.
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select VALOR from CONTA_CREDITO where FK_PEDIDO = %1").arg(lPedido)), 99);
    // A second credit for the same order is refused, so the one made during generation must
    // already be stored.
    EXPECT_EQ(Erro([&] { TOtr_CreditoUtils::CreditoPorDevolucao_Fornecedor(lPedido); }),
              QStringLiteral("Já foi gerado crédito para essa devolução!"));
    // The double spaces come from the untrimmed Motivo set in Gerar; trimming it there would
    // change this text.
    EXPECT_EQ(Valor(QStringLiteral("select OBSERVACAO_1 from NOTA_FISCAL where ID = %1").arg(n)).AsString(),
              QStringLiteral("Motivo da devolução:  AVARIA  NF-e ref: ") + QLatin1String(kChave));
    // What is left to return: 8.
    Carregar();
    EXPECT_DOUBLE_EQ(It("QTD_DISPONIVEL")->AsFloat(), 8);
}

// Half of the line goes back, so 10.05 × 5 / 10 = 5.025, which must become 5.02; rounding the half
// up would give 5.03. The same 5.02 has to appear on the invoice item, in the generator's
// FOutrasIPI and as VALOR_ACRESCIMO of the order item.
TEST_F(DevolucaoDeCompra, IPIDevolvidoPelaParteArredondandoParaBaixo)
{
    GSysCfg()->Empresa(21)->Fiscal()->NFe()->NFeVersao = TNfeLy_Versao400;
    Executar(QStringLiteral("update NOTA_FISCAL_ITEM set IPI_VALOR = 10.05, IPI_BASE = 500 where ID = 501"));
    Carregar();
    ASSERT_EQ(Digitar(5), QString());
    const qint32 n = Gerar();
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select IPI_VALOR_DEVOL from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = %1").arg(n)),
                     5.02);
    EXPECT_DOUBLE_EQ(FIPIOutras, 5.02);
    const qint32 lPedido = Valor(QStringLiteral("select FK_PEDIDO from NOTA_FISCAL where ID = %1").arg(n)).AsInteger();
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select VALOR_ACRESCIMO from PEDIDO_ITEM where FK_PEDIDO = %1").arg(lPedido)),
                     5.02);
}

// A generation that must be refused. A quantidade of 0 means that nothing is typed, and preparo
// runs after typing, so it changes the database behind rows already loaded.
struct CasoRecusaDevolucao {
    const char *nome;
    int tipo;
    double quantidade;
    const char *preparo;  // SQL run first, or nullptr
    const char *mensagem;
};

// Type 3 is the purchase itself, so it cannot serve for a return. In the last case 9 is accepted
// while 10 are available, then a link for 2 units leaves 8, and generation must refuse the 9. That
// link uses item 501 at both ends, which spares the case a second invoice.
const CasoRecusaDevolucao kRecusasDevolucao[] = {
    {"tipo_que_nao_devolve", 3, 2, nullptr, "Tipo de pedido não informado ou não é do tipo devolucao de compra!!"},
    {"nada_marcado", 7, 0, nullptr, "Por favor, selecione pelo menos um item para continuar!!"},
    {"produto_inativo", 7, 2, "update PRODUTO set STATUS = 1 where ID = 101",
     "Os seguintes produtos estão com status inativo: \r\rProduto ID: 101"},
    {"empresa_no_rj_sem_dados_fiscais",
     7, 2, "update CADASTRO_ENDERECO set UF = 'RJ' where ID = 21; delete from CADASTRO_FISCAL where FK_CADASTRO = 21",
     "A empresa não possui os dados fiscais (CRT) cadastrados: a devolução não pode ser gerada!"},
    {"devolvido_por_outra_estacao_no_meio", 7, 9,
     "insert into NOTA_FISCAL_ITEM_LOTE (ID, TIPO, FK_NF_ITEM_ORIGEM, FK_NF_ITEM_DESTINO, QUANTIDADE_USADA) values "
     "(77, 0, 501, 501, 2)",
     "Quantidade a devolver não pode ser maior que a quantidade disponível!"},
};

class RecusaDaDevolucao : public DevolucaoDeCompra, public testing::WithParamInterface<CasoRecusaDevolucao> {};

// Each refusal must give its exact message and leave invoices, items, orders, links, credit and
// stock as they were.
TEST_P(RecusaDaDevolucao, NadaFicaGravado)
{
    const CasoRecusaDevolucao &c = GetParam();
    Carregar();
    if (c.quantidade > 0)
        ASSERT_EQ(Digitar(c.quantidade), QString());
    // Statements are run one by one, split at each semicolon, so preparo can have none inside a
    // literal or at its end.
    if (c.preparo)
        for (const QString &s : QString::fromUtf8(c.preparo).split(QLatin1Char(';')))
            Executar(s);
    // Counted after preparo, which may insert a link of its own, so that a difference can come
    // from Gerar alone.
    const int lNotas = Contar("NOTA_FISCAL"), lItens = Contar("NOTA_FISCAL_ITEM"), lPedidos = Contar("PEDIDO");
    const int lLinks = Contar("NOTA_FISCAL_ITEM_LOTE");
    EXPECT_EQ(Erro([&] { Gerar(true, c.tipo); }), QString::fromUtf8(c.mensagem));
    EXPECT_EQ(Contar("NOTA_FISCAL"), lNotas);
    EXPECT_EQ(Contar("NOTA_FISCAL_ITEM"), lItens);
    EXPECT_EQ(Contar("PEDIDO"), lPedidos);
    EXPECT_EQ(Contar("NOTA_FISCAL_ITEM_LOTE"), lLinks);
    // Compared with 0 because the rows inserted here include no credit.
    EXPECT_EQ(Contar("CONTA_CREDITO"), 0);
    // Holds for the case that inserts a link too: a link row by itself does not move stock.
    EXPECT_DOUBLE_EQ(Saldo(), 10);
}

INSTANTIATE_TEST_SUITE_P(Casos, RecusaDaDevolucao, testing::ValuesIn(kRecusasDevolucao),
                         [](const auto &info) { return std::string(info.param.nome); });

// Saves a return order directly, without the invoice generator, and checks its defaults, the
// required supplier and when the credit question appears. The order is saved three times: with the
// credit blocked, with it offered, and with it already made.
TEST_F(DevolucaoDeCompra, PedidoDeDevolucao)
{
    std::unique_ptr<TMov_CompraDevolucao> d(TBase::Create<TMov_CompraDevolucao>(nullptr, FBase.get()));
    // Created with the order as its owner, so it is not released here and must not be used after
    // d.
    auto *i = TBase::Create<TMov_PedidoItem>(d.get());
    d->Incluir();
    EXPECT_EQ(d->Campo(QStringLiteral("STATUS"))->AsInteger(), 2);
    EXPECT_DOUBLE_EQ(d->Campo(QStringLiteral("DATA_PREVISAO"))->AsDateTime(),
                     d->Campo(QStringLiteral("DATA_EMISSAO"))->AsDateTime());
    d->Campo(QStringLiteral("FK_TIPO_PEDIDO"))->SetAsInteger(7);
    // The type is set and the supplier is not, so this save stops at the supplier check; the same
    // order goes on once the field is filled.
    EXPECT_EQ(Erro([&] { d->Gravar(); }), QStringLiteral("Por favor digite o Fornecedor !"));
    d->Campo(QStringLiteral("FK_CADASTRO"))->SetAsInteger(41);
    i->Incluir();
    i->Campo(QStringLiteral("FK_PRODUTO"))->SetAsInteger(101);
    i->Campo(QStringLiteral("QUANTIDADE"))->SetAsFloat(5);
    i->Campo(QStringLiteral("VALOR_UNITARIO"))->SetAsFloat(50);
    i->Gravar();
    // The block lasts for one save: no question is asked, and the flag must read false again after
    // SendToDB.
    d->SetBloqueiaCredito(true);
    d->Gravar();
    d->SendToDB();
    EXPECT_TRUE(FPerguntas.isEmpty());
    EXPECT_FALSE(d->BloqueiaCredito());
    // Saved again: now the credit is offered, once it exists no more.
    d->Editar();
    d->Gravar();
    d->SendToDB();
    EXPECT_EQ(FPerguntas.size(), 1);
    // The answer is yes by default, so 5 × 50.00 becomes a credit of 250.
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select VALOR from CONTA_CREDITO")), 250);
    d->Editar();
    d->Gravar();
    d->SendToDB();
    // Still one question after the third save, because the credit now exists.
    EXPECT_EQ(FPerguntas.size(), 1);
}

} // namespace

namespace {

// The invoice is listed while some of its 10 units can go back. A link that uses all 10 leaves
// nothing, so the same search must come back empty.
TEST_F(DevolucaoDeCompra, ListaSoNotasDeEntradaComSaldoADevolver)
{
    std::unique_ptr<TSel_NotaFiscalCompraDevolucao> s(TBase::Create<TSel_NotaFiscalCompraDevolucao>(nullptr, FBase.get()));
    s->EmpresaID = 21;
    s->Abrir();
    EXPECT_EQ(s->DtSet()->RecordCount(), 1);
    // Fully returned, it leaves the list.
    Executar(QStringLiteral("insert into NOTA_FISCAL_ITEM_LOTE (ID, TIPO, FK_NF_ITEM_ORIGEM, FK_NF_ITEM_DESTINO, "
                            "QUANTIDADE_USADA) values (1, 0, 501, 501, 10)"));
    s->EmpresaID = 21;
    s->Abrir();
    EXPECT_EQ(s->DtSet()->RecordCount(), 0);
}

// Batch control: the purchase line of 10 is two batches, A-1 of 6 and B-2 of 4,
// of which an earlier return took 1 of A-1 by its batch.
class DevolucaoPorLote : public DevolucaoDeCompra {
protected:
    // Adds the batch rows on top of the purchase. The return item 601 has a batch row of its own,
    // because the link from 501 to 601 gives the quantity but not which batch it came from.
    void SetUp() override
    {
        DevolucaoDeCompra::SetUp();
        if (HasFatalFailure())
            return;
        // ControleItens is a global setting, so its value is kept here and put back by TearDown
        // while the settings still exist.
        FControleAnterior = GSysCfg()->Geral()->ControleItens;
        GSysCfg()->Geral()->ControleItens = TCI_NroLote;
        // The rows use fixed low IDs, and the two sequences restart at 10 so that the rows Gerar
        // inserts do not collide with them. One test adds further rows by hand below 10; larger
        // fixed IDs would need a higher restart.
        for (const char *c : {
                 "insert into NOTA_FISCAL_ITEM_MEDICAMENTO (ID, FK_NOTA_FISCAL_ITEM, TIPO, NUMERO_LOTE, QUANTIDADE_LOTE, "
                 "DATA_FABRICACAO, DATA_VALIDADE, ANVISA_CODIGO) values (1, 501, 0, 'A-1', 6, '2026-01-05', '2027-01-05', "
                 "'1234567890123')",
                 "insert into NOTA_FISCAL_ITEM_MEDICAMENTO (ID, FK_NOTA_FISCAL_ITEM, TIPO, NUMERO_LOTE, QUANTIDADE_LOTE) "
                 "values (2, 501, 0, 'B-2', 4)",
                 "insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS) values (600, 21, 41, 7, 0)",
                 "insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, FK_PRODUTO, QUANTIDADE) values (601, 600, 101, 1)",
                 "insert into NOTA_FISCAL_ITEM_LOTE (ID, TIPO, FK_NF_ITEM_ORIGEM, FK_NF_ITEM_DESTINO, QUANTIDADE_USADA) "
                 "values (1, 0, 501, 601, 1)",
                 "insert into NOTA_FISCAL_ITEM_MEDICAMENTO (ID, FK_NOTA_FISCAL_ITEM, TIPO, NUMERO_LOTE, QUANTIDADE_LOTE) "
                 "values (3, 601, 0, 'A-1', 1)",
                 "alter sequence GEN_NOTA_FISCAL_ITEM_MEDCMNT restart with 10",
                 "alter sequence GEN_NOTA_FISCAL_ITEM_LOTE restart with 10",
             })
            Executar(QString::fromUtf8(c));
    }
    void TearDown() override
    {
        GSysCfg()->Geral()->ControleItens = FControleAnterior;
        DevolucaoDeCompra::TearDown();
    }
    // The rows loaded, "key lot quantity returned available" each.
    QStringList Linhas()
    {
        // Walks the whole dataset and leaves it past the last row, so a test must call Localizar
        // before reading a field or typing. A missing batch is written as a dash, and whole
        // quantities appear without decimals.
        QStringList l;
        TDtSetTemp *d = itens->DtSetItem();
        for (d->First(); !d->Eof(); d->Next())
            l << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(It("KEYFIELD")->AsString(), It("NRO_LOTE")->IsNull() ? QStringLiteral("-") : It("NRO_LOTE")->AsString())
                     .arg(It("QUANTIDADE")->AsFloat())
                     .arg(It("QTD_DEVOLVIDA")->AsFloat())
                     .arg(It("QTD_DISPONIVEL")->AsFloat());
        return l;
    }
    // The key is the item's ID followed directly by the batch number, as in 501A-1, or the ID
    // alone when the line is not split by batch. False means no such row, so the tests assert the
    // result before typing.
    bool Localizar(const char *pChave)
    {
        return itens->DtSetItem()->Locate(QStringLiteral("KEYFIELD"), Variant(QString::fromUtf8(pChave)));
    }
    TControlaItens FControleAnterior = TCI_Nenhum;
};

// The one unit returned earlier must reduce A-1 from 6 to 5 and leave B-2 at 4. Typing 6 is within
// what was bought of A-1, so it is the available quantity that refuses it.
TEST_F(DevolucaoPorLote, UmaLinhaPorLoteComODevolvidoDeCadaLote)
{
    Carregar();
    EXPECT_EQ(Linhas(), (QStringList{QStringLiteral("501A-1 A-1 6 1 5"), QStringLiteral("501B-2 B-2 4 0 4")}));
    ASSERT_TRUE(Localizar("501A-1"));
    EXPECT_EQ(It("ANVISA_CODIGO")->AsString(), QStringLiteral("1234567890123"));
    EXPECT_EQ(It("DATA_VALIDADE")->AsString(), QStringLiteral("05/01/2027"));
    // The batch's own limit: 6 bought, 1 returned.
    EXPECT_EQ(Digitar(6), QStringLiteral("Quantidade a devolver não pode ser maior que a quantidade disponível!"));
    // Without batch control the same line is one row.
    GSysCfg()->Geral()->ControleItens = TCI_NroSerie;
    // The setting is applied when the lines are loaded, so they have to be read again. The single
    // row shows the line's own figures: 10 bought, 1 returned, 9 left.
    Carregar();
    EXPECT_EQ(Linhas(), (QStringList{QStringLiteral("501 - 10 1 9")}));
}

// Returning 3 of batch B-2 must record the batch on the return invoice and on its order, and a new
// load must charge those 3 to B-2 alone.
TEST_F(DevolucaoPorLote, RetornoDeUmLoteGravaOLoteNaNotaENoPedido)
{
    Carregar();
    ASSERT_TRUE(Localizar("501B-2"));
    ASSERT_EQ(Digitar(3), QString());
    FResposta = false;  // no supplier credit
    qint32 lNota = 0;
    // Run through Erro so that a refusal shows its message in the failure instead of just ending
    // the test.
    ASSERT_EQ(Erro([&] { lNota = Gerar(); }), QString());
    ASSERT_GT(lNota, 0);
    // Used as a single value below, so it works only if the return has one item; the A-1 row, with
    // nothing typed, must not produce another.
    const QString lItem = QStringLiteral("(select ID from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = %1)").arg(lNota);
    // Batch and quantity are joined into one text, so a single comparison checks both.
    EXPECT_EQ(Valor(QStringLiteral("select NUMERO_LOTE || ' ' || cast(QUANTIDADE_LOTE as integer) from "
                                   "NOTA_FISCAL_ITEM_MEDICAMENTO where FK_NOTA_FISCAL_ITEM = %1").arg(lItem))
                  .AsString(),
              QStringLiteral("B-2 3"));
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select QUANTIDADE_USADA from NOTA_FISCAL_ITEM_LOTE where FK_NF_ITEM_DESTINO = %1")
                                .arg(lItem)),
                     3);
    // The return order carries the batch too.
    EXPECT_EQ(Valor(QStringLiteral("select PL.NRO_LOTE || ' ' || cast(L.QUANTIDADE as integer) from PEDIDO_ITEM_LOTE L "
                                   "inner join PEDIDO_ITEM I on (I.ID = L.FK_PEDIDO_ITEM) inner join PRODUTO_LOTE PL on "
                                   "(PL.ID = L.FK_PRODUTO_LOTE) inner join NOTA_FISCAL N on (N.FK_PEDIDO = I.FK_PEDIDO) "
                                   "where N.ID = %1").arg(lNota))
                  .AsString(),
              QStringLiteral("B-2 3"));
    // Loaded again: B-2 has 1 left, A-1 as before.
    Carregar();
    EXPECT_EQ(Linhas(), (QStringList{QStringLiteral("501A-1 A-1 6 1 5"), QStringLiteral("501B-2 B-2 4 3 1")}));
}

// The check during generation has to be made per batch. After the other return B-2 has 4 - 2 = 2
// left, less than the 3 typed, while the whole line still has 10 - 1 - 2 = 7 and would let them
// through.
TEST_F(DevolucaoPorLote, LoteDevolvidoPorOutraEstacaoNaoPassaDoQueSobrou)
{
    Carregar();
    ASSERT_TRUE(Localizar("501B-2"));
    ASSERT_EQ(Digitar(3), QString());
    // Meanwhile another return takes 2 of B-2.
    Executar(QStringLiteral("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, FK_PRODUTO, QUANTIDADE) values (602, 600, 101, 2)"));
    Executar(QStringLiteral("insert into NOTA_FISCAL_ITEM_LOTE (ID, TIPO, FK_NF_ITEM_ORIGEM, FK_NF_ITEM_DESTINO, "
                            "QUANTIDADE_USADA) values (2, 0, 501, 602, 2)"));
    // Without this row the 2 units would be linked to the line but not to B-2.
    Executar(QStringLiteral("insert into NOTA_FISCAL_ITEM_MEDICAMENTO (ID, FK_NOTA_FISCAL_ITEM, TIPO, NUMERO_LOTE, "
                            "QUANTIDADE_LOTE) values (4, 602, 0, 'B-2', 2)"));
    const int lNotas = Contar("NOTA_FISCAL");
    EXPECT_EQ(Erro([&] { Gerar(); }), QStringLiteral("Quantidade a devolver não pode ser maior que a quantidade disponível!"));
    EXPECT_EQ(Contar("NOTA_FISCAL"), lNotas);
    // Three rows come from SetUp and one from the insert above, so the refused generation added
    // none.
    EXPECT_EQ(Contar("NOTA_FISCAL_ITEM_MEDICAMENTO"), 4);
}

}  // namespace

namespace {

// Two screens loaded the invoice of 10 units; one returns 7. The other, still
// showing 10 available, asks for 7 more and is refused: the invoice is taken and
// its returns counted again before anything is written.
TEST_F(DevolucaoDeCompra, OutraTelaAbertaNaoDevolveMaisQueOComprado)
{
    Carregar();
    ASSERT_EQ(Digitar(7), QString());
    std::unique_ptr<TOtr_CompraDevolucaoItens> lOutra = std::make_unique<TOtr_CompraDevolucaoItens>(nullptr, FBase.get());
    lOutra->AddNota(500);
    // Loaded before the first return is generated, so this second set of rows keeps showing 10
    // available.
    lOutra->LoadItensNota();
    lOutra->DtSetItem()->Edit();
    lOutra->DtSetItem()->FieldByName(QStringLiteral("QTD_DEVOLUCAO"))->SetAsFloat(7);
    lOutra->DtSetItem()->Post();
    // The first return succeeds without an order and leaves 10 - 7 = 3 units.
    ASSERT_GT(Gerar(false), 0);
    const int lNotas = Contar("NOTA_FISCAL");
    // Set up by hand because the Gerar helper is tied to the datasets of itens, and this return
    // must use those of the other screen. Its 7 passed when typed but exceed the 3 now left.
    TOtr_GerarNotaFiscal g(nullptr, FBase.get());
    g.DtSetNota = lOutra->DtSetNota();
    g.DtSetItem = lOutra->DtSetItem();
    g.GeraPedido = false;
    g.TipoPedido = 7;
    g.Motivo = QStringLiteral("AVARIA");
    EXPECT_EQ(Erro([&] { g.Gerar(500, 7, g.Motivo, true); }),
              QStringLiteral("Quantidade a devolver não pode ser maior que a quantidade disponível!"));
    EXPECT_EQ(Contar("NOTA_FISCAL"), lNotas);
}

}  // namespace
