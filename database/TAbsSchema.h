#pragma once
#include <QString>
#include <QStringList>
#include <vector>

class TAbsDataBase;

// The program's schema as numbered scripts embedded in the program. A database
// records the versions it received in SCHEMA_VERSAO; opening it with a newer
// program applies the missing ones in order, each statement committed on its own
// (Firebird needs DDL committed before later statements can use it).
class TAbsSchema {
public:
    struct TScript {
        int Versao;
        QString Nome;
        QString Texto;
    };
    // Every embedded script, in version order.
    static const std::vector<TScript> &Scripts();
    static int VersaoAtual();
    // The statements of a script, split on its terminator (SET TERM changes it).
    static QStringList DividirComandos(const QString &pScript);
    // Applies the scripts the database has not received yet; returns how many ran.
    static int Atualizar(TAbsDataBase *pDataBase);
    static int VersaoDaBase(TAbsDataBase *pDataBase);
    // A database without a table of its own yet: created empty, it gets the whole
    // schema and the rows of a new installation.
    static bool SemTabelas(TAbsDataBase *pDataBase);
    // The database build number the program writes into PARAMETROS.BUILD_BD.
    static int BuildBD();
};
