/*
 * Edits the services of the national list, storing STATUS as a number while showing and accepting
 * its text. CreateAfter ties the field and dataset events to the methods below, once the base
 * class has done its part. A post without a description is stopped by an exception.
 */
#include "tributacao/TCad_RTCListaServicoNacional.h"

#include "TAbsDtSet.h"
#include "uT_TipoComumException.h"
#include "ListasComuns.h"

namespace {

const QStringList &TextosStatus()
{
    return TextosAtivoInativo();
}

}  // namespace

void TCad_RTCListaServicoNacional::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefTabela().TableName = QStringLiteral("RTC_LISTA_SERVICO_NACIONAL");
    DefTabela().Generator = QStringLiteral("GEN_RTC_LISTA_SERVICO_NACIONAL");
    DefTabela().GeneratorField = QStringLiteral("ID");
    SetPrimaryKeys({QStringLiteral("ID")});
    DefTabela().SQL_Select = QStringLiteral("select * from RTC_LISTA_SERVICO_NACIONAL where ID = :ID");
}

void TCad_RTCListaServicoNacional::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TField *lStatus = DtSet()->FieldByName(QStringLiteral("STATUS"));
    lStatus->OnGetText = [this](TField *s, QString &t, bool d) { FieldGetText(s, t, d); };
    lStatus->OnSetText = [this](TField *s, const QString &t) { FieldSetText(s, t); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
}

void TCad_RTCListaServicoNacional::FieldGetText(TField *Sender, QString &Text, bool)
{
    // The number is the position in the list of texts: 0 shows the first and 1 the second. Null or
    // any other value shows nothing.
    const int i = Sender->IsNull() ? -1 : Sender->AsInteger();
    Text = (i == 0 || i == 1) ? TextosStatus().at(i) : QString();
}

void TCad_RTCListaServicoNacional::FieldSetText(TField *Sender, const QString &Text)
{
    // Empty text on a null field writes nothing, so the field stays null.
    if (Text.isEmpty() && Sender->IsNull())
        return;
    Sender->SetAsInteger(int(TextosStatus().indexOf(Text)));
}

void TCad_RTCListaServicoNacional::DataSetBeforePost(TDataSet *pDataSet)
{
    // Only edits made while browsing are checked, and deletions are exempt.
    if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    TField *f = pDataSet->FieldByName(QStringLiteral("DESCRICAO"));
    // A description made only of spaces counts as empty.
    if (f->IsNull() || f->AsString().trimmed().isEmpty())
        throw TExceptionValidacao(QStringLiteral("Por favor, preencha a Descrição."));
}
