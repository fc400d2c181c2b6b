/*
 * Tests how invoice numbers are reserved from the counters in PARAMETROS_IMPRESSO and how waiting
 * invoices receive them. TOtr_NotaFiscalNumero hands out the numbers, while
 * TOtr_NotaFiscalSetNumero takes a batch of invoice IDs and writes series, number and status into
 * them. The single-connection tests use the fixture's database and mostly the shared allocator
 * instance. The concurrent ones open separate attachments to a server database, and are skipped
 * when no server is available. EsperaEntreTentativas, the wait between tries, is set on the class
 * and not on an instance, so tests assign it before reserving.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSet>
#include <atomic>
#include <chrono>
#include <thread>
#include <unistd.h>

#include "BaseNoServidor.h"
#include "BaseNotaFiscal.h"
#include "EstacaoNoServidor.h"
#include "FirebirdServer.h"
#include "MensagemDe.h"
#include "TAbsSchema.h"
#include "config/settings/TSysCfgGeral.h"
#include "notafiscal/TOtr_NotaFiscalNumero.h"
#include "notafiscal/TOtr_NotaFiscalSetNumero.h"
#include "uT_TipoComumException.h"

namespace {

class NotaFiscalNumero : public BaseNotaFiscal {
protected:
    // An own invoice of E1, series 1, with that number, model and status.
    void NotaImpressa(int pId, int pNumero, int pModelo = 24, int pStatus = 1, int pEmissao = 0)
    {
        // Company 21 and customer 31 are fixture rows. The defaults describe an invoice that the
        // plausibility check counts; callers change one argument to take it out of the count.
        Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, SERIE, NRO_NOTA, "
                                "MODELO_DOC_FISCAL, STATUS, EMISSAO_TIPO, CALCULO_TIPO) values (%1, 21, 31, 1, '1', %2, %3, "
                                "%4, %5, 1)")
                     .arg(pId)
                     .arg(pNumero)
                     .arg(pModelo)
                     .arg(pStatus)
                     .arg(pEmissao));
    }
    // A counter that was never used is null and reads as 0, the same as a stored 0. The column
    // name is put into the statement text because SQL cannot take it as a parameter.
    int Contador(const char *pColuna = "NOTA_FISCAL_ULTIMO_NUMERO")
    {
        return Inteiro(QStringLiteral("select coalesce(%1, 0) from PARAMETROS_IMPRESSO where FK_EMPRESA = 21")
                           .arg(QLatin1String(pColuna)));
    }
    // Returns the message of what f throws, or a marker text when it throws nothing, so a missing
    // exception cannot be mistaken for an empty message. Only exceptions derived from
    // std::exception are caught.
    QString Erro(const std::function<void()> &f)
    {
        try {
            f();
            return QStringLiteral("<sem erro>");
        } catch (const std::exception &e) {
            return QString::fromUtf8(e.what());
        }
    }
};

TEST_F(NotaFiscalNumero, ContadorVazioComecaEmUmEAvancaSoOSeu)
{
    TOtr_NotaFiscalNumero *n = TOtr_NotaFiscalNumero::GetInstance();
    EXPECT_EQ(n, TOtr_NotaFiscalNumero::GetInstance());
    // Asking for a series spends no number: the first Execute below still gets 1.
    EXPECT_EQ(n->ExecuteSerie(21), QStringLiteral("1"));
    EXPECT_EQ(n->ExecuteSerieNfec(21), QStringLiteral("2"));
    EXPECT_EQ(n->Execute(21), 1);
    EXPECT_EQ(n->Execute(21), 2);
    // The NFC-e counter runs on its own, so it starts at 1 although the other one already stands
    // at 2.
    EXPECT_EQ(n->ExecuteNfec(21), 1);
    EXPECT_EQ(Contador(), 2);
    EXPECT_EQ(Contador("NFCE_ULTIMO_NUMERO"), 1);
    // A null would read as 0 here, so -1 is a value really stored in the column after the
    // reservations.
    EXPECT_EQ(Contador("ACESSO_TRAVADO"), -1);
}

// Which invoices the plausibility check counts: printed own NF-e of the series.
struct CasoPlausivel {
    const char *nome;
    int modelo, status, emissao;
    bool recusa;
};
// Each of the last three cases differs from the first in a single column (status, emission or
// model), and that alone is enough to leave the invoice out of the check.
const CasoPlausivel kCasosPlausivel[] = {
    {"nfe_impressa_recusa", 24, 1, 0, true},
    {"aguardando_impressao_nao_conta", 24, 0, 0, false},
    {"emissao_de_terceiros_nao_conta", 24, 1, 1, false},
    {"nfce_nao_conta_no_contador_normal", 33, 1, 0, false},
};

class NumeroPlausivel : public NotaFiscalNumero, public testing::WithParamInterface<CasoPlausivel> {};

// With the counter at 41 the next number is 42, which invoice 1 already carries. If that invoice
// counts, the reservation is refused; if not, 42 is handed out and the counter moves to 42.
TEST_P(NumeroPlausivel, ContadorAbaixoDaUltimaImpressa)
{
    // Only the refused case needs the real wait, since its duration is measured: five waits of
    // 1000 ms make about 5000, and the bound of 4900 leaves some slack for the timer.
    TOtr_NotaFiscalNumero::EsperaEntreTentativas = GetParam().recusa ? 1000 : 1;
    Executar(QStringLiteral("update PARAMETROS_IMPRESSO set NOTA_FISCAL_ULTIMO_NUMERO = 41 where FK_EMPRESA = 21"));
    NotaImpressa(1, 42, GetParam().modelo, GetParam().status, GetParam().emissao);
    QElapsedTimer t;
    t.start();
    const QString lErro = Erro([] { TOtr_NotaFiscalNumero::GetInstance()->Execute(21); });
    if (GetParam().recusa) {
        EXPECT_EQ(lErro, QStringLiteral("Falha na captura do numero da nota fiscal!\rA Serie 1 e numero: 42 informados "
                                        "nesta nota são menores que os utilizados na ultima nota impressa!"));
        // Five tries, a second after each.
        EXPECT_GE(t.elapsed(), 4900);
        // Five failed tries leave the counter where it was, so a refusal burns no number.
        EXPECT_EQ(Contador(), 41);
    } else {
        EXPECT_EQ(lErro, QStringLiteral("<sem erro>"));
        EXPECT_EQ(Contador(), 42);
    }
}
INSTANTIATE_TEST_SUITE_P(Casos, NumeroPlausivel, testing::ValuesIn(kCasosPlausivel),
                         [](const auto &i) { return std::string(i.param.nome); });

// The methods that return a series throw the bare reason, while those that reserve a number put
// "Falha na captura" and a carriage return in front of the same reason. Callers that compare texts
// depend on this difference.
TEST_F(NotaFiscalNumero, RecusasDitasComSeusTextos)
{
    TOtr_NotaFiscalNumero::EsperaEntreTentativas = 1;
    TOtr_NotaFiscalNumero *n = TOtr_NotaFiscalNumero::GetInstance();
    EXPECT_EQ(Erro([&] { n->ExecuteSerieContigenciaSCAN(21); }),
              QStringLiteral("Contingencia SCAN foi desativada pelo Sefaz Nacional!"));
    EXPECT_EQ(Erro([&] { n->ExecuteContigenciaSCAN(21); }),
              QStringLiteral("Falha na captura do numero da nota fiscal!\rContingencia SCAN foi desativada pelo Sefaz Nacional!"));
    // Company 22 has no series configured, unlike company 21.
    EXPECT_EQ(Erro([&] { n->ExecuteSerie(22); }), QStringLiteral("Por favor preencha a serie nos parametros impressos"));
    EXPECT_EQ(Erro([&] { n->Execute(22); }),
              QStringLiteral("Falha na captura do numero da nota fiscal!\rPor favor preencha a serie nos parametros impressos"));
    // The shared instance exists by now, so creating another one without a database of its own is
    // refused. The server test below creates allocators with an explicit database instead.
    EXPECT_EQ(Erro([] { TBase::Create<TOtr_NotaFiscalNumero>(nullptr); }), QStringLiteral("Violação do padrao singleton!"));
    EXPECT_EQ(Erro([&] { n->Campo(QStringLiteral("ID")); }), QStringLiteral("Recurso não Disponível!"));
    EXPECT_EQ(Contador(), 0);
}

class NotaFiscalSetNumero : public NotaFiscalNumero {
protected:
    void SetUp() override
    {
        NotaFiscalNumero::SetUp();
        if (HasFatalFailure())
            return;
        TOtr_NotaFiscalNumero::EsperaEntreTentativas = 1;
        // Models 55 and 65 are switched on and A1 off. The batch case with model value 0 relies on
        // the last one to get its "Modelo:01" refusal.
        GSysCfg()->Geral()->Fiscal()->NotaFiscalModelo55 = true;
        GSysCfg()->Geral()->Fiscal()->NotaFiscalConsumidor65 = true;
        GSysCfg()->Geral()->Fiscal()->NotaFiscalModeloA1 = false;
    }
    // Inserts an invoice with status 0 and without series or number, which is the state the batch
    // starts from.
    void NotaAguardando(int pId, int pModelo)
    {
        Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, MODELO_DOC_FISCAL, "
                                "STATUS, EMISSAO_TIPO, CALCULO_TIPO) values (%1, 21, 31, 1, %2, 0, 0, 1)")
                     .arg(pId)
                     .arg(pModelo));
    }
    // Joins series, number and status, so "2/1/1" means series 2, number 1, status 1. In SQL a
    // null part makes the whole text null, so an invoice without a number cannot match such a
    // text.
    QString Nota(int pId)
    {
        return Valor(QStringLiteral("select SERIE || '/' || NRO_NOTA || '/' || STATUS from NOTA_FISCAL where ID = %1").arg(pId))
            .AsString();
    }
};

TEST_F(NotaFiscalSetNumero, NFeENFCeDoLoteCadaUmDoSeuContador)
{
    NotaAguardando(1, 24);
    NotaAguardando(2, 33);
    std::unique_ptr<TOtr_NotaFiscalSetNumero> s(TBase::Create<TOtr_NotaFiscalSetNumero>(nullptr));
    s->Add(1);
    // An ID of 0 is dropped without an error, as the list below shows only 1 and 2.
    s->Add(0);
    s->Add(2);
    EXPECT_EQ(s->NotasId(), QStringList({QStringLiteral("1"), QStringLiteral("2")}));
    s->Execute();
    // Both invoices get number 1, because each model has its own series and counter.
    EXPECT_EQ(Nota(1), QStringLiteral("1/1/1"));
    EXPECT_EQ(Nota(2), QStringLiteral("2/1/1"));
    // Execute does not empty the list, so the IDs can still be read after numbering.
    EXPECT_EQ(s->NotasId().size(), 2);
}

struct CasoLote {
    const char *nome;
    // Model value stored in invoice 9; -1 means that the invoice is not inserted at all.
    int modelo;
    const char *erro;
};
const CasoLote kCasosLote[] = {
    {"modelo_01_desligado", 0, "Sistema não configurado para geração deste modelo de nota! Modelo:01"},
    {"cupom_fiscal_incompativel", 26, "Modelo de Documento Fiscal Incompatível:2D"},
    {"nota_inexistente", -1, "Nota Fiscal não encontrada! ID:9"},
};

class LoteRecusado : public NotaFiscalSetNumero, public testing::WithParamInterface<CasoLote> {};

// The first invoice is numbered before the second fails: its number stays used,
// the invoice keeps its old state.
TEST_P(LoteRecusado, NadaDoLoteEGravado)
{
    NotaAguardando(1, 24);
    std::unique_ptr<TOtr_NotaFiscalSetNumero> s(TBase::Create<TOtr_NotaFiscalSetNumero>(nullptr));
    s->Add(1);
    if (GetParam().modelo >= 0) {
        NotaAguardando(9, GetParam().modelo);
    }
    // Add takes an ID that has no row; the missing invoice is noticed only by Execute.
    s->Add(9);
    EXPECT_EQ(Erro([&] { s->Execute(); }), QString::fromUtf8(GetParam().erro));
    EXPECT_EQ(Inteiro(QStringLiteral("select STATUS from NOTA_FISCAL where ID = 1")), 0);
    // The reservation is not undone together with the batch, which leaves a gap in the numbering.
    EXPECT_EQ(Contador(), 1);
}
INSTANTIATE_TEST_SUITE_P(Casos, LoteRecusado, testing::ValuesIn(kCasosLote),
                         [](const auto &i) { return std::string(i.param.nome); });

// The refusal comes before a number is taken: the counter stays at 0, whereas a batch failing at
// its second invoice leaves it at 1.
TEST_F(NotaFiscalSetNumero, ScanRecusaJaAPrimeira)
{
    NotaAguardando(1, 24);
    std::unique_ptr<TOtr_NotaFiscalSetNumero> s(TBase::Create<TOtr_NotaFiscalSetNumero>(nullptr));
    s->Add(1);
    EXPECT_EQ(Erro([&] { s->ExecuteScan(); }), QStringLiteral("Contingencia SCAN foi desativada pelo Sefaz Nacional!"));
    EXPECT_EQ(Contador(), 0);
}

// Two workstations on the kit's server reserve 200 numbers each at the same
// time: 400 consecutive numbers, none twice, none lost.
TEST(NotaFiscalNumeroServidor, DuasEstacoesQuatrocentosNumerosSemRepetir)
{
    TBaseNoServidor lServidor(QStringLiteral("numeros"));
    // No server is a reason to skip, but a server whose database could not be prepared is a
    // failure.
    if (!lServidor.Servidor)
        GTEST_SKIP() << lServidor.Motivo.toStdString();
    ASSERT_TRUE(lServidor.Pronta()) << lServidor.Erro.toStdString();
    const auto lConectar = [&](TAbsDataBase &b) { return lServidor.Conectar(b); };
    {
        // The preparing connection has its own scope, so it is closed before the stations start.
        TAbsDataBase lBase;
        ASSERT_TRUE(lConectar(lBase));
        CarregarFixtureImpostos(&lBase);
        // Sets the series whether or not the fixture already made a row for company 21; without a
        // series Execute refuses.
        lBase.ExecuteSQL(nullptr, QStringLiteral("update or insert into PARAMETROS_IMPRESSO (FK_EMPRESA, NOTA_FISCAL_SERIE) "
                                                 "values (21, '1') matching (FK_EMPRESA)"));
        lBase.Desconectar(false);
    }
    TOtr_NotaFiscalNumero::EsperaEntreTentativas = 50;
    constexpr int kPorEstacao = 200;
    // Each thread writes only the entry of its own index, and the entries are read after both
    // joins, so no lock is needed.
    std::vector<int> lNumeros[2];
    QStringList lErros[2];
    // Exceptions are turned into texts here, because one that escapes a std::thread function ends
    // the whole process.
    const auto lEstacao = [&](int i) {
        try {
            TAbsDataBase lBase;
            if (!lConectar(lBase)) {
                lErros[i] << QStringLiteral("sem conexão");
                return;
            }
            // Each workstation has its own allocator on its own attachment. A held
            // counter is waited for: no reservation fails.
            std::unique_ptr<TOtr_NotaFiscalNumero> n(TBase::Create<TOtr_NotaFiscalNumero>(nullptr, &lBase));
            while (int(lNumeros[i].size()) < kPorEstacao)
                lNumeros[i].push_back(n->Execute(21));
            // The allocator was built on lBase, so it goes before the connection is closed.
            n.reset();
            lBase.Desconectar(false);
        } catch (const std::exception &e) {
            lErros[i] << QString::fromUtf8(e.what());
        }
    };
    std::thread a(lEstacao, 0), b(lEstacao, 1);
    a.join();
    b.join();
    ASSERT_TRUE(lErros[0].isEmpty() && lErros[1].isEmpty()) << lErros[0].join(';').toStdString()
                                                            << lErros[1].join(';').toStdString();
    // A repeated number would make the set smaller than 400. With 400 distinct values and each of
    // 1 to 400 present, there can be neither a gap nor a number outside the range.
    QSet<int> lTodos;
    for (const auto &l : lNumeros)
        for (int x : l)
            lTodos.insert(x);
    EXPECT_EQ(lTodos.size(), 2 * kPorEstacao);
    EXPECT_EQ(int(lNumeros[0].size() + lNumeros[1].size()), 2 * kPorEstacao);
    for (int x = 1; x <= 2 * kPorEstacao; ++x)
        EXPECT_TRUE(lTodos.contains(x)) << x;
}

// Workstation A emits the waiting invoice 1 while workstation B numbers it too
// (B's number written, its transaction still open). A waits for the invoice;
// when B commits, A is refused and spends no number; when B rolls back, A
// numbers it. Either way the invoice has one number.
struct CasoNumeracaoDupla {
    const char *nome;
    bool outraConfirma;  // B commits (else rolls back) while A waits
    const char *erro;    // what A reads; empty when A numbered the invoice
    const char *nota;    // series/number/status stored
    int contador;
};
// B writes number 7 by hand without touching the counter. If B commits, the invoice keeps 7 and
// the counter stays at 0; if B rolls back, A takes the first number of an unused counter, giving
// "1/1/1" and a counter of 1.
const CasoNumeracaoDupla kNumeracaoDupla[] = {
    {"outra_confirma_a_recusada", true, "A nota fiscal 1 já foi numerada em outra estação.", "1/7/1", 0},
    {"outra_desiste_a_numera", false, "", "1/1/1", 1},
};

class NumeracaoDupla : public testing::TestWithParam<CasoNumeracaoDupla> {};

TEST_P(NumeracaoDupla, UmaNotaUmNumero)
{
    const CasoNumeracaoDupla &c = GetParam();
    // The case name is part of the database name, which keeps the two cases apart.
    TBaseNoServidor lServidor(QStringLiteral("numerar-%1").arg(QString::fromLatin1(c.nome)));
    if (!lServidor.Servidor)
        GTEST_SKIP() << lServidor.Motivo.toStdString();
    ASSERT_TRUE(lServidor.Pronta()) << lServidor.Erro.toStdString();
    TAbsDataBase lB;
    ASSERT_TRUE(lServidor.Conectar(lB));
    CarregarFixtureImpostos(&lB);
    lB.ExecuteSQL(nullptr, QStringLiteral("update or insert into PARAMETROS_IMPRESSO (FK_EMPRESA, NOTA_FISCAL_SERIE) "
                                          "values (21, '1') matching (FK_EMPRESA)"));
    lB.ExecuteSQL(nullptr, QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, "
                                          "MODELO_DOC_FISCAL, STATUS, EMISSAO_TIPO, CALCULO_TIPO) values (1, 21, 31, 1, "
                                          "24, 0, 0, 1)"));
    // B numbers the invoice and holds it.
    TAbsTransaction lTransB(&lB);
    lTransB.StartTransaction();
    // The uncommitted update keeps the row locked in Firebird until B commits or rolls back, and
    // this is what A runs into.
    lB.ExecuteSQL(&lTransB, QStringLiteral("update NOTA_FISCAL set SERIE = '1', NRO_NOTA = 7, STATUS = 1 where ID = 1"));

    // Drops an allocator instance left by an earlier test in this process, which would belong to
    // another database.
    TOtr_NotaFiscalNumero::LiberarInstancia();
    QStringList lErros;
    // A start value that matches neither expected result, so a station that never ran cannot pass
    // as one without an error.
    QString lErroA = QStringLiteral("<não rodou>");
    // Written by A's thread and polled by this one, hence atomic.
    std::atomic<bool> lComecou{false};
    std::thread a([&] {
        EstacaoNoServidor([&](TAbsDataBase &b) { return lServidor.Conectar(b); }, lErros, [&](TAbsDataBase &b) {
            GSysCfg()->Geral()->Fiscal()->NotaFiscalModelo55 = true;
            std::unique_ptr<TOtr_NotaFiscalSetNumero> s(TBase::Create<TOtr_NotaFiscalSetNumero>(nullptr, &b));
            s->Add(1);
            lComecou = true;
            const QString m = MensagemDe([&] { s->Execute(); });
            // MensagemDe returns a marker when nothing was thrown; it becomes the empty text that
            // the case table uses for success.
            lErroA = m == QLatin1String("<nada levantado>") ? QString() : m;
            // The batch and then the allocator instance are released inside the callback, while
            // the station's database is still there.
            s.reset();
            TOtr_NotaFiscalNumero::LiberarInstancia();
        });
    });
    while (!lComecou)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // A is waiting for the invoice by now, or about to.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    if (c.outraConfirma)
        lTransB.Commit();
    else
        lTransB.Rollback();
    // The texts written by A's thread may only be read after the join.
    a.join();
    ASSERT_TRUE(lErros.isEmpty()) << lErros.join(QLatin1Char(';')).toStdString();
    EXPECT_EQ(lErroA, QString::fromUtf8(c.erro));
    EXPECT_EQ(PrimeiroValor(lB, QStringLiteral("select SERIE || '/' || NRO_NOTA || '/' || STATUS from NOTA_FISCAL "
                                               "where ID = 1"))
                  .AsString(),
              QString::fromUtf8(c.nota));
    EXPECT_EQ(PrimeiroValor(lB, QStringLiteral("select coalesce(NOTA_FISCAL_ULTIMO_NUMERO, 0) from PARAMETROS_IMPRESSO "
                                               "where FK_EMPRESA = 21"))
                  .AsInteger(),
              c.contador);
    lB.Desconectar(false);
}
INSTANTIATE_TEST_SUITE_P(Casos, NumeracaoDupla, testing::ValuesIn(kNumeracaoDupla),
                         [](const auto &i) { return std::string(i.param.nome); });

}  // namespace
