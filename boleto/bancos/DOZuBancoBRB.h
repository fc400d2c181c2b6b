#pragma once
#include <QString>

#include "boleto/TDOZuBancoClass.h"

// BRB (070): every number comes from the ASBACE key (agency, account, modality, number, bank
// and its two digits), the barcode's free field; the remittance opens with the short
// "DCB001" header on the CNAB 400 road.
class TDOZuBancoBRB : public TDOZuBancoClass {
public:
    explicit TDOZuBancoBRB(TDOZuBanco *AOwner);

    // EDOZuBoleto without a modality or with a nosso número that is no whole number.
    QString MontarChaveASBACE(const TDOZuTitulo &ATitulo) const;
    static QString CalculaDigitosChaveASBACE(const QString &AChaveASBACESemDigito);
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;
    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;

    void GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa) override;
    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;

    // The bank takes and gives CNAB 400 only: a CNAB 240 file is refused, never written or read
    // with the standard positions.
    QString GerarRegistroHeader240(int ANumeroRemessa) override;
    void LerRetorno240(TStringList &ARetorno) override;

    const TLayoutCnabBoleto &LayoutCnab400() const override;
    const TRetornoCnabBoleto &RetornoCnab400() const override;
    QList<const TLayoutCnabBoleto *> LayoutsDoBanco() const override { return {&LayoutCnab400()}; }
    QList<const TRetornoCnabBoleto *> RetornosDoBanco() const override { return {&RetornoCnab400()}; }

    // A detail's two instructions and their days; the title's own stay as they are.
    struct TValores {
        QString NossoNumero, Instrucao1, Dias1, Instrucao2, Dias2;
    };
    const TValores &Valores() const { return FValores; }
    static TValores Instrucoes(const TDOZuTitulo &ATitulo);

protected:
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;

private:
    TValores FValores;
};
