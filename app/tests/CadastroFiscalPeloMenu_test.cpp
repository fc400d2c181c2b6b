/*
 * Drives the main window with simulated key presses and checks the outcome in the database. Teclar
 * and Digitar send keys to whichever widget holds the focus, so each step depends on where the one
 * before it left the cursor, and the order of the calls cannot change. Valor reads results back
 * with SQL, and the ICMS id it returns is typed into the group screen, which links the two halves.
 * What is seen while the window is open is kept in local strings and compared after Executar
 * returns.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTabBar>
#include <QTest>

#include "AbrirPeloMenu.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "login/uT_SenhaUsuario.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"

// The operator's road of the fiscal tables, on a database made by zelnar's start
// path, ADMIN logged in, keys only: "Cadastro › Fiscal › ICMS" beside the CFOP
// screen, F2, a name, 18 on the SP row and 12 on RJ, F10; "Grupo Fiscal do
// Produto" after the super administrator's answer, a new group whose products
// get that table by default. GET_IMPOSTOS then charges 180.00 to a contributor
// in SP and 120.00 to one in RJ. Pictures of both screens go to the build folder.

namespace {

// The focused widget is looked up again for each repetition, because a key such as Tab moves the
// focus. With no focused widget the key goes to the window itself.
void Teclar(TfMain *pJanela, Qt::Key pTecla, Qt::KeyboardModifiers pMod = Qt::NoModifier, int pVezes = 1)
{
    for (int i = 0; i < pVezes; ++i) {
        // A dialog that has closed can leave another window, or none, active, so the main window
        // is activated again before the key is sent.
        if (QApplication::activeWindow() != pJanela)
            QApplication::setActiveWindow(pJanela);
        QWidget *lFoco = pJanela->focusWidget();
        QTest::keyClick(lFoco ? lFoco : pJanela, pTecla, pMod);
        QApplication::processEvents();
    }
}

// Sends one character at a time, because the first one may open an editor that takes the focus for
// the rest. It does not activate the window itself and relies on the Teclar call before it.
void Digitar(TfMain *pJanela, const QString &pTexto)
{
    for (const QChar c : pTexto) {
        QWidget *lFoco = pJanela->focusWidget();
        QTest::keyClicks(lFoco ? lFoco : pJanela, QString(c));
    }
    QApplication::processEvents();
}

// Returns the first column of the first row as text, or an invalid QVariant, which reads as an
// empty string, when there is no row. Each call has its own transaction, started after the keys,
// so it sees what a screen has just committed.
QVariant Valor(const QString &pSQL)
{
    TAbsTransactionReadOnly t(TBaseDadosPadrao::BD());
    t.StartTransaction();
    TAbsQuery q(&t);
    q.SQL().SetText(pSQL);
    q.Open();
    const QVariant v = q.Eof() ? QVariant() : QVariant(q.Field(0).AsString());
    q.Close();
    t.Commit();
    return v;
}

}  // namespace

TEST(CadastroFiscalPeloMenu, IcmsDigitadoNoGrupoFiscalDaEmpresaDaOImpostoPorEstado)
{
    TPeloOperador lOperador;
    const QString lSalt = QStringLiteral("5a17");
    // Set before Executar so that it is in place when the program asks for this login. The value
    // is user, salt and hash, joined by colons.
    qputenv("ZELNAR_CHAVE_SUPER_ADMIN", "SUPER:" + lSalt.toLatin1() + ':' +
                                            TSenhaUsuario::Hash(QStringLiteral("MESTRE1"), lSalt).toLatin1());
    QStringList lMensagens;
    // Keeps the text before answering, since the dialog closes on Return. The order of the list is
    // checked at the end.
    const auto Sim = [&](QWidget *w) {
        lMensagens << TextoDialogo(w);
        Tecla(w, Qt::Key_Return);
    };
    // After the login: the super administrator's, then the group's question and its notice.
    const QList<RespostasDialogos::TAcao> lRespostas = {Entrar(QStringLiteral("SUPER"), QStringLiteral("MESTRE1")), Sim,
                                                        Sim};
    QString lNomeIcms, lAbaIcms, lAbaGrupo, lIcmsSP, lIcmsRJ, lLinhas, lDescricao, lFiscais;
    bool lIcmsAoLadoDoCfop = false;
    // A failed ASSERT inside this lambda leaves only the lambda; the checks after Executar still
    // run, on strings that may be empty.
    const int lSaida = lOperador.Executar(lRespostas, {1280, 800}, [&](TfMain *lMain) {
        TAbsDataBase *lBD = TBaseDadosPadrao::BD();
        // The fixed ids come back in the GET_IMPOSTOS call: company 21, customers 31 and 32,
        // product 101. The product must exist before the group is saved, or there would be nothing
        // to create a fiscal row for.
        for (const char *lComando : {
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA, STATUS, REGIME_APURACAO_ICMS) "
                 "values (21, 'EMPRESA SP', 'S', 1, 1)",
                 "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) values (21, 21, 0, 'SP')",
                 "insert into CADASTRO_FISCAL (ID, FK_CADASTRO, CRT) values (21, 21, 3)",
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS, CONTRIBUINTE_ICMS) "
                 "values (31, 'C1 SP', 'S', 1, 1)",
                 "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) values (31, 31, 0, 'SP')",
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS, CONTRIBUINTE_ICMS) "
                 "values (32, 'C2 RJ', 'S', 1, 1)",
                 "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) values (32, 32, 0, 'RJ')",
                 "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, CALCULA_ICMS) values (1, 0, 'VENDA', 'S')",
                 "insert into PRODUTO (ID, DESCRICAO, TIPO) values (101, 'PRODUTO', 0)"})
            lBD->ExecuteSQL(nullptr, QString::fromUtf8(lComando));

        // "ICMS" opens beside the CFOP screen.
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadCFOP", "Mn_CadICMS"}));
        lAbaIcms = lMain->getTbCtrl()->tabText(lMain->getTbCtrl()->currentIndex());
        lIcmsAoLadoDoCfop = lMain->getTbCtrl()->count() == 2;
        TForm *lIcms = lMain->TelaAtiva();
        ASSERT_NE(lIcms, nullptr);
        // F2, the name, into the grid: RJ is the ninth state, SP the 28th.
        Teclar(lMain, Qt::Key_F2);
        Digitar(lMain, QStringLiteral("geral"));
        Teclar(lMain, Qt::Key_Tab);
        // The cursor starts on row 1, so 8 steps reach row 9, RJ.
        Teclar(lMain, Qt::Key_Down, Qt::NoModifier, 8);
        Teclar(lMain, Qt::Key_Right);
        Digitar(lMain, QStringLiteral("12"));
        Teclar(lMain, Qt::Key_Return);
        // Return left the cursor on row 9, and 9 + 19 = 28, SP. The column is kept, so no second
        // Right is needed.
        Teclar(lMain, Qt::Key_Down, Qt::NoModifier, 19);
        Digitar(lMain, QStringLiteral("18"));
        Teclar(lMain, Qt::Key_Return);
        lIcms->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_icms_digitado.png"));
        lMain->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_icms_na_janela.png"));
        Teclar(lMain, Qt::Key_F10);
        // The highest ID is the row F10 has just saved.
        const QString lIcmsId = Valor(QStringLiteral("select max(ID) from ICMS")).toString();
        lDescricao = Valor(QStringLiteral("select DESCRICAO from ICMS where ID = ") + lIcmsId).toString();
        lLinhas = Valor(QStringLiteral("select count(*) from ICMS_UF where FK_ICMS = ") + lIcmsId).toString();

        // The fiscal group, after the super administrator's answer: a new group,
        // default taxes with that ICMS table, F10, yes.
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadProdutoFiscalGrupo"}));
        lAbaGrupo = lMain->getTbCtrl()->tabText(lMain->getTbCtrl()->currentIndex());
        TForm *lGrupo = lMain->TelaAtiva();
        // Had the group screen not opened, the keys below would go into the ICMS screen.
        ASSERT_NE(lGrupo, lIcms);
        Teclar(lMain, Qt::Key_F2);
        // F2 leaves the focus one field past the name, so one step back is needed before typing.
        Teclar(lMain, Qt::Key_Backtab, Qt::ShiftModifier);
        Digitar(lMain, QStringLiteral("comercio"));
        Teclar(lMain, Qt::Key_Tab, Qt::NoModifier, 2);
        Teclar(lMain, Qt::Key_Down, Qt::NoModifier, 2);
        Teclar(lMain, Qt::Key_Tab);
        Digitar(lMain, lIcmsId);
        Teclar(lMain, Qt::Key_Return);
        lGrupo->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_grupo_fiscal.png"));
        if (auto *l = lGrupo->findChild<QLabel *>(QStringLiteral("DBLbl_ICMS")))
            lNomeIcms = l->text();
        // Saving raises the question and then the notice, which use up the two Sim answers.
        Teclar(lMain, Qt::Key_F10);
        const QString lGrupoId = Valor(QStringLiteral("select max(ID) from PRODUTO_FISCAL_GRUPO")).toString();
        lFiscais = Valor(QStringLiteral("select count(*) from PRODUTO_FISCAL where FK_PRODUTO = 101 and FK_ICMS = ") +
                         lIcmsId + QStringLiteral(" and FK_PRODUTO_FISCAL_GRUPO = ") + lGrupoId)
                       .toString();
        // The company works with the new group (its party screen is not built yet).
        lBD->ExecuteSQL(nullptr, QStringLiteral("update CADASTRO_FISCAL set FK_PRODUTO_FISCAL_GRUPO = ? where ID = 21"),
                        {Variant(lGrupoId.toInt())});
        // Each pair carries a pointer to the string that receives that customer's tax.
        for (auto [lCliente, lIcmsValor] : {std::pair{31, &lIcmsSP}, std::pair{32, &lIcmsRJ}})
            *lIcmsValor = Valor(QStringLiteral("select R_ICMS_VALOR from GET_IMPOSTOS(21, %1, 1, 0, 101, 1000, 1, 0, 0, "
                                               "0, 0, 0, 0)")
                                    .arg(lCliente))
                              .toString();
    });
    // The environment belongs to the whole process, so the variable is removed before other tests
    // run.
    qunsetenv("ZELNAR_CHAVE_SUPER_ADMIN");
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lOperador.Erros.toStdString(), "");
    EXPECT_TRUE(lIcmsAoLadoDoCfop);
    EXPECT_EQ(lAbaIcms, QStringLiteral("Cadastro de ICMS"));
    EXPECT_EQ(lDescricao, QStringLiteral("GERAL"));
    // Only two states were typed; saving also writes rows for the others.
    EXPECT_EQ(lLinhas, QStringLiteral("29"));
    EXPECT_EQ(lAbaGrupo, QStringLiteral("Cadastro de Grupo Fiscal"));
    EXPECT_EQ(lNomeIcms, QStringLiteral("GERAL"));
    EXPECT_EQ(lFiscais, QStringLiteral("1"));
    EXPECT_EQ(lMensagens, (QStringList{QStringLiteral("ATENÇÃO!\n\nAo confirmar, o sistema irá criar os registros fiscais "
                                                      "para os produtos.\n\nDeseja realmente continuar?"),
                                       QStringLiteral("Grupo fiscal gravado com sucesso.")}));
    // The amount passed is 1000: 18% gives 180 for SP, and 12% gives 120 for RJ.
    EXPECT_EQ(lIcmsSP.toDouble(), 180.00) << lIcmsSP.toStdString();
    EXPECT_EQ(lIcmsRJ.toDouble(), 120.00) << lIcmsRJ.toStdString();
    // The ADMIN login plus the three answers in lRespostas.
    EXPECT_EQ(lOperador.Atendidos, 4);
}
