#pragma once
#include "TAbsTransaction.h"
#include "config/TSysCfgColunas.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/settings/TSysCfgListas.h"

// The tables of the tree's nodes (column -> field -> reading), for the loader and
// for the list of columns the tree reads.
namespace SysCfgTabelas {

// From the PARAMETROS row.
extern const TTabelaCfg<TSysCfgGeral> Geral;
extern const TTabelaCfg<TSysCfgGeralDefault> GeralDefault;
extern const TTabelaCfg<TSysCfgGeralFiscal> GeralFiscal;
extern const TTabelaCfg<TSysCfgGeralFiscalNFE> GeralFiscalNFE;
extern const TTabelaCfg<TSysCfgGeralCompra> GeralCompra;
extern const TTabelaCfg<TSysCfgGeralFinanceiroCtaReceber> CtaReceber;
extern const TTabelaCfg<TSysCfgGeralFinanceiroCtaPagar> CtaPagar;
extern const TTabelaCfg<TSysCfgModuloComodato> Comodato;
extern const TTabelaCfg<TSysCfgOS> OS;
extern const TTabelaCfg<TSysCfgPonto> Ponto;
extern const TTabelaCfg<TSysCfgConsignacao> Consignacao;
extern const TTabelaCfg<TSysCfgGeralEncomenda> Encomenda;
extern const TTabelaCfg<TSysCfgOrdemProducao> OrdemProducao;
extern const TTabelaCfg<TSysCfgSistemaFlex> SistemaFlex;
extern const TTabelaCfg<TSysCfgGeralModeloCodigoBarra> ModeloCB;
extern const TTabelaCfg<TSysCfgEZelnar> EZelnar;
extern const TTabelaCfg<TSysCfgGeralVenda> Venda;
extern const TTabelaCfg<TSysCfgGeralVenda> VendaFinal;
extern const TTabelaCfg<TSysCfgGeralVendaPDV> VendaPDV;

// From the company row (PARAMETROS_IMPRESSO with CADASTRO_FISCAL).
extern const TTabelaCfg<TSysCfgEmpresa> EmpresaLinha;
extern const TTabelaCfg<TSysCfgEmpresaFiscal> EmpresaFiscal;
extern const TTabelaCfg<TSysCfgEmpresaFiscalNotaFiscal> EmpresaNotaFiscal;
extern const TTabelaCfg<TSysCfgEmpresaFiscalSAT> EmpresaSAT;
extern const TTabelaCfg<TSysCfgEmpresaFiscalNFe> EmpresaNFe;
extern const TTabelaCfg<TSysCfgEmpresaFiscalNFCe> EmpresaNFCe;
extern const TTabelaCfg<TSysCfgEmpresaFiscalServico> EmpresaNFSE;
extern const TTabelaCfg<TSysCfgEmpresaFiscalMDFe> EmpresaMDFe;
extern const TTabelaCfg<TSysCfgEmpresaVenda> EmpresaVenda;
extern const TTabelaCfg<TSysCfgEmpresaEstoque> EmpresaEstoque;
extern const TTabelaCfg<TSysCfgEmpresaIFood> EmpresaIFood;
extern const TTabelaCfg<TSysCfgEmpresaSiteMercado> EmpresaSiteMercado;
extern const TTabelaCfg<TSysCfgEmpresaWhatsApp> EmpresaWhatsApp;
// The print nodes, each applied to its document.
void LerImpressao(class TSysCfgLoaderDefault &pLoader, const TLinhaCfg &pLinha, TSysCfgEmpresaImpressao &pImpressao);
void AdicionarColunasImpressao(QStringList &pColunas);

// From the root statements.
extern const TTabelaCfg<TSysCfgEmpresa> EmpresaCabecalho;
extern const TTabelaCfg<TSysCfgTipoPedido> TipoPedido;
extern const TTabelaCfg<TSysCfgValorVenda> ValorVenda;

}  // namespace SysCfgTabelas

// Starts the transaction for a lazy load's reading and rolls it back at the end,
// whatever happens: the loads write nothing.
class TLeituraTransacao {
public:
    explicit TLeituraTransacao(TAbsTransaction *pTransacao) : FTransacao(pTransacao)
    {
        FTransacao->StartTransaction();
    }
    ~TLeituraTransacao()
    {
        try {
            FTransacao->Rollback();
        } catch (...) {
            // Destructors never raise; a lost connection already ended the transaction.
        }
    }
    TLeituraTransacao(const TLeituraTransacao &) = delete;
    TLeituraTransacao &operator=(const TLeituraTransacao &) = delete;

private:
    TAbsTransaction *FTransacao;
};
