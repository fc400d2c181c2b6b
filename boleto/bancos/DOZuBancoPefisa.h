#pragma once
#include <QString>

#include "boleto/TDOZuBancoClass.h"

// Pefisa (174): a módulo 11 digit over portfolio and number ("P" for remainder 1), the free field
// of code, number, portfolio and issuer, CNAB 400 with a 710-character detail (the beneficiary
// and the payment bounds after position 400) and a message record, and its return.
class TDOZuBancoPefisa : public TDOZuBancoClass {
public:
    explicit TDOZuBancoPefisa(TDOZuBanco *AOwner);

    QString GetLocalPagamento() override;
    void EhObrigatorioAgenciaDV() override {}
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;
    QString DefineEspecieDoc(const TDOZuTitulo &ATitulo) override;

    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo) override;
    using TDOZuBancoClass::CodMotivoRejeicaoToDescricao;
    TDOZuTipoOcorrencia CodOcorrenciaToTipoRemessa(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia ATipoOcorrencia) override;

    // The fine as a percentage of the document (a fixed fine is turned into one).
    static double DefinePercentualMulta(const TDOZuTitulo &ATitulo);
    static QString DefineTipoPagamento(TTipo_Pagamento ATipo);
    // The interest of one day, rounded by ABNT NBR 5891 where it is worked out.
    static double JurosDiarios(const TDOZuTitulo &ATitulo);

    QString MontaInstrucoesCNAB400(const TDOZuTitulo &ATitulo, int nRegistro) override;
    void GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa) override;
    QString GerarRegistroHeader240(int ANumeroRemessa) override;
    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    void ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &ARetorno) override;
    const TLayoutCnabBoleto &LayoutCnab400() const override;
    const TRetornoCnabBoleto &RetornoCnab400() const override;
    QList<const TLayoutCnabBoleto *> LayoutsDoBanco() const override { return {&LayoutCnab400()}; }
    QList<const TRetornoCnabBoleto *> RetornosDoBanco() const override { return {&RetornoCnab400()}; }

    // The digit of a title, by the base calculation.
    QString DigitoNossoNumero(const TDOZuTitulo &ATitulo) { return CalcularDigitoVerificador(ATitulo); }

protected:
    QString FormatarDigitoVerificador() override;
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;

private:
    QString Registro(TTipoRegistroCnab ATipo, TContextoBoleto &AContexto);
};
