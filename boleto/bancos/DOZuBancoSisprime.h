#pragma once
#include <QString>

#include "boleto/bancos/DOZuBancoNumeroBradesco.h"

// Sisprime (084), also Uniprime Norte do Paraná: Bradesco's nosso-número digit and barcode
// under its own number, CNAB 400 both ways with a message record of the first four lines and
// its protest or negativation days at 157-160. Having no CNAB 240 detail, it refuses a CNAB 240
// remittance; a CNAB 240 return is read by the base reader.
class TDOZuBancoSisprime : public TDOZuBancoNumeroBradesco {
public:
    explicit TDOZuBancoSisprime(TDOZuBanco *AOwner);

    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo) override;
    using TDOZuBancoClass::CodMotivoRejeicaoToDescricao;
    TDOZuTipoOcorrencia CodOcorrenciaToTipoRemessa(int ACodOcorrencia) override;

    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    const TLayoutCnabBoleto &LayoutCnab400() const override;

    QString MovimentoRemessa(TDOZuTipoOcorrencia ATipo) const override;
    QString EspecieRemessa(const QString &AEspecie) const override;
    void ConferirCodigoEmpresaRetorno(const QString &ACodigo) const override;
    void LerCedenteRetorno400(const TContextoRetornoBoleto &c) const override;
    bool ComRegistroMensagem400(const TDOZuTitulo &ATitulo) const override;

    // Code and days of 157-160 ("0300" with neither protest nor negativation); Exception when
    // protest or negativation days fall outside 5 to 55.
    static QString InstrucaoDias(const TDOZuTitulo &ATitulo);
    const QString &Instrucao() const { return FInstrucao; }

private:
    QString FInstrucao;
};
