/*
 * Registers a second company by keyboard and checks it twice: on the screen while the program
 * runs, and in the database file once it has ended. The lambda passed to Executar types the form
 * and copies what it sees into locals, which are compared after the run. The address service is
 * replaced by a local HTTP server through a configuration shared by the whole process, so it is
 * set before the run and cleared after it.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "AbrirPeloMenu.h"
#include "EntrarNoLogin.h"
#include "FakeHttpServer.h"
#include "JanelaPrincipal.h"
#include "Menus.h"
#include "NovaPasta.h"
#include "PeloTeclado.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseSistema.h"
#include "TField.h"
#include "TAbsDtSet.h"
#include "TextoDialogo.h"
#include "ZelnarPrograma.h"
#include "pessoas/T_CEPCorreiosApi.h"
#include "principal/forms/if_Main.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"

// The operator's road through the company register: zelnar started on a new
// database (the postal API on loopback), ADMIN logged in, "Empresa" opened from
// the menu beside another screen, then keys: F2, a company whose CEP the postal
// API knows, F10. It takes code 2, beside company 1 of the new database.

TEST(EmpresasPeloMenu, NovaEmpresaPorTeclasTomaOCodigoLivre)
{
    TPeloOperador lOperador;
    lOperador.GuardarErros = false;
    TFakeHttpServer lCorreios;
    // Two routes are answered, the token and the address. The second carries the same CEP that is
    // typed into the form below.
    lCorreios.Responder(QStringLiteral("/token/v1/autentica/contrato"), 201, R"({"token":"t"})");
    lCorreios.Responder(QStringLiteral("/cep/v2/enderecos/88010000"), 200,
                        R"({"tipoLogradouro":"Rua","nomeLogradouro":"Felipe Schmidt","bairro":"Centro",)"
                        R"("localidade":"Florianópolis","uf":"SC"})");
    T_CEPCorreiosApi::SetConfiguracao({lCorreios.Url(), QString(), QStringLiteral("9912345678")});
    QStringList lAvisos;
    // Escape closes the dialog so that the run can go on, and its text is kept. The list must end
    // empty, so a validation message fails the test with its own words.
    const auto Fechar = [&lAvisos](QWidget *w) {
        lAvisos << TextoDialogo(w);
        QTest::keyClick(w, Qt::Key_Escape);
    };
    const QList<RespostasDialogos::TAcao> lRespostas{Fechar, Fechar};
    QString lCodigo, lPaginaDepoisDeGravar, lCaption;
    const int lSaida = lOperador.Executar(lRespostas, {1280, 800}, [&](TfMain *lMain) {
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadUnidade", "Mn_CadEmpresa"}));
        auto *t = dynamic_cast<TfCad_CadastroPadrao *>(lMain->TelaAtiva());
        ASSERT_NE(t, nullptr);
        lCaption = t->Caption();
        lMain->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_empresa_consulta.png"));
        Pressionar(t, Qt::Key_F2);
        // Read before anything is typed or saved: the free code is already there when F2 opens the
        // new record.
        lCodigo = t->Entidade()->Campo(QStringLiteral("ID"))->AsString();
        // Typed as bare digits, while the query at the end expects the punctuated form
        // 11.222.333/0001-81.
        Digitar(t, "DBEd_CnpjCpf", QStringLiteral("11222333000181"), Qt::Key_Tab);
        Digitar(t, "DBEd_Razao", QStringLiteral("FILIAL FLORIPA LTDA"), Qt::Key_Tab);
        Digitar(t, "DBCmbBox_ContribuinteICMS", QStringLiteral("9"));
        Digitar(t, "DBEd_CEP", QStringLiteral("88010000"), Qt::Key_Tab);
        // Goes to whatever widget has the focus after the CEP is left. The query at the end looks
        // for NUMERO = 55, so the focus must have moved to the number field.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("55"));
        lMain->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_empresa_principal.png"));
        Pressionar(t, Qt::Key_F10);
        lPaginaDepoisDeGravar = t->PgCtrl_Cadastro->currentWidget()->objectName();
        // A refused save leaves the record in edit. Cancelling lets the program close, and the
        // checks below then report the failure.
        if (t->EmEdicao())
            t->Entidade()->Cancelar();
    });
    EXPECT_EQ(lSaida, 0);
    // Cleared because lCorreios ends with this test and its address would then lead nowhere.
    T_CEPCorreiosApi::SetConfiguracao({});
    EXPECT_EQ(lCaption, QStringLiteral("Cadastro de Empresa"));
    EXPECT_EQ(lCodigo, QStringLiteral("2"));
    EXPECT_EQ(lAvisos, QStringList());
    EXPECT_EQ(lPaginaDepoisDeGravar, QStringLiteral("TabSht_Consulta"));
    const QString lBase = lOperador.Pasta.filePath(QStringLiteral("dados/ZELNAR.FDB"));
    // FANTASIA and UF were not typed by the test: the first must repeat the company name and the
    // second must come from the address service.
    EXPECT_EQ(Contar(lBase, QStringLiteral("select count(*) from CADASTRO C join CADASTRO_ENDERECO E on E.FK_CADASTRO = "
                                           "C.ID and E.TIPO_ENDERECO = 0 where C.ID = 2 and C.CHK_EMPRESA = 'S' and "
                                           "C.RAZAO_SOCIAL = 'FILIAL FLORIPA LTDA' and C.FANTASIA = 'FILIAL FLORIPA LTDA' "
                                           "and C.CNPJ_CPF = '11.222.333/0001-81' and E.UF = 'SC' and E.NUMERO = 55")),
              1);
    EXPECT_EQ(Contar(lBase, QStringLiteral("select count(*) from CADASTRO_FISCAL where FK_CADASTRO = 2")), 1);
}
