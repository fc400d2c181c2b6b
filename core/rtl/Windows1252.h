#pragma once
#include <QByteArray>
#include <QString>

// Windows-1252 ("ANSI" on Brazilian Windows) at file and database boundaries.
// The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the
// same code points and back, as Windows does, so any byte string survives a round trip.
// A character the code page cannot hold becomes one '?' (one per code point, not per
// UTF-16 unit).
QByteArray ToWindows1252(const QString &S);
QString FromWindows1252(const QByteArray &ABytes);

// True when every character of S has a Windows-1252 byte.
bool IsWindows1252(const QString &S);
