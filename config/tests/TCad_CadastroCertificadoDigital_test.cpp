#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "BaseTemporaria.h"
#include "Exception.h"
#include "TAbsDtSet.h"
#include "TPZ_Criptografia.h"
#include "TestCertificates.h"
#include "Windows1252.h"
#include "config/TSysCfgSegredo.h"
#include "config/parameters/uTCad_CadastroCertificadoDigital.h"

// A company's certificates as the parameters screen edits them: the texts of a
// new record, the checks before a post, the file copied into the row and the
// password kept protected.

namespace {

QString Mensagem(const std::function<void()> &pAcao)
{
    try {
        pAcao();
    } catch (const Exception &e) {
        return e.Message();
    }
    return QStringLiteral("<sem erro>");
}

// The company's print row, the certificates' master here (the parameters screen has its own).
class TMestreImpresso : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        SetPrimaryKeys({QStringLiteral("FK_EMPRESA")});
        DefTabela().TableName = QStringLiteral("PARAMETROS_IMPRESSO");
        DefTabela().SQL_Select = QStringLiteral("select * from PARAMETROS_IMPRESSO where FK_EMPRESA = :FK_EMPRESA");
    }
};

class Certificado : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        if (HasFatalFailure())
            return;
        qputenv("ZELNAR_CHAVE_CREDENCIAIS", "chave-de-teste-das-credenciais-0123");
        Abrir();
        FPfx = FPasta.filePath(QStringLiteral("empresa.pfx"));
        QFile f(FPfx);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(TTestCertificates::Padrao().ClientePfx());
    }
    void TearDown() override
    {
        if (c && (c->DtSet()->State() == dsEdit || c->DtSet()->State() == dsInsert))
            c->Cancelar();
        m.reset();
        qunsetenv("ZELNAR_CHAVE_CREDENCIAIS");
        BaseTemporaria::TearDown();
    }
    void Abrir()
    {
        m.reset(TBase::Create<TMestreImpresso>(nullptr, FBase.get()));
        c = TBase::Create<TCad_CadastroCertificadoDigital>(m.get());
        m->LoadFromDBChildrens({Variant(1)});
    }
    void Enviar()
    {
        c->Gravar();
        m->SendToDB();
    }
    TField *F(const char *n) { return c->Campo(QString::fromLatin1(n)); }
    // A new file record of company 1.
    void NovoArquivo(const QString &pPath, const QString &pSenha)
    {
        c->Incluir();
        F("FK_EMPRESA")->SetAsInteger(1);
        F("PATH")->SetAsString(pPath);
        F("PASSWORD")->SetText(pSenha);
    }
    QString Senha() const { return TTestCertificates::Padrao().ClienteSenha(); }

    std::unique_ptr<TMestreImpresso> m;
    TCad_CadastroCertificadoDigital *c = nullptr;
    QTemporaryDir FPasta;
    QString FPfx;
};

TEST_F(Certificado, NovoRegistroEArquivoNaoInformado)
{
    c->Incluir();
    EXPECT_EQ(F("TIPO")->Text(), QStringLiteral("Não (usar A1 em arquivo .pfx)"));
    EXPECT_EQ(F("MODELO")->Text(), QStringLiteral("Não informado"));
    // A text outside the list stores -1 and shows nothing.
    F("TIPO")->SetText(QStringLiteral("Talvez"));
    EXPECT_EQ(F("TIPO")->AsInteger(), -1);
    EXPECT_EQ(F("TIPO")->Text(), QString());
    F("MODELO")->SetText(QStringLiteral("A3"));
    EXPECT_EQ(F("MODELO")->AsInteger(), 2);
}

// Each refusal names its own field and writes nothing.
struct CasoRecusa {
    const char *nome;
    int tipo;
    bool comPath;
    const char *senha;
    const char *serie;
    const char *conteudo;  // the file's bytes (null: the test's PKCS#12)
    const char *mensagem;
};
const CasoRecusa kRecusas[] = {
    {"sem_caminho", 1, false, "x", nullptr, nullptr, "Você precisa definir o caminho do arquivo!"},
    {"senha_em_branco", 1, true, "   ", nullptr, nullptr, "Você precisa definir a senha do certificado!"},
    {"sem_senha", 1, true, "", nullptr, nullptr, "Você precisa definir a senha do certificado!"},
    {"sem_serie", 0, false, nullptr, "", nullptr, "Você precisa definir o Nro de serie do certificado!"},
    {"arquivo_que_nao_e_pfx", 1, true, "teste123", nullptr, "isto nao e um certificado",
     "O arquivo indicado não é um certificado A1 (arquivo .pfx/PKCS#12)!"},
    {"senha_errada", 1, true, "outra", nullptr, nullptr, "A senha informada não abre o certificado!"},
};
class RecusaCertificado : public Certificado, public testing::WithParamInterface<CasoRecusa> {};

TEST_P(RecusaCertificado, MensagemENadaGravado)
{
    const CasoRecusa &k = GetParam();
    QString lPath = FPfx;
    if (k.conteudo) {
        lPath = FPasta.filePath(QStringLiteral("outro.pfx"));
        QFile f(lPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(k.conteudo);
    }
    c->Incluir();
    F("FK_EMPRESA")->SetAsInteger(1);
    F("TIPO")->SetAsInteger(k.tipo);
    if (k.comPath)
        F("PATH")->SetAsString(lPath);
    if (k.senha)
        F("PASSWORD")->SetText(QString::fromUtf8(k.senha));
    if (k.serie)
        F("NFE_CERTIFICADO_NRO_SERIE")->SetAsString(QString::fromUtf8(k.serie));
    EXPECT_EQ(Mensagem([&] { c->Gravar(); }), QString::fromUtf8(k.mensagem));
    EXPECT_EQ(c->DtSet()->State(), dsInsert);
    c->Cancelar();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from CADASTRO_CERT_DIGITAL")).AsInteger(), 0);
}
INSTANTIATE_TEST_SUITE_P(Certificado, RecusaCertificado, testing::ValuesIn(kRecusas),
                         [](const auto &i) { return std::string(i.param.nome); });

TEST_F(Certificado, ArquivoNoBancoComOMD5ESenhaProtegida)
{
    NovoArquivo(FPfx, Senha());
    F("DATA_VENCIMENTO")->SetAsDateTime(46000);
    Enviar();
    const QString lGravada = Valor(QStringLiteral("select PASSWORD from CADASTRO_CERT_DIGITAL")).AsString();
    EXPECT_NE(lGravada, Senha());
    EXPECT_FALSE(lGravada.contains(Senha()));
    EXPECT_TRUE(TSysCfgSegredo::Protegido(lGravada));
    EXPECT_EQ(Valor(QStringLiteral("select CERTIFICADO_MD5 from CADASTRO_CERT_DIGITAL")).AsString(),
              TPZ_Criptografia::GetMD5Arquivo(FPfx));
    EXPECT_EQ(Valor(QStringLiteral("select octet_length(CERTIFICADO_BLOB) from CADASTRO_CERT_DIGITAL")).AsInteger(),
              TTestCertificates::Padrao().ClientePfx().size());
    EXPECT_TRUE(Valor(QStringLiteral("select DATA_VENCIMENTO from CADASTRO_CERT_DIGITAL")).IsNull());
    // Read back, the screen sees what was typed; the computed column shows the path.
    Abrir();
    ASSERT_EQ(c->DtSet()->RecordCount(), 1);
    EXPECT_EQ(F("PASSWORD")->Text(), Senha());
    EXPECT_EQ(F("CERTIFICADO")->AsString(), FPfx);
}

TEST_F(Certificado, SenhaDeInstalacaoAntigaAindaLida)
{
    const QString lAntiga = FromWindows1252(TPZ_Criptografia::DesCriptografar(ToWindows1252(QStringLiteral("séNha1"))));
    Executar(QStringLiteral("insert into CADASTRO_CERT_DIGITAL (ID, FK_EMPRESA, TIPO, MODELO, PATH, PASSWORD) "
                            "values (1, 1, 1, 1, 'x.pfx', '%1')")
                 .arg(QString(lAntiga).replace(QLatin1Char('\''), QStringLiteral("''"))));
    Abrir();
    EXPECT_EQ(F("PASSWORD")->Text(), QStringLiteral("séNha1"));
    EXPECT_EQ(TCad_CadastroCertificadoDigital::SenhaDe(lAntiga), QStringLiteral("séNha1"));
}

// A serial-number record never reads a file; the computed column shows the number.
TEST_F(Certificado, NumeroDeSerieSemArquivo)
{
    c->Incluir();
    F("FK_EMPRESA")->SetAsInteger(1);
    F("TIPO")->SetText(QStringLiteral("Sim"));
    F("NFE_CERTIFICADO_NRO_SERIE")->SetAsString(QStringLiteral("0A1B2C"));
    EXPECT_EQ(F("CERTIFICADO")->AsString(), QStringLiteral("0A1B2C"));
    Enviar();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from CADASTRO_CERT_DIGITAL where TIPO = 0 and "
                                   "CERTIFICADO_BLOB is null and NFE_CERTIFICADO_NRO_SERIE = '0A1B2C'"))
                  .AsInteger(),
              1);
}

// The expiry date stays while kind, path and number are back as loaded; another path empties it.
TEST_F(Certificado, VencimentoVoltaComOCaminhoCarregado)
{
    Executar(QStringLiteral("insert into CADASTRO_CERT_DIGITAL (ID, FK_EMPRESA, TIPO, MODELO, PATH, DATA_VENCIMENTO) "
                            "values (1, 1, 1, 1, 'a.pfx', '2030-01-31')"));
    Abrir();
    c->Editar();
    F("PATH")->SetAsString(QStringLiteral("b.pfx"));
    EXPECT_TRUE(F("DATA_VENCIMENTO")->IsNull());
    EXPECT_EQ(F("CERTIFICADO")->AsString(), QStringLiteral("b.pfx"));
    F("PATH")->SetAsString(QStringLiteral("a.pfx"));
    EXPECT_EQ(F("DATA_VENCIMENTO")->AsDateTime(), Valor(QStringLiteral("select DATA_VENCIMENTO from "
                                                                        "CADASTRO_CERT_DIGITAL")).AsDateTime());
    c->Cancelar();
}

TEST_F(Certificado, ExclusaoSemCaminhoNaoValida)
{
    Executar(QStringLiteral("insert into CADASTRO_CERT_DIGITAL (ID, FK_EMPRESA, TIPO, MODELO) values (1, 1, 1, 0)"));
    Abrir();
    c->Excluir();
    m->SendToDB();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from CADASTRO_CERT_DIGITAL")).AsInteger(), 0);
}

}  // namespace
