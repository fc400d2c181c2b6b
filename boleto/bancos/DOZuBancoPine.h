#pragma once
#include <QString>
#include <QStringList>

#include "boleto/TDOZuBancoClass.h"

// Banco Pine (643): módulo 10 digit over agency, portfolio and number; CNAB 400 both ways with
// message (2), guarantor (5) and invoice (4) records. Its Bradesco variant keeps these files and
// answers the three hooks below, Bradesco's digit, barcode and printed fields.
class TDOZuBancoPine : public TDOZuBancoClass {
public:
    explicit TDOZuBancoPine(TDOZuBanco *AOwner);

    QString GetLocalPagamento() override;
    QString CalcularDigitoVerificador(const TDOZuTitulo &ATitulo) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo) override;
    // Letter codes ("AA", "KC") are read too, and answer the default text.
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, const QString &ACodMotivo) override;
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;
    // Replaces whatever the list held: the header is the file's first and only line.
    void GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa) override;
    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    void GerarRegistroTrailler400(TStringList &ARemessa) override;
    // Pine's number at 77-79 in both classes.
    void ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &ARetorno) override;
    const TLayoutCnabBoleto &LayoutCnab400() const override;
    const TRetornoCnabBoleto &RetornoCnab400() const override;
    QList<const TLayoutCnabBoleto *> LayoutsDoBanco() const override { return {&LayoutCnab400()}; }
    QList<const TRetornoCnabBoleto *> RetornosDoBanco() const override { return {&RetornoCnab400()}; }

    // The 27 characters of 63-89, the issuer code of 108, and the numbers a return detail sets.
    virtual QString MontarNossoNumeroRemessa(const TDOZuTitulo &ATitulo);
    virtual QString DefineIndicadorEmissao();
    virtual void AtribuirNossoNumeroRetorno(const QString &ALinha, TDOZuTitulo &ATitulo);

    static QString DefineCodigoOcorrenciaRemessa(TDOZuTipoOcorrencia ATipo);
    static QString CodigoEspecieDoc(const QString &AEspecie);
    static QString CodigoToEspecieDoc(int ACodigo);

    struct TValores {
        QString NossoNumero, Indicador, Movimento, Especie, MensagemOuAvalista, Documento, DataDesconto;
        QString MultaCodigo, MultaDias, ProtestoDias;
        qint64 Multa = 0;
        QStringList Mensagens;  // the lines of the message record, at most five
        QStringList NFe;        // the invoices of the record being written, 80 characters each
    };
    const TValores &Valores() const { return FValores; }

protected:
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;
    bool FCorrespondente = false;

private:
    TValores FValores;
};
