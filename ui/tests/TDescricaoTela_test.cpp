/*
 * Builds screens from tables of TControleTela rows and checks what comes out: the place of each
 * control, its data binding, its keys, its enabled state and the messages for rows that cannot be
 * built. The Construtor fixture supplies a form, two in-memory data sets and a lookup that counts
 * its calls; its Montar registers places and sources in a TConstrutorTela, builds the rows and
 * shows the form. Two parameterized suites send one table per case down that path, one for kinds
 * of control and one for refusals. Other tests lay out larger tables, or use the builder without
 * the fixture for loose controls and the dialog frame.
 */
#include <QApplication>
#include <QBoxLayout>
#include <QBuffer>
#include <QFormLayout>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSet>
#include <QTest>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

#include "ComCtrls.h"
#include "DBCtrls.h"
#include "DBGrids.h"
#include "Menus.h"
#include "RespostasDialogos.h"
#include "RzDBCtrls.h"
#include "TDataSource.h"
#include "TGroupBoxDinamico.h"
#include "TPZ_Interface.h"
#include "TPesquisasNomeadas.h"
#include "ui/cadastro/TDescricaoTela.h"
#include "ui/cadastro/TGradeLista.h"
#include "uT_TipoComumException.h"

// A description's rows become named controls in their places, bound to the
// fields of their entity, with the keys of their kind; what a row names that
// does not exist is refused before anything is built. Without a database: the
// rows bind to bare data sets, and the lookups come from the catalogue.

namespace {

enum class TStatusTeste { Indefinido, Ativo, Inativo };
// The field holds the code and the combo shows the text, so the fixture's STATUS of 2 appears as
// Inativo. The position in the table is the position in the list, which the combo case relies on
// when it presses Up.
constexpr TCodigoTexto<TStatusTeste> kStatus[] = {
    {"0", TStatusTeste::Indefinido, "Indefinido"}, {"1", TStatusTeste::Ativo, "Ativo"}, {"2", TStatusTeste::Inativo, "Inativo"}};
enum class TPessoaTeste { Juridica, Fisica };
// The order gives the radio index: J is 0 and F is 1, so a record holding F must select index 1.
constexpr TCodigoTexto<TPessoaTeste> kPessoa[] = {{"J", TPessoaTeste::Juridica, "Jurídico"}, {"F", TPessoaTeste::Fisica, "Físico"}};
// Shared by the grid rows of several tables. Both fields exist in FItens, and the second column is
// read-only so that the grid case can see the flag reach its column.
constexpr TColunaTela kColunasItens[] = {{.Campo = "DESCRICAO", .Titulo = "Descrição", .Largura = 150},
                                         {.Campo = "QTDE", .Titulo = "Qtde", .Largura = 60, .SomenteLeitura = true}};

TItensTela Tipos(TBaseSistema *)
{
    // Plain texts with no separate code: PF and PJ are both what the list shows and what the field
    // holds. PJ sits at index 1, which the tab and combo checks use.
    return ItensDeTextos({QStringLiteral("PF"), QStringLiteral("PJ")});
}

// A form with a main page (the default place), a command panel and a page
// control for top-level pages; a main data set of one row and a child one.
class Construtor : public testing::Test {
public:
    void SetUp() override
    {
        // Created without an owner, so TearDown has to delete it; the controls built later belong
        // to it and go with it.
        FForm = TComponent::Create<TForm>(nullptr);
        FForm->SetName(QStringLiteral("fTeste"));
        auto *lLayout = new QVBoxLayout(FForm);
        FComandos = new TPanel(FForm, FForm);
        FComandos->SetName(QStringLiteral("Pn_Comandos"));
        auto *lBotoes = new QHBoxLayout(FComandos);
        lBotoes->addStretch(1);
        FPaginas = new TPageControl(FForm, FForm);
        FPrincipal = new TTabSheet(FForm);
        FPrincipal->SetName(QStringLiteral("TabSht_Principal"));
        // The form's own page takes index 0 of the page control, so pages built from rows start at
        // index 1.
        FPrincipal->SetPageControl(FPaginas);
        FLayoutPrincipal = new QVBoxLayout(FPrincipal);
        FLayoutPrincipal->addStretch(1);
        lLayout->addWidget(FComandos);
        lLayout->addWidget(FPaginas, 1);
        const std::pair<const char *, TFieldType> lCampos[] = {
            {"ID", ftInteger},     {"NOME", ftString},  {"TIPO", ftString},    {"ATIVO", ftString},
            {"QTDE", ftInteger},   {"VALOR", ftFloat},  {"DATA", ftDate},      {"OBS", ftMemo},
            {"FOTO", ftBlob},      {"STATUS", ftInteger}, {"PESSOA", ftString}, {"FK_PAIS", ftInteger},
            {"LKP_PAIS", ftString},
        };
        // String fields are declared with a size of 40; the other types pass 0.
        for (auto [n, t] : lCampos)
            FDados.FieldDefs().Add(QLatin1String(n), t, t == ftString ? 40 : 0);
        FDados.CreateDataSet();
        // The values follow the order of the field definitions. FOTO is null so the image case can
        // start empty, and STATUS 2, PESSOA F and FK_PAIS 7 give the coded and lookup controls
        // something to show.
        FDados.AppendRecord({12, QStringLiteral("ANA"), QStringLiteral("PF"), QStringLiteral("S"), 3, 10.5,
                             Variant(EncodeDate(2024, 2, 1)), QStringLiteral("linha 1\nlinha 2"), Variant::Null(), 2,
                             QStringLiteral("F"), 7, QStringLiteral("BRASIL")});
        FFonte.SetDataSet(&FDados);
        FItens.FieldDefs().Add(QStringLiteral("DESCRICAO"), ftString, 40);
        FItens.FieldDefs().Add(QStringLiteral("QTDE"), ftInteger);
        FItens.CreateDataSet();
        FItens.AppendRecord({QStringLiteral("PARAFUSO"), 2});
        FFonteItens.SetDataSet(&FItens);
        // The lookup captures the fixture: FPesquisas counts its calls and FResposta is the key it
        // answers with. The catalogue is reached statically and not through the fixture, so the
        // entry has to be removed in TearDown; left behind, it would hold a pointer to a destroyed
        // test object.
        TPesquisasNomeadas::Catalogo().Declarar(QStringLiteral("Paises"), [this] {
            ++FPesquisas;
            return FResposta;
        });
    }
    void TearDown() override
    {
        TPesquisasNomeadas::Catalogo().Remover(QStringLiteral("Paises"));
        // The builder works on the form's controls, so it is released before the form is deleted.
        FConstrutor.reset();
        // The data sets and sources are members and die after TearDown, so the bound controls are
        // gone before the data they were bound to.
        delete FForm;
        TPZ_Interface::FinalizarLotesDataSource();
    }
    // The rows built and bound on the form, shown.
    void Montar(std::span<const TControleTela> pLinhas)
    {
        // Places and sources are registered before building because the rows refer to them by
        // these names: Pagina names a container or another row, Fonte names a source, and a name
        // that matches nothing makes the build throw.
        FConstrutor = std::make_unique<TConstrutorTela>(FForm, pLinhas);
        FConstrutor->Conteiner(QStringLiteral("TabSht_Principal"), FPrincipal, FLayoutPrincipal, 0,
                               TPapelConteiner::Edicao, true);
        auto *lBotoes = static_cast<QHBoxLayout *>(FComandos->layout());
        // The bar holds just its stretch at this point, so count() - 1 gives position 0: the
        // buttons go in front of the stretch, which keeps them at the left.
        FConstrutor->Conteiner(QStringLiteral("Pn_Comandos"), FComandos, lBotoes, lBotoes->count() - 1,
                               TPapelConteiner::Comandos);
        FConstrutor->Paginas(FPaginas);
        // The empty name is the main entity: a row without a Fonte looks for its field here, while
        // one with Fonte FItens looks in the child data set.
        FConstrutor->Fonte(QString(), &FFonte);
        FConstrutor->Fonte(QStringLiteral("FItens"), &FFonteItens);
        FConstrutor->Montar();
        TPZ_Interface::FinalizarLotesDataSource();
        FForm->resize(800, 600);
        FForm->show();
        // Focus moves and visibility checks need a shown and active window, and the pending events
        // have to run before a test reads positions or sends keys.
        QApplication::setActiveWindow(FForm);
        QApplication::processEvents();
    }
    template <class T = QWidget>
    T *Achar(const char *pNome)
    {
        // findChild searches the whole tree below the form, so a control is found however deep its
        // page or group is. The result is null when the name is absent or the control is not a T,
        // which makes the lookup a check of the type too.
        return FForm->findChild<T *>(QLatin1String(pNome));
    }
    QString Campo(const char *pNome) { return FDados.FieldByName(QLatin1String(pNome))->AsString(); }
    // Types into a control as the operator does, then leaves it.
    void Digitar(QWidget *w, const QString &pTexto)
    {
        // The focus stays in the control when the typing ends. A test that needs the value written
        // on leaving calls Sair afterwards.
        w->setFocus();
        // Selecting the old text makes the typing replace it; without this the new characters
        // would mix with the value already shown. Other widgets, such as a combo, skip the step
        // and have to select for themselves.
        if (auto *e = qobject_cast<QLineEdit *>(w))
            e->selectAll();
        // Characters beyond ASCII have no plain key code to press, so they go as Key_unknown
        // carrying their text, the way an accented letter can arrive from a keyboard.
        for (const QChar c : pTexto)
            if (c.unicode() > 127)
                QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
            else
                QTest::keyClicks(w, QString(c));
    }
    // Moving the focus to the command panel is what makes the current control lose it, and losing
    // the focus is when the edits checked here write their field or test their text.
    void Sair() { FForm->findChild<QWidget *>(QStringLiteral("Pn_Comandos"))->setFocus(); }

    TForm *FForm = nullptr;
    TPanel *FComandos = nullptr;
    TPageControl *FPaginas = nullptr;
    TTabSheet *FPrincipal = nullptr;
    QVBoxLayout *FLayoutPrincipal = nullptr;
    TDataSet FDados;
    TDataSource FFonte;
    TDataSet FItens;
    TDataSource FFonteItens;
    std::unique_ptr<TConstrutorTela> FConstrutor;
    // Unassigned is the answer of a cancelled lookup; a test sets a key here to simulate a choice.
    Variant FResposta = Variant::Unassigned();
    int FPesquisas = 0;
};

// ---- One case per kind: the control made, its binding and its keys ----

struct CasoTipo {
    // Becomes the last part of the test's name, so it must be unique in the table and use letters,
    // digits and underscores alone.
    const char *nome;
    TControleTela linha;
    // Runs once the row is built and receives the whole fixture, so it can reach the data, the
    // lookup counter and the builder. An ASSERT that fails inside it ends this function, not the
    // tests of the other rows.
    std::function<void(Construtor &)> conferir;
};

// GoogleTest finds this overload when it prints a parameter; without it a failing case would be
// described by the raw bytes of the structure.
void PrintTo(const CasoTipo &c, std::ostream *os)
{
    *os << c.nome;
}

const CasoTipo kTipos[] = {
    {"edit_maiusculas_ate_o_limite",
     {.Nome = "DBEd_Nome", .Caption = "Nome", .Campo = "NOME", .Tamanho = 5, .Caixa = ecUpperCase, .Tag = 7},
     [](Construtor &t) {
         // The cast inside Achar also proves the kind: a row with a Campo and no Tipo must give a
         // bound edit.
         auto *e = t.Achar<TRzDBEdit>("DBEd_Nome");
         ASSERT_NE(e, nullptr);
         EXPECT_EQ(e->Tag(), 7);
         EXPECT_EQ(e->text(), QStringLiteral("ANA"));
         // The builder makes the caption's label itself and names it Lbl_ plus the name of the
         // row; the buddy ties that label to the edit.
         EXPECT_EQ(t.Achar<QLabel>("Lbl_DBEd_Nome")->text(), QStringLiteral("Nome"));
         EXPECT_EQ(t.Achar<QLabel>("Lbl_DBEd_Nome")->buddy(), e);
         t.Digitar(e, QStringLiteral("beatriz"));
         t.Sair();
         // Tamanho 5 and the upper case act together: beatriz stops at its fifth letter and is
         // stored as BEATR.
         EXPECT_EQ(t.Campo("NOME"), QStringLiteral("BEATR"));
     }},
    {"numero_so_digitos",
     {.Nome = "DBEd_Qtde", .Caption = "Qtde", .Campo = "QTDE", .Tipo = TTipoControle::Numero},
     [](Construtor &t) {
         auto *e = t.Achar<TRzDBNumericEdit>("DBEd_Qtde");
         ASSERT_NE(e, nullptr);
         t.Digitar(e, QStringLiteral("4a-2"));
         t.Sair();
         // From 4a-2 the letter and the minus sign are refused as they are typed, which leaves the
         // digits 42.
         EXPECT_EQ(t.FDados.FieldByName(QStringLiteral("QTDE"))->AsInteger(), 42);
     }},
    {"moeda_com_as_casas_da_linha",
     {.Nome = "DBEd_Valor", .Caption = "Valor", .Campo = "VALOR", .Tipo = TTipoControle::Moeda, .Decimais = 3},
     [](Construtor &t) {
         auto *e = t.Achar<TRzDBNumericEdit>("DBEd_Valor");
         ASSERT_NE(e, nullptr);
         // Decimais 3 pads 10.5 to 10,500. The same format must reach the field's DisplayText,
         // checked next, so that whatever shows the field agrees with the edit.
         EXPECT_EQ(e->text(), QStringLiteral("10,500"));
         EXPECT_EQ(t.FDados.FieldByName(QStringLiteral("VALOR"))->DisplayText(), QStringLiteral("10,500"));
         // The point types the decimal comma; a second comma and letters are refused.
         t.Digitar(e, QStringLiteral("1234.5,6x7"));
         t.Sair();
         // Traced: 1234 goes in, the point becomes the comma, 5 follows, the second comma is
         // dropped, 6 follows, x is dropped and 7 ends it, giving 1234,567.
         EXPECT_DOUBLE_EQ(t.FDados.FieldByName(QStringLiteral("VALOR"))->AsFloat(), 1234.567);
         EXPECT_EQ(t.FDados.FieldByName(QStringLiteral("VALOR"))->DisplayText(), QStringLiteral("1.234,567"));
     }},
    {"data_checada_ao_sair",
     {.Nome = "DBEd_Data", .Caption = "Data", .Campo = "DATA", .Tipo = TTipoControle::Data},
     [](Construtor &t) {
         auto *e = t.Achar<TRzDBDateTimeEdit>("DBEd_Data");
         ASSERT_NE(e, nullptr);
         EXPECT_EQ(e->text(), QStringLiteral("01/02/2024"));
         QStringList lErros;
         // The date is checked while the focus is changing, so its error reaches the application's
         // handler and not the test. Collecting the messages lets the case count them.
         Application().OnException = [&](const std::exception &E) { lErros << QString::fromUtf8(E.what()); };
         // 31 February fills the mask but is no date: leaving reports it, the focus comes back to
         // the edit and the field keeps 1 February.
         t.Digitar(e, QStringLiteral("31022024"));
         t.Sair();
         EXPECT_EQ(lErros, QStringList{QStringLiteral("Data invalida!")});
         EXPECT_TRUE(e->hasFocus());
         EXPECT_EQ(t.FDados.FieldByName(QStringLiteral("DATA"))->AsDateTime(), EncodeDate(2024, 2, 1));
         t.Digitar(e, QStringLiteral("15032024"));
         t.Sair();
         EXPECT_EQ(t.FDados.FieldByName(QStringLiteral("DATA"))->AsDateTime(), EncodeDate(2024, 3, 15));
         // The empty mask clears the date.
         e->setFocus();
         e->selectAll();
         QTest::keyClick(e, Qt::Key_Delete);
         t.Sair();
         // The handler refers to a local list, so it has to be cleared before this function
         // returns.
         Application().OnException = {};
         // Still one message: neither the valid date nor the emptied mask raised another.
         EXPECT_EQ(lErros.size(), 1);
         EXPECT_TRUE(t.FDados.FieldByName(QStringLiteral("DATA"))->IsNull());
     }},
    {"memo_de_varias_linhas",
     {.Nome = "DBMm_Obs", .Caption = "Observações", .Campo = "OBS", .Tipo = TTipoControle::Memo},
     [](Construtor &t) {
         auto *m = t.Achar<TRzDBMemo>("DBMm_Obs");
         ASSERT_NE(m, nullptr);
         EXPECT_EQ(m->toPlainText(), QStringLiteral("linha 1\nlinha 2"));
         m->setFocus();
         // The cursor goes to the end first, so the new line is added after linha 2 and does not
         // split the existing text.
         m->moveCursor(QTextCursor::End);
         QTest::keyClick(m, Qt::Key_Return);  // a new line, not the next control
         QTest::keyClicks(m, QStringLiteral("fim"));
         t.Sair();
         EXPECT_EQ(t.Campo("OBS"), QStringLiteral("linha 1\nlinha 2\nfim"));
     }},
    {"senha_sem_campo_em_maiusculas",
     {.Nome = "Ed_Senha", .Caption = "Senha", .Tipo = TTipoControle::Senha, .Tamanho = 8, .Caixa = ecUpperCase},
     [](Construtor &t) {
         // A row without a Campo gives an unbound edit, so the case reads the text straight from
         // the control and needs no Sair.
         auto *e = t.Achar<TEdit>("Ed_Senha");
         ASSERT_NE(e, nullptr);
         EXPECT_EQ(e->echoMode(), QLineEdit::Password);
         t.Digitar(e, QStringLiteral("segredo123"));
         // The input has ten characters; Tamanho 8 keeps the first eight and the upper case turns
         // them into SEGREDO1. The password mode hides them on screen, but text() still returns
         // what was typed.
         EXPECT_EQ(e->text(), QStringLiteral("SEGREDO1"));
     }},
    {"rotulo_mostra_o_campo",
     {.Nome = "DBLbl_Id", .Caption = "Código", .Campo = "ID", .Tipo = TTipoControle::Rotulo},
     [](Construtor &t) {
         EXPECT_EQ(t.Achar<TRzDBLabel>("DBLbl_Id")->text(), QStringLiteral("12"));
         // The bound label shows the field's value, so the caption needs a second label, named by
         // the same Lbl_ rule as for an edit.
         EXPECT_EQ(t.Achar<QLabel>("Lbl_DBLbl_Id")->text(), QStringLiteral("Código"));
     }},
    {"rotulo_sem_campo_e_um_texto",
     {.Nome = "Lbl_Dica", .Caption = "Separe as palavras por vírgulas", .Tipo = TTipoControle::Rotulo},
     [](Construtor &t) {
         EXPECT_EQ(t.Achar<TLabel>("Lbl_Dica")->text(), QStringLiteral("Separe as palavras por vírgulas"));
         // With no field the caption is the control's own text, and a label beside it would say
         // the same thing twice.
         EXPECT_EQ(t.Achar("Lbl_Lbl_Dica"), nullptr);
     }},
    // A caption the screen fills later (a lookup's name) keeps the room of its size.
    {"rotulo_sem_campo_com_tamanho_guarda_a_largura",
     {.Nome = "Lbl_Nome", .Tipo = TTipoControle::Rotulo, .Tamanho = 30},
     [](Construtor &t) {
         auto *l = t.Achar<TLabel>("Lbl_Nome");
         ASSERT_NE(l, nullptr);
         // The letter M is among the widest, so thirty of them leave room for about any text of
         // that size, even while the label is still empty.
         EXPECT_GE(l->minimumWidth(), l->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 30);
     }},
    {"combo_codificado_mostra_o_texto_grava_o_codigo",
     {.Nome = "DBCmbBox_Status", .Caption = "Status", .Campo = "STATUS", .Tipo = TTipoControle::Combo,
      .Itens = ItensDaTabela<kStatus>},
     [](Construtor &t) {
         auto *c = t.Achar<TRzDBComboBox>("DBCmbBox_Status");
         ASSERT_NE(c, nullptr);
         // Without Digitavel the box accepts just its listed items, so a text that has no code
         // cannot be entered.
         EXPECT_FALSE(c->isEditable());
         EXPECT_EQ(c->count(), 3);
         EXPECT_EQ(c->currentText(), QStringLiteral("Inativo"));
         c->setFocus();
         QTest::keyClick(c, Qt::Key_Up);
         EXPECT_EQ(c->currentText(), QStringLiteral("Ativo"));
         // Up goes from index 2 to index 1, and the code 1 is in the field at once: the combo
         // writes on choosing, not on leaving.
         EXPECT_EQ(t.FDados.FieldByName(QStringLiteral("STATUS"))->AsInteger(), 1);
     }},
    {"combo_digitavel_de_textos_grava_o_texto",
     {.Nome = "DBCmbBox_Tipo", .Caption = "Tipo", .Campo = "TIPO", .Tipo = TTipoControle::Combo, .Tamanho = 3,
      .Caixa = ecUpperCase, .Tag = 1, .Itens = Tipos, .Digitavel = true},
     [](Construtor &t) {
         auto *c = t.Achar<TRzDBComboBox>("DBCmbBox_Tipo");
         ASSERT_NE(c, nullptr);
         EXPECT_TRUE(c->isEditable());
         EXPECT_EQ(c->count(), 2);
         EXPECT_EQ(c->currentText(), QStringLiteral("PF"));
         c->setFocus();
         // Digitar selects the text of line edits, not that of a combo, so the case selects it in
         // the box's inner editor before typing over PF.
         c->lineEdit()->selectAll();
         QTest::keyClicks(c, QStringLiteral("mxyz"));
         t.Sair();
         // The size and the case hold inside the combo's editor as well: mxyz becomes MXY. That
         // text is not among the items, and a Digitavel box stores it all the same.
         EXPECT_EQ(t.Campo("TIPO"), QStringLiteral("MXY"));
     }},
    {"check_grava_s_n",
     {.Nome = "DBChkBox_Ativo", .Caption = "Ativo", .Campo = "ATIVO", .Tipo = TTipoControle::Check},
     [](Construtor &t) {
         auto *k = t.Achar<TRzDBCheckBox>("DBChkBox_Ativo");
         ASSERT_NE(k, nullptr);
         EXPECT_EQ(k->text(), QStringLiteral("Ativo"));
         EXPECT_TRUE(k->isChecked());
         k->setFocus();
         QTest::keyClick(k, Qt::Key_Space);
         // Space unchecks the box and the field goes from S to N right away, without leaving the
         // control.
         EXPECT_EQ(t.Campo("ATIVO"), QStringLiteral("N"));
     }},
    {"radio_grava_o_codigo",
     {.Nome = "DBRdGrp_Pessoa", .Caption = "Pessoa", .Campo = "PESSOA", .Tipo = TTipoControle::Radio,
      .Itens = ItensDaTabela<kPessoa>},
     [](Construtor &t) {
         auto *r = t.Achar<TRzDBRadioGroup>("DBRdGrp_Pessoa");
         ASSERT_NE(r, nullptr);
         EXPECT_EQ(r->title(), QStringLiteral("Pessoa"));
         EXPECT_EQ(r->ItemIndex(), 1);
         // Each option is named after the group plus its code, so it can be found without relying
         // on its position or its translated text.
         auto *lJuridico = r->findChild<QRadioButton *>(QStringLiteral("DBRdGrp_Pessoa_J"));
         ASSERT_NE(lJuridico, nullptr);
         EXPECT_EQ(lJuridico->text(), QStringLiteral("Jurídico"));
         lJuridico->setFocus();
         QTest::keyClick(lJuridico, Qt::Key_Space);
         // The code J is stored, not the text Jurídico, and it is written as soon as the option is
         // chosen.
         EXPECT_EQ(t.Campo("PESSOA"), QStringLiteral("J"));
     }},
    {"imagem_do_campo",
     {.Nome = "DBImg_Foto", .Caption = "Foto", .Campo = "FOTO", .Tipo = TTipoControle::Imagem},
     [](Construtor &t) {
         auto *i = t.Achar<TDBImage>("DBImg_Foto");
         ASSERT_NE(i, nullptr);
         EXPECT_TRUE(i->pixmap().isNull());
         QImage lImagem(8, 6, QImage::Format_RGB32);
         lImagem.fill(Qt::red);
         QByteArray lPng;
         QBuffer lBuffer(&lPng);
         // QImage opens the closed buffer by itself to write, and the PNG bytes end up in lPng,
         // ready to be put in the field.
         lImagem.save(&lBuffer, "PNG");
         t.FDados.Edit();
         t.FDados.FieldByName(QStringLiteral("FOTO"))->SetAsBytes(lPng);
         // The picture follows the change of the field immediately, before any post: its size is
         // that of the image just encoded, 8 by 6.
         EXPECT_EQ(i->pixmap().size(), QSize(8, 6));
     }},
    {"botao_edit_f5_abre_a_pesquisa_e_o_texto_ao_lado",
     {.Nome = "DBBtnEd_Pais", .Caption = "País", .Campo = "FK_PAIS", .Tipo = TTipoControle::BotaoEdit,
      .Pesquisa = "Paises", .NomeTexto = "DBLbl_Pais", .CampoTexto = "LKP_PAIS"},
     [](Construtor &t) {
         auto *e = t.Achar<TRzDBButtonEdit>("DBBtnEd_Pais");
         ASSERT_NE(e, nullptr);
         // One row yields two controls here: the key's edit, and a label named by NomeTexto that
         // shows the field given in CampoTexto.
         EXPECT_EQ(t.Achar<TRzDBLabel>("DBLbl_Pais")->text(), QStringLiteral("BRASIL"));
         // A cancelled lookup changes nothing.
         e->setFocus();
         QTest::keyClick(e, Qt::Key_F5);
         EXPECT_EQ(t.FPesquisas, 1);
         // The lookup ran, yet the record was not even put in edit: a cancelled search must not
         // leave the user with a changed state.
         EXPECT_EQ(t.FDados.State(), dsBrowse);
         // A key of 0 counts as no choice, just like Unassigned: the lookup is called but the data
         // set stays in browse.
         t.FResposta = Variant(0);
         QTest::keyClick(e, Qt::Key_F5);
         EXPECT_EQ(t.FDados.State(), dsBrowse);
         // A chosen key goes into the field; the focus moves on.
         t.FResposta = Variant(33);
         QTest::keyClick(e, Qt::Key_F5);
         // Three presses of F5, three calls: the two that chose nothing are counted as well.
         EXPECT_EQ(t.FPesquisas, 3);
         EXPECT_EQ(t.FDados.FieldByName(QStringLiteral("FK_PAIS"))->AsInteger(), 33);
         EXPECT_FALSE(e->hasFocus());
         // The button opens it too; disabled, neither does.
         t.FResposta = Variant(44);
         e->Botao().Acao->trigger();
         EXPECT_EQ(t.FDados.FieldByName(QStringLiteral("FK_PAIS"))->AsInteger(), 44);
         e->setEnabled(false);
         e->Botao().Acao->trigger();
         // The fourth call came from the button while the edit was enabled. Triggering the same
         // action on the disabled edit must add none, so the count stays at 4.
         EXPECT_EQ(t.FPesquisas, 4);
     }},
    {"ajuda_ao_lado_usavel_nos_dois_modos",
     {.Nome = "SpeedButton1", .Caption = "1", .Tipo = TTipoControle::Ajuda},
     [](Construtor &t) {
         auto *b = t.Achar<TSpeedButton>("SpeedButton1");
         ASSERT_NE(b, nullptr);
         EXPECT_EQ(b->toolTip(), QStringLiteral("1"));
         // Clicked only: Tab goes from parameter to parameter.
         EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
         int lCliques = 0;
         b->OnClick = [&lCliques](QObject *) { ++lCliques; };
         // Runs in both modes because the button is neither an entry nor a command: switching the
         // edit mode must not touch it. Two counted clicks show that the handler ran in each pass,
         // not merely that the button looked enabled.
         for (bool lEdicao : {false, true}) {
             t.FConstrutor->Habilitar(lEdicao);
             EXPECT_TRUE(b->isEnabled()) << lEdicao;
             QTest::mouseClick(b, Qt::LeftButton);
         }
         EXPECT_EQ(lCliques, 2);
     }},
    {"grade_de_detalhe_da_entidade_filha",
     {.Nome = "DBGrd_Itens", .Tipo = TTipoControle::GradeDetalhe, .Fonte = "FItens", .Colunas = kColunasItens},
     [](Construtor &t) {
         auto *g = t.Achar<TDBGrid>("DBGrd_Itens");
         ASSERT_NE(g, nullptr);
         ASSERT_EQ(g->ColumnCount(), 2);
         EXPECT_EQ(g->Columns(0).Title.Caption, QStringLiteral("Descrição"));
         EXPECT_TRUE(g->Columns(1).ReadOnly);
         // Fonte FItens ties the grid to the child data set, while the other rows of a screen stay
         // on the main one.
         EXPECT_EQ(g->DataSource(), &t.FFonteItens);
         EXPECT_TRUE(g->Options() & dgEditing);
         g->setFocus();
         // Down on the last row appends one; Esc takes it back untouched.
         QTest::keyClick(g, Qt::Key_Down);
         EXPECT_EQ(t.FItens.State(), dsInsert);
         QTest::keyClick(g, Qt::Key_Escape);
         EXPECT_EQ(t.FItens.State(), dsBrowse);
         EXPECT_EQ(t.FItens.RecordCount(), 1);
         // The first Insert state came from moving past the last row; here the Insert key alone
         // opens a new row.
         QTest::keyClick(g, Qt::Key_Insert);
         EXPECT_EQ(t.FItens.State(), dsInsert);
     }},
    {"abas_sem_paginas_da_largura_toda",
     {.Nome = "TbCtrl_Grupos", .Tipo = TTipoControle::Abas, .Itens = Tipos},
     [](Construtor &t) {
         auto *a = t.Achar<TRzTabControl>("TbCtrl_Grupos");
         ASSERT_NE(a, nullptr);
         // The tabs come from the same item function a combo uses, one tab per text.
         ASSERT_EQ(a->count(), 2);
         EXPECT_EQ(a->tabText(1), QStringLiteral("PJ"));
         // Not an entry: the edit mode leaves the tabs clickable.
         t.FConstrutor->Habilitar(false);
         EXPECT_TRUE(a->isEnabled());
         // The screen adds the tabs it knows only when it runs; the arrows walk them.
         a->addTab(QStringLiteral("Outro"));
         a->setFocus();
         QTest::keyClick(a, Qt::Key_Right);
         // With three tabs and the first one current, Right leads to index 1.
         EXPECT_EQ(a->currentIndex(), 1);
         // The whole width: no label, straight in the page's layout.
         EXPECT_EQ(t.FLayoutPrincipal->itemAt(0)->widget(), a);
     }},
    {"lista_editavel_com_suas_teclas",
     {.Nome = "Grd_Lista", .Caption = "Lista", .Tipo = TTipoControle::ListaEditavel, .Tamanho = 10, .Recusar = ",:"},
     [](Construtor &t) {
         auto *g = t.Achar<TGradeLista>("Grd_Lista");
         ASSERT_NE(g, nullptr);
         EXPECT_EQ(g->ColCount(), 1);
         g->SetLinhas({QStringLiteral("A")});
         g->setFocus();
         // Not editable: the keys do nothing.
         QTest::keyClick(g, Qt::Key_Insert);
         // Still the single row A: until SetEditavel(true) the Insert key is ignored.
         EXPECT_EQ(g->RowCount(), 1);
         g->SetEditavel(true);
         QTest::keyClick(g, Qt::Key_Insert);
         EXPECT_EQ(g->RowCount(), 2);
         QTest::keyClick(g, Qt::Key_Insert);  // the last row is blank: no other
         EXPECT_EQ(g->RowCount(), 2);
         // The first key opens the cell's editor; the others go where the focus then is.
         for (const QChar c : QStringLiteral("B,:C"))
             QTest::keyClicks(QApplication::focusWidget(), QString(c));
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
         // Recusar lists the comma and the colon, so typing B,:C leaves BC in the second row.
         EXPECT_EQ(g->Linhas(), (QStringList{QStringLiteral("A"), QStringLiteral("BC")}));
         g->setCurrentCell(0, 0);
         QTest::keyClick(g, Qt::Key_Delete, Qt::ControlModifier);
         // Ctrl+Delete acts on the current row, which is why the current cell was moved to row 0
         // first: A goes and BC remains.
         EXPECT_EQ(g->Linhas(), QStringList{QStringLiteral("BC")});
     }},
};

// Adds the case parameter to the fixture. WithParamInterface is used and not TestWithParam because
// Construtor already derives from testing::Test, and a second copy of that base would not work.
class TipoDeControle : public Construtor, public testing::WithParamInterface<CasoTipo> {};

// Runs each kind alone on a screen of one row, so a failure points to that kind and not to its
// neighbours.
TEST_P(TipoDeControle, ConstruidoVinculadoComSuasTeclas)
{
    // Kept in a local array that lives through both the build and the checks, since the builder is
    // given a span over it.
    const TControleTela lLinhas[] = {GetParam().linha};
    Montar(lLinhas);
    // The builder must know the control by the name of its row; this is checked here once for all
    // kinds, before the checks of the case.
    ASSERT_NE(FConstrutor->Controle(QString::fromUtf8(GetParam().linha.Nome)), nullptr);
    GetParam().conferir(*this);
}

INSTANTIATE_TEST_SUITE_P(Tipos, TipoDeControle, testing::ValuesIn(kTipos),
                         [](const auto &info) { return std::string(info.param.nome); });

// ---- Places, order and entities ----

constexpr TControleTela kLugares[] = {
    {.Nome = "DBEd_Nome", .Caption = "Nome", .Campo = "NOME", .Ordem = 2},
    {.Nome = "DBLbl_Id", .Caption = "Código", .Campo = "ID", .Tipo = TTipoControle::Rotulo, .Ordem = 1},
    {.Nome = "DBEd_Qtde", .Caption = "Qtde", .Campo = "QTDE", .Tipo = TTipoControle::Numero, .Ordem = 2, .MesmaLinha = true},
    {.Nome = "DBEd_Oculto", .Campo = "TIPO", .Ordem = 3, .Oculto = true},
    {.Nome = "Btn_Selecionar", .Caption = "F11 Selecionar", .Tipo = TTipoControle::Botao, .Tecla = Qt::Key_F11},
    {.Nome = "TabSht_Endereco", .Caption = "Endereço [Alt+E]", .Tipo = TTipoControle::Pagina, .Pagina = "TabSht_Principal",
     .Ordem = 5, .Tecla = Qt::ALT | Qt::Key_E},
    {.Nome = "TabSht_Outros", .Caption = "Outros", .Tipo = TTipoControle::Pagina, .Pagina = "TabSht_Principal", .Ordem = 5},
    {.Nome = "GrpBox_Acesso", .Caption = "Acesso", .Tipo = TTipoControle::Grupo, .Pagina = "TabSht_Outros"},
    {.Nome = "DBChkBox_Ativo", .Caption = "Ativo", .Campo = "ATIVO", .Tipo = TTipoControle::Check, .Pagina = "GrpBox_Acesso"},
    {.Nome = "Btn_Copiar", .Caption = "Copiar", .Tipo = TTipoControle::Botao, .Pagina = "TabSht_Endereco"},
    {.Nome = "DBEd_Cidade", .Caption = "Cidade", .Campo = "NOME", .Pagina = "TabSht_Endereco"},
    {.Nome = "Btn_Mapa", .Caption = "Mapa", .Tipo = TTipoControle::Botao, .Pagina = "TabSht_Endereco", .MesmaLinha = true},
    {.Nome = "TabSht_Itens", .Caption = "Itens", .Tipo = TTipoControle::Pagina},
    {.Nome = "DBGrd_Itens", .Tipo = TTipoControle::GradeDetalhe, .Fonte = "FItens", .Pagina = "TabSht_Itens",
     .Colunas = kColunasItens},
    {.Nome = "TabSht_Historico", .Caption = "Histórico", .Tipo = TTipoControle::Pagina, .SomenteLeitura = true},
    {.Nome = "Ed_Filtro", .Caption = "Filtro", .Pagina = "TabSht_Historico"},
    {.Nome = "DBEd_Fixo", .Caption = "Fixo", .Campo = "NOME", .Pagina = "TabSht_Outros", .SomenteLeitura = true},
};

// Walks the layout built from kLugares, which mixes rows, pages, sub-pages, groups and buttons in
// a written order that differs from their Ordem. The checks read the real layouts and parents, so
// a change in how the builder nests its layouts shows up here.
TEST_F(Construtor, PaginasSubpaginasGruposEOrdemDasLinhas)
{
    Montar(kLugares);
    // Top-level pages join the page control after the form's own; sub-pages make one on their page.
    ASSERT_EQ(FPaginas->count(), 3);
    // Index 0 is the form's own page; the two rows of kind Pagina without a parent page follow it
    // in the order written.
    EXPECT_EQ(FPaginas->widget(1)->objectName(), QStringLiteral("TabSht_Itens"));
    EXPECT_EQ(FPaginas->widget(2)->objectName(), QStringLiteral("TabSht_Historico"));
    // A page placed inside another page needs a page control there, and the builder makes one
    // named PgCtrl_ plus the name of the parent page.
    auto *lSub = Achar<TPageControl>("PgCtrl_TabSht_Principal");
    ASSERT_NE(lSub, nullptr);
    EXPECT_EQ(lSub->parentWidget(), FPrincipal);
    ASSERT_EQ(lSub->count(), 2);
    // Both sub-pages have Ordem 5, so the order in which they are written decides and Endereço
    // comes first.
    EXPECT_EQ(lSub->tabText(0), QStringLiteral("Endereço [Alt+E]"));
    EXPECT_TRUE(FPrincipal->isAncestorOf(Achar("DBChkBox_Ativo")));
    EXPECT_EQ(Achar("DBChkBox_Ativo")->parentWidget(), Achar("GrpBox_Acesso"));
    EXPECT_EQ(Achar("DBGrd_Itens")->parentWidget(), Achar("TabSht_Itens"));
    // A button without a page joins the command panel; one with a page sits there.
    EXPECT_EQ(Achar("Btn_Selecionar")->parentWidget(), FComandos);
    // A sub-page's rows sit in a scrolling area, so a page too short for them scrolls
    // instead of squeezing them.
    auto *lRolagem = Achar<QScrollArea>("TabSht_Endereco_Rolagem");
    ASSERT_NE(lRolagem, nullptr);
    EXPECT_EQ(lRolagem->parentWidget(), Achar("TabSht_Endereco"));
    EXPECT_EQ(Achar("Btn_Copiar")->parentWidget(), lRolagem->widget());
    // A button beside a row sits in that row's line, not in the button bar.
    auto *lEndereco = static_cast<QBoxLayout *>(lRolagem->widget()->layout());
    QLayout *lLinhaCidade = nullptr;
    // The page's layout holds the button bar and the rows as separate items, so the search skips
    // items that are not a form layout. The field cell of the first row is itself a layout,
    // because the edit shares its line with Btn_Mapa.
    for (int i = 0; i < lEndereco->count() && !lLinhaCidade; ++i)
        if (auto *f = qobject_cast<QFormLayout *>(lEndereco->itemAt(i)->layout()))
            lLinhaCidade = f->itemAt(0, QFormLayout::FieldRole)->layout();
    ASSERT_NE(lLinhaCidade, nullptr);
    EXPECT_EQ(lLinhaCidade->itemAt(1)->widget(), Achar("Btn_Mapa"));
    // Ordem first, then as written; a row beside the one before it shares its line.
    auto *lForm = qobject_cast<QFormLayout *>(FLayoutPrincipal->itemAt(0)->layout());
    ASSERT_NE(lForm, nullptr);
    // DBLbl_Id is written after DBEd_Nome but has Ordem 1 against 2, so it takes the first row.
    EXPECT_EQ(lForm->itemAt(0, QFormLayout::LabelRole)->widget()->objectName(), QStringLiteral("Lbl_DBLbl_Id"));
    auto *lLinha = lForm->itemAt(1, QFormLayout::FieldRole)->layout();
    ASSERT_NE(lLinha, nullptr);
    // The shared line reads edit, label, edit: the first control's own label stays in the form's
    // label cell, while the label of the control that joins the line goes into the line with it.
    EXPECT_EQ(lLinha->itemAt(0)->widget()->objectName(), QStringLiteral("DBEd_Nome"));
    EXPECT_EQ(lLinha->itemAt(1)->widget()->objectName(), QStringLiteral("Lbl_DBEd_Qtde"));
    EXPECT_EQ(lLinha->itemAt(2)->widget()->objectName(), QStringLiteral("DBEd_Qtde"));
    // The sub-pages come after the rows of the main page, by their Ordem.
    EXPECT_EQ(FLayoutPrincipal->itemAt(1)->widget(), lSub);
    // A hidden row is built and bound, never shown.
    EXPECT_EQ(Achar<TRzDBEdit>("DBEd_Oculto")->text(), QStringLiteral("PF"));
    EXPECT_FALSE(Achar("DBEd_Oculto")->isVisible());
}

TItensTela OpcoesDoMenu(TBaseSistema *)
{
    // Each pair is an item's name and its caption. A caption of a single dash makes a separator,
    // which takes a place in the menu but cannot be looked up by name.
    return {{QStringLiteral("MnItm_Dividir"), QStringLiteral("Dividir")},
            {QStringLiteral("MnItm_Sep"), QStringLiteral("-")},
            {QStringLiteral("MnItm_Pedido"), QStringLiteral("Novo Pedido")}};
}

// A button with items drops them as a menu: its key opens it, the arrows and Enter
// choose, each item by its name and its tag (separators not counted).
TEST_F(Construtor, BotaoComItensAbreOMenuPelaTecla)
{
    static constexpr TControleTela kLinhas[] = {
        {.Nome = "MnBtn_Opcoes", .Caption = "Mais Opções", .Tipo = TTipoControle::Botao, .Itens = OpcoesDoMenu,
         .Tecla = Qt::Key_F6},
    };
    Montar(kLinhas);
    TMenuItem *lDividir = FConstrutor->ItemMenu(QStringLiteral("MnItm_Dividir"));
    TMenuItem *lPedido = FConstrutor->ItemMenu(QStringLiteral("MnItm_Pedido"));
    ASSERT_NE(lDividir, nullptr);
    ASSERT_NE(lPedido, nullptr);
    EXPECT_EQ(FConstrutor->ItemMenu(QStringLiteral("MnItm_Sep")), nullptr);
    // The tags count from 1 and pass over separators: Dividir has 1 and Pedido has 2, although
    // Pedido is the third entry of the menu.
    EXPECT_EQ(lDividir->Tag(), 1);
    EXPECT_EQ(lPedido->Tag(), 2);
    QStringList lEscolhidos;
    lDividir->OnClick = [&](QObject *) { lEscolhidos << QStringLiteral("dividir"); };
    lPedido->OnClick = [&](QObject *) { lEscolhidos << QStringLiteral("pedido"); };
    // Disabled so that the first entry cannot be chosen: the single Down below must end on Pedido.
    lDividir->SetEnabled(false);
    // The button is in the command panel, like any other; its key opens the menu.
    EXPECT_EQ(Achar("MnBtn_Opcoes")->parentWidget(), FComandos);
    // The key opens the menu and returns without waiting for a choice, so the test can go on to
    // inspect the popup and send it keys.
    ASSERT_TRUE(FConstrutor->Tecla(Qt::Key_F6, Qt::NoModifier));
    QApplication::processEvents();
    auto *lMenu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(lMenu, nullptr);
    // Two items and one separator: the menu keeps all three entries, though just two can be found
    // through ItemMenu.
    ASSERT_EQ(lMenu->actions().size(), 3);
    EXPECT_TRUE(lMenu->actions().at(1)->isSeparator());
    // The disabled item and the separator are passed over.
    QTest::keyClick(lMenu, Qt::Key_Down);
    QTest::keyClick(lMenu, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(lEscolhidos, QStringList{QStringLiteral("pedido")});
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// A control no kind describes, placed by the form: with a caption it is a row
// (its label beside it, in Tab order among the rows), even when it is a button;
// without one a button joins the button bar.
TEST(ConstrutorColocar, ControleProprioComRotuloEntraNasLinhas)
{
    static constexpr TControleTela kLinhas[] = {
        {.Nome = "Ed_Antes", .Caption = "Antes"},
        {.Nome = "Ed_Depois", .Caption = "Depois", .Ordem = 2},
    };
    // Declared before the builder, so the builder is destroyed first and the form outlives it. The
    // fixture gets the same order by resetting its builder in TearDown.
    std::unique_ptr<TForm> f(TComponent::Create<TForm>(nullptr));
    f->SetName(QStringLiteral("fColocar"));
    auto *l = new QVBoxLayout(f.get());
    // Created by the test and merely handed to the builder, which has to lay it out without
    // knowing its kind. Its name still matters: the label beside it is named from it.
    auto *lAmostra = new QPushButton(f.get());
    lAmostra->setObjectName(QStringLiteral("Shp_Cor"));
    auto *lSolto = new QPushButton(QStringLiteral("Solto"), f.get());
    lSolto->setObjectName(QStringLiteral("Btn_Solto"));
    TConstrutorTela c(f.get(), kLinhas);
    c.Conteiner(QStringLiteral("fColocar"), f.get(), l, 0, TPapelConteiner::Edicao, true);
    // Placed before Montar so that the control is sorted with the rows: position 1 falls between
    // Ed_Antes, which gives no Ordem, and Ed_Depois, which has 2.
    c.Colocar(lAmostra, QStringLiteral("fColocar"), 1, QStringLiteral("Cor"));
    c.Colocar(lSolto, QStringLiteral("fColocar"), 3);
    c.Montar();
    auto *lRotulo = f->findChild<QLabel *>(QStringLiteral("Lbl_Shp_Cor"));
    ASSERT_NE(lRotulo, nullptr);
    EXPECT_EQ(lRotulo->text(), QStringLiteral("Cor"));
    EXPECT_EQ(lRotulo->buddy(), lAmostra);
    auto *lForm = qobject_cast<QFormLayout *>(l->itemAt(0)->layout());
    ASSERT_NE(lForm, nullptr);
    ASSERT_EQ(lForm->rowCount(), 3);
    EXPECT_EQ(lForm->itemAt(1, QFormLayout::LabelRole)->widget(), lRotulo);
    EXPECT_EQ(lForm->itemAt(1, QFormLayout::FieldRole)->layout()->itemAt(0)->widget(), lAmostra);
    // The uncaptioned button is not a form row: it sits in a bar of its own.
    EXPECT_EQ(lForm->indexOf(lSolto), -1);
    // The bar is the next item after the form of rows in the outer layout, and the loose button is
    // the first thing in it.
    EXPECT_EQ(qobject_cast<QHBoxLayout *>(l->itemAt(1)->layout())->indexOf(lSolto), 0);
    f->show();
    f->activateWindow();
    QApplication::processEvents();
    c.Controle(QStringLiteral("Ed_Antes"))->setFocus();
    // Tab has to follow the rows as shown. Qt's default chain follows creation, and the sample
    // button was created before either edit, so without a chain set by the builder the order would
    // be wrong.
    QTest::keyClick(c.Controle(QStringLiteral("Ed_Antes")), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), lAmostra);
    QTest::keyClick(lAmostra, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), c.Controle(QStringLiteral("Ed_Depois")));
}

// The dialogs' frame: the rows in their panel, the buttons below them at the right, the
// buttons' keys working; a stretching frame gives the rows all the height the window grows by.
class FrameDeDialogo : public testing::TestWithParam<bool> {};

// Runs twice, with a stretching and with a tight frame, because both share the arrangement and
// differ just in who gets the extra height when the window grows.
TEST_P(FrameDeDialogo, LinhasSobreBotoesADireita)
{
    static constexpr TControleTela kLinhas[] = {
        {.Nome = "Ed_Nome", .Caption = "Nome"},
        {.Nome = "Btn_Gravar", .Caption = "Gravar", .Tipo = TTipoControle::Botao, .Tecla = Qt::Key_F10},
        {.Nome = "Btn_Cancelar", .Caption = "Cancelar", .Tipo = TTipoControle::Botao},
    };
    const bool lEsticar = GetParam();
    std::unique_ptr<TForm> f(TComponent::Create<TForm>(nullptr));
    f->SetName(QStringLiteral("fFrame"));
    TConstrutorTela c(f.get(), kLinhas);
    // Does the work of the Conteiner calls made by the fixture: it gives the form its layout and
    // provides the places where the rows and the buttons land, so no row needs a Pagina.
    QVBoxLayout *l = c.LinhasSobreBotoes(f.get(), QStringLiteral("Pn_Linhas"), lEsticar);
    c.Montar();
    ASSERT_EQ(l, f->layout());
    ASSERT_EQ(l->count(), 2);
    QWidget *lLinhas = l->itemAt(0)->widget();
    QWidget *lBotoes = l->itemAt(1)->widget();
    EXPECT_TRUE(lLinhas->isAncestorOf(c.Controle(QStringLiteral("Ed_Nome"))));
    EXPECT_TRUE(lBotoes->isAncestorOf(c.Controle(QStringLiteral("Btn_Gravar"))));
    EXPECT_TRUE(lBotoes->isAncestorOf(c.Controle(QStringLiteral("Btn_Cancelar"))));
    int lCliques = 0;
    // Cast to TButton because OnClick belongs to it, while Controle returns the general type.
    auto *lGravar = dynamic_cast<TButton *>(c.Controle(QStringLiteral("Btn_Gravar")));
    ASSERT_NE(lGravar, nullptr);
    lGravar->OnClick = [&lCliques](QObject *) { ++lCliques; };
    f->resize(500, 150);
    f->show();
    QApplication::processEvents();
    // Both heights are measured in the window 150 high, after the events have settled the layout,
    // as the base for comparing with the window 400 high.
    const int lAltura = lLinhas->height();
    const int lAlturaBotoes = lBotoes->height();
    // In a window 500 wide, an x beyond 250 puts the button in the right half. The position is
    // mapped to the form, since x() alone would be relative to the bar.
    EXPECT_GT(c.Controle(QStringLiteral("Btn_Gravar"))->mapTo(f.get(), QPoint()).x(), 250);
    EXPECT_GT(lBotoes->y(), lLinhas->y());
    f->resize(500, 400);
    QApplication::processEvents();
    // The window grew by 250 and the rows must take more than 100 of that in either frame, so a
    // tight frame still gives them a good part.
    EXPECT_GT(lLinhas->height(), lAltura + 100);
    // Stretched, the rows take all the new height; otherwise the button bar takes its share.
    EXPECT_EQ(lBotoes->height() == lAlturaBotoes, lEsticar) << lAlturaBotoes << " -> " << lBotoes->height();
    EXPECT_TRUE(c.Tecla(Qt::Key_F10, Qt::NoModifier));
    // Exactly one click: Tecla found Btn_Gravar through its F10 and ran its handler once.
    EXPECT_EQ(lCliques, 1);
    // A key Qt cannot name (an accented letter sent without its key code) presses no key-less button.
    int lCancelados = 0;
    auto *lCancelar = dynamic_cast<TButton *>(c.Controle(QStringLiteral("Btn_Cancelar")));
    ASSERT_NE(lCancelar, nullptr);
    lCancelar->OnClick = [&lCancelados](QObject *) { ++lCancelados; };
    EXPECT_FALSE(c.Tecla(Qt::Key_unknown, Qt::NoModifier));
    EXPECT_EQ(lCancelados, 0);
}
INSTANTIATE_TEST_SUITE_P(FrameDeDialogo, FrameDeDialogo, testing::Bool(),
                         [](const auto &info) { return info.param ? std::string("esticado") : std::string("justo"); });

// Follows the edit mode over the whole of kLugares. Habilitar(true) opens the entries and shuts
// the command panel, Habilitar(false) does the reverse, and labels and viewing pages stay out of
// it. PrimeiroEditavel depends on that state and on which page is showing, so the order of the
// steps below matters.
TEST_F(Construtor, ModoDeEdicaoEPrimeiroEditavelPorLugar)
{
    Montar(kLugares);
    FConstrutor->Habilitar(false);
    EXPECT_FALSE(Achar("DBEd_Nome")->isEnabled());
    EXPECT_FALSE(Achar("DBChkBox_Ativo")->isEnabled());
    // A button follows the role of its place: this one sits on an editing page and so goes with
    // the entries, unlike the button in the command panel checked next.
    EXPECT_FALSE(Achar("Btn_Copiar")->isEnabled());
    EXPECT_FALSE(Achar("DBGrd_Itens")->isEnabled());
    EXPECT_TRUE(Achar("Btn_Selecionar")->isEnabled());  // a command: used out of edit mode
    EXPECT_TRUE(Achar("DBLbl_Id")->isEnabled());
    // With the entries disabled nothing on the page can take typing, and the answer is null
    // instead of a disabled control.
    EXPECT_EQ(FConstrutor->PrimeiroEditavel(QStringLiteral("TabSht_Principal")), nullptr);
    FConstrutor->Habilitar(true);
    EXPECT_TRUE(Achar("DBEd_Nome")->isEnabled());
    EXPECT_TRUE(Achar("DBChkBox_Ativo")->isEnabled());
    EXPECT_TRUE(Achar("Btn_Copiar")->isEnabled());
    EXPECT_TRUE(Achar("DBGrd_Itens")->isEnabled());
    // In edit mode the commands close, so one such as a selection cannot be started in the middle
    // of a change.
    EXPECT_FALSE(Achar("Btn_Selecionar")->isEnabled());
    EXPECT_FALSE(Achar("DBEd_Fixo")->isEnabled());  // read-only: never typed in
    EXPECT_TRUE(Achar("Ed_Filtro")->isEnabled());   // a viewing page is left alone
    FConstrutor->Habilitar(false);
    EXPECT_TRUE(Achar("Ed_Filtro")->isEnabled());
    FConstrutor->Habilitar(true);
    // The first control of the place that takes typing, in layout order, the hidden one not counted.
    EXPECT_EQ(FConstrutor->PrimeiroEditavel(QStringLiteral("TabSht_Principal")), Achar("DBEd_Nome"));
    // Only what shows: a page's controls count once the page is shown.
    EXPECT_EQ(FConstrutor->PrimeiroEditavel(QStringLiteral("TabSht_Outros")), nullptr);
    // Index 1 of the inner page control is TabSht_Outros; showing it makes its controls eligible.
    Achar<TPageControl>("PgCtrl_TabSht_Principal")->setCurrentIndex(1);
    // The check sits in a group on that page, so the search goes down into groups. DBEd_Fixo on
    // the same page is read-only and could not be the answer.
    EXPECT_EQ(FConstrutor->PrimeiroEditavel(QStringLiteral("TabSht_Outros")), Achar("DBChkBox_Ativo"));
    EXPECT_EQ(FConstrutor->PrimeiroEditavel(QStringLiteral("TabSht_Itens")), nullptr);
    // Index 1 of the outer page control is TabSht_Itens, whose only control is the grid; a grid
    // counts as something that takes typing.
    FPaginas->setCurrentIndex(1);
    EXPECT_EQ(FConstrutor->PrimeiroEditavel(QStringLiteral("TabSht_Itens")), Achar("DBGrd_Itens"));
}

// Tecla takes a key and its modifiers and tells by its result whether a row used it. Depending on
// the kind of row, the key runs a button's handler or shows a page; a page that cannot be reached
// at the moment does not take its key.
TEST_F(Construtor, TeclasDasLinhasClicamMostramEAbrem)
{
    Montar(kLugares);
    int lCliques = 0;
    auto *b = Achar<TButton>("Btn_Selecionar");
    b->OnClick = [&](QObject *) { ++lCliques; };
    EXPECT_TRUE(FConstrutor->Tecla(Qt::Key_F11, Qt::NoModifier));
    // The handler runs for a disabled button too: it says why it cannot.
    b->setEnabled(false);
    EXPECT_TRUE(FConstrutor->Tecla(Qt::Key_F11, Qt::NoModifier));
    EXPECT_EQ(lCliques, 2);
    // The modifiers must match the row's exactly, so Shift+F11 is not taken as F11.
    EXPECT_FALSE(FConstrutor->Tecla(Qt::Key_F11, Qt::ShiftModifier));
    auto *lSub = Achar<TPageControl>("PgCtrl_TabSht_Principal");
    // Moves away from Endereço first; otherwise the page would already be current and Alt+E would
    // prove nothing.
    lSub->setCurrentIndex(1);
    EXPECT_TRUE(FConstrutor->Tecla(Qt::Key_E, Qt::AltModifier));
    EXPECT_EQ(lSub->currentWidget(), Achar("TabSht_Endereco"));
    // Its page control hidden (another top-level page shown), the key is not taken.
    FPaginas->setCurrentIndex(1);
    EXPECT_FALSE(FConstrutor->Tecla(Qt::Key_E, Qt::AltModifier));
    // No row has F12, and the false answer lets the caller treat the key as unused.
    EXPECT_FALSE(FConstrutor->Tecla(Qt::Key_F12, Qt::NoModifier));
}

constexpr TControleTela kCaixas[] = {
    {.Nome = "GrpBoxDin_Oculta", .Caption = "Oculta", .Tipo = TTipoControle::GrupoRecolhivel, .Oculto = true},
    {.Nome = "GrpBoxDin_Simples", .Caption = "Pesquisa Simplificada", .Tipo = TTipoControle::GrupoRecolhivel},
    {.Nome = "Ed_Chaves", .Caption = "Chaves", .Pagina = "GrpBoxDin_Simples"},
    {.Nome = "GrpBoxDin_Avancada", .Caption = "Pesquisa Avançada", .Tipo = TTipoControle::GrupoRecolhivel,
     .Tecla = Qt::Key_F7, .Aberto = true},
    {.Nome = "Ed_Razao", .Caption = "Razão", .Pagina = "GrpBoxDin_Avancada"},
};

// The two visible boxes of kCaixas act as one set in which one box is open at a time, whether the
// change comes from the keyboard, from code or from the row's key. The box that starts open is the
// one whose row has Aberto.
TEST_F(Construtor, CaixasRecolhiveisUmaAbertaDeCadaVez)
{
    Montar(kCaixas);
    auto *s = Achar<TGroupBoxDinamico>("GrpBoxDin_Simples");
    auto *a = Achar<TGroupBoxDinamico>("GrpBoxDin_Avancada");
    ASSERT_TRUE(s && a);
    // The sign in the title shows the state: a plus for a closed box, a minus for an open one. It
    // is added to the row's caption, so code that reads the title gets it too.
    EXPECT_EQ(s->title(), QStringLiteral("+ Pesquisa Simplificada"));
    EXPECT_EQ(a->title(), QStringLiteral("- Pesquisa Avançada"));
    EXPECT_FALSE(Achar("Ed_Chaves")->isVisible());
    EXPECT_TRUE(Achar("Ed_Razao")->isVisible());
    // A hidden box is not shown and takes no turn.
    EXPECT_FALSE(Achar("GrpBoxDin_Oculta")->isVisible());
    int lAberturas = 0;
    // Counts the openings of this box alone, to be compared at the end with the number of times it
    // was opened.
    s->OnOpen = [&](QObject *) { ++lAberturas; };
    // Space on a box's caption opens it and closes the other.
    s->setFocus();
    QTest::keyClick(s, Qt::Key_Space);
    EXPECT_TRUE(s->Aberto());
    EXPECT_FALSE(a->Aberto());
    EXPECT_TRUE(Achar("Ed_Chaves")->isVisible());
    EXPECT_FALSE(Achar("Ed_Razao")->isVisible());
    EXPECT_EQ(lAberturas, 1);
    // Closing one opens the other; the row's key opens its box.
    QTest::keyClick(s, Qt::Key_Space);
    EXPECT_TRUE(a->Aberto());
    EXPECT_FALSE(s->Aberto());
    // Opening from code obeys the same rule as the keyboard and sets up the key test: the advanced
    // box is closed before F7 is sent.
    s->SetAberto(true);
    EXPECT_TRUE(FConstrutor->Tecla(Qt::Key_F7, Qt::NoModifier));
    EXPECT_TRUE(a->Aberto());
    EXPECT_FALSE(s->Aberto());
    // Two openings of the simple box, one by Space and one by SetAberto; F7 opened the other box
    // and adds none.
    EXPECT_EQ(lAberturas, 2);
}

// ---- What a description names that does not exist ----

constexpr TControleTela kCampoInexistente[] = {{.Nome = "DBEd_X", .Caption = "X", .Campo = "NAO_EXISTE"}};
constexpr TControleTela kPaginaInexistente[] = {{.Nome = "DBEd_Nome", .Campo = "NOME", .Pagina = "TabSht_Nenhuma"}};
// Both fields exist, so the repeated name is the one reason to refuse the second row.
constexpr TControleTela kNomeRepetido[] = {{.Nome = "DBEd_Nome", .Campo = "NOME"}, {.Nome = "DBEd_Nome", .Campo = "TIPO"}};
// The name belongs to the fixture's panel and not to a row: names must be unique across the whole
// form, or a search by name could find the wrong control.
constexpr TControleTela kNomeDoForm[] = {{.Nome = "Pn_Comandos", .Caption = "Comandos", .Tipo = TTipoControle::Botao}};
constexpr TControleTela kPesquisaInexistente[] = {
    {.Nome = "DBBtnEd_Pais", .Campo = "FK_PAIS", .Tipo = TTipoControle::BotaoEdit, .Pesquisa = "Planetas"}};
// Unlike a plain edit, a field with a button cannot be built without a Pesquisa, since the button
// would have nothing to open.
constexpr TControleTela kSemPesquisa[] = {{.Nome = "DBBtnEd_Pais", .Campo = "FK_PAIS", .Tipo = TTipoControle::BotaoEdit}};
constexpr TControleTela kFonteInexistente[] = {{.Nome = "DBEd_Rua", .Campo = "RUA", .Fonte = "FEndereco"}};
constexpr TColunaTela kColunaInexistente[] = {{.Campo = "PRECO", .Titulo = "Preço"}};
constexpr TControleTela kGradeInexistente[] = {
    {.Nome = "DBGrd_Itens", .Tipo = TTipoControle::GradeDetalhe, .Fonte = "FItens", .Colunas = kColunaInexistente}};
// Each group names the other as its place, so neither has a parent that could be built first. Both
// rows are reported, each with its own message.
constexpr TControleTela kDentroDeSi[] = {
    {.Nome = "GrpBox_A", .Tipo = TTipoControle::Grupo, .Pagina = "GrpBox_B"},
    {.Nome = "GrpBox_B", .Tipo = TTipoControle::Grupo, .Pagina = "GrpBox_A"}};
// Reads the lines of a list from the entity. The fixture's bare data sets have no entity behind
// them, so a row that uses it must be refused.
QStringList Linhas(TBaseSistema *)
{
    return {};
}
constexpr TControleTela kListaSemEntidade[] = {
    {.Nome = "Grd_Lista", .Tipo = TTipoControle::ListaEditavel, .LerLinhas = Linhas}};
// Two unrelated faults in one table: the check goes on after the first and reports both in a
// single message.
constexpr TControleTela kVarios[] = {{.Nome = "DBEd_X", .Campo = "NAO_EXISTE"}, {.Nome = "DBEd_Y", .Pagina = "Nenhuma"}};
// Paises is declared without a function that gives the text of a key, and the row has no
// CampoTexto either, so nothing could fill the label named by NomeTexto.
constexpr TControleTela kTextoSemPesquisaQueODe[] = {
    {.Nome = "BtnEd_Pais", .Tipo = TTipoControle::BotaoEdit, .Pesquisa = "Paises", .NomeTexto = "Lbl_Pais"}};
// A row is either bound to a field or used as a search filter; giving both Campo and Filtro is
// refused.
constexpr TControleTela kFiltroVinculado[] = {{.Nome = "DBEd_Nome", .Campo = "NOME", .Filtro = "NOME"}};

struct CasoRecusa {
    const char *nome;
    // A view over one of the tables above, which are constants at namespace scope and so outlive
    // the case.
    std::span<const TControleTela> linhas;
    // The expected reasons, one text per refused row, in the order of the rows and without the two
    // heading lines.
    QStringList motivos;
};

void PrintTo(const CasoRecusa &c, std::ostream *os)
{
    *os << c.nome;
}

const CasoRecusa kRecusas[] = {
    {"campo_que_a_entidade_nao_tem", kCampoInexistente,
     {"a linha \"DBEd_X\": o campo \"NAO_EXISTE\" não existe em a entidade principal"}},
    {"pagina_que_nao_existe", kPaginaInexistente, {"a linha \"DBEd_Nome\": a página \"TabSht_Nenhuma\" não existe"}},
    {"nome_repetido", kNomeRepetido, {"a linha \"DBEd_Nome\": o nome \"DBEd_Nome\" já é de outro controle da tela"}},
    {"nome_de_um_controle_do_form", kNomeDoForm,
     {"a linha \"Pn_Comandos\": o nome \"Pn_Comandos\" já é de outro controle da tela"}},
    {"pesquisa_que_nao_existe", kPesquisaInexistente, {"a linha \"DBBtnEd_Pais\": a pesquisa \"Planetas\" não existe"}},
    {"campo_com_botao_sem_pesquisa", kSemPesquisa,
     {"a linha \"DBBtnEd_Pais\": um campo com botão precisa de uma pesquisa"}},
    {"entidade_que_nao_existe", kFonteInexistente, {"a linha \"DBEd_Rua\": a entidade \"FEndereco\" não existe"}},
    {"coluna_que_a_filha_nao_tem", kGradeInexistente,
     {"a linha \"DBGrd_Itens\": o campo \"PRECO\" não existe em \"FItens\""}},
    {"pagina_dentro_de_si_mesma", kDentroDeSi,
     {"a linha \"GrpBox_A\": a página \"GrpBox_A\" está dentro de si mesma",
      "a linha \"GrpBox_B\": a página \"GrpBox_B\" está dentro de si mesma"}},
    {"lista_da_entidade_sobre_dados_sem_entidade", kListaSemEntidade,
     {"a linha \"Grd_Lista\": uma lista lida da entidade precisa da entidade"}},
    {"texto_ao_lado_de_pesquisa_sem_texto", kTextoSemPesquisaQueODe,
     {"a linha \"BtnEd_Pais\": a pesquisa \"Paises\" não dá o texto ao lado"}},
    {"filtro_de_pesquisa_vinculado", kFiltroVinculado,
     {"a linha \"DBEd_Nome\": um filtro de pesquisa não se liga a um campo"}},
    {"todos_os_problemas_de_uma_vez", kVarios,
     {"a linha \"DBEd_X\": o campo \"NAO_EXISTE\" não existe em a entidade principal",
      "a linha \"DBEd_Y\": a página \"Nenhuma\" não existe"}},
};

class DescricaoRecusada : public Construtor, public testing::WithParamInterface<CasoRecusa> {};

// Each table must fail as a whole: the exception names the screen and each faulty row, and the
// form is left as it was. A half-built screen would show up in the component count taken before
// the attempt.
TEST_P(DescricaoRecusada, AoMontarComAMensagemQueNomeiaALinha)
{
    const int lAntes = FForm->ComponentCount();
    try {
        Montar(GetParam().linhas);
        FAIL() << "aceita";
    } catch (const TExceptionErroInterno &E) {
        // The message is one string with its lines separated by carriage returns: a heading, the
        // screen's name and then one reason per line.
        const QStringList lLinhas = E.Message().split(QLatin1Char('\r'));
        // Stops here if the heading is incomplete, since at(0) and at(1) need two lines to exist.
        ASSERT_GE(lLinhas.size(), 2);
        EXPECT_EQ(lLinhas.at(0), QStringLiteral("Erro Interno: Contate A Zelnar Sistemas."));
        EXPECT_EQ(lLinhas.at(1), QStringLiteral("Tela fTeste:"));
        // Dropping the first two lines leaves the reasons, compared as a whole list, so an extra
        // or misplaced reason fails too.
        EXPECT_EQ(lLinhas.mid(2), GetParam().motivos);
    }
    // Nothing was built.
    EXPECT_EQ(FForm->ComponentCount(), lAntes);
}

INSTANTIATE_TEST_SUITE_P(Recusas, DescricaoRecusada, testing::ValuesIn(kRecusas),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(Construtor, ColunasDaGradeDePesquisaNaOrdemDasLinhas)
{
    constexpr TColunaTela kColunas[] = {{.Campo = "NOME", .Titulo = "Nome do cliente", .Largura = 150},
                                        {.Campo = "ID", .Titulo = "Código", .Largura = 60}};
    // Owned by the form, so TearDown frees it.
    auto *g = new TDBGrid(FForm);
    // A static call that needs neither rows nor Montar: it fills the columns of a grid made
    // elsewhere and ties it to the source. The order in the table is the order on screen, so NOME
    // comes before ID although the data set defines ID first.
    TConstrutorTela::Colunas(g, kColunas, &FFonte);
    ASSERT_EQ(g->ColumnCount(), 2);
    EXPECT_EQ(g->Columns(0).FieldName, QStringLiteral("NOME"));
    EXPECT_EQ(g->Columns(0).Title.Caption, QStringLiteral("Nome do cliente"));
    EXPECT_EQ(g->Columns(0).Width, 150);
    EXPECT_EQ(g->Columns(1).FieldName, QStringLiteral("ID"));
    EXPECT_EQ(g->DataSource(), &FFonte);
}

// An editable box shows a value its list lacks: choosing no item no longer wipes the text.
TEST_F(Construtor, ComboEditavelMostraValorForaDaLista)
{
    constexpr TControleTela kLinhas[] = {{.Nome = "DBCmbBox_Tipo", .Campo = "TIPO", .Tipo = TTipoControle::Combo,
                                          .Itens = Tipos, .Digitavel = true}};
    Montar(kLinhas);
    auto *lTipo = Achar<TRzDBComboBox>("DBCmbBox_Tipo");
    FDados.Edit();
    // XX is neither PF nor PJ. The test sets it through the field, so the box has to follow the
    // data and not the other way round.
    FDados.FieldByName(QStringLiteral("TIPO"))->SetAsString(QStringLiteral("XX"));
    EXPECT_EQ(lTipo->currentText(), QStringLiteral("XX"));
    FDados.FieldByName(QStringLiteral("TIPO"))->SetAsString(QStringLiteral("PJ"));
    // Back to a listed value: PJ is the second item, so the selected index and the text agree
    // again.
    EXPECT_EQ(lTipo->currentIndex(), 1);
    EXPECT_EQ(lTipo->currentText(), QStringLiteral("PJ"));
}

}  // namespace

namespace {

TItensTela CoresLegenda(TBaseSistema *)
{
    // Each pair is a swatch's colour and its text. The position is the number used later to ask
    // for the colour or to paint a row: 0 is white, 1 is silver.
    return {{QStringLiteral("#FFFFFF"), QStringLiteral("Aguardando")}, {QStringLiteral("#C0C0C0"), QStringLiteral("Baixado")}};
}

// A header-and-items screen: the header on the main page, an item panel over the
// child entity, the read-only grid of the items beside it and a status legend.
constexpr TControleTela kCabecalhoEItens[] = {
    {.Nome = "DBEd_Nome", .Caption = "Nome", .Campo = "NOME"},
    {.Nome = "Lgd_Status", .Caption = "Status", .Tipo = TTipoControle::Legenda, .Itens = CoresLegenda},
    {.Nome = "Pn_Item", .Caption = "Item", .Tipo = TTipoControle::PainelItens},
    {.Nome = "DBEd_Descricao", .Caption = "Descrição", .Campo = "DESCRICAO", .Fonte = "FItens", .Pagina = "Pn_Item"},
    {.Nome = "DBEd_QtdeItem", .Caption = "Qtde", .Campo = "QTDE", .Tipo = TTipoControle::Numero, .Fonte = "FItens",
     .Pagina = "Pn_Item", .MesmaLinha = true},
    {.Nome = "GrpBoxDin_Impostos", .Caption = "Impostos", .Tipo = TTipoControle::GrupoRecolhivel, .Pagina = "Pn_Item"},
    {.Nome = "DBEd_QtdeImposto", .Caption = "Base", .Campo = "QTDE", .Tipo = TTipoControle::Numero, .Fonte = "FItens",
     .Pagina = "GrpBoxDin_Impostos"},
    {.Nome = "GrpBoxDin_Outros", .Caption = "Outros", .Tipo = TTipoControle::GrupoRecolhivel, .Pagina = "Pn_Item"},
    {.Nome = "Btn_GravarItem", .Caption = "Gravar [Ctrl+G]", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Item"},
    {.Nome = "DBGr_Itens", .Tipo = TTipoControle::GradeDetalhe, .Fonte = "FItens", .Colunas = kColunasItens,
     .SomenteLeitura = true},
    {.Nome = "Btn_Adiado", .Caption = "Adiado", .Tipo = TTipoControle::Botao, .Oculto = true},
};

}  // namespace

// An item panel has a switch of its own on top of the edit mode: its controls open when Habilitar
// and HabilitarItens have both been turned on, and leaving edit mode shuts them again. The header
// follows the edit mode alone. The later checks cover the boxes inside the panel, the read-only
// grid and the legend of the same screen.
TEST_F(Construtor, PainelDeItensSoComItemEmEdicaoEGradeSomenteLeitura)
{
    Montar(kCabecalhoEItens);
    auto *lDescricao = Achar<QLineEdit>("DBEd_Descricao");
    ASSERT_NE(lDescricao, nullptr);
    EXPECT_EQ(lDescricao->text(), QStringLiteral("PARAFUSO"));  // bound to the child
    FConstrutor->Habilitar(true);
    EXPECT_TRUE(Achar("DBEd_Nome")->isEnabled());
    // Edit mode alone does not open the item panel ...
    for (const char *n : {"DBEd_Descricao", "DBEd_QtdeItem", "Btn_GravarItem"})
        EXPECT_FALSE(Achar(n)->isEnabled()) << n;
    // ... an item being edited does, and closing it shuts the panel again.
    FConstrutor->HabilitarItens(true);
    for (const char *n : {"DBEd_Descricao", "DBEd_QtdeItem", "Btn_GravarItem"})
        EXPECT_TRUE(Achar(n)->isEnabled()) << n;
    EXPECT_TRUE(Achar("DBEd_Nome")->isEnabled()) << "the header is not the panel's";
    FConstrutor->HabilitarItens(false);
    EXPECT_FALSE(Achar("DBEd_Descricao")->isEnabled());
    // Opens the panel again, so that the next call shows the edit mode closing it without a
    // HabilitarItens(false).
    FConstrutor->HabilitarItens(true);
    FConstrutor->Habilitar(false);
    EXPECT_FALSE(Achar("DBEd_Descricao")->isEnabled()) << "leaving edit mode closes the panel";
    // An item's boxes of detail start closed and fold each on its own.
    auto *lImpostos = Achar<TGroupBoxDinamico>("GrpBoxDin_Impostos");
    auto *lOutros = Achar<TGroupBoxDinamico>("GrpBoxDin_Outros");
    ASSERT_TRUE(lImpostos && lOutros);
    EXPECT_FALSE(lImpostos->Aberto());
    EXPECT_FALSE(lOutros->Aberto());
    EXPECT_FALSE(Achar("DBEd_QtdeImposto")->isVisible());
    // Inside an item panel the boxes do not take turns as those of kCaixas do: both can be open,
    // or both closed.
    lImpostos->SetAberto(true);
    lOutros->SetAberto(true);
    EXPECT_TRUE(lImpostos->Aberto()) << "opening the other leaves it open";
    EXPECT_TRUE(Achar("DBEd_QtdeImposto")->isVisible());
    lOutros->SetAberto(false);
    EXPECT_TRUE(lImpostos->Aberto()) << "closing the other opens nothing";
    // The item grid only shows.
    auto *lGrade = Achar<TDBGrid>("DBGr_Itens");
    ASSERT_NE(lGrade, nullptr);
    EXPECT_TRUE(lGrade->ReadOnly());
    EXPECT_EQ(lGrade->model()->rowCount(), 1);
    // The legend: its caption, each swatch in its colour beside its text.
    EXPECT_EQ(Achar<QLabel>("Lbl_Lgd_Status")->text(), QStringLiteral("Status"));
    EXPECT_EQ(Achar<QLabel>("Lgd_Status_Lbl1")->text(), QStringLiteral("Baixado"));
    // The colour #C0C0C0 is 192 in each channel. The legend has two swatches, so index 2 has no
    // colour and gives an invalid QColor, which callers can test for.
    EXPECT_EQ(FConstrutor->CorLegenda(QStringLiteral("Lgd_Status"), 1), QColor(192, 192, 192));
    EXPECT_EQ(FConstrutor->CorLegenda(QStringLiteral("Lgd_Status"), 0), QColor(Qt::white));
    EXPECT_FALSE(FConstrutor->CorLegenda(QStringLiteral("Lgd_Status"), 2).isValid());
    // A command not offered yet is built, never shown.
    ASSERT_NE(Achar("Btn_Adiado"), nullptr);
    EXPECT_FALSE(Achar("Btn_Adiado")->isVisible());
    // The read-only grid leaves alone a row the panel has just opened, when it loses the focus.
    FConstrutor->Habilitar(true);
    // Append leaves the data set in insert with an untouched row. Taking the focus into the grid
    // and out again must neither post nor cancel it, because that row belongs to the panel.
    FItens.Append();
    lGrade->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(lGrade->hasFocus());
    Achar("DBEd_Nome")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(FItens.State(), dsInsert);
    // Ends the insert the test began, so the fixture is torn down with the data set back in
    // browse.
    FItens.Cancel();
}

// The rows drawn on the legend's swatches by the row the data set holds; a row with no swatch,
// or one the legend lacks, keeps the grid's colour. The text is black even on the selected row,
// bold there only when asked (the search grids of the order and invoice screens).
TEST_F(Construtor, GradePintadaPelaLegenda)
{
    // Together with the fixture's record this makes three rows with the same text, so the amounts
    // of dark pixels can be compared between them.
    FItens.AppendRecord({QStringLiteral("PARAFUSO"), 3});
    FItens.AppendRecord({QStringLiteral("PARAFUSO"), 4});
    // The cursor goes back to the first record before the build, which makes row 0 the selected
    // one.
    FItens.First();
    Montar(kCabecalhoEItens);
    auto *lGrade = Achar<TDBGrid>("DBGr_Itens");
    ASSERT_NE(lGrade, nullptr);
    // Gives the grid enough height for the three rows, since a row out of view would not be
    // painted and the set of rows asked for would fall short.
    lGrade->setMinimumHeight(120);
    QApplication::processEvents();
    // The rectangle of a row's first cell in the coordinates of the viewport, which is also what
    // gets grabbed as an image below.
    const auto Celula = [lGrade](int pLinha) { return lGrade->visualRect(lGrade->model()->index(pLinha, 0)); };
    // Counts the pixels of the cell with a grey level below 90. The silver swatch is 192, so it
    // does not count, and what remains is the black of the text: a rough measure of its weight.
    const auto Escuros = [](const QImage &pImagem, const QRect &r) {
        int n = 0;
        for (int x = r.left(); x <= r.right(); ++x)
            for (int y = r.top(); y <= r.bottom(); ++y)
                n += qGray(pImagem.pixel(x, y)) < 90;
        return n;
    };
    const QColor lCorDaGrade = ColorToQColor(lGrade->Color());
    // The same grid is painted twice, and the painter set in the second pass takes the place of
    // the first.
    for (const bool lNegrito : {false, true}) {
        SCOPED_TRACE(lNegrito ? "negrito" : "sem negrito");
        // Collects the row numbers the painter asks about, to show that it passes each visible row
        // and not just the current one.
        QSet<int> lLinhas;
        FConstrutor->PintarPelaLegenda(lGrade, QStringLiteral("Lgd_Status"), [&lLinhas](int pLinha) {
            lLinhas << pLinha;
            return pLinha == 0 ? 1 : pLinha == 1 ? -1 : 7;
        }, lNegrito);
        // Grabbing paints the viewport on the spot, so the callback runs here, before the set of
        // rows is checked.
        const QImage lImagem = lGrade->viewport()->grab().toImage();
        EXPECT_EQ(lLinhas, (QSet<int>{0, 1, 2}));
        // Samples a point 4 pixels from the right edge at mid-height. The column is 150 wide and
        // the text short, so the point falls on the background and not on a letter.
        const auto Fundo = [&](int pLinha) { return lImagem.pixelColor(Celula(pLinha).right() - 4, Celula(pLinha).center().y()); };
        EXPECT_EQ(Fundo(0), QColor(192, 192, 192)) << "the selected row too takes its swatch";
        EXPECT_EQ(Fundo(1), lCorDaGrade);
        EXPECT_EQ(Fundo(2), lCorDaGrade) << "a swatch the legend lacks";
        // "PARAFUSO" on every row: the selected one's black text weighs more only in bold.
        const int lSelecionada = Escuros(lImagem, Celula(0)), lOutra = Escuros(lImagem, Celula(1));
        EXPECT_GT(lOutra, 0);
        // The limits leave room for small drawing differences: if the other row has 200 dark
        // pixels, a bold row must have more than 230 and a plain one at most 220.
        if (lNegrito)
            EXPECT_GT(lSelecionada, lOutra * 115 / 100) << lSelecionada << " / " << lOutra;
        else
            EXPECT_LE(lSelecionada, lOutra * 110 / 100) << lSelecionada << " / " << lOutra;
        EXPECT_GT(lSelecionada, 0) << "black, not the highlighted text colour";
    }
}

namespace {

// Two detail panels on one page, as an invoice's services and free fields: each
// opens alone.
constexpr TControleTela kDoisPaineis[] = {
    {.Nome = "DBEd_Nome", .Caption = "Nome", .Campo = "NOME"},
    {.Nome = "Pn_Servico", .Caption = "Serviço", .Tipo = TTipoControle::PainelItens},
    {.Nome = "DBEd_Servico", .Caption = "Serviço", .Campo = "DESCRICAO", .Fonte = "FItens", .Pagina = "Pn_Servico"},
    {.Nome = "Btn_GravarServico", .Caption = "Gravar", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Servico"},
    {.Nome = "Pn_Campo", .Caption = "Campo", .Tipo = TTipoControle::PainelItens},
    {.Nome = "Grp_Campo", .Caption = "Valor", .Tipo = TTipoControle::Grupo, .Pagina = "Pn_Campo"},
    {.Nome = "DBEd_Campo", .Caption = "Qtde", .Campo = "QTDE", .Tipo = TTipoControle::Numero, .Fonte = "FItens",
     .Pagina = "Grp_Campo"},
};

}  // namespace

// Screens with more than one item panel open them by name. Each step checks both panels, since a
// mistake here could open the controls of the one that was not asked for.
TEST_F(Construtor, PaineisDeItensAbremUmDeCadaVez)
{
    Montar(kDoisPaineis);
    FConstrutor->Habilitar(true);
    // The edit sits in a group inside Pn_Campo and not directly on the panel, so the name must
    // reach down through nested places.
    FConstrutor->HabilitarItens(true, QStringLiteral("Pn_Campo"));
    // The panel named, with a box inside it, and nothing of the other.
    EXPECT_TRUE(Achar("DBEd_Campo")->isEnabled());
    EXPECT_FALSE(Achar("DBEd_Servico")->isEnabled());
    EXPECT_FALSE(Achar("Btn_GravarServico")->isEnabled());
    FConstrutor->HabilitarItens(false, QStringLiteral("Pn_Campo"));
    FConstrutor->HabilitarItens(true, QStringLiteral("Pn_Servico"));
    EXPECT_FALSE(Achar("DBEd_Campo")->isEnabled());
    EXPECT_TRUE(Achar("DBEd_Servico")->isEnabled());
    EXPECT_TRUE(Achar("Btn_GravarServico")->isEnabled());
    // The header edit belongs to no panel and stays open while the panels change.
    EXPECT_TRUE(Achar("DBEd_Nome")->isEnabled());
    // Without a name every panel follows.
    FConstrutor->HabilitarItens(false);
    EXPECT_FALSE(Achar("DBEd_Servico")->isEnabled());
    EXPECT_FALSE(Achar("DBEd_Campo")->isEnabled());
}

namespace {

// An unbound key with its lookup's text beside it, in an advanced box: leaving the key
// shows the text the lookup gives for it, a key no row has is cleared; the box's role
// tells whether the advanced search runs.
TEST_F(Construtor, ChaveSoltaMostraOTextoDaPesquisaEACaixaAvancadaResponde)
{
    // This entry has a third argument that turns a key into its text: 55 gives BRASIL and other
    // keys give an empty text, which stands for a key with no row. The plain Paises of the fixture
    // lacks it and so could not fill the label.
    TPesquisasNomeadas::Catalogo().Declarar(
        QStringLiteral("PaisesComNome"), [] { return Variant(55); },
        [](const Variant &pChave) { return pChave.AsString() == QLatin1String("55") ? QStringLiteral("BRASIL") : QString(); });
    static constexpr TControleTela kLinhas[] = {
        {.Nome = "GrpBoxDin_Simples", .Caption = "Pesquisa Simplificada", .Tipo = TTipoControle::GrupoRecolhivel,
         .Aberto = true},
        {.Nome = "Ed_Chaves", .Caption = "Chaves", .Pagina = "GrpBoxDin_Simples"},
        {.Nome = "GrpBoxDin_Avancada", .Caption = "Pesquisa Avançada", .Tipo = TTipoControle::GrupoRecolhivel,
         .Avancada = true},
        {.Nome = "BtnEd_Pais", .Caption = "País", .Tipo = TTipoControle::BotaoEdit, .Tamanho = 6,
         .Pagina = "GrpBoxDin_Avancada", .Pesquisa = "PaisesComNome", .NomeTexto = "Lbl_Pais", .Filtro = "PAIS"},
    };
    Montar(kLinhas);
    // The simple box is the one open at first. The answer follows the box whose row has Avancada,
    // not whichever box is open.
    EXPECT_FALSE(FConstrutor->AvancadaAberta());
    auto *a = Achar<TGroupBoxDinamico>("GrpBoxDin_Avancada");
    ASSERT_NE(a, nullptr);
    a->SetAberto(true);
    EXPECT_TRUE(FConstrutor->AvancadaAberta());
    auto *e = Achar<QLineEdit>("BtnEd_Pais");
    auto *l = Achar<QLabel>("Lbl_Pais");
    ASSERT_TRUE(e && l);
    Digitar(e, QStringLiteral("55"));
    Sair();
    EXPECT_EQ(l->text(), QStringLiteral("BRASIL"));
    Digitar(e, QStringLiteral("99"));
    Sair();
    // The empty text returned for 99 clears the typed key as well as the label, so a key without a
    // row is not left behind as a filter.
    EXPECT_EQ(e->text(), QString());
    EXPECT_EQ(l->text(), QString());
    // A screen that sets the key itself asks for the text.
    e->setText(QStringLiteral("55"));
    // setText moves no focus, so the update made on leaving the edit does not happen; the label is
    // refreshed by this call.
    FConstrutor->MostrarTexto(QStringLiteral("BtnEd_Pais"));
    EXPECT_EQ(l->text(), QStringLiteral("BRASIL"));
    // TearDown removes just the Paises entry, so the test takes out the one it declared.
    TPesquisasNomeadas::Catalogo().Remover(QStringLiteral("PaisesComNome"));
}

}  // namespace
