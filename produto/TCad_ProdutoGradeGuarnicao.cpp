/*
 * Adapts the garnish table to a grade: the base setup runs first, then its table, generator,
 * detail key and select give way to the grade's. ATUALIZA_VALOR is a flag stored as "S" or "N" and
 * shown as "Sim" or "Não"; the text handlers treat that field here and hand the others to the
 * base. Before a post, the meal type of the owning grade decides whether a garnish is allowed, and
 * the row must name one.
 */
#include "produto/TCad_ProdutoGradeGuarnicao.h"

#include "Auxiliares.h"
#include "TAbsDtSet.h"
#include "produto/TCad_ProdutoGrade.h"
#include "uT_TipoComumException.h"

namespace {

constexpr int kPizza = 5;
constexpr int kPizzaDoce = 12;

}  // namespace

// The base calls this while registering the description lookup, so the name must equal the alias
// LKP_DESCRICAO in this class's select.
QString TCad_ProdutoGradeGuarnicao::NomeCampoDescricao() const
{
    return S("LKP_DESCRICAO");
}

void TCad_ProdutoGradeGuarnicao::CreateBefore()
{
    TCad_Guarnicao::CreateBefore();
    DefTabela().TableName = S("PRODUTO_GRADE_GUARNICAO");
    DefTabela().Generator = S("GEN_PRODUTO_GRADE_GUARNICAO");
    DefTabela().FieldKeyDetail = S("FK_PRODUTO_GRADE_PRINCIPAL");
    DefTabela().SQL_Select = S("SELECT G.*, Gu.DESCRICAO LKP_DESCRICAO, Gu.VALOR_NUTRICIONAL LKP_VALOR_NUTRICIONAL,\r"
                               "  Gu.PORCAO_POR_PESSOA LKP_PORCAO_POR_PESSOA, Gu.TEMPO_PREPARO LKP_TEMPO_PREPARO\r"
                               "FROM PRODUTO_GRADE_GUARNICAO G\r"
                               "inner join PRODUTO Gu on (Gu.ID = G.FK_PRODUTO_GUARNICAO)\r"
                               "WHERE G.FK_PRODUTO_GRADE_PRINCIPAL = :FK_PRODUTO_GRADE_PRINCIPAL and G.TIPO = %1")
                                 .arg(TipoGuarnicao());
}

void TCad_ProdutoGradeGuarnicao::CreateAfter()
{
    TCad_Guarnicao::CreateAfter();
    // Takes the place of the handler the base has just set, so the base's DataSetNewRecord no
    // longer runs and TIPO must be set by the new one.
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecordGrade(d); };
    TField *lAtualiza = Campo(S("ATUALIZA_VALOR"));
    lAtualiza->OnGetText = [this](TField *f, QString &t, bool d) { FieldGetText(f, t, d); };
    lAtualiza->OnSetText = [this](TField *f, const QString &t) { FieldSetText(f, t); };
}

void TCad_ProdutoGradeGuarnicao::DataSetNewRecordGrade(TDataSet *d)
{
    d->FieldByName(S("TIPO"))->SetAsInteger(TipoGuarnicao());
    d->FieldByName(S("ATUALIZA_VALOR"))->SetAsString(S("N"));
}

void TCad_ProdutoGradeGuarnicao::FieldGetText(TField *Sender, QString &Text, bool DisplayText)
{
    // TIPO arrives here as well, because the base hooks it to this same virtual method; its text
    // comes from the list of kinds.
    if (Sender->FieldName().toUpper() != S("ATUALIZA_VALOR")) {
        TCad_Guarnicao::FieldGetText(Sender, Text, DisplayText);
        return;
    }
    const QString v = Sender->AsString().left(1);
    // Only the first character counts; a null or any other value shows as empty text.
    Text = v == S("S") ? S("Sim") : v == S("N") ? S("Não") : QString();
}

void TCad_ProdutoGradeGuarnicao::FieldSetText(TField *Sender, const QString &Text)
{
    if (Sender->FieldName().toUpper() != S("ATUALIZA_VALOR")) {
        TCad_Guarnicao::FieldSetText(Sender, Text);
        return;
    }
    // Any text other than these two leaves the stored flag unchanged.
    if (Text == S("Sim"))
        Sender->SetAsString(S("S"));
    else if (Text == S("Não"))
        Sender->SetAsString(S("N"));
}

void TCad_ProdutoGradeGuarnicao::DataSetBeforePost(TDataSet *d)
{
    if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    if (auto *lGrade = dynamic_cast<TCad_ProdutoGrade *>(Owner())) {
        const int lRefeicao = lGrade->Campo(S("TIPO_REFEICAO"))->AsInteger();
        // Only kind 0 is refused: a grade with TIPO_REFEICAO 12 rejects a row of TIPO 0, while a
        // row of TIPO 1 goes on to the next check. With an owner of another class this test is
        // skipped.
        if ((lRefeicao == kPizza || lRefeicao == kPizzaDoce) && d->FieldByName(S("TIPO"))->AsInteger() == 0)
            throw TExceptionValidacao(S("Não pode ser adicionado guarnição para pizza!"));
    }
    if (d->FieldByName(S("FK_PRODUTO_GUARNICAO"))->IsNull())
        throw TExceptionValidacao(S("Indique uma guarnição/adicional !"));
}
