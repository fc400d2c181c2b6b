#pragma once
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <ostream>
#include <string>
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
        for (const Passo &p : c.roteiro) {
            if (p.outraEstacao)
                TBase::Executar(QString::fromUtf8(p.outraEstacao));
            if (p.foco) {
                auto *w = t->template findChild<QWidget *>(QLatin1String(p.foco));
                ASSERT_NE(w, nullptr) << p.foco;
                w->setFocus(Qt::MouseFocusReason);
            }
            if (p.texto)
                for (const QChar ch : QString::fromUtf8(p.texto)) {
                    QWidget *lFoco = QApplication::focusWidget() ? QApplication::focusWidget() : t;
                    // QTest::keyClicks aborts on a character outside ASCII.
                    if (ch.unicode() > 127)
                        QTest::sendKeyEvent(QTest::Click, lFoco, Qt::Key_unknown, QString(ch), Qt::NoModifier);
                    else
                        QTest::keyClicks(lFoco, QString(ch));
                }
            if (p.tecla) {
                QWidget *lFoco = QApplication::focusWidget();
                QTest::keyClick(lFoco && lFoco->window() == t ? lFoco : static_cast<QWidget *>(t), Qt::Key(p.tecla),
                                p.modificadores);
            }
            QApplication::processEvents();
            ASSERT_TRUE(lTela) << "a tela fechou";
        }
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
