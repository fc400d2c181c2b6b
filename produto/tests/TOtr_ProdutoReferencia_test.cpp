/*
 * Pins two behaviours of the product registry against a test database: numbering references per
 * prefix, and the commission bands of a product. The numbering tests compare the returned text and
 * then read the stored counter back with SQL. The band test works on a record built on p, and only
 * its last lines reach the table.
 */
#include <gtest/gtest.h>

#include "BaseCadastroProduto.h"
#include "produto/TCad_ProdutoComissao.h"
#include "produto/TOtr_ProdutoReferencia.h"

namespace {

class Referencia : public BaseCadastroProduto {
public:
    QString Proxima(const QString &pPrefixo) { return TOtr_ProdutoReferencia::Retorna_Referencia(pPrefixo, FBase.get()); }
    int Contador(const QString &pPrefixo)
    {
        return Valor(QStringLiteral("select SEQUENCIA from PRODUTO_REFERENCIA_INDICE where INDICE = '%1'").arg(pPrefixo))
            .AsInteger();
    }
};

TEST_F(Referencia, PulaAsReferenciasJaUsadas)
{
    // The counter stands at 7, but 8 and 9 are already taken by products, so the result is AB00010
    // and the counter must hold 10, the number handed out.
    Executar(QStringLiteral("insert into PRODUTO_REFERENCIA_INDICE (ID, INDICE, SEQUENCIA) values (1, 'AB', 7)"));
    Executar(QStringLiteral("insert into PRODUTO (ID, DESCRICAO, REFERENCIA) values (1000, 'A', 'AB00008')"));
    Executar(QStringLiteral("insert into PRODUTO (ID, DESCRICAO, REFERENCIA) values (1001, 'B', 'AB00009')"));
    EXPECT_EQ(Proxima(QStringLiteral("AB")), QStringLiteral("AB00010"));
    EXPECT_EQ(Contador(QStringLiteral("AB")), 10);
}

TEST_F(Referencia, PrimeiroUsoCriaOContador)
{
    EXPECT_EQ(Proxima(QStringLiteral("XY")), QStringLiteral("XY00001"));
    EXPECT_EQ(Contador(QStringLiteral("XY")), 1);
    EXPECT_EQ(Proxima(QStringLiteral("XY")), QStringLiteral("XY00002"));
    // An empty prefix yields the five digits alone and starts at 1, whatever XY has reached.
    EXPECT_EQ(Proxima(QString()), QStringLiteral("00001"));
}

TEST_F(Referencia, PrefixoLongoVoltaComoEstaSemTocarNoContador)
{
    EXPECT_EQ(Proxima(QStringLiteral("ABCD")), QStringLiteral("ABCD"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO_REFERENCIA_INDICE")).AsInteger(), 0);
}

TEST_F(Referencia, FaixasDeComissao)
{
    auto *c = TBase::Create<TCad_ProdutoComissao>(p.get());
    Novo();
    c->LoadDefault();
    // A second call must not add another default band.
    c->LoadDefault();
    EXPECT_EQ(c->DtSet()->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(c->Campo(QStringLiteral("VALOR"))->AsFloat(), TCad_ProdutoComissao::kFaixaTopo);
    c->Incluir();
    c->Campo(QStringLiteral("VALOR"))->SetAsFloat(0);
    EXPECT_EQ(Mensagem([c] { c->Gravar(); }), QStringLiteral("Faixa de Valor da Comissão não pode ser menor ou igual a zero!"));
    // The first pass reuses the row whose zero was refused, so only the second includes a new one.
    for (int i = 0; i < 2; ++i) {
        if (i > 0)
            c->Incluir();
        c->Campo(QStringLiteral("VALOR"))->SetAsFloat(100);
        c->Gravar();
    }
    // Gravar accepts both bands of 100; the duplicate surfaces only in Validar.
    EXPECT_EQ(Mensagem([c] { c->Validar(); }), QStringLiteral("Faixa de Valor de Comissão já existente!"));
    // Removing one of the two leaves the top band and a single 100, hence the two rows counted
    // after saving.
    c->Excluir();
    EXPECT_EQ(Mensagem([c] { c->Validar(); }), QStringLiteral("<sem erro>"));
    ASSERT_EQ(Salvar(), "<sem erro>");
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO_COMISSAO where FK_PRODUTO = 57")).AsInteger(), 2);
}

}  // namespace
