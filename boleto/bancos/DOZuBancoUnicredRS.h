#pragma once
#include <QString>

#include "boleto/TDOZuBancoClass.h"

// Unicred RS (091): a módulo 11 digit over two portfolio characters and the nosso número, the
// base CNAB 240 and 400 headers, trailers and readers fed by its hooks, its own CNAB 240
// segments P, Q and R and CNAB 400 detail. The base of Unicred ES and Unicred SC: what a
// record works out of a title is prepared by overridable steps.
class TDOZuBancoUnicredRS : public TDOZuBancoClass {
public:
    explicit TDOZuBancoUnicredRS(TDOZuBanco *AOwner);

    QString DefineCodigoMoraJuros(const TDOZuTitulo &ATitulo) override;
    QString DefineCodigoDesconto(const TDOZuTitulo &ATitulo) override;
    QString DefineCodigoMulta(const TDOZuTitulo &ATitulo) override;
    int DefineTamanhoContaRetorno() override { return 12; }
    QString DefineCodigoCedenteHeader240() override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo) override;
    using TDOZuBancoClass::CodMotivoRejeicaoToDescricao;
    TDOZuTipoOcorrencia CodOcorrenciaToTipoRemessa(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;

    QString GerarRegistroHeader240(int ANumeroRemessa) override;
    QString GerarRegistroTransacao240(const TDOZuTitulo &ATitulo) override;
    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    const TLayoutCnabBoleto &LayoutCnab240() const override;
    const TLayoutCnabBoleto &LayoutCnab400() const override;

    // What a record works out once from its title before its fields are read.
    struct TValores {
        QString Movimento, NossoNumero, Digito, Documento, Caucionada, CodigoMora, Protesto, DiasProtesto;
        QString CodigoMulta, CodigoMora400, CodigoDesconto400;
        qint64 ValorMora = 0, ValorMulta = 0;
    };
    const TValores &Valores() const { return FValores; }

protected:
    QString MontarDocumentoDigitoVerificador(const TDOZuTitulo &ATitulo) override;
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;
    // The two portfolio characters of the digit and the printed number.
    QString CarteiraDigito(const TDOZuTitulo &ATitulo) const;
    virtual void PrepararTitulo240(const TDOZuTitulo &ATitulo);
    virtual void PrepararTitulo400(const TDOZuTitulo &ATitulo);
    TValores &ValoresPreparados() { return FValores; }

private:
    TValores FValores;
};
