/*
 * Tests the cached lookups of GetLookup: which tables and columns may be cached, how the cache key
 * is formed, and when a cached answer gives way to a fresh read. The fixture rebuilds three small
 * tables and replaces the cache's clock by FAgora, so expiry is tested without waiting. The usual
 * pattern is to read a value, change the row through Executar and read again: the old text proves
 * a cache hit, the new one a read from the database. The last tests cover failures, reconnection
 * and the transaction a lookup reads through.
 */
#include <gtest/gtest.h>

#include "BaseTemporaria.h"
#include "SoltarDependencias.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TCacheLockup.h"

#include <memory>

// Which tables and columns may be cached, and which never expire.
struct CasoRegra {
    const char *nome;
    const char *tabela;
    const char *colunas;
    bool cacheavel;
    bool fixa;
};
// The padded, lower-case tipo_pedido is cacheable although PEDIDO_ITEM is not. A column can also
// rule out caching for a table that otherwise allows it, as STATUS does for PRODUTO. PARAMETROS_X
// shows that a fixed name has to match as a whole, not as a prefix.
const CasoRegra kRegras[] = {
    {"produto", "PRODUTO", "DESCRICAO", true, false},
    {"tipo_pedido_apesar_de_pedido", " tipo_pedido ", "DESCRICAO", true, false},
    {"pedido_item", "PEDIDO_ITEM", "DESCRICAO", false, false},
    {"conta_receber", "CONTA_RECEBER", "VALOR", false, false},
    {"caixa_em_qualquer_lugar", "MOV_CAIXA_DIA", "VALOR", false, false},
    {"procedimento_sp_get", "SP_GET_PRECO(1)", "PRECO", false, false},
    {"coluna_max", "PRODUTO", "max(PRECO)", false, false},
    {"coluna_status", "PRODUTO", "STATUS", false, false},
    {"coluna_status_minuscula", "PRODUTO", "p.status_venda", false, false},
    {"parametros_fixa", "parametros", "BUILD_BD", true, true},
    {"paises_fixa", " PAISES ", "NOME", true, true},
    {"catalogo_fixo", "rdb$relations", "RDB$RELATION_NAME", true, true},
    {"parametros_prefixo_nao_fixa", "PARAMETROS_X", "A", true, false},
};
class RegraCache : public testing::TestWithParam<CasoRegra> {};
TEST_P(RegraCache, CacheavelEFixa)
{
    const CasoRegra &c = GetParam();
    EXPECT_EQ(TCacheLockupBase::Cacheavel(QString::fromUtf8(c.tabela), QString::fromUtf8(c.colunas)), c.cacheavel);
    EXPECT_EQ(TCacheLockupBase::TabelaFixa(QString::fromUtf8(c.tabela)), c.fixa);
}
INSTANTIATE_TEST_SUITE_P(Tabelas, RegraCache, testing::ValuesIn(kRegras),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(ChaveCache, ApaFeitaSoAsBordasEDiferenciaCaixa)
{
    // Spaces at the ends of the arguments are dropped, so a padded 1 and a bare 1 share a key.
    // Case is kept, which makes PRODUTO and produto two separate entries for the same row.
    const QString a = TCacheLockupBase::Chave(QStringLiteral(" 1 "), QStringLiteral("ID"), QStringLiteral("PRODUTO "),
                                              QStringLiteral("DESCRICAO"), QString());
    EXPECT_EQ(a, TCacheLockupBase::Chave(QStringLiteral("1"), QStringLiteral("ID"), QStringLiteral("PRODUTO"),
                                         QStringLiteral("DESCRICAO"), QString()));
    EXPECT_NE(a, TCacheLockupBase::Chave(QStringLiteral("1"), QStringLiteral("ID"), QStringLiteral("produto"),
                                         QStringLiteral("DESCRICAO"), QString()));
    EXPECT_EQ(a.size(), 32);
}

class GetLookupTeste : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        if (HasFatalFailure())
            return;
        FAgora = EncodeDateTime(2024, 3, 1, 10, 0, 0, 0);
        // The lambda captures this fixture while the clock is static state that outlives it, hence
        // the reset in TearDown.
        TCacheLockupBase::SetRelogio([this] { return FAgora; });
        SoltarDependencias(FBase.get(), {QStringLiteral("PRODUTO"), QStringLiteral("PEDIDO_ITEM")});
        Executar(QStringLiteral("recreate table PRODUTO (ID integer not null primary key, DESCRICAO varchar(60), "
                                "STATUS char(1), OBS blob sub_type text)"));
        // The name contains PRODUTO, which ExpiraNoPrazoOuAoInvalidar needs to show invalidation
        // by substring.
        Executar(QStringLiteral("recreate table PRODUTO_GRADE (ID integer not null primary key, TAMANHO varchar(10))"));
        SoltarDependencias(FBase.get(), {QStringLiteral("PEDIDO_ITEM")});
        Executar(QStringLiteral("recreate table PEDIDO_ITEM (ID integer not null primary key, DESCRICAO varchar(60))"));
        Executar(QStringLiteral("insert into PRODUTO values (0, 'Zero', 'A', null)"));
        Executar(QStringLiteral("insert into PRODUTO values (1, 'Caneta azul', 'A', 'Tinta à base de óleo')"));
        Executar(QStringLiteral("insert into PRODUTO values (2, 'D''Ávila', 'A', null)"));
        Executar(QStringLiteral("insert into PRODUTO_GRADE values (1, 'P')"));
        Executar(QStringLiteral("insert into PEDIDO_ITEM values (1, 'Item')"));
    }
    void TearDown() override
    {
        // Removes the lambda before the fixture it points to is destroyed; a later lookup would
        // otherwise call into freed memory.
        TCacheLockupBase::SetRelogio({});
        BaseTemporaria::TearDown();
    }
    Variant Descricao(const Variant &pChave, const QString &pTabela = QStringLiteral("PRODUTO"),
                      const QString &pCampo = QStringLiteral("DESCRICAO"))
    {
        return FBase->GetLookup(pChave, QStringLiteral("ID"), pTabela, pCampo);
    }
    // Counted in days, so one minute is 1.0 / 1440.
    TDateTime FAgora = 0;
};

TEST_F(GetLookupTeste, ChaveVaziaDaNullSemIrABase)
{
    // A table that does not exist would fail if a statement ran.
    for (const Variant &v : {Variant::Null(), Variant(QStringLiteral("")), Variant(QStringLiteral("   "))})
        EXPECT_TRUE(FBase->GetLookup(v, QStringLiteral("ID"), QStringLiteral("NAO_EXISTE"), QStringLiteral("X")).IsNull());
    // The list form keeps its shape for an empty key: two columns asked, two nulls returned.
    const auto lista = FBase->GetLookup(Variant::Null(), QStringLiteral("ID"), QStringLiteral("NAO_EXISTE"),
                                        QStringList{QStringLiteral("A"), QStringLiteral("B")});
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_TRUE(lista[0].IsNull() && lista[1].IsNull());
    // Zero is a key, not an empty one.
    EXPECT_EQ(Descricao(0).AsString(), QStringLiteral("Zero"));
}

TEST_F(GetLookupTeste, ValorDaChaveViajaComoParametro)
{
    // The apostrophe would end a quoted literal if the key were put into the statement text.
    EXPECT_EQ(FBase->GetLookup(QStringLiteral("D'Ávila"), QStringLiteral("DESCRICAO"), QStringLiteral("PRODUTO"),
                               QStringLiteral("ID")).AsInteger(), 2);
    // As a parameter this is one long description that matches no row. Placed in the text it would
    // turn the condition true and return an ID.
    EXPECT_EQ(FBase->GetLookup(QStringLiteral("x' or '1'='1"), QStringLiteral("DESCRICAO"), QStringLiteral("PRODUTO"),
                               QStringLiteral("ID")).IsNull(), true);
    // The condition and a text blob answer with their content.
    EXPECT_EQ(FBase->GetLookup(1, QStringLiteral("ID"), QStringLiteral("PRODUTO"), QStringLiteral("OBS"),
                               QStringLiteral("STATUS = 'A'")).AsString(), QStringLiteral("Tinta à base de óleo"));
    // Row 1 has status A, so the extra condition excludes it. The call differs from the previous
    // one just in that condition, so an answer shared between the two would show up here.
    EXPECT_TRUE(FBase->GetLookup(1, QStringLiteral("ID"), QStringLiteral("PRODUTO"), QStringLiteral("OBS"),
                                 QStringLiteral("STATUS = 'X'")).IsNull());
}

TEST_F(GetLookupTeste, ExpiraNoPrazoOuAoInvalidar)
{
    EXPECT_EQ(Descricao(1).AsString(), QStringLiteral("Caneta azul"));
    EXPECT_EQ(Descricao(1, QStringLiteral("PRODUTO_GRADE"), QStringLiteral("TAMANHO")).AsString(), QStringLiteral("P"));
    Executar(QStringLiteral("update PRODUTO set DESCRICAO = 'Caneta preta' where ID = 1"));
    Executar(QStringLiteral("update PRODUTO_GRADE set TAMANHO = 'G' where ID = 1"));

    // Both values were cached at 10:00. At 10:07 the old text is still served; one minute later,
    // at 10:08, the entry has expired and the row is read again.
    FAgora += 7.0 / 1440;  // still within the seven minutes
    EXPECT_EQ(Descricao(1).AsString(), QStringLiteral("Caneta azul"));
    FAgora += 1.0 / 1440;
    EXPECT_EQ(Descricao(1).AsString(), QStringLiteral("Caneta preta"));

    // Invalidating PRODUTO expires PRODUTO_GRADE as well (by substring).
    EXPECT_EQ(Descricao(1, QStringLiteral("PRODUTO_GRADE"), QStringLiteral("TAMANHO")).AsString(), QStringLiteral("G"));
    // PRODUTO_GRADE was read again at 10:08 and cached as G, so M stays hidden until the
    // invalidation, given in lower case, reaches it.
    Executar(QStringLiteral("update PRODUTO_GRADE set TAMANHO = 'M' where ID = 1"));
    EXPECT_EQ(Descricao(1, QStringLiteral("PRODUTO_GRADE"), QStringLiteral("TAMANHO")).AsString(), QStringLiteral("G"));
    FBase->CacheInvalidate(QStringLiteral("produto"));
    EXPECT_EQ(Descricao(1, QStringLiteral("PRODUTO_GRADE"), QStringLiteral("TAMANHO")).AsString(), QStringLiteral("M"));
}

TEST_F(GetLookupTeste, TabelaFixaNuncaExpira)
{
    const auto build = [&] { return Descricao(1, QStringLiteral("PARAMETROS"), QStringLiteral("BUILD_BD")); };
    const Variant antes = build();
    ASSERT_FALSE(antes.IsNull());
    Executar(QStringLiteral("update PARAMETROS set BUILD_BD = BUILD_BD + 1 where ID = 1"));
    // Thirty days later, and after invalidating by the full name and by a part of it, the first
    // value must still be served.
    FAgora += 30;
    FBase->CacheInvalidate(QStringLiteral("PARAMETROS"));
    FBase->CacheInvalidate(QStringLiteral("PARAMETRO"));
    EXPECT_EQ(build().AsInteger(), antes.AsInteger());
    // A database object of its own reads the database again.
    TAbsDataBase outra;
    ASSERT_TRUE(outra.Conectar(Conexao()));
    // The update is visible to a fresh object as one more than before, which proves that the first
    // object answered from its cache and not from the current row.
    EXPECT_EQ(outra.GetLookup(1, QStringLiteral("ID"), QStringLiteral("PARAMETROS"), QStringLiteral("BUILD_BD")).AsInteger(),
              antes.AsInteger() + 1);
}

TEST_F(GetLookupTeste, NaoCacheaveisLeemSempre)
{
    struct Caso { QString tabela, campo, sqlMuda, esperado; };
    // One case per reason not to cache: the table, a status column and an aggregate. With ID = 1
    // as filter, max(DESCRICAO) is simply that row's text.
    const Caso casos[] = {
        {QStringLiteral("PEDIDO_ITEM"), QStringLiteral("DESCRICAO"),
         QStringLiteral("update PEDIDO_ITEM set DESCRICAO = 'Outro' where ID = 1"), QStringLiteral("Outro")},
        {QStringLiteral("PRODUTO"), QStringLiteral("STATUS"),
         QStringLiteral("update PRODUTO set STATUS = 'I' where ID = 1"), QStringLiteral("I")},
        {QStringLiteral("PRODUTO"), QStringLiteral("max(DESCRICAO)"),
         QStringLiteral("update PRODUTO set DESCRICAO = 'Lápis' where ID = 1"), QStringLiteral("Lápis")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.campo.toStdString());
        Descricao(1, c.tabela, c.campo);
        Executar(c.sqlMuda);
        EXPECT_EQ(Descricao(1, c.tabela, c.campo).AsString(), c.esperado);
    }
    // Switched off, or asked not to, nothing is cached either.
    FBase->SetCacheEnabled(false);
    Descricao(1);
    Executar(QStringLiteral("update PRODUTO set DESCRICAO = 'Borracha' where ID = 1"));
    EXPECT_EQ(Descricao(1).AsString(), QStringLiteral("Borracha"));
    FBase->SetCacheEnabled(true);
    // The last argument asks for no caching. Nothing was stored while the cache was off, so a
    // stale Borracha could only come from this call.
    FBase->GetLookup(1, QStringLiteral("ID"), QStringLiteral("PRODUTO"), QStringLiteral("DESCRICAO"), QString(), nullptr, false);
    Executar(QStringLiteral("update PRODUTO set DESCRICAO = 'Régua' where ID = 1"));
    EXPECT_EQ(Descricao(1).AsString(), QStringLiteral("Régua"));
}

TEST_F(GetLookupTeste, TransacaoDeOutraBaseNaoUsaOCache)
{
    TAbsDataBase outra;
    ASSERT_TRUE(outra.Conectar(Conexao()));
    TAbsTransaction t(&outra);
    // FBase runs the lookup, but through a transaction of outra. Both are connected to the same
    // database, so the rows match while the cache is bypassed.
    auto ler = [&] {
        return FBase->GetLookup(1, QStringLiteral("ID"), QStringLiteral("PRODUTO"), QStringLiteral("DESCRICAO"),
                                QString(), &t).AsString();
    };
    EXPECT_EQ(ler(), QStringLiteral("Caneta azul"));
    Executar(QStringLiteral("update PRODUTO set DESCRICAO = 'Estojo' where ID = 1"));
    EXPECT_EQ(ler(), QStringLiteral("Estojo"));
    EXPECT_FALSE(t.InTransaction());
    // With a transaction of this database the answer is cached as usual.
    TAbsTransaction propria(FBase.get());
    // This read stores Estojo, which is why the later change to Mochila is not seen.
    EXPECT_EQ(FBase->GetLookup(1, QStringLiteral("ID"), QStringLiteral("PRODUTO"), QStringLiteral("DESCRICAO"), QString(),
                               &propria).AsString(), QStringLiteral("Estojo"));
    Executar(QStringLiteral("update PRODUTO set DESCRICAO = 'Mochila' where ID = 1"));
    EXPECT_EQ(Descricao(1).AsString(), QStringLiteral("Estojo"));
}

TEST_F(GetLookupTeste, ListaDeColunas)
{
    const QStringList campos{QStringLiteral("DESCRICAO"), QStringLiteral("STATUS"), QStringLiteral("OBS")};
    const auto nada = FBase->GetLookup(99, QStringLiteral("ID"), QStringLiteral("PRODUTO"), campos);
    ASSERT_EQ(nada.size(), 3u);
    for (const Variant &v : nada)
        EXPECT_TRUE(v.IsNull());

    auto linha = FBase->GetLookup(1, QStringLiteral("ID"), QStringLiteral("PRODUTO"), campos);
    ASSERT_EQ(linha.size(), 3u);
    EXPECT_EQ(linha[0].AsString(), QStringLiteral("Caneta azul"));
    EXPECT_EQ(linha[1].AsString(), QStringLiteral("A"));
    EXPECT_EQ(linha[2].AsString(), QStringLiteral("Tinta à base de óleo"));

    // The same list comes from the cache until its table is invalidated; STATUS is
    // in the list, so only a list without it is cached.
    const QStringList semStatus{QStringLiteral("DESCRICAO"), QStringLiteral("OBS")};
    // Fills the cache for this list of columns. Below, campos reads Apontador from the database
    // because it contains STATUS, while semStatus still gives Caneta azul until PRODUTO is
    // invalidated.
    EXPECT_EQ(FBase->GetLookup(1, QStringLiteral("ID"), QStringLiteral("PRODUTO"), semStatus)[0].AsString(),
              QStringLiteral("Caneta azul"));
    Executar(QStringLiteral("update PRODUTO set DESCRICAO = 'Apontador' where ID = 1"));
    EXPECT_EQ(FBase->GetLookup(1, QStringLiteral("ID"), QStringLiteral("PRODUTO"), campos)[0].AsString(),
              QStringLiteral("Apontador"));
    EXPECT_EQ(FBase->GetLookup(1, QStringLiteral("ID"), QStringLiteral("PRODUTO"), semStatus)[0].AsString(),
              QStringLiteral("Caneta azul"));
    FBase->CacheInvalidate(QStringLiteral("PRODUTO"));
    EXPECT_EQ(FBase->GetLookup(1, QStringLiteral("ID"), QStringLiteral("PRODUTO"), semStatus)[0].AsString(),
              QStringLiteral("Apontador"));
}

TEST_F(GetLookupTeste, ErroDesfazATransacaoENaoMexeNoCache)
{
    EXPECT_EQ(Descricao(1).AsString(), QStringLiteral("Caneta azul"));
    EXPECT_THROW(Descricao(1, QStringLiteral("PRODUTO"), QStringLiteral("COLUNA_QUE_NAO_EXISTE")), Exception);
    // A failed lookup must not leave the shared read-only transaction open, nor one that the
    // caller passed in idle.
    EXPECT_FALSE(FBase->TransactionReadOnly()->InTransaction());
    TAbsTransaction t(FBase.get());
    EXPECT_THROW(FBase->GetLookup(1, QStringLiteral("ID"), QStringLiteral("NAO_EXISTE"), QStringLiteral("X"), QString(), &t),
                 Exception);
    EXPECT_FALSE(t.InTransaction());
    // The shared statement still works and the earlier answer is still cached.
    Executar(QStringLiteral("update PRODUTO set DESCRICAO = 'Cola' where ID = 1"));
    // Caneta azul instead of Cola shows that the errors did not clear the cache. Row 2 was not
    // cached yet, so its answer proves that the database can still be read.
    EXPECT_EQ(Descricao(1).AsString(), QStringLiteral("Caneta azul"));
    EXPECT_EQ(Descricao(2).AsString(), QStringLiteral("D'Ávila"));
}

TEST_F(GetLookupTeste, ReconectarMantemOCacheOutraBaseOLimpa)
{
    EXPECT_EQ(Descricao(1).AsString(), QStringLiteral("Caneta azul"));
    Executar(QStringLiteral("update PRODUTO set DESCRICAO = 'Caderno' where ID = 1"));
    // Connecting again with the same settings keeps the cache: the change to Caderno stays unseen
    // although the connection is new.
    FBase->Desconectar(false);
    ASSERT_TRUE(FBase->Conectar(Conexao()));
    EXPECT_EQ(Descricao(1).AsString(), QStringLiteral("Caneta azul"));

    // The same object on another database must not answer with this one's rows.
    QTemporaryDir pasta;
    TConexao outra = Conexao();
    outra.Alias = pasta.filePath(QStringLiteral("outra.fdb"));
    ASSERT_TRUE(QFile::copy(Modelo(), outra.Alias));
    // QFile::copy carries the permissions over, so a read-only model would give a copy that cannot
    // be written.
    QFile::setPermissions(outra.Alias, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // FBase is still connected here, so Conectar itself must cope with the new Alias and the old
    // answers must go. Otherwise ID 1 would return Caneta azul.
    ASSERT_TRUE(FBase->Conectar(outra));
    SoltarDependencias(FBase.get(), {QStringLiteral("PRODUTO")});
    Executar(QStringLiteral("recreate table PRODUTO (ID integer not null primary key, DESCRICAO varchar(60))"));
    Executar(QStringLiteral("insert into PRODUTO values (1, 'Outra base')"));
    EXPECT_EQ(Descricao(1).AsString(), QStringLiteral("Outra base"));
}

// Lookups run through statements prepared once. A caller's running transaction
// still sees its own uncommitted rows; an idle one reads what others committed,
// also while a burst of reads holds the read-only transaction open.
TEST_F(GetLookupTeste, SentencaPreparadaLeSempreODadoAtual)
{
    // PEDIDO_ITEM is not cacheable, so the reads below reach the database and show what each
    // transaction sees.
    const QString lTexto = QStringLiteral("select DESCRICAO from PEDIDO_ITEM where ID = :KeyValue");
    TAbsQuery *lPrimeira = FBase->SentencaLeitura(lTexto, FBase->TransactionReadOnly());
    ASSERT_NE(lPrimeira, nullptr);
    // The same text and transaction give back the same object, so a repeated lookup does not need
    // a new statement.
    EXPECT_EQ(FBase->SentencaLeitura(lTexto, FBase->TransactionReadOnly()), lPrimeira);

    TAbsTransaction lMinha(FBase.get());
    // An idle transaction is replaced by the read-only one; once started, it is used itself so
    // that its uncommitted rows are found.
    EXPECT_EQ(FBase->TransacaoDeLeitura(&lMinha), FBase->TransactionReadOnly());
    lMinha.StartTransaction();
    EXPECT_EQ(FBase->TransacaoDeLeitura(&lMinha), &lMinha);
    FBase->ExecuteSQL(&lMinha, QStringLiteral("insert into PEDIDO_ITEM values (2, 'Ainda não gravado')"));
    const auto lLer = [&](TAbsTransaction *t) {
        return FBase->GetLookup(2, QStringLiteral("ID"), QStringLiteral("PEDIDO_ITEM"), QStringLiteral("DESCRICAO"), {}, t);
    };
    EXPECT_EQ(lLer(&lMinha).AsString(), QStringLiteral("Ainda não gravado"));
    EXPECT_TRUE(lLer(nullptr).IsNull());
    lMinha.Commit();

    auto lOutra = std::make_unique<TAbsDataBase>();
    ASSERT_TRUE(lOutra->Conectar(Conexao()));
    {
        // Keeps the read-only transaction open across lookups until the end of this block.
        TLeituraAgrupada lRajada(FBase.get());
        EXPECT_EQ(lLer(&lMinha).AsString(), QStringLiteral("Ainda não gravado"));
        lOutra->ExecuteSQL(nullptr, QStringLiteral("update PEDIDO_ITEM set DESCRICAO = 'Mudado lá' where ID = 2"));
        // The change made by lOutra appears although the transaction has been open since the
        // previous read, so its isolation has to show rows committed meanwhile.
        EXPECT_EQ(lLer(&lMinha).AsString(), QStringLiteral("Mudado lá"));
        EXPECT_TRUE(FBase->TransactionReadOnly()->InTransaction());
    }
    EXPECT_FALSE(FBase->TransactionReadOnly()->InTransaction());
    lOutra->Desconectar(true);
}
