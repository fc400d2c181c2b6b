#pragma once
#include "DateUtils.h"
#include <QString>

// The 44-character access key of the electronic fiscal documents: built, validated, cut
// into its fields and formatted. Every reader accepts the document Id ("NFe" + key) too.

// ACodigo -1 or 0 draws a random numeric code; ADigitoExtra -1 means the key has none,
// otherwise it takes position 36 and the code shrinks to seven digits (models 62, 66, 99).
QString MontarChaveAcesso(int AcUF, TDateTime ADataEmissao, const QString &ACNPJCPF, int ASerie,
                          int ANumero, int AtpEmi, int ACodigo, int AModelo,
                          int ADigitoExtra = -1);

// A random code of AWidth digits that CodigoNumericoValido accepts.
int GerarCodigoNumerico(int ANumero, int AWidth = 8);
// Differs from the document number and is none of the 20 forbidden codes of that width.
bool CodigoNumericoValido(int ACodigo, int ANumero, int AWidth = 8);

// False unless AChave43 has exactly 43 characters; ADigito is then its check digit.
bool CalcularDigitoChave(const QString &AChave43, int &ADigito);
bool ValidarChaveAcesso(const QString &AChave);

// The text from the first two adjacent decimal digits on; "" when there are none.
QString DigitosDaChave(const QString &AChave);

int ChaveAcessoCodigoUF(const QString &AChave);
QString ChaveAcessoModelo(const QString &AChave);
// The issuer's CPF (11) or CNPJ (14), told apart by model, issue type and series.
QString ChaveAcessoCNPJCPF(const QString &AChave);
int ChaveAcessoSerie(const QString &AChave);
int ChaveAcessoNumero(const QString &AChave);
int ChaveAcessoTipoEmissao(const QString &AChave);
// Raises EConvertError when the model positions are not a number.
int ChaveAcessoCodigoNumerico(const QString &AChave);
int ChaveAcessoDigito(const QString &AChave);

// Groups of four characters separated by one blank.
QString FormatarChaveAcesso(const QString &AChave);
// "000.000.123": nine digits in three groups.
QString FormatarNumeroDocumento(const QString &ANumero);
