#pragma once
#include <QString>

// Replaces the HTML character references outside services put in their texts: numeric ones
// (decimal and hexadecimal), the XML five, nbsp, ordinal and degree signs and the accented
// letters of Portuguese. An unknown or malformed reference is left as it is.
QString DecodificarEntidadesHTML(const QString &ATexto);
