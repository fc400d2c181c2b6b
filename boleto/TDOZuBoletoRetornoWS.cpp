#include "boleto/TDOZuBoletoRetornoWS.h"

void TDOZuBoletoHeader::Assign(const TDOZuBoletoHeader &ASource)
{
    if (&ASource == this)
        return;
    const QString lAgencia = FAgencia;
    const QString lConta = FContaCorrente;
    *this = ASource;
    FAgencia = lAgencia;
    FContaCorrente = lConta;
    SetAgencia(ASource.Agencia());
    SetContaCorrente(ASource.ContaCorrente());
}

void TDOZuBoletoTituloRet::Assign(const TDOZuBoletoTituloRet &ASource)
{
    if (&ASource == this)
        return;
    // Every value, the text lists included (whole, so the same lines as their text).
    *this = ASource;
}

void TDOZuBoletoDadosRet::Assign(const TDOZuBoletoDadosRet &ASource)
{
    if (&ASource == this)
        return;
    ControleNegocial.Assign(ASource.ControleNegocial);
    Comprovante.Assign(ASource.Comprovante);
    Excecao = ASource.Excecao;
    IDBoleto.Assign(ASource.IDBoleto);
    TituloRet.Assign(ASource.TituloRet);
}

void TDOZuBoletoRetornoWS::Assign(const TDOZuBoletoRetornoWS &ASource)
{
    if (&ASource == this)
        return;
    Header.Assign(ASource.Header);
    CodRetorno = ASource.CodRetorno;
    OriRetorno = ASource.OriRetorno;
    MsgRetorno = ASource.MsgRetorno;
    HTTPResultCode = ASource.HTTPResultCode;
    JSON = ASource.JSON;
    JSONEnvio = ASource.JSONEnvio;
    DadosRet.Assign(ASource.DadosRet);
    indicadorContinuidade = ASource.indicadorContinuidade;
    proximoIndice = ASource.proximoIndice;
    for (const auto &lRejeicao : ASource.FListaRejeicao)
        CriarRejeicaoLista()->Assign(*lRejeicao);
}

TDOZuBoletoRejeicao *TDOZuBoletoRetornoWS::CriarRejeicaoLista()
{
    auto *lRejeicao = new TDOZuBoletoRejeicao;
    FListaRejeicao.Add(lRejeicao);
    return lRejeicao;
}
