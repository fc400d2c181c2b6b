#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QTest>

#include "AbrirPeloMenu.h"
#include "FixtureImpostos.h"
#include "PeloTeclado.h"
#include "TBaseDadosPadrao.h"
#include "notafiscal/forms/TfMov_NotaFiscal.h"
#include "principal/forms/if_Main.h"
#include "testkit/tela/RoteiroTela.h"

// zelnar started on a new database, ADMIN logged in: on the invoice screen opened
// from the menu beside another screen, "Novo [F2]", "Digitação Manual", the kind
// "Devolução de Venda" and "Automático", by keys only, open the own-sale return
// screen and type no invoice.

namespace {

// A picker line by keys: Down until the line reads pTexto, then Enter.
RespostasDialogos::TAcao Escolher(const QString &pTexto, QStringList &pVistos)
{
    return [pTexto, &pVistos](QWidget *w) {
        auto *l = w->findChild<QListWidget *>();
        if (l) {
            l->setFocus();
            // The lines read "1- Digitação Manual": the number, then the text.
            const auto Atual = [l] { return l->currentItem() ? l->currentItem()->text().section(QStringLiteral("- "), 1) : QString(); };
            for (int i = 0; i < l->count() && Atual() != pTexto; ++i)
                QTest::keyClick(l, Qt::Key_Down);
            pVistos << Atual();
        }
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return);
    };
}

TEST(DevolucaoAutomaticaPeloNovo, AbreATelaDaDevolucaoSemDigitarNota)
{
    const QDir lBuild(QStringLiteral(ZELNAR_BUILD_DIR));
    TPeloOperador lOperador;
    QStringList lVistos;
    QString lTelaFinal;
    int lEstado = -1;
    const int lSaida = lOperador.Executar(
        {Escolher(QStringLiteral("Digitação Manual"), lVistos), Escolher(QStringLiteral("Devolução de Venda"), lVistos),
         Escolher(QStringLiteral("Automático"), lVistos)},
        {1280, 860}, [&](TfMain *lMain) {
            TAbsDataBase *b = TBaseDadosPadrao::BD();
            CarregarFixtureImpostos(b);
            b->ExecuteSQL(nullptr, QStringLiteral("insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (7, 2, "
                                                  "'DEVOLUCAO DE VENDA')"));
            ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadUnidade", "Mn_NotaFiscalDigitacao"}));
            auto *t = dynamic_cast<TfMov_NotaFiscal *>(lMain->TelaAtiva());
            ASSERT_NE(t, nullptr);
            TocarPassos(t, {{.tecla = Qt::Key_F2}});
            QApplication::processEvents();
            lEstado = int(t->FMov_NtFiscal->DtSet()->State());
            if (QWidget *a = dynamic_cast<QWidget *>(lMain->TelaAtiva()))
                lTelaFinal = QString::fromLatin1(a->metaObject()->className());
            lMain->grab().save(lBuild.absoluteFilePath(QStringLiteral("operador_devolucao_automatica.png")));
        });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lOperador.Erros, QString()) << lOperador.Erros.toStdString();
    EXPECT_EQ(lVistos, (QStringList{QStringLiteral("Digitação Manual"), QStringLiteral("Devolução de Venda"),
                                    QStringLiteral("Automático")}));
    EXPECT_EQ(lTelaFinal, QStringLiteral("TfMov_DevolucaoVendaPropria"));
    EXPECT_EQ(lEstado, int(dsBrowse)) << "no invoice typed on the invoice screen";
    EXPECT_EQ(Contar(lOperador.Base, QStringLiteral("select count(*) from NOTA_FISCAL")), 0);
}

}  // namespace
