#pragma once
#include <QJsonDocument>
#include <QString>
#include <functional>

class TAbsDataBase;
class TAbsTransaction;

// Known errors the program can cure itself. A violated primary key filled by a
// generator is answered by raising every generator to its table's largest key
// (SP_SET_ALL_GENERATOR). The fiscal-schema errors were cured on Windows by
// downloading libraries and running an installer; nothing of that exists here,
// so those kinds are recognised but never offered a cure.

enum TTpException {
    TTpExcpt_Generator,
    TTpExcpt_ElementNotExpected,
    TTpExcpt_SchemaNotFound,
    TTpExcpt_InvalidSchema,
    TTpExcpt_SchemaFileNotFound,
};

class T_ExceptionCorrecaoAut {
public:
    T_ExceptionCorrecaoAut() = delete;

    // True when pErro holds a known fragment (letter case ignored); pTipoExcept
    // takes its kind, pMetaData is always empty. No match leaves pTipoExcept as it was.
    static bool verificaCorrecaoAut(const QString &pErro, TTpException &pTipoExcept, QJsonDocument &pMetaData);

    // Whether the exception forms offer the cure: only the generator kind, only
    // for a violated primary key of one integer column whose table has a
    // generator, and only to an administrator. Catalogue errors answer false.
    static bool correcaoDisponivel(TTpException pTipoExcept, const QString &pErro, TAbsDataBase *pBase = nullptr);

    // Runs the cure in pTransaction, or in a transaction of its own on the
    // default database (committed at once). Errors reach the caller. pReiniciar
    // is true after a cure ran; the kinds without a cure here raise.
    static void executeCorrecaoAuto(TTpException pTipoExcept, const QJsonDocument &pMetaData, bool &pReiniciar,
                                    TAbsTransaction *pTransaction);

    // Starts the program again with the argument "restarting" and ends this one.
    static void reiniciarSistema();
    // What reiniciarSistema runs (tests replace it).
    static std::function<void()> &Reinicializador();
};
