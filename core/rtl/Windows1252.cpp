#include "Windows1252.h"

#include <cstring>

#ifdef __SSE2__
#include <immintrin.h>
#endif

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

#ifdef __SSE2__
// Thirty-two ASCII characters at a time where the processor has 512-bit words; stops at the
// first block holding anything else and returns how many characters it wrote.
__attribute__((target("avx512f,avx512bw"))) qsizetype Ascii512(const char16_t *In, qsizetype N, char *Out)
{
    const __m512i Alto = _mm512_set1_epi16(short(0xFF80));
    qsizetype I = 0;
    for (; I + 32 <= N; I += 32) {
        const __m512i V = _mm512_loadu_si512(In + I);
        if (_mm512_test_epi16_mask(V, Alto) != 0)
            break;
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(Out + I), _mm512_cvtepi16_epi8(V));
    }
    return I;
}

bool TemAvx512()
{
    static const bool lTem = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
    return lTem;
}
#endif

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
    qsizetype I = 0;
#ifdef __SSE2__
    const __m128i Alto = _mm_set1_epi16(short(0xFF80));
#endif
#ifdef __SSE2__
    const bool lAvx512 = TemAvx512();
#endif
    while (I < N) {
#ifdef __SSE2__
        if (lAvx512) {
            const qsizetype Feitos = Ascii512(In + I, N - I, Out + Len);
            I += Feitos;
            Len += Feitos;
            if (I == N)
                break;
        }
        // Sixteen ASCII characters at a time (nearly every stored text): narrowed by one pack.
        if (I + 16 <= N) {
            const __m128i A = _mm_loadu_si128(reinterpret_cast<const __m128i *>(In + I));
            const __m128i B = _mm_loadu_si128(reinterpret_cast<const __m128i *>(In + I + 8));
            const __m128i Fora = _mm_and_si128(_mm_or_si128(A, B), Alto);
            if (_mm_movemask_epi8(_mm_cmpeq_epi16(Fora, _mm_setzero_si128())) == 0xFFFF) {
                _mm_storeu_si128(reinterpret_cast<__m128i *>(Out + Len), _mm_packus_epi16(A, B));
                I += 16;
                Len += 16;
                continue;
            }
        }
#endif
        const qsizetype Fim = qMin(N, I + 16);
        for (; I < Fim; ++I) {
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
