#pragma once
#include <QString>

#include "boleto/ws/TBoletoWSREST.h"

class TDOZuJSONObject;

// Santander's boleto management API ("/collection_bill_management/v2"): OAuth client
// credentials, the application key header and a mutual-TLS client certificate on every
// request. A detail query may take three requests (PIX detail, plain detail, settlement),
// whose answers go to the reader as one JSON array.
class TBoletoW_Santander_API : public TBoletoWSREST {
public:
    explicit TBoletoW_Santander_API(TBoletoWS *ABoletoWS);

    bool Enviar() override;
    QString MontarParametros() const;

protected:
    void Authorization() override;
    void DefinirTipoConteudo() override;
    void DefinirURL() override;
    void GerarHeader() override;
    void GerarDados() override;
    QString ObterTokenOAuth() override;
    void DefinirParametrosOAuth() override;

private:
    QString NossoNumero() const;
    QString RequisicaoInclui() const;
    QString RequisicaoAltera() const;
    TDOZuJSONObject GerarDesconto(bool AAlteracao) const;
    static QString DefinirTipoDesconto(TDOZuTipoDesconto ATipo);
};

class TRetornoEnvio_Santander_API : public TRetornoEnvioREST {
public:
    using TRetornoEnvioREST::TRetornoEnvioREST;

    bool LerRetorno(TDOZuBoletoRetornoWS &ARetornoWS) override;
    bool LerListaRetorno() override;
    // "ATIVO" "02", "LIQUIDADO" "06", "BAIXADO" "09", anything else "99".
    static QString CodigoEstadoTitulo(const QString &AStatus);
};
