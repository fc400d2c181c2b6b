#pragma once
#include "cobranca/uTOtr_CobBanc_WS_Dozu.h"

// Banco Inter's charges API: PIX always, registrations polled while the bank processes them,
// no alterations.
class TOtr_CobBanc_WS_Inter : public TOtr_CobBanc_WS_Dozu {
public:
    TOtr_CobBanc_WS_Inter();
    bool Enviar(TOtr_CobBanc_Controle &ACobranca) override;

    static bool PermiteInclusao() { return true; }
    static bool PermiteConsulta() { return true; }
    static bool PermiteConsultaPeriodo() { return true; }
    static bool PermiteAlteracao() { return false; }
    static bool PermiteBaixa() { return true; }
    // The bank's states, by position.
    static const QStringList &Situacoes();

protected:
    void ConfigurarWebService(TOtr_CobBanc_TiTulo &ATitulo) override;
    void LerRetornoEnvio() override;
    void LerRetornoConsulta() override;
    qint32 LerRetornoConsultaPeriodo() override;
};
