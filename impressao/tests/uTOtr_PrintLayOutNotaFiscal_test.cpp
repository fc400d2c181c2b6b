/*
 * Prints fiscal notes and checks how they are split into pages and which errors stop them. A test
 * changes the database through Produto, Item or raw SQL, gets a print object from Layout, calls
 * Imprimir and reads the job back with Paginas, one string a page. Trouble shows up in two ways:
 * warnings collect in FAvisos, while a failure raises a message that MensagemDe captures. The data
 * has to be in place before Imprimir, because the pages are expected to reflect it.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "BaseNotaImpressao.h"
#include "MensagemDe.h"


TEST_F(LayoutNota, CincoItensEmDuasLinhasPorFolhaDaoTresFolhasComValoresMascarados)
{
    // The values 10 to 50 add up to the 150,00 of the last page. Item 3 alone gets 3 as its fourth
    // argument, which brings in the second code of 5102/5405; a note without such an item shows
    // 5102 with no slash.
    for (int i = 1; i <= 5; ++i)
        Produto(601, i, 10 * i, i == 3 ? 3 : 1);
    auto l = Layout();
    l->Imprimir();
    const QStringList p = Paginas();
    // Five items at two a page need three pages, the last half full. ASSERT stops here because
    // p.at(j) below would run past a shorter list.
    ASSERT_EQ(p.size(), 3) << p.join(QStringLiteral("\n=====\n")).toStdString();
    const char *const kFolhas[] = {"Folha 1/3 - Continua", "Folha 2/3 - Continua", "Folha 3/3"};
    for (int j = 0; j < 3; ++j) {
        EXPECT_TRUE(p.at(j).contains(QStringLiteral("000042"))) << j;
        EXPECT_TRUE(p.at(j).contains(QString::fromLatin1(kFolhas[j]))) << p.at(j).toStdString();
        EXPECT_TRUE(p.at(j).contains(QStringLiteral("5102/5405"))) << p.at(j).toStdString();
        // Section 3 hides its values behind asterisks, section 4 behind blanks, on continued pages.
        EXPECT_EQ(p.at(j).contains(QStringLiteral("TOTAL:   **********")), j < 2) << p.at(j).toStdString();
        EXPECT_EQ(p.at(j).contains(QStringLiteral("TOTAL:       150,00")), j == 2) << p.at(j).toStdString();
        EXPECT_EQ(p.at(j).contains(QStringLiteral("CLIENTE: C1 LOJA SP")), j == 2) << p.at(j).toStdString();
        EXPECT_TRUE(p.at(j).contains(QStringLiteral("CLIENTE:"))) << p.at(j).toStdString();
    }
    // "Folha 3/3" is also the start of "Folha 3/3 - Continua", so the check in the loop would pass
    // with the suffix still there.
    EXPECT_FALSE(p.at(2).contains(QStringLiteral("Folha 3/3 - Continua")));
    // Two items a page, in their order.
    EXPECT_TRUE(p.at(0).contains(QStringLiteral("10,00")) && p.at(0).contains(QStringLiteral("20,00")));
    EXPECT_TRUE(p.at(1).contains(QStringLiteral("30,00")) && p.at(1).contains(QStringLiteral("40,00")));
    EXPECT_TRUE(p.at(2).contains(QStringLiteral("50,00")));
    // A successful print empties the note list and puts the layout back to 0, so both must be set
    // again before the object is reused.
    EXPECT_EQ(l->NotaFiscalCount(), 0);
    EXPECT_EQ(l->LayOut(), 0);
    EXPECT_TRUE(FAvisos.isEmpty());
}

TEST_F(LayoutNota, UmaFolhaNaoTemTextoDeFolha)
{
    Produto(601, 1, 10);
    Layout()->Imprimir();
    const QStringList p = Paginas();
    ASSERT_EQ(p.size(), 1);
    EXPECT_FALSE(p.first().contains(QStringLiteral("Folha"))) << p.first().toStdString();
    // The amount is right-aligned: 10,00 after eight blanks ends in the same column as 150,00
    // after seven.
    EXPECT_TRUE(p.first().contains(QStringLiteral("TOTAL:        10,00")));
    EXPECT_TRUE(p.first().contains(QStringLiteral("5102 ")) || p.first().trimmed().contains(QStringLiteral("5102")));
    EXPECT_FALSE(p.first().contains(QStringLiteral("5102/")));
}

// Pages fill up by printed lines, not by number of items. The first two items use 2 + 1 = 3 lines,
// so the third moves to a second page; counting items, 3 of 3, would give one page.
TEST_F(LayoutNota, ItensDeAlturasDiferentesContamAFolhaQueSobra)
{
    // M 3; items of 2, 1 and 2 lines (a discount takes a second line): the first two fill the area.
    Executar(QStringLiteral("update PARAMETROS_IMPRESSO set NOTA_FISCAL_QTDE_ITEM = 3"));
    // Kind 5 puts the discount in row 6 and takes up the line only for an item that has one, here
    // items 1 and 3.
    Item(2, 6, 3, 5, QStringLiteral("ITEM_DESCONTO_VALOR"), 10, 3, 1, 2);
    Produto(601, 1, 11);
    Produto(601, 2, 22);
    Produto(601, 3, 33);
    Executar(QStringLiteral("update NOTA_FISCAL_ITEM set DESCONTO_VALOR = 1.5 where SEQUENCIA in (1, 3)"));
    Layout()->Imprimir();
    const QStringList p = Paginas();
    ASSERT_EQ(p.size(), 2);
    EXPECT_TRUE(p.at(0).contains(QStringLiteral("11,00")) && p.at(0).contains(QStringLiteral("22,00")));
    EXPECT_TRUE(p.at(1).contains(QStringLiteral("33,00")));
    EXPECT_TRUE(p.at(0).contains(QStringLiteral("Folha 1/2 - Continua")));
    // The discount on the item's second line, right under it.
    const QStringList lLinhas = p.at(0).split(QStringLiteral("\r\n"));
    // indexOf with a regular expression wants the whole string to match, hence the closing .* for
    // the rest of the line.
    const int lItem = int(lLinhas.indexOf(QRegularExpression(QStringLiteral("^NOTEBOOK.*11,00.*"))));
    ASSERT_GE(lItem, 0) << p.at(0).toStdString();
    EXPECT_TRUE(lLinhas.value(lItem + 1).contains(QStringLiteral("1,50"))) << p.at(0).toStdString();
    EXPECT_TRUE(lLinhas.value(lItem + 2).contains(QStringLiteral("22,00"))) << p.at(0).toStdString();
}

// Services are paged apart from products. Four at three a page need two pages although the one
// product needs a single page, so the fourth service lands alone on page two.
TEST_F(LayoutNota, QuatroServicosEmTresPorFolhaEUmProduto)
{
    Item(20, 10, 1, 1, QStringLiteral("SERVICO_DESCRICAO"), 20, 0, 1, 2);
    Item(20, 10, 30, 1, QStringLiteral("SERVICO_VALOR_UNITARIO"), 10, 3, 1, 2);
    Produto(601, 1, 7);
    for (int i = 2; i <= 5; ++i)
        Produto(601, i, 100 + i, 1, 1);
    Layout()->Imprimir();
    const QStringList p = Paginas();
    ASSERT_EQ(p.size(), 2);
    for (const char *s : {"7,00", "102,00", "103,00", "104,00"})
        EXPECT_TRUE(p.at(0).contains(QString::fromLatin1(s))) << s << "\n" << p.at(0).toStdString();
    EXPECT_TRUE(p.at(1).contains(QStringLiteral("105,00")));
    EXPECT_FALSE(p.at(1).contains(QStringLiteral("104,00")));
}

TEST_F(LayoutNota, NaoContribuinteNaoVeASubstituicaoNasLinhasCondicionais)
{
    Executar(QStringLiteral("update PARAMETROS_IMPRESSO set NOTA_FISCAL_QTDE_ITEM = 5"));
    // The kind 6 row depends on the customer, while the kind 1 row below it is an ordinary field.
    // When the first is dropped the second must move up and close the gap.
    Item(2, 6, 1, 6, QStringLiteral("ITEM_VALOR_SUBSTITUTO"), 20, 3, 1, 2);
    Item(2, 7, 1, 1, QStringLiteral("ITEM_VALOR_SUBSTITUIDO"), 10, 3, 1, 2);
    Executar(QStringLiteral("update LAYOUT_ITEM set DESCRICAO = 'ST:' where FK_LAYOUT = 2 and CAMPO = 'ITEM_VALOR_SUBSTITUTO'"));
    Produto(601, 1, 10);
    Executar(QStringLiteral("update NOTA_FISCAL_ITEM set SUBS_TRIB_VALOR = 4, SUBS_TRIB_RET_ANT_VALOR = 3 where FK_NOTA_FISCAL = 601"));
    Layout()->Imprimir();
    QString t = Paginas().value(0);
    // Layout row 6 is index 5 here. value() gives an empty string past the end, so a page that is
    // too short fails the check instead of reading out of bounds.
    EXPECT_TRUE(t.split(QStringLiteral("\r\n")).value(5).contains(QRegularExpression(QStringLiteral("^ST:.*4,00"))))
        << t.toStdString();
    // C3 is no ICMS contributor: the caption row goes, the kind-1 row still prints, one line higher.
    Executar(QStringLiteral("update NOTA_FISCAL set FK_CADASTRO = 33 where ID = 601"));
    Layout()->Imprimir();
    t = Paginas().value(0);
    EXPECT_FALSE(t.contains(QStringLiteral("ST:"))) << t.toStdString();
    const QStringList lLinhas = t.split(QStringLiteral("\r\n"));
    EXPECT_TRUE(lLinhas.value(4).contains(QStringLiteral("10,00"))) << t.toStdString();
    EXPECT_TRUE(lLinhas.value(5).contains(QStringLiteral("3,00"))) << t.toStdString();
}

// Instalments fill the slots by due date, not by ID. B (April) and C (May) take the two fields of
// row 15 from left to right, and A (June), though inserted first, finds none left.
TEST_F(LayoutNota, DuasLinhasDeParcelaMostramAsDuasPrimeirasPorVencimento)
{
    for (const char *c : {
             "insert into CONTA (ID, FK_NOTA_FISCAL, FK_CADASTRO, TOTAL_NOMINAL) values (81, 601, 31, 500)",
             "insert into CONTA_PARCELA (ID, FK_CONTA, DOCUMENTO, VALOR_PARCELA, DATA_VENCIMENTO) values (811, 81, 'A', 111, '2026-06-10')",
             "insert into CONTA_PARCELA (ID, FK_CONTA, DOCUMENTO, VALOR_PARCELA, DATA_VENCIMENTO) values (812, 81, 'B', 222, '2026-04-10')",
             "insert into CONTA_PARCELA (ID, FK_CONTA, DOCUMENTO, VALOR_PARCELA, DATA_VENCIMENTO) values (813, 81, 'C', 333, '2026-05-10')",
             // Another party's instalment of the invoice is not the customer's.
             "insert into CONTA (ID, FK_NOTA_FISCAL, FK_CADASTRO, TOTAL_NOMINAL) values (82, 601, 32, 50)",
             "insert into CONTA_PARCELA (ID, FK_CONTA, DOCUMENTO, VALOR_PARCELA, DATA_VENCIMENTO) values (821, 82, 'X', 99, '2026-01-10')",
         })
        Executar(QString::fromUtf8(c));
    Item(1, 15, 1, 1, QStringLiteral("FATURA_VALOR"), 10, 3, 1, 2);
    Item(1, 15, 20, 1, QStringLiteral("FATURA_VALOR"), 10, 3, 1, 2);
    Item(1, 16, 1, 0, QStringLiteral("PARCELAS"), 10, 0, 1, 2);
    Produto(601, 1, 10);
    Layout()->Imprimir();
    const QString t = Paginas().value(0);
    const QStringList lLinhas = t.split(QStringLiteral("\r\n"));
    EXPECT_TRUE(lLinhas.value(14).contains(QRegularExpression(QStringLiteral("222,00.*333,00")))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("111,00")));
    // Instalment X falls due in January, before the others, so it would take the first slot if
    // accounts were not matched to the customer.
    EXPECT_FALSE(t.contains(QStringLiteral("99,00")));
    EXPECT_TRUE(lLinhas.value(15).startsWith(QStringLiteral("PARCELAS")));
}

TEST_F(LayoutNota, NotaSemLinhaFicaDeForaEAsOutrasSeguemSemFolhaEmBranco)
{
    Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, FK_CFOP, NRO_NOTA, STATUS, "
                            "MODELO_DOC_FISCAL, TOTAL_NOTA) values (602, 21, 32, 1, 1, 43, 1, 0, 70)"));
    Produto(601, 1, 10);
    Produto(602, 1, 20);
    // IDs 999 and 555 have no note. The single warning numbers them 1 and 3, their places in this
    // list, and the two valid notes still print in the order given.
    Layout({999, 601, 555, 602})->Imprimir();
    const QStringList p = Paginas();
    ASSERT_EQ(p.size(), 2) << p.join(QStringLiteral("\n=====\n")).toStdString();
    EXPECT_TRUE(p.at(0).contains(QStringLiteral("000042")));
    EXPECT_TRUE(p.at(1).contains(QStringLiteral("000043")));
    ASSERT_EQ(FAvisos.size(), 1);
    EXPECT_EQ(FAvisos.first(), QStringLiteral("Ocorreu os seguintes erros na impressão:\r"
                                              "A 1º Nota Fiscal, com ID :999, não foi encontrada para impressão !\r"
                                              "A 3º Nota Fiscal, com ID :555, não foi encontrada para impressão !"));
}

// One way for a print to fail. preparo is SQL to run first, or empty for none; mensagem is what
// Imprimir raises, and aviso the warning expected with it, empty when there must be none.
struct CasoFalha {
    const char *nome;
    const char *preparo;
    qint32 layout;
    bool comNota;
    const char *mensagem;
    const char *aviso;
};
const CasoFalha kFalhas[] = {
    {"fila_vazia", "", 2, false, "Impressão Cancelada!", ""},
    {"sem_layout", "", 0, true, "LayOut não encontrado !", ""},
    {"layout_de_pedido", "update LAYOUT set TIPO = 1 where ID = 2", 2, true, "O LayOut não é do tipo NOTA FISCAL !", ""},
    {"sem_maximo_de_itens", "update PARAMETROS_IMPRESSO set NOTA_FISCAL_QTDE_ITEM = null", 2, true, "Impressão Cancelada!",
     "Ocorreu os seguintes erros na impressão:\rNão foi configurado o numero máximo de produtos da Nota"},
    {"item_maior_que_a_area", "update PARAMETROS_IMPRESSO set NOTA_FISCAL_QTDE_ITEM = 1", 2, true, "Impressão Cancelada!",
     "Ocorreu os seguintes erros na impressão:\rO Nro. de linhas que um item da nota ocupa, é maior nro. maximo de itens da nota !"},
};
class FalhasDoLayoutNota : public LayoutNota, public testing::WithParamInterface<CasoFalha> {};
TEST_P(FalhasDoLayoutNota, MensagemENadaNaFila)
{
    const CasoFalha &c = GetParam();
    Produto(601, 1, 10);
    // Fixed text in row 6 makes an item two lines high, more than the one line allowed in the case
    // item_maior_que_a_area.
    Item(2, 6, 1, 0, QStringLiteral("SEGUNDA LINHA"), 13, 0, 1, 2);
    if (*c.preparo)
        Executar(QString::fromUtf8(c.preparo));
    auto l = Layout(c.comNota ? QList<qint32>{601} : QList<qint32>{});
    l->SetLayOut(c.layout);
    EXPECT_EQ(MensagemDe([&] { l->Imprimir(); }), QString::fromUtf8(c.mensagem));
    EXPECT_EQ(FAvisos.join(QStringLiteral("|")), QString::fromUtf8(c.aviso));
    // The note list is emptied after a failure just as after a successful print.
    EXPECT_EQ(l->NotaFiscalCount(), 0);
    EXPECT_TRUE(FCups->AguardarTrabalho(QStringLiteral("Matricial"), 800).isEmpty());
}
INSTANTIATE_TEST_SUITE_P(Falhas, FalhasDoLayoutNota, testing::ValuesIn(kFalhas),
                         [](const auto &i) { return std::string(i.param.nome); });

// At 10 items a page, 990 items fill exactly 99 pages. One more would need a hundredth, and then
// the note is refused as a whole, not printed in part.
TEST_F(LayoutNota, NovecentosENoventaItensImprimemNovecentosENoventaEUmNao)
{
    Executar(QStringLiteral("update PARAMETROS_IMPRESSO set NOTA_FISCAL_QTDE_ITEM = 10"));
    // A Firebird block inserts all rows in one statement, with IDs 100001 to 100990 and sequences
    // 1 to 990, so the item added later as 991 continues the series.
    Executar(QStringLiteral("execute block as declare i integer = 1; begin while (i <= 990) do begin "
                            "insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, TIPO, SEQUENCIA, FK_PRODUTO, QUANTIDADE, "
                            "VALOR_UNITARIO, FK_CFOP) values (100000 + :i, 601, 0, :i, 101, 1, 1, 1); i = i + 1; end end"));
    Layout()->Imprimir();
    EXPECT_EQ(Paginas().size(), 99);
    Produto(601, 991, 1);
    EXPECT_EQ(MensagemDe([&] { Layout()->Imprimir(); }),
              QStringLiteral("A 1º Nota Fiscal, com ID :601, ultrapassa o limite maximo de Itens !"));
    EXPECT_TRUE(FCups->AguardarTrabalho(QStringLiteral("Matricial"), 800).isEmpty());
}

// Nothing is printed here. The names sample the note header, items, services and invoice, so a
// column lost from one of these sets is noticed even if no layout uses it.
TEST_F(LayoutNota, CamposDosQuatroConjuntos)
{
    auto l = Layout();
    const QStringList c = l->CamposDisponiveis();
    for (const char *n : {"NRO_NOTA", "CAD_FONE_FAX", "TRANS_PLACA", "NOTA_XX_NN_CONTINUA", "MAX_ICMS_PERCENTUAL_ITEM",
                          "ITEM_IPI_VALOR", "ITEM_SUBS_TRIB_OBSERVACAO", "SERVICO_ISS_VALOR", "FATURA_COBRANCA_TIPO"})
        EXPECT_TRUE(c.contains(QString::fromLatin1(n))) << n;
}
