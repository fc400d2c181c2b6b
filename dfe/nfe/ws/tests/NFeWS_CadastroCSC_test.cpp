/*
 * Runs the registry query and the CSC administration calls against the fake SEFAZ, then checks
 * both the parsed answer and the message the fake received. Each test builds its own
 * TAmbienteServicos, so settings and recorded messages start fresh. The registry cases choose the
 * answer through CStatCadastro before calling Executar. The CSC cases follow two marker texts, one
 * sent by the caller and one returned by the fake, and search saved files, logs and error texts
 * for them.
 */
#include <gtest/gtest.h>

#include "NFeWS_AmbienteServicos.h"
#include "TDOZuHTTP.h"

#include <QScopeGuard>

// The taxpayer registry query and the NFC-e CSC administration against the fake SEFAZ.

using namespace NFeWSServicos;

// One row of the registry test: the status the fake is told to answer, then the expected return of
// Executar and the expected number of entries.
struct CasoCadastro {
    const char *nome;
    int cStat;
    bool sucesso;
    int entradas;
};

// 111 and 112 both count as success and differ here only in their entries, 1 and 2. 259 makes
// Executar return false with an empty list, and it must not throw.
const CasoCadastro kCadastros[] = {
    {"UmaOcorrencia", 111, true, 1},
    {"VariasOcorrencias", 112, true, 2},
    {"NaoCadastrado", 259, false, 0},
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failing row would be shown as raw bytes.
void PrintTo(const CasoCadastro &C, std::ostream *os) { *os << C.nome; }

class NFeWSCadastro : public testing::TestWithParam<CasoCadastro> {};

TEST_P(NFeWSCadastro, PorCNPJ)
{
    const CasoCadastro &c = GetParam();
    TAmbienteServicos a;
    a.Servicos.CStatCadastro = c.cStat;
    TNFeConsultaCadastro &s = a.NFe->WebServices().ConsultaCadastro();
    // The IE goes in first so that the CNPJ set next has something to displace.
    s.SetIE(QStringLiteral("110042490114"));
    s.SetCNPJ(QStringLiteral("11222333000181"));
    EXPECT_EQ(s.Executar(), c.sucesso);
    EXPECT_EQ(a.Servicos.Problemas(), QStringList());
    EXPECT_EQ(s.cStat(), c.cStat);
    EXPECT_EQ(s.RetConsCad().InfCad().Count(), c.entradas);
    // The CNPJ set after the IE is the one sent; the empty state comes from the settings.
    const QByteArray msg = a.Servicos.Mensagens(TFakeSefazServicos::kCadastro).value(0);
    EXPECT_TRUE(msg.contains("<CNPJ>11222333000181</CNPJ>"));
    EXPECT_FALSE(msg.contains("<IE>"));
    EXPECT_EQ(s.UF(), QStringLiteral("SP"));
    EXPECT_EQ(s.VersaoServico(), QStringLiteral("2.00"));
    // Checked for the 259 row too: the component must return to idle whether or not the query
    // succeeded.
    EXPECT_EQ(a.NFe->Status(), stIdle);
}

// The nome field becomes the suffix of the test name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Respostas, NFeWSCadastro, testing::ValuesIn(kCadastros),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(NFeWSCadastroPedido, IdentificadoresSeExcluemESemNenhumVaiCPFVazio)
{
    TConsCad c;
    c.UF = QStringLiteral("SP");
    c.Versao = QStringLiteral("2.00");
    // With no identifier filled in, the request still carries one, as an empty CPF element.
    EXPECT_TRUE(c.GerarXML().contains(QLatin1String("<CPF></CPF>")));
    TAmbienteServicos a;
    TNFeConsultaCadastro &s = a.NFe->WebServices().ConsultaCadastro();
    s.SetIE(QStringLiteral("110042490114"));
    // An empty value displaces nothing, so the IE survives this call; the non-empty CPF set
    // afterwards clears it.
    s.SetCNPJ(QString());
    EXPECT_EQ(s.IE(), QStringLiteral("110042490114"));
    s.SetCPF(QStringLiteral("12345678909"));
    EXPECT_EQ(s.IE(), QString());
}

// A CSC is a secret: it never reaches the saved copies or the result text.
TEST(NFeWSCSC, RevogacaoComCabecalhoECodigosFora)
{
    TAmbienteServicos a(moNFCe);
    // Saving is turned on in both groups so that there are copies on disk to search.
    a.NFe->Configuracoes().Geral().SetSalvar(true);
    a.NFe->Configuracoes().WebServices().SetSalvar(true);
    QStringList log;
    // Attached before the first call, so the list gathers the lines of both the revocation and the
    // listing.
    a.NFe->OnGerarLog = [&](const QString &l, bool &) { log << l; };
    ASSERT_TRUE(a.NFe->AdministrarCSC(QStringLiteral("11222333"), ioRevogaCSC, 2,
                                      QStringLiteral("MEUCSCSECRETO0123456789ABCDEF012345")));
    EXPECT_EQ(a.Servicos.Problemas(), QStringList());
    const TFakeSefaz::TChamada c = a.Sefaz.Ultima();
    EXPECT_TRUE(c.Envelope.contains("<nfeCabecMsg"));
    // The numeric id is sent padded to six digits: 2 becomes 000002.
    EXPECT_TRUE(c.Mensagem.contains("<idCsc>000002</idCsc>"));
    EXPECT_EQ(a.NFe->WebServices().AdministrarCSCNFCe().retAdmCSCNFCe().cStat, 152);

    // Listing returns a code: still nowhere in files or log.
    ASSERT_TRUE(a.NFe->AdministrarCSC(QStringLiteral("11222333"), ioConsultaCSC, 0, QString()));
    // Listing is called with id 0 and an empty code, and the message then leaves out the whole
    // dadosCsc group.
    EXPECT_FALSE(a.Sefaz.Ultima().Mensagem.contains("dadosCsc"));
    EXPECT_EQ(a.NFe->WebServices().AdministrarCSCNFCe().retAdmCSCNFCe().dadosCsc().Count(), 1);
    QStringList salvos;
    for (const QString &f : a.TodosNaPasta())
        if (f.contains(QLatin1String("csc")))
            salvos << f;
    // The lower bound keeps the loop below from passing over an empty or short list: the two calls
    // must have left at least four files with csc in their path.
    EXPECT_GE(salvos.size(), 4) << salvos.join(QLatin1Char(',')).toStdString();
    for (const QString &f : salvos) {
        const QByteArray x = TAmbienteServicos::Ler(a.Pasta.filePath(f));
        // The first marker is the code sent for revocation, the second belongs to the code the
        // fake returns when listing.
        EXPECT_FALSE(x.contains("MEUCSCSECRETO")) << f.toStdString();
        EXPECT_FALSE(x.contains("SEGREDO")) << f.toStdString();
    }
    EXPECT_FALSE(log.join(QLatin1Char('\n')).contains(QLatin1String("SEGREDO")));
    EXPECT_FALSE(log.join(QLatin1Char('\n')).contains(QLatin1String("MEUCSCSECRETO")));
}

// The HTTP log shows the request bodies: a code being revoked must not reach it either.
TEST(NFeWSCSC, CodigoForaDoLogHTTP)
{
    TAmbienteServicos a(moNFCe);
    QStringList linhas;
    TDOZuHTTP::SetOnLog([&](const QString &l) { linhas << l; });
    // The log hook is set on the class and captures a local list by reference. The guard removes
    // it even when an ASSERT leaves the test early; otherwise a later request would write to a
    // destroyed list.
    const auto semLog = qScopeGuard([] { TDOZuHTTP::SetOnLog({}); });
    ASSERT_TRUE(a.NFe->AdministrarCSC(QStringLiteral("11222333"), ioRevogaCSC, 2,
                                      QStringLiteral("MEUCSCSECRETO0123456789ABCDEF012345")));
    ASSERT_TRUE(a.Sefaz.Ultima().Mensagem.contains("MEUCSCSECRETO"));  // the service got it
    const QString tudo = linhas.join(QLatin1Char('\n'));
    // Finding the id proves that the request body was logged, so the missing code below is the
    // result of masking and not of an empty log.
    EXPECT_TRUE(tudo.contains(QLatin1String("<idCsc>000002</idCsc>"))) << tudo.toStdString();
    EXPECT_FALSE(tudo.contains(QLatin1String("MEUCSCSECRETO"))) << tudo.toStdString();
}

// An answer without the expected result element is quoted in the error: never with its codes.
TEST(NFeWSCSC, RespostaInesperadaNaoExpoeCodigo)
{
    TAmbienteServicos a(moNFCe);
    // Replaces the CSC service's answer with a fixed one that carries a code but names its result
    // retAdmCscNFCe, which the call does not take for its result element.
    a.Sefaz.ServicoFixo(QString::fromLatin1(TFakeSefazServicos::kCSC), kWsdl + QStringLiteral("CscNFCe/admCscNFCe"),
                        "<nfeResultMsg xmlns=\"" + (kWsdl + QStringLiteral("CscNFCe")).toUtf8() + "\"><retAdmCscNFCe xmlns=\""
                            + kNFe + "\" versao=\"1.00\"><tpAmb>2</tpAmb><cStat>150</cStat><dadosCsc><idCsc>000001"
                                     "</idCsc><codigoCsc>SEGREDO0123456789</codigoCsc></dadosCsc></retAdmCscNFCe>"
                                     "</nfeResultMsg>");
    QStringList log;
    a.NFe->OnGerarLog = [&](const QString &l, bool &) { log << l; };
    QString erro;
    // If nothing is thrown, erro stays empty and the check for the quoted id below fails, so the
    // exception itself is required.
    try {
        a.NFe->AdministrarCSC(QStringLiteral("11222333"), ioConsultaCSC, 0, QString());
    } catch (const Exception &e) {
        erro = e.Message();
    }
    EXPECT_TRUE(erro.contains(QLatin1String("<idCsc>000001</idCsc>"))) << erro.toStdString();
    EXPECT_FALSE(erro.contains(QLatin1String("SEGREDO"))) << erro.toStdString();
    EXPECT_FALSE(log.join(QLatin1Char('\n')).contains(QLatin1String("SEGREDO")));
}

// Only the saved copies are masked: once they are written the call holds what it sent and got.
TEST(NFeWSCSC, MascaraSoNasCopiasSalvas)
{
    TAmbienteServicos a(moNFCe);
    a.NFe->Configuracoes().Geral().SetSalvar(true);
    a.NFe->Configuracoes().WebServices().SetSalvar(true);
    ASSERT_TRUE(a.NFe->AdministrarCSC(QStringLiteral("11222333"), ioConsultaCSC, 0, QString()));
    const TAdministrarCSCNFCe &s = a.NFe->WebServices().AdministrarCSCNFCe();
    // A mask applied in place, rather than to a copy, would have removed the code from one of
    // these two views of the answer.
    EXPECT_TRUE(s.RetWS().contains("<codigoCsc>SEGREDO")) << s.RetWS().constData();
    EXPECT_TRUE(s.RetornoWS().contains("<codigoCsc>SEGREDO"));
    EXPECT_EQ(s.DadosMsg(), a.Sefaz.Ultima().Mensagem);
}

// Mato Grosso's service names its body element and wraps the message; only for that call.
TEST(NFeWSCadastroPedido, MatoGrossoComInvolucroSoNaquelaChamada)
{
    TAmbienteServicos a;
    TNFeConsultaCadastro &s = a.NFe->WebServices().ConsultaCadastro();
    // Lower case on purpose: the state must be recognised as Mato Grosso all the same.
    s.SetUF(QStringLiteral("mt"));
    s.SetCNPJ(QStringLiteral("11222333000181"));
    ASSERT_TRUE(s.Executar());
    EXPECT_EQ(a.Servicos.Problemas(), QStringList());
    EXPECT_EQ(a.Sefaz.Ultima().ElementoCorpo, QStringLiteral("consultaCadastro"));
    EXPECT_TRUE(a.Sefaz.Ultima().Mensagem.startsWith("<nfeDadosMsg><ConsCad"));
    // The envelope used consultaCadastro, yet after the call the service reports its usual body
    // element again.
    EXPECT_EQ(s.BodyElement(), QStringLiteral("nfeDadosMsg"));

    // The same service object goes on to São Paulo with the CNPJ set earlier; a wrapper or element
    // name left over from the previous call would show up in this message.
    s.SetUF(QStringLiteral("SP"));
    ASSERT_TRUE(s.Executar());
    EXPECT_EQ(a.Sefaz.Ultima().ElementoCorpo, QStringLiteral("nfeDadosMsg"));
    EXPECT_TRUE(a.Sefaz.Ultima().Mensagem.startsWith("<ConsCad"));
}
