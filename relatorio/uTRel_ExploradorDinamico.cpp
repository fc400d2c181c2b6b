/*
 * Lists, creates, renames and saves report folders and layouts in short, separate transactions.
 * Reads go through Ler, which feeds each row to a lambda, and writes through Escrever, which
 * commits or rolls back one unit of work. New and renamed entries pass ValidarNome before they are
 * written, and new keys come from ChaveLivre. NovoItem sets a flag that VincularCatalogo requires,
 * so an item has to be created on the same object before its catalogue entry can be linked.
 */
#include "relatorio/uTRel_ExploradorDinamico.h"

#include <memory>

#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "reports/TRelSQLGuardado.h"
#include "uT_TipoComumException.h"
#include "enums/TRelatorioDinamicoModelo.h"

namespace {

// One statement in a committed transaction of its own; rolled back when it fails.
template <class F>
void Escrever(TAbsDataBase *pBase, F &&pEscrita)
{
    TAbsTransaction t(pBase);
    t.StartTransaction();
    try {
        pEscrita(t);
        t.Commit();
    } catch (...) {
        // Commit itself can fail, so the state is tested before rolling back; the rethrow gives
        // the caller the original error.
        if (t.InTransaction())
            t.Rollback();
        throw;
    }
}

// Runs a select with named parameters and calls pLinha once per row. When no row comes, pLinha is
// not called and the caller's variable keeps its initial value, which is how Item, ItemPorNome and
// Layout answer for an unknown key or name.
template <class F>
void Ler(TAbsDataBase *pBase, const QString &pSQL, std::initializer_list<std::pair<const char *, Variant>> pParams,
         F &&pLinha)
{
    TAbsTransactionReadOnly t(pBase);
    t.StartTransaction();
    TAbsQuery q(&t);
    q.SQL().SetText(pSQL);
    for (const auto &p : pParams)
        q.ParamByName(QLatin1String(p.first)).SetValue(p.second);
    q.Open();
    while (!q.Eof()) {
        pLinha(q);
        q.Next();
    }
    q.Close();
    t.Commit();
}

TItemRelatorio LerItem(TAbsQuery &q)
{
    TItemRelatorio i;
    i.ID = q.FieldByName(QStringLiteral("ID")).AsInteger();
    i.Pasta = q.FieldByName(QStringLiteral("FK_SYS_RELATORIO_PASTA")).AsInteger();
    i.Descricao = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    i.Tamanho = q.FieldByName(QStringLiteral("TAMANHO")).AsInteger();
    i.Modificado = q.FieldByName(QStringLiteral("MODIFICADO")).AsDateTime();
    // Only an exact S marks the item as recycled; other content reads as not deleted.
    i.Deletado = q.FieldByName(QStringLiteral("DELETADO")).AsString() == QLatin1String("S");
    i.Modelo = q.FieldByName(QStringLiteral("MODELO")).AsInteger();
    return i;
}

// Shared by Itens and Item, and has to cover each column LerItem reads. LAYOUT is left out so that
// listing a folder does not fetch the stored layouts; Layout reads it for one item.
const char *const kCamposItem = "ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, TAMANHO, MODIFICADO, DELETADO, MODELO";

}  // namespace

TRel_ExploradorDinamico::TRel_ExploradorDinamico(TAbsDataBase *pBase) : FBase(pBase) {}

QList<TPastaRelatorio> TRel_ExploradorDinamico::Pastas() const
{
    QList<TPastaRelatorio> r;
    Ler(FBase, QStringLiteral("select ID, DESCRICAO, PARENT_ID from SYS_RELATORIO_PASTA order by DESCRICAO, ID"), {},
        [&r](TAbsQuery &q) {
            r.append({q.FieldByName(QStringLiteral("ID")).AsInteger(),
                      q.FieldByName(QStringLiteral("DESCRICAO")).AsString(),
                      q.FieldByName(QStringLiteral("PARENT_ID")).AsInteger()});
        });
    return r;
}

// Recycled items come too, with Deletado set, so the caller has to separate them.
QList<TItemRelatorio> TRel_ExploradorDinamico::Itens(qint32 pPasta) const
{
    QList<TItemRelatorio> r;
    Ler(FBase,
        QStringLiteral("select %1 from SYS_RELATORIO_ITEM where FK_SYS_RELATORIO_PASTA = :P order by DESCRICAO, ID")
            .arg(QLatin1String(kCamposItem)),
        {{"P", Variant(pPasta)}}, [&r](TAbsQuery &q) { r.append(LerItem(q)); });
    return r;
}

TItemRelatorio TRel_ExploradorDinamico::Item(qint32 pID) const
{
    TItemRelatorio r;
    Ler(FBase, QStringLiteral("select %1 from SYS_RELATORIO_ITEM where ID = :ID").arg(QLatin1String(kCamposItem)),
        {{"ID", Variant(pID)}}, [&r](TAbsQuery &q) { r = LerItem(q); });
    return r;
}

// Compares the name as given, without the trimming and upper-casing of ValidarNome. If several
// items match, the lowest key wins, so -7 comes before -5; a null DELETADO counts as not recycled.
qint32 TRel_ExploradorDinamico::ItemPorNome(qint32 pPasta, const QString &pNome) const
{
    qint32 r = 0;
    Ler(FBase,
        QStringLiteral("select first 1 ID from SYS_RELATORIO_ITEM where FK_SYS_RELATORIO_PASTA = :P and DESCRICAO = :D "
                       "and coalesce(DELETADO, 'N') <> 'S' order by ID"),
        {{"P", Variant(pPasta)}, {"D", Variant(pNome)}},
        [&r](TAbsQuery &q) { r = q.FieldByName(QStringLiteral("ID")).AsInteger(); });
    return r;
}

QByteArray TRel_ExploradorDinamico::Layout(qint32 pID) const
{
    QByteArray r;
    Ler(FBase, QStringLiteral("select LAYOUT from SYS_RELATORIO_ITEM where ID = :ID"), {{"ID", Variant(pID)}},
        [&r](TAbsQuery &q) { r = q.FieldByName(QStringLiteral("LAYOUT")).AsBytes(); });
    return r;
}

// Refuses a blank name or one already used under the same parent. Table and parent column are
// spliced into the text because SQL parameters cannot stand for identifiers, so they must be fixed
// names from the code. Both sides are trimmed and upper-cased: " Vendas " clashes with "VENDAS". A
// null parent counts as 0, a root. pID leaves the row being renamed out of the search, so changing
// only the case of its name passes; new rows send 0. Recycled items still occupy their names.
void TRel_ExploradorDinamico::ValidarNome(const char *pTabela, const char *pPai, qint32 pPai_ID, const QString &pNome,
                                          qint32 pID) const
{
    if (pNome.trimmed().isEmpty())
        throw TExceptionValidacao(QStringLiteral("Informe o nome."));
    bool lExiste = false;
    Ler(FBase,
        QStringLiteral("select first 1 ID from %1 where coalesce(%2, 0) = :P and upper(trim(DESCRICAO)) = :D and ID <> :ID")
            .arg(QLatin1String(pTabela), QLatin1String(pPai)),
        {{"P", Variant(pPai_ID)}, {"D", Variant(pNome.trimmed().toUpper())}, {"ID", Variant(pID)}},
        [&lExiste](TAbsQuery &) { lExiste = true; });
    if (lExiste)
        throw TExceptionValidacao(QStringLiteral("Já existe \"%1\" nesta pasta.").arg(pNome.trimmed()));
}

// Validation comes first, so a refused name uses up no generator value. The key stays positive
// even under a negative parent, unlike the keys of NovoItem.
qint32 TRel_ExploradorDinamico::NovaPasta(qint32 pParent, const QString &pNome)
{
    ValidarNome("SYS_RELATORIO_PASTA", "PARENT_ID", pParent, pNome, 0);
    const qint32 lID = ChaveLivre(FBase, nullptr, QStringLiteral("GEN_SYS_RELATORIO_PASTA"),
                                  QStringLiteral("SYS_RELATORIO_PASTA"));
    Escrever(FBase, [&](TAbsTransaction &t) {
        FBase->ExecuteSQL(&t, QStringLiteral("insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (?, ?, ?)"),
                          {Variant(lID), Variant(pNome.trimmed()), Variant(pParent)});
    });
    return lID;
}

void TRel_ExploradorDinamico::RenomearPasta(qint32 pID, const QString &pNome)
{
    // Names are unique per parent, so the folder's own parent is read before the new name is
    // checked.
    qint32 lPai = 0;
    Ler(FBase, QStringLiteral("select PARENT_ID from SYS_RELATORIO_PASTA where ID = :ID"), {{"ID", Variant(pID)}},
        [&lPai](TAbsQuery &q) { lPai = q.FieldByName(QStringLiteral("PARENT_ID")).AsInteger(); });
    ValidarNome("SYS_RELATORIO_PASTA", "PARENT_ID", lPai, pNome, pID);
    Escrever(FBase, [&](TAbsTransaction &t) {
        FBase->ExecuteSQL(&t, QStringLiteral("update SYS_RELATORIO_PASTA set DESCRICAO = ? where ID = ?"),
                          {Variant(pNome.trimmed()), Variant(pID)});
    });
}

qint32 TRel_ExploradorDinamico::NovoItem(qint32 pPasta, const QString &pNome, const QByteArray &pLayout)
{
    if (pPasta == 0)
        throw TExceptionValidacao(QStringLiteral("É necessário gerar o relatório dentro de uma pasta!"));
    ValidarNome("SYS_RELATORIO_ITEM", "FK_SYS_RELATORIO_PASTA", pPasta, pNome, 0);
    // ChaveLivre tests both signs, so the key is still free after the negation below: 41 becomes
    // -41 in folder -3.
    qint32 lID = ChaveLivre(FBase, nullptr, QStringLiteral("GEN_SYS_RELATORIO_ITEM"), QStringLiteral("SYS_RELATORIO_ITEM"));
    // Folders with negative keys hold customised layouts: their items are copies too.
    if (pPasta < 0)
        lID = -lID;
    Escrever(FBase, [&](TAbsTransaction &t) {
        TAbsQuery q(&t);
        q.SQL().SetText(QStringLiteral(
            "insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, TAMANHO, TIPO, MODIFICADO, DELETADO, "
            "LAYOUT, MODELO, FK_CLIENTE) values (:ID, :P, :D, :T, 1, current_timestamp, 'N', :L, :M, :C)"));
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(lID);
        q.ParamByName(QStringLiteral("P")).SetAsInteger(pPasta);
        q.ParamByName(QStringLiteral("D")).SetAsString(pNome.trimmed());
        q.ParamByName(QStringLiteral("T")).SetAsInteger(int(pLayout.size()));
        q.ParamByName(QStringLiteral("L")).SetAsBlob(pLayout);
        // No model chosen is stored as null, and so is a customer of 0 below.
        if (Modelo != TRDinTp_Todos)
            q.ParamByName(QStringLiteral("M")).SetAsInteger(int(Modelo));
        else
            q.ParamByName(QStringLiteral("M")).Clear();
        if (Cliente != 0)
            q.ParamByName(QStringLiteral("C")).SetAsInteger(Cliente);
        else
            q.ParamByName(QStringLiteral("C")).Clear();
        q.ExecSQL();
    });
    // Reached only after the commit; a failed insert raises before it and leaves the flag as it
    // was.
    FSalvarSysRelatorioItem = true;
    return lID;
}

void TRel_ExploradorDinamico::RenomearItem(qint32 pID, const QString &pNome)
{
    const TItemRelatorio i = Item(pID);
    ValidarNome("SYS_RELATORIO_ITEM", "FK_SYS_RELATORIO_PASTA", i.Pasta, pNome, pID);
    Escrever(FBase, [&](TAbsTransaction &t) {
        FBase->ExecuteSQL(&t, QStringLiteral("update SYS_RELATORIO_ITEM set DESCRICAO = ? where ID = ?"),
                          {Variant(pNome.trimmed()), Variant(pID)});
    });
}

// Replaces the layout and its size in one statement so that the two stay in step. Without a model
// or customer set, the stored MODELO or FK_CLIENTE is left alone, where NovoItem writes null.
void TRel_ExploradorDinamico::GravarLayout(qint32 pID, const QByteArray &pLayout)
{
    Escrever(FBase, [&](TAbsTransaction &t) {
        TAbsQuery q(&t);
        QString lSQL = QStringLiteral("update SYS_RELATORIO_ITEM set LAYOUT = :L, TAMANHO = :T, "
                                      "MODIFICADO = current_timestamp");
        if (Modelo != TRDinTp_Todos)
            lSQL += QStringLiteral(", MODELO = :M");
        if (Cliente != 0)
            lSQL += QStringLiteral(", FK_CLIENTE = :C");
        q.SQL().SetText(lSQL + QStringLiteral(" where ID = :ID"));
        q.ParamByName(QStringLiteral("L")).SetAsBlob(pLayout);
        q.ParamByName(QStringLiteral("T")).SetAsInteger(int(pLayout.size()));
        // These tests must repeat the ones that built the text, or markers and bound values would
        // not match.
        if (Modelo != TRDinTp_Todos)
            q.ParamByName(QStringLiteral("M")).SetAsInteger(int(Modelo));
        if (Cliente != 0)
            q.ParamByName(QStringLiteral("C")).SetAsInteger(Cliente);
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(pID);
        q.ExecSQL();
        // Checked inside the transaction, so raising here makes Escrever roll back.
        if (q.RowsAffected() != 1)
            throw TExceptionValidacao(QStringLiteral("Relatorio não encontrado"));
    });
}

// Only the flag changes: the row, its name and its layout stay, and false brings the item back.
void TRel_ExploradorDinamico::Lixeira(qint32 pID, bool pDeletado)
{
    Escrever(FBase, [&](TAbsTransaction &t) {
        FBase->ExecuteSQL(&t, QStringLiteral("update SYS_RELATORIO_ITEM set DELETADO = ? where ID = ?"),
                          {Variant(QString::fromLatin1(pDeletado ? "S" : "N")), Variant(pID)});
    });
}

bool TRel_ExploradorDinamico::VincularCatalogo(qint32 pItemID)
{
    if (!FSalvarSysRelatorioItem || IDRelatorioDinamico == 0 || pItemID == 0)
        return false;
    Escrever(FBase, [&](TAbsTransaction &t) {
        FBase->ExecuteSQL(&t, QStringLiteral("update SYS_RELATORIO set FK_RELATORIO_ITEM = ? where ID = ?"),
                          {Variant(pItemID), Variant(IDRelatorioDinamico)});
    });
    return true;
}

QString TRel_ExploradorDinamico::ErroSQL(TAbsDataBase *pBase, const QString &pSQL)
{
    try {
        TAbsTransactionReadOnly t(pBase);
        t.StartTransaction();
        // Prepared as the report will run it: a stored view only reads.
        TRelSQLGuardado::Conferir(&t, pSQL, QStringLiteral("desta visão de dados"));
        t.Commit();
    } catch (const Exception &e) {
        return e.Message();
    }
    return QString();
}

// Draws generator values until neither the value nor its negative is a key: with rows 40 and -41,
// a generator giving 40, 41, 42 yields 42. A caller's transaction is used when given, so keys it
// has inserted itself are seen; it is neither started nor ended here. Without one, a read-only
// transaction is opened for the checks and committed before returning.
qint32 TRel_ExploradorDinamico::ChaveLivre(TAbsDataBase *pBase, TAbsTransaction *pTransaction, const QString &pGerador,
                                           const QString &pTabela)
{
    TAbsTransactionReadOnly lPropria(pBase);
    TAbsTransaction *t = pTransaction;
    if (!t) {
        lPropria.StartTransaction();
        t = &lPropria;
    }
    for (;;) {
        const qint32 lID = pBase->GetAutoIncrement(pGerador);
        TAbsQuery q(t);
        q.SQL().SetText(QStringLiteral("select count(*) from %1 where ID in (:A, :B)").arg(pTabela));
        q.ParamByName(QStringLiteral("A")).SetAsInteger(lID);
        q.ParamByName(QStringLiteral("B")).SetAsInteger(-lID);
        q.Open();
        const bool lLivre = q.Field(0).AsInteger() == 0;
        q.Close();
        if (lLivre) {
            if (!pTransaction)
                lPropria.Commit();
            return lID;
        }
    }
}
