#pragma once
#include <QString>
#include <QtGlobal>

#include "TEnumTraits.h"

// The codes of the fiscal XML store, stored by ordinal: values are only ever appended.

// The kind of XML of a NOTA_FISCAL_NFE row (XML_TIPO).
ZELNAR_ENUM(TNFEXmlTipo,
    NfeXmlTp_EmissaoPropriaNormal, NfeXmlTp_EmissaoPropriaCancelada, NfeXmlTp_EmissaoPropriaInutilizada,
    NfeXmlTp_EmissaoTerceiros, NfeXmlTp_EmissaoPropriaDenegada, NfeXmlTp_EmissaoPropriaCartaCorrecao,
    NfeXmlTp_EmissaoTerceirosCancelada, NfeXmlTp_EmissaoTerceirosCartaCorrecao,
    NfeXmlTp_ManiDestOperacaoCiencia, NfeXmlTp_ManiDestOperacaoConfirmada,
    NfeXmlTp_ManiDestOperacaoDesconhecida, NfeXmlTp_ManiDestOperacaoNaoRealizada,
    NfeXmlTp_SATEmissaoPropria, NfeXmlTp_SATEmissaoPropriaCancelada,
    NfeXmlTp_CFEEmissaoPropria, NfeXmlTp_CFEEmissaoPropriaCancelada, NfeXmlTp_CFEEmissaoPropriaInutilizada,
    NfeXmlTp_CFEEmissaoPropriaDenegada,
    NfeXmlTp_ManiDestTerceirosOperacaoCiencia, NfeXmlTp_ManiDestTerceirosOperacaoConfirmada,
    NfeXmlTp_ManiDestTerceirosOperacaoDesconhecida, NfeXmlTp_ManiDestTerceirosOperacaoNaoRealizada,
    NfeXmlTp_ComprovanteEntrega, NfeXmlTp_ComprovanteEntregaCancelamento,
    NfeXmlTp_InsucessoEntrega, NfeXmlTp_InsucessoEntregaCancelamento);

ZELNAR_ENUM(TNFEStatus, NFeSt_Processando, NFeSt_Aprovado, NFeSt_Recusado, NFeSt_NFeCancelada, NfeSt_Denegado);

ZELNAR_ENUM(TNFEParImpIndentAmbiente, ParImpAmb_Producao, ParImpAmb_Homologacao);

// "Any kind" for the readers of the store.
constexpr int kNFEXmlTipoQualquer = 255;

// The captions the XML queries show for XML_TIPO and AMBIENTE; empty for a code outside the lists.
QString LegendaNFEXmlTipo(int pTipo);
QString LegendaNFEAmbiente(int pAmbiente);
