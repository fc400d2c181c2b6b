#include <gtest/gtest.h>

#include "TPortaMensagem.h"

// Logic asks through the port; nobody installed: the safe answer, no notice.
TEST(TPortaMensagem, SemDialogosRespondeOPadraoEInstaladosRespondemEles)
{
    TPortaMensagem::SetPerguntar({});
    TPortaMensagem::SetAvisar({});
    EXPECT_FALSE(TPortaMensagem::Perguntar(QStringLiteral("Recarregar?")));
    EXPECT_TRUE(TPortaMensagem::Perguntar(QStringLiteral("Continuar?"), true));
    TPortaMensagem::Avisar(QStringLiteral("nada acontece"));

    QStringList lVistos;
    TPortaMensagem::SetPerguntar([&](const QString &pTexto, bool pPadrao) {
        lVistos << pTexto + (pPadrao ? QStringLiteral("|sim") : QStringLiteral("|não"));
        return !pPadrao;
    });
    TPortaMensagem::SetAvisar([&](const QString &pTexto) { lVistos << pTexto; });
    EXPECT_TRUE(TPortaMensagem::Perguntar(QStringLiteral("Recarregar?")));
    TPortaMensagem::Avisar(QStringLiteral("Excluído em outra estação."));
    EXPECT_EQ(lVistos, QStringList({QStringLiteral("Recarregar?|não"), QStringLiteral("Excluído em outra estação.")}));
    TPortaMensagem::SetPerguntar({});
    TPortaMensagem::SetAvisar({});
}
