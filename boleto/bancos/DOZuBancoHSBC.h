#pragma once
#include <QString>

#include "boleto/TDOZuBancoClass.h"

// HSBC (399): two products told apart by the portfolio, CSB (registered, a five-digit number
// behind the assignor's agreement and a módulo 11 digit of weights 2 to 7) and CNR (a
// thirteen-digit number whose check characters tie it to the assignor code and the due
// date); the CSB CNAB 400 remittance and the CNAB 400 and CNAB 240 returns of both.
class TDOZuBancoHSBC : public TDOZuBancoClass {
public:
    explicit TDOZuBancoHSBC(TDOZuBanco *AOwner);

    // True for the CSB portfolio ("CSB" or "1"), compared as held.
    static bool CarteiraCSB(const QString &ACarteira);
    // Day of the year in three digits and the year's last digit; "0000" for no date.
    static QString FormatarDataJuliana(TDateTime AData);

    QString CalcularDigitoVerificador(const TDOZuTitulo &ATitulo) override;
    // 5 for a CSB title, 13 for a CNR one: worked out from each title's portfolio.
    int CalcularTamMaximoNossoNumero(const QString &ACarteira, const QString &ANossoNumero = QString(),
                                     const QString &AConvenio = QString()) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo) override;
    TDOZuTipoOcorrencia CodOcorrenciaToTipoRemessa(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString MontarCodigoBarras(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;

    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    void LerRetorno400(TStringList &ARetorno) override;
    void LerRetorno240(TStringList &ARetorno) override;
    const TLayoutCnabBoleto &LayoutCnab400() const override;
    const TRetornoCnabBoleto &RetornoCnab400() const override;
    const TRetornoCnabBoleto &RetornoCnab240() const override;

    // What the detail works out once from the title before its fields are read.
    struct TValores {
        QString NossoNumero, Movimento, Especie, Instrucao1, Instrucao2, BlocoMulta, Protesto;
    };
    const TValores &Valores() const { return FValores; }

protected:
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;

private:
    QString Modulo11(const QString &ADocumento, int AMultiplicadorFinal = 9);
    static QString BlocoMulta(const TDOZuTitulo &ATitulo, const QString &AMovimento);
    static void LerHeaderRetorno400(TContextoRetornoBoleto &c, const QString &AHeader);
    static void LerDetalheRetorno400(TContextoRetornoBoleto &c, const QString &ALinha);
    static void LerHeaderRetorno240(TContextoRetornoBoleto &c, const QString &AHeader);
    static void LerSegmentoTRetorno240(TContextoRetornoBoleto &c, const QString &ALinha);

    TValores FValores;
    bool FRetornoCNR = false;  // the return being read is of the CNR product
};
