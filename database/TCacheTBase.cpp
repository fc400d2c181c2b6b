/*
 * Reads column facts from the Firebird catalogue and keeps them in memory for each database and
 * table. Campos and GetCasaDecimais normalise the table name, take FLock and go through Obter,
 * which on a miss has CarregarCacheTBase load every table whose name starts with the one asked
 * for. GetCacheTBase copies the result into a memory data set. GetBuildBD keeps one number apart,
 * read through the database's lookup cache. FLock is not recursive, so code that runs while it is
 * held must not call the public methods of the same cache.
 */
#include "TCacheTBase.h"

#include <map>
#include "Exception.h"
#include "TAbsMemDataSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"

namespace {

// One query for the whole family: a master and its details share its name as prefix.
// STARTING WITH, not LIKE: an underscore in a table name is no wildcard.
const char *const kSQLCatalogo = R"(select rf.RDB$RELATION_NAME as TABELA, rf.RDB$FIELD_NAME as CAMPO,
  case when f.RDB$COMPUTED_BLR is not null then 'S' else 'N' end as CALCULADO,
  case when rf.RDB$FIELD_SOURCE = 'D_ID64' then 'S' else 'N' end as ID64,
  rf.RDB$FIELD_SOURCE as TIPO,
  cast(coalesce(f.RDB$FIELD_SCALE, 0) * -1 as integer) as CASAS,
  case when f.RDB$FIELD_TYPE in (7, 8, 10, 16, 27) then 'S' else 'N' end as EHNUMERO,
  (select first 1 rc.RDB$CONSTRAINT_NAME
     from RDB$RELATION_CONSTRAINTS rc
     join RDB$INDEX_SEGMENTS s on s.RDB$INDEX_NAME = rc.RDB$INDEX_NAME
    where rc.RDB$RELATION_NAME = rf.RDB$RELATION_NAME and s.RDB$FIELD_NAME = rf.RDB$FIELD_NAME) as ISFK
from RDB$RELATION_FIELDS rf
join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE
where rf.RDB$RELATION_NAME starting with :TABELA
order by rf.RDB$RELATION_NAME, rf.RDB$FIELD_POSITION)";

// The caches live beside their databases, keyed by the database object. A
// destroyed database disconnects first, which empties its cache, so an entry
// found again under a reused address holds nothing of the old connection.
// Never destroyed: a database that outlives static destruction still calls its cache.
std::mutex &LockRegistro()
{
    static auto *lLock = new std::mutex;
    return *lLock;
}
std::map<TAbsDataBase *, std::unique_ptr<TCacheTBase>> &Registro()
{
    static auto *lRegistro = new std::map<TAbsDataBase *, std::unique_ptr<TCacheTBase>>;
    return *lRegistro;
}

}  // namespace

TCacheTBase::TCacheTBase(TAbsDataBase *pDataBase) : FDataBase(pDataBase)
{
    if (!pDataBase)
        throw EArgumentException(QStringLiteral("pDataBase deve ser uma TAbsDataBase."));
}

TCacheTBase::~TCacheTBase() = default;

TCacheTBase *TCacheTBase::DaBase(TAbsDataBase *pDataBase)
{
    // Tested before the registry is touched, so a null pointer never gets an entry there.
    if (!pDataBase)
        throw EArgumentException(QStringLiteral("pDataBase deve ser uma TAbsDataBase."));
    // Held through search and creation, so two threads asking at once get the same cache. The
    // pointer stays good after the lock is released, because entries are not removed from the
    // registry.
    std::lock_guard<std::mutex> lGuarda(LockRegistro());
    auto &lCache = Registro()[pDataBase];
    if (!lCache)
        lCache = std::make_unique<TCacheTBase>(pDataBase);
    // Registering again is harmless and covers a new database at a reused address.
    pDataBase->AdicionarAnexo(lCache.get());
    return lCache.get();
}

void TCacheTBase::AoDesconectar(TAbsDataBase *)
{
    std::lock_guard<std::mutex> lGuarda(FLock);
    FCache.clear();
    // 0 means not read yet, so GetBuildBD asks again after the next connection.
    FBuildBD = 0;
}

void TCacheTBase::CarregarCacheTBase(const QString &pChave)
{
    // A read-only transaction of its own keeps the catalogue query out of the work the caller has
    // open.
    std::unique_ptr<TAbsTransaction> lTrans(FDataBase->GetNewAbsTransactionReadOnly());
    // Rows are gathered here and reach FCache only after the commit, so a failed read leaves the
    // cache as it was and the next call tries again.
    std::vector<TTabelaCacheTBase> lTabelas;
    {
        TAbsQuery lQuery(lTrans.get());
        try {
            lTrans->StartTransaction();
            lQuery.SQL().SetText(QString::fromLatin1(kSQLCatalogo));
            // The value is a prefix: "PEDIDO" loads PEDIDO, PEDIDO_ITEM and also PEDIDOS if it
            // exists.
            lQuery.ParamByName(QStringLiteral("TABELA")).SetAsString(pChave);
            lQuery.Open();
            ++FConsultas;
            while (!lQuery.Eof()) {
                const QString lTabela = lQuery.FieldByName(QStringLiteral("TABELA")).AsString().trimmed().toUpper();
                // Relies on the query's order by: a change of name starts a new table. Rows for
                // PEDIDO, PEDIDO and PEDIDO_ITEM give two tables, with two columns and one. If the
                // names came mixed, a table would be split and its last piece would overwrite the
                // others in FCache.
                if (lTabelas.empty() || lTabelas.back().Nome != lTabela)
                    lTabelas.push_back({lTabela, {}});
                TCampoCacheTBase c;
                c.Campo = lQuery.FieldByName(QStringLiteral("CAMPO")).AsString().trimmed();
                c.Calculado = lQuery.FieldByName(QStringLiteral("CALCULADO")).AsString().trimmed();
                c.ID64 = lQuery.FieldByName(QStringLiteral("ID64")).AsString().trimmed();
                c.EhNumero = lQuery.FieldByName(QStringLiteral("EHNUMERO")).AsString().trimmed();
                c.Tipo = lQuery.FieldByName(QStringLiteral("TIPO")).AsString().trimmed();
                // A NUMERIC(15,2) column has scale -2 in the catalogue, which arrives here as 2.
                c.Casas = lQuery.FieldByName(QStringLiteral("CASAS")).AsInteger();
                const TAbsField &lFK = lQuery.FieldByName(QStringLiteral("ISFK"));
                // Kept beside the text so that GetCacheTBase can hand on a real null for a column
                // without a constraint.
                c.IsFKNull = lFK.IsNull();
                c.IsFK = lFK.AsString().trimmed();
                lTabelas.back().Campos.push_back(c);
                lQuery.Next();
            }
            lQuery.Close();
            lTrans->Commit();
        } catch (...) {
            // The start is inside the try too, so there may be no transaction to undo.
            if (lTrans->InTransaction())
                lTrans->Rollback();
            throw;
        }
    }
    // Tables of the family that were already cached are replaced by what was just read.
    for (TTabelaCacheTBase &lTabela : lTabelas)
        FCache.insert(lTabela.Nome, std::move(lTabela.Campos));
    // A table that does not exist is remembered too, so it is not queried again.
    if (!FCache.contains(pChave))
        FCache.insert(pChave, {});
}

const std::vector<TCacheTBase::TCampoCacheTBase> &TCacheTBase::Obter(const QString &pChave)
{
    auto it = FCache.constFind(pChave);
    if (it == FCache.constEnd()) {
        CarregarCacheTBase(pChave);
        // The insertions made the first iterator invalid. The second search always succeeds, since
        // loading either stores pChave or throws.
        it = FCache.constFind(pChave);
    }
    // The reference points into FCache: it holds only under the lock and until the next insertion
    // or removal.
    return it.value();
}

std::vector<TCacheTBase::TCampoCacheTBase> TCacheTBase::Campos(const QString &pTabela)
{
    const QString lChave = Chave(pTabela);
    // A blank prefix would match every table of the database.
    if (lChave.isEmpty())
        throw EArgumentException(QStringLiteral("pTabela nao informada."));
    std::lock_guard<std::mutex> lGuarda(FLock);
    // The copy is made before the lock is released, so the caller may keep it whatever happens to
    // the cache.
    return Obter(lChave);
}

bool TCacheTBase::EmCache(const QString &pTabela)
{
    std::lock_guard<std::mutex> lGuarda(FLock);
    // Also true for a table that was looked for and does not exist. This test does not load
    // anything.
    return FCache.contains(Chave(pTabela));
}

void TCacheTBase::GetCacheTBase(TDataSet *pDataSet, const QString &pTabela)
{
    if (!pDataSet)
        throw EArgumentException(QStringLiteral("pDataSet"));
    // Read before the data set is closed, so a catalogue error leaves its present contents alone.
    // The lock is free again while the rows are filled in.
    const std::vector<TCampoCacheTBase> lCampos = Campos(pTabela);
    auto *lDtSet = dynamic_cast<TAbsMemDataSet *>(pDataSet);
    if (!lDtSet)
        throw EArgumentException(QStringLiteral("pDataSet deve ser um TAbsMemDataSet."));
    lDtSet->Close();
    TFieldDefs &lDefs = lDtSet->FieldDefs();
    lDefs.Clear();
    // The order of these definitions fixes the positions 0 to 6 used in the loop below; change
    // both together.
    lDefs.Add(QStringLiteral("CAMPO"), ftString, 50);
    lDefs.Add(QStringLiteral("CALCULADO"), ftString, 1);
    lDefs.Add(QStringLiteral("ID64"), ftString, 1);
    lDefs.Add(QStringLiteral("EHNUMERO"), ftString, 1);
    lDefs.Add(QStringLiteral("TIPO"), ftString, 50);
    lDefs.Add(QStringLiteral("CASAS"), ftInteger);
    lDefs.Add(QStringLiteral("ISFK"), ftString, 50);
    lDtSet->CreateDataSet();
    // Bound controls do not follow each appended row. Both ways out of the loop enable them again.
    lDtSet->DisableControls();
    try {
        for (const TCampoCacheTBase &c : lCampos) {
            lDtSet->Append();
            lDtSet->Fields()[0]->SetAsString(c.Campo);
            lDtSet->Fields()[1]->SetAsString(c.Calculado);
            lDtSet->Fields()[2]->SetAsString(c.ID64);
            lDtSet->Fields()[3]->SetAsString(c.EhNumero);
            lDtSet->Fields()[4]->SetAsString(c.Tipo);
            lDtSet->Fields()[5]->SetAsInteger(c.Casas);
            if (c.IsFKNull)
                lDtSet->Fields()[6]->Clear();
            else
                lDtSet->Fields()[6]->SetAsString(c.IsFK);
            lDtSet->Post();
        }
    } catch (...) {
        lDtSet->EnableControls();
        throw;
    }
    lDtSet->EnableControls();
    lDtSet->First();
}

int TCacheTBase::GetCasaDecimais(const QString &pTabela, const QString &pCampo)
{
    const QString lChave = Chave(pTabela);
    if (lChave.isEmpty())
        throw EArgumentException(QStringLiteral("pTabela nao informada."));
    const QString lCampo = pCampo.trimmed();
    if (lCampo.isEmpty())
        throw EArgumentException(QStringLiteral("pCampo nao informado."));
    // Held for the whole loop, which walks the cached list itself and not a copy.
    std::lock_guard<std::mutex> lGuarda(FLock);
    for (const TCampoCacheTBase &c : Obter(lChave))
        if (c.Campo.compare(lCampo, Qt::CaseInsensitive) == 0)
            return c.Casas;
    // An unknown table or column gives 0, the same answer as a column without decimals.
    return 0;
}

void TCacheTBase::Clear(const QString &pTabela)
{
    std::lock_guard<std::mutex> lGuarda(FLock);
    // Only the named table goes, not its family: after Clear("PEDIDO"), PEDIDO_ITEM keeps its
    // columns until a load with a matching prefix replaces them. The build number is not affected
    // by either form.
    const QString lChave = Chave(pTabela);
    if (lChave.isEmpty())
        FCache.clear();
    else
        FCache.remove(lChave);
}

int TCacheTBase::GetBuildBD()
{
    std::lock_guard<std::mutex> lGuarda(FLock);
    if (FBuildBD == 0) {
        try {
            // The key column is the literal 1 and the key is "1", so the condition "(1 =
            // :KeyValue)" holds for any row and the first one of PARAMETROS answers. As that table
            // is fixed, reconnecting to the same database can return the number still held by the
            // lookup cache.
            const Variant lBuild = FDataBase->GetLookup(Variant(QStringLiteral("1")), QStringLiteral("1"),
                                                        QStringLiteral("PARAMETROS"),
                                                        QStringLiteral("(BUILD_BD) as Build"), QString(), nullptr,
                                                        true);
            if (!lBuild.IsNull() && !lBuild.IsEmpty())
                FBuildBD = lBuild.AsInteger();
        } catch (...) {
            // A failed read is not an error for the caller: it gets 0, and the next call tries
            // again.
            FBuildBD = 0;
        }
    }
    return FBuildBD;
}
