#pragma once
#include "boleto/bancos/DOZuBancoBradesco.h"

// Bocom BBM issues as a correspondent of Bradesco: boleto, barcode and remittance carry 237,
// its own number 107 names its return files. CNAB 400 only; its header, detail and message
// records are Bradesco's with rows of its own, and so are its code tables.
class TDOZuBancoBocomBBM final : public TDOZuBancoBradesco {
public:
    explicit TDOZuBancoBocomBBM(TDOZuBanco *AOwner);

    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, const QString &ACodMotivo) override;
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo) override;
    TDOZuTipoOcorrencia CodOcorrenciaToTipoRemessa(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia ATipoOcorrencia) override;

    // "Não permitido para o layout deste banco."
    QString GerarRegistroHeader240(int ANumeroRemessa) override;
    void LerRetorno240(TStringList &ARetorno) override;
    // Read under the bank's own number 107 and name "BoComBBM", restored afterwards.
    void LerRetorno400(TStringList &ARetorno) override;

    const TLayoutCnabBoleto &LayoutCnab400() const override;
    // The walk of layouts sees the one it writes.
    QList<const TLayoutCnabBoleto *> LayoutsDoBanco() const override { return {&LayoutCnab400()}; }
    QList<const TRetornoCnabBoleto *> RetornosDoBanco() const override { return {&RetornoCnab400()}; }
};
