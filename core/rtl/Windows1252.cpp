#include "Windows1252.h"

#include <cstring>

namespace {

// Bytes 0x80-0x9F; the undefined ones keep their own code point.
constexpr char16_t kAlto[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The byte for a code point, or -1 when the code page has none.
int ByteDe(char32_t ACodePoint)
{
    if (ACodePoint < 0x80 || (ACodePoint >= 0xA0 && ACodePoint <= 0xFF))
        return int(ACodePoint);
    for (int I = 0; I < 32; ++I)
        if (kAlto[I] == ACodePoint)
            return 0x80 + I;
    return -1;
}

} // namespace

QByteArray ToWindows1252(const QString &S)
{
    // Written through a raw pointer: this sits under every Base64 and cipher
    // round trip of stored texts, where append() per byte dominated the time.
    const qsizetype N = S.size();
    QByteArray Result(N, Qt::Uninitialized);
    char *Out = Result.data();
    const char16_t *In = reinterpret_cast<const char16_t *>(S.constData());
    qsizetype Len = 0;
    for (qsizetype I = 0; I < N; ++I) {
        char32_t Cp = In[I];
        if (Cp < 0x80 || (Cp >= 0xA0 && Cp <= 0xFF)) {
            Out[Len++] = char(Cp);
            continue;
        }
        if (QChar::isHighSurrogate(Cp) && I + 1 < N && QChar::isLowSurrogate(In[I + 1])) {
            Cp = QChar::surrogateToUcs4(char16_t(Cp), In[I + 1]);
            ++I;
        }
        const int B = ByteDe(Cp);
        Out[Len++] = B < 0 ? '?' : char(B);
    }
    Result.truncate(Len);
    return Result;
}

QString FromWindows1252(const QByteArray &ABytes)
{
    // Latin-1 is the code page but for 0x80-0x9F: Qt's vectorised widening first, then the
    // few bytes of that range (none in most files) put right.
    QString Result = QString::fromLatin1(ABytes);
    const auto *In = reinterpret_cast<const unsigned char *>(ABytes.constData());
    const qsizetype N = ABytes.size();
    // Eight bytes at a time: is any of them 0x80 or above?
    quint64 Alto = 0;
    qsizetype I = 0;
    for (; I + 8 <= N; I += 8) {
        quint64 Palavra;
        std::memcpy(&Palavra, In + I, 8);
        Alto |= Palavra;
    }
    for (; I < N; ++I)
        Alto |= In[I];
    if ((Alto & 0x8080808080808080ULL) == 0)
        return Result;
    char16_t *Out = reinterpret_cast<char16_t *>(Result.data());
    for (I = 0; I < N; ++I)
        if (In[I] >= 0x80 && In[I] <= 0x9F)
            Out[I] = kAlto[In[I] - 0x80];
    return Result;
}

bool IsWindows1252(const QString &S)
{
    for (const QChar C : S)
        if (ByteDe(C.unicode()) < 0)
            return false;
    return true;
}
