#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include "EntrarNoLogin.h"
#include "RespostasDialogos.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_Interface.h"
#include "TRegistroFormularios.h"
#include "ZelnarPrograma.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"

// The two registration screens, opened by class name on the database the start
// path made, driven by the keyboard alone: F2, type, F10 and the row is in the
// table; F3, change, F9, yes, and nothing changed.

namespace {

struct CasoCadastro {
    const char *classe;
    const char *tabela;
    // Typed after F2 into the first field, Enter, then into the second.
    const char *primeiro, *segundo;
    const char *condicaoNova;  // the new row
    const char *pergunta;      // the question of F9
};

const CasoCadastro kCasos[] = {
    {"TfCad_Unidade", "PRODUTO_UNIDADE", "caixa", "cx", "SIGLA = 'CX' and DESCRICAO = 'CAIXA'",
     "Deseja realmente cancelar a inclusão ou as alterações nesse registro?"},
    {"TfCad_UnidadeFiscal", "SYS_PRODUTO_UNIDADE", "cx", "caixa", "SIGLA = 'CX' and DESCRICAO = 'CAIXA'",
     "Deseja cancelar a inclusão ou a edição da Unidade?"},
};

void PrintTo(const CasoCadastro &c, std::ostream *os)
{
    *os << c.classe;
}

class CadastrosPeloTeclado : public testing::TestWithParam<CasoCadastro> {};

QString TextoDe(QWidget *w)
{
    if (auto *m = qobject_cast<QMessageBox *>(w))
        return m->text();
    if (auto *p = w->findChild<QPlainTextEdit *>(QStringLiteral("Mm_Mensagem")))
        return p->toPlainText();
    if (auto *l = w->findChild<QLabel *>(QStringLiteral("Lbl_Mensagem")))
        return l->text();
    return {};
}

// To the control holding the screen's focus, as the operator types (a closed
// question gives the screen its activation back).
QWidget *Alvo(QWidget *pTela)
{
    if (QApplication::activeWindow() != pTela)
        QApplication::setActiveWindow(pTela);
    QWidget *lFoco = pTela->focusWidget();
    return lFoco ? lFoco : pTela;
}

void Digitar(QWidget *pTela, const QString &pTexto)
{
    for (const QChar c : pTexto)
        QTest::keyClicks(Alvo(pTela), QString(c));
}

void Pressionar(QWidget *pTela, Qt::Key pTecla)
{
    QTest::keyClick(Alvo(pTela), pTecla);
    QApplication::processEvents();
}

}  // namespace

TEST_P(CadastrosPeloTeclado, F2DigitaF10GravaF3AlteraF9SimNadaMuda)
{
    const CasoCadastro &c = GetParam();
    QTemporaryDir lPasta;
    qputenv("ZELNAR_BASE_DIR", lPasta.filePath(QStringLiteral("base")).toUtf8());
    QFile f(lPasta.filePath(QStringLiteral("Zelnar.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("[GERAL]\r\nQTDE_BASE=1\r\nBASE_DEFAULT=1\r\nEMPRESA_DEFAULT=1\r\n\r\n"
                           "[BASE_01]\r\nDADOS_ALIAS=Local\r\nDADOS_IP=\r\nDADOS_PATH=%1\r\n")
                .arg(lPasta.filePath(QStringLiteral("dados/ZELNAR.FDB")))
                .toUtf8());
    f.close();
    QString lPergunta;
    QStringList lOutros;
    int lNovas = -1, lDepoisDoCancelar = -1;
    bool lRegistrada = false, lConsultaAoFim = false;
    // The question of F9 is answered Yes (its default); any other window is a fault: read,
    // closed, and the test fails below.
    const auto Responder = [&](QWidget *w) {
        const QString lTexto = TextoDe(w);
        if (lTexto.startsWith(QLatin1String("Deseja")) && lPergunta.isEmpty()) {
            lPergunta = lTexto;
            Tecla(w, Qt::Key_Return);
        } else {
            lOutros << lTexto;
            Tecla(w, Qt::Key_Escape);
        }
    };
    RespostasDialogos lDialogos({Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"), true), Responder, Responder,
                                 Responder, Responder});
    const auto Contar = [&c](const QString &pCondicao) {
        TAbsTransactionReadOnly t(TBaseDadosPadrao::BD());
        t.StartTransaction();
        TAbsQuery q(&t);
        q.SQL().SetText(QStringLiteral("select count(*) from %1 where %2").arg(QLatin1String(c.tabela), pCondicao));
        q.Open();
        const int n = q.Field(0).AsInteger();
        q.Close();
        t.Commit();
        return n;
    };
    testing::internal::CaptureStdout();
    const int lSaida = ZelnarPrograma::Executar(lPasta.path(), [&] {
        const TFormClass *lClasse = TRegistroFormularios::Procurar(QLatin1String(c.classe));
        lRegistrada = lClasse != nullptr;
        ASSERT_TRUE(lRegistrada);
        TForm *lForm = nullptr;
        TPZ_Interface::CreateForm(*lClasse, lForm, wsNormal);
        auto *t = dynamic_cast<TfCad_CadastroPadrao *>(lForm);
        ASSERT_NE(t, nullptr);
        // The fiscal units open as a search; their edit operations need the command panel.
        t->Pn_Comandos->show();
        QApplication::setActiveWindow(t);
        QApplication::processEvents();
        Pressionar(t, Qt::Key_F2);
        Digitar(t, QLatin1String(c.primeiro));
        Pressionar(t, Qt::Key_Return);
        Digitar(t, QLatin1String(c.segundo));
        // The screen as the start path themes it, to be looked at.
        t->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/tela_") + QLatin1String(c.classe) + QStringLiteral("_no_programa.png"));
        Pressionar(t, Qt::Key_F10);
        lNovas = Contar(QLatin1String(c.condicaoNova));
        // Found again with the keyboard: the search box, Enter to "Pesquisar", Space.
        t->Ed_Consulta->setFocus();
        Digitar(t, QStringLiteral("cx"));
        Pressionar(t, Qt::Key_Return);
        Pressionar(t, Qt::Key_Space);
        Pressionar(t, Qt::Key_F3);
        Digitar(t, QStringLiteral("ZZ"));
        Pressionar(t, Qt::Key_F9);
        lDepoisDoCancelar = Contar(QLatin1String(c.condicaoNova));
        lConsultaAoFim = t->PgCtrl_Cadastro->currentWidget() == t->TabSht_Consulta && !t->EmEdicao();
        delete t;
    });
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(lSaida, 0);
    EXPECT_TRUE(lRegistrada);
    EXPECT_EQ(lNovas, 1);
    EXPECT_EQ(lPergunta, QString::fromUtf8(c.pergunta));
    EXPECT_EQ(lDepoisDoCancelar, 1);
    EXPECT_TRUE(lConsultaAoFim);
    EXPECT_EQ(lDialogos.Atendidos(), 2) << lOutros.join(QLatin1String(" | ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Telas, CadastrosPeloTeclado, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.classe); });
