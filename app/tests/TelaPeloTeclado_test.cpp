/*
 * Checks that a data-bound form can be filled and saved with keys alone, from the focused control
 * down to the row in the database. A small entity, TModelo, describes one table, and TfCad_Modelo
 * binds two edits to its data source and gives it a save button. The test writes an ini file, lets
 * ZelnarPrograma::Executar prepare the database it names, and creates the form through
 * TPZ_Interface::CreateForm inside the callback.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "DBCtrls.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsDtSrc.h"
#include "TBaseDadosPadrao.h"
#include "TBaseSistema.h"
#include "TPZ_Interface.h"
#include "ZelnarPrograma.h"

// A bound registration screen made by CreateForm on the database the start path
// created, filled with the keyboard only: Enter between fields, F10 to save.

namespace {

class TModelo : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    // The base class sets itself up first, then the table, key generator and select are filled in.
    // They must be in place before the entity is used, because the form calls Incluir right after
    // creating it.
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        DefTabela().TableName = QStringLiteral("OS_AUTO_MODELO");
        DefTabela().Generator = QStringLiteral("GEN_OS_AUTO_MODELO");
        DefTabela().GeneratorField = QStringLiteral("ID");
        SetPrimaryKeys({QStringLiteral("ID")});
        DefTabela().SQL_Select = QStringLiteral("select * from OS_AUTO_MODELO where ID = :ID");
    }
};

class TfCad_Modelo : public TForm {
public:
    explicit TfCad_Modelo(TComponent *AOwner) : TForm(AOwner)
    {
        SetName(QStringLiteral("fCad_Modelo"));
        resize(400, 200);
        Modelo = TBase::Create<TModelo>(this);
        Ed_Descricao = Edit("Ed_Descricao", 10);
        Ed_Montadora = Edit("Ed_Montadora", 40);
        auto *lGravar = new TButton(this);
        lGravar->SetName(QStringLiteral("Btn_Gravar"));
        lGravar->setObjectName(QStringLiteral("Btn_Gravar"));
        lGravar->setGeometry(10, 80, 80, 24);
        // Gravar comes before SendToDB: the record is posted first and then sent to the database,
        // where the test looks for it. No shortcut is assigned here, so F10 depends on key
        // handling the form gets from elsewhere.
        lGravar->OnClick = [this](QObject *) {
            Modelo->Gravar();
            Modelo->SendToDB();
        };
        // The new record is started before the edits are bound, so they attach to a row that is
        // ready to be typed into.
        Modelo->Incluir();
        TPZ_Interface::SetField(Modelo->DataSource(), {QStringLiteral("DESCRICAO")}, Ed_Descricao);
        TPZ_Interface::SetField(Modelo->DataSource(), {QStringLiteral("FK_OS_AUTO_MONTADORA")}, Ed_Montadora);
    }
    TRzDBEdit *Edit(const char *pNome, int pTopo)
    {
        auto *e = new TRzDBEdit(this);
        e->SetName(QLatin1String(pNome));
        e->setObjectName(QLatin1String(pNome));
        e->setGeometry(10, pTopo, 200, 22);
        return e;
    }
    TModelo *Modelo = nullptr;
    TRzDBEdit *Ed_Descricao = nullptr;
    TRzDBEdit *Ed_Montadora = nullptr;
};

// The key goes to whatever has the focus at that moment, not to a named field. That is how the
// test notices whether Enter really moved on; something must hold the focus when it is called.
void Tecla(int pTecla)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(pTecla));
}

}  // namespace

TEST(TelaPeloTeclado, FilledWithEnterBetweenFieldsAndSavedWithF10)
{
    QTemporaryDir lPasta;
    // The environment variable and the ini are both set before the program starts, and both point
    // into the temporary folder, so the run uses its own database.
    qputenv("ZELNAR_BASE_DIR", lPasta.filePath(QStringLiteral("base")).toUtf8());
    const QString lBase = lPasta.filePath(QStringLiteral("dados/ZELNAR.FDB"));
    QFile f(lPasta.filePath(QStringLiteral("Zelnar.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("[GERAL]\r\nQTDE_BASE=1\r\nBASE_DEFAULT=1\r\nEMPRESA_DEFAULT=1\r\n\r\n"
                           "[BASE_01]\r\nDADOS_ALIAS=Local\r\nDADOS_IP=\r\nDADOS_PATH=%1\r\n").arg(lBase).toUtf8());
    f.close();
    QString lDescricao, lMontadora, lNoBanco, lCor;
    testing::internal::CaptureStdout();
    const int lSaida = ZelnarPrograma::Executar(lPasta.path(), [&] {
        TAbsDataBase *lBD = TBaseDadosPadrao::BD();
        lBD->ExecuteSQL(nullptr, QStringLiteral("insert into OS_AUTO_MONTADORA (ID, DESCRICAO) values (7, 'Fiat')"));
        TfCad_Modelo *lTela = nullptr;
        TPZ_Interface::CreateForm(lTela, wsNormal);
        ASSERT_NE(lTela, nullptr);
        QApplication::setActiveWindow(lTela);
        lTela->Ed_Descricao->setFocus();
        QTest::keyClicks(lTela->Ed_Descricao, QStringLiteral("Uno"));
        Tecla(Qt::Key_Return);
        EXPECT_TRUE(lTela->Ed_Montadora->hasFocus());
        // The colour is read while Ed_Montadora has the focus, because the final check is that a
        // focused field is not plain white.
        lCor = QString::number(lTela->Ed_Montadora->Color(), 16);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
        Tecla(Qt::Key_Return);
        Tecla(Qt::Key_F10);
        lDescricao = lTela->Modelo->Campo(QStringLiteral("DESCRICAO"))->AsString();
        lMontadora = lTela->Modelo->Campo(QStringLiteral("FK_OS_AUTO_MONTADORA"))->AsString();
        // This looks the description up by FK_OS_AUTO_MONTADORA = 7 in the table itself, so "Uno"
        // here proves the row was written and not merely held by the form. Everything is copied to
        // outer strings before the form is deleted.
        lNoBanco = lBD->GetLookup(Variant(7), QStringLiteral("FK_OS_AUTO_MONTADORA"), QStringLiteral("OS_AUTO_MODELO"),
                                  QStringLiteral("DESCRICAO"), QString(), nullptr, false)
                       .AsString();
        delete lTela;
    });
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lDescricao, QStringLiteral("Uno"));
    EXPECT_EQ(lMontadora, QStringLiteral("7"));
    EXPECT_EQ(lNoBanco, QStringLiteral("Uno"));
    // The focus colour reached the screen through CreateForm.
    EXPECT_NE(lCor, QStringLiteral("ffffff"));
}
