/*
 * Inflates a stream held in memory block by block and hands back data only if the stream reached
 * its end within the limit. Once inflateInit2 has succeeded, each way out calls inflateEnd to free
 * zlib's state.
 */
#include "TPZ_Compressao.h"

#include <zlib.h>

TPZ_Compressao::TInflado TPZ_Compressao::Inflar(const char *ADados, qsizetype ATamanho, int AWindowBits,
                                                qsizetype ALimite)
{
    TInflado lResultado;
    z_stream z{};
    if (inflateInit2(&z, AWindowBits) != Z_OK)
        return lResultado;
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(ADados));
    z.avail_in = uInt(ATamanho);
    QByteArray lSaida;
    char lBloco[16384];
    int rc = Z_OK;
    do {
        z.next_out = reinterpret_cast<Bytef *>(lBloco);
        z.avail_out = sizeof lBloco;
        rc = inflate(&z, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            inflateEnd(&z);
            // Z_BUF_ERROR means zlib could make no progress, here for want of input.
            lResultado.Resultado = rc == Z_BUF_ERROR ? Incompleto : Danificado;
            return lResultado;
        }
        const qsizetype n = qsizetype(sizeof lBloco - z.avail_out);
        // Tested before the append, so lSaida never grows past ALimite; exactly ALimite bytes
        // still pass.
        if (lSaida.size() + n > ALimite) {
            inflateEnd(&z);
            lResultado.Resultado = AcimaDoLimite;
            return lResultado;
        }
        lSaida.append(lBloco, n);
        // The input ran out with neither output nor end mark, for example inside the header.
        if (rc == Z_OK && n == 0 && z.avail_in == 0) {
            inflateEnd(&z);
            lResultado.Resultado = Incompleto;
            return lResultado;
        }
    } while (rc != Z_STREAM_END);
    inflateEnd(&z);
    lResultado.Resultado = Inflado;
    lResultado.Dados = lSaida;
    return lResultado;
}
