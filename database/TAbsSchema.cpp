/*
 * Brings a database to the program's schema by running, in list order, the scripts whose version
 * is absent from the SCHEMA_VERSAO table. A script's text is first cut into single statements, and
 * each statement then runs and commits in a transaction of its own. The version row is written
 * after the script's last statement, so the table holds just the scripts that ran to their end.
 * The remaining functions report the version and build number of the program, the highest version
 * a database holds, and whether it has tables at all.
 */
#include "TAbsSchema.h"
#include <QRegularExpression>
#include <QSet>
#include <memory>
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"

namespace {

// The name is compared as stored, and Firebird stores unquoted names in upper case, so callers
// must pass it in upper case.
bool TabelaExiste(TAbsDataBase *pDataBase, const QString &pTabela)
{
    TAbsTransactionReadOnly lTrans(pDataBase, QStringLiteral("TAbsSchema"));
    lTrans.StartTransaction();
    TAbsQuery lQuery(&lTrans);
    lQuery.SQL().SetText(QStringLiteral("select count(*) QTDE from RDB$RELATIONS where RDB$RELATION_NAME = :NOME"));
    lQuery.ParamByName(QStringLiteral("NOME")).SetAsString(pTabela);
    lQuery.Open();
    const bool lExiste = lQuery.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0;
    lQuery.Close();
    lTrans.Commit();
    return lExiste;
}

// Commits each statement alone, so a table created by one statement can be used by the next. A
// failure undoes that statement only and is thrown on to the caller.
void Executar(TAbsDataBase *pDataBase, const QString &pSQL, const std::vector<Variant> &pValores = {})
{
    TAbsTransaction lTrans(pDataBase, QStringLiteral("TAbsSchema"));
    lTrans.StartTransaction();
    try {
        TAbsSQL lSQL(&lTrans);
        lSQL.SetBindMode(TAbsStatement::TBindMode::PorPosicao);
        lSQL.SQL().SetText(pSQL);
        // Stops at the shorter of the two lists; a statement without parameters binds nothing.
        for (int i = 0; i < lSQL.ParamCount() && i < int(pValores.size()); ++i)
            lSQL.Params(i).SetValue(pValores[size_t(i)]);
        lSQL.ExecSQL();
        lTrans.Commit();
    } catch (...) {
        lTrans.Rollback();
        throw;
    }
}

// Needs SCHEMA_VERSAO to exist, which is why Atualizar creates the table before calling it.
QSet<int> VersoesAplicadas(TAbsDataBase *pDataBase)
{
    QSet<int> lVersoes;
    TAbsTransactionReadOnly lTrans(pDataBase, QStringLiteral("TAbsSchema"));
    lTrans.StartTransaction();
    TAbsQuery lQuery(&lTrans);
    lQuery.SQL().SetText(QStringLiteral("select VERSAO from SCHEMA_VERSAO"));
    lQuery.Open();
    for (; !lQuery.Eof(); lQuery.Next())
        lVersoes.insert(lQuery.Field(0).AsInteger());
    lQuery.Close();
    lTrans.Commit();
    return lVersoes;
}

}  // namespace

// Takes the last script's version, so the list must stay in ascending order for this to be the
// highest.
int TAbsSchema::VersaoAtual()
{
    return Scripts().empty() ? 0 : Scripts().back().Versao;
}

// With 12 as the last script version the result is 116012.
int TAbsSchema::BuildBD()
{
    // The program's builds count above the older databases' build numbers, so code
    // that picks a class per build range selects the current one for a database
    // this program made or brought up to date.
    return 116000 + VersaoAtual();
}

QStringList TAbsSchema::DividirComandos(const QString &pScript)
{
    QStringList lComandos;
    QString lTerminador = QStringLiteral(";");
    QString lAtual;
    const int n = pScript.size();
    int i = 0;
    auto lFechar = [&] {
        const QString lComando = lAtual.trimmed();
        if (!lComando.isEmpty()) {
            // SET TERM is an instruction to this splitter and is not sent to the server. "SET TERM
            // ^ ;" ends at the semicolon and makes ^ the terminator, so semicolons inside a
            // procedure body no longer split it; "SET TERM ; ^" restores the semicolon.
            static const QRegularExpression kSetTerm(QStringLiteral("^SET\\s+TERM\\s+(\\S+)\\s*$"),
                                                     QRegularExpression::CaseInsensitiveOption);
            const QRegularExpressionMatch lSetTerm = kSetTerm.match(lComando);
            if (lSetTerm.hasMatch())
                lTerminador = lSetTerm.captured(1);
            else
                lComandos.append(lComando);
        }
        lAtual.clear();
    };
    while (i < n) {
        const QChar c = pScript[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            int j = i + 1;
            // A doubled quote stays inside the literal: in 'a'';b' the scan skips both middle
            // quotes, and the semicolon does not end the statement. An unclosed literal runs to
            // the end of the script.
            while (j < n && !(pScript[j] == c && !(j + 1 < n && pScript[j + 1] == c)))
                j += (pScript[j] == c) ? 2 : 1;
            j = qMin(j + 1, n);
            lAtual += QStringView(pScript).mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char('/') && i + 1 < n && pScript[i + 1] == QLatin1Char('*')) {
            int j = pScript.indexOf(QLatin1String("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            lAtual += QStringView(pScript).mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char('-') && i + 1 < n && pScript[i + 1] == QLatin1Char('-')) {
            // The line comment is dropped but its newline stays, so the words on either side
            // remain apart.
            int j = pScript.indexOf(QLatin1Char('\n'), i);
            j = j < 0 ? n : j;
            i = j;
        } else if (QStringView(pScript).mid(i).startsWith(lTerminador)) {
            i += lTerminador.size();
            lFechar();
        } else {
            lAtual += c;
            ++i;
        }
    }
    // The last statement may come without a terminator.
    lFechar();
    // A leading comment alone is no statement.
    QStringList lReais;
    static const QRegularExpression kSoComentario(QStringLiteral("^(\\s*/\\*.*?\\*/\\s*)+$"),
                                                  QRegularExpression::DotMatchesEverythingOption);
    for (const QString &lComando : lComandos)
        if (!kSoComentario.match(lComando).hasMatch())
            lReais.append(lComando);
    return lReais;
}

// Gives 0 both without the version table and with an empty one. Being a maximum, it does not show
// whether a lower version is absent.
int TAbsSchema::VersaoDaBase(TAbsDataBase *pDataBase)
{
    if (!TabelaExiste(pDataBase, QStringLiteral("SCHEMA_VERSAO")))
        return 0;
    TAbsTransactionReadOnly lTrans(pDataBase, QStringLiteral("TAbsSchema"));
    lTrans.StartTransaction();
    TAbsQuery lQuery(&lTrans);
    lQuery.SQL().SetText(QStringLiteral("select coalesce(max(VERSAO), 0) VERSAO from SCHEMA_VERSAO"));
    lQuery.Open();
    const int lVersao = lQuery.FieldByName(QStringLiteral("VERSAO")).AsInteger();
    lQuery.Close();
    lTrans.Commit();
    return lVersao;
}

// A null system flag counts as a user's relation; views are listed in RDB$RELATIONS too, so a view
// alone makes this false.
bool TAbsSchema::SemTabelas(TAbsDataBase *pDataBase)
{
    TAbsTransactionReadOnly lTrans(pDataBase, QStringLiteral("TAbsSchema"));
    lTrans.StartTransaction();
    TAbsQuery lQuery(&lTrans);
    lQuery.SQL().SetText(QStringLiteral("select count(*) from RDB$RELATIONS where coalesce(RDB$SYSTEM_FLAG, 0) = 0"));
    lQuery.Open();
    const bool lVazia = lQuery.Field(0).AsInteger() == 0;
    lQuery.Close();
    lTrans.Commit();
    return lVazia;
}

// Returns how many scripts ran, 0 when none was pending. With 1 and 3 recorded and 1, 2, 3 in the
// list, it runs 2 and returns 1.
int TAbsSchema::Atualizar(TAbsDataBase *pDataBase)
{
    if (!TabelaExiste(pDataBase, QStringLiteral("SCHEMA_VERSAO"))) {
        Executar(pDataBase, QStringLiteral("CREATE TABLE SCHEMA_VERSAO (VERSAO INTEGER NOT NULL PRIMARY KEY, "
                                           "NOME VARCHAR(100), APLICADO_EM TIMESTAMP DEFAULT CURRENT_TIMESTAMP)"));
    }
    // Scripts of parallel work land in any order and each keeps to the rule
    // "create when missing": every script the database has not received runs,
    // not only those above its highest version.
    const QSet<int> lAplicadas = VersoesAplicadas(pDataBase);
    int lAplicados = 0;
    for (const TScript &lScript : Scripts()) {
        if (lAplicadas.contains(lScript.Versao))
            continue;
        for (const QString &lComando : DividirComandos(lScript.Texto))
            Executar(pDataBase, lComando);
        // Must follow the script's statements: if one throws, the version stays unrecorded and the
        // next call runs the whole script again, including the statements already committed.
        Executar(pDataBase, QStringLiteral("insert into SCHEMA_VERSAO (VERSAO, NOME) values (?, ?)"),
                 {Variant(lScript.Versao), Variant(lScript.Nome)});
        ++lAplicados;
    }
    // Looked up after the loop because a script may have just created PARAMETROS.
    if (lAplicados > 0 && TabelaExiste(pDataBase, QStringLiteral("PARAMETROS")))
        Executar(pDataBase, QStringLiteral("update PARAMETROS set BUILD_BD = ?"), {Variant(BuildBD())});
    return lAplicados;
}
