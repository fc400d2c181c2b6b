/*
 * Edits and searches the price tables. The entity joins each table to its currency, shows status
 * and site use as text, and before an operator's post checks that the site use agrees with the
 * currency and with the product lists tied to the table. The search builds its condition from the
 * filter fields that are set, and LimpaFiltro returns those fields to their unset values.
 */
#include "tributacao/TCad_TabelaPreco.h"

#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TPZ_DataBase.h"
#include "uT_TipoComumException.h"
#include "enums/TNumericoFiltro.h"
#include "enums/TStringFiltro.h"
#include "ListasComuns.h"

namespace {

// The position is the stored STATUS, so the order of the shared list has to agree with the case in
// TCns_TabelaPreco::RetornaSQL, where 0 is "Ativo" and 1 is "Inativo".
const QStringList &TextosStatus()
{
    return TextosAtivoInativo();
}

}  // namespace

void TCad_TabelaPreco::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefTabela().TableName = QStringLiteral("TABELA_PRECO");
    DefTabela().Generator = QStringLiteral("GEN_TABELA_PRECO");
    DefTabela().GeneratorField = QStringLiteral("ID");
    SetPrimaryKeys({QStringLiteral("ID")});
    DefTabela().SQL_Select = QStringLiteral("select TP.*, M.DESCRICAO LKP_MOEDA, M.TIPO_MOEDA LKP_MOEDA_TIPO "
                                            "from TABELA_PRECO TP left join MOEDA M on (M.ID = TP.FK_MOEDA) "
                                            "where TP.ID = :ID");
    // The three lookups work in both directions: the first two go from FK_MOEDA to the currency's
    // description and type, and the last goes from the description back to the ID, which fills
    // FK_MOEDA.
    AddLookup(QStringLiteral("MOEDA"), QStringLiteral("ID"), QStringLiteral("DESCRICAO"), QStringLiteral("FK_MOEDA"),
              QStringLiteral("LKP_MOEDA"), ftString, 80, QString(), true);
    AddLookup(QStringLiteral("MOEDA"), QStringLiteral("ID"), QStringLiteral("TIPO_MOEDA"), QStringLiteral("FK_MOEDA"),
              QStringLiteral("LKP_MOEDA_TIPO"), ftInteger, 0, QString(), true);
    AddLookup(QStringLiteral("MOEDA"), QStringLiteral("DESCRICAO"), QStringLiteral("ID"), QStringLiteral("LKP_MOEDA"),
              QStringLiteral("FK_MOEDA"), ftInteger, 0, QString(), true);
}

void TCad_TabelaPreco::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    // One pair of handlers serves both fields; they tell SITE_UTILIZA from STATUS by the field's
    // name.
    for (const char *lCampo : {"STATUS", "SITE_UTILIZA"}) {
        TField *f = DtSet()->FieldByName(QLatin1String(lCampo));
        f->OnGetText = [this](TField *s, QString &t, bool d) { FieldGetText(s, t, d); };
        f->OnSetText = [this](TField *s, const QString &t) { FieldSetText(s, t); };
    }
}

void TCad_TabelaPreco::DataSetNewRecord(TDataSet *pDataSet)
{
    // A new table starts outside the site, so its currency isn't restricted until the operator
    // chooses "Sim".
    pDataSet->FieldByName(QStringLiteral("SITE_UTILIZA"))->SetAsString(QStringLiteral("N"));
}

void TCad_TabelaPreco::DataSetBeforePost(TDataSet *pDataSet)
{
    // The rules below hold for the operator's posts; other posts and deletions skip them.
    if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    TField *lDescricao = pDataSet->FieldByName(QStringLiteral("DESCRICAO"));
    ExigirCampo(!(lDescricao->IsNull() || lDescricao->AsString().isEmpty()), lDescricao,
                QStringLiteral("Por favor, preencha a Descrição!"));
    const QString lSite = pDataSet->FieldByName(QStringLiteral("SITE_UTILIZA"))->AsString();
    TField *lTipoMoeda = pDataSet->FieldByName(QStringLiteral("LKP_MOEDA_TIPO"));
    // Type 0 is the one the message calls "REAL". A null type passes, so a table without a
    // currency can be used on the site.
    if (!lTipoMoeda->IsNull() && lTipoMoeda->AsInteger() != 0 && lSite == QLatin1String("S"))
        throw TExceptionValidacao(QStringLiteral("Apenas moedas do tipo \"REAL\" podem ser utilizadas no site!"));
    // This is the opposite case: a table can't leave the site while a list there depends on it.
    // The lookup asks for the ID of a PRODUTO_LISTA row that points to this table and meets the
    // condition, within the entity's own transaction. A null or empty answer means no such list,
    // and the post goes on.
    if (lSite == QLatin1String("N")) {
        const Variant lLista = DefTabela().DataBase->GetLookup(
            pDataSet->FieldByName(QStringLiteral("ID"))->AsVariant(), QStringLiteral("FK_TABELA_PRECO"),
            QStringLiteral("PRODUTO_LISTA"), QStringLiteral("ID"),
            QStringLiteral("SITE_UTILIZA = 'S' and STATUS = 0 and TIPO = 6"), Transaction(), false);
        if (!lLista.IsNull() && !lLista.IsEmpty())
            throw TExceptionValidacao(QStringLiteral("O campo 'site utiliza' precisa estar marcado como 'sim', pois "
                                                     "essa tabela de preço está vinculada a uma lista utilizada no "
                                                     "e-commerce!"));
    }
}

void TCad_TabelaPreco::FieldGetText(TField *Sender, QString &Text, bool)
{
    // The text is cleared first, so a null, or a status other than 0 and 1, shows as empty. An
    // unexpected SITE_UTILIZA value is shown as stored.
    Text.clear();
    if (Sender->IsNull())
        return;
    if (Sender->FieldName() == QLatin1String("SITE_UTILIZA")) {
        const QString v = Sender->AsString();
        Text = v == QLatin1String("S") ? QStringLiteral("Sim") : v == QLatin1String("N") ? QStringLiteral("Não") : v;
    } else {
        const int i = Sender->AsInteger();
        if (i == 0 || i == 1)
            Text = TextosStatus().at(i);
    }
}

void TCad_TabelaPreco::FieldSetText(TField *Sender, const QString &Text)
{
    // An empty text stores null for either field. It is handled before the texts are compared, so
    // clearing a status isn't taken for a search in the list.
    if (Text.isEmpty()) {
        Sender->Clear();
        return;
    }
    if (Sender->FieldName() == QLatin1String("SITE_UTILIZA")) {
        // Only the two known texts change the field; with another text it keeps its value.
        if (Text == QLatin1String("Sim"))
            Sender->SetAsString(QStringLiteral("S"));
        else if (Text == QStringLiteral("Não"))
            Sender->SetAsString(QStringLiteral("N"));
    } else {
        Sender->SetAsInteger(int(TextosStatus().indexOf(Text)));
    }
}

QString TCns_TabelaPreco::RetornaSQL()
{
    // The filter is built once and tested, because a "where" with nothing after it would be
    // invalid SQL. With FPDVConfig set, ordering by STATUS puts 0, the active tables, before 1.
    const QString lFiltro = RetornaFiltro();
    return QStringLiteral("select T.*, case T.STATUS when 0 then 'Ativo' when 1 then 'Inativo' end STATUS_TEXTO "
                          "from TABELA_PRECO T") +
           (lFiltro.isEmpty() ? QString() : QStringLiteral("\nwhere ") + lFiltro) +
           (FPDVConfig ? QStringLiteral("\norder by T.STATUS, T.ID") : QStringLiteral("\norder by T.ID"));
}

QString TCns_TabelaPreco::RetornaFiltro()
{
    // Each field that is set adds its condition to the same text, and with none set the result is
    // empty. FStatus uses -1 for unset because 0 is a real status.
    QString lFiltro;
    if (FID != 0)
        TPZ_DataBase::FiltraNro(lFiltro, QStringLiteral("T.ID"), double(FID), Igual);
    if (!FDescricao.isEmpty())
        TPZ_DataBase::FiltraStr(lFiltro, QStringLiteral("T.DESCRICAO"), FDescricao, Contem);
    if (FStatus != -1)
        TPZ_DataBase::FiltraNro(lFiltro, QStringLiteral("T.STATUS"), double(FStatus), Igual);
    // One typed text is tried on two columns, and the column and comparison lists pair by
    // position: T.ID with IgualA, T.DESCRICAO with Contem.
    if (!FFiltroPadrao.isEmpty())
        TPZ_DataBase::FiltroGenerico(lFiltro, FFiltroPadrao, {QStringLiteral("T.ID"), QStringLiteral("T.DESCRICAO")},
                                     {IgualA, Contem});
    return lFiltro;
}

void TCns_TabelaPreco::LimpaFiltro()
{
    // FPDVConfig isn't touched, so the chosen order outlasts the clearing of the filter.
    FID = 0;
    FDescricao.clear();
    FStatus = -1;
    FFiltroPadrao.clear();
}
