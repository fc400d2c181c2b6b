#pragma once
#include "boleto/proprio/uTOtr_CobBanc_InterfaceArquivoZelnar.h"

// Santander (353, and the same bank under 033 and 008): the 12-digit nosso número with its
// base-9 digit, the free field with the beneficiary code, the generic CNAB 240 with the
// bank's fields and the PIX segment Y-03, and returns in the bank's own positions or in
// FEBRABAN's. Santander has no CNAB 400 here.
class TOtr_CobBanc_IntArq_Santander : public TOtr_CobBanc_InterfaceArquivoZelnar {
public:
    TOtr_CobBanc_IntArq_Santander();

    QString GetCodigoBarra(const TOtr_CobBanc_TiTulo &ATitulo) override;
    QString GetRepresentacaoNumerica(const TOtr_CobBanc_TiTulo &ATitulo) override;
    QString GetNossoNumeroFormatado(const TOtr_CobBanc_TiTulo &ATitulo) override;
    QString GetLocalPagamentoPadrao() override;
    QString CalcularDigitoNossoNumero(const TOtr_CobBanc_TiTulo &ATitulo) override;
    QString CalcularNossoNumeroCompleto(const TOtr_CobBanc_TiTulo &ATitulo) override;
    std::span<const TTrocaProprio> AdicionarCampo(TCobBanc_LayoutArquivo ALayout) const override;
    void GerarSegmentoAdicional(TContextoProprio &AContexto, QStringList &Remessa) override;
    const TLayoutProprio &Layout(TCobBanc_LayoutArquivo ALayout) const override;
    bool GerarRemessa400(TOtr_CobBanc_Controle &ACobranca, QStringList &Remessa) override;
    bool LerRetorno240(TOtr_CobBanc_Controle &ACobranca, const QStringList &Retorno) override;
    const TRetornoProprio *Retorno(TCobBanc_LayoutArquivo ALayout) const override;
    QList<const TRetornoProprio *> RetornosDoBanco() const override;
    bool LerRetorno400(TOtr_CobBanc_Controle &ACobranca, const QStringList &Retorno) override;

    QString CalcularDigitoCodigoBarra(const TOtr_CobBanc_TiTulo &ATitulo);
    static QString GetDescricaoMotivoRejeicao(const QString &ACodigo);
};

// Santander Banespa: the same bank under code 033.
class TOtr_CobBanc_IntArq_SantanderBanespa : public TOtr_CobBanc_IntArq_Santander {
public:
    TOtr_CobBanc_IntArq_SantanderBanespa();
};

// Santander Meridional: the same bank under code 008.
class TOtr_CobBanc_IntArq_SantanderMeridional : public TOtr_CobBanc_IntArq_Santander {
public:
    TOtr_CobBanc_IntArq_SantanderMeridional();
};
