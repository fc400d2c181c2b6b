#pragma once
#include "boleto/proprio/uTOtr_CobBanc_InterfaceArquivoZelnar.h"

// Banco da China (083): CNAB 400 only, through the generic writer with a detail record of
// the bank's own, and its own return reader. The bank issues the boletos: it has no barcode,
// typeable line or nosso número here, and asking for one is an error.
class TOtr_CobBanc_IntArq_BancoChina : public TOtr_CobBanc_InterfaceArquivoZelnar {
public:
    TOtr_CobBanc_IntArq_BancoChina();

    QString GetCodigoBarra(const TOtr_CobBanc_TiTulo &ATitulo) override;
    QString GetRepresentacaoNumerica(const TOtr_CobBanc_TiTulo &ATitulo) override;
    QString GetNossoNumeroFormatado(const TOtr_CobBanc_TiTulo &ATitulo) override;
    QString GetLocalPagamentoPadrao() override;
    QString CalcularDigitoNossoNumero(const TOtr_CobBanc_TiTulo &ATitulo) override;
    QString CalcularNossoNumeroCompleto(const TOtr_CobBanc_TiTulo &ATitulo) override;
    std::span<const TTrocaProprio> AdicionarCampo(TCobBanc_LayoutArquivo ALayout) const override;
    const TLayoutProprio &Layout(TCobBanc_LayoutArquivo ALayout) const override;
    bool GerarRemessa240(TOtr_CobBanc_Controle &ACobranca, QStringList &Remessa) override;
    bool LerRetorno240(TOtr_CobBanc_Controle &ACobranca, const QStringList &Retorno) override;
    const TRetornoProprio *Retorno(TCobBanc_LayoutArquivo ALayout) const override;

    // The text of a rejection code; "" for "00", for a code the bank does not list and on failure.
    static QString GetDescricaoMotivoRejeicao(const QString &ACodigo);
};
