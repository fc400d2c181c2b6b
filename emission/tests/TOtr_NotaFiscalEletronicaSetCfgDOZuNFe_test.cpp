/*
 * Checks what the set-up writes into an NF-e component from the company's database row and from
 * optional ini files. Each test changes the row or a file, runs Configurar, which applies the
 * shared settings and then those of one model, and reads the values back from the component's
 * Configuracoes. One component serves all the calls of a test, so a later call also has to replace
 * what an earlier one left. Several tests also pin what is already set when a refusal is raised,
 * so the order of steps inside the set-up is part of what they check.
 */
#include <gtest/gtest.h>

#include "BaseEmissao.h"
#include "TDOZuNFe.h"
#include "config/settings/TSysCfgGeral.h"
#include "emission/TOtr_NotaFiscalEletronicaSetCfgDOZuNFe.h"

// The NF-e set-up on top of the company's settings: per model its layout, QR code,
// environment and time-outs; the CSC, CSRT, rejection-938 tag and the DANFE.

namespace {

class SetCfgNFe : public BaseEmissao {
protected:
    void SetUp() override
    {
        BaseEmissao::SetUp();
        if (HasFatalFailure())
            return;
        Certificado(1, 1, ArquivoPfx(), true, QString());
        a.reset(TBase::Create<TOtr_NotaFiscalEletronicaSetCfgDOZuNFe>(nullptr, FBase.get()));
    }
    void TearDown() override
    {
        // The object was created on FBase's raw pointer. Left to the fixture's destructor, it
        // would be released after the base TearDown, when the database may be gone.
        a.reset();
        BaseEmissao::TearDown();
    }
    QString Configurar(TdznModeloDF pModelo)
    {
        // SetTipo builds on the company settings of SetCfg, so the order is fixed. An exception
        // from either ends the pair and its text is returned; otherwise the result is "<sem
        // erro>".
        return Mensagem([&] {
            qint32 lEmpresa = 1;
            a->SetCfg(nfe.get(), lEmpresa);
            a->SetTipo(nfe.get(), pModelo);
        });
    }

    std::unique_ptr<TDOZuNFe> nfe = TDOZuDFe::Create<TDOZuNFe>();
    std::unique_ptr<TOtr_NotaFiscalEletronicaSetCfgDOZuNFe> a;
};

// The two version numbers are the codes stored in the row, not layout numbers. The test reads the
// first character of erro, so it must not be null, and compares qr in accepted rows alone.
struct CasoVersao {
    const char *nome;
    TdznModeloDF modelo;
    int nfeVersao, nfceVersao;
    const char *erro;
    TdznVersaoQrCode qr;
};

// For the NF-e code 3 is layout 4.00, while 2 and 4 are refused. For the NFC-e both 3 and 4 are
// layout 4.00, with QR code 2 and 3 respectively, and 2 is refused. The other model's column helps
// to catch a mix-up: in NFe310Recusada it holds 3, which would be accepted if the wrong column
// were read.
const CasoVersao kVersoes[] = {
    {"NFe400", moNFe, 3, 0, "", veqr200},
    {"NFe310Recusada", moNFe, 2, 3, TOtr_NotaFiscalEletronicaSetCfgDOZuNFe::kVersaoNFe, veqr200},
    {"NFe400ComoNumero4Recusada", moNFe, 4, 3, TOtr_NotaFiscalEletronicaSetCfgDOZuNFe::kVersaoNFe, veqr200},
    {"NFCe400QrCode2", moNFCe, 0, 3, "", veqr200},
    {"NFCe400QrCode3", moNFCe, 0, 4, "", veqr300},
    {"NFCe310Recusada", moNFCe, 3, 2, TOtr_NotaFiscalEletronicaSetCfgDOZuNFe::kVersaoNFCe, veqr200},
};

void PrintTo(const CasoVersao &c, std::ostream *os) { *os << c.nome; }

// The parameter sits on a derived class so that the TEST_F cases on SetCfgNFe run once each,
// without a row.
class VersaoDoModelo : public SetCfgNFe, public testing::WithParamInterface<CasoVersao> {};

} // namespace

TEST_P(VersaoDoModelo, SoLeiaute400)
{
    const CasoVersao &k = GetParam();
    Executar(QStringLiteral("update PARAMETROS_IMPRESSO set NFE_VERSAO = %1, NFCE_VERSAO = %2")
                 .arg(k.nfeVersao)
                 .arg(k.nfceVersao));
    const QString lErro = Configurar(k.modelo);
    TConfiguracoesNFe &c = nfe->Configuracoes();
    EXPECT_EQ(lErro, *k.erro ? QString::fromUtf8(k.erro) : QStringLiteral("<sem erro>"));
    EXPECT_EQ(c.Geral().ModeloDF(), k.modelo);
    // The environment and folder are kept even when the layout is refused.
    EXPECT_EQ(c.WebServices().Ambiente(), taHomologacao);
    // cleanPath drops a trailing separator, so the comparison does not depend on how the folder
    // was written.
    EXPECT_EQ(QDir::cleanPath(c.Arquivos().PathSalvar()), Pasta(k.modelo == moNFe ? QStringLiteral("xml/nfe") : QStringLiteral("xml/nfce")));
    // These are expected in refused rows too, so they must be set before the layout is checked.
    EXPECT_EQ(c.WebServices().TimeOut(), 60000);
    EXPECT_EQ(c.WebServices().Tentativas(), 10);
    EXPECT_EQ(c.WebServices().SSLType(), LT_TLSv1_2);
    if (!*k.erro) {
        EXPECT_EQ(c.Geral().VersaoDF(), ve400);
        EXPECT_EQ(c.Geral().VersaoQRCode(), k.qr);
    }
}

INSTANTIATE_TEST_SUITE_P(Versoes, VersaoDoModelo, testing::ValuesIn(kVersoes),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(SetCfgNFe, Tag938PeloConfigSefaz)
{
    ASSERT_EQ(Configurar(moNFe), QStringLiteral("<sem erro>"));
    // With no entry for the company's state the tag is always forced. An N under ESTADO_SP turns
    // it off, and a file that names just ESTADO_RJ brings the default back, which shows that the
    // file is read again at each call.
    EXPECT_EQ(nfe->Configuracoes().Geral().ForcarGerarTagRejeicao938(), fgtSempre);
    Escrever(QStringLiteral("schemas/configSefaz.ini"), "[ESTADO_SP]\r\nForcarGerarTagRejeicao938=N\r\n");
    ASSERT_EQ(Configurar(moNFe), QStringLiteral("<sem erro>"));
    EXPECT_EQ(nfe->Configuracoes().Geral().ForcarGerarTagRejeicao938(), fgtNunca);
    Escrever(QStringLiteral("schemas/configSefaz.ini"), "[ESTADO_RJ]\r\nForcarGerarTagRejeicao938=N\r\n");
    ASSERT_EQ(Configurar(moNFe), QStringLiteral("<sem erro>"));
    EXPECT_EQ(nfe->Configuracoes().Geral().ForcarGerarTagRejeicao938(), fgtSempre);
}

TEST_F(SetCfgNFe, ConfigPessoalTrocaOsTemposDosDoisModelos)
{
    // Every value differs from what the set-up gives without this file, such as 45000 against
    // 60000 for the time-out and 4 against 10 tries, so a key that is ignored shows up.
    Escrever(QStringLiteral("WebServiceFiscal.ini"),
             "[GERAL]\r\nUtilizarConfigPessoal=S\r\nTimeOut=45000\r\nAguardarConsultaRet=7000\r\n"
             "IntervaloTentativas=2000\r\nTentativas=4\r\nValidarDigest=N\r\n");
    for (TdznModeloDF m : {moNFe, moNFCe}) {
        ASSERT_EQ(Configurar(m), QStringLiteral("<sem erro>"));
        const TWebServicesConf &ws = nfe->Configuracoes().WebServices();
        EXPECT_EQ(ws.TimeOut(), 45000);
        EXPECT_EQ(ws.AguardarConsultaRet(), 7000u);
        EXPECT_EQ(ws.IntervaloTentativas(), 2000u);
        EXPECT_EQ(ws.Tentativas(), 4);
        EXPECT_FALSE(nfe->Configuracoes().Geral().ValidarDigest());
    }
}

TEST_F(SetCfgNFe, ProducaoNaBaseDeTesteRecusadaPeloModelo)
{
    // Code 0 is production, as the last check shows: the same row is refused while the base is
    // limited to homologation and gives taProducao once the limit is lifted.
    Executar(QStringLiteral("update PARAMETROS_IMPRESSO set NFCE_AMBIENTE = 0"));
    DadosGerais->SetHomologacaoOnly(true);
    EXPECT_EQ(Configurar(moNFCe), QString::fromUtf8(TOtr_DfeSetCfgDOZu::kProducaoNaBaseDeTeste));
    // The time-outs and folder were set before the refusal.
    EXPECT_EQ(nfe->Configuracoes().WebServices().TimeOut(), 60000);
    EXPECT_EQ(QDir::cleanPath(nfe->Configuracoes().Arquivos().PathSalvar()), Pasta(QStringLiteral("xml/nfce")));
    DadosGerais->SetHomologacaoOnly(false);
    EXPECT_EQ(Configurar(moNFCe), QStringLiteral("<sem erro>"));
    EXPECT_EQ(nfe->Configuracoes().WebServices().Ambiente(), taProducao);
}

namespace {
class TDanfeTeste : public TDOZuNFeDANFE {};
} // namespace

// The secrets come sealed from the row and reach the component in clear; a bad CSRT id is ignored.
TEST_F(SetCfgNFe, CscCsrtEDanfe)
{
    // The two-argument arg() fills both places in one pass, so a percent sign inside the first
    // sealed text cannot be taken for a placeholder.
    Executar(QStringLiteral("update PARAMETROS_IMPRESSO set IDENTIFICADO_CSC = '2', ID_TOKEN = '%1', "
                            "NFE_CODIGO_CSRT = '%2', NFE_ID_CSRT = 'x1', NFE_FORMATO_IMPRESSAO_DANFE = 1, "
                            "NFE_DIRETORIO_LOGO_EMPRESA = '/logos/empresa.png'")
                 .arg(TSysCfgSegredo::Proteger(QStringLiteral("CSC0123456789ABCDEF0123456789ABCDEF")),
                      TSysCfgSegredo::Proteger(QStringLiteral("CSRT-SEGREDO"))));
    // Without a DANFE the step is skipped.
    ASSERT_EQ(Configurar(moNFCe), QStringLiteral("<sem erro>"));
    TConfiguracoesNFe &c = nfe->Configuracoes();
    EXPECT_EQ(c.Geral().CSC(), QStringLiteral("CSC0123456789ABCDEF0123456789ABCDEF"));
    // The stored '2' is padded with zeros to six digits.
    EXPECT_EQ(c.Geral().IdCSC(), QStringLiteral("000002"));
    EXPECT_EQ(c.RespTec().CSRT(), QStringLiteral("CSRT-SEGREDO"));
    EXPECT_EQ(c.RespTec().IdCSRT(), 0);

    TDanfeTeste lDanfe;
    // The component keeps a pointer to a local object and outlives it, being a fixture member, so
    // the DANFE is detached at the end of the test.
    nfe->SetDANFE(&lDanfe);
    Executar(QStringLiteral("update PARAMETROS_IMPRESSO set NFE_ID_CSRT = '7'"));
    ASSERT_EQ(Configurar(moNFe), QStringLiteral("<sem erro>"));
    EXPECT_EQ(lDanfe.TipoDANFE, tiPaisagem);
    EXPECT_EQ(lDanfe.Logo, QStringLiteral("/logos/empresa.png"));
    // c refers to the component's own settings, so it shows the new call's result: '7' is read as
    // 7, where 'x1' had given 0.
    EXPECT_EQ(c.RespTec().IdCSRT(), 7);
    Executar(QStringLiteral("update PARAMETROS_IMPRESSO set NFE_FORMATO_IMPRESSAO_DANFE = 0"));
    ASSERT_EQ(Configurar(moNFe), QStringLiteral("<sem erro>"));
    EXPECT_EQ(lDanfe.TipoDANFE, tiRetrato);
    nfe->SetDANFE(nullptr);
}

TEST_F(SetCfgNFe, SoParaComponenteNFeENFSeSemComponente)
{
    // The base component is not a TDOZuNFe, so SetCfg must refuse it by its type.
    auto gtin = TDOZuDFe::Create<TDOZuDFe>();
    qint32 lEmpresa = 1;
    EXPECT_EQ(Mensagem([&] { a->SetCfg(gtin.get(), lEmpresa); }),
              QString::fromLatin1(TOtr_NotaFiscalEletronicaSetCfgDOZuNFe::kSomenteNFe));
    // The shared settings were applied first.
    EXPECT_EQ(gtin->Configuracoes().WebServices().UF(), QStringLiteral("SP"));

    Executar(QStringLiteral("update PARAMETROS_IMPRESSO set NFSE_INCENTIVADOR_CULTURAL = 'S', NFSE_REGIME_ESPECIAL = 9"));
    std::unique_ptr<TOtr_NFSeSetCfgDOZu> s(TBase::Create<TOtr_NFSeSetCfgDOZu>(nullptr, FBase.get()));
    // The NFS-e set-up refuses the NF-e component in turn, yet it has already read the row: 'S'
    // gives true and regime 9 gives NfseReSimplesNacional.
    EXPECT_EQ(Mensagem([&] { s->SetCfg(nfe.get(), lEmpresa); }), QString::fromLatin1(TOtr_NFSeSetCfgDOZu::kSomenteNFSe));
    EXPECT_TRUE(s->IncentivadorCultural());
    EXPECT_EQ(s->RegimeEspecial(), NfseReSimplesNacional);
}
