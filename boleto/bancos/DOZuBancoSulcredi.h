#pragma once
#include <QString>

#include "Currency.h"
#include "boleto/TDOZuBancoClass.h"

// Sulcredi (322): a módulo 10 digit over agreement, "9" and number, the barcode with the printed
// number as its free field, CNAB 240 with segments P, Q and R, and its return (T and U).
class TDOZuBancoSulcredi : public TDOZuBancoClass {
public:
    explicit TDOZuBancoSulcredi(TDOZuBanco *AOwner);

    QString CalcularDigitoVerificador(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;
    // "2" for a simple portfolio, "1" for a registered or electronic one.
    QString DefineTipoCarteira() const;

    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo) override;
    using TDOZuBancoClass::CodMotivoRejeicaoToDescricao;
    TDOZuTipoOcorrencia CodOcorrenciaToTipoRemessa(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia ATipoOcorrencia) override;

    QString GerarRegistroHeader240(int ANumeroRemessa) override;
    QString GerarRegistroTransacao240(const TDOZuTitulo &ATitulo) override;
    QString GerarRegistroTrailler240(TStringList &ARemessa) override;
    void ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &ARetorno) override;
    const TLayoutCnabBoleto &LayoutCnab240() const override;
    const TRetornoCnabBoleto &RetornoCnab240() const override;
    QList<const TLayoutCnabBoleto *> LayoutsDoBanco() const override { return {&LayoutCnab240()}; }
    QList<const TRetornoCnabBoleto *> RetornosDoBanco() const override { return {&RetornoCnab240()}; }

    // What the segments of a title work out once before they are written.
    struct TValores {
        QString Movimento, CodigoMora, DataMora, ValorMora, CodigoDesconto, DataDesconto, Protesto, DiasProtesto;
        QString Baixa, DiasBaixa, TipoSacado, NossoNumero, CodigoMulta, DataMulta;
    };
    const TValores &Valores() const { return FValores; }
    // The titles' total of the lot so far, to the cent.
    Currency TotalLote() const { return fTotalLote; }

protected:
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;

private:
    TValores FValores;
    Currency fTotalLote;
};
