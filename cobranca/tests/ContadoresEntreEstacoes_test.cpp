/*
 * Checks that the counters of a bank account hand out no number twice when two connections draw
 * from them at once. One connection prepares the account and closes, two threads then draw through
 * a selection each, and the results are compared after both have been joined. The main thread
 * builds and releases the selections; the threads do nothing but call them.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>
#include <memory>
#include <thread>
#include <vector>

#include "BaseNoServidor.h"
#include "cobranca/uTSel_CtaReceberGerarBoleto.h"
#include "uT_TipoComumException.h"

// Two workstations on the kit's server take 500 nosso números and 500 remittance
// sequences of one bank account each, at the same time: 1,000 distinct values of each,
// the counters at 1,000.
TEST(ContadoresEntreEstacoes, MilNossosNumerosEMilSequenciasSemRepetir)
{
    TBaseNoServidor lServidor(QStringLiteral("contadores-boleto"));
    // With no server to run on, the test is skipped; a server whose database cannot be prepared is
    // a failure.
    if (!lServidor.Servidor)
        GTEST_SKIP() << lServidor.Motivo.toStdString();
    ASSERT_TRUE(lServidor.Pronta()) << lServidor.Erro.toStdString();
    {
        TAbsDataBase lBase;
        ASSERT_TRUE(lServidor.Conectar(lBase));
        lBase.ExecuteSQL(nullptr, QStringLiteral("insert into BANCO (ID, DESCRICAO) values (341, 'ITAU')"));
        // The counters are left out of the insert, so the account starts with none used and the
        // final value equals the number of calls.
        lBase.ExecuteSQL(nullptr, QStringLiteral("insert into CONTA_CORRENTE (ID, DESCRICAO, TIPO_CONTA, STATUS, "
                                                 "FK_EMPRESA, FK_BANCO) values (1, 'ITAU', 0, 0, 1, 341)"));
        lBase.Desconectar(false);
    }
    constexpr int kPorEstacao = 500;
    // One slot per thread, so the threads share no container and need no lock.
    std::vector<qint64> lNumeros[2];
    std::vector<qint32> lSequencias[2];
    QStringList lErros[2];
    // Each workstation its own attachment and selection, made before the race: building an
    // entity reads the catalogue caches, which are the main thread's.
    TAbsDataBase lBases[2];
    // Declared after the databases, so it is destroyed before them even when an assertion leaves
    // the test early.
    std::unique_ptr<TSel_CtaReceberGerarBoleto> lSelecoes[2];
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(lServidor.Conectar(lBases[i]));
        lSelecoes[i].reset(TBase::Create<TSel_CtaReceberGerarBoleto>(nullptr, &lBases[i]));
    }
    const auto lEstacao = [&](int i) {
        // An exception leaving a thread's function would end the whole process, so its text is
        // kept and asserted after the join.
        try {
            for (int n = 0; n < kPorEstacao; ++n) {
                lNumeros[i].push_back(lSelecoes[i]->GetProximoNossoNumero(1, QStringLiteral("341")));
                lSequencias[i].push_back(lSelecoes[i]->GetProximaSequenciaRemessa(1, 1));
            }
        } catch (const std::exception &e) {
            lErros[i] << QString::fromUtf8(e.what());
        }
    };
    std::thread a(lEstacao, 0), b(lEstacao, 1);
    a.join();
    b.join();
    for (int i = 0; i < 2; ++i) {
        // The selection works over this connection and has to go first.
        lSelecoes[i].reset();
        lBases[i].Desconectar(false);
    }
    ASSERT_TRUE(lErros[0].isEmpty() && lErros[1].isEmpty())
        << lErros[0].join(u';').toStdString() << lErros[1].join(u';').toStdString();
    // A set drops repeats: one number handed out twice would leave 999 instead of 1,000.
    QSet<qint64> lTodosNumeros;
    QSet<qint32> lTodasSequencias;
    for (int i = 0; i < 2; ++i) {
        for (qint64 x : lNumeros[i])
            lTodosNumeros.insert(x);
        for (qint32 x : lSequencias[i])
            lTodasSequencias.insert(x);
    }
    EXPECT_EQ(lTodosNumeros.size(), 2 * kPorEstacao);
    EXPECT_EQ(lTodasSequencias.size(), 2 * kPorEstacao);
    TAbsDataBase lBase;
    ASSERT_TRUE(lServidor.Conectar(lBase));
    const auto v = lBase.GetLookup(Variant(1), QStringLiteral("ID"), QStringLiteral("CONTA_CORRENTE"),
                                   QStringList{QStringLiteral("ULTIMO_NOSSO_NUMERO"),
                                               QStringLiteral("ULTIMA_SEQUENCIA_REMESSA")},
                                   QString(), nullptr, false);
    // Distinct values alone could hide gaps. A counter at exactly 1,000 shows that each call moved
    // it by one, with no step lost or taken twice.
    EXPECT_EQ(v[0].AsInt64(), 2 * kPorEstacao);
    EXPECT_EQ(v[1].AsInteger(), 2 * kPorEstacao);
    lBase.Desconectar(false);
}
