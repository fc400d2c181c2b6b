#include "cobranca/forms/RegistrarFormulariosCobranca.h"

#include <memory>

#include "TRegistroFormularios.h"
#include "cobranca/forms/TJanelaProgressoWs.h"
#include "cobranca/forms/TfCad_ContaCorrente.h"
#include "cobranca/forms/TfCad_ContaCorrenteBoleto.h"
#include "cobranca/forms/TfSel_ContaBoletoInstrucao.h"
#include "cobranca/forms/TfSel_CtaReceberGerarBoleto.h"
#include "cobranca/forms/ifOtr_ContaBoletoInstrucao.h"
#include "cobranca/uTSel_ContaBoletoInstrucao.h"
#include "cobranca/uT_InterfaceWSCobranca.h"
#include "cobranca/uTSel_CtaReceberGerarBoleto.h"
#include "TDtSetTemp.h"
#include "financeiro/TPortaFinanceiro.h"
#include "uT_TipoComumException.h"

void RegistrarFormulariosCobranca()
{
    TRegistroFormularios::Registrar<TfCad_ContaCorrente>();
    TRegistroFormularios::Registrar<TfCad_ContaCorrenteBoleto>();
    TRegistroFormularios::Registrar<TfSel_CtaReceberGerarBoleto>();
    TRegistroFormularios::Registrar<TfSel_ContaBoletoInstrucao>();
    RegistrarInterfacesWSCobranca();
    TSel_ContaBoletoInstrucao::Dialogo() = [](TInstrucaoType pOpcoes) { return TInstrucaoExecute::Execute(pOpcoes); };
    // The renegotiation moves a registered boleto's due date at the bank: empty when the bank
    // confirmed (the date is then written), else the bank's reason.
    TPortaFinanceiro::Instancia().AlterarVencimentoBoletoWs = [](qint32 pParcela, double pVencimento) {
        std::unique_ptr<TSel_ContaBoletoInstrucao> s(TBase::Create<TSel_ContaBoletoInstrucao>(nullptr));
        s->ParcelaID = pParcela;
        s->Abrir();
        if (s->DtSet()->IsEmpty())
            throw TExceptionValidacao(QStringLiteral("Nenhum registro foi selecionado!"));
        s->ExecuteWs(Variant::FromDate(pVencimento), 5);
        return s->Erro;
    };
    TSel_CtaReceberGerarBoleto::JanelaProgresso() = [] { return std::make_unique<TJanelaProgressoWs>(); };
    // The billing screen's "Sair / Gerar Boletos" prints the account's boletos without a batch;
    // a web-service account's registration shows its progress meanwhile.
    TPortaFinanceiro::Instancia().GerarBoletos = [](TMov_Conta *pConta, TMov_ContaParcela *pParcelas) {
        std::unique_ptr<TSel_CtaReceberGerarBoleto> s(TBase::Create<TSel_CtaReceberGerarBoleto>(nullptr));
        s->FExibirProgress = true;
        s->GerarImpressaoSemLote(pConta, pParcelas, false);
    };
}
