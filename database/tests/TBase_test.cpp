#include <gtest/gtest.h>

#include "TAbsDataBase.h"
#include "TAbsTransaction.h"
#include "TBase.h"
#include "TBaseDadosPadrao.h"
#include "uT_TipoComumException.h"

namespace {

class TOperacaoTeste : public TBase {
public:
    TOperacaoTeste(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr, bool *pDestruido = nullptr)
        : TBase(AOwner, pBase), FDestruido(pDestruido)
    {
    }
    ~TOperacaoTeste() override
    {
        if (FDestruido)
            *FDestruido = true;
    }
    bool *FDestruido;
};

const QString kErroOwner =
    QStringLiteral("Quando o Owner for uma Transação ou um TBase não é necessario passar a Base de conexão");

} // namespace

TEST(TBase, SemOwnerNemBaseAbreTransacaoPropriaNaBasePadrao)
{
    std::unique_ptr<TOperacaoTeste> o(TBase::Create<TOperacaoTeste>(nullptr));
    ASSERT_NE(o->Transaction(), nullptr);
    EXPECT_TRUE(o->OwnsTransaction());
    EXPECT_EQ(o->Transaction()->AbsDataBase(), TBaseDadosPadrao::BD());
    EXPECT_EQ(o->MasterBase(), nullptr);
    EXPECT_EQ(o->Campo(QStringLiteral("ID")), nullptr);
}

TEST(TBase, SemOwnerComBaseAbreTransacaoNaBaseDada)
{
    TAbsDataBase lBase;
    std::unique_ptr<TOperacaoTeste> o(TBase::Create<TOperacaoTeste>(nullptr, &lBase));
    EXPECT_TRUE(o->OwnsTransaction());
    EXPECT_EQ(o->Transaction()->AbsDataBase(), &lBase);
}

TEST(TBase, OwnerTBaseEmprestaAMesmaTransacaoEFicaComOFilho)
{
    TAbsDataBase lBase;
    bool lFilhoDestruido = false, lOutroDestruido = false;
    std::unique_ptr<TOperacaoTeste> lPai(TBase::Create<TOperacaoTeste>(nullptr, &lBase));
    auto *lFilho = TBase::Create<TOperacaoTeste>(lPai.get(), nullptr, &lFilhoDestruido);
    auto *lOutro = TBase::Create<TOperacaoTeste>(lPai.get(), nullptr, &lOutroDestruido);
    EXPECT_EQ(lFilho->Transaction(), lPai->Transaction());
    EXPECT_FALSE(lFilho->OwnsTransaction());
    EXPECT_EQ(lFilho->MasterBase(), lPai.get());
    ASSERT_EQ(lPai->ComponentCount(), 2);
    EXPECT_EQ(lPai->Components(0), lFilho);
    EXPECT_EQ(lPai->Components(1), lOutro);

    // Freeing a child by hand leaves the shared transaction and the owner's list sound.
    TAbsTransaction *lTransacao = lPai->Transaction();
    delete lFilho;
    EXPECT_TRUE(lFilhoDestruido);
    EXPECT_EQ(lPai->Transaction(), lTransacao);
    EXPECT_EQ(lTransacao->AbsDataBase(), &lBase);
    ASSERT_EQ(lPai->ComponentCount(), 1);

    lPai.reset();
    EXPECT_TRUE(lOutroDestruido);
}

TEST(TBase, OwnerTransacaoEUsadaSemSerAssumida)
{
    TAbsDataBase lBase;
    TAbsTransaction lTransacao(&lBase);
    std::unique_ptr<TOperacaoTeste> o(TBase::Create<TOperacaoTeste>(&lTransacao));
    EXPECT_EQ(o->Transaction(), &lTransacao);
    EXPECT_EQ(o->OwnerTransaction(), &lTransacao);
    EXPECT_FALSE(o->OwnsTransaction());
    EXPECT_EQ(o->MasterBase(), nullptr);
}

TEST(TBase, OwnerComTransacaoEBaseJuntosERecusado)
{
    TAbsDataBase lBase;
    TAbsTransaction lTransacao(&lBase);
    std::unique_ptr<TOperacaoTeste> lPai(TBase::Create<TOperacaoTeste>(nullptr, &lBase));
    for (const TBaseOwner &lOwner : {TBaseOwner(lPai.get()), TBaseOwner(&lTransacao)}) {
        try {
            TBase::Create<TOperacaoTeste>(lOwner, &lBase);
            ADD_FAILURE() << "no error";
        } catch (const TExceptionErroInterno &e) {
            EXPECT_EQ(e.Message(), kErroOwner);
        }
    }
    EXPECT_EQ(lPai->ComponentCount(), 0);
}

TEST(TBase, ClassNameEDaClasseConcreta)
{
    TAbsDataBase lBase;
    std::unique_ptr<TOperacaoTeste> o(TBase::Create<TOperacaoTeste>(nullptr, &lBase));
    EXPECT_EQ(o->ClassName(), QStringLiteral("TOperacaoTeste"));
}
