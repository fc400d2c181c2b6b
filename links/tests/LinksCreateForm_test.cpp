#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QTest>
#include <QVBoxLayout>

#include "DBCtrls.h"
#include "JanelaComLinks.h"
#include "TAbsDtSet.h"
#include "TAbsDtSrc.h"
#include "TBase.h"
#include "TField.h"
#include "consulta/uT_ConsultaGenerica.h"
#include "links/forms/uT_ButtonMemoLink.h"
#include "links/forms/uT_LinkCalendarLabel.h"
#include "tela/TCad_Amostra.h"

// A screen opened through CreateForm as the main window opens screens: its memo
// gets its links at once, F5 in it fills it from the stored observations, and its
// date edit gets the calendar that writes the chosen date into the record.

namespace {

class TfCad_AmostraLinks : public TForm {
    Q_OBJECT
public:
    explicit TfCad_AmostraLinks(TComponent *AOwner) : TForm(AOwner)
    {
        SetCaption(QStringLiteral("Amostra"));
        FCadastro = TBase::Create<TCad_Amostra>(static_cast<TComponent *>(this));
        auto *l = new QVBoxLayout(this);
        l->setContentsMargins(9, 24, 9, 9);  // the options icons' row
        DBEd_Data = TComponent::Create<TRzDBEdit>(this, this);
        DBEd_Data->SetName(QStringLiteral("DBEd_Data"));
        DBMemo_Obs = TComponent::Create<TDBMemo>(this, this);
        DBMemo_Obs->SetName(QStringLiteral("DBMemo_Obs"));
        l->addWidget(DBEd_Data);
        l->addWidget(DBMemo_Obs, 1);
        FCadastro->LoadFromDB({Variant(1)});
        TPZ_Interface::SetField(FCadastro->DataSource(), {QStringLiteral("DATA_CADASTRO")}, DBEd_Data);
        TPZ_Interface::SetField(FCadastro->DataSource(), {QStringLiteral("OBSERVACAO")}, DBMemo_Obs);
    }
    TCad_Amostra *FCadastro;
    TRzDBEdit *DBEd_Data;
    TDBMemo *DBMemo_Obs;
};

class LinksCreateForm : public JanelaComLinks {
protected:
    void SetUp() override
    {
        JanelaComLinks::SetUp();
        for (const QString &s : TCad_Amostra::Tabelas())
            Executar(s);
        Executar(QStringLiteral("insert into AMOSTRA (ID, NOME, DATA_CADASTRO) values (1, 'UM', '2026-03-10')"));
        TRegistroFormularios::Registrar<TfCad_AmostraLinks>();
    }
    void TearDown() override
    {
        TConsultaGenerica::Interceptador() = nullptr;
        JanelaComLinks::TearDown();
    }
};

}  // namespace

TEST_F(LinksCreateForm, MemoECalendarioDaTelaCriadaPorCreateForm)
{
    Abrir();
    TForm *t = nullptr;
    TPZ_Interface::CreateForm(TFormClass::Of<TfCad_AmostraLinks>(), t, wsMaximized, FSw_MdiChild, nullptr);
    auto *f = dynamic_cast<TfCad_AmostraLinks *>(t);
    ASSERT_NE(f, nullptr);
    // The bindings' burst is over, as it is 100 ms after the screen opened.
    TPZ_Interface::FinalizarLotesDataSource();
    QApplication::processEvents();
    // The memo's links were made with the screen, not 100 ms later.
    EXPECT_NE(T_LinkShowMemoDB::getInstance(f->DBMemo_Obs), nullptr);
    ASSERT_NE(T_LinkSearchMemoDB::getInstance(f->DBMemo_Obs), nullptr);
    // F5: the lookup of observations of the memo's kind; its choice fills the record.
    QString lFiltro;
    TConsultaGenerica::Interceptador() = [&lFiltro](TConsultaGenerica &c) {
        lFiltro = c.vDefinicao.SQLFiltro;
        return Variant(QStringLiteral("ENTREGAR PELA MANHÃ"));
    };
    f->DBMemo_Obs->setFocus();
    QTest::keyClick(f->DBMemo_Obs, Qt::Key_F5);
    EXPECT_TRUE(lFiltro.contains(QStringLiteral("TIPO = 12"))) << lFiltro.toStdString();
    EXPECT_EQ(f->FCadastro->DtSet()->State(), dsEdit);
    EXPECT_EQ(f->FCadastro->Campo(QStringLiteral("OBSERVACAO"))->AsString(), QStringLiteral("ENTREGAR PELA MANHÃ"));
    EXPECT_EQ(f->DBMemo_Obs->Text(), QStringLiteral("ENTREGAR PELA MANHÃ"));
    // The calendar opens on the record's date; a click on another writes it.
    auto *c = f->findChild<T_LinkCalendarLabel *>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->ControleDecorado(), f->DBEd_Data);
    c->AbrirCalendario();
    ASSERT_TRUE(c->Calendar()->isVisible());
    EXPECT_EQ(c->Calendar()->selectedDate(), QDate(2026, 3, 10));
    lFiltro.clear();
    QApplication::processEvents();
    f->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/tela_links_memo_calendario.png"));
    c->DataEscolhida(QDate(2026, 4, 1));
    EXPECT_FALSE(c->Calendar()->isVisible());
    EXPECT_EQ(f->FCadastro->Campo(QStringLiteral("DATA_CADASTRO"))->AsDateTime(), QDateToDateTime(QDate(2026, 4, 1)));
    f->FCadastro->Cancelar();
}

#include "LinksCreateForm_test.moc"
#include "enums/TFormShow.h"
