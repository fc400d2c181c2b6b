// The own layer's field sources that read a title, its parties or the bank as they are:
// one definition for the generic records and every bank that writes the same fields.
#pragma once
#include <QString>

#include "boleto/proprio/uTOtr_CobBanc_InterfaceArquivoZelnar.h"
#include "boleto/proprio/uTOtr_CobBanc_TiTulo.h"

namespace FontesProprias {

// Only CobBancAd_Sim gives "A"; every other value, an unset one included, gives "N".
inline constexpr TFonteProprio kAceite{"AceiteDocumento", [](const TContextoProprio &c) -> TValorCnab {
    return c.T().fAceiteDocumento == CobBancAd_Sim ? QStringLiteral("A") : QStringLiteral("N");
}};
inline constexpr TFonteProprio kCarteira{"Carteira", [](const TContextoProprio &c) -> TValorCnab { return c.T().fCarteira; }};
// Data tags the number as a date. A date of 0 therefore still leaves here as a value of kind Data,
// for which Vazio() is false, and it is up to the field to decide how to write it.
inline constexpr TFonteProprio kDataDocumento{"DataDocumento", [](const TContextoProprio &c) -> TValorCnab {
    return TValorCnab::Data(c.T().fDataDocumento);
}};
inline constexpr TFonteProprio kDataProcessamento{"DataProcessamento", [](const TContextoProprio &c) -> TValorCnab {
    return TValorCnab::Data(c.T().fDataProcessamento);
}};
// Handed over as text, so a check digit that is a letter reaches the field unchanged.
inline constexpr TFonteProprio kDigitoConta{"DigitoConta", [](const TContextoProprio &c) -> TValorCnab {
    return c.Conta().fDigitoConta;
}};
// The number goes out as it is stored: punctuation in it is not stripped here.
inline constexpr TFonteProprio kDocumentoCedente{"Cedente.NumeroCPFCGC", [](const TContextoProprio &c) -> TValorCnab {
    return c.Cedente().fNumeroCPFCGC;
}};
inline constexpr TFonteProprio kDocumentoSacado{"Sacado.NumeroCPFCGC", [](const TContextoProprio &c) -> TValorCnab {
    return c.Sacado().fNumeroCPFCGC;
}};
// The name comes from the bank object that writes the file, not from the account's own data.
inline constexpr TFonteProprio kNomeBanco{"GetNomeBanco", [](const TContextoProprio &c) -> TValorCnab {
    return c.Interface.GetNomeBanco();
}};
inline constexpr TFonteProprio kNomeCedente{"Cedente.Nome", [](const TContextoProprio &c) -> TValorCnab {
    return c.Cedente().fNome;
}};
inline constexpr TFonteProprio kNomeSacado{"Sacado.Nome", [](const TContextoProprio &c) -> TValorCnab { return c.Sacado().fNome; }};
inline constexpr TFonteProprio kNumeroDocumento{"NumeroDocumento", [](const TContextoProprio &c) -> TValorCnab {
    return c.T().fNumeroDocumento;
}};
// Read from the context itself and not from the title, so it is right only while the caller keeps
// the context up to date.
inline constexpr TFonteProprio kSequencia{"Sequencia", [](const TContextoProprio &c) -> TValorCnab { return c.Sequencia; }};
inline constexpr TFonteProprio kSeuNumero{"SeuNumero", [](const TContextoProprio &c) -> TValorCnab { return c.T().fSeuNumero; }};
// An amount of zero is still a value: only a default-built TValorCnab counts as Vazio.
inline constexpr TFonteProprio kValorAbatimento{"ValorAbatimento", [](const TContextoProprio &c) -> TValorCnab {
    return c.T().fValorAbatimento;
}};
inline constexpr TFonteProprio kValorDocumento{"ValorDocumento", [](const TContextoProprio &c) -> TValorCnab {
    return c.T().fValorDocumento;
}};
inline constexpr TFonteProprio kValorIOF{"ValorIOF", [](const TContextoProprio &c) -> TValorCnab { return c.T().fValorIOF; }};
// The constant says Multa, but the amount read is fValorMoraMulta, as the label says.
inline constexpr TFonteProprio kValorMulta{"ValorMoraMulta", [](const TContextoProprio &c) -> TValorCnab { return c.T().fValorMoraMulta; }};
inline constexpr TFonteProprio kVencimento{"DataVencimento", [](const TContextoProprio &c) -> TValorCnab {
    return TValorCnab::Data(c.T().fDataVencimento);
}};

}  // namespace FontesProprias
