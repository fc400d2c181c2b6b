#pragma once
#include <QString>

#include "boleto/TDOZuBancoClass.h"

// What Uniprime and Cresol SC/RS share, neither being the other: Bradesco's nosso-número digit
// (weights 2 to 7, "P" for remainder 1) and barcode, the return occurrences of each layout over
// a common list, and one CNAB 400 (header, detail 1, message record 2, trailer) written and
// read with the hooks each bank answers in its own way.
class TDOZuBancoNumeroBradesco : public TDOZuBancoClass {
public:
    explicit TDOZuBancoNumeroBradesco(TDOZuBanco *AOwner);

    QString CalcularDigitoVerificador(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) override;

    void GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa) override;
    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    void GerarRegistroTrailler400(TStringList &ARemessa) override;
    // Neither bank writes a CNAB 240 remittance: refused before any line.
    QString GerarRegistroHeader240(int ANumeroRemessa) override;
    QString GerarRegistroTransacao240(const TDOZuTitulo &ATitulo) override;
    QString GerarRegistroTrailler240(TStringList &ARemessa) override;
    // Uniprime's records and reader; Cresol SC/RS answers its overlay of them.
    const TLayoutCnabBoleto &LayoutCnab400() const override;
    const TRetornoCnabBoleto &RetornoCnab400() const override;

    // What a detail works out once from its title.
    struct TValores {
        QString NossoNumero, Digito, Movimento, Especie, Instrucoes;
        qint64 Multa = 0;  // the fine percentage in hundredths
    };
    const TValores &Valores() const { return FValores; }

    // The hooks the two banks answer apart: the remittance codes and document kinds written,
    // the fine percentage, the agency of the barcode, and the return's beneficiary check and
    // reading.
    virtual QString MovimentoRemessa(TDOZuTipoOcorrencia ATipo) const = 0;
    virtual QString EspecieRemessa(const QString &AEspecie) const = 0;
    virtual double PercentualMultaRemessa(const TDOZuTitulo &ATitulo) const;
    virtual QString AgenciaCodigoBarras() const;
    virtual void ConferirCodigoEmpresaRetorno(const QString &ACodigo) const = 0;
    virtual void LerCedenteRetorno400(const TContextoRetornoBoleto &c) const;
    // A return detail's occurrence code (Uniprime's a strict number) and its motives (Uniprime's
    // numbers described by the integer overload).
    virtual int CodigoOcorrenciaRetorno400(const QString &ALinha, int ANumeroLinha) const;
    virtual void LerMotivosRetorno400(TContextoRetornoBoleto &c, const QString &ALinha);
    // Whether a title's message record follows its detail (two lines at least: the first goes
    // in the detail).
    virtual bool ComRegistroMensagem400(const TDOZuTitulo &ATitulo) const;

protected:
    // Uniprime's document kinds, which Sisprime keeps: the code of a kind compared trimmed, or
    // the kind as held.
    static QString EspecieUniprime(const QString &AEspecie);
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;

private:
    TValores FValores;
};
