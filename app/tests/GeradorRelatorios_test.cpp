/*
 * Starts the program twice on one folder: the first run seeds sales, a report folder and a
 * catalogue entry, the second designs, links and runs the report. Static hooks replace the file
 * chooser, the name prompt and the designer's display, so Desenhar does its work when the
 * catalogue entry asks for a layout. The new layout's id is read from the entry, found in the
 * explorer, and then the same entry is run from the menu with a period. The PDF's text at the end
 * shows whether query, filter and total worked together.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include "AbrirPeloMenu.h"
#include "EntrarNoLogin.h"
#include "JanelaPrincipal.h"
#include "Menus.h"
#include "NovaPasta.h"
#include "TBaseDadosPadrao.h"
#include "ZelnarPrograma.h"
#include "principal/forms/if_Main.h"
#include "relatorio/forms/ifRel_DesignerDinamico.h"
#include "relatorio/forms/ifRel_FiltroDinamico.h"
#include "relatorio/forms/ifRel_VisualizadorDinamico.h"
#include "relatorio/forms/ifRel_VisualizadorDinamicoBackground.h"
#include "relatorio/uTRel_VisualizadorDinamico.h"
#include "reports/TRelItem.h"
#include "enums/TExportarRel.h"
#include "enums/TRelatorioDinamicoModelo.h"

// A report made inside the program: the explorer opened from "Relatórios",
// a layout designed for a catalogue entry with a data view over a period,
// stored and linked to the entry, then found in the menu and run to a PDF.

namespace {

// Sales, a folder, and a catalogue entry with a period filter but no layout yet.
void Guardar(TAbsDataBase *b)
{
    // Two sales fall in March, 10.50 and 20.00, and one in April, 99.00, so a filter on March must
    // total 30.50. The filter row names DATA_INI, DATA_FIM and ATIVO, which have to match the
    // placeholders in the designed query.
    for (const char *s : {
             "create table VENDA_TESTE (ID integer not null primary key, CLIENTE varchar(60), VALOR numeric(15,2), "
             "DATA date)",
             "insert into VENDA_TESTE values (1, 'Ana', 10.50, '2026-03-01')",
             "insert into VENDA_TESTE values (2, 'Bruno', 20.00, '2026-03-15')",
             "insert into VENDA_TESTE values (3, 'Carla', 99.00, '2026-04-02')",
             "insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (1, 'Vendas', 0)",
             "insert into SYS_RELATORIO (ID, DESCRICAO, NAVEGACAO_MENU, PERMICAO_MODULO, PERMICAO_DESCRICAO, "
             "PERMICAO_TIPO, PERMICAO_GRUPO, PERMICAO_SUBGRUPO, PERMICAO_SISTEMA, STATUS) values (7, 'VENDAS DO MES', "
             "'Relatórios>Vendas>Vendas do mês', 'RelVendasMes', 'RELATÓRIO DE VENDAS DO MÊS', 1, 4, 4, 4, 0)",
             "insert into SYS_RELATORIO_FILTROS (ID, FK_SYS_RELATORIO, DESCRICAO, TIPO_DADO, TIPO_LOOKUP, FILTRO_MANUAL, "
             "FILTRO_MANUAL_PARAMETRO, FILTRO_MANUAL_PARAMETRO_2, FILTRO_MANUAL_ATIVA, OBRIGATORIO, POSICAO) values "
             "(70, 7, 'PERÍODO DA VENDA', 2, 0, 'S', 'DATA_INI', 'DATA_FIM', 'ATIVO', 'S', 1)",
         })
        b->ExecuteSQL(nullptr, QString::fromUtf8(s));
}

// The operator's design: a text of the customer in the detail, the period's
// data view and its parameters, a total in the summary; then F10.
void Desenhar(TfRel_DesignerDinamico *d)
{
    d->show();
    // Chosen before Ctrl+T, so that the new text lands in the detail band and is repeated for each
    // sale.
    d->SetBandaAtual(d->Relatorio().Banda(TRelTipoBanda::Detalhe));
    d->Tecla(Qt::Key_T, Qt::ControlModifier);
    auto *lCampo = d->findChild<QLineEdit *>(QStringLiteral("Ed_Campo"));
    lCampo->setText(QStringLiteral("CLIENTE"));
    // Setting the text from code doesn't raise editingFinished in Qt, so it is emitted by hand for
    // the designer to take the value over. The same holds for the expression and the width further
    // down.
    emit lCampo->editingFinished();
    d->findChild<QPushButton *>(QStringLiteral("Btn_NovoPipeline"))->click();
    // ATIVO switches the period: with N the first condition holds and every sale passes, with
    // another value the dates decide.
    d->findChild<QPlainTextEdit *>(QStringLiteral("Mmo_SQL"))
        ->setPlainText(QStringLiteral("SELECT CLIENTE, VALOR FROM VENDA_TESTE WHERE (CAST(:ATIVO AS CHAR(1)) = 'N' OR "
                                      "DATA BETWEEN :DATA_INI AND :DATA_FIM) ORDER BY ID"));
    // Ties the detail band to the data view just created, under the name Dados1.
    d->findChild<QComboBox *>(QStringLiteral("Cmb_PipelineDetalhe"))->setCurrentText(QStringLiteral("Dados1"));
    auto *p = d->findChild<QTableWidget *>(QStringLiteral("Grd_Parametros"));
    // Name, type and starting value go into columns 0, 1 and 2. The stored N would let the April
    // sale through, so the total expected at the end also shows that the filter screen passes its
    // own value for ATIVO.
    for (auto [n, t, v] : {std::tuple{"DATA_INI", "data", ""}, std::tuple{"DATA_FIM", "data", ""},
                           std::tuple{"ATIVO", "texto", "N"}}) {
        d->findChild<QPushButton *>(QStringLiteral("Btn_AdicionarParametros"))->click();
        // The button adds a row at the end, so the last row is the new one. The table takes
        // ownership of the items.
        p->setItem(p->rowCount() - 1, 0, new QTableWidgetItem(QLatin1String(n)));
        p->setItem(p->rowCount() - 1, 1, new QTableWidgetItem(QLatin1String(t)));
        p->setItem(p->rowCount() - 1, 2, new QTableWidgetItem(QLatin1String(v)));
    }
    d->AdicionarBanda(TRelTipoBanda::Sumario);
    // Added straight after the summary band, with no other band chosen in between, so the total
    // belongs there.
    d->AdicionarItem(QStringLiteral("texto"));
    auto *lExpressao = d->findChild<QLineEdit *>(QStringLiteral("Ed_Expressao"));
    // The sum 30.5 in the format ',0.00' comes out as "Total: 30,50", the text looked for in the
    // PDF.
    lExpressao->setText(QStringLiteral("'Total: ' + FORMATAR(',0.00', SOMA(VALOR))"));
    emit lExpressao->editingFinished();
    auto *lLargura = d->findChild<QDoubleSpinBox *>(QStringLiteral("Ed_Largura"));
    lLargura->setValue(80);
    emit lLargura->editingFinished();
    d->Tecla(Qt::Key_F10, Qt::NoModifier);
}

}  // namespace

TEST(GeradorRelatorios, DesenhaLigaAoCatalogoEExecutaPeloMenuAteOPdf)
{
    QTemporaryDir lPasta;
    const QString lPrograma = NovaPasta(lPasta);
    {
        // The answers of the first login live in this block alone; they are gone before the second
        // run sets up its own.
        RespostasDialogos lLogin({Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"), true)});
        testing::internal::CaptureStdout();
        // This run serves to create the database and seed it, so that the new catalogue entry is
        // already there when the next one starts.
        ASSERT_EQ(ZelnarPrograma::Executar(lPrograma, [] { Guardar(TBaseDadosPadrao::BD()); }), 0);
        testing::internal::GetCapturedStdout();
    }
    const QString lPdf = lPasta.filePath(QStringLiteral("vendas-do-mes.pdf"));
    // Answers the export's file question with a path in the test's folder, so no file dialog has
    // to be driven.
    TfRel_Visualizador::EscolherArquivo() = [&](QWidget *, const QString &, const QString &, const QString &) {
        return lPdf;
    };
    TfRel_VisualizadorDinamico::PedirNome() = [](QWidget *, const QString &, const QString &) {
        return QStringLiteral("Vendas do mês");
    };
    // Hands the designer to Desenhar in place of its display; the design is made and saved before
    // control returns to the caller.
    TfRel_VisualizadorDinamico::MostrarDesigner() = [](TfRel_DesignerDinamico *d) { Desenhar(d); };
    bool lExploradorNaAba = false, lConcluiu = false, lListado = false;
    qint32 lLigado = 0;
    RespostasDialogos lLogin({Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"))});
    // The script waits here until the second run brings up the main window. It has to be in place
    // before Executar is called.
    FecharJanelaPrincipal lFechar([&](QWidget *w) {
        auto *lMain = qobject_cast<TfMain *>(w);
        ASSERT_NE(lMain, nullptr);
        lMain->resize(1280, 800);
        QApplication::processEvents();
        TMenuItem *g =
            CaminhoNoMenu(lMain->getMainMenu(), {QStringLiteral("Relatórios"), QStringLiteral("Gerador de Relatórios")});
        ASSERT_NE(g, nullptr);
        ASSERT_TRUE(g->Enabled());
        g->Action()->trigger();
        QApplication::processEvents();
        auto *x = dynamic_cast<TfRel_VisualizadorDinamico *>(lMain->TelaAtiva());
        ASSERT_NE(x, nullptr);
        lExploradorNaAba = lMain->TelasAbertas().contains(x);
        // The catalogue entry's key opens the designer on a new report of its folder.
        TRel_VisualizadorDinamico::GeradorLayout(TRDinTp_RelatorioDinamico, 1, QString(), 7, QString(), QString(),
                                                 QString(), QString(), 0);
        // The entry started without a layout. A value other than 0 in this column means the design
        // was stored and linked to entry 7.
        lLigado = TBaseDadosPadrao::BD()
                      ->GetLookup(Variant(7), QStringLiteral("ID"), QStringLiteral("SYS_RELATORIO"),
                                  QStringLiteral("FK_RELATORIO_ITEM"), QString(), nullptr, false)
                      .AsInteger();
        // The explorer was opened before the layout existed, so it is refreshed first; then the
        // folder is chosen, and the item within it.
        x->Atualizar();
        x->SelecionarPasta(1);
        x->SelecionarItem(lLigado);
        lListado = lLigado != 0 && x->ItemAtual() == lLigado;
        lMain->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/tela_TfRel_VisualizadorDinamico_principal.png"));

        ASSERT_TRUE(AbrirCaminhoNoMenu(lMain, {QStringLiteral("Relatórios"), QStringLiteral("Vendas"), QStringLiteral("Vendas do mês")}));
        auto *f = dynamic_cast<TfRel_FiltroDinamico *>(lMain->TelaAtiva());
        ASSERT_NE(f, nullptr);
        // The edit names end in the filter's id, 70 from the seeded row. From 1 to 31 March keeps
        // the sales of the 1st and the 15th and leaves out 2 April.
        f->findChild<QLineEdit *>(QStringLiteral("MskEd_DataIni70"))->setText(QStringLiteral("01/03/2026"));
        f->findChild<QLineEdit *>(QStringLiteral("MskEd_DataFim70"))->setText(QStringLiteral("31/03/2026"));
        f->Btn_Gerar->click();
        QApplication::processEvents();
        auto *p = dynamic_cast<TfRel_VisualizadorDinamicoBackground *>(lMain->TelaAtiva());
        ASSERT_NE(p, nullptr);
        // The report is produced in the background, so the export must wait until the screen says
        // it can be closed.
        lConcluiu = Esperar([&] { return p->FCanClose; });
        QApplication::processEvents();
        // The format is chosen before the button is clicked; the path then comes from the file
        // chooser hook.
        p->Cmb_Tipo->SetItemIndex(int(ExpRel_Pdf));
        p->spbGeraArquivo->click();
    });
    EXPECT_EQ(ZelnarPrograma::Executar(lPrograma), 0);
    // Takes the designer hook away again, so it doesn't carry over to later tests in the process.
    TfRel_VisualizadorDinamico::MostrarDesigner() = nullptr;
    EXPECT_TRUE(lExploradorNaAba);
    EXPECT_NE(lLigado, 0);
    EXPECT_TRUE(lListado);
    EXPECT_TRUE(lConcluiu);
    // Stops here when no file was written, as the text checks have nothing to read without it.
    ASSERT_TRUE(QFile::exists(lPdf));
    QProcess lPdfToText;
    // -layout keeps words of a line together as they are placed on the page, and the dash writes
    // to standard output.
    lPdfToText.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), lPdf, QStringLiteral("-")});
    ASSERT_TRUE(lPdfToText.waitForFinished(30000));
    const QString lTexto = QString::fromUtf8(lPdfToText.readAllStandardOutput());
    EXPECT_TRUE(lTexto.contains(QStringLiteral("Bruno"))) << lTexto.toStdString();
    EXPECT_TRUE(lTexto.contains(QStringLiteral("Total: 30,50"))) << lTexto.toStdString();
    // The April customer must be missing; her name here would mean the period was ignored.
    EXPECT_FALSE(lTexto.contains(QStringLiteral("Carla")));
}
