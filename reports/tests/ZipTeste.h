/*
 * Finds the archive's end record, walks the directory entries it points to and returns the content
 * of the first one with the wanted name; an empty array means no archive or no such member.
 */
#pragma once
#include <QByteArray>
#include <QString>
#include <QtEndian>

#include "TPZ_Compressao.h"

// Reads one member of a zip archive (an XLSX part) through its central directory.
namespace ZipTeste {

inline QByteArray Membro(const QByteArray &pZip, const QString &pNome)
{
    const auto u16 = [&](qsizetype p) { return qFromLittleEndian<quint16>(pZip.constData() + p); };
    const auto u32 = [&](qsizetype p) { return qFromLittleEndian<quint32>(pZip.constData() + p); };
    // The end record takes at least 22 bytes, more with an archive comment, hence the search
    // backwards.
    qsizetype lFim = pZip.size() - 22;
    while (lFim >= 0 && u32(lFim) != 0x06054b50)
        --lFim;
    if (lFim < 0)
        return {};
    qsizetype p = u32(lFim + 16);
    const int n = u16(lFim + 10);
    for (int i = 0; i < n && u32(p) == 0x02014b50; ++i) {
        const int lMetodo = u16(p + 10);
        const quint32 lCompactado = u32(p + 20);
        const quint32 lTamanho = u32(p + 24);
        const int lNome = u16(p + 28), lExtra = u16(p + 30), lComentario = u16(p + 32);
        const qsizetype lLocal = u32(p + 42);
        const QString lMembro = QString::fromUtf8(pZip.mid(p + 46, lNome));
        if (lMembro == pNome) {
            // The local header has its own name and extra lengths, which may differ from the
            // directory's.
            const qsizetype lDados = lLocal + 30 + u16(lLocal + 26) + u16(lLocal + 28);
            if (lMetodo == 0)
                return pZip.mid(lDados, lTamanho);
            // Negative window bits mean raw deflate without a zlib header, as zip stores it.
            return TPZ_Compressao::Inflar(pZip.constData() + lDados, lCompactado, -15, 64 << 20).Dados;
        }
        p += 46 + lNome + lExtra + lComentario;
    }
    return {};
}

}  // namespace ZipTeste
