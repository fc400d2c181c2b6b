/*
 * Tests a work schedule h with its two sets of rows: d for the days of the week and g for dated
 * days. Setting a punch time recalculates the row's hours and its error flag, and much of the
 * testing is about exits that fall after midnight. Such an exit is moved to the next day either by
 * AdicionarData or by a yes to a question. The fixture answers those questions itself and keeps
 * their texts, so a test can check which ones were asked.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BasePessoas.h"
#include "DateUtils.h"
#include "Exception.h"
#include "TPortaMensagem.h"
#include "pessoas/funcionarios/TCad_REPHorario.h"

namespace {

class Horario : public BasePessoas {
public:
    void SetUp() override
    {
        BasePessoas::SetUp();
        if (HasFatalFailure())
            return;
        h.reset(TBase::Create<TCad_REPHorario>(nullptr, FBase.get()));
        d = TBase::Create<TCad_REPHorarioDias>(h.get());
        g = TBase::Create<TCad_REPHorarioGrade>(h.get());
        // Replaces the question to the user, so no test waits for an answer. The lambda captures
        // this fixture, which is why each SetUp installs it again.
        TPortaMensagem::SetPerguntar([this](const QString &t, bool) {
            Perguntas << t;
            return Resposta;
        });
    }
    void TearDown() override
    {
        // d and g were created from h and are not released here; neither may be used after this.
        h.reset();
        BasePessoas::TearDown();
    }
    TField *H(const char *n) { return h->Campo(QLatin1String(n)); }
    QString Gravar()
    {
        return Mensagem([this] {
            h->Gravar();
            h->SendToDB();
        });
    }
    void Novo()
    {
        h->Incluir();
        H("DESCRICAO")->SetAsString(QStringLiteral("COMERCIAL"));
    }
    // The field holds a fraction of a day. Rounding to whole minutes removes the floating-point
    // residue before the exact comparisons: 4 hours are 0.1666..., which gives 240 minutes and
    // then 4.
    double Horas(TBaseSistema *e) { return std::round(e->Campo(QStringLiteral("CARGA_HORARIA"))->AsDateTime() * 24 * 60) / 60; }

    std::unique_ptr<TCad_REPHorario> h;
    TCad_REPHorarioDias *d = nullptr;
    TCad_REPHorarioGrade *g = nullptr;
    QStringList Perguntas;
    // Must be set before the assignment that raises the question, because the answer is read
    // during that call.
    bool Resposta = true;
};

struct CasoTolerancia {
    const char *nome;
    int diaria, batida;
    const char *mensagem;
};

void PrintTo(const CasoTolerancia &c, std::ostream *os)
{
    *os << c.nome;
}

// 59 and 59 shows that the upper limit is included and that both values may be equal. In the last
// case the per-punch value is below the daily one, so only the limit of 59 can refuse it.
const CasoTolerancia kTolerancias[] = {
    {"padrao_10_e_5", 10, 5, "<sem erro>"},
    {"limites_59_e_59", 59, 59, "<sem erro>"},
    {"batida_acima_da_diaria_30_e_45", 30, 45,
     "Limite de Tolerancia diário não pode ser menor que o Limite de Tolerancia por batida !"},
    {"diaria_acima_de_59_60_e_10", 60, 10, "Limite de Tolerancia diário não pode ser maior que 59 minutos !"},
};

class ToleranciaHorario : public Horario, public testing::WithParamInterface<CasoTolerancia> {};

TEST_P(ToleranciaHorario, RecusaForaDosLimites)
{
    Novo();
    H("LIMITE_TOLERANCIA")->SetAsInteger(GetParam().diaria);
    H("LIMITE_TOLERANCIA_BATIDA")->SetAsInteger(GetParam().batida);
    const QString lMensagem = Gravar();
    EXPECT_EQ(lMensagem, QString::fromUtf8(GetParam().mensagem));
    // The table is expected to be empty beforehand, so the count alone shows whether this schedule
    // was written.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from REPN_HORARIO")).AsInteger(),
              lMensagem == QLatin1String("<sem erro>") ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Horario, ToleranciaHorario, testing::ValuesIn(kTolerancias),
                         [](const auto &i) { return std::string(i.param.nome); });

TEST_F(Horario, NovoTemPadroesCodigoESeteDiasGravadosJuntos)
{
    Novo();
    EXPECT_EQ(H("LIMITE_TOLERANCIA")->AsInteger(), 10);
    EXPECT_EQ(H("LIMITE_TOLERANCIA_BATIDA")->AsInteger(), 5);
    EXPECT_EQ(H("STATUS")->DisplayText(), QStringLiteral("Ativo"));
    EXPECT_EQ(H("TIPO_HORARIO")->DisplayText(), QStringLiteral("Normal"));
    EXPECT_EQ(H("TIPO_BANCO_EXTRA")->DisplayText(), QStringLiteral("Não Utiliza"));
    EXPECT_EQ(H("INTERVALO_FLUTUANTE")->DisplayText(), QStringLiteral("Não"));
    d->IncluirPadrao();
    EXPECT_EQ(d->DtSet()->RecordCount(), 7);
    // EAbort is the exception that ends an operation without showing a message, and the row count
    // below confirms that nothing was added.
    EXPECT_THROW(d->Incluir(), EAbort);
    EXPECT_EQ(d->DtSet()->RecordCount(), 7) << "a oitava linha é recusada em silêncio";
    ASSERT_EQ(Gravar(), QStringLiteral("<sem erro>"));
    // The test never gives a CODIGO, so a value above zero must have been assigned by the class.
    EXPECT_GT(Valor(QStringLiteral("select CODIGO from REPN_HORARIO")).AsInteger(), 0);
    // The days are never saved on their own. The join finds all seven only if saving h wrote them
    // too and linked them to its ID.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from REPN_HORARIO_DIAS D join REPN_HORARIO H on H.ID = D.FK_HORARIO"))
                  .AsInteger(),
              7);
    d->DtSet()->First();
    EXPECT_EQ(d->Campo(QStringLiteral("DIA_SEMANA"))->DisplayText(), QStringLiteral("Domingo"));
}

TEST_F(Horario, NomeVazioEDuasOpcoesDeIntervaloRecusados)
{
    h->Incluir();
    // The refused record stays in insert, so the steps below go on with the same one.
    EXPECT_EQ(Gravar(), QStringLiteral("Nome não pode estar em branco"));
    H("DESCRICAO")->SetAsString(QStringLiteral("X"));
    H("INTERVALO_FLUTUANTE")->SetText(QStringLiteral("Sim"));
    H("TOLERANCIA_HORA_ALMOCO")->SetText(QStringLiteral("Sim"));
    EXPECT_EQ(Gravar(), QStringLiteral("As opções \"Tolerância no Intervalo\", e \"Intervalo Flutuante\" não podem ser "
                                       "habilitadas ao mesmo tempo !"));
    // Compensation by totals drops the per-punch tolerance and tolerates the break.
    H("INTERVALO_FLUTUANTE")->SetText(QStringLiteral("Sim"));
    // Both options are first set to the opposite of what is expected, so that the values found
    // after the compensation is chosen can only come from that choice.
    H("TOLERANCIA_HORA_ALMOCO")->SetText(QStringLiteral("Não"));
    H("COMPENSACAO_AUTOMATICA")->SetText(QStringLiteral("Sim, calcular pelos totais"));
    EXPECT_EQ(H("LIMITE_TOLERANCIA_BATIDA")->AsInteger(), 0);
    EXPECT_EQ(H("INTERVALO_FLUTUANTE")->AsString(), QStringLiteral("N"));
    EXPECT_EQ(H("TOLERANCIA_HORA_ALMOCO")->AsString(), QStringLiteral("S"));
    EXPECT_EQ(Gravar(), QStringLiteral("<sem erro>"));
}

TEST_F(Horario, CargaHorariaComSaidaNoDiaSeguinte)
{
    Novo();
    d->IncluirPadrao();
    d->DtSet()->First();
    d->Editar();
    d->Campo(QStringLiteral("ENTRADA1"))->SetText(QStringLiteral("08:00"));
    d->Campo(QStringLiteral("SAIDA1"))->SetText(QStringLiteral("12:00"));
    EXPECT_DOUBLE_EQ(Horas(d), 4) << "os pares vazios contam zero";
    // The exit is still 12:00 at this moment, so the row is already out of order before the new
    // exit is typed.
    d->Campo(QStringLiteral("ENTRADA1"))->SetText(QStringLiteral("22:00"));
    d->Campo(QStringLiteral("SAIDA1"))->SetText(QStringLiteral("06:00"));
    // Out of order and not offered (the weekly rows take inserts): an error, no hours.
    EXPECT_TRUE(d->Campo(QStringLiteral("ERRO"))->AsBoolean());
    EXPECT_DOUBLE_EQ(Horas(d), 0);
    EXPECT_TRUE(Perguntas.isEmpty());
    // The exit moves one day on, so the hours run from 22:00 to 30:00 and give 8. The display
    // still shows 06:00 because the day is not part of it.
    d->AdicionarData(d->Campo(QStringLiteral("SAIDA1")));
    EXPECT_FALSE(d->Campo(QStringLiteral("ERRO"))->AsBoolean());
    EXPECT_DOUBLE_EQ(Horas(d), 8);
    EXPECT_EQ(d->Campo(QStringLiteral("SAIDA1"))->DisplayText(), QStringLiteral("06:00"));
    // The first entry fixes the day of the row, so it cannot itself belong to the next one.
    EXPECT_EQ(Mensagem([&] { d->setDiaSeguinte(QStringLiteral("ENTRADA1")); }),
              QStringLiteral("Não é possível marcar essa batida como sendo do próximo dia"));
    EXPECT_EQ(Mensagem([&] { d->Campo(QStringLiteral("ENTRADA2"))->SetText(QStringLiteral("25:99")); }),
              QStringLiteral("Digite a Hora corretamente, ex: 12:32"));
}

TEST_F(Horario, GradeOfereceODiaSeguinteLimpaFeriadoEFiltraPorAnoEMes)
{
    Executar(QStringLiteral("insert into REPN_HORARIO (ID, CODIGO, DESCRICAO, STATUS, TIPO_HORARIO) values (7, 1, 'TURNO', 0, 1)"));
    // Inserted out of date order on purpose: the first row loaded must be the one of 2024. The
    // dates also give two rows in 2025 and two in March for the filters below.
    const char *kDias[] = {"2025-03-03", "2025-04-01", "2024-03-05"};
    int lId = 1;
    for (const char *dia : kDias)
        Executar(QStringLiteral("insert into REPN_HORARIO_GRADE (ID, FK_HORARIO, DIA, TIPO, ENTRADA1, SAIDA1) values "
                                "(%1, 7, '%2', 0, '1899-12-30 08:00', '1899-12-30 12:00')")
                     .arg(lId++)
                     .arg(QLatin1String(dia)));
    // Loads the schedule along with its child rows; g is read right after without a load of its
    // own.
    h->LoadFromDBChildrens({Variant(7)});
    ASSERT_EQ(g->DtSet()->RecordCount(), 3);
    g->DtSet()->First();
    EXPECT_EQ(g->Campo(QStringLiteral("DIA_SEMANA"))->DisplayText(), QStringLiteral("Terça")) << "05/03/2024";
    EXPECT_DOUBLE_EQ(Horas(g), 4);
    EXPECT_THROW(g->Incluir(), EAbort) << "os dias da grade só se editam";
    g->Editar();
    // 22:00 after 12:00's exit: offered the next day, refused: an error, no hours.
    Resposta = false;
    g->Campo(QStringLiteral("ENTRADA1"))->SetText(QStringLiteral("22:00"));
    EXPECT_TRUE(g->Campo(QStringLiteral("ERRO"))->AsBoolean());
    EXPECT_DOUBLE_EQ(Horas(g), 0);
    Resposta = true;
    // This time the answer is yes, so 06:00 goes to the next day and the count is 30 - 22 = 8
    // hours, which also clears the earlier error.
    g->Campo(QStringLiteral("SAIDA1"))->SetText(QStringLiteral("06:00"));
    const QString lPergunta = QStringLiteral("Horário inválido!\rDeseja altera-lo para o dia seguinte?");
    // Exactly two questions, one for each time typed out of order. The list would also show one
    // asked too often.
    EXPECT_EQ(Perguntas, (QStringList{lPergunta, lPergunta}));
    EXPECT_DOUBLE_EQ(Horas(g), 8);
    g->Campo(QStringLiteral("TIPO"))->SetText(QStringLiteral("Feriado"));
    // A holiday has no punches, so choosing it sets the times already typed back to zero.
    EXPECT_DOUBLE_EQ(g->Campo(QStringLiteral("SAIDA1"))->AsDateTime(), 0);
    // The row is still being edited and is posted before the filters change which rows are
    // visible.
    g->DtSet()->Post();
    g->Filtrar(2025, 0);
    EXPECT_EQ(g->DtSet()->RecordCount(), 2);
    // Year and month filter independently and 0 means no restriction: month 3 alone finds
    // 2025-03-03 and 2024-03-05, and 2025 with month 4 leaves one row.
    g->Filtrar(0, 3);
    EXPECT_EQ(g->DtSet()->RecordCount(), 2);
    g->Filtrar(0, 0);
    EXPECT_EQ(g->DtSet()->RecordCount(), 3);
    g->Filtrar(2025, 4);
    EXPECT_EQ(g->DtSet()->RecordCount(), 1);
    g->LimpaFiltrar();
    EXPECT_EQ(g->DtSet()->RecordCount(), 3);
}

TEST_F(Horario, HorarioEmUsoNaoSeExclui)
{
    Executar(QStringLiteral("insert into REPN_HORARIO (ID, CODIGO, DESCRICAO, STATUS) values (8, 2, 'USADO', 0)"));
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS, CHK_FUNCIONARIO) values (60, 'ZE', 1, 'S')"));
    // This employee points to schedule 8, and that reference is what must block the deletion.
    Executar(QStringLiteral("insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, FK_REPN_HORARIO, DATA_ADMISSAO) "
                            "values (60, 60, 8, '2024-01-01')"));
    h->LoadFromDBChildrens({Variant(8)});
    EXPECT_EQ(Mensagem([&] {
                  // Deletion and sending are wrapped together, so the refusal is caught whichever
                  // of the two raises it. The count afterwards shows that the row is still stored.
                  h->Excluir();
                  h->SendToDB();
              }),
              QStringLiteral("Não é possível excluir a Grade Horária, pois há funcionários cadastrados que a utilizam!"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from REPN_HORARIO where ID = 8")).AsInteger(), 1);
}

}  // namespace
