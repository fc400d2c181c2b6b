/*
 * Handles the garnish rows of one product as a detail table limited to one kind: TipoGuarnicao
 * goes into both the select and each new row. TIPO is stored as a position in Tipos and shown as
 * the text found there, and a change of TIPO rebuilds the description lookup so that it offers the
 * right products. Subclasses adjust this through virtual methods, which the handlers set in
 * CreateAfter call. A post is refused when the garnish is missing or already listed.
 */
#include "produto/TCad_ProdutoGuarnicao.h"

#include "Auxiliares.h"
#include "TAbsDtSet.h"
#include "uT_TipoComumException.h"

namespace {

constexpr int kRefeicao = 13;
constexpr int kIngrediente = 15;

}  // namespace

// The position in this list is the stored TIPO, so 1 means "Adicional"; reordering the texts would
// change the meaning of saved rows.
const QStringList &TCad_Guarnicao::Tipos()
{
    static const QStringList kTipos = {S("Guarnição"), S("Adicional"), S("Montagem"), S("Adicional de Pizza")};
    return kTipos;
}

void TCad_Guarnicao::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("ID")});
    DefTabela().TableName = S("PRODUTO_GUARNICOES");
    DefTabela().Generator = S("GEN_PRODUTO_GUARNICOES_ID");
    DefTabela().GeneratorField = S("ID");
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_PRODUTO_PRINCIPAL");
    DefTabela().SQL_Select =
        S("select PrGuar.ID, PrGuar.FK_PRODUTO_PRINCIPAL, PrGuar.FK_PRODUTO_GUARNICAO, PrGuar.TIPO, PrGuar.VALOR,\r"
          "  Gu.DESCRICAO LKP_DESCRICAO_GUARNICAO, Gu.VALOR_NUTRICIONAL LKP_VALOR_NUTRICIONAL,\r"
          "  Gu.PORCAO_POR_PESSOA LKP_PORCAO_POR_PESSOA, Gu.TEMPO_PREPARO LKP_TEMPO_PREPARO\r"
          "from PRODUTO_GUARNICOES PrGuar\r"
          "inner join PRODUTO Gu on (Gu.ID = PrGuar.FK_PRODUTO_GUARNICAO)\r"
          "left join PRODUTO_UNIDADE Un on (Un.ID = Gu.FK_PRODUTO_UNIDADE)\r"
          "inner join PRODUTO Pr on (Pr.ID = PrGuar.FK_PRODUTO_PRINCIPAL)\r"
          "where PrGuar.FK_PRODUTO_PRINCIPAL = :FK_PRODUTO_PRINCIPAL and PrGuar.TIPO = %1")
            .arg(TipoGuarnicao());
    RegistrarDescricao(0);
    AddLookup(S("PRODUTO"), S("ID"), S("VALOR_NUTRICIONAL"), S("FK_PRODUTO_GUARNICAO"), S("LKP_VALOR_NUTRICIONAL"),
              ftFloat, 0);
    AddLookup(S("PRODUTO"), S("ID"), S("PORCAO_POR_PESSOA"), S("FK_PRODUTO_GUARNICAO"), S("LKP_PORCAO_POR_PESSOA"),
              ftInteger, 0);
    AddLookup(S("PRODUTO"), S("ID"), S("TEMPO_PREPARO"), S("FK_PRODUTO_GUARNICAO"), S("LKP_TEMPO_PREPARO"), ftString,
              5);
}

QString TCad_Guarnicao::NomeCampoDescricao() const
{
    return S("LKP_DESCRICAO_GUARNICAO");
}

// The old lookup is removed first, so repeated calls leave just one for the field. With pTipo 0
// the products offered are those of TIPO 13; with pTipo 2, or any other value but 0, those of TIPO
// 15.
void TCad_Guarnicao::RegistrarDescricao(int pTipo)
{
    RemoveLookup(S("PRODUTO"), S("ID"), S("DESCRICAO"), S("FK_PRODUTO_GUARNICAO"), NomeCampoDescricao());
    AddLookup(S("PRODUTO"), S("ID"), S("DESCRICAO"), S("FK_PRODUTO_GUARNICAO"), NomeCampoDescricao(), ftString, 80,
              S("TIPO = %1").arg(pTipo == 0 ? kRefeicao : kIngrediente), true);
}

void TCad_Guarnicao::CreateAfter()
{
    TBaseSistema::CreateAfter();
    // The lambdas call virtual methods, so a subclass that overrides one takes effect without
    // setting the handler again.
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    TField *lTipo = Campo(S("TIPO"));
    lTipo->OnGetText = [this](TField *f, QString &t, bool d) { FieldGetText(f, t, d); };
    lTipo->OnSetText = [this](TField *f, const QString &t) { FieldSetText(f, t); };
    lTipo->OnChange = [this](TField *f) { FieldOnChange(f); };
}

void TCad_Guarnicao::DataSetNewRecord(TDataSet *d)
{
    d->FieldByName(S("TIPO"))->SetAsInteger(TipoGuarnicao());
}

void TCad_Guarnicao::FieldOnChange(TField *Sender)
{
    TBaseSistema::FieldOnChange(Sender);
    // The base handler has already run for the change; only an edit of TIPO in browsing status
    // goes on to swap the lookup.
    if (DtSet()->Status() != DtSetSt_Browsing || Sender->FieldName().toUpper() != S("TIPO"))
        return;
    RegistrarDescricao(Sender->AsInteger());
}

void TCad_Guarnicao::FieldGetText(TField *Sender, QString &Text, bool)
{
    if (Sender->IsNull()) {
        Text.clear();
        return;
    }
    const int i = Sender->AsInteger();
    // A code outside the list shows as its number: 2 gives "Montagem", 7 gives "7".
    Text = i >= 0 && i < Tipos().size() ? Tipos()[i] : Sender->AsString();
}

void TCad_Guarnicao::FieldSetText(TField *Sender, const QString &Text)
{
    // Leaving an empty field empty must not turn its null into a code.
    if (Sender->IsNull() && Text.isEmpty())
        return;
    Sender->SetAsInteger(int(Tipos().indexOf(Text)));
}

void TCad_Guarnicao::DataSetBeforePost(TDataSet *d)
{
    // Bulk work under another status and deletions pass without these checks.
    if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    TField *lGuarnicao = d->FieldByName(S("FK_PRODUTO_GUARNICAO"));
    if (lGuarnicao->IsNull())
        throw TExceptionValidacao(S("Indique uma guarnição/adicional !"));
    TAbsDtSet *t = DtSet();
    // RecNo counts from 1 and ValueAt from 0, so editing the third row gives 3 - 1 = 2, and that
    // row is not compared with itself. On an insert, -1 matches no index and all the rows are
    // compared.
    const int lAtual = t->State() == dsEdit ? t->RecNo() - 1 : -1;
    const int lCampo = lGuarnicao->Index();
    for (int i = 0; i < t->RecordCount(); ++i) {
        const Variant v = t->ValueAt(i, lCampo);
        if (i != lAtual && !v.IsNull() && v.AsString() == lGuarnicao->AsString())
            throw TExceptionValidacao(S("Um produto não pode ter a mesma guarnição cadastrada duas ou mais vezes!"));
    }
}
