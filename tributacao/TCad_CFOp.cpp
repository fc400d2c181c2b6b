/*
 * Maintains the CFOP table and searches it. TCad_CFOp describes the table and checks each record
 * before it is posted, stopping the post with an exception when a field is blank or the code is
 * already taken. TCns_CFOp builds its select from whichever filter fields are filled in.
 */
#include "tributacao/TCad_CFOp.h"

#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsMemDataSet.h"
#include "TPZ_DataBase.h"
#include "uT_TipoComumException.h"
#include "enums/TNumericoFiltro.h"
#include "enums/TStringFiltro.h"

void TCad_CFOp::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefTabela().TableName = QStringLiteral("CFOP");
    DefTabela().Generator = QStringLiteral("GEN_CFOP");
    DefTabela().GeneratorField = QStringLiteral("ID");
    SetPrimaryKeys({QStringLiteral("ID")});
    DefTabela().SQL_Select = QStringLiteral("SELECT * FROM CFOP WHERE ID = :ID");
}

void TCad_CFOp::CreateAfter()
{
    TBaseSistema::CreateAfter();
    // Attached after the base's CreateAfter, since the handler is set on the entity's own dataset.
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
}

void TCad_CFOp::DataSetBeforePost(TDataSet *pDataSet)
{
    // Deletions, and posts in any other status, skip the checks: a row with blank fields can still
    // be deleted.
    if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    // Blanks are refused first, so the lookup below has a code to search for.
    for (const char *lCampo : {"CFOP", "NATUREZA_OPERACAO", "OBSERVACAO"})
        if (pDataSet->FieldByName(QLatin1String(lCampo))->IsNull())
            throw TExceptionValidacao(QStringLiteral("Nenhum campo pode ficar em branco!"));
    // Its own row excluded; a new row's ID is 0 here. Read past the cache, so a
    // code another workstation saved a moment ago is seen.
    const Variant lExistente = DefTabela().DataBase->GetLookup(
        pDataSet->FieldByName(QStringLiteral("CFOP"))->AsVariant(), QStringLiteral("CFOP"), QStringLiteral("CFOP"),
        QStringLiteral("CFOP"), QStringLiteral("ID <> %1").arg(pDataSet->FieldByName(QStringLiteral("ID"))->AsInteger()),
        Transaction(), false);
    // Null and empty both mean that no other row has the code. Saving row 7 with code 5102 fails
    // only if a row with another ID holds 5102.
    if (!lExistente.IsNull() && !lExistente.IsEmpty())
        throw TExceptionValidacao(QStringLiteral("CFOP já existente."));
}

// Gives 0 when the search is closed or found nothing, so the field is not read without a row.
qint32 TCns_CFOp::CnsID()
{
    return DtSet()->Active() && !DtSet()->IsEmpty() ? Campo(QStringLiteral("ID"))->AsInteger() : 0;
}

QString TCns_CFOp::RetornaSQL()
{
    const QString lFiltro = RetornaFiltro();
    return QStringLiteral("select * from CFOP") + (lFiltro.isEmpty() ? QString() : QStringLiteral("\nwhere ") + lFiltro) +
           QStringLiteral("\norder by \"ID\"");
}

QString TCns_CFOp::RetornaFiltro()
{
    // Starts empty and is passed to each helper in turn; if no field is filled in, RetornaSQL
    // leaves out the where clause.
    QString lFiltro;
    // The code is checked to be a number before it reaches the statement.
    if (!ID.trimmed().isEmpty())
        TPZ_DataBase::FiltraNro(lFiltro, QStringLiteral("ID"), ID.trimmed(), Igual);
    // Descricao searches the OBSERVACAO column. Unlike ID, the text filters are not trimmed, so a
    // lone space counts as a condition.
    if (!Descricao.isEmpty())
        TPZ_DataBase::FiltraStr(lFiltro, QStringLiteral("OBSERVACAO"), Descricao, Contem);
    if (!Natureza_Operacao.isEmpty())
        TPZ_DataBase::FiltraStr(lFiltro, QStringLiteral("NATUREZA_OPERACAO"), Natureza_Operacao, Contem);
    if (!CFOp.isEmpty())
        TPZ_DataBase::FiltraStr(lFiltro, QStringLiteral("CFOP"), CFOp, Contem);
    return lFiltro;
}

void TCns_CFOp::LimpaFiltro()
{
    ID.clear();
    CFOp.clear();
    Natureza_Operacao.clear();
    Descricao.clear();
}
