/*
 * Exercises how TBaseDadosPadrao picks the database object for the calling thread, and the SQL log
 * it writes. The main thread gets an instance made on demand, while a worker gets the one
 * registered under its key, or an exception when there is none. The registry is shared by the
 * whole process, so tests that register an entry also remove it, and the key hook and log folder
 * are put back after use. The log test runs two writers at once and then checks the in-memory
 * trace and the file.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <thread>
#include "BaseTemporaria.h"
#include "TBaseDadosPadrao.h"
#include "uT_TipoComumException.h"

namespace {

// Runs pTrabalho on a worker thread and waits for it.
template <typename F>
void NaThread(F &&pTrabalho)
{
    // Joining before returning keeps the caller's locals alive while the lambda uses them by
    // reference. An exception that escaped the worker would end the process through
    // std::terminate, so the callers catch inside the lambda.
    std::thread lThread(std::forward<F>(pTrabalho));
    lThread.join();
}

// Reports its own destruction through a flag owned by the test, which can still be read once the
// object is gone.
class BaseMarcada : public TAbsDataBase {
public:
    explicit BaseMarcada(bool *pLiberada) : FLiberada(pLiberada) {}
    ~BaseMarcada() override { *FLiberada = true; }
    bool *FLiberada;
};

TEST(TBaseDadosPadrao, ThreadPrincipalTemSempreAMesmaAteSerLiberada)
{
    TAbsDataBase *lPrimeira = TBaseDadosPadrao::BD();
    EXPECT_EQ(TBaseDadosPadrao::BD(), lPrimeira);
    EXPECT_NE(dynamic_cast<TBaseDadosPadrao *>(lPrimeira), nullptr);
    EXPECT_FALSE(lPrimeira->Connected());
    // Deleting the instance must clear the stored pointer, or the next BD() would return a
    // dangling one. The new pointer is not compared with the old, because the allocator may reuse
    // the address.
    delete lPrimeira;
    TAbsDataBase *lNova = TBaseDadosPadrao::BD();
    EXPECT_NE(lNova, nullptr);
    EXPECT_EQ(TBaseDadosPadrao::BD(), lNova);
}

TEST(TBaseDadosPadrao, WorkerSemRegistroERecusado)
{
    std::string lMensagem;
    NaThread([&] {
        try {
            TBaseDadosPadrao::BD();
        } catch (const TExceptionRecursoNaoDisponivel &e) {
            lMensagem = e.Message().toStdString();
        }
    });
    EXPECT_EQ(lMensagem, "TBaseDadosPadrao dentro de TThread - Use a função register, e unregister por favor!!!");
}

TEST(TBaseDadosPadrao, WorkerRegistradoRecebeASuaAteDesregistrar)
{
    // Lives on the stack, so unregistering has to hand the pointer back without deleting it.
    TAbsDataBase lPropria;
    TAbsDataBase *lVista = nullptr;
    TAbsDataBase *lDevolvida = nullptr;
    bool lRecusadaDepois = false;
    NaThread([&] {
        // The key is taken inside the worker because it identifies the calling thread.
        const QString lChave = TBaseDadosPadrao::ChaveThreadAtual();
        TBaseDadosPadrao::RegisterTThread(lChave, &lPropria);
        lVista = TBaseDadosPadrao::BD();
        lDevolvida = TBaseDadosPadrao::UnRegisterTThread(lChave);
        try {
            TBaseDadosPadrao::BD();
        } catch (const TExceptionRecursoNaoDisponivel &) {
            lRecusadaDepois = true;
        }
    });
    EXPECT_EQ(lVista, &lPropria);
    EXPECT_EQ(lDevolvida, &lPropria);
    EXPECT_TRUE(lRecusadaDepois);
    EXPECT_NE(TBaseDadosPadrao::BD(), &lPropria);  // the GUI thread is not affected
}

TEST(TBaseDadosPadrao, RegistroSubstituidoLiberaAAnterior)
{
    bool lPrimeiraLiberada = false, lSegundaLiberada = false;
    auto *lPrimeira = new BaseMarcada(&lPrimeiraLiberada);
    auto *lSegunda = new BaseMarcada(&lSegundaLiberada);
    TBaseDadosPadrao::RegisterTThread(4120, lPrimeira);
    // The number 4120 and the text "4120" name the same entry. Registering the same pointer again
    // must not release it, or the registry would keep a deleted object.
    TBaseDadosPadrao::RegisterTThread(QStringLiteral("4120"), lPrimeira);
    EXPECT_FALSE(lPrimeiraLiberada);
    // Replacing an entry with a different object deletes the previous one. Unregistering does not
    // delete, which passes lSegunda back to the test; a second unregister finds nothing and
    // returns null.
    EXPECT_EQ(TBaseDadosPadrao::RegisterTThread(QStringLiteral("4120"), lSegunda), lSegunda);
    EXPECT_TRUE(lPrimeiraLiberada);
    EXPECT_EQ(TBaseDadosPadrao::GetRegisterTThread(4120), lSegunda);
    EXPECT_EQ(TBaseDadosPadrao::UnRegisterTThread(4120), lSegunda);
    EXPECT_EQ(TBaseDadosPadrao::UnRegisterTThread(4120), nullptr);
    EXPECT_EQ(TBaseDadosPadrao::GetRegisterTThread(QStringLiteral("9999")), nullptr);
    EXPECT_FALSE(lSegundaLiberada);
    delete lSegunda;
}

TEST(TBaseDadosPadrao, GanchoDeChaveSubstituiOIdDaThread)
{
    TAbsDataBase lSessao;
    TBaseDadosPadrao::RegisterTThread(QStringLiteral("sessao-1"), &lSessao);
    // While the hook is set, its result replaces the thread's id as the key, so a worker that
    // never registered itself finds lSessao. The hook is cleared before the last check, where the
    // main thread must get its own instance again.
    TBaseDadosPadrao::AddonGetEspecificoID([] { return QStringLiteral("sessao-1"); });
    TAbsDataBase *lVista = nullptr;
    NaThread([&] { lVista = TBaseDadosPadrao::BD(); });
    TBaseDadosPadrao::AddonGetEspecificoID({});
    TBaseDadosPadrao::UnRegisterTThread(QStringLiteral("sessao-1"));
    EXPECT_EQ(lVista, &lSessao);
    EXPECT_NE(TBaseDadosPadrao::BD(), &lSessao);
}

class TBaseDadosPadraoLog : public BaseTemporaria {};

TEST_F(TBaseDadosPadraoLog, TraceDeDuasThreadsEmGruposInteirosSemSegredos)
{
    Executar("create table U (ID integer, LOGIN varchar(20), SENHA varchar(20))");
    QTemporaryDir lPasta;
    TBaseDadosPadrao::SetPastaLog(lPasta.path());
    TBaseDadosPadrao lLog;
    lLog.SetLogGerar(true);
    const TConexao lConexao = Conexao();
    // Each thread opens its own connection, and only the log is shared. The starts 0 and 100 give
    // the IDs 0 to 19 and 100 to 119.
    auto lTrabalho = [&](int pInicio) {
        TAbsDataBase b;
        b.Conectar(lConexao);
        for (int i = 0; i < 20; ++i)
            b.ExecuteSQL(nullptr, "insert into U (ID, LOGIN, SENHA) values (:ID, :LOGIN, :SENHA)",
                         {Variant(pInicio + i), Variant("operador"), Variant("s3cr3t-valor")});
    };
    std::thread a(lTrabalho, 0), b(lTrabalho, 100);
    a.join();
    b.join();
    // The path is read while logging is still on and the folder still set, before both are reset.
    const QString lArquivo = lLog.ArquivoLogAtual();
    lLog.SetLogGerar(false);
    TBaseDadosPadrao::SetPastaLog(QString());

    const QStringList lLinhas = lLog.Trace().ToStringList();
    // An entry takes three lines: the date, the statement and a blank. If the threads interleaved
    // their lines, the checks at i and i + 2 would fail. Two threads with 20 inserts give 40;
    // other statements may be in the trace too, so inserts are counted by their text.
    ASSERT_EQ(lLinhas.size() % 3, 0);
    int lInserts = 0;
    for (int i = 0; i < lLinhas.size(); i += 3) {
        EXPECT_TRUE(lLinhas[i].startsWith("Data Hora: ")) << lLinhas[i].toStdString();
        EXPECT_TRUE(lLinhas[i + 2].isEmpty());
        if (lLinhas[i + 1].contains("insert into U"))
            ++lInserts;
    }
    EXPECT_EQ(lInserts, 40);
    QFile f(lArquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << lArquivo.toStdString();
    const QByteArray lConteudo = f.readAll();
    // Parameter values are logged by name, but the one for SENHA is masked.
    EXPECT_TRUE(lConteudo.contains("LOGIN=operador"));
    EXPECT_TRUE(lConteudo.contains("SENHA=***"));
    EXPECT_FALSE(lConteudo.contains("s3cr3t-valor"));
    EXPECT_TRUE(lConteudo.contains("\r\n"));
}

}  // namespace
