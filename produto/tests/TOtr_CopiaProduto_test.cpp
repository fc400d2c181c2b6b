/*
 * Runs the product copy against a live screen fixture and checks both the in-memory datasets and
 * the database. SetUp hangs the price, fiscal, RTC and benefit-code children on the fixture's
 * product entity, and Copia wires those shared entities into a copier as its destination. Executar
 * then fills the product and its children without storing them, while ExecutarFiscal works just on
 * fiscal rows already loaded. Parameter rows and the input-box handler must be set before the copy
 * runs.
 */
#include <gtest/gtest.h>

#include "BaseTelaProduto.h"
#include "TPortaMensagem.h"
#include "produto/TCad_CodigoBeneficio.h"
#include "produto/TCad_ProdutoFiscal.h"
#include "produto/TCad_ProdutoPreco.h"
#include "produto/TCad_ProdutoRTC.h"
#include "produto/TOtr_CopiaProduto.h"

namespace {

// Salvar's result is compared with this text; anything else is taken as a failed save.
const std::string kSemErro = "<sem erro>";

// Product 101 of the screen fixture (two prices, a barcode, a main supplier, its
// fiscal rows) copied into a product entity with every child the screen has.
class CopiaProduto : public BaseTelaProduto {
public:
    void SetUp() override
    {
        BaseTelaProduto::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the lines below could use a p that was never set up.
        if (HasFatalFailure())
            return;
        preco = TBase::Create<TCad_ProdutoPreco>(p.get());
        fiscal = TBase::Create<TCad_ProdutoFiscal>(p.get());
        rtc = TBase::Create<TCad_ProdutoRTC>(p.get());
        // Hangs from the fiscal entity, not from p, so fiscal has to be created first.
        beneficio = TBase::Create<TCad_CodigoBeneficio>(fiscal);
        // Gives the source a weight code and an old registration date, two values a copy must not
        // carry over.
        Executar(QStringLiteral("update PRODUTO set CODIGO_PESO = 99999, DATA_CADASTRO = '2020-01-01' "
                                "where ID = 101"));
        // With 'N' the copy makes its own barcode row; the test of the other setting overrides
        // this before copying.
        Executar(QStringLiteral("update PARAMETROS set CODBARRAS_IGUAL_ID = 'N'"));
    }
    // The caller owns the returned copier. pProduto is the source; the destination entities are
    // the fixture's, so two copiers made in one test write to the same datasets.
    TOtr_CopiaProduto *Copia(qint32 pProduto)
    {
        auto *c = new TOtr_CopiaProduto(nullptr);
        c->ProdutoID = pProduto;
        c->Cad_Produtos = p.get();
        c->Cad_CodigoBarra = cb;
        c->Cad_Preco = preco;
        c->Cad_Fornecedor = forn;
        c->Cad_ProdutoFiscal = fiscal;
        c->Cad_ProdutoRTC = rtc;
        c->Cad_CodigoBeneficio = beneficio;
        return c;
    }
    TCad_ProdutoPreco *preco = nullptr;
    TCad_ProdutoFiscal *fiscal = nullptr;
    TCad_ProdutoRTC *rtc = nullptr;
    TCad_CodigoBeneficio *beneficio = nullptr;
};

TEST_F(CopiaProduto, NovoProdutoSemChaveReferenciaNemValoresDeOutrosSistemas)
{
    std::unique_ptr<TOtr_CopiaProduto> c(Copia(101));
    c->Executar();
    EXPECT_EQ(p->DtSet()->State(), dsInsert);
    EXPECT_EQ(P("DESCRICAO")->AsString(), QStringLiteral("NOTEBOOK"));
    EXPECT_EQ(P("FK_PRODUTO_UNIDADE")->AsInteger(), 1);
    for (const char *f : {"REFERENCIA", "CODIGO_PESO"})
        EXPECT_TRUE(P(f)->IsNull()) << f;
    // Day 44000 falls 169 days after the source's date, so a copied date fails and any later day
    // the test runs on passes.
    EXPECT_GT(P("DATA_CADASTRO")->AsDateTime(), 44000.0);  // not the source's 2020-01-01 (43831)
    EXPECT_EQ(preco->DtSet()->RecordCount(), 2);
    EXPECT_EQ(forn->DtSet()->RecordCount(), 1);
    EXPECT_EQ(fiscal->DtSet()->RecordCount(),
              Valor(QStringLiteral("select count(*) from PRODUTO_FISCAL where FK_PRODUTO = 101")).AsInteger());
    // One new in-store barcode, never the source's.
    ASSERT_EQ(cb->DtSet()->RecordCount(), 1);
    EXPECT_NE(cb->Campo(QStringLiteral("CODIGO_BARRA"))->AsString(), QStringLiteral("7891234567895"));
    // Nothing is stored until the operator saves; then a second product with its children.
    EXPECT_EQ(Produtos(), Valor(QStringLiteral("select count(*) from PRODUTO where ID <> 0")).AsInteger());
    const int lAntes = Produtos();
    ASSERT_EQ(Salvar(), kSemErro);
    EXPECT_EQ(Produtos(), lAntes + 1);
    const int lNovo = P("ID")->AsInteger();
    EXPECT_NE(lNovo, 101);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO_PRECO where FK_PRODUTO = %1").arg(lNovo)).AsInteger(), 2);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO_FORNECEDOR where FK_PRODUTO = %1 and FK_FORNECEDOR = 50")
                        .arg(lNovo))
                  .AsInteger(),
              1);
    // The source still has its two prices: the children were duplicated, not moved to the new
    // product.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO_PRECO where FK_PRODUTO = 101")).AsInteger(), 2);
}

TEST_F(CopiaProduto, CodigoDeBarrasIgualAoIdNaoAcrescentaLinha)
{
    Executar(QStringLiteral("update PARAMETROS set CODBARRAS_IGUAL_ID = 'S'"));
    std::unique_ptr<TOtr_CopiaProduto> c(Copia(101));
    c->Executar();
    EXPECT_EQ(cb->DtSet()->RecordCount(), 0);
    // The copy leaves an unsaved insert pending, which is dropped here.
    p->Cancelar();
}

// Sequential references: the copy asks for its prefix and takes the next reference of it; a
// refused prefix fails the copy.
TEST_F(CopiaProduto, ReferenciaSequencialDoPrefixoPerguntado)
{
    Executar(QStringLiteral("update PARAMETROS set UTILIZA_REFERENCIA = 'S', UTILIZA_REFERENCIA_SEQUENCIAL = 'S'"));
    // Captured by reference below, so changing it later changes what the same handler answers to
    // the second copy.
    QString lResposta = QStringLiteral("nbk");
    QStringList lTitulos;
    TPortaMensagem::SetDigitar([&](const QString &pTitulo, const QString &, QString &pValor) {
        lTitulos << pTitulo;
        pValor = lResposta;
        return true;
    });
    std::unique_ptr<TOtr_CopiaProduto> c(Copia(101));
    c->Executar();
    EXPECT_EQ(lTitulos, QStringList{QStringLiteral("Digite a sigla do Código de referência")});
    // The typed 'nbk' is put in capitals and followed by a five-digit number: NBK + 00001.
    EXPECT_EQ(P("REFERENCIA")->AsString(), QStringLiteral("NBK00001"));
    // Ends the first insert, since the second copier uses the same p.
    p->Cancelar();
    // Four characters, two of them digits.
    lResposta = QStringLiteral("NB12");
    std::unique_ptr<TOtr_CopiaProduto> d(Copia(101));
    EXPECT_EQ(Mensagem([&d] { d->Executar(); }).toStdString(), "A Sigla deve conter 3 ou menos letras. Exemplo: ABC");
    // The handler refers to locals of this test, so it must be removed before they go out of
    // scope.
    TPortaMensagem::SetDigitar({});
    // Accepts a refused copy that left the insert open as well as one that did not.
    if (p->DtSet()->State() != dsBrowse)
        p->Cancelar();
}

TEST_F(CopiaProduto, SemProdutoRecusado)
{
    std::unique_ptr<TOtr_CopiaProduto> c(Copia(0));
    EXPECT_EQ(Mensagem([&c] { c->Executar(); }).toStdString(), "Produto Inexistente!");
    EXPECT_EQ(p->DtSet()->State(), dsBrowse);
}

// The fiscal rows of 101 onto 102's own: the groups 102 has take 101's taxes and keep
// their ST values, key and product; groups 102 has no row of are left out; nothing is stored.
TEST_F(CopiaProduto, FiscalSobreAsLinhasDoDestinoGuardandoOsValoresDeST)
{
    // Row 4 is product 102's fiscal row; these values make it visible whether its ST fields
    // survive.
    Executar(QStringLiteral("update PRODUTO_FISCAL set VALOR_SUBS_TRIBUTARIA = 7.5, PERC_RED_ICMS_ST = 3 where ID = 4"));
    // Loads the destination's rows first, because ExecutarFiscal fills what is in the dataset.
    fiscal->LoadFromDB({Variant(102)});
    ASSERT_EQ(fiscal->DtSet()->RecordCount(), 1);
    std::unique_ptr<TOtr_CopiaProduto> c(Copia(101));
    c->ExecutarFiscal();
    EXPECT_EQ(fiscal->DtSet()->RecordCount(), 1);
    const auto F = [this](const char *n) { return fiscal->Campo(QString::fromUtf8(n))->AsString().toStdString(); };
    EXPECT_EQ(F("ID"), "4");
    EXPECT_EQ(F("FK_PRODUTO"), "102");
    EXPECT_EQ(F("ICMS_CST_INTERNO"), "00");
    EXPECT_EQ(F("FK_ICMS"), "1");
    EXPECT_EQ(fiscal->Campo(QStringLiteral("VALOR_SUBS_TRIBUTARIA"))->AsFloat(), 7.5);
    EXPECT_EQ(fiscal->Campo(QStringLiteral("PERC_RED_ICMS_ST"))->AsFloat(), 3.0);
    // The stored row still has CST 20 and ICMS key 2, joined as "202", while the dataset already
    // shows 00 and 1.
    EXPECT_EQ(Valor(QStringLiteral("select ICMS_CST_INTERNO || FK_ICMS from PRODUTO_FISCAL where ID = 4")).AsString(),
              QStringLiteral("202"));
    if (fiscal->DtSet()->State() != dsBrowse)
        fiscal->DtSet()->Cancel();
}

}  // namespace
