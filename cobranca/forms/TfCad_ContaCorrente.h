#pragma once
#include "cobranca/uTCad_ContaCorrente.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"

// "Cadastro de Contas Correntes": the company's bank accounts (bank from the
// shipped list, agency and account with their check digits), its cash and
// cheque accounts, with the interest and fine their instalments take by default;
// the accounts the boleto configurations are made for.
class TfCad_ContaCorrente : public TfCad_CadastroPadraoDe<TCad_ContaCorrente, TCns_ContaCorrente> {
    Q_OBJECT
public:
    explicit TfCad_ContaCorrente(TComponent *AOwner);
};
