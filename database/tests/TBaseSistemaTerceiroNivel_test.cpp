/*
 * Exercises TBaseSistemaTerceiroNivel with an order, its items and the notes of each item, three
 * sets chained by ownership. The notes of the whole order are loaded at once and a filter shows
 * those of the current item, so moving through the items changes the visible notes without another
 * load. Saving starts at the order: Gravar and then SendToDB carry items and notes along in one
 * transaction. The tests check that filter, the keys handed down to new notes, and that a failed
 * save undoes the database but keeps the pending edits.
 */
#include <gtest/gtest.h>
#include <memory>

#include "BaseTemporaria.h"
#include "TAbsDtSet.h"
#include "TBaseSistemaTerceiroNivel.h"
#include "uT_TipoComumException.h"

namespace {

// An order, its items and, per item, third-level notes loaded once for the whole order.
class TOrdemTeste : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;
    friend class TBase;  // TBase::Create runs the construction phases
protected:
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        FDefTabela.TableName = QStringLiteral("ORDEM");
        FDefTabela.Generator = QStringLiteral("GEN_ORDEM");
        FDefTabela.GeneratorField = QStringLiteral("ID");
        SetPrimaryKeys({QStringLiteral("ID")});
        FDefTabela.SQL_Select = QStringLiteral("SELECT * FROM ORDEM WHERE ID = :ID");
    }
};

class TItemTeste : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;
    friend class TBase;  // TBase::Create runs the construction phases
protected:
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        FDefTabela.TableName = QStringLiteral("ITEM");
        FDefTabela.Generator = QStringLiteral("GEN_ITEM");
        FDefTabela.GeneratorField = QStringLiteral("ID");
        SetPrimaryKeys({QStringLiteral("ID")});
        FDefTabela.FieldKeyMaster = QStringLiteral("ID");
        FDefTabela.FieldKeyDetail = QStringLiteral("FK_ORDEM");
        FDefTabela.SQL_Select = QStringLiteral("SELECT * FROM ITEM WHERE FK_ORDEM = :FK ORDER BY ID");
    }
};

class TNotaItemTeste : public TBaseSistemaTerceiroNivel {
public:
    using TBaseSistemaTerceiroNivel::TBaseSistemaTerceiroNivel;
    friend class TBase;  // TBase::Create runs the construction phases
protected:
    void CreateBefore() override
    {
        TBaseSistemaTerceiroNivel::CreateBefore();
        FDefTabela.TableName = QStringLiteral("ITEM_NOTA");
        FDefTabela.Generator = QStringLiteral("GEN_ITEM_NOTA");
        FDefTabela.GeneratorField = QStringLiteral("ID");
        SetPrimaryKeys({QStringLiteral("ID")});
        FDefTabela.FieldKeyMaster = QStringLiteral("ID");
        FDefTabela.FieldKeyDetail = QStringLiteral("FK_ITEM");
        // :FK is the order's key, not the item's; the join through ITEM is what fetches the notes
        // of several items at once. Selecting N.* keeps the columns of ITEM out of the set.
        FDefTabela.SQL_Select = QStringLiteral(
            "SELECT N.* FROM ITEM_NOTA N JOIN ITEM I ON I.ID = N.FK_ITEM WHERE I.FK_ORDEM = :FK ORDER BY N.ID");
    }
};

class TerceiroNivel : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        Executar("CREATE TABLE ORDEM (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(30))");
        Executar("CREATE TABLE ITEM (ID INTEGER NOT NULL PRIMARY KEY, FK_ORDEM INTEGER, DESCRICAO VARCHAR(30))");
        // TEXTO must be filled: a note without it makes the whole save fail.
        Executar("CREATE TABLE ITEM_NOTA (ID INTEGER NOT NULL PRIMARY KEY, FK_ITEM INTEGER, TEXTO VARCHAR(30) NOT NULL)");
        Executar("CREATE SEQUENCE GEN_ORDEM");
        Executar("CREATE SEQUENCE GEN_ITEM");
        Executar("CREATE SEQUENCE GEN_ITEM_NOTA");
        // Generated keys start above the IDs inserted by hand, so items 11 and 12 and notes 1 to 3
        // cannot collide with new rows.
        Executar("ALTER SEQUENCE GEN_ITEM RESTART WITH 100");
        Executar("ALTER SEQUENCE GEN_ORDEM RESTART WITH 50");
        Executar("ALTER SEQUENCE GEN_ITEM_NOTA RESTART WITH 100");
        Executar("INSERT INTO ORDEM VALUES (1, 'primeira')");
        Executar("INSERT INTO ITEM VALUES (11, 1, 'item 1')");
        Executar("INSERT INTO ITEM VALUES (12, 1, 'item 2')");
        Executar("INSERT INTO ITEM_NOTA VALUES (1, 11, 'a')");
        Executar("INSERT INTO ITEM_NOTA VALUES (2, 11, 'b')");
        Executar("INSERT INTO ITEM_NOTA VALUES (3, 12, 'c')");

        // Each level is created with the one above as owner, so the order must come first and
        // resetting it frees all three; FItem and FNota are plain pointers that end with it.
        FOrdem.reset(TBase::Create<TOrdemTeste>(nullptr, FBase.get()));
        FItem = TBase::Create<TItemTeste>(FOrdem.get());
        FNota = TBase::Create<TNotaItemTeste>(FItem);
    }
    void TearDown() override
    {
        FOrdem.reset();
        BaseTemporaria::TearDown();
    }
    void Carregar()
    {
        FOrdem->LoadFromDBChildrens({Variant(1)});
        // The notes take the order's key here, 1, as their select asks; passing an item's ID such
        // as 11 would load nothing.
        FNota->LoadFromDB({Variant(1)});
    }
    QStringList Textos()
    {
        // Collects the notes visible under the filter and leaves the cursor at the end, so a test
        // must reposition before editing.
        QStringList l;
        for (FNota->DtSet()->First(); !FNota->DtSet()->Eof(); FNota->DtSet()->Next())
            l << FNota->Campo("TEXTO")->AsString();
        return l;
    }

    std::unique_ptr<TOrdemTeste> FOrdem;
    TItemTeste *FItem = nullptr;
    TNotaItemTeste *FNota = nullptr;
};

TEST_F(TerceiroNivel, SegueALinhaAtualDoMestre)
{
    Carregar();
    EXPECT_EQ(Textos(), QStringList({"a", "b"}));
    // Item 11 owns a and b, item 12 owns c; moving the items' cursor is enough to switch the view.
    FItem->DtSet()->Next();
    EXPECT_EQ(Textos(), QStringList({"c"}));
    FItem->DtSet()->First();
    EXPECT_EQ(Textos(), QStringList({"a", "b"}));
}

TEST_F(TerceiroNivel, ExclusaoSomeDaVistaEApagaAoGravar)
{
    Carregar();
    FNota->DtSet()->First();
    // Three notes stand in the table; the deleted one is hidden at once, but its row goes during
    // SendToDB, leaving two in all and one for item 11.
    FNota->Excluir();
    EXPECT_EQ(Textos(), QStringList({"b"}));
    FOrdem->Gravar();
    FOrdem->SendToDB();
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ITEM_NOTA WHERE FK_ITEM = 11").AsInteger(), 1);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ITEM_NOTA").AsInteger(), 2);
    // The filter survives the save.
    EXPECT_EQ(Textos(), QStringList({"b"}));
}

TEST_F(TerceiroNivel, NovaNotaComMestreComChaveNaoMexeNoMestre)
{
    Carregar();
    FNota->DtSet()->Append();
    // Item 11 already has a key to hand down, so appending a note must not open the item for
    // editing.
    EXPECT_EQ(FItem->DtSet()->State(), dsBrowse);
    EXPECT_EQ(FNota->Campo("FK_ITEM")->AsInteger(), 11);
    FNota->Campo("TEXTO")->SetAsString("nova");
    FNota->DtSet()->Post();
    FOrdem->Gravar();
    FOrdem->SendToDB();
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ITEM_NOTA WHERE FK_ITEM = 11").AsInteger(), 3);
}

TEST_F(TerceiroNivel, NovaNotaDaAoItemNovoUmaChaveDoGerador)
{
    FOrdem->Incluir();
    FOrdem->Campo("NOME")->SetAsString("nova ordem");
    // The new order has no items yet. Appending a note needs an item key, so the item set goes
    // into insert and draws one from the generator.
    FNota->DtSet()->Append();
    EXPECT_EQ(FItem->DtSet()->State(), dsInsert);
    const int lChaveItem = FItem->Campo("ID")->AsInteger();
    EXPECT_EQ(lChaveItem, 101);  // restarted at 100: the next value is 101
    EXPECT_EQ(FNota->Campo("FK_ITEM")->AsInteger(), lChaveItem);
    FNota->Campo("TEXTO")->SetAsString("x");
    FItem->Campo("DESCRICAO")->SetAsString("item novo");
    FOrdem->Gravar();
    FOrdem->SendToDB();
    // The joins match just when the three keys line up, from note to item 101 to the new order.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ITEM_NOTA N JOIN ITEM I ON I.ID = N.FK_ITEM "
                    "JOIN ORDEM O ON O.ID = I.FK_ORDEM WHERE O.NOME = 'nova ordem' AND I.ID = 101")
                  .AsInteger(),
              1);
}

TEST_F(TerceiroNivel, FalhaNaNotaDesfazTudoERestauraAsLinhas)
{
    Carregar();
    FItem->Editar();
    FItem->Campo("DESCRICAO")->SetAsString("alterado");
    FNota->DtSet()->Append();  // TEXTO left null: the database refuses it
    // Gravar lets the null TEXTO pass; the NOT NULL column refuses it during SendToDB.
    FOrdem->Gravar();
    EXPECT_ANY_THROW(FOrdem->SendToDB());

    EXPECT_EQ(Valor("SELECT DESCRICAO FROM ITEM WHERE ID = 11").AsString(), "item 1");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ITEM_NOTA").AsInteger(), 3);
    // The pending changes are still there, under the current item's filter.
    FItem->DtSet()->First();
    EXPECT_EQ(FItem->Campo("DESCRICAO")->AsString(), "alterado");
    // The editing status must outlive the failure, or the second attempt would see nothing to
    // update.
    EXPECT_EQ(FItem->DtSet()->RegStatus(), RegSt_Editing);
    // These are a, b and the note still waiting to be inserted.
    EXPECT_EQ(FNota->DtSet()->RecordCount(), 3);

    // Fixed, the same changes go through on the second attempt.
    FNota->DtSet()->Last();
    FNota->Editar();
    FNota->Campo("TEXTO")->SetAsString("agora");
    FOrdem->Gravar();
    FOrdem->SendToDB();
    EXPECT_EQ(Valor("SELECT DESCRICAO FROM ITEM WHERE ID = 11").AsString(), "alterado");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ITEM_NOTA WHERE FK_ITEM = 11 AND TEXTO = 'agora'").AsInteger(), 1);
}

TEST_F(TerceiroNivel, SemMestreComDadosNaoConstroi)
{
    // The transaction can own the object but offers no current record or key for the notes to
    // follow.
    TAbsTransaction lTrans(FBase.get());
    try {
        std::unique_ptr<TNotaItemTeste> n(TBase::Create<TNotaItemTeste>(&lTrans));
        FAIL() << "construiu sem mestre";
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erro na definição de relacionamento Mestre / Detalhe"));
    }
}

}  // namespace
