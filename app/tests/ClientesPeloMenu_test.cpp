#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "AbrirPeloMenu.h"
#include "CorreiosNaRede.h"
#include "EntrarNoLogin.h"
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
#include "principal/forms/if_Main.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"

// The operator's road through the customer register: zelnar started on a new
// database (the postal API on loopback), ADMIN logged in, "Clientes"
// opened from the menu beside another screen, then keys: F2, a customer whose CEP
// the postal API knows, F10; F3, a change, F9 and Yes; a new customer with the
// same CNPJ, which offers to open the first. Pictures of both pages are saved.

TEST(ClientesPeloMenu, NovoAlteradoCanceladoECnpjRepetidoPorTeclas)
{
    TPeloOperador lOperador;
    lOperador.GuardarErros = false;
    TCorreiosNaRede lCorreios;
    QStringList lPerguntas;
    const auto Sim = SimOuEsc(lPerguntas);
    const QList<RespostasDialogos::TAcao> lRespostas{Sim, Sim, Sim, Sim};
    QString lPaginaDepoisDoCnpj, lIdAberto, lLogradouro, lPaginaDepoisDeGravar;
    bool lAbriu = false;
    const int lSaida = lOperador.Executar(lRespostas, {1280, 800}, [&](TfMain *lMain) {
        // Another screen first, then the customers beside it.
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadUnidade", "Mn_CadCliente"}));
        auto *t = dynamic_cast<TfCad_CadastroPadrao *>(lMain->TelaAtiva());
        ASSERT_NE(t, nullptr);
        lAbriu = t->Caption() == QStringLiteral("Cadastro de Cliente");
        lMain->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_clientes_consulta.png"));
        // F2, the customer, the CEP the postal API knows (the street comes, the number is next), F10.
        Pressionar(t, Qt::Key_F2);
        Digitar(t, "DBEd_CnpjCpf", QStringLiteral("11222333000181"), Qt::Key_Tab);
        Digitar(t, "DBEd_Razao", QStringLiteral("PADARIA DA SE"));
        Digitar(t, "DBCmbBox_ContribuinteICMS", QStringLiteral("9"));
        Digitar(t, "DBCmbBox_RegimeApuracao", QStringLiteral("N"));
        Digitar(t, "DBEd_CEP", QStringLiteral("01001000"), Qt::Key_Tab);
        if (auto *e = t->findChild<QLineEdit *>(QStringLiteral("DBEd_Logradouro")))
            lLogradouro = e->text();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("100"));
        lMain->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_clientes_principal.png"));
        Pressionar(t, Qt::Key_F10);
        lPaginaDepoisDeGravar = t->PgCtrl_Cadastro->currentWidget()->objectName();
        // F3 on it, a change, F9, Yes.
        Pressionar(t, Qt::Key_F3);
        Digitar(t, "DBEd_Razao", QStringLiteral("X"));
        Pressionar(t, Qt::Key_F9);
        // A new customer with the same CNPJ: Yes opens the first one.
        Pressionar(t, Qt::Key_F2);
        Digitar(t, "DBEd_CnpjCpf", QStringLiteral("11222333000181"), Qt::Key_Tab);
        lPaginaDepoisDoCnpj = t->PgCtrl_Cadastro->currentWidget()->objectName();
        lIdAberto = t->Entidade()->Campo(QStringLiteral("RAZAO_SOCIAL"))->AsString();
        if (t->EmEdicao())
            t->Entidade()->Cancelar();
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_TRUE(lAbriu);
    EXPECT_EQ(lLogradouro, QStringLiteral("DA SÉ"));
    EXPECT_EQ(lPaginaDepoisDeGravar, QStringLiteral("TabSht_Consulta"));
    EXPECT_EQ(lPerguntas, (QStringList{QStringLiteral("Deseja cancelar a inclusão ou a edição do Cliente?"),
                                       QStringLiteral("Foi encontrado um registro com o mesmo CNPJ/CPF, deseja abri-lo?")}))
        << lPerguntas.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lPaginaDepoisDoCnpj, QStringLiteral("TabSht_Principal"));
    EXPECT_EQ(lIdAberto, QStringLiteral("PADARIA DA SE"));
    EXPECT_EQ(lCorreios.Quantidade(), 2);  // the token, then the address
    const QString lBase = lOperador.Pasta.filePath(QStringLiteral("dados/ZELNAR.FDB"));
    EXPECT_EQ(Contar(lBase, QStringLiteral("select count(*) from CADASTRO where RAZAO_SOCIAL = 'PADARIA DA SE' and "
                                           "CHK_CLIENTE = 'S' and CNPJ_CPF = '11.222.333/0001-81'")),
              1);
    EXPECT_EQ(Contar(lBase, QStringLiteral("select count(*) from CADASTRO_ENDERECO E join CADASTRO C on C.ID = "
                                           "E.FK_CADASTRO where C.RAZAO_SOCIAL = 'PADARIA DA SE' and E.CEP = '01001000' "
                                           "and E.UF = 'SP' and E.NUMERO = 100 and E.TIPO_ENDERECO = 0")),
              1);
}
