/*
 * Prints each sales and quote model to PDF and checks the text that comes out. The table kModelos
 * gives the captions and values expected from each model, and one parameterised test runs over its
 * rows, loading the quotes when the row is of that family. Separate tests print two orders in one
 * run to show that nothing carries over from one to the next, and save and reload the sales
 * layouts.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "BasePedidosImpressao.h"
#include "reports/TRelatorio.h"

namespace {

// One row of the table. The last two fields have defaults, so a sales row names just its model and
// its texts.
struct CasoModelo {
    const char *nome;
    int modelo;
    // Looked for in the text of both orders together, so a value may come from either one.
    std::vector<const char *> textos;  // captions and values every printout of the model carries
    TFamiliaPedido familia = TFamiliaPedido::Venda;
    const char *rodape = nullptr;  // the layout line of every page ("": none); null: the sales one
};

constexpr auto O = TFamiliaPedido::Orcamento;

// The values follow from the fixtures. In modelo1, 1.245,00 is the total of order 701 (1250 - 10 +
// 5), 901-VAREJO/903-ATACADO joins the price tables of its two items, and CANCELADO comes from
// order 702. A change in the fixture rows has to be carried over here.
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
    // The quote models, on quotes 801 and 802.
    {"orcamento001", 1, {"Orçamento de Venda - Nro.:", "Valid. Orçamento:", "Dados da Empresa :", "Quantidade Total de Itens:",
                         "CLIENTE ORCADO", "RUA DAS ACACIAS, 45, SALA 2"}, O, "Layout Orcamento de Venda : 01"},
    {"orcamento002", 2, {"Dt. de Emissão:", "Acréscimo", "Dados da Empresa :"}, O, "Layout Orcamento de Venda : 02"},
    {"orcamento003", 3, {"CONFIRMAÇÃO DO PEDIDO:", "ITENS COM SUBSTITUIÇÃO TRIBUTÁRIA", "TOTAIS", "PAGAMENTO", "801-1",
                         "S/ Transporte", "Destinatário (FOB)", "ORÇAMENTO DE VENDA"}, O, "Layout Orcamento de Venda : 03"},
    {"orcamento004", 4, {"SubTotal:", "Total Caixas:", "Total Peso Bruto:", "Vendedor Ext.:", "Localização"}, O,
     "Layout Orcamento de Venda : 04"},
    {"orcamento005", 5, {"Total Subs. Trib.:", "Celular.:", "Site:", "Forma Pagto. :"}, O, "Layout Orcamento de Venda : 05"},
    {"orcamento006", 6, {"Embal.", "Vendedor:", "VENDEDOR UM"}, O, "Layout Orcamento de Venda : 06"},
    {"orcamento007", 7, {"Marca.", "Unid.", "Valid. Orçamento:"}, O, "Layout Orcamento de Venda : 07"},
    {"orcamento008", 8, {"COTAÇÃO DE VENDAS - Nro:", "Equipamento", "Total Geral:", "9043 - VENDEDOR UM",
                         "ENTREGA EM 10 DIAS"}, O, "Layout Orçamento de Venda: 08"},
    {"orcamento009", 9, {"Válido por 7 dias", "PRAZO DE PAGAMENTO:", "TOTAL FINAL:", "Descrição dos Produtos"}, O,
     "Layout Orçamento de Venda : 09"},
    {"orcamento010", 10, {"Referência", "Vl.Unit.", "Vendedor:"}, O, "Layout Orcamento de Venda : 10"},
    {"orcamento011", 11, {"Inscriçao Estadual:", "Data de Emissão:", "E-Mail :", "Valid. Orçamento:"}, O,
     "Layout Orcamento de Venda : 11"},
    {"orcamento012", 12, {"Data de Emissao:", "EMail :", "E Mail:", "Total Produtos :"}, O, "Layout Orcamento de Venda : 12"},
    {"orcamento013", 13, {"Orçamento", "Valor Unitário", "Dados Adicionais:", "Condições de Pagamento:", "1.250,00"}, O,
     "Layout Orcamento de Venda : 13"},
    {"orcamento014", 14, {"ORÇAMENTO:", "Informações do Cliente", "Total geral:", "PREÇOS EM REAIS.", "GARANTIA - CONFORME"},
     O, "Layout Orçamento : 14"},
    {"orcamento015", 15, {"Condições Gerais", "Total Itens:", "Separado por:", "Data: _____/_____/_____", "Entregue por:"}, O,
     ""},
    {"orcamento016", 16, {"Orçamento de Venda - Nro.:", "Subst. Trib:", "Seguro:", "S/ Transporte"}, O,
     "Layout Orcamento de Venda : 16"},
    {"orcamento017", 17, {"CONFIRMAÇÃO DO PEDIDO:", "CBS", "IBS", "IS", "801-2"}, O, "Layout Orcamento de Venda : 17"},
    {"orcamento018", 18, {"Total Caixas:", "Total Produtos:", "9 - Sem Ocorrência de Transporte", "Localização"}, O,
     "Layout Orcamento de Venda : 18"},
    {"orcamento019", 19, {"Dados da Empresa :", "Quantidade Total de Itens:", "Total Produtos:", "IBS UF"}, O,
     "Layout Orçamento de Venda : 19"},
    {"orcamento020", 20, {"Tt Itens:", "Tt CBS:", "Tt IS:", "Conferente:"}, O, ""},
    {"orcamento021", 21, {"Valid. Orçamento:", "Total Produtos:", "Subst. Tributária", "Total Seguro"}, O,
     "Layout Orcamento de Venda : 21"},
    {"orcamento022", 22, {"Ref. Fabri.", "IPI:", "Subst. Trib:"}, O, "Layout Orcamento de Venda : 22"},
};

// Built on the orders fixture and not on the quotes one, because only the quote rows need the
// quotes.
class ModeloRenderizado : public ModelosVendaPedido, public testing::WithParamInterface<CasoModelo> {};

TEST_P(ModeloRenderizado, ImprimeLegendasValoresERodape)
{
    const CasoModelo &c = GetParam();
    const bool lOrcamento = c.familia == TFamiliaPedido::Orcamento;
    // Must run before Texto, which reads the quotes from the database.
    if (lOrcamento)
        CarregarOrcamentos();
    const QString t = lOrcamento ? Texto(c.modelo, {801, 802}, c.familia) : Texto(c.modelo, {701, 702});
    ASSERT_FALSE(t.isEmpty());
    // A copy, because the parameter is const and the quote rows get further texts added.
    std::vector<const char *> lTextos = c.textos;
    // Both numbers are required of each quote model, which shows that both quotes were printed.
    if (lOrcamento)
        lTextos.insert(lTextos.end(), {"000801", "000802"});
    // This is the total of quote 801. Model 13 is left out; its own row expects the product total
    // 1.250,00 instead.
    if (lOrcamento && c.modelo != 13)
        lTextos.push_back("1.234,56");
    // EXPECT and not ASSERT, so one run lists all the missing texts of a model.
    for (const char *s : lTextos)
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << c.nome << ": " << s << "\n" << t.toStdString();
    // A null rodape means the sales footer, which has a leading zero for model 3 alone: model 3
    // gives "03", model 7 gives "7". An empty rodape stays empty.
    const QString lRodape = c.rodape                ? QString::fromUtf8(c.rodape)
                            : c.modelo == 3 ? QStringLiteral("Layout Pedido de Venda : 03")
                                            : QStringLiteral("Layout Pedido de Venda : %1").arg(c.modelo);
    // Every page: the second order starts a page of its own.
    const qsizetype lPaginas = t.count(QLatin1Char('\f'));
    // Two orders need at least two pages, since pdftotext closes each page with a form feed.
    EXPECT_GE(lPaginas, 2) << c.nome;
    // As many footers as pages means one on each page in the normal case. Models 15 and 20 of the
    // quotes have an empty footer and skip this check.
    if (!lRodape.isEmpty())
        EXPECT_EQ(t.count(lRodape), lPaginas) << c.nome << "\n" << t.toStdString();
}

// The test names come from nome, which is why the quote rows carry the prefix orcamento: their
// model numbers repeat those of the sales rows.
INSTANTIATE_TEST_SUITE_P(Modelos, ModeloRenderizado, testing::ValuesIn(kModelos),
                         [](const auto &info) { return std::string(info.param.nome); });

// Each order prints as alone: the cancelled label only on the cancelled order, the returns only
// under the order they were made against, the item numbers from 1 in each order.
TEST_F(ModelosVendaPedido, CadaPedidoImprimeComoSozinho)
{
    // An order's pages run from its header to the next order's.
    const QString t = Texto(1, {701, 702});
    // Finds the number 000702 first and then searches backwards for the site address in the header
    // above it. That is where the pages of order 702 begin; cutting at the number itself would
    // leave part of its header with order 701.
    const qsizetype lCorte = t.lastIndexOf(QStringLiteral("www.zelnar.com.br"), t.indexOf(QStringLiteral("000702")));
    // A missing header gives -1, and 0 would leave no text for order 701.
    ASSERT_GT(lCorte, 0) << t.toStdString();
    const QString p701 = t.left(lCorte), p702 = t.mid(lCorte);
    EXPECT_FALSE(p701.contains(QStringLiteral("CANCELADO")));
    EXPECT_TRUE(p702.contains(QStringLiteral("CANCELADO")));
    // Order 703 is the return, tied to 701 by the PEDIDO_LOTE row; nothing is returned against
    // 702.
    EXPECT_TRUE(p701.contains(QStringLiteral("Troca e Devoluções")));
    EXPECT_FALSE(p702.contains(QStringLiteral("Troca e Devoluções")));
    // The item numbers are checked on model 2, where the second page is taken as that of order
    // 702.
    const QString t2 = Texto(2, {701, 702});
    const QStringList l2 = t2.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(l2.size(), 2);
    // Matches a line that begins with item number 1, at most one more column, and MOUSE. Order 701
    // has two items, so a counter that ran on would print 3 here.
    EXPECT_TRUE(l2.at(1).contains(QRegularExpression(QStringLiteral("\\n\\s*1\\s+\\S*\\s*MOUSE")))) << l2.at(1).toStdString();
}

// Model 4 prints the caption of the customer's order number only on the order that has one,
// also when an order without one printed before it (orders print by id).
TEST_F(ModelosVendaPedido, Modelo4LegendaDoNumeroDoClienteSoOndeHa)
{
    // Turns the fixture round: 701 loses its customer's order number and 702 gets one, so the
    // order without a number prints first.
    Executar(QStringLiteral("update PEDIDO set SEU_NRO_PEDIDO = null where ID = 701"));
    Executar(QStringLiteral("update PEDIDO set SEU_NRO_PEDIDO = 'OC-77' where ID = 702"));
    // The ids are passed in reverse on purpose. The pages must still come out as 701, then 702.
    const QStringList p = Texto(4, {702, 701}).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(p.size(), 2);
    EXPECT_TRUE(p.at(0).contains(QStringLiteral("000701")));
    // Checks the caption and not the value, because a caption could stay visible over an empty
    // field.
    EXPECT_FALSE(p.at(0).contains(QStringLiteral("Seu Nro Pedido.:")));
    EXPECT_TRUE(p.at(1).contains(QStringLiteral("Seu Nro Pedido.:")));
}

// The round trip for the sales layouts: load the file, save it to bytes, load those and save
// again.
TEST_F(ModelosVendaPedido, LayoutsCarregamESalvamIguais)
{
    for (int n : TDMRel_VendaPedidoModelo::Numeros()) {
        TRelatorio r;
        r.LoadFromFile(TDMRel_VendaPedidoModelo::ArquivoLayout(n));
        TRelatorio r2;
        r2.LoadFromBytes(r.SaveToBytes());
        // The model number is added to the message, as the loop covers all the registered models
        // in one test.
        EXPECT_EQ(r2.SaveToBytes(), r.SaveToBytes()) << n;
        // Each sales layout must also hold the item pipeline under exactly this name, which is how
        // it is looked up.
        EXPECT_NE(r.PipelinePorNome(QStringLiteral("ppDBPpln_PedidoItem")), nullptr) << n;
    }
}

}  // namespace
