#pragma once
#include <QString>

#include "Currency.h"
#include "boleto/TDOZuBancoClass.h"

// Banese (047): a módulo 11 digit over agency and number, the ASBACE key as the free field,
// CNAB 240 (P, Q, R) and CNAB 400 remittances and
// both returns.
class TDOZuBancoBanese : public TDOZuBancoClass {
public:
    explicit TDOZuBancoBanese(TDOZuBanco *AOwner);

    void EhObrigatorioAgenciaDV() override {}
    void EhObrigatorioContaDV() override {}
    QString CalcularDigitoVerificador(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;

    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo) override;
    using TDOZuBancoClass::CodMotivoRejeicaoToDescricao;
    // The CNAB 240 return's settlement channel; empty for a code without one.
    static QString CodigoLiquidacao_Descricao(int ACodigo);

    QString GerarRegistroHeader240(int ANumeroRemessa) override;
    QString GerarRegistroTransacao240(const TDOZuTitulo &ATitulo) override;
    QString GerarRegistroTrailler240(TStringList &ARemessa) override;
    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    const TLayoutCnabBoleto &LayoutCnab400() const override;
    const TLayoutCnabBoleto &LayoutCnab240() const override;
    const TRetornoCnabBoleto &RetornoCnab400() const override;
    const TRetornoCnabBoleto &RetornoCnab240() const override;

    // The 25-digit key: agency, account and digit, printed number, bank and two digits.
    QString CalcularCampoASBACE(const TDOZuTitulo &ATitulo);
    // The key of the last barcode, in groups of four.
    QString ASBACE() const;
    void SetASBACE(const QString &AValue) { fASBACE = AValue; }

    // What a record works out once from the title before its fields are read.
    struct TValores {
        QString NossoNumero240, NossoNumero400, Especie, CodigoMora, Protesto, DiasProtesto, CodigoBaixa, DiasBaixa;
        QString Movimento400;
        TDateTime DataMulta = 0;
    };
    const TValores &Valores() const { return FValores; }
    // The CNAB 240 file so far: the title ordinal, the segments written, the titles' total.
    int RegLote() const { return fRegLote; }
    int QtRegLote() const { return fQtRegLote; }
    Currency ValorTotalDocs() const { return fValorTotalDocs; }

protected:
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;

private:
    void PrepararTitulo(const TDOZuTitulo &ATitulo);

    Currency fValorTotalDocs;
    int fQtRegLote = 0;
    int fRegLote = 0;
    QString fASBACE;
    TValores FValores;
};
