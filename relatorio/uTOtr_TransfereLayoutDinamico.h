#pragma once
#include <QString>
#include <QStringList>
#include <memory>

#include "TAbsDataBase.h"

class TAbsTransaction;

// The import of dynamic layouts and reports from the vendor's model database.
// The model is reached with its own address and read-only account, settings
// of the installation (MODELO_DB_ENDERECO "host/port:path", MODELO_DB_USUARIO,
// MODELO_DB_SENHA enciphered with the credentials key), and only read. What is
// imported takes keys of this database: ID_MODELO_ORIGEM remembers the model's
// key, so importing again updates the rows made before and never a row of the
// installation that merely has the same number. Everything is checked and read
// before the first write, the operator confirms, and the writes go in one
// transaction, rolled back on any failure.
class TTransfereLayoutDinamico {
public:
    // pModelo: read only; pDestino: the installation's database.
    TTransfereLayoutDinamico(TAbsDataBase *pModelo, TAbsDataBase *pDestino);
    ~TTransfereLayoutDinamico();

    // A connection to the model from the settings; raises TExceptionErroInterno
    // with the connection's message, never the password.
    static std::unique_ptr<TAbsDataBase> ConectarModelo();
    static TConexao ConexaoModelo();

    TAbsTransaction *Transacao() const { return FTrans.get(); }

    // Root folders of the model (the vendor's customer companies), and an empresa's genres, sorted.
    QStringList Empresas();
    QStringList Generos(const QString &pEmpresa);
    // The genre folder's key; "Pasta do gênero inválido!" when it is not a sub-folder of the company.
    qint32 PastaGenero(const QString &pEmpresa, const QString &pGenero);
    // The description beside a typed key: of a layout in the genre and model, or
    // of a report under development; empty when none.
    QString DescricaoLayout(qint32 pID, qint32 pGenero, qint32 pModelo);
    QString DescricaoRelatorio(qint32 pID, bool pSomenteDesenvolvimento);
    // Both report tables exist in both databases.
    bool ExisteTabelasRelatorio();

    // The installation's customer in the vendor's register (general settings).
    qint32 EmpresaInstalacao = 0;
    // Asked before the first write with the description; false cancels (nothing written).
    std::function<bool(const QString &pDescricao)> Confirmar;

    // Imports and returns the description announced; empty when the operator
    // did not confirm. Failures raise; nothing is then written.
    QString TransferirLayout(qint32 pID);
    QString TransferirRelatorio(qint32 pID);

private:
    struct TDados;
    std::unique_ptr<TDados> D;
    TAbsDataBase *FModelo;
    TAbsDataBase *FDestino;
    std::unique_ptr<TAbsTransaction> FTrans;
};
