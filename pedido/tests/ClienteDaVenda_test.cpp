/*
 * Tests what choosing the customer sets off in a sale order: the customer's notice, the review of
 * an incomplete or outdated record, and the purpose of the operation. The fixture adds one
 * complete customer and collects messages in two lists, one for general notices and one for
 * customer notices with their seconds. Settings and customer data are put in place before Incluir
 * is called with the customer, because that call already triggers the behaviour under test. The
 * review and purpose tests run over tables of cases.
 */
#include <gtest/gtest.h>

#include "BasePedido.h"
#include "DateUtils.h"
#include "TPortaMensagem.h"
#include "config/settings/TSysCfgGeral.h"
#include "uT_TipoComumException.h"
#include "pessoas/TOtr_CadastroValidar.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "enums/TRevisaCadastro.h"

namespace {

const QString kPreencher = QStringLiteral("Por favor preencha os campos em vermelho !");

// Customer 34 is complete; the fixture's customers lack documents and addresses.
class ClienteDaVenda : public BasePedido {
protected:
    void SetUp() override
    {
        BasePedido::SetUp();
        if (HasFatalFailure())
            return;
        // Gives the state of customer 34's address a tax row; matching (ID) replaces the row if it
        // is already there instead of failing.
        Executar(QStringLiteral("update or insert into ICMS_UF (ID, FK_ICMS, UF) values (900, 1, 'PR') matching (ID)"));
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CNPJ_CPF, INSCRICAO_RG, STATUS, CHK_CLIENTE, "
                                "FISICA_JURIDICA, CONTRIBUINTE_ICMS, REGIME_APURACAO_ICMS, E_MAIL) values (34, "
                                "'MERCADO BOM', '11.222.333/0001-81', '1234567850', 1, 'S', 'J', 9, 2, 'a@b.com.br')"));
        Executar(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, LOGRADOURO, NUMERO, "
                                "BAIRRO, CIDADE, UF, FK_UF_MUNICIPIO_IBGE, FK_PAISES) values (34, 34, 0, 'RUA XV', 10, "
                                "'CENTRO', 'CURITIBA', 'PR', 1, (select first 1 ID from PAISES))"));
        TPortaMensagem::SetAvisar([this](const QString &t) { FAvisos << t; });
        // Text and seconds are joined as "text|5", so one comparison checks both.
        TPortaMensagem::SetAvisoCadastro(
            [this](const QString &t, int pSegundos) { FNotas << t + QLatin1Char('|') + QString::number(pSegundos); });
    }
    void TearDown() override
    {
        // Both callbacks hold this fixture's pointer and would outlive it, so they are removed
        // first.
        TPortaMensagem::SetAvisar({});
        TPortaMensagem::SetAvisoCadastro({});
        BasePedido::TearDown();
    }
    QStringList FAvisos, FNotas;
};

// The customer's notice is held in front of the operator when he is chosen,
// also for a customer refused right after it.
TEST_F(ClienteDaVenda, AvisoDoClienteApareceAoEscolher)
{
    // Customers 32 and 33 share the notice, but 33 also gets a negative record, which is what
    // makes the order refuse him.
    Executar(QStringLiteral("update CADASTRO set AVISO = 'Só vende à vista.' where ID in (32, 33)"));
    Executar(QStringLiteral("insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, OPERACAO, DATA_HORA) "
                            "values (1, 33, 0, '2024-01-01 10:00')"));
    // Customer 31 has no notice, so the list must still be empty after he is chosen.
    Incluir(31);
    EXPECT_EQ(FNotas, QStringList());
    P("FK_CADASTRO")->SetAsInteger(32);
    EXPECT_EQ(FNotas, QStringList({QStringLiteral("Só vende à vista.|5")}));
    EXPECT_THROW(P("FK_CADASTRO")->SetAsInteger(33), TExceptionValidacao);
    // The second entry proves that the notice came before the refusal; the refused customer must
    // not stay in the order either.
    EXPECT_EQ(FNotas.size(), 2);
    EXPECT_TRUE(P("FK_CADASTRO")->IsNull());
}

// One review case. The question and the stamp are expected separately, and a negative
// revisadoHaDias leaves DATA_HORA_REVISAO untouched.
struct CasoRevisao {
    const char *nome;
    TRevisaCadastro quando;
    int dias;
    int cliente;
    double revisadoHaDias;  // < 0: never reviewed
    bool pergunta;          // the operator is asked to complete the record
    bool carimbado;         // the review time is written now
};

class Revisao : public ClienteDaVenda, public testing::WithParamInterface<CasoRevisao> {};

TEST_P(Revisao, RevisaQuandoOPrazoPassou)
{
    const CasoRevisao &c = GetParam();
    {
        // Guards the premise of the case with customer 34: if the fixture's record stopped being
        // complete, this fails with a clear reason instead of a puzzling one later.
        std::unique_ptr<TOtr_CadastroValidar> v(TBase::Create<TOtr_CadastroValidar>(nullptr, FBase.get()));
        v->SetCadastroID(34);
        ASSERT_TRUE(v->Validar(true, true)) << "customer 34 must be complete";
    }
    // The days are negated to go back in time: 31 becomes dateadd(-31 day ...), one day past a
    // limit of 30.
    if (c.revisadoHaDias >= 0)
        Executar(QStringLiteral("update CADASTRO set DATA_HORA_REVISAO = dateadd(%1 day to current_timestamp) where ID = %2")
                     .arg(-c.revisadoHaDias)
                     .arg(c.cliente));
    // Read as text with null turned into '', so that "never reviewed" can also be compared before
    // and after.
    const QString lAntes =
        Valor(QStringLiteral("select coalesce(cast(DATA_HORA_REVISAO as varchar(30)), '') from CADASTRO where ID = %1")
                  .arg(c.cliente))
            .AsString();
    // Set before Incluir, which chooses the customer and so runs the review.
    GSysCfg()->Geral()->Venda()->RevisaCliente = c.quando;
    GSysCfg()->Geral()->Venda()->RevisaClienteDias = c.dias;
    Incluir(c.cliente);
    EXPECT_EQ(FAvisos.contains(kPreencher), c.pergunta);
    const Variant lDepois =
        Valor(QStringLiteral("select datediff(second from DATA_HORA_REVISAO to current_timestamp) from CADASTRO where ID = %1")
                  .arg(c.cliente));
    if (c.carimbado) {
        // A fresh stamp is a few seconds old; the 60 leaves room for a slow run.
        ASSERT_FALSE(lDepois.IsNull());
        EXPECT_LE(lDepois.AsInteger(), 60);
    } else {
        EXPECT_EQ(Valor(QStringLiteral("select coalesce(cast(DATA_HORA_REVISAO as varchar(30)), '') from CADASTRO "
                                       "where ID = %1")
                            .arg(c.cliente))
                      .AsString(),
                  lAntes);
    }
    // The stamp was committed on its own: abandoning the order keeps it.
    p->Cancelar();
    // Read again after the order is dropped: a date must be there if the review wrote one or the
    // case began with one.
    EXPECT_EQ(!Valor(QStringLiteral("select DATA_HORA_REVISAO from CADASTRO where ID = %1").arg(c.cliente)).IsNull(),
              c.carimbado || c.revisadoHaDias >= 0);
}

// With a limit of 30 days, a review from yesterday still holds and one from 31 days ago does not;
// with 0 even a review made just now has run out. Customer 34 was never reviewed but is complete,
// so he is neither questioned nor stamped. In the last two cases the setting keeps the review from
// running at this moment.
const CasoRevisao kCasosRevisao[] = {
    {"nunca_revisado_incompleto", TRevCad_AoAdicionarCliente, 30, 31, -1, true, true},
    {"revisado_ontem_espera_30_dias", TRevCad_AoAdicionarCliente, 30, 31, 1, false, false},
    {"revisado_ha_31_dias", TRevCad_AoAdicionarCliente, 30, 31, 31, true, true},
    {"zero_dias_revisa_sempre", TRevCad_AoAdicionarCliente, 0, 31, 0, true, true},
    {"completo_passa_sem_carimbo", TRevCad_AoAdicionarCliente, 0, 34, -1, false, false},
    {"revisa_so_ao_baixar", TRevCad_AoBaixarPedido, 0, 31, -1, false, false},
    {"sem_revisao", TRevCad_Nao, 0, 31, -1, false, false},
};
INSTANTIATE_TEST_SUITE_P(Casos, Revisao, testing::ValuesIn(kCasosRevisao),
                         [](const auto &info) { return std::string(info.param.nome); });

// One purpose case. In fixa and escolha 255 stands for "none"; perguntas counts how often the
// operator must be asked.
struct CasoFinalidade {
    const char *nome;
    TFinalidadePadrao padraoDaEmpresa;
    quint8 fixa;      // FOperacaoFinalidadePadrao
    const char *pessoa;
    quint8 escolha;   // the operator's answer, 255: none
    int perguntas;
    int finalidade;   // FINALIDADE_NFE after the customer is chosen
};

class Finalidade : public ClienteDaVenda, public testing::WithParamInterface<CasoFinalidade> {};

// The customer decides the operation purpose: a consumer uses and consumes, a
// company takes its company's default, or the operator's choice without one.
TEST_P(Finalidade, ClienteDefineAFinalidade)
{
    const CasoFinalidade &c = GetParam();
    // The same customer plays a company ("J") or a consumer ("F"), so nothing else differs between
    // the cases.
    Executar(QStringLiteral("update CADASTRO set FISICA_JURIDICA = '%1' where ID = 31").arg(QLatin1String(c.pessoa)));
    GSysCfg()->Empresa(21)->Fiscal()->NFe()->FinalidadePadrao = c.padraoDaEmpresa;
    p->FOperacaoFinalidadePadrao = c.fixa;
    int lPerguntas = 0;
    // Counts the question and then returns the case's answer, standing in for the operator.
    p->EscolherFinalidade = [&] { return ++lPerguntas, c.escolha; };
    Incluir(31);
    EXPECT_EQ(lPerguntas, c.perguntas);
    EXPECT_EQ(P("FINALIDADE_NFE")->AsInteger(), c.finalidade);
}

// The rows show the precedence: a fixed 4 wins even for a consumer, a consumer gets 1 whatever the
// company's default is, and a company with a default gets that without a question. With no default
// the operator is asked once; the answer 3 is taken, while 255 leaves 0.
const CasoFinalidade kCasosFinalidade[] = {
    {"empresa_com_padrao_uso_e_consumo_com_difal", FinPa_UsoConsumoComDiferencialAliquota, 255, "J", 255, 0, 2},
    {"fixa_vale_para_qualquer_cliente", FinPa_NormalSt, 4, "F", 255, 0, 4},
    {"consumidor_usa_e_consome", FinPa_ZFM_ALC, 255, "F", 255, 0, 1},
    {"sem_padrao_o_operador_escolhe", FinPa_Nenhum, 255, "J", 3, 1, 3},
    {"sem_padrao_e_sem_escolha_fica", FinPa_Nenhum, 255, "J", 255, 1, 0},
};
INSTANTIATE_TEST_SUITE_P(Casos, Finalidade, testing::ValuesIn(kCasosFinalidade),
                         [](const auto &info) { return std::string(info.param.nome); });

} // namespace
