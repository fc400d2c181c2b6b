#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include "AbrirPeloMenu.h"
#include "FakeSefaz.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TestCertificates.h"
#include "consulta/forms/ifCns_Generica.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgSegredo.h"
#include "config/settings/TSysCfgGeral.h"
#include "emission/TOtr_DfeSetCfgDOZu.h"

// The operator's road to the SEFAZ service status: zelnar started on a new database, ADMIN
// logged in, company 1 given its test certificate in São Paulo (homologation), then
// "Status do Serviço - Com Certificado" opened from the fiscal menu beside another screen;
// F5 in the company, Enter on the lookup, and the fake SEFAZ's answers appear in the memo.

namespace {

// A key to the control that holds the window's focus (offscreen, no window is active).
void TeclaNoFoco(QWidget *pJanela, Qt::Key pTecla)
{
    QTest::keyClick(pJanela->focusWidget() ? pJanela->focusWidget() : pJanela, pTecla);
}

} // namespace

TEST(StatusServicoPeloMenu, EmpresaPeloF5ERespostaNoMemo)
{
    TPeloOperador lOperador;
    TFakeSefaz lSefaz(TTestCertificates::Padrao());
    TFakeSefazNFe lFake(lSefaz, {QStringLiteral(ZELNAR_SHARED_DIR "/schemas/nfe/PL_009_V4/"), QString()});
    QFile f(lOperador.Pasta.filePath(QStringLiteral("servicos.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(lFake.Catalogo(QStringLiteral("SP")).toUtf8());
    f.close();
    // The installation's settings point every NF-e service at the fake and trust its authority.
    qputenv("ZELNAR_SEFAZ_SERVICOS", f.fileName().toUtf8());
    qputenv("ZELNAR_SEFAZ_CAS", TTestCertificates::Padrao().CAArquivo().toUtf8());
    qputenv("ZELNAR_SEFAZ_SCHEMAS", ZELNAR_SHARED_DIR "/schemas/nfe/PL_009_V4/");
    TInstalacaoSefaz::Recarregar();

    int lLinhasLookup = -1;
    QString lCaption, lEmpresa, lMemo;
    const int lSaida = lOperador.Executar({}, {1280, 800}, [&](TfMain *lMain) {
        // Company 1 in São Paulo, homologation, layout 4.00, with its e-CNPJ registered.
        GravarNaBase(QStringLiteral("insert into UF_MUNICIPIO_IBGE (ID, CODIGO_MUNICIPIO, MUNICIPIO, UF, SIGLA_UF) "
                              "values (99001, 3550308, 'SAO PAULO', 'SP', 'SP')"));
        GravarNaBase(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, FK_UF_MUNICIPIO_IBGE) "
                              "values (99001, 1, 0, 99001)"));
        GravarNaBase(QStringLiteral("update PARAMETROS_IMPRESSO set NFE_AMBIENTE = 1, NFE_VERSAO = 3 where FK_EMPRESA = 1"));
        GravarNaBase(QStringLiteral("insert into CADASTRO_CERT_DIGITAL (ID, FK_EMPRESA, TIPO, MODELO, PATH, PASSWORD, "
                              "CERTIFICADO_BLOB) values (99001, 1, 1, 1, 'empresa.pfx', '%1', :PFX)")
                   .arg(TSysCfgSegredo::Proteger(TTestCertificates::Padrao().ClienteSenha())),
               {{QStringLiteral("PFX"), TTestCertificates::Padrao().ClienteRsaPfx()}});
        GSysCfg()->Geral()->MultiEmpresa = true;
        // Another screen first, then the status beside it.
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadUnidade", "Mn_NFeConsultaServicoCC"}));
        TForm *t = lMain->TelaAtiva();
        ASSERT_NE(t, nullptr);
        lCaption = t->Caption();
        auto *lEdit = t->findChild<QLineEdit *>(QStringLiteral("BtnEd_Empresa"));
        ASSERT_NE(lEdit, nullptr);
        // The default company was checked as the screen opened; F5 and Enter choose it again.
        QApplication::setActiveWindow(lMain);
        lEdit->clear();
        lEdit->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        // The company lookup, once it shows: Enter lists the companies, Enter on the row picks it.
        int lTiques = 0;
        bool lDigitou = false, lVisto = false;
        QTimer lOperador;
        lOperador.setInterval(50);
        QObject::connect(&lOperador, &QTimer::timeout, [&] {
            auto *c = qobject_cast<TfCns_Generica *>(QApplication::activeModalWidget());
            if (++lTiques > 200) {
                lOperador.stop();
                ADD_FAILURE() << "a pesquisa de empresas não escolheu";
                if (c)
                    Tecla(c, Qt::Key_Escape);
                return;
            }
            if (!c || !c->isVisible())
                return;
            // One tick for the lookup to settle: it re-applies its filter once it is up.
            if (!lVisto) {
                lVisto = true;
                return;
            }
            lLinhasLookup = c->ConsultaDataSet() ? c->ConsultaDataSet()->RecordCount() : 0;
            if (lLinhasLookup == 0 && !lDigitou) {
                lDigitou = true;
                TeclaNoFoco(c, Qt::Key_Return);
                return;
            }
            if (lLinhasLookup == 0)
                return;
            lOperador.stop();
            c->DBGrid->setFocus();
            TeclaNoFoco(c, Qt::Key_Return);
        });
        lOperador.start();
        QTest::keyClick(lEdit, Qt::Key_F5);
        lOperador.stop();
        QApplication::processEvents();
        lEmpresa = lEdit->text();
        if (auto *m = t->findChild<QPlainTextEdit *>(QStringLiteral("Mm_Status")))
            lMemo = m->toPlainText();
        lMain->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_status_servico.png"));
    });
    qunsetenv("ZELNAR_SEFAZ_SERVICOS");
    qunsetenv("ZELNAR_SEFAZ_CAS");
    qunsetenv("ZELNAR_SEFAZ_SCHEMAS");
    TInstalacaoSefaz::Recarregar();
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lOperador.Erros.toStdString(), "");
    EXPECT_EQ(lCaption, QStringLiteral("Consulta do Status do Servico da NFE"));
    EXPECT_EQ(lLinhasLookup, 1);
    EXPECT_EQ(lEmpresa, QStringLiteral("1"));
    EXPECT_EQ(lOperador.Atendidos, 1);
    // One check as the screen opened on the default company, one after the pick.
    EXPECT_EQ(lMemo.count(QStringLiteral("Servico em Operacao")), 2) << lMemo.toStdString();
    EXPECT_EQ(lSefaz.Quantidade(), 2);
    EXPECT_EQ(lFake.Problemas(), QStringList());
    EXPECT_EQ(lSefaz.Ultima().CertificadoCliente,
              QStringLiteral("EMPRESA EXEMPLO LTDA:") + TTestCertificates::Padrao().ClienteRsaCNPJ());
}
