/*
 * Asks for the service status against a fake SEFAZ and checks the answer where it comes out twice:
 * in the result and message of the status object, and in the report passed to its callback. A test
 * first writes a services catalogue and points the process-wide installation settings at it, then
 * creates the object and sets the company before asking. TearDown finalises the shared NF-e
 * settings while the base fixture still stands.
 */
#include <gtest/gtest.h>

#include "BaseEmissao.h"
#include "FakeSefaz.h"
#include "TDOZuNFe.h"
#include "emission/TOtr_NotaFiscalEletronicaConsultaServico.h"
#include "emission/TOtr_NotaFiscalEletronicaSetCfgDOZuNFe.h"
#include "enums/TProgressOperacao.h"

// The SEFAZ service status of a company, asked of the fake SEFAZ with the company's
// certificate, through the process-wide NF-e settings.

namespace {

struct CasoStatus {
    const char *nome;
    int cStat;          // 0: nobody listens at the address
    bool emOperacao;
    const char *inicioMensagem;
    bool dica;          // the contingency hint in the report
};

// 107, 108 and 109 are SEFAZ's own status codes: running, stopped for the moment, stopped with no
// forecast. The hint is expected in each case that is not in operation, the refused connection
// included.
const CasoStatus kCasos[] = {
    {"EmOperacao", 107, true, "Servico em Operacao", false},
    {"ParalisadoMomentaneamente", 108, false, "Servico Paralisado", true},
    {"ParalisadoSemPrevisao", 109, false, "Servico Paralisado", true},
    {"ConexaoRecusada", 0, false, TOtr_NotaFiscalEletronicaConsultaServico::kForaDoAr, true},
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of CasoStatus;
// without it a failing case is printed as raw bytes.
void PrintTo(const CasoStatus &c, std::ostream *os) { *os << c.nome; }

class StatusServico : public BaseEmissao, public testing::WithParamInterface<CasoStatus> {
protected:
    void SetUp() override
    {
        BaseEmissao::SetUp();
        if (HasFatalFailure())
            return;
        Certificado(1, 1, QString(), true, QString());
    }
    void TearDown() override
    {
        TOtr_NotaFiscalEletronicaSetCfgDOZuNFe::FINALIZAR();
        BaseEmissao::TearDown();
    }
    void Apontar(const QString &pCatalogo)
    {
        Escrever(QStringLiteral("servicos.ini"), pCatalogo.toUtf8());
        TInstalacaoSefaz::Atual().IniServicos = Pasta(QStringLiteral("servicos.ini"));
        TInstalacaoSefaz::Atual().ArquivoCAs = TTestCertificates::Padrao().CAArquivo();
        TInstalacaoSefaz::Atual().PathSchemas = QStringLiteral(ZELNAR_SHARED_DIR "/schemas/nfe/PL_009_V4/");
    }

    // Fake is built on Sefaz, so the order of these two members matters: Sefaz is constructed
    // first and destroyed last.
    TFakeSefaz Sefaz{TTestCertificates::Padrao()};
    TFakeSefazNFe Fake{Sefaz, {QStringLiteral(ZELNAR_SHARED_DIR "/schemas/nfe/PL_009_V4/"), QString()}};
};

} // namespace

TEST_P(StatusServico, RelatorioPelaResposta)
{
    const CasoStatus &k = GetParam();
    // With a code the catalogue leads to the fake. With 0 it leads to port 1 of the loopback
    // address, so the connection is refused and the request never reaches the fake.
    if (k.cStat)
        Apontar(Fake.Catalogo(QStringLiteral("SP")));
    else
        Apontar(QStringLiteral("[NFe_SP_H]\r\nNfeStatusServico_4.00=https://127.0.0.1:1/ws/NFeStatusServico4.asmx\r\n"));
    Fake.SetStatusServico(k.cStat);
    std::unique_ptr<TOtr_NotaFiscalEletronicaConsultaServico> s(
        TBase::Create<TOtr_NotaFiscalEletronicaConsultaServico>(nullptr, false, FBase.get()));
    QStringList lRelatorios;
    s->FStatusAutomatico = [&](QObject *, const QString &pMensagem, int, int, TProgressOperacao pOp) {
        EXPECT_EQ(pOp, ProgressOp_Atualizar);
        lRelatorios << pMensagem;
    };
    s->SetEmpresaID(1);
    s->SetModelo(TOtr_NotaFiscalEletronicaConsultaServico::kModeloNFe);
    EXPECT_EQ(s->GetServicoEmOperacao(), k.emOperacao);
    EXPECT_TRUE(s->ServicoEmOperacaoMgs().startsWith(QString::fromUtf8(k.inicioMensagem))) << s->ServicoEmOperacaoMgs().toStdString();
    EXPECT_EQ(Fake.Problemas(), QStringList());
    // The two setters and the query together must give exactly one report. ASSERT, because first()
    // on an empty list is undefined.
    ASSERT_EQ(lRelatorios.size(), 1);
    const QString r = lRelatorios.first();
    const QString t = QString::fromLatin1(TOtr_NotaFiscalEletronicaConsultaServico::kTracos);
    EXPECT_TRUE(r.startsWith(t + QStringLiteral("\r\nStatus do Serviço em :"))) << r.toStdString();
    // The tail is the message, a line break, the hint with its own line break when k.dica is set,
    // then kTracos again. What lies between head and tail is not compared.
    EXPECT_TRUE(r.endsWith(s->ServicoEmOperacaoMgs() + QStringLiteral("\r\n")
                           + (k.dica ? QString::fromUtf8(TOtr_NotaFiscalEletronicaConsultaServico::kDicaContingencia)
                                           + QStringLiteral("\r\n")
                                     : QString())
                           + t))
        << r.toStdString();
    if (k.cStat) {
        // Signed in with the company's own e-CNPJ.
        EXPECT_EQ(Sefaz.Ultima().CertificadoCliente,
                  QStringLiteral("EMPRESA EXEMPLO LTDA:") + TTestCertificates::Padrao().ClienteRsaCNPJ());
    }
}

// The name becomes part of the test's name, as in
// Respostas/StatusServico.RelatorioPelaResposta/EmOperacao, so it must be unique and hold no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Respostas, StatusServico, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// Without a company a check (a timer tick) clears the state silently; the company id is
// kept when its configuration fails.
TEST_F(StatusServico, SemEmpresaNadaEFalhaDeConfiguracaoGuardaAEmpresa)
{
    // A plain TEST_F on the parameterised fixture has no parameter, so GetParam must not be called
    // here. The catalogue is a working one, so the zero requests below come from the missing
    // company and not from an unreachable address.
    Apontar(Fake.Catalogo(QStringLiteral("SP")));
    std::unique_ptr<TOtr_NotaFiscalEletronicaConsultaServico> s(
        TBase::Create<TOtr_NotaFiscalEletronicaConsultaServico>(nullptr, true, FBase.get()));
    EXPECT_TRUE(s->Timer()->isActive());
    EXPECT_EQ(s->Timer()->interval(), 180000);
    int lRelatorios = 0;
    s->FStatusAutomatico = [&](QObject *, const QString &, int, int, TProgressOperacao) { ++lRelatorios; };
    EXPECT_FALSE(s->GetServicoEmOperacao());
    EXPECT_TRUE(s->ServicoEmOperacaoMgs().isEmpty());
    EXPECT_EQ(lRelatorios, 0);
    EXPECT_EQ(Sefaz.Quantidade(), 0);

    Executar(QStringLiteral("delete from CADASTRO_CERT_DIGITAL"));
    EXPECT_EQ(Mensagem([&] { s->SetEmpresaID(1); }), QString::fromUtf8(TOtr_DfeSetCfgDOZu::kSemCertificado));
    EXPECT_EQ(s->EmpresaID(), 1);
}
