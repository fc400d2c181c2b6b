/*
 * Checks who owns a TBase object and which transaction it works on, with TOperacaoTeste as a bare
 * subclass that reports its own destruction. An object whose owner is a TBase shares that owner's
 * transaction, one given a transaction uses it without owning it, and the other cases open one of
 * their own. Components free what they own, so a test holds just the root of a tree. The
 * parameterised TBaseDono runs the same rule over the different kinds of owner.
 */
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
    // The flag lives outside the object so that a test can still read it after the object is gone;
    // the bool must outlive the object.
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
    // An object without fields answers null here instead of raising an error.
    EXPECT_EQ(o->Campo(QStringLiteral("ID")), nullptr);
}

TEST(TBase, SemOwnerComBaseAbreTransacaoNaBaseDada)
{
    // Declared before the object, so it is destroyed after it and the object's transaction does
    // not lose its database first.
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
    // The child must leave the owner's list when it is destroyed; otherwise resetting lPai would
    // free it a second time.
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
    // The transaction lives on the stack, so an object that took ownership would try to delete
    // memory that never came from new.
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
            // The result is not kept, since the call is expected to throw for both a TBase and a
            // transaction as owner.
            TBase::Create<TOperacaoTeste>(lOwner, &lBase);
            ADD_FAILURE() << "no error";
        } catch (const TExceptionErroInterno &e) {
            EXPECT_EQ(e.Message(), kErroOwner);
        }
    }
    // A refused object must not stay in the owner's list, or the owner would later free something
    // that was never completed.
    EXPECT_EQ(lPai->ComponentCount(), 0);
}

TEST(TBase, ClassNameEDaClasseConcreta)
{
    TAbsDataBase lBase;
    std::unique_ptr<TOperacaoTeste> o(TBase::Create<TOperacaoTeste>(nullptr, &lBase));
    EXPECT_EQ(o->ClassName(), QStringLiteral("TOperacaoTeste"));
}

// One owner tree: whatever owns a TBase, the transaction rule is the same.
namespace {

enum class TDono { Nenhum, Formulario, FormularioComBase, Base, BaseComoComponente, Transacao };

// Expected outcome for one kind of owner. transacaoPropria and transacaoDoMestre exclude each
// other, and both are false when the caller supplies the transaction.
struct CasoDono {
    const char *nome;
    TDono dono;
    bool transacaoPropria;   // opened by the object, goes with it
    bool transacaoDoMestre;  // the very transaction of the owning TBase
    bool liberadoPeloDono;
};

const CasoDono kCasosDono[] = {
    {"sem_dono", TDono::Nenhum, true, false, false},
    {"formulario", TDono::Formulario, true, false, true},
    {"formulario_com_base", TDono::FormularioComBase, true, false, true},
    {"tbase", TDono::Base, false, true, true},
    {"tbase_vista_como_componente", TDono::BaseComoComponente, false, true, true},
    {"transacao", TDono::Transacao, false, false, false},
};

class TBaseDono : public testing::TestWithParam<CasoDono> {};

} // namespace

TEST_P(TBaseDono, TransacaoEDonoSeguemARegra)
{
    const CasoDono &c = GetParam();
    TAbsDataBase lBase;
    TAbsTransaction lTransacao(&lBase);
    auto *lForm = new TComponent(nullptr);  // a form's stand-in: any component that is not a TBase
    std::unique_ptr<TOperacaoTeste> lMestre(TBase::Create<TOperacaoTeste>(nullptr, &lBase));
    bool lDestruido = false;
    TOperacaoTeste *o = nullptr;
    switch (c.dono) {
    case TDono::Nenhum: o = TBase::Create<TOperacaoTeste>(nullptr, &lBase, &lDestruido); break;
    case TDono::Formulario: o = TBase::Create<TOperacaoTeste>(lForm, nullptr, &lDestruido); break;
    case TDono::FormularioComBase: o = TBase::Create<TOperacaoTeste>(lForm, &lBase, &lDestruido); break;
    case TDono::Base: o = TBase::Create<TOperacaoTeste>(lMestre.get(), nullptr, &lDestruido); break;
    case TDono::BaseComoComponente:
        // The static type hides that the owner is a TBase, so Create must find it out at run time
        // and still share the master's transaction.
        o = TBase::Create<TOperacaoTeste>(static_cast<TComponent *>(lMestre.get()), nullptr, &lDestruido);
        break;
    case TDono::Transacao: o = TBase::Create<TOperacaoTeste>(&lTransacao, nullptr, &lDestruido); break;
    }
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->OwnsTransaction(), c.transacaoPropria);
    // Both sides are bool, so this also proves that the transaction is not shared where the table
    // says false.
    EXPECT_EQ(o->Transaction() == lMestre->Transaction(), c.transacaoDoMestre);
    EXPECT_EQ(o->MasterBase() == lMestre.get(), c.transacaoDoMestre);
    if (c.dono == TDono::FormularioComBase)
        EXPECT_EQ(o->Transaction()->AbsDataBase(), &lBase);
    if (c.dono == TDono::Transacao)
        EXPECT_EQ(o->Transaction(), &lTransacao);
    if (c.liberadoPeloDono) {
        TComponent *lDono = o->Owner();
        ASSERT_NE(lDono, nullptr);
        EXPECT_EQ(lDono->ComponentList(), QList<TComponent *>{o});
        // lForm is deleted exactly once on either path: here when it is the owner, further down
        // when lMestre was.
        if (lDono == lForm)
            delete lForm;
        else
            lMestre.reset();
        EXPECT_TRUE(lDestruido);
        if (lDono != lForm)
            delete lForm;
    } else {
        // A transaction passed as owner is not a component owner, so this object, like the
        // ownerless one, has to be deleted by the test.
        EXPECT_EQ(o->Owner(), nullptr);
        delete o;
        delete lForm;
    }
}

INSTANTIATE_TEST_SUITE_P(Donos, TBaseDono, testing::ValuesIn(kCasosDono),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(TBase, EntidadeDoFormularioTemTransacaoPropriaEOsDetalhesADividem)
{
    TAbsDataBase lBase;
    // Declared after lBase, the form is destroyed first and takes its objects with it while the
    // database object still exists.
    TComponent lForm;
    auto *lEntidade = TBase::Create<TOperacaoTeste>(&lForm, &lBase);
    auto *lPesquisa = TBase::Create<TOperacaoTeste>(&lForm, &lBase);
    auto *lDetalhe = TBase::Create<TOperacaoTeste>(lEntidade);
    EXPECT_NE(lEntidade->Transaction(), lPesquisa->Transaction()) << "each object the form owns works apart";
    EXPECT_EQ(lDetalhe->Transaction(), lEntidade->Transaction());
    lEntidade->SetName(QStringLiteral("FCadastro"));
    EXPECT_EQ(lForm.FindComponent(QStringLiteral("fcadastro")), lEntidade);
    // Only direct children are listed; lDetalhe belongs to lEntidade and shows up one level below.
    EXPECT_EQ(lForm.ComponentsOf<TBase>(), (QList<TBase *>{lEntidade, lPesquisa}));
    EXPECT_EQ(lEntidade->BaseComponents(), QList<TBase *>{lDetalhe});
}
