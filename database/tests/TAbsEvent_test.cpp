/*
 * Tests database event notices: one attachment posts a named event and a TAbsEvent on another
 * hands the name to its handler. Delivery needs the Qt event loop, so the tests pump it with
 * Aguardar until something arrives, or with Escoar for a fixed time to show that nothing more
 * comes. SetMonitoring records a wish to listen, which Ativo reports as fulfilled only while the
 * database is connected.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "BaseTemporaria.h"
#include "TAbsEvent.h"

namespace {

// Runs the event loop until pCondicao holds or the time is up.
template <typename F>
bool Aguardar(F pCondicao, int pMilissegundos = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!pCondicao() && t.elapsed() < pMilissegundos)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asked once more, so that a condition met in the last pass before the time ran out still
    // counts.
    return pCondicao();
}

// Gives late deliveries a chance to show up.
void Escoar(int pMilissegundos = 300)
{
    // A condition that is never true makes the loop run for the full time.
    Aguardar([] { return false; }, pMilissegundos);
}

}  // namespace

class TAbsEventTeste : public BaseTemporaria {
protected:
    // Posts from an attachment of its own, as another workstation would.
    void Postar(const QString &pNome)
    {
        // Opened on first use, so a test may put its own attachment in FOutra beforehand, as the
        // UTF-8 test does.
        if (!FOutra) {
            FOutra = std::make_unique<TAbsDataBase>();
            ASSERT_TRUE(FOutra->Conectar(Conexao()));
        }
        // The engine delivers a posted event only when the posting transaction commits.
        Executar(QStringLiteral("execute block as begin post_event '%1'; end").arg(pNome), FOutra.get());
    }
    void TearDown() override
    {
        FOutra.reset();
        BaseTemporaria::TearDown();
    }
    std::unique_ptr<TAbsDataBase> FOutra;
};

TEST_F(TAbsEventTeste, PedidoAntesDaConexaoComecaAoConectar)
{
    TAbsDataBase base;
    TAbsEvent *ev = TAbsEvent::DaBase(&base);
    // A second request for the same base gives the same object, which the test does not delete.
    ASSERT_EQ(ev, TAbsEvent::DaBase(&base));
    EXPECT_EQ(ev->DB(), &base);
    QStringList recebidos;
    ev->SetOnEvent([&](const QString &n) { recebidos << n; });
    ev->SetEvents({QStringLiteral("ALERTA_1")});
    ev->SetMonitoring(true);
    EXPECT_TRUE(ev->Monitoring());  // the request, though nothing can run yet
    EXPECT_FALSE(ev->Ativo());

    ASSERT_TRUE(base.Conectar(Conexao()));
    EXPECT_TRUE(ev->Ativo());
    Escoar();
    EXPECT_TRUE(recebidos.isEmpty()) << "the initial counts are not an event";
    Postar(QStringLiteral("ALERTA_1"));
    ASSERT_TRUE(Aguardar([&] { return !recebidos.isEmpty(); }));
    Escoar();
    EXPECT_EQ(recebidos, QStringList{QStringLiteral("ALERTA_1")});

    // Each post arrives again after the re-arm; a name not asked for never does.
    Postar(QStringLiteral("OUTRO"));
    Postar(QStringLiteral("ALERTA_1"));
    ASSERT_TRUE(Aguardar([&] { return recebidos.size() == 2; }));
    // Two names were posted but just one arrival is expected; the extra wait gives a stray third
    // entry time to appear.
    Escoar();
    EXPECT_EQ(recebidos.size(), 2);
}

TEST_F(TAbsEventTeste, TrocarNomesReiniciaSoQuandoAtivo)
{
    TAbsEvent ev(FBase.get());
    QStringList recebidos;
    ev.SetOnEvent([&](const QString &n) { recebidos << n; });
    ev.SetEvents({QStringLiteral("A")});
    EXPECT_FALSE(ev.Ativo());  // idle: only stored

    ev.SetMonitoring(true);
    ASSERT_TRUE(ev.Ativo());
    // Replaces the list while listening: A, posted later, must no longer arrive.
    ev.SetEvents({QStringLiteral("B"), QStringLiteral("C")});
    EXPECT_TRUE(ev.Ativo());
    EXPECT_EQ(ev.Events(), (QStringList{QStringLiteral("B"), QStringLiteral("C")}));
    Escoar();
    Postar(QStringLiteral("A"));
    Postar(QStringLiteral("C"));
    ASSERT_TRUE(Aguardar([&] { return !recebidos.isEmpty(); }));
    Escoar();
    EXPECT_EQ(recebidos, QStringList{QStringLiteral("C")});

    ev.SetMonitoring(false);
    EXPECT_FALSE(ev.Ativo());
    EXPECT_FALSE(ev.Monitoring());
    Postar(QStringLiteral("C"));
    Escoar();
    EXPECT_EQ(recebidos.size(), 1);
}

TEST_F(TAbsEventTeste, SemHandlerNadaAconteceEUmaReconexaoRetomaAEscuta)
{
    TAbsEvent ev(FBase.get());
    ev.SetEvents({QStringLiteral("E")});
    ev.SetMonitoring(true);
    Escoar();
    Postar(QStringLiteral("E"));
    Escoar();  // no handler: nothing to call, nothing breaks

    QStringList recebidos;
    ev.SetOnEvent([&](const QString &n) { recebidos << n; });
    // Losing the connection stops the listening but not the request, so connecting again resumes
    // it without another SetMonitoring.
    FBase->Desconectar(false);
    EXPECT_FALSE(ev.Ativo());
    EXPECT_TRUE(ev.Monitoring());
    ASSERT_TRUE(FBase->Conectar(Conexao()));
    EXPECT_TRUE(ev.Ativo());
    Escoar();
    Postar(QStringLiteral("E"));
    ASSERT_TRUE(Aguardar([&] { return !recebidos.isEmpty(); }));
    EXPECT_EQ(recebidos, QStringList{QStringLiteral("E")});
}

TEST_F(TAbsEventTeste, NomePortuguesEmBaseUtf8)
{
    TAbsDataBase base;
    ASSERT_TRUE(base.Conectar(Conexao(QStringLiteral("UTF8"))));
    // Set before Postar runs, so the accented name is posted under the same character set in which
    // it is awaited.
    FOutra = std::make_unique<TAbsDataBase>();
    ASSERT_TRUE(FOutra->Conectar(Conexao(QStringLiteral("UTF8"))));
    TAbsEvent ev(&base);
    QStringList recebidos;
    ev.SetOnEvent([&](const QString &n) { recebidos << n; });
    ev.SetEvents({QStringLiteral("AÇÃO_NOVA")});
    ev.SetMonitoring(true);
    Escoar();
    Postar(QStringLiteral("AÇÃO_NOVA"));
    ASSERT_TRUE(Aguardar([&] { return !recebidos.isEmpty(); }));
    EXPECT_EQ(recebidos, QStringList{QStringLiteral("AÇÃO_NOVA")});
}
