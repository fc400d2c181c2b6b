/*
 * Collects the faults of a documentation tree as lines of text, so that a test only has to compare
 * lists. Problemas measures the README first, then takes each Markdown file, extracts its link
 * targets, drops the external ones and looks for the rest on disk. The parameterised test runs it
 * on small trees written to a temporary folder, with the exact faults expected. The last test runs
 * it on the real source folder and expects none.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <ostream>

// The README stays a newcomer's page (at most 25 KB and 400 lines, no line over 120 characters) and
// every relative link of the README, of docs/ and of the folders' READMEs reaches a file of the
// checkout: the rest of the documentation lives in docs/, one page per area.

namespace {

// The three limits are inclusive: a value equal to the limit passes, and only one above it is
// reported.
constexpr qint64 kReadmeBytes = 25 * 1024;
constexpr int kReadmeLinhas = 400;
constexpr int kLarguraLinha = 120;

// The Markdown files whose links are held: the README, docs/ and each folder's README.
QStringList ArquivosMarkdown(const QDir &pRaiz)
{
    QStringList r{pRaiz.absoluteFilePath(QStringLiteral("README.md"))};
    QDirIterator d(pRaiz.absoluteFilePath(QStringLiteral("docs")), {QStringLiteral("*.md")}, QDir::Files,
                   QDirIterator::Subdirectories);
    while (d.hasNext())
        r << d.next();
    // Only the folders directly under the root are looked at for a README, whereas docs/ is
    // searched at all depths.
    for (const QFileInfo &p : pRaiz.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString lLeiaMe = QDir(p.absoluteFilePath()).absoluteFilePath(QStringLiteral("README.md"));
        if (QFileInfo::exists(lLeiaMe))
            r << lLeiaMe;
    }
    return r;
}

// The targets of the links of one Markdown text ([text](target), ![alt](target), [name]: target),
// outside code blocks and code spans.
QStringList Destinos(const QString &pTexto)
{
    // Matching starts at "](", so links and images are both caught. The angle brackets and the
    // quoted title are left out of the capture: [a](<x.md> "T") gives x.md.
    static const QRegularExpression kEmLinha(QStringLiteral(R"(\]\(\s*<?([^)\s>]+)>?(?:\s+"[^"]*")?\s*\))"));
    static const QRegularExpression kReferencia(QStringLiteral(R"(^\s{0,3}\[[^\]]+\]:\s*<?(\S+?)>?(?:\s.*)?$)"));
    static const QRegularExpression kCodigo(QStringLiteral("`[^`]*`"));
    QStringList r;
    bool lEmBloco = false;
    for (QString l : pTexto.split(QLatin1Char('\n'))) {
        // Each fence line switches the state and is itself skipped. A fence that is not closed
        // hides the rest of the text.
        if (l.trimmed().startsWith(QLatin1String("```"))) {
            lEmBloco = !lEmBloco;
            continue;
        }
        if (lEmBloco || l.startsWith(QLatin1String("    ")))
            continue;
        // Code spans are cut out before matching, so a link written as an example between
        // backticks is not taken for a real one.
        l.remove(kCodigo);
        for (auto m = kEmLinha.globalMatch(l); m.hasNext();)
            r << m.next().captured(1);
        if (const auto m = kReferencia.match(l); m.hasMatch())
            r << m.captured(1);
    }
    return r;
}

// True for targets that are not looked up on disk: an anchor in the same page, or anything with a
// scheme such as "https:" or "mailto:".
bool Externo(const QString &pDestino)
{
    static const QRegularExpression kEsquema(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    return pDestino.startsWith(QLatin1Char('#')) || kEsquema.match(pDestino).hasMatch();
}

// Every fault of the documentation under pRaiz, one line each, naming the file.
QStringList Problemas(const QDir &pRaiz)
{
    QStringList r;
    QFile lReadme(pRaiz.absoluteFilePath(QStringLiteral("README.md")));
    if (!lReadme.open(QIODevice::ReadOnly))
        return {QStringLiteral("README.md: missing")};
    const QByteArray lBytes = lReadme.readAll();
    if (lBytes.size() > kReadmeBytes)
        r << QStringLiteral("README.md: %1 bytes, over %2").arg(lBytes.size()).arg(kReadmeBytes);
    QStringList lLinhas = QString::fromUtf8(lBytes).split(QLatin1Char('\n'));
    // A final line break makes split() return one empty piece too many. 401 lines of "x\n" give
    // 402 pieces, and dropping the last gives the real 401.
    if (!lLinhas.isEmpty() && lLinhas.last().isEmpty())
        lLinhas.removeLast();
    if (lLinhas.size() > kReadmeLinhas)
        r << QStringLiteral("README.md: %1 lines, over %2").arg(lLinhas.size()).arg(kReadmeLinhas);
    // toUcs4() counts code points, so an accented letter counts once whatever its size in bytes,
    // and so does a character that takes two UTF-16 units.
    for (int i = 0; i < lLinhas.size(); ++i)
        if (const qsizetype n = lLinhas.at(i).toUcs4().size(); n > kLarguraLinha)
            r << QStringLiteral("README.md:%1: %2 characters, over %3").arg(i + 1).arg(n).arg(kLarguraLinha);
    for (const QString &lArquivo : ArquivosMarkdown(pRaiz)) {
        QFile f(lArquivo);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        // Links are relative to the file that holds them: "../README.md" in docs/area.md leads to
        // the root.
        const QDir lPasta = QFileInfo(lArquivo).absoluteDir();
        for (QString d : Destinos(QString::fromUtf8(f.readAll()))) {
            if (Externo(d))
                continue;
            // The anchor is cut off and not checked: "docs/area.md#secao" only needs docs/area.md
            // to exist. A folder also counts as an existing target.
            d = d.section(QLatin1Char('#'), 0, 0);
            if (!QFileInfo::exists(lPasta.absoluteFilePath(d)))
                r << QStringLiteral("%1: link to %2, no such file").arg(pRaiz.relativeFilePath(lArquivo), d);
        }
    }
    return r;
}

// Creates the folders on the way to the file, since opening a file for writing does not create
// them, and replaces any earlier content.
void Escrever(const QString &pArquivo, const QString &pTexto)
{
    QDir().mkpath(QFileInfo(pArquivo).absolutePath());
    QFile f(pArquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(pTexto.toUtf8());
}

// One tree and the faults expected from it. The order of problemas matters: README limits first,
// then links file by file.
struct CasoDocumentacao {
    const char *nome;
    QString readme;
    QString pagina;  // docs/area.md
    QStringList problemas;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const CasoDocumentacao &pCaso, std::ostream *pSaida)
{
    *pSaida << pCaso.nome;
}

// Exactly at the width limit in characters but twice that in bytes, so a check that counted bytes
// would fail the case in order.
const QString kLinhaCheia = QString(kLarguraLinha, QChar(0x00E7));  // 120 characters, 240 bytes

// Each limit case breaks one limit only. In "grande_demais", 260 lines of 101 bytes make 26260
// bytes, over 25600, while the lines stay under 400 and 100 characters wide.
const CasoDocumentacao kCasos[] = {
    {"em_ordem",
     QStringLiteral("# Z\n\n") + kLinhaCheia + QStringLiteral("\n[area](docs/area.md) [site](https://x.org) [topo](#z)\n"
                                                        "`[x](nada.md)`\n```\n[y](nada.md)\n```\n"),
     QStringLiteral("![tela](img/a.png) [volta](../README.md#z)\n[ref]: area.md\n"),
     {}},
    {"linha_longa", QStringLiteral("# Z\n") + kLinhaCheia + QStringLiteral("x\n"), QString(),
     {QStringLiteral("README.md:2: 121 characters, over 120")}},
    {"linhas_demais", QStringLiteral("x\n").repeated(401), QString(), {QStringLiteral("README.md: 401 lines, over 400")}},
    {"grande_demais", QString(QStringLiteral("%1\n").arg(QString(100, QLatin1Char('x')))).repeated(260), QString(),
     {QStringLiteral("README.md: 26260 bytes, over 25600")}},
    {"links_quebrados", QStringLiteral("[a](docs/falta.md) [b](docs/area.md#secao)\n"),
     QStringLiteral("![c](img/falta.png)\n[d]: ../nada/\n"),
     {QStringLiteral("README.md: link to docs/falta.md, no such file"),
      QStringLiteral("docs/area.md: link to img/falta.png, no such file"),
      QStringLiteral("docs/area.md: link to ../nada/, no such file")}},
};

class Documentacao : public testing::TestWithParam<CasoDocumentacao> {};

TEST_P(Documentacao, ConfereTamanhoLarguraELinks)
{
    const CasoDocumentacao &c = GetParam();
    QTemporaryDir lPasta;
    const QDir lRaiz(lPasta.path());
    Escrever(lRaiz.absoluteFilePath(QStringLiteral("README.md")), c.readme);
    // The page is written even when its text is empty, so links to docs/area.md are valid in all
    // the cases.
    Escrever(lRaiz.absoluteFilePath(QStringLiteral("docs/area.md")), c.pagina);
    Escrever(lRaiz.absoluteFilePath(QStringLiteral("docs/img/a.png")), QStringLiteral("png"));
    EXPECT_EQ(Problemas(lRaiz), c.problemas) << Problemas(lRaiz).join(QLatin1Char('\n')).toStdString();
}

// The case name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, Documentacao, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(Documentacao, OReadmeEOsLinksDoCheckout)
{
    const QDir lRaiz(QStringLiteral(ZELNAR_SOURCE_DIR));
    // Both are required first because a missing docs/ would simply list no pages, and the test
    // could pass without checking them.
    ASSERT_TRUE(lRaiz.exists(QStringLiteral("README.md"))) << lRaiz.absolutePath().toStdString();
    ASSERT_TRUE(lRaiz.exists(QStringLiteral("docs")));
    const QStringList p = Problemas(lRaiz);
    EXPECT_TRUE(p.isEmpty()) << p.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
