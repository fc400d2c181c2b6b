/*
 * Exercises the edit-and-save cycle of TBaseSistema on a temporary database, with an order in
 * VENDA as master and its rows in PEDIDO_ITEM as detail. Incluir, Editar and Excluir change rows
 * in memory, Gravar posts them there, and SendToDB writes the tree through the transaction that
 * master and detail share. Abrir builds the loaded pair that several tests start from, while
 * Inteiro and Texto look at the database from outside that transaction, so memory and committed
 * data can be compared. Other tests cover the edit lock between two screens and the grouping of
 * lookups.
 */
#include <gtest/gtest.h>

#include "BaseTemporaria.h"
#include "SoltarDependencias.h"
#include "TAbsDtSet.h"
#include "TBaseSistema.h"
#include "T_ControleTBaseRegistro.h"
#include "uT_TipoComumException.h"

namespace {

// An order and its items: the smallest tree that shows one commit at the top,
// the master key reaching new items, and the rollback of the whole tree.
class TPedido : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    // Sets table, generator, key and select. The field list, the numeric fields and the insert and
    // delete statements that CriacaoCompletaADefinicaoPeloCatalogo checks are not set here, so
    // creation must derive them from the table.
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        DefTabela().TableName = QStringLiteral("VENDA");
        DefTabela().Generator = QStringLiteral("GEN_VENDA");
        DefTabela().GeneratorField = QStringLiteral("ID");
        SetPrimaryKeys({QStringLiteral("ID")});
        DefTabela().SQL_Select = QStringLiteral("select * from VENDA where ID = :ID");
    }
    void CreateAfter() override
    {
        TBaseSistema::CreateAfter();
        DtSet()->BeforePost = [](TDataSet *d) {
            if (d->FieldByName(QStringLiteral("NUMERO"))->AsString().isEmpty())
                throw TExceptionValidacao(QStringLiteral("Informe o número"));
        };
    }
};

// Another screen's class on the same table: it has a lock of its own.
class TPedidoResumo : public TPedido {
public:
    using TPedido::TPedido;
};

class TPedidoItem : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        DefTabela().TableName = QStringLiteral("PEDIDO_ITEM");
        DefTabela().Generator = QStringLiteral("GEN_PEDIDO_ITEM");
        DefTabela().GeneratorField = QStringLiteral("ID");
        SetPrimaryKeys({QStringLiteral("ID")});
        // On saving, the order's ID is copied into FK_PEDIDO. That is how the items of a new order
        // get a key that is generated only while the order is being sent.
        DefTabela().FieldKeyMaster = QStringLiteral("ID");
        DefTabela().FieldKeyDetail = QStringLiteral("FK_PEDIDO");
        // Here :ID is the order's key, not the item's. Sorting by ID puts 11 before 12, and
        // FalhaNoItemDesfazTudoERestauraAsLinhas relies on that when it calls First().
        DefTabela().SQL_Select = QStringLiteral("select * from PEDIDO_ITEM where FK_PEDIDO = :ID order by ID");
    }
};

class TBaseSistemaTeste : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        if (HasFatalFailure())
            return;
        Executar(QStringLiteral("create table VENDA (ID integer not null primary key, NUMERO varchar(20), "
                                "TOTAL numeric(18,2), ATIVO D_SIM_NAO)"));
        SoltarDependencias(FBase.get(), {QStringLiteral("PEDIDO_ITEM")});
        // VENDA has to exist by now for the foreign key. The check on QTDE gives the rollback test
        // a row that the database itself refuses.
        Executar(QStringLiteral("recreate table PEDIDO_ITEM (ID integer not null primary key, "
                                "FK_PEDIDO integer references VENDA (ID), PRODUTO varchar(30), "
                                "QTDE numeric(18,4) check (QTDE > 0))"));
        Executar(QStringLiteral("create sequence GEN_VENDA"));
        // Both sequences start far above the ids inserted by hand (1, 11 and 12), so generated
        // keys do not collide with them.
        Executar(QStringLiteral("alter sequence GEN_VENDA restart with 100"));
        Executar(QStringLiteral("create sequence GEN_PEDIDO_ITEM"));
        Executar(QStringLiteral("alter sequence GEN_PEDIDO_ITEM restart with 500"));
        Executar(QStringLiteral("insert into VENDA values (1, 'P-1', 10, 'S')"));
        Executar(QStringLiteral("insert into PEDIDO_ITEM values (11, 1, 'Café', 2)"));
        Executar(QStringLiteral("insert into PEDIDO_ITEM values (12, 1, 'Açúcar', 3)"));
    }

    // Order 1 with its items, as a screen opens it.
    std::unique_ptr<TPedido> Abrir(TPedidoItem **pItens = nullptr)
    {
        std::unique_ptr<TPedido> p(TBase::Create<TPedido>(nullptr, FBase.get()));
        // The order owns the item object, so the pointer handed out in pItens is borrowed and dies
        // with the order. It is created before the load so that LoadFromDBChildrens fills it too.
        auto *i = TBase::Create<TPedidoItem>(p.get());
        p->LoadFromDBChildrens({Variant(1)});
        if (pItens)
            *pItens = i;
        return p;
    }
    int Inteiro(const QString &pSQL) { return Valor(pSQL).AsInteger(); }
    QString Texto(const QString &pSQL) { return Valor(pSQL).AsString(); }
};

// Returns the text of the error an action raises. When nothing is thrown the marker text comes
// back, so a comparison with the expected message fails.
QString Mensagem(const std::function<void()> &pAcao)
{
    try {
        pAcao();
    } catch (const Exception &e) {
        return e.Message();
    }
    return QStringLiteral("<no error>");
}

} // namespace

TEST_F(TBaseSistemaTeste, CriacaoCompletaADefinicaoPeloCatalogo)
{
    TPedidoItem *lItens = nullptr;
    auto p = Abrir(&lItens);
    const TAbsDefTabela &d = p->DefTabela();
    EXPECT_EQ(d.Fields, (QStringList{"ID", "NUMERO", "TOTAL", "ATIVO"}));
    EXPECT_EQ(d.DomainSimNao, QStringList{"ATIVO"});
    ASSERT_EQ(d.FieldNumeric.size(), 2u);
    EXPECT_EQ(d.FieldNumeric[1].FieldName, QStringLiteral("TOTAL"));
    EXPECT_EQ(d.FieldNumeric[1].CasasDecimais, 2);
    EXPECT_EQ(d.DataBase, FBase.get());
    EXPECT_EQ(d.Transaction, p->Transaction());
    EXPECT_TRUE(d.SQL_Insert.contains(QStringLiteral("VENDA")));
    EXPECT_TRUE(d.SQL_Delete.contains(QStringLiteral("ID = :ID")));
    EXPECT_TRUE(lItens->DefTabela().ForeignKeys.contains(QStringLiteral("FK_PEDIDO")));
    EXPECT_FALSE(lItens->DefTabela().ForeignKeys.contains(QStringLiteral("ID")));
    // The name is given in lower case, so Campo must ignore case. An unknown name raises an error
    // that carries the concrete class name.
    EXPECT_EQ(p->Campo(QStringLiteral("numero"))->AsString(), QStringLiteral("P-1"));
    EXPECT_EQ(lItens->DtSet()->RecordCount(), 2);
    EXPECT_EQ(Mensagem([&] { p->Campo(QStringLiteral("XYZ")); }),
              QStringLiteral("Não foi encontrado o Campo: XYZ em: TPedido"));
}

TEST_F(TBaseSistemaTeste, DetalheSemMestreTBaseNaoEConstruido)
{
    // The delete runs only if creation succeeds against expectation, and then keeps the object
    // from leaking.
    EXPECT_EQ(Mensagem([&] { delete TBase::Create<TPedidoItem>(nullptr, FBase.get()); }),
              QStringLiteral("Erro na definição de relacionamento Mestre / Detalhe"));
}

TEST_F(TBaseSistemaTeste, PedidoNovoComItensGravaUmaVezNoTopo)
{
    std::unique_ptr<TPedido> p(TBase::Create<TPedido>(nullptr, FBase.get()));
    auto *i = TBase::Create<TPedidoItem>(p.get());
    // The order is opened first because Incluir at the top empties the details.
    p->Incluir();
    p->Campo(QStringLiteral("NUMERO"))->SetAsString(QStringLiteral("P-2"));
    for (const char *lProduto : {"Pão", "Leite"}) {
        // The second pass calls Incluir while the first item is still unposted, and that item must
        // be kept. The items never call Gravar themselves, so the order's Gravar has to take in
        // the last one.
        i->Incluir();
        i->Campo(QStringLiteral("PRODUTO"))->SetAsString(QString::fromUtf8(lProduto));
        i->Campo(QStringLiteral("QTDE"))->SetAsFloat(1);
    }
    p->Gravar();
    EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from VENDA")), 1);  // Gravar writes nothing

    int lNivelNoItem = -1, lVisiveisAntesDoCommit = -1;
    i->OnAfterSendDB = [&](TBaseSistema *s) {
        // Level 2 means that the item is sent inside the level the order already opened. The
        // commit waits for the outermost level, after which no transaction is left open.
        lNivelNoItem = s->Transaction()->NroTransactionAberta();
        lVisiveisAntesDoCommit = Inteiro(QStringLiteral("select count(*) from PEDIDO_ITEM"));
    };
    p->SendToDB();
    EXPECT_EQ(lNivelNoItem, 2);
    EXPECT_EQ(lVisiveisAntesDoCommit, 2);  // another transaction sees nothing until the top commits
    EXPECT_FALSE(p->Transaction()->InTransaction());
    const int lId = p->Campo(QStringLiteral("ID"))->AsInteger();
    EXPECT_GT(lId, 1);
    EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from PEDIDO_ITEM where FK_PEDIDO = ") + QString::number(lId)), 2);
    EXPECT_EQ(p->DtSet()->RegStatus(), RegSt_Browsing);
}

TEST_F(TBaseSistemaTeste, FalhaNoItemDesfazTudoERestauraAsLinhas)
{
    TPedidoItem *i = nullptr;
    auto p = Abrir(&i);
    p->Editar();
    p->Campo(QStringLiteral("NUMERO"))->SetAsString(QStringLiteral("P-1b"));
    i->DtSet()->First();
    i->Editar();
    i->Campo(QStringLiteral("QTDE"))->SetAsFloat(5);
    i->Incluir();
    i->Campo(QStringLiteral("PRODUTO"))->SetAsString(QStringLiteral("Sal"));
    i->Campo(QStringLiteral("QTDE"))->SetAsFloat(-1);  // the check constraint refuses it
    p->Gravar();
    // Taken before the send, since SendToDB replaces it with a generated key that the failure must
    // undo.
    const Variant lIdAntes = i->Campo(QStringLiteral("ID"))->AsVariant();

    EXPECT_THROW(p->SendToDB(), Exception);
    EXPECT_FALSE(p->Transaction()->InTransaction());
    EXPECT_EQ(Texto(QStringLiteral("select NUMERO from VENDA where ID = 1")), QStringLiteral("P-1"));
    EXPECT_EQ(Inteiro(QStringLiteral("select QTDE from PEDIDO_ITEM where ID = 11")), 2);
    EXPECT_EQ(p->Campo(QStringLiteral("NUMERO"))->AsString(), QStringLiteral("P-1b"));
    EXPECT_EQ(p->DtSet()->RegStatus(), RegSt_Editing);
    ASSERT_EQ(i->DtSet()->RecordCount(), 3);
    std::vector<int> lEstados;
    for (i->DtSet()->First(); !i->DtSet()->Eof(); i->DtSet()->Next())
        lEstados.push_back(i->DtSet()->RegStatus());
    // In ID order: 11 was changed, 12 was untouched and the new row is still an insert. If the
    // failed send had cleared these states, the retry would have nothing to write.
    EXPECT_EQ(lEstados, (std::vector<int>{RegSt_Editing, RegSt_Browsing, RegSt_Inserting}));
    i->DtSet()->Last();
    EXPECT_EQ(i->Campo(QStringLiteral("ID"))->AsVariant(), lIdAntes);  // the generated key went back too

    // The pending changes are intact, so a corrected retry saves them all.
    i->Editar();
    // With QTDE 1 the check passes. The retry updates the order and item 11 and inserts the third
    // item, giving 3 rows.
    i->Campo(QStringLiteral("QTDE"))->SetAsFloat(1);
    p->Gravar();
    p->SendToDB();
    EXPECT_EQ(Texto(QStringLiteral("select NUMERO from VENDA where ID = 1")), QStringLiteral("P-1b"));
    EXPECT_EQ(Inteiro(QStringLiteral("select QTDE from PEDIDO_ITEM where ID = 11")), 5);
    EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from PEDIDO_ITEM where FK_PEDIDO = 1")), 3);
}

// Here the insert itself succeeds and the event after it fails, so the rollback has to cover work
// already done in the database as well as the key in memory.
TEST_F(TBaseSistemaTeste, FalhaDeEventoDoPedidoNovoDevolveAChaveAnterior)
{
    std::unique_ptr<TPedido> p(TBase::Create<TPedido>(nullptr, FBase.get()));
    p->Incluir();
    p->Campo(QStringLiteral("NUMERO"))->SetAsString(QStringLiteral("P-3"));
    p->Gravar();
    const Variant lIdAntes = p->Campo(QStringLiteral("ID"))->AsVariant();
    p->OnAfterSendDB = [](TBaseSistema *) { throw TExceptionValidacao(QStringLiteral("recusado")); };
    EXPECT_EQ(Mensagem([&] { p->SendToDB(); }), QStringLiteral("recusado"));
    EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from VENDA where NUMERO = 'P-3'")), 0);
    EXPECT_EQ(p->Campo(QStringLiteral("ID"))->AsVariant(), lIdAntes);  // not the generated one
    EXPECT_EQ(p->DtSet()->RegStatus(), RegSt_Inserting);
}

TEST_F(TBaseSistemaTeste, ValidacaoNoGravarMantemEdicaoETrava)
{
    auto p = Abrir();
    p->Editar();
    p->Campo(QStringLiteral("NUMERO"))->SetAsString(QString());
    EXPECT_EQ(Mensagem([&] { p->Gravar(); }), QStringLiteral("Informe o número"));
    EXPECT_EQ(p->DtSet()->State(), dsEdit);
    // The lock is looked up by class name and key, TPedido|1 for order 1. A refused Gravar must
    // leave it held, because the row is still in edit; Cancelar gives it up.
    EXPECT_TRUE(T_ControleTBaseRegistro::Instancia().RegistroTBaseLocalizado(QStringLiteral("TPedido|1"), Variant(1)));
    p->Cancelar();
    EXPECT_FALSE(T_ControleTBaseRegistro::Instancia().RegistroTBaseLocalizado(QStringLiteral("TPedido|1"), Variant(1)));
}

enum class TFimEdicao { Gravar, Cancelar, Destruir };
struct CasoLiberacao {
    const char *nome;
    TFimEdicao fim;
};
class TBaseSistemaTrava : public TBaseSistemaTeste, public testing::WithParamInterface<CasoLiberacao> {};

TEST_P(TBaseSistemaTrava, SegundaTelaEsperaAPrimeiraLiberar)
{
    TPedidoItem *lItensA = nullptr, *lItensB = nullptr;
    auto a = Abrir(&lItensA);
    auto b = Abrir(&lItensB);
    // TPedidoResumo shares VENDA but not the class name, so its lock does not clash with the one
    // held by the first screen.
    std::unique_ptr<TPedidoResumo> c(TBase::Create<TPedidoResumo>(nullptr, FBase.get()));
    c->LoadFromDB({Variant(1)});

    a->Editar();
    a->Campo(QStringLiteral("NUMERO"))->SetAsString(QStringLiteral("A"));
    EXPECT_EQ(Mensagem([&] { b->Editar(); }), QStringLiteral("Registro em edição em outra tela"));
    EXPECT_EQ(b->DtSet()->State(), dsBrowse);
    c->Editar();  // another class is not blocked
    // Details never take part in the lock.
    lItensA->Editar();
    lItensB->Editar();
    lItensB->Cancelar();

    // Each of the three ends must free the lock. Gravar does so by itself, before any SendToDB. In
    // the last case lItensA is destroyed along with its order and must not be used afterwards.
    switch (GetParam().fim) {
    case TFimEdicao::Gravar: a->Gravar(); break;
    case TFimEdicao::Cancelar: a->Cancelar(); break;
    case TFimEdicao::Destruir: a.reset(); break;  // a screen closed while editing
    }
    b->Editar();
    EXPECT_EQ(b->DtSet()->State(), dsEdit);
    b->Cancelar();
    c->Cancelar();
    if (a)
        a->Cancelar();
}

INSTANTIATE_TEST_SUITE_P(Liberacao, TBaseSistemaTrava,
                         testing::Values(CasoLiberacao{"Gravar", TFimEdicao::Gravar}, CasoLiberacao{"Cancelar", TFimEdicao::Cancelar},
                                         CasoLiberacao{"Destruir", TFimEdicao::Destruir}),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(TBaseSistemaTeste, IncluirNoTopoEsvaziaOsFilhosNoDetalheNao)
{
    TPedidoItem *i = nullptr;
    auto p = Abrir(&i);
    ASSERT_EQ(i->DtSet()->RecordCount(), 2);
    i->Incluir();
    EXPECT_EQ(i->DtSet()->State(), dsInsert);
    EXPECT_EQ(i->DtSet()->RecordCount(), 2);  // a detail keeps its other rows
    i->Cancelar();
    // At the top, the loaded order leaves the dataset together with its items, because those rows
    // belong to order 1 and not to the new one.
    p->Incluir();
    EXPECT_EQ(p->DtSet()->State(), dsInsert);
    EXPECT_EQ(p->DtSet()->RecordCount(), 0);  // the new row is not posted yet
    EXPECT_TRUE(i->DtSet()->IsEmpty());
    p->Cancelar();
}

TEST_F(TBaseSistemaTeste, ExcluirDoTopoNaoTocaOsFilhos)
{
    TPedidoItem *i = nullptr;
    auto p = Abrir(&i);
    // Without SendToDB the deletion stays in memory, and the items of a deleted order stay loaded
    // until they are deleted themselves.
    p->Excluir();
    EXPECT_TRUE(p->DtSet()->IsEmpty());
    EXPECT_EQ(i->DtSet()->RecordCount(), 2);
    i->Excluir();
    EXPECT_EQ(i->DtSet()->RecordCount(), 1);
    EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from PEDIDO_ITEM")), 2);  // only flagged in memory
}

TEST_F(TBaseSistemaTeste, CarregarEmEdicaoMantemOsValoresEditados)
{
    auto p = Abrir();
    p->Editar();
    p->Campo(QStringLiteral("NUMERO"))->SetAsString(QStringLiteral("editado"));
    // A load during an edit must not overwrite typed values. Once the edit is cancelled, the same
    // call brings back P-1 from the database.
    p->LoadFromDB({Variant(1)});
    EXPECT_EQ(p->Campo(QStringLiteral("NUMERO"))->AsString(), QStringLiteral("editado"));
    p->Cancelar();
    p->LoadFromDB({Variant(1)});
    EXPECT_EQ(p->Campo(QStringLiteral("NUMERO"))->AsString(), QStringLiteral("P-1"));
}

TEST_F(TBaseSistemaTeste, LookupsSeAgrupamPorTabelaChavesECondicao)
{
    std::unique_ptr<TPedido> p(TBase::Create<TPedido>(nullptr, FBase.get()));
    p->AddLookup("CIDADE", "ID", "NOME", "FK_CIDADE", "LKP_CIDADE", ftString, 40);
    // Table and key names are compared without regard to case or outer spaces, so this joins the
    // first entry as a second result.
    p->AddLookup("cidade ", "id", "UF", "fk_cidade", "LKP_UF", ftString, 2);
    p->AddLookup("CIDADE", "ID", "NOME", "FK_CIDADE", "LKP_ATIVA", ftString, 40, "ATIVO = 'S'");
    ASSERT_EQ(p->DefTabela().FieldLookups.size(), 2u);
    EXPECT_EQ(p->DefTabela().FieldLookups[0].LookupsResult.size(), 2u);
    EXPECT_EQ(p->CamposLoockups(" fk_cidade"), (QStringList{"LKP_CIDADE", "LKP_UF", "LKP_ATIVA"}));

    // Removing both results empties the entry that has no condition. LKP_ATIVA uses the same
    // table, keys and column but sits under its own condition, so it has to survive.
    p->RemoveLookup("CIDADE", "ID", "NOME", "FK_CIDADE", "LKP_CIDADE");
    p->RemoveLookup("CIDADE", "ID", "UF", "FK_CIDADE", "LKP_UF");
    // The entry left empty goes; the one under a condition keeps its result.
    ASSERT_EQ(p->DefTabela().FieldLookups.size(), 1u);
    EXPECT_EQ(p->CamposLoockups("FK_CIDADE"), QStringList{"LKP_ATIVA"});
    p->AddLookup("CIDADE", "ID", "NOME", "FK_CIDADE", "LKP_CIDADE", ftString, 40);
    p->ClearLookups();
    EXPECT_TRUE(p->DefTabela().FieldLookups.empty());
}
