#pragma once
#include <QString>
#include <cstdint>

// Checks of the coded fields that fiscal-document writers test before writing them. Each
// answers yes or no and never raises, except where noted; the writers turn a "no" into an
// alert of their own.

// Empty or twelve zeros (no registration) is valid; otherwise 12 digits, a year within one
// of the current one and a sequence 001-999.
bool ValidarNumeroRE(const QString &ANumero);
// The same against a given two-digit year.
bool ValidarNumeroRE(const QString &ANumero, int AAnoAtual);
// 9 digits (11 with the first two dropped), a year within two of the current one, módulo 11.
bool ValidarNumeroDrawback(const QString &ANumero);
bool ValidarNumeroDrawback(const QString &ANumero, int AAnoAtual);
// 20 digits, the last two being check digits.
bool ValidarNumeroRECOPI(const QString &ANumero);
// Two letters A-Z/a-z, then four digits.
bool ValidarCodigoNVE(const QString &ACodigo);
// Four digits, month 01-12.
bool ValidarPeriodoAAMM(const QString &APeriodo);
bool ValidarItemListaServico(int AItem);
// 1 when listed, 0 when its check digit is right, -1 otherwise: callers take -1 as invalid.
// A negative code raises EConvertError.
int16_t ValidarCodigoPais(int ACodigo);
// The 27 states, 90 and 91.
bool ValidarCodigoUFIBGE(int ACodigo);
// The 27 states and EX (abroad), upper case, compared whole.
bool ValidarSiglaUF(const QString &ASigla);
// 9999999 (abroad) and the codes created without a check digit pass as they are.
bool ValidarCodigoMunicipio(int ACodigo);
// The first six digits completed with their check digit, or "Codigo Invalido". Raises
// EConvertError when a digit position read holds anything but 0-9.
QString CodigoMunicipioComDigito(const QString &ACodigo);
// Before layout 4.00 only model 1 may be referenced; from it on, 1 or 2.
bool ValidarModeloNFReferenciada(int AModelo, double AVersao);
// SUFRAMA registration: at least nine digits, the ninth a módulo-11 digit.
bool ValidarISUF(const QString &AISUF);
// Not empty and nothing but 0-9.
bool TextoEhNumerico(const QString &ATexto);

bool CNPJValido(const QString &ACNPJ);
bool CPFValido(const QString &ACPF);
// A CNPJ when it has more than 11 letters and digits, else a CPF.
bool CNPJouCPFValido(const QString &ADocumento);
bool InscricaoEstadualValida(const QString &AIE, const QString &AUF);
bool GTINValido(const QString &AGTIN);
bool PrefixoGTINValido(const QString &AGTIN);

// Trimmed; with AZeros a one- or two-digit number is padded to three ("7" -> "007").
QString AjustarNumeroEndereco(bool AZeros, const QString &ANumero);
