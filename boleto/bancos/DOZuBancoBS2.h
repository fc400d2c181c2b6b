#pragma once
#include <QString>

#include "boleto/TDOZuBancoClass.h"

// Banco BS2 (218): módulo 11 digit over the number alone, free field of code and printed
// number, CNAB 400 both ways by layout version (1 by default) with the e-mail and invoice record
// of portfolio 41, files "BS2_REM_<ddmmyyyy>_<nn>.rem"; CNAB 240 is refused.
class TDOZuBancoBS2 : public TDOZuBancoClass {
public:
    explicit TDOZuBancoBS2(TDOZuBanco *AOwner);

    QString GetLocalPagamento() override;
    QString CalcularDigitoVerificador(const TDOZuTitulo &ATitulo) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo) override;
    using TDOZuBancoClass::CodMotivoRejeicaoToDescricao;
    TDOZuTipoOcorrencia CodOcorrenciaToTipoRemessa(int ACodOcorrencia) override;
    // Characters 2 to 11 of the number and the digit.
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;
    void GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa) override;
    QString GerarRegistroHeader240(int ANumeroRemessa) override;
    QString GerarRegistroTransacao240(const TDOZuTitulo &ATitulo) override;
    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    void GerarRegistroTrailler400(TStringList &ARemessa) override;
    void LerRetorno240(TStringList &ARetorno) override;
    // The component's name, or the day's first free "BS2_REM_<ddmmyyyy>_<nn>.rem" (the component
    // takes it by creating the file); all hundred taken stops the remittance naming the folder.
    QString CalcularNomeArquivoRemessa() override;
    const TLayoutCnabBoleto &LayoutCnab400() const override;
    const TRetornoCnabBoleto &RetornoCnab400() const override;
    QList<const TLayoutCnabBoleto *> LayoutsDoBanco() const override { return {&LayoutCnab400()}; }
    QList<const TRetornoCnabBoleto *> RetornosDoBanco() const override { return {&RetornoCnab400()}; }

    static QString EspecieDocToCod(const QString &AEspecie);
    static QString CodToEspecieDoc(QChar ACodigo);

    struct TValores {
        QString NossoNumero, TipoAvalista, TipoSacado, Movimento, MultaTipo, Especie, Emissor;
        qint64 MultaValor = 0, MultaPercentual = 0;
    };
    const TValores &Valores() const { return FValores; }
    int NumeroRemessa() const { return FNumeroRemessa; }

protected:
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;

private:
    [[noreturn]] void RecusarCnab240() const;

    TValores FValores;
    int FNumeroRemessa = 0;
};
