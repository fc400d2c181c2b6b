#include "boleto/FatorVencimento.h"

#include <algorithm>
#include <cmath>

#include "SysUtils.h"
#include "boleto/EDOZuBoleto.h"

namespace {
constexpr qint64 kBaseFatorVencimento = 36710;  // 3 July 2000
}

qint64 FatorVencimentoBoleto(TDateTime ADataVencimento)
{
    const qint64 lDias = qint64(std::trunc(ADataVencimento)) - kBaseFatorVencimento;
    // The count starts on 7 October 1997 (1000 days before the base): earlier dates, the
    // unset date among them, have no factor.
    if (lDias < -1000)
        return 0;
    return std::max<qint64>(lDias % 9000 + 1000, 0);
}

void RecusarValorCodigoBarras(const Currency &AValor)
{
    throw EDOZuBoleto(QStringLiteral("Valor do documento fora da faixa do código de barras: %1")
                          .arg(CurrToStrF(AValor, ffFixed, 2)));
}
