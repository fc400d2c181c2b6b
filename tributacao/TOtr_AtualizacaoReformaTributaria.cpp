/*
 * Updates four tax tables from a web API and collects the failures as text. executar calls
 * Atualizar once per table, with the entity that writes it, the table name and a small function
 * that picks the API request. Atualizar gets the starting point from UpdateAt, fetches the JSON
 * answer and has Mesclar write its rows inside one transaction. Standard exceptions end in
 * Atualizar, which adds them to FLog, so the next table still gets its turn.
 */
#include "tributacao/TOtr_AtualizacaoReformaTributaria.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsTransaction.h"
#include "rtl/DateUtils.h"
#include "tributacao/TCad_RTCListaServicoNacional.h"
#include "tributacao/TCad_RTC_Aliquota.h"
#include "tributacao/TCad_RTC_IBSMunicipal.h"
#include "tributacao/TCad_RTC_cClassTrib.h"
#include "uTOtr_ApiUtilZelnar.h"
#include "uT_TipoComumException.h"

namespace {

// A value's text as stored: JSON numbers without a trailing ".0", booleans and texts as written.
QString TextoDoValor(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return QString();
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double d = v.toDouble();
        // A whole number such as 18.0 becomes "18", which an integer field can take as text.
        // Others keep 15 significant digits, so 17.5 gives "17.5" and 0.30000000000000004 gives
        // "0.3".
        if (d == double(qint64(d)))
            return QString::number(qint64(d));
        return QString::number(d, 'g', 15);
    }
    case QJsonValue::String:
        return v.toString();
    default:
        // QJsonDocument holds only an array or an object at its top, so the value is wrapped in an
        // array and the outer brackets are cut off again: [{"a":1}] gives {"a":1}.
        return QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
    }
}

double Numero(const QJsonValue &v, const QString &pCampo)
{
    // Accepts a JSON number or a text with a decimal point: "17.5" passes, "17,5" throws.
    // Booleans, arrays and objects read as an empty text here and throw too.
    if (v.isDouble())
        return v.toDouble();
    bool lOk = false;
    const double d = v.toString().trimmed().toDouble(&lOk);
    if (!lOk)
        throw TExceptionValidacao(QStringLiteral("Valor inválido para o campo %1: %2").arg(pCampo, TextoDoValor(v)));
    return d;
}

}  // namespace

// The entities and the API client are made once and reused by each run. Atualizar commits or rolls
// back this object's Transaction(), so the entities must write through it for a rollback to cover
// their rows.
TOtr_AtualizacaoReformaTributaria::TOtr_AtualizacaoReformaTributaria(TBaseOwner AOwner, TAbsDataBase *pBase)
    : TBase(AOwner, pBase),
      FCad_cClassTrib(TBase::Create<TCad_RTC_cClassTribUnitario>(this)),
      FCad_Aliquota(TBase::Create<TCad_RTC_Aliquota>(this)),
      FCad_IBSMunicipal(TBase::Create<TCad_RTC_IBSMunicipal>(this)),
      FCad_ListaServicoNacional(TBase::Create<TCad_RTCListaServicoNacional>(this)),
      FApiUtilZelnar(new TOtr_ApiUtilZelnar(this))
{
}

QString TOtr_AtualizacaoReformaTributaria::UpdateAt(const QString &pTabela)
{
    // The table name comes from this class, never from the answer.
    const Variant v = Transaction()->AbsDataBase()->GetLookup(Variant(1), QStringLiteral("1"), pTabela,
                                                              QStringLiteral("max(UPDATE_AT)"), QString(),
                                                              Transaction(), false);
    // The lookup matches 1 against 1, so max() runs over the whole table and is null when there
    // are no rows. The early fixed date then asks for everything changed since 2000.
    if (v.IsNull() || v.IsEmpty())
        return QStringLiteral("01.01.2000 00:00:00.000");
    return FormatDateTime(QStringLiteral("dd.mm.yyyy hh:nn:ss.zzz"), v.AsDateTime());
}

void TOtr_AtualizacaoReformaTributaria::executar()
{
    // log() therefore speaks of the latest run only.
    FLog.clear();
    // The functions capture nothing, which is what lets them convert to the plain function pointer
    // Atualizar takes.
    Atualizar(FCad_cClassTrib, QStringLiteral("RTC_CLASSTRIB"),
              [](TOtr_ApiUtilZelnar *a, const QString &u, QJsonDocument &d) {
                  return a->ConsultacClassTrib(TApUtlUsr_BaseLegal, u, d);
              },
              QStringLiteral("Ocorreu o seguinte erro ao atualizar as cClassTrib: "));
    Atualizar(FCad_Aliquota, QStringLiteral("RTC_ALIQUOTA"),
              [](TOtr_ApiUtilZelnar *a, const QString &u, QJsonDocument &d) {
                  return a->ConsultaAliquota(TApUtlUsr_BaseLegal, u, d);
              },
              QStringLiteral("Ocorreu o seguinte erro ao atualizar as Alíquotas: "));
    Atualizar(FCad_IBSMunicipal, QStringLiteral("RTC_IBS_MUNICIPAL"),
              [](TOtr_ApiUtilZelnar *a, const QString &u, QJsonDocument &d) {
                  return a->ConsultaIBSMunicipal(TApUtlUsr_BaseLegal, u, d);
              },
              QStringLiteral("Ocorreu o seguinte erro ao atualizar as IBS Municipal: "));
    Atualizar(FCad_ListaServicoNacional, QStringLiteral("RTC_LISTA_SERVICO_NACIONAL"),
              [](TOtr_ApiUtilZelnar *a, const QString &u, QJsonDocument &d) {
                  return a->ConsultaListaServicoNacional(TApUtlUsr_BaseLegal, u, d);
              },
              QStringLiteral("Ocorreu o seguinte erro ao atualizar a Lista Nacional de Serviços: "));
}

void TOtr_AtualizacaoReformaTributaria::Atualizar(TBaseSistema *pEntidade, const QString &pTabela,
                                                  bool (*pConsulta)(TOtr_ApiUtilZelnar *, const QString &,
                                                                    QJsonDocument &),
                                                  const QString &pPrefixo)
{
    try {
        const QString lDesde = UpdateAt(pTabela);
        QJsonDocument lDocumento;
        // The API reports failure by returning false; throwing its text sends it down the same
        // path to the log as a database error. No transaction has been started here yet, so there
        // is nothing to roll back.
        if (!pConsulta(FApiUtilZelnar, lDesde, lDocumento))
            throw TExceptionErroInterno(FApiUtilZelnar->Erro());
        // All rows of a table or none: a table half written would be asked for
        // from its newest row next time, and the rows before it would be lost.
        Transaction()->StartTransaction();
        // Commit stands inside the try, so a failed commit is rolled back as well. The rethrow
        // takes the error to the outer catch, which logs it.
        try {
            Mesclar(pEntidade, lDocumento);
            Transaction()->Commit();
        } catch (...) {
            Transaction()->Rollback();
            throw;
        }
    } catch (const std::exception &E) {
        const auto *e = dynamic_cast<const Exception *>(&E);
        const QString lMensagem = pPrefixo + QLatin1Char('\r') + (e ? e->Message() : QString::fromUtf8(E.what()));
        // The same carriage return separates a prefix from its error and one table's message from
        // the next, so two failures give at least four pieces when the log is split on it.
        FLog = FLog.trimmed().isEmpty() ? lMensagem : FLog + QLatin1Char('\r') + lMensagem;
    }
}

void TOtr_AtualizacaoReformaTributaria::Mesclar(TBaseSistema *pEntidade, const QJsonDocument &pDocumento)
{
    // An answer without "registros" counts as nothing to do: Atualizar commits with no rows
    // written and logs nothing.
    if (!pDocumento.isObject() || !pDocumento.object().contains(QStringLiteral("registros")))
        return;
    const QJsonArray lRegistros = pDocumento.object().value(QStringLiteral("registros")).toArray();
    TAbsDtSet *d = pEntidade->DtSet();
    for (const QJsonValue &lElemento : lRegistros) {
        const QJsonObject o = lElemento.toObject();
        const QJsonValue lId = o.value(QStringLiteral("id"));
        // An element that is not an object has no id either, so it is looked up as -999 and then
        // refused inside the try below.
        const int lChave = lId.isDouble() ? lId.toInt() : -999;
        pEntidade->LoadFromDB({Variant(lChave)});
        try {
            if (!lElemento.isObject())
                throw TExceptionErroInterno(QStringLiteral("Registro inválido na resposta da API Util: não é um objeto."));
            // LoadFromDB has filled the dataset with the stored row or left it empty, and that
            // decides between changing the row and adding one.
            if (d->Active() && !d->IsEmpty())
                pEntidade->Editar();
            else
                pEntidade->Incluir();
            // The table's own fields drive the copy: UPDATE_AT takes the key "update_at". Keys
            // without a field are ignored, and fields the answer does not carry are left alone.
            // The update_at stored here is what UpdateAt reads on the next run.
            for (int i = 0; i < d->Fields().Count(); ++i) {
                TField *f = d->Fields()[i];
                const QString lChaveJson = f->FieldName().toLower();
                if (!o.contains(lChaveJson))
                    continue;
                const QJsonValue v = o.value(lChaveJson);
                const QString lTexto = TextoDoValor(v);
                // Null and blank values clear the field before the type is looked at; otherwise
                // Numero would throw for an empty date or amount.
                if (lTexto.trimmed().isEmpty()) {
                    f->Clear();
                    continue;
                }
                switch (f->DataType()) {
                case ftDate:
                case ftTime:
                case ftDateTime:
                case ftTimeStamp:
                    // Dates arrive as seconds since 1970: 1735689600 is 1 January 2025, 00:00 UTC.
                    // A date written as text fails in Numero and so fails the whole table.
                    f->SetAsDateTime(UnixToDateTime(qint64(Numero(v, f->FieldName()))));
                    break;
                case ftFloat:
                case ftCurrency:
                case ftBCD:
                case ftFMTBcd:
                    f->SetAsFloat(Numero(v, f->FieldName()));
                    break;
                default:
                    f->SetAsString(lTexto);
                }
            }
            pEntidade->Gravar();
            pEntidade->SendToDB();
        } catch (...) {
            // Ends the open edit, since the entity is used again on the next run. The rethrow
            // makes Atualizar undo the rows already sent.
            pEntidade->Cancelar();
            throw;
        }
    }
}
