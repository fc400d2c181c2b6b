#pragma once
#include <QString>

#include "boleto/bancos/DOZuBancoPine.h"

// Pine titles collected through Bradesco (237, correspondent 643): Bradesco's digit with "P",
// barcode and printed fields over Pine's files; no guarantor record.
class TDOZuBancoPineBradesco : public TDOZuBancoPine {
public:
    explicit TDOZuBancoPineBradesco(TDOZuBanco *AOwner);

    QString CalcularDigitoVerificador(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;
    QString MontarNossoNumeroRemessa(const TDOZuTitulo &ATitulo) override;
    QString DefineIndicadorEmissao() override;
    void AtribuirNossoNumeroRetorno(const QString &ALinha, TDOZuTitulo &ATitulo) override;

protected:
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;
};
