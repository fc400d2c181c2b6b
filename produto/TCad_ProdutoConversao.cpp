/*
 * Keeps the unit conversions of a product, each a unit, an operation and a factor. Rows are filled
 * in through the dataset, and the handler that runs before posting completes them, checks them and
 * copies the factor into both of its columns. A unit may appear once among the rows and may not be
 * the owner's second unit. Units are also looked up here by their abbreviation, and created when
 * unknown.
 */
#include "produto/TCad_ProdutoConversao.h"

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TPZ_Sistema.h"
#include "uT_TipoComumException.h"

void TCad_ProdutoConversao::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("ID"), S("FK_PRODUTO")});
    DefTabela().TableName = S("PRODUTO_CONVERSAO");
    DefTabela().Generator = S("GEN_PRODUTO_CONVERSAO");
    DefTabela().GeneratorField = S("ID");
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_PRODUTO");
    DefTabela().SQL_Select = S("SELECT pc.ID,\rpc.FK_PRODUTO,\rpc.FK_PRODUTO_UNIDADE,\rpu.SIGLA LKP_PRODUTO_UNIDADE,\r"
                               "pc.OPERACAO,\rpc.FATOR,\rpc.FATOR_CONVERSAO,\rpc.UUID\rFROM PRODUTO_CONVERSAO pc\r"
                               "LEFT JOIN PRODUTO_UNIDADE pu on pu.ID=pc.FK_PRODUTO_UNIDADE\r"
                               "WHERE FK_PRODUTO = :FK_PRODUTO");
    // The two lookups mirror each other: the first gets the abbreviation from the unit's ID, the
    // second the ID from the abbreviation, so either field can be the one filled in.
    AddLookup(S("PRODUTO_UNIDADE"), S("ID"), S("SIGLA"), S("FK_PRODUTO_UNIDADE"), S("LKP_PRODUTO_UNIDADE"), ftString, 6, {},
              true);
    AddLookup(S("PRODUTO_UNIDADE"), S("SIGLA"), S("ID"), S("LKP_PRODUTO_UNIDADE"), S("FK_PRODUTO_UNIDADE"), ftInteger, 0,
              {}, true);
}

void TCad_ProdutoConversao::CreateAfter()
{
    TBaseSistema::CreateAfter();
    // A new row starts as a multiplication by 1, which changes no quantity until the operator sets
    // the factor.
    DtSet()->OnNewRecord = [](TDataSet *d) {
        d->FieldByName(S("FATOR"))->SetAsInteger(1);
        d->FieldByName(S("FATOR_CONVERSAO"))->SetAsInteger(1);
        d->FieldByName(S("OPERACAO"))->SetAsInteger(0);
        d->FieldByName(S("UUID"))->SetAsString(TPZ_Sistema::GetUID(true));
    };
    // The grid shows and takes the operation as its sign.
    TField *lOperacao = Campo(S("OPERACAO"));
    // OPERACAO 0 is shown as * and 1 as /; another value appears as its number. The setter relies
    // on the same order in its list.
    lOperacao->OnGetText = [](TField *f, QString &t, bool) {
        t = f->IsNull() ? QString() : f->AsInteger() == 0 ? S("*") : f->AsInteger() == 1 ? S("/") : f->AsString();
    };
    lOperacao->OnSetText = [](TField *f, const QString &t) {
        if (f->IsNull() && t.isEmpty())
            return;
        f->SetAsInteger(int(QStringList{S("*"), S("/")}.indexOf(t.trimmed())));
    };
    DtSet()->BeforePost = [this](TDataSet *d) {
        if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
            return;
        // New rows have their UUID from OnNewRecord; this covers rows stored without one.
        if (d->FieldByName(S("UUID"))->IsNull())
            d->FieldByName(S("UUID"))->SetAsString(TPZ_Sistema::GetUID(true));
        TField *lFator = d->FieldByName(S("FATOR"));
        // Rows stored before FATOR existed keep their factor in FATOR_CONVERSAO.
        if (lFator->IsNull() && !d->FieldByName(S("FATOR_CONVERSAO"))->IsNull())
            lFator->SetAsFloat(d->FieldByName(S("FATOR_CONVERSAO"))->AsFloat());
        // Tested after the fallback above, so a row with a Null FATOR and 12 in FATOR_CONVERSAO
        // passes with 12.
        ExigirCampo(lFator->AsFloat() > 0, lFator, S("Fator deve ser maior do que 0!"));
        TField *lUnidade = d->FieldByName(S("FK_PRODUTO_UNIDADE"));
        ExigirCampo(!lUnidade->IsNull(), lUnidade, S("Unidade deve ser preenchida!"));
        if (Repetida(lUnidade->AsInteger()))
            throw TExceptionValidacao(S("Já existe uma conversão para esta unidade!"));
        // The orders and the unit lookup read the factor from FATOR_CONVERSAO: both keep one value.
        d->FieldByName(S("FATOR_CONVERSAO"))->SetAsFloat(lFator->AsFloat());
    };
}

// Compares pUnidade with the other rows and then with the owner's FK_PRODUTO_UNIDADE_2. That last
// test is skipped when the owner has no such field or it is Null, so the entity also works without
// a product.
bool TCad_ProdutoConversao::Repetida(qint32 pUnidade) const
{
    TAbsDtSet *d = DtSet();
    // The other rows as the grid shows them, read without moving the cursor: the row being
    // edited is the current one; a row being inserted is not among them yet.
    const int lAtual = d->State() == dsEdit ? d->RecNo() - 1 : -1;
    const int lCampo = d->FieldByName(S("FK_PRODUTO_UNIDADE"))->Index();
    for (int i = 0; i < d->RecordCount(); ++i) {
        if (i == lAtual)
            continue;
        const Variant v = d->ValueAt(i, lCampo);
        if (!v.IsNull() && v.AsInteger() == pUnidade)
            return true;
    }
    auto *lDono = dynamic_cast<TBaseSistema *>(Owner());
    TField *lSegunda = lDono && lDono->DtSet() ? lDono->DtSet()->FindField(S("FK_PRODUTO_UNIDADE_2")) : nullptr;
    return lSegunda && !lSegunda->IsNull() && lSegunda->AsInteger() == pUnidade;
}

// Returns the ID of the unit whose SIGLA is pUn. When there is none, it inserts a unit with pUn as
// both description and abbreviation, in this entity's transaction, so a rollback also removes the
// new unit.
qint32 TCad_ProdutoConversao::GetUnidade(const QString &pUn)
{
    TAbsDataBase *b = DefTabela().DataBase;
    const Variant lId = b->GetLookup(Variant(pUn), S("SIGLA"), S("PRODUTO_UNIDADE"), S("ID"), {}, Transaction(), false);
    if (!lId.IsNull() && !lId.IsEmpty())
        return lId.AsInteger();
    const qint32 lNovo = qint32(b->GetAutoIncrement(S("GEN_PRODUTO_UNIDADE_ID"), Transaction()));
    b->ExecuteSQL(Transaction(), S("INSERT INTO PRODUTO_UNIDADE (ID,DESCRICAO,SIGLA) VALUES (:ID,:DESCRICAO,:SIGLA)"),
                  {Variant(lNovo), Variant(pUn), Variant(pUn)});
    return lNovo;
}

// Unlike Repetida, this moves the cursor, so the bookmark puts the caller back on the same row.
// Rows marked for deletion do not count, and a closed or empty dataset answers false before a
// bookmark is taken.
bool TCad_ProdutoConversao::TemUnidade(qint32 pUnidade) const
{
    TAbsDtSet *d = DtSet();
    if (!d->Active() || d->IsEmpty())
        return false;
    bool lTem = false;
    const TBookmark lMarca = d->GetBookmark();
    for (d->First(); !d->Eof() && !lTem; d->Next())
        lTem = d->RegStatus() != RegSt_Deleting && d->FieldByName(S("FK_PRODUTO_UNIDADE"))->AsInteger() == pUnidade;
    d->GotoBookmark(lMarca);
    return lTem;
}
