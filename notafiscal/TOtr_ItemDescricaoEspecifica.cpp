/*
 * Turns a typed description into the key of its ITEM_DESCRICAO row, adding the row when the text
 * is new. The text is normalised first, so spellings that differ only in case or outer blanks
 * share one row. A cached lookup answers the common case; otherwise an insert is tried, and the
 * table's unique key decides between stations adding the same text at once.
 */
#include "notafiscal/TOtr_ItemDescricaoEspecifica.h"

#include <QLocale>
#include <QThread>

#include "TAbsDataBase.h"
#include "TBaseDadosPadrao.h"
#include "TExceptionBancoDados.h"
#include "Variant.h"

namespace {

constexpr qint64 kChaveUnicaViolada = 335544665;  // isc_unique_key_violation
constexpr qint64 kDuplicada = 335544349;          // isc_no_dup
constexpr qint64 kConflitoDeTrava = 335544345;    // isc_lock_conflict

qint32 Procurar(TAbsDataBase *b, const QString &pTexto, bool pCache)
{
    const Variant v = b->GetLookup(Variant(pTexto), QStringLiteral("DESCRICAO"), QStringLiteral("ITEM_DESCRICAO"),
                                   QStringLiteral("ID"), QString(), nullptr, pCache);
    return v.IsNull() || v.IsEmpty() ? 0 : v.AsInteger();
}

}  // namespace

qint32 TOtr_ItemDescricaoEspecifica::GetItemDescricao(const QString &pDescricao, TAbsDataBase *pBase)
{
    TAbsDataBase *b = pBase ? pBase : TBaseDadosPadrao::BD();
    // Upper-casing comes before the cut because it can lengthen a text ("ß" becomes "SS"), and the
    // result must still fit in 120 characters.
    const QString lTexto = QLocale(QLocale::Portuguese, QLocale::Brazil).toUpper(pDescricao).trimmed().left(120);
    if (lTexto.trimmed().isEmpty())
        return 0;
    if (const qint32 lId = Procurar(b, lTexto, true))
        return lId;
    // Another station may be adding the same text now: its insert holds the unique key until it
    // commits, so ours fails; once its row is visible, that row is the one.
    for (int lTentativa = 0;; ++lTentativa) {
        // Each attempt draws a new ID, so failed attempts leave gaps in the numbering.
        const qint32 lNovo = b->GetAutoIncrement(QStringLiteral("GEN_ITEM_DESCRICAO"));
        try {
            b->ExecuteSQL(nullptr, QStringLiteral("insert into \"ITEM_DESCRICAO\" (\"ID\", \"DESCRICAO\") values (?, ?)"),
                          {Variant(lNovo), Variant(lTexto)});
            return lNovo;
        } catch (const TExceptionBancoDados &e) {
            const QList<qint64> c = e.Codigos();
            if (!c.contains(kChaveUnicaViolada) && !c.contains(kDuplicada) && !c.contains(kConflitoDeTrava))
                throw;
            // The cache is bypassed here, since the row being looked for was committed after the
            // first lookup.
            if (const qint32 lId = Procurar(b, lTexto, false))
                return lId;
            // Attempts run from 0 to 40, so 41 inserts with 40 pauses of 25 ms, about one second
            // of waiting, before the database's error goes to the caller.
            if (lTentativa >= 40)
                throw;
        }
        QThread::msleep(25);
    }
}
