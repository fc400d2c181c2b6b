/*
 * Declares the bank's hooks on top of TDOZuBancoClass: nosso número and barcode fields, code
 * tables, and the CNAB writers and readers that a caller reaches through the base type. Values
 * held for a title sit in one private TValores member, which outside code can read through
 * Valores() but not change.
 */
#pragma once
#include <QString>

#include "boleto/TDOZuBancoClass.h"

// Banco Inter (077): CNAB 400 only. The nosso número has ten digits and a módulo 10 digit
// over agency, portfolio and number; on portfolio 112 the bank assigns eleven digits and no
// digit is computed. Remittance files are named from the file number ("CI400_001_").
class TDOZuBancoInter : public TDOZuBancoClass {
public:
    explicit TDOZuBancoInter(TDOZuBanco *AOwner);

    QString GetLocalPagamento() override;
    QString CalcularDigitoVerificador(const TDOZuTitulo &ATitulo) override;
    // Default arguments are chosen by the static type at the call, so keep them equal to the base
    // declaration; otherwise the same call through a base pointer would pass other values.
    int CalcularTamMaximoNossoNumero(const QString &ACarteira, const QString &ANossoNumero = QString(),
                                     const QString &AConvenio = QString()) override;
    QString MontarCodigoBarras(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;
    QString CalcularNomeArquivoRemessa() override;

    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    // Declaring this override hides the base overloads of the same name, and the using line below
    // makes them callable again on this type.
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo) override;
    using TDOZuBancoClass::CodMotivoRejeicaoToDescricao;
    TDOZuTipoOcorrencia CodOcorrenciaToTipoRemessa(int ACodOcorrencia) override;

    QString GerarRegistroHeader240(int ANumeroRemessa) override;
    void LerRetorno240(TStringList &ARetorno) override;
    void GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa) override;
    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    void GerarRegistroTrailler400(TStringList &ARemessa) override;

    const TLayoutCnabBoleto &LayoutCnab400() const override;
    const TRetornoCnabBoleto &RetornoCnab400() const override;
    // CNAB 400 only.
    QList<const TRetornoCnabBoleto *> RetornosDoBanco() const override;

    struct TValores {
        QString CodigoJuros, DataJuros, CodigoDesconto, DataDesconto, Especie, Mensagem, NossoNumero, CodigoMulta;
        QString DataMulta;
        qint64 ValorJuros = 0, TaxaJuros = 0, PercentualMulta = 0;
        double ValorMulta = 0;
        int DiasAposVencimento = 0;
    };
    // Returns a reference to the single member, not a snapshot: its contents change whenever
    // FValores is next written, so copy what must outlast that.
    const TValores &Valores() const { return FValores; }

protected:
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;

private:
    TValores FValores;
};
