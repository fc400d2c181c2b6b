/*
 * Drives the configuration screen by keystrokes inside the running program and judges the outcome
 * once the program has ended. The script passed to Executar loads the fixture rows, works the
 * screen and mostly copies what it sees into locals that outlive the window; the expectations
 * after Executar compare them. Campo, Tecla and Alt feed the screen, while Contar reads what
 * reached the database. The steps build on each other: the refusal needs the first configuration
 * already saved, and the layout step edits that same saved row.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include "AbrirPeloMenu.h"
#include "FixtureImpostos.h"
#include "PeloTeclado.h"
#include "TAbsDtSet.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_Interface.h"
#include "cobranca/forms/TfCad_ContaCorrenteBoleto.h"
#include "principal/forms/if_Main.h"
#include "relatorio/forms/ifRel_DesignerDinamico.h"
#include "relatorio/forms/ifRel_VisualizadorDinamico.h"

// The operator's boleto configuration through zelnar's start path on a new
// database: the screen opened as its link icon opens it, a principal
// configuration of an Itaú account typed and saved with F10, a second principal
// one of the same account refused while the screen keeps what was typed, and
// "Editar Layout" on a dynamic print model opening the designer on the
// customised copy.

namespace {

// Runs a query by placing it in parentheses as the column read from RDB$DATABASE, Firebird's
// one-row system table, under the filter 1 = 1. The query must therefore give one column and at
// most one row. A null result reads as 0, so max(ID) over an empty table is 0 as well.
int Contar(const QString &pSQL)
{
    const Variant v = TBaseDadosPadrao::BD()->GetLookup(Variant(1), QStringLiteral("1"), QStringLiteral("RDB$DATABASE"),
                                                         QStringLiteral("(") + pSQL + QStringLiteral(")"), {}, nullptr,
                                                         false);
    return v.IsNull() ? 0 : v.AsInteger();
}

// The key with Alt, as the operator reaches a page.
void Alt(QWidget *pTela, Qt::Key pTecla)
{
    // The window is activated first, then the key goes to whichever control holds its focus, as a
    // real keystroke would; the screen itself receives it only when nothing is focused.
    QApplication::setActiveWindow(pTela->window());
    QWidget *f = pTela->window()->focusWidget();
    QTest::keyClick(f ? f : pTela, pTecla, Qt::AltModifier);
    QApplication::processEvents();
}

// Typed into a control and left with Enter, as the screens move on.
void Campo(QWidget *t, const char *pNome, const QString &pTexto)
{
    Digitar(t, pNome, pTexto, Qt::Key_Return);
}

// A missing control fails the test but returns only from this helper, so the caller's script goes
// on. Events are processed between focus and key so that focus handlers have run before the key
// arrives.
void Tecla(QWidget *t, const char *pNome, Qt::Key pTecla)
{
    auto *w = t->findChild<QWidget *>(QLatin1String(pNome));
    ASSERT_NE(w, nullptr) << pNome;
    w->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClick(w, pTecla);
    QApplication::processEvents();
}

TEST(BoletoConfiguracaoPeloOperador, PrincipalDigitadaSegundaRecusadaELayoutCustomizado)
{
    const QString lFoto = QDir(QStringLiteral(ZELNAR_BUILD_DIR)).absoluteFilePath(QStringLiteral("operador_boleto_configuracao.png"));
    const QString lFotoRecusa =
        QDir(QStringLiteral(ZELNAR_BUILD_DIR)).absoluteFilePath(QStringLiteral("operador_boleto_configuracao_recusa.png"));
    qint32 lDesenhado = 0;
    // The lambda keeps a reference to a local of this test, so the hook must be cleared before the
    // test returns.
    TfRel_VisualizadorDinamico::MostrarDesigner() = [&](TfRel_DesignerDinamico *d) { lDesenhado = d->ItemID(); };
    TPeloOperador lOperador;
    QStringList lPerguntas;
    QString lCaption, lDescricaoMantida, lBancoMostrado;
    // -1 marks a step that was never reached, which a count of 0 could not. The on-screen secret
    // starts as "?" for the same reason, since its expected final value is empty.
    int lGravadas = -1, lDepoisDaRecusa = -1, lEstadoNaRecusa = -1, lCopias = -1;
    qint32 lLayoutGravado = 0;
    QString lSegredoGravado, lSegredoNaTela = QStringLiteral("?");
    QString lErroRoteiro;
    const int lSaida = lOperador.Executar({SimOuEsc(lPerguntas)}, {1280, 800}, [&](TfMain *lMain) {
      // An exception stops the script here and its text is checked after the program ends, instead
      // of travelling through the program's event loop.
      try {
        TAbsDataBase *b = TBaseDadosPadrao::BD();
        CarregarFixtureImpostos(b);
        b->ExecuteSQL(nullptr, QStringLiteral("update or insert into BANCO (ID, DESCRICAO) values (341, 'ITAU UNIBANCO') "
                                              "matching (ID)"));
        b->ExecuteSQL(nullptr, QStringLiteral("insert into CONTA_CORRENTE (ID, DESCRICAO, TIPO_CONTA, STATUS, FK_EMPRESA, "
                                              "FK_BANCO) values (1, 'ITAU AGENCIA 0001', 0, 0, 21, 341)"));
        b->ExecuteSQL(nullptr, QStringLiteral("update or insert into SYS_RELATORIO_PASTA (ID, DESCRICAO) values (1, "
                                              "'BOLETOS') matching (ID)"));
        b->ExecuteSQL(nullptr, QStringLiteral("insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, "
                                              "MODELO, DELETADO, LAYOUT) values (500, 1, 'BOLETO PADRAO', 41, 'N', ?)"),
                      {Variant(QStringLiteral("zelnar-relatorio 1\nrelatorio {\n  banda tipo=detalhe\n}\n"))});
        // As the link icon of kind BoletoConfiguracoes opens it.
        TPZ_Interface::OpenFormSetLink(QStringLiteral("TfCad_ContaCorrenteBoleto"), 0, Variant());
        QApplication::processEvents();
        auto *t = dynamic_cast<TfCad_ContaCorrenteBoleto *>(lMain->TelaAtiva());
        ASSERT_NE(t, nullptr);
        lCaption = t->Caption();
        Pressionar(t, Qt::Key_F2);
        Campo(t, "DBEd_ContaCorrente", QStringLiteral("1"));
        Campo(t, "DBEd_Descricao", QStringLiteral("ITAU PRINCIPAL"));
        // Space ticks the box and Home takes the first item of each list, which the count after
        // the save expects to be stored as 0 in TIPO_GERACAO and CNAB_LAYOUT.
        Tecla(t, "DBChk_Principal", Qt::Key_Space);
        Tecla(t, "DBCmbBox_TipoGeracao", Qt::Key_Home);
        Tecla(t, "DBCmbBox_Layout", Qt::Key_Home);
        Campo(t, "DBEd_Carteira", QStringLiteral("109"));
        Campo(t, "DBEd_CodigoCedente", QStringLiteral("12345"));
        // The page must be in front before its field is focused, as a hidden control cannot take
        // the keyboard.
        Alt(t, Qt::Key_2);
        Campo(t, "DBEd_DiasProtesto", QStringLiteral("5"));
        // The client secret typed masked, with the characters that break naive encodings.
        Alt(t, Qt::Key_5);
        Digitar(t, "Ed_ClientSecret", QStringLiteral("a+b/c%d<e&f"));
        // Nobody typed the bank: account 1 points to bank 341, whose description should have come
        // along with it.
        lBancoMostrado = t->FCadastro->Campo(QStringLiteral("LKP_BANCO"))->AsString();
        lMain->grab().save(lFoto);
        Pressionar(t, Qt::Key_F10);
        // Each condition is a value entered above, so a count of 1 shows that they all reached the
        // same row; one wrong column would make it 0.
        lGravadas = Contar(QStringLiteral("select count(*) from CONTA_CORRENTE_BOLETO where PRINCIPAL = 'S' and "
                                          "CARTEIRA = '109' and CODIGO_CEDENTE = '12345' and PROTESTO_NUMERO_DIAS = 5 "
                                          "and TIPO_GERACAO = 0 and CNAB_LAYOUT = 0"));

        lSegredoGravado = TBaseDadosPadrao::BD()
                              ->GetLookup(Variant(1), QStringLiteral("FK_CONTA_CORRENTE"),
                                          QStringLiteral("CONTA_CORRENTE_BOLETO"), QStringLiteral("WS_CLIENT_SECRET"),
                                          QString(), nullptr, false)
                              .AsString();
        lSegredoNaTela = t->findChild<QLineEdit *>(QStringLiteral("Ed_ClientSecret"))->text();
        // A second principal configuration of the same account.
        Pressionar(t, Qt::Key_F2);

        Campo(t, "DBEd_ContaCorrente", QStringLiteral("1"));
        Campo(t, "DBEd_Descricao", QStringLiteral("ITAU SEGUNDA"));
        Tecla(t, "DBChk_Principal", Qt::Key_Space);
        Campo(t, "DBEd_Carteira", QStringLiteral("109"));
        Campo(t, "DBEd_CodigoCedente", QStringLiteral("999"));
        Pressionar(t, Qt::Key_F10);
        // Text and state are read before F9, while the refused entry is still on the screen.
        lDescricaoMantida = t->findChild<QLineEdit *>(QStringLiteral("DBEd_Descricao"))->text();
        lEstadoNaRecusa = int(t->FCadastro->DtSet()->State());
        lDepoisDaRecusa = Contar(QStringLiteral("select count(*) from CONTA_CORRENTE_BOLETO"));
        lMain->grab().save(lFotoRecusa);
        Pressionar(t, Qt::Key_F9);

        // The saved one, edited: dynamic print model, layout 500, "Editar Layout".
        t->getRegistro(Contar(QStringLiteral("select max(ID) from CONTA_CORRENTE_BOLETO")), Variant());
        QApplication::processEvents();
        Pressionar(t, Qt::Key_F3);
        Alt(t, Qt::Key_3);
        Tecla(t, "DBCmbBox_ModeloImpressao", Qt::Key_End);
        Campo(t, "DBEd_LayoutDinamico", QStringLiteral("500"));
        Tecla(t, "Btn_EditarLayout", Qt::Key_Space);
        Pressionar(t, Qt::Key_F10);
        // One configuration exists, so max gives its layout. The typed 500 must have been replaced
        // by the copy's negative ID; an unchanged 500, or a null read as 0, fails the later check
        // for less than zero.
        lLayoutGravado = Contar(QStringLiteral("select max(FK_LAYOUT_DINAMICO) from CONTA_CORRENTE_BOLETO"));
        lCopias = Contar(QStringLiteral("select count(*) from SYS_RELATORIO_ITEM where RELATORIO_ORIGINAL = 500 and ID < 0"));
      } catch (const std::exception &e) {
          lErroRoteiro = QString::fromUtf8(e.what());
      }
    });
    TfRel_VisualizadorDinamico::MostrarDesigner() = nullptr;
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lErroRoteiro, QString());
    // Equality with the whole text, closing bar included, also rules out a second message.
    EXPECT_EQ(lOperador.Erros, QStringLiteral("Já existe uma configuração marcada como principal!|"));
    EXPECT_EQ(lCaption, QStringLiteral("Configuração de Boletos"));
    EXPECT_EQ(lBancoMostrado, QStringLiteral("ITAU UNIBANCO"));
    EXPECT_EQ(lGravadas, 1);
    EXPECT_EQ(lDepoisDaRecusa, 1);
    EXPECT_EQ(lDescricaoMantida, QStringLiteral("ITAU SEGUNDA"));
    EXPECT_EQ(lEstadoNaRecusa, int(dsInsert));
    EXPECT_EQ(lCopias, 1);
    EXPECT_LT(lLayoutGravado, 0);
    // The designer must have received the copy that the configuration now points to, not layout
    // 500.
    EXPECT_EQ(lDesenhado, lLayoutGravado);
    EXPECT_EQ(lPerguntas.size(), 1);
    // Sealed in the row, gone from the screen after the save, never in the messages.
    EXPECT_FALSE(lSegredoGravado.isEmpty());
    EXPECT_FALSE(lSegredoGravado.contains(QStringLiteral("a+b")));
    EXPECT_EQ(lSegredoNaTela, QString());
    EXPECT_FALSE(lOperador.Erros.contains(QStringLiteral("a+b")));
}

}  // namespace
