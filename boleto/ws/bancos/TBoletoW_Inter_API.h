#pragma once
#include <QString>

#include "boleto/ws/TBoletoWSREST.h"

class QJsonObject;
class TDOZuJSONObject;

// Inter's REST API in its two generations, chosen per call by CedenteWS.IndicadorPix: the
// boleto API v2 ("/cobranca/v2", titles by nosso número) and the charge API v3
// ("/cobranca/v3", boletos payable by PIX, titles by the request code the bank returns).
class TBoletoW_Inter_API : public TBoletoWSREST {
public:
    explicit TBoletoW_Inter_API(TBoletoWS *ABoletoWS);

    // A PIX registration is followed by the detail of the new charge.
    bool Enviar() override;
    QString MontarQueryConsulta() const;

protected:
    void Authorization() override;
    void DefinirTipoConteudo() override;
    void DefinirURL() override;
    void GerarHeader() override;
    void GerarDados() override;
    QString ObterTokenOAuth() override;
    void DefinirParametrosOAuth() override;

private:
    bool Pix() const;
    QString RequisicaoInclui();
    QString RequisicaoAltera() const;
    TDOZuJSONObject GerarDesconto() const;
    TDOZuJSONObject GerarJuros();
    TDOZuJSONObject GerarMulta() const;
    TDOZuJSONObject GerarPagador() const;
    TDOZuJSONObject GerarBeneficiarioFinal() const;
};

class TRetornoEnvio_Inter_API : public TRetornoEnvioREST {
public:
    using TRetornoEnvioREST::TRetornoEnvioREST;

    bool RetornoEnvio(int AIndex) override;
    bool LerRetorno(TDOZuBoletoRetornoWS &ARetornoWS, int AIndex);
    bool LerListaRetorno() override;
    // "YYYY-MM-DD" and anything after it; 0 for a text that is not such a date.
    static TDateTime LerData(const QString &ATexto);

private:
    bool Pix() const;
    bool LerRetornoCobranca(TDOZuBoletoRetornoWS &ARetornoWS, const QJsonObject &AJSON, int AIndex);
    void LerListaRetornoCobranca();
};
