#include <gtest/gtest.h>

#include <QHash>
#include <memory>

#include "BaseCompras.h"
#include "compras/TOtr_NotaFiscalItemCompra.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "notafiscal/TMov_NotaFiscalPagamento.h"

namespace {

struct CasoImportacao {
    const char *nome;
    QHash<QString, double> item;
    double liquido, ipi, acrescimo;
    bool calcula;
};

const CasoImportacao kCasos[] = {
    {"dez_a_cem_com_ipi_50",
     {{QStringLiteral("QUANTIDADE"), 10}, {QStringLiteral("VALOR_UNITARIO"), 100}, {QStringLiteral("IPI_VALOR"), 50}},
     105, 5, 0, true},
    {"frete_e_impostos_de_importacao_por_unidade",
     {{QStringLiteral("QUANTIDADE"), 4}, {QStringLiteral("VALOR_UNITARIO"), 10}, {QStringLiteral("FRETE_VALOR"), 2},
      {QStringLiteral("II_VALOR"), 4}, {QStringLiteral("ACRESCIMO_PERCENTUAL"), 10}},
     // 10 + 1 (10 %) + 0.50 of freight + 1.00 of import duty; E = 12.50 - 2.00 - 10 = 0.50: 10 % + 5 %.
     12.5, 0, 15, true},
    {"sem_quantidade_nao_divide", {{QStringLiteral("QUANTIDADE"), 0}, {QStringLiteral("VALOR_UNITARIO"), 100}}, 0, 0, 0,
     false},
};

class PrecoDaImportacao : public BaseCompras, public testing::WithParamInterface<CasoImportacao> {};

TEST_P(PrecoDaImportacao, ValoresPorUnidade)
{
    const CasoImportacao &c = GetParam();
    TOtr_AdicionaProdFornecedor a(nullptr, FBase.get());
    EXPECT_EQ(TOtr_NotaFiscalItemCompra::PrecoImportacao([&](const char *n) { return c.item.value(QLatin1String(n)); }, a),
              c.calcula);
    EXPECT_NEAR(a.PrecoCompraLiquido, c.liquido, 1e-9);
    EXPECT_NEAR(a.IPIValor, c.ipi, 1e-9);
    EXPECT_NEAR(a.PercentualAcresc, c.acrescimo, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Casos, PrecoDaImportacao, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(PrecoDaImportacao, ItemDeImportacaoGravadoMoveOPrecoDoFornecedorEOCusto)
{
    TOtr_NotaFiscalItemCompra::Instalar();
    Executar(QStringLiteral("update PARAMETROS set ATUALIZA_CUSTO = 1"));
    Executar(QStringLiteral("insert into SITUACAO_TRIB (ID, CODIGO, DESCRICAO) values (1, '000', 'TRIBUTADA')"));
    Executar(QStringLiteral("insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (1, 'UN', 'UNIDADE')"));
    Executar(QStringLiteral("update or insert into PARAMETROS_IMPRESSO (FK_EMPRESA, NOTA_FISCAL_SERIE) values (21, '1') "
                            "matching (FK_EMPRESA)"));
    Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, "
                            "MODELO_DOC_FISCAL, ENTRADA_SAIDA, DATA_EMISSAO, DATA_SAIDA_ENTRADA, FK_CFOP) values (800, 21, "
                            "42, 4, 0, 24, 'E', current_date, current_date, 1)"));
    Executar(QStringLiteral("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO, "
                            "SEQUENCIA, IPI_VALOR, FK_CFOP, FK_SITUACAO_TRIB, FK_PRODUTO_UNIDADE) values (801, 800, 101, 10, 100, 1, "
                            "50, 1, 1, 1)"));
    const QString lErro = Erro([this] {
        TComponent lTela;
        auto *n = TBase::Create<TMov_NotaFiscal>(&lTela, FBase.get());
        auto *i = TBase::Create<TMov_NotaFiscalItem>(n);
        TBase::Create<TMov_NotaFiscalPagamento>(n);
        n->LoadFromDBChildrens({Variant(800)});
        n->Editar();
        i->Editar();
        i->Campo(QStringLiteral("IPI_PERCENTUAL"))->SetAsFloat(5);
        i->Gravar();
        n->Gravar();
        n->SendToDB();
    });
    TMov_NotaFiscalItem::AposEnviarItem() = nullptr;
    ASSERT_EQ(lErro.toStdString(), "");
    // 5 % of IPI on 10 × 100.00: 50.00, 5.00 a unit.
    ASSERT_DOUBLE_EQ(Numero(QStringLiteral("select IPI_VALOR from NOTA_FISCAL_ITEM where ID = 801")), 50);
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select PRECO_COMPRA from PRODUTO_FORNECEDOR where FK_FORNECEDOR = 42")), 105);
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select IPI_VALOR from PRODUTO_FORNECEDOR where FK_FORNECEDOR = 42")), 5);
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select CUSTO from PRODUTO where ID = 101")), 105);
}

}  // namespace
