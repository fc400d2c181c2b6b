#pragma once
#include <QString>

#include "boleto/ws/EscritaXMLBoleto.h"
#include "boleto/ws/TBoletoWSSOAP.h"

// Caixa Econômica Federal's SOAP service bus ("SIGCB"): registration, alteration,
// write-off and consultation of one boleto, each request carrying the bank's SHA-256
// authentication hash of the title's key data.
class TBoletoW_Caixa : public TBoletoWSSOAP {
public:
    explicit TBoletoW_Caixa(TBoletoWS *ABoletoWS);

    QString GerarRemessa() override;
    // Elements written through the fiscal writer `TGerador` instead of straight into the
    // text: the same bytes, many times slower; kept to check the two against each other.
    void SetEscritaPorGerador(bool AValor) { FEscritaPorGerador = AValor; }

    // The text the hash is computed over, and the hash itself (Base64 of SHA-256).
    QString TextoAutenticacao() const;
    QString CalcularAutenticacao();
    // The bank's species code: "CH" "01" … "CPR" "25", "99" for any other.
    static QString CodigoEspecie(const QString &AEspecieDoc);

protected:
    void DefinirEnvelopeSoap() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void RootElement() override;
    void GerarHeader() override;
    void GerarDados() override;
    QString DefinirAtributosEnvelope() override;

private:
    QString NossoNumeroCampo() const;
    void GerarTitulo();
    void GerarJuros();
    void GerarPosVencimento();
    void GerarPagador();
    void GerarSacadorAvalista();
    void GerarMulta();
    void GerarDescontos();
    void GerarDesconto(TDOZuTipoDesconto ATipo, const Currency &AValor, TDateTime AData);
    void GerarFichaCompensacao();
    void GerarReciboPagador();
    void GerarPagamento();

    TEscritaXMLBoleto FEscrita;
    TOperacao FRaizOperacao = tpInclui;
    QString FRaizHost;
    bool FEscritaPorGerador = false;
};

class TRetornoEnvio_Caixa : public TRetornoEnvioSOAP {
public:
    using TRetornoEnvioSOAP::TRetornoEnvioSOAP;

    bool RetornoEnvio(int AIndex) override;
    bool LerRetorno(TDOZuBoletoRetornoWS &ARetornoWS) override;
    // The status code of a status text: "EM ABERTO" "01", "LIQUIDADO NO CARTORIO" "10" …
    static QString CodigoEstadoTitulo(const QString &ASituacao);
};
