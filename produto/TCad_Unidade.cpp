/*
 * Maintains a unit of measure and the list of other abbreviations that count as similar to it. The
 * dataset events fill in defaults, split a picked fiscal unit into its two fields, and check the
 * row before it is saved. GravaEnumerado and LoadEnumerado turn the grid's rows into the delimited
 * text of UNIDADE_SEMELHANTE and back, and Semelhante searches that text directly.
 */
#include "produto/TCad_Unidade.h"

#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TPZ_DataBase.h"
#include "uT_TipoComumException.h"

namespace {

const QString kSigla = QStringLiteral("SIGLA");
const QString kDescricao = QStringLiteral("DESCRICAO");
const QString kSemelhante = QStringLiteral("UNIDADE_SEMELHANTE");

}  // namespace

void TCad_Unidade::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefTabela().TableName = QStringLiteral("PRODUTO_UNIDADE");
    DefTabela().Generator = QStringLiteral("GEN_PRODUTO_UNIDADE_ID");
    DefTabela().GeneratorField = QStringLiteral("ID");
    SetPrimaryKeys({QStringLiteral("ID")});
    DefTabela().SQL_Select = QStringLiteral("select * from PRODUTO_UNIDADE where ID = :ID");
}

void TCad_Unidade::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [](TDataSet *d) {
        d->FieldByName(QStringLiteral("ID"))->SetAsInteger(0);
        d->FieldByName(QStringLiteral("UTILIZA_BALANCA"))->SetAsString(QStringLiteral("N"));
        d->FieldByName(QStringLiteral("UTILIZA_CASADECIMAL"))->SetAsString(QStringLiteral("N"));
    };
    // A text of 7 characters or more is an entry of the fiscal-unit list,
    // "SIGLA  - DESCRICAO": the abbreviation in 1 to 6, the description from 10 on.
    DtSet()->FieldByName(kSigla)->OnSetText = [](TField *Sender, const QString &Text) {
        if (Text.isEmpty())
            return;
        // Six characters or fewer are an abbreviation typed by hand, so the description is left
        // alone.
        if (Text.size() < 7) {
            Sender->SetAsString(Text);
            return;
        }
        // "CX", five spaces, "- CAIXA" gives "CX" and "CAIXA". A text of 7 to 9 characters has
        // nothing from position 10 on, so the description becomes empty and BeforePost fills it
        // with the abbreviation.
        Sender->SetAsString(Text.left(6).trimmed());
        Sender->DataSet()->FieldByName(kDescricao)->SetAsString(Text.mid(9).trimmed());
    };
    DtSet()->BeforePost = [this](TDataSet *d) {
        if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
            return;
        TField *lSigla = d->FieldByName(kSigla);
        ExigirCampo(lSigla, QStringLiteral("Informe a Sigla."));
        if (d->FieldByName(kDescricao)->AsString().isEmpty())
            d->FieldByName(kDescricao)->SetAsString(lSigla->AsString());
        // A new row has ID 0 here, so it is compared with every unit.
        const QString lOutra = QStringLiteral("ID <> %1").arg(d->FieldByName(QStringLiteral("ID"))->AsInteger());
        // A result that is not null is another unit with this abbreviation. Excluding the row's
        // own ID lets unit 5 be saved again under the name it already has.
        if (!DefTabela().DataBase->GetLookup(lSigla->AsVariant(), kSigla, DefTabela().TableName, QStringLiteral("ID"),
                                             lOutra, Transaction(), false)
                 .IsNull())
            throw TExceptionValidacao(QStringLiteral("Sigla já existente."));
    };
}

void TCad_Unidade::GravaEnumerado(const QStringList &pLinhas)
{
    // Rows "CX" and "CAIXA" become ";CX;CAIXA;".
    QString lLista;
    if (!pLinhas.isEmpty())
        lLista = QLatin1Char(';') + pLinhas.join(QLatin1Char(';')) + QLatin1Char(';');
    TField *lCampo = DtSet()->FieldByName(kSemelhante);
    // An unchanged list returns before Edit, so the record isn't put in edit state for nothing.
    if (lCampo->AsString() == lLista)
        return;
    if (DtSet()->State() != dsEdit && DtSet()->State() != dsInsert)
        DtSet()->Edit();
    lCampo->SetAsString(lLista);
}

QStringList TCad_Unidade::LimpaEnumerado()
{
    return {QString()};
}

QStringList TCad_Unidade::LoadEnumerado()
{
    // A closed or empty dataset counts as an empty list, and its field is not read.
    const QString lLista = DtSet()->Active() && !DtSet()->IsEmpty() ? DtSet()->FieldByName(kSemelhante)->AsString() : QString();
    if (lLista.trimmed().isEmpty())
        return LimpaEnumerado();
    // ";CX;CAIXA;" splits into an empty piece, "CX", "CAIXA" and another empty piece; the outer
    // two are dropped only if their ";" is there, so a list stored without them loads whole.
    QStringList lPedacos = lLista.split(QLatin1Char(';'));
    if (lLista.startsWith(QLatin1Char(';')))
        lPedacos.removeFirst();
    // The ";" that closes the last entry leaves an empty piece after it.
    if (lLista.endsWith(QLatin1Char(';')) && lPedacos.size() > 1)
        lPedacos.removeLast();
    return lPedacos;
}

bool TCad_Unidade::Semelhante(const QString &pLista, const QString &pSigla)
{
    // The separators on both sides keep "CX" from matching inside "CXA". The comparison is
    // case-sensitive.
    return pLista.contains(QLatin1Char(';') + pSigla + QLatin1Char(';'));
}

QStringList TCad_Unidade::SiglasFiscais()
{
    return TPZ_DataBase::GetTListRegsInSQL(QStringLiteral("SYS_PRODUTO_UNIDADE"), kSigla, QStringLiteral("trim(SIGLA) <> ''"),
                                           Transaction());
}
