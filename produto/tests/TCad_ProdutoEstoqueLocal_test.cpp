/*
 * Checks the per-company stock rows of a product, and the display rows mixed in with them, against
 * three seeded companies. SetUp writes the companies, product 900 and its balances, then attaches
 * a stock object to the product p; Abrir loads its rows through p. Settings such as
 * SetTotalizadores and SetEmpresaID are made before the call that loads or refreshes the rows.
 * Linhas and Acha move the cursor of the shared dataset, so a test calls Acha before it reads or
 * edits a given row.
 */
#include <gtest/gtest.h>

#include "BaseCadastroProduto.h"
#include "Exception.h"
#include "produto/TCad_ProdutoEstoqueLocal.h"

namespace {

using E = TCad_ProdutoEstoqueLocal;

// Product 900 with its stock settings; companies 5 and 6 active, 7 inactive; the
// balance of 900 is 10 in company 5 and 4 in company 7.
class EstoqueLocal : public BaseCadastroProduto {
public:
    void SetUp() override
    {
        // A fatal assertion in the base SetUp only leaves that function, so the failure is tested
        // here before the SQL runs.
        BaseCadastroProduto::SetUp();
        if (HasFatalFailure())
            return;
        // The first statement clears the company flag of whatever is registered already, so 5, 6
        // and 7 are the only companies. The sequence restarts at 100 to keep generated IDs away
        // from the hand-written 1 and 2.
        for (const char *s :
             {"update CADASTRO set CHK_EMPRESA = 'N'",
              "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA, STATUS) values (5, 'MATRIZ', 'S', 1)",
              "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA, STATUS) values (6, 'FILIAL', 'S', 1)",
              "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA, STATUS) values (7, 'FECHADA', 'S', 2)",
              "insert into PRODUTO (ID, DESCRICAO, FK_PRODUTO_UNIDADE, STATUS, REFERENCIA, ESTOQUE_MAXIMO, VALOR_MINIMO_VENDA, "
              "QTDE_MINIMA_VENDA, QTDE_MAXIMA_VENDA, DESCONTO_MAXIMO) values (900, 'CABO', 1, 0, '900', 0, 0, 0, 0, 0)",
              "insert into PRODUTO_ESTOQUE (ID, FK_PRODUTO, FK_EMPRESA, ESTOQUE_MINIMO, LOCAL_ESTOQUE) "
              "values (1, 900, 5, 3, 'A1')",
              "insert into PRODUTO_ESTOQUE (ID, FK_PRODUTO, FK_EMPRESA, ESTOQUE_MINIMO) values (2, 900, 7, 2)",
              "insert into PRODUTO_ESTOQUE_CACHE (ID, FK_EMPRESA, FK_PRODUTO, CONEXAO, SALDO) values (1, 5, 900, 1, 10)",
              "insert into PRODUTO_ESTOQUE_CACHE (ID, FK_EMPRESA, FK_PRODUTO, CONEXAO, SALDO) values (2, 7, 900, 1, 4)",
              "alter sequence GEN_PRODUTO_ESTOQUE restart with 100"})
            Executar(QString::fromUtf8(s));
        est = TBase::Create<TCad_ProdutoEstoqueLocal>(p.get());
    }
    void Abrir() { p->LoadFromDBChildrens({Variant(900)}); }
    // "empresa:saldo:minimo" of every row, in order.
    QString Linhas()
    {
        QStringList l;
        TAbsDtSet *d = est->DtSet();
        for (d->First(); !d->Eof(); d->Next())
            l << QStringLiteral("%1:%2:%3")
                     .arg(d->FieldByName(QStringLiteral("FK_EMPRESA"))->AsString(),
                          d->FieldByName(QStringLiteral("SALDO"))->AsString(),
                          d->FieldByName(QStringLiteral("ESTOQUE_MINIMO"))->AsString());
        return l.join(QLatin1Char(' '));
    }
    bool Acha(int pEmpresa)
    {
        // On success the cursor stays on the row found, where est->Campo and est->Editar then
        // work; on failure it is past the last row.
        TAbsDtSet *d = est->DtSet();
        for (d->First(); !d->Eof(); d->Next())
            if (d->FieldByName(QStringLiteral("FK_EMPRESA"))->AsInteger() == pEmpresa)
                return true;
        return false;
    }
    TCad_ProdutoEstoqueLocal *est = nullptr;
};

TEST_F(EstoqueLocal, UmaLinhaPorEmpresaAtivaEOConviteDosTotais)
{
    Abrir();
    // Company 6 had no row: it gets one with its balance, stored with the product.
    EXPECT_EQ(Linhas(), QStringLiteral("5:10:3 6:0:0 999996:0:0"));
    p->Editar();
    p->Gravar();
    p->SendToDB();
    // Three rows: the seeded ones of companies 5 and 7, and the one the load added for 6.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO_ESTOQUE where FK_PRODUTO = 900")).AsInteger(), 3);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO_ESTOQUE where FK_EMPRESA >= 999996")).AsInteger(), 0);
}

TEST_F(EstoqueLocal, TotaisDasInativasEDeTodasUmaVezSo)
{
    est->SetTotalizadores(true);
    Abrir();
    // 999998 sums the inactive company 7 (4 and 2); 999999 sums everything: 10 + 0 + 4 = 14 and 3
    // + 0 + 2 = 5.
    EXPECT_EQ(Linhas(), QStringLiteral("5:10:3 6:0:0 999998:4:2 999999:14:5"));
    // Asking again must neither repeat the total rows nor count them into the sums.
    est->CarregarTotalizadores();
    EXPECT_EQ(Linhas(), QStringLiteral("5:10:3 6:0:0 999998:4:2 999999:14:5"));
}

TEST_F(EstoqueLocal, UmaSoEmpresaSemConviteNemTotais)
{
    // Company 7 loses the flag as well, so its balance of 4 no longer calls for a total row.
    Executar(QStringLiteral("update CADASTRO set CHK_EMPRESA = 'N' where ID in (6, 7)"));
    EXPECT_FALSE(est->VerificarEmpresas());
    est->SetTotalizadores(true);
    Abrir();
    EXPECT_EQ(Linhas(), QStringLiteral("5:10:3"));
}

TEST_F(EstoqueLocal, GrupoDeEstoqueTiraConviteETotais)
{
    Executar(QStringLiteral("insert into CADASTRO_GRUPO_ESTOQUE (ID) values (1)"));
    Abrir();
    EXPECT_FALSE(Acha(E::kPromptTotais));
    est->SetTotalizadores(true);
    est->CarregarTotalizadores();
    EXPECT_FALSE(Acha(E::kTotalGeral));
}

TEST_F(EstoqueLocal, UmaEmpresaEDepoisTodas)
{
    est->SetEmpresaID(6);
    Abrir();
    EXPECT_EQ(Linhas(), QStringLiteral("6:0:0 999996:0:0 999997:0:0"));
    // 0 lifts the company filter, so company 5 comes back.
    est->SetEmpresaID(0);
    est->CarregarTodasEmpresas();
    EXPECT_FALSE(Acha(E::kPromptEmpresas));
    EXPECT_TRUE(Acha(5));
    EXPECT_TRUE(Acha(6));
}

TEST_F(EstoqueLocal, ProdutoNovoTemLinhasSemSaldo)
{
    Novo();
    est->LoadFromDB({Variant(0)});
    EXPECT_TRUE(Acha(5));
    // Acha left the cursor on company 5; for a product not saved yet the balance is null, not 0.
    EXPECT_TRUE(est->Campo(QStringLiteral("SALDO"))->IsNull());
    p->Cancelar();
}

TEST_F(EstoqueLocal, LinhaDeExibicaoNaoSeAltera)
{
    est->SetTotalizadores(true);
    Abrir();
    ASSERT_TRUE(Acha(E::kTotalGeral));
    EXPECT_EQ(Mensagem([this] { est->Editar(); }).toStdString(), "Esse campo não pode ser alterado");
    // A company row is edited; its minimum may not be emptied.
    ASSERT_TRUE(Acha(5));
    est->Editar();
    est->Campo(QStringLiteral("ESTOQUE_MINIMO"))->Clear();
    EXPECT_EQ(Mensagem([this] { est->Gravar(); }).toStdString(), "Campo Estoque Mínimo não pode ser nulo !");
    est->Cancelar();
}

TEST_F(EstoqueLocal, InclusaoDeForaNaoAcontece)
{
    Abrir();
    const int lAntes = est->DtSet()->RecordCount();
    // The load makes the rows, so an insert by the caller is aborted and must leave no half-made
    // row.
    EXPECT_THROW(est->Incluir(), EAbort);
    EXPECT_EQ(est->DtSet()->RecordCount(), lAntes);
}

TEST_F(EstoqueLocal, SaldoAtualizado)
{
    Abrir();
    Executar(QStringLiteral("update PRODUTO_ESTOQUE_CACHE set SALDO = 25 where ID = 1"));
    est->AtualizarSaldo();
    ASSERT_TRUE(Acha(5));
    EXPECT_EQ(est->Campo(QStringLiteral("SALDO"))->AsFloat(), 25);
}

// A copy's rows carry no balance; a display row among them refuses it like an edit.
TEST_F(EstoqueLocal, CopiaZeraOSaldo)
{
    // With a stock group there is no invitation row, so each row accepts the change: balance 10
    // becomes 0, minimum 3 stays.
    Executar(QStringLiteral("insert into CADASTRO_GRUPO_ESTOQUE (ID) values (1)"));
    Abrir();
    est->SetCopiarProduto(true);
    est->AtualizarSaldo();
    EXPECT_EQ(Linhas(), QStringLiteral("5:0:3 6:0:0"));
}

TEST_F(EstoqueLocal, CopiaComLinhaDeExibicaoRecusada)
{
    Abrir();
    est->SetCopiarProduto(true);
    EXPECT_EQ(Mensagem([this] { est->AtualizarSaldo(); }).toStdString(), "Esse campo não pode ser alterado");
    // The refusal can leave the dataset out of browse, so a pending edit is dropped before the
    // test ends.
    if (est->DtSet()->State() != dsBrowse)
        est->Cancelar();
}

}  // namespace
