/*
 * Recognises known error texts, decides whether a cure may be offered, runs it and restarts the
 * program. A message first passes through verificaCorrecaoAut, whose kind is the input of
 * correcaoDisponivel and later of executeCorrecaoAuto; the flag set there tells the caller whether
 * a restart is due. The functions keep no state between calls except the replaceable restart
 * function.
 */
#include "uT_ExceptionCorrecaoAut.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <cstdlib>
#include <memory>

#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "TPZ_String.h"
#include "uT_TipoComumException.h"
#include "enums/TUsuarioTipo.h"

namespace {

struct TFragmento {
    TTpException Tipo;
    const char *Texto;
};

// Tried from top to bottom and the first fragment found decides the kind, so a message holding two
// of them takes the upper row's.
constexpr TFragmento kFragmentos[] = {
    {TTpExcpt_Generator, "violation of PRIMARY or UNIQUE KEY constraint"},
    {TTpExcpt_ElementNotExpected, "This element is not expected"},
    {TTpExcpt_SchemaNotFound, "Nenhum arquivo de Schema"},
    {TTpExcpt_InvalidSchema, "Schema inválido"},
    {TTpExcpt_SchemaFileNotFound, "Sefaz retornou seguinte erro:Arquivo"},
};

// Without general data or a current user the answer is false, so no cure is offered before login
// data exists.
bool Administrador()
{
    return DadosGerais && DadosGerais->UsuarioAtual() && DadosGerais->UsuarioAtual()->Tipo == UsTp_Administrador;
}

// Whether the constraint is the one-column integer primary key of a table with a generator.
bool ChaveDeGerador(TAbsDataBase *pBase, const QString &pRestricao, const QString &pTabela)
{
    TAbsTransactionReadOnly t(pBase);
    t.StartTransaction();
    TAbsQuery q(&t);
    // The joins lead from the constraint through its index to the column and its type. Scale 0
    // keeps out decimals stored as integers, and the segment count of 1 refuses composite keys.
    // The generator is looked up by name only: for a table CLIENTE it must be GEN_CLIENTE or
    // GEN_CLIENTE_ID.
    q.SQL().SetText(QStringLiteral(
        "SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS C "
        "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME "
        "JOIN RDB$RELATION_FIELDS RF ON RF.RDB$RELATION_NAME = C.RDB$RELATION_NAME AND RF.RDB$FIELD_NAME = S.RDB$FIELD_NAME "
        "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
        "WHERE C.RDB$CONSTRAINT_NAME = :RESTRICAO AND C.RDB$RELATION_NAME = :TABELA "
        "AND C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' AND F.RDB$FIELD_TYPE IN (7, 8, 16) "
        "AND COALESCE(F.RDB$FIELD_SCALE, 0) = 0 "
        "AND (SELECT COUNT(*) FROM RDB$INDEX_SEGMENTS S2 WHERE S2.RDB$INDEX_NAME = C.RDB$INDEX_NAME) = 1 "
        "AND EXISTS(SELECT 1 FROM RDB$GENERATORS G WHERE G.RDB$GENERATOR_NAME IN (:GERADOR, :GERADOR_ID))"));
    q.ParamByName(QStringLiteral("RESTRICAO")).SetAsString(pRestricao);
    q.ParamByName(QStringLiteral("TABELA")).SetAsString(pTabela);
    q.ParamByName(QStringLiteral("GERADOR")).SetAsString(QStringLiteral("GEN_") + pTabela);
    q.ParamByName(QStringLiteral("GERADOR_ID")).SetAsString(QStringLiteral("GEN_") + pTabela + QStringLiteral("_ID"));
    q.Open();
    const bool lSim = !q.Eof() && q.Field(0).AsInteger() > 0;
    q.Close();
    t.Commit();
    return lSim;
}

}  // namespace

bool T_ExceptionCorrecaoAut::verificaCorrecaoAut(const QString &pErro, TTpException &pTipoExcept,
                                                 QJsonDocument &pMetaData)
{
    // Cleared before the blank test, so a caller reusing its document never keeps old content.
    pMetaData = QJsonDocument();
    if (pErro.trimmed().isEmpty())
        return false;
    for (const TFragmento &f : kFragmentos) {
        // The fragments hold accented letters, so they are decoded as UTF-8 before both sides are
        // put in upper case.
        if (TPZ_String::StrInStr(QString::fromUtf8(f.Texto).toUpper(), pErro.toUpper())) {
            pTipoExcept = f.Tipo;
            return true;
        }
    }
    return false;
}

bool T_ExceptionCorrecaoAut::correcaoDisponivel(TTpException pTipoExcept, const QString &pErro, TAbsDataBase *pBase)
{
    // Tested first, so the other kinds and other users cost no catalogue query.
    if (pTipoExcept != TTpExcpt_Generator || !Administrador())
        return false;
    // Stricter than the fragment that gave the kind: a message without both quoted names is
    // recognised but gets no cure. Capture 1 is the constraint, capture 2 the table.
    static const QRegularExpression kRestricao(QStringLiteral(
        "violation of PRIMARY or UNIQUE KEY constraint \"([^\"]+)\" on table \"([^\"]+)\""),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = kRestricao.match(pErro);
    if (!m.hasMatch())
        return false;
    try {
        TAbsDataBase *lBase = pBase ? pBase : TBaseDadosPadrao::BD();
        return lBase && lBase->Connected() && ChaveDeGerador(lBase, m.captured(1), m.captured(2));
    } catch (...) {
        // The exception form asks this while showing an error; a second exception here would hide
        // the first.
        return false;
    }
}

void T_ExceptionCorrecaoAut::executeCorrecaoAuto(TTpException pTipoExcept, const QJsonDocument &,
                                                 bool &pReiniciar, TAbsTransaction *pTransaction)
{
    // Set before anything can throw, so a failed cure leaves it false.
    pReiniciar = false;
    if (pTipoExcept != TTpExcpt_Generator)
        throw TExceptionRecursoNaoDisponivel(
            QStringLiteral("Correção automática de bibliotecas e schemas não disponível neste sistema."));
    const QString lSQL = QStringLiteral("EXECUTE PROCEDURE SP_SET_ALL_GENERATOR;");
    if (pTransaction) {
        // The caller's transaction also supplies the database, and its commit stays with the
        // caller.
        pTransaction->AbsDataBase()->ExecuteSQL(pTransaction, lSQL);
    } else {
        TAbsDataBase *lBase = TBaseDadosPadrao::BD();
        std::unique_ptr<TAbsTransaction> t(lBase->GetNewAbsTransaction());
        lBase->ExecuteSQL(t.get(), lSQL);
    }
    pReiniciar = true;
}

std::function<void()> &T_ExceptionCorrecaoAut::Reinicializador()
{
    // Built on the first call and handed out by reference, so an assignment to the result changes
    // what later restarts run.
    static std::function<void()> lReiniciar = [] {
        const QString lPrograma = QCoreApplication::applicationFilePath();
        // The detached process outlives this one, so it is started before the exit. _Exit then
        // ends the program at once, without destructors of static objects or atexit handlers;
        // whatever must be saved has to be saved earlier.
        QProcess::startDetached(lPrograma, {QStringLiteral("restarting")}, QFileInfo(lPrograma).absolutePath());
        std::_Exit(0);
    };
    return lReiniciar;
}

void T_ExceptionCorrecaoAut::reiniciarSistema()
{
    Reinicializador()();
}
