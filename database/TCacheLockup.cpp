/*
 * Looks up column values of the row whose key column equals a given value, from memory when the
 * rules allow it and otherwise with a select. Both GetLookup forms take the same path: reject a
 * blank key, build the cache key, ask Cacheavel, try the stored answer while Vigente accepts it,
 * then read through LerLookup and store what was found. CacheInvalidate ages the answers of a
 * changed table, and AoConectar drops them all when the database object points to another target.
 */
#include "TCacheLockup.h"

#include <QCryptographicHash>

#include <memory>

#include "TAbsQuery.h"
#include "TAbsTransaction.h"

namespace {

// The bars at both ends let TabelaFixa search for "|NAME|" and match whole names only. A new name
// needs a bar on each side.
const QString kTabelasFixas = QStringLiteral(
    "|PARAMETROS|PARAMETROS_IMPRESSO|COMISSAO_CONTROLE|SYS_MANIPULA_CAMPOS|SYS_CAMPOS_ADICIONAIS|SYS_CORES|"
    "SYS_CORES_PARAMETROS|UF_MUNICIPIO_IBGE|PAISES|");

// Documents, money and stock change under other workstations all day.
const char *const kTabelasNaoCacheaveis[] = {
    "PEDIDO", "NOTA_FISCAL", "MDFE", "NOTA_SERVICO", "FINANCEIRO", "CAIXA", "CONTA", "SP_GET_PRODUTO_SALDO",
    "SP_GET_BANCO_HORAS", "CADASTRO_NEGATIVACAO", "ALRT_REGISTRO", "ALERTA", "SP_GET_"};
// Aggregates and statuses are answers of the moment.
const char *const kColunasNaoCacheaveis[] = {
    "PEDIDO", "NOTA_FISCAL", "NOTA_SERVICO", "FINANCEIRO", "CAIXA", "CONTA", "SP_GET_PRODUTO_SALDO", "SP_GET_",
    "MAX(", "MIN(", "COUNT(", "STATUS", "AVG("};

std::function<TDateTime()> &Relogio()
{
    // One clock for the whole process: setting it changes the expiry of every database's cache.
    static std::function<TDateTime()> lRelogio;
    return lRelogio;
}

// A text value of "(Blob)" stands for a blob column: its content is the answer.
Variant ValorDoCampo(TAbsField &pCampo)
{
    Variant lValor = pCampo.AsVariant();
    if (VarIsStr(lValor) && lValor.AsString() == QLatin1String("(Blob)"))
        lValor = Variant(pCampo.AsString());
    return lValor;
}

bool Vigente(const TCacheLockup &pEntrada, bool pFixa, int pMinutos)
{
    // Dates count in days, so minutes are divided by 1440, as a double because 30 / 1440 in
    // integers would be 0. An answer stored at 10:00 with 30 minutes is good up to and including
    // 10:30. An entry zeroed by CacheInvalidate is far in the past and fails the test, unless its
    // table is fixed.
    return pFixa || pEntrada.DataHora + pMinutos / 1440.0 >= TCacheLockupBase::Agora();
}

bool Vigente(const TCacheLockupMult &pEntrada, bool pFixa, int pMinutos)
{
    return pFixa || pEntrada.DataHora + pMinutos / 1440.0 >= TCacheLockupBase::Agora();
}

// Runs the lookup in the caller's running transaction or the database's
// read-only one, through a statement prepared once for its text.
// Returns false when no row matched.
template <typename TLeitura>
bool LerLookup(TAbsDataBase *pBase, TAbsTransaction *pTransaction, TAbsSQL *pSQLRead, const QString &pSelect,
               const QString &pLookupTbl, const QString &pLookupKey, const QString &pCondicao,
               const Variant &pKeyValue, TLeitura pLer)
{
    // A procedure may write: it keeps the caller's transaction, as it always had.
    TAbsTransaction *lTrans = pTransaction && pLookupTbl.contains(QLatin1Char('('))
                                  ? pTransaction
                                  : pBase->TransacaoDeLeitura(pTransaction);
    // For column NOME, table CIDADE and key column ID the text is "select NOME from CIDADE", then
    // "where (ID = :KeyValue)" on the next line. pCondicao follows "and" without brackets of its
    // own, so a condition with an "or" at its top level must bring them.
    QString lTexto = QStringLiteral("select ") + pSelect + QStringLiteral(" from ") + pLookupTbl +
                     QStringLiteral("\r\nwhere (") + pLookupKey + QStringLiteral(" = :KeyValue)");
    if (!pCondicao.isEmpty())
        lTexto += QStringLiteral("\r\nand ") + pCondicao;
    TAbsQuery *lPreparada = pBase->SentencaLeitura(lTexto, lTrans);
    std::unique_ptr<TAbsSQL> lProprio;
    TAbsSQL *lAvulsa = nullptr;
    if (!lPreparada) {
        // Without a prepared statement, a lookup in the caller's transaction gets a statement of
        // its own, which lProprio frees on return. Other lookups share the database's pSQLRead.
        if (lTrans == pTransaction) {
            lProprio = std::make_unique<TAbsSQL>(pTransaction);
            lAvulsa = lProprio.get();
        } else {
            lAvulsa = pSQLRead;
        }
        lAvulsa->Close();
        // The text read back ends in a line break, hence the one added for the comparison. When
        // the same lookup repeats, the statement keeps its text and only the key changes.
        if (lAvulsa->SQL().Text() != lTexto + QStringLiteral("\r\n"))
            lAvulsa->SQL().SetText(lTexto);
    }
    // Both kinds are handled through their common base from here on; only the way of running them
    // differs.
    TAbsStatement &lSQL = lPreparada ? static_cast<TAbsStatement &>(*lPreparada) : *lAvulsa;
    // Outside the try, so a start that fails is not followed by a rollback.
    lTrans->StartTransaction();
    try {
        // The statement may be one that served an earlier lookup, so it is closed before the new
        // key is bound.
        lSQL.Close();
        // The key travels as a parameter, untrimmed, in its own type.
        lSQL.ParamByName(QStringLiteral("KeyValue")).SetValue(pKeyValue);
        if (lPreparada)
            lPreparada->Open();
        else
            lAvulsa->ExecQuery();
        const bool lAchou = !lSQL.Eof();
        // pLer must take its values here, while the row is still open. Only the first matching row
        // is read.
        if (lAchou)
            pLer(lSQL);
        lSQL.Close();
        lTrans->Commit();
        return lAchou;
    } catch (...) {
        // A failing Close must neither prevent the rollback nor replace the error that is thrown
        // again below.
        try {
            lSQL.Close();
        } catch (...) {
        }
        lTrans->Rollback();
        throw;
    }
}

}  // namespace

TCacheLockupBase *TCacheLockupBase::DaBase(TAbsDataBase *pDataBase)
{
    // The database owns the cache through FCacheLookup. The cast below relies on that member
    // holding nothing but a TCacheLockupBase.
    if (!pDataBase->FCacheLookup) {
        auto lCache = std::make_unique<TCacheLockupBase>();
        // Noted at creation, so that connecting to this same target later is not taken for a
        // change.
        lCache->FDestino = Destino(pDataBase);
        pDataBase->FCacheLookup = std::move(lCache);
    }
    return static_cast<TCacheLockupBase *>(pDataBase->FCacheLookup.get());
}

QString TCacheLockupBase::Destino(const TAbsDataBase *pDataBase)
{
    return pDataBase->IP().trimmed() + QLatin1Char('|') + pDataBase->DataBase().trimmed();
}

void TCacheLockupBase::AoConectar(TAbsDataBase *pDataBase)
{
    const QString lDestino = Destino(pDataBase);
    // The comparison is exact: another spelling of the same server or path also empties both
    // caches.
    if (lDestino != FDestino) {
        FCacheLockup.clear();
        FCacheLockupMult.clear();
        FDestino = lDestino;
    }
}

bool TCacheLockupBase::TabelaFixa(const QString &pTable)
{
    const QString lTabela = pTable.trimmed().toUpper();
    // "SYS_CORES" is found as "|SYS_CORES|", while "SYS_COR" is not found at all. Names starting
    // with RDB$, the Firebird catalogue, count as fixed too.
    return kTabelasFixas.contains(QLatin1Char('|') + lTabela + QLatin1Char('|'))
        || lTabela.startsWith(QLatin1String("RDB$"));
}

bool TCacheLockupBase::Cacheavel(const QString &pTable, const QString &pColunas)
{
    const QString lTabela = pTable.toUpper();
    // Needs its own test because its name contains "PEDIDO" and the loop below would refuse it. It
    // returns before the columns are looked at, so they do not matter for this table.
    if (lTabela.trimmed() == QLatin1String("TIPO_PEDIDO"))
        return true;
    // Matching is by substring, so one word covers a family: "PEDIDO" also refuses "PEDIDO_ITEM",
    // and "CONTA" also refuses "CONTATO".
    for (const char *lPalavra : kTabelasNaoCacheaveis)
        if (lTabela.contains(QLatin1String(lPalavra)))
            return false;
    const QString lColunas = pColunas.toUpper();
    for (const char *lPalavra : kColunasNaoCacheaveis)
        if (lColunas.contains(QLatin1String(lPalavra)))
            return false;
    return true;
}

QString TCacheLockupBase::Chave(const QString &pKeyValue, const QString &pLookupKey, const QString &pLookupTbl,
                                const QString &pColunas, const QString &pCondicao)
{
    const QString lTexto = QStringList{pKeyValue.trimmed(), pLookupKey.trimmed(), pLookupTbl.trimmed(),
                                       pColunas.trimmed(), pCondicao.trimmed()}
                               .join(QLatin1Char('|'));
    // The digest gives a key of 32 characters however long the condition is. Letter case is kept,
    // so "Nome" and "NOME" make two entries for the same column.
    return QString::fromLatin1(QCryptographicHash::hash(lTexto.toUtf8(), QCryptographicHash::Md5).toHex());
}

void TCacheLockupBase::SetRelogio(std::function<TDateTime()> pRelogio)
{
    Relogio() = std::move(pRelogio);
}

TDateTime TCacheLockupBase::Agora()
{
    // The first pair of brackets fetches the clock, the second calls it.
    return Relogio() ? Relogio()() : Now();
}

Variant TAbsDataBase::GetLookup(const Variant &pKeyValue, const QString &pLookupKey, const QString &pLookupTbl,
                                const QString &pLookupField, const QString &pCondicao,
                                TAbsTransaction *pTransaction, bool pCache)
{
    // Null is the answer for a blank key, for no matching row and for a null column alike; the
    // caller cannot tell them apart.
    Variant lResultado = Variant::Null();
    const QString lChaveTexto = VarToStr(pKeyValue).trimmed();
    if (lChaveTexto.isEmpty())
        return lResultado;

    // Being fixed only lifts the expiry. Cacheavel still decides on storing, so a STATUS column of
    // PARAMETROS is read from the database each time.
    const bool lFixa = TCacheLockupBase::TabelaFixa(pLookupTbl);
    const QString lChave = TCacheLockupBase::Chave(lChaveTexto, pLookupKey, pLookupTbl, pLookupField, pCondicao);
    // A transaction of another database would bring that database's rows, which must not be stored
    // among the answers of this one.
    const bool lCacheavel = FCacheEnabled && (!pTransaction || pTransaction->AbsDataBase() == this) && pCache
        && TCacheLockupBase::Cacheavel(pLookupTbl, pLookupField);
    TCacheLockupBase *lCache = TCacheLockupBase::DaBase(this);
    if (lCacheavel) {
        auto lEntrada = lCache->FCacheLockup.find(lChave);
        if (lEntrada != lCache->FCacheLockup.end()) {
            if (Vigente(*lEntrada, lFixa, FCacheMinutes))
                return lEntrada->Valor;
            // Removed and not just passed over: if the row no longer exists, nothing is stored
            // below to replace the old answer.
            lCache->FCacheLockup.erase(lEntrada);
        }
    }

    const bool lAchou = LerLookup(this, pTransaction, FSQLRead, pLookupField, pLookupTbl, pLookupKey,
                                  pCondicao, pKeyValue,
                                  [&](TAbsStatement &pSQL) { lResultado = ValorDoCampo(pSQL.Field(0)); });
    // A lookup without a row is not remembered, so a row added later is found by the next call. A
    // row whose column is null does count as found and is stored.
    if (lCacheavel && lAchou)
        lCache->FCacheLockup.insert(lChave, TCacheLockup{TCacheLockupBase::Agora(), pLookupTbl.toUpper(), lResultado});
    return lResultado;
}

std::vector<Variant> TAbsDataBase::GetLookup(const Variant &pKeyValue, const QString &pLookupKey,
                                             const QString &pLookupTbl, const QStringList &pLookupFields,
                                             const QString &pCondicao, TAbsTransaction *pTransaction, bool pCache)
{
    // The result has one place per requested column, in the same order, and a place stays null
    // when nothing is read into it.
    std::vector<Variant> lResultado(size_t(pLookupFields.size()), Variant::Null());
    const QString lChaveTexto = VarToStr(pKeyValue).trimmed();
    if (lChaveTexto.isEmpty())
        return lResultado;

    // The list's text, as the rules and the key see it.
    QString lColunas;
    // One refused column keeps the whole list out of the cache: NOME together with STATUS is read
    // anew each time.
    for (const QString &lCampo : pLookupFields)
        lColunas += lCampo + QStringLiteral("\r\n");
    const bool lFixa = TCacheLockupBase::TabelaFixa(pLookupTbl);
    const QString lChave = TCacheLockupBase::Chave(lChaveTexto, pLookupKey, pLookupTbl, lColunas, pCondicao);
    const bool lCacheavel = FCacheEnabled && (!pTransaction || pTransaction->AbsDataBase() == this) && pCache
        && TCacheLockupBase::Cacheavel(pLookupTbl, lColunas);
    TCacheLockupBase *lCache = TCacheLockupBase::DaBase(this);
    if (lCacheavel) {
        auto lEntrada = lCache->FCacheLockupMult.find(lChave);
        if (lEntrada != lCache->FCacheLockupMult.end()) {
            if (Vigente(*lEntrada, lFixa, FCacheMinutes))
                return lEntrada->Valor;
            lCache->FCacheLockupMult.erase(lEntrada);
        }
    }
    // Without columns there is no valid select to send.
    if (pLookupFields.isEmpty())
        return lResultado;

    // The columns are joined for the SQL as "NOME ,UF"; the text in lColunas serves only the rules
    // and the key.
    const bool lAchou = LerLookup(this, pTransaction, FSQLRead, pLookupFields.join(QStringLiteral(" ,")),
                                  pLookupTbl, pLookupKey, pCondicao, pKeyValue, [&](TAbsStatement &pSQL) {
                                      // One list entry may itself hold several columns, so the
                                      // field count can differ from the list's size. Extra fields
                                      // are ignored.
                                      for (int i = 0; i < pSQL.FieldCount() && i < int(lResultado.size()); ++i)
                                          lResultado[size_t(i)] = ValorDoCampo(pSQL.Field(i));
                                  });
    if (lCacheavel && lAchou)
        lCache->FCacheLockupMult.insert(
            lChave, TCacheLockupMult{TCacheLockupBase::Agora(), pLookupTbl.toUpper(), lResultado});
    return lResultado;
}

void TAbsDataBase::CacheInvalidate(const QString &pTable)
{
    // A fixed table's answers pass Vigente whatever their date, so zeroing them would change
    // nothing. A refused table has no answers stored under its name.
    if (TCacheLockupBase::TabelaFixa(pTable) || !TCacheLockupBase::Cacheavel(pTable, QString()))
        return;
    // Avoids creating the caches only to find them empty.
    if (!FCacheLookup)
        return;
    TCacheLockupBase *lCache = TCacheLockupBase::DaBase(this);
    // The entry's table text is searched for this name, so a lookup on a join expires through each
    // table named in it. An empty name is contained in every text and ages all entries. Aged
    // entries stay in place until the next lookup with their key removes them.
    const QString lTabela = pTable.toUpper();
    // By substring: "PRODUTO" expires "PRODUTO_GRADE" too.
    for (auto lEntrada = lCache->FCacheLockup.begin(); lEntrada != lCache->FCacheLockup.end(); ++lEntrada)
        if (lEntrada->Table.contains(lTabela))
            lEntrada->DataHora = 0;
    for (auto lEntrada = lCache->FCacheLockupMult.begin(); lEntrada != lCache->FCacheLockupMult.end(); ++lEntrada)
        if (lEntrada->Table.contains(lTabela))
            lEntrada->DataHora = 0;
}
