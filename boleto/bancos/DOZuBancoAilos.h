#pragma once
#include <QString>

#include "boleto/TDOZuBancoClass.h"

// Ailos (085, once CECRED): a 17-digit nosso número of account and sequence with a módulo 11
// digit that is the remainder itself, CNAB 240 (P, Q, R with a fine, S with a message) and
// CNAB 400 (detail 7, fine record 5) remittances and both returns, the code tables following
// the layout of the file.
class TDOZuBancoAilos : public TDOZuBancoClass {
public:
    explicit TDOZuBancoAilos(TDOZuBanco *AOwner);

    QString GetLocalPagamento() override;
    QString DefineCodigoProtesto(const TDOZuTitulo &ATitulo) override;
    void EhObrigatorioContaDV() override {}
    QString CalcularDigitoVerificador(const TDOZuTitulo &ATitulo) override;
    int CalcularTamMaximoNossoNumero(const QString &ACarteira, const QString &ANossoNumero = QString(),
                                     const QString &AConvenio = QString()) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo) override;
    using TDOZuBancoClass::CodMotivoRejeicaoToDescricao;
    TDOZuTipoOcorrencia CodOcorrenciaToTipoRemessa(int ACodOcorrencia) override;
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;

    QString GerarRegistroHeader240(int ANumeroRemessa) override;
    QString GerarRegistroTransacao240(const TDOZuTitulo &ATitulo) override;
    QString GerarRegistroTrailler240(TStringList &ARemessa) override;
    void GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa) override;
    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    void GerarRegistroTrailler400(TStringList &ARemessa) override;
    void LerRetorno400(TStringList &ARetorno) override;
    void LerRetorno240(TStringList &ARetorno) override;
    const TLayoutCnabBoleto &LayoutCnab400() const override;
    const TLayoutCnabBoleto &LayoutCnab240() const override;
    const TRetornoCnabBoleto &RetornoCnab400() const override;
    const TRetornoCnabBoleto &RetornoCnab240() const override;

    // Eight digits of the account with its digit, nine of the title's number: no check digit.
    QString MontarNossoNumeroCompleto(const TDOZuTitulo &ATitulo) const;
    // The protest or negativation date and days of the title, by its protest code.
    void DefineProtestoNegativacao(const TDOZuTitulo &ATitulo);
    TDateTime DataProtestoNegativacao() const { return fDataProtestoNegativacao; }
    QString DiasProtestoNegativacao() const { return fDiasProtestoNegativacao; }

    // What a detail works out once from its title before its fields are read.
    struct TValores {
        QString NossoNumero, Movimento, Especie, Protesto, CodigoMora, DataMora, CodigoMulta, Emissao, Carteira;
        QString DiasProtesto, Instrucao, Cobranca, Mensagem;
        qint64 ValorMulta = 0;
    };
    const TValores &Valores() const { return FValores; }
    double ValorTotalDocs() const { return fValorTotalDocs; }
    int CountRegR() const { return fCountRegR; }
    int CountRegS() const { return fCountRegS; }
    int TitulosLote() const { return FTitulosLote; }

protected:
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;

private:
    void PrepararTitulo240(const TDOZuTitulo &ATitulo);
    void PrepararTitulo400(const TDOZuTitulo &ATitulo);

    double fValorTotalDocs = 0;
    TDateTime fDataProtestoNegativacao = 0;
    QString fDiasProtestoNegativacao;
    int fCountRegR = 0;
    int fCountRegS = 0;
    int FTitulosLote = 0;
    TValores FValores;
    // The account part of the nosso número and the account it came from.
    mutable QString FContaLida, FDigitoLido, FContaAjustada;
};
