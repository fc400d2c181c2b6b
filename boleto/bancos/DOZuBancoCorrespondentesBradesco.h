#pragma once
#include "boleto/bancos/DOZuBancoBradesco.h"

// The banks that issue in Bradesco's layouts and differ from it in a few rows only.
//
// Athena, Multiplica and Petra remit through Bradesco under its number and name: the CNAB
// 400 header names the member, and a title's record 1 goes out alone, without the
// assignor's account (positions 21-37 zeros) nor records 2 and 7.
class TDOZuBancoCorrespondenteRemessaBradesco : public TDOZuBancoBradesco {
public:
    using TDOZuBancoBradesco::TDOZuBancoBradesco;
    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
};

class TDOZuBancoAthenaBradesco final : public TDOZuBancoCorrespondenteRemessaBradesco {
public:
    using TDOZuBancoCorrespondenteRemessaBradesco::TDOZuBancoCorrespondenteRemessaBradesco;
    const TLayoutCnabBoleto &LayoutCnab400() const override;
};

class TDOZuBancoMultiplicaBradesco final : public TDOZuBancoCorrespondenteRemessaBradesco {
public:
    using TDOZuBancoCorrespondenteRemessaBradesco::TDOZuBancoCorrespondenteRemessaBradesco;
    const TLayoutCnabBoleto &LayoutCnab400() const override;
};

class TDOZuBancoPetraBradesco final : public TDOZuBancoCorrespondenteRemessaBradesco {
public:
    using TDOZuBancoCorrespondenteRemessaBradesco::TDOZuBancoCorrespondenteRemessaBradesco;
    const TLayoutCnabBoleto &LayoutCnab400() const override;
};

// QI SCD (329) keeps Bradesco's layouts under its own number and name; its motive texts are
// Bradesco's with the bank's name replaced.
class TDOZuBancoQITechSCD final : public TDOZuBancoBradesco {
public:
    explicit TDOZuBancoQITechSCD(TDOZuBanco *AOwner);
    QString GetLocalPagamento() override;
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, const QString &ACodMotivo) override;
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo) override;
};

// UY3 (457): Bradesco under its own number and name.
class TDOZuBancoUY3 final : public TDOZuBancoBradesco {
public:
    explicit TDOZuBancoUY3(TDOZuBanco *AOwner);
};
