/*
 * Checks the rules that guard the filling of a fiscal group, and then the rows that filling
 * writes. The first half prepares an object per table entry, calls Validar and compares the
 * message of the first check that fails. The second half seeds three products, an older group 4
 * and a new group 5, runs Executar(5) in default or copy mode and counts the rows group 5 ends up
 * with. In both halves the choices are fields set on the object before the call; the database
 * tests clear them with Limpar first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "BaseTemporaria.h"
#include "Exception.h"
#include "tributacao/TCad_ProdutoFiscalGrupo.h"
#include "tributacao/TOtr_GrupoFiscalAtualizado.h"
#include "enums/TGrupoFiscal.h"

// The products' fiscal rows a new fiscal group gets.

namespace {

// One call of Validar: preparo sets fields on a freshly created object, destino is the group ID
// passed in, and mensagem is the exact text expected back. A case changes just the fields it is
// about, so the rest keep the values the object has after creation.
struct CasoValidar {
    const char *nome;
    std::function<void(TOtr_GrupoFiscalAtualizado &)> preparo;
    qint32 destino;
    const char *mensagem;  // empty: accepted
};

const CasoValidar kValidar[] = {
    {"nao_incluir", [](auto &o) { o.TipoGrupoFiscal = tNaoIncluir; }, 5, ""},
    {"nao_incluir_sem_destino", [](auto &o) { o.TipoGrupoFiscal = tNaoIncluir; }, 0, "Grupo fiscal inválido."},
    {"copia_sem_origem", [](auto &o) { o.TipoGrupoFiscal = tCopiarGrupoFiscal; }, 5,
     "Informe o grupo fiscal de origem para copiar."},
    {"copia_sobre_si", [](auto &o) { o.TipoGrupoFiscal = tCopiarGrupoFiscal; o.GrupoFiscalCopiaID = 5; }, 5,
     "O grupo fiscal de origem não pode ser o mesmo grupo fiscal de destino."},
    {"copia", [](auto &o) { o.TipoGrupoFiscal = tCopiarGrupoFiscal; o.GrupoFiscalCopiaID = 4; }, 5, ""},
    {"padrao_sem_icms", [](auto &o) { o.TipoGrupoFiscal = tValorPadrao; }, 5, "Informe o ICMS."},
    {"padrao_origem_importada", [](auto &o) { o.TipoGrupoFiscal = tValorPadrao; o.OrigemMercadoria = 1; }, 5,
     "Origem da mercadoria inválida. Permitido apenas Nacional."},
    {"padrao_cst_20", [](auto &o) { o.TipoGrupoFiscal = tValorPadrao; o.FKICMS = 1; o.ICMSCSTInterno = "20"; }, 5,
     "CST ICMS Estadual inválido. Permitidos apenas: 00, 41 ou 90."},
    {"padrao_cst_inter_vazio",
     [](auto &o) { o.TipoGrupoFiscal = tValorPadrao; o.FKICMS = 1; o.ICMSCSTInterestadual = " "; }, 5,
     "Informe o CST ICMS Interestadual."},
    {"padrao_pis_100", [](auto &o) { o.TipoGrupoFiscal = tValorPadrao; o.FKICMS = 1; o.PISPercentual = 100; }, 5, ""},
    {"padrao_pis_acima",
     [](auto &o) { o.TipoGrupoFiscal = tValorPadrao; o.FKICMS = 1; o.PISPercentual = 100.01; }, 5,
     "Percentual de PIS inválido. Informe um valor entre 0 e 100."},
    {"padrao_ipi_negativo",
     [](auto &o) { o.TipoGrupoFiscal = tValorPadrao; o.FKICMS = 1; o.IPIPercentual = -0.01; }, 5,
     "Percentual de IPI inválido. Informe um valor entre 0 e 100."},
    {"padrao_sem_cst_cofins", [](auto &o) { o.TipoGrupoFiscal = tValorPadrao; o.FKICMS = 1; o.COFINSCST = ""; }, 5,
     "Informe o CST de COFINS."},
};

class Validar : public BaseTemporaria, public testing::WithParamInterface<CasoValidar> {};

TEST_P(Validar, PrimeiraFalha)
{
    // Created without an owner, so the unique_ptr frees it; a new object per case keeps one case's
    // fields out of the next.
    std::unique_ptr<TOtr_GrupoFiscalAtualizado> o(TBase::Create<TOtr_GrupoFiscalAtualizado>(nullptr, FBase.get()));
    GetParam().preparo(*o);
    // Stays empty when Validar returns normally, which is how an accepted case matches its empty
    // mensagem.
    QString lMensagem;
    try {
        o->Validar(GetParam().destino, true);
    } catch (const Exception &e) {
        lMensagem = e.Message();
    }
    EXPECT_EQ(lMensagem, QString::fromUtf8(GetParam().mensagem));
}

INSTANTIATE_TEST_SUITE_P(Casos, Validar, testing::ValuesIn(kValidar),
                         [](const auto &info) { return std::string(info.param.nome); });

// Fixture with a product for each situation: 1 has a row in the old group 4, 2 has no row at all,
// and 3 already has a row in the new group 5.
class GrupoNovo : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        // A fatal failure in the base SetUp returns here as usual, so it has to be asked for
        // before running SQL on a database that may not be there.
        if (HasFatalFailure())
            return;
        for (int p : {1, 2, 3})
            Executar(QStringLiteral("insert into PRODUTO (ID, DESCRICAO) values (%1, 'P%1')").arg(p));
        Executar(QStringLiteral("insert into PRODUTO_FISCAL_GRUPO (ID, DESCRICAO) values (4, 'ANTIGO')"));
        Executar(QStringLiteral("insert into PRODUTO_FISCAL_GRUPO (ID, DESCRICAO) values (5, 'NOVO')"));
        // The values differ from the defaults (origin 2, CST 20, IPI 5), so a row copied from
        // group 4 can be told from one built with default taxes.
        Executar(QStringLiteral("insert into PRODUTO_FISCAL (ID, FK_PRODUTO, FK_PRODUTO_FISCAL_GRUPO, ORIGEM_MERCADORIA, "
                                "ICMS_CST_INTERNO, FK_ICMS, IPI_PERCENTUAL, FK_ICMS_RED_ST) values (1, 1, 4, 2, '20', 9, 5, 3)"));
        Executar(QStringLiteral("insert into PRODUTO_FISCAL (ID, FK_PRODUTO, FK_PRODUTO_FISCAL_GRUPO, ICMS_CST_INTERNO) "
                                "values (2, 3, 5, '90')"));
        // Rows seeded by hand use IDs 1 and 2; generated ones start at 100, so ID >= 100 picks out
        // the rows made by the run.
        Executar(QStringLiteral("alter sequence GEN_PRODUTO_FISCAL restart with 100"));
        g.reset(TBase::Create<TCad_ProdutoFiscalGrupo>(nullptr, FBase.get()));
        // Owned by g and therefore held as a plain pointer; it must not be used or deleted once g
        // is reset.
        o = TBase::Create<TOtr_GrupoFiscalAtualizado>(g.get());
    }
    void TearDown() override
    {
        // The objects were created on FBase, so they go before the base class tears down.
        g.reset();
        BaseTemporaria::TearDown();
    }
    // Counts the rows of group 5 that meet the condition. The text is appended after an "and", so
    // it can't be empty; "1 = 1" counts the whole group.
    int Linhas(const QString &pCondicao)
    {
        return Valor(QStringLiteral("select count(*) from PRODUTO_FISCAL where FK_PRODUTO_FISCAL_GRUPO = 5 and ") +
                     pCondicao)
            .AsInteger();
    }
    std::unique_ptr<TCad_ProdutoFiscalGrupo> g;
    TOtr_GrupoFiscalAtualizado *o = nullptr;
};

// Default taxes for every product without a row for the group; the row it has stays.
TEST_F(GrupoNovo, ValoresPadroes)
{
    o->Limpar();
    o->TipoGrupoFiscal = tValorPadrao;
    o->ICMSCSTInterno = QStringLiteral("41");
    o->ICMSCSTInterestadual = QStringLiteral("41");
    o->FKICMS = 9;
    o->PISPercentual = 1.65;
    o->Executar(5);
    // Two new rows, for products 1 and 2, plus the one product 3 already had.
    EXPECT_EQ(Linhas(QStringLiteral("1 = 1")), 3);
    // FK_FCP, the IPI code 126, the zero deferral and the PIS and IPI CSTs are not set by this
    // test: they are what Limpar leaves in the object.
    EXPECT_EQ(Linhas(QStringLiteral("ICMS_CST_INTERNO = '41' and ICMS_CST_INTERESTADUAL = '41' and FK_ICMS = 9 "
                                    "and FK_FCP is null and FK_CODIGO_ENQUADRAMENTO_IPI = 126 and ICMS_DIF_PERCENTUAL = 0 "
                                    "and PIS_CST = '49' and PIS_PERCENTUAL = 1.65 and IPI_CST = '53' and ID >= 100")),
              2);
    EXPECT_EQ(Linhas(QStringLiteral("ID = 2 and ICMS_CST_INTERNO = '90'")), 1);
    // Executar must not leave its transaction open for the caller.
    EXPECT_FALSE(o->Transaction()->InTransaction());
}

// With the copy flag: each product's origin in the last group made before.
TEST_F(GrupoNovo, OrigemCopiadaDoGrupoAnterior)
{
    o->Limpar();
    o->TipoGrupoFiscal = tValorPadrao;
    o->CopiarOrigemMercadoria = true;
    o->FKICMS = 9;
    o->Executar(5);
    // Product 1 takes origin 2 from its row in group 4; product 2 has no earlier row to take one
    // from and falls back to 0.
    EXPECT_EQ(Linhas(QStringLiteral("FK_PRODUTO = 1 and ORIGEM_MERCADORIA = 2")), 1);
    EXPECT_EQ(Linhas(QStringLiteral("FK_PRODUTO = 2 and ORIGEM_MERCADORIA = 0")), 1);
}

TEST_F(GrupoNovo, CopiaDeOutroGrupo)
{
    o->Limpar();
    o->TipoGrupoFiscal = tCopiarGrupoFiscal;
    o->GrupoFiscalCopiaID = 4;
    o->Executar(5);
    EXPECT_EQ(Linhas(QStringLiteral("FK_PRODUTO = 1 and ORIGEM_MERCADORIA = 2 and ICMS_CST_INTERNO = '20' and FK_ICMS = 9 "
                                    "and IPI_PERCENTUAL = 5 and FK_ICMS_RED_ST = 3")),
              1);
    // The copied row of product 1 and the existing row of product 3. Product 2 has nothing in
    // group 4, so unlike default mode the copy creates no row for it.
    EXPECT_EQ(Linhas(QStringLiteral("1 = 1")), 2);
}

}  // namespace
