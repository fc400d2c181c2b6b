/*
 * Exercises the building and reading of Pix BR Code texts, static and dynamic, from the CRC and
 * single tag-length-value fields up to whole payloads. Setters fold, cut or refuse a value,
 * AsString joins the fields in id order and closes them with the CRC, and SetAsString followed by
 * ValidateCRC takes the text apart again. Expected payloads are written out as literals, and
 * CRCBitABit recomputes their last four characters independently of the model. Refusals arrive as
 * EDOZuPixException, whose text MensagemDe turns into a comparable string. SetIgnoreErrors changes
 * which faults raise, so its place among the calls matters.
 */
#include <gtest/gtest.h>

#include "boleto/TDOZuBRCode.h"

namespace {

// CRC-16/CCITT-FALSE bit by bit, apart from the table-driven one of the model.
QString CRCBitABit(const QByteArray &ADados)
{
    // The register starts full, so empty input skips the loop and gives "FFFF", the value the
    // tests expect for an empty string.
    quint16 lCrc = 0xFFFF;
    for (const char b : ADados) {
        // The byte enters the high half because the division runs from the most significant bit.
        // Going through quint8 keeps UTF-8 bytes above 0x7F from being shifted as negative values.
        lCrc ^= quint16(quint8(b) << 8);
        // The top bit is tested before the shift throws it away. The shift itself happens in int,
        // so the cast back to quint16 drops bit 16: 0x8000 becomes 0x10000, then 0x11021, then
        // 0x1021.
        for (int i = 0; i < 8; ++i)
            lCrc = (lCrc & 0x8000) ? quint16((lCrc << 1) ^ 0x1021) : quint16(lCrc << 1);
    }
    // Field 63 has a fixed length of 04, so the hex text is padded with zeros: a CRC of 10 gives
    // "000A".
    return QStringLiteral("%1").arg(lCrc, 4, 16, QChar(u'0')).toUpper();
}

// Runs the action and hands back the text of the Pix exception it raises. Without an exception the
// result is "<nada>", which matches no expected message, so a missing refusal fails with a
// readable difference. Exceptions of unrelated types pass through and fail the test.
template <typename TAcao>
QString MensagemDe(TAcao AAcao)
{
    try {
        AAcao();
    } catch (const EDOZuPixException &E) {
        return E.Message();
    }
    return QStringLiteral("<nada>");
}

TEST(CalcularCRC16, ValorDeConferenciaEExemploDoBancoCentral)
{
    // "123456789" is the customary check input for CRC parameters, and 29B1 is the known result
    // for CRC-16/CCITT-FALSE. A wrong start value or bit order would show here first.
    EXPECT_EQ(CalcularCRC16(QStringLiteral("123456789")), QStringLiteral("29B1"));
    EXPECT_EQ(CalcularCRC16(QString()), QStringLiteral("FFFF"));
    // The static example of the Central Bank's BR Code manual.
    EXPECT_EQ(CalcularCRC16(QStringLiteral("00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-4266554400005204"
                                           "000053039865802BR5913Fulano de Tal6008BRASILIA62070503***6304")),
              QStringLiteral("1D3D"));
    // The model is compared with the bitwise loop on texts of several lengths. "São" is the
    // telling one: it has three characters but four UTF-8 bytes, so a CRC taken over Latin-1 or
    // over UTF-16 units would differ.
    for (const char *lTexto : {"a", "Zelnar PIX 2025", "0002010102122689", "São"})
        EXPECT_EQ(CalcularCRC16(QString::fromUtf8(lTexto)), CRCBitABit(QByteArray(lTexto)))
            << "over the UTF-8 bytes a reader takes from the QR code";
}

// Only key, name and city are set; category 0000, currency 986, country BR and id "***" come from
// the defaults. Template 26 has length 58: 4 + 14 for the gui and 4 + 36 for the key.
TEST(TDOZuBRCode, ExemploEstaticoDoManual)
{
    TDOZuBRCode lCodigo;
    lCodigo.SetPixKey(QStringLiteral("123e4567-e12b-12d1-a456-426655440000"));
    lCodigo.SetMerchantName(QStringLiteral("Fulano de Tal"));
    lCodigo.SetMerchantCity(QStringLiteral("BRASILIA"));
    EXPECT_EQ(lCodigo.PixKeyType(), tchAleatoria);
    EXPECT_EQ(lCodigo.AsString(),
              QStringLiteral("00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-4266554400005204000053039865802BR"
                             "5913Fulano de Tal6008BRASILIA62070503***63041D3D"));
}

// Texts are folded to ASCII before they are cut, so a symbol that folds to two letters
// cannot push a field past its limit ("™" is "TM", "…" is "..."); typographic dashes, quotes
// and the fraction slash become their ASCII forms rather than vanish.
struct CasoTexto {
    // Becomes part of the test name through the lambda at the instantiation, so it must be unique
    // and hold only ASCII letters, digits and underscores.
    const char *nome;
    int campo;  // 59 name (25), 60 city (15), 2602 additional information
    const char *entrada, *gravado;
};

// The first row folds to 26 characters, 24 up to "Ltda" plus "TM", and the cut at 25 leaves a lone
// "T". In the second row the outer blanks go before the cut; otherwise they would use up two of
// the 25 places.
const CasoTexto kTextos[] = {
    {"nome_marca_no_limite", 59, "Doces Finos da Vovó Ltda™", "Doces Finos da Vovo LtdaT"},
    {"nome_acentos", 59, "  Açougue e Mercearia São Sebastião  ", "Acougue e Mercearia Sao S"},
    {"cidade_reticencias", 60, "Vila São Jorge…", "Vila Sao Jorge."},
    {"cidade_acentos", 60, "São José dos Campos", "Sao Jose dos Ca"},
    {"informacao_adicional", 2602, "Referente à nota 123 de março", "Referente a nota 123 de marco"},
    {"informacao_adicional_simbolos", 2602, "Café ½ kg – “extra”™", "Cafe 1/2 kg - \"extra\"TM"},
};

class TextoDobrado : public testing::TestWithParam<CasoTexto> {};

// Each row is written through one setter and read back through its getter without building a
// payload, which ties folding and cutting to the stored value.
TEST_P(TextoDobrado, AsciiAntesDoCorte)
{
    TDOZuBRCode lCodigo;
    const QString lEntrada = QString::fromUtf8(GetParam().entrada);
    QString lGravado;
    // Only 59 and 60 are picked out; every other number, 2602 in the table, lands on the
    // additional information. A row for a new field needs its own case or it would test the wrong
    // setter.
    switch (GetParam().campo) {
    case 59: lCodigo.SetMerchantName(lEntrada); lGravado = lCodigo.MerchantName(); break;
    case 60: lCodigo.SetMerchantCity(lEntrada); lGravado = lCodigo.MerchantCity(); break;
    default: lCodigo.SetAdditionalInfo(lEntrada); lGravado = lCodigo.AdditionalInfo(); break;
    }
    EXPECT_EQ(lGravado.toStdString(), GetParam().gravado);
}

INSTANTIATE_TEST_SUITE_P(Casos, TextoDobrado, testing::ValuesIn(kTextos),
                         [](const auto &AInfo) { return std::string(AInfo.param.nome); });

// A whole static code with accented free texts, as the Central Bank's readers take it. The
// payload and its CRC were worked out apart from the program: the TLV fields written by hand
// from the folded texts and CRC-16/CCITT-FALSE (polynomial 0x1021, start 0xFFFF, no
// reflection) over its bytes up to and including "6304", the same calculation that gives the
// manual's 1D3D above.
TEST(TDOZuBRCode, TextosAcentuadosDobradosNoCodigoENoCRC)
{
    TDOZuBRCode lCodigo;
    lCodigo.SetPixKey(QStringLiteral("123e4567-e12b-12d1-a456-426655440000"));
    lCodigo.SetAdditionalInfo(QStringLiteral("Referente à nota 123 de março"));
    lCodigo.SetMerchantName(QStringLiteral("Doces Finos da Vovó Ltda™"));
    lCodigo.SetMerchantCity(QStringLiteral("São José dos Campos"));
    // Template 26 grows to 91 here: 18 for the gui, 40 for the key and 4 + 29 for the folded
    // information. The lengths count folded characters, so folding has to come before the length
    // is written.
    const QString lPayload = lCodigo.AsString();
    EXPECT_EQ(lPayload.toStdString(),
              "00020126910014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-4266554400000229Referente a nota 123 de marco"
              "5204000053039865802BR5925Doces Finos da Vovo LtdaT6015Sao Jose dos Ca62070503***6304C60C");
    // The CRC covers the text up to and including its own tag and length "6304", so only the last
    // four characters are left out.
    EXPECT_EQ(lPayload.right(4), CRCBitABit(lPayload.left(lPayload.size() - 4).toUtf8()));
    EXPECT_NO_THROW(lCodigo.ValidateCRC());

    // Reading goes through a fresh object, so nothing set on lCodigo can hide a fault in the
    // parser. The information comes back folded, as the accents are not in the payload.
    TDOZuBRCode lLido;
    lLido.SetAsString(lPayload);
    EXPECT_NO_THROW(lLido.ValidateCRC());
    EXPECT_EQ(lLido.AdditionalInfo(), QStringLiteral("Referente a nota 123 de marco"));
}

TEST(TDOZuBRCode, NovoComIgnoreErrorsSoOsPadroes)
{
    TDOZuBRCode lCodigo;
    // With errors ignored the missing name and city do not stop AsString. Fields 26, 59 and 60 are
    // then left out altogether rather than written with length 00.
    lCodigo.SetIgnoreErrors(true);
    const QString lCorpo = QStringLiteral("000201520400005303986") + QStringLiteral("5802BR62070503***6304");
    EXPECT_EQ(lCodigo.AsString(), lCorpo + CRCBitABit(lCorpo.toLatin1()));
    EXPECT_EQ(lCodigo.CRC16(), CRCBitABit(lCorpo.toLatin1()));
}

TEST(TDOZuBRCode, CamposObrigatoriosNaOrdem)
{
    // Earlier faults stay in place while later steps add new ones, so each message shows which
    // check wins. The city is still missing when currency 0 is reported, and the currency is still
    // 0 when the format indicator is. The order is therefore indicator, currency, name, city.
    TDOZuBRCode lCodigo;
    EXPECT_EQ(MensagemDe([&] { lCodigo.AsString(); }), QStringLiteral("Campo obrigatório, não informado: MerchantName"));
    lCodigo.SetMerchantName(QStringLiteral("Loja"));
    EXPECT_EQ(MensagemDe([&] { lCodigo.AsString(); }), QStringLiteral("Campo obrigatório, não informado: MerchantCity"));
    lCodigo.SetTransactionCurrency(0);
    EXPECT_EQ(MensagemDe([&] { lCodigo.AsString(); }),
              QStringLiteral("Campo obrigatório, não informado: TransactionCurrency"));
    lCodigo.SetPayloadFormatIndicator(0);
    EXPECT_EQ(MensagemDe([&] { lCodigo.AsString(); }),
              QStringLiteral("Campo obrigatório, não informado: PayloadFormatIndicator"));
}

TEST(TDOZuPIXQRCodeDinamico, LocalizacaoSemHttpsEMetodo12)
{
    TDOZuPIXQRCodeDinamico lCodigo;
    // The scheme must be gone from the stored location: the text expected in the payload starts at
    // the host name.
    lCodigo.SetURL(QStringLiteral("https://pix.example.com/qr/v2/9d36b84fc70b478fb95c12729b90ca25"));
    lCodigo.SetMerchantName(QStringLiteral("Fulano de Tal"));
    lCodigo.SetMerchantCity(QStringLiteral("BRASILIA"));
    const QString lPayload = lCodigo.AsString();
    const QString lLocal = QStringLiteral("pix.example.com/qr/v2/9d36b84fc70b478fb95c12729b90ca25");
    // The lengths are inserted without padding, which works because both have two digits. The
    // location has 54 characters, so the template is 18 + 4 + 54 = 76 long. A location shorter
    // than 10 would need a leading zero here.
    const QString lTemplate = QStringLiteral("0014br.gov.bcb.pix25%1").arg(lLocal.size()) + lLocal;
    // "010212" is field 01 with the value 12, which the static example does not carry. It has to
    // stand between the format indicator and template 26.
    EXPECT_TRUE(lPayload.startsWith(QStringLiteral("000201010212") + QStringLiteral("26%1").arg(lTemplate.size()) +
                                    lTemplate))
        << lPayload.toStdString();
    EXPECT_TRUE(lPayload.contains(QStringLiteral("62070503***6304")));
    EXPECT_EQ(lPayload.right(4), CRCBitABit(lPayload.left(lPayload.size() - 4).toLatin1()));

    TDOZuPIXQRCodeDinamico lSemURL;
    lSemURL.SetMerchantName(QStringLiteral("Fulano de Tal"));
    lSemURL.SetMerchantCity(QStringLiteral("BRASILIA"));
    EXPECT_EQ(MensagemDe([&] { lSemURL.AsString(); }), QStringLiteral("Campo obrigatório, não informado: URL"));
}

struct CasoTxId {
    const char *nome;
    const char *txid;
    const char *erro;           // the dynamic code's refusal, "" when valid
    const char *erroEstatico;   // the static code's: up to 25 letters and digits
};

// The rows also fix the order of the checks: length comes before characters. "PED-1" is merely too
// short for the dynamic code, while the static one, which accepts its length, complains about the
// dash. The ranges meet at 25 and 26 without overlapping, so no row is valid for both.
const CasoTxId kTxIds[] = {
    {"curto", "PED1", "Chave TxId inferior a 26 Caracteres", ""},
    {"curto_com_traco", "PED-1", "Chave TxId inferior a 26 Caracteres", "Caracteres inválidos no TxId"},
    {"curto_com_espaco", "PED 1", "Chave TxId inferior a 26 Caracteres", "Caracteres inválidos no TxId"},
    {"vinte_e_cinco", "ABCDEFGHIJKLMNOPQRSTUVWXY", "Chave TxId inferior a 26 Caracteres", ""},
    {"vinte_e_seis", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "", "Chave TxId excede 25 Caracteres"},
    {"trinta_e_cinco", "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345678", "", "Chave TxId excede 25 Caracteres"},
    {"trinta_e_seis", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", "Chave TxId excede 35 Caracteres",
     "Chave TxId excede 25 Caracteres"},
    {"com_traco", "ABCDEFGHIJKLMNOPQRSTUVWXY-Z", "Caracteres inválidos no TxId", "Chave TxId excede 25 Caracteres"},
    {"acentuado", "ÁBCDEFGHIJKLMNOPQRSTUVWXYZ", "Caracteres inválidos no TxId", "Chave TxId excede 25 Caracteres"},
    {"acentuado_curto", "PEDIDOÁ1", "Chave TxId inferior a 26 Caracteres", "Caracteres inválidos no TxId"},
};

class TxIdCaso : public testing::TestWithParam<CasoTxId> {};

// Both codes refuse what their readers refuse; an ignored fault stores the id anyway.
TEST_P(TxIdCaso, CodigoDinamicoEEstatico)
{
    const QString lTxId = QString::fromUtf8(GetParam().txid);
    // The free function returns the message instead of raising, with an empty text for a valid id.
    // Its limits are passed maximum first, then minimum.
    EXPECT_EQ(ValidarTxId(lTxId, 35, 26), QString::fromUtf8(GetParam().erro));
    TDOZuPIXQRCodeDinamico lDinamico;
    TDOZuBRCode lEstatico;
    const std::pair<TDOZuBRCode *, const char *> kCodigos[] = {{&lDinamico, GetParam().erro},
                                                               {&lEstatico, GetParam().erroEstatico}};
    for (const auto &[lCodigo, lErro] : kCodigos) {
        SCOPED_TRACE(lCodigo == &lEstatico ? "estatico" : "dinamico");
        // A refusal is checked with errors still raised, including that the old "***" survives.
        // Only then are errors ignored, so the shared lines after this block can store the same
        // id. Valid ids skip the block and must pass in strict mode.
        if (*lErro) {
            EXPECT_EQ(MensagemDe([&] { lCodigo->SetTxId(lTxId); }), QString::fromUtf8(lErro));
            EXPECT_EQ(lCodigo->TxId(), QStringLiteral("***")) << "a refused id is not stored";
            lCodigo->SetIgnoreErrors(true);
        }
        lCodigo->SetTxId(lTxId);
        EXPECT_EQ(lCodigo->TxId(), lTxId);
    }
    // The loop may have left this code ignoring errors. Strict mode is restored so that "***"
    // passes because it is allowed, not because its asterisks are overlooked.
    lEstatico.SetIgnoreErrors(false);
    lEstatico.SetTxId(QStringLiteral("***"));
    EXPECT_EQ(lEstatico.TxId(), QStringLiteral("***")) << "the static code's \"any\" id stays allowed";
    lEstatico.SetTxId(QString());
    EXPECT_EQ(lEstatico.TxId(), QStringLiteral("***"));
}

INSTANTIATE_TEST_SUITE_P(Casos, TxIdCaso, testing::ValuesIn(kTxIds),
                         [](const auto &AInfo) { return std::string(AInfo.param.nome); });

TEST(TDOZuBRCode, Campos)
{
    TDOZuBRCode lCodigo;
    // Zero is accepted although it lies outside 0100-9999. The next call takes the lowest code of
    // the range, which is padded to the four characters of field 52.
    lCodigo.SetMerchantCategoryCode(0);
    lCodigo.SetMerchantCategoryCode(100);
    EXPECT_EQ(lCodigo.ValueID(52), QStringLiteral("0100"));
    lCodigo.SetIgnoreErrors(true);  // structural faults raise anyway
    // 99 and 10000 are the nearest values outside the range. Both raise in spite of the ignored
    // errors, and the 100 stored before must survive.
    EXPECT_EQ(MensagemDe([&] { lCodigo.SetMerchantCategoryCode(99); }), QStringLiteral("MCC fora da Faixa, 0100-9999"));
    EXPECT_EQ(MensagemDe([&] { lCodigo.SetMerchantCategoryCode(10000); }),
              QStringLiteral("MCC fora da Faixa, 0100-9999"));
    EXPECT_EQ(lCodigo.MerchantCategoryCode(), 100);

    // The amount is written with a point and two decimals, whatever its own precision: 1234.5
    // becomes "1234.50". Zero empties field 54 instead of writing "0.00".
    lCodigo.SetTransactionAmount(Currency(1234.5));
    EXPECT_EQ(lCodigo.ValueID(54), QStringLiteral("1234.50"));
    EXPECT_EQ(lCodigo.TransactionAmount(), Currency(1234.5));
    lCodigo.SetTransactionAmount(Currency(0));
    EXPECT_EQ(lCodigo.ValueID(54), QString());
    // Writing the raw field bypasses the formatting, so the getter must cope with foreign text:
    // the earlier point counts as a thousands mark, and text that is no number reads as zero.
    lCodigo.SetValueID(54, QStringLiteral("1.234,56"));
    EXPECT_EQ(lCodigo.TransactionAmount(), Currency(1234.56)) << "the last separator is the decimal one";
    lCodigo.SetValueID(54, QStringLiteral("abc"));
    EXPECT_EQ(lCodigo.TransactionAmount(), Currency(0));

    lCodigo.SetMerchantName(QStringLiteral("  Açougue e Mercearia São Sebastião  "));
    EXPECT_EQ(lCodigo.MerchantName(), QStringLiteral("Acougue e Mercearia Sao S"));
    // The country is forced to two capitals: "bra" is cut to "BR" and "x" is filled up with a
    // blank on the right. The CRC below is filled with zeros on the left instead, and cut after
    // four characters.
    lCodigo.SetCountryCode(QStringLiteral("bra"));
    EXPECT_EQ(lCodigo.CountryCode(), QStringLiteral("BR"));
    lCodigo.SetCountryCode(QStringLiteral("x"));
    EXPECT_EQ(lCodigo.CountryCode(), QStringLiteral("X "));
    lCodigo.SetPostalCode(QStringLiteral("01310-100"));
    EXPECT_EQ(lCodigo.PostalCode(), QStringLiteral("01310100"));
    lCodigo.SetCRC16(QStringLiteral("A"));
    EXPECT_EQ(lCodigo.CRC16(), QStringLiteral("000A"));
    lCodigo.SetCRC16(QStringLiteral("ABCDE"));
    EXPECT_EQ(lCodigo.CRC16(), QStringLiteral("ABCD"));
    lCodigo.SetMerchantAccountInformationCards(QStringLiteral("123456789012345678"));
    EXPECT_EQ(lCodigo.MerchantAccountInformationCards(), QStringLiteral("12345678901234"));

    // The number lives in field 3 inside template 26, not in a field of its own. After writing 0
    // the getter still answers 0.
    lCodigo.Setpss(60701190);
    EXPECT_EQ(lCodigo.MerchantAccountInformation().ValueID(3), QStringLiteral("60701190"));
    EXPECT_EQ(lCodigo.pss(), 60701190);
    lCodigo.Setpss(0);
    EXPECT_EQ(lCodigo.pss(), 0);
    // Strict mode has to return first: this range fault is checked with errors raised, and
    // 100000000 is the first number with nine digits.
    lCodigo.SetIgnoreErrors(false);
    EXPECT_EQ(MensagemDe([&] { lCodigo.Setpss(100000000); }), QStringLiteral("Código ISPB fora da Faixa, 0-99999999"));
    EXPECT_EQ(ValidarCodigoISPB(99999999), QString());
    EXPECT_EQ(FormatarValorPIX(10.5), QStringLiteral("10.50"));
}

TEST(TDOZuBRCode, ChaveInvalidaNuncaApareceNaMensagem)
{
    TDOZuBRCode lCodigo;
    const QString lChave = QStringLiteral("chave-secreta-da-empresa");
    // The key is personal data and messages may end up in logs, so the refusal may give a reason
    // but must not quote the text it was given.
    const QString lMensagem = MensagemDe([&] { lCodigo.SetPixKey(lChave); });
    EXPECT_TRUE(lMensagem.startsWith(QStringLiteral("Chave Inválida: "))) << lMensagem.toStdString();
    EXPECT_FALSE(lMensagem.contains(QStringLiteral("secreta")));
    EXPECT_EQ(lCodigo.PixKey(), QString());
    lCodigo.SetIgnoreErrors(true);
    lCodigo.SetPixKey(lChave);
    EXPECT_EQ(lCodigo.PixKey(), lChave) << "an ignored fault stores the key anyway";
    // Errors are still ignored here, so storing proves little; the trimmed value and the detected
    // type show that the key was recognised as a phone number.
    lCodigo.SetPixKey(QStringLiteral("  +5511987654321 "));
    EXPECT_EQ(lCodigo.PixKey(), QStringLiteral("+5511987654321"));
    EXPECT_EQ(lCodigo.PixKeyType(), tchCelular);
}

TEST(TDOZuBRCode, InformacaoAdicionalCedeAoLimiteDoTemplate)
{
    TDOZuBRCode lCodigo;
    lCodigo.SetMerchantName(QStringLiteral("Loja"));
    lCodigo.SetMerchantCity(QStringLiteral("Cidade"));
    lCodigo.SetPixKey(QStringLiteral("123e4567-e12b-12d1-a456-426655440000"));
    // Uncut, the template would need 18 + 40 + 4 + 60 = 122 characters, more than a two-digit
    // length can state. The optional information gives way, 99 - 62 = 37 characters remain, and
    // the key stays whole.
    lCodigo.SetAdditionalInfo(QString(60, u'x'));
    lCodigo.AsString();
    // 18 (gui) + 40 (key) + 4 + info: the info keeps what fits in 99.
    EXPECT_EQ(lCodigo.ValueID(26).size(), 99);
    EXPECT_EQ(lCodigo.AdditionalInfo(), QString(37, u'x'));
}

TEST(TDOZuEMVList, LimitesDeIdEConteudo)
{
    TDOZuEMVList lLista;
    // Tag and length are two decimal digits each, so 99 is the ceiling for both. Reading an id of
    // 100 is refused just like writing it.
    EXPECT_EQ(MensagemDe([&] { lLista.SetValueID(100, QStringLiteral("x")); }), QStringLiteral("O ID máximo para EMV é 99"));
    EXPECT_EQ(MensagemDe([&] { lLista.ValueID(100); }), QStringLiteral("O ID máximo para EMV é 99"));
    EXPECT_EQ(MensagemDe([&] { lLista.SetValueID(1, QString(100, u'a')); }),
              QStringLiteral("O tamanho máximo para conteúdo EMV é 99"));
    lLista.SetValueID(5, QStringLiteral(" b "));
    lLista.SetValueID(2, QStringLiteral("a"));
    lLista.SetValueID(7, QStringLiteral("   "));
    EXPECT_EQ(lLista.AsString(), QStringLiteral("0201a0501b")) << "in id order, trimmed, blanks skipped";
    lLista.SetValueID(2, QString());
    EXPECT_EQ(lLista.ValueID(2), QString());

    // The first text has a letter inside the id and the second declares a length of zero; both are
    // refused. A declared length longer than the rest of the text is tolerated below.
    EXPECT_EQ(MensagemDe([&] { lLista.SetAsString(QStringLiteral("0A01x")); }), QStringLiteral("String EMV inválida"));
    EXPECT_EQ(MensagemDe([&] { lLista.SetAsString(QStringLiteral("0100")); }), QStringLiteral("String EMV inválida"));
    lLista.SetAsString(QStringLiteral("0005abc"));
    EXPECT_EQ(lLista.ValueID(0), QStringLiteral("abc")) << "a text that ends early gives what it has";
}

TEST(TDOZuTLV, TextoDoCampo)
{
    TDOZuTLV lCampo;
    lCampo.SetAsString(QStringLiteral("2603abc"));
    EXPECT_EQ(lCampo.T(), 26);
    EXPECT_EQ(lCampo.L(), 3);
    EXPECT_EQ(lCampo.AsString(), QStringLiteral("2603abc"));
    // A single field is stricter than the list: four characters announced and three present is an
    // error here. The failed read also clears the tag and value of the earlier "2603abc", so no
    // stale field remains.
    EXPECT_EQ(MensagemDe([&] { lCampo.SetAsString(QStringLiteral("2604abc")); }), QStringLiteral("String TLV inválida"));
    EXPECT_EQ(lCampo.T(), 0);
    EXPECT_EQ(lCampo.V(), QString());
    lCampo.SetV(QString(120, u'z'));
    EXPECT_EQ(lCampo.L(), 99);
}

TEST(TDOZuBRCode, LeituraGuardaOsPadroesQueOTextoNaoTem)
{
    TDOZuBRCode lCodigo;
    // The text holds only fields 00 and 58. Currency 986 survives from the defaults, but the id
    // reads empty rather than "***", so a reader can tell that the payload carried none.
    lCodigo.SetAsString(QStringLiteral("0002015802BR"));
    EXPECT_EQ(lCodigo.PayloadFormatIndicator(), 1);
    EXPECT_EQ(lCodigo.CountryCode(), QStringLiteral("BR"));
    EXPECT_EQ(lCodigo.TransactionCurrency(), 986);
    EXPECT_EQ(lCodigo.TxId(), QString()) << "template 62 absent";
}

TEST(TDOZuBRCode, LidoERefeitoECRCAlterado)
{
    const QString lManual = QStringLiteral("00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-42665544000052040000"
                                           "53039865802BR5913Fulano de Tal6008BRASILIA62070503***63041D3D");
    TDOZuBRCode lCodigo;
    lCodigo.SetAsString(lManual);
    EXPECT_EQ(lCodigo.PixKey(), QStringLiteral("123e4567-e12b-12d1-a456-426655440000"));
    EXPECT_EQ(lCodigo.MerchantName(), QStringLiteral("Fulano de Tal"));
    EXPECT_NO_THROW(lCodigo.ValidateCRC());
    // Rebuilding must give the same text character for character, which also shows that reading
    // lost no field of the example.
    EXPECT_EQ(lCodigo.AsString(), lManual);

    TDOZuBRCode lAlterado;
    // Only the last CRC character differs, so the body is intact and validation must recompute
    // 1D3D from it. With errors ignored, even a CRC of "0000" passes without an exception.
    lAlterado.SetAsString(lManual.left(lManual.size() - 4) + QStringLiteral("1D3E"));
    EXPECT_EQ(MensagemDe([&] { lAlterado.ValidateCRC(); }), QStringLiteral("CRC inválido"));
    EXPECT_EQ(lAlterado.CRC16(), QStringLiteral("1D3D")) << "the recomputed CRC stays";
    lAlterado.SetIgnoreErrors(true);
    lAlterado.SetCRC16(QStringLiteral("0000"));
    EXPECT_NO_THROW(lAlterado.ValidateCRC());

    TDOZuBRCode lCopia;
    lCopia.Assign(lCodigo);
    EXPECT_EQ(lCopia.AsString(), lManual);
}

struct CasoChave {
    const char *nome;
    const char *chave;
    TDOZuPIXTipoChave tipo;
};

// The rejected rows sit close to valid ones. The check digits of 529982247 come out as 2 and 5, so
// an ending in 24 fails. The short phone number lacks one digit, and the misplaced dash keeps the
// length of 36 but moves the first group's end.
const CasoChave kChaves[] = {
    {"cpf", "52998224725", tchCPF},
    {"cpf_invalido", "52998224724", tchNenhuma},
    {"cnpj", "11222333000181", tchCNPJ},
    {"outros_digitos", "1234", tchNenhuma},
    {"celular", "+5561912345678", tchCelular},
    {"celular_curto", "+556191234567", tchNenhuma},
    {"aleatoria", " 123e4567-e12b-12d1-a456-426655440000 ", tchAleatoria},
    {"aleatoria_traco_fora", "123e4567e-12b-12d1-a456-426655440000", tchNenhuma},
    {"email", "financeiro@empresa.com.br", tchEmail},
    {"email_invalido", "financeiro@", tchNenhuma},
    {"vazia", "", tchNenhuma},
};

class DetectarChave : public testing::TestWithParam<CasoChave> {};

TEST_P(DetectarChave, TipoDaChave)
{
    // Latin-1 is enough because the keys in the table are plain ASCII.
    EXPECT_EQ(DetectarTipoChave(QString::fromLatin1(GetParam().chave)), GetParam().tipo);
}

INSTANTIATE_TEST_SUITE_P(Casos, DetectarChave, testing::ValuesIn(kChaves),
                         [](const auto &AInfo) { return std::string(AInfo.param.nome); });

}  // namespace
