#include <gtest/gtest.h>

#include <memory>

#include "BaseConsulta.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "consulta/uT_ConsultaBlocoAntes.h"

// A statement with a block to run first empties the stock work table in the search's
// transaction and takes the typed filter quoted; any other statement is untouched.
TEST_F(BaseConsulta, BlocoAntesLimpaOEstoqueTemporarioEPoeOFiltro)
{
    std::unique_ptr<TAbsTransaction> t(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    t->StartTransaction();
    TBaseDadosPadrao::BD()->ExecuteSQL(t.get(), QStringLiteral("insert into ESTOQUE_TEMP (PRODUTO_ID, EMPRESA_ID, SALDO) "
                                                              "values (1, 1, 5)"));
    const QString lSimples = QStringLiteral("select * from PRODUTO where #OUTROS_FILTROS");
    EXPECT_EQ(PrepararBlocoAntes(t.get(), lSimples, QStringLiteral("x")), lSimples);
    const auto Linhas = [&] {
        TAbsQuery q(t.get());
        q.SQL().SetText(QStringLiteral("select count(*) from ESTOQUE_TEMP"));
        q.Open();
        return q.Field(0).AsInteger();
    };
    EXPECT_EQ(Linhas(), 1);
    const QString lComBloco = QStringLiteral("  /*<executar_antes> */ select * from SP_X(#OUTROS_FILTROS)");
    EXPECT_EQ(PrepararBlocoAntes(t.get(), lComBloco, QStringLiteral("O'BRIEN")),
              QStringLiteral("  /*<executar_antes> */ select * from SP_X('O''BRIEN')"));
    EXPECT_EQ(Linhas(), 0);
    t->Rollback();
}
