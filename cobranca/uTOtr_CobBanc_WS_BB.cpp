/*
 * Prepares the component for Banco do Brasil and turns the bank's answers into title states. The
 * base class sends the titles and then calls the reads defined here. Those hand the shared loops a
 * small function: one stores what each operation brings back, the other picks the state in a
 * period query.
 */
#include "cobranca/uTOtr_CobBanc_WS_BB.h"

#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuBoletoRetornoWS.h"
#include "boleto/TDOZuTitulo.h"

TOtr_CobBanc_WS_BB::TOtr_CobBanc_WS_BB()
{
    FCodigoBanco = QStringLiteral("001");
    FNomeBanco = QStringLiteral("Banco do Brasil S.A.");
    FDozuBoleto->Banco().SetTipoCobranca(cobBancoDoBrasilAPI);
    // The space between the two scopes is already percent-encoded.
    FDozuBoleto->Cedente().CedenteWS().SetScope(
        QStringLiteral("cobrancas.boletos-info%20cobrancas.boletos-requisicao"));
}

void TOtr_CobBanc_WS_BB::LerRetornoEnvio()
{
    // Every answer is read: a change or write-off of several titles answers each of them.
    TLeitura l;
    // LerTitulos calls this for a 2xx answer, and the true it returns lets the loop go on to the
    // next title.
    l.Sucesso = [this](TOtr_CobBanc_TiTulo &t, TDOZuTitulo &c, const TDOZuBoletoRetornoWS &r) {
        const TDOZuBoletoTituloRet &ret = r.DadosRet.TituloRet;
        const auto lComuns = [&] {
            t.SetWsCodBarras(ret.CodBarras);
            t.SetWsLinhaDigitavel(ret.LinhaDig);
            t.SetQrCodePix(ret.EMV);
        };
        switch (Operacao()) {
        case tpInclui:
            t.SetWsCodigoSituacao(QStringLiteral("1"));
            t.SetWsNossoNumeroCompleto(ret.NossoNumero);
            lComuns();
            break;
        case tpAltera: t.SetWsCodigoSituacao(QStringLiteral("1")); break;
        case tpBaixa: t.SetWsCodigoSituacao(QStringLiteral("7")); break;
        // CopiarDetalhe sets the full number itself, so lComuns leaves it out.
        case tpConsultaDetalhe:
            t.SetWsCodigoSituacao(ret.CodigoEstadoTituloCobranca);
            CopiarDetalhe(t, c);
            lComuns();
            break;
        default: break;
        }
        return true;
    };
    LerTitulos(l);
}

qint32 TOtr_CobBanc_WS_BB::LerRetornoConsultaPeriodo()
{
    return LerPeriodo([](const TDOZuBoletoRetornoWS &r) { return r.DadosRet.TituloRet.CodigoEstadoTituloCobranca; },
                      false);
}
