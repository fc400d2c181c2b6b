#pragma once
#include <QString>

#include "Exception.h"
#include "boleto/TDOZuBancoClass.h"

// What Asaas answers for a remittance or return: it takes no files.
class EDOZuBoletoAsaasException : public Exception {
public:
    using Exception::Exception;
};

// Asaas (461): the barcode's free field and the printed fields only, no agency digit asked;
// every CNAB remittance and return is refused.
class TDOZuBancoAsaas : public TDOZuBancoClass {
public:
    explicit TDOZuBancoAsaas(TDOZuBanco *AOwner);

    void EhObrigatorioAgenciaDV() override {}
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
