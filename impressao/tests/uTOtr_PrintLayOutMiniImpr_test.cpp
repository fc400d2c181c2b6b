/*
 * Prints orders as mini-printer receipts and checks them as returned text, as a PDF and as jobs in
 * test print queues. LayoutMini adds layout 2 to the printing database, LayoutRecibo fills it with
 * marked sections, and Layout returns an object set up for order 501. ImprimirTexto leaves the
 * copy counter PEDIDO_NRO_VIAS alone, while Imprimir and ImprimirPDF raise it. A print and a
 * failed run both clear the layout and order, so a test that reuses the object sets them again.
 * The last test does without this fixture and prints with the layout a new database already has.
 */
#include <QProcess>
#include <gtest/gtest.h>

#include "BaseImpressao.h"
#include "MensagemDe.h"
#include "StrUtils.h"
#include "TAbsDataBase.h"
#include "TPortaImpressaoLayout.h"
#include "TStringList.h"
#include "impressao/forms/RegistrarFormulariosImpressao.h"
#include "impressao/uTOtr_PrintLayOutMiniImpr.h"
#include "impressao/uTOtr_PrintLayOutMiniImprSQL.h"

namespace {

// Order 501 of the printing fixture as a receipt: layout 2, kind mini printer, 48 columns.
// Each section prints a marker of its own, so a text shows which sections printed and in what order.
class LayoutMini : public BaseImpressao {
protected:
    // Runs once per suite, which includes the parameterised suites derived from LayoutMini. The
    // third queue has mp-4200 in its name for the test of the printer codes. A failed start is
    // kept in FCupsOk and FCupsErro instead of being asserted here.
    static void SetUpTestSuite()
    {
        FCups = new TCupsServer;
        QString lErro;
        FCupsOk = FCups->Iniciar({QStringLiteral("Matricial"), QStringLiteral("Bobina"), QStringLiteral("mp-4200-caixa")},
                                 &lErro);
        FCupsErro = lErro;
    }
    void SetUp() override
    {
        BaseImpressao::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so this check is
        // needed to stop before the database is used.
        if (HasFatalFailure())
            return;
        Executar(QStringLiteral("insert into LAYOUT (ID, DESCRICAO, TIPO, QUANT_LINHAS, QUANT_COLUNAS, QUANT_LPP, FONTE, ORDEM) "
                                "values (2, 'CUPOM', 2, 0, 48, 0, 1, 0)"));
        // Clears the file of the added queue, so that its test cannot read a job from an earlier
        // case.
        QFile::remove(FCups->ArquivoDaFila(QStringLiteral("mp-4200-caixa")));
    }
    // Adds one item to layout 2. In the calls below, pTipo 0 prints pCampo itself as text, 1
    // prints the value of the field it names, and 6 prints that value after the item's DESCRICAO,
    // as in CAD_CEP=01310-100.
    void R(int pSecao, int pLinha, int pColuna, int pTipo, const QString &pCampo, int pTamanho = 20, int pOpcao = 0)
    {
        Item(pSecao, pLinha, pColuna, pTipo, pCampo, pTamanho, pOpcao, 1, 2);
    }
    // One marker line per section, and the totals block's two items.
    void LayoutRecibo()
    {
        R(0, 1, 1, 0, QStringLiteral("S00 CUPOM"));
        R(0, 1, 20, 1, QStringLiteral("NRO_PEDIDO"), 10);
        R(0, 2, 1, 1, QStringLiteral("PED_NRO_VIAS"), 12);
        R(7, 1, 1, 0, QStringLiteral("S07 ITENS"));
        R(2, 1, 1, 1, QStringLiteral("PRODUTO_CODIGO"), 6);
        R(2, 1, 8, 1, QStringLiteral("PRODUTO_DESCRICAO"), 25);
        R(2, 1, 35, 1, QStringLiteral("ITEM_VALOR_TOTAL_BRUTO"), 14, 3);
        R(15, 1, 1, 0, QStringLiteral("S15 TOTAIS"));
        // These two items also govern the totals lines. Without PAGAMENTO_VALOR, or with
        // PAGAMENTO_DESCRICAO at column 0, the lines from SUBTOTAL to TROCO are not printed;
        // kSecoesPuladas covers both cases.
        R(8, 1, 1, 1, QStringLiteral("PAGAMENTO_DESCRICAO"), 30);
        R(8, 1, 35, 1, QStringLiteral("PAGAMENTO_VALOR"), 14, 3);
        R(14, 1, 1, 0, QStringLiteral("S14 APOS"));
        R(10, 1, 1, 0, QStringLiteral("S10 CHEQUES"));
        R(11, 1, 1, 1, QStringLiteral("CHEQUE_NRO"), 12);
        R(12, 1, 1, 0, QStringLiteral("S12 CLIENTE"));
        R(12, 1, 13, 1, QStringLiteral("CAD_RAZAO_SOCIAL"), 30);
        R(13, 1, 1, 0, QStringLiteral("S13 VENDEDOR"));
        R(5, 1, 1, 0, QStringLiteral("S05 RODAPE"));
    }
    // pEscPos selects the way of printing and the queue with it: Bobina for true, Matricial for
    // false. Preview and setup are off so that no window waits for an answer. Tests may override
    // any of these values before the run.
    std::unique_ptr<TOtr_PrintLayOutMiniImpr> Layout(bool pEscPos = true)
    {
        auto l = std::make_unique<TOtr_PrintLayOutMiniImpr>(nullptr, pEscPos);
        l->SetPreview(false);
        l->SetSetup(false);
        l->SetRecalcular(false);
        l->SetImpressora(pEscPos ? QStringLiteral("Bobina") : QStringLiteral("Matricial"));
        l->SetLayOut(2);
        l->SetPedido(501);
        return l;
    }
    QString Texto()
    {
        auto l = Layout();
        return l->ImprimirTexto();
    }
    int Vias() { return Valor(QStringLiteral("select PEDIDO_NRO_VIAS from PEDIDO where ID = 501")).AsInteger(); }
    // The markers of pTexto in the order they appear.
    static QString Marcadores(const QString &pTexto)
    {
        QStringList r;
        for (const QString &l : pTexto.split(QStringLiteral("\r\n"))) {
            const QString t = l.trimmed();
            // A marker is an S and two digits at the start of the trimmed line, so S00 CUPOM gives
            // S00, while SUBTOTAL is passed over because a U follows the S. The size test comes
            // first to keep at(2) in range.
            if (t.size() >= 3 && t.at(0) == QLatin1Char('S') && t.at(1).isDigit() && t.at(2).isDigit())
                r << t.left(3);
        }
        return r.join(QLatin1Char(' '));
    }
    void Ordem(const QList<int> &pSecoes)
    {
        // The position in the list becomes the print position: the first code gets ID and ORDEM 1.
        // Both uses of %1 are filled by the same first arg.
        for (int i = 0; i < pSecoes.size(); ++i)
            Executar(QStringLiteral("insert into LAYOUT_ORDEM (ID, FK_LAYOUT, SECAO, ORDEM) values (%1, 2, %2, %1)")
                         .arg(i + 1)
                         .arg(pSecoes.at(i)));
    }
};

TEST_F(LayoutMini, OReciboChegaAFilaEscPos)
{
    LayoutRecibo();
    auto l = Layout();
    l->Imprimir();
    const QString t = Trabalho(QStringLiteral("Bobina"));
    ASSERT_FALSE(t.isEmpty()) << FCups->Registro().toStdString();
    // The amounts belong together: 1.234,50 less 10,00 is 1.224,50, and a change of 25,50 means
    // that 1.250,00 was paid. The copy line shows the counter as it stood before this print, hence
    // 0a. VIA although Vias() is 1 afterwards.
    for (const char *s : {"S00 CUPOM", "000501", "0a. VIA", "S07 ITENS", "NOTEBOOK DIFERIDO", "234,50", "800,00",
                          "S15 TOTAIS", "SUBTOTAL :", "1.234,50", "DESCONTO :", "10,00", "TOTAL :", "1.224,50",
                          "FORMA DE PAGAMENTO :", "07 -  Dinheiro", "1.000,00", "12 -  Cheque", "TROCO :", "25,50",
                          "S14 APOS", "S10 CHEQUES", "777", "S12 CLIENTE", "C1 LOJA SP", "S05 RODAPE"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    // No seller, no seller block; no surcharge, no line for it.
    EXPECT_FALSE(t.contains(QStringLiteral("S13")));
    EXPECT_FALSE(t.contains(QStringLiteral("ACRESCIMO :")));
    EXPECT_EQ(Vias(), 1);
    EXPECT_EQ(l->Pedido(), 0);
    EXPECT_EQ(l->LayOut(), 0);
    // Without layout and order again, the next print says so.
    EXPECT_EQ(MensagemDe([&] { l->Imprimir(); }), QStringLiteral("LayOut não encontrado !"));
}

TEST_F(LayoutMini, OrdemFixaSemQuinzeLinhasDeOrdem)
{
    LayoutRecibo();
    // The account belongs to 31, the customer of order 501, and its one instalment is what
    // sections 9 and 1 have to show.
    Executar(QStringLiteral("insert into CONTA (ID, FK_PEDIDO, FK_CADASTRO) values (1, 501, 31)"));
    Executar(QStringLiteral("insert into CONTA_PARCELA (ID, FK_CONTA, DOCUMENTO, VALOR_PARCELA, DATA_VENCIMENTO) "
                            "values (1, 1, 'DOC-1', 100, '2026-04-05')"));
    R(9, 1, 1, 0, QStringLiteral("S09 PARCELAS"));
    R(1, 1, 1, 1, QStringLiteral("FATURA_DOCUMENTO"), 12);
    // LAYOUT_ORDEM is empty, so the fixed order applies. S09 was added to the layout last and
    // still prints before S10, and S05 closes the receipt, so neither the order of insertion nor
    // the section number decides.
    EXPECT_EQ(Marcadores(Texto()), QStringLiteral("S00 S07 S15 S14 S09 S10 S12 S05"));
}

struct CasoOrdemSecoes {
    const char *nome;
    QList<int> secoes;
    const char *marcadores;
};
// The order table counts only when it has exactly fifteen rows. One row fewer or one more, with
// the same codes at the start, gives the fixed order again.
const CasoOrdemSecoes kOrdensSecoes[] = {
    // Fifteen rows: their order, and codes outside the table print nothing.
    {"quinze_linhas_mandam", {5, 13, 12, 14, 8, 2, 0, 1, 11, 17, 19, 23, 58, 3, 4}, "S05 S12 S14 S15 S07 S00 S10"},
    {"quatorze_linhas_ordem_fixa", {5, 13, 12, 14, 8, 2, 0, 1, 11, 17, 19, 23, 58, 3}, "S00 S07 S15 S14 S10 S12 S05"},
    {"dezesseis_linhas_ordem_fixa", {5, 13, 12, 14, 8, 2, 0, 1, 11, 17, 19, 23, 58, 3, 4, 6},
     "S00 S07 S15 S14 S10 S12 S05"},
};
// LayoutMini is already a gtest fixture, so only the parameter interface is added; TEST_P needs
// both in one class.
class OrdemDasSecoesDoRecibo : public LayoutMini, public testing::WithParamInterface<CasoOrdemSecoes> {};
TEST_P(OrdemDasSecoesDoRecibo, SegueLayoutOrdem)
{
    LayoutRecibo();
    Ordem(GetParam().secoes);
    EXPECT_EQ(Marcadores(Texto()), QString::fromLatin1(GetParam().marcadores));
}
// The case name becomes part of the test name, so nome must be unique in its table and hold only
// ASCII letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Ordens, OrdemDasSecoesDoRecibo, testing::ValuesIn(kOrdensSecoes),
                         [](const auto &i) { return std::string(i.param.nome); });

struct CasoSecaoPulada {
    const char *nome;
    const char *preparo;  // SQL
    // The first text shows that the receipt was still printed, the second is what preparo must
    // have kept out. Either may be null and is then not checked.
    const char *presente, *ausente;
};
// Customer 31 is the one on order 501, so making it the default customer removes section 12. In
// the fourth case the heading S15 TOTAIS does not contain TOTAL, so the search for TOTAL can only
// hit the SUBTOTAL and TOTAL lines.
const CasoSecaoPulada kSecoesPuladas[] = {
    {"cliente_padrao_sem_secao_12", "update PARAMETROS set FK_CLIENTE = 31", "S05", "S12"},
    {"com_vendedor_secao_13", "update PEDIDO set FK_VENDEDOR = 32 where ID = 501", "S13", nullptr},
    {"sem_vendedor_sem_secao_13", "update PEDIDO set FK_VENDEDOR = null where ID = 501", "S12", "S13"},
    {"sem_valor_do_bloco_nada_de_totais", "delete from LAYOUT_ITEM where FK_LAYOUT = 2 and CAMPO = 'PAGAMENTO_VALOR'",
     "S15", "TOTAL"},
    {"rotulo_na_coluna_0_nada_de_totais",
     "update LAYOUT_ITEM set COLUNA = 0 where FK_LAYOUT = 2 and CAMPO = 'PAGAMENTO_DESCRICAO'", "S15", "TROCO"},
};
class SecoesPuladas : public LayoutMini, public testing::WithParamInterface<CasoSecaoPulada> {};
TEST_P(SecoesPuladas, SoImprimeOQueSeAplica)
{
    LayoutRecibo();
    // Has to run after LayoutRecibo, because two of the statements change or delete items that it
    // inserts.
    Executar(QString::fromLatin1(GetParam().preparo));
    const QString t = Texto();
    if (GetParam().presente)
        EXPECT_TRUE(t.contains(QString::fromLatin1(GetParam().presente))) << t.toStdString();
    if (GetParam().ausente)
        EXPECT_FALSE(t.contains(QString::fromLatin1(GetParam().ausente))) << t.toStdString();
}
INSTANTIATE_TEST_SUITE_P(Secoes, SecoesPuladas, testing::ValuesIn(kSecoesPuladas),
                         [](const auto &i) { return std::string(i.param.nome); });

TEST_F(LayoutMini, CartaoSemPrazoNaLinhaPropria)
{
    LayoutRecibo();
    Executar(QStringLiteral("insert into CARTAO (ID, DESCRICAO, BANDEIRA) values (1, 'CREDITO', 1)"));
    // Only the first payment gets the card, so the card line must stand right after 07 -  Dinheiro
    // and before 12 -  Cheque. In it the description is padded to 12 characters, followed by a
    // slash and the brand.
    Executar(QStringLiteral("update CAIXA_ITEM set FK_CARTAO = 1 where ID = 1"));
    const QStringList lLinhas = Texto().split(QStringLiteral("\r\n"));
    int k = -1;
    for (int i = 0; i < lLinhas.size(); ++i)
        if (lLinhas.at(i).contains(QStringLiteral("07 -  Dinheiro")))
            k = i;
    // Both checks guard the reads at k + 1 and k + 2: k stays -1 when the payment line is not
    // found.
    ASSERT_GE(k, 0);
    ASSERT_LT(k + 2, lLinhas.size());
    EXPECT_EQ(lLinhas.at(k + 1).trimmed(), QStringLiteral("CREDITO     /MASTERCARD")) << lLinhas.join('\n').toStdString();
    EXPECT_TRUE(lLinhas.at(k + 2).contains(QStringLiteral("12 -  Cheque")));
}

TEST_F(LayoutMini, ParcelasDoConvenioNumeradasPeloId)
{
    LayoutRecibo();
    // An agreement party's account for the order: instalments by id 1, 2, 3, due in the opposite order.
    Executar(QStringLiteral("insert into CONTA (ID, FK_PEDIDO, FK_CADASTRO) values (2, 501, 32)"));
    // For i = 1 the row is id 11, CV-11, due 2026-06-10; for i = 3 it is id 13, CV-13, due
    // 2026-04-10. The number printed is therefore the rank by id, 1 to 3, and neither the id nor
    // the rank by due date.
    for (int i = 1; i <= 3; ++i)
        Executar(QStringLiteral("insert into CONTA_PARCELA (ID, FK_CONTA, DOCUMENTO, VALOR_PARCELA, DATA_VENCIMENTO) "
                                "values (%1, 2, 'CV-%1', 10, '2026-0%2-10')")
                     .arg(10 + i)
                     .arg(7 - i));
    R(16, 1, 1, 0, QStringLiteral("S16 CONVENIO"));
    R(17, 1, 1, 1, QStringLiteral("CONVENIO_DOCUMENTO"), 8);
    // The literal P ties each number to its document in one searchable text: CV-13 fills columns 1
    // to 5, P stands in column 10 and the number in column 11, which gives four blanks between
    // them.
    R(17, 1, 10, 0, QStringLiteral("P"), 1);
    R(17, 1, 11, 1, QStringLiteral("CONVENIO_PARC_NRO"), 1, 1);
    const QString t = Texto();
    // By due date: the third instalment first, each with its own number.
    const qsizetype a = t.indexOf(QStringLiteral("CV-13    P3")), b = t.indexOf(QStringLiteral("CV-12    P2")),
                    c = t.indexOf(QStringLiteral("CV-11    P1"));
    EXPECT_GE(a, 0) << t.toStdString();
    EXPECT_GT(b, a);
    EXPECT_GT(c, b);
    EXPECT_TRUE(t.contains(QStringLiteral("S16 CONVENIO")));
}

TEST_F(LayoutMini, TresViasNumRoloComOContador)
{
    LayoutRecibo();
    auto l = Layout(false);
    l->SetNroVias(3);
    l->Imprimir();
    const QString t = Trabalho(QStringLiteral("Matricial"));
    ASSERT_FALSE(t.isEmpty()) << FCups->Registro().toStdString();
    // Each copy shows the counter before it is raised, so three copies starting from 0 read 0, 1
    // and 2, and the stored value ends at 3.
    const qsizetype a = t.indexOf(QStringLiteral("0a. VIA")), b = t.indexOf(QStringLiteral("1a. VIA")),
                    c = t.indexOf(QStringLiteral("2a. VIA"));
    EXPECT_GE(a, 0);
    EXPECT_GT(b, a);
    EXPECT_GT(c, b);
    // One roll: a single page, no form feed between the copies.
    EXPECT_EQ(t.count(QLatin1Char('\f')), 1) << t.toStdString();
    EXPECT_EQ(Vias(), 3);
}

TEST_F(LayoutMini, CodigosDaMP4200MesmoComONomeEmMinusculas)
{
    LayoutRecibo();
    auto l = Layout(false);
    l->SetImpressora(QStringLiteral("mp-4200-caixa"));
    l->Imprimir();
    const QByteArray b = TrabalhoBytes(QStringLiteral("mp-4200-caixa"));
    ASSERT_FALSE(b.isEmpty()) << FCups->Registro().toStdString();
    // The length 7 is passed because the sequence contains a zero byte, where a plain C string
    // would end.
    EXPECT_TRUE(b.contains(QByteArray("\x1d\xf9\x20\x00\x1b\x74\x08", 7)));
    EXPECT_TRUE(b.contains("000501"));
    // Another printer gets no such codes.
    Layout(false)->Imprimir();
    EXPECT_FALSE(TrabalhoBytes(QStringLiteral("Matricial")).contains(QByteArray("\x1d\xf9\x20\x00", 4)));
}

struct CasoTipo {
    const char *nome;
    Variant tipo;
    TPrinterModeloTipo esperado;
};
// Null and 9 fall back to Bobina, while 0 and 6 give the types Epson and Daruma. A Variant that
// was never assigned is not the same as Null: it gives Epson, as 0 does.
const CasoTipo kTipos[] = {
    {"nulo_bobina", Variant::Null(), TPrinterModeloTipo::Bobina},
    {"nove_bobina", Variant(9), TPrinterModeloTipo::Bobina},
    {"seis_daruma", Variant(6), TPrinterModeloTipo::Daruma},
    {"zero_epson", Variant(0), TPrinterModeloTipo::Epson},
    {"nunca_atribuido_epson", Variant(), TPrinterModeloTipo::Epson},
};
class TipoDaImpressora : public LayoutMini, public testing::WithParamInterface<CasoTipo> {};
TEST_P(TipoDaImpressora, PelaRegraDoTipo)
{
    EXPECT_EQ(TOtr_PrintLayOutMiniImpr::TipoDaImpressora(GetParam().tipo), GetParam().esperado);
    // The same rule is checked through the object, with the printer name set after the type to
    // show that the name does not change it.
    auto l = Layout(false);
    l->SetRDPrintImpressora(GetParam().tipo);
    l->SetImpressora(QStringLiteral("Matricial"));
    EXPECT_EQ(l->TipoImpressora(), GetParam().esperado);
}
INSTANTIATE_TEST_SUITE_P(Tipos, TipoDaImpressora, testing::ValuesIn(kTipos),
                         [](const auto &i) { return std::string(i.param.nome); });

TEST(ImpressoraMini, GraficaPeloNome)
{
    // The names are matched by a part of them and without regard to case. A name of blanks only
    // counts as graphical, and the MP-4200 is recognised only with its hyphen.
    EXPECT_TRUE(TOtr_PrintLayOutMiniImpr::ImpressoraGrafica(QStringLiteral("microsoft print to PDF")));
    EXPECT_TRUE(TOtr_PrintLayOutMiniImpr::ImpressoraGrafica(QStringLiteral("  ")));
    EXPECT_FALSE(TOtr_PrintLayOutMiniImpr::ImpressoraGrafica(QStringLiteral("Bobina")));
    EXPECT_TRUE(TOtr_PrintLayOutMiniImpr::PedeCodigosMP4200(QStringLiteral("Bematech mp-4200 TH")));
    EXPECT_FALSE(TOtr_PrintLayOutMiniImpr::PedeCodigosMP4200(QStringLiteral("MP4200")));
}

TEST_F(LayoutMini, TextoEPdfDoRecibo)
{
    LayoutRecibo();
    const QString t = Texto();
    EXPECT_TRUE(t.contains(QStringLiteral("1.224,50"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("NOTEBOOK DIFERIDO")));
    // The text counts no copy and sends nothing.
    EXPECT_EQ(Vias(), 0);
    const QString lPdf = FPastaIni.filePath(QStringLiteral("recibo_501.pdf"));
    // A PDF counts as a copy, unlike the text, but like the text it sends nothing to the queue.
    Layout()->ImprimirPDF(lPdf);
    ASSERT_TRUE(QFile::exists(lPdf));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {lPdf, QStringLiteral("-")});
    // waitForFinished also returns false when the program could not be started, so a machine
    // without pdftotext fails here and not on the text check.
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString lTexto = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(lTexto.contains(QStringLiteral("1.224,50"))) << lTexto.toStdString();
    EXPECT_EQ(Vias(), 1);
    EXPECT_TRUE(FCups->AguardarTrabalho(QStringLiteral("Bobina"), 500).isEmpty());
}

TEST_F(LayoutMini, ColunaCaraSoQuandoOLayoutAImprime)
{
    LayoutRecibo();
    R(14, 2, 1, 6, QStringLiteral("PED_NRO_DIA"), 20, 1);
    // Order 500 gives 501 a neighbour on the same day, so PED_NRO_DIA depends on stored rows and
    // its expected value 1 is a computed one.
    Executar(QStringLiteral("insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, NRO_PEDIDO, DATA_SAIDA_ENTRADA, STATUS) "
                            "values (500, 21, 32, 1, '000500', '2026-03-05', 0)"));
    Executar(QStringLiteral("update LAYOUT_ITEM set DESCRICAO = 'DIA: ' where CAMPO = 'PED_NRO_DIA'"));
    // The same object serves all three runs, because the statement it holds is what carries over
    // from one to the next.
    auto l = Layout();
    // No print ran before on this object: the text keeps the placeholder, so the column is empty.
    EXPECT_FALSE(l->ImprimirTexto().contains(QStringLiteral("DIA:")));
    // The statement starts with (null) in place of each costly column. ImprimirTexto leaves it so;
    // the print to PDF below puts the real expression in for the column that the layout uses and
    // keeps (null) for the item count and the gross weight, which it does not.
    EXPECT_TRUE(l->SQLPedido().contains(QStringLiteral("(null)PED_NRO_DIA")));
    l->SetLayOut(2);
    l->SetPedido(501);
    l->ImprimirPDF(FPastaIni.filePath(QStringLiteral("r.pdf")));
    const QString s = l->SQLPedido();
    EXPECT_FALSE(s.contains(QStringLiteral("(null)PED_NRO_DIA")));
    EXPECT_TRUE(s.contains(QStringLiteral("as PED_NRO_DIA")));
    EXPECT_TRUE(s.contains(QStringLiteral("(null)QUANTIDADE_ITENS")));
    EXPECT_TRUE(s.contains(QStringLiteral("(null) PESO_BRUTO_TOTAL_PEDIDO")));
    // The next text reads the statement as the print left it: order 500 came first that day.
    l->SetLayOut(2);
    l->SetPedido(501);
    const QString t = l->ImprimirTexto();
    const qsizetype p = t.indexOf(QStringLiteral("DIA:"));
    ASSERT_GE(p, 0) << t.toStdString();
    EXPECT_EQ(t.mid(p + 4, 16).trimmed(), QStringLiteral("1")) << t.toStdString();
}

TEST_F(LayoutMini, ColunasDasConsultas)
{
    TStringList lCampos;
    // Pins the number of columns, so adding one to the statement or taking one away means changing
    // the 170 as well.
    TBaseDadosPadrao::BD()->GetFieldsFromSQL(PrintLayOutMiniImprSQL::Pedido(), lCampos);
    EXPECT_EQ(lCampos.Count(), 170);
    // With every costly column computed the statement still reads, with the same columns.
    QList<QString> lTodos;
    for (const auto &c : PrintLayOutMiniImprSQL::CamposOpcionais())
        lTodos << QString::fromLatin1(c.Campo);
    TStringList lCompletos;
    TBaseDadosPadrao::BD()->GetFieldsFromSQL(PrintLayOutMiniImprSQL::PedidoCom(lTodos), lCompletos);
    // Comparing the joined lists checks the names and their order at once: computing a column must
    // not rename or move it.
    EXPECT_EQ(lCompletos.Text(), lCampos.Text());
    TOtr_PrintLayOutMiniImpr l(nullptr, true);
    // The list of available fields must go beyond the order itself and also offer those for cards,
    // invoices, cheques and agreements.
    const QStringList d = l.CamposDisponiveis();
    for (const char *c : {"CREDITO_CLIENTE", "FIDELIDADE_CREDITO", "LOGO_EMPRESA", "PEDIDO_ITEM_NRO_SERIE", "QUANT_POR_CAIXA",
                          "CARTAO_BANDEIRA", "CARTAO_FATURA_PRAZO", "FATURA_MES_VENCIMENTO", "CHEQUE_BANCO_NOME",
                          "CONVENIO_PARC_NRO", "CONVENIO_COBRANCA_TIPO", "TIPO_PAGAMENTO", "CODIGO_VALE_PRESENTE",
                          "VALIDADE_VALE_PRESENTE"})
        EXPECT_TRUE(d.contains(QString::fromLatin1(c))) << c;
}

TEST_F(LayoutMini, ColunasDerivadasDoCabecalho)
{
    // With TOTAL_PRODUTO at 0 there is nothing to take a percentage of, and the discount must
    // still come out as 0,00.
    Executar(QStringLiteral("insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, NRO_PEDIDO, STATUS, TOTAL_PRODUTO) "
                            "values (502, 21, 33, 1, '000502', 0, 0)"));
    Executar(QStringLiteral("update CADASTRO_ENDERECO set CEP = '01310100' where ID = 33"));
    // Makes customer 33, the one on order 502, the default customer, which is what must hide the
    // credit of 50 inserted below.
    Executar(QStringLiteral("update PARAMETROS set FK_CLIENTE = 33"));
    R(0, 1, 1, 6, QStringLiteral("CAD_CEP"), 30);
    R(0, 2, 1, 1, QStringLiteral("TOTAL_PERCENTUAL_DESCONTO"), 10, 3);
    R(0, 3, 1, 6, QStringLiteral("CREDITO_CLIENTE"), 20, 3);
    R(0, 4, 1, 6, QStringLiteral("QUANTIDADE_ITENS"), 20);
    // Gives each item its own field name as label, so the result can be searched as
    // CAD_CEP=01310-100 for the stored 01310100.
    Executar(QStringLiteral("update LAYOUT_ITEM set DESCRICAO = CAMPO || '=' where FK_LAYOUT = 2"));
    Executar(QStringLiteral("insert into CONTA_CREDITO (ID, FK_CADASTRO, ORIGEM, TIPO, VALOR) values (1, 33, 0, 0, 50)"));
    auto l = Layout();
    l->SetPedido(502);
    const QString lPdf = FPastaIni.filePath(QStringLiteral("r.pdf"));
    // The PDF run comes first so that the costly columns of this layout are computed; a text from
    // a fresh object would show them empty, and the credit check would prove nothing.
    l->ImprimirPDF(lPdf);
    l->SetLayOut(2);
    l->SetPedido(502);
    const QString t = l->ImprimirTexto();
    EXPECT_TRUE(t.contains(QStringLiteral("CAD_CEP=01310-100"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("0,00"))) << t.toStdString();
    // The default customer has no credit to show, whatever CONTA_CREDITO holds.
    EXPECT_FALSE(t.contains(QStringLiteral("50,00"))) << t.toStdString();
}

struct CasoErro {
    const char *nome;
    const char *preparo;  // SQL, may be empty
    qint32 layout, pedido;
    const char *mensagem;
};
// A layout of another kind and one that does not exist give the same message, while layout 0
// counts as not set and has its own. The last case has a valid layout and order and fails only on
// the item order 5.
const CasoErro kErros[] = {
    {"layout_de_pedido", "", 1, 501, "O LayOut não é do tipo Mini Impressora !"},
    {"layout_inexistente", "", 77, 501, "O LayOut não é do tipo Mini Impressora !"},
    {"sem_layout", "", 0, 501, "LayOut não encontrado !"},
    {"sem_pedido", "", 2, 0, "ID do Pedido Invalido!"},
    {"pedido_inexistente", "", 2, 999, "O Pedido, com ID :999, não foi encontrado para impressão !"},
    {"ordem_dos_itens_invalida", "update LAYOUT set ORDEM = 5 where ID = 2", 2, 501, "Ordem dos itens não encontrada!"},
};
class ErrosDoRecibo : public LayoutMini, public testing::WithParamInterface<CasoErro> {};
TEST_P(ErrosDoRecibo, MensagemERollback)
{
    LayoutRecibo();
    if (*GetParam().preparo)
        Executar(QString::fromLatin1(GetParam().preparo));
    // Text and print must fail alike. Each round builds a new object, since the failed run clears
    // the layout and order.
    for (bool lTexto : {false, true}) {
        auto l = Layout();
        l->SetLayOut(GetParam().layout);
        l->SetPedido(GetParam().pedido);
        EXPECT_EQ(MensagemDe([&] {
                      if (lTexto)
                          l->ImprimirTexto();
                      else
                          l->Imprimir();
                  }),
                  QString::fromUtf8(GetParam().mensagem));
        EXPECT_EQ(l->LayOut(), 0);
    }
    // Neither failed run may leave a trace: the counter is still 0 and no job was queued.
    EXPECT_EQ(Vias(), 0);
    EXPECT_TRUE(FCups->AguardarTrabalho(QStringLiteral("Bobina"), 300).isEmpty());
}
INSTANTIATE_TEST_SUITE_P(Erros, ErrosDoRecibo, testing::ValuesIn(kErros),
                         [](const auto &i) { return std::string(i.param.nome); });

TEST_F(LayoutMini, ListaComPedidoInexistenteDesfazTudo)
{
    LayoutRecibo();
    auto l = Layout();
    l->SetRecalcular(false);
    // 501 is valid and comes first, so the run is already under way when 999 fails.
    EXPECT_EQ(MensagemDe([&] { l->Imprimir(QList<qint32>{501, 999}); }),
              QStringLiteral("O Pedido, com ID :999, não foi encontrado para impressão !"));
    // The first order's copy counter went with the rolled-back run, and nothing was sent.
    EXPECT_EQ(Vias(), 0);
    EXPECT_TRUE(FCups->AguardarTrabalho(QStringLiteral("Bobina"), 300).isEmpty());
    // A good run afterwards carries no line of the failed one.
    Executar(QStringLiteral("update LAYOUT_ITEM set CAMPO = 'S00 OUTRO' where CAMPO = 'S00 CUPOM'"));
    Layout()->Imprimir();
    const QString t = Trabalho(QStringLiteral("Bobina"));
    EXPECT_TRUE(t.contains(QStringLiteral("S00 OUTRO")));
    EXPECT_FALSE(t.contains(QStringLiteral("S00 CUPOM")));
}

TEST_F(LayoutMini, ListaDePedidosNumDocumento)
{
    LayoutRecibo();
    // The counter of 502 starts at an explicit 0, so one copy of each order makes the sum 2 below.
    Executar(QStringLiteral("insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, NRO_PEDIDO, STATUS, TOTAL_PRODUTO, "
                            "TOTAL_PEDIDO, PEDIDO_NRO_VIAS) values (502, 21, 32, 1, '000502', 0, 10, 10, 0)"));
    auto l = Layout();
    l->SetRecalcular(false);
    l->Imprimir(QList<qint32>{501, 502});
    const QString t = Trabalho(QStringLiteral("Bobina"));
    // indexOf gives -1 for a missing text, so 000502 cannot pass here when absent, and the next
    // check rules out a missing 000501.
    EXPECT_GT(t.indexOf(QStringLiteral("000502")), t.indexOf(QStringLiteral("000501")));
    EXPECT_GE(t.indexOf(QStringLiteral("000501")), 0);
    EXPECT_EQ(Valor(QStringLiteral("select sum(PEDIDO_NRO_VIAS) from PEDIDO where ID in (501, 502)")).AsInteger(), 2);
}

TEST_F(LayoutMini, PelaPortaDaTelaDePedidos)
{
    LayoutRecibo();
    RegistrarFormulariosImpressao();
    // The registration above has to fill the port first; this stops the test if the receipt
    // function is not there to be called.
    ASSERT_TRUE(TPortaImpressaoLayout::TemImprimirPedidoMini());
    TPortaImpressaoLayout::ImprimirPedidoMini(2, 501);
    // The workstation's receipt queue, with no preview in between.
    const QString t = Trabalho(QStringLiteral("Bobina"));
    EXPECT_TRUE(t.contains(QStringLiteral("000501"))) << FCups->Registro().toStdString();
    EXPECT_EQ(Vias(), 1);
}

}  // namespace

namespace {

// Starts from the reference data instead of the printing fixture, so the layout found below is one
// the database brings with it and not one built by a test.
class NovaBaseRecibo : public BaseComReferencia {};

// A new installation prints receipts at once: its receipt layout places the order, the totals and a footer.
TEST_F(NovaBaseRecibo, TemUmLayoutDeReciboQueImprime)
{
    const Variant lLayout = Valor(QStringLiteral("select ID from LAYOUT where TIPO = 2"));
    ASSERT_FALSE(lLayout.IsNull());
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS, FISICA_JURIDICA, CNPJ_CPF) "
                            "values (9031, 'CLIENTE DO RECIBO', 'S', 1, 'F', '12345678909')"));
    Executar(QStringLiteral("insert into PRODUTO (ID, DESCRICAO, TIPO) values (9101, 'NOTEBOOK', 0)"));
    // The order type is looked up by TIPO = 0, since its id comes from the reference data and is
    // not fixed by this test.
    Executar(QStringLiteral("insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, NRO_PEDIDO, STATUS, TOTAL_PRODUTO, "
                            "TOTAL_PEDIDO) values (601, 1, 9031, (select first 1 ID from TIPO_PEDIDO where TIPO = 0), '000601', "
                            "0, 50, 50)"));
    Executar(QStringLiteral("insert into PEDIDO_ITEM (ID, FK_PEDIDO, SEQUENCIA, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO) "
                            "values (1, 601, 1, 9101, 2, 25)"));
    // The receipt is read through the shared TBaseDadosPadrao connection, so that one is opened on
    // this test's database here and closed again after the text has been taken.
    ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
    QString t;
    {
        // The inner block destroys the print object before the connection is closed; only the text
        // outlives it.
        TOtr_PrintLayOutMiniImpr l(nullptr, true);
        l.SetLayOut(lLayout.AsInteger());
        l.SetPedido(601);
        t = l.ImprimirTexto();
    }
    TBaseDadosPadrao::BD()->Desconectar(true);
    // Two units at 25 give the 50,00. The other texts come from the rows inserted above or are
    // fixed wording of the layout and of the totals block.
    for (const char *s : {"EMPRESA", "PEDIDO:", "000601", "NOTEBOOK", "SUBTOTAL :", "50,00", "TOTAL :",
                          "CLIENTE: CLIENTE DO RECIBO", "CPF/CNPJ: 12345678909", "OBRIGADO PELA PREFERENCIA"})
        EXPECT_TRUE(t.contains(QString::fromLatin1(s))) << s << "\n" << t.toStdString();
}

}  // namespace
