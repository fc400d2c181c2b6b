/*
 * Exercises the settings that decide where documents are stored. GetPath starts from a base
 * folder, appends the enabled parts (CNPJ, IE, model, date, literal) and creates the result on
 * disk, so the tests work in temporary folders and look at the folders as well as at the returned
 * text. Parts that would lead out of the base must be refused before anything is created. The
 * remaining tests cover defaults with and without an owner, the order of the parts, download
 * folders, and the trip through an INI file or Assign.
 */
#include <gtest/gtest.h>

#include "DOZuDFeArquivosConf.h"
#include "DOZuDFeConfiguracoes.h"
#include "DOZuDFeSSL.h"
#include "EDOZuDFeException.h"
#include "TIniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Owner that supplies the two things the path code asks of it: the SSL facade, here without a
// certificate, and a model name. NFCe differs from the NFe passed explicitly elsewhere, so a test
// can tell which source was used.
class DonoTeste : public TDOZuDFeDono {
public:
    TDFeSSL *SSL() override { return &FSSL; }
    QString GetNomeModeloDFe() override { return FModelo; }
    TDFeSSL FSSL;
    QString FModelo = QStringLiteral("NFCe");
};

// A fixed date keeps the expected year, month and day folders independent of the day the tests
// run.
const TDateTime k5Marco2024 = EncodeDate(2024, 3, 5);

struct CasoPasta {
    const char *nome;
    bool cnpj, ie, modelo, ano, mes, dia, literal;
    // The order here differs from the parameters of GetPath, which takes the literal first and the
    // model last, after the date.
    const char *argCNPJ, *argIE, *argModelo, *argLiteral;
    const char *esperado;  // below the base folder
};
// A CNPJ keeps its letters and digits, in upper case, so ../../etc shrinks to the plain name ETC.
// An IE keeps digits alone, and ISENTO leaves no part at all. The month is written as 202403 on
// its own but as 2024/03 below a year folder, and asking for the day brings the month with it,
// giving 202403/05.
const CasoPasta kPastas[] = {
    {"nenhuma_opcao", false, false, false, false, false, false, false, "1", "2", "NFe", "Lit", ""},
    {"cnpj_pontuado", true, false, false, false, false, false, false, "12.345.678/0001-95", "", "", "",
     "12345678000195"},
    {"cnpj_alfanumerico_minusculo", true, false, false, false, false, false, false, "12.abc.345/01de-35", "", "", "",
     "12ABC34501DE35"},
    {"cnpj_vazio_sem_certificado", true, false, false, false, false, false, false, "", "", "", "", ""},
    {"cnpj_nao_sobe_de_pasta", true, false, false, false, false, false, false, "../../etc", "", "", "", "ETC"},
    {"cnpj_absoluto_fica_dentro", true, false, false, false, false, false, false, "/etc/passwd", "", "", "",
     "ETCPASSWD"},
    {"ie_so_digitos", false, true, false, false, false, false, false, "", "110.042.490/114", "", "", "110042490114"},
    {"ie_nao_sobe_de_pasta", false, true, false, false, false, false, false, "", "../1/..\\2", "", "", "12"},
    {"ie_sem_digitos", false, true, false, false, false, false, false, "", "ISENTO", "", "", ""},
    {"modelo", false, false, true, false, false, false, false, "", "", "NFe", "", "NFe"},
    {"ano", false, false, false, true, false, false, false, "", "", "", "", "2024"},
    {"mes_sem_ano", false, false, false, false, true, false, false, "", "", "", "", "202403"},
    {"ano_e_mes", false, false, false, true, true, false, false, "", "", "", "", "2024/03"},
    {"ano_mes_dia", false, false, false, true, true, true, false, "", "", "", "", "2024/03/05"},
    {"dia_liga_o_mes", false, false, false, false, false, true, false, "", "", "", "", "202403/05"},
    {"literal", false, false, false, false, false, false, true, "", "", "", "Inu", "Inu"},
    {"literal_vazio", false, false, false, false, false, false, true, "", "", "", "", ""},
    {"todas_na_ordem", true, true, true, true, true, false, true, "12345678000195", "110042490114", "NFe", "Inu",
     "12345678000195/110042490114/NFe/2024/03/Inu"},
};

// Without this the test framework would print a failing case as the raw bytes of the struct.
void PrintTo(const CasoPasta &c, std::ostream *os) { *os << c.nome; }

class PastaDoDocumento : public testing::TestWithParam<CasoPasta> {};

TEST_P(PastaDoDocumento, MontaECriaDentroDaBase)
{
    const auto &c = GetParam();
    QTemporaryDir dir;
    // The folder does not exist yet, so finding it afterwards shows that GetPath created it.
    const QString base = dir.filePath("Docs");
    auto C = TConfiguracoes::Create(nullptr);
    auto &A = C->Arquivos();
    A.SetPathSalvar(base);
    A.SetSepararPorCNPJ(c.cnpj);
    A.SetSepararPorIE(c.ie);
    A.SetSepararPorModelo(c.modelo);
    A.SetSepararPorAno(c.ano);
    A.SetSepararPorMes(c.mes);
    // The day must be set after the month: switching the month off also clears the day, so in the
    // reverse order the row dia_liga_o_mes would lose its day folder. Setting the day to false
    // here leaves the month as it was.
    A.SetSepararPorDia(c.dia);
    A.SetAdicionarLiteral(c.literal);

    // An empty first argument selects the folder given to SetPathSalvar.
    const QString r = A.GetPath(QString(), QString::fromLatin1(c.argLiteral), QString::fromLatin1(c.argCNPJ),
                                QString::fromLatin1(c.argIE), k5Marco2024, QString::fromLatin1(c.argModelo));
    // When no part is added the result is the base with its trailing slash, which is why the slash
    // is expected in front of an empty text too.
    EXPECT_EQ(r, base + QLatin1Char('/') + QString::fromLatin1(c.esperado));
    EXPECT_TRUE(QFileInfo(r).isDir());
    EXPECT_TRUE(QDir::cleanPath(r).startsWith(base));
}

INSTANTIATE_TEST_SUITE_P(Regras, PastaDoDocumento, testing::ValuesIn(kPastas),
                         [](const auto &info) { return std::string(info.param.nome); });

struct CasoHostil {
    const char *nome, *literal, *modelo;
};
// Unlike the CNPJ and the IE, the literal and the model are not reduced to harmless characters: a
// value that is a dot name, an absolute path or a path with parent steps makes the call fail. Each
// row spoils just one of the two.
const CasoHostil kHostis[] = {
    {"literal_pai", "..", ""},          {"literal_sobe", "../fora", ""}, {"literal_absoluto", "/tmp/fora", ""},
    {"literal_barra_invertida", "a\\..\\..\\fora", ""}, {"literal_ponto", ".", ""},
    {"modelo_sobe", "", "../../fora"},  {"modelo_absoluto", "", "/fora"},
};
void PrintTo(const CasoHostil &c, std::ostream *os) { *os << c.nome; }

class PartesHostis : public testing::TestWithParam<CasoHostil> {};

TEST_P(PartesHostis, SaoRecusadasSemCriarNada)
{
    QTemporaryDir dir;
    // Deep enough that even a broken check cannot reach outside the temporary folder.
    const QString base = dir.filePath("a/b/c/Docs");
    auto C = TConfiguracoes::Create(nullptr);
    auto &A = C->Arquivos();
    A.SetPathSalvar(base);
    // Both parts are switched on so that the same body serves the literal rows and the model rows.
    A.SetAdicionarLiteral(true);
    A.SetSepararPorModelo(true);
    // Rows about the literal have an empty model, which is replaced by an ordinary one so that the
    // exception can only come from the literal.
    EXPECT_THROW(A.GetPath(QString(), QString::fromLatin1(GetParam().literal), QString(), QString(), k5Marco2024,
                           QString::fromLatin1(GetParam().modelo).isEmpty() ? QStringLiteral("NFe")
                                                                            : QString::fromLatin1(GetParam().modelo)),
                 EDOZuDFeException);
    // Not even the first level of the base may exist, so the refusal has to come before any folder
    // is made.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Caminhos, PartesHostis, testing::ValuesIn(kHostis),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(ArquivosConf, PadroesAoLadoDoPrograma)
{
    DonoTeste Dono;
    auto C = TConfiguracoes::Create(&Dono);
    auto &A = C->Arquivos();
    const QString app = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    // The defaults next to the program depend on having an owner; the instance without one,
    // further down, starts with empty paths.
    EXPECT_EQ(A.PathSalvar(), app + QStringLiteral("Docs/"));
    EXPECT_EQ(A.PathSchemas(), app + QStringLiteral("Schemas/"));
    EXPECT_EQ(A.IniServicos(), app + QStringLiteral("DOZuServicos.ini"));
    EXPECT_TRUE(A.Salvar());
    // The order of the parts is empty until a path is first requested.
    EXPECT_EQ(A.OrdenacaoPath().Count(), 0);

    // A folder is stored trimmed and with a closing slash.
    A.SetPathSalvar(QStringLiteral("  /dados/docs  "));
    EXPECT_EQ(A.PathSalvar(), QStringLiteral("/dados/docs/"));

    auto SemDono = TConfiguracoes::Create(nullptr);
    EXPECT_TRUE(SemDono->Arquivos().PathSalvar().isEmpty());
    EXPECT_TRUE(SemDono->Arquivos().IniServicos().isEmpty());
}

TEST(ArquivosConf, SemPastaBaseNadaECriadoNaPastaCorrente)
{
    auto C = TConfiguracoes::Create(nullptr);
    C->Arquivos().SetSepararPorCNPJ(true);
    // Without a base the CNPJ would become a relative path and land in whatever folder is current,
    // so the call raises instead.
    EXPECT_THROW(C->Arquivos().GetPath(QString(), QString(), QStringLiteral("12345678000195")), EDOZuDFeException);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("12345678000195")));
    // With nothing to add there is nothing to create either.
    auto D = TConfiguracoes::Create(nullptr);
    EXPECT_EQ(D->Arquivos().GetPath(QString(), QString()), QString());
}

TEST(ArquivosConf, DiaEMesAndamJuntos)
{
    auto C = TConfiguracoes::Create(nullptr);
    auto &A = C->Arquivos();
    A.SetSepararPorDia(true);
    // A day folder has no meaning without its month, so the two settings pull each other: day on
    // turns month on, and month off turns day off.
    EXPECT_TRUE(A.SepararPorMes());
    A.SetSepararPorMes(false);
    EXPECT_FALSE(A.SepararPorDia());
}

TEST(ArquivosConf, OrdemFicaFixadaNaPrimeiraChamada)
{
    QTemporaryDir dir;
    auto C = TConfiguracoes::Create(nullptr);
    auto &A = C->Arquivos();
    A.SetPathSalvar(dir.path());
    A.SetSepararPorMes(true);
    // This first call fills the empty order from the options enabled at that moment, which is just
    // the date.
    EXPECT_EQ(A.GetPath(QString(), QString(), QStringLiteral("12345678000195"), QString(), k5Marco2024),
              dir.path() + QStringLiteral("/202403"));
    // Enabling another part now has no effect on the path, because the order is no longer empty.
    // Clear it to have it built again.
    A.SetSepararPorCNPJ(true);
    EXPECT_EQ(A.GetPath(QString(), QString(), QStringLiteral("12345678000195"), QString(), k5Marco2024),
              dir.path() + QStringLiteral("/202403"));

    // An order set by hand is followed as it stands.
    A.OrdenacaoPath().Clear();
    A.OrdenacaoPath().Add().SetItem(opData);
    // An opNenhum entry adds nothing to the path. The date comes before the CNPJ here, the reverse
    // of the order built from the options.
    A.OrdenacaoPath().Add().SetItem(opNenhum);
    A.OrdenacaoPath().Add().SetItem(opCNPJ);
    EXPECT_EQ(A.GetPath(QString(), QString(), QStringLiteral("12345678000195"), QString(), k5Marco2024),
              dir.path() + QStringLiteral("/202403/12345678000195"));
}

TEST(ArquivosConf, ModeloLiteralEDonoDoComponente)
{
    QTemporaryDir dir;
    DonoTeste Dono;
    auto C = TConfiguracoes::Create(&Dono);
    auto &A = C->Arquivos();
    A.SetPathSalvar(dir.path());
    A.SetSepararPorModelo(true);
    A.SetSepararPorCNPJ(true);
    A.SetAdicionarLiteral(true);
    // No CNPJ and no certificate: the part is left out; the model comes from the owner.
    EXPECT_EQ(A.GetPath(QString(), QStringLiteral("Inu")), dir.path() + QStringLiteral("/NFCe/Inu"));
    // A base already ending in the literal does not get it twice.
    const QString down = dir.filePath("x/Down");
    // The literal is compared with the end of the path built so far, not with the base. Here 1 and
    // NFCe have been added after x/Down, so Down is appended again; with the literal as sole part,
    // below, it is not.
    EXPECT_EQ(A.GetPath(down, QStringLiteral("Down"), QStringLiteral("1")), down + QStringLiteral("/1/NFCe/Down"));
    // The earlier calls have already fixed the order, so it must be emptied before another can be
    // given.
    A.OrdenacaoPath().Clear();
    A.OrdenacaoPath().Add().SetItem(opLiteral);
    EXPECT_EQ(A.GetPath(down, QStringLiteral("Down")), down);

    // Without an owner an empty model is still a (empty) part.
    auto SemDono = TConfiguracoes::Create(nullptr);
    SemDono->Arquivos().SetPathSalvar(dir.path());
    SemDono->Arquivos().SetSepararPorModelo(true);
    // The empty model still adds its separator, hence the closing slash.
    EXPECT_EQ(SemDono->Arquivos().GetPath(QString(), QString()), dir.path() + QLatin1Char('/'));
}

TEST(ArquivosConf, PastasDeDownload)
{
    QTemporaryDir dir;
    auto C = TConfiguracoes::Create(nullptr);
    auto &A = C->Arquivos();
    A.SetPathSalvar(dir.path());
    A.SetAdicionarLiteral(true);
    A.DownloadDFe().SetSepararPorNome(true);
    // The name keeps plain ASCII letters: accented letters are dropped rather than converted, and
    // spaces, dots and slashes go too, so the parent step inside the name disappears. Down is the
    // literal added at the end.
    EXPECT_EQ(A.GetPathDownload(QStringLiteral("Açougue ../Zé Ltda")), dir.path() + QStringLiteral("/AougueZLtda/Down"));
    // No download folder was set, so the save folder stands in for it.
    EXPECT_EQ(A.DownloadDFe().PathDownload(), dir.path() + QLatin1Char('/'));
    // Events go below Evento and a folder for their type, without the Down literal.
    EXPECT_EQ(A.GetPathDownloadEvento(teCCe, QStringLiteral("Loja")),
              dir.path() + QStringLiteral("/Loja/Evento/CCe"));
    EXPECT_TRUE(QFileInfo(dir.path() + QStringLiteral("/Loja/Evento/CCe")).isDir());
}

TEST(ArquivosConf, IdaEVoltaPeloIniEAssign)
{
    QTemporaryDir dir;
    // The section name decides where these settings live in the INI; without it they are skipped,
    // as the end of this test shows.
    auto C = TConfiguracoes::CreateNomearSessao(nullptr, QStringLiteral("NFe"));
    auto &A = C->Arquivos();
    A.SetPathSalvar(QStringLiteral("/dados/docs"));
    A.SetPathSchemas(QStringLiteral("/dados/schemas/"));
    A.SetIniServicos(QStringLiteral("/dados/servicos.ini"));
    A.SetSalvar(false);
    A.SetAdicionarLiteral(true);
    A.SetSepararPorCNPJ(true);
    A.SetSepararPorIE(true);
    A.SetSepararPorModelo(true);
    A.SetSepararPorAno(true);
    // This turns the month on as well, so the comparison below also covers a month that was never
    // set directly.
    A.SetSepararPorDia(true);
    A.DownloadDFe().SetPathDownload(QStringLiteral("/dados/down"));
    A.DownloadDFe().SetSepararPorNome(true);
    A.OrdenacaoPath().Add().SetItem(opIE);

    TMemIniFile Ini(dir.filePath("a.ini"));
    // Values stay in memory, and the reader below is handed the same object, so no file has to be
    // written.
    C->GravarIni(Ini);
    EXPECT_EQ(Ini.ReadString("NFe", "SalvarArq", "?"), QStringLiteral("0"));
    EXPECT_EQ(Ini.ReadString("NFe", "Download.SepararPorNome", "?"), QStringLiteral("1"));

    auto ExpectIguais = [](TArquivosConf &X, TArquivosConf &Y) {
        EXPECT_EQ(X.PathSalvar(), Y.PathSalvar());
        EXPECT_EQ(X.PathSchemas(), Y.PathSchemas());
        EXPECT_EQ(X.IniServicos(), Y.IniServicos());
        EXPECT_EQ(X.Salvar(), Y.Salvar());
        EXPECT_EQ(X.AdicionarLiteral(), Y.AdicionarLiteral());
        EXPECT_EQ(X.SepararPorCNPJ(), Y.SepararPorCNPJ());
        EXPECT_EQ(X.SepararPorIE(), Y.SepararPorIE());
        EXPECT_EQ(X.SepararPorModelo(), Y.SepararPorModelo());
        EXPECT_EQ(X.SepararPorAno(), Y.SepararPorAno());
        EXPECT_EQ(X.SepararPorMes(), Y.SepararPorMes());
        EXPECT_EQ(X.SepararPorDia(), Y.SepararPorDia());
        EXPECT_EQ(X.DownloadDFe().PathDownload(), Y.DownloadDFe().PathDownload());
        EXPECT_EQ(X.DownloadDFe().SepararPorNome(), Y.DownloadDFe().SepararPorNome());
    };
    auto L = TConfiguracoes::CreateNomearSessao(nullptr, QStringLiteral("NFe"));
    L->LerIni(Ini);
    ExpectIguais(A, L->Arquivos());
    // The order of the parts is not part of the document.
    EXPECT_EQ(L->Arquivos().OrdenacaoPath().Count(), 0);

    auto B = TConfiguracoes::Create(nullptr);
    // Assign, unlike the INI, carries the order of the parts along.
    B->Arquivos().Assign(A);
    ExpectIguais(A, B->Arquivos());
    ASSERT_EQ(B->Arquivos().OrdenacaoPath().Count(), 1);
    EXPECT_EQ(B->Arquivos().OrdenacaoPath().Items(0).Item(), opIE);

    // Without a section the file settings are neither written nor read.
    auto S = TConfiguracoes::Create(nullptr);
    S->Arquivos().SetPathSalvar(QStringLiteral("/x"));
    TMemIniFile Vazio(dir.filePath("b.ini"));
    S->Arquivos().GravarIni(Vazio);
    TStringList Secoes;
    Vazio.ReadSections(Secoes);
    EXPECT_EQ(Secoes.Count(), 0);
    // This INI does hold the settings under NFe, but an instance without a section must ignore
    // them and keep its own folder.
    S->Arquivos().LerIni(Ini);
    EXPECT_EQ(S->Arquivos().PathSalvar(), QStringLiteral("/x/"));
}

TEST(ArquivosConf, NomesDaOrdenacao)
{
    const std::pair<TTagOrdenacaoPath, const char *> kNomes[] = {
        {opNenhum, "(nenhum)"}, {opCNPJ, "CNPJ"}, {opModelo, "Modelo"},
        {opData, "Data"},       {opLiteral, "Literal"}, {opIE, ""}};
    // opIE has no display name and yields an empty text, though it is a valid part of a path.
    for (const auto &[tag, nome] : kNomes)
        EXPECT_EQ(TOrdenacaoPathItem(tag).GetDisplayName(), QString::fromLatin1(nome)) << tag;
}

} // namespace
