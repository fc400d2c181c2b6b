#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "Exception.h"
#include "uT_LogSistema.h"
#include "uT_TipoComumException.h"

// The five-line record of zelnar.log and what never reaches it.

namespace {
struct CasoRegistro {
    const char *nome;
    const char *mensagem;
    const char *linhas;  // the message as the record writes it
};
// Messages arrive with any line ends (Firebird's LF, Windows texts' CR LF, old CR): one layout in the file.
const CasoRegistro kCasosRegistro[] = {
    {"uma_linha", "Falhou", "Falhou"},
    {"crlf", "Falhou\r\nna gravação", "Falhou\nna gravação"},
    {"lf", "Falhou\nna gravação", "Falhou\nna gravação"},
    {"cr", "Falhou\rna gravação", "Falhou\nna gravação"},
};
class RegistroDoLog : public testing::TestWithParam<CasoRegistro> {};
} // namespace

TEST_P(RegistroDoLog, CincoLinhasComLFSo)
{
    const TDateTime lQuando = EncodeDateTime(2024, 3, 5, 14, 7, 9, 0);
    const QString r = TLogSistema::Registro(QStringLiteral("CADASTRO DE CLIENTES"), lQuando, QStringLiteral("10.0.0.5"),
                                            QStringLiteral("TExceptionErroInterno"),
                                            QString::fromUtf8(GetParam().mensagem));
    EXPECT_EQ(r, QStringLiteral("CADASTRO DE CLIENTES\nData/Hora: 05/03/2024 14:07:09 - 10.0.0.5\n"
                                "TExceptionErroInterno\n")
                     + QString::fromUtf8(GetParam().linhas) + QLatin1Char('\n') + QString(60, QLatin1Char('-'))
                     + QLatin1Char('\n'));
    EXPECT_FALSE(r.contains(QLatin1Char('\r')));
}
INSTANTIATE_TEST_SUITE_P(FinsDeLinha, RegistroDoLog, testing::ValuesIn(kCasosRegistro),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(LogSistema, ArquivoNovoSoDoDonoEAcrescentadoEmUtf8)
{
    QTemporaryDir d;
    const QString f = d.filePath(QStringLiteral("sub/zelnar.log"));
    ASSERT_TRUE(TLogSistema::Acrescentar(f, QStringLiteral("um\n")));
    ASSERT_TRUE(TLogSistema::Acrescentar(f, QStringLiteral("Não foi possível\n")));
    QFile a(f);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    // UTF-8 bytes, so a terminal shows the accents.
    EXPECT_EQ(a.readAll(), QByteArray("um\nN\xc3\xa3o foi poss\xc3\xadvel\n"));
    EXPECT_EQ(a.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                                 | QFileDevice::WriteOther),
              QFileDevice::Permissions());
}

TEST(LogSistema, FalhaAoGravarNaoLevanta)
{
    EXPECT_FALSE(TLogSistema::Acrescentar(QStringLiteral("/proc/nao/pode/zelnar.log"), QStringLiteral("x")));
}

TEST(LogSistema, SegredosMascarados)
{
    const QString m = TLogSistema::MascararSegredos(
        QStringLiteral("Login falhou: senha=abc123 token: 'xyz' https://user:pw@host/a?password=p\n"
                       "-----BEGIN PRIVATE KEY-----\nMIIEvQ\n-----END PRIVATE KEY-----"));
    for (const char *s : {"abc123", "xyz", ":pw@", "password=p", "MIIEvQ"})
        EXPECT_FALSE(m.contains(QString::fromLatin1(s))) << s << " em " << qPrintable(m);
    EXPECT_TRUE(m.contains(QStringLiteral("Login falhou")));
}

// What exception messages carry into zelnar.log: each secret goes, the text around it stays.
struct CasoMascaraLog {
    const char *nome;
    const char *mensagem;
    const char *segredo;
    const char *fica;
};
const CasoMascaraLog kMascarasLog[] = {
    {"formulario_primeiro_campo", "Falha ao enviar: password=pw1&username=u", "pw1", "username=u"},
    {"token_no_corpo", "Corpo: token=tk-55&tipo=1", "tk-55", "tipo=1"},
    {"header_x_auth", "Resposta 401 aos cabecalhos\nX-Auth: segredo-77", "segredo-77", "X-Auth:"},
    {"url_senha_com_barra", "GET https://joao:minha/senha@h/x falhou", "minha/senha", "@h/x falhou"},
    {"url_senha_com_arroba", "GET https://joao:p@ss9@h/x falhou", "p@ss9", "@h/x falhou"},
    {"xml_atributo", "<cfg usuario=\"ana\" senha=\"s3gr3d0\" ativo=\"1\"/>", "s3gr3d0", "usuario=\"ana\""},
    {"xml_cdata", "Resposta: <senha><![CDATA[s3nh4<>]]></senha>", "s3nh4", "</senha>"},
    {"csc_com_namespace", "<codigoCsc xmlns=\"http://www.portalfiscal.inf.br/nfe\">CSC123</codigoCsc>", "CSC123",
     "</codigoCsc>"},
    {"csc_com_branco", "<codigoCsc >CSC123</codigoCsc >", "CSC123", "</codigoCsc >"},
    {"texto_livre", "Login falhou: senha=abc123 token: 'xyz'", "abc123", "Login falhou"},
    {"senha_do_certificado", "Senha do certificado: Cert#2024 recusada pelo OpenSSL", "Cert#2024",
     "recusada pelo OpenSSL"},
    {"senha_do_certificado_a1_com_igual", "Falha ao abrir o PFX (senha do certificado A1 = pfx!99)", "pfx!99",
     "Falha ao abrir o PFX"},
    {"pin_do_token", "PIN do token: 4321", "4321", "PIN do token"},
    {"password_of_the_key", "Password of the private key: k3y-pass", "k3y-pass", "private key"},
    {"chave_pem", "-----BEGIN PRIVATE KEY-----\nMIIEvQ\n-----END PRIVATE KEY-----", "MIIEvQ", "BEGIN PRIVATE KEY"},
};

TEST(LogSistema, CadaSegredoSaiDoRegistro)
{
    for (const CasoMascaraLog &c : kMascarasLog) {
        const QString m = TLogSistema::MascararSegredos(QString::fromUtf8(c.mensagem));
        EXPECT_FALSE(m.contains(QString::fromUtf8(c.segredo))) << c.nome << ": " << qPrintable(m);
        EXPECT_TRUE(m.contains(QString::fromUtf8(c.fica))) << c.nome << ": " << qPrintable(m);
    }
}

TEST(LogSistema, ClasseComoLevantada)
{
    EXPECT_EQ(TLogSistema::ClasseDe(TExceptionValidacao(QStringLiteral("x"))), QStringLiteral("TExceptionValidacao"));
    const std::exception &e = EAbort();
    EXPECT_EQ(TLogSistema::ClasseDe(e), QStringLiteral("EAbort"));
}
