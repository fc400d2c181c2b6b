#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include <array>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "FirebirdServer.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseSistema.h"
#include "TExceptionBancoDados.h"

// Ten workstations, each a thread with its own connection to the loopback
// server, edit three shared records through the entity road the screens use
// (load, edit, post, save). Every edit adds one to a column of what it loaded,
// so a lost update shows as a counter below the number of saves reported done.

namespace {

constexpr int kEstacoes = 10;
constexpr int kEdicoes = 200;
constexpr int kRegistros = 3;

class TContador : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        DefTabela().TableName = QStringLiteral("CONTADOR");
        DefTabela().Generator = QStringLiteral("GEN_CONTADOR");
        DefTabela().GeneratorField = QStringLiteral("ID");
        SetPrimaryKeys({QStringLiteral("ID")});
        DefTabela().SQL_Select = QStringLiteral("select * from CONTADOR where ID = :ID");
    }
};

// What one workstation saw: saves reported done per record and column, refusals.
struct TResultado {
    std::array<std::array<int, 2>, kRegistros> Gravados{};
    int Recusas = 0;
    QStringList Erros;  // anything but the conflict message
};

const char *const kColunas[2] = {"A", "B"};

// A workstation's connection to the database pCaminho of the private server.
bool ConectarNoServidor(TAbsDataBase &pBase, TFirebirdServer *pServidor, const QString &pCaminho)
{
    return pBase.Conectar(pServidor->Porta(), pServidor->Host(), pCaminho, pServidor->Usuario(), pServidor->Senha(),
                          QStringLiteral("WIN1252"), QStringLiteral("N"));
}

void Trabalhar(TFirebirdServer *pServidor, const QString &pCaminho, int pEstacao, TResultado &pResultado)
{
    // Where a workstation stopped, said with its error: a failure seen once under
    // load must tell which step of which edit it came from.
    int lEdicao = -1;
    const char *lEtapa = "conexão";
    try {
        TAbsDataBase lBase;
        if (!ConectarNoServidor(lBase, pServidor, pCaminho)) {
            pResultado.Erros << QStringLiteral("no connection");
            return;
        }
        std::unique_ptr<TContador> e(TBase::Create<TContador>(nullptr, &lBase));
        for (int i = 0; i < kEdicoes; ++i) {
            const int r = (pEstacao + i) % kRegistros;
            // Even workstations mostly count in A, odd ones in B: both columns of
            // a record are edited at once by different workstations.
            const int c = (pEstacao + i / kRegistros) % 2;
            lEdicao = i;
            lEtapa = "carga";
            e->LoadFromDB({Variant(r + 1)});
            lEtapa = "edição";
            e->Editar();
            TField *f = e->Campo(QString::fromLatin1(kColunas[c]));
            f->SetAsInteger(f->AsInteger() + 1);
            e->Gravar();
            lEtapa = "gravação";
            try {
                e->SendToDB();
                ++pResultado.Gravados[size_t(r)][size_t(c)];
            } catch (const TExceptionConflitoGravacao &E) {
                ++pResultado.Recusas;
                if (E.Message() != TExceptionConflitoGravacao::Texto(E.Tipo()))
                    pResultado.Erros << E.Message();
                // The refused edit is dropped, as an operator who reloads.
                lEtapa = "descarte da recusa";
                e->DtSet()->EmptyDataSet();
            }
        }
        e.reset();
        lBase.Desconectar(false);
    } catch (const std::exception &E) {
        pResultado.Erros << QStringLiteral("estação %1, edição %2, %3: %4")
                                .arg(pEstacao)
                                .arg(lEdicao)
                                .arg(QString::fromUtf8(lEtapa), QString::fromUtf8(E.what()));
    }
}

// The shared records the workstations edit: pRegistros counters at zero.
void CriarContadores(TAbsDataBase &pBase, int pRegistros)
{
    pBase.ExecuteSQL(nullptr, QStringLiteral("create table CONTADOR (ID integer not null primary key, "
                                             "A integer default 0 not null, B integer default 0 not null, "
                                             "NOTA varchar(20))"));
    pBase.ExecuteSQL(nullptr, QStringLiteral("create sequence GEN_CONTADOR"));
    for (int r = 1; r <= pRegistros; ++r)
        pBase.ExecuteSQL(nullptr, QStringLiteral("insert into CONTADOR (ID, A, B) values (%1, 0, 0)").arg(r));
}

// The private loopback server, started; each test makes its own database of counters on it.
class GravacaoConcorrente : public testing::Test {
protected:
    void SetUp() override
    {
        QString lMotivo;
        FServidor = TFirebirdServer::Compartilhado(&lMotivo);
        if (!FServidor)
            GTEST_SKIP() << lMotivo.toStdString();
        ASSERT_TRUE(FServidor->Iniciar());
    }
    // The database goes with the test, so a repeated run (--gtest_repeat) makes it anew.
    void TearDown() override
    {
        if (!FCaminho.isEmpty())
            QFile::remove(FCaminho);
    }
    // A new database pNome with pRegistros counters, pBase connected to it.
    void NovaBase(const QString &pNome, int pRegistros, TAbsDataBase &pBase)
    {
        QString lErro;
        FCaminho = FServidor->CriarBase(pNome, QStringLiteral("WIN1252"), &lErro);
        ASSERT_FALSE(FCaminho.isEmpty()) << lErro.toStdString();
        ASSERT_TRUE(ConectarNoServidor(pBase, FServidor, FCaminho));
        CriarContadores(pBase, pRegistros);
    }
    TFirebirdServer *FServidor = nullptr;
    QString FCaminho;
};

}  // namespace

TEST_F(GravacaoConcorrente, DezEstacoesNaoPerdemNenhumaGravacaoConfirmada)
{
    {
        TAbsDataBase lBase;
        NovaBase(QStringLiteral("concorrente.fdb"), kRegistros, lBase);
        ASSERT_FALSE(HasFatalFailure());
        lBase.Desconectar(false);
    }

    std::vector<TResultado> lResultados(kEstacoes);
    std::vector<std::thread> lEstacoes;
    for (int t = 0; t < kEstacoes; ++t)
        lEstacoes.emplace_back(Trabalhar, FServidor, FCaminho, t, std::ref(lResultados[size_t(t)]));
    for (std::thread &t : lEstacoes)
        t.join();

    std::array<std::array<int, 2>, kRegistros> lGravados{};
    int lRecusas = 0;
    for (const TResultado &r : lResultados) {
        EXPECT_TRUE(r.Erros.isEmpty()) << r.Erros.join(QLatin1Char('\n')).toStdString();
        for (int i = 0; i < kRegistros; ++i)
            for (int c = 0; c < 2; ++c)
                lGravados[size_t(i)][size_t(c)] += r.Gravados[size_t(i)][size_t(c)];
        lRecusas += r.Recusas;
    }
    TAbsDataBase lBase;
    ASSERT_TRUE(ConectarNoServidor(lBase, FServidor, FCaminho));
    int lTotal = 0;
    {
        TAbsTransactionReadOnly t(&lBase);
        t.StartTransaction();
        TAbsQuery q(&t);
        q.SQL().SetText(QStringLiteral("select ID, A, B from CONTADOR order by ID"));
        q.Open();
        for (int i = 0; i < kRegistros; ++i, q.Next()) {
            ASSERT_FALSE(q.Eof());
            // Every save reported done is in the data: each added one to what it loaded.
            EXPECT_EQ(q.Field(1).AsInteger(), lGravados[size_t(i)][0]) << "record " << i + 1 << " column A";
            EXPECT_EQ(q.Field(2).AsInteger(), lGravados[size_t(i)][1]) << "record " << i + 1 << " column B";
            lTotal += q.Field(1).AsInteger() + q.Field(2).AsInteger();
        }
        q.Close();
        t.Commit();
    }
    lBase.Desconectar(false);
    EXPECT_EQ(lTotal + lRecusas, kEstacoes * kEdicoes);
    EXPECT_GT(lTotal, 0);
    std::printf("saves done %d, refused %d\n", lTotal, lRecusas);

    // The server finds nothing wrong in the database.
    QProcess lGfix;
    lGfix.setProcessChannelMode(QProcess::MergedChannels);
    lGfix.start(QStringLiteral("gfix"), {QStringLiteral("-v"), QStringLiteral("-full"), QStringLiteral("-n"),
                                         QStringLiteral("-user"), FServidor->Usuario(), QStringLiteral("-password"),
                                         FServidor->Senha(), FServidor->Endereco(QStringLiteral("concorrente.fdb"))});
    ASSERT_TRUE(lGfix.waitForStarted()) << "gfix (firebird3.0-utils) is needed";
    ASSERT_TRUE(lGfix.waitForFinished(60000));
    const QString lSaida = QString::fromLocal8Bit(lGfix.readAll()).trimmed();
    EXPECT_EQ(lGfix.exitCode(), 0) << lSaida.toStdString();
    EXPECT_TRUE(lSaida.isEmpty()) << lSaida.toStdString();
}

// The server goes away inside a save: the operator reads it in Portuguese, the
// entity keeps what was typed, nothing reached the database, and once the server
// is back the same save goes through.
TEST_F(GravacaoConcorrente, ConexaoPerdidaNoMeioDaGravacaoNaoGravaMetadeEDepoisGrava)
{
    TAbsDataBase lBase;
    NovaBase(QStringLiteral("queda.fdb"), 1, lBase);
    ASSERT_FALSE(HasFatalFailure());

    std::unique_ptr<TContador> e(TBase::Create<TContador>(nullptr, &lBase));
    e->LoadFromDB({Variant(1)});
    e->Editar();
    e->Campo(QStringLiteral("A"))->SetAsInteger(5);
    e->Campo(QStringLiteral("NOTA"))->SetAsString(QStringLiteral("digitada"));
    e->Gravar();
    e->OnAfterSendDB = [&](TBaseSistema *) { FServidor->Parar(); };
    try {
        e->SendToDB();
        FAIL() << "a save whose server went away cannot be reported done";
    } catch (const TExceptionBancoDados &E) {
        EXPECT_TRUE(E.ConexaoPerdida());
        EXPECT_EQ(E.Message(), QStringLiteral("A conexão com o banco de dados foi perdida durante a gravação e ela "
                                              "não foi confirmada. Confira a rede e tente gravar novamente."));
    }
    e->OnAfterSendDB = nullptr;
    EXPECT_FALSE(e->Transaction()->InTransaction());
    EXPECT_EQ(e->Campo(QStringLiteral("A"))->AsInteger(), 5);
    EXPECT_EQ(e->DtSet()->RegStatus(), RegSt_Editing);

    ASSERT_TRUE(FServidor->Iniciar());
    e->SendToDB();  // the transaction's start reconnects
    TAbsTransactionReadOnly t(&lBase);
    t.StartTransaction();
    TAbsQuery q(&t);
    q.SQL().SetText(QStringLiteral("select A || ':' || NOTA from CONTADOR where ID = 1"));
    q.Open();
    EXPECT_EQ(q.Field(0).AsString(), QStringLiteral("5:digitada"));
    q.Close();
    t.Commit();
    e.reset();
    lBase.Desconectar(true);
}
