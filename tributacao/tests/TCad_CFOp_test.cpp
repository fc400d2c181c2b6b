/*
 * Checks the CFOP record class and its search query against a database seeded with codes 5102 and
 * 6102. The fixture builds one record object on the base's connection; its Gravar helper saves the
 * record and turns a refusal into text that a test can compare. The search test skips that object
 * and opens a query of its own on the same connection.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BaseTemporaria.h"
#include "Exception.h"
#include "TAbsMemDataSet.h"
#include "tributacao/TCad_CFOp.h"

// The CFOP codes: every field required, one row per code.

namespace {

class CFOp : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        // A fatal failure in the base's SetUp only returns from that function, so without this
        // check the inserts would run on a base that is not ready.
        if (HasFatalFailure())
            return;
        Executar(QStringLiteral("insert into CFOP (ID, CFOP, NATUREZA_OPERACAO, OBSERVACAO) "
                                "values (12, '5102', 'VENDA', 'MERCADORIA DE TERCEIROS')"));
        Executar(QStringLiteral("insert into CFOP (ID, CFOP, NATUREZA_OPERACAO, OBSERVACAO) "
                                "values (13, '6102', 'VENDA INTERESTADUAL', 'MERCADORIA DE TERCEIROS')"));
        // Moves the sequence past the seeded IDs 12 and 13, so a value drawn from it cannot
        // collide with them.
        Executar(QStringLiteral("alter sequence GEN_CFOP restart with 20"));
        c.reset(TBase::Create<TCad_CFOp>(nullptr, FBase.get()));
    }
    void TearDown() override
    {
        // The record was created with a plain pointer to the base's connection, so it goes first.
        c.reset();
        BaseTemporaria::TearDown();
    }
    QString Gravar()
    {
        try {
            // When this throws, SendToDB is skipped and a refused record is not sent.
            c->Gravar();
            c->SendToDB();
        } catch (const Exception &e) {
            return e.Message();
        }
        return QString();
    }
    std::unique_ptr<TCad_CFOp> c;
};

TEST_F(CFOp, CodigoRepetidoRecusadoOMesmoRegistroAceito)
{
    c->Incluir();
    c->Campo(QStringLiteral("CFOP"))->SetAsString(QStringLiteral("5102"));
    c->Campo(QStringLiteral("NATUREZA_OPERACAO"))->SetAsString(QStringLiteral("OUTRA"));
    c->Campo(QStringLiteral("OBSERVACAO"))->SetAsString(QStringLiteral("X"));
    EXPECT_EQ(Gravar(), QStringLiteral("CFOP já existente."));
    // The refused record is still being inserted with its other fields set, so a free code is
    // enough.
    c->Campo(QStringLiteral("CFOP"))->SetAsString(QStringLiteral("5405"));
    EXPECT_EQ(Gravar(), QString());

    c->LoadFromDB({Variant(12)});
    c->Editar();
    c->Campo(QStringLiteral("NATUREZA_OPERACAO"))->SetAsString(QStringLiteral("VENDA DE MERCADORIA"));
    // Row 12 keeps its own code 5102, so the duplicate check must leave out the record being
    // edited.
    EXPECT_EQ(Gravar(), QString());
    EXPECT_EQ(Valor(QStringLiteral("select NATUREZA_OPERACAO from CFOP where ID = 12")).AsString(),
              QStringLiteral("VENDA DE MERCADORIA"));
}

TEST_F(CFOp, CampoEmBranco)
{
    c->Incluir();
    c->Campo(QStringLiteral("CFOP"))->SetAsString(QStringLiteral("5949"));
    c->Campo(QStringLiteral("NATUREZA_OPERACAO"))->SetAsString(QStringLiteral("OUTRA SAIDA"));
    // OBSERVACAO is the one field of the three left unset.
    EXPECT_EQ(Gravar(), QStringLiteral("Nenhum campo pode ficar em branco!"));
}

TEST_F(CFOp, Pesquisa)
{
    TCns_CFOp p(nullptr, FBase.get());
    // Part of a code is enough: 102 is found in both 5102 and 6102.
    p.CFOp = QStringLiteral("102");
    p.Abrir();
    EXPECT_EQ(p.DtSet()->RecordCount(), 2);
    p.Fechar();
    p.ID = QStringLiteral("12");
    p.Abrir();
    ASSERT_EQ(p.DtSet()->RecordCount(), 1);
    EXPECT_EQ(p.CnsID(), 12);
    p.Fechar();
    // Text where a number goes never reaches the statement.
    p.ID = QStringLiteral("12 or 1=1");
    EXPECT_ANY_THROW(p.Abrir());
}

}  // namespace
