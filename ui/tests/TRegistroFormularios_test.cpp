#include <gtest/gtest.h>

#include <QPointer>

#include "TRegistroFormularios.h"

namespace {

class TfTelaRegistrada : public TForm {
    Q_OBJECT
public:
    using TForm::TForm;
};

}  // namespace

TEST(TRegistroFormularios, FindsARegisteredScreenByNameInAnyCaseAndCreatesIt)
{
    TRegistroFormularios::Limpar();
    TRegistroFormularios::Registrar<TfTelaRegistrada>();

    const TFormClass *lClasse = TRegistroFormularios::Procurar(QStringLiteral(" tftelaregistrada "));
    ASSERT_NE(lClasse, nullptr);
    EXPECT_EQ(lClasse->ClassName, QStringLiteral("TfTelaRegistrada"));
    QPointer<TForm> lForm = lClasse->Criar(nullptr);
    ASSERT_TRUE(lForm);
    EXPECT_TRUE(qobject_cast<TfTelaRegistrada *>(lForm.data()));
    delete lForm.data();

    EXPECT_EQ(TRegistroFormularios::Procurar(QStringLiteral("TfMain")), nullptr);
    EXPECT_FALSE(TRegistroFormularios::Registrado(QStringLiteral("")));
    EXPECT_EQ(TRegistroFormularios::Nomes(), QStringList{QStringLiteral("TfTelaRegistrada")});
    TRegistroFormularios::Limpar();
}

#include "TRegistroFormularios_test.moc"
