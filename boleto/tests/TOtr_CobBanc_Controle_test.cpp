// The batch controller's file road: a remittance saved under its name, a return recognised by
// its first line; failures as validation messages and no file.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "TTituloProprioTeste.h"
#include "uT_TipoComumException.h"

namespace {

// Runs the action and returns its validation message, so that a failure can be compared as text.
// Another kind of exception comes back with a prefix, and no exception gives an empty text; either
// way the comparison fails and shows what happened.
QString Mensagem(const std::function<void()> &AAcao)
{
    try {
        AAcao();
    } catch (const TExceptionValidacao &e) {
        return e.Message();
    } catch (const Exception &e) {
        return QStringLiteral("não é validação: ") + e.Message();
    }
    return QString();
}

// Opening for writing empties an existing file, so one path can be reused for several inputs. The
// file is closed when the function ends, before the reader opens it. A failed ASSERT here leaves
// only this function, not the calling test.
void Gravar(const QString &ACaminho, const QByteArray &ABytes)
{
    QFile f(ACaminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ABytes);
}

TEST(TOtr_CobBanc_Controle, RemessaGravadaNaPastaComCrLf)
{
    QTemporaryDir lPasta;
    ASSERT_TRUE(lPasta.isValid());
    TOtr_CobBanc_Controle c;
    PrepararControle(c, CobBancLA_CNAB400);
    c.Titulos().Add(TituloTeste("341"));
    c.SetPasta(lPasta.path());
    c.SetNomeArquivo(QStringLiteral("CB110201.REM"));
    // Starts from another movement type to show that generating sets it to remittance.
    c.SetTipoMovimento(CobBancTm_Outro);
    ASSERT_TRUE(c.GerarRemessa());
    // After generating, the name holds the full path, folder included; the lines below open the
    // file through it.
    EXPECT_EQ(c.NomeArquivo(), lPasta.path() + QStringLiteral("/CB110201.REM"));
    EXPECT_EQ(c.TipoMovimento(), CobBancTm_Remessa);
    QFile f(c.NomeArquivo());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray lBytes = f.readAll();
    // Header, one title and trailer make three records of 400 bytes, each followed by CR and LF: 3
    // * 402 = 1206. The last record has its line end too.
    EXPECT_EQ(lBytes.size(), 3 * 402);
    EXPECT_TRUE(lBytes.startsWith("01REMESSA01COBRANCA"));
    EXPECT_EQ(lBytes.mid(400, 2), QByteArray("\r\n"));
}

TEST(TOtr_CobBanc_Controle, FalhasDaRemessaSaoValidacaoESemArquivo)
{
    QTemporaryDir lPasta;
    ASSERT_TRUE(lPasta.isValid());
    TOtr_CobBanc_Controle c;
    PrepararControle(c, CobBancLA_CNAB240);
    c.SetPasta(lPasta.path());
    c.SetNomeArquivo(QStringLiteral("r.rem"));
    // The list is still empty here, although folder and name are already valid.
    EXPECT_EQ(Mensagem([&] { c.GerarRemessa(); }),
              QStringLiteral("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"));
    TOtr_CobBanc_TiTulo t = TituloTeste("341");
    // Occurrence 8 cannot be sent. The message names the title by its numbers, so that it can be
    // found in a large batch.
    t.SetTipoOcorrencia(8);
    c.Titulos().Add(t);
    EXPECT_EQ(Mensagem([&] { c.GerarRemessa(); }),
              QStringLiteral("Ocorrência inválida em remessa - Nosso número: 12341234510912345678 / Seu número: PED-1"));
    // The refusal must not leave an empty or half-written remittance behind.
    EXPECT_FALSE(QFile::exists(lPasta.filePath(QStringLiteral("r.rem"))));
    c.Titulos().Clear();
    // A valid title takes the place of the refused one, so that only the missing file name can
    // fail.
    c.Titulos().Add(TituloTeste("341"));
    c.SetNomeArquivo(QString());
    EXPECT_EQ(Mensagem([&] { c.GerarRemessa(); }), QStringLiteral("Nome do Arquivo não preenchido!"));
    c.Titulos().Clear();
    TOtr_CobBanc_TiTulo lBB = TituloTeste("001");
    lBB.Cedente().SetCodigoCedente(QStringLiteral("1234567"));
    c.Titulos().Add(lBB);
    c.SetLayoutArquivo(CobBancLA_CNAB400);
    // The name is filled in again, so the refusal comes from bank and layout, and the check for a
    // missing file looks at a path that could have been written.
    c.SetNomeArquivo(QStringLiteral("r.rem"));
    EXPECT_EQ(Mensagem([&] { c.GerarRemessa(); }),
              QStringLiteral("Modelo de 400 Bytes não disponivel para o banco BANCO DO BRASIL!"));
    EXPECT_FALSE(QFile::exists(lPasta.filePath(QStringLiteral("r.rem"))));
}

TEST(TOtr_CobBanc_Controle, RetornoReconhecidoPelaPrimeiraLinha)
{
    QTemporaryDir lPasta;
    ASSERT_TRUE(lPasta.isValid());
    // An Itaú remittance read back as if it were a return: the first line decides the bank
    // and the layout; a remittance header is refused as no return.
    TOtr_CobBanc_Controle lRemessa;
    PrepararControle(lRemessa, CobBancLA_CNAB240);
    lRemessa.Titulos().Add(TituloTeste("341"));
    lRemessa.SetPasta(lPasta.path());
    lRemessa.SetNomeArquivo(QStringLiteral("r.rem"));
    // Also turns the name into a full path, which the reader below takes over.
    lRemessa.GerarRemessa();

    TOtr_CobBanc_Controle c;
    c.SetNomeArquivo(lRemessa.NomeArquivo());
    EXPECT_EQ(Mensagem([&] { c.LerRetorno(); }),
              lRemessa.NomeArquivo() + QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240"));

    const QString lRetorno = lPasta.filePath(QStringLiteral("itau.ret"));
    // Byte offsets start at 0 while the layout counts columns from 1: offset 142 is column 143,
    // where '2' marks a return. Each replacement is as long as the text it covers, so the records
    // stay at 240 bytes.
    QByteArray h(240, ' ');
    h.replace(0, 8, "34100000");
    h.replace(53, 4, "1234");
    h.replace(65, 5, "12345");
    h[142] = '2';
    QByteArray lote(240, ' ');
    lote.replace(0, 11, "34100011T01");
    lote.replace(183, 16, "0000004212032025");
    // The T record opens a title and the U record after it belongs to the same one, so the pair
    // reads back as a single title.
    QByteArray t(240, ' ');
    t.replace(0, 17, "3410001300001T 06");
    // Offset 40 is where the nosso número is read from for this bank; the eight digits come back
    // unchanged below.
    t.replace(40, 8, "12345678");
    t.replace(81, 15, "000000000015000");
    t.replace(105, 5, "PED-1");
    t[132] = '1';
    t.replace(198, 15, "000000000000000");
    t.replace(213, 2, "00");
    QByteArray u(240, '0');
    u.replace(0, 17, "3410001300002U 06");
    u.replace(137, 16, "1203202513032025");
    QByteArray lTrailerLote(240, ' ');
    lTrailerLote.replace(0, 8, "34100015");
    QByteArray lTrailer(240, ' ');
    lTrailer.replace(0, 8, "34199999");
    Gravar(lRetorno, h + "\r\n" + lote + "\r\n" + t + "\r\n" + u + "\r\n" + lTrailerLote + "\r\n" + lTrailer + "\r\n");
    c.SetNomeArquivo(lRetorno);
    ASSERT_TRUE(c.LerRetorno());
    EXPECT_EQ(c.TipoMovimento(), CobBancTm_Retorno);
    EXPECT_EQ(c.LayoutArquivo(), CobBancLA_CNAB240);
    // An ASSERT, because the next line takes item 0 and needs the list to hold it.
    ASSERT_EQ(c.Titulos().Count(), 1);
    EXPECT_EQ(c.Titulos().GetItem(0).NossoNumero(), QStringLiteral("12345678"));
    EXPECT_FALSE(c.AlteraNossoNum());

    // Two very short lines give a plain false without a message. The inputs after it have three
    // lines and get as far as a validation text.
    Gravar(lRetorno, "x\r\ny\r\n");
    EXPECT_FALSE(c.LerRetorno());
    // The length of 400 alone selects the CNAB400 wording; the blank header then fails as a
    // return.
    Gravar(lRetorno, QByteArray(400, ' ') + "\r\n" + QByteArray(400, ' ') + "\r\n" + QByteArray(400, ' '));
    EXPECT_EQ(Mensagem([&] { c.LerRetorno(); }),
              lRetorno + QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB400"));
    // A length of 100 fits neither layout, so the message names both.
    Gravar(lRetorno, QByteArray(100, ' ') + "\n" + QByteArray(100, ' ') + "\n" + QByteArray(100, ' '));
    EXPECT_EQ(Mensagem([&] { c.LerRetorno(); }),
              lRetorno + QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400"));
    // The header is a proper CNAB400 return, and only the bank code 999 at offset 76 is unknown,
    // so this failure comes after the layout has been accepted.
    QByteArray lOutroBanco(400, ' ');
    lOutroBanco.replace(0, 19, "02RETORNO01COBRANCA");
    lOutroBanco.replace(76, 3, "999");
    Gravar(lRetorno, lOutroBanco + "\r\n" + lOutroBanco + "\r\n" + lOutroBanco);
    EXPECT_EQ(Mensagem([&] { c.LerRetorno(); }), QStringLiteral("Biblioteca não compativel com esse banco!"));
    // A path that was never written: the missing file is reported with its full name.
    c.SetNomeArquivo(lPasta.filePath(QStringLiteral("nada.ret")));
    EXPECT_EQ(Mensagem([&] { c.LerRetorno(); }), QStringLiteral("O arquivo %1 não foi localizado").arg(c.NomeArquivo()));
}

}  // namespace
