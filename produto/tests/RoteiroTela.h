#pragma once
#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "BaseProduto.h"
#include "RespostasDialogos.h"
#include "TBaseSistema.h"
#include "TPZ_Interface.h"
#include "TAbsDtSet.h"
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
    const char *nome;
    std::vector<Passo> roteiro;
    std::vector<int> respostas;  // the key pressed on each question, in order
    // Expected afterwards:
    const char *botoes;          // enabled among Novo, Editar, eXcluir, Gravar, Cancelar
    const char *pagina;          // the page shown
    TDataSetState estado;        // of the entity's record set
    const char *contagem;        // a count of rows ...
    int linhas;                  // ... and its value
    QStringList perguntas;       // questions asked
    QStringList erros;           // messages of the errors raised
    const char *foco = nullptr;  // the control with the focus
    int linhasGrade = -1;        // rows the search grid shows (-1: not checked)
    bool comPainel = true;       // the command panel is shown
    bool aberta = true;          // the screen is still open
    const char *descricao = nullptr;  // the entity's DESCRICAO, where it matters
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

template <class TTela>
class RoteiroTela : public BaseProduto, public testing::WithParamInterface<CasoTela> {
protected:
    void Executar(const CasoTela &c)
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
                BaseTemporaria::Executar(QString::fromUtf8(p.outraEstacao));
            if (p.foco) {
                auto *w = t->template findChild<QWidget *>(QLatin1String(p.foco));
                ASSERT_NE(w, nullptr) << p.foco;
                w->setFocus(Qt::MouseFocusReason);
            }
            if (p.texto)
                for (const QChar ch : QString::fromUtf8(p.texto))
                    QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : t, QString(ch));
            if (p.tecla) {
                QWidget *lFoco = QApplication::focusWidget();
                QTest::keyClick(lFoco && lFoco->window() == t ? lFoco : static_cast<QWidget *>(t), Qt::Key(p.tecla),
                                p.modificadores);
            }
            QApplication::processEvents();
            ASSERT_TRUE(lTela) << "a tela fechou";
        }
        EXPECT_EQ(lPerguntas, c.perguntas);
        EXPECT_EQ(Erros, c.erros);
        EXPECT_EQ(BotoesHabilitados(t), QLatin1String(c.botoes));
        EXPECT_EQ(t->PgCtrl_Cadastro->currentWidget()->objectName(), QLatin1String(c.pagina));
        EXPECT_EQ(t->FCadastro->DtSet()->State(), c.estado);
        EXPECT_EQ(Valor(QLatin1String(c.contagem)).AsInteger(), c.linhas)
            << c.contagem << "\n"
            << Valor(QStringLiteral("select list(ID || ' ' || coalesce(SIGLA, '-') || ' ' || coalesce(DESCRICAO, '-') || "
                                    "' ' || coalesce(UNIDADE_SEMELHANTE, '-'), ' | ') from PRODUTO_UNIDADE"))
                   .AsString()
                   .toStdString();
        if (c.foco)
            EXPECT_EQ(FocoDe(t), QLatin1String(c.foco));
        if (c.linhasGrade >= 0)
            EXPECT_EQ(t->Grade->model() ? t->Grade->model()->rowCount() : 0, c.linhasGrade);
        EXPECT_EQ(t->isVisible(), c.aberta);
        if (c.descricao)
            EXPECT_EQ(t->FCadastro->Campo(QStringLiteral("DESCRICAO"))->AsString(), QString::fromUtf8(c.descricao));
        // An open screen closes once nothing is being edited.
        if (t->EmEdicao())
            t->FCadastro->Cancelar();
        delete t;
    }
};
