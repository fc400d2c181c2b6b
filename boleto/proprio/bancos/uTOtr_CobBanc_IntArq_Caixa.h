#pragma once
#include "boleto/proprio/uTOtr_CobBanc_InterfaceArquivoZelnar.h"

// Caixa Econômica Federal (104): the free field with the beneficiary code and its own check
// digit, and the generic CNAB 240 with the bank's fields. Caixa has no CNAB 400 here and no
// nosso-número digit of its own.
class TOtr_CobBanc_IntArq_Caixa : public TOtr_CobBanc_InterfaceArquivoZelnar {
public:
    TOtr_CobBanc_IntArq_Caixa();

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
    // The barcode's 25-digit free field, its own check digit last.
    static QString GetCampoLivre(const TOtr_CobBanc_TiTulo &ATitulo);
    static QString GetDescricaoMotivoRejeicao(const QString &ACodigo);
};
