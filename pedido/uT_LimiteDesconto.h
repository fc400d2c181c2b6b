#pragma once
#include <optional>

#include "DateUtils.h"
#include "uT_TipoComumRecordPedido.h"

// What every discount check reads: the logged operator's limit, the product's
// maximum, when a percentage goes past one, the permission that releases it,
// and the week day of a weekly rule.
namespace LimiteDesconto {
// The limit of the logged user's employee record; 0 when there is none.
double DoOperador();
double MaximoDoProduto(qint32 pProduto);
// pPercentual goes past pLimite: a 0 limit is no limit; equal after rounding to pCasas is allowed.
bool Excede(double pLimite, double pPercentual, int pCasas);
// Today (pAgora) is one of the weekly rule's days.
bool NoDiaDaRegra(const TRecordPedidoDesconto &r, TDateTime pAgora);
}

// The special permission to go past a limit, asked at most once per check.
class TPermissaoDescontoAcima {
public:
    bool Tem();

private:
    std::optional<bool> FResposta;
};
