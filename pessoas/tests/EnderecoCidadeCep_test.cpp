#include <gtest/gtest.h>

#include <memory>

#include "BasePessoas.h"
#include "RespostasDialogos.h"
#include "TField.h"
#include "consulta/forms/ifCns_Generica.h"
#include "consulta/forms/uT_ConsultaFormularios.h"
#include "consulta/uT_ConsultaGenerica.h"
#include "core/TPortaMensagem.h"
#include "pessoas/TCad_CadastroEndereco.h"
#include "pessoas/TCad_Cliente.h"
#include "pessoas/uT_MunicipioEndereco.h"
#include "uT_InternetStatus.h"

// An address's city found by its name where the IBGE number goes, and a CEP looked up
// without a connection: the operator reads why nothing came, in Portuguese.

namespace {

class EnderecoCidadeCep : public BasePessoas {
protected:
    void SetUp() override
    {
        BasePessoas::SetUp();
        if (HasFatalFailure())
            return;
        // Two more in Paraná, beside Curitiba, for names that several share.
        Executar(QStringLiteral("insert into UF_MUNICIPIO_IBGE (ID, CODIGO_MUNICIPIO, MUNICIPIO, UF, SIGLA_UF) "
                                "values (3, 4125506, 'SÃO JOSÉ DOS PINHAIS', 'PR', 'PR')"));
        Executar(QStringLiteral("insert into UF_MUNICIPIO_IBGE (ID, CODIGO_MUNICIPIO, MUNICIPIO, UF, SIGLA_UF) "
                                "values (4, 4125605, 'SÃO MATEUS DO SUL', 'PR', 'PR')"));
        RegistrarFormulariosConsulta();
        // The lookups' cached forms hold the transaction of the database they were built on.
        TConsultaGenerica::INICIALIZAR();
        FCliente.reset(TBase::Create<TCad_Cliente>(nullptr, TBaseDadosPadrao::BD()));
        FEndereco = TBase::Create<TCad_CadastroEnderecoFaturamento>(FCliente.get());
        FCliente->Incluir();
        FEndereco->Incluir();
    }
    void TearDown() override
    {
        FCliente.reset();
        TConsultaGenerica::FINALIZAR();
        SetGInternetStatus(true);
        BasePessoas::TearDown();
    }
    Variant PeloNome(const char *pUF, const char *pNome)
    {
        return MunicipioPeloNome(TBaseDadosPadrao::BD(), QString::fromUtf8(pUF), QString::fromUtf8(pNome));
    }
    std::unique_ptr<TCad_Cliente> FCliente;
    TCad_CadastroEndereco *FEndereco = nullptr;
};

struct CasoCidade {
    const char *nome, *uf, *texto;
    int codigo;  // the IBGE number found at once; 0: the lookup opens
};
void PrintTo(const CasoCidade &c, std::ostream *os)
{
    *os << c.nome;
}
const CasoCidade kCidades[] = {
    {"nome_inteiro_com_acentos_e_caixa", "SP", "São Paulo", 3550308},
    {"nome_sem_acentos_em_minusculas", "PR", "sao jose dos pinhais", 4125506},
    {"parte_de_um_so_nome", "PR", "curi", 4106902},
    {"sem_estado_procura_em_todos", "", "CURITIBA", 4106902},
    {"do_outro_estado_nao_acha_direto", "SP", "curitiba", 0},
    {"parte_de_varios_nomes", "PR", "São", 0},
};

class CidadePeloNome : public EnderecoCidadeCep, public testing::WithParamInterface<CasoCidade> {};

TEST_P(CidadePeloNome, AchaOCodigoOuAbreAPesquisa)
{
    const CasoCidade &c = GetParam();
    // Whatever opens is the city lookup; Esc leaves it without a choice.
    QStringList lJanelas;
    RespostasDialogos lRespostas({[&](QWidget *w) {
        lJanelas << w->windowTitle().trimmed();
        Tecla(w, Qt::Key_Escape);
    }});
    const Variant v = PeloNome(c.uf, c.texto);
    if (c.codigo != 0) {
        EXPECT_EQ(v.AsInteger(), c.codigo);
        EXPECT_EQ(lJanelas, QStringList());
    } else {
        EXPECT_TRUE(TPesquisasNomeadas::NadaEscolhido(v));
        EXPECT_EQ(lJanelas, QStringList{QStringLiteral("Consulta de Município")});
    }
}

INSTANTIATE_TEST_SUITE_P(Endereco, CidadePeloNome, testing::ValuesIn(kCidades),
                         [](const auto &info) { return std::string(info.param.nome); });

// Several match: the lookup opens on them only, and the row chosen is the city.
TEST_F(EnderecoCidadeCep, VariosNomesEscolhidoNaPesquisa)
{
    int lLinhas = -1;
    RespostasDialogos lRespostas({[&](QWidget *w) {
        auto *f = static_cast<TfCns_Generica *>(w);
        lLinhas = f->ConsultaDataSet()->Active() ? f->ConsultaDataSet()->RecordCount() : -1;
        // Searched at once: the grid takes the focus, where Enter takes the row.
        QApplication::setActiveWindow(f);
        f->DBGrid->setFocus();
        QTest::keyClick(f->DBGrid, Qt::Key_Return);
    }});
    EXPECT_EQ(PeloNome("PR", "são").AsInteger(), 4125506);
    EXPECT_EQ(lLinhas, 2);
}

// The address's own lookup, as the city edit runs it: the state of the address decides.
TEST_F(EnderecoCidadeCep, PesquisaPorTextoDoEnderecoUsaOEstadoDele)
{
    FEndereco->Campo(QStringLiteral("UF"))->SetAsString(QStringLiteral("PR"));
    const TPesquisaPorTexto *p = FEndereco->Pesquisas().ProcurarPorTexto(QStringLiteral("Municipios"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ((*p)(QStringLiteral("Curitiba")).AsInteger(), 4106902);
    FEndereco->Campo(QStringLiteral("LKP_MUNICIPIO_CODIGO"))->SetAsVariant((*p)(QStringLiteral("Curitiba")));
    EXPECT_EQ(FEndereco->Campo(QStringLiteral("FK_UF_MUNICIPIO_IBGE"))->AsInteger(), 1);
}

// Someone emptied the municipality table: the lookup offers the shipped list before it opens
// on nothing; taken, the name is found in it; refused, nothing is chosen and nothing written.
TEST_F(EnderecoCidadeCep, TabelaVaziaOfereceAListaDoSistema)
{
    struct Caso {
        bool aceita;
        int codigo;  // 0: nothing chosen
        bool carregada;
    };
    for (const Caso &c : {Caso{false, 0, false}, Caso{true, 3550308, true}}) {
        Executar(QStringLiteral("update CADASTRO_ENDERECO set FK_UF_MUNICIPIO_IBGE = null"));
        Executar(QStringLiteral("delete from UF_MUNICIPIO_IBGE"));
        QStringList lPerguntas;
        TPortaMensagem::SetPerguntar([&](const QString &t, bool) {
            lPerguntas << t;
            return c.aceita;
        });
        const Variant v = PeloNome("SP", "São Paulo");
        TPortaMensagem::SetPerguntar({});
        EXPECT_EQ(lPerguntas, QStringList{QStringLiteral("Não há município cadastrado! A tabela de municípios do IBGE "
                                                         "acompanha o sistema: deseja carregá-la agora?")});
        if (c.codigo)
            EXPECT_EQ(v.AsInteger(), c.codigo);
        else
            EXPECT_TRUE(TPesquisasNomeadas::NadaEscolhido(v));
        EXPECT_EQ(Valor(QStringLiteral("select count(*) from UF_MUNICIPIO_IBGE")).AsInteger() > 5000, c.carregada);
    }
}

struct CasoCep {
    const char *nome;
    bool internet;
    const char *api;  // the postal API's address
    const char *mensagem;
};
void PrintTo(const CasoCep &c, std::ostream *os)
{
    *os << c.nome;
}
const CasoCep kCeps[] = {
    {"sem_internet_e_sem_base_local", false, nullptr,
     "Não foi possível consultar o CEP 01310-100: não há conexão com a internet e nenhuma base de CEP local está "
     "configurada (CEP_IP e CEP_PATH no Zelnar.ini). Digite o endereço."},
    // The monitor says online, the service does not answer (refused on loopback, as an unresolved host would).
    {"servico_inalcancavel_e_sem_base_local", true, "http://127.0.0.1:9",
     "Não foi possível consultar o CEP 01310-100: não há conexão com a internet e nenhuma base de CEP local está "
     "configurada (CEP_IP e CEP_PATH no Zelnar.ini). Digite o endereço."},
};

class CepSemConexao : public EnderecoCidadeCep, public testing::WithParamInterface<CasoCep> {};

TEST_P(CepSemConexao, DizPorQueEmPortugues)
{
    const CasoCep &c = GetParam();
    SetGInternetStatus(c.internet);
    if (c.api)
        T_CEPCorreiosApi::SetConfiguracao({QString::fromUtf8(c.api), QString(), QStringLiteral("9912345678")});
    FEndereco->Campo(QStringLiteral("CEP"))->SetAsString(QStringLiteral("01310100"));
    EXPECT_EQ(Mensagem([&] { FEndereco->ColocaCep(); }), QString::fromUtf8(c.mensagem));
    EXPECT_TRUE(FEndereco->Campo(QStringLiteral("LOGRADOURO"))->IsNull());
}

INSTANTIATE_TEST_SUITE_P(Endereco, CepSemConexao, testing::ValuesIn(kCeps),
                         [](const auto &info) { return std::string(info.param.nome); });

// Online, the API answers as before.
TEST_F(EnderecoCidadeCep, ComConexaoOServicoPreenche)
{
    FEndereco->Campo(QStringLiteral("CEP"))->SetAsString(QStringLiteral("80010000"));
    FEndereco->ColocaCep();
    EXPECT_EQ(FEndereco->Campo(QStringLiteral("LOGRADOURO"))->AsString(), QStringLiteral("QUINZE DE NOVEMBRO"));
    EXPECT_EQ(FEndereco->Campo(QStringLiteral("UF"))->AsString(), QStringLiteral("PR"));
}

}  // namespace
