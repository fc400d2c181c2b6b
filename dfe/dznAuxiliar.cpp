/*
 * Prepares text for XML and works out the UTC offset that goes with a document's date.
 * FusoHorarioConfigurado reads the shared TTimeZoneConf and then takes the offset from the state,
 * from the fixed text or from the machine. The state route passes through FusoHorarioPorUF to
 * HorarioDeVerao, whose limits are Sundays found by the calendar functions at the end, with Easter
 * and Carnival correcting one of them. Date functions that have no answer return 0, which the
 * comparisons rely on. The other functions check state codes, taxpayer numbers and digits, and
 * search text.
 */
#include "dznAuxiliar.h"
#include "TPZ_String.h"
#include "DOZuDocumentoChave.h"
#include "Exception.h"
#include "StrUtils.h"
#include "Windows1252.h"
#include "dznConversao.h"
#include <QDateTime>
#include <QRegularExpression>
#include <cstdlib>

namespace {

QString RetirarAcentos(const QString &ATexto)
{
    // The 8-bit code page first: what it cannot hold is already '?'.
    const QString Texto = FromWindows1252(ToWindows1252(ATexto));
    QString Result;
    Result.reserve(Texto.size());
    for (QChar C : Texto) {
        // Only canonical decompositions are split, so "é" becomes "e", while a sign such as "º"
        // has another kind and turns into a blank below.
        if (C.unicode() > 127 && C.decompositionTag() == QChar::Canonical)
            C = C.decomposition().at(0);
        const char16_t U = C.unicode();
        // Backspace, line feed and carriage return stay; a tab becomes a blank.
        const bool Mantem = (U >= 32 && U <= 126) || U == 8 || U == 10 || U == 13;
        Result += Mantem ? C : QChar(u' ');
    }
    return Result;
}

// "-03:00" style text of an offset in minutes.
QString TextoDoFuso(int AMinutos)
{
    // The sign is written apart, so hours and minutes come from the absolute value: -210 gives
    // "-03:30".
    const int Abs = std::abs(AMinutos);
    return QStringLiteral("%1%2:%3")
        .arg(AMinutos >= 0 ? QLatin1Char('+') : QLatin1Char('-'))
        .arg(Abs / 60, 2, 10, QLatin1Char('0'))
        .arg(Abs % 60, 2, 10, QLatin1Char('0'));
}

// Integer text with an optional sign; anything else gives ADefault.
int InteiroDef(const QString &ATexto, int ADefault)
{
    bool Ok = false;
    const int Valor = ATexto.trimmed().toInt(&Ok, 10);
    return Ok ? Valor : ADefault;
}

} // namespace

bool ValidarCodigoUFAux(int ACodigo)
{
    if (ACodigo == 90 || ACodigo == 91)
        return true;
    return !CodigoIBGEParaSiglaUF(ACodigo).isEmpty();
}

QString CodigoUFParaSiglaAux(int ACodigo)
{
    if (!ValidarCodigoUFAux(ACodigo))
        return QString();
    // Codes 90 and 91 belong to no state and are answered as the Federal District.
    if (ACodigo == 90 || ACodigo == 91)
        return QStringLiteral("DF");
    return CodigoIBGEParaSiglaUF(ACodigo);
}

QString FiltrarTextoXML(bool ARetirarEspacos, const QString &ATexto, bool ARetirarAcentos,
                        bool ASubstituirQuebras, const QString &AQuebraLinha)
{
    // Most values are plain printable ASCII with nothing to escape, no line break and no
    // double blank: every step below would leave them as they are.
    const auto lSimples = [](const QString &AValor) {
        QChar lAnterior;
        for (const QChar c : AValor) {
            const char16_t u = c.unicode();
            if (u < 0x20 || u > 0x7E || u == u'&' || u == u'<' || u == u'>' || u == u'"' || u == u'\'' ||
                (u == u' ' && lAnterior == u' '))
                return false;
            lAnterior = c;
        }
        return true;
    };
    if (lSimples(ATexto))
        return Trim(ATexto);

    QString Result = ATexto;
    if (ARetirarAcentos)
        Result = RetirarAcentos(Result);

    Result = FromWindows1252(ToWindows1252(Result));
    // The ampersand goes first so that the escapes below are not escaped again.
    Result.replace(QLatin1Char('&'), QLatin1StringView("&amp;"));
    Result.replace(QLatin1Char('<'), QLatin1StringView("&lt;"));
    Result.replace(QLatin1Char('>'), QLatin1StringView("&gt;"));
    Result.replace(QLatin1Char('"'), QLatin1StringView("&quot;"));
    Result.replace(QLatin1Char('\''), QLatin1StringView("&#39;"));

    // Repeated because one pass only halves a run: four blanks become two, then one.
    if (ARetirarEspacos)
        while (Result.contains(QLatin1StringView("  ")))
            Result.replace(QLatin1StringView("  "), QLatin1StringView(" "));

    if (ASubstituirQuebras && !Trim(Result).isEmpty()) {
        // The pair goes first; otherwise "\r\n" would end up as two breaks. AQuebraLinha is
        // inserted after the escaping, so any markup in it stays as given.
        Result.replace(QLatin1StringView("\r\n"), QLatin1StringView("\n"));
        Result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        if (AQuebraLinha != QLatin1StringView("\n"))
            Result.replace(QLatin1Char('\n'), AQuebraLinha);
    }
    return Trim(Result);
}

bool CNPJValidoAux(const QString &ACNPJ) { return CNPJValidoChave(TPZ_String::GetNumbersAndLetters(ACNPJ)); }

bool CPFValidoAux(const QString &ACPF) { return CPFValidoChave(TPZ_String::GetNumbersAndLetters(ACPF)); }

bool TextoSoDigitos(const QString &ATexto)
{
    if (ATexto.isEmpty())
        return false;
    for (const QChar C : ATexto)
        if (C < u'0' || C > u'9')
            return false;
    return true;
}

// Positions count from 1 and 0 means not found: "b" in "abcb" from 3 gives 4.
int PosAPartirDe(const QString &ASubstr, const QString &ATexto, int AInicio)
{
    if (ASubstr.isEmpty())
        return 0;
    // A start before the text would read outside it; it searches from the first character.
    const qsizetype De = std::max(AInicio, 1) - 1;
    const qsizetype Achou = ATexto.indexOf(ASubstr, De, Qt::CaseSensitive);
    return Achou < 0 ? 0 : int(Achou + 1);
}

void TTimeZoneConf::Assign(const TTimeZoneConf *ASource)
{
    if (!ASource)
        return;
    // Copied field by field, not through the setters, because SetTimeZoneStr discards the text
    // unless the mode is already manual.
    FModoDeteccao = ASource->FModoDeteccao;
    FTimeZoneStr = ASource->FTimeZoneStr;
}

// Keeps the rule that an offset text is held only in manual mode: leaving the mode clears it, and
// entering it with no text starts from the system's offset.
void TTimeZoneConf::SetModoDeteccao(TTimeZoneModoDeteccao AValue)
{
    if (AValue == FModoDeteccao)
        return;
    FModoDeteccao = AValue;
    if (FModoDeteccao != tzManual)
        FTimeZoneStr.clear();
    else if (FTimeZoneStr.isEmpty())
        FTimeZoneStr = FusoHorarioSistema();
}

void TTimeZoneConf::SetTimeZoneStr(const QString &AValue)
{
    if (AValue == FTimeZoneStr)
        return;
    // Outside manual mode the text is dropped without an error, so the mode has to be set first.
    if (FModoDeteccao != tzManual) {
        FTimeZoneStr.clear();
        return;
    }
    if (Trim(AValue).isEmpty()) {
        FTimeZoneStr = FusoHorarioSistema();
        return;
    }
    if (AValue.size() != 6)
        throw Exception(QStringLiteral("Tamanho de TimeZone deve ser 6. Ex: -03:00"));
    if (AValue.at(0) != u'+' && AValue.at(0) != u'-')
        throw Exception(QStringLiteral("Primeiro caractere deve ser \"+,-\". Ex: -03:00"));
    if (AValue.at(3) != u':')
        throw Exception(QStringLiteral("Quarto caractere deve ser \":\". Ex: -03:00"));
    // The default -99 lies outside both ranges, so text that is not a number fails the same test
    // as a wrong hour or minute.
    const int Hora = InteiroDef(AValue.mid(1, 2), -99);
    if (Hora < -11 || Hora > 14)
        throw Exception(QStringLiteral("Hora deve estar entre -11 a +14. Ex: -03:00"));
    const int Minuto = InteiroDef(AValue.mid(4, 2), -99);
    if (Minuto < 0 || Minuto > 59)
        throw Exception(QStringLiteral("Minuto deve estar entre 0 a 59. Ex: -03:00"));
    FTimeZoneStr = AValue;
}

TTimeZoneConf &TimeZoneConfPadrao()
{
    // Built on the first call and shared by all callers; a change made through the reference
    // affects later calls of FusoHorarioConfigurado.
    static TTimeZoneConf Padrao;
    return Padrao;
}

QString FusoHorarioSistema()
{
    return TextoDoFuso(QDateTime::currentDateTime().offsetFromUtc() / 60);
}

QString FusoHorarioConfigurado(const QString &AUF, TDateTime ADataHora)
{
    const TTimeZoneConf &Conf = TimeZoneConfPadrao();
    switch (Conf.ModoDeteccao()) {
    case tzPCN:
        return FusoHorarioPorUF(AUF, ADataHora);
    case tzManual:
        return Conf.TimeZoneStr();
    case tzSistema:
        break;
    }
    return FusoHorarioSistema();
}

QString FusoHorarioDoTexto(const QString &ADataHora)
{
    const QString Texto = ADataHora.trimmed();
    if (Texto.size() > 19 && Texto.endsWith(u'Z'))
        return QStringLiteral("+00:00");
    // Group 3 is the offset; seconds and fractions are optional. Requiring the "T" and a time
    // before it keeps the hyphens of a plain date from being taken for a sign. Text without an
    // offset gives an empty result.
    static const QRegularExpression Fuso(QStringLiteral("T\\d\\d:\\d\\d(:\\d\\d(\\.\\d+)?)?([+-]\\d\\d:\\d\\d)$"));
    const QRegularExpressionMatch m = Fuso.match(Texto);
    return m.hasMatch() ? m.captured(3) : QString();
}

QString FusoHorarioPorUF(const QString &AUF, TDateTime ADataHora)
{
    QString UF = AUF;
    if (UF.isEmpty() || UF == QLatin1StringView("90") || UF == QLatin1StringView("91"))
        UF = QStringLiteral("DF");
    const bool Verao = HorarioDeVerao(UF, ADataHora);
    // The dots on both sides make the search match a whole state code, never a piece spanning two.
    const QString Marcada = QLatin1Char('.') + UF + QLatin1Char('.');
    if (QStringLiteral(".AM.RR.RO.MT.MS.").contains(Marcada))
        return Verao ? QStringLiteral("-03:00") : QStringLiteral("-04:00");
    if (QStringLiteral(".AP.PA.MA.PI.TO.GO.CE.RN.PB.PE.AL.SE.BA.MG.ES.RJ.SP.PR.SC.RS.DF.").contains(Marcada))
        return Verao ? QStringLiteral("-02:00") : QStringLiteral("-03:00");
    if (UF == QLatin1StringView("AC"))
        return QStringLiteral("-05:00");
    return QStringLiteral("-03:00");
}

bool HorarioDeVerao(const QString &AUF, TDateTime ADataHora)
{
    int Ano = YearOf(ADataHora);
    // A season crosses the new year, so January to September count from the year before: January
    // 2018 is tested against October 2017 to February 2018.
    if (MonthOf(ADataHora) < 10)
        --Ano;
    // A plain substring search, as the states were always checked.
    return ADataHora >= InicioHorarioDeVerao(Ano) && ADataHora <= FimHorarioDeVerao(Ano + 1)
           && Pos(AUF, QStringLiteral(".MT.MS.GO.MG.ES.RJ.SP.PR.SC.RS.DF.")) > 0;
}

TDateTime InicioHorarioDeVerao(int AAno)
{
    // With 0 as the end of the season, no present-day date falls inside it, so dates from October
    // 2019 on never count as daylight-saving time.
    if (AAno >= 2019)
        return 0;  // daylight-saving time was abolished in 2019
    if (AAno == 2018)
        return PrimeiroDomingo(AAno, 11);
    return TerceiroDomingo(AAno, 10);
}

TDateTime FimHorarioDeVerao(int AAno)
{
    if (AAno > 2019)
        return 0;
    const TDateTime Domingo = TerceiroDomingo(AAno, 2);
    // The period never ended on Carnival Sunday: it moved one week on.
    if (Domingo == DataCarnaval(AAno) - 2)
        return Domingo + 7;
    return Domingo;
}

TDateTime PrimeiroDomingo(int AAno, int AMes)
{
    TDateTime Data = 0;
    // Seven days in a row hold exactly one Sunday, which DayOfWeek numbers 1; 0 is returned only
    // when the date cannot be formed.
    for (int Dia = 1; Dia <= 7; ++Dia)
        if (TryEncodeDate(AAno, AMes, Dia, Data) && DayOfWeek(Data) == 1)
            return Data;
    return 0;
}

TDateTime TerceiroDomingo(int AAno, int AMes)
{
    return PrimeiroDomingo(AAno, AMes) + 14;
}

TDateTime DataCarnaval(int AAno)
{
    // Carnival Tuesday falls 47 days before Easter Sunday.
    return DataPascoa(AAno) - 47;
}

TDateTime DataPascoa(int AAno)
{
    // Gauss's rule with the constants of 1900-2099.
    const int D = (19 * (AAno % 19) + 24) % 30;
    const int E = (2 * (AAno % 4) + 4 * (AAno % 7) + 6 * D + 5) % 7;
    // D + E counts days from 22 March, and above 9 the date passes into April. For 2024, D is 4
    // and E is 5, giving 31 March; for 2015, 13 and 1 give 5 April.
    return D + E > 9 ? EncodeDate(AAno, 4, D + E - 9) : EncodeDate(AAno, 3, D + E + 22);
}
