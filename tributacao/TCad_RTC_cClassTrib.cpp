/*
 * Edits and lists the classification codes of RTC_CLASSTRIB, and turns the stored rate kind into
 * text and back. The entity loads the whole table, and its one-row variant changes only the
 * select. The position of a text in TiposAliquota is the stored code, and both the entity and the
 * search read it through TextoDoTipo. Before an operator's post, the required fields and the exact
 * code lengths are checked in turn.
 */
#include "tributacao/TCad_RTC_cClassTrib.h"

#include "TAbsDtSet.h"
#include "TAbsMemDataSet.h"
#include "uT_TipoComumException.h"

namespace {

// The description and the legal wording are long texts: the lists show their start.
const char *const kColunasResumo =
    "cast(substring(R.CCLASSTRIB_DESCRICAO from 1 for 100) as varchar(100)) as LKP_DESC_ClassTrib,\n"
    "       cast(substring(R.CCLASSTRIB_BASEJURIDICA from 1 for 100) as varchar(100)) as LKP_DESC_Redacao";

// A null becomes -1, so it takes the same path as a code outside the list and gives an empty text.
// For example, 3 gives "Fixa" and 5 gives nothing.
void TextoDoTipo(TField *Sender, QString &Text)
{
    const int i = Sender->IsNull() ? -1 : Sender->AsInteger();
    const QStringList &l = TCad_RTC_cClassTrib::TiposAliquota();
    Text = (i >= 0 && i < l.size()) ? l.at(i) : QString();
}

// Blanks alone count as missing, since the text is trimmed before the test. ExigirCampo also gets
// the field, not just the message.
void Obrigatorio(TDataSet *pDataSet, const char *pCampo, const QString &pMensagem)
{
    TField *f = pDataSet->FieldByName(QLatin1String(pCampo));
    TBaseSistema::ExigirCampo(!(f->IsNull() || f->AsString().trimmed().isEmpty()), f, pMensagem);
}

// The length must match exactly once outer blanks are trimmed: with a size of 3, "01" fails and
// "010" passes.
void Tamanho(TDataSet *pDataSet, const char *pCampo, int pTamanho, const QString &pMensagem)
{
    TField *f = pDataSet->FieldByName(QLatin1String(pCampo));
    TBaseSistema::ExigirCampo(f->AsString().trimmed().size() == pTamanho, f, pMensagem);
}

}  // namespace

const QStringList &TCad_RTC_cClassTrib::TiposAliquota()
{
    // The order is part of the stored data: moving a text or inserting one before the end would
    // change what existing rows show.
    static const QStringList kTextos = {QStringLiteral("Padrão"), QStringLiteral("Uniforme Setorial"),
                                        QStringLiteral("Uniforme Nacional (Referência)"), QStringLiteral("Fixa"),
                                        QStringLiteral("Sem Alíquota")};
    return kTextos;
}

QString TCad_RTC_cClassTrib::Select(const QString &pCondicao)
{
    // The condition is appended as it is, so the caller must begin it with a line break or a
    // space.
    return QStringLiteral("select R.*,\n       ") + QLatin1String(kColunasResumo) +
           QStringLiteral("\nfrom RTC_CLASSTRIB R") + pCondicao;
}

void TCad_RTC_cClassTrib::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefTabela().TableName = QStringLiteral("RTC_CLASSTRIB");
    DefTabela().Generator = QStringLiteral("GEN_RTC_CLASSTRIB");
    DefTabela().GeneratorField = QStringLiteral("ID");
    SetPrimaryKeys({QStringLiteral("ID")});
    // There is no key condition here, so the entity holds every row; TCad_RTC_cClassTribUnitario
    // replaces this text.
    DefTabela().SQL_Select = Select(QStringLiteral("\norder by R.CST, R.CCLASSTRIB"));
    // The table looks itself up by the row's own ID to get the shortened texts. The cut at 100 and
    // the field names match kColunasResumo, so a change of length has to be made in both places.
    AddLookup(QStringLiteral("RTC_CLASSTRIB"), QStringLiteral("ID"),
              QStringLiteral("cast(substring(CCLASSTRIB_DESCRICAO from 1 for 100) as varchar(100))"),
              QStringLiteral("ID"), QStringLiteral("LKP_DESC_ClassTrib"), ftString, 100);
    AddLookup(QStringLiteral("RTC_CLASSTRIB"), QStringLiteral("ID"),
              QStringLiteral("cast(substring(CCLASSTRIB_BASEJURIDICA from 1 for 100) as varchar(100))"),
              QStringLiteral("ID"), QStringLiteral("LKP_DESC_Redacao"), ftString, 100);
}

void TCad_RTC_cClassTrib::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TField *lTipo = DtSet()->FieldByName(QStringLiteral("TIPO_ALIQUOTA"));
    // The handlers call virtual methods, so a derived class can change the texts without hooking
    // the field again.
    lTipo->OnGetText = [this](TField *s, QString &t, bool d) { FieldGetText(s, t, d); };
    lTipo->OnSetText = [this](TField *s, const QString &t) { FieldSetText(s, t); };
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
}

void TCad_RTC_cClassTrib::FieldGetText(TField *Sender, QString &Text, bool)
{
    TextoDoTipo(Sender, Text);
}

// Reverses FieldGetText: "Fixa" stores 3. An empty text stores null and not 0, because 0 is a real
// kind, "Padrão".
void TCad_RTC_cClassTrib::FieldSetText(TField *Sender, const QString &Text)
{
    if (Text.isEmpty())
        Sender->Clear();
    else
        Sender->SetAsInteger(int(TiposAliquota().indexOf(Text)));
}

void TCad_RTC_cClassTrib::DataSetNewRecord(TDataSet *) {}

void TCad_RTC_cClassTrib::DataSetBeforePost(TDataSet *pDataSet)
{
    if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    // For CST and CCLASSTRIB the presence test comes before the length test, so an empty code is
    // reported as missing first and not as too short.
    Obrigatorio(pDataSet, "CST", QStringLiteral("Por Favor Preencha o CST!"));
    Tamanho(pDataSet, "CST", 3, QStringLiteral("Por Favor Preencha o CST com 3 caracteres!"));
    Obrigatorio(pDataSet, "CST_DESCRICAO", QStringLiteral("Por Favor Preencha a Descrição do CST!"));
    Obrigatorio(pDataSet, "CCLASSTRIB_DESCRICAO", QStringLiteral("Por Favor Preencha a Descrição do cClassTrib!"));
    Obrigatorio(pDataSet, "CCLASSTRIB", QStringLiteral("Por Favor Preencha o cClassTrib!"));
    Tamanho(pDataSet, "CCLASSTRIB", 6, QStringLiteral("Por Favor Preencha o cClassTrib com 6 caracteres!"));
    Obrigatorio(pDataSet, "DATA_INI", QStringLiteral("Por Favor Preencha a Data de Início!"));
}

void TCad_RTC_cClassTribUnitario::CreateBefore()
{
    // The parent must run first, because it sets the select of the full list, which the next line
    // replaces.
    TCad_RTC_cClassTrib::CreateBefore();
    DefTabela().SQL_Select = Select(QStringLiteral("\nwhere R.ID = :ID"));
}

QString TCns_RTC_cClassTrib::RetornaSQL()
{
    // Repeats the text of TCad_RTC_cClassTrib::Select, which is protected there and out of this
    // class's reach; a change to the columns belongs in both.
    return QStringLiteral("select R.*,\n       ") + QLatin1String(kColunasResumo) +
           QStringLiteral("\nfrom RTC_CLASSTRIB R\norder by R.CST, R.CCLASSTRIB");
}

void TCns_RTC_cClassTrib::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    // The field is looked for with FindField and hooked only if present. The handler captures
    // nothing, so it doesn't depend on this object.
    if (TField *f = DtSet()->FindField(QStringLiteral("TIPO_ALIQUOTA")))
        f->OnGetText = [](TField *s, QString &t, bool) { TextoDoTipo(s, t); };
}
