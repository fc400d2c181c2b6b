#pragma once
#include "boleto/proprio/uTOtr_CobBanc_InterfaceArquivoZelnar.h"

// Bradesco (237): the nosso número of carteira and number with its base-7 digit, the bank's
// barcode and line, the generic CNAB 400 remittance as it stands and its return with the
// bank's rejection texts. Bradesco has no CNAB 240 here.
class TOtr_CobBanc_IntArq_Bradesco : public TOtr_CobBanc_InterfaceArquivoZelnar {
public:
    TOtr_CobBanc_IntArq_Bradesco();

    QString GetCodigoBarra(const TOtr_CobBanc_TiTulo &ATitulo) override;
    QString GetRepresentacaoNumerica(const TOtr_CobBanc_TiTulo &ATitulo) override;
    QString GetNossoNumeroFormatado(const TOtr_CobBanc_TiTulo &ATitulo) override;
    QString GetLocalPagamentoPadrao() override;
    QString CalcularDigitoNossoNumero(const TOtr_CobBanc_TiTulo &ATitulo) override;
    QString CalcularNossoNumeroCompleto(const TOtr_CobBanc_TiTulo &ATitulo) override;
    bool GerarRemessa240(TOtr_CobBanc_Controle &ACobranca, QStringList &Remessa) override;
    bool LerRetorno240(TOtr_CobBanc_Controle &ACobranca, const QStringList &Retorno) override;
    const TRetornoProprio *Retorno(TCobBanc_LayoutArquivo ALayout) const override;

    QString CalcularDigitoCodigoBarra(const TOtr_CobBanc_TiTulo &ATitulo);
    static QString GetDescricaoMotivoRejeicao(const QString &ACodigo);
};
