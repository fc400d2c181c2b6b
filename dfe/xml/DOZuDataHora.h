#pragma once
#include <QString>
#include "DateUtils.h"

// The date-time reader the fiscal readers share. AMascara orders the date parts
// ("YYYY/MM/DD", "DD/MM/YYYY", "MM/DD/YYYY"); a date written with a four-digit year first is
// read as ISO whatever the mask. Accepted: dates with "-" or "/", compact dates of eight
// (or six, two-digit year) digits, an optional time after "T" or a blank (hh:nn[:ss[.zzz]]
// or hhnnss). A trailing "Z" or UTC offset is dropped, not applied: fiscal documents carry
// local time. Empty text or "0" gives 0; anything else unreadable raises EConvertError.
TDateTime DOZuEncodeDataHora(const QString &ATexto, const QString &AMascara);

// A field part that must be a number: only the digits 0-9 (the run-time's StrToInt would also
// take "$1F" or "x24" as hexadecimal). Raises EConvertError like StrToInt otherwise.
int DOZuNumeroEstrito(const QString &ATexto);

struct TFormatSettings;
// The settings fiscal XML numbers are read and written with: "." for decimals, no thousands.
const TFormatSettings &DOZuFormatoPonto();
