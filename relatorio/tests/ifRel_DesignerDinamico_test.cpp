/*
 * Tests the report designer and the explorer it is opened from, against a real database. The
 * explorer creates, renames, deletes and restores items, and calls a hook where it would show the
 * designer; the tests do the designing inside that hook. Saved layouts are read back from the
 * database and compared byte by byte, so loading and saving must be exact inverses. Access rights,
 * names and previews are supplied by the fixture, which must put the current user back afterwards.
 */
#include <gtest/gtest.h>

#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTreeWidget>

#include "LayoutsTeste.h"
#include "TDadosGerais.h"
#include "login/bPZ_ControleUsuario.h"
#include "uT_ModulosSistema.h"
#include "TelasRelatorio.h"
#include "relatorio/forms/ifRel_DesignerDinamico.h"
#include "relatorio/forms/ifRel_VisualizadorDinamico.h"
#include "reports/TRelDocumento.h"
#include "reports/TRelItem.h"
#include "uT_TipoComumException.h"
#include "enums/TRelatorioDinamicoModelo.h"

using TelasRelatorio::Tecla;

namespace {

// Each test starts with folder 1 and with a current user who has the right to the designer; a test
// may take that right away by calling Operador again.
class DesignerDinamico : public BaseTelasRelatorio {
protected:
    void SetUp() override
    {
        BaseTelasRelatorio::SetUp();
        if (HasFatalFailure())
            return;
        Executar(QStringLiteral("insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (1, 'Vendas', 0)"));
        // Plays the dialog that asks for a name: names are handed out in order, and an empty one
        // is returned when none is left.
        TfRel_VisualizadorDinamico::PedirNome() = [this](QWidget *, const QString &, const QString &) {
            return Nomes.isEmpty() ? QString() : Nomes.takeFirst();
        };
        // Records the number of child widgets instead of showing the preview, so one entry in
        // Previas means one preview.
        TfRel_DesignerDinamico::MostrarPrevia() = [this](TForm *p) {
            Previas << p->findChildren<QWidget *>().size();
        };
        Operador(0);
    }
    // The current user: an operator whose right to the designer's module is pDireito (0 yes, 1 no).
    void Operador(int pDireito)
    {
        // The modules must be in SYS_MODULO first: the right below is inserted by selecting from
        // that table, and without the row it would insert nothing and raise no error.
        ASSERT_TRUE(TPZ_ControleUsuario::VerificaModulos(ModulosSistema(), false));
        // A new user on each call, so rights given earlier do not mix with the new ones.
        const int u = Valor(QStringLiteral("select gen_id(GEN_SYS_USUARIO, 1) from rdb$database")).AsInteger();
        Executar(QStringLiteral("insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (%1, 'OPERADOR%1', 0, 0)").arg(u));
        Executar(QStringLiteral("insert into SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, PERMISSAO_NOVO, "
                                "PERMISSAO_EDITAR, PERMISSAO_EXCLUIR) select gen_id(GEN_SYS_USUARIO_MUDULO, 1), %1, ID, "
                                "%2, 0, 0, 0 from SYS_MODULO where MODULO = 'TfRel_VisualizadorDinamico'")
                     .arg(u)
                     .arg(pDireito));
        // Only the first call stores the ID. A second call finds an operator of the tests there,
        // and keeping that one would lose the real user.
        if (FAnterior < 0)
            FAnterior = DadosGerais->UsuarioAtual()->ID;
        DadosGerais->UsuarioAtual()->ID = u;
        // The settings depend on the current user, so they are loaded again once the ID has
        // changed.
        GSysCfgLoader()->Load(GSysCfg());
    }
    void TearDown() override
    {
        // Still -1 when SetUp stopped before a user was changed, and then there is nothing to
        // restore.
        if (FAnterior >= 0)
            DadosGerais->UsuarioAtual()->ID = FAnterior;
        // The hooks may hold references to locals of a test that has ended, so they go before the
        // next one.
        TfRel_VisualizadorDinamico::MostrarDesigner() = nullptr;
        TfRel_DesignerDinamico::MostrarPrevia() = nullptr;
        BaseTelasRelatorio::TearDown();
    }
    // Reads through a new explorer, so the bytes come from the table and not from an open
    // designer.
    QByteArray Gravado(qint32 pID)
    {
        TRel_ExploradorDinamico e(FBase.get());
        return e.Layout(pID);
    }
    QStringList Nomes;
    QList<int> Previas;
    int FAnterior = -1;
};

// The operator's road: a folder and a report made by keys, designed with a
// data view over a period, saved, and found again in the explorer.
TEST_F(DesignerDinamico, PastaERelatorioPeloTeclado)
{
    Venda(1, QStringLiteral("ANA"), 1, 10, "05/01/2026");
    Venda(2, QStringLiteral("BRUNO"), 1, 20, "20/02/2026");
    TfRel_VisualizadorDinamico w(nullptr);
    w.show();
    QTest::qWaitForWindowExposed(&w);
    // The first name goes to the folder made by Ctrl+N and the second to the report made by
    // Insert.
    Nomes = {QStringLiteral("Mensal"), QStringLiteral("Vendas do Mês")};
    Tecla(&w, Qt::Key_N, Qt::ControlModifier);
    const qint32 lPasta = w.PastaAtual();
    ASSERT_NE(lPasta, 1);
    EXPECT_EQ(w.findChild<QTreeWidget *>(QStringLiteral("tvPastas"))->currentItem()->text(0), QStringLiteral("Mensal"));

    qint32 lSalvo = 0;
    // Must be in place before Insert is pressed, since it runs during that key. An ASSERT in here
    // leaves only the lambda; lSalvo then stays 0 and the check after the key stops the test.
    TfRel_VisualizadorDinamico::MostrarDesigner() = [&](TfRel_DesignerDinamico *d) {
        d->show();
        QTest::qWaitForWindowExposed(d);
        // A text in the detail band, moved and widened by keys.
        d->SetBandaAtual(d->Relatorio().Banda(TRelTipoBanda::Detalhe));
        Tecla(d, Qt::Key_T, Qt::ControlModifier);
        TRelItem *i = d->Selecionado();
        ASSERT_NE(i, nullptr);
        // The arrow keys act on the item only while the drawing area has the focus.
        d->findChild<QGraphicsView *>()->setFocus();
        Tecla(d, Qt::Key_Right);
        Tecla(d, Qt::Key_Right);
        Tecla(d, Qt::Key_Right, Qt::ShiftModifier);
        // Plain arrows move and Shift with an arrow resizes: two steps end at X 2, and the third,
        // with Shift, ends at width 41 and leaves X alone.
        EXPECT_DOUBLE_EQ(i->X(), 2);
        EXPECT_DOUBLE_EQ(i->Largura(), 41);
        auto *lCampo = d->findChild<QLineEdit *>(QStringLiteral("Ed_Campo"));
        lCampo->setText(QStringLiteral("CLIENTE"));
        // Setting the text by code does not emit this signal, so it is emitted by hand to make the
        // field name take effect.
        emit lCampo->editingFinished();
        // The selected item is asked for again instead of using i, because what matters is that
        // the selection is now a data item bound to the field.
        EXPECT_EQ(dynamic_cast<TRelItemDados *>(d->Selecionado())->Campo(), QStringLiteral("CLIENTE"));
        // The data view with the period, and its parameters.
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("Btn_NovoPipeline")), Qt::LeftButton);
        d->findChild<QPlainTextEdit *>(QStringLiteral("Mmo_SQL"))
            ->setPlainText(QStringLiteral("SELECT CLIENTE, VALOR FROM VENDA_TESTE WHERE DATA BETWEEN :DATA_INI AND "
                                          ":DATA_FIM ORDER BY ID"));
        // Ties the detail band to the new data view; the stored layout is checked for this link
        // further down.
        d->findChild<QComboBox *>(QStringLiteral("Cmb_PipelineDetalhe"))->setCurrentText(QStringLiteral("Dados1"));
        auto *p = d->findChild<QTableWidget *>(QStringLiteral("Grd_Parametros"));
        for (const char *n : {"DATA_INI", "DATA_FIM"}) {
            QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("Btn_AdicionarParametros")), Qt::LeftButton);
            // The click added a row at the end, so the last row is filled: the name in column 0
            // and the type in column 1. The table takes ownership of the items.
            p->setItem(p->rowCount() - 1, 0, new QTableWidgetItem(QLatin1String(n)));
            p->setItem(p->rowCount() - 1, 1, new QTableWidgetItem(QStringLiteral("data")));
        }
        d->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/tela_TfRel_DesignerDinamico.png"));
        Tecla(d, Qt::Key_F10);
        // The ID exists only after saving, so it is read after F10.
        lSalvo = d->ItemID();
        EXPECT_FALSE(d->Modificado());
    };
    Tecla(&w, Qt::Key_Insert);
    ASSERT_GT(lSalvo, 0);
    EXPECT_EQ(w.ItemAtual(), lSalvo);
    w.grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/tela_TfRel_VisualizadorDinamico.png"));

    // What was stored loads back to the same bytes, and runs over the period.
    TRelatorio r;
    r.LoadFromBytes(Gravado(lSalvo));
    // Loading and writing again must give identical bytes, otherwise opening and saving a report
    // would alter it.
    EXPECT_EQ(r.SaveToBytes(), Gravado(lSalvo));
    ASSERT_NE(r.PipelinePorNome(QStringLiteral("Dados1")), nullptr);
    EXPECT_EQ(r.Corpo().Pipeline(), QStringLiteral("Dados1"));
    EXPECT_EQ(r.Parametros().Count(), 2);
    EXPECT_EQ(Valor(QStringLiteral("select DESCRICAO from SYS_RELATORIO_ITEM where ID = %1").arg(lSalvo)).AsString(),
              QStringLiteral("Vendas do Mês"));

    // Renamed by F2, sent to the recycle bin by Del and back from it.
    Nomes = {QStringLiteral("Vendas Mensais")};
    // With the focus on the grid, F2 and Del act on the report and not on the folder.
    w.findChild<QTableWidget *>(QStringLiteral("grdItens"))->setFocus();
    Tecla(&w, Qt::Key_F2);
    EXPECT_EQ(Valor(QStringLiteral("select DESCRICAO from SYS_RELATORIO_ITEM where ID = %1").arg(lSalvo)).AsString(),
              QStringLiteral("Vendas Mensais"));
    Tecla(&w, Qt::Key_Delete);
    // A deleted report leaves its folder's list, so no item is current there.
    EXPECT_EQ(w.ItemAtual(), 0);
    w.SelecionarPasta(0x7fffffff);
    EXPECT_EQ(w.ItemAtual(), lSalvo);
    // The same key works the other way in this folder: it restores the item, and DELETADO returns
    // to N.
    Tecla(&w, Qt::Key_Delete);
    EXPECT_EQ(Valor(QStringLiteral("select DELETADO from SYS_RELATORIO_ITEM where ID = %1").arg(lSalvo)).AsString(),
              QStringLiteral("N"));
}

// Saving an untouched layout must not change a byte, while an edit must change only what was asked
// for and survive another load.
TEST_F(DesignerDinamico, EditadoEGravadoVoltaAosMesmosBytes)
{
    Layout(10, QStringLiteral("Vendas por periodo"), LayoutsTeste::VendasPorPeriodo());
    TRel_ExploradorDinamico e(FBase.get());
    {
        // The inner block destroys the designer before the result is read, so nothing held in its
        // memory can help the checks.
        TfRel_DesignerDinamico d(nullptr, &e, 10);
        // Nothing changed: saving writes the loaded bytes.
        ASSERT_TRUE(d.Gravar());
        EXPECT_EQ(Gravado(10), LayoutsTeste::VendasPorPeriodo());
        TRelItem *i = d.Relatorio().Banda(TRelTipoBanda::Detalhe)->Item(1);
        d.Selecionar(i);
        // The last argument chooses between moving and resizing: with false the item goes down by
        // 1, with true its width shrinks by 5, from 100 to the 95 checked below.
        d.Mover(0, 1, false);
        d.Mover(-5, 0, true);
        ASSERT_TRUE(d.Gravar());
    }
    TRelatorio r;
    r.LoadFromBytes(Gravado(10));
    EXPECT_EQ(r.SaveToBytes(), Gravado(10));
    EXPECT_DOUBLE_EQ(r.Banda(TRelTipoBanda::Detalhe)->Item(1)->Y(), 1);
    EXPECT_DOUBLE_EQ(r.Banda(TRelTipoBanda::Detalhe)->Item(1)->Largura(), 95);
    EXPECT_NE(Gravado(10), LayoutsTeste::VendasPorPeriodo());
}

// The SQL is tried before anything is written. When the database refuses it, Gravar returns false,
// the operator sees the reason in a notice and on the error label, and the stored layout stays as
// it was.
TEST_F(DesignerDinamico, SQLRecusadoNaoGravaNada)
{
    Layout(10, QStringLiteral("Vendas por periodo"), LayoutsTeste::VendasPorPeriodo());
    TRel_ExploradorDinamico e(FBase.get());
    TfRel_DesignerDinamico d(nullptr, &e, 10);
    // The report is changed directly, behind the form's back, so RelerPaginas has to bring the
    // pages up to date before saving.
    d.Relatorio().Pipeline(0).SetSQL(QStringLiteral("SELECT NAO_EXISTE FROM VENDA_TESTE"));
    d.RelerPaginas();
    EXPECT_FALSE(d.Gravar());
    ASSERT_EQ(Avisos.size(), 1);
    EXPECT_TRUE(Avisos.first().contains(QStringLiteral("NAO_EXISTE"))) << Avisos.first().toStdString();
    EXPECT_TRUE(d.findChild<QLabel *>(QStringLiteral("Lbl_ErroSQL"))->text().contains(QStringLiteral("NAO_EXISTE")));
    EXPECT_EQ(Gravado(10), LayoutsTeste::VendasPorPeriodo());
}

// The constructor itself throws on a layout it cannot read, so no half-open designer is left over.
TEST_F(DesignerDinamico, LayoutRecusadoNaoAbreDesigner)
{
    struct Caso {
        const char *Nome;
        QByteArray Bytes;
    };
    const Caso kCasos[] = {
        {"versao_futura", QByteArrayLiteral("zelnar-relatorio 99\nrelatorio {\n}\n")},
        {"ferramenta_antiga", QByteArrayLiteral("TPF0\x0bTppReport\x07ppReport")},
    };
    TRel_ExploradorDinamico e(FBase.get());
    int n = 20;
    for (const Caso &c : kCasos) {
        Layout(n, QString::fromLatin1(c.Nome), c.Bytes);
        EXPECT_THROW(TfRel_DesignerDinamico(nullptr, &e, n), Exception) << c.Nome;
        // Each layout is stored under an ID of its own, starting at 20.
        ++n;
    }
}

// Takes a new band through adding, deleting, previewing and saving, and checks that the stored
// layout has the same items as the screen.
TEST_F(DesignerDinamico, ItensBandasExclusaoEPrevia)
{
    Venda(1, QStringLiteral("ANA"), 1, 10, "05/01/2026");
    Layout(10, QStringLiteral("Vendas por periodo"), LayoutsTeste::VendasPorPeriodo());
    TRel_ExploradorDinamico e(FBase.get());
    TfRel_DesignerDinamico d(nullptr, &e, 10);
    // The new band becomes the current one, so the five items added next land in it.
    TRelBanda &t = d.AdicionarBanda(TRelTipoBanda::Titulo);
    EXPECT_EQ(d.BandaAtual(), &t);
    for (const char *k : {"texto", "memo", "forma", "codigo-barras", "qrcode"})
        ASSERT_NE(d.AdicionarItem(QLatin1String(k)), nullptr) << k;
    EXPECT_EQ(t.QuantidadeItens(), 5);
    // Names never repeat: the field export finds items by them.
    EXPECT_NE(t.Item(0)->Nome(), t.Item(1)->Nome());
    // The selection is cleared by the deletion, so no pointer to the removed item is kept; of five
    // items, four remain.
    d.Selecionar(t.Item(4));
    d.ExcluirSelecionado();
    EXPECT_EQ(t.QuantidadeItens(), 4);
    EXPECT_EQ(d.Selecionado(), nullptr);
    d.Tecla(Qt::Key_F8, Qt::NoModifier);
    EXPECT_EQ(Previas.size(), 1);
    ASSERT_TRUE(d.Gravar());
    TRelatorio r;
    r.LoadFromBytes(Gravado(10));
    EXPECT_EQ(r.Banda(TRelTipoBanda::Titulo)->QuantidadeItens(), 4);
}

// A report made for a catalogue entry writes its ID into that entry when it is saved. Opening an
// existing report by name and saving it must leave the entry alone.
TEST_F(DesignerDinamico, NovoParaOCatalogoLigaAEntrada)
{
    // Entry 5 starts with link 0, so any other value afterwards was written by the save.
    Catalogo(5, QStringLiteral("Relatórios>Vendas"), QStringLiteral("REL_VENDAS"), 0);
    Nomes = {QStringLiteral("Pedido Novo")};
    qint32 lSalvo = 0;
    TfRel_VisualizadorDinamico::MostrarDesigner() = [&](TfRel_DesignerDinamico *d) {
        d->AdicionarItem(QStringLiteral("texto"));
        // When saving fails this leaves only the lambda; lSalvo keeps its 0 and is caught after
        // the call.
        ASSERT_TRUE(d->Gravar());
        lSalvo = d->ItemID();
    };
    TRel_VisualizadorDinamico::GeradorLayout(TRDinTp_Pedido_PedVenda, 1, QString(), 5, QString(), QString(), QString(),
                                             QString(), 0);
    ASSERT_NE(lSalvo, 0);
    EXPECT_EQ(Valor(QStringLiteral("select FK_RELATORIO_ITEM from SYS_RELATORIO where ID = 5")).AsInteger(), lSalvo);
    EXPECT_EQ(Valor(QStringLiteral("select MODELO from SYS_RELATORIO_ITEM where ID = %1").arg(lSalvo)).AsInteger(),
              int(TRDinTp_Pedido_PedVenda));
    // The existing item opened by name and saved: the catalogue keeps its link.
    Executar(QStringLiteral("update SYS_RELATORIO set FK_RELATORIO_ITEM = 777 where ID = 5"));
    const QString lNome =
        Valor(QStringLiteral("select DESCRICAO from SYS_RELATORIO_ITEM where ID = %1").arg(lSalvo)).AsString();
    // This form of the call takes a report's name and no catalogue entry, so it has none to link.
    TRel_VisualizadorDinamico::GeradorLayout(lNome, 1, TRDinTp_Pedido_PedVenda, QString(), QString(), QString(),
                                             QString(), 0);
    // The 777 is an arbitrary mark written just before; finding it again proves that the link was
    // not rewritten with the report's own ID.
    EXPECT_EQ(Valor(QStringLiteral("select FK_RELATORIO_ITEM from SYS_RELATORIO where ID = 5")).AsInteger(), 777);
    // An unknown name is an error, not a reason to create a new report.
    EXPECT_THROW(TRel_VisualizadorDinamico::GeradorLayout(QStringLiteral("Não existe"), 1, TRDinTp_Todos, QString(),
                                                          QString(), QString(), QString(), 0),
                 TExceptionValidacao);
}

TEST_F(DesignerDinamico, SemOModuloNadaAbre)
{
    // Replaces the user from SetUp with one who has no right to the module.
    Operador(1);
    bool lAbriu = false;
    TfRel_VisualizadorDinamico::MostrarDesigner() = [&](TfRel_DesignerDinamico *) { lAbriu = true; };
    TRel_VisualizadorDinamico::GeradorLayout(TRDinTp_Todos, 1, QString(), 0, QString(), QString(), QString(), QString(),
                                             0);
    EXPECT_FALSE(lAbriu);
    // Exactly one notice, and the hook that would show the designer was never called: the right is
    // checked before the designer is shown.
    EXPECT_EQ(Avisos, QStringList{QStringLiteral("ACESSO RESTRITO!")});
}

}  // namespace
