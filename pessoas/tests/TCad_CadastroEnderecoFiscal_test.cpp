/*
 * Tests an invoice's delivery address against two databases: the test's own, which holds invoice
 * addresses, cities and countries, and a second one with the CEP directory. Most tests start from
 * the valid row that Valido builds, change something and compare the fields or the message that
 * Gravar returns. The directory connection is shared by the whole process, so each test opens it
 * in SetUp and closes it in TearDown.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BasePessoas.h"
#include "DiretorioCEP.h"
#include "Exception.h"
#include "TBaseDadosCEP.h"
#include "pessoas/TCad_Cadastro.h"
#include "pessoas/TCad_CadastroEndereco.h"
#include "pessoas/TCad_CadastroEnderecoFiscal.h"
#include "pessoas/forms/RegistrarFormulariosPessoas.h"
#include "pessoas/forms/TfCns_CEP.h"
#include "enums/TStringFiltro.h"

// The invoice's own pick-up and delivery addresses: the CEP fills them from the
// directory, what is typed is normalised, the checks before a save, the import
// from a customer, and the CEP button that opens the street search.

namespace {

class EnderecoNota : public BasePessoas {
protected:
    void SetUp() override
    {
        BasePessoas::SetUp();
        if (HasFatalFailure())
            return;
        // A new database holds BRASIL; the directory's "São Paulo" is the fixture's SAO PAULO (2).
        FBrasil = Valor(QStringLiteral("select ID from PAISES where DESCRICAO = 'BRASIL'")).AsInteger();
        // A second country, which the abroad case picks by its code 9001.
        Executar(QStringLiteral("insert into PAISES (ID, CODIGO, DESCRICAO) values (9001, 9001, 'PAIS DE TESTE')"));
        const TConexao lConexao = OutraBase(QStringLiteral("cep.fdb"));
        {
            // The inner block ends this connection object's life before the shared directory
            // object connects to the same file.
            TAbsDataBase lCriar;
            ASSERT_TRUE(lCriar.Conectar(lConexao));
            CriarLayoutNovo(&lCriar);
        }
        ASSERT_TRUE(TBaseDadosCEP::BD()->Conectar(lConexao));
        // Must agree with the layout created above by CriarLayoutNovo.
        TBaseDadosCEP::BD()->SetBaseNova(true);
        e.reset(TBase::Create<TCad_FiscalEnderecoLocalEntrega>(nullptr, FBase.get()));
        e->LoadFromDB({Variant(70)});
    }
    void TearDown() override
    {
        // The address goes first, while the databases it was built with are still there.
        e.reset();
        TBaseDadosCEP::BD()->Desconectar(true);
        BasePessoas::TearDown();
    }
    TField *E(const char *n) { return e->Campo(QLatin1String(n)); }
    // Turns a refused save into its message, so a test can compare text; an empty string means
    // that the save passed. Other exception types still reach the test framework.
    QString Gravar()
    {
        try {
            e->Gravar();
        } catch (const Exception &x) {
            return x.Message();
        }
        return QString();
    }
    // A delivery place that saves.
    void Valido()
    {
        e->Incluir();
        E("FK_NOTA_FISCAL")->SetAsInteger(70);
        E("CEP")->SetAsString(QStringLiteral("01001000"));
        // Needs the CEP already in the row. It brings street, district, state, country and city;
        // the number and the document are not in the directory, so they are set by hand
        // afterwards.
        e->ColocaCep();
        E("NUMERO")->SetAsInteger(5);
        E("CNPJ_CPF")->SetAsString(QStringLiteral("11222333000181"));
    }
    std::unique_ptr<TCad_FiscalEnderecoLocalEntrega> e;
    int FBrasil = 0;
};

TEST_F(EnderecoNota, CepDoDiretorioNovoSobrescreveEditadoSoCompletaDesconhecidoNadaMuda)
{
    Valido();
    // Valido never sets the type, so the 1 comes from the address class itself.
    EXPECT_EQ(E("TIPO_ENDERECO")->AsInteger(), 1);
    EXPECT_EQ(E("LOGRADOURO")->AsString(), QStringLiteral("da Sé"));
    EXPECT_EQ(E("BAIRRO")->AsString(), QStringLiteral("Sé"));
    EXPECT_EQ(E("UF")->AsString(), QStringLiteral("SP"));
    EXPECT_EQ(E("FK_PAISES")->AsInteger(), FBrasil);
    // The link holds the city's row ID, 2, and not its IBGE number, 3550308.
    EXPECT_EQ(E("FK_UF_MUNICIPIO_IBGE")->AsInteger(), 2);
    EXPECT_EQ(E("LKP_MUNICIPIO")->AsString(), QStringLiteral("SAO PAULO"));
    EXPECT_EQ(E("CNPJ_CPF")->AsString(), QStringLiteral("11.222.333/0001-81"));
    ASSERT_EQ(Gravar(), QString());
    e->SendToDB();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from NOTA_FISCAL_ENDERECO where FK_NOTA_FISCAL = 70 and "
                                   "TIPO_ENDERECO = 1 and CEP = '01001000'"))
                  .AsInteger(),
              1);
    // In edit, a filled street stays; an empty district is filled.
    e->Editar();
    E("LOGRADOURO")->SetAsString(QStringLiteral("RUA TROCADA"));
    E("BAIRRO")->Clear();
    // The CEP is still 01001000, so the directory offers "da Sé" and "Sé" again; only the empty
    // field takes its value.
    e->ColocaCep();
    EXPECT_EQ(E("LOGRADOURO")->AsString(), QStringLiteral("RUA TROCADA"));
    EXPECT_EQ(E("BAIRRO")->AsString(), QStringLiteral("Sé"));
    e->Cancelar();
    // A code the directory does not know leaves the row as it is, out of edit.
    e->DtSet()->Edit();
    E("CEP")->SetAsString(QStringLiteral("99999999"));
    // Post puts the dataset back in browse before the lookup, so the state checked below shows
    // whether ColocaCep opened an edit.
    e->DtSet()->Post();
    e->ColocaCep();
    EXPECT_EQ(e->DtSet()->State(), dsBrowse);
}

TEST_F(EnderecoNota, CepCompletadoComZerosEEstadoExteriorSemPais)
{
    e->Incluir();
    // Seven digits are padded on the left to eight: 1234567 becomes 01234567. The hyphen of a
    // formatted CEP is dropped.
    E("CEP")->SetAsString(QStringLiteral("1234567"));
    EXPECT_EQ(E("CEP")->AsString(), QStringLiteral("01234567"));
    E("CEP")->SetAsString(QStringLiteral("01001-000"));
    EXPECT_EQ(E("CEP")->AsString(), QStringLiteral("01001000"));
    E("UF")->SetAsString(QStringLiteral("SP"));
    EXPECT_EQ(E("FK_PAISES")->AsInteger(), FBrasil);
    // Changing from SP to EX must also drop the country that SP had filled in, or an address
    // abroad would stay in BRASIL.
    E("UF")->SetAsString(QStringLiteral("EX"));
    EXPECT_TRUE(E("FK_PAISES")->IsNull());
    // Blanks alone count as no document and are stored as null.
    E("CNPJ_CPF")->SetAsString(QStringLiteral("  "));
    EXPECT_TRUE(E("CNPJ_CPF")->IsNull());
    e->Cancelar();
}

// One change to a valid row and the message it must cause; an empty erro means that the row still
// saves.
struct CasoChecagem {
    const char *nome;
    std::function<void(TCad_CadastroEnderecoFiscal *)> mudar;
    const char *erro;
};
// GoogleTest finds this by argument type and prints the case name in place of the struct's raw
// bytes.
void PrintTo(const CasoChecagem &c, std::ostream *os) { *os << c.nome; }

// The table's functions live outside the fixture and can't call its E, so they reach fields
// through this one.
TField *C(TCad_CadastroEnderecoFiscal *e, const char *n) { return e->Campo(QLatin1String(n)); }

// Each case spoils one thing, so the message can only come from that check. For example,
// 11222333000181 becomes 11222333000182, whose last check digit no longer matches.
const CasoChecagem kChecagens[] = {
    {"completo", [](TCad_CadastroEnderecoFiscal *) {}, ""},
    {"uf_invalida", [](TCad_CadastroEnderecoFiscal *e) { C(e, "UF")->SetAsString(QStringLiteral("XX")); },
     "UF do Endereço Invalido"},
    {"cep_curto", [](TCad_CadastroEnderecoFiscal *e) { C(e, "CEP")->Clear(); }, "Por Favor Preencha o CEP !"},
    {"email_invalido", [](TCad_CadastroEnderecoFiscal *e) { C(e, "E_MAIL")->SetAsString(QStringLiteral("a@")); },
     "O E-Mail digitado é inválido!"},
    {"sem_documento", [](TCad_CadastroEnderecoFiscal *e) { C(e, "CNPJ_CPF")->Clear(); }, "Por Favor Preencha o CNPJ/CPF!"},
    {"documento_invalido",
     [](TCad_CadastroEnderecoFiscal *e) { C(e, "CNPJ_CPF")->SetAsString(QStringLiteral("11222333000182")); },
     "CNPJ/CPF Inválido!"},
    {"sem_numero", [](TCad_CadastroEnderecoFiscal *e) { C(e, "NUMERO")->Clear(); }, "Por Favor Preencha o Numero!"},
    {"sem_cidade", [](TCad_CadastroEnderecoFiscal *e) { C(e, "FK_UF_MUNICIPIO_IBGE")->Clear(); },
     "Por Favor Preencha a Cidade!"},
    // Abroad: no city, but a country.
    {"exterior_sem_pais", [](TCad_CadastroEnderecoFiscal *e) { C(e, "UF")->SetAsString(QStringLiteral("EX")); },
     "Por Favor Preencha o Pais!"},
    {"exterior_com_pais",
     [](TCad_CadastroEnderecoFiscal *e) {
         // The state comes first because setting EX clears the country; in the opposite order, the
         // code set below would be lost.
         C(e, "UF")->SetAsString(QStringLiteral("EX"));
         C(e, "FK_UF_MUNICIPIO_IBGE")->Clear();
         C(e, "LKP_PAIS_CODIGO")->SetAsInteger(9001);
     },
     ""},
};
class ChecagemEnderecoNota : public EnderecoNota, public testing::WithParamInterface<CasoChecagem> {};

TEST_P(ChecagemEnderecoNota, AntesDeGravar)
{
    Valido();
    GetParam().mudar(e.get());
    EXPECT_EQ(Gravar(), QString::fromUtf8(GetParam().erro));
    e->Cancelar();
}
// The case names become part of the test names, so they must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, ChecagemEnderecoNota, testing::ValuesIn(kChecagens),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(EnderecoNota, ImportaDoClienteComAInscricaoDaPessoaJuridica)
{
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FISICA_JURIDICA, CNPJ_CPF, INSCRICAO_RG, STATUS) "
                            "values (40, 'ATACADO SUL', 'J', '11.222.333/0001-81', '110042490114', 1)"));
    // Type 0 here and type 1 expected after the import show that the destination keeps its own
    // type.
    Executar(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, LOGRADOURO, NUMERO, BAIRRO, "
                            "UF, CEP, CELULAR) values (40, 40, 0, 'RUA XV', 9, 'CENTRO', 'PR', '80010000', '41999')"));
    std::unique_ptr<TCad_Cadastro> lCliente(TBase::Create<TCad_Cadastro>(nullptr, FBase.get()));
    auto *lEndereco = TBase::Create<TCad_CadastroEnderecoFaturamento>(lCliente.get());
    lCliente->LoadFromDB({Variant(40)});
    lEndereco->LoadFromDB({Variant(40)});
    // The importer takes its three records through these fields, and all are filled before
    // Executar: the address comes from one source, the name and registration from the customer.
    TOtr_ImportarEndereco i;
    i.Cad_EnderecoDestino = e.get();
    i.Cad_EnderecoOrigem = lEndereco;
    i.Cad_Cliente = lCliente.get();
    i.Executar();
    EXPECT_EQ(e->DtSet()->State(), dsInsert);
    EXPECT_EQ(E("LOGRADOURO")->AsString(), QStringLiteral("RUA XV"));
    EXPECT_EQ(E("RAZAO_SOCIAL")->AsString(), QStringLiteral("ATACADO SUL"));
    EXPECT_EQ(E("INSCRICAO")->AsString(), QStringLiteral("110042490114"));
    EXPECT_EQ(E("TIPO_ENDERECO")->AsInteger(), 1);
    e->Cancelar();
    lCliente->Editar();
    // The change is only in the open edit, never saved, so the import has to read the customer's
    // current field values. INSCRICAO_RG is still filled, but for an F customer it must not reach
    // INSCRICAO.
    lCliente->Campo(QStringLiteral("FISICA_JURIDICA"))->SetAsString(QStringLiteral("F"));
    i.Executar();
    EXPECT_TRUE(E("INSCRICAO")->IsNull());
    e->Cancelar();
    lCliente->Cancelar();
}

TEST_F(EnderecoNota, BotaoDoCepAbreABuscaDeLogradouros)
{
    // Registration comes before the check, since the hook is expected to be filled once the forms
    // are registered.
    RegistrarFormulariosPessoas();
    ASSERT_TRUE(TCad_CadastroEnderecoFiscal::ConsultaCEP());
    // target gives the plain function pointer held by the std::function, so the test compares
    // addresses without opening the search window.
    EXPECT_EQ(*TCad_CadastroEnderecoFiscal::ConsultaCEP().target<QString (*)()>(), &TCns_CepLogradouro::Consulta);
    EXPECT_TRUE(e->Pesquisas().Contem(QStringLiteral("CEP")));
}

}  // namespace
