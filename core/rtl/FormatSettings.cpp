/*
 * Builds two complete sets of number, date, currency and name conventions, one Brazilian and one
 * English and locale-neutral, and keeps the single shared instance that callers read. PtBR() takes
 * its month and day names from the tables at the top through PreencherNomes, while Invariant()
 * carries its own tables. Both return a fresh value, so changing the result leaves the shared
 * instance alone; FormatSettings() hands out that instance itself, by reference.
 */
#include "FormatSettings.h"

namespace {

const char *const kMesesCurtos[12] = {"jan", "fev", "mar", "abr", "mai", "jun",
                                      "jul", "ago", "set", "out", "nov", "dez"};
const char *const kMesesLongos[12] = {"janeiro", "fevereiro", "março", "abril", "maio", "junho",
                                      "julho", "agosto", "setembro", "outubro", "novembro", "dezembro"};
const char *const kDiasCurtos[7] = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
const char *const kDiasLongos[7] = {"domingo", "segunda-feira", "terça-feira", "quarta-feira",
                                    "quinta-feira", "sexta-feira", "sábado"};

// The tables hold UTF-8 bytes, because names such as "março" and "sábado" are not ASCII. Decoding
// them as Latin-1 would turn each accented letter into two characters.
void PreencherNomes(TFormatSettings &S)
{
    for (int i = 0; i < 12; ++i) {
        S.ShortMonthNames[i] = QString::fromUtf8(kMesesCurtos[i]);
        S.LongMonthNames[i] = QString::fromUtf8(kMesesLongos[i]);
    }
    for (int i = 0; i < 7; ++i) {
        S.ShortDayNames[i] = QString::fromUtf8(kDiasCurtos[i]);
        S.LongDayNames[i] = QString::fromUtf8(kDiasLongos[i]);
    }
}

} // namespace

TFormatSettings TFormatSettings::PtBR()
{
    TFormatSettings S;
    S.DecimalSeparator = QLatin1Char(',');
    S.ThousandSeparator = QLatin1Char('.');
    S.DateSeparator = QLatin1Char('/');
    S.TimeSeparator = QLatin1Char(':');
    S.ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    // The apostrophes make " de " literal text; without them its d would be read as a day field.
    S.LongDateFormat = QStringLiteral("dddd, d' de 'mmmm' de 'yyyy");
    S.ShortTimeFormat = QStringLiteral("hh:nn");
    S.LongTimeFormat = QStringLiteral("hh:nn:ss");
    S.CurrencyString = QStringLiteral("R$");
    S.TimeAMString = QString();
    S.TimePMString = QString();
    // "R$ 1,00" and "-R$ 1,00", as Windows sets for Portuguese (Brazil).
    S.CurrencyFormat = 2;
    S.NegCurrFormat = 9;
    S.CurrencyDecimals = 2;
    PreencherNomes(S);
    return S;
}

TFormatSettings TFormatSettings::Invariant()
{
    TFormatSettings S;
    S.DecimalSeparator = QLatin1Char('.');
    S.ThousandSeparator = QLatin1Char(',');
    S.DateSeparator = QLatin1Char('/');
    S.TimeSeparator = QLatin1Char(':');
    S.ShortDateFormat = QStringLiteral("MM/dd/yyyy");
    S.LongDateFormat = QStringLiteral("dddd, dd MMMMM yyyy HH:mm:ss");
    S.ShortTimeFormat = QStringLiteral("HH:mm");
    S.LongTimeFormat = QStringLiteral("HH:mm:ss");
    S.CurrencyString = QString(QChar(0x00A4));
    S.TimeAMString = QStringLiteral("AM");
    S.TimePMString = QStringLiteral("PM");
    // Pattern 0 puts the symbol right before the amount, and negative pattern 0 wraps both in
    // parentheses, so -1 comes out as (¤1.00).
    S.CurrencyFormat = 0;
    S.NegCurrFormat = 0;
    S.CurrencyDecimals = 2;
    const char *const kShortMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const char *const kLongMonths[12] = {"January", "February", "March", "April", "May", "June",
                                         "July", "August", "September", "October", "November", "December"};
    const char *const kShortDays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    const char *const kLongDays[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    for (int i = 0; i < 12; ++i) {
        S.ShortMonthNames[i] = QLatin1String(kShortMonths[i]);
        S.LongMonthNames[i] = QLatin1String(kLongMonths[i]);
    }
    for (int i = 0; i < 7; ++i) {
        S.ShortDayNames[i] = QLatin1String(kShortDays[i]);
        S.LongDayNames[i] = QLatin1String(kLongDays[i]);
    }
    return S;
}

TFormatSettings &FormatSettings()
{
    // pt-BR from the first call, so code running before start-up set-up
    // (static initialisers) still formats as the program does.
    static TFormatSettings S = TFormatSettings::PtBR();
    // This is one mutable object with no lock: an assignment through the reference changes later
    // formatting for callers that pass no settings of their own.
    return S;
}
