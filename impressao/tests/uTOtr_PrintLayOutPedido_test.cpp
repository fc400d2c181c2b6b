/*
 * Prints sales orders and checks the resulting text, bytes or PDF, along with the copy counter
 * stored on the order. LayoutPedido builds a print object for order 501; LayoutCompleto, Item and
 * SQL shape the layout and the data, and this has to happen before Imprimir is called. Trabalho
 * then returns the job as text, and Vias tells how many copies were counted. Three parameterised
 * groups cover the order of items, the error messages and the order of sections.
 */
#include <QProcess>
#include <gtest/gtest.h>

#include "BaseImpressao.h"
#include "MensagemDe.h"
#include "impressao/uTOtr_PrintLayOutPedido.h"

namespace {

// Base for the order tests. Each call to Layout creates a new object owned by the test, with its
// settings already made, so a test can replace a single one afterwards, such as the copies, the
// printer or the order.
class LayoutPedido : public BaseImpressao {
protected:
    // The order on the dot-matrix model, straight to the queue (no preview).
    std::unique_ptr<TOtr_PrintLayOutPedido> Layout(qint32 pLayout = 1)
    {
        auto l = std::make_unique<TOtr_PrintLayOutPedido>(nullptr, false);
        l->SetPreview(false);
        l->SetSetup(true);
        l->SetRecalcular(false);
        l->SetImpressora(QStringLiteral("Matricial"));
        l->SetLayOut(pLayout);
        l->SetPedido(501);
        return l;
    }
    // Reads the counter from the table, not from the print object, so it shows what was really
    // stored, also after a failed print.
    int Vias() { return Valor(QStringLiteral("select PEDIDO_NRO_VIAS from PEDIDO where ID = 501")).AsInteger(); }
};

}  // namespace

// Full print from title to cheques. The figures hang together: the subtotal 1.234,50 less the
// discount 10,00 gives the total 1.224,50.
TEST_F(LayoutPedido, OPedidoComTodasAsSecoesChegaAFila)
{
    LayoutCompleto();
    auto l = Layout();
    l->Imprimir();
    const QString t = Trabalho(QStringLiteral("Matricial"));
    ASSERT_FALSE(t.isEmpty()) << FCups->Registro().toStdString();
    for (const char *s : {"PEDIDO DE VENDA", "000501", "CODIGO DESCRICAO", "NOTEBOOK DIFERIDO", "234,50", "800,00",
                          "SUBTOTAL :", "1.234,50", "DESCONTO :", "10,00", "TOTAL :", "1.224,50",
                          "FORMA DE PAGAMENTO :", "07 -  Dinheiro", "1.000,00", "12 -  Cheque", "TROCO :", "25,50",
                          "CHEQUES", "777", "ITAU", "Pag.: 1"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    // No acréscimo, no line for it; the last page carries no footer.
    EXPECT_FALSE(t.contains(QStringLiteral("ACRESCIMO :")));
    EXPECT_FALSE(t.contains(QStringLiteral("OBRIGADO")));
    EXPECT_EQ(Vias(), 1);
    // Order and layout are back to 0 after printing. Printing again without setting them would
    // meet the errors that kErros expects for 0.
    EXPECT_EQ(l->Pedido(), 0);
    EXPECT_EQ(l->LayOut(), 0);
}

struct CasoOrdem {
    const char *nome;
    int ordem;
    const char *sequencia;  // product codes in print order
};
// Products 101, 103 and 102 are NOTEBOOK, NOTEBOOK DIFERIDO and NOTEBOOK REDUZIDO, so sorting by
// description puts 103 before 102. The order's own sequence starts with 103, which sets case 0
// apart from the sorted ones.
const CasoOrdem kOrdens[] = {
    {"sequencia", 0, "103 101 102"},
    {"descricao", 1, "101 103 102"},
    {"codigo_barra", 2, "101 103 102"},
    {"produto", 3, "101 102 103"},
};
class OrdemDosItens : public LayoutPedido, public testing::WithParamInterface<CasoOrdem> {};
TEST_P(OrdemDosItens, SegueAOrdemDoLayout)
{
    Item(2, 1, 1, 1, QStringLiteral("PRODUTO_CODIGO"), 6, 11);
    Executar(QStringLiteral("update LAYOUT set ORDEM = %1 where ID = 1").arg(GetParam().ordem));
    Layout()->Imprimir();
    const QString t = Trabalho(QStringLiteral("Matricial"));
    const QStringList lEsperados = QString::fromLatin1(GetParam().sequencia).split(QLatin1Char(' '));
    // Starting at -1 makes a missing code fail at once, since indexOf then also returns -1, which
    // is not greater.
    qsizetype lUltima = -1;
    for (const QString &c : lEsperados) {
        const qsizetype p = t.indexOf(c + QStringLiteral("   "));
        EXPECT_GT(p, lUltima) << c.toStdString() << "\n" << t.toStdString();
        lUltima = p;
    }
}
INSTANTIATE_TEST_SUITE_P(Ordens, OrdemDosItens, testing::ValuesIn(kOrdens),
                         [](const auto &i) { return std::string(i.param.nome); });

TEST_F(LayoutPedido, TresViasNumDocumentoContamTres)
{
    LayoutCompleto();
    auto l = Layout();
    l->SetNroVias(3);
    l->Imprimir();
    // The raw bytes are kept beside the decoded text because form feeds and escape sequences are
    // checked as bytes, while words are compared after conversion from Windows-1252.
    const QByteArray b = TrabalhoBytes(QStringLiteral("Matricial"));
    const QString t = FromWindows1252(b);
    EXPECT_EQ(t.count(QStringLiteral("PEDIDO DE VENDA")), 3);
    // Each copy on its own page: the page breaks of the first two print their footers.
    EXPECT_EQ(t.count(QStringLiteral("OBRIGADO PELA PREFERENCIA")), 2);
    EXPECT_EQ(b.count('\f'), 3);
    EXPECT_TRUE(b.contains("\x1bP")) << "10 cpi";
    // The literal is split because a hex escape swallows every hex digit after it: \x1b2 would be
    // one character, not ESC followed by 2. P is no hex digit, so the line above needs no split.
    EXPECT_TRUE(b.contains("\x1b" "2")) << "six lines per inch";
    EXPECT_EQ(Vias(), 3);
}

// Order 501 exists and only 999 is missing, yet the counter of 501 must stay at 0 and no job may
// appear: the list is printed and counted as a whole or not at all.
TEST_F(LayoutPedido, FalhaNoMeioDesfazOsContadores)
{
    LayoutCompleto();
    auto l = Layout();
    EXPECT_EQ(MensagemDe([&] { l->Imprimir({501, 999}); }),
              QStringLiteral("O Pedido, com ID :999, não foi encontrado para impressão !"));
    EXPECT_EQ(Vias(), 0);
    EXPECT_EQ(l->Pedido(), 0);
    EXPECT_EQ(l->LayOut(), 0);
    EXPECT_TRUE(FCups->AguardarTrabalho(QStringLiteral("Matricial"), 1500).isEmpty());
}

struct CasoErro {
    const char *nome;
    qint32 layout;
    qint32 pedido;
    int tipoLayout;
    int ordem;
    const char *mensagem;
};
// ID 0 has a message of its own, while -5 is looked up and reported as not found. ORDEM 7 lies
// outside the values 0 to 3 that kOrdens uses.
const CasoErro kErros[] = {
    {"sem_layout", 0, 501, 1, 0, "LayOut não encontrado !"},
    {"layout_de_outro_tipo", 1, 501, 2, 0, "O LayOut não é do tipo PEDIDO !"},
    {"sem_pedido", 1, 0, 1, 0, "ID do Pedido Invalido!"},
    {"pedido_negativo", 1, -5, 1, 0, "O Pedido, com ID :-5, não foi encontrado para impressão !"},
    {"ordem_desconhecida", 1, 501, 1, 7, "Ordem dos itens não encontrada!"},
};
class ErrosDoLayout : public LayoutPedido, public testing::WithParamInterface<CasoErro> {};
TEST_P(ErrosDoLayout, MensagemENadaContado)
{
    const CasoErro &c = GetParam();
    LayoutCompleto();
    // Layout 1 is updated in every case, even when the object is given layout 0. TIPO 1 with ORDEM
    // 0 is the valid pair, so only the value under test is wrong.
    Executar(QStringLiteral("update LAYOUT set TIPO = %1, ORDEM = %2 where ID = 1").arg(c.tipoLayout).arg(c.ordem));
    auto l = Layout(c.layout);
    l->SetPedido(c.pedido);
    EXPECT_EQ(MensagemDe([&] { l->Imprimir(); }), QString::fromUtf8(c.mensagem));
    EXPECT_EQ(Vias(), 0);
}
INSTANTIATE_TEST_SUITE_P(Erros, ErrosDoLayout, testing::ValuesIn(kErros),
                         [](const auto &i) { return std::string(i.param.nome); });

// Type 15 is accepted for an order as well as type 1, whereas kErros shows type 2 being refused.
TEST_F(LayoutPedido, LayoutDeMobileEAceito)
{
    LayoutCompleto();
    Executar(QStringLiteral("update LAYOUT set TIPO = 15 where ID = 1"));
    Layout()->Imprimir();
    EXPECT_TRUE(Trabalho(QStringLiteral("Matricial")).contains(QStringLiteral("000501")));
}

// linhas can be at most 11, the length of kOrdem below. totaisAntes tells whether the totals come
// out before the items.
struct CasoSecoes {
    const char *nome;
    int linhas;  // LAYOUT_ORDEM rows
    bool totaisAntes;
};
// The stored order applies with exactly ten rows. With one fewer or one more it is ignored as a
// whole, and the fixed order, items before totals, is used.
const CasoSecoes kSecoes[] = {{"dez_linhas_seguem_a_ordem", 10, true},
                              {"nove_linhas_ordem_fixa", 9, false},
                              {"onze_linhas_ordem_fixa", 11, false}};
class OrdemDasSecoes : public LayoutPedido, public testing::WithParamInterface<CasoSecoes> {};
TEST_P(OrdemDasSecoes, DezLinhasOuAFixa)
{
    LayoutCompleto();
    // Section 8 ahead of section 2 puts the totals before the items, the reverse of the fixed
    // order, so the two outcomes can be told apart. The index plus 1 becomes both ID and ORDEM.
    const int kOrdem[] = {8, 2, 1, 17, 11, 5, 23, 46, 48, 0, 3};
    for (int i = 0; i < GetParam().linhas; ++i)
        Executar(QStringLiteral("insert into LAYOUT_ORDEM (ID, FK_LAYOUT, SECAO, ORDEM) values (%1, 1, %2, %1)")
                     .arg(i + 1)
                     .arg(kOrdem[i]));
    Layout()->Imprimir();
    const QString t = Trabalho(QStringLiteral("Matricial"));
    EXPECT_EQ(t.indexOf(QStringLiteral("SUBTOTAL :")) < t.indexOf(QStringLiteral("NOTEBOOK")), GetParam().totaisAntes)
        << t.toStdString();
}
INSTANTIATE_TEST_SUITE_P(Linhas, OrdemDasSecoes, testing::ValuesIn(kSecoes),
                         [](const auto &i) { return std::string(i.param.nome); });

// A page break among the items closes the page with its footer, then repeats the header and the
// item heading before the list goes on.
TEST_F(LayoutPedido, ItensQueNaoCabemQuebramAPaginaComRodapeECabecalho)
{
    LayoutCompleto();
    // 14 lines, a footer of one line: the body runs to line 10.
    Executar(QStringLiteral("update LAYOUT set QUANT_LINHAS = 14 where ID = 1"));
    for (int i = 0; i < 6; ++i)
        Executar(QStringLiteral("insert into PEDIDO_ITEM (ID, FK_PEDIDO, SEQUENCIA, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO) "
                                "values (%1, 501, %1, 101, 1, 1)")
                     .arg(10 + i));
    Layout()->Imprimir();
    const QString t = Trabalho(QStringLiteral("Matricial"));
    EXPECT_TRUE(t.contains(QStringLiteral("Pag.: 2"))) << t.toStdString();
    EXPECT_GE(t.count(QStringLiteral("OBRIGADO PELA PREFERENCIA")), 1);
    // The item heading again at the top of the next page.
    EXPECT_GE(t.count(QStringLiteral("CODIGO DESCRICAO")), 2);
}

// Header rows up to 14 and a footer in row 0 cannot fit on 12 lines, so printing them asks for a
// break, which would print them again without end. What matters is that Imprimir returns; the
// order number only shows that a job came out.
TEST_F(LayoutPedido, RodapeNaLinhaZeroNaoRecursa)
{
    LayoutCompleto();
    Executar(QStringLiteral("update LAYOUT set QUANT_LINHAS = 12 where ID = 1"));
    // A footer whose rows reach past the page and a tall header: breaks asked inside them are ignored.
    Item(6, 0, 1, 0, QStringLiteral("RODAPE ZERO"));
    for (int i = 3; i < 15; ++i)
        Item(0, i, 1, 0, QStringLiteral("CAB %1").arg(i));
    for (int i = 0; i < 6; ++i)
        Executar(QStringLiteral("insert into PEDIDO_ITEM (ID, FK_PEDIDO, SEQUENCIA, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO) "
                                "values (%1, 501, %1, 101, 1, 1)")
                     .arg(10 + i));
    Layout()->Imprimir();
    EXPECT_TRUE(Trabalho(QStringLiteral("Matricial")).contains(QStringLiteral("000501")));
}

TEST_F(LayoutPedido, PdfComNumeroETotal)
{
    LayoutCompleto();
    const QString lPdf = FPastaIni.filePath(QStringLiteral("pedido_501.pdf"));
    Layout()->ImprimirPDF(lPdf);
    ASSERT_TRUE(QFile::exists(lPdf));
    QProcess p;
    // pdftotext must be installed on the machine. The dash sends its text to standard output; if
    // the program cannot start, waitForFinished returns false and the test stops there.
    p.start(QStringLiteral("pdftotext"), {lPdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString t = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(t.contains(QStringLiteral("000501"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("1.224,50"))) << t.toStdString();
    // Writing a PDF counts as a copy, just like a print on paper.
    EXPECT_EQ(Vias(), 1);
    // Nothing went to a printer.
    EXPECT_TRUE(FCups->AguardarTrabalho(QStringLiteral("Matricial"), 500).isEmpty());
}

TEST_F(LayoutPedido, ImpressoraDaSecaoPedidoDoPesquisaIni)
{
    LayoutCompleto();
    TOtr_Consulta::SetIniStr(QStringLiteral("PEDIDO"), QStringLiteral("IMPRESSORA"), QStringLiteral("Matricial"));
    auto l = Layout();
    // Layout has already set Matricial, so the name is cleared to force the fallback to the INI
    // value. Otherwise the test would pass without that setting being read.
    l->SetImpressora(QString());
    l->Imprimir();
    EXPECT_TRUE(Trabalho(QStringLiteral("Matricial")).contains(QStringLiteral("000501")));
}

// The sample runs from the order header through items, payments and cheques to agreements, so a
// query that loses one of these columns is noticed without printing.
TEST_F(LayoutPedido, CamposDasNoveConsultas)
{
    auto l = Layout();
    const QStringList c = l->CamposDisponiveis();
    for (const char *n : {"NRO_PEDIDO", "CAD_ENDERECO", "EMP_FONE_FAX", "PAGINA_XX", "CREDITO_CLIENTE",
                          "ITEM_VALOR_TOTAL_LIQUIDO", "PAGAMENTO_DESCRICAO", "FATURA_MES_VENCIMENTO", "CHEQUE_BANCO_NOME",
                          "CONVENIO_VALOR_TOTAL", "TIPO_PAGAMENTO", "NRO_PEDIDO_DEV", "PRODUTO_CODIGO_BARRA_DEV"})
        EXPECT_TRUE(c.contains(QString::fromLatin1(n))) << n;
}

TEST_F(LayoutPedido, CabecalhoComOrdemDeServicoEImpostosAproximados)
{
    LayoutCompleto();
    // Rows come before those that point to them: make 4, model 6, equipment 8, service order 3 and
    // then its two opinions.
    for (const char *c : {
             "insert into PEDIDO_ORDEM_SERVICO (ID, FK_PEDIDO, MARCA, MODELO, NRO_SERIE, SINTOMAS) "
             "values (1, 501, 'BRASTEMP', 'BWK11', 'SN-99', 'NAO LIGA')",
             "insert into OS_AUTO_MONTADORA (ID, DESCRICAO) values (4, 'FIAT')",
             "insert into OS_AUTO_MODELO (ID, DESCRICAO, FK_OS_AUTO_MONTADORA) values (6, 'UNO', 4)",
             "insert into OS_EQUIPAMENTO (ID, FK_CADASTRO, TIPO, DESCRICAO, AUTO_PLACA, AUTO_CHASSI, FK_AUTO_MONTADORA, "
             "FK_AUTO_MODELO, AUTO_COR, AUTO_ANO) values (8, 31, 0, 'UNO DO CLIENTE', 'ABC1D23', '9BD1', 4, 6, 3, 2019)",
             // The service order is found through the order it was billed on.
             "insert into OS (ID, FK_PEDIDO_SERVICO, OS_NRO, SEU_NRO_OS, DATA_HORA_ENTRADA, TOTAL_SERVICO, TOTAL_OS, "
             "PROBLEMA_RELATADO, FK_OS_EQUIPAMENTO) values (3, 501, 7788, 'REF-1', '2026-03-01 10:00', 150, 180.50, "
             "'BARULHO NO MOTOR', 8)",
             "insert into OS_ANALISE (ID, FK_OS, PARECER_TECNICO) values (1, 3, '  TROCAR CORREIA  ')",
             "insert into OS_ANALISE (ID, FK_OS, PARECER_TECNICO) values (2, 3, 'REVISAR FREIOS')",
             // Approximate taxes: NOTEBOOK national 10 + state 5, NOTEBOOK DIFERIDO imported 20 + state 5; an
             // expired row and another state's row stay out, NOTEBOOK REDUZIDO has no classification.
             "update PRODUTO set FK_CLASSIFICACAO_IPI = 5 where ID in (101, 103)",
             "update PRODUTO_FISCAL set ORIGEM_MERCADORIA = 1 where FK_PRODUTO = 103 and FK_PRODUTO_FISCAL_GRUPO = 1",
             "insert into CLASS_FISCAL_IPI_UF (ID, FK_CLASS_FISCAL_IPI, UF, TRIB_NAC_PERCENTUAL, TRIB_IMP_PERCENTUAL, "
             "TRIB_EST_PERCENTUAL) values (1, 5, 'SP', 10, 20, 5)",
             "insert into CLASS_FISCAL_IPI_UF (ID, FK_CLASS_FISCAL_IPI, UF, TRIB_NAC_PERCENTUAL, VIGENCIA_FIM) "
             "values (2, 5, 'SP', 90, '2020-12-31')",
             "insert into CLASS_FISCAL_IPI_UF (ID, FK_CLASS_FISCAL_IPI, UF, TRIB_NAC_PERCENTUAL) values (3, 5, 'RJ', 70)",
         })
        Executar(QString::fromUtf8(c));
    Item(0, 3, 1, 1, QStringLiteral("ORDEM_MARCA"), 10);
    Item(0, 3, 12, 1, QStringLiteral("ORDEM_SINTOMAS"), 10);
    Item(0, 3, 24, 1, QStringLiteral("NOVA_OS_NUMERO"), 6);
    Item(0, 3, 32, 1, QStringLiteral("NOVA_OS_AUTOMOVEL_MONTADORA"), 6);
    Item(0, 3, 40, 1, QStringLiteral("NOVA_OS_AUTOMOVEL_MODELO"), 6);
    // AUTO_COR stores the code 3, and the field must print the colour's name, Branco.
    Item(0, 3, 48, 1, QStringLiteral("NOVA_OS_AUTOMOVEL_COR"), 8);
    Item(0, 3, 58, 1, QStringLiteral("NOVA_OS_TOTAL"), 10, 3);
    Item(0, 4, 1, 1, QStringLiteral("NOVA_OS_PROBLEMA"), 20);
    Item(0, 4, 30, 1, QStringLiteral("NOVA_OS_AUTOMOVEL_CHASSI"), 6);
    // The fixed text takes columns 40 to 48, and the amount is right-aligned in columns 50 to 59.
    // One free column plus four of padding give the five blanks before 178,63.
    Item(0, 4, 40, 0, QStringLiteral("TRIBUTOS:"), 9);
    // The sum also proves the filters: the expired row would add 90% of 800,00, or 720,00, for
    // NOTEBOOK alone, and the RJ row 70%, or 560,00.
    Item(0, 4, 50, 1, QStringLiteral("TOTAL_APROX_IMPOSTOS"), 10, 3);
    Item(0, 5, 1, 1, QStringLiteral("NOVA_OS_ANALISE"), 30, 8);
    Layout()->Imprimir();
    const QString t = Trabalho(QStringLiteral("Matricial"));
    for (const char *s : {"BRASTEMP", "NAO LIGA", "7788", "FIAT", "UNO", "Branco", "180,50", "BARULHO NO MOTOR", "9BD1",
                          // 800 x 15% + 234,50 x 25% (58,625, to the cent per item) = 178,63
                          "TRIBUTOS:     178,63"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    // The opinions, trimmed and one to a line, in the order they were written.
    EXPECT_TRUE(t.contains(QStringLiteral("\r\nTROCAR CORREIA\r\nREVISAR FREIOS\r\n"))) << t.toStdString();
}

// Has no service order and no tax rates on file. The order must still print, with its service
// fields left blank.
TEST_F(LayoutPedido, SemOrdemDeServicoNemTributosAsColunasFicamVazias)
{
    LayoutCompleto();
    Item(0, 3, 1, 0, QStringLiteral("OS["), 3);
    Item(0, 3, 4, 1, QStringLiteral("NOVA_OS_NUMERO"), 6);
    Item(0, 3, 10, 1, QStringLiteral("ORDEM_MARCA"), 6);
    Item(0, 3, 16, 0, QStringLiteral("]"), 1);
    Item(0, 3, 20, 1, QStringLiteral("TOTAL_APROX_IMPOSTOS"), 10, 3);
    Layout()->Imprimir();
    const QString t = Trabalho(QStringLiteral("Matricial"));
    EXPECT_TRUE(t.contains(QStringLiteral("0,00"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("7788")));
    EXPECT_TRUE(t.contains(QStringLiteral("000501")));
}

// Accounts 71 and 72 have the same form, and it is the CARTAO row naming 33 as acquirer that sets
// them apart. The first prints as an agreement; the second must show neither its party nor its
// document.
TEST_F(LayoutPedido, ConvenioDeixaDeForaAOperadoraDeCartao)
{
    LayoutCompleto();
    for (const char *c : {
             // The agreement (C2) billed for part of the order; the card acquirer (C3) for the card payment.
             "insert into CARTAO (ID, DESCRICAO, STATUS, TIPO, BANDEIRA, FK_CADASTRO_CREDENCIADORA) values (1, 'MASTER', 0, 0, 1, 33)",
             "insert into CONTA (ID, FK_PEDIDO, FK_CADASTRO, TOTAL_NOMINAL) values (71, 501, 32, 300)",
             "insert into CONTA_PARCELA (ID, FK_CONTA, DOCUMENTO, VALOR_PARCELA, DATA_VENCIMENTO) "
             "values (711, 71, 'CONV-1', 300, '2026-04-10')",
             "insert into CONTA (ID, FK_PEDIDO, FK_CADASTRO, TOTAL_NOMINAL) values (72, 501, 33, 200)",
             "insert into CONTA_PARCELA (ID, FK_CONTA, DOCUMENTO, VALOR_PARCELA, DATA_VENCIMENTO) "
             "values (721, 72, 'CART-1', 200, '2026-04-10')",
         })
        Executar(QString::fromUtf8(c));
    Item(16, 1, 1, 0, QStringLiteral("CONVENIOS"), 10);
    Item(17, 1, 1, 1, QStringLiteral("CONVENIO_CADASTRO_RAZAO"), 20);
    Item(17, 1, 22, 1, QStringLiteral("CONVENIO_DOCUMENTO"), 8);
    // The due date 2026-04-10 comes out as month and year, 4/2026.
    Item(17, 1, 32, 1, QStringLiteral("CONVENIO_MES_VENCIMENTO"), 8);
    Layout()->Imprimir();
    const QString t = Trabalho(QStringLiteral("Matricial"));
    EXPECT_TRUE(t.contains(QStringLiteral("CONVENIOS"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("C2 LOJA RJ"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("4/2026"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("C3 CONSUMIDOR MG"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("CART-1"))) << t.toStdString();
}
