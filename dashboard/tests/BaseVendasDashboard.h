#pragma once
#include <QDate>

#include "BaseTemporaria.h"
#include "TBaseDadosPadrao.h"
#include "VendasDashboard.h"

// The sales of VendasDashboard.h on a new database that is also the default one.
class BaseVendasDashboard : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        // The tile loader opens its connections with the default database's connection data.
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
        VendasDoDashboard([this](const QString &pSQL) { Executar(pSQL); });
    }
    void TearDown() override
    {
        TBaseDadosPadrao::BD()->Desconectar(true);
        BaseTemporaria::TearDown();
    }
};
