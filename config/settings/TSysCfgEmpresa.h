#pragma once
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "TPZ_Fiscal.h"
#include "TPZ_Sistema.h"
#include "config/TSysCfgAncestral.h"
#include "config/uT_SysCfgTipos.h"
#include "enums/TCadFiscalPerfil.h"
#include "enums/TCadFiscalTipoAtividade.h"
#include "enums/TCadRegimeApuracaoICMS.h"
#include "enums/TControleProcessoVenda.h"
#include "enums/TImpressaoModeloAjusteTipo.h"
#include "enums/TImpressaoModeloCarne.h"
#include "enums/TImpressaoModeloCatalogo.h"
#include "enums/TImpressaoModeloCobrancaEletronicaAgrupamento.h"
#include "enums/TImpressaoModeloCobrancaEletronicaTipo.h"
#include "enums/TImpressaoModeloDocumentoAuxiliarTipo.h"
#include "enums/TImpressaoModeloEncomendaTipo.h"
#include "enums/TImpressaoModeloFrete.h"
#include "enums/TImpressaoModeloLista.h"
#include "enums/TImpressaoModeloRemessaTipo.h"
#include "enums/TImpressaoModeloTipo.h"
#include "enums/TImpressaoModeloTrocas.h"
#include "enums/TImpressaoModeloVenda.h"
#include "enums/TImpressaoOrcamentoModeloTipo.h"
#include "enums/TImpressaoProcessoVendaConfDevolTipo.h"
#include "enums/TImpressaoProcessoVendaSeparacaoTipo.h"
#include "enums/TSimNao.h"
#include "enums/TSimNaoEnumerado.h"
#include "enums/TTravaVendaEstoque.h"
#include "enums/tOrdemServicoAdicImpressao.h"
#include "enums/tOrdemServicoImpressao.h"
#include "uT_TipoComumRecordPedido.h"

// One company's branch of the configuration tree: its identity (filled when the
// tree loads) and its fiscal, print, sale, stock, freight and integration nodes,
// each loaded on its first read with the company's key.

class TSysCfgLoader;

// ---- fiscal documents

class TSysCfgEmpresaFiscalNotaFiscal : public TSysCfgAncestralLista {
public:
    QString Serie;
    qint32 LayoutId = 0;
    qint32 MercadoriaQtdeMax = 0;
    qint32 ServicoQtdeMax = 0;
    TNfeEnderecoEntrega EnderecoEntrega = TNfeEndEnt_EnderecoPrincipal;
    TNFEParImpQuebraNotaAuto QuebraNotaAuto = ParImpQuebraNt_Nao;
};

class TSysCfgEmpresaFiscalSAT : public TSysCfgAncestralLista {
public:
    QString ChaveAutorizacao;  // a secret: never logged
    TSatModeloLayout ModeloLayout = TSatModLayout_Reduzido;
};

class TSysCfgEmpresaFiscalNFe : public TSysCfgAncestralLista {
public:
    QString RepositorioDiretorio;
    QString LogotipoPath;
    TNFEParImpIndentAmbiente Ambiente = ParImpAmb_Producao;    // 255: never set
    TNFEParImpFormatoDanfe DanfeFormato = ParImpDanfe_Retrato;  // 255: never set
    qint32 EmailEnvioId = 0;
    bool PedidoNumeroImprimir = false;
    bool UtilizaGNREOnline = false;
    bool UtilizaGNREOnlineDifal = false;
    bool UtilizaGNREOnlineFCP = false;
    TNFEProdutoCodigo ProdutoCodigo = NFEPrCod_CodigoBarra;
    TNFEFormaEmissao FormaEmissaoPadrao = NFEFrmEms_Normal;
    TGnreLayout GNRELayout = GnreLayout_100;
    TFinalidadePadrao FinalidadePadrao = FinPa_Nenhum;
    TIndicaoPresencaPadrao PresencaPadrao = TIPP_Nenhum;
    TNfeLayoutVersao NFeVersao = TNfeLy_Versao200;
    bool ImprimeDanfeImp = false;
    TModeloLayoutDanfe ModeloLayoutDanfe = TMdlDnf_Antigo;
    QString CodigoCSRT;
    TDuimpAutenticarTipo DuimpTipo = DuimpAutTp_Certificado;
    QString DuimpClientId;
    QString DuimpClientSecret;  // a secret: never logged
};

class TSysCfgEmpresaFiscalNFCe : public TSysCfgAncestralLista {
public:
    QString IdentificacaoCSC;
    QString IdToken;  // the CSC itself: a secret, never logged
    TNFCE_ModeloDanfe DanfeFormato = NFECMD_Simplificado;
    TNFCeLayoutVersao NFCeVersao = TNfceLy_Versao200;
    TIndicaoPresencaPadrao PresencaPadrao = TIPP_Nenhum;
    TNFEFormaEmissao FormaEmissaoPadrao = NFEFrmEms_Normal;
    QString RepositorioDiretorio;
    TNFEParImpIndentAmbiente Ambiente = ParImpAmb_Producao;  // 255: never set
    qint32 EmailEnvioId = 0;
    QString ImprimeDescontoItem;
};

class TSysCfgEmpresaFiscalServico : public TSysCfgAncestralLista {
public:
    qint32 TipoPedidoID = 0;
    TNFSE_TipoEnvio TipoEnvioNFSE = NFSETpEnv_WebService;
};

class TSysCfgEmpresaFiscalMDFe : public TSysCfgAncestralLista {
public:
    QString RepositorioDiretorio;
    qint32 EmailEnvioId = 0;
    TMDFEEmitentePadrao TipoEmitente = MDFEEmitente_Prestador;
    TMDFETransportadorPadrao TipoTransportador = MDFETransportador_Nenhum;
    TMDFEParImpIndentAmbiente Ambiente = ParImpAmbMDFE_Producao;
    TMDFELayout MDFeVersao = MDFELayout_1;
    TMDFEParImpFormatoDAMDFE DAMDFEFormato = ParImpDAMDFEMDFE_Retrato;
    TMDFEFormaEmissao FormaEmissaoPadrao = MDFEFrmEms_Normal;
};

class TSysCfgEmpresaSPED : public TSysCfgAncestralLista {
public:
    TIndSituacaoEspecial IndSituacaoEspecial = CadTp_Nenhum;
    TIndNaturezaPessJuridica IndNaturezaPessoaJuridica = CadTp_SociedadeEmp;
    TCadFiscalTipoAtividade TipoAtividade = CadFsTipoAt_Industrial;
    TPeriodo_ApuracaoIPI PeriodoApuracaoIPI = PerTp_Mensal;
    TCadFiscalPerfil Perfil = CadFsPerfil_A;
    TCodigoProdutoSPED TipoCodigoProduto = TCodPrSped_Codigo;
    QString GuiaCodigoReceita;
    QString ContaContabilInventario;
};

class TSysCfgEmpresaSPEDPC : public TSysCfgAncestralLista {
public:
    TIncidencia_Tributaria IndIncidenciaTributaria = IncTrib_NaoCumulativo;
    TMetodo_Creditos IndMetodoApropriacaoCredito = MCred_Aprop_Direta;
    TTipo_Contrib IndTipoContribuicaoApurada = TCont_Aliq_Basica;
    TRegime_Escrit_Apuracao IndCriterioEscrituracaoApuracao = TRegEsc_Caixa;
};

class TSysCfgEmpresaFiscal : public TSysCfgAncestralLista {
public:
    TSysCfgEmpresaFiscal();
    ~TSysCfgEmpresaFiscal() override;
    TSysCfgEmpresaFiscalNotaFiscal *NotaFiscal() { return CarregarSysCfg(FNotaFiscal.get(), FIdentificador); }
    TSysCfgEmpresaFiscalSAT *SAT() { return CarregarSysCfg(FSAT.get(), FIdentificador); }
    TSysCfgEmpresaFiscalNFe *NFe() { return CarregarSysCfg(FNFe.get(), FIdentificador); }
    TSysCfgEmpresaFiscalNFCe *NFCe() { return CarregarSysCfg(FNFCe.get(), FIdentificador); }
    TSysCfgEmpresaFiscalServico *NFSE() { return CarregarSysCfg(FNFSE.get(), FIdentificador); }
    TSysCfgEmpresaSPED *SPED() { return CarregarSysCfg(FSPED.get(), FIdentificador); }
    TSysCfgEmpresaSPEDPC *SPEDPC() { return CarregarSysCfg(FSPEDPC.get(), FIdentificador); }
    TSysCfgEmpresaFiscalMDFe *MDFe() { return CarregarSysCfg(FMDFe.get(), FIdentificador); }

    qint32 ContabilistaId = 0;
    qint32 ProdutoGrupoFiscal = 0;
    qint32 EmpresaFatura = 0;
    bool IncentivadorCultural = false;
    QImage LogoFiscal;  // null: no logo
    QString NFPUsername;
    QString NFPPassword;  // as stored (protected form): its users decipher it
    qint32 NFPUserType = 0;

private:
    friend class TSysCfgLoader;
    std::unique_ptr<TSysCfgEmpresaFiscalNotaFiscal> FNotaFiscal;
    std::unique_ptr<TSysCfgEmpresaFiscalSAT> FSAT;
    std::unique_ptr<TSysCfgEmpresaFiscalNFe> FNFe;
    std::unique_ptr<TSysCfgEmpresaFiscalNFCe> FNFCe;
    std::unique_ptr<TSysCfgEmpresaFiscalServico> FNFSE;
    std::unique_ptr<TSysCfgEmpresaSPED> FSPED;
    std::unique_ptr<TSysCfgEmpresaSPEDPC> FSPEDPC;
    std::unique_ptr<TSysCfgEmpresaFiscalMDFe> FMDFe;
};

// Parties allowed to download the company's XML, without repetitions.
class TSysCfgEmpresaAutXML : public TSysCfgAncestralLista {
public:
    QStringList AutXmlList;
};

// ---- printing: one node per printed document, each with the fields it uses

class TSysCfgEmpresaImpressaoVenda : public TSysCfgAncestralLista {
public:
    TImpressaoModeloVenda TipoImpressao = TImpTpVnd_Fixo;
    qint32 Modelo = 0;
    qint32 DinamicoID = 0;
    qint32 LayoutID = 0;
    qint32 LayoutMini = 0;
};

class TSysCfgEmpresaImpressaoModelo : public TSysCfgAncestralLista {
public:
    TImpressaoModeloTipo TipoImpressao = TImpTp_Fixo;
    qint32 Modelo = 0;
    qint32 DinamicoID = 0;
    qint32 LayoutID = 0;
};
class TSysCfgEmpresaImpressaoCompra : public TSysCfgEmpresaImpressaoModelo {};
class TSysCfgEmpresaImpressaoEntrega : public TSysCfgEmpresaImpressaoModelo {};
class TSysCfgEmpresaImpressaoMinuta : public TSysCfgEmpresaImpressaoModelo {};
class TSysCfgEmpresaImpressaoRepresentacao : public TSysCfgEmpresaImpressaoModelo {};
class TSysCfgEmpresaImpressaoDuplicata : public TSysCfgEmpresaImpressaoModelo {};
class TSysCfgEmpresaImpressaoOrdemProducao : public TSysCfgEmpresaImpressaoModelo {};
class TSysCfgEmpresaImpressaoConferencia : public TSysCfgEmpresaImpressaoModelo {};
class TSysCfgEmpresaImpressaoCompraDevolucao : public TSysCfgEmpresaImpressaoModelo {};
class TSysCfgEmpresaImpressaoDevolucaoVenda : public TSysCfgEmpresaImpressaoModelo {};
class TSysCfgEmpresaImpressaoEtiquetaDanfe : public TSysCfgEmpresaImpressaoModelo {};

class TSysCfgEmpresaImpressaoValeTroca : public TSysCfgAncestralLista {
public:
    TImpressaoModeloTrocas TipoImpressao = TImpTpTrc_Fixo;
    qint32 Modelo = 0;
    qint32 DinamicoID = 0;
    qint32 LayoutMini = 0;
};

class TSysCfgEmpresaImpressaoOrcamento : public TSysCfgAncestralLista {
public:
    TImpressaoOrcamentoModeloTipo TipoImpressao = TImpOrcmntTp_Fixo;
    qint32 Modelo = 0;
    qint32 DinamicoID = 0;
};

class TSysCfgEmpresaImpressaoEncomenda : public TSysCfgAncestralLista {
public:
    TImpressaoModeloEncomendaTipo TipoImpressao = TImpTpEn_Dinamico;
    qint32 DinamicoID = 0;
    qint32 LayoutID = 0;
    qint32 LayoutMini = 0;
};

class TSysCfgEmpresaImpressaoDocumentoAuxiliar : public TSysCfgAncestralLista {
public:
    TImpressaoModeloDocumentoAuxiliarTipo TipoImpressao = TImpTpDa_Dinamico;
    qint32 DinamicoID = 0;
    qint32 LayoutID = 0;
    qint32 LayoutMini = 0;
};

class TSysCfgEmpresaImpressaoAjuste : public TSysCfgAncestralLista {
public:
    TImpressaoModeloAjusteTipo TipoImpressao = TImpTpAjst_Dinamico;
    qint32 DinamicoID = 0;
    qint32 LayoutID = 0;
    qint32 LayoutMini = 0;
};

class TSysCfgEmpresaImpressaoCobrancaEletronica : public TSysCfgAncestralLista {
public:
    TImpressaoModeloCobrancaEletronicaTipo TipoImpressao = TImpCbEl_Dinamico;
    TImpressaoModeloCobrancaEletronicaAgrupamento Agrupamento = TImpCbElAgr_Parcela;
    qint32 LayoutCobrancaID = 0;
    qint32 LayoutVencimentoID = 0;
    qint32 LayoutAmbosID = 0;
    qint32 LayoutCompraID = 0;
    qint32 LayoutPagamentoID = 0;
    qint32 LayoutHTMLCobrancaID = 0;
    qint32 LayoutHTMLVencimentoID = 0;
    qint32 LayoutHTMLAmbosID = 0;
    qint32 LayoutHTMLCompraID = 0;
    qint32 LayoutHTMLPagamentoID = 0;
};

class TSysCfgEmpresaImpressaoConfirmacaoPagamento : public TSysCfgAncestralLista {
public:
    qint32 EMailID = 0;
    qint32 LayoutHtmlID = 0;
};

class TSysCfgEmpresaImpressaoOrdemServico : public TSysCfgAncestralLista {
public:
    tOrdemServicoImpressao TipoImpressao = tOrSvImprss_Layout;
    qint32 DinamicoID = 0;
    qint32 LayoutID = 0;
    qint32 LayoutMini = 0;
};

class TSysCfgEmpresaImpressaoOrdemServicoAdicional : public TSysCfgAncestralLista {
public:
    tOrdemServicoAdicImpressao TipoImpressao = tOrSvAdImprss_Dinamico;
    qint32 DinamicoID = 0;
    qint32 LayoutMini = 0;
};

class TSysCfgEmpresaImpressaoRemessa : public TSysCfgAncestralLista {
public:
    TImpressaoModeloRemessaTipo TipoImpressao = TImpTpRm_Dinamico;
    qint32 DinamicoID = 0;
    qint32 LayoutID = 0;
    qint32 LayoutMini = 0;
    qint32 Fixo = 0;
};

class TSysCfgEmpresaImpressaoCarne : public TSysCfgAncestralLista {
public:
    TImpressaoModeloCarne TipoImpressao = TImpTpCrn_Fixo;
    qint32 Modelo = 0;
    qint32 DinamicoID = 0;
};

class TSysCfgEmpresaImpressaoLista : public TSysCfgAncestralLista {
public:
    TImpressaoModeloLista TipoImpressao = TImpTpLst_Fixo;
    qint32 Modelo = 0;
    qint32 DinamicoID = 0;
    qint32 LayoutID = 0;
};
class TSysCfgEmpresaImpressaoListaEscolar : public TSysCfgEmpresaImpressaoLista {};
class TSysCfgEmpresaImpressaoListaCasamento : public TSysCfgEmpresaImpressaoLista {};

class TSysCfgEmpresaImpressaoCozinha : public TSysCfgAncestralLista {
public:
    TImpressaoModeloTipo TipoImpressao = TImpTp_Fixo;
    qint32 DinamicoID = 0;
    qint32 LayoutID = 0;
    TSimNaoEnumerado UtilizaImpPrato = tNaoEnumerado;
    qint32 DinamicoCancID = 0;
};

class TSysCfgEmpresaImpressaoConsignacaoMovimento : public TSysCfgAncestralLista {
public:
    qint32 DinamicoID = 0;
};

class TSysCfgEmpresaImpressaoFrete : public TSysCfgAncestralLista {
public:
    qint32 DinamicoSCID = 0;
};

class TSysCfgEmpresaImpressaoComodato : public TSysCfgAncestralLista {
public:
    qint32 DinamicoPJID = 0;
    qint32 DinamicoPFID = 0;
};

class TSysCfgEmpresaImpressaoCatalogo : public TSysCfgAncestralLista {
public:
    TImpressaoModeloCatalogo TipoImpressao = TImpTpCtlg_Fixo;
    qint32 Modelo = 0;
    qint32 DinamicoID = 0;
};

class TSysCfgEmpresaImpressaoConferenciaPedido : public TSysCfgAncestralLista {
public:
    qint32 DinamicoID = 0;
    qint32 ModeloSimplificado = 0;
};

class TSysCfgEmpresaImpressaoTemplateEmail : public TSysCfgAncestralLista {
public:
    qint32 NFe = 0;
    qint32 NFe_Boleto = 0;
};

// The document nodes are plain fields, filled together with their parent.
class TSysCfgEmpresaImpressao : public TSysCfgAncestralLista {
public:
    TSysCfgEmpresaImpressaoVenda Venda;
    TSysCfgEmpresaImpressaoCompra Compra;
    TSysCfgEmpresaImpressaoEntrega Entrega;
    TSysCfgEmpresaImpressaoMinuta MinutaDespacho;
    TSysCfgEmpresaImpressaoRepresentacao RepresentacaoFornecedor;
    TSysCfgEmpresaImpressaoDuplicata Duplicata;
    TSysCfgEmpresaImpressaoValeTroca ValeTroca;
    TSysCfgEmpresaImpressaoOrdemProducao OrdemProducao;
    TSysCfgEmpresaImpressaoOrcamento Orcamento;
    TSysCfgEmpresaImpressaoConferencia Conferencia;
    TSysCfgEmpresaImpressaoEncomenda Encomenda;
    TSysCfgEmpresaImpressaoDocumentoAuxiliar DocumentoAuxiliar;
    TSysCfgEmpresaImpressaoAjuste Ajuste;
    TSysCfgEmpresaImpressaoCobrancaEletronica CobrancaEletronica;
    TSysCfgEmpresaImpressaoConfirmacaoPagamento ConfirmacaoPagamento;
    TSysCfgEmpresaImpressaoOrdemServico OrdemServico;
    TSysCfgEmpresaImpressaoOrdemServicoAdicional OrdemServicoAdicional;
    TSysCfgEmpresaImpressaoRemessa Remessa;
    TSysCfgEmpresaImpressaoCarne Carne;
    TSysCfgEmpresaImpressaoListaEscolar ListaEscolar;
    TSysCfgEmpresaImpressaoListaCasamento ListaCasamento;
    TSysCfgEmpresaImpressaoCompraDevolucao CompraDevolucao;
    TSysCfgEmpresaImpressaoDevolucaoVenda DevolucaoVenda;
    TSysCfgEmpresaImpressaoCozinha Cozinha;
    TSysCfgEmpresaImpressaoConsignacaoMovimento ConsignacaoMovimento;
    TSysCfgEmpresaImpressaoFrete Frete;
    TSysCfgEmpresaImpressaoComodato Comodato;
    TSysCfgEmpresaImpressaoEtiquetaDanfe EtiquetaDanfeSimpl;
    TSysCfgEmpresaImpressaoCatalogo Catalogo;
    TSysCfgEmpresaImpressaoConferenciaPedido ConferenciaPedido;
    TSysCfgEmpresaImpressaoTemplateEmail TemplateEmail;
};

// ---- sale process

class TSysCfgEmpresaProcessoImpSeparacao : public TSysCfgAncestralLista {
public:
    TImpressaoProcessoVendaSeparacaoTipo TipoImpressao = TImpPrVndSep_Dinamico;
    qint32 DinamicoID = 0;
    qint32 LayoutID = 0;
};

class TSysCfgEmpresaProcessoImpConfDevolucao : public TSysCfgAncestralLista {
public:
    TImpressaoProcessoVendaConfDevolTipo TipoImpressao = TImpPrVndConfDev_Dinamico;
    qint32 DinamicoID = 0;
    qint32 LayoutID = 0;
};

class TSysCfgEmpresaProcessoImpConferencia : public TSysCfgAncestralLista {
public:
    qint32 DinamicoID = 0;
};

class TSysCfgEmpresaProcessoImpConfEntrega : public TSysCfgAncestralLista {
public:
    qint32 DinamicoID = 0;
};

class TSysCfgEmpresaProcessoImpConfEntregaDevolucao : public TSysCfgAncestralLista {
public:
    TImpressaoProcessoVendaConfDevolTipo TipoImpressao = TImpPrVndConfDev_Dinamico;
    qint32 DinamicoID = 0;
    qint32 LayoutID = 0;
};

class TSysCfgEmpresaProcessoVendaImpressao : public TSysCfgAncestralLista {
public:
    TSysCfgEmpresaProcessoImpSeparacao Separacao;
    TSysCfgEmpresaProcessoImpConfDevolucao ConfDevolucao;
    TSysCfgEmpresaProcessoImpConferencia Conferencia;
    TSysCfgEmpresaProcessoImpConfEntrega ConfEntrega;
    TSysCfgEmpresaProcessoImpConfEntregaDevolucao ConfEntregaDevolucao;
};

class TSysCfgEmpresaProcessoVenda : public TSysCfgAncestralLista {
public:
    QList<TProcessosVendaOrdem> ProcessosVendaOrdem;  // in the configured order
    TSysCfgEmpresaProcessoVendaImpressao Impressao;
    bool ControlaERP = false;
    bool ControlaCaixa = false;
    bool ControlaMobile = false;
    bool ControlaECommerce = false;
};

// ---- sales, stock, freight, integrations, recurring billing

class TSysCfgEmpresaVenda : public TSysCfgAncestralLista {
public:
    qint32 PedidoQtdeMaxItens = 0;
    TTravaVendaEstoque VendaSemEstoque = TravaVendaEst_Nao;
    TControleProcessoVenda ControlaProcessoVenda = TCtrlPrVn_Nao;
    bool PermiteImprPed = false;
    // Multi-product campaigns active on the day the node loaded.
    QList<TPedidoDesconto_MultiProd_Main> Descontos;
};

// Carries no settings.
class TSysCfgEmpresaCompra : public TSysCfgAncestralLista {};

class TSysCfgEmpresaEstoque : public TSysCfgAncestralLista {
public:
    qint32 EntradaMontagemKit = 0;
    qint32 SaidaMontagemKit = 0;
    qint32 EntradaProdutoAcabado = 0;
    qint32 SaidaMateriaPrima = 0;
};

class TSysCfgEmpresaFrete : public TSysCfgAncestralLista {
public:
    TFreteSimulacao Simulacao = TFrtSmlc_NaoUtiliza;
    TFreteGeracao Geracao = TFrtGrc_NaoUtiliza;
    TFreteTipoConsulta TipoConsulta = TFrtTpCns_Ambos;
    TFreteInsereTransportadora InserirTransportadora = TFrtInsTransp_ConfirmarFrete;
    TFreteFinalizaComSimulacao FinalizaComSimulacao = TFrtFinSim_Nao;
};

// A carrier integration; ID 0 means none is configured.
class TSysCfgEmpresaFreteTransportador : public TSysCfgAncestralLista {
public:
    qint32 ID = 0;
    qint32 FkEmpConfig = 0;
    TFreteTipo Tipo = TFrtTp_Correios;
    TFreteStatus Status = TFrtSt_Ativo;
    QString Usuario;
    QString Senha;  // a secret: never logged
};

class TSysCfgEmpresaFreteSigep : public TSysCfgEmpresaFreteTransportador {
public:
    TSysCfgEmpresaFreteSigep() { Tipo = TFrtTp_Correios; }
    TImpressaoModeloFrete TipoImpressao = TImpTpFrt_Fixo_10_10;
    qint32 DinamicoID = 0;
    TFreteDeclaracaoConteudo DeclaraConteudo = TFrtDC_Nao;
};

class TSysCfgEmpresaFreteIntelipost : public TSysCfgEmpresaFreteTransportador {
public:
    TSysCfgEmpresaFreteIntelipost() { Tipo = TFrtTp_Intelipost; }
    QString API_KEY;  // a secret: never logged
    double ValorAdicional = 0;
    qint32 DiaAdicional = 0;
};

class TSysCfgEmpresaFreteDLog : public TSysCfgEmpresaFreteTransportador {
public:
    TSysCfgEmpresaFreteDLog() { Tipo = TFrtTp_DLog; }
    qint32 CliCod = 0;
    QString Token;  // a secret: never logged
    TFreteAmbiente Ambiente = TFrtAmb_Homologacao;
};

class TSysCfgEmpresaIFood : public TSysCfgAncestralLista {
public:
    QString RestauranteUUID;
    qint32 MaximoSaboresPizza = 0;
    qint32 TipoPagamento = 0;
    TIFoodIntegracaoProdutoTipo ModoIntegracaoProd = TIfIntProd_ExportarProdutoZelIfood;
    qint32 ProdutoPadrao = 0;
    TIFoodCategoriaTipo TipoCategoria = TIFCatTp_TipoRefeicao;
    TIfoodTaxaIfood TaxaIfoodTipo = TIfdTxIfd_NaoMostrar;
};

class TSysCfgEmpresaSiteMercado : public TSysCfgAncestralLista {
public:
    bool Utiliza = false;
    QString LojaID;
    QString Usuario;
    QString Senha;  // as stored (protected form): its users decipher it
    qint32 TabelaPreco = 0;
    qint32 TabelaPrecoAtac = 0;
    qint32 TipoPedido = 0;
    qint32 UsuarioPadrao = 0;
    qint32 Situacao = 0;
};

class TSysCfgEmpresaWhatsApp : public TSysCfgAncestralLista {
public:
    qint32 Configuracao = 0;
    qint32 TemplateNFCe = 0;
    qint32 TemplateSAT = 0;
    qint32 TemplateMFE = 0;
    qint32 TemplatePS = 0;
    qint32 TemplateFatura = 0;
    qint32 EmailConfig = 0;
};

class TSysCfgEmpresaMensalidade : public TSysCfgAncestralLista {
public:
    bool GerarNFSE = false;
    bool GerarBoleto = false;
    bool GerarPedido = false;
    bool EnviarEmail = false;
    qint32 ConfigEmail = 0;
    bool EnviarFatura = false;
    qint32 LayoutFatura = 0;
};

// ---- the company

class TSysCfgEmpresa : public TSysCfgAncestralLista {
public:
    TSysCfgEmpresa();
    ~TSysCfgEmpresa() override;

    TSysCfgEmpresaVenda *Venda() { return CarregarSysCfg(FVenda.get(), EmpresaId); }
    TSysCfgEmpresaCompra *Compra() { return FCompra.get(); }
    TSysCfgEmpresaFiscal *Fiscal() { return CarregarSysCfg(FFiscal.get(), EmpresaId); }
    TSysCfgEmpresaImpressao *Impressao() { return CarregarSysCfg(FImpressao.get(), EmpresaId); }
    TSysCfgEmpresaProcessoVenda *ProcessoVenda() { return CarregarSysCfg(FProcessoVenda.get(), EmpresaId); }
    TSysCfgEmpresaEstoque *Estoque() { return CarregarSysCfg(FEstoque.get(), EmpresaId); }
    TSysCfgEmpresaIFood *IFood() { return CarregarSysCfg(FIFood.get(), EmpresaId); }
    TSysCfgEmpresaSiteMercado *SiteMercado() { return CarregarSysCfg(FSiteMercado.get(), EmpresaId); }
    TSysCfgEmpresaWhatsApp *WhatsApp() { return CarregarSysCfg(FWhatsApp.get(), EmpresaId); }
    TSysCfgEmpresaFrete *Frete() { return CarregarSysCfg(FFrete.get(), EmpresaId); }
    TSysCfgEmpresaFreteSigep *FreteSigep() { return CarregarSysCfg(FFreteSigep.get(), EmpresaId); }
    TSysCfgEmpresaFreteIntelipost *FreteIntelipost() { return CarregarSysCfg(FFreteIntelipost.get(), EmpresaId); }
    TSysCfgEmpresaFreteDLog *FreteDLog() { return CarregarSysCfg(FFreteDLog.get(), EmpresaId); }
    TSysCfgEmpresaMensalidade *Mensalidade() { return CarregarSysCfg(FMensalidade.get(), EmpresaId); }
    TSysCfgEmpresaAutXML *AutXML() { return CarregarSysCfg(FAutXML.get(), EmpresaId); }

    qint32 EmpresaId = 0;
    QString RazaoSocial;
    QString Fantasia;
    QString EMail;
    TEmpresaRamoAtividades RamoAtividade = 0;
    QString UF;
    qint32 CodigoMunicipio = 0;
    QString CNPJ;
    QString IE;
    TCadRegimeApuracaoICMS RegimeApuracaoICMS = CadRegICMS_Nenhum;
    TTrbtCRT CRT = TrbtCRT_SimplesNacional;
    TRegimeTributario_ISSQN RegimeISS = ISS_NaoUtilizaISS;
    QString SuframaInscricao;
    QString MunicipioInscricao;
    TNfseRegimeEspecial NfseRegimeEspecial = NfseReNenhum;
    TSimNao IncentivadorCultural = tSim;
    TModeloLayoutPDV LayoutPDV = TML_PDV_Classico;
    bool LayoutUsaTouch = false;
    bool ForcarTemaParametros = false;
    bool ValidarComanda = false;

private:
    friend class TSysCfgLoader;
    // Fresh, unloaded nodes in place of the loaded ones, which are kept until the
    // tree ends: a caller may still hold one.
    void Renovar();
    std::vector<std::unique_ptr<TSysCfgAncestralLista>> FAntigos;
    std::unique_ptr<TSysCfgEmpresaVenda> FVenda;
    std::unique_ptr<TSysCfgEmpresaCompra> FCompra;
    std::unique_ptr<TSysCfgEmpresaFiscal> FFiscal;
    std::unique_ptr<TSysCfgEmpresaImpressao> FImpressao;
    std::unique_ptr<TSysCfgEmpresaProcessoVenda> FProcessoVenda;
    std::unique_ptr<TSysCfgEmpresaEstoque> FEstoque;
    std::unique_ptr<TSysCfgEmpresaIFood> FIFood;
    std::unique_ptr<TSysCfgEmpresaSiteMercado> FSiteMercado;
    std::unique_ptr<TSysCfgEmpresaWhatsApp> FWhatsApp;
    std::unique_ptr<TSysCfgEmpresaFrete> FFrete;
    std::unique_ptr<TSysCfgEmpresaFreteSigep> FFreteSigep;
    std::unique_ptr<TSysCfgEmpresaFreteIntelipost> FFreteIntelipost;
    std::unique_ptr<TSysCfgEmpresaFreteDLog> FFreteDLog;
    std::unique_ptr<TSysCfgEmpresaMensalidade> FMensalidade;
    std::unique_ptr<TSysCfgEmpresaAutXML> FAutXML;
};
