#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "AbrirPeloMenu.h"
#include "EntrarNoLogin.h"
#include "JanelaPrincipal.h"
#include "Menus.h"
#include "NovaPasta.h"
#include "PeloTeclado.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseSistema.h"
#include "TPZ_Criptografia.h"
#include "TestCertificates.h"
#include "TextoDialogo.h"
#include "ZelnarPrograma.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgSegredo.h"
#include "pessoas/forms/ifCfg_CertificadoDigital.h"
#include "principal/forms/if_Main.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"

// The operator's road through a company's parameters: zelnar started on a new
// database, ADMIN logged in, "Parâmetros por Empresa" opened from the menu beside
// another screen, then keys: company 1 found, F3, an A1 certificate added from a
// PKCS#12 file (the file dialog answered), "Simples Nacional" and CRT
// "1 - Simples Nacional", an activity, F10. The print row holds the defaults, the
// certificate its file's digest and a protected password, and the running settings
// tree already has the new regime.

TEST(ParametrosEmpresaPeloMenu, RegimeECrtGravadosPorTeclas)
{
    TPeloOperador lOperador;
    lOperador.GuardarErros = false;
    const QString lPfx = lOperador.Pasta.filePath(QStringLiteral("empresa.pfx"));
    {
        QFile f(lPfx);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(TTestCertificates::Padrao().ClientePfx());
    }
    QStringList lMensagens;
    const auto Fechar = [&lMensagens](QWidget *w) {
        lMensagens << TextoDialogo(w);
        QTest::keyClick(w, Qt::Key_Escape);
    };
    const QList<RespostasDialogos::TAcao> lRespostas{Fechar, Fechar};
    bool lAbriu = false;
    QString lPaginaEdicao, lPaginaDepois;
    int lRegimeNaArvore = -1;
    const int lSaida = lOperador.Executar(lRespostas, {1280, 800}, [&](TfMain *lMain) {
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadUnidade", "Mn_ParametrosEmpresa"}));
        auto *t = dynamic_cast<TfCad_CadastroPadrao *>(lMain->TelaAtiva());
        ASSERT_NE(t, nullptr);
        lAbriu = t->Caption() == QStringLiteral("Parametros Por Empresa");
        NoControle(t, "Ed_Codigo", QStringLiteral("1"));
        NoControle(t, "BtBtn_Pesquisar", QString(), Qt::Key_Space);
        lMain->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_parametros_empresa_consulta.png"));
        Pressionar(t, Qt::Key_F3);
        lPaginaEdicao = t->PgCtrl_Cadastro->currentWidget()->objectName();
        // "Configurações / 1 - Certificado Digital" is shown: an A1 in a file, chosen by F5.
        auto *lPagina = t->findChild<TfCfg_CertificadoDigital *>(QStringLiteral("Frm_CertificadoDigital"));
        ASSERT_NE(lPagina, nullptr);
        lPagina->EscolherArquivo = [lPfx] { return lPfx; };
        NoControle(t, "Btn_ItemNovo", QString(), Qt::Key_Space);
        NoControle(t, "DBCmbBox_CERT_MODELO", QString(), Qt::Key_Down);
        NoControle(t, "DBBtnEd_PATH_CERT", QString(), Qt::Key_F5);
        NoControle(t, "DBEd_PASSWORD_CERT", TTestCertificates::Padrao().ClienteSenha());
        NoControle(t, "Btn_ItemGravar", QString(), Qt::Key_Space);
        lMain->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_parametros_empresa_certificado.png"));
        // The main tabs by keys: "Avançadas" is the next one.
        NoControle(t, "PgCtrl_Principal", QString(), Qt::Key_Right);
        NoControle(t, "DBCmbBox_RegimeApuracao", QStringLiteral("S"));
        NoControle(t, "DBCmbBox_CRT", QStringLiteral("1"));
        NoControle(t, "DBChkBox_FS_Varejo", QString(), Qt::Key_Space);
        lMain->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_parametros_empresa_principal.png"));
        Pressionar(t, Qt::Key_F10);
        lPaginaDepois = t->PgCtrl_Cadastro->currentWidget()->objectName();
        lRegimeNaArvore = int(GSysCfg()->Empresa(1)->RegimeApuracaoICMS);
        if (t->EmEdicao())
            t->Entidade()->Cancelar();
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_TRUE(lAbriu);
    EXPECT_EQ(lMensagens, QStringList());
    EXPECT_EQ(lPaginaEdicao, QStringLiteral("TabSht_Normais"));
    EXPECT_EQ(lPaginaDepois, QStringLiteral("TabSht_Consulta"));
    EXPECT_EQ(lRegimeNaArvore, 2);  // "Simples Nacional", without a restart
    const QString lBase = lOperador.Pasta.filePath(QStringLiteral("dados/ZELNAR.FDB"));
    EXPECT_EQ(Contar(lBase, QStringLiteral("select count(*) from CADASTRO C join CADASTRO_FISCAL F on F.FK_CADASTRO = C.ID "
                                           "where C.ID = 1 and C.REGIME_APURACAO_ICMS = 2 and F.CRT = 0 and "
                                           "F.CHK_VAREJO = 'S'")),
              1);
    EXPECT_EQ(Contar(lBase, QStringLiteral("select count(*) from PARAMETROS_IMPRESSO where FK_EMPRESA = 1 and "
                                           "NOTA_FISCAL_QTDE_ITEM = 999 and DUPLICATA_MODELO = 1 and ENVIADO = 'N' and "
                                           "ACESSO_TRAVADO = -1 and QUANTIDADE_NFSE_LOTE = 0")),
              1);
    EXPECT_EQ(Contar(lBase, QStringLiteral("select count(*) from CADASTRO_CERT_DIGITAL where FK_EMPRESA = 1 and "
                                           "MODELO = 1 and TIPO = 1")),
              1);
    const QString lSenha = Ler(lBase, QStringLiteral("select PASSWORD from CADASTRO_CERT_DIGITAL where FK_EMPRESA = 1"));
    EXPECT_TRUE(TSysCfgSegredo::Protegido(lSenha));
    EXPECT_FALSE(lSenha.contains(TTestCertificates::Padrao().ClienteSenha()));
    EXPECT_EQ(Ler(lBase, QStringLiteral("select PATH from CADASTRO_CERT_DIGITAL where FK_EMPRESA = 1")), lPfx);
    EXPECT_EQ(Ler(lBase, QStringLiteral("select CERTIFICADO_MD5 from CADASTRO_CERT_DIGITAL where FK_EMPRESA = 1")),
              TPZ_Criptografia::GetMD5Arquivo(lPfx));
}
