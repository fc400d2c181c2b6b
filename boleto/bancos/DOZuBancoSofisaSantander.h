#pragma once
#include <QString>

#include "boleto/TDOZuBancoClass.h"

// Banco Sofisa titles collected through Santander's layout: bank 033 in the barcode and the
// details, Sofisa's 637 in the file headers. CNAB 400 only; a title with an NF-e gets a
// detail of 444 characters, the invoice key after position 400.
class TDOZuBancoSofisaSantander : public TDOZuBancoClass {
public:
    explicit TDOZuBancoSofisaSantander(TDOZuBanco *AOwner);

    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;

    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    TDOZuTipoOcorrencia CodOcorrenciaToTipoRemessa(int ACodOcorrencia) override;
    using TDOZuBancoClass::CodMotivoRejeicaoToDescricao;
    // The bank's two-character motive codes (letters among them), by occurrence.
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, const QString &ACodMotivo) override;

    QString GerarRegistroHeader240(int ANumeroRemessa) override;
    void LerRetorno240(TStringList &ARetorno) override;
    void GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa) override;
    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;

    const TLayoutCnabBoleto &LayoutCnab400() const override;
    const TRetornoCnabBoleto &RetornoCnab400() const override;
    // The correspondent's number (637) is as good as Santander's in a header.
    void ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &ARetorno) override;
    QList<const TLayoutCnabBoleto *> LayoutsDoBanco() const override;
    // The detail of a title with an NF-e: the 400 characters and the invoice key.
    static const TLayoutCnabBoleto &LayoutNFe400();

    struct TValores {
        QString CodigoCarteira, Movimento, Especie, Protesto, Instrucao1, CodigoMulta, DiasMulta, DataDesconto;
        qint64 Multa = 0;
    };
    const TValores &Valores() const { return FValores; }

protected:
    QString MontarDocumentoDigitoVerificador(const TDOZuTitulo &ATitulo) override;
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;

protected:
    // What the detail's rows read; a bank on this layout fills it with its own rules.
    TValores FValores;

private:
    void ExigirCnab400() const;
};
