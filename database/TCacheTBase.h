#pragma once
#include <QHash>
#include <QString>
#include <memory>
#include <mutex>
#include <vector>
#include "TAbsDataBase.h"

class TDataSet;

// The column facts of the tables an entity is built on (computed, numeric,
// decimal places, domain, constraint), read from the catalogue once per table
// family and connection. Emptied when the connection disconnects.
class TCacheTBase : public TAbsDataBaseAnexo {
public:
    struct TCampoCacheTBase {
        QString Campo;
        QString Calculado;  // "S" or "N"
        QString ID64;       // "S" when the domain is D_ID64
        QString EhNumero;   // "S" for the numeric field types
        QString Tipo;       // the domain (field source)
        int Casas = 0;      // decimal places: the scale with its sign inverted
        QString IsFK;       // first constraint whose index holds the column
        bool IsFKNull = true;
    };
    struct TTabelaCacheTBase {
        QString Nome;
        std::vector<TCampoCacheTBase> Campos;
    };

    // Raises EArgumentException "pDataBase deve ser uma TAbsDataBase." without a database.
    explicit TCacheTBase(TAbsDataBase *pDataBase);
    ~TCacheTBase() override;

    // The cache of a database, created on first use. The database does not own
    // it: it follows the attachment through the database's listener list.
    static TCacheTBase *DaBase(TAbsDataBase *pDataBase);

    // Fills a TAbsMemDataSet with CAMPO, CALCULADO, ID64, EHNUMERO, TIPO, CASAS, ISFK.
    void GetCacheTBase(TDataSet *pDataSet, const QString &pTabela);
    // The columns of a table in position order (empty for a table that does not exist).
    std::vector<TCampoCacheTBase> Campos(const QString &pTabela);
    int GetCasaDecimais(const QString &pTabela, const QString &pCampo);
    // Forgets one table, or everything for a blank name.
    void Clear(const QString &pTabela = QString());
    int GetBuildBD();

    // Catalogue queries run so far; tests check that the cache spares them.
    int ConsultasRealizadas() const { return FConsultas; }
    bool EmCache(const QString &pTabela);

    void AoConectar(TAbsDataBase *) override {}
    // A new attachment may be another database: nothing read from the old one stays.
    void AoDesconectar(TAbsDataBase *) override;

private:
    static QString Chave(const QString &pTabela) { return pTabela.trimmed().toUpper(); }
    const std::vector<TCampoCacheTBase> &Obter(const QString &pChave);  // lock held
    void CarregarCacheTBase(const QString &pChave);                      // lock held

    QHash<QString, std::vector<TCampoCacheTBase>> FCache;
    TAbsDataBase *FDataBase;
    std::mutex FLock;
    int FBuildBD = 0;
    int FConsultas = 0;
};
