/*
 * Checks that SQL stored in a report only queries data, and raises TExceptionValidacao otherwise.
 * The text is split into tokens and searched for constructs that change the database; the words
 * found are then looked up in the Firebird catalogue, and the sources of the routines among them
 * are searched too, following recorded calls from routine to routine. Only after that is the kind
 * of statement compared with what a data view or a preliminary block may be. Conferir runs both
 * checks on a stored text, the block first.
 */
#include "reports/TRelSQLGuardado.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <vector>

#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "uT_TipoComumException.h"

namespace {

const QString kSoConsulta = QStringLiteral("o SQL guardado de um relatório só pode consultar dados.");

// A quoted identifier is both Palavra and Citado: it can name a routine but never counts as a
// keyword. Signs and runs that start with a digit are neither.
struct TToken {
    QString Texto;  // words upper-cased; a quoted identifier as written
    bool Palavra = false;
    bool Citado = false;
};

// The statement's words and signs outside literals and comments, where the server reads them.
std::vector<TToken> Tokens(const QString &s)
{
    std::vector<TToken> t;
    const qsizetype n = s.size();
    // The dollar sign belongs to a word, so RDB$SET_CONTEXT comes out as one token.
    const auto Palavra = [](QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; };
    qsizetype i = 0;
    while (i < n) {
        const QChar c = s[i];
        const QChar d = i + 1 < n ? s[i + 1] : QChar();
        if (c.isSpace()) {
            ++i;
        } else if (c == u'-' && d == u'-') {
            const qsizetype f = s.indexOf(u'\n', i);
            i = f < 0 ? n : f + 1;
        } else if (c == u'/' && d == u'*') {
            const qsizetype f = s.indexOf(QLatin1String("*/"), i + 2);
            i = f < 0 ? n : f + 2;
        } else if (c == u'\'') {
            // A doubled quote stays inside the literal, so 'it''s' is skipped as one piece and
            // leaves no token.
            for (++i; i < n; ++i)
                if (s[i] == u'\'') {
                    if (i + 1 < n && s[i + 1] == u'\'')
                        ++i;
                    else
                        break;
                }
            ++i;
        } else if ((c == u'q' || c == u'Q') && d == u'\'' && i + 2 < n) {
            // q'{...}': the text ends at the closing sign followed by a quote.
            const QChar a = s[i + 2];
            // Brackets close with their counterpart and any other sign with itself, so q'{it's}'
            // ends at the brace and quote together. This branch must come before the one for
            // words, which would take the q alone and lose track of where the text ends.
            const QChar f = a == u'(' ? u')' : a == u'[' ? u']' : a == u'{' ? u'}' : a == u'<' ? u'>' : a;
            const qsizetype p = s.indexOf(QString(f) + u'\'', i + 3);
            i = p < 0 ? n : p + 2;
        } else if (c == u'"') {
            // The name keeps its case, and a doubled quote inside counts as one: "a""b" is read as
            // a"b.
            QString lNome;
            for (++i; i < n; ++i) {
                if (s[i] == u'"') {
                    if (i + 1 < n && s[i + 1] == u'"')
                        ++i;
                    else
                        break;
                }
                lNome += s[i];
            }
            ++i;
            t.push_back({lNome, true, true});
        } else if (Palavra(c)) {
            const qsizetype lInicio = i;
            while (i < n && Palavra(s[i]))
                ++i;
            // Upper case matches the way Firebird stores unquoted names, which the catalogue
            // lookup depends on.
            t.push_back({s.mid(lInicio, i - lInicio).toUpper(), !c.isDigit(), false});
        } else {
            t.push_back({QString(c), false, false});
            ++i;
        }
    }
    return t;
}

// What in the text itself changes the database, or an empty text.
QString Proibido(const std::vector<TToken> &t)
{
    // Both tests answer false past the last token, so looking ahead by one or two needs no bounds
    // check at the call.
    const auto W = [&](size_t k, const char *p) { return k < t.size() && t[k].Palavra && !t[k].Citado && t[k].Texto == QLatin1String(p); };
    const auto S = [&](size_t k, char p) { return k < t.size() && !t[k].Palavra && t[k].Texto == QLatin1Char(p); };
    for (size_t k = 0; k < t.size(); ++k) {
        // The parenthesis is required so that a mere name GEN_ID is not refused. Spaces and
        // comments between the two have already been dropped by Tokens.
        if (W(k, "GEN_ID") && S(k + 1, '('))
            return QStringLiteral("GEN_ID");
        if (W(k, "NEXT") && W(k + 1, "VALUE") && W(k + 2, "FOR"))
            return QStringLiteral("NEXT VALUE FOR");
        if (W(k, "RDB$SET_CONTEXT") && S(k + 1, '('))
            return QStringLiteral("RDB$SET_CONTEXT");
        if (W(k, "EXECUTE") && W(k + 1, "BLOCK"))
            return QStringLiteral("EXECUTE BLOCK");
    }
    return {};
}

// What in a routine's source changes the database beyond its transaction. Its dynamic SQL
// counts too, so literals are read; a context written under USER_TRANSACTION ends with the
// report's read-only transaction, which the schema's own tax routines rely on.
QString ProibidoNaRotina(const QString &pFonte)
{
    static const QRegularExpression kGerador(QStringLiteral("\\bGEN_ID\\s*\\("), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression kSequencia(QStringLiteral("\\bNEXT\\s+VALUE\\s+FOR\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
    // Group 2 holds the context's name when the first argument is a literal. With a variable or an
    // expression it is empty, which does not match USER_TRANSACTION below and is therefore
    // refused.
    static const QRegularExpression kContexto(QStringLiteral("\\bRDB\\$SET_CONTEXT\\s*\\(\\s*('([^']*)')?"),
                                              QRegularExpression::CaseInsensitiveOption);
    if (kGerador.match(pFonte).hasMatch())
        return QStringLiteral("GEN_ID");
    if (kSequencia.match(pFonte).hasMatch())
        return QStringLiteral("NEXT VALUE FOR");
    // Each call is looked at, since a permitted one may come before one that is not.
    for (auto it = kContexto.globalMatch(pFonte); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(2).compare(QLatin1String("USER_TRANSACTION"), Qt::CaseInsensitive) != 0)
            return QStringLiteral("RDB$SET_CONTEXT");
    }
    return {};
}

// The database's routines (procedures, functions, packages) among pNomes, with their sources.
QHash<QString, QString> Rotinas(TAbsTransaction *pTransacao, const QStringList &pNomes)
{
    QHash<QString, QString> r;
    // Firebird takes at most 1,500 values in a list.
    for (qsizetype i = 0; i < pNomes.size(); i += 500) {
        // The same list appears three times in the statement, so 500 names already make 1,500
        // values. 1,200 names take three rounds of 500, 500 and 200, and an empty list runs no
        // query.
        const QStringList lParte = pNomes.mid(i, 500);
        QStringList lMarcas;
        for (qsizetype k = 0; k < lParte.size(); ++k)
            lMarcas << QStringLiteral(":N%1").arg(k);
        const QString lLista = lMarcas.join(QLatin1String(", "));
        TAbsQuery q(pTransacao);
        // Routines inside a package are left out by the null test on the package name; their code
        // is covered by the package body, found under the package's own name.
        q.SQL().SetText(QStringLiteral("select trim(RDB$PROCEDURE_NAME), RDB$PROCEDURE_SOURCE from RDB$PROCEDURES "
                                       "where RDB$PACKAGE_NAME is null and RDB$PROCEDURE_NAME in (%1)\n"
                                       "union all select trim(RDB$FUNCTION_NAME), RDB$FUNCTION_SOURCE from RDB$FUNCTIONS "
                                       "where RDB$PACKAGE_NAME is null and RDB$FUNCTION_NAME in (%1)\n"
                                       "union all select trim(RDB$PACKAGE_NAME), RDB$PACKAGE_BODY_SOURCE from RDB$PACKAGES "
                                       "where RDB$PACKAGE_NAME in (%1)")
                             .arg(lLista));
        // Names go in as parameters, so one containing quotes cannot disturb the statement.
        for (qsizetype k = 0; k < lParte.size(); ++k)
            q.ParamByName(QStringLiteral("N%1").arg(k)).SetAsString(lParte[k]);
        for (q.Open(); !q.Eof(); q.Next())
            r.insert(q.Field(0).AsString(), q.Field(1).AsString());
        q.Close();
    }
    return r;
}

// The routines pNome calls, as the catalogue records them.
QStringList Chamadas(TAbsTransaction *pTransacao, const QString &pNome)
{
    QStringList r;
    TAbsQuery q(pTransacao);
    q.SQL().SetText(QStringLiteral("select distinct trim(RDB$DEPENDED_ON_NAME) from RDB$DEPENDENCIES "
                                   "where RDB$DEPENDENT_NAME = :NOME and RDB$DEPENDED_ON_TYPE in (5, 15, 18, 19)"));
    // The name is compared as the catalogue holds it, which is the form Rotinas returned.
    q.ParamByName(QStringLiteral("NOME")).SetAsString(pNome);
    for (q.Open(); !q.Eof(); q.Next())
        r << q.Field(0).AsString();
    q.Close();
    return r;
}

// Never returns, so code after a call can take the condition as met. The parts read as one
// sentence: origin, reason, then the rule.
[[noreturn]] void Recusar(const QString &pOrigem, const QString &pMotivo)
{
    throw TExceptionValidacao(QStringLiteral("O SQL %1 %2: %3").arg(pOrigem, pMotivo, kSoConsulta));
}

void ConferirTexto(TAbsQuery &pComando, const QString &pOrigem)
{
    const std::vector<TToken> lTokens = Tokens(pComando.SQL().Text());
    // The text is judged first because it needs no query; the catalogue is read only if it passes.
    const QString lProibido = Proibido(lTokens);
    if (!lProibido.isEmpty())
        Recusar(pOrigem, QStringLiteral("usa %1, que altera o banco de dados").arg(lProibido));

    // Every routine it names, and the routines they call in turn.
    QSet<QString> lVistos;
    QStringList lNomes;
    for (const TToken &t : lTokens)
        if (t.Palavra && !lVistos.contains(t.Texto)) {
            // Table and column names go into the list as well. No attempt is made to tell them
            // from routines, as Rotinas returns just the names the catalogue knows as such.
            lVistos.insert(t.Texto);
            lNomes << t.Texto;
        }
    TAbsTransaction *lTransacao = pComando.AbsTransaction();
    QHash<QString, QString> lFontes = Rotinas(lTransacao, lNomes);
    // Kept for the message: if the statement calls A, A calls B and B uses GEN_ID, B maps to A and
    // the refusal says that A, through B, uses GEN_ID.
    QHash<QString, QString> lQuemChama;  // the routine of the statement each one is reached from
    QStringList lFila = lFontes.keys();
    for (const QString &r : lFila)
        lQuemChama.insert(r, r);
    QSet<QString> lConferidas;
    while (!lFila.isEmpty()) {
        const QString lRotina = lFila.takeFirst();
        // A routine can be queued more than once, by two callers or by recursion. Skipping those
        // already checked is what makes the loop end when A calls B and B calls A.
        if (lConferidas.contains(lRotina))
            continue;
        lConferidas.insert(lRotina);
        const QString lMotivo = ProibidoNaRotina(lFontes.value(lRotina));
        if (!lMotivo.isEmpty()) {
            const QString lChamada = lQuemChama.value(lRotina);
            Recusar(pOrigem, lChamada == lRotina
                                 ? QStringLiteral("chama %1, que usa %2 e altera o banco de dados").arg(lRotina, lMotivo)
                                 : QStringLiteral("chama %1, que por %2 usa %3 e altera o banco de dados")
                                       .arg(lChamada, lRotina, lMotivo));
        }
        const QStringList lChamadas = Chamadas(lTransacao, lRotina);
        // Only names whose source is not yet loaded are asked for, so a routine shared by several
        // callers is fetched once.
        QStringList lNovas;
        for (const QString &c : lChamadas)
            if (!lFontes.contains(c))
                lNovas << c;
        const QHash<QString, QString> lMais = Rotinas(lTransacao, lNovas);
        for (auto i = lMais.cbegin(); i != lMais.cend(); ++i)
            lFontes.insert(i.key(), i.value());
        // A dependency that Rotinas did not find has no source here and is not followed.
        for (const QString &c : lChamadas)
            if (lFontes.contains(c) && !lConferidas.contains(c)) {
                // The first route found is kept. The value copied is the caller's own entry, so at
                // any depth it still names the routine written in the statement.
                if (!lQuemChama.contains(c))
                    lQuemChama.insert(c, lQuemChama.value(lRotina));
                lFila << c;
            }
    }
}

}  // namespace

void TRelSQLGuardado::ConferirVisao(TAbsQuery &pVisao, const QString &pOrigem)
{
    // Checking the text first gives the more precise message: an EXECUTE BLOCK is refused by name
    // and not merely as something other than a select.
    ConferirTexto(pVisao, pOrigem);
    if (pVisao.TipoComando() != TAbsStatement::TTipoComando::Consulta)
        Recusar(pOrigem, QStringLiteral("não é uma consulta (select)"));
}

void TRelSQLGuardado::ConferirBloco(TAbsQuery &pBloco, const QString &pOrigem)
{
    ConferirTexto(pBloco, pOrigem);
    const TAbsStatement::TTipoComando lTipo = pBloco.TipoComando();
    // Unlike a data view, a block may also be an execute procedure; the procedure's source has
    // been searched by then.
    if (lTipo != TAbsStatement::TTipoComando::Consulta && lTipo != TAbsStatement::TTipoComando::Procedimento)
        Recusar(pOrigem, QStringLiteral("não é uma consulta (select) nem a chamada de um procedimento (execute procedure)"));
}

void TRelSQLGuardado::Conferir(TAbsTransaction *pTransacao, const QString &pSQL, const QString &pOrigem)
{
    // The block is checked as a statement of its own because it sits inside a comment, which
    // Tokens skips when the whole text is checked below.
    const QString lBloco = TAbsSQL::BlocoExecutarAntes(pSQL);
    if (!lBloco.trimmed().isEmpty()) {
        TAbsQuery b(pTransacao);
        b.SQL().SetText(lBloco);
        // The longer origin lets the message tell a fault in the block from one in the view's own
        // statement.
        ConferirBloco(b, QStringLiteral("do bloco executar_antes ") + pOrigem);
    }
    TAbsQuery v(pTransacao);
    v.SQL().SetText(pSQL);
    ConferirVisao(v, pOrigem);
}
