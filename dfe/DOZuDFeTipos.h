/*
 * Unscoped int enumerations with no explicit values, so a member's number is its position counted
 * from 0, and the member names share one scope: a new name must be unique across the lists.
 */
#pragma once
#include "TDOZuTipoCampo.h"

// Enumerations of the document as a whole, shared by every fiscal-document family.
// Ordinals are stored in settings and tables: never reorder or insert in the middle.

enum TDOZuTipoImpressao : int {
    tiSemGeracao, tiRetrato, tiPaisagem, tiSimplificado, tiNFCe, tiMsgEletronica, tiSimplificadoTipo2
};

enum TDOZuTipoAmbiente : int { taProducao, taHomologacao };

enum TDOZuProcessoEmissao : int {
    peAplicativoContribuinte, peAvulsaFisco, peAvulsaContribuinte, peContribuinteAplicativoFisco,
    peProvedorAssinaturaAutorizacao
};

// Yes is 0 here, so a zeroed field means yes and a cast to bool reads the answer backwards.
enum TIndicador : int { tiSim, tiNao };

// Zero is the unset state, so yes is 1 here but 0 in TIndicador; convert between the two by name,
// not by cast.
enum TIndicadorEx : int { tieNenhum, tieSim, tieNao };

enum TTipoNFe : int { tnEntrada, tnSaida };

enum TtpIntegra : int { tiNaoInformado, tiPagIntegrado, tiPagNaoIntegrado };

enum TindIEDest : int { inContribuinte, inIsento, inNaoContribuinte };

enum TDOZuTagAssinatura : int { taSempre, taNunca, taSomenteSeAssinada, taSomenteParaNaoAssinada };

enum TPosRecibo : int { prCabecalho, prRodape, prEsquerda };

enum TPosReciboLayout : int { prlPadrao, prlBarra };

// teNormal is 0, so a zeroed field means normal emission.
enum TDOZuTipoEmissao : int {
    teNormal, teContingencia, teSCAN, teDPEC, teFSDA, teSVCAN, teSVCRS, teSVCSP, teOffLine
};

enum TModal : int { mdRodoviario, mdAereo, mdAquaviario, mdFerroviario, mdDutoviario, mdMultimodal };

enum TSituacaoDFe : int { snAutorizado, snDenegado, snCancelado, snEncerrado };

// CF-e payment means.
enum TCodigoMP : int {
    mpDinheiro, mpCheque, mpCartaodeCredito, mpCartaodeDebito, mpCreditoLoja, mpValeAlimentacao,
    mpValeRefeicao, mpValePresente, mpValeCombustivel, mpBoletoBancario, mpDepositoBancario,
    mpPagamentoInstantaneo, mpTransfBancario, mpProgramaFidelidade, mpSemPagamento, mpOutros
};
