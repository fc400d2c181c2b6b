/*
 * Tests the product unit record, TCad_Unidade, against the PRODUTO_UNIDADE table. The fixture
 * opens one record per test; Nova() starts a unit and Salvar() posts it and sends it to the
 * database. The tests cover the list of similar units kept as separated text in one column, the
 * defaults and key of a new unit, the splitting of a chosen fiscal text, and the rules on
 * abbreviations, including the one the database enforces itself.
 */
#include <gtest/gtest.h>

#include "BaseProduto.h"
#include "TAbsDtSet.h"
#include "produto/TCad_Unidade.h"

namespace {

class UnidadeMedida : public BaseProduto {
protected:
    void SetUp() override
    {
        BaseProduto::SetUp();
        // Skipped when the base fixture failed, since the record needs its open connection.
        if (!HasFatalFailure())
            u.reset(TBase::Create<TCad_Unidade>(nullptr, FBase.get()));
    }
    void TearDown() override
    {
        u.reset();
        BaseProduto::TearDown();
    }
    // Starts a unit without posting it, so a test can still change it or expect Gravar() to refuse
    // it.
    void Nova(const QString &pSigla, const QString &pDescricao = QString())
    {
        u->Incluir();
        // Goes through SetText, as typed input does, because that is the path that splits a text
        // holding both abbreviation and description.
        Campo("SIGLA")->SetText(pSigla);
        Campo("DESCRICAO")->SetAsString(pDescricao);
    }
    TField *Campo(const char *pNome) { return u->Campo(QLatin1String(pNome)); }
    void Salvar()
    {
        u->Gravar();
        u->SendToDB();
    }
    std::unique_ptr<TCad_Unidade> u;
};

// One round trip: the grid rows given, the column text they must become, and the rows read back
// from it.
struct CasoSemelhantes {
    const char *nome;
    QStringList linhas;     // the grid's rows when saved
    const char *gravado;    // UNIDADE_SEMELHANTE
    QStringList carregadas; // the rows shown again
};

// Each row is followed by a separator and the text starts with one, so CX and CAIXA become
// ;CX;CAIXA; and an empty first row shows as the doubled separator in ;;UN;. Having no rows is
// different from having one empty row in the column, yet both load as a single empty row.
const CasoSemelhantes kSemelhantes[] = {
    {"duas_entradas", {"CX", "CAIXA"}, ";CX;CAIXA;", {"CX", "CAIXA"}},
    {"uma_linha_vazia", {""}, ";;", {""}},
    {"primeira_vazia_fica", {"", "UN"}, ";;UN;", {"", "UN"}},
    {"sem_linhas_esvazia", {}, "", {""}},
};

class Semelhantes : public UnidadeMedida, public testing::WithParamInterface<CasoSemelhantes> {};

}  // namespace

TEST_P(Semelhantes, GravadasComOSeparadorInicialELidasDeVolta)
{
    const CasoSemelhantes &c = GetParam();
    Nova(QStringLiteral("PC"), QStringLiteral("PECA"));
    // Only fills the field of the record being inserted, so it has to come before Salvar().
    u->GravaEnumerado(c.linhas);
    Salvar();
    const int lId = Campo("ID")->AsInteger();
    // The coalesce lets a null column and an empty text count as the same result.
    EXPECT_EQ(Valor(QStringLiteral("select coalesce(UNIDADE_SEMELHANTE, '') from PRODUTO_UNIDADE where ID = %1").arg(lId))
                  .AsString(),
              QLatin1String(c.gravado));
    // A second object loads the unit from the database, so the rows it shows come from the stored
    // text and not from what the first one still holds.
    std::unique_ptr<TCad_Unidade> lOutra(TBase::Create<TCad_Unidade>(nullptr, FBase.get()));
    lOutra->LoadFromDB({Variant(lId)});
    EXPECT_EQ(lOutra->LoadEnumerado(), c.carregadas);
}

INSTANTIATE_TEST_SUITE_P(Listas, Semelhantes, testing::ValuesIn(kSemelhantes),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(UnidadeMedida, ListaSemUltimoSeparadorMostraAUltimaEntrada)
{
    u->LoadFromDB({Variant(1)});
    u->Editar();
    // Text without the closing separator must not lose its last entry: ;CX;;UN gives CX, an empty
    // row and UN.
    Campo("UNIDADE_SEMELHANTE")->SetAsString(QStringLiteral(";CX;;UN"));
    EXPECT_EQ(u->LoadEnumerado(), (QStringList{"CX", "", "UN"}));
}

// An entry matches only with a separator on both sides. CAIX is not found inside ;CAIXA;, and CX
// is missed in CX;CAIXA; because nothing stands before it, which is why the list is saved with a
// leading separator.
TEST_F(UnidadeMedida, ContencaoAchaAPrimeiraEntrada)
{
    const QString lLista = QStringLiteral(";CX;CAIXA;");
    EXPECT_TRUE(TCad_Unidade::Semelhante(lLista, QStringLiteral("CX")));
    EXPECT_TRUE(TCad_Unidade::Semelhante(lLista, QStringLiteral("CAIXA")));
    EXPECT_FALSE(TCad_Unidade::Semelhante(lLista, QStringLiteral("CAIX")));
    EXPECT_FALSE(TCad_Unidade::Semelhante(QStringLiteral("CX;CAIXA;"), QStringLiteral("CX")));
}

TEST_F(UnidadeMedida, NovaLinhaComChaveZeroEBandeirasN)
{
    // The new record shows key 0 until it is saved, so nothing should use the ID before then.
    u->Incluir();
    EXPECT_EQ(Campo("ID")->AsInteger(), 0);
    EXPECT_EQ(Campo("UTILIZA_BALANCA")->AsString(), QStringLiteral("N"));
    EXPECT_EQ(Campo("UTILIZA_CASADECIMAL")->AsString(), QStringLiteral("N"));
    Campo("SIGLA")->SetText(QStringLiteral("LT"));
    Salvar();
    EXPECT_EQ(Campo("ID")->AsInteger(), 10);  // the generator's value, when written
    EXPECT_EQ(Contar(QStringLiteral("ID = 10 and UTILIZA_BALANCA = 'N' and UTILIZA_CASADECIMAL = 'N'")), 1);
}

TEST_F(UnidadeMedida, TextoDaListaFiscalSeparaSiglaEDescricao)
{
    u->Incluir();
    Campo("DESCRICAO")->SetAsString(QStringLiteral("ANTES"));
    // An empty text makes the abbreviation null and leaves the description alone.
    Campo("SIGLA")->SetText(QString());
    EXPECT_TRUE(Campo("SIGLA")->IsNull());
    // Without the dash there is nothing to split: the whole text is the abbreviation and the
    // description stays ANTES.
    Campo("SIGLA")->SetText(QStringLiteral("CXA123"));
    EXPECT_EQ(Campo("SIGLA")->AsString(), QStringLiteral("CXA123"));
    EXPECT_EQ(Campo("DESCRICAO")->AsString(), QStringLiteral("ANTES"));
    // The layout of a fiscal list entry: the part before the dash goes to SIGLA and the rest to
    // DESCRICAO, both trimmed of their padding.
    Campo("SIGLA")->SetText(QStringLiteral("KG     - QUILOGRAMA "));
    EXPECT_EQ(Campo("SIGLA")->AsString(), QStringLiteral("KG"));
    EXPECT_EQ(Campo("DESCRICAO")->AsString(), QStringLiteral("QUILOGRAMA"));
}

// Nova() with one argument leaves the description empty, and saving fills it with the
// abbreviation.
TEST_F(UnidadeMedida, DescricaoVaziaTomaASigla)
{
    Nova(QStringLiteral("PC"));
    Salvar();
    EXPECT_EQ(Contar(QStringLiteral("SIGLA = 'PC' and DESCRICAO = 'PC'")), 1);
}

TEST_F(UnidadeMedida, SemSiglaRecusadaEContinuaEmInclusao)
{
    Nova(QString(), QStringLiteral("PECA"));
    EXPECT_EQ(Mensagem([&] { u->Gravar(); }), QStringLiteral("Informe a Sigla."));
    EXPECT_EQ(u->DtSet()->State(), dsInsert);
    // The condition is true for every row, so this counts the whole table: still the two units the
    // fixture starts with.
    EXPECT_EQ(Contar(QStringLiteral("1 = 1")), 2);
}

TEST_F(UnidadeMedida, SiglaRepetidaRecusadaAMesmaUnidadeNao)
{
    Nova(QStringLiteral("KG"), QStringLiteral("OUTRO QUILO"));
    EXPECT_EQ(Mensagem([&] { u->Gravar(); }), QStringLiteral("Sigla já existente."));
    EXPECT_EQ(u->DtSet()->State(), dsInsert);
    // Drops the refused insertion before the same object is used to load unit 2.
    u->Cancelar();

    // Unit 2 holds KG itself, so saving it unchanged shows that the duplicate check leaves out the
    // record being edited.
    u->LoadFromDB({Variant(2)});
    u->Editar();
    EXPECT_EQ(Mensagem([&] { Salvar(); }), QStringLiteral("<sem erro>"));
    EXPECT_EQ(Contar(QStringLiteral("SIGLA = 'KG'")), 1);
}

TEST_F(UnidadeMedida, BancoRecusaSiglaRepetidaSemAEntidade)
{
    // Plain SQL bypasses the entity's check, so the exception can come only from the database's
    // own constraint.
    EXPECT_THROW(Executar(QStringLiteral("insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (50, 'KG', 'X')")),
                 std::exception);
    EXPECT_EQ(Contar(QStringLiteral("SIGLA = 'KG'")), 1);
}

TEST_F(UnidadeMedida, ExclusaoNaoPassaPelaVerificacao)
{
    // A unit the check would refuse (no abbreviation) can still be deleted.
    Executar(QStringLiteral("insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (5, null, 'SEM SIGLA')"));
    // Loaded and deleted through the entity, since the point is that its own rule on a missing
    // abbreviation does not block the deletion.
    u->LoadFromDB({Variant(5)});
    u->Excluir();
    u->SendToDB();
    EXPECT_EQ(Contar(QStringLiteral("ID = 5")), 0);
}
