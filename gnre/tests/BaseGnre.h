/*
 * Test fixture that runs the GNRE route without the real services, an operator or real waiting.
 * SetUp starts the fakes, points the installation and the base folder at test files, seeds the
 * database and swaps the hooks of the driver and of the two ports for lambdas. The lambdas answer
 * from the FResposta members and log into lists that the tests then compare. Since the hooks sit
 * in singletons and capture the fixture, TearDown has to replace them before the fixture goes
 * away.
 */
#pragma once
#include <QDir>
#include <QFile>
#include <QList>
#include <QStringList>

#include "BaseEmissao.h"
#include "FakeGnre.h"
#include "TPortaMensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "gnre/TOtr_GNREWebService.h"
#include "gnre/TPortaOperadorGnre.h"

// Company 1 of a new database in São Paulo with the test authority's certificate, a
// customer in Minas Gerais and the printed NF-e 1520 to it with ICMS-ST, its XML stored;
// the fake GNRE services on loopback, the operator's answers scripted and the driver's
// waits and preview recorded instead of taken.
class BaseGnre : public BaseEmissao {
protected:
    void SetUp() override
    {
        // The test certificates' files live as long as the process: made before the
        // fixture points the temporary folder at its own.
        TTestCertificates::Padrao().ServidorCertArquivo();
        BaseEmissao::SetUp();
        // A fatal failure in the base SetUp only ends that function, so it is checked here before
        // anything is built on it.
        if (HasFatalFailure())
            return;
        // The GNRE fake is built on this server, so the server is made first and, in TearDown,
        // reset last.
        FSefaz = std::make_unique<TFakeSefaz>(TTestCertificates::Padrao());
        FFake = std::make_unique<TFakeGnre>(*FSefaz, TFakeGnre::TOpcoes{QStringLiteral(ZELNAR_SHARED_DIR "/schemas/gnre/v1.00/")});
        Escrever(QStringLiteral("gnre.ini"), FFake->Catalogo(QStringLiteral("H")).toUtf8());
        TInstalacaoSefaz::Atual().IniServicosGNRE = Pasta(QStringLiteral("gnre.ini"));
        TInstalacaoSefaz::Atual().PathSchemasGNRE = QStringLiteral(ZELNAR_SHARED_DIR "/schemas/gnre/v1.00/");
        TInstalacaoSefaz::Atual().ArquivoCAs = TTestCertificates::Padrao().CAArquivo();
        // An environment variable holds for the whole process, which is why TearDown unsets it.
        qputenv("ZELNAR_BASE_DIR", QFile::encodeName(Pasta(QStringLiteral("dados"))));
        Certificado(1, 1, ArquivoPfx(), true, QString());
        // Company 1 gets the CNPJ of the test client certificate, so that the company and its
        // certificate agree.
        const QString lCnpj = TTestCertificates::Padrao().ClienteRsaCNPJ();
        // Rows come before the rows that point to them: customer 50 and municipality 3 before
        // address 50, order type 901 before invoice 100. 100 is the ID the tests pass to
        // GerarGNRE, and its TOTAL_SUBS_TRIB_VALOR of 1234.56 comes back as the principal in the
        // batch.
        for (const QString &s : {
                 QStringLiteral("update CADASTRO set CNPJ_CPF = '%1', INSCRICAO_RG = '110.042.490.114', "
                                "RAZAO_SOCIAL = 'LOJA MODELO LTDA', FANTASIA = 'Loja Modelo', FISICA_JURIDICA = 'J' "
                                "where ID = 1").arg(lCnpj),
                 QStringLiteral("update CADASTRO_ENDERECO set UF = 'SP', TIPO = 'RUA', LOGRADOURO = 'DAS FLORES', "
                                "NUMERO = 100, CIDADE = 'SAO PAULO', CEP = '01001-000', FONE = '(11) 3333-4444' where ID = 1"),
                 QStringLiteral("insert into UF_MUNICIPIO_IBGE (ID, CODIGO_MUNICIPIO, MUNICIPIO, UF, SIGLA_UF) "
                                "values (3, 3106200, 'BELO HORIZONTE', 'MG', 'MG')"),
                 QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CNPJ_CPF, INSCRICAO_RG, FISICA_JURIDICA, "
                                "CONTRIBUINTE_ICMS) values (50, 'CLIENTE MINEIRO LTDA', 'CLIENTE', '11.444.777/0001-61', "
                                "'062.307.904.0081', 'J', 1)"),
                 QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF, FK_UF_MUNICIPIO_IBGE, "
                                "TIPO, LOGRADOURO, NUMERO, CIDADE, CEP) values (50, 50, 0, 'MG', 3, 'AV', 'AFONSO PENA', "
                                "10, 'BELO HORIZONTE', '30130-000')"),
                 QStringLiteral("insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO) values (901, 'VENDA', 0)"),
                 QStringLiteral("insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO) values (902, 'COMPRA', 1)"),
                 QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, NRO_NOTA, STATUS, "
                                "MODELO_DOC_FISCAL, DATA_EMISSAO, DATA_SAIDA_ENTRADA, TOTAL_SUBS_TRIB_VALOR) "
                                "values (100, 1, 50, 901, 1520, 1, 24, '2026-03-10', '2026-03-15', 1234.56)"),
                 QStringLiteral("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, XML_TIPO, CHAVE_ACESSO) values "
                                "(100, 100, 0, '35260311222333000181550010000015201000015206')"),
             })
            Executar(s);
        TSysCfgGlobals::INICIALIZAR();
        GSysCfg()->Carregado = true;
        TSysCfgEmpresaFiscalNFe *n = GSysCfg()->Empresa(1)->Fiscal()->NFe();
        n->Ambiente = ParImpAmb_Homologacao;
        n->RepositorioDiretorio = Pasta(QStringLiteral("xml/gnre"));
        n->UtilizaGNREOnline = true;
        // Layout 1.00 is the start value; a test of another layout changes it after SetUp.
        n->GNRELayout = GnreLayout_100;

        TOtr_GNREWebService *d = TOtr_GNREWebService::getInstance();
        // The hooks in place are kept for TearDown, because the driver is one instance shared by
        // the tests of the process.
        FOnImprimirAntes = d->OnImprimir;
        FAguardarAntes = d->Aguardar;
        // A path is logged as it is, while XML handed over as text becomes "<texto>", so a test
        // can tell a preview of a file from one of a stored result.
        d->OnImprimir = [this](const QString &pXml, bool pFile) { FPreviews << (pFile ? pXml : QStringLiteral("<texto>")); };
        // Only the length in ms is logged, so a case with 40 waits of 3000 does not take two
        // minutes.
        d->Aguardar = [this](int pMs) { FEsperas << pMs; };
        TPortaOperadorGnre &o = TPortaOperadorGnre::Instancia();
        o.Consultar = [this](const QString &pTitulo, const TGNRETiposBasicos &pTipos) {
            FEscolhas << pTitulo + QLatin1Char(':') + QString::number(pTipos.size());
            // Without a scripted index the first entry is chosen; with {1, 0, 0} the first picker
            // gets its second entry and the next two their first.
            return FRespostaEscolha.isEmpty() ? 0 : FRespostaEscolha.takeFirst();
        };
        o.Data = [this](const QString &, const QString &pPrompt, QString &pValor) {
            // Logged before the answer is set, so the entry shows the date the box proposed.
            FDatas << pPrompt + QLatin1Char('=') + pValor;
            if (FRespostaData.isEmpty())
                return true;
            const QString r = FRespostaData.takeFirst();
            // This answer plays the operator closing the box: false is returned and pValor stays
            // as proposed.
            if (r == QLatin1String("<cancelar>"))
                return false;
            pValor = r;
            return true;
        };
        TPortaMensagem::SetDigitar([this](const QString &, const QString &pPrompt, QString &pValor) {
            FDigitados << pPrompt + QLatin1Char('=') + pValor;
            // A blank box gets the access key of the seeded invoice; a proposed text is accepted
            // as it is.
            if (pValor.isEmpty())
                pValor = QStringLiteral("35260311222333000181550010000015201000015206");
            return true;
        });
        TPortaMensagem::SetAvisar([this](const QString &pTexto) { FAvisos << pTexto; });
        TPortaMensagem::SetPerguntar([this](const QString &pTexto, bool) {
            FPerguntas << pTexto;
            return FRespostaPergunta;
        });
    }
    void TearDown() override
    {
        TOtr_GNREWebService *d = TOtr_GNREWebService::getInstance();
        d->OnImprimir = FOnImprimirAntes;
        d->Aguardar = FAguardarAntes;
        // An empty port drops the lambdas, which hold a pointer to this fixture.
        TPortaOperadorGnre::Instancia() = {};
        TPortaMensagem::SetDigitar({});
        TPortaMensagem::SetAvisar({});
        TPortaMensagem::SetPerguntar({});
        TSysCfgGlobals::FINALIZAR();
        qunsetenv("ZELNAR_BASE_DIR");
        FFake.reset();
        FSefaz.reset();
        BaseEmissao::TearDown();
    }

    // A first column of a statement's first row, as text; "<nenhuma>" without a row.
    QString Valor(const QString &pSQL)
    {
        TAbsTransaction t(FBase.get());
        t.StartTransaction();
        TAbsQuery q(&t);
        q.SQL().SetText(pSQL);
        q.Open();
        // Only the first column is read, so a test that needs several joins them with '|' in the
        // SQL.
        const QString r = q.Eof() ? QStringLiteral("<nenhuma>") : q.Field(0).AsString();
        q.Close();
        t.Commit();
        return r;
    }

    std::unique_ptr<TFakeSefaz> FSefaz;
    std::unique_ptr<TFakeGnre> FFake;
    std::function<void(const QString &, bool)> FOnImprimirAntes;
    std::function<void(int)> FAguardarAntes;
    QStringList FPreviews, FEscolhas, FDatas, FDigitados, FAvisos, FPerguntas;
    QList<int> FEsperas, FRespostaEscolha;
    QStringList FRespostaData;
    bool FRespostaPergunta = true;
};
