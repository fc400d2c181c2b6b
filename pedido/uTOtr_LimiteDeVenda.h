#pragma once
#include <QtGlobal>

#include "enums/TControlaCreditoLocal.h"
#include "enums/TVlrLimiteVendasTipo.h"

class TAbsDataBase;
class TAbsTransaction;

// A customer's (or its group's) sale limit against what it already owes:
// open receivables and, by the setting, cheques still open or returned.
class TOtr_LimiteDeVenda {
public:
    TOtr_LimiteDeVenda() = delete;
    // True when a sale of pValorVenda keeps within the limit, or no limit applies
    // at pLocal (a sale, or a quote becoming one).
    static bool PermiteVenda(qint32 pIDCadastro, double pValorVenda, TControlaCreditoLocal pLocal);
    // What the customer or its group owes, counted as PermiteVenda counts it.
    static double TotaldeVenda(qint32 pIDCadastro, TVlrLimiteVendasTipo pControle);
    // The same on the database of pTransaction, with the cheque rule of that database.
    static double TotaldeVenda(qint32 pIDCadastro, TVlrLimiteVendasTipo pControle, TAbsTransaction *pTransaction);
    // The caller's text for a refused sale: the group's or the customer's.
    static bool LimitePorGrupo();
};
