/*
 * Checks how a TBaseConsulta descendant opens and closes its query, using a small product search
 * over three rows. Abrir takes a transaction level and fills the dataset; Fechar gives the level
 * back and clears rows, statement and filter. The tests cover a query with its own read-only
 * transaction, one sharing its owner's, and an open that fails.
 */
#include <gtest/gtest.h>

#include "BaseTemporaria.h"
#include "TAbsDtSrc.h"
#include "TAbsMemDataSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseConsulta.h"
#include "TExceptionBancoDados.h"
#include "TField.h"

namespace {

// A query of the oldest kind: its Abrir brackets its own statement.
class TConsultaProduto : public TBaseConsulta {
public:
    using TBaseConsulta::TBaseConsulta;

    QString Prefixo;
    int Limpezas = 0;

    void Abrir() override
    {
        // The callback binds a copy because closing runs LimpaFiltro, which empties Prefixo. An
        // unset prefix matches all rows.
        TBaseConsulta::Abrir();
        const QString lPrefixo = Prefixo;  // the filter the caller set survives the close
        AbrirSQL(QStringLiteral("select ID, DESCRICAO from PRODUTO_TESTE where DESCRICAO starting with :PREFIXO "
                                "order by ID"),
                 [lPrefixo](TAbsQuery &q) { q.ParamByName(QStringLiteral("PREFIXO")).SetAsString(lPrefixo); });
    }
    void LimpaFiltro() override
    {
        // Called once by the time Create returns. A virtual call from the base constructor would
        // not reach this override, so the counter shows that the call comes later.
        Prefixo.clear();
        ++Limpezas;
    }
};

class TOperacao : public TBase {
public:
    using TBase::TBase;
};

class TBaseConsultaTeste : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        // A fatal assertion in the base SetUp returns only from that function; without this check
        // the statements below would run on a database that failed to set up.
        if (HasFatalFailure())
            return;
        Executar(QStringLiteral("create table PRODUTO_TESTE (ID integer not null primary key, DESCRICAO varchar(40))"));
        Executar(QStringLiteral("insert into PRODUTO_TESTE values (1, 'PARAFUSO')"));
        Executar(QStringLiteral("insert into PRODUTO_TESTE values (2, 'PORCA')"));
        Executar(QStringLiteral("insert into PRODUTO_TESTE values (3, 'ARRUELA')"));
    }
};

}  // namespace

TEST_F(TBaseConsultaTeste, AbrirLeNoNivelQueFecharEncerra)
{
    std::unique_ptr<TConsultaProduto> c(TBase::Create<TConsultaProduto>(nullptr, FBase.get()));
    EXPECT_EQ(c->Limpezas, 1);  // after construction
    EXPECT_TRUE(c->OwnsTransaction());
    EXPECT_TRUE(c->Transaction()->ReadOnly());
    EXPECT_EQ(c->DataSource()->DataSet(), c->DtSet());

    c->Prefixo = QStringLiteral("P");
    c->Abrir();
    EXPECT_EQ(c->NiveisAbertos(), 1);
    EXPECT_TRUE(c->Transaction()->InTransaction());
    // 'P' matches PARAFUSO and PORCA but not ARRUELA, and the order by ID makes PARAFUSO the
    // current row for Campo. An unknown field name raises instead of giving null.
    ASSERT_EQ(c->DtSet()->RecordCount(), 2);
    EXPECT_EQ(c->Campo(QStringLiteral("DESCRICAO"))->AsString(), QStringLiteral("PARAFUSO"));
    EXPECT_THROW(c->Campo(QStringLiteral("PRECO")), EDatabaseError);

    c->Fechar();
    EXPECT_EQ(c->NiveisAbertos(), 0);
    EXPECT_FALSE(c->Transaction()->InTransaction());
    EXPECT_FALSE(c->DtSet()->Active());
    EXPECT_TRUE(c->Query()->SQL().Text().isEmpty());
    EXPECT_TRUE(c->Prefixo.isEmpty());

    // Opening again closes first: one level, the new rows only.
    c->Prefixo = QStringLiteral("A");
    c->Abrir();
    c->Prefixo = QStringLiteral("PO");
    c->Abrir();
    EXPECT_EQ(c->NiveisAbertos(), 1);
    // 'A' had loaded ARRUELA and 'PO' matches only PORCA, ID 2; a row kept from the first open
    // would make the count 2.
    ASSERT_EQ(c->DtSet()->RecordCount(), 1);
    EXPECT_EQ(c->Campo(QStringLiteral("ID"))->AsInteger(), 2);
}

TEST_F(TBaseConsultaTeste, ComUmaEntidadeComoDonaUsaATransacaoDelaSemTornarSoLeitura)
{
    std::unique_ptr<TOperacao> lEntidade(TBase::Create<TOperacao>(nullptr, FBase.get()));
    // A raw pointer, since the entity is the owner. The query joins the entity's transaction and
    // leaves it writable, because read-only would block the entity's own writes.
    auto *c = TBase::Create<TConsultaProduto>(lEntidade.get());
    EXPECT_EQ(c->Transaction(), lEntidade->Transaction());
    EXPECT_FALSE(c->OwnsTransaction());
    EXPECT_FALSE(lEntidade->Transaction()->ReadOnly());
    c->Abrir();
    EXPECT_EQ(c->DtSet()->RecordCount(), 3);
    // Freed with its owner while open: the level it held is committed.
    delete c;
    EXPECT_FALSE(lEntidade->Transaction()->InTransaction());
}

TEST_F(TBaseConsultaTeste, ErroAoAbrirDesfazONivelEChegaAoChamador)
{
    std::unique_ptr<TConsultaProduto> c(TBase::Create<TConsultaProduto>(nullptr, FBase.get()));
    Executar(QStringLiteral("drop table PRODUTO_TESTE"));
    // The table is gone, so the statement fails after Abrir was called; the level must be returned
    // before the error leaves, or the transaction would stay open. Fechar afterwards finds no
    // level and does not raise.
    EXPECT_ANY_THROW(c->Abrir());
    EXPECT_EQ(c->NiveisAbertos(), 0);
    EXPECT_FALSE(c->Transaction()->InTransaction());
    EXPECT_FALSE(c->DtSet()->Active());
    EXPECT_NO_THROW(c->Fechar());
}

// The decision rests on the message text alone, so no database is needed; an ordinary SQL error
// such as an unknown table must not count as a lost connection.
TEST(TBaseConsulta, ErroDeConexaoPerdidaPelaMensagem)
{
    struct Caso {
        const char *mensagem;
        bool perdida;
    };
    const Caso kCasos[] = {
        {"Attachment is not active", true},
        {"Error writing data to the connection.", true},
        {"Error reading data from the connection.", true},
        {"Table unknown PRODUTO_TESTE", false},
    };
    for (const Caso &c : kCasos)
        EXPECT_EQ(TBaseConsulta::ErroDeConexaoPerdida(Exception(QString::fromLatin1(c.mensagem))), c.perdida)
            << c.mensagem;
}
