#include "cobranca/forms/RegistrarFormulariosCobranca.h"

#include <memory>

#include "TRegistroFormularios.h"
#include "cobranca/forms/TfCad_ContaCorrente.h"
#include "cobranca/forms/TfCad_ContaCorrenteBoleto.h"
#include "cobranca/forms/TfSel_CtaReceberGerarBoleto.h"
#include "cobranca/uTSel_CtaReceberGerarBoleto.h"
#include "financeiro/TPortaFinanceiro.h"

void RegistrarFormulariosCobranca()
{
    TRegistroFormularios::Registrar<TfCad_ContaCorrente>();
    TRegistroFormularios::Registrar<TfCad_ContaCorrenteBoleto>();
    TRegistroFormularios::Registrar<TfSel_CtaReceberGerarBoleto>();
    // The billing screen's "Sair / Gerar Boletos" prints the account's boletos without a batch.
    TPortaFinanceiro::Instancia().GerarBoletos = [](TMov_Conta *pConta, TMov_ContaParcela *pParcelas) {
        std::unique_ptr<TSel_CtaReceberGerarBoleto> s(TBase::Create<TSel_CtaReceberGerarBoleto>(nullptr));
        s->GerarImpressaoSemLote(pConta, pParcelas, false);
    };
}
