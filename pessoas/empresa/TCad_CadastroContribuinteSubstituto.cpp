/*
 * Maps the substitute registrations to their table and checks each row before it is posted.
 * CreateBefore describes the table and its link to the company, and CreateAfter hooks the dataset
 * events. The post check goes from the row's own fields to the sibling rows and last to the owning
 * company, so later checks can rely on a filled-in and valid state.
 */
#include "pessoas/empresa/TCad_CadastroContribuinteSubstituto.h"

#include "Auxiliares.h"
#include "TAbsDtSet.h"
#include "TPZ_DataBase.h"
#include "TPZ_String.h"
#include "TPZ_Validacao.h"
#include "uT_TipoComumException.h"
#include "pessoas/TCad_Cadastro.h"

void TCad_CadastroContribuinteSubstituto::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("ID")});
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_EMPRESA");
    DefTabela().TableName = S("CADASTRO_EMPRESA_SUBSTITUTO");
    DefTabela().Generator = S("GEN_CADASTRO_EMPRESA_SUBSTITUTO");
    DefTabela().GeneratorField = S("ID");
    DefTabela().SQL_Select = S("select C.* from CADASTRO_EMPRESA_SUBSTITUTO C where C.FK_EMPRESA = :ID order by C.ID");
}

void TCad_CadastroContribuinteSubstituto::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
}

void TCad_CadastroContribuinteSubstituto::DataSetNewRecord(TDataSet *)
{
}

void TCad_CadastroContribuinteSubstituto::DataSetBeforePost(TDataSet *d)
{
    // Rows being deleted, and posts made outside DtSetSt_Browsing, pass unchecked.
    if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    TField *lUF = d->FieldByName(S("UF"));
    TField *lIE = d->FieldByName(S("INSCRICAO_ESTADUAL"));
    TPZ_DataBase::FieldValid(lUF, QStringLiteral("Por favor Preencher UF!"), true);
    TPZ_DataBase::FieldValid(lIE, QStringLiteral("Por favor Preencher a Inscr. Estadual!"), true);
    const QString lEstado = lUF->AsString().trimmed();
    ExigirCampo(TPZ_Validacao::UFValido(lEstado), lUF, QStringLiteral("UF Invalida!"));
    // The other rows as they are in memory, the one being posted left out.
    const int lProprio = d->State() == dsInsert ? d->LinhaInsercao() : d->RecNo() - 1;
    // FieldNo counts from 1 and ValueAt from 0. The same holds for rows: editing record 3 leaves
    // out row 2, while an insert takes its row from LinhaInsercao.
    const int lCampo = lUF->FieldNo() - 1;
    for (int i = 0; i < d->RecordCount(); ++i)
        ExigirCampo(!(i != lProprio && d->ValueAt(i, lCampo).AsString().trimmed() == lEstado), lUF,
                    QStringLiteral("Está UF já foi Cadastrada!"));
    // The number is checked against the state's rules only when the owner is a party with
    // FISICA_JURIDICA 'J'; without such an owner any filled-in number passes.
    auto *lDono = dynamic_cast<TCad_Cadastro *>(Owner());
    ExigirCampo(!(lDono && !lIE->IsNull() && !lDono->DtSet()->IsEmpty() &&
                  lDono->Campo(S("FISICA_JURIDICA"))->AsString() == QLatin1String("J") &&
                  !TPZ_Validacao::InscricaoValida(TPZ_String::GetNumber(lIE->AsString()), lEstado)),
                lIE, QStringLiteral("Inscrição Estadual Invalida!"));
}
