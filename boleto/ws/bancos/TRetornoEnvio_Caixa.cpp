// What the bank's web service answered, read into the component's returns (the writer of the
// requests is TBoletoW_Caixa.cpp).
#include "boleto/ws/bancos/TBoletoW_Caixa.h"

#include <QRegularExpression>

#include <cmath>

#include "boleto/TDOZuBoleto.h"
#include "boleto/ws/EnderecosBoletoWS.h"
#include "boleto/ws/TBoletoWS.h"
#include "boleto/ws/TDOZuBoletoWebServiceURL.h"
#include "boleto/ws/UtilBoletoWS.h"
#include "dznGerador.h"
#include "dznLeitor.h"

using namespace UtilBoletoWS;

QString TRetornoEnvio_Caixa::CodigoEstadoTitulo(const QString &ASituacao)
{
    const QString s = ASituacao.toUpper();
    if (s.contains(QLatin1String("EM ABERTO")))
        return QStringLiteral("01");
    if (s.contains(QLatin1String("BAIXA POR DEVOLUCAO")) || s.contains(QLatin1String("BAIXA POR ESTORNO")))
        return QStringLiteral("07");
    if (s.contains(QLatin1String("BAIXA POR PROTESTO")))
        return QStringLiteral("13");
    if (s.contains(QLatin1String("ENVIADO AO CARTORIO")))
        return QStringLiteral("02");
    if (s.contains(QLatin1String("LIQUIDADO NO CARTORIO")))
        return QStringLiteral("10");
    if (s.contains(QLatin1String("LIQUIDADO")) || s.contains(QLatin1String("TITULO JA PAGO NO DIA")))
        return QStringLiteral("06");
    return {};
}

bool TRetornoEnvio_Caixa::RetornoEnvio(int AIndex)
{
    static const QRegularExpression kCorpo(QStringLiteral("<soapenv:Body(?:\\s[^>]*)?>([\\s\\S]*)</soapenv:Body\\s*>"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = kCorpo.match(FRetWS);
    SetRetWS(m.hasMatch() ? m.captured(1).trimmed() : QString());
    return TRetornoEnvioSOAP::RetornoEnvio(AIndex);
}

bool TRetornoEnvio_Caixa::LerRetorno(TDOZuBoletoRetornoWS &R)
{
    TLeitor &l = *FLeitor;
    l.Arquivo.remove(QStringLiteral("sibar_base:"));
    l.Grupo = l.Arquivo;
    R.HTTPResultCode = FHTTPResultCode;
    R.JSONEnvio = FEnvWS;
    R.Header.Operacao = FDOZuBoleto->Configuracoes().WebService().Operacao();
    const auto T = [&l](const char *ATag) { return l.rCampo(tcStr, QLatin1String(ATag)).AsString(); };
    const auto I = [&l](const char *ATag) { return l.rCampo(tcInt, QLatin1String(ATag)).AsInteger(); };
    const auto D = [&l](const char *ATag) { return l.rCampo(tcDat, QLatin1String(ATag)).AsDateTime(); };
    const auto N = [&l](const char *ATag) { return l.rCampo(tcDe2, QLatin1String(ATag)).AsDouble(); };
    const auto M = [&N](const char *ATag) { return MoedaDaResposta(N(ATag), QLatin1String(ATag)); };
    const bool lPix = FDOZuBoleto->Cedente().CedenteWS().IndicadorPix();
    try {
        R.CodRetorno = T("COD_RETORNO");
        R.OriRetorno = T("ORIGEM_RETORNO");
        R.MsgRetorno = T("MSG_RETORNO");
        if (!l.rExtrai(1, QStringLiteral("HEADER")).isEmpty()) {
            R.Header.Versao = T("VERSAO");
            R.Header.Autenticacao = T("AUTENTICACAO");
            R.Header.Usuario_Servico = T("USUARIO_SERVICO");
            R.Header.Usuario = T("USUARIO");
            bool lOk = false;
            const TOperacao o = StrToOperacao(lOk, T("OPERACAO"));
            R.Header.Operacao = lOk ? o : tpInclui;
            R.Header.Indice = I("INDICE");
            R.Header.Sistema_Origem = T("SISTEMA_ORIGEM");
            R.Header.SetAgencia(QString::number(I("UNIDADE")));
            R.Header.Id_Origem = T("IDENTIFICADOR_ORIGEM");
            R.Header.Data_Hora = l.rCampo(tcDatHorCFe, QStringLiteral("DATA_HORA")).AsDateTime();
            R.Header.Id_Processo = T("ID_PROCESSO");
        }
        if (l.rExtrai(1, QStringLiteral("DADOS")).isEmpty())
            return true;
        TDOZuBoletoDadosRet &d = R.DadosRet;
        d.Excecao = T("EXCECAO");
        if (!l.rExtrai(2, QStringLiteral("CONTROLE_NEGOCIAL")).isEmpty()) {
            d.ControleNegocial.OriRetorno = T("ORIGEM_RETORNO");
            d.ControleNegocial.CodRetorno = T("COD_RETORNO");
            d.ControleNegocial.NSU = T("NSU");
            if (!l.rExtrai(3, QStringLiteral("MENSAGENS")).isEmpty())
                d.ControleNegocial.Retorno = T("RETORNO");
        }
        if (!l.rExtrai(2, QStringLiteral("COMPROVANTE")).isEmpty()) {
            d.Comprovante.Data = D("DATA");
            d.Comprovante.Hora = T("HORA");
        }
        for (const char *g : {"INCLUI_BOLETO", "BAIXA_BOLETO", "ALTERA_BOLETO"}) {
            if (l.rExtrai(2, QLatin1String(g)).isEmpty())
                continue;
            d.IDBoleto.CodBarras = T("CODIGO_BARRAS");
            d.IDBoleto.LinhaDig = T("LINHA_DIGITAVEL");
            d.IDBoleto.NossoNum = T("NOSSO_NUMERO");
            d.IDBoleto.URL = T("URL");
            if (lPix)
                d.TituloRet.EMV = T("QRCODE");
            break;
        }
        if (l.rExtrai(2, QStringLiteral("CONSULTA_BOLETO")).isEmpty() || l.rExtrai(3, QStringLiteral("TITULO")).isEmpty())
            return true;
        TDOZuBoletoTituloRet &t = d.TituloRet;
        const QString lSituacao = T("SITUACAO");
        d.ControleNegocial.Retorno = lSituacao;
        t.EstadoTituloCobranca = lSituacao;
        t.CodigoEstadoTituloCobranca = CodigoEstadoTitulo(lSituacao);
        t.NumeroDocumento = T("NUMERO_DOCUMENTO");
        t.Vencimento = D("DATA_VENCIMENTO");
        t.ValorDocumento = M("VALOR");
        t.EspecieDoc = T("TIPO_ESPECIE");
        bool lOk = false;
        const TDOZuAceiteTitulo a = StrToIndicadorSN(lOk, T("FLAG_ACEITE"));
        t.Aceite = lOk ? a : atSim;
        t.DataDocumento = D("DATA_EMISSAO");
        t.DataRegistro = t.DataDocumento;
        t.ValorAbatimento = M("VALOR_ABATIMENTO");
        t.EspecieMod = QString::number(I("CODIGO_MOEDA"));
        t.ValorIOF = M("VALOR_IOF");
        t.SeuNumero = T("IDENTIFICACAO_EMPRESA");
        t.CodBarras = T("CODIGO_BARRAS");
        t.LinhaDig = T("LINHA_DIGITAVEL");
        t.URL = T("URL");
        t.ValorPago = M("VALOR_PAGO");
        const TDateTime lPagamento = l.rCampo(tcDatHor, QStringLiteral("DATA_HORA_PAGAMENTO")).AsDateTime();
        t.DataCredito = lPagamento;
        t.DataBaixa = lPagamento;
        if (lPix)
            t.EMV = T("QRCODE");
        if (!l.rExtrai(4, QStringLiteral("JUROS_MORA")).isEmpty()) {
            const TDOZuCodigoJuros c = StrToCodigoJuros(lOk, T("TIPO"));
            t.CodigoMoraJuros = lOk ? c : cjValorDia;
            t.DataMoraJuros = D("DATA");
            t.ValorMoraJuros = M(t.CodigoMoraJuros == cjValorDia ? "VALOR" : "PERCENTUAL");
        }
        if (!l.rExtrai(4, QStringLiteral("POS_VENCIMENTO")).isEmpty()) {
            const TDOZuCodigoNegativacao c = StrToCodigoNegativacao(lOk, T("ACAO"));
            t.CodigoNegativacao = lOk ? c : cnNenhum;
            t.DiasDeProtesto = I("NUMERO_DIAS");
        }
        if (!l.rExtrai(4, QStringLiteral("PAGADOR")).isEmpty()) {
            t.Sacado.CNPJCPF = T("CNPJ").trimmed().isEmpty() ? T("CPF") : T("CNPJ");
            t.Sacado.NomeSacado = T("NOME").isEmpty() ? T("RAZAO_SOCIAL") : T("NOME");
            if (!l.rExtrai(5, QStringLiteral("ENDERECO")).isEmpty()) {
                t.Sacado.Logradouro = T("LOGRADOURO");
                t.Sacado.Bairro = T("BAIRRO");
                t.Sacado.Cidade = T("CIDADE");
                t.Sacado.UF = T("UF");
                t.Sacado.CEP = T("CEP");
            }
        }
        if (!l.rExtrai(4, QStringLiteral("SACADOR_AVALISTA")).isEmpty()) {
            t.SacadoAvalista.CNPJCPF = T("CNPJ").trimmed().isEmpty() ? T("CPF") : T("CNPJ");
            t.SacadoAvalista.NomeAvalista = T("NOME").isEmpty() ? T("RAZAO_SOCIAL") : T("NOME");
        }
        if (!l.rExtrai(4, QStringLiteral("MULTA")).isEmpty()) {
            t.DataMulta = D("DATA");
            t.PercentualMulta = N("VALOR");
            t.CodigoMulta = cmValorFixo;
            if (t.PercentualMulta == 0) {
                t.PercentualMulta = N("PERCENTUAL");
                t.CodigoMulta = cmPercentual;
            }
        }
        if (!l.rExtrai(4, QStringLiteral("DESCONTOS")).isEmpty()) {
            for (int i = 1; i <= 2; ++i) {
                if (l.rExtrai(5, QStringLiteral("DESCONTO"), QString(), i).isEmpty())
                    break;
                TDateTime &lData = i == 1 ? t.DataDesconto : t.DataDesconto2;
                Currency &lValor = i == 1 ? t.ValorDesconto : t.ValorDesconto2;
                lData = D("DATA");
                lValor = M("VALOR");
                t.CodigoDesconto = cdValorFixo;
                if (lValor.Raw() == 0) {
                    lValor = M("PERCENTUAL");
                    t.CodigoDesconto = cdPercentual;
                }
            }
        }
        if (!l.rExtrai(4, QStringLiteral("FICHA_COMPENSACAO")).isEmpty() && !l.rExtrai(5, QStringLiteral("MENSAGENS")).isEmpty()) {
            for (int i = 1;; ++i) {
                const QString m = l.rExtrai(6, QStringLiteral("MENSAGEM"), QString(), i);
                if (m.isEmpty())
                    break;
                t.Mensagem.Add(T("MENSAGEM"));
            }
        }
        if (!l.rExtrai(4, QStringLiteral("RECIBO_PAGADOR")).isEmpty() && !l.rExtrai(5, QStringLiteral("MENSAGENS")).isEmpty()) {
            QString *lInstrucoes[] = {&t.Instrucao1, &t.Instrucao2, &t.Instrucao3};
            for (int i = 1; i <= 3; ++i) {
                if (l.rExtrai(6, QStringLiteral("MENSAGEM"), QString(), i).isEmpty())
                    break;
                *lInstrucoes[i - 1] = T("MENSAGEM");
            }
        }
        if (!l.rExtrai(4, QStringLiteral("PAGAMENTO")).isEmpty()) {
            t.QtdePagamentoParcial = I("QUANTIDADE_PERMITIDA");
            const TTipo_Pagamento p = StrToTipoPagamento(lOk, T("TIPO"));
            t.TipoPagamento = lOk ? p : tpAceita_Qualquer_Valor;
            t.ValorMinPagamento = M("VALOR_MINIMO");
            t.ValorMaxPagamento = M("VALOR_MAXIMO");
            t.PercentualMinPagamento = M("PERCENTUAL_MINIMO");
            t.PercentualMaxPagamento = M("PERCENTUAL_MAXIMO");
        }
    } catch (const EDOZuBoletoValorForaDaFaixa &) {
        throw;  // an amount out of range, said with its field
    } catch (const Exception &) {
        return false;
    }
    return true;
}
