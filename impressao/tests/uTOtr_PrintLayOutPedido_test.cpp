#include <QProcess>
#include <gtest/gtest.h>

#include "BaseImpressao.h"
#include "MensagemDe.h"
#include "impressao/uTOtr_PrintLayOutPedido.h"

namespace {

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
    int Vias() { return Valor(QStringLiteral("select PEDIDO_NRO_VIAS from PEDIDO where ID = 501")).AsInteger(); }
};

}  // namespace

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
    EXPECT_EQ(l->Pedido(), 0);
    EXPECT_EQ(l->LayOut(), 0);
}

struct CasoOrdem {
    const char *nome;
    int ordem;
    const char *sequencia;  // product codes in print order
};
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
    const QByteArray b = TrabalhoBytes(QStringLiteral("Matricial"));
    const QString t = FromWindows1252(b);
    EXPECT_EQ(t.count(QStringLiteral("PEDIDO DE VENDA")), 3);
    // Each copy on its own page: the page breaks of the first two print their footers.
    EXPECT_EQ(t.count(QStringLiteral("OBRIGADO PELA PREFERENCIA")), 2);
    EXPECT_EQ(b.count('\f'), 3);
    EXPECT_TRUE(b.contains("\x1bP")) << "10 cpi";
    EXPECT_TRUE(b.contains("\x1b" "2")) << "six lines per inch";
    EXPECT_EQ(Vias(), 3);
}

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
    Executar(QStringLiteral("update LAYOUT set TIPO = %1, ORDEM = %2 where ID = 1").arg(c.tipoLayout).arg(c.ordem));
    auto l = Layout(c.layout);
    l->SetPedido(c.pedido);
    EXPECT_EQ(MensagemDe([&] { l->Imprimir(); }), QString::fromUtf8(c.mensagem));
    EXPECT_EQ(Vias(), 0);
}
INSTANTIATE_TEST_SUITE_P(Erros, ErrosDoLayout, testing::ValuesIn(kErros),
                         [](const auto &i) { return std::string(i.param.nome); });

TEST_F(LayoutPedido, LayoutDeMobileEAceito)
{
    LayoutCompleto();
    Executar(QStringLiteral("update LAYOUT set TIPO = 15 where ID = 1"));
    Layout()->Imprimir();
    EXPECT_TRUE(Trabalho(QStringLiteral("Matricial")).contains(QStringLiteral("000501")));
}

struct CasoSecoes {
    const char *nome;
    int linhas;  // LAYOUT_ORDEM rows
    bool totaisAntes;
};
const CasoSecoes kSecoes[] = {{"dez_linhas_seguem_a_ordem", 10, true},
                              {"nove_linhas_ordem_fixa", 9, false},
                              {"onze_linhas_ordem_fixa", 11, false}};
class OrdemDasSecoes : public LayoutPedido, public testing::WithParamInterface<CasoSecoes> {};
TEST_P(OrdemDasSecoes, DezLinhasOuAFixa)
{
    LayoutCompleto();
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
    p.start(QStringLiteral("pdftotext"), {lPdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString t = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(t.contains(QStringLiteral("000501"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("1.224,50"))) << t.toStdString();
    EXPECT_EQ(Vias(), 1);
    // Nothing went to a printer.
    EXPECT_TRUE(FCups->AguardarTrabalho(QStringLiteral("Matricial"), 500).isEmpty());
}

TEST_F(LayoutPedido, ImpressoraDaSecaoPedidoDoPesquisaIni)
{
    LayoutCompleto();
    TOtr_Consulta::SetIniStr(QStringLiteral("PEDIDO"), QStringLiteral("IMPRESSORA"), QStringLiteral("Matricial"));
    auto l = Layout();
    l->SetImpressora(QString());
    l->Imprimir();
    EXPECT_TRUE(Trabalho(QStringLiteral("Matricial")).contains(QStringLiteral("000501")));
}

TEST_F(LayoutPedido, CamposDasNoveConsultas)
{
    auto l = Layout();
    const QStringList c = l->CamposDisponiveis();
    for (const char *n : {"NRO_PEDIDO", "CAD_ENDERECO", "EMP_FONE_FAX", "PAGINA_XX", "CREDITO_CLIENTE",
                          "ITEM_VALOR_TOTAL_LIQUIDO", "PAGAMENTO_DESCRICAO", "FATURA_MES_VENCIMENTO", "CHEQUE_BANCO_NOME",
                          "CONVENIO_VALOR_TOTAL", "TIPO_PAGAMENTO", "NRO_PEDIDO_DEV", "PRODUTO_CODIGO_BARRA_DEV"})
        EXPECT_TRUE(c.contains(QString::fromLatin1(n))) << n;
}
