#pragma once
#include <QString>
#include <initializer_list>

#include "TEnumTraits.h"
#include "enums/TStringFiltro.h"

// Codes the catalogue lookups compare inside their SQL, stored as ordinals.

// STATUS of CLASSIFICACAO_FISCAL.
ZELNAR_ENUM(TNCM_Status, TNCM_Status_Ativo, TNCM_Status_Revogado);

// TIPO_CONTA of CONTA_CORRENTE.
ZELNAR_ENUM(TCtaCorrenteTipo, CCTp_Banco, CCTp_Caixa, CCTp_Cheque);

// ORIGEM of CONTA.
ZELNAR_ENUM(TContaOrigem, CtaOr_CtaReceber, CtaOr_CtaPagar);

// TIPO of CAD_CONTAS.
ZELNAR_ENUM(TCad_CadContasTipo, CadCta_CentroCusto, CadCta_ContaContabil);

// TIPO of LAYOUT.
ZELNAR_ENUM(TLayOutTipo, LyTp_NotaFiscal, LyTp_Pedido, LyTp_MiniImpressora, LyTp_Autenticacao, LyTP_Duplicata,
            LyTP_PacoteEntregaRecibo, LyTP_PedidoEntrega, LyTp_PedidoConferencia, LyTp_Etiqueta, LyTp_EtiquetaNFE,
            LyTp_MovimentacaoCaixa, LyTp_SangriaSuprimento, LyTp_ProcessoVendaSeparacao,
            LyTp_ProcessoVendaConfDevolucao, LyTp_OrdemServico, LyTp_ZelnarMobile, LyTp_ListaEscolar,
            LyTp_ListaCasamento, LyTp_MiniImpressoraOS, LyTp_Frete, LyTp_DevolucaoCompra,
            LyTp_MovimentacaoCaixaMobile, LyTp_Kiosk);

// A set of members of a small enumeration, as Delphi's set types.
template <typename E>
class TConjunto {
public:
    TConjunto() = default;
    TConjunto(std::initializer_list<E> pMembros)
    {
        for (E m : pMembros)
            FBits |= quint32(1u << m);
    }
    bool Contem(E m) const { return FBits & (1u << m); }

private:
    quint32 FBits = 0;
};

using TCtaCorrenteTipos = TConjunto<TCtaCorrenteTipo>;

// The two-character codes of the fiscal document models, by the ordinal kept in
// MODELO_DOC_FISCAL (24 is "55", 33 is "65"); empty past the 36 models.
QString CodigoModeloDocumentoFiscal(int pOrdinal);
