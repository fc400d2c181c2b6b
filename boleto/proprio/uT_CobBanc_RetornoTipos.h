#pragma once
#include <QString>

#include "boleto/proprio/uT_CobrancaBancariaTipos.h"

// What banks answer about billing titles and what may be asked of them. The ordinals of
// TCNAB_Retorno_Tipo are stored in the database: the order is fixed.
enum TCNAB_Retorno_Tipo : quint8 {
    TCNAB_RT_ENTRADA_CONFIRMADA,
    TCNAB_RT_ENTRADA_REJEITADA,
    TCNAB_RT_TRANSFERENCIA_CARTEIRA_ENTRADA,
    TCNAB_RT_TRANSFERENCIA_CARTEIRA_BAIXA,
    TCNAB_RT_LIQUIDACAO,
    TCNAB_RT_BAIXA,
    TCNAB_RT_TITULOS_EM_CARTEIRA,
    TCNAB_RT_ABATIMENTO_CONCEDIDO,
    TCNAB_RT_ABATIMENTO_CANCELADO,
    TCNAB_RT_VENCIMENTO_ALTERADO,
    TCNAB_RT_LIQUIDACAO_APOS_BAIXA_OU_NAO_REGISTRADO,
    TCNAB_RT_CONFIRMACAO_RECEBIMENTO_INSTRUCAO_PROTESTO,
    TCNAB_RT_CONFIRMACAO_RECEBIMENTO_INSTRUCAO_SUSTACAO,
    TCNAB_RT_REMESSA_CARTORIO,
    TCNAB_RT_RETIRADA_CARTORIO,
    TCNAB_RT_PROTESTADO_E_BAIXADO,
    TCNAB_RT_INSTRUCAO_REJEITADA,
    TCNAB_RT_CONFIRMACAO_PEDIDO_ALTERACAO_OUTROS_DADOS,
    TCNAB_RT_DEBITO_TARIFA_CUSTA,
    TCNAB_RT_OCORRENCIA_SACADO,
    TCNAB_RT_ALTERACAO_DADOS_REJEITADA,
    TCNAB_RT_OUTROS,
};

// One remittance instruction a bank accepts: its number without leading zeros, its code as
// a number in text ("2", "31") and the instruction kind it stands for.
struct TCNAB_Remessa {
    qint32 Banco = 0;
    QString Codigo;
    TCobBanc_TipoOcorrencia Descricao = kCobBancOcorrenciaRegistro;
};
