/*
 * Tests the paged search: SQL is rewritten with FIRST and SKIP, a page is loaded when the cursor
 * nears the end of the loaded rows, and the total is counted by a separate statement.
 * TPesquisaProduto supplies the SQL and the fixture fills PRODUTO with 250 rows, which at the
 * default size makes pages of 100, 100 and 50. Tests with a database follow pages, events, errors
 * and transaction levels; the two parameter tables compare generated SQL exactly and need no
 * connection. SetCriarAviso is global to the class, so a test that sets a factory clears it after
 * creating its search.
 */
#include <gtest/gtest.h>

#include <QObject>

#include "BaseTemporaria.h"
#include "SoltarDependencias.h"
#include "TAbsDataSetPaginado.h"
#include "TAbsDtSrc.h"
#include "TBasePesquisaPaginada.h"
#include "TPZ_DataBase.h"
#include "uT_Constante.h"
#include "uT_TipoComumException.h"
#include "enums/TStringFiltro.h"

namespace {

// A product search as the screens write them: SQL text, one filter, its reset.
class TPesquisaProduto : public TBasePesquisaPaginada {
public:
    using TBasePesquisaPaginada::TBasePesquisaPaginada;
    using TBasePesquisaPaginada::ErroDeConexaoPerdida;

    // Zero means no filter. LimpaFiltro puts it back to zero, so a test sets it again before each
    // Abrir that needs it.
    int IdMaximo = 0;
    QString SQLFixo;
    bool FalharSQL = false;
    int Limpezas = 0;

    QString RetornaSQL() override
    {
        // Thrown before any text exists, which makes Abrir fail ahead of the query. Otherwise
        // SQLFixo, when set, replaces the whole statement and IdMaximo has no effect.
        if (FalharSQL)
            throw TExceptionValidacao(QStringLiteral("filtro inválido"));
        if (!SQLFixo.isEmpty())
            return SQLFixo;
        return QStringLiteral("select ID, DESCRICAO, PRECO, QTDE, PRECO * 2 as DOBRO from PRODUTO") + RetornaFiltro() +
               QStringLiteral(" order by ID");
    }
    QString RetornaFiltro() override
    {
        return IdMaximo > 0 ? QStringLiteral(" where ID <= %1").arg(IdMaximo) : QString();
    }
    void LimpaFiltro() override
    {
        IdMaximo = 0;
        ++Limpezas;
    }
};

// A TBase that holds the transaction an entity would.
class TEntidade : public TBase {
public:
    using TBase::TBase;
};

class TBasePesquisaPaginadaTeste : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        if (HasFatalFailure())
            return;
        // Firebird refuses to drop a table that other objects depend on, and recreate drops it
        // first.
        SoltarDependencias(FBase.get(), {QStringLiteral("PRODUTO")});
        Executar(QStringLiteral("recreate table PRODUTO (ID integer not null primary key, DESCRICAO varchar(40), "
                                "PRECO numeric(18,2), QTDE D_QUANTIDADE)"));
        // The IDs run from 1 to 250 without gaps, so under the default order a row's ID equals its
        // position. Many checks below rely on that to spot missing or repeated rows.
        Executar(QStringLiteral("execute block as declare i integer = 1; begin "
                                "while (i <= 250) do begin "
                                "insert into PRODUTO values (:i, 'Produto ' || :i, :i * 1.5, :i); i = i + 1; "
                                "end end"));
    }
    std::unique_ptr<TPesquisaProduto> NovaPaginada()
    {
        // Passing a form as the third argument is what turns paging on; a search created without
        // one loads everything. FForm belongs to the fixture and outlives the searches, which are
        // locals of the tests.
        return std::unique_ptr<TPesquisaProduto>(TBase::Create<TPesquisaProduto>(nullptr, FBase.get(), &FForm));
    }
    QObject FForm;
};

}  // namespace

TEST_F(TBasePesquisaPaginadaTeste, PaginasChegamAoRolarPertoDoFimEMantemALinha)
{
    auto p = NovaPaginada();
    EXPECT_TRUE(p->PaginacaoAtiva());
    EXPECT_TRUE(p->OnPrimeiraPagina());
    p->Abrir();
    EXPECT_EQ(p->DtSet()->RecordCount(), 100);
    EXPECT_EQ(p->PaginacaoOffset(), 100);
    EXPECT_FALSE(p->PaginacaoUltimaPagina());
    EXPECT_FALSE(p->OnPrimeiraPagina());
    EXPECT_EQ(p->DataSource()->DataSet(), p->DtSet());
    EXPECT_EQ(p->Campo(QStringLiteral("ID"))->AsInteger(), 1);

    p->DtSet()->SetRecNo(89);  // eleven rows from the end: nothing yet
    EXPECT_EQ(p->DtSet()->RecordCount(), 100);
    // Ten rows remain after row 90, which is near enough to load the next page. The append must
    // not move the cursor, so the position and the ID are both still 90.
    p->DtSet()->SetRecNo(90);
    EXPECT_EQ(p->DtSet()->RecordCount(), 200);
    EXPECT_EQ(p->DtSet()->RecNo(), 90);
    EXPECT_EQ(p->Campo(QStringLiteral("ID"))->AsInteger(), 90);

    // Reaching row 200 loads the third page. It brings 50 rows where 100 were asked for, and a
    // short page marks the end, so the second Last() loads nothing.
    p->DtSet()->Last();
    EXPECT_EQ(p->DtSet()->RecordCount(), 250);
    EXPECT_TRUE(p->PaginacaoUltimaPagina());
    EXPECT_EQ(p->PaginacaoOffset(), 250);
    p->DtSet()->Last();
    EXPECT_EQ(p->DtSet()->RecordCount(), 250);

    p->Fechar();
    EXPECT_TRUE(p->OnPrimeiraPagina());
    EXPECT_FALSE(p->DtSet()->Active());
    EXPECT_TRUE(p->SQLPaginacaoBase().isEmpty());
    EXPECT_FALSE(p->Transaction()->InTransaction());
}

// Further pages continue the page query, which stays open while the result is: asked again
// with SKIP, the server walked every row before the page once more (the page at row 10,000
// cost a hundred first pages). Rows committed meanwhile before the loaded ones no longer
// push a loaded row into the next page.
TEST_F(TBasePesquisaPaginadaTeste, PaginasSeguintesContinuamAConsultaAberta)
{
    auto p = NovaPaginada();
    p->Abrir();
    const QString lTexto = p->Query()->SQL().Text();
    EXPECT_TRUE(lTexto.contains(QStringLiteral("SKIP 0 "))) << lTexto.toStdString();
    // The new row sorts before the loaded ones. A fresh query with SKIP 100 would now start at ID
    // 100, since 0 to 99 fill the first hundred places, and row 100 would appear twice.
    Executar(QStringLiteral("insert into PRODUTO values (0, 'Produto 0', 0, 0)"));
    while (!p->PaginacaoUltimaPagina())
        p->DtSet()->Last();  // each scroll to the end loads one page
    EXPECT_EQ(p->Query()->SQL().Text().toStdString(), lTexto.toStdString()) << "no page was asked again";
    ASSERT_EQ(p->DtSet()->RecordCount(), 250);
    EXPECT_TRUE(p->PaginacaoUltimaPagina());
    p->DtSet()->First();
    for (int lId = 1; !p->DtSet()->Eof(); ++lId, p->DtSet()->Next())
        ASSERT_EQ(p->Campo(QStringLiteral("ID"))->AsInteger(), lId) << "each row once, in order";
}

// A query that cannot continue (closed, or its transaction ended) is asked again with SKIP
// from the rows already loaded.
TEST_F(TBasePesquisaPaginadaTeste, ConsultaQueNaoContinuaVoltaComSkip)
{
    auto p = NovaPaginada();
    p->Abrir();
    // With the query closed, the load triggered at row 90 has to ask again. It skips the 100 rows
    // already held, so position 101 must show ID 101.
    p->Query()->Close();
    p->DtSet()->SetRecNo(90);
    EXPECT_TRUE(p->Query()->SQL().Text().contains(QStringLiteral("SKIP 100 "))) << p->Query()->SQL().Text().toStdString();
    ASSERT_EQ(p->DtSet()->RecordCount(), 200);
    p->DtSet()->SetRecNo(101);
    EXPECT_EQ(p->Campo(QStringLiteral("ID"))->AsInteger(), 101);
    while (!p->PaginacaoUltimaPagina())
        p->DtSet()->Last();
    EXPECT_EQ(p->DtSet()->RecordCount(), 250);
    p->DtSet()->Last();
    EXPECT_EQ(p->Campo(QStringLiteral("ID"))->AsInteger(), 250);
}

TEST_F(TBasePesquisaPaginadaTeste, PaginaCheiaNaoEncerraAVaziaSeguinteEncerra)
{
    auto p = NovaPaginada();
    // The page size is set before Abrir, so the first page already has 50 rows. With 100 matching
    // rows the second page is full too, and a full page cannot tell that nothing follows.
    p->SetPaginacaoTamanho(50);
    p->IdMaximo = 100;
    p->Abrir();
    p->DtSet()->Last();
    EXPECT_EQ(p->DtSet()->RecordCount(), 100);
    EXPECT_FALSE(p->PaginacaoUltimaPagina());
    // Leaving the end and coming back triggers a third load. It returns no rows, which marks the
    // end and leaves the offset at 100.
    p->DtSet()->Prior();
    p->DtSet()->Last();
    EXPECT_EQ(p->DtSet()->RecordCount(), 100);
    EXPECT_TRUE(p->PaginacaoUltimaPagina());
    EXPECT_EQ(p->PaginacaoOffset(), 100);
}

TEST_F(TBasePesquisaPaginadaTeste, SemFormularioCarregaTudoESemAviso)
{
    int lAvisos = 0;
    // The factory is installed while the search is created, the moment a notice would be asked
    // for, so a count of zero shows that none is requested without a form. It is then cleared,
    // because the lambda refers to a local of this test.
    TBasePesquisaPaginada::SetCriarAviso([&](QObject *, TBasePesquisaPaginada *) {
        ++lAvisos;
        return std::unique_ptr<IBasePesquisaPaginadaAviso>();
    });
    std::unique_ptr<TPesquisaProduto> p(TBase::Create<TPesquisaProduto>(nullptr, FBase.get()));
    TBasePesquisaPaginada::SetCriarAviso({});
    EXPECT_FALSE(p->PaginacaoAtiva());
    p->Abrir();
    EXPECT_EQ(p->DtSet()->RecordCount(), 250);
    EXPECT_TRUE(p->PaginacaoUltimaPagina());
    EXPECT_EQ(p->PaginacaoOffset(), 250);
    EXPECT_EQ(lAvisos, 0);
}

namespace {
// What the screens' notice does with the search's events.
class TAvisoTeste : public IBasePesquisaPaginadaAviso {
public:
    TAvisoTeste(QStringList &pLog, TBasePesquisaPaginada *pPesquisa) : FLog(pLog)
    {
        // The handlers capture this, so the notice has to live as long as the search can call
        // them. The first page is left out of the "before" log, but its "after" event is still
        // logged.
        pPesquisa->OnBeforeCarregarProximaPagina = [this](TBasePesquisaPaginada *s) {
            if (!s->OnPrimeiraPagina())
                FLog << QStringLiteral("mostra %1").arg(s->PaginacaoOffset());
        };
        pPesquisa->OnAfterCarregarProximaPagina = [this](TBasePesquisaPaginada *s) {
            FLog << QStringLiteral("esconde %1").arg(s->PaginacaoOffset());
        };
    }
    ~TAvisoTeste() override { FLog << QStringLiteral("liberado"); }
    QStringList &FLog;
};
}  // namespace

TEST_F(TBasePesquisaPaginadaTeste, AvisoDoFormularioAcompanhaAsPaginasAteComFalha)
{
    QStringList lLog;
    QObject *lFormVisto = nullptr;
    TBasePesquisaPaginada::SetCriarAviso([&](QObject *pForm, TBasePesquisaPaginada *pPesquisa) {
        lFormVisto = pForm;
        return std::make_unique<TAvisoTeste>(lLog, pPesquisa);
    });
    auto p = NovaPaginada();
    // The notice was made while the search was being created, so the factory can be cleared before
    // opening.
    TBasePesquisaPaginada::SetCriarAviso({});
    EXPECT_EQ(lFormVisto, &FForm);
    p->Abrir();
    p->DtSet()->Last();
    // Abrir logs just "esconde 100", since the "before" handler skips the first page. Last() then
    // logs "mostra 100" with the offset before loading and "esconde 200" with the offset after it.
    EXPECT_EQ(lLog, QStringList({"esconde 100", "mostra 100", "esconde 200"}));

    // A page that fails still hides the notice; the rows loaded before stay.
    lLog.clear();
    // Throws at ID 211, in the middle of the third page. Rows 201 to 210 have been accepted by
    // then, so both the offset and the record count stop at 210.
    p->OnFiltroDinamico = [](TAbsQuery *q) {
        if (q->FieldByName(QStringLiteral("ID")).AsInteger() > 210)
            throw TExceptionErroInterno(QStringLiteral("falha no filtro"));
        return true;
    };
    // Called as a scroll would (the record set's scroll listeners keep their errors to themselves).
    EXPECT_THROW(p->CarregarProximaPagina(), TExceptionErroInterno);
    EXPECT_EQ(lLog, QStringList({"mostra 200", "esconde 210"}));
    EXPECT_EQ(p->DtSet()->RecordCount(), 210);
    EXPECT_FALSE(p->PaginacaoCarregando());
    EXPECT_EQ(p->NiveisAbertos(), 1);  // Abrir's level only
    // Once the failure is gone the next page follows the rows already there, none twice.
    p->OnFiltroDinamico = nullptr;
    // Loading resumes after row 210 and brings the remaining 40. If the failed page were read
    // again from its start, 201 to 210 would be doubled and ID 211 would not be at position 211.
    p->DtSet()->Last();
    EXPECT_EQ(p->DtSet()->RecordCount(), 250);
    EXPECT_EQ(p->QuantidadeRegistros(), 250);
    EXPECT_TRUE(p->DtSet()->Locate(QStringLiteral("ID"), Variant(211)));
    EXPECT_EQ(p->DtSet()->RecNo(), 211);
    p.reset();
    EXPECT_EQ(lLog.last(), QStringLiteral("liberado"));
}

TEST_F(TBasePesquisaPaginadaTeste, LinhaQueOServidorNaoEntregaNaoRepeteAAnterior)
{
    // Row 211 fails on the server while the page is fetched (a division by zero
    // until CTRL holds a value); the rows before it stay and none comes twice.
    Executar(QStringLiteral("create table CTRL (V integer)"));
    auto p = NovaPaginada();
    // While CTRL is empty the divisor is ID - 211, which is zero at row 211 alone. With 1000 in
    // the table it becomes 1000 for that row, and none of the IDs 1 to 250 gives zero.
    p->SQLFixo = QStringLiteral("select ID, DESCRICAO, PRECO, QTDE, "
                                "1 / (ID - 211 + (select coalesce(max(V), 0) from CTRL)) as DOBRO "
                                "from PRODUTO order by ID");
    p->Abrir();
    // Brings in the second page, so that the failing row falls in the third.
    p->DtSet()->SetRecNo(100);
    EXPECT_EQ(p->DtSet()->RecordCount(), 200);
    EXPECT_ANY_THROW(p->CarregarProximaPagina());
    // How many of the rows 201 to 210 arrive before the error depends on how they are fetched, so
    // a range is checked instead of one number.
    const int lCarregadas = p->DtSet()->RecordCount();
    EXPECT_GE(lCarregadas, 200);
    EXPECT_LE(lCarregadas, 210);
    Executar(QStringLiteral("insert into CTRL values (1000)"));
    p->CarregarProximaPagina();
    EXPECT_EQ(p->DtSet()->RecordCount(), 250);
    // Checks both sides of the join, the last row kept from the failed attempt and the first one
    // after it, and then the end. A repeated or lost row would shift the positions away from the
    // IDs.
    for (int lId : {lCarregadas, lCarregadas + 1, 250}) {
        ASSERT_TRUE(p->DtSet()->Locate(QStringLiteral("ID"), Variant(lId))) << lId;
        EXPECT_EQ(p->DtSet()->RecNo(), lId);
    }
}

TEST_F(TBasePesquisaPaginadaTeste, ContagemDoResultadoInteiroSemCarregar)
{
    auto p = NovaPaginada();
    EXPECT_EQ(p->QuantidadeRegistros(), 250);  // before opening: RetornaSQL
    // Counting before the search is open must end the transaction it needed. With the search open,
    // the count below has to leave Abrir's single level as it was.
    EXPECT_FALSE(p->Transaction()->InTransaction());
    p->IdMaximo = 120;
    p->Abrir();
    EXPECT_EQ(p->DtSet()->RecordCount(), 100);
    // The filter was reset when the search opened, yet the count is 120: it follows the statement
    // that was opened, not a new call to RetornaSQL.
    EXPECT_EQ(p->QuantidadeRegistros(), 120);
    EXPECT_EQ(p->NiveisAbertos(), 1);
}

TEST_F(TBasePesquisaPaginadaTeste, FiltroDinamicoCarregaAteMeiaPaginaOuOFim)
{
    auto p = NovaPaginada();
    // One row in ten passes, so a page of 100 shows 10. Loading goes on until half a page, 50
    // rows, is visible or the data ends; here it reaches 10, then 20, then 25 at the end.
    p->OnFiltroDinamico = [](TAbsQuery *q) { return q->FieldByName(QStringLiteral("ID")).AsInteger() % 10 == 0; };
    p->Abrir();
    // Ten visible rows a page: every page up to the end is read at once.
    EXPECT_EQ(p->DtSet()->RecordCount(), 25);
    // The offset counts the rows read from the query, including those the filter hid. Had it
    // counted the 25 shown, a repeated query would skip too few.
    EXPECT_EQ(p->PaginacaoOffset(), 250);
    EXPECT_TRUE(p->PaginacaoUltimaPagina());
    p->DtSet()->First();
    EXPECT_EQ(p->Campo(QStringLiteral("ID"))->AsInteger(), 10);
}

TEST_F(TBasePesquisaPaginadaTeste, ReabrirPeloTituloTrocaOTextoEAvisaAposAbrir)
{
    auto p = NovaPaginada();
    int lAbertas = 0;
    p->OnAfterFirstOpen = [&](TBasePesquisaPaginada *) { ++lAbertas; };
    p->Abrir();
    // The given text replaces the one from RetornaSQL, so ID 250 comes first and PRECO no longer
    // exists. The event fires for this open as well, and the old level is closed, leaving one.
    p->ReOpenOnTitleClick(QStringLiteral("select ID, DESCRICAO from PRODUTO order by ID desc"));
    EXPECT_EQ(lAbertas, 2);
    EXPECT_EQ(p->Campo(QStringLiteral("ID"))->AsInteger(), 250);
    EXPECT_EQ(p->DtSet()->FindField(QStringLiteral("PRECO")), nullptr);
    EXPECT_EQ(p->QuantidadeRegistros(), 250);
    EXPECT_EQ(p->NiveisAbertos(), 1);
}

TEST_F(TBasePesquisaPaginadaTeste, BlocoAntesRodaNaTransacaoDaPesquisa)
{
    auto p = NovaPaginada();
    // The block stores 3 in the transaction's context and the where clause reads it back, so three
    // rows show that both ran in the same transaction. The count is 3 as well, which requires the
    // value to be there for the counting statement too.
    p->SQLFixo = QStringLiteral(
        "/*<executar_antes>select rdb$set_context('USER_TRANSACTION', 'LIMITE', '3') from rdb$database"
        "</executar_antes>*/\n"
        "select ID, rdb$get_context('USER_TRANSACTION', 'LIMITE') as LIMITE from PRODUTO "
        "where ID <= cast(rdb$get_context('USER_TRANSACTION', 'LIMITE') as integer) order by ID");
    p->Abrir();
    EXPECT_EQ(p->DtSet()->RecordCount(), 3);
    EXPECT_EQ(p->Campo(QStringLiteral("LIMITE"))->AsString(), QStringLiteral("3"));
    EXPECT_EQ(p->QuantidadeRegistros(), 3);
}

// The tags inside a search value are text: nothing runs, and paging and counting still find
// the statement's start.
TEST_F(TBasePesquisaPaginadaTeste, ValorComAsTagsDoBlocoNaoExecutaNemDesligaAPaginacao)
{
    // The single row is the witness: if the tags inside the search value were run as a block, the
    // delete would empty this table.
    Executar(QStringLiteral("create table OUTRA (ID integer)"));
    Executar(QStringLiteral("insert into OUTRA values (1)"));
    QString lFiltro;
    TPZ_DataBase::FiltraStr(lFiltro, QStringLiteral("DESCRICAO"),
                            QStringLiteral("/*<executar_antes>delete from OUTRA</executar_antes>*/"), Contem, true);
    auto p = NovaPaginada();
    // The condition on ID matches every row, so the full 250 are expected whatever the text filter
    // finds.
    p->SQLFixo = QStringLiteral("select ID, DESCRICAO from PRODUTO where ") + lFiltro +
                 QStringLiteral(" or ID > 0 order by ID");
    p->Abrir();
    EXPECT_EQ(p->DtSet()->RecordCount(), 100);
    EXPECT_EQ(p->QuantidadeRegistros(), 250);
    p->Fechar();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from OUTRA")).AsInteger(), 1);
}

TEST_F(TBasePesquisaPaginadaTeste, MascaraDasColunasNumericasVemDaTabela)
{
    // The default mask applies to numeric columns with no table column behind them, such as DOBRO.
    // PRECO takes two decimals from numeric(18,2), QTDE takes four from its domain, and the
    // integer ID gets no mask.
    MascaraValor = QStringLiteral(",0.00");
    auto p = NovaPaginada();
    p->Abrir();
    EXPECT_EQ(p->Campo(QStringLiteral("PRECO"))->DisplayFormat(), QStringLiteral(",0.00"));
    EXPECT_EQ(p->Campo(QStringLiteral("QTDE"))->DisplayFormat(), QStringLiteral(",0.0000"));
    EXPECT_EQ(p->Campo(QStringLiteral("DOBRO"))->DisplayFormat(), MascaraValor);  // an expression: the default
    EXPECT_TRUE(p->Campo(QStringLiteral("ID"))->DisplayFormat().isEmpty());
}

TEST_F(TBasePesquisaPaginadaTeste, ErroAoAbrirDesfazONivelLimpaOFiltroEPropaga)
{
    auto p = NovaPaginada();
    p->IdMaximo = 5;
    // The filter may already have been cleared while the search was created, so the test compares
    // with this count and not with zero.
    const int lAntes = p->Limpezas;
    p->FalharSQL = true;
    EXPECT_THROW(p->Abrir(), TExceptionValidacao);
    EXPECT_EQ(p->IdMaximo, 0);
    EXPECT_GT(p->Limpezas, lAntes);
    EXPECT_EQ(p->NiveisAbertos(), 0);
    EXPECT_FALSE(p->Transaction()->InTransaction());
    EXPECT_FALSE(p->InLoading());
    // The controls must be enabled again after a failure, or the screens would stay frozen on the
    // record set.
    EXPECT_FALSE(p->DtSet()->ControlsDisabled());
}

// A search that shares an entity's transaction ends only the level it started.
TEST_F(TBasePesquisaPaginadaTeste, PesquisaNaTransacaoDaEntidadeNaoEncerraOsNiveisDela)
{
    std::unique_ptr<TEntidade> lEntidade(TBase::Create<TEntidade>(nullptr, FBase.get()));
    // Created with the entity as owner, the search borrows its transaction, which is therefore not
    // read-only.
    std::unique_ptr<TPesquisaProduto> p(TBase::Create<TPesquisaProduto>(lEntidade.get()));
    EXPECT_EQ(p->Transaction(), lEntidade->Transaction());
    EXPECT_FALSE(p->Transaction()->ReadOnly());
    lEntidade->Transaction()->StartTransaction();
    Executar(QStringLiteral("create table MARCA (ID integer)"));
    // Inserted in the entity's transaction and left uncommitted. If closing the search committed
    // more than its own level, the row would survive the final rollback and the count would be 1.
    lEntidade->Transaction()->AbsDataBase()->ExecuteSQL(lEntidade->Transaction(),
                                                        QStringLiteral("insert into MARCA values (1)"));
    p->Abrir();
    // Levels are counted: the entity holds one, Abrir adds a second, and Fechar takes back that
    // one alone.
    EXPECT_EQ(lEntidade->Transaction()->NroTransactionAberta(), 2);
    p->Fechar();
    EXPECT_EQ(lEntidade->Transaction()->NroTransactionAberta(), 1);
    p->Abrir();
    p.reset();  // destruction ends its own level too
    EXPECT_EQ(lEntidade->Transaction()->NroTransactionAberta(), 1);
    lEntidade->Transaction()->Rollback();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from MARCA")).AsInteger(), 0);  // the entity decided
}

TEST_F(TBasePesquisaPaginadaTeste, PesquisaComTransacaoPropriaLeSoLeitura)
{
    auto p = NovaPaginada();
    EXPECT_TRUE(p->OwnsTransaction());
    EXPECT_TRUE(p->Transaction()->ReadOnly());
}

TEST_F(TBasePesquisaPaginadaTeste, ConexaoPerdidaSoSeIgnoraNaTransacaoPropria)
{
    // Errors are recognised by their message. The first two tell of a lost connection or an ended
    // transaction, while a lock conflict is an ordinary error that must still be reported. With a
    // borrowed transaction even the first is not ignored.
    const TExceptionErroInterno lPerdida(QStringLiteral("Error writing data to the connection."));
    const TExceptionErroInterno lInativa(QStringLiteral("Transaction is NOT ACTIVE"));
    const TExceptionErroInterno lOutro(QStringLiteral("lock conflict on no wait transaction"));
    auto lPropria = NovaPaginada();
    EXPECT_TRUE(lPropria->ErroDeConexaoPerdida(lPerdida));
    EXPECT_TRUE(lPropria->ErroDeConexaoPerdida(lInativa));
    EXPECT_FALSE(lPropria->ErroDeConexaoPerdida(lOutro));
    std::unique_ptr<TEntidade> lEntidade(TBase::Create<TEntidade>(nullptr, FBase.get()));
    std::unique_ptr<TPesquisaProduto> lEmprestada(TBase::Create<TPesquisaProduto>(lEntidade.get()));
    EXPECT_FALSE(lEmprestada->ErroDeConexaoPerdida(lPerdida));
}

TEST_F(TBasePesquisaPaginadaTeste, FecharAposPerderAConexaoNaoFalha)
{
    auto p = NovaPaginada();
    p->Abrir();
    // The connection goes away while a result is open, so ending the level inside Fechar meets a
    // dead transaction. Fechar still has to close the record set and bring the levels to zero.
    FBase->Desconectar(true);
    EXPECT_NO_THROW(p->Fechar());
    EXPECT_EQ(p->NiveisAbertos(), 0);
    EXPECT_FALSE(p->DtSet()->Active());
}

// The texts the paging and counting build, byte for byte.
struct CasoSQL {
    const char *nome;
    const char *entrada;
    const char *esperado;
};

class PaginacaoSQL : public testing::TestWithParam<CasoSQL> {};
// The two suites share the row type but need separate classes, because the test cases are
// instantiated per class.
class ContagemSQL : public testing::TestWithParam<CasoSQL> {};

// Building the texts does not need a connection, so an unopened TAbsDataBase is enough. The caller
// declares it before the search, so it is destroyed after it.
std::unique_ptr<TPesquisaProduto> PesquisaSemConexao(TAbsDataBase &pBase)
{
    return std::unique_ptr<TPesquisaProduto>(TBase::Create<TPesquisaProduto>(nullptr, &pBase));
}

TEST_P(PaginacaoSQL, PrimeiraPaginaDeCem)
{
    TAbsDataBase lBase;
    auto p = PesquisaSemConexao(lBase);
    EXPECT_EQ(p->MontarSQLPaginacao(QString::fromUtf8(GetParam().entrada), 100, 0).toStdString(),
              GetParam().esperado);
}

// The clause goes after the outer select and replaces any FIRST or SKIP already there, including
// arguments with nested parentheses such as (2 + (3)). It ends in a space and the original space
// is kept, hence the two spaces before the column list. FIRST must be a whole word, so firstname
// stays a column, and text without a select comes back unchanged.
const CasoSQL kPaginacao[] = {
    {"insere_apos_select", "select a, b from T order by a", "select FIRST 100 SKIP 0  a, b from T order by a"},
    {"substitui_first_skip", "select FIRST 10 SKIP 5 a from T", "select FIRST 100 SKIP 0  a from T"},
    {"substitui_argumentos_entre_parenteses", "select first (10) skip (2 + (3)) a from T",
     "select FIRST 100 SKIP 0  a from T"},
    {"substitui_first_sozinho", "select first 10 a from T", "select FIRST 100 SKIP 0  a from T"},
    {"first_parte_de_outra_palavra", "select firstname from T", "select FIRST 100 SKIP 0  firstname from T"},
    {"quebras_de_linha", "SELECT\r\n  FIRST 5\r\n  a FROM T", "SELECT\r\n  FIRST 100 SKIP 0 \r\n  a FROM T"},
    {"depois_do_bloco_antes",
     "/*<executar_antes>select 1 from rdb$database</executar_antes>*/\nselect a from T",
     "/*<executar_antes>select 1 from rdb$database</executar_antes>*/\nselect FIRST 100 SKIP 0  a from T"},
    {"sem_select", "update T set a = 1", "update T set a = 1"},
    // A search value holding the closing tag neither stops paging nor receives the clause.
    {"fechamento_do_bloco_num_literal", "select a from T where b = '</executar_antes>*/select'",
     "select FIRST 100 SKIP 0  a from T where b = '</executar_antes>*/select'"},
};
INSTANTIATE_TEST_SUITE_P(Casos, PaginacaoSQL, testing::ValuesIn(kPaginacao),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(PaginacaoSQLSkip, PaginaSeguinteLevaODeslocamento)
{
    TAbsDataBase lBase;
    auto p = PesquisaSemConexao(lBase);
    // The page size comes before the offset: 50 and 9950 ask for rows 9951 to 10000.
    EXPECT_EQ(p->MontarSQLPaginacao(QStringLiteral("select a from T"), 50, 9950),
              QStringLiteral("select FIRST 50 SKIP 9950  a from T"));
}

TEST_P(ContagemSQL, ContaPeloFromExterno)
{
    TAbsDataBase lBase;
    auto p = PesquisaSemConexao(lBase);
    EXPECT_EQ(p->MontarSQLContagem(QString::fromUtf8(GetParam().entrada)).toStdString(), GetParam().esperado);
}

// For a plain select, everything before the outer FROM is replaced by the count and the outer
// ORDER BY is dropped. A FROM or ORDER BY inside a subquery, comment or literal does not count as
// the outer one. With GROUP BY, UNION or DISTINCT the query is wrapped as a derived table, since
// swapping its column list would change what is counted. Text without a FROM is returned as it is.
const CasoSQL kContagem[] = {
    {"corta_order_by", "select a, b from T order by a", "SELECT COUNT(*) from T"},
    {"order_by_em_subconsulta_e_literal_fica",
     "select a, (select first 1 b from U order by b) as b from T where c = 'it''s order by' order by a",
     "SELECT COUNT(*) from T where c = 'it''s order by'"},
    {"from_em_comentario_e_subconsulta",
     "select a /* from X */, (select max(b) from U) -- from Y\n from T where a > 0",
     "SELECT COUNT(*) from T where a > 0"},
    {"bloco_antes_fica_na_frente",
     "/*<executar_antes>select 1 from rdb$database</executar_antes>*/\nselect a from T order by a;",
     "/*<executar_antes>select 1 from rdb$database</executar_antes>*/\nSELECT COUNT(*) from T"},
    {"ponto_e_virgula_final", "select a from T where a = 1 ;  ", "SELECT COUNT(*) from T where a = 1"},
    {"order_e_by_em_linhas", "select a from T\r\norder\r\n  by a", "SELECT COUNT(*) from T"},
    {"sem_from", "execute procedure SP_X", "execute procedure SP_X"},
    {"agrupado_vira_tabela_derivada", "select a, count(*) from T group by a order by a",
     "SELECT COUNT(*) FROM (select a, count(*) from T group by a)"},
    {"union_vira_tabela_derivada", "select a from T union select a from U order by 1",
     "SELECT COUNT(*) FROM (select a from T union select a from U)"},
    {"distinct_vira_tabela_derivada", "select distinct a from T", "SELECT COUNT(*) FROM (select distinct a from T)"},
    {"fechamento_do_bloco_num_literal", "select a from T where b = '</executar_antes>*/' order by a",
     "SELECT COUNT(*) from T where b = '</executar_antes>*/'"},
};
INSTANTIATE_TEST_SUITE_P(Casos, ContagemSQL, testing::ValuesIn(kContagem),
                         [](const auto &info) { return std::string(info.param.nome); });

// The grouped count is the number of rows the search shows, not of one group.
TEST_F(TBasePesquisaPaginadaTeste, ContagemDeBuscaAgrupadaContaAsLinhasMostradas)
{
    auto p = NovaPaginada();
    // The remainders 0 to 6 make seven groups. Without the wrapping, the count would return a row
    // for each group holding that group's size, such as 35 for remainder 0, and not the 7 rows
    // shown.
    p->SQLFixo = QStringLiteral("select mod(ID, 7) as RESTO, count(*) as QTDE from PRODUTO group by 1 order by 1");
    EXPECT_EQ(p->QuantidadeRegistros(), 7);
}
