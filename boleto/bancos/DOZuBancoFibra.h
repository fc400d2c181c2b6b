#pragma once
#include <QString>
#include <QStringList>

#include "boleto/TDOZuBancoClass.h"

// Banco Fibra (224): a módulo 10 digit over agency, portfolio code and number, the free field
// with the operation, CNAB 400 with message, invoice and guarantor records, and its return.
class TDOZuBancoFibra : public TDOZuBancoClass {
public:
    explicit TDOZuBancoFibra(TDOZuBanco *AOwner);

    QString GetLocalPagamento() override;
    void EhObrigatorioAgenciaDV() override {}
    void EhObrigatorioContaDV() override {}
    // The bank's own digit (the files, the barcode and the printed number carry it).
    QString DigitoFibra(const TDOZuTitulo &ATitulo);
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;
    QString DefineEspecieDoc(const TDOZuTitulo &ATitulo) override;
    static QString DefineTipoMulta(const TDOZuTitulo &ATitulo);
    // "D" stands for portfolio 110 and "6" for 121.
    static QString CodigoCarteira(const TDOZuTitulo &ATitulo);
    static QString LetraCarteira(const TDOZuTitulo &ATitulo);

    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    TDOZuTipoOcorrencia CodOcorrenciaToTipoRemessa(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia ATipoOcorrencia) override;

    QString MontaInstrucoesCNAB400(const TDOZuTitulo &ATitulo, int nRegistro) override;
    QString GerarRegistroHeader240(int ANumeroRemessa) override;
    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    int DefinePosicaoNossoNumeroRetorno() override;
    void ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &ARetorno) override;
    const TLayoutCnabBoleto &LayoutCnab400() const override;
    const TRetornoCnabBoleto &RetornoCnab400() const override;
    QList<const TLayoutCnabBoleto *> LayoutsDoBanco() const override { return {&LayoutCnab400()}; }
    QList<const TRetornoCnabBoleto *> RetornosDoBanco() const override { return {&RetornoCnab400()}; }

    struct TValores {
        QStringList NFe;  // the record's three invoices of 80 characters, fillers included
    };
    const TValores &Valores() const { return FValores; }

protected:
    QString FormatarDigitoVerificador() override;
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;

private:
    TValores FValores;
};
