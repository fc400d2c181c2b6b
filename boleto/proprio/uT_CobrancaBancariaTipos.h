#pragma once
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <span>

// The billing enumerations the own CNAB layer shares with the boleto batches.

// Instruction kind a title carries into a remittance: 255 registers a new title, 2 to 14
// are the kinds of an instruction-change batch.
using TCobBanc_TipoOcorrencia = quint8;
inline constexpr TCobBanc_TipoOcorrencia kCobBancOcorrenciaRegistro = 255;

enum TCobBanc_240_400_BytesTipo : quint8 {
    CobBanc240b_HeaderArquivo,
    CobBanc240b_HeaderLote,
    CobBanc240b_LoteDetalheP,
    CobBanc240b_LoteDetalheQ,
    CobBanc240b_LoteDetalheR,
    CobBanc240b_LoteDetalheT,
    CobBanc240b_LoteDetalheU,
    CobBanc240b_TrailerLote,
    CobBanc240b_TrailerArquivo,
    CobBanc400b_Header,
    CobBanc400b_Detalhe,
    CobBanc400b_Trailer,
    CobBanc240b_LoteDetalheY03,
};

enum TCobBanc_LayoutArquivo : quint8 { CobBancLA_CNAB240, CobBancLA_CNAB400, CobBancLA_Outro };
enum TCobBanc_TipoMovimento : quint8 {
    CobBancTm_Remessa,
    CobBancTm_Retorno,
    CobBancTm_RemessaTeste,
    CobBancTm_RetornoTeste,
    CobBancTm_Outro,
};
enum TCobBanc_TipoInscricao : quint8 { CobBancTi_PessoaFisica, CobBancTi_PessoaJuridica, CobBancTi_Outro };
enum TCobBanc_AceiteDocumento : quint8 { CobBancAd_Sim, CobBancAd_Nao };
enum TCobBanc_EmissaoBoleto : quint8 {
    CobBancEB_BancoEmite,
    CobBancEB_ClienteEmite,
    CobBancEB_BancoReemite,
    CobBancEB_BancoNaoReemite,
};
enum TCobBanc_TipoDocumento : quint8 { CobBancTD_Tradicional, CobBancTD_Escritural };
enum TTipoDiasProtesto : quint8 { TpDiaProt_Corrido, TpDiaProt_Util, TpDiaProt_CorridoNegativar };
enum TCobBanc_TipoCobranca : quint8 {
    CobBancTipoCob_Simples,
    CobBancTipoCob_Vinculada,
    CobBancTipoCob_Caucionada,
    CobBancTipoCob_Descontada,
    CobBancTipoCob_Vendor,
    CobBancTipoCob_Direta,
    CobBancTipoCob_SimplesRapComReg,
    CobBancTipoCob_CaucionadaRapComReg,
    CobBancTipoCob_DiretaEspecial,
};
enum TCobBanc_TipoGeracao : quint8 { CobBancTpGer_Arquivo, CobBancTpGer_WebService };
enum TCobBanc_ModeloImpressao : quint8 { TCobBancMdImp_Fixo, TCobBancMdImp_FixoAlternativo, TCobBancMdImp_Dinamico };
enum TCobBanc_ChavePix : quint8 {
    TCobBancChvPx_CPF,
    TCobBancChvPx_CNPJ,
    TCobBancChvPx_Celular,
    TCobBancChvPx_Email,
    TCobBancChvPx_ChaveAleatoria,
};

// What a web-service request of an instalment did (column TIPO of CNAB_WS_LOG).
enum TCobBancWS_Tipo : quint8 { CobBancWsTp_Emissao, CobBancWsTp_Alteracao, CobBancWsTp_Baixa, CobBancWsTp_Consulta };
// The status filter of instalment selections.
enum TCobBancStatusFiltro : quint8 {
    CobBancStFt_Pendente,
    CobBancStFt_Confirmado,
    CobBancStFt_Recusado,
    CobBancStFt_Liquidado,
    CobBancStFt_Baixado,
    CobBancStFt_Protestado,
    CobBancStFt_LiquidadoAberto,
    CobBancStFt_LiquidadoBaixado,
    CobBancStFt_Pendente_Recusado,
};

// The kind of value GetValorCampo reads from a return line.
enum TCobBanc_TipoValorCampo : quint8 {
    CobBancVc_Texto,
    CobBancVc_Inteiro,
    CobBancVc_Valor,
    CobBancVc_Data,
    CobBancVc_Ocorrencia,
};

enum TCtaCorrenteEspecieTitulo : quint8 {
    TEspT_CH_Cheque,
    TEspT_DM_DuplicatMercant,
    TEspT_DMI_DuplicatMercantIndicacao,
    TEspT_DSD_DuplicatServico,
    TEspT_DSI_DuplicatServicoIndicacao,
    TEspT_DR_DuplicataRural,
    TEspT_LC_LetraCambio,
    TEspT_NCC_NotaCreditoComercial,
    TEspT_NCE_NotaCreditoExportacao,
    TEspT_NCI_NotaCreditoIndustrial,
    TEspT_NCR_NotaCreditoRural,
    TEspT_NP_NotaPromissoria,
    TEspT_NPR_NotaPromissoriaRural,
    TEspT_TM_TriplicataMercantil,
    TEspT_TS_TriplicataServico,
    TEspT_NS_NotaSeguro,
    TEspT_RC_Recibo,
    TEspT_FAT_Fatura,
    TEspT_ND_NotaDebit,
    TEspT_AP_ApoliceSeguro,
    TEspT_ME_MensalidadeEscolar,
    TEspT_PC_ParcelaConsorcio,
    TEspT_NF_NotaFiscal,
    TEspT_DD_DocDivida,
    TEspT_CedulaProdRural,
    TEspT_Warrant,
    TEspT_DividaAtivaEstado,
    TEspT_DividAtivaMunic,
    TEspT_DivAtivaUniao,
    TEspT_EncargCondominais,
    TEspT_CartaoCredito,
    TEspT_BoletoProposta,
    TEspT_Outros,
};

// The banks of the bank table, in its order; 255 is a code the table does not hold.
enum TBancosBoleto : quint8 {
    TBanc_BB,
    TBanc_SantanderMeridional,
    TBanc_SantanderBanespa,
    TBanc_Inter,
    TBanc_Caixa,
    TBanc_BTGPactual,
    TBanc_Bradesco,
    TBanc_Itau,
    TBanc_Santander,
    TBanc_HSBC,
    TBanc_Safra,
    TBanc_Sofisa,
    TBanc_Sicredi,
    TBanc_Bancoob,
    TBanc_Nenhum = 255,
};

// The texts grids, combo boxes and reports show for the enumerations, indexed by
// ordinal; text-to-value conversions search them.
namespace CobrancaTextos {
// UTF-8 literals as a list, the form every table below is written in.
QStringList ListaDeTextos(std::initializer_list<const char *> pTextos);
const QStringList &EmissaoBoleto();
const QStringList &TipoDocumento();
const QStringList &LayoutArquivo();
const QStringList &TipoDiasProtesto();
const QStringList &TipoCobranca();
const QStringList &TipoGeracao();
const QStringList &ModeloImpressao();
const QStringList &ChavePix();
// Column CNAB_STATUS of CONTA_PARCELA.
const QStringList &CnabStatus();
// Column TIPO_DATA_RETORNO of the account settings.
const QStringList &TipoDataRetorno();
// Column STATUS of CNAB_LOTE_ALTERACAO.
const QStringList &StatusAlteracao();
// The descriptions of EspeciesTitulo, in enumerator order.
const QStringList &EspeciesTitulo();
// The text of ordinal pValor of pLista; empty outside it.
QString Texto(const QStringList &pLista, int pValor);
}  // namespace CobrancaTextos

// A species of title: the FEBRABAN code, the text shown and the abbreviation sent to
// banks and printed on boletos.
struct TEspecieTitulo {
    int Codigo;
    const char *Descricao;
    const char *Sigla;
};
std::span<const TEspecieTitulo> EspeciesTitulo();
const TEspecieTitulo &EspecieTitulo(TCtaCorrenteEspecieTitulo AEspecie);

// Layouts a bank accepts for remittance files: bit 0 CNAB 240, bit 1 CNAB 400.
using TCobBanc_Layouts = quint8;
constexpr TCobBanc_Layouts LayoutBit(TCobBanc_LayoutArquivo ALayout) { return TCobBanc_Layouts(1u << ALayout); }

// One row of the bank table.
struct TBancoBoletoInfo {
    TBancosBoleto Banco;
    const char *Nome;
    const char *Codigo;
    TCobBanc_Layouts Layouts;
    bool WebService;
};
std::span<const TBancoBoletoInfo> BancosBoletoInfo();
// The row of a bank; null for TBanc_Nenhum.
const TBancoBoletoInfo *BancoBoletoInfo(TBancosBoleto ABanco);

class TBancoFunctions {
public:
    // The code zero-padded on the left to three characters, looked up in the bank table.
    static TBancosBoleto getBancoByCodigo(const QString &pCodigo);
    static QString getNomeBanco(TBancosBoleto pBanco);
    static QString getCodigoBanco(TBancosBoleto pBanco);
    // Largest number of digits of a nosso número; 999 for a bank with a file interface
    // and no entry. A code no file interface serves raises the factory's refusal.
    static int getLimiteNossoNumero(const QString &pCodigo);
};
