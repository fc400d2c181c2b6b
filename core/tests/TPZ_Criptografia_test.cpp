/*
 * Checks the digests, password hashing, ciphers and random text generators against published
 * vectors, stored texts and their own inverses. The fixed expected texts pin formats that data
 * already stored depends on, so a change in key handling, encoding or padding shows up as a
 * failure here. Output that contains random parts is checked by its form and by a round trip. Two
 * AES forms are covered: an older one that keeps the length of the text, and an AES-256 one that
 * stores its own IV. The last test checks that the OpenSSL algorithms needed at run time can be
 * fetched.
 */
#include "TPZ_Criptografia.h"

#include "Exception.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace {

using C = TPZ_Criptografia;

// Gives the SHA-256 digest, which works on bytes, the same signature as the text digests, so that
// it fits the function pointer in CasoResumo. The text is hashed as UTF-8 and returned as
// lower-case hexadecimal.
QString Sha256Hex(const QString &s)
{
    return QString::fromLatin1(C::ResumoSHA256(s.toUtf8()).toHex());
}

// ---- digests: published vectors (RFC 1321, FIPS 180) and the code-page rule

struct CasoResumo {
    const char *nome;
    // Lets one table drive several digests; the function must return lower-case hexadecimal, since
    // the comparison is exact.
    QString (*funcao)(const QString &);
    const char *entrada;
    const char *esperado;
};

const CasoResumo kResumos[] = {
    {"md5_vazio", C::CriptografarMD5, "", "d41d8cd98f00b204e9800998ecf8427e"},
    {"md5_abc", C::CriptografarMD5, "abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"md5_message_digest", C::CriptografarMD5, "message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"md5_acentos_em_utf8", C::CriptografarMD5, "ação", "ce762a2c8073e0b6ad5d9bc99283af67"},
    // Omega has no Windows-1252 byte: it was '?' in the 8-bit text that was hashed.
    {"md5_fora_do_codepage_vira_interrogacao", C::CriptografarMD5, "Ω€", "328d6473292947feb5b8841625f391b8"},
    {"sha1_vazio", C::CriptografarSha1, "", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
    {"sha1_abc", C::CriptografarSha1, "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
    {"sha1_448_bits", C::CriptografarSha1, "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
    {"sha1_acentos_em_utf8", C::CriptografarSha1, "ação", "644592cf078fc24b8a439a9d59d286518b4aadcb"},
    {"sha256_vazio", Sha256Hex, "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"sha256_abc", Sha256Hex, "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"sha256_448_bits", Sha256Hex, "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
};

class Resumos : public testing::TestWithParam<CasoResumo> {};

TEST_P(Resumos, ConfereComVetorConhecido)
{
    const auto &caso = GetParam();
    EXPECT_EQ(caso.funcao(QString::fromUtf8(caso.entrada)), QLatin1String(caso.esperado));
}

INSTANTIATE_TEST_SUITE_P(Vetores, Resumos, testing::ValuesIn(kResumos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(CriptografarSenha, EncadeiaSha1ComOSaltEmHexadecimal)
{
    EXPECT_EQ(C::CriptografarSenha("segredo", "a1b2c3d4e"), "87d28917f08360fba7257a9b670843222db7e197");
    // Empty salt: SHA1(SHA1(SHA1(password))) on the hexadecimal texts.
    EXPECT_EQ(C::CriptografarSenha("segredo", ""), "00ed1bf4dac0b2d7f7aaf11d2a0f6ff182fb2bc1");
    // Rebuilds the constant above from single calls. It shows that each stage hashes the
    // 40-character hexadecimal text of the one before, not its 20 raw bytes.
    EXPECT_EQ(C::CriptografarSenha("segredo", ""),
              C::CriptografarSha1(C::CriptografarSha1(C::CriptografarSha1("segredo"))));
}

TEST(GetMD5Arquivo, MesmosDigitosDoTextoEmMaiusculas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString caminho = dir.filePath("amostra.txt");
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("message digest");
    // Closing writes the buffered bytes to disk; without it the digest could be taken of a file
    // that is still empty.
    f.close();

    // The file digest comes in upper case and the text digest in lower case, so comparing the two
    // needs a case change.
    EXPECT_EQ(C::GetMD5Arquivo(caminho), "F96B697D7CB7938D525A2F31AAF161D0");
    EXPECT_EQ(C::GetMD5Arquivo(caminho), C::CriptografarMD5("message digest").toUpper());
}

TEST(GetMD5Arquivo, ArquivoAusenteLevantaErroDeAbertura)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath("nao-existe.bin");
    try {
        C::GetMD5Arquivo(caminho);
        FAIL() << "no exception";
    } catch (const EFOpenError &e) {
        // Only the start of the message is compared, because what follows the path may vary with
        // the system.
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Cannot open file \"%1\".").arg(caminho))) << e.what();
    }
}

// ---- character shift

TEST(Criptografar, DeslocamentoFixoESuaPropriaInversa)
{
    // Pins the shift constant: stored passwords depend on it.
    EXPECT_EQ(C::Criptografar("abc"), QByteArray("FED"));

    QByteArray todos;
    // Covers each byte value, zero included, so the shift may not treat its input as terminated
    // text or pass it through a character set.
    for (int b = 0; b < 256; ++b)
        todos.append(char(b));
    const QByteArray cifrado = C::Criptografar(todos);
    EXPECT_EQ(cifrado.size(), 256);
    EXPECT_NE(cifrado, todos);
    EXPECT_EQ(C::DesCriptografar(cifrado), todos);
    // Applying the shift twice restores the input, so on these bytes enciphering and deciphering
    // are the same operation.
    EXPECT_EQ(C::Criptografar(C::Criptografar(todos)), todos);
    EXPECT_TRUE(C::Criptografar(QByteArray()).isEmpty());
}

// ---- AES core: NIST SP 800-38A F.2.5 (CBC-AES256) and the tail rule

TEST(AES256CBC, VetorNistEDecifraComCauda)
{
    const QByteArray chave = QByteArray::fromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const QByteArray iv = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
    const QByteArray plano = QByteArray::fromHex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const QByteArray cifrado = QByteArray::fromHex(
        "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
        "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");
    // The plain text is exactly four blocks and so is the result: this function adds no padding,
    // and the padded form must supply its own.
    EXPECT_EQ(C::AES256CBC(plano, chave, iv, true).toHex(), cifrado.toHex());
    EXPECT_EQ(C::AES256CBC(cifrado, chave, iv, false).toHex(), plano.toHex());

    // One block and a 5-byte tail: the tail is XORed with E(last cipher block).
    const QByteArray comCauda = QByteArray::fromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd649025c3173");
    // 21 bytes are one full block and 5 bytes more, and 21 bytes come out. The first 16 equal the
    // first block of the full vector, since the tail does not affect them.
    EXPECT_EQ(C::AES256CBC(plano.left(21), chave, iv, true).toHex(), comCauda.toHex());
    EXPECT_EQ(C::AES256CBC(comCauda, chave, iv, false).toHex(), plano.left(21).toHex());

    // The key must have 32 bytes and the IV 16; one byte less raises an exception instead of being
    // filled up.
    EXPECT_THROW(C::AES256CBC(plano, chave.left(31), iv, true), EArgumentException);
    EXPECT_THROW(C::AES256CBC(plano, chave, iv.left(15), true), EArgumentException);
}

// ---- older AES form; expected texts made with an independent AES implementation

struct CasoAESAntigo {
    const char *nome;
    const char *plano;
    const char *base64;
};

// The Base64 holds as many bytes as the text has characters: "abc" gives 3 bytes ("u5Y8"). "Ação"
// gives 4, which shows that it is enciphered as Windows-1252, as UTF-8 would need 6.
const CasoAESAntigo kAESAntigo[] = {
    {"vazio", "", ""},
    {"so_cauda", "abc", "u5Y8"},
    {"um_bloco", "0123456789ABCDEF", "2xqz55dMypqu92H4dFyF8w=="},
    {"bloco_e_cauda", "0123456789ABCDEF0123", "2xqz55dMypqu92H4dFyF8yWJH8c="},
    {"acentos_windows1252", "Ação", "mxO8Ow=="},
};

class AESAntigo : public testing::TestWithParam<CasoAESAntigo> {};

TEST_P(AESAntigo, CifraEDecifraComOTextoGuardado)
{
    const auto &caso = GetParam();
    const QString plano = QString::fromUtf8(caso.plano);
    // The same text and key give the same result each time, so this form can be compared with a
    // fixed string in both directions.
    EXPECT_EQ(C::CriptografarAES(plano, "senha"), QLatin1String(caso.base64));
    EXPECT_EQ(C::DesCriptografarAES(QLatin1String(caso.base64), "senha"), plano);
}

INSTANTIATE_TEST_SUITE_P(Textos, AESAntigo, testing::ValuesIn(kAESAntigo),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(AESAntigo, NaoAparaBrancosEChaveErradaNaoLevanta)
{
    const QString plano = "  senha do e-mail \r\n";
    const QString cifrado = C::CriptografarAES(plano, "chave");
    EXPECT_EQ(C::DesCriptografarAES(cifrado, "chave"), plano);
    QString errado;
    EXPECT_NO_THROW(errado = C::DesCriptografarAES(cifrado, "outra"));
    EXPECT_NE(errado, plano);
    // Nothing in this form tells a wrong key from the right one: the caller gets other text of the
    // same length and no exception.
    EXPECT_EQ(errado.size(), plano.size());
}

// ---- AES-256 form

const QString kChave = "0123456789abcdef0123456789abcdefXYZ";  // only the first 32 bytes count

struct CasoAES256 {
    const char *nome;
    const char *guardado;  // made with IV "ABCDEFGHIJKLMNOP" by an independent implementation
    const char *plano;     // what deciphering gives back
};

// The cases show what deciphering does after the cipher itself: it removes the padding, reads the
// bytes as Windows-1252 and drops blanks and line breaks at both ends. The older form keeps those
// blanks, so the two are not interchangeable for text where they matter.
const CasoAES256 kAES256[] = {
    {"vazio_um_bloco_de_enchimento", "L0t0dEtSeUQ5N2RpQjJBbTZYRXdUZz09OjpBQkNERUZHSElKS0xNTk9Q", ""},
    {"acentos_windows1252", "ckdGWEMwY0dJdDI2S2g0RVlIdUxXUT09OjpBQkNERUZHSElKS0xNTk9Q", "Zelnar ç"},
    {"dezesseis_bytes_bloco_extra",
     "N00wS0phSGsvRFd5NGh5cE11NEh1OXBXeEQ3eHFTVmg4QkEvSEIrMFlkYz06OkFCQ0RFRkdISUpLTE1OT1A=",
     "0123456789ABCDEF"},
    {"brancos_e_quebra_nas_pontas_somem",
     "d242RkFqWHdFYmV4RkVSVEpGTUtTNjIzZlRNSnZRZG1UdU1KSkVzcmgvQT06OkFCQ0RFRkdISUpLTE1OT1A=",
     "texto com branco"},
};

class AES256 : public testing::TestWithParam<CasoAES256> {};

TEST_P(AES256, DecifraTextoGuardado)
{
    const auto &caso = GetParam();
    EXPECT_EQ(C::DescriptografarAES256(QLatin1String(caso.guardado), kChave), QString::fromUtf8(caso.plano));
    // On good input the silent variant must give the same text; the two differ only in how they
    // report a failure.
    EXPECT_EQ(C::DescriptografarAES256Silencioso(QLatin1String(caso.guardado), kChave),
              QString::fromUtf8(caso.plano));
}

INSTANTIATE_TEST_SUITE_P(Textos, AES256, testing::ValuesIn(kAES256),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(AES256, FormatoGuardadoComIVProprio)
{
    const QRegularExpression iv("^[0-9A-Za-z]{16}$");
    // Padding is always added, so 16 bytes of text take 32. "Açúcar e café" has 13 characters and
    // fits one block in Windows-1252; in UTF-8 it would be 16 bytes and need two.
    struct { QString plano; int bytesCifrados; } casos[] = {
        {"", 16}, {"abc", 16}, {"0123456789ABCDEF", 32}, {"Açúcar e café", 16},
    };
    for (const auto &caso : casos) {
        const QString guardado = C::CriptografarAES256(caso.plano, kChave);
        // The stored text is Base64 around another text: the Base64 of the cipher bytes, then
        // "::", then the IV as plain characters. Base64 has no colon, so the first "::" found is
        // the separator.
        const QByteArray intermediario = QByteArray::fromBase64(guardado.toLatin1());
        const qsizetype sep = intermediario.indexOf("::");
        ASSERT_GT(sep, 0) << guardado.toStdString();
        EXPECT_EQ(QByteArray::fromBase64(intermediario.left(sep)).size(), caso.bytesCifrados);
        EXPECT_TRUE(iv.match(QString::fromLatin1(intermediario.mid(sep + 2))).hasMatch());
        EXPECT_EQ(C::DescriptografarAES256(guardado, kChave), caso.plano);
    }
}

TEST(AES256, CadaCifragemTemSeuIV)
{
    // Equal texts must differ once stored, because a new IV is drawn for each call. Stored values
    // therefore cannot be compared to see whether the plain texts match.
    EXPECT_NE(C::CriptografarAES256("mesma senha", kChave), C::CriptografarAES256("mesma senha", kChave));
}

TEST(AES256, EntradasInvalidas)
{
    const QString guardado = C::CriptografarAES256("senha do banco", kChave);
    const QString chaveCurta = "curta";

    // A key under 32 characters is refused in both directions, while the extra characters of
    // kChave are ignored.
    EXPECT_THROW(C::CriptografarAES256("x", chaveCurta), EArgumentException);
    EXPECT_THROW(C::DescriptografarAES256(guardado, chaveCurta), EArgumentException);

    // No "::": empty cipher text, empty result; nor does text that is no Base64.
    EXPECT_EQ(C::DescriptografarAES256("!!@@ ##$$", kChave), "");
    EXPECT_EQ(C::DescriptografarAES256("", kChave), "");
    EXPECT_EQ(C::DescriptografarAES256(QString::fromLatin1(QByteArray("semseparador").toBase64()), kChave), "");

    // The cipher part is valid Base64 for one full block, so the 3-character IV is the only reason
    // for the exception.
    const QString ivCurto = QString::fromLatin1((QByteArray("AAAAAAAAAAAAAAAAAAAAAA==") + "::ABC").toBase64());
    EXPECT_THROW(C::DescriptografarAES256(ivCurto, kChave), EArgumentException);

    QString errado;
    // This key has a valid length but is the wrong one. Unlike a short key it raises nothing, even
    // though the padding found will normally make no sense.
    EXPECT_NO_THROW(errado = C::DescriptografarAES256(guardado, "fedcba9876543210fedcba9876543210"));
    EXPECT_NE(errado, "senha do banco");
}

TEST(AES256, SilenciosoDevolveVazioNaFalhaSemSenhaEmbutida)
{
    const QString ivCurto = QString::fromLatin1((QByteArray("AAAAAAAAAAAAAAAAAAAAAA==") + "::ABC").toBase64());
    // Starts with a value other than empty, so the check below proves that the call really
    // returned empty text.
    QString r = "x";
    EXPECT_NO_THROW(r = C::DescriptografarAES256Silencioso(ivCurto, kChave));
    EXPECT_EQ(r, "");
    // The short key raises an exception in the normal variant and becomes empty text here. An
    // enciphered empty text also gives empty, so the caller cannot tell the two apart.
    EXPECT_EQ(C::DescriptografarAES256Silencioso(C::CriptografarAES256("abc", kChave), "curta"), "");
    EXPECT_EQ(C::DescriptografarAES256Silencioso(C::CriptografarAES256("abc", kChave), kChave), "abc");
}

// ---- number scrambling, random texts and identifiers

TEST(CriptografarNumeroSimples, SoDigitosEVoltaIgual)
{
    // Punctuation is dropped before enciphering, and each of the 7 digits left becomes one
    // character that is not a digit. The original formatting cannot be recovered.
    const QString cifrado = C::CriptografarNumeroSimples("12.345-6/7");
    EXPECT_EQ(cifrado.size(), 7);
    for (const QChar c : cifrado)
        EXPECT_FALSE(c.isDigit());
    EXPECT_EQ(C::DesCriptografarNumeroSimples(cifrado), "1234567");
    EXPECT_EQ(C::DesCriptografarNumeroSimples(C::CriptografarNumeroSimples("0123456789")), "0123456789");
    // A character outside the table gives the position of a missing value.
    EXPECT_EQ(C::DesCriptografarNumeroSimples("?"), "-1");
    EXPECT_EQ(C::CriptografarNumeroSimples("abc"), "");
}

struct CasoAlfabeto {
    const char *nome;
    int tipo;
    const char *alfabeto;
};

// Each alphabet lists a character only once, because the test compares its length with the number
// of distinct characters drawn.
const CasoAlfabeto kAlfabetos[] = {
    {"tipo1_letras_e_digitos", 1, "1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"},
    {"tipo2_maiusculas_e_digitos", 2, "1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    {"tipo3_minusculas_e_digitos", 3, "1234567890abcdefghijklmnopqrstuvwxyz"},
    {"tipo4_letras", 4, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"},
    {"tipo5_digitos", 5, "1234567890"},
    {"tipo6_maiusculas", 6, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    {"tipo7_minusculas", 7, "abcdefghijklmnopqrstuvwxyz"},
};

class GetRandomPassword : public testing::TestWithParam<CasoAlfabeto> {};

TEST_P(GetRandomPassword, SorteiaDoAlfabetoDoTipo)
{
    const auto &caso = GetParam();
    const QString alfabeto = QLatin1String(caso.alfabeto);
    // The first argument is the length and the second the type, which selects the alphabet.
    const QString senha = C::GetRandomPassword(2000, caso.tipo);
    ASSERT_EQ(senha.size(), 2000);
    QSet<QChar> vistos;
    for (const QChar c : senha) {
        EXPECT_TRUE(alfabeto.contains(c)) << caso.nome;
        vistos.insert(c);
    }
    // 2000 draws cover every character of a 62-letter alphabet (miss chance ~1e-12).
    EXPECT_EQ(vistos.size(), alfabeto.size());
}

INSTANTIATE_TEST_SUITE_P(Tipos, GetRandomPassword, testing::ValuesIn(kAlfabetos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(GetRandomPassword, TipoOuTamanhoInvalidoDaVazio)
{
    // Types outside 1 to 7 and lengths of zero or less give empty text without an exception, so a
    // caller has to check for it.
    EXPECT_EQ(C::GetRandomPassword(10, 9), "");
    EXPECT_EQ(C::GetRandomPassword(10, 0), "");
    EXPECT_EQ(C::GetRandomPassword(0, 1), "");
    EXPECT_EQ(C::GetRandomPassword(-5, 1), "");
}

// The clock-seeded generator repeated itself within one clock tick.
TEST(GetRandomPassword, ChamadasSeguidasNaoRepetem)
{
    EXPECT_NE(C::GetRandomPassword(32, 1), C::GetRandomPassword(32, 1));
}

TEST(GerarNovoID, AnoMesDiaHoraPerturbadosEmHexadecimal)
{
    // A fixed moment makes the ranges below predictable; the offsets added to it stay random,
    // which is why the check is repeated 50 times.
    const QDateTime agora(QDate(2026, 3, 5), QTime(14, 7, 9, 123));
    for (int i = 0; i < 50; ++i) {
        const QString id = C::GerarNovoID(agora);
        // Three hexadecimal digits for the year and two each for month, day and hour. The slices
        // below rely on this length, so the test stops here if it is wrong.
        ASSERT_EQ(id.size(), 9);
        ASSERT_TRUE(QRegularExpression("^[0-9A-F]{9}$").match(id).hasMatch()) << id.toStdString();
        bool ok = false;
        const int ano = id.left(3).toInt(&ok, 16);
        // Each part is raised by a random 0 to 99, so 2026 may become at most 2125 (84D). Even day
        // 31 gives no more than 130 (82), so two digits are enough for the smaller parts.
        EXPECT_TRUE(ok && ano >= 2026 && ano <= 2125) << id.toStdString();
        const int mes = id.mid(3, 2).toInt(&ok, 16);
        EXPECT_TRUE(ok && mes >= 3 && mes <= 102);
        const int dia = id.mid(5, 2).toInt(&ok, 16);
        EXPECT_TRUE(ok && dia >= 5 && dia <= 104);
        const int hora = id.mid(7, 2).toInt(&ok, 16);
        EXPECT_TRUE(ok && hora >= 14 && hora <= 113);
    }
    // The salt has the same 9 digits but in lower case; the case matters when it is hashed as
    // text.
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{9}$").match(C::GerarSalt()).hasMatch());
}

// ---- start-up

TEST(InicializarProvedoresOpenSSL, AlgoritmosLegadosEPadraoDisponiveis)
{
    C::InicializarProvedoresOpenSSL();  // a second call is harmless
    // RC2 comes from the legacy provider and AES from the default one. OpenSSL stops loading the
    // default provider by itself once another is loaded explicitly, so both have to be checked.
    EVP_CIPHER *rc2 = EVP_CIPHER_fetch(nullptr, "RC2-40-CBC", nullptr);
    EVP_CIPHER *aes = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
    EXPECT_NE(rc2, nullptr);
    EXPECT_NE(aes, nullptr);
    // A fetched cipher is owned by the caller and has to be released; freeing a null pointer is
    // allowed, so this also works after a failed fetch.
    EVP_CIPHER_free(rc2);
    EVP_CIPHER_free(aes);
}

} // namespace
