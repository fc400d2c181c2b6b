#include <gtest/gtest.h>
#include <atomic>
#include <thread>
#include <vector>

#include "Exception.h"
#include "T_ControleTBaseRegistro.h"
#include "uT_TipoComumException.h"

namespace {

// The process's one registry; each test uses keys of its own.
T_ControleTBaseRegistro &Registro()
{
    return T_ControleTBaseRegistro::Instancia();
}

template <typename F>
void NaOutraThread(F pFuncao)
{
    std::thread lThread(pFuncao);
    lThread.join();
}

}  // namespace

TEST(T_ControleTBaseRegistro, UmaInstanciaPorProcesso)
{
    T_ControleTBaseRegistro &lRegistro = Registro();
    EXPECT_EQ(GControleTBaseRegistro, &lRegistro);
    EXPECT_EQ(&Registro(), &lRegistro);
    try {
        T_ControleTBaseRegistro lSegundo(nullptr);
        FAIL() << "segunda instância criada";
    } catch (const TExceptionErroInterno &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Violação de Padrão Singleton"));
    }
    EXPECT_THROW(T_ControleTBaseRegistro::INICIALIZAR(), TExceptionErroInterno);
    EXPECT_EQ(GControleTBaseRegistro, &lRegistro);
}

TEST(T_ControleTBaseRegistro, LocalizaPelaChaveComIgualdadeDeVariant)
{
    const QString lChave = QStringLiteral("TPedido|15");
    EXPECT_FALSE(Registro().RegistroTBaseLocalizado(lChave, 15));
    Registro().AddRegistroTBase(lChave, 15);
    EXPECT_TRUE(Registro().RegistroTBaseLocalizado(lChave, 15));
    // Variant equality: the number and its text are the same record.
    EXPECT_TRUE(Registro().RegistroTBaseLocalizado(lChave, QStringLiteral("15")));
    EXPECT_FALSE(Registro().RegistroTBaseLocalizado(lChave, 16));
    // Another class on the same row is another key: never refused.
    EXPECT_FALSE(Registro().RegistroTBaseLocalizado(QStringLiteral("TPedidoResumo|15"), 15));
    // Keys compare exactly, as the class names are written.
    EXPECT_FALSE(Registro().RegistroTBaseLocalizado(QStringLiteral("TPEDIDO|15"), 15));

    // The same key again is refused, whatever its value: callers look it up first.
    EXPECT_THROW(Registro().AddRegistroTBase(lChave, 16), EListError);
    EXPECT_TRUE(Registro().RegistroTBaseLocalizado(lChave, 15));

    // A remove with another value leaves the entry in place.
    Registro().RemoveRegistroTBase(lChave, 16);
    EXPECT_TRUE(Registro().RegistroTBaseLocalizado(lChave, 15));
    Registro().RemoveRegistroTBase(lChave, 15);
    EXPECT_FALSE(Registro().RegistroTBaseLocalizado(lChave, 15));

    // Register, remove, register again.
    Registro().AddRegistroTBase(lChave, 15);
    EXPECT_TRUE(Registro().RegistroTBaseLocalizado(lChave, 15));
    Registro().RemoveRegistroTBase(lChave, QStringLiteral("15"));
    EXPECT_FALSE(Registro().RegistroTBaseLocalizado(lChave, 15));
}

TEST(T_ControleTBaseRegistro, OutrasThreadsSaoIgnoradas)
{
    const QString lChave = QStringLiteral("TCliente|7");
    Registro().AddRegistroTBase(lChave, 7);
    bool lLocalizado = true;
    NaOutraThread([&] {
        lLocalizado = Registro().RegistroTBaseLocalizado(lChave, 7);
        Registro().RemoveRegistroTBase(lChave, 7);
        Registro().AddRegistroTBase(QStringLiteral("TCliente|8"), 8);
    });
    EXPECT_FALSE(lLocalizado);
    EXPECT_TRUE(Registro().RegistroTBaseLocalizado(lChave, 7));
    EXPECT_FALSE(Registro().RegistroTBaseLocalizado(QStringLiteral("TCliente|8"), 8));
    Registro().RemoveRegistroTBase(lChave, 7);
}

TEST(T_ControleTBaseRegistro, PrimeiroUsoEmVariasThreadsCriaUmaSo)
{
    // Workstation threads may all ask for the registry before anyone made it.
    for (int lRodada = 0; lRodada < 50; ++lRodada) {
        T_ControleTBaseRegistro::FINALIZAR();
        std::atomic<int> lProntas = 0;
        std::atomic<int> lFalhas = 0;
        std::vector<std::thread> lThreads;
        for (int i = 0; i < 8; ++i)
            lThreads.emplace_back([&] {
                ++lProntas;
                while (lProntas < 8) {
                }
                try {
                    T_ControleTBaseRegistro::Instancia();
                } catch (...) {
                    ++lFalhas;
                }
            });
        for (std::thread &t : lThreads)
            t.join();
        ASSERT_EQ(lFalhas, 0) << "rodada " << lRodada;
        ASSERT_NE(GControleTBaseRegistro, nullptr);
    }
}
