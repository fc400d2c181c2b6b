/*
 * Adapts the shared bank web-service flow to Santander: its own interest and fine settings, its
 * state list and its reading of the answers. One send reader serves registration, change,
 * cancellation and detail query, choosing by the current operation what to copy into the title. A
 * refused registration is first looked up by a query, and if the bank has the title, the reading
 * goes on as if the registration had succeeded.
 */
#include "cobranca/uTOtr_CobBanc_WS_Santander.h"

#include "TDadosGerais.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuBoletoRetornoWS.h"
#include "boleto/TDOZuTitulo.h"

TOtr_CobBanc_WS_Santander::TOtr_CobBanc_WS_Santander()
{
    FCodigoBanco = QStringLiteral("353");
    FNomeBanco = QStringLiteral("Banco Santander (Brasil) S.A.");
    FDozuBoleto->Banco().SetTipoCobranca(cobSantander);
    FCodigoMoraJuros = cjTaxaMensal;
    FMultaValorFixo = false;
    TDOZuWebService &ws = FDozuBoleto->Configuracoes().WebService();
    ws.SetVersaoDF(QStringLiteral("V1"));
    ws.SetSSLType(LT_TLSv1_2);
    ws.SetTimeOut(20000);
    // Without a DadosGerais object the production environment is used.
    ws.SetAmbiente(DadosGerais && DadosGerais->HomologacaoBoleto() ? tawsSandBox : tawsProducao);
}

// The position is the state code, so the order is fixed: "ATIVO" is "0" and "BAIXADO" is "1",
// matching the codes LerRetornoEnvio sets after a registration or a cancellation.
const QStringList &TOtr_CobBanc_WS_Santander::Situacoes()
{
    static const QStringList l{QStringLiteral("ATIVO"), QStringLiteral("BAIXADO"), QStringLiteral("LIQUIDADO"),
                               QStringLiteral("LIQUIDADO PARCIALMENTE")};
    return l;
}

void TOtr_CobBanc_WS_Santander::PreencherTitulo(const TOtr_CobBanc_TiTulo &ATitulo)
{
    // Must come first: it makes the component title that FTitulo points to, whose fine date is
    // then replaced.
    TOtr_CobBanc_WS_Dozu::PreencherTitulo(ATitulo);
    // Santander charges the fine from the due date itself.
    if (ATitulo.ValorMoraMulta() > Currency())
        FTitulo->SetDataMulta(ATitulo.DataVencimento());
}

void TOtr_CobBanc_WS_Santander::LerRetornoEnvio()
{
    TLeitura l;
    l.LimparMotivo = true;
    l.PararNoErroHTTP = true;
    l.Recuperar = [this](TOtr_CobBanc_TiTulo &t, TDOZuTitulo &c) {
        // A refused change, cancellation or query stays refused; this also keeps the query made
        // below from starting another one.
        if (Operacao() != tpInclui)
            return false;
        // The bank may already hold the title (a registration answered too late): a query
        // that finds it makes the registration good.
        const bool lPix = t.GeracaoPix();
        // PIX is switched on just for the query; the title's own setting comes back afterwards,
        // and without PIX any code the query brought is cleared.
        t.SetGeracaoPix(true);
        bool lFalhou = false;
        // The exception is held back so that the PIX flag is restored on failure too; the original
        // refusal then stands.
        try {
            ConsultarTitulo(*FControle);
        } catch (...) {
            lFalhou = true;
        }
        t.SetGeracaoPix(lPix);
        if (!lPix)
            t.SetQrCodePix(QString());
        if (lFalhou || c.RetornoWeb().HTTPResultCode != 200)
            return false;
        // The query changed the operation; with tpInclui back, Sucesso reads its answer as a
        // registration, and the refusal reason no longer applies.
        SetOperacao(tpInclui);
        t.SetDescricaoMotivoRejeicaoComando(QString());
        return true;
    };
    l.Sucesso = [this](TOtr_CobBanc_TiTulo &t, TDOZuTitulo &c, const TDOZuBoletoRetornoWS &r) {
        const TDOZuBoletoTituloRet &ret = r.DadosRet.TituloRet;
        const auto lComuns = [&] {
            t.SetWsCodBarras(ret.CodBarras);
            t.SetWsLinhaDigitavel(ret.LinhaDig);
            if (FDozuBoleto->Cedente().CedenteWS().IndicadorPix())
                t.SetQrCodePix(ret.EMV);
        };
        switch (Operacao()) {
        case tpInclui:
            t.SetWsCodigoSituacao(QStringLiteral("0"));
            t.SetWsNossoNumeroCompleto(ret.NossoNumero);
            lComuns();
            return true;
        // Returning false ends the reading of this title here, since a change or cancellation
        // takes just the state code.
        case tpAltera: t.SetWsCodigoSituacao(QStringLiteral("0")); return false;
        case tpBaixa: t.SetWsCodigoSituacao(QStringLiteral("1")); return false;
        case tpConsultaDetalhe:
            // The list is in upper case, so the bank's text is raised first: "Liquidado" becomes
            // "LIQUIDADO" and gives "2"; an unlisted state gives "-1".
            t.SetWsCodigoSituacao(PosicaoSituacao(Situacoes(), ret.EstadoTituloCobranca.toUpper()));
            CopiarDetalhe(t, c);
            lComuns();
            return true;
        default: return true;
        }
    };
    LerTitulos(l);
}

qint32 TOtr_CobBanc_WS_Santander::LerRetornoConsultaPeriodo()
{
    return LerPeriodo(
        [](const TDOZuBoletoRetornoWS &r) {
            return PosicaoSituacao(Situacoes(), r.DadosRet.TituloRet.EstadoTituloCobranca.toUpper());
        },
        false);
}
