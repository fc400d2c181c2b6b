// The shipped reference tables are the authorities' public lists converted into the
// program's own files (database/referencia/*.tsv). This test converts the lists
// again and compares: a changed list or a changed conversion shows as a difference;
// ZELNAR_UPDATE_GOLDEN=1 rewrites the files (read the diff before committing).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "TAbsReferencia.h"
#include "TPZ_String.h"
#include "Windows1252.h"

namespace {

QString Fonte(const char *pArquivo)
{
    return QStringLiteral(ZELNAR_SHARED_DIR "/data/reference/") + QLatin1String(pArquivo);
}

QString Embarcado(const char *pArquivo)
{
    return QStringLiteral(ZELNAR_TEST_DATA "/../../referencia/") + QLatin1String(pArquivo);
}

// A file that cannot be opened looks the same as an empty one. The conversions then produce only
// their heading line, which the comparison test refuses.
QByteArray Ler(const QString &pCaminho)
{
    QFile f(pCaminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The authorities' files: ";" between fields, quotes around a field with ";" or a
// line break, a doubled quote inside one; the first row names the fields.
std::vector<std::map<QString, QString>> LerCsv(const QString &pCaminho)
{
    const QString lTexto = QString::fromUtf8(Ler(pCaminho));
    std::vector<QStringList> lLinhas;
    QStringList lCampos;
    QString lCampo;
    // While this is set, ";" and line breaks are ordinary text, so a record may run over several
    // lines.
    bool lAspas = false;
    for (int i = 0; i < lTexto.size(); ++i) {
        const QChar c = lTexto[i];
        if (lAspas) {
            // Must be tested before the single quote, otherwise the first of the pair would close
            // the field. The text "a ""b""" in its quotes reads as a "b".
            if (c == u'"' && i + 1 < lTexto.size() && lTexto[i + 1] == u'"') {
                lCampo += c;
                ++i;
            } else if (c == u'"') {
                lAspas = false;
            } else {
                lCampo += c;
            }
        } else if (c == u'"') {
            lAspas = true;
        } else if (c == u';') {
            lCampos << lCampo;
            lCampo.clear();
        } else if (c == u'\n') {
            lCampos << lCampo;
            lCampo.clear();
            // A blank line gives a single empty field and is dropped; a line with only separators
            // gives several and is kept.
            if (!(lCampos.size() == 1 && lCampos[0].isEmpty()))
                lLinhas.push_back(lCampos);
            lCampos.clear();
        } else if (c != u'\r') {
            // Carriage returns outside quotes do not reach this line, so files with either kind of
            // line ending read the same.
            lCampo += c;
        }
    }
    // Picks up a last record that has no line break after it.
    if (!lCampo.isEmpty() || !lCampos.isEmpty()) {
        lCampos << lCampo;
        lLinhas.push_back(lCampos);
    }
    std::vector<std::map<QString, QString>> r;
    // Starts after the heading row. With an empty file the loop does not run, so lLinhas[0] is not
    // touched.
    for (size_t i = 1; i < lLinhas.size(); ++i) {
        std::map<QString, QString> m;
        // A short row gets empty texts for its missing fields, so at() in the conversions throws
        // only when the heading itself lacks the name.
        for (int j = 0; j < lLinhas[0].size(); ++j)
            m[lLinhas[0][j]] = j < lLinhas[i].size() ? lLinhas[i][j] : QString();
        r.push_back(m);
    }
    return r;
}

// The database keeps Windows-1252: a letter outside it (the Guarani "ẽ" of one NCM)
// loses its accent rather than become a question mark.
QString Em1252(const QString &pTexto)
{
    QString r;
    for (const QChar c : pTexto) {
        if (IsWindows1252(QString(c))) {
            r += c;
            continue;
        }
        // Decomposition splits "ẽ" into "e" and a combining tilde; the letter is kept and the mark
        // dropped. Letters that Windows-1252 has, such as "ç", were taken whole above and keep
        // their accent. A character with no usable base disappears.
        for (const QChar b : QString(c).normalized(QString::NormalizationForm_D))
            if (IsWindows1252(QString(b)) && b.category() != QChar::Mark_NonSpacing)
                r += b;
    }
    return r;
}

// One line of a shipped file. The sources break long descriptions where a page
// ended: every run of blanks and line breaks becomes one blank.
QByteArray Linha(const QStringList &pCampos)
{
    QStringList l;
    // simplified() also turns tabs inside a field into blanks, so a tab in the file always
    // separates columns and a line break always ends a row.
    for (const QString &c : pCampos)
        l << Em1252(c.simplified());
    return l.join(QLatin1Char('\t')).toUtf8() + '\n';
}

QString Decimal(double v)
{
    // Four decimals with a point whatever the locale, so the file comes out the same on each
    // machine: 60 becomes 60.0000.
    return QString::number(v, 'f', 4);
}

QByteArray Ncm()
{
    std::map<QString, QString> lDescricao;  // one row per code: the plain one, else its first exception
    for (const auto &r : LerCsv(Fonte("ncm.csv"))) {
        const QString c = r.at(QStringLiteral("codigo"));
        // The first row of a code is taken, and a row without an exception replaces it wherever it
        // stands. With exceptions 01 and 02 followed by a plain row, the plain one wins; with 01
        // and 02 alone, 01 stays. The map also puts the codes in order.
        if (!lDescricao.count(c) || r.at(QStringLiteral("excecao")).isEmpty())
            lDescricao[c] = r.at(QStringLiteral("descricao"));
    }
    QByteArray s = Linha({QStringLiteral("CLASSIFICACAO"), QStringLiteral("DESCRICAO")});
    for (const auto &[c, d] : lDescricao)
        s += Linha({c, d});
    return s;
}

QByteArray Cest()
{
    QByteArray s = Linha({QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO")});
    for (const auto &r : LerCsv(Fonte("cest.csv")))
        s += Linha({r.at(QStringLiteral("codigo")), r.at(QStringLiteral("descricao"))});
    return s;
}

// A CEST lists NCMs and NCM headings (4 to 7 digits): it covers every NCM that
// starts with one of them.
QByteArray NcmCest()
{
    std::vector<QString> lNcms;
    for (const auto &r : LerCsv(Fonte("ncm.csv")))
        lNcms.push_back(r.at(QStringLiteral("codigo")));
    // The search below needs the codes sorted, and one code can have several rows because of its
    // exceptions, so repeats are removed too.
    std::sort(lNcms.begin(), lNcms.end());
    lNcms.erase(std::unique(lNcms.begin(), lNcms.end()), lNcms.end());
    QByteArray s = Linha({QStringLiteral("FK_CLASSIFICACAO"), QStringLiteral("FK_CEST")});
    for (const auto &r : LerCsv(Fonte("cest.csv"))) {
        // A set, because the headings of one CEST can overlap: an NCM under both 8708 and 870810
        // must give one line, not two.
        std::set<QString> lCobertos;
        for (const QString &p : r.at(QStringLiteral("ncms")).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString lPrefixo = p.trimmed();
            // An empty heading is the start of any code and would tie this CEST to the whole NCM
            // list.
            if (lPrefixo.isEmpty())
                continue;
            // In sorted order the codes with the same beginning stand together. For 8708 the
            // search lands on the first code not below it and walks on until one no longer starts
            // with 8708. A heading without any NCM adds nothing.
            for (auto i = std::lower_bound(lNcms.begin(), lNcms.end(), lPrefixo);
                 i != lNcms.end() && i->startsWith(lPrefixo); ++i)
                lCobertos.insert(*i);
        }
        for (const QString &n : lCobertos)
            s += Linha({n, r.at(QStringLiteral("codigo"))});
    }
    return s;
}

QByteArray Cfop()
{
    QByteArray s = Linha({QStringLiteral("CFOP"), QStringLiteral("NATUREZA_OPERACAO"), QStringLiteral("OBSERVACAO")});
    for (const auto &r : LerCsv(Fonte("cfop.csv")))
        s += Linha({r.at(QStringLiteral("codigo")), r.at(QStringLiteral("descricao_curta")).toUpper(),
                    r.at(QStringLiteral("descricao"))});
    return s;
}

// The program's ICMS situation is the goods-origin digit (0 to 8) followed by the CST.
QByteArray SituacaoTrib()
{
    QByteArray s = Linha({QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO")});
    const auto lCsts = LerCsv(Fonte("cst.csv"));
    // The origin is the outer loop, so the file is grouped by it. Origin 1 with CST 40 gives 140,
    // and each ICMS row appears nine times. Rows for other taxes are left out.
    for (int lOrigem = 0; lOrigem <= 8; ++lOrigem)
        for (const auto &r : lCsts)
            if (r.at(QStringLiteral("tributo")) == QLatin1String("ICMS"))
                s += Linha({QString::number(lOrigem) + r.at(QStringLiteral("codigo")), r.at(QStringLiteral("descricao"))});
    return s;
}

QByteArray Nbs()
{
    QByteArray s = Linha({QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO")});
    for (const auto &r : LerCsv(Fonte("nbs.csv")))
        s += Linha({r.at(QStringLiteral("codigo")), r.at(QStringLiteral("descricao"))});
    return s;
}

QByteArray CClassTrib()
{
    // The texts must match the source letter for letter, accents included; the number is what goes
    // into TIPO_ALIQUOTA.
    static const std::map<QString, int> kTipos = {{QStringLiteral("Padrão"), 0}, {QStringLiteral("Uniforme Setorial"), 1},
                                                  {QStringLiteral("Uniforme Nacional"), 2}, {QStringLiteral("Fixa"), 3},
                                                  {QStringLiteral("Sem Alíquota"), 4}};
    static const QRegularExpression kArtigo(QStringLiteral("#art(\\d+)"));
    QByteArray s = Linha({QStringLiteral("CST"), QStringLiteral("CST_DESCRICAO"), QStringLiteral("CST_DESCRICAO_SIMPLES"),
                          QStringLiteral("CCLASSTRIB"), QStringLiteral("CCLASSTRIB_DESCRICAO"),
                          QStringLiteral("CCLASSTRIB_BASEJURIDICA"), QStringLiteral("IBS_RED_N_ALIQUOTA"),
                          QStringLiteral("CBS_RED_N_ALIQUOTA"), QStringLiteral("LC214"), QStringLiteral("TIPO_ALIQUOTA"),
                          QStringLiteral("DATA_INI"), QStringLiteral("DATA_FIM"), QStringLiteral("UPDATE_AT")});
    // Text that is not valid JSON gives an empty array and so a file with only its heading, which
    // the test below refuses.
    const QJsonArray lCsts = QJsonDocument::fromJson(Ler(Fonte("cclasstrib.json"))).array();
    // Goes through a variant because a JSON number asked directly for its string gives an empty
    // one. Null and absent values become empty text.
    const auto lTexto = [](const QJsonValue &v) { return v.isNull() || v.isUndefined() ? QString() : v.toVariant().toString(); };
    for (const QJsonValue &lCst : lCsts) {
        const QJsonObject c = lCst.toObject();
        for (const QJsonValue &lClasse : c.value(QStringLiteral("classificacoesTributarias")).toArray()) {
            const QJsonObject k = lClasse.toObject();
            const QString lLink = lTexto(k.value(QStringLiteral("Link")));
            // The LC214 text has two optional parts. A link with #art143 and annex 4 give "Art.
            // 143, Anexo 4"; the comma appears only when both are there, and with neither the
            // column stays empty.
            QString lArtigo;
            if (const auto m = kArtigo.match(lLink); m.hasMatch())
                lArtigo = QStringLiteral("Art. ") + m.captured(1);
            if (const QString lAnexo = lTexto(k.value(QStringLiteral("Anexo"))); !lAnexo.isEmpty())
                lArtigo += (lArtigo.isEmpty() ? QString() : QStringLiteral(", ")) + QStringLiteral("Anexo ") + lAnexo;
            const QString lTipo = k.value(QStringLiteral("TipoAliquota")).toString();
            // An unknown type fails the test and shows its text, but the line is still written
            // with 0, so one run reports them all.
            EXPECT_TRUE(kTipos.count(lTipo)) << lTipo.toStdString();
            // The thirteen values follow the order of the heading above, and nothing but position
            // ties them together. The source has a single CST description, which fills both
            // description columns. The cuts at 10 and 19 characters keep the date, or the date and
            // time to the second, of an ISO value.
            s += Linha({c.value(QStringLiteral("CST")).toString(), c.value(QStringLiteral("DescricaoCST")).toString(),
                        c.value(QStringLiteral("DescricaoCST")).toString(), k.value(QStringLiteral("cClassTrib")).toString(),
                        k.value(QStringLiteral("DescricaoClassTrib")).toString(), lLink,
                        Decimal(k.value(QStringLiteral("pRedIBS")).toDouble()),
                        Decimal(k.value(QStringLiteral("pRedCBS")).toDouble()), lArtigo,
                        QString::number(kTipos.count(lTipo) ? kTipos.at(lTipo) : 0),
                        lTexto(k.value(QStringLiteral("InicioVigencia"))).left(10),
                        lTexto(k.value(QStringLiteral("FimVigencia"))).left(10),
                        lTexto(k.value(QStringLiteral("Publicacao"))).left(19)});
        }
    }
    return s;
}

// Names as the program writes a city it gets from the postal service, without accents and in
// upper case, so that a city text finds its municipality by name.
QByteArray Municipios()
{
    QByteArray s = Linha({QStringLiteral("CODIGO_MUNICIPIO"), QStringLiteral("MUNICIPIO"), QStringLiteral("UF"),
                          QStringLiteral("SIGLA_UF")});
    // UF and SIGLA_UF both take the letters of the state, as the list has one field for the two
    // columns.
    for (const auto &r : LerCsv(Fonte("municipios.csv")))
        s += Linha({r.at(QStringLiteral("codigo_ibge")), TPZ_String::SemAcento(r.at(QStringLiteral("nome"))).toUpper(),
                    r.at(QStringLiteral("uf")),
                    r.at(QStringLiteral("uf"))});
    return s;
}

// The central bank's table gives codes; the names are the project's, in Portuguese
// and upper case as the countries are written on fiscal documents.
QByteArray Paises()
{
    std::map<QString, QString> lNomes;
    // mid(1) skips the heading, and a line without exactly two fields, such as the empty one after
    // the last line break, is passed over.
    for (const QByteArray &l : Ler(QStringLiteral(ZELNAR_TEST_DATA "/referencia/nomes_paises.tsv")).split('\n').mid(1))
        if (const QStringList c = QString::fromUtf8(l).split(QLatin1Char('\t')); c.size() == 2)
            lNomes[c[0]] = c[1];
    QByteArray s = Linha({QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO")});
    for (const auto &r : LerCsv(Fonte("paises.csv"))) {
        const QString lIso = r.at(QStringLiteral("iso2"));
        // Must come before lNomes[lIso], which adds an empty entry for a country it does not find
        // and would make this check pass.
        EXPECT_TRUE(lNomes.count(lIso)) << "país sem nome: " << lIso.toStdString();
        // Going through a number drops leading zeros: 0132 is written as 132.
        s += Linha({QString::number(r.at(QStringLiteral("codigo_bacen")).toInt()), lNomes[lIso]});
    }
    return s;
}

QByteArray Bancos()
{
    QByteArray s = Linha({QStringLiteral("ID"), QStringLiteral("DESCRICAO")});
    QSet<int> lVistos;
    for (const auto &r : LerCsv(Fonte("bancos.csv"))) {
        // An empty or non-numeric code becomes 0 and is skipped below, so institutions without a
        // code stay out. 001 becomes 1.
        const int lCodigo = r.at(QStringLiteral("codigo_compe")).toInt();
        // Repeats are compared as numbers, after the zeros are gone, and the first row of a code
        // wins.
        if (lCodigo <= 0 || lVistos.contains(lCodigo))
            continue;
        lVistos.insert(lCodigo);
        s += Linha({QString::number(lCodigo), r.at(QStringLiteral("nome"))});
    }
    return s;
}

// Pairs the name of a shipped file with the function that builds its whole content.
struct TConversao {
    const char *Arquivo;
    std::function<QByteArray()> Gerar;
};

// Feeds both tests below. A new shipped file needs a line here and an entry in
// TAbsReferencia::Tabelas(), or the last test fails.
const TConversao kConversoes[] = {
    {"ncm.tsv", Ncm},          {"cest.tsv", Cest},     {"ncm_cest.tsv", NcmCest},
    {"cfop.tsv", Cfop},        {"situacao_trib.tsv", SituacaoTrib},
    {"nbs.tsv", Nbs},          {"cclasstrib.tsv", CClassTrib},
    {"municipios.tsv", Municipios}, {"paises.tsv", Paises}, {"bancos.tsv", Bancos},
};

class ReferenciaFonte : public testing::TestWithParam<TConversao> {};

TEST_P(ReferenciaFonte, ArquivoEmbarcadoIgualAFonteConvertida)
{
    // Stops with a clear message when the source folder is absent, instead of reporting each file
    // as different.
    ASSERT_TRUE(QFile::exists(Fonte("README.md"))) << "fonte ausente: " << Fonte("README.md").toStdString();
    const QByteArray lGerado = GetParam().Gerar();
    // The heading accounts for one line break, so more than one means at least one row. It must
    // stay ahead of the rewrite, or an unreadable list would replace a shipped file with a bare
    // heading.
    ASSERT_GT(lGerado.count('\n'), 1);
    // Every text goes into a Windows-1252 database unchanged.
    EXPECT_TRUE(IsWindows1252(QString::fromUtf8(lGerado)));
    const QString lCaminho = Embarcado(GetParam().Arquivo);
    // Ends as skipped rather than passed, so a run that rewrites cannot be taken for one that
    // compared. A second run without the variable does the comparison.
    if (qEnvironmentVariable("ZELNAR_UPDATE_GOLDEN") == QLatin1String("1")) {
        QFile f(lCaminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(lGerado);
        GTEST_SKIP() << "reescrito: " << lCaminho.toStdString();
    }
    // Compared inside EXPECT_TRUE, so a difference prints the path and not two whole files. The
    // loop after it checks nothing for a file that no table names; the last test covers that case.
    EXPECT_TRUE(Ler(lCaminho) == lGerado) << "difere da fonte: " << lCaminho.toStdString();
    // The program carries the file as it is in the repository.
    for (const auto &t : TAbsReferencia::Tabelas())
        if (QLatin1String(t.Arquivo) == QLatin1String(GetParam().Arquivo))
            EXPECT_TRUE(TAbsReferencia::Dados(t) == lGerado);
}

// Test names cannot contain a dot, so ncm_cest.tsv becomes ncm_cest.
INSTANTIATE_TEST_SUITE_P(Tabelas, ReferenciaFonte, testing::ValuesIn(kConversoes), [](const auto &info) {
    return QString::fromLatin1(info.param.Arquivo).section(QLatin1Char('.'), 0, 0).toStdString();
});

// Every shipped file is a table the program fills.
TEST(ReferenciaFonte, CadaArquivoEUmaTabela)
{
    QSet<QString> lConvertidos;
    for (const auto &c : kConversoes)
        lConvertidos.insert(QLatin1String(c.Arquivo));
    QSet<QString> lTabelas;
    for (const auto &t : TAbsReferencia::Tabelas())
        lTabelas.insert(QLatin1String(t.Arquivo));
    // Equal sets catch both mistakes: a converted file that no table uses and a table whose file
    // has no conversion.
    EXPECT_EQ(lConvertidos, lTabelas);
}

}  // namespace
