/*
 * Checks two static ports through which logic reaches the outside: TPortaMensagem for questions
 * and notices, TAnalyticsSender for usage events. Each test first calls a port with nothing
 * installed, then installs lambdas that record what arrives and compares the record. The handlers
 * are shared by the whole process, so the tests put empty ones back at the end.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "TAnalyticsSender.h"
#include "TPortaMensagem.h"

namespace {
// The lambdas installed by the tests capture local lists by reference. They have to be removed
// before the test returns, or a later call would write to a list that is gone.
void Desinstalar()
{
    TPortaMensagem::SetPerguntar({});
    TPortaMensagem::SetAvisar({});
    TPortaMensagem::SetErro({});
    TPortaMensagem::SetAvisoCadastro({});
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
        // Answers the opposite of the default, so a true result for a default of false can only
        // come from this handler.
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

// A party's notice goes to the installed dialog with its seconds; none installed, nothing.
TEST(TPortaMensagem, AvisoDoCadastroChegaAoDialogoComOsSegundos)
{
    Desinstalar();
    TPortaMensagem::AvisoCadastro(QStringLiteral("nada acontece"), 5);
    QStringList lVistos;
    TPortaMensagem::SetAvisoCadastro(
        [&](const QString &pAviso, int pSegundos) { lVistos << pAviso + QLatin1Char('|') + QString::number(pSegundos); });
    TPortaMensagem::AvisoCadastro(QStringLiteral("Cliente paga só à vista."), 5);
    EXPECT_EQ(lVistos, QStringList({QStringLiteral("Cliente paga só à vista.|5")}));
    Desinstalar();
}

// Usage events reach the installed transport; a failing transport never reaches the caller.
TEST(TAnalyticsSender, EventoChegaAoTransporteEFalhaNaoSobe)
{
    TAnalyticsSender::SendEvento(QStringLiteral("sem_transporte"));
    QStringList lEventos;
    TAnalyticsSender::SetEnviar([&](const QString &pEvento) { lEventos << pEvento; });
    TAnalyticsSender::SendEvento(QStringLiteral("login"));
    EXPECT_EQ(lEventos, QStringList({QStringLiteral("login")}));
    // Replaces the recording transport, so the second login event goes to the one that throws.
    TAnalyticsSender::SetEnviar([](const QString &) { throw std::runtime_error("sem rede"); });
    EXPECT_NO_THROW(TAnalyticsSender::SendEvento(QStringLiteral("login")));
    TAnalyticsSender::SetEnviar({});
}
