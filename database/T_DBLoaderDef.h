#pragma once
#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "TAbsDataBase.h"
#include "TStringList.h"
#include "uT_TipoComumRecord.h"

// One table's description, ready-made so callers need not ask the catalogue again.
class T_TabelaDefinicoes {
public:
    QString TableName;
    QString SQL_Insert;
    QString SQL_Update;  // where text "%s", for the caller to fill
    QString SQL_Delete;  // the same
    TDynamicStringArray Keys;
    TArrayOfRecordPadrao CasasDescimais;  // DESCRICAO field name, CODIGO decimal places
    TDynamicStringArray DSimNao;
    TDynamicStringArray DDecimal;
};

class TDBDef_OsMontadora {
public:
    int ID = 0;
    QString Descricao;
};

class TDBDef_OsModelo {
public:
    int ID = 0;
    QString Descricao;
    TDBDef_OsMontadora *Montadora = nullptr;  // shared with TDBDef_Os::Montadoras
};

// The service-order vehicle catalogue: makers and models, as objects and as
// parallel text lists for the pick lists. Makers come only through their models.
class TDBDef_Os {
public:
    QList<TDBDef_OsMontadora *> Montadoras;
    QList<TDBDef_OsModelo *> Modelos;
    TStringList MontadorasIDStr;
    TStringList MontadorasDescStr;
    TStringList ModelosIDStr;
    TStringList ModelosDescStr;

    // Appends a model of a maker, creating the maker on its first model.
    void Adicionar(int pModeloID, const QString &pModelo, int pMontadoraID, const QString &pMontadora);

private:
    std::vector<std::unique_ptr<TDBDef_OsMontadora>> FMontadoras;
    std::vector<std::unique_ptr<TDBDef_OsModelo>> FModelos;
};

// Reads the description of every user table and the vehicle catalogue on a
// thread of its own, over a connection of its own made with the default
// connection's settings (port and character set included), and keeps them for
// the rest of the run. Idle until Carregar. Descriptions and catalogues handed
// out are never freed before the program ends.
class T_DBLoaderDef {
public:
    // A second instance raises TExceptionErroInterno "Violação de Padrão Singleton".
    T_DBLoaderDef();
    ~T_DBLoaderDef();
    T_DBLoaderDef(const T_DBLoaderDef &) = delete;
    T_DBLoaderDef &operator=(const T_DBLoaderDef &) = delete;

    static void INICIALIZAR();
    static void FINALIZAR();
    static T_DBLoaderDef *getInstance();

    // On the GUI thread, after login: starts one loader thread and returns.
    void Carregar();
    // The first description of the table, by name in any letter case; only for
    // the calling thread's default database, null for any other.
    T_TabelaDefinicoes *Pesquisar(const QString &pTableName, const TAbsDataBase *pDB) const;
    void AddNaLista(std::unique_ptr<T_TabelaDefinicoes> pAbsTabelaDefinicoes);
    TDBDef_Os *ConfigOS() const { return FConfigOS; }
    void SetConfigOS(std::unique_ptr<TDBDef_Os> pValue);
    // A loader thread is still running.
    bool EmExecucao() const;

    // Where a loader failure is reported (the vendor's error service, from the
    // user-interface layer), called on the GUI thread; the log when unset.
    using TReportarErro = std::function<void(const QString &pMensagem, const QString &pClassName)>;
    static void SetReportarErro(TReportarErro pReportar);
    static void ReportarErro(const QString &pMensagem, const QString &pClassName);
    // The pause after each table and after the catalogue, so the load never
    // competes with the operator's own work; 100 ms.
    static void SetPausa(int pMilissegundos);
    static int Pausa();

private:
    void Recolher();

    std::vector<std::unique_ptr<T_TabelaDefinicoes>> FListaDef;
    // Every catalogue ever published: a replaced one may still be in a caller's hands.
    std::vector<std::unique_ptr<TDBDef_Os>> FCatalogos;
    TDBDef_Os *FConfigOS = nullptr;
    std::vector<std::unique_ptr<QThread>> FTheads;
};

// The loader thread: a private connection, one transaction, and every result
// handed to the GUI thread.
class T_DBLoaderThead : public QThread {
public:
    explicit T_DBLoaderThead(T_DBLoaderDef *pDono, const TConexao &pConexao);

protected:
    void run() override;

private:
    // Runs pAcao on the GUI thread and waits; false when asked to stop first.
    bool Sincronizar(const std::function<void()> &pAcao);
    void Relatar(const QString &pMensagem);
    void Carregar(TAbsDataBase &pBase);
    std::unique_ptr<T_TabelaDefinicoes> DescreverTabela(TAbsDataBase &pBase, TAbsTransaction &pTrans,
                                                         TAbsSQL &pCasas, const QString &pTabela);
    void Dormir(int pMilissegundos);

    T_DBLoaderDef *FDono;
    TConexao FConexao;
};
