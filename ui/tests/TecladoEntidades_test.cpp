/*
 * Sends Esc to a form that holds an entity with a detail entity, and counts the loads each one
 * receives. The model's LoadFromDB records the key and does not call the base, so it reads no row.
 * The same steps run under two form names, and the name alone decides whether one load with key 0
 * or none is expected.
 */
#include <gtest/gtest.h>

#include "BaseDadosTeste.h"
#include "TBaseSistema.h"
#include "TPZ_Interface.h"

// Esc closes a screen after putting its entities back on key 0, except on the
// parameter screen, which keeps what it loaded.

namespace {

class TModeloContado : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;
    QList<int> Cargas;
    void LoadFromDB(const std::vector<Variant> &pKeyValue) override { Cargas << pKeyValue.at(0).AsInteger(); }

protected:
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        DefTabela().TableName = QStringLiteral("OS_AUTO_MONTADORA");
        SetPrimaryKeys({QStringLiteral("ID")});
        DefTabela().SQL_Select = QStringLiteral("select * from OS_AUTO_MONTADORA where ID = :ID");
    }
};

class TecladoEntidades : public BaseDadosTeste {};

TEST_F(TecladoEntidades, EscReloadsTheEntitiesWithKeyZeroExceptOnTheParameterScreen)
{
    for (const auto &[lNome, lCargas] : {std::pair{QStringLiteral("fCad_Montadora"), 1}, std::pair{QStringLiteral("fCfg_Parametro"), 0}}) {
        TForm *f = TComponent::Create<TForm>(nullptr);
        f->SetName(lNome);
        auto *e = TBase::Create<TModeloContado>(f, FBase.get());
        // Owned by e and not by the form, so its load shows that the reset reaches details too.
        auto *lDetalhe = TBase::Create<TModeloContado>(e);
        f->Show();
        int k = Qt::Key_Escape;
        TPZ_Interface::KeyDown(f, k, Qt::NoModifier, true);
        EXPECT_FALSE(f->isVisible()) << lNome.toStdString();
        EXPECT_EQ(e->Cargas.size(), lCargas) << lNome.toStdString();
        EXPECT_EQ(lDetalhe->Cargas.size(), lCargas) << lNome.toStdString();
        if (lCargas)
            EXPECT_EQ(e->Cargas.first(), 0);
        delete f;
    }
}

}  // namespace
