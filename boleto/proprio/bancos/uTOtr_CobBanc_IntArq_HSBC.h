#pragma once
#include "boleto/proprio/uTOtr_CobBanc_InterfaceArquivoZelnar.h"

// HSBC (399): the nosso número of transmission code and sequence with its base-7 digit,
// barcode and line by the account digit's length, and the generic CNAB 240 with the bank's
// fields. HSBC has no CNAB 400 here and no rejection texts.
class TOtr_CobBanc_IntArq_HSBC : public TOtr_CobBanc_InterfaceArquivoZelnar {
public:
    TOtr_CobBanc_IntArq_HSBC();

    QString GetCodigoBarra(const TOtr_CobBanc_TiTulo &ATitulo) override;
    QString GetRepresentacaoNumerica(const TOtr_CobBanc_TiTulo &ATitulo) override;
    QString GetNossoNumeroFormatado(const TOtr_CobBanc_TiTulo &ATitulo) override;
    QString GetLocalPagamentoPadrao() override;
    QString CalcularDigitoNossoNumero(const TOtr_CobBanc_TiTulo &ATitulo) override;
    QString CalcularNossoNumeroCompleto(const TOtr_CobBanc_TiTulo &ATitulo) override;
    std::span<const TTrocaProprio> AdicionarCampo(TCobBanc_LayoutArquivo ALayout) const override;
    const TLayoutProprio &Layout(TCobBanc_LayoutArquivo ALayout) const override;
    bool GerarRemessa400(TOtr_CobBanc_Controle &ACobranca, QStringList &Remessa) override;
    const TRetornoBanco240 *RetornoBanco240() const override;
    bool LerRetorno400(TOtr_CobBanc_Controle &ACobranca, const QStringList &Retorno) override;

    QString CalcularDigitoCodigoBarra(const TOtr_CobBanc_TiTulo &ATitulo);
    // The barcode's 25-digit free field, transmission code to "1"; raises for an account digit of neither one nor two characters.
    static QString CampoLivre(const TOtr_CobBanc_TiTulo &ATitulo);
    static QString GetDescricaoMotivoRejeicao(const QString &ACodigo);
};
