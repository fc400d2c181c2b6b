/*
 * Checks two legal-basis queries: the rates by state, whose adjusted IVA must equal the one
 * GET_IMPOSTOS_NOTA_FISCAL computes, and the descriptions offered for an operation. Both run on
 * the tax data that BaseImpostos provides, and the tables of cases change one condition at a time.
 * A query's fields are filled before Abrir and its rows are read through DtSet or Campo. The
 * remaining tests cover the dates a rate is in force and the required origin state.
 */
#include <gtest/gtest.h>

#include "BaseImpostos.h"
#include "TAbsMemDataSet.h"
#include "tributacao/TCns_BaseLegalAliquotas.h"
#include "tributacao/TCns_BaseLegalDescricao.h"
#include "uT_TipoComumException.h"
#include "enums/TBaseLegalDestino.h"
#include "enums/TMercadoriaOrigem.h"

// The legal-basis rates as the product's fiscal frame shows them, and the ST
// the tax procedures compute: one interstate rate for both.

namespace {

struct CasoOrigem {
    const char *nome;
    TMercadoriaOrigem origem;
    double ivaAjustado;
};

// The two figures agree with an MVA of 40 and an internal rate of 18: 1.40 * 0.88 / 0.82 gives
// 50.2439 at an interstate rate of 12, and 1.40 * 0.96 / 0.82 gives 63.9024 at 4. The origin alone
// decides which of the two rates applies.
const CasoOrigem kOrigens[] = {
    {"nacional", MercOr_Nacional, 50.2439},
    {"importacao_direta", MercOr_ImportacaoDireta, 63.9024},
    {"importado_no_pais", MercOr_ImportadoIndiretamente, 63.9024},
    {"conteudo_acima_de_40", MercOr_NacionalImportacaoSup40, 63.9024},
    {"conteudo_acima_de_70", MercOr_NacionalImportacaoSup70, 63.9024},
    {"camex_direta", MercOr_ImportacaoDiretaCAMEX, 50.2439},
    {"camex_no_pais", MercOr_ImportadoIndiretamenteCAMEX, 50.2439},
    {"conteudo_ate_40", MercOr_NacionalImportacaoInf40, 50.2439},
};

class AliquotasDaBaseLegal : public BaseImpostos, public testing::WithParamInterface<CasoOrigem> {};

TEST_P(AliquotasDaBaseLegal, MesmoIvaQueOProcedimento)
{
    TCns_BaseLegalAliquotas c(nullptr, FBase.get());
    c.FICMSID = 1;
    c.FOrigemMercadoria = GetParam().origem;
    c.FBaseLegalDescricaoID = 1;
    c.FClassFiscalID = 1;
    c.Abrir();
    ASSERT_EQ(c.DtSet()->RecordCount(), 1);
    EXPECT_EQ(c.Campo(QStringLiteral("UF"))->AsString(), QStringLiteral("RJ"));
    // The tolerance also pins the rounding to four places: an unrounded 63.902439 would miss
    // 63.9024 by 0.000039 and fail.
    EXPECT_NEAR(c.Campo(QStringLiteral("IVA_AJUSTADO"))->AsFloat(), GetParam().ivaAjustado, 0.00001);
    EXPECT_EQ(c.Campo(QStringLiteral("ALIQUOTA_INTERNA"))->DisplayFormat(), QStringLiteral(",0.00"));

    // The item routine adjusts the MVA of the same row for the same origin.
    Executar(QStringLiteral("update PRODUTO_FISCAL set ORIGEM_MERCADORIA = %1 where ID = 3").arg(int(GetParam().origem)));
    // This company and customer are in different states and the sale bears substitution, so the
    // routine has an adjusted IVA to return.
    TItemImposto i;
    i.Empresa = 23;
    i.Cliente = 32;
    EXPECT_NEAR(Responder(QStringLiteral("GET_IMPOSTOS_NOTA_FISCAL"), i).Valor(QStringLiteral("IVA_PERCENTUAL")),
                GetParam().ivaAjustado, 0.00001);
}

// The name becomes part of the test's name, where googletest accepts only letters, digits and
// underscores, and it must be unique in the table.
INSTANTIATE_TEST_SUITE_P(Origens, AliquotasDaBaseLegal, testing::ValuesIn(kOrigens),
                         [](const auto &info) { return std::string(info.param.nome); });

using VigenciaDaBaseLegal = BaseImpostos;

// A row in force from tomorrow is not listed; one revoked today still is.
TEST_F(VigenciaDaBaseLegal, HojeIncluido)
{
    Executar(QStringLiteral("update BASE_LEGAL_DESCRICAO_CF set DATA_REVOGADO = current_date where ID = 1"));
    // The row belongs to description 1, the one queried, so a count of 2 below would mean its
    // start date was ignored.
    Executar(QStringLiteral("insert into BASE_LEGAL_DESCRICAO_CF (ID, FK_BASE_LEGAL_DESCRICAO, FK_CLASSIFICACAO_FISCAL, "
                            "UF, NEW_IVA_ORIGINAL, NEW_ALIQUOTA_INTERNA, DATA_EFEITO) "
                            "values (9, 1, 1, 'MG', 40, 18, current_date + 1)"));
    TCns_BaseLegalAliquotas c(nullptr, FBase.get());
    c.FICMSID = 1;
    c.FBaseLegalDescricaoID = 1;
    c.Abrir();
    ASSERT_EQ(c.DtSet()->RecordCount(), 1);
    EXPECT_EQ(c.Campo(QStringLiteral("UF"))->AsString(), QStringLiteral("RJ"));
}

}  // namespace

namespace {

// The descriptions offered for an operation, an NCM, a destination and an origin state.
struct CasoDescricao {
    const char *nome;
    const char *antes;  // SQL run first, or null
    // 0 asks for the descriptions that have no classification.
    qint32 ncm;
    quint8 destino;
    const char *texto;
    const char *esperado;  // IDs|classification, ';' between rows
};

// The %1 is filled in at run time with the code of classification 1. So "1|%1;3|%1" means
// descriptions 1 and 3, in that order, both under that code. Where only 3 is expected, the SQL has
// taken description 1 out. The quote case stores D'AGUA and looks for d'agua, so the search must
// ignore case and cope with the quote.
const CasoDescricao kDescricoes[] = {
    {"interestadual_do_ncm", nullptr, 1, BsLglDest_Interestadual, "", "1|%1;3|%1"},
    {"sem_ncm_sem_classificacao", nullptr, 0, BsLglDest_Interno, "", "2|Sem Class."},
    {"revogada_nao_oferecida", "update BASE_LEGAL_DESCRICAO set REVOGADO = 'S' where ID = 1", 1,
     BsLglDest_Interestadual, "", "3|%1"},
    {"ncm_revogado_hoje_nao_oferecido", "update BASE_LEGAL_DESCRICAO_CF set DATA_REVOGADO = current_date where ID = 1",
     1, BsLglDest_Interestadual, "", "3|%1"},
    {"ncm_revogado_amanha_oferecido", "update BASE_LEGAL_DESCRICAO_CF set DATA_REVOGADO = current_date + 1 where ID = 1",
     1, BsLglDest_Interestadual, "", "1|%1;3|%1"},
    {"texto_com_aspas", "update BASE_LEGAL_DESCRICAO set DESCRICAO = 'PROTOCOLO D''AGUA' where ID = 1", 1,
     BsLglDest_Interestadual, "d'agua", "1|%1"},
};

class DescricoesDaBaseLegal : public BaseImpostos, public testing::WithParamInterface<CasoDescricao> {};

// The revocation day is treated differently here: a classification row revoked today is already
// out and one revoked tomorrow is still in, while the rates query above lists a row on its last
// day.
TEST_P(DescricoesDaBaseLegal, Oferecidas)
{
    const CasoDescricao &c = GetParam();
    if (c.antes)
        Executar(QString::fromUtf8(c.antes));
    TCns_BaseLegalDescricao q(nullptr, FBase.get());
    q.FClassFiscalID = c.ncm;
    q.FOperacaoID = 1;
    q.FDestino = c.destino;
    // The query refuses to open without the origin state, as the last test shows.
    q.FUF = QStringLiteral("SP");
    q.FDescricao = QString::fromUtf8(c.texto);
    q.Abrir();
    QStringList lLinhas;
    for (q.DtSet()->First(); !q.DtSet()->Eof(); q.DtSet()->Next())
        lLinhas << q.Campo(QStringLiteral("ID"))->AsString() + QLatin1Char('|') +
                       q.Campo(QStringLiteral("LKP_CLASSIFICACAO"))->AsString();
    const QString lNcm = Valor(QStringLiteral("select CLASSIFICACAO from CLASSIFICACAO_FISCAL where ID = 1")).AsString();
    const QString lEsperado = QString::fromUtf8(c.esperado);
    // One arg call fills every %1 in the text. It is skipped for text without a marker, such as
    // "2|Sem Class.", because Qt would log a warning about the missing one.
    EXPECT_EQ(lLinhas.join(QLatin1Char(';')), lEsperado.contains(QLatin1String("%1")) ? lEsperado.arg(lNcm) : lEsperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, DescricoesDaBaseLegal, testing::ValuesIn(kDescricoes),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(VigenciaDaBaseLegal, DescricaoSemUFRecusada)
{
    TCns_BaseLegalDescricao q(nullptr, FBase.get());
    // A try block lets the message be compared as well as the type. An exception of another type
    // is not caught here and still fails the test.
    try {
        q.Abrir();
        ADD_FAILURE() << "opened without the origin state";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Não foi informado a UF origem!"));
    }
}

}  // namespace
