#include "config/settings/TSysCfgGeral.h"

TSysCfgGeralFiscal::TSysCfgGeralFiscal() : FNFE(std::make_unique<TSysCfgGeralFiscalNFE>()) {}

TSysCfgGeralVenda::TSysCfgGeralVenda() : FPDV(std::make_unique<TSysCfgGeralVendaPDV>()) {}

TSysCfgGeralFinanceiro::TSysCfgGeralFinanceiro()
    : FCtaReceber(std::make_unique<TSysCfgGeralFinanceiroCtaReceber>()),
      FCtaPagar(std::make_unique<TSysCfgGeralFinanceiroCtaPagar>()),
      FCtaPagarComissao(std::make_unique<TSysCfgGeralFinanceiroCtaPagarComissao>())
{
}

TSysCfgModulos::TSysCfgModulos()
    : FComodato(std::make_unique<TSysCfgModuloComodato>()),
      FWhatsApp(std::make_unique<TSysCfgModuloWhatsApp>()),
      FDashboard(std::make_unique<TSysCfgModuloDashboard>())
{
}

TSysCfgGeral::TSysCfgGeral()
    : FCfgDefault(std::make_unique<TSysCfgGeralDefault>()),
      FFiscal(std::make_unique<TSysCfgGeralFiscal>()),
      FVenda(std::make_unique<TSysCfgGeralVenda>()),
      FCompra(std::make_unique<TSysCfgGeralCompra>()),
      FFinanceiro(std::make_unique<TSysCfgGeralFinanceiro>()),
      FModeloCB(std::make_unique<TSysCfgGeralModeloCodigoBarra>()),
      FConsignacao(std::make_unique<TSysCfgConsignacao>()),
      FEZelnar(std::make_unique<TSysCfgEZelnar>()),
      FPonto(std::make_unique<TSysCfgPonto>()),
      FEncomenda(std::make_unique<TSysCfgGeralEncomenda>()),
      FMobile(std::make_unique<TSysCfgMobile>()),
      FOS(std::make_unique<TSysCfgOS>()),
      FOrdemProducao(std::make_unique<TSysCfgOrdemProducao>()),
      FSistemaFlex(std::make_unique<TSysCfgSistemaFlex>()),
      FModulos(std::make_unique<TSysCfgModulos>())
{
}

TSysCfgGeral::~TSysCfgGeral() = default;
