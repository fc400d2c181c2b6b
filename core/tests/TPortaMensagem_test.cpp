#include <gtest/gtest.h>

#include "TPortaMensagem.h"

namespace {
void Desinstalar()
{
    TPortaMensagem::SetPerguntar({});
    TPortaMensagem::SetAvisar({});
    TPortaMensagem::SetErro({});
}
}  // namespace

// Logic asks through the port; nobody installed: the safe answer, no notice.
TEST(TPortaMensagem, SemDialogosRespondeOPadraoEInstaladosRespondemEles)
{
    Desinstalar();
    EXPECT_FALSE(TPortaMensagem::Perguntar(QStringLiteral("Recarregar?")));
    EXPECT_TRUE(TPortaMensagem::Perguntar(QStringLiteral("Continuar?"), true));
    TPortaMensagem::Avisar(QStringLiteral("nada acontece"));
    TPortaMensagem::Erro(QStringLiteral("nada acontece"), QStringLiteral("Erro"));

    QStringList lVistos;
    TPortaMensagem::SetPerguntar([&](const QString &pTexto, bool pPadrao) {
        lVistos << pTexto + (pPadrao ? QStringLiteral("|sim") : QStringLiteral("|não"));
        return !pPadrao;
    });
    TPortaMensagem::SetAvisar([&](const QString &pTexto) { lVistos << pTexto; });
    TPortaMensagem::SetErro([&](const QString &pTexto, const QString &pTitulo) { lVistos << pTitulo + ": " + pTexto; });
    EXPECT_TRUE(TPortaMensagem::Perguntar(QStringLiteral("Recarregar?")));
    TPortaMensagem::Avisar(QStringLiteral("Excluído em outra estação."));
    TPortaMensagem::Erro(QStringLiteral("Módulo não cadastrado"), QStringLiteral("Erro"));
    EXPECT_EQ(lVistos, QStringList({QStringLiteral("Recarregar?|não"), QStringLiteral("Excluído em outra estação."),
                                    QStringLiteral("Erro: Módulo não cadastrado")}));
    Desinstalar();
}
