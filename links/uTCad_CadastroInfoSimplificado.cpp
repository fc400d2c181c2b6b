/*
 * Lets one entity serve many small tables by rewriting its table definition and rebuilding its
 * data set. CreateBefore starts it on the activity table; SetTipoLookup later moves it to another
 * kind, and the BeforePost handler, Validar and CCusto then follow the kind fields it stored.
 */
#include "links/uTCad_CadastroInfoSimplificado.h"

#include "Exception.h"
#include "uT_TipoComumException.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsDtSrc.h"
#include "TField.h"

void TCad_CadastroInfoSimplificado::CreateBefore()
{
    TBaseSistema::CreateBefore();
    Configurar(TTipoCadastroSimplificadoInitialization::Entrada(TpLkp_RamoAtividade));
}

// Only the database and transaction survive from the old definition; whatever else it held goes
// back to defaults, so nothing of the previous kind lingers.
void TCad_CadastroInfoSimplificado::Configurar(const TSimplificadoTipoLkp &pEntrada)
{
    TAbsDefTabela lNova;
    lNova.DataBase = DefTabela().DataBase;
    lNova.Transaction = DefTabela().Transaction;
    lNova.TableName = pEntrada.TableName;
    lNova.Generator = pEntrada.Generator;
    lNova.GeneratorField = pEntrada.GeneratorField;
    lNova.SQL_Select = pEntrada.SQL_Select;
    DefTabela() = lNova;
    SetPrimaryKeys({QStringLiteral("ID")});
}

void TCad_CadastroInfoSimplificado::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->BeforePost = [this](TDataSet *d) {
        // A post made while deleting skips both the numbering and the description check.
        if (DtSet()->RegStatus() == RegSt_Deleting)
            return;
        if (FTipoLookup == TpLkp_CentroCusto && FOnGetTipoCampo && d->FieldByName(QStringLiteral("CODIGO"))->AsInteger() == 0) {
            // The next code of the account: its items' highest plus one, read now
            // (a cached maximum would hand out a code another station just took).
            const Variant lConta = d->FieldByName(FOnGetTipoCampo())->AsVariant();
            const Variant lMaximo = DefTabela().DataBase->GetLookup(
                lConta, FOnGetTipoCampo(), DefTabela().TableName, QStringLiteral("MAX(CODIGO)"), QString(),
                Transaction(), false);
            // MAX over no rows is null, so the first item of an account gets 1; with 7 as the
            // highest, the next gets 8.
            d->FieldByName(QStringLiteral("CODIGO"))->SetAsInteger(lMaximo.IsNull() ? 1 : lMaximo.AsInteger() + 1);
        }
        ExigirCampo(d->FieldByName(FCampoTexto), QStringLiteral("Por favor digite uma descrição!"));
    };
}

void TCad_CadastroInfoSimplificado::SetTipoLookup(TCadSimpTipoLkp pTipo)
{
    const TSimplificadoTipoLkp &e = TTipoCadastroSimplificadoInitialization::Entrada(pTipo);
    FTipoLookup = pTipo;
    FCampoTexto = e.NomeCampo;
    FOnGetTipoCampo = e.GetFieldName;
    FOnGetTipoValor = e.GetFieldValor;
    // The order matters: close the old data set, change the definition, drop both objects, then
    // build anew from it. CreateAfter must run again because BeforePost belongs to the data set
    // just replaced.
    if (DtSet())
        DtSet()->Close();
    Configurar(e);
    FDtSet.reset();
    FDtSrc.reset();
    CreateDtSet();
    CreateAfter();
}

qint32 TCad_CadastroInfoSimplificado::Validar()
{
    TField *f = DtSet() ? DtSet()->FindField(FCampoTexto) : nullptr;
    if (!f)
        throw Exception(QStringLiteral("Campo não encontrado: ") + FCampoTexto);
    if (!f->DataSet())
        throw Exception(QStringLiteral("Campo sem DataSet"));
    if (!f->DataSet()->Active())
        throw Exception(QStringLiteral("DataSet não está ativo"));
    const QString lValor = f->AsString().trimmed();
    QString lCondicao;
    // Narrows the search to the current parent: a FValorTipo of 12 adds the kind's column followed
    // by " = 12". With 0 the whole table is searched.
    if (FOnGetTipoCampo && FValorTipo != 0)
        lCondicao = FOnGetTipoCampo() + QStringLiteral(" = ") + QString::number(FValorTipo);
    if (DefTabela().PrimaryKeys.isEmpty())
        throw Exception(QStringLiteral("Tabela sem PrimaryKey"));
    // Not cached: a description added a moment ago must be found, not a copy added.
    const Variant lId = DefTabela().DataBase->GetLookup(Variant(lValor), QStringLiteral("Trim(") + FCampoTexto + QLatin1Char(')'),
                                                        DefTabela().TableName, DefTabela().PrimaryKeys.first(), lCondicao,
                                                        Transaction(), false);
    return lId.IsNull() || lId.IsEmpty() ? 0 : lId.AsInteger();
}

void TCad_CadastroInfoSimplificado::CamposExtras()
{
    if (FTipoLookup == TpLkp_PedidoSituacao)
        Campo(QStringLiteral("STATUS_PEDIDO"))->SetAsInteger(5);
}

qint32 TCad_CadastroInfoSimplificado::IDGerado()
{
    return Campo(DefTabela().PrimaryKeys.first())->AsInteger();
}

QString TCad_CadastroInfoSimplificado::CCusto()
{
    if (FTipoLookup != TpLkp_CentroCusto)
        return QString();
    // Two digits is a minimum width: code 3 gives "03", while 123 stays "123".
    return Campo(QStringLiteral("FK_CAD_CONTAS"))->AsString() + QLatin1Char('.')
           + QStringLiteral("%1").arg(Campo(QStringLiteral("CODIGO"))->AsInteger(), 2, 10, QLatin1Char('0'));
}
