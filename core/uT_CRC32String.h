#pragma once
#include <QByteArray>
#include <QString>

// The standard CRC-32 (ISO 3309, zlib's) of an 8-bit string, and the module code
// that menus, login and permission screens show beside a module's name.
quint32 CRC32String(const QByteArray &pTexto);

// Eight upper-case hexadecimal digits of the CRC-32 of the module name upper-cased
// and taken in Windows-1252, so that every workstation shows the same code.
QString CodigoModulo(const QString &pModulo);
