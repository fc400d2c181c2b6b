#pragma once
#include <QString>

#include "boleto/TDOZuBancoClass.h"

// Banco do Brasil titles registered and collected by a Sicoob cooperative (001 through 756):
// the agreement's ten digits before a seven-digit nosso número with the remainder as digit,
// the correspondent's own CNAB 240 (header, P and Q a title, trailer) and its return. There
// is no CNAB 400 of this road: it is refused before any line.
class TDOZuBancoBrasilSICOOB : public TDOZuBancoClass {
public:
    explicit TDOZuBancoBrasilSICOOB(TDOZuBanco *AOwner);

    QString CalcularDigitoVerificador(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    TDOZuTipoOcorrencia CodOcorrenciaToTipoRemessa(int ACodOcorrencia) override;
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo) override;
    using TDOZuBancoClass::CodMotivoRejeicaoToDescricao;

    QString GerarRegistroHeader240(int ANumeroRemessa) override;
    QString GerarRegistroTransacao240(const TDOZuTitulo &ATitulo) override;
    QString GerarRegistroTrailler240(TStringList &ARemessa) override;
    void GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa) override;
    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    void GerarRegistroTrailler400(TStringList &ARemessa) override;
    void LerRetorno240(TStringList &ARetorno) override;
    void LerRetorno400(TStringList &ARetorno) override;
    void ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &ARetorno) override;
    const TLayoutCnabBoleto &LayoutCnab240() const override;
    const TRetornoCnabBoleto &RetornoCnab240() const override;
    QList<const TLayoutCnabBoleto *> LayoutsDoBanco() const override { return {&LayoutCnab240()}; }
    QList<const TRetornoCnabBoleto *> RetornosDoBanco() const override { return {&RetornoCnab240()}; }

    // The agreement in ten digits and the nosso número in seven: no check digit.
    QString MontarNossoNumeroConvenio(const TDOZuTitulo &ATitulo) const;

    struct TValores {
        QString Movimento, Especie, CodigoCobranca, DiasProtesto;
        qint64 ValorCobranca = 0;
    };
    const TValores &Valores() const { return FValores; }
    const Currency &TotalDocumentos() const { return FTotal; }
    int Registros() const { return FRegistros; }

protected:
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;

private:
    [[noreturn]] void RecusarCnab400() const;

    TValores FValores;
    Currency FTotal;
    int FSegmentos = 0;
    int FRegistros = 0;
};
