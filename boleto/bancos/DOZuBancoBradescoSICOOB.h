#pragma once
#include <QString>

#include "boleto/TDOZuBancoClass.h"

// SICOOB's boletos on Bradesco's number (237, correspondent 756): a nosso número of the issue
// year, the three-digit agreement and six digits, whose módulo 11 digit (weights 2 to 7, a
// leading 9) may be "P"; CNAB 400 both ways, the files naming BANCOOB.
class TDOZuBancoBradescoSICOOB : public TDOZuBancoClass {
public:
    explicit TDOZuBancoBradescoSICOOB(TDOZuBanco *AOwner);

    QString CalcularDigitoVerificador(const TDOZuTitulo &ATitulo) override;
    int CalcularTamMaximoNossoNumero(const QString &ACarteira, const QString &ANossoNumero = QString(),
                                     const QString &AConvenio = QString()) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo) override;
    TDOZuTipoOcorrencia CodOcorrenciaToTipoRemessa(int ACodOcorrencia) override;
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;

    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    void LerRetorno400(TStringList &ARetorno) override;
    // The file's bank is the correspondent, 756.
    void ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &ARetorno) override;
    const TLayoutCnabBoleto &LayoutCnab400() const override;
    const TRetornoCnabBoleto &RetornoCnab400() const override;

    struct TValores {
        QString NossoNumero, Digito, Movimento, Especie, Instrucoes;
    };
    const TValores &Valores() const { return FValores; }

protected:
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;

private:
    // The issue year, the agreement in three digits and the title's number.
    QString NumeroBase(const TDOZuTitulo &ATitulo) const;
    static void LerHeaderRetorno400(TContextoRetornoBoleto &c, const QString &AHeader);
    static void LerDetalheRetorno400(TContextoRetornoBoleto &c, const QString &ALinha);

    TValores FValores;
};
