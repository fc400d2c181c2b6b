#pragma once
#include <QString>

#include "Exception.h"
#include "boleto/TDOZuBancoClass.h"

// What Cora answers for a remittance or return: it takes no files.
class EDOZuBoletoCoraException : public Exception {
public:
    using Exception::Exception;
};

// Cora (403): the barcode and the printed fields only; the bank registers titles through its
// own service, so every CNAB remittance and return is refused.
class TDOZuBancoCora : public TDOZuBancoClass {
public:
    explicit TDOZuBancoCora(TDOZuBanco *AOwner);

    // The root of the beneficiary's CNPJ (its first eight characters) and the number.
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;

    void GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa) override;
    QString GerarRegistroHeader240(int ANumeroRemessa) override;
    void LerRetorno400(TStringList &ARetorno) override;
    void LerRetorno240(TStringList &ARetorno) override;

protected:
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;

private:
    [[noreturn]] void Recusar(const char *AOperacao) const;
};
