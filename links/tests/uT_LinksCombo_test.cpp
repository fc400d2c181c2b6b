/*
 * Checks the lookup combos' key and fill routines, the wheel over scroll boxes, the analysis,
 * tracking and copy icons, and the completion of phone numbers. Tests that need no database work
 * on widgets or an in-memory dataset built on the spot. The two fixtures derived from BaseLogin
 * run SQL first and then let the routine read the rows. Several tests begin from a known state,
 * such as a scroll position or a clipboard text, so that an unwanted change shows as clearly as a
 * missing one.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QScrollBar>

#include "BaseLogin.h"
#include "DBCtrls.h"
#include "RzCtrls.h"
#include "StdCtrls.h"
#include "TAbsDtSet.h"
#include "TAbsDtSrc.h"
#include "TBase.h"
#include "TField.h"
#include "links/forms/uT_LinksCombo.h"
#include "links/forms/uT_LinkCalendarLabel.h"
#include "uT_TipoComumException.h"
#include "config/settings/TSysCfgGeral.h"
#include "links/forms/uT_LinkDynamicLabel.h"
#include <QClipboard>
#include <QGuiApplication>
#include "links/forms/uTOtr_ScrollBar.h"
#include "tela/TCad_Amostra.h"

// The lookup combos' routines and the wheel over the scroll box under the pointer.

TEST(LinksCombo, F5EscolheAUltimaEntrada)
{
    TRzComboBox c(nullptr);
    c.addItems({QStringLiteral("A"), QStringLiteral("B")});
    TLinksCombo::AddItemIncluirComboBox(&c);
    TLinksCombo::AddItemAtualizarComboBox(&c);
    EXPECT_EQ(c.itemText(2), QStringLiteral("INCLUIR NOVO [F5]          "));
    EXPECT_EQ(c.itemText(3), QStringLiteral("ATUALIZAR LISTA          "));
    int lMudou = 0;
    // Connected after the entries are in, so the count covers just the change made by the key
    // routine.
    QObject::connect(&c, &QComboBox::currentIndexChanged, [&lMudou] { ++lMudou; });
    int k = Qt::Key_F5;
    TLinksCombo::DBComboBox_Incluir(&c, k, Qt::NoModifier);
    // Two entries of its own plus the two added make four, and F5 selects the last, index 3.
    EXPECT_EQ(c.currentIndex(), 3);
    EXPECT_EQ(k, int(Qt::Key_F5));  // the key is left as it was
    EXPECT_EQ(lMudou, 1);
}

struct CasoLista {
    const char *nome;
    QStringList textos, chaves;
    // Entries left after the fill, in the plain combo and in the data-bound one; both start with a
    // single old entry.
    int itensComum, itensDB;
};

class PopulaLista : public testing::TestWithParam<CasoLista> {};

TEST_P(PopulaLista, ComumEsvaziaEVinculadoMantem)
{
    const CasoLista &c = GetParam();
    TRzComboBox lComum(nullptr);
    lComum.addItem(QStringLiteral("VELHO"));
    TRzDBComboBox lVinculado(nullptr);
    lVinculado.addItem(QStringLiteral("VELHO"));
    // With two texts and two keys both combos end with 2 entries, the old one gone. With the keys
    // missing, or both lists empty, the plain combo drops to 0 while the bound one keeps its old
    // entry.
    TLinksCombo::PopulaComboBoxList(&lComum, c.textos, c.chaves);
    TLinksCombo::PopulaComboBoxList(&lVinculado, c.textos, c.chaves);
    EXPECT_EQ(lComum.count(), c.itensComum);
    EXPECT_EQ(lVinculado.count(), c.itensDB);
    // Guards the read of the second key: the cases without keys would index an empty list.
    if (c.itensComum > 1)
        EXPECT_EQ(lComum.itemData(1).toString(), c.chaves.at(1));
}
INSTANTIATE_TEST_SUITE_P(
    Listas, PopulaLista,
    testing::Values(CasoLista{"duas_listas", {"A", "B"}, {"7", "9"}, 2, 2},
                    CasoLista{"sem_chaves", {"A", "B"}, {}, 0, 1}, CasoLista{"vazias", {}, {}, 0, 1}),
    [](const auto &info) { return std::string(info.param.nome); });

namespace {

class ComboDoRegistro : public BaseLogin {
protected:
    void SetUp() override
    {
        BaseLogin::SetUp();
        for (const QString &s : TCad_Amostra::Tabelas())
            Executar(s);
        // STATUS starts with a value, so a Null found later must come from the Delete key.
        Executar(QStringLiteral("insert into AMOSTRA (ID, NOME, STATUS) values (1, 'UM', 2)"));
    }
};

}  // namespace

TEST_F(ComboDoRegistro, DeleteEditaOEsvaziaOCampo)
{
    TForm f(nullptr);
    auto *e = TBase::Create<TCad_Amostra>(static_cast<TComponent *>(&f));
    e->LoadFromDB({Variant(1)});
    auto *c = TComponent::Create<TRzDBComboBox>(&f, &f);
    c->SetDataField(QStringLiteral("STATUS"));
    c->SetDataSource(e->DataSource());
    // The record is still in browse state here, which makes the move to edit the routine's own
    // doing.
    ASSERT_EQ(e->DtSet()->State(), dsBrowse);
    int k = Qt::Key_Delete;
    TLinksCombo::DBComboBox_SetNullOnDeleteAndIncluir(c, k, Qt::NoModifier);
    EXPECT_EQ(e->DtSet()->State(), dsEdit);
    EXPECT_TRUE(e->Campo(QStringLiteral("STATUS"))->IsNull());
    // Drops the pending edit before the form goes; the emptied field is not saved.
    e->Cancelar();
}

TEST(RolagemDoMouse, RolaSoACaixaSobOPonteiro)
{
    TForm f(nullptr);
    auto *l = new QHBoxLayout(&f);
    TScrollBox *lCaixas[2];
    for (auto *&b : lCaixas) {
        b = TComponent::Create<TScrollBox>(&f, &f);
        auto *lConteudo = new QWidget;
        // Content 2000 high in a form of 300 gives the boxes a range to scroll.
        lConteudo->setMinimumSize(100, 2000);
        b->setWidget(lConteudo);
        l->addWidget(b);
    }
    auto *lFoco = TComponent::Create<TEdit>(&f, &f);
    l->addWidget(lFoco);
    f.resize(600, 300);
    f.show();
    // The scroll ranges exist once the layout has run; set earlier, the value 500 would be cut to
    // the range of that moment.
    QApplication::processEvents();
    int lDoForm = 0;
    auto *s = new TOtr_ScrollBar(&f);
    s->FEvent = [&lDoForm](QObject *, QWheelEvent *) { ++lDoForm; };
    EXPECT_EQ(s->Name(), QStringLiteral("FScrollMouse"));
    lFoco->setFocus();
    // From 500 a box can move either way, so a wrong direction would show too.
    for (auto *b : lCaixas)
        b->verticalScrollBar()->setValue(500);
    // One notch towards the user over the right box, the focus elsewhere.
    const QPoint lPonto = lCaixas[1]->mapToGlobal(lCaixas[1]->rect().center());
    // A delta of -120 moves the box under the point down by 15, from 500 to 515. The other box
    // stays at 500, and the edit that holds the focus has no say.
    EXPECT_TRUE(s->OnMouseWheel(&f, Qt::NoModifier, -120, lPonto));
    EXPECT_EQ(lCaixas[1]->verticalScrollBar()->value(), 515);
    EXPECT_EQ(lCaixas[0]->verticalScrollBar()->value(), 500);
    EXPECT_EQ(lDoForm, 1);  // the form's own handler still ran
}

TEST(IconesDeAnalise, SoEncaminhamComChaveECallback)
{
    TDataSet d;
    d.FieldDefs().Add(QStringLiteral("FK_CLIENTE"), ftInteger);
    d.CreateDataSet();
    // Posted with no value set, the row keeps a Null key for the first click.
    d.Append();
    d.Post();
    QList<int> lAbertos;
    T_LinkAnalyticsLabelDB a(nullptr);
    a.DataSet = &d;
    a.FieldName = QStringLiteral("FK_CLIENTE");
    a.AbrirAnaliseCliente = [&lAbertos](qint32 id) { lAbertos << id; };
    a.Clicar();  // a Null key does nothing
    d.Edit();
    d.FieldByName(QStringLiteral("FK_CLIENTE"))->SetAsInteger(42);
    d.Post();
    a.Clicar();
    // One element proves both halves: the click on the Null key added nothing and the second
    // passed on 42.
    EXPECT_EQ(lAbertos, QList<int>{42});
    T_LinkRastreioLabelDB r(nullptr);
    r.OnClick(nullptr);  // without a callback nothing happens
    int lRastreios = 0;
    r.AbrirRastreio = [&lRastreios] { ++lRastreios; };
    r.OnClick(nullptr);
    EXPECT_EQ(lRastreios, 1);
    T_LinkCopiaIcon c(nullptr);
    QLabel lRotulo;
    c.OwnerLabel = &lRotulo;
    // Seeding the clipboard makes an unwanted copy visible, since an empty caption would replace
    // this text.
    QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
    c.Copiar();  // an empty caption copies nothing
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("antes"));
}

namespace {

class TelefoneSemDDD : public BaseLogin {};

}  // namespace

TEST_F(TelefoneSemDDD, NoveDigitosTomamODDDDaEmpresa)
{
    const int lEmpresa = GSysCfg()->Geral()->CfgDefault()->EmpresaId;
    ASSERT_GT(lEmpresa, 0);
    // Clears the company's addresses so that the row inserted next is the sole source of the area
    // code.
    Executar(QStringLiteral("delete from CADASTRO_ENDERECO where FK_CADASTRO = %1").arg(lEmpresa));
    Executar(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, FONE) values (900, %1, 0, '(11) 3456-7890')")
                 .arg(lEmpresa));
    // The code is taken from "(11) 3456-7890" and put in front: 11 and 987654321 give 11987654321.
    EXPECT_EQ(T_LinkPhoneLabel::ComDDD(QStringLiteral("987654321")), QStringLiteral("11987654321"));
    // Ten digits already carry their area code.
    EXPECT_EQ(T_LinkPhoneLabel::ComDDD(QStringLiteral("2133334444")), QStringLiteral("2133334444"));
    // A company without a phone: the number cannot be completed.
    Executar(QStringLiteral("update CADASTRO_ENDERECO set FONE = null, CELULAR = null where ID = 900"));
    // The row was changed by direct SQL, so a cached read of the table could still supply the old
    // phone and its 11.
    TBaseDadosPadrao::BD()->CacheInvalidate(QStringLiteral("CADASTRO_ENDERECO ce"));
    try {
        T_LinkPhoneLabel::ComDDD(QStringLiteral("87654321"));
        // Reached only if no exception came, which must itself count as a failure.
        ADD_FAILURE() << "completed without an area code";
    } catch (const TExceptionValidacao &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Telefone sem DDD."));
    }
}
