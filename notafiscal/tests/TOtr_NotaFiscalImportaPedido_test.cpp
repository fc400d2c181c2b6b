/*
 * Tests the import of an order into a new invoice, including the split into several invoices when
 * it has more than 400 items. The fixture writes order 7 and its items straight into the tables,
 * then Importar starts an invoice, hands it with its item object to the importer and copies the
 * result into fields the tests read. An order that fits leaves the invoice in insert state, so
 * those tests cancel it themselves. A larger one is already stored when Importar returns, and is
 * checked by counting rows.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BaseNotaFiscal.h"
#include "TAbsDtSet.h"
#include "TBase.h"
#include "TPZ_Interface.h"
#include "RespostasDialogos.h"
#include "TextoDialogo.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "notafiscal/TOtr_NotaFiscalImportaPedido.h"
#include "uT_TipoComumException.h"
#include "Auxiliares.h"

namespace {

struct CasoQuantidade {
    int itens;
    int notas;
};

// Needs no database, because QuantidadeNotas is called on the class without an object.
class QuantidadeDeNotas : public testing::TestWithParam<CasoQuantidade> {};

// The count is rounded up and is at least 1: 0 and 400 items give 1 invoice, 401 gives 2, 800
// still 2 and 801 gives 3.
TEST_P(QuantidadeDeNotas, QuatrocentosItensPorNota)
{
    EXPECT_EQ(TOtr_NotaFiscalImportaPedido::QuantidadeNotas(GetParam().itens), GetParam().notas);
}

INSTANTIATE_TEST_SUITE_P(Importacao, QuantidadeDeNotas,
                         testing::Values(CasoQuantidade{0, 1}, CasoQuantidade{1, 1}, CasoQuantidade{400, 1},
                                         CasoQuantidade{401, 2}, CasoQuantidade{800, 2}, CasoQuantidade{801, 3}),
                         [](const auto &i) { return "itens_" + std::to_string(i.param.itens); });

// An order of the internal-movement type 3 (no item taxes are calculated for
// it) of customer C1, imported into a new invoice whose CFOP is 5102.
class ImportaPedido : public BaseNotaFiscal {
protected:
    void SetUp() override
    {
        // A failed ASSERT in the base SetUp only leaves that function, hence the check before
        // going on with a half-made database.
        BaseNotaFiscal::SetUp();
        if (HasFatalFailure())
            return;
        // The operation tells the operator through the message port, as the program shows it.
        TPZ_Interface::InstalarPortaMensagem();
        Executar(S("insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, FK_SITUACAO_TRIB_DEFAULT, NOTA_FISCAL_IMPRIME) values "
                   "(3, 4, 'MOVIMENTACAO', 1, 'S')"));
        Pedido(7, 0);
        Executar(S("update PEDIDO set FK_TIPO_PEDIDO = 3, FRETE_POR_CONTA = null where ID = 7"));
        FNota.reset(TBase::Create<TMov_NotaFiscal>(nullptr));
        FItem = TBase::Create<TMov_NotaFiscalItem>(FNota.get());
        FNota->LoadFromDBChildrens({Variant(0)});
    }
    void TearDown() override
    {
        // Without this reset the invoice would live until the fixture is destroyed, after the base
        // TearDown has run. FItem is a plain pointer that is not deleted here.
        FNota.reset();
        BaseNotaFiscal::TearDown();
    }
    // Adds pQuantos items to order 7 in one server-side loop, with IDs from 7001 and sequences
    // from 1. Each is 1 x 10 of product 101, so the expected product total is 10 times the count.
    void Itens(int pQuantos)
    {
        Executar(S("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                   "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, SEQUENCIA, QUANTIDADE, VALOR_UNITARIO, "
                   "VALOR_DESCONTO, VALOR_ACRESCIMO, FRETE_VALOR, SEGURO_VALOR) values (7000 + :i, 7, 101, :i, 1, 10, "
                   "0, 0, 0, 0); i = i + 1; end end")
                     .arg(pQuantos));
    }
    void Importar()
    {
        FNota->Incluir();
        FNota->Campo(S("FK_CFOP"))->SetAsInteger(1);
        TOtr_NotaFiscalImportaPedido i;
        i.Mov_NotaFiscal = FNota.get();
        i.Mov_NotaFiscalItem = FItem;
        i.Pedido = 7;
        i.Execute();
        // Read only after Execute returns: if it throws, both fields keep their initial values.
        FMultiplas = i.MultiplasNotasGeradas();
        FGeradas = i.NotasGeradas();
    }

    std::unique_ptr<TMov_NotaFiscal> FNota;
    TMov_NotaFiscalItem *FItem = nullptr;
    QStringList Avisos;
    bool FMultiplas = false;
    QList<qint32> FGeradas;
};

// An order that fits stays in the invoice being typed, unsaved, with its header and items.
TEST_F(ImportaPedido, QueCabeFicaNaNotaSemGravar)
{
    // Three items of 1 x 10 give the 30.0 checked in TOTAL_PRODUTO.
    Itens(3);
    Importar();
    EXPECT_FALSE(FMultiplas);
    EXPECT_EQ(FNota->DtSet()->State(), dsInsert);
    EXPECT_EQ(FItem->DtSet()->RecordCount(), 3);
    EXPECT_EQ(FNota->Campo(S("FK_PEDIDO"))->AsInteger(), 7);
    EXPECT_EQ(FNota->Campo(S("FK_TIPO_PEDIDO"))->AsInteger(), 3);
    EXPECT_EQ(FNota->Campo(S("FK_CADASTRO"))->AsInteger(), 31);
    EXPECT_EQ(FNota->Campo(S("FRETE_POR_CONTA"))->AsInteger(), 2) << "an order without freight mode gives 2";
    EXPECT_DOUBLE_EQ(FNota->Campo(S("TOTAL_PRODUTO"))->AsFloat(), 30.0);
    EXPECT_EQ(Inteiro(S("select count(*) from NOTA_FISCAL")), 0);
    EXPECT_EQ(Avisos, QStringList());
    FNota->Cancelar();
}

struct CasoDivisao {
    int itens;
    QList<int> porNota;
};

// ImportaPedido is already a gtest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second testing::Test base.
class DivisaoDoPedido : public ImportaPedido, public testing::WithParamInterface<CasoDivisao> {};

// More than 400 items: every invoice saved at once, 400 items at most each, the operator told their codes.
TEST_P(DivisaoDoPedido, CadaNotaGravadaComAte400Itens)
{
    Itens(GetParam().itens);
    // Must be in place before Importar, since the dialog opens inside the import. The handler
    // keeps the text and closes the dialog with Return.
    RespostasDialogos lAviso({[this](QWidget *w) {
        Avisos << TextoDialogo(w);
        Tecla(w, Qt::Key_Return);
    }});
    Importar();
    EXPECT_TRUE(FMultiplas);
    // An ASSERT, because the loop uses the same index for both lists.
    ASSERT_EQ(FGeradas.size(), GetParam().porNota.size());
    QStringList lCodigos;
    for (int i = 0; i < FGeradas.size(); ++i) {
        EXPECT_EQ(Inteiro(S("select count(*) from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = %1").arg(FGeradas[i])),
                  GetParam().porNota[i]);
        lCodigos << S("Código: %1").arg(FGeradas[i]);
    }
    EXPECT_EQ(Inteiro(S("select count(*) from NOTA_FISCAL where FK_PEDIDO = 7 and FK_CFOP = 1")), FGeradas.size())
        << "the further invoices keep the first one's CFOP";
    // One message covers the whole split: the heading, then one line per invoice code in the order
    // they were generated.
    EXPECT_EQ(Avisos, QStringList{S("Multiplas notas geradas devido ao limite de itens por nota.\n") +
                                  lCodigos.join(QLatin1Char('\n'))});
}

// 401 items leave a second invoice with a single item; 800 fill two exactly and must not produce
// an empty third.
INSTANTIATE_TEST_SUITE_P(Importacao, DivisaoDoPedido,
                         testing::Values(CasoDivisao{401, {400, 1}}, CasoDivisao{800, {400, 400}}),
                         [](const auto &i) { return "itens_" + std::to_string(i.param.itens); });

// An inactive product stops the import with its message; nothing is written.
TEST_F(ImportaPedido, ProdutoInativoRecusa)
{
    Itens(2);
    Executar(S("update PRODUTO set STATUS = 1 where ID = 101"));
    const QString lDescricao = Valor(S("select DESCRICAO from PRODUTO where ID = 101")).AsString();
    // Caught by hand rather than with EXPECT_THROW, because the message is compared too.
    try {
        Importar();
        ADD_FAILURE() << "imported";
    } catch (const TExceptionValidacao &E) {
        EXPECT_EQ(E.Message(), S("O Produto: 101 - ") + lDescricao + S(" está Inativo"));
    }
    // The importing mark must also be cleared when the import ends in an exception.
    EXPECT_FALSE(FNota->ImportandoDados());
    FNota->Cancelar();
    EXPECT_EQ(Inteiro(S("select count(*) from NOTA_FISCAL")), 0);
}

TEST_F(ImportaPedido, SemPedidoRecusa)
{
    TOtr_NotaFiscalImportaPedido i;
    i.Mov_NotaFiscal = FNota.get();
    i.Mov_NotaFiscalItem = FItem;
    EXPECT_THROW(i.Execute(), TExceptionValidacao);
    // The order is still unset here, so the different exception shows that a missing item object
    // is reported ahead of a missing order.
    i.Mov_NotaFiscalItem = nullptr;
    EXPECT_THROW(i.Execute(), TExceptionRecursoNaoDisponivel);
}

}  // namespace
