/*
 * Checks what an employee record accepts and what it stores, using a master object f and a second
 * object e created from it. A test normally fills both with Valido, spoils or changes something,
 * and calls Gravar, which turns the outcome into text: a refusal message or "<sem erro>". The
 * tables are then read back with SQL, so the checks do not depend on what the objects still hold
 * in memory. Rows that must already be there are inserted by SQL before the step that looks for
 * them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "BasePessoas.h"
#include "DateUtils.h"
#include "pessoas/TCad_CadastroEndereco.h"
#include "pessoas/funcionarios/TCad_Funcionario.h"

namespace {

// The members are public and Executar is exposed again because the lambdas in kCasos act on the
// fixture from outside the class.
class Funcionario : public BasePessoas {
public:
    using BasePessoas::Executar;

    void SetUp() override
    {
        BasePessoas::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the lines below would go on with a half-prepared fixture.
        if (HasFatalFailure())
            return;
        // Rows inserted by hand use IDs below 100. Starting the generator at 100 keeps saved
        // employees from colliding with them and lets a query find them with FK_CADASTRO >= 100.
        Executar(QStringLiteral("alter sequence GEN_CADASTRO_ID restart with 100"));
        f.reset(TBase::Create<TCad_Funcionario>(nullptr, FBase.get()));
        // e is built from f, so f has to exist first. It is a plain pointer that the fixture never
        // deletes, and it must not be used once f is reset.
        e = TBase::Create<TCad_CadastroFuncionario>(f.get());
    }
    void TearDown() override
    {
        // f was created on FBase, so it is released before the base class takes down its own
        // state.
        f.reset();
        BasePessoas::TearDown();
    }
    TField *F(const char *n) { return f->Campo(QLatin1String(n)); }
    TField *E(const char *n) { return e->Campo(QLatin1String(n)); }
    // An employee of company 1 with CPF and admission date.
    void Valido()
    {
        // The master enters insert before its fields are set, and e gets an insert of its own
        // further down, because the two objects hold separate rows.
        f->Incluir();
        F("FK_EMPRESA")->SetAsInteger(1);
        F("RAZAO_SOCIAL")->SetAsString(QStringLiteral("ANA LIMA"));
        F("CNPJ_CPF")->SetAsString(QStringLiteral("390.533.447-05"));
        e->Incluir();
        E("DATA_ADMISSAO")->SetText(QStringLiteral("02/01/2024"));
    }
    QString Gravar()
    {
        // Both steps share one Mensagem call, so a refusal from either comes back the same way,
        // and an exception in the first keeps the second from running.
        return Mensagem([this] {
            f->Gravar();
            f->SendToDB();
        });
    }
    // Another employee of company 1 holding registration 7 and a PIS.
    void OutroComMatricula7()
    {
        // Plain SQL bypasses the checks of the employee class, so the rival row can be stored
        // exactly as the cases need it, with its PIS masked.
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS, CHK_FUNCIONARIO, FK_EMPRESA) "
                                "values (40, 'OUTRO', 1, 'S', 1)"));
        Executar(QStringLiteral("insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, MATRICULA, PIS, DATA_ADMISSAO) "
                                "values (40, 40, '7', '0120.12453.88/2', '2020-01-01')"));
    }

    std::unique_ptr<TCad_Funcionario> f;
    TCad_CadastroFuncionario *e = nullptr;
};

// One variation on the valid record: mudar runs after Valido and before Gravar, and mensagem is
// the exact text Gravar must then return.
struct CasoFuncionario {
    const char *nome;
    std::function<void(Funcionario &)> mudar;
    const char *mensagem;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const CasoFuncionario &c, std::ostream *os)
{
    *os << c.nome;
}

// Each case departs from a record that saves, so a refusal can be put down to the one change made.
// The first case changes nothing and proves that starting point.
const CasoFuncionario kCasos[] = {
    {"valido", [](Funcionario &) {}, "<sem erro>"},
    {"sem_nome", [](Funcionario &t) { t.F("RAZAO_SOCIAL")->Clear(); }, "É Necessario que se informe o Nome"},
    {"sem_admissao", [](Funcionario &t) { t.E("DATA_ADMISSAO")->SetText(QStringLiteral("  /  /    ")); },
     "Informe a data de admissão!"},
    {"ponto_mobile_3_sem_codigo", [](Funcionario &t) { t.E("UTILIZA_PONTO_MOBILE")->SetAsInteger(3); }, "<sem erro>"},
    {"ponto_mobile_1_sem_codigo", [](Funcionario &t) { t.E("UTILIZA_PONTO_MOBILE")->SetAsInteger(1); },
     "Informe um código de  batida mobile!"},
    {"ponto_mobile_1_codigo_de_tres",
     [](Funcionario &t) {
         // Mode 1 demands a code while mode 3 does not. With "123" filled in, the check for a
         // missing code is passed and the one for four digits is reached.
         t.E("UTILIZA_PONTO_MOBILE")->SetAsInteger(1);
         t.E("MOBILE_CODIGO_BATIDA")->SetAsString(QStringLiteral("123"));
     },
     "Código de batida mobile deve ter 4 digitos!"},
    {"ponto_mobile_5", [](Funcionario &t) { t.E("UTILIZA_PONTO_MOBILE")->SetAsInteger(5); },
     "TUtilizaPontoMobile não implementado!"},
    // Registrations compare as numbers: 007 is 7.
    {"matricula_007_colide_com_7",
     [](Funcionario &t) {
         t.OutroComMatricula7();
         t.E("MATRICULA")->SetAsString(QStringLiteral("007"));
     },
     "Matricula ja cadastrada para a Empresa!"},
    {"matricula_8_nao_colide",
     [](Funcionario &t) {
         // Counterpart of the case above: the rival is the same and only the number differs, so
         // its mere presence in company 1 is not what causes a refusal.
         t.OutroComMatricula7();
         t.E("MATRICULA")->SetAsString(QStringLiteral("8"));
     },
     "<sem erro>"},
    {"pis_repetido",
     [](Funcionario &t) {
         t.OutroComMatricula7();
         // The stored 0120.12453.88/2 has the digits 012012453882, so it matches only if the mask
         // and the leading zero are ignored. The next case ends in 4 instead of 2: the weighted
         // sum of the first ten digits is 130, 130 mod 11 is 9, and 11 - 9 gives 2 as the check
         // digit.
         t.E("PIS")->SetAsString(QStringLiteral("12012453882"));
     },
     "PIS já cadastrado!"},
    {"pis_invalido", [](Funcionario &t) { t.E("PIS")->SetAsString(QStringLiteral("12012453884")); }, "PIS Inválido"},
    {"pis_so_mascara_fica_nulo", [](Funcionario &t) { t.E("PIS")->SetAsString(QStringLiteral("    .     .  / ")); },
     "<sem erro>"},
    // Without a company the employee cannot use the time clock.
    {"sem_empresa_com_horario",
     [](Funcionario &t) {
         // The schedule is inserted first so that the employee refers to an existing row. The
         // following case clears the company without giving a schedule, and that one saves.
         t.Executar(QStringLiteral("insert into REPN_HORARIO (ID, CODIGO, DESCRICAO, STATUS) values (5, 1, 'COMERCIAL', 0)"));
         t.F("FK_EMPRESA")->Clear();
         t.E("FK_REPN_HORARIO")->SetAsInteger(5);
     },
     "Por favor, selecione a Empresa!"},
    {"sem_empresa_sem_ponto", [](Funcionario &t) { t.F("FK_EMPRESA")->Clear(); }, "<sem erro>"},
    {"desconto_flex_100", [](Funcionario &t) { t.F("DESCONTO_FLEX_MAXIMO")->SetAsFloat(100); }, "<sem erro>"},
    {"desconto_flex_acima_de_100", [](Funcionario &t) { t.F("DESCONTO_FLEX_MAXIMO")->SetAsFloat(100.01); },
     "O desconto flex não pode ser maior do que 100%"},
    {"desconto_flex_negativo", [](Funcionario &t) { t.F("DESCONTO_FLEX_MAXIMO")->SetAsFloat(-0.01); },
     "O desconto flex não pode ser menor do que 0"},
};

class GravarFuncionario : public Funcionario, public testing::WithParamInterface<CasoFuncionario> {};

TEST_P(GravarFuncionario, RecusaComAMensagemENadaGrava)
{
    Valido();
    GetParam().mudar(*this);
    const QString lMensagem = Gravar();
    EXPECT_EQ(lMensagem, QString::fromUtf8(GetParam().mensagem));
    const bool lGravou = lMensagem == QLatin1String("<sem erro>");
    // Valido never sets FANTASIA, CHK_FUNCIONARIO or FISICA_JURIDICA, so a count of 1 also proves
    // that the class filled them in. The join requires the rows of both tables, and the rival does
    // not count because its name is OUTRO.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from CADASTRO C join CADASTRO_FUNCIONARIO F on F.FK_CADASTRO = C.ID "
                                   "where C.RAZAO_SOCIAL = 'ANA LIMA' and C.FANTASIA = 'ANA LIMA' and "
                                   "C.CHK_FUNCIONARIO = 'S' and C.FISICA_JURIDICA = 'F'"))
                  .AsInteger(),
              lGravou ? 1 : 0);
    if (!lGravou)
        EXPECT_NE(f->DtSet()->State(), dsBrowse) << "o que foi digitado fica em edição";
}

// The case name becomes part of the test name, where GoogleTest accepts only letters, digits and
// underscores and wants no duplicates.
INSTANTIATE_TEST_SUITE_P(Funcionario, GravarFuncionario, testing::ValuesIn(kCasos),
                         [](const auto &i) { return std::string(i.param.nome); });

TEST_F(Funcionario, PisDeSoMascaraGravaNuloEPisComCpfGuardaOCpf)
{
    Valido();
    // Only the blanks and separators of the mask, with no digit. It must reach the table as null
    // and not as this text.
    E("PIS")->SetAsString(QStringLiteral("    .     .  / "));
    ASSERT_EQ(Gravar(), QStringLiteral("<sem erro>"));
    EXPECT_TRUE(Valor(QStringLiteral("select PIS from CADASTRO_FUNCIONARIO where FK_CADASTRO >= 100")).IsNull());
    // Twelve digits: one, then the employee's CPF.
    f->Editar();
    e->Editar();
    E("PIS")->SetAsString(QStringLiteral("139053344705"));
    // The value carries a CPF and not a PIS number, so the PIS check is switched off before
    // saving.
    e->SetValidaPis(false);
    ASSERT_EQ(Gravar(), QStringLiteral("<sem erro>"));
    // Without its leading 1, 139053344705 leaves 39053344705, which is stored with the CPF mask as
    // 390.533.447-05.
    EXPECT_EQ(Valor(QStringLiteral("select PIS_CPF from CADASTRO_FUNCIONARIO where FK_CADASTRO >= 100")).AsString(),
              QStringLiteral("390.533.447-05"));
}

struct CasoNascimento {
    const char *nome;
    int ano;  // 0: tomorrow
    bool aceita;
};

void PrintTo(const CasoNascimento &c, std::ostream *os)
{
    *os << c.nome;
}

// The years stand for 31 December: that day in 1898 is refused and in 1899 accepted, so the lower
// limit falls between the two. Tomorrow is the first day past the upper one.
const CasoNascimento kNascimentos[] = {
    {"ano_1898", 1898, false},
    {"ano_1899", 1899, true},
    {"ano_1990", 1990, true},
    {"amanha", 0, false},
};

class NascimentoFuncionario : public Funcionario, public testing::WithParamInterface<CasoNascimento> {};

TEST_P(NascimentoFuncionario, RecusaAntesDe1899EDepoisDeHoje)
{
    Valido();
    // Adding 1 to a TDateTime moves it one day. Tomorrow is worked out at run time, so the case
    // does not age.
    const TDateTime lData = GetParam().ano ? EncodeDate(GetParam().ano, 12, 31) : Date() + 1;
    // The refusal comes from the assignment itself, so only that call is wrapped and nothing is
    // saved.
    EXPECT_EQ(Mensagem([&] { F("DATA_NASCIMENTO")->SetAsDateTime(lData); }),
              GetParam().aceita ? QStringLiteral("<sem erro>") : QStringLiteral("Data de nascimento inválida !"));
    f->Cancelar();
}

INSTANTIATE_TEST_SUITE_P(Funcionario, NascimentoFuncionario, testing::ValuesIn(kNascimentos),
                         [](const auto &i) { return std::string(i.param.nome); });

TEST_F(Funcionario, NovoEFisicoDaEmpresaComTextosDoPonto)
{
    Valido();
    EXPECT_EQ(F("CHK_FUNCIONARIO")->AsString(), QStringLiteral("S"));
    // The company name is already there before any save, taken from the FK_EMPRESA of 1 that
    // Valido set.
    EXPECT_EQ(F("LKP_EMPRESA")->AsString(), QStringLiteral("EMPRESA"));
    E("UTILIZA_PONTO_MOBILE")->SetText(QStringLiteral("Somente Ponto Mobile Empresa"));
    EXPECT_EQ(E("UTILIZA_PONTO_MOBILE")->AsInteger(), 2);
    // The same words map to different codes from field to field: "Não" is stored here as the
    // integer 1, while MODO_ADM stores letters, with "Sim" as S.
    E("PERMITE_REGISTRAR_BATIDA")->SetText(QStringLiteral("Não"));
    EXPECT_EQ(E("PERMITE_REGISTRAR_BATIDA")->AsInteger(), 1);
    EXPECT_EQ(E("PERMITE_REGISTRAR_BATIDA")->DisplayText(), QStringLiteral("Não"));
    E("MODO_ADM")->SetText(QStringLiteral("Sim"));
    EXPECT_EQ(E("MODO_ADM")->AsString(), QStringLiteral("S"));
    f->Cancelar();
}

// The clock's log: written when a period ran in the last six months and the clock's data changed.
// Sent to a clock means a clock row past its inclusion (OPERACAO 0 is still to include).
TEST_F(Funcionario, EnviadoAoRelogioPelaOperacao)
{
    Valido();
    ASSERT_EQ(Gravar(), QStringLiteral("<sem erro>"));
    const qint32 lId = F("ID")->AsInteger();
    Executar(QStringLiteral("insert into REPN (ID, DESCRICAO, FUNC_MULTI_EMPRESA) values (1, 'PORTARIA', 'S')"));
    EXPECT_FALSE(f->EnviadoAoRelogio()) << "no clock row";
    Executar(QStringLiteral("insert into REPN_USUARIO (ID, FK_FUNCIONARIO, FK_RELOGIO, OPERACAO) values (1, %1, 1, 0)")
                 .arg(lId));
    EXPECT_FALSE(f->EnviadoAoRelogio()) << "still to include";
    // f is not reloaded between the calls. Only the table changes, so EnviadoAoRelogio must read
    // it afresh each time.
    Executar(QStringLiteral("update REPN_USUARIO set OPERACAO = 1 where ID = 1"));
    EXPECT_TRUE(f->EnviadoAoRelogio());
}

TEST_F(Funcionario, LogDoPontoSoQuandoOPontoMudou)
{
    const auto Logs = [this] { return Valor(QStringLiteral("select count(*) from CADASTRO_LOG_PONTO")).AsInteger(); };
    Valido();
    ASSERT_EQ(Gravar(), QStringLiteral("<sem erro>"));
    EXPECT_EQ(Logs(), 0) << "sem apuração nos últimos seis meses";
    // Ten days ago falls within the six months. The period is added after the first save, so the
    // three saves show no period, then a period without a relevant change, then both conditions
    // met.
    Executar(QStringLiteral("insert into REPN_APURACAO (ID, FK_EMPRESA, DATA_INI) values (1, 1, current_date - 10)"));
    f->Editar();
    F("OBSERVACAO")->SetAsString(QStringLiteral("fora do ponto"));
    ASSERT_EQ(Gravar(), QStringLiteral("<sem erro>"));
    EXPECT_EQ(Logs(), 0) << "nada do ponto mudou";
    f->Editar();
    F("RAZAO_SOCIAL")->SetAsString(QStringLiteral("ANA LIMA SOUZA"));
    ASSERT_EQ(Gravar(), QStringLiteral("<sem erro>"));
    EXPECT_EQ(Logs(), 1);
    // The closing quote right after LIMA matters: the new name, ANA LIMA SOUZA, would not match,
    // so the log must hold the old value.
    EXPECT_TRUE(Valor(QStringLiteral("select OLD_VALOR from CADASTRO_LOG_PONTO where REGISTRO = 1 and TIPO = 1"))
                    .AsString()
                    .contains(QStringLiteral("\"RAZAO\": \"ANA LIMA\"")));
}

TEST_F(Funcionario, PesquisaSoDeFuncionariosDaEmpresaOuSemEmpresa)
{
    // Four rows sharing the prefix "F ": employees of company 1, of none and of company 2, and a
    // customer who is no employee.
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS, CHK_FUNCIONARIO, FK_EMPRESA) values "
                            "(41, 'F EMPRESA UM', 1, 'S', 1)"));
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS, CHK_FUNCIONARIO) values (42, 'F SEM EMPRESA', 1, 'S')"));
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS, CHK_FUNCIONARIO, FK_EMPRESA) values "
                            "(43, 'F OUTRA', 1, 'S', 2)"));
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS, CHK_CLIENTE) values (44, 'F CLIENTE', 1, 'S')"));
    std::unique_ptr<TCns_Funcionario> c(TBase::Create<TCns_Funcionario>(nullptr, FBase.get()));
    const auto Abrir = [&](qint32 pEmpresa, bool pTodos) {
        // Every filter is set again before each opening, so no result depends on the call before
        // it.
        c->FRazao = QStringLiteral("F ");
        c->FEmpresa = pEmpresa;
        c->FFiltro = pTodos;
        c->Abrir();
        const int n = c->DtSet()->RecordCount();
        c->Fechar();
        return n;
    };
    // Company 0 does not restrict, giving 41, 42 and 43. Company 1 keeps 41 and also 42, which has
    // no company. With FFiltro true the customer 44 comes in as well.
    EXPECT_EQ(Abrir(0, false), 3);
    EXPECT_EQ(Abrir(1, false), 2);
    EXPECT_EQ(Abrir(0, true), 4);
}

}  // namespace
