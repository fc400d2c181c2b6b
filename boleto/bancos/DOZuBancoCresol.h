#pragma once
#include <QString>

#include "boleto/bancos/DOZuBancoCresolSCRS.h"

// Cresol (133) as a bank of its own: Cresol SC/RS's digit, barcode, tables and CNAB 400, with its
// own CNAB 240 (the base headers under "CRESOL CONFEDERAÇÃO", segments P, Q and, for a second or
// third discount or a fine, R, and the base trailers) and the base CNAB 240 reader.
class TDOZuBancoCresol : public TDOZuBancoCresolSCRS {
public:
    explicit TDOZuBancoCresol(TDOZuBanco *AOwner);

    QString DefineCodigoMulta(const TDOZuTitulo &ATitulo) override;
    int DefinePosicaoNossoNumeroRetorno() override;
    QString DefinerCnpjCPFRetorno240(const QString &ARetorno) override;
    void DefineRejeicaoComplementoRetorno(const QString &ALinha, TDOZuTitulo &ATitulo) override;
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString GerarRegistroHeader240(int ANumeroRemessa) override;
    QString GerarRegistroTransacao240(const TDOZuTitulo &ATitulo) override;
    QString GerarRegistroTrailler240(TStringList &ARemessa) override;
    const TLayoutCnabBoleto &LayoutCnab240() const override;
    QList<const TLayoutCnabBoleto *> LayoutsDoBanco() const override { return {&LayoutCnab400(), &LayoutCnab240()}; }

    // What the segments work out once from the title; the title itself is left as it is.
    struct TValores240 {
        QString Movimento, NossoNumero, Emissao, Pessoa, Especie, CodigoMora, Protesto, DiasProtesto;
    };
    const TValores240 &Valores240() const { return FValores240; }

private:
    void PrepararTitulo240(const TDOZuTitulo &ATitulo);

    TValores240 FValores240;
};
