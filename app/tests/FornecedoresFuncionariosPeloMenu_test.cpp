/*
 * Fills in two registration screens by keyboard inside the started program and verifies the stored
 * rows afterwards. The supplier and employee screens share one base type, so the script opens them
 * through the same lambda and handles them alike: F2 inserts, F10 saves, F3 edits, F9 cancels.
 * After a save or a cancel it notes which page the screen shows, and the questions asked are
 * gathered in order. The database file is queried once the program has ended, so the checks rest
 * on what was stored and not on the screens.
 */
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

// The operator's road through suppliers and employees: zelnar started on a new
// database (the postal API on loopback), ADMIN logged in; "Fornecedores" from the
// menu, F2, a legal supplier with its tax choices and address, F10; "Funcionário",
// F2, name, CPF, address state and admission date, F10; F3, a change, F9 and Yes.
// Pictures of both screens are saved.

TEST(FornecedoresFuncionariosPeloMenu, FornecedorEFuncionarioGravadosEAlteracaoCanceladaPorTeclas)
{
    TPeloOperador lOperador;
    lOperador.GuardarErros = false;
    // Lives in the test's scope so that it is there for the whole run, including when the
    // supplier's CEP is typed.
    TCorreiosNaRede lCorreios;
    QStringList lPerguntas;
    // The answer notes each question in lPerguntas. Four are on hand; the comparison of the list
    // at the end, not this number, fixes which questions may appear.
    const auto Sim = SimOuEsc(lPerguntas);
    const QList<RespostasDialogos::TAcao> lRespostas{Sim, Sim, Sim, Sim};
    QString lCaptionFornecedor, lCaptionFuncionario, lPaginaFornecedor, lPaginaFuncionario, lPaginaCancelado;
    const int lSaida = lOperador.Executar(lRespostas, {1280, 800}, [&](TfMain *lMain) {
        // Returns null when the menu item is missing or the active screen is not a registration
        // screen. It uses EXPECT because ASSERT can't be used in a function that returns a value;
        // callers test the pointer where they need it.
        const auto Abrir = [&](const char *pMenu) -> TfCad_CadastroPadrao * {
            auto *e = dynamic_cast<TMenuItem *>(lMain->FindComponent(QLatin1String(pMenu)));
            EXPECT_NE(e, nullptr) << pMenu;
            if (!e)
                return nullptr;
            EXPECT_TRUE(e->Enabled()) << pMenu;
            e->Action()->trigger();
            QApplication::processEvents();
            return dynamic_cast<TfCad_CadastroPadrao *>(lMain->TelaAtiva());
        };
        // The suppliers beside another screen.
        Abrir("Mn_CadUnidade");
        TfCad_CadastroPadrao *f = Abrir("Mn_CadFornecedor");
        ASSERT_NE(f, nullptr);
        lCaptionFornecedor = f->Caption();
        Pressionar(f, Qt::Key_F2);
        Digitar(f, "DBEd_CnpjCpf", QStringLiteral("11222333000181"), Qt::Key_Tab);
        Digitar(f, "DBEd_Razao", QStringLiteral("ACO FORTE LTDA"));
        // One key picks the entry in each of these boxes. The final query expects 9 to be stored
        // for the first, and 2 for the S typed in the second.
        Digitar(f, "DBCmbBox_ContribuinteICMS", QStringLiteral("9"));
        Digitar(f, "DBCmbBox_RegimeApuracao", QStringLiteral("S"));
        // The script never types the supplier's state, yet the final query wants SP: the address
        // is filled in from this CEP after Tab leaves the field.
        Digitar(f, "DBEd_CEP", QStringLiteral("01001000"), Qt::Key_Tab);
        // Relies on the focus having moved on to the house number; the query looks for NUMERO =
        // 100.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("100"));
        lMain->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_fornecedores_principal.png"));
        Pressionar(f, Qt::Key_F10);
        // The page in front after F10 shows how the save went: the check expects the screen to be
        // back on its query page.
        lPaginaFornecedor = f->PgCtrl_Cadastro->currentWidget()->objectName();
        lMain->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_fornecedores_consulta.png"));
        // The employees: F2, name, CPF, the address's state and the admission date, F10.
        TfCad_CadastroPadrao *e = Abrir("Mn_CadFuncionario");
        ASSERT_NE(e, nullptr);
        lCaptionFuncionario = e->Caption();
        Pressionar(e, Qt::Key_F2);
        Digitar(e, "DBEd_Razao", QStringLiteral("ANA LIMA"));
        Digitar(e, "DBEd_CnpjCpf", QStringLiteral("39053344705"), Qt::Key_Tab);
        // The Alt keys lead to the group of fields needed next: Alt+E before the address state,
        // Alt+O before the admission date.
        QTest::keyClick(e->window()->focusWidget(), Qt::Key_E, Qt::AltModifier);
        Digitar(e, "DBCmbBox_UF", QStringLiteral("PR"));
        QTest::keyClick(e->window()->focusWidget(), Qt::Key_O, Qt::AltModifier);
        QApplication::processEvents();
        // No text is typed here; Home puts the cursor at the start of the date, so the digits fill
        // it from the first position. 02012024 is read as day 02, month 01, year 2024 and stored
        // as 2024-01-02.
        Digitar(e, "DBEd_DataAdmissao", QString(), Qt::Key_Home);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("02012024"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        lMain->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_funcionarios_principal.png"));
        Pressionar(e, Qt::Key_F10);
        lPaginaFuncionario = e->PgCtrl_Cadastro->currentWidget()->objectName();
        // F3 on the saved employee, a change, F9 and Yes.
        Pressionar(e, Qt::Key_F3);
        // This text must not survive the cancel. The final query still searches for ANA LIMA, so a
        // stored change would bring its count to 0.
        Digitar(e, "DBEd_Razao", QStringLiteral("X"));
        Pressionar(e, Qt::Key_F9);
        lPaginaCancelado = e->PgCtrl_Cadastro->currentWidget()->objectName();
        lMain->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_funcionarios_consulta.png"));
        // Drops an edit still open on either screen, so none is pending when the main window
        // closes. Both pointers were tested above.
        for (TfCad_CadastroPadrao *t : {f, e})
            if (t->EmEdicao())
                t->Entidade()->Cancelar();
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lCaptionFornecedor, QStringLiteral("Cadastro de Fornecedores"));
    EXPECT_EQ(lCaptionFuncionario, QStringLiteral("Cadastro de Funcionários"));
    EXPECT_EQ(lPaginaFornecedor, QStringLiteral("TabSht_Consulta"));
    EXPECT_EQ(lPaginaFuncionario, QStringLiteral("TabSht_Consulta"));
    EXPECT_EQ(lPaginaCancelado, QStringLiteral("TabSht_Consulta"));
    // Text, number and order of the questions must match: the one about the employee's role comes
    // first, the one for the cancelled change last.
    EXPECT_EQ(lPerguntas, (QStringList{QStringLiteral("Este Funcionario é Vendedor ou Representante ?"),
                                       QStringLiteral("Deseja cancelar a inclusão ou a edição do Funcionario?")}))
        << lPerguntas.join(QLatin1Char('|')).toStdString();
    const QString lBase = lOperador.Pasta.filePath(QStringLiteral("dados/ZELNAR.FDB"));
    // The count must be exactly 1: a second supplier or a second address of type 0 would make it
    // 2, a wrong field 0.
    EXPECT_EQ(Contar(lBase, QStringLiteral("select count(*) from CADASTRO C join CADASTRO_ENDERECO E on E.FK_CADASTRO = "
                                           "C.ID and E.TIPO_ENDERECO = 0 where C.RAZAO_SOCIAL = 'ACO FORTE LTDA' and "
                                           "C.CHK_FORNECEDOR = 'S' and C.COMISSAO_VENDEDOR = 0 and C.CONTRIBUINTE_ICMS = 9 "
                                           "and C.REGIME_APURACAO_ICMS = 2 and E.UF = 'SP' and E.NUMERO = 100")),
              1);
    // The CPF was typed as bare digits, 39053344705, and is expected in its punctuated form,
    // 390.533.447-05.
    EXPECT_EQ(Contar(lBase, QStringLiteral("select count(*) from CADASTRO C join CADASTRO_FUNCIONARIO F on F.FK_CADASTRO "
                                           "= C.ID where C.RAZAO_SOCIAL = 'ANA LIMA' and C.CHK_FUNCIONARIO = 'S' and "
                                           "C.FK_EMPRESA = 1 and C.CNPJ_CPF = '390.533.447-05' and "
                                           "F.DATA_ADMISSAO = '2024-01-02'")),
              1);
}
