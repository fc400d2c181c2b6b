/*
 * Runs items that load a query's rows on a worker thread and hand them to the dataset behind the
 * screen. TItemTeste wraps the real load with start and end lines in a shared TDiario and records
 * what the interface callback saw, so the tests compare that journal with the callback counters.
 * The fixture starts the queue before it creates items and stops it before it frees them.
 * Callbacks arrive through the GUI thread's event loop, so a test has to pump events through
 * Esperar instead of just sleeping. The later tests cover the text for worked hours and the list
 * of an employee's recent days.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMutex>
#include <QThread>
#include <atomic>

#include "BaseLogin.h"
#include "TAbsMemDataSet.h"
#include "TDataSource.h"
#include "TPZ_Geral.h"
#include "principal/uTFilaSerial.h"
#include "principal/uTOtr_AtualizacaoApuracaoFuncionario.h"
#include "principal/uTOtr_AtualizacaoItem.h"
#include "uT_TipoComumException.h"

// Background data-update items on the process's serial queue, against a real database.

namespace {

// What the workers did, in the order they did it.
struct TDiario {
    // Guards Linhas, which workers append to while the test thread reads it; the two counters are
    // atomic and need no lock.
    QMutex Lock;
    QStringList Linhas;
    std::atomic<int> Ativos{0};
    // Highest value Ativos has reached. It stays at 1 only if no two runs ever overlapped.
    std::atomic<int> MaximoAtivos{0};
    void Anotar(const QString &pLinha)
    {
        QMutexLocker l(&Lock);
        Linhas << pLinha;
    }
    // Hands out a copy taken under the lock, so the caller can compare it while a worker may still
    // be appending.
    QStringList Copia()
    {
        QMutexLocker l(&Lock);
        return Linhas;
    }
};

class TItemTeste : public TOtr_AtualizacaoItem {
public:
    TItemTeste(TComponent *AOwner, const QString &pNome, const QString &pSQL, TDiario *pDiario, int pEsperaMs = 0)
        : TOtr_AtualizacaoItem(AOwner), FNome(pNome), FSQL(pSQL), FDiario(pDiario), FEsperaMs(pEsperaMs)
    {
    }
    // Takes the lock because TrocarSQL can replace the statement from the test while a load is
    // asking for it.
    QString RetornaSQL() override
    {
        QMutexLocker l(&FLockSQL);
        return FSQL;
    }
    void TrocarSQL(const QString &pSQL)
    {
        QMutexLocker l(&FLockSQL);
        FSQL = pSQL;
    }
    // Runs the real load between two journal lines. A failure is held back until the end line is
    // written and the counter lowered, and only then passed on.
    void AtualizarBackGround() override
    {
        const int lAtivos = ++FDiario->Ativos;
        int lMax = FDiario->MaximoAtivos;
        // Raises the maximum without a lock. When the exchange fails, lMax is reloaded with the
        // current value, so the loop ends once this run's count is stored or another thread has
        // stored one at least as high. With a maximum of 1, a second parallel run has lAtivos 2
        // and stores 2.
        while (lAtivos > lMax && !FDiario->MaximoAtivos.compare_exchange_weak(lMax, lAtivos)) {
        }
        FDiario->Anotar(QStringLiteral("inicio ") + FNome);
        // Long enough that a second run in parallel would begin meanwhile.
        QThread::msleep(FEsperaMs);
        bool lOk = true;
        try {
            TOtr_AtualizacaoItem::AtualizarBackGround();
        } catch (...) {
            lOk = false;
        }
        // The run left nothing registered for this thread and the connection closed.
        const bool lLimpo = !TBaseDadosPadrao::GetRegisterTThread(TBaseDadosPadrao::ChaveThreadAtual()) &&
                            !FDataBase->Connected() && !TPZ_Geral::IsMainThread();
        // The suffixes make the outcome part of the compared text: a failed run that still cleaned
        // up reads "fim A falhou", while a leftover registration or open connection adds " sujo"
        // and breaks the list comparison.
        FDiario->Anotar(QStringLiteral("fim ") + FNome + (lOk ? QString() : QStringLiteral(" falhou")) +
                        (lLimpo ? QString() : QStringLiteral(" sujo")));
        // Lowered before the throw below; otherwise a failed run would stay counted and the next
        // one would push the maximum to 2.
        --FDiario->Ativos;
        if (!lOk)
            throw Exception(QStringLiteral("falhou"));
    }
    // Each callback: was it on the GUI thread, and the rows FDataSet held then.
    void Observar()
    {
        // Captures the item itself, so the item has to outlive every callback that can still fire.
        FEventoAtualizaInterface = [this] {
            ++Chamadas;
            // Once false it stays false, so a single callback on the wrong thread is remembered
            // after later good ones.
            NaThreadPrincipal = NaThreadPrincipal && QThread::currentThread() == qApp->thread();
            LinhasNaChamada = FDataSet->RecordCount();
            // Reads the current row without moving the dataset, which also shows where the copy
            // left the cursor.
            PrimeiroNaChamada = FDataSet->Fields()[0]->AsString();
        };
    }
    int Chamadas = 0;
    bool NaThreadPrincipal = true;
    // Starts at -1 so that "no callback yet" differs from a load that returned 0 rows.
    int LinhasNaChamada = -1;
    QString PrimeiroNaChamada;

private:
    QString FNome;
    QMutex FLockSQL;
    QString FSQL;
    TDiario *FDiario;
    int FEsperaMs;
};

// With the users added in SetUp the rows are ADMIN, ALFA and BETA. NOME comes first because
// PrimeiroNaChamada reads field 0.
const QString SqlUsuarios = QStringLiteral("select NOME, ID from SYS_USUARIO order by NOME");
const QString SqlAdmin = QStringLiteral("select ID, NOME from SYS_USUARIO where NOME = 'ADMIN'");
// Prepares fine; fails when its rows are read.
const QString SqlFalha = QStringLiteral("select NOME, ID from SYS_USUARIO where 1 / (ID - ID) = 1");

class AtualizacaoItem : public BaseLogin {
protected:
    void SetUp() override
    {
        BaseLogin::SetUp();
        TOtr_AtualizacaoMeuSistemaBackground::INICIALIZAR();
        // BETA goes in before ALFA, so finding ALFA right after ADMIN shows the statement's order
        // and not the order of insertion.
        NovoUsuario(QStringLiteral("BETA"), QStringLiteral("x"));
        NovoUsuario(QStringLiteral("ALFA"), QStringLiteral("x"));
    }
    void TearDown() override
    {
        // The queue stops while the items still exist, because a running worker uses the item's
        // fields and its journal.
        TOtr_AtualizacaoMeuSistemaBackground::FINALIZAR();
        // Copy steps still queued for the GUI thread belong to items already gone.
        QCoreApplication::processEvents();
        // Freed only after the pending events have run, since the callback set by Observar points
        // into the item.
        FItens.clear();
        BaseLogin::TearDown();
    }
    // FItens owns the item and the returned pointer stays good until TearDown: when the vector
    // grows it moves the unique_ptr, not the item.
    TItemTeste *Item(const QString &pNome, const QString &pSQL, int pEsperaMs = 0)
    {
        FItens.emplace_back(TComponent::Create<TItemTeste>(nullptr, pNome, pSQL, &FDiario, pEsperaMs));
        FItens.back()->Observar();
        return FItens.back().get();
    }
    // Processes GUI events until the condition holds or 30 seconds pass. The conditions depend on
    // callbacks delivered by this same thread, so a plain sleep would never see them come true.
    // The condition is tested once more at the end, so one met in the last round still counts.
    static bool Esperar(const std::function<bool()> &pCondicao)
    {
        QDeadlineTimer lPrazo(30000);
        while (!pCondicao() && !lPrazo.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        return pCondicao();
    }
    static TFilaSerial *Fila() { return TOtr_AtualizacaoMeuSistemaBackground::getInstance()->FilaSerial(); }
    TDiario FDiario;
    // Declared after FDiario and therefore destroyed before it, as the items keep a pointer to the
    // journal.
    std::vector<std::unique_ptr<TItemTeste>> FItens;
};

TEST_F(AtualizacaoItem, ItemsLoadOneAtATimeInQueueOrderAndReachTheScreenOnTheGuiThread)
{
    TItemTeste *a = Item(QStringLiteral("A"), SqlUsuarios, 150);
    TItemTeste *b = Item(QStringLiteral("B"), SqlAdmin);
    // The dataset is already open, with no rows, before the first load.
    ASSERT_TRUE(a->FDataSet->Active());
    EXPECT_EQ(a->FDataSet->RecordCount(), 0);
    EXPECT_EQ(a->FDataSource->DataSet(), a->FDataSet);

    a->Atualizar();
    b->Atualizar();
    a->Atualizar(); // the same item twice loads twice, in order
    // Bound to the queue's one connection and transaction.
    EXPECT_EQ(a->FDataBase, Fila()->BaseDados());
    EXPECT_EQ(a->FTransaction, Fila()->Transaction());
    EXPECT_EQ(b->FTransaction, Fila()->Transaction());
    EXPECT_EQ(a->Chamadas, 0); // nothing reaches the screen before the GUI thread runs

    ASSERT_TRUE(Esperar([&] { return a->Chamadas == 2 && b->Chamadas == 1; }));
    // A callback does not prove that its worker has finished. Waiting for an idle queue makes the
    // journal complete and the connection state below final.
    Fila()->AguardarOcioso();
    EXPECT_EQ(FDiario.Copia(), (QStringList{"inicio A", "fim A", "inicio B", "fim B", "inicio A", "fim A"}));
    EXPECT_EQ(FDiario.MaximoAtivos.load(), 1);
    EXPECT_TRUE(a->NaThreadPrincipal);
    EXPECT_TRUE(b->NaThreadPrincipal);
    // The rows were in FDataSet, on its first row, when the callback ran; a second
    // load replaced them instead of adding.
    EXPECT_EQ(a->LinhasNaChamada, 3);
    EXPECT_EQ(a->PrimeiroNaChamada, QStringLiteral("ADMIN"));
    EXPECT_EQ(a->FDataSet->RecordCount(), 3);
    EXPECT_EQ(a->Campo(QStringLiteral("NOME"))->AsString(), QStringLiteral("ADMIN"));
    a->FDataSet->Next();
    EXPECT_EQ(a->Campo(QStringLiteral("NOME"))->AsString(), QStringLiteral("ALFA"));
    EXPECT_EQ(b->LinhasNaChamada, 1);
    EXPECT_EQ(b->Campo(QStringLiteral("NOME"))->AsString(), QStringLiteral("ADMIN"));
    EXPECT_FALSE(Fila()->BaseDados()->Connected());
}

TEST_F(AtualizacaoItem, AFailingLoadKeepsTheRowsShownAndTheQueueGoesOn)
{
    TItemTeste *a = Item(QStringLiteral("A"), SqlUsuarios);
    TItemTeste *b = Item(QStringLiteral("B"), SqlAdmin);
    a->Atualizar();
    ASSERT_TRUE(Esperar([&] { return a->Chamadas == 1; }));
    ASSERT_EQ(a->FDataSet->RecordCount(), 3);

    // Changed only after the first load has reached the screen, so just the second run fails and
    // there are rows to lose.
    a->TrocarSQL(SqlFalha);
    a->Atualizar();
    b->Atualizar();
    // B is queued behind the failing run, so its callback shows that the queue went past the
    // failure.
    ASSERT_TRUE(Esperar([&] { return b->Chamadas == 1; }));
    Fila()->AguardarOcioso();
    // One more round of events, so that a callback posted by the failed run would be counted
    // before Chamadas is checked.
    QCoreApplication::processEvents();
    // "fim A falhou" without " sujo" also shows that the failed run closed its connection and
    // removed its registration.
    EXPECT_EQ(FDiario.Copia(), (QStringList{"inicio A", "fim A", "inicio A", "fim A falhou", "inicio B", "fim B"}));
    EXPECT_EQ(a->Chamadas, 1);
    EXPECT_EQ(a->FDataSet->RecordCount(), 3);
    EXPECT_EQ(a->Campo(QStringLiteral("NOME"))->AsString(), QStringLiteral("ADMIN"));
    EXPECT_EQ(b->FDataSet->RecordCount(), 1);

    // And the failed item loads again once its statement is mended.
    a->TrocarSQL(SqlUsuarios);
    a->Atualizar();
    ASSERT_TRUE(Esperar([&] { return a->Chamadas == 2; }));
}

TEST_F(AtualizacaoItem, TheLoadRefusesToRunUnpreparedOrOnTheGuiThread)
{
    struct TCaso {
        bool SemConexao;
        const char *Texto;
    };
    const TCaso lCasos[] = {
        {true, "Não foi preparada a conexão com o Bando de Dados!"},
        {false, "Atualização não deve ser rodado no processo princial!"},
    };
    for (const TCaso &c : lCasos) {
        SCOPED_TRACE(c.Texto);
        TItemTeste *a = Item(QStringLiteral("A"), SqlUsuarios);
        // In this case both refusals apply, since the call is also made on the GUI thread; the
        // expected text shows that the connection is checked first.
        if (c.SemConexao)
            a->FDataBase = nullptr;
        try {
            // The qualified name skips the override in TItemTeste and runs the real load directly
            // on the test's own thread, without the queue.
            a->TOtr_AtualizacaoItem::AtualizarBackGround();
            ADD_FAILURE() << "no refusal";
        } catch (const TExceptionErroInterno &E) {
            EXPECT_EQ(E.Message(), QString::fromUtf8(c.Texto));
        }
        // The refusal comes before rows are read and before the thread is registered, so nothing
        // is left to undo.
        EXPECT_EQ(a->FDataSetVirtual->RecordCount(), 0);
        EXPECT_FALSE(TBaseDadosPadrao::GetRegisterTThread(TBaseDadosPadrao::ChaveThreadAtual()));
    }
}

TEST_F(AtualizacaoItem, QueueingDisposesOfTheItemsOwnActiveTransaction)
{
    TItemTeste *a = Item(QStringLiteral("A"), SqlAdmin);
    ASSERT_TRUE(a->FTransaction);
    ASSERT_NE(a->FTransaction, Fila()->Transaction());
    // Left active on purpose: Atualizar has to get rid of a transaction in progress when it binds
    // the item to the queue's one.
    a->FTransaction->StartTransaction();
    a->Atualizar();
    EXPECT_EQ(a->FTransaction, Fila()->Transaction());
    ASSERT_TRUE(Esperar([&] { return a->Chamadas == 1; }));

    TItemTeste *b = Item(QStringLiteral("B"), SqlAdmin);
    b->FTransaction->StartTransaction();
    b->destruirTransaction();
    EXPECT_EQ(b->FTransaction, nullptr);
    b->destruirTransaction(); // nothing left to dispose of
}

TEST(ApuracaoFuncionario, WorkedHoursShowAsTotalHoursMinutesAndSeconds)
{
    // The value is in days and the hours do not wrap at 24: 1.5 days are 36 hours, and 2 days plus
    // 3723 seconds are 48:00:00 plus 1:02:03, that is 49:02:03. Hours have no leading zero,
    // minutes and seconds do.
    const std::pair<double, const char *> lCasos[] = {
        {1.5, "36:00:00"},
        {8.5 / 24, "8:30:00"},
        {0.0, "0:00:00"},
        {2 + (3600 + 2 * 60 + 3) / 86400.0, "49:02:03"},
    };
    for (const auto &[lDias, lTexto] : lCasos)
        EXPECT_EQ(TOtr_AtualizacaoApuracaoFuncionario::TextoHorasTrabalhadas(lDias), QString::fromLatin1(lTexto)) << lDias;
}

TEST_F(AtualizacaoItem, TheEmployeesLastFiveDaysComeWithTheirPunchesMostRecentFirst)
{
    // The item is given a user, not an employee; the update below links this user to employee 500,
    // whose days are expected.
    const int lUsuario = NovoUsuario(QStringLiteral("PONTO"), QStringLiteral("x"));
    FBase->ExecuteSQL(nullptr, QStringLiteral("update SYS_USUARIO set FK_FUNCIONARIO = 500 where ID = :ID"),
                      {Variant(lUsuario)});
    // Worked hours are stored as a moment counted from 1899-12-30, so 08:30 on that day means 8.5
    // hours and 12:00 on the next day means 1.5 days, shown as 36:00:00. Day 1 points to punches
    // 1, 2 and 3, day 2 to punches 4 and 5.
    const QStringList lComandos = {
        "insert into REPN_APURACAO_FUNCIONARIO (ID, FK_FUNCIONARIO) values (1, 500)",
        "insert into REPN_APURACAO_FUNCIONARIO (ID, FK_FUNCIONARIO) values (2, 600)",
        "insert into REPN_BATIDA (ID, HORA, STATUS) values (1, '08:05:00', 0)",
        "insert into REPN_BATIDA (ID, HORA, STATUS) values (2, '12:00:00', 1)",
        "insert into REPN_BATIDA (ID, HORA, STATUS) values (3, '13:01:00', 0)",
        // Another status: left out, the punch after it keeps its separator.
        "insert into REPN_BATIDA (ID, HORA, STATUS) values (4, '10:00:00', 2)",
        "insert into REPN_BATIDA (ID, HORA, STATUS) values (5, '17:30:00', 0)",
        "insert into REPN_APURACAO_FUNCIONARIO_DIA (ID, FK_REPN_APURACAO_FUNC, DIA, HORA_TRABALHADAS, FK_REPN_BATIDA_1, "
        "FK_REPN_BATIDA_2, FK_REPN_BATIDA_3) values (1, 1, current_date, '1899-12-30 08:30:00', 1, 2, 3)",
        "insert into REPN_APURACAO_FUNCIONARIO_DIA (ID, FK_REPN_APURACAO_FUNC, DIA, HORA_TRABALHADAS, FK_REPN_BATIDA_1, "
        "FK_REPN_BATIDA_2) values (2, 1, current_date - 1, '1899-12-31 12:00:00', 4, 5)",
        // Out of the five days, and another employee's day.
        "insert into REPN_APURACAO_FUNCIONARIO_DIA (ID, FK_REPN_APURACAO_FUNC, DIA, FK_REPN_BATIDA_1) "
        "values (3, 1, current_date - 5, 1)",
        "insert into REPN_APURACAO_FUNCIONARIO_DIA (ID, FK_REPN_APURACAO_FUNC, DIA, FK_REPN_BATIDA_1) "
        "values (4, 2, current_date, 1)",
    };
    for (const QString &c : lComandos)
        FBase->ExecuteSQL(nullptr, c, {});

    std::unique_ptr<TOtr_AtualizacaoApuracaoFuncionario> lApuracao(
        TComponent::Create<TOtr_AtualizacaoApuracaoFuncionario>(nullptr));
    // Never given a user: it must load 0 rows and still call back, which is why the wait below
    // expects two calls.
    std::unique_ptr<TOtr_AtualizacaoApuracaoFuncionario> lSemFuncionario(
        TComponent::Create<TOtr_AtualizacaoApuracaoFuncionario>(nullptr));
    EXPECT_EQ(lApuracao->Usuario(), 0);
    lApuracao->SetUsuario(lUsuario);
    int lChamadas = 0;
    lApuracao->FEventoAtualizaInterface = [&] { ++lChamadas; };
    lSemFuncionario->FEventoAtualizaInterface = [&] { ++lChamadas; };
    lApuracao->Atualizar();
    lSemFuncionario->Atualizar();
    ASSERT_TRUE(Esperar([&] { return lChamadas == 2; }));

    EXPECT_EQ(lSemFuncionario->FDataSet->RecordCount(), 0);
    TAbsMemDataSet *d = lApuracao->FDataSet;
    ASSERT_EQ(d->RecordCount(), 2);
    const QDate lHoje = QDate::currentDate();
    // DIA holds the day of the month, not a full date.
    EXPECT_EQ(lApuracao->Campo(QStringLiteral("DIA"))->AsInteger(), lHoje.day());
    // The stored 08:05:00 is shown as 8:05, without leading zero or seconds.
    EXPECT_EQ(lApuracao->Campo(QStringLiteral("BATIDAS"))->AsString(), QStringLiteral("8:05 - 12:00 - 13:01"));
    EXPECT_EQ(lApuracao->Campo(QStringLiteral("HORA_TRABALHADAS"))->DisplayText(), QStringLiteral("8:30:00"));
    EXPECT_EQ(lApuracao->Campo(QStringLiteral("HORA_TRABALHADAS"))->Alignment(), taRightJustify);
    d->Next();
    EXPECT_EQ(lApuracao->Campo(QStringLiteral("DIA"))->AsInteger(), lHoje.addDays(-1).day());
    EXPECT_EQ(lApuracao->Campo(QStringLiteral("BATIDAS"))->AsString(), QStringLiteral(" - 17:30"));
    EXPECT_EQ(lApuracao->Campo(QStringLiteral("HORA_TRABALHADAS"))->DisplayText(), QStringLiteral("36:00:00"));
}

} // namespace
