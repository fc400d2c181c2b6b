#pragma once
#include "boleto/proprio/uTOtr_CobBanc_InterfaceArquivoZelnar.h"

// Banco Safra (422): the nosso número of eight digits and its modulo-11 digit, the bank's
// barcode and line, a CNAB 400 remittance of the bank's own records and its return with
// Safra's occurrence and rejection texts. Safra has no CNAB 240 here.
class TOtr_CobBanc_IntArq_Safra : public TOtr_CobBanc_InterfaceArquivoZelnar {
public:
    TOtr_CobBanc_IntArq_Safra();

    QString GetCodigoBarra(const TOtr_CobBanc_TiTulo &ATitulo) override;
    QString GetRepresentacaoNumerica(const TOtr_CobBanc_TiTulo &ATitulo) override;
    QString GetNossoNumeroFormatado(const TOtr_CobBanc_TiTulo &ATitulo) override;
    QString GetLocalPagamentoPadrao() override;
    QString CalcularDigitoNossoNumero(const TOtr_CobBanc_TiTulo &ATitulo) override;
    QString CalcularNossoNumeroCompleto(const TOtr_CobBanc_TiTulo &ATitulo) override;
    std::span<const TTrocaProprio> AdicionarCampo(TCobBanc_LayoutArquivo ALayout) const override;
    QString GetDescricaoOcorrencia(const QString &ACodigo) override;
    bool GerarRemessa400(TOtr_CobBanc_Controle &ACobranca, QStringList &Remessa) override;
    bool LerRetorno240(TOtr_CobBanc_Controle &ACobranca, const QStringList &Retorno) override;
    const TRetornoProprio *Retorno(TCobBanc_LayoutArquivo ALayout) const override;
    const TLayoutProprio &Layout(TCobBanc_LayoutArquivo ALayout) const override;

    QString CalcularDigitoCodigoBarra(const TOtr_CobBanc_TiTulo &ATitulo);
    // "" for 0, "Erro desconhecido." for a number the bank does not list; a code that is no
    // number raises EConvertError.
    static QString GetDescricaoMotivoRejeicao(const QString &ACodigo);
};
