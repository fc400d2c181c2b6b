#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

class TAbsDataBase;

// The public code lists a database holds from its first day (NCM, CEST and the NCMs
// each CEST covers, CFOP, ICMS situations, NBS, IBS/CBS classifications,
// municipalities, countries, banks), shipped inside the program as its own data
// (database/referencia/*.tsv; docs/reference-data.md names each table's authority
// and date). A new database receives them whole, then the initial rows a new
// installation needs (iniciais.sql). A database opened later is brought up to date:
// a missing row is inserted, a row still holding what a shipment wrote takes the new
// values, and a row an operator changed, added or deleted is left as it is.
class TAbsReferencia {
public:
    enum class TTipo { Texto, Inteiro, Decimal, Data, DataHora, Referencia };
    struct TColuna {
        const char *Nome;
        TTipo Tipo = TTipo::Texto;
        bool Chave = false;
        // A reference holds the ID of the row of TabelaRef whose CodigoRef is the shipped code.
        const char *TabelaRef = nullptr;
        const char *CodigoRef = nullptr;
    };
    // A value a new row receives and no later shipment compares (a row's status, for one).
    struct TValorInicial {
        const char *Coluna;
        int Valor;
    };
    struct TTabela {
        const char *Arquivo;  // in the shipped folder; its first line names Colunas in order
        const char *Tabela;
        const char *Gerador;  // gives the ID of a new row; null when the ID is a shipped column
        std::vector<TColuna> Colunas;
        std::vector<TValorInicial> Iniciais;
    };
    struct TResultado {
        int Inseridas = 0;
        int Atualizadas = 0;
        int Preservadas = 0;    // the operator's rows, kept as they are
        int TabelasFeitas = 0;  // tables whose shipment was compared with the database
        int TabelasOcupadas = 0;  // left to another workstation that was updating them
        QStringList Erros;        // a table that failed, rolled back alone: "TABELA: message"
    };

    // Every shipped table, in loading order (a table comes after those it refers to).
    static const std::vector<TTabela> &Tabelas();
    // The shipped file of a table.
    static QByteArray Dados(const TTabela &pTabela);
    // The digest that marks a shipment of a table.
    static QString Versao(const QByteArray &pDados);

    // On unless the environment sets ZELNAR_CARGA_INICIAL=0: the test programs do, so that
    // their fixtures meet the empty tables they were written for; tests of the tables
    // turn it on again.
    static bool Habilitada();

    // Brings every table up to date; a table whose shipment the database already
    // received is not read again unless pForcar. A table that fails rolls back alone
    // and is named in Erros; the others go on.
    static TResultado Atualizar(TAbsDataBase *pBase, bool pForcar = false);
    // One table from the given shipped file: what Atualizar does per table.
    static TResultado AtualizarTabela(TAbsDataBase *pBase, const TTabela &pTabela, const QByteArray &pDados,
                                      bool pForcar = false);
    // On the operator's request, when a road finds a shipped table empty: the shipped rows
    // the table lacks are written again, those he deleted too; rows he changed stay his.
    static TResultado Restaurar(TAbsDataBase *pBase, const QString &pTabela);
    // A database just created from the schema: every table, then the initial rows.
    static void PrepararBaseNova(TAbsDataBase *pBase);
    // The statements of the initial rows a new database receives.
    static QStringList ComandosIniciais();

private:
    static TResultado Comparar(TAbsDataBase *pBase, const TTabela &pTabela, const QByteArray &pDados, bool pForcar,
                               bool pApagadasTambem);
};
