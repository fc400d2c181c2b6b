#pragma once
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QPointer>
#include <QTest>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "RespostasDialogos.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseSistema.h"
#include "TPZ_Interface.h"
#include "testkit/tela/BaseTela.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"

// A registration screen driven as the operator drives it: each step focuses a
// control (a click on it), types a text into the focused control and presses a
// key; confirmations are answered in order. Then the screen and the database
// are compared with what the case expects.

struct Passo {
    // Run first, by another workstation: an SQL text committed on a connection of its own.
    const char *outraEstacao = nullptr;
    const char *foco = nullptr;
    const char *texto = nullptr;
    int tecla = 0;
    Qt::KeyboardModifiers modificadores = Qt::NoModifier;
};

struct CasoTela {
    const char *nome = "";
    std::vector<Passo> roteiro;
    std::vector<int> respostas;  // the key pressed on each question, in order
    // Expected afterwards:
    const char *botoes = "";           // enabled among Novo, Editar, eXcluir, Gravar, Cancelar
    const char *pagina = "";           // the page shown
    TDataSetState estado = dsBrowse;   // of the entity's record set
    const char *contagem = nullptr;    // a count of rows ...
    int linhas = 0;                    // ... and its value
    QStringList perguntas;             // questions asked
    QStringList erros;                 // messages of the errors raised
    const char *foco = nullptr;        // the control with the focus
    int linhasGrade = -1;              // rows the search grid shows (-1: not checked)
    bool comPainel = true;             // the command panel is shown
    bool aberta = true;                // the screen is still open
    const char *campo = nullptr;       // a field of the entity ...
    const char *valor = nullptr;       // ... and the text it holds
    // Controls and what they show (TextoDoControle), the record as the operator sees it.
    std::vector<std::pair<const char *, const char *>> textos;
};

inline void PrintTo(const CasoTela &c, std::ostream *os)
{
    *os << c.nome;
}

inline QString BotoesHabilitados(TfCad_CadastroPadrao *t)
{
    QString s;
    for (auto [b, l] : {std::pair{t->Btn_Novo, 'N'}, std::pair{t->Btn_Editar, 'E'}, std::pair{t->Btn_Excluir, 'X'},
                        std::pair{t->Btn_Gravar, 'G'}, std::pair{t->Btn_Cancelar, 'C'}})
        if (b && b->isEnabled())
            s += QLatin1Char(l);
    return s;
}

// What a control shows, as one text: an edit's or a caption's text, a list's
// choice, a check box's S or N, a radio group's choice, a grid's rows ("a|b;c|d"),
// a picture's size ("8x6", "" without one), a box's caption.
inline QString TextoDoControle(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        return m->toPlainText();
    if (auto *k = qobject_cast<QCheckBox *>(w))
        return k->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->pixmap().isNull() ? l->text()
                                    : QStringLiteral("%1x%2").arg(l->pixmap().width()).arg(l->pixmap().height());
    if (auto *g = qobject_cast<QGroupBox *>(w)) {
        for (auto *r : g->findChildren<QRadioButton *>())
            if (r->isChecked())
                return r->text();
        return g->findChildren<QRadioButton *>().isEmpty() ? g->title() : QString();
    }
    if (auto *v = qobject_cast<QAbstractItemView *>(w)) {
        QStringList lLinhas;
        const QAbstractItemModel *m = v->model();
        for (int i = 0; m && i < m->rowCount(); ++i) {
            QStringList lCelulas;
            for (int j = 0; j < m->columnCount(); ++j)
                lCelulas << m->index(i, j).data().toString();
            lLinhas << lCelulas.join(QLatin1Char('|'));
        }
        return lLinhas.join(QLatin1Char(';'));
    }
    return QStringLiteral("<%1>").arg(QLatin1String(w->metaObject()->className()));
}

// A picture of the screen as it is now, tela_<pNome>.png in the build folder, to be
// looked at; and no visible caption of it is cut.
inline void SalvarTela(QWidget *t, const QString &pNome)
{
    EXPECT_TRUE(t->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/tela_") + pNome + QStringLiteral(".png")));
    for (auto *l : t->findChildren<QLabel *>())
        if (l->isVisible() && !l->text().isEmpty() && !l->wordWrap())
            EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text()))
                << pNome.toStdString() << ": " << l->text().toStdString();
    for (auto *b : t->findChildren<QAbstractButton *>())
        if (b->isVisible() && !b->text().isEmpty())
            EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text()))
                << pNome.toStdString() << ": " << b->text().toStdString();
}

// The steps on pJanela (a window, or a screen inside the main window), as the operator takes them: another workstation's
// statement (through pOutraEstacao), a click on a control, text typed into the
// focused control, a key.
inline void TocarPassos(QWidget *pJanela, const std::vector<Passo> &pPassos,
                        const std::function<void(const char *)> &pOutraEstacao = {})
{
    QPointer<QWidget> lJanela(pJanela);
    for (const Passo &p : pPassos) {
        // A dialog that closed leaves no window active on the offscreen platform; a
        // window manager gives the screen its focus back.
        if (QApplication::activeWindow() != pJanela->window())
            QApplication::setActiveWindow(pJanela->window());
        if (p.outraEstacao && pOutraEstacao)
            pOutraEstacao(p.outraEstacao);
        if (p.foco) {
            auto *w = pJanela->findChild<QWidget *>(QLatin1String(p.foco));
            ASSERT_NE(w, nullptr) << p.foco;
            w->setFocus(Qt::MouseFocusReason);
        }
        if (p.texto)
            for (const QChar ch : QString::fromUtf8(p.texto)) {
                QWidget *lFoco = QApplication::focusWidget() ? QApplication::focusWidget() : pJanela;
                // QTest::keyClicks aborts on a character outside ASCII.
                if (ch.unicode() > 127)
                    QTest::sendKeyEvent(QTest::Click, lFoco, Qt::Key_unknown, QString(ch), Qt::NoModifier);
                else
                    QTest::keyClicks(lFoco, QString(ch));
            }
        if (p.tecla) {
            QWidget *lFoco = QApplication::focusWidget();
            // An open drop-down menu takes the keys, as it grabs them from the window.
            if (auto *lMenu = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
                lFoco = lMenu;
            else if (!lFoco || lFoco->window() != pJanela->window())
                lFoco = pJanela;
            QTest::keyClick(lFoco, Qt::Key(p.tecla), p.modificadores);
        }
        QApplication::processEvents();
        ASSERT_TRUE(lJanela) << "a tela fechou";
    }
}

template <class TTela, class TBase = BaseTela>
class RoteiroTela : public TBase, public testing::WithParamInterface<CasoTela> {
protected:
    // pTabela: the table whose rows a failing count prints.
    void Executar(const CasoTela &c, const char *pTabela)
    {
        QStringList lPerguntas;
        std::vector<RespostasDialogos::TAcao> lAcoes;
        for (int lTecla : c.respostas)
            lAcoes.push_back([&lPerguntas, lTecla](QWidget *w) {
                lPerguntas << TextoDialogo(w);
                Tecla(w, Qt::Key(lTecla));
            });
        RespostasDialogos lRespostas(QList<RespostasDialogos::TAcao>(lAcoes.begin(), lAcoes.end()));
        TTela *t = nullptr;
        TPZ_Interface::CreateForm(t, wsNormal);
        ASSERT_NE(t, nullptr);
        QPointer<TTela> lTela(t);
        t->Pn_Comandos->setVisible(c.comPainel);
        QApplication::setActiveWindow(t);
        QApplication::processEvents();
        TocarPassos(t, c.roteiro, [this](const char *pSQL) { TBase::Executar(QString::fromUtf8(pSQL)); });
        ASSERT_TRUE(lTela) << "a tela fechou";
        if (testing::Test::HasFatalFailure())
            return;
        EXPECT_EQ(lPerguntas, c.perguntas);
        EXPECT_EQ(this->Erros, c.erros);
        EXPECT_EQ(BotoesHabilitados(t), QLatin1String(c.botoes));
        EXPECT_EQ(t->PgCtrl_Cadastro->currentWidget()->objectName(), QLatin1String(c.pagina));
        EXPECT_EQ(t->Entidade()->DtSet()->State(), c.estado);
        if (c.contagem)
            EXPECT_EQ(this->Valor(QLatin1String(c.contagem)).AsInteger(), c.linhas)
                << c.contagem << "\n"
                << Linhas(pTabela).toStdString();
        if (c.foco)
            EXPECT_EQ(FocoDe(t), QLatin1String(c.foco));
        if (c.linhasGrade >= 0)
            EXPECT_EQ(t->Grade->model() ? t->Grade->model()->rowCount() : 0, c.linhasGrade);
        EXPECT_EQ(t->isVisible(), c.aberta);
        if (c.campo)
            EXPECT_EQ(t->Entidade()->Campo(QString::fromUtf8(c.campo))->AsString(), QString::fromUtf8(c.valor));
        for (const auto &[lNome, lTexto] : c.textos) {
            auto *w = t->template findChild<QWidget *>(QLatin1String(lNome));
            if (!w)
                ADD_FAILURE() << lNome << ": não existe";
            else
                EXPECT_EQ(TextoDoControle(w), QString::fromUtf8(lTexto)) << lNome;
        }
        // An open screen closes once nothing is being edited.
        if (t->EmEdicao())
            t->Entidade()->Cancelar();
        delete t;
    }

    // The rows of pTabela, one a line: what a failing count had to count.
    QString Linhas(const char *pTabela)
    {
        TAbsTransactionReadOnly lTransacao(this->FBase.get());
        lTransacao.StartTransaction();
        TAbsQuery q(&lTransacao);
        q.SQL().SetText(QStringLiteral("select * from %1").arg(QLatin1String(pTabela)));
        q.Open();
        QStringList lLinhas;
        for (; !q.Eof() && lLinhas.size() < 50; q.Next()) {
            QStringList lValores;
            for (int i = 0; i < q.FieldCount(); ++i)
                lValores << (q.Field(i).IsNull() ? QStringLiteral("-") : q.Field(i).AsString());
            lLinhas << lValores.join(QLatin1Char(' '));
        }
        q.Close();
        lTransacao.Commit();
        return QStringLiteral("%1:\n").arg(QLatin1String(pTabela)) + lLinhas.join(QLatin1Char('\n'));
    }
};
