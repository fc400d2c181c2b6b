/*
 * Checks which bytes a field's content becomes when saved to a stream or a file. Each stream case
 * stores one value in a one-field data set, saves it and compares the raw bytes, since the
 * encoding depends on the field type. The remaining tests cover file replacement, a path that
 * cannot be created and a null field.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include "TAbsMemDataSet.h"
#include "TFieldHelper.h"

namespace {

struct CasoSaveToStream {
    const char *nome;
    TFieldType tipo;
    // A null string leaves the field unset, which must write no bytes.
    QString valor;
    QByteArray bytes;
};

class SaveToStream : public testing::TestWithParam<CasoSaveToStream> {};

TEST_P(SaveToStream, EscreveOConteudoDoCampo)
{
    const auto &c = GetParam();
    TAbsMemDataSet ds(nullptr);
    ds.FieldDefs().Add(QStringLiteral("C"), c.tipo, c.tipo == ftString ? 20 : 0);
    ds.CreateDataSet();
    ds.Append();
    // Blob cases set the expected bytes directly, so no text conversion touches them.
    if (c.tipo == ftBlob)
        ds.FieldByName(QStringLiteral("C"))->SetAsBytes(c.bytes);
    else if (!c.valor.isNull())
        ds.FieldByName(QStringLiteral("C"))->SetAsString(c.valor);
    ds.Post();

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TFieldHelper::SaveToStream(*ds.FieldByName(QStringLiteral("C")), buffer);
    EXPECT_EQ(buffer.data(), c.bytes);
}

// String and integer fields give two bytes per character, low byte first, with no byte order mark;
// memos give one. Lengths are explicit where the data holds zero bytes, and "1\0" "2\0" is split
// so that \02 is not read as one octal escape.
const CasoSaveToStream kCasos[] = {
    {"texto_em_utf16", ftString, QStringLiteral("Aé"), QByteArray("A\0\xE9\0", 4)},
    {"texto_vazio_nada", ftString, QString(), QByteArray()},
    {"inteiro_como_texto", ftInteger, QStringLiteral("12"), QByteArray("1\0" "2\0", 4)},
    {"memo_em_windows1252", ftMemo, QStringLiteral("ação"), QByteArray("a\xE7\xE3o")},
    {"blob_bytes_crus", ftBlob, QString(), QByteArray("\x00\x01\xFF", 3)},
};

INSTANTIATE_TEST_SUITE_P(TFieldHelper, SaveToStream, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(TFieldHelper, SaveToFileSubstituiArquivoExistente)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("campo.bin"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Longer than the new content, so writing without truncating would leave "novoeudo antigo
        // e mais longo".
        f.write("conteudo antigo e mais longo");
    }
    TAbsMemDataSet ds(nullptr);
    ds.FieldDefs().Add(QStringLiteral("C"), ftMemo);
    ds.CreateDataSet();
    ds.Append();
    ds.FieldByName(QStringLiteral("C"))->SetAsString(QStringLiteral("novo"));
    ds.Post();
    TFieldHelper::SaveToFile(*ds.FieldByName(QStringLiteral("C")), arquivo);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("novo"));
}

TEST(TFieldHelper, SaveToFileEmPastaInexistenteLevantaErro)
{
    TAbsMemDataSet ds(nullptr);
    ds.FieldDefs().Add(QStringLiteral("C"), ftString, 5);
    ds.CreateDataSet();
    // The folder does not exist, so creating the file fails even though no row was added.
    EXPECT_THROW(TFieldHelper::SaveToFile(*ds.FieldByName(QStringLiteral("C")), QStringLiteral("/nao/existe/x.bin")),
                 EFCreateError);
}

TEST(TFieldHelper, FocusSafeIgnoraCampoNulo)
{
    EXPECT_NO_THROW(TFieldHelper::FocusSafe(nullptr));
}

} // namespace
