/*
 * Checks the links between an employee and the time clocks he is enrolled in, and the rule that
 * two employees must not share a registration on a clock used by several companies. The fixture
 * stores two clocks and two employees whose registrations differ as text but are the same number,
 * then loads employee 91 with his links. The tests add a link, change one or change the
 * registration itself, and compare the message and the stored rows.
 */
#include <gtest/gtest.h>

#include <functional>

#include "BasePessoas.h"
#include "pessoas/funcionarios/TCad_Funcionario.h"
#include "pessoas/funcionarios/TCad_FuncionarioREP.h"

namespace {

// Clock 1 serves several companies, clock 2 one; employee 90 (registration 015)
// is enrolled in both; employee 91 is ours, enrolled in clock 2.
class FuncionarioREP : public BasePessoas {
public:
    void SetUp() override
    {
        BasePessoas::SetUp();
        if (HasFatalFailure())
            return;
        // Rows that others refer to come first. The registrations '015' and '15' are meant to
        // clash, which they do as numbers but not as text.
        for (const char *s :
             {"insert into REPN (ID, DESCRICAO, FUNC_MULTI_EMPRESA) values (1, 'PORTARIA', 'S')",
              "insert into REPN (ID, DESCRICAO, FUNC_MULTI_EMPRESA) values (2, 'FABRICA', 'N')",
              "insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS, CHK_FUNCIONARIO, FK_EMPRESA, FISICA_JURIDICA) values (90, 'OUTRO', 1, 'S', 1, 'F')",
              "insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS, CHK_FUNCIONARIO, FK_EMPRESA, FISICA_JURIDICA) values (91, 'NOSSO', 1, 'S', 1, 'F')",
              "insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, MATRICULA, DATA_ADMISSAO) values (90, 90, '015', '2020-01-01')",
              "insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, MATRICULA, DATA_ADMISSAO) values (91, 91, '15', '2020-01-01')",
              "insert into REPN_USUARIO (ID, FK_FUNCIONARIO, FK_RELOGIO, OPERACAO) values (1, 90, 1, 0)",
              "insert into REPN_USUARIO (ID, FK_FUNCIONARIO, FK_RELOGIO, OPERACAO) values (2, 90, 2, 0)",
              "insert into REPN_USUARIO (ID, FK_FUNCIONARIO, FK_RELOGIO, OPERACAO) values (3, 91, 2, 0)",
              "alter sequence GEN_REPN_USUARIO restart with 100"})
            Executar(QString::fromUtf8(s));
        f.reset(TBase::Create<TCad_Funcionario>(nullptr, FBase.get()));
        // The child is attached before the load so that LoadFromDBChildrens() fills it along with
        // the employee.
        r = TBase::Create<TCad_FuncionarioREP>(f.get());
        f->LoadFromDBChildrens({Variant(91)});
    }
    void TearDown() override
    {
        f.reset();
        BasePessoas::TearDown();
    }
    QString Gravar()
    {
        // A refusal in the post or in the write comes back as text; an accepted save returns "<sem
        // erro>".
        return Mensagem([this] {
            f->Gravar();
            f->SendToDB();
        });
    }
    std::unique_ptr<TCad_Funcionario> f;
    TCad_FuncionarioREP *r = nullptr;
};

struct CasoREP {
    const char *nome;
    int relogio;        // 0: none
    // A Variant because null and 0 mean different things: 0 skips the comparison, null falls back
    // on the employee's own registration.
    Variant matricula;  // MatriculaVerificar
    const char *mensagem;
};

void PrintTo(const CasoREP &c, std::ostream *os)
{
    *os << c.nome;
}

// On clock 1 the number 15 meets employee 90's '015' and is refused. Clock 2 is refused even with
// the comparison skipped, because employee 91 is already enrolled there.
const CasoREP kCasos[] = {
    {"sem_relogio", 0, Variant(0), "Informe o Relógio Ponto!"},
    {"matricula_0_nao_verifica", 1, Variant(0), "<sem erro>"},
    {"matricula_15_no_relogio_multiempresa", 1, Variant(15),
     "Não é possivel cadastrar este ponto neste funcionário pois já existe\r\n"
     "outro funcionário vinculado com a mesma matricula neste ponto!"},
    // Null takes the employee's own registration, 15.
    {"matricula_do_funcionario", 1, Variant::Null(),
     "Não é possivel cadastrar este ponto neste funcionário pois já existe\r\n"
     "outro funcionário vinculado com a mesma matricula neste ponto!"},
    {"mesmo_relogio_duas_vezes", 2, Variant(0), "Esse funcionário já está ligado com esse REP!"},
};

class LigarREP : public FuncionarioREP, public testing::WithParamInterface<CasoREP> {};

TEST_P(LigarREP, RecusaComAMensagem)
{
    f->Editar();
    r->Incluir();
    // The screen's row names the employee, whose registration the lookup brings.
    r->Campo(QStringLiteral("FK_FUNCIONARIO"))->SetAsInteger(91);
    // With 0 the field stays empty, which is what the first case needs.
    if (GetParam().relogio)
        r->Campo(QStringLiteral("FK_RELOGIO"))->SetAsInteger(GetParam().relogio);
    r->SetMatriculaVerificar(GetParam().matricula);
    // A new link starts with this operation without the test setting it.
    EXPECT_EQ(r->Campo(QStringLiteral("OPERACAO"))->DisplayText(), QStringLiteral("Inclusão"));
    const QString lMensagem = Gravar();
    EXPECT_EQ(lMensagem, QString::fromUtf8(GetParam().mensagem));
    // Employee 91 begins with one link, so an accepted save leaves 2 and a refused one still 1.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from REPN_USUARIO where FK_FUNCIONARIO = 91")).AsInteger(),
              lMensagem == QLatin1String("<sem erro>") ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(FuncionarioREP, LigarREP, testing::ValuesIn(kCasos),
                         [](const auto &i) { return std::string(i.param.nome); });

TEST_F(FuncionarioREP, OperacaoDoVinculoExistenteSeAltera)
{
    ASSERT_EQ(r->DtSet()->RecordCount(), 1);
    EXPECT_EQ(r->Campo(QStringLiteral("LKP_RELOGIO"))->AsString(), QStringLiteral("FABRICA"));
    f->Editar();
    r->Editar();
    // The text is stored as code 2 on the existing link, whose id stays 3.
    r->Campo(QStringLiteral("OPERACAO"))->SetText(QStringLiteral("Não Enviar"));
    ASSERT_EQ(Gravar(), QStringLiteral("<sem erro>"));
    EXPECT_EQ(Valor(QStringLiteral("select OPERACAO from REPN_USUARIO where ID = 3")).AsInteger(), 2);
}

// An employee already on a clock shared by several companies cannot take a registration another one has there.
TEST_F(FuncionarioREP, MatriculaDeOutroNoRelogioMultiempresaRecusada)
{
    // Puts employee 91 on clock 1, where employee 90 is enrolled too.
    Executar(QStringLiteral("update REPN_USUARIO set FK_RELOGIO = 1 where ID = 3"));
    // The other employee is of another company: only the shared clock ties them.
    Executar(QStringLiteral("update CADASTRO set FK_EMPRESA = 1 where ID = 91"));
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS, CHK_EMPRESA) values (2, 'FILIAL', 1, 'S')"));
    Executar(QStringLiteral("update CADASTRO set FK_EMPRESA = 2 where ID = 90"));
    // A new entity is needed: the fixture's was loaded before these updates and has no employment
    // child. As in SetUp(), the child is created before the load.
    std::unique_ptr<TCad_Funcionario> g(TBase::Create<TCad_Funcionario>(nullptr, FBase.get()));
    auto *lEmprego = TBase::Create<TCad_CadastroFuncionario>(g.get());
    g->LoadFromDBChildrens({Variant(91)});
    g->Editar();
    lEmprego->Editar();
    // '0015' differs as text from the '015' of employee 90, but both are 15 as numbers, so the
    // save must refuse it.
    lEmprego->Campo(QStringLiteral("MATRICULA"))->SetAsString(QStringLiteral("0015"));
    EXPECT_EQ(Mensagem([&] {
                  g->Gravar();
                  g->SendToDB();
              }),
              QStringLiteral("Não é possivel cadastrar esta matricula pois já existe um outro funcionário\r\n"
                             "vinculado a um ponto deste funcionário com a mesma matricula!"));
}

}  // namespace
