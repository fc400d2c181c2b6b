// The driver's side of the issue-by-the-operator tests (see EmissaoNaSefaz.h); no test of its own.
#include "EmissaoNaSefaz.h"

#include <QDir>
#include <QFile>
#include <memory>

#include "FakeSefaz.h"
#include "FixtureEmissao.h"
#include "FixtureImpostos.h"
#include "TDadosGerais.h"
#include "TestCertificates.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "emission/TExp_NotaFiscalEletronica.h"
#include "emission/TOtr_DfeSetCfgDOZu.h"
#include "emission/TOtr_NotaFiscalNFEContigencia.h"
#include <QJsonDocument>
#include "emission/TOtr_NotaFiscalEletronicaSetCfgDOZuNFe.h"

// Fake is built from Sefaz, so Sefaz stays declared first: members are built in declaration order
// and destroyed in reverse.
struct TSefazDeTeste::TDados {
    TFakeSefaz Sefaz{TTestCertificates::Padrao()};
    TFakeSefazNFe Fake{Sefaz,
                       {QStringLiteral(ZELNAR_SHARED_DIR "/schemas/nfe/PL_010_V1.30"), TTestCertificates::Padrao().CAArquivo()}};
};

// Points the process-wide settings of the installation at the fake, so one instance at a time can
// be in force. pPasta must already exist, because opening a file creates no folder.
TSefazDeTeste::TSefazDeTeste(const QString &pPasta) : d(std::make_unique<TDados>())
{
    QFile f(pPasta + QStringLiteral("/servicos.ini"));
    if (f.open(QIODevice::WriteOnly))
        f.write(d->Fake.Catalogo(QStringLiteral("SP")).toUtf8());
    f.close();
    TInstalacaoSefaz::Atual().IniServicos = f.fileName();
    TInstalacaoSefaz::Atual().ArquivoCAs = TTestCertificates::Padrao().CAArquivo();
    TInstalacaoSefaz::Atual().PathSchemas = QStringLiteral(ZELNAR_SHARED_DIR "/schemas/nfe/PL_010_V1.30/");
    // No vendor service here: its contingency word never comes.
    TOtr_NotaFiscalNFEContigencia::Fornecedor() = [](const QString &, QJsonDocument &) { return false; };
}

// The body runs before d is released, so FINALIZAR still finds the fake alive. Only then do the
// shared settings and the contingency hook go back to their empty defaults for the next test.
TSefazDeTeste::~TSefazDeTeste()
{
    TOtr_NotaFiscalEletronicaSetCfgDOZuNFe::FINALIZAR();
    TInstalacaoSefaz::Atual() = {};
    TOtr_NotaFiscalNFEContigencia::Fornecedor() = {};
}

void TSefazDeTeste::SetStatusServico(int pCStat) { d->Fake.SetStatusServico(pCStat); }
void TSefazDeTeste::SetRejeicaoEvento(int pCStat, const QString &pMotivo) { d->Fake.SetRejeicaoEvento(pCStat, pMotivo); }
int TSefazDeTeste::Eventos() const { return d->Fake.Eventos(); }
QStringList TSefazDeTeste::ChavesAutorizadas() const { return d->Fake.ChavesAutorizadas(); }
QString TSefazDeTeste::ProtocoloDaChave(const QString &pChave) const { return d->Fake.ProtocoloDaChave(pChave); }
QStringList TSefazDeTeste::Problemas() const { return d->Fake.Problemas(); }

// Takes a base with its schema in place and returns what Faturar gives for order 10. It also
// changes the global DadosGerais and GSysCfg, not just the tables.
qint32 NotaDeTeste(TAbsDataBase *pBase, const QString &pPastaXml)
{
    QDir().mkpath(pPastaXml);
    CarregarFixtureImpostos(pBase);
    for (const QString &c : FixtureEmissao::Comandos(pPastaXml + QStringLiteral("/nfe"), pPastaXml + QStringLiteral("/nfce")))
        pBase->ExecuteSQL(nullptr, c);
    FixtureEmissao::Certificado(pBase, pPastaXml + QStringLiteral("/e1.pfx"));
    // The customer complete for the registry check before an issue: regime, country, city.
    pBase->ExecuteSQL(nullptr, QStringLiteral("update CADASTRO set REGIME_APURACAO_ICMS = 1 where ID = 31"));
    // Country 1058 goes in before the address below points to it through FK_PAISES. Matching on ID
    // lets the same command work whether the row exists or not.
    pBase->ExecuteSQL(nullptr, QStringLiteral("update or insert into PAISES (ID, CODIGO, DESCRICAO) values (1058, '1058', "
                                              "'BRASIL') matching (ID)"));
    pBase->ExecuteSQL(nullptr, QStringLiteral("update CADASTRO_ENDERECO set FK_PAISES = 1058, CIDADE = 'SAO PAULO' "
                                              "where FK_CADASTRO = 31 and TIPO_ENDERECO = 0"));
    DadosGerais->SetEmpresaID(21);
    DadosGerais->SetCasasDecimaisIPI(2);
    GSysCfg()->Geral()->Fiscal()->NotaFiscalModelo55 = true;
    // The order number has to be the one Faturar bills on the next line.
    FixtureEmissao::Pedido(pBase, 10, {{3, 100}});
    return FixtureEmissao::Faturar(pBase, 10);
}

// An empty result means the issue went through; otherwise it is the text of the exception. Callers
// compare it with "", so a refusal shows its reason in the test's output.
QString EmitirNota(qint32 pNota)
{
    std::unique_ptr<TExp_NotaFiscalEletronica> e(TBase::Create<TExp_NotaFiscalEletronica>(nullptr));
    e->NotaAdd(pNota);
    try {
        e->Enviar();
    } catch (const std::exception &x) {
        return QString::fromUtf8(x.what());
    }
    return QString();
}
