#pragma once
#include "boleto/proprio/uTOtr_CobBanc_InterfaceArquivoZelnar.h"

// BTG Pactual (208): a nosso número of twenty digits with its base-7 digit, the bank's
// barcode and line, the generic CNAB 240 remittance with the bank's fields and a CNAB 240
// return reader of its own. BTG Pactual has no CNAB 400 here.
class TOtr_CobBanc_IntArq_BTGPactual : public TOtr_CobBanc_InterfaceArquivoZelnar {
public:
    TOtr_CobBanc_IntArq_BTGPactual();

    QString GetCodigoBarra(const TOtr_CobBanc_TiTulo &ATitulo) override;
    QString GetRepresentacaoNumerica(const TOtr_CobBanc_TiTulo &ATitulo) override;
    QString GetNossoNumeroFormatado(const TOtr_CobBanc_TiTulo &ATitulo) override;
    QString GetLocalPagamentoPadrao() override;
    QString CalcularDigitoNossoNumero(const TOtr_CobBanc_TiTulo &ATitulo) override;
    QString CalcularNossoNumeroCompleto(const TOtr_CobBanc_TiTulo &ATitulo) override;
    std::span<const TTrocaProprio> AdicionarCampo(TCobBanc_LayoutArquivo ALayout) const override;
    const TLayoutProprio &Layout(TCobBanc_LayoutArquivo ALayout) const override;
    bool GerarRemessa240(TOtr_CobBanc_Controle &ACobranca, QStringList &Remessa) override;
    bool GerarRemessa400(TOtr_CobBanc_Controle &ACobranca, QStringList &Remessa) override;
    bool LerRetorno240(TOtr_CobBanc_Controle &ACobranca, const QStringList &Retorno) override;
    const TRetornoProprio *Retorno(TCobBanc_LayoutArquivo ALayout) const override;
    bool LerRetorno400(TOtr_CobBanc_Controle &ACobranca, const QStringList &Retorno) override;

    QString CalcularDigitoCodigoBarra(const TOtr_CobBanc_TiTulo &ATitulo);
};
