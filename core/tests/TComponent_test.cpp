/*
 * Checks how components own, name, list and free one another. Probe classes write their name to a
 * shared string list from their destructors, so a test can compare that log with the expected
 * order of destruction. Small classes inside a namespace, one of them a template, give the
 * class-name test something to strip. A log has to outlive the components that write to it, so the
 * tests declare it ahead of the owner.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "TComponent.h"

namespace {

// Records its own destruction, so the order an owner frees in shows.
class TSonda : public TComponent {
public:
    // The base constructor has already joined the owner when SetName runs, so the name is checked
    // against the siblings in place.
    TSonda(TComponent *AOwner, const QString &ANome, QStringList *ALog) : TComponent(AOwner), FLog(ALog)
    {
        SetName(ANome);
    }
    // The TComponent part is still alive while this body runs, so Name() can be read here.
    ~TSonda() override
    {
        if (FLog)
            FLog->append(Name());
    }
    // Borrowed, not owned; a null pointer turns the recording off.
    QStringList *FLog;
};

// Throws once construction is complete, so the destructor can run and its log entry shows that
// Create freed the object.
class TFalhaNaConstrucao : public TSonda {
public:
    using TSonda::TSonda;
    void AfterConstruction() override { throw Exception(QStringLiteral("fase recusada")); }
};

namespace Modulo {
// The type name of an instance carries both a namespace and a template argument, and ClassName()
// has to drop the two.
template <class T>
class TModelo : public TComponent {
public:
    using TComponent::TComponent;
};
class TNoModulo : public TComponent {
public:
    using TComponent::TComponent;
};
} // namespace Modulo

QStringList Nomes(const TComponent &ADono)
{
    QStringList lNomes;
    for (TComponent *c : ADono.ComponentList())
        lNomes << c->Name();
    return lNomes;
}

} // namespace

TEST(TComponentNucleo, DonoListaEmOrdemDeCriacaoELiberaDoUltimoAoPrimeiro)
{
    QStringList lLog;
    auto *lDono = new TSonda(nullptr, QStringLiteral("Dono"), &lLog);
    auto *a = new TSonda(lDono, QStringLiteral("Entidade"), &lLog);
    new TSonda(lDono, QStringLiteral("Pesquisa"), &lLog);
    // Owned by Entidade, so it stays out of the direct list of lDono and is logged right after its
    // own owner.
    new TSonda(a, QStringLiteral("Detalhe"), &lLog);
    new TSonda(lDono, QStringLiteral("Fonte"), &lLog);
    a->SetTag(-7);

    EXPECT_EQ(Nomes(*lDono), (QStringList{"Entidade", "Pesquisa", "Fonte"}));
    EXPECT_EQ(a->Owner(), lDono);
    EXPECT_EQ(a->ComponentIndex(), 0);
    EXPECT_EQ(a->Tag(), -7);
    EXPECT_EQ(lDono->FindComponent(QStringLiteral("PESQUISA")), lDono->Components(1));
    EXPECT_EQ(lDono->FindComponent(QStringLiteral("Detalhe")), nullptr) << "only direct components are searched";
    EXPECT_EQ(lDono->FindComponent(QString()), nullptr);

    delete lDono;
    // Each destructor body runs before its components go, the last created first.
    EXPECT_EQ(lLog, (QStringList{"Dono", "Fonte", "Pesquisa", "Entidade", "Detalhe"}));
}

TEST(TComponentNucleo, ComponenteLiberadoAParteSaiDaListaEPodeMudarDeDono)
{
    TComponent lDono, lOutro;
    auto *a = new TComponent(&lDono);
    auto *b = new TComponent(&lDono);
    auto *c = new TComponent(&lDono);
    delete b;
    EXPECT_EQ(lDono.ComponentList(), (QList<TComponent *>{a, c}));

    lOutro.InsertComponent(a);
    EXPECT_EQ(a->Owner(), &lOutro);
    EXPECT_EQ(lDono.ComponentList(), QList<TComponent *>{c});
    lOutro.RemoveComponent(a);
    // With no owner left to free it, the test must delete it itself.
    EXPECT_EQ(a->Owner(), nullptr);
    delete a;
}

TEST(TComponentNucleo, NomeUnicoEntreOsComponentesDoDono)
{
    TComponent lDono;
    auto *a = new TComponent(&lDono);
    auto *b = new TComponent(&lDono);
    a->SetName(QStringLiteral("FCadastro"));
    // The clash ignores case, and the refused call leaves b with its earlier empty name.
    EXPECT_THROW(b->SetName(QStringLiteral("fcadastro")), EComponentError);
    EXPECT_EQ(b->Name(), QString());
    b->SetName(QString());  // empty is always allowed
    a->SetName(QStringLiteral("FCadastro"));  // renaming to itself is not a clash
    TComponent lSemDono;
    lSemDono.SetName(QStringLiteral("FCadastro"));
    EXPECT_EQ(lSemDono.Name(), QStringLiteral("FCadastro"));
}

TEST(TComponentNucleo, CreateLiberaQuandoAFaseDeConstrucaoFalha)
{
    QStringList lLog;
    TComponent lDono;
    EXPECT_THROW(TComponent::Create<TFalhaNaConstrucao>(&lDono, QStringLiteral("Falha"), &lLog), Exception);
    EXPECT_EQ(lLog, QStringList{"Falha"});
    EXPECT_EQ(lDono.ComponentCount(), 0);
}

TEST(TComponentNucleo, ClassNameEODaClasseDinamicaSemEspacoDeNomesNemArgumentos)
{
    TComponent lBase;
    Modulo::TNoModulo lNoModulo;
    Modulo::TModelo<Modulo::TNoModulo> lModelo;
    const TComponent &lVistaPelaBase = lNoModulo;
    EXPECT_EQ(lBase.ClassName(), QStringLiteral("TComponent"));
    EXPECT_EQ(lVistaPelaBase.ClassName(), QStringLiteral("TNoModulo"));
    EXPECT_EQ(lModelo.ClassName(), QStringLiteral("TModelo"));
    EXPECT_EQ(NomeDaClasse(typeid(QString)), QStringLiteral("QString"));
}

TEST(TComponentNucleo, ComponentsOfFiltraPorTipoNaOrdemDeCriacao)
{
    QStringList lLog;
    TComponent lDono;
    auto *a = new TSonda(&lDono, QStringLiteral("A"), &lLog);
    new TComponent(&lDono);
    auto *b = new TSonda(&lDono, QStringLiteral("B"), &lLog);
    EXPECT_EQ(lDono.ComponentsOf<TSonda>(), (QList<TSonda *>{a, b}));
}
