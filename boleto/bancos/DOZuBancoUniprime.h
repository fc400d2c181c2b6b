#pragma once
#include <QString>

#include "boleto/bancos/DOZuBancoNumeroBradesco.h"

// Uniprime (099): Bradesco's nosso-número digit and barcode under its own number, CNAB 400
// both ways (message record 2 with lines 2 to 5) and a CNAB 240 return; motives by number.
class TDOZuBancoUniprime : public TDOZuBancoNumeroBradesco {
public:
    explicit TDOZuBancoUniprime(TDOZuBanco *AOwner);

    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo) override;
    using TDOZuBancoClass::CodMotivoRejeicaoToDescricao;
    TDOZuTipoOcorrencia CodOcorrenciaToTipoRemessa(int ACodOcorrencia) override;
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;
    const TRetornoCnabBoleto &RetornoCnab240() const override;
    QList<const TLayoutCnabBoleto *> LayoutsDoBanco() const override { return {&LayoutCnab400()}; }

    QString MovimentoRemessa(TDOZuTipoOcorrencia ATipo) const override;
    QString EspecieRemessa(const QString &AEspecie) const override;
    void ConferirCodigoEmpresaRetorno(const QString &ACodigo) const override;
    void LerCedenteRetorno400(const TContextoRetornoBoleto &c) const override;
};
