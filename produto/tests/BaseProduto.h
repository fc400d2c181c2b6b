/*
 * Seeds the two unit tables, SYS_PRODUTO_UNIDADE and PRODUTO_UNIDADE, with fixed keys on top of
 * the base fixture, and counts rows of the second one by a condition.
 */
#pragma once
#include "testkit/tela/BaseTela.h"

// The screen fixture with a few fiscal units and units of measure.
class BaseProduto : public BaseTela {
protected:
    void SetUp() override
    {
        BaseTela::SetUp();
        // Stops here when the base SetUp failed, since its ASSERT returns from that function
        // alone.
        if (HasFatalFailure())
            return;
        Executar(QStringLiteral("insert into SYS_PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (1, 'UN', 'UNIDADE')"));
        Executar(QStringLiteral("insert into SYS_PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (2, 'KG', 'QUILOGRAMA')"));
        Executar(QStringLiteral("insert into SYS_PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (3, 'CX', 'CAIXA')"));
        Executar(QStringLiteral("insert into SYS_PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (13, 'PKG', 'PACOTE')"));
        // The code of this unit is a single blank, not null.
        Executar(QStringLiteral("insert into SYS_PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (4, ' ', 'SEM SIGLA')"));
        // Above the highest fixed key, 13, so that generated keys cannot collide with it.
        Executar(QStringLiteral("alter sequence GEN_SYS_PRODUTO_UNIDADE restart with 19"));
        // The similar units are a list with a semicolon on both sides of each entry; KG below
        // leaves it null.
        Executar(QStringLiteral("insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO, UNIDADE_SEMELHANTE) "
                                "values (1, 'UN', 'UNIDADE', ';UND;')"));
        Executar(QStringLiteral("insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO, UTILIZA_CASADECIMAL) "
                                "values (2, 'KG', 'QUILOGRAMA', 'S')"));
        Executar(QStringLiteral("alter sequence GEN_PRODUTO_UNIDADE_ID restart with 9"));
    }
    int Contar(const QString &pCondicao)
    {
        // The condition is raw SQL and must not be empty, as it follows "where" directly.
        return Valor(QStringLiteral("select count(*) from PRODUTO_UNIDADE where ") + pCondicao).AsInteger();
    }
};
