#pragma once
#include <QString>

#include "boleto/TDOZuBancoClass.h"

// Banco da Amazônia (003): a nosso número whose width follows the portfolio and the
// agreement, a digit over its first eleven characters ("X" for remainder 1), two free-field
// forms, files named "VAN_AMZ" with the day, code and a counter, the CNAB 240 remittance
// (P, Q, R) and both returns; CNAB 400 remittances are refused.
class TDOZuBancoAmazonia : public TDOZuBancoClass {
public:
    explicit TDOZuBancoAmazonia(TDOZuBanco *AOwner);

    QString CalcularDigitoVerificador(const TDOZuTitulo &ATitulo) override;
    int CalcularTamMaximoNossoNumero(const QString &ACarteira, const QString &ANossoNumero = QString(),
                                     const QString &AConvenio = QString()) override;
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;
    QString CalcularNomeArquivoRemessa() override;

    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo) override;

    void GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa) override;
    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    void GerarRegistroTrailler400(TStringList &ARemessa) override;
    QString GerarRegistroHeader240(int ANumeroRemessa) override;
    QString GerarRegistroTransacao240(const TDOZuTitulo &ATitulo) override;
    QString GerarRegistroTrailler240(TStringList &ARemessa) override;
    const TLayoutCnabBoleto &LayoutCnab240() const override;
    QList<const TLayoutCnabBoleto *> LayoutsDoBanco() const override;
    const TRetornoCnabBoleto &RetornoCnab400() const override;
    const TRetornoCnabBoleto &RetornoCnab240() const override;
    QList<const TRetornoCnabBoleto *> RetornosDoBanco() const override;
    void LerRetorno400(TStringList &ARetorno) override;
    void LerRetorno240(TStringList &ARetorno) override;

    // The number as printed and written: blank-filled on the right for portfolio 001,
    // zero-filled on the left for the others.
    QString FormatarNossoNumero(const TDOZuTitulo &ATitulo);
    // The remainder of characters 1 to 11 weighed 7, 8, 9, 2, ..., 9 (not a digit: 0).
    static int CalcularRestoModulo11(QStringView ATexto);

    // What a record works out once from the title before its fields are read.
    struct TValores {
        QString Movimento, NossoNumero, Especie, Protesto, CodigoBaixa, DiasBaixa;
    };
    const TValores &Valores() const { return FValores; }

protected:
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;

private:
    bool Convenio7() const;
    [[noreturn]] void RecusarCnab400() const;

    int FSegmentos = 0;
    TValores FValores;
};
