/*
 * Holds the split of an account over cost centres as detail rows tied to it by FK_CONTA. Rows are
 * typed by the user or started by LoadDefault from the party's default centre, and
 * DataSetBeforePost demands a centre and a positive value and refuses the same centre twice.
 * Choosing a centre also refreshes its displayed code, which loaded rows get from the select.
 * SomaParcelas gives the account the total it needs to rescale the split.
 */
#include "financeiro/TMov_ContaCentroCusto.h"

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "uT_TipoComumException.h"
#include "enums/TTipoLookup.h"

namespace {

// Group id, a point and the item's code, two digits: group 3 item 5 is "3.05".
const char *kCodigo = "cast(G.ID as varchar(10)) || '.' || iif(I.CODIGO < 10, '0', '') || cast(I.CODIGO as varchar(10))";
// The same code read from the item alone (its group is FK_CAD_CONTAS).
const char *kCodigoDoItem =
    "cast(FK_CAD_CONTAS as varchar(10)) || '.' || iif(CODIGO < 10, '0', '') || cast(CODIGO as varchar(10))";

}  // namespace

// The key pairs the account with an ID from the generator. FieldKeyMaster and FieldKeyDetail link
// the account's ID to FK_CONTA, which is also the select's parameter.
void TMov_ContaCentroCusto::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("FK_CONTA"), S("ID")});
    DefTabela().TableName = S("CONTA_CENTRO_CUSTO");
    DefTabela().Generator = S("GEN_CONTA_CENTRO_CUSTO");
    DefTabela().GeneratorField = S("ID");
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_CONTA");
    // Both joins are inner, so a row is loaded only if its item and the item's group exist.
    DefTabela().SQL_Select = S("select CC.*, I.NOME LKP_CAD_CONTAS_ITEM_NOME, ") + S(kCodigo) +
                             S(" LKP_CAD_CONTAS_ITEM_CODIGO\r"
                               "from CONTA_CENTRO_CUSTO CC\r"
                               "inner join CAD_CONTAS_ITEM I on (I.ID = CC.FK_CAD_CONTAS_ITEM)\r"
                               "inner join CAD_CONTAS G on (G.ID = I.FK_CAD_CONTAS)\r"
                               "where CC.FK_CONTA = :FK_CONTA");
    // The coalesce makes an item with a null STATUS selectable; only STATUS 1 is left out.
    AddLookup(S("CAD_CONTAS_ITEM"), S("ID"), S("NOME"), S("FK_CAD_CONTAS_ITEM"), S("LKP_CAD_CONTAS_ITEM_NOME"), ftString,
              30, S("coalesce(STATUS, 0) <> 1"), false, TpLk_CentroCusto);
}

void TMov_ContaCentroCusto::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    DtSet()->OnBeforeCreateFields = [](TAbsDtSet *d) {
        // The code needs at most 10 + 1 + 1 + 10 = 22 characters as the SQL casts it, which fits
        // the 24 declared.
        if (!d->FieldDefs().Find(S("LKP_CAD_CONTAS_ITEM_CODIGO")))
            d->FieldDefs().Add(S("LKP_CAD_CONTAS_ITEM_CODIGO"), ftString, 24, false);
    };
}

void TMov_ContaCentroCusto::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    // A centre typed or picked shows its code in the grid as a loaded one does.
    TField *lCentro = Campo(S("FK_CAD_CONTAS_ITEM"));
    // The handler already on the field is copied into the lambda before being replaced, and runs
    // first. Dropping it would lose whatever the base attached to this field.
    lCentro->OnChange = [this, lNome = lCentro->OnChange](TField *f) {
        if (lNome)
            lNome(f);
        if (DtSet()->Status() != DtSetSt_Browsing)
            return;
        // The code is read by passing an SQL expression as the result column of the lookup. A
        // cleared centre clears the code too, so no old code stays beside an empty centre.
        Campo(S("LKP_CAD_CONTAS_ITEM_CODIGO"))
            ->SetAsVariant(f->IsNull() ? Variant::Null()
                                       : DefTabela().DataBase->GetLookup(f->AsVariant(), S("ID"), S("CAD_CONTAS_ITEM"),
                                                                         S(kCodigoDoItem)));
    };
    Campo(S("VALOR"))->SetDisplayFormat(S(",0.00"));
}

// Walks the dataset itself, so the cursor ends past the last row and callers must reposition it.
// No rows give 0, and the sum is not rounded.
double TMov_ContaCentroCusto::SomaParcelas()
{
    TAbsDtSet *d = DtSet();
    double r = 0;
    d->First();
    while (!d->Eof()) {
        r += Campo(S("VALOR"))->AsFloat();
        d->Next();
    }
    return r;
}

// Does nothing without an owning account, a party or a default centre on that party; 0 counts as
// no default. Gravar only posts the row, so sending it to the database is left to the caller.
void TMov_ContaCentroCusto::LoadDefault()
{
    auto *lConta = dynamic_cast<TBaseSistema *>(Owner());
    if (!lConta || lConta->Campo(S("FK_CADASTRO"))->IsNull())
        return;
    const Variant lCentro = DefTabela().DataBase->GetLookup(lConta->Campo(S("FK_CADASTRO"))->AsVariant(), S("ID"),
                                                            S("CADASTRO"), S("FK_CAD_CONTAS_ITEM"));
    if (lCentro.IsNull() || lCentro.IsEmpty() || lCentro.AsInteger() == 0)
        return;
    // An existing split keeps its centre: only the value of the current row is replaced by the
    // nominal total.
    if (!DtSet()->IsEmpty()) {
        Editar();
    } else {
        Incluir();
        Campo(S("FK_CAD_CONTAS_ITEM"))->SetAsVariant(lCentro);
        Campo(S("FK_CONTA"))->SetAsVariant(lConta->Campo(S("ID"))->AsVariant());
    }
    Campo(S("VALOR"))->SetAsFloat(lConta->Campo(S("TOTAL_NOMINAL"))->AsFloat());
    Gravar();
}

void TMov_ContaCentroCusto::DataSetBeforePost(TDataSet *)
{
    if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    ExigirCampo(S("FK_CAD_CONTAS_ITEM"), S("Informe o Centro de custo!"));
    ExigirCampo(Campo(S("VALOR"))->AsFloat() > 0, Campo(S("VALOR")), S("Informe o valor!"));
    // Posted rows with this cost centre, other than the row being posted.
    const int lCentro = Campo(S("FK_CAD_CONTAS_ITEM"))->AsInteger();
    const int lAtual = DtSet()->RecNo();
    int lIguais = 0;
    TAbsDtSet *d = DtSet();
    const int lIndice = Campo(S("FK_CAD_CONTAS_ITEM"))->Index();
    // Rows are read by index with ValueAt, so the cursor stays on the row being posted. RecNo
    // counts from 1 and i from 0: while row 2 of 3 is posted, indexes 0 and 2 are compared and 1
    // is skipped.
    for (int i = 0; i < d->RecordCount(); ++i)
        if (i + 1 != lAtual && d->ValueAt(i, lIndice).AsInteger() == lCentro)
            ++lIguais;
    if (lIguais > 0)
        throw TExceptionValidacao(S("Este centro de custo já foi lançado.\rO mesmo centro de custo não pode ser "
                                    "lançado duas vezes!"));
}
