/*
 * Runs the real picker window through TOtr_GnreGerador::EscolheTipoBasico. RespostasDialogos
 * handles each opening with the next function of its list, and lVistos collects what each window
 * showed, so that one comparison proves both the number of openings and their contents.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTableWidget>

#include "RespostasDialogos.h"
#include "gnre/TOtr_GnreGerador.h"
#include "gnre/TPortaOperadorGnre.h"
#include "gnre/forms/TfOtr_GnreConsultaTipoComum.h"

// The batch's code picker by keys: Esc closes without a choice, and the choice cannot be
// skipped, so the picker opens again; Enter takes the row the cursor is on.

TEST(GnreConsultaTipoComum, EscReabreEEnterEscolheALinha)
{
    // EscolheTipoBasico reaches the window only through this shared instance, so it has to be set
    // before the call.
    TPortaOperadorGnre::Instancia().Consultar = &TOtr_GnreConsultaTipoComum::Consultar;
    const TGNRETiposBasicos l = {{QStringLiteral("10"), QStringLiteral("Nota Fiscal")},
                                 {QStringLiteral("22"), QStringLiteral("Chave de Acesso da NF-e")}};
    QStringList lVistos;
    RespostasDialogos r({[&](QWidget *w) {
                             lVistos << w->windowTitle() + QLatin1Char('|') + w->findChild<QLabel *>()->text();
                             Tecla(w, Qt::Key_Escape);
                         },
                         [&](QWidget *w) {
                             auto *g = w->findChild<QTableWidget *>(QStringLiteral("StrGrid_Principal"));
                             lVistos << QString::number(g->rowCount()) + QLatin1Char('|') + g->item(1, 1)->text();
                             // The keys need the grid's focus. Down moves from the first row to
                             // the second, and Return takes it, hence the zero-based result 1.
                             g->setFocus();
                             Tecla(g, Qt::Key_Down);
                             Tecla(w, Qt::Key_Return);
                         }});
    EXPECT_EQ(TOtr_GnreGerador::EscolheTipoBasico(QStringLiteral("Tipo Documento Origem"), l), 1);
    EXPECT_EQ(lVistos, (QStringList{QStringLiteral("Clique [ENTER] para Escolher o Tipo|Tipo Documento Origem"),
                                    QStringLiteral("2|Chave de Acesso da NF-e")}));
    // The instance outlives the test; left set, it would open a window in later tests that expect
    // no picker.
    TPortaOperadorGnre::Instancia() = {};
}
