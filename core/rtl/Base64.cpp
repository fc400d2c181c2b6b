/*
 * Encodes bytes as padded Base64 into a char or char16_t buffer that the caller has already sized.
 * Both public overloads share one template, which runs the widest vector loop the processor
 * supports, then the narrower one, and ends with a scalar loop. The vector loops consume whole
 * three-byte groups, so each stage starts where the previous one stopped and padding can arise
 * only in the scalar tail. No terminator is written; the returned pointer marks the end.
 */
#include "Base64.h"

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ZELNAR_BASE64_AVX2 1
#endif

namespace {

constexpr char kAlfabeto[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

template <typename C>
C *Escalar(const unsigned char *In, qsizetype N, C *Out)
{
    qsizetype I = 0;
    for (; I + 3 <= N; I += 3) {
        // The bytes "Man" make V = 0x4D616E, whose six-bit fields 19, 22, 5 and 46 give "TWFu". V
        // stays below 2^24, so the top field needs no mask.
        const quint32 V = quint32(In[I]) << 16 | quint32(In[I + 1]) << 8 | In[I + 2];
        *Out++ = C(kAlfabeto[V >> 18]);
        *Out++ = C(kAlfabeto[(V >> 12) & 63]);
        *Out++ = C(kAlfabeto[(V >> 6) & 63]);
        *Out++ = C(kAlfabeto[V & 63]);
    }
    // The missing bytes count as zero bits: "M" gives "TQ==" and "Ma" gives "TWE=". With nothing
    // left over, neither branch runs and no padding is added.
    if (N - I == 1) {
        const quint32 V = quint32(In[I]) << 16;
        *Out++ = C(kAlfabeto[V >> 18]);
        *Out++ = C(kAlfabeto[(V >> 12) & 63]);
        *Out++ = C('=');
        *Out++ = C('=');
    } else if (N - I == 2) {
        const quint32 V = quint32(In[I]) << 16 | quint32(In[I + 1]) << 8;
        *Out++ = C(kAlfabeto[V >> 18]);
        *Out++ = C(kAlfabeto[(V >> 12) & 63]);
        *Out++ = C(kAlfabeto[(V >> 6) & 63]);
        *Out++ = C('=');
    }
    return Out;
}

#ifdef ZELNAR_BASE64_AVX2

// 24 input bytes (12 per lane, the low lane loaded four bytes early) into 32 six-bit values,
// then into the alphabet: the known vector form of the encoder, with multiplies for the shifts.
__attribute__((target("avx2"))) inline __m256i Seis(__m256i AEntrada)
{
    const __m256i In = _mm256_shuffle_epi8(
        AEntrada, _mm256_set_epi8(10, 11, 9, 10, 7, 8, 6, 7, 4, 5, 3, 4, 1, 2, 0, 1, 14, 15, 13, 14, 11, 12, 10, 11, 8,
                                  9, 7, 8, 5, 6, 4, 5));
    const __m256i T0 = _mm256_and_si256(In, _mm256_set1_epi32(0x0fc0fc00));
    // Keeping the high half of a 16-bit product acts as a different right shift per word: by 10 in
    // the low word and by 6 in the high one.
    const __m256i T1 = _mm256_mulhi_epu16(T0, _mm256_set1_epi32(0x04000040));
    const __m256i T2 = _mm256_and_si256(In, _mm256_set1_epi32(0x003f03f0));
    // The low half of the product shifts left instead, by 4 and by 8, which puts the other two
    // fields in the bytes T1 leaves empty.
    const __m256i T3 = _mm256_mullo_epi16(T2, _mm256_set1_epi32(0x01000010));
    const __m256i V = _mm256_or_si256(T1, T3);
    const __m256i Lut = _mm256_setr_epi8(65, 71, -4, -4, -4, -4, -4, -4, -4, -4, -4, -4, -19, -16, 0, 0, 65, 71, -4, -4,
                                         -4, -4, -4, -4, -4, -4, -4, -4, -19, -16, 0, 0);
    // Maps each value to the slot of Lut holding its offset to ASCII: 0-25 use slot 0, 26-51 slot
    // 1, 52-61 slots 2-11, 62 slot 12 and 63 slot 13. For example 26 + 71 = 97, 'a', and 62 - 19 =
    // 43, '+'.
    __m256i Indices = _mm256_subs_epu8(V, _mm256_set1_epi8(51));
    Indices = _mm256_sub_epi8(Indices, _mm256_cmpgt_epi8(V, _mm256_set1_epi8(25)));
    return _mm256_add_epi8(V, _mm256_shuffle_epi8(Lut, Indices));
}

// Whole 24-byte groups while 32 bytes can be read; the caller writes the rest. The dword
// permutation puts bytes 0-11 at 4-15 of the low lane and 12-27 in the high lane, as Seis expects.
template <typename C>
__attribute__((target("avx2"))) qsizetype Vetorial(const unsigned char *In, qsizetype N, C *&Out)
{
    const __m256i Espalhar = _mm256_setr_epi32(0, 0, 1, 2, 3, 4, 5, 6);
    qsizetype I = 0;
    for (; N - I >= 32; I += 24, Out += 32) {
        const __m256i Bloco = _mm256_permutevar8x32_epi32(
            _mm256_loadu_si256(reinterpret_cast<const __m256i *>(In + I)), Espalhar);
        const __m256i R = Seis(Bloco);
        if constexpr (sizeof(C) == 1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(Out), R);
        } else {
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(Out), _mm256_cvtepu8_epi16(_mm256_castsi256_si128(R)));
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(Out + 16),
                                _mm256_cvtepu8_epi16(_mm256_extracti128_si256(R, 1)));
        }
    }
    return I;
}

// 48 input bytes into 64 characters: a byte permutation puts each group's three bytes where
// one multishift picks the four six-bit fields, and a second permutation is the alphabet.
template <typename C>
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) qsizetype Vetorial512(const unsigned char *In, qsizetype N,
                                                                             C *&Out)
{
    const __m512i Embaralhar = _mm512_setr_epi32(
        0x01020001, 0x04050304, 0x07080607, 0x0a0b090a, 0x0d0e0c0d, 0x10110f10, 0x13141213, 0x16171516, 0x191a1819,
        0x1c1d1b1c, 0x1f201e1f, 0x22232122, 0x25262425, 0x28292728, 0x2b2c2a2b, 0x2e2f2d2e);
    const __m512i Deslocamentos = _mm512_set1_epi64(0x3036242a1016040aLL);
    const __m512i Alfabeto = _mm512_loadu_si512(kAlfabeto);
    qsizetype I = 0;
    // A full 64 bytes are loaded although 48 are used, so the loop must stop while 64 are still
    // readable.
    for (; N - I >= 64; I += 48, Out += 64) {
        const __m512i V = _mm512_permutexvar_epi8(Embaralhar, _mm512_loadu_si512(In + I));
        // The multishift leaves two foreign bits on top of each field; the permutation looks at
        // the low six bits of an index, so no mask is needed.
        const __m512i R = _mm512_permutexvar_epi8(_mm512_multishift_epi64_epi8(Deslocamentos, V), Alfabeto);
        if constexpr (sizeof(C) == 1) {
            _mm512_storeu_si512(Out, R);
        } else {
            _mm512_storeu_si512(Out, _mm512_cvtepu8_epi16(_mm512_castsi512_si256(R)));
            _mm512_storeu_si512(Out + 32, _mm512_cvtepu8_epi16(_mm512_extracti64x4_epi64(R, 1)));
        }
    }
    return I;
}

bool TemAvx2()
{
    static const bool lTem = __builtin_cpu_supports("avx2");
    return lTem;
}

bool TemAvx512Vbmi()
{
    static const bool lTem =
        __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi");
    return lTem;
}

#endif

template <typename C>
C *Codificar(const unsigned char *In, qsizetype N, C *Out)
{
#ifdef ZELNAR_BASE64_AVX2
    // Out is advanced by the callee through its reference, while In and N are moved here. For 100
    // bytes with both vector sets, 48 go to the first loop, 24 to the second and 28 to the scalar
    // one: 64 + 32 + 40 = 136 characters.
    if (TemAvx512Vbmi()) {
        const qsizetype Feitos = Vetorial512(In, N, Out);
        In += Feitos;
        N -= Feitos;
    }
    if (TemAvx2()) {
        const qsizetype Feitos = Vetorial(In, N, Out);
        In += Feitos;
        N -= Feitos;
    }
#endif
    return Escalar(In, N, Out);
}

} // namespace

char *CodificarBase64(const unsigned char *AEntrada, qsizetype ATamanho, char *ASaida)
{
    return Codificar(AEntrada, ATamanho, ASaida);
}

char16_t *CodificarBase64(const unsigned char *AEntrada, qsizetype ATamanho, char16_t *ASaida)
{
    return Codificar(AEntrada, ATamanho, ASaida);
}
