#include <gtest/gtest.h>

#include <QRegularExpression>

#include "BasePedidosImpressao.h"
#include "reports/TRelatorio.h"

namespace {

struct CasoModelo {
    const char *nome;
    int modelo;
    std::vector<const char *> textos;  // captions and values every printout of the model carries
};

const CasoModelo kModelos[] = {
    {"modelo1", 1, {"Cliente :", "Total Produtos :", "Troca e Devoluções", "Dados da Empresa :", "1.250,00", "1.245,00",
                    "1 - Contratação do Frete por conta do Destinatário (FOB)", "901-VAREJO/903-ATACADO", "CANCELADO",
                    "PEDIDO DE VENDA", "000701", "CLIENTE ALFA"}},
    {"modelo2", 2, {"Razão Social", "Forma de Pagamento:", "Total Nota", "DESTINATARIO/REMETENTE", "SEM FRETE", "000701"}},
    {"modelo3", 3, {"CONFIRMAÇÃO DO PEDIDO:", "ITENS COM SUBSTITUIÇÃO TRIBUTÁRIA", "TOTAIS", "PAGAMENTO",
                    "9 - Sem Ocorrência de Transporte", "Layout Pedido de Venda : 03"}},
    {"modelo4", 4, {"Total Quantidade:", "Total Produtos:", "Desconto:", "Total:", "Fornecedor:", "1.245,000"}},
    {"modelo5", 5, {"Total ST", "Total Descontos", "Total Acrescimos", "Total Nota", "000702"}},
    {"modelo6", 6, {"% IPI", "Vl. IPI", "Contratação do Frete por conta do Destinatário (FOB)", "Sem Ocorrência de Transporte"}},
    {"modelo7", 7, {"Total Produtos :", "Desconto", "Total:", "1.245,00"}},
    {"modelo8", 8, {"Total Caixas:", "Descontos:", "Total Peso Bruto:", "Total Quantidade:", "1.250,00"}},
};

class ModeloRenderizado : public ModelosVendaPedido, public testing::WithParamInterface<CasoModelo> {};

TEST_P(ModeloRenderizado, ImprimeLegendasValoresERodape)
{
    const CasoModelo &c = GetParam();
    const QString t = Texto(c.modelo, {701, 702});
    ASSERT_FALSE(t.isEmpty());
    for (const char *s : c.textos)
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << c.nome << ": " << s << "\n" << t.toStdString();
    const QString lRodape = c.modelo == 3 ? QStringLiteral("Layout Pedido de Venda : 03")
                                          : QStringLiteral("Layout Pedido de Venda : %1").arg(c.modelo);
    // Every page: the second order starts a page of its own.
    const qsizetype lPaginas = t.count(QLatin1Char('\f'));
    EXPECT_GE(lPaginas, 2) << c.nome;
    EXPECT_EQ(t.count(lRodape), lPaginas) << c.nome << "\n" << t.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Modelos, ModeloRenderizado, testing::ValuesIn(kModelos),
                         [](const auto &info) { return std::string(info.param.nome); });

// Each order prints as alone: the cancelled label only on the cancelled order, the returns only
// under the order they were made against, the item numbers from 1 in each order.
TEST_F(ModelosVendaPedido, CadaPedidoImprimeComoSozinho)
{
    // An order's pages run from its header to the next order's.
    const QString t = Texto(1, {701, 702});
    const qsizetype lCorte = t.lastIndexOf(QStringLiteral("www.zelnar.com.br"), t.indexOf(QStringLiteral("000702")));
    ASSERT_GT(lCorte, 0) << t.toStdString();
    const QString p701 = t.left(lCorte), p702 = t.mid(lCorte);
    EXPECT_FALSE(p701.contains(QStringLiteral("CANCELADO")));
    EXPECT_TRUE(p702.contains(QStringLiteral("CANCELADO")));
    EXPECT_TRUE(p701.contains(QStringLiteral("Troca e Devoluções")));
    EXPECT_FALSE(p702.contains(QStringLiteral("Troca e Devoluções")));
    const QString t2 = Texto(2, {701, 702});
    const QStringList l2 = t2.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(l2.size(), 2);
    EXPECT_TRUE(l2.at(1).contains(QRegularExpression(QStringLiteral("\\n\\s*1\\s+\\S*\\s*MOUSE")))) << l2.at(1).toStdString();
}

// Model 4 prints the caption of the customer's order number only on the order that has one,
// also when an order without one printed before it (orders print by id).
TEST_F(ModelosVendaPedido, Modelo4LegendaDoNumeroDoClienteSoOndeHa)
{
    Executar(QStringLiteral("update PEDIDO set SEU_NRO_PEDIDO = null where ID = 701"));
    Executar(QStringLiteral("update PEDIDO set SEU_NRO_PEDIDO = 'OC-77' where ID = 702"));
    const QStringList p = Texto(4, {702, 701}).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(p.size(), 2);
    EXPECT_TRUE(p.at(0).contains(QStringLiteral("000701")));
    EXPECT_FALSE(p.at(0).contains(QStringLiteral("Seu Nro Pedido.:")));
    EXPECT_TRUE(p.at(1).contains(QStringLiteral("Seu Nro Pedido.:")));
}

TEST_F(ModelosVendaPedido, LayoutsCarregamESalvamIguais)
{
    for (int n : TDMRel_VendaPedidoModelo::Numeros()) {
        TRelatorio r;
        r.LoadFromFile(TDMRel_VendaPedidoModelo::ArquivoLayout(n));
        TRelatorio r2;
        r2.LoadFromBytes(r.SaveToBytes());
        EXPECT_EQ(r2.SaveToBytes(), r.SaveToBytes()) << n;
        EXPECT_NE(r.PipelinePorNome(QStringLiteral("ppDBPpln_PedidoItem")), nullptr) << n;
    }
}

}  // namespace
