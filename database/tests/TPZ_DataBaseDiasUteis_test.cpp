/*
 * Checks the business-day functions of TPZ_DataBase against a FERIADO table with known rows in a
 * temporary database. DiasUteisBase fills the table before a test runs, and two case tables feed
 * the parameterised tests: one asks whether a date is a holiday for a company, the other where a
 * move forward, backward or to the n-th business day of a month ends. Those tests pass the
 * transaction of FBase, which decides the database that is read. DiaUtil is called without a
 * transaction and goes to the default connection, so its tests control whether that connection is
 * open.
 */
#include <QDate>
#include "BaseTemporaria.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_DataBase.h"

namespace {

TDateTime Data(const char *pIso)
{
    return QDateToDateTime(QDate::fromString(QString::fromLatin1(pIso), Qt::ISODate));
}

// Drops the time of day and lets a failed comparison print a readable date instead of a day
// number.
QString Iso(TDateTime pData)
{
    return DateTimeToQDate(pData).toString(Qt::ISODate);
}

// A FERIADO table with one case per rule: national, optional, kind 6, another
// year only, another company only, one company only.
class DiasUteisBase : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        // A NULL company makes the row count for all companies: 2024-12-25 is expected to be a
        // holiday for both company 1 and company 2.
        const Variant lTodas = Variant::Null();
        Inserir(1, "2024-12-25", 1, lTodas);        // Wednesday, national
        Inserir(2, "2024-01-01", 1, lTodas);        // Monday, national
        Inserir(3, "2023-11-15", 1, lTodas);        // only 2023 imported
        Inserir(4, "2024-11-20", 2, lTodas);        // optional: still a business day
        Inserir(5, "2024-11-21", 6, lTodas);        // kind 6: still a business day
        Inserir(6, "2024-07-09", 3, Variant(2));    // Tuesday, company 2 only
        Inserir(7, "2024-06-10", 4, Variant(1));    // Monday, company 1 only
    }
    void Inserir(int pId, const char *pData, int pTipo, const Variant &pEmpresa)
    {
        const QDate d = QDate::fromString(QString::fromLatin1(pData), Qt::ISODate);
        FBase->ExecuteSQL(nullptr,
                          QStringLiteral("insert into FERIADO (ID, DIA, MES, ANO, TIPO, FK_EMPRESA, "
                                         "DATA_HORA_IMPORTADO) values (?, ?, ?, ?, ?, ?, current_timestamp)"),
                          {Variant(pId), Variant(d.day()), Variant(d.month()), Variant(d.year()), Variant(pTipo),
                           pEmpresa});
    }
};

struct CasoFeriado {
    const char *nome;
    const char *data;
    int empresa;
    bool feriado;
};

// The cases come in pairs around the inserted rows. Row 3 holds 15 November with ANO 2023, so
// 2023-11-15 is a holiday and 2024-11-15 is not; row 6 makes 2024-07-09 a holiday for company 2
// and an ordinary day for company 1.
const CasoFeriado kFeriados[] = {
    {"nacional_vale_para_empresa_1", "2024-12-25", 1, true},
    {"nacional_vale_para_empresa_2", "2024-12-25", 2, true},
    {"vespera_nao_e_feriado", "2024-12-24", 1, false},
    {"ano_importado_nao_repete", "2024-11-15", 1, false},
    {"ano_importado_vale", "2023-11-15", 1, true},
    {"facultativo_nao_conta", "2024-11-20", 1, false},
    {"tipo_6_nao_conta", "2024-11-21", 1, false},
    {"de_outra_empresa_nao_conta", "2024-07-09", 1, false},
    {"da_propria_empresa", "2024-07-09", 2, true},
    {"municipal_da_empresa_1", "2024-06-10", 1, true},
    {"hora_do_dia_nao_importa", "2024-12-25T17:45:00", 1, true},
};

class FeriadoPorData : public DiasUteisBase, public testing::WithParamInterface<CasoFeriado> {};

TEST_P(FeriadoPorData, ConfereComATabela)
{
    const CasoFeriado &c = GetParam();
    // Just the last case carries a time. A text with the date alone goes through Data, while
    // 2024-12-25T17:45:00 keeps its 17:45, to prove that the lookup ignores the hour.
    const QDateTime lMomento = QDateTime::fromString(QString::fromLatin1(c.data), Qt::ISODate);
    const TDateTime lData = lMomento.isValid() && lMomento.time() != QTime(0, 0)
        ? QDateTimeToDateTime(lMomento)
        : Data(c.data);
    EXPECT_EQ(TPZ_DataBase::Feriado(lData, c.empresa, FBase->Transaction()), c.feriado);
    // The transaction only chose the database: nothing is left open on it.
    EXPECT_FALSE(FBase->Transaction()->InTransaction());
}

INSTANTIATE_TEST_SUITE_P(Feriados, FeriadoPorData, testing::ValuesIn(kFeriados),
                         [](const auto &info) { return std::string(info.param.nome); });

enum class TOperacao { Proximo, Anterior, Sequencial };

struct CasoDiaUtil {
    const char *nome;
    TOperacao operacao;
    int dias;           // count of calendar days, or the n-th business day
    const char *data;   // start date; for Sequencial, any day of the month
    int empresa;
    const char *esperado;
};

// Proximo and Anterior first move by calendar days and then leave weekends and holidays in the
// same direction: Thursday 2024-06-13 plus 3 is Sunday 16, which becomes Monday 17. Sequencial
// counts business days from the first of the month: in June 2024 the days 3 to 7 are numbers one
// to five, Monday 10 is a holiday of company 1, so the sixth is 11. The count may leave the month:
// February 2025 has 20 business days, so number 21 is 2025-03-03.
const CasoDiaUtil kDiasUteis[] = {
    {"proximo_zero_em_dia_util", TOperacao::Proximo, 0, "2024-06-12", 1, "2024-06-12"},
    {"proximo_sabado_antes_de_feriado", TOperacao::Proximo, 0, "2024-06-08", 1, "2024-06-11"},
    {"proximo_sabado_outra_empresa", TOperacao::Proximo, 0, "2024-06-08", 2, "2024-06-10"},
    {"proximo_tres_de_quinta_cai_domingo", TOperacao::Proximo, 3, "2024-06-13", 1, "2024-06-17"},
    {"proximo_cai_no_natal", TOperacao::Proximo, 1, "2024-12-24", 1, "2024-12-26"},
    {"proximo_conta_dias_corridos", TOperacao::Proximo, 2, "2024-12-24", 1, "2024-12-26"},
    {"proximo_vira_o_ano", TOperacao::Proximo, 2, "2023-12-29", 1, "2024-01-02"},
    {"anterior_zero_em_domingo", TOperacao::Anterior, 0, "2024-06-16", 1, "2024-06-14"},
    {"anterior_sobre_feriado_e_fim_de_semana", TOperacao::Anterior, 1, "2024-06-11", 1, "2024-06-07"},
    {"anterior_sem_feriado_da_outra_empresa", TOperacao::Anterior, 1, "2024-06-11", 2, "2024-06-10"},
    {"sequencial_mes_comeca_sabado", TOperacao::Sequencial, 1, "2024-06-15", 1, "2024-06-03"},
    {"sequencial_zero_conta_como_um", TOperacao::Sequencial, 0, "2024-06-15", 1, "2024-06-03"},
    {"sequencial_janeiro_com_feriado", TOperacao::Sequencial, 1, "2024-01-20", 1, "2024-01-02"},
    {"sequencial_quinto_de_janeiro", TOperacao::Sequencial, 5, "2024-01-20", 1, "2024-01-08"},
    {"sequencial_pula_feriado_da_empresa", TOperacao::Sequencial, 6, "2024-06-01", 1, "2024-06-11"},
    {"sequencial_passa_do_mes", TOperacao::Sequencial, 21, "2025-02-10", 1, "2025-03-03"},
};

class DiaUtilPorCaso : public DiasUteisBase, public testing::WithParamInterface<CasoDiaUtil> {};

TEST_P(DiaUtilPorCaso, ChegaAoDiaEsperado)
{
    const CasoDiaUtil &c = GetParam();
    const TDateTime lInicio = Data(c.data);
    TAbsTransaction *lTrans = FBase->Transaction();
    TDateTime lResultado = 0;
    switch (c.operacao) {
    case TOperacao::Proximo:
        lResultado = TPZ_DataBase::ProximoDiaUtil(c.dias, lInicio, c.empresa, lTrans);
        // The overload without a day count must agree with a count of zero, which keeps a business
        // day and moves any other day forward.
        if (c.dias == 0)
            EXPECT_EQ(Iso(TPZ_DataBase::ProximoDiaUtil(lInicio, c.empresa, lTrans)), QString::fromLatin1(c.esperado));
        break;
    case TOperacao::Anterior:
        lResultado = TPZ_DataBase::AnteriorDiaUtil(c.dias, lInicio, c.empresa, lTrans);
        break;
    case TOperacao::Sequencial:
        // Month and year alone are passed, so the day in the case is irrelevant: 2024-06-15 and
        // 2024-06-01 both count from the start of June.
        lResultado = TPZ_DataBase::ProximoDiaUtilSequencial(c.dias, MonthOf(lInicio), YearOf(lInicio), c.empresa,
                                                            lTrans);
        break;
    }
    EXPECT_EQ(Iso(lResultado), QString::fromLatin1(c.esperado));
}

INSTANTIATE_TEST_SUITE_P(DiasUteis, DiaUtilPorCaso, testing::ValuesIn(kDiasUteis),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(DiasUteis, CondicaoTemOTextoDaConsulta)
{
    // Compares the text literally, spacing included. Kinds 2 and 6 are excluded here, which is why
    // those rows remain business days, and the condition already ends with its own order by.
    EXPECT_EQ(TPZ_DataBase::CondicaoFeriado(Data("2024-12-25"), 1),
              QStringLiteral("(DIA =25 AND MES=12 AND ANO=2024)AND (TIPO NOT IN( 2,6))AND (FK_EMPRESA = 1 OR "
                             "FK_EMPRESA IS NULL) order by DATA_HORA_IMPORTADO desc"));
    // No leading zeros.
    EXPECT_TRUE(TPZ_DataBase::CondicaoFeriado(Data("2024-01-05"), 12).startsWith(QStringLiteral("(DIA =5 AND MES=1 ")));
}

TEST(DiasUteis, FimDeSemanaNaoConsultaABase)
{
    // The default connection is not connected here: any query would raise.
    ASSERT_FALSE(TBaseDadosPadrao::BD()->Connected());
    // The 8th and 9th are a Saturday and a Sunday, answered without a query. Monday the 10th needs
    // the table, so the closed connection raises and proves that the first two calls did not reach
    // it.
    EXPECT_FALSE(TPZ_DataBase::DiaUtil(Data("2024-06-08"), 1));
    EXPECT_FALSE(TPZ_DataBase::DiaUtil(Data("2024-06-09"), 1));
    EXPECT_ANY_THROW(TPZ_DataBase::DiaUtil(Data("2024-06-10"), 1));
}

TEST_F(DiasUteisBase, DiaUtilUsaAConexaoPadrao)
{
    TAbsDataBase *lPadrao = TBaseDadosPadrao::BD();
    ASSERT_FALSE(lPadrao->Connected());
    ASSERT_TRUE(lPadrao->Conectar(Conexao()));
    // Results are kept in locals so that the default connection is closed again before they are
    // compared; other tests here assert that they find it closed.
    const bool lNatal = TPZ_DataBase::DiaUtil(Data("2024-12-25"), 1);
    const bool lDepois = TPZ_DataBase::DiaUtil(Data("2024-12-26"), 1);
    const bool lMunicipal1 = TPZ_DataBase::DiaUtil(Data("2024-06-10"), 1);
    const bool lMunicipal2 = TPZ_DataBase::DiaUtil(Data("2024-06-10"), 2);
    lPadrao->Desconectar(true);
    EXPECT_FALSE(lNatal);
    EXPECT_TRUE(lDepois);
    EXPECT_FALSE(lMunicipal1);
    EXPECT_TRUE(lMunicipal2);
}

TEST(DiasUteis, ErroDaConsultaChegaAoChamador)
{
    // This database is not connected, and 2024-06-12 is a Wednesday, so the holiday query is
    // needed. Its error has to reach the caller instead of passing for "no holiday found".
    TAbsDataBase lSemConexao;
    TAbsTransaction lTrans(&lSemConexao);
    EXPECT_ANY_THROW(TPZ_DataBase::ProximoDiaUtil(0, Data("2024-06-12"), 1, &lTrans));
}

}  // namespace
