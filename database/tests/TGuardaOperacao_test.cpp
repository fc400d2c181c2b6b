#include <gtest/gtest.h>

#include <QStringList>

#include "BaseTemporaria.h"
#include "TAbsMemDataSet.h"
#include "TGuardaOperacao.h"
#include "uT_TipoComumException.h"

// Where the work stops, and what the guard must have done by the time the error leaves.
namespace {

enum class TFalha { Nenhuma, AntesDaTransacao, DentroDaTransacao, PassoDeDesfazerTambemFalha };

struct CasoGuarda {
    const char *nome;
    TFalha falha;
    bool linhaGravada;
    QStringList passos;  // in the order they ran
};

const CasoGuarda kCasosGuarda[] = {
    {"sucesso", TFalha::Nenhuma, true, {"final"}},
    {"falha_antes_da_transacao", TFalha::AntesDaTransacao, false, {"desfaz_estado", "final"}},
    {"falha_na_transacao", TFalha::DentroDaTransacao, false, {"fecha_comando", "desfaz_estado", "final"}},
    // A broken undo step does not hide the first error nor stop the others.
    {"desfazer_que_falha", TFalha::PassoDeDesfazerTambemFalha, false, {"fecha_comando", "desfaz_estado", "final"}},
};

class TGuardaOperacaoTeste : public BaseTemporaria, public testing::WithParamInterface<CasoGuarda> {};

} // namespace

TEST_P(TGuardaOperacaoTeste, DesfazEmOrdemInversaEReligaOsControles)
{
    const CasoGuarda &c = GetParam();
    Executar(QStringLiteral("create table GUARDA (ID integer not null primary key)"));
    TAbsTransaction lTrans(FBase.get());
    TAbsMemDataSet lDtSet;
    QStringList lPassos;
    bool lFalhou = false;
    try {
        TGuardaOperacao lGuarda(&lDtSet);
        EXPECT_TRUE(lDtSet.ControlsDisabled());
        lGuarda.AoTerminar([&] {
            EXPECT_TRUE(lDtSet.ControlsDisabled()) << "the controls come back last";
            lPassos << QStringLiteral("final");
        });
        lGuarda.AoFalhar([&] {
            EXPECT_FALSE(lTrans.InTransaction()) << "state is restored after the rollback";
            lPassos << QStringLiteral("desfaz_estado");
        });
        if (c.falha == TFalha::AntesDaTransacao)
            throw TExceptionValidacao(QStringLiteral("recusado"));
        lGuarda.IniciarTransacao(&lTrans);
        lGuarda.AoFalhar([&] {
            EXPECT_TRUE(lTrans.InTransaction()) << "statements close before the rollback";
            lPassos << QStringLiteral("fecha_comando");
            if (c.falha == TFalha::PassoDeDesfazerTambemFalha)
                throw TExceptionErroInterno(QStringLiteral("erro ao fechar"));
        });
        FBase->ExecuteSQL(&lTrans, QStringLiteral("insert into GUARDA values (1)"));
        if (c.falha != TFalha::Nenhuma)
            throw TExceptionValidacao(QStringLiteral("recusado"));
        lGuarda.Confirmar();
        EXPECT_TRUE(lGuarda.Confirmado());
    } catch (const TExceptionValidacao &e) {
        lFalhou = true;
        EXPECT_EQ(e.Message(), QStringLiteral("recusado"));
    }
    EXPECT_EQ(lFalhou, c.falha != TFalha::Nenhuma);
    EXPECT_EQ(lPassos, c.passos);
    EXPECT_FALSE(lDtSet.ControlsDisabled());
    EXPECT_FALSE(lTrans.InTransaction());
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from GUARDA")).AsInteger(), c.linhaGravada ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Casos, TGuardaOperacaoTeste, testing::ValuesIn(kCasosGuarda),
                         [](const auto &info) { return std::string(info.param.nome); });
