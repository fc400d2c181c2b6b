#pragma once
#include <QString>

#include "boleto/TDOZuBancoClass.h"

// Banco Original (212): a módulo 10 digit over agency, portfolio and number, the free field
// with the beneficiary's operation, CNAB 400 with an informative record, and its return.
class TDOZuBancoOriginal : public TDOZuBancoClass {
public:
    explicit TDOZuBancoOriginal(TDOZuBanco *AOwner);

    QString GetLocalPagamento() override;
    QString CalcularDigitoVerificador(const TDOZuTitulo &ATitulo) override;
    QString MontarCodigoBarras(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;
    // "090", agency, its digit and the operation: 15 characters.
    QString MontarCodigoEmpresa() const;

    // The occurrence codes and texts, which Banco Industrial do Brasil shares.
    static TDOZuTipoOcorrencia TipoDoCodigo(int ACodOcorrencia);
    static QString DescricaoDoTipo(TDOZuTipoOcorrencia ATipoOcorrencia);
    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, const QString &ACodMotivo) override;
    using TDOZuBancoClass::CodMotivoRejeicaoToDescricao;

    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    // The type 2 record of the title's informative lines, when it has any.
    void MontarRegistroInformativo(const TDOZuTitulo &ATitulo, TStringList &ARemessa);
    void ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &ARetorno) override;
    const TLayoutCnabBoleto &LayoutCnab400() const override;
    const TRetornoCnabBoleto &RetornoCnab400() const override;
    QList<const TLayoutCnabBoleto *> LayoutsDoBanco() const override { return {&LayoutCnab400()}; }
    QList<const TRetornoCnabBoleto *> RetornosDoBanco() const override { return {&RetornoCnab400()}; }

    struct TValores {
        QString CodigoMulta, Emissao, Especie;
        qint64 Multa = 0;
        int DiasProtesto = 0;
    };
    const TValores &Valores() const { return FValores; }

protected:
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;

private:
    TValores FValores;
};
