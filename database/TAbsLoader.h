#pragma once
#include <QString>
#include <functional>
#include <vector>
#include "Variant.h"

class TDataSet;
class TAbsTransaction;
class TAbsStatement;

// Fills a memory record set with the rows of a statement or of another record
// set in one call: transaction, leading "/*<executar_antes>" block, the
// destination's structure when it is closed, its loading status and quiet controls.
class TAbsLoader {
public:
    // Without pTrans, a transaction of the calling thread's default database.
    // An empty result leaves the destination untouched.
    static void LoadToDtSet(const QString &pSQL, TDataSet *pDtSet, TAbsTransaction *pTrans = nullptr);
    // Parameters by position; an empty result still opens the destination.
    static void LoadToDtSet(const QString &pSQL, TDataSet *pDtSet, const std::vector<Variant> &pKeyValue,
                            TAbsTransaction *pTrans = nullptr);
    // Every row of the origin, from its first, appended by column name.
    static void LoadToDtSet(TDataSet *pOrigem, TDataSet *pDestino);

    // The pieces of the load, for callers that keep the statement (the searches):
    // a closed destination's structure from an open statement's columns, then
    // its rows from the current one to the end. A row pAceitar refuses is read
    // but not appended; the result counts the rows read. pConcluidas, when
    // given, counts the rows dealt with as they go, and stays right when a row fails.
    static void CriarEstruturaDe(TAbsStatement &pQuery, TAbsTransaction *pTrans, const QString &pSQL,
                                 TDataSet *pDtSet);
    // With pMaximo of 0 or more, stops after that many rows read, leaving the last one read
    // current (the cursor is not moved past it).
    static int CopiarLinhasDe(TAbsStatement &pQuery, TDataSet *pDtSet, const std::function<bool()> &pAceitar = {},
                              int *pConcluidas = nullptr, int pMaximo = -1);

private:
    static void Carregar(const QString &pSQL, TDataSet *pDtSet, const std::vector<Variant> *pKeyValue,
                         TAbsTransaction *pTrans);
};
