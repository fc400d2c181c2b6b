/*
 * Produces the documentation pictures by running the program twice on one folder. The first run
 * sets the administrator's password and stores the sample shop; the second logs in, opens the
 * screens in turn and saves each through TFotos, which reduces the colours and records the name.
 * Dialogs are answered from queued actions that also take pictures, so the billing screen is
 * captured while the main lambda is waiting on it. The closing checks compare the recorded names
 * in order and the size of each file.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include "AbrirPeloMenu.h"
#include "EntrarNoLogin.h"
#include "FixtureImpostos.h"
#include "JanelaPrincipal.h"
#include "Menus.h"
#include "NFeAssinadaTeste.h"
#include "NovaPasta.h"
#include "PaginaPdf.h"
#include "PeloTeclado.h"
#include "RespostasDialogos.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "TOtr_NotaFiscalNFEXML.h"
#include "TextoDialogo.h"
#include "ZelnarPrograma.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "danfe/TDMRel_NotaFiscalEletronicaDanfeXML.h"
#include "financeiro/TOtr_NotaFiscalToContaReceber.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/forms/TfMov_NotaFiscal.h"
#include "pedido/forms/TfMov_VendaPedido.h"
#include "principal/forms/if_Main.h"
#include "relatorio/forms/ifRel_FiltroDinamico.h"
#include "relatorio/forms/ifRel_VisualizadorDinamicoBackground.h"
#include "testkit/tela/RoteiroTela.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"
#include "ui/layout/menu/uT_ConstruirMenuDinamico.h"

// The pictures of the documentation (docs/img): zelnar started on a new database, the sample
// rows of a small shop put in, and its main screens shown as an operator reaches them. With
// ZELNAR_SCREENSHOTS_DIR set (scripts/screenshots.sh names docs/img) the pictures go there;
// otherwise into a temporary folder, so the test command keeps the road working and the
// pictures small without touching the checkout.

namespace {

// The limit is 153600 bytes for each picture, compared with the size on disk at the end of the
// test.
constexpr qint64 kTamanhoMaximo = 150 * 1024;

// Pages of a screen, not photographs: their most frequent colours, each pixel taking the
// nearest, keep the edges sharp and the PNG small.
QImage Paleta(const QImage &pImagem)
{
    // RGB32 guarantees one 32-bit QRgb per pixel, which the cast of the scan lines below relies on
    // whatever format the grab came in.
    const QImage lRgb = pImagem.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> lContagem;
    for (int y = 0; y < lRgb.height(); ++y) {
        const auto *lLinha = reinterpret_cast<const QRgb *>(lRgb.constScanLine(y));
        for (int x = 0; x < lRgb.width(); ++x)
            ++lContagem[lLinha[x]];
    }
    QList<QPair<int, QRgb>> lCores;
    for (auto i = lContagem.cbegin(); i != lContagem.cend(); ++i)
        lCores.append({i.value(), i.key()});
    // Pairs are sorted by count, largest first. Colours with equal counts come in no fixed order,
    // so at the cut-off the palette may differ between runs.
    std::sort(lCores.begin(), lCores.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QList<QRgb> lTabela;
    // At most 64 colours are kept, well under the 256 an Indexed8 image can hold. An image with
    // fewer colours keeps them all and loses nothing.
    for (int i = 0; i < lCores.size() && i < 64; ++i)
        lTabela << lCores.at(i).second;
    // ThresholdDither maps each pixel to its closest palette colour without spreading the error to
    // its neighbours. Diffusion would speckle flat areas and make the PNG larger.
    return lRgb.convertToFormat(QImage::Format_Indexed8, lTabela, Qt::ThresholdDither);
}

// Feitas keeps the names in the order the pictures were taken, and the test compares that order,
// so adding or moving a picture means changing the expected list too.
struct TFotos {
    QDir Pasta;
    QStringList Feitas;
    void Salvar(QWidget *w, const char *pNome)
    {
        // Pending layout and paint events are handled before the grab; otherwise the picture could
        // show the screen as it was before the last key or click.
        QApplication::processEvents();
        SalvarImagem(w->grab().toImage(), pNome);
    }
    void SalvarImagem(const QImage &pImagem, const char *pNome)
    {
        const QString lArquivo = Pasta.absoluteFilePath(QLatin1String(pNome) + QStringLiteral(".png"));
        // For PNG, quality 0 asks Qt for the strongest compression; the image loses nothing by it,
        // since the format is lossless.
        Paleta(pImagem).save(lArquivo, "PNG", 0);
        Feitas << QLatin1String(pNome);
    }
};

// A shop: the tax test's companies, customers and products under friendlier names, with an
// address, a retail price table, barcodes, a 30/60/90 payment term paid by PIX, three earlier
// orders for the sales report, and the report itself in the menu.
const char *const kAmostra[] = {
    "update CADASTRO set RAZAO_SOCIAL = 'COMERCIAL EXEMPLO LTDA', FANTASIA = 'EXEMPLO', "
    "CNPJ_CPF = '11.444.777/0001-61' where ID = 21",
    "update CADASTRO set RAZAO_SOCIAL = 'MERCADO BOA VISTA LTDA', FANTASIA = 'BOA VISTA', "
    "CNPJ_CPF = '11.222.333/0001-81' where ID = 31",
    "update CADASTRO set RAZAO_SOCIAL = 'DISTRIBUIDORA RIO CLARO LTDA', FANTASIA = 'RIO CLARO' where ID = 32",
    "update CADASTRO set RAZAO_SOCIAL = 'MARIA APARECIDA SOUZA', FANTASIA = 'MARIA' where ID = 33",
    "update CADASTRO_ENDERECO set LOGRADOURO = 'RUA DAS FLORES', NUMERO = 120, BAIRRO = 'CENTRO', "
    "CEP = '01001000', CIDADE = 'SAO PAULO', FONE = '1133334444' where FK_CADASTRO in (21, 31)",
    "update PRODUTO set DESCRICAO = 'NOTEBOOK 14 POLEGADAS 8GB' where ID = 101",
    "update PRODUTO set DESCRICAO = 'NOTEBOOK 15 POLEGADAS 16GB' where ID = 102",
    "insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (1, 'UN', 'UNIDADE')",
    "update PRODUTO set FK_PRODUTO_UNIDADE = 1 where ID in (101, 102)",
    "update TIPO_PEDIDO set GERA_ESTOQUE = 'S', ESTOQUE_ENTRADA_SAIDA = 'S', STATUS_TP_PEDIDO = 0, "
    "NOTA_FISCAL_IMPRIME = 'S', FISCAL_CALCULO = 0 where ID = 1",
    "insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (1, 'VAREJO', 0)",
    "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (1, 101, 1, 3500)",
    "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (2, 102, 1, 4800)",
    "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA) values (1, 101, '7891234567895')",
    "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA) values (2, 102, '7891234567901')",
    "update PARAMETROS set FK_PDV_TIPO_PEDIDO = 1, FK_TABELA_PRECO = 1, PDV_DIGITA_QUANTIDADE = 'S', "
    "PDV_DIGITA_VALOR = 'S', DOC_FISCAL_NFE_MODELO55 = 'S'",
    "update or insert into PARAMETROS_IMPRESSO (FK_EMPRESA, NOTA_FISCAL_SERIE, NFCE_SERIE) "
    "values (21, '1', '2') matching (FK_EMPRESA)",
    "insert into FATURA_PRAZO (ID, DESCRICAO, TIPO, TIPO_CONTA, STATUS, QTD_PARCELA) values (1, '30/60/90', 0, 2, 0, 3)",
    "insert into FATURA_PRAZO_DIA (ID, FK_FATURA_PRAZO, DIA) values (1, 1, 30)",
    "insert into FATURA_PRAZO_DIA (ID, FK_FATURA_PRAZO, DIA) values (2, 1, 60)",
    "insert into FATURA_PRAZO_DIA (ID, FK_FATURA_PRAZO, DIA) values (3, 1, 90)",
    "insert into CONTA_CORRENTE (ID, DESCRICAO, TIPO_CONTA, STATUS, FK_EMPRESA) values (1, 'BANCO PIX', 0, 0, 21)",
    "insert into SYS_CONFIG_PIX (ID, FK_CONTA_CORRENTE, UTILIZA_PIX_COBRANCA, STATUS) values (1, 1, 'S', 0)",
    "update CADASTRO set TIPO_COBRANCA = 5, FK_FATURA_PRAZO = 1 where ID = 31",
    "insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_TIPO_PEDIDO, FK_CADASTRO, STATUS, DATA_EMISSAO, TOTAL_PRODUTO, "
    "TOTAL_PEDIDO, TOTAL_DESCONTO, TOTAL_ACRESCIMO, TOTAL_FRETE, TOTAL_SEGURO, FRETE_POR_CONTA, FINALIDADE_NFE) "
    "values (901, '901', 21, 1, 31, 2, current_timestamp - 3, 7000, 7000, 0, 0, 0, 0, 1, 0)",
    "insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_TIPO_PEDIDO, FK_CADASTRO, STATUS, DATA_EMISSAO, TOTAL_PRODUTO, "
    "TOTAL_PEDIDO, TOTAL_DESCONTO, TOTAL_ACRESCIMO, TOTAL_FRETE, TOTAL_SEGURO, FRETE_POR_CONTA, FINALIDADE_NFE) "
    "values (902, '902', 21, 1, 32, 2, current_timestamp - 2, 9600, 9600, 0, 0, 0, 0, 1, 0)",
    "insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_TIPO_PEDIDO, FK_CADASTRO, STATUS, DATA_EMISSAO, TOTAL_PRODUTO, "
    "TOTAL_PEDIDO, TOTAL_DESCONTO, TOTAL_ACRESCIMO, TOTAL_FRETE, TOTAL_SEGURO, FRETE_POR_CONTA, FINALIDADE_NFE) "
    "values (903, '903', 21, 1, 33, 2, current_timestamp - 1, 3500, 3500, 0, 0, 0, 0, 1, 0)",
    "insert into SYS_RELATORIO (ID, FK_RELATORIO_ITEM, DESCRICAO, NAVEGACAO_MENU, PERMICAO_MODULO, PERMICAO_DESCRICAO, "
    "PERMICAO_TIPO, PERMICAO_GRUPO, PERMICAO_SUBGRUPO, PERMICAO_SISTEMA, STATUS) values (7, 10, 'VENDAS POR CLIENTE', "
    "'Relatórios>Vendas>Vendas por cliente', 'RelVendasCliente', 'RELATÓRIO DE VENDAS POR CLIENTE', 1, 4, 4, 4, 0)",
    "insert into SYS_RELATORIO_FILTROS (ID, FK_SYS_RELATORIO, DESCRICAO, TIPO_DADO, TIPO_LOOKUP, FILTRO_MANUAL, "
    "FILTRO_MANUAL_PARAMETRO, FILTRO_MANUAL_PARAMETRO_2, FILTRO_MANUAL_ATIVA, OBRIGATORIO, POSICAO) "
    "values (70, 7, 'PERÍODO DA VENDA', 2, 0, 'S', 'DATA_INI', 'DATA_FIM', 'ATIVO', 'N', 1)",
    "insert into NOTA_FISCAL (ID, FK_EMPRESA, NRO_NOTA) values (77, 21, 4242)",
};

// The orders of a period by customer, with each customer's total and the period's.
const char *const kRelatorio = R"zrl(zelnar-relatorio 1
relatorio nome="Vendas por cliente" pipeline="V" {
  parametro nome="DATA_INI" tipo=data
  parametro nome="DATA_FIM" tipo=data
  parametro nome="ATIVO" valor="N"
  pipeline nome="V" sql=<<FIM
SELECT P.NRO_PEDIDO, C.RAZAO_SOCIAL, P.DATA_EMISSAO, P.TOTAL_PEDIDO FROM PEDIDO P
JOIN CADASTRO C ON C.ID = P.FK_CADASTRO
WHERE (CAST(:ATIVO AS CHAR(1)) = 'N' OR CAST(P.DATA_EMISSAO AS DATE) BETWEEN :DATA_INI AND :DATA_FIM)
ORDER BY C.RAZAO_SOCIAL, P.NRO_PEDIDO
FIM
  banda tipo=titulo altura=14 {
    texto largura=180 altura=8 texto="Vendas por cliente" negrito=sim tamanho=14
  }
  grupo nome="C" quebra="RAZAO_SOCIAL" {
    banda tipo=cabecalho-grupo altura=8 {
      texto largura=180 altura=6 campo="RAZAO_SOCIAL" negrito=sim
    }
    banda tipo=rodape-grupo altura=8 {
      texto x=100 largura=80 altura=6 expressao="'Total do cliente: ' + FORMATAR(',0.00', SOMA(TOTAL_PEDIDO))" alinhamento=direita
    }
  }
  banda tipo=detalhe altura=6 {
    texto x=5 largura=25 altura=5 campo="NRO_PEDIDO"
    texto x=35 largura=40 altura=5 campo="DATA_EMISSAO" formato="dd/mm/yyyy"
    texto x=130 largura=50 altura=5 campo="TOTAL_PEDIDO" formato=",0.00" alinhamento=direita
  }
  banda tipo=sumario altura=10 {
    texto x=5 largura=90 altura=6 expressao="'Pedidos: ' + CONTAGEM()"
    texto x=100 largura=80 altura=6 expressao="'Total: ' + FORMATAR(',0.00', SOMA(TOTAL_PEDIDO))" alinhamento=direita negrito=sim
  }
}
)zrl";

// The order of the steps matters: the fixture comes first because many sample statements update
// its rows, and the report folder and item come before the SYS_RELATORIO row that refers to item
// 10. The XML is stored last, for the invoice row 77 that the sample inserts.
void GuardarAmostra(TAbsDataBase *b)
{
    CarregarFixtureImpostos(b);
    b->ExecuteSQL(nullptr, QStringLiteral("insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (1, 'Vendas', 0)"));
    TAbsTransaction t(b);
    t.StartTransaction();
    TAbsQuery q(&t);
    // The report layout goes in as a blob parameter, which a plain ExecuteSQL text could not carry
    // without quoting it. It has its own transaction, committed before the loop below adds the
    // menu row that uses this item.
    q.SQL().SetText(QStringLiteral("insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, LAYOUT, MODELO) "
                                   "values (10, 1, 'Vendas por cliente', :LAYOUT, 17)"));
    q.ParamByName(QStringLiteral("LAYOUT")).SetAsBlob(QByteArray(kRelatorio));
    q.ExecSQL();
    t.Commit();
    for (const char *c : kAmostra)
        b->ExecuteSQL(nullptr, QString::fromUtf8(c));
    // An authorised NF-e in the XML store, for the DANFE.
    const QByteArray lXml = NFeAssinadaTeste::Amostra(4);
    std::unique_ptr<TOtr_NotaFiscalNFEXML> x(TBase::Create<TOtr_NotaFiscalNFEXML>(nullptr));
    // 77 ties three places together: the NOTA_FISCAL row of the sample, this stored XML and the
    // number given to the DANFE at the end. The access key is taken from the same XML, so the two
    // cannot disagree.
    x->NotaFiscalId = 77;
    x->XMLText = QString::fromUtf8(lXml);
    x->ChaveDeAcesso = NFeAssinadaTeste::Chave(lXml);
    x->Protocolo = QStringLiteral("135240000012345");
    x->FileToDB();
}

// Builds the four steps that key one order item: Ctrl+N to begin, the barcode, the quantity and
// Ctrl+G to finish. No step names a control, so they rely on the focus moving from field to field,
// and the texts must stay valid until the steps are played.
std::vector<Passo> Item(const char *pBarras, const char *pQuantidade)
{
    return {{.tecla = Qt::Key_N, .modificadores = Qt::ControlModifier},
            {.texto = pBarras, .tecla = Qt::Key_Tab},
            {.texto = pQuantidade, .tecla = Qt::Key_Tab},
            {.tecla = Qt::Key_G, .modificadores = Qt::ControlModifier}};
}

}  // namespace

TEST(TelasDaDocumentacao, LoginJanelaCadastrosPedidoNotaFaturaRelatorioEDanfe)
{
    QTemporaryDir lPasta;
    const QString lPrograma = NovaPasta(lPasta);
    const QString lDestino = qEnvironmentVariable("ZELNAR_SCREENSHOTS_DIR");
    // Without the environment variable the pictures go to a folder inside lPasta and disappear
    // with it. mkpath(".") creates the destination itself when it is not there yet.
    TFotos f{QDir(lDestino.isEmpty() ? lPasta.filePath(QStringLiteral("img")) : lDestino)};
    ASSERT_TRUE(f.Pasta.mkpath(QStringLiteral(".")));

    // The first start: the login as it opens, the administrator's first password, the sample.
    {
        // One action handles the whole first login, since both stages happen in the same window.
        // Events are processed after the first click so the new-password fields are ready before
        // they are filled. The enclosing block ends this responder before the second run installs
        // its own.
        RespostasDialogos lLogin({[&](QWidget *w) {
            w->findChild<QLineEdit *>(QStringLiteral("Ed_Nome"))->setText(QStringLiteral("ADMIN"));
            f.Salvar(w, "login");
            w->findChild<QPushButton *>(QStringLiteral("Btn_Confirmar"))->click();
            QApplication::processEvents();
            w->findChild<QLineEdit *>(QStringLiteral("Ed_SenhaNova"))->setText(QStringLiteral("SENHA1"));
            w->findChild<QLineEdit *>(QStringLiteral("Ed_confirmacao"))->setText(QStringLiteral("SENHA1"));
            f.Salvar(w, "login-first-password");
            w->findChild<QPushButton *>(QStringLiteral("Btn_ConfirmaNovaSenha"))->click();
        }});
        QString lErro;
        testing::internal::CaptureStdout();
        ASSERT_EQ(ZelnarPrograma::Executar(lPrograma,
                                           [&] {
                                               try {
                                                   // An exception is turned into text here and checked
                                                   // after the run, so a failing sample statement is
                                                   // reported with its message rather than escaping
                                                   // through the program's start.
                                                   GuardarAmostra(TBaseDadosPadrao::BD());
                                               } catch (const std::exception &E) {
                                                   lErro = QString::fromUtf8(E.what());
                                               }
                                           }),
                  0);
        testing::internal::GetCapturedStdout();
        ASSERT_TRUE(lErro.isEmpty()) << lErro.toStdString();
    }

    // The second start: every screen as the operator reaches it. The settling question is
    // answered yes, the billing screen pictured and left with Esc, anything else closed with Esc.
    QStringList lDialogos;
    QString lErros;
    // The first dialog of the second run is the login, so its answer must head the list. The 12
    // that follow are identical and decide by window title or text, so they do not depend on the
    // order in which dialogs appear.
    QList<RespostasDialogos::TAcao> lAcoes{Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"))};
    for (int i = 0; i < 12; ++i)
        lAcoes << [&](QWidget *w) {
            // The billing screen is recognised by its exact title. It is pictured while open and
            // then left with Escape, and it returns early so that its text does not enter
            // lDialogos.
            if (w->windowTitle() == QStringLiteral("Pagamento Parcelado - Fatura")) {
                f.Salvar(w, "receivables");
                QApplication::setActiveWindow(w);
                Tecla(w, Qt::Key_Escape);
                QApplication::processEvents();
                return;
            }
            lDialogos << TextoDialogo(w);
            Tecla(w, lDialogos.last().contains(QStringLiteral("baixar este Pedido")) ? Qt::Key_Return : Qt::Key_Escape);
        };
    RespostasDialogos lRespostas(lAcoes);
    // The bars stay as on a monitor of 1080 lines or more, where they do not fold away.
    T_MenuDinamicoGenerico::SetLeitorMenuDinamico([] { return 2; });
    int lNota = 0;
    FecharJanelaPrincipal lFechar([&](QWidget *w) {
        auto *lMain = qobject_cast<TfMain *>(w);
        ASSERT_NE(lMain, nullptr);
        // Errors raised while the window runs are collected, separated by a bar, and the test
        // expects none of them. The handler refers to a local of the test, so it is cleared at the
        // end of the lambda.
        Application().OnException = [&](const std::exception &E) { lErros += QString::fromUtf8(E.what()) + QLatin1Char('|'); };
        lMain->resize(1280, 800);
        // The operator works in the sample's company, whose sales take the retail table.
        DadosGerais->SetEmpresaID(21);
        // Company, price table and invoice model are set before the first screen opens, so the
        // order screen finds them on opening. Table 1 is the one holding the two sample prices.
        GSysCfg()->Geral()->CfgDefault()->EmpresaId = 21;
        GSysCfg()->Geral()->Venda()->TabelaPrecoId = 1;
        GSysCfg()->Geral()->Fiscal()->NotaFiscalModelo55 = true;
        const QStringList lCaminho{QStringLiteral("Relatórios"), QStringLiteral("Vendas"), QStringLiteral("Vendas por cliente")};
        // The path is the one written in NAVEGACAO_MENU of the sample. The row comes from the
        // database and may join the menu after the window shows, so the first picture waits for
        // it.
        Esperar([&] { return CaminhoNoMenu(lMain->getMainMenu(), lCaminho) != nullptr; });
        f.Salvar(lMain, "main-window");

        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadCliente"}));
        auto *c = dynamic_cast<TfCad_CadastroPadrao *>(lMain->TelaAtiva());
        ASSERT_NE(c, nullptr);
        // Both registration screens are reached through their common base class, so the record is
        // loaded by ID: 31 is the customer with the payment term, 101 the first notebook.
        c->getRegistro(31, Variant());
        f.Salvar(lMain, "customer");

        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadProduto"}));
        auto *p = dynamic_cast<TfCad_CadastroPadrao *>(lMain->TelaAtiva());
        ASSERT_NE(p, nullptr);
        p->getRegistro(101, Variant());
        f.Salvar(lMain, "product");

        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_VendaPedido"}));
        auto *o = dynamic_cast<TfMov_VendaPedido *>(lMain->TelaAtiva());
        ASSERT_NE(o, nullptr);
        std::vector<Passo> lPassos{{.tecla = Qt::Key_F2}, {.texto = "31", .tecla = Qt::Key_Tab}};
        // Two opening steps plus four for each item make ten. At the sample prices the products
        // come to 2 x 3500 + 1 x 4800 = 11800.
        for (const auto &i : {Item("7891234567895", "2"), Item("7891234567901", "1")})
            lPassos.insert(lPassos.end(), i.begin(), i.end());
        TocarPassos(o, lPassos);
        f.Salvar(lMain, "order");
        // The order is pictured before these keys, while it is still being entered. Settling
        // raises the question that the queued answers accept with Return; billing then has to
        // leave the invoice screen active, which the cast below checks.
        TocarPassos(o, {{.tecla = Qt::Key_F10},
                        {.foco = "MnBtn_Baixar", .tecla = Qt::Key_Space},
                        {.foco = "Btn_Faturar", .tecla = Qt::Key_Space}});
        QApplication::processEvents();
        auto *n = dynamic_cast<TfMov_NotaFiscal *>(lMain->TelaAtiva());
        ASSERT_NE(n, nullptr);
        f.Salvar(lMain, "invoice");
        lNota = n->Entidade()->Campo(QStringLiteral("ID"))->AsInteger();

        // The invoice's receivable on the billing screen, which the answers above picture.
        std::unique_ptr<TMov_NotaFiscal> lMov(TBase::Create<TMov_NotaFiscal>(nullptr, TBaseDadosPadrao::BD()));
        // The invoice is loaded afresh from the database by the ID just read, separately from the
        // open screen. lMov is declared before lReceber, which receives its raw pointer, so it is
        // destroyed after it.
        lMov->LoadFromDB({Variant(lNota)});
        TOtr_NotaFiscalToContaReceber lReceber(nullptr, lMov.get());
        // The billing dialog is expected to open during this call, and the queued action takes the
        // "receivables" picture. Customer 31 has the three-instalment term of 30, 60 and 90 days.
        lReceber.Executar();

        // The sales report from its menu row, through its filter screen, in the viewer.
        CaminhoNoMenu(lMain->getMainMenu(), lCaminho)->Action()->trigger();
        QApplication::processEvents();
        auto *r = dynamic_cast<TfRel_FiltroDinamico *>(lMain->TelaAtiva());
        ASSERT_NE(r, nullptr);
        // No period is filled in. The query skips its date condition while ATIVO is 'N', the
        // default in the layout, so the orders are listed whatever their date.
        r->Btn_Gerar->click();
        QApplication::processEvents();
        auto *v = dynamic_cast<TfRel_VisualizadorDinamicoBackground *>(lMain->TelaAtiva());
        ASSERT_NE(v, nullptr);
        // The viewer builds its pages after it opens, so the picture waits for the flag that says
        // it is ready.
        Esperar([&] { return v->FCanClose; });
        f.Salvar(lMain, "report-viewer");

        // A DANFE page of the stored NF-e, as its PDF prints.
        TDMRel_NotaFiscalEletronicaDanfeXML d;
        d.SetNotaFiscalID(77);
        const QString lPdf = d.GerarPDF();
        // The page is rendered from the PDF into the temporary folder, then goes through the same
        // colour reduction as the screens. The PDF is removed afterwards, once the image has been
        // loaded.
        f.SalvarImagem(QImage(PrimeiraPaginaPng(lPdf, lPasta.filePath(QStringLiteral("danfe")), 100)), "danfe");
        QFile::remove(lPdf);
        Application().OnException = {};
    });
    testing::internal::CaptureStdout();
    // The responder, the menu reader and the window action are all in place before this call,
    // which runs the whole second session and returns once the main window has closed.
    EXPECT_EQ(ZelnarPrograma::Executar(lPrograma), 0);
    testing::internal::GetCapturedStdout();
    T_MenuDinamicoGenerico::SetLeitorMenuDinamico({});
    EXPECT_EQ(lErros, QString()) << lErros.toStdString();
    EXPECT_GT(lNota, 0);
    // The exact order matters: "receivables" between "invoice" and "report-viewer" shows that the
    // billing screen opened when it was asked for. The dialog texts are printed on failure, as an
    // unexpected question is a likely cause.
    EXPECT_EQ(f.Feitas, (QStringList{"login", "login-first-password", "main-window", "customer", "product", "order",
                                     "invoice", "receivables", "report-viewer", "danfe"}))
        << f.Feitas.join(QLatin1Char(' ')).toStdString() << " | " << lDialogos.join(QLatin1Char('|')).toStdString();
    for (const QString &n : f.Feitas) {
        const QFileInfo lFoto(f.Pasta.absoluteFilePath(n + QStringLiteral(".png")));
        // A file that does not exist has size 0, so the lower bound catches a picture that was not
        // written as well as one that is nearly blank.
        EXPECT_GT(lFoto.size(), 1000) << n.toStdString();
        EXPECT_LT(lFoto.size(), kTamanhoMaximo) << n.toStdString();
    }
}
