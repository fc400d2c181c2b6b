/*
 * Tests the fiscal unit record against the SYS_PRODUTO_UNIDADE table, with a new
 * TCad_UnidadeFiscal per test on the connection of the BaseProduto fixture. Saving takes two
 * steps, Gravar() and then SendToDB(), and the row is checked by SQL only after both. The cases
 * cover the required fields, the values given when a unit is started, and what a later save must
 * keep.
 */
#include <gtest/gtest.h>

#include "BaseProduto.h"
#include "DateUtils.h"
#include "TAbsDtSet.h"
#include "produto/TCad_UnidadeFiscal.h"

namespace {

class UnidadeFiscal : public BaseProduto {
protected:
    void SetUp() override
    {
        BaseProduto::SetUp();
        // A fatal failure in the base SetUp does not stop this one by itself, so the record is
        // created only when the fixture came up.
        if (!HasFatalFailure())
            u.reset(TBase::Create<TCad_UnidadeFiscal>(nullptr, FBase.get()));
    }
    void TearDown() override
    {
        // The record was created over FBase, so it is released before the base fixture takes that
        // down.
        u.reset();
        BaseProduto::TearDown();
    }
    TField *Campo(const char *pNome) { return u->Campo(QLatin1String(pNome)); }
    std::unique_ptr<TCad_UnidadeFiscal> u;
};

struct CasoVerificacao {
    const char *nome;
    const char *sigla, *descricao;
    const char *mensagem;  // nullptr: saved
};

const CasoVerificacao kVerificacoes[] = {
    {"sem_sigla", "", "METRO", "Por favor, Digita a sigla!"},
    {"sigla_em_branco", "  ", "METRO", "Por favor, Digita a sigla!"},
    {"sem_descricao", "M", "", "Por favor, Digita a descrição!"},
    {"completa", "M", "METRO", nullptr},
};

class VerificacaoFiscal : public UnidadeFiscal, public testing::WithParamInterface<CasoVerificacao> {};

}  // namespace

TEST_P(VerificacaoFiscal, RecusaOuGrava)
{
    const CasoVerificacao &c = GetParam();
    u->Incluir();
    Campo("SIGLA")->SetAsString(QLatin1String(c.sigla));
    Campo("DESCRICAO")->SetAsString(QLatin1String(c.descricao));
    // Both steps run under the same catch, so the message is found whichever of them raises it.
    const QString lErro = Mensagem([&] {
        u->Gravar();
        u->SendToDB();
    });
    if (c.mensagem) {
        EXPECT_EQ(lErro, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(u->DtSet()->State(), dsInsert);
        // Five is the number of units the fixture starts with, so the refused one was not added.
        EXPECT_EQ(Valor(QStringLiteral("select count(*) from SYS_PRODUTO_UNIDADE")).AsInteger(), 5);
    } else {
        EXPECT_EQ(lErro, QStringLiteral("<sem erro>"));
        EXPECT_EQ(Valor(QStringLiteral("select count(*) from SYS_PRODUTO_UNIDADE where SIGLA = 'M'")).AsInteger(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Campos, VerificacaoFiscal, testing::ValuesIn(kVerificacoes),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(UnidadeFiscal, NovaUnidadeTemChaveAntesDeGravarEMomentoDeCriacao)
{
    const TDateTime lAntes = Now();
    u->Incluir();
    // The key is there right after Incluir(), unlike TCad_Unidade, which stays at 0 until it is
    // written.
    EXPECT_EQ(Campo("ID")->AsInteger(), 20);
    // TDateTime counts days, so 1/86400 is one second of tolerance for a stored time with less
    // precision than Now().
    EXPECT_GE(Campo("DATE_TIME")->AsDateTime(), lAntes - 1.0 / 86400);
    Campo("SIGLA")->SetAsString(QStringLiteral("M2"));
    Campo("DESCRICAO")->SetAsString(QStringLiteral("METRO QUADRADO"));
    u->Gravar();
    u->SendToDB();
    EXPECT_EQ(Valor(QStringLiteral("select SIGLA from SYS_PRODUTO_UNIDADE where ID = 20")).AsString(), QStringLiteral("M2"));
}

TEST_F(UnidadeFiscal, GravarDeNovoGuardaOMomentoDeCriacao)
{
    // A fixed past moment makes any overwrite visible: if the second save stamped the time again,
    // the text compared below would no longer show 2024.
    Executar(QStringLiteral("update SYS_PRODUTO_UNIDADE set DATE_TIME = '2024-03-05 10:20:30' where ID = 2"));
    u->LoadFromDB({Variant(2)});
    u->Editar();
    Campo("DESCRICAO")->SetAsString(QStringLiteral("QUILO"));
    u->Gravar();
    u->SendToDB();
    EXPECT_EQ(Valor(QStringLiteral("select DESCRICAO || ' ' || cast(DATE_TIME as varchar(30)) from SYS_PRODUTO_UNIDADE "
                                   "where ID = 2"))
                  .AsString(),
              QStringLiteral("QUILO 2024-03-05 10:20:30.0000"));
}
