#pragma once
#include <QString>
#include <QStringList>

class TField;

// The codes of instalments as stored in CONTA_PARCELA, and the texts the screens show for them.
enum TParcelaStatus { ParcSt_Aberto = 0, ParcSt_Parcial = 1, ParcSt_Fechado = 2 };
enum TCobrancaTipo {
    CobTp_EmCarteira = 0,
    CobTp_Boleto = 1,
    CobTp_Deposito = 2,
    CobTp_Cartao = 3,
    CobTp_Cheque = 4,
    CobTp_PixCobranca = 5
};
// The payment kinds a settlement names: 255 none given, 32 PIX.
constexpr int TpPgto_Nenhum = 255;
constexpr int TpPgto_Pix = 32;
constexpr int TpPgto_Fatura = 6;

namespace FinanceiroTextos {
const QStringList &ParcelaStatus();
const QStringList &CobrancaTipo();
const QStringList &CnabStatus();
const QStringList &CnabTipoEmissao();
const QStringList &TipoDesconto();
const QStringList &TipoOperacao();
// The payment-term tables, by column of FATURA_PRAZO.
const QStringList &PrazoTipo();
const QStringList &PrazoTipoBaixa();
const QStringList &PrazoStatus();
const QStringList &PrazoTipoConta();
const QStringList &PrazoVencimento();
const QStringList &PrazoAvistaAprazo();

// The entry of pLista at the field's code; empty for null or a code outside the list.
QString TextoDoCodigo(const QStringList &pLista, const TField *pCampo);
// Stores the position of the exactly equal entry; blank or unknown text changes nothing.
void CodigoDoTexto(const QStringList &pLista, TField *pCampo, const QString &pTexto);
}  // namespace FinanceiroTextos

