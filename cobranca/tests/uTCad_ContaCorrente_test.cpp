#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <algorithm>

#include "BaseCobranca.h"
#include "TAbsSchema.h"
#include "TField.h"
#include "cobranca/uTCad_ContaCorrente.h"
#include "cobranca/uTCad_ContaCorrenteBoleto.h"

namespace {

QString S(const char *p)
{
    return QString::fromUtf8(p);
}

void Definir(TCad_ContaCorrente *c, const char *pCampo, const char *pValor)
{
    TField *f = c->Campo(S(pCampo));
    if (!pValor)
        f->Clear();
    else
        f->SetAsString(S(pValor));
}

// An Itaú account of company 21 that saves; each case changes what it names.
struct Caso {
    const char *Nome;
    std::vector<std::pair<const char *, const char *>> Campos;
    const char *Erro;  // "" when it saves
};

void PrintTo(const Caso &c, std::ostream *os)
{
    *os << c.Nome;
}

const Caso kCasos[] = {
    {"completa", {}, ""},
    {"sem_descricao", {{"DESCRICAO", "  "}}, "Preencha a descrição!"},
    {"sem_banco", {{"FK_BANCO", nullptr}}, "Selecione o banco da conta corrente!"},
    {"banco_fora_da_lista", {{"FK_BANCO", "9998"}}, "Banco 9998 não cadastrado!"},
    {"sem_agencia", {{"AGENCIA", ""}}, "Preencha a agência!"},
    {"agencia_com_letra", {{"AGENCIA", "12A4"}}, "A agência deve ter somente números!"},
    {"sem_conta", {{"NUMERO", nullptr}}, "Preencha o número da conta!"},
    {"conta_com_traco", {{"NUMERO", "123-4"}}, "O número da conta deve ter somente números!"},
    {"digito_da_conta_invalido", {{"DIGITO_NUMERO", "7Y"}}, "O dígito da conta deve ser um ou dois números, ou X!"},
    {"digito_da_agencia_invalido", {{"DIGITO_AGENCIA", "-"}},
     "O dígito da agência deve ser um ou dois números, ou X!"},
    {"digitos_x_e_sem_digito_da_agencia", {{"DIGITO_NUMERO", "x"}, {"DIGITO_AGENCIA", ""}}, ""},
    {"sem_empresa", {{"FK_EMPRESA", nullptr}}, "Selecione a empresa da conta corrente!"},
    {"empresa_que_nao_e_empresa", {{"FK_EMPRESA", "9999"}}, "Empresa 9999 não cadastrada!"},
    {"multa_negativa", {{"MULTA_PERCENTUAL", "-1"}}, "O percentual de multa deve estar entre 0 e 100!"},
    {"juros_acima_de_100", {{"JUROS_PERCENTUAL", "101"}}, "O percentual de juros deve estar entre 0 e 100!"},
    {"caixa_sem_banco_nem_agencia", {{"TIPO_CONTA", "1"}, {"FK_BANCO", nullptr}, {"AGENCIA", nullptr}, {"NUMERO", nullptr}},
     ""},
};

// The fixture's accounts were written by hand, past the generator, as in a database
// upgraded to the account screen: its script moves the generator past them. The
// operator works in company 21.
class ContaCorrente : public BaseCobranca {
protected:
    void SetUp() override
    {
        BaseCobranca::SetUp();
        if (HasFatalFailure())
            return;
        const auto &l = TAbsSchema::Scripts();
        const auto s = std::find_if(l.begin(), l.end(), [](const auto &c) { return c.Versao == 180; });
        ASSERT_NE(s, l.end());
        for (const QString &c : TAbsSchema::DividirComandos(s->Texto))
            Executar(c);
        DadosGerais->SetEmpresaID(21);
    }
    void TearDown() override
    {
        DadosGerais->SetEmpresaID(0);
        BaseCobranca::TearDown();
    }
    std::unique_ptr<TCad_ContaCorrente> Nova()
    {
        std::unique_ptr<TCad_ContaCorrente> c(TBase::Create<TCad_ContaCorrente>(nullptr));
        c->Incluir();
        Definir(c.get(), "DESCRICAO", "ITAU AGENCIA 1234");
        c->Campo(S("FK_BANCO"))->SetAsInteger(341);
        Definir(c.get(), "AGENCIA", "1234");
        Definir(c.get(), "NUMERO", "56789");
        Definir(c.get(), "DIGITO_NUMERO", "0");
        c->Campo(S("JUROS_PERCENTUAL"))->SetAsFloat(0.033);
        c->Campo(S("MULTA_PERCENTUAL"))->SetAsFloat(2);
        return c;
    }
};

class ChecagemConta : public ContaCorrente, public testing::WithParamInterface<Caso> {};

TEST_P(ChecagemConta, GravaOuRecusaSemEscrever)
{
    const int lAntes = Inteiro(S("select count(*) from CONTA_CORRENTE"));
    auto c = Nova();
    for (const auto &[lCampo, lValor] : GetParam().Campos)
        Definir(c.get(), lCampo, lValor);
    const QString lErro = ErroDe([&] {
        c->Gravar();
        c->SendToDB();
    });
    EXPECT_EQ(lErro, S(GetParam().Erro));
    EXPECT_EQ(Inteiro(S("select count(*) from CONTA_CORRENTE")), lAntes + (lErro.isEmpty() ? 1 : 0));
    if (!lErro.isEmpty())
        EXPECT_EQ(int(c->DtSet()->State()), int(dsInsert));
}

INSTANTIATE_TEST_SUITE_P(Casos, ChecagemConta, testing::ValuesIn(kCasos),
                         [](const testing::TestParamInfo<Caso> &i) { return std::string(i.param.Nome); });

TEST_F(ContaCorrente, NovaEUmaContaBancariaDaEmpresaQueUmaConfiguracaoDeBoletoEscolhe)
{
    auto c = Nova();
    EXPECT_EQ(c->Campo(S("TIPO_CONTA"))->AsInteger(), 0);
    EXPECT_EQ(c->Campo(S("TIPO_CONTA"))->Text(), S("Banco"));
    EXPECT_EQ(c->Campo(S("STATUS"))->Text(), S("Ativo"));
    EXPECT_EQ(c->Campo(S("FK_EMPRESA"))->AsInteger(), 21);
    EXPECT_EQ(c->Campo(S("LKP_BANCO"))->AsString(), S("BANCO 341"));
    EXPECT_EQ(c->Campo(S("ULTIMO_NOSSO_NUMERO"))->AsInteger(), 0);
    Definir(c.get(), "DIGITO_AGENCIA", "x");
    c->Gravar();
    c->SendToDB();
    const qint32 lId = c->Campo(S("ID"))->AsInteger();
    EXPECT_EQ(Texto(S("select DIGITO_AGENCIA from CONTA_CORRENTE where ID = %1").arg(lId)), S("X"));
    EXPECT_EQ(Texto(S("select cast(JUROS_PERCENTUAL as varchar(20)) from CONTA_CORRENTE where ID = %1").arg(lId)),
              S("0.0330"));

    // The boleto configuration takes the new account: its bank, company and charges.
    std::unique_ptr<TCad_ContaCorrenteBoleto> b(TBase::Create<TCad_ContaCorrenteBoleto>(nullptr));
    b->Incluir();
    b->Campo(S("FK_CONTA_CORRENTE"))->SetAsInteger(lId);
    EXPECT_EQ(b->Campo(S("LKP_CONTA_CORRENTE"))->AsString(), S("ITAU AGENCIA 1234"));
    EXPECT_EQ(b->Campo(S("LKP_BANCO"))->AsString(), S("BANCO 341"));
    EXPECT_DOUBLE_EQ(b->Campo(S("JUROS_PERCENTUAL"))->AsFloat(), 0.033);
    b->Campo(S("DESCRICAO"))->SetAsString(S("ITAU"));
    b->Campo(S("CODIGO_CEDENTE"))->SetAsString(S("123"));
    b->Campo(S("CARTEIRA"))->SetAsString(S("109"));
    EXPECT_EQ(ErroDe([&] {
                  b->Gravar();
                  b->SendToDB();
              }),
              QString());
}

TEST_F(ContaCorrente, TextoForaDaListaRecusadoEOCampoGuardaOValor)
{
    auto c = Nova();
    c->Campo(S("TIPO_CONTA"))->SetText(S("Cheque"));
    EXPECT_EQ(c->Campo(S("TIPO_CONTA"))->AsInteger(), 2);
    EXPECT_FALSE(ErroDe([&] { c->Campo(S("TIPO_CONTA"))->SetText(S("Poupança")); }).isEmpty());
    EXPECT_EQ(c->Campo(S("TIPO_CONTA"))->AsInteger(), 2);
}

TEST_F(ContaCorrente, ContaEmUsoNaoEExcluidaALivreE)
{
    auto c = Nova();
    c->Gravar();
    c->SendToDB();
    const Variant lLivre = c->Campo(S("ID"))->AsVariant();
    // Account 341 has a boleto configuration.
    Executar(S("insert into CONTA_CORRENTE_BOLETO (ID, DESCRICAO, FK_CONTA_CORRENTE) values (90, 'ITAU', 341)"));
    std::unique_ptr<TCad_ContaCorrente> u(TBase::Create<TCad_ContaCorrente>(nullptr));
    u->LoadFromDB({Variant(341)});
    EXPECT_EQ(ErroDe([&] {
                  u->Excluir();
                  u->SendToDB();
              }),
              S("Não é possível excluir a conta corrente: ela está em uso em configurações de boleto!"));
    EXPECT_EQ(Inteiro(S("select count(*) from CONTA_CORRENTE where ID = 341")), 1);
    std::unique_ptr<TCad_ContaCorrente> l(TBase::Create<TCad_ContaCorrente>(nullptr));
    l->LoadFromDB({lLivre});
    l->Excluir();
    l->SendToDB();
    EXPECT_EQ(Inteiro(S("select count(*) from CONTA_CORRENTE where ID = %1").arg(lLivre.AsInteger())), 0);
}

}  // namespace
