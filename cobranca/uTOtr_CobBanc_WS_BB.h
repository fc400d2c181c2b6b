/*
 * Declares the Banco do Brasil bridge, which permits every operation asked about here and reads a
 * detail query with the sending code, since that code branches on the current operation.
 */
#pragma once
#include "cobranca/uTOtr_CobBanc_WS_Dozu.h"

// Banco do Brasil's collection API: every operation, PIX on the registration.
class TOtr_CobBanc_WS_BB : public TOtr_CobBanc_WS_Dozu {
public:
    TOtr_CobBanc_WS_BB();
    static bool PermiteInclusao() { return true; }
    static bool PermiteConsulta() { return true; }
    static bool PermiteConsultaPeriodo() { return true; }
    static bool PermiteAlteracao() { return true; }
    static bool PermiteBaixa() { return true; }

protected:
    void LerRetornoEnvio() override;
    void LerRetornoConsulta() override { LerRetornoEnvio(); }
    qint32 LerRetornoConsultaPeriodo() override;
};
