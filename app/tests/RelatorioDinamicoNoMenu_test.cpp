/*
 * Follows a stored report from its menu entry through the filter screen and the preview to a PDF
 * on disk. A first run of the program creates the sales table, the layout, the menu row and the
 * filter row. In the second run a callback drives the screens and copies what it sees into local
 * variables. Those and the PDF's text are checked after the program has ended. The sales are
 * chosen so that a period filter that failed to apply would change the totals.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

#include "AbrirPeloMenu.h"
#include "EntrarNoLogin.h"
#include "JanelaPrincipal.h"
#include "Menus.h"
#include "NovaPasta.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "ZelnarPrograma.h"
#include "principal/forms/if_Main.h"
#include "relatorio/forms/TRelVisor.h"
#include "relatorio/forms/ifRel_FiltroDinamico.h"
#include "relatorio/forms/ifRel_VisualizadorDinamicoBackground.h"
#include "reports/TRelDocumento.h"
#include "enums/TExportarRel.h"

// A dynamic report as the operator meets it: stored with its layout and a
// period filter, found under "Relatórios" after the login, run through its
// filter screen in the background, previewed in a tab and saved as a PDF
// that holds the period's totals.

namespace {

// The sales of a period by store, with each store's total and the period's.
const char *kLayout = R"zrl(zelnar-relatorio 1
relatorio nome="Vendas por loja" pipeline="V" {
  parametro nome="DATA_INI" tipo=data
  parametro nome="DATA_FIM" tipo=data
  parametro nome="ATIVO" valor="N"
  pipeline nome="V" sql=<<FIM
SELECT ID, CLIENTE, LOJA, VALOR FROM VENDA_TESTE
WHERE (CAST(:ATIVO AS CHAR(1)) = 'N' OR DATA BETWEEN :DATA_INI AND :DATA_FIM)
ORDER BY LOJA, ID
FIM
  grupo nome="L" quebra="LOJA" {
    banda tipo=cabecalho-grupo altura=7 {
      texto largura=100 altura=6 expressao="'Loja ' + LOJA" negrito=sim
    }
    banda tipo=rodape-grupo altura=7 {
      texto x=100 largura=80 altura=6 expressao="'Total da loja: ' + FORMATAR(',0.00', SOMA(VALOR))" alinhamento=direita
    }
  }
  banda tipo=detalhe altura=6 {
    texto x=5 largura=20 altura=5 campo="ID"
    texto x=30 largura=90 altura=5 campo="CLIENTE"
    texto x=130 largura=50 altura=5 campo="VALOR" formato=",0.00" alinhamento=direita
  }
  banda tipo=sumario altura=8 {
    texto x=30 largura=90 altura=5 expressao="'Total de vendas: ' + CONTAGEM()"
    texto x=130 largura=50 altura=5 expressao="'Total: ' + FORMATAR(',0.00', SOMA(VALOR))" alinhamento=direita
  }
}
)zrl";

void Guardar(TAbsDataBase *b)
{
    b->ExecuteSQL(nullptr, QStringLiteral("create table VENDA_TESTE (ID integer not null primary key, CLIENTE varchar(60), "
                                          "LOJA integer, VALOR numeric(15,2), DATA date)"));
    b->ExecuteSQL(nullptr, QStringLiteral("insert into VENDA_TESTE values (1, 'Ana', 1, 10.50, '2026-03-01')"));
    b->ExecuteSQL(nullptr, QStringLiteral("insert into VENDA_TESTE values (2, 'Bruno O''Neil', 2, 20.00, '2026-03-15')"));
    b->ExecuteSQL(nullptr, QStringLiteral("insert into VENDA_TESTE values (3, 'Carla', 2, 99.00, '2026-04-02')"));
    // The layout goes in as a bound blob, because its text is full of quotes. The commit comes
    // before the SYS_RELATORIO insert, which refers to item 10 outside this transaction.
    TAbsTransaction t(b);
    t.StartTransaction();
    TAbsQuery q(&t);
    q.SQL().SetText(QStringLiteral("insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, LAYOUT, MODELO) "
                                   "values (10, 1, 'Vendas por periodo', :LAYOUT, 17)"));
    q.ParamByName(QStringLiteral("LAYOUT")).SetAsBlob(QByteArray(kLayout));
    q.ExecSQL();
    t.Commit();
    b->ExecuteSQL(nullptr, QStringLiteral("insert into SYS_RELATORIO (ID, FK_RELATORIO_ITEM, DESCRICAO, NAVEGACAO_MENU, "
                                          "PERMICAO_MODULO, PERMICAO_DESCRICAO, PERMICAO_TIPO, PERMICAO_GRUPO, "
                                          "PERMICAO_SUBGRUPO, PERMICAO_SISTEMA, STATUS) values (7, 10, 'VENDAS POR PERÍODO', "
                                          "'Relatórios>Vendas>Vendas por período', 'RelVendasPeriodo', "
                                          "'RELATÓRIO DE VENDAS POR PERÍODO', 1, 4, 4, 4, 0)"));
    // Ties the filter to the layout: DATA_INI, DATA_FIM and ATIVO must be spelt as its parameters
    // are. ATIVO defaults to 'N' there, which makes the WHERE clause accept every date, so the
    // period counts only when the filter changes it. The id 70 returns as the suffix of the
    // filter's widget names.
    b->ExecuteSQL(nullptr, QStringLiteral("insert into SYS_RELATORIO_FILTROS (ID, FK_SYS_RELATORIO, DESCRICAO, TIPO_DADO, "
                                          "TIPO_LOOKUP, FILTRO_MANUAL, FILTRO_MANUAL_PARAMETRO, FILTRO_MANUAL_PARAMETRO_2, "
                                          "FILTRO_MANUAL_ATIVA, OBRIGATORIO, POSICAO) values (70, 7, 'PERÍODO DA VENDA', 2, 0, "
                                          "'S', 'DATA_INI', 'DATA_FIM', 'ATIVO', 'S', 1)"));
}

}  // namespace

TEST(RelatorioDinamicoNoMenu, DoMenuPeloFiltroAoPreviewEAoPdfComOsTotais)
{
    QTemporaryDir lPasta;
    const QString lPrograma = NovaPasta(lPasta);
    {
        RespostasDialogos lLogin({Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"), true)});
        testing::internal::CaptureStdout();
        ASSERT_EQ(ZelnarPrograma::Executar(lPrograma, [] { Guardar(TBaseDadosPadrao::BD()); }), 0);
        testing::internal::GetCapturedStdout();
    }
    // Lies in the temporary folder, so the PDF is removed together with it.
    const QString lPdf = lPasta.filePath(QStringLiteral("vendas-marco.pdf"));
    // Answers the viewer's request for a file name with lPdf, so that saving needs no dialog.
    TfRel_Visualizador::EscolherArquivo() = [&](QWidget *, const QString &, const QString &, const QString &) {
        return lPdf;
    };
    // Filled by the callback and checked after the run. The starting values are ones the checks
    // reject, so a callback cut short by an ASSERT cannot pass.
    QString lRecusa, lCaptionFiltro, lCaptionPreview, lTexto;
    bool lEntradaHabilitada = false, lFiltroNaAba = false, lPreviewNaAba = false, lConcluiu = false;
    int lTopoGerar = 0;
    RespostasDialogos lLogin({Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"))});
    FecharJanelaPrincipal lFechar([&](QWidget *w) {
        auto *lMain = qobject_cast<TfMain *>(w);
        ASSERT_NE(lMain, nullptr);
        lMain->resize(1280, 800);
        QApplication::processEvents();
        // The dynamic entries join the menus once the window has shown.
        const QStringList lCaminho{QStringLiteral("Relatórios"), QStringLiteral("Vendas"), QStringLiteral("Vendas por período")};
        // The result of the wait is not used: the lookup is repeated below, and its null check
        // decides whether the entry came.
        Esperar([&] { return CaminhoNoMenu(lMain->getMainMenu(), lCaminho) != nullptr; });
        TMenuItem *e = CaminhoNoMenu(lMain->getMainMenu(), lCaminho);
        ASSERT_NE(e, nullptr);
        lEntradaHabilitada = e->Enabled();
        e->Action()->trigger();
        QApplication::processEvents();
        TForm *lTela = lMain->TelaAtiva();
        auto *f = dynamic_cast<TfRel_FiltroDinamico *>(lTela);
        ASSERT_NE(f, nullptr);
        lFiltroNaAba = lMain->TelasAbertas().contains(f);
        lCaptionFiltro = f->Caption();
        // "Gerar" in the row below the filter's.
        lTopoGerar = f->Btn_Gerar->y() - f->findChild<QWidget *>(QStringLiteral("Lbl_Descricao70"))->y();
        // These names end in the filter's id, 70, so they change with the row that Guardar
        // inserts.
        auto *lInicio = f->findChild<QLineEdit *>(QStringLiteral("MskEd_DataIni70"));
        auto *lFim = f->findChild<QLineEdit *>(QStringLiteral("MskEd_DataFim70"));
        ASSERT_TRUE(lInicio && lFim);
        // One date only: refused, naming the filter, before anything runs.
        lInicio->setText(QStringLiteral("01/03/2026"));
        // GerarClick is called directly so that its exception reaches this catch; Qt does not
        // support exceptions thrown through signal delivery. Without a refusal lRecusa stays empty
        // and the message check fails.
        try {
            f->GerarClick();
        } catch (const Exception &E) {
            lRecusa = E.Message();
        }
        lFim->setText(QStringLiteral("31/03/2026"));
        lMain->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/tela_ifSysRelatorio_filtro.png"));
        // With both dates filled in no refusal is expected, so this time the button itself is
        // clicked.
        f->Btn_Gerar->click();
        QApplication::processEvents();
        auto *p = dynamic_cast<TfRel_VisualizadorDinamicoBackground *>(lMain->TelaAtiva());
        ASSERT_NE(p, nullptr);
        lPreviewNaAba = lMain->TelasAbertas().contains(p);
        lCaptionPreview = p->Caption();
        // The report is built in the background, so the picture, the export and the page text all
        // come after this wait.
        lConcluiu = Esperar([&] { return p->FCanClose; });
        QApplication::processEvents();
        lMain->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/tela_TfRel_VisualizadorDinamicoBackground.png"));
        // The type has to be chosen before the click, which exports in the format selected at that
        // moment.
        p->Cmb_Tipo->SetItemIndex(int(ExpRel_Pdf));
        p->spbGeraArquivo->click();
        // With no document the text is left empty, and the check for the customer's name fails
        // instead of a null being followed.
        lTexto = p->ppViewer->Documento() ? p->ppViewer->Documento()->TextoDaPagina(0) : QString();
    });
    EXPECT_EQ(ZelnarPrograma::Executar(lPrograma), 0);
    EXPECT_EQ(lLogin.Atendidos(), 1);
    EXPECT_TRUE(lEntradaHabilitada);
    EXPECT_TRUE(lFiltroNaAba);
    // The title is the DESCRICAO of the report item, "Vendas por periodo", and not the upper-case
    // one of the menu row. The preview's title is built on the same text.
    EXPECT_EQ(lCaptionFiltro, QStringLiteral("Vendas por periodo"));
    EXPECT_GE(lTopoGerar, 21);
    // The filter is stored as 'PERÍODO DA VENDA', but the message must show it as 'Periodo da
    // venda', without the accent and with one capital.
    EXPECT_EQ(lRecusa, QStringLiteral("O filtro 'Periodo da venda' é obrigatório."));
    EXPECT_TRUE(lPreviewNaAba);
    EXPECT_EQ(lCaptionPreview, QStringLiteral("Relatório: Vendas por periodo #1"));
    EXPECT_TRUE(lConcluiu);
    EXPECT_TRUE(lTexto.contains(QStringLiteral("Bruno O'Neil"))) << lTexto.toStdString();
    ASSERT_TRUE(QFile::exists(lPdf));
    QProcess lPdfToText;
    // The spacing is left as pdftotext lays it out. Each text sought below comes from a single
    // expression of the layout, so it does not depend on the gaps between columns.
    lPdfToText.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), lPdf, QStringLiteral("-")});
    ASSERT_TRUE(lPdfToText.waitForFinished(30000));
    const QString lPdfTexto = QString::fromUtf8(lPdfToText.readAllStandardOutput());
    EXPECT_TRUE(lPdfTexto.contains(QStringLiteral("Total de vendas: 2"))) << lPdfTexto.toStdString();
    // 10.50 + 20.00, written with a decimal comma. Together with the count of 2 it shows that the
    // summary band covers the filtered rows only.
    EXPECT_TRUE(lPdfTexto.contains(QStringLiteral("Total: 30,50"))) << lPdfTexto.toStdString();
    EXPECT_TRUE(lPdfTexto.contains(QStringLiteral("Total da loja: 10,50")));
    EXPECT_TRUE(lPdfTexto.contains(QStringLiteral("Total da loja: 20,00")));
    // Her sale is dated 2 April, outside the period, so her name must not appear in the detail
    // rows either.
    EXPECT_FALSE(lPdfTexto.contains(QStringLiteral("Carla")));
}
