/*
 * Adapts the shared bank web-service flow to Banco Inter, where a registration may still be in
 * processing when the first answer comes. Enviar prepares the titles, calls the bank, repeats a
 * detail query while a title is still being processed, and then has LerRetornoEnvio copy the
 * answers back. The query readers turn the bank's state texts into positions of the Situacoes
 * list. The current operation is shared state: the send reader branches on it, so the polling must
 * put it back.
 */
#include "cobranca/uTOtr_CobBanc_WS_Inter.h"

#include "TAnalyticsSender.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuBoletoRetornoWS.h"
#include "boleto/TDOZuTitulo.h"

namespace {
// With the pause below, a registration waits at most 5 x 5000 ms = 25 seconds, plus the time of
// the calls themselves.
constexpr int kConsultasEmProcessamento = 5;
constexpr quint32 kPausaEmProcessamento = 5000;
}  // namespace

TOtr_CobBanc_WS_Inter::TOtr_CobBanc_WS_Inter()
{
    FCodigoBanco = QStringLiteral("077");
    FNomeBanco = QStringLiteral("Banco Inter S.A.");
    FDozuBoleto->Banco().SetTipoCobranca(cobBancoInter);
    FDozuBoleto->Cedente().CedenteWS().SetScope(QStringLiteral("boleto-cobranca.read boleto-cobranca.write"));
}

// The position is the state code kept in the title, so the order must not change: "EMABERTO" gives
// "2" and "CANCELADO" gives "4", the same codes LerRetornoEnvio writes directly.
const QStringList &TOtr_CobBanc_WS_Inter::Situacoes()
{
    static const QStringList l{QStringLiteral("EXPIRADO"),  QStringLiteral("VENCIDO"),
                               QStringLiteral("EMABERTO"),  QStringLiteral("RECEBIDO"),
                               QStringLiteral("CANCELADO"), QStringLiteral("EM_PROCESSAMENTO")};
    return l;
}

void TOtr_CobBanc_WS_Inter::ConfigurarWebService(TOtr_CobBanc_TiTulo &ATitulo)
{
    // Inter always answers with PIX data.
    ATitulo.SetGeracaoPix(true);
    // Called after the flag is set, so that the base configures the service from a title with PIX
    // on.
    TOtr_CobBanc_WS_Dozu::ConfigurarWebService(ATitulo);
}

bool TOtr_CobBanc_WS_Inter::Enviar(TOtr_CobBanc_Controle &ACobranca)
{
    // Nothing to send counts as success: the bank is not called, no event goes out and no answer
    // is read.
    if (!Preparar(ACobranca, QStringLiteral("Não há títulos para gerar remessa"), tpInclui, false))
        return true;
    bool lResultado = ChamarBancoRegistro();
    if (lResultado) {
        // One title still in processing is enough to keep the whole batch polling.
        const auto lEmProcessamento = [this] {
            for (int i = 0; i < FDozuBoleto->ListadeBoletos().Count(); ++i)
                if (FDozuBoleto->ListadeBoletos().GetObject(i)->RetornoWeb().DadosRet.TituloRet.EstadoTituloCobranca ==
                    QLatin1StringView("EM_PROCESSAMENTO"))
                    return true;
            return false;
        };
        // The bank registers asynchronously: a few detail queries, a bounded wait.
        for (int n = 0; n < kConsultasEmProcessamento && lEmProcessamento(); ++n) {
            Esperar(kPausaEmProcessamento);
            SetOperacao(tpConsultaDetalhe);
            lResultado = ChamarBancoRegistro();
            // LerRetornoEnvio copies the registration values under tpInclui; left at
            // tpConsultaDetalhe, it would copy none of them.
            SetOperacao(tpInclui);
        }
    }
    TAnalyticsSender::SendEvento(QStringLiteral("gera_boleto_ws"));
    // Read even when the last call failed, so that titles already answered still get their bank
    // data.
    LerRetornoEnvio();
    return lResultado;
}

void TOtr_CobBanc_WS_Inter::LerRetornoEnvio()
{
    // Keyed by SeuNumero: the answer carries the bank's own nosso número. Every answer is
    // read, so a refused title in the middle does not leave the later ones unread.
    TLeitura l;
    l.PorSeuNumero = true;
    l.Sucesso = [this](TOtr_CobBanc_TiTulo &t, TDOZuTitulo &, const TDOZuBoletoRetornoWS &r) {
        const TDOZuBoletoTituloRet &ret = r.DadosRet.TituloRet;
        if (Operacao() == tpInclui) {
            t.SetWsCodigoSituacao(QStringLiteral("2"));
            t.SetWsNossoNumeroCompleto(ret.NossoNumero);
            // An empty number in the answer must not erase the one the title already has; the PIX
            // code below is guarded the same way.
            if (!ret.NossoNumero.isEmpty())
                t.SetNossoNumero(ret.NossoNumero);
            t.SetWsCodBarras(ret.CodBarras);
            t.SetWsLinhaDigitavel(ret.LinhaDig);
            t.SetWsCodigoSolicitacao(ret.NossoNumeroCorrespondente);
            if (!ret.EMV.isEmpty())
                t.SetQrCodePix(ret.EMV);
        } else if (Operacao() == tpBaixa) {
            t.SetWsCodigoSituacao(QStringLiteral("4"));
        }
        return true;
    };
    LerTitulos(l);
}

void TOtr_CobBanc_WS_Inter::LerRetornoConsulta()
{
    TLeitura l;
    l.Sucesso = [](TOtr_CobBanc_TiTulo &t, TDOZuTitulo &, const TDOZuBoletoRetornoWS &r) {
        const TDOZuBoletoTituloRet &ret = r.DadosRet.TituloRet;
        t.SetWsCodigoSituacao(PosicaoSituacao(Situacoes(), ret.EstadoTituloCobranca));
        t.SetValorPago(ret.ValorPago);
        t.SetDataOcorrencia(ret.DataMovimento);
        t.SetDataCredito(ret.DataCredito);
        // The settlement rule applies to "RECEBIDO" alone, while RegraValorPago runs for every
        // state and sees just the title, so the paid value has to be set before it.
        if (ret.EstadoTituloCobranca == QLatin1StringView("RECEBIDO"))
            RegraLiquidacao(t, ret);
        RegraValorPago(t);
        t.SetWsCodBarras(ret.CodBarras);
        t.SetWsLinhaDigitavel(ret.LinhaDig);
        t.SetQrCodePix(ret.EMV);
        t.SetWsCodigoSolicitacao(ret.NossoNumeroCorrespondente);
        return true;
    };
    LerTitulos(l);
}

qint32 TOtr_CobBanc_WS_Inter::LerRetornoConsultaPeriodo()
{
    return LerPeriodo(
        [](const TDOZuBoletoRetornoWS &r) { return PosicaoSituacao(Situacoes(), r.DadosRet.TituloRet.EstadoTituloCobranca); },
        true);
}
