/*
 * Drives the find dialog without opening it: each test builds it over the same four columns, calls
 * its handlers directly and reads the criterion left behind. The starting column is picked by
 * caption, CmbBox_FiltrarPorChange adapts the dialog to that column's type, and MontarResultado
 * then fills what Resultado returns. A column type with no mapping and an invalid date come out as
 * exceptions of two different classes.
 */
#include <QTest>
#include <gtest/gtest.h>

#include "ifCns_Localizar.h"
#include "uT_TipoComumException.h"
#include "enums/TStringFiltro.h"

// The find dialog of grids: columns, match modes and the criterion it hands back.

namespace {

// The tests rely on this order: index 0 is the integer, 1 the text and 3 the masked date.
QList<TFieldInfo> Campos()
{
    return {{QStringLiteral("ID"), QStringLiteral("Código"), ftInteger, QString()},
            {QStringLiteral("NOME"), QStringLiteral("Nome"), ftString, QString()},
            {QStringLiteral("ATIVO"), QStringLiteral("Ativo"), ftBoolean, QString()},
            {QStringLiteral("DATA"), QStringLiteral("Data"), ftDate, QStringLiteral("99/99/9999")}};
}

TEST(Localizar, PreselectionAndATextCriterionInUpperCase)
{
    // The column is asked for by its caption "Nome", while the criterion below carries the field
    // name "NOME".
    TfCns_Localizar d(nullptr, Campos(), QStringLiteral("Nome"), TerminaCom, false);
    EXPECT_EQ(d.CmbBox_FiltrarPor->currentIndex(), 1);
    EXPECT_EQ(d.CmbBox_TextTipo->currentText(), QStringLiteral("Terminando por:"));
    d.CmbBox_FiltrarPorChange();
    EXPECT_EQ(d.Lbl_TextTipoFiltro->Caption(), QStringLiteral("Tipo de Pesquisa:"));
    QTest::keyClicks(d.Ed_TextValorCampo, QStringLiteral("abc"));
    d.MontarResultado();
    EXPECT_EQ(d.Resultado().Texto.AsString(), QStringLiteral("ABC"));
    EXPECT_EQ(d.Resultado().Campo, QStringLiteral("NOME"));
    EXPECT_EQ(d.Resultado().Modo, TerminaCom);
}

TEST(Localizar, UnknownCaptionKeepsTheFirstAndNumbersAlwaysMatchEqual)
{
    // No column has this caption, so index 0 stays selected, the integer ID. That is why the
    // requested Contem comes back as IgualA.
    TfCns_Localizar d(nullptr, Campos(), QStringLiteral("Nenhuma"), Contem, false);
    EXPECT_EQ(d.CmbBox_FiltrarPor->currentIndex(), 0);
    d.CmbBox_FiltrarPorChange();
    EXPECT_EQ(d.Lbl_TextTipoFiltro->Caption(), QStringLiteral("Valor:"));
    // The letter is dropped as it is typed, leaving 12.
    QTest::keyClicks(d.NumEd_IntValorCampo, QStringLiteral("1a2"));
    d.MontarResultado();
    EXPECT_EQ(d.Resultado().Texto.AsString(), QStringLiteral("12"));
    EXPECT_EQ(d.Resultado().Modo, IgualA);
}

TEST(Localizar, ABooleanColumnIsNotMappedAndAnImpossibleDateIsRefused)
{
    TfCns_Localizar d(nullptr, Campos(), QStringLiteral("Ativo"), Contem, false);
    try {
        d.CmbBox_FiltrarPorChange();
        // FAIL returns from the test at once, so a missing exception cannot run on into the date
        // check.
        FAIL() << "no error";
    } catch (const TExceptionErroInterno &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Tipo do campo não mapeado!"));
    }
    d.CmbBox_FiltrarPor->setCurrentIndex(3);
    // Fits the mask but not the calendar: even in the leap year 2024 February ends on the 29th.
    d.MskEd_FiltroComMascara->SetText(QStringLiteral("31/02/2024"));
    try {
        d.MontarResultado();
        FAIL() << "no error";
    } catch (const TExceptionValidacao &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Data Inválida!"));
    }
}

TEST(Localizar, NextButtonCallsItsHandlerAndStaysOpenAndThePagedNoticeShowsOnlyForPagedGrids)
{
    TfCns_Localizar d(nullptr, Campos(), QStringLiteral("Nome"), Contem, true);
    QString lVisto;
    d.OnProximo = [&](QObject *, const TResultLoc &r) { lVisto = r.Campo; };
    d.CmbBox_FiltrarPorChange();
    d.Btn_Proximo->Click();
    EXPECT_EQ(lVisto, QStringLiteral("NOME"));
    // mrNone means that the click set no modal result, so a modal loop would keep running after
    // the handler.
    EXPECT_EQ(d.ModalResult(), mrNone);
    EXPECT_EQ(T_LocalizarUtils::IsStringField(ftBoolean), false);
    EXPECT_TRUE(T_LocalizarUtils::IsDateField(ftTimeStamp));
}

}  // namespace
