#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QMutex>
#include <QSet>
#include <QTemporaryDir>
#include <thread>

#include "BaseNoServidor.h"
#include "EstacaoNoServidor.h"
#include "FakeSefaz.h"
#include "FixtureEmissao.h"
#include "FixtureImpostos.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "TPortaMensagem.h"
#include "TestCertificates.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/files/TCfgArquivosIni.h"
#include "config/settings/TSysCfgGeral.h"
#include "emission/TExp_NotaFiscalEletronica.h"
#include "emission/TOtr_DfeSetCfgDOZu.h"
#include "emission/TOtr_NotaFiscalEletronicaSetCfgDOZuNFe.h"
#include "emission/TOtr_NotaFiscalNFEContigencia.h"
#include "net/uT_InternetStatus.h"
#include "notafiscal/TOtr_NotaFiscalNumero.h"

// Two workstations on one server issuing from overlapping queues against the fake authority:
// every invoice is issued once, no number is given twice, and the invoice the other
// workstation holds is left to it with a warning.

namespace {

QString S(const char *p)
{
    return QString::fromUtf8(p);
}

}  // namespace

// Each shared invoice is claimed before its checks: whichever workstation claims it first checks,
// numbers and issues it, the other leaves it with the warning and never touches its rows.
TEST(EmissaoEntreEstacoes, FilasSobrepostasCadaNotaUmaVez)
{
    TBaseNoServidor lServidor(S("emissao-estacoes"));
    if (!lServidor.Servidor)
        GTEST_SKIP() << lServidor.Motivo.toStdString();
    ASSERT_TRUE(lServidor.Pronta()) << lServidor.Erro.toStdString();

    QTemporaryDir lPasta;
    qputenv("ZELNAR_CHAVE_CREDENCIAIS", "chave-de-teste-das-credenciais-0123");
    TCfgArquivosIni::SetPastaExecutavel(lPasta.path());
    TCfgArquivosIni::SetPastaInstalacao(lPasta.path());
    TFakeSefaz lSefaz{TTestCertificates::Padrao()};
    TFakeSefazNFe lFake{lSefaz,
                        {QStringLiteral(ZELNAR_SHARED_DIR "/schemas/nfe/PL_010_V1.30"), TTestCertificates::Padrao().CAArquivo()}};
    {
        QFile f(lPasta.filePath(S("servicos.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lFake.Catalogo(S("SP")).toUtf8());
        TInstalacaoSefaz::Atual() = {};
        TInstalacaoSefaz::Atual().IniServicos = f.fileName();
        TInstalacaoSefaz::Atual().ArquivoCAs = TTestCertificates::Padrao().CAArquivo();
        TInstalacaoSefaz::Atual().PathSchemas = QStringLiteral(ZELNAR_SHARED_DIR "/schemas/nfe/PL_010_V1.30/");
    }
    TExp_NotaFiscalEletronica::SetAguardar([](int) {});
    TOtr_NotaFiscalNFEContigencia::Fornecedor() = [](const QString &, QJsonDocument &) { return false; };
    SetGInternetStatus(true);
    QMutex lTrava;
    QStringList lAvisos;
    TPortaMensagem::SetAvisar([&](const QString &t) {
        QMutexLocker l(&lTrava);
        lAvisos << t;
    });
    const int lCasasIpi = DadosGerais->CasasDecimaisIPI();
    const qint32 lEmpresa = DadosGerais->EmpresaID();
    DadosGerais->SetCasasDecimaisIPI(2);
    DadosGerais->SetEmpresaID(21);

    // The invoices, billed on the server by the first workstation's database.
    TAbsDataBase lB;
    ASSERT_TRUE(lServidor.Conectar(lB));
    CarregarFixtureImpostos(&lB);
    for (const QString &c : FixtureEmissao::Comandos(lPasta.filePath(S("xml/nfe")), lPasta.filePath(S("xml/nfce"))))
        lB.ExecuteSQL(nullptr, c);
    FixtureEmissao::Certificado(&lB, lPasta.filePath(S("empresa.pfx")));
    // The customer complete for the registry check before an issue: regime, country, city.
    lB.ExecuteSQL(nullptr, S("update CADASTRO set REGIME_APURACAO_ICMS = 1 where ID = 31"));
    lB.ExecuteSQL(nullptr, S("update or insert into PAISES (ID, CODIGO, DESCRICAO) values (1058, '1058', 'BRASIL') "
                             "matching (ID)"));
    lB.ExecuteSQL(nullptr, S("update CADASTRO_ENDERECO set FK_PAISES = 1058, CIDADE = 'SAO PAULO' where FK_CADASTRO = 31 "
                             "and TIPO_ENDERECO = 0"));
    // The program's own database, on the server, as at a workstation's start.
    ASSERT_TRUE(lServidor.Conectar(*TBaseDadosPadrao::BD()));
    TSysCfgGlobals::INICIALIZAR();
    GSysCfg()->Carregado = true;
    QList<qint32> lNotas;
    QStringList lErros;
    for (int i = 0; i < 4; ++i) {
        FixtureEmissao::Pedido(TBaseDadosPadrao::BD(), 10 + i, {{3, 100}});
        lNotas << FixtureEmissao::Faturar(TBaseDadosPadrao::BD(), 10 + i, 1001 + i);
    }
    ASSERT_EQ(lErros.join(S(" | ")).toStdString(), "");
    ASSERT_EQ(lNotas.size(), 4);

    // A held counter is tried again soon, not after the program's second.
    const int lEspera = TOtr_NotaFiscalNumero::EsperaEntreTentativas;
    TOtr_NotaFiscalNumero::EsperaEntreTentativas = 50;
    // A issues the first three, B the last three: the middle two are in both queues.
    QString lErroEstacao[2];
    const auto lEstacao = [&](int pEstacao) {
        EstacaoNoServidor([&](TAbsDataBase &b) { return lServidor.Conectar(b); }, lErros, [&](TAbsDataBase &b) {
            GSysCfg()->Geral()->Fiscal()->NotaFiscalModelo55 = true;
            std::unique_ptr<TExp_NotaFiscalEletronica> e(TBase::Create<TExp_NotaFiscalEletronica>(nullptr, &b));
            for (int i = 0; i < 3; ++i)
                e->NotaAdd(lNotas[pEstacao + i]);
            try {
                e->Enviar();
            } catch (const std::exception &x) {
                lErroEstacao[pEstacao] = QString::fromUtf8(x.what());
            }
            e.reset();
            TOtr_NotaFiscalNumero::LiberarInstancia();
            TOtr_NotaFiscalEletronicaSetCfgDOZuNFe::FINALIZAR();
        });
    };
    std::thread a(lEstacao, 0), b(lEstacao, 1);
    a.join();
    b.join();

    EXPECT_EQ(lErros.join(S(" | ")).toStdString(), "");
    EXPECT_EQ(lErroEstacao[0].toStdString(), "");
    EXPECT_EQ(lErroEstacao[1].toStdString(), "");
    EXPECT_EQ(lFake.Problemas(), QStringList());
    EXPECT_EQ(lFake.ChavesAutorizadas().size(), 4) << lAvisos.join(S(" | ")).toStdString();
    QSet<int> lNumeros;
    for (qint32 n : lNotas) {
        SCOPED_TRACE(n);
        EXPECT_EQ(PrimeiroValor(lB, S("select count(*) from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = %1 and XML_TIPO = 0 "
                                      "and PROTOCOLO_AUTORIZACAO is not null")
                                        .arg(n))
                      .AsInteger(),
                  1);
        lNumeros << PrimeiroValor(lB, S("select NRO_NOTA from NOTA_FISCAL where ID = %1").arg(n)).AsInteger();
    }
    EXPECT_EQ(lNumeros.size(), 4);
    EXPECT_EQ(PrimeiroValor(lB, S("select count(*) from NOTA_FISCAL_EMISSAO_TRAVA")).AsInteger(), 0);
    // Only the shared invoices may have been left to the other workstation, each with its reason.
    // The claim is taken before the checks, so the other's numbering is never met.
    const QStringList lAceitos = {S("A nota fiscal está sendo emitida em outra estação."), S("Nota Fiscal já emitida!")};
    for (const QString &w : lAvisos) {
        const bool lCompartilhada = w.startsWith(S("Erro na Nota ID:%1:").arg(lNotas[1])) ||
                                    w.startsWith(S("Erro na Nota ID:%1:").arg(lNotas[2]));
        bool lMotivo = false;
        for (const QString &m : lAceitos)
            lMotivo = lMotivo || w.contains(m);
        EXPECT_TRUE(lCompartilhada && lMotivo) << w.toStdString();
    }
    lB.Desconectar(false);
    TSysCfgGlobals::FINALIZAR();
    TBaseDadosPadrao::BD()->Desconectar(true);

    TOtr_NotaFiscalNumero::EsperaEntreTentativas = lEspera;
    TPortaMensagem::SetAvisar({});
    TExp_NotaFiscalEletronica::SetAguardar({});
    TOtr_NotaFiscalNFEContigencia::Fornecedor() = {};
    TOtr_NotaFiscalEletronicaSetCfgDOZuNFe::FINALIZAR();
    TOtr_NotaFiscalNumero::LiberarInstancia();
    TInstalacaoSefaz::Atual() = {};
    TCfgArquivosIni::SetPastaExecutavel(QString());
    TCfgArquivosIni::SetPastaInstalacao(QString());
    DadosGerais->SetCasasDecimaisIPI(lCasasIpi);
    DadosGerais->SetEmpresaID(lEmpresa);
    qunsetenv("ZELNAR_CHAVE_CREDENCIAIS");
}
