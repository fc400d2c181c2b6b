#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <functional>

#include "DateUtils.h"

// The inventory balance of each product of a company at a date, through
// SP_GET_INVENTARIO_SALDO, each read in a transaction of its own. pAoLer gets
// every balance found; the products without an inventory in the period come back
// as one text, a line each ("Não há inventário para o Produto: ..."). Any other
// failure raises.
QString LerSaldosInventario(qint32 pEmpresa, TDateTime pData, const QList<QPair<qint32, QString>> &pProdutos,
                            const std::function<void(qint32 pProduto, const QString &pDescricao, double pSaldo)> &pAoLer);
