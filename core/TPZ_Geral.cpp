/*
 * Handles time zones, record checksums and the punch export file. Zone functions start from a bias
 * in minutes, positive west of UTC, and turn it into signed hours or text; those working from a
 * bias take it as a parameter, so only their callers read the clock. The hash and the CRC turn a
 * record into hexadecimal text. The export escapes JSON, narrows it to the code page, encodes it
 * in Base64 and returns the path of the file written.
 */
#include "TPZ_Geral.h"

#include "Exception.h"
#include "TPZ_Criptografia.h"
#include "Windows1252.h"
#include "TPZ_Sistema.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QUuid>

#include <cstdlib>

namespace {

// The bias has the opposite sign of Qt's offset: UTC-3 is -10800 seconds there and 180 minutes
// here. It is the offset in force now, daylight saving included.
int BiasAtualMinutos()
{
    return -QDateTime::currentDateTime().offsetFromUtc() / 60;
}

// A character the code page cannot hold would reach the file as '?'; as a
// JSON escape it survives the 8-bit text and reads back the same.
QString EscaparForaDoCodePage(const QString &pJson)
{
    QString saida;
    saida.reserve(pJson.size());
    for (qsizetype i = 0; i < pJson.size(); ++i) {
        const QChar c = pJson[i];
        const bool par = c.isHighSurrogate() && i + 1 < pJson.size() && pJson[i + 1].isLowSurrogate();
        const QString caractere = par ? pJson.mid(i, 2) : QString(c);
        // ASCII passes untouched, which keeps the JSON syntax and its existing escapes intact.
        if (c.unicode() < 0x80 || (!c.isSurrogate() && IsWindows1252(caractere))) {
            saida += c;
            continue;
        }
        for (const QChar unidade : caractere)
            saida += QStringLiteral("\\u%1").arg(unidade.unicode(), 4, 16, QLatin1Char('0'));
        // The low half was written with the high one and must not be visited again.
        if (par)
            ++i;
    }
    return saida;
}

} // namespace

int TPZ_Geral::GetFusoHorarioPC()
{
    return FusoHorarioDoBias(BiasAtualMinutos());
}

int TPZ_Geral::GetFusoHorarioRegistro(TFusoHorarioPonto pFusoHorarioPonto, THorarioVeraoPonto pHorarioVerao)
{
    switch (pFusoHorarioPonto) {
    case TFsHrPt_Automatico: return GetFusoHorarioPC();
    case TFsHrPt_FernandoNoronha: return -2;
    // Daylight saving only ever applied to the Brasília zone.
    case TFsHrPt_Brasilia: return pHorarioVerao == THrVerao_Sim ? -2 : -3;
    case TFsHrPt_Amazonas: return -4;
    case TFsHrPt_Acre: return -5;
    }
    // Reached only by a value outside the cases above, which falls back to the computer's zone.
    return GetFusoHorarioPC();
}

TDateTime TPZ_Geral::GetDataHoraConvertida(TDateTime pDataHora, int pFusoOrigem, int pFusoDestino)
{
    // From zone -3 to -5 the shift is -120 minutes, so 08:00 becomes 06:00.
    return IncMinute(pDataHora, qint64(pFusoDestino - pFusoOrigem) * 60);
}

QString TPZ_Geral::GetFusoHorarioAtualFormatado()
{
    return FusoHorarioFormatadoDoBias(BiasAtualMinutos());
}

QString TPZ_Geral::GetFusoHorarioDBFormatado(int pFusoHorarioDB)
{
    // The sign is written apart so that the hours keep two digits: -3 gives "-0300" and 0 gives
    // "+0000".
    return QString(pFusoHorarioDB < 0 ? QLatin1Char('-') : QLatin1Char('+'))
           + QStringLiteral("%1").arg(std::abs(pFusoHorarioDB), 2, 10, QLatin1Char('0')) + QStringLiteral("00");
}

int TPZ_Geral::FusoHorarioDoBias(int pBiasMinutos)
{
    return pBiasMinutos / -60;  // truncated toward zero: UTC+5:30 gives 5
}

// A bias of 180 gives "-0300", 30 gives "-0030" and -330 gives "+0530".
QString TPZ_Geral::FusoHorarioFormatadoDoBias(int pBiasMinutos)
{
    // The sign comes from the whole bias: from the hours alone a zone less
    // than an hour west of UTC would read as east of it.
    return QStringLiteral("%1%2%3")
        .arg(pBiasMinutos > 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(std::abs(pBiasMinutos / 60), 2, 10, QLatin1Char('0'))
        .arg(std::abs(pBiasMinutos) % 60, 2, 10, QLatin1Char('0'));
}

QString TPZ_Geral::GetCodigoHash(const QString &pNSR, const Variant &pCPFFunc, const QString &pDataMarcacao,
                                 const QString &pHoraMarcacao, int pFusoMarcacao, const QString &pDataRegisto,
                                 const QString &pHoraRegistro, int pFusoRegistro, const QString &pIdentColetor)
{
    // The fields are joined without separators, so their order and exact text form decide the
    // hash; reformatting a date or time changes it.
    const QString texto = pNSR + VarToStr(pCPFFunc) + pDataMarcacao + pHoraMarcacao + QString::number(pFusoMarcacao)
                          + pDataRegisto + pHoraRegistro + QString::number(pFusoRegistro) + pIdentColetor;
    return QString::fromLatin1(TPZ_Criptografia::ResumoSHA256(texto.toUtf8()).toHex());
}

QString TPZ_Geral::GetCRC16Registro(const QByteArray &pRegistro)
{
    // Starting from zero, an empty record gives "0000" and a single byte 0x01 gives "1189".
    quint16 crc = 0;
    for (const char b : pRegistro) {
        // Without the cast a signed char above 0x7F would extend its sign and flip the high byte
        // as well.
        crc ^= quint8(b);
        for (int i = 0; i < 8; ++i)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0x8408) : quint16(crc >> 1);
    }
    return QStringLiteral("%1").arg(crc, 4, 16, QLatin1Char('0')).toUpper();
}

QString TPZ_Geral::GetArquivoBatida(const QJsonArray &pJsonArray)
{
    return GetArquivoBatida(pJsonArray, TPZ_Sistema::GetTempDir());
}

QString TPZ_Geral::GetArquivoBatida(const QJsonArray &pJsonArray, const QString &pPasta)
{
    // A new UUID in each name keeps exports in the same folder from overwriting one another.
    const QString nome = QDir(pPasta).filePath(
        QStringLiteral("batidas_") + QUuid::createUuid().toString(QUuid::WithBraces).toUpper()
        + QStringLiteral(".repn"));
    const QString json = QString::fromUtf8(QJsonDocument(pJsonArray).toJson(QJsonDocument::Compact));
    // Escaping must come before the narrowing, which would already have replaced the characters it
    // is there to save.
    const QByteArray conteudo = ToWindows1252(EscaparForaDoCodePage(json)).toBase64();

    QFile arquivo(nome);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(nome, arquivo.errorString()));
    // Writes are buffered, so a full disk may show only at the flush; both results are checked
    // before the path is returned.
    if (arquivo.write(conteudo) != conteudo.size() || !arquivo.flush())
        throw EInOutError(QStringLiteral("Falha ao gravar \"%1\": %2").arg(nome, arquivo.errorString()));
    return nome;
}
