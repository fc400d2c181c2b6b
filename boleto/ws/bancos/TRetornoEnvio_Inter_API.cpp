// What the bank's web service answered, read into the component's returns (the writer of the
// requests is TBoletoW_Inter_API.cpp).
#include "boleto/ws/bancos/TBoletoW_Inter_API.h"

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

TDateTime TRetornoEnvio_Inter_API::LerData(const QString &ATexto)
{
    if (ATexto.size() < 10)
        return 0;
    bool a = false, b = false, c = false;
    const int y = ATexto.mid(0, 4).toInt(&a), m = ATexto.mid(5, 2).toInt(&b), d = ATexto.mid(8, 2).toInt(&c);
    TDateTime r = 0;
    if (!a || !b || !c || !TryEncodeDate(y, m, d, r))
        return 0;
    return r;
}

bool TRetornoEnvio_Inter_API::Pix() const
{
    return FDOZuBoleto->Cedente().CedenteWS().IndicadorPix();
}

namespace {

void RegraA(TDOZuBoletoRetornoWS &R, const QJsonObject &j)
{
    if (JSONTexto(j, QStringLiteral("codigo")).isEmpty())
        return;
    TDOZuBoletoRejeicao *r = R.CriarRejeicaoLista();
    r->Codigo = JSONTexto(j, QStringLiteral("codigo"));
    r->Versao = JSONTexto(j, QStringLiteral("parametro"));
    r->Mensagem = JSONTexto(j, QStringLiteral("mensagem"));
}

void RegraB(TDOZuBoletoRetornoWS &R, const QJsonObject &j)
{
    for (const QJsonValue &v : JSONLista(j, QStringLiteral("violacoes"))) {
        const QJsonObject e = v.toObject();
        TDOZuBoletoRejeicao *r = R.CriarRejeicaoLista();
        r->Codigo = JSONTexto(e, QStringLiteral("codigo"));
        r->Versao = JSONTexto(e, QStringLiteral("parametro"));
        r->Mensagem = JSONTexto(e, QStringLiteral("razao")) + QStringLiteral(" de ") + JSONTexto(e, QStringLiteral("propriedade")) +
                      QStringLiteral(" Valor :") + JSONTexto(e, QStringLiteral("valor"));
    }
}

void RegraC(TDOZuBoletoRetornoWS &R, const QJsonObject &j)
{
    if (JSONTexto(j, QStringLiteral("title")).isEmpty() && JSONTexto(j, QStringLiteral("detail")).isEmpty())
        return;
    TDOZuBoletoRejeicao *r = R.CriarRejeicaoLista();
    r->Codigo = JSONTexto(j, QStringLiteral("title"));
    r->Mensagem = JSONTexto(j, QStringLiteral("detail")) + QStringLiteral(" Data e Hora: ") + JSONTexto(j, QStringLiteral("timestamp"));
}

// The charge tables of version 2 (detail and list).
void EncargosV2(TDOZuBoletoTituloRet &T, const QJsonObject &j, bool ASoObjetos)
{
    using R = TRetornoEnvio_Inter_API;
    const auto lLer = [&](const QString &AChave, auto AFuncao) {
        if (!ASoObjetos || j.value(AChave).isObject())
            AFuncao(JSONObjeto(j, AChave));
    };
    lLer(QStringLiteral("mora"), [&](const QJsonObject &m) {
        const QString c = JSONTexto(m, QStringLiteral("codigo"));
        if (c == QLatin1String("TAXAMENSAL") || c == QLatin1String("VALORDIA")) {
            T.CodigoMoraJuros = c == QLatin1String("TAXAMENSAL") ? cjTaxaMensal : cjValorDia;
            T.ValorMoraJuros = JSONMoeda(m, c == QLatin1String("TAXAMENSAL") ? QStringLiteral("taxa") : QStringLiteral("valor"));
            T.DataMoraJuros = R::LerData(JSONTexto(m, QStringLiteral("data")));
        } else {
            T.CodigoMoraJuros = cjIsento;
            T.ValorMoraJuros = Currency();
        }
    });
    lLer(QStringLiteral("multa"), [&](const QJsonObject &m) {
        const QString c = JSONTexto(m, QStringLiteral("codigo"));
        if (c == QLatin1String("PERCENTUAL")) {
            T.PercentualMulta = JSONNumero(m, QStringLiteral("taxa"));
            T.MultaValorFixo = false;
            T.DataMulta = R::LerData(JSONTexto(m, QStringLiteral("data")));
        } else if (c == QLatin1String("VALORFIXO")) {
            T.PercentualMulta = JSONNumero(m, QStringLiteral("valor"));
            T.MultaValorFixo = true;
            T.ValorMulta = JSONMoeda(m, QStringLiteral("valor"));
            T.DataMulta = R::LerData(JSONTexto(m, QStringLiteral("data")));
        } else {
            T.PercentualMulta = 0;
            T.MultaValorFixo = false;
            T.ValorMulta = Currency();
        }
    });
    lLer(QStringLiteral("desconto1"), [&](const QJsonObject &d) {
        const QString c = JSONTexto(d, QStringLiteral("codigo"));
        if (c == QLatin1String("VALORFIXODATAINFORMADA")) {
            T.ValorDesconto = JSONMoeda(d, QStringLiteral("valor"));
            T.CodigoDesconto = cdValorFixo;
            T.DataDesconto = R::LerData(JSONTexto(d, QStringLiteral("data")));
        } else if (c == QLatin1String("PERCENTUALDATAINFORMADA")) {
            T.ValorDesconto = JSONMoeda(d, QStringLiteral("taxa"));
            T.CodigoDesconto = cdPercentual;
            T.DataDesconto = R::LerData(JSONTexto(d, QStringLiteral("data")));
        } else {
            T.ValorDesconto = Currency();
            T.CodigoDesconto = cdSemDesconto;
        }
    });
}

void PagadorV2(TDOZuBoletoTituloRet &T, const QJsonObject &p, const QString &AEndereco)
{
    T.Sacado.NomeSacado = JSONTexto(p, QStringLiteral("nome"));
    T.Sacado.Cidade = JSONTexto(p, QStringLiteral("cidade"));
    T.Sacado.UF = JSONTexto(p, QStringLiteral("uf"));
    T.Sacado.Bairro = JSONTexto(p, QStringLiteral("bairro"));
    T.Sacado.CEP = JSONTexto(p, QStringLiteral("cep"));
    T.Sacado.Numero = JSONTexto(p, QStringLiteral("numero"));
    T.Sacado.Logradouro = JSONTexto(p, AEndereco);
    T.Sacado.CNPJCPF = JSONTexto(p, QStringLiteral("cpfCnpj"));
}

void IdentificacaoV2(TDOZuBoletoRetornoWS &R, const QJsonObject &j)
{
    TDOZuBoletoIDBoleto &id = R.DadosRet.IDBoleto;
    id.CodBarras = JSONTexto(j, QStringLiteral("codigoBarras"));
    id.LinhaDig = JSONTexto(j, QStringLiteral("linhaDigitavel"));
    id.NossoNum = JSONTexto(j, QStringLiteral("nossoNumero"));
    R.DadosRet.TituloRet.CodBarras = id.CodBarras;
    R.DadosRet.TituloRet.LinhaDig = id.LinhaDig;
    R.DadosRet.TituloRet.NossoNumero = id.NossoNum;
}

}  // namespace

bool TRetornoEnvio_Inter_API::RetornoEnvio(int AIndex)
{
    if (FDOZuBoleto->ListadeBoletos().IsEmpty() || FDOZuBoleto->Configuracoes().WebService().Operacao() == tpConsulta)
        return LerListaRetorno();
    TDOZuTitulo *t = FDOZuBoleto->ListadeBoletos().GetObject(AIndex);
    FDOZuTitulo = t;
    const bool r = LerRetorno(t->RetornoWeb(), AIndex);
    t->QrCode();
    return r;
}

bool TRetornoEnvio_Inter_API::LerRetorno(TDOZuBoletoRetornoWS &R, int AIndex)
{
    R.HTTPResultCode = FHTTPResultCode;
    R.JSONEnvio = FEnvWS;
    R.Header.Operacao = FDOZuBoleto->Configuracoes().WebService().Operacao();
    if (FRetWS.isEmpty())
        return true;
    const QJsonObject j = ObjetoDaResposta(FRetWS);
    R.JSON = FRetWS;
    try {
        if (Pix())
            return LerRetornoCobranca(R, j, AIndex);
        if (FHTTPResultCode >= 400) {
            RegraA(R, j);
            if (j.value(QStringLiteral("violacoes")).isArray())
                RegraB(R, j);
            else
                RegraC(R, j);
        }
        if (!R.ListaRejeicao().IsEmpty())
            return true;
        TDOZuBoletoTituloRet &T = R.DadosRet.TituloRet;
        if (R.Header.Operacao == tpInclui) {
            IdentificacaoV2(R, j);
            T.SeuNumero = JSONTexto(j, QStringLiteral("seuNumero"));
        } else if (R.Header.Operacao == tpConsultaDetalhe) {
            IdentificacaoV2(R, j);
            R.indicadorContinuidade = false;
            T.ValorDocumento = JSONMoeda(j, QStringLiteral("valorNominal"));
            T.ValorAtual = JSONNumero(j, QStringLiteral("valorNominal"));
            const QString lRecebido =
                j.contains(QStringLiteral("valorTotalRecebimento")) ? QStringLiteral("valorTotalRecebimento") : QStringLiteral("valorTotalRecebido");
            T.ValorPago = JSONMoeda(j, lRecebido);
            T.ValorRecebido = T.ValorPago;
            T.SeuNumero = JSONTexto(j, QStringLiteral("seuNumero"));
            T.DataRegistro = LerData(JSONTexto(j, QStringLiteral("dataEmissao")));
            T.Vencimento = LerData(JSONTexto(j, QStringLiteral("dataVencimento")));
            T.EstadoTituloCobranca = JSONTexto(j, QStringLiteral("situacao"));
            const TDateTime lSituacao = LerData(JSONTexto(j, QStringLiteral("dataHoraSituacao")));
            T.DataMovimento = lSituacao;
            T.DataCredito = lSituacao;
            const QString lEstado = T.EstadoTituloCobranca.toUpper();
            if (lEstado == QLatin1String("RECEBIDO") || lEstado == QLatin1String("PAGO") || lEstado == QLatin1String("CANCELADO"))
                T.DataBaixa = lSituacao;
            EncargosV2(T, j, true);
            if (j.value(QStringLiteral("pagador")).isObject())
                PagadorV2(T, JSONObjeto(j, QStringLiteral("pagador")), QStringLiteral("logradouro"));
        }
    } catch (const EDOZuBoletoValorForaDaFaixa &) {
        throw;  // a number out of range, said with its field
    } catch (const Exception &) {
        return false;
    }
    return true;
}

bool TRetornoEnvio_Inter_API::LerRetornoCobranca(TDOZuBoletoRetornoWS &R, const QJsonObject &j, int AIndex)
{
    if (FHTTPResultCode == 400 || FHTTPResultCode == 415)
        RegraB(R, j);
    else if (FHTTPResultCode == 404)
        RegraA(R, j);
    if (!R.ListaRejeicao().IsEmpty())
        return true;
    TDOZuBoletoIDBoleto &id = R.DadosRet.IDBoleto;
    TDOZuBoletoTituloRet &T = R.DadosRet.TituloRet;
    const QString lCodigo = JSONTexto(j, QStringLiteral("codigoSolicitacao"));
    if (R.Header.Operacao == tpInclui && !lCodigo.isEmpty()) {
        FDOZuBoleto->ListadeBoletos().GetObject(AIndex)->SetNossoNumeroCorrespondente(lCodigo);
        id.IDBoleto = lCodigo;
        return true;
    }
    if (R.Header.Operacao != tpInclui && R.Header.Operacao != tpConsultaDetalhe)
        return true;
    if (j.value(QStringLiteral("boleto")).isObject()) {
        const QJsonObject b = JSONObjeto(j, QStringLiteral("boleto"));
        id.CodBarras = JSONTexto(b, QStringLiteral("codigoBarras"));
        id.LinhaDig = JSONTexto(b, QStringLiteral("linhaDigitavel"));
        id.NossoNum = JSONTexto(b, QStringLiteral("nossoNumero"));
    }
    R.indicadorContinuidade = false;
    if (!id.IDBoleto.isEmpty())
        T.NossoNumeroCorrespondente = id.IDBoleto;
    if (j.value(QStringLiteral("pix")).isObject()) {
        const QJsonObject p = JSONObjeto(j, QStringLiteral("pix"));
        T.TxId = JSONTexto(p, QStringLiteral("txid"));
        T.EMV = JSONTexto(p, QStringLiteral("pixCopiaECola"));
    }
    T.NossoNumero = id.NossoNum;
    const bool lTemCobranca = j.value(QStringLiteral("cobranca")).isObject();
    const QJsonObject c = JSONObjeto(j, QStringLiteral("cobranca"));
    if (lTemCobranca) {
        T.NossoNumeroCorrespondente = JSONTexto(c, QStringLiteral("codigoSolicitacao"));
        T.SeuNumero = JSONTexto(c, QStringLiteral("seuNumero"));
        T.Vencimento = LerData(JSONTexto(c, QStringLiteral("dataVencimento")));
        T.DataDocumento = LerData(JSONTexto(c, QStringLiteral("dataEmissao")));
        T.DataRegistro = T.DataDocumento;
        T.ValorDocumento = JSONMoeda(c, QStringLiteral("valorNominal"));
        T.ValorAtual = JSONNumero(c, QStringLiteral("valorNominal"));
        T.ValorPago = JSONMoeda(c, QStringLiteral("valorTotalRecebido"));
        T.ValorRecebido = T.ValorPago;
    }
    if (j.value(QStringLiteral("mora")).isObject()) {
        const QJsonObject m = JSONObjeto(j, QStringLiteral("mora"));
        const QString k = JSONTexto(m, QStringLiteral("codigo"));
        T.CodigoMoraJuros = k == QLatin1String("TAXAMENSAL") ? cjTaxaMensal : k == QLatin1String("VALORDIA") ? cjValorDia : cjIsento;
        T.ValorMoraJuros = k == QLatin1String("TAXAMENSAL") ? JSONMoeda(m, QStringLiteral("taxa"))
                           : k == QLatin1String("VALORDIA") ? JSONMoeda(m, QStringLiteral("valor"))
                                                            : Currency();
    }
    if (j.value(QStringLiteral("multa")).isObject()) {
        const QJsonObject m = JSONObjeto(j, QStringLiteral("multa"));
        const QString k = JSONTexto(m, QStringLiteral("codigo"));
        const bool lConhecido = k == QLatin1String("PERCENTUAL") || k == QLatin1String("VALORFIXO");
        T.PercentualMulta = lConhecido ? JSONNumero(m, QStringLiteral("valor")) : 0;
        T.MultaValorFixo = k == QLatin1String("VALORFIXO");
        T.ValorMulta = k == QLatin1String("VALORFIXO") ? JSONMoeda(m, QStringLiteral("valor")) : Currency();
    }
    if (j.contains(QStringLiteral("descontos"))) {
        const QJsonObject d = JSONObjeto(j, QStringLiteral("descontos"));
        const QString k = JSONTexto(d, QStringLiteral("codigo"));
        const bool lConhecido = k == QLatin1String("VALORFIXODATAINFORMADA") || k == QLatin1String("PERCENTUALDATAINFORMADA");
        T.ValorDesconto = lConhecido ? JSONMoeda(d, QStringLiteral("taxa")) : Currency();
        T.CodigoDesconto = k == QLatin1String("VALORFIXODATAINFORMADA")    ? cdValorFixo
                           : k == QLatin1String("PERCENTUALDATAINFORMADA") ? cdPercentual
                                                                           : cdSemDesconto;
    }
    T.CodBarras = id.CodBarras;
    T.LinhaDig = id.LinhaDig;
    if (lTemCobranca) {
        const TDateTime lSituacao = LerData(JSONTexto(c, QStringLiteral("dataSituacao")));
        T.DataMovimento = lSituacao;
        T.DataCredito = lSituacao;
        if (c.value(QStringLiteral("pagador")).isObject())
            PagadorV2(T, JSONObjeto(c, QStringLiteral("pagador")), QStringLiteral("endereco"));
        T.EstadoTituloCobranca = JSONTexto(c, QStringLiteral("situacao"));
        static const QStringList kBaixados = {QStringLiteral("CANCELADO"), QStringLiteral("EXPIRADO"), QStringLiteral("PAGO"),
                                              QStringLiteral("MARCADO_RECEBIDO"), QStringLiteral("RECEBIDO")};
        if (kBaixados.contains(T.EstadoTituloCobranca))
            T.DataBaixa = lSituacao;
    }
    return true;
}

bool TRetornoEnvio_Inter_API::LerListaRetorno()
{
    if (Pix()) {
        LerListaRetornoCobranca();
        return true;
    }
    if (FRetWS.isEmpty())
        return true;
    TDOZuBoletoRetornoWS *lPrimeiro = FDOZuBoleto->CriarRetornoWebNaLista();
    lPrimeiro->HTTPResultCode = FHTTPResultCode;
    lPrimeiro->JSONEnvio = FEnvWS;
    try {
        const QJsonObject j = ObjetoDaResposta(FRetWS);
        if (FHTTPResultCode == 400 || FHTTPResultCode == 404)
            RegraA(*lPrimeiro, j);
        lPrimeiro->JSON = FRetWS;
        if (!lPrimeiro->ListaRejeicao().IsEmpty())
            return true;
        const int lIndice = int(std::trunc(FDOZuBoleto->Configuracoes().WebService().Filtro().indiceContinuidade()));
        const bool lUltima = j.value(QStringLiteral("last")).toBool(false);
        lPrimeiro->indicadorContinuidade = !lUltima;
        lPrimeiro->proximoIndice = lUltima ? 0 : lIndice + 1;
        const QJsonArray lItens = JSONLista(j, QStringLiteral("content"));
        for (qsizetype i = 0; i < lItens.size(); ++i) {
            TDOZuBoletoRetornoWS &R = i == 0 ? *lPrimeiro : *FDOZuBoleto->CriarRetornoWebNaLista();
            const QJsonObject e = lItens.at(i).toObject();
            TDOZuBoletoTituloRet &T = R.DadosRet.TituloRet;
            IdentificacaoV2(R, e);
            T.ValorDocumento = JSONMoeda(e, QStringLiteral("valorNominal"));
            T.ValorAtual = JSONNumero(e, QStringLiteral("valorNominal"));
            T.ValorPago = JSONMoeda(e, QStringLiteral("valorTotalRecebimento"));
            T.SeuNumero = JSONTexto(e, QStringLiteral("seuNumero"));
            T.DataRegistro = LerData(JSONTexto(e, QStringLiteral("dataEmissao")));
            T.Vencimento = LerData(JSONTexto(e, QStringLiteral("dataVencimento")));
            T.EstadoTituloCobranca = JSONTexto(e, QStringLiteral("situacao"));
            T.DataMovimento = LerData(JSONTexto(e, QStringLiteral("dataHoraSituacao")));
            T.DataCredito = T.DataMovimento;
            EncargosV2(T, e, false);
            PagadorV2(T, JSONObjeto(e, QStringLiteral("pagador")), QStringLiteral("logradouro"));
            const QString lEstado = T.EstadoTituloCobranca.toUpper();
            if (lEstado == QLatin1String("CANCELADO") || lEstado == QLatin1String("EXPIRADO") || lEstado == QLatin1String("PAGO")) {
                if (T.EstadoTituloCobranca == QLatin1String("PAGO")) {
                    T.ValorRecebido = JSONMoeda(e, QStringLiteral("valorTotalRecebimento"));
                    T.ValorPago = T.ValorRecebido;
                }
                T.DataBaixa = LerData(JSONTexto(e, QStringLiteral("dataHoraSituacao")));
            }
        }
    } catch (const EDOZuBoletoValorForaDaFaixa &) {
        throw;  // a number out of range, said with its field
    } catch (const Exception &) {
        return false;
    }
    return true;
}

void TRetornoEnvio_Inter_API::LerListaRetornoCobranca()
{
    TDOZuBoletoRetornoWS *lPrimeiro = FDOZuBoleto->CriarRetornoWebNaLista();
    lPrimeiro->HTTPResultCode = FHTTPResultCode;
    lPrimeiro->JSONEnvio = FEnvWS;
    if (FRetWS.isEmpty())
        return;
    const QJsonObject j = ObjetoDaResposta(FRetWS);
    if (FHTTPResultCode == 400 || FHTTPResultCode == 404)
        RegraA(*lPrimeiro, j);
    lPrimeiro->JSON = FRetWS;
    if (!lPrimeiro->ListaRejeicao().IsEmpty())
        return;
    const int lIndice = int(std::trunc(FDOZuBoleto->Configuracoes().WebService().Filtro().indiceContinuidade()));
    const bool lUltima = j.value(QStringLiteral("ultimaPagina")).toBool(false);
    lPrimeiro->indicadorContinuidade = !lUltima;
    lPrimeiro->proximoIndice = lUltima ? 0 : lIndice + 1;
    const QJsonArray lItens = JSONLista(j, QStringLiteral("cobrancas"));
    for (qsizetype i = 0; i < lItens.size(); ++i) {
        TDOZuBoletoRetornoWS &R = i == 0 ? *lPrimeiro : *FDOZuBoleto->CriarRetornoWebNaLista();
        const QJsonObject e = lItens.at(i).toObject();
        TDOZuBoletoTituloRet &T = R.DadosRet.TituloRet;
        if (e.value(QStringLiteral("cobranca")).isObject()) {
            const QJsonObject c = JSONObjeto(e, QStringLiteral("cobranca"));
            T.NossoNumeroCorrespondente = JSONTexto(c, QStringLiteral("codigoSolicitacao"));
            T.ValorDocumento = JSONMoeda(c, QStringLiteral("valorNominal"));
            T.ValorAtual = JSONNumero(c, QStringLiteral("valorNominal"));
            T.ValorPago = JSONMoeda(c, QStringLiteral("valorTotalRecebido"));
            T.Vencimento = LerData(JSONTexto(c, QStringLiteral("dataVencimento")));
            T.SeuNumero = JSONTexto(c, QStringLiteral("seuNumero"));
            T.DataRegistro = LerData(JSONTexto(c, QStringLiteral("dataEmissao")));
            T.EstadoTituloCobranca = JSONTexto(c, QStringLiteral("situacao"));
            T.DataMovimento = LerData(JSONTexto(c, QStringLiteral("dataSituacao")));
            T.DataCredito = T.DataMovimento;
            const QString s = T.EstadoTituloCobranca;
            if (s == QLatin1String("PAGO") || s == QLatin1String("RECEBIDO")) {
                T.CodigoEstadoTituloCobranca = JSONTexto(c, QStringLiteral("origemRecebimento"));
                T.ValorPago = JSONMoeda(c, QStringLiteral("valorTotalRecebido"));
                T.ValorRecebido = T.ValorPago;
            }
            if (s == QLatin1String("CANCELADO") || s == QLatin1String("EXPIRADO") || s == QLatin1String("PAGO") ||
                s == QLatin1String("RECEBIDO"))
                T.DataBaixa = T.DataMovimento;
            if (c.value(QStringLiteral("pagador")).isObject()) {
                const QJsonObject p = JSONObjeto(c, QStringLiteral("pagador"));
                T.Sacado.NomeSacado = JSONTexto(p, QStringLiteral("nome"));
                T.Sacado.CNPJCPF = JSONTexto(p, QStringLiteral("cpfCnpj"));
            }
        }
        if (e.value(QStringLiteral("boleto")).isObject())
            IdentificacaoV2(R, JSONObjeto(e, QStringLiteral("boleto")));
        if (e.value(QStringLiteral("pix")).isObject()) {
            const QJsonObject p = JSONObjeto(e, QStringLiteral("pix"));
            T.EMV = JSONTexto(p, QStringLiteral("pixCopiaECola"));
            T.TxId = JSONTexto(p, QStringLiteral("txid"));
        }
    }
}
