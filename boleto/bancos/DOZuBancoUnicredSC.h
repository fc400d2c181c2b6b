#pragma once
#include <QString>

#include "boleto/bancos/DOZuBancoUnicredRS.h"

// Unicred SC, under Bradesco's number 237: Unicred RS with its own barcode free field, document
// kinds and CNAB 400 detail; digit, printed fields, tables, CNAB 240 and returns are Unicred RS's.
class TDOZuBancoUnicredSC : public TDOZuBancoUnicredRS {
public:
    explicit TDOZuBancoUnicredSC(TDOZuBanco *AOwner);

    QString DefineEspecieDoc(const TDOZuTitulo &ATitulo) override;
    // Unicred RS's detail and message record, the message record upper-cased as the detail is.
    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    const TLayoutCnabBoleto &LayoutCnab400() const override;

protected:
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;
};
