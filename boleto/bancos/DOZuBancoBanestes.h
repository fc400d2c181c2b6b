#pragma once
#include <QString>

#include "boleto/TDOZuBancoClass.h"

// Banestes (021): a nosso número with two módulo 11 digits, the ASBACE key as the free field
// (its own módulo 10 and módulo 11 digits), CNAB 240 (P, Q, R, S, with totals per collection
// group) and CNAB 400 remittances and both returns.
class TDOZuBancoBanestes : public TDOZuBancoClass {
public:
    explicit TDOZuBancoBanestes(TDOZuBanco *AOwner);

    void EhObrigatorioAgenciaDV() override {}
    void EhObrigatorioContaDV() override {}
    QString CalcularDigitoVerificador(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;

    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo) override;
    QString TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia ATipoOcorrencia) override;

    QString GerarRegistroHeader240(int ANumeroRemessa) override;
    QString GerarRegistroTransacao240(const TDOZuTitulo &ATitulo) override;
    QString GerarRegistroTrailler240(TStringList &ARemessa) override;
    void GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa) override;
    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    void GerarRegistroTrailler400(TStringList &ARemessa) override;
    const TLayoutCnabBoleto &LayoutCnab400() const override;
    const TLayoutCnabBoleto &LayoutCnab240() const override;
    const TRetornoCnabBoleto &RetornoCnab400() const override;
    const TRetornoCnabBoleto &RetornoCnab240() const override;
    void ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &ARetorno) override;

    // The 25-digit key: number, account, modality ("4" when none), bank and two digits.
    QString CalcularCampoASBACE(const TDOZuTitulo &ATitulo) const;
    // The key of the last barcode, in groups of four.
    QString ASBACE() const;
    void SetASBACE(const QString &AValue) { fASBACE = AValue; }

    // What a record works out once from the title before its fields are read.
    struct TValores {
        QString Movimento, NossoNumero, Especie;
    };
    // The CNAB 240 batch's counters, per collection group.
    struct TGrupos {
        int Simples = 0, Caucionada = 0, Desconto = 0;
        double TotalSimples = 0, TotalCaucionada = 0, TotalDesconto = 0;
    };
    const TValores &Valores() const { return FValores; }
    const TGrupos &Grupos() const { return FGrupos; }
    int SequencialRegistro() const { return fSequencialRegistro; }

protected:
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;

private:
    void PrepararTitulo(const TDOZuTitulo &ATitulo);

    int fSequencialRegistro = 0;
    TGrupos FGrupos;
    QString fASBACE;
    TValores FValores;
};
