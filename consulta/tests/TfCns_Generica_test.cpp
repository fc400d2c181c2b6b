/*
 * Drives TfCns_Generica over real rows and checks the statement, the row count, the widgets and
 * the saved choices. The direct tests fill a TConsultaGenerica, let Form start the transaction and
 * build the screen, then pick an option, give it a value and call Pesquisar. The keyboard tests go
 * through Execute, with answers prepared for the dialogs it opens, while the lookup tests set
 * Interceptador to receive the description a lookup builds. Options are picked by index, so the
 * order in which a description adds them matters here.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>

#include "BaseConsulta.h"
#include "RespostasDialogos.h"
#include "TDataSet.h"
#include "consulta/bPZ_Consulta.h"
#include "consulta/bPZ_ConsultaComum.h"
#include "consulta/forms/ifCns_Generica.h"
#include "uT_TipoComumException.h"

// The desktop search form on a real database: what the operator types reaches
// the statement as bound values, the choices are kept in PESQUISA.INI, and the
// keys and title clicks behave as on the original screen.

namespace {

// Holds four parties, and the row counts in the tests rest on them: a filter on STATUS = 1 lists
// three, one without it also lists party 14 and gives four. The name of party 11 carries a quote,
// so a search for it fails if the quote is mishandled.
class SearchForm : public BaseConsulta {
protected:
    void SetUp() override
    {
        BaseConsulta::SetUp();
        Parte(11, QStringLiteral("AB'C COMERCIO"));
        Parte(12, QStringLiteral("XYZ INDUSTRIA"));
        Parte(13, QStringLiteral("MNO SERVICOS"));
        Parte(14, QStringLiteral("INATIVA LTDA"), QStringLiteral("S"), 2);
    }
    // Gives the options the indexes used by the tests: 0 is RAZAO_SOCIAL, 1 FANTASIA, 2 the
    // integer, 3 and 4 the masked CPF and CNPJ, and 5 the period added here. An option added by a
    // test afterwards gets 6.
    void Descrever(TConsultaGenerica &c, bool pAutomatico = false)
    {
        c.vDefinicao.FormCaption = QStringLiteral("Consulta de Cliente");
        c.vDefinicao.SQLSelect = QStringLiteral("select Cad.* from CADASTRO Cad");
        c.vDefinicao.SQLFiltro = QStringLiteral("(Cad.STATUS = 1) and (Cad.CHK_CLIENTE = 'S')");
        c.vDefinicao.SQLOrdem = QStringLiteral("Cad.RAZAO_SOCIAL");
        c.vDefinicao.FieldResult = QStringLiteral("ID");
        TPZ_ConsultaComum::AddColunasCadastro(c);
        TPZ_ConsultaComum::AddFiltrosCadastro(c);
        c.AddFiltro(QStringLiteral("Negativação"), QStringLiteral("DATA_HORA"), QStringLiteral("Cad.ID"),
                    TpFltr_DataPeriodo);
        c.SetConsultaAutomatico(pAutomatico);
    }
    // A form built as a run builds it, searched by hand (no modal loop).
    std::unique_ptr<TfCns_Generica> Form(TConsultaGenerica &c)
    {
        auto f = std::unique_ptr<TfCns_Generica>(TComponent::Create<TfCns_Generica>(nullptr, false, false,
                                                                                     TAbsDataSetFiltroDinamico()));
        // Comes before Montar because Montar can already search, as it does for an automatic
        // description, a default text filter or a description with no options. If Montar throws,
        // the unique_ptr destroys the form on the way out.
        f->ConsultaTransaction()->StartTransaction();
        f->Montar(c);
        return f;
    }
    // A closed dataset counts as 0, so this alone can't tell a search that never opened from one
    // that found nothing.
    static int Linhas(TfCns_Generica &f) { return f.ConsultaDataSet()->Active() ? f.ConsultaDataSet()->RecordCount() : 0; }
};

// Reads the message from either kind of dialog: a QMessageBox, or a form whose memo is named
// Mm_Mensagem. Any other widget gives an empty text.
QString TextoDe(QWidget *w)
{
    if (auto *m = qobject_cast<QMessageBox *>(w))
        return m->text();
    if (auto *m = w->findChild<QPlainTextEdit *>(QStringLiteral("Mm_Mensagem")))
        return m->toPlainText();
    return {};
}

}  // namespace

// The field modo is the index set in CmbBox_TextTipo: 0 contains, 1 equals, 2 starts with, 3 ends
// with.
struct CasoTexto {
    const char *nome;
    const char *digitado;
    int modo;
    int linhas;
};

// "ab'c" is typed in lower case and must still find AB'C COMERCIO. The last two rows differ only
// in the text: that name ends with COMERCIO, so COMER in mode 3 finds nothing, though mode 0 would
// match it.
const CasoTexto kTextos[] = {
    {"contendo_com_aspa", "ab'c", 0, 1},
    {"injecao_nao_acha_nada", "x' or '1'='1", 0, 0},
    {"igual_a_inteiro", "MNO SERVICOS", 1, 1},
    {"comecando_por", "XY", 2, 1},
    {"terminando_por", "COMERCIO", 3, 1},
    {"terminando_por_nao_e_contendo", "COMER", 3, 0},
};

class TextoDigitado : public SearchForm, public testing::WithParamInterface<CasoTexto> {};

TEST_P(TextoDigitado, ChegaAoBancoComoValorLigado)
{
    TConsultaGenerica c;
    Descrever(c);
    auto f = Form(c);
    f->CmbBox_FiltrarPor->SetItemIndex(0);
    // The mode is set after the option, because choosing an option loads the mode saved for it.
    f->CmbBox_TextTipo->SetItemIndex(GetParam().modo);
    f->Ed_TextValorCampo->setText(QString::fromUtf8(GetParam().digitado));
    f->Pesquisar();
    EXPECT_EQ(Linhas(*f), GetParam().linhas);
    // The text is compared in upper case, the form in which the search uses it. For "ab'c" the
    // statement must not contain AB'C, and the next check finds the parameter in its place.
    EXPECT_FALSE(f->SQL().contains(QString::fromUtf8(GetParam().digitado).toUpper())) << f->SQL().toStdString();
    EXPECT_TRUE(f->SQL().contains(QStringLiteral("upper (Cad.RAZAO_SOCIAL) like cast(:PZ_FILTRO1 as varchar(")));
    f->ConsultaTransaction()->Rollback();
}

INSTANTIATE_TEST_SUITE_P(Modos, TextoDigitado, testing::ValuesIn(kTextos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(SearchForm, PeriodoPedeAsDuasDatasEmOrdem)
{
    TConsultaGenerica c;
    Descrever(c);
    auto f = Form(c);
    f->CmbBox_FiltrarPor->SetItemIndex(5);
    // The form is never shown here, so isVisible would be false for each of its widgets; isHidden
    // tells whether this one was hidden explicitly.
    EXPECT_FALSE(f->MskEd_DtIni->isHidden());
    f->MskEd_DtIni->setText(QStringLiteral("01/02/2024"));
    try {
        f->Pesquisar();
        // Reached only if Pesquisar didn't throw, which would otherwise let the test pass
        // unnoticed.
        ADD_FAILURE();
    } catch (const TExceptionValidacao &e) {
        EXPECT_STREQ(e.what(), "Preencha as duas datas para filtrar!");
    }
    // Now both dates are filled, but the start, 1 February, is after the end, 1 January, so the
    // order check is the one that must refuse.
    f->MskEd_DtFim->setText(QStringLiteral("01/01/2024"));
    try {
        f->Pesquisar();
        ADD_FAILURE();
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Data inicial não pode ser maior que data final!"));
    }
    // Neither date: no condition, every active row.
    f->MskEd_DtIni->clear();
    f->MskEd_DtFim->clear();
    f->Pesquisar();
    EXPECT_EQ(Linhas(*f), 3);
    f->ConsultaTransaction()->Rollback();
}

TEST_F(SearchForm, NumeroZeroOuVazioNaoFiltraEMascaraEmBrancoTambemNao)
{
    TConsultaGenerica c;
    Descrever(c);
    auto f = Form(c);
    // With 0 in the integer option no condition is added and the three active parties come back;
    // with 12 only that party is left.
    f->CmbBox_FiltrarPor->SetItemIndex(2);
    f->NumEd_IntValorCampo->setText(QStringLiteral("0"));
    f->Pesquisar();
    EXPECT_EQ(Linhas(*f), 3);
    f->NumEd_IntValorCampo->setText(QStringLiteral("12"));
    f->Pesquisar();
    EXPECT_EQ(Linhas(*f), 1);
    f->CmbBox_FiltrarPor->SetItemIndex(3);
    EXPECT_FALSE(f->MskEd_FiltroComMascara->isHidden());
    // Nothing was typed in the mask, so three rows are expected again. This also shows that the 12
    // of the previous option no longer filters.
    f->Pesquisar();
    EXPECT_EQ(Linhas(*f), 3);
    f->ConsultaTransaction()->Rollback();
}

// A search that finds rows saves the option, its text and its mode; one that finds none must leave
// the earlier choice in place.
TEST_F(SearchForm, ResultadoVazioGuardaAEscolhaAnterior)
{
    TConsultaGenerica c;
    Descrever(c);
    c.SetFiltroPadraoIni(true);
    auto f = Form(c);
    const QString lSecao = f->SecaoPesquisaIni();
    // Drops the first nine characters of the section name; what remains is the prefix of the key
    // that keeps the option's index.
    const QString lD = lSecao.mid(9);
    f->CmbBox_FiltrarPor->SetItemIndex(0);
    f->CmbBox_TextTipo->SetItemIndex(2);
    f->Ed_TextValorCampo->setText(QStringLiteral("MNO"));
    f->Pesquisar();
    // Read as three separate keys: the option's index 0, the text under the field's name, and the
    // mode 2 under the field's name plus _TIPO.
    EXPECT_EQ(TOtr_Consulta::GetIniStr(lSecao, lD + QStringLiteral("_INDEX"), QString()), QStringLiteral("0"));
    EXPECT_EQ(TOtr_Consulta::GetIniStr(lSecao, QStringLiteral("RAZAO_SOCIAL"), QString()), QStringLiteral("MNO"));
    EXPECT_EQ(TOtr_Consulta::GetIniStr(lSecao, QStringLiteral("RAZAO_SOCIAL_TIPO"), QString()), QStringLiteral("2"));
    // Another option and another text, so that a wrong save would change the index or add a key
    // for FANTASIA.
    f->CmbBox_FiltrarPor->SetItemIndex(1);
    f->Ed_TextValorCampo->setText(QStringLiteral("NADA DISSO"));
    f->Pesquisar();
    EXPECT_EQ(Linhas(*f), 0);
    EXPECT_EQ(TOtr_Consulta::GetIniStr(lSecao, lD + QStringLiteral("_INDEX"), QString()), QStringLiteral("0"));
    EXPECT_EQ(TOtr_Consulta::GetIniStr(lSecao, QStringLiteral("RAZAO_SOCIAL"), QString()), QStringLiteral("MNO"));
    // The default "-" comes back only if the key has no value, so this proves that the empty
    // search wrote no mode for FANTASIA.
    EXPECT_EQ(TOtr_Consulta::GetIniStr(lSecao, QStringLiteral("FANTASIA_TIPO"), QStringLiteral("-")),
              QStringLiteral("-"));
    f->ConsultaTransaction()->Rollback();
}

TEST_F(SearchForm, ModoSalvoQueNaoENumeroVoltaAoPrimeiro)
{
    TConsultaGenerica c;
    Descrever(c);
    auto f = Form(c);
    TOtr_Consulta::CriaPesquisaIni();
    TOtr_Consulta::SetIniStr(f->SecaoPesquisaIni(), QStringLiteral("RAZAO_SOCIAL_TIPO"), QStringLiteral("abc"));
    // Moving to another option and back makes the form read the saved mode of option 0 again.
    f->CmbBox_FiltrarPor->SetItemIndex(1);
    f->CmbBox_FiltrarPor->SetItemIndex(0);
    EXPECT_EQ(f->CmbBox_TextTipo->ItemIndex(), 0);
    // The same path with a valid number must give 3. Without this half, a form that ignored the
    // saved key would also pass the check for 0 above.
    TOtr_Consulta::SetIniStr(f->SecaoPesquisaIni(), QStringLiteral("RAZAO_SOCIAL_TIPO"), QStringLiteral("3"));
    f->CmbBox_FiltrarPor->SetItemIndex(1);
    f->CmbBox_FiltrarPor->SetItemIndex(0);
    EXPECT_EQ(f->CmbBox_TextTipo->ItemIndex(), 3);
    f->ConsultaTransaction()->Rollback();
}

TEST_F(SearchForm, CliqueNoTituloOrdenaAscendenteDepoisDescendente)
{
    TConsultaGenerica c;
    // An automatic description searches while the form is built, so there are rows before any call
    // to Pesquisar.
    Descrever(c, true);
    auto f = Form(c);
    ASSERT_EQ(Linhas(*f), 3);
    // Column 2 shows RAZAO_SOCIAL. Ascending, the names run AB'C (11), MNO (13), XYZ (12), so the
    // first row is 11; the second click reverses them and puts 12 first.
    f->DBGridTitleClick(2);
    EXPECT_TRUE(f->SQL().endsWith(QStringLiteral(" order by RAZAO_SOCIAL ASC")));
    f->ConsultaDataSet()->First();
    EXPECT_EQ(f->ConsultaDataSet()->FieldByName(QStringLiteral("ID"))->AsInteger(), 11);
    f->DBGridTitleClick(2);
    EXPECT_TRUE(f->SQL().endsWith(QStringLiteral(" order by RAZAO_SOCIAL DESC")));
    f->ConsultaDataSet()->First();
    EXPECT_EQ(f->ConsultaDataSet()->FieldByName(QStringLiteral("ID"))->AsInteger(), 12);
    // A different column starts again at ascending and does not inherit the descending order of
    // the last one.
    f->DBGridTitleClick(0);
    EXPECT_TRUE(f->SQL().endsWith(QStringLiteral(" order by ID ASC")));
    f->ConsultaTransaction()->Rollback();
}

// With no filter options there is nothing to choose, so the form must list on opening even though
// the description isn't marked automatic. The filter doesn't test STATUS, so party 14 is counted
// too.
TEST_F(SearchForm, SemOpcoesEscondeOPainelEListaAoAbrirUmaColunaLarga)
{
    TConsultaGenerica c;
    c.vDefinicao.FormCaption = QStringLiteral("Lista");
    c.vDefinicao.SQLSelect = QStringLiteral("select Cad.ID, Cad.RAZAO_SOCIAL from CADASTRO Cad");
    c.vDefinicao.SQLFiltro = QStringLiteral("Cad.CHK_CLIENTE = 'S'");
    c.vDefinicao.FieldResult = QStringLiteral("ID");
    c.AddColuna(QStringLiteral("Nome"), QStringLiteral("RAZAO_SOCIAL"), 200);
    auto f = Form(c);
    EXPECT_TRUE(f->Panel->isHidden());
    EXPECT_EQ(Linhas(*f), 4);
    // The column was asked for with 200, but as the only one it is widened to 1800.
    EXPECT_EQ(f->DBGrid->Columns(0).Width, 1800);
    f->ConsultaTransaction()->Rollback();
}

TEST_F(SearchForm, EscolhaTodosDaListaDeOpcoes)
{
    TConsultaGenerica c;
    Descrever(c);
    // The two calls share the text before the bar, "Status", and end up as entries of one option,
    // index 6, after the six from Descrever.
    c.PopulaCmbBox(QStringLiteral("Status|Ativos"), QStringLiteral("Cad.STATUS = 1"), false, true);
    c.PopulaCmbBox(QStringLiteral("Status|Todos"), QStringLiteral("1 = 1"), true, false);
    c.vDefinicao.SQLFiltro = QStringLiteral("Cad.CHK_CLIENTE = 'S'");
    auto f = Form(c);
    f->CmbBox_FiltrarPor->SetItemIndex(6);
    EXPECT_EQ(f->Lbl_TextTipoFiltro->Caption(), QStringLiteral("Opções:"));
    EXPECT_EQ(f->CmbBox_TextTipo->currentText(), QStringLiteral("Todos"));
    f->Pesquisar();
    // The chosen entry's condition is added to the fixed filter with "and" and put in parentheses,
    // so an "or" inside an entry could not undo the fixed filter.
    EXPECT_TRUE(f->SQL().endsWith(QStringLiteral(" where Cad.CHK_CLIENTE = 'S' and (1 = 1)\r\n order by Cad.RAZAO_SOCIAL")));
    EXPECT_EQ(Linhas(*f), 4);
    f->ConsultaTransaction()->Rollback();
}

// Two dialogs are answered in the order they open: first the search form, then the notice it
// raises when Enter is pressed on an empty grid.
TEST_F(SearchForm, EnterNaGradeVaziaAvisaEEscSaiSemEscolha)
{
    TConsultaGenerica c;
    Descrever(c);
    QString lAviso;
    // Starts at -1 so that the 0 expected later can only come from the search that ran inside the
    // dialog.
    int lLinhas = -1;
    RespostasDialogos r({[&lLinhas](QWidget *w) {
                             auto *f = static_cast<TfCns_Generica *>(w);
                             f->Ed_TextValorCampo->setText(QStringLiteral("NINGUEM"));
                             f->Ed_TextValorCampo->setFocus();
                             Tecla(f, Qt::Key_Return);
                             lLinhas = f->ConsultaDataSet()->RecordCount();
                             f->DBGrid->setFocus();
                             Tecla(f, Qt::Key_Return);  // the notice opens and is answered here
                             // Runs only after the notice has been closed by the second answer, so
                             // this Escape reaches the search form and ends Execute with an empty
                             // Variant.
                             Tecla(f, Qt::Key_Escape);
                         },
                         [&lAviso](QWidget *w) {
                             lAviso = TextoDe(w);
                             Tecla(w, Qt::Key_Escape);
                         }});
    // Execute doesn't return until the form closes, so the answers have to be in place before this
    // call.
    const Variant v = c.Execute(nullptr);
    EXPECT_EQ(r.Atendidos(), 2);
    EXPECT_EQ(lLinhas, 0);
    EXPECT_TRUE(v.IsEmpty());
    EXPECT_EQ(lAviso, QStringLiteral("Não foi Selecionado nenhum registro!"));
}

// A number typed into an integer filter is searched by Enter, as a text is; Enter
// on the grid then takes the row.
TEST_F(SearchForm, EnterNoFiltroInteiroPesquisaEEscolhe)
{
    TConsultaGenerica c;
    Descrever(c);
    int lLinhas = -1;
    RespostasDialogos r({[&lLinhas](QWidget *w) {
        auto *f = static_cast<TfCns_Generica *>(w);
        f->CmbBox_FiltrarPor->SetItemIndex(2);
        f->NumEd_IntValorCampo->setFocus();
        // The digits are typed as key presses instead of set with setText, so the field handles
        // them as it would an operator's input.
        QTest::keyClicks(f->NumEd_IntValorCampo, QStringLiteral("12"));
        Tecla(f, Qt::Key_Return);
        // Stays at -1 if Enter did not open the result, which the check for 1 then reports.
        lLinhas = f->ConsultaDataSet()->Active() ? f->ConsultaDataSet()->RecordCount() : -1;
        // The search puts the focus on the grid, where Enter takes the row.
        QTest::keyClick(f->focusWidget(), Qt::Key_Return);
    }});
    const Variant v = c.Execute(nullptr);
    EXPECT_EQ(r.Atendidos(), 1);
    EXPECT_EQ(lLinhas, 1);
    // The row taken with Enter on the grid makes Execute return a value, unlike leaving with
    // Escape.
    EXPECT_FALSE(v.IsEmpty());
}

TEST_F(SearchForm, EstoqueRecebeACondicaoCitadaNosDoisNiveis)
{
    // The schema's procedure lists the balances of the products its condition
    // accepts; the work table is per transaction, so the read-only search may fill it.
    for (int i : {11, 12, 13})
        FBase->ExecuteSQL(nullptr, QStringLiteral("insert into PRODUTO (ID, DESCRICAO, STATUS) values (?, ?, 0)"),
                          {Variant(i), Variant(i == 11 ? QStringLiteral("AB'C") : QStringLiteral("P%1").arg(i))});
    for (int i : {11, 12, 13})
        FBase->ExecuteSQL(nullptr, QStringLiteral("insert into PRODUTO_ESTOQUE_CACHE (ID, FK_EMPRESA, FK_PRODUTO, CONEXAO, "
                                                  "SALDO) values (?, 1, ?, 1, 2)"),
                          {Variant(i), Variant(i)});
    TConsultaGenerica c;
    c.vDefinicao.FormCaption = QStringLiteral("Estoque");
    // The block runs before the select and fills the table that the select joins. The mark
    // #OUTROS_FILTROS is replaced by the chosen condition, written as a quoted text because the
    // procedure receives it as an argument.
    c.vDefinicao.SQLSelect = QStringLiteral(
        "/*<executar_antes>execute procedure SP_GET_PRODUTO_SALDO_MULTI(1,0,0,0,'',0,0,'','',0,0,0,#OUTROS_FILTROS);"
        "</executar_antes>*/\rselect Pr.ID, Pr.DESCRICAO from PRODUTO Pr inner join ESTOQUE_TEMP E on "
        "(E.PRODUTO_ID = Pr.ID)");
    c.vDefinicao.FieldResult = QStringLiteral("ID");
    c.AddColuna(QStringLiteral("Nome"), QStringLiteral("DESCRICAO"), 200);
    // The last argument is the form the condition takes inside the procedure call, with %s
    // standing for the operator and value. In this description option 0 is the text and option 1
    // the integer.
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("Pr.DESCRICAO"),
                TpFltr_Texto, QString(), QStringLiteral("upper(Pr.DESCRICAO) %s"));
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("Pr.ID"), TpFltr_Inteiro, QString(),
                QStringLiteral("Pr.id %s"));
    auto f = Form(c);
    f->CmbBox_FiltrarPor->SetItemIndex(0);
    f->Ed_TextValorCampo->setText(QStringLiteral("ab'c"));
    f->Pesquisar();
    EXPECT_EQ(Linhas(*f), 1);
    // The quotes are doubled once per level. The typed ab'c becomes '%AB''C%' as a literal in the
    // condition; quoting the whole condition for the procedure doubles each of those again, giving
    // ''%AB''''C%''.
    EXPECT_TRUE(f->SQL().contains(QStringLiteral("'1=1 and (upper(Pr.DESCRICAO)  like ''%AB''''C%'')'")))
        << f->SQL().toStdString();
    // The quotes and the "or" must stay part of the value searched for at both levels, so no
    // product matches.
    f->Ed_TextValorCampo->setText(QStringLiteral("x' or '1'='1"));
    f->Pesquisar();
    EXPECT_EQ(Linhas(*f), 0);
    f->CmbBox_FiltrarPor->SetItemIndex(1);
    f->NumEd_IntValorCampo->setText(QStringLiteral("13"));
    f->Pesquisar();
    // One row, not the earlier search's too: the work table is emptied before each search.
    EXPECT_EQ(Linhas(*f), 1);
    f->ConsultaTransaction()->Rollback();
}

TEST_F(SearchForm, TextoDeExibicaoChegaAoCampoDoResultado)
{
    TConsultaGenerica c;
    Descrever(c, true);
    // Adds a constant 4 to every row under the name LKP_STATUS_VENDA, so the text can be checked
    // without creating any order.
    c.vDefinicao.SQLSelect = QStringLiteral("select Cad.*, 4 LKP_STATUS_VENDA from CADASTRO Cad");
    // The function is tied to the field by name: DisplayText of that field must give "Faturado"
    // for 4, while STATUS still shows its plain number.
    c.AddGetText(QStringLiteral("LKP_STATUS_VENDA"), &TPZ_Consulta::GetTextStatusPedido);
    auto f = Form(c);
    ASSERT_GT(Linhas(*f), 0);
    EXPECT_EQ(f->ConsultaDataSet()->FieldByName(QStringLiteral("LKP_STATUS_VENDA"))->DisplayText(),
              QStringLiteral("Faturado"));
    // Another column of numbers is left alone.
    EXPECT_EQ(f->ConsultaDataSet()->FieldByName(QStringLiteral("STATUS"))->DisplayText(), QStringLiteral("1"));
    f->ConsultaTransaction()->Rollback();
}

// A default filter picks its option by field, type and mask. One whose type doesn't fit the
// option, or whose field no option has, must be refused while the form is built.
TEST_F(SearchForm, FiltroPadraoSelecionaAOpcaoOuRecusaOTipo)
{
    TConsultaGenerica c;
    Descrever(c);
    TFiltroPadraoComMascara lCNPJ(nullptr, QStringLiteral("CNPJ_CPF"), QStringLiteral("12"),
                                  QStringLiteral("!AA.AAA.AAA/AAAA-AA;1; "));
    c.SetFiltroPadrao(&lCNPJ);
    auto f = Form(c);
    // The CNPJ option, not the CPF one before it: the mask tells them apart.
    EXPECT_EQ(f->CmbBox_FiltrarPor->ItemIndex(), 4);
    f->ConsultaTransaction()->Rollback();

    TConsultaGenerica d;
    Descrever(d);
    // RAZAO_SOCIAL exists as an option but takes text, so a period for it must raise the error
    // about the type.
    TFiltroPadraoPeriodo lPeriodo(nullptr, QStringLiteral("RAZAO_SOCIAL"), 45000, 45001);
    d.SetFiltroPadrao(&lPeriodo);
    try {
        Form(d);
        ADD_FAILURE();
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Tipo de filtro não compatível em TfCns_Generica."));
    }
    TConsultaGenerica e;
    Descrever(e);
    // No option has this field, so there is nothing to select and Form must throw.
    TFiltroPadrao lNenhum(nullptr, QStringLiteral("NAO_HA"), TpFltr_Texto);
    e.SetFiltroPadrao(&lNenhum);
    EXPECT_THROW(Form(e), TExceptionErroInterno);
}

// The description isn't automatic; it is the value in the default filter that makes the form
// search on opening. Mode 2 is "starts with", so "xyz" finds XYZ INDUSTRIA, and the box shows the
// text in upper case.
TEST_F(SearchForm, FiltroPadraoDeTextoBuscaAoAbrir)
{
    TConsultaGenerica c;
    Descrever(c);
    TFiltroPadrao lTexto(nullptr, QStringLiteral("RAZAO_SOCIAL"), TpFltr_Texto);
    lTexto.SetValor(QStringLiteral("xyz"));
    lTexto.SetModoTexto(2);
    c.SetFiltroPadrao(&lTexto);
    auto f = Form(c);
    EXPECT_EQ(Linhas(*f), 1);
    EXPECT_EQ(f->Ed_TextValorCampo->text(), QStringLiteral("XYZ"));
    f->ConsultaTransaction()->Rollback();
}

TEST(QuebraTexto, QuebraNoUltimoEspacoAntesDe90)
{
    // Twenty words of seven letters with a space between them make 159 characters. The last space
    // that fits is at position 87, so the first line takes 11 words and the second the other 9, in
    // 71 characters.
    const QString lPalavras = QString(QStringLiteral("palavra ")).repeated(20).trimmed();
    const QStringList l = TfCns_Generica::QuebraTexto(lPalavras).split(QLatin1Char('\n'));
    ASSERT_EQ(l.size(), 2);
    EXPECT_LE(l.at(0).size(), 90);
    EXPECT_TRUE(l.at(0).endsWith(QStringLiteral("palavra")));
    // With no space to break at, the text is cut at exactly 90 characters.
    const QString lSemEspaco(200, QLatin1Char('x'));
    EXPECT_EQ(TfCns_Generica::QuebraTexto(lSemEspaco).split(QLatin1Char('\n')).first().size(), 90);
    EXPECT_EQ(TfCns_Generica::QuebraTexto(QStringLiteral("curto")), QStringLiteral("curto"));
}

TEST_F(SearchForm, CreditoDeClientesListaSoSaldoPositivo)
{
    // Party 11 has 100 of TIPO 0 and 30 of TIPO 1, which leaves 70. Party 13 has 20 of each, so
    // its balance is zero and it must not be listed.
    Executar(QStringLiteral("insert into CONTA_CREDITO (ID, FK_CADASTRO, ORIGEM, TIPO, VALOR) values (1, 11, 0, 0, 100)"));
    Executar(QStringLiteral("insert into CONTA_CREDITO (ID, FK_CADASTRO, ORIGEM, TIPO, VALOR) values (2, 11, 0, 1, 30)"));
    Executar(QStringLiteral("insert into CONTA_CREDITO (ID, FK_CADASTRO, ORIGEM, TIPO, VALOR) values (3, 13, 0, 0, 20)"));
    Executar(QStringLiteral("insert into CONTA_CREDITO (ID, FK_CADASTRO, ORIGEM, TIPO, VALOR) values (4, 13, 0, 1, 20)"));
    Executar(QStringLiteral("insert into TIPO_PAGAMENTO (ID, DESCRICAO, TIPO) values (1, 'Crédito', 8)"));
    // Party 12 has no row in CONTA_CREDITO; its 50 comes from an order's cash item paid with a
    // payment type whose TIPO is 8.
    Executar(QStringLiteral("insert into PEDIDO (ID, FK_CADASTRO, STATUS) values (1, 12, 4)"));
    Executar(QStringLiteral("insert into CAIXA_ITEM (ID, FK_PEDIDO, FK_TIPO_PAGAMENTO, VALOR, ENTRADA_SAIDA) "
                            "values (1, 1, 1, 50, 1)"));
    QStringList lLinhas;
    // Takes the place of the modal form: the lookup builds its description, and this function
    // opens it, reads the rows and answers in the operator's stead. Pesquisar isn't called, so the
    // rows read are those listed on opening.
    TConsultaGenerica::Interceptador() = [&](TConsultaGenerica &c) {
        auto f = Form(c);
        TDataSet *d = f->ConsultaDataSet();
        for (d->First(); !d->Eof(); d->Next())
            lLinhas << d->FieldByName(QStringLiteral("ID"))->AsString() + QLatin1Char('=') +
                           QString::number(d->FieldByName(QStringLiteral("LKP_VALOR"))->AsFloat());
        f->ConsultaTransaction()->Rollback();
        return Variant();
    };
    // The interceptor answers an empty Variant, as if nothing had been chosen, and the lookup
    // turns that into 0.
    EXPECT_EQ(TPZ_ConsultaComum::ClienteCredito(), 0);
    // The hook outlives the test and the function refers to this test's locals, so it has to be
    // removed before they go out of scope.
    TConsultaGenerica::Interceptador() = nullptr;
    EXPECT_EQ(lLinhas, QStringList({QStringLiteral("11=70"), QStringLiteral("12=50")}));
}

// Every party lookup's statement opens on the program's schema, with the rows it should list.
struct CasoLookupNoBanco {
    // Also compared inside the test, where contatos_email gets a further check, so renaming that
    // case would silently drop the check.
    const char *nome;
    // Wraps each call, since the lookups take different arguments; what a lookup returns is
    // ignored.
    std::function<void()> lookup;
    int linhas;
};

// The counts depend on the rows inserted by the test and by the fixture together. The only vehicle
// has TIPO_VEICULO 1, which VeiculoReboque lists and VeiculoTracao doesn't, hence 1 and 0.
const CasoLookupNoBanco kLookupsNoBanco[] = {
    {"cliente_negativado", [] { TPZ_Consulta::Cliente(QString(), true, false, true); }, 3},
    {"transportadora3", [] { TPZ_Consulta::Transportadora3(); }, 1},
    {"transportadora2", [] { TPZ_Consulta::Transportadora2(); }, 1},
    {"cliente_por_endereco", [] { TPZ_Consulta::ClientePorEndereco(); }, 3},
    {"cliente_por_endereco_mod2", [] { TPZ_Consulta::ClientePorEnderecoMod2(); }, 3},
    {"fornecedor_externo", [] { TPZ_Consulta::FornecedorExterno(); }, 1},
    {"empresa_conveniada", [] { TPZ_Consulta::EmpresaConveniada(); }, 1},
    {"cnpj_liberado", [] { TPZ_Consulta::CNPJLiberado(11); }, 2},
    {"endereco_entrega_completo", [] { TPZ_Consulta::EnderecoCompleto(11, EndTp_Entrega); }, 1},
    {"endereco_entrega", [] { TPZ_Consulta::EnderecoEntrega(11); }, 1},
    {"veiculo_reboque", [] { TPZ_Consulta::VeiculoReboque(); }, 1},
    {"veiculo_tracao", [] { TPZ_Consulta::VeiculoTracao(QStringLiteral("FK_CADASTRO = 11")); }, 0},
    {"contatos_email", [] { TPZ_ConsultaComum::CadastroEMail(QString()); }, 5},
    {"grupo_empresas", [] { TPZ_ConsultaComum::EmpresasGrupo(); }, 1},
    {"grupo_venda", [] { TPZ_ConsultaComum::VendaGrupo(); }, 0},
    {"funcionario_contabilidade", [] { TPZ_ConsultaComum::FuncionarioContabilidade(QStringLiteral("X"), {CadTp_Cliente}); }, 3},
};

class LookupNoBanco : public SearchForm, public testing::WithParamInterface<CasoLookupNoBanco> {};

// Every case inserts the same full set of rows, whichever lookup it runs, so a new row here can
// change the count expected by several cases.
TEST_P(LookupNoBanco, AbreEListaAsLinhasEsperadas)
{
    Executar(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, TIPO, LOGRADOURO, NUMERO, "
                            "CIDADE, UF, PAIS, FONE, DESCRICAO) values (1, 11, 0, 'RUA', 'A', 10, 'X', 'EX', 'PERU', "
                            "'(11) 1234-5678', 'Principal')"));
    Executar(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, LOGRADOURO, CIDADE, UF, "
                            "CEP, DESCRICAO) values (2, 11, 2, 'B', 'Y', 'SP', '01000-000', 'Entrega')"));
    // Makes party 12 the carrier that the two transportadora cases expect to find.
    Executar(QStringLiteral("update CADASTRO set CHK_TRANSPORTADORA = 'S' where ID = 12"));
    Executar(QStringLiteral("insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, OPERACAO, DATA_HORA) values "
                            "(1, 11, 0, '2024-01-01 10:00')"));
    // Ties party 13 to party 12 through FK_EMPREGO with EMPRESA_CONVENIADA set, which gives the
    // empresa_conveniada case its one row.
    Executar(QStringLiteral("insert into CADASTRO_CREDIARIO (ID, FK_CADASTRO, FK_EMPREGO, EMPRESA_CONVENIADA) "
                            "values (1, 13, 12, 'S')"));
    Executar(QStringLiteral("insert into CADASTRO_CNPJ_LIBERADO (ID, FK_CADASTRO, CNPJ) values (1, 11, '99')"));
    Executar(QStringLiteral("insert into CADASTRO_VEICULO (ID, FK_CADASTRO, DESCRICAO, PLACA, STATUS, TIPO_VEICULO) "
                            "values (1, 11, 'Carreta', 'ABC1D23', 0, 1)"));
    Executar(QStringLiteral("insert into CADASTRO_GRUPO (ID, DESCRICAO, STATUS) values (1, 'Grupo', 1)"));
    Executar(QStringLiteral("insert into EMAIL_GOOGLE_MASTER (ID, NOME) values (1, 'CONTATO')"));
    Executar(QStringLiteral("insert into EMAIL_GOOGLE_DETALHE (ID, FK_EMAIL_GOOGLE_MASTER, TIPO, DADO) values "
                            "(1, 1, 0, 'b@x.com')"));
    Executar(QStringLiteral("insert into EMAIL_GOOGLE_DETALHE (ID, FK_EMAIL_GOOGLE_MASTER, TIPO, DADO) values "
                            "(2, 1, 0, 'a@x.com')"));
    // A lookup that never reached the interceptor leaves -1, so even the cases that expect 0 rows
    // prove that a search took place.
    int lLinhas = -1;
    QString lEmail;
    TConsultaGenerica::Interceptador() = [&](TConsultaGenerica &c) {
        auto f = Form(c);
        // Searches explicitly, because not every description lists its rows when the form is
        // built.
        f->Pesquisar();
        lLinhas = Linhas(*f);
        // FindField gives null when the statement has no GOOGLE column, so the other lookups skip
        // this loop. Of the rows marked S, lEmail keeps the address of the last one read.
        if (TField *e = f->ConsultaDataSet()->FindField(QStringLiteral("GOOGLE"))) {
            for (f->ConsultaDataSet()->First(); !f->ConsultaDataSet()->Eof(); f->ConsultaDataSet()->Next())
                if (e->AsString() == QLatin1String("S"))
                    lEmail = f->ConsultaDataSet()->FieldByName(QStringLiteral("E_MAIL"))->AsString();
        }
        f->ConsultaTransaction()->Rollback();
        return Variant();
    };
    GetParam().lookup();
    TConsultaGenerica::Interceptador() = nullptr;
    EXPECT_EQ(lLinhas, GetParam().linhas);
    if (QString::fromUtf8(GetParam().nome) == QLatin1String("contatos_email"))
        EXPECT_EQ(lEmail, QStringLiteral("a@x.com"));
}

INSTANTIATE_TEST_SUITE_P(Lookups, LookupNoBanco, testing::ValuesIn(kLookupsNoBanco),
                         [](const auto &info) { return std::string(info.param.nome); });
