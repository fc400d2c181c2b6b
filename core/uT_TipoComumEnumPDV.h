#pragma once
#include "TEnumTraits.h"

// Enumerations of the point of sale: its credit sales, customers, card payments,
// order slips and credit limits.
// Ordinals are stored data: values are only ever appended, never reordered.

ZELNAR_ENUM(TPDVCrediarioRecebimento,
    TPDVCredRec_ContaReceberDetalhado, TPDVCredRec_ContaReceberTEF);
ZELNAR_ENUM(TPdv_CadCliente, TPDVCdClnt_Completo, TPDVCdClnt_Simples);
ZELNAR_ENUM(TCampoChavePDV, TCmpChvPDV_CPF, TCmpChvPDV_Email, TCmpChvPDV_Fone, TCmpChvPDV_Celular);
ZELNAR_ENUM(TTEFCartaoDocumento, TTeFCTDoc_NSU, TTeFCTDoc_NroDoc, TTeFCTDoc_Pedido);
ZELNAR_ENUM(TTipoCartao, TtpCartao_Debito, TtpCartao_Credito, TtpCartao_Voucher, TtpCartao_Outro);
ZELNAR_ENUM(TNroFichaComanda, TFichaNao, TFichaSim, TFichaSimIntegrado);
ZELNAR_ENUM(TControlaCreditoCheque,
    TCtCrCh_NaoControla, TCtCrCh_SemFundo_Devolvido, TCtCrCh_Aberto);
ZELNAR_ENUM(TControlaCreditoLocal, TCtCrLcl_Venda, TCtCrLcl_OrcamentoParaVenda, TCtCrLcl_Ambos);
