/*
 * Checks that the rule of one principal configuration per account holds even when two connections
 * save at the same time. Both entities are filled in and pass their own check before either is
 * written, so the database is what decides between them. The refused write must then reach the
 * user as the check's message and not as a database error.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BaseNoServidor.h"
#include "TAbsDtSet.h"
#include "TField.h"
#include "cobranca/uTCad_ContaCorrenteBoleto.h"
#include "uT_ErrosConhecidos.h"
#include "uT_TipoComumException.h"

// Two workstations save a principal configuration of one account at once: both
// pass the check (neither sees the other's row), the database keeps exactly one,
// and the other is told with the check's own message.
TEST(PrincipalEntreEstacoes, SoUmaDasDuasPrincipaisDaMesmaContaFicaGravada)
{
    qputenv("ZELNAR_CHAVE_CREDENCIAIS", "chave-de-credenciais-teste-0123456789abcdef");
    TBaseNoServidor s(QStringLiteral("principal"));
    if (!s.Servidor)
        GTEST_SKIP() << s.Motivo.toStdString();
    ASSERT_TRUE(s.Pronta()) << s.Erro.toStdString();
    TAbsDataBase a, b;
    ASSERT_TRUE(s.Conectar(a));
    ASSERT_TRUE(s.Conectar(b));
    a.ExecuteSQL(nullptr, QStringLiteral("insert into BANCO (ID, DESCRICAO) values (341, 'ITAU')"));
    a.ExecuteSQL(nullptr, QStringLiteral("insert into CONTA_CORRENTE (ID, DESCRICAO, TIPO_CONTA, STATUS, FK_EMPRESA, "
                                         "FK_BANCO) values (1, 'ITAU', 0, 0, 1, 341)"));
    // Stops after Gravar, leaving the new configuration checked but not yet sent to the database.
    // SendToDB is left to the caller, which sets the moment of the collision.
    const auto lNova = [](TAbsDataBase *pBase) {
        std::unique_ptr<TCad_ContaCorrenteBoleto> c(TBase::Create<TCad_ContaCorrenteBoleto>(nullptr, pBase));
        c->Incluir();
        c->Campo(QStringLiteral("FK_CONTA_CORRENTE"))->SetAsInteger(1);
        c->Campo(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("PRINCIPAL"));
        c->Campo(QStringLiteral("CODIGO_CEDENTE"))->SetAsString(QStringLiteral("1"));
        c->Campo(QStringLiteral("CARTEIRA"))->SetAsString(QStringLiteral("109"));
        c->Campo(QStringLiteral("PRINCIPAL"))->SetAsString(QStringLiteral("S"));
        c->Gravar();
        return c;
    };
    // Both must be prepared before the loop below sends either. If the first were already stored,
    // the second could be stopped by its own check and the database rule would go untested.
    auto c1 = lNova(&a);
    auto c2 = lNova(&b);
    int lGravadas = 0;
    QString lMensagem;
    for (TCad_ContaCorrenteBoleto *c : {c1.get(), c2.get()}) {
        try {
            c->SendToDB();
            ++lGravadas;
        } catch (const Exception &e) {
            // The exception carries the database's own text; Traduzir turns it into the message
            // compared below.
            lMensagem = TErrosConhecidos::Traduzir(e.Message());
        }
    }
    EXPECT_EQ(lGravadas, 1);
    EXPECT_EQ(lMensagem, QStringLiteral("Já existe uma configuração marcada como principal!"));
    // Counts the stored rows themselves, since lGravadas only tells how many calls did not throw.
    EXPECT_EQ(a.GetLookup(Variant(1), QStringLiteral("FK_CONTA_CORRENTE"), QStringLiteral("CONTA_CORRENTE_BOLETO"),
                          QStringLiteral("count(*)"), QString(), nullptr, false)
                  .AsInteger(),
              1);
    // The entities use the connections, so they are released before these close.
    c1.reset();
    c2.reset();
    a.Desconectar(false);
    b.Desconectar(false);
}
