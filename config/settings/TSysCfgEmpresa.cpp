#include "config/settings/TSysCfgEmpresa.h"

TSysCfgEmpresaFiscal::TSysCfgEmpresaFiscal()
    : FNotaFiscal(std::make_unique<TSysCfgEmpresaFiscalNotaFiscal>()),
      FSAT(std::make_unique<TSysCfgEmpresaFiscalSAT>()),
      FNFe(std::make_unique<TSysCfgEmpresaFiscalNFe>()),
      FNFCe(std::make_unique<TSysCfgEmpresaFiscalNFCe>()),
      FNFSE(std::make_unique<TSysCfgEmpresaFiscalServico>()),
      FSPED(std::make_unique<TSysCfgEmpresaSPED>()),
      FSPEDPC(std::make_unique<TSysCfgEmpresaSPEDPC>()),
      FMDFe(std::make_unique<TSysCfgEmpresaFiscalMDFe>())
{
}

TSysCfgEmpresaFiscal::~TSysCfgEmpresaFiscal() = default;

TSysCfgEmpresa::TSysCfgEmpresa()
    : FVenda(std::make_unique<TSysCfgEmpresaVenda>()),
      FCompra(std::make_unique<TSysCfgEmpresaCompra>()),
      FFiscal(std::make_unique<TSysCfgEmpresaFiscal>()),
      FImpressao(std::make_unique<TSysCfgEmpresaImpressao>()),
      FProcessoVenda(std::make_unique<TSysCfgEmpresaProcessoVenda>()),
      FEstoque(std::make_unique<TSysCfgEmpresaEstoque>()),
      FIFood(std::make_unique<TSysCfgEmpresaIFood>()),
      FSiteMercado(std::make_unique<TSysCfgEmpresaSiteMercado>()),
      FWhatsApp(std::make_unique<TSysCfgEmpresaWhatsApp>()),
      FFrete(std::make_unique<TSysCfgEmpresaFrete>()),
      FFreteSigep(std::make_unique<TSysCfgEmpresaFreteSigep>()),
      FFreteIntelipost(std::make_unique<TSysCfgEmpresaFreteIntelipost>()),
      FFreteDLog(std::make_unique<TSysCfgEmpresaFreteDLog>()),
      FMensalidade(std::make_unique<TSysCfgEmpresaMensalidade>()),
      FAutXML(std::make_unique<TSysCfgEmpresaAutXML>())
{
}

TSysCfgEmpresa::~TSysCfgEmpresa() = default;

namespace {

template <class T>
void Trocar(std::unique_ptr<T> &pNo, std::vector<std::unique_ptr<TSysCfgAncestralLista>> &pAntigos)
{
    pAntigos.push_back(std::move(pNo));
    pNo = std::make_unique<T>();
}

}  // namespace

void TSysCfgEmpresa::Renovar()
{
    Trocar(FVenda, FAntigos);
    Trocar(FCompra, FAntigos);
    Trocar(FFiscal, FAntigos);
    Trocar(FImpressao, FAntigos);
    Trocar(FProcessoVenda, FAntigos);
    Trocar(FEstoque, FAntigos);
    Trocar(FIFood, FAntigos);
    Trocar(FSiteMercado, FAntigos);
    Trocar(FWhatsApp, FAntigos);
    Trocar(FFrete, FAntigos);
    Trocar(FFreteSigep, FAntigos);
    Trocar(FFreteIntelipost, FAntigos);
    Trocar(FFreteDLog, FAntigos);
    Trocar(FMensalidade, FAntigos);
    Trocar(FAutXML, FAntigos);
    RamoAtividade = 0;
}
