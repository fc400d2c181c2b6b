/*
 * Holds a temporary table that pairs each supplier CFOP with the registered CFOP the operator
 * picks for it. Preencher loads the supplier codes and then locks the list; from there
 * FieldOnChange keeps the descriptions in step with the codes and DataSetBeforePost checks each
 * edited row. ConferirDestinos should pass before Destino is relied on, because Destino gives an
 * empty text for a row still open.
 */
#include "importacaoxml/TOtr_NfeTerceiros_SetCfopFaltando.h"

#include "Auxiliares.h"
#include "TAbsDtSrc.h"
#include "TBaseDadosPadrao.h"
#include "TDtSetTemp.h"
#include "TField.h"
#include "notafiscal/LeituraNota.h"
#include "rtl/Exception.h"
#include "uT_TipoComumException.h"

TOtr_NfeTerceiros_SetCfopFaltando::TOtr_NfeTerceiros_SetCfopFaltando(TBaseOwner AOwner, TAbsDataBase *pBase)
    : TBase(AOwner, pBase)
{
    FDtSet = new TDtSetTemp(this);
    FDtSrc = new TAbsDtSrc(this, FDtSet);
    auto &f = FDtSet->FieldDefs();
    f.Add(S("ORIGEM"), ftString, 4, false);
    f.Add(S("ORIGEM_DESC"), ftString, 250, false);
    f.Add(S("DESTINO"), ftString, 4, false);
    f.Add(S("DESTINO_DESC"), ftString, 250, false);
    FDtSet->CreateDataSet();
    // Only the two code columns get the handler. FieldOnChange writes to the description columns,
    // so it does not set itself off again.
    for (const char *c : {"ORIGEM", "DESTINO"})
        FDtSet->FieldByName(S(c))->OnChange = [this](TField *s) { FieldOnChange(s); };
}

TOtr_NfeTerceiros_SetCfopFaltando::~TOtr_NfeTerceiros_SetCfopFaltando() = default;

qint32 TOtr_NfeTerceiros_SetCfopFaltando::CfopID(const QString &pCfop)
{
    if (pCfop.trimmed().isEmpty())
        return 0;
    return Inteiro(LeituraNota::Valor(TBaseDadosPadrao::BD(), nullptr,
                                      S("select first 1 ID from CFOP where CFOP = :P1"), {Variant(pCfop.trimmed())}));
}

void TOtr_NfeTerceiros_SetCfopFaltando::FieldOnChange(TField *Sender)
{
    // In any other Status the descriptions are left as they are.
    if (FDtSet->Status() != DtSetSt_Browsing)
        return;
    const bool lOrigem = Sender->FieldName() == QLatin1String("ORIGEM");
    // An emptied code is not looked up and gets the same "Não Encontrado!" as an unknown one.
    const Variant v = Sender->AsString().isEmpty()
                          ? Variant::Null()
                          : LeituraNota::Valor(TBaseDadosPadrao::BD(), nullptr,
                                               S("select first 1 NATUREZA_OPERACAO from CFOP where CFOP = :P1"),
                                               {Variant(Sender->AsString())});
    FDtSet->FieldByName(lOrigem ? S("ORIGEM_DESC") : S("DESTINO_DESC"))
        ->SetAsString(v.IsNull() ? S("Não Encontrado!") : v.AsString());
}

void TOtr_NfeTerceiros_SetCfopFaltando::DataSetBeforeInsert(TDataSet *)
{
    // By the Delphi convention an EAbort cancels the operation without showing the user a message.
    throw EAbort(QString());
}

void TOtr_NfeTerceiros_SetCfopFaltando::DataSetBeforePost(TDataSet *)
{
    // The checks run from the cheapest on, each with its own message: no code, a code that is not
    // four characters long such as 110, and last a code absent from the CFOP table, which costs a
    // query.
    const QString d = FDtSet->FieldByName(S("DESTINO"))->AsString();
    if (d.isEmpty())
        throw TExceptionValidacao(S("Preencha o CFOP!"));
    if (d.size() != 4)
        throw TExceptionValidacao(S("CFOP Inválido!"));
    if (CfopID(d) == 0)
        throw TExceptionValidacao(S("CFOP não encontrado!"));
}

void TOtr_NfeTerceiros_SetCfopFaltando::BlockNewRecords()
{
    // These hooks must come after the filling: the first would abort Preencher's Append, and the
    // second would refuse its Post, as DESTINO is still empty there. For the same reason a locked
    // list cannot be filled a second time.
    FDtSet->BeforeInsert = [this](TDataSet *d) { DataSetBeforeInsert(d); };
    FDtSet->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
}

void TOtr_NfeTerceiros_SetCfopFaltando::Preencher(const QStringList &pLista)
{
    for (const QString &c : pLista) {
        FDtSet->Append();
        FDtSet->FieldByName(S("ORIGEM"))->SetAsString(c);
        FDtSet->Post();
    }
    FDtSet->First();
    BlockNewRecords();
}

QString TOtr_NfeTerceiros_SetCfopFaltando::Destino(const QString &pOrigem) const
{
    // A supplier code that is not in the list and one without a destination both come back as an
    // empty text.
    const Variant v = FDtSet->Lookup(S("ORIGEM"), Variant(pOrigem), S("DESTINO"));
    return v.IsNull() ? QString() : v.AsString();
}

void TOtr_NfeTerceiros_SetCfopFaltando::ConferirDestinos()
{
    // An edit still open is posted first, so it goes through DataSetBeforePost. If that throws,
    // the controls have not been disabled yet and the operator stays on the row.
    if (FDtSet->State() == dsEdit || FDtSet->State() == dsInsert)
        FDtSet->Post();
    FDtSet->DisableControls();
    // Starts as the operator's own row and is replaced by the first row without a destination. The
    // GotoBookmark after the loop therefore either returns to where the operator was or stops at
    // the row to fill in.
    TBookmark lAqui = FDtSet->GetBookmark();
    bool lFalta = false;
    for (FDtSet->First(); !FDtSet->Eof(); FDtSet->Next())
        if (FDtSet->FieldByName(S("DESTINO"))->AsString().isEmpty()) {
            lFalta = true;
            lAqui = FDtSet->GetBookmark();
            break;
        }
    FDtSet->GotoBookmark(lAqui);
    FDtSet->EnableControls();
    // Thrown only after EnableControls, so that the grid is live again and shows the row in
    // question.
    if (lFalta)
        throw TExceptionValidacao(S("Preencha os CFOPs de destino!"));
}

Variant TOtr_NfeTerceiros_SetCfopFaltando::CodigoCfop(qint32 pId)
{
    if (pId == 0)
        return Variant::Null();
    return LeituraNota::Valor(TBaseDadosPadrao::BD(), nullptr, S("select CFOP from CFOP where ID = :P1"),
                              {Variant(pId)});
}
