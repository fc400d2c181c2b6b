// What the bank's web service answered, read into the component's returns (the writer of the
// requests is TBoletoW_Santander_API.cpp).
#include "boleto/ws/bancos/TBoletoW_Santander_API.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

#include "boleto/TDOZuBoleto.h"
#include "boleto/ws/EnderecosBoletoWS.h"
#include "boleto/ws/TBoletoWS.h"
#include "boleto/ws/TDOZuBoletoWebServiceURL.h"
#include "boleto/ws/TDOZuJSONOrdenado.h"
#include "boleto/ws/TOAuth.h"
#include "boleto/ws/UtilBoletoWS.h"

using namespace UtilBoletoWS;

// Matches the status without regard to case but as a whole word: "ativo" gives "02", while "
// ATIVO" with a leading space, an empty text or a status not listed here falls through to "99".
// Both readers below take their state code from here, so a new bank status needs its line in this
// method only.
QString TRetornoEnvio_Santander_API::CodigoEstadoTitulo(const QString &AStatus)
{
    // Upper-casing happens once, here, so each comparison below must use a capitalised literal.
    const QString s = AStatus.toUpper();
    if (s == QLatin1String("ATIVO")) return QStringLiteral("02");
    if (s == QLatin1String("LIQUIDADO")) return QStringLiteral("06");
    if (s == QLatin1String("BAIXADO")) return QStringLiteral("09");
    return QStringLiteral("99");
}

namespace {

// Reads the calendar part of an ISO date; 0 stands for "no date", and LerRetorno relies on that
// when it tests fields against 0 before filling them.
TDateTime Data(const QJsonObject &j, const QString &k)
{
    // Only the first ten characters count, so "2025-04-10T08:30:00" and "2025-04-10" both split
    // into 2025, 04 and 10. A text that doesn't give three pieces, or whose pieces form no valid
    // date, ends as 0 instead of raising.
    const QStringList p = JSONTexto(j, k).left(10).split(u'-');
    TDateTime r = 0;
    if (p.size() != 3 || !TryEncodeDate(p[0].toInt(), p[1].toInt(), p[2].toInt(), r))
        return 0;
    return r;
}

// Picks between two spellings of the same key. The presence of APresente decides, not its content:
// if it exists with an empty text, that empty text is returned and AOutro isn't consulted.
QString Codigo(const QJsonObject &j, const char *APresente, const char *AOutro)
{
    return j.contains(QLatin1String(APresente)) ? JSONTexto(j, QLatin1String(APresente)) : JSONTexto(j, QLatin1String(AOutro));
}

}  // namespace

// Reads the answer to a single-title operation into R. The body must be a JSON array at its root,
// and the status and operation choose one of three readings: errors, registration or detailed
// query. True means the answer was read, not that the bank accepted the request: a refusal also
// returns true, so callers must look at HTTPResultCode and the rejection list.
bool TRetornoEnvio_Santander_API::LerRetorno(TDOZuBoletoRetornoWS &R)
{
    // The request text, status and operation are stored before parsing, so R still carries them
    // when the body turns out to be unreadable.
    R.JSONEnvio = FEnvWS;
    R.HTTPResultCode = FHTTPResultCode;
    R.Header.Operacao = FDOZuBoleto->Configuracoes().WebService().Operacao();
    QJsonParseError e{};
    const QJsonDocument d = QJsonDocument::fromJson(FRetWS.toUtf8(), &e);
    // This check stands before the try, so its exception leaves the method instead of becoming a
    // false result. An empty body fails here too, as does valid JSON whose root is an object.
    if (e.error != QJsonParseError::NoError || !d.isArray())
        throw EDOZuBoletoWSException(QStringLiteral("Resposta do Webservices não é um JSON Válido"));
    const QJsonArray a = d.array();
    // Holds the parsed document written back in compact form, not the bytes received: spacing is
    // dropped and QJsonObject may order the keys differently.
    R.JSON = QString::fromUtf8(d.toJson(QJsonDocument::Compact));
    try {
        // Bounds-checked access to the root array. QJsonArray::at gives an undefined value past
        // the end, and toObject would turn that into an empty object, so without the check a
        // missing element would read as a title with blank fields.
        const auto lElemento = [&a](qsizetype i) {
            if (i >= a.size())
                throw EDOZuBoletoWSException(QStringLiteral("List index out of bounds (%1)").arg(i));
            return a.at(i).toObject();
        };
        // T and id are references into R, so each assignment below is visible to the caller at
        // once. If reading fails halfway, the fields already filled keep their values.
        TDOZuBoletoTituloRet &T = R.DadosRet.TituloRet;
        TDOZuBoletoIDBoleto &id = R.DadosRet.IDBoleto;
        // From 300 upwards only the first element is examined. The general code and message are
        // copied only when "_errors" has entries, each of which becomes one rejection; otherwise R
        // keeps just the status and the texts stored above.
        if (FHTTPResultCode >= 300) {
            const QJsonObject e0 = lElemento(0);
            const QJsonArray lErros = JSONLista(e0, QStringLiteral("_errors"));
            if (!lErros.isEmpty()) {
                R.CodRetorno = JSONTexto(e0, QStringLiteral("_errorCode"));
                R.MsgRetorno = JSONTexto(e0, QStringLiteral("_message"));
                for (const QJsonValue &v : lErros) {
                    TDOZuBoletoRejeicao *r = R.CriarRejeicaoLista();
                    r->Codigo = JSONTexto(v.toObject(), QStringLiteral("_code"));
                    r->Campo = JSONTexto(v.toObject(), QStringLiteral("_field"));
                    r->Mensagem = JSONTexto(v.toObject(), QStringLiteral("_message"));
                }
            }
            return true;
        }
        // A registration describes the whole title in the first element. The identifiers go to id
        // first and are then copied to T, so those copies must stay below the lines that read
        // them.
        if (R.Header.Operacao == tpInclui && (FHTTPResultCode == 200 || FHTTPResultCode == 201)) {
            const QJsonObject e0 = lElemento(0);
            id.CodBarras = Codigo(e0, "barCode", "barcode");
            id.LinhaDig = JSONTexto(e0, QStringLiteral("digitableLine"));
            id.NossoNum = JSONTexto(e0, QStringLiteral("bankNumber"));
            T.Vencimento = Data(e0, QStringLiteral("dueDate"));
            T.NossoNumero = id.NossoNum;
            T.SeuNumero = JSONTexto(e0, QStringLiteral("clientNumber"));
            T.CodBarras = id.CodBarras;
            T.LinhaDig = id.LinhaDig;
            T.DataProcessamento = Data(e0, QStringLiteral("entryDate"));
            T.DataDocumento = Data(e0, QStringLiteral("issueDate"));
            // The same reading under any locale: "10.50" is ten and a half.
            T.ValorDocumento = JSONMoeda(e0, QStringLiteral("nominalValue"));
            T.EMV = JSONTexto(e0, QStringLiteral("qrCodePix"));
            T.UrlPix = JSONTexto(e0, QStringLiteral("qrCodeUrl"));
            T.TxId = JSONTexto(e0, QStringLiteral("txId"));
            const QJsonObject p = JSONObjeto(e0, QStringLiteral("payer"));
            T.Sacado.CNPJCPF = JSONTexto(p, QStringLiteral("documentNumber"));
            T.Sacado.NomeSacado = JSONTexto(p, QStringLiteral("name"));
            T.Sacado.Logradouro = JSONTexto(p, QStringLiteral("address"));
            T.Sacado.Bairro = JSONTexto(p, QStringLiteral("neighborhood"));
            T.Sacado.Cidade = JSONTexto(p, QStringLiteral("city"));
            T.Sacado.UF = JSONTexto(p, QStringLiteral("state"));
            T.Sacado.CEP = JSONTexto(p, QStringLiteral("zipCode"));
            const QJsonObject b = JSONObjeto(e0, QStringLiteral("beneficiary"));
            T.SacadoAvalista.CNPJCPF = JSONTexto(b, QStringLiteral("documentNumber"));
            T.SacadoAvalista.NomeAvalista = JSONTexto(b, QStringLiteral("name"));
            return true;
        }
        // Other operations, and a detailed query with a success status other than 200, end here
        // with only the general fields of R filled. The code below can therefore assume a detailed
        // query answered with 200.
        if (R.Header.Operacao != tpConsultaDetalhe || FHTTPResultCode != 200)
            return true;
        // The array gathers several views of the same title, one per element. Their number,
        // together with the kind of the first one, decides below which element holds the
        // settlement data.
        const qsizetype C = a.size();
        const QJsonObject e0 = lElemento(0);
        T.NossoNumero = JSONTexto(e0, QStringLiteral("bankNumber"));
        T.SeuNumero = JSONTexto(e0, QStringLiteral("clientNumber"));
        T.Vencimento = Data(e0, QStringLiteral("dueDate"));
        T.DataDocumento = Data(e0, QStringLiteral("issueDate"));
        T.ValorDocumento = JSONMoeda(e0, QStringLiteral("nominalValue"));
        T.EstadoTituloCobranca = JSONTexto(e0, QStringLiteral("status"));
        // An object under "bankSlipData" marks the nested layout, in which slip, payer and QR code
        // each have an object of their own. Without it, the first element is read as a flat
        // record.
        const bool lPix = e0.value(QStringLiteral("bankSlipData")).isObject();
        if (lPix) {
            const QJsonObject s = JSONObjeto(e0, QStringLiteral("bankSlipData"));
            T.DataProcessamento = Data(s, QStringLiteral("processingDate"));
            T.DataRegistro = Data(s, QStringLiteral("entryDate"));
            T.DiasDeProtesto = int(JSONInteiro(s, QStringLiteral("protestQuantityDays")));
            T.QtdeParcelas = int(JSONInteiro(s, QStringLiteral("parcelsQuantity")));
            T.QtdePagamentoParcial = int(JSONInteiro(s, QStringLiteral("paidParcelsQuantity")));
            T.ValorRecebido = JSONMoeda(s, QStringLiteral("amountReceived"));
            T.ValorMoraJuros = JSONMoeda(s, QStringLiteral("interestPercentage"));
            T.LinhaDig = JSONTexto(s, QStringLiteral("digitableLine"));
            T.CodBarras = Codigo(s, "barCode", "barcode");
            const QJsonObject p = JSONObjeto(e0, QStringLiteral("payerData"));
            T.Sacado.CNPJCPF = JSONTexto(p, QStringLiteral("payerDocumentNumber"));
            T.Sacado.NomeSacado = JSONTexto(p, QStringLiteral("payerName"));
            T.Sacado.Logradouro = JSONTexto(p, QStringLiteral("payerAddress"));
            T.Sacado.Bairro = JSONTexto(p, QStringLiteral("payerNeighborhood"));
            T.Sacado.Cidade = JSONTexto(p, QStringLiteral("payerCounty"));
            T.Sacado.UF = JSONTexto(p, QStringLiteral("payerStateAbbreviation"));
            T.Sacado.CEP = JSONTexto(p, QStringLiteral("payerZipCode"));
            if (e0.value(QStringLiteral("qrCodeData")).isObject())
                T.EMV = JSONTexto(JSONObjeto(e0, QStringLiteral("qrCodeData")), QStringLiteral("qrCode"));
        }
        // L is 1 only for the nested layout with at least two elements, and then the block below
        // is skipped. For example, three elements with "bankSlipData" give 1, while two elements
        // without it give 0.
        const int L = lPix && C >= 2 ? 1 : 0;
        if (L == 0) {
            // The details may sit inside a "_content" list, of which only the first entry is used,
            // or directly in the element. Falling back to e0 lets the same lines serve both forms.
            const QJsonArray lConteudo = JSONLista(e0, QStringLiteral("_content"));
            const QJsonObject X = lConteudo.isEmpty() ? e0 : lConteudo.at(0).toObject();
            // These two identifiers are replaced without a test, unlike the fields that follow,
            // which are filled only while still zero or blank. A due date already read from e0,
            // for instance, survives a different one in X.
            T.NossoNumero = JSONTexto(X, QStringLiteral("bankNumber"));
            T.SeuNumero = JSONTexto(X, QStringLiteral("clientNumber"));
            if (T.Vencimento == 0) T.Vencimento = Data(X, QStringLiteral("dueDate"));
            if (T.DataDocumento == 0) T.DataDocumento = Data(X, QStringLiteral("issueDate"));
            if (T.ValorDocumento.Raw() == 0) T.ValorDocumento = JSONMoeda(X, QStringLiteral("nominalValue"));
            if (T.EstadoTituloCobranca.trimmed().isEmpty()) T.EstadoTituloCobranca = JSONTexto(X, QStringLiteral("status"));
            if (T.ValorDesconto.Raw() == 0) T.ValorDesconto = JSONMoeda(X, QStringLiteral("discountValue"));
            if (T.ValorPago.Raw() == 0) T.ValorPago = JSONMoeda(X, QStringLiteral("paidValue"));
            if (T.ValorMoraJuros.Raw() == 0) T.ValorMoraJuros = JSONMoeda(X, QStringLiteral("interestValue"));
            if (T.ValorAbatimento.Raw() == 0) T.ValorAbatimento = JSONMoeda(X, QStringLiteral("deductionValue"));
        }
        // Index of the element with settlement and write-off data. In the nested layout, three or
        // more elements give 2 and two give 1; in the flat layout, two or more give 1 and a single
        // element gives 0, which means e0 itself is read again.
        const int S = lPix ? (C >= 3 ? 2 : 1) : (C >= 2 ? 1 : 0);
        const QJsonObject eS = lElemento(S);
        // Only the first settlement is used. Its dates fill gaps, but its amounts replace what
        // earlier elements supplied, so this block must run after them: a paidValue of 100.00 read
        // above gives way to a settlementCreditedValue of 98.50.
        const QJsonArray lLiquidacao = JSONLista(eS, QStringLiteral("settlementData"));
        if (!lLiquidacao.isEmpty()) {
            const QJsonObject l = lLiquidacao.at(0).toObject();
            if (T.DataCredito == 0) T.DataCredito = Data(l, QStringLiteral("settlementCreditDate"));
            if (T.DataMovimento == 0) T.DataMovimento = Data(l, QStringLiteral("settlementDate"));
            // The settlement date also serves as the write-off date. Since it's set before
            // "writeOffData" is read, the bank's own writeOffDate is used only when no settlement
            // date was found.
            if (T.DataBaixa == 0) T.DataBaixa = Data(l, QStringLiteral("settlementDate"));
            T.ValorPago = JSONMoeda(l, QStringLiteral("settlementCreditedValue"));
            if (T.EstadoTituloCobranca.isEmpty()) T.EstadoTituloCobranca = JSONTexto(l, QStringLiteral("status"));
            T.ValorTarifa = JSONNumero(l, QStringLiteral("settlementDutyValue"));
            T.ValorDesconto = JSONMoeda(l, QStringLiteral("discountValue"));
            T.ValorMoraJuros = JSONMoeda(l, QStringLiteral("interestValue"));
            T.ValorAbatimento = JSONMoeda(l, QStringLiteral("deductionValue"));
        }
        // Comes after the settlement so that it only completes it: the date and the paid amount
        // are taken from here just when they are still zero.
        const QJsonArray lBaixa = JSONLista(eS, QStringLiteral("writeOffData"));
        if (!lBaixa.isEmpty()) {
            const QJsonObject b = lBaixa.at(0).toObject();
            if (T.DataBaixa == 0) T.DataBaixa = Data(b, QStringLiteral("writeOffDate"));
            if (T.ValorPago.Raw() == 0) T.ValorPago = JSONMoeda(b, QStringLiteral("writeOffValue"));
            // A title paid through Pix is reported as written off, and only the description tells
            // it apart from a real write-off. Changing the state to LIQUIDADO makes its code "06"
            // instead of "09". Both comparisons are exact, including case.
            if (T.EstadoTituloCobranca == QLatin1String("BAIXADO") &&
                JSONTexto(b, QStringLiteral("writeOffDescription")) == QLatin1String("BAIXA DE PAGAMENTO VIA PIX"))
                T.EstadoTituloCobranca = QStringLiteral("LIQUIDADO");
        }
        // Has to stay last, because the state may be filled from any of the elements above and
        // corrected by the write-off. A state that is still empty gives "99".
        T.CodigoEstadoTituloCobranca = CodigoEstadoTitulo(T.EstadoTituloCobranca);
    } catch (const EDOZuBoletoValorForaDaFaixa &) {
        // This handler must come before the general one, so that an out-of-range amount reaches
        // the caller with its own message instead of being reduced to false.
        throw;  // a number out of range, said with its field
    } catch (const Exception &) {
        // Other failures while reading are reported only by the result; their message is dropped
        // here and R may be partly filled.
        return false;
    }
    return true;
}

// Reads the answer to a listing, whose root must be an object, unlike the array LerRetorno
// expects. One return is created before anything is examined, so the component's list gains an
// entry even when the page is empty or the call was refused. Further titles get returns of their
// own.
bool TRetornoEnvio_Santander_API::LerListaRetorno()
{
    TDOZuBoletoRetornoWS *R = FDOZuBoleto->CriarRetornoWebNaLista();
    R->HTTPResultCode = FHTTPResultCode;
    R->JSONEnvio = FEnvWS;
    // With no body, the rejection is built from the status alone, and only for 400, 404 and 503.
    // Any other status returns true with no rejection, so the caller has to check HTTPResultCode
    // as well.
    if (FRetWS.isEmpty()) {
        TDOZuBoletoRejeicao *r = nullptr;
        if (FHTTPResultCode == 400) {
            r = R->CriarRejeicaoLista();
            r->Codigo = QStringLiteral("400");
            r->Mensagem = FMsg;
        } else if (FHTTPResultCode == 404) {
            r = R->CriarRejeicaoLista();
            r->Codigo = QStringLiteral("404");
            r->Mensagem = QStringLiteral("NÃO ENCONTRADO. O servidor não conseguiu encontrar o recurso solicitado.");
        } else if (FHTTPResultCode == 503) {
            r = R->CriarRejeicaoLista();
            r->Codigo = QStringLiteral("503");
            r->Mensagem = QStringLiteral("SERVIÇO INDISPONÍVEL. O servidor está impossibilitado de lidar com a requisição no "
                                         "momento. Tente mais tarde.");
        }
        return true;
    }
    try {
        QJsonParseError e{};
        const QJsonDocument d = QJsonDocument::fromJson(FRetWS.toUtf8(), &e);
        // Here the check is inside the try, so its exception meets the handlers at the end of this
        // method, whereas in LerRetorno it goes straight to the caller.
        if (e.error != QJsonParseError::NoError || !d.isObject())
            throw EDOZuBoletoWSException(QStringLiteral("Resposta do Webservices não é um JSON Válido"));
        const QJsonObject j = d.object();
        R->JSON = QString::fromUtf8(d.toJson(QJsonDocument::Compact));
        if (FHTTPResultCode == 400 || FHTTPResultCode == 410) {
            // The list may be missing or empty, in which case no rejection is created and the
            // reading goes on below.
            for (const QJsonValue &v : JSONLista(j, QStringLiteral("_errors"))) {
                TDOZuBoletoRejeicao *r = R->CriarRejeicaoLista();
                r->Codigo = JSONTexto(v.toObject(), QStringLiteral("_code"));
                // The name of the offending field is stored twice, here and in Ocorrencia.
                r->Versao = JSONTexto(v.toObject(), QStringLiteral("_field"));
                r->Mensagem = JSONTexto(v.toObject(), QStringLiteral("_message"));
                r->Ocorrencia = JSONTexto(v.toObject(), QStringLiteral("_field"));
            }
        } else {
            // For these statuses the message is found under a key equal to the status text itself:
            // 401 reads the value of "Unauthorized". A status outside the table, success included,
            // adds no rejection.
            static const QHash<int, QString> kChaves = {{401, QStringLiteral("Unauthorized")},
                                                        {403, QStringLiteral("Forbidden")},
                                                        {406, QStringLiteral("Not Acceptable")},
                                                        {500, QStringLiteral("Internal Server Error")}};
            if (kChaves.contains(FHTTPResultCode)) {
                TDOZuBoletoRejeicao *r = R->CriarRejeicaoLista();
                r->Codigo = QString::number(FHTTPResultCode);
                r->Mensagem = JSONTexto(j, kChaves.value(FHTTPResultCode));
            }
        }
        // Any rejection ends the reading before the paging fields and titles are touched.
        if (!R->ListaRejeicao().IsEmpty())
            return true;
        const QJsonObject pg = JSONObjeto(j, QStringLiteral("_pageable"));
        // More pages remain while the elements up to the end of this one fall short of the total:
        // offset 50 plus 50 elements against 120 gives true, and 100 plus 20 gives false. Missing
        // numbers count as 0, so an answer without "_pageable" is the last page.
        const bool lMais = JSONInteiro(pg, QStringLiteral("_offset"), 0) + JSONInteiro(pg, QStringLiteral("_pageElements"), 0) <
                           JSONInteiro(pg, QStringLiteral("_totalElements"), 0);
        R->indicadorContinuidade = lMais;
        // The next index comes from the one in the request's filter, not from the answer: a filter
        // at 2 gives 3. On the last page it is 0.
        R->proximoIndice =
            lMais ? int(std::trunc(FDOZuBoleto->Configuracoes().WebService().Filtro().indiceContinuidade())) + 1 : 0;
        const QJsonArray lConteudo = JSONLista(j, QStringLiteral("_content"));
        for (qsizetype i = 0; i < lConteudo.size(); ++i) {
            // The first title reuses the return created at the top, so a page of three titles
            // creates two more. This method sets status, JSON and paging on the first one only,
            // and callers should read them there.
            TDOZuBoletoRetornoWS &E = i == 0 ? *R : *FDOZuBoleto->CriarRetornoWebNaLista();
            const QJsonObject x = lConteudo.at(i).toObject();
            TDOZuBoletoTituloRet &T = E.DadosRet.TituloRet;
            TDOZuBoletoIDBoleto &id = E.DadosRet.IDBoleto;
            id.NossoNum = JSONTexto(x, QStringLiteral("bankNumber"));
            T.Contrato = JSONTexto(x, QStringLiteral("covenantCode"));
            // The code is taken from the bare status, because the text built next, such as "ATIVO
            // - " plus its complement, would match none of the known states.
            T.CodigoEstadoTituloCobranca = CodigoEstadoTitulo(JSONTexto(x, QStringLiteral("status")));
            T.EstadoTituloCobranca = JSONTexto(x, QStringLiteral("status")) + QStringLiteral(" - ") +
                                     JSONTexto(x, QStringLiteral("statusComplement"));
            id.CodBarras = JSONTexto(x, QStringLiteral("barcode"));
            id.LinhaDig = JSONTexto(x, QStringLiteral("digitableLine"));
            T.CodBarras = id.CodBarras;
            T.LinhaDig = id.LinhaDig;
            T.SeuNumero = JSONTexto(x, QStringLiteral("clientNumber"));
            T.NossoNumero = id.NossoNum;
            T.Vencimento = Data(x, QStringLiteral("dueDate"));
            T.DataDocumento = Data(x, QStringLiteral("issueDate"));
            T.DataRegistro = T.DataDocumento;
            T.ValorAtual = JSONNumero(x, QStringLiteral("nominalValue"));
            T.ValorDocumento = JSONMoeda(x, QStringLiteral("nominalValue"));
            const QJsonObject p = JSONObjeto(x, QStringLiteral("payment"));
            const TDateTime lData = Data(p, QStringLiteral("date"));
            // The payment carries a single date, which fills all four fields; it is 0 when there
            // is no readable one.
            T.DataBaixa = T.DataMovimento = T.DataProcessamento = T.DataCredito = lData;
            T.ValorRecebido = T.ValorPago = JSONMoeda(p, QStringLiteral("paidValue"));
            T.ValorMulta = JSONMoeda(p, QStringLiteral("fineValue"));
            T.ValorMoraJuros = JSONMoeda(p, QStringLiteral("interestValue"));
            T.ValorAbatimento = JSONMoeda(p, QStringLiteral("deductionValue"));
            T.ValorDesconto = JSONMoeda(p, QStringLiteral("rebateValue"));
            T.ValorIOF = JSONMoeda(p, QStringLiteral("iofValue"));
            bool lOk = false;
            T.LiquidadoBanco = JSONTexto(p, QStringLiteral("bankCode")).toInt(&lOk);
            if (!lOk)
                throw EDOZuBoletoWSException(QStringLiteral("bankCode inválido"));
            const QJsonObject s = JSONObjeto(x, QStringLiteral("payer"));
            T.Sacado.NomeSacado = JSONTexto(s, QStringLiteral("name"));
            T.Sacado.CNPJCPF = JSONTexto(s, QStringLiteral("documentNumber"));
        }
    } catch (const EDOZuBoletoValorForaDaFaixa &) {
        // Kept ahead of the general handler for the same reason as in LerRetorno.
        throw;  // a number out of range, said with its field
    } catch (const Exception &) {
        // Returns already added to the component's list stay there, so false can come with part of
        // the page read.
        return false;
    }
    return true;
}
