/*
 * Edits the tables of ST base reductions and their per-state rows. The header class only defines
 * its table, and its name check comes from TCad_TabelaUFCabecalho through CampoNome. The detail
 * class links its rows to the header, narrows the state codes that InsereEstados goes through,
 * shows two flags as text and checks the reduction and the state before an operator's post.
 */
#include "tributacao/TCad_ReducaoICMSST.h"

#include "TAbsDtSet.h"
#include "uT_TipoComumException.h"

namespace {

// The position is the stored value, 0 for "Não" and 1 for "Sim"; FieldGetText and FieldSetText
// both rely on it.
const QStringList &TextosFlag()
{
    static const QStringList kTextos = {QStringLiteral("Não"), QStringLiteral("Sim")};
    return kTextos;
}

}  // namespace

void TCad_ReducaoICMSST::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefTabela().TableName = QStringLiteral("ICMS_RED_ST");
    DefTabela().Generator = QStringLiteral("GEN_ICMS_RED_ST");
    DefTabela().GeneratorField = QStringLiteral("ID");
    SetPrimaryKeys({QStringLiteral("ID")});
    DefTabela().SQL_Select = QStringLiteral("select * from ICMS_RED_ST where ID = :ID");
}

void TCad_ReducaoICMSSTUF::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefTabela().TableName = QStringLiteral("ICMS_RED_ST_UF");
    DefTabela().Generator = QStringLiteral("GEN_ICMS_RED_ST_UF");
    DefTabela().GeneratorField = QStringLiteral("ID");
    // The header's key is part of the row's key, and the master and detail fields below tie the
    // same column to the header's ID.
    SetPrimaryKeys({QStringLiteral("FK_ICMS_RED_ST"), QStringLiteral("ID")});
    DefTabela().FieldKeyMaster = QStringLiteral("ID");
    DefTabela().FieldKeyDetail = QStringLiteral("FK_ICMS_RED_ST");
    // The key binds by position, whatever the parameter is called.
    DefTabela().SQL_Select = QStringLiteral("select IRSU.*, IRS.NOME LKP_ICMS from ICMS_RED_ST_UF IRSU "
                                            "left join ICMS_RED_ST IRS on (IRS.ID = IRSU.FK_ICMS_RED_ST) "
                                            "where IRSU.FK_ICMS_RED_ST = :FK_ICMS order by IRSU.ID");
    AddLookup(QStringLiteral("ICMS_RED_ST"), QStringLiteral("ID"), QStringLiteral("NOME"),
              QStringLiteral("FK_ICMS_RED_ST"), QStringLiteral("LKP_ICMS_REDUCAO_ST"), ftString, 30);
}

void TCad_ReducaoICMSSTUF::CreateAfter()
{
    TBaseSistema::CreateAfter();
    // Both flags share one pair of handlers, which work on whichever field is passed in as Sender.
    for (const char *lFlag : {"SN", "CARGA_TRIB"}) {
        TField *f = DtSet()->FieldByName(QLatin1String(lFlag));
        f->OnGetText = [this](TField *s, QString &t, bool d) { FieldGetText(s, t, d); };
        f->OnSetText = [this](TField *s, const QString &t) { FieldSetText(s, t); };
    }
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    DtSet()->BeforePost = [this](TDataSet *d) {
        // Only the operator's posts are checked and corrected; the others leave the row as it is.
        if (!PostDoOperador())
            return;
        TField *lReducao = d->FieldByName(QStringLiteral("REDUCAO"));
        // An empty reduction is stored as 0, and this is settled first so that the sign test below
        // has a number to compare.
        if (lReducao->IsNull())
            lReducao->SetAsFloat(0);
        if (d->FieldByName(QStringLiteral("UF"))->IsNull())
            throw TExceptionValidacao(QStringLiteral("Selecione a UF!"));
        // A value such as -5 is put back to 0 before the exception stops the post, so the row
        // still being edited is left with a valid reduction.
        if (lReducao->AsFloat() < 0) {
            lReducao->SetAsFloat(0);
            throw TExceptionValidacao(QStringLiteral("Não é permitido números negativos em Alíquotas!"));
        }
    };
}

QStringList TCad_ReducaoICMSSTUF::Codigos() const
{
    QStringList lCodigos = TCad_TabelaUF::Codigos();
    // "NC" stays in the list; without "EX", InsereEstados adds no row for abroad.
    lCodigos.removeAll(QStringLiteral("EX"));
    return lCodigos;
}

void TCad_ReducaoICMSSTUF::FieldGetText(TField *Sender, QString &Text, bool)
{
    // Null becomes -1 and shows nothing, as does a value other than 0 and 1, which also keeps the
    // index within the list.
    const int i = Sender->IsNull() ? -1 : Sender->AsInteger();
    Text = (i == 0 || i == 1) ? TextosFlag().at(i) : QString();
}

void TCad_ReducaoICMSSTUF::FieldSetText(TField *Sender, const QString &Text)
{
    // Only the two texts: the stored value stays 0 or 1.
    const int i = TextosFlag().indexOf(Text);
    // An empty or unknown text leaves the field with the value it had; it doesn't clear it.
    if (i >= 0)
        Sender->SetAsInteger(i);
}
