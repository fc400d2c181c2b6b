/*
 * Exercises registering a customer together with the equipment he brings in. The controller c
 * holds the customer, address and equipment objects; Novo fills all three, and a single c->Gravar
 * stores them or refuses them together. The vehicle cases spoil one field each and then count rows
 * in both tables. The last test leaves the controller aside and uses the equipment object directly
 * under a loaded customer, in the electronics category.
 */
#include <gtest/gtest.h>

#include <functional>

#include "BasePessoas.h"
#include "pessoas/TCad_CadastroEndereco.h"
#include "pessoas/TCad_Cliente.h"
#include "pessoas/equipamentos/TCad_OsEquipamento.h"
#include "enums/TCategoriaOrdemServico.h"

namespace {

// Maker 1 FIAT with model 1 UNO; customer 70 already has the plate ABC-1234.
class Equipamento : public BasePessoas {
public:
    using BasePessoas::Executar;

    void SetUp() override
    {
        BasePessoas::SetUp();
        // Stops here when the base preparation failed, since everything below needs its database.
        if (HasFatalFailure())
            return;
        Executar(QStringLiteral("insert into OS_AUTO_MONTADORA (ID, DESCRICAO) values (1, 'FIAT')"));
        Executar(QStringLiteral("insert into OS_AUTO_MODELO (ID, DESCRICAO, FK_OS_AUTO_MONTADORA) values (1, 'UNO', 1)"));
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS, CHK_CLIENTE, CNPJ_CPF) values "
                                "(70, 'DONO ANTIGO', 1, 'S', '529.982.247-25')"));
        // STATUS 2 marks this customer as inactive; he exists so that the search by document has
        // someone it must not find.
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS, CHK_CLIENTE, CNPJ_CPF) values "
                                "(71, 'INATIVO', 2, 'S', '111.444.777-35')"));
        Executar(QStringLiteral("insert into OS_EQUIPAMENTO (ID, FK_CADASTRO, TIPO, DESCRICAO, AUTO_PLACA) values "
                                "(1, 70, 0, 'FIAT - UNO - Azul', 'ABC-1234')"));
        // Both generators start above the IDs 1, 70 and 71 inserted here, so saved rows cannot
        // collide with them.
        Executar(QStringLiteral("alter sequence GEN_OS_EQUIPAMENTO restart with 100"));
        Executar(QStringLiteral("alter sequence GEN_CADASTRO_ID restart with 100"));
        c.reset(new TOtr_ControleEquipamento(nullptr, TCtgOrSrv_AutoCenter, FBase.get()));
    }
    void TearDown() override
    {
        // The controller works on FBase and therefore goes before the base class is torn down.
        c.reset();
        BasePessoas::TearDown();
    }
    TField *Cli(const char *n) { return c->CadastroCliente()->Campo(QLatin1String(n)); }
    TField *End(const char *n) { return c->CadastroClienteEndereco()->Campo(QLatin1String(n)); }
    TField *Eq(const char *n) { return c->CadastroOsEquipamento()->Campo(QLatin1String(n)); }
    // A new customer with a white UNO.
    void Novo()
    {
        // Novo on the controller comes first, as it prepares the records whose fields are set
        // below.
        c->Novo();
        Cli("RAZAO_SOCIAL")->SetAsString(QStringLiteral("CARLOS MOTA"));
        Cli("CONTRIBUINTE_ICMS")->SetAsInteger(9);
        Cli("REGIME_APURACAO_ICMS")->SetAsInteger(0);
        End("UF")->SetAsString(QStringLiteral("PR"));
        Eq("AUTO_PLACA")->SetAsString(QStringLiteral("XYZ-9876"));
        Eq("FK_AUTO_MONTADORA")->SetAsInteger(1);
        Eq("FK_AUTO_MODELO")->SetAsInteger(1);
        // The colour is given by its displayed name and the field turns it into a code, 3 for
        // Branco.
        Eq("AUTO_COR")->SetText(QStringLiteral("Branco"));
    }
    std::unique_ptr<TOtr_ControleEquipamento> c;
};

struct CasoVeiculo {
    const char *nome;
    std::function<void(Equipamento &)> mudar;
    const char *mensagem;
};

void PrintTo(const CasoVeiculo &c, std::ostream *os)
{
    *os << c.nome;
}

// Every refusal starts from the complete vehicle of Novo with one field changed, so the message
// belongs to that field. XY-98 is present but short, which separates the length check from the one
// for a missing plate.
const CasoVeiculo kVeiculos[] = {
    {"valido", [](Equipamento &) {}, "<sem erro>"},
    {"sem_placa", [](Equipamento &t) { t.Eq("AUTO_PLACA")->Clear(); }, "É necessário informar a placa!"},
    {"placa_curta", [](Equipamento &t) { t.Eq("AUTO_PLACA")->SetAsString(QStringLiteral("XY-98")); },
     "Informe a placa corretamente!"},
    {"placa_de_outro_cliente", [](Equipamento &t) { t.Eq("AUTO_PLACA")->SetAsString(QStringLiteral("ABC-1234")); },
     "Outro cliente já possui um Veículo com esta Placa!"},
    {"sem_modelo", [](Equipamento &t) { t.Eq("FK_AUTO_MODELO")->Clear(); }, "É necessário informar o modelo!"},
    {"cor_apagada", [](Equipamento &t) { t.Eq("AUTO_COR")->SetText(QString()); },
     "É necessário informar a cor do automovel!"},
};

class GravarVeiculo : public Equipamento, public testing::WithParamInterface<CasoVeiculo> {};

// All or nothing: a refused vehicle leaves no customer behind.
TEST_P(GravarVeiculo, ClienteEVeiculoNumaTransacao)
{
    Novo();
    GetParam().mudar(*this);
    const QString lMensagem = Mensagem([this] { c->Gravar(); });
    EXPECT_EQ(lMensagem, QString::fromUtf8(GetParam().mensagem));
    const bool lGravou = lMensagem == QLatin1String("<sem erro>");
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from CADASTRO where RAZAO_SOCIAL = 'CARLOS MOTA'")).AsInteger(),
              lGravou ? 1 : 0);
    // The table already holds the vehicle of customer 70, so a save makes 2 and a refusal leaves
    // 1.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from OS_EQUIPAMENTO")).AsInteger(), lGravou ? 2 : 1);
    EXPECT_EQ(c->Id_Cliente().AsInteger() > 0, lGravou);
    if (!lGravou) {
        EXPECT_NE(c->CadastroCliente()->DtSet()->State(), dsBrowse) << "o cliente fica como foi digitado";
        // A refused save must not leave a generated ID on the customer, or the form would show one
        // that no row in the table has.
        EXPECT_EQ(Cli("ID")->AsInteger(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Equipamento, GravarVeiculo, testing::ValuesIn(kVeiculos),
                         [](const auto &i) { return std::string(i.param.nome); });

TEST_F(Equipamento, VeiculoBrancoDescritoESalvoComOCliente)
{
    Novo();
    EXPECT_EQ(Eq("AUTO_COR")->AsInteger(), 3);
    ASSERT_EQ(Mensagem([this] { c->Gravar(); }), QStringLiteral("<sem erro>"));
    // Novo sets neither DESCRICAO, FANTASIA nor CHK_CLIENTE. The description is put together from
    // the names of maker, model and colour, and the trade name repeats the customer's name.
    EXPECT_EQ(Valor(QStringLiteral("select E.DESCRICAO || '|' || C.FANTASIA || '|' || C.CHK_CLIENTE from OS_EQUIPAMENTO E "
                                   "join CADASTRO C on C.ID = E.FK_CADASTRO where E.ID = %1").arg(c->Id_OsEquipamento().AsInteger()))
                  .AsString(),
              QStringLiteral("FIAT - UNO - Branco|CARLOS MOTA|S"));
    EXPECT_EQ(c->EncontraCNPJ_CPF(QStringLiteral("529.982.247-25")).AsInteger(), 70);
    EXPECT_EQ(c->EncontraCNPJ_CPF(QStringLiteral("111.444.777-35")).AsInteger(), 0) << "só ativos";
}

TEST_F(Equipamento, EletronicoDescritoPelaMarcaModeloESerie)
{
    std::unique_ptr<TCad_Cliente> lCliente(TBase::Create<TCad_Cliente>(nullptr, FBase.get()));
    lCliente->LoadFromDB({Variant(70)});
    auto *e = TBase::Create<TCad_OsEquipamento>(lCliente.get(), TCtgOrSrv_EletroEletronicos);
    // The key given is the customer's, not the equipment's: the stored row has ID 1 and
    // FK_CADASTRO 70. It has TIPO 0, while this category works with TIPO 1, so nothing is loaded.
    e->LoadFromDB({Variant(70)});
    EXPECT_EQ(e->DtSet()->RecordCount(), 0) << "o veículo é de outra categoria";
    e->Incluir();
    EXPECT_EQ(e->Campo(QStringLiteral("TIPO"))->AsInteger(), 1);
    e->Campo(QStringLiteral("ELETRO_MARCA"))->SetAsString(QStringLiteral("ARNO"));
    e->Campo(QStringLiteral("ELETRO_NUMERO_SERIE"))->SetAsString(QStringLiteral("S123"));
    // The model is still empty and is left out together with its separator. Once filled, it takes
    // its place between the maker and the serial number.
    EXPECT_EQ(e->Campo(QStringLiteral("DESCRICAO"))->AsString(), QStringLiteral("ARNO - S123"));
    // The refusal leaves the row open, so the missing model can be filled in and the description
    // follows it.
    EXPECT_EQ(Mensagem([&] { e->Gravar(); }), QStringLiteral("É necessário informar o modelo!"));
    e->Campo(QStringLiteral("ELETRO_MODELO"))->SetAsString(QStringLiteral("LIQUIDIFICADOR"));
    EXPECT_EQ(e->Campo(QStringLiteral("DESCRICAO"))->AsString(), QStringLiteral("ARNO - LIQUIDIFICADOR - S123"));
    e->Cancelar();
}

}  // namespace
