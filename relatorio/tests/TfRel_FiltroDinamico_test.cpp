/*
 * Opens the filter screen of catalogue entry 1 from filter rows written to the database, works its
 * controls by object name and checks what pressing "Gerar" hands over. The screen passes the
 * layout key, parameter names, values and caption to its FExecutar callback, which the fixture
 * points at a list in memory. Filters must be stored before the screen is opened, since its
 * controls are built from them. Control names end in the filter's ID, so filter 11 owns
 * MskEd_DataIni11. The last test puts the real preview behind the callback and reads the generated
 * page.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "BaseRelatorio.h"
#include "LayoutsTeste.h"
#include "TMultiSelect.h"
#include "TelasRelatorio.h"
#include "relatorio/forms/RegistrarFormulariosRelatorio.h"
#include "relatorio/forms/TRelVisor.h"
#include "relatorio/forms/ifRel_FiltroDinamico.h"
#include "relatorio/forms/ifRel_VisualizadorDinamicoBackground.h"
#include "relatorio/forms/uTOtr_RelatorioDinamicoMenu.h"
#include "relatorio/uTOtr_RelatorioDinamico.h"
#include "reports/TRelDocumento.h"
#include "enums/TRelDinamicoTipoLkp.h"

using namespace TelasRelatorio;

// The filter screen built from the stored filters: what each kind of row
// shows, what "Gerar" sends, and what it refuses.

namespace {

// One press of "Gerar" as the callback received it. Nomes and Valores run in parallel: the value
// at an index belongs to the name at the same index.
struct TEnvio {
    qint32 Item = 0;
    QStringList Nomes;
    QStringList Valores;
    QString Caption;
};

// Stores entry 1 pointing at layout 10 but no filters; a test adds its own before calling Tela.
class TelaFiltro : public BaseTelasRelatorio {
protected:
    void SetUp() override
    {
        BaseTelasRelatorio::SetUp();
        if (HasFatalFailure())
            return;
        Catalogo(1, QStringLiteral("Relatórios>Vendas"), QStringLiteral("RelVendas"), 10);
        Layout(10, QStringLiteral("Vendas por periodo"), LayoutsTeste::VendasPorPeriodo());
    }
    // The screen of entry 1, "Gerar" sending to Envios instead of the runner.
    TfRel_FiltroDinamico *Tela()
    {
        // The cast gives null when the menu returns nothing or another kind of form, so the tests
        // assert on the result before using it.
        auto *f = dynamic_cast<TfRel_FiltroDinamico *>(TOtr_RelatorioDinamicoMenu::AbrirFormRelatorio(
            TOtr_RelatorioDinamico::getInstance()->GetSysRelatorio(1)));
        // The callback captures the fixture, which is valid because TearDown deletes the open
        // windows before the fixture itself goes away.
        if (f)
            f->FExecutar = [this](qint32 i, const QStringList &n, const std::vector<Variant> &v, const QString &c) {
                TEnvio e{i, n, {}, c};
                // Null is written out as a word so that an empty field can be told from an empty
                // string in the joined values.
                for (const Variant &x : v)
                    e.Valores << (x.IsNull() ? QStringLiteral("null") : x.AsString());
                Envios << e;
            };
        return f;
    }
    // Looks a control up by type and object name, and reports the name when it is absent.
    template <class T>
    static T *Controle(TfRel_FiltroDinamico *f, const QString &pNome)
    {
        T *c = f->findChild<T *>(pNome);
        EXPECT_NE(c, nullptr) << pNome.toStdString();
        return c;
    }
    // Turns a refusal into its message so that a test can compare it; an empty string means the
    // screen accepted the press.
    static QString Gerar(TfRel_FiltroDinamico *f)
    {
        try {
            f->GerarClick();
        } catch (const Exception &e) {
            return e.Message();
        }
        return QString();
    }
    QList<TEnvio> Envios;
};

}  // namespace

TEST_F(TelaFiltro, SemFiltrosSoGerarNoTopo38ESemParametros)
{
    TfRel_FiltroDinamico *f = Tela();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Name(), QStringLiteral("ifSysRelatorio_1"));
    EXPECT_EQ(f->Caption(), QStringLiteral("Vendas por periodo"));
    EXPECT_EQ(f->Btn_Gerar->Caption(), QStringLiteral("Gerar"));
    EXPECT_EQ(f->Btn_Gerar->geometry(), QRect(10, 38, 90, 24));
    EXPECT_EQ(Gerar(f), QString());
    ASSERT_EQ(Envios.size(), 1);
    // The callback gets the layout's key, 10, and not the catalogue entry's ID, 1.
    EXPECT_EQ(Envios[0].Item, 10);
    EXPECT_TRUE(Envios[0].Nomes.isEmpty());
    EXPECT_EQ(Envios[0].Caption, QStringLiteral("Vendas por periodo"));
    // Open: the same screen again.
    EXPECT_EQ(Tela(), f);
}

TEST_F(TelaFiltro, CadaTipoDeLinhaMontaSeusControlesEEnviaSeusValores)
{
    Executar(QStringLiteral("insert into SYS_CAMPOS_ADICIONAIS (ID, UUID, CATEGORIA, CAMPO_DESCRICAO) values "
                            "(1, 'U1', 0, 'x')"));
    // A row lists ID, caption, kind and further settings, then the value parameter or parameters,
    // the flag parameter, the order on screen and any initial values. The kinds used here are 2
    // period, 3 fixed list, 9 month and year, 1 text, 7 yes or no, and 5 date.
    Filtro(1, {11, "PERÍODO", 2, 0, "", "S", "DATA_INI", "DATA_FIM", "ATIVO", "N", 1, "01/03/2026", "31/03/2026"});
    Filtro(1, {12, "LOJA", 3, 0, "[{A:1,B:2}]", "S", "LOJA", "", "LOJA_ATIVA", "N", 2});
    // The initial month counts from zero: "2" selects the third item, Março, yet the value sent is
    // 3.
    Filtro(1, {13, "MÊS", 9, 0, "", "S", "MES", "ANO", "MES_ATIVO", "N", 3, "2", "2026"});
    Filtro(1, {14, "CLIENTE", 1, 0, "", "S", "CLIENTE", "", "CLIENTE_ATIVO", "N", 4, "O'X"});
    Filtro(1, {15, "SÓ À VISTA", 7, 0, "", "N", "", "", "A_VISTA", "N", 5, "1"});
    Filtro(1, {16, "DATA", 5, 0, "", "S", "DIA", "", "DIA_ATIVO", "N", 6, "32/13/2026"});
    TfRel_FiltroDinamico *f = Tela();
    ASSERT_NE(f, nullptr);
    // One row per filter, in order, each control beside its caption.
    f->resize(900, 300);
    // Positions are compared below, and the layout settles them only once the window is shown and
    // its events are processed.
    f->show();
    QApplication::processEvents();
    int lTopo = -1;
    for (const char *n : {"11", "12", "13", "14", "15", "16"}) {
        auto *l = Controle<QLabel>(f, QStringLiteral("Lbl_Descricao") + QLatin1String(n));
        // Starting from -1, each label must sit lower than the one before, which proves the rows
        // follow the filters' order.
        EXPECT_GT(l->y(), lTopo) << n;
        EXPECT_GE(l->width(), 130) << n;
        lTopo = l->y();
    }
    const QWidget *lFim = f->findChild<QWidget *>(QStringLiteral("MskEd_DataFim11"));
    EXPECT_GT(lFim->x(), f->findChild<QWidget *>(QStringLiteral("MskEd_DataIni11"))->x());
    EXPECT_NEAR(lFim->y(), f->findChild<QWidget *>(QStringLiteral("MskEd_DataIni11"))->y(), 4);
    // Captions lose their accents and keep a capital only on the first letter: "MÊS" becomes "Mes"
    // and "SÓ À VISTA" becomes "So a vista".
    EXPECT_EQ(Controle<QLabel>(f, QStringLiteral("Lbl_Descricao13"))->text(), QStringLiteral("Mes"));
    EXPECT_EQ(Controle<QLabel>(f, QStringLiteral("Lbl_Descricao15"))->text(), QStringLiteral("So a vista"));
    EXPECT_EQ(Controle<QLabel>(f, QStringLiteral("Lbl_a11"))->text(), QStringLiteral("a"));
    EXPECT_EQ(Controle<QLabel>(f, QStringLiteral("LblAno_13"))->text(), QStringLiteral("Ano"));
    auto *lLoja = Controle<QComboBox>(f, QStringLiteral("CmbBox_12"));
    ASSERT_EQ(lLoja->count(), 3);
    EXPECT_EQ(lLoja->itemText(0), QStringLiteral("Todos"));
    auto *lMes = Controle<QComboBox>(f, QStringLiteral("CmbBox_Data13"));
    EXPECT_EQ(lMes->count(), 12);
    EXPECT_EQ(lMes->currentText(), QStringLiteral("Março"));
    EXPECT_EQ(Controle<QLineEdit>(f, QStringLiteral("SpinEd_13"))->text(), QStringLiteral("2026"));
    EXPECT_EQ(Controle<QComboBox>(f, QStringLiteral("CmbBox_SimNao15"))->currentText(), QStringLiteral("Não"));
    // An initial date that is no date leaves the field empty.
    EXPECT_TRUE(TfRel_FiltroDinamico::Vazio(dynamic_cast<TComponent *>(f->findChild<QLineEdit *>(QStringLiteral("MskEd_Data16")))));
    // Keeps a picture of the screen in the build folder for a person to look at; the test does not
    // depend on it.
    f->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/tela_TfRel_FiltroDinamico.png"));
    ASSERT_EQ(Gerar(f), QString());
    ASSERT_EQ(Envios.size(), 1);
    // A filter with two values sends the second parameter first, then the first, then its flag:
    // DATA_FIM, DATA_INI, ATIVO. Code that reads the list by position depends on this order.
    // A_VISTA has no value parameter and sends its flag alone.
    EXPECT_EQ(Envios[0].Nomes.join(QLatin1Char(' ')),
              QStringLiteral("DATA_FIM DATA_INI ATIVO LOJA LOJA_ATIVA ANO MES MES_ATIVO CLIENTE CLIENTE_ATIVO A_VISTA "
                             "DIA DIA_ATIVO"));
    EXPECT_EQ(Envios[0].Valores.join(QLatin1Char('|')),
              QStringLiteral("31/03/2026|01/03/2026|S|-1|N|2026|3|S|O'X|S|N|null|N"));
    // A store chosen: its value and 'S'.
    lLoja->setCurrentIndex(2);
    ASSERT_EQ(Gerar(f), QString());
    // Skips the three period values, so the two taken are LOJA and LOJA_ATIVA of the second press.
    EXPECT_EQ(Envios[1].Valores.mid(3, 2), QStringList({QStringLiteral("2"), QStringLiteral("S")}));
}

TEST_F(TelaFiltro, PeriodoObrigatorioComUmaDataRecusaNomeandoOFiltro)
{
    Filtro(1, {11, "PERÍODO DE EMISSÃO", 2, 0, "", "S", "DATA_INI", "DATA_FIM", "ATIVO", "S", 1});
    TfRel_FiltroDinamico *f = Tela();
    ASSERT_NE(f, nullptr);
    f->show();
    // Focus is reported only for the active window, so without this the focus check below could
    // find no widget.
    QApplication::setActiveWindow(f);
    Controle<QLineEdit>(f, QStringLiteral("MskEd_DataIni11"))->setText(QStringLiteral("01/03/2026"));
    EXPECT_EQ(Gerar(f), QStringLiteral("O filtro 'Periodo de emissao' é obrigatório."));
    // The start date is filled, so the cursor goes to the end date, the half that is missing.
    EXPECT_EQ(QApplication::focusWidget(), f->findChild<QWidget *>(QStringLiteral("MskEd_DataFim11")));
    EXPECT_TRUE(Envios.isEmpty());
}

TEST_F(TelaFiltro, ChaveDigitadaSemRegistroLimpaChaveEDescricaoETipoSemEntradaAvisa)
{
    Venda(5, QStringLiteral("O'Brien"), 1, 1, "01/03/2026");
    // Points the client lookup at the sales table: key in ID, description in CLIENTE. Both the
    // single lookup 21 and the list 23 resolve through this entry, which lives in the shared
    // instance and is removed at the end.
    TOtr_RelatorioDinamico::getInstance()->FFieldLookupDef().insert(
        RelDinTpLkp_Cliente, {QStringLiteral("VENDA_TESTE"), QStringLiteral("ID"), QStringLiteral("CLIENTE"), QString()});
    Filtro(1, {21, "CLIENTE", 4, int(RelDinTpLkp_Cliente), "", "S", "CLIENTE", "", "CLIENTE_ATIVO", "N", 1});
    Filtro(1, {22, "ECF", 4, int(RelDinTpLkp_ECF), "", "S", "ECF", "", "ECF_ATIVO", "N", 2});
    Filtro(1, {23, "CLIENTES", 6, int(RelDinTpLkp_Cliente), "", "S", "CLIENTES", "", "CLIENTES_ATIVO", "N", 3});
    TfRel_FiltroDinamico *f = Tela();
    ASSERT_NE(f, nullptr);
    auto *e = Controle<QLineEdit>(f, QStringLiteral("BtnEd_21"));
    auto *l = Controle<QLabel>(f, QStringLiteral("Lkp_21"));
    e->setText(QStringLiteral("5"));
    // Calls the exit handler directly, so the lookup runs without having to move the focus.
    f->LookupExit(e);
    EXPECT_EQ(l->text(), QStringLiteral("O'Brien"));
    // The description of key 5 is still showing at this point; an unknown key must clear it too,
    // or the screen would pair a stale name with no key.
    e->setText(QStringLiteral("77"));
    f->LookupExit(e);
    EXPECT_EQ(l->text(), QString());
    EXPECT_EQ(e->text(), QString());
    auto *x = Controle<QLineEdit>(f, QStringLiteral("BtnEd_22"));
    x->setText(QStringLiteral("1"));
    try {
        f->LookupExit(x);
        ADD_FAILURE();
    } catch (const Exception &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Lookup não implementado para o campo ECF. Contate a Zelnar Sistemas."));
    }
    // A list: Enter adds a key once; Enter on an empty edit adds nothing.
    auto *m = f->findChild<TMultiSelect *>(QStringLiteral("Multi_23"));
    ASSERT_NE(m, nullptr);
    // The first "5" is added, the second is a repeat, 77 matches no sale and the last is empty,
    // which leaves one item.
    for (const char *k : {"5", "5", "77", ""}) {
        m->SetEditText(QString::fromLatin1(k));
        int lTecla = Qt::Key_Return;
        f->LookupListaKeyDown(m, lTecla);
    }
    EXPECT_EQ(m->Count(), 1);
    EXPECT_EQ(m->RetornaListaLookupItem(0), QStringLiteral("O'Brien"));
    TOtr_RelatorioDinamico::getInstance()->FFieldLookupDef().remove(RelDinTpLkp_Cliente);
}

TEST_F(TelaFiltro, TextoComAspasChegaAoRelatorioPeloParametro)
{
    Venda(1, QStringLiteral("O'X"), 1, 7, "01/03/2026");
    Venda(2, QStringLiteral("Outro"), 1, 9, "01/03/2026");
    // Adds the two client parameters and one more condition to the sales layout. The period test
    // is already in parentheses, so the AND applies to the whole of it. ATIVO stays 'N' and both
    // sales share a date, so only the client can separate them.
    Layout(11, QStringLiteral("Por cliente"), QByteArray(LayoutsTeste::VendasPorPeriodo())
                                                 .replace("parametro nome=\"ATIVO\" valor=\"N\"",
                                                          "parametro nome=\"ATIVO\" valor=\"N\"\n  parametro nome=\"CLIENTE\"\n  parametro nome=\"CLIENTE_ATIVO\"")
                                                 .replace("ORDER BY ID", "AND CLIENTE = :CLIENTE ORDER BY ID"));
    // Entry 1 must point at layout 11 before Tela opens it, because the entry decides which layout
    // key the screen sends.
    Executar(QStringLiteral("update SYS_RELATORIO set FK_RELATORIO_ITEM = 11 where ID = 1"));
    Filtro(1, {31, "CLIENTE", 1, 0, "", "S", "CLIENTE", "", "CLIENTE_ATIVO", "S", 1});
    TfRel_FiltroDinamico *f = Tela();
    ASSERT_NE(f, nullptr);
    // Replaces the recorder that Tela installed, so this press opens a real preview and Envios
    // stays empty.
    f->FExecutar = [](qint32 i, const QStringList &n, const std::vector<Variant> &v, const QString &c) {
        TRel_VisualizadorDinamico::SetReportForm(i, n, v, c);
    };
    Controle<QLineEdit>(f, QStringLiteral("Ed_31"))->setText(QStringLiteral("O'X"));
    ASSERT_EQ(Gerar(f), QString());
    auto l = Janelas<TfRel_VisualizadorDinamicoBackground>();
    ASSERT_EQ(l.size(), 1);
    // The preview generates in the background and FCanClose turns true once it may be closed.
    // Reading the page before that could find no finished document; the wait gives up after 30
    // seconds.
    ASSERT_TRUE(Esperar([&] { return l[0]->FCanClose; }));
    const QString t = l[0]->ppViewer->Documento()->TextoDaPagina(0);
    EXPECT_TRUE(t.contains(QStringLiteral("O'X"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Outro")));
}
