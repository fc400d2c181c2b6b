#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TTipoCartao, TtpCartao_Debito, TtpCartao_Credito, TtpCartao_Voucher, TtpCartao_Outro);
