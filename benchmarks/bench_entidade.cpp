// The entity cycle a movement screen runs on every save: an order with 200 items
// of ten columns each is loaded, every item and the order are edited, and the
// whole tree is written back in one transaction. Budget: 30 ms for the cycle.
// And the save a registration screen makes most: one field changed on a record
// of 30 columns, written only where the row still holds what was loaded.
// Budget: 3 ms.
#include <benchmark/benchmark.h>

#include "ZelnarBench.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>

#include <cstdio>
#include <memory>

#include "BenchFirebird.h"
#include "SoltarDependencias.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseSistema.h"
#include "SoltarDependencias.h"
#include "ZelnarCore.h"

namespace {

// The same figure sizes the rows inserted by Base() and the count that BM_CicloPedido200Itens
// checks after loading, so both must take it from here.
int Itens()
{
    return ZelnarBench::Tamanho(200, 20);
}

// The lambda runs on the first call alone, builds the tables and rows and leaves the connection in
// the static; later calls just return it. The returned reference is therefore valid until the
// process ends its statics, and no caller owns it.
TAbsDataBase &Base()
{
    static std::unique_ptr<TAbsDataBase> lBase = [] {
        auto b = BenchFirebird::ConectarBase(BenchFirebird::CaminhoBase(QStringLiteral("entidade.fdb")));
        // The domain D_SIM_NAO is not created here, so the database that ConectarBase hands over
        // must already define it.
        b->ExecuteSQL(nullptr, QStringLiteral("create table VENDA (ID integer not null primary key, "
                                              "NUMERO varchar(20), TOTAL numeric(18,2), ATIVO D_SIM_NAO)"));
        // Recreating a table drops it first, and Firebird refuses the drop while other objects
        // depend on the table, so this has to come before the next statement.
        SoltarDependencias(b.get(), {QStringLiteral("PEDIDO_ITEM")});
        b->ExecuteSQL(nullptr, QStringLiteral(
                                   "recreate table PEDIDO_ITEM (ID integer not null primary key, "
                                   "FK_PEDIDO integer not null references VENDA (ID), PRODUTO varchar(40), "
                                   "UNIDADE varchar(6), QTDE numeric(18,4), VALOR numeric(18,2), "
                                   "DESCONTO numeric(18,2), TOTAL numeric(18,2), ENTREGA date, OBS varchar(60))"));
        // 30 columns of the kinds a registration table has.
        QStringList lColunas = {QStringLiteral("ID integer not null primary key")};
        const char *const kTipos[] = {"varchar(60)", "numeric(18,2)", "integer", "date", "timestamp", "D_SIM_NAO",
                                      "numeric(18,6)", "varchar(200)", "double precision", "bigint"};
        // ID plus C1 to C29 makes the 30 columns. The ten types repeat in order: C1, C11 and C21
        // are varchar(60), C10 and C20 are bigint, and the last one, C29, takes index 28 % 10 = 8,
        // double precision.
        for (int i = 1; i < 30; ++i)
            lColunas << QStringLiteral("C%1 %2").arg(i).arg(QLatin1String(kTipos[(i - 1) % 10]));
        b->ExecuteSQL(nullptr, QStringLiteral("create table CADASTRO30 (") + lColunas.join(QStringLiteral(", ")) +
                                   QLatin1Char(')'));
        b->ExecuteSQL(nullptr, QStringLiteral("create sequence GEN_CADASTRO30"));
        // The literals follow the cycle of kTipos position by position. Reordering the types or
        // changing the column count means rewriting this list too.
        b->ExecuteSQL(nullptr, QStringLiteral(
                                   "insert into CADASTRO30 (ID, C1, C2, C3, C4, C5, C6, C7, C8, C9, C10, C11, C12, C13, "
                                   "C14, C15, C16, C17, C18, C19, C20, C21, C22, C23, C24, C25, C26, C27, C28, C29) "
                                   "values (1, 'Nome', 10.5, 3, current_date, current_timestamp, 'S', 1.123456, 'Obs', "
                                   "0.25, 99, 'Outro', 2.5, 4, current_date, current_timestamp, 'N', 2.654321, 'Mais', "
                                   "1.5, 98, 'Fim', 3.5, 5, current_date, current_timestamp, 'S', 3.1, 'Ultima', 2.25)"));
        b->ExecuteSQL(nullptr, QStringLiteral("create sequence GEN_VENDA"));
        b->ExecuteSQL(nullptr, QStringLiteral("create sequence GEN_PEDIDO_ITEM"));
        TAbsTransaction t(b.get());
        t.StartTransaction();
        // The order goes in before its items because PEDIDO_ITEM.FK_PEDIDO references VENDA, and
        // every item below carries order 1.
        b->ExecuteSQL(&t, QStringLiteral("insert into VENDA values (1, 'P-1', 0, 'S')"));
        TAbsSQL s(&t);
        // There is no column list, so the ten values must stay in the order of the create table.
        // The text is set once and only the parameters change from row to row.
        s.SQL().SetText(QStringLiteral("insert into PEDIDO_ITEM values (:ID, 1, :PRODUTO, 'UN', :QTDE, :VALOR, 0, "
                                       ":TOTAL, current_date, 'sem observação')"));
        for (int i = 1; i <= Itens(); ++i) {
            s.ParamByName(QStringLiteral("ID")).SetAsInteger(i);
            s.ParamByName(QStringLiteral("PRODUTO")).SetAsString(QStringLiteral("Produto %1").arg(i));
            s.ParamByName(QStringLiteral("QTDE")).SetAsFloat(1);
            // Prices rise by 0.5 per item, so item 4 costs 2.00. With a quantity of 1 the stored
            // TOTAL starts equal to VALOR.
            s.ParamByName(QStringLiteral("VALOR")).SetAsFloat(i * 0.5);
            s.ParamByName(QStringLiteral("TOTAL")).SetAsFloat(i * 0.5);
            s.ExecSQL();
        }
        t.Commit();
        return b;
    }();
    return *lBase;
}

// Maps the order entity to VENDA. The inherited CreateBefore runs first and the table definition
// is filled in after it; the :ID of the select is the key passed to the load.
class TPedido : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        DefTabela().TableName = QStringLiteral("VENDA");
        DefTabela().Generator = QStringLiteral("GEN_VENDA");
        DefTabela().GeneratorField = QStringLiteral("ID");
        SetPrimaryKeys({QStringLiteral("ID")});
        DefTabela().SQL_Select = QStringLiteral("select * from VENDA where ID = :ID");
    }
};

// Maps the items as a detail of the order: FK_PEDIDO in this table follows ID in the master. The
// :ID of the select is therefore the order's key and not the item's own, and one load brings all
// the items of that order.
class TPedidoItem : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        DefTabela().TableName = QStringLiteral("PEDIDO_ITEM");
        DefTabela().Generator = QStringLiteral("GEN_PEDIDO_ITEM");
        DefTabela().GeneratorField = QStringLiteral("ID");
        SetPrimaryKeys({QStringLiteral("ID")});
        DefTabela().FieldKeyMaster = QStringLiteral("ID");
        DefTabela().FieldKeyDetail = QStringLiteral("FK_PEDIDO");
        DefTabela().SQL_Select = QStringLiteral("select * from PEDIDO_ITEM where FK_PEDIDO = :ID order by ID");
    }
};

// The select takes every column, so the record is held with all 30 even though the benchmark
// changes one.
class TCadastro30 : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        DefTabela().TableName = QStringLiteral("CADASTRO30");
        DefTabela().Generator = QStringLiteral("GEN_CADASTRO30");
        DefTabela().GeneratorField = QStringLiteral("ID");
        SetPrimaryKeys({QStringLiteral("ID")});
        DefTabela().SQL_Select = QStringLiteral("select * from CADASTRO30 where ID = :ID");
    }
};

// A record open on a screen: edit, one field typed, post, save (the commit included).
void BM_GravarUmCampo30Colunas(benchmark::State &state)
{
    Base();
    std::unique_ptr<TCadastro30> c(TBase::Create<TCadastro30>(nullptr, &Base()));
    c->LoadFromDB({Variant(1)});
    // Fetched once and reused, since the same record stays open through all the iterations, as it
    // would on a screen.
    TField *lCampo = c->Campo(QStringLiteral("C1"));
    int n = 0;
    for (auto _ : state) {
        c->Editar();
        // The counter gives each pass a new text, so the field really changes. A new repetition
        // starts again at "Nome 1", which still differs from the "Nome 200" left by the one
        // before.
        lCampo->SetAsString(QStringLiteral("Nome %1").arg(++n));
        c->Gravar();
        c->SendToDB();
    }
}
// Wall-clock time is needed because waiting for the database and the commit is not CPU time of
// this thread.
ZELNAR_BENCHMARK(BM_GravarUmCampo30Colunas)->Unit(benchmark::kMillisecond)->Iterations(200)->Repetitions(3)->UseRealTime();

// Opened as a screen opens it, every item and the order edited, saved and written.
void BM_CicloPedido200Itens(benchmark::State &state)
{
    Base();
    int lCiclo = 0;
    // Where the cycle's time goes, as counters beside the table.
    qint64 lCarga = 0, lEdicao = 0, lGravacao = 0;
    QElapsedTimer lRelogio;
    for (auto _ : state) {
        ++lCiclo;
        lRelogio.start();
        std::unique_ptr<TPedido> p(TBase::Create<TPedido>(nullptr, &Base()));
        // The item entity is attached to the order before the load, so that LoadFromDBChildrens
        // finds a child to fill. The pointer is used only while p lives, within this iteration.
        auto *i = TBase::Create<TPedidoItem>(p.get());
        p->LoadFromDBChildrens({Variant(1)});
        lCarga += lRelogio.nsecsElapsed();
        lRelogio.start();
        // A short or empty load would give a flattering time. SkipWithError does not leave the
        // loop by itself, hence the break.
        if (i->DtSet()->RecordCount() != Itens()) {
            state.SkipWithError("wrong item count");
            break;
        }
        p->Editar();
        double lTotal = 0;
        TAbsDtSet *d = i->DtSet();
        // The field objects are looked up once, outside the loop, and give the values of whichever
        // row the dataset stands on.
        TField *lQtde = d->FieldByName(QStringLiteral("QTDE"));
        TField *lValor = d->FieldByName(QStringLiteral("VALOR"));
        TField *lItemTotal = d->FieldByName(QStringLiteral("TOTAL"));
        for (d->First(); !d->Eof(); d->Next()) {
            i->Editar();
            // The quantity goes 2, 3, 1 over successive cycles, so it always differs from the
            // stored one and every item has something to write. Cycle 20 leaves 3 and the next
            // repetition begins with 2.
            lQtde->SetAsFloat(1 + lCiclo % 3);
            // In cycle 1, item 4 becomes 2 * 2.00 = 4.00. The sum kept in lTotal reaches 20100 for
            // 200 items and goes to the order after the loop.
            lItemTotal->SetAsFloat(lQtde->AsFloat() * lValor->AsFloat());
            d->Post();
            lTotal += lItemTotal->AsFloat();
        }
        p->Campo(QStringLiteral("TOTAL"))->SetAsFloat(lTotal);
        p->Gravar();
        lEdicao += lRelogio.nsecsElapsed();
        lRelogio.start();
        // No send is called on i: the items are written through the order that holds them.
        p->SendToDB();
        lGravacao += lRelogio.nsecsElapsed();
    }
    // Turns summed nanoseconds into mean milliseconds per cycle: 300,000,000 ns over 20 cycles
    // gives 15. The max keeps the divisor above zero when the loop stopped early. Destroying the
    // entities counts in the benchmark's own time but in none of the three counters, so these add
    // up to slightly less.
    const double n = std::max<qint64>(state.iterations(), 1) * 1e6;
    state.counters["carga_ms"] = double(lCarga) / n;
    state.counters["edicao_ms"] = double(lEdicao) / n;
    state.counters["gravacao_ms"] = double(lGravacao) / n;
}
ZELNAR_BENCHMARK(BM_CicloPedido200Itens)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->UseRealTime();

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    InicializarZelnarCore();
    ZelnarBench::Inicializar(&argc, argv);
    Base();  // tables and rows, outside every timing
    BenchFirebird::TColetor coletor;
    ZelnarBench::Executar(&coletor);
    benchmark::Shutdown();
    std::fflush(stdout);
    std::printf("\n");
    // The results are looked up by the benchmark's function name as text, so renaming a function
    // means changing the string here, which the compiler will not point out.
    ZelnarBench::FiguraNoOrcamento("entity_master_200_details_cycle",
                                   coletor.Tempos.value(QStringLiteral("BM_CicloPedido200Itens")), "ms", 2,
                                   "entity_master_200_details_cycle_of_budget", 30);
    ZelnarBench::FiguraNoOrcamento("entity_one_field_save",
                                   coletor.Tempos.value(QStringLiteral("BM_GravarUmCampo30Colunas")), "ms", 3,
                                   "entity_one_field_save_of_budget", 3);
    return ZelnarBench::Resultado();
}
