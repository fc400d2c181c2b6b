/*
 * Registers the finance screens and fills the finance and invoice ports with functions that open
 * pickers, show the billing screen or run an operation, so the code calling a port needs no
 * knowledge of the screens. Two of the invoice functions share one remembered account: generating
 * the receivable notes it, and the call made after the invoice is written uses it once. It has to
 * run before the ports are used.
 */
#include "financeiro/forms/RegistrarFormulariosFinanceiro.h"

#include <memory>

#include "TRegistroFormularios.h"
#include "if_Log.h"
#include "consulta/bPZ_Consulta.h"
#include "consulta/bPZ_ConsultaComum.h"
#include "consulta/forms/ifOtr_ConsultaTipo.h"
#include "financeiro/TOtr_ContaDocumentoUpdate.h"
#include "financeiro/TOtr_ExcluiCaixaItem.h"
#include "financeiro/TOtr_NotaExcluir.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "financeiro/TOtr_NotaFiscalToContaReceber.h"
#include "financeiro/TPortaFinanceiro.h"
#include "notafiscal/TPortaNotaFiscal.h"
#include "TAbsDtSet.h"
#include "financeiro/TMov_Conta.h"
#include "financeiro/TMov_ContaParcela.h"
#include <utility>
#include "financeiro/forms/TfCad_FaturaPrazo.h"
#include "financeiro/forms/TfOtr_GeraDuplicata.h"
#include "financeiro/forms/TfOtr_MovimentoFatura.h"

void RegistrarFormulariosFinanceiro()
{
    TRegistroFormularios::Registrar<TfCad_FaturaPrazo>();
    TRegistroFormularios::Registrar<TfOtr_MovimentoFatura>();
    TRegistroFormularios::Registrar<TfOtr_GeraDuplicata>();
    TPortaFinanceiro &p = TPortaFinanceiro::Instancia();
    p.EscolherPrazo = [](const QString &pCondicao) { return TPZ_Consulta::FaturaPrazo(false, pCondicao); };
    p.EscolherTipoCobranca = [] { return TfOtr_ConsultaTipo::TipoCobrancaInt(); };
    // More than one kind gives bank and cash, whatever the list holds; a single 1 or 2 gives cash
    // or cheque. An empty list falls to bank, because value(0) then returns 0.
    p.EscolherContaCorrente = [](qint32 pEmpresa, const QList<int> &pTipos, bool pPix) {
        // Bank, cash, cheque, or bank and cash: the sets the finance operations ask for.
        const TCtaCorrenteTipos lTipos = pTipos.size() > 1     ? TCtaCorrenteTipos{CCTp_Banco, CCTp_Caixa}
                                         : pTipos.value(0) == 1 ? TCtaCorrenteTipos{CCTp_Caixa}
                                         : pTipos.value(0) == 2 ? TCtaCorrenteTipos{CCTp_Cheque}
                                                                : TCtaCorrenteTipos{CCTp_Banco};
        return TPZ_ConsultaComum::ContaCorrente(pEmpresa, lTipos, false, false, pPix);
    };
    p.EscolherCentroCusto = [] { return TPZ_Consulta::CadContasItem(CadCta_CentroCusto); };
    p.MostrarLog = [](const QString &pTexto) { Tf_Log::ShowLog(pTexto, nullptr); };
    p.EscolherConfiguracaoPix = [](qint32 pConta) { return TPZ_ConsultaComum::ConfiguracaoPix(pConta); };
    // The choices are set before the modal call so that the screen opens with them. The pointer
    // keeps the form alive until its boleto answer has been read, then frees it.
    p.MostrarFatura = [](TMov_Conta *pConta, TMov_ContaParcela *pParcelas, qint32 pContaCorrente, int pCobranca) {
        std::unique_ptr<TfOtr_MovimentoFatura> f(
            TComponent::Create<TfOtr_MovimentoFatura>(nullptr, pConta, pParcelas, nullptr));
        f->ContaCorrente = pContaCorrente;
        f->CobrancaTipo = pCobranca;
        f->CentroCustoTipo = 1;
        f->ShowModal();
        return f->GerarBoleto;
    };
    // The invoice screen reaches the receivables through its port.
    TPortaNotaFiscal &n = TPortaNotaFiscal::Instancia();
    // The account whose boletos the billing screen asked for, printed once it is written.
    auto lContaBoletos = std::make_shared<qint32>(0);
    // The shared pointer is captured by value, so the number outlives this function. It is cleared
    // first: a request left by an earlier invoice must not be printed for this one. Only the ID is
    // kept, as the account is not written yet, and the result tells whether one was posted.
    n.GerarFinanceiro = [lContaBoletos](TMov_NotaFiscal *pNota) {
        *lContaBoletos = 0;
        TOtr_NotaFiscalToContaReceber o(nullptr, pNota);
        o.Executar();
        if (o.GerarBoleto)
            *lContaBoletos = o.ContaID;
        return !o.Mov_Conta()->DtSet()->IsEmpty();
    };
    n.FinanceiroGravado = [lContaBoletos](TMov_NotaFiscal *) {
        // Read and cleared in one step, before anything can fail, so a second call does not print
        // the same account again.
        const qint32 lConta = std::exchange(*lContaBoletos, 0);
        TPortaFinanceiro &f = TPortaFinanceiro::Instancia();
        if (lConta == 0 || !f.GerarBoletos)
            return;
        // Reloads the account from the database, as it was written. The instalments belong to the
        // account object and are freed with it, so printing has to finish before this function
        // returns.
        std::unique_ptr<TMov_ContaReceber> c(TBase::Create<TMov_ContaReceber>(nullptr));
        TMov_ContaParcela *p = TBase::Create<TMov_ContaParcela>(c.get());
        c->LoadFromDB({Variant(lConta)});
        p->LoadFromDB({Variant(lConta)});
        f.GerarBoletos(c.get(), p);
    };
    n.ExcluirContaSubstituida = [](TMov_NotaFiscal *pNota, qint32 pConta) {
        TOtr_NotaFiscalToContaReceber::ExcluirContaSubstituida(pNota, pConta);
    };
    n.ExcluirNota = [](TMov_NotaFiscal *pNota, bool pDeletaPedido, bool pDeletaConta) {
        TOtr_NotaExcluir(TBaseOwner(nullptr)).Execute(pDeletaPedido, pDeletaConta, pNota);
    };
    // Hands over the caller's transaction, so the cash entries are deleted together with the
    // caller's other changes or not at all.
    n.ExcluirCaixaPedido = [](qint32 pPedido, TAbsTransaction *pTrans) { TOtr_ExcluiCaixaItem().Execute(pPedido, pTrans); };
    n.VincularContasPedido = [](qint32 pNotaID, const QString &pPedidoNro, qint32 pPedidoID) {
        TOtr_ContaDocumentoUpdate::UpdateDocumentoNroPedido(pNotaID, pPedidoNro);
        TOtr_ContaDocumentoUpdate::UpdateContaPedidoByNota(pNotaID, pPedidoID);
    };
}
