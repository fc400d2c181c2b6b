// What the bank's web service answered, read into the component's returns (the writer of the
// requests is TBoletoW_BancoBrasil_API.cpp).
#include "boleto/ws/bancos/TBoletoW_BancoBrasil_API.h"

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

// Turns the HTTP status and JSON text held in FHTTPResultCode and FRetWS into return objects, by
// two entry points: LerRetorno fills the return it is handed for one operation, LerListaRetorno
// adds one return per boleto to FDOZuBoleto. Both go the same way: store status and request, deal
// with an empty body, parse, collect rejections, and read boleto fields only when no rejection was
// found. A refusal by the bank therefore still gives true, and callers have to look at the
// rejection list as well as at the result. The small functions here convert the bank's number,
// date and code formats for both readers.
QString TRetornoEnvio_BancoBrasil_API::TrataNossoNumero(const QString &ANossoNumero)
{
    // Any length other than 20 gives an empty string, so a short or absent number is not cut at
    // the wrong place.
    if (ANossoNumero.size() != 20)
        return {};
    // Keeps the last ten characters without their leading zeros: "00031285570000030123" splits
    // into "0003128557" and "0000030123", and the result is "30123".
    return RemoverZerosEsquerda(ANossoNumero.mid(10, 10));
}

// Reads day.month.year, so "05.03.2024" is 5 March 2024. Text that is not such a date gives 0,
// which the fields filled from here carry as "no date"; no exception is raised for it.
TDateTime TRetornoEnvio_BancoBrasil_API::DataBB(const QString &ATexto)
{
    // Empty parts are kept by split, so "05..2024" still has three parts and is turned down below,
    // where the empty month fails to convert.
    const QStringList p = ATexto.trimmed().split(u'.');
    if (p.size() != 3)
        return 0;
    bool a = false, b = false, c = false;
    const int d = p[0].toInt(&a), m = p[1].toInt(&b), y = p[2].toInt(&c);
    TDateTime r = 0;
    // The three flags are tested before y, m and d are used, because a failed toInt leaves 0.
    // TryEncodeDate then refuses days the calendar lacks, such as 31.02.2024.
    if (!a || !b || !c || !TryEncodeDate(y, m, d, r))
        return 0;
    return r;
}

namespace {

// Makes up a rejection for an answer without a body, where there is no JSON to take one from. Only
// 404 and 503 have a text; with another status the list is left as it was, and the status itself
// is what the caller has to go by.
void RejeicoesVazias(TDOZuBoletoRetornoWS &ARetorno, int AStatus)
{
    if (AStatus == 404) {
        TDOZuBoletoRejeicao *r = ARetorno.CriarRejeicaoLista();
        r->Codigo = QStringLiteral("404");
        r->Mensagem = QStringLiteral("NÃO ENCONTRADO. O servidor não conseguiu encontrar o recurso solicitado.");
    } else if (AStatus == 503) {
        TDOZuBoletoRejeicao *r = ARetorno.CriarRejeicaoLista();
        r->Codigo = QStringLiteral("503");
        r->Versao = QStringLiteral("ERRO INTERNO BB");
        r->Mensagem = QStringLiteral("SERVIÇO INDISPONÍVEL. O servidor está impossibilitado de lidar com a requisição "
                                     "no momento. Tente mais tarde.");
        r->Ocorrencia = QStringLiteral("ERRO INTERNO nos servidores do Banco do Brasil.");
    }
}

// Gives the text for a state code, or AAtual unchanged when the table lacks the code. The
// numbering has gaps: 20 is absent, so it falls back to AAtual.
QString EstadoTitulo(int ACodigo, const QString &AAtual)
{
    static const QHash<int, QString> kEstados = {
        {1, QStringLiteral("NORMAL")},
        {2, QStringLiteral("MOVIMENTO CARTORIO")},
        {3, QStringLiteral("EM CARTORIO")},
        {4, QStringLiteral("TITULO COM OCORRENCIA DE CARTORIO")},
        {5, QStringLiteral("PROTESTADO ELETRONICO")},
        {6, QStringLiteral("LIQUIDADO")},
        {7, QStringLiteral("BAIXADO")},
        {8, QStringLiteral("TITULO COM PENDENCIA DE CARTORIO")},
        {9, QStringLiteral("TITULO PROTESTADO MANUAL")},
        {10, QStringLiteral("TITULO BAIXADO/PAGO EM CARTORIO")},
        {11, QStringLiteral("TITULO LIQUIDADO/PROTESTADO")},
        {12, QStringLiteral("TITULO LIQUID/PGCRTO")},
        {13, QStringLiteral("TITULO PROTESTADO AGUARDANDO BAIXA")},
        {14, QStringLiteral("TITULO EM LIQUIDACAO")},
        {15, QStringLiteral("TITULO AGENDADO")},
        {16, QStringLiteral("TITULO CREDITADO")},
        {17, QStringLiteral("PAGO EM CHEQUE - AGUARD.LIQUIDACAO")},
        {18, QStringLiteral("PAGO PARCIALMENTE")},
        {19, QStringLiteral("PAGO PARCIALMENTE CREDITADO")},
        {21, QStringLiteral("TITULO AGENDADO COMPE")},
        {80, QStringLiteral("EM PROCESSAMENTO (ESTADO TRANSITÓRIO")},
    };
    return kEstados.value(ACodigo, AAtual);
}

// Works like EstadoTitulo, with the kind of write-off as the code. The fallback matters here:
// LerRetorno passes the state text it has just found, and a title without a listed write-off code
// keeps it.
QString TipoBaixa(int ACodigo, const QString &AAtual)
{
    static const QHash<int, QString> kBaixas = {
        {1, QStringLiteral("BAIXADO POR SOLICITACAO")},
        {2, QStringLiteral("ENTREGA FRANCO PAGAMENTO")},
        {9, QStringLiteral("COMANDADA BANCO")},
        {10, QStringLiteral("COMANDADA CLIENTE - ARQUIVO")},
        {11, QStringLiteral("COMANDADA CLIENTE - ON-LINE")},
        {12, QStringLiteral("DECURSO PRAZO - CLIENTE")},
        {13, QStringLiteral("DECURSO PRAZO - BANCO")},
        {15, QStringLiteral("PROTESTADO")},
        {31, QStringLiteral("LIQUIDADO ANTERIORMENTE")},
        {32, QStringLiteral("HABILITADO EM PROCESSO")},
        {35, QStringLiteral("TRANSFERIDO PARA PERDAS")},
        {51, QStringLiteral("REGISTRADO INDEVIDAMENTE")},
        {90, QStringLiteral("BAIXA AUTOMATICA")},
    };
    return kBaixas.value(ACodigo, AAtual);
}

// Shared by the PIX operations, whose fields are asked for by names with the dot in them,
// "qrCode.url" for one. The answer to tpInclui is read differently, through a nested "qrCode"
// object, so the two readings are not interchangeable.
void LerPIXPlano(const QJsonObject &AJSON, TDOZuBoletoTituloRet &ATitulo)
{
    ATitulo.UrlPix = JSONTexto(AJSON, QStringLiteral("qrCode.url"));
    ATitulo.TxId = JSONTexto(AJSON, QStringLiteral("qrCode.txId"));
    ATitulo.EMV = JSONTexto(AJSON, QStringLiteral("qrCode.emv"));
}

}  // namespace

// Fills ARetornoWS according to the operation set in the configuration, which must still be the
// one the request was sent for, since the answer is not asked what it is. False comes back only
// from the general exception handler; rejections and empty bodies give true.
bool TRetornoEnvio_BancoBrasil_API::LerRetorno(TDOZuBoletoRetornoWS &ARetornoWS)
{
    ARetornoWS.HTTPResultCode = FHTTPResultCode;
    ARetornoWS.JSONEnvio = FEnvWS;
    const TOperacao lOperacao = FDOZuBoleto->Configuracoes().WebService().Operacao();
    ARetornoWS.Header.Operacao = lOperacao;
    TDOZuBoletoIDBoleto &lID = ARetornoWS.DadosRet.IDBoleto;
    TDOZuBoletoTituloRet &lTit = ARetornoWS.DadosRet.TituloRet;
    // Set before the early exits, so that a rejected or empty answer can still be matched to its
    // title. Operations that read a number from the answer overwrite it later; tpAltera and
    // tpBaixa leave it standing.
    if (FDOZuTitulo)
        lID.NossoNum = FDOZuTitulo->NossoNumero();
    if (FRetWS.isEmpty()) {
        RejeicoesVazias(ARetornoWS, FHTTPResultCode);
        return true;
    }
    // Parsing happens outside the try, so an exception raised by it would reach the caller and not
    // become false.
    const QJsonObject j = ObjetoDaResposta(FRetWS);
    try {
        // The answer as it came: it parsed as an object just now, so it is that object's text.
        ARetornoWS.JSON = FRetWS;
        // Error lists are looked for only from status 400 up; below that, an "erros" member in the
        // answer is not read.
        if (FHTTPResultCode >= 400) {
            const QJsonArray lErros = JSONLista(j, QStringLiteral("erros"));
            for (const QJsonValue &v : lErros) {
                const QJsonObject e = v.toObject();
                TDOZuBoletoRejeicao *r = ARetornoWS.CriarRejeicaoLista();
                // Entries come with two sets of names. One filled field among codigo, mensagem and
                // ocorrencia selects the first set; otherwise the names ending in "Mensagem" are
                // read. The rejection was created before this test, so an entry with neither set
                // still counts as one.
                if (!JSONTexto(e, QStringLiteral("codigo")).isEmpty() ||
                    !JSONTexto(e, QStringLiteral("mensagem")).isEmpty() ||
                    !JSONTexto(e, QStringLiteral("ocorrencia")).isEmpty()) {
                    r->Codigo = JSONTexto(e, QStringLiteral("codigo"));
                    r->Versao = JSONTexto(e, QStringLiteral("versao"));
                    r->Mensagem = JSONTexto(e, QStringLiteral("mensagem"));
                    r->Ocorrencia = JSONTexto(e, QStringLiteral("ocorrencia"));
                } else {
                    r->Codigo = JSONTexto(e, QStringLiteral("codigoMensagem"));
                    r->Versao = JSONTexto(e, QStringLiteral("versaoMensagem"));
                    r->Mensagem = JSONTexto(e, QStringLiteral("textoMensagem"));
                }
            }
            // A third form, a single error in the root object, used only when "erros" gave
            // nothing. The short error name goes to Versao and the readable sentence to Mensagem.
            if (lErros.isEmpty() && !JSONTexto(j, QStringLiteral("error")).isEmpty()) {
                TDOZuBoletoRejeicao *r = ARetornoWS.CriarRejeicaoLista();
                r->Codigo = JSONTexto(j, QStringLiteral("statusCode"));
                r->Versao = JSONTexto(j, QStringLiteral("error"));
                r->Mensagem = JSONTexto(j, QStringLiteral("message"));
            }
            // A list under the English name is read in addition to the forms above. Each entry
            // becomes a rejection, and the messages are also joined for MsgRetorno: "A" and "B"
            // give "A, B".
            if (j.value(QStringLiteral("errors")).isArray()) {
                QStringList lMensagens;
                for (const QJsonValue &v : JSONLista(j, QStringLiteral("errors"))) {
                    TDOZuBoletoRejeicao *r = ARetornoWS.CriarRejeicaoLista();
                    r->Codigo = JSONTexto(v.toObject(), QStringLiteral("code"));
                    r->Mensagem = JSONTexto(v.toObject(), QStringLiteral("message"));
                    lMensagens << r->Mensagem;
                }
                ARetornoWS.MsgRetorno = lMensagens.join(QStringLiteral(", "));
            }
        }
        // Stops before the switch, so that fields of an error body are not copied over the title's
        // data.
        if (!ARetornoWS.ListaRejeicao().IsEmpty())
            return true;
        switch (lOperacao) {
        case tpInclui: {
            lID.CodBarras = JSONTexto(j, QStringLiteral("codigoBarraNumerico"));
            lTit.CodBarras = lID.CodBarras;
            lID.LinhaDig = JSONTexto(j, QStringLiteral("linhaDigitavel"));
            lTit.LinhaDig = lID.LinhaDig;
            lID.URL = JSONTexto(j, QStringLiteral("urlImagemBoleto"));
            lTit.URL = lID.URL;
            const QString lNumero = JSONTexto(j, QStringLiteral("numero"));
            // The condition groups as (number empty and title present): the title's own number
            // stands in only when the answer has none. Without a title the number stays empty.
            lID.NossoNum = lNumero.isEmpty() && FDOZuTitulo ? FDOZuTitulo->NossoNumero() : lNumero;
            lTit.NossoNumero = lID.NossoNum;
            lTit.Carteira = JSONTexto(j, QStringLiteral("numeroCarteira"));
            lTit.Modalidade = int(JSONInteiro(j, QStringLiteral("numeroVariacaoCarteira")));
            // The upper limit passed is the largest qint64, and the value goes to text without
            // narrowing. A cast to int, as for Modalidade, would spoil codes above 2147483647.
            lTit.CodigoCliente = QString::number(JSONInteiro(j, QStringLiteral("codigoCliente"), 0, std::numeric_limits<qint64>::max()));
            lTit.Contrato = JSONTexto(j, QStringLiteral("numeroContratoCobranca"));
            // Works from the number in the answer, not from the title's number that may have
            // replaced it in lID.
            lTit.NossoNumeroCorrespondente = TrataNossoNumero(lNumero);
            const QJsonObject q = JSONObjeto(j, QStringLiteral("qrCode"));
            lTit.UrlPix = JSONTexto(q, QStringLiteral("url"));
            lTit.TxId = JSONTexto(q, QStringLiteral("txId"));
            lTit.EMV = JSONTexto(q, QStringLiteral("emv"));
            break;
        }
        case tpAltera:
            lTit.Contrato = JSONTexto(j, QStringLiteral("numeroContratoCobranca"));
            // Date and time arrive as separate fields; the date is converted and the time is kept
            // as text.
            ARetornoWS.DadosRet.Comprovante.Data = DataBB(JSONTexto(j, QStringLiteral("dataAtualizacao")));
            ARetornoWS.DadosRet.Comprovante.Hora = JSONTexto(j, QStringLiteral("horarioAtualizacao"));
            break;
        case tpBaixa:
            lTit.Contrato = JSONTexto(j, QStringLiteral("numeroContratoCobranca"));
            lTit.DataBaixa = DataBB(JSONTexto(j, QStringLiteral("dataBaixa")));
            lTit.HoraBaixa = JSONTexto(j, QStringLiteral("horarioBaixa"));
            break;
        case tpConsultaDetalhe: {
            lID.CodBarras = JSONTexto(j, QStringLiteral("textoCodigoBarrasTituloCobranca"));
            lID.LinhaDig = JSONTexto(j, QStringLiteral("codigoLinhaDigitavel"));
            lID.NossoNum = JSONTexto(j, QStringLiteral("id"));
            // Without an id the number is rebuilt from the bar code: 17 characters from index 25,
            // the 26th to the 42nd of its 44 digits, behind "000". That makes 20 characters, the
            // length TrataNossoNumero asks for.
            if (lID.NossoNum.isEmpty() && !lID.CodBarras.isEmpty())
                lID.NossoNum = QStringLiteral("000") + lID.CodBarras.mid(25, 17);
            lTit.CodBarras = lID.CodBarras;
            lTit.LinhaDig = lID.LinhaDig;
            lTit.NossoNumero = lID.NossoNum;
            lTit.NossoNumeroCorrespondente = TrataNossoNumero(JSONTexto(j, QStringLiteral("id")));
            lTit.Carteira = JSONTexto(j, QStringLiteral("numeroCarteiraCobranca"));
            lTit.Modalidade = JSONTexto(j, QStringLiteral("numeroVariacaoCarteiraCobranca")).toInt();
            lTit.Contrato = JSONTexto(j, QStringLiteral("numeroContratoCobranca"));
            lTit.SeuNumero = JSONTexto(j, QStringLiteral("numeroTituloCedenteCobranca"));
            lTit.NumeroDocumento = JSONTexto(j, QStringLiteral("textoCampoUtilizacaoCedente"));
            lTit.DataRegistro = DataBB(JSONTexto(j, QStringLiteral("dataRegistroTituloCobranca")));
            // The movement date is a copy of the registration date here, whereas the list query
            // reads a "dataMovimento" of its own.
            lTit.DataMovimento = lTit.DataRegistro;
            lTit.Vencimento = DataBB(JSONTexto(j, QStringLiteral("dataVencimentoTituloCobranca")));
            lTit.ValorDocumento = JSONMoeda(j, QStringLiteral("valorOriginalTituloCobranca"));
            lTit.CodigoEstadoTituloCobranca = JSONTexto(j, QStringLiteral("codigoEstadoTituloCobranca"));
            // The code is kept as text in one field and translated in another. An unlisted code
            // leaves the earlier state text in place.
            lTit.EstadoTituloCobranca = EstadoTitulo(int(JSONInteiro(j, QStringLiteral("codigoEstadoTituloCobranca"))),
                                                     lTit.EstadoTituloCobranca);
            lTit.CodigoCanalTituloCobranca = JSONTexto(j, QStringLiteral("codigoCanalPagamento"));
            lTit.DataDocumento = DataBB(JSONTexto(j, QStringLiteral("dataEmissaoTituloCobranca")));
            lTit.DataCredito = DataBB(JSONTexto(j, QStringLiteral("dataCreditoLiquidacao")));
            // DataBaixa takes the date the title was received, while under tpBaixa it takes
            // "dataBaixa".
            lTit.DataBaixa = DataBB(JSONTexto(j, QStringLiteral("dataRecebimentoTitulo")));
            lTit.DataDesconto = DataBB(JSONTexto(j, QStringLiteral("dataDescontoTitulo")));
            lTit.DataDesconto2 = DataBB(JSONTexto(j, QStringLiteral("dataSegundoDescontoTitulo")));
            lTit.DataDesconto3 = DataBB(JSONTexto(j, QStringLiteral("dataTerceiroDescontoTitulo")));
            lTit.DataMulta = DataBB(JSONTexto(j, QStringLiteral("dataMultaTitulo")));
            lTit.DataProtesto = DataBB(JSONTexto(j, QStringLiteral("dataProtestoTituloCobranca")));
            lTit.ValorAtual = JSONNumero(j, QStringLiteral("valorAtualTituloCobranca"));
            lTit.ValorPago = JSONMoeda(j, QStringLiteral("valorPagoSacado"));
            lTit.ValorRecebido = JSONMoeda(j, QStringLiteral("valorCreditoCedente"));
            lTit.ValorMoraJuros = JSONMoeda(j, QStringLiteral("valorJuroMoraRecebido"));
            lTit.ValorDesconto = JSONMoeda(j, QStringLiteral("valorDescontoUtilizado"));
            lTit.ValorOutrosCreditos = JSONMoeda(j, QStringLiteral("valorOutroRecebido"));
            lTit.ValorIOF = JSONMoeda(j, QStringLiteral("valorImpostoSobreOprFinanceirasRecebidoTitulo"));
            lTit.ValorAbatimento = JSONMoeda(j, QStringLiteral("valorAbatimentoTotal"));
            lTit.valorAbatimentoTituloCobranca = JSONMoeda(j, QStringLiteral("valorAbatimentoTituloCobranca"));
            // Marks the fine as an amount: PercentualMulta, despite its name, gets the fine
            // received in money on the next line. The two have to change together.
            lTit.MultaValorFixo = true;
            lTit.PercentualMulta = JSONNumero(j, QStringLiteral("valorMultaRecebido"));
            // Must come after EstadoTitulo, whose result it refines. State 7 with write-off 1 goes
            // from "BAIXADO" to "BAIXADO POR SOLICITACAO"; state 6 with an unlisted write-off code
            // stays "LIQUIDADO".
            lTit.EstadoTituloCobranca =
                TipoBaixa(int(JSONInteiro(j, QStringLiteral("codigoTipoBaixaTitulo"))), lTit.EstadoTituloCobranca);
            lTit.CodigoOcorrenciaCartorio = QString::number(JSONInteiro(j, QStringLiteral("codigoOcorrenciaCartorio"), 0, std::numeric_limits<qint64>::max()));
            lTit.Sacado.NomeSacado = JSONTexto(j, QStringLiteral("nomeSacadoCobranca"));
            lTit.Sacado.Logradouro = JSONTexto(j, QStringLiteral("textoEnderecoSacadoCobranca"));
            lTit.Sacado.Bairro = JSONTexto(j, QStringLiteral("nomeBairroSacadoCobranca"));
            lTit.Sacado.Cidade = JSONTexto(j, QStringLiteral("nomeMunicipioSacadoCobranca"));
            break;
        }
        // Creating and cancelling share one reading, which takes just the QR code fields; the
        // number stays the one set from the title at the start.
        case tpPIXCriar:
        case tpPIXCancelar: LerPIXPlano(j, lTit); break;
        case tpPIXConsultar:
            lID.NossoNum = JSONTexto(j, QStringLiteral("id"));
            lTit.NossoNumero = lID.NossoNum;
            lTit.ValorDocumento = JSONMoeda(j, QStringLiteral("valorOriginalTituloCobranca"));
            lTit.DataRegistro = DataBB(JSONTexto(j, QStringLiteral("dataRegistroTituloCobranca")));
            LerPIXPlano(j, lTit);
            break;
        // Other operations keep what was stored before the switch: status, request, raw JSON and
        // the title's number.
        default: break;
        }
    } catch (const EDOZuBoletoValorForaDaFaixa &) {
        // Handlers are tried in order, so this one stands before the general one, which would
        // reduce the error to a plain false and lose the field's name.
        throw;  // a number out of range, said with its field
    } catch (const Exception &) {
        // Fields filled before the exception keep their values, so after false the return may be
        // half read.
        return false;
    }
    return true;
}

// Adds its returns to FDOZuBoleto's list and does not clear what the list already holds. The first
// is created before the answer is looked at, so that an empty, rejected or boleto-free answer also
// leaves one return with the status and the request.
bool TRetornoEnvio_BancoBrasil_API::LerListaRetorno()
{
    TDOZuBoletoRetornoWS *lPrimeiro = FDOZuBoleto->CriarRetornoWebNaLista();
    lPrimeiro->HTTPResultCode = FHTTPResultCode;
    lPrimeiro->JSONEnvio = FEnvWS;
    if (FDOZuTitulo)
        lPrimeiro->DadosRet.IDBoleto.NossoNum = FDOZuTitulo->NossoNumero();
    if (FRetWS.isEmpty()) {
        RejeicoesVazias(*lPrimeiro, FHTTPResultCode);
        return true;
    }
    const QJsonObject j = ObjetoDaResposta(FRetWS);
    try {
        lPrimeiro->JSON = FRetWS;
        // Unlike LerRetorno, this does not depend on the HTTP status, and one set of names is
        // read. Ocorrencia takes the "codigoRetorno" value.
        if (j.value(QStringLiteral("erros")).isArray()) {
            for (const QJsonValue &v : JSONLista(j, QStringLiteral("erros"))) {
                const QJsonObject e = v.toObject();
                TDOZuBoletoRejeicao *r = lPrimeiro->CriarRejeicaoLista();
                r->Codigo = JSONTexto(e, QStringLiteral("codigoMensagem"));
                r->Versao = JSONTexto(e, QStringLiteral("versaoMensagem"));
                r->Mensagem = JSONTexto(e, QStringLiteral("textoMensagem"));
                r->Ocorrencia = JSONTexto(e, QStringLiteral("codigoRetorno"));
            }
        }
        // Tested whether or not "erros" had entries, so one answer can add rejections from both
        // forms.
        if (!JSONTexto(j, QStringLiteral("error")).isEmpty()) {
            TDOZuBoletoRejeicao *r = lPrimeiro->CriarRejeicaoLista();
            r->Codigo = JSONTexto(j, QStringLiteral("statusCode"));
            r->Versao = JSONTexto(j, QStringLiteral("error"));
            r->Mensagem = JSONTexto(j, QStringLiteral("message"));
        }
        if (!lPrimeiro->ListaRejeicao().IsEmpty())
            return true;
        const QJsonArray lBoletos = JSONLista(j, QStringLiteral("boletos"));
        // Paging marks belong to the whole answer. Only the exact text "S" means that more boletos
        // follow, and proximoIndice is the index given for the next query.
        const bool lContinua = JSONTexto(j, QStringLiteral("indicadorContinuidade")) == QStringLiteral("S");
        const int lProximo = int(JSONInteiro(j, QStringLiteral("proximoIndice"), 0));
        for (qsizetype i = 0; i < lBoletos.size(); ++i) {
            // The first boleto reuses the return made above, so three boletos give three returns
            // and not four. Status, request and raw JSON are stored in that first one only.
            TDOZuBoletoRetornoWS *r = i == 0 ? lPrimeiro : FDOZuBoleto->CriarRetornoWebNaLista();
            const QJsonObject b = lBoletos.at(i).toObject();
            // Copied to each boleto's return, so a caller can read the paging marks from whichever
            // one it holds. With no boletos the loop does not run and they are not set.
            r->indicadorContinuidade = lContinua;
            r->proximoIndice = lProximo;
            TDOZuBoletoIDBoleto &lID = r->DadosRet.IDBoleto;
            TDOZuBoletoTituloRet &lTit = r->DadosRet.TituloRet;
            // Bar code, digit line and URL are not read from the list entries; they are emptied
            // here, and the emptied values are copied to lTit below.
            lID.CodBarras.clear();
            lID.LinhaDig.clear();
            lID.URL.clear();
            lID.NossoNum = JSONTexto(b, QStringLiteral("numeroBoletoBB"));
            if (lID.NossoNum.isEmpty() && FDOZuTitulo)
                lID.NossoNum = FDOZuTitulo->NossoNumero();
            lTit.CodBarras = lID.CodBarras;
            lTit.LinhaDig = lID.LinhaDig;
            lTit.URL = lID.URL;
            lTit.NossoNumero = lID.NossoNum;
            // Takes the number after the fallback, so a title's own number is cut too if it has 20
            // characters.
            lTit.NossoNumeroCorrespondente = TrataNossoNumero(lID.NossoNum);
            lTit.Vencimento = DataBB(JSONTexto(b, QStringLiteral("dataVencimento")));
            lTit.ValorDocumento = JSONMoeda(b, QStringLiteral("valorOriginal"));
            // Reduced to its digits before it is stored, as is the state code below.
            lTit.Carteira = SomenteNumeros(JSONTexto(b, QStringLiteral("carteiraConvenio")));
            lTit.Modalidade = int(JSONInteiro(b, QStringLiteral("variacaoCarteiraConvenio")));
            lTit.CodigoEstadoTituloCobranca = SomenteNumeros(JSONTexto(b, QStringLiteral("codigoEstadoTituloCobranca")));
            // The list brings the state as text, so EstadoTitulo is not consulted, and the wording
            // may differ from that of a detail query.
            lTit.EstadoTituloCobranca = JSONTexto(b, QStringLiteral("estadoTituloCobranca"));
            lTit.Contrato = JSONTexto(b, QStringLiteral("contrato"));
            lTit.DataRegistro = DataBB(JSONTexto(b, QStringLiteral("dataRegistro")));
            lTit.DataMovimento = DataBB(JSONTexto(b, QStringLiteral("dataMovimento")));
            lTit.DataCredito = DataBB(JSONTexto(b, QStringLiteral("dataCredito")));
            lTit.DataBaixa = DataBB(JSONTexto(b, QStringLiteral("dataRecebimentoTitulo")));
            lTit.DataDesconto = DataBB(JSONTexto(b, QStringLiteral("dataDescontoTitulo")));
            lTit.DataDesconto2 = DataBB(JSONTexto(b, QStringLiteral("dataSegundoDescontoTitulo")));
            lTit.DataDesconto3 = DataBB(JSONTexto(b, QStringLiteral("dataTerceiroDescontoTitulo")));
            lTit.DataMulta = DataBB(JSONTexto(b, QStringLiteral("dataMultaTitulo")));
            lTit.DataProtesto = DataBB(JSONTexto(b, QStringLiteral("dataProtestoTituloCobranca")));
            lTit.ValorAtual = JSONNumero(b, QStringLiteral("valorAtual"));
            lTit.ValorPago = JSONMoeda(b, QStringLiteral("valorPago"));
        }
    } catch (const EDOZuBoletoValorForaDaFaixa &) {
        throw;  // a number out of range, said with its field
    } catch (const Exception &) {
        // Returns already added stay in FDOZuBoleto's list, the last of them possibly half filled.
        return false;
    }
    return true;
}
