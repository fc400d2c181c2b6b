// Return files are read in bounded memory: a 50 MB return stays well under a gigabyte, in the
// component and in the own layer, ANSI or UTF-8; a file past the readers' limit is refused
// before it is read.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include "TBoletoTeste.h"
#include "TTituloProprioTeste.h"
#include "Windows1252.h"
#include "boleto/cnab/TRetornoCnab.h"
#include "boleto/proprio/uT_InterfaceCobBancFactory.h"

namespace {

// ADe counts from 1. As many characters are replaced as are written, so the line keeps its length
// provided the text fits; past the end it would grow.
QString Campo(QString &ALinha, int ADe, const QString &ATexto) { return ALinha.replace(ADe - 1, ATexto.size(), ATexto); }

// Padding does not cut: a value with more digits than ATamanho would push the rest of the record
// along, so callers keep theirs within the width.
QString Numero(qint64 AValor, int ATamanho) { return QString::number(AValor).rightJustified(ATamanho, u'0'); }

// The component reading returns of the test bank, for the account the files below name.
std::unique_ptr<TDOZuBoleto> LeitorTeste(const QString &AArquivo)
{
    // The code 123456 is the one the header of Retorno400 carries at the end of 27-46, so the two
    // must change together.
    auto b = BoletoComBancoTeste();
    b->Cedente().SetAgencia(QStringLiteral("12340"));
    b->Cedente().SetConta(QStringLiteral("00005678"));
    b->Cedente().SetCodigoCedente(QStringLiteral("123456"));
    b->SetNomeArqRetorno(AArquivo);
    return b;
}

// A CNAB 400 return of the test bank (999), AUtf8 with an accented company name in UTF-8.
QByteArray Retorno400(int ATitulos, bool AUtf8)
{
    QString h(400, u' ');
    Campo(h, 1, QStringLiteral("02RETORNO01COBRANCA"));
    Campo(h, 27, QStringLiteral("00000000000000123456EMPRESA COMÉRCIO"));
    Campo(h, 77, QStringLiteral("999BANCO TESTE"));
    Campo(h, 95, QStringLiteral("201225"));
    Campo(h, 395, QStringLiteral("000001"));
    // The É takes two bytes in UTF-8 and one in Windows-1252. It is the only accented letter of
    // the file, so the header alone tells the two encodings apart; the details are plain ASCII in
    // both.
    QByteArray r = (AUtf8 ? h.toUtf8() : ToWindows1252(h)) + "\r\n";
    // Each line takes 402 bytes with its CR LF, and header and trailer add two lines: 125000
    // titles make 50,250,804 bytes, about 48 MB.
    r.reserve(qsizetype(ATitulos + 2) * 402);
    for (int i = 0; i < ATitulos; ++i) {
        QString d(400, u' ');
        Campo(d, 1, QStringLiteral("102112223330001810000009"));
        Campo(d, 26, QStringLiteral("12340000567890"));
        Campo(d, 38, QStringLiteral("SEU-") + Numero(i, 8));
        // The product needs 64 bits: for title 124999 it is 124,999,374,997. The remainder keeps
        // it within eight digits, and no two titles of the file get the same number.
        Campo(d, 71, Numero(1000003LL * i % 99999999LL, 8));
        Campo(d, 109, QStringLiteral("06191225DOC") + Numero(i, 7));
        Campo(d, 147, QStringLiteral("100126") + Numero(1000 + i * 37 % 100000, 13) + QStringLiteral("3411234"));
        Campo(d, 254, Numero(1000 + i * 37 % 100000, 13) + Numero(i % 150, 13));
        // The header is record 1, so title 0 is record 2 and the trailer ends on ATitulos + 2.
        Campo(d, 395, Numero(i + 2, 6));
        r += ToWindows1252(d) + "\r\n";
    }
    QString t(400, u' ');
    Campo(t, 1, QStringLiteral("9"));
    Campo(t, 395, Numero(ATitulos + 2, 6));
    return r + ToWindows1252(t) + "\r\n";
}

// A CNAB 240 return of the own layer's Itaú reader: a T and a U segment a title.
QByteArray Retorno240Itau(int ATitulos)
{
    // The own layer's writer makes a remittance of one title, and its header, lot header and
    // trailers are reused here, so the frame has the form that bank's layout gives it.
    TOtr_CobBanc_Controle c;
    c.SetNumeroArquivo(42);
    c.SetDataArquivo(EncodeDateTime(2025, 2, 11, 8, 30, 15, 0));
    c.Titulos().Add(TituloTeste("341"));
    c.SetLayoutArquivo(CobBancLA_CNAB240);
    QStringList lRemessa;
    T_InterfaceArquivoFactory::GetInterface(QStringLiteral("341"))->GerarRemessa(c, lRemessa);
    QString h = lRemessa.first();
    // Index 142 is position 143, and the lot's operation at 9-11 changes below: these two edits
    // turn the remittance's headers into a return's.
    h[142] = u'2';
    QString lote = lRemessa.at(1);
    lote.replace(8, 3, QStringLiteral("T01"));
    QByteArray r = ToWindows1252(h) + "\r\n" + ToWindows1252(lote) + "\r\n";
    r.reserve(qsizetype(ATitulos) * 2 * 242 + 2000);
    QString p;
    for (const QString &l : lRemessa)
        if (l.size() > 13 && l.at(13) == u'P')
            p = l;
    // Due date and amount move from 78-85 and 86-100 of the P segment to 74-81 and 82-96 of the T,
    // while the nosso número stays at 38-49. PED-0, PED-1 and so on tell the titles apart.
    for (int i = 0; i < ATitulos; ++i) {
        QString t(240, u' ');
        t.replace(0, 17, h.left(3) + QStringLiteral("0001300000T 06"));
        t.replace(37, 12, p.mid(37, 12));
        t.replace(73, 8, p.mid(77, 8));
        t.replace(81, 15, p.mid(85, 15));
        t.replace(105, 25, QStringLiteral("PED-%1").arg(i).leftJustified(25));
        t.replace(132, 16, QStringLiteral("1000011144477735"));
        t.replace(148, 30, QStringLiteral("CLIENTE DA SILVA"));
        t.replace(198, 17, QStringLiteral("00000000000025000"));
        // Filled with zeros and not blanks, so numeric fields not set below read as zero instead
        // of being refused as unreadable.
        QString u(240, u'0');
        u.replace(0, 17, h.left(3) + QStringLiteral("0001300000U 06"));
        u.replace(77, 15, p.mid(85, 15));
        u.replace(137, 16, QStringLiteral("1203202513032025"));
        r += ToWindows1252(t) + "\r\n" + ToWindows1252(u) + "\r\n";
    }
    // The last two lines are the trailers as written for one title; they are not recounted for
    // ATitulos.
    return r + ToWindows1252(lRemessa.at(lRemessa.size() - 2)) + "\r\n" + ToWindows1252(lRemessa.last()) + "\r\n";
}

// The file gives lines such as "VmRSS:   2048 kB", which comes back as 2,097,152 bytes. The result
// is -1 where the file or the entry does not exist, as on systems other than Linux.
qint64 ValorDeStatus(const char *ANome)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith(ANome))
            return l.mid(qstrlen(ANome)).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}

// How far the resident memory rose above where it stood while AOperacao ran.
qint64 PicoDeMemoria(const std::function<void()> &AOperacao)
{
    QFile z(QStringLiteral("/proc/self/clear_refs"));
    if (z.open(QIODevice::WriteOnly))
        z.write("5");  // the peak starts again from the current size
    // Closing flushes the buffered write, so the peak is reset before the starting size is taken.
    // If the file cannot be opened, the old peak stays and the result can only come out higher.
    z.close();
    const qint64 lAntes = ValorDeStatus("VmRSS:");
    AOperacao();
    return ValorDeStatus("VmHWM:") - lAntes;
}

constexpr qint64 kGiga = 1024LL * 1024 * 1024;

TEST(RetornoCnabMemoria, CinquentaMegasCabemEmMenosDeUmGiga)
{
    if (ValorDeStatus("VmHWM:") < 0)
        GTEST_SKIP() << "sem /proc/self/status";
    // The folder and the large files in it are removed when the test ends.
    QTemporaryDir lPasta;
    const struct {
        const char *nome;
        // The three files are built before anything is measured, so their bytes are already part
        // of the starting size and do not count as growth of the reading.
        QByteArray arquivo;
        std::function<int(const QString &)> ler;  // the titles read
    } kCasos[] = {
        {"componente_400_ansi", Retorno400(125000, false),
         [](const QString &AArquivo) {
             auto b = LeitorTeste(AArquivo);
             b->LerRetorno();
             return b->ListadeBoletos().Count();
         }},
        {"componente_400_utf8", Retorno400(125000, true),
         [](const QString &AArquivo) {
             auto b = LeitorTeste(AArquivo);
             b->LerRetorno();
             return b->ListadeBoletos().Count();
         }},
        {"proprio_240_itau", Retorno240Itau(104000),
         [](const QString &AArquivo) {
             TOtr_CobBanc_Controle c;
             c.SetNomeArquivo(AArquivo);
             c.LerRetorno();
             return c.Titulos().Count();
         }},
    };
    for (const auto &c : kCasos) {
        SCOPED_TRACE(c.nome);
        // Guards the test itself: with a smaller file the limit on memory would prove nothing.
        ASSERT_GT(c.arquivo.size(), 45 * 1024 * 1024);
        const QString lArquivo = lPasta.filePath(QString::fromLatin1(c.nome));
        {
            // The block closes the file, so its last bytes are on disk before the reader opens it.
            QFile f(lArquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.arquivo);
        }
        int lTitulos = 0;
        // The component is gone by the time the lambda returns, but the peak still records what it
        // held while reading.
        const qint64 lPico = PicoDeMemoria([&] { lTitulos = c.ler(lArquivo); });
        testing::Test::RecordProperty(c.nome, std::to_string(lPico / (1024 * 1024)) + " MB");
        // Low memory counts for nothing if the titles were not read; 100000 is below both the
        // 125000 and the 104000 the files hold.
        EXPECT_GE(lTitulos, 100000);
        EXPECT_LT(lPico, kGiga) << lPico / (1024 * 1024) << " MB";
    }
}

// Lines read a block at a time end where a whole file's would, a CR LF cut by a block included.
TEST(RetornoCnabMemoria, LinhasLidasEmBlocos)
{
    // With 262,143 letters before it, the CR is the last byte of a 256 KB block and the LF the
    // first of the next, and the pair must still count as one line end.
    const QByteArray lLonga(256 * 1024 - 1, 'x');
    // A final line break opens no extra line, yet an empty line before it is kept. In the ansi
    // case the byte C3 would begin a two-byte UTF-8 letter, which O cannot complete, so the text
    // has to be read as Windows-1252.
    const struct {
        const char *nome;
        QByteArray texto;
        QStringList linhas;
    } kCasos[] = {
        {"crlf", "A\r\nB\r\n", {"A", "B"}},
        {"lf_sem_quebra_final", "A\nB", {"A", "B"}},
        {"cr_sozinho", "A\rB\r", {"A", "B"}},
        {"linha_vazia_no_fim", "A\r\n\r\n", {"A", ""}},
        {"crlf_cortado_pelo_bloco", lLonga + "\r\nB", {QString::fromLatin1(lLonga), "B"}},
        {"cr_no_fim_do_bloco", lLonga + "\rB", {QString::fromLatin1(lLonga), "B"}},
        {"ansi", "S\xC3O", {QStringLiteral("SÃO")}},
        {"vazio", "", {}},
    };
    for (const auto &c : kCasos) {
        SCOPED_TRACE(c.nome);
        // QBuffer takes a pointer to a QByteArray it may change, and the table is const, hence the
        // copy.
        QByteArray lTexto = c.texto;
        QBuffer b(&lTexto);
        ASSERT_TRUE(b.open(QIODevice::ReadOnly));
        EXPECT_EQ(LinhasRetornoCnab(b), c.linhas);
    }
}

// Past the limit the file is refused, by size, before a byte of it is read.
TEST(RetornoCnabMemoria, ArquivoAlemDoLimiteRecusado)
{
    QTemporaryDir lPasta;
    const struct {
        const char *nome;
        // Just the header line, 402 or 242 bytes with its CR LF, so the file begins like a good
        // return and its size is what remains to refuse.
        QByteArray cabecalho;
        std::function<void(const QString &)> ler;
    } kCasos[] = {
        {"componente", Retorno400(0, false).left(402),
         [](const QString &AArquivo) {
             auto b = LeitorTeste(AArquivo);
             b->LerRetorno();
         }},
        {"proprio", Retorno240Itau(0).left(242),
         [](const QString &AArquivo) {
             TOtr_CobBanc_Controle c;
             c.SetNomeArquivo(AArquivo);
             c.LerRetorno();
         }},
    };
    for (const auto &c : kCasos) {
        SCOPED_TRACE(c.nome);
        const QString lArquivo = lPasta.filePath(QString::fromLatin1(c.nome));
        QFile f(lArquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.cabecalho);
        // One byte past 64 MB already shows as 65 in the message, since the size is rounded up to
        // whole megabytes.
        ASSERT_TRUE(f.resize(kMaiorArquivoRetornoCnab + 1));  // sparse: no disk written
        f.close();
        try {
            c.ler(lArquivo);
            ADD_FAILURE() << "leu";
        } catch (const Exception &E) {
            // Both readers must refuse with the same text, word for word.
            EXPECT_EQ(E.Message(), QStringLiteral("Arquivo de retorno com 65 MB: o limite é 64 MB. Peça ao banco "
                                                  "arquivos menores."));
        }
    }
}

}  // namespace
