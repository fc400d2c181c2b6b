/*
 * Runs the same filters through two searches, one over fiscal units and one over units of measure.
 * A case fills the filter fields, reads the statement built from them, opens the search and
 * compares the keys found. The fiscal statement is compared character by character, while for the
 * units of measure only the start, the end and the presence of a where clause are checked.
 */
#include <gtest/gtest.h>

#include "BaseProduto.h"
#include "TAbsMemDataSet.h"
#include "produto/TCns_Unidade.h"
#include "produto/TCns_UnidadeFiscal.h"

// The searches' statements as they are written, and what they find.

namespace {

// An id of 0 or an empty text leaves that filter out. A null sqlFiscal skips the comparison of the
// statement, but the keys found are still checked.
struct CasoPesquisa {
    const char *nome;
    qint32 id;
    const char *sigla, *descricao, *livre;
    const char *sqlFiscal;     // the fiscal units' statement
    QList<int> achadosFiscal;  // keys found among the fiscal units, in order
    QList<int> achadosUnidade; // keys found among the units of measure
};

#define SELECT_FISCAL "SELECT SPU.ID, SPU.DESCRICAO, SPU.SIGLA, SPU.DATE_TIME FROM SYS_PRODUTO_UNIDADE SPU"
// t must be a string literal, since it is joined to its neighbours at compile time. The key is
// matched without wildcards, so "3" finds unit 3 but not 13. The double spaces count, because the
// statement is compared exactly.
#define LIVRE_FISCAL(t)                                                                                              \
    "((CAST(SPU.ID AS VARCHAR(2000)) LIKE '" t "') or  (CAST(SPU.DESCRICAO AS VARCHAR(2000)) LIKE '%" t "%') or  " \
    "(CAST(SPU.SIGLA AS VARCHAR(2000)) LIKE '%" t "%'))"

const CasoPesquisa kCasos[] = {
    {"sem_filtro", 0, "", "", "", SELECT_FISCAL "\nORDER BY SPU.ID", {1, 2, 3, 4, 13}, {1, 2}},
    {"por_codigo", 3, "", "", "", SELECT_FISCAL "\nWHERE (SPU.ID = 3)\nORDER BY SPU.ID", {3}, {}},
    {"sigla_contem", 0, "K", "", "", SELECT_FISCAL "\nWHERE (SPU.SIGLA LIKE '%K%')\nORDER BY SPU.ID", {2, 13}, {2}},
    {"descricao_contem", 0, "", "AIX", "", SELECT_FISCAL "\nWHERE (SPU.DESCRICAO LIKE '%AIX%')\nORDER BY SPU.ID", {3}, {}},
    {"livre_na_sigla_ou_descricao", 0, "", "", "KG", SELECT_FISCAL "\nWHERE (" LIVRE_FISCAL("KG") ")\nORDER BY SPU.ID",
     {2, 13}, {2}},
    {"livre_acha_o_codigo", 0, "", "", "3", SELECT_FISCAL "\nWHERE (" LIVRE_FISCAL("3") ")\nORDER BY SPU.ID", {3}, {}},
    {"codigo_e_livre_juntos", 2, "", "", "QUILO",
     SELECT_FISCAL "\nWHERE ((SPU.ID = 2)) and (" LIVRE_FISCAL("QUILO") ")\nORDER BY SPU.ID", {2}, {2}},
    // An apostrophe typed in the box never closes the literal.
    {"aspas_nao_escapam", 0, "", "", "X' OR '1'='1", nullptr, {}, {}},
};

class Pesquisas : public BaseProduto, public testing::WithParamInterface<CasoPesquisa> {};

// Keys come in the order of the record set, so comparing the lists also checks the sorting. The
// loop leaves the cursor at the end.
template <class T>
QList<int> Chaves(T *p)
{
    QList<int> l;
    for (p->DtSet()->First(); !p->DtSet()->Eof(); p->DtSet()->Next())
        l << p->DtSet()->FieldByName(QStringLiteral("ID"))->AsInteger();
    return l;
}

}  // namespace

TEST_P(Pesquisas, ComandoEAchados)
{
    const CasoPesquisa &c = GetParam();
    std::unique_ptr<TCns_UnidadeFiscal> f(TBase::Create<TCns_UnidadeFiscal>(nullptr, FBase.get()));
    f->ID = c.id;
    f->Sigla = QLatin1String(c.sigla);
    f->Descricao = QLatin1String(c.descricao);
    f->FiltroPadrao = QLatin1String(c.livre);
    if (c.sqlFiscal)
        EXPECT_EQ(f->RetornaSQL(), QLatin1String(c.sqlFiscal));
    f->Abrir();
    EXPECT_EQ(Chaves(f.get()), c.achadosFiscal);
    // The filter fields are cleared once the search has opened.
    EXPECT_EQ(f->RetornaSQL(), QStringLiteral(SELECT_FISCAL "\nORDER BY SPU.ID"));

    std::unique_ptr<TCns_Unidade> u(TBase::Create<TCns_Unidade>(nullptr, FBase.get()));
    u->FId = c.id;
    u->FSigla = QLatin1String(c.sigla);
    u->FDescricao = QLatin1String(c.descricao);
    u->FFiltroPadrao = QLatin1String(c.livre);
    // Read before Abrir, while the filters are still filled in.
    const QString lSql = u->RetornaSQL();
    EXPECT_TRUE(lSql.startsWith(QStringLiteral("select * from PRODUTO_UNIDADE"))) << lSql.toStdString();
    EXPECT_TRUE(lSql.endsWith(QStringLiteral("\norder by ID"))) << lSql.toStdString();
    // The where clause must be there exactly when at least one filter is set: id 3 alone brings it
    // in, and four empty filters leave it out.
    EXPECT_EQ(lSql.contains(QStringLiteral("\nwhere (")), c.id || *c.sigla || *c.descricao || *c.livre);
    u->Abrir();
    EXPECT_EQ(Chaves(u.get()), c.achadosUnidade);
}

INSTANTIATE_TEST_SUITE_P(Filtros, Pesquisas, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });
