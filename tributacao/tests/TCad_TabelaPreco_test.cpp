/*
 * Checks the rules a price table must pass before it is saved: a description, a currency fit for
 * the site, and no leaving the site while an active site list uses it. The fixture seeds two
 * currencies, table 5 and a list tied to it, then hands each test a record object. Tests change
 * fields, compare the refusal text from Gravar, correct one thing and save again on the same
 * record.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BaseTemporaria.h"
#include "Exception.h"
#include "tributacao/TCad_TabelaPreco.h"

// Price tables: a currency found by its description, and the e-commerce flag
// kept true to the currency and to the site's product lists.

namespace {

class TabelaPreco : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        if (HasFatalFailure())
            return;
        Executar(QStringLiteral("insert into MOEDA (ID, DESCRICAO, TIPO_MOEDA) values (1, 'REAL', 0)"));
        Executar(QStringLiteral("insert into MOEDA (ID, DESCRICAO, TIPO_MOEDA) values (2, 'DOLAR', 1)"));
        Executar(QStringLiteral("insert into TABELA_PRECO (ID, DESCRICAO, STATUS, FK_MOEDA, SITE_UTILIZA) "
                                "values (5, 'SITE', 0, 1, 'S')"));
        // This row ties table 5 to an active site list; its STATUS of 0 is what the last test
        // switches off.
        Executar(QStringLiteral("insert into PRODUTO_LISTA (ID, DESCRICAO, FK_TABELA_PRECO, SITE_UTILIZA, STATUS, TIPO) "
                                "values (1, 'VITRINE', 5, 'S', 0, 6)"));
        Executar(QStringLiteral("alter sequence GEN_TABELA_PRECO restart with 10"));
        t.reset(TBase::Create<TCad_TabelaPreco>(nullptr, FBase.get()));
    }
    void TearDown() override
    {
        t.reset();
        BaseTemporaria::TearDown();
    }
    // Returns the refusal text, or an empty string when the save is accepted. It stops short of
    // SendToDB, so a test that reads the table back must call that itself.
    QString Gravar()
    {
        try {
            t->Gravar();
        } catch (const Exception &e) {
            return e.Message();
        }
        return QString();
    }
    TField *Campo(const char *pNome) { return t->Campo(QLatin1String(pNome)); }
    std::unique_ptr<TCad_TabelaPreco> t;
};

TEST_F(TabelaPreco, NovaTabelaComAMoedaPelaDescricao)
{
    t->Incluir();
    // Text gives the display form, while the column holds a letter: "Sim" is read back as S below.
    EXPECT_EQ(Campo("SITE_UTILIZA")->Text(), QStringLiteral("Não"));
    EXPECT_EQ(Gravar(), QStringLiteral("Por favor, preencha a Descrição!"));
    Campo("DESCRICAO")->SetAsString(QStringLiteral("ATACADO"));
    Campo("STATUS")->SetText(QStringLiteral("Ativo"));
    Campo("LKP_MOEDA")->SetAsString(QStringLiteral("DOLAR"));
    // Setting the description fills in the key and the currency type: DOLAR is row 2, with type 1.
    EXPECT_EQ(Campo("FK_MOEDA")->AsInteger(), 2);
    EXPECT_EQ(Campo("LKP_MOEDA_TIPO")->AsInteger(), 1);
    Campo("SITE_UTILIZA")->SetText(QStringLiteral("Sim"));
    EXPECT_EQ(Gravar(), QStringLiteral("Apenas moedas do tipo \"REAL\" podem ser utilizadas no site!"));
    // The link works the other way too: setting the key brings the description REAL, whose type 0
    // the site accepts.
    Campo("FK_MOEDA")->SetAsInteger(1);
    EXPECT_EQ(Campo("LKP_MOEDA")->AsString(), QStringLiteral("REAL"));
    EXPECT_EQ(Gravar(), QString());
    t->SendToDB();
    // Joining the two columns checks both in one read: S for the flag and 1 for the currency give
    // S1.
    EXPECT_EQ(Valor(QStringLiteral("select SITE_UTILIZA || FK_MOEDA from TABELA_PRECO where DESCRICAO = 'ATACADO'"))
                  .AsString(),
              QStringLiteral("S1"));
}

// A table an active site list of the e-commerce uses stays on the site; one tied
// only to an inactive list may leave it.
TEST_F(TabelaPreco, ListaDoSiteMantemOSite)
{
    t->LoadFromDB({Variant(5)});
    t->Editar();
    EXPECT_EQ(Campo("STATUS")->Text(), QStringLiteral("Ativo"));
    Campo("SITE_UTILIZA")->SetText(QStringLiteral("Não"));
    EXPECT_EQ(Gravar(), QStringLiteral("O campo 'site utiliza' precisa estar marcado como 'sim', pois essa tabela de "
                                       "preço está vinculada a uma lista utilizada no e-commerce!"));
    // Only the list changes here, not the record, so the check has to look at the lists again on
    // each save.
    Executar(QStringLiteral("update PRODUTO_LISTA set STATUS = 1"));
    EXPECT_EQ(Gravar(), QString());
}

}  // namespace
