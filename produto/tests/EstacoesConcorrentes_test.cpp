#include <gtest/gtest.h>

#include <QFile>

#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "BaseTemporaria.h"
#include "FirebirdServer.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TExceptionBancoDados.h"
#include "T_ControleTBaseRegistro.h"
#include "produto/TCad_Unidade.h"

// Two workstations on one server edit the same unit of measure through the
// entity road the screens use. Each case ends with both changes kept or with a
// clear refusal and nothing overwritten; none reports a save that did not happen.

namespace {

// The schema database the embedded fixtures copy, made once per run.
struct TModeloSchema : BaseTemporaria {
    using BaseTemporaria::Modelo;
};

constexpr int kGravou = -1;
constexpr int kAlterado = TExceptionConflitoGravacao::RegistroAlterado;
constexpr int kSimultaneo = TExceptionConflitoGravacao::GravacaoSimultanea;

// A workstation: its connection and the unit as its screen holds it.
class TEstacao {
public:
    TEstacao(TFirebirdServer *pServidor, const QString &pCaminho)
    {
        FBase = std::make_unique<TAbsDataBase>();
        FBase->Conectar(pServidor->Porta(), pServidor->Host(), pCaminho, pServidor->Usuario(), pServidor->Senha(),
                        QStringLiteral("WIN1252"), QStringLiteral("N"));
        Unidade.reset(TBase::Create<TCad_Unidade>(nullptr, FBase.get()));
        Unidade->LoadFromDB({Variant(1)});
    }
    ~TEstacao()
    {
        Unidade.reset();
        FBase->Desconectar(true);
    }
    // Types pValor into pCampo and posts it in memory; "" deletes the unit instead.
    void Digitar(const char *pCampo, const char *pValor)
    {
        if (!*pCampo) {
            Unidade->Excluir();
            return;
        }
        Unidade->Editar();
        Unidade->Campo(QString::fromLatin1(pCampo))->SetAsString(QString::fromUtf8(pValor));
        Unidade->Gravar();
    }
    int Gravar()
    {
        try {
            Unidade->SendToDB();
            return kGravou;
        } catch (const TExceptionConflitoGravacao &E) {
            Mensagens << E.Message();
            return int(E.Tipo());
        }
    }

    std::unique_ptr<TCad_Unidade> Unidade;
    QStringList Mensagens;

private:
    std::unique_ptr<TAbsDataBase> FBase;
};

enum TMomento { BDepoisDeA, BAntesDeA, BDuranteA };

struct Cenario {
    const char *nome;
    const char *campoA, *valorA;
    const char *campoB, *valorB;  // campoB "" : B deletes the unit
    TMomento momento;
    int esperadoA;
    int esperadoB;
    int esperadoBDeNovo;          // B presses Save again; kGravou when it has nothing left to do
    const char *descricao;        // what the database holds at the end; nullptr: no unit
    const char *semelhantes;
};

const Cenario kCenarios[] = {
    // A changes the description, B the similar units: both are kept.
    {"campos_diferentes", "DESCRICAO", "UNIDADE DE A", "UNIDADE_SEMELHANTE", ";UND;PC;", BDepoisDeA, kGravou, kGravou,
     kGravou, "UNIDADE DE A", ";UND;PC;"},
    // Both change the description: the second save never saw the first and is refused.
    {"mesmo_campo", "DESCRICAO", "UNIDADE DE A", "DESCRICAO", "UNIDADE DE B", BDepoisDeA, kGravou, kAlterado,
     kAlterado, "UNIDADE DE A", ";UND;"},
    // B deleted the unit A had loaded: A's save is refused instead of reported done.
    {"excluida_por_outra", "DESCRICAO", "UNIDADE DE A", "", "", BAntesDeA, kAlterado, kGravou, kGravou, nullptr,
     nullptr},
    // B saves while A's save is open: told so in Portuguese; again after A's
    // commit, refused, since A changed the same field.
    {"durante_a_gravacao_de_a", "DESCRICAO", "UNIDADE DE A", "DESCRICAO", "UNIDADE DE B", BDuranteA, kGravou,
     kSimultaneo, kAlterado, "UNIDADE DE A", ";UND;"},
    // The same, on another field: B's second press saves beside A's change.
    {"durante_a_gravacao_outro_campo", "DESCRICAO", "UNIDADE DE A", "UNIDADE_SEMELHANTE", ";UND;PC;", BDuranteA,
     kGravou, kSimultaneo, kGravou, "UNIDADE DE A", ";UND;PC;"},
};

class EstacoesConcorrentes : public testing::TestWithParam<Cenario> {
protected:
    static void SetUpTestSuite()
    {
        QString lMotivo;
        FServidor = TFirebirdServer::Compartilhado(&lMotivo);
        if (!FServidor)
            return;
        // A database made by the program's own schema: applying it through the
        // server costs seconds of synced DDL, so the embedded copy made once per
        // run is handed to the server's user.
        const QString lCaminho = FServidor->CaminhoBase(QStringLiteral("unidades-%1.fdb").arg(getpid()));
        QFile::remove(lCaminho);
        const passwd *lFirebird = getpwnam("firebird");
        if (!lFirebird || !QFile::copy(TModeloSchema::Modelo(), lCaminho) ||
            chown(QFile::encodeName(lCaminho).constData(), lFirebird->pw_uid, lFirebird->pw_gid) != 0 ||
            chmod(QFile::encodeName(lCaminho).constData(), 0660) != 0)
            return;
        FModelo = lCaminho;
    }
    static void TearDownTestSuite()
    {
        if (!FModelo.isEmpty())
            QFile::remove(FModelo);
        FModelo.clear();
    }
    void SetUp() override
    {
        if (!FServidor || FModelo.isEmpty())
            GTEST_SKIP() << "no private Firebird server here";
        ASSERT_TRUE(FServidor->Iniciar());
        // Both workstations live in this process: a screen of another test of
        // the process may have left the unit in the program's edit registry.
        T_ControleTBaseRegistro::Instancia().RemoveRegistroTBase(QStringLiteral("TCad_Unidade|1"), Variant(1));
        Executar(QStringLiteral("delete from PRODUTO_UNIDADE"));
        Executar(QStringLiteral("insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO, UNIDADE_SEMELHANTE) "
                                "values (1, 'UN', 'UNIDADE', ';UND;')"));
    }
    void Executar(const QString &pSQL)
    {
        TAbsDataBase lBase;
        ASSERT_TRUE(lBase.Conectar(FServidor->Porta(), FServidor->Host(), FModelo, FServidor->Usuario(),
                                   FServidor->Senha(), QStringLiteral("WIN1252"), QStringLiteral("N")));
        lBase.ExecuteSQL(nullptr, pSQL);
        lBase.Desconectar(false);
    }
    // "DESCRICAO|UNIDADE_SEMELHANTE" of unit 1; empty when it is gone.
    QString Gravado()
    {
        TAbsDataBase lBase;
        lBase.Conectar(FServidor->Porta(), FServidor->Host(), FModelo, FServidor->Usuario(), FServidor->Senha(),
                       QStringLiteral("WIN1252"), QStringLiteral("N"));
        TAbsTransactionReadOnly t(&lBase);
        t.StartTransaction();
        TAbsQuery q(&t);
        q.SQL().SetText(QStringLiteral("select DESCRICAO || '|' || UNIDADE_SEMELHANTE from PRODUTO_UNIDADE where ID = 1"));
        q.Open();
        const QString lTexto = q.Eof() ? QString() : q.Field(0).AsString();
        q.Close();
        t.Commit();
        lBase.Desconectar(false);
        return lTexto;
    }

    static inline TFirebirdServer *FServidor = nullptr;
    static inline QString FModelo;
};

}  // namespace

TEST_P(EstacoesConcorrentes, AmbasAsAlteracoesFicamOuHaUmaRecusaClara)
{
    const Cenario &c = GetParam();
    TEstacao a(FServidor, FModelo);
    TEstacao b(FServidor, FModelo);
    ASSERT_FALSE(a.Unidade->DtSet()->IsEmpty());
    ASSERT_FALSE(b.Unidade->DtSet()->IsEmpty());

    int lResultadoB = 0;
    if (c.momento == BAntesDeA) {
        b.Digitar(c.campoB, c.valorB);
        lResultadoB = b.Gravar();
    }
    a.Digitar(c.campoA, c.valorA);
    if (c.momento == BDuranteA) {
        b.Digitar(c.campoB, c.valorB);
        // A's rows are written and its transaction is still open.
        a.Unidade->OnAfterSendDB = [&](TBaseSistema *) { lResultadoB = b.Gravar(); };
    }
    EXPECT_EQ(a.Gravar(), c.esperadoA);
    a.Unidade->OnAfterSendDB = nullptr;
    if (c.momento == BDepoisDeA) {
        b.Digitar(c.campoB, c.valorB);
        lResultadoB = b.Gravar();
    }
    EXPECT_EQ(lResultadoB, c.esperadoB);
    // Pressing Save again never overwrites what the other workstation saved.
    if (c.esperadoB != kGravou)
        EXPECT_EQ(b.Gravar(), c.esperadoBDeNovo);

    EXPECT_EQ(Gravado(), c.descricao ? QString::fromUtf8(c.descricao) + QLatin1Char('|') + QString::fromUtf8(c.semelhantes)
                                     : QString());
    // Every refusal said what happened, in Portuguese; a refused entity keeps what was typed.
    for (const QString &m : a.Mensagens + b.Mensagens) {
        EXPECT_TRUE(m == TExceptionConflitoGravacao::Texto(TExceptionConflitoGravacao::RegistroAlterado) ||
                    m == TExceptionConflitoGravacao::Texto(TExceptionConflitoGravacao::GravacaoSimultanea))
            << m.toStdString();
        EXPECT_FALSE(m.contains(QLatin1String("deadlock"), Qt::CaseInsensitive));
    }
    if (c.esperadoA != kGravou && *c.campoA)
        EXPECT_EQ(a.Unidade->Campo(QString::fromLatin1(c.campoA))->AsString(), QString::fromUtf8(c.valorA));
    if (c.esperadoB != kGravou && c.esperadoBDeNovo != kGravou && *c.campoB)
        EXPECT_EQ(b.Unidade->Campo(QString::fromLatin1(c.campoB))->AsString(), QString::fromUtf8(c.valorB));
}

INSTANTIATE_TEST_SUITE_P(Cenarios, EstacoesConcorrentes, testing::ValuesIn(kCenarios),
                         [](const auto &info) { return std::string(info.param.nome); });
