#pragma once
#include "boleto/bancos/DOZuBancoSofisaSantander.h"

// Banco Sofisa under its own number 637 (portfolio 121 among others): the record plan of the
// Santander-based Sofisa layout with its own digit (módulo 10 over agency, portfolio and
// number), barcode, printed fields, detail rows and return reader. CNAB 400 only.
class TDOZuBancoSofisa final : public TDOZuBancoSofisaSantander {
public:
    explicit TDOZuBancoSofisa(TDOZuBanco *AOwner);

    QString CalcularDigitoVerificador(const TDOZuTitulo &ATitulo) override;
    // The portfolio as printed: 1, 4, 5 and 6 stand for 121, 101, 102 and 201. The title
    // keeps its own; the printed number and its digit use the one it stands for.
    static QString CarteiraImpressa(const QString &ACarteira);
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;

    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    using TDOZuBancoSofisaSantander::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, const QString &ACodMotivo) override;

    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    void LerRetorno240(TStringList &ARetorno) override;
    QString DefineNossoNumeroRetorno(const QString &ARetorno) override;
    int DefinePosicaoNossoNumeroRetorno() override { return 63; }
    void ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &ARetorno) override;

    const TLayoutCnabBoleto &LayoutCnab400() const override;
    const TRetornoCnabBoleto &RetornoCnab400() const override;
    QList<const TLayoutCnabBoleto *> LayoutsDoBanco() const override;
    static const TLayoutCnabBoleto &LayoutNFeSofisa400();

protected:
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;

private:
    QString Digito(const QString &ACarteira, const QString &ANossoNumero) const;
};
