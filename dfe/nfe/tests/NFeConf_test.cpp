// The NF-e settings: defaults, the setters that do more than store, the INI keys with the CSC
// always enciphered, copies, and the folders of documents, events and voidings.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "EDOZuDFeException.h"
#include "TConfiguracoesNFe.h"
#include "TIniFile.h"
#include "TStringList.h"

namespace {

// Has no surrounding blanks, so the trimming in SetCSC leaves it unchanged, and it is long enough
// that finding it in the INI text means the code was written in clear.
const QString kCSC = QStringLiteral("0123456789ABCDEF0123456789ABCDEF0123");

// An owner component that reports the model name "NFCe". The folder tests use it to show where the
// literal comes from when the document model is given as 0.
class DonoNFCe : public TDOZuDFeDono {
public:
    TDFeSSL *SSL() override { return nullptr; }
    QString GetNomeModeloDFe() override { return QStringLiteral("NFCe"); }
};

// Stands in for the installation's credentials key, which protects the CSC when the
// settings have no INI key of their own.
class ConfNFe : public testing::Test {
protected:
    // The variable belongs to the whole process, so it is set afresh before each test of this
    // fixture. Some tests replace or remove it halfway and rely on this for the next one to start
    // clean.
    void SetUp() override { qputenv("ZELNAR_CHAVE_CREDENCIAIS", "chave-de-teste-das-configuracoes-nfe"); }
    void TearDown() override { qunsetenv("ZELNAR_CHAVE_CREDENCIAIS"); }

    // The path lies inside the temporary folder, which QTemporaryDir deletes together with the
    // fixture.
    std::unique_ptr<TMemIniFile> NovoIni() { return std::make_unique<TMemIniFile>(FDir.filePath("nfe.ini")); }
    // Returns the whole content, so a search covers every section and key and not just the one
    // where a value is expected.
    static QString Texto(const TMemIniFile &AIni)
    {
        TStringList l;
        AIni.GetStrings(l);
        return l.Text();
    }

    QTemporaryDir FDir;
};

// Every NF-e setting away from its default, so a round trip shows each key.
void Preencher(TConfiguracoesNFe &C)
{
    // A value equal to its default would survive a round trip even if its key were lost. When a
    // default changes or a setting is added, pick a different value here and compare it in
    // ExpectIguais.
    TGeralConfNFe &G = C.Geral();
    G.SetModeloDF(moNFCe);
    G.SetVersaoDF(ve310);
    G.SetAtualizarXMLCancelado(true);
    // Stored padded to six digits, so the INI test expects "000002".
    G.SetIdCSC(QStringLiteral("2"));
    G.SetCSC(kCSC);
    G.SetVersaoQRCode(veqr300);
    G.SetCamposFatObrigatorios(false);
    G.SetForcarGerarTagRejeicao938(fgtSempre);
    G.SetForcarGerarTagRejeicao906(fgtSomenteHomologacao);
    G.SetFormaEmissao(teContingencia);
    TArquivosConfNFe &A = C.Arquivos();
    A.SetEmissaoPathNFe(true);
    A.SetSalvarEvento(true);
    A.SetSalvarApenasNFeProcessadas(true);
    A.SetNormatizarMunicipios(true);
    A.SetPathNFe(QStringLiteral("/dados/nfe"));
    A.SetPathInu(QStringLiteral("/dados/inu"));
    A.SetPathEvento(QStringLiteral("/dados/evento"));
    A.SetPathArquivoMunicipios(QStringLiteral("/dados/municipios.txt"));
    A.SetAdicionarLiteral(true);
}

// Compares through the getters, part by part, so a failure names the setting that was lost. It
// proves something only when one side was filled by Preencher.
void ExpectIguais(TConfiguracoesNFe &A, TConfiguracoesNFe &B)
{
    const TGeralConfNFe &G = A.Geral(), &H = B.Geral();
    EXPECT_EQ(G.ModeloDF(), H.ModeloDF());
    EXPECT_EQ(G.ModeloDFCodigo(), H.ModeloDFCodigo());
    EXPECT_EQ(G.VersaoDF(), H.VersaoDF());
    EXPECT_EQ(G.AtualizarXMLCancelado(), H.AtualizarXMLCancelado());
    EXPECT_EQ(G.IdCSC(), H.IdCSC());
    EXPECT_EQ(G.CSC(), H.CSC());
    EXPECT_EQ(G.VersaoQRCode(), H.VersaoQRCode());
    EXPECT_EQ(G.CamposFatObrigatorios(), H.CamposFatObrigatorios());
    EXPECT_EQ(G.ForcarGerarTagRejeicao938(), H.ForcarGerarTagRejeicao938());
    EXPECT_EQ(G.ForcarGerarTagRejeicao906(), H.ForcarGerarTagRejeicao906());
    EXPECT_EQ(G.FormaEmissao(), H.FormaEmissao());
    TArquivosConfNFe &P = A.Arquivos(), &Q = B.Arquivos();
    EXPECT_EQ(P.EmissaoPathNFe(), Q.EmissaoPathNFe());
    EXPECT_EQ(P.SalvarEvento(), Q.SalvarEvento());
    EXPECT_EQ(P.SalvarApenasNFeProcessadas(), Q.SalvarApenasNFeProcessadas());
    EXPECT_EQ(P.NormatizarMunicipios(), Q.NormatizarMunicipios());
    EXPECT_EQ(P.PathNFe(), Q.PathNFe());
    EXPECT_EQ(P.PathInu(), Q.PathInu());
    EXPECT_EQ(P.PathEvento(), Q.PathEvento());
    EXPECT_EQ(P.PathArquivoMunicipios(), Q.PathArquivoMunicipios());
    EXPECT_EQ(P.AdicionarLiteral(), Q.AdicionarLiteral());
}

TEST_F(ConfNFe, PadroesDeUmaConfiguracaoNova)
{
    auto C = TConfiguracoesNFe::Create();
    EXPECT_EQ(C->SessaoIni(), QStringLiteral("NFe"));
    EXPECT_EQ(C->WebServices().ResourceName(), QStringLiteral("DOZuNFeServicos"));
    // Calls Geral() through the base class on purpose. Code that knows just TConfiguracoes must
    // reach the NF-e object too, and the cast gives null if the base holds a generic one.
    EXPECT_NE(dynamic_cast<TGeralConfNFe *>(&static_cast<TConfiguracoes &>(*C).Geral()), nullptr);
    const TGeralConfNFe &G = C->Geral();
    EXPECT_EQ(G.ModeloDF(), moNFe);
    EXPECT_EQ(G.ModeloDFCodigo(), 55);
    EXPECT_EQ(G.VersaoDF(), ve400);
    EXPECT_EQ(G.VersaoQRCode(), veqr200);
    EXPECT_TRUE(G.CamposFatObrigatorios());
    EXPECT_FALSE(G.AtualizarXMLCancelado());
    EXPECT_EQ(G.IdCSC(), QString());
    EXPECT_EQ(G.CSC(), QString());
    EXPECT_EQ(G.ForcarGerarTagRejeicao938(), fgtNunca);
    const TArquivosConfNFe &A = C->Arquivos();
    EXPECT_FALSE(A.SalvarEvento());
    EXPECT_EQ(A.PathNFe(), QString());
    // The section name given at creation replaces the default "NFe".
    EXPECT_EQ(TConfiguracoesNFe::CreateNomearSessao(nullptr, QStringLiteral("NFCe"))->SessaoIni(),
              QStringLiteral("NFCe"));
}

TEST_F(ConfNFe, ModeloDefineOCodigoEVersaoNaoMudaMaisNada)
{
    // The model is set first and the version second, so the later asserts would show a version
    // change that resets the model or its code.
    auto C = TConfiguracoesNFe::Create();
    C->Geral().SetModeloDF(moNFCe);
    EXPECT_EQ(C->Geral().ModeloDFCodigo(), 65);
    C->Geral().SetVersaoDF(ve200);
    EXPECT_EQ(C->Geral().ModeloDF(), moNFCe);
    EXPECT_EQ(C->Geral().ModeloDFCodigo(), 65);
    // Outer blanks are dropped on storing, as happens with a code pasted from elsewhere.
    C->Geral().SetCSC(QStringLiteral("  ABC123  "));
    EXPECT_EQ(C->Geral().CSC(), QStringLiteral("ABC123"));
}

struct CasoIdCSC {
    const char *nome, *valor, *esperado;
};

// The identifier is trimmed, read as a number and padded with zeros to six digits, so " 42 "
// becomes "000042" and text that is not a number becomes "000000". With seven digits the first six
// stay: "1234567" gives "123456", not "234567".
const CasoIdCSC kIds[] = {
    {"um_digito", "1", "000001"},
    {"nao_numerico", "abc", "000000"},
    {"sete_digitos_guarda_os_seis_primeiros", "1234567", "123456"},
    {"com_brancos", " 42 ", "000042"},
    {"ja_com_zeros", "000007", "000007"},
};

// Derives straight from TestWithParam and not from the ConfNFe fixture, since setting an
// identifier needs neither the credentials key nor a temporary folder.
class IdCSC : public testing::TestWithParam<CasoIdCSC> {};

TEST_P(IdCSC, GuardaSeisDigitos)
{
    auto C = TConfiguracoesNFe::Create();
    C->Geral().SetIdCSC(QLatin1String(GetParam().valor));
    EXPECT_EQ(C->Geral().IdCSC(), QLatin1String(GetParam().esperado));
}

// ConfNFe is a prefix here, giving names such as ConfNFe/IdCSC.GuardaSeisDigitos/um_digito, so a
// filter on "ConfNFe.*" does not select these tests.
INSTANTIATE_TEST_SUITE_P(ConfNFe, IdCSC, testing::ValuesIn(kIds),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(ConfNFe, IniIdaEVoltaComAsChavesDaSecaoNFe)
{
    auto A = TConfiguracoesNFe::Create();
    Preencher(*A);
    auto ini = NovoIni();
    A->GravarIni(*ini);

    // The stored form is spelled out because a round trip alone would still pass if a key were
    // renamed or an enumeration reordered, while files already saved would be misread.
    // Enumerations are kept as their position, so ve310 is "2", and booleans as 0 or 1. Note that
    // ForcarGerarTagRejeicao938 is stored under the key TagNT2018005.
    const struct {
        const char *chave, *valor;
    } kChaves[] = {
        {"IdCSC", "000002"},         {"ModeloDF", "1"},        {"VersaoDF", "2"},
        {"AtualizarXMLCancelado", "1"}, {"VersaoQRCode", "3"}, {"CamposFatObrigatorios", "0"},
        {"TagNT2018005", "3"},       {"ForcarGerarTagRejeicao906", "2"}, {"SalvarEvento", "1"},
        {"SalvarApenasNFeProcessadas", "1"}, {"EmissaoPathNFe", "1"}, {"NormatizarMunicipios", "1"},
        {"PathNFe", "/dados/nfe"},   {"PathInu", "/dados/inu"}, {"PathEvento", "/dados/evento"},
        {"PathArquivoMunicipios", "/dados/municipios.txt"},
    };
    // The default text marks a missing key, which would otherwise look the same as a key stored
    // empty.
    for (const auto &k : kChaves)
        EXPECT_EQ(ini->ReadString(QStringLiteral("NFe"), QLatin1String(k.chave), QStringLiteral("<ausente>")),
                  QLatin1String(k.valor))
            << k.chave;
    // The CSC is there, but never in clear.
    EXPECT_FALSE(ini->ReadString(QStringLiteral("NFe"), QStringLiteral("CSC"), QString()).isEmpty());
    // Searches the full text, so the code would also be noticed under another key or section.
    EXPECT_FALSE(Texto(*ini).contains(kCSC));

    // A new object holds defaults that differ from the values of Preencher, so a match can come
    // only from what LerIni read.
    auto B = TConfiguracoesNFe::Create();
    B->LerIni(*ini);
    ExpectIguais(*A, *B);
}

TEST_F(ConfNFe, CSCCifradoComAChaveDoIni)
{
    // The INI key is set before anything is written, because GravarIni enciphers with the key the
    // object holds at that moment.
    auto A = TConfiguracoesNFe::Create();
    A->SetChaveCryptINI("chave-do-ini");
    A->Geral().SetCSC(kCSC);
    auto ini = NovoIni();
    A->GravarIni(*ini);
    EXPECT_FALSE(Texto(*ini).contains(kCSC));
    // The file holding the CSC is its owner's alone.
    TIniFile soGeral(ini->FileName());
    // Writing just the general part to a real file is enough to have its permissions set, since
    // the CSC belongs to that part.
    A->Geral().GravarIni(soGeral);
    // Qt reports the rights of the current user next to those of the owner. The user bits are
    // masked out, so exactly the owner's read and write remain, and a group or other bit makes the
    // test fail.
    EXPECT_EQ(QFile::permissions(ini->FileName()) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // Readable with the INI key alone, on an installation with another credentials key.
    qputenv("ZELNAR_CHAVE_CREDENCIAIS", "outra-instalacao");
    auto B = TConfiguracoesNFe::Create();
    B->SetChaveCryptINI("chave-do-ini");
    B->LerIni(*ini);
    EXPECT_EQ(B->Geral().CSC(), kCSC);

    auto C = TConfiguracoesNFe::Create();
    C->SetChaveCryptINI("chave-errada");
    // A wrong key must raise instead of leaving an empty or garbled CSC, which would go unnoticed
    // until the code was used.
    EXPECT_THROW(C->LerIni(*ini), EDOZuDFeException);
}

TEST_F(ConfNFe, CSCEmClaroNoArquivoNaoETomado)
{
    auto ini = NovoIni();
    ini->WriteString(QStringLiteral("NFe"), QStringLiteral("CSC"), QStringLiteral("CODIGOEMCLARO"));
    auto C = TConfiguracoesNFe::Create();
    // Set before reading, so that "kept the current code" can be told from "took the clear text"
    // and from "was emptied".
    C->Geral().SetCSC(kCSC);
    C->LerIni(*ini);
    EXPECT_EQ(C->Geral().CSC(), kCSC);
    // Nothing to open: an installation without a credentials key reads on.
    qunsetenv("ZELNAR_CHAVE_CREDENCIAIS");
    EXPECT_NO_THROW(C->LerIni(*ini));
    EXPECT_EQ(C->Geral().CSC(), kCSC);

    // An empty value is a CSC that was cleared.
    ini->WriteString(QStringLiteral("NFe"), QStringLiteral("CSC"), QString());
    // Empty is handled differently from an unreadable value: the first clears the code, the second
    // leaves it alone.
    C->LerIni(*ini);
    EXPECT_EQ(C->Geral().CSC(), QString());
}

TEST_F(ConfNFe, EnumeradoForaDaFaixaMantemOValorAtual)
{
    // Three of the values lie above the range and VersaoDF lies below it, so both limits are
    // exercised.
    auto ini = NovoIni();
    ini->WriteString(QStringLiteral("NFe"), QStringLiteral("ModeloDF"), QStringLiteral("7"));
    ini->WriteString(QStringLiteral("NFe"), QStringLiteral("VersaoDF"), QStringLiteral("-1"));
    ini->WriteString(QStringLiteral("NFe"), QStringLiteral("VersaoQRCode"), QStringLiteral("4"));
    ini->WriteString(QStringLiteral("NFe"), QStringLiteral("TagNT2018005"), QStringLiteral("9"));
    auto C = TConfiguracoesNFe::Create();
    // Moved off its default, so that keeping the current value can be told from falling back to
    // the default.
    C->Geral().SetModeloDF(moNFCe);
    C->LerIni(*ini);
    EXPECT_EQ(C->Geral().ModeloDF(), moNFCe);
    EXPECT_EQ(C->Geral().ModeloDFCodigo(), 65);
    EXPECT_EQ(C->Geral().VersaoDF(), ve400);
    EXPECT_EQ(C->Geral().VersaoQRCode(), veqr200);
    EXPECT_EQ(C->Geral().ForcarGerarTagRejeicao938(), fgtNunca);
}

TEST_F(ConfNFe, AssignCopiaAsPartesNFeEGuardaASecao)
{
    auto A = TConfiguracoesNFe::Create();
    Preencher(*A);
    auto B = TConfiguracoesNFe::CreateNomearSessao(nullptr, QStringLiteral("NFCe"));
    // The settings are copied but the section name is not. Otherwise the copy would later write
    // over the section of its source.
    B->Assign(*A);
    ExpectIguais(*A, *B);
    EXPECT_EQ(B->SessaoIni(), QStringLiteral("NFCe"));
}

TEST_F(ConfNFe, SecaoVaziaAindaGuardaAsChavesNFe)
{
    auto A = TConfiguracoesNFe::CreateNomearSessao(nullptr, QString());
    Preencher(*A);
    auto ini = NovoIni();
    A->GravarIni(*ini);
    // The second object has the same empty section name, so the test asks that writing and reading
    // agree on a place, without fixing its name. One setting of each part and the enciphered code
    // stand for the rest.
    auto B = TConfiguracoesNFe::CreateNomearSessao(nullptr, QString());
    B->LerIni(*ini);
    EXPECT_EQ(B->Geral().ModeloDF(), moNFCe);
    EXPECT_EQ(B->Geral().CSC(), kCSC);
    EXPECT_EQ(B->Arquivos().PathNFe(), QStringLiteral("/dados/nfe"));
}

// ---------------------------------------------------------------- folders

class PastasNFe : public ConfNFe {
protected:
    // Keeps the folders made by these tests under the temporary directory.
    QString Base(const QString &ANome) const { return FDir.filePath(ANome); }
};

TEST_F(PastasNFe, ExemploNFCeDeMarcoPorCNPJMesELiteral)
{
    auto C = TConfiguracoesNFe::Create();
    TArquivosConfNFe &A = C->Arquivos();
    A.SetPathNFe(Base(QStringLiteral("docs")));
    A.SetSepararPorCNPJ(true);
    A.SetSepararPorMes(true);
    A.SetAdicionarLiteral(true);
    // The levels come in a fixed order: base, CNPJ reduced to its digits, year and month, then the
    // literal. Model 65 gives "NFCe" as the literal.
    const QString dir = A.GetPathNFe(EncodeDate(2025, 3, 14), QStringLiteral("11.222.333/0001-81"), QString(), 65);
    EXPECT_EQ(dir, Base(QStringLiteral("docs/11222333000181/202503/NFCe")));
    // Asking for the path also creates the folder, so callers may write into it at once.
    EXPECT_TRUE(QDir(dir).exists());
}

TEST_F(PastasNFe, CNPJDeForaNaoSaiDaPastaBase)
{
    auto C = TConfiguracoesNFe::Create();
    TArquivosConfNFe &A = C->Arquivos();
    A.SetPathNFe(Base(QStringLiteral("base")));
    A.SetSepararPorCNPJ(true);
    A.SetSepararPorIE(true);
    // Dots and slashes are removed and letters put in upper case, so "../../etc" turns into the
    // single level "ETC" and "/1/../2" into "12". The result stays below the base whatever these
    // values hold.
    EXPECT_EQ(A.GetPathNFe(EncodeDate(2025, 3, 14), QStringLiteral("../../etc"), QStringLiteral("/1/../2"), 55),
              Base(QStringLiteral("base/ETC/12")));
}

struct CasoModelo {
    const char *nome;
    bool comDono;
    int modelo;
    const char *pasta;
};

// Model 0 means that the owner decides, and without an owner the folder is "NFe". An explicit
// model wins over the owner, so 55 gives "NFe" even under an NFC-e component.
const CasoModelo kModelos[] = {
    {"modelo_zero_segue_o_componente", true, 0, "NFCe"},
    {"modelo_zero_sem_dono_e_NFe", false, 0, "NFe"},
    {"modelo_55_e_NFe_em_qualquer_componente", true, 55, "NFe"},
    {"modelo_65", false, 65, "NFCe"},
};

// WithParamInterface adds the parameter to the existing fixture, which keeps its temporary folder
// and credentials key.
class PastaPorModelo : public PastasNFe, public testing::WithParamInterface<CasoModelo> {};

TEST_P(PastaPorModelo, LiteralEModeloDoDocumento)
{
    // Declared before the settings that receive its address, so it is destroyed after them.
    DonoNFCe dono;
    auto C = TConfiguracoesNFe::Create(GetParam().comDono ? &dono : nullptr);
    TArquivosConfNFe &A = C->Arquivos();
    A.SetPathNFe(Base(QStringLiteral("m")));
    // Separation by model is enough to add the folder, as AdicionarLiteral is not set here.
    A.SetSepararPorModelo(true);
    EXPECT_EQ(A.GetPathNFe(EncodeDate(2025, 3, 14), QString(), QString(), GetParam().modelo),
              Base(QStringLiteral("m/")) + QLatin1String(GetParam().pasta));
}

INSTANTIATE_TEST_SUITE_P(ConfNFe, PastaPorModelo, testing::ValuesIn(kModelos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(PastasNFe, SemSeparacaoEAPropriaPasta)
{
    auto C = TConfiguracoesNFe::Create();
    C->Arquivos().SetPathNFe(Base(QStringLiteral("simples")));
    // With no separation chosen, the configured path comes back unchanged, without a final slash.
    EXPECT_EQ(C->Arquivos().GetPathNFe(EncodeDate(2025, 3, 14)), Base(QStringLiteral("simples")));
    C->Arquivos().SetPathNFe(QString());
    C->Arquivos().SetPathSalvar(Base(QStringLiteral("salvar")));
    // An empty PathNFe falls back to the general saving path, and that result does end in a slash.
    // Code that joins a file name has to cope with both forms.
    EXPECT_EQ(C->Arquivos().GetPathNFe(EncodeDate(2025, 3, 14)), Base(QStringLiteral("salvar/")));
}

TEST_F(PastasNFe, EventoTerminaNaPastaDoTipo)
{
    auto C = TConfiguracoesNFe::Create();
    TArquivosConfNFe &A = C->Arquivos();
    A.SetPathEvento(Base(QStringLiteral("ev")));
    A.SetAdicionarLiteral(true);
    // The literal "Evento" comes first and the folder of the event type last. The CNPJ and the
    // date leave no trace, because no separation by them was asked for.
    const QString dir = A.GetPathEvento(teCCe, QStringLiteral("11222333000181"), QString(), EncodeDate(2025, 3, 14));
    EXPECT_EQ(dir, Base(QStringLiteral("ev/Evento/CCe")));
    EXPECT_TRUE(QDir(dir).exists());
    // A base folder already named for the literal is not repeated.
    A.SetPathEvento(Base(QStringLiteral("ev/Evento")));
    EXPECT_EQ(A.GetPathEvento(teCancelamento), Base(QStringLiteral("ev/Evento/Cancelamento")));
}

TEST_F(PastasNFe, InutilizacaoDatadaPeloDiaCorrente)
{
    auto C = TConfiguracoesNFe::Create();
    TArquivosConfNFe &A = C->Arquivos();
    A.SetPathInu(Base(QStringLiteral("inu")));
    A.SetSepararPorAno(true);
    A.SetAdicionarLiteral(true);
    // GetPathInu takes no date and uses the current day, so the expected year is computed when the
    // test runs. In 2025 the result ends in inu/2025/Inu.
    const QString ano = QString::number(QDate::currentDate().year());
    EXPECT_EQ(A.GetPathInu(QString(), QString(), QStringLiteral("NFe")), Base(QStringLiteral("inu/")) + ano +
                                                                            QStringLiteral("/Inu"));
}

} // namespace
