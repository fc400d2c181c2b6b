#pragma once
#include <QString>

#include "boleto/TDOZuBancoClass.h"

// Credisan (089): a módulo 11 digit ("X" for remainder 10), the free field of portfolio, agency,
// modality, account, number and instalment, CNAB 400 with its own file names, and its return.
// CNAB 240 is refused.
class TDOZuBancoCredisan : public TDOZuBancoClass {
public:
    explicit TDOZuBancoCredisan(TDOZuBanco *AOwner);

    QString CalcularDigitoVerificador(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCarteira(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;

    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    TDOZuTipoOcorrencia CodOcorrenciaToTipoRemessa(int ACodOcorrencia) override;

    // Account, its digit and the day; a counter before ".REM" once that name is taken.
    QString CalcularNomeArquivoRemessa() override;
    QString GerarRegistroHeader240(int ANumeroRemessa) override;
    void LerRetorno240(TStringList &ARetorno) override;
    void LerRetorno400(TStringList &ARetorno) override;
    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    void ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &ARetorno) override;
    const TLayoutCnabBoleto &LayoutCnab400() const override;
    const TRetornoCnabBoleto &RetornoCnab400() const override;
    QList<const TLayoutCnabBoleto *> LayoutsDoBanco() const override { return {&LayoutCnab400()}; }
    QList<const TRetornoCnabBoleto *> RetornosDoBanco() const override { return {&RetornoCnab400()}; }

    struct TValores {
        QString NossoNumero, Digito, Codigo, Movimento, Especie, DataDesconto, Avalista;
        qint64 Juros = 0, Multa = 0;
        int Dias = 0;
    };
    const TValores &Valores() const { return FValores; }

protected:
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;

private:
    TValores FValores;
};
