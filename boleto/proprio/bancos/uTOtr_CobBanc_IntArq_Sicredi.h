#pragma once
#include "boleto/proprio/uTOtr_CobBanc_InterfaceArquivoZelnar.h"

// Sicredi (748): the nosso número of year, generation byte and sequence with its digit, the
// free field with its own digit, and the generic CNAB 240 with the bank's fields. Sicredi
// has no CNAB 400 here.
class TOtr_CobBanc_IntArq_Sicredi : public TOtr_CobBanc_InterfaceArquivoZelnar {
public:
    TOtr_CobBanc_IntArq_Sicredi();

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
    static QString GetDescricaoMotivoRejeicao(const QString &ACodigo);

    // The nosso número's two-digit year: that of the title's processing date, AAgora when
    // the title has none. A number once printed must not change on 1 January.
    static QString AnoNossoNumero(const TOtr_CobBanc_TiTulo &ATitulo, TDateTime AAgora);
    static QString DigitoNossoNumero(const TOtr_CobBanc_TiTulo &ATitulo, TDateTime AAgora);
    static QString NossoNumeroCompleto(const TOtr_CobBanc_TiTulo &ATitulo, TDateTime AAgora);
    static QString CampoLivre(const TOtr_CobBanc_TiTulo &ATitulo, TDateTime AAgora);
};
