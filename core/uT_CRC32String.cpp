/*
 * Computes the checksum one byte at a time through a 256-entry table, built once on first use, and
 * formats it as the module code.
 */
#include "uT_CRC32String.h"

#include <array>

#include "Windows1252.h"

namespace {

const std::array<quint32, 256> &Tabela()
{
    static const std::array<quint32, 256> lTabela = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return lTabela;
}

}  // namespace

quint32 CRC32String(const QByteArray &pTexto)
{
    const auto &t = Tabela();
    // Starting and finishing with all bits inverted makes an empty input give 0.
    quint32 c = 0xFFFFFFFFu;
    for (const char b : pTexto)
        c = t[(c ^ quint8(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

QString CodigoModulo(const QString &pModulo)
{
    // Zero padding keeps small checksums at eight digits.
    return QStringLiteral("%1").arg(CRC32String(ToWindows1252(pModulo.toUpper())), 8, 16, QLatin1Char('0')).toUpper();
}
