#pragma once
#include <QString>
#include "TAbsDataBase.h"

struct TCfcDatabase;

// An address of the postal-code directory. An empty Endereco means the CEP was not found.
struct TEndereco {
    QString Tipo;      // street type, as the directory stores it
    QString Endereco;  // street name
    QString Bairro;
    QString Cidade;    // without accents
    QString UF;
};

// The connection to the national postal-code directory, a Firebird database of
// its own. Two directory layouts exist: the newer single table CEPS, and the
// older MAIN joined with LOCALIDADES, BAIRROS and TIPO. Meant for the GUI thread.
class TBaseDadosCEP : public TAbsDataBase {
public:
    TBaseDadosCEP() = default;

    // The process-wide instance, created unconnected on first use.
    static TBaseDadosCEP *BD();

    // Connects BD() to the entry's postal-code server and path with the main
    // database's user and password; false, unconnected, when the entry names none.
    static bool ConectarPelaBase(const TCfcDatabase &pBase, const QString &pUsuario, const QString &pSenha);

    // Determined once, on the first read, and kept across reconnections.
    bool BaseNova();
    void SetBaseNova(bool pValue) { FBaseNova = pValue; }
    bool VerificouBase() const { return FVerificouBase; }

    // pCEP is used as given: callers strip the mask first.
    TEndereco RetornaEndereco(const QString &pCEP);

protected:
    // The directory is not ours: it gets neither our schema nor a new empty file.
    void AbrirConexao(const QString &pPath, const QString &pIP, qint32 pPorta, const QString &pUsuario,
                      const QString &pSenha, const QString &pCharSet) override;

private:
    bool FVerificouBase = false;
    bool FBaseNova = false;
};
