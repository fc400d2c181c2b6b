/*
 * Tests the registry that finds form classes by name and creates them. Registered entries pair a
 * class name with a factory and a meta-object, and the tests check lookup, repeated registration
 * and the refusal of entries whose parts disagree. The registry is static and shared by the
 * process, so the tests empty it with Limpar before they register and again at the end.
 */
#include <gtest/gtest.h>

#include <QPointer>

#include "TRegistroFormularios.h"
#include "uT_TipoComumException.h"

namespace {

class TfTelaRegistrada : public TForm {
    Q_OBJECT
public:
    using TForm::TForm;
};

// Forgot Q_OBJECT: its meta-object is its base's.
class TfTelaSemQObject : public TfTelaRegistrada {
public:
    using TfTelaRegistrada::TfTelaRegistrada;
};

}  // namespace

namespace outra {
// Another folder's class of the same name.
class TfTelaRegistrada : public TForm {
    Q_OBJECT
public:
    using TForm::TForm;
};
}  // namespace outra

TEST(TRegistroFormularios, FindsARegisteredScreenByNameInAnyCaseAndCreatesIt)
{
    TRegistroFormularios::Limpar();
    TRegistroFormularios::Registrar<TfTelaRegistrada>();

    // The name comes with spaces around it and in lower case, so this covers both trimming and
    // case-insensitive matching. ClassName below still has the registered spelling.
    const TFormClass *lClasse = TRegistroFormularios::Procurar(QStringLiteral(" tftelaregistrada "));
    ASSERT_NE(lClasse, nullptr);
    EXPECT_EQ(lClasse->ClassName, QStringLiteral("TfTelaRegistrada"));
    // No owner is given, so the test has to delete the form itself.
    QPointer<TForm> lForm = lClasse->Criar(nullptr);
    ASSERT_TRUE(lForm);
    // The factory returns a TForm pointer; the cast proves that the real class was built and not
    // just its base.
    EXPECT_TRUE(qobject_cast<TfTelaRegistrada *>(lForm.data()));
    delete lForm.data();

    EXPECT_EQ(TRegistroFormularios::Procurar(QStringLiteral("TfMain")), nullptr);
    EXPECT_FALSE(TRegistroFormularios::Registrado(QStringLiteral("")));
    EXPECT_EQ(TRegistroFormularios::Nomes(), QStringList{QStringLiteral("TfTelaRegistrada")});
    TRegistroFormularios::Limpar();
}

TEST(TRegistroFormularios, TheSameClassRegisteredAgainIsOneEntry)
{
    // A logoff runs the start path, and its registrations, again in the same process.
    TRegistroFormularios::Limpar();
    TRegistroFormularios::Registrar<TfTelaRegistrada>();
    // Registering the identical class is accepted quietly; only a different class under the same
    // name is refused, as the table further down shows.
    EXPECT_NO_THROW(TRegistroFormularios::Registrar<TfTelaRegistrada>());
    EXPECT_EQ(TRegistroFormularios::Nomes(), QStringList{QStringLiteral("TfTelaRegistrada")});
    TRegistroFormularios::Limpar();
}

namespace {

// Builds an entry by hand with any name, which lets a case pair one class's factory and
// meta-object with a name that isn't its own.
template <class T>
TFormClass Classe(const char *pNome)
{
    return TFormClass{QLatin1String(pNome), [](TComponent *o) -> TForm * { return TComponent::Create<T>(o); },
                      &T::staticMetaObject};
}

struct CasoRecusa {
    const char *nome;
    // A function and not a ready value, so the entry is built inside the test's try block and a
    // refusal thrown while building it is caught as well.
    TFormClass (*classe)();
    // Both classes of the refusal, as the message must name them.
    const char *recusada;
    // The case without a meta-object has no second class, so here it holds a word the message must
    // contain instead.
    const char *outra;
};

const CasoRecusa kRecusas[] = {
    {"sem_q_object_nao_se_registra_com_o_nome_da_base", [] { return TFormClass::Of<TfTelaSemQObject>(); },
     "TfTelaSemQObject", "TfTelaRegistrada"},
    {"nome_ja_registrado_por_outra_classe", [] { return TFormClass::Of<outra::TfTelaRegistrada>(); },
     "outra::TfTelaRegistrada", "TfTelaRegistrada"},
    {"nome_diferente_do_da_classe", [] { return Classe<TfTelaRegistrada>("TfCad_Cliente"); }, "TfCad_Cliente",
     "TfTelaRegistrada"},
    {"sem_meta_objeto",
     [] {
         // Only the name and the factory are given; the meta-object is left out.
         return TFormClass{QStringLiteral("TfCad_Cliente"), [](TComponent *o) -> TForm * { return new TForm(o); }};
     },
     "TfCad_Cliente", "meta-objeto"},
};

class RecusaDoRegistro : public testing::TestWithParam<CasoRecusa> {};

}  // namespace

TEST_P(RecusaDoRegistro, RecusaNomeandoAsDuasClassesENadaSubstitui)
{
    TRegistroFormularios::Limpar();
    TRegistroFormularios::Registrar<TfTelaRegistrada>();
    // Taken before the refused attempt, to compare with the entry found afterwards.
    const TFormClass *lAntes = TRegistroFormularios::Procurar(QStringLiteral("TfTelaRegistrada"));
    try {
        TRegistroFormularios::Registrar(GetParam().classe());
        // Reached only if nothing was thrown. It records the failure without leaving, so the
        // checks below and the final Limpar still run.
        ADD_FAILURE() << "registration accepted";
    } catch (const TExceptionErroInterno &E) {
        EXPECT_TRUE(E.Message().contains(QLatin1String(GetParam().recusada))) << E.Message().toStdString();
        EXPECT_TRUE(E.Message().contains(QLatin1String(GetParam().outra))) << E.Message().toStdString();
    }
    EXPECT_EQ(TRegistroFormularios::Nomes(), QStringList{QStringLiteral("TfTelaRegistrada")});
    const TFormClass *lDepois = TRegistroFormularios::Procurar(QStringLiteral("TfTelaRegistrada"));
    ASSERT_NE(lDepois, nullptr);
    // The same name alone would not show a replacement; the same meta-object proves that the entry
    // still stands for the original class.
    EXPECT_EQ(lDepois->MetaObject, lAntes->MetaObject);
    TRegistroFormularios::Limpar();
}

INSTANTIATE_TEST_SUITE_P(Casos, RecusaDoRegistro, testing::ValuesIn(kRecusas),
                         [](const auto &info) { return std::string(info.param.nome); });

#include "TRegistroFormularios_test.moc"
