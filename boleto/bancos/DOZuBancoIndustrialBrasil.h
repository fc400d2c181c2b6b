#pragma once
#include <QString>
#include <QStringList>

#include "boleto/TDOZuBancoClass.h"

// Banco Industrial do Brasil (604): a módulo 10 digit over agency, portfolio and number, the free
// field with the operation, CNAB 400 with guarantor and invoice records, and its return. Its
// occurrence codes and texts are Banco Original's.
class TDOZuBancoIndustrialBrasil : public TDOZuBancoClass {
public:
    explicit TDOZuBancoIndustrialBrasil(TDOZuBanco *AOwner);

    QString GetLocalPagamento() override;
    QString CalcularDigitoVerificador(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;
    // "D" and "4" stand for 110, "6" for 121.
    static QString DefineCarteiraCodigoBarras(const TDOZuTitulo &ATitulo);

    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, const QString &ACodMotivo) override;
    using TDOZuBancoClass::CodMotivoRejeicaoToDescricao;

    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    void ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &ARetorno) override;
    const TLayoutCnabBoleto &LayoutCnab400() const override;
    const TRetornoCnabBoleto &RetornoCnab400() const override;
    QList<const TLayoutCnabBoleto *> LayoutsDoBanco() const override { return {&LayoutCnab400()}; }
    QList<const TRetornoCnabBoleto *> RetornosDoBanco() const override { return {&RetornoCnab400()}; }

    struct TValores {
        QString Inscricao, Documento, CodigoMulta, Carteira, Movimento, Especie, DiasProtesto;
        qint64 Multa = 0;
        QStringList NFe;  // the record's three invoices of 80 characters, empty slots included
    };
    const TValores &Valores() const { return FValores; }

protected:
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;

private:
    TValores FValores;
};
