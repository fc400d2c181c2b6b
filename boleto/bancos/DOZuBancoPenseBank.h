#pragma once
#include "boleto/bancos/DOZuBancoBrasil.h"

// Pense Bank issues on Banco do Brasil's number, digits, barcode, layouts, returns and
// tables; its own are the name, the interest codes and the three fields printed on the boleto.
class TDOZuBancoPenseBank final : public TDOZuBancoBrasil {
public:
    explicit TDOZuBancoPenseBank(TDOZuBanco *AOwner);

    // "000" and Banco do Brasil's printed number.
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    // The agency, "/" and the account as a number, without digits.
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;
    // The portfolio alone, without its variation.
    QString MontarCampoCarteira(const TDOZuTitulo &ATitulo) override;
};
