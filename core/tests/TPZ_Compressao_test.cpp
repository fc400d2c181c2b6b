/*
 * Checks that inflating compressed data gives back the original bytes or a result code that tells
 * why it could not. Comprimir builds the input with zlib itself, in raw, zlib or gzip framing, and
 * Inflar gets the same window bits plus a limit on the output size. The failure tests cover output
 * over the limit, input cut short and input that is not deflate data.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include "TPZ_Compressao.h"

namespace {

// Deflates with the given window bits (-15 raw, 15 zlib, 31 gzip).
QByteArray Comprimir(const QByteArray &ADados, int AWindowBits)
{
    // Zeroing the structure leaves the allocator hooks null, which makes zlib use its default
    // ones.
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, AWindowBits, 8, Z_DEFAULT_STRATEGY);
    // deflateBound needs the initialised stream, because the bound depends on its settings. With a
    // buffer of that size a single deflate call with Z_FINISH can complete the stream, so no loop
    // is needed.
    QByteArray saida(int(deflateBound(&z, uLong(ADados.size()))), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(ADados.constData()));
    z.avail_in = uInt(ADados.size());
    z.next_out = reinterpret_cast<Bytef *>(saida.data());
    z.avail_out = uInt(saida.size());
    deflate(&z, Z_FINISH);
    saida.resize(int(z.total_out));
    deflateEnd(&z);
    return saida;
}

struct CasoInflar {
    const char *nome;
    int windowBits;
};

class InflarFormatos : public testing::TestWithParam<CasoInflar> {};

TEST_P(InflarFormatos, DevolveOOriginal)
{
    const QByteArray original = QByteArray("<resNFe>ação</resNFe>").repeated(50);
    // Both temporaries live until the end of this statement, so the pointer stays valid during the
    // call. The size comes from a second compression, which has the same length because the same
    // input and settings give the same output.
    const auto r = TPZ_Compressao::Inflar(Comprimir(original, GetParam().windowBits).constData(),
                                          Comprimir(original, GetParam().windowBits).size(), GetParam().windowBits,
                                          1 << 20);
    EXPECT_EQ(r.Resultado, TPZ_Compressao::Inflado);
    EXPECT_EQ(r.Dados, original);
}

INSTANTIATE_TEST_SUITE_P(TPZ_Compressao, InflarFormatos,
                         testing::Values(CasoInflar{"bruto", -15}, CasoInflar{"zlib", 15}, CasoInflar{"gzip", 31}),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(TPZ_Compressao, UmaBombaPequenaParaNoLimite)
{
    // Eight MiB of zeros shrink to under 20000 bytes, while the limit below is 1 MiB. The output
    // therefore passes the limit long before the input ends, and no partial data may come back.
    const QByteArray bomba = Comprimir(QByteArray(8 * 1024 * 1024, '\0'), -15);
    ASSERT_LT(bomba.size(), 20000);
    const auto r = TPZ_Compressao::Inflar(bomba.constData(), bomba.size(), -15, 1024 * 1024);
    EXPECT_EQ(r.Resultado, TPZ_Compressao::AcimaDoLimite);
    EXPECT_TRUE(r.Dados.isEmpty());
}

TEST(TPZ_Compressao, CortadoOuDanificadoNaoDevolveDados)
{
    const QByteArray bom = Comprimir(QByteArray("abc").repeated(1000), -15);
    const auto cortado = TPZ_Compressao::Inflar(bom.constData(), bom.size() / 2, -15, 1 << 20);
    EXPECT_EQ(cortado.Resultado, TPZ_Compressao::Incompleto);
    // The length is given explicitly. In raw deflate the first byte already asks for block type 3,
    // which is reserved, so decoding fails at once.
    const QByteArray lixo("\xFF\xFF\xFF\xFF\xFF\xFF", 6);
    const auto danificado = TPZ_Compressao::Inflar(lixo.constData(), lixo.size(), -15, 1 << 20);
    EXPECT_EQ(danificado.Resultado, TPZ_Compressao::Danificado);
    EXPECT_TRUE(danificado.Dados.isEmpty());
}

} // namespace
