#pragma once
#include <QString>

#include "boleto/TDOZuBancoClass.h"

// Vortx (310): a módulo 11 digit of its own (weights 9 down to 2, the remainder itself) for the
// number and the barcode, CNAB 400 with its own file names, and its return. CNAB 240 is refused.
class TDOZuBancoVortx : public TDOZuBancoClass {
public:
    explicit TDOZuBancoVortx(TDOZuBanco *AOwner);

    // The remainder of weights 9 to 2 from the right, "0" for 0 and 10.
    QString CalcularModulo11(const QString &ATexto);
    QString CalcularDigitoVerificador(const TDOZuTitulo &ATitulo) override;
    void DefineNossoNumeroEDigito(const TDOZuTitulo &ATitulo, QString &ANossoNumero, QString &ADigito) override;
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;

    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo) override;
    using TDOZuBancoClass::CodMotivoRejeicaoToDescricao;
    TDOZuTipoOcorrencia CodOcorrenciaToTipoRemessa(int ACodOcorrencia) override;

    // Prefix ("CVX"), day, the account in nine digits and the first free sequence of two.
    QString CalcularNomeArquivoRemessa() override;
    QString GerarRegistroHeader240(int ANumeroRemessa) override;
    void LerRetorno240(TStringList &ARetorno) override;
    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    void ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &ARetorno) override;
    const TLayoutCnabBoleto &LayoutCnab400() const override;
    const TRetornoCnabBoleto &RetornoCnab400() const override;
    QList<const TLayoutCnabBoleto *> LayoutsDoBanco() const override { return {&LayoutCnab400()}; }
    QList<const TRetornoCnabBoleto *> RetornosDoBanco() const override { return {&RetornoCnab400()}; }

    struct TValores {
        QString NossoNumero, Digito, Especie, DataDesconto;
    };
    const TValores &Valores() const { return FValores; }

    // A text the bank reads as an integer: EDOZuBoleto naming the title and the field when it is none.
    static qint64 Inteiro32(const TDOZuTitulo *ATitulo, const char *ACampo, const QString &ATexto);

protected:
    QString CalcularDigitoCodigoBarras(const QString &ACodigoBarras) override;
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;

private:
    TValores FValores;
};
