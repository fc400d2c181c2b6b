#pragma once
// The fixed code tables the emission driver maps invoices through: return CFOPs, the
// credit-note types, the program's ICMS exemption types, card brands, fuel codes passed on
// under ST, and the marketplaces' CNPJs.
#include <QString>

#include "dznConversaoNFe.h"

namespace EmissaoTabelas {

// One of the 85 CFOPs of a return.
bool CfopDevolucao(const QString &pCfop);

// The description of a credit-note type (0 to 6); empty outside.
QString DescricaoCredito(int pTipo);

// The exemption reason and the deduction indicator of an exemption type of the program
// (-2 to 27; any other gives "outros", not deducted). CST 20 has its own reason column.
struct TDesoneracao {
    int Motivo = 9;           // motDesICMS code of the standard, CST 30, 40, 41, 50 and 70
    int MotivoCst20 = 9;      // the same for CST 20
    bool Deduz = false;       // indDeduzDeson 1
};
TDesoneracao Desoneracao(int pTipo);
// The model's member of a motDesICMS code of the standard (1, 3 to 11, 90).
TdznMotivoDesoneracaoICMS MotivoDesoneracao(int pCodigo);

// The standard's brand of a card brand of the program (the invoice payment's list).
TdznBandeiraCartao Bandeira(int pBandeira);

// A fuel whose ICMS under CST 60 is written as ST passed on; pCodigo left-padded to nine.
bool CombustivelRepasse(const QString &pCodigoAnp);

// The marketplace's CNPJ by the invoice's integration type (1 to 3, 5, 6); empty otherwise.
QString CnpjIntermediador(int pTipoIntegracao);

}  // namespace EmissaoTabelas
