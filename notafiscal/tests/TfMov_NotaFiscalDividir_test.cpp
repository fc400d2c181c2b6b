/*
 * Splits a stored invoice of two items from the screen's options menu and counts what is left in
 * the database and in the list. The number prompt and the confirmation go through TPortaMensagem,
 * whose handlers the test replaces before the form opens, so no real window waits for an answer.
 * The handlers record or check what was asked, and the counts then tell a real split from an
 * attempt that changed nothing.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "BaseTelaNotaFiscal.h"
#include "TPZ_Interface.h"
#include "TPortaMensagem.h"
#include "notafiscal/forms/TfMov_NotaFiscal.h"
#include "testkit/tela/RoteiroTela.h"

// "Dividir Nota" on the invoice screen by keys: the list's invoice of two items
// split by the number typed, or left alone.

namespace {

struct CasoDividir {
    const char *nome;
    const char *preparo;  // another workstation's change first
    const char *resposta;
    int notas;            // invoices afterwards
    int itensOrigem;
};
// With 1 item per invoice, the two items end as two invoices and the original keeps one. With 2
// per invoice both fit in the original, so nothing is split. The import case gives each item its
// own addition number, taken from its sequence, and so also ends with two invoices.
const CasoDividir kCasos[] = {
    {"um_por_nota", nullptr, "1", 2, 1},
    {"dois_por_nota_nada", nullptr, "2", 1, 2},
    {"impressa_com_documento_nada",
     "update NOTA_FISCAL set STATUS = 1; insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, XML_TIPO, CHAVE_ACESSO) "
     "select 1, ID, 0, '35260100000000000000550010000000011000000010' from NOTA_FISCAL",
     "1", 1, 2},
    // Items of two additions: split by addition, without the number of items asked.
    {"importacao_por_adicao",
     "insert into NOTA_FISCAL_ITEM_IMPORTACAO (ID, FK_NOTA_FISCAL_ITEM, NRO_SEQUENCIA, NRO_ADICAO) select ID, ID, "
     "SEQUENCIA, SEQUENCIA from NOTA_FISCAL_ITEM",
     nullptr, 2, 1},
};

class TelaDividir : public BaseTelaNotaFiscal, public testing::WithParamInterface<CasoDividir> {
protected:
    void TearDown() override
    {
        // The prompt handler refers to the current case, so it is removed before the next test can
        // reach it.
        TPortaMensagem::SetDigitar({});
        BaseTelaNotaFiscal::TearDown();
    }
};

TEST_P(TelaDividir, PeloTeclado)
{
    const CasoDividir &c = GetParam();
    if (c.preparo)
        for (const QString &s : QString::fromUtf8(c.preparo).split(QStringLiteral("; ")))
            Executar(s);
    QStringList lPerguntas;
    TPortaMensagem::SetDigitar([&c](const QString &pTitulo, const QString &pPrompt, QString &v) {
        EXPECT_EQ(pTitulo, QStringLiteral("Qtde Itens por nota"));
        EXPECT_EQ(pPrompt, QStringLiteral("Quantidade"));
        EXPECT_NE(c.resposta, nullptr) << "the number of items is not asked";
        // A null answer marks a case in which the prompt must not appear. The expectation above
        // has already failed by then, and the empty text only avoids reading a null pointer.
        v = QString::fromUtf8(c.resposta ? c.resposta : "");
        return true;
    });
    TPortaMensagem::SetPerguntar([&lPerguntas](const QString &t, bool) {
        lPerguntas << t;
        return true;
    });
    TfMov_NotaFiscal *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    QApplication::setActiveWindow(t);
    TocarPassos(t, {{.foco = "Btn_Pesquisar", .tecla = Qt::Key_Space},
                    {.foco = "Grade", .tecla = Qt::Key_Home},
                    {.foco = "MnBtn_Opcoes", .tecla = Qt::Key_Space},
                    {.tecla = Qt::Key_Down},
                    {.tecla = Qt::Key_Return}});
    QApplication::processEvents();
    if (std::string(c.nome) == "um_por_nota")
        SalvarTela(t, QStringLiteral("TfMov_NotaFiscal_dividir"));
    EXPECT_TRUE(Erros.isEmpty()) << Erros.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from NOTA_FISCAL")), c.notas);
    EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = %1").arg(Nota())),
              c.itensOrigem);
    // The confirmation appears only when there is something to split; in the other cases the
    // screen gives up before asking.
    EXPECT_EQ(lPerguntas.size(), c.notas > 1 ? 1 : 0);
    // The list shows every invoice again.
    EXPECT_EQ(t->findChild<QAbstractItemView *>(QStringLiteral("Grade"))->model()->rowCount(), c.notas);

    delete t;
}

INSTANTIATE_TEST_SUITE_P(Dividir, TelaDividir, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
