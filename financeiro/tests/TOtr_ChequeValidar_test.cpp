/*
 * Asks whether a cheque, the cheques of a movement or its chequebook leaves are in a given status,
 * and checks the answers against fixed rows. The fixture builds movements with mixed, missing and
 * uniform states; a table of cases then picks one of three validator methods through tipo. A
 * mismatch gives false, an absence of cheques, leaves or recorded status gives true, and a zero id
 * raises an exception.
 */
#include <gtest/gtest.h>

#include "BaseFinanceiro.h"
#include "financeiro/TOtr_ChequeValidar.h"
#include "uT_TipoComumException.h"
#include "Auxiliares.h"

namespace {

// Movement 1 pays with cheques 10 (deposited after being held) and 11 (no state
// recorded), and has leaves issued and cancelled; movement 2 only cheque 11, and a
// blank leaf; movement 3 nothing.
class ChequeValidar : public BaseFinanceiro {
protected:
    void SetUp() override
    {
        BaseFinanceiro::SetUp();
        if (HasFatalFailure())
            return;
        // Movements and cheques come before the rows that refer to them. Cheque 10 gets status 0
        // and later status 3, so the one with the newest DATA_HORA has to win.
        for (const char *sql :
             {"insert into FINANCEIRO (ID) values (1)", "insert into FINANCEIRO (ID) values (2)",
              "insert into FINANCEIRO (ID) values (3)", "insert into CHEQUE (ID, NRO_CHEQUE) values (10, 100)",
              "insert into CHEQUE (ID, NRO_CHEQUE) values (11, 101)",
              "insert into CHEQUE_STATUS (ID, FK_CHEQUE, STATUS, DATA_HORA) values (1, 10, 0, '2024-01-01 10:00')",
              "insert into CHEQUE_STATUS (ID, FK_CHEQUE, STATUS, DATA_HORA) values (2, 10, 3, '2024-01-05 09:00')",
              "insert into FINANCEIRO_CHEQUE (ID, FK_FINANCEIRO, FK_CHEQUE, STATUS) values (1, 1, 10, 0)",
              "insert into FINANCEIRO_CHEQUE (ID, FK_FINANCEIRO, FK_CHEQUE, STATUS) values (2, 1, 11, 0)",
              "insert into FINANCEIRO_CHEQUE (ID, FK_FINANCEIRO, FK_CHEQUE, STATUS) values (3, 2, 11, 0)",
              "insert into TALAO_CHEQUE (ID, FK_FINANCEIRO, STATUS) values (1, 1, 1)",
              "insert into TALAO_CHEQUE (ID, FK_FINANCEIRO, STATUS) values (2, 1, 4)",
              "insert into TALAO_CHEQUE (ID, FK_FINANCEIRO, STATUS) values (3, 2, 0)"})
            Executar(S(sql));
    }
};

struct CasoCheque {
    const char *nome;
    int tipo;  // 0 cheque, 1 the movement's cheques, 2 the movement's leaves
    qint32 id;
    // Read against the cheque's status history for tipo 0 and 1, but against TALAO_CHEQUE.STATUS
    // for tipo 2.
    int status;
    bool valido;
};

class ChequeValidarCasos : public ChequeValidar, public testing::WithParamInterface<CasoCheque> {};

TEST_P(ChequeValidarCasos, Responde)
{
    const CasoCheque &c = GetParam();
    TOtr_ChequeValidar v(nullptr);
    // Any tipo other than 0 or 1 falls through to the leaves check.
    const bool r = c.tipo == 0   ? v.ValidaCheque(c.id, c.status)
                   : c.tipo == 1 ? v.ValidaChequeFinanceiro(c.id, c.status)
                                 : v.ValidaTalaoChequeFinanceiro(c.id, c.status);
    EXPECT_EQ(r, c.valido);
}

// Movement 1 asked for 0 is false because cheque 10 now stands at 3, even though both its
// FINANCEIRO_CHEQUE rows hold 0: that column does not decide the answer. Its leaves have statuses
// 1 and 4, so asking for 1 also fails, as one match is not enough. Cheque 11 has no history and
// passes even for 5.
const CasoCheque kCasos[] = {
    {"cheque_pelo_ultimo_status_depositado", 0, 10, 3, true},
    {"cheque_que_saiu_da_carteira", 0, 10, 0, false},
    {"cheque_sem_status_passa", 0, 11, 5, true},
    {"financeiro_com_um_cheque_depositado_nao_esta_em_carteira", 1, 1, 0, false},
    {"financeiro_com_cheque_sem_status_esta_em_carteira", 1, 2, 0, true},
    {"financeiro_sem_cheques_passa", 1, 3, 7, true},
    {"talao_com_folhas_emitida_e_cancelada", 2, 1, 1, false},
    {"talao_em_branco", 2, 2, 0, true},
    {"financeiro_sem_talao_passa", 2, 3, 4, true},
};
INSTANTIATE_TEST_SUITE_P(Cheques, ChequeValidarCasos, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(ChequeValidar, ZeroECampoRecusados)
{
    TOtr_ChequeValidar v(nullptr);
    // Catches the general Exception, a wider net than the validation type used in the other tests,
    // and returns its message.
    const auto lErro = [](const std::function<void()> &f) {
        try {
            f();
        } catch (const Exception &e) {
            return e.Message();
        }
        return QString();
    };
    // Zero is refused outright, unlike an existing id with nothing recorded, which passes.
    EXPECT_EQ(lErro([&] { v.ValidaCheque(0, 0); }), S("O Cheque não pode ser zero na validação de cheque!"));
    EXPECT_EQ(lErro([&] { v.ValidaChequeFinanceiro(0, 0); }), S("O Financeiro não pode ser zero na validação de cheque!"));
    EXPECT_EQ(lErro([&] { v.ValidaTalaoChequeFinanceiro(0, 0); }),
              S("O Financeiro não pode ser zero na validação de cheque!"));
    // Campo raises for this class instead of returning a field, so generic code must not read
    // fields through it.
    EXPECT_EQ(lErro([&] { v.Campo(S("ID")); }), S("Função Campo Indisponivel !"));
}

}  // namespace
