#pragma once
#include <QString>
#include <QtGlobal>

#include "DateUtils.h"

class TAbsDataBase;
class TAbsTransaction;

// The balances the database keeps, asked one number at a time: the stock of a
// product in a company, what open quotes hold of it, and what moved in a period.
// Set the fields, call one operation, read the number; every operation clears
// the fields it used. One instance for the program (ProdutoSaldo()).
class TOtr_ProdutoSaldo {
public:
    // Raises TExceptionErroInterno "Violação de padrão singleton!" while the shared one exists.
    TOtr_ProdutoSaldo();
    ~TOtr_ProdutoSaldo();
    TOtr_ProdutoSaldo(const TOtr_ProdutoSaldo &) = delete;
    TOtr_ProdutoSaldo &operator=(const TOtr_ProdutoSaldo &) = delete;

    qint32 EmpresaId = 0;  // 0: the current company
    qint32 ProdutoId = 0;
    TDateTime DataIni = 0;
    TDateTime DataFim = 0;

    // pDtBs null: the default database; pTransaction null: a read transaction of its own.
    double Execute(TAbsDataBase *pDtBs = nullptr, TAbsTransaction *pTransaction = nullptr);
    double ExecuteOrcamento(TAbsDataBase *pDtBs = nullptr, TAbsTransaction *pTransaction = nullptr);
    double ExecutePorData(TAbsDataBase *pDtBs = nullptr, TAbsTransaction *pTransaction = nullptr);

    // SQL texts for queries that embed the procedures; the arguments are SQL
    // expressions of the caller's code (numbers, columns, parameters).
    static QString GetSQL(const QString &pEmpresaParam, const QString &pProdutoParam);
    static QString GetMateriaPrimaReservada(const QString &pEmpresaParam, const QString &pProdutoParam);
    static QString GetSQLporData(const QString &pEmpresaParam, const QString &pProdutoParam,
                                 const QString &pDataIniParam, const QString &pDataFimParam);

private:
    double Saldo(const QString &pProcedimento, TAbsDataBase *pDtBs, TAbsTransaction *pTransaction, bool pComDatas);
};

TOtr_ProdutoSaldo *ProdutoSaldo();
