#pragma once
#include "cobranca/uTOtr_CobBanc_WS_Dozu.h"

// Santander's management API ("V1"): a monthly interest rate, a fine from the due date, and a
// refused registration of a title the bank already holds recovered by a query. A homologation
// installation uses the bank's sandbox, never production.
class TOtr_CobBanc_WS_Santander : public TOtr_CobBanc_WS_Dozu {
public:
    TOtr_CobBanc_WS_Santander();
    void PreencherTitulo(const TOtr_CobBanc_TiTulo &ATitulo) override;

    static bool PermiteInclusao() { return true; }
    static bool PermiteConsulta() { return true; }
    static bool PermiteConsultaPeriodo() { return false; }
    static bool PermiteAlteracao() { return true; }
    static bool PermiteBaixa() { return true; }
    static const QStringList &Situacoes();

protected:
    void LerRetornoEnvio() override;
    void LerRetornoConsulta() override { LerRetornoEnvio(); }
    qint32 LerRetornoConsultaPeriodo() override;
};

// Santander under the Banespa code.
class TOtr_CobBanc_WS_SantanderBanespa : public TOtr_CobBanc_WS_Santander {
public:
    TOtr_CobBanc_WS_SantanderBanespa() { FCodigoBanco = QStringLiteral("033"); }
};

// Santander under the Meridional code.
class TOtr_CobBanc_WS_SantanderMeridional : public TOtr_CobBanc_WS_Santander {
public:
    TOtr_CobBanc_WS_SantanderMeridional() { FCodigoBanco = QStringLiteral("008"); }
};
