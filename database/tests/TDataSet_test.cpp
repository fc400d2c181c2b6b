/*
 * Exercises an in-memory data set through its public calls: navigation, editing and its events,
 * filters, indexes, searches, streaming and bulk appending. Small builders create the same tables
 * for many tests, and tables of cases feed one test body with an action and the result expected
 * from it. Rows are written in edit or insert state and posted, after which filter and index
 * decide whether and where they show. Several tests run two ways to the same result and compare
 * them, such as sorting at once against inserting in order. Bulk loading needs controls off and a
 * fixed sequence of start, new row, write row and end.
 */
#include <QBuffer>
#include <QStringList>
#include <gtest/gtest.h>
#include <functional>
#include <iterator>
#include <memory>

#include "TAbsMemDataSet.h"
#include "TDtSetTemp.h"
#include "TDataSource.h"
#include "uT_TipoComumException.h"

namespace {

// A small client table: ID, NOME(10), VALOR, DATA, ATIVO.
void MontarClientes(TDataSet &ds)
{
    // The last argument makes ID required, which the tests of posting without it depend on.
    ds.FieldDefs().Add(QStringLiteral("ID"), ftInteger, 0, true);
    // The length of 10 is enforced on writing; the tests of overlong text rely on it.
    ds.FieldDefs().Add(QStringLiteral("NOME"), ftString, 10);
    ds.FieldDefs().Add(QStringLiteral("VALOR"), ftFloat);
    ds.FieldDefs().Add(QStringLiteral("DATA"), ftDate);
    ds.FieldDefs().Add(QStringLiteral("ATIVO"), ftBoolean);
    ds.CreateDataSet();
}

// DATA and ATIVO stay null. The new row is current afterwards, wherever an active index puts it.
void Incluir(TDataSet &ds, int id, const QString &nome, double valor)
{
    ds.Append();
    ds.FieldByName(QStringLiteral("ID"))->SetAsInteger(id);
    ds.FieldByName(QStringLiteral("NOME"))->SetAsString(nome);
    ds.FieldByName(QStringLiteral("VALOR"))->SetAsFloat(valor);
    ds.Post();
}

// Reads by position in the current view, so filter and order apply and the cursor does not move.
QStringList Nomes(TDataSet &ds)
{
    QStringList r;
    for (int i = 0; i < ds.RecordCount(); ++i)
        r << ds.DisplayTextAt(i, ds.FieldByName(QStringLiteral("NOME"))->Index());
    return r;
}

// Records every data-set event by name.
struct Registro {
    QStringList eventos;
    void Ligar(TDataSet &ds)
    {
        // Builds one handler per event. It keeps the pointer to the name and not a copy, which
        // holds because the names passed are string literals.
        auto ev = [this](const char *n) { return [this, n](TDataSet *) { eventos << QLatin1String(n); }; };
        ds.BeforeInsert = ev("BeforeInsert");
        ds.AfterInsert = ev("AfterInsert");
        ds.OnNewRecord = ev("OnNewRecord");
        ds.BeforeEdit = ev("BeforeEdit");
        ds.AfterEdit = ev("AfterEdit");
        ds.BeforePost = ev("BeforePost");
        ds.AfterPost = ev("AfterPost");
        ds.BeforeCancel = ev("BeforeCancel");
        ds.AfterCancel = ev("AfterCancel");
        ds.BeforeDelete = ev("BeforeDelete");
        ds.AfterDelete = ev("AfterDelete");
        ds.BeforeScroll = ev("BeforeScroll");
        ds.AfterScroll = ev("AfterScroll");
        ds.BeforeOpen = ev("BeforeOpen");
        ds.AfterOpen = ev("AfterOpen");
        ds.BeforeClose = ev("BeforeClose");
        ds.AfterClose = ev("AfterClose");
    }
};

// An action and the event names it must fire, joined by commas in the order of firing; an empty
// text means none.
struct CasoEventos {
    const char *nome;
    std::function<void(TDataSet &)> acao;
    const char *esperado;
};

class OrdemDosEventos : public testing::TestWithParam<CasoEventos> {};

TEST_P(OrdemDosEventos, SegueODelphi)
{
    TDataSet ds;
    MontarClientes(ds);
    Incluir(ds, 1, QStringLiteral("ANA"), 1);
    Incluir(ds, 2, QStringLiteral("BIA"), 2);
    // The cursor is placed and the rows are added before the handlers are attached, so that the
    // list holds nothing but the action's own events.
    ds.First();
    Registro r;
    r.Ligar(ds);
    GetParam().acao(ds);
    EXPECT_EQ(r.eventos.join(QLatin1Char(',')).toStdString(), GetParam().esperado);
}

// Leaving a row settles its pending edit first: a changed one is posted and an untouched one
// cancelled, and the scroll events come after that. OnNewRecord fires between BeforeScroll and
// AfterInsert, so defaults set there are in place when AfterInsert runs. A failed Locate fires
// nothing, as the cursor does not leave its row.
const CasoEventos kEventos[] = {
    {"append", [](TDataSet &ds) { ds.Append(); },
     "BeforeInsert,BeforeScroll,OnNewRecord,AfterInsert,AfterScroll"},
    {"edit_post", [](TDataSet &ds) { ds.Edit(); ds.FieldByName("NOME")->SetAsString("X"); ds.Post(); },
     "BeforeEdit,AfterEdit,BeforePost,AfterPost"},
    {"edit_cancel", [](TDataSet &ds) { ds.Edit(); ds.Cancel(); }, "BeforeEdit,AfterEdit,BeforeCancel,AfterCancel"},
    {"delete", [](TDataSet &ds) { ds.Delete(); }, "BeforeDelete,BeforeScroll,AfterDelete,AfterScroll"},
    {"next", [](TDataSet &ds) { ds.Next(); }, "BeforeScroll,AfterScroll"},
    {"scroll_posts_pending_edit", [](TDataSet &ds) { ds.Edit(); ds.FieldByName("NOME")->SetAsString("X"); ds.Next(); },
     "BeforeEdit,AfterEdit,BeforePost,AfterPost,BeforeScroll,AfterScroll"},
    {"scroll_cancels_unchanged_edit", [](TDataSet &ds) { ds.Edit(); ds.Next(); },
     "BeforeEdit,AfterEdit,BeforeCancel,AfterCancel,BeforeScroll,AfterScroll"},
    {"close_open", [](TDataSet &ds) { ds.Close(); ds.Open(); }, "BeforeClose,AfterClose,BeforeOpen,AfterOpen"},
    {"locate_found", [](TDataSet &ds) { ds.Locate("ID", 2); }, "BeforeScroll,AfterScroll"},
    {"locate_missing_moves_nothing", [](TDataSet &ds) { ds.Locate("ID", 9); }, ""},
};
INSTANTIATE_TEST_SUITE_P(TDataSet, OrdemDosEventos, testing::ValuesIn(kEventos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(TDataSet, NavegaComEofEBof)
{
    TDataSet ds;
    MontarClientes(ds);
    // An open data set without rows is at both ends at once.
    EXPECT_TRUE(ds.Eof());
    EXPECT_TRUE(ds.Bof());
    for (int i = 1; i <= 3; ++i)
        Incluir(ds, i, QStringLiteral("N%1").arg(i), i);
    QList<int> vistos;
    for (ds.First(); !ds.Eof(); ds.Next())
        vistos << ds.FieldByName(QStringLiteral("ID"))->AsInteger();
    EXPECT_EQ(vistos, (QList<int>{1, 2, 3}));
    // The Next that ended the loop set Eof but left the cursor on row 3, so Prior goes to row 2
    // and not back to 3.
    EXPECT_EQ(ds.RecNo(), 3);
    ds.Prior();
    EXPECT_EQ(ds.RecNo(), 2);
    EXPECT_FALSE(ds.Eof());
    // MoveBy returns the distance really travelled: from row 2 just one step up is possible, so
    // asking for -5 gives -1 and sets Bof.
    EXPECT_EQ(ds.MoveBy(-5), -1);
    EXPECT_TRUE(ds.Bof());
}

TEST(TDataSet, InsertPoeAntesDoAtualEDeleteLevaAoSeguinte)
{
    TDataSet ds;
    MontarClientes(ds);
    Incluir(ds, 1, QStringLiteral("A"), 1);
    Incluir(ds, 3, QStringLiteral("C"), 3);
    ds.Last();
    // With the cursor on C, the new row goes in front of it and becomes row 2 of 3. Deleting it
    // brings C under the cursor, the row that followed.
    ds.Insert();
    ds.FieldByName(QStringLiteral("ID"))->SetAsInteger(2);
    ds.FieldByName(QStringLiteral("NOME"))->SetAsString(QStringLiteral("B"));
    ds.Post();
    EXPECT_EQ(Nomes(ds), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(ds.RecNo(), 2);
    ds.Delete();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("C"));
    ds.Delete();
    EXPECT_TRUE(ds.Eof());  // the last row went: the cursor sits on the new last row
    EXPECT_EQ(ds.FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("A"));
}

TEST(TDataSet, BookmarkVoltaAoRegistroMesmoDepoisDeReordenar)
{
    TDataSet ds;
    MontarClientes(ds);
    Incluir(ds, 1, QStringLiteral("C"), 1);
    Incluir(ds, 2, QStringLiteral("A"), 2);
    Incluir(ds, 3, QStringLiteral("B"), 3);
    ds.First();
    // The bookmark stands for the record and not for its position: sorting by NOME takes ID 1 from
    // first to third, and the bookmark still finds it. Once the record is deleted the bookmark is
    // invalid for good, so callers can ask BookmarkValid before going to it.
    const TBookmark b = ds.GetBookmark();
    ds.SetIndexFieldNames(QStringLiteral("NOME"));
    ds.Last();
    ds.GotoBookmark(b);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ID"))->AsInteger(), 1);
    ds.Delete();
    EXPECT_FALSE(ds.BookmarkValid(b));
    EXPECT_THROW(ds.GotoBookmark(b), EDatabaseError);
}

struct CasoErro {
    const char *nome;
    std::function<void(TDataSet &)> acao;
    const char *mensagem;
};

class ErrosDeEntrada : public testing::TestWithParam<CasoErro> {};

// Bad input raises the run-time's text and leaves the data set as it was.
TEST_P(ErrosDeEntrada, LevantaOTextoEMantemOsDados)
{
    TDataSet ds;
    MontarClientes(ds);
    Incluir(ds, 1, QStringLiteral("ANA"), 1.5);
    // Edit state is entered first, so that a refused write fails for the reason under test and not
    // because the data set is browsing.
    ds.Edit();
    try {
        GetParam().acao(ds);
        FAIL() << "no exception";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message().toStdString(), GetParam().mensagem);
    }
    // A refused Post leaves the edit open, as after ID is cleared; Cancel then restores the posted
    // values, which the checks below compare.
    ds.Cancel();
    EXPECT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("ANA"));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("VALOR"))->AsFloat(), 1.5);
}

// The overlong text has 11 characters for a column of 10. A second comma makes "1,2,3" no number,
// and 31/02/2024 has the right form but is no day of the calendar. A failed conversion names the
// field when it is written, but not when text is read as an integer.
const CasoErro kErros[] = {
    {"campo_inexistente", [](TDataSet &ds) { ds.FieldByName("XPTO"); }, "Field 'XPTO' not found"},
    {"inteiro_invalido", [](TDataSet &ds) { ds.FieldByName("ID")->SetAsString("abc"); },
     "'abc' is not a valid integer value for field 'ID'"},
    {"real_invalido", [](TDataSet &ds) { ds.FieldByName("VALOR")->SetAsString("1,2,3"); },
     "'1,2,3' is not a valid floating point value for field 'VALOR'"},
    {"texto_longo", [](TDataSet &ds) { ds.FieldByName("NOME")->SetAsString("12345678901"); },
     "[FireDAC][DatS]-32. Variable length column [NOME] overflow. Value length - [11], column maximum length - [10]."},
    {"texto_para_inteiro_na_leitura", [](TDataSet &ds) { ds.FieldByName("NOME")->AsInteger(); },
     "'ANA' is not a valid integer value"},
    {"booleano_em_inteiro", [](TDataSet &ds) { ds.FieldByName("ID")->SetAsBoolean(true); },
     "Cannot access field 'ID' as type Boolean"},
    {"data_invalida", [](TDataSet &ds) { ds.FieldByName("DATA")->SetAsString("31/02/2024"); },
     "'31/02/2024' is not a valid date"},
    {"obrigatorio_vazio", [](TDataSet &ds) { ds.FieldByName("ID")->Clear(); ds.Post(); },
     "Field 'ID' must have a value"},
};
INSTANTIATE_TEST_SUITE_P(TDataSet, ErrosDeEntrada, testing::ValuesIn(kErros),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(TDataSet, EscreverForaDeEdicaoOuEmCampoSomenteLeitura)
{
    TDataSet ds;
    // The name given here becomes the prefix of the state error further down.
    ds.SetName(QStringLiteral("Clientes"));
    MontarClientes(ds);
    Incluir(ds, 1, QStringLiteral("ANA"), 1);
    try {
        ds.FieldByName(QStringLiteral("NOME"))->SetAsString(QStringLiteral("X"));
        FAIL();
    } catch (const EDatabaseError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Clientes: Dataset not in edit or insert mode"));
    }
    // Read-only is a second, separate check: it refuses the write although the data set is in edit
    // state by then.
    ds.FieldByName(QStringLiteral("NOME"))->SetReadOnly(true);
    ds.Edit();
    try {
        ds.FieldByName(QStringLiteral("NOME"))->SetAsString(QStringLiteral("X"));
        FAIL();
    } catch (const EDatabaseError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Field 'NOME' cannot be modified"));
    }
}

TEST(TDataSet, OnValidateQueRecusaNaoGravaEOnChangeVemDepois)
{
    TDataSet ds;
    MontarClientes(ds);
    Incluir(ds, 1, QStringLiteral("ANA"), 1);
    TField *nome = ds.FieldByName(QStringLiteral("NOME"));
    QStringList ordem;
    // The handler runs with the new value already readable through the field. When it throws, the
    // old value is put back and OnChange is not called, so the order list has no change entry for
    // RUIM.
    nome->OnValidate = [&](TField *f) {
        ordem << QStringLiteral("validate:") + f->AsString();  // sees the new value
        if (f->AsString() == QLatin1String("RUIM"))
            throw Exception(QStringLiteral("recusado"));
    };
    nome->OnChange = [&](TField *f) { ordem << QStringLiteral("change:") + f->AsString(); };
    ds.Edit();
    EXPECT_THROW(nome->SetAsString(QStringLiteral("RUIM")), Exception);
    EXPECT_EQ(nome->AsString(), QStringLiteral("ANA"));
    nome->SetAsString(QStringLiteral("BOM"));
    EXPECT_EQ(ordem, (QStringList{"validate:RUIM", "validate:BOM", "change:BOM"}));
    // OldValue goes on giving the value from before the edit, even after an accepted write.
    EXPECT_EQ(nome->OldValue().AsString(), QStringLiteral("ANA"));
}

// One value with its two texts: asString is the plain form and displayText the one shown, which a
// mask may shape.
struct CasoTexto {
    const char *nome;
    TFieldType tipo;
    Variant valor;
    const char *displayFormat;
    const char *asString;
    const char *displayText;
};

class TextoDosCampos : public testing::TestWithParam<CasoTexto> {};

TEST_P(TextoDosCampos, AsStringEDisplayText)
{
    const CasoTexto &c = GetParam();
    TDataSet ds;
    // Text columns need a length; the other types take 0.
    ds.FieldDefs().Add(QStringLiteral("C"), c.tipo, c.tipo == ftString ? 20 : 0);
    ds.CreateDataSet();
    TField *f = ds.Fields()[0];
    f->SetDisplayFormat(QString::fromUtf8(c.displayFormat));
    ds.Append();
    f->SetAsVariant(c.valor);
    ds.Post();
    EXPECT_EQ(f->AsString().toStdString(), c.asString);
    EXPECT_EQ(f->DisplayText().toStdString(), c.displayText);
}

// A mask changes the display text alone. In ",0.00" the comma asks for thousands grouping and the
// dot for the decimal place, and the output uses local signs, so 1234.5 becomes 1.234,50. Currency
// has a display form of its own without a mask. Day 45000 is 15/03/2023, and the .75 part, a time
// of day, is dropped from a date field. Null gives empty text whatever the mask.
const CasoTexto kTextos[] = {
    {"float_geral", ftFloat, Variant(1234.5), "", "1234,5", "1234,5"},
    {"float_mascara", ftFloat, Variant(1234.5), ",0.00", "1234,5", "1.234,50"},
    {"moeda", ftCurrency, Variant(10.0), "", "10", "R$ 10,00"},
    {"inteiro", ftInteger, Variant(42), "", "42", "42"},
    {"booleano", ftBoolean, Variant(true), "", "True", "True"},
    {"data", ftDate, Variant::FromDate(45000.75), "", "15/03/2023", "15/03/2023"},
    {"data_formatada", ftDate, Variant::FromDate(45000), "yyyy-mm-dd", "15/03/2023", "2023-03-15"},
    {"nulo", ftFloat, Variant::Null(), ",0.00", "", ""},
    {"texto_unicode", ftString, Variant(QStringLiteral("Ação €")), "", "Ação €", "Ação €"},
};
INSTANTIATE_TEST_SUITE_P(TField, TextoDosCampos, testing::ValuesIn(kTextos),
                         [](const auto &info) { return std::string(info.param.nome); });

struct CasoFiltro {
    const char *nome;
    const char *filtro;
    TFilterOptions opcoes;
    const char *esperado;
};

class Filtros : public testing::TestWithParam<CasoFiltro> {};

TEST_P(Filtros, MostraSoAsLinhasQueCasam)
{
    TDataSet ds;
    MontarClientes(ds);
    Incluir(ds, 1, QStringLiteral("Ana"), 10);
    Incluir(ds, 2, QStringLiteral("Bruno"), 20);
    Incluir(ds, 3, QStringLiteral("ana maria"), 30);
    // This row keeps NOME and VALOR null, which lets the cases show how conditions treat null.
    ds.Append();
    ds.FieldByName(QStringLiteral("ID"))->SetAsInteger(4);
    ds.Post();  // NOME and VALOR null
    ds.SetFilterOptions(GetParam().opcoes);
    ds.SetFilter(QString::fromUtf8(GetParam().filtro));
    ds.SetFiltered(true);
    QStringList ids;
    for (ds.First(); !ds.Eof(); ds.Next())
        ids << ds.FieldByName(QStringLiteral("ID"))->AsString();
    EXPECT_EQ(ids.join(QLatin1Char(',')).toStdString(), GetParam().esperado);
}

// Any comparison with null fails, so "VALOR < 100" leaves out row 4. LIKE minds case by default:
// 'ana%' finds "ana maria" and, with the option set, "Ana" as well. A star at the end of a text
// compared with = matches a prefix, so 'B*' finds Bruno, until foNoPartialCompare makes the star
// an ordinary character. In "VALOR * 2 >= 40" the value 20 gives exactly 40 and passes.
const CasoFiltro kFiltros[] = {
    {"diferente", "(ID <> 3)", 0, "1,2,4"},
    {"e_ou", "VALOR > 10 AND (ID = 2 OR ID = 3)", 0, "2,3"},
    {"like", "NOME LIKE 'ana%'", 0, "3"},
    {"like_sem_caixa", "NOME LIKE 'ana%'", foCaseInsensitive, "1,3"},
    {"parcial", "NOME = 'B*'", 0, "2"},
    {"sem_parcial", "NOME = 'B*'", foNoPartialCompare, ""},
    {"nulo", "NOME IS NULL", 0, "4"},
    {"nao_nulo", "VALOR IS NOT NULL AND NOT (ID IN (1, 2))", 0, "3"},
    {"upper", "UPPER(NOME) = 'ANA'", 0, "1"},
    {"comparacao_com_nulo_e_falsa", "VALOR < 100", 0, "1,2,3"},
    {"aritmetica", "VALOR * 2 >= 40", 0, "2,3"},
};
INSTANTIATE_TEST_SUITE_P(TDataSet, Filtros, testing::ValuesIn(kFiltros),
                         [](const auto &info) { return std::string(info.param.nome); });

// The expression is checked when it is assigned, even while filtering is off. Bad syntax and
// unknown fields both raise an error, and the filter text from before stays in force.
TEST(TDataSet, FiltroInvalidoLevantaENaoMudaOFiltroAtual)
{
    TDataSet ds;
    MontarClientes(ds);
    ds.SetFilter(QStringLiteral("ID = 1"));
    EXPECT_THROW(ds.SetFilter(QStringLiteral("ID = = 1")), EDatabaseError);
    EXPECT_THROW(ds.SetFilter(QStringLiteral("XPTO = 1")), EDatabaseError);
    EXPECT_EQ(ds.Filter(), QStringLiteral("ID = 1"));
}

TEST(TDataSet, LinhaEditadaQueSaiDoFiltroSomeDaVisao)
{
    TDataSet ds;
    MontarClientes(ds);
    Incluir(ds, 1, QStringLiteral("A"), 1);
    Incluir(ds, 2, QStringLiteral("B"), 2);
    ds.SetFilter(QStringLiteral("VALOR < 5"));
    ds.SetFiltered(true);
    ds.First();
    ds.Edit();
    ds.FieldByName(QStringLiteral("VALOR"))->SetAsFloat(9);
    ds.Post();
    // RecordCount counts visible rows. The posted value 9 fails "VALOR < 5", so the row leaves the
    // view and the cursor lands on ID 2; switching the filter off shows that the row still exists.
    EXPECT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ID"))->AsInteger(), 2);
    ds.SetFiltered(false);
    EXPECT_EQ(ds.RecordCount(), 2);
}

// A pass that edits every visible row must write each row back in its own place,
// also where the view's position is not the row's natural one.
TEST(TDataSet, EditarTodasAsLinhasVisiveisMantemCadaLinhaNoSeuLugar)
{
    for (const bool lFiltrado : {false, true})
        for (const bool lOrdenado : {false, true}) {
            SCOPED_TRACE(testing::Message() << "filtrado " << lFiltrado << " ordenado " << lOrdenado);
            TDataSet ds;
            MontarClientes(ds);
            // Odd rows get 11, 13 and 15, even ones 2, 4 and 6. With the filter and the order on,
            // the view reads F, A, C, E: its first row is the sixth in natural order, so writing
            // by view position would hit the wrong record.
            for (int i = 1; i <= 6; ++i)
                Incluir(ds, i, QString(QChar(u'A' + i - 1)), i % 2 ? 10 + i : i);  // B and D hidden by the filter
            if (lFiltrado) {
                ds.SetFilter(QStringLiteral("VALOR > 5"));
                ds.SetFiltered(true);
            }
            if (lOrdenado)
                ds.SetIndexFieldNames(QStringLiteral("VALOR"));
            // The loop changes NOME, which neither the filter nor the index uses, so rows do not
            // shift under the cursor and none is visited twice or skipped.
            for (ds.First(); !ds.Eof(); ds.Next()) {
                ds.Edit();
                ds.FieldByName(QStringLiteral("NOME"))->SetAsString(ds.FieldByName(QStringLiteral("NOME"))->AsString() +
                                                                   QStringLiteral("x"));
                ds.Post();
            }
            // Filter and index are dropped so that the names are compared in natural order, with
            // hidden rows included.
            ds.SetFiltered(false);
            ds.SetIndexFieldNames(QString());
            EXPECT_EQ(Nomes(ds), lFiltrado ? QStringList({"Ax", "B", "Cx", "D", "Ex", "Fx"})
                                           : QStringList({"Ax", "Bx", "Cx", "Dx", "Ex", "Fx"}));
        }
}

TEST(TDataSet, IndiceComCampoDescendenteEInsercaoOrdenada)
{
    TAbsMemDataSet ds;
    MontarClientes(ds);
    Incluir(ds, 1, QStringLiteral("B"), 1);
    Incluir(ds, 2, QStringLiteral("A"), 2);
    Incluir(ds, 3, QStringLiteral("B"), 3);
    Incluir(ds, 4, QStringLiteral("A"), 4);
    // The last argument names the fields that sort downwards. NOME goes up and VALOR down within
    // it, so the two A rows come as 4 then 2 and the B rows as 3 then 1. The index takes effect at
    // once.
    ds.IndexAdd(QStringLiteral("IX"), QStringLiteral("NOME;VALOR"), false, QStringLiteral("VALOR"));
    QStringList ids;
    for (ds.First(); !ds.Eof(); ds.Next())
        ids << ds.FieldByName(QStringLiteral("ID"))->AsString();
    EXPECT_EQ(ids, (QStringList{"4", "2", "3", "1"}));
    // A with value 3 belongs between 4 and 2, which makes it row 2.
    Incluir(ds, 5, QStringLiteral("A"), 3);
    EXPECT_EQ(ds.RecNo(), 2);  // the new row lands in index order and stays current
    ds.ClearIndex();
    ds.Last();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ID"))->AsInteger(), 5);  // natural order again
}

// The index to sort by (empty for natural order), the search, and the ID of the row it must stop
// on.
struct CasoLocate {
    const char *nome;
    const char *indice;
    const char *campos;
    Variant valores;
    TLocateOptions opcoes;
    int idEsperado;  // 0: not found
};

class Localizar : public testing::TestWithParam<CasoLocate> {};

// The same answers with and without an index that serves the search.
TEST_P(Localizar, AchaOPrimeiroNaOrdemAtual)
{
    const CasoLocate &c = GetParam();
    TDataSet ds;
    MontarClientes(ds);
    Incluir(ds, 1, QStringLiteral("Carla"), 30);
    Incluir(ds, 2, QStringLiteral("ana"), 10);
    Incluir(ds, 3, QStringLiteral("Bruno"), 20);
    Incluir(ds, 4, QStringLiteral("Ana"), 10);
    ds.SetIndexFieldNames(QString::fromUtf8(c.indice));
    ds.First();
    const bool achou = ds.Locate(QString::fromUtf8(c.campos), c.valores, c.opcoes);
    // The return value is checked on its own, and the cursor's row just when something was found.
    EXPECT_EQ(achou, c.idEsperado != 0);
    if (achou)
        EXPECT_EQ(ds.FieldByName(QStringLiteral("ID"))->AsInteger(), c.idEsperado);
}

// Rows 2 and 4 differ in case alone, so a search ignoring case must return 2, the first in natural
// order, with the index or without it. VALOR 10 is shared by the same two rows, and the second key
// picks 4. Several fields take their values as one array in the same order. A key that cannot be
// converted to the field's type counts as not found and raises nothing.
const CasoLocate kLocates[] = {
    {"inteiro_sem_indice", "", "ID", Variant(3), 0, 3},
    {"inteiro_com_indice", "ID", "ID", Variant(3), 0, 3},
    {"texto_exato", "NOME", "NOME", Variant("Ana"), 0, 4},
    {"texto_sem_caixa_sem_indice", "", "NOME", Variant("ANA"), loCaseInsensitive, 2},
    {"texto_sem_caixa_com_indice", "NOME:N", "NOME", Variant("ANA"), loCaseInsensitive, 2},
    {"parcial_com_indice", "NOME", "NOME", Variant("Br"), loPartialKey, 3},
    {"dois_campos", "VALOR;NOME", "VALOR;NOME", VarArrayOf({Variant(10.0), Variant("Ana")}), 0, 4},
    {"ausente_com_indice", "ID", "ID", Variant(9), 0, 0},
    {"chave_que_nao_converte", "ID", "ID", Variant("x"), 0, 0},
};
INSTANTIATE_TEST_SUITE_P(TDataSet, Localizar, testing::ValuesIn(kLocates),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(TDataSet, LookupNaoMoveOCursor)
{
    TDataSet ds;
    MontarClientes(ds);
    Incluir(ds, 1, QStringLiteral("A"), 1);
    Incluir(ds, 2, QStringLiteral("B"), 2);
    ds.First();
    // The answer is a value of the found row, or null when no row matches; the cursor stays on row
    // 1 in both cases.
    EXPECT_EQ(ds.Lookup(QStringLiteral("ID"), 2, QStringLiteral("NOME")).AsString(), QStringLiteral("B"));
    EXPECT_TRUE(ds.Lookup(QStringLiteral("ID"), 7, QStringLiteral("NOME")).IsNull());
    EXPECT_EQ(ds.RecNo(), 1);
}

TEST(TDataSet, StreamGuardaDefinicoesELinhasInclusiveFiltradas)
{
    TDataSet ds;
    MontarClientes(ds);
    Incluir(ds, 1, QStringLiteral("Ação"), 1.25);
    Incluir(ds, 2, QStringLiteral("€uro"), 2);
    // A third row without NOME shows that null survives the round trip and does not come back as
    // empty text.
    ds.Append();
    ds.FieldByName(QStringLiteral("ID"))->SetAsInteger(3);
    ds.Post();
    ds.SetFilter(QStringLiteral("ID = 1"));
    ds.SetFiltered(true);
    // Saved while the filter shows one row, yet three come back: hidden rows are written too, and
    // the filter is not active in the copy.
    const QByteArray bytes = ds.SaveToBytes();

    TDataSet copia;
    copia.LoadFromBytes(bytes);
    ASSERT_TRUE(copia.Active());
    EXPECT_EQ(copia.RecordCount(), 3);
    // Field properties travel with the definitions, so the copy refuses a missing ID like the
    // source.
    EXPECT_TRUE(copia.FieldByName(QStringLiteral("ID"))->Required());
    copia.Locate(QStringLiteral("ID"), 2);
    EXPECT_EQ(copia.FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("€uro"));
    copia.Locate(QStringLiteral("ID"), 3);
    EXPECT_TRUE(copia.FieldByName(QStringLiteral("NOME"))->IsNull());

    // A damaged stream is refused and reads nothing outside its rows.
    QByteArray estragado = bytes;
    // Cutting three bytes from the end makes the stream too short for its content; the text tried
    // after it is no such stream at all.
    estragado.chop(3);
    TDataSet outro;
    EXPECT_THROW(outro.LoadFromBytes(estragado), EDatabaseError);
    EXPECT_THROW(outro.LoadFromBytes(QByteArray("lixo")), EDatabaseError);
}

TEST(TDataSource, DisableControlsSegura)
{
    TDataSet ds;
    MontarClientes(ds);
    TDataSource src(&ds);
    int dados = 0;
    QList<TDataSetState> estados;
    src.OnDataChange = [&](TDataSource *, TField *) { ++dados; };
    // Notes the state on each notice, so the list would also show any that came while controls
    // were off.
    src.OnStateChange = [&](TDataSource *s) { estados << s->State(); };
    ds.DisableControls();
    Incluir(ds, 1, QStringLiteral("A"), 1);
    Incluir(ds, 2, QStringLiteral("B"), 2);
    EXPECT_EQ(dados, 0);
    EXPECT_TRUE(estados.isEmpty());
    ds.EnableControls();
    // Two inserts are reported as one data change on enabling. The passes through insert state
    // leave no trace, since the data set is browsing again by then.
    EXPECT_EQ(dados, 1);
    ds.Edit();
    EXPECT_EQ(estados, (QList<TDataSetState>{dsEdit}));
    dados = 0;
    ds.FieldByName(QStringLiteral("NOME"))->SetAsString(QStringLiteral("Z"));
    // The number of notices for one write is left open; at least one must arrive.
    EXPECT_GE(dados, 1);
}

TEST(TAbsMemDataSet, ListenersDeIndiceEAfterPost)
{
    TAbsMemDataSet ds;
    MontarClientes(ds);
    QStringList chamadas;
    int falhas = 0;
    // Both adding and clearing an index call the listeners, so this one is counted twice. The next
    // one throws in its first call and is removed, without keeping the first from being called
    // again.
    ds.AddEventIndex([&](TAbsMemDataSet *) { chamadas << QStringLiteral("primeiro"); });
    ds.AddEventIndex([&](TAbsMemDataSet *) { ++falhas; throw Exception(QStringLiteral("x")); });
    ds.IndexAdd(QStringLiteral("A"), QStringLiteral("ID"));
    ds.ClearIndex();
    EXPECT_EQ(falhas, 1);  // dropped after its first error
    EXPECT_EQ(chamadas, (QStringList{"primeiro", "primeiro"}));

    int posts = 0;
    // An error in one of these listeners stops neither the post nor the listeners after it.
    ds.AddAfterPost([&](TAbsMemDataSet *) { throw Exception(QStringLiteral("ignorado")); });
    ds.AddAfterPost([&](TAbsMemDataSet *) { ++posts; });
    EXPECT_NO_THROW(Incluir(ds, 1, QStringLiteral("A"), 1));
    EXPECT_EQ(posts, 1);
}

TEST(TAbsMemDataSet, SetPrecision)
{
    TAbsMemDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("F"), ftFloat);
    ds.FieldDefs().Add(QStringLiteral("B"), ftBCD, 2);
    ds.FieldDefs().Add(QStringLiteral("I"), ftInteger);
    ds.CreateDataSet();
    // The field name is trimmed before the lookup, and a float field accepts the new precision
    // while the data set is open.
    ds.SetPrecision(QStringLiteral(" F "), 7);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("F"))->Precision(), 7);
    const int antes = ds.FieldByName(QStringLiteral("B"))->Precision();
    ds.SetPrecision(QStringLiteral("B"), 9);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("B"))->Precision(), antes);  // active: no effect
    try {
        // A type without precision is refused with an error, unlike the open BCD field above,
        // where the call has no effect.
        ds.SetPrecision(QStringLiteral("I"), 2);
        FAIL();
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("O campo \"I\" nao suporta configuracao de precisao."));
    }
}


// ---- re-sorting -------------------------------------------------------------

// Rows with ties, nulls, mixed case, text beyond Latin-1 (one with a surrogate
// pair), a long shared prefix, negative numbers and -0.0.
void MontarOrdem(TDataSet &ds)
{
    ds.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("TXT"), ftString, 40);
    ds.FieldDefs().Add(QStringLiteral("NUM"), ftFloat);
    ds.FieldDefs().Add(QStringLiteral("INT"), ftLargeint);
    ds.FieldDefs().Add(QStringLiteral("OK"), ftBoolean);
    // As a leading sort key, a column with equal values settles nothing, so the order must come
    // from the keys after it. VAZIO does the same with nulls.
    ds.FieldDefs().Add(QStringLiteral("UF"), ftString, 2);     // the same in every row
    ds.FieldDefs().Add(QStringLiteral("VAZIO"), ftInteger);    // null in every row
    ds.CreateDataSet();
}

// The fourth entry is a null string and the last an empty one; they are kept apart below, so the
// column holds both nulls and empty texts.
const QString kTextosOrdem[] = {
    QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("a"), QString(), QStringLiteral("CLIENTE 10 DA SILVA"),
    QStringLiteral("CLIENTE 9 DA SILVA"), QStringLiteral("Ção"), QStringLiteral("ção"), QStringLiteral("Ωmega"),
    QStringLiteral("ωmega"), QStringLiteral("x\U0001F600y"), QStringLiteral("X\U0001F600Y"), QStringLiteral("abcd"),
    QStringLiteral("abc"), QStringLiteral("abcde"), QStringLiteral("")};

// Builds a row from its number alone, so two data sets filled with the same numbers hold the same
// rows.
void IncluirOrdem(TDataSet &ds, int id)
{
    ds.Append();
    ds.FieldByName(QStringLiteral("ID"))->SetAsInteger(id);
    // There are 16 texts and 7 shares no factor with 16, so any 16 consecutive ids use each text
    // once. Id 1 takes entry 7, and id 5 takes entry 3, the null one.
    const QString &t = kTextosOrdem[(id * 7) % std::size(kTextosOrdem)];
    if (!t.isNull())
        ds.FieldByName(QStringLiteral("TXT"))->SetAsString(t);
    // Every fifth row has no NUM. Multiples of 3 get -0.0 and the others a value from -1.5 to 1.5:
    // id 1 gives 1.5, id 7 gives -1.5 and id 4 gives a plain 0. Both zeros therefore occur and
    // must sort as equal.
    if (id % 5 != 0)
        ds.FieldByName(QStringLiteral("NUM"))->SetAsFloat(id % 3 == 0 ? -0.0 : ((id * 13) % 7 - 3) * 0.5);
    // Every fourth row has no INT. The others run from -16 to 16 thousand million, beyond 32 bits,
    // so a comparison that narrows them would sort wrongly; id 1 gives -12000000000.
    if (id % 4 != 0)
        ds.FieldByName(QStringLiteral("INT"))->SetAsLargeInt((id % 9 - 4) * 4000000000LL);
    ds.FieldByName(QStringLiteral("OK"))->SetAsBoolean(id % 2);
    ds.FieldByName(QStringLiteral("UF"))->SetAsString(QStringLiteral("SP"));
    ds.Post();
}

// Column 0 is ID in both of the tables built here. The rows are read in view order without moving
// the cursor.
QStringList Ids(TDataSet &ds)
{
    QStringList r;
    for (int i = 0; i < ds.RecordCount(); ++i)
        r << ds.ValueAt(i, 0).AsString();
    return r;
}

struct CasoOrdem {
    const char *nome;
    const char *indice;
};
class Reordenar : public testing::TestWithParam<CasoOrdem> {};

// Sorting all rows at once must give exactly the order that posting row by row
// under the index gives (binary insertion after equal keys: ties in natural order).
TEST_P(Reordenar, DaAMesmaOrdemQueAInsercaoOrdenada)
{
    const QString indice = QString::fromLatin1(GetParam().indice);
    TAbsMemDataSet depois, durante;
    MontarOrdem(depois);
    MontarOrdem(durante);
    // One data set has the index before its rows arrive, the other gets it after they are in. With
    // 300 rows over 16 texts there are plenty of ties, so an unstable sort would show as a
    // difference.
    durante.SetIndexFieldNames(indice);
    for (int id = 1; id <= 300; ++id) {
        IncluirOrdem(depois, id);
        IncluirOrdem(durante, id);
    }
    depois.SetIndexFieldNames(indice);
    EXPECT_EQ(Ids(depois), Ids(durante));
}

// After the colon D sorts downwards, N ignores case and DN does both. Where a key is the same in
// all rows, the next one decides; when no key differs, as in TudoConstante, natural order must
// remain.
const CasoOrdem kOrdens[] = {
    {"TextoEmpataNoPrimeiro", "OK;TXT"},
    {"TextoSemCaixa", "TXT:N;ID"},
    {"TextoSemCaixaDescendente", "TXT:DN;NUM"},
    {"TextoDescendenteComNulos", "TXT:D;ID"},
    {"RealComNulosEZeroNegativo", "NUM;TXT"},
    {"RealDescendenteEInteiro", "NUM:D;INT:D"},
    {"InteiroGrandeNegativo", "INT;OK:D"},
    {"SoEmpates", "OK"},
    {"PrimeiroCampoConstante", "UF;TXT"},
    {"PrimeiroCampoSempreNulo", "VAZIO;NUM:D;ID"},
    {"TudoConstante", "UF:D;VAZIO"},
};
INSTANTIATE_TEST_SUITE_P(TDataSet, Reordenar, testing::ValuesIn(kOrdens),
                         [](const auto &info) { return std::string(info.param.nome); });

// Under VALOR the null row 3 comes first, then 4 with value 1, then 1, 2 and 5, which tie at 2 and
// keep their natural order. With VALOR downwards the tie is settled by NOME, so 2 goes before 1
// and 5.
TEST(TDataSet, ReordenarMantemOrdemNaturalNosEmpatesENulosPrimeiro)
{
    TAbsMemDataSet ds;
    MontarClientes(ds);
    Incluir(ds, 1, QStringLiteral("B"), 2);
    Incluir(ds, 2, QStringLiteral("A"), 2);
    ds.Append();
    ds.FieldByName(QStringLiteral("ID"))->SetAsInteger(3);
    ds.Post();  // NOME and VALOR null
    Incluir(ds, 4, QStringLiteral("A"), 1);
    Incluir(ds, 5, QStringLiteral("B"), 2);
    ds.SetIndexFieldNames(QStringLiteral("VALOR"));
    EXPECT_EQ(Ids(ds), (QStringList{"3", "4", "1", "2", "5"}));
    ds.SetIndexFieldNames(QStringLiteral("VALOR:D;NOME"));
    EXPECT_EQ(Ids(ds), (QStringList{"2", "1", "5", "4", "3"}));  // nulls last when descending
    // ID 5 stands third in this order and fifth in the next, so the cursor has to follow the
    // record and not keep its number.
    ds.Locate(QStringLiteral("ID"), 5);
    ds.SetIndexFieldNames(QStringLiteral("NOME;VALOR:D"));
    EXPECT_EQ(Ids(ds), (QStringList{"3", "2", "4", "1", "5"}));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ID"))->AsInteger(), 5);  // the current row stays current
    EXPECT_EQ(ds.RecNo(), 5);
}


// ---- bulk appending ---------------------------------------------------------

// Overrides a per-row step without vouching for the bulk path.
class TMemComPost : public TAbsMemDataSet {
protected:
    // The override adds nothing to the inherited step, yet its mere presence in a subclass must
    // rule out the bulk path, because the data set cannot know what an override does per row.
    void DoAfterPost() override { TAbsMemDataSet::DoAfterPost(); }
};

// A way to make the data set and whether it may be loaded in bulk. The pointer returned belongs to
// the caller.
struct CasoCargaDireta {
    const char *nome;
    std::function<TDataSet *()> criar;
    bool esperado;
};
class CargaDiretaPermitida : public testing::TestWithParam<CasoCargaDireta> {};

TEST_P(CargaDiretaPermitida, SoSemQuemObserveCadaLinha)
{
    std::unique_ptr<TDataSet> ds(GetParam().criar());
    // The cases that create their own fields before changing status keep them; the others get the
    // client table here.
    if (ds->FieldDefs().Count() == 0)
        MontarClientes(*ds);
    // Controls off is a condition for bulk loading, so without this call the cases expecting
    // permission would fail.
    ds->DisableControls();
    EXPECT_EQ(ds->PodeCarregarDireto(), GetParam().esperado);
    if (!GetParam().esperado) {
        // Starting checks the same conditions again, so a caller that skips the question gets an
        // error and a data set still in browse state.
        EXPECT_THROW(ds->IniciarCargaDireta(), EDatabaseError);
        EXPECT_EQ(ds->State(), dsBrowse);
    }
}

// Handlers and listeners that expect to see single rows rule the bulk path out, since it does not
// fire those events. OnNewRecord does not, as it still runs for new rows. In a TDtSetTemp the
// OnPostReg handler is no obstacle while the status is loading, but it is one otherwise.
const CasoCargaDireta kCargasDiretas[] = {
    {"MemoriaSemEventos", [] { return new TAbsMemDataSet; }, true},
    {"OnNewRecordRodaPorLinha",
     [] { auto *d = new TAbsMemDataSet; d->OnNewRecord = [](TDataSet *) {}; return d; }, true},
    {"AfterPost", [] { auto *d = new TAbsMemDataSet; d->AfterPost = [](TDataSet *) {}; return d; }, false},
    {"BeforeInsert", [] { auto *d = new TAbsMemDataSet; d->BeforeInsert = [](TDataSet *) {}; return d; }, false},
    {"AfterScroll", [] { auto *d = new TAbsMemDataSet; d->AfterScroll = [](TDataSet *) {}; return d; }, false},
    {"ListenerAfterPost",
     [] { auto *d = new TAbsMemDataSet; d->AddAfterPost([](TAbsMemDataSet *) {}); return d; }, false},
    {"SomenteLeitura", [] { auto *d = new TAbsMemDataSet; d->SetReadOnly(true); return d; }, false},
    {"SubclasseNaoConferida", [] { return new TMemComPost; }, false},
    {"DtSetTempCarregando",
     [] {
         auto *d = new TDtSetTemp;
         d->FieldDefs().Add(QStringLiteral("ID"), ftInteger);
         d->CreateDataSet();
         d->OnPostReg = [](TDataSet *, const QString &, TPostEventTipo) {};
         d->SetStatus(DtSetSt_Loading);
         return d;
     },
     true},
    {"DtSetTempNavegandoComOnPostReg",
     [] {
         auto *d = new TDtSetTemp;
         d->FieldDefs().Add(QStringLiteral("ID"), ftInteger);
         d->CreateDataSet();
         d->OnPostReg = [](TDataSet *, const QString &, TPostEventTipo) {};
         return d;
     },
     false},
};
INSTANTIATE_TEST_SUITE_P(TDataSet, CargaDiretaPermitida, testing::ValuesIn(kCargasDiretas),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(TDataSet, CargaDiretaSemControlesLigadosNaoEOferecida)
{
    TAbsMemDataSet ds;
    MontarClientes(ds);
    EXPECT_FALSE(ds.PodeCarregarDireto());
}

// Appends the same rows through the bulk path and through Append/Post, on a
// data set that already has rows, a filter and a descending index.
TEST(TDataSet, CargaDiretaDaAsMesmasLinhasOrdemECursorQueAppendPost)
{
    TAbsMemDataSet rapida, lenta;
    for (TAbsMemDataSet *ds : {&rapida, &lenta}) {
        MontarClientes(*ds);
        Incluir(*ds, 1, QStringLiteral("B"), 5);
        Incluir(*ds, 2, QStringLiteral("A"), 5);
        ds->SetFilter(QStringLiteral("VALOR > 1"));
        ds->SetFiltered(true);
        ds->SetIndexFieldNames(QStringLiteral("VALOR:D;NOME"));
        // Fills ATIVO in new rows, which later shows that the bulk path ran the handler.
        ds->OnNewRecord = [](TDataSet *d) { d->FieldByName(QStringLiteral("ATIVO"))->SetAsBoolean(true); };
    }
    lenta.AfterPost = [](TDataSet *) {};  // forces the row-by-row path
    // The values 1 and 0 fail the filter, and the three of 5 tie with rows already there, two of
    // them by name as well. Visible rows must come out as 12, then 2, 10, 13 and 1, then 15.
    const double valores[] = {5, 1, 7, 5, 0, 3};
    const char *nomes[] = {"A", "Z", "C", "A", "Y", "D"};
    rapida.DisableControls();
    ASSERT_TRUE(rapida.PodeCarregarDireto());
    // From here until the end of the load the data set stays in insert state, and rows are opened
    // and written with the direct calls in place of Append and Post.
    rapida.IniciarCargaDireta();
    EXPECT_EQ(rapida.State(), dsInsert);
    for (int i = 0; i < 6; ++i) {
        rapida.NovaLinhaDireta();
        rapida.FieldByName(QStringLiteral("ID"))->SetAsInteger(10 + i);
        rapida.FieldByName(QStringLiteral("NOME"))->SetAsString(QString::fromLatin1(nomes[i]));
        rapida.FieldByName(QStringLiteral("VALOR"))->SetAsFloat(valores[i]);
        rapida.GravarLinhaDireta();
    }
    // Ends the load before controls come back, so that bound views are told about a data set that
    // is browsing again.
    rapida.TerminarCargaDireta();
    rapida.EnableControls();
    lenta.DisableControls();
    for (int i = 0; i < 6; ++i)
        Incluir(lenta, 10 + i, QString::fromLatin1(nomes[i]), valores[i]);
    lenta.EnableControls();

    EXPECT_EQ(Ids(rapida), (QStringList{"12", "2", "10", "13", "1", "15"}));
    EXPECT_EQ(Ids(rapida), Ids(lenta));
    EXPECT_EQ(rapida.State(), dsBrowse);
    // Bulk loading must also leave the cursor where the last Append and Post would, although that
    // row may stand anywhere in the order.
    EXPECT_EQ(rapida.RecNo(), lenta.RecNo());
    EXPECT_EQ(rapida.Eof(), lenta.Eof());
    EXPECT_EQ(rapida.FieldByName(QStringLiteral("ID"))->AsInteger(), lenta.FieldByName(QStringLiteral("ID"))->AsInteger());
    EXPECT_TRUE(rapida.FieldByName(QStringLiteral("ATIVO"))->AsBoolean());  // OnNewRecord ran per row
    // Without the filter the two hidden rows join the comparison: 2 existing and 6 new ones make
    // 8.
    rapida.SetFiltered(false);
    lenta.SetFiltered(false);
    EXPECT_EQ(Ids(rapida), Ids(lenta));
    EXPECT_EQ(rapida.RecordCount(), 8);
}

TEST(TDataSet, CargaDiretaRecusaLinhaSemCampoObrigatorioEGuardaAsAnteriores)
{
    TAbsMemDataSet ds;
    MontarClientes(ds);  // ID is required
    ds.DisableControls();
    ds.IniciarCargaDireta();
    ds.NovaLinhaDireta();
    ds.FieldByName(QStringLiteral("ID"))->SetAsInteger(1);
    ds.GravarLinhaDireta();
    ds.NovaLinhaDireta();
    ds.FieldByName(QStringLiteral("NOME"))->SetAsString(QStringLiteral("SEM ID"));
    try {
        // Required fields are checked when the row is written. The failure leaves the row open, so
        // it can be corrected or given up.
        ds.GravarLinhaDireta();
        FAIL();
    } catch (const EDatabaseError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Field 'ID' must have a value"));
    }
    // Writes into the open row still pass the usual field checks: this text has 17 characters for
    // a column of 10.
    EXPECT_THROW(ds.FieldByName(QStringLiteral("NOME"))->SetAsString(QStringLiteral("NOME LONGO DEMAIS")),
                 EDatabaseError);
    // Drops just the refused row; the one written before it stays. It comes before the load is
    // ended, so no half-filled row remains pending.
    ds.CancelarLinhaDireta();
    ds.TerminarCargaDireta();
    ds.EnableControls();
    EXPECT_EQ(ds.State(), dsBrowse);
    EXPECT_EQ(Ids(ds), (QStringList{"1"}));
    // Nothing typed into the dropped row may count as an unsaved change once the data set is
    // browsing.
    EXPECT_FALSE(ds.Modified());
}

}  // namespace
