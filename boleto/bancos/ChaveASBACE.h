#pragma once
#include <QString>
#include <QStringView>

// The ASBACE key's two check digits, shared by the banks of the ASBACE convention (Banrisul,
// BRB): a módulo 10 digit, then a módulo 11 digit over the key and the first one; a remainder
// of 1 raises the first digit and the second is worked out again.
namespace ChaveASBACE {

// Sum of the digits of ADigitos weighted 2, 3, ... AMaiorPeso from the right, modulo 11.
// EDOZuBoleto naming the key when a character is not a digit.
int RestoModuloOnze(QStringView ADigitos, int AMaiorPeso);
// The two digits of AChave's first 23 characters (all of them when shorter).
QString Digitos(QStringView AChave);

}  // namespace ChaveASBACE
