#include <gtest/gtest.h>

#include <QStringList>

#include "login/uT_SysController.h"
#include "uT_TipoComumException.h"

namespace {

QStringList gOrdem;

class Servico : public T_SysControlled {
public:
    Servico(const char *pNome, quint8 pEvento, T_SysControlledPriority pPrioridade, std::function<void()> pExtra = {})
        : FNome(QString::fromLatin1(pNome)), FExtra(std::move(pExtra))
    {
        Event = pEvento;
        Priority = pPrioridade;
    }
    void Execute() override
    {
        gOrdem << FNome;
        if (FExtra)
            FExtra();
    }
    QString ClassName() const override { return QStringLiteral("TServico") + FNome; }
    QString FNome;
    std::function<void()> FExtra;
};

} // namespace

TEST(SysController, PrioridadeMaiorPrimeiroEOrdemDeRegistroNaMesma)
{
    gOrdem.clear();
    std::unique_ptr<Servico> lNovo;
    Servico a("a", SysCntrlldEv_LoginAfter, SysCntrlldPrrt_Low);
    Servico b("b", SysCntrlldEv_LoginAfter, SysCntrlldPrrt_Medium, [&] {
        // Registered during the pass: visited by a later pass of lower priority only.
        if (!lNovo)
            lNovo = std::make_unique<Servico>("novo", SysCntrlldEv_LoginAfter, SysCntrlldPrrt_VeryLow);
    });
    Servico c("c", SysCntrlldEv_LoginBefore, SysCntrlldPrrt_VeryHigh);
    Servico d("d", SysCntrlldEv_LoginAfter, SysCntrlldPrrt_VeryHigh);
    Servico e("e", SysCntrlldEv_LoginAfter, SysCntrlldPrrt_Low);
    T_SysController::GetInstance()->EventStart(SysCntrlldEv_LoginAfter);
    EXPECT_EQ(gOrdem, (QStringList{QStringLiteral("d"), QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("e"),
                                   QStringLiteral("novo")}));
    EXPECT_EQ(T_SysController::GetInstance()->GetByClass<Servico>(), &a);
    // A console program runs nothing.
    gOrdem.clear();
    T_SysController::SetConsole(true);
    T_SysController::GetInstance()->EventStart(SysCntrlldEv_LoginBefore);
    T_SysController::SetConsole(false);
    EXPECT_TRUE(gOrdem.isEmpty());
}

TEST(SysController, ServicoSemEventoFalhaQualquerEvento)
{
    Servico x("x", SysCntrlldEv_Nenhum, SysCntrlldPrrt_Medium);
    try {
        T_SysController::GetInstance()->EventStart(SysCntrlldEv_LoadIni);
        FAIL();
    } catch (const TExceptionErroInterno &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Falha na implementação: TServicox.Event não definida"));
    }
    const int lQuantos = T_SysController::GetInstance()->Count();
    EXPECT_GE(T_SysController::GetInstance()->Remove(&x), 0);
    EXPECT_EQ(T_SysController::GetInstance()->Count(), lQuantos - 1);
    EXPECT_EQ(T_SysController::GetInstance()->Remove(&x), -1);
    T_SysController::GetInstance()->Add(&x);  // its destructor removes it again
}
