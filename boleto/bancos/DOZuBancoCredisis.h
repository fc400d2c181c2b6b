#pragma once
#include <QString>

#include "boleto/TDOZuBancoClass.h"

// CrediSIS (097): a módulo 11 digit with "1" for a remainder of 0, a 20-digit nosso-número
// field of bank, digit, agency, agreement and number; CNAB 240 (P, Q, R) and CNAB 400 for short
// (up to six) and long (seven-digit) agreements, with its fine record, and both returns.
class TDOZuBancoCredisis : public TDOZuBancoClass {
public:
    explicit TDOZuBancoCredisis(TDOZuBanco *AOwner);

    QString CalcularDigitoVerificador(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCarteira(const TDOZuTitulo &ATitulo) override;

    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo) override;
    using TDOZuBancoClass::CodMotivoRejeicaoToDescricao;

    QString GerarRegistroHeader240(int ANumeroRemessa) override;
    void GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa) override;
    QString GerarRegistroTransacao240(const TDOZuTitulo &ATitulo) override;
    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    void LerRetorno400(TStringList &ARetorno) override;
    const TLayoutCnabBoleto &LayoutCnab400() const override;
    const TLayoutCnabBoleto &LayoutCnab240() const override;
    const TRetornoCnabBoleto &RetornoCnab400() const override;
    const TRetornoCnabBoleto &RetornoCnab240() const override;
    QList<const TRetornoCnabBoleto *> RetornosDoBanco() const override;

    // The agreement-prefixed nosso número of the CNAB 400 detail, by the agreement's width.
    QString FormatarNossoNumeroConvenio(const TDOZuTitulo &ATitulo) const;
    void LerRetorno400Convenio6(TStringList &ARetorno);
    void LerRetorno400Convenio7(TStringList &ARetorno);
    // Seven characters or more: the long-agreement variant of the CNAB 400 records.
    bool ConvenioLongo() const;

    // What a record works out once from the title before its fields are read.
    struct TValores {
        QString Movimento, NossoNumero, Especie, Emissao, Protesto, DiasProtesto, Instrucoes;
        QString NossoNumero400, Digito400, Caracteristica, DataDesconto;
        // The beneficiary's values of a CNAB 400 file, worked out with its first title.
        QString Documento, Convenio, Conta8;
        bool Longo = false;
    };
    const TValores &Valores() const { return FValores; }

protected:
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;

private:
    void PrepararTitulo240(const TDOZuTitulo &ATitulo);
    void PrepararTitulo400(const TDOZuTitulo &ATitulo);
    void LerRetorno400Convenio(TStringList &ARetorno, const TRetornoCnabBoleto &ATabela, int ATamanhoNossoNumero);

    int fTitulosLote = 0;
    bool fArquivoPreparado = false;
    TValores FValores;
};
